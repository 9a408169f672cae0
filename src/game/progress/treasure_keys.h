#pragma once

/// The treasure keys held: found in the world, paid by the season pass, or earned with the daily video.
namespace vandrel::TreasureKeys {

int Count();
/// Never below 0.
void SetCount(int keys);
void Give(int keys = 1);

}  // namespace vandrel::TreasureKeys
