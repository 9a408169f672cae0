/*
 * Feeds text commands to a Driver and checks its JSON replies along with what the commands did to
 * the scene. Ask returns the raw reply, while Do demands success. Most tests run on an empty scene
 * with one canvas, where AddButton records every click in a shared list, so a tap is judged by
 * what it set off. The commands that need a game to play are tried on the full game instead,
 * before it starts and after it quits.
 */
#include "playtest/driver.h"

#include "engine/device/files.h"
#include "engine/gui/gui.h"
#include "engine/math/format.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderers.h"
#include "support/fixtures.h"

namespace vandrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DriverTest : public EngineTest {
protected:
    std::string Ask(std::string_view line) { return driver.Run(line).ToString(); }
    // Only the start of the reply is compared, so a command may add fields after "ok".
    void Do(std::string_view line) { EXPECT_THAT(Ask(line), testing::StartsWith(R"({"ok": true)")) << line; }

    UiRect& AddPanel(std::string name, Object& parent, Vec2 position, Vec2 size) {
        // Pinned to the parent's top left corner, so a negative y moves a panel down. Its image
        // catches the pointer, which lets a panel block whatever lies beneath it.
        UiRect& rect = UiRect::Create(std::move(name), &parent).Pin({0, 1}, position, size);
        rect.Owner().Add<Image>().catchesPointer = true;
        return rect;
    }

    void AddButton(const std::string& text, Object& parent, Vec2 position) {
        Object& button = AddPanel(text + " Button", parent, position, {300, 80}).Owner();
        // The text is captured by value because the handler outlives this call.
        button.Add<Button>().clicked.Connect([this, text] { clicked.push_back(text); });
        // The bold tags make sure that texts are found and reported without their markup.
        UiRect::Create("Label", &button).Stretch().Owner().Add<RichLabel>().text = "<b>" + text + "</b>";
    }

    Driver driver{*this};
    // Members are made after the base class has started the empty scene, so the canvas lands in
    // that scene and is not lost to a later load.
    Ref<Object> canvas = Canvas::Create("Canvas", {1280, 720}).Owner();
    std::vector<std::string> clicked;
};

TEST_F(DriverTest, ABadLineFailsWithAnErrorThatNamesTheFault) {
    // Each line is paired with a fragment that its error must contain. "wait 1 2" has a number too
    // many and must be answered with the usage, and "until Never 0.5" fails only once its half
    // second has passed.
    const std::pair<const char*, const char*> cases[] = {{"dance 3", "dance"},
                                                         {"start Atlantis", "Atlantis"},
                                                         {"wait", "missing"},
                                                         {"wait soon", "soon"},
                                                         {"wait -1", "-1"},
                                                         {"wait 1 2", "wait SECONDS"},
                                                         {"set A long 1", "long"},
                                                         {"set A int 1.5", "1.5"},
                                                         {"get \"A", "quote"},
                                                         {"key Banana down", "Banana"},
                                                         {"clock 2026-02-30", "02-30"},
                                                         {"pad button 0 down", "No gamepad"},
                                                         {"pad axis 6 1", "from 0 to 5"},
                                                         {"size 0 10", "from 1"},
                                                         {"tap Nothing", "Nothing"},
                                                         {"until Never 0.5", "Never"},
                                                         {"shot /no/such/folder.png", "folder.png"}};
    for (const auto& [line, named] : cases) {
        EXPECT_THAT(Ask(line), testing::AllOf(testing::StartsWith(R"({"ok": false)"), HasSubstr(named))) << line;
    }
    // After 17 refused lines the driver must still take a good one.
    Do("quit");
    EXPECT_TRUE(driver.IsFinished());
}

using DriverPlay = PlayTest;

TEST_F(DriverPlay, ThePilotAndTheShortCutsSayWhenThereIsNoGameToPlay) {
    // PlayTest brings no driver, and does not start the game by itself, which the first round of
    // refusals relies on.
    Driver driver(*this);
    const auto refusals = [&](const char* reason) {
        for (const char* line : {"follow 1", "fly 1 2 3 1", "land 1", "fight 1", "teleport 1 2 3", "hurt player 1"}) {
            EXPECT_THAT(driver.Run(line).ToString(), HasSubstr(reason)) << line;
        }
    };
    refusals("not been started");
    Start();
    Quit();
    refusals("has quit");
}

TEST_F(DriverTest, PreferencesComeBackAsTheyWereSet) {
    Do(R"(set "Player Name" string "say \"hi\"")");
    // A float holds 0.1 as roughly 0.100000001, so the reply has to be written with float
    // precision to read 0.1 again.
    Do("set Volume float 0.1");
    EXPECT_EQ(Ask(R"(get "Player Name")"), R"({"ok": true, "value": "say \"hi\""})");
    EXPECT_EQ(Ask("get Volume"), R"({"ok": true, "value": 0.1})");
    // A key that was never set is no error; it reads as null.
    EXPECT_EQ(Ask("get Absent"), R"({"ok": true, "value": null})");
}

TEST_F(DriverTest, ReportsTheWorldAndOnlyNewEventsAndLogLines) {
    Object& raider = Object::Create("Raider 1");
    Object::Create("Raider 2").SetActive(false);
    const std::string stateBefore = Ask("state");
    raider.SetPosition({1.5f, 2, 3});
    EXPECT_NE(Ask("state"), stateBefore);
    // Part of a name is enough to match, and the inactive Raider 2 is left out.
    EXPECT_EQ(Ask("find Raid"), R"({"ok": true, "objects": [{"name": "Raider 1", "x": 1.5, "y": 2.0, "z": 3.0}]})");

    Device().analytics->Send({.id = "mode:start"});
    Log::Warning("careful");
    EXPECT_THAT(Ask("events"), HasSubstr(R"([{"id": "mode:start", "value": null}])"));
    EXPECT_THAT(Ask("log"), HasSubstr(R"([{"level": "warning", "text": "careful"}])"));
    // The calls above have already handed out the event and the log line, so both lists must now
    // be empty.
    EXPECT_THAT(Ask("events") + Ask("log"), testing::MatchesRegex(R"(.*\[\].*\[\].*)"));
}

TEST_F(DriverTest, TapIsARealTouchThatACoverStops) {
    AddButton("Fly Now", *canvas, {0, 0});
    Do("tap \"FLY NOW\"");
    Do("tap \"Fly Now Button\"");
    // The button covers 300 by 80 in the top left corner, so a raw touch at (100, 40) hits it and
    // makes the third click.
    Do("touch 0 down 100 40");
    Do("touch 0 up 100 40");
    EXPECT_EQ(clicked.size(), 3u);
    EXPECT_EQ(Ask("texts"), R"({"ok": true, "texts": ["Fly Now"], "clipped": []})");

    AddPanel("Popup", *canvas, {}, {1280, 720});
    EXPECT_THAT(Ask("tap \"Fly Now\""), HasSubstr(R"(covered by \"Popup\")"));
    // This one is added after the popup and so lies over it. Of two buttons with the same text,
    // the tap must choose the one that can be reached.
    AddButton("Fly Now", *canvas, {500, -300});
    Do("tap \"Fly Now\"");
    EXPECT_EQ(clicked.size(), 4u);
}

TEST_F(DriverTest, TapScrollsItsTargetIntoSight) {
    UiRect& viewport = AddPanel("List", *canvas, {}, {300, 400});
    viewport.Owner().Add<RectMask>();
    ScrollView& view = viewport.Owner().Add<ScrollView>();
    view.viewport = viewport;
    view.content = AddPanel("Rows", viewport.Owner(), {}, {300, 2000});
    // Rows are 100 apart in a window 400 high, so only rows 0 to 3 show at first. Row 17 begins at
    // 1700 and needs scrolling, and row 0 then needs scrolling back.
    for (int row = 0; row < 20; ++row) AddButton(Format("Row {0}", row), view.content->Owner(), {0, row * -100});
    Frames();
    EXPECT_FALSE(Shows("Row 17"));
    Tap("Row 17");
    Tap("Row 0");
    EXPECT_THAT(clicked, ElementsAre("Row 17", "Row 0"));
}

TEST_F(DriverTest, PicturesFollowTheSizeAndAFreeCameraLeavesNoTrace) {
    Object& eye = Object::Create("Camera");
    eye.SetTag(Camera::kMainTag);
    eye.Add<Camera>();
    // This picture is thrown away; the next must have the new size even though one was already
    // taken at the old.
    Capture();
    Do("size 1600 900");
    // The canvas is 1280 wide and the picture 1600, a scale of 1.25. The panel therefore spans
    // 1500 to 1600 across and the top 100 rows, which takes in pixel (1590, 890).
    AddPanel("Corner", *canvas, {1200, 0}, {80, 80}).Owner().Get<Image>()->color = {1, 0, 0};
    const Bitmap level = Capture();
    ASSERT_EQ(Int2(level.width, level.height), Int2(1600, 900));
    EXPECT_EQ(level.At(1590, 890), (Color32{255, 0, 0, 255}));

    Do("camera 0 10 0 -80 0 40");
    EXPECT_FALSE(Capture().pixels == level.pixels);
    Do("camera off");
    EXPECT_TRUE(Capture().pixels == level.pixels);
    // The command takes a full path, whereas Files::Read looks inside the data folder.
    Do("shot " + Files::DataFolder() + "/shot.png");
    EXPECT_THAT(Files::Read("shot.png"), testing::StartsWith("\x89PNG"));
}

TEST_F(DriverTest, AFreeCameraShowsWhatStandsBetweenItAndWhatTheMainCameraIsOf) {
    Camera& camera = Object::Create("Camera").Add<Camera>();
    camera.Owner().SetTag(Camera::kMainTag);
    camera.subject = {0, 0, 40};
    MeshBuilder cube;
    cube.Box({}, Vec3(4));
    auto& crown = Object::Create("Crown").Add<MeshRenderer>(cube.Build(), Material{.color = {1, 0, 0}, .lit = false});
    crown.Owner().SetPosition({0, 0, 20});
    // The cube stands at 20, halfway to the subject at 40, so the main camera leaves it out. The
    // free camera looks from the same spot and must show it.
    crown.leftOutInTheWay = true;
    EXPECT_NE(Capture().At(640, 360), (Color32{255, 0, 0, 255}));

    Do("camera 0 0 0 0 0");
    EXPECT_EQ(Capture().At(640, 360), (Color32{255, 0, 0, 255}));
    Do("camera off");
    EXPECT_EQ(camera.subject, Vec3(0, 0, 40));
}

TEST_F(DriverTest, TheMonkeyPressesThingsAndLetsGoOfEverything) {
    AddButton("Banana", *canvas, {0, 0});
    const DateTime start = Clock::Now();
    Do("monkey 20");
    // Accepts 20 to 21 seconds, which leaves up to one for finishing after the time asked for.
    EXPECT_NEAR(Clock::Now().SecondsSince(start), 20.5, 0.5);
    EXPECT_GT(clicked.size(), 5u);
    EXPECT_TRUE(App::HasFocus());
    for (int key = 0; key < static_cast<int>(Key::Count); ++key) EXPECT_FALSE(Input::Of(static_cast<Key>(key)).held);
}

}  // namespace
}  // namespace vandrel
