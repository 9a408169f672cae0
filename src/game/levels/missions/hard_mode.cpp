/*
 * Runs the harder variant of a level, and the button that switches it. Begin reads the switch
 * once, hooks the win and then toughens enemies every second until OnWin sets the finished flag,
 * which also stops the clock in OnUpdate. A win pays pass experience in both modes, but gems only
 * through PayGems. The toggle flips the stored switch and redraws itself from it.
 */
#include "game/levels/missions/hard_mode.h"

#include "engine/math/format.h"
#include "game/core/enemies.h"
#include "game/core/game_manager.h"
#include "game/core/loc.h"
#include "game/core/wallet.h"
#include "game/levels/missions/level_manager_new.h"
#include "game/levels/missions/mission_director.h"
#include "game/progress/dragon_pass.h"
#include "game/progress/hard_mode_progress.h"
#include "game/ui/open_world_hud.h"
#include "game/ui/ui_kit.h"

namespace vandrel {
namespace {

constexpr int kSettlingFrames = 3;
constexpr Color kOverPar{1, 0.6f, 0.5f};
constexpr Color kCleared{0.5f, 1, 0.5f};
constexpr Vec2 kButtonSize{360, 96};

}  // namespace

Routine HardMode::Begin() {
    if (!MissionRules::IsLevelScene(Scenes::Current())) co_return;
    hard = HardModeProgress::Enabled();
    co_await WaitFrames(kSettlingFrames);
    // Connected before the test of the switch, because a win in normal mode pays experience too.
    if (LevelManagerNew* level = LevelManagerNew::Instance()) level->levelCompleted.Connect(this, &HardMode::OnWin);
    if (!hard) co_return;

    line = OpenWorldHud::CreateLine("Hard Mode UI", {75, -70});
    while (!finished) {
        Toughen();
        co_await WaitSeconds(1);
    }
}

void HardMode::Toughen() {
    for (Creature* enemy : LivingEnemies()) {
        // The insertion fails for an id already in the set, so the multipliers reach an enemy
        // once, however often this runs. Enemies that appear later are caught by the next pass.
        if (toughened.insert(enemy->Id()).second)
            MissionDirector::Scale(*enemy, enemyHealthMultiplier, enemyDamageMultiplier);
    }
}

void HardMode::OnUpdate() {
    if (!hard || finished) return;
    timer += Time::Delta();
    const bool over = timer > parSeconds;
    const std::string text =
        Loc::T(Format("HARD MODE   {0}   par {1}", MissionRules::Clock(timer), MissionRules::Clock(parSeconds)));
    ShowLine(over ? text + "  " + Loc::T("(over par)") : text, over ? kOverPar : kWhite);
}

void HardMode::OnWin() {
    if (std::exchange(finished, true)) return;
    if (!hard) return DragonPass::AddXp(winPassXp, "Level");

    DragonPass::AddXp(hardWinPassXp, "Hard level");
    const std::string cleared = Loc::T(Format("HARD MODE CLEARED in {0}!", MissionRules::Clock(timer)));
    ShowLine(PayGems() ? cleared + "  " + Loc::T(Format("Under par: +{0} gems", parGems)) : cleared, kCleared);
}

bool HardMode::PayGems() const {
    GameManager* manager = GameManager::Instance();
    // A time equal to the par still earns the gems. A scene already recorded as cleared earns
    // none.
    if (!manager || timer > parSeconds || HardModeProgress::IsCleared(Scenes::Current())) return false;
    const Wallet::Transaction together;
    // Without this record the scene would pay its gems again at the next win.
    HardModeProgress::RecordCleared(Scenes::Current());
    manager->AddGems(parGems);
    return true;
}

void HardMode::ShowLine(std::string text, Color color) const {
    if (!line) return;
    line->color = color;
    OpenWorldHud::SetLine(line, std::move(text));
}

void HardModeToggle::OnEnable() {
    // The button is built the first time this is enabled and kept; later times only refresh it.
    if (!button) {
        UiTheme::SetCurrent(theme);
        button = UiKit::Btn(Owner(), "Hard mode", UiKit::Style::Gray, kButtonSize.x, kButtonSize.y,
                            [self = Ref(this)] { self->Toggle(); });
        button->Owner().SetName("Button_HardMode");
        RectOf(*button).Place({0.5f, 0}, position, kButtonSize);
    }
    Refresh();
}

void HardModeToggle::Toggle() {
    HardModeProgress::SetEnabled(!HardModeProgress::Enabled());
    Refresh();
}

void HardModeToggle::Refresh() {
    const bool on = HardModeProgress::Enabled();
    UiKit::SetLabel(*button, on ? "Hard mode: ON" : "Hard mode: OFF");
    UiKit::SetStyle(*button, on ? UiKit::Style::Red : UiKit::Style::Gray);
}

}  // namespace vandrel
