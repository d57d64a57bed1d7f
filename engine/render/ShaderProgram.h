#pragma once

#include <epoxy/gl.h>

#include <string>
#include <string_view>
#include <vector>

namespace ww {

/// A linked GL program built from one vertex and one fragment body under the context's version header
/// ("#version 330 core" or "#version 300 es" with precisions) and a list of #defines.
class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    /// Compiles and links; logs the compiler's message and returns false on failure.
    bool build(std::string_view name, bool gles, std::string_view defines, std::string_view vertex,
               std::string_view fragment);
    /// Deletes the program while its context is current (the renderer calls this before the context goes).
    void release();
    GLuint id() const { return m_id; }
    /// The location of uniform `name` (-1 when the program has none by that name), cached. Called for
    /// every draw, so `name` should be a string literal: the cache finds it by address first.
    GLint uniform(const char* name);
    void use() const { glUseProgram(m_id); }

private:
    GLuint m_id = 0;
    struct Location {
        const char* address;  // of the name last asked with; compared before the text
        std::string name;
        GLint location;
    };
    std::vector<Location> m_locations;
};

}  // namespace ww
