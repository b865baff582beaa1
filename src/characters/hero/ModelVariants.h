#pragma once

#include "framework/Namespaces.h"

namespace BW::GamePlay {

/// Shows one of several objects. Ids count from 1, and wrap round at both ends.
class ModelVariants {
public:
    /// `objects` must outlive it.
    explicit ModelVariants(const List<Ref<SceneObject>>& objects) : m_Objects(objects) {}

    /// These give the id that is now shown; 0 when there are no objects.
    int Show(int id);
    int Step(int steps) { return Show(m_Id + steps); }
    int ShowAny();

    void HideAll();

private:
    const List<Ref<SceneObject>>& m_Objects;
    int m_Id = 0;
};

}  // namespace BW::GamePlay
