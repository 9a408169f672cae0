/*
 * Gathers the text lines found among the children of one HUD object and decides which may be seen,
 * where and how large. Search looks for new children a few times a second and enters each in
 * `lines`, sorted by priority. LayOut then walks that list slot by slot, so the first lines found
 * showing are the ones that win a place. Losers are hidden by alpha, and ShownBoxes reads the same
 * alpha back, so its answer is as fresh as the last LayOut.
 */
#include "game/ui/hud_lines.h"

#include <algorithm>
#include <optional>

#include "game/core/control_options.h"
#include "game/ui/ui_juice.h"
#include "game/ui/ui_kit.h"

namespace vandrel {
namespace {

using enum HudLines::Slot;

struct Rank {
    std::string_view name;
    HudLines::Slot slot;
    int priority;
};

constexpr Rank kRanks[] = {
    {"RaceMode UI", Status, 100},     {"Arena UI", Status, 100},
    {"Boss Rush UI", Status, 100},    {"Mission UI", Status, 93},
    {"Mission Boss UI", Status, 92},  {"Event UI", Status, 90},
    {"Encounter UI", Status, 88},     {"Mission Bonus UI", Status, 86},
    {"Elite UI", Status, 84},         {"Story Main UI", Status, 82},
    {"Hard Mode UI", Status, 80},     {"Level Hint UI", Status, 78},
    {"Guide UI", Status, 75},         {"Race UI", Status, 72},
    {"Story Side UI", Status, 60},    {"Camp UI", Status, 50},
    {"Secret UI", Status, 45},        {"Item UI", Status, 40},
    {"Burn UI", Status, 35},          {"Daily UI", Status, 20},
    {"Bounty UI", Status, 15},        {"Story Dialogue UI", Announce, 100},
    {"Level Intro UI", Announce, 95}, {"Region Banner UI", Announce, 90},
    {"Combo UI", Feedback, 60},       {"Traversal UI", Feedback, 55},
    {"Toast UI", Feedback, 50},
};
constexpr std::string_view kCounters[] = {"Coins UI", "Eggs UI", "Secrets Counter UI"};
constexpr std::string_view kBossPrefix = "Boss UI";
constexpr int kBossPriority = 85;
// Below every Status rank in the table, whose lowest is 15.
constexpr int kUnlistedPriority = 10;

constexpr float kRescanSeconds = 0.1f;
constexpr float kLiftedFeedbackY = -214;
constexpr Vec2 kBackdropMargin{18, 6};
constexpr float kLeastBarWidth = 360;
/// Of the text size: no line shrinks below this to fit its width.
constexpr float kLeastLineScale = 0.7f;
/// Room beyond an even share of the text for each row, since rows break between words.
constexpr float kRowSlack = 1.12f;

bool IsLineName(std::string_view name) {
    // The prefix lets in names such as "Boss UI 2", which do not end in " UI". The counters do end
    // so, but HudStyler gives them fixed places of their own.
    return (name.ends_with(" UI") || name.starts_with(kBossPrefix)) && std::ranges::count(kCounters, name) == 0;
}

}  // namespace

bool HudLines::Line::Showing() const { return text->Owner().IsActiveInTree() && !text->text.empty(); }

void HudLines::Classify(Line& line, std::string_view name) {
    const Rank* rank = std::ranges::find(kRanks, name, &Rank::name);
    const bool listed = rank != std::end(kRanks);
    line.slot = listed ? rank->slot : Status;
    // "Elite UI" gets 84 from the table, "Boss UI 2" gets 85 by its prefix and an unknown "Foo UI"
    // gets 10, the last two as status lines.
    line.priority = listed ? rank->priority : name.starts_with(kBossPrefix) ? kBossPriority : kUnlistedPriority;
}

void HudLines::Search(Object& stats) {
    // Starts at zero, so the first call searches at once.
    rescan -= Time::RealDelta();
    if (rescan > 0) return;
    rescan = kRescanSeconds;
    FindLines(stats);
}

void HudLines::FindLines(Object& stats) {
    for (Object* child : stats.Children()) {
        // The root is tested first because a line whose objects have gone stays in the list until
        // the next LayOut drops it.
        const auto isIts = [child](const Line& line) { return line.root && &line.root->Owner() == child; };
        if (!IsLineName(child->Name()) || std::ranges::any_of(lines, isIts)) continue;
        if (auto* text = child->GetBelow<TextLabel>(Inactive::Include)) Manage(*child, *text);
    }
}

void HudLines::Manage(Object& root, TextLabel& text) {
    Image& backdrop = UiKit::Img(root, "Backdrop", UiTheme::Pick(&UiTheme::row), true, 1 / 2.5f);
    backdrop.color = {0.05f, 0.03f, 0.1f, 0.55f};
    backdrop.Owner().MoveToFirst();
    text.outline = TextEdge{kBlack.WithAlpha(0.8f), 1.5f};
    if (auto* image = root.Get<Image>()) image->SetEnabled(false);

    // The size is taken here, before Fit has changed the rectangle. Fit goes back to it on each
    // pass, so widths do not build up from one pass to the next.
    Line line{.text = text,
              .backdrop = RectOf(backdrop),
              .root = RectOf(root),
              .group = root.GetOrAdd<CanvasGroup>(),
              .size = RectOf(root).size};
    line.group->blocksPointer = false;
    line.group->interactable = false;
    Classify(line, root.Name());
    // The list runs from high to low and a new line goes in behind its equals: a 90 entering 100,
    // 90, 50 lands just before the 50. LayOut relies on this order.
    const auto place = std::ranges::upper_bound(lines, line.priority, std::greater{}, &Line::priority);
    lines.insert(place, line);
}

void HudLines::LayOut() {
    std::erase_if(lines, [](const Line& line) { return !line.text || !line.backdrop; });
    const float textScale = ControlOptions::TextScale();
    const float feedbackY = dialogueBar && dialogueBar->IsActiveInTree() ? kLiftedFeedbackY : FeedbackY;
    // One stack hangs from the top: the announcement heads it, since it names what the status lines below go on to
    // explain, and each line sits below the one before by as many rows as that one takes.
    std::optional<float> last;
    float lastHalf = 0;
    for (const Slot slot : {Announce, Status, Feedback}) {
        int taken = 0;
        for (Line& line : lines) {
            if (line.slot != slot) continue;
            // A line may be active with no text yet; its backdrop must then go too, or an empty
            // box would stay.
            const bool showing = line.Showing();
            line.backdrop->Owner().SetActive(showing);
            if (showing) {
                // Popped in first, so that its backdrop, sized to the text, grows with it from the first frame.
                if (!line.wasShown) UiJuice::PopIn(line.text->Owner(), 0, 0.6f);
                FadeWithText(line);
                const float half = Fit(line, textScale) / 2;
                // Only showing lines are counted, so a silent line of high priority takes no
                // place. With four status lines showing, the fourth gets alpha 0. It is not
                // deactivated, because it would then no longer count as showing and could never
                // win a place back.
                const bool shown = taken++ < (slot == Status ? MaxStatus : 1);
                line.group->alpha = shown ? 1 : 0;
                float y = feedbackY;
                if (slot != Feedback) {
                    const float row = StatusSpacing * textScale;
                    y = last ? std::min(*last - row, *last - lastHalf - half)
                             : StatusTop - std::max(0.0f, half - row / 2);
                    if (shown) {
                        last = y;
                        lastHalf = half;
                    }
                }
                line.root->position = {0, y};
            }
            line.wasShown = showing;
        }
    }
}

std::vector<Box2> HudLines::ShownBoxes() const {
    std::vector<Box2> boxes;
    for (const Line& line : lines) {
        // Objects may have gone since the last layout, so the references are tested before
        // Showing, which reads through `text`.
        if (line.text && line.backdrop && line.group && line.Showing() && line.group->alpha > 0) {
            boxes.push_back(line.backdrop->ScreenBox());
        }
    }
    return boxes;
}

void HudLines::FadeWithText(Line& line) {
    const auto* fade = line.text->Owner().Get<CanvasGroup>();
    CanvasGroup& group = line.backdrop->Owner().GetOrAdd<CanvasGroup>();
    group.blocksPointer = false;
    group.alpha = fade ? fade->alpha : 1;
}

float HudLines::Fit(Line& line, float textScale) {
    TextLabel& text = *line.text;
    // The text has a scale of its own inside the line: measured sizes are multiplied by it, and
    // the width handed back for wrapping is divided by it.
    const float own = text.Owner().LocalScale().x;
    text.wrap = false;
    line.root->size = line.size;
    Vec2 size = text.PreferredSize() * own + kBackdropMargin;
    float scale = std::min(textScale, MaxLineWidth / size.x);
    if (scale < kLeastLineScale * textScale) {
        // Shrunk any further it could not be read: it breaks over more rows instead, of about even lengths.
        scale = kLeastLineScale * textScale;
        const float room = MaxLineWidth / scale - kBackdropMargin.x;
        const float oneRow = size.x - kBackdropMargin.x;
        // At text scale 1 a text 800 wide needs 818 with its margin, and 520 / 818 is under 0.7.
        // The room is 520 / 0.7 - 18, about 725, so it takes two rows of 800 / 2 * 1.12 = 448. The
        // scale is then worked out anew and can return to 1.
        line.root->size.x = std::min(room, oneRow / std::ceil(oneRow / room) * kRowSlack);
        text.wrap = true;
        size = text.PreferredSize(line.root->size.x / own) * own + kBackdropMargin;
        line.root->size.y = std::max(line.size.y, size.y - kBackdropMargin.y);
        scale = std::min(textScale, MaxLineWidth / size.x);
    } else {
        // As wide as its text, so that a translated text, which may shrink into its rectangle, keeps its size.
        line.root->size.x = std::max(line.size.x, size.x);
    }
    line.root->Owner().SetLocalScale(scale);
    const Object* bar = line.backdrop->Owner().FindChild("Bar Fill");
    line.backdrop->size = {bar && bar->IsActive() ? std::max(size.x, kLeastBarWidth) : size.x, size.y};
    return size.y * scale;
}

}  // namespace vandrel
