// One posted document into the daily-data package, read through the server by its bound key.
#include "exchange/package/PackageDocumentExport.h"

#include <memory>

#include "common/KeyedWrites.h"
#include "common/ServerAccess.h"
#include "common/SettingChecks.h"
#include "common/Settings.h"
#include "exchange/TExportDocForm.h"
#include "exchange/package/PackageExport.h"
#include "exchange/package/PackageGates.h"
#include "exchange/package/PackageTables.h"
#include "ledger/posting/DayState.h"
#include "platform/core/Format.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/FolderDialog.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TProgressForm.h"

namespace exchange {

namespace {

// Copies one document, found by its five-part key, from the server's tables into the package
// tables of a folder. RunExportDocumentsDialog takes the key from a form, ExportDocumentPackage
// checks that export is allowed and settles the folder, and ExportOneDocument looks for the
// document under suffix D and then A. ExportFound then keeps or creates the package tables and
// appends the document's head, rows and postings. Success travels back as a bool, and the day
// state and the remembered folder are written only after a successful run that is not Quiet.
constexpr const char* kDocExportCaption = "PELVA '98";
constexpr const char* kDocExportPath = "ExportPath";

// All five values together identify a document, both in the server's tables and in the package;
// the two archive numbers alone are not taken as enough.
struct DocumentKey {
    int Year, Month, Ned;
    std::int64_t Sar1, Sar2;
};

// The placeholder names must match those in KeyValues, and every table read through ArrayRows must
// have these five columns.
const char* const kKeyCondition =
    " WHERE Godina = :g AND Mesec = :m AND NED = :n AND SAR1 = :s1 AND SAR2 = :s2";

common::SqlValues KeyValues(const DocumentKey& k) {
    return {{"g", data::Value(k.Year)},
            {"m", data::Value(k.Month)},
            {"n", data::Value(k.Ned)},
            {"s1", data::Value(k.Sar1)},
            {"s2", data::Value(k.Sar2)}};
}

// The rows of the array's table for the document; nullptr when the read failed.
std::unique_ptr<data::MemTable> ArrayRows(const std::string& columns, const std::string& table,
                                          const DocumentKey& k) {
    std::unique_ptr<data::MemTable> rows;
    // A document that is not there gives a table without rows, not nullptr; ExportOneDocument
    // relies on this to tell "not found" from a failed read.
    if (!common::ServerSqlTable("SELECT " + columns + " FROM " + table + kKeyCondition,
                                KeyValues(k), 1, rows) ||
        !rows)
        return nullptr;
    return rows;
}

// The archive number as shown to the user: 15 and 20 give "15-20".
std::string Arh(const DocumentKey& k) {
    return std::to_string(k.Sar1) + "-" + std::to_string(k.Sar2);
}

// Reads the heads already in the folder, so the package tables must exist by now; ExportFound sees
// to that by keeping or creating them first.
bool PackageHolds(const std::string& folder, const DocumentKey& k) {
    auto heads = ReadPackageTable(folder, kPackageHeads, {"Godina", "Mesec", "NED", "SAR1", "SAR2"},
                                  {}, "", 1000000);
    for (heads->First(); !heads->Eof(); heads->Next())
        if (heads->FieldByName("Godina").AsLargeInt() == k.Year &&
            heads->FieldByName("Mesec").AsLargeInt() == k.Month &&
            heads->FieldByName("NED").AsLargeInt() == k.Ned &&
            heads->FieldByName("SAR1").AsLargeInt() == k.Sar1 &&
            heads->FieldByName("SAR2").AsLargeInt() == k.Sar2)
            return true;
    return false;
}

// Whether the package of the folder is kept: asked when it has documents and Quiet is off.
bool KeepPackage(const std::string& folder, bool quiet) {
    // Quiet answers "not kept" without asking, so a quiet run goes on to CreatePackageTables for
    // each document.
    if (quiet || !core::FileExists(PackageTableFile(folder, kPackageHeads)))
        return false;
    std::int64_t count = 0;
    try {
        count = ReadPackageTable(folder, kPackageHeads, {"SAR1"}, {}, "", 1000000)->RecordCount();
    } catch (const std::exception&) {
        // Heads that cannot be read count as no package: nothing is asked and the tables are
        // created again.
        return false;
    }
    // An empty package is not worth a question, and any answer other than Yes means it is not
    // kept.
    return count > 0 &&
           ui::ShowMessageDialog("В \"" + folder + "\" има експортирани " + std::to_string(count) +
                                     " документа!\r\nДа бъдат ли запазени?",
                                 ui::mtConfirmation, kDocExportCaption,
                                 {ui::mbYes, ui::mbNo}) == ui::mrYes;
}

bool ExportFound(const std::string& folder, const DocumentKey& k, const std::string& suffix,
                 data::MemTable& head, bool quiet) {
    // Must come before PackageHolds, which reads the heads table. A kept package skips the
    // creation, so the new document is added to those already in it.
    if (!KeepPackage(folder, quiet))
        CreatePackageTables(folder, "Struct_VR", false);
    // A document already in the package is not appended twice, and the result is still success
    // because the package does contain it.
    if (PackageHolds(folder, k)) {
        ui::ShowMessageDialog("Документ с арх. №" + Arh(k) + "\r\nсъществува в пакета",
                              ui::mtWarning, kDocExportCaption, {ui::mbOK});
        return true;
    }
    auto rows = ArrayRows("SAR1, SAR2, SARN, Godina, Mesec, NED, BelR, SUD",
                          "DbSys" + suffix + ".SYS_VR_" + suffix, k);
    // Both reads come before the first append, so a failed read cannot leave a head in the package
    // without its rows and postings.
    auto postings = ArrayRows("*", "DbSys" + suffix + ".SYS_VS_" + suffix, k);
    if (!rows || !postings)
        return false;
    AppendPackageRows(folder, kPackageHeads, head);
    ui::StepProgress(3, 1);
    AppendPackageRows(folder, kPackageRows, *rows);
    ui::StepProgress(3, 2);
    AppendPackageRows(folder, kPackagePostings, *postings);
    return true;
}

} // namespace

bool ExportOneDocument(const std::string& Folder, int Year, int Month, int NED, std::int64_t Sar1,
                       std::int64_t Sar2, bool Quiet) {
    const DocumentKey k{Year, Month, NED, Sar1, Sar2};
    ui::ShowProgress("Експортиране на документ", 3);
    bool result = false;
    try {
        // The suffix goes into both the database and the table name: "D" gives DbSysD.SYS_VD_D.
        // The first suffix with a head wins, so a document found under D is not looked for under
        // A.
        for (const char* suffix : {"D", "A"}) {
            auto head = ArrayRows("*", std::string("DbSys") + suffix + ".SYS_VD_" + suffix, k);
            // A failed read ends the export at once; going on to the next suffix could report as
            // missing a document that merely could not be read.
            if (!head) {
                ui::CloseProgress();
                return false;
            }
            if (head->RecordCount() == 0)
                continue;
            result = ExportFound(Folder, k, suffix, *head, Quiet);
            ui::CloseProgress();
            return result;
        }
    } catch (const std::exception&) {
        // Errors thrown while reading or appending become a plain false; the progress window is
        // closed here as on the other ways out.
        ui::CloseProgress();
        return false;
    }
    // Reached only when both suffixes were read and neither has the document. This message is
    // shown whatever Quiet says.
    ui::CloseProgress();
    ui::ShowMessageDialog("Екранен документ " + std::to_string(NED) + " от " +
                              std::to_string(Month) + " " + std::to_string(Year) +
                              "\r\nс архивен №" + Arh(k) + "\r\nне може да бъде намерен!",
                          ui::mtError, kDocExportCaption, {ui::mbOK});
    return false;
}

bool ExportDocumentPackage(int Year, int Month, int NED, std::int64_t Sar1, std::int64_t Sar2,
                           bool Quiet) {
    // Tested before a folder is asked for, so a refused export does not bother the user with the
    // dialog.
    if (!FirmExportsData() ||
        !DayStateAllows({ledger::kDayDone, ledger::kDayExported, ledger::kDayWaiting},
                        "Не е завършила дневната обработка"))
        return false;
    std::string folder = common::ReadRegSetting(kDocExportPath);
    // The dialog opens only when no folder is remembered; if the folder is still blank after it,
    // the export ends without touching anything.
    if (core::Trim(folder).empty())
        folder = ui::SelectDirectoryDialog("");
    if (core::Trim(folder).empty())
        return false;
    const bool result = ExportOneDocument(folder, Year, Month, NED, Sar1, Sar2, Quiet);
    // A quiet caller gets only the result: the closing messages, the day state and the remembered
    // folder are left alone.
    if (Quiet)
        return result;
    if (result) {
        ui::ShowMessageDialog("Експортирането завърши! Файловете се намират в директория " + folder,
                              ui::mtWarning, kDocExportCaption, {ui::mbOK});
        // The exported state is itself among those allowed above, so further documents of the same
        // day can follow this one.
        common::WriteDayState(ledger::kDayExported);
        common::WriteRegSetting(kDocExportPath, folder);
    } else {
        ui::ShowMessageDialog("Експортирането НЕ завърши успешно!", ui::mtError, kDocExportCaption,
                              {ui::mbOK});
    }
    return result;
}

bool RunExportDocumentsDialog() {
    auto form = ui::MakeForm<TExportDocForm>();
    if (form->ShowModal() != ui::mrOk)
        return false;
    const auto whole = [](const ui::Edit& e) { return core::TryStrToInt64(core::Trim(e.Text())); };
    const auto year = whole(form->GodE), month = whole(form->MesE), ned = whole(form->NED_E);
    // The form's two numbers are the two halves of one archive number here, not the ends of a
    // range.
    const auto sar1 = form->FromNo(), sar2 = form->ToNo();
    // One unreadable field refuses the whole key before any gate or folder is tried.
    if (!year || !month || !ned || !sar1 || !sar2) {
        ui::ShowPlainMessage("Невалиден номер!");
        return false;
    }
    const bool result = ExportDocumentPackage(static_cast<int>(*year), static_cast<int>(*month),
                                              static_cast<int>(*ned), *sar1, *sar2, false);
    // Mailing is offered only after a successful export, with the local setting on and the user's
    // consent. Its outcome does not change the result, which speaks for the document export alone.
    if (result && common::IsNastrLocalTrue(1, 805, 848, 506) &&
        ui::ShowMessageDialog("Изпращане на email " + common::GetNastr(1, 805, 848, 507),
                              ui::mtConfirmation, kDocExportCaption,
                              {ui::mbYes, ui::mbNo}) == ui::mrYes)
        ExportDailyData(true, "", "", false);
    return result;
}

} // namespace exchange
