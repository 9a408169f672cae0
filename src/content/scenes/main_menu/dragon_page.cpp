/*
 * Builds the menu page on which the player leafs through the dragons and unlocks, upgrades or
 * chooses one. AddDragonPage puts an ObjectSelector on the page's root and hands it to the
 * helpers, which build the widgets and store them in its fields. Taps go the other way: the
 * buttons hold a Ref to the picker and call its methods. The home page must be built beforehand,
 * since the last step adds an entry to it.
 */
#include "content/scenes/main_menu/dragon_page.h"

#include "content/catalogues/dragon_offers.h"
#include "content/catalogues/dragon_roster.h"
#include "content/scenes/main_menu/home_page.h"
#include "game/menu/home_dragon_showcase.h"
#include "game/menu/object_selector.h"

namespace vandrel {
namespace {

/// The dragon turns on the left of the page, her card stands on the right.
constexpr Vec2 kStage{0.27f, 0.47f};
/// Further from the home page's dragon than either camera sees.
constexpr Vec3 kPageStage{0, -2000, 1200};
constexpr Vec2 kCardSize{900, 860};
constexpr float kCardInset = 56;
// Two of these fit side by side in the card: 900 - 2 * 56 - 2 * 380 leaves 28 between them.
constexpr Vec2 kActionSize{380, 118};
constexpr float kBarWidth = 480;
/// Below her, where no wing reaches.
constexpr float kArrowHeight = 0.13f;
constexpr float kArrowSpread = 0.11f;
constexpr float kFirstBarY = -290;
constexpr float kBarStep = 62;
// One step below the last bar: the five bars stand at -290, -352, -414, -476 and -538, so this row
// stands at -600. The 5 is the length of kBars and has to change with it.
constexpr float kAttacksY = kFirstBarY - kBarStep * 5;

struct StatBar {
    const char* label;
    const char* icon;
    // Says which of the picker's sliders AddBars stores the finished bar in. The label is just
    // what the player reads: Stamina stands on magicDefenseSlider.
    Ref<Slider> ObjectSelector::*bar;
};

constexpr StatBar kBars[]{
    {"Health", "icon_heart", &ObjectSelector::healthSlider},
    {"Attack", "icon_claws", &ObjectSelector::attackSlider},
    {"Damage", "icon_fire", &ObjectSelector::damageSlider},
    {"Defence", "icon_shield", &ObjectSelector::defenseSlider},
    {"Stamina", "icon_bolt", &ObjectSelector::magicDefenseSlider},
};

/// Centres a button's word on the button while the icon beside it is hidden, as it is on "FULL".
class CentreWithoutIcon : public Component {
public:
    Ref<Object> icon;
    Ref<UiRect> word;
    Insets beside, alone;

private:
    void OnLateUpdate() override {
        // Repeated at each late update, so whoever shows or hides the icon need not know of the
        // word. Until both references are set nothing happens, which covers the moment between
        // adding the component and filling it.
        if (icon && word) word->Stretch(icon->IsActive() ? beside : alone);
    }
};

// Offers and roster entries are matched by index, so DragonOffers must list at least as many
// dragons as Roster, in the same order. AddShowcase walks the same roster, which lets one index
// from the picker mean the same dragon in both lists.
void AddRoster(ObjectSelector& picker) {
    const auto offers = DragonOffers();
    for (std::size_t k = 0; k < Roster().size(); ++k) {
        const RosterEntry& dragon = Roster()[k];
        const DragonOffer& offer = offers[k];
        picker.Object.push_back({.ObjectNames = std::string(dragon.name),
                                 .unlockByCurrency = offer.currency,
                                 .ObjectUnlockPrice = offer.price,
                                 .UpgradeAsset = dragon.upgrades,
                                 .ObjectInfo = std::string(offer.info),
                                 .ObjecatRule = std::string(offer.rarity),
                                 .ObjectIcon = FindSprite("icon_dragon"),
                                 .weaponsUnlocked = WeaponsOf(offer.rarity)});
    }
}

void AddShowcase(Object& page, const ObjectSelector& picker) {
    // The picture goes on the page, beside this marker.
    UiKit::Rect("Dragon Page Stage", page).Owner().SetActive(false);
    auto& showcase = page.CreateChild("Dragon Page Showcase").Add<HomeDragonShowcase>();
    showcase.host = "Dragon Page Stage";
    showcase.anchor = kStage;
    showcase.stage = kPageStage;
    showcase.opensDragonPage = false;
    // Templates of these names are registered by AddShowcase in home_page.cpp, so the prefix and
    // the dragons' names have to agree with it.
    for (const RosterEntry& dragon : Roster()) showcase.roster.push_back(std::string("Hovering ").append(dragon.name));
    // Asks the picker for its index at each call instead of keeping a copy, so the picture follows
    // the arrows. An empty Ref gives 0, the first dragon.
    showcase.shownDragon = [target = Ref(picker)] { return target ? target->CurrentIndex() : 0; };
}

void AddArrows(Object& page, ObjectSelector& picker) {
    Button& previous = AddRoundButton(page, "Previous Dragon", "icon_white_arrow_back",
                                      [target = Ref(picker)] { target->ShowPreviousObject(); });
    RectOf(previous).Place({kStage.x - kArrowSpread, kArrowHeight}, {}, {128, 128});
    Button& next = AddRoundButton(page, "Next Dragon", "icon_white_arrow_next",
                                  [target = Ref(picker)] { target->ShowNextObject(); });
    RectOf(next).Place({kStage.x + kArrowSpread, kArrowHeight}, {}, {128, 128});
    RichLabel& position = AddCaption(page, "", 44);
    RectOf(position).Place({kStage.x, kArrowHeight}, {}, {220, 70});
    picker.positionText = position;
}

void AddTexts(UiRect& card, ObjectSelector& picker) {
    RichLabel& name = AddCaption(card, "", 64, UiTheme::Pick(&UiTheme::titleColor), Align::Left);
    RectOf(name).Pin({0, 1}, {kCardInset, -40}, {620, 84});
    picker.ObjectNameText = name;
    RichLabel& rarity = AddCaption(card, "", 34, Color::Hex(0xffd27a), Align::Right);
    RectOf(rarity).Pin({1, 1}, {-kCardInset, -60}, {220, 50});
    picker.ObjectRuleText = rarity;
    RichLabel& info = UiKit::Text(card, "", 28, kWhite, Align::TopLeft);
    info.autoSize = Range{20, 28};
    RectOf(info).Pin({0, 1}, {kCardInset, -136}, {kCardSize.x - 2 * kCardInset, 120});
    picker.ObjectInfoText = info;
}

void AddBars(UiRect& card, ObjectSelector& picker) {
    for (int k = 0; k < std::ssize(kBars); ++k) {
        const float y = kFirstBarY - kBarStep * static_cast<float>(k);
        RectOf(AddPicture(card, std::string(kBars[k].label) + " Icon", kBars[k].icon))
            .Pin({0, 1}, {kCardInset, y}, {50, 50});
        RichLabel& label = UiKit::Text(card, kBars[k].label, 30, kWhite, Align::Left);
        RectOf(label).Pin({0, 1}, {kCardInset + 64, y}, {220, 50});
        Slider& bar = UiKit::MakeSlider(card, kBarWidth, 30, 0, 1, 0, {});
        bar.Owner().SetName(std::string(kBars[k].label) + " Bar");
        if (bar.handle) bar.handle->Owner().SetActive(false);
        // The bar is 30 high in a row of 50, so 10 further down centres it beside its icon and
        // label.
        RectOf(bar).Pin({1, 1}, {-kCardInset, y - 10}, RectOf(bar).size);
        picker.*kBars[k].bar = bar;
    }
}

void AddAttacks(UiRect& card, ObjectSelector& picker) {
    RectOf(AddPicture(card, "Attacks Icon", "icon_swords")).Pin({0, 1}, {kCardInset, kAttacksY}, {50, 50});
    // The icons are the attacks that missions allow her; elsewhere she has all three.
    RichLabel& label = UiKit::Text(card, "In missions", 30, kWhite, Align::Left);
    RectOf(label).Pin({0, 1}, {kCardInset + 64, kAttacksY}, {220, 50});
    const std::pair<const char*, Ref<Object> ObjectSelector::*> icons[]{
        {"icon_white_bite", &ObjectSelector::meleeAbility},
        {"icon_white_fireball", &ObjectSelector::fireballAbility},
        {"icon_white_breath", &ObjectSelector::breathAbility},
    };
    for (int k = 0; k < 3; ++k) {
        // Pinned by its right edge: the first disc ends at -56 - 480 + 80 = -456 and, being 80
        // wide, begins at -536, where the bars begin. The next ones follow at steps of 100,
        // leaving gaps of 20.
        Image& disc = AddPicture(card, std::string(icons[k].first) + " Attack", "button_round_red");
        // From the bars' left edge, so that a dragon of one attack shows it where the bars begin.
        RectOf(disc).Pin({1, 1}, {-kCardInset - kBarWidth + 80 + 100.0f * static_cast<float>(k), kAttacksY + 14},
                         {80, 80});
        RectOf(AddPicture(disc, "Icon", icons[k].first)).Stretch({0.2f, 0.2f}, {0.8f, 0.8f});
        // The picker gets the disc rather than the icon in it, so hiding the one hides both.
        picker.*icons[k].second = disc.Owner();
    }
}

// Unlock and CHOOSE are pinned to the same corner, so no more than one of them may be active at a
// time; Upgrade has the opposite corner. The labels and currency pictures go to the picker along
// with the buttons.
void AddActions(UiRect& card, const MenuScene& menu, ObjectSelector& picker) {
    Button& unlock =
        AddBigButton(card, "0", UiKit::Style::Green, kActionSize, [target = Ref(picker)] { target->UnlockPlayer(); });
    // AddBigButton names a button after its label, which would make this one "0 Button".
    unlock.Owner().SetName("Unlock Button");
    RectOf(unlock).Pin({1, 0}, {-kCardInset, 40}, kActionSize);
    picker.UnlockPlayerBtn = unlock;
    picker.UnlockPlayerText = unlock.Owner().GetBelow<TextLabel>();
    // Clears the currency picture, which is 84 wide around 70 and so ends at 112.
    RectOf(*picker.UnlockPlayerText).Stretch({120, 16, 30, 0});
    Image& currency = AddPicture(unlock, "Currency", "icon_coin");
    RectOf(currency).Place({0, 0.5f}, {70, 6}, {84, 84});
    picker.unlockCurrencyImage = currency;
    picker.coinsSprite = FindSprite("icon_coin");
    picker.gemSprite = FindSprite("icon_gem");
    picker.rewardAdSprite = FindSprite("icon_ticket");

    Button& upgrade = AddBigButton(card, "Upgrade", UiKit::Style::Yellow, kActionSize,
                                   [target = Ref(picker)] { target->UpGradeObject(); });
    RectOf(upgrade).Pin({0, 0}, {kCardInset, 40}, kActionSize);
    picker.UpgradeBtn = upgrade;
    picker.UpgradePriceText = upgrade.Owner().GetBelow<TextLabel>();
    Image& coin = AddPicture(upgrade, "Coin", "icon_coin");
    RectOf(coin).Place({0, 0.5f}, {62, 6}, {76, 76});
    picker.upgradeCurrencyImage = coin;
    auto& centre = upgrade.Owner().Add<CentreWithoutIcon>();
    centre.icon = coin.Owner();
    centre.word = RectOf(*picker.UpgradePriceText);
    centre.beside = {104, 16, 24, 0};
    centre.alone = {24, 16, 24, 0};
    RectOf(*picker.UpgradePriceText).Stretch(centre.beside);

    // Choosing her takes the player home, where she now turns beside PLAY.
    Button& choose = AddBigButton(card, "CHOOSE", UiKit::Style::Green, kActionSize,
                                  [target = Ref(picker), home = menu.Call(&MainMenu::Back)] {
                                      // The choice is made before the page closes, so the home
                                      // page comes back with it already in force.
                                      target->SelectPlayerToPlay();
                                      home();
                                  });
    RectOf(choose).Pin({1, 0}, {-kCardInset, 40}, kActionSize);
    picker.PlayBtn = choose;
}

}  // namespace

void AddDragonPage(const MenuScene& menu) {
    const PageFrame frame = AddPageFrame(menu, "Dragons", "Dragons");
    menu.controller.playerSelection = AddPage(frame.root, frame.wallet);
    auto& picker = frame.root.Add<ObjectSelector>();
    picker.mainMenu = menu.controller;
    AddRoster(picker);

    AddShowcase(frame.root, picker);
    AddArrows(frame.root, picker);
    UiRect& card = UiKit::Panel(frame.content, "Dragon Card", kCardSize.x, kCardSize.y, "");
    card.Pin({1, 0.5f}, {0, 0}, kCardSize);
    AddTexts(card, picker);
    AddBars(card, picker);
    AddAttacks(card, picker);
    AddActions(card, menu, picker);

    AddHomeEntry(menu, HomeEntry::Upgrade, menu.Call(&TowerDefenseMainMenu::ShowPlayerSelection));
}

}  // namespace vandrel
