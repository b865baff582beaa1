#pragma once

#include "framework/Namespaces.h"

namespace BW::GamePlay {

class AreaManager;

/// How the hero gets from one area to the next.
enum class AreaTransition { JumpToNextArea, TeleportToNextArea };

/// Opens the areas of a battle scene, and answers questions about places for the one that is in play.
class BattleMap : public Component {
public:
    /// Empty when the scene has none.
    static Ref<BattleMap> Instance();

    /// The area that the hero left, if it is still there.
    virtual Ref<AreaManager> PrevArea() const = 0;
    virtual Ref<AreaManager> CurrentArea() const = 0;
    virtual AreaTransition GetAreaTransition() const = 0;

    /// `fixedArea` asks for one area scene by name, and may be empty.
    virtual Routine ActiveNextArea(bool bossArea, bool tutorial, std::string fixedArea) = 0;
    virtual Routine ActiveArea(int index) = 0;
    virtual void DeactiveUnselectedAreas() = 0;

    // See AreaManager.
    Vec3 GetSpawnPosition(bool outsideCamera, Vec3 playerPos);
    Vec3 GetRandomSpawnPosition() const;
    List<Vec3> GetSpawnPositions(int count, Vec3 playerPos);
    Vec3 ValidatePosition(Vec3 position) const;
    Vec3 ValidatePosition(Vec3 root, Vec3 direction, float range, float offset) const;
    List<Vec3> GetSentryPoints() const;
    List<Vec3> GetTrapPoints() const;

protected:
    void OnCreate() override;
};

}  // namespace BW::GamePlay
