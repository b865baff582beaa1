/*
 * Stands a riser on each unit cell with ground and bobs it around its resting height. Columns,
 * risers and bobbing states belong together by index, so CreateRisers renews them in one go. The
 * riser list may be the longest, since surplus risers are kept for reuse; loops therefore count
 * the other two.
 */
#include "battle/scenery/columns/RisedCollumnContainers.h"

#include "engine/math/Random.h"

namespace BW {
namespace {

constexpr float kProbeHeight = 20;
constexpr float kSpeed = 1.5f;

}  // namespace

REGISTER_COMPONENT(RisedCollumnContainers);

void RisedCollumnContainers::Describe(Fields<RisedCollumnContainers>& fields) {
    fields.Add("m_RiserPrefab", &RisedCollumnContainers::m_RiserPrefab);
    fields.Add("m_Width", &RisedCollumnContainers::m_Width);
    fields.Add("m_Length", &RisedCollumnContainers::m_Length);
    fields.Add("m_ColHeight", &RisedCollumnContainers::m_ColHeight);
    fields.Add("m_LayerMask", &RisedCollumnContainers::m_LayerMask);
}

void RisedCollumnContainers::OnStart() {
    // An earlier call that found no ground leaves the list empty, so the probe is repeated here.
    if (m_Columns.empty()) CreateRisers();
}

void RisedCollumnContainers::CreateRisers() {
    RandomStream& random = Random::Cosmetic();
    // StandBlocks switches on only the risers it uses, so any surplus from a larger field stays
    // hidden.
    for (const Ref<SceneObject>& riser : m_RisedColsTransform) riser->SetActive(false);
    m_Columns = ProbeColumns(Owner().Position(), Vec2(m_Width, m_Length), kProbeHeight, m_LayerMask, Ground::Present);
    StandBlocks(m_Columns, m_RisedColsTransform, m_RiserPrefab, Owner(),
                [&] { return static_cast<float>(random.Range(m_ColHeight.x, m_ColHeight.y)); });

    m_Bobbing.clear();
    for (int i = 0; i < m_Columns.Count(); ++i) {
        // Must follow StandBlocks, which sets the position read here. The resting height is that
        // of the block's middle; the random reach lets neighbours drift out of step.
        m_Bobbing.push_back({m_RisedColsTransform[i]->Position().y, random.Value(), random.Range(0, 100) > 50});
    }
}

const Column* RisedCollumnContainers::GetCollumn(int x, int z, const Vec3& direction) const {
    // Holds only for a level direction whose parts are -1, 0 or 1. From (3, 3), (1, 0, -1) leads
    // to (4, 2), while a normalised diagonal such as (0.7, 0, 0.7) stays at (3, 3).
    if (direction == glm::sign(Math::Flat(direction))) {
        x += static_cast<int>(direction.x);
        z += static_cast<int>(direction.z);
    }
    const auto found = std::ranges::find_if(m_Columns, [&](const Column& cell) { return cell.x == x && cell.z == z; });
    // Points into m_Columns, so the result is valid only until CreateRisers runs again.
    return found == m_Columns.end() ? nullptr : &*found;
}

void RisedCollumnContainers::OnUpdate() {
    for (int i = 0; i < m_Bobbing.Count(); ++i) {
        Bobbing& bobbing = m_Bobbing[i];
        const float sign = bobbing.movesUp ? 1 : -1;
        const Vec3 position = m_RisedColsTransform[i]->Position() + Math::kUp * (sign * kSpeed * Time::Delta());
        m_RisedColsTransform[i]->SetPosition(position);
        // The sign lets one test serve both ways: resting at 2 with a reach of 0.5, a sinking
        // riser at 1.5 gives -1 * -0.5 = 0.5 and turns.
        if (sign * (position.y - bobbing.restHeight) >= bobbing.reach) bobbing.movesUp = !bobbing.movesUp;
    }
}

}  // namespace BW
