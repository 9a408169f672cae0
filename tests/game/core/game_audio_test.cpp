/*
 * Measures the game's sound by numbers: peaks, steepest steps between samples, source volumes and
 * counts of effects played. The clip and music tests render samples directly, while the
 * GameAudioTest cases run frames with creatures, scenes and a GameManager and then read the
 * sources or record the mix. Most levels move over time, so a test lets seconds pass before it
 * reads them. Scaled time set to zero stands for a pause.
 */
#include "game/core/game_audio.h"

#include <fstream>

#include "game/core/game_manager.h"
#include "game/core/generated_music.h"
#include "support/fixtures.h"
#include "support/ground.h"
#include "support/sound.h"
#include "toolkit/creature/creature_kit.h"

namespace vandrel {
namespace {

/// Leaves a sound file in the build folder, for a person to listen to.
void SaveForListening(const std::string& name, std::span<const float> samples) {
    std::ofstream file(name + ".wav", std::ios::binary);
    // Writes the low byte first, as WAV needs: 16 in four bytes becomes 16, 0, 0, 0. A negative
    // sample wraps when it becomes unsigned, and its two low bytes are then the right two's
    // complement value.
    const auto put = [&](std::size_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) file.put(static_cast<char>(value >> 8 * i));
    };
    // The format chunk in file order: its size of 16, PCM, one channel, sample rate, bytes per
    // second, bytes per sample frame and bits per sample.
    constexpr std::pair<int, int> kMono16Bit[] = {{16, 4}, {1, 2}, {1, 2}, {kSoundRate, 4}, {2 * kSoundRate, 4},
                                                  {2, 2},  {16, 2}};
    file << "RIFF";
    // The RIFF size leaves out the first 8 bytes of the file, so of the 44 header bytes 36 count,
    // plus two for each sample.
    put(36 + 2 * samples.size(), 4);
    file << "WAVEfmt ";
    for (const auto& [value, bytes] : kMono16Bit) put(value, bytes);
    file << "data";
    put(2 * samples.size(), 4);
    for (const float sample : samples) put(RoundToInt(sample * 32767), 2);
}

class GameAudioTest : public EngineTest {
protected:
    static AudioSource& SourceOf(std::string_view clipName) {
        for (AudioSource* source : GameAudio::Ensure().Owner().GetAll<AudioSource>()) {
            if (source->clip && source->clip->name == clipName) return *source;
        }
        // Throwing lets the function return a reference, and makes a misspelt clip name end the
        // test with a message.
        throw std::runtime_error("No such source");
    }

    /// It stands still unless the test moves it.
    static Creature& AddDragon(std::string name, Vec3 position, Side side) {
        Object& object = Object::Create(std::move(name));
        // Kept inactive while it is put together, so that nothing wakes before the side, the
        // player flag and the disabled brain are set.
        object.SetActive(false);
        object.SetPosition(position);
        Creature& creature = AddCreature(object, side);
        creature.isPlayer = side == Side::Friend;
        if (!creature.isPlayer) AddBrain(creature).SetEnabled(false);
        object.SetActive(true);
        creature.Fly();
        return creature;
    }

    /// Returns how many effects were played on the way.
    int Carry(Creature& creature, Vec3 velocity, float seconds) {
        // Plays is a running total, so the effects of this stretch are the difference.
        const int playsBefore = GameAudio::Plays();
        for (int i = 0; i < FramesIn(seconds); ++i) {
            carriedTo += velocity * kFrameSeconds;
            // The position is set anew each frame, so the creature's own movement cannot add up.
            // Speed has to be judged from the change of position.
            creature.Teleport(carriedTo);
            Frames();
        }
        return GameAudio::Plays() - playsBefore;
    }

    // Kept between calls, so a second Carry goes on from where the first ended and causes no jump.
    // A creature to be carried should be created here.
    Vec3 carriedTo{0, 500, 0};
};

TEST(AudioClips, AreAudibleUnclippedAndTheLoopsHaveNoSeamOrOffset) {
    const AudioClips clips = AudioClips::Make();
    const std::pair<AudioClipPtr, std::size_t> lengths[] = {
        {clips.thunder, 77175}, {clips.hit, 5512},         {clips.bigHit, 9922},      {clips.click, 1543},
        {clips.wing, 9261},     {clips.cueChapter, 66150}, {clips.cueVictory, 48510}, {clips.cueDefeat, 57329},
        {clips.rain, 55125},    {clips.wind, 88200}};
    std::vector<float> all;
    for (const auto& [clip, length] : lengths) {
        EXPECT_EQ(clip->samples.size(), length) << clip->name;
        EXPECT_THAT(Peak(clip->samples), testing::AllOf(testing::Gt(0.3f), testing::Lt(0.9f))) << clip->name;
        all.insert(all.end(), clip->samples.begin(), clip->samples.end());
    }
    SaveForListening("effects", all);
    for (const AudioClipPtr& loop : {clips.rain, clips.wind}) {
        const std::vector<float>& samples = loop->samples;
        // When the clip repeats, the last sample is followed by the first. That jump may be no
        // larger than the steepest one inside the clip, or it would be heard as a click.
        EXPECT_LE(std::abs(samples.front() - samples.back()), SteepestStep(samples)) << loop->name;
        EXPECT_LT(std::abs(Mean(samples)), 0.03f) << loop->name << " would only push the speaker aside";
    }
}

TEST(GeneratedMusic, NeitherClipsInCombatNorClicksAtAChordOrItsLoop) {
    GeneratedMusic music;
    // One second longer than the loop, so that the buffer runs over the loop point and its end can
    // be compared with its beginning.
    std::vector<float> samples(GeneratedMusic::kLength + kSoundRate);
    music.master.Set(0.55f);
    music.padVol.Set(0.55f);
    music.OnMusic(samples);
    const std::span all(samples);
    constexpr int kChordSamples = GeneratedMusic::kLength / 9;
    for (int change = kChordSamples; change <= GeneratedMusic::kLength; change += kChordSamples) {
        // Ten samples around the chord change may be no steeper than a stretch shortly before it.
        // The last round of the loop tests the loop point itself.
        EXPECT_LE(SteepestStep(all.subspan(change - 5, 10)), SteepestStep(all.subspan(change - 2000, 1900)));
    }
    EXPECT_TRUE(std::ranges::equal(all.first(kSoundRate), all.last(kSoundRate)));

    GeneratedMusic plucks;
    plucks.master.Set(0.55f);
    plucks.arpVol.Set(0.35f);
    plucks.bellVol.Set(0.35f);
    plucks.OnMusic(samples);
    // An eighth note is 9187.5 samples. Each begins as smoothly as it goes on.
    for (double start = 9187.5; start < GeneratedMusic::kLength; start += 9187.5) {
        // A note can begin between two samples, so its first sample is found by rounding up:
        // 9187.5 gives 9188. The window then covers samples 9185 to 9190 and is compared with 200
        // samples from 9288 on.
        const auto onset = static_cast<std::size_t>(std::ceil(start));
        ASSERT_LE(SteepestStep(all.subspan(onset - 3, 6)), 1.2f * SteepestStep(all.subspan(onset + 100, 200))) << onset;
    }

    // The first instance, with its pads already set, now gets the other layers too, for the
    // loudest mix to be tested for clipping.
    music.arpVol.Set(0.35f);
    music.bellVol.Set(0.35f);
    music.drumVol.Set(0.8f);
    music.OnMusic(samples);
    SaveForListening("music", samples);
    EXPECT_THAT(Peak(samples), testing::AllOf(testing::Gt(0.3f), testing::Lt(0.8f)));
}

TEST(GeneratedMusic, TheLastKickOfTheLoopSoundsLikeTheFirst) {
    GeneratedMusic music;
    music.master.Set(1);
    music.drumVol.Set(1);
    std::vector<float> samples(GeneratedMusic::kLength);
    music.OnMusic(samples);
    // Beat 68 is under the same chord as beat 0, so the bass is the same too.
    constexpr int kBeat = 18375;
    const std::span all(samples);
    // A twentieth of a second from the start of the beat is compared, with a fifth of the value as
    // tolerance.
    const float first = Roughness(all.subspan(0, kSoundRate / 20));
    EXPECT_NEAR(Roughness(all.subspan(68 * kBeat, kSoundRate / 20)), first, 0.2f * first);
}

TEST_F(GameAudioTest, FollowsThePreferencesUntilThereIsAManagerAndThenItsUnsavedVolumes) {
    const auto peakOf = [](const Action& play) {
        play();
        return Peak(RecordMix(3).left);
    };
    const auto victory = [] { GameAudio::Stinger(GameAudio::Cue::Victory); };
    const float click = peakOf(GameAudio::Click);
    const float stinger = peakOf(victory);
    EXPECT_NEAR(click, 0.3f, 0.02f);
    Preferences::SetFloat("SoundVol", 0.5f);
    EXPECT_NEAR(peakOf(GameAudio::Click), click / 2, 1e-3f);
    Preferences::SetFloat("SoundVol", 1e30f);
    // A preference far above 1 counts as 1, so the click is as loud as at first.
    EXPECT_NEAR(peakOf(GameAudio::Click), click, 1e-3f);

    GameManager& manager = Object::Create("Manager").Add<GameManager>();
    manager.gameMixer = std::make_shared<AudioMixer>(std::vector<std::string>{});
    manager.SetVolumes({.master = 0.5f, .sfx = 0.2f, .music = 0}, /*save=*/false);
    // With a manager the preference no longer counts. The click follows master times effects, 0.5
    // × 0.2 = 0.1, while the stinger comes out at 0.2 and is not silenced by the music volume of
    // 0.
    EXPECT_NEAR(peakOf(GameAudio::Click), click / 10, 1e-3f);
    EXPECT_NEAR(peakOf(victory), stinger / 5, 1e-3f);
    // As a damaged save file may hold them.
    manager.SetVolumes({.master = 3e38f, .sfx = 3e38f, .music = 1.4f}, /*save=*/false);
    EXPECT_NEAR(peakOf(GameAudio::Click), click, 1e-3f);
    EXPECT_NEAR(peakOf(victory), stinger, 1e-3f);
}

TEST_F(GameAudioTest, ThunderWaitsOutAPauseWhileRainFadesIn) {
    Time::SetScale(0);
    GameAudio::Thunder(1);
    // Two requests end in a single play, which comes within 0.25 s of game time, so the first one
    // does not add a thunder of its own later.
    GameAudio::Thunder(0.2f);
    GameAudio::SetRain(true);
    Seconds(0.5);
    // The fade runs on real time at 0.5 a second: 0.25 after half a second, then held at 0.55.
    EXPECT_NEAR(SourceOf("Rain").volume, 0.25f, 0.01f);
    Seconds(0.7);
    EXPECT_FLOAT_EQ(SourceOf("Rain").volume, 0.55f);
    EXPECT_EQ(GameAudio::Plays(), 0);
    Time::SetScale(1);
    Seconds(0.25);
    EXPECT_EQ(GameAudio::Plays(), 1);
    EXPECT_LT(Peak(RecordMix(2).left), 1);
    Seconds(2);
    EXPECT_EQ(GameAudio::Plays(), 1);
}

TEST_F(GameAudioTest, WindAndWingsFollowTheFlight) {
    Creature& dragon = AddDragon("Dragon", carriedTo, Side::Friend);
    const AudioSource& wind = SourceOf("Wind");
    // Multiplying by the frame rate makes this 200 units in each frame, a jump too large to count
    // as flight.
    Carry(dragon, {0, 0, 200 * kFramesPerSecond}, 0.1f);
    EXPECT_EQ(wind.volume, 0) << "teleports";

    // Sinking at this speed is a glide, with full wind and no wingbeat.
    EXPECT_EQ(Carry(dragon, {0, -5, 50}, 3), 0);
    EXPECT_FLOAT_EQ(wind.volume, 0.6f);
    EXPECT_FLOAT_EQ(wind.pitch, 1.3f);
    // Climbing gives about 20 beats in 12 s, one every 0.6 s. Slow level flight gives about 14.
    EXPECT_NEAR(Carry(dragon, {0, 5, 50}, 12), 20, 1);
    EXPECT_NEAR(Carry(dragon, {0, 0, 20}, 12), 14, 1);
    EXPECT_NEAR(wind.volume, 0.19f, 0.01f);

    Time::SetScale(0);
    EXPECT_EQ(Carry(dragon, {}, 2), 0);
    EXPECT_EQ(wind.volume, 0);
}

TEST_F(GameAudioTest, OnlyTheOpenWorldHasMusicAndEchoes) {
    const auto build = [] {
        for (const char* region : {"Scene_03", "Scene_04"}) {
            AddGround({100, 0, 0}, 1000, [](Vec2) { return 0.0f; }).Owner().SetParent(&Object::Create(region));
        }
    };
    LoadScene("OpenWorld", build);
    GameAudio::Ensure();
    Seconds(3);
    EXPECT_GT(Peak(RecordMix(1).left), 0.03f);
    ASSERT_EQ(FindAll<ReverbZone>().size(), 1u);
    // The zone sits over the middle of the ground: 100 + 1000 / 2 = 600 across and 500 deep.
    // Scene_04 has the same ground and gets none.
    EXPECT_EQ(FindObject("Reverb Scene_03")->Position(), Vec3(600, 100, 500));

    LoadScene("Level", build);
    // The audio object goes with its scene, so the new scene needs another Ensure.
    EXPECT_FALSE(GameAudio::Instance());
    GameAudio::Ensure();
    Seconds(3);
    // This short recording is thrown away, so that the peak below covers only later sound.
    RecordMix(0.1f);
    EXPECT_EQ(Peak(RecordMix(1).left), 0);
    EXPECT_FALSE(Find<ReverbZone>());
}

TEST_F(GameAudioTest, MusicFollowsTheNightTheStoryAndStingers) {
    LoadScene("OpenWorld");
    const GeneratedMusic& music = *GameAudio::Ensure().Music();
    Seconds(3);
    EXPECT_FLOAT_EQ(music.padVol.Get(), 0.55f);
    EXPECT_FLOAT_EQ(music.arpVol.Get(), 0.35f);

    Object& teller = Object::Create("Teller");
    // Connecting through the object ties the listener to its life. Destroying the teller further
    // down takes the mood away again.
    GameAudio::MoodWanted().Connect(&teller, [](MusicMood& mood) { mood = {.night = 1, .storyIsTelling = true}; });
    Seconds(2);
    EXPECT_EQ(music.arpVol.Get(), 0);
    EXPECT_FLOAT_EQ(music.bellVol.Get(), 0.35f);
    EXPECT_FLOAT_EQ(music.master.Get(), 0.55f / 2);

    GameAudio::Stinger(GameAudio::Cue::Chapter);
    Seconds(2.9);
    // The story and the stinger each halve the music: 0.55 / 2 / 2. The stinger still does so
    // after 2.9 s, and by 3.6 s both have let go.
    EXPECT_FLOAT_EQ(music.master.Get(), 0.55f / 4);
    teller.Destroy();
    Seconds(0.7);
    EXPECT_FLOAT_EQ(music.master.Get(), 0.55f);
}

TEST_F(GameAudioTest, OnlyALivingEnemyNearbyBringsInTheDrums) {
    LoadScene("OpenWorld");
    const GameAudio& audio = GameAudio::Ensure();
    AddDragon("Dragon", {0, 500, 0}, Side::Friend);
    // At 75 units this raider is too far away to start the drums, while the one added later at 60
    // is near enough.
    AddDragon("Raider", {75, 500, 0}, Side::Foe);
    float height = 500;
    // These are well within reach, about 22 to 36 units away, so only their names keep them from
    // counting. The last begins with "Raider", so a match on the beginning would not do.
    for (const char* name : {"Wild Drake", "Your Companion", "Raider (at peace)"}) {
        AddDragon(name, {20, height += 10, 0}, Side::Foe);
    }
    Seconds(2.5);
    EXPECT_FALSE(audio.CombatMusic());

    Creature& raider = AddDragon("Raider", {0, 500, 60}, Side::Foe);
    Seconds(2);
    EXPECT_FLOAT_EQ(audio.Music()->drumVol.Get(), 0.8f);
    raider.Owner().Destroy();
    Seconds(3);
    EXPECT_FALSE(audio.CombatMusic());
}

}  // namespace
}  // namespace vandrel
