#pragma once

#include <span>

#include "engine/animation/Clip.h"
#include "framework/Namespaces.h"

namespace BW::GamePlay {

/// What every robot model's pack of clips offers. A clip's id is its place in `animations`, and each pack names
/// its clips in RobotClipsPacks.h.
class RobotClipsPack {
public:
    using ClipAsset = Asset<Clip>;

    virtual ~RobotClipsPack() = default;

    /// The first clip whose asset name is exactly that; empty when none is.
    ClipAsset GetAnimation(const std::string& name) const;
    /// Throws for an id that the pack does not hold.
    ClipAsset GetAnimation(int clipIndex) const { return animations[clipIndex]; }
    /// The asset names of `animations`, in order.
    List<std::string> GetNames() const;

    /// In the order of the ids.
    List<ClipAsset> animations;

protected:
    /// Of every id.
    virtual std::span<const char* const> AssetNames() const = 0;
};

}  // namespace BW::GamePlay
