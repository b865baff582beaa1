/*
 * Fills the table of service pointers with the local services and hands out one shared table, so
 * replacing a pointer through Get changes what later readers find there.
 */
#include "services/BackEnds.h"

#include "services/local/LocalAdverts.h"
#include "services/local/LocalAnalytics.h"
#include "services/local/LocalCore.h"
#include "services/local/LocalCrashes.h"
#include "services/local/LocalPlayers.h"
#include "services/local/LocalRemote.h"
#include "services/local/LocalSavedGames.h"
#include "services/local/LocalStore.h"

namespace Orvik::Service {

// The pointers borrow the objects that PerRun holds; nothing here owns them.
BackEnds::BackEnds()
    : core(&PerRun<LocalCore>()),
      analytics(&PerRun<LocalAnalytics>()),
      crashes(&PerRun<LocalCrashes>()),
      remote(&PerRun<LocalRemote>()),
      adverts(&PerRun<LocalAdverts>()),
      players(&PerRun<LocalPlayers>()),
      savedGames(&PerRun<LocalSavedGames>()),
      store(&PerRun<LocalStore>()) {}

BackEnds& BackEnds::Get() {
    return PerRun<BackEnds>();
}

}  // namespace Orvik::Service
