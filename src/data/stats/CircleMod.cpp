#include "data/stats/CircleMod.h"

namespace BW::Data {

CircleMod::CircleMod(int sourceId, int id, List<float> values, float duration, float cooldown)
    : Mod(id, std::move(values)),
      sourceId(sourceId),
      duration(duration),
      cooldown(cooldown),
      m_TempDuration(duration),
      m_TempCooldown(cooldown) {}

void CircleMod::Update(float deltaTime) {
    // A countdown that lands exactly on 0 is still active, and has to run on to end.
    if (duration > 0 && IsActive()) {
        m_TempDuration -= deltaTime;
        if (m_TempDuration <= 0) m_TempCooldown = cooldown;
    } else if (m_TempCooldown > 0) {
        m_TempCooldown -= deltaTime;
        if (m_TempCooldown <= 0) m_TempDuration = duration;
    }
}

void CircleMod::Reset() {
    m_TempDuration = duration;
    m_TempCooldown = cooldown;
}

}  // namespace BW::Data
