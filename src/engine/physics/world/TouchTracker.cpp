#include "engine/physics/world/TouchTracker.h"

namespace Engine {

void TouchTracker::Note(const ColliderProxy& a, const ColliderProxy& b, const Vec3& point, const Vec3& normal) {
    if (b.serial < a.serial) return Note(b, a, point, -normal);
    m_Noted.push_back({{a.serial, b.serial}, &a, &b, point, normal});
}

std::vector<TouchTracker::Touch> TouchTracker::TakeNew() {
    std::ranges::sort(m_Noted, {}, &Touch::serials);
    m_Noted.erase(std::ranges::unique(m_Noted, {}, &Touch::serials).begin(), m_Noted.end());

    // Both are in order of serials, so one walk along each finds the pairs that were not there before.
    std::vector<Touch> begun;
    auto before = m_Before.cbegin();
    for (const Touch& touch : m_Noted) {
        while (before != m_Before.cend() && *before < touch.serials) ++before;
        if (before == m_Before.cend() || touch.serials < *before) begun.push_back(touch);
    }
    m_Before.clear();
    std::ranges::transform(m_Noted, std::back_inserter(m_Before), &Touch::serials);
    m_Noted.clear();
    return begun;
}

}  // namespace Engine
