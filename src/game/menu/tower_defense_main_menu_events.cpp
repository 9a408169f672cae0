/*
 * Turns the menu's analytics calls into events and passes them to GameEvents::Send with a prefix
 * for failure messages. The public methods choose the words, and the helpers keep the
 * colon-separated ids for progress, coins and adverts in one form each.
 */
#include "engine/device/log.h"
#include "engine/device/services.h"
#include "engine/math/format.h"
#include "game/core/game_events.h"
#include "game/menu/tower_defense_main_menu.h"

namespace vandrel {
namespace {

using Kind = AnalyticsEvent::Kind;

constexpr std::string_view kCurSoft = "Coins";

void Send(const AnalyticsEvent& event) { GameEvents::Send(event, "[TowerDefenseMainMenu] Analytics call failed: "); }

// Levels are counted from 0 in code and from 1 in the id: index 0 of "story" at the start gives
// "start:story:Level01". An empty score sends no value, which differs from a score of 0.
void SendProgression(std::string_view status, std::string_view worldId, int levelIndex, std::optional<double> score) {
    Send({.kind = Kind::Progression,
          .id = Format("{0}:{1}:Level{2:00}", status, worldId, levelIndex + 1),
          .value = score});
}

// The item fills the last two parts of the id. Spending 50 on "chest" sends
// "sink:Coins:chest:chest" with the value 50; the flow tells the direction, not the amount's sign.
void SendCoins(std::string_view flow, int amount, std::string_view item) {
    Send({.kind = Kind::Resource, .id = Format("{0}:{1}:{2}:{2}", flow, kCurSoft, item), .value = amount});
}

// The network's name is read when the event is sent, so it is the one in use at that moment.
void SendAdvert(std::string_view action, std::string_view placement) {
    Send(
        {.kind = Kind::Advert, .id = Format("{0}:rewarded:{1}:{2}", action, Device().video->NetworkName(), placement)});
}

}  // namespace

// Sends the scene and the seconds since it loaded as text fields beside the id, such as
// "screen:shop".
void TowerDefenseMainMenu::TrackScreen(std::string_view screenId) {
    Send({.id = Format("screen:{0}", screenId),
          .fields = {{"scene", Scenes::Current()}, {"time_since_load", Format("{0:0.00}", Time::SinceSceneLoad())}}});
}

void TowerDefenseMainMenu::TrackButton(std::string_view buttonId) { Send({.id = Format("ui:button:{0}", buttonId)}); }

void TowerDefenseMainMenu::LevelStarted(std::string_view worldId, int levelIndex) {
    SendProgression("start", worldId, levelIndex, {});
}

void TowerDefenseMainMenu::LevelCompleted(std::string_view worldId, int levelIndex, int score) {
    SendProgression("complete", worldId, levelIndex, score);
}

void TowerDefenseMainMenu::LevelFailed(std::string_view worldId, int levelIndex, int score) {
    SendProgression("fail", worldId, levelIndex, score);
}

void TowerDefenseMainMenu::TrackStoreOpened(std::string_view storeId) {
    Send({.id = Format("store:open:{0}", storeId)});
}

void TowerDefenseMainMenu::TrackCoinsEarned(int amount, std::string_view source) {
    SendCoins("source", amount, source);
}

void TowerDefenseMainMenu::TrackCoinsSpent(int amount, std::string_view sink) { SendCoins("sink", amount, sink); }

void TowerDefenseMainMenu::TrackAdOffered(std::string_view placement) { SendAdvert("shown", placement); }

void TowerDefenseMainMenu::TrackAdCompleted(std::string_view placement) { SendAdvert("reward_received", placement); }

}  // namespace vandrel
