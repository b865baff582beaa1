#pragma once

#include "data/events/BattleEvents.h"
#include "data/progress/Stylist.h"

namespace Engine {
class Animator;
class Image;
class Label;
}  // namespace Engine

namespace Orvik::Components {
class ProgressBar;
}

namespace BW::UI {

/// The style meter: the rank the player's streak has reached, its points, and the new best when a streak ends.
class StylistView final : public Component {
public:
    static void Describe(Fields<StylistView>& fields);

    static const int RankUp;
    static const int RankEnd;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDestroy() override;

    Routine IERefreshPoints();
    void OnStylistChanged(const StylistChangedEvent& event);
    void ShowPoints(Label& label, const char* pattern, int points);

    Ref<Image> m_ImgRankIcon;
    Ref<ProgressBar> m_ProgressBar;
    Ref<Label> m_TxtPoint;
    Ref<Animator> m_RankUpAnimator;
    Ref<Label> m_TxtTopPoint;
    /// Its parent is the new-best panel.
    Ref<Image> m_ImgBestRankIcon;

    /// The rank last shown; a fall to None leaves it.
    Stylist::Type m_PreStyle = Stylist::Type::None;
    /// A rank above None is shown.
    bool m_Active = false;
    std::string m_Builder;
};

}  // namespace BW::UI
