/*
 * Plays a list of camera shots between black bars, with an optional title card, while the other
 * root canvases, the camera driver and the player's input are switched off. Play first ends a
 * running cinematic, then creates a canvas with this component on it, takes over and starts
 * RunShots. The end of the shots, Interrupt and an open StoryChoice all go through Finish, which
 * hands control back before it calls `onDone`. `current` is the cinematic that is playing, and the
 * static calls act on it.
 */
#include "game/world/story_cinematic.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/core/game_audio.h"
#include "game/core/loc.h"
#include "game/core/open_world_placement.h"
#include "game/dragon/camera_claims.h"
#include "game/ui/story_choice.h"
#include "game/ui/story_style.h"
#include "game/ui/ui_kit.h"
#include "game/world/open_world_atlas.h"
#include "toolkit/camera/orbit_camera.h"
#include "toolkit/creature/creature.h"
#include "toolkit/creature/creature_input.h"

namespace vandrel {
namespace {

constexpr int kSortOrder = 900;
constexpr float kBarHeight = 150;
constexpr float kBarsInSeconds = 0.5f;
constexpr float kBarsOutSeconds = 0.4f;
constexpr Color kRecapColor{0.85f, 0.82f, 0.92f};

// Metres.
constexpr float kFollowHeight = 3;
constexpr float kGroundClearance = 3;
constexpr float kGroundProbe = 200;
constexpr float kSightLift = 0.5f;
constexpr float kRaiseStep = 5;
constexpr int kMostRaises = 12;
/// Where a shot under the title card holds its focus: this share of the half height below the picture's middle, under
/// the card's texts, which leaves the land and sky behind them.
constexpr float kFocusBelowCard = 0.35f;

// Fades in over 0.6 seconds and out from 4.6 to 5.4; at 5 seconds the card is half visible.
float CardAlpha(float seconds) { return std::min(InverseLerp(0, 0.6f, seconds), InverseLerp(5.4f, 4.6f, seconds)); }

RichLabel& AddText(UiNode parent, const std::string& text, Range sizes, Color color) {
    RichLabel& label = UiKit::Text(parent, text, sizes.max, color, Align::Center, true);
    label.autoSize = sizes;
    return label;
}

// Searches 200 m above and below the point, passing over the ceiling, and only ever raises it:
// height 10 over ground at 9 becomes 12, over ground at 2 it stays 10. Without a hit the point is
// unchanged.
Vec3 AboveGround(Vec3 point) {
    for (const Hit& hit : Physics::RaycastAll({point + kUp * kGroundProbe, kDown}, 2 * kGroundProbe)) {
        if (hit.collider->Name() == OpenWorldPlacement::kCeilingName) continue;
        return WithY(point, std::max(point.y, hit.point.y + kGroundClearance));
    }
    return point;
}

// Lifts the point in steps until no scenery hides the focus, by 12 * 5 = 60 m at most; after that
// it is returned even if the view is still blocked.
Vec3 InSightOf(Vec3 focus, Vec3 point) {
    const QueryFilter scenery{.layers = AllBut(Layers::kAnimal)};
    for (int i = 0; i < kMostRaises && Physics::Linecast(focus + kUp * kSightLift, point, scenery); ++i) {
        point.y += kRaiseStep;
    }
    return point;
}

}  // namespace

void StoryCinematic::Play(std::vector<Shot> shots, const std::string& titleText, const std::string& subText,
                          const std::string& recapText, Action onDone) {
    // What follows one cinematic may be another.
    while (current) current->Finish();
    Camera* camera = Camera::Main();
    if (shots.empty() || !camera) {
        // The caller's story goes on even when there is nothing to show.
        if (onDone) onDone();
        return;
    }
    if (!titleText.empty()) GameAudio::Stinger(GameAudio::Cue::Chapter);

    Canvas& overlay = Canvas::Create("Story Cinematic", {1920, 1080}, kSortOrder);
    overlay.scaling = Canvas::Scaling::Blend;
    current = overlay.Owner().Add<StoryCinematic>();
    current->cam = camera;
    current->onDone = std::move(onDone);
    current->TakeOver();
    current->BuildOverlay(titleText, subText, recapText);
    current->Run(current->RunShots(std::move(shots), !titleText.empty()));
}

void StoryCinematic::Interrupt() {
    if (current) current->Finish();
}

bool StoryCinematic::Subtitle(const std::string& richLine) {
    if (current) current->subtitle->text = richLine;
    return Playing();
}

void StoryCinematic::Finish() {
    // Control returns and `current` is cleared first, because `onDone` may start another
    // cinematic. The exchange below empties `onDone`, so a second Finish cannot call it again.
    HandBack();
    Owner().SetActive(false);
    Owner().Destroy();
    if (const Action done = std::exchange(onDone, {})) done();
}

void StoryCinematic::OnWake() {
    GameAudio::MoodWanted().Connect(this, [](MusicMood& mood) { mood.storyIsTelling |= Playing(); });
    OpenWorldAtlas::ObjectiveWanted().Connect(this, [](ObjectiveQuery& query) { query.cinematic |= Playing(); });
}

void StoryCinematic::OnLateUpdate() {
    // A question such as the revive offer stops time, and would wait unseen on a hidden canvas.
    if (StoryChoice::Open()) Finish();
}

void StoryCinematic::TakeOver() {
    const auto suspend = [this](Component* component) {
        // Only what was enabled is noted, so HandBack does not switch on what was off before. An
        // input found by both searches below is also noted just once.
        if (!component || !component->IsEnabled()) return;
        component->SetEnabled(false);
        suspended.emplace_back(component);
    };
    CameraClaims::cinematic = this;
    suspend(cam->Owner().Get<CameraDriver>());
    for (Canvas* canvas : FindAll<Canvas>()) {
        if (canvas->IsRoot() && &canvas->Owner() != &Owner()) suspend(canvas);
    }
    if (const Creature* player = OpenWorldPlacement::FindPlayer()) {
        suspend(player->Owner().GetAbove<CreatureInput>());
        for (CreatureInput* input : player->Owner().GetAllBelow<CreatureInput>(Inactive::Include)) suspend(input);
    }
}

void StoryCinematic::HandBack() {
    if (current != this) return;
    current = nullptr;
    CameraClaims::cinematic = nullptr;
    for (Component* component : std::exchange(suspended, {})) {
        if (component) component->SetEnabled(true);
    }
}

void StoryCinematic::BuildOverlay(const std::string& titleText, const std::string& subText,
                                  const std::string& recapText) {
    topBar = AddBar("Top Bar", 1);
    bottomBar = AddBar("Bottom Bar", 0);

    card = UiKit::Stretch(UiKit::Rect("Title Card", this)).Owner().Add<CanvasGroup>();
    card->alpha = 0;
    // The card covers the whole screen, so it must let clicks through to the Skip button.
    card->blocksPointer = false;
    RichLabel& title = AddText(card, titleText, {40, 96}, kStoryGold);
    UiKit::UseTitleFont(title);
    UiKit::Place(title, 0.5f, 0.5f, 0, 120, 1500, 130);
    RichLabel& subtitleCard = AddText(card, subText, {28, 58}, kWhite);
    UiKit::UseTitleFont(subtitleCard);
    UiKit::Place(subtitleCard, 0.5f, 0.5f, 0, 30, 1500, 80);
    RichLabel& recap = AddText(card, recapText, {20, 34}, kRecapColor);
    recap.italic = true;
    UiKit::Place(recap, 0.5f, 0.5f, 0, -70, 1300, 120);

    subtitle = AddText(bottomBar, "", {20, 38}, kWhite);
    subtitle->overflow = TextLabel::Overflow::Spill;
    UiKit::Stretch(subtitle, 260, 10, 260, 10);

    const Button& skipButton = UiKit::Btn(topBar, Loc::T("Skip"), UiKit::Style::Gray, 200, 84,
                                          [self = Ref<StoryCinematic>(this)] { self->skip = true; });
    RectOf(skipButton).Place({1, 0.5f}, {-150, 0}, {200, 84});
}

UiRect& StoryCinematic::AddBar(const char* name, float edge) {
    Image& bar = UiKit::Img(this, name, nullptr);
    bar.color = kBlack;
    UiRect& rect = RectOf(bar).Stretch({0, edge}, {1, edge});
    // The pivot on the screen's edge makes a bar grow inwards when SetBars changes its height.
    rect.pivot = {0.5f, edge};
    return rect;
}

// Takes the shots by value, as the routine still needs them after Play has returned.
Routine StoryCinematic::RunShots(std::vector<Shot> shots, bool hasCard) {
    for (float t = 0; t < kBarsInSeconds; t += Time::RealDelta()) {
        SetBars(t / kBarsInSeconds);
        co_await NextFrame();
    }
    SetBars(1);

    const float cardStart = Time::RealNow();
    for (const Shot& shot : shots) {
        // Shots run on game time, the bars and the card on real time. `skip` stays set, so it ends
        // this shot and passes over the rest; a shot of 0 seconds never reaches the division.
        for (float t = 0; t < shot.seconds && !skip; t += Time::Delta()) {
            Place(shot, SmoothStep(t / shot.seconds), hasCard);
            if (hasCard) card->alpha = CardAlpha(Time::RealNow() - cardStart);
            co_await NextFrame();
        }
    }

    for (float t = 0; t < kBarsOutSeconds; t += Time::RealDelta()) {
        const float left = 1 - t / kBarsOutSeconds;
        SetBars(left);
        // After a skip the card fades from where it was: at 0.5 it holds until the bars are
        // halfway out, then goes with them.
        card->alpha = std::min(card->alpha, left);
        co_await NextFrame();
    }
    Finish();
}

void StoryCinematic::SetBars(float share) { topBar->size.y = bottomBar->size.y = SmoothStep(share) * kBarHeight; }

void StoryCinematic::Place(const Shot& shot, float progress, bool underCard) {
    if (!cam) return;
    const Vec3 focus = shot.follow ? shot.follow->Position() + kUp * kFollowHeight : shot.focus;
    const Vec3 onArc = focus - Euler(shot.pitch, Lerp(shot.yawFrom, shot.yawTo, progress)) * kForward * shot.distance;
    cam->Owner().SetPosition(InSightOf(focus, AboveGround(onArc)));
    // Measured from the final position, as the corrections above may have raised the camera off
    // the arc.
    const Vec3 sight = focus - cam->Owner().Position();
    // Tilting up by this angle lowers the focus in the picture: with a 60 degree field of view,
    // atan(0.35 * tan 30) is about 11.4 degrees. RunShots passes the same `underCard` for every
    // shot, so the framing does not jump when the card fades.
    const float lift = underCard ? Degrees(std::atan(kFocusBelowCard * std::tan(Radians(cam->fieldOfView / 2)))) : 0;
    cam->Owner().SetRotation(Euler(PitchOf(sight) - lift, YawOf(sight)));
}

}  // namespace vandrel
