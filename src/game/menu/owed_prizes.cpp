/*
 * Keeps a ledger of promised prizes in the preferences: a comma-separated list of sources, and for
 * each source three keys with its coins, gems and spins. Owe writes an entry, Pay clears it and
 * hands the prize over, and PayAll walks the list. The Coins key doubles as the mark that a debt
 * exists, so it is written even for a prize without coins.
 */
#include "game/menu/owed_prizes.h"

#include <string>
#include <vector>

#include "engine/device/preferences.h"
#include "game/core/game_manager.h"
#include "game/core/wallet.h"

namespace vandrel::OwedPrizes {
namespace {

constexpr std::string_view kSources = "Owed_Sources";

std::string KeyOf(std::string_view source, std::string_view part) {
    return "Owed_" + std::string(source) + "_" + std::string(part);
}

// Skips empty names. For "a,bc" it cuts 0 to 1, then 2 to 4, and the next start, 5, ends the loop.
// A source's name must not contain a comma.
std::vector<std::string> Sources() {
    std::vector<std::string> sources;
    const std::string list = Preferences::GetString(kSources);
    for (std::size_t at = 0; at < list.size();) {
        const std::size_t end = std::min(list.find(',', at), list.size());
        if (end > at) sources.push_back(list.substr(at, end - at));
        at = end + 1;
    }
    return sources;
}

void SetSources(const std::vector<std::string>& sources) {
    std::string list;
    for (const std::string& source : sources) list += (list.empty() ? "" : ",") + source;
    if (list.empty()) return Preferences::Remove(kSources);
    Preferences::SetString(kSources, list);
}

}  // namespace

void Owe(std::string_view source, Prize prize) {
    std::vector<std::string> sources = Sources();
    // Asked before the Coins key is written below, or a new source would never reach the list. A
    // second debt replaces the first one's amounts.
    if (!Owes(source)) sources.emplace_back(source);
    SetSources(sources);
    Preferences::SetInt(KeyOf(source, "Coins"), prize.coins);
    Preferences::SetInt(KeyOf(source, "Gems"), prize.gems);
    Preferences::SetInt(KeyOf(source, "Spins"), prize.spins);
    Preferences::Save();
}

bool Owes(std::string_view source) { return Preferences::Has(KeyOf(source, "Coins")); }

bool Pay(std::string_view source) {
    // Kept for a scene that has a wallet.
    if (!Owes(source) || !GameManager::Instance()) return false;
    // Read now, because the keys are removed before the payout.
    const Prize prize{Preferences::GetInt(KeyOf(source, "Coins")), Preferences::GetInt(KeyOf(source, "Gems")),
                      Preferences::GetInt(KeyOf(source, "Spins"))};
    const Wallet::Transaction together;
    std::vector<std::string> sources = Sources();
    std::erase(sources, std::string(source));
    SetSources(sources);
    for (const char* part : {"Coins", "Gems", "Spins"}) Preferences::Remove(KeyOf(source, part));
    Wallet::Pay(prize.coins, prize.gems);
    if (prize.spins) GameManager::Instance()->AddSpins(prize.spins);
    return true;
}

void PayAll() {
    // Sources returns a copy, so Pay can shorten the stored list during the walk.
    for (const std::string& source : Sources()) Pay(source);
}

}  // namespace vandrel::OwedPrizes
