// The daily-data export options.
#include "exchange/package/TFQExportForm.h"

#include <string>

#include "common/KeyedWrites.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "features/FeatureForms.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "server/TServerMethods1Client.h"

namespace exchange {

namespace {

// Empty, or a whole number.
bool ArchiveNumberText(const std::string& text) {
    const std::string t = core::Trim(text);
    // The digit test refuses signs and inner spaces, as in "-5" or "1 2"; the conversion then
    // refuses digits too large for 64 bits, such as 9223372036854775808.
    return t.empty() ||
           (t.find_first_not_of("0123456789") == std::string::npos && core::TryStrToInt64(t));
}

} // namespace

TFQExportForm::TFQExportForm(ui::Component* owner) : ui::Form(owner, "FQExportForm") {
    SetCaption("Настройка на експорта на данни");
    DayStateDBCB.SetCaption("Фирмата експортира дневни данни");
    CheckBox1.SetCaption("Експортиране на единични документи");
    BitBtn1.SetCaption("OK");
    BitBtn1.SetDefault(true);
    ui::RowLayout rows(*this);
    rows.PlaceFree({{&DayStateDBCB}}, 0);
    rows.Place(Label1, "От Арх. №", Edit1, 12, 1);
    rows.Place(Label2, "До Арх. №", Edit2, 12, 2);
    rows.PlaceFree({{&CheckBox1}}, 3);
    rows.PlaceButtons({&BitBtn1}, 4);
    rows.SizeToFit(*this);
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
    // Runs last, when the controls have their captions and places, and fills them with the stored
    // values.
    FormCreate();
}

void TFQExportForm::FormCreate() {
    DayStateDBCB.SetChecked(common::ReadFirmaExportFlag());
    Edit1.SetText(common::GetNastr(4, 802, 880, 773));
    Edit2.SetText(common::GetNastr(4, 802, 880, 774));
    const std::string single = core::Trim(common::GetNastr(4, 802, 880, 775));
    // Both "1" and "true" count as checked, though BitBtn1Click writes only "1" or "0".
    CheckBox1.SetChecked(single == "1" || core::SameText(single, "true"));
}

// Saves in a fixed order: both numbers are checked, the server takes the export flag, and only
// then are the settings written. An invalid number or a refusal by the server returns early, with
// the settings untouched and the window still open.
void TFQExportForm::BitBtn1Click() {
    for (ui::Edit* edit : {&Edit1, &Edit2})
        if (!ArchiveNumberText(edit->Text())) {
            ui::ShowMessageDialog("Невалиден архивен номер!", ui::mtWarning, "PELVA '98",
                                  {ui::mbOK});
            SetActiveControl(edit);
            return;
        }
    std::string msg;
    try {
        if (!common::ConnectedServer().SetFirmExport(DayStateDBCB.Checked(), msg)) {
            ui::ShowMessageDialog(msg, ui::mtError, "PELVA '98", {ui::mbOK});
            return;
        }
    } catch (const std::exception& e) {
        ui::ShowMessageDialog(e.what(), ui::mtError, "PELVA '98", {ui::mbOK});
        return;
    }
    // The texts are stored trimmed, and an empty one is stored as empty. The two numbers are not
    // compared with each other.
    common::SetNastr(4, 802, 880, 773, core::Trim(Edit1.Text()));
    common::SetNastr(4, 802, 880, 774, core::Trim(Edit2.Text()));
    common::SetNastr(4, 802, 880, 775, CheckBox1.Checked() ? "1" : "0");
    // Set only after everything is stored, so mrOk tells the caller that the options were saved.
    SetModalResult(ui::mrOk);
}

void RegisterExportOptionsDialog() {
    features::RegisterFeatureWindow<TFQExportForm>("TFQExportForm");
}

} // namespace exchange
