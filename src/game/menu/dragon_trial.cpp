/*
 * Lends a locked dragon by writing it into the selector's stored choice and keeping the earlier
 * choice under the trial's own preference keys. Try asks for the video, Begin arms the trial, and
 * the first scene loaded that is not the menu marks it used. EndIfUsed then lets End put the old
 * choice back, at boot or on the return to the menu. That half is static and works from
 * preferences alone; the component half polls the selector and shows the trial button.
 */
#include "game/menu/dragon_trial.h"

#include "engine/device/preferences.h"
#include "engine/scene/scene.h"
#include "game/core/ads/ad_pacing.h"
#include "game/core/loc.h"
#include "game/menu/object_selector.h"
#include "game/ui/ui_kit.h"
#include "game/ui/ui_node.h"

namespace vandrel {
namespace {

constexpr const char* kMenuScene = "MainMenu";
constexpr Vec2 kButtonSize{360, 96};
constexpr Vec2 kSmallestSize{300, 60};
/// Between the trial button's right edge and the unlock button's left edge.
constexpr float kGap = 24;

}  // namespace

void DragonTrial::Boot() {
    // Keeps the id of the last connection, so that a repeated Boot replaces the listener instead
    // of adding a second one.
    static ListenerId listener = ListenerId::None;
    Scenes::Loaded().Disconnect(listener);
    listener = Scenes::Loaded().Connect(OnScene);
    EndIfUsed();
}

void DragonTrial::EndIfUsed() {
    if (Active() && Preferences::GetInt(UsedKey) == 1) End();
}

bool DragonTrial::Active() { return Preferences::GetInt(ArmedKey) == 1; }

// The check on Active matters: a missing index reads as 0, which would make the first dragon look
// like the tried one.
int DragonTrial::Index() { return Active() ? Preferences::GetInt(IndexKey) : -1; }

void DragonTrial::OnScene(const std::string& scene) {
    if (!Active()) return;
    if (scene != kMenuScene) {
        // Stored at once, so that a game cut short by the app's end still counts as the one game.
        Preferences::StoreInt(UsedKey, 1);
        return;
    }
    EndIfUsed();
}

void DragonTrial::End() {
    const std::string key = Preferences::GetString(SelKey);
    // Restores only while the tried dragon is still the stored choice. With 1 before the trial and
    // 4 tried, a stored 4 goes back to 1, but a 2 picked in the meantime stays.
    if (!key.empty() && Preferences::GetInt(key) == Preferences::GetInt(IndexKey)) {
        Preferences::SetInt(key, Preferences::GetInt(PrevKey));
        Preferences::SetInt(ObjectSelector::kWeaponsKey, Preferences::GetInt(PrevWeaponsKey, 1));
        Preferences::SetInt(ObjectSelector::kRarityKey, Preferences::GetInt(PrevRoyalKey));
    }
    for (const char* trialKey : {ArmedKey, IndexKey, SelKey, UsedKey, PrevKey, PrevWeaponsKey, PrevRoyalKey}) {
        Preferences::Remove(trialKey);
    }
    Preferences::Save();
}

void DragonTrial::OnStart() { selector = Owner().Get<ObjectSelector>(); }

void DragonTrial::OnUpdate() {
    check -= Time::RealDelta();
    if (check > 0) return;
    check = kCheckSeconds;
    Check();
}

void DragonTrial::Check() {
    if (!selector || !selector->UnlockPlayerBtn || selector->Object.empty()) return;
    const int k = selector->CurrentIndex();
    // The tried dragon is offered as if it were owned: play shows, and all that would sell or
    // upgrade it hides.
    if (k == Index()) {
        SetShown(selector->PlayBtn, true);
        SetShown(selector->UnlockPlayerBtn, false);
        SetShown(selector->UnlockPlayerText, false);
        SetShown(selector->UpgradeBtn, false);
        SetShown(button, false);
        return;
    }
    // Offered for a locked dragon whose unlock button is in view, unless ads already unlock it,
    // and only while a video is ready.
    const bool wanted = !selector->IsUnlocked(k) && selector->UnlockPlayerBtn->Owner().IsActiveInTree() &&
                        selector->Object[k].unlockByCurrency != UnlockByCurrency::unlockByRewardAds &&
                        AdPacing::RewardedReady();
    if (wanted && !button) BuildButton();
    SetShown(button, wanted);
}

void DragonTrial::BuildButton() {
    const UiRect& unlock = RectOf(*selector->UnlockPlayerBtn);
    button = UiKit::Btn(
        *unlock.Owner().Parent(), Loc::T("Try it: 1 game (ad)"), UiKit::Style::Yellow, kButtonSize.x, kButtonSize.y,
        [self = Ref(this)] { self->Try(); }, UiTheme::Pick(&UiTheme::iconContinue));
    button->Owner().SetName("Button_TryDragon (ad)");
    // Longer translations take two lines rather than shrinking out of reach of the eye.
    if (auto* label = button->Owner().GetBelow<RichLabel>()) label->wrap = true;
    UiRect& rect = RectOf(*button);
    rect.anchorMin = unlock.anchorMin;
    rect.anchorMax = unlock.anchorMax;
    rect.pivot = unlock.pivot;
    rect.size = {std::max(unlock.size.x, kSmallestSize.x), std::max(unlock.size.y, kSmallestSize.y)};
    // Puts the right edge kGap left of the unlock button. With pivot 0.5, position 300 and both
    // widths 320, that button starts at 140, so this one ends at 116 and its position is -44.
    rect.position = {unlock.position.x - unlock.size.x * unlock.pivot.x - kGap - rect.size.x * (1 - unlock.pivot.x),
                     unlock.position.y};
    button->Owner().SetLocalScale(1);
}

void DragonTrial::Try() {
    if (!selector) return;
    const int remembered = selector->CurrentIndex();
    AdPacing::ShowRewarded(kPlacement, [self = Ref(this), remembered] {
        if (self) self->Begin(remembered);
    });
}

void DragonTrial::Begin(int index) {
    // A second trial started while one is armed keeps the first one's saved choice. Owning 1,
    // trying 4 and then 5 still returns to 1; saving again would record the borrowed 4.
    if (!Active()) {
        Preferences::SetInt(PrevKey, Preferences::GetInt(selector->ObjectName));
        Preferences::SetInt(PrevWeaponsKey, Preferences::GetInt(ObjectSelector::kWeaponsKey, 1));
        Preferences::SetInt(PrevRoyalKey, Preferences::GetInt(ObjectSelector::kRarityKey));
    }
    Preferences::SetInt(IndexKey, index);
    Preferences::SetString(SelKey, selector->ObjectName);
    Preferences::SetInt(ArmedKey, 1);
    Preferences::SetInt(UsedKey, 0);
    // The video may end after the player has browsed on: she tries the dragon that she asked for.
    selector->SelectButton(index);
    selector->SelectPlayerToPlay();
    Preferences::Save();
    Check();
}

}  // namespace vandrel
