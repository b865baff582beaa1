/*
 * Draws random values for particle settings and reads their ranges from content, where a lower end
 * above the upper one fails; equal ends use no random number.
 */
#include "engine/render/effects/ParticleSettings.h"

#include "engine/math/Random.h"

namespace Engine {

float Spread::Pick() const {
    return min == max ? min : Random::Cosmetic().Range(min, max);
}

void Spread::Read(const Reader& reader) {
    const Vec2 ends = reader.As<Vec2>();
    if (ends.x > ends.y) reader.Fail("the lower end must come first");
    *this = {ends.x, ends.y};
}

void ParticleSettings::Burst::Describe(Fields<Burst>& fields) {
    fields.Add("time", &Burst::time);
    fields.Add("count", &Burst::count);
}

}  // namespace Engine
