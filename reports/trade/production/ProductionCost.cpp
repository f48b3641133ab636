// The cost of the produced items: the month columns of the turnovers of the main-production
// accounts read through the server with the year bound, summed per unit and item, and the
// per-unit values; its parameter chain and its print.
#include "reports/trade/production/ProductionCost.h"

#include <cmath>
#include <exception>
#include <map>
#include <utility>

#include "common/ClientSession.h"
#include "common/PeriodOrder.h"
#include "common/ServerAccess.h"
#include "common/SessionId.h"
#include "common/SettingChecks.h"
#include "common/WorkSession.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/Table.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TValProgress.h"
#include "printing/PostedDocumentPrint.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/ReportStepChain.h"
#include "reporting/StepDialog.h"
#include "reporting/TFormSprCr.h"
#include "reports/trade/posting/BreakdownsForPeriod.h"
#include "reports/trade/production/TPrnSebest.h"

namespace trade {

namespace {

// Computes what the produced items cost in each production unit and prints it.
// ReportProductionCost asks for the year, the months and the lots; BuildProductionCost gets the
// rows from ProductionCostRows, passes them through a work table and previews the layout.
// ProductionCostRows joins the SQL pieces of CostLines and MonthColumns into one query, adds its
// result up in a map and derives the additional costs and unit prices. Bad months, missing
// accounts and failed reads are thrown as core::Error, which BuildProductionCost catches and
// shows.
constexpr const char* kNoAccounts = "Не е настоено производството 6.30.311";
constexpr const char* kBadPeriod = "Невалиден период";

// "(KtM3 + KtM4)": the month columns of the range; the months come from the program.
std::string MonthColumns(const char* side, int from, int to) {
    // An empty range would give a lone ")" and break the SQL, so the months must have been checked
    // before, as ProductionCostRows does.
    std::string s;
    for (int m = from; m <= to; ++m)
        s += (s.empty() ? "(" : " + ") + std::string(side) + "M" + std::to_string(m);
    return s + ")";
}

// One kind of line of both arrays: quantity, direct costs or full cost in its column.
std::string CostLines(const char* stem, const char* mark, const std::string& lineKind,
                      const std::string& sum, int column) {
    std::string sql;
    // The suffix goes into both the schema and the table name: stem "S_AMK" is read from
    // DbSysA.S_AMK_A and DbSysD.S_AMK_D.
    for (const char* suffix : {"A", "D"}) {
        const std::string alias = std::string("DbSys") + suffix;
        std::string cols[3] = {"0.0", "0.0", "0.0"};
        // The other two columns stay 0.0, so lines of different kinds can be stacked in one union
        // and summed together without disturbing each other.
        cols[column] = sum;
        // UNION ALL is needed because a plain UNION would drop lines that happen to be equal and
        // lose their amounts. The texts joined in here come from the program; the year is bound as
        // :y.
        sql += std::string(sql.empty() ? "" : " UNION ALL ") +
               "SELECT An2 AS IdZveno, An3 AS IdMat, " + cols[0] + " AS Kol, " + cols[1] +
               " AS SumOsn, " + cols[2] + " AS SumVs FROM " + alias + "." + stem + "_" + suffix +
               " WHERE Godina = :y AND " + lineKind + " AND " + mark +
               " = 0 AND Smetka IN (SELECT Smetka FROM DBProd.SmOsnPro)";
    }
    return sql;
}

struct CostSums {
    double Kol = 0, Osn = 0, Vs = 0;
};

std::string CostMask(const std::string& mask, const char* def) {
    return mask.empty() ? def : mask;
}

enum CostStep { kPcYear, kPcFrom, kPcTo, kPcLots, kPcConfirm };

} // namespace

// With the mask "0.00" an amount of 10 for a quantity of 3 gives 3.33. A mask without a dot rounds
// to whole numbers.
double PerUnit(double amount, double kol, const std::string& priceMask) {
    if (kol == 0)
        return 0;
    const std::size_t dot = priceMask.find('.');
    // Counts the characters after the first dot: in "#,##0.00" the dot is at 5 and the length is
    // 8, so 8 - 5 - 1 = 2.
    const int decimals =
        dot == std::string::npos ? 0 : static_cast<int>(priceMask.size() - dot - 1);
    const double scale = std::pow(10.0, decimals);
    return std::round(amount / kol * scale) / scale;
}

std::unique_ptr<data::MemTable> ProductionCostRows(const ProductionCostQuery& q) {
    // Checked before the SQL is built, since the months become column names. The three tests
    // together keep both months within 1 to 12.
    if (q.FromMonth < 1 || q.ToMonth > 12 || q.ToMonth < q.FromMonth)
        throw core::Error(kBadPeriod);
    std::unique_ptr<data::MemTable> accounts;
    // CostLines filters by this same list of accounts, so an empty list could only give an empty
    // report; the user is told the reason instead.
    if (!common::ServerSqlTable("SELECT Smetka FROM DBProd.SmOsnPro", {}, 1, accounts) ||
        !accounts || accounts->RecordCount() == 0)
        throw core::Error(kNoAccounts);
    // Three kinds of lines feed the three columns: the credit of S_AMK gives the quantity, the
    // credit of S_AMS with An1 '99' the full cost, and its debit with An1 '1' or '2' the direct
    // materials.
    const std::string sql =
        "SELECT IdZveno, IdMat, SUM(Kol) AS Kol, SUM(SumOsn) AS SumOsn, SUM(SumVs) AS SumVs"
        " FROM (" +
        CostLines("S_AMK", "BelK", "An1 = '99'", MonthColumns("Kt", q.FromMonth, q.ToMonth), 0) +
        " UNION ALL " +
        CostLines("S_AMS", "BelS", "An1 = '99'", MonthColumns("Kt", q.FromMonth, q.ToMonth), 2) +
        " UNION ALL " +
        CostLines("S_AMS", "BelS", "An1 IN ('1', '2')", MonthColumns("Dt", q.FromMonth, q.ToMonth),
                  1) +
        ") t GROUP BY IdZveno, IdMat";
    std::unique_ptr<data::MemTable> lines;
    if (!common::ServerSqlTable(sql, {{"y", q.Year}}, 1, lines) || !lines)
        throw core::Error("Справката не може да бъде прочетена от сървъра!");
    // The map does two jobs: it adds up lines whose keys become equal after trimming or removing
    // the lot, and it keeps the rows sorted by unit and then item, which the layout's grouping by
    // unit relies on. The order is that of text, so "10" comes before "2".
    std::map<std::pair<std::string, std::string>, CostSums> sums;
    for (lines->First(); !lines->Eof(); lines->Next()) {
        const std::string mat = core::Trim(lines->FieldByName("IdMat").AsString());
        CostSums& s = sums[{core::Trim(lines->FieldByName("IdZveno").AsString()),
                            q.NoLots ? WithoutLot(mat) : mat}];
        s.Kol += lines->FieldByName("Kol").AsFloat();
        s.Osn += lines->FieldByName("SumOsn").AsFloat();
        s.Vs += lines->FieldByName("SumVs").AsFloat();
    }
    const std::string priceMask = CostMask(common::CurrentSession().PriceMask, "0.00");
    auto t = std::make_unique<data::MemTable>();
    for (const char* n : {"IdZveno", "IdMat"})
        t->AddFieldDef(n, data::FieldType::String, 30);
    for (const char* n : {"Kol", "SumOsn", "SumVs", "SumDop", "EdCenaOsn", "EdCenaDop", "EdCena"})
        t->AddFieldDef(n, data::FieldType::Float);
    t->AddFieldDef("ImeZveno", data::FieldType::String, 50);
    t->AddFieldDef("ImeMat", data::FieldType::String, 50);
    t->AddFieldDef("ImeMqrka", data::FieldType::String, 20);
    t->CreateDataSet();
    for (const auto& [key, s] : sums) {
        // The three sums are tested together: a row with costs but no quantity is kept, and
        // PerUnit then gives 0 for its prices.
        if (s.Kol == 0 && s.Osn == 0 && s.Vs == 0)
            continue;
        const auto& [zveno, mat] = key;
        // Additional costs aren't read but derived as full minus direct: 55 - 40 = 15.
        const double dop = s.Vs - s.Osn;
        const std::string unit = printing::CatalogueName("Mat", "FirstMr", mat);
        // The three prices are rounded separately, so they need not add up. Quantity 3 with direct
        // cost 1 and full cost 2 gives 0.33, 0.33 and 0.67. The values must follow the order of
        // the field definitions above.
        t->AppendRecord({zveno, mat, s.Kol, s.Osn, s.Vs, dop, PerUnit(s.Osn, s.Kol, priceMask),
                         PerUnit(dop, s.Kol, priceMask), PerUnit(s.Vs, s.Kol, priceMask),
                         core::Copy(printing::CatalogueName("Zvena", "Text_Text", zveno), 1, 50),
                         core::Copy(printing::CatalogueName("Mat", "Text_Text", mat), 1, 50),
                         core::Copy(printing::CatalogueName("Mrka", "TextS_Text", unit), 1, 20)});
    }
    t->First();
    return t;
}

bool BuildProductionCost(const ProductionCostQuery& q, const std::string& Title) {
    ui::ShowValProgress("Подготовка на справка - Себестойност", 8, 0, false);
    std::unique_ptr<data::MemTable> rows;
    try {
        rows = ProductionCostRows(q);
    } catch (const std::exception& e) {
        // The progress window is closed before the message, and again on the normal way before the
        // preview.
        ui::CloseValProgress();
        ui::ShowPlainMessage(e.what());
        return false;
    }
    ui::StepValProgress(5);
    // The rows pass through the session's work table on their way to the layout.
    std::string session;
    common::NewSessionId("", session);
    data::Table work(common::WorkSession());
    work.SetDatabaseName("Temp");
    // The new session id keeps this work table apart from those of other runs.
    work.SetTableName("SprSebest" + session);
    // The definitions are taken over before CreateTable, so the work table has the same fields in
    // the same order and can be filled by index.
    work.FieldDefs() = rows->FieldDefs();
    work.CreateTable();
    work.Open();
    for (rows->First(); !rows->Eof(); rows->Next()) {
        work.Append();
        for (int i = 0; i < rows->FieldCount(); ++i)
            work.Fields(i).SetValue(rows->Fields(i).AsValue());
        work.Post();
    }
    auto layout = ui::MakeForm<TPrnSebest>();
    layout->TbSeb.CopyStructure(work);
    layout->TbSeb.CreateDataSet();
    for (work.First(); !work.Eof(); work.Next()) {
        layout->TbSeb.Append();
        for (int i = 0; i < work.FieldCount(); ++i)
            layout->TbSeb.Fields(i).SetValue(work.Fields(i).AsValue());
        layout->TbSeb.Post();
    }
    // By now the layout holds its own copy of the rows, so the work table can be closed and then
    // dropped before the preview.
    work.Close();
    work.DeleteTable();
    layout->TbSeb.First();
    layout->MesGodL.SetCaption("От Месец: " + std::to_string(q.FromMonth) + "  До Месец: " +
                               std::to_string(q.ToMonth) + "  Година: " + std::to_string(q.Year));
    layout->PathL.SetCaption("3.363." + Title);
    ui::CloseValProgress();
    layout->R833.Preview();
    return true;
}

void ReportProductionCost(const std::string& Title) {
    ProductionCostQuery q;
    q.Year = common::CurrentSession().WorkYear;
    // With this setting off the question about lots is skipped and NoLots stays false, so items
    // are listed by lot.
    const bool batches = common::IsNastrLocalTrue(1, 380, 3712, 14);
    reporting::ReportStepChain chain(Title);
    while (!chain.Done()) {
        switch (chain.Current()) {
        case kPcYear:
            if (chain.Answer(reporting::AskYearStep(q.Year, false), kPcFrom))
                chain.Add("Година", std::to_string(q.Year));
            break;
        case kPcFrom:
            if (chain.Answer(reporting::AskMonthFromStep(q.FromMonth, true), kPcTo))
                chain.Add("От месец", std::to_string(q.FromMonth));
            break;
        case kPcTo:
            // Unlike the two steps before it, this one treats going back like leaving: anything
            // but an answer ends the chain.
            if (reporting::AskMonthToStep(q.ToMonth, true) != reporting::kStepOk) {
                chain.Answer(reporting::kStepExit, -1);
                break;
            }
            // Months in the wrong order end the report here, without a new question.
            if (!common::CheckMonthOrder(q.FromMonth, q.ToMonth)) {
                chain.Answer(reporting::kStepExit, -1);
                break;
            }
            chain.Answer(reporting::kStepOk, batches ? kPcLots : kPcConfirm);
            chain.Add("До месец", std::to_string(q.ToMonth));
            break;
        case kPcLots: {
            int choice = q.NoLots ? 1 : 2;
            const int r =
                reporting::AskTwoOptionsStep("Партиди", "Без партиди", "С партиди", choice, true);
            if (chain.Answer(r == reporting::kStepOk ? r : reporting::kStepExit, kPcConfirm)) {
                q.NoLots = choice == 1;
                chain.Add("Партиди", q.NoLots ? "Без партиди" : "С партиди");
            }
            break;
        }
        case kPcConfirm:
            // Going back from the confirmation also counts as leaving. The report is built only on
            // a plain OK.
            if (chain.Answer(reporting::ConfirmReportCreationStep(false) == reporting::kStepOk
                                 ? reporting::kStepOk
                                 : reporting::kStepExit,
                             -1)) {
                chain.Close();
                BuildProductionCost(q, Title);
            }
            break;
        }
    }
}

} // namespace trade
