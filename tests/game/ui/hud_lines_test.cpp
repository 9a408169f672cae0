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

    void Say(const std::string& line, const std::string& text) {
        OpenWorldHud::SetLine(OpenWorldHud::CreateLine(line, {}), text);
        Seconds(0.6);
    }

    static float HeightOf(const char* line) { return RectOf(*FindObject(line)).position.y; }
};

TEST_F(HudLinesTest, OnlyTheMostImportantLinesShow) {
    for (const char* line : {"Bounty UI", "Camp UI", "Boss UI Elder Wyrm", "Mission UI", "Toast UI", "Combo UI"}) {
        Say(line, line);
    }
    EXPECT_EQ(HeightOf("Mission UI"), -56);
    EXPECT_EQ(HeightOf("Boss UI Elder Wyrm"), -86);
    EXPECT_EQ(HeightOf("Camp UI"), -116);
    EXPECT_FALSE(Shows("Bounty UI") || Shows("Toast UI"));

    Say("Mission UI", "");
    Say("Combo UI", "");
    EXPECT_TRUE(Shows("Bounty UI") && Shows("Toast UI"));
}

TEST_F(HudLinesTest, ALongLineShrinksToFitEvenInLargeText) {
    ControlOptions::SetLargeText(true);
    Say("Guide UI", std::string(120, 'W'));
    const float width = RectOf(*FindObject("Guide UI")->FindChild("Backdrop")).ScreenBox().Width();
    EXPECT_NEAR(width / OpenWorldHud::HudCanvas()->ScaleFactor(), HudLines::MaxLineWidth, 1);
}

}  // namespace
}  // namespace vandrel
