#pragma once

#include "characters/behaviours/EnemyIdle.h"

namespace BW::GamePlay {

/// Sweeps the gun round, looking for the hero. Each hit makes it sweep faster.
class SentryIdle : public EnemyIdle {
public:
    /// Degrees a second.
    static constexpr float RORATE_SPEED = 50;
    /// Seconds between two looks.
    static constexpr float SCAN_INTERVAL = 0.2f;

    explicit SentryIdle(Ref<EnemyController> controller) : EnemyIdle(controller, true) {}

    void Enter(bool refresh) override;
    void Update(float deltaTime) override;
    void GetHit() override;

private:
    float m_ScanInterval = SCAN_INTERVAL;
    float m_TempRotateSpeed = RORATE_SPEED;
};

}  // namespace BW::GamePlay
