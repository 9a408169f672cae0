/*
 * Fills a page whose layout already exists, by cloning two template rows. Init looks up the parts
 * and has to succeed once before Refresh may run, because Refresh uses the scroll view and the
 * templates unchecked. Showing the page, changing the tab and claiming all lead to Refresh, which
 * replaces every row and updates the header and both tabs. Between those, OnUpdate renews just the
 * countdown and the wallet, once a second.
 */
#include "game/menu/panels/missions_page.h"

#include "engine/device/clock.h"
#include "engine/scene/time.h"
#include "game/core/game_manager.h"
#include "game/core/loc.h"
#include "game/core/wallet.h"
#include "game/ui/open_world_sfx.h"
#include "game/ui/rich_text.h"
#include "game/ui/ui_node.h"

namespace vandrel {
namespace {

using MissionLists::Mission;

constexpr std::string_view kTitleName = "Text (Vellum)";
constexpr std::string_view kBadgeName = "Nofify";
constexpr float kTitleWidth = 860;
constexpr Color kIdleTab{0.62f, 0.58f, 0.7f};

// Most parts of the page are optional, so these pass a missing one by.

Object* Child(const Object* parent, std::string_view path) { return parent ? parent->FindChild(path) : nullptr; }

template <class T>
T* Below(const Object* object) {
    // Inactive parts count too, because AddRow fills a row before switching it on.
    return object ? object->GetBelow<T>(Inactive::Include) : nullptr;
}

void SetText(const Object* object, std::string text) {
    if (auto* label = Below<TextLabel>(object)) label->text = std::move(text);
}

/// No name hides the icon, and an unknown one leaves it as it is.
void SetIcon(const Object* holder, std::string_view name) {
    auto* image = Below<Image>(Child(holder, "Icon"));
    if (!image) return;
    image->SetEnabled(!name.empty());
    if (SpritePtr sprite = FindSprite(name)) {
        image->sprite = std::move(sprite);
        image->preserveAspect = true;
    }
}

void SetPrize(const Object* holder, const MissionLists::Prize& prize) {
    SetIcon(holder, prize.icon);
    // A prize without text, such as a check mark, clears whatever the template said.
    SetText(holder, prize.text);
}

Object* ChildStarting(const Object& parent, std::string_view prefix) {
    for (Object* child : parent.Children()) {
        if (child->Name().starts_with(prefix)) return child;
    }
    return nullptr;
}

std::string TwoLines(std::string_view first, std::string_view second, int secondSize) {
    return Format("{0}\n<size={1}>{2}</size>", first, secondSize, RichText::Colored(second, MissionLists::Muted));
}

void SetRowTitle(TextLabel& label, const Mission& mission) {
    label.text = TwoLines(mission.title, mission.subtitle, 26);
    label.autoSize = Range{20, 32};
    label.overflow = TextLabel::Overflow::Ellipsis;
    UiRect& rect = RectOf(label);
    // Moving the rect by the growth times the pivot keeps its left edge in place. From 700 wide
    // with a pivot of 0.5, it grows by 160 and moves by 80.
    const float growth = kTitleWidth - rect.ResolvedSize().x;
    rect.size.x += growth;
    rect.position.x += growth * rect.pivot.x;
}

void FillProgressRow(const Object& row, const Mission& mission) {
    SetPrize(row.FindChild("Button_Dim"), mission.prize);
    auto* bar = Below<Slider>(&row);
    if (!bar) return;
    // The slider serves as a progress bar here, so the player must not drag it.
    bar->interactable = false;
    bar->minValue = 0;
    // At least 1, so that a goal of 0 does not leave the bar with an empty range.
    bar->maxValue = static_cast<float>(std::max(mission.goal, 1));
    bar->SetValueQuietly(static_cast<float>(mission.value));
    SetText(bar->Owner().FindChild("Text_Value"), Format("{0} / {1}", mission.value, mission.goal));
}

}  // namespace

void MissionsPage::OnEnable() {
    // Init is tried again at each showing until it succeeds, and never after that, so the tabs are
    // connected once.
    ready = ready || Init();
    if (ready) Refresh();
}

void MissionsPage::OnUpdate() {
    tick -= Time::RealDelta();
    if (tick > 0) return;
    tick = 1;
    UpdateCountdownAndWallet();
}

bool MissionsPage::Init() {
    const Object* root = Owner().FindBelow("Panel_Mission");
    // Leaves before the tabs are touched, so a later try does not connect them twice. What follows
    // is optional and does not make Init fail.
    if (!root || !FindList(*root)) return false;
    if (const Object* tabMenu = root->FindBelow("TabMenu")) FindTabs(*tabMenu);
    if (const Object* block = root->FindBelow("MissionList_Daily")) FindHeader(*block);

    const Object* wallet = root->FindChild("TopBar/Status_All");
    SetShown(Child(wallet, "StatusGem"), true);
    gemText = Below<TextLabel>(Child(wallet, "StatusGem"));
    goldText = Below<TextLabel>(Child(wallet, "StatusGold"));
    return true;
}

bool MissionsPage::FindList(const Object& root) {
    scroll = Below<ScrollView>(&root);
    if (!scroll || !scroll->content) return false;
    content = scroll->content->Owner();
    rowDoneTemplate = ChildStarting(*content, "MissionList_Complete");
    rowProgressTemplate = ChildStarting(*content, "MissionList_Default");
    if (!rowDoneTemplate || !rowProgressTemplate) return false;
    // Hides the templates along with any sample rows. They stay in the content as the source for
    // the clones.
    for (Object* child : content->Children()) child->SetActive(false);
    return true;
}

void MissionsPage::FindTabs(const Object& tabMenu) {
    for (Object* child : tabMenu.Children()) {
        // The number of tabs found so far is the index of the next one: the first child named
        // "Tab" is the daily one, the second the achievements, and further ones are skipped.
        const int index = static_cast<int>(tabs.size());
        if (child->Name() != "Tab" || index > kAchievementsTab) continue;
        // A tab without an image gets an invisible one, to have something that catches the
        // pointer.
        if (!child->Get<Image>()) child->Add<Image>().color = kClear;
        child->Get<Image>()->catchesPointer = true;
        child->GetOrAdd<Button>().clicked.Connect(this, [this, index] { ShowTab(index); });
        // One line serves both tabs. StyleTab moves it to the selected one.
        if (!focusLine) focusLine = child->FindBelow("TabFocusLine");
        tabs.emplace_back(child);
    }
}

void MissionsPage::FindHeader(const Object& block) {
    headerText = Below<TextLabel>(block.FindChild(kTitleName));
    rewardGroup = block.FindChild("MissionReward");
    for (Object* child : block.Children()) {
        // The reset line is known by its clock icon and a label, not by its own name. If several
        // children match, the last one is taken.
        if (child->FindChild("Icon_Time") && Below<TextLabel>(child)) resetLine = child;
    }
    resetText = Below<TextLabel>(resetLine);
}

void MissionsPage::ShowTab(int index) {
    tab = index;
    Refresh();
    // The new tab starts from its beginning instead of taking over the other's scroll position.
    // Claim leaves the position alone.
    scroll->SetNormalizedPosition({0, 1});
    OpenWorldSfx::Play(OpenWorldSfx::Sound::Item);
}

void MissionsPage::Refresh() {
    // The member list is emptied before the loop, ready for AddRow to fill it with the new rows.
    for (Object* row : std::exchange(rows, {})) {
        SetShown(row, false);
        if (row) row->Destroy();
    }
    const MissionLists::List list = tab == kDailyTab ? MissionLists::Dailies() : MissionLists::Achievements();
    for (const Mission& mission : list.missions) AddRow(mission);
    ShowHeader(list);
    StyleTab(kDailyTab, MissionLists::OpenDailies());
    StyleTab(kAchievementsTab, OpenWorldProgress::Claimable());
    // Done here as well, so the numbers are right at once and not only at the next tick.
    UpdateCountdownAndWallet();
}

void MissionsPage::ShowHeader(const MissionLists::List& list) {
    if (headerText) headerText->text = TwoLines(list.heading, list.status, 32);
    SetShown(resetLine, tab == kDailyTab);
    SetShown(rewardGroup, !list.prizes.empty());
    if (!rewardGroup) return;
    for (int i = 0; i < rewardGroup->ChildCount(); ++i) {
        // The group's children are fixed places: with 3 prizes and 4 places the last is hidden,
        // and prizes beyond the places are not shown.
        const bool used = i < std::ssize(list.prizes);
        rewardGroup->Child(i).SetActive(used);
        if (used) SetPrize(&rewardGroup->Child(i), list.prizes[i]);
    }
}

void MissionsPage::StyleTab(int index, int waiting) {
    // The tabs are optional, so there may be fewer than the page asks for.
    if (index >= std::ssize(tabs)) return;
    Object& object = *tabs[index];
    const bool selected = index == tab;
    // Looks at direct children only, so labels deeper down, such as one inside a badge, keep their
    // colour.
    for (const Object* child : object.Children()) {
        if (auto* label = child->Get<TextLabel>()) label->color = selected ? kWhite : kIdleTab;
    }
    for (Image* image : object.GetAllBelow<Image>(Inactive::Include)) {
        if (image->Name() == "Icon") image->color.a = selected ? 1 : 0.45f;
    }
    if (selected && focusLine) {
        focusLine->SetParent(&object, Keep::Local);
        focusLine->MoveToFirst();
    }
    Object* badge = object.FindBelow(kBadgeName);
    SetShown(badge, waiting > 0);
    SetText(badge, std::to_string(waiting));
}

void MissionsPage::UpdateCountdownAndWallet() {
    if (resetText && tab == kDailyTab) {
        // Whole minutes until the next day begins, rounded down: 3900 seconds give 65 minutes,
        // shown as 1h 05m. In the last minute it reads 0h 00m.
        const int minutes = static_cast<int>(Clock::Today().AddDays(1).SecondsSince(Clock::Now()) / 60);
        resetText->text =
            Format("{0} : <color=#ff6788>{1}h {2:00}m</color>", Loc::T("Resets in"), minutes / 60, minutes % 60);
    }
    // The wallet is read only while there is a game manager. Until then the labels keep their
    // text.
    if (!GameManager::Instance()) return;
    if (goldText) goldText->text = Format("{0:N0}", Wallet::Coins());
    if (gemText) gemText->text = Format("{0:N0}", Wallet::Gems());
}

void MissionsPage::AddRow(const Mission& mission) {
    // The button label alone chooses the template: done challenges and achievements that are
    // claimed or can be claimed get the finished row.
    const bool finished = !mission.buttonLabel.empty();
    Object& row = (finished ? rowDoneTemplate : rowProgressTemplate)->Clone(content);
    row.SetName(row.Name() + " (live)");
    // Remembered so that the next Refresh can remove it.
    rows.emplace_back(row);
    if (auto* title = Below<TextLabel>(row.FindChild(kTitleName))) SetRowTitle(*title, mission);
    SetIcon(&row, mission.icon);
    if (finished) {
        FillFinishedRow(row, mission);
    } else {
        FillProgressRow(row, mission);
    }
    row.SetActive(true);
}

void MissionsPage::FillFinishedRow(const Object& row, const Mission& mission) {
    SetPrize(row.FindChild("MissionReward"), mission.prize);
    SetShown(row.FindChild(kBadgeName), mission.claim != nullptr);
    SetText(row.FindChild(kBadgeName), "!");

    auto* button = Below<Button>(row.FindChild("Button_Claim"));
    if (!button) return;
    SetText(&button->Owner(), mission.buttonLabel);
    // Only a row with something to claim has a live button. Done challenges and claimed
    // achievements share the inert look.
    button->interactable = mission.claim != nullptr;
    if (mission.claim) {
        // Captures the achievement's pointer, not the mission, which is gone once Refresh returns.
        button->clicked.Connect(this, [this, achievement = mission.claim] { Claim(*achievement); });
    } else if (auto* face = button->Owner().Get<Image>(); face && theme && theme->buttonGray) {
        face->sprite = theme->buttonGray;
    }
}

void MissionsPage::Claim(const OpenWorldProgress::Achievement& achievement) {
    // A refused claim changes nothing. After a successful one the list is rebuilt, because the
    // achievement now belongs among the claimed ones at the end.
    if (!OpenWorldProgress::Claim(achievement)) return;
    OpenWorldSfx::Play(OpenWorldSfx::Sound::ChestOpen);
    Refresh();
}

}  // namespace vandrel
