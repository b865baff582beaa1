/*
 * Fills a leaderboard row lazily. UpdateContent only notes the index and enables the component;
 * the next OnUpdate fetches the record from the parent PanelLeaderboard, hands it to Init and
 * disables the component again, so a settled row does no work per frame. Init can also be called
 * directly, as PanelLeaderboard does for the player's own row.
 */
#include "screens/home/leaderboard/LeaderobardScoreView.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/core/Strings.h"
#include "screens/home/leaderboard/PanelLeaderboard.h"

namespace BW::UI {

REGISTER_COMPONENT(LeaderobardScoreView);

void LeaderobardScoreView::Describe(Fields<LeaderobardScoreView>& fields) {
    fields.Add("m_DefaultBg", &LeaderobardScoreView::m_DefaultBg);
    fields.Add("m_LocalUserBg", &LeaderobardScoreView::m_LocalUserBg);
    fields.Add("m_Leaderboard", &LeaderobardScoreView::m_Leaderboard);
    fields.Add("m_TxtRank", &LeaderobardScoreView::m_TxtRank);
    fields.Add("m_TxtName", &LeaderobardScoreView::m_TxtName);
    fields.Add("m_TxtScore", &LeaderobardScoreView::m_TxtScore);
    fields.Add("m_ImgRank", &LeaderobardScoreView::m_ImgRank);
    fields.Add("m_1stRankIcon", &LeaderobardScoreView::m_1stRankIcon);
    fields.Add("m_2ndRankIcon", &LeaderobardScoreView::m_2ndRankIcon);
    fields.Add("m_3thRankIcon", &LeaderobardScoreView::m_3thRankIcon);
}

void LeaderobardScoreView::Init(int pRank, const std::string& pScore, const std::string& pName, bool pLocalUser) {
    const std::array<const Asset<Sprite>*, 3> medals{&m_1stRankIcon, &m_2ndRankIcon, &m_3thRankIcon};
    const bool medal = pRank >= 1 && pRank <= 3;
    m_ImgRank->Owner().SetActive(medal);
    // Rank 2 takes medals[1]; the range check above also keeps this index inside the array.
    if (medal) m_ImgRank->SetSprite(*medals[pRank - 1]);
    m_TxtRank->Owner().SetActive(!medal);
    m_TxtRank->SetText("#" + ToText(pRank));
    // Names come from other players: they are shown as typed, never as markup.
    m_TxtName->SetRichText(false);
    m_TxtName->SetText(pName);
    m_TxtScore->SetText(pScore);
    if (m_DefaultBg) m_DefaultBg->SetActive(!pLocalUser);
    if (m_LocalUserBg) m_LocalUserBg->SetActive(pLocalUser);
}

void LeaderobardScoreView::UpdateContent(int pIndex) {
    // A repeated call with the index already held does not fetch the record again.
    if (pIndex == m_Index) return;
    m_Index = pIndex;
    m_Initialized = true;
    SetEnabled(true);
}

void LeaderobardScoreView::OnUpdate() {
    if (!m_Leaderboard) m_Leaderboard = Owner().GetComponentInParent<PanelLeaderboard>();
    // An update that comes before the first UpdateContent, or with no leaderboard above the row,
    // fills nothing and only puts the component to sleep.
    if (m_Initialized && m_Index >= 0 && m_Leaderboard) {
        const PanelLeaderboard::Record record = m_Leaderboard->GetRecord(m_Index);
        Init(record.rank, record.scoreStr, record.name, record.localUser);
    }
    SetEnabled(false);
}

}  // namespace BW::UI
