/*
 * Passes unlock and highlight calls on to the IMapContainer found from the plot's object, so that
 * WorldMap can drive either kind of plot alike.
 */
#include "battle/worldmap/MapView.h"

#include "battle/worldmap/IMapContainer.h"

namespace BW {

REGISTER_COMPONENT(MapView);

void MapView::Describe(Fields<MapView>& fields) {
    fields.Add("isSpecial", &MapView::isSpecial);
    fields.Add("fixedId", &MapView::fixedId);
    fields.Add("center", &MapView::m_Center);
}

IMapContainer* MapView::Container() const {
    return Owner().FindComponent<IMapContainer>();
}

void MapView::Init(bool unlocked) {
    if (IMapContainer* container = Container()) container->Unlock(unlocked);
    // Set for a locked map too: WorldMap looks for this flag when it picks a plot to stop at.
    initialized = true;
}

void MapView::Highlight(bool highlighted) {
    if (IMapContainer* container = Container()) container->Highlight(highlighted);
}

}  // namespace BW
