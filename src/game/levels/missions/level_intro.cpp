/*
 * Builds the two opening lines of a level, a title and a hint, and takes them off the HUD in turn.
 * Present waits first, then asks for the current level and the running mission, and either may be
 * missing. The text helpers fall back to general wording, or to an empty hint, in that case.
 */
#include "game/levels/missions/level_intro.h"

#include "engine/math/format.h"
#include "engine/math/strings.h"
#include "game/core/game_manager.h"
#include "game/core/loc.h"
#include "game/levels/missions/mission_director.h"
#include "game/ui/open_world_hud.h"

namespace vandrel {
namespace {

/// The level last chosen if this is its scene, and otherwise the first that has this scene.
const LevelItem* CurrentLevel() {
    const GameManager* manager = GameManager::Instance();
    if (!manager) return nullptr;
    const LevelItem* chosen = manager->levelList->TryGetValue(std::to_string(GameManager::GetLevelForCurrentId()));
    // The chosen level may belong to another scene, so it counts only when its scene name matches.
    return chosen && chosen->sceneName == Scenes::Current() ? chosen : manager->GetLevelForCurrentScene();
}

const MissionDirector* RunningMission() {
    const MissionDirector* director = MissionDirector::Active();
    // The par stays 0 until the director has set its mission up, and before that its kind and
    // texts are only defaults.
    return director && director->Par() > 0 ? director : nullptr;
}

std::string Title(const LevelItem* level, const MissionDirector* mission) {
    const int id = level ? ParseInt(level->id).value_or(1) : 1;
    // Ids start at 1 and run on through the chapters. If a chapter had 5 missions, id 7 would give
    // (7 - 1) % 5 + 1 = 2, the second mission of its chapter.
    return Loc::T(Format("Chapter {0} · Mission {1}: {2}", MissionRules::CurrentChapter(),
                         (id - 1) % MissionRules::kMissionsPerChapter + 1,
                         mission ? mission->Texts().name : "Follow the checkpoints and collect the stars"));
}

/// In two lines: on one, the HUD would shrink it past reading.
std::string Hint(const LevelItem* level, const MissionDirector* mission) {
    if (mission) {
        return Loc::T(mission->Texts().description) + "\n" +
               Loc::T(Format("Stars: finish, gold time {0}, bonus: {1}", MissionRules::Clock(mission->Par()),
                             mission->Texts().bonus));
    }
    return level && !level->description.empty() ? Loc::T("Hint") + Loc::Colon() + Loc::T(Trim(level->description)) : "";
}

}  // namespace

Routine LevelIntro::Present() {
    co_await WaitSeconds(Delay);
    const Ref<TextLabel> title = OpenWorldHud::CreateLine("Level Intro UI", {75, -150});
    const Ref<TextLabel> hint = OpenWorldHud::CreateLine("Level Hint UI", {75, -70});
    OpenWorldHud::SetLine(title, Title(CurrentLevel(), RunningMission()));
    OpenWorldHud::SetLine(hint, Hint(CurrentLevel(), RunningMission()));

    co_await WaitSeconds(TitleSeconds);
    OpenWorldHud::SetLine(title, "");
    // Both times count from when the lines appear: the title goes after 6 seconds and the hint 3
    // seconds later, at 9.
    co_await WaitSeconds(HintSeconds - TitleSeconds);
    OpenWorldHud::SetLine(hint, "");
    Owner().Destroy();
}

}  // namespace vandrel
