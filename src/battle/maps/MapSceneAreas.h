#pragma once

#include "framework/Namespaces.h"

namespace BW::GamePlay {

class AreaManager;

/// Lists the areas of an area scene, for the map that loaded it.
class MapSceneAreas : public Component {
public:
    static void Describe(Fields<MapSceneAreas>& fields);

    static Ref<MapSceneAreas> Instance();

    /// Unless given, all those below its object.
    List<Ref<AreaManager>> areas;

private:
    void OnValidate() override;
    void OnCreate() override;
};

}  // namespace BW::GamePlay
