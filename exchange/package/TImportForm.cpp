// The package window of feature 1/805/898 and the feature itself.
#include "exchange/package/TImportForm.h"

#include <fstream>

#include "common/ChoiceDialog.h"
#include "common/KeyedWrites.h"
#include "common/Settings.h"
#include "exchange/package/PackageGates.h"
#include "exchange/package/PackageImport.h"
#include "exchange/package/PackageTables.h"
#include "exchange/xmlimport/XmlDocumentImport.h"
#include "ledger/posting/DayState.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"
#include "platform/ui/FolderDialog.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"

namespace exchange {

namespace {

// RunDocumentImport checks the day state, asks for a folder and hands it either to the XML import
// or to the package window. For the window, OpenPackage copies the package heads into an in-memory
// table that feeds the grid, and ImportBtnClick walks the same table, passing each head to a
// reader until one fails. OpenPackage must have succeeded before the button is pressed, because
// the loop dereferences that table. ImportedDocs carries the result out to ImportPackageWithForm,
// which reports it after the window has closed.
constexpr const char* kImportWindowCaption = "PELVA '98";
constexpr const char* kImportPath = "ImportPath";

// A setting whose read throws core::Error counts as off, so RunDocumentImport then goes on to the
// package window instead of stopping.
bool ReadSettingOn(int a, int b, int c, int d) {
    try {
        return common::ReadBoolSetting(a, b, c, d);
    } catch (const core::Error&) {
        return false;
    }
}

} // namespace

TImportForm::TImportForm(ui::Component* owner) : ui::Form(owner, "ImportForm") {
    SetCaption("ImportForm");
    SetPosition(ui::FormPosition::ScreenCenter);
    DBGrid1.SetReadOnly(true);
    DBGrid1.SetColumns({{"NED", "Вид док.", 60},
                        {"ARH", "Архивен номер", 110},
                        {"NDoc", "№ документ", 100},
                        {"DataDoc", "Дата", 80},
                        {"StopOp", "Операция", 200}});
    ImportBtn.SetCaption("Импорт");
    ExitBtn.SetCaption("Изход");
    ExitBtn.SetModalResult(ui::mrCancel);
    ExitBtn.SetCancel(true);
    ui::RowLayout rows(*this);
    rows.PlaceFree({{&DBGrid1, 80}}, 0, 0, 14);
    rows.Place(Label1, "Брой документи:", brDocs, 10, 14);
    rows.Place(Label2, "Документ", CurrDoc, 20, 14, 1);
    rows.PlaceFree({{&PB, 80}}, 15);
    rows.PlaceButtons({&ImportBtn, &ExitBtn}, 16);
    rows.SizeToFit(*this);
    ImportBtn.OnClick = ui::Bind(this, &TImportForm::ImportBtnClick);
}

bool TImportForm::OpenPackage(const std::string& folder) {
    folder_ = folder;
    auto heads = ReadPackageHeads(folder);
    if (!heads)
        return false;
    // The grid gets its own table because ARH is not a column of the heads; it has to be defined
    // before CreateDataSet builds the table.
    VD = std::make_unique<data::MemTable>();
    VD->CopyStructure(*heads);
    VD->AddFieldDef("ARH", data::FieldType::String, 41);
    VD->CreateDataSet();
    for (heads->First(); !heads->Eof(); heads->Next()) {
        VD->Append();
        // ARH was added after the copied columns, so index i means the same column in both tables.
        for (int i = 0; i < heads->FieldCount(); ++i)
            VD->Fields(i).SetValue(heads->Fields(i).AsValue());
        VD->FieldByName("ARH").SetAsString(heads->FieldByName("SAR1").AsString() + "-" +
                                           heads->FieldByName("SAR2").AsString());
        VD->Post();
    }
    VD->First();
    DBGrid1.SetDataSet(VD.get());
    brDocs.SetCaption(std::to_string(DocumentCount()));
    return true;
}

int TImportForm::DocumentCount() const {
    // Zero until OpenPackage has built the table.
    return VD ? static_cast<int>(VD->RecordCount()) : 0;
}

void TImportForm::ImportBtnClick(ui::Component&) {
    // Exit stays disabled while documents are posted. The catch below ends a core::Error inside
    // this method, so the line that enables the button again is still reached.
    ExitBtn.SetEnabled(false);
    std::ofstream log(core::IncludeTrailingPathDelimiter(core::DataDir()) + "import.log",
                      std::ios::app);
    log << "Дата : " << core::FormatDateTime("dd.mm.yyyy hh:nn:ss", core::Now()) << "\n";
    ImportedDocs = 0;
    PB.SetRange(0, DocumentCount());
    try {
        PackageDocumentReader reader(folder_);
        for (VD->First(); !VD->Eof(); VD->Next()) {
            const PackageDocument doc = PackageDocumentOf(*VD);
            // The number is logged before the attempt, so a document that throws leaves its number
            // in the log with neither OK nor ERROR after it.
            log << doc.Sar1 << "-" << doc.Sar2;
            if (!reader.ImportPackageDocument(doc, false)) {
                ui::ShowMessageDialog(
                    "Екранен документ :" + std::to_string(doc.Ned) + "\r\nс архивен №" +
                        std::to_string(doc.Sar1) + "-" + std::to_string(doc.Sar2) + "\r\nот " +
                        std::to_string(doc.Month) + " " + std::to_string(doc.Year) +
                        " година\r\nНЕ МОЖЕ ДА БЪДЕ ОБРАБОТЕН!",
                    ui::mtError, kImportWindowCaption, {ui::mbOK});
                // A refused save writes nothing: the firm stands as before the document.
                log << "ERROR:" << doc.Sar1 << "-" << doc.Sar2 << "  RESTORED:YES\n";
                // Documents posted before the refused one stay posted and counted: if the third of
                // five is refused, ImportedDocs stays 2 and the closing message reads 2 of 5.
                break;
            }
            log << "  OK\n";
            ++ImportedDocs;
            CurrDoc.SetCaption(std::to_string(ImportedDocs) + " от " +
                               std::to_string(DocumentCount()));
            PB.SetPosition(PB.Position() + 1);
        }
    } catch (const core::Error& e) {
        ui::ShowMessageDialog(e.what(), ui::mtError, kImportWindowCaption, {ui::mbOK});
    }
    ExitBtn.SetEnabled(true);
    SetModalResult(ui::mrOk);
}

bool ImportPackageWithForm(const std::string& Folder) {
    // The check stops at the first missing table, so the message names one file even when several
    // are absent.
    for (const char* table : {kPackageRows, kPackageHeads, kPackagePostings})
        if (!core::FileExists(PackageTableFile(Folder, table))) {
            ui::ShowMessageDialog(std::string("Файла: ") + table + ".DB не може да бъде намерен!",
                                  ui::mtError, kImportWindowCaption, {ui::mbOK});
            return false;
        }
    auto form = ui::MakeForm<TImportForm>();
    if (!form->OpenPackage(Folder))
        return false;
    form->ShowModal();
    ui::ShowMessageDialog(
        "Импортирането завърши\r\nИмпортирани документи: " + std::to_string(form->ImportedDocs) +
            " от " + std::to_string(form->DocumentCount()),
        ui::mtWarning, kImportWindowCaption, {ui::mbOK});
    return true;
}

bool RunDocumentImport() {
    if (!DayStateAllows({ledger::kDayDone, ledger::kDayExported, ledger::kDayWaiting},
                        "Не е завършила дневната обработка"))
        return false;
    const std::string folder = ui::SelectDirectoryDialog(common::ReadRegSetting(kImportPath));
    if (core::Trim(folder).empty())
        return false;
    if (ReadSettingOn(1, 805, 848, 521)) {
        // The choice counts from 0 and the XML import from 1: the second entry of the list gives 1
        // and is passed on as 2.
        int choice = 0;
        if (common::ChooseFromList("Импорт от XML", "", "XML файл - вариант 1,XML файл - вариант 2",
                                   choice, false, 0) != 1)
            return false;
        ShowXmlDocumentImport(folder, choice + 1);
        common::WriteRegSetting(kImportPath, folder);
        return true;
    }
    if (!ImportPackageWithForm(folder))
        return false;
    ui::ShowMessageDialog("Импортирането завърши!", ui::mtWarning, kImportWindowCaption,
                          {ui::mbOK});
    // Stored only at the end, so a cancelled choice or a folder with a missing table leaves the
    // previous path as the next starting point.
    common::WriteRegSetting(kImportPath, folder);
    return true;
}

} // namespace exchange
