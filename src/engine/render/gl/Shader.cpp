/*
 * Builds programs from text assets on demand and feeds them uniforms. `Use` looks up the full
 * name, macros included, compiles when the program is new to the context, makes it current and
 * sends it the stored globals. `Compile` expands macros and includes, adds both stages to one
 * program and links it. The `Set` overloads write to whichever program is current but take
 * locations from their own, so they belong after its `Use` and before that of another.
 */
#include "engine/render/gl/Shader.h"

#include <GLES3/gl3.h>

#include <sstream>

#include "engine/render/gl/Texture.h"

namespace Engine {
namespace {

struct Shaders {
    std::map<std::string, Shader, std::less<>> programs;
    OrderedMap<std::string, Vec4> globals;
};

std::string ReadSource(const std::string& name) {
    constexpr std::string_view kInclude = "#include \"";
    const std::string path = fmt::format("Shaders/{}.glsl", name);
    const std::optional<std::string> text = Assets::ReadText(path);
    if (!text) throw ContentError(path + ": no such asset");

    std::string source;
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(kInclude)) {
            // In `#include "Fog"` the name runs from position 10 up to the quote at 13, which
            // gives "Include/Fog". Includes may nest, as the recursion handles their lines too.
            // Only a line that starts with the directive counts; an indented one passes through
            // unchanged.
            line = ReadSource("Include/" + line.substr(kInclude.size(), line.rfind('"') - kInclude.size()));
        }
        source += line + '\n';
    }
    return source;
}

std::string SourceWithMacros(std::string_view name) {
    std::istringstream words{std::string(name)};
    std::string file, macros;
    words >> file;
    for (std::string macro; words >> macro;) macros += fmt::format("#define {}\n", macro);
    return macros + ReadSource(file);
}

/// Gives the compiler's remarks.
std::string AddStage(GLuint program, GLenum kind, const std::string& source) {
    // GLSL ES 3.00 wants `#version` ahead of everything else, so the macros in `source` have to
    // follow it.
    const char* pieces[] = {
        "#version 300 es\nprecision highp float;\nprecision highp int;\n",
        kind == GL_VERTEX_SHADER ? "#define VERTEX\n#define VARYING out\n" : "#define FRAGMENT\n#define VARYING in\n",
        source.c_str()};
    const GLuint stage = glCreateShader(kind);
    glShaderSource(stage, 3, pieces, nullptr);
    glCompileShader(stage);
    char remarks[1024] = "";
    glGetShaderInfoLog(stage, sizeof remarks, nullptr, remarks);
    glAttachShader(program, stage);
    // Once attached, the stage is only marked for deletion and goes with the program.
    glDeleteShader(stage);
    return remarks;
}

}  // namespace

Shader& Shader::Use(std::string_view name) {
    Shaders& shaders = PerRun<Shaders>();
    auto found = shaders.programs.find(name);
    if (found == shaders.programs.end()) found = shaders.programs.try_emplace(std::string(name)).first;

    Shader& shader = found->second;
    try {
        if (shader.m_Program.Create()) shader.Compile(name);
    } catch (const ContentError&) {
        // `Create` has already noted the context, so an entry left here would pass as compiled at
        // the next `Use`.
        shaders.programs.erase(found);
        throw;
    }
    glUseProgram(shader.m_Program.Name());
    // Globals arrive only here: one changed after `Use` reaches the shader at its next `Use`.
    for (const auto& [uniform, value] : shaders.globals) shader.Set(uniform, value);
    return shader;
}

void Shader::SetGlobal(const std::string& name, const Vec4& value) {
    PerRun<Shaders>().globals[name] = value;
}

Vec4 Shader::Global(const std::string& name) {
    return PerRun<Shaders>().globals.ValueOr(name, {});
}

void Shader::Set(std::string_view uniform, int value) {
    glUniform1i(Location(uniform), value);
}

void Shader::Set(std::string_view uniform, float value) {
    glUniform1f(Location(uniform), value);
}

void Shader::Set(std::string_view uniform, const Vec2& value) {
    glUniform2fv(Location(uniform), 1, &value.x);
}

void Shader::Set(std::string_view uniform, const Vec3& value) {
    glUniform3fv(Location(uniform), 1, &value.x);
}

void Shader::Set(std::string_view uniform, const Vec4& value) {
    glUniform4fv(Location(uniform), 1, &value.x);
}

void Shader::Set(std::string_view uniform, const Mat4& value) {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

void Shader::Set(std::string_view uniform, std::span<const Vec4> values) {
    if (!values.empty()) glUniform4fv(Location(uniform), GLsizei(values.size()), &values[0].x);
}

void Shader::Set(std::string_view uniform, Texture& texture, int unit) {
    texture.Bind(unit);
    Set(uniform, unit);
}

void Shader::Compile(std::string_view name) {
    const GLuint program = m_Program.Name();
    const std::string source = SourceWithMacros(name);
    const std::string remarks =
        AddStage(program, GL_VERTEX_SHADER, source) + AddStage(program, GL_FRAGMENT_SHADER, source);
    glLinkProgram(program);
    // Locations belong to one linked program; those cached in an earlier context may differ.
    m_Locations.clear();

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A stage that failed to compile fails the link as well, so one test covers both.
    if (linked) return;
    char linkerRemarks[1024] = "";
    glGetProgramInfoLog(program, sizeof linkerRemarks, nullptr, linkerRemarks);
    throw ContentError(fmt::format("Shaders/{}: {}{}", name, remarks, linkerRemarks));
}

int Shader::Location(std::string_view uniform) {
    if (const auto found = m_Locations.find(uniform); found != m_Locations.end()) return found->second;
    const std::string name(uniform);
    // A uniform that the program lacks is cached as -1, which the `glUniform` calls ignore, so GL
    // is asked only once for it.
    return m_Locations[name] = glGetUniformLocation(m_Program.Name(), name.c_str());
}

}  // namespace Engine
