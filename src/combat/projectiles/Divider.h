#pragma once

#include "framework/Namespaces.h"

namespace BW::GamePlay {

class ProjectileBase;

/// Splits a projectile into a ring of weaker ones. The ring is laid out in the world, whatever the heading.
class Divider {
public:
    int Parts() const { return m_Parts; }
    void SetParts(int parts) { m_Parts = parts; }
    int MaxDivision() const { return m_MaxDivision; }
    void SetMaxDivision(int count) { m_MaxDivision = count; }

protected:
    Divider(int parts, int maxDivision) : m_Parts(parts), m_MaxDivision(maxDivision) {}

    template <class T>
    static void DescribeDivider(Fields<T>& fields) {
        fields.Add("m_ProjectilePrefab", &Divider::m_ProjectilePrefab);
        fields.Add("m_Parts", &Divider::m_Parts);
        fields.Add("m_MaxDivision", &Divider::m_MaxDivision);
        fields.Add("m_AtkInherited", &Divider::m_AtkInherited);
        fields.Add("m_RangeInherited", &Divider::m_RangeInherited);
        fields.Add("m_SpeedInherited", &Divider::m_SpeedInherited);
        fields.Add("m_DividedInRelease", &Divider::m_DividedInRelease);
        fields.Add("m_RotatePartsRandomly", &Divider::m_RotatePartsRandomly);
        fields.Add("m_DividedCountdown", &Divider::m_DividedCountdown);
    }

    /// For a new flight.
    void ResetDivisions();
    /// Counts one frame, and tells whether a periodic division is due.
    bool CountDown();
    void DivideAt(ProjectileBase& shot, Vec3 position);

    Ref<ProjectileBase> m_ProjectilePrefab;
    int m_Parts;
    /// In one flight.
    int m_MaxDivision;
    // Factors on the numbers of the parts.
    float m_AtkInherited = 0.5f;
    float m_RangeInherited = 0.5f;
    float m_SpeedInherited = 0.5f;
    bool m_DividedInRelease = false;
    bool m_RotatePartsRandomly = false;
    /// Seconds between divisions in flight; 0 for none.
    float m_DividedCountdown = 0;

private:
    int m_DispartionCount = 0;
    float m_DividedCountdownTemp = 0;
};

}  // namespace BW::GamePlay
