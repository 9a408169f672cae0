// The open world's tables of texts that a player reads, against the catalogue that the translations follow. A text
// that only shows on a rare day or at a rare moment is easily missed when the catalogue is gathered from play.
#include "game/progress/dragon_abilities.h"
#include "game/progress/nest_decorations.h"
#include "game/progress/open_world_progress.h"
#include "game/progress/world_flags.h"
#include "game/world/explore/open_world_daily_challenges.h"
#include "game/world/explore/open_world_guide.h"
#include "game/world/explore/open_world_items.h"
#include "game/world/explore/photo_challenges.h"
#include "support/fixtures.h"

namespace vandrel {
namespace {

TEST(ShownTablesTest, EveryTextOfTheOpenWorldsTablesCanBeTranslated) {
    std::vector<std::string> texts;
    for (const auto& kind : OpenWorldItems::kKinds) texts.emplace_back(kind.name);
    for (const auto& ability : DragonAbilities::kAll) texts.insert(texts.end(), {ability.name, ability.description});
    for (const auto& challenge : PhotoChallenges::All()) texts.emplace_back(challenge.name);
    for (const auto& challenge : OpenWorldDailyChallenges::DefaultPool()) texts.push_back(challenge.text);
    for (const auto& achievement : OpenWorldProgress::All())
        texts.insert(texts.end(), {achievement.name, achievement.how});
    for (const std::string& skin : OpenWorldProgress::SkinNames()) texts.push_back(skin);
    for (const auto& deco : NestDecorations::All()) texts.emplace_back(deco.name);
    for (const std::string_view region : WorldFlags::kRegions) texts.emplace_back(region);
    for (const auto& steps : {OpenWorldGuide::Instructions, OpenWorldGuide::WellDone}) {
        for (const std::string_view step : steps) {
            if (!step.empty()) texts.emplace_back(step);
        }
    }

    const auto keys = CatalogueKeys();
    ASSERT_GT(keys.size(), 500u);
    for (const std::string& text : texts)
        EXPECT_TRUE(keys.contains(text)) << "\"" << text << "\" is not in the catalogue";
}

}  // namespace
}  // namespace vandrel
