/*
 * Describes the build and colours of the dragons as constant data for the code that draws them.
 * The roster is one table, handed out as a view, while each of the other dragons has a function
 * that returns its look by value. A look names only what sets it apart, and whatever it leaves out
 * keeps the default from DragonLook; Ashka names nothing and so is the default look itself. The
 * named members have to stand in the order in which DragonLook declares them, or the code won't
 * compile. Palette takes its colours by position, so a swapped pair goes unnoticed.
 */
#include "content/catalogues/dragon_looks.h"

namespace vandrel {
namespace {

using Crest = DragonLook::Crest;
using Horns = DragonLook::Horns;
using Markings = DragonLook::Markings;
using TailTip = DragonLook::TailTip;

/// Hide, back, belly, membrane, fringe, horn, crest and eye.
constexpr DragonColors Palette(auto... rgb) { return {Color::Hex(rgb)...}; }

// clang-format off
constexpr NamedLook kRoster[] = {
    {"Ashka", {}},
    {"Bramble",
     {.colors = Palette(0x5fa04c, 0x35603c, 0xe9e2a8, 0x6fa84a, 0xdbe070, 0xe8d8b0, 0xa9c850, 0xffd040),
      .markings = Markings::Dapples, .bulk = 1.12f, .legs = 0.8f, .neck = 0.8f, .tail = 0.9f, .head = 1.1f,
      .snout = 0.8f, .span = 0.92f, .fingers = 3, .horns = Horns::Ram, .frill = 0, .crest = Crest::Plates,
      .tailTip = TailTip::Club}},
    {"Zephyr",
     {.colors = Palette(0x6cb8ec, 0x3a68b0, 0xf2f8ff, 0x78bff0, 0xf0fbff, 0xffffff, 0xd8f0ff, 0xffe070),
      .markings = Markings::None, .bulk = 0.8f, .legs = 1.08f, .neck = 1.15f, .tail = 1.2f, .head = 0.92f,
      .span = 1.15f, .chord = 0.8f, .fingers = 3, .scallop = 0.6f, .hornLength = 0.8f, .frill = 1.3f,
      .crestHeight = 0.5f, .tailTip = TailTip::Fins}},
    {"Marlow",
     {.colors = Palette(0x30a8a4, 0x24587c, 0xd8f8e0, 0x2c88b0, 0x90f0d8, 0xe0f4ec, 0xff9078, 0xfff080),
      .markings = Markings::Dapples, .bulk = 0.88f, .legs = 0.75f, .neck = 1.3f, .tail = 1.3f, .snout = 1.1f,
      .span = 0.92f, .scallop = 0.5f, .horns = Horns::Nubs, .frill = 1.9f, .crest = Crest::Sail,
      .crestHeight = 1.15f, .tailTip = TailTip::Fins}},
    {"Flint",
     {.colors = Palette(0x84868e, 0x484852, 0xd0c8b8, 0x70666c, 0xe09858, 0xf0e4cc, 0xe08840, 0xffb040),
      .bulk = 1.3f, .legs = 0.78f, .neck = 0.72f, .tail = 0.85f, .head = 1.18f, .snout = 0.75f, .span = 0.95f,
      .fingers = 3, .horns = Horns::Bull, .noseHorn = 1.3f, .frill = 0, .crest = Crest::Plates, .crestHeight = 1.3f,
      .tailTip = TailTip::Club}},
    {"Sorrel",
     {.colors = Palette(0xe8842c, 0x8c4428, 0xfff0d0, 0xc85c2c, 0xffd858, 0xf4e0b8, 0xffd858, 0x88f070),
      .markings = Markings::Dapples, .bulk = 0.9f, .neck = 1.1f, .head = 0.95f, .eyes = 1.15f,
      .horns = Horns::Antlers, .frill = 0.7f, .crestHeight = 0.7f, .tailTip = TailTip::Plume}},
    {"Vesper",
     {.colors = Palette(0x7c50b8, 0x3c2c6c, 0xe0c8f0, 0x6840a8, 0xf080c8, 0xf0e0ff, 0xf080c8, 0xffe860),
      .bulk = 0.85f, .tail = 1.15f, .snout = 0.85f, .span = 1.08f, .chord = 1.1f, .scallop = 1.4f,
      .hornLength = 1.2f, .frill = 1.5f, .tailTip = TailTip::Fork}},
    {"Nettle",
     {.colors = Palette(0xa8d038, 0x38502c, 0xf4f4b0, 0x40582c, 0xc8f048, 0x383830, 0xe05890, 0xff6048),
      .bulk = 0.78f, .legs = 1.1f, .neck = 1.25f, .tail = 1.35f, .head = 0.9f, .snout = 1.25f, .chord = 0.85f,
      .fingers = 3, .scallop = 1.7f, .horns = Horns::Crown, .hornLength = 0.7f, .frill = 1.6f, .crestHeight = 1.6f,
      .tailTip = TailTip::Fork}},
    {"Coralie",
     {.colors = Palette(0xf890a8, 0xb84878, 0xfff0e4, 0xf87898, 0xffe0b0, 0xfff8ec, 0x70e0d8, 0x50e0ff),
      .markings = Markings::Dapples, .bulk = 0.9f, .neck = 1.1f, .head = 1.05f, .snout = 0.8f, .eyes = 1.25f,
      .chord = 1.2f, .scallop = 0.5f, .horns = Horns::Ram, .hornLength = 0.8f, .frill = 1.5f, .crest = Crest::Sail,
      .tailTip = TailTip::Plume}},
    {"Rime",
     {.colors = Palette(0xd8ecf8, 0x6c9cd0, 0xffffff, 0x88bce8, 0xf0ffff, 0xb0f0ff, 0xa0e8ff, 0x40a8ff),
      .markings = Markings::None, .neck = 1.1f, .span = 1.05f, .scallop = 1.3f, .horns = Horns::Crown,
      .noseHorn = 0.6f, .frill = 0, .crest = Crest::Shards}},
    {"Tempest",
     {.colors = Palette(0x3858b0, 0x242c60, 0xc0d0f0, 0x2c3c88, 0xffe858, 0xfff0a0, 0xffe858, 0xffffff),
      .markings = Markings::Embers, .bulk = 0.92f, .tail = 1.15f, .span = 1.2f, .chord = 0.9f, .scallop = 1.35f,
      .hornLength = 1.35f, .noseHorn = 0.9f, .crestHeight = 1.4f, .tailTip = TailTip::Plume}},
    {"Cinder",
     {.colors = Palette(0x4c4048, 0x2c2630, 0xf08838, 0x583038, 0xff7828, 0x302830, 0xff8030, 0xffd040),
      .markings = Markings::Embers, .bulk = 1.25f, .legs = 0.88f, .neck = 0.88f, .head = 1.12f, .span = 1.08f,
      .scallop = 1.6f, .horns = Horns::Ram, .hornLength = 1.15f, .noseHorn = 0.8f, .frill = 0,
      .crest = Crest::Shards, .tailTip = TailTip::Club}},
    {"Jadeheart",
     {.colors = Palette(0x28b078, 0x1c6450, 0xffe8a0, 0x209068, 0xffd860, 0xffd868, 0xffd060, 0xff7050),
      .bulk = 0.85f, .legs = 0.75f, .neck = 1.45f, .tail = 1.45f, .head = 1.05f, .snout = 1.1f, .scallop = 0.7f,
      .horns = Horns::Antlers, .hornLength = 1.15f, .frill = 1.4f, .crest = Crest::Sail, .crestHeight = 0.85f,
      .tailTip = TailTip::Plume}},
    {"Nocturne",
     {.colors = Palette(0x343058, 0x201c38, 0x8880c0, 0x2c2858, 0x60e8f0, 0xc8d0f0, 0x60e8f0, 0x80ffff),
      .markings = Markings::Embers, .bulk = 0.9f, .neck = 1.15f, .tail = 1.25f, .snout = 1.1f, .span = 1.2f,
      .chord = 1.2f, .scallop = 1.45f, .horns = Horns::Bull, .hornLength = 1.1f, .frill = 1.2f, .crestHeight = 1.3f,
      .tailTip = TailTip::Fork}},
    {"Aurora",
     {.colors = Palette(0xf4f0fc, 0xa888e0, 0xfff8e8, 0xb090f0, 0x80f8d0, 0xffe8a0, 0xf8a0e0, 0xb060ff),
      .markings = Markings::Dapples, .bulk = 0.92f, .neck = 1.25f, .tail = 1.3f, .span = 1.18f, .chord = 1.25f,
      .scallop = 0.7f, .horns = Horns::Antlers, .hornLength = 1.25f, .frill = 1.6f, .crest = Crest::Shards,
      .crestHeight = 0.8f, .tailTip = TailTip::Plume}},
    {"Solaris",
     {.colors = Palette(0xffc838, 0xc87828, 0xfff8dc, 0xfff0c0, 0xff8838, 0xffffff, 0xff6838, 0x60e0ff),
      .bulk = 1.18f, .neck = 1.15f, .tail = 1.15f, .head = 1.12f, .span = 1.22f, .chord = 1.15f,
      .horns = Horns::Crown, .hornLength = 1.35f, .noseHorn = 0.7f, .frill = 1.7f, .crest = Crest::Plates,
      .crestHeight = 1.2f}},
};
// clang-format on

}  // namespace

// The view points at a table that lives as long as the program, so callers may keep it. The
// position of a dragon is her identity: the stat rows in dragon_roster.cpp and the offers in
// dragon_offers.cpp are matched to her by it, as are saves. Insert or reorder nothing here without
// moving those rows too, and note that old saves would then point at other dragons. Her name
// matters as well, since Roster uses it as the save key of her upgrades.
std::span<const NamedLook> RosterLooks() { return kRoster; }

// clang-format off
DragonLook RaiderLook() {
    // A lean build with short bull horns and no frill. Markings, legs, head size and the kind of
    // crest are left to the defaults, so a change to those in DragonLook shows here as well.
    return {.colors = Palette(0x787080, 0x3c3446, 0xb8aca0, 0x64506a, 0xc86858, 0xe8dcc8, 0xd05848, 0xffc030),
            .bulk = 0.82f, .neck = 0.95f, .tail = 1.05f, .snout = 1.15f, .eyes = 0.9f, .span = 0.92f,
            .chord = 0.88f, .fingers = 3, .scallop = 1.7f, .horns = Horns::Bull, .hornLength = 0.7f,
            .noseHorn = 0.7f, .frill = 0, .crestHeight = 1.35f, .tailTip = TailTip::Fork};
}

DragonLook RaiderChiefLook() {
    // Shares the bull horns, forked tail and three fingers of RaiderLook, so that the two read as
    // one band, but on a larger scale: bulk is 1.2 against 0.82, horn length 1.5 against 0.7 and
    // crest height 1.8 against 1.35. Change the shared features in both.
    return {.colors = Palette(0x686070, 0x2c2436, 0xd0b090, 0x8c3840, 0xf09048, 0xfff0d0, 0xf06840, 0xffd040),
            .bulk = 1.2f, .tail = 1.1f, .head = 1.2f, .snout = 1.1f, .eyes = 0.85f, .span = 1.05f, .fingers = 3,
            .scallop = 1.8f, .horns = Horns::Bull, .hornLength = 1.5f, .noseHorn = 1.3f, .frill = 0.8f,
            .crest = Crest::Plates, .crestHeight = 1.8f, .tailTip = TailTip::Fork};
}

DragonLook ThiefLook() {
    // The lowest bulk of all the looks here, 0.7, with a long tail and wide but narrow-chorded
    // wings. The last three colours, for horn, crest and eye, equal those of RaiderLook and tie
    // the two together. The kind of horns is left to the default, and hornLength only stretches
    // it.
    return {.colors = Palette(0x6c6488, 0x302848, 0xc0b4b0, 0x584884, 0xe07860, 0xe8dcc8, 0xd05848, 0xffc030),
            .bulk = 0.7f, .neck = 1.1f, .tail = 1.3f, .snout = 1.25f, .eyes = 1.05f, .span = 1.15f, .chord = 0.8f,
            .fingers = 3, .scallop = 1.7f, .hornLength = 1.1f, .frill = 0, .crestHeight = 0.9f,
            .tailTip = TailTip::Fork};
}

DragonLook FlyerLook() {
    // A large head and eyes with a short snout give a milder face than the raiders have. Markings
    // are set to None outright, because leaving the member out would take whatever default
    // DragonLook holds.
    return {.colors = Palette(0xd8c8b4, 0x988478, 0xfff4e0, 0xc8b0a0, 0xfff0d0, 0xfff8e8, 0xfff0c8, 0x70e0ff),
            .markings = Markings::None, .bulk = 0.85f, .head = 1.25f, .snout = 0.8f, .eyes = 1.25f, .span = 1.08f,
            .fingers = 3, .scallop = 0.8f, .hornLength = 0.65f, .frill = 1.2f, .crestHeight = 0.7f,
            .tailTip = TailTip::Fins};
}

DragonLook HatchlingLook() {
    // Young proportions come from pulling the factors apart: the head is doubled and the eyes are
    // at 1.7, while legs, neck, tail and snout all shrink. Span and chord share the factor 0.68,
    // so the wing gets smaller without changing its shape. This is the one look that turns fierce
    // off.
    return {.colors = Palette(0xf8c8a8, 0xd09078, 0xfff4dc, 0xf0a890, 0xfff0c8, 0xfffcf0, 0xffe8b0, 0x80e8ff),
            .markings = Markings::Dapples, .bulk = 1.15f, .legs = 0.62f, .neck = 0.72f, .tail = 0.65f, .head = 2,
            .snout = 0.42f, .eyes = 1.7f, .fierce = false, .span = 0.68f, .chord = 0.68f, .fingers = 3,
            .scallop = 0.7f, .horns = Horns::Nubs, .frill = 0.65f, .crest = Crest::Plates, .crestHeight = 0.6f};
}

DragonLook ElderWyrmLook() {
    // Carries the highest bulk and the tallest crest of the looks here, 1.32 and 1.9. A roster
    // dragon made larger than that would take away what marks this one out.
    return {.colors = Palette(0x846c60, 0x443434, 0xc8a880, 0x785048, 0xffb860, 0xf0e4c8, 0xe8c898, 0xffe060),
            .markings = Markings::Embers, .bulk = 1.32f, .neck = 1.1f, .tail = 1.15f, .head = 1.25f, .snout = 1.1f,
            .eyes = 0.85f, .span = 1.15f, .chord = 1.1f, .scallop = 1.8f, .horns = Horns::Ram, .hornLength = 1.25f,
            .noseHorn = 1.2f, .frill = 1.2f, .crestHeight = 1.9f, .tailTip = TailTip::Club};
}

DragonLook FrostWyrmLook() {
    // Gets its size from length more than from weight: neck and tail are both at 1.35, with bulk
    // at only 1.1. It has the crown horns and shard crest of Rime in the roster, but adds ember
    // markings, which she goes without, and longer horns.
    return {.colors = Palette(0xb8d0e8, 0x586ca0, 0xf4faff, 0x7090c8, 0xd8f8ff, 0xe0f8ff, 0xc0f0ff, 0x90ffff),
            .markings = Markings::Embers, .bulk = 1.1f, .neck = 1.35f, .tail = 1.35f, .head = 1.2f, .snout = 1.2f,
            .eyes = 0.85f, .span = 1.2f, .scallop = 1.6f, .horns = Horns::Crown, .hornLength = 1.5f, .noseHorn = 1,
            .frill = 1.4f, .crest = Crest::Shards, .crestHeight = 1.45f, .tailTip = TailTip::Fork};
}
// clang-format on

}  // namespace vandrel
