#pragma once

#include "ui/views/items/ItemView.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace BW::UI {

/// The sound with which a reward appears. Silent in a scene without an audio manager.
void PlayRewardSound();

/// A reward's tile, which may be locked or marked as a bonus.
class RewardView final : public ItemView {
public:
    static void Describe(Fields<RewardView>& fields);

    void Init(const RewardInfo& reward) override { Init(reward, true); }
    void Init(const RewardInfo& reward, bool unlocked, bool isBonus = false);
    void Init(Asset<Sprite> icon, int value, int rarity = 0, bool isBonus = false);

    /// Also while the game is paused.
    void PlayBonusEffect();

    Ref<Image> imgIconLock;
    Ref<SceneObject> bonus;
    Asset<Sprite> sptBonusBg;

private:
    void OnValidate() override;
    void ShowMarks(bool locked, bool isBonus);
};

}  // namespace BW::UI
