/*
 * Covers the menu's sound manager, its outgoing links and its stored times. The sound tests build
 * a manager on a scene object and judge it by the recorded mix and its play counts. Links are read
 * back from the fixture's record instead of being opened. The time tests write through one clock
 * zone and read through another, with preferences as the shared store.
 */
#include "game/menu/app_services.h"

#include "engine/device/preferences.h"
#include "game/menu/sound_manager.h"
#include "support/fixtures.h"
#include "support/sound.h"

namespace vandrel::Quillon {
namespace {

class AppServicesTest : public EngineTest {
protected:
    /// Its `coin` and `background` are a second of a steady level.
    SoundManager& AddSoundManager() {
        Object& object = Object::Create("Sounds");
        auto& manager = object.Add<SoundManager>();
        manager.bgmSource = object.Add<AudioSource>();
        manager.sfxSource = object.Add<AudioSource>();
        // A constant level makes any single sample of the mix a measure of how loud it is.
        manager.coin.clip = std::make_shared<AudioClip>(AudioClip{.samples = std::vector(Audio::kOutputRate, 0.1f)});
        manager.background = manager.coin;
        // Lets the manager start before a test uses it, so preferences it should obey must be
        // stored earlier.
        Frames();
        return manager;
    }

    static float Loudness() { return RecordMix(0.05f).left.back(); }
};

TEST_F(AppServicesTest, CopiesOfASoundGrowQuieterAndTheEighthIsDropped) {
    // No manager exists yet, so this request must simply be ignored.
    SoundManager::Play(&SoundManager::coin);
    const SoundManager& manager = AddSoundManager();

    SoundManager::Play(&SoundManager::coin);
    const float one = Loudness();
    SoundManager::Play(&SoundManager::coin);
    // The second copy plays at half strength: 1 + 0.5 = 1.5 times the first.
    EXPECT_NEAR(Loudness() / one, 1.5f, 0.05f);

    // Six more make eight requests, yet the count stops at 7. It falls back to zero between the
    // two waits below, sooner than the clip's full second.
    for (int i = 0; i < 6; ++i) SoundManager::Play(&SoundManager::coin);
    Seconds(0.65);
    EXPECT_EQ(manager.coin.simultaneousPlayCount, 7);
    Seconds(0.1);
    EXPECT_EQ(manager.coin.simultaneousPlayCount, 0);
}

TEST_F(AppServicesTest, TheMusicSwitchPausesAndResumesAndTheSoundSwitchIsRemembered) {
    Preferences::SetInt(SoundManager::kSoundKey, 0);
    SoundManager& manager = AddSoundManager();
    EXPECT_TRUE(manager.sfxSource->muted);
    std::vector<bool> changes;
    SoundManager::MusicStatusChanged().Connect(&manager, [&](bool on) { changes.push_back(on); });

    manager.PlayMusic(manager.background);
    manager.SetMusicOn(true);
    manager.ToggleMusic();
    EXPECT_FALSE(manager.bgmSource->IsPlaying());
    manager.ToggleMusic();
    EXPECT_TRUE(manager.bgmSource->IsPlaying());
    // SetMusicOn(true) found the music already on and announced nothing, so just the two toggles
    // are heard.
    EXPECT_EQ(changes, (std::vector{false, true}));
}

TEST_F(AppServicesTest, OnlyConfiguredLinksOpen) {
    Utilities::RateApp();
    auto& info = Object::Create("Info").Add<AppInfo>();
    info.APP_NAME = "Fire & Egg";
    info.SUPPORT_EMAIL = "help@example.org";
    info.PLAYSTORE_LINK = "https://example.org/app?id=";
    info.BUNDLE_ID = "vandrel";
    Frames(2);

    Utilities::RateApp();
    Utilities::ShowMoreGames();
    Utilities::ContactUs();
    // ShowMoreGames has no link configured and adds nothing. The subject is percent-encoded,
    // because a bare & in the app name would end it early.
    EXPECT_EQ(Recorded().links,
              (std::vector<std::string>{"https://example.org/app?id=vandrel",
                                        "mailto:help@example.org?subject=Fire%20%26%20Egg%20%5B1.0%5D%20Support"}));
}

TEST(StoredTime, IsAMomentThatFollowsTheZoneAndDamageReadsAsNeverStored) {
    Clock::Set(TestStartTime(), 120);
    Utilities::StoreTime("Gift", Clock::Now());
    EXPECT_EQ(Preferences::GetString("Gift"), "-8584284628854775808");

    const DateTime never = DateTime::Of(2000, 1, 1);
    // Same moment, but the zone moves from 120 minutes ahead of UTC to 300 behind. The time read
    // back must equal the present in the new zone.
    Clock::Set(TestStartTime(), -300);
    EXPECT_EQ(Utilities::GetTime("Gift", never), Clock::Now());

    // The third text overflows 64 bits; the last one fits but is still no valid time. Both must
    // give the fallback.
    for (const char* damaged : {"", "soon", "99999999999999999999", "4000000000000000000"}) {
        Preferences::SetString("Gift", damaged);
        EXPECT_EQ(Utilities::GetTime("Gift", never), never) << damaged;
    }
}

}  // namespace
}  // namespace vandrel::Quillon
