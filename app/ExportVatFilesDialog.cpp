// The entry dialog of the VAT export files.
#include "app/ExportVatFilesDialog.h"

#include "admin/TExportForm.h"
#include "common/ClientSession.h"
#include "platform/core/Format.h"
#include "platform/ui/FolderDialog.h"
#include "platform/ui/MessageDialog.h"

namespace app {

namespace {

// Collects the year, period, date and folder and hands them to the installed writer that covers
// the year. The writers sit in one function-local static, which SetVatFilesWriters replaces as a
// whole, so they must be installed before the dialog can produce files. Each question can end the
// run, and the writer is called last, with complete input.
VatFilesWriters& Writers() {
    static VatFilesWriters writers;
    return writers;
}

} // namespace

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
        // The values are copied out because the form goes with this block, before the folder
        // window opens.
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
    const std::string directory = ui::SelectDirectoryDialog("");
    if (directory.empty())
        return;
    // Year 2007 takes the first writer, 2006 the second. The slot may be empty, and calling an
    // empty std::function throws, hence the test below.
    const VatFilesWriter& write =
        year >= 2007 ? Writers().CreateVatFiles : Writers().CreateVatFilesBefore2007;
    if (!write) {
        ui::ShowPlainMessage("Създаването на файловете по ЗДДС все още не е изградено.");
        return;
    }
    write(year, period, directory, date);
}

} // namespace app
