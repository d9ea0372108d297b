/*
 * Pins down when the engine calls a component's lifecycle methods and in what order. Test
 * components append what they receive to one shared trace, reached through a global pointer that
 * the fixture sets before a test and clears after it. A test registers a scene builder, loads the
 * scene, runs frames and compares the trace with an expected list, often clearing it in between so
 * that the list covers one phase. The rules checked are creation before first steps, activation,
 * deferred destruction, execution order and switching objects in the middle of a pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"

using namespace platform;

namespace {

std::vector<std::string>* g_trace = nullptr;

// Records every lifecycle step it receives.
class Probe : public ComponentOf<Probe> {
  public:
    explicit Probe(std::string tag = "p") : tag(std::move(tag)) {}
    std::string tag;
    // Set in Awake by the probe tagged "singleton". Being static it outlasts a test, so SetUp
    // resets it; otherwise a pointer from an earlier test would make sawInstanceInStart true.
    static inline Probe* instance = nullptr;
    bool sawInstanceInStart = false;
    // Counted instead of traced, so running more frames does not lengthen the expected lists.
    int updates = 0;

    void Awake() override {
        Note("Awake");
        if (tag == "singleton") instance = this;
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override {
        Note("Start");
        sawInstanceInStart = instance != nullptr;
    }
    void Update() override { ++updates; }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

  private:
    void Note(const char* step) {
        if (g_trace) g_trace->push_back(tag + "." + step);
    }
};

struct Lifecycle : ::testing::Test {
    std::vector<std::string> trace;
    Engine engine;
    void SetUp() override {
        g_trace = &trace;
        Probe::instance = nullptr;
    }
    // The engine member is destroyed after TearDown, so a probe that makes a note that late finds
    // a null pointer and skips it.
    void TearDown() override { g_trace = nullptr; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(1.0 / 60);
    }
};

TEST_F(Lifecycle, SceneCreationRunsForEveryObjectBeforeAnyFirstFrameStep) {
    engine.RegisterScene(1, "Game", [](Scene& s) {
        s.CreateObject("a")->AddComponent<Probe>("a");
        SceneObject* b = s.CreateObject("b");
        b->AddComponent<Probe>("b");
        b->CreateChild("c")->AddComponent<Probe>("c");
        // The singleton is created last, yet every Start sees its instance.
        s.CreateObject("s")->AddComponent<Probe>("singleton");
        // Switched off before its probe is added, so the probe gets neither Awake nor Start and is
        // absent from both lists below.
        SceneObject* off = s.CreateObject("off");
        off->SetActive(false);
        off->AddComponent<Probe>("off");
    });
    engine.LoadScene(1);
    EXPECT_EQ(trace,
              (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "c.Awake",
                                        "c.OnEnable", "singleton.Awake", "singleton.OnEnable"}));
    trace.clear();
    // Start and the first Update fall in the same frame, so two frames give one Start and two
    // updates.
    Frames(2);
    EXPECT_EQ(trace,
              (std::vector<std::string>{"a.Start", "b.Start", "c.Start", "singleton.Start"}));
    for (Probe* p : engine.scene()->roots()[0]->GetComponentsInChildren<Probe>())
        EXPECT_TRUE(p->sawInstanceInStart);
    EXPECT_EQ(Probe::instance->updates, 2);
}

TEST_F(Lifecycle, ActivationRunsOnEveryReactivationAndFirstFrameOnce) {
    engine.RegisterScene(0, "S", [](Scene& s) {
        SceneObject* root = s.CreateObject("root");
        root->CreateChild("kid")->AddComponent<Probe>("kid");
    });
    engine.LoadScene(0);
    Frames(1);
    SceneObject* root = engine.scene()->roots()[0].get();
    Probe* kid = root->GetComponentInChildren<Probe>();
    trace.clear();
    root->SetActive(false);
    // The child's own flag stays set. It is inactive through its parent, so switching the parent
    // back on is enough to revive it.
    EXPECT_FALSE(root->child(0)->activeInHierarchy());
    EXPECT_TRUE(root->child(0)->activeSelf());
    Frames(3);
    EXPECT_EQ(kid->updates, 1);  // no frame steps while inactive
    root->SetActive(true);
    root->SetActive(false);
    root->SetActive(true);
    Frames(1);
    // Four switches give four notes, and no second Start follows. The updates come to 2: one from
    // the frame before the switching and one from the frame after it.
    EXPECT_EQ(trace, (std::vector<std::string>{"kid.OnDisable", "kid.OnEnable", "kid.OnDisable",
                                               "kid.OnEnable"}));
    EXPECT_EQ(kid->updates, 2);
}

TEST_F(Lifecycle, ObjectCreatedInactiveIsCreatedWhenFirstActivated) {
    engine.RegisterScene(0, "S", [](Scene& s) {
        SceneObject* o = s.CreateObject("late");
        o->SetActive(false);
        o->AddComponent<Probe>("late");
    });
    engine.LoadScene(0);
    Frames(1);
    EXPECT_TRUE(trace.empty());
    // SetActive itself brings on Awake and OnEnable, with no frame in between; Start waits for the
    // next frame.
    engine.scene()->Find("late")->SetActive(true);
    EXPECT_EQ(trace, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    Frames(1);
    EXPECT_EQ(trace.back(), "late.Start");
}

// Creates and destroys objects from its frame step, which must be safe.
class Spawner : public ComponentOf<Spawner> {
  public:
    int spawned = 0;
    void Update() override {
        SceneObject* o = object()->scene()->CreateObject("spawn" + std::to_string(spawned++));
        o->AddComponent<Probe>("spawn");
        // Destruction waits for the end of the frame, so the second call is still given a live
        // pointer.
        object()->scene()->Destroy(o);
        // Destroying twice in one frame is harmless.
        object()->scene()->Destroy(o);
    }
};

TEST_F(Lifecycle, AddingAndDestroyingDuringFrameStepIsDeferredAndSafe) {
    engine.RegisterScene(0, "S",
                         [](Scene& s) { s.CreateObject("spawner")->AddComponent<Spawner>(); });
    engine.LoadScene(0);
    Frames(3);
    // The spawned objects never reached their first frame and are gone at the end of each frame.
    EXPECT_EQ(engine.scene()->roots().size(), 1u);
    // Three frames spawn one object each, so 3 awakes and 3 destroys are due. If the repeated
    // Destroy were acted on twice, the last count would pass 3.
    int awakes = 0, starts = 0, destroys = 0;
    for (const auto& t : trace) {
        awakes += t == "spawn.Awake";
        starts += t == "spawn.Start";
        destroys += t == "spawn.OnDestroy";
    }
    EXPECT_EQ(awakes, 3);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(destroys, 3);
}

TEST_F(Lifecycle, DestroyingParentAndChildInOneFrameFreesEachOnce) {
    engine.RegisterScene(0, "S", [](Scene& s) {
        SceneObject* p = s.CreateObject("p");
        p->AddComponent<Probe>("p");
        p->CreateChild("c")->AddComponent<Probe>("c");
    });
    engine.LoadScene(0);
    Frames(1);
    SceneObject* p = engine.scene()->Find("p");
    SceneObject* c = engine.scene()->Find("c");
    // The child is asked for first, yet the trace shows the parent's steps first. The child is due
    // twice, by its own request and as part of p, and must still be torn down once.
    engine.scene()->Destroy(c);
    engine.scene()->Destroy(p);
    // Cleared after both calls, so the notes below show that OnDisable and OnDestroy run during
    // the frame, not inside Destroy.
    trace.clear();
    Frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"p.OnDisable", "p.OnDestroy", "c.OnDisable",
                                               "c.OnDestroy"}));
    EXPECT_EQ(engine.scene()->Find("p"), nullptr);
    EXPECT_EQ(engine.componentCount(), 0u);
}

class Ordered : public ComponentOf<Ordered> {
  public:
    Ordered(int order, std::string tag) : order_(order), tag_(std::move(tag)) {}
    int ExecutionOrder() const override { return order_; }
    // Unlike Probe and Switcher, this writes to the trace without a null check, so it needs the
    // fixture's pointer to be set.
    void Update() override { g_trace->push_back(tag_); }

  private:
    int order_;
    std::string tag_;
};

TEST_F(Lifecycle, FrameStepsRunByExecutionOrderThenCreationOrder) {
    // b is created second but has the lowest order, -10, so it runs first; a and c tie at 0 and
    // keep their order of creation.
    engine.RegisterScene(0, "S", [](Scene& s) {
        s.CreateObject("a")->AddComponent<Ordered>(0, "a0");
        s.CreateObject("b")->AddComponent<Ordered>(-10, "b-10");
        s.CreateObject("c")->AddComponent<Ordered>(0, "c0");
    });
    engine.LoadScene(0);
    Frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"b-10", "a0", "c0"}));
}

// Notes its frame steps; a step can switch other objects on or off, or toggle one off and on.
class Switcher : public ComponentOf<Switcher> {
  public:
    explicit Switcher(std::string tag = "s") : tag(std::move(tag)) {}
    std::string tag;
    std::vector<SceneObject*> switchOn, switchOff, toggle;
    void Update() override {
        if (g_trace) g_trace->push_back(tag);
        for (SceneObject* o : switchOn) o->SetActive(true);
        for (SceneObject* o : switchOff) o->SetActive(false);
        for (SceneObject* o : toggle) {
            o->SetActive(false);
            o->SetActive(true);
        }
        // Emptied after use, so a switch set up by a test takes place in one Update and later
        // frames run undisturbed.
        switchOn.clear();
        switchOff.clear();
        toggle.clear();
    }
    void LateUpdate() override {
        if (g_trace) g_trace->push_back(tag + ".late");
    }
};

// No frame step of its own: the engine learns that and stops asking.
class Still : public ComponentOf<Still> {};

TEST_F(Lifecycle, ComponentsSwitchedDuringAPassRunWhenTheirTurnComesWhileActive) {
    // Filled by the scene builder during LoadScene, so indexes 0 to 4 stand for a to e.
    std::vector<Switcher*> s;
    engine.RegisterScene(0, "S", [&s](Scene& scene) {
        for (const char* tag : {"a", "b", "c", "d", "e"}) {
            SceneObject* o = scene.CreateObject(tag);
            o->AddComponent<Still>();
            s.push_back(o->AddComponent<Switcher>(tag));
        }
    });
    engine.LoadScene(0);
    Frames(2);  // started; the still components have been asked once
    trace.clear();
    // c switches a (already past) and e (still to come) off and on, and d off.
    s[2]->toggle = {s[0]->object(), s[4]->object()};
    s[2]->switchOff = {s[3]->object()};
    Frames(1);
    // a had its turn before the toggle and does not run again; e runs once, when its turn comes. d
    // misses the late pass too, being still off.
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "b", "c", "e", "a.late", "b.late", "c.late",
                                               "e.late"}));
    trace.clear();
    // b switches d back on: it comes after b in the order, so it runs in this very pass.
    s[1]->switchOn = {s[3]->object()};
    Frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "b", "c", "d", "e", "a.late", "b.late",
                                               "c.late", "d.late", "e.late"}));
    trace.clear();
    // e switches d off and on after d's turn: no second step for d in that pass.
    s[4]->toggle = {s[3]->object()};
    Frames(1);
    // d is active again when the late pass comes round, so its late step is not lost.
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "b", "c", "d", "e", "a.late", "b.late",
                                               "c.late", "d.late", "e.late"}));
}

}  // namespace
