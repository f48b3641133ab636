// The production document's reprint: year and month, the document from the month's list of the
// production register (read with the month's dates bound), the price choice and the print.
#include "ledger/reports/ProductionReportReprint.h"

#include <memory>

#include "common/ServerAccess.h"
#include "ledger/reports/ReportParameters.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/CatalogCodeAsks.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/StepDialog.h"
#include "reporting/TSpravkaInfoForm.h"

namespace ledger {

namespace {

// Leads the user through year, month, document and price choice and then calls a print function
// installed from outside. SetProductionReportPrint stores that function in the static object
// behind InstalledPrint, and Reprint takes a copy of it when it is about to print; until one is
// set, the user gets a message instead. ReprintProductionReport opens the report info before the
// dialog and closes it afterwards, and leaving a step ends the run without printing.
ProductionReportPrint& InstalledPrint() {
    static ProductionReportPrint print;
    return print;
}

// The production documents of the month for the pick list; empty when they cannot be read.
std::unique_ptr<data::MemTable> MonthDocuments(int year, int month) {
    // The month becomes a date range with both ends included: February 2024 runs from the 1st to
    // the 29th.
    const core::DateTime first = core::EncodeDate(year, month, 1);
    std::unique_ptr<data::MemTable> rows;
    if (common::ServerSqlTable("SELECT NDoc, Data, vid, Smetka, sar1, sar2 FROM DBProd.OP WHERE "
                               "Data >= :OtData AND Data <= :DoData ORDER BY NDoc",
                               {{"OtData", data::Value(core::ToIsoDate(first))},
                                {"DoData", data::Value(core::ToIsoDate(core::EndOfMonth(first)))}},
                               0, rows) &&
        rows)
        return rows;
    // A failed read yields a table with the query's six fields and no rows, so the pick list still
    // gets the columns it names.
    rows = std::make_unique<data::MemTable>();
    rows->AddFieldDef("NDoc", data::FieldType::String, 20);
    rows->AddFieldDef("Data", data::FieldType::Date);
    rows->AddFieldDef("vid", data::FieldType::String, 20);
    rows->AddFieldDef("Smetka", data::FieldType::String, 20);
    rows->AddFieldDef("sar1", data::FieldType::LargeInt);
    rows->AddFieldDef("sar2", data::FieldType::LargeInt);
    rows->CreateDataSet();
    return rows;
}

void Reprint() {
    int year = DefaultReportYear(), month = DefaultReportMonth();
    if (!reporting::AskYear(year))
        return;
    reporting::ReportInfoAdd("Година", std::to_string(year));
    // The range is checked even after a confirmed answer, because the month goes on into
    // EncodeDate.
    if (!reporting::AskMonth(month) || month < 1 || month > 12)
        return;
    reporting::ReportInfoAdd("Месец", std::to_string(month));
    auto documents = MonthDocuments(year, month);
    std::string chosen;
    if (reporting::AskCatalogCodeStep(
            chosen, "Документ № (Избира се с F10)", "DBProd", "OP", "NDoc",
            "Data,vid,Smetka,sar1,sar2", false,
            "Документ №#80@От дата#80@Вид документ#90@Сметка#70@Арх.1#70@Арх.2#70", 999, 999, 999,
            1, "", 0, documents.get()) != reporting::kStepOk)
        return;
    // A picked row carries five values in the order Data, vid, Smetka, sar1, sar2; a bare document
    // number does not split into five and is turned back. The indexes 0, 3 and 4 used below rest
    // on this order.
    const auto parts = core::Split(chosen, ',');
    if (parts.size() != 5) {
        ui::ShowMessageDialog("Документа се посочва от F10", ui::mtWarning, "PELVA '98",
                              {ui::mbOK});
        return;
    }
    int choice = 1;
    if (!reporting::AskTwoOptions("Отпечатвене ", "По себестойност", "По ценова листа", choice))
        return;
    std::string priceList;
    if (choice == 2 && !reporting::AskPriceKind("Ценова листа", priceList))
        return;
    const ProductionReportPrint print = InstalledPrint();
    if (!print) {
        ui::ShowMessageDialog("Печатът на документи от производството все още не е достъпен.",
                              ui::mtInformation, "PELVA '98", {ui::mbOK});
        return;
    }
    const auto date = core::TryStrToDate(core::Trim(parts[0]));
    const auto sar1 = core::TryStrToInt64(core::Trim(parts[3]));
    const auto sar2 = core::TryStrToInt64(core::Trim(parts[4]));
    if (!date || !sar1 || !sar2) {
        ui::ShowMessageDialog("Документа се посочва от F10", ui::mtWarning, "PELVA '98",
                              {ui::mbOK});
        return;
    }
    // Type 3912 is tried quietly first; only when it is not found does 3712 follow, with the
    // message switched on, so a document missing under both types is reported once.
    if (!print(3912, *date, *sar1, *sar2, priceList, false))
        print(3712, *date, *sar1, *sar2, "", true);
}

} // namespace

void SetProductionReportPrint(ProductionReportPrint print) {
    InstalledPrint() = std::move(print);
}

// Each early return in Reprint comes back here, so the report info is closed after a cancelled
// step too.
void ReprintProductionReport(const std::string& Caption) {
    reporting::ReportInfoOpen(Caption);
    Reprint();
    reporting::ReportInfoClose();
}

} // namespace ledger
