/*
 * Turns laid-out nodes into a single ImGui draw list, inside an ImGui context of its own that is
 * made current only while it works. build() prepares fonts and backend, opens a frame, draws the
 * nodes in order and closes the frame; render() then submits the result through OpenGL. The
 * backend starts in the first build() that has a shader header, so render() does nothing before
 * that.
 */
#include "engine/ui/UiPainter.h"

#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <typeinfo>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImageDrawer.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextDrawer.h"
#include "engine/ui/UiFonts.h"

namespace ww {
namespace {

/// Keeps ImGui's current context on ours for a scope; other parts of the program may use ImGui too.
class ContextScope {
public:
    // Remembers whichever context was current, null included, and the destructor puts it back on
    // every way out of the scope.
    explicit ContextScope(ImGuiContext* ours) : m_previous(ImGui::GetCurrentContext()) {
        ImGui::SetCurrentContext(ours);
    }
    ~ContextScope() { ImGui::SetCurrentContext(m_previous); }

private:
    ImGuiContext* m_previous;
};

}  // namespace

UiPainter::UiPainter(const char* glslVersion) : m_fonts(std::make_unique<UiFonts>()), m_glsl(glslVersion) {
    ImGuiContext* previous = ImGui::GetCurrentContext();
    m_context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Null names keep ImGui from writing its settings and log files.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    // Large screens pass 65,536 vertices; vertex offsets keep 16-bit indices valid (the GL3 backend sets
    // this too, and draw lists built without GL are never drawn).
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    // Rounded corners within half a pixel: no visible facets, far fewer vertices than the default.
    ImGui::GetStyle().CircleTessellationMaxError = 0.5f;
    ImGui::SetCurrentContext(previous);
}

// The backend must shut down while its context is current and still exists. The inner block ends
// first, so the previous context is back in place before ours is destroyed.
UiPainter::~UiPainter() {
    {
        ContextScope scope(m_context);
        if (m_glReady)
            ImGui_ImplOpenGL3_Shutdown();
    }
    ImGui::DestroyContext(m_context);
}

void UiPainter::build(const std::vector<UiNode>& nodes, const std::vector<Graphic*>& graphics,
                      glm::vec2 windowSize, float scale, float seconds, bool busy) {
    ContextScope scope(m_context);
    ImGuiIO& io = ImGui::GetIO();
    // The atlas has to be ready before NewFrame() starts using it.
    const bool rebuilt = m_fonts->rebuild(*io.Fonts, scale);
    if (m_glsl && !m_glReady) {
        // A failed start leaves the flag false, so the next build tries again. No texture upload
        // is needed on this path, as the backend creates its font texture when it first needs it.
        m_glReady = ImGui_ImplOpenGL3_Init(m_glsl);
    } else if (m_glReady && rebuilt) {
        // The texture on the GPU still holds the old atlas, so it is replaced to match the new
        // glyph positions.
        ImGui_ImplOpenGL3_DestroyFontsTexture();
        ImGui_ImplOpenGL3_CreateFontsTexture();
    }
    if (m_glReady)
        ImGui_ImplOpenGL3_NewFrame();
    io.DisplaySize = {windowSize.x, windowSize.y};
    // ImGui requires a positive time step. A fixed one will do, because the spinner turns by
    // `seconds`.
    io.DeltaTime = 1.0f / 60.0f;
    ImGui::NewFrame();
    m_list = ImGui::GetForegroundDrawList();
    m_overflowing.clear();
    for (const UiNode& node : nodes)
        drawNode(*m_list, node, graphics);
    if (busy)
        drawSpinner(*m_list, windowSize, scale, seconds);
    // Finishes the draw data that render() fetches later.
    ImGui::Render();
}

void UiPainter::render() {
    if (!m_glReady)
        return;
    ContextScope scope(m_context);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

// Needs at least one earlier build(), which sets the list.
const ImDrawList& UiPainter::drawList() const {
    return *m_list;
}

void UiPainter::drawNode(ImDrawList& list, const UiNode& node, const std::vector<Graphic*>& graphics) {
    if (!node.rect || node.graphicCount == 0)
        return;
    // The tint comes from a selectable on this same object, so a button's child label is drawn
    // with plain white.
    const glm::vec4 tint = node.selectable ? node.selectable->currentTint() : glm::vec4(1.0f);
    list.PushClipRect({node.clip.min.x, node.clip.min.y}, {node.clip.max.x, node.clip.max.y}, true);
    for (int i = node.firstGraphic; i < node.firstGraphic + node.graphicCount; ++i) {
        const Graphic* g = graphics[size_t(i)];
        // The exact types first: a dynamic_cast that misses costs string compares.
        const Image* image = &typeid(*g) == &typeid(Image) ? static_cast<const Image*>(g) : nullptr;
        const Text* text = &typeid(*g) == &typeid(Text) ? static_cast<const Text*>(g) : nullptr;
        // Reached by classes derived from Image or Text; a graphic that is neither draws nothing.
        if (!image && !text) {
            image = dynamic_cast<const Image*>(g);
            text = dynamic_cast<const Text*>(g);
        }
        if (image)
            ImageDrawer::draw(list, *image, node.drawRect, node.scale, tint);
        else if (text && !TextDrawer::draw(list, *text, node.drawRect, node.scale, tint, *m_fonts))
            m_overflowing.push_back(node.object);
    }
    list.PopClipRect();
}

void UiPainter::drawSpinner(ImDrawList& list, glm::vec2 windowSize, float scale, float seconds) {
    constexpr int kDots = 12;
    list.AddRectFilled({0, 0}, {windowSize.x, windowSize.y}, IM_COL32(0, 0, 0, 90));
    const ImVec2 c{windowSize.x * 0.5f, windowSize.y * 0.5f};
    const float box = 72.0f * scale;
    // Stacks four faint boxes, reaching 20, 15, 10 and 5 reference pixels past the panel, so the
    // overlap makes the shadow darkest near its edge.
    for (int i = 4; i >= 1; --i) {
        const float e = 5.0f * scale * float(i);
        list.AddRectFilled({c.x - box - e, c.y - box - e + 6.0f * scale},
                           {c.x + box + e, c.y + box + e + 6.0f * scale}, IM_COL32(0, 0, 0, 30),
                           26.0f * scale + e);
    }
    list.AddRectFilled({c.x - box, c.y - box}, {c.x + box, c.y + box}, IM_COL32(28, 56, 38, 250),
                       26.0f * scale);
    list.AddRect({c.x - box, c.y - box}, {c.x + box, c.y + box}, IM_COL32(250, 240, 217, 50), 26.0f * scale,
                 0, 2.0f * scale);
    // The lead moves through all 12 dots once a second: at 0.5 seconds it is dot 6.
    const int lead = int(seconds * kDots) % kDots;
    for (int i = 0; i < kDots; ++i) {
        // Taking off a quarter turn puts dot 0 at the top, and since y points down, the dots run
        // clockwise.
        const float a = glm::two_pi<float>() * float(i) / kDots - glm::half_pi<float>();
        // Adding kDots keeps the remainder from going negative: lead 2 and dot 5 give 9 steps
        // behind. Alpha then falls from 255 at the lead to 58 at 11 steps, and the radius from 9
        // to 4.25.
        const int behind = (lead - i + kDots) % kDots;
        const int alpha = 255 - behind * 215 / kDots;
        const float radius = (behind == 0 ? 9.0f : 7.0f - 0.25f * float(behind)) * scale;
        const ImVec2 p{c.x + std::cos(a) * 44.0f * scale, c.y + std::sin(a) * 44.0f * scale};
        list.AddCircleFilled(p, radius, IM_COL32(245, 173, 46, alpha), 16);
    }
}

}  // namespace ww
