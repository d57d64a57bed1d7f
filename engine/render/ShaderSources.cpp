/*
 * Holds the text of three shader pairs: lit or unlit meshes, depth alone, and the sky. The bodies
 * have no version line and set no feature defines; both go in front when a program is built, so
 * one body serves many variants. The mesh vertex stage moves points to world space and hands on
 * just what the enabled features read, and its fragment stage declares its inputs under the same
 * conditions. Both stages of a pair must therefore be built with the same defines.
 */
#include "engine/render/ShaderSources.h"

// Colours arrive as sRGB and are squared into (nearly) linear light for shading, then the square root goes
// back out: an exact round trip for unlit surfaces, cheap on software rasterisers, and light adds up as it
// should on lit ones. Each feature of the mesh shader is compiled in only for the draws that use it (a
// software rasteriser pays for every branch at every pixel, and for every output at every vertex):
// TEXTURED, VERTEX_COLOR, LIT, POINT_LIGHTS and SHADOWED (lit only), FOG_LINEAR or FOG_EXP. SKINNED places
// each vertex by one of up to 16 joints' matrices (a whole animal in one draw), in the mesh and depth
// shaders. FLAT_FACETS takes a face's normal and vertex colour from its last corner, not blended.

namespace ww {

// FACET is used but not defined here, so the defines must supply it (it may be empty) whenever LIT
// or VERTEX_COLOR is on. SHADOWED reads v_normal and so needs LIT. A mat4 attribute takes four
// locations, so the instance matrix fills 4 to 7, which is why the instance colour sits at 8 and
// the joint at 9. Adding 0.5 before the cut to int rounds the joint: 2.9999 gives 3, not 2.
std::string_view ShaderSources::meshVertex() {
    // The shadow position is passed on without a division by w, so u_shadowMatrix must be affine,
    // as for a sun's parallel light, and must already map into the 0 to 1 range that the fragment
    // stage tests.
    return R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_uv;
#ifdef SKINNED
// A whole jointed model in one draw: each vertex lies in its joint's space.
layout(location = 9) in float a_joint;
uniform mat4 u_joints[16]; // each joint's object to world
#endif
#ifdef INSTANCED
layout(location = 4) in mat4 a_instanceMatrix; // object to world
layout(location = 8) in vec4 a_instanceColor;
#else
uniform mat4 u_model;
uniform mat3 u_normalMatrix;
#endif
uniform mat4 u_viewProjection;
#if defined(FOG_LINEAR) || defined(FOG_EXP) || defined(SHADOWED) || defined(POINT_LIGHTS)
#define WORLD_POSITION
out vec3 v_worldPos;
#endif
#ifdef LIT
FACET out vec3 v_normal;
#endif
#ifdef VERTEX_COLOR
FACET out vec4 v_color;
#endif
#ifdef TEXTURED
out vec2 v_uv;
#endif
#ifdef SHADOWED
uniform mat4 u_shadowMatrix;
uniform float u_shadowNormalOffset;
out vec3 v_shadowPos;
#ifdef FLAT_FACETS
flat out vec3 v_shadowPush;
#endif
#endif
void main() {
#if defined(SKINNED)
    mat4 joint = u_joints[int(a_joint + 0.5)];
    vec4 world = joint * vec4(a_position, 1.0);
#elif defined(INSTANCED)
    vec4 world = a_instanceMatrix * vec4(a_position, 1.0);
#else
    vec4 world = u_model * vec4(a_position, 1.0);
#endif
#ifdef WORLD_POSITION
    v_worldPos = world.xyz;
#endif
#ifdef LIT
#if defined(SKINNED)
    // Joints turn their parts without stretching them.
    v_normal = normalize(mat3(joint) * a_normal);
#elif defined(INSTANCED)
    v_normal = normalize(mat3(a_instanceMatrix) * a_normal);
#else
    v_normal = normalize(u_normalMatrix * a_normal);
#endif
#endif
#ifdef VERTEX_COLOR
#ifdef INSTANCED
    v_color = a_color * a_instanceColor;
#else
    v_color = a_color;
#endif
#endif
#ifdef TEXTURED
    v_uv = a_uv;
#endif
#ifdef SHADOWED
    // Pushing the lookup out along the normal keeps lit faces from shadowing themselves (acne).
#ifdef FLAT_FACETS
    // Only the face's last corner has its normal, so the push is the face's and added per pixel.
    v_shadowPos = (u_shadowMatrix * world).xyz;
    v_shadowPush = mat3(u_shadowMatrix) * (v_normal * u_shadowNormalOffset);
#else
    v_shadowPos = (u_shadowMatrix * vec4(world.xyz + v_normal * u_shadowNormalOffset, 1.0)).xyz;
#endif
#endif
    gl_Position = u_viewProjection * world;
}
)";
}

// Only the tint, texture and vertex colour product is squared; light and fog colours are used as
// they arrive and so must already be linear. An unlit 0.5 becomes 0.25 and leaves as 0.5 again.
// Ambient light goes by the normal's height: all sky at y = 1, all ground at -1, half of each at
// 0. A point light fades with the square of the range left, so at half its range it gives a
// quarter of its colour. Counts above four use the first four lights.
std::string_view ShaderSources::meshFragment() {
    // Shadow strength sets how dark full shade is: at 0.6, no lit taps leave 0.4 of the sun, two
    // of four leave 0.7 and four leave all of it. The fade is measured on the ground plane, so a
    // radius of 40 blends the shadow out between 30 and 40 from the centre, whatever the height.
    // Linear fog from 10 to 30 is half fog at 20; the max keeps equal start and end from dividing
    // by zero.
    return R"(
#if defined(FOG_LINEAR) || defined(FOG_EXP) || defined(SHADOWED) || defined(POINT_LIGHTS)
in vec3 v_worldPos;
#endif
#ifdef LIT
FACET in vec3 v_normal;
uniform vec3 u_sunDirection; // towards the sun
uniform vec3 u_sunColor;
uniform vec3 u_ambientSky;
uniform vec3 u_ambientGround;
#endif
#ifdef VERTEX_COLOR
FACET in vec4 v_color;
#endif
#ifdef TEXTURED
in vec2 v_uv;
uniform sampler2D u_texture;
#endif
#ifdef SHADOWED
in vec3 v_shadowPos;
#ifdef FLAT_FACETS
flat in vec3 v_shadowPush;
#endif
uniform sampler2DShadow u_shadowMap;
uniform vec4 u_shadow;       // texel size, strength, unused, unused
uniform vec4 u_shadowFade;   // centre xyz, radius
#endif
#ifdef POINT_LIGHTS
uniform int u_pointCount;
uniform vec4 u_pointPosition[4]; // xyz, range
uniform vec3 u_pointColor[4];
#endif
#if defined(FOG_LINEAR) || defined(FOG_EXP)
uniform vec3 u_cameraPosition;
uniform vec3 u_fogColor;
uniform vec4 u_fog;          // unused, start, end, density
#endif
uniform vec4 u_tint;
out vec4 o_color;

#ifdef SHADOWED
float sunVisibility() {
    vec3 p = v_shadowPos;
#ifdef FLAT_FACETS
    p += v_shadowPush;
#endif
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    // Past the faded ring the taps would change nothing: a draw that reaches across it (a ground patch)
    // skips them there.
    float fade = smoothstep(u_shadowFade.w * 0.75, u_shadowFade.w, length(v_worldPos.xz - u_shadowFade.xz));
    if (fade >= 1.0) return 1.0;
    float t = u_shadow.x;
    // Four filtered taps: each is already a 2x2 comparison, so edges come out soft.
    float s = texture(u_shadowMap, vec3(p.xy + vec2(-0.75, -0.75) * t, p.z));
    s += texture(u_shadowMap, vec3(p.xy + vec2(0.75, -0.75) * t, p.z));
    s += texture(u_shadowMap, vec3(p.xy + vec2(-0.75, 0.75) * t, p.z));
    s += texture(u_shadowMap, vec3(p.xy + vec2(0.75, 0.75) * t, p.z));
    return mix(1.0 - u_shadow.y * (1.0 - s * 0.25), 1.0, fade);
}
#endif

void main() {
#ifdef TEXTURED
    vec4 base = u_tint * texture(u_texture, v_uv);
#else
    vec4 base = u_tint;
#endif
#ifdef VERTEX_COLOR
    base *= v_color;
#endif
    vec3 albedo = base.rgb * base.rgb;
    vec3 color = albedo;
#ifdef LIT
    vec3 n = normalize(v_normal);
    if (!gl_FrontFacing) n = -n;
    float sun = max(dot(n, u_sunDirection), 0.0);
#ifdef SHADOWED
    if (sun > 0.0) sun *= sunVisibility();
#endif
    vec3 light = mix(u_ambientGround, u_ambientSky, n.y * 0.5 + 0.5) + u_sunColor * sun;
#ifdef POINT_LIGHTS
    for (int i = 0; i < 4; ++i) {
        if (i >= u_pointCount) break;
        vec3 d = u_pointPosition[i].xyz - v_worldPos;
        float dist = length(d);
        float reach = clamp(1.0 - dist / u_pointPosition[i].w, 0.0, 1.0);
        light += u_pointColor[i] * reach * reach * max(dot(n, d / max(dist, 0.0001)), 0.0);
    }
#endif
    color = albedo * light;
#endif
#if defined(FOG_LINEAR)
    float dist = length(v_worldPos - u_cameraPosition);
    color = mix(color, u_fogColor, clamp((dist - u_fog.y) / max(u_fog.z - u_fog.y, 0.001), 0.0, 1.0));
#elif defined(FOG_EXP)
    float dist = length(v_worldPos - u_cameraPosition);
    color = mix(color, u_fogColor, 1.0 - exp(-(u_fog.w * dist) * (u_fog.w * dist)));
#endif
    o_color = vec4(sqrt(max(color, vec3(0.0))), base.a);
}
)";
}

// Takes the same attribute locations and the same order of choice (SKINNED, then INSTANCED, then
// u_model) as the mesh shader, so a mesh's depth lands where its surface is drawn.
std::string_view ShaderSources::depthVertex() {
    return R"(
layout(location = 0) in vec3 a_position;
#ifdef SKINNED
layout(location = 9) in float a_joint;
uniform mat4 u_joints[16]; // each joint's object to world
#endif
#ifdef INSTANCED
layout(location = 4) in mat4 a_instanceMatrix; // object to world
#else
uniform mat4 u_model;
#endif
uniform mat4 u_viewProjection;
void main() {
#if defined(SKINNED)
    gl_Position = u_viewProjection * u_joints[int(a_joint + 0.5)] * vec4(a_position, 1.0);
#elif defined(INSTANCED)
    gl_Position = u_viewProjection * a_instanceMatrix * vec4(a_position, 1.0);
#else
    gl_Position = u_viewProjection * u_model * vec4(a_position, 1.0);
#endif
}
)";
}

// The depth comes from the rasteriser; the constant colour carries nothing.
std::string_view ShaderSources::depthFragment() {
    return R"(
out vec4 o_color;
void main() { o_color = vec4(1.0); }
)";
}

// Reads no attributes: draw it as three vertices. Their numbers 0, 1 and 2 give the corners (-1,
// -1), (3, -1) and (-1, 3), which cover the whole screen. It lies at depth 1, so with depth
// testing on and the buffer cleared to 1, the test must let equal depths through.
std::string_view ShaderSources::skyVertex() {
    return R"(
uniform mat4 u_inverseViewProjection;
out vec4 v_near;
out vec4 v_far;
void main() {
    // One triangle that covers the screen. Its w is 1, so the points on the near and far planes
    // interpolate linearly and the fragment shader needs no matrix.
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    v_near = u_inverseViewProjection * vec4(p, -1.0, 1.0);
    v_far = u_inverseViewProjection * vec4(p, 1.0, 1.0);
    gl_Position = vec4(p, 1.0, 1.0);
}
)";
}

// The view direction runs from the near point to the far one, each divided by its own w here,
// after interpolation. u_sunDirection must have length 1, since the sun's disc depends on tiny
// differences of the cosine: full within about 1.4 degrees and gone by 2. Around it lie a tight
// glow (the 24th power) and a wide one (the 4th). Haze is full at the horizon, half at a height of
// 0.15 and gone from 0.3.
std::string_view ShaderSources::skyFragment() {
    return R"(
in vec4 v_near;
in vec4 v_far;
uniform vec3 u_top;
uniform vec3 u_horizon;
uniform vec3 u_bottom;
uniform vec3 u_sunDirection;
uniform vec3 u_sunColor;
uniform vec3 u_fogColor;
uniform float u_haze;
out vec4 o_color;
void main() {
    vec3 dir = normalize(v_far.xyz / v_far.w - v_near.xyz / v_near.w);
    float y = dir.y;
    // One power for both halves and the sun's glows by products: a software rasteriser works out both
    // sides of a choice and every pow at every sky pixel.
    bool up = y >= 0.0;
    vec3 c = mix(u_horizon, up ? u_top : u_bottom, pow(abs(y), up ? 0.55 : 0.45));
    float s = max(dot(dir, u_sunDirection), 0.0);
    float s2 = s * s, s4 = s2 * s2, s8 = s4 * s4;
    c += u_sunColor * (smoothstep(0.9994, 0.9997, s) * 1.5 + s8 * s8 * s8 * 0.35 + s4 * 0.06);
    // Distance fog meets the sky at the horizon, so far hills fade into it without a seam.
    c = mix(c, u_fogColor, u_haze * (1.0 - smoothstep(0.0, 0.3, abs(y))));
    o_color = vec4(sqrt(max(c, vec3(0.0))), 1.0);
}
)";
}

}  // namespace ww
