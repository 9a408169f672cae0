#pragma once

#include <vector>

#include "engine/gui/canvas.h"
#include "engine/gui/label.h"

namespace vandrel {

/// Brings order to the text lines that features put on the HUD: a short stack of status lines, one announcement and one
/// line of feedback, each showing what matters most.
class HudLines {
public:
    enum class Slot { Status, Announce, Feedback };

    static constexpr int MaxStatus = 3;
    static constexpr float StatusTop = -56;
    static constexpr float StatusSpacing = 30;
    static constexpr float FeedbackY = -262;
    static constexpr float MaxLineWidth = 520;

    /// While this is on the screen, the feedback line moves up out of its way.
    Ref<Object> dialogueBar;

    /// Takes new lines under `stats` in hand, a few times a second.
    void Search(Object& stats);
    void LayOut();
    /// The screen boxes of the lines on show, which nothing drawn over the world should cover.
    std::vector<Box2> ShownBoxes() const;

private:
    struct Line {
        Ref<TextLabel> text;
        Ref<UiRect> backdrop;
        Ref<UiRect> root;
        Ref<CanvasGroup> group;
        Slot slot = Slot::Status;
        Vec2 size;  ///< Of its own rectangle, on one row.
        int priority = 0;
        bool wasShown = false;

        bool Showing() const;
    };

    static void Classify(Line& line, std::string_view name);
    /// So that a line popping in shows no empty backdrop.
    static void FadeWithText(Line& line);
    /// Sizes the line to its text and returns its height.
    static float Fit(Line& line, float textScale);
    void FindLines(Object& stats);
    void Manage(Object& root, TextLabel& text);

    /// The most important first, and among equals the one found first.
    std::vector<Line> lines;
    float rescan = 0;
};

}  // namespace vandrel
