// The first XML file's import window: the file chosen, the run started, its faults shown.
#include "exchange/xmlimport/TXmlDocImportA_Frm.h"

#include <filesystem>

#include "exchange/xmlimport/DocumentPipeline.h"
#include "exchange/xmlimport/ImportFileA.h"
#include "exchange/xmlimport/XmlCardImportA.h"
#include "exchange/xmlimport/XmlImportRun.h"
#include "exchange/xmlimport/XmlImportWindow.h"
#include "platform/core/Error.h"
#include "platform/ui/MessageDialog.h"

namespace exchange {

TXmlDocImportA_Frm::TXmlDocImportA_Frm(ui::Component* owner)
    : ui::Form(owner, "XmlDocImportA_Frm") {
    SetCaption("XmlDocImportA_Frm");
    ImportBtn.OnClick = [this](ui::Component&) { ImportBtnClick(); };
    OnShow = [this](ui::Component&) { FormShow(); };
    PlaceXmlImportControls(*this, Panel1, ImportBtn, Grd);
}

void TXmlDocImportA_Frm::FormShow() {
    const std::string file = ChooseXmlImportFile(XmlPath, "");
    if (!file.empty())
        ImportFromFile(file);
}

void TXmlDocImportA_Frm::ImportBtnClick() {
    // A folder (as the launcher sets it) is asked for its file as on opening.
    std::error_code ec;
    if (std::filesystem::is_directory(XmlPath, ec)) {
        FormShow();
        return;
    }
    ImportFromFile(XmlPath);
}

bool TXmlDocImportA_Frm::ImportFromFile(const std::string& ImpPath) {
    try {
        XmlImportRun run(ImpPath);
        const ImportFileA file(LoadImportXml(ImpPath), run.Separator());
        run.AskQuietModeAndHoldSession();
        if (!ImportCardTablesA(file, run))
            return false;
        ImportXmlDocuments(run, file);
        run.ReleaseSession();
    } catch (const core::Error& e) {
        ui::ShowMessageDialog(e.what(), ui::mtError, "", {ui::mbOK});
    }
    return false;
}

} // namespace exchange
