// The hooks of common/ filled by the shell.
#include "app/ShellServices.h"

#include "app/FeatureDispatch.h"
#include "app/TFormMess.h"
#include "app/TMainForm.h"
#include "common/CatalogLookupImpl.h"
#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "common/ShellHooks.h"
#include "common/YearMonthPrompts.h"
#include "documents/DocumentServices.h"
#include "documents/TErrorFrm.h"
#include "exchange/CatalogueExport.h"
#include "exchange/DocumentRowImportHook.h"
#include "exchange/mail/DataMails.h"
#include "platform/data/MemTable.h"
#include "reporting/ReportStepInstall.h"
#include "reporting/TPreview_form.h"

namespace app {

void InstallShellServices() {
    common::SetFeatureOpener(&OpenFeature);
    common::SetSessionClockReset([] { ResetSessionClock(); });
    common::SetCodedErrorShower(&ShowCodedError);
    common::SetMainMenuRebuild([] {
        if (TMainForm* main = MainWindow())
            main->RebuildMenu();
    });
    reporting::InstallReportSteps();
    reporting::InstallPreviewWindow();
    static common::CatalogLookupImpl catalogLookup;
    common::SetCatalogLookup(&catalogLookup);
    common::InstallYearMonthPrompts();
    exchange::CatalogueExportHooks hooks;
    hooks.SessionTimer = [](bool run) {
        if (TMainForm* main = MainWindow())
            main->LockTimer.SetEnabled(run);
    };
    hooks.ResetSessionClock = [] { ResetSessionClock(); };
    hooks.ShowResultList = [](data::MemTable& rows, const exchange::ResultListLayout& layout) {
        std::string captions, key, shown, extra, result;
        for (std::size_t i = 0; i < layout.Columns.size() && i < rows.FieldDefs().size(); ++i) {
            if (!captions.empty())
                captions += "@";
            captions += layout.Columns[i].Title + "#" + std::to_string(layout.Columns[i].Width);
        }
        for (std::size_t i = 0; i < rows.FieldDefs().size(); ++i) {
            const std::string& name = rows.FieldDefs()[i].Name;
            if (i == 0)
                key = name;
            else
                shown += (shown.empty() ? "" : ",") + name;
        }
        common::ShowHelpListEx("", "LocalCDS", "", key, shown, "", "", extra, 0, 0, 0, "",
                               layout.Width > 0 ? layout.Width : -1, -1, -2, -2, !captions.empty(),
                               captions, "", "", "", false, "", "", &rows, result);
    };
    exchange::SetCatalogueExportHooks(std::move(hooks));
    exchange::InstallDocumentRowImport();
    // The data packages travel by the program's own POP3 and SMTP clients.
    exchange::InstallPackageMailServices();
    documents::Services().SetInactivityTimer = [](bool running) {
        if (TMainForm* main = MainWindow())
            main->LockTimer.SetEnabled(running);
    };
    SetDatabaseErrorWindow([](const std::string& message, const std::string& report) {
        auto frm = ui::MakeForm<documents::TErrorFrm>();
        frm->ErrLb.SetCaption(message);
        frm->SBOdy = report;
        frm->FirmaNameCap = common::FirmText("f_text");
        frm->ShowModal();
    });
}

} // namespace app
