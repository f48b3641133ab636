// The second XML file's import window: the file chosen, the run started, its faults shown.
#include "exchange/xmlimport/TXmlDocImportB_Frm.h"

#include <filesystem>

#include "exchange/xmlimport/ImportFileA.h"
#include "exchange/xmlimport/ImportFileB.h"
#include "exchange/xmlimport/XmlCardImportB.h"
#include "exchange/xmlimport/XmlImportRun.h"
#include "platform/core/Error.h"
#include "platform/core/Paths.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"

namespace exchange {

TXmlDocImportB_Frm::TXmlDocImportB_Frm(ui::Component* owner)
    : ui::Form(owner, "XmlDocImportB_Frm") {
    SetCaption("Info6DocImport_frm");
    ImportBtn.SetCaption("Импортиране");
    Grd.SetColCount(5);
    OnShow = [this](ui::Component&) { FormShow(); };
    ui::RowLayout head(Panel1, 4);
    head.PlaceFree({{&ImportBtn, 0}}, 0);
    head.SizeToFit(Panel1);
    ui::RowLayout rows(*this, 0);
    const int top = rows.RowsFor(Panel1.Height());
    rows.PlaceFree({{&Panel1, ui::RowLayout::kOwnSize}}, 0, 0, top);
    rows.PlaceFree({{&Grd, 90}}, top, 0, 14);
    rows.SizeToFit(*this);
}

void TXmlDocImportB_Frm::FormShow() {
    const std::string file =
        core::IncludeTrailingPathDelimiter(ImpPath) + std::string(kImportFileAName);
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) {
        InitImport(file);
        return;
    }
    std::string chosen;
    if (ui::OpenFileDialog("", "*.xml|*.xml", false, chosen) &&
        std::filesystem::is_regular_file(chosen, ec))
        InitImport(chosen);
}

void TXmlDocImportB_Frm::InitImport(const std::string& file) {
    try {
        XmlImportRun run(file);
        const ImportFileB xml(LoadImportXml(file), run.Separator());
        run.AskQuietModeAndHoldSession();
        if (!ImportCardTablesB(xml, run))
            return;
        run.ReleaseSession();
    } catch (const core::Error& e) {
        ui::ShowMessageDialog(e.what(), ui::mtError, "", {ui::mbOK});
    }
}

} // namespace exchange
