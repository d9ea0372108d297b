#include "art/Stadium.h"

#include <cmath>
#include <string>

#include "art/AdBoardTexture.h"
#include "art/CrowdTexture.h"
#include "art/MeshBuilder.h"
#include "art/NetTexture.h"
#include "art/PitchTexture.h"
#include "platform/render/MeshRenderer.h"

namespace art {

using platform::Material;
using platform::MaterialPtr;
using platform::MeshRenderer;
using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;
using platform::Vec4;

namespace {
constexpr float kBoardGap = 4.0f;  // from the lines to the boards
constexpr float kBoardHeight = 0.9f;
constexpr float kBoardLength = 6.0f;
constexpr float kStandGap = 9.0f;  // from the lines to the front of a stand
constexpr float kSeatRowsPerTile = CrowdTexture::kRows;
constexpr float kSeatTileWidth = 11.0f;  // units of stand per repeat of the crowd picture
constexpr float kPi = 3.14159265f;
constexpr float kApronTuck = 0.5f;  // how far the apron reaches under the grass

Vec4 V(const Colour& c) {
    return {c.r, c.g, c.b, c.a};
}

SceneObject* Part(SceneObject& parent, const std::string& name, const MeshBuilder& b,
                  std::vector<MaterialPtr> materials) {
    SceneObject* o = parent.CreateChild(name);
    o->AddComponent<MeshRenderer>(b.Build(name), std::move(materials));
    return o;
}

void Pitch(SceneObject& root, const PitchMarkings& m) {
    MeshBuilder b;
    const float L = m.GrassHalfLength(), W = m.GrassHalfWidth();
    // v = 0 is the picture's top row, which shows -z.
    b.Quad({-L, 0, W}, {L, 0, W}, {L, 0, -W}, {-L, 0, -W}, {0, 1}, {1, 1}, {1, 0}, {0, 0});
    auto grass = Material::Create("pitch", Vec4(1.0f), PitchTexture::Shared(m));
    SceneObject* pitch = Part(root, "Pitch", b, {grass});
    pitch->SetLayer(0);

    // The apron between the grass and the stands, and the ground beyond: a frame round the
    // grass, not a sheet under it, so the pixels the grass covers are not shaded twice. Its
    // inner edge tucks a little under the grass so no gap shows at the touchline.
    MeshBuilder apron;
    apron.SetColour(V(Colour::Rgb(58, 112, 52)));
    const float A = 150.0f, y = -0.02f;
    const float l = L - kApronTuck, w = W - kApronTuck;
    apron.Quad({-A, y, A}, {A, y, A}, {A, y, w}, {-A, y, w});      // beyond the far side
    apron.Quad({-A, y, -w}, {A, y, -w}, {A, y, -A}, {-A, y, -A});  // beyond the near side
    apron.Quad({-A, y, w}, {-l, y, w}, {-l, y, -w}, {-A, y, -w});  // behind one goal
    apron.Quad({l, y, w}, {A, y, w}, {A, y, -w}, {l, y, -w});      // behind the other
    Part(root, "Apron", apron, {Material::Create("apron")});
}

void Goal(SceneObject& goal, const PitchMarkings& m, float end, const MaterialPtr& frame,
          const MaterialPtr& net) {
    const float r = m.postRadius;
    const float zPost = m.goalHalfWidth + r;
    const float top = m.goalHeight + r;
    const float back = m.goalDepth * end;  // the goal object sits on the goal line
    MeshBuilder posts;
    for (float z : {-zPost, zPost}) posts.Tube({0, 0, z}, {0, top + r, z}, r, r, 8);
    posts.Tube({0, top, -zPost - r}, {0, top, zPost + r}, r, r, 8);
    Part(goal, "Frame", posts, {frame});

    MeshBuilder supports;
    supports.SetColour({0.75f, 0.75f, 0.78f, 1.0f});
    const float backTop = m.goalHeight * 0.8f;
    for (float z : {-zPost, zPost}) {
        supports.Tube({0, top, z}, {back, backTop, z}, 0.035f, 0.035f, 5);
        supports.Tube({back, 0, z}, {back, backTop, z}, 0.035f, 0.035f, 5);
        supports.Tube({0, 0.02f, z}, {back, 0.02f, z}, 0.03f, 0.03f, 5);
    }
    supports.Tube({back, backTop, -zPost}, {back, backTop, zPost}, 0.035f, 0.035f, 5);
    Part(goal, "Supports", supports, {Material::Create("goal-supports")});

    // Net faces, uv in units of cord spacing so the diamonds keep their size.
    constexpr float kCell = 0.3f;
    MeshBuilder n;
    auto face = [&](Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
        const float w = glm::length(b - a) / kCell, h = glm::length(d - a) / kCell;
        n.Quad(a, b, c, d, {0, h}, {w, h}, {w, 0}, {0, 0});
    };
    const float z = m.goalHalfWidth;
    face({0, top, -z}, {0, top, z}, {back, backTop, z}, {back, backTop, -z});    // roof
    face({back, 0, -z}, {back, backTop, -z}, {back, backTop, z}, {back, 0, z});  // back
    for (float s : {-z, z}) face({0, 0, s}, {0, top, s}, {back, backTop, s}, {back, 0, s});
    Part(goal, "Net", n, {net});
}

void CornerFlags(SceneObject& root, const PitchMarkings& m) {
    MeshBuilder poles, flags;
    poles.SetColour({0.95f, 0.95f, 0.95f, 1.0f});
    flags.SetColour(V(Colour::Rgb(250, 200, 20)));
    for (float x : {-m.halfLength, m.halfLength})
        for (float z : {-m.halfWidth, m.halfWidth}) {
            poles.Tube({x, 0, z}, {x, 1.6f, z}, 0.035f, 0.03f, 5);
            const Vec3 top{x, 1.58f, z};
            flags.Triangle(top, top + Vec3(0, -0.38f, 0),
                           top + Vec3(-0.5f * (x > 0 ? 1 : -1), -0.12f, 0));
        }
    Part(root, "Corner Poles", poles, {Material::Create("corner-poles")});
    auto flagMat = Material::Create("corner-flags");
    flagMat->doubleSided = true;
    Part(root, "Corner Flags", flags, {flagMat});
}

void Boards(SceneObject& root, const PitchMarkings& m) {
    MeshBuilder b;
    int brand = 0;
    auto board = [&](Vec3 centre, Vec3 along, Vec3 towardPitch) {
        float v0, v1;
        AdBoardTexture::BrandRows(brand++, v0, v1);
        const Vec3 half = along * (kBoardLength * 0.5f - 0.05f);
        const Vec3 base = centre + towardPitch * 0.08f;
        const Vec3 up{0, kBoardHeight, 0};
        b.SetSubmesh(0);
        // The face towards the pitch, clockwise as seen from the pitch.
        Vec3 a = base - half + up, c = base + half, bb = base + half + up, d = base - half;
        if (glm::dot(glm::cross(bb - a, c - a), towardPitch) < 0) std::swap(a, bb), std::swap(c, d);
        const bool flipped = glm::dot(bb - a, half) < 0;
        b.Quad(a, bb, c, d, {flipped ? 1.0f : 0.0f, v0}, {flipped ? 0.0f : 1.0f, v0},
               {flipped ? 0.0f : 1.0f, v1}, {flipped ? 1.0f : 0.0f, v1});
        b.SetSubmesh(1);
        b.SetColour({0.22f, 0.23f, 0.26f, 1.0f});
        b.SetTransform(
            glm::translate(platform::Mat4(1.0f), centre + Vec3(0, kBoardHeight * 0.5f, 0)));
        const Vec3 size = glm::abs(along) * kBoardLength + glm::abs(towardPitch) * 0.12f +
                          Vec3(0, kBoardHeight, 0);
        b.Box({0, 0, 0}, size);
        b.ResetTransform();
    };
    const float zb = m.halfWidth + kBoardGap;
    for (float side : {-1.0f, 1.0f})
        for (float x = -m.halfLength + kBoardLength * 0.5f; x < m.halfLength; x += kBoardLength)
            board({x, 0, side * zb}, {1, 0, 0}, {0, 0, -side});
    const float xb = m.halfLength + kBoardGap + 0.5f;
    for (float end : {-1.0f, 1.0f})
        for (float z = -27.0f; z < 28.0f; z += kBoardLength)
            board({end * xb, 0, z}, {0, 0, 1}, {-end, 0, 0});
    auto ads =
        Material::Create("boards", Vec4(1.0f),
                         Image::Deferred(AdBoardTexture::kWidth,
                                         AdBoardTexture::kRowHeight * AdBoardTexture::kBrands,
                                         AdBoardTexture::Generate, "boards"));
    ads->unlit = true;  // the boards are lit screens
    Part(root, "Advertising Boards", b, {ads, Material::Create("board-frames")});
}

// One stand: rows of spectators rising away from the pitch, with a front wall, a back wall and
// a roof, laid out along `along` with its front edge at `front`, rising towards `away`.
void Stand(MeshBuilder& crowd, MeshBuilder& shell, Vec3 front, Vec3 along, Vec3 away, float length,
           float depth, float height, bool roof = true) {
    const Vec3 half = along * (length * 0.5f);
    const Vec3 up{0, 1, 0};
    const Vec3 lowFront = front + up * 1.6f, highBack = front + away * depth + up * height;
    // Terraces: four steps of seating, each a slope of spectators and a concrete riser.
    constexpr int kTiers = 4;
    const float rowsPerTier = 4.0f;
    for (int t = 0; t < kTiers; ++t) {
        const float a = static_cast<float>(t) / kTiers, b = static_cast<float>(t + 1) / kTiers;
        const Vec3 p0 = lowFront + (highBack - lowFront) * a;
        const Vec3 p1 = lowFront + (highBack - lowFront) * b - up * 0.5f;
        const float u = length / kSeatTileWidth, v = rowsPerTier / kSeatRowsPerTile;
        Vec3 q0 = p0 - half, q1 = p0 + half, q2 = p1 + half, q3 = p1 - half;
        // Face the pitch: clockwise as seen from the front.
        if (glm::dot(glm::cross(q1 - q0, q2 - q0), -away + up) < 0) {
            std::swap(q0, q1);
            std::swap(q2, q3);
        }
        crowd.Quad(q0, q1, q2, q3, {0, v}, {u, v}, {u, 0}, {0, 0});
        const Vec3 r0 = p1 - half, r1 = p1 + half, r2 = p1 + half + up * 0.5f,
                   r3 = p1 - half + up * 0.5f;
        shell.SetColour({0.55f, 0.56f, 0.6f, 1.0f});
        if (glm::dot(glm::cross(r1 - r0, r2 - r0), -away) < 0)
            shell.Quad(r1, r0, r3, r2);
        else
            shell.Quad(r0, r1, r2, r3);
    }
    // Walls and roof as boxes in the stand's frame.
    const Vec3 side = glm::abs(along);
    const Vec3 deep = glm::abs(away);
    shell.SetColour({0.42f, 0.43f, 0.47f, 1.0f});
    shell.Box(front + up * 0.8f + away * 0.2f, side * length + deep * 0.4f + up * 1.6f);
    shell.Box(front + away * (depth + 0.6f) + up * (height * 0.6f),
              side * length + deep * 1.2f + up * (height * 1.2f));
    if (!roof) return;
    shell.SetColour({0.82f, 0.83f, 0.86f, 1.0f});
    shell.Box(front + away * (depth * 0.45f) + up * (height + 4.0f),
              side * (length + 1.0f) + deep * (depth * 1.15f) + up * 0.4f);
    shell.SetColour({0.3f, 0.32f, 0.36f, 1.0f});
    for (float s : {-0.5f, 0.5f})
        shell.Box(
            front + along * (length * s) + away * (depth * 0.5f) + up * (height * 0.5f + 2.0f),
            side * 0.8f + deep * depth + up * (height + 4.0f));
}

void Stands(SceneObject& root, const StadiumOptions& o) {
    const PitchMarkings& m = o.markings;
    MeshBuilder crowd, shell;
    const float zs = m.halfWidth + kStandGap, xs = m.halfLength + kStandGap + 1.0f;
    // The main stand (+z) faces the cameras; the stand behind them (-z) is low and open so it
    // never stands between the match camera and the pitch.
    const float length = 2.0f * m.halfLength + 16.0f;
    Stand(crowd, shell, {0, 0, zs}, {1, 0, 0}, {0, 0, 1}, length, 20.0f, 15.0f);
    Stand(crowd, shell, {0, 0, -zs}, {1, 0, 0}, {0, 0, -1}, length, 10.0f, 5.0f, false);
    for (float end : {-1.0f, 1.0f})
        Stand(crowd, shell, {end * xs, 0, 0}, {0, 0, 1}, {end, 0, 0}, 2.0f * m.halfWidth + 8.0f,
              14.0f, 10.0f);
    auto crowdMat = Material::Create("crowd", Vec4(1.0f),
                                     Image::Deferred(
                                         512, 256,
                                         [home = o.homeColour, away = o.awayColour] {
                                             return CrowdTexture::Generate(home, away, 512, 256);
                                         },
                                         "crowd"));
    Part(root, "Crowd", crowd, {crowdMat});
    Part(root, "Stands", shell, {Material::Create("stands")});
}

void Floodlights(SceneObject& root, const PitchMarkings& m) {
    MeshBuilder masts, lamps;
    masts.SetColour({0.5f, 0.52f, 0.56f, 1.0f});
    for (float x : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f}) {
            const Vec3 foot{x * (m.halfLength + 24.0f), 0, z * (m.halfWidth + 30.0f)};
            const Vec3 head = foot + Vec3(0, 40.0f, 0);
            masts.Tube(foot, head, 0.9f, 0.5f, 6);
            // A bank of lamps tilted down towards the centre spot.
            const Vec3 toCentre = glm::normalize(Vec3(-foot.x, -head.y, -foot.z));
            const Vec3 right = glm::normalize(glm::cross(Vec3(0, 1, 0), toCentre));
            const Vec3 upv = glm::cross(toCentre, right);
            const Vec3 c = head + Vec3(0, 2.0f, 0);
            masts.SetTransform(
                platform::Mat4(Vec4(right, 0), Vec4(upv, 0), Vec4(toCentre, 0), Vec4(c, 1)));
            masts.Box({0, 0, -0.4f}, {7.0f, 4.0f, 0.6f});
            masts.ResetTransform();
            lamps.SetTransform(
                platform::Mat4(Vec4(right, 0), Vec4(upv, 0), Vec4(toCentre, 0), Vec4(c, 1)));
            for (int i = 0; i < 4; ++i)
                for (int j = 0; j < 3; ++j)
                    lamps.Box({-2.4f + i * 1.6f, -1.2f + j * 1.2f, 0.0f}, {1.2f, 0.9f, 0.2f});
            lamps.ResetTransform();
        }
    Part(root, "Floodlight Masts", masts, {Material::Create("masts")});
    auto glow = Material::Create("lamps", {1.0f, 0.97f, 0.85f, 1.0f});
    glow->unlit = true;
    Part(root, "Floodlight Lamps", lamps, {glow});
}
}  // namespace

StadiumObjects Stadium::Build(platform::Scene& scene, SceneObject* parent,
                              const StadiumOptions& o) {
    StadiumObjects out;
    out.root = parent ? parent->CreateChild("Stadium") : scene.CreateObject("Stadium");
    Pitch(*out.root, o.markings);
    out.pitch = out.root->FindChild("Pitch");

    auto frame = Material::Create("goal-frame", {0.98f, 0.98f, 0.98f, 1.0f});
    auto net = Material::Create("goal-net", Vec4(1.0f), NetTexture::Generate().ToTexture("net"));
    net->transparent = true;
    net->doubleSided = true;
    for (float end : {-1.0f, 1.0f}) {
        SceneObject* goal = out.root->CreateChild(end < 0 ? "Goal Home" : "Goal Away");
        goal->SetLocalPosition({end * o.markings.halfLength, 0, 0});
        Goal(*goal, o.markings, end, frame, net);
        (end < 0 ? out.homeGoal : out.awayGoal) = goal;
    }
    CornerFlags(*out.root, o.markings);
    Boards(*out.root, o.markings);
    Stands(*out.root, o);
    Floodlights(*out.root, o.markings);
    (void)kPi;
    return out;
}

}  // namespace art
