#include "engine/render/Renderer.h"

// The forward renderer. Per frame: the sun (first enabled directional Light, else the active scene's
// RenderSettings), then each camera: its shadow map when it is a world camera (one that clears to sky or
// colour; a depth-clearing weapon camera reuses the last one), clear, instanced and single meshes culled
// against the view, the sky behind them, then transparent meshes back to front. Overlays, captures and the
// swap follow. All GL state a pass needs is set at its start, since overlays (ImGui) change it freely.

#include <SDL.h>
#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat3x3.hpp>
#include <limits>
#include <string>
#include <tuple>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/GpuContext.h"
#include "engine/render/GpuObjects.h"
#include "engine/render/InstancedMeshRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/ShaderSources.h"
#include "engine/render/Texture.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace ww {

namespace {

constexpr int kShadowMapSize = 1024;
constexpr int kMaxPointLights = 4;

glm::vec3 toLinear(glm::vec3 c) {
    return c * c;
}

bool onLayer(const Component& c, uint32_t mask) {
    return (mask >> c.sceneObject().layer()) & 1u;
}

float maxScale(const glm::mat4& m) {
    return std::max(
        {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))});
}

// The sun and the light of this frame.
struct Sun {
    glm::vec3 towards{0.0f, 1.0f, 0.0f};  // unit vector pointing at the sun
    glm::vec3 color{1.0f};                // linear, intensity included
    bool shadows = true;
};

// What every draw of one camera shares.
struct Pass {
    glm::mat4 viewProjection{1.0f};
    glm::vec3 cameraPosition{0.0f};
};

// What a pass draws: inside the volume and, for fogged instances, nearer than where the fog is complete.
struct Cull {
    Frustum frustum;
    glm::vec3 eye{0.0f};
    float fogLimit = std::numeric_limits<float>::infinity();
    bool nearFirst = false;
};

// Metres beyond which fog hides everything (infinite without fog).
float fogLimit(const RenderSettings& s) {
    switch (s.fogMode) {
        case RenderSettings::FogMode::Linear:
            return std::max(s.fogStart, s.fogEnd);
        case RenderSettings::FogMode::Exponential:
            // 1 - exp(-(d * density)^2) passes 0.995 at d = sqrt(ln 200) / density.
            return s.fogDensity > 0.0f ? 2.3f / s.fogDensity : std::numeric_limits<float>::infinity();
        case RenderSettings::FogMode::None:
            break;
    }
    return std::numeric_limits<float>::infinity();
}

struct PointLightSet {
    int count = 0;
    glm::vec4 position[kMaxPointLights];
    glm::vec3 color[kMaxPointLights];
};

}  // namespace

struct Renderer::Impl {
    Engine& engine;
    SDL_Window* window;
    SDL_GLContext context;
    bool gles;
    bool ready = false;

    // The shaded programs, [textured + 2 * point lights][instanced]: software rasterisers run every branch
    // of a shader for every pixel, so what a draw does not use is compiled out rather than skipped.
    ShaderProgram mesh[4][2], depth[2], sky;  // [instanced]
    // Which pass each shaded program last had its uniforms for; a program gets them when first used in one.
    unsigned passSerial = 0;
    unsigned programPass[4][2] = {};
    const Pass* pass = nullptr;
    const RenderSettings* passLook = nullptr;
    PointLightSet passLights;
    GLuint skyVao = 0, shadowFramebuffer = 0, shadowTexture = 0;
    std::shared_ptr<Texture> white = Texture::solid(255, 255, 255);
    std::vector<GLuint> instanceBuffers;
    size_t nextInstanceBuffer = 0;
    std::vector<InstancedMeshRenderer::Instance> visibleInstances;
    // Single meshes of the pass: opaque ones to draw, transparent ones by distance.
    struct VisibleMesh {
        const MeshRenderer* renderer;
        const Mesh* mesh;  // the renderer's mesh or one of its lods
        glm::mat4 model;
    };
    std::vector<VisibleMesh> visibleMeshes;
    std::vector<std::pair<float, VisibleMesh>> transparentMeshes;
    // Culled instances of one draw: distance from the eye and index.
    using NearList = std::vector<std::pair<float, uint32_t>>;
    NearList nearest;

    struct Overlay {
        int id, order;
        std::function<void()> draw;
    };
    std::vector<Overlay> overlays;
    int nextOverlayId = 1;
    std::vector<std::function<void(const Bitmap&)>> captures;

    std::unique_ptr<RenderSettings> defaultLook;
    Sun sun;
    bool shadowValid = false;
    glm::mat4 shadowMatrix{1.0f};
    glm::vec4 shadowFade{0.0f};
    int frameDrawCalls = 0, drawCalls = 0;

    Impl(Engine& e, SDL_Window* w, SDL_GLContext c, bool es) : engine(e), window(w), context(c), gles(es) {}

    bool createGpuObjects();
    bool buildPrograms();
    bool createShadowMap();
    void destroyGpuObjects();
    const RenderSettings& look();
    void findSun(const RenderSettings& look);
    void drawFrame();
    void drawCamera(const Camera& camera, const RenderSettings& look);
    void clear(const Camera& camera, glm::ivec4 rect);
    void drawSky(const Pass& pass, const RenderSettings& look);
    void drawShadowMap(const Camera& camera, const RenderSettings& look, uint32_t mask);
    void setPassUniforms(ShaderProgram& program, const Pass& pass, const RenderSettings& look);
    /// The program for a draw of `material` (the depth pass's when null), its pass's uniforms set.
    ShaderProgram& program(bool instanced, const Material* material);
    void setMaterial(ShaderProgram& program, const Material& material, bool receiveShadows);
    void gatherMeshes(const Frustum& frustum, uint32_t mask, glm::vec3 eye, bool casters);
    void drawMeshes(bool shaded);
    void drawSingle(const Mesh& mesh, const glm::mat4& model, const Material* material, bool receiveShadows);
    void drawInstances(const Mesh& mesh, const glm::mat4& model,
                       const std::vector<InstancedMeshRenderer::Instance>& instances,
                       const Material* material, bool receiveShadows);
    void drawInstanced(const InstancedMeshRenderer& r, const Cull& cull, bool shaded);
    void drawBatch(const InstancedMeshRenderer& r, const Mesh& mesh, const glm::mat4& model,
                   NearList::const_iterator from, NearList::const_iterator to, bool shaded);
    PointLightSet pointLights(const Cull& cull) const;
    void runCaptures();
    glm::ivec2 drawableSize() const {
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(window, &w, &h);
        return {w, h};
    }
    GLuint instanceBuffer();
};

bool Renderer::Impl::createGpuObjects() {
    GpuContext::begin();
    glGenVertexArrays(1, &skyVao);
    const bool ok = buildPrograms() && createShadowMap();
    if (!ok)
        Log::error("Renderer: GPU setup failed (see the lines above); frames will be blank");
    return ok;
}

bool Renderer::Impl::buildPrograms() {
    bool ok = sky.build("sky", gles, "", ShaderSources::skyVertex(), ShaderSources::skyFragment());
    for (int instanced = 0; instanced < 2; ++instanced) {
        const std::string defines = instanced ? "#define INSTANCED\n" : "";
        ok = depth[instanced].build("depth", gles, defines, ShaderSources::depthVertex(),
                                    ShaderSources::depthFragment()) &&
             ok;
        for (int variant = 0; variant < 4; ++variant) {
            ShaderProgram& shaded = mesh[variant][instanced];
            const std::string features = defines + (variant & 1 ? "#define TEXTURED\n" : "") +
                                         (variant & 2 ? "#define POINT_LIGHTS\n" : "");
            ok = shaded.build("mesh", gles, features, ShaderSources::meshVertex(),
                              ShaderSources::meshFragment()) &&
                 ok;
            if (shaded.id()) {
                shaded.use();
                glUniform1i(shaded.uniform("u_texture"), 0);
                glUniform1i(shaded.uniform("u_shadowMap"), 1);
            }
        }
    }
    return ok;
}

bool Renderer::Impl::createShadowMap() {
    glGenTextures(1, &shadowTexture);
    glBindTexture(GL_TEXTURE_2D, shadowTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowMapSize, kShadowMapSize, 0,
                 GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    // Linear filtering on a comparison texture gives each lookup a 2x2 soft edge for free.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &shadowFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete)
        Log::error("Renderer: the shadow map framebuffer is incomplete");
    return complete;
}

void Renderer::Impl::destroyGpuObjects() {
    glDeleteVertexArrays(1, &skyVao);
    glDeleteFramebuffers(1, &shadowFramebuffer);
    glDeleteTextures(1, &shadowTexture);
    glDeleteBuffers(GLsizei(instanceBuffers.size()), instanceBuffers.data());
    instanceBuffers.clear();
    for (auto& variant : mesh)
        for (ShaderProgram& p : variant)
            p.release();
    for (ShaderProgram* p : {&depth[0], &depth[1], &sky})
        p->release();
    GpuContext::end();
}

const RenderSettings& Renderer::Impl::look() {
    Scene& scene = engine.scenes().activeScene();
    if (const RenderSettings* s = scene.findService<RenderSettings>())
        return *s;
    if (!defaultLook)
        defaultLook = std::make_unique<RenderSettings>(scene);
    return *defaultLook;
}

void Renderer::Impl::findSun(const RenderSettings& look) {
    for (const Light* light : Light::all(engine)) {
        if (light->type != Light::Type::Directional)
            continue;
        sun = {-light->transform().forward(), toLinear(light->color) * light->intensity, light->shadows};
        return;
    }
    sun = {-glm::normalize(look.sunDirection), toLinear(look.sunColor) * look.sunIntensity, look.sunShadows};
}

void Renderer::Impl::drawFrame() {
    frameDrawCalls = 0;
    nextInstanceBuffer = 0;
    shadowValid = false;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (ready) {
        const RenderSettings& settings = look();
        findSun(settings);
        const std::vector<Camera*> cameras = Camera::allCameras(engine);
        // Texture cameras first, so the UI can show their pictures in this very frame.
        for (const Camera* c : cameras)
            if (c->targetTexture)
                drawCamera(*c, settings);
        for (const Camera* c : cameras)
            if (!c->targetTexture)
                drawCamera(*c, settings);
    }
    const glm::ivec2 size = drawableSize();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    std::stable_sort(overlays.begin(), overlays.end(), [](auto& a, auto& b) { return a.order < b.order; });
    // Copy: an overlay may add or remove overlays while it draws.
    const std::vector<Overlay> current = overlays;
    for (const Overlay& o : current)
        o.draw();
    runCaptures();
    drawCalls = frameDrawCalls;
    SDL_GL_SwapWindow(window);
}

void Renderer::Impl::runCaptures() {
    if (captures.empty())
        return;
    const glm::ivec2 size = drawableSize();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    const Bitmap image = readFramebuffer(size.x, size.y);
    auto pending = std::move(captures);
    captures.clear();
    for (auto& done : pending)
        done(image);
}

void Renderer::Impl::drawCamera(const Camera& camera, const RenderSettings& settings) {
    const bool worldCamera =
        camera.clearFlags == Camera::ClearFlags::Sky || camera.clearFlags == Camera::ClearFlags::SolidColor;
    const uint32_t mask = camera.cullingMask;
    if (sun.shadows && (worldCamera || !shadowValid))
        drawShadowMap(camera, settings, mask);

    if (camera.targetTexture) {
        if (!camera.targetTexture->bindForDrawing())
            return;
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    const glm::ivec4 rect = camera.pixelRect();
    glViewport(rect.x, rect.y, rect.z, rect.w);
    clear(camera, rect);

    Pass pass;
    pass.viewProjection = camera.projectionMatrix() * camera.viewMatrix();
    pass.cameraPosition = camera.transform().position();

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glFrontFace(GL_CCW);
    glCullFace(GL_BACK);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowTexture);
    const Cull cull{Frustum(pass.viewProjection), pass.cameraPosition, fogLimit(settings), true};
    ++passSerial;
    this->pass = &pass;
    passLook = &settings;
    passLights = pointLights(cull);

    // Instanced foliage first: it hides much of the ground, which the depth test then skips.
    for (const InstancedMeshRenderer* r : InstancedMeshRenderer::all(engine))
        if (r->mesh && r->material && onLayer(*r, mask))
            drawInstanced(*r, cull, true);
    gatherMeshes(cull.frustum, mask, pass.cameraPosition, false);
    drawMeshes(true);
    if (camera.clearFlags == Camera::ClearFlags::Sky)
        drawSky(pass, settings);

    if (transparentMeshes.empty())
        return;
    std::sort(transparentMeshes.begin(), transparentMeshes.end(),
              [](auto& a, auto& b) { return a.first > b.first; });
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (auto& [distance, v] : transparentMeshes)
        drawSingle(*v.mesh, v.model, v.renderer->material.get(), v.renderer->receiveShadows);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void Renderer::Impl::clear(const Camera& camera, glm::ivec4 rect) {
    if (camera.clearFlags == Camera::ClearFlags::Nothing)
        return;
    glEnable(GL_SCISSOR_TEST);
    glScissor(rect.x, rect.y, rect.z, rect.w);
    glDepthMask(GL_TRUE);
    GLbitfield bits = GL_DEPTH_BUFFER_BIT;
    if (camera.clearFlags == Camera::ClearFlags::SolidColor) {
        const glm::vec4 c = camera.backgroundColor;
        glClearColor(c.r, c.g, c.b, c.a);
        bits |= GL_COLOR_BUFFER_BIT;
    }
    glClear(bits);
    glDisable(GL_SCISSOR_TEST);
}

void Renderer::Impl::drawSky(const Pass& pass, const RenderSettings& s) {
    // After the opaque geometry, on the far plane: only pixels nothing covered pass the depth test, so
    // the sky is shaded once per pixel it shows in rather than under the ground as well.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    sky.use();
    glUniformMatrix4fv(sky.uniform("u_inverseViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(glm::inverse(pass.viewProjection)));
    glUniform3fv(sky.uniform("u_top"), 1, glm::value_ptr(toLinear(s.skyTop)));
    glUniform3fv(sky.uniform("u_horizon"), 1, glm::value_ptr(toLinear(s.skyHorizon)));
    glUniform3fv(sky.uniform("u_bottom"), 1, glm::value_ptr(toLinear(s.skyBottom)));
    glUniform3fv(sky.uniform("u_sunDirection"), 1, glm::value_ptr(sun.towards));
    glUniform3fv(sky.uniform("u_sunColor"), 1, glm::value_ptr(sun.color));
    glUniform3fv(sky.uniform("u_fogColor"), 1, glm::value_ptr(toLinear(s.fogColor)));
    glUniform1f(sky.uniform("u_haze"), s.fogMode == RenderSettings::FogMode::None ? 0.0f : 0.8f);
    glBindVertexArray(skyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++frameDrawCalls;
    glDepthMask(GL_TRUE);
}

void Renderer::Impl::drawShadowMap(const Camera& camera, const RenderSettings& s, uint32_t mask) {
    const float half = std::max(1.0f, s.shadowDistance) * 0.5f;
    // The square the map covers leans ahead of the camera along the ground (what is behind it is not seen),
    // and stays around the feet when looking up at the sky or down at them.
    glm::vec3 ahead = camera.transform().forward();
    ahead.y = 0.0f;
    const glm::vec3 centre = camera.transform().position() + ahead * (half * 0.5f);
    const glm::vec3 travel = -sun.towards;
    const glm::vec3 up = std::abs(travel.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    const glm::mat4 lightView = glm::lookAt(glm::vec3(0.0f), travel, up);
    glm::vec3 c = glm::vec3(lightView * glm::vec4(centre, 1.0f));
    // Move the square in whole texels so shadow edges do not crawl as the camera moves.
    const float texel = 2.0f * half / float(kShadowMapSize);
    c.x = std::floor(c.x / texel) * texel;
    c.y = std::floor(c.y / texel) * texel;
    const glm::mat4 viewProjection =
        glm::ortho(c.x - half, c.x + half, c.y - half, c.y + half, -c.z - 200.0f, -c.z + 200.0f) * lightView;
    const glm::mat4 toTexture =
        glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) * glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
    shadowMatrix = toTexture * viewProjection;
    shadowFade = glm::vec4(centre, half);
    shadowValid = true;

    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    glViewport(0, 0, kShadowMapSize, kShadowMapSize);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_CULL_FACE);  // thin parts (planes, leaves) must cast from both sides
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
    const Cull cull{Frustum(viewProjection), centre, std::numeric_limits<float>::infinity(), false};
    for (ShaderProgram& p : depth) {
        p.use();
        glUniformMatrix4fv(p.uniform("u_viewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    }
    gatherMeshes(cull.frustum, mask, centre, true);
    drawMeshes(false);
    for (const InstancedMeshRenderer* r : InstancedMeshRenderer::all(engine))
        if (r->castShadows && r->mesh && r->material && onLayer(*r, mask))
            drawInstanced(*r, cull, false);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

PointLightSet Renderer::Impl::pointLights(const Cull& cull) const {
    std::vector<std::pair<float, const Light*>> candidates;
    for (const Light* l : Light::all(engine)) {
        if (l->type != Light::Type::Point || l->intensity <= 0.0f || l->range <= 0.0f)
            continue;
        // A light lights nothing past its range: one whose reach is out of view is left out.
        const glm::vec3 at = l->transform().position();
        if (!cull.frustum.sphereVisible(at, l->range))
            continue;
        const float gap = glm::length(at - cull.eye) - l->range;
        candidates.emplace_back(gap, l);
    }
    std::sort(candidates.begin(), candidates.end(), [](auto& a, auto& b) { return a.first < b.first; });
    PointLightSet set;
    for (auto& [gap, l] : candidates) {
        if (set.count == kMaxPointLights)
            break;
        set.position[set.count] = glm::vec4(l->transform().position(), l->range);
        set.color[set.count] = toLinear(l->color) * l->intensity;
        ++set.count;
    }
    return set;
}

void Renderer::Impl::setPassUniforms(ShaderProgram& p, const Pass& pass, const RenderSettings& s) {
    p.use();
    glUniformMatrix4fv(p.uniform("u_viewProjection"), 1, GL_FALSE, glm::value_ptr(pass.viewProjection));
    glUniformMatrix4fv(p.uniform("u_shadowMatrix"), 1, GL_FALSE, glm::value_ptr(shadowMatrix));
    const float texelWorld = 2.0f * shadowFade.w / float(kShadowMapSize);
    glUniform1f(p.uniform("u_shadowNormalOffset"), texelWorld * 1.5f);
    glUniform4f(p.uniform("u_shadow"), 1.0f / float(kShadowMapSize), glm::clamp(s.shadowStrength, 0.0f, 1.0f),
                sun.shadows && shadowValid ? 1.0f : 0.0f, 0.0f);
    glUniform4fv(p.uniform("u_shadowFade"), 1, glm::value_ptr(shadowFade));
    glUniform3fv(p.uniform("u_sunDirection"), 1, glm::value_ptr(sun.towards));
    glUniform3fv(p.uniform("u_sunColor"), 1, glm::value_ptr(sun.color));
    glUniform3fv(p.uniform("u_ambientSky"), 1, glm::value_ptr(toLinear(s.ambientSky)));
    glUniform3fv(p.uniform("u_ambientGround"), 1, glm::value_ptr(toLinear(s.ambientGround)));
    const PointLightSet& points = passLights;
    glUniform1i(p.uniform("u_pointCount"), points.count);
    if (points.count > 0) {
        glUniform4fv(p.uniform("u_pointPosition"), points.count, glm::value_ptr(points.position[0]));
        glUniform3fv(p.uniform("u_pointColor"), points.count, glm::value_ptr(points.color[0]));
    }
    glUniform3fv(p.uniform("u_cameraPosition"), 1, glm::value_ptr(pass.cameraPosition));
    glUniform3fv(p.uniform("u_fogColor"), 1, glm::value_ptr(toLinear(s.fogColor)));
    const float mode = s.fogMode == RenderSettings::FogMode::None     ? 0.0f
                       : s.fogMode == RenderSettings::FogMode::Linear ? 1.0f
                                                                      : 2.0f;
    glUniform4f(p.uniform("u_fog"), mode, s.fogStart, s.fogEnd, std::max(0.0f, s.fogDensity));
}

ShaderProgram& Renderer::Impl::program(bool instanced, const Material* material) {
    if (!material)
        return depth[instanced];
    const int variant = (material->texture ? 1 : 0) + (passLights.count > 0 ? 2 : 0);
    ShaderProgram& p = mesh[variant][instanced];
    if (programPass[variant][instanced] != passSerial) {
        programPass[variant][instanced] = passSerial;
        setPassUniforms(p, *pass, *passLook);
    }
    return p;
}

void Renderer::Impl::setMaterial(ShaderProgram& p, const Material& m, bool receiveShadows) {
    glUniform4fv(p.uniform("u_tint"), 1, glm::value_ptr(m.color));
    glUniform1i(p.uniform("u_lit"), m.lit);
    glUniform1i(p.uniform("u_vertexColor"), m.vertexColor);
    glUniform1i(p.uniform("u_receiveShadows"), receiveShadows);
    glUniform1i(p.uniform("u_fogged"), m.fog);
    glActiveTexture(GL_TEXTURE0);
    const GLuint texture = m.texture ? m.texture->glId() : 0;
    glBindTexture(GL_TEXTURE_2D, texture ? texture : white->glId());
    if (m.doubleSided)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
}

void Renderer::Impl::gatherMeshes(const Frustum& frustum, uint32_t mask, glm::vec3 eye, bool casters) {
    visibleMeshes.clear();
    transparentMeshes.clear();
    for (const MeshRenderer* r : MeshRenderer::all(engine)) {
        if (!r->mesh || !r->material || !onLayer(*r, mask))
            continue;
        if (casters && (!r->castShadows || r->material->transparent))
            continue;
        const glm::mat4 model = r->transform().localToWorldMatrix();
        const Bounds bounds = r->mesh->bounds().transformed(model);
        if (!frustum.boxVisible(bounds))
            continue;
        const Mesh* mesh = casters && r->shadowMesh ? r->shadowMesh.get() : r->meshAt(bounds.distanceTo(eye));
        if (r->material->transparent)
            transparentMeshes.emplace_back(glm::length(glm::vec3(model[3]) - eye),
                                           VisibleMesh{r, mesh, model});
        else
            visibleMeshes.push_back({r, mesh, model});
    }
}

void Renderer::Impl::drawMeshes(bool shaded) {
    // Renderers that share a mesh and a material go out as one instanced draw (props, animals' parts).
    auto key = [shaded](const VisibleMesh& v) {
        const MeshRenderer& r = *v.renderer;
        return std::make_tuple(reinterpret_cast<uintptr_t>(v.mesh),
                               shaded ? reinterpret_cast<uintptr_t>(r.material.get()) : 0u,
                               shaded && r.receiveShadows);
    };
    std::sort(visibleMeshes.begin(), visibleMeshes.end(), [&](auto& a, auto& b) { return key(a) < key(b); });
    for (size_t i = 0; i < visibleMeshes.size();) {
        size_t end = i + 1;
        while (end < visibleMeshes.size() && key(visibleMeshes[end]) == key(visibleMeshes[i]))
            ++end;
        const MeshRenderer& r = *visibleMeshes[i].renderer;
        const Mesh& mesh = *visibleMeshes[i].mesh;
        const Material* material = shaded ? r.material.get() : nullptr;
        if (end - i == 1) {
            drawSingle(mesh, visibleMeshes[i].model, material, r.receiveShadows);
        } else {
            visibleInstances.clear();
            for (size_t k = i; k < end; ++k)
                visibleInstances.push_back({visibleMeshes[k].model, glm::vec4(1.0f)});
            drawInstances(mesh, glm::mat4(1.0f), visibleInstances, material, r.receiveShadows);
        }
        i = end;
    }
}

void Renderer::Impl::drawSingle(const Mesh& m, const glm::mat4& model, const Material* material,
                                bool receiveShadows) {
    const GpuMesh* gpu = GpuMesh::prepare(m);
    if (!gpu)
        return;
    ShaderProgram& p = program(false, material);
    p.use();
    glUniformMatrix4fv(p.uniform("u_model"), 1, GL_FALSE, glm::value_ptr(model));
    if (material) {
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
        glUniformMatrix3fv(p.uniform("u_normalMatrix"), 1, GL_FALSE, glm::value_ptr(normalMatrix));
        setMaterial(p, *material, receiveShadows);
    }
    glBindVertexArray(gpu->vao);
    glDrawElements(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr);
    ++frameDrawCalls;
}

void Renderer::Impl::drawInstanced(const InstancedMeshRenderer& r, const Cull& cull, bool shaded) {
    const glm::mat4 model = r.transform().localToWorldMatrix();
    const float scale = maxScale(model);
    const float reach = r.material->fog ? cull.fogLimit : std::numeric_limits<float>::infinity();
    const auto& spheres = r.instanceSpheres();
    nearest.clear();
    for (size_t i = 0; i < spheres.size(); ++i) {
        const glm::vec3 centre = glm::vec3(model * glm::vec4(glm::vec3(spheres[i]), 1.0f));
        const float radius = spheres[i].w * scale;
        const float distance = glm::length(centre - cull.eye) - radius;
        if (distance <= reach && cull.frustum.sphereVisible(centre, radius))
            nearest.emplace_back(distance, uint32_t(i));
    }
    // Near first: what they hide is then rejected by the depth test before it is shaded.
    if (cull.nearFirst)
        std::sort(nearest.begin(), nearest.end());
    if (!r.lodMesh) {
        drawBatch(r, *r.mesh, model, nearest.begin(), nearest.end(), shaded);
    } else if (!shaded) {
        drawBatch(r, *r.lodMesh, model, nearest.begin(), nearest.end(), shaded);
    } else {
        auto far = std::stable_partition(nearest.begin(), nearest.end(),
                                         [&](const auto& n) { return n.first <= r.lodDistance; });
        drawBatch(r, *r.mesh, model, nearest.begin(), far, shaded);
        drawBatch(r, *r.lodMesh, model, far, nearest.end(), shaded);
    }
}

void Renderer::Impl::drawBatch(const InstancedMeshRenderer& r, const Mesh& m, const glm::mat4& model,
                               NearList::const_iterator from, NearList::const_iterator to, bool shaded) {
    const auto& instances = r.instances();
    visibleInstances.clear();
    for (auto it = from; it != to; ++it)
        visibleInstances.push_back(instances[it->second]);
    drawInstances(m, model, visibleInstances, shaded ? r.material.get() : nullptr, r.receiveShadows);
}

void Renderer::Impl::drawInstances(const Mesh& m, const glm::mat4& model,
                                   const std::vector<InstancedMeshRenderer::Instance>& instances,
                                   const Material* material, bool receiveShadows) {
    const GpuMesh* gpu = GpuMesh::prepare(m);
    if (!gpu || instances.empty())
        return;
    const GLuint buffer = instanceBuffer();
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instances.size() * sizeof(instances[0])), instances.data(),
                 GL_STREAM_DRAW);
    gpu->bindInstances(buffer, 0);
    ShaderProgram& p = program(true, material);
    p.use();
    glUniformMatrix4fv(p.uniform("u_model"), 1, GL_FALSE, glm::value_ptr(model));
    if (material)
        setMaterial(p, *material, receiveShadows);
    glDrawElementsInstanced(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr,
                            GLsizei(instances.size()));
    ++frameDrawCalls;
}

GLuint Renderer::Impl::instanceBuffer() {
    // A buffer per instanced draw in a frame: refilling one the GPU may still read would stall.
    if (nextInstanceBuffer == instanceBuffers.size()) {
        GLuint b = 0;
        glGenBuffers(1, &b);
        instanceBuffers.push_back(b);
    }
    return instanceBuffers[nextInstanceBuffer++];
}

Renderer::Renderer(Engine& engine, SDL_Window* window, void* context, bool gles)
    : m_impl(std::make_unique<Impl>(engine, window, static_cast<SDL_GLContext>(context), gles)) {
    m_impl->ready = m_impl->createGpuObjects();
}

Renderer::~Renderer() {
    m_impl->destroyGpuObjects();
    SDL_GL_DeleteContext(m_impl->context);
    SDL_DestroyWindow(m_impl->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Renderer* Renderer::find(Engine& engine) {
    return engine.system<Renderer>();
}

int Renderer::addOverlay(int order, std::function<void()> draw) {
    const int id = m_impl->nextOverlayId++;
    m_impl->overlays.push_back({id, order, std::move(draw)});
    return id;
}

void Renderer::removeOverlay(int id) {
    std::erase_if(m_impl->overlays, [id](const Impl::Overlay& o) { return o.id == id; });
}

void Renderer::requestScreenshot(std::string path) {
    requestCapture([path = std::move(path)](const Bitmap& image) {
        if (stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4))
            Log::info("Renderer: wrote screenshot {} ({}x{})", path, image.width, image.height);
        else
            Log::error(
                "Renderer: could not write screenshot {}; check that its folder exists and is writable",
                path);
    });
}

void Renderer::requestCapture(std::function<void(const Bitmap&)> done) {
    m_impl->captures.push_back(std::move(done));
}

glm::ivec2 Renderer::drawableSize() const {
    return m_impl->drawableSize();
}

int Renderer::drawCalls() const {
    return m_impl->drawCalls;
}
bool Renderer::isGles() const {
    return m_impl->gles;
}
const char* Renderer::glslVersion() const {
    return m_impl->gles ? "#version 300 es" : "#version 330 core";
}
SDL_Window* Renderer::window() const {
    return m_impl->window;
}
void* Renderer::glContext() const {
    return m_impl->context;
}

void Renderer::recreateGpuResources() {
    m_impl->destroyGpuObjects();
    m_impl->ready = m_impl->createGpuObjects();
}

void Renderer::drawFrame() {
    m_impl->drawFrame();
}

void Renderer::runPhase(FramePhase phase) {
    if (phase != FramePhase::Draw)
        return;
    if (m_impl->engine.input().keyDown(Key::F11)) {
        const bool full = SDL_GetWindowFlags(m_impl->window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
        SDL_SetWindowFullscreen(m_impl->window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    drawFrame();
}

}  // namespace ww
