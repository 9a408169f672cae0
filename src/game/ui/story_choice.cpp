/*
 * Builds a modal choice on the HUD canvas, holds the game's time while it is open, and hands the
 * index of the chosen option to the caller. Show makes the popup and puts a StoryChoice component
 * on its panel; the option buttons call Pick, which closes through Dismiss before it reports. The
 * static `current` ties these together, since it tells an open choice from one already answered or
 * replaced.
 */
#include "game/ui/story_choice.h"

#include "game/core/loc.h"
#include "game/ui/open_world_hud.h"
#include "game/ui/open_world_sfx.h"

namespace vandrel {
namespace {

constexpr Vec2 kOptionSize{360, 110};
constexpr float kOptionSpacing = 390;
/// Between the outer options and the popup's edges, room for its frame and a little more.
constexpr float kOptionsMargin = 75;
constexpr Range kPromptSizes{18, 32};

}  // namespace

void StoryChoice::Show(const std::string& prompt, const std::string& optionA, const std::string& optionB,
                       OnPick onPick) {
    Show(prompt, {optionA, optionB}, {UiKit::Style::Green, UiKit::Style::Red}, std::move(onPick),
         Loc::T("Your choice"));
}

void StoryChoice::Show(const std::string& prompt, const std::vector<std::string>& options,
                       const std::vector<UiKit::Style>& styles, OnPick onPick, const std::string& title) {
    const Canvas* canvas = OpenWorldHud::HudCanvas();
    if (!canvas) {
        if (onPick) onPick(0);
        return;
    }
    if (current) current->Dismiss();

    const int count = static_cast<int>(options.size());
    // Two options give 390 + 360 + 150 = 900 units, three give 1290.
    const float width = (count - 1) * kOptionSpacing + kOptionSize.x + 2 * kOptionsMargin;
    UiRect& popup = UiKit::Popup(canvas, "Story Choice", width, 420, title);
    UiKit::FitToCanvas(popup);
    RichLabel& question = UiKit::Text(popup, Loc::T(prompt), kPromptSizes.max, Align::Center);
    question.autoSize = kPromptSizes;
    UiKit::Place(question, 0.5f, 0.5f, 0, 40, 780, 140);

    current = popup.Owner().Add<StoryChoice>();
    current->onPick = std::move(onPick);
    for (int i = 0; i < count; ++i) {
        // Needs at least one style. With two styles and four options, the last three share the
        // second style.
        const UiKit::Style style = styles.at(std::min<std::size_t>(i, styles.size() - 1));
        Button& button = UiKit::Btn(popup, Loc::T(options[i]), style, kOptionSize.x, kOptionSize.y,
                                    [choice = current, i] { choice->Pick(i); });
        // Centres the row on the popup: two options sit at -195 and 195, three at -390, 0 and 390.
        RectOf(button).Place({0.5f, 0}, {(i - (count - 1) / 2.0f) * kOptionSpacing, 100}, kOptionSize);
    }
    current->pause.Stop();
    OpenWorldSfx::Play(OpenWorldSfx::Sound::Secret);
}

void StoryChoice::Pick(int option) {
    // A second press, or one on a replaced choice, must not answer again.
    if (current != this) return;
    Dismiss();
    OpenWorldSfx::Play(OpenWorldSfx::Sound::Item);
    if (onPick) onPick(option);
}

void StoryChoice::Dismiss() {
    current = nullptr;
    pause.Release();
    // The component sits on the panel, whose parent is the dim layer, so the whole popup goes.
    Owner().Parent()->Destroy();
}

}  // namespace vandrel
