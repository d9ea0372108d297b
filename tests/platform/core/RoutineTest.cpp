#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

using namespace platform;

namespace {

class Clock : public ComponentOf<Clock> {
  public:
    Clock() {
        RegisterRoutine<Clock>("Tick", &Clock::Tick);
        RegisterRoutine<Clock>("Wait022", &Clock::Wait022);
        RegisterRoutine<Clock>("Forever", &Clock::Forever);
    }
    int ticks = 0;
    std::uint64_t resumedFrame = 0;
    bool firstSegmentRan = false;

    Routine Wait022() {
        firstSegmentRan = true;
        co_await WaitSeconds(0.22);
        resumedFrame = GameTime().frameCount;
    }
    Routine Tick() {
        ++ticks;
        co_await NextFrame();
        ++ticks;
        co_await WaitSeconds(10.0);
        ++ticks;
    }
    // One cycle, then a fresh instance of itself by name, like a repeating clock.
    Routine Forever() {
        ++ticks;
        co_await WaitSeconds(0.1);
        StartRoutine("Forever");
    }
};

struct Routines : ::testing::Test {
    Engine engine;
    Clock* clock = nullptr;
    SceneObject* object = nullptr;
    void SetUp() override {
        engine.RegisterScene(0, "S",
                             [](Scene& s) { s.CreateObject("clock")->AddComponent<Clock>(); });
        engine.LoadScene(0);
        object = engine.scene()->Find("clock");
        clock = object->GetComponent<Clock>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(1.0 / 60);
    }
};

TEST_F(Routines, WaitInScaledTimeResumesOnTheRightFrame) {
    // 0.22 s at scale 0.65 and 60 fps: 0.0108333 s a frame, so 20 frames are 0.2167 s (short)
    // and 21 frames are 0.2275 s: it resumes on the 21st frame after the one that started it.
    engine.time().scale = 0.65;
    Frames(1);
    const std::uint64_t startFrame = engine.time().frameCount;
    clock->StartRoutine("Wait022");
    EXPECT_TRUE(clock->firstSegmentRan);  // the first segment runs at once
    Frames(20);
    EXPECT_EQ(clock->resumedFrame, 0u);
    Frames(1);
    EXPECT_EQ(clock->resumedFrame, startFrame + 21);
}

TEST_F(Routines, WaitOfExactFrameMultipleIsNotLateByRoundOff) {
    // Fifteen frames of 2/60 s sum to a hair under 0.5 in floating point.
    class Half : public ComponentOf<Half> {
      public:
        std::uint64_t resumed = 0;
        Routine Run() {
            co_await WaitSeconds(0.5);
            resumed = GameTime().frameCount;
        }
    };
    Half* h = object->AddComponent<Half>();
    h->StartRoutine(h->Run());
    for (int i = 0; i < 15; ++i) engine.Frame(2.0 / 60);
    EXPECT_EQ(h->resumed, 15u);
}

TEST_F(Routines, ScaleZeroFreezesWaitsButNotNextFrame) {
    clock->StartRoutine("Tick");
    EXPECT_EQ(clock->ticks, 1);
    engine.time().scale = 0.0;
    Frames(1);
    EXPECT_EQ(clock->ticks, 2);  // the next frame comes whatever the scale
    Frames(5000);                // far more than 10 s of real time
    EXPECT_EQ(clock->ticks, 2);
    engine.time().scale = 1.0;
    Frames(601);
    EXPECT_EQ(clock->ticks, 3);
}

TEST_F(Routines, StopByNameEndsOnlyThatNameAndNotDirectStarts) {
    clock->StartRoutine("Tick");
    clock->StartRoutine("Tick");
    clock->StartRoutine(clock->Tick());  // direct: not stopped by the name
    EXPECT_EQ(engine.routines().Count(), 3u);
    EXPECT_TRUE(clock->IsRoutineRunning("Tick"));
    clock->StopRoutine("Tick");
    EXPECT_FALSE(clock->IsRoutineRunning("Tick"));
    EXPECT_EQ(engine.routines().Count(), 1u);
    Frames(1);
    EXPECT_EQ(clock->ticks, 4);  // three first segments, then the direct one's second
}

TEST_F(Routines, StopByNameOnlyAffectsThatComponent) {
    Clock* other = engine.scene()->CreateObject("other")->AddComponent<Clock>();
    clock->StartRoutine("Tick");
    other->StartRoutine("Tick");
    clock->StopRoutine("Tick");
    EXPECT_TRUE(other->IsRoutineRunning("Tick"));
}

TEST_F(Routines, DeactivationAndDestructionEndRoutines) {
    clock->StartRoutine("Tick");
    object->SetActive(false);
    EXPECT_EQ(engine.routines().Count(), 0u);
    object->SetActive(true);
    Frames(2);
    EXPECT_EQ(clock->ticks, 1);
    // Starting on an inactive object is refused with a log line.
    object->SetActive(false);
    LogCapture log;
    EXPECT_EQ(clock->StartRoutine("Tick"), 0u);
    EXPECT_EQ(log.Lines().size(), 1u);
    object->SetActive(true);
    clock->StartRoutine("Wait022");
    engine.scene()->Destroy(object);
    Frames(1);
    EXPECT_EQ(engine.routines().Count(), 0u);
}

TEST_F(Routines, RoutineStartedOnOneComponentActsOnAnother) {
    struct Subject : ComponentOf<Subject> {
        bool tackled = false;
        Routine TackledRoutine() {
            tackled = true;
            co_await WaitSeconds(1.0);
            tackled = false;
        }
    };
    Subject* loser = engine.scene()->CreateObject("loser")->AddComponent<Subject>();
    clock->StartRoutine(loser->TackledRoutine());  // run by the winner
    EXPECT_TRUE(loser->tackled);
    Frames(61);
    EXPECT_FALSE(loser->tackled);
    // It ends early only when the runner goes away.
    clock->StartRoutine(loser->TackledRoutine());
    object->SetActive(false);
    Frames(100);
    EXPECT_TRUE(loser->tackled);
}

TEST_F(Routines, SelfRestartingRoutineRunsForeverWithoutGrowing) {
    clock->StartRoutine("Forever");
    for (int i = 0; i < 20000; ++i) {
        engine.Frame(1.0 / 60);
        ASSERT_LE(engine.routines().Count(), 1u);
    }
    // A cycle of 0.1 s is 6 frames of 1/60 s.
    EXPECT_EQ(clock->ticks, 20000 / 6 + 1);
    EXPECT_TRUE(clock->IsRoutineRunning("Forever"));
}

TEST_F(Routines, ResumptionOrderIsStartOrder) {
    std::vector<int> order;
    struct Rec : ComponentOf<Rec> {
        Routine Run(std::vector<int>* out, int id) {
            co_await NextFrame();
            out->push_back(id);
        }
    };
    Rec* a = engine.scene()->CreateObject("a")->AddComponent<Rec>();
    Rec* b = engine.scene()->CreateObject("b")->AddComponent<Rec>();
    b->StartRoutine(b->Run(&order, 1));
    a->StartRoutine(a->Run(&order, 2));
    b->StartRoutine(b->Run(&order, 3));
    Frames(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(Routines, WaitUntilChecksEachFrame) {
    bool flag = false;
    bool done = false;
    struct W : ComponentOf<W> {
        Routine Run(bool* flag, bool* done) {
            co_await WaitUntil([flag] { return *flag; });
            *done = true;
        }
    };
    W* w = object->AddComponent<W>();
    w->StartRoutine(w->Run(&flag, &done));
    Frames(3);
    EXPECT_FALSE(done);
    flag = true;
    Frames(1);
    EXPECT_TRUE(done);
}

TEST_F(Routines, SceneReloadDiscardsPendingRoutines) {
    clock->StartRoutine("Tick");
    clock->StartRoutine("Forever");
    clock->StartRoutine("Wait022");
    EXPECT_EQ(engine.routines().Count(), 3u);
    engine.LoadScene(0);  // outside a frame: at once
    EXPECT_EQ(engine.routines().Count(), 0u);
    Frames(100);  // under ASan: no frame of the old scene is resumed or leaked
    EXPECT_EQ(engine.routines().Count(), 0u);
}

// A routine that asks for a scene load: the load waits for the end of the frame.
class Loader : public ComponentOf<Loader> {
  public:
    Routine Run() {
        co_await NextFrame();
        engine().LoadScene(0);
        co_await WaitSeconds(5.0);
    }
};

TEST_F(Routines, SceneLoadRequestedFromRoutineTakesEffectAtEndOfFrame) {
    Loader* l = object->AddComponent<Loader>();
    l->StartRoutine(l->Run());
    Scene* before = engine.scene();
    Frames(1);
    EXPECT_NE(engine.scene()->Find("clock"), nullptr);
    EXPECT_EQ(engine.scene()->Find("clock")->GetComponent<Loader>(), nullptr);
    EXPECT_EQ(engine.routines().Count(), 0u);
    (void)before;
}

// Each routine keeps a local that records when its frame is destroyed, and records each resume.
struct Held : ComponentOf<Held> {
    struct Mark {
        std::vector<int>* ended;
        int id;
        ~Mark() { ended->push_back(id); }
    };
    std::vector<int> ended, resumed;
    std::vector<RoutineId> ids;
    RoutineId toStop = 0;
    Routine Hold(int id) {
        Mark mark{&ended, id};
        for (;;) {
            co_await NextFrame();
            resumed.push_back(id);
            if (toStop != 0) StopRoutine(std::exchange(toStop, 0));
        }
    }
    Routine Once(int id) {
        Mark mark{&ended, id};
        co_await NextFrame();
        resumed.push_back(id);
    }
    // A frame too big for the small-frame lists.
    Routine Big(int id) {
        Mark mark{&ended, id};
        std::array<char, 4000> scratch{};
        scratch[static_cast<std::size_t>(id) % scratch.size()] = 1;
        co_await NextFrame();
        resumed.push_back(id + scratch[static_cast<std::size_t>(id) % scratch.size()] - 1);
    }
};

TEST_F(Routines, StoppedFramesEndAtOnceInStartOrderAndTheRestKeepTheirOrder) {
    Held* h = object->AddComponent<Held>();
    Held* other = engine.scene()->CreateObject("other")->AddComponent<Held>();
    for (int i = 0; i < 60; ++i) h->ids.push_back(h->StartRoutine(h->Hold(i)));
    // Stopped one by one, last first: each frame ends with its stop.
    for (int i = 59; i >= 0; i -= 2) {
        h->StopRoutine(h->ids[static_cast<std::size_t>(i)]);
        ASSERT_EQ(h->ended.back(), i);
    }
    EXPECT_EQ(engine.routines().Count(), 30u);
    // Stopped together: ended in start order.
    for (int i = 0; i < 5; ++i) other->StartRoutine(other->Hold(100 + i));
    other->StopAllRoutines();
    EXPECT_EQ(other->ended, (std::vector<int>{100, 101, 102, 103, 104}));
    // New starts run after the older survivors, big frames as well as small.
    h->StartRoutine(h->Big(200));
    h->StartRoutine(h->Hold(201));
    h->resumed.clear();
    Frames(1);
    std::vector<int> expected;
    for (int i = 0; i < 60; i += 2) expected.push_back(i);
    expected.push_back(200);
    expected.push_back(201);
    EXPECT_EQ(h->resumed, expected);
    EXPECT_EQ(h->ended.back(), 200);
}

TEST_F(Routines, FramesEndingInOnePassEndInStartOrderWhateverOrderTheyStopped) {
    Held* h = object->AddComponent<Held>();
    h->StartRoutine(h->Hold(1));  // stops 3 when it resumes
    h->StartRoutine(h->Once(2));  // finishes when it resumes, after that
    h->toStop = h->StartRoutine(h->Hold(3));
    Frames(1);
    EXPECT_EQ(h->ended, (std::vector<int>{2, 3}));
    EXPECT_EQ(engine.routines().Count(), 1u);
}

}  // namespace
