#pragma once

#include "data/progress/Stylist.h"

namespace BW::GamePlay {

/// The style meter of a run. Hits and kills fill it, time drains it, and a death empties it.
class StylistStats {
public:
    /// The meter counts in hundredths of a point.
    static constexpr int BUFF = 100;

    void Init();
    void Update(float deltaTime);
    /// `bonusRatio` is the share that is added shortly after a kill.
    void HitEnemy(float spawnPt, bool dead, float bonusRatio);
    void Reset();

    Shared<Stylist> curStylist;
    /// Where the present rank begins, and the next.
    int floorPoint = 0;
    int ceilPoint = 0;
    int point = 0;
    /// How far it is from the one to the other. It can leave the range from 0 to 1.
    float fill = 0;
    /// Whether the last reset ended the run's best streak. The next change of rank clears it.
    bool newBest = false;
    /// Taken at each reset.
    int highestPoint = 0;
    Stylist::Type highestType = Stylist::Type::None;

private:
    void SetCurStylist(const Shared<Stylist>& row);
    void UpdatePoint(float deltaTime);
    void UpdateFill();
    void PrevStylist();
    void NextStylist();

    /// Points a second.
    float m_DecreaseOverTime = 10;
    /// How far the meter must pass `ceilPoint` for the rank to rise, so that the rank does not flicker.
    float m_Offset = 0;
    /// There is no rank above: every hit at the top would look for one.
    bool m_AtTop = false;
    /// Seconds left of the kill bonus.
    float m_BonusTime = 0;
};

}  // namespace BW::GamePlay
