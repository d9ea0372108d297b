/*
 * Builds a small scene, makes one change to it, gathers what should be drawn into a string and
 * compares that string with the expected one. World sets up the engine and scene and keeps
 * pointers to the objects the cases alter. Describe then runs the gather and afterwards a posing
 * pass, so one line of text shows both the draw lists and the moved bones. The comparison is on
 * whole strings, so the order within the lists is checked along with their contents.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/animation/Animator.h"
#include "platform/animation/ClipLibrary.h"
#include "platform/core/Engine.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/FigureBatch.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SceneDrawables.h"
#include "platform/render/TextLabel3D.h"

using namespace platform;

namespace {

// A renderer whose mesh is empty is left out of the gather, as the "a mesh emptied" case expects,
// so the fixtures need real geometry to be listed at all.
std::shared_ptr<Mesh> Triangle() {
    auto m = Mesh::Create("triangle");
    m->SetPositions({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    m->SetSubmesh(0, {0, 1, 2});
    return m;
}

// The state refers to its clip by name alone. The keyframes come from the ClipLibrary entry that
// World registers under the same name, "Stand". A parse failure is recorded with the parser's
// message, and the function still returns whatever controller it got.
std::shared_ptr<const AnimatorController> StandController() {
    auto r = AnimatorController::Parse(
        R"({"name": "t", "default": "Stand",
            "states": [{"name": "Stand", "clip": "Stand", "length": 1.0, "loop": true}]})",
        "t.json");
    EXPECT_TRUE(r.controller) << r.error;
    return r.controller;
}

// A footballer: a figure with two parts, a bone its animator turns, a shadow and a name label.
SceneObject* Footballer(SceneObject* root) {
    // The batch sits on the root and the renderers on its children. With the batch enabled they
    // are listed as its parts, body before head because they are created in that order.
    root->AddComponent<FigureBatch>();
    root->AddComponent<Animator>(StandController());
    root->CreateChild("body")->AddComponent<MeshRenderer>(Triangle());
    root->CreateChild("head")->AddComponent<MeshRenderer>(Triangle());
    // Carries nothing to draw. Its name has to match the BoneTrack in World's clip, and Describe
    // looks for the same name to tell whether the figure was posed.
    root->CreateChild("Spine");
    root->CreateChild("shadow")->AddComponent<BlobShadow>();
    root->CreateChild("label")->AddComponent<TextLabel3D>("7");
    return root;
}

// A scene with a pitch, a footballer, an effect, a bit of UI and a footballer template.
struct World {
    Engine engine{1};
    SceneObject* pitch = nullptr;
    SceneObject* home = nullptr;
    SceneObject* fx = nullptr;
    SceneObject* away = nullptr;  // a template, until cloned

    World() {
        // The two keys differ by a quarter turn over one second, so a playing animator has a real
        // rotation to write to the bone. The clip is registered before the scene is loaded, so it
        // is there when the animators need it.
        auto clip = std::make_shared<AnimationClip>();
        clip->name = "Stand";
        clip->length = 1.0f;
        clip->looping = true;
        clip->tracks = {BoneTrack{"Spine", {{0.0f, Identity()}, {1.0f, Euler(0, 90, 0)}}, {}}};
        ClipLibrary::Global().Register(clip);
        // The callback fills in the pointers above, which stay null until it has run. It captures
        // this, so the World must stay at its address while the engine holds the callback.
        engine.RegisterScene(0, "S", [this](Scene& s) {
            pitch = s.CreateObject("pitch");
            pitch->AddComponent<MeshRenderer>(Triangle());
            home = Footballer(s.CreateObject("home"));
            fx = s.CreateObject("fx");
            fx->AddComponent<ParticleEffect>();
            s.CreateObject("hud")->CreateChild("button");  // no drawables
            // Built exactly like home, yet absent from the "as built" result. It shows up in the
            // lists once a case instantiates it.
            away = Footballer(s.CreateTemplate("away"));
        });
        engine.LoadScene(0);
        engine.Frame(1.0 / 60);
    }
    // The clip library is shared by the whole process, so the clip is taken out again here;
    // otherwise it would still be registered when the next World or another test starts.
    ~World() { ClipLibrary::Global().Clear(); }
    Scene& scene() { return *engine.scene(); }

    // What a gather finds, by object name ("*": a figure's part on a layer not drawn), and the
    // figures whose bones a posing pass moves.
    std::string Describe(std::uint32_t mask) {
        SceneDrawables d;
        d.Gather(scene(), mask);
        std::string s = "meshes:";
        for (const MeshRenderer* r : d.meshes) s += " " + r->object()->name();
        s += " | figures:";
        for (const auto& f : d.figures) {
            s += " " + f.batch->object()->name() + "(";
            // parts and drawn run in parallel, one flag per part. A part on a masked layer keeps
            // its place and gets a star, while a disabled or inactive part is missing from the
            // list altogether.
            for (std::size_t i = 0; i < f.parts.size(); ++i)
                s += (i ? " " : "") + f.parts[i]->object()->name() + (f.drawn[i] ? "" : "*");
            s += ")";
        }
        s += " | shadows:";
        for (const BlobShadow* b : d.shadows) s += " " + b->object()->name();
        s += " | effects:";
        for (const ParticleEffect* e : d.effects) s += " " + e->object()->name();
        s += " | labels:";
        for (const TextLabel3D* l : d.labels) s += " " + l->object()->name();
        s += " | posed:";
        // Pose versions are noted before the posing pass and compared after it, so a figure is
        // named just when the pass touched its Spine. The walk starts from the scene's roots, not
        // from World's pointers, so it still works after a case has destroyed home.
        std::vector<std::pair<SceneObject*, std::uint64_t>> spines;
        for (const auto& root : scene().roots())
            if (SceneObject* spine = root->FindChild("Spine"))
                spines.emplace_back(spine, spine->poseVersion());
        Animator::ApplyPoses(scene());
        for (const auto& [spine, version] : spines)
            if (spine->poseVersion() != version) s += " " + spine->parent()->name();
        return s;
    }
};

// One row of the table. mask comes last and defaults to every layer, so the rows that don't test
// layers can leave it out.
struct Case {
    const char* what;
    std::function<void(World&)> change;
    const char* expected;
    std::uint32_t mask = ~0u;
};

TEST(SceneDrawables, FollowCreationDestructionActivityAndParents) {
    const Case cases[] = {
        {"as built", [](World&) {},
         "meshes: pitch | figures: home(body head) | shadows: shadow | effects: fx | labels: label "
         "| posed: home"},
        {"a renderer disabled",
         [](World& t) {
             // The disabled part leaves the figure and does not turn up among the loose meshes
             // either.
             t.home->FindChild("body")->GetComponent<MeshRenderer>()->SetEnabled(false);
         },
         "meshes: pitch | figures: home(head) | shadows: shadow | effects: fx | labels: label | "
         "posed: home"},
        {"an object made inactive", [](World& t) { t.pitch->SetActive(false); },
         "meshes: | figures: home(body head) | shadows: shadow | effects: fx | labels: label | "
         "posed: home"},
        {"a part and a label made inactive",
         [](World& t) {
             t.home->FindChild("head")->SetActive(false);
             t.home->FindChild("label")->SetActive(false);
         },
         "meshes: pitch | figures: home(body) | shadows: shadow | effects: fx | labels: | posed: "
         "home"},
        {"a parent made inactive", [](World& t) { t.home->SetActive(false); },
         "meshes: pitch | figures: | shadows: | effects: fx | labels: | posed:"},
        {"a parent made active again",
         [](World& t) {
             // Both switches happen without a frame between them, so the lists must come back
             // complete, and in the same order, straight away.
             t.home->SetActive(false);
             t.home->SetActive(true);
         },
         "meshes: pitch | figures: home(body head) | shadows: shadow | effects: fx | labels: label "
         "| posed: home"},
        {"sprites and the animator disabled",
         [](World& t) {
             t.home->FindChild("shadow")->GetComponent<BlobShadow>()->SetEnabled(false);
             t.home->FindChild("label")->GetComponent<TextLabel3D>()->SetEnabled(false);
             t.fx->GetComponent<ParticleEffect>()->SetEnabled(false);
             // Stopping the animator empties the posed list but leaves the figure drawn; the two
             // are decided separately.
             t.home->GetComponent<Animator>()->SetEnabled(false);
         },
         "meshes: pitch | figures: home(body head) | shadows: | effects: | labels: | posed:"},
        {"the figure's batch disabled: its parts drawn alone",
         [](World& t) { t.home->GetComponent<FigureBatch>()->SetEnabled(false); },
         "meshes: pitch body head | figures: | shadows: shadow | effects: fx | labels: label | "
         "posed: home"},
        {"a figure inside a figure: the outer one takes the parts",
         [](World& t) { t.home->FindChild("body")->AddComponent<FigureBatch>(); },
         "meshes: pitch | figures: home(body head) | shadows: shadow | effects: fx | labels: label "
         "| posed: home"},
        {"re-parented into the figure (lists keep creation order)",
         [](World& t) { t.pitch->SetParent(t.home); },
         "meshes: | figures: home(pitch body head) | shadows: shadow | effects: fx | labels: label "
         "| posed: home"},
        {"re-parented out of the figure",
         [](World& t) { t.home->FindChild("head")->SetParent(nullptr); },
         "meshes: pitch head | figures: home(body) | shadows: shadow | effects: fx | labels: label "
         "| posed: home"},
        {"re-parented under an inactive object",
         [](World& t) {
             // fx and the label stay active themselves; it is the inactive parent that hides them.
             // The label also leaves the footballer here, without affecting the figure's own
             // parts.
             SceneObject* bench = t.scene().CreateObject("bench");
             bench->SetActive(false);
             t.fx->SetParent(bench);
             t.home->FindChild("label")->SetParent(bench);
         },
         "meshes: pitch | figures: home(body head) | shadows: shadow | effects: | labels: | "
         "posed: home"},
        {"components destroyed",
         [](World& t) {
             SceneObject* shadow = t.home->FindChild("shadow");
             // Just the component goes. The "shadow" object remains as a child of the footballer,
             // with nothing left to draw.
             shadow->DestroyComponent(shadow->GetComponent<BlobShadow>());
             t.pitch->DestroyComponent(t.pitch->GetComponent<MeshRenderer>());
             // A frame runs before the gather, so the row describes the scene after that frame,
             // not the moment right after the calls.
             t.engine.Frame(1.0 / 60);
         },
         "meshes: | figures: home(body head) | shadows: | effects: fx | labels: label | posed: "
         "home"},
        {"an object destroyed",
         [](World& t) {
             // Takes the children along, so the figure, its shadow, its label and its pose vanish
             // together. t.home must not be used after this.
             t.scene().Destroy(t.home);
             t.engine.Frame(1.0 / 60);
         },
         "meshes: pitch | figures: | shadows: | effects: fx | labels: | posed:"},
        {"a template cloned into the scene",
         [](World& t) { t.scene().Instantiate(*t.away, nullptr); },
         "meshes: pitch | figures: home(body head) away(body head) | shadows: shadow shadow | "
         "effects: fx | labels: label label | posed: home away"},
        {"a component added", [](World& t) { t.pitch->AddComponent<BlobShadow>(); },
         "meshes: pitch | figures: home(body head) | shadows: shadow pitch | effects: fx | labels: "
         "label | posed: home"},
        {"a mesh emptied",
         [](World& t) { t.pitch->GetComponent<MeshRenderer>()->mesh = Mesh::Create(); },
         "meshes: | figures: home(body head) | shadows: shadow | effects: fx | labels: label | "
         "posed: home"},
        {"layers the camera does not draw",
         [](World& t) {
             // The row's mask is ~(1u << 8), which has every bit set but bit 8, so objects on
             // layer 8 are filtered out. pitch and fx disappear, whereas head stays in its figure
             // as "head*". The shadow and label are separate objects whose layers were not
             // changed, so they are still listed.
             t.pitch->SetLayer(8);
             t.home->FindChild("head")->SetLayer(8);
             t.fx->SetLayer(8);
         },
         "meshes: | figures: home(body head*) | shadows: shadow | effects: | labels: label | "
         "posed: home",
         ~(1u << 8)},
    };
    for (const Case& c : cases) {
        // A new World for each row, so one row's changes cannot reach the next.
        World world;
        c.change(world);
        EXPECT_EQ(world.Describe(c.mask), c.expected) << c.what;
    }
}

}  // namespace
