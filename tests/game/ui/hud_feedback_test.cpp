/*
 * Checks the small signals the HUD gives: named lines cloned from the coin counter, bars behind
 * them, toasts, the level-up notice and sound cues. Lines and bars are measured in the fixture's
 * HUD, while sounds are followed through the Played signal, which reports a cue to its listeners
 * apart from any audio source.
 */
#include "content/sounds/interface_sounds.h"
#include "game/core/time_hold.h"
#include "game/progress/dragon_levels.h"
#include "game/ui/hud_toast.h"
#include "game/ui/level_up_notice.h"
#include "game/ui/open_world_hud.h"
#include "support/hud.h"

namespace vandrel {
namespace {

using Sound = OpenWorldSfx::Sound;
using HudFeedbackTest = HudTest;

// Stands for a script sitting on the counter. The count is static, so a copy of the component
// would raise it as well: 1 means that only the original was ever enabled.
struct CoinWriter : Component {
    void OnEnable() override { ++enablings; }
    static inline int enablings = 0;
};

TEST_F(HudFeedbackTest, ALineIsABareCopyOfTheCounterMadeOnce) {
    counter.Owner().Add<CoinWriter>();
    TextLabel* line = OpenWorldHud::CreateLine("Camp UI", {10, -50});
    // Asking for the same name again returns the first line, and the new offset does not move it,
    // as the box below shows.
    EXPECT_EQ(OpenWorldHud::CreateLine("Camp UI", {}), line);
    const Object& root = *stats.Owner().FindChild("Camp UI");
    EXPECT_THAT(RectOf(root).ScreenBox(), Spans(470, 635, 830, 665));
    EXPECT_FALSE(root.Get<Image>()->IsEnabled());
    EXPECT_FALSE(line->Owner().IsActive());
    EXPECT_EQ(CoinWriter::enablings, 1);
}

TEST_F(HudFeedbackTest, ABarFillsTheBackdropFromTheLeft) {
    TextLabel* line = OpenWorldHud::CreateLine("Boss UI", {});
    // The line has no backdrop yet, and setting a bar must cope with that.
    OpenWorldHud::SetBar(line, 1);
    const UiRect& backdrop = UiKit::Place(UiKit::Rect("Backdrop", line->Owner().Parent()), 0.5f, 0.5f, 0, 0, 200, 20);
    // The fill is the fraction of the backdrop's 200 less 6: 0.5 gives 100 - 6 = 94. A fraction of
    // 1.7 counts as 1 and gives 194, and 0 gives 0 rather than -6.
    for (const auto& [fraction, width] : {std::pair{0.5f, 94}, {1.7f, 194}, {0, 0}}) {
        OpenWorldHud::SetBar(line, fraction);
        EXPECT_FLOAT_EQ(RectOf(backdrop.Owner().Child(0)).ResolvedSize().x, width);
    }
    // A negative fraction hides the bar altogether, unlike 0, which only empties it.
    OpenWorldHud::SetBar(line, -1);
    EXPECT_FALSE(backdrop.Owner().Child(0).IsActive());
}

TEST_F(HudFeedbackTest, AToastReplacesTheLastAndRunsOutWhilePaused) {
    TimeHold pause;
    pause.Stop();
    HudToast::Show("First", 10);
    HudToast::Show("Second", 3);
    // The second toast lasts 3 seconds of real time, so it is still there at 2.9 and gone at 3.1.
    // The first, with its 10 seconds, must not come back after it.
    Seconds(2.9);
    EXPECT_THAT(Texts(), testing::ElementsAre("0", "Second"));
    Seconds(0.2);
    EXPECT_FALSE(Shows("Second"));

    LoadScene("No HUD");
    HudToast::Show("Dropped", 1);
    Frames();
    EXPECT_FALSE(Shows("Dropped"));
}

TEST_F(HudFeedbackTest, ADragonsNewLevelIsShownAndHeard) {
    std::vector<Sound> heard;
    const ListenerId listener = OpenWorldSfx::Played().Connect([&](Sound cue) { heard.push_back(cue); });
    LevelUpNotice::Boot();
    // All the experience comes in one go, and the notice plays a single cue for it.
    DragonLevels::AddXp(260);
    Frames();
    EXPECT_TRUE(Shows("Your dragon reached level 3!"));
    EXPECT_THAT(heard, testing::ElementsAre(Sound::Secret));
    // The listener writes into a local vector, so it has to be disconnected before the test
    // returns.
    OpenWorldSfx::Played().Disconnect(listener);
}

TEST_F(HudFeedbackTest, CuesTakeTheSourcesInTurnAndAreAlwaysAnnounced) {
    std::vector<Sound> heard;
    const ListenerId listener = OpenWorldSfx::Played().Connect([&](Sound cue) { heard.push_back(cue); });
    // No audio sources have been set up yet, and the cue is still reported to the listener.
    OpenWorldSfx::Play(Sound::Hatch);
    EXPECT_THAT(heard, testing::ElementsAre(Sound::Hatch));
    OpenWorldSfx::Played().Disconnect(listener);

    Preferences::SetFloat("SoundVol", 0.5f);
    RegisterInterfaceSounds();
    const auto sources = AddSoundCues(Object::Create("Cues")).Owner().GetAll<AudioSource>();
    OpenWorldSfx::Play(Sound::ChestOpen);
    EXPECT_FLOAT_EQ(sources[0]->volume, 0.45f);
    EXPECT_FLOAT_EQ(sources[1]->pitch, 1.3f);
    // Five more cues come round to the first source again and stop short of the second, which
    // still has the pitch that the chest gave it.
    for (int i = 0; i < 5; ++i) OpenWorldSfx::Play(Sound::Egg);
    EXPECT_FLOAT_EQ(sources[0]->pitch, 0.75f);
    EXPECT_FLOAT_EQ(sources[1]->pitch, 1.3f);
}

}  // namespace
}  // namespace vandrel
