/*
 * Runs the registered creature templates in a small scene with flat ground and a player dragon at
 * its start. Tests spawn creatures by name, trigger the player's abilities and let frames pass,
 * then read health, particles and bones. The fixture registers materials and templates before the
 * scene is loaded, and each test gets that set-up anew.
 */
#include "content/templates/creatures.h"

#include "content/art/effects/effect_materials.h"
#include "engine/scene/assets.h"
#include "support/fixtures.h"
#include "support/ground.h"
#include "toolkit/creature/ai_brain.h"
#include "toolkit/creature/fire_breath.h"

namespace vandrel {
namespace {

class CreatureTemplatesTest : public EngineTest {
protected:
    CreatureTemplatesTest() {
        RegisterEffectMaterials();
        RegisterCreatureTemplates();
        LoadScene("Field", [&] {
            AddGround({-100, 0, -100}, 200, [](Vec2) { return 0.0f; });
            player = BuildPlayerDragon(Object::Create("Ashka"), {});
        });
    }

    static Creature& Spawn(std::string_view name, Vec3 position) {
        return *Templates::Spawn(name, position).Get<Creature>();
    }
    // With its brain off the raider does not act by itself, so it stays in front of the player as
    // a target.
    static Creature& SpawnDummy(Vec3 position) {
        Creature& raider = Spawn("Raider", position);
        raider.Owner().Get<AiBrain>()->SetEnabled(false);
        return raider;
    }

    Ref<Creature> player;
};

TEST_F(CreatureTemplatesTest, AFireballHurtsARaiderAndLeavesNothingBehind) {
    const Creature& raider = SpawnDummy({0, 0, 40});
    Frames();
    // Counted after the raider has had a frame and before the shot, so that the fireball and its
    // burst are the only additions to be cleared away.
    const std::size_t objects = AllObjects().size();
    ASSERT_TRUE(player->ActivateMode(Mode::Fire, Ability::kFireball));
    Until([&] { return !ObjectsNamed("Fire Burst").empty(); }, 2, "the burst");
    EXPECT_EQ(raider.health.Value(), 75);
    Seconds(4);
    EXPECT_EQ(AllObjects().size(), objects);
}

TEST_F(CreatureTemplatesTest, TheBreathLeavesTheMouthAndBurnsOnlyWhileItLasts) {
    const Creature& raider = SpawnDummy({0, 0, 22});
    const auto& breath = *player->Owner().GetBelow<FireBreath>();
    const ParticleSystem& flames = *breath.particles.front();
    // Time passes first, to show that the flames wait for the ability and do not start with the
    // scene.
    Seconds(0.5);
    EXPECT_TRUE(flames.Particles().empty());

    ASSERT_TRUE(player->ActivateMode(Mode::Fire, Ability::kBreath));
    Seconds(1);
    EXPECT_FALSE(flames.Particles().empty());
    // The player faces along z, so a larger z than the head's puts the breath in front of it.
    EXPECT_GT(breath.Position().z, player->Owner().FindBelow("Head")->Position().z);
    EXPECT_LT(raider.health.Value(), 100);
    Seconds(3);
    EXPECT_TRUE(flames.Particles().empty());
}

TEST_F(CreatureTemplatesTest, OnlyFoesHaveBrainsAndAnUnseenFlyerStillSpreadsItsWings) {
    for (const auto& [name, foe] : {std::pair{"Raider", true},
                                    {"Elder Wyrm", true},
                                    {"Frost Wyrm", true},
                                    {"Flyer", false},
                                    {"Hatchling", false}}) {
        SCOPED_TRACE(name);
        Creature& creature = Spawn(name, {80, 60, 80});
        Object& body = creature.Owner();
        EXPECT_EQ(body.Get<AiBrain>() != nullptr, foe);
        EXPECT_EQ(player->CanHurt(creature), foe);
        creature.Fly();
        float widest = 0;
        for (int frame = 0; frame < 90; ++frame) {
            Frames();
            // The span changes as the wings beat, so the widest of 90 frames is kept and not the
            // last one.
            widest = std::max(
                widest, Distance(body.FindBelow("L FingerTip")->Position(), body.FindBelow("R FingerTip")->Position()));
        }
        EXPECT_GT(widest, 6.5f);
        // Removed at once, as the next creature is spawned at the same place.
        body.DestroyNow();
    }
}

}  // namespace
}  // namespace vandrel
