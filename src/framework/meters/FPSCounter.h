#pragma once

#include "framework/waits/IUpdate.h"

namespace Orvik::Common {

/// Counts frames over windows of one second.
class FPSCounter : public IUpdate {
public:
    void Update(float deltaTime) override {
        m_TimeEslap += deltaTime;
        ++m_CountFrame;
        updated = m_TimeEslap >= 1;
        if (!updated) return;
        fps = Math::RoundToInt(static_cast<float>(m_CountFrame) / m_TimeEslap);
        m_TimeEslap = 0;
        m_CountFrame = 0;
    }

    /// Of the last whole window; 0 before the first.
    int fps = 0;

    /// Whether the last update closed a window.
    bool updated = false;

    /// For the owner's use.
    int id = 0;

private:
    float m_TimeEslap = 0;
    int m_CountFrame = 0;
};

}  // namespace Orvik::Common
