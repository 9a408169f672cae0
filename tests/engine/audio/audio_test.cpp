/*
 * Plays made-up clips with known samples and checks the mixed output by number. Most tests have no
 * device open: Seconds and Frames let time pass, while RecordMix pulls the mix itself. The last
 * two open a device through environment variables, which must be set before OpenDevice.
 */
#include <atomic>
#include <thread>

#include "support/fixtures.h"
#include "support/sound.h"

namespace vandrel {
namespace {

using AudioTest = EngineTest;

// A thousand samples a second make lengths easy to follow: 0.05 seconds is 50 samples.
AudioClipPtr Steady(float level, float seconds) {
    return std::make_shared<AudioClip>(AudioClip{"Steady", 1000, std::vector(RoundToInt(seconds * 1000), level)});
}

AudioSource& AddSource(AudioClipPtr clip, bool loop = false) {
    AudioSource& source = Object::Create("Source").Add<AudioSource>();
    source.clip = std::move(clip);
    source.loop = loop;
    return source;
}

TEST_F(AudioTest, KeepsRealTimeWithoutADevice) {
    Time::SetScale(0);
    AudioSource& source = AddSource(Steady(0.5f, 2));
    source.pitch = 2;
    // The 2 second clip lasts 1 second at double pitch and starts after 0.5, so it ends at 1.5:
    // still playing at 1.4, held through the pause, and over 0.2 later. Game time stands still
    // throughout.
    source.Play(0.5f);
    Seconds(1.4);
    EXPECT_TRUE(source.IsPlaying());

    Audio::SetPaused(true);
    Seconds(1);
    Audio::SetPaused(false);
    Frames();
    EXPECT_TRUE(source.IsPlaying());
    Seconds(0.2);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, MixesVoicesThroughTheirVolumesAndStopsWithoutAClick) {
    AudioSource& source = AddSource(Steady(0.4f, 0.05f), true);
    source.route = {std::make_shared<AudioMixer>(std::vector<std::string>{"Master", "Sfx"}), {"Master", "Sfx"}};
    EXPECT_FALSE(source.route.mixer->SetDecibels("Music", -6));
    source.route.mixer->SetDecibels("Sfx", -20);
    source.Play();
    source.pitch = 2;
    // Played while the pitch is 2, so its 0.2 seconds take 0.1 and end between samples 4000 and
    // 4500, although the pitch is set back right after.
    source.PlayOneShot(Steady(1, 0.2f), 0.5f);
    source.pitch = 1;
    source.PlayOneShot(nullptr);
    const std::vector<float> mix = RecordMix(0.2f).left;
    // -20 decibels is a tenth: the loop gives 0.4 * 0.1 = 0.04 and the one-shot 1 * 0.5 * 0.1 =
    // 0.05.
    EXPECT_NEAR(mix[4000], 0.09f, 1e-4f);
    EXPECT_NEAR(mix[4500], 0.04f, 1e-4f) << "the one-shot kept its pitch, and the loop goes on";

    source.Owner().DestroyNow();
    const std::vector<float> tail = RecordMix(0.02f).left;
    // The sound must fade from its last level down to zero even though its source is already gone.
    EXPECT_NEAR(tail.front(), 0.04f, 1e-3f);
    EXPECT_LT(SteepestStep(tail), 1e-3f);
    EXPECT_EQ(tail.back(), 0);

    for (int i = 0; i < 100; ++i) AddSource(nullptr).PlayOneShot(Steady(1, 1));
    // A hundred full voices would add up to 100, so the mix has to hold them below 1 and still be
    // loud.
    EXPECT_THAT(Peak(RecordMix(0.02f).left), testing::AllOf(testing::Gt(0.9f), testing::Lt(1)));
}

TEST_F(AudioTest, PlacedSoundsFadeWithDistanceAndPan) {
    Object::Create("Ears").Add<AudioListener>();
    AudioSource& source = AddSource(Steady(0.5f, 1), true);
    source.spatialBlend = 1;
    source.Play();
    const auto heardFrom = [&](Vec3 place) {
        source.Owner().SetPosition(place);
        // The new place reaches the mix only once a frame has run.
        Frames();
        const Recording mix = RecordMix(0.02f);
        return Vec2(mix.left.back(), mix.right.back());
    };
    EXPECT_EQ(heardFrom({0, 0, 9}), Vec2(0.5f));
    const Vec2 right = heardFrom({40, 0, 0});
    EXPECT_NEAR(right.y, 0.1f, 0.02f);
    EXPECT_LT(right.x, right.y / 2);
    EXPECT_EQ(heardFrom({0, 0, 201}), Vec2(0));
    EXPECT_EQ(heardFrom(kNowhere), Vec2(0));
}

TEST_F(AudioTest, AZoneEchoesOnlyWhileTheListenerIsNear) {
    Object& ears = Object::Create("Ears").Add<AudioListener>().Owner();
    Object::Create("Cave").Add<ReverbZone>();
    AudioSource& source = AddSource(Steady(0.5f, 0.01f));
    const auto echoAt = [&](float distance) {
        ears.SetPosition({distance, 0, 0});
        // Lets the echo of the call before die away, so that it is not measured again.
        RecordMix(3);
        Frames();
        source.Play();
        // Thrown away: it covers the 0.01 second clip itself, so that the peak after it is echo
        // alone.
        RecordMix(0.03f);
        return Peak(RecordMix(0.3f).left);
    };
    const float inside = echoAt(5);
    EXPECT_GT(inside, 0.01f);
    EXPECT_NEAR(echoAt(12.5f), inside / 2, inside / 20);
    EXPECT_EQ(echoAt(16), 0);
}

TEST_F(AudioTest, AStreamIsReadInOrderAndWithoutSeams) {
    // The count goes on from buffer to buffer, so a part that is skipped, repeated or out of order
    // shows as a step. At half the output rate, output sample 4000 is stream sample 2000, which is
    // 0.2, and each output step is half of 1e-4.
    const auto ramp = [next = 0](std::span<float> buffer) mutable {
        for (float& sample : buffer) sample = static_cast<float>(next++) * 1e-4f;
    };
    AddSource(std::make_shared<AudioClip>(AudioClip{.sampleRate = Audio::kOutputRate / 2, .stream = ramp})).Play();
    const std::vector<float> mix = RecordMix(0.1f).left;
    EXPECT_NEAR(mix[4000], 0.2f, 1e-5f);
    EXPECT_NEAR(SteepestStep(mix), 0.5e-4f, 1e-6f);
}

TEST_F(AudioTest, ADevicePullsOnItsOwnThreadAndAMissingOneIsOnlyAWarning) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    Audio::OpenDevice();
    EXPECT_EQ(Logged("No sound device"), 1);

    // Static, so that the lambda can use it without a capture.
    static std::atomic<std::thread::id> reader;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Audio::OpenDevice();
    const auto noteThread = [](std::span<float>) {
        reader = std::this_thread::get_id();
        reader.notify_one();
    };
    AddSource(std::make_shared<AudioClip>(AudioClip{.stream = noteThread})).Play();
    ASSERT_EQ(Logged("No sound device"), 1);
    // Blocks while the id is still the empty one, until the device's thread has asked for samples.
    reader.wait({});
    Audio::CloseDevice();
    EXPECT_NE(reader.load(), std::this_thread::get_id());
}

TEST_F(AudioTest, ACardThatIsNotThereLeavesOnlyOurWarningOnTheTerminal) {
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("ALSA_CARD", "Nonesuch", 1);
    // Capturing starts before the device is opened, as the ALSA library prints its own errors
    // straight to this stream.
    testing::internal::CaptureStderr();
    Audio::OpenDevice();
    Audio::CloseDevice();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::Not(testing::HasSubstr("ALSA lib")));
}

}  // namespace
}  // namespace vandrel
