/*
 * Works out each mission from its number alone, so that only the titles are stored. MissionOf
 * derives chapter, place, checkpoints, kind and shape from the id, and MissionCatalogue runs it
 * over all ids to fill the level list. Ids count from 1, while the titles are indexed from 0.
 */
#include "content/catalogues/missions.h"

#include "engine/math/format.h"

namespace vandrel {
namespace {

using MissionRules::kMissionCount;
using MissionRules::kMissionsPerChapter;

// clang-format off
constexpr std::array<const char*, kMissionCount> kTitles{
    "First Flight", "Birch Slalom", "The Toll Keeper", "Sparks on the Green", "Mossy Gorge",
    "Blossom Circuit", "Wings in the Grass", "The Shepherd's Gates", "Burning Clover", "Warden of the Meadows",

    "Dune Runner", "Vultures' Welcome", "Gates of Sand", "High Noon", "The Red Slot",
    "Round the Buttes", "Bone Road", "The Caravan Toll", "Glass Rain", "Warden of the Dunes",

    "Lagoon Sprint", "Reef Pirates", "The Tide Locks", "Steam and Spray", "Smugglers' Cut",
    "Palm to Palm", "Gulls with Teeth", "Pearl Gates", "The Boiling Shore", "Warden of the Shoals",

    "Through the Mist", "Eyes in the Pines", "The Palisade", "Wildfire", "Wolf's Throat",
    "Between the Fangs", "The Hunters' Trail", "Three Watchtowers", "Pitch and Cinders", "Warden of the Pines",

    "Falling Leaves", "Harvest Raid", "The Copper Gates", "Bonfire Night", "Heather Glen",
    "Chasing the Sun", "Red Sky Riders", "The Highland Toll", "Amber Ablaze", "Warden of the Moors",

    "Blue Ice", "Whiteout", "The Frozen Locks", "Fire on Snow", "The Crevasse",
    "Round the Horn", "Cold Pursuit", "Winter's Keep", "The Great Thaw", "Warden of the Ice",

    "Rim of the World", "The Cinder King",
};
// clang-format on

constexpr int kFewestCheckpoints = 5;
constexpr int kMostCheckpoints = 11;
// Has to equal the number of values in MissionEntry::Shape, as the result of the remainder is cast
// without a check.
constexpr int kShapeCount = 3;

}  // namespace

std::string MissionEntry::Name() const { return Format("{0}-{1}", chapter, number); }

// The number is padded to two digits, so mission 7 of chapter 3 is "Level3_07" here but "3-7" in
// Name.
std::string MissionEntry::SceneName() const { return Format("Level{0}_{1:00}", chapter, number); }

// With the ten missions to a chapter by which the titles are grouped, id 27 gives chapter 26 / 10
// + 1 = 3 and number 26 % 10 + 1 = 7. It gets 5 + 2 + 7 / 4 = 8 checkpoints, as the division drops
// the rest. The cap bites at mission 8 of chapter 6, where 5 + 5 + 2 = 12 becomes 11. An id
// outside the titles makes at() throw.
MissionEntry MissionOf(int id) {
    const int chapter = (id - 1) / kMissionsPerChapter + 1;
    const int number = (id - 1) % kMissionsPerChapter + 1;
    const int checkpoints = std::min(kFewestCheckpoints + (chapter - 1) + number / 4, kMostCheckpoints);
    return {.id = id,
            .chapter = chapter,
            .number = number,
            .title = kTitles.at(id - 1),
            .kind = MissionRules::PickKind(id, true, checkpoints),
            .shape = static_cast<MissionEntry::Shape>((id - 1) % kShapeCount),
            .checkpoints = checkpoints};
}

std::shared_ptr<const LevelList> MissionCatalogue() {
    std::vector<LevelItem> levels;
    for (int id = 1; id <= kMissionCount; ++id) {
        const MissionEntry mission = MissionOf(id);
        levels.push_back({.id = std::to_string(id),
                          .name = mission.Name(),
                          .description = mission.title,
                          .sceneName = mission.SceneName()});
    }
    return std::make_shared<const LevelList>(std::move(levels));
}

}  // namespace vandrel
