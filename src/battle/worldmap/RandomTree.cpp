#include "battle/worldmap/RandomTree.h"

#include "engine/math/Random.h"

namespace BW {
namespace {

constexpr int kFullTurn = 360;

}  // namespace

REGISTER_COMPONENT(RandomTree);

void RandomTree::Describe(Fields<RandomTree>& fields) {
    fields.Add("mMinScale", &RandomTree::mMinScale);
    fields.Add("mMaxScale", &RandomTree::mMaxScale);
    fields.Add("m_Seed", &RandomTree::m_Seed);
}

void RandomTree::Random() {
    // Seeded, so that the same scene is built the same way every time.
    RandomStream random(m_Seed);
    Owner().SetLocalScale(Vec3(random.Range(mMinScale, mMaxScale)));
    Owner().SetLocalEulerAngles({0, static_cast<float>(random.Range(0, kFullTurn)), 0});
}

}  // namespace BW
