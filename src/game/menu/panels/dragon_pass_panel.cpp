/*
 * Builds the season pass page once, then redraws its texts and reward track from the state that
 * DragonPass holds. A tap on a card or on the claim button claims through DragonPass, and the
 * message about it is worked out from the wallet before and after. The status line is shared: Say
 * lends it to a message for a few seconds, and Tick gives it back to the season's name and time
 * left. OnOpen collects last season's payout, which the next Refresh shows once.
 */
#include "game/menu/panels/dragon_pass_panel.h"

#include "engine/math/strings.h"
#include "game/core/game_manager.h"
#include "game/core/loc.h"
#include "game/core/wallet.h"
#include "game/menu/menu_pages.h"
#include "game/ui/open_world_sfx.h"
#include "game/ui/panel_parts.h"
#include "game/ui/rich_text.h"
#include "game/ui/ui_juice.h"
#include "toolkit/touch/touch_button.h"

namespace vandrel {
namespace {

using PassLook::GoldCol;

// Longer than the one second between season checks, so the check is already due when a message
// runs out.
constexpr float kMessageSeconds = 4;
constexpr Vec2 kClaimAllSize{330, 96};

// Rounds down to whole minutes. 93780 seconds are 1563 minutes or 26 hours, shown as "1d 2h"; 3900
// seconds give "1h 05m".
std::string TimeLeftText(double seconds) {
    const int minutes = static_cast<int>(seconds / 60);
    const int hours = minutes / 60;
    return hours >= 24 ? Format("{0}d {1}h", hours / 24, hours % 24) : Format("{0}h {1:00}m", hours, minutes % 60);
}

/// "12 gems + 330 gold", a part at a time.
std::string TranslateParts(std::string_view sum) {
    // Split takes a single character, so the three-character separator becomes a line break first.
    // Each part is then looked up by itself, not the whole sum.
    std::vector<std::string> parts = Split(ReplaceAll(sum, " + ", "\n"), '\n');
    for (std::string& part : parts) part = Loc::T(part);
    return Join(parts, " + ");
}

}  // namespace

void DragonPassPanel::BuildContent() {
    LimitHeight();
    BuildHeader(Area(0, 0.83f, 1, 1));
    track.Build(Area(0, 0.2f, 1, 0.81f), [self = Ref(this)](int tier, bool premium) { self->TapCard(tier, premium); });
    BuildBanner(Area(0, 0, 1, 0.18f));
    // The ticker sits on the popup's object and holds only a reference to the panel, hence the
    // check before each call.
    popup->Owner().Add<PanelTicker>().tick = [self = Ref(this)] {
        if (self) self->Tick();
    };
}

void DragonPassPanel::BuildHeader(UiRect& area) {
    PassLook::Picture(area, "Ticket", "icon_itemicon_ticket", {0, 0.5f}, {60, 0}, {118, 118}, GoldCol);
    tierText = PassLook::Label(area, "", UiKit::Title, GoldCol, Align::BottomLeft);
    UiKit::UseTitleFont(*tierText);
    UiKit::Place(tierText, 0, 0.5f, 380, 22, 480, 60);

    xpBar = PanelParts::Meter(area, 520, 40);
    UiKit::Place(xpBar, 0, 0.5f, 400, -28, 520, 40);
    xpText = PassLook::Label(xpBar, "", UiKit::Small);

    // Pinned to the right edge like the claim button; RefreshHeader moves it aside when that
    // button is visible.
    status = UiKit::Text(area, "", 26, Good(), Align::Right);
    RectOf(*status).Pin({1, 0.5f}, {}, {500, 90});
    claimAll = UiKit::RowButton(
        area, "Claim all", UiKit::Style::Green, kClaimAllSize.x, kClaimAllSize.y,
        [self = Ref(this)] { self->ClaimAll(); }, nullptr, 10);
}

void DragonPassPanel::BuildBanner(UiRect& area) {
    UiRect& row = UiKit::Stretch(UiKit::Row(area, 0, 0, 0, 0, 0, 0, true), 0, 4, 0, 6);
    PassLook::Picture(row, "Gift", "icon_itemicon_gift1_Purple", {0, 0.5f}, {70, 0}, {96, 88});
    premTitle = PassLook::Label(row, "", 30, PassLook::PremCol, Align::BottomLeft);
    UiKit::UseTitleFont(*premTitle);
    RectOf(*premTitle).Stretch({0, 0.55f}, {1, 1}, {140, 0, 30, 0});
    premBody = UiKit::Text(row, "", 23, Align::TopLeft);
    premBody->autoSize = Range{14, 23};
    RectOf(*premBody).Stretch({0, 0}, {1, 0.55f}, {140, 10, 30, 0});
}

void DragonPassPanel::OnOpen() {
    // With both at zero, the first Tick draws the season line at once.
    messageLeft = seasonTick = 0;
    DragonPass::EnsureSeason();
    // Taken after EnsureSeason, which settles the current season, and kept until Refresh.
    payout = DragonPass::TakeLastSeasonPayout();
}

void DragonPassPanel::Refresh() {
    // Tick compares this with the running season, so recording it here ends the redraw that a
    // season change sets off.
    shownSeason = DragonPass::Season();
    RefreshHeader();
    track.Refresh();
    premTitle->text = Loc::T("Premium Pass active this season");
    premBody->text = Loc::T(
        "You get both rewards on every tier and +50% Pass XP. Earn XP from daily challenges, bounties, achievements, "
        "story quests, the weekly race and level wins.");
    // The exchange empties the member before the popup is built, so later refreshes, such as the
    // one after each claim, don't show it again.
    if (!payout.empty()) ShowPayout(std::exchange(payout, {}));
}

void DragonPassPanel::RefreshHeader() {
    const int tier = DragonPass::Tier();
    const bool complete = tier >= DragonPass::kTiers;
    const std::string outOf = RichText::Aside(Format(" / {0}", DragonPass::kTiers), Muted(), 60);
    tierText->text = complete ? Loc::T("PASS COMPLETE") : Format("{0} {1}{2}", Loc::T("TIER"), tier, outOf);
    // The cast keeps the division from being done in integers, which would leave the bar at 0 for
    // any part of a tier.
    xpBar->SetValueQuietly(static_cast<float>(DragonPass::XpIntoTier()) / DragonPass::kXpPerTier);
    xpText->text = complete ? Loc::T("MAX") : Format("{0} / {1} XP", DragonPass::XpIntoTier(), DragonPass::kXpPerTier);

    const int unclaimed = DragonPass::Unclaimed();
    claimAll->Owner().SetActive(unclaimed > 0);
    UiKit::SetLabel(*claimAll, Format("{0} ({1})", Loc::T("Claim all"), unclaimed));
    // Leaves room for the button: with something to claim the text ends at -360, which is the
    // width of 330 and a gap of 30; otherwise it ends at -10.
    RectOf(*status).position.x = unclaimed > 0 ? -kClaimAllSize.x - 30 : -10;
}

// Answers in order: a tier not yet reached, a reward already claimed, then the claim itself. The
// premium flag only picks which claimed state is checked, as the claim is made for the tier.
void DragonPassPanel::TapCard(int tier, bool premium) {
    if (DragonPass::Tier() < tier) {
        Say(Loc::T(Format("Reach tier {0} to claim this reward.", tier)), Muted());
        track.PunchNode(tier);
        return;
    }
    if (premium ? DragonPass::PremiumClaimed(tier) : DragonPass::Claimed(tier)) {
        Say(Loc::T("Already claimed."), Muted());
        return;
    }
    // Remembered before the claim, since ReportGains needs the old amounts to work out the
    // difference.
    const int gems = Wallet::Gems();
    const int coins = Wallet::Coins();
    const bool claimed = DragonPass::Claim(tier);
    // Redrawing settles the cards, so the punch comes after it.
    Refresh();
    if (!claimed) return;
    ReportGains(gems, coins);
    track.PunchCards(tier);
}

void DragonPassPanel::ClaimAll() {
    const int gems = Wallet::Gems();
    const int coins = Wallet::Coins();
    DragonPass::ClaimAll();
    ReportGains(gems, coins);
    Refresh();
}

// Names only what grew: 1200 gold before and 1530 after gives "+330 gold". The sound and the
// currency texts on the menu pages follow even when neither amount rose. Without a manager it does
// nothing.
void DragonPassPanel::ReportGains(int gemsBefore, int coinsBefore) {
    if (!GameManager::Instance()) return;
    std::vector<std::string> gains;
    if (const int gems = Wallet::Gems() - gemsBefore; gems > 0) gains.push_back(Loc::T(Format("+{0:N0} gems", gems)));
    if (const int gold = Wallet::Coins() - coinsBefore; gold > 0) gains.push_back(Loc::T(Format("+{0:N0} gold", gold)));
    if (!gains.empty()) Say(Join(gains, "   "), Good());
    OpenWorldSfx::Play(OpenWorldSfx::Sound::ChestOpen);
    for (SimpleMainMenuPage* page : FindAll<SimpleMainMenuPage>()) page->UpdateCurrencyTexts();
}

void DragonPassPanel::Tick() {
    messageLeft -= Time::RealDelta();
    seasonTick -= Time::RealDelta();
    // While a message is showing, seasonTick is not reset after it runs out, so the code below
    // runs every frame and the season line returns as soon as the message ends.
    if (seasonTick > 0) return;
    // The season can turn while the panel is open; the new one is set up before it is drawn.
    if (shownSeason != DragonPass::Season()) {
        DragonPass::EnsureSeason();
        Refresh();
    }
    if (messageLeft > 0) return;
    seasonTick = 1;
    ShowSeasonLine();
}

// Expects text that is already translated. A new message replaces the current one and restarts its
// time.
void DragonPassPanel::Say(std::string message, Color color) {
    status->text = std::move(message);
    status->color = color;
    messageLeft = kMessageSeconds;
    UiJuice::Punch(status, 0.1f);
}

void DragonPassPanel::ShowSeasonLine() {
    const std::string season =
        Loc::T(Format("Season {0}", DragonPass::SeasonNumber())) + Loc::Colon() + Loc::T(DragonPass::SeasonName());
    const std::string end = Loc::T(Format("Ends in {0}", TimeLeftText(DragonPass::SeasonLeft())));
    // Say may have left the label in a message's colour.
    status->color = TextCol();
    status->text = RichText::Colored(season, GoldCol) + "\n" + RichText::Aside(end, Muted(), 85);
}

void DragonPassPanel::ShowPayout(const std::string& paid) {
    UiRect& note = UiKit::Popup(UiKit::RootCanvas(this), "Season Payout", 1000, 600, Loc::T("A new season has begun!"));
    PassLook::Picture(note, "Rays", "sunburst", {0.5f, 1}, {0, -190}, {300, 300}).color = GoldCol.WithAlpha(0.5f);
    PassLook::Picture(note, "Chest", "icon_chest_legendary_open", {0.5f, 1}, {0, -190}, {190, 190});
    const std::string text =
        Loc::T("Rewards you earned last season were added:") + "\n" + RichText::Colored(TranslateParts(paid), GoldCol);
    UiKit::Place(UiKit::Text(note, text, UiKit::Body, Align::Center), 0.5f, 0, 0, 235, 860, 150);
    // Destroys the note's parent, the root of the whole popup, and not just the note. Escape is
    // bound to the same button below.
    Button& ok =
        UiKit::Btn(note, "OK", UiKit::Style::Green, 300, 96, [root = Ref(note.Owner().Parent())] { root->Destroy(); });
    UiKit::Place(ok, 0.5f, 0, 0, 100, 300, 96);
    ok.Owner().Add<KeyShortcut>().keys = {Key::Escape};
}

}  // namespace vandrel
