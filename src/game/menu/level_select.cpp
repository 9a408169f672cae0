/*
 * Builds pages of level buttons from a catalogue and starts the level whose button is pressed.
 * LevelSelectPage does the shared work: it decides for each level whether it is open, clones the
 * matching template and scrolls to the furthest open one. Its two variants supply the catalogue,
 * the unlock rule and what a locked button does. An open button gets its level through Initialize
 * and, when clicked, stores the level number before the menu's loading screen takes over.
 */
#include "game/menu/level_select.h"

#include "engine/device/log.h"
#include "engine/device/preferences.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "engine/math/format.h"
#include "game/core/game_manager.h"
#include "game/core/loc.h"
#include "game/menu/sound_manager.h"
#include "game/menu/tower_defense_main_menu.h"
#include "game/ui/model_window.h"

namespace vandrel {
namespace {

using Quillon::SoundManager;

constexpr int kStarsToUnlockHunt = 2;

// `position` counts from 0, which makes it the number, counted from 1, of the mission before. The
// lock at position 3 is on the fourth mission and asks for mission 3.
void ExplainLock(int position) {
    if (!Find<TowerDefenseMainMenu>()) return;
    ModelWindowAsset::CreateModelWindow(
        Loc::T("Locked"), Loc::T(Format("Finish mission {0} to unlock this one.", position)), "OK", Loc::T("Back"));
}

}  // namespace

void LevelSelectButton::Initialize(const LevelItem& level) {
    // Without a title the level is not taken either, so a click on such a button loads nothing.
    if (!titleDisplay) return;
    item = level;
    titleDisplay->text = level.name;
    if (description) description->text = level.description;
    HasPlayedState();
}

void LevelSelectButton::HasPlayedState() {
    const GameManager* manager = GameManager::Instance();
    if (!manager || !item) return;
    // Never more than there are star images: 3 stars earned on a button with 2 images light both.
    // Stars are only lit here, not put out.
    const int earned = std::min(manager->GetStarsForLevel(item->id), static_cast<int>(stars.size()));
    for (int i = 0; i < earned; ++i) stars[i]->sprite = starAchieved;
}

void LevelSelectButton::ButtonClicked() {
    SoundManager::Play(&SoundManager::button);
    ChangeScenes();
}

void LevelSelectButton::ChangeScenes() {
    const std::optional<int> number = item ? ParseInt(item->id) : std::nullopt;
    const auto* menu = Owner().Root().Get<TowerDefenseMainMenu>();
    // Leaves before anything is written, so an id that is no number or a missing menu does not
    // change the stored level.
    if (!number || !menu || !menu->loadingMenu) return;
    // Stored counting from 0: the id "5" is kept as 4.
    Preferences::SetInt(kLevelNumberKey, *number - 1);
    Log::Info(std::to_string(*number - 1));
    menu->loadingMenu->Load(item->sceneName);
}

void LevelSelectButton::LockedLevelButton() { SoundManager::Play(&SoundManager::lockedButtonSound); }

void MouseScroll::SelectChild(const Component& button) {
    // The buffer at the end is no button and is left out. With 10 buttons and a buffer, the button
    // at index 4 scrolls to 4 / 9, about 0.44. A single button is skipped, as it would divide by
    // zero.
    const int count = button.Owner().Parent()->ChildCount() - (hasRightBuffer ? 1 : 0);
    if (count > 1)
        Owner().Get<ScrollView>()->SetNormalizedPosition({button.Owner().SiblingIndex() / (count - 1.0f), 0});
}

void MouseScroll::OnUpdate() {
    if (!overrideScrolling) return;
    const UiRect& area = RectOf(*this);
    const Vec2 size = area.ResolvedSize();
    const Vec2 buffer = size * Vec2(scrollXBuffer, scrollYBuffer);
    const Vec2 share =
        (area.ScreenToLocal(Input::MousePosition()) + (size - buffer) * area.pivot) / (size - 2.0f * buffer);
    // Without clampScroll a pointer beyond the area can give a share below 0 or above 1.
    Owner().Get<ScrollView>()->SetNormalizedPosition(clampScroll ? Vec2(Clamp01(share.x), Clamp01(share.y)) : share);
}

void LevelSelectPage::Show() {
    SimpleMainMenuPage::Show();
    if (!enterCameraAnim.empty()) cameraAnimation.Emit(enterCameraAnim);
}

void LevelSelectPage::Hide() {
    SimpleMainMenuPage::Hide();
    if (!exitCameraAnim.empty()) cameraAnimation.Emit(exitCameraAnim);
}

void LevelSelectPage::OnStart() {
    const GameManager* manager = GameManager::Instance();
    if (!manager || !layout || !selectionTemplate) return;

    const LevelList& levels = Catalogue(*manager);
    const Object* furthestOpen = nullptr;
    for (int i = 0; i < levels.Count(); ++i) {
        // The first level is open from the start. Every other one looks only at the level just
        // before it, so an open level may come after a locked one, and the last open one wins the
        // scroll.
        const bool open = i == 0 || Unlocks(*manager, levels[i - 1]);
        const Object* button = CreateButton(levels[i], i, open);
        if (open) furthestOpen = button;
    }
    // The buttons were added behind the buffer. It has to be last again, because SelectChild takes
    // a button's sibling index as its place in the row.
    if (rightBuffer) rightBuffer->MoveToLast();
    if (!mouseScroll || !furthestOpen) return;
    // A scroll position is a share of the content's extent, so the new buttons must be laid out
    // before one is set.
    Gui::LayOut(Owner());
    mouseScroll->SetHasRightBuffer(rightBuffer != nullptr);
    mouseScroll->SelectChild(RectOf(*furthestOpen));
}

Object* LevelSelectPage::CreateButton(const LevelItem& level, int position, bool open) {
    const Object* original = open ? selectionTemplate : lockTemplate;
    // A missing template leaves out the button and its buttonMade signal, but the other levels
    // still get theirs.
    if (!original) return nullptr;
    Object& button = original->Clone(&layout->Owner());
    button.SetLocalScale(1);
    if (!open) {
        PrepareLocked(button, position);
    } else if (auto* select = button.Get<LevelSelectButton>()) {
        select->Initialize(level);
    }
    buttonMade.Emit(button, position);
    return &button;
}

void LevelSelectScreen::Show() {
    LevelSelectPage::Show();
    const GameManager* manager = GameManager::Instance();
    if (manager && rewardAdCurrencyText) rewardAdCurrencyText->text = std::to_string(manager->RewardAdCurrency());
}

const LevelList& LevelSelectScreen::Catalogue(const GameManager& manager) const { return *manager.levelList; }

bool LevelSelectScreen::Unlocks(const GameManager& manager, const LevelItem& previous) const {
    return manager.IsLevelCompleted(previous.id);
}

void LevelSelectScreen::PrepareLocked(Object& button, int position) {
    auto* control = button.Get<Button>();
    if (!control) return;
    // A locked button is made to take clicks so that it can explain itself. Handlers it already
    // had are dropped first, leaving the explanation as the only response.
    control->interactable = true;
    if (auto* image = button.Get<Image>()) image->catchesPointer = true;
    control->clicked.DisconnectAll();
    control->clicked.Connect([position] { ExplainLock(position); });
}

const LevelList& LevelSelectHunting::Catalogue(const GameManager& manager) const { return *manager.levelList1; }

bool LevelSelectHunting::Unlocks(const GameManager& manager, const LevelItem& previous) const {
    // Finishing the previous hunt is not enough: 1 star keeps the next one locked, 2 open it.
    return manager.GetStarsForLevel(previous.id) >= kStarsToUnlockHunt;
}

}  // namespace vandrel
