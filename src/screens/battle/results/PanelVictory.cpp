/*
 * Adds stars and an advert bonus to the shared results screen for a won battle. Each override
 * calls the base version as well: Refresh then colours the stars, BeforeRewardsShow hides the
 * offer, and AfterRewardsShow fills it once the reveal is over.
 */
#include "screens/battle/results/PanelVictory.h"

#include "battle/flow/Battle.h"
#include "characters/hero/PlayerController.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/render/Material.h"

namespace BW::UI {

REGISTER_COMPONENT(PanelVictory);

namespace {

/// The share of the run's experience that the bonus gives again.
constexpr float kBonusExpShare = 0.25f;

}  // namespace

void PanelVictory::Describe(Fields<PanelVictory>& fields) {
    fields.Base<PanelGameOver>();
    fields.Add("m_ImgStars", &PanelVictory::m_ImgStars);
    fields.Add("m_BtnClaimBonus", &PanelVictory::m_BtnClaimBonus);
    fields.Add("m_BonusRewardsContainer", &PanelVictory::m_BonusRewardsContainer);
    fields.Add("m_GreyScaleMat", &PanelVictory::m_GreyScaleMat);
}

int PanelVictory::EarnedStars(int deaths) {
    if (deaths <= 0) return 3;
    if (deaths <= 2) return 2;
    return 1;
}

void PanelVictory::OnStart() {
    PanelGameOver::OnStart();
    m_BtnClaimBonus->onClick.Add(this, &PanelVictory::BtnClaimBonus_Pressed);
}

void PanelVictory::Refresh() {
    PanelGameOver::Refresh();
    const Ref<PlayerController> hero = Battle::Player();
    // Without a hero the deaths count as none, which gives three stars.
    const int earned = EarnedStars(hero ? hero->record.deathCount : 0);
    for (int i = 0; i < m_ImgStars.Count(); ++i) {
        // An empty material leaves an earned star in its own colours; the rest turn grey.
        m_ImgStars[i]->SetMaterial(i < earned ? Asset<Material>{} : m_GreyScaleMat);
    }
}

void PanelVictory::BeforeRewardsShow() {
    PanelGameOver::BeforeRewardsShow();
    m_BtnClaimBonus->Owner().Parent()->SetActive(false);
}

void PanelVictory::AfterRewardsShow() {
    const Ref<Battle> battle = Battle::Instance();
    // Rounded down: 103 experience gives 25, and 3 gives 0, which offers no experience.
    const int exp = Math::FloorToInt(static_cast<float>(battle->BattleStats()->GetPlayerExp(true)) * kBonusExpShare);
    OfferBonus(exp, m_BtnClaimBonus, m_BonusRewardsContainer);
    PanelGameOver::AfterRewardsShow();
    // Set last, because the base version leaves this notice off.
    m_LeaderboardNoti->SetActive(battle->BattleStats()->hasNewRecord);
}

void PanelVictory::BtnClaimBonus_Pressed() {
    ClaimBonus(m_BtnClaimBonus);
}

}  // namespace BW::UI
