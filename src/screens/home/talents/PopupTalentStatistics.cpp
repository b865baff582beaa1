/*
 * Lists the summed effect of the appointed talents, one line for each stat, and rebuilds the list
 * whenever the panel is enabled.
 */
#include "screens/home/talents/PopupTalentStatistics.h"

#include "data/GameData.h"
#include "data/definitions/DataCollection.h"
#include "data/skills/SkillsGroup.h"
#include "data/stats/ModDefinition.h"
#include "engine/canvas/RectTransform.h"
#include "framework/scene/ItemLists.h"
#include "ui/widgets/ImageWithText.h"

namespace BW::UI {

REGISTER_COMPONENT(PopupTalentStatistics);

void PopupTalentStatistics::Describe(Fields<PopupTalentStatistics>& fields) {
    fields.Base<TesselonPanel>();
    fields.Add("m_ModLines", &PopupTalentStatistics::m_ModLines);
    fields.Add("m_Grid", &PopupTalentStatistics::m_Grid);
    fields.Add("m_EmptyNote", &PopupTalentStatistics::m_EmptyNote);
}

void PopupTalentStatistics::OnEnable() {
    TesselonPanel::OnEnable();
    Refresh();
}

void PopupTalentStatistics::Refresh() {
    // The lines of the last refresh are released first, so that Obtain can hand them out again in
    // the loop.
    ComponentExtension::Free(m_ModLines);
    const DataCollection& data = DataCollection::Instance();
    const ModMap sums = GameData::Instance()->SkillsGroup().GetAllTalentModsAppointed();
    if (m_EmptyNote) m_EmptyNote->SetActive(sums.empty());
    for (const auto& [id, values] : sums) {
        const Shared<ModDefinition> definition = data.GetMod(id);
        // A stat without a definition has neither text nor icon to show, so it gets no line.
        if (!definition) continue;
        std::string text = definition->GetDescription(values);
        // The talent row's own wording wins over the definition's general one. The lookup fills in
        // index, which tells the row which of its entries to describe; the icon comes from the
        // definition either way.
        int index = 0;
        if (const auto row = data.GetTalentSelection(id, index)) text = row->GetDescription(index, values);
        const Ref<ImageWithTextTMP> line = ComponentExtension::Obtain(m_ModLines, m_Grid->Owner());
        line->SetText(text);
        line->SetSprite(definition->GetIcon());
        line->Owner().SetActive(true);
    }
}

}  // namespace BW::UI
