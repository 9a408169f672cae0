/*
 * Builds the end screen once, hidden, and leaves whatever depends on the result to
 * OnEndGameScreenOpen. When that fires, Dress picks the ribbon, treasure and rays from
 * MyEndGameScreen::LastWin, and the video button learns whether an ad can be watched. The reward
 * panel and the row of ways on share one CompleteLevelReward: the claim button, the video and each
 * button that leaves the screen all claim through it. Most parts are placed by their offset from
 * their parent's centre, on a canvas of 1920 by 1080.
 */
#include "content/scenes/missions/end_screen.h"

#include "content/scenes/main_menu/menu_kit.h"
#include "engine/scene/assets.h"
#include "game/levels/missions/complete_level_reward.h"
#include "game/ui/rewarded_ad_offer.h"
#include "game/ui/ui_juice.h"
#include "toolkit/tween/tween.h"

namespace vandrel {
namespace {

using UiKit::Style;

constexpr Vec2 kScreenSize{1920, 1080};
/// Above the HUD and the pause screen.
constexpr int kSortOrder = 60;
constexpr Vec2 kCenter{0.5f, 0.5f};
constexpr Vec2 kPanelSize{1060, 600};
constexpr float kPanelY = -90;

/// The parts whose look depends on the result.
struct Dressing {
    // AddEndScreen fills in the rays and ribbon, AddRewardPanel the treasure. All three must be
    // set before the struct is copied into the handler that calls Dress.
    Ref<Image> rays, ribbon, treasure;
};

// The position is an offset from the parent's centre, with y pointing up.
Image& Put(UiNode parent, std::string name, std::string_view sprite, Vec2 position, Vec2 size) {
    Image& image = AddPicture(parent, std::move(name), sprite);
    RectOf(image).Place(kCenter, position, size);
    return image;
}

ScorePanel& AddStars(UiNode panel) {
    // The holder has no size; it is only an anchor 150 below the panel's top edge, from which the
    // stars are measured.
    auto& score = UiKit::Rect("Stars", panel).Place({0.5f, 1}, {0, -150}, {}).Owner().Add<ScorePanel>();
    score.achievedStarSprite = FindSprite("icon_star");
    for (const float side : {-1.0f, 0.0f, 1.0f}) {
        // 1 for the side stars and 0 for the middle one. The middle star is 190 wide at the
        // anchor; the others are 150 wide, 185 to either side and 18 lower. They are added from
        // left to right, which is their order in starImages.
        const float outer = std::abs(side);
        score.starImages.emplace_back(
            Put(score, "Star", "icon_star_empty", {185 * side, -18 * outer}, Vec2(190 - 40 * outer)));
    }
    return score;
}

// Lays out one column about x and returns the number's label for the reward to write to. For the
// Reward column at -50, the heading is centred there, the coin stands at -130 and the number's box
// at 10.
TextLabel& AddAmount(UiNode tray, const char* caption, float x) {
    RichLabel& heading = UiKit::Text(tray, caption, 28, UiTheme::Pick(&UiTheme::mutedColor), Align::Center);
    RectOf(heading).Place(kCenter, {x, 44}, {260, 40});
    Put(tray, "Coin", "icon_coin", {x - 80, -18}, {76, 76});
    RichLabel& amount = AddCaption(tray, "0", 62, UiTheme::Pick(&UiTheme::titleColor), Align::Left);
    RectOf(amount).Place(kCenter, {x + 60, -16}, {190, 90});
    return amount;
}

/// It pays nothing of its own: its callback doubles the claim.
RewardVideoButton& AddVideoButton(UiNode parent, CompleteLevelReward& reward) {
    Button& button = UiKit::Btn(parent, "Claim x2", Style::Yellow, 380, 104, {}, FindSprite("icon_itemicon_tv"));
    button.Owner().SetName("Double Reward");
    // Off until the screen opens, when the handler wired in AddRewardPanel runs the video button
    // with CanWatchAd.
    button.interactable = false;
    RectOf(button).Place(kCenter, {210, 0}, RectOf(button).size);
    auto& video = button.Owner().Add<RewardVideoButton>();
    video.rewardButton = button;
    video.callback.Wire(&reward, &CompleteLevelReward::ClaimDoubleReward);
    return video;
}

/// Shown by a claim, over the two claim buttons.
Object& AddReceipt(UiNode offers) {
    // It lies over the claim buttons because it joins the same parent after them, so AddReceipt
    // must be called last. At 900 wide it covers both, and by catching the pointer it keeps them
    // from being pressed again.
    Image& receipt = Put(offers, "Claimed", "row_highlight", {}, {900, 124});
    receipt.catchesPointer = true;
    Put(receipt, "Check", "icon_color_check_01_l", {-230, 0}, {84, 84});
    RectOf(AddCaption(receipt, "Reward claimed!", 48)).Place(kCenter, {45, 2}, {440, 80});
    receipt.Owner().SetActive(false);
    return receipt.Owner();
}

CompleteLevelReward& AddRewardPanel(MyEndGameScreen& screen, UiNode panel, Dressing& dressing) {
    Image& tray = Put(panel, "Reward", "panel_inset", {0, -36}, {900, 164});
    auto& reward = tray.Owner().Add<CompleteLevelReward>();
    dressing.treasure = Put(tray, "Treasure", "icon_chest_golden_open", {-330, 16}, {210, 210});
    reward.rewardText = AddAmount(tray, "Reward", -50);
    reward.bonusText = AddAmount(tray, "Bonus", 260);

    UiRect& offers = UiKit::Rect("Offers", panel).Place(kCenter, {0, -192}, {});
    // Claim and Claim x2 are 380 wide, centred at -210 and 210, which leaves 40 between them.
    Button& claim =
        UiKit::Btn(offers, "Claim", Style::Green, 380, 104, [reward = Ref(reward)] { reward->ClaimReward(); });
    RectOf(claim).Place(kCenter, {-210, 0}, RectOf(claim).size);
    // Asked at each opening and not while building, because an ad may become available in the
    // meantime.
    screen.OnEndGameScreenOpen.Wire([video = Ref(AddVideoButton(offers, reward))] { video->Run(video->CanWatchAd()); });
    reward.RewardPopUp = AddReceipt(offers);
    return reward;
}

void AddWaysOn(MyEndGameScreen& screen, UiNode panel, CompleteLevelReward& reward) {
    UiRect& row = UiKit::Rect("Ways On", panel).Place({0.5f, 0}, {0, -72}, {kPanelSize.x, 120});
    auto& layout = row.Owner().Add<StackLayout>();
    layout.direction = StackLayout::Direction::Horizontal;
    layout.childAlign = Align::Center;
    layout.spacing = 26;

    // Makes one button of the row; the three differ only in looks and in the method that leaves.
    // The click handler holds its references by value, because it runs long after this function
    // has returned.
    const auto add = [&](const char* label, Style style, const char* icon,
                         void (MyEndGameScreen::*leave)()) -> Button& {
        // Leaving never forfeits the reward.
        const auto onClick = [screen = Ref(screen), reward = Ref(reward), leave] {
            // The claim comes first, while the screen is still there. It also runs when the player
            // has already claimed, so ClaimReward has to bear a repeated call.
            reward->ClaimReward();
            ((*screen).*leave)();
        };
        return UiKit::Btn(row, label, style, 320, 104, onClick, FindSprite(icon));
    };
    add("Home", Style::Blue, "icon_white_home", &MyEndGameScreen::GoToMainMenu);
    add("Replay", Style::Blue, "icon_white_restart", &MyEndGameScreen::RestartLevel);
    // The screen keeps a reference to this button only; Home and Replay are left as they are.
    screen.nextLevelButton = add("Next", Style::Green, "icon_white_play", &MyEndGameScreen::GoToNextLevel);
}

void Dress(const Dressing& dressing) {
    // A static of the screen's class, so it must hold this mission's result before the open event
    // fires.
    const bool won = MyEndGameScreen::LastWin;
    dressing.ribbon->sprite = FindSprite(won ? "ribbon_green" : "ribbon_red");
    dressing.treasure->sprite = FindSprite(won ? "icon_chest_golden_open" : "icon_itemicon_moneybag");
    dressing.rays->SetEnabled(won);
    // One turn takes 50 seconds. Linear easing keeps the speed even where one loop runs into the
    // next.
    Tweens::Spin(dressing.rays->Owner(), 0, 360,
                 {.seconds = 50, .ease = Ease::Linear, .loops = TweenSettings::kForever});
    // The ribbon's parent is the panel, so the whole panel pops in and not the ribbon alone.
    UiJuice::PopIn(dressing.ribbon->Owner().Parent());
}

}  // namespace

MyEndGameScreen& AddEndScreen(std::shared_ptr<StarsRuntimeSet> starSet) {
    Object& root = Canvas::Create("End Screen", kScreenSize, kSortOrder).Owner();
    auto& screen = root.Add<MyEndGameScreen>();
    screen.StarSet = std::move(starSet);
    screen.audioSource = root.Add<AudioSource>();
    screen.victorySound = Assets<AudioClip>::Find("victory");
    screen.defeatSound = Assets<AudioClip>::Find("defeat");
    screen.winBackgroundColor = Color::Hex(0x1c0e3c, 0.5f);
    screen.loseBackgroundColor = Color::Hex(0x34060f, 0.66f);

    Image& background = AddPicture(root, "Result", "blank");
    RectOf(background).Stretch();
    // Catches the pointer over the full screen, so nothing behind the result can be pressed. Only
    // this child starts inactive: the screen's component is on the root and stays active to open
    // it.
    background.catchesPointer = true;
    background.Owner().SetActive(false);
    screen.background = background;
    screen.EndGameScreen = background.Owner();

    Dressing dressing;
    // Added before the panel, so the rays turn behind it.
    dressing.rays = Put(background, "Rays", "sunburst", {0, 40}, Vec2(1900));
    dressing.rays->color = Color::Hex(0xffd76a, 0.6f);
    Image& panel = Put(background, "Panel", "popup", {0, kPanelY}, kPanelSize);
    panel.borderScale = UiTheme::Current()->popupBorderScale;
    dressing.ribbon = Put(panel, "Ribbon", "ribbon_green", {0, kPanelSize.y / 2}, {1240, 150});
    RichLabel& message = AddCaption(*dressing.ribbon, "", 50);
    RectOf(message).Stretch({170, 44, 170, 16});
    screen.endGameMessageText = message;
    screen.scorePanel = AddStars(panel);

    AddWaysOn(screen, panel, AddRewardPanel(screen, panel, dressing));
    screen.OnEndGameScreenOpen.Wire([dressing] { Dress(dressing); });
    return screen;
}

}  // namespace vandrel
