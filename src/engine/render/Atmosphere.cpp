/*
 * Names the atmosphere's fields and ties its place in the roster to its being enabled: enabling
 * appends it, so the latest comes last, and disabling takes it out.
 */
#include "engine/render/Atmosphere.h"

#include "engine/render/Roster.h"

namespace Engine {

REGISTER_COMPONENT(Atmosphere);

void Atmosphere::Describe(Fields<Atmosphere>& fields) {
    fields.Add("sky", &Atmosphere::sky);
    fields.Add("fog", &Atmosphere::fog);
    fields.Add("fogDepth", &Atmosphere::fogDepth);
    fields.Add("ambientAbove", &Atmosphere::ambientAbove);
    fields.Add("ambientBelow", &Atmosphere::ambientBelow);
}

void Atmosphere::OnEnable() {
    Roster<Atmosphere>().push_back(this);
}

void Atmosphere::OnDisable() {
    Roster<Atmosphere>().Remove(this);
}

}  // namespace Engine
