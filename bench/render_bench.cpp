// Frames of a full match picture at 1280x720: the pitch with stands and boards, 22 footballers,
// the referee and the ball, name labels and the in-match UI. Run by bench/render_bench.sh under
// Xvfb with llvmpipe limited to two threads; reports frames per second and the main thread's CPU
// time per frame. `render_bench --png FILE` writes one frame instead, to look at.
#include <benchmark/benchmark.h>
#include <time.h>

#include <cstring>
#include <string>

#include "art/CharacterMaterials.h"
#include "art/CharacterTemplates.h"
#include "art/CrowdTexture.h"
#include "art/MeshBuilder.h"
#include "art/PitchTexture.h"
#include "platform/app/SdlBackend.h"
#include "platform/core/Engine.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Png.h"
#include "platform/render/TextLabel3D.h"
#include "platform/ui/DrawList.h"

using namespace platform;

namespace {

// BuildHud places its boxes for exactly this size, so a change here needs new positions there.
constexpr int kWidth = 1280, kHeight = 720;

// Counts only the time the calling thread spends on a processor. Waiting, and the work of the
// renderer's other threads, is left out.
double ThreadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + ts.tv_nsec * 1e-9;
}

// The white colour leaves the picture's own colours as they are, and the default tiling shows it
// once across the mesh.
MaterialPtr Textured(const art::Image& image, const std::string& name, Vec2 tiling = Vec2(1.0f)) {
    auto m = Material::Create(name, Vec4(1.0f), image.ToTexture(name));
    m->textureScale = tiling;
    return m;
}

void AddMesh(Scene& scene, const std::string& name, std::shared_ptr<Mesh> mesh, MaterialPtr mat) {
    scene.CreateObject(name)->AddComponent<MeshRenderer>(std::move(mesh),
                                                         std::vector{std::move(mat)});
}

void BuildStadium(Scene& scene) {
    const art::PitchMarkings markings;
    // The same markings size the quad and draw the texture, so the painted lines keep their true
    // places on the grass.
    const float hx = markings.GrassHalfLength(), hz = markings.GrassHalfWidth();
    art::MeshBuilder grass;
    // Seen from above: -z at the picture's top row, as the pitch texture is drawn.
    grass.Quad({-hx, 0, hz}, {hx, 0, hz}, {hx, 0, -hz}, {-hx, 0, -hz}, {0, 1}, {1, 1}, {1, 0},
               {0, 0});
    auto grassMat = Textured(art::PitchTexture::Generate(markings), "grass");
    AddMesh(scene, "pitch", grass.Build("pitch"), grassMat);

    // Four terraces of crowd round the grass.
    art::MeshBuilder stands;
    const float rise = 14.0f, depth = 16.0f;
    // A slope from the ground edge a-b to an edge 16 further out and 14 higher. The picture's top
    // row (v = 0) goes to the upper edge, and repeat sets how many times it is tiled along the
    // terrace.
    auto terrace = [&](Vec3 a, Vec3 b, Vec3 out, float repeat) {
        const Vec3 up(0, rise, 0);
        stands.Quad(a, b, b + out * depth + up, a + out * depth + up, {0, 1}, {repeat, 1},
                    {repeat, 0}, {0, 0});
    };
    // Twelve repeats along the long sides and nine behind the goals, so the crowd is not stretched
    // differently on edges of different length.
    terrace({hx, 0, -hz}, {-hx, 0, -hz}, {0, 0, -1}, 12);
    terrace({-hx, 0, hz}, {hx, 0, hz}, {0, 0, 1}, 12);
    terrace({-hx, 0, -hz}, {-hx, 0, hz}, {-1, 0, 0}, 9);
    terrace({hx, 0, hz}, {hx, 0, -hz}, {1, 0, 0}, 9);
    auto crowd = Textured(
        art::CrowdTexture::Generate(art::Colour{0.8f, 0.1f, 0.1f}, art::Colour{0.1f, 0.2f, 0.8f}),
        "crowd");
    // Both faces are drawn, so a terrace shows whichever way its corners run.
    crowd->doubleSided = true;
    AddMesh(scene, "stands", stands.Build("stands"), crowd);
}

void BuildPlayers(Scene& scene) {
    const auto materials = art::CharacterMaterials::Make();
    const auto templates = art::CharacterTemplates::Build(scene, materials);
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < 11; ++i) {
            // The first of each side uses template 4 or 5 and the other ten use 2 or 3, the side
            // being added to the base index. Template 6 is the referee's, below.
            const int kind = i == 0 ? 4 + side : 2 + side;
            SceneObject* p = scene.Instantiate(*templates[kind], nullptr);
            // The remainders by 4 and by 5 repeat together only after 20, so i = 1 to 10 gives ten
            // different spots. For example, i = 1 stands at x = 15, z = -12 and i = 5 at x = 15, z
            // = -24, with x negative for side 0.
            const float x = (side == 0 ? -1.0f : 1.0f) * (i == 0 ? 50.0f : 6.0f + (i % 4) * 9.0f);
            const float z = i == 0 ? 0.0f : -24.0f + (i % 5) * 12.0f;
            p->SetPosition({x, 0, z});
            // The two sides are turned half a turn apart.
            p->SetRotation(Euler(0, side == 0 ? 90.0f : -90.0f, 0));
            // The builder runs before anything is active: include inactive objects.
            for (TextLabel3D* l : p->GetComponentsInChildren<TextLabel3D>(true)) {
                l->text = "Player " + std::to_string(i + 1);
                // Holds for i = 0, 5 and 10, so Player 1, 6 and 11 of each side keep their labels
                // at full size.
                l->characterSize = (i % 5 == 0) ? 1.0f : 0.0f;  // a few named, as in play
            }
        }
    }
    SceneObject* ref = scene.Instantiate(*templates[6], nullptr);
    ref->SetPosition({2, 0, 8});

    art::MeshBuilder ball;
    ball.Ellipsoid({0, 0, 0}, Vec3(0.22f), 8, 12);
    SceneObject* b = scene.CreateObject("ball");
    b->AddComponent<MeshRenderer>(ball.Build("ball"),
                                  std::vector{Material::Create("ball", Vec4(0.95f))});
    b->AddComponent<BlobShadow>()->radius = 0.3f;
    // The height equals the ball's radius, so it rests on the grass.
    b->SetPosition({1, 0.22f, -2});
}

void BuildScene(Scene& scene) {
    BuildStadium(scene);
    BuildPlayers(scene);
    SceneObject* sun = scene.CreateObject("sun");
    sun->AddComponent<Light>();
    sun->SetRotation(LookRotation(Light::DefaultDirection()));
    SceneObject* cam = scene.CreateObject("match camera");
    cam->AddComponent<Camera>()->fieldOfView = 45.0f;
    cam->SetPosition({0, 20, -24});  // the match camera's follow pose
    // Turned after it is placed, because the direction to look in depends on where the camera
    // stands.
    cam->LookAt({0, 0, 0});
}

// What the in-match screen draws: score board, clock, action buttons, joystick, minimap.
DrawList BuildHud() {
    // Commands go in from back to front: each panel is added before the text that lies on it.
    DrawList ui;
    // The kind is left at its default, which draws a box; the text helper below has to set it.
    auto rect = [&](UIRect r, Vec4 c, float radius) {
        DrawCommand d;
        d.rect = r;
        d.color = c;
        d.cornerRadius = radius;
        ui.commands.push_back(d);
    };
    auto text = [&](UIRect r, const std::string& s, float size, bool bold, TextAlign a) {
        DrawCommand d;
        d.kind = DrawCommand::Kind::Text;
        d.rect = r;
        d.text = s;
        d.fontSize = size;
        d.bold = bold;
        d.align = a;
        ui.commands.push_back(d);
    };
    rect({20, 16, 420, 48}, {0.05f, 0.08f, 0.15f, 0.85f}, 10);
    text({30, 16, 150, 48}, "Northbridge", 20, true, TextAlign::Left);
    text({180, 16, 80, 48}, "2 - 1", 26, true, TextAlign::Center);
    text({260, 16, 170, 48}, "Riverside", 20, true, TextAlign::Right);
    rect({450, 16, 90, 48}, {0.9f, 0.9f, 0.9f, 0.9f}, 10);
    text({450, 16, 90, 48}, "67:40", 20, false, TextAlign::Center);
    const char* actions[] = {"Pass", "Shoot", "Sprint", "Tackle", "Press", "Change"};
    for (int i = 0; i < 6; ++i) {
        // Three buttons to a row, filled from the right and from the bottom up. "Pass" (i = 0) is
        // at 1150, 610, "Sprint" (i = 2) at 890, 610 and "Tackle" (i = 3) at 1150, 500.
        const UIRect r{1280.0f - 130.0f * (1 + i % 3), 720.0f - 110.0f * (1 + i / 3), 110, 90};
        rect(r, {0.1f, 0.5f, 0.9f, 0.8f}, 45);
        text(r, actions[i], 18, true, TextAlign::Center);
    }
    // A radius of half the side makes a circle. This one and the smaller one below share the
    // centre 150, 590.
    rect({60, 500, 180, 180}, {1, 1, 1, 0.25f}, 90);
    rect({120, 560, 60, 60}, {1, 1, 1, 0.6f}, 30);
    // What is added between the push and the pop is cut to this rectangle. Each push needs its
    // pop, or the commands after it would be clipped too.
    DrawCommand clip;
    clip.kind = DrawCommand::Kind::PushClip;
    clip.rect = {540, 600, 200, 110};
    ui.commands.push_back(clip);
    rect({540, 600, 200, 110}, {0.1f, 0.5f, 0.2f, 0.7f}, 6);
    // The multipliers scatter the dots without random numbers, so each run draws the same picture.
    // For i = 5 the dot is at 555, 695. The remainders keep all 23 inside the clip: the furthest
    // right edge possible is 737, against 740.
    for (int i = 0; i < 23; ++i)
        rect({550.0f + (i * 37) % 180, 610.0f + (i * 53) % 90, 8, 8},
             {1, i < 11 ? 0.2f : 1, 0.2f, 1}, 4);
    // The list holds its own copy of the push command, so the same variable can be changed and
    // added again as the pop.
    clip.kind = DrawCommand::Kind::PopClip;
    ui.commands.push_back(clip);
    return ui;
}

// Holds what a frame needs: the engine with its scene, one fixed list of UI commands, and the
// window with its renderer. The backend is declared last so that it is destroyed first, while the
// engine and the list it draws from still exist. Its UI callback keeps a pointer to this object,
// so a Match has to stay where it was made.
struct Match {
    Engine engine;
    DrawList hud = BuildHud();
    std::unique_ptr<SdlBackend> backend;

    // A window that could not be opened is not reported from here; callers test backend->ok()
    // before the first Frame.
    explicit Match(int msaa) {
        WindowSettings s;
        s.width = kWidth;
        s.height = kHeight;
        // With vsync on, the frame rate would be held to the display's and would not show the cost
        // of drawing.
        s.vsync = false;
        s.msaa = msaa;
        backend = std::make_unique<SdlBackend>(s);
        engine.RegisterScene(0, "render bench", BuildScene);
        engine.LoadScene(0);
        backend->SetUiProvider([this] { return &hud; });
    }
    // Events come first so the engine's step sees this frame's input, and Present follows so the
    // picture shows the state after the step.
    void Frame() {
        backend->PollEvents(engine);
        engine.Frame(1.0 / 60.0);
        backend->Present(engine);
    }
};

void BM_MatchFrame(benchmark::State& state) {
    Match m(static_cast<int>(state.range(0)));
    if (!m.backend->ok()) {
        state.SkipWithError(m.backend->error().c_str());
        return;
    }
    for (int i = 0; i < 10; ++i) m.Frame();  // GPU copies made, atlas filled
    double cpu = 0;
    for (auto _ : state) {
        const double t0 = ThreadCpuSeconds();
        m.Frame();
        cpu += ThreadCpuSeconds() - t0;
    }
    const auto n = static_cast<double>(state.iterations());
    // The rate flag divides the frame count by the elapsed time, which UseRealTime below makes
    // wall time.
    state.counters["fps"] = benchmark::Counter(n, benchmark::Counter::kIsRate);
    // Seconds per frame turned into milliseconds: 1.2 s of CPU over 300 frames gives 4.
    state.counters["cpu_ms_per_frame"] = cpu / n * 1000.0;
    // Read once after the loop, so this and the triangle count are not averages over the run.
    state.counters["draw_calls"] = m.backend->renderer()->stats().drawCalls;
    state.counters["triangles"] = m.backend->renderer()->stats().triangles;
}
// Runs twice, with msaa 4 and then 0, each for at least three seconds so that slow software frames
// still give a steady figure.
BENCHMARK(BM_MatchFrame)
    ->ArgName("msaa")
    ->Arg(4)
    ->Arg(0)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);

}  // namespace

// Written out in place of BENCHMARK_MAIN so that --png can be handled before the library reads the
// arguments. It needs exactly one file name after it; otherwise the benchmarks run.
int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--png") == 0) {
        Match m(-1);
        if (!m.backend->ok()) return 1;
        for (int i = 0; i < 3; ++i) m.Frame();
        std::vector<std::uint8_t> rgba;
        int w = 0, h = 0;
        // Drawn once more without Present, so that ReadPixels takes the picture just rendered.
        m.backend->renderer()->Render(m.engine.scene(), {&m.hud},
                                      {m.backend->WindowSize(), m.backend->DrawableSize()});
        // The read has to come first, since it fills the pixels and the size that WritePng uses.
        // If it fails, no file is written, and a failure of either gives exit code 1.
        return m.backend->renderer()->ReadPixels(rgba, w, h) && WritePng(argv[2], w, h, rgba) ? 0
                                                                                              : 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
