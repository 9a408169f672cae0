#include "game/dragon/tutorial_manager.h"

#include "engine/device/preferences.h"
#include "engine/math/format.h"
#include "engine/math/strings.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/renderers.h"
#include "engine/scene/scene.h"
#include "game/core/game_events.h"
#include "game/core/light_beam.h"
#include "game/core/loc.h"
#include "game/core/open_world_placement.h"
#include "game/core/spawning.h"
#include "game/core/wallet.h"
#include "game/dragon/combat_hud.h"
#include "game/ui/ui_kit.h"
#include "game/ui/ui_polish.h"

namespace vandrel {
namespace {

struct Lesson {
    TutorialStep step;
    const char* name;
    /// The control that it reveals, and whose release ends it.
    Ref<TouchControl> TutorialManager::*control;
    /// Null keeps the last one.
    const char* hint;
};

using Manager = TutorialManager;
constexpr std::array<Lesson, Manager::kStepCount> kLessons{{
    {TutorialStep::Joystick, "Joystick", &Manager::joyStick, "Use the joystick to move your dragon."},
    {TutorialStep::ScreenTouch, "ScreenTouch", &Manager::touchTrackPad, "Swipe on the screen to look around."},
    {TutorialStep::Run, "Run", &Manager::runButton, "Hold this button to run."},
    {TutorialStep::Fly, "Fly", &Manager::flyButton, "Tap the flashing button to take off and fly."},
    {TutorialStep::FlyUp, "FlyUp", &Manager::flyUpAndDown, "Use this button to fly up and down."},
    {TutorialStep::FlyDown, "FlyDown", &Manager::flyUpAndDown, nullptr},
    {TutorialStep::Attack, "Attack", &Manager::attackButton, "Tap the claw button to attack enemies."},
    {TutorialStep::SwitchAttack, "SwitchAttack", nullptr,
     "Tap the switch button to change your attack: bite, fireball or fire breath."},
    {TutorialStep::Wait, "Wait", nullptr,
     "Well done! LOCK aims at an enemy, ROLL dodges and ROAR stuns. Now play the levels!"},
}};

constexpr std::array kExtraButtons{CombatHud::kLockButton, CombatHud::kRollButton, CombatHud::kRoarButton,
                                   CombatHud::kTailButton};

constexpr float kTypingSeconds = 0.9f;
constexpr float kWidestHint = 470;
constexpr float kSmallestHintFont = 16;
constexpr Vec2 kBackdropPadding{40, 24};
constexpr Color kBackdropColor{0.05f, 0.03f, 0.1f, 0.6f};
constexpr float kMenuButtonGap = 12;
/// Where on the screen, from the bottom left, the raider may stand: beside her and below the middle, most wanted first.
/// Many, so that one finds a gap between the trees of a meadow.
constexpr std::array kPracticeColumns{0.64f, 0.36f, 0.72f, 0.28f, 0.58f, 0.42f};
constexpr std::array kPracticeRows{0.3f, 0.22f, 0.16f};
/// Metres of open sky that no tree or roof may hide it under.
constexpr float kPracticeOpenSky = 30;
/// Metres up its body, where the camera must see it.
constexpr float kPracticeBodyHeight = 1.5f;
/// Metres: nearer, she would be on top of it; farther, it is small to see. From high up every place on the ground is
/// far, and its beam shows it out to the farthest.
constexpr float kPracticeNearest = 25;
constexpr float kPracticeNearEnough = 200;
constexpr float kPracticeFarthest = 400;
/// Where she looks when the screen shows no ground there: ahead, and degrees to the side, off her back.
constexpr float kPracticeDistance = 30;
constexpr float kPracticeAside = 30;
constexpr float kPracticeHealth = 60;
/// Metres of light over it, which show from afar where the raider itself is small.
constexpr float kPracticeBeamHeight = 80;
constexpr float kPracticeBeamWidth = 2.5f;
constexpr Color kPracticeBeamColor{1, 0.3f, 0.2f, 1};

/// Nothing over it and nothing between it and the camera: neither a collider nor leaves, which have none.
bool InPlainSight(Vec3 ground, const Camera& camera) {
    const Vec3 foot = ground + kUp * 0.5f;
    if (Physics::Raycast({foot, kUp}, kPracticeOpenSky) || StillMeshAcross(foot, foot + kUp * kPracticeOpenSky)) {
        return false;
    }
    return !StillMeshAcross(camera.Position(), ground + kUp * kPracticeBodyHeight);
}

struct PracticeSpot {
    Vec3 point;
    /// Metres from the camera.
    float distance = 0;
    bool plainSight = false;

    /// In plain sight beats hidden, near enough beats far, and among the far the nearer is better.
    bool IsBetterThan(const PracticeSpot& other) const {
        if (plainSight != other.plainSight) return plainSight;
        const bool near = distance <= kPracticeNearEnough;
        if (near != (other.distance <= kPracticeNearEnough)) return near;
        return !near && distance < other.distance;
    }
};

/// Ground that the camera sees, where a raider shows from behind her: the best of the places on the screen to try.
std::optional<Vec3> GroundInSight(const Camera& camera, const Creature& player) {
    std::optional<PracticeSpot> best;
    for (const float row : kPracticeRows) {
        for (const float column : kPracticeColumns) {
            const Ray sight = camera.ScreenToRay(Vec2(camera.PixelSize()) * Vec2(column, row));
            const auto seen = Physics::Raycast(sight, kPracticeFarthest, {.ignore = &player.Owner()});
            if (!seen || FlatDistance(seen->point, player.Position()) < kPracticeNearest) continue;
            const PracticeSpot spot{seen->point, seen->distance, InPlainSight(seen->point, camera)};
            if (!best || spot.IsBetterThan(*best)) best = spot;
        }
    }
    if (!best) return std::nullopt;
    return best->point;
}

/// The line that tells of it; empty when it was paid on an earlier visit.
std::string PayReward() {
    if (Preferences::GetInt(Manager::RewardKey) != 0) return {};
    const Wallet::Transaction together;
    Preferences::SetFlag(Manager::RewardKey, true);
    Wallet::Pay(Manager::RewardCoins);
    return Format("\n<color=#FFD27A>{0}  {1}</color>", Loc::T("Tutorial complete!"),
                  Loc::PlusCoins(Manager::RewardCoins));
}

}  // namespace

Signal<TutorialStep>& TutorialManager::OnTutorialStepChanged() {
    static Signal<TutorialStep> signal;
    return signal;
}

TutorialStep TutorialManager::Step() const { return kLessons[lesson].step; }

void TutorialManager::OnStart() {
    for (const Lesson& each : kLessons) {
        if (each.control) (this->*each.control)->Owner().SetActive(false);
    }
    switchAttackButton->Owner().SetActive(false);
    switchAttackButton->clicked.Connect(this, [this] {
        if (Step() == TutorialStep::SwitchAttack) Enter(lesson + 1);
    });
    for (const Button* button : FindAll<Button>(Inactive::Include)) {
        if (button->Name() == "Button_Pause") button->Owner().SetActive(true);
    }
    StyleHint();
    Enter(0);
}

void TutorialManager::OnUpdate() {
    const auto control = kLessons[lesson].control;
    if (control && (this->*control)->State().released) Enter(lesson + 1);
    PutOutPracticeBeam();
}

void TutorialManager::OnLateUpdate() {
    FitBackdrop();
    ShowExtraButtons();
}

void TutorialManager::Enter(std::size_t newLesson) {
    lesson = newLesson;
    const Lesson& now = kLessons[lesson];
    GameEvents::TutorialStep(now.name);
    for (ScaleAnimation* highlight : ButtonsAnimationList) {
        highlight->Stop();
        highlight->Owner().SetActive(false);
    }
    // In front of the controls, which the combat buttons joined after the rings were made.
    ButtonsAnimationList[lesson]->Owner().MoveToLast();
    ButtonsAnimationList[lesson]->Owner().SetActive(true);
    ButtonsAnimationList[lesson]->Play();

    if (now.control) (this->*now.control)->Owner().SetActive(true);
    if (now.step == TutorialStep::SwitchAttack) switchAttackButton->Owner().SetActive(true);
    const bool finished = now.step == TutorialStep::Wait;
    if (now.hint) TypeHint(Loc::T(now.hint) + (finished ? PayReward() : ""));
    if (finished) AddMenuButton();
    if (now.step == TutorialStep::Attack) PlacePracticeRaider();
    OnTutorialStepChanged().Emit(now.step);
}

void TutorialManager::TypeHint(std::string text) {
    TextLabel& label = *TutorialText;
    label.text = std::move(text);
    label.visibleCharacters = 0;
    const auto length = static_cast<float>(DecodeUtf8(label.ShownText()).size());
    const auto reveal = [&label, length](float t) { label.visibleCharacters = t < 1 ? FloorToInt(t * length) : -1; };
    Tweens::Kill(label);
    Tweens::Run(label, reveal, {.seconds = kTypingSeconds, .ease = Ease::Linear});
}

void TutorialManager::AddMenuButton() const {
    const UiRect& hint = RectOf(*TutorialText);
    Button& button = UiKit::Btn(hint.Owner().Parent(), Loc::T("Main Menu"), UiKit::Style::Green, 320, 96,
                                [] { Scenes::Load("MainMenu"); });
    button.Owner().SetName("Tutorial Menu Button");
    button.Owner().SetLocalScale(0.45f);
    UiRect& rect = RectOf(button);
    rect.Place(hint.anchorMin, hint.position - Vec2(0, hint.ResolvedSize().y / 2 + kMenuButtonGap), rect.size);
    rect.pivot = {0.5f, 1};
}

void TutorialManager::StyleHint() {
    Object& hint = TutorialText->Owner();
    hint.GetOrAdd<TextOutline>();
    RectOf(hint).size.x = std::min(RectOf(hint).size.x, kWidestHint);
    TutorialText->autoSize = Range{kSmallestHintFont, TutorialText->fontSize};

    Image& backdrop = UiKit::Img(hint.Parent(), "Hint Backdrop", UiTheme::Pick(&UiTheme::row), true, 1 / 1.2f);
    backdrop.color = kBackdropColor;
    backdrop.Owner().SetSiblingIndex(hint.SiblingIndex());
    hintBackdrop = RectOf(backdrop);
}

void TutorialManager::FitBackdrop() const {
    const bool shown = TutorialText->IsActiveAndEnabled() && !TutorialText->text.empty();
    hintBackdrop->Owner().SetActive(shown);
    if (!shown) return;
    const Box2 bounds = TutorialText->TextBounds();
    hintBackdrop->size = (bounds.Size() + kBackdropPadding) * Vec2(TutorialText->Owner().LocalScale());
    hintBackdrop->SetScreenPosition(RectOf(*TutorialText).LocalToScreen(bounds.Center()));
}

void TutorialManager::PlacePracticeRaider() {
    const Creature* player = Creature::Player();
    if (!player) return;
    const TerrainList terrains = OpenWorldPlacement::GetTerrains();
    const Camera* camera = Camera::Main();
    std::optional<Vec3> spot = camera ? GroundInSight(*camera, *player) : std::nullopt;
    if (!spot) {
        const Vec3 looking = Flat(camera ? camera->Owner().Forward() : player->Owner().Forward());
        const float yaw = (looking == Vec3() ? 0 : YawOf(looking)) + kPracticeAside;
        spot = player->Position() + YawDirection(yaw) * kPracticeDistance;
    }
    const Vec3 at = OpenWorldPlacement::OnGround(terrains, *spot);
    // It stands and takes the blows, and lets a learner be.
    Creature* raider =
        SpawnCreature(practiceTemplate, {.name = "Practice Raider",
                                         .position = at,
                                         .rotation = YawRotation(YawOf(player->Position() - at)),
                                         .without = Without::OwnWill | Without::AiControl | Without::Dealers,
                                         .health = kPracticeHealth});
    if (!raider) return;
    practiceRaider = raider;
    practiceBeam = AddLightBeam(raider->Owner(), kPracticeBeamColor, kPracticeBeamHeight, kPracticeBeamWidth);
}

void TutorialManager::PutOutPracticeBeam() {
    if (practiceBeam && IsDead(practiceRaider)) practiceBeam->SetEnabled(false);
}

void TutorialManager::ShowExtraButtons() {
    for (std::size_t i = 0; i < extra.size(); ++i) {
        if (!extra[i]) extra[i] = CombatHud::FindButton(kExtraButtons[i]);
        if (extra[i]) extra[i]->Owner().SetActive(Step() == TutorialStep::Wait);
    }
}

}  // namespace vandrel
