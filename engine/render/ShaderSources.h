#pragma once

#include <string_view>

namespace ww {

/// The bodies of the renderer's shaders, written in the common subset of GLSL 3.30 and GLSL ES 3.00. The
/// mesh and depth bodies take `#define INSTANCED` for per-instance matrices and colours.
struct ShaderSources {
    static std::string_view meshVertex();
    static std::string_view meshFragment();
    static std::string_view depthVertex();
    static std::string_view depthFragment();
    static std::string_view skyVertex();
    static std::string_view skyFragment();
};

}  // namespace ww
