// Draws a known scene through the real GL renderer and checks pixels. Runs in the ordinary test
// run (SDL's offscreen driver) and again under Xvfb pinned to GL 3.3 core and to GL ES 3.0 (see
// tests/CMakeLists.txt), so the shaders provably stay inside the subset a phone has.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <SDL.h>

#include <epoxy/gl.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/app/SdlBackend.h"
#include "platform/core/Engine.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Camera.h"
#include "platform/render/FigureBatch.h"
#include "platform/render/Font.h"
#include "platform/render/GlFigureBatch.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Png.h"
#include "platform/render/TextLabel3D.h"
#include "platform/ui/DrawList.h"

using namespace platform;

namespace {

constexpr int kW = 320, kH = 180;
const Vec4 kSkyTop{0.0f, 0.0f, 1.0f, 1.0f};
const Vec4 kSkyHorizon{0.0f, 1.0f, 0.0f, 1.0f};

bool WantGles() {
    const char* e = std::getenv("FOOTBALL_TEST_GLES");
    return e && std::strcmp(e, "1") == 0;
}

// A square of side 2 in the node's x-y plane facing -z (towards a camera looking along +z).
std::shared_ptr<Mesh> Square() {
    auto m = Mesh::Create("square");
    m->SetPositions({{-1, 1, 0}, {1, 1, 0}, {1, -1, 0}, {-1, -1, 0}});
    m->SetUvs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    // Normal (0, 0, -1): cross(b - a, c - a) points at the camera.
    m->SetSubmesh(0, {0, 1, 2, 0, 2, 3});
    m->RecalculateNormals();
    return m;
}

std::shared_ptr<Mesh> Ground() {
    auto m = Mesh::Create("ground");
    m->SetPositions({{-50, 0, -50}, {50, 0, -50}, {50, 0, 50}, {-50, 0, 50}});
    m->SetSubmesh(0, {0, 2, 1, 0, 3, 2});  // normal +y
    m->RecalculateNormals();
    return m;
}

MaterialPtr Unlit(const Vec4& c) {
    auto m = Material::Create("unlit", c);
    m->unlit = true;
    return m;
}

struct RenderPixels : ::testing::Test {
    Engine engine;
    std::unique_ptr<SdlBackend> backend;
    std::vector<std::uint8_t> px;
    Camera* camera = nullptr;

    void SetUp() override {
        WindowSettings s;
        s.width = kW;
        s.height = kH;
        s.vsync = false;
        s.msaa = 0;  // exact pixels
        s.gles = WantGles();
        backend = std::make_unique<SdlBackend>(s);
        ASSERT_TRUE(backend->ok()) << backend->error();
        engine.RegisterScene(0, "render test", [](Scene&) {});
        engine.LoadScene(0);
        SceneObject* cam = scene().CreateObject("camera");
        camera = cam->AddComponent<Camera>();
        camera->skyTopColor = kSkyTop;
        camera->skyHorizonColor = kSkyHorizon;
        camera->hazeDensity = 0.0f;
        cam->SetPosition({0, 0, -10});
        cam->LookAt({0, 0, 0});
    }
    Scene& scene() { return *engine.scene(); }

    SceneObject* Add(const std::string& name, std::shared_ptr<Mesh> mesh, MaterialPtr mat,
                     Vec3 at) {
        SceneObject* o = scene().CreateObject(name);
        o->AddComponent<MeshRenderer>(std::move(mesh), std::vector{std::move(mat)});
        o->SetPosition(at);
        return o;
    }

    void Draw(const DrawList* ui = nullptr) {
        std::vector<const DrawList*> lists;
        if (ui) lists.push_back(ui);
        const Vec2 size(static_cast<float>(kW), static_cast<float>(kH));
        backend->renderer()->Render(engine.scene(), lists, {size, backend->DrawableSize()});
        int w = 0, h = 0;
        ASSERT_TRUE(backend->renderer()->ReadPixels(px, w, h));
        ASSERT_EQ(w, kW);
        ASSERT_EQ(h, kH);
    }
    // Pixel in 0..255, (x, y) from the top left.
    glm::ivec4 At(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * kW + x) * 4;
        return {px[i], px[i + 1], px[i + 2], px[i + 3]};
    }
};

MATCHER_P2(Near, expected, tolerance, "") {
    for (int i = 0; i < 3; ++i)
        if (std::abs(arg[i] - expected[i]) > tolerance) return false;
    return true;
}

TEST_F(RenderPixels, TheContextIsTheOneAskedFor) {
    const std::string version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (WantGles()) {
        EXPECT_EQ(version.rfind("OpenGL ES 3.", 0), 0u) << version;
        if (const char* pin = std::getenv("MESA_GLES_VERSION_OVERRIDE")) {
            EXPECT_EQ(version.rfind(std::string("OpenGL ES ") + pin, 0), 0u) << version;
        }
    } else {
        EXPECT_EQ(version.find("OpenGL ES"), std::string::npos) << version;
        if (const char* pin = std::getenv("MESA_GL_VERSION_OVERRIDE")) {
            EXPECT_EQ(version.rfind(pin, 0), 0u) << version;
        }
    }
}

TEST_F(RenderPixels, TheDefaultWindowIsShownAndMultisampledOnlyOnAGpu) {
    // The default first makes a plain context in a hidden window to learn what draws.
    backend.reset();
    WindowSettings s;
    s.width = kW;
    s.height = kH;
    s.vsync = false;
    s.gles = WantGles();
    backend = std::make_unique<SdlBackend>(s);
    ASSERT_TRUE(backend->ok()) << backend->error();
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    ASSERT_NE(window, nullptr);
    const Uint32 flags = SDL_GetWindowFlags(window);
    EXPECT_NE(flags & SDL_WINDOW_SHOWN, 0u);
    EXPECT_EQ(flags & SDL_WINDOW_HIDDEN, 0u);
    const std::string renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const bool software = renderer.find("llvmpipe") != std::string::npos ||
                          renderer.find("softpipe") != std::string::npos ||
                          renderer.find("swrast") != std::string::npos;
    GLint sampleBuffers = -1;
    glGetIntegerv(GL_SAMPLE_BUFFERS, &sampleBuffers);
    EXPECT_EQ(sampleBuffers > 0, !software) << renderer;
    // And it draws: the sky, bluer towards the top.
    Draw();
    const glm::ivec4 top = At(kW / 2, 2);
    EXPECT_LT(top.r, 20);
    EXPECT_GT(top.b, top.g);
}

TEST_F(RenderPixels, SkyMeshesFacingAndHandedness) {
    // Red square ahead; a blue one on +x; a white one turned away from the camera (culled).
    Add("ahead", Square(), Unlit({1, 0, 0, 1}), {0, 0, 0});
    Add("right", Square(), Unlit({0, 0, 1, 1}), {5, 0, 0});
    SceneObject* away = Add("away", Square(), Unlit({1, 1, 1, 1}), {-5, 0, 0});
    away->SetRotation(Euler(0, 180, 0));
    Draw();
    EXPECT_THAT(At(kW / 2, kH / 2), Near(glm::ivec4(255, 0, 0, 255), 2));
    // +x is on the right of the picture.
    const int right =
        kW / 2 + static_cast<int>(5.0f / 10.0f * (kH / 2) / std::tan(glm::radians(30.0f)));
    EXPECT_THAT(At(right, kH / 2), Near(glm::ivec4(0, 0, 255, 255), 2));
    // The back of the turned square is not drawn: the sky shows through.
    const int left = kW - right;
    EXPECT_LT(At(left, kH / 2).r, 20);
    EXPECT_GT(At(left, kH / 2).g, 200);
    // Sky: the horizon colour at eye height, bluer towards the top of the picture.
    const glm::ivec4 top = At(5, 0);
    EXPECT_GT(top.b, 60);
    EXPECT_LT(top.g, 250);
}

TEST_F(RenderPixels, SkyIsPaintedWhereverTheViewLooksAboveTheHorizonHoweverTheCameraTurns) {
    // The sky pass only covers the screen above the horizon; below it the clear colour stands in
    // for the sky's ground colour. With the camera rolled the horizon runs across the picture at
    // a slant, which is where a box that is too small would show.
    struct Pose {
        const char* name;
        Vec3 euler;        // x pitches down, z rolls
        bool sky, ground;  // whether the picture shows any of each
    };
    for (const Pose& pose :
         {Pose{"level", {0, 0, 0}, true, true}, Pose{"rolled", {5, 20, 35}, true, true},
          Pose{"looking down", {35, 0, -10}, true, true},
          Pose{"looking up", {-40, 0, 0}, true, false},
          Pose{"at the ground", {80, 0, 0}, false, true}}) {
        SCOPED_TRACE(pose.name);
        camera->object()->SetRotation(Euler(pose.euler));
        Draw();
        const Mat4 inverse =
            glm::inverse(camera->ProjectionMatrix(float(kW) / kH) * camera->ViewMatrix());
        int sky = 0, ground = 0;
        for (int y = 0; y < kH; y += 3) {
            for (int x = 0; x < kW; x += 3) {
                const Vec2 ndc((x + 0.5f) / kW * 2 - 1, 1 - (y + 0.5f) / kH * 2);
                const Vec4 n = inverse * Vec4(ndc, -1, 1), f = inverse * Vec4(ndc, 1, 1);
                const Vec3 ray = Vec3(f) / f.w - Vec3(n) / n.w;
                const float up = ray.y / glm::length(ray);
                if (std::abs(up) < 0.02f) continue;  // the horizon line itself
                const glm::ivec4 c = At(x, y);
                const float t = std::sqrt(std::max(up, 0.0f));  // green at the horizon to blue
                const glm::ivec4 want = up < 0
                                            ? glm::ivec4(0, 217, 0, 255)
                                            : glm::ivec4(0, int(255 * (1 - t)), int(255 * t), 255);
                (up < 0 ? ground : sky) += 1;
                ASSERT_THAT(c, Near(want, 6)) << x << "," << y;
            }
        }
        EXPECT_EQ(sky > 0, pose.sky);
        EXPECT_EQ(ground > 0, pose.ground);
    }
}

TEST_F(RenderPixels, SunLightsFacesTurnedToItAndBlobShadowsDarkenTheGround) {
    SceneObject* sun = scene().CreateObject("sun");
    sun->AddComponent<Light>()->ambientColor = Vec3(0.2f);
    sun->SetRotation(LookRotation({0, 0, 1}));  // shines along +z, onto faces looking at -z
    auto lit = Material::Create("lit", Vec4(1.0f));
    Add("lit", Square(), lit, {-3, 0, 0});
    SceneObject* turned = Add("turned", Square(), lit, {3, 0, 0});
    turned->SetRotation(Euler(0, 80, 0));  // almost edge-on to the sun
    SceneObject* camObj = camera->object();
    camObj->SetPosition({0, 6, -12});
    camObj->LookAt({0, 0, 0});
    Draw();
    const Vec3 litAt = camera->WorldToScreenPoint({-3, 0, 0}, {kW, kH});
    const Vec3 turnedAt = camera->WorldToScreenPoint({3, 0, 0}, {kW, kH});
    const glm::ivec4 litPx = At(int(litAt.x), int(litAt.y));
    const glm::ivec4 turnedPx = At(int(turnedAt.x), int(turnedAt.y));
    EXPECT_GT(litPx.r, 230);
    EXPECT_LT(turnedPx.r, litPx.r - 100);  // lit mostly by the ambient
    EXPECT_GT(turnedPx.r, 30);

    // Ground with a blob shadow on one side only.
    for (auto& r : scene().roots()) r->SetActive(r->name() == "camera" || r->name() == "sun");
    Add("ground", Ground(), Unlit({0.8f, 0.8f, 0.8f, 1}), {0, 0, 0});
    SceneObject* ball = scene().CreateObject("ball");
    ball->SetPosition({-3, 0.1f, 0});
    ball->AddComponent<BlobShadow>()->radius = 1.5f;
    Draw();
    const Vec3 shadowScreen = camera->WorldToScreenPoint({-3, 0, 0}, {kW, kH});
    const Vec3 plainScreen = camera->WorldToScreenPoint({3, 0, 0}, {kW, kH});
    const glm::ivec4 shadow =
        At(static_cast<int>(shadowScreen.x), static_cast<int>(shadowScreen.y));
    const glm::ivec4 plain = At(static_cast<int>(plainScreen.x), static_cast<int>(plainScreen.y));
    EXPECT_THAT(plain, Near(glm::ivec4(204, 204, 204, 255), 3));
    EXPECT_LT(shadow.r, plain.r - 60);
}

TEST_F(RenderPixels, RetexturingASharedMaterialChangesEveryRendererUsingIt) {
    // Kit selection swaps the main texture of a material several footballers share.
    auto kit = Material::Create("kit", Vec4(1.0f));
    kit->unlit = true;
    kit->mainTexture = Texture::Solid({1, 0, 0, 1});
    Add("a", Square(), kit, {-2.5f, 0, 0});
    Add("b", Square(), kit, {2.5f, 0, 0});
    const Vec3 a = camera->WorldToScreenPoint({-2.5f, 0, 0}, {kW, kH});
    const Vec3 b = camera->WorldToScreenPoint({2.5f, 0, 0}, {kW, kH});
    Draw();
    EXPECT_THAT(At(int(a.x), int(a.y)), Near(glm::ivec4(255, 0, 0, 255), 2));
    EXPECT_THAT(At(int(b.x), int(b.y)), Near(glm::ivec4(255, 0, 0, 255), 2));
    kit->mainTexture = Texture::Solid({0, 0, 1, 1});
    Draw();
    EXPECT_THAT(At(int(a.x), int(a.y)), Near(glm::ivec4(0, 0, 255, 255), 2));
    EXPECT_THAT(At(int(b.x), int(b.y)), Near(glm::ivec4(0, 0, 255, 255), 2));
    // Changing a texture's pixels in place shows too.
    kit->mainTexture->SetPixel(0, 0, {1, 1, 0, 1});
    Draw();
    EXPECT_THAT(At(int(a.x), int(a.y)), Near(glm::ivec4(255, 255, 0, 255), 2));
}

TEST_F(RenderPixels, AFigureBatchDrawsItsPartsAsTheyWouldBeDrawnOneByOne) {
    // A figure of three parts under a lit sun: two share a material, one has its own, and a
    // transparent part stays on the part-by-part path.
    SceneObject* sun = scene().CreateObject("sun");
    sun->AddComponent<Light>();
    sun->SetRotation(LookRotation({0.3f, -0.4f, 1.0f}));
    auto kit = Material::Create("kit", {0.9f, 0.2f, 0.2f, 1});
    auto skin = Material::Create("skin", {0.9f, 0.7f, 0.5f, 1});
    auto glass = Material::Create("glass", {0.2f, 0.2f, 1.0f, 0.5f});
    glass->transparent = true;
    SceneObject* root = scene().CreateObject("figure");
    auto* batch = root->AddComponent<FigureBatch>();
    auto part = [&](SceneObject* parent, Vec3 at, MaterialPtr m) {
        SceneObject* o = parent->CreateChild("part");
        o->AddComponent<MeshRenderer>(Square(), std::vector{std::move(m)});
        o->SetLocalPosition(at);
        o->SetLocalScale(Vec3(0.9f, 0.6f, 1.0f));  // unequal scale: normals need their own matrix
        return o;
    };
    SceneObject* body = part(root, {-2.5f, 0, 0}, kit);
    SceneObject* arm = part(body, {3.0f, 1.5f, 0}, kit);  // a part on a part
    arm->SetLocalRotation(Euler(0, 0, 30));
    SceneObject* head = part(root, {0, -2.5f, 0}, skin);
    part(root, {2.5f, -2.5f, -0.5f}, glass);

    batch->SetEnabled(false);
    Draw();
    const std::vector<std::uint8_t> oneByOne = px;
    const int oneByOneDraws = backend->renderer()->stats().drawCalls;
    batch->SetEnabled(true);
    Draw();
    int differing = 0;
    for (std::size_t i = 0; i < px.size(); i += 4)
        for (int k = 0; k < 3; ++k)
            if (std::abs(int(px[i + k]) - int(oneByOne[i + k])) > 2) {
                ++differing;
                break;
            }
    EXPECT_EQ(differing, 0);
    // kit and skin merged (one draw each), the transparent part on its own: one draw fewer.
    EXPECT_EQ(backend->renderer()->stats().drawCalls, oneByOneDraws - 1);

    // A pose change moves the part; a material swap and a hidden part are seen without a rebuild
    // call from the game.
    const Vec3 at = camera->WorldToScreenPoint(head->position(), {kW, kH});
    head->SetLocalPosition({0, -6.0f, 0});
    Draw();
    EXPECT_LT(At(int(at.x), int(at.y)).r, 40);  // the sky, not the skin
    head->SetLocalPosition({0, -2.5f, 0});
    head->GetComponent<MeshRenderer>()->SetMaterials({Unlit({0, 0, 1, 1})});
    Draw();
    EXPECT_THAT(At(int(at.x), int(at.y)), Near(glm::ivec4(0, 0, 255, 255), 2));
    head->SetActive(false);
    Draw();
    EXPECT_LT(At(int(at.x), int(at.y)).r, 40);
}

TEST_F(RenderPixels, TeamMatesShareTheirMergedBuffersAndStillWearTheirOwnKits) {
    // Two figures of the same two parts (one mesh for both parts), each in its own kit.
    auto square = Square();
    auto figure = [&](const std::string& name, float x, MaterialPtr kit) {
        SceneObject* root = scene().CreateObject(name);
        root->AddComponent<FigureBatch>();
        root->SetPosition({x, 0, 0});
        for (float y : {-1.5f, 1.5f}) {
            SceneObject* o = root->CreateChild("part");
            o->AddComponent<MeshRenderer>(square, std::vector{kit});
            o->SetLocalPosition({0, y, 0});
        }
        return root;
    };
    figure("home", -2.5f, Unlit({1, 0, 0, 1}));
    SceneObject* away = figure("away", 2.5f, Unlit({0, 0, 1, 1}));
    const Vec3 home = camera->WorldToScreenPoint({-2.5f, 1.5f, 0}, {kW, kH});
    const Vec3 awayTop = camera->WorldToScreenPoint({2.5f, 1.5f, 0}, {kW, kH});
    const Vec3 awayBottom = camera->WorldToScreenPoint({2.5f, -1.5f, 0}, {kW, kH});
    Draw();
    EXPECT_EQ(GlFigureBatch::sharedBuffers(), 1u);
    EXPECT_THAT(At(int(home.x), int(home.y)), Near(glm::ivec4(255, 0, 0, 255), 2));
    EXPECT_THAT(At(int(awayTop.x), int(awayTop.y)), Near(glm::ivec4(0, 0, 255, 255), 2));

    // A part of one figure made of another mesh: that figure has buffers of its own, and
    // neither picture moves.
    auto wide = Square();
    std::vector<Vec3> positions = wide->positions();
    for (Vec3& q : positions) q.x *= 0.5f;
    wide->SetPositions(positions);
    away->children()[0]->GetComponent<MeshRenderer>()->mesh = wide;
    Draw();
    EXPECT_EQ(GlFigureBatch::sharedBuffers(), 2u);
    EXPECT_THAT(At(int(home.x), int(home.y)), Near(glm::ivec4(255, 0, 0, 255), 2));
    EXPECT_THAT(At(int(awayTop.x), int(awayTop.y)), Near(glm::ivec4(0, 0, 255, 255), 2));
    EXPECT_THAT(At(int(awayBottom.x), int(awayBottom.y)), Near(glm::ivec4(0, 0, 255, 255), 2));
    const Vec3 narrowed = camera->WorldToScreenPoint({2.5f + 0.75f, -1.5f, 0}, {kW, kH});
    EXPECT_LT(At(int(narrowed.x), int(narrowed.y)).b, 200);  // the narrow part ends sooner

    // The last figure gone, its buffers go with it.
    scene().Destroy(away);
    engine.Frame(0.0);
    Draw();
    EXPECT_EQ(GlFigureBatch::sharedBuffers(), 1u);
}

TEST_F(RenderPixels, RoundedRectanglesHaveNoSeamBetweenTheirInsideAndTheirRim) {
    camera->SetEnabled(false);
    DrawList ui;
    DrawCommand c;
    c.kind = DrawCommand::Kind::Rect;
    c.rect = {10.3f, 10.6f, 200.0f, 60.0f};
    c.color = {1, 1, 1, 0.5f};  // half transparent: an overlap would blend twice, a gap not at all
    c.cornerRadius = 10;
    ui.commands.push_back(c);
    std::vector<std::uint8_t> img(4 * 4, 255);
    c.kind = DrawCommand::Kind::Image;
    c.rect = {10, 100, 60, 60};
    c.color = {1, 1, 1, 1};
    c.texture = Texture::Create(2, 2, img);
    ui.commands.push_back(c);
    // A round button: a half-transparent circle, its radius half its size.
    c.kind = DrawCommand::Kind::Rect;
    c.texture = nullptr;
    c.rect = {230.4f, 90.7f, 80.0f, 80.0f};
    c.color = {1, 1, 1, 0.5f};
    c.cornerRadius = 40;
    ui.commands.push_back(c);
    const glm::ivec4 clear = [&] {
        Draw();
        return At(kW - 1, 0);
    }();
    Draw(&ui);
    const glm::ivec4 inside = At(110, 40);
    EXPECT_GT(inside.r, 100);
    for (int x = 13; x < 208; ++x) EXPECT_THAT(At(x, 40), Near(inside, 1)) << "x " << x;
    for (int y = 14; y < 68; ++y) EXPECT_THAT(At(110, y), Near(inside, 1)) << "y " << y;
    EXPECT_LT(At(11, 11).r, inside.r / 2);  // the corner is cut away
    // The rounded image: white inside, its corner cut.
    for (int x = 11; x < 69; ++x) EXPECT_THAT(At(x, 130), Near(glm::ivec4(255), 1)) << "x " << x;
    EXPECT_LT(At(10, 100).r, 100);
    // Each pixel of the circle is covered as far as its centre is inside the edge (half a pixel
    // of smoothing, within the square), the flat inside and the rim alike: a piece of the inside
    // reaching past the edge, an overlap or a gap between the pieces shows.
    const Vec2 centre(270.4f, 130.7f);
    for (int y = 88; y < 174; ++y)
        for (int x = 228; x < 314; ++x) {
            const Vec2 p(x + 0.5f, y + 0.5f);
            const float d = glm::length(p - centre) - 40.0f;
            const bool inSquare =
                std::abs(p.x - centre.x) < 40.0f && std::abs(p.y - centre.y) < 40.0f;
            const float cover = inSquare ? std::clamp(0.5f - d, 0.0f, 1.0f) : 0.0f;
            const glm::ivec4 want(glm::round(Vec4(clear) + Vec4(inside - clear) * cover));
            EXPECT_THAT(At(x, y), Near(want, 2)) << "x " << x << " y " << y;
        }
}

TEST_F(RenderPixels, NameLabelsShowAndCharacterSizeZeroHidesThem) {
    SceneObject* o = scene().CreateObject("label");
    auto* label = o->AddComponent<TextLabel3D>("MMMM");
    label->color = {1, 0, 0, 1};
    label->outlineColor = {0, 0, 0, 0};
    label->lineHeight = 2.0f;
    auto redPixels = [&] {
        int n = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) n += At(x, y).r > 128 && At(x, y).g < 100;
        return n;
    };
    Draw();
    EXPECT_GT(redPixels(), 200);
    label->characterSize = 0.0f;
    Draw();
    EXPECT_EQ(redPixels(), 0);
    // A camera that does not draw the label's render layer does not show it either.
    label->characterSize = 1.0f;
    o->SetLayer(9);
    camera->cullingMask = ~(1u << 9);
    Draw();
    EXPECT_EQ(redPixels(), 0);
}

TEST_F(RenderPixels, GoalParticlesShowWhilePlayingAndNotAfterStop) {
    camera->object()->SetPosition({0, 3, -14});
    camera->object()->LookAt({0, 3, 0});
    SceneObject* o = scene().CreateObject("goal particles");
    auto* fx = o->AddComponent<ParticleEffect>();
    fx->palette = {{1, 0, 0, 1}};
    fx->emitterSize = {4, 0, 1};
    // The sky has no red in it: any red is a particle (sparks glow white at their centres).
    auto redPixels = [&] {
        int n = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) n += At(x, y).r > 120;
        return n;
    };
    Draw();
    EXPECT_EQ(redPixels(), 0);
    for (auto kind : {ParticleEffect::Kind::Confetti, ParticleEffect::Kind::Fireworks}) {
        fx->kind = kind;
        fx->Play();
        for (int i = 0; i < 40; ++i) engine.Frame(0.02);
        Draw();
        EXPECT_GT(redPixels(), 20) << static_cast<int>(kind);
        fx->Stop();
        Draw();
        EXPECT_EQ(redPixels(), 0);
    }
}

TEST_F(RenderPixels, UiRectsImagesTextAndClipsLandWhereTheDrawListSays) {
    camera->SetEnabled(false);  // plain background
    DrawList ui;
    auto cmd = [](DrawCommand::Kind kind, UIRect r, Vec4 color) {
        DrawCommand c;
        c.kind = kind;
        c.rect = r;
        c.color = color;
        return c;
    };
    ui.commands.push_back(cmd(DrawCommand::Kind::Rect, {10, 10, 60, 40}, {1, 1, 0, 1}));
    ui.commands.back().cornerRadius = 12;
    // An image whose top half is red and bottom half blue: rows are top to bottom.
    std::vector<std::uint8_t> img;
    for (int y = 0; y < 2; ++y) {
        const std::uint8_t r = y == 0 ? 255 : 0, b = y == 0 ? 0 : 255;
        img.insert(img.end(), {r, 0, b, 255, r, 0, b, 255});
    }
    auto tex = Texture::Create(2, 2, img);
    tex->filter = Texture::Filter::Nearest;
    ui.commands.push_back(cmd(DrawCommand::Kind::Image, {100, 10, 40, 40}, {1, 1, 1, 1}));
    ui.commands.back().texture = tex;
    // A clipped rectangle: only its left half is inside the clip.
    ui.commands.push_back(cmd(DrawCommand::Kind::PushClip, {200, 0, 20, 100}, {}));
    ui.commands.push_back(cmd(DrawCommand::Kind::Rect, {200, 10, 40, 40}, {0, 1, 1, 1}));
    ui.commands.push_back(cmd(DrawCommand::Kind::PopClip, {}, {}));
    ui.commands.push_back(cmd(DrawCommand::Kind::PopClip, {}, {}));  // unbalanced: ignored
    ui.commands.push_back(cmd(DrawCommand::Kind::Text, {10, 100, 300, 60}, {1, 1, 1, 1}));
    ui.commands.back().text = "GOAL!";
    ui.commands.back().fontSize = 40;
    ui.commands.back().bold = true;
    Draw(&ui);
    const glm::ivec4 background = At(kW - 1, kH - 1);
    EXPECT_THAT(At(40, 30), Near(glm::ivec4(255, 255, 0, 255), 1));
    EXPECT_THAT(At(11, 11), Near(background, 1));  // the rounded corner is cut away
    EXPECT_THAT(At(120, 15), Near(glm::ivec4(255, 0, 0, 255), 1));
    EXPECT_THAT(At(120, 45), Near(glm::ivec4(0, 0, 255, 255), 1));
    EXPECT_THAT(At(210, 30), Near(glm::ivec4(0, 255, 255, 255), 1));
    EXPECT_THAT(At(230, 30), Near(background, 1));
    // Centred text: white pixels near the middle of its rectangle, none at its far ends.
    int white = 0, farWhite = 0;
    for (int y = 100; y < 160; ++y)
        for (int x = 10; x < 310; ++x) {
            const bool w = At(x, y).r > 200 && At(x, y).b > 200;
            white += w;
            farWhite += w && (x < 60 || x > 260);
        }
    EXPECT_GT(white, 150);
    EXPECT_EQ(farWhite, 0);
}

// A UI list of the revision drawn last is drawn from the vertices made then; a new revision, a
// list without one, or glyphs moved in the atlas since (name labels at many sizes filled and
// cleared it) build it afresh.
TEST_F(RenderPixels, AnUnchangedUiListIsDrawnAsItWasAndEveryRebuildShows) {
    DrawList ui;
    DrawCommand text;
    text.kind = DrawCommand::Kind::Text;
    text.rect = {10, 60, 300, 60};
    text.color = {1, 0, 1, 1};
    text.text = "KICK OFF";
    text.fontSize = 40;
    ui.commands.push_back(text);
    ui.revision = 1;
    // Off the picture to the right, hidden for now.
    std::vector<TextLabel3D*> labels;
    for (int i = 0; i < 24; ++i) {
        SceneObject* o = scene().CreateObject("label");
        o->SetPosition({100.0f + i, 0, 0});
        auto* l = o->AddComponent<TextLabel3D>("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        l->lineHeight = 3.0f + 0.28f * static_cast<float>(i);
        l->characterSize = 0.0f;
        labels.push_back(l);
    }
    auto differing = [](const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
        int n = 0;
        for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i];
        return n;
    };
    Draw(&ui);
    const std::vector<std::uint8_t> first = px;
    Draw(&ui);
    EXPECT_EQ(differing(px, first), 0);
    for (TextLabel3D* l : labels) l->characterSize = 1.0f;
    Draw(&ui);
    EXPECT_EQ(differing(px, first), 0) << "the text read glyphs the labels had moved";
    ui.commands[0].text = "GOAL";
    ui.revision = 2;
    Draw(&ui);
    EXPECT_GT(differing(px, first), 100);
    DrawList unversioned = ui;
    unversioned.revision = 0;
    unversioned.commands[0].text = "KICK OFF";
    Draw(&unversioned);
    EXPECT_EQ(differing(px, first), 0);
    unversioned.commands[0].text = "GOAL";
    Draw(&unversioned);
    EXPECT_GT(differing(px, first), 100);
}

// Text whose size changes every frame (the animated title) fills the glyph atlas with sizes no
// longer shown. The frame that runs out of room must still show all of its own text.
TEST_F(RenderPixels, TextStillShowsInTheFrameTheGlyphAtlasFillsUp) {
    camera->SetEnabled(false);
    const Font* font = Font::Regular();
    ASSERT_NE(font, nullptr);
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // Sizes whose alphabets together just fit the renderer's atlas, found with a model of it.
    // The next size is the first that does not fit after them.
    std::vector<int> sizes;
    int overflow = 0;
    {
        GlyphAtlas model;
        for (int px = 100; px < GlyphAtlas::kMaxPixelSize && !overflow; px += 7) {
            for (char c : alphabet) model.Get(*font, static_cast<unsigned char>(c), px);
            if (model.full())
                overflow = px;
            else
                sizes.push_back(px);
        }
        ASSERT_FALSE(sizes.empty());
        ASSERT_NE(overflow, 0);
    }
    auto cmd = [](DrawCommand::Kind kind, UIRect r, Vec4 color) {
        DrawCommand c;
        c.kind = kind;
        c.rect = r;
        c.color = color;
        return c;
    };
    // Filler text under an empty clip: its glyphs go into the atlas but nothing is drawn.
    auto filler = [&](DrawList& ui, const std::vector<int>& px) {
        ui.commands.push_back(cmd(DrawCommand::Kind::PushClip, {0, 0, 0, 0}, {}));
        for (int p : px) {
            ui.commands.push_back(cmd(DrawCommand::Kind::Text, {0, 0, 4000, 400}, {1, 1, 1, 1}));
            ui.commands.back().text = alphabet;
            ui.commands.back().fontSize = static_cast<float>(p);
        }
        ui.commands.push_back(cmd(DrawCommand::Kind::PopClip, {}, {}));
    };
    DrawList first;
    filler(first, sizes);
    Draw(&first);
    // The next frame shows other sizes, then a label; old and new glyphs do not fit together.
    DrawList second;
    filler(second, {overflow});
    second.commands.push_back(cmd(DrawCommand::Kind::Text, {10, 60, 300, 60}, {0, 1, 0, 1}));
    second.commands.back().text = "KICK OFF";
    second.commands.back().fontSize = 40;
    auto greenPixels = [&] {
        int n = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) n += At(x, y).g > 200 && At(x, y).r < 80;
        return n;
    };
    for (int frame = 0; frame < 3; ++frame) {
        Draw(&second);
        EXPECT_GT(greenPixels(), 150) << "frame " << frame;
    }
}

TEST_F(RenderPixels, AMinifiedImageShowsTheAverageOfItsMipLevels) {
    // Red and blue columns one pixel wide, 64 x 63 (an odd level on the way), drawn 8 px wide:
    // every level must be there and right, or the picture is black or striped.
    camera->SetEnabled(false);
    constexpr int kSide = 64, kTall = 63;
    std::vector<std::uint8_t> img;
    for (int y = 0; y < kTall; ++y)
        for (int x = 0; x < kSide; ++x) {
            const std::uint8_t r = x % 2 == 0 ? 255 : 0;
            img.insert(img.end(), {r, 0, static_cast<std::uint8_t>(255 - r), 255});
        }
    DrawList ui;
    DrawCommand c;
    c.kind = DrawCommand::Kind::Image;
    c.rect = {100, 40, 8, 8};
    c.color = {1, 1, 1, 1};
    c.texture = Texture::Create(kSide, kTall, img);
    ui.commands.push_back(c);
    Draw(&ui);
    for (int y = 41; y < 47; ++y)
        for (int x = 101; x < 107; ++x)
            EXPECT_THAT(At(x, y), Near(glm::ivec4(128, 0, 128, 255), 6)) << x << ", " << y;
}

TEST_F(RenderPixels, AScreenshotFileHoldsThePictureTopRowFirst) {
    camera->SetEnabled(false);
    DrawList ui;
    DrawCommand top;
    top.rect = {0, 0, kW, 10};
    top.color = {1, 0, 0, 1};
    ui.commands.push_back(top);
    Draw(&ui);
    const auto path = std::filesystem::temp_directory_path() /
                      ("render-test-" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(WritePng(path.string(), kW, kH, px));
    std::vector<std::uint8_t> back;
    int w = 0, h = 0;
    ASSERT_TRUE(ReadPng(path.string(), w, h, back));
    std::filesystem::remove(path);
    EXPECT_EQ(w, kW);
    EXPECT_EQ(h, kH);
    EXPECT_EQ(back, px);
    EXPECT_EQ(back[0], 255);  // the red band is the first row of the file
    EXPECT_EQ(back[2], 0);
}

}  // namespace
