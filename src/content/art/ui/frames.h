#pragma once

#include "content/art/ui/tones.h"

/// Panels, buttons and other surfaces. Each fills the picture it is given.
namespace vandrel::UiArt {

void PopupPanel(Painter& painter);
/// A plain panel with a thin rim.
void Card(Painter& painter, const Tone& face, const Tone& rim);
void ListRow(Painter& painter);
/// A hollow in a panel.
void Well(Painter& painter, float cornerRadius);
void Ribbon(Painter& painter, const Tone& cloth);
/// A label with a swallow tail on its right.
void Pennant(Painter& painter, const Tone& cloth);
/// The mount of a reward, with a glow behind where its icon goes.
void ItemFrame(Painter& painter, const Tone& face, const Tone& rim);
void Medallion(Painter& painter, const Tone& face);
void Divider(Painter& painter);

void ButtonFace(Painter& painter, const Tone& tone, float cornerRadius);
void SliderHandle(Painter& painter);

// These are white or grey, to be tinted.
void Blank(Painter& painter, float cornerRadius);
void BarFill(Painter& painter, Color shade);
void BarRim(Painter& painter);
void Halo(Painter& painter);
void Sunburst(Painter& painter);
void Fade(Painter& painter);

void HudCircle(Painter& painter);
void HudPill(Painter& painter);
void StickBase(Painter& painter);
/// A golden ring with a glow, to put round a control.
void HighlightRing(Painter& painter);
void StickKnob(Painter& painter);
/// The track of the climb-and-dive control.
void LiftTrack(Painter& painter);
void RadarFace(Painter& painter);
void CompassStrip(Painter& painter);

}  // namespace vandrel::UiArt
