// The stock index's steps, its rows from the month-end stock list (the same grouped balance read)
// ordered by group and by name in the Bulgarian alphabet, and the print.
#include "reports/stock/StockIndex.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "common/ClientSession.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/ReportStepChain.h"
#include "reporting/StepDialog.h"
#include "reporting/TFormSprCr.h"
#include "reports/stock/StockList.h"
#include "reports/stock/StockReportFrame.h"
#include "reports/stock/TS9SForm720.h"

namespace stock {

namespace stock_index {

// The case of each step hands its follower to the chain, so the path is set in the switch below.
// The last step hands over -1, which is none of these.
enum Step { kYear, kMonth, kSubject, kWarehouse, kConfirm };

struct IndexRow {
    std::string Sklad, NoMat, Name, Group, GroupName, Unit;
    double Amount = 0, Value = 0;
};

} // namespace stock_index

// Runs the steps until the last is confirmed or the chain is done. The answers live outside the
// loop, so a step that is asked again starts from the answer given before; year and month start
// from the session's work period.
void ReportStockIndex(const std::string& Title) {
    using namespace stock_index;
    const auto& s = common::CurrentSession();
    int year = s.WorkYear, month = s.WorkMonth, subject = 1;
    std::string subjectText, warehouse;
    reporting::ReportStepChain chain(Title);
    while (!chain.Done()) {
        switch (chain.Current()) {
        case kYear:
            StockYearStep(chain, year, kMonth);
            break;
        case kMonth:
            StockMonthStep(chain, month, kSubject);
            break;
        case kSubject:
            // The summary row is added after the chain has accepted the answer, so going back or
            // leaving adds none.
            if (chain.Answer(reporting::AskMatOrGoodsStep(subject, subjectText, true), kWarehouse))
                chain.Add("Справката е за", subjectText);
            break;
        case kWarehouse: {
            // The step edits a copy, so a refused code or a step back leaves the accepted
            // warehouse as it was.
            std::string code = warehouse;
            const int r = reporting::AskWarehouseStep(code, true, "");
            code = core::Trim(code);
            // The check comes before the chain hears of the answer. After a refusal the chain has
            // not moved, and the loop asks for the warehouse again.
            if (r == reporting::kStepOk && !KnownStockCode("Skld", code)) {
                ShowStockError("Няма такъв склад в картотеката!");
                break;
            }
            if (chain.Answer(r, kConfirm)) {
                warehouse = code;
                chain.Add("Склад", code.empty() ? "Общо - за всички складове" : code);
            }
            break;
        }
        case kConfirm:
            if (chain.Answer(reporting::ConfirmReportCreationStep(true), -1)) {
                // The chain is closed before the build, which opens its own messages and the
                // preview.
                chain.Close();
                BuildStockIndex(year, month, warehouse, subject, subjectText);
                return;
            }
            break;
        default:
            return;
        }
    }
}

// Needs nothing from the steps above, so it can be called with ready parameters. An empty
// Warehouse stands for all warehouses, as the steps' summary puts it.
void BuildStockIndex(int Year, int Month, const std::string& Warehouse, int Subject,
                     const std::string& SubjectText) {
    using namespace stock_index;
    StockListParams p;
    p.Year = Year;
    p.Month = Month;
    p.Subject = Subject;
    p.SubjectCode = StockSubjectCode(Subject, false);
    p.SubjectText = SubjectText;
    p.Warehouse = Warehouse;
    p.Kind = 1;
    // With the layout off BuildStockList prints nothing itself and just returns its rows, which
    // are reordered and printed here.
    p.ShowLayout = false;
    const auto rows = BuildStockList(p);
    // Null means that BuildStockList has already shown its message or that the language question
    // was declined, so nothing is added here. A table without rows is not null and is caught by
    // the empty list below.
    if (!rows)
        return;
    std::vector<IndexRow> list;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const auto text = [&](const char* f) { return rows->FieldByName(f).AsString(); };
        // The order must follow the fields of IndexRow. The upper-case name is used for the print
        // as well as the sort, and the group loses its padding.
        list.push_back({text("Sklad"), text("NoMat"), core::UpperCase(text("MatName")),
                        core::Trim(text("Grupa")), text("grName"), text("Measure_name"),
                        rows->FieldByName("Amount").AsFloat(),
                        rows->FieldByName("Value").AsFloat()});
    }
    if (list.empty()) {
        ShowStockMessageBox(NoDataForMonth(Year, Month));
        return;
    }
    // By group, then by name without regard to case in the Bulgarian alphabet.
    std::stable_sort(list.begin(), list.end(), [](const IndexRow& a, const IndexRow& b) {
        // A zero result passes the decision to the next key. Two articles of one group go by name,
        // and the same name in two warehouses goes by warehouse.
        if (const int c = core::CompareText(a.Group, b.Group))
            return c < 0;
        if (const int c = core::CompareText(a.Name, b.Name))
            return c < 0;
        return core::CompareText(a.Sklad, b.Sklad) < 0;
    });
    auto f = ui::MakeForm<TS9SForm720>();
    data::MemTable& t = f->Table1;
    // The field definitions must be complete before CreateDataSet, and their order is the one in
    // which AppendRecord gives its values below. A new column has to go into both at the same
    // place.
    for (const char* name : {"Sklad", "NoMat", "NameMat", "Grupa", "GrupName", "MiarkaName"})
        t.AddFieldDef(name, data::FieldType::String, 120);
    t.AddFieldDef("Amount", data::FieldType::Float);
    t.AddFieldDef("Value", data::FieldType::Float);
    t.CreateDataSet();
    for (const IndexRow& r : list)
        t.AppendRecord({data::Value(r.Sklad), data::Value(r.NoMat), data::Value(r.Name),
                        data::Value(r.Group), data::Value(r.GroupName), data::Value(r.Unit),
                        data::Value(r.Amount), data::Value(r.Value)});
    // Appending leaves the table on its last record, so it is set back to the first before the
    // print.
    t.First();
    f->QRLabel3.SetCaption(std::to_string(Year));
    f->QRLabel5.SetCaption(std::to_string(Month));
    ApplyStockMasks(*f);
    PreviewStockReport(f->QuickRep1, "АЗБУЧНИК НА НАЛИЧНОСТИТЕ");
}

} // namespace stock
