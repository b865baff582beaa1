#pragma once

#include <map>
#include <span>

#include "engine/math/Color.h"
#include "engine/render/gl/GlObject.h"

namespace Engine {

class Texture;

/// A program from "Shaders/<name>.glsl". The one file holds both stages, under `#ifdef VERTEX` and `#ifdef FRAGMENT`.
/// `VARYING` declares what passes between them, and `#include "X"` brings in "Shaders/Include/X.glsl".
class Shader {
public:
    /// Makes it current, compiling it at first use; throws ContentError when that fails.
    /// Further words are defined as macros: "Standard SHADOWS".
    static Shader& Use(std::string_view name);

    /// Gives every shader that declares it this `vec4`.
    static void SetGlobal(const std::string& name, const Vec4& value);
    static Vec4 Global(const std::string& name);

    // These need it to be current. A uniform that it lacks is ignored.
    void Set(std::string_view uniform, int value);
    void Set(std::string_view uniform, float value);
    void Set(std::string_view uniform, const Vec2& value);
    void Set(std::string_view uniform, const Vec3& value);
    void Set(std::string_view uniform, const Vec4& value);
    void Set(std::string_view uniform, const Color& value) { Set(uniform, value.ToVec4()); }
    void Set(std::string_view uniform, const Mat4& value);
    void Set(std::string_view uniform, std::span<const Vec4> values);
    void Set(std::string_view uniform, Texture& texture, int unit = 0);

private:
    void Compile(std::string_view name);
    int Location(std::string_view uniform);

    GlObject m_Program{GlObject::Kind::Program};
    std::map<std::string, int, std::less<>> m_Locations;
};

}  // namespace Engine
