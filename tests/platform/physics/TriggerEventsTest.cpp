/*
 * Checks when trigger and contact callbacks fire, in what order, and what happens when a handler
 * changes the scene while events are being delivered. EventLog components append each callback to
 * a list owned by the fixture and reached through g_log; tests clear it between steps and compare
 * it with an exact sequence. Other components count calls or act on the scene from inside a
 * handler. Ignored layer pairs, cloned colliders and a PhysicsWorld created after its scene are
 * covered too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhysicsFixture.h"

using namespace physics_test;

namespace {

// Set only while a test of the TriggerEvents fixture runs, so that components created inside scene
// builders can reach its log. While it is null, events are dropped.
std::vector<std::string>* g_log = nullptr;

// Writes every physics event of its object as "object:Event:other".
class EventLog : public ComponentOf<EventLog> {
  public:
    void OnTriggerEnter(Collider& o) override { Note("Enter", o); }
    void OnTriggerStay(Collider& o) override { Note("Stay", o); }
    void OnTriggerExit(Collider& o) override { Note("Exit", o); }
    void OnCollisionEnter(const Collision& c) override { Note("Contact", *c.collider); }

  private:
    void Note(const char* what, Collider& other) {
        if (g_log) g_log->push_back(object()->name() + ":" + what + ":" + other.object()->name());
    }
};

struct TriggerEvents : PhysicsFixture {
    std::vector<std::string> log;
    void SetUp() override { g_log = &log; }
    // The log belongs to the derived fixture and is destroyed before the engine in the base class.
    // Clearing the pointer here keeps a callback during engine teardown from writing to a dead
    // vector.
    void TearDown() override { g_log = nullptr; }

    // Makes a solid sphere without a Rigidbody. It still sets off trigger volumes when its node is
    // moved, but two such markers report nothing to each other.
    static SceneObject* Marker(Scene& s, const char* name, const Vec3& at, float radius) {
        SceneObject* m = s.CreateObject(name);
        m->SetLocalPosition(at);
        m->AddComponent<SphereCollider>()->radius = radius;
        m->AddComponent<EventLog>();
        return m;
    }
};

TEST_F(TriggerEvents, EnterOnceThenStayEveryStepThenExitOnBothObjects) {
    Build([](Scene& s) {
        Volume(s, "Volume", {0, 0, 0}, {2, 2, 2}, 11)->AddComponent<EventLog>();
        Marker(s, "Mover", {-3.25f, 0, 0}, 0.5f);
    });
    std::vector<std::vector<std::string>> perStep;
    // At i = 2 the mover is at x = -1.75 and its edge at -1.25, short of the volume's face at -1.
    // At i = 3 the edge reaches -0.75 and it enters; at i = 8 it is at 1.25 and still inside; at i
    // = 9 its near edge is at 1.25, past the face at 1, and it exits.
    for (int i = 0; i < 12; ++i) {
        // Moved by its node, 0.5 units a step: overlaps from x = -1.25 to x = 1.25.
        Find("Mover")->SetPosition({-3.25f + 0.5f * float(i + 1), 0, 0});
        log.clear();
        Steps(1);
        perStep.push_back(log);
    }
    using V = std::vector<std::string>;
    // The volume was created before the mover, so it hears of each event first.
    const V none, enter{"Volume:Enter:Mover", "Mover:Enter:Volume"},
        stay{"Volume:Stay:Mover", "Mover:Stay:Volume"},
        exit{"Volume:Exit:Mover", "Mover:Exit:Volume"};
    const std::vector<V> expected{none, none, none, enter, stay, stay,
                                  stay, stay, stay, exit,  none, none};
    EXPECT_EQ(perStep, expected);
}

// Counts like a footballer's volume counts the ball resting in it: a touch on entry, then
// another each time more than 14 stay steps have passed.
class RepeatToucher : public ComponentOf<RepeatToucher> {
  public:
    int count = 0, touches = 0;
    void OnTriggerEnter(Collider&) override {
        count = 0;
        ++touches;
    }
    void OnTriggerStay(Collider&) override {
        // Fires on the 15th stay since the last touch: 14 is not above 14, 15 is.
        if (++count > 14) {
            count = 0;
            ++touches;
        }
    }
};

TEST_F(TriggerEvents, RestingBallInAVolumeIsCountedOverFifteenSteps) {
    Build([](Scene& s) {
        Ground(s);
        Ball(s, {0, kBallRadius, 0});
        SceneObject* player = s.CreateObject("Player");
        player->SetLocalPosition({0, 1, 0});
        auto* volume = player->AddComponent<CapsuleCollider>();
        volume->isTrigger = true;
        // With radius 0.8 around y = 1 the capsule reaches down to 0.2 or lower, below the ball's
        // top at 0.5, so they overlap from the first step.
        volume->radius = 0.8f;
        player->AddComponent<RepeatToucher>();
    });
    auto* toucher = Find("Player")->GetComponent<RepeatToucher>();
    Steps(1);
    EXPECT_EQ(toucher->touches, 1);
    // Step 1 was the entry, so these 14 stays bring count to 14, still one short of a new touch.
    Steps(14);
    EXPECT_EQ(toucher->touches, 1);
    Steps(1);
    EXPECT_EQ(toucher->touches, 2);
    // Thirty more stays are two full rounds of 15, hence two more touches.
    Steps(30);
    EXPECT_EQ(toucher->touches, 4);
}

TEST_F(TriggerEvents, LayerMatrixSilencesAPairUntilItIsSetAgain) {
    Build([](Scene& s) {
        Volume(s, "Goal", {0, 0, 0}, {2, 2, 2}, 11)->AddComponent<EventLog>();
        Marker(s, "Player", {0, 0, 0}, 0.5f)->SetLayer(8);
        // Set inside the builder because loading a scene resets the layer pairs; a call made
        // before Build would be lost.
        Physics::IgnoreLayerCollision(8, 11);
    });
    Steps(3);
    EXPECT_TRUE(log.empty());
    // The arguments are swapped on purpose of the check: a pair is ignored whichever layer is
    // named first.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(11, 8));
    Physics::IgnoreLayerCollision(8, 11, false);
    // The objects have overlapped all along, but the ignored steps did not count, so the first
    // event is an Enter and not a Stay.
    Steps(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Goal:Enter:Player", "Player:Enter:Goal"}));
    // A new scene starts with every pair colliding again.
    Physics::IgnoreLayerCollision(3, 4);
    Build([](Scene&) {});
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 4));
}

TEST_F(TriggerEvents, EventsComeInRegistrationOrderExitsFirst) {
    Build([](Scene& s) {
        Volume(s, "A", {0, 0, 0}, {2, 2, 2}, 0)->AddComponent<EventLog>();
        Volume(s, "B", {10, 0, 0}, {2, 2, 2}, 0)->AddComponent<EventLog>();
        Marker(s, "M", {0, 0, 0}, 0.5f);
        Marker(s, "N", {10, 0, 0}, 0.5f);
    });
    Steps(1);
    // A and B were registered before M and N, so the pair A-M comes before B-N, and within a pair
    // the earlier object hears first.
    EXPECT_EQ(log, (std::vector<std::string>{"A:Enter:M", "M:Enter:A", "B:Enter:N", "N:Enter:B"}));
    log.clear();
    Find("M")->SetPosition({10, 0, 0});  // M leaves A for B; two solids (M, N) report nothing
    Steps(1);
    EXPECT_EQ(log, (std::vector<std::string>{"A:Exit:M", "M:Exit:A",     // exits
                                             "B:Enter:M", "M:Enter:B",   // enters
                                             "B:Stay:N", "N:Stay:B"}));  // stays
}

// Handlers that change the world under the dispatcher.
class Meddler : public ComponentOf<Meddler> {
  public:
    enum class Act { DeactivateOther, DestroySelf, MoveOther, KickOther, StartRoutine };
    Act act = Act::DeactivateOther;
    int calls = 0;
    explicit Meddler(Act a = Act::DeactivateOther) : act(a) {
        // Binds the name that StartRoutine looks up in the handler below.
        RegisterRoutine<Meddler>("Wait", &Meddler::Wait);
    }
    void OnTriggerEnter(Collider& other) override {
        ++calls;
        SceneObject* o = other.object();
        switch (act) {
            case Act::DeactivateOther:
                o->SetActive(false);
                break;
            case Act::DestroySelf:
                object()->scene()->Destroy(object());
                break;
            case Act::MoveOther:
                o->SetPosition({100, 0, 0});
                break;
            case Act::KickOther:
                // Needs a collider with a body. In the test's scene the volumes ignore each other
                // and clear the ground, so the other collider is the ball.
                other.attachedRigidbody()->SetVelocity({0, 20, 0});
                break;
            case Act::StartRoutine:
                StartRoutine("Wait");
                break;
        }
    }
    // Repeats the act on every step the overlap lasts, so calls counts enters and stays together.
    void OnTriggerStay(Collider& other) override { OnTriggerEnter(other); }
    Routine Wait() { co_await WaitSeconds(0.1); }
};

TEST_F(TriggerEvents, HandlersMayDeactivateDestroyMoveKickOrStartRoutines) {
    using Act = Meddler::Act;
    Build([](Scene& s) {
        // Two volumes clear of the ground around the ball; the first takes it out.
        Volume(s, "First", {0, 1.1f, 0}, {2, 2, 2}, 5)->AddComponent<Meddler>(Act::DeactivateOther);
        // Both volumes span y from 0.1 to 2.1: above the ground's top at 0, but low enough to hold
        // the ball's top at 0.5.
        Volume(s, "Second", {0, 1.1f, 0}, {2, 2, 2}, 5)->AddComponent<EventLog>();
        // The two volumes fill the same space, and triggers report each other; without this,
        // First's handler could deactivate Second instead of just the ball.
        Physics::IgnoreLayerCollision(5, 5);
        Ground(s);
        Ball(s, {0, kBallRadius, 0})->AddComponent<EventLog>();
    });
    Steps(1);
    // First's handler ran first and took the ball out: nobody hears of it again.
    EXPECT_EQ(Find("First")->GetComponent<Meddler>()->calls, 1);
    // Neither Second's log nor the ball's own has an entry: once the ball is inactive, the rest of
    // that step's events involving it are not delivered.
    EXPECT_EQ(log, std::vector<std::string>{});
    EXPECT_FALSE(Find("Ball")->activeSelf());
    Steps(3);
    EXPECT_TRUE(log.empty());
    // Back in play: it enters again.
    Find("Ball")->SetActive(true);
    Steps(1);
    EXPECT_EQ(Find("First")->GetComponent<Meddler>()->calls, 2);

    // Both volumes carry the same act, so the second handler may run after the first has already
    // destroyed itself, or moved or kicked the ball.
    for (Act act : {Act::DestroySelf, Act::MoveOther, Act::KickOther, Act::StartRoutine}) {
        Build([act](Scene& s) {
            Ground(s);
            Ball(s, {0, kBallRadius, 0});
            Volume(s, "V", {0, 1.1f, 0}, {2, 2, 2}, 5)->AddComponent<Meddler>(act);
            Volume(s, "W", {0, 1.1f, 0}, {2, 2, 2}, 5)->AddComponent<Meddler>(act);
            Physics::IgnoreLayerCollision(5, 5);
        });
        Steps(10);
        SCOPED_TRACE(int(act));
        switch (act) {
            case Act::DestroySelf:
                EXPECT_EQ(Find("V"), nullptr);
                break;
            case Act::MoveOther:
                EXPECT_GT(Find("Ball")->position().x, 99.0f);
                break;
            case Act::KickOther:
                // At 20 units/s each 0.02 s step lifts the ball about 0.4, so ten steps carry it
                // well past 1.
                EXPECT_GT(Find("Ball")->position().y, 1.0f);
                break;
            case Act::StartRoutine:
                // Ten steps give at most one Enter and nine Stays; starting a routine from the
                // handler must not interrupt them.
                EXPECT_GE(Find("V")->GetComponent<Meddler>()->calls, 9);
                break;
            default:
                break;
        }
    }
}

TEST_F(TriggerEvents, ClonedCollidersMakeTheirOwnPhysicsObjects) {
    SceneObject* figure = nullptr;
    // Captured by reference so that the builder can hand the template back for the Instantiate
    // calls after Build.
    Build([&figure](Scene& s) {
        SceneObject* t = figure = s.CreateTemplate("Figure");
        auto* c = t->AddComponent<CapsuleCollider>();
        c->isTrigger = true;
        t->AddComponent<EventLog>();
        Marker(s, "Ball", {0, 0, 0}, 0.3f);
    });
    EXPECT_EQ(physics.colliderCount(), 1u);  // the template is not in the world
    Scene& s = *engine.scene();
    SceneObject* a = s.Instantiate(*figure, nullptr);
    a->SetName("CloneA");
    SceneObject* b = s.Instantiate(*figure, nullptr);
    b->SetName("CloneB");
    b->SetPosition({0, 0, 0.5f});
    // Clones are counted as soon as they are instantiated, before any step.
    EXPECT_EQ(physics.colliderCount(), 3u);
    Steps(1);
    // Ball registered first, then the clones in the order they were made, which fixes the order of
    // the three pairs. The clones are triggers, so they also report each other.
    EXPECT_EQ(log, (std::vector<std::string>{"Ball:Enter:CloneA", "CloneA:Enter:Ball",
                                             "Ball:Enter:CloneB", "CloneB:Enter:Ball",
                                             "CloneA:Enter:CloneB", "CloneB:Enter:CloneA"}));
    log.clear();
    b->SetPosition({20, 0, 0});
    Steps(1);
    // Both exits come before the stay, although Ball and CloneA are the earliest pair.
    EXPECT_EQ(log, (std::vector<std::string>{"Ball:Exit:CloneB", "CloneB:Exit:Ball",
                                             "CloneA:Exit:CloneB", "CloneB:Exit:CloneA",
                                             "Ball:Stay:CloneA", "CloneA:Stay:Ball"}));
}

TEST_F(TriggerEvents, BodyTouchingASolidColliderReportsOneContactToBoth) {
    Build([](Scene& s) {
        Ground(s);
        Ball(s, {0, 1, 0})->AddComponent<EventLog>();
        SceneObject* wall = s.CreateObject("Wall");
        wall->SetLocalPosition({5, 1, 0});
        wall->AddComponent<BoxCollider>()->size = {1, 2, 4};
        wall->AddComponent<EventLog>();
    });
    Steps(30);  // settles on the ground
    // Drops what was logged while the ball settled.
    log.clear();
    Body("Ball")->SetVelocity({15, 0, 0});
    // The ball's centre has 4.25 units to go before it touches the wall's face at 4.5. At roughly
    // 0.3 a step that takes about 15 steps, leaving the rest to show that the bounce is not
    // reported again.
    Steps(30);
    std::vector<std::string> wallContacts;
    // Only lines naming the wall are kept, since the ball may also log contacts with the ground.
    for (const auto& l : log)
        if (l.find("Wall") != std::string::npos) wallContacts.push_back(l);
    EXPECT_EQ(wallContacts, (std::vector<std::string>{"Ball:Contact:Wall", "Wall:Contact:Ball"}));
    EXPECT_LT(Body("Ball")->velocity().x, 0.0f);
}

TEST(PhysicsWorldLate, WorldMadeAfterTheSceneLoadedTakesItsColliders) {
    Engine engine(1);
    engine.RegisterScene(0, "S", [](Scene& s) {
        PhysicsFixture::Volume(s, "V", {0, 0, 0}, {2, 2, 2}, 0);
        SceneObject* off = PhysicsFixture::Volume(s, "Off", {0, 0, 0}, {2, 2, 2}, 0);
        off->SetActive(false);
    });
    engine.LoadScene(0);
    // The scene is already loaded, so the world has to pick up its existing colliders; the
    // inactive one is left out until it is activated.
    PhysicsWorld physics(engine);
    EXPECT_EQ(physics.colliderCount(), 1u);
    engine.scene()->Find("Off")->SetActive(true);
    EXPECT_EQ(physics.colliderCount(), 2u);
}

}  // namespace
