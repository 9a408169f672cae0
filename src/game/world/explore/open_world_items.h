/*
 * Declares the component that owns the orbs and the small pickup that sits on each of them. The
 * pickup only reports a touch with its index; the state of orbs, timers and messages stays in
 * OpenWorldItems, so an orb can be destroyed and rebuilt without losing anything.
 */
#pragma once

#include <array>

#include "engine/gui/label.h"
#include "toolkit/creature/creature.h"

namespace vandrel {

/// The power-up orbs, at new places for each visit, and the power-ups that they give.
class OpenWorldItems : public Component {
public:
    // The values index kKinds, so both must keep the same order, and a new kind needs an entry
    // there and a case in Apply.
    enum class Kind { Health, Stamina, Speed, Shield, Magnet };

    struct KindInfo {
        /// Also the name of the template's child that shows this kind.
        const char* id;
        const char* name;
        Color color;
    };
    static constexpr std::array<KindInfo, 5> kKinds{{{"Health", "Health", {1, 0.25f, 0.25f}},
                                                     {"Stamina", "Stamina", {1, 0.9f, 0.2f}},
                                                     {"Speed", "Speed boost", {0.25f, 0.6f, 1}},
                                                     {"Shield", "Shield", {0.75f, 0.35f, 1}},
                                                     {"Magnet", "Coin magnet", {1, 0.65f, 0.1f}}}};

    Ref<Object> orbTemplate;
    float orbScale = 0.5f;
    float pickupRadius = 7;
    int itemCount = 40;
    // Metres, drawn at random for each orb. Clearing the scenery may then move the orb from that
    // height.
    Range heightAboveGround{4, 25};
    float edgeMargin = 40;
    float respawnSeconds = 90;

    float healFraction = 0.5f;  ///< Of her maximum health.
    float speedBonus = 0.8f;
    float speedSeconds = 8;
    float shieldSeconds = 10;
    float magnetSeconds = 15;
    float magnetRadius = 45;
    float magnetPullSpeed = 60;  ///< Metres per second.

    int ItemCount() const { return static_cast<int>(items.size()); }
    /// False while its orb waits to return.
    bool ItemAvailable(int index) const { return items.at(index).orb; }
    Vec3 ItemPosition(int index) const { return items.at(index).pos; }
    Kind ItemKind(int index) const { return items.at(index).kind; }
    /// Since the scene loaded.
    int ItemsCollected() const { return itemsCollected; }

    // Does nothing if the orb is already taken; an index outside the list throws.
    void Collect(int index, Creature& collector);

private:
    struct Item {
        Kind kind = Kind::Health;
        Vec3 pos;
        // Empty from the moment of collection until the orb is rebuilt, which is what
        // ItemAvailable reports.
        Ref<Object> orb;
        float respawnAt = kInfinity;
    };

    void OnStart() override { Run(Begin()); }
    void OnUpdate() override;
    // A disabled component no longer runs its timers down, so a shield left standing would keep
    // her immune.
    void OnDisable() override { EndShield(); }

    Routine Begin();
    void BuildOrb(int index);
    void Apply(Kind kind);
    void EndShield();
    void PullCoins(float seconds) const;
    std::string Status() const;

    std::vector<Item> items;
    Ref<Object> parent;
    /// Who last took an orb.
    Ref<Creature> player;
    int itemsCollected = 0;
    // Seconds left of each power-up; 0 means that it is not active.
    float shieldLeft = 0;
    float speedLeft = 0;
    float magnetLeft = 0;
    Ref<TextLabel> statusText;
    std::string message;
    float messageTimer = 0;
};

class OpenWorldItemPickup : public Component {
public:
    OpenWorldItemPickup(OpenWorldItems& items, int slot) : owner(items), index(slot) {}

    // A reference that can be tested, since the orb's trigger may fire when its owner is gone.
    Ref<OpenWorldItems> owner;
    int index = 0;

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace vandrel
