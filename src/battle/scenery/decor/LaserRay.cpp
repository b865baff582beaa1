/*
 * Draws a beam by setting both ends of a line every frame, so that it follows its starting object.
 * The line renderer is found or added once, at the start.
 */
#include "battle/scenery/decor/LaserRay.h"

#include "engine/render/effects/LineRenderer.h"

namespace BW::GamePlay {
namespace {

constexpr Color kRed{1, 0, 0, 1};

}  // namespace

REGISTER_COMPONENT(LaserRay);

void LaserRay::Describe(Fields<LaserRay>& fields) {
    fields.Add("mRoot", &LaserRay::mRoot);
    fields.Add("mLaserSize", &LaserRay::mLaserSize);
    fields.Add("mMaterial", &LaserRay::mMaterial);
    fields.Add("mDirection", &LaserRay::mDirection);
    fields.Add("mRange", &LaserRay::mRange);
}

void LaserRay::OnStart() {
    m_Line = GetComponent<LineRenderer>();
    // A renderer already on the object keeps its own look; the size and material below apply only
    // to one added here.
    if (m_Line) return;
    m_Line = Owner().AddComponent<LineRenderer>();
    m_Line->SetCastsShadows(false);
    m_Line->SetReceivesShadows(false);
    m_Line->SetWidths(mLaserSize.x, mLaserSize.y);
    if (mMaterial) {
        m_Line->SetSharedMaterial(mMaterial);
    } else {
        m_Line->SetColors(kRed, kRed);
    }
}

void LaserRay::OnUpdate() {
    const Vec3 from = (mRoot ? *mRoot : Owner()).Position();
    m_Line->SetPoint(0, from);
    // Normalising makes mRange the true length: (0, 0, 2) with a range of 10 ends 10 units away.
    // The direction is used as given, without the root's rotation.
    m_Line->SetPoint(1, from + Math::Normalized(mDirection) * mRange);
}

}  // namespace BW::GamePlay
