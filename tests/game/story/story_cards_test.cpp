// What the story's cards say of each choice, against the catalogue that the translations follow. A choice's words show
// only to a player who made it, and only in the chapter's summary or the next chapter's recap, so gathering the texts
// from play easily misses one.
#include "game/story/story_cards.h"

#include <set>

#include "engine/device/files.h"
#include "game/core/loc.h"
#include "game/core/translation_table.h"
#include "game/progress/story_data.h"
#include "support/fixtures.h"

namespace vandrel {
namespace {

/// Read as a table, the catalogue turns each of its keys, and each text that fills one in, into where it shows.
TranslationTable Catalogue() { return TranslationTable(Files::ReadAsset("Localization/en.keys").value_or("")); }

TEST(StoryCardsTest, EveryTextOfTheCardsForEitherOptionOfEachChoiceIsInTheCatalogue) {
    TranslationTable catalogue = Catalogue();
    std::set<std::string, std::less<>> asked;
    Loc::Listen([&](std::string_view english) { asked.emplace(english); });
    for (const int option : {0, 1}) {
        for (const std::string_view choice : {"wounded", "huts", "chief"}) StoryData::SetChoice(choice, option);
        for (int chapter = 0; chapter < StoryData::kChapterCount; ++chapter) {
            StoryCards::Recap(chapter);
            StoryCards::SummaryLines(StoryTrack(StoryData::Chapters().at(chapter)), 100, 2);
        }
    }
    Loc::Listen(nullptr);

    ASSERT_GT(asked.size(), 20u);
    for (const std::string& text : asked) {
        EXPECT_NE(catalogue.Translate(text), text) << "\"" << text << "\" is not in the catalogue";
    }
}

// Each player reaches one ending at a time, and the journal keeps its words.
TEST(StoryCardsTest, EveryEndingsTitleAndJournalTextIsInTheCatalogue) {
    TranslationTable catalogue = Catalogue();
    ASSERT_FALSE(StoryData::Endings().empty());
    for (const StoryData::Ending& ending : StoryData::Endings()) {
        for (const std::string& text : {ending.title, ending.journal}) {
            EXPECT_NE(catalogue.Translate(text), text) << "\"" << text << "\" is not in the catalogue";
        }
    }
}

}  // namespace
}  // namespace vandrel
