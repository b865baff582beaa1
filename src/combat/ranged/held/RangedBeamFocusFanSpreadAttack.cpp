/*
 * Turns the single held beam into a fan, for the beams and the sights alike. BuildRotations gives
 * the yaws to the base class when it shoots and to InitLasers when it lays out the sights, so both
 * follow the same projectileSpread.
 */
#include "combat/ranged/held/RangedBeamFocusFanSpreadAttack.h"

#include "characters/weapons/WeaponLaserSight.h"
#include "engine/scene/Templates.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(RangedBeamFocusFanSpreadAttack);

void RangedBeamFocusFanSpreadAttack::Refresh(Shared<AttackSettings> settings) {
    RangedBeamFocusAttack::Refresh(std::move(settings));
    // New settings may change the spread or the range, so the sights are laid out again.
    if (m_Initialized) InitLasers();
}

void RangedBeamFocusFanSpreadAttack::InitLasers() {
    if (!mLaser) return;
    mLaser->SetRange(ShotRange());
    mLaser->Active(false);

    // mLaser is the template and stays dark itself. Going from a spread of 3 to 5 clones two more
    // sights.
    const List<float> yaws = BuildRotations(Owner().Yaw());
    while (m_Lasers.size() < yaws.size()) m_Lasers.push_back(Clone(mLaser, GetFiringPoint()));
    for (int i = 0; i < m_Lasers.Count(); ++i) {
        WeaponLaserSight& laser = *m_Lasers[i];
        laser.Active(false);
        laser.SetRange(ShotRange());
        laser.Owner().SetLocalPosition({});
        if (yaws.HasIndex(i)) laser.Owner().SetRotation(Math::FromYaw(yaws[i]));
    }
}

List<Ref<WeaponLaserSight>> RangedBeamFocusFanSpreadAttack::Lasers() const {
    // With five sights and a spread of 3 the first three are given, so those left from a wider fan
    // stay dark.
    return {m_Lasers.begin(), m_Lasers.begin() + Math::Clamp(m_Settings->projectileSpread, 0, m_Lasers.Count())};
}

List<float> RangedBeamFocusFanSpreadAttack::BuildRotations(float aim) const {
    const int count = m_Settings->projectileSpread;
    List<float> yaws;
    for (int i = 0; i < count; ++i) yaws.push_back(FanYaw(aim, SPREAD_ANGLE, count, i));
    return yaws;
}

}  // namespace BW::GamePlay
