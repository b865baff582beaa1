#pragma once

namespace Engine {

/// Cuts real time into whole frames. Wake-ups are never punctual, and a step that wobbled with them would make
/// physics skip and double; these steps are exact, yet add up to the time that really passed. All in seconds.
class FramePacer {
public:
    explicit FramePacer(double now) : m_Simulated(now) {}

    /// How far the frame that begins now moves time on: one period, or several after a delay.
    double TakeStep(double now, double period);

    /// When the next frame should begin.
    double NextFrameDue(double period) const { return m_Simulated + period; }

private:
    double m_Simulated;
};

}  // namespace Engine
