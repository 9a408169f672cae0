/*
 * Moves the pause screen between closed, open and two states that wait for a confirmation, and
 * holds the game's time from opening to closing. LevelSelectPressed and RestartPressed share one
 * toggle, which turns a question on from the open state and off from a pending one. PauseKey
 * changes no state itself: it presses the on-screen buttons, so the key and a touch take the same
 * path.
 */
#include "game/ui/pause_menu.h"

#include "engine/input/input.h"
#include "engine/math/strings.h"
#include "engine/scene/scene.h"
#include "game/core/game_manager.h"
#include "game/core/loc.h"
#include "game/core/open_world_modes.h"

namespace vandrel {
namespace {

std::string_view PlaceName() {
    using enum OpenWorldModes::Mode;
    // Other scenes go by their own name; the open world's scene serves several modes, so there the
    // mode names the place.
    if (Scenes::Current() != OpenWorldModes::kSceneName) return Scenes::Current();
    switch (OpenWorldModes::Current()) {
        case Race: return "Race";
        case Arena: return "Arena";
        case Story: return "Story";
        case BossRush: return "Boss Rush";
        default: return "Open World";
    }
}

}  // namespace

void PauseMenu::OpenPauseMenu() {
    SetPauseMenuCanvas(true);
    pausedByMenu.Stop();
    state = State::Open;
    ShowTitle();
}

void PauseMenu::ClosePauseMenu() {
    SetPauseMenuCanvas(false);
    // Closing can happen with a question pending, so both questions are reset here. Otherwise the
    // next opening would show a leftover confirm button and a disabled one.
    levelSelectConfirmButton->Owner().SetActive(false);
    restartConfirmButton->Owner().SetActive(false);
    levelSelectButton->interactable = true;
    restartButton->interactable = true;
    topPanel->color = kWhite;
    pausedByMenu.Release();
    state = State::Closed;
}

void PauseMenu::LevelSelectPressed() {
    ToggleConfirmation(State::LevelSelectPressed, *levelSelectConfirmButton, *restartButton);
}

void PauseMenu::RestartPressed() {
    ToggleConfirmation(State::RestartPressed, *restartConfirmButton, *levelSelectButton);
}

void PauseMenu::ToggleConfirmation(State pending, Button& confirmButton, Button& otherButton) {
    // Pressing restart on an open menu disables level select, tints the panel and shows the
    // confirm button. Pressing restart again finds RestartPressed, so each of these is reversed
    // and the state returns to Open.
    const bool asking = state == State::Open;
    otherButton.interactable = !asking;
    topPanel->color = asking ? topPanelDisabledColor : kWhite;
    confirmButton.Owner().SetActive(asking);
    state = asking ? pending : State::Open;
}

void PauseMenu::Toggle() {
    if (state == State::Closed) {
        OpenPauseMenu();
    } else if (state == State::Open) {
        // The two pending states match neither branch, so a question stays until it is answered or
        // withdrawn.
        ClosePauseMenu();
    }
}

void PauseMenu::ShowTitle() {
    const GameManager* manager = GameManager::Instance();
    const LevelItem* level = manager ? manager->GetLevelForCurrentScene() : nullptr;
    // The lookup comes after the capitals, so the texts for these titles are keyed in upper case.
    // A level's name is shown without a lookup.
    if (titleText) titleText->text = level ? "CHAPTER " + level->name : Loc::T(ToUpper(SpellOut(PlaceName())));
    if (descriptionText) descriptionText->text = level ? level->description : "";
}

void PauseKey::OnUpdate() {
    if (!Input::Of(Key::Escape).pressed) return;
    // The state is tested before the time scale, because an open menu stops time itself and the
    // key must still be able to resume.
    if (Owner().Get<PauseMenu>()->CurrentState() != PauseMenu::State::Closed) {
        resumeButton->Press();
    } else if (pauseButton && Time::Scale() > 0) {
        pauseButton->Press();
    }
}

}  // namespace vandrel
