/*
 * Builds the daily gift's page and the GIFT entry that leads to it from the home page. A
 * quillonReward on the menu's root sits in the middle: GIFT calls its GrabDailyReward, Collect
 * calls its HideRewardUI, and it holds the popup and the two countdown labels. AddHomePage has to
 * run first, as the entry goes into a place made there.
 */
#include "content/scenes/main_menu/gift_page.h"

#include "content/scenes/main_menu/home_page.h"
#include "game/menu/daily_reward_controller.h"
#include "game/ui/juice_components.h"
#include "toolkit/tween/tween.h"

namespace vandrel {
namespace {

using Quillon::RewardUIController;

constexpr Vec2 kMiddle{0.5f, 0.5f};

// Two scenes share one spot: the box with the opening line, and the prize with the
// congratulations. Box and prize have the same centre, as do both lines of text, so the popup is
// handed the objects to show one scene at a time.
RewardUIController& AddPopup(Object& page, const MenuScene& menu) {
    UiRect& stage = UiKit::Rect("Gift", page).Place(kMiddle, {0, 40}, {900, 900});
    auto& popup = stage.Owner().Add<RewardUIController>();
    popup.mainMenu = menu.controller;

    Image& rays = AddPicture(stage, "Sunburst", "sunburst", {1, 0.82f, 0.45f, 0.6f});
    RectOf(rays).Place(kMiddle, {0, 60}, {900, 900});
    // A whole turn at even speed, 12 degrees a second, ends where it began, so the loop has no
    // visible seam.
    Tweens::Spin(rays.Owner(), 0, -360, {.seconds = 30, .ease = Ease::Linear, .loops = TweenSettings::kForever});
    popup.sunburst = rays.Owner();

    Image& box = AddPicture(stage, "Gift Box", "icon_gift");
    RectOf(box).Place(kMiddle, {0, 60}, {360, 360});
    popup.animatedGiftBox = box.Owner();

    UiRect& reward = UiKit::Rect("Reward", stage).Place(kMiddle, {0, 60}, {600, 300});
    RectOf(AddPicture(reward, "Spin", "icon_spin")).Place(kMiddle, {-150, 0}, {200, 200});
    RichLabel& amount = AddCaption(reward, "", 150, UiTheme::Pick(&UiTheme::titleColor), Align::Left);
    RectOf(amount).Place(kMiddle, {130, 0}, {340, 190});
    popup.reward = reward.Owner();
    popup.rewardText = amount;

    RichLabel& opening = AddCaption(stage, "Opening your gift...", 52);
    RectOf(opening).Place(kMiddle, {0, -210}, {860, 90});
    popup.openingText = opening.Owner();

    RichLabel& congrats = AddCaption(stage, "Congratulations! +1 spin", 60);
    RectOf(congrats).Place(kMiddle, {0, -210}, {860, 90});
    popup.congratsText = congrats.Owner();
    return popup;
}

// The time and FULL! fill the same pill, so one of them has to be hidden whenever the other shows;
// the reward component receives both.
void AddCountdown(Button& entry, Quillon::quillonReward& gift) {
    UiRect& pill = RectOf(AddPicture(entry, "Countdown", "hud_pill"));
    pill.Place({0.5f, 1}, {0, 36}, {330, 58});
    RichLabel& time = UiKit::Text(pill, "", 26, kWhite, Align::Center);
    time.autoSize = Range{16, 26};
    RectOf(time).Stretch({16, 4, 16, 4});
    RichLabel& full = AddCaption(pill, "FULL!", 34, UiTheme::Pick(&UiTheme::titleColor));
    RectOf(full).Stretch({16, 4, 16, 4});
    // Shown only while a gift waits, so it beats like a call to tap GIFT.
    full.Owner().AddWith<Breather>([](Breather& beat) {
        beat.amount = 0.15f;
        beat.seconds = 0.6f;
    });
    gift.dailyRewardBtnTimeText = time;
    gift.dailyRewardBtnFullText = full;
}

}  // namespace

void AddGiftPage(const MenuScene& menu) {
    const PageFrame frame = AddPageFrame(menu, "Daily Gift", "Daily gift");
    auto& page = frame.root.Add<RewardUIWindow>();
    page.currencyText = frame.wallet.coins;
    page.gemsCurrencyText = frame.wallet.gems;
    menu.controller.rewardPage = page;
    RewardUIController& popup = AddPopup(frame.content.Owner(), menu);

    menu.root.Add<Quillon::DailyRewardController>();
    // On the root, not on the gift page, which starts inactive, while the countdown it feeds is on
    // the home page.
    auto& gift = menu.root.Add<Quillon::quillonReward>();
    gift.mainMenu = menu.controller;
    gift.rewardUI = popup.Owner();
    Button& collect = AddBigButton(frame.content, "Collect", UiKit::Style::Green, {420, 130},
                                   [target = Ref(gift)] { target->HideRewardUI(); });
    RectOf(collect).Place({0.5f, 0}, {0, 40}, {420, 130});
    popup.closeButton = collect.Owner();

    Button& entry = AddHomeEntry(menu, HomeEntry::Gift, [target = Ref(gift)] { target->GrabDailyReward(); });
    gift.dailyRewardBtn = entry.Owner();
    AddCountdown(entry, gift);
}

}  // namespace vandrel
