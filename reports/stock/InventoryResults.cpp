// The inventory results and the protocols of shortages and surpluses: steps, build and print.
#include "reports/stock/InventoryResults.h"

#include <cmath>
#include <exception>

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TProgressForm.h"
#include "reporting/DateAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/ReportStepChain.h"
#include "reporting/StepDialog.h"
#include "reporting/TFormSprCr.h"
#include "reports/stock/StockReportFrame.h"
#include "reports/stock/TfmLipsi_Izlis.h"
#include "reports/stock/TfmRezInvent.h"

namespace stock {

namespace {

constexpr double kInventoryZero = 0.00005;
constexpr int kInventoryDocument = 313;

// The balances of the inventory account up to the month in both arrays, quantities and values,
// summed per warehouse and article, with the names. An inventory document moves its quantity on
// the stock account only: the counted difference is read there, from the lines whose
// corresponding account is the inventory account, with the inventory account's sign.
std::string InventoryStatement(int month) {
    std::string balance = "DtNach - KtNach";
    for (int m = 1; m <= month; ++m)
        balance += " + DtM" + std::to_string(m) + " - KtM" + std::to_string(m);
    std::string lines;
    const auto add = [&](const char* table, const char* mark, bool quantity) {
        if (!lines.empty())
            lines += " UNION ALL ";
        lines += std::string("SELECT An1 AS Sklad, An2 AS Mat, ") +
                 (quantity ? "(" + balance + ") AS Kol, 0 AS Val"
                           : "0 AS Kol, (" + balance + ") AS Val") +
                 " FROM " + table + " WHERE Godina = :y AND Smetka = :sm AND " + mark +
                 " = 0 AND (:w = '' OR An1 = :w)";
    };
    add("DbSysA.S_AMK_A", "BelK", true);
    add("DbSysD.S_AMK_D", "BelK", true);
    add("DbSysA.S_AMS_A", "BelS", false);
    add("DbSysD.S_AMS_D", "BelS", false);
    for (const char* table : {"DbSysA.S_MST_A", "DbSysD.S_MST_D"})
        lines += std::string(" UNION ALL SELECT KorAn1 AS Sklad, KorAn2 AS Mat, KolKt - KolDt AS "
                             "Kol, 0 AS Val FROM ") +
                 table +
                 " WHERE Godina = :y AND Mesec <= :m AND NED = :ned AND KorSm = :sm AND Smetka "
                 "<> :sm AND (:w = '' OR KorAn1 = :w)";
    return "SELECT B.Sklad, B.Mat, B.Kol, B.Val, COALESCE(Mt.Text_Text, '') AS MatName, "
           "COALESCE(Mr.TextS_Text, '') AS MiarkaName, COALESCE(S.Text_Text, '') AS SkladName "
           "FROM (SELECT Sklad, Mat, SUM(Kol) AS Kol, SUM(Val) AS Val FROM (" +
           lines +
           ") GROUP BY Sklad, Mat) B LEFT JOIN DBKart.Mat Mt ON Mt.Id = B.Mat LEFT JOIN "
           "DBKart.Mrka Mr ON Mr.Id = Mt.FirstMr LEFT JOIN DBKart.Skld S ON S.Id = B.Sklad ORDER "
           "BY B.Sklad, B.Mat";
}

std::unique_ptr<data::MemTable> InventoryTable() {
    auto t = std::make_unique<data::MemTable>();
    using data::FieldType;
    t->AddFieldDef("Sklad", FieldType::String, 30);
    t->AddFieldDef("Mat", FieldType::String, 30);
    t->AddFieldDef("Lipsa", FieldType::Float);
    t->AddFieldDef("Izlisak", FieldType::Float);
    t->AddFieldDef("Stoinost", FieldType::Float);
    t->AddFieldDef("MatName", FieldType::String, 120);
    t->AddFieldDef("MiarkaName", FieldType::String, 20);
    t->AddFieldDef("SkladName", FieldType::String, 120);
    t->CreateDataSet();
    return t;
}

// Year, month, warehouse and the confirmation; anyWarehouse allows an empty warehouse.
bool AskInventoryParams(const std::string& title, bool anyWarehouse, InventoryParams& p) {
    enum Step { kYear, kMonth, kWarehouse, kConfirm };
    reporting::ReportStepChain chain(title);
    while (!chain.Done()) {
        switch (chain.Current()) {
        case kYear:
            StockYearStep(chain, p.Year, kMonth);
            break;
        case kMonth:
            StockMonthStep(chain, p.Month, kWarehouse);
            break;
        case kWarehouse: {
            const int r = reporting::AskWarehouseStep(p.Warehouse, true, "");
            p.Warehouse = core::Trim(p.Warehouse);
            if (r == reporting::kStepOk &&
                ((!anyWarehouse && p.Warehouse.empty()) || !KnownStockCode("Skld", p.Warehouse))) {
                ShowStockError("Няма такъв склад в картотеката!");
                break;
            }
            if (chain.Answer(r, kConfirm))
                chain.Add("Склад", p.Warehouse.empty() ? "Общо - за всички складове" : p.Warehouse);
            break;
        }
        case kConfirm:
            if (chain.Answer(reporting::ConfirmReportCreationStep(true), -1)) {
                chain.Close();
                return true;
            }
            break;
        default:
            return false;
        }
    }
    return false;
}

} // namespace

std::unique_ptr<data::MemTable> BuildInventoryResults(const InventoryParams& p) {
    const std::string account = core::Trim(common::GetNastr(4, 702, 800, 4));
    if (account.empty()) {
        ui::ShowMessageDialog(
            "Липсва Сметка за Инвентаризация\n(4-702).800 Параметри на материалните запаси",
            ui::mtError, "PELVA '98", {ui::mbOK});
        return nullptr;
    }
    if (p.Month < 1 || p.Month > 12)
        return nullptr;
    std::unique_ptr<data::MemTable> balances;
    try {
        if (!common::ServerSqlTable(InventoryStatement(p.Month),
                                    {{"y", p.Year},
                                     {"m", p.Month},
                                     {"ned", kInventoryDocument},
                                     {"sm", account},
                                     {"w", p.Warehouse}},
                                    1, balances) ||
            !balances) {
            ShowStockMessageBox(kNoData);
            return nullptr;
        }
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
        return nullptr;
    }
    auto out = InventoryTable();
    for (balances->First(); !balances->Eof(); balances->Next()) {
        const double b = balances->FieldByName("Kol").AsFloat();
        if (std::fabs(b) < kInventoryZero)
            continue;
        const double shortage = b > 0 ? b : 0, surplus = b < 0 ? -b : 0;
        if ((p.Type == 2 && shortage == 0) || (p.Type == 3 && surplus == 0))
            continue;
        const auto text = [&balances](const char* f) {
            return core::Trim(balances->FieldByName(f).AsString());
        };
        out->AppendRecord({text("Sklad"), text("Mat"), shortage, surplus,
                           std::fabs(balances->FieldByName("Val").AsFloat()), text("MatName"),
                           text("MiarkaName"), text("SkladName")});
    }
    out->First();
    return out;
}

void PrintInventoryResults(const std::string& title, const InventoryParams& p) {
    ui::ShowProgress("Създаване на справка - " + core::UpperCase(title), 5);
    const auto rows = BuildInventoryResults(p);
    ui::CloseProgress();
    if (!rows)
        return;
    if (rows->IsEmpty()) {
        ShowStockMessageBox(kNoReportData);
        return;
    }
    const std::string year = std::to_string(p.Year), month = std::to_string(p.Month);
    if (p.Type == 1) {
        auto f = ui::MakeForm<TfmRezInvent>();
        ApplyStockMasks(*f);
        f->PathL.SetCaption("(3-312) №730 " + title);
        f->tbDanni.CopyDataSet(*rows, true);
        f->tbDanni.First();
        f->QRLabel4.SetCaption(year);
        f->QRLabel8.SetCaption(month);
        PreviewStockReport(f->QuickRep1, title);
        return;
    }
    auto f = ui::MakeForm<TfmLipsi_Izlis>();
    ApplyStockMasks(*f);
    f->PathL.SetCaption("(3-312) №" + std::to_string(729 + p.Type) + " " + title);
    f->tbDanni.CopyDataSet(*rows, true);
    f->tbDanni.First();
    f->QRLabel4.SetCaption(year);
    f->QRLabel8.SetCaption(month);
    f->QRLabel1.SetCaption(core::UpperCase(title));
    if (p.Type == 3)
        f->ShowSurpluses();
    PreviewStockReport(f->QuickRep1, title);
}

void ReportInventoryResults(const std::string& Title) {
    const auto& s = common::CurrentSession();
    InventoryParams p;
    p.Year = s.WorkYear;
    p.Month = s.WorkMonth;
    if (AskInventoryParams(Title, true, p))
        PrintInventoryResults(Title, p);
}

void ReportInventoryDifferences(const std::string& Title, bool Shortages) {
    const auto& s = common::CurrentSession();
    InventoryParams p;
    p.Year = s.WorkYear;
    p.Month = s.WorkMonth;
    p.Type = Shortages ? 2 : 3;
    if (AskInventoryParams(Title, false, p))
        PrintInventoryResults(Title, p);
}

} // namespace stock
