/*
 * Turns shader text into a linked GL program and finds its uniforms. Building puts the version
 * header and the defines in front of each body, compiles the two stages and links them. Locations
 * asked for later are kept in a list that belongs to this one program, so release empties the list
 * along with the program, and build calls release first to make rebuilding possible.
 */
#include "engine/render/ShaderProgram.h"

#include <vector>

#include "engine/platform/Log.h"
#include "engine/render/GpuContext.h"

namespace ww {

namespace {

std::string header(bool gles) {
    if (!gles)
        return "#version 330 core\n";
    return "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp "
           "sampler2DShadow;\n";
}

GLuint compile(std::string_view name, GLenum stage, const std::string& source) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok)
        return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // One more than the reported length, so the message is a terminated string even when the
    // driver reports 0.
    std::vector<char> message(size_t(length) + 1);
    glGetShaderInfoLog(shader, length, nullptr, message.data());
    Log::error("Renderer: the {} {} shader does not compile: {}", name,
               stage == GL_VERTEX_SHADER ? "vertex" : "fragment", message.data());
    glDeleteShader(shader);
    return 0;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
    release();
}

void ShaderProgram::release() {
    // Without a context the program went with it.
    if (m_id && GpuContext::generation() != 0)
        glDeleteProgram(m_id);
    m_id = 0;
    m_locations.clear();
}

bool ShaderProgram::build(std::string_view name, bool gles, std::string_view defines, std::string_view vertex,
                          std::string_view fragment) {
    release();
    const std::string prefix = header(gles) + std::string(defines);
    GLuint vs = compile(name, GL_VERTEX_SHADER, prefix + std::string(vertex));
    GLuint fs = compile(name, GL_FRAGMENT_SHADER, prefix + std::string(fragment));
    if (!vs || !fs) {
        // GL ignores the name 0, so the stage that failed needs no check.
        glDeleteShader(vs);
        glDeleteShader(fs);
        return false;
    }
    m_id = glCreateProgram();
    glAttachShader(m_id, vs);
    glAttachShader(m_id, fs);
    glLinkProgram(m_id);
    // The program still holds both shaders: they are only marked here and go when it is deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(m_id, GL_LINK_STATUS, &ok);
    if (ok)
        return true;
    char message[2048] = {};
    glGetProgramInfoLog(m_id, sizeof message - 1, nullptr, message);
    Log::error("Renderer: the {} shader does not link: {}", name, message);
    glDeleteProgram(m_id);
    m_id = 0;
    return false;
}

GLint ShaderProgram::uniform(const char* name) {
    // A match by address is taken without reading the text, so the text at that address must not
    // change.
    for (const Location& l : m_locations)
        if (l.address == name)
            return l.location;
    for (Location& l : m_locations)
        if (l.name == name) {
            l.address = name;
            return l.location;
        }
    const GLint location = glGetUniformLocation(m_id, name);
    // A location of -1 is kept too, so a uniform that a variant lacks costs one GL query, not one
    // per draw.
    m_locations.push_back({name, name, location});
    return location;
}

}  // namespace ww
