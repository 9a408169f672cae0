/*
 * Plays the tower defense level through touch, mouse and keys, and reads the outcome from the
 * level, the HUD and the camera rig. The fixture's constructor loads the scene and lets a second
 * pass before a test begins, because the static accessors dereference objects that exist only in
 * the loaded level. Grid cells are turned into screen pixels through the rig, and the build
 * helpers send those pixels back as input, so a build passes through the same HUD and placement
 * code as a player's. Most checks on building rest on the gold, which starts at 220.
 */
#include "content/scenes/tower_defense/island.h"
#include "engine/input/input_feed.h"
#include "engine/math/strings.h"
#include "game/core/time_hold.h"
#include "game/levels/towerdefense/hud/game_ui.h"
#include "game/levels/towerdefense/input/camera_rig.h"
#include "support/fixtures.h"

namespace vandrel::TowerDefense {
namespace {

class TowerDefensePlay : public PlayTest {
protected:
    TowerDefensePlay() {
        Start("TowerDefense");
        Seconds(1);
    }

    static LevelManager& Level() { return *LevelManager::Instance(); }
    static GameUI& Hud() { return *GameUI::Instance(); }
    static CameraRig& Rig() { return *Find<CameraRig>(); }
    static int Gold() { return Level().currency.CurrentCurrency(); }
    // The pixel holds for the view as it is now. After a pan or zoom it points elsewhere, so work
    // it out just before use.
    static Vec2 Cell(int x, int y) {
        return Rig().GetScreenPos(Find<TowerPlacementGrid>()->GridToWorld({x, y}, {1, 1}));
    }

    void BuildByTouch(const std::string& tower, Vec2 pixel) {
        Tap(tower + " Button");
        // Tapping the button puts the ghost somewhere of the HUD's choosing, so the drag has to
        // start from where the ghost is, not from the button. The tower is built on Confirm.
        Drag(Rig().GetScreenPos(Hud().GetGhostPosition()), pixel, 0.2);
        Seconds(0.3);
        Tap("Confirm");
    }
    void Point(Vec2 pixel) {
        // The second argument is the way moved since the last position, so it has to be worked out
        // before the new position is in force.
        InputFeed::MoveMouse(pixel, pixel - Input::MousePosition());
        Frames();
    }
    void Click(MouseButton button = MouseButton::Left) {
        // Press and release each get a frame of their own; set within one frame, the press could
        // go unseen.
        for (const bool down : {true, false}) {
            InputFeed::Set(button, down);
            Frames();
        }
    }
    void BuildByMouse(Key tower, Vec2 pixel) {
        Press(tower);
        Point(pixel);
        Click();
    }
};

TEST_F(TowerDefensePlay, BuildUpgradeSellAndWinByTouch) {
    BuildByTouch("Ballista", Cell(2, 3));
    TapAt(Cell(2, 3));
    Tap("UPGRADE");
    // Building takes 40 and the upgrade 45, which leaves 135. The sale below, made before START,
    // gives all 85 back.
    EXPECT_EQ(Gold(), 220 - 40 - 45);
    TapAt(Cell(2, 3));
    EXPECT_TRUE(Shows("20/40"));
    EXPECT_THAT(ClippedTexts(), testing::IsEmpty());
    Tap("SELL");
    EXPECT_EQ(Gold(), 220);

    BuildByTouch("Roost", Cell(2, 3));
    BuildByTouch("Mortar", Cell(5, 4));
    BuildByTouch("Frost Spire", Cell(3, 1));
    // The other way to build by touch: one drag from the button straight to the place, here the
    // outpost, which lies off the grid cells.
    Drag(Locate("Ballista Button"), Rig().GetScreenPos(Island::OnFloor(Island::kOutpost)), 0.4);
    Seconds(0.3);
    Tap("Confirm");
    EXPECT_EQ(FindAll<Tower>().size(), 4u);
    Tap("START");
    for (const int x : {5, 6, 7}) {
        // The starting gold is spent by now, so each further Roost waits until the fight has
        // brought in 70.
        Until([] { return Gold() >= 70; }, 60);
        BuildByTouch("Roost", Cell(x, 1));
    }
    Until("COMPLETE!", 120);
    EXPECT_EQ(Time::Scale(), 0);
    Tap("REPLAY");
    Until("Build towers", 2);
    EXPECT_EQ(Gold(), 220);
}

TEST_F(TowerDefensePlay, EveryTowerTextCanBeTranslated) {
    // The texts themselves serve as keys, so rewording a tower without changing the catalogue too
    // fails here.
    const auto keys = CatalogueKeys();
    for (const Tower* tower : Level().towerLibrary.configurations) {
        EXPECT_TRUE(keys.contains(tower->towerName)) << tower->towerName;
        for (int level = 0; level < tower->LevelCount(); ++level) {
            const TowerLevelData& data = tower->DataOf(level);
            EXPECT_TRUE(keys.contains(data.description)) << data.description;
            // The tower's panel shows what the next level brings in capitals.
            if (level > 0) {
                EXPECT_TRUE(keys.contains(ToUpper(data.upgradeDescription))) << data.upgradeDescription;
            }
        }
    }
}

TEST_F(TowerDefensePlay, BuildNothingAndLose) {
    Tap("START");
    Seconds(12);
    EXPECT_EQ(Level().GetAllHomeBasesHealth(), 10) << "The raiders have to walk there";
    Until("FAILED!", 60);
    // Once the game is lost, a drag, a build key with a click, and Escape must all leave the state
    // at GameOver.
    Drag({200, 400}, {400, 400}, 0.1);
    BuildByMouse(Key::Digit1, {100, 400});
    Press(Key::Escape);
    EXPECT_EQ(Hud().CurrentState(), GameUI::State::GameOver);
    Tap("MENU");
    UntilScene("MainMenu", 2);
    Frames();
    // The end screen stops time, and the scale is global, so leaving for the menu has to set it
    // back to 1.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(TowerDefensePlay, WalkersBreakAWallAndFlyersCrossIt) {
    // The extra 100 makes 320 gold, enough for five walls that close column 4 from edge to edge.
    Level().currency.AddCurrency(100);
    for (int y = 0; y < Island::kCells.y; ++y) BuildByMouse(Key::Digit5, Cell(4, y));
    ASSERT_EQ(FindAll<Tower>().size(), 5u);
    for (Tower* tower : FindAll<Tower>()) {
        // Init follows the new maximum so that the wall starts from it. With 5000 health it
        // outlasts the time the flyers need to reach the nest.
        tower->configuration.SetMaxHealth(5000);
        tower->configuration.Init();
    }
    const int gold = Gold();
    Tap("START");
    Until([] { return Level().GetAllHomeBasesHealth() < 10; }, 45, "a flyer at the nest");
    // Damage to the nest proves that a flyer crossed, while the walkers are all still held on the
    // near side, where x is below 0.
    for (const AttackingAgent* walker : FindAll<AttackingAgent>()) EXPECT_LT(walker->Position().x, 0);
    EXPECT_GT(Gold(), gold + 200) << "The hoards pay";

    // With 5 health left the walls fall quickly, and a walker beyond x = 5 shows that the gap is
    // used as a way through.
    for (Tower* tower : FindAll<Tower>()) tower->configuration.SetHealth(5);
    Until([] { return FindAll<Tower>().size() < 5; }, 5, "a breach");
    Until(
        [] {
            return std::ranges::any_of(FindAll<AttackingAgent>(),
                                       [](auto* walker) { return walker->Position().x > 5; });
        },
        8, "a walker through it");
}

TEST_F(TowerDefensePlay, FrostLastsOnlyAsLongAsItsSpireAndStarfallCrumbles) {
    BuildByMouse(Key::Digit4, Cell(0, 4));
    BuildByMouse(Key::Digit6, Rig().GetScreenPos(Island::OnFloor(Island::kOutpost)));
    Seconds(16);
    Tap("START");
    Until([] { return Find<Agent>() && Find<Agent>()->PathAgent().speed < 3; }, 12, "a slowed raider");
    Tower& spire = *FindObject("Frost Spire")->Get<Tower>();
    EXPECT_EQ(spire.GetSellLevel(), 27);
    // Selling removes the tower, so the reference must not be used after this; the frame below
    // lets the removal take effect. Speeds are compared exactly, because the slowing has to be
    // undone in full.
    spire.Sell();
    Frames();
    for (const Agent* agent : FindAll<Agent>()) EXPECT_EQ(agent->PathAgent().speed, agent->OriginalMovementSpeed());
    EXPECT_TRUE(FindObject("Starfall"));
    Until([] { return !FindObject("Starfall"); }, 15);
}

TEST_F(TowerDefensePlay, AClickOnATakenCellCostsNothingAndBuildingDeselects) {
    BuildByMouse(Key::Digit1, Cell(1, 1));
    // The mouse still rests on the cell just built on, so this click selects that tower instead of
    // building a second one.
    Click();
    EXPECT_TRUE(Hud().SelectedTower());
    Press(Key::Digit1);
    EXPECT_FALSE(Hud().SelectedTower());
    Point(Cell(5, 1));
    // The ghost stands over a free cell, but the pointer passed in lies on the taken one. The
    // placement must be refused, leaving 220 - 40 = 180.
    Hud().TryPlaceTower({.currentPosition = Cell(1, 1)});
    EXPECT_EQ(Gold(), 180);
    Click(MouseButton::Right);
    EXPECT_FALSE(Hud().IsBuilding());
}

TEST_F(TowerDefensePlay, PausingDuringADragLeavesNoGhost) {
    FingerDown(7, Locate("Mortar Button"));
    FingerMove(7, Cell(4, 2));
    Frames(2);
    ASSERT_EQ(Hud().CurrentState(), GameUI::State::BuildingWithDrag);
    Tap("Button_Pause");
    // The finger that was dragging lifts after the pause has begun, and must not build. The search
    // for the ghost includes inactive objects, so a merely hidden one would fail too.
    FingerUp(7, Cell(4, 2));
    Frames(2);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(Shows("TOWER DEFENSE")) << "The pause names the game as the end screen does";
    EXPECT_FALSE(Find<TowerPlacementGhost>(Inactive::Include));
    for (const GameUI::State state : {GameUI::State::Normal, GameUI::State::Paused, GameUI::State::Normal}) {
        Press(Key::Escape);
        Frames(2);
        EXPECT_EQ(Hud().CurrentState(), state);
    }
    BuildByTouch("Mortar", Cell(2, 2));
    // One Mortar costs 60, so 160 shows that the broken-off drag was not charged.
    EXPECT_EQ(Gold(), 160);
}

TEST_F(TowerDefensePlay, TheViewPansAndZoomsWithinTheMap) {
    FingerDown(1, {600, 400});
    FingerDown(2, {680, 400});
    // The fingers go from 80 to 400 pixels apart, five times as far. That pushes the zoom past its
    // near limit while they are down, and it springs back once they lift.
    FingerMove(2, {1000, 400});
    Frames();
    EXPECT_LT(Rig().ZoomDist(), Rig().nearestZoom);
    FingerUp(1, {600, 400});
    FingerUp(2, {1000, 400});
    Seconds(1);
    EXPECT_NEAR(Rig().ZoomDist(), Rig().nearestZoom, 0.01f);

    // Each drag pulls the map 700 pixels right and 350 down, more than enough in six to bring its
    // smallest corner to pixel (0, 0), where the view has to stop.
    for (int i = 0; i < 6; ++i) Drag({300, 250}, {1000, 600}, 0.2);
    Seconds(1);
    EXPECT_LT(Distance(XZ(Rig().FloorPointAt({0, 0})), Rig().mapSize.min), 0.1f);
    Hold(Key::D);
    Seconds(6);
    EXPECT_NEAR(Rig().FloorPointAt({1280, 0}).x, Rig().mapSize.max.x, 0.1f);

    InputFeed::TurnWheel(-100);
    Frames();
    // One big turn of the wheel also overshoots the far limit, but by less than 2.
    EXPECT_GT(Rig().ZoomDist(), Rig().furthestZoom);
    EXPECT_LT(Rig().ZoomDist(), Rig().furthestZoom + 2);
}

TEST_F(TowerDefensePlay, AFlickWhileTimeStandsStillLeavesTheViewWhereItIs) {
    Vec3 dropped;
    {
        // The hold ends with this block, so the second that follows runs in normal time. Any speed
        // left over from the flick would move the view then.
        TimeHold stopped;
        stopped.Stop();
        Drag({400, 400}, {900, 300}, 0.1);
        dropped = Rig().LookPosition();
    }
    Seconds(1);
    EXPECT_EQ(Rig().LookPosition(), dropped);
}

TEST_F(TowerDefensePlay, RandomInputRaisesNoError) {
    Tap("START");
    Monkey(30);
}

}  // namespace

}  // namespace vandrel::TowerDefense
