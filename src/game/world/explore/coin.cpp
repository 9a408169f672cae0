/*
 * Pays a coin's value, times the calendar's multiplier, once per enabling; Collect then plays the
 * effect before it switches the object off, and OnEnable rearms it.
 */
#include "game/world/explore/coin.h"

#include "game/core/wallet.h"
#include "game/progress/events_calendar.h"
#include "game/world/explore/pickup_parts.h"

namespace vandrel {
namespace {

constexpr float kEffectSeconds = 2;

}  // namespace

void Coin::AddCoins() {
    if (std::exchange(collected, true)) return;
    ++pickedUp;
    Wallet::Pay(value * EventsCalendar::CoinMultiplier());
}

void Coin::Collect() {
    AddCoins();
    PlayEffect(effectTemplate, Position(), Owner().Scale().x, kEffectSeconds);
    Owner().SetActive(false);
}

}  // namespace vandrel
