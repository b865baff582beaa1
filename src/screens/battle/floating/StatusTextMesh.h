#pragma once

#include "engine/canvas/graphics/TextBatch.h"
#include "framework/Namespaces.h"

namespace Engine {
class Label;
}  // namespace Engine

namespace BW::UI {

class StatusTextMeshsManager;

/// What all the texts of one template share. Its copies hold the one record, where each kept lists and a map of its
/// own: thousands of texts are in the air at once.
struct StatusTextStyle {
    static void Describe(Fields<StatusTextStyle>& fields);

    /// Its clip for an animation type, 1, 2 or 3; empty when it has none.
    const Asset<Clip>& ClipOf(int type) const { return m_Clips[type == 3 ? 2 : type == 2 ? 1 : 0]; }
    /// Finds the clips of the triggers, once for all the copies of a template. The first trigger that has none, or
    /// null.
    const std::string* FindClips();

    /// 1 normal, 2 critical, 3 misc.
    int m_Group = 1;
    /// Drawn over the texts that are not, wherever they stand: a word that says why a hit did nothing must never be
    /// hidden under a number.
    bool m_OnTop = false;
    /// The look of the texts.
    Ref<Label> m_TextMesh;
    /// Places inside the text, in canvas units, that texts coming one after another take in turn, so that a burst of
    /// hits spreads out instead of piling up. The clips move the text from there.
    List<Vec2> m_Lanes;

    // The triggers of the three animation styles, and the clip of each.
    std::string m_AnimType1 = "Pop";
    std::string m_AnimType2 = "Crit";
    std::string m_AnimType3 = "Float";
    OrderedMap<std::string, Asset<Clip>> m_Animations;

private:
    /// Found by their triggers once: each text shown would look them up by name.
    std::array<Asset<Clip>, 3> m_Clips;
};

/// One text that pops up over a character, and goes back to its pool when its animation ends. Its object only holds
/// the place; the manager's batch draws the text, and plays its animation with those of all the others.
// Aligned to a block of the caches, so that what its spawn and its end read of it, the component's own fields and the
// few below, lies in two blocks.
class alignas(64) StatusTextMesh final : public Component {
public:
    static void Describe(Fields<StatusTextMesh>& fields);

    /// `type` picks the animation: 1, 2 or 3.
    void Init(std::string_view text, const SceneObject& target, int type, StatusTextMeshsManager& manager);
    void Init(std::string_view text, Vec3 position, int type, StatusTextMeshsManager& manager);

    /// The end event of the animation.
    void OnFinished();

    /// 1 normal, 2 critical, 3 misc.
    int Group() const { return m_Style->m_Group; }

    /// What it shows; empty when it is not shown.
    std::string_view Text() const;

    /// Where the text sits inside its place, in canvas units: one of its lanes.
    Vec2 Lane() const { return m_Lane; }

    /// Whether its animation is playing, or holds its end.
    bool IsShown() const;

    /// Where its pool marked it as it came out, which the manager hands back with it.
    std::uint32_t PoolMark() const { return m_PoolMark; }
    void SetPoolMark(std::uint32_t mark) { m_PoolMark = mark; }

private:
    void OnValidate() override;
    void OnDisable() override;

    // All that showing a text, switching it off and its end read of it, right after what switching its object reads.

    Ref<StatusTextMeshsManager> m_Manager;
    TextBatch::Id m_Shown = 0;
    Vec2 m_Lane{};
    Asset<StatusTextStyle> m_Style;
    std::uint32_t m_PoolMark = 0;
};

}  // namespace BW::UI
