/*
 * Writes lines of text to the HUD by name and checks how they are ranked, stacked and sized. A
 * line's name decides its place, and its text decides the size of its backdrop, which settles over
 * some frames, so most tests wait before they measure. Box sizes are divided by the canvas scale
 * wherever they are compared with a limit in canvas units.
 */
#include "game/ui/hud_lines.h"

#include "content/scenes/flying_kit/hud.h"
#include "game/core/control_options.h"
#include "game/ui/open_world_hud.h"
#include "support/fixtures.h"

namespace vandrel {
namespace {

class HudLinesTest : public EngineTest {
protected:
    HudLinesTest() {
        LoadScene("Hud", [] { AddHud(); });
    }

    // Creates the line or finds the one already made under that name, then waits for the entrance
    // and the stacking to finish.
    void Say(const std::string& line, const std::string& text) {
        OpenWorldHud::SetLine(OpenWorldHud::CreateLine(line, {}), text);
        Seconds(0.6);
    }

    // Heights are negative because they count down from the top: a line at -86 is below one at
    // -56.
    static float HeightOf(const char* line) { return RectOf(*FindObject(line)).position.y; }
};

TEST_F(HudLinesTest, OnlyTheMostImportantLinesShow) {
    // The order here is not the order of importance, so a stack that merely followed creation
    // would fail. The lines that show stand 30 apart, and "Boss UI Elder Wyrm" ranks as a boss
    // line in spite of the name added to it.
    for (const char* line : {"Bounty UI", "Camp UI", "Boss UI Elder Wyrm", "Mission UI", "Toast UI", "Combo UI"}) {
        Say(line, line);
    }
    EXPECT_EQ(HeightOf("Mission UI"), -56);
    EXPECT_EQ(HeightOf("Boss UI Elder Wyrm"), -86);
    EXPECT_EQ(HeightOf("Camp UI"), -116);
    EXPECT_FALSE(Shows("Bounty UI") || Shows("Toast UI"));

    // An empty text gives up the line's place. Clearing two lines makes room for the two that were
    // held back.
    Say("Mission UI", "");
    Say("Combo UI", "");
    EXPECT_TRUE(Shows("Bounty UI") && Shows("Toast UI"));
}

TEST_F(HudLinesTest, ANewLinesBackdropGrowsWithItsTextInsteadOfFlashingFullSizeFirst) {
    OpenWorldHud::SetLine(OpenWorldHud::CreateLine("Camp UI", {}), "Dragon camp *   2/2 dragons left");
    // Looked up afresh each time, because the backdrop may not exist until some frames after the
    // line was written.
    const auto backdrop = [] { return FindObject("Camp UI")->FindChild("Backdrop"); };
    for (int frame = 0; frame < 60 && !(backdrop() && backdrop()->IsActiveInTree()); ++frame) Frames(1);
    ASSERT_TRUE(backdrop() && backdrop()->IsActiveInTree());
    const auto width = [&] { return RectOf(*backdrop()).ScreenBox().Width(); };
    // Has to be read in the very frame in which the backdrop first shows. A full-size flash would
    // last only a moment, and a later measurement would miss it.
    const float first = width();
    const auto* text = FindObject("Camp UI")->GetBelow<TextLabel>()->Owner().Get<CanvasGroup>();
    ASSERT_TRUE(text);
    const auto* fade = backdrop()->Get<CanvasGroup>();
    // Without a group of its own the backdrop is fully opaque, so it then matches only a text that
    // has already faded in.
    EXPECT_EQ(fade ? fade->alpha : 1, text->alpha) << "an empty backdrop would show";
    Seconds(0.1);
    const float growing = width();
    Seconds(0.6);
    EXPECT_LT(first, growing);
    EXPECT_LT(first, width());
}

TEST_F(HudLinesTest, ALongLineShrinksToFitEvenInLargeText) {
    ControlOptions::SetLargeText(true);
    Say("Guide UI", std::string(120, 'W'));
    const float width = RectOf(*FindObject("Guide UI")->FindChild("Backdrop")).ScreenBox().Width();
    // The screen width divided by the canvas scale must come out at the limit itself: a text this
    // long fills the whole width allowed and goes no further.
    EXPECT_NEAR(width / OpenWorldHud::HudCanvas()->ScaleFactor(), HudLines::MaxLineWidth, 1);
}

TEST_F(HudLinesTest, TheAnnouncementHeadsTheStackAndNoLinesOverlap) {
    Say("Level Hint UI", "Fly through every checkpoint in order.\nStars: finish, gold time 1:43");
    Say("Mission UI", "Sky Race  0:02");
    Say("Mission Bonus UI", "Bonus: Take no damage");
    Say("Level Intro UI", "Chapter 1 · Mission 1: Sky Race");
    std::vector<Box2> boxes;
    // Listed from top to bottom as they should stand, which is not the order they were written in
    // above.
    for (const char* line : {"Level Intro UI", "Mission UI", "Mission Bonus UI", "Level Hint UI"}) {
        const Box2 box = RectOf(*FindObject(line)->FindChild("Backdrop")).ScreenBox();
        if (!boxes.empty()) {
            // Screen heights grow upwards, so lying below means that this box's top is no higher
            // than the bottom of the one before, give or take half a pixel.
            EXPECT_LE(box.max.y, boxes.back().min.y + 0.5f) << line << " is not below the line before";
        }
        boxes.push_back(box);
    }
}

TEST_F(HudLinesTest, ALongLineOfWordsBreaksOverRowsRatherThanShrinkPastReading) {
    const std::string daily =
        "Daily: Burn 15 things with fire breath 0/15   |   Earn 5 dive boosts 0/5   |   Grab 5 "
        "power-ups 0/5";
    for (const bool large : {false, true}) {
        ControlOptions::SetLargeText(large);
        // Both rounds use the same line, and the added space makes the second text differ from the
        // first.
        Say("Daily UI", daily + (large ? " " : ""));
        const Object& line = *FindObject("Daily UI");
        const TextLabel& text = *line.GetBelow<TextLabel>();
        // Large text may come from the label's scale rather than its font size, so the fitted size
        // is multiplied by that scale and freed of the canvas's own.
        const float size = text.FittedSize() * text.Owner().Scale().x / OpenWorldHud::HudCanvas()->Owner().Scale().x;
        // A font size of 30 may shrink to 0.7 * 30 = 21, or to 27.3 in large text, less half a
        // unit for rounding.
        EXPECT_GE(size, (large ? 1.3f : 1.0f) * 0.7f * text.fontSize - 0.5f) << "large text " << large;
        const float width = RectOf(*line.FindChild("Backdrop")).ScreenBox().Width();
        EXPECT_LE(width / OpenWorldHud::HudCanvas()->ScaleFactor(), HudLines::MaxLineWidth + 1);
        EXPECT_FALSE(text.IsClipped());
    }
}

TEST_F(HudLinesTest, ATranslatedLineKeepsItsSizeInsteadOfShrinkingIntoItsRectangle) {
    TextLabel* line = OpenWorldHud::CreateLine("Guide UI", {});
    // A translated label may shrink to fit its rectangle, while an English one spills out of it.
    line->autoSize = Range{line->fontSize * 0.55f, line->fontSize};
    // Say gets the same label back by its name, so the size range set above still applies. Keeping
    // the full font size then means that the rectangle grew to hold the text.
    Say("Guide UI", "A translation that is much longer than the rectangle its line was made with");
    EXPECT_FALSE(line->IsClipped());
    EXPECT_EQ(line->FittedSize(), line->fontSize);
}

}  // namespace
}  // namespace vandrel
