/*
 * Checks single moments of the story by going straight to them instead of playing all that leads
 * there. A test that needs earlier progress records choices, chapters or difficulty first, then
 * loads the world with Begin or Enter, because the world is set up from that saved state. The Rush
 * helpers and JumpTo then bring the story to the wanted step, and the checks read the popups and
 * texts on screen, the main or side track, and the wallet. Begin takes the number of chapters
 * already done, so Begin(4) opens chapter 5.
 */
#include "support/story.h"

#include "engine/render/quality.h"
#include "game/core/storm_state.h"
#include "game/core/time_hold.h"
#include "game/core/wallet.h"
#include "game/dragon/enemies/boss_telegraph.h"
#include "game/world/explore/open_world_burnables.h"
#include "game/world/open_world_atlas.h"
#include "toolkit/creature/damage.h"

namespace vandrel {
namespace {

class StoryPlay : public StoryTest {
protected:
    /// Starts a side quest after the story's end, with nothing else on offer at the nest.
    void BeginSideQuest(const char* giver) {
        // The epilogue has to be recorded before Begin loads the world, and the jump has to follow
        // it, since it needs a dragon and the giver's place.
        StoryProgress::RecordSideDone("epilogue");
        Begin(7);
        JumpTo(Story().PlacePos(giver) + kUp * 25.0f);
    }

    /// What the revive offer does to an open choice.
    void ReplaceThePopup() {
        // Show takes the place of the popup that is open. Once Yes has closed this one, the second
        // wait gives the earlier question time to return, so that callers can tap its answer at
        // once.
        StoryChoice::Show("Something else", "Yes", "No", {});
        Seconds(0.5);
        Tap("Yes");
        Seconds(0.5);
    }
};

TEST_F(StoryPlay, QuestionsThatAnotherPopupReplacedComeBack) {
    StoryProgress::RecordChaptersDone(1);
    Enter();
    Until("Choose your difficulty", 2);
    ReplaceThePopup();
    Tap("Hard");
    EXPECT_EQ(StoryData::Difficulty(), 2);

    RushTo(Kind::Choice);
    Until("begs for his life", 1);
    ReplaceThePopup();
    Tap("Finish him");
    // The answer given after the interruption counts like any other: it is stored as 1, and the
    // story leaves the choice step instead of asking again.
    EXPECT_EQ(StoryData::ChoiceOf("wounded"), 1);
    EXPECT_FALSE(IsAt(Kind::Choice));
    Until("You never thought of mine", 1);
}

TEST_F(StoryPlay, TheFirstDiscoveryIsAnnouncedOnceTheChapterHasBegun) {
    // The desert is discovered as the chapter loads, a moment before the difficulty question; the title card follows
    // the answer.
    Enter();
    Until("Choose your difficulty", 3);
    Seconds(5);
    Tap("Normal");
    EXPECT_TRUE(Shows("Discovered: Sunscorch Desert"));
    Until([] { return StoryCinematic::Playing(); }, 2, "the title card");
    Seconds(5);
    Until([] { return !StoryCinematic::Playing(); }, 30, "the title card to end");
    Until("Discovered: Sunscorch Desert", 1);
    // The moment it showed before the question is given back: half its time is still to come.
    Seconds(1.5);
    EXPECT_TRUE(Shows("Discovered: Sunscorch Desert"));
}

TEST_F(StoryPlay, AChoiceWaitsForACinematicAndTheReviveOfferEndsOne) {
    Begin(1);
    RushUntil([this] { return Shows("I only carried it"); });
    // The shot lasts 12 seconds and 10 pass, so about 2 are left when the checks run: the story
    // already stands at the choice, but its popup is held back.
    StoryCinematic::Play({{.distance = 20, .seconds = 12}});
    Seconds(10);
    EXPECT_TRUE(IsAt(Kind::Choice));
    EXPECT_FALSE(StoryChoice::Open());
    EXPECT_TRUE(StoryCinematic::Playing());

    // Her death cannot wait for the shot to end: the offer has to cut it off within a second. The
    // question held back until now must then follow once the offer is declined.
    Kill(&Dragon());
    Until("Your dragon has fallen", 1);
    EXPECT_FALSE(StoryCinematic::Playing());
    Seconds(0.5);
    Tap("Give up");
    Until("begs for his life", 1);
}

TEST_F(StoryPlay, QuittingInMidChapterRestartsItWithTheWorldAsItWas) {
    EarlierRun([this] {
        // The second choice, 1, is the burned hideout that the chapter's opening text reports
        // below.
        Choose(0, 1, 0);
        Begin(4);
        RushTo(Kind::Deliver);
    });
    Enter();
    EXPECT_EQ(ObjectsNamed("Story Egg").size(), 3u);
    Until("CHAPTER 5", 4);
    EXPECT_TRUE(Shows("The raiders' hideout burned to the ground."));
    Until("The raiders answer to a chief: an old", 10);
    // Getting as far as Deliver in the earlier run leaves nothing behind: the track is back at
    // step 0, a spoken line, which has no place to fly to.
    EXPECT_EQ(Story().MainTrack()->step, 0);
    EXPECT_FALSE(Story().MainTarget());
    EXPECT_EQ(Find<OpenWorldBurnables>()->CharNear(Story().PlacePos("forestRaiders"), 100), 0);
}

TEST_F(StoryPlay, DyingLosesNeitherTheFightNorTheEgg) {
    const auto dieAndWake = [this] {
        Kill(&Dragon());
        Seconds(1);
        // The tap depends on the popup because a death need not bring up the offer; either way the
        // helper goes on only when she is alive again.
        if (StoryChoice::Open()) Tap("Give up");
        Until([] { return !Dragon().IsDead(); }, 10);
    };
    Begin(1);
    RushTo(Kind::Fight);
    dieAndWake();
    EXPECT_TRUE(Shows("guarding the egg  (2 left)"));

    RushTo(Kind::Say);
    // The jump comes during the talk, so the egg step begins with her 50 above the camp. A second
    // spent there must not count as picking it up.
    JumpTo(Story().PlacePos("desertCamp") + kUp * 50.0f);
    RushTo(Kind::PickEgg);
    Seconds(1);
    EXPECT_TRUE(IsAt(Kind::PickEgg)) << "far too high";
    RushTo(Kind::Deliver);
    dieAndWake();
    // The egg in her care wakes up beside her, within 3 units, and the marker still points to the
    // nest, so the delivery can go on from there.
    EXPECT_LT(Distance(FindObject("Story Egg")->Position(), Dragon().Position()), 3);
    EXPECT_EQ(OpenWorldAtlas::Instance()->MarkerTarget()->position, Story().PlacePos("nest"));
    EXPECT_EQ(Follow(*this, 60), FollowResult::Popup);
    EXPECT_LT(Distance(FindObject("Story Egg")->Position(), Story().PlacePos("nest")), 3);
    Until("Raiders defeated: 2\nChoice: Spared the wounded raider", 1);
}

TEST_F(StoryPlay, TheChiefOnHardInNewGamePlusCallsGuardsAndRages) {
    StoryData::SetDifficulty(2);
    StoryProgress::RecordStoryDone();
    StoryProgress::PrepareNewRun();
    Begin(4);
    Until("New Game+ · CHAPTER 5", 4);
    RushTo(Kind::Fight);
    const StoryTrack& track = *Story().MainTrack();
    // This refers to the creature itself and not to its place in enemies, because the guards are
    // added to that list later and may move its storage.
    Creature& chief = *track.enemies.at(0);
    // Reads the value afresh at each call, so the same lambda shows the bite before and after the
    // rage. Inactive::Include finds the damage dealer even while it is switched off.
    const auto bite = [&] { return chief.Owner().GetBelow<DamageDealer>(Inactive::Include)->value; };
    // The product is 2376 health. The bite below comes to 21, and the rage multiplies it by 1.5
    // once more, to 31.5.
    EXPECT_NEAR(chief.health.max, 4 * 220 * 1.5 * 1.8, 0.1);
    EXPECT_NEAR(bite(), 10 * 1.4 * 1.5, 0.01);
    EXPECT_NEAR(chief.Owner().Get<BossTelegraph>()->damageScale, 1.12, 0.001);

    // A fifth of 2376 is 475.2, low enough for both changes at once. The first frame may bring
    // just the four guards, making five enemies with the chief; the rage has to follow within half
    // a second.
    chief.health.SetValue(0.2f * chief.health.max);
    Frames();
    EXPECT_EQ(track.enemies.size(), 5u);
    EXPECT_EQ(track.phase, 1) << "one change in a frame";
    Until("The Raider Chief is enraged!", 0.5);
    EXPECT_NEAR(bite(), 10 * 1.4 * 1.5 * 1.5, 0.01);
    RushToSummary();
    EXPECT_TRUE(Shows("+1312 coins   +28 gems"));
}

TEST_F(StoryPlay, BetweenChaptersTheNextOnesTitleStandsWithoutAnObjective) {
    Begin(0);
    RushToSummary();
    EXPECT_TRUE(Shows("Chapter 2: Sand and Silence"));
    // The objective is joined to the title with a colon and a space, so an empty one would leave a
    // text that ends in them.
    for (const std::string& text : Texts()) EXPECT_FALSE(text.ends_with(": ")) << text;
}

TEST_F(StoryPlay, SentriesPayWhenPassedAndAttackWhenNot) {
    Choose(0, 0, 0);
    Begin(5);
    RushTo(Kind::Sneak);
    // At 52 above the sentry she passes unnoticed, while 44 further down raises the alarm, so the
    // edge of its sight lies between the two heights.
    JumpTo(Story().PlacePos("sentry2") + kUp * 52.0f);
    EXPECT_FALSE(Story().MainTrack()->alarm);
    const int gems = Wallet::Gems();
    JumpTo(*Story().MainTarget() + kUp * 60.0f);
    EXPECT_EQ(Wallet::Gems(), gems + 5);

    // The chapter, left and played again, does not pay twice.
    Begin(5);
    RushTo(Kind::Sneak);
    JumpTo(*Story().MainTarget() + kUp * 60.0f);
    EXPECT_FALSE(IsAt(Kind::Sneak));
    EXPECT_EQ(Wallet::Gems(), gems + 5);

    Begin(5);
    RushTo(Kind::Sneak);
    JumpTo(Story().PlacePos("sentry2") + kUp * 44.0f);
    EXPECT_EQ(Story().MainObjective(), "Spotted! Fight off the sentries  (3 left)");
    EXPECT_TRUE(ObjectsNamed("Frost Sentry").empty());
    const int afterAlarm = Wallet::Gems();
    RushUntil([] { return !IsAt(Kind::Sneak); });
    EXPECT_EQ(Wallet::Gems(), afterAlarm);
}

TEST_F(StoryPlay, RingsCountInOrderAndAKilledThiefIsCaught) {
    Begin(2);
    RushTo(Kind::Rings);
    const StoryTrack& track = *Story().MainTrack();
    // Flying through the second ring first must leave the counter at 0, since the first is still
    // the one to take.
    JumpTo(track.rings[1].center);
    EXPECT_EQ(track.counter, 0);
    EXPECT_EQ(std::ranges::count_if(track.rings, [](const Ring& ring) { return ring.line->IsEnabled(); }), 3);
    EXPECT_FALSE(FindObject("Story Beam"));

    RushTo(Kind::Chase);
    EXPECT_TRUE(track.egg->IsWithin(track.flyer->Owner()));
    // Killing the thief has to end the chase as catching him does, with the egg moving from his
    // object to hers.
    Kill(track.flyer);
    Until("You caught the thief!", 0.5);
    EXPECT_TRUE(track.egg->IsWithin(Dragon().Owner()));
}

TEST_F(StoryPlay, AnEscortFetchesAStragglerAndIsFinishedAloneOnceDead) {
    Choose(0, 0, 0);
    BeginSideQuest("scorch2");
    RushTo(Kind::Escort);
    const StoryTrack& track = *Story().SideTrack();
    // This puts her 120 away along z and 30 higher, too far from him, which starts the 12 second
    // countdown. He turns back within 13, and as she gets no controls here, it is he who must
    // close the gap.
    JumpTo(Dragon().Position() + Vec3(0, 30, -120));
    Until("Stay close to him!  12s", 1);
    Until([&] { return track.turnedBack; }, 13);
    Until([&] { return !track.turnedBack; }, 40);

    Kill(track.flyer);
    Frames();
    // With him dead the goal becomes the last place of the route, and reaching it alone ends the
    // step.
    EXPECT_EQ(track.target, Story().PlacePos("escort4"));
    JumpTo(*track.target + kUp * 30.0f);
    EXPECT_TRUE(IsAt(Kind::Say));
}

TEST_F(StoryPlay, RaidersWhoSpeakShowTheirFaces) {
    const auto face = [] { return FindObject("Portrait") != nullptr; };
    Quality::SetLevel(2);
    Choose(0, 0, 0);
    BeginSideQuest("scorch2");
    Until("the mother who spared me", 3);
    EXPECT_TRUE(Shows("Side: Safe Passage"));
    EXPECT_FALSE(Shows("Safe Passage -")) << "nothing to do yet, so nothing after the title";
    RushUntil([this] { return Shows("Ambush! They found me!"); });
    EXPECT_TRUE(face()) << "the one she escorts";
    RushUntil([this] { return Shows("Home. Thank you, mother."); });
    EXPECT_TRUE(face()) << "on his way home";

    Begin(1);
    RushUntil([this] { return Shows("I only carried it"); });
    EXPECT_TRUE(face()) << "the raider who lies beaten";
}

TEST_F(StoryPlay, PausedTheMainLineNamesTheChapterAndAnObjectiveOnlyWhenThereIsOne) {
    Begin(0);
    const auto pausedLine = [this] {
        // The hold lasts as long as this object, so time runs again when the lambda returns. The
        // frame in between lets the label take on its paused text, which is returned as a copy.
        TimeHold pause;
        pause.Stop();
        Frames();
        return FindObject("Story Main UI")->GetBelow<TextLabel>()->text;
    };
    RushTo(Kind::Say);
    EXPECT_EQ(pausedLine(), "Chapter 1: The Empty Nest");
    RushTo(Kind::GoTo);
    EXPECT_EQ(pausedLine(), "Chapter 1: The Empty Nest: " + Story().MainObjective());
}

TEST_F(StoryPlay, AnOrbOpensItsMemoryWhichHoldsTheChapterAndTakesItsStormAlong) {
    Begin(3);
    RushTo(Kind::GoTo);
    EXPECT_FALSE(FindObject("Side Quest: Memory: The Storm"));
    JumpTo(FindObject("Kael's Memory 5")->Position());
    EXPECT_TRUE(StoryData::SecretFound(5));
    Until("You are Kael, years ago.", 2);
    EXPECT_TRUE(StormState::ForceStorm);

    // Defend is a step of the memory's own track. The main track stays at GoTo with the nest as
    // its target, wherever she flies in the meantime.
    RushTo(Kind::Defend);
    JumpTo(Story().PlacePos("forestEdge") + kUp * 20.0f);
    EXPECT_TRUE(Story().MainTrack()->IsAt(Kind::GoTo));
    EXPECT_EQ(Story().MainTarget(), Story().PlacePos("nest"));
    EXPECT_FALSE(FindObject("Story Beam"));

    Enter();
    // ForceStorm is static and outlives the scene, so loading the world again has to clear it. The
    // orb, once found, gives way to a side quest that offers its memory.
    EXPECT_FALSE(StormState::ForceStorm);
    EXPECT_FALSE(FindObject("Kael's Memory 5"));
    EXPECT_TRUE(FindObject("Side Quest: Memory: The Storm"));
}

}  // namespace
}  // namespace vandrel
