/*
 * Extends the item tile with a lock, a bonus mark and a bonus animation. Both Init forms with
 * marks first let ItemView fill the tile and then call ShowMarks, which leaves out those marks
 * that are not assigned.
 */
#include "ui/views/items/RewardView.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/Sprite.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/SfxIDs.h"

namespace BW::UI {

REGISTER_COMPONENT(RewardView);

void PlayRewardSound() {
    if (AudioManager::Instance()) AudioManager::Instance()->PlaySFX(SfxIDs::REWARD);
}

void RewardView::Describe(Fields<RewardView>& fields) {
    fields.Base<ItemView>();
    fields.Add("imgIconLock", &RewardView::imgIconLock);
    fields.Add("bonus", &RewardView::bonus);
    fields.Add("sptBonusBg", &RewardView::sptBonusBg);
}

void RewardView::OnValidate() {
    ItemView::OnValidate();
    // Unscaled time keeps the bonus animation running while the game's time scale is 0.
    if (const Ref<Animator> animator = GetComponent<Animator>()) animator->SetUnscaled(true);
}

void RewardView::Init(const RewardInfo& reward, bool unlocked, bool isBonus) {
    ItemView::Init(reward);
    // A locked tile is filled all the same, but its icon and value are hidden behind the lock.
    imgIcon->Owner().SetActive(unlocked);
    txtValue->Owner().SetActive(unlocked);
    ShowMarks(!unlocked, isBonus);
}

void RewardView::Init(Asset<Sprite> icon, int value, int rarity, bool isBonus) {
    ItemView::Init(std::move(icon), value, rarity);
    ShowMarks(false, isBonus);
}

void RewardView::ShowMarks(bool locked, bool isBonus) {
    if (imgIconLock) imgIconLock->Owner().SetActive(locked);
    if (bonus) bonus->SetActive(isBonus);
    // The bonus background goes on the Image of the tile's own object, not on imgIcon.
    if (isBonus && sptBonusBg) GetComponent<Image>()->SetSprite(sptBonusBg);
}

void RewardView::PlayBonusEffect() {
    GetComponent<Animator>()->SetTrigger("Bonus");
}

}  // namespace BW::UI
