/*
 * Builds a panel's popup on the first opening and afterwards shows, refreshes and hides that same
 * popup, while derived classes supply the contents through virtual calls. Open drives it all: it
 * builds when `panel` is unset, then runs OnOpen, shows, raises and refreshes. Build fills the
 * three shared references, and the layout helpers use them, so those helpers are for BuildContent
 * or later.
 */
#include "game/ui/menu_panel_base.h"

#include "game/core/wallet.h"
#include "game/ui/open_world_sfx.h"

namespace vandrel {
namespace {

constexpr Vec2 kScreenMargins{160, 120};
constexpr float kMaxWidth = 1680;
constexpr float kLimitedHeight = 1000;

}  // namespace

void MenuPanelBase::Open() {
    UiTheme::SetCurrent(theme);
    if (!panel) Build();
    // Still null when Build found no canvas; the opening then ends before OnOpen and makes no
    // sound.
    if (!panel) return;
    OnOpen();
    panel->SetActive(true);
    panel->MoveToLast();
    Refresh();
    OpenWorldSfx::Play(OpenWorldSfx::Sound::Item);
}

void MenuPanelBase::Close() {
    if (panel) panel->SetActive(false);
}

void MenuPanelBase::Build() {
    const Canvas* canvas = UiKit::RootCanvas(this);
    if (!canvas) return;
    // A canvas of 1920 by 1080 leaves 1760 by 960, and the width is then cut to 1680.
    const Vec2 room = RectOf(*canvas).ResolvedSize() - kScreenMargins;
    popup = UiKit::Popup(canvas, PanelName(), std::min(room.x, kMaxWidth), room.y, Title());
    panel = popup->Owner().Parent();
    content = UiKit::Stretch(UiKit::Rect("Content", popup), 70, 50, 70, 130);
    UiKit::CloseButton(popup, [self = Ref(this)] { self->Close(); });
    BuildContent();
    panel->SetActive(false);
}

void MenuPanelBase::LimitHeight() const { popup->size.y = std::min(popup->size.y, kLimitedHeight); }

UiRect& MenuPanelBase::Area(float xMin, float yMin, float xMax, float yMax) const {
    return UiKit::Rect("Area", content).Stretch({xMin, yMin}, {xMax, yMax});
}

RichLabel& MenuPanelBase::Heading(UiNode area, std::string text) const {
    RichLabel& label = UiKit::Text(area, std::move(text), UiKit::Heading, theme ? Gold() : kWhite, Align::Left);
    label.bold = true;
    UiKit::UseTitleFont(label);
    UiRect& rect = RectOf(label).Stretch({0, 1}, {1, 1});
    // With the pivot on the top edge, the 50 units of height hang down from it. BelowHeading
    // starts 60 down, which leaves a gap of 10.
    rect.pivot = {0.5f, 1};
    rect.size.y = 50;
    return label;
}

UiRect& MenuPanelBase::BelowHeading(UiNode area) { return UiKit::Stretch(UiKit::Rect("Body", area), 0, 0, 0, 60); }

int MenuPanelBase::Gems() { return Wallet::Gems(); }

}  // namespace vandrel
