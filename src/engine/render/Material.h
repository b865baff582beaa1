#pragma once

#include "engine/core/Assets.h"
#include "engine/math/Color.h"

namespace Engine {

class Shader;
class Texture;

/// A shader's name and the values to draw with. A change shows on everything that shares it, for the rest of the run.
class Material {
public:
    static void Describe(Fields<Material>& fields);

    explicit Material(std::string shader = "Standard") : m_Shader(std::move(shader)) {}

    /// One that can be changed alone.
    Asset<Material> Copy() const { return MakeShared<Material>(*this); }
    void CopyPropertiesFrom(const Material& other);

    const std::string& ShaderName() const { return m_Shader; }

    float GetFloat(const std::string& name, float fallback = 0) const { return m_Floats.ValueOr(name, fallback); }
    void SetFloat(const std::string& name, float value) { m_Floats[name] = value; }

    Color GetColor(const std::string& name, Color fallback = Color::Clear()) const {
        return m_Colors.ValueOr(name, fallback);
    }
    void SetColor(const std::string& name, const Color& color) { m_Colors[name] = color; }

    Asset<Texture> GetTexture(const std::string& name) const { return m_Textures.ValueOr(name, nullptr); }
    void SetTexture(const std::string& name, Asset<Texture> texture) { m_Textures[name] = std::move(texture); }

    Color MainColor() const { return GetColor("_Color", Color::White()); }
    void SetMainColor(const Color& color) { SetColor("_Color", color); }
    Asset<Texture> MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(Asset<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }

    /// Sets each float and colour as the uniform of the same name.
    void ApplyTo(Shader& shader) const;

private:
    std::string m_Shader;
    OrderedMap<std::string, float> m_Floats;
    OrderedMap<std::string, Color> m_Colors;
    OrderedMap<std::string, Asset<Texture>> m_Textures;
};

}  // namespace Engine
