/*
 * Names a material's fields, copies values between materials and hands the floats and colours to a
 * shader.
 */
#include "engine/render/Material.h"

#include "engine/render/gl/Shader.h"
#include "engine/render/gl/Texture.h"

namespace Engine {

void Material::Describe(Fields<Material>& fields) {
    fields.Add("shader", &Material::m_Shader);
    fields.Add("floats", &Material::m_Floats);
    fields.Add("colors", &Material::m_Colors);
    fields.Add("textures", &Material::m_Textures);
}

// Replaces all three maps whole, so names that only this material had are gone; its shader name
// stays.
void Material::CopyPropertiesFrom(const Material& other) {
    m_Floats = other.m_Floats;
    m_Colors = other.m_Colors;
    m_Textures = other.m_Textures;
}

void Material::ApplyTo(Shader& shader) const {
    for (const auto& [name, value] : m_Floats) shader.Set(name, value);
    for (const auto& [name, color] : m_Colors) shader.Set(name, color);
}

}  // namespace Engine
