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
#include <bit>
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
// The shadow square moves in steps of this many texels, so the still casters' depth can be kept between
// frames.
constexpr int kShadowStepTexels = 16;
constexpr int kMaxPointLights = 4;

// The features of a mesh program, compiled in or out (see ShaderSources).
enum Feature : int {
    kTextured = 1,
    kPointLights = 2,
    kLit = 4,
    kVertexColor = 8,
    kShadowed = 16,
    kFogLinear = 32,
    kFogExp = 64,
    kSkinned = 128,  // a jointed renderer's mesh, each vertex placed by its joint (never instanced)
    kFlatFacets = 256,
    kVariants = 512,
};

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

    // The shaded programs, [features][instanced], each built on its first draw: software rasterisers run
    // every branch of a shader for every pixel, so what a draw does not use is compiled out rather than
    // skipped.
    ShaderProgram mesh[kVariants][2], sky;  // [instanced]
    ShaderProgram depth[3];                 // single, instanced, jointed
    bool meshTried[kVariants][2] = {};
    // Which pass each shaded program last had its uniforms for; a program gets them when first used in one.
    unsigned passSerial = 0;
    unsigned programPass[kVariants][2] = {};
    const Pass* pass = nullptr;
    const RenderSettings* passLook = nullptr;
    PointLightSet passLights;
    int passFog = 0;           // kFogLinear, kFogExp or 0
    bool passShadows = false;  // the shadow map holds this frame's casters
    GLuint skyVao = 0, shadowFramebuffer = 0, shadowTexture = 0;
    // The instanced casters' depth (trees, bushes, rocks: what does not move) for the last two squares and
    // sets of casters it was drawn for, copied into the shadow map before the single meshes go on top. Two,
    // so two world views a frame (or a frame with the dressing and one without) do not redraw it each time.
    struct StillShadows {
        GLuint framebuffer = 0, depth = 0;
        glm::mat4 viewProjection{0.0f};
        uint64_t casters = 0;  // what was drawn, hashed
        unsigned used = 0;     // frame it was last used, 0 never
        bool valid = false;
    };
    StillShadows stillShadows[2];
    std::vector<const InstancedMeshRenderer*> stillCasters;  // this frame's, kept to reuse its storage
    unsigned frameSerial = 0;
    std::shared_ptr<Texture> white = Texture::solid(255, 255, 255);
    std::vector<GLuint> instanceBuffers;
    size_t nextInstanceBuffer = 0;
    std::vector<InstancedMeshRenderer::Instance> visibleInstances;
    // Single meshes of the pass: opaque ones to draw, transparent ones by distance.
    struct VisibleMesh {
        const MeshRenderer* renderer;
        const Mesh* mesh;  // the renderer's mesh or one of its lods
        glm::mat4 model;
        bool shadowed;  // receives shadows and reaches into the shadowed ground
        // A jointed renderer's joints' matrices in `jointMatrices`, from `firstJoint`; none for others.
        uint32_t firstJoint = 0, jointCount = 0;
    };
    std::vector<glm::mat4> jointMatrices;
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
    float shadowTexelWorld = 0.0f;  // metres
    int frameDrawCalls = 0, drawCalls = 0;

    Impl(Engine& e, SDL_Window* w, SDL_GLContext c, bool es) : engine(e), window(w), context(c), gles(es) {}

    bool createGpuObjects();
    bool buildPrograms();
    /// Builds mesh program `variant` (Feature bits); false, logged, when it does not compile.
    bool buildMesh(int variant, int instanced);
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
    /// The program for a draw of `material` (the depth pass's when null), its pass's uniforms set; null when
    /// that variant does not build.
    ShaderProgram* program(bool instanced, const Material* material, bool shadowed, bool jointed = false);
    /// The Feature bits of a draw of `m` in this pass.
    int variantOf(const Material& m, bool shadowed) const;
    /// Whether a shadow-receiving surface within `radius` of `centre` can show a shadow in this pass.
    bool inShadowReach(glm::vec3 centre, float radius) const;
    void setMaterial(ShaderProgram& program, const Material& material);
    void gatherMeshes(const Frustum& frustum, uint32_t mask, glm::vec3 eye, bool casters);
    void drawMeshes(bool shaded);
    void drawSingle(const Mesh& mesh, const glm::mat4& model, const Material* material, bool shadowed);
    /// Draws one gathered mesh (with `material`, or into depth when null), jointed or not.
    void drawVisible(const VisibleMesh& v, const Material* material);
    void drawInstances(const Mesh& mesh, const std::vector<InstancedMeshRenderer::Instance>& instances,
                       const Material* material, bool shadowed);
    void drawInstanced(const InstancedMeshRenderer& r, const Cull& cull, bool shaded);
    void drawBatch(const InstancedMeshRenderer& r, const Mesh& mesh, const glm::mat4& model,
                   NearList::iterator from, NearList::iterator to, bool shaded);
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
    for (int kind = 0; kind < 3; ++kind) {
        const std::string defines = kind == 1 ? "#define INSTANCED\n" : kind == 2 ? "#define SKINNED\n" : "";
        ok = depth[kind].build("depth", gles, defines, ShaderSources::depthVertex(),
                               ShaderSources::depthFragment()) &&
             ok;
    }
    // The plainest mesh programs up front, so a shader that does not compile shows at start; the others
    // follow on first use.
    for (int instanced = 0; instanced < 2; ++instanced)
        ok = buildMesh(kLit | kVertexColor, instanced) && ok;
    return ok;
}

bool Renderer::Impl::buildMesh(int variant, int instanced) {
    meshTried[variant][instanced] = true;
    static constexpr std::pair<int, const char*> kDefines[] = {
        {kTextured, "TEXTURED"},        {kPointLights, "POINT_LIGHTS"}, {kLit, "LIT"},
        {kVertexColor, "VERTEX_COLOR"}, {kShadowed, "SHADOWED"},        {kFogLinear, "FOG_LINEAR"},
        {kFogExp, "FOG_EXP"},           {kSkinned, "SKINNED"},          {kFlatFacets, "FLAT_FACETS"},
    };
    std::string defines = instanced ? "#define INSTANCED\n" : "";
    for (const auto& [bit, name] : kDefines)
        if (variant & bit)
            defines += std::string("#define ") + name + "\n";
    // FACET qualifies the normal and colour passed from the vertex to the fragment stage in both shaders.
    defines += variant & kFlatFacets ? "#define FACET flat\n" : "#define FACET\n";
    ShaderProgram& shaded = mesh[variant][instanced];
    if (!shaded.build("mesh", gles, defines, ShaderSources::meshVertex(), ShaderSources::meshFragment()))
        return false;
    shaded.use();
    glUniform1i(shaded.uniform("u_texture"), 0);
    glUniform1i(shaded.uniform("u_shadowMap"), 1);
    return true;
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
    bool stillComplete = true;
    for (StillShadows& still : stillShadows) {
        glGenRenderbuffers(1, &still.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, still.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, kShadowMapSize, kShadowMapSize);
        glGenFramebuffers(1, &still.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, still.framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, still.depth);
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
        stillComplete = stillComplete && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        still.valid = false;
        still.used = 0;
    }
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete || !stillComplete)
        Log::error("Renderer: the shadow map framebuffer is incomplete");
    return complete && stillComplete;
}

void Renderer::Impl::destroyGpuObjects() {
    glDeleteVertexArrays(1, &skyVao);
    glDeleteFramebuffers(1, &shadowFramebuffer);
    glDeleteTextures(1, &shadowTexture);
    for (StillShadows& still : stillShadows) {
        glDeleteFramebuffers(1, &still.framebuffer);
        glDeleteRenderbuffers(1, &still.depth);
        still = {};
    }
    glDeleteBuffers(GLsizei(instanceBuffers.size()), instanceBuffers.data());
    instanceBuffers.clear();
    for (auto& variant : mesh)
        for (ShaderProgram& p : variant)
            p.release();
    for (auto& tried : meshTried)
        tried[0] = tried[1] = false;
    for (ShaderProgram* p : {&depth[0], &depth[1], &depth[2], &sky})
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
    ++frameSerial;
    nextInstanceBuffer = 0;
    shadowValid = false;
    const std::vector<Camera*> cameras = ready ? Camera::allCameras(engine) : std::vector<Camera*>{};
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    // A first camera that paints the whole screen (its sky or colour behind what it draws) leaves nothing
    // for a clear of the screen to show.
    const auto onScreen =
        std::find_if(cameras.begin(), cameras.end(), [](auto* c) { return !c->targetTexture; });
    const glm::ivec2 screen = drawableSize();
    const bool painted = onScreen != cameras.end() &&
                         ((*onScreen)->clearFlags == Camera::ClearFlags::Sky ||
                          (*onScreen)->clearFlags == Camera::ClearFlags::SolidColor) &&
                         (*onScreen)->pixelRect() == glm::ivec4(0, 0, screen.x, screen.y);
    if (!painted) {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    if (ready) {
        const RenderSettings& settings = look();
        findSun(settings);
        // Texture cameras first, so the UI can show their pictures in this very frame.
        for (const Camera* c : cameras)
            if (c->targetTexture)
                drawCamera(*c, settings);
        for (const Camera* c : cameras)
            if (!c->targetTexture)
                drawCamera(*c, settings);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screen.x, screen.y);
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
    passFog = settings.fogMode == RenderSettings::FogMode::Linear        ? kFogLinear
              : settings.fogMode == RenderSettings::FogMode::Exponential ? kFogExp
                                                                         : 0;
    passShadows = sun.shadows && shadowValid;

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
        drawVisible(v, v.renderer->material.get());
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
    // Move the square in steps of whole texels so shadow edges do not crawl as the camera moves, and coarse
    // enough that the still casters' depth lasts over many frames. The square is wider than the faded ring
    // by a step, so the ring stays inside it wherever the square has stepped to.
    const float mapHalf = half * float(kShadowMapSize) / float(kShadowMapSize - 2 * kShadowStepTexels);
    const float step = 2.0f * mapHalf / float(kShadowMapSize) * float(kShadowStepTexels);
    c.x = std::floor(c.x / step) * step;
    c.y = std::floor(c.y / step) * step;
    c.z = std::floor(c.z / step) * step;  // the depth range too, which the kept depth depends on
    const glm::mat4 viewProjection =
        glm::ortho(c.x - mapHalf, c.x + mapHalf, c.y - mapHalf, c.y + mapHalf, -c.z - 200.0f, -c.z + 200.0f) *
        lightView;
    const glm::mat4 toTexture =
        glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) * glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
    shadowMatrix = toTexture * viewProjection;
    shadowFade = glm::vec4(centre, half);
    shadowTexelWorld = 2.0f * mapHalf / float(kShadowMapSize);
    shadowValid = true;

    glViewport(0, 0, kShadowMapSize, kShadowMapSize);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);  // thin parts (planes, leaves) must cast from both sides
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
    const Cull cull{Frustum(viewProjection), centre, std::numeric_limits<float>::infinity(), false};
    for (ShaderProgram& p : depth) {
        p.use();
        glUniformMatrix4fv(p.uniform("u_viewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    }

    // The instanced casters, when the square or they changed since their depth was kept.
    std::vector<const InstancedMeshRenderer*>& casters = stillCasters;
    casters.clear();
    uint64_t hash = 1469598103934665603ull;
    auto mix = [&hash](uint64_t v) { hash = (hash ^ v) * 1099511628211ull; };
    for (const InstancedMeshRenderer* r : InstancedMeshRenderer::all(engine)) {
        if (!r->castShadows || !r->mesh || !r->material || !onLayer(*r, mask))
            continue;
        casters.push_back(r);
        const Mesh& drawn = *r->shadowCaster();
        mix(reinterpret_cast<uintptr_t>(r));
        mix(reinterpret_cast<uintptr_t>(&drawn));
        mix(drawn.version());
        mix(r->instanceVersion());
        const glm::mat4 model = r->transform().localToWorldMatrix();
        for (int i = 0; i < 16; ++i)
            mix(std::bit_cast<uint32_t>(glm::value_ptr(model)[i]));
    }
    StillShadows* still = nullptr;
    for (StillShadows& candidate : stillShadows)
        if (candidate.valid && candidate.casters == hash && candidate.viewProjection == viewProjection)
            still = &candidate;
    if (!still) {
        still = stillShadows[0].used <= stillShadows[1].used ? &stillShadows[0] : &stillShadows[1];
        glBindFramebuffer(GL_FRAMEBUFFER, still->framebuffer);
        glClear(GL_DEPTH_BUFFER_BIT);
        for (const InstancedMeshRenderer* r : casters)
            drawInstanced(*r, cull, false);
        still->viewProjection = viewProjection;
        still->casters = hash;
        still->valid = true;
    }
    still->used = frameSerial;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, still->framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, shadowFramebuffer);
    glBlitFramebuffer(0, 0, kShadowMapSize, kShadowMapSize, 0, 0, kShadowMapSize, kShadowMapSize,
                      GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    // The single meshes (animals, the hunter, props) go on top every frame.
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    gatherMeshes(cull.frustum, mask, centre, true);
    drawMeshes(false);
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
    glUniform1f(p.uniform("u_shadowNormalOffset"), shadowTexelWorld * 1.5f);
    glUniform4f(p.uniform("u_shadow"), 1.0f / float(kShadowMapSize), glm::clamp(s.shadowStrength, 0.0f, 1.0f),
                0.0f, 0.0f);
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
    glUniform4f(p.uniform("u_fog"), 0.0f, s.fogStart, s.fogEnd, std::max(0.0f, s.fogDensity));
}

ShaderProgram* Renderer::Impl::program(bool instanced, const Material* material, bool shadowed,
                                       bool jointed) {
    if (!material)
        return &depth[jointed ? 2 : instanced];
    const int variant = variantOf(*material, shadowed) | (jointed ? kSkinned : 0);
    ShaderProgram& p = mesh[variant][instanced];
    if (!meshTried[variant][instanced])
        buildMesh(variant, instanced);
    if (!p.id())
        return nullptr;
    if (programPass[variant][instanced] != passSerial) {
        programPass[variant][instanced] = passSerial;
        setPassUniforms(p, *pass, *passLook);
    }
    return &p;
}

int Renderer::Impl::variantOf(const Material& m, bool shadowed) const {
    int variant = (m.texture ? kTextured : 0) | (m.vertexColor ? kVertexColor : 0) | (m.fog ? passFog : 0) |
                  (m.flatFacets ? kFlatFacets : 0);
    if (m.lit)
        variant |=
            kLit | (passLights.count > 0 ? kPointLights : 0) | (shadowed && passShadows ? kShadowed : 0);
    return variant;
}

bool Renderer::Impl::inShadowReach(glm::vec3 centre, float radius) const {
    // Beyond the fade's outer ring the lookup would only ever say "lit".
    const glm::vec2 gap = glm::vec2(centre.x, centre.z) - glm::vec2(shadowFade.x, shadowFade.z);
    return passShadows && glm::length(gap) - radius < shadowFade.w;
}

void Renderer::Impl::setMaterial(ShaderProgram& p, const Material& m) {
    glUniform4fv(p.uniform("u_tint"), 1, glm::value_ptr(m.color));
    if (m.texture) {
        const GLuint texture = m.texture->glId();
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture ? texture : white->glId());
    }
    if (m.doubleSided)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
}

void Renderer::Impl::gatherMeshes(const Frustum& frustum, uint32_t mask, glm::vec3 eye, bool casters) {
    visibleMeshes.clear();
    transparentMeshes.clear();
    jointMatrices.clear();
    for (const MeshRenderer* r : MeshRenderer::all(engine)) {
        if (!r->mesh || !r->material || !onLayer(*r, mask))
            continue;
        if (casters && (!r->castShadows || r->material->transparent))
            continue;
        const glm::mat4 model = r->transform().localToWorldMatrix();
        Bounds bounds;
        const uint32_t firstJoint = uint32_t(jointMatrices.size());
        const uint32_t jointCount = uint32_t(std::min<size_t>(r->joints.size(), MeshRenderer::kMaxJoints));
        if (jointCount == 0) {
            bounds = r->mesh->bounds().transformed(model);
        } else {
            // A whole animal: each joint where its animation put it, the box round every joint's part.
            const std::vector<Bounds>& parts = r->mesh->jointBounds();
            for (uint32_t j = 0; j < jointCount; ++j) {
                const SceneObject* joint = r->joints[j].get();
                jointMatrices.push_back(joint ? joint->transform().localToWorldMatrix() : model);
                if (j < parts.size() && !parts[j].empty()) {
                    const Bounds part = parts[j].transformed(jointMatrices.back());
                    bounds.grow(part.min);
                    bounds.grow(part.max);
                }
            }
        }
        if (bounds.empty() || !frustum.boxVisible(bounds)) {
            jointMatrices.resize(firstJoint);
            continue;
        }
        const Mesh* mesh = casters && r->shadowMesh ? r->shadowMesh.get() : r->meshAt(bounds.distanceTo(eye));
        const bool shadowed =
            !casters && r->receiveShadows && inShadowReach(bounds.center(), glm::length(bounds.extents()));
        const VisibleMesh v{r, mesh, model, shadowed, firstJoint, jointCount};
        if (r->material->transparent)
            transparentMeshes.emplace_back(glm::length(glm::vec3(model[3]) - eye), v);
        else
            visibleMeshes.push_back(v);
    }
}

void Renderer::Impl::drawMeshes(bool shaded) {
    // Renderers that share a mesh and a material go out as one instanced draw (props, animals' parts), and
    // draws of one program follow each other: a change of program costs a software rasteriser dearly.
    auto key = [this, shaded](const VisibleMesh& v) {
        const Material& m = *v.renderer->material;
        // A jointed renderer is drawn on its own, after the others of its program.
        return std::make_tuple((shaded ? variantOf(m, v.shadowed) : 0) | (v.jointCount ? kSkinned : 0),
                               shaded ? reinterpret_cast<uintptr_t>(&m) : 0u,
                               reinterpret_cast<uintptr_t>(v.mesh),
                               v.jointCount ? reinterpret_cast<uintptr_t>(v.renderer) : 0u);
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
            drawVisible(visibleMeshes[i], material);
        } else {
            visibleInstances.clear();
            for (size_t k = i; k < end; ++k)
                visibleInstances.push_back({visibleMeshes[k].model, glm::vec4(1.0f)});
            drawInstances(mesh, visibleInstances, material, visibleMeshes[i].shadowed);
        }
        i = end;
    }
}

void Renderer::Impl::drawSingle(const Mesh& m, const glm::mat4& model, const Material* material,
                                bool shadowed) {
    const GpuMesh* gpu = GpuMesh::prepare(m);
    ShaderProgram* program = this->program(false, material, shadowed);
    if (!gpu || !program)
        return;
    ShaderProgram& p = *program;
    p.use();
    glUniformMatrix4fv(p.uniform("u_model"), 1, GL_FALSE, glm::value_ptr(model));
    if (material) {
        if (material->lit) {
            const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
            glUniformMatrix3fv(p.uniform("u_normalMatrix"), 1, GL_FALSE, glm::value_ptr(normalMatrix));
        }
        setMaterial(p, *material);
    }
    glBindVertexArray(gpu->vao);
    glDrawElements(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr);
    ++frameDrawCalls;
}

void Renderer::Impl::drawVisible(const VisibleMesh& v, const Material* material) {
    if (v.jointCount == 0) {
        drawSingle(*v.mesh, v.model, material, v.shadowed);
        return;
    }
    const GpuMesh* gpu = GpuMesh::prepare(*v.mesh);
    ShaderProgram* program = this->program(false, material, v.shadowed, true);
    if (!gpu || !program)
        return;
    ShaderProgram& p = *program;
    p.use();
    // The joints turn and move their parts without stretching them, so their own rotation turns the normals.
    glUniformMatrix4fv(p.uniform("u_joints"), GLsizei(v.jointCount), GL_FALSE,
                       glm::value_ptr(jointMatrices[v.firstJoint]));
    if (material)
        setMaterial(p, *material);
    glBindVertexArray(gpu->vao);
    glDrawElements(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr);
    ++frameDrawCalls;
}

void Renderer::Impl::drawInstanced(const InstancedMeshRenderer& r, const Cull& cull, bool shaded) {
    const glm::mat4 model = r.transform().localToWorldMatrix();
    const float scale = maxScale(model);
    float reach = r.material->fog ? cull.fogLimit : std::numeric_limits<float>::infinity();
    // A farthest mesh with nothing in it ends the drawing there (grass, reeds): what lies past it is
    // dropped before the view test and the sort.
    if (shaded && !r.lods.empty() && (!r.lods.back().mesh || r.lods.back().mesh->indices.empty()))
        reach = std::min(reach, r.lods.back().distance);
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
    if (!shaded) {
        drawBatch(r, *r.shadowCaster(), model, nearest.begin(), nearest.end(), shaded);
        return;
    }
    // Each of the meshes takes the instances whose distance has reached its own and not the next one's: a
    // run of the list when it is sorted near first.
    auto from = nearest.begin();
    for (size_t tier = 0; tier <= r.lods.size() && from != nearest.end(); ++tier) {
        auto to = nearest.end();
        if (tier < r.lods.size()) {
            auto nearer = [limit = r.lods[tier].distance](const auto& n) { return n.first < limit; };
            to = cull.nearFirst ? std::partition_point(from, nearest.end(), nearer)
                                : std::stable_partition(from, nearest.end(), nearer);
        }
        const Mesh* m = tier == 0 ? r.mesh.get() : r.lods[tier - 1].mesh.get();
        if (m && !m->indices.empty())
            drawBatch(r, *m, model, from, to, shaded);
        from = to;
    }
}

void Renderer::Impl::drawBatch(const InstancedMeshRenderer& r, const Mesh& m, const glm::mat4& model,
                               NearList::iterator from, NearList::iterator to, bool shaded) {
    const auto& instances = r.instances();
    const bool moved = model != glm::mat4(1.0f);
    auto draw = [&](NearList::iterator first, NearList::iterator last, bool shadowed) {
        visibleInstances.clear();
        // The renderer's own transform is folded into each instance here rather than at every vertex.
        for (auto it = first; it != last; ++it) {
            const InstancedMeshRenderer::Instance& instance = instances[it->second];
            visibleInstances.push_back(
                moved ? InstancedMeshRenderer::Instance{model * instance.matrix, instance.color} : instance);
        }
        drawInstances(m, visibleInstances, shaded ? r.material.get() : nullptr, shadowed);
    };
    if (!shaded || !r.receiveShadows || !passShadows || !r.material->lit) {
        draw(from, to, false);
        return;
    }
    // Those that reach into the shadowed ground first (they are the nearer ones), the rest without the
    // lookup.
    const auto& spheres = r.instanceSpheres();
    const float scale = maxScale(model);
    const auto split = std::stable_partition(from, to, [&](const auto& n) {
        const glm::vec4& sphere = spheres[n.second];
        return inShadowReach(glm::vec3(model * glm::vec4(glm::vec3(sphere), 1.0f)), sphere.w * scale);
    });
    draw(from, split, true);
    draw(split, to, false);
}

void Renderer::Impl::drawInstances(const Mesh& m,
                                   const std::vector<InstancedMeshRenderer::Instance>& instances,
                                   const Material* material, bool shadowed) {
    const GpuMesh* gpu = GpuMesh::prepare(m);
    ShaderProgram* program = this->program(true, material, shadowed);
    if (!gpu || !program || instances.empty())
        return;
    const GLuint buffer = instanceBuffer();
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instances.size() * sizeof(instances[0])), instances.data(),
                 GL_STREAM_DRAW);
    gpu->bindInstances(buffer, 0);
    program->use();
    if (material)
        setMaterial(*program, *material);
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
