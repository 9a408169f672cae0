#pragma once

#include "game/core/open_world_placement.h"
#include "game/story/story_dialogue.h"
#include "game/story/story_track.h"

namespace vandrel {

class OpenWorldBurnables;

/// Plays the story in the open world: the chapters one after another on the main track, and beside them one side quest
/// at a time. What is saved of it is in StoryProgress and StoryData.
class OpenWorldStory : public Component {
public:
    using Track = StoryTrack;

    /// Metres that a sentry sees, from a little above its feet.
    static constexpr float kSightRadius = 45;

    /// Null outside story mode.
    static OpenWorldStory* Active() { return active; }

    /// Raiders and sentries.
    Ref<Object> enemyTemplate;
    Ref<Object> chiefTemplate;
    Ref<Object> thiefTemplate;
    /// Whoever is escorted, and Kael's spirit.
    Ref<Object> flyerTemplate;
    Ref<Object> hatchlingTemplate;
    Ref<Object> eggTemplate;
    Ref<Object> orbTemplate;
    Material ringMaterial;

    Color mainColor{1, 0.8f, 0.3f};
    Color sideColor{0.35f, 0.85f, 1};
    Color secretColor{0.85f, 0.9f, 1};
    float secretRadius = 12;  ///< Metres, like the four below.
    float beamHeight = 160;
    float ringRadius = 16;
    float ringHeight = 35;
    float sideQuestStartRadius = 40;
    /// Factors of New Game+.
    float plusHealth = 1.8f;
    float plusDamage = 1.5f;
    float plusRewards = 1.5f;

    /// Where the chapter, or a memory, leads. Nothing while the chapter only talks.
    std::optional<Vec3> MainTarget() const;
    /// Translated, with its live numbers.
    std::string MainObjective() const { return main ? Objective(*main) : ""; }
    /// In English.
    std::string MainTitle() const { return main ? main->quest->title : ""; }

    /// Null while none runs.
    const Track* MainTrack() const { return main ? &*main : nullptr; }
    const Track* SideTrack() const { return side ? &*side : nullptr; }
    /// The last chapter is finished.
    bool IsOver() const { return ending; }
    /// The ground at a named map point.
    Vec3 PlacePos(std::string_view name) const { return Ground(StoryData::Place(name)); }

private:
    using Step = StoryData::Step;
    using Quest = StoryData::Quest;

    static constexpr std::string_view kChiefName = "Raider Chief";
    static constexpr const char* kYoungAshkaName = "Young Ashka";
    static constexpr float kArrivalRadius = 40;
    static constexpr float kEscortPatienceSeconds = 12;
    static constexpr float kBannerSeconds = 3;

    // open_world_story.cpp: start-up, the frame, and the world.
    void OnWake() override;
    void OnEnable() override { active = this; }
    void OnStart() override { Run(StartUp()); }
    void OnUpdate() override;
    void OnDisable() override;
    Routine StartUp();
    Routine AskDifficulty();
    void RememberWorld();
    Vec3 Ground(Vec2 point) const;
    Vec3 OnGround(Vec3 point) const { return OpenWorldPlacement::OnGround(terrains, point); }
    bool PlayerWithin(Vec3 point, float flatRadius) const;
    float PlayerDistance(Vec3 point) const { return player ? Distance(player->Position(), point) : 0; }
    float PlayerYaw() const { return player ? player->Yaw() : 0; }
    /// Nothing else has the screen, so a question would be seen and would replace no other.
    static bool CanAsk();
    /// A banner, translated.
    static void Announce(std::string_view english);

    // story_quests.cpp: a quest's beginning and its end.
    void StartMain(int chapterIndex, float delay);
    Routine Begin(Track* track, float delay);
    void PlayIntro(const Track& track) const;
    void FinishQuest(Track& track);
    void FinishSideQuest(const std::string& reward);
    void FinishChapter(int coins, int gems, const std::string& reward);

    // story_steps.cpp: from step to step. Every Run... is one frame of a step, and says whether it is complete.
    /// The track may be gone afterwards.
    void Next(Track& track);
    void Cleanup(Track& track);
    void StartStep(Track& track, const Step& step);
    bool RunStep(Track& track, const Step& step);
    bool RunStay(Track& track, const Step& step) const;
    void AskChoice(const Track& track, const Step& step);
    int BurnsSinceStart(const Track& track) const;
    Color ColorOf(const Track& track) const { return track.IsSide() ? sideColor : mainColor; }
    Object& MakeBeam(std::string name, Color color, bool wide = false);
    void UpdateBeam(Track& track);

    // story_hud.cpp
    void UpdateHud() const;
    std::string MainLineText() const;
    std::string SideLineText() const;
    std::string Objective(const Track& track) const;
    Object* SpeakerBody(std::string_view speaker) const;

    // story_side_quests.cpp: givers, memories and memory orbs.
    void BuildSideGivers();
    void CheckSideGivers();
    void StartMemory(const Quest& quest);
    void EndMemory();
    void BuildSecrets();
    void CheckSecrets();
    void FindSecret(int index);

    // set_pieces/cast.cpp: flyers and guests.
    Creature* SpawnFlyer(const Object* body, Vec3 start, std::string name, float speed, std::optional<Color> tint = {});
    /// Sends the track's flyer along the points.
    void SendAlong(Track& track, const std::vector<Vec3>& points, bool loop);
    static void FlyTo(const Creature& creature, Object& target);
    static void FlyAway(const Creature& creature);
    Object* SpawnGuest(const Object* body, std::string name, Vec3 at, float scale, Color tint);

    // set_pieces/fight.cpp and defence.cpp
    void SpawnRaiders(Track& track, Vec3 at, int count, bool chief = false);
    float PlusHealth() const;
    /// Turns the raiders within the range on the player, and counts the living.
    void AggroEnemies(Track& track, float range) const;
    /// Once no raider lives, adds them to the quest's tally and says so.
    static bool TallyIfBeaten(Track& track);
    bool RunFight(Track& track, const Step& step);
    void RunChiefPhases(Track& track);
    Creature* LivingChief() const;
    /// 0..1 during a fight with a chief, and otherwise negative.
    float ChiefHealth() const;
    bool RunDefend(Track& track, const Step& step);
    void SpawnWave(Track& track, const Step& step);

    // set_pieces/chase.cpp, escort.cpp, sneak.cpp and rings.cpp
    void StartChase(Track& track, Vec3 from);
    bool RunChase(Track& track);
    void StartEscort(Track& track, const Step& step);
    bool RunEscort(Track& track, const Step& step);
    void KeepEscortClose(Track& track) const;
    void SpawnSentry(Track& track, Vec3 at);
    bool RunSneak(Track& track);
    void RaiseAlarm(Track& track, const std::vector<Vec3>& sentries);
    void BuildRings(Track& track, const std::vector<std::string>& places);
    bool RunRings(Track& track) const;
    void ColorRings(const Track& track) const;

    // set_pieces/eggs.cpp
    Object* SpawnEgg(Vec3 ground);
    bool RunPickEgg(Track& track);
    void Carry(Track& track) const;
    bool RunDeliver(Track& track, const Step& step);
    void PlaceEgg(Track& track, const std::string& place);
    void LayInNest(Object& egg);
    void RebuildNest();

    // set_pieces/endings.cpp
    static const StoryData::Ending& EndingOf(const Step& step);
    void Hatch(const Track& track);
    void PlayEnding(const StoryData::Ending& reached);
    /// How an ending's scene is seen: from where about the player it starts, in degrees from behind her, and its close
    /// shots, which take turns with wider ones.
    struct Framing {
        float yaw = 0;
        float closePitch = 14;
        float closeDistance = 13;
    };
    void PlayEndingCutscene(Vec3 at, float seconds, Framing framing) const;
    void AddEndingGuest(Object* guest);
    void AddSpiritGlow(Object& guest) const;

    static inline Ref<OpenWorldStory> active;
    std::optional<Track> main;
    std::optional<Track> side;
    StoryDialogue dialogue;
    Ref<TextLabel> mainLine;
    Ref<TextLabel> sideLine;

    TerrainList terrains;
    Ref<Creature> player;
    Ref<OpenWorldBurnables> burnables;
    Vec3 nest{};
    /// The valley's highest point, which stands in for the map point of that name.
    Vec2 kaelPeak{};

    std::vector<Ref<Object>> nestEggs;
    /// The quests that wait to be started, and the beam of each.
    struct Giver {
        const Quest* quest;
        Ref<Object> beam;
    };
    std::vector<Giver> givers;
    /// By number; null once found.
    std::vector<Ref<Object>> secretOrbs;
    std::vector<Ref<Object>> endingGuests;

    bool ready = false;
    bool ending = false;
    bool memoryActive = false;
};

}  // namespace vandrel
