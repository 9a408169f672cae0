/*
 * Lays out a chapter's results on a popup with a button to continue and, when a video is ready,
 * one to double the coins. Show closes any open summary, builds the widgets, attaches the
 * component, and has it add its buttons and stop time. Close releases time and destroys the popup.
 * The video's reward arrives through a callback that may outlast the popup.
 */
#include "game/story/story_summary.h"

#include "engine/math/format.h"
#include "engine/math/strings.h"
#include "game/core/ads/ad_pacing.h"
#include "game/core/loc.h"
#include "game/core/wallet.h"
#include "game/ui/hud_toast.h"
#include "game/ui/open_world_hud.h"
#include "game/ui/open_world_sfx.h"
#include "game/ui/story_style.h"
#include "game/ui/ui_kit.h"
#include "game/world/story_cinematic.h"

namespace vandrel {
namespace {

constexpr Vec2 kContinueSize{360, 110};
constexpr Vec2 kOfferSize{380, 110};
constexpr float kButtonsY = 95;
constexpr float kButtonsApart = 200;

/// Once the video has paid, "Continue" stands alone and so in the middle.
void OfferDouble(UiNode popup, int coins, UiRect& proceed) {
    Button& offer = UiKit::Btn(popup, Loc::T(Format("Double coins  +{0} (ad)", coins)), UiKit::Style::Yellow,
                               kOfferSize.x, kOfferSize.y, {});
    // The centres stand 400 apart and the half widths add up to 370, which leaves a gap of 30
    // between the buttons.
    RectOf(offer).Place({0.5f, 0}, {-kButtonsApart, kButtonsY}, kOfferSize);
    // The popup may be gone when the video pays, so the widgets are held by Ref and checked, while
    // the coins are paid in any case.
    const auto reward = [coins, button = Ref<Object>(offer.Owner()), alone = Ref<UiRect>(proceed)] {
        Wallet::Pay(coins);
        if (button) button->SetActive(false);
        if (alone) alone->position.x = 0;
        HudToast::Show(Loc::T(Format("+{0} coins!", coins)), 2.5f);
        OpenWorldSfx::Play(OpenWorldSfx::Sound::DailyDone);
    };
    offer.clicked.Connect([reward] { AdPacing::ShowRewarded("chapter_double", reward); });
}

}  // namespace

void StorySummary::Show(const std::string& heading, const std::string& chapterTitle,
                        const std::vector<std::string>& lines, int doubleCoins) {
    // Comes before the canvas check, so a cinematic ends even where no popup can be shown.
    StoryCinematic::Interrupt();
    const Canvas* canvas = OpenWorldHud::HudCanvas();
    if (!canvas) return;
    if (current) current->Close();

    UiRect& popup = UiKit::Popup(canvas, "Story Summary", 980, 760, heading);
    UiKit::FitToCanvas(popup);
    RichLabel& title = UiKit::Text(popup, chapterTitle, 36, kStoryGold, Align::Center, true);
    title.autoSize = Range{22, 36};
    UiKit::UseTitleFont(title);
    UiKit::Place(title, 0.5f, 1, 0, -165, 860, 70);
    RichLabel& results = UiKit::Text(popup, Join(lines, "\n"), 30, Align::Top);
    results.autoSize = Range{18, 30};
    results.lineSpacing = 1.12f;
    RectOf(results).Pin({0.5f, 1}, {0, -215}, {840, 390});

    current = popup.Owner().Add<StorySummary>();
    current->AddButtons(doubleCoins);
    // Time stops last, once there is a button that can release it.
    current->pause.Stop();
}

void StorySummary::AddButtons(int doubleCoins) {
    const bool offered = doubleCoins > 0 && AdPacing::RewardedReady();
    const Button& proceed = UiKit::Btn(this, Loc::T("Continue"), UiKit::Style::Green, kContinueSize.x, kContinueSize.y,
                                       [summary = Ref<StorySummary>(this)] { summary->Close(); });
    UiRect& place = RectOf(proceed).Place({0.5f, 0}, {offered ? kButtonsApart : 0, kButtonsY}, kContinueSize);
    if (offered) OfferDouble(this, doubleCoins, place);
}

void StorySummary::Close() {
    // A summary that is no longer the current one must not clear its successor.
    if (current == this) current = nullptr;
    // OnDestroy releases too, for a popup that goes without Close, so a normal closing releases
    // twice.
    pause.Release();
    // The popup's rectangle sits inside a parent object, which has to go with it.
    Owner().Parent()->Destroy();
}

}  // namespace vandrel
