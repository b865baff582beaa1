#include "engine/physics/world/TouchTracker.h"

namespace Engine {

void TouchTracker::Note(const ColliderProxy& a, const ColliderProxy& b, const Vec3& point, const Vec3& normal) {
    if (b.serial < a.serial) return Note(b, a, point, -normal);
    m_Noted.push_back({{a.serial, b.serial}, &a, &b, point, normal});
}

std::vector<TouchTracker::Touch> TouchTracker::TakeNew() {
    std::ranges::sort(m_Noted, {}, &Touch::serials);
    m_Noted.erase(std::ranges::unique(m_Noted, {}, &Touch::serials).begin(), m_Noted.end());

    std::vector<Touch> begun;
    std::ranges::set_difference(m_Noted, m_Before, std::back_inserter(begun), {}, &Touch::serials, &Touch::serials);
    std::swap(m_Noted, m_Before);
    m_Noted.clear();
    return begun;
}

}  // namespace Engine
