#pragma once

#include "framework/Namespaces.h"

namespace BW::GamePlay {

/// A building whose extra parts appear on request.
class BuildingState : public Component {
public:
    static void Describe(Fields<BuildingState>& fields);

    void ActiveAll();

private:
    List<Ref<SceneObject>> extras;
};

}  // namespace BW::GamePlay
