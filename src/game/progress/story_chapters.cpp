/*
 * Builds the story's seven chapters as data: each function fills in a quest's rewards and then its
 * list of steps, made mainly by helpers such as `GoTo` and `Fight`. A choice made in one step is
 * read through its key by later `If` steps, even in a later chapter, so a key and its conditions
 * must be changed together. Place names match rows of `Places()`; for an unknown name `Place`
 * gives a default point and no error.
 */
#include "game/progress/story_steps.h"

namespace vandrel::StoryData {
namespace {

// No step here has a condition, so every run takes the same nine steps. The nest comes before the
// trail because the lines spoken there explain what the scorch marks are.
Quest TheEmptyNest() {
    Quest quest{.id = "ch1", .title = "Chapter 1: The Empty Nest", .coins = 300, .gems = 5, .passXp = 100};
    quest.steps = {
        Say({"Ashka: The hunt was good today. They'll be hungry when they hatch.",
             "Ashka: ...The wind is too quiet. I can't hear them."}),
        GoTo("nest", "Fly home to your nest"),
        Say({"Ashka: No. No, no, no...", "Ashka: The nest is empty. All five of them. Gone.",
             "Ashka: Claw marks. Scorched sand. Raiders did this.",
             "Ashka: Kael... I promised you I would keep them safe.",
             "Ashka: I will bring them home. Every single one."}),
        GoTo("scorch1", "Follow the scorch marks"),
        Say({"Ashka: A scale from one of the raiders. They passed here, heading north-west."}),
        GoTo("scorch2", "Follow the scorch marks"),
        Say({"Ashka: A piece of nesting straw... they dragged the eggs through here."}),
        GoTo("scorch3", "Follow the scorch marks"),
        Say({"Ashka: The trail splits in every direction. They've scattered my children across the land.",
             "Ashka: Then I will search every corner of it."}),
    };
    return quest;
}

// The 2 in the fight agrees with the line about two raiders, so change both together. The options
// of a choice count from 0: sparing the raider is 0 and finishing him is 1, and the two lists of
// lines follow in the same order. No `If` in these chapters reads "wounded".
Quest SandAndSilence() {
    Quest quest{.id = "ch2", .title = "Chapter 2: Sand and Silence", .coins = 400, .gems = 8, .passXp = 120};
    quest.steps = {
        Say({"Ashka: There. Under the dunes. A heartbeat, faint but steady.",
             "Ashka: Two raiders guard it. They will regret this day."}),
        Fight("desertCamp", 2, Led::ByNobody, "Drive off the raiders guarding the egg"),
        Say({"Raider: Wait... please. I only carried it. I have hatchlings of my own."}),
        Choice("wounded", "The wounded raider begs for his life", "Spare him", "Finish him",
               {"Ashka: Go home to your hatchlings. And tell the others what a mother does to thieves.",
                "Raider: ...I won't forget this."},
               {"Ashka: You thought of your hatchlings. You never thought of mine."}),
        Pick("desertCamp", "Ember", "Land next to the egg to pick it up"),
        Say({"Ashka: Ember... I'd know your warmth anywhere. Mother's here."}),
        Deliver("Ember", "Carry Ember home to the nest", "nest"),
        Say({"Ashka: One home. Four still out there.", "Ashka: Rest, little one. I'll be back before you know it."}),
    };
    return quest;
}

// The chase stands in for both the fight and the `Pick` of the other egg chapters. It names Pip
// itself, and the `Deliver` step after it must use the same name.
Quest TheValleyOfEchoes() {
    Quest quest{.id = "ch3", .title = "Chapter 3: The Valley of Echoes", .coins = 450, .gems = 8, .passXp = 120};
    quest.steps = {
        Say({"Ashka: The valley wind carries a cry. So small. So frightened.",
             "Ashka: The cliffs bounce it around... I'll have to follow the echo."}),
        Rings("Follow the echo through the valley", {"valley1", "valley2", "valley3", "valley4", "valley5"}),
        Say({"Ashka: In that hollow. They left it alone in the cold.", "Ashka: ...No! A raider, diving for it!"}),
        Chase("valleyHollow", "Pip", "Catch the raider who snatched Pip: fly into him"),
        Say({"Ashka: Pip. The smallest of you, and always the loudest.",
             "Ashka: Hush now. I've got you. I've got you."}),
        Deliver("Pip", "Carry Pip home to the nest", "nest"),
        Say({"Ashka: Ember, your little brother is home."}),
    };
    return quest;
}

// Burning is the second option, so it is 1, and only `huts=1` brings in the `Burn` step. With
// `huts=0` the story goes from the choice straight to picking up Sorrel. Both paths then share the
// rest: the delivery, the defence of the nest and the wait beside it have no condition.
Quest SmokeOverStonefang() {
    Quest quest{.id = "ch4", .title = "Chapter 4: Smoke over Stonefang", .coins = 500, .gems = 10, .passXp = 150};
    quest.steps = {
        Say({"Ashka: Smoke over the Stonefang forest. The raiders have a hideout there."}),
        GoTo("forestEdge", "Fly to the edge of Stonefang Forest"),
        Fight("forestRaiders", 3, Led::ByNobody, "Defeat the raiders in the forest"),
        Say({"Ashka: Their huts... little scratch marks on the walls. Toys made of bone.",
             "Ashka: Raider families live here too."}),
        Choice("huts", "What happens to the raiders' hideout?", "Leave it standing", "Burn the hideout",
               {"Ashka: I'm not like them. Let it stand. Let them see I could have burned it."},
               {"Ashka: They'll never use this place to hide stolen eggs again."}),
        If("huts=1", Burn(6, "Burn the raiders' huts and fences so they never come back")),
        Pick("forestDen", "Sorrel", "Land next to the egg to pick it up"),
        Say({"Ashka: Sorrel... your shell is cracked.", "Ashka: Hold on, little one. Please. Hold on."}),
        Deliver("Sorrel", "Hurry Sorrel home to the nest", "nest"),
        Say({"Ashka: Raiders followed the smoke back to my nest. Not one step closer."}),
        Defend("nest", 35, 2, "Defend the nest"),
        Stay("nest", 12, "Stay by the nest and keep Sorrel warm"),
        Say({"Ashka: ...There. A heartbeat. Stronger now.",
             "Ashka: Thank you for not giving up, Sorrel. Neither will I."}),
    };
    return quest;
}

// The choice made here reaches furthest: chapters 6 and 7 branch on "chief", 0 for spared and 1
// for ended. This chapter must therefore stay ahead of them, and swapping the two options would
// turn both later chapters round. The egg is picked up where the fight took place, as in chapter
// 2.
Quest TheRaiderChief() {
    Quest quest{.id = "ch5", .title = "Chapter 5: The Raider Chief", .coins = 700, .gems = 15, .passXp = 180};
    quest.steps = {
        Say({"Ashka: The raiders answer to a chief: an old scarred wyrm who sells eggs to the north.",
             "Ashka: His lair is at the far edge of the desert."}),
        GoTo("chiefLair", "Find the Raider Chief's lair"),
        Say({"Raider Chief: A mother, come all this way? How touching.",
             "Raider Chief: You'll have to take the egg from my claws."}),
        Fight("chiefLair", 2, Led::ByChief, "Defeat the Raider Chief and his guards"),
        Say({"Raider Chief: Enough! Take it...",
             "Raider Chief: But your firstborn is already on its way to Frostpeak. You're too late."}),
        Choice("chief", "The Raider Chief lies beaten at your feet", "Spare the Chief", "End him",
               {"Ashka: Live, old wyrm. Live with what you've done.",
                "Raider Chief: ...Mercy. From a mother I robbed. I don't understand you."},
               {"Ashka: For Kael. For every egg you ever sold.",
                "Ashka: ...It's done. It doesn't feel the way I thought it would."}),
        Pick("chiefLair", "Wren", "Land next to the egg to pick it up"),
        Say({"Ashka: Wren, you're shaking. You're safe now. I promise."}),
        Deliver("Wren", "Carry Wren home to the nest", "nest"),
    };
    return quest;
}

// Each `If` wraps a single step, so a line and the fight it announces both carry the condition.
// With `chief=1` three guards fight under a leader; with `chief=0` there are two and no leader.
// The two conditions cover both answers, so there is a fight before the last egg on either path.
Quest Frostpeak() {
    Quest quest{.id = "ch6", .title = "Chapter 6: Frostpeak", .coins = 900, .gems = 20, .passXp = 200};
    quest.steps = {
        Say({"Ashka: One left. Ash, my firstborn.",
             "Ashka: Frostpeak's cold could kill an egg in a single night. I have to hurry."}),
        GoTo("frostPass", "Fly to the pass into Frostpeak"),
        Say({"Ashka: Sentries on the ice. If they see me, the whole pass will know.",
             "Ashka: Fly high or go around them. Stay out of their sight."}),
        Sneak("frostGuards", "Sneak past the frost sentries", {"sentry1", "sentry2", "sentry3"}),
        If("chief=1", Say({"Ashka: The frost guards heard their chief is dead. They're waiting for me, all of them."})),
        If("chief=1", Fight("frostGuards", 3, Led::ByChief, "Defeat the frost guards")),
        If("chief=0",
           Say({"Ashka: Only two guards... The Chief must have sent word to let me pass. Most of them left."})),
        If("chief=0", Fight("frostGuards", 2, Led::ByNobody, "Defeat the last frost guards")),
        Pick("frostEgg", "Ash", "Land next to the last egg"),
        Say({"Ashka: Ash... so cold. Let me warm you.", "Ashka: Kael, can you see? They're all coming home."}),
        Deliver("Ash", "Bring Ash home: the long flight back to the nest", "nest"),
    };
    return quest;
}

// `chief=1` brings a line and a defence of the nest, `chief=0` only a quiet stay, so either path
// has one task for the night. The lines that greet the hatchlings must follow the hatching.
// `Hatch` and `Ending` set nothing but their kind, so they are written without a helper.
Quest Lullaby() {
    Quest quest{.id = "ch7", .title = "Chapter 7: Lullaby", .coins = 2000, .gems = 60, .passXp = 400};
    quest.steps = {
        Say({"Ashka: Five eggs. Five heartbeats. All home."}),
        If("chief=1", Say({"Ashka: ...Wings in the dark. The chief's raiders have come for revenge."})),
        If("chief=1", Defend("nest", 40, 2, "Defend your clutch through the night")),
        If("chief=0", Stay("nest", 15, "Stay with your clutch through the night")),
        {.kind = Kind::Hatch},
        Say({"Ashka: Five pairs of eyes. Five tiny voices.",
             "Ashka: Ember. Pip. Sorrel. Wren. Ash. Welcome to the world."}),
        {.kind = Kind::Ending},
    };
    return quest;
}

}  // namespace

const std::vector<Quest>& Chapters() {
    // Built on the first call and kept, so the returned reference stays valid. A new chapter must
    // be added to this list, in its place in the story, as well as written above.
    static const std::vector<Quest> chapters{
        TheEmptyNest(), SandAndSilence(), TheValleyOfEchoes(), SmokeOverStonefang(), TheRaiderChief(),
        Frostpeak(),    Lullaby()};
    return chapters;
}

}  // namespace vandrel::StoryData
