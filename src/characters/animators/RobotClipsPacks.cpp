/*
 * Gathers the names of the packs into one list of tables and searches it by pack name. TableOf
 * reads only static members, so no pack has to be loaded. Find goes through All, so whichever is
 * called first builds the list.
 */
#include "characters/animators/RobotClipsPacks.h"

#include <algorithm>
#include <iterator>

namespace BW::GamePlay {

namespace {

template <class Pack>
RobotClipsTable TableOf() {
    // The views point at string literals, which last as long as the program.
    return {Pack::NAME, List<std::string_view>(std::begin(Pack::NAMES), std::end(Pack::NAMES))};
}

}  // namespace

const List<RobotClipsTable>& RobotClipsTable::All() {
    static const List<RobotClipsTable> kTables = {
        TableOf<RobotBallAnimationsPack>(),      TableOf<RobotBlastAnimationsPack>(),
        TableOf<RobotBotAnimationsPack>(),       TableOf<RobotBoxyAnimationsPack>(),
        TableOf<RobotCreepClipsPack>(),          TableOf<RobotDeliveryAnimationsPack>(),
        TableOf<RobotEmokClipsPack>(),           TableOf<RobotGridAnimationsPack>(),
        TableOf<RobotGripperAnimationsPack>(),   TableOf<RobotHermitAnimationsPack>(),
        TableOf<RobotJellyFishAnimationsPack>(), TableOf<RobotMetalAnimationsPack>(),
        TableOf<RobotNexusAnimationsPack>(),     TableOf<RobotOrbClipsPack>(),
        TableOf<RobotRollerClipsPack>(),         TableOf<RobotStingerAnimationsPack>(),
        TableOf<RobotTankerAnimationsPack>(),    TableOf<RobotTankerClipsPack>(),
        TableOf<RobotTechAnimationsPack>(),      TableOf<RobotTentaclesAnimationsPack>(),
    };
    return kTables;
}

const RobotClipsTable* RobotClipsTable::Find(std::string_view name) {
    const List<RobotClipsTable>& tables = All();
    const auto found = std::ranges::find(tables, name, &RobotClipsTable::name);
    // The pointer stays valid for callers because it leads into the static list, which All()
    // returns by reference and nothing changes.
    return found == tables.end() ? nullptr : &*found;
}

}  // namespace BW::GamePlay
