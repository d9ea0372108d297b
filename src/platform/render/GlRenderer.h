#pragma once
// The OpenGL renderer (3.3 core or ES 3.0, one shader source for both). Needs a current GL
// context when made and for every call; the desktop backend owns both.
//
// A frame: clear; sky gradient; opaque meshes (front faces, depth); blob shadows; transparent
// meshes back to front; particles; 3D text labels; the UI draw lists. Characters are posed by
// their animators just before drawing, so headless runs never sample poses.

#include <memory>
#include <vector>

#include "platform/render/GlAtlasTexture.h"
#include "platform/render/GlFigureBatch.h"
#include "platform/render/GlShader.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneDrawables.h"

namespace platform {

class BlobShadow;
class Camera;
class ParticleEffect;
class TextLabel3D;
class FigureBatch;
class MeshRenderer;
class SpriteBatch;
class TextLabel3D;
class UiPass;

class GlRenderer : public Renderer {
  public:
    // es: the context is OpenGL ES 3.0 (else desktop 3.3 core).
    explicit GlRenderer(bool es);
    ~GlRenderer() override;

    const char* Name() const override { return es_ ? "gles3" : "gl33"; }
    // False when a shader failed to build (the log says which and why).
    bool ok() const;
    void Render(const Scene* scene, const std::vector<const DrawList*>& ui,
                const RenderTarget& target) override;
    bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) override;

    // Drawn for submeshes without a material: loud on purpose.
    static const MaterialPtr& MissingMaterial();

    // The colour the sky shows below the horizon, where nothing is drawn.
    static Vec3 SkyGroundColor(const Camera& camera);
    // Framebuffer pixels (origin bottom left) holding every pixel where the sky looks at or
    // above the horizon, a little generously; empty when the view is all below it.
    struct SkyBox {
        int x = 0, y = 0, width = 0, height = 0;
        bool empty = true;
    };
    static SkyBox SkyAboveHorizon(const Mat4& inverseViewProj, int width, int height);

  private:
    struct FrameView;
    struct MeshDraw;
    static void UseLitShader(GlShader& shader, const FrameView& v, const Camera& camera);
    // One FigureBatch of this frame: its parts (the gather's) and their pose.
    struct FigureWork {
        const FigureBatch* batch = nullptr;
        const std::vector<const MeshRenderer*>* parts = nullptr;
        std::vector<GlFigureBatch::Key> keys;
        const std::vector<bool>* drawn = nullptr;  // on a layer the camera draws
        std::vector<Mat4> bones;
        std::vector<glm::mat3> normals;
        const GlFigureBatch* gpu = nullptr;
        bool visible = false;
    };
    void DrawScene(const Scene& scene, const Camera& camera, const RenderTarget& target);
    void DrawFigures(const FrameView& view, const Camera& camera);
    void DrawSky(const FrameView& view, const Camera& camera);
    void DrawMesh(const MeshDraw& d, const FrameView& view);
    void BuildSprites(const FrameView& view, const RenderTarget& target);
    // The 3D labels' glyph quads, into the sprite batch's open text range.
    void AddLabels(const std::vector<const TextLabel3D*>& labels, const FrameView& v);
    void DrawSprites(int mode, const FrameView& view);

    bool es_;
    std::shared_ptr<int> context_ = std::make_shared<int>(0);  // GPU copies check it is alive
    GlShader meshShader_;
    GlShader figureShader_;
    GlShader skyShader_;
    // One program per sprite mode (SpriteBatch::Mode).
    std::unique_ptr<GlShader> spriteShaders_[4];
    GLuint emptyVao_ = 0;
    std::shared_ptr<Texture> white_;
    GlyphAtlas atlas_;
    const Scene* atlasScene_ = nullptr;  // the scene the atlas's text was laid out for
    GlAtlasTexture atlasTexture_;
    std::unique_ptr<SpriteBatch> sprites_;
    std::unique_ptr<UiPass> ui_;
    // This frame's meshes, figures and sprite sources, and the figures' poses.
    SceneDrawables drawables_;
    std::vector<FigureWork> figures_;
    // One material group of one figure, in the order the figures are drawn.
    struct FigureDraw {
        const FigureWork* figure;
        const GlFigureBatch::Group* group;
        const Texture* texture;
    };
    std::vector<FigureDraw> figureDraws_;
    int width_ = 0, height_ = 0;
    // Pipeline-statistics queries in a ring, read a few frames later (0: not supported).
    static constexpr int kQueries = 3;
    GLuint fragmentQueries_[kQueries] = {};
    bool queryPending_[kQueries] = {};
    int queryNext_ = 0;
    std::int64_t lastFragments_ = -1;
};

}  // namespace platform
