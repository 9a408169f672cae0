/*
 * Checks the object model by logging callbacks into the shared list calls and comparing their
 * order. Components such as Recorder and Scripted write to it, the local Frames helper steps the
 * loop by sixtieths of a second, and the tests then read the list. Since TakeCalls empties it and
 * a plain read does not, a test with several stages has to take or clear the calls between them.
 * The tests cover waking, cloning, handles, scene loads, routines and signals.
 */
#include "engine/scene/scene.h"

#include <stdexcept>

#include <gmock/gmock.h>

#include "engine/scene/frame_loop.h"

namespace vandrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> calls;

// The exchange leaves the log empty, so the next expectation sees just what came after this call.
std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

void Frames(int count, const FrameHooks& hooks = {}) {
    for (int i = 0; i < count; ++i) FrameLoop::Step(1.0f / 60, hooks);
}

class Recorder : public Component {
    void OnWake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    void Note(const char* what) { calls.push_back(Name() + " " + what); }
};

// The lower order moves its updates ahead of a plain Recorder's. Waking and starting still follow
// creation, as the first test shows: "a start, b start" but "b update, a update".
struct EarlyRecorder : Recorder {
    static constexpr int kOrder = -1;
};

// Lets a test supply the body of a phase as a lambda. An action left empty is skipped, since
// calling an empty function would throw.
struct Scripted : Component {
    Action fixed, update, late;

    void OnFixedUpdate() override { fixed ? fixed() : void(); }
    void OnUpdate() override { update ? update() : void(); }
    void OnLateUpdate() override { late ? late() : void(); }
};

// Holds one handle into its own subtree, one out of it and a signal, which is what a clone has to
// tell apart. Other tests use it as a quiet component to run routines on.
struct Linked : Component {
    Ref<Object> inside;
    Ref<Object> outside;
    Signal<> poked;
    int pokes = 0;

    void Poke() { ++pokes; }
};

Action Noting(std::string what) {
    return [what] { calls.push_back(what); };
}

// Both parameters are taken by value, because the coroutine goes on after its caller has returned
// and a reference to a temporary would dangle by then.
Routine NoteAfter(Wait wait, std::string what) {
    co_await wait;
    calls.push_back(what);
}

TEST(SceneModel, ALoadWakesEverythingBeforeTheSignalAndStartsItAfter) {
    Scenes::Register("First", {[] {
                         Object::Create("a").Add<Recorder>();
                         Object::Create("b").Add<EarlyRecorder>();
                         calls.push_back("built");
                     }});
    Scenes::Loaded().Connect([](const std::string& name) { calls.push_back(name); });
    ASSERT_TRUE(Scenes::Load("First"));
    // Load only asks for the scene. Building and waking wait for the next frame.
    EXPECT_THAT(calls, IsEmpty());

    Frames(1);
    EXPECT_THAT(calls, ElementsAre("built", "a wake", "a enable", "b wake", "b enable", "First", "a start", "b start",
                                   "b update", "a update"));
}

TEST(SceneModel, AFrameRunsItsPhasesInOrder) {
    auto& script = Object::Create("script").Add<Scripted>();
    script.fixed = Noting("fixed");
    script.update = Noting("update");
    script.late = Noting("late");
    // The end-of-frame routine is started before the other one and yet finishes last: the phase it
    // waits for decides, not the order of the Run calls.
    script.Run(NoteAfter(EndOfFrame(), "end"));
    script.Run(NoteAfter(NextFrame(), "routine"));
    FrameLoop::Step(0.03f, {Noting("input"), Noting("physics"), Noting("draw")});
    EXPECT_THAT(calls, ElementsAre("input", "fixed", "physics", "update", "routine", "late", "draw", "end"));
}

TEST(SceneModel, ADisabledComponentWakesButStartsOnlyWhenEnabled) {
    // AddWith runs the lambda before the component can be enabled, so no "a enable" is logged.
    auto& recorder = Object::Create("a").AddWith<Recorder>([](Recorder& r) { r.SetEnabled(false); });
    Frames(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("a wake"));

    recorder.SetEnabled(true);
    Frames(1);
    recorder.Owner().SetActive(false);
    Frames(1);
    recorder.Owner().SetActive(true);
    Frames(1);
    // Switching the object off and on repeats disable and enable, but the start is not repeated.
    EXPECT_THAT(calls, ElementsAre("a enable", "a start", "a update", "a disable", "a enable", "a update"));
}

TEST(SceneModel, ACloneUnderAnInactiveParentWakesWhenMovedOut) {
    Object& original = Object::CreateTemplate("raider");
    original.Add<Recorder>();
    Object& holder = Object::Create("holder");
    holder.SetActive(false);
    holder.SetPose({5, 0, 0}, YawRotation(90));

    // The position given is in world space, although the holder is moved and turned. The last
    // check relies on this and on SetParent keeping the world position.
    Object& copy = original.Clone({1, 2, 3}, {}, &holder);
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_EQ(Find<Recorder>(), nullptr);
    EXPECT_EQ(FindAll<Recorder>(Inactive::Include).size(), 1u) << "the template is never found";

    copy.SetParent(nullptr);
    EXPECT_THAT(calls, ElementsAre("raider wake", "raider enable"));
    EXPECT_LT(Distance(copy.Position(), {1, 2, 3}), 1e-4f);
}

TEST(SceneModel, ACloneRemapsHandlesAndWiredListeners) {
    Object& root = Object::Create("root");
    auto& linked = root.Add<Linked>();
    linked.inside = root.CreateChild("child");
    linked.outside = Object::Create("other");
    // Wired listeners belong to the object and are cloned with it, while connected ones are not.
    // In the copy, &linked becomes the copy's own component.
    linked.poked.Wire(&linked, &Linked::Poke);
    // The handle captured in the lambda has to be remapped as well, or the copy's signal would
    // rename the original's child.
    linked.poked.Wire([child = linked.inside] { child->SetName("poked"); });
    linked.poked.Connect(Noting("connected"));

    auto& copy = *root.Clone().Get<Linked>();
    // This removes connected listeners and leaves the wired ones, so the Emit below still pokes
    // the copy once.
    copy.poked.DisconnectAll();
    copy.poked.Emit();
    EXPECT_EQ(copy.inside->Parent(), &copy.Owner());
    EXPECT_EQ(copy.outside.Get(), linked.outside.Get());
    EXPECT_EQ(copy.inside->Name(), "poked");
    EXPECT_EQ(linked.inside->Name(), "child");
    EXPECT_EQ(copy.pokes, 1);
    EXPECT_EQ(linked.pokes, 0);
    EXPECT_THAT(calls, IsEmpty());
}

TEST(SceneModel, HandlesDieWithTheirTargetAndStayDeadWhenItsSlotIsReused) {
    const Ref<Object> soon = Object::Create("soon");
    const Ref<Object> later = Object::Create("later");
    const Ref<Linked> below = soon->CreateChild("child").Add<Linked>();
    soon->Destroy();
    later->Destroy(0.5f);
    // Destroy waits for the frame to end, so the handle is still good here.
    EXPECT_TRUE(soon);

    Frames(1);
    // The newcomers are there to take over freed slots. An old handle must not come alive again by
    // pointing at one of them.
    for (int i = 0; i < 5; ++i) Object::Create("newcomer");
    EXPECT_FALSE(soon);
    EXPECT_FALSE(below);
    EXPECT_THROW(below->Poke(), std::logic_error);
    EXPECT_TRUE(later);
    // With the frame above this makes 31 steps, about 0.517 s, just past the delay of 0.5 s.
    Frames(30);
    EXPECT_FALSE(later);
}

TEST(SceneModel, ACallbackMayThrowOrDestroyItselfWithoutHarmingOthers) {
    Object::Create("thrower").Add<Scripted>().update = [] { throw std::runtime_error("expected"); };
    auto& doomed = Object::Create("doomed").Add<Scripted>();
    doomed.update = [&doomed] {
        // The component is destroyed while its own callback runs, yet the lines below still use
        // it, so its memory has to last until the callback returns. The child made under the dead
        // object does not wake and cannot be found.
        doomed.Owner().DestroyNow();
        doomed.Owner().CreateChild("orphan").Add<Recorder>();
        calls.push_back(doomed.Name());
    };
    Object::Create("last").Add<Scripted>().update = Noting("last");
    Frames(2);
    // The thrower fails in both frames and "last" still runs twice. The doomed one runs once.
    EXPECT_THAT(calls, ElementsAre("doomed", "last", "last"));
    EXPECT_EQ(FindObject("orphan", Inactive::Include), nullptr);
}

TEST(SceneModel, SearchesFindDerivedClassesOldestFirst) {
    Object& parent = Object::Create("parent");
    Recorder* first = &Object::Create("first").Add<EarlyRecorder>();
    Recorder* second = &parent.Add<Recorder>();
    // Age is that of the component, not of its object: parent is created first, but its Recorder
    // is added second.
    EXPECT_THAT(FindAll<Recorder>(), ElementsAre(first, second));

    const std::uint64_t arrived = Arrivals<Recorder>();
    Recorder* third = &parent.CreateChild("third").Add<EarlyRecorder>();
    first->DestroyNow();
    EXPECT_EQ(Arrivals<Recorder>(), arrived + 1) << "a newcomer tells, and a departure does not";
    EXPECT_THAT(FindAll<Recorder>(), ElementsAre(second, third));
    third->Owner().SetActive(false);
    EXPECT_EQ(parent.GetBelow<EarlyRecorder>(), nullptr);
    EXPECT_EQ(parent.GetBelow<EarlyRecorder>(Inactive::Include), third);
}

TEST(SceneModel, ABackgroundLoadWaitsForLeaveAndSparesPersistentObjects) {
    Scenes::Register("Next", {.build = Noting("built"), .preparations = {Noting("one"), Noting("two")}});
    const Ref<Object> passing = Object::Create("passing");
    const Ref<Object> lasting = passing->CreateChild("lasting");
    // It starts as a child of an object that the load destroys, so being persistent has to free it
    // from its parent's fate.
    lasting->MakePersistent();
    passing->Add<Recorder>();
    EXPECT_EQ(Scenes::LoadAsync("Nowhere"), nullptr);

    const auto load = Scenes::LoadAsync("Next");
    load->allowActivation = false;
    Frames(1);
    // One preparation runs per frame, so after the first of two the progress is half of kReady. It
    // then stays at kReady until activation is allowed.
    EXPECT_FLOAT_EQ(load->progress, SceneLoad::kReady / 2);
    Frames(5);
    EXPECT_FLOAT_EQ(load->progress, SceneLoad::kReady);

    calls.clear();
    load->allowActivation = true;
    Frames(1);
    EXPECT_THAT(calls, ElementsAre("passing disable", "passing destroy", "built"));
    EXPECT_TRUE(load->done && lasting && !passing);
}

TEST(SceneModel, QuittingSaysLastWordsToEverythingNewestFirst) {
    Object& service = Object::Create("service");
    service.MakePersistent();
    service.Add<Recorder>();
    Object::Create("scenery").Add<Recorder>();
    Object::Create("newcomer").Add<Recorder>();
    Frames(1);
    calls.clear();

    FrameLoop::Quit();
    // The persistent service was created first and therefore goes last, so scene objects can still
    // use it in their own last callbacks.
    EXPECT_THAT(calls, ElementsAre("newcomer disable", "newcomer destroy", "scenery disable", "scenery destroy",
                                   "service disable", "service destroy"));
    EXPECT_THAT(FindAll<Recorder>(Inactive::Include), IsEmpty());
}

TEST(Routines, AtTimeScaleZeroOnlyGameTimeStands) {
    auto& owner = Object::Create("owner").Add<Linked>();
    Time::SetScale(0);
    owner.Run(NoteAfter(WaitSeconds(0.1f), "game"));
    owner.Run(NoteAfter(WaitRealSeconds(0.1f), "real"));
    owner.Run(NoteAfter(WaitFrames(3), "frames"));
    // These 60 frames are one real second: three frames pass before the 0.1 s of real time, hence
    // "frames" before "real". The game-time wait has not moved and needs its full 0.1 s, six
    // frames, afterwards.
    Frames(60);
    EXPECT_EQ(Time::Delta(), 0);
    EXPECT_THAT(TakeCalls(), ElementsAre("frames", "real"));

    Time::SetScale(1);
    Frames(6);
    EXPECT_THAT(calls, ElementsAre("game"));
}

TEST(Routines, EndWithTheirOwnerButOutlastItsDisabling) {
    const auto start = [](const char* name) -> Component& {
        auto& owner = Object::Create(name).Add<Linked>();
        owner.Run(NoteAfter(NextFrame(), name));
        return owner;
    };
    start("disabled").SetEnabled(false);
    // Deactivating the whole object ends its routines, unlike disabling the component in the line
    // above.
    start("hidden").Owner().SetActive(false);
    start("destroyed").DestroyNow();
    start("stopped").StopRoutines();
    Frames(2);
    EXPECT_THAT(calls, ElementsAre("disabled"));
}

Routine Failing() {
    co_await NextFrame();
    throw std::runtime_error("expected");
}

Routine Outer() {
    calls.push_back("at once");
    // Run carries the routine to this point at once. The inner one finishes in frame 1, and
    // Failing then waits for frame 2, where its exception ends Outer too.
    co_await NoteAfter(NextFrame(), "inner");
    co_await Failing();
    calls.push_back("unreachable");
}

TEST(Routines, NestAndEndAtAnException) {
    auto& owner = Object::Create("owner").Add<Linked>();
    const RoutineId id = owner.Run(Outer());
    EXPECT_THAT(TakeCalls(), ElementsAre("at once"));
    Frames(1);
    EXPECT_TRUE(owner.IsRoutineRunning(id));
    Frames(1);
    EXPECT_FALSE(owner.IsRoutineRunning(id));
    EXPECT_THAT(calls, ElementsAre("inner"));
}

TEST(Signals, ListenersMayComeAndGoWhileItFires) {
    Signal<> signal;
    Object& owner = Object::Create("owner");
    // Declared ahead of the first Connect because that listener captures it by reference, and
    // given its value only afterwards, before Emit.
    ListenerId second{};
    signal.Connect([&] {
        signal.Disconnect(second);
        signal.Connect(Noting("newcomer"));
        owner.DestroyNow();
    });
    second = signal.Connect(Noting("removed"));
    signal.Connect(&owner, Noting("orphaned"));
    signal.Connect(Noting("last"));
    signal.Emit();
    // A listener removed or orphaned during the Emit is skipped even though its turn was still to
    // come, and one added meanwhile is not called in the same Emit.
    EXPECT_THAT(calls, ElementsAre("last"));
}

}  // namespace
}  // namespace vandrel
