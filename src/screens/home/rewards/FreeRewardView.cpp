/*
 * Shows one reward with its icon, amount and claim state, and offers a rewarded video when its
 * button is pressed; the claim itself is left to the callback given to Init.
 */
#include "screens/home/rewards/FreeRewardView.h"

#include "data/ids/IDs.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/core/Strings.h"
#include "ui/popups/HomeCalls.h"
#include "ui/widgets/JustButton.h"

namespace BW::UI {

REGISTER_COMPONENT(FreeRewardView);

void FreeRewardView::Describe(Fields<FreeRewardView>& fields) {
    fields.Add("m_ImgIcon", &FreeRewardView::m_ImgIcon);
    fields.Add("m_TxtValue", &FreeRewardView::m_TxtValue);
    fields.Add("m_BtnClaim", &FreeRewardView::m_BtnClaim);
    fields.Add("m_Finished", &FreeRewardView::m_Finished);
    fields.Add("m_DarkBg", &FreeRewardView::m_DarkBg);
    fields.Add("m_LightBg", &FreeRewardView::m_LightBg);
    fields.Add("m_Highlight", &FreeRewardView::m_Highlight);
}

void FreeRewardView::OnStart() {
    m_BtnClaim->onClick.Add(this, &FreeRewardView::BtnClaim_Pressed);
}

void FreeRewardView::Init(int pId, const RewardInfo& pReward, bool pClaimable, bool pClaimed, Action<int> pOnClaim) {
    m_Id = pId;
    m_OnClaim = std::move(pOnClaim);
    m_ImgIcon->SetSprite(pReward.Icon());
    m_TxtValue->SetText("x" + ToText(pReward.value));
    // A claimable rung is light with a live button, and a taken one is light with the finished
    // mark in place of the button. A rung that is neither is dark, its button visible but
    // disabled.
    m_BtnClaim->SetEnable(pClaimable);
    m_BtnClaim->Owner().SetActive(!pClaimed);
    m_Finished->SetActive(pClaimed);
    m_LightBg->SetActive(pClaimable || pClaimed);
    m_DarkBg->SetActive(!pClaimable && !pClaimed);
    m_Highlight->SetActive(pReward.type == IDs::REWARD_CHEST);
}

void FreeRewardView::BtnClaim_Pressed() {
    // The view does not mark itself as taken: it only reports m_Id, and changes its look at the
    // next Init.
    HomeCalls::OfferRewardedVideo("free_reward", Bind(this, [this] { m_OnClaim(m_Id); }));
}

}  // namespace BW::UI
