/*
 * Holds the story's fixed tables: named map points, endings, and Kael's memories with the spots
 * where they lie. Each is built on the first call and then returned by reference, so callers share
 * one copy. The two lookups search from the front and fall back to a default when nothing matches,
 * so a misspelled name gives a usable but different answer instead of an error.
 */
#include "game/progress/story_data.h"

#include <algorithm>

namespace vandrel::StoryData {

// Some points appear twice: "forestEdge" and "escort4" are both (600, 1090), and "memMeeting" and
// "memStorm" repeat the first and last points of `Secrets()`. They are typed separately, so moving
// one leaves the other behind.
const std::vector<NamedPlace>& Places() {
    static const std::vector<NamedPlace> places{
        {"nest", {545, 470}},           {"scorch1", {470, 560}},      {"scorch2", {380, 650}},
        {"scorch3", {300, 730}},        {"desertCamp", {220, 820}},   {"forestEdge", {600, 1090}},
        {"forestRaiders", {720, 1220}}, {"forestDen", {800, 1310}},   {"chiefLair", {850, 160}},
        {"frostPass", {990, 130}},      {"frostGuards", {1110, 120}}, {"frostEgg", {1180, 190}},
        {"sentry1", {1060, 65}},        {"sentry2", {1090, 190}},     {"sentry3", {1165, 85}},
        {"escort1", {420, 760}},        {"escort2", {470, 880}},      {"escort3", {520, 990}},
        {"escort4", {600, 1090}},       {"memMeeting", {70, 610}},    {"memStorm", {760, 600}},
        {"valley1", {180, 1060}},       {"valley2", {120, 1180}},     {"valley3", {200, 1310}},
        {"valley4", {330, 1370}},       {"valley5", {400, 1250}},     {"valleyHollow", {320, 1180}},
        {"springs", {160, 1110}},       {"loneNest", {130, 140}},     {"kaelPeak", {250, 1250}},
        {"scouts", {660, 300}},         {"song1", {560, 1420}},       {"song2", {700, 1460}},
        {"song3", {860, 1410}},         {"song4", {950, 1260}},       {"song5", {880, 1100}},
        {"song6", {700, 1050}},         {"dune1", {160, 700}},        {"dune2", {270, 790}},
        {"dune3", {390, 720}},          {"dune4", {320, 600}},
    };
    return places;
}

// `Place("nest")` gives (545, 470). An unknown name gives (500, 500), which is only about 54 units
// from the nest, so a misspelling can pass for a place near home. If a name were listed twice, the
// first row would win.
Vec2 Place(std::string_view name) {
    // This works because `Places()` returns a reference; for a vector returned by value, `find`
    // would give `std::ranges::dangling`, not an iterator.
    const auto found = std::ranges::find(Places(), name, &NamedPlace::name);
    return found == Places().end() ? Vec2(500, 500) : found->point;
}

// "home" must stay first, since `GetEnding` falls back to the first row. It sets no skin; the
// other three name one, which must match a row of the skin table or `SkinUnlocked` turns it down.
const std::vector<Ending>& Endings() {
    static const std::vector<Ending> endings{
        {.id = "home",
         .title = "Mother's Home",
         .journal = "Ashka brought all five eggs home and watched them hatch. Some raiders she spared, some she "
                    "didn't. The nest is quiet, and safe.",
         .lines = {"Ashka: The sky is big, and sometimes cruel. But you will never face it alone.",
                   "Ashka: Your father would have loved you so much.", "Ashka: Sleep now, little ones. Mother's home."},
         .gems = 30},
        {.id = "peace",
         .title = "The Peace of Wings",
         .journal = "Ashka spared the raiders again and again. On the night her clutch hatched, the Raider Chief came "
                    "alone to the nest and swore the raiders would never steal another egg.",
         .lines = {"Raider Chief: ...Mother. Don't be afraid. I came alone.",
                   "Raider Chief: The raiders are finished. You spared us, again and again. No one could follow me "
                   "after that.",
                   "Raider Chief: No egg will be stolen from this land again. You have my word.",
                   "Ashka: Then go in peace, old wyrm. And never come back.",
                   "Ashka: You see, little ones? Even the cruelest heart can turn. Never forget that."},
         .gems = 40,
         .skin = "Dawn"},
        {.id = "fury",
         .title = "Ashes of Vengeance",
         .journal = "Ashka showed the raiders no mercy. Her clutch is home and no raider is left to threaten it, but "
                    "she wonders what her hatchlings learned from watching her.",
         .lines = {"Ashka: The raiders are gone. Every last one of them. No one will ever touch you.",
                   "Ashka: ...Ash is looking at me the way I looked at the burning forest.",
                   "Ashka: Have I taught you to be fierce, little ones? Or to be cruel?",
                   "Ashka: Sleep. Tomorrow I'll teach you something better."},
         .gems = 40,
         .skin = "Cinder"},
        {.id = "sky",
         .title = "Kael's Sky",
         .journal = "The true ending. With all six of Kael's memories gathered, Ashka followed the singing wind to his "
                    "peak, and for one moment he was there, silver in the storm light, watching over his family.",
         .lines = {"Ashka: ...Kael?", "Kael: You kept your promise, Ashka. All five of them. I watched every flight.",
                   "Kael: I'm part of the wind now. Every time they fly, I'll be under their wings.",
                   "Ashka: Stay. Just a little longer.",
                   "Kael: Tell them about me. Teach them the sky song. And look up when the wind is quiet.",
                   "Ashka: ...Goodbye, my love. Thank you for our sky."},
         .gems = 80,
         .skin = "Silverwing"},
    };
    return endings;
}

// The reference leads into the static table, so it outlives the call. An id that matches no row,
// such as "Dawn", which is a skin and not an ending, yields "home". The table is never empty, so
// there is always a first row to return.
const Ending& GetEnding(std::string_view id) {
    const auto found = std::ranges::find(Endings(), id, &Ending::id);
    return found == Endings().end() ? Endings().front() : *found;
}

// The points are written out as coordinates, not as names from `Places()`. The six rows agree with
// "all six of Kael's memories" in the journal of the "sky" ending, so change the two together.
// `OpenWorldProgress::Secrets` does not read this list: it counts stored flags, up to five.
const std::vector<Secret>& Secrets() {
    static const std::vector<Secret> secrets{
        {{70, 610},
         "The First Meeting",
         {"Kael (memory): You flew straight into my sandstorm and laughed. I knew right then I'd follow you "
          "anywhere."}},
        {{655, 875},
         "The Promise",
         {"Kael (memory): Five eggs. Promise me, Ashka, whatever happens, you'll keep them safe."}},
        {{70, 1320},
         "The Echo Game",
         {"Kael (memory): Shout your name into the valley. It answers three times. That's how many times I'll come "
          "back for you."}},
        {{600, 1330},
         "The Sky Song",
         {"Kael (memory): Over the treetops, through the light. Hum it with me. Our children will learn it someday."}},
        {{1070, 170},
         "The Cold Night",
         {"Kael (memory): Frostpeak almost took us both that winter. You kept me warm until dawn."}},
        {{760, 600},
         "The Storm",
         {"Kael (memory): The storm is coming for the nest. Take the eggs and fly. I'll hold it back. Don't look back, "
          "Ashka."}},
    };
    return secrets;
}

}  // namespace vandrel::StoryData
