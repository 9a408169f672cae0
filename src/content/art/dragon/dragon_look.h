#pragma once

#include "engine/math/color.h"

namespace vandrel {

/// Skins and enemy roles lay a tint over these, under which little but their light and dark remains.
struct DragonColors {
    Color hide = Color::Hex(0xdc3a3e);
    Color back = Color::Hex(0x7c2042);  ///< The ridge of the back, markings, wing bones and feet.
    Color belly = Color::Hex(0xffd596);
    Color membrane = Color::Hex(0xc42846);
    Color fringe = Color::Hex(0xffa030);  ///< The trailing edge of wings, frills and fins.
    Color horn = Color::Hex(0xfff0d2);
    Color crest = Color::Hex(0xffe394);
    Color eye = Color::Hex(0x9dffd8);

    bool operator==(const DragonColors&) const = default;
};

/// Everything that tells one dragon from another. Proportions are factors, sound from about 0.6 to 1.5.
struct DragonLook {
    enum class Horns { Swept, Ram, Antlers, Crown, Bull, Nubs };
    enum class Crest { Spikes, Plates, Sail, Shards };
    enum class TailTip { Spade, Fins, Club, Fork, Plume };
    enum class Markings { None, Bands, Dapples, Embers };

    DragonColors colors;
    Markings markings = Markings::Bands;

    float bulk = 1;
    float legs = 1;
    float neck = 1;
    float tail = 1;
    float head = 1;  ///< Up to 2, for a hatchling.
    float snout = 1;
    float eyes = 1;
    bool fierce = true;  ///< Has fangs and a heavy brow.

    float span = 1;
    float chord = 1;    ///< How far back the wings reach.
    int fingers = 4;    ///< 3 or 4.
    float scallop = 1;  ///< How deeply the membrane is cut between the fingers; ragged from 1.5.

    Horns horns = Horns::Swept;
    float hornLength = 1;
    float noseHorn = 0;  ///< 0 for none.
    float frill = 1;     ///< The fans behind the cheeks; 0 for none.
    Crest crest = Crest::Spikes;
    float crestHeight = 1;
    TailTip tailTip = TailTip::Spade;

    bool operator==(const DragonLook&) const = default;
};

}  // namespace vandrel
