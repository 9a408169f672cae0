/*
 * Checks the helpers that levels lean on: object pools, timers, list stepping and weighted draws,
 * averaged positions and a spendable balance. Pool and timer tests drive the engine fixture, since
 * destroying an object or firing a timer takes frames or simulated seconds to show. The currency
 * test needs no engine and uses a plain object.
 */
#include "game/levels/currency.h"
#include "game/levels/list_extensions.h"
#include "game/levels/poolable.h"
#include "game/levels/scene_helpers.h"
#include "game/levels/timer.h"
#include "support/fixtures.h"

namespace vandrel {
namespace {

using LevelUtilitiesTest = EngineTest;

TEST_F(LevelUtilitiesTest, APoolGrowsWhenDryAndRefusesWhatIsIdle) {
    int made = 0;
    // The pool is sized for 2, so the third Get below finds it dry and makes one more copy: the
    // callback ends at 3, and so does the idle count.
    AutoSceneObjectTemplatePool pool(
        Object::CreateTemplate("Shot"), [&](auto&) { ++made; }, {}, 2);
    EXPECT_FALSE(FindObject("Shot"));
    const Ref<Object> first = pool.Get();
    pool.Get();
    EXPECT_TRUE(pool.Get()->IsActive());
    EXPECT_EQ(made, 3);
    pool.Return(first);
    EXPECT_THROW(pool.Return(first), std::logic_error);
    EXPECT_EQ(pool.Get(), first);
    pool.ReturnAll();
    EXPECT_EQ(pool.IdleCount(), 3);
    EXPECT_FALSE(FindObject("Shot"));
}

TEST_F(LevelUtilitiesTest, CopiesAreReusedOnlyWhereThereIsAManager) {
    Object& original = Object::CreateTemplate("Shot");
    original.Add<Poolable>();
    const Ref<Object> loose = Poolable::TryGetPoolable(original);
    Poolable::TryPool(*loose);
    // Destruction shows only after frames have run. Without a PoolManager the copy is destroyed,
    // which empties the Ref.
    Frames();
    EXPECT_FALSE(loose);

    Object::Create("Pools").Add<PoolManager>();
    const Ref<Object> pooled = Poolable::TryGetPoolable(original);
    Poolable::TryPool(*pooled);
    Frames();
    EXPECT_EQ(&Poolable::TryGetPoolable(original), pooled.Get());
}

TEST_F(LevelUtilitiesTest, AFinishedTimerLeavesWhateverItsCallbackDidToTheList) {
    auto& host = Object::Create("Host").Add<TimedBehaviour>();
    int repeats = 0;
    int finishes = 0;
    Timer stopped(2, [] { FAIL(); });
    Timer once(0, [&] {
        ++finishes;
        host.StopTimer(stopped);
    });
    RepeatingTimer repeating(1, [&] { ++repeats; });
    // `once` is due first and stops `stopped` before its 2 seconds are up, while the host is still
    // working through its timers. The second `&once` is a duplicate, logged and not started again.
    for (Timer* timer : {&stopped, &once, static_cast<Timer*>(&repeating), &once}) host.StartTimer(*timer);
    EXPECT_EQ(Logged("Timer already exists!"), 1);
    Seconds(3.5);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(repeats, 3);
}

TEST_F(LevelUtilitiesTest, ListsStepShuffleAndDrawByWeight) {
    using namespace IListExtensions;
    const std::vector weights{1, 0, 3};
    int index = 2;
    EXPECT_FALSE(Next(weights, index));
    EXPECT_EQ(index, 2);
    EXPECT_TRUE(Next(weights, index, true));
    EXPECT_EQ(index, 0);
    EXPECT_TRUE(Prev(weights, index, true));
    EXPECT_EQ(index, 2);
    EXPECT_THAT(Shuffle(weights), testing::UnorderedElementsAreArray(weights));

    std::array<int, 3> drawn{};
    // The weights sum to 4, so index 2 expects 3/4 of 1000 draws, or 750, and a zero weight is
    // never drawn.
    for (int i = 0; i < 1000; ++i) ++drawn[WeightedSelectionIndex(weights, 4, std::identity())];
    EXPECT_EQ(drawn[1], 0);
    EXPECT_NEAR(drawn[2], 750, 50);
    EXPECT_THROW(WeightedSelection(weights, 1000000, std::identity()), std::invalid_argument);
}

TEST_F(LevelUtilitiesTest, MissingEntriesCountTowardsAnAverage) {
    auto& body = Object::Create("Parent").CreateChild("Body", {3, 0, 0}).Add<RigidBody>();
    Component* const list[] = {&body, nullptr};
    // The null entry adds nothing to the sum but still divides it: 3 / 2 = 1.5.
    EXPECT_EQ(VectorHelper::FindAveragePosition(list), Vec3(1.5f, 0, 0));
}

TEST(Currency, BuysOnlyWhatItCanAfford) {
    Currency currency(40);
    int changes = 0;
    currency.currencyChanged.Connect([&] { ++changes; });
    EXPECT_FALSE(currency.TryPurchase(50));
    EXPECT_TRUE(currency.TryPurchase(0));
    EXPECT_TRUE(currency.TryPurchase(40));
    EXPECT_EQ(currency.CurrentCurrency(), 0);
    // Neither the refused 50 nor the free purchase raises the signal; spending 40 does.
    EXPECT_EQ(changes, 1);
}

}  // namespace

}  // namespace vandrel
