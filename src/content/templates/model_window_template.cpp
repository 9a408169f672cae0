/*
 * Builds the window that puts a question with two answers, as a template made in code. Build nests
 * a panel in a full-screen dimmer and hands the parts to the ModelWindow component, which works
 * them from then on.
 */
#include "content/templates/model_window_template.h"

#include "engine/scene/assets.h"
#include "game/ui/model_window.h"
#include "game/ui/ui_kit.h"

namespace vandrel {
namespace {

/// Above every popup of the kit.
constexpr int kSortOrder = 2000;
constexpr Vec2 kPanelSize{980, 560};
constexpr Vec2 kButtonSize{380, 116};

Button& AddAnswer(UiRect& panel, std::string name, UiKit::Style style, float x) {
    Button& button = UiKit::Btn(panel, std::move(name), style, kButtonSize.x, kButtonSize.y, {});
    // Placed from the middle of the panel's lower edge. With answers at -210 and 210 and a width
    // of 380, a gap of 40 stays between them.
    RectOf(button).Place({0.5f, 0}, {x, 112}, kButtonSize);
    button.Owner().GetBelow<RichLabel>()->autoSize = Range{18, 40};
    return button;
}

void Build(Object& root) {
    root.Add<UiRect>();
    root.Add<Canvas>().sortOrder = kSortOrder;
    auto& window = root.Add<ModelWindow>();

    Image& dim = UiKit::Img(root, "Content", nullptr);
    UiKit::Stretch(dim);
    dim.color = UiTheme::Pick(&UiTheme::dimColor);
    // Keeps clicks beside the panel from reaching what lies under it.
    dim.catchesPointer = true;
    window.content = dim.Owner();

    UiRect& panel = UiKit::Panel(dim, "Window", kPanelSize.x, kPanelSize.y, "Title");
    window.popUp = panel.Owner();
    // Fetched before the body and the buttons bring labels of their own, which the search could
    // find instead.
    window.titleText = panel.Owner().GetBelow<RichLabel>();
    window.titleText->autoSize = Range{20, UiKit::Title};

    window.bodyText = UiKit::Text(panel, "", 40, Align::Center);
    window.bodyText->autoSize = Range{UiKit::Small, 40};
    UiKit::Stretch(window.bodyText, 90, 195, 90, 100);

    window.declineButton = AddAnswer(panel, "Decline", UiKit::Style::Red, -210);
    window.acceptButton = AddAnswer(panel, "Accept", UiKit::Style::Green, 210);
    window.declineButtonText = window.declineButton->Owner().GetBelow<RichLabel>();
    window.acceptButtonText = window.acceptButton->Owner().GetBelow<RichLabel>();
    // Hides the content and not the root, so the window component itself stays active and can show
    // it again.
    dim.Owner().SetActive(false);
}

}  // namespace

void RegisterModelWindow() { Templates::Register(std::string(ModelWindowAsset::kTemplate), Build); }

}  // namespace vandrel
