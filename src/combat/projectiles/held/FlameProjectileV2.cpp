/*
 * Throws separate flames that grow as they fly straight ahead. While m_Burning holds, IEEmit
 * starts one every 0.1 seconds until mMaxFlames are counted. A tween carries each flame, whose
 * contacts come back to this thrower through FlameCollider, and its completion lowers the count
 * and switches the flame off.
 */
#include "combat/projectiles/held/FlameProjectileV2.h"

#include "combat/damage/Sides.h"
#include "combat/projectiles/held/FlameCollider.h"
#include "engine/animation/Tween.h"
#include "framework/scene/ItemLists.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(FlameProjectileV2);

void FlameProjectileV2::Describe(Fields<FlameProjectileV2>& fields) {
    fields.Base<FlameThrower>();
    fields.Add("mMaxDistance", &FlameProjectileV2::mMaxDistance);
    fields.Add("mFlameTimelife", &FlameProjectileV2::mFlameTimelife);
    fields.Add("mMaxFlames", &FlameProjectileV2::mMaxFlames);
    fields.Add("mMaxSize", &FlameProjectileV2::mMaxSize);
    fields.Add("mFlames", &FlameProjectileV2::mFlames);
    fields.Add("mSizeOverTime", &FlameProjectileV2::mSizeOverTime);
    fields.Add("mPositionOverTime", &FlameProjectileV2::mPositionOverTime);
}

void FlameProjectileV2::SetLayer(int layer, const std::string& tag) {
    FlameThrower::SetLayer(layer, tag);
    for (const Ref<FlameCollider>& flame : mFlames) SetLayerAndTag(flame->Owner(), layer, tag);
}

void FlameProjectileV2::Fire(Ref<SceneObject> /*root*/) {
    if (m_Burning) return;
    for (const Ref<FlameCollider>& flame : mFlames) flame->Owner().SetActive(false);
    m_CountFlames = 0;
    Ignite(IEEmit());
}

void FlameProjectileV2::Extinguish() {
    if (!m_Burning) return;
    // Stops new flames only; the tweens of those in the air run on to their end.
    m_Burning = false;
    m_CountFlames = 0;
}

Routine FlameProjectileV2::IEEmit() {
    constexpr float kInterval = 0.1f;
    m_CountFlames = 0;
    while (m_Burning) {
        // With a maximum of 5, flames start at about 0, 0.1, 0.2, 0.3 and 0.4 seconds. The loop
        // then looks again each frame, so a freed place is soon filled.
        if (m_CountFlames >= mMaxFlames) {
            co_await NextFrame();
            continue;
        }
        EmitFlame();
        ++m_CountFlames;
        co_await Seconds(kInterval);
    }
}

void FlameProjectileV2::EmitFlame() {
    // Flames fly in the world, whatever the thrower does next.
    const Ref<FlameCollider> flame = ComponentExtension::Obtain(mFlames, nullptr);
    SceneObject& object = flame->Owner();
    // Set before the flame is switched on, because FlameCollider drops contacts that come without
    // a thrower.
    flame->Init(this);
    object.SetActive(true);

    const Vec3 start = Owner().Position();
    const Vec3 end = start + Owner().Forward() * mMaxDistance;
    const std::int64_t id = object.InstanceId();
    // A tween left from this flame's earlier flight would fight over its scale and position, and
    // switch it off too early.
    Tweens::Kill(id);
    // The flame may outlive its thrower, so it keeps its own copy of the curves.
    const Ref<FlameProjectileV2> thrower = this;
    const float size = mMaxSize;
    Tweens::Progress(flame, mFlameTimelife * GetSpeedMultiplier(),
                     [flame, start, end, size, grow = mSizeOverTime, advance = mPositionOverTime](float t) {
                         const float time = Math::Clamp01(t);
                         // With a size of 2 and a growth of 0.5 the scale is 1; an advance of 0.25
                         // over 8 units puts the flame 2 units from its start.
                         flame->Owner().SetLocalScale(Vec3(size * grow.Evaluate(time)));
                         flame->Owner().SetPosition(start + (end - start) * advance.Evaluate(time));
                     })
        .SetEase(Ease::Linear)
        .SetId(id)
        .OnComplete(Bind(flame, [thrower, flame] {
            // The thrower may be gone by now; the flame is switched off all the same.
            if (thrower) --thrower->m_CountFlames;
            flame->Owner().SetActive(false);
        }));
}

void FlameProjectileV2::OnDestroy() {
    // Flames in the air are no children of the thrower, and go with it.
    for (const Ref<FlameCollider>& flame : mFlames) {
        if (flame && !flame->Owner().IsWithin(Owner())) flame->Owner().Destroy();
    }
}

}  // namespace BW::GamePlay
