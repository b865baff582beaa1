/*
 * Shows one line of a run's record and finds its icon and labels among its children.
 */
#include "screens/battle/results/RecordView.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"

namespace BW::UI {

REGISTER_COMPONENT(RecordView);

void RecordView::Describe(Fields<RecordView>& fields) {
    fields.Add("imgIcon", &RecordView::imgIcon);
    fields.Add("txtLabel", &RecordView::txtLabel);
    fields.Add("txtValue", &RecordView::txtValue);
}

void RecordView::OnValidate() {
    if (!imgIcon) imgIcon = Owner().GetComponentInChildren<Image>();
    const List<Ref<Label>> labels = Owner().GetComponentsInChildren<Label>();
    // Unassigned labels are taken by order: the first child label is the caption, the second the
    // value. Assigned ones are kept.
    if (!txtLabel && labels.Count() > 0) txtLabel = labels[0];
    if (!txtValue && labels.Count() > 1) txtValue = labels[1];
}

void RecordView::SetValue(std::string_view value) {
    txtValue->SetText(std::string(value));
}

}  // namespace BW::UI
