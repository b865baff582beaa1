#pragma once

#include "battle/loot/Loot.h"
#include "data/events/BattleEvents.h"

namespace BW::GamePlay {

class OffScreenIndicator;

/// A chest that vanishes unless the hero reaches it in time. Picking one up buys time for the others.
class LootChest : public Loot {
public:
    static void Describe(Fields<LootChest>& fields);

    void Init(LootType type, float value) override;

    /// Seconds.
    float Duration() const { return m_Duration; }
    float TimeLeft() const { return m_DurationTemp; }

private:
    void OnCreate() override { m_DefaultScale = m_FxDuration->LocalScale(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void OnChestCollected(ChestDropCollectedEvent);
    void ShowTimeLeft();

    float m_Duration = 0;

    /// A ring that shrinks with the time left.
    Ref<SceneObject> m_FxDuration;
    Ref<OffScreenIndicator> m_Indicator;

    float m_DurationTemp = 0;
    Vec3 m_DefaultScale{};
    float m_UpdateTextInterval = 0;
};

}  // namespace BW::GamePlay
