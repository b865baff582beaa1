#pragma once

/// The boards that belong to no map. Each has a row in "Data/Leaderboards".
namespace BW::LeaderboardIds {

constexpr const char* kCampaignProgress = "progress";
constexpr const char* kEndless = "endless";
constexpr const char* kBossRush = "boss_rush";
constexpr const char* kDeathCount = "death_count";

}  // namespace BW::LeaderboardIds
