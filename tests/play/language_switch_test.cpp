// The player changes language twice through the picker, while pages, panels and the open world's HUD are built.
#include <set>

#include "engine/device/desktop_video.h"
#include "engine/device/files.h"
#include "engine/math/strings.h"
#include "game/core/loc.h"
#include "support/menu_play.h"

namespace vandrel {
namespace {

/// Words of three letters or more, in lower case; any character beyond ASCII counts as a letter, but for the marks
/// between words.
std::set<std::string> Words(std::string_view text) {
    std::set<std::string> words;
    std::u32string word;
    const auto end = [&] {
        if (word.size() >= 3) words.insert(ToLower(EncodeUtf8(word)));
        word.clear();
    };
    for (const char32_t character : DecodeUtf8(text)) {
        const bool mark = character < 0x80 ? !std::isalpha(static_cast<int>(character))
                                           : character < 0xC0 || (character >= 0x2000 && character <= 0x2BFF);
        if (mark) {
            end();
        } else {
            word += character;
        }
    }
    end();
    return words;
}

/// Every word of the table's translations, or of the catalogue's English for "en".
std::set<std::string> WordsOf(std::string_view code) {
    const bool english = code == Loc::kCodes.front();
    const std::string name = english ? "en.keys" : std::string(code);
    std::set<std::string> words;
    for (const std::string& line : Split(Files::ReadAsset("Localization/" + name).value_or(""), '\n')) {
        const std::size_t tab = line.find('\t');
        if (tab == line.npos) continue;
        words.merge(Words(english ? line.substr(0, tab) : line.substr(tab + 1)));
    }
    return words;
}

class LanguageSwitchPlay : public MenuPlayTest {
protected:
    void PickLanguage(std::string_view flag) {
        Go("Options");
        Go("Language Button");
        Go(flag);
        Back();
    }

    /// No visible label holds a word that only the language `old` uses.
    void ExpectNothingIn(std::string_view old, std::string_view where) {
        std::set<std::string> oldOnly = WordsOf(old);
        for (const std::string_view other : {Loc::kCodes.front(), std::string_view(Loc::Current())}) {
            for (const std::string& word : WordsOf(other)) oldOnly.erase(word);
        }
        ASSERT_GT(oldOnly.size(), 100u) << "The table for " << old << " is missing";
        for (const std::string& text : Texts()) {
            for (const std::string& word : Words(text)) {
                EXPECT_FALSE(oldOnly.contains(word)) << where << " still says \"" << text << "\" in " << old;
            }
        }
    }

    /// The options that made the change, the home page and the panels that were built before it.
    void ExpectMenuIn(std::initializer_list<std::string_view> old) {
        const auto expect = [&](std::string_view where) {
            for (const std::string_view code : old) ExpectNothingIn(code, where);
        };
        expect("The options page");
        Back();
        expect("The home page");
        for (const char* panel : {"SHOP", "JOURNAL", "SKILLS", "MISSIONS"}) {
            Go(panel);
            expect(panel);
            Back();
        }
    }
};

TEST_F(LanguageSwitchPlay, FromGermanToRussianToEnglishNoLabelKeepsTheOldLanguage) {
    Preferences::SetString(Loc::kKey, "de");
    Preferences::SetInt("FTUE_Step", 3);
    Start();
    Seconds(0.6);
    Go("START");
    Go("PLAY");
    Tap("FREE ROAM");
    UntilScene("OpenWorld", 5);
    Seconds(1);
    ASSERT_TRUE(Shows("LEBEN"));
    Go("Button_Pause");
    Go("Main menu");
    Go("Confirm");
    Go("START");
    for (const char* panel : {"SHOP", "JOURNAL", "SKILLS", "MISSIONS"}) {
        Go(panel);
        Back();
    }

    PickLanguage("icon_language_flag_rus");
    EXPECT_EQ(Loc::Current(), "ru");
    ExpectMenuIn({"de"});
    PickLanguage("icon_language_flag_eng");
    EXPECT_EQ(Loc::Current(), "en");
    ExpectMenuIn({"ru", "de"});

    Go("PLAY");
    Tap("FREE ROAM");
    UntilScene("OpenWorld", 5);
    Seconds(1);
    EXPECT_TRUE(Shows("HEALTH"));
    ExpectNothingIn("ru", "The open world");
    ExpectNothingIn("de", "The open world");
}

/// The video consent and the video card are the device's, and speak the game's language, whatever it was at start.
TEST_F(LanguageSwitchPlay, TheVideoConsentAndTheVideoCardSpeakTheChosenLanguage) {
    const std::vector<std::string> consent{"Videos for rewards", "Allow", "No thanks"};
    const std::vector<std::string> card{"Your reward is on its way", "Stay until the end to collect it.", "Close"};
    const auto expectIn = [this](std::string_view code, const std::vector<std::string>& english) {
        const std::vector<std::string> shown = Texts();
        for (const std::string& text : english) {
            EXPECT_EQ(std::ranges::count(shown, text) > 0, code == Loc::kCodes.front()) << text;
        }
        EXPECT_THAT(ClippedTexts(), testing::IsEmpty());
    };
    GoHome();
    for (const std::string_view code : Loc::kCodes) {
        SCOPED_TRACE(code);
        Loc::Set(code);
        Files::Remove("video-consent");
        const auto videos = std::make_shared<DesktopVideo>();
        videos->GatherConsent([](auto) {});
        Frames(2);
        expectIn(code, consent);
        Tap("Allow");
        videos->Load("unit", [](auto) {});
        videos->FinishCallbacks();
        videos->Show({[] {}, [] {}, [] {}, [](auto) {}});
        Frames(2);
        expectIn(code, card);
        Tap("Close");
        videos->FinishCallbacks();
    }
}

}  // namespace
}  // namespace vandrel
