/*
 * Checks the data the renderer reads (textures, meshes, material lists, cameras and lights)
 * without opening a window. Texture pixels are either given outright or made by a function on
 * first need, and a version number tells when a GPU copy is out of date. The mesh tests cover
 * validation, normals and bounds. The scene tests share a fixture with an empty loaded scene and
 * check how renderers share materials, how the main camera and the light are picked, and how world
 * points map to the screen.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"

using namespace platform;

namespace {

struct RenderScene : ::testing::Test {
    Engine engine;
    void SetUp() override {
        engine.RegisterScene(0, "S", [](Scene&) {});
        engine.LoadScene(0);
    }
    // Valid only once SetUp has loaded the scene, since it dereferences the engine's current one.
    Scene& scene() { return *engine.scene(); }
};

TEST(TextureTest, WrongSizeIsLoggedAndShownMagentaInsteadOfReadingPastTheEnd) {
    struct Case {
        int w, h;
        std::size_t bytes;
    };
    // Two cases fail on the byte count: 4 x 4 needs 64 and 100000 x 1 needs 400000. The other two
    // have a count that looks plausible (0 for 0 x 4, and 24 = 2 * 3 * 4 for -2 x 3), so the sides
    // have to be checked on their own.
    for (const Case& c : {Case{4, 4, 10}, Case{0, 4, 0}, Case{-2, 3, 24}, Case{100000, 1, 16}}) {
        // Opened before the texture, whose constructor does the logging, and anew for each case so
        // that one line is expected every time.
        LogCapture log;
        Texture t(c.w, c.h, std::vector<std::uint8_t>(c.bytes, 7), "jersey");
        EXPECT_EQ(t.width(), 1);
        EXPECT_EQ(t.height(), 1);
        EXPECT_EQ(t.Pixel(0, 0), Vec4(1, 0, 1, 1));
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].find("'jersey'"), std::string::npos) << log.Lines()[0];
    }
}

TEST(TextureTest, PixelChangesBumpTheVersionSoTheGpuCopyIsRemade) {
    auto t = Texture::Solid({0, 0, 1, 1}, 2, 2);
    const auto v = t->version();
    t->SetPixel(1, 0, {1, 0, 0, 1});
    EXPECT_GT(t->version(), v);
    EXPECT_EQ(t->Pixel(1, 0), Vec4(1, 0, 0, 1));
    EXPECT_EQ(t->Pixel(0, 0), Vec4(0, 0, 1, 1));
    // Writes outside are dropped while reads outside are clamped. Had this write been clamped too,
    // it would have turned pixel (1, 1) white and the next read would show it.
    t->SetPixel(5, 5, {1, 1, 1, 1});              // outside: ignored
    EXPECT_EQ(t->Pixel(9, 9), Vec4(0, 0, 1, 1));  // clamped read of the last pixel
}

TEST(TextureTest, DeferredPixelsAreMadeOnceOnFirstReadAndABadMakerShowsMagenta) {
    int made = 0;
    auto t = Texture::Deferred(
        2, 1,
        [&made] {
            ++made;
            return std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 255, 255};
        },
        "lazy");
    EXPECT_EQ(t->width(), 2);  // the size is known before the pixels
    EXPECT_EQ(made, 0);
    EXPECT_FALSE(t->realized());
    // This first read runs the maker; bytes 4 to 7 are the second pixel, blue.
    EXPECT_EQ(t->Pixel(1, 0), Vec4(0, 0, 1, 1));
    // Taken once the pixels exist: later reads must not move the version, or the GPU copy would be
    // remade for nothing.
    const std::uint64_t version = t->version();
    EXPECT_EQ(t->pixels().size(), 8u);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(t->version(), version);

    LogCapture log;
    auto bad = Texture::Deferred(
        4, 4, [] { return std::vector<std::uint8_t>(3); }, "short");
    // The maker returns 3 bytes where 4 x 4 needs 64, which can only be noticed once it runs. The
    // width is therefore asked for after this read, when the single magenta pixel has replaced the
    // declared size.
    EXPECT_EQ(bad->Pixel(0, 0), Vec4(1, 0, 1, 1));
    EXPECT_EQ(bad->width(), 1);
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(TextureTest, ReleasedPixelsComeBackTheSameAndChangedPixelsAreNeverLetGo) {
    int made = 0;
    // Shared by three textures that all add to the same counter, so the counts are checked before
    // the second texture is made.
    auto maker = [&made] {
        ++made;
        return std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 255, 255};
    };
    auto t = Texture::Deferred(2, 1, maker, "lazy");
    EXPECT_FALSE(t->ReleasePixels());  // nothing made yet
    // Asking for the version of a texture never made runs the maker, as the count of 1 shows.
    // After a release the same call makes nothing.
    const std::uint64_t version = t->version();
    ASSERT_EQ(made, 1);
    EXPECT_TRUE(t->ReleasePixels());
    EXPECT_FALSE(t->realized());
    // Asking for the version (as the renderer does every frame) makes nothing and moves nothing.
    EXPECT_EQ(t->version(), version);
    EXPECT_EQ(made, 1);
    // A CPU read makes them again, the same, and from then on they stay.
    EXPECT_EQ(t->Pixel(1, 0), Vec4(0, 0, 1, 1));
    EXPECT_EQ(made, 2);
    EXPECT_EQ(t->version(), version);
    // Being read again after a release marks the pixels as needed on the CPU, so they are kept.
    // Otherwise a texture that is both drawn and read could be released and remade over and over.
    EXPECT_FALSE(t->ReleasePixels());
    EXPECT_EQ(t->Pixel(0, 0), Vec4(1, 0, 0, 1));
    EXPECT_EQ(made, 2);

    // Drawn on after it was made: the maker no longer knows these pixels.
    auto painted = Texture::Deferred(2, 1, maker, "painted");
    painted->SetPixel(0, 0, {0, 1, 0, 1});
    EXPECT_FALSE(painted->ReleasePixels());
    EXPECT_EQ(painted->Pixel(0, 0), Vec4(0, 1, 0, 1));
    auto replaced = Texture::Deferred(2, 1, maker, "replaced");
    // The new pixels may differ in size from the declared 2 x 1. They too bar a release, because
    // the maker would bring back the old picture.
    replaced->SetPixels(1, 1, {0, 255, 0, 255});
    EXPECT_FALSE(replaced->ReleasePixels());
    EXPECT_EQ(replaced->Pixel(0, 0), Vec4(0, 1, 0, 1));
    // Pixels given outright have no maker to come back from.
    auto given = Texture::Create(1, 2, {1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_FALSE(given->ReleasePixels());
}

TEST(MeshTest, ProblemNamesTheMeshTheSubmeshAndTheFault) {
    auto m = Mesh::Create("goal net");
    m->SetPositions({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    m->SetSubmesh(0, {0, 1, 2});
    EXPECT_EQ(m->Problem(), "");
    // Three vertices allow indices 0 to 2, so 3 is the first bad one. The fault stays with its
    // submesh: submesh 0 is still valid on its own.
    m->SetSubmesh(1, {0, 1, 3});
    EXPECT_EQ(m->Problem(), "mesh 'goal net' submesh 1 uses vertex 3 of 3");
    EXPECT_TRUE(m->SubmeshValid(0));
    EXPECT_FALSE(m->SubmeshValid(1));
    m->SetSubmesh(1, {0, 1});
    EXPECT_EQ(m->Problem(), "mesh 'goal net' submesh 1 has 2 indices, not whole triangles");
    // Asking for a submesh that was never set gives an empty list, not a read out of range.
    EXPECT_TRUE(m->submesh(7).empty());
}

TEST(MeshTest, NormalsAndBoundsFollowTheTriangles) {
    auto m = Mesh::Create();
    m->SetPositions({{0, 0, 0}, {0, 0, 2}, {3, 0, 0}});
    m->SetSubmesh(0, {0, 1, 2});  // counter-clockwise seen from above
    // The edges from the first vertex are (0, 0, 2) and (3, 0, 0); their cross product is (0, 6,
    // 0), which normalises to straight up. Swapping two indices would turn it downwards.
    m->RecalculateNormals();
    for (const Vec3& n : m->normals()) EXPECT_NEAR(n.y, 1.0f, 1e-6f);
    EXPECT_EQ(m->boundsMin(), Vec3(0, 0, 0));
    EXPECT_EQ(m->boundsMax(), Vec3(3, 0, 2));
}

TEST_F(RenderScene, MaterialListIsACopyUntilAssignedBackAndSharedMaterialsChangeEveryRenderer) {
    auto kit = Material::Create("kit");
    auto skin = Material::Create("skin");
    auto eyes = Material::Create("eyes");
    auto a = scene().CreateObject("a")->AddComponent<MeshRenderer>(Mesh::Create(),
                                                                   std::vector{skin, kit});
    auto b = scene().CreateObject("b")->AddComponent<MeshRenderer>(Mesh::Create(),
                                                                   std::vector{skin, kit});
    auto list = a->materials();
    list[1] = eyes;
    EXPECT_EQ(a->MaterialFor(1), kit);  // not yet assigned back
    a->SetMaterials(list);
    EXPECT_EQ(a->MaterialFor(1), eyes);
    EXPECT_EQ(b->MaterialFor(1), kit);

    // Retexturing the shared skin material shows on both renderers.
    auto tex = Texture::Solid({0.5f, 0.3f, 0.2f, 1.0f});
    // Both renderers point to the one Material object, so a change to it needs no reassignment,
    // unlike a change to the list.
    skin->mainTexture = tex;
    EXPECT_EQ(a->material()->mainTexture, tex);
    EXPECT_EQ(b->material()->mainTexture, tex);

    // A slot past the end gives null, so callers have to check before using the material.
    EXPECT_EQ(a->MaterialFor(5), nullptr);
    MeshRenderer empty;
    // Setting a material on a renderer with no slots creates the first one.
    empty.SetMaterial(kit);
    EXPECT_EQ(empty.material(), kit);
}

TEST_F(RenderScene, ClonedRenderersShareMeshAndMaterials) {
    SceneObject* tpl = scene().CreateTemplate("footballer");
    auto kit = Material::Create("kit");
    tpl->AddComponent<MeshRenderer>(Mesh::Create(), std::vector{kit});
    SceneObject* copy = scene().Instantiate(*tpl, nullptr);
    auto* r = copy->GetComponent<MeshRenderer>();
    // Stops the test here if the clone lacks the component, since the next lines dereference it.
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->material(), kit);
    EXPECT_EQ(r->mesh, tpl->GetComponent<MeshRenderer>()->mesh);
}

TEST_F(RenderScene, MainCameraIsTheActiveEnabledOneWithLowestDepth) {
    auto* far = scene().CreateObject("far")->AddComponent<Camera>();
    far->depth = 5;
    auto* near = scene().CreateObject("near")->AddComponent<Camera>();
    near->depth = -1;
    EXPECT_EQ(Camera::Main(scene()), near);
    // Switching off the object or just the component both take a camera out of the choice; with
    // none left the result is null.
    near->object()->SetActive(false);
    EXPECT_EQ(Camera::Main(scene()), far);
    far->SetEnabled(false);
    EXPECT_EQ(Camera::Main(scene()), nullptr);
}

TEST_F(RenderScene, MainCameraAndSunFromTheirListsAgreeWithTheSceneTree) {
    // A tie on depth goes to the first camera in the tree, not the first made.
    SceneObject* a = scene().CreateObject("a");
    SceneObject* b = scene().CreateObject("b");
    // The camera on b is made first, but a comes earlier in the tree and its child holds the
    // other. Creation order and tree order thus give different answers, and only tree order is
    // right.
    auto* second = b->AddComponent<Camera>();
    auto* first = a->CreateChild("rig")->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(scene()), first);
    a->SetActive(false);  // an inactive ancestor hides it
    EXPECT_EQ(Camera::Main(scene()), second);
    a->SetActive(true);
    // Templates are not in the scene; their clones are.
    SceneObject* tpl = scene().CreateTemplate("broadcast");
    // At depth -3 this camera would win if templates counted. The clone copies the depth and does
    // win, until it is disabled.
    tpl->AddComponent<Camera>()->depth = -3;
    EXPECT_EQ(Camera::Main(scene()), first);
    SceneObject* copy = scene().Instantiate(*tpl, nullptr);
    EXPECT_EQ(Camera::Main(scene()), copy->GetComponent<Camera>());
    copy->GetComponent<Camera>()->SetEnabled(false);
    EXPECT_EQ(Camera::Main(scene()), first);

    EXPECT_EQ(Light::Find(scene()), nullptr);
    auto* late = b->AddComponent<Light>();
    EXPECT_EQ(Light::Find(scene()), late);
    // Added after the other light but on an object earlier in the tree, so tree order decides for
    // lights as it does for cameras.
    auto* early = a->AddComponent<Light>();
    EXPECT_EQ(Light::Find(scene()), early);
    early->SetEnabled(false);
    EXPECT_EQ(Light::Find(scene()), late);
}

TEST_F(RenderScene, WorldToScreenPutsThePointAheadAtTheCentreAndUpIsUpOnScreen) {
    SceneObject* o = scene().CreateObject("cam");
    auto* cam = o->AddComponent<Camera>();
    o->SetPosition({0, 10, -20});
    o->LookAt({0, 10, 0});
    const Vec2 screen(1280, 720);
    const Vec3 centre = cam->WorldToScreenPoint({0, 10, 0}, screen);
    EXPECT_NEAR(centre.x, 640.0f, 0.01f);
    EXPECT_NEAR(centre.y, 360.0f, 0.01f);
    // z is the distance ahead of the camera in world units: from z = -20 to 0 is 20.
    EXPECT_NEAR(centre.z, 20.0f, 1e-3f);
    // Screen y grows downwards, so a point 2 units higher has a smaller y than the centre's 360.
    EXPECT_LT(cam->WorldToScreenPoint({0, 12, 0}, screen).y, 360.0f);
    // Looking along +z with y up, +x is on the right of the picture, as the joystick expects.
    EXPECT_GT(cam->WorldToScreenPoint({2, 10, 0}, screen).x, 640.0f);
    // A point 10 units behind the camera has a negative z, and that sign is how a caller can tell
    // it is not in view.
    EXPECT_LT(cam->WorldToScreenPoint({0, 10, -30}, screen).z, 0.0f);
}

}  // namespace
