/*
 * Adds commands for what can be seen and heard: texts, sound, screenshots, the screen's size and a
 * free camera. "camera" takes a place and angles as given, while "watch" works them out from an
 * object and a distance. Both end in SetFreeCamera, and "camera off" takes that view away again.
 */
#include "playtest/driver.h"
#include "toolkit/creature/creature.h"

namespace vandrel {
namespace {

/// Metres above an object's feet, before scaling.
constexpr float kWatchHeight = 2.5f;

void WaitForText(CommandCall call) {
    const std::string text = call.arguments.Text();
    call.answer.Set("text", call.game.Until(text, call.arguments.Seconds()));
}

void ReportTexts(CommandCall call) {
    call.answer.Set("texts", ToJson(call.game.Texts())).Set("clipped", ToJson(call.game.ClippedTexts()));
}

void Resize(CommandCall call) {
    const auto side = [&] { return call.arguments.Integer(1, Driver::kLargestScreenSide); };
    // Each call of `side` takes one word, and the braces keep width before height.
    call.game.Resize({side(), side()});
}

void PlaceCamera(CommandCall call) {
    if (call.arguments.Accept("off")) return call.game.SetFreeCamera(std::nullopt);
    // The words are taken in the order of the braces: the point, then pitch, then yaw. The field
    // of view keeps FreeCamera's default unless a further word is given.
    FreeCamera camera{call.arguments.Point(), call.arguments.Number(), call.arguments.Number()};
    if (call.arguments.Remaining() > 0) camera.fieldOfView = call.arguments.Number();
    call.game.SetFreeCamera(camera);
}

/// Looks at the first object whose name begins so, from an angle that is counted from the way it faces.
void Watch(CommandCall call) {
    const std::string prefix = call.arguments.Text();
    const std::vector<Object*> found = call.game.ObjectsNamed(prefix);
    if (found.empty()) throw PlaytestFailure("No object's name begins with " + prefix);
    const float distance = call.arguments.Number();
    const float pitch = call.arguments.Number();
    // Angle 0 looks the way the object faces, so from behind it; half a turn looks at its front.
    const float yaw = YawOf(found.front()->Forward()) + call.arguments.Number();
    // A creature is looked at above its feet: at scale 2 that is 2.5 * 2 = 5 metres up. For other
    // objects the position itself is the target.
    const float height = found.front()->Get<Creature>() ? kWatchHeight * found.front()->Scale().y : 0;
    const Vec3 focus = found.front()->Position() + kUp * height;
    // Stepping back from the focus against the view direction puts the focus in the middle of the
    // picture. The place is worked out once, so the camera does not follow an object that moves
    // on.
    call.game.SetFreeCamera(FreeCamera{focus - Euler(pitch, yaw) * kForward * distance, pitch, yaw});
}

}  // namespace

void AddScreenCommands(Driver& driver) {
    driver.Add("until TEXT SECONDS", WaitForText);
    driver.Add("texts", ReportTexts);
    driver.Add("listen", [](CommandCall call) { call.game.Listen(); });
    driver.Add("heard FILE", [](CommandCall call) { call.game.WriteHeard(call.arguments.Text()); });
    driver.Add("shot FILE", [](CommandCall call) { call.game.Shot(call.arguments.Text()); });
    driver.Add("size WIDTH HEIGHT", Resize);
    driver.Add("camera off|X Y Z PITCH YAW [FOV]", PlaceCamera);
    driver.Add("watch PREFIX DISTANCE PITCH YAW", Watch);
}

}  // namespace vandrel
