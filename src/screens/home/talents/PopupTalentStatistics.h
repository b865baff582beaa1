#pragma once

#include "ui/panels/TesselonPanel.h"

namespace Engine {
class RectTransform;
}

namespace Orvik::Components {
class ImageWithTextTMP;
}

namespace BW::UI {

/// What all the talent points add up to: a line for each stat that holds points.
class PopupTalentStatistics final : public TesselonPanel {
public:
    static void Describe(Fields<PopupTalentStatistics>& fields);

    void Refresh();

private:
    void OnEnable() override;

    /// Item 0 is the template.
    List<Ref<ImageWithTextTMP>> m_ModLines;
    Ref<RectTransform> m_Grid;
    /// Shown instead of the lines while no point is spent.
    Ref<SceneObject> m_EmptyNote;
};

}  // namespace BW::UI
