/*
 * Checks that text written in English turns up in the chosen language, and that a later switch
 * finds its way back to the source. Small tables built into the fixture take the place of the real
 * ones. The chosen language belongs to Loc, which all labels share, and the scanner goes through
 * the labels as frames run, replacing their text. The last test goes through the flag picker
 * instead of setting the language in code.
 */
#include "engine/device/files.h"
#include "engine/math/strings.h"
#include "game/core/loc.h"
#include "game/ui/language_picker.h"
#include "game/ui/localized_text_scanner.h"
#include "game/ui/ui_kit.h"
#include "support/gui_kit.h"

namespace vandrel {
namespace {

class LanguageTest : public CanvasTest {
protected:
    LanguageTest() {
        // Each row holds the English, a tab and the translation, with {0} for the part that
        // varies, so "Wave 1" is found through "Wave {0}".
        Loc::SetTableReader([](const std::string& code) {
            return code == "de"   ? "Back\tZurück\nWave {0}\tWelle {0}\n"
                   : code == "fr" ? "Back\tRetour\nWave {0}\tVague {0}\n"
                                  : "";
        });
        LocalizedTextScanner::Boot();
    }
    RichLabel& Label(std::string text) { return UiKit::Text(canvas, std::move(text), 40, Align::Center); }
};

TEST_F(LanguageTest, TranslatesWhateverIsWrittenAndMakesRoomForIt) {
    Loc::Set("de");
    RichLabel& word = Label("Back");
    RichLabel& phrase = Label("Wave 1");
    Seconds(0.5);
    EXPECT_THAT(Texts(), testing::ElementsAre("Zurück", "Welle 1"));
    // The label may shrink to 0.55 of its size of 40, which is 22. A single word stays on one row,
    // while a phrase may wrap.
    EXPECT_FLOAT_EQ(word.autoSize->min, 22);
    EXPECT_FALSE(word.wrap);
    EXPECT_TRUE(phrase.wrap);
    phrase.text = "Wave 2";
    Frames(3);
    EXPECT_EQ(phrase.text, "Welle 2");
    // Counts translations, not labels: "Back", "Wave 1" and "Wave 2" make three from two labels.
    EXPECT_EQ(LocalizedTextScanner::Translated(), 3);
}

TEST_F(LanguageTest, ALabelMadeInPlayIsTranslatedBeforeItIsFirstDrawn) {
    Loc::Set("de");
    Seconds(0.5);
    // Whatever frame a popup opens in.
    for (int frame = 0; frame < 20; ++frame) {
        const RichLabel& made = Label("Back");
        Frames(1);
        EXPECT_EQ(made.text, "Zurück") << "made in frame " << frame;
    }
}

TEST_F(LanguageTest, ASwitchStartsFromEachLabelsTrueAndPresentSource) {
    Loc::Set("de");
    // This label never held any English, as it was given "Welle 3" from the start. The switch has
    // to trace that back to "Wave 3".
    RichLabel& translatedByCode = Label(Loc::T("Wave 3"));
    RichLabel& hidden = Label("Back");
    RichLabel& rewritten = Label("Back");
    Seconds(0.5);
    hidden.Owner().SetActive(false);
    // No frame runs between this and the switch, so the label still counts as translated from
    // "Back". The switch must notice the newer text and leave it alone.
    rewritten.text = "42";
    Loc::Set("fr");
    // Checked with no frame in between, so Set itself must rewrite the labels, the inactive one
    // included.
    EXPECT_EQ(translatedByCode.text + hidden.text + rewritten.text, "Vague 3Retour42");
    Loc::Set("en");
    EXPECT_EQ(translatedByCode.text + hidden.text + rewritten.text, "Wave 3Back42");
}

TEST_F(LanguageTest, OnlyTheEnglishOfTheSourcesIsHeardAsATextToTranslate) {
    // Must come before the first label, since only what is asked for from here on is recorded.
    Listen();
    Label("Back");
    Label(Loc::T("Wave 3"));
    Seconds(0.5);
    Loc::Set("de");
    // Put together from translated pieces, so that the translator finds no English for it and asks for it as it is.
    Label(Loc::T("Back") + " · " + Loc::T("Wave 4"));
    Seconds(0.5);
    // Back in English, that label keeps its German until its code writes it again.
    Loc::Set("en");
    Label(Loc::T("Wave 5"));
    Seconds(0.5);
    WriteHeard(Files::DataFolder() + "/heard.txt");
    std::vector<std::string> heard = Split(Files::Read("heard.txt"), '\n');
    std::erase_if(heard, [](const std::string& line) { return !line.starts_with("T\t") && !line.starts_with("L\t"); });
    // T marks a text requested through Loc::T and L one found on a label, so "Wave 3" is there
    // twice. The list is exact: the German mixture made in between must not appear in it.
    EXPECT_THAT(heard, testing::ElementsAre("T\tWave 3", "L\tBack", "L\tWave 3"));
}

TEST_F(LanguageTest, AFlagChoosesItsLanguage) {
    Object& popup = Box({}, {600, 200}).Owner();
    const auto addFlag = [&](const std::string& suffix, float x) -> Object& {
        Object& flag = Touchable<Button>({x, 0}, {100, 100}, &popup).Owner();
        flag.SetName(suffix);
        // The language's code stands at the end of the sprite's name as well as being the name of
        // the object.
        flag.Get<Image>()->sprite = std::make_shared<Sprite>(Sprite{"icon_language_flag_" + suffix, Bitmap(2, 2)});
        return flag;
    };
    const Object& german = addFlag("deu", 0);
    const Object& unknown = addFlag("xyz", 200);
    popup.SetActive(false);
    auto& picker = canvas.Owner().Add<LanguagePicker>();
    picker.languagePopup = popup;
    picker.optionsSettings = canvas.Owner();
    Frames(2);
    // No button with this text is made here: the picker adds it, and tapping it opens the popup
    // that was hidden above.
    Tap("Language: English");
    Tap("deu");
    EXPECT_EQ(Loc::Current(), "de");
    EXPECT_TRUE(Shows("Language: Deutsch"));
    // The chosen flag is marked by its larger scale, while a flag whose code matches no language
    // has its button disabled.
    EXPECT_FLOAT_EQ(german.LocalScale().x, 1.12f);
    EXPECT_FALSE(unknown.Get<Button>()->interactable);
}

}  // namespace
}  // namespace vandrel
