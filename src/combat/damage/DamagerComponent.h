#pragma once

#include "combat/damage/DamagerGeneric.h"

namespace BW::GamePlay {

/// Worn by a character so that touching it hurts, for as long as its object is active.
class DamagerComponent : public DamagerGeneric<DamagerSettings> {
public:
    static void Describe(Fields<DamagerComponent>& fields);

    Ref<Collider> GetCollider() const { return mCollider; }
    void SetLayer(int layer, const std::string& tag) override;

private:
    void OnValidate() override;

    Ref<Collider> mCollider;
};

}  // namespace BW::GamePlay
