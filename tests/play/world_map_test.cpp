/*
 * Plays the open world's chart, pause pages and nest by touch, and checks what comes of it in the
 * texts on screen, the wallet, the atlas and the dragon's position. Flags, mode and earlier runs
 * are arranged before Visit, so that the world loads with them in place. From there a test opens a
 * page from the pause menu, acts on it and reads the outcome. The tests of the legend compare two
 * sets of symbols, one gathered from the chart and one from its legend.
 */
#include <algorithm>
#include <array>
#include <ranges>
#include <set>

#include "game/core/open_world_modes.h"
#include "game/core/wallet.h"
#include "game/progress/story_data.h"
#include "game/progress/world_flags.h"
#include "game/world/explore/activities.h"
#include "game/world/explore/open_world_pause_pages.h"
#include "game/world/open_world_atlas.h"
#include "support/free_roam.h"

namespace vandrel {
namespace {

using Mode = OpenWorldModes::Mode;

class WorldMapPlay : public FreeRoamTest {
protected:
    // Its height is 0 and not that of the ground, so distances to it are measured flat.
    static constexpr Vec3 kNest{545, 0, 470};

    static OpenWorldAtlas& Atlas() { return *OpenWorldAtlas::Instance(); }
    // Takes the label without its " Button" ending. The button must exist, as the result of the
    // search is not checked.
    static bool Usable(const std::string& label) { return FindObject(label + " Button")->Get<Button>()->IsUsable(); }

    void Open(std::string_view page) {
        Tap("Button_Pause");
        Seconds(0.5);
        Tap(page);
        Seconds(0.5);
    }

    void TapChart(Vec3 place) {
        const Box2 chart = RectOf(*FindObject("Map Frame")->FindChild("Map")).ScreenBox();
        // ToMap01 gives the place as a fraction of the chart, so a place at (0.5, 0.5) is tapped
        // in the middle of the chart, wherever the layout has put it.
        TapAt(chart.min + Atlas().ToMap01(place) * chart.Size());
    }

    /// What tells one symbol from another: its sprite and its colour.
    using Symbol = std::pair<std::string, std::array<float, 4>>;

    /// The symbols under a layer of the chart, but for those that lie hidden under another one.
    static std::set<Symbol> Symbols(const Object& layer) {
        std::set<Symbol> symbols;
        for (int i = 0; i < layer.ChildCount(); ++i) {
            const Object& symbol = layer.Child(i);
            const auto covers = [&](int above) {
                const UiRect& top = RectOf(layer.Child(above));
                return top.anchorMin == RectOf(symbol).anchorMin && top.position == RectOf(symbol).position;
            };
            // Only later siblings are asked, as those are the ones drawn on top. Two symbols count
            // as stacked when anchor and position are equal; their sizes play no part.
            if (std::ranges::any_of(std::views::iota(i + 1, layer.ChildCount()), covers)) continue;
            // A face without a sprite is drawn as a diamond, which goes by its colour alone.
            const Object* face = symbol.FindChild("Face");
            if (const Image* image = face ? face->Get<Image>() : nullptr) {
                const Color color = image->color;
                // The colour goes in as an array because a set needs an order, which arrays and
                // strings bring along.
                symbols.insert({image->sprite ? image->sprite->name : "", {color.r, color.g, color.b, color.a}});
            }
        }
        return symbols;
    }

    /// Everything in the world but its eggs.
    static void StoreAllButTheEggs() {
        using namespace WorldFlags;
        for (const std::string_view prefix : {kCampCleared, kChest, kRaceDone, kSecret, std::string_view("Lore_")}) {
            // Numbers 0 to 11 are set for each of the five prefixes, 60 flags in all.
            for (int i = 0; i < 12; ++i) Preferences::SetFlag(Numbered(prefix, i), true);
        }
        Preferences::SetFlag(kFrostWyrmDefeated, true);
    }

    /// Every symbol drawn on the open chart has its line in the legend; returns those drawn.
    static std::set<Symbol> ExpectTheLegendNamesTheChart() {
        const std::set<Symbol> named = Symbols(*FindObject("Legend"));
        const std::set<Symbol> drawn = Symbols(*FindObject("Map Frame")->FindChild("Map/Icons"));
        // A flag of one colour is a race and of another a perch, so a sprite that the legend names more than once must
        // be named in each colour drawn. One that it names once stands for one thing, as a sleeping or a waking lair
        // does. A diamond is told apart by its colour only.
        const auto namings = [&](const std::string& sprite) {
            // The legend's symbols are a set, so two lines with the same sprite and colour count
            // as one naming here.
            return std::ranges::count_if(named, [&](const Symbol& symbol) { return symbol.first == sprite; });
        };
        for (const auto& [sprite, color] : drawn) {
            EXPECT_TRUE((!sprite.empty() && namings(sprite) == 1) || named.contains({sprite, color}))
                << (sprite.empty() ? "a diamond" : sprite) << " in " << color[0] << ", " << color[1] << ", "
                << color[2];
        }
        // A chart without symbols would pass the loop unseen, so a caller can check how many there
        // were.
        return drawn;
    }
};

// The first run completes Frostpeak by its eggs, sees the reward paid and is killed. The second
// must find the region liberated without paying for it again.
TEST_F(WorldMapPlay, TheLastEggsLiberateARegionWhichPaysOnceEver) {
    EarlierRun(
        [&] {
            StoreAllButTheEggs();
            Visit();
            for (const Errand& egg : Activities::Running().Eggs()) {
                // Checked before each egg is touched: with the two eggs that Frostpeak counts
                // below, the look at the second shows that the first alone did not liberate the
                // region.
                EXPECT_FALSE(OpenWorldAtlas::Liberated("Frostpeak") && egg.position.x > 1000);
                if (egg.position.x > 1000) Touch(egg.position);
            }
            Touch({500, 250, 500});
            // Read after the eggs have been touched, so that whatever they paid stays out of the
            // difference.
            const Int2 before{Wallet::Coins(), Wallet::Gems()};
            Until("Frostpeak liberated!  +1500 coins +30 gems", 7);
            EXPECT_EQ(Int2(Wallet::Coins(), Wallet::Gems()) - before, Int2(1500, 30));
        },
        Ending::Killed);
    Start();
    // Read before the world is loaded, so that a reward paid again during loading would show up in
    // the comparison.
    const int gems = Wallet::Gems();
    Visit();
    Seconds(7);
    EXPECT_EQ(Wallet::Gems(), gems);
    Open("Map");
    // Two measures, each named: how much of the world was seen, and how much of each region was done.
    EXPECT_TRUE(Shows("World explored: "));
    Tap("Regions");
    Seconds(1);
    EXPECT_TRUE(Shows("Frostpeak  Liberated: 100%   Liberated!\nDiscovered 1/1  ·  Eggs 2/2  ·  Camps 1/1"));
    EXPECT_TRUE(Shows("Sunscorch Desert  Liberated: 85%   100%: +1500 coins +30 gems"));
    Tap("Quests");
    Seconds(1);
    // Shows passes over text that a scroll view clips, so the list has to be dragged before its
    // lower entries can be checked.
    Drag({640, 200}, {640, 600}, 0.3);
    Seconds(0.5);
    EXPECT_TRUE(Shows("Raider camps\nAll cleared!"));
}

TEST_F(WorldMapPlay, StoryModeLiberatesNothingAndListsOnlyWhatRuns) {
    StoreAllButTheEggs();
    // With the eggs stored too, the desert stands at 100 percent, which leaves the mode as the
    // reason that it is not liberated.
    for (int egg = 0; egg < 30; ++egg) Preferences::SetFlag(WorldFlags::Numbered(WorldFlags::kEgg, egg), true);
    StoryData::SetDifficulty(1);
    OpenWorldModes::Select(Mode::Story);
    Visit();
    // As long as the free roam test allows for its liberation message, so a late one would be
    // noticed.
    Seconds(7);
    EXPECT_EQ(Atlas().RegionOf(WorldFlags::kDesert)->Percent(), 100);
    EXPECT_FALSE(OpenWorldAtlas::Liberated(WorldFlags::kDesert));

    Until([&] { return CanTap("Button_Pause"); }, 60, "the opening scene to end");
    Open("Map");
    TapChart({300, 0, 300});
    EXPECT_FALSE(Usable("Fly there"));
    Tap("Quests");
    Seconds(1);
    EXPECT_TRUE(Shows(StoryData::Chapters()[0].title + std::string("\n")));
    EXPECT_FALSE(Shows("Raider camps") || Shows("Ring races") || Shows("Elder Wyrm"));
}

TEST_F(WorldMapPlay, ATapSetsTheWaypointAndSheFliesOnlyToExploredLand) {
    constexpr Vec3 kSea{1150, 0, 700};
    constexpr Vec3 kDunes{200, 0, 600};
    Visit();
    // The sea is revealed first, so that it is not barred merely for being unexplored. The second
    // barred place lies far outside this circle.
    Atlas().RevealAround(kSea, 100);
    Open("Map");
    TapChart({-25, 0, 500});
    EXPECT_FALSE(Atlas().HasWaypoint());
    for (const Vec3& barred : {kSea, Vec3(250, 0, 1500)}) {
        TapChart(barred);
        // A barred place still takes the waypoint; only the flight there is refused.
        EXPECT_LT(FlatDistance(Atlas().Waypoint(), barred), 6);
        EXPECT_FALSE(Usable("Fly there"));
    }
    Tap("Clear waypoint");
    EXPECT_FALSE(Atlas().HasWaypoint());

    TapChart(kDunes);
    const Vec3 ground = Atlas().Waypoint();
    Tap("Fly there");
    Seconds(0.2);
    // She should appear 45 above the waypoint, already flying, and with time running again
    // although the menu was never closed by hand.
    EXPECT_LT(Distance(Pilot::Dragon().Position(), ground + kUp * 45.0f), 5);
    EXPECT_TRUE(Pilot::Dragon().IsFlying());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(WorldMapPlay, TheLegendNamesEverySymbolOnTheChart) {
    Visit();
    // The circle is wide enough to bring out symbols from all over the world, not only those
    // around the start.
    Atlas().RevealAround({650, 0, 875}, 1200);
    Open("Map");
    EXPECT_GE(ExpectTheLegendNamesTheChart().size(), 9u) << "you, the nest, camps, elites, lairs, thermals, and the "
                                                            "flags of races, the weekly race, slaloms and perches";
}

TEST_F(WorldMapPlay, TheStorysTargetHasItsLineInTheLegend) {
    StoryData::SetDifficulty(1);
    OpenWorldModes::Select(Mode::Story);
    Visit();
    Until([&] { return Shows("Fly home to your nest"); }, 60, "the first goal");
    Open("Map");
    // Without this the legend check could pass on a chart that does not show the target at all.
    ASSERT_NE(FindObject("Map Frame")->FindChild("Map/Icons/Story Target"), nullptr);
    ExpectTheLegendNamesTheChart();
}

TEST_F(WorldMapPlay, TrackLeadsToTheNearestOpenCampAndEscapeGoesBack) {
    Visit();
    // Worked out before the menu opens, from where she is then. At least one camp must still be
    // open, or there is nothing to dereference.
    const Vec3 camp = *NearestOpen(Activities::Running().Camps(), Pilot::Dragon().Position());
    Open("Map");
    Tap("Quests");
    Seconds(1);
    Tap("Change");
    EXPECT_EQ(StoryData::Difficulty(), 2);
    Seconds(1);
    Drag({640, 200}, {640, 600}, 0.3);
    Seconds(0.5);
    EXPECT_TRUE(Shows("Elder Wyrm\nLocked: clear raider camps first"));
    EXPECT_TRUE(Shows("Frost Wyrm\nLocked: Defeat the Elder Wyrm to wake it"));
    Tap("Track");
    EXPECT_LT(FlatDistance(Atlas().Waypoint(), camp), 0.1f);
    EXPECT_TRUE(Shows("Raider camp: "));
    Press(Key::Escape);
    Seconds(0.5);
    // Escape leaves the quest page for the pause menu, where this button is, and does not end the
    // pause.
    EXPECT_TRUE(CanTap("Fast travel"));
}

TEST_F(WorldMapPlay, FastTravelEndsThePauseEvenWhileARestartIsAsked) {
    Visit();
    // Takes her into the desert, so that the list has a visited region to offer while Frostpeak,
    // where she has not been, must stay off it.
    Touch({200, 200, 200});
    // Leaves the question about restarting open, and the next tap goes past it.
    Open("Restart");
    Tap("Fast travel");
    Seconds(1);
    EXPECT_TRUE(Shows("Sunscorch Desert"));
    EXPECT_FALSE(Shows("Frostpeak"));
    Tap("Fly here");
    Seconds(0.2);
    EXPECT_EQ(Time::Scale(), 1);
    // From (200, 200) to the nest is about 438, so she cannot pass this by staying where she was.
    EXPECT_LT(FlatDistance(Pilot::Dragon().Position(), kNest), 5);
}

TEST_F(WorldMapPlay, ABoughtDecorationStandsAtTheNestAfterARestart) {
    EarlierRun(
        [&] {
            Visit();
            // Tops the purse up to exactly 800 whatever it held. The ring then leaves 0 coins, and
            // the skull must already be out of reach.
            Wallet::Pay(800 - Wallet::Coins());
            Open("Decorate nest");
            EXPECT_FALSE(Usable("Dragon skull"));
            Tap("Stone ring Button");
            EXPECT_TRUE(Shows("Coins: 0") && Shows("Placed"));
        },
        Ending::Killed);
    Visit();
    const Object& ring = *FindObject("Nest Decoration Stone ring");
    ASSERT_EQ(ring.ChildCount(), 3);
    // The distance is taken from one of the pieces, as the parent shares its position with the
    // first piece and does not mark the nest's centre.
    EXPECT_NEAR(FlatDistance(ring.Child(2).Position(), kNest), 17, 0.01f);
    EXPECT_EQ(ring.Position(), ring.Child(0).Position());
}

TEST_F(WorldMapPlay, TimedModesPlaceEveryDecorationButAddNoButtons) {
    for (const auto& deco : NestDecorations::All()) NestDecorations::Grant(deco);
    OpenWorldModes::Select(Mode::Arena);
    Visit();
    EXPECT_EQ(Find<OpenWorldPausePages>()->PlacedCount(), 9);
    // Hidden objects are searched too, since the menu is closed and a plain search could miss a
    // button that does exist.
    EXPECT_EQ(FindObject("Fast travel Button", Inactive::Include), nullptr);
}

}  // namespace
}  // namespace vandrel
