/*
 * Walks through the start page, the home page, the options and the mode cards, and checks which
 * page is current, what is saved, how the dragon's picture is framed and whether the words fit.
 * Most tests enter by GoHome and then tap on from there. The home page follows the wallet and the
 * chosen dragon while it is open, so tests change the stored value, wait and look again. The
 * layout tests go through screens, languages or dragons and leave time after each change before
 * they measure.
 */
#include "engine/device/preferences.h"
#include "engine/render/quality.h"
#include "engine/render/renderers.h"
#include "game/core/loc.h"
#include "game/core/open_world_modes.h"
#include "game/core/wallet.h"
#include "game/menu/app_services.h"
#include "game/menu/home_dragon_showcase.h"
#include "game/menu/sound_manager.h"
#include "game/menu/tower_defense_main_menu.h"
#include "game/ui/model_window.h"
#include "support/menu_play.h"

namespace vandrel {
namespace {

using Mode = OpenWorldModes::Mode;

class MainMenuPlay : public MenuPlayTest {
protected:
    /// Of those that begin so.
    std::vector<std::string> TakeEventIds(std::initializer_list<std::string_view> prefixes) {
        // The qualified name is needed, since this method hides the one it calls. Ids with other
        // prefixes are dropped and the rest keep their order, so a test can compare the whole
        // sequence.
        std::vector<std::string> ids = PlayTest::TakeEventIds();
        std::erase_if(ids, [&](const std::string& id) {
            return std::ranges::none_of(prefixes, [&](std::string_view prefix) { return id.starts_with(prefix); });
        });
        return ids;
    }
};

TEST_F(MainMenuPlay, FromTheStartPageToFreeRoamAndBack) {
    GoHome();
    Go("PLAY");
    EXPECT_EQ(Quillon::SoundManager::Instance()->MusicState(), Quillon::SoundManager::PlayingState::Playing);
    Tap("FREE ROAM");
    EXPECT_TRUE(Shows("Loading..."));
    Press(Key::Escape);
    EXPECT_EQ(Page(), "Modes") << "the back key rests during a load";
    UntilScene("OpenWorld", 5);
    EXPECT_EQ(OpenWorldModes::Current(), Mode::FreeRoam);
    // The menu's music, playing a moment ago, has to be silent once the world is there.
    EXPECT_EQ(Quillon::SoundManager::Instance()->MusicState(), Quillon::SoundManager::PlayingState::Stopped);

    Seconds(0.5);
    Go("Button_Pause");
    Go("Main menu");
    Go("Confirm");
    EXPECT_EQ(Page(), "Start");
    EXPECT_EQ(Time::Scale(), 1);
    // Order and number both count: "screen:start" stands at the beginning and again at the end,
    // after the return from the world.
    EXPECT_EQ(TakeEventIds({"app:", "screen:", "ui:", "start:"}),
              (std::vector<std::string>{"app:started", "screen:start", "screen:main", "screen:mode_select",
                                        "ui:button:load_scene:OpenWorld", "start:OpenWorld:Level01", "screen:start"}));
}

TEST_F(MainMenuPlay, InGermanTheMenuSaysSoAndScriptsStillTapItsEnglish) {
    Preferences::SetString("Lang", "de");
    GoHome();
    Go("PLAY");
    // Texts gives the words as drawn, in German, while Shows and Tap also accept the English they
    // come from. So both this check and the next hold for the same button.
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"FREIES SPIEL", "Wähle deinen Flug"}));
    EXPECT_TRUE(Shows("FREE ROAM"));
    Tap("FREE ROAM");
    UntilScene("OpenWorld", 5);
    Seconds(0.5);
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"LEBEN", "AUSDAUER", "Eier 0/30"}));
}

TEST_F(MainMenuPlay, EachCardStartsItsMode) {
    for (const auto& [card, mode] : {std::pair{"STORY", Mode::Story},
                                     {"RACE", Mode::Race},
                                     {"ARENA", Mode::Arena},
                                     {"BOSS RUSH", Mode::BossRush}}) {
        // The round before ended in the open world, so each card starts from a fresh menu.
        Start("MainMenu");
        Seconds(0.6);
        Go("START");
        Go("PLAY");
        Tap(card);
        UntilScene("OpenWorld", 5);
        EXPECT_EQ(OpenWorldModes::Current(), mode) << card;
    }
}

TEST_F(MainMenuPlay, TheBackKeyClosesPopupsThenPagesThenTheGame) {
    GoHome();
    Go("Options");
    Go("Language Button");
    // Now three layers lie on each other: the options page, the language list and this window.
    // Each press takes off the top one, so the page stays "Options" for two presses and changes
    // with the third.
    ModelWindowAsset::CreateModelWindow("Hello", "There", "Yes", "No");
    const auto back = [&] {
        Press(Key::Escape);
        Seconds(0.6);
        return Page();
    };
    EXPECT_EQ(back(), "Options");
    EXPECT_FALSE(Shows("Hello"));
    EXPECT_TRUE(Shows("Svenska"));
    EXPECT_EQ(back(), "Options");
    EXPECT_FALSE(Shows("Svenska"));
    EXPECT_EQ(back(), "Main");
    EXPECT_EQ(back(), "Start");
    // Reaching the start page must not ask to quit; one more press there does.
    EXPECT_FALSE(Runtime::QuitRequested());
    back();
    EXPECT_TRUE(Runtime::QuitRequested());
}

TEST_F(MainMenuPlay, VolumesAreHeardAtOnceAndSavedOnLeavingTheOptions) {
    Preferences::SetInt("Quality", Quality::kMedium);
    GoHome();
    GameManager& manager = *GameManager::Instance();
    // The order is master, effects, music, as the checks below show. Music starts at 0.1, far from
    // where the tap will put it.
    manager.SetVolumes({0.8f, 0.3f, 0.1f}, true);
    Go("Options");
    EXPECT_TRUE(Shows("Medium"));

    // The tap lands in the middle of the slider, hence about 0.5. The live volume follows at once,
    // while the saved one stays at 0.1 until Back leaves the page.
    Tap("Music Slider");
    EXPECT_NEAR(manager.LiveVolumes().music, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(manager.LiveVolumes().sfx, 0.3f);
    EXPECT_FLOAT_EQ(manager.GetVolumes().music, 0.1f);
    Go("Medium");
    Go("Low");
    Go("Back");
    EXPECT_NEAR(manager.GetVolumes().music, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(manager.GetVolumes().master, 0.8f);
    EXPECT_EQ(Quality::Level(), Quality::kLow);
    EXPECT_EQ(Preferences::GetInt("Quality", -1), Quality::kLow);
}

TEST_F(MainMenuPlay, TheHomePageFollowsTheWalletAndTheChosenDragon) {
    GoHome();
    const auto& showcase = *Find<HomeDragonShowcase>();
    const int last = static_cast<int>(showcase.roster.size()) - 1;
    // A stored index outside the roster is pulled to its nearest end: 99 shows the last dragon and
    // -1 the first, while 3 is shown as it is.
    for (const auto& [stored, shown] : {std::pair{3, 3}, {99, last}, {-1, 0}}) {
        Preferences::SetInt("Dragons", stored);
        Seconds(0.55);
        EXPECT_EQ(showcase.ShownIndex(), shown);
        // A change of dragon must remove the one before, or two would stand in the picture.
        EXPECT_EQ(ObjectsNamed("Showcase Dragon").size(), 1u);
    }

    // Pays the difference to 4321, so the result does not depend on the coins she starts with:
    // from 1000 it would pay 3321.
    Wallet::Pay(4321 - Wallet::Coins());
    Until("4321", 2);
}

TEST_F(MainMenuPlay, TheDragonsPictureStaysWhollyOnTheHomePageOnEveryScreen) {
    GoHome();
    for (const Int2& size : {Int2{1280, 720}, {1024, 768}, {1600, 720}, {1680, 720}}) {
        Resize(size);
        Seconds(0.1);
        const Box2 picture = RectOf(*FindObject("Dragon Showcase")).ScreenBox();
        // The bounds are strict, so a picture that merely touches an edge fails too.
        EXPECT_GT(picture.min.x, 0) << size.x << "x" << size.y;
        EXPECT_GT(picture.min.y, 0) << size.x << "x" << size.y;
        EXPECT_LT(picture.max.y, static_cast<float>(size.y)) << size.x << "x" << size.y;
    }
}

TEST_F(MainMenuPlay, NoWingOrTailOfTheDragonsLeavesHerPictureAsSheTurns) {
    GoHome();
    const auto& showcase = *Find<HomeDragonShowcase>();
    const Camera& camera = *FindObject("Showcase Camera")->Get<Camera>();
    for (const int dragon : {0, static_cast<int>(showcase.roster.size()) - 1}) {
        Preferences::SetInt("Dragons", dragon);
        Seconds(0.6);
        for (const MeshRenderer* part : FindObject("Showcase Dragon")->GetAllBelow<MeshRenderer>()) {
            EXPECT_TRUE(part->lods.empty()) << "her picture is a close-up and shows her finest mesh: " << dragon;
        }
        // Starts inside out, with its minimum at 1 and its maximum at 0, so that the first point
        // sets both. A vertex at (0.4, 0.7) turns it into a box from (0.4, 0.7) to (0.4, 0.7), and
        // later ones widen it.
        Box2 seen{Vec2(1), Vec2(0)};
        // Samples once a second for 26 seconds and gathers the poses into one box, so a wing that
        // leaves the picture in just one sample is still caught.
        for (int step = 0; step < 26; ++step) {
            Seconds(1);
            for (const MeshRenderer* part : FindObject("Showcase Dragon")->GetAllBelow<MeshRenderer>()) {
                for (const Vertex& vertex : part->mesh->vertices) {
                    // From the mesh's own space to the world and then to the viewport, where 0 to
                    // 1 spans the picture.
                    const Vec2 at = camera.WorldToViewport(part->Owner().World().Apply(vertex.position));
                    seen = {glm::min(seen.min, at), glm::max(seen.max, at)};
                }
            }
        }
        EXPECT_GE(seen.min.x, 0) << dragon;
        EXPECT_LE(seen.max.x, 1) << dragon;
        EXPECT_GE(seen.min.y, 0) << dragon;
        EXPECT_LE(seen.max.y, 1) << dragon;
        // Guards the other side: a dragon drawn very small would meet the four bounds above.
        EXPECT_GT(seen.Size().x, 0.6f) << "and she still fills it: " << dragon;
    }
}

TEST_F(MainMenuPlay, ALinkHasAButtonOnlyOnceItIsConfigured) {
    Start();
    Seconds(0.6);
    EXPECT_FALSE(CanTap("Rate"));
    Quillon::AppInfo::Instance()->PLAYSTORE_LINK = "https://example.org/vandrel";
    // The link was set after the menu had been built, so the scene is started again before the
    // button is expected. "More Games" got no link and stays without a button.
    Start("MainMenu");
    Seconds(0.6);
    EXPECT_FALSE(CanTap("More Games"));
    Tap("Rate");
    EXPECT_EQ(Recorded().links, std::vector<std::string>{"https://example.org/vandrel"});
}

TEST_F(MainMenuPlay, EachRowOfTheHomePageSetsItsWordsInOneSizeInEveryLanguage) {
    Preferences::SetInt("FTUE_Step", 3);
    GoHome();
    for (const std::string_view code : Loc::kCodes) {
        // The language changes while the page is open, so its labels have to be fitted again in
        // place.
        Loc::Set(code);
        Seconds(0.1);
        for (const char* row : {"Dock", "Prizes", "Under Play"}) {
            // Equal sizes fall together in a set, so one entry means that the row is uniform. A
            // row without buttons would leave the set empty and fail as well.
            std::set<float> sizes;
            for (const Button* button : FindObject(row)->GetAllBelow<Button>()) {
                sizes.insert(button->Owner().GetBelow<TextLabel>()->FittedSize());
            }
            EXPECT_THAT(sizes, testing::SizeIs(1)) << row << " in " << code;
        }
    }
}

TEST_F(MainMenuPlay, NoTextIsCutOffOnAnyScreen) {
    for (const Int2& size : {Int2{1280, 720}, {1024, 768}, {2520, 1080}}) {
        Start("MainMenu");
        Resize(size);
        Seconds(0.6);
        // The texts are checked before each tap, so the pages seen are start, home, options, home
        // and modes. The last Back is there to give the modes page its turn.
        for (const char* control : {"START", "Options", "Back", "PLAY", "Back"}) {
            EXPECT_EQ(ClippedTexts(), std::vector<std::string>{}) << Page() << " at " << size.x;
            Go(control);
        }
    }
}

}  // namespace
}  // namespace vandrel
