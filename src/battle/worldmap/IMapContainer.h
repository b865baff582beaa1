#pragma once

namespace BW {

/// The scenery of one plot of the world map, which lights up when its map is open and when it is in focus.
class IMapContainer {
public:
    virtual ~IMapContainer() = default;

    virtual void Highlight(bool highlighted) = 0;
    virtual void Unlock(bool unlocked) = 0;
};

}  // namespace BW
