/*
 * Measures text labels: tags, fonts, wrapping, fitted sizes and ellipses. Expected sizes are
 * mostly taken from other labels measured at size 20, so the tests depend little on the exact font
 * widths. A line is 1.2 times the font size high, thus 24 at size 20. Labels work out their layout
 * from their current fields, so the tests simply change a field and ask again.
 */
#include "engine/gui/shared_text_size.h"
#include "support/gui_kit.h"

namespace vandrel {
namespace {

struct LabelTest : CanvasTest {
    template <class T = RichLabel>
    T& Label(std::string text, Vec2 size = {1000, 100}) {
        T& label = Box({}, size).Owner().Add<T>();
        label.text = std::move(text);
        label.fontSize = 20;
        return label;
    }
};

TEST_F(LabelTest, OnlyRichLabelsTakeTagsAndOnlyRealOnes) {
    // A surplus closing tag vanishes, whereas a lone "<" or a tag with a bad value is shown as
    // written.
    const std::pair<std::string, std::string> cases[] = {
        {"<b>a</b><i>é</i>", "aé"},
        {"<color=#FFD27A>a<size=50%>b</size></color></color>", "ab"},
        {"1 < 2 <b>> 0", "1 < 2 > 0"},
        {"<color=#12>a<size=-3>b<size=>", "<color=#12>a<size=-3>b<size=>"},
    };
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(Label(text).ShownText(), shown);
        EXPECT_EQ(Label<PlainLabel>(text).ShownText(), text);
    }
    // An unclosed tag holds to the end of the text.
    EXPECT_EQ(Label("<size=200%>Big").PreferredSize(), Label("Big").PreferredSize() * 2.0f);
}

TEST_F(LabelTest, FontsKernAndFallBack) {
    for (const Font font : {Font::Text, Font::Light, Font::Title}) {
        const auto width = [&](std::string text) {
            auto& label = Label(text);
            label.font = font;
            return label.PreferredSize().x;
        };
        // The pair must be tighter than its letters set apart, which shows that kerning is
        // applied.
        EXPECT_LT(width("AV"), width("A") + width("V") - 0.5f);
        for (const char32_t character : std::u32string(U"★✓…Жş")) EXPECT_TRUE(HasGlyph(font, character));
        EXPECT_FALSE(HasGlyph(font, U'龍'));
    }
    EXPECT_GT(RenderGlyph(Font::Icons, IconCharacter("fire").value(), 64).height, 32);
    EXPECT_EQ(IconCharacter("no such icon"), std::nullopt);
    // Digits in the title font stand about as high as its capitals.
    EXPECT_NEAR(RenderGlyph(Font::Title, U'1', 100).height, RenderGlyph(Font::Title, U'H', 100).height, 8);
}

TEST_F(LabelTest, WrapsAtWordsAndFollowsItsFields) {
    const float word = Label("dragon").PreferredSize().x;
    // The box is one word wide and 72 high, room for exactly three lines of 24.
    auto& label = Label("dragon dragon dragon", {word, 72});
    EXPECT_THAT(label.TextBounds(), Spans(0, 0, word, 72));
    EXPECT_FALSE(label.IsClipped());
    // A fourth line needs 96, more than the box has.
    label.text += " dragon";
    EXPECT_TRUE(label.IsClipped());
    label.wrap = false;
    // On one line the text runs out sideways, which does not count as clipped with this overflow
    // setting.
    EXPECT_FALSE(label.IsClipped());
    EXPECT_FLOAT_EQ(label.TextBounds().Height(), 24);
}

TEST_F(LabelTest, AutoSizeTakesTheLargestThatSplitsNoWord) {
    const float widthAt20 = Label("FIREBALL").PreferredSize().x;
    // The height would allow a size of 40, but anything above 20 would split the word.
    auto& label = Label("FIREBALL", {widthAt20, 500});
    label.autoSize = Range(8, 40);
    EXPECT_EQ(label.FittedSize(), 20);
    EXPECT_FALSE(label.IsClipped());
    // A quarter of the width would need size 5, below the minimum, so the label stays at 8 and is
    // clipped.
    RectOf(label).size.x = widthAt20 / 4;
    EXPECT_EQ(label.FittedSize(), 8);
    EXPECT_TRUE(label.IsClipped());
}

TEST_F(LabelTest, WrapBelowKeepsATextOnOneLineWhileItMayShrinkThereAndWrapsItOnlyThen) {
    const float pair = Label("DRAGON DRAGON").PreferredSize().x;
    const struct {
        std::string text;
        std::optional<float> wrapBelow;
        int lines;
        Range size;
    } cases[] = {
        {"DRAGON DRAGON", std::nullopt, 2, Range(20)},
        {"DRAGON DRAGON", 16, 1, Range(17, 19)},
        {"DRAGON DRAGON DRAGON DRAGON", 16, 4, Range(20)},
    };
    for (const auto& [text, wrapBelow, lines, size] : cases) {
        SCOPED_TRACE(testing::Message() << text << " below " << wrapBelow.value_or(0));
        // At 0.9 of the pair's width, two words fit on one line at about 18. Above the limit of 16
        // that is preferred to wrapping. Four words would need about 9, so they wrap at 20, one to
        // a line: 4 × 24 = 96 fits in 100.
        auto& label = Label(text, {pair * 0.9f, 100});
        label.autoSize = Range(8, 20);
        label.wrapBelow = wrapBelow;
        EXPECT_FALSE(label.IsClipped());
        EXPECT_THAT(label.FittedSize(), testing::AllOf(testing::Ge(size.min), testing::Le(size.max)));
        EXPECT_NEAR(label.TextBounds().Height(), lines * label.FittedSize() * 1.2f, 0.5f);
    }
}

TEST_F(LabelTest, LabelsThatShareASizeTakeTheLargestAtWhichAllFitAndGrowBackWithTheirText) {
    const float word = Label("BOARDS").PreferredSize().x;
    auto& shared = canvas.Owner().Add<SharedTextSize>();
    std::vector<TextLabel*> row;
    for (const char* text : {"SHOP", "SKILLS", "LEADERBOARDS"}) {
        // Each box is as wide as "BOARDS" at 20, so only "LEADERBOARDS" has to shrink, and it sets
        // the size for all.
        TextLabel& label = Label(text, {word, 30});
        label.wrap = false;
        label.autoSize = Range(10, 20);
        shared.Add(label);
        row.push_back(&label);
    }
    const auto sizes = [&] {
        // The shared size is settled during a frame, so one must pass after each change.
        Frames(1);
        std::vector<float> fitted;
        for (const TextLabel* label : row) fitted.push_back(label->FittedSize());
        return fitted;
    };
    const float small = sizes().back();
    EXPECT_LT(small, 12);
    EXPECT_THAT(sizes(), testing::Each(small));
    row.back()->text = "BOARDS";
    EXPECT_THAT(sizes(), testing::Each(20));
    row.back()->text = "LEADERBOARDS";
    row.back()->Owner().SetActive(false);
    const std::vector<float> shown = sizes();
    // The hidden label itself is left out of the comparison, as only the shown ones must return to
    // 20.
    EXPECT_THAT(std::vector(shown.begin(), shown.end() - 1), testing::Each(20)) << "a hidden label has no say";
    row.back()->Owner().SetActive(true);
    EXPECT_THAT(sizes(), testing::Each(small));
}

TEST_F(LabelTest, AnEllipsisStaysInsideAndKeepsTheFirstLine) {
    for (const bool wrap : {true, false}) {
        // The box is lower than a single line, yet the first line must remain, with or without
        // wrapping.
        auto& label = Label("The raiders took every egg from the nest", {150, 10});
        label.overflow = TextLabel::Overflow::Ellipsis;
        label.wrap = wrap;
        EXPECT_TRUE(label.IsClipped());
        EXPECT_THAT(label.TextBounds().Width(), testing::AllOf(testing::Gt(100), testing::Le(150)));
        EXPECT_FLOAT_EQ(label.TextBounds().Height(), 24);
    }
}

TEST_F(LabelTest, ACloneSetsItsOwnText) {
    auto& label = Label("one");
    // Asking first makes the original work out its text before it is cloned, so nothing left over
    // from "one" may show in the copy.
    EXPECT_EQ(label.ShownText(), "one");
    auto& copy = *label.Owner().Clone(&canvas.Owner()).Get<TextLabel>();
    copy.text = "two";
    EXPECT_THAT(Texts(), testing::ElementsAre("one", "two"));
}

}  // namespace
}  // namespace vandrel
