/*
 * Builds the table of side quests, memories and the epilogue, each by its own function that fills
 * in the terms and then the steps in playing order. StoryProgress decides from those terms whether
 * a quest is open: chapters finished, not done before, and the requirement if there is one. The
 * requirements call back into the stored choices, orbs and quest flags, so they are tested at the
 * moment of asking and not when the table is built.
 */
#include "game/progress/story_progress.h"
#include "game/progress/story_steps.h"

namespace vandrel::StoryData {
namespace {

// Shared by Sky Song and the epilogue, so that the hatchlings learn the same route. A change here
// alters both quests.
std::vector<std::string> SkySongRoute() { return {"song1", "song2", "song3", "song4", "song5", "song6"}; }

// True only once the choice was made for mercy: an unmade choice reads -1 and fails the test.
bool SparedTheRaider() { return Passes("wounded=0"); }
// Orbs are known by their position in Secrets(), counted from 0. Reordering that table would tie
// this quest to another orb.
bool FoundFirstOrb() { return SecretFound(0); }
// The index is fixed at the sixth orb and does not follow the table if it grows.
bool FoundLastOrb() { return SecretFound(5); }
// The id must match the one in WhereKaelFell. Finding the orbs alone is not enough; that quest
// must be finished too.
bool RememberedKael() { return AllSecretsFound() && StoryProgress::SideDone("side_kael"); }

Quest AMothersEcho() {
    Quest quest{.id = "side_lone",
                .title = "A Mother's Echo",
                .side = true,
                .unlockAfterChapter = 2,
                .giver = "loneNest",
                .coins = 400,
                .gems = 10,
                .passXp = 100};
    // The egg is picked up at the quest's own starting point. Pick takes the place first and
    // Deliver the egg first, and both are plain strings, so a swapped pair would still compile.
    quest.steps = {
        Say({"Ashka: Another nest... abandoned. One egg, cold. Its mother never came back.",
             "Ashka: I can't leave you here. The valley springs are warm. Let's go."}),
        Pick("loneNest", "the lost egg", "Pick up the lost egg"),
        Deliver("the lost egg", "Carry the lost egg to the warm valley springs", "springs"),
        Say({"Ashka: It's warm here. Someone will find you, little one.", "Ashka: The way I'm finding mine."}),
    };
    return quest;
}

// Shares its starting point with KaelsSky. The two are never open together, because this one
// closes when it is done and the other requires it to be done.
Quest WhereKaelFell() {
    Quest quest{.id = "side_kael",
                .title = "Where Kael Fell",
                .side = true,
                .unlockAfterChapter = 3,
                .giver = "kaelPeak",
                .coins = 300,
                .gems = 15,
                .passXp = 120};
    // Stay holds the player for 8 seconds between the two speeches.
    quest.steps = {
        Say({"Ashka: This peak... this is where you fell, Kael. Holding back the storm so we could escape."}),
        Stay("kaelPeak", 8, "Stay a while on the peak"),
        Say({"Ashka: I still talk to you when the wind is quiet.",
             "Ashka: Two of them are home now. Ember has your stubbornness.",
             "Ashka: I'll bring the rest back. Then I'll bring them here, so they can meet you."}),
    };
    return quest;
}

Quest ScoutsInTheDunes() {
    Quest quest{.id = "side_scouts",
                .title = "Scouts in the Dunes",
                .side = true,
                .unlockAfterChapter = 4,
                .giver = "scouts",
                .coins = 600,
                .gems = 10,
                .passXp = 120};
    // Three raiders without a chief. The closing words come after the fight because steps are
    // listed in playing order.
    quest.steps = {
        Say({"Ashka: Raider scouts, circling close to my nest. Not while I'm breathing."}),
        Fight("scouts", 3, Led::ByNobody, "Chase off the raider scouts"),
        Say({"Ashka: The nest is safe. For now."}),
    };
    return quest;
}

// Starts at "song1", which is also the first ring of the route.
Quest SkySong() {
    Quest quest{.id = "side_song",
                .title = "Sky Song",
                .side = true,
                .unlockAfterChapter = 5,
                .giver = "song1",
                .coins = 500,
                .gems = 20,
                .passXp = 150};
    quest.steps = {
        Say({"Ashka: Kael taught me this route, the summer we met. Over the treetops, through the light.",
             "Ashka: One day I'll teach it to the little ones."}),
        Rings("Fly Kael's route over the forest", SkySongRoute()),
        Say({"Ashka: I'd forgotten how it feels to just... fly."}),
    };
    return quest;
}

// Needs both 3 finished chapters and the spared raider. A player who chose otherwise is never
// offered it while that choice stands.
Quest SafePassage() {
    Quest quest{.id = "side_escort",
                .title = "Safe Passage",
                .side = true,
                .unlockAfterChapter = 3,
                .giver = "scorch2",
                .coins = 500,
                .gems = 12,
                .passXp = 130,
                .requirement = SparedTheRaider};
    // The 2 is the number of raiders in an ambush, and the four places are the route in flying
    // order.
    quest.steps = {
        Say({"Raider: You... the mother who spared me. The others call me a traitor now.",
             "Raider: My hatchlings are in the forest. Will you fly with me? They'll ambush me alone."}),
        Escort("Escort the spared raider home", 2, {"escort1", "escort2", "escort3", "escort4"}),
        Say({"Raider: Home. Thank you, mother.",
             "Raider: The Chief keeps his eggs at the far edge of the desert. That's all I know."}),
    };
    return quest;
}

// Opens after one chapter, but only when the orb at index 0 is found. Whichever condition is met
// last is the one that opens it.
Quest TheFirstMeeting() {
    Quest quest{.id = "mem_meeting",
                .title = "Memory: The First Meeting",
                .side = true,
                .unlockAfterChapter = 1,
                .giver = "memMeeting",
                .coins = 300,
                .gems = 10,
                .passXp = 120,
                .requirement = FoundFirstOrb,
                .secret = true,
                .memory = true};
    // An ambush of 0 makes this a plain flight behind the other dragon, with the Escort step used
    // only for its route.
    quest.steps = {
        Say({"Kael: A sandstorm. Nobody flies in a sandstorm.", "Kael: ...Except her. Who is that? She's laughing."}),
        Escort("Follow the laughing dragon through the sandstorm", 0, {"dune1", "dune2", "dune3", "dune4"}),
        Say({"Ashka: You followed me all the way through the storm. Are you lost, or just stubborn?",
             "Kael: Both, I think. I'm Kael.", "Ashka: Ashka. Keep up, Kael. I fly fast."}),
    };
    return quest;
}

// Needs the orb at index 5 as well as 3 chapters, so finding that orb early does not open it.
Quest TheStorm() {
    Quest quest{.id = "mem_storm",
                .title = "Memory: The Storm",
                .side = true,
                .unlockAfterChapter = 3,
                .giver = "memStorm",
                .coins = 500,
                .gems = 15,
                .passXp = 150,
                .requirement = FoundLastOrb,
                .secret = true,
                .memory = true};
    // Defend lasts 30 seconds with 2 raiders in a wave; seconds come before the count here. The
    // rings then end at "kaelPeak", the point where WhereKaelFell begins.
    quest.steps = {
        Say({"Kael: The storm is turning toward the nest. Raiders ride the wind in front of it.",
             "Kael: Ashka, take the eggs and go. I'll hold them back."}),
        Defend("nest", 30, 2, "Hold back the raiders while Ashka escapes"),
        Say({"Kael: She's away. Now, storm: follow me. Away from them."}),
        Rings("Lead the storm away to the high peak", {"valley1", "valley2", "valley3", "kaelPeak"}),
        Say({"Kael: This is far enough. Fly on, Ashka. Don't look back.",
             "Kael: Five eggs. Keep them safe. I'll be in the wind."}),
    };
    return quest;
}

// 7 equals kChapterCount, the highest value ChaptersDone can return. A larger number would keep
// the quest closed for good.
Quest FirstFlight() {
    Quest quest{.id = "epilogue",
                .title = "Epilogue: First Flight",
                .side = true,
                .unlockAfterChapter = 7,
                .giver = "nest",
                .coins = 800,
                .gems = 25,
                .passXp = 250,
                .secret = true};
    quest.steps = {
        Say({"Ashka: Look at you all. Wings strong enough for the wind now.",
             "Ashka: Today I'll teach you your father's sky song. Stay close."}),
        Rings("Teach the hatchlings Kael's sky song", SkySongRoute()),
        Say({"Ashka: You flew it perfectly. He'd be so proud.",
             "Ashka: From now on, the one you pick flies with me. And it will grow stronger with every hunt."}),
    };
    return quest;
}

// Asks for the most of any quest here: all chapters, all orbs and "side_kael" done.
Quest KaelsSky() {
    Quest quest{.id = "side_sky",
                .title = "Kael's Sky",
                .side = true,
                .unlockAfterChapter = 7,
                .giver = "kaelPeak",
                .coins = 1500,
                .gems = 40,
                .passXp = 300,
                .requirement = RememberedKael,
                .secret = true};
    // The last step is written out by hand, as there is no word for an ending among the step
    // builders. It names "sky" because an empty endingId would stand for the ending earned by
    // choices.
    quest.steps = {
        Say({"Ashka: All six of your memories, Kael. I carried every one of them here.",
             "Ashka: The wind is singing. The way it did the night you fell."}),
        Rings("Follow the singing wind around the peak", {"valley5", "valley4", "valley3", "valleyHollow", "kaelPeak"}),
        Stay("kaelPeak", 10, "Wait on Kael's peak"),
        {.kind = Kind::Ending, .endingId = "sky"},
    };
    return quest;
}

}  // namespace

const std::vector<Quest>& SideQuests() {
    // Built once, on the first call, and never changed, so pointers to its quests stay valid.
    // AvailableSideQuests keeps this order and tells quests apart by address.
    static const std::vector<Quest> sideQuests{AMothersEcho(), WhereKaelFell(), ScoutsInTheDunes(),
                                               SkySong(),      SafePassage(),   TheFirstMeeting(),
                                               TheStorm(),     FirstFlight(),   KaelsSky()};
    return sideQuests;
}

}  // namespace vandrel::StoryData
