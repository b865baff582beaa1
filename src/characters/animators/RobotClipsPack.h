#pragma once

#include "engine/animation/Clip.h"
#include "framework/Namespaces.h"

namespace BW::GamePlay {

/// The clips of one robot model by name. A clip's id is its place in the pack.
class RobotClipsPack {
public:
    static void Describe(Fields<RobotClipsPack>& fields) { fields.Add("animations", &RobotClipsPack::m_Animations); }

    /// Empty unless the name matches exactly.
    Asset<Clip> GetAnimation(const std::string& name) const { return m_Animations.ValueOr(name, nullptr); }
    Asset<Clip> GetAnimation(int clipIndex) const { return m_Animations.Entries()[clipIndex].second; }
    List<std::string> GetNames() const { return m_Animations.Keys(); }

    List<Asset<Clip>> Animations() const {
        List<Asset<Clip>> clips;
        for (const auto& [name, clip] : m_Animations) clips.push_back(clip);
        return clips;
    }

private:
    OrderedMap<std::string, Asset<Clip>> m_Animations;
};

}  // namespace BW::GamePlay
