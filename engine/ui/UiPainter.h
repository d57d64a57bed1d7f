#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "engine/ui/UiNode.h"

struct ImDrawList;
struct ImGuiContext;

namespace ww {

class Graphic;
class SceneObject;
class UiFonts;

/// Builds the UI's ImGui draw lists from the laid-out widgets and, with a GL context, draws them through
/// ImGui's OpenGL3 backend. Only drawing goes through ImGui: its own widgets and input handling are unused.
/// Works without GL too (draw lists only), for tests and benchmarks.
class UiPainter {
public:
    /// `glslVersion` is the shader header for the GL backend ("#version 330 core" / "#version 300 es"); null
    /// builds draw lists only.
    explicit UiPainter(const char* glslVersion);
    ~UiPainter();
    UiPainter(const UiPainter&) = delete;
    UiPainter& operator=(const UiPainter&) = delete;

    /// Makes this frame's draw list: every node's graphics (from `graphics`) in order, then the busy spinner
    /// when `busy`. `seconds` is real time, for the spinner's turn. Rebuilds the font atlas when `scale`
    /// changed.
    void build(const std::vector<UiNode>& nodes, const std::vector<Graphic*>& graphics, glm::vec2 windowSize,
               float scale, float seconds, bool busy);
    /// Draws the last built list with GL (nothing without GL).
    void render();

    /// The last built draw list (valid until the next build).
    const ImDrawList& drawList() const;
    /// The objects of the texts in the last build that overflow their rectangle even at their smallest
    /// size.
    const std::vector<const SceneObject*>& overflowingTexts() const { return m_overflowing; }

private:
    void drawNode(ImDrawList& list, const UiNode& node, const std::vector<Graphic*>& graphics);
    void drawSpinner(ImDrawList& list, glm::vec2 windowSize, float scale, float seconds);

    ImGuiContext* m_context = nullptr;
    std::unique_ptr<UiFonts> m_fonts;
    const char* m_glsl;
    bool m_glReady = false;
    ImDrawList* m_list = nullptr;
    std::vector<const SceneObject*> m_overflowing;
};

}  // namespace ww
