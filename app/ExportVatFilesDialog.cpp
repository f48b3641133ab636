// The entry dialog of the VAT export files.
#include "app/ExportVatFilesDialog.h"

#include "admin/TExportForm.h"
#include "common/ClientSession.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/ui/FolderDialog.h"
#include "platform/ui/MessageDialog.h"

namespace app {

namespace {

VatFilesWriters& Writers() {
    static VatFilesWriters writers;
    return writers;
}

void Buttons(ui::Button& ok, ui::Button& cancel, int top) {
    ok.SetCaption("ОK");
    ok.SetModalResult(ui::mrOk);
    ok.SetDefault(true);
    ok.SetBounds(70, top, 75, 25);
    cancel.SetCaption("Отказ");
    cancel.SetModalResult(ui::mrCancel);
    cancel.SetCancel(true);
    cancel.SetBounds(160, top, 75, 25);
}

} // namespace

TDriveSelForm::TDriveSelForm(ui::Component* owner) : ui::Form(owner, "DriveSelForm") {
    SetCaption("Избор на директория");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetBounds(0, 0, 310, 140);
    DirEdit.SetBounds(16, 16, 244, 21);
    BrowseBtn.SetCaption("...");
    BrowseBtn.SetHint("Избор на папка");
    BrowseBtn.SetBounds(264, 15, 26, 23);
    DirLabel.SetBounds(16, 44, 274, 16);
    DirEdit.OnChange = [this](ui::Component&) { DirLabel.SetCaption(DirEdit.Text()); };
    BrowseBtn.OnClick = [this](ui::Component&) {
        std::string folder = DirEdit.Text();
        if (ui::SelectFolderDialog("Избор на директория", folder))
            DirEdit.SetText(folder);
    };
    Buttons(OKBtn, CancelBtn, 76);
}

void SetVatFilesWriters(VatFilesWriters writers) {
    Writers() = std::move(writers);
}

void ExportVatFilesDialog(const std::string& Caption, int Feature) {
    if (!common::CurrentSession().Nastr_4_802_700_3) {
        ui::ShowPlainMessage("Фирмата не е регистрирана по ДДС!");
        return;
    }
    int year = 0, period = 0;
    std::string date;
    {
        ui::Owned<admin::TExportForm> form = ui::MakeForm<admin::TExportForm>();
        form->GodCB.SetText(std::to_string(common::CurrentSession().WorkYear));
        form->PeriodDDS.SetText("1");
        form->SetCaption(Caption);
        if (form->ShowModal() != ui::mrOk)
            return;
        if (Feature != 579)
            return;
        year = core::StrToInt(form->GodCB.Text());
        period = core::StrToInt(form->PeriodDDS.Text());
        date = form->LDate.Caption();
    }
    ui::Owned<TDriveSelForm> dlg = ui::MakeForm<TDriveSelForm>();
    if (dlg->ShowModal() != ui::mrOk || Feature != 579)
        return;
    const std::string directory = dlg->DirLabel.Caption();
    const VatFilesWriter& write =
        year >= 2007 ? Writers().CreateVatFiles : Writers().CreateVatFilesBefore2007;
    if (!write) {
        ui::ShowPlainMessage("Създаването на файловете по ЗДДС все още не е изградено.");
        return;
    }
    write(year, period, directory, date);
}

} // namespace app
