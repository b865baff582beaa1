/*
 * Registers one component type per RobotDriver entry, all backed by a single class, and lets each
 * instance recover its entry from its type's name. Attack clips are drawn at random from that
 * entry. A clip's index is turned back into a name to find the anchors where its attack starts.
 */
#include "characters/animators/RobotModelAnimator.h"

#include "engine/math/Random.h"

namespace BW::GamePlay {

namespace {

/// One type of component for each driver, all of this class.
[[maybe_unused]] const bool kRegistered = [] {
    // Static and sized up front, so the registered elements keep their addresses after the lambda
    // returns.
    static List<ComponentType> types(RobotDriver::All().size(), ComponentType::Of<RobotModelAnimator>());
    for (int i = 0; i < types.Count(); ++i) {
        types[i].name = RobotDriver::All()[i].name;
        ComponentType::Register(types[i]);
    }
    return true;
}();

/// For a choice of two clips and of three: the highest of the draws from 0 to 99 that gives each.
const OrderedMap<int, List<int>> kHighestDraws = {{2, {50, 99}}, {3, {32, 65, 99}}};

}  // namespace

void RobotModelAnimator::Describe(Fields<RobotModelAnimator>& fields) {
    fields.Base<RobotBaseAnimator>();
    fields.Add("m_AnimationsPack", &RobotModelAnimator::m_AnimationsPack);
    fields.Add("m_Gun", &RobotAnchors::m_Gun);
    fields.Add("m_LeftGun", &RobotAnchors::m_LeftGun);
    fields.Add("m_RightGun", &RobotAnchors::m_RightGun);
    fields.Add("m_Hand", &RobotAnchors::m_Hand);
    fields.Add("m_LeftHand", &RobotAnchors::m_LeftHand);
    fields.Add("m_RightHand", &RobotAnchors::m_RightHand);
    fields.Add("m_Eye", &RobotAnchors::m_Eye);
    fields.Add("m_Claw", &RobotAnchors::m_Claw);
    fields.Add("m_ProjectileAttackPos", &RobotAnchors::m_ProjectileAttackPos);
}

const RobotDriver& RobotModelAnimator::Driver() const {
    const List<RobotDriver>& drivers = RobotDriver::All();
    // Relies on a match, which registration provides by taking the type names from the same table.
    return drivers[std::ranges::find(drivers, Type().name, &RobotDriver::name) - drivers.begin()];
}

Asset<Clip> RobotModelAnimator::GetAttackClip(bool isMelee) const {
    const RobotDriver& driver = Driver();
    return Draw(isMelee && !driver.melee.empty() ? driver.melee : driver.ranged);
}

Asset<Clip> RobotModelAnimator::Draw(const RobotDriver::Choice& choice) const {
    // A lone clip needs no draw, and kHighestDraws has no row for it.
    if (choice.Count() == 1) return GetAnimation(choice.front());
    const List<int>& highest = kHighestDraws.At(choice.Count());
    // Finds the first bound that is not below the draw: with three clips, 32 gives index 0, 33
    // gives index 1 and 66 gives index 2.
    return GetAnimation(choice[std::ranges::lower_bound(highest, Random::Range(0, 100)) - highest.begin()]);
}

List<Ref<SceneObject>> RobotModelAnimator::GetAttackPositions(int clipIndex) const {
    const List<std::string> names = Pack().GetNames();
    for (const auto& [clips, anchors] : Driver().anchorsOfClips) {
        // An empty clip list matches whatever the index is; otherwise the range check must come
        // before names[clipIndex].
        if (clips.empty() || (names.HasIndex(clipIndex) && clips.Contains(names[clipIndex]))) return ObjectsOf(anchors);
    }
    return {};
}

List<Ref<SceneObject>> RobotModelAnimator::ObjectsOf(const RobotDriver::Anchors& anchors) const {
    List<Ref<SceneObject>> objects;
    // Keeps the order of the table, and does not skip an anchor that is unset.
    for (const auto anchor : anchors) objects.push_back(this->*anchor);
    return objects;
}

}  // namespace BW::GamePlay
