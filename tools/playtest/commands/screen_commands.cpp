#include "playtest/driver.h"

namespace vandrel {
namespace {

void WaitForText(CommandCall call) {
    const std::string text = call.arguments.Text();
    call.answer.Set("text", call.game.Until(text, call.arguments.Seconds()));
}

void ReportTexts(CommandCall call) {
    call.answer.Set("texts", ToJson(call.game.Texts())).Set("clipped", ToJson(call.game.ClippedTexts()));
}

void Resize(CommandCall call) {
    const auto side = [&] { return call.arguments.Integer(1, Driver::kLargestScreenSide); };
    call.game.Resize({side(), side()});
}

void PlaceCamera(CommandCall call) {
    if (call.arguments.Accept("off")) return call.game.SetFreeCamera(std::nullopt);
    FreeCamera camera{call.arguments.Point(), call.arguments.Number(), call.arguments.Number()};
    if (call.arguments.Remaining() > 0) camera.fieldOfView = call.arguments.Number();
    call.game.SetFreeCamera(camera);
}

}  // namespace

void AddScreenCommands(Driver& driver) {
    driver.Add("until TEXT SECONDS", WaitForText);
    driver.Add("texts", ReportTexts);
    driver.Add("shot FILE", [](CommandCall call) { call.game.Shot(call.arguments.Text()); });
    driver.Add("size WIDTH HEIGHT", Resize);
    driver.Add("camera off|X Y Z PITCH YAW [FOV]", PlaceCamera);
}

}  // namespace vandrel
