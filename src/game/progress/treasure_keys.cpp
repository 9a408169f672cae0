/*
 * Holds the key count in one preference, and each change passes through SetCount.
 */
#include "game/progress/treasure_keys.h"

#include "engine/device/preferences.h"
#include "engine/math/scalar.h"

namespace vandrel::TreasureKeys {
namespace {

constexpr std::string_view kKeysKey = "OW_Keys";

}  // namespace

int Count() { return Preferences::GetInt(kKeysKey); }

void SetCount(int keys) { Preferences::StoreInt(kKeysKey, std::max(keys, 0)); }

// Give(-3) with 2 held ends at 0.
void Give(int keys) { SetCount(SaturatingAdd(Count(), keys)); }

}  // namespace vandrel::TreasureKeys
