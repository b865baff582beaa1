#pragma once

namespace Orvik::Service {

class AdvertService;
class AnalyticsService;
class CrashService;
class PlayerService;
class RemoteService;
class SavedGameService;
class ServiceCore;
class StoreService;

/// What stands behind each wrapper. A port points these at its platform's services; by default they are the local
/// ones, which a test reaches as, say, `PerRun<LocalAdverts>()`.
struct BackEnds {
    BackEnds();

    static BackEnds& Get();

    ServiceCore* core;
    AnalyticsService* analytics;
    CrashService* crashes;
    RemoteService* remote;
    AdvertService* adverts;
    PlayerService* players;
    SavedGameService* savedGames;
    StoreService* store;
};

}  // namespace Orvik::Service
