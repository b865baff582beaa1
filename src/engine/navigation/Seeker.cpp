/*
 * Registers the component that holds the name of an agent's graph.
 */
#include "engine/navigation/Seeker.h"

namespace Engine {

REGISTER_COMPONENT(Seeker);

void Seeker::Describe(Fields<Seeker>& fields) {
    fields.Add("graph", &Seeker::m_GraphName);
}

}  // namespace Engine
