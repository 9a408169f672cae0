/*
 * Carries a quest from its start to its reward. StartMain fills the main track and runs Begin, a
 * coroutine that waits out the delay and any pause, shows an intro or a banner and then calls Next
 * for the first step. At the end FinishQuest pays and passes on to FinishSideQuest or
 * FinishChapter, and the latter starts the following chapter until the last is done. Both of these
 * reset their track, so whatever needs its data has to run before that.
 */
#include "engine/math/format.h"
#include "game/core/game_events.h"
#include "game/core/loc.h"
#include "game/core/wallet.h"
#include "game/progress/dragon_pass.h"
#include "game/progress/story_progress.h"
#include "game/story/open_world_story.h"
#include "game/story/story_cards.h"
#include "game/story/story_summary.h"
#include "game/ui/open_world_sfx.h"
#include "game/world/open_world_map.h"
#include "game/world/story_cinematic.h"

namespace vandrel {
namespace {

using Sound = OpenWorldSfx::Sound;

// Seconds.
constexpr float kTitleBanner = 4;
constexpr float kTitlePause = 1.5f;
constexpr float kRewardBanner = 5;
constexpr float kEndingBanner = 9;
constexpr float kBetweenChapters = 5;

/// The intro looks at a point this far above the quest's first place, unless the player is there already.
constexpr float kPlaceFocusHeight = 8;
constexpr float kPlaceShotBeyond = 30;

/// Empty for a quest that goes nowhere.
std::string_view FirstPlace(const StoryData::Quest& quest) {
    // A step's single place wins over its list, and steps with neither are passed over.
    for (const StoryData::Step& step : quest.steps) {
        if (!step.place.empty()) return step.place;
        if (!step.places.empty()) return step.places.front();
    }
    return {};
}

std::string EndingTitle(std::string_view id) { return Loc::T(StoryData::GetEnding(id).title); }

}  // namespace

// Begin keeps the address of the track inside the optional across its waits, so main must not be
// reset or replaced before the first step has begun.
void OpenWorldStory::StartMain(int chapterIndex, float delay) {
    Run(Begin(&main.emplace(StoryData::Chapters().at(chapterIndex)), delay));
}

// A track cannot end before its first step, so the pointer holds.
Routine OpenWorldStory::Begin(Track* track, float delay) {
    co_await WaitSeconds(delay);
    // An intro would hide the popup that has stopped time.
    while (Time::Scale() == 0) co_await NextFrame();
    // Taken after the waits, so neither the delay nor a pause counts towards the quest's time.
    track->startTime = Time::Now();
    OpenWorldSfx::Play(track->IsSide() ? Sound::Secret : Sound::RegionDiscovered);

    const Quest& quest = *track->quest;
    // Chapters and memories get a cinematic. Other side quests get a banner, as does any quest
    // without a player to film.
    if (player && (quest.memory || !quest.side)) {
        // Comes before the intro, so its first shot, which follows the player, already shows the
        // memory's tint.
        if (quest.memory) StartMemory(quest);
        PlayIntro(*track);
        while (StoryCinematic::Playing()) co_await NextFrame();
    } else {
        // A chapter gets here only when there is no player, and only a chapter carries the prefix.
        const std::string prefix = !quest.side && StoryProgress::Plus() ? Loc::T("New Game+") + Loc::Colon() : "";
        OpenWorldMap::Announce(prefix + Loc::T(quest.title), kTitleBanner);
        co_await WaitSeconds(kTitlePause);
    }
    Next(*track);
}

void OpenWorldStory::PlayIntro(const Track& track) const {
    const float yaw = PlayerYaw();
    // The camera swings 60 degrees, centred on the yaw opposite to the player's: from a yaw of 90
    // it goes from 240 to 300.
    std::vector<StoryCinematic::Shot> shots{{.focus = player->Position(),
                                             .yawFrom = yaw + 150,
                                             .yawTo = yaw + 210,
                                             .pitch = 24,
                                             .distance = 20,
                                             .seconds = 3,
                                             .follow = player->Owner()}};
    const std::string_view place = FirstPlace(*track.quest);
    const Vec3 focus = PlacePos(place) + kUp * kPlaceFocusHeight;
    // At 29 metres from the raised point the player's shot plays alone. From 30 on, the place
    // follows for 3.5 seconds more.
    if (!place.empty() && PlayerDistance(focus) >= kPlaceShotBeyond) {
        shots.push_back(
            {.focus = focus, .yawFrom = yaw - 30, .yawTo = yaw + 40, .pitch = 22, .distance = 70, .seconds = 3.5f});
    }
    // A side quest with an intro is a memory. ChapterIndex has a meaning only for quests in the
    // chapter list, being an offset into it.
    const StoryCards::TitleCard card =
        track.IsSide() ? StoryCards::MemoryCard(*track.quest) : StoryCards::ChapterCard(track.ChapterIndex());
    StoryCinematic::Play(std::move(shots), card.title, card.subtitle, card.recap);
}

void OpenWorldStory::FinishQuest(Track& track) {
    // Held until the function returns, so it spans the payment, the pass experience and the
    // recording of progress.
    const Wallet::Transaction together;
    const Quest& quest = *track.quest;
    // The factors are multiplied before the one rounding: 1.5 for New Game+ and a multiplier of
    // 1.5 turn 25 coins into 56.25, paid as 56.
    const float factor = (StoryProgress::Plus() ? plusRewards : 1) * StoryData::RewardMultiplier();
    const int coins = RoundToInt(factor * quest.coins);
    const int gems = RoundToInt(factor * quest.gems);
    // EndMemory reads the side track, so it has to run before FinishSideQuest resets it.
    if (quest.memory) EndMemory();
    Wallet::Pay(coins, gems);
    DragonPass::AddXp(quest.passXp, quest.title);
    // The track's references go with its reset below, so its objects are destroyed first. An egg
    // still being carried is left alone.
    if (track.beam) track.beam->Destroy();
    if (track.egg && !track.carrying) track.egg->Destroy();

    const std::string reward = Loc::T(Format("+{0} coins +{1} gems", coins, gems));
    quest.side ? FinishSideQuest(reward) : FinishChapter(coins, gems, reward);
    OpenWorldSfx::Play(Sound::DailyDone);
    BuildSideGivers();
}

void OpenWorldStory::FinishSideQuest(const std::string& reward) {
    const Quest& quest = *side->quest;
    // The track only points to its quest, so the reference above stays usable after the reset.
    side.reset();
    StoryProgress::RecordSideDone(quest.id);
    if (quest.id == "side_sky") {
        OpenWorldMap::Announce(Loc::T("TRUE ENDING") + Loc::Colon() + EndingTitle("sky") + "  " + reward,
                               kEndingBanner);
    } else {
        OpenWorldMap::Announce(Loc::T(Format("Side quest complete: {0}!", quest.title)) + "  " + reward, kRewardBanner);
    }
}

void OpenWorldStory::FinishChapter(int coins, int gems, const std::string& reward) {
    const Quest& quest = *main->quest;
    const int done = main->ChapterIndex() + 1;
    // The count of finished chapters is also the index of the next: finishing index 0 gives 1,
    // which StartMain takes below.
    ending = done == StoryData::kChapterCount;
    StorySummary::Show(Loc::T(ending ? "Story complete" : "Chapter complete"), Loc::T(quest.title),
                       StoryCards::SummaryLines(*main, coins, gems), coins);
    // The summary lines above are made from the track, so it cannot be reset any earlier.
    main.reset();
    StoryProgress::RecordChaptersDone(done);
    GameEvents::StoryChapter(done);

    if (ending) {
        StoryProgress::RecordStoryDone();
        OpenWorldMap::Announce(Format("{0}{1}{2}  ({3})  {4}", Loc::T("THE END"), Loc::Colon(),
                                      EndingTitle(StoryData::LastEnding()), StoryCards::EndingsCount(), reward),
                               kEndingBanner);
    } else {
        OpenWorldMap::Announce(Loc::T(Format("{0} complete!", quest.title)) + "  " + reward, kRewardBanner);
        StartMain(done, kBetweenChapters);
    }
}

}  // namespace vandrel
