#pragma once

#include "content/art/ui/tones.h"

/// Colour icons. Each fits within 44 units of the origin, which leaves room for its outline.
namespace vandrel::UiArt {

/// Any silhouette as a glossy charm.
void Charm(Painter& painter, const Figure& figure, const Tone& tone);
/// A white sign on a round badge.
void Badge(Painter& painter, const Figure& sign, const Tone& tone);
void Glint(Painter& painter, Vec2 at, float radius);

// Treasure.
void Coin(Painter& painter);
void CoinStack(Painter& painter);
void CoinHoard(Painter& painter);
void MoneyBag(Painter& painter);
void Gem(Painter& painter, const Tone& tone);
/// One, two, or a heap.
void Gems(Painter& painter, int count);
void Jewel(Painter& painter, const Tone& tone);
void Key(Painter& painter, const Tone& metal);
void Chest(Painter& painter, const Tone& boards, const Tone& metal);
void OpenChest(Painter& painter, const Tone& boards, const Tone& metal);
void Gift(Painter& painter, const Tone& paper);
void Ticket(Painter& painter);
void PrizeWheel(Painter& painter);
/// Eight wedges, the first at the top, without a pointer.
void WheelFace(Painter& painter);
void FacetedStar(Painter& painter, const Tone& tone);
void Trophy(Painter& painter, const Tone& metal);
void Crown(Painter& painter);
void Medal(Painter& painter, const Tone& metal);

// Things.
void Anvil(Painter& painter);
void Bomb(Painter& painter);
void Book(Painter& painter, const Tone& cover);
void Calendar(Painter& painter);
void CrestShield(Painter& painter, const Figure& crest, const Tone& field);
void DragonEgg(Painter& painter, const Tone& shell);
void Fire(Painter& painter, const Tone& outer, const Tone& inner);
void Fort(Painter& painter);
void Padlock(Painter& painter);
void Potion(Painter& painter, const Tone& liquid);
void RaceFlag(Painter& painter);
void RuneStone(Painter& painter);
void Scroll(Painter& painter);
void Stopwatch(Painter& painter);
void TreasureMap(Painter& painter);
void VideoScreen(Painter& painter);

/// `country` is one of LanguagePicker::Flags. Fills a picture of kFlagSize.
void Flag(Painter& painter, std::string_view country);
inline constexpr Vec2 kFlagSize{132, 96};

}  // namespace vandrel::UiArt
