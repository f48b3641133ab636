// The first XML file's import window: the file chosen, the run started, its faults shown.
#include "exchange/xmlimport/TXmlDocImportA_Frm.h"

#include <filesystem>

#include "exchange/xmlimport/ImportFileA.h"
#include "exchange/xmlimport/XmlCardImportA.h"
#include "exchange/xmlimport/XmlImportRun.h"
#include "platform/core/Error.h"
#include "platform/core/Paths.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"

namespace exchange {

TXmlDocImportA_Frm::TXmlDocImportA_Frm(ui::Component* owner)
    : ui::Form(owner, "XmlDocImportA_Frm") {
    SetCaption("WSDocImport_Frm");
    ImportBtn.SetCaption("Импортиране");
    Grd.SetColCount(5);
    ImportBtn.OnClick = [this](ui::Component&) { ImportBtnClick(); };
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

void TXmlDocImportA_Frm::FormShow() {
    const std::string file =
        core::IncludeTrailingPathDelimiter(XmlPath) + std::string(kImportFileAName);
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) {
        ImportFromFile(file);
        return;
    }
    std::string chosen;
    if (ui::OpenFileDialog("", "", false, chosen) && std::filesystem::is_regular_file(chosen, ec))
        ImportFromFile(chosen);
}

void TXmlDocImportA_Frm::ImportBtnClick() {
    ImportFromFile(XmlPath);
}

bool TXmlDocImportA_Frm::ImportFromFile(const std::string& ImpPath) {
    try {
        XmlImportRun run(ImpPath);
        const ImportFileA file(LoadImportXml(ImpPath), run.Separator());
        run.AskQuietModeAndHoldSession();
        if (!ImportCardTablesA(file, run))
            return false;
        run.ReleaseSession();
    } catch (const core::Error& e) {
        ui::ShowMessageDialog(e.what(), ui::mtError, "", {ui::mbOK});
    }
    return false;
}

} // namespace exchange
