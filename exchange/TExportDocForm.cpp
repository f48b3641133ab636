// The export dialog of documents by number range.
#include "exchange/TExportDocForm.h"

#include "common/KeyboardHelpers.h"
#include "documents/DocumentKinds.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"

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
    SetBounds(0, 0, 360, 210);

    Label2.SetCaption("Номер екранен документ");
    Label2.SetBounds(16, 16, 160, 16);
    NED_E.SetBounds(184, 12, 60, 21);
    NEDL.SetBounds(16, 38, 320, 16);
    Label3.SetCaption("Година");
    Label3.SetBounds(16, 62, 60, 16);
    GodE.SetBounds(16, 80, 70, 21);
    Label7.SetCaption("Архивен N документ");
    Label7.SetBounds(120, 62, 220, 16);
    ANE1.SetBounds(120, 80, 90, 21);
    Label6.SetCaption("-");
    Label6.SetBounds(216, 82, 8, 16);
    ANE2.SetBounds(230, 80, 90, 21);
    IzvlB.SetCaption("Експорт");
    IzvlB.SetDefault(true);
    IzvlB.SetBounds(96, 136, 100, 27);
    OtkazB.SetCaption("Отказ");
    OtkazB.SetModalResult(ui::mrCancel);
    OtkazB.SetCancel(true);
    OtkazB.SetBounds(208, 136, 100, 27);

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
