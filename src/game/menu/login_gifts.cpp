/*
 * Keeps a login streak in the preferences and pays out its gifts. RecordLogin runs at start and
 * only marks a gift as pending; OnUpdate waits for a quiet home page and then calls Give, which
 * clears the mark, grants the gift, saves and opens the popup. Because the mark is stored, a gift
 * not yet handed out survives a restart.
 */
#include "game/menu/login_gifts.h"

#include "engine/device/preferences.h"
#include "engine/math/format.h"
#include "game/core/loc.h"
#include "game/core/wallet.h"
#include "game/menu/first_time_guide.h"
#include "game/menu/home_popup.h"
#include "game/menu/tower_defense_main_menu.h"
#include "game/progress/nest_decorations.h"
#include "game/ui/open_world_sfx.h"

namespace vandrel {
namespace {

constexpr int kWeek = 7;

std::string DayText(DateTime day) { return day.DayKey(); }

}  // namespace

int LoginGifts::Streak() { return Preferences::GetInt(StreakKey); }

void LoginGifts::RecordLogin(DateTime now) {
    const std::string today = DayText(now);
    const std::string last = Preferences::GetString(LastKey);
    // A second start on the same day changes nothing, so it can't earn a gift again.
    if (last == today) return;
    if (last == DayText(now.AddDays(-1))) {
        const int streak = Streak();
        Preferences::SetInt(StreakKey, streak + 1);
        Preferences::SetString(LastKey, today);
        // `streak` is still the count before today. An old streak of 2 makes today day 3 (2 % 7 +
        // 1), 6 makes it day 7, and 9 makes it day 10, which brings the day 3 gift again.
        if (streak % kWeek == 2 || streak % kWeek == 6) Preferences::SetInt(PendingKey, streak % kWeek + 1);
    } else {
        // After a gap, or on the very first login, today counts as day 1. A pending gift is left
        // as it is.
        Preferences::SetInt(StreakKey, 1);
        Preferences::SetString(LastKey, today);
    }
    Preferences::Save();
}

void LoginGifts::OnStart() { RecordLogin(Clock::Now()); }

void LoginGifts::OnUpdate() {
    const int pending = Preferences::GetInt(PendingKey);
    if (popup || !mainMenu || pending == 0) return;
    const FirstTimeGuide* guide = mainMenu->Owner().Get<FirstTimeGuide>();
    if (guide && guide->PopupOpen()) return;
    if (!HomePageShows(*mainMenu)) {
        // Leaving the home page restarts the wait, so the delay is one unbroken stay.
        homeTime = 0;
        return;
    }
    homeTime += Time::RealDelta();
    if (homeTime >= kDelaySeconds) Give(pending);
}

std::string LoginGifts::Give(int day) {
    const Wallet::Transaction together;
    Preferences::SetInt(PendingKey, 0);
    std::string gift;
    // Day 3 gives the first decoration not yet owned, or gems when all are owned. Any other day
    // gives the skin, or gems to those who have it.
    if (day == 3) {
        const auto decorations = NestDecorations::All();
        const auto unowned =
            std::ranges::find_if(decorations, [](const auto& deco) { return !NestDecorations::Owned(deco); });
        if (unowned != decorations.end()) {
            Preferences::SetFlag(NestDecorations::Key(*unowned), true);
            gift = Loc::T("A free nest decoration") + Loc::Colon() + Loc::T(unowned->name);
        } else {
            Wallet::Pay(0, kAllDecoratedGems);
            gift = Loc::PlusGems(kAllDecoratedGems);
        }
    } else if (Preferences::GetInt(MoonlitKey) == 1) {
        Wallet::Pay(0, kMoonlitOwnedGems);
        gift = Loc::PlusGems(kMoonlitOwnedGems);
    } else {
        Preferences::SetInt(MoonlitKey, 1);
        gift = Loc::T("The Moonlit dragon skin");
    }
    Preferences::Save();
    Show(day, gift);
    return gift;
}

void LoginGifts::Show(int day, const std::string& gift) {
    if (!mainMenu) return;
    const std::string title = Loc::T(Format("Day {0} gift", day));
    const std::string body = Loc::T("Thanks for coming back to the nest!") + "\n\n<b>" + gift + "</b>";
    // Holds a Ref, not a bare pointer, as the component or its popup may be gone when the button
    // is pressed.
    const Action close = [self = Ref(this)] {
        if (self && self->popup) self->popup->Destroy();
    };
    popup = ShowHomePopup(*mainMenu, theme, "Login Gift", {980, 540}, title, body, 200,
                          {{"Collect", UiKit::Style::Green, {320, 104}, {0, 95}, {}, true}}, close);
    OpenWorldSfx::Play(OpenWorldSfx::Sound::ChestOpen);
}

}  // namespace vandrel
