/*
 * Plays the story's cinematics, summary, dialogue bar and subtitles in simulated frames, then
 * checks what shows on screen. The cinematic borrows the camera and the HUD, and the summary stops
 * time, so their tests also check that each is handed back. A StoryDialogue is no component here:
 * the test calls its Update by hand after the frames it runs, with a function that finds a
 * speaker's object. The tests at the end need no world: one calls the text functions directly, the
 * other plays a timeline on the bare engine.
 */
#include "engine/gui/gui.h"
#include "engine/render/quality.h"
#include "game/core/time_hold.h"
#include "game/core/wallet.h"
#include "game/story/story_dialogue.h"
#include "game/story/story_summary.h"
#include "game/story/subtitle_track.h"
#include "game/ui/open_world_hud.h"
#include "game/world/story_cinematic.h"
#include "support/proving_ground.h"
#include "toolkit/camera/orbit_camera.h"
#include "toolkit/touch/touch_button.h"

namespace vandrel {
namespace {

class StoryScreensTest : public ProvingGroundTest {
protected:
    StoryScreensTest() { Begin(); }

    // True only with both the camera driver and the HUD on, so a false result says no more than
    // that one of them is off.
    static bool RigIsInCharge() { return Find<CameraDriver>()->IsEnabled() && OpenWorldHud::HudCanvas()->IsEnabled(); }
};

TEST_F(StoryScreensTest, ACinematicTakesOverFramesItsSubjectAndHandsBack) {
    std::string finished;
    // Replaced by the next Play before a frame has run, yet its callback is still due. After two
    // seconds "first " is there although neither nine-second shot has run out.
    StoryCinematic::Play({{.seconds = 9}}, "", "", "", [&] { finished += "first "; });
    // Looking up at 30 degrees from 20 units away would put the camera about 10 units below its
    // subject, so the height of 3 checked further down can only come from keeping it above the
    // ground.
    StoryCinematic::Play({{.pitch = -30, .distance = 20, .seconds = 9, .follow = Dragon().Owner()}}, "TITLE", "", "",
                         [&] { finished += "second"; });
    // The key stays down for the whole test. The dragon must not answer it during the cinematic,
    // and must move by more than 0.5 within a second of the skip.
    Hold(Key::W);
    Seconds(2);
    EXPECT_EQ(finished, "first ");
    EXPECT_FALSE(RigIsInCharge());
    EXPECT_LT(Length(Dragon().Position()), 0.1);
    EXPECT_TRUE(Shows("TITLE"));
    EXPECT_NEAR(Camera::Main()->Position().y, 3, 0.01) << "lifted out of the ground";
    // Under the card's lowest text, which ends 130 of 1080 below the middle, and above the bottom bar's 150.
    const Vec3 subject = Camera::Main()->WorldToViewport(kUp * 3.0f);
    EXPECT_NEAR(subject.x, 0.5, 0.01);
    // Viewport heights run upwards from 0 to 1, so the subject has to lie between 150 / 1080 =
    // 0.139 and 0.5 - 130 / 1080 = 0.380.
    EXPECT_LT(subject.y, 0.5 - 130.0 / 1080) << "clear of the title card";
    EXPECT_GT(subject.y, 150.0 / 1080) << "clear of the bars";

    Tap("Skip");
    Seconds(1);
    EXPECT_EQ(finished, "first second");
    EXPECT_TRUE(RigIsInCharge());
    EXPECT_GT(Length(Dragon().Position()), 0.5);
}

TEST_F(StoryScreensTest, ASummaryEndsACinematicDoublesOnceAndLeavesNoSlowMotion) {
    // The slow motion begins before the two screens and is released while they hold time. A
    // summary that saved the scale on opening and wrote it back would leave the game at 0.3
    // instead of the 1 expected at the end.
    TimeHold slowMotion;
    slowMotion.Slow(0.3f);
    StoryCinematic::Play({{.seconds = 9}});
    StorySummary::Show("Done", "Chapter", {"A line"}, 300);
    slowMotion.Release();
    Seconds(0.6);
    EXPECT_TRUE(RigIsInCharge());
    EXPECT_EQ(Time::Scale(), 0);

    const int coins = Wallet::Coins();
    Tap("Double coins  +300 (ad)");
    // The reward comes only after the video has played, so this waits for its message, for ten
    // seconds at most.
    Until("+300 coins!", 10);
    EXPECT_EQ(Wallet::Coins(), coins + 300);
    EXPECT_FALSE(Shows("Double coins"));
    EXPECT_NEAR(Locate("Continue").x, RectOf(*FindObject("Story Summary")).ScreenBox().Center().x, 1)
        << "left alone, in the middle";
    // Doubling does not close the summary, and time stands still until Continue is tapped.
    EXPECT_EQ(Time::Scale(), 0);
    Tap("Continue");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(StoryScreensTest, ALineMovesBetweenTheBarAndTheSubtitlesAndShowsAFaceWhenItCan) {
    StoryDialogue dialogue;
    dialogue.Build();
    // Runs the frames and updates the dialogue after each, giving the dragon as the speaker's
    // object whatever name is asked for.
    const auto run = [&](double seconds) {
        for (int frame = 0; frame < FramesIn(seconds); ++frame) {
            Frames();
            dialogue.Update([](std::string_view) { return &Dragon().Owner(); });
        }
    };
    // The portrait is expected at level 1 and must be gone at level 0, where the dialogue goes on
    // without it.
    Quality::SetLevel(1);
    dialogue.Say(StoryData::Lines{"Ashka: First.", "Ashka: Second."});
    run(0.5);
    EXPECT_TRUE(StoryDialogueUi::Visible());
    EXPECT_TRUE(FindObject("Portrait"));

    StoryCinematic::Play({{.seconds = 0.5f}});
    run(0.7);
    EXPECT_FALSE(StoryDialogueUi::Visible());
    // The subtitle holds the speaker and the words in one text, while the bar keeps the words in a
    // label of their own.
    EXPECT_TRUE(Shows("Ashka: First."));

    Quality::SetLevel(0);
    // Lines this short stay for 3 seconds each. The runs so far add up to 0.5 + 0.7 + 2.2 = 3.4
    // seconds, which is inside the second line, and the 3 that follow reach 6.4, past the end of
    // both.
    run(2.2);
    EXPECT_TRUE(Shows("Second."));
    EXPECT_FALSE(FindObject("Portrait"));
    run(3);
    EXPECT_TRUE(dialogue.IsQuiet());
    EXPECT_FALSE(StoryDialogueUi::Visible());
}

TEST_F(StoryScreensTest, TheBarDrawsUnderTheControlsItSpansSoThatAFightStaysInSight) {
    StoryDialogue dialogue;
    dialogue.Build();
    dialogue.Say(StoryData::Lines{"Ashka: Guards! To me!"});
    for (int frame = 0; frame < FramesIn(0.5); ++frame) {
        Frames();
        dialogue.Update([](std::string_view) { return nullptr; });
    }
    const std::vector<TextLabel*> drawn = Gui::VisibleLabels();
    // The place of a label in the list stands for its drawing order, later ones lying on top. A
    // text that is not found gives -1, so the assertion below must come before the result is used
    // as an index.
    const auto order = [&](std::string_view text) {
        const auto found = std::ranges::find_if(drawn, [&](const TextLabel* label) { return label->text == text; });
        return found == drawn.end() ? -1 : static_cast<int>(found - drawn.begin());
    };
    ASSERT_GE(order("Guards! To me!"), 0);
    EXPECT_GT(order("BITE"), order("Guards! To me!"));

    // Yet none of the buttons hides the words.
    const Box2 line = RectOf(*drawn[order("Guards! To me!")]).ScreenBox();
    for (const TouchButton* control : FindAll<TouchButton>()) {
        const Box2 box = RectOf(*control).ScreenBox();
        // The comparisons are strict, so boxes that merely share an edge do not count as covering.
        const bool covers =
            box.min.x < line.max.x && line.min.x < box.max.x && box.min.y < line.max.y && line.min.y < box.max.y;
        EXPECT_FALSE(covers) << control->Owner().Name();
    }
}

TEST_F(StoryScreensTest, TheBarPassesBetweenTheStickAndTheButtonsOnEveryScreen) {
    StoryDialogue dialogue;
    dialogue.Build();
    dialogue.Say(StoryData::Lines{"Ashka: The nest is empty."});
    // The shapes are 16:9, 4:3, 20:9 and 21:9. The same line stays up throughout, since the few
    // frames used are far less than its time.
    for (const Int2& size : {Int2{1280, 720}, {1024, 768}, {1600, 720}, {2520, 1080}}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Resize(size);
        Frames(2);
        // One update after the resize has to be enough for the bar to take its new place.
        dialogue.Update([](std::string_view) { return nullptr; });
        ASSERT_TRUE(StoryDialogueUi::Visible());
        const Box2 bar = RectOf(*FindObject("Story Dialogue Panel")).ScreenBox();
        EXPECT_GT(bar.Size().x, 0.4f * static_cast<float>(size.x)) << "still wide enough to read";
        for (const Box2& control : ShownControlBoxes()) EXPECT_FALSE(bar.Overlaps(control));
    }
}

TEST(StoryDialogue, ReadsSpeakersAndTimesLines) {
    // Only the first colon parts the speaker from the words, and a later one stays in the text.
    EXPECT_EQ(StoryDialogue::Format("Kael (memory): Hum: it"), "<color=#CFE3FF><b>Kael (memory)</b></color>: Hum: it");
    // Thirty-one characters before the colon are too many for a name, so the line has no speaker.
    // The Cyrillic name below has 23 characters but 45 bytes, and would be refused too if bytes
    // were counted.
    EXPECT_EQ(StoryDialogue::Split(std::string(31, 'a') + ": words").speaker, "");
    EXPECT_EQ(StoryDialogue::Split("Предводитель налётчиков: да").words, "да") << "characters count, not bytes";
    EXPECT_EQ(StoryDialogue::LineSeconds(std::string(20, 'a')), 3);
    // The time does not grow in step with the length: 150 characters are 2.5 times 60, yet get 7.5
    // seconds instead of 12.
    EXPECT_FLOAT_EQ(StoryDialogue::LineSeconds(std::string(60, 'a')), 4.8f);
    EXPECT_EQ(StoryDialogue::LineSeconds(std::string(150, 'a')), 7.5f);
}

using SubtitleTrackTest = EngineTest;

TEST_F(SubtitleTrackTest, TheLastClipWithWeightShows) {
    const auto track = std::make_shared<SubtitleTrack>();
    // The clips run from 0 to 2 and from 1 to 3 seconds, each with a fade of half a second, so
    // they overlap for one second.
    for (const auto& [text, start] : {std::pair{"one", 0.0f}, {"two", 1.0f}}) {
        const auto clip = std::make_shared<SubtitleClip>();
        clip->subtitleText = text;
        clip->start = start;
        clip->seconds = 2;
        clip->fadeSeconds = 0.5f;
        track->clips.push_back(clip);
    }
    auto& label = Object::Create("Label").Add<RichLabel>();
    auto& player = Object::Create("Timeline").Add<TimelinePlayer>();
    // The track is bound a second time to an object that is no label, which must not disturb the
    // first binding.
    player.bindings = {{track, label}, {track, player}};
    player.Play();
    Seconds(0.75);
    EXPECT_EQ(label.text, "one");
    Seconds(0.5);
    EXPECT_EQ(label.text, "two");
    // At 1.25 seconds the second clip is 0.25 into its 0.5 fade, so its weight is one half. It
    // shows all the same, though the first clip is still at full weight.
    EXPECT_NEAR(label.color.a, 0.5, 0.05);
    Seconds(2);
    EXPECT_EQ(label.text, "");
    EXPECT_FALSE(player.IsPlaying());
}

}  // namespace
}  // namespace vandrel
