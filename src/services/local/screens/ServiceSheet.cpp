/*
 * Builds a list screen by cloning a template row for each entry, and ties every button to closing
 * the sheet. A click only hands its action to Close, so the action runs once the sheet is gone.
 * Since the first Close wins, a sheet ends with one action: a row's choice, its deletion or the
 * dismissal.
 */
#include "services/local/screens/ServiceSheet.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/scene/Templates.h"

namespace Orvik::Service {

REGISTER_COMPONENT(ServiceSheet);

void ServiceSheet::Describe(Fields<ServiceSheet>& fields) {
    fields.Base<ServiceScreen>();
    fields.Add("m_TxtTitle", &ServiceSheet::m_TxtTitle);
    fields.Add("m_EmptyNote", &ServiceSheet::m_EmptyNote);
    fields.Add("m_RowTemplate", &ServiceSheet::m_RowTemplate);
}

void ServiceSheet::Show(const std::string& title, const List<Row>& rows, Action<> onDismissed) {
    const Ref<ServiceSheet> sheet = Open<ServiceSheet>("Services/ServiceSheet");
    sheet->m_OnDismissed = std::move(onDismissed);
    sheet->m_TxtTitle->SetText(title);
    sheet->m_EmptyNote->SetActive(rows.empty());
    for (const Row& row : rows) sheet->AddRow(row);
}

void ServiceSheet::AddRow(const Row& row) {
    const Ref<SceneObject> view = Clone(m_RowTemplate, m_RowTemplate->Parent());
    view->SetName(row.label);
    view->Find("TxtLabel")->GetComponent<Label>()->SetText(row.label);
    view->Find("TxtDetail")->GetComponent<Label>()->SetText(row.detail);
    // A row that cannot be deleted hides this button, besides having it disabled below.
    view->Find("BtnDelete")->SetActive(static_cast<bool>(row.onDeleted));
    view->SetActive(true);
    CloseOnClick(*view, row.onChosen);
    CloseOnClick(*view->Find("BtnDelete"), row.onDeleted);
}

// An empty action disables the button, so a row without `onChosen` can be read but not clicked.
void ServiceSheet::CloseOnClick(SceneObject& button, Action<> then) {
    button.GetComponent<Button>()->SetEnabled(static_cast<bool>(then));
    button.GetComponent<Button>()->onClick.Add(this, [this, then] { Close(then); });
}

}  // namespace Orvik::Service
