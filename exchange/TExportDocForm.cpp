// The export dialog of documents by number range.
#include "exchange/TExportDocForm.h"

#include "common/KeyboardHelpers.h"
#include "documents/DocumentKinds.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"

namespace exchange {

namespace {

std::optional<std::int64_t> WholeNumber(const std::string& text) {
    return core::TryStrToInt64(core::Trim(text));
}

} // namespace

TExportDocForm::TExportDocForm(ui::Component* owner) : ui::Form(owner, "ExportDocForm") {
    // The first letter of the caption is the Latin "E", as the program has always shown it.
    SetCaption("Eкспортиране на документи");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetBorderIcons(ui::biSystemMenu);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetKeyPreview(true);
    Label4.SetCaption("Данни на документа за експортиране");
    Label6.SetCaption("-");
    IzvlB.SetCaption("Експорт");
    IzvlB.SetDefault(true);
    OtkazB.SetCaption("Отказ");
    OtkazB.SetModalResult(ui::mrCancel);
    OtkazB.SetCancel(true);
    ui::RowLayout rows(*this);
    rows.PlaceFree({{&Label4, 0}}, 0);
    rows.Place(Label2, "Номер екранен документ", NED_E, 8, 1);
    rows.PlaceFree({{&NEDL, 40}}, 2);
    rows.Place(Label3, "Година", GodE, 6, 3);
    rows.Place(Label5, "Месец", MesE, 4, 3, 1);
    rows.Place(Label7, "Архивен N документ", {{&ANE1, 10}, {&Label6, 0}, {&ANE2, 10}}, 4);
    rows.PlaceButtons({&IzvlB, &OtkazB}, 5);
    rows.SizeToFit(*this);

    NED_E.OnExit = ui::Bind(this, &TExportDocForm::NED_EExit);
    IzvlB.OnClick = ui::Bind(this, &TExportDocForm::IzvlBClick);
    OnKeyPress = [](ui::Component& sender, char32_t& key) { common::EnterAsTab(sender, key); };
}

void TExportDocForm::NED_EExit(ui::Component&) {
    const auto ned = core::TryStrToInt(core::Trim(NED_E.Text()));
    const documents::DocumentKind* kind = ned ? documents::FindDocumentKind(*ned) : nullptr;
    NEDL.SetCaption(kind != nullptr ? kind->Name : std::string());
}

void TExportDocForm::IzvlBClick(ui::Component&) {
    if (!FromNo() || !ToNo() || !core::TryStrToInt(core::Trim(NED_E.Text())) ||
        !core::TryStrToInt(core::Trim(GodE.Text()))) {
        ui::ShowPlainMessage("Невалиден номер!");
        return;
    }
    SetModalResult(ui::mrOk);
}

std::optional<std::int64_t> TExportDocForm::FromNo() const {
    return WholeNumber(ANE1.Text());
}

std::optional<std::int64_t> TExportDocForm::ToNo() const {
    return WholeNumber(ANE2.Text());
}

} // namespace exchange
