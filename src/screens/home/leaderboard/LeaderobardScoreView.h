#pragma once

#include "ui/scroll/OptimizedScrollItem.h"

namespace Engine {
class Image;
class Label;
class Sprite;
}  // namespace Engine

namespace BW::UI {

class PanelLeaderboard;

/// One row of a leaderboard: rank or medal, name and score. It fills itself in the frame after it is given a row.
class LeaderobardScoreView final : public OptimizedScrollItem {
public:
    static void Describe(Fields<LeaderobardScoreView>& fields);

    /// Ranks 1 to 3 show a medal.
    void Init(int pRank, const std::string& pScore, const std::string& pName, bool pLocalUser);
    void UpdateContent(int pIndex) override;

private:
    void OnUpdate() override;

    Ref<SceneObject> m_DefaultBg;
    Ref<SceneObject> m_LocalUserBg;
    Ref<PanelLeaderboard> m_Leaderboard;
    Ref<Label> m_TxtRank;
    Ref<Label> m_TxtName;
    Ref<Label> m_TxtScore;
    Ref<Image> m_ImgRank;
    Asset<Sprite> m_1stRankIcon;
    Asset<Sprite> m_2ndRankIcon;
    Asset<Sprite> m_3thRankIcon;
    bool m_Initialized = false;
};

}  // namespace BW::UI
