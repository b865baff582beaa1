/*
 * Runs the style meter: hits add points, time takes them away, and the rank follows. Each change
 * goes through UpdatePoint, which drains, refreshes the fill and may move one rank up or down.
 * SetCurStylist then sets the bounds and the drain of the new rank. Init must have set a rank
 * before the first hit.
 */
#include "data/runs/StylistStats.h"

#include "data/definitions/DataCollection.h"
#include "data/events/BattleEvents.h"

namespace BW::GamePlay {

namespace {

constexpr float kPointsPerHit = 1.5f;
constexpr float kKillPointsPerSpawnPt = 10;
constexpr float kBonusSeconds = 0.5f;
constexpr float kMarginShare = 0.07f;

Stylist::Type Shifted(Stylist::Type rank, int steps) {
    return static_cast<Stylist::Type>(static_cast<int>(rank) + steps);
}

}  // namespace

void StylistStats::Init() {
    SetCurStylist(DataCollection::Instance().stylists.front());
}

void StylistStats::Update(float deltaTime) {
    if (m_BonusTime > 0) m_BonusTime -= deltaTime;
    UpdatePoint(deltaTime);
}

// A kill worth 2 spawn points gives 20, or 30 with a running bonus of 0.5, stored as 3000. The
// bonus time is set last, so a kill does not boost itself. UpdatePoint(0) checks the rank without
// draining.
void StylistStats::HitEnemy(float spawnPt, bool dead, float bonusRatio) {
    float gain = dead ? spawnPt * kKillPointsPerSpawnPt : kPointsPerHit;
    if (m_BonusTime > 0) gain *= 1 + bonusRatio;
    point += Math::RoundToInt(gain * BUFF);
    UpdatePoint(0);
    if (dead) m_BonusTime = kBonusSeconds;
}

void StylistStats::Reset() {
    highestPoint = std::max(highestPoint, point);
    // Compared after the maximum is taken, so equalling the old best counts as well.
    newBest = point == highestPoint;
    point = 0;
    fill = 0;
    Init();
}

void StylistStats::SetCurStylist(const Shared<Stylist>& row) {
    if (row == curStylist) return;
    curStylist = row;
    m_DecreaseOverTime = row->point / row->sustain;

    const DataCollection& data = DataCollection::Instance();
    floorPoint = Math::RoundToInt(BUFF * data.GetStylistTotalPoint(row->type));
    ceilPoint = Math::RoundToInt(BUFF * data.GetStylistTotalPoint(Shifted(row->type, 1)));
    // The top rank has no next one to fill towards.
    if (ceilPoint == floorPoint) ceilPoint += Math::RoundToInt(row->point * 2 * BUFF);
    m_AtTop = data.GetStylist(Shifted(row->type, 1)) == row;
    UpdateFill();
    highestType = std::max(highestType, row->type);
    // With bounds of 1000 and 3000 the margin is 140: the rank rises above 3140 but falls only
    // below 1000.
    m_Offset = (ceilPoint - floorPoint) * kMarginShare;

    // Raised before newBest is cleared, so a handler run by this call still reads what Reset set.
    EventDispatcher::Raise(StylistChangedEvent(row->type == Stylist::Type::None));
    newBest = false;
}

void StylistStats::UpdatePoint(float deltaTime) {
    if (point <= 0) return;
    if (m_DecreaseOverTime <= 0) m_DecreaseOverTime = 1;
    point -= Math::RoundToInt(m_DecreaseOverTime * deltaTime * BUFF);
    UpdateFill();

    // The second test keeps a rank that begins at 0 from looking for one below it.
    if (point < floorPoint && floorPoint >= 1) {
        PrevStylist();
    } else if (!m_AtTop && point > ceilPoint + m_Offset) {
        NextStylist();
    }
}

void StylistStats::UpdateFill() {
    fill = ceilPoint > floorPoint ? static_cast<float>(point - floorPoint) / (ceilPoint - floorPoint) : 0;
}

void StylistStats::PrevStylist() {
    SetCurStylist(DataCollection::Instance().GetStylist(Shifted(curStylist->type, -1)));
}

void StylistStats::NextStylist() {
    SetCurStylist(DataCollection::Instance().GetStylist(Shifted(curStylist->type, 1)));
}

}  // namespace BW::GamePlay
