/*
 * Draws one frame: Render clears the picture, draws the scene through its main camera and lays the
 * UI over it. DrawScene gathers what the camera sees, culls it against the frustum, and sorts it
 * into opaque meshes, merged figures and transparent meshes. Opaque things go first with depth
 * writes on, then the sky fills the uncovered pixels, then shadows, transparent meshes, particles
 * and labels are blended on top. GPU copies are made on demand under the shared context_ pointer,
 * and the passes rely on GL state left by the ones before them.
 */
#include "platform/render/GlRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Camera.h"
#include "platform/render/FigureBatch.h"
#include "platform/render/Font.h"
#include "platform/render/GlFigureBatch.h"
#include "platform/render/GlMesh.h"
#include "platform/render/GlShaderSources.h"
#include "platform/render/GlTexture.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SceneDrawables.h"
#include "platform/render/SpriteBatch.h"
#include "platform/render/TextLabel3D.h"
#include "platform/render/TextLayout.h"
#include "platform/render/UiPass.h"

#if __has_include("platform/animation/Animator.h")
#include "platform/animation/Animator.h"
// Defined only when the animation module's header is present, so the renderer also builds without
// it.
#define FOOTBALL_RENDER_POSES_ANIMATORS 1
#endif

namespace platform {
namespace {

constexpr float kShadowLift = 0.03f;  // above the ground, so the pitch never hides it
// Limits on the raster size of label glyphs. A label outside them is still drawn at its proper
// size, by scaling the glyph quads.
constexpr int kMinLabelPx = 6;
constexpr int kMaxLabelPx = 128;

// A point p is on the inner side when dot(n, p) + d >= 0; n has unit length, so that sum is a
// distance in scene units.
struct Plane {
    Vec3 n;
    float d;
};

// Takes the planes straight from the matrix: a point is inside when -w <= x <= w in clip space,
// and likewise for y and z, so each plane is the last row plus or minus another. glm stores
// columns first, hence m[column][row].
std::array<Plane, 6> FrustumPlanes(const Mat4& m) {
    auto row = [&](int i) { return Vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    const Vec4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    const Vec4 p[6] = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    std::array<Plane, 6> out;
    for (int i = 0; i < 6; ++i) {
        // Scaling by the normal's length turns the plane value into a true distance, which the
        // sphere test needs to compare it with a radius.
        const float len = glm::length(Vec3(p[i]));
        out[i] = {Vec3(p[i]) / len, p[i].w / len};
    }
    return out;
}

}  // namespace

// Render clears to this colour and DrawSky leaves the part below the horizon untouched, so it must
// agree with what the sky shader gives there or a seam shows at the edge of the box.
Vec3 GlRenderer::SkyGroundColor(const Camera& camera) {
    return Vec3(camera.skyHorizonColor) * 0.85f;
}

// Gives the pixel box, counted from the bottom left as glScissor wants it, that holds every part
// of the picture where the view ray does not point down.
GlRenderer::SkyBox GlRenderer::SkyAboveHorizon(const Mat4& inverseViewProj, int width, int height) {
    // The sky's view ray is made at the corners of its full-screen triangle and interpolated
    // linearly across the screen, so its height is an affine function of the screen position;
    // the same sums here find where it is not below the horizon.
    auto rayY = [&](Vec2 p) {
        // Unprojects the same screen point on the near and far planes; the difference of the two
        // heights is the vertical part of the view ray.
        const Vec4 n = inverseViewProj * Vec4(p, -1.0f, 1.0f);
        const Vec4 f = inverseViewProj * Vec4(p, 1.0f, 1.0f);
        return f.y / f.w - n.y / n.w;
    };
    const float r0 = rayY({-1.0f, -1.0f}), r1 = rayY({3.0f, -1.0f}), r2 = rayY({-1.0f, 3.0f});
    auto at = [&](Vec2 p) {  // barycentric over the triangle (-1,-1), (3,-1), (-1,3)
        // The triangle's sides are 4 long, hence the quarter. At the screen centre both weights
        // are 0.25, giving half of r0 and a quarter each of r1 and r2.
        const float b1 = (p.x + 1.0f) * 0.25f, b2 = (p.y + 1.0f) * 0.25f;
        return r0 + (r1 - r0) * b1 + (r2 - r0) * b2;
    };
    // Clip the screen square to at(p) >= 0 and take the box round what is left.
    const Vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    // Starts inside out, so that if no corner or crossing is taken x1 stays below x0 and the
    // default box is returned.
    float x0 = 2.0f, y0 = 2.0f, x1 = -2.0f, y1 = -2.0f;
    auto take = [&](Vec2 p) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    };
    for (int i = 0; i < 4; ++i) {
        const Vec2 a = corners[i], b = corners[(i + 1) % 4];
        const float ra = at(a), rb = at(b);
        if (ra >= 0.0f) take(a);
        // The edge crosses the horizon where the linear height is zero: with ra = 1 and rb = -3
        // that is a quarter of the way from a to b. The signs differ here, so the divisor cannot
        // be zero.
        if ((ra >= 0.0f) != (rb >= 0.0f)) take(a + (b - a) * (ra / (ra - rb)));
    }
    SkyBox box;
    if (x1 < x0 || y1 < y0) return box;
    // A pixel's worth of margin each way: the shader decides the pixels on the line itself.
    auto px = [](float ndc, int size, float bias) {
        return std::clamp(static_cast<int>(std::floor((ndc + 1.0f) * 0.5f * size + bias)), 0, size);
    };
    // On a picture 800 wide an edge at ndc 0 is pixel 400, which becomes 398 as a left edge and
    // 403 as a right edge. Clamping keeps the box within the picture.
    box.x = px(x0, width, -2.0f);
    box.y = px(y0, height, -2.0f);
    box.width = px(x1, width, 3.0f) - box.x;
    box.height = px(y1, height, 3.0f) - box.y;
    box.empty = box.width <= 0 || box.height <= 0;
    return box;
}

// What one DrawScene call works out from the camera and light, and hands to the passes so that
// they all use the same values.
struct GlRenderer::FrameView {
    Mat4 view, proj, viewProj;
    Vec3 cameraPosition, cameraRight, cameraUp, cameraForward;
    std::array<Plane, 6> frustum;
    float pixelsPerUnitAtOne = 1.0f;  // picture pixels of one scene unit at distance 1
    Vec3 sunDirection, sunColor, ambient, haze;
    std::uint32_t cullingMask = ~0u;
};

// The sun, haze and camera the opaque meshes and the figures are lit with.
void GlRenderer::UseLitShader(GlShader& shader, const FrameView& v, const Camera& camera) {
    // Uniforms stay with their program, so one call per frame and shader is enough even if other
    // programs are used in between.
    shader.Use();
    shader.Set("uViewProj", v.viewProj);
    shader.Set("uSunDirection", v.sunDirection);
    shader.Set("uSunColor", v.sunColor);
    shader.Set("uAmbient", v.ambient);
    shader.Set("uCameraPosition", v.cameraPosition);
    shader.Set("uHazeColor", v.haze);
    shader.Set("uHazeDensity", std::max(0.0f, camera.hazeDensity));
    shader.Set("uTexture", 0);
}

// One submesh waiting to be drawn. The pointers own nothing and are used only within the DrawScene
// call that gathered them; distance serves to order transparent draws.
struct GlRenderer::MeshDraw {
    const GlMesh* mesh;
    std::size_t submesh;
    const Material* material;
    Mat4 model;
    float distance;
};

// Makes GL objects, so a context must be current. The white texture stands in where a material has
// none, leaving its colour unchanged when multiplied.
GlRenderer::GlRenderer(bool es)
    : es_(es),
      meshShader_("mesh", shaders::kMeshVertex, shaders::kMeshFragment, es),
      figureShader_("figure", shaders::kFigureVertex, shaders::kMeshFragment, es),
      skyShader_("sky", shaders::kSkyVertex, shaders::kSkyFragment, es),
      white_(Texture::Solid(Vec4(1.0f))) {
    // The two arrays below are in mode order and DrawSprites indexes the shaders by mode, so
    // renumbering the modes must stop the build.
    static_assert(SpriteBatch::kShadow == 0 && SpriteBatch::kConfetti == 1 &&
                  SpriteBatch::kSpark == 2 && SpriteBatch::kText == 3);
    const char* names[4] = {"sprite-shadow", "sprite-confetti", "sprite-spark", "sprite-label"};
    const char* bodies[4] = {shaders::kShadowFragment, shaders::kConfettiFragment,
                             shaders::kSparkFragment, shaders::kLabelFragment};
    for (int i = 0; i < 4; ++i)
        spriteShaders_[i] =
            std::make_unique<GlShader>(names[i], shaders::kSpriteVertex, bodies[i], es);
    // The sky is drawn without vertex buffers, but a core profile still demands a bound vertex
    // array.
    glGenVertexArrays(1, &emptyVao_);
    sprites_ = std::make_unique<SpriteBatch>();
    ui_ = std::make_unique<UiPass>(es, context_);
    // Fragment counts for the frame-time overlay and the benchmarks, where the driver has them.
    if (!es_ && epoxy_has_gl_extension("GL_ARB_pipeline_statistics_query"))
        glGenQueries(kQueries, fragmentQueries_);
}

// The order matters: the parts that own GL objects go while context_ still holds, and it is let go
// after them. The GL context itself must still be current here.
GlRenderer::~GlRenderer() {
    if (fragmentQueries_[0]) glDeleteQueries(kQueries, fragmentQueries_);
    ui_.reset();
    sprites_.reset();
    glDeleteVertexArrays(1, &emptyVao_);
    white_.reset();
    context_.reset();  // GPU copies still held by assets now know not to touch GL
}

// Tells whether every shader built. The passes also check their own shader, so one failure drops
// that pass rather than the whole frame.
bool GlRenderer::ok() const {
    return meshShader_.valid() && figureShader_.valid() && skyShader_.valid() &&
           std::all_of(std::begin(spriteShaders_), std::end(spriteShaders_),
                       [](const auto& s) { return s->valid(); });
}

// Loud unlit magenta for submeshes without a material. Being static it outlives every frame, so
// draws may keep a plain pointer to it.
const MaterialPtr& GlRenderer::MissingMaterial() {
    static const MaterialPtr m = [] {
        auto mat = Material::Create("missing", Vec4(1.0f, 0.0f, 1.0f, 1.0f));
        mat->unlit = true;
        return mat;
    }();
    return m;
}

// Without a scene or a main camera the picture is just a dark clear with the UI on top.
void GlRenderer::Render(const Scene* scene, const std::vector<const DrawList*>& ui,
                        const RenderTarget& target) {
    stats_ = {};
    // Kept in a local because queryNext_ moves on at the end, and begin and end must name the same
    // query.
    const int query = queryNext_;
    if (fragmentQueries_[0]) {
        // The oldest query of the ring: its answer is normally in by now; if not, keep the last.
        if (queryPending_[query]) {
            GLuint ready = 0;
            glGetQueryObjectuiv(fragmentQueries_[query], GL_QUERY_RESULT_AVAILABLE, &ready);
            if (ready) {
                GLuint64 count = 0;
                glGetQueryObjectui64v(fragmentQueries_[query], GL_QUERY_RESULT, &count);
                lastFragments_ = static_cast<std::int64_t>(count);
            }
            // A query still waiting for its answer is not started again: this frame goes uncounted
            // and the same slot is asked next time, which avoids stalling on the GPU.
            queryPending_[query] = !ready;
        }
        if (!queryPending_[query])
            glBeginQuery(GL_FRAGMENT_SHADER_INVOCATIONS_ARB, fragmentQueries_[query]);
    }
    // At least one pixel each way, so the aspect ratio never divides by zero.
    width_ = std::max(1, static_cast<int>(target.drawableSize.x));
    height_ = std::max(1, static_cast<int>(target.drawableSize.y));
    if (scene != atlasScene_) {
        // Another scene shows other text: what the last one needed (an animated title fills
        // the atlas to its full height) need not stay.
        atlasScene_ = scene;
        atlas_.Shrink();
    }
    atlas_.BeginFrame();
    glViewport(0, 0, width_, height_);
    // glClear obeys the scissor box and the write masks, so settings left by the previous frame
    // would leave parts of the picture or the depth buffer uncleared.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    const Camera* camera = scene ? Camera::Main(*scene) : nullptr;
    if (camera) {
        // Below the horizon, what no mesh covers shows the sky's ground colour; clearing to it
        // lets the sky pass skip those rows.
        const Vec3 ground = SkyGroundColor(*camera);
        glClearColor(ground.r, ground.g, ground.b, 1.0f);
    } else {
        glClearColor(0.05f, 0.06f, 0.08f, 1.0f);
    }
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (camera) DrawScene(*scene, *camera, target);
    ui_->Draw(ui, target, atlas_, atlasTexture_, stats_);
    // Nothing has changed the flag since the start of the frame, so this holds exactly when a
    // query was begun above.
    if (fragmentQueries_[0] && !queryPending_[query]) {
        glEndQuery(GL_FRAGMENT_SHADER_INVOCATIONS_ARB);
        queryPending_[query] = true;
        queryNext_ = (queryNext_ + 1) % kQueries;
    }
    // The latest count that has arrived, which belongs to an earlier frame than the other numbers.
    stats_.fragments = lastFragments_;
}

// The order of the passes carries the result: opaque meshes and figures fill the depth buffer, the
// sky takes what they left, and only then come the blended layers, which test depth but do not
// write it.
void GlRenderer::DrawScene(const Scene& scene, const Camera& camera, const RenderTarget& target) {
#ifdef FOOTBALL_RENDER_POSES_ANIMATORS
    // Must come before any world matrix is read below, or parts would be drawn where they stood
    // before posing.
    Animator::ApplyPoses(scene);
#endif
    FrameView v;
    const float aspect = static_cast<float>(width_) / static_cast<float>(height_);
    v.view = camera.ViewMatrix();
    v.proj = camera.ProjectionMatrix(aspect);
    v.viewProj = v.proj * v.view;
    const Quat q = camera.object()->rotation();
    v.cameraPosition = camera.object()->position();
    v.cameraRight = q * kRight;
    v.cameraUp = q * kUp;
    v.cameraForward = q * kForward;
    v.frustum = FrustumPlanes(v.viewProj);
    // A picture 1080 high with a 90 degree field of view gives 1080 / (2 * tan 45) = 540. The
    // clamp keeps the tangent above zero and finite.
    v.pixelsPerUnitAtOne =
        static_cast<float>(height_) /
        (2.0f * std::tan(glm::radians(Clamp(camera.fieldOfView, 1.0f, 179.0f)) * 0.5f));
    if (const Light* light = Light::Find(scene)) {
        v.sunDirection = light->Direction();
        v.sunColor = light->color * light->intensity;
        v.ambient = light->ambientColor;
    } else {
        v.sunDirection = Light::DefaultDirection();
        v.sunColor = Vec3(1.0f, 0.97f, 0.9f);
        v.ambient = Vec3(0.42f, 0.45f, 0.52f);
    }
    // Haze takes the horizon's colour so that distant meshes melt into the sky behind them.
    v.haze = Vec3(camera.skyHorizonColor);
    v.cullingMask = camera.cullingMask;

    // Gather what this camera sees, from the lists each kind keeps of its instances.
    drawables_.Gather(scene, camera.cullingMask);
    std::vector<MeshDraw> opaque, transparent;
    // Bounds a mesh by the sphere round its box, grown by the largest axis scale. A 2 by 2 by 1
    // box has a diagonal of 3 and so a radius of 1.5, or 3 if one axis is scaled by 2.
    auto sphere = [](const MeshRenderer& r, const Mat4& model, Vec3& centre, float& radius) {
        const Vec3 lo = r.mesh->boundsMin(), hi = r.mesh->boundsMax();
        centre = Vec3(model * Vec4((lo + hi) * 0.5f, 1.0f));
        const float scale = std::max({glm::length(Vec3(model[0])), glm::length(Vec3(model[1])),
                                      glm::length(Vec3(model[2]))});
        radius = glm::length(hi - lo) * 0.5f * scale;
    };
    // Rejects only what lies wholly behind one plane. A sphere just outside a corner may pass,
    // which costs a draw but never loses a visible mesh.
    auto inFrustum = [&](const Vec3& centre, float radius) {
        for (const Plane& p : v.frustum)
            if (glm::dot(p.n, centre) + p.d < -radius) return false;
        return true;
    };
    // Bits set in skip are slots already drawn by a figure's merged batch: 5 leaves out submeshes
    // 0 and 2. The mask has 32 bits, so later slots are always drawn here.
    auto addSubmeshes = [&](const MeshRenderer& r, const GlMesh& gm, const Mat4& model, float dist,
                            std::uint32_t skip) {
        for (std::size_t s = 0; s < gm.submeshes().size(); ++s) {
            if (gm.submeshes()[s].count == 0 || (s < 32 && ((skip >> s) & 1u))) continue;
            const auto& list = r.sharedMaterials();
            const Material* mat =
                s < list.size() && list[s] ? list[s].get() : MissingMaterial().get();
            (mat->transparent ? transparent : opaque).push_back({&gm, s, mat, model, dist});
        }
    };
    for (const MeshRenderer* r : drawables_.meshes) {
        const Mat4 model = r->object()->WorldMatrix();
        Vec3 centre;
        float radius;
        sphere(*r, model, centre, radius);
        // Culled before Ensure, so a mesh that has not been seen yet costs no upload.
        if (!inFrustum(centre, radius)) continue;
        ++stats_.meshRenderers;
        const GlMesh& gm = GlMesh::Ensure(*r->mesh, context_);
        addSubmeshes(*r, gm, model, glm::length(centre - v.cameraPosition), 0);
    }

    // A figure is posed from its parts' world matrices; parts it could not merge, its
    // transparent submeshes and parts on layers this camera skips are handled one by one.
    figures_.resize(drawables_.figures.size());
    for (std::size_t n = 0; n < figures_.size(); ++n) {
        const SceneDrawables::Figure& d = drawables_.figures[n];
        FigureWork& f = figures_[n];
        f.batch = d.batch;
        f.parts = &d.parts;
        f.drawn = &d.drawn;
        f.keys.clear();
        // Keys are made for every part, drawn or not, so that keys, parts and bones share one
        // index.
        for (const MeshRenderer* r : d.parts) f.keys.push_back(GlFigureBatch::KeyOf(*r));
        const std::vector<const MeshRenderer*>& parts = d.parts;
        GlFigureBatch& g = GlFigureBatch::Ensure(*f.batch, f.keys, parts, context_);
        f.gpu = &g;
        // A merged part that is not drawn keeps the zero matrix, which collapses its vertices to
        // one point so that its triangles cover nothing.
        f.bones.assign(std::min<std::size_t>(parts.size(), shaders::kMaxFigureParts), Mat4(0.0f));
        f.normals.assign(f.bones.size(), glm::mat3(0.0f));
        bool any = false;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const MeshRenderer& r = *parts[i];
            if (!(*f.drawn)[i]) continue;
            const Mat4 model = r.object()->WorldMatrix();
            Vec3 centre;
            float radius;
            sphere(r, model, centre, radius);
            const bool visible = inFrustum(centre, radius);
            if (visible) ++stats_.meshRenderers;
            const bool merged = g.Merged(i);
            // Merged must be false for any part past the end of bones, since the matrix is stored
            // at the part's own index.
            if (merged) {
                // Stored even for a part out of view: the figure is drawn whole, and one visible
                // merged part is enough to draw it.
                f.bones[i] = model;
                // The inverse transpose keeps normals square to the surface under uneven scale:
                // stretching x by 2 halves the normal's x.
                f.normals[i] = glm::transpose(glm::inverse(glm::mat3(model)));
                any = any || visible;
            }
            const std::uint32_t skip = merged ? f.keys[i].mergedSlots : 0u;
            if (!visible) continue;
            // Asks whether anything is left to draw outside the batch. A fully merged part stops
            // here and never gets a GPU mesh of its own.
            bool rest = !merged;
            for (std::size_t s = 0; !rest && s < r.mesh->submeshCount(); ++s)
                rest = !((skip >> s) & 1u) && !r.mesh->submesh(s).empty();
            if (!rest) continue;
            const GlMesh& gm = GlMesh::Ensure(*r.mesh, context_);
            addSubmeshes(r, gm, model, glm::length(centre - v.cameraPosition), skip);
        }
        f.visible = any;
    }

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // The camera is left-handed, a mirror of GL's convention: front faces wind clockwise.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    UseLitShader(meshShader_, v, camera);
    glActiveTexture(GL_TEXTURE0);
    // Fewer state changes: group by material, then mesh.
    std::sort(opaque.begin(), opaque.end(), [](const MeshDraw& a, const MeshDraw& b) {
        return a.material != b.material ? a.material < b.material : a.mesh < b.mesh;
    });
    for (const MeshDraw& d : opaque) DrawMesh(d, v);
    DrawFigures(v, camera);
    DrawSky(v, camera);

    BuildSprites(v, target);
    glEnable(GL_BLEND);
    // Alpha has its own factors so an opaque picture stays opaque: blending 0.5 over 1 gives 0.5 +
    // 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    // Before the transparent meshes, so that those blend over the shadows on the ground.
    DrawSprites(SpriteBatch::kShadow, v);

    // Far to near, since blending depends on what is already in the picture. The distance is that
    // of the bounding sphere's centre, one value for a whole mesh.
    std::sort(transparent.begin(), transparent.end(),
              [](const MeshDraw& a, const MeshDraw& b) { return a.distance > b.distance; });
    if (!transparent.empty()) {
        // The shadow pass made its own program current; the frame's uniforms are still stored in
        // this one.
        meshShader_.Use();
        for (const MeshDraw& d : transparent) DrawMesh(d, v);
        // DrawMesh turns culling on for single-sided materials, and the sprites that follow are
        // drawn without it.
        glDisable(GL_CULL_FACE);
    }
    DrawSprites(SpriteBatch::kConfetti, v);
    DrawSprites(SpriteBatch::kSpark, v);
    DrawSprites(SpriteBatch::kText, v);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

void GlRenderer::DrawFigures(const FrameView& v, const Camera& camera) {
    if (!figureShader_.valid()) return;
    // Drawn by what the pixels see (texture, then colour) rather than figure by figure: team
    // mates share their kit and often their skin, and a software rasteriser keeps a copy of the
    // pixel state (tens of KB) in the frame's bins at every change of it.
    figureDraws_.clear();
    for (const FigureWork& f : figures_) {
        if (!f.visible) continue;
        for (const GlFigureBatch::Group& grp : f.gpu->groups()) {
            const Material& m = *grp.material;
            figureDraws_.push_back({&f, &grp, m.mainTexture ? m.mainTexture.get() : white_.get()});
        }
    }
    if (figureDraws_.empty()) return;
    auto colour = [](const FigureDraw& d) { return d.group->material->color; };
    // Stable, so draws that look alike stay in figure order and a figure's matrices are sent fewer
    // times.
    std::stable_sort(figureDraws_.begin(), figureDraws_.end(),
                     [&](const FigureDraw& a, const FigureDraw& b) {
                         if (a.texture != b.texture) return a.texture < b.texture;
                         const Vec4 ca = colour(a), cb = colour(b);
                         for (int i = 0; i < 4; ++i)
                             if (ca[i] != cb[i]) return ca[i] < cb[i];
                         return false;
                     });
    UseLitShader(figureShader_, v, camera);
    const FigureWork* posed = nullptr;
    const Material* last = nullptr;
    for (const FigureDraw& d : figureDraws_) {
        const FigureWork& f = *d.figure;
        // Matrices and vertex array change only with the figure. Both arrays were sized together,
        // so one count serves for both.
        if (&f != posed) {
            const int n = static_cast<int>(f.bones.size());
            figureShader_.Set("uParts", f.bones.data(), n);
            figureShader_.Set("uPartNormals", f.normals.data(), n);
            glBindVertexArray(f.gpu->vao());
            posed = &f;
        }
        const Material& m = *d.group->material;
        // Compared by address: two materials that look the same still set the state again, which
        // is harmless.
        if (&m != last) {
            if (m.doubleSided)
                glDisable(GL_CULL_FACE);
            else
                glEnable(GL_CULL_FACE);
            figureShader_.Set("uColor", m.color);
            figureShader_.Set("uUnlit", m.unlit ? 1.0f : 0.0f);
            figureShader_.Set("uDoubleSided", m.doubleSided ? 1.0f : 0.0f);
            figureShader_.Set("uUvScale", m.textureScale);
            glBindTexture(GL_TEXTURE_2D, GlTexture::Ensure(*d.texture, context_));
            last = &m;
        }
        glDrawElements(GL_TRIANGLES, d.group->count, GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(d.group->offset));
        ++stats_.drawCalls;
        stats_.triangles += d.group->count / 3;
    }
    // DrawMesh sets uniforms without making its program current, so the mesh shader is put back.
    meshShader_.Use();
}

void GlRenderer::DrawSky(const FrameView& v, const Camera& camera) {
    if (!skyShader_.valid()) return;
    // At the far plane behind everything drawn so far: the depth test skips covered pixels.
    glEnable(GL_DEPTH_TEST);
    // The cleared depth is 1, the same as the far plane, so a strict less-than test would reject
    // the sky everywhere.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // Only the rows (or, with the camera rolled, the box) where the view looks above the horizon
    // need the gradient; below it the clear colour is already the sky's ground colour.
    const Mat4 inverse = glm::inverse(v.viewProj);
    const SkyBox box = SkyAboveHorizon(inverse, width_, height_);
    // Looking wholly downwards, the clear colour is all the sky there is. DrawScene sets blending,
    // depth writes and culling itself before the next draw.
    if (box.empty) return;
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.x, box.y, box.width, box.height);
    skyShader_.Use();
    skyShader_.Set("uInverseViewProj", inverse);
    skyShader_.Set("uTop", camera.skyTopColor);
    skyShader_.Set("uHorizon", camera.skyHorizonColor);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats_.drawCalls;
    // Left on, the scissor would cut every later pass to the sky's box.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    meshShader_.Use();
}

// Expects the mesh shader to be current with the frame's uniforms set, and texture unit 0 to be
// active.
void GlRenderer::DrawMesh(const MeshDraw& d, const FrameView&) {
    if (!meshShader_.valid()) return;
    const Material& m = *d.material;
    if (m.doubleSided)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
    // Not undone here, so transparent draws must come after all the opaque ones.
    if (m.transparent) {
        glEnable(GL_BLEND);
        glDepthMask(GL_FALSE);
    }
    meshShader_.Set("uModel", d.model);
    meshShader_.Set("uNormalMatrix", glm::transpose(glm::inverse(glm::mat3(d.model))));
    meshShader_.Set("uColor", m.color);
    meshShader_.Set("uUnlit", m.unlit ? 1.0f : 0.0f);
    meshShader_.Set("uDoubleSided", m.doubleSided ? 1.0f : 0.0f);
    meshShader_.Set("uUvScale", m.textureScale);
    glBindTexture(GL_TEXTURE_2D,
                  GlTexture::Ensure(m.mainTexture ? *m.mainTexture : *white_, context_));
    glBindVertexArray(d.mesh->vao());
    const GlMesh::Range& r = d.mesh->submeshes()[d.submesh];
    // With an index buffer bound, the pointer argument is read as a byte offset into it.
    glDrawElements(GL_TRIANGLES, r.count, GL_UNSIGNED_INT, reinterpret_cast<void*>(r.offset));
    ++stats_.drawCalls;
    stats_.triangles += r.count / 3;
}

// Adds two textured quads per glyph, outline and fill, to the range that BuildSprites has opened,
// and may run twice in a frame when the atlas overflows.
void GlRenderer::AddLabels(const std::vector<const TextLabel3D*>& labels, const FrameView& v) {
    SpriteBatch& b = *sprites_;
    const float invW = 1.0f / static_cast<float>(atlas_.size());
    const float invH = 1.0f / static_cast<float>(atlas_.height());
    for (const TextLabel3D* l : labels) {
        if (!l->Visible()) continue;
        const Font* font = l->bold ? Font::Bold() : Font::Regular();
        if (!font) continue;
        const Vec3 anchor = l->object()->position();
        // Depth along the view direction rather than straight distance, because that is what
        // perspective divides by. Labels behind the camera or almost touching it are dropped.
        const float dist = glm::dot(anchor - v.cameraPosition, v.cameraForward);
        if (dist <= 0.01f) continue;
        const float worldLine =
            l->WorldLine(dist, v.pixelsPerUnitAtOne, static_cast<float>(height_));
        // Rasterise at the size the label appears on screen, so it is sharp near and far.
        const float screenLine = worldLine * v.pixelsPerUnitAtOne / dist;
        const float perPx = font->LineHeight(1.0f);
        // A 0.5 unit line at depth 10 with 540 pixels per unit is 27 pixels high; if the font's
        // line is 1.25 times its size, that gives 21.6, rounded to 22.
        const int px =
            std::clamp(static_cast<int>(std::lround(screenLine / perPx)), kMinLabelPx, kMaxLabelPx);
        // Measured from the rounded and clamped size, so the label keeps its world height whatever
        // size its glyphs were rasterised at.
        const float unitsPerPixel = worldLine / font->LineHeight(static_cast<float>(px));
        const Vec3 right = (l->billboard ? v.cameraRight : l->object()->right()) * unitsPerPixel;
        const Vec3 up = (l->billboard ? v.cameraUp : l->object()->up()) * unitsPerPixel;
        const TextLayoutResult layout = TextLayout::Layout(*font, l->text, static_cast<float>(px),
                                                           UIRect{}, TextAlign::Center, false);
        ++stats_.labels;
        // The first pass lays the outline colour down shifted right and down, by px / 16 but at
        // least one raster pixel (4 at size 64), and the second puts the text over it.
        for (int pass = 0; pass < 2; ++pass) {
            const Vec4 color = pass == 0 ? l->outlineColor : l->color;
            if (color.a <= 0.0f) continue;
            const float shift = pass == 0 ? std::max(1.0f, px / 16.0f) : 0.0f;
            for (const PlacedGlyph& g : layout.glyphs) {
                const AtlasGlyph* a = atlas_.Get(*font, g.codepoint, px);
                // Glyphs without a place in the atlas or without pixels, such as a space, add no
                // quad.
                if (!a || a->width == 0) continue;
                const float x0 = g.x + a->left + shift, y0 = g.baseline + a->top + shift;
                const float x1 = x0 + a->width, y1 = y0 + a->height;
                // Layout runs downwards in y and the world upwards, hence the minus.
                auto at = [&](float x, float y) { return anchor + right * x - up * y; };
                b.Quad4(at(x0, y0), at(x1, y0), at(x1, y1), at(x0, y1), color,
                        Vec4(a->x * invW, a->y * invH, (a->x + a->width) * invW,
                             (a->y + a->height) * invH));
            }
        }
    }
}

// Puts the sprites of all modes into one batch and uploads it once; DrawSprites later picks out
// the ranges of its mode. It must therefore run before the first sprite pass.
void GlRenderer::BuildSprites(const FrameView& v, const RenderTarget&) {
    SpriteBatch& b = *sprites_;
    b.Clear();
    b.Begin(SpriteBatch::kShadow);
    for (const BlobShadow* s : drawables_.shadows) {
        const Vec3 p = s->object()->position();
        const float height = std::max(0.0f, p.y + s->heightOffset - s->groundY);
        // The shadow grows and pales as its object rises: at height 1 with a fade height of 4,
        // fade is 0.75 and the radius grows by 1.125. A fade height of zero or less turns fading
        // off.
        const float fade = s->fadeHeight > 0 ? Clamp01(1.0f - height / s->fadeHeight) : 1.0f;
        if (fade <= 0.0f || s->radius <= 0.0f) continue;
        const float r = s->radius * (1.0f + 0.5f * (1.0f - fade));
        b.Quad({p.x, s->groundY + kShadowLift, p.z}, {r, 0, 0}, {0, 0, r},
               Vec4(0.0f, 0.0f, 0.0f, Clamp01(s->strength) * fade));
    }

    std::vector<ParticleSample> samples;
    for (const ParticleEffect* e : drawables_.effects) {
        e->Sample(samples);
        const bool confetti = e->kind == ParticleEffect::Kind::Confetti;
        // Each effect opens a range of its own, so one mode can have several; DrawSprites loops
        // over them.
        b.Begin(confetti ? SpriteBatch::kConfetti : SpriteBatch::kSpark);
        for (const ParticleSample& p : samples) {
            const float c = std::cos(p.angle), s = std::sin(p.angle);
            // Turns the camera's right and up axes by the particle's angle, so the quad faces the
            // viewer while spinning. Confetti is 0.6 times as high as it is wide, sparks are
            // square.
            const Vec3 r = (c * v.cameraRight + s * v.cameraUp) * (p.size * 0.5f);
            const Vec3 u =
                (-s * v.cameraRight + c * v.cameraUp) * (p.size * (confetti ? 0.3f : 0.5f));
            b.Quad(p.position, r, u, p.color);
        }
        stats_.particles += static_cast<int>(samples.size());
    }

    // Text is the last range opened, which is what lets RestartLastRange below throw away the
    // labels alone.
    b.Begin(SpriteBatch::kText);
    const int labelsBefore = stats_.labels;
    AddLabels(drawables_.labels, v);
    if (atlas_.full()) {
        // A glyph found no room: start the atlas afresh and lay the labels out again, rather
        // than drawing names with letters missing.
        atlas_.Clear();
        // The first attempt has already counted its labels, so the count goes back before they are
        // laid out again. There is one retry only; a glyph that still finds no room is left out.
        stats_.labels = labelsBefore;
        b.RestartLastRange();
        AddLabels(drawables_.labels, v);
    }
    b.Upload();
}

// Needs BuildSprites to have filled the batch, and the blend, depth and culling state that
// DrawScene sets.
void GlRenderer::DrawSprites(int mode, const FrameView& v) {
    GlShader& shader = *spriteShaders_[mode];
    if (!shader.valid()) return;
    const auto ranges = sprites_->RangesOf(static_cast<SpriteBatch::Mode>(mode));
    if (ranges.empty()) return;
    shader.Use();
    shader.Set("uViewProj", v.viewProj);
    shader.Set("uTexture", 0);
    if (mode == SpriteBatch::kText) {
        glActiveTexture(GL_TEXTURE0);
        // Synced only now, when every label glyph of the frame has been placed in the atlas.
        glBindTexture(GL_TEXTURE_2D, atlasTexture_.Sync(atlas_));
    }
    // Pulls the shadows slightly towards the viewer in depth, on top of kShadowLift, so the ground
    // they lie on does not flicker through them.
    if (mode == SpriteBatch::kShadow)
        glPolygonOffset(-1.0f, -1.0f), glEnable(GL_POLYGON_OFFSET_FILL);
    sprites_->Bind();
    for (const auto& r : ranges) {
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(r.first), static_cast<GLsizei>(r.count));
        ++stats_.drawCalls;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

// Copies the picture at the size of the last Render, as four bytes a pixel with the top row first.
bool GlRenderer::ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) {
    if (width_ <= 0 || height_ <= 0) return false;
    width = width_;
    height = height_;
    const std::size_t row = static_cast<std::size_t>(width_) * 4;
    // Read into a scratch buffer and then copied row by row: with a height of 3, output row 0
    // comes from GL row 2.
    std::vector<std::uint8_t> flipped(row * height_);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    rgba.resize(flipped.size());
    // GL rows are bottom up; pictures are top down.
    for (int y = 0; y < height_; ++y)
        std::copy_n(flipped.begin() + static_cast<std::ptrdiff_t>((height_ - 1 - y) * row), row,
                    rgba.begin() + static_cast<std::ptrdiff_t>(y * row));
    return glGetError() == GL_NO_ERROR;
}

}  // namespace platform
