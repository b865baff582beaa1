#pragma once

#include "data/stats/Mod.h"

namespace BW::Data {

/// A modifier that applies for a while, rests for a while, and begins again.
class CircleMod : public Mod {
public:
    CircleMod(int sourceId, int id, List<float> values, float duration, float cooldown);
    CircleMod(int sourceId, int id, float value, float duration, float cooldown)
        : CircleMod(sourceId, id, List<float>{value}, duration, cooldown) {}
    CircleMod(int id, List<float> values, float duration, float cooldown)
        : CircleMod(0, id, std::move(values), duration, cooldown) {}

    /// Time that is left over when a phase ends is not carried into the next.
    void Update(float deltaTime) override;
    bool IsActive() const override { return m_TempDuration >= 0; }
    void Reset();

    int sourceId;
    /// Seconds. With 0 it applies for good.
    float duration;
    /// Seconds. With 0 it applies only once.
    float cooldown;
    /// Whether its values are now part of its owner's sums.
    bool added = false;

private:
    float m_TempDuration;
    float m_TempCooldown;
};

}  // namespace BW::Data
