#pragma once

#include "framework/Namespaces.h"

namespace Engine {
class LineRenderer;
}

namespace BW {

/// The ring that shows how far the hero's weapon reaches. It lies in its object's x-y plane.
class RangeAttackRenderer : public Component {
public:
    static void Describe(Fields<RangeAttackRenderer>& fields);

    void Init(float radius);

private:
    void OnValidate() override;

    int m_Segments = 50;
    float m_XRradius = 5;
    float m_YRadius = 5;
    Ref<LineRenderer> line;
};

}  // namespace BW
