/*
 * Binds the rows of invented scores and picks the one that suits a board. One table pairs each
 * map's column name with its member, and serves both Describe and GetScore.
 */
#include "data/progress/FakeScore.h"

namespace BW::Data {

namespace {

constexpr float kHardTimeFactor = 1.5f;

// The order matters: GetScore takes the entry at mapId - 1, so map 3 must stay third.
constexpr std::pair<const char*, int FakeScore::*> kMapTimes[] = {
    {"map1", &FakeScore::map1},   {"map2", &FakeScore::map2},   {"map3", &FakeScore::map3},
    {"map4", &FakeScore::map4},   {"map5", &FakeScore::map5},   {"map6", &FakeScore::map6},
    {"map7", &FakeScore::map7},   {"map8", &FakeScore::map8},   {"map9", &FakeScore::map9},
    {"map10", &FakeScore::map10}, {"map11", &FakeScore::map11}, {"map12", &FakeScore::map12},
    {"map13", &FakeScore::map13}, {"map14", &FakeScore::map14}, {"map15", &FakeScore::map15},
    {"map16", &FakeScore::map16},
};

}  // namespace

void FakeScore::Describe(Fields<FakeScore>& fields) {
    fields.Add("name", &FakeScore::name);
    fields.Add("progress", &FakeScore::progress);
    for (const auto& [key, time] : kMapTimes) fields.Add(key, time);
    fields.Add("endless", &FakeScore::endless);
    fields.Add("bossRush", &FakeScore::bossRush);
}

int FakeScore::GetScore(BattleMode mode, int mapId, bool hard) const {
    if (mode == BattleMode::Endless) return endless;
    if (mode == BattleMode::BossRush) return bossRush;
    // With 16 entries, map 16 is the last accepted; 17, a negative map or another mode scores 0.
    if (mode != BattleMode::Campaign || mapId < 0 || mapId > std::ssize(kMapTimes)) return 0;
    if (mapId == 0) return progress;

    const int time = this->*kMapTimes[mapId - 1].second;
    // A time of 120 becomes 180 on hard, while 0 stays 0 and so still keeps the rival off the
    // board.
    return hard ? Math::RoundToInt(static_cast<float>(time) * kHardTimeFactor) : time;
}

}  // namespace BW::Data
