// The last chapter, its endings, and the world the story leaves behind.
#include "game/core/wallet.h"
#include "game/world/explore/open_world_burnables.h"
#include "game/world/open_world_day_cycle.h"
#include "support/posed_skin.h"
#include "support/story.h"

namespace vandrel {
namespace {

using StoryEnding = StoryTest;

TEST_F(StoryEnding, ADefenceRunsOnlyWhileSheHoldsTheNest) {
    Choose(0, 0, 1);
    Begin(6);
    const Vec3 nest = Story().PlacePos("nest");
    // About 98 metres from the nest, too far off to hold it: five seconds later no raider has come
    // and the count still stands at 0.
    JumpTo(nest + Vec3(-90, 40, 0));
    RushTo(Kind::Defend);
    const StoryTrack& track = *Story().MainTrack();
    Seconds(5);
    EXPECT_TRUE(track.enemies.empty());
    EXPECT_EQ(Story().MainObjective(), "Defend your clutch through the night  0/40s");

    JumpTo(nest + kUp * 30.0f);
    EXPECT_EQ(Story().MainObjective(), "Defend your clutch through the night  0/40s  (2 raiders)");
    RushUntil([&] { return track.wave == 3; });
    // The third wave comes after two thirds of the 40 seconds: 40 * 2 / 3 = 26.67.
    EXPECT_NEAR(track.timer, 26.67, 0.1);
    EXPECT_EQ(track.enemies.size(), 7u);
    RushToSummary();
    for (const char* line : {"STORY COMPLETE", "Raiders defeated: 7", "Ending: Mother's Home", "Mercy shown: 2/3",
                             "Endings 1/4", "Side quests: 0/5"}) {
        EXPECT_TRUE(Shows(line)) << line;
    }
}

TEST_F(StoryEnding, AnEndingPaysAndNamesItsSkinOnlyTheFirstTime) {
    Choose(0, 0, 0);
    StoryProgress::RecordSideDone("epilogue");
    Begin(6);
    // Two runs with the same choices: the first pays 40 gems and names the skin, the second does
    // neither.
    for (const int gems : {40, 0}) {
        RushUntil(StoryCinematic::Playing);
        RushUntil([this] { return Shows("Five pairs of eyes"); });
        // Read once the hatching line is on screen, so that only the ending's own pay falls
        // between the two readings.
        const int before = Wallet::Gems();
        RushTo(Kind::Ending);
        EXPECT_EQ(Wallet::Gems() - before, gems);
        EXPECT_TRUE(FindObject("Raider Chief (at peace)"));
        StoryCinematic::Interrupt();
        Until("Ending: The Peace of Wings", 1);
        EXPECT_EQ(Shows("Dawn skin unlocked!"), gems > 0);
        Until("drifting on the wind... 0/6", 40);
        RushToSummary();
        // Still false after the first run and true after the second, which was prepared as a new
        // run below.
        EXPECT_EQ(StoryProgress::PlusDone(), gems == 0);
        StoryProgress::PrepareNewRun();
        Begin(6);
    }
}

TEST_F(StoryEnding, TheHatchingShowsTheMotherAndEveryHatchlingFromAboveTheNest) {
    constexpr float kWideShot = 25;  // metres from the nest
    Choose(0, 0, 0);
    Begin(6);
    RushUntil([this] { return Shows("Five pairs of eyes"); });
    const Camera& camera = *Camera::Main();
    const Vec3 nest = Story().PlacePos("nest");
    const auto hatchlings = ObjectsNamed("Your Hatchling");
    ASSERT_EQ(hatchlings.size(), 5u);
    const auto onScreen = [&](Vec3 point) {
        const Vec3 pixel = camera.WorldToScreen(point);
        const Vec2 size = camera.PixelSize();
        // In front of the camera and within the middle 70% of the height: on a screen 720 pixels
        // high, y has to lie between 108 and 612.
        return pixel.z > 0 && pixel.x > 0 && pixel.x < size.x && pixel.y > 0.15f * size.y && pixel.y < 0.85f * size.y;
    };
    const auto& mother = *Dragon().Owner().GetBelow<SkinnedMeshRenderer>();
    int closeLooks = 0;
    float lastAway = 0;
    // Each point that her body or the ending's guest hides, once for every look.
    std::map<std::string, int> hidden;
    // The whole of every close shot, from one end of its sweep to the other; the eye stays put as a shot cuts in.
    for (int sample = 0; sample < 240 && StoryCinematic::Playing(); ++sample) {
        // With 240 samples of a quarter second, the loop gives up after 60 seconds at the latest.
        Seconds(0.25);
        const Vec3 eye = camera.Owner().Position();
        const float away = Distance(eye, nest);
        // A jump of more than 0.3 metres between two samples is taken for a cut, and that sample
        // is skipped. The exchange stores the new distance before a skip, so the next sample is
        // compared with this one. The first is compared with 0 and so is skipped as well.
        const bool cut = std::abs(away - std::exchange(lastAway, away)) > 0.3f;
        if (away > kWideShot || cut) continue;
        ++closeLooks;
        EXPECT_GT(eye.y - nest.y, 8) << "above the rim, not among its branches";
        const Vec3 face = Dragon().Owner().FindBelow("Head")->Position();
        EXPECT_TRUE(onScreen(Dragon().Center()));
        EXPECT_TRUE(onScreen(face));

        std::vector<Triangle> inTheWay;
        if (const Object* guest = FindObject("Raider Chief (at peace)")) {
            // Her face is tested against the guest alone. Her own triangles join the list only
            // afterwards, since her head would otherwise count as hiding itself.
            inTheWay = PosedTriangles(*guest->GetBelow<SkinnedMeshRenderer>());
            if (Blocks(inTheWay, eye, face)) ++hidden["her face"];
        }
        // Posed again for each look because she moves. The hatchlings are not in the list, so one
        // standing before another is not counted.
        std::ranges::copy(PosedTriangles(mother), std::back_inserter(inTheWay));
        for (const Object* hatchling : hatchlings) {
            const Bounds bounds = hatchling->GetBelow<SkinnedMeshRenderer>()->WorldBounds();
            EXPECT_TRUE(onScreen(bounds.Center())) << hatchling->Name();
            // The middle, the top and the head are tested one by one, so a hatchling can be
            // counted up to three times in a look.
            for (const Vec3& point :
                 {bounds.Center(), WithY(bounds.Center(), bounds.max.y), hatchling->FindBelow("Head")->Position()}) {
                if (Blocks(inTheWay, eye, point)) ++hidden[hatchling->Name()];
            }
        }
    }
    // Without enough close looks, the empty map below would prove nothing.
    EXPECT_GT(closeLooks, 40);
    EXPECT_THAT(hidden, testing::IsEmpty()) << "in " << closeLooks << " looks";
}

TEST_F(StoryEnding, WithAllOfKaelsMemoriesTheEndingPointsToHisPeak) {
    // The line about the peak needs the whole collection, so each side quest and each secret is
    // recorded before the chapter begins.
    for (const StoryData::Quest& quest : StoryData::SideQuests()) StoryProgress::RecordSideDone(quest.id);
    for (int orb = 0; orb < std::ssize(StoryData::Secrets()); ++orb) StoryData::RecordSecret(orb);
    Begin(6);
    RushTo(Kind::Ending);
    StoryCinematic::Interrupt();
    Until("The wind on Kael's peak is singing. As if it's calling me.", 40);
}

TEST_F(StoryEnding, TheStoryStaysInTheWorldAfterItsEnd) {
    Choose(0, 1, 0);
    StoryProgress::RecordStoryDone();
    Begin(7);
    EXPECT_EQ(ObjectsNamed("Your Hatchling").size(), 5u);
    // The hatchlings have taken the place of the eggs, so a world that shows both has not taken in
    // the end of the story.
    EXPECT_TRUE(ObjectsNamed("Story Egg").empty());
    EXPECT_FALSE(Story().MainTrack());
    Until("Ashka's Clutch: the end. Fly free, or start again from the menu.", 0.5);
    EXPECT_TRUE(FindObject("Side Quest: Epilogue: First Flight"));
    EXPECT_EQ(Find<OpenWorldBurnables>()->CharNear(Story().PlacePos("forestRaiders"), 100), 0) << "burned for good";
    EXPECT_NEAR(Find<OpenWorldDayCycle>()->TimeOfDay(), 0.9, 0.01);
}

}  // namespace
}  // namespace vandrel
