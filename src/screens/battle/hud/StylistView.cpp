#include "screens/battle/hud/StylistView.h"

#include "battle/flow/Battle.h"
#include "data/settings/AssetsCollection.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "localization/LocalizationCommon.h"
#include "ui/widgets/ProgressBar.h"

namespace BW::UI {

REGISTER_COMPONENT(StylistView);

const int StylistView::RankUp = Animator::Hash("RankUp");
const int StylistView::RankEnd = Animator::Hash("RankEnd");

namespace {

constexpr float kRefreshSeconds = 0.05f;

GamePlay::StylistStats* Stats() {
    const Ref<GamePlay::Battle> battle = GamePlay::Battle::Instance();
    return battle ? &battle->stylist : nullptr;
}

}  // namespace

void StylistView::Describe(Fields<StylistView>& fields) {
    fields.Add("m_ImgRankIcon", &StylistView::m_ImgRankIcon);
    fields.Add("m_ProgressBar", &StylistView::m_ProgressBar);
    fields.Add("m_TxtPoint", &StylistView::m_TxtPoint);
    fields.Add("m_RankUpAnimator", &StylistView::m_RankUpAnimator);
    fields.Add("m_TxtTopPoint", &StylistView::m_TxtTopPoint);
    fields.Add("m_ImgBestRankIcon", &StylistView::m_ImgBestRankIcon);
}

void StylistView::OnStart() {
    EventDispatcher::AddListener<StylistChangedEvent>(this, &StylistView::OnStylistChanged);
    OnStylistChanged(StylistChangedEvent(false));
}

void StylistView::OnDestroy() {
    EventDispatcher::RemoveListener<StylistChangedEvent>(this, &StylistView::OnStylistChanged);
}

void StylistView::OnEnable() {
    StartRoutine(IERefreshPoints());
}

Routine StylistView::IERefreshPoints() {
    while (true) {
        const GamePlay::StylistStats* stats = Stats();
        if (m_Active && stats) ShowPoints(*m_TxtPoint, "{0} pt", stats->point);
        co_await Seconds(kRefreshSeconds);
    }
}

void StylistView::OnUpdate() {
    const GamePlay::StylistStats* stats = Stats();
    if (stats && stats->point > 0) m_ProgressBar->SetFillAmount(stats->fill);
}

void StylistView::ShowPoints(Label& label, const char* pattern, int points) {
    // In the meter's own units, as the results and the records show them.
    m_Builder = Format(pattern, points);
    label.SetText(m_Builder);
}

void StylistView::OnStylistChanged(const StylistChangedEvent& event) {
    const GamePlay::StylistStats* stats = Stats();
    if (!stats || !stats->curStylist) return;
    const Stylist::Type rank = stats->curStylist->type;
    const SpritesList& icons = AssetsCollection::Instance().stylistRankIcons;
    SceneObject& newBestPanel = *m_ImgBestRankIcon->Owner().Parent();

    if (rank <= Stylist::Type::None) {
        m_Active = false;
        m_TxtPoint->Owner().SetActive(false);
        m_ProgressBar->Owner().SetActive(false);
        m_ImgRankIcon->Owner().SetActive(false);
        if (event.reset && stats->newBest && stats->highestType > Stylist::Type::D) {
            m_ImgBestRankIcon->SetSprite(icons.GetAsset(static_cast<int>(stats->highestType) - 1));
            m_TxtTopPoint->SetText(LocalizationCommon::Get(LocalizationCommon::NEW_BEST_X, stats->highestPoint));
            newBestPanel.SetActive(true);
            m_RankUpAnimator->SetTrigger(RankEnd);
        }
        return;
    }

    m_Active = true;
    ShowPoints(*m_TxtPoint, "{0} pt", stats->point);
    m_ProgressBar->SetFillAmount(stats->fill);
    if (rank != m_PreStyle) {
        m_ImgRankIcon->SetSprite(icons.GetAsset(static_cast<int>(rank) - 1));
        m_RankUpAnimator->SetTrigger(RankUp);
        m_PreStyle = rank;
    }
    m_TxtPoint->Owner().SetActive(true);
    m_ProgressBar->Owner().SetActive(true);
    m_ImgRankIcon->Owner().SetActive(true);
    newBestPanel.SetActive(false);
}

}  // namespace BW::UI
