#pragma once
// The renderer's shader bodies, in the GLSL subset of "330 core" and "300 es" (GlShader adds the
// version line). Lighting is a sun (Lambert, wrapped a little so shaded sides keep their colour)
// plus a hemispheric ambient; distance haze blends far things towards the sky's horizon colour.
// Pixel work is kept small: a software rasteriser (and a phone) pays for every instruction.

namespace platform::shaders {

inline constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
uniform vec2 uUvScale;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform float uUnlit;
uniform float uDoubleSided;
uniform vec3 uCameraPosition;
uniform float uHazeDensity;
out vec2 vUv;
out vec4 vTint;
out float vHaze;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec3 n = normalize(uNormalMatrix * aNormal);
    float facing = dot(n, -uSunDirection);
    // Two-sided surfaces (nets, flags) are lit on whichever side faces the sun.
    facing = mix(facing, abs(facing), uDoubleSided);
    float sun = max((facing + 0.15) / 1.15, 0.0);
    vec3 ambient = uAmbient * (0.8 + 0.2 * n.y);
    vec3 light = mix(ambient + uSunColor * sun, vec3(1.0), uUnlit);
    vUv = aUv * uUvScale;
    vTint = vec4(aColor.rgb * light, aColor.a);
    vec3 fromCamera = world.xyz - uCameraPosition;
    vHaze = min(dot(fromCamera, fromCamera) * uHazeDensity * uHazeDensity, 0.6);
    gl_Position = uViewProj * world;
}
)";

// The mesh vertex step for a figure drawn as one mesh: each vertex names its rigid part, whose
// world and normal matrices come from a palette set once per figure.
inline constexpr int kMaxFigureParts = 24;
inline constexpr const char* kFigureVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in float aPart;
uniform mat4 uParts[24];
uniform mat3 uPartNormals[24];
uniform mat4 uViewProj;
uniform vec2 uUvScale;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform float uUnlit;
uniform float uDoubleSided;
uniform vec3 uCameraPosition;
uniform float uHazeDensity;
out vec2 vUv;
out vec4 vTint;
out float vHaze;
void main() {
    int part = int(aPart + 0.5);
    vec4 world = uParts[part] * vec4(aPosition, 1.0);
    vec3 n = normalize(uPartNormals[part] * aNormal);
    float facing = dot(n, -uSunDirection);
    facing = mix(facing, abs(facing), uDoubleSided);
    float sun = max((facing + 0.15) / 1.15, 0.0);
    vec3 ambient = uAmbient * (0.8 + 0.2 * n.y);
    vec3 light = mix(ambient + uSunColor * sun, vec3(1.0), uUnlit);
    vUv = aUv * uUvScale;
    vTint = vec4(aColor.rgb * light, aColor.a);
    vec3 fromCamera = world.xyz - uCameraPosition;
    vHaze = min(dot(fromCamera, fromCamera) * uHazeDensity * uHazeDensity, 0.6);
    gl_Position = uViewProj * world;
}
)";

// Lighting and haze are per vertex (the models are low-poly and flat-shaded; the haze is a few
// per cent, growing with the square of the distance), so a pixel costs one texture read. The
// vertex colour comes already lit: every value passed to the pixels is one more to interpolate
// per pixel, and a software rasteriser pays for each.
inline constexpr const char* kMeshFragment = R"(
in vec2 vUv;
in vec4 vTint;
in float vHaze;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform vec3 uHazeColor;
out vec4 fragColor;
void main() {
    vec4 base = texture(uTexture, vUv) * uColor * vTint;
    fragColor = vec4(mix(base.rgb, uHazeColor, vHaze), base.a);
}
)";

// A full-screen triangle from gl_VertexID at the far plane, drawn after the opaque scene so only
// uncovered pixels pay for it, and scissored to the part of the screen above the horizon (the
// clear colour is its ground colour). The view ray is linear across the screen, so it is made per
// vertex.
inline constexpr const char* kSkyVertex = R"(
uniform mat4 uInverseViewProj;
out vec3 vRay;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 nearP = uInverseViewProj * vec4(p, -1.0, 1.0);
    vec4 farP = uInverseViewProj * vec4(p, 1.0, 1.0);
    vRay = farP.xyz / farP.w - nearP.xyz / nearP.w;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

inline constexpr const char* kSkyFragment = R"(
in vec3 vRay;
uniform vec4 uTop;
uniform vec4 uHorizon;
out vec4 fragColor;
void main() {
    float up = vRay.y * inversesqrt(dot(vRay, vRay));
    float t = sqrt(clamp(up, 0.0, 1.0));
    vec3 sky = mix(uHorizon.rgb, uTop.rgb, t);
    fragColor = vec4(up >= 0.0 ? sky : uHorizon.rgb * 0.85, 1.0);
}
)";

// World-space quads: blob shadows, confetti, sparks and label text, each kind its own program
// (a software rasteriser runs every side of a branch, so one program choosing by a uniform would
// make confetti pay for the shadow's falloff and the text's texture read). No discard: the sprites
// never write depth, a fragment of alpha 0 blends to nothing, and a program without discard keeps
// the depth test ahead of its shading, so sprites hidden behind the scene cost little.
inline constexpr const char* kSpriteVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

#define FOOTBALL_SPRITE_FRAGMENT_HEAD \
    "in vec2 vUv;\nin vec4 vColor;\nuniform sampler2D uTexture;\nout vec4 fragColor;\n"

inline constexpr const char* kShadowFragment = FOOTBALL_SPRITE_FRAGMENT_HEAD R"(
void main() {
    float r = length(vUv * 2.0 - 1.0);
    float a = 1.0 - smoothstep(0.15, 1.0, r);
    fragColor = vec4(vColor.rgb, vColor.a * a * a);
}
)";
inline constexpr const char* kConfettiFragment =
    FOOTBALL_SPRITE_FRAGMENT_HEAD "void main() { fragColor = vColor; }\n";
inline constexpr const char* kSparkFragment = FOOTBALL_SPRITE_FRAGMENT_HEAD R"(
void main() {
    float r = length(vUv * 2.0 - 1.0);
    float a = clamp(1.0 - r, 0.0, 1.0);
    fragColor = vec4(mix(vColor.rgb, vec3(1.0), a * a), vColor.a * a);
}
)";
inline constexpr const char* kLabelFragment = FOOTBALL_SPRITE_FRAGMENT_HEAD R"(
void main() { fragColor = vec4(vColor.rgb, vColor.a * texture(uTexture, vUv).r); }
)";

#undef FOOTBALL_SPRITE_FRAGMENT_HEAD

// UI in drawable pixels. Rounded corners from a distance field, so edges are crisp at any size.
// One program per kind of rectangle, so a pixel pays only for what its rectangle needs: a
// software rasteriser runs both sides of a branch. The UI pass gives the distance field only
// the rim of a rounded rectangle; its inside is drawn flat.
// aShape: the fragment's offset from the rectangle's centre (xy) and the half size (zw).
inline constexpr const char* kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aShape;
layout(location = 4) in float aRadius;
uniform vec2 uViewport;
out vec2 vUv;
out vec4 vColor;
out vec4 vShape;
out float vRadius;
void main() {
    vUv = aUv;
    vColor = aColor;
    vShape = aShape;
    vRadius = aRadius;
    vec2 ndc = aPosition / uViewport * 2.0 - 1.0;
    gl_Position = vec4(ndc.x, -ndc.y, 0.0, 1.0);
}
)";

#define FOOTBALL_UI_FRAGMENT_HEAD                                         \
    "in vec2 vUv;\nin vec4 vColor;\nin vec4 vShape;\nin float vRadius;\n" \
    "uniform sampler2D uTexture;\nout vec4 fragColor;\n"
#define FOOTBALL_UI_ROUND                                                      \
    "    vec2 q = abs(vShape.xy) - vShape.zw + vRadius;\n"                     \
    "    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vRadius;\n" \
    "    c.a *= clamp(0.5 - d, 0.0, 1.0);\n"

// A plain rectangle, or the inside of a rounded one.
inline constexpr const char* kUiFlatFragment =
    FOOTBALL_UI_FRAGMENT_HEAD "void main() { fragColor = vColor; }\n";
// The rim of a rounded rectangle.
inline constexpr const char* kUiRoundFragment = FOOTBALL_UI_FRAGMENT_HEAD
    "void main() {\n    vec4 c = vColor;\n" FOOTBALL_UI_ROUND "    fragColor = c;\n}\n";
inline constexpr const char* kUiImageFragment =
    FOOTBALL_UI_FRAGMENT_HEAD "void main() { fragColor = vColor * texture(uTexture, vUv); }\n";
inline constexpr const char* kUiImageRoundFragment = FOOTBALL_UI_FRAGMENT_HEAD
    "void main() {\n    vec4 c = vColor * texture(uTexture, vUv);\n" FOOTBALL_UI_ROUND
    "    fragColor = c;\n}\n";
// Text coverage from the glyph atlas.
inline constexpr const char* kUiTextFragment = FOOTBALL_UI_FRAGMENT_HEAD
    "void main() {\n    vec4 c = vColor;\n    c.a *= texture(uTexture, vUv).r;\n"
    "    fragColor = c;\n}\n";

#undef FOOTBALL_UI_FRAGMENT_HEAD
#undef FOOTBALL_UI_ROUND

}  // namespace platform::shaders
