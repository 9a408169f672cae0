/*
 * Lets the player orbit the camera around the dragon and save a picture of the screen. Enter
 * builds one object that takes the camera from its driver, hides the interface and adds its own
 * overlay; OnUpdate then turns touches into yaw, pitch and distance and poses the camera from
 * them. Exit gives the camera and the interface back, and CameraClaims::photoMode says in between
 * that the mode is on.
 */
#include "game/world/explore/photo_mode.h"

#include "engine/device/clock.h"
#include "engine/device/files.h"
#include "engine/device/log.h"
#include "engine/input/input.h"
#include "engine/math/format.h"
#include "engine/math/strings.h"
#include "engine/physics/physics.h"
#include "engine/runtime.h"
#include "game/core/loc.h"
#include "game/dragon/camera_claims.h"
#include "game/dragon/pause_settings.h"
#include "game/ui/open_world_sfx.h"
#include "game/ui/ui_kit.h"
#include "game/world/explore/photo_challenges.h"
#include "toolkit/camera/orbit_camera.h"
#include "toolkit/touch/touch_button.h"

namespace vandrel {
namespace {

constexpr float kFocusHeight = 3;
// The upper limit stops short of 90, where the view would be straight down and have no clear
// upright.
constexpr Range kPitch{-10, 80};
constexpr float kMetresPerPinchPixel = 0.05f;
constexpr float kMetresPerNotch = 2;
/// The ground is looked for this far above and below the camera.
constexpr float kGroundSearch = 50;
constexpr float kGroundClearance = 1.5f;
constexpr int kOverlayOrder = 100;

/// Named after the time, with a number when that second already has a picture.
std::string FreePictureName() {
    const std::string stem = "DragonPhoto_" + Clock::Now().ToString("yyyyMMdd_HHmmss");
    std::string name = stem + ".png";
    for (int number = 2; Files::Exists(name); ++number) name = Format("{0}_{1}.png", stem, number);
    return name;
}

// Needs at least one challenge. Names the first but adds up the gems of all: 15 and 10 show as 25.
std::string Congratulate(const std::vector<PhotoChallenges::Challenge>& completed) {
    int gems = 0;
    for (const PhotoChallenges::Challenge& challenge : completed) gems += challenge.gems;
    return Format("{0}{1}{2}!  {3}", Loc::T("Photo challenge complete"), Loc::Colon(), Loc::T(completed.front().name),
                  Loc::PlusGems(gems));
}

}  // namespace

void PhotoMode::Boot() { PauseSettings::PhotoWanted().Connect(Enter); }

bool PhotoMode::IsActive() { return CameraClaims::photoMode; }

void PhotoMode::Enter(Object* pauseMenuToHide) {
    Camera* camera = Camera::Main();
    if (IsActive() || !camera) return;
    auto& mode = Object::Create("Photo Mode").Add<PhotoMode>();
    CameraClaims::photoMode = mode;
    mode.pauseMenu = pauseMenuToHide;
    mode.TakeCamera(*camera);
    // Must come before BuildOverlay, or the overlay's own canvas would be hidden with the rest.
    mode.HideInterface();
    mode.BuildOverlay();
}

void PhotoMode::Exit() {
    for (Canvas* canvas : hidden) {
        // A canvas may have been destroyed while the mode was on.
        if (canvas) canvas->SetEnabled(true);
    }
    if (brain) brain->SetEnabled(true);
    if (pauseMenu) pauseMenu->SetActive(true);
    CameraClaims::photoMode = nullptr;
    Owner().Destroy();
}

void PhotoMode::TakeCamera(Camera& camera) {
    cam = camera;
    brain = camera.Owner().Get<CameraDriver>();
    if (brain) brain->SetEnabled(false);

    // Without a dragon, this object marks where the camera stood.
    const Creature* player = Creature::Player();
    focus = player ? player->Owner() : Owner().CreateChild("Focus", camera.Position());
    const Vec3 sight = FocusPoint() - camera.Position();
    // Starts the orbit from the present view, so the camera does not jump beyond what the limits
    // in FollowHands demand.
    yaw = YawOf(sight);
    pitch = PitchOf(sight);
    distance = Length(sight);
}

void PhotoMode::HideInterface() {
    if (pauseMenu) pauseMenu->SetActive(false);
    for (Canvas* canvas : FindAll<Canvas>()) {
        // Canvases that are already off are not noted, so Exit does not turn them on.
        if (!canvas->IsEnabled() || !canvas->IsRoot()) continue;
        canvas->SetEnabled(false);
        hidden.emplace_back(canvas);
    }
}

void PhotoMode::BuildOverlay() {
    using UiKit::Style;
    overlay = Canvas::Create("Photo Overlay", {1920, 1080}, kOverlayOrder, &Owner());
    overlay->scaling = Canvas::Scaling::Blend;
    overlay->matchHeight = 0.5f;

    const auto addButton = [this](const char* label, Style style, SpritePtr UiTheme::*icon, float x, Action onClick) {
        Button& button = UiKit::Btn(*overlay, label, style, 280, 100, std::move(onClick), UiTheme::Pick(icon));
        UiKit::Place(button, 0.5f, 0, x, 70, 280, 100);
        return &button;
    };
    addButton("Snap", Style::Green, &UiTheme::iconPhoto, -150, [self = Ref(this)] { self->Run(self->Snap()); });
    Button* exit = addButton("Exit", Style::Gray, &UiTheme::iconClose, 150, [self = Ref(this)] { self->Exit(); });
    auto& backKey = exit->Owner().Add<KeyShortcut>();
    backKey.keys = {Key::Escape};
    // Photo mode is opened from the pause menu, so the key has to work while the game is paused.
    backKey.whilePaused = true;

    status = UiKit::Text(*overlay, {}, UiKit::Body, kWhite, Align::Center);
    status->outline = TextEdge{kBlack.WithAlpha(0.8f), 2.5f};
    UiKit::Place(*status, 0.5f, 0, 0, 165, 1600, 90);
    ShowStatus(Loc::T("Drag to move the camera, pinch or scroll to zoom"));
}

void PhotoMode::ShowStatus(const std::string& news) const {
    const std::string hint = PhotoChallenges::NextHint();
    status->text = hint.empty() ? news : news + "\n" + hint;
}

void PhotoMode::OnUpdate() {
    if (!cam || !focus) return;
    FollowHands();
    PlaceCamera();
}

void PhotoMode::FollowHands() {
    // The mouse counts as a finger.
    const std::span<const Touch> touches = Input::Touches();
    if (touches.size() == 1 && touches[0].phase == Touch::Phase::Moved) {
        yaw += touches[0].delta.x * orbitSpeed;
        pitch -= touches[0].delta.y * orbitSpeed;
    }
    // Anything but two fingers gives 0, so the first frame of a pinch only records its width and
    // the zoom does not jump. Spreading from 200 to 240 pixels then brings the camera 2 metres
    // closer.
    const float pinch = touches.size() == 2 ? Distance(touches[0].position, touches[1].position) : 0;
    if (pinch > 0 && lastPinch > 0) distance -= (pinch - lastPinch) * kMetresPerPinchPixel;
    lastPinch = pinch;

    distance = Clamp(distance - Input::MouseWheel() * kMetresPerNotch, minDistance, maxDistance);
    pitch = Clamp(pitch, kPitch.min, kPitch.max);
}

void PhotoMode::PlaceCamera() const {
    Vec3 position = FocusPoint() - Euler(pitch, yaw) * kForward * distance;
    // The ray starts 50 above the camera, so ground is found even when the camera is under it: at
    // height 20 below ground at 30, the camera goes to 31.5. The view is worked out afterwards
    // from the raised position, which keeps the focus in the middle.
    if (const auto ground = Physics::Raycast({position + kUp * kGroundSearch, kDown}, 2 * kGroundSearch)) {
        position.y = std::max(position.y, ground->point.y + kGroundClearance);
    }
    cam->Owner().SetPose(position, LookRotation(FocusPoint() - position));
}

Vec3 PhotoMode::FocusPoint() const { return focus->Position() + kUp * kFocusHeight; }

Routine PhotoMode::Snap() {
    // Hidden until the frame has been drawn, so the buttons are not in the picture. SavePicture
    // turns a std::runtime_error into false, so the overlay comes back after such a failure too.
    overlay->SetEnabled(false);
    co_await EndOfFrame();
    const bool saved = SavePicture();
    overlay->SetEnabled(true);

    // Judged by the view, whether or not the file was saved.
    const std::vector<PhotoChallenges::Challenge> completed = PhotoChallenges::Check(cam);
    std::vector<std::string> news;
    if (!saved) news.push_back(Loc::T("The photo could not be saved"));
    if (!completed.empty()) {
        news.push_back(Congratulate(completed));
        OpenWorldSfx::Play(OpenWorldSfx::Sound::Secret);
    }
    ShowStatus(news.empty() ? Loc::T("Photo saved!") : Join(news, "  |  "));
    OpenWorldSfx::Play(OpenWorldSfx::Sound::Item);
}

bool PhotoMode::SavePicture() {
    try {
        const std::string name = FreePictureName();
        Files::Write(name, EncodePng(Runtime::CaptureScreen()));
        // Set only after the write has succeeded, so a failure leaves the previous path in place.
        lastPhoto = Files::DataFolder() + "/" + name;
        return true;
    } catch (const std::runtime_error& error) {
        Log::Warning(Format("The photo could not be saved: {0}", error.what()));
        return false;
    }
}

}  // namespace vandrel
