// The report of consigned goods sold and not paid from account 4018.
#include "ledger/reports/debts/ConsignmentDebts4018.h"

#include <map>

#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "common/ServerAccess.h"
#include "common/WorkSession.h"
#include "ledger/reports/ReportParameters.h"
#include "platform/core/Error.h"
#include "platform/data/MemTable.h"
#include "platform/data/Table.h"
#include "platform/data/TableHelpers.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/DateAsks.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TSpravkaInfoForm.h"
#include "reports/trade/consignment/TProdPoConsi.h"

namespace ledger {

namespace {

// The opening and months 1..month of the debit ("Dt") or credit ("Kt") side.
std::string ToMonth(const char* side, int month) {
    // For side "Dt" and month 2 the result is "DtNach + DtM1 + DtM2". The month becomes part of
    // column names, so it must already be in range.
    std::string s = std::string(side) + "Nach";
    for (int m = 1; m <= month; ++m)
        s += " + " + std::string(side) + "M" + std::to_string(m);
    return s;
}

// Per key of one kind ("S_AMK" quantities, "S_AMS" values) over both arrays.
std::unique_ptr<data::MemTable> Sums(const char* stem, int year, int month) {
    // The inner select adds up the columns of one row; the outer one sums those rows per key.
    const std::string part = "SELECT An1, An2, An3, " + ToMonth("Dt", month) + " AS Dt, " +
                             ToMonth("Kt", month) + " AS Kt FROM ";
    const std::string where = " WHERE Smetka = '4018' AND Godina = :y";
    std::unique_ptr<data::MemTable> rows;
    // UNION ALL keeps equal rows. If both arrays hold 10 for the same key, the sum is 20; a plain
    // UNION would merge the two rows and give 10. Both halves use the one parameter :y.
    if (!common::ServerSqlTable("SELECT An1, An2, An3, SUM(Dt) AS Dt, SUM(Kt) AS Kt FROM (" + part +
                                    "DbSysA." + stem + "_A" + where + " UNION ALL " + part +
                                    "DbSysD." + stem + "_D" + where +
                                    ") D GROUP BY An1, An2, An3 ORDER BY An1, An2, An3",
                                {{"y", year}}, 1, rows) ||
        !rows)
        throw core::Error("Възникна грешка при изтегляне на данните от TStream!");
    rows->Open();
    return rows;
}

} // namespace

std::unique_ptr<data::MemTable> BuildConsignmentDebts4018(int Year, int Month) {
    // Checked before any SQL is built: month 13 would ask for a column DtM13, and month 0 would
    // quietly give the opening alone.
    if (Month < 1 || Month > 12)
        throw core::Error("Невалиден месец: " + std::to_string(Month));
    // An1, An2 and An3 in that order. The comparison sorts by customer, then goods, then branch,
    // which is also the order of the finished rows.
    struct Key {
        std::string Cust, St, Klon;
        bool operator<(const Key& o) const {
            return std::tie(Cust, St, Klon) < std::tie(o.Cust, o.St, o.Klon);
        }
    };
    // The zeros matter for a key found in only one of the two passes: its other pair of amounts
    // stays 0.
    struct Amounts {
        double KDt = 0, KKt = 0, SDt = 0, SKt = 0;
    };
    std::map<Key, Amounts> keys;
    // Quantities fill the K amounts and values the S amounts of the same key. A debit of 5 from
    // S_AMK and 50 from S_AMS end up in one row with KDt 5 and SDt 50.
    for (const bool quantities : {true, false}) {
        auto rows = Sums(quantities ? "S_AMK" : "S_AMS", Year, Month);
        for (rows->First(); !rows->Eof(); rows->Next()) {
            Amounts& a =
                keys[{rows->FieldByName("An1").AsString(), rows->FieldByName("An2").AsString(),
                      rows->FieldByName("An3").AsString()}];
            (quantities ? a.KDt : a.SDt) += rows->FieldByName("Dt").AsFloat();
            (quantities ? a.KKt : a.SKt) += rows->FieldByName("Kt").AsFloat();
        }
    }
    auto out = std::make_unique<data::MemTable>();
    out->AddFieldDef("Cust", data::FieldType::String, 30);
    out->AddFieldDef("ST", data::FieldType::String, 30);
    out->AddFieldDef("Klon", data::FieldType::String, 30);
    for (const char* f : {"KDt", "KKt", "SDt", "SKt"})
        out->AddFieldDef(f, data::FieldType::Float);
    out->CreateDataSet();
    // AppendRecord takes the values by position, so their order must follow the field definitions
    // above.
    for (const auto& [k, a] : keys)
        out->AppendRecord({k.Cust, k.St, k.Klon, a.KDt, a.KKt, a.SDt, a.SKt});
    std::unique_ptr<data::Table> table;
    data::CreateTableFromClientDataSet(common::WorkSession(), table, "TMPConsiProd", *out, true, "",
                                       true, false);
    // Puts the cursor back at the start for the caller, after the appends and the copy to the work
    // table.
    out->First();
    return out;
}

// The questions are nested, so a refusal at any of them falls through to the closing of the info
// window at the end. That window stays open while the report is built and previewed.
void ReportConsignmentDebts4018(const std::string& Caption) {
    int year = DefaultReportYear(), month = DefaultReportMonth();
    reporting::ReportInfoOpen(Caption);
    if (reporting::AskYear(year)) {
        reporting::ReportInfoAdd("Година", std::to_string(year));
        if (reporting::AskMonth(month)) {
            reporting::ReportInfoAdd("Месец", std::to_string(month));
            if (reporting::ConfirmReportCreation()) {
                try {
                    auto rows = BuildConsignmentDebts4018(year, month);
                    auto f = ui::MakeForm<trade::TProdPoConsi>();
                    f->SetCaption(Caption);
                    f->F_Text.SetCaption(common::CurrentSession().FirmData["f_text"]);
                    f->PeriodL.SetCaption("За месец " + std::to_string(month) + " (втори вид)");
                    f->PreviewCaption = "Задължения на клиенти по валути";
                    // The layout gets a table of its own shape. Klon is not carried over, so two
                    // branches with the same customer and goods give two rows with equal codes.
                    auto shown = std::make_unique<data::MemTable>();
                    for (const char* s : {"Cust", "St", "MatTxt", "Mrk", "ValTxt"})
                        shown->AddFieldDef(s, data::FieldType::String, 120);
                    for (const char* s : {"SDT", "SKT", "KDT", "KKT"})
                        shown->AddFieldDef(s, data::FieldType::Float);
                    shown->CreateDataSet();
                    std::map<std::string, std::string> goods;
                    for (rows->First(); !rows->Eof(); rows->Next()) {
                        const std::string cust = rows->FieldByName("Cust").AsString();
                        const std::string st = rows->FieldByName("ST").AsString();
                        // The subscript in the call creates the entry even if no name is found, so
                        // each code is looked up once. The goods below work the same way.
                        if (!f->CustomerNames.count(cust))
                            common::KartNoToName("FBDATA", "KLIENTY", "Text_Text", cust,
                                                 f->CustomerNames[cust], true);
                        if (!goods.count(st))
                            common::KartNoToName("FBDATA", "Mat", "Text_Text", st, goods[st], true);
                        // Values come before quantities here, the reverse of the built table; the
                        // fields are read by name, so only this list must match the definitions of
                        // shown. Mrk and ValTxt stay empty.
                        shown->AppendRecord({cust, st, goods[st], std::string(), std::string(),
                                             rows->FieldByName("SDt").AsFloat(),
                                             rows->FieldByName("SKt").AsFloat(),
                                             rows->FieldByName("KDt").AsFloat(),
                                             rows->FieldByName("KKt").AsFloat()});
                    }
                    // Tested on the finished table, so an empty result gives a message instead of
                    // a blank preview.
                    if (shown->RecordCount() == 0) {
                        ui::ShowMessageDialog("Няма  данни", ui::mtWarning, "PELVA '98",
                                              {ui::mbOK});
                    } else {
                        f->SetRows(*shown);
                        f->R833.Preview();
                    }
                } catch (const core::Error& e) {
                    ShowReportError(e.what());
                }
            }
        }
    }
    reporting::ReportInfoClose();
}

} // namespace ledger
