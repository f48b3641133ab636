// The second XML file's import window: the file chosen, the run started, its faults shown.
#include "exchange/xmlimport/TXmlDocImportB_Frm.h"

#include "exchange/xmlimport/DocumentPipeline.h"
#include "exchange/xmlimport/ImportFileA.h"
#include "exchange/xmlimport/ImportFileB.h"
#include "exchange/xmlimport/XmlCardImportB.h"
#include "exchange/xmlimport/XmlImportRun.h"
#include "exchange/xmlimport/XmlImportWindow.h"
#include "platform/core/Error.h"
#include "platform/ui/MessageDialog.h"

namespace exchange {

// Runs the second file's import from a window: showing the form picks a file, and InitImport reads
// it, imports the card tables and then the documents. The run and the reader live only inside
// InitImport, so each call starts afresh.
TXmlDocImportB_Frm::TXmlDocImportB_Frm(ui::Component* owner)
    : ui::Form(owner, "XmlDocImportB_Frm") {
    SetCaption("XmlDocImportB_Frm");
    OnShow = [this](ui::Component&) { FormShow(); };
    PlaceXmlImportControls(*this, Panel1, ImportBtn, Grd);
}

void TXmlDocImportB_Frm::FormShow() {
    const std::string file = ChooseXmlImportFile(ImpPath, "*.xml|*.xml");
    if (!file.empty())
        InitImport(file);
}

void TXmlDocImportB_Frm::InitImport(const std::string& file) {
    try {
        XmlImportRun run(file);
        // The run comes first because it supplies the separator for the reader.
        const ImportFileB xml(LoadImportXml(file), run.Separator());
        run.AskQuietModeAndHoldSession();
        // A false result leaves the documents unread.
        if (!ImportCardTablesB(xml, run))
            return;
        ImportXmlDocuments(run, xml);
        run.ReleaseSession();
    } catch (const core::Error& e) {
        // A core::Error from loading, card tables or documents ends up here, and the form stays
        // open.
        ui::ShowMessageDialog(e.what(), ui::mtError, "", {ui::mbOK});
    }
}

} // namespace exchange
