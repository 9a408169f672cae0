#pragma once

#include <string_view>

/// Prizes that the menu has promised and not yet handed over, kept in the preferences until they are paid, so that a
/// prize whose animation the app did not live to finish is paid at the next start.
namespace vandrel::OwedPrizes {

struct Prize {
    int coins = 0;
    int gems = 0;
    int spins = 0;
};

/// Remembers the prize of `source` on the disk at once; a source owes at most one prize.
void Owe(std::string_view source, Prize prize);
bool Owes(std::string_view source);
/// Pays what `source` owes, once; false when it owed nothing.
bool Pay(std::string_view source);
/// Every prize that is still owed, as the menu starts.
void PayAll();

}  // namespace vandrel::OwedPrizes
