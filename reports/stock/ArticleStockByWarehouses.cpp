// The article's stock by warehouses: its steps, one stock-at-date read at the month's last day
// summed per warehouse, and the print.
#include "reports/stock/ArticleStockByWarehouses.h"

#include <cmath>
#include <map>

#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "ledger/StockAtDate.h"
#include "platform/core/DateTime.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/ReportStepChain.h"
#include "reporting/StepDialog.h"
#include "reporting/TFormSprCr.h"
#include "reports/stock/StockReportFrame.h"
#include "reports/stock/TS9SForm715.h"

namespace stock {

namespace article_by_warehouses {

// Asks for year, month, subject and article through a step chain, then reads the article's stock
// once for the last day of the month and adds it up per warehouse. ReportArticleStockByWarehouses
// owns the answers and calls BuildArticleStockByWarehouses only after the confirmation, with the
// chain already closed. The build fills the form's own table and previews it, or returns early
// when there is nothing to print.
enum Step { kYear, kMonth, kSubject, kMaterial, kConfirm };

// "Материали" → "Материал", "Стоки" → "Стока"; the others unchanged.
std::string Singular(int subject, const std::string& text) {
    // The endings belong to the fixed subjects 1 and 2, so a change in the order of the subject
    // list has to be followed here. An empty text is returned as it is.
    const int n = core::Length(text);
    if (subject == 1 && n > 0)
        return core::Copy(text, 1, n - 1);
    if (subject == 2 && n > 0)
        return core::Copy(text, 1, n - 1) + "а";
    return text;
}

} // namespace article_by_warehouses

void ReportArticleStockByWarehouses(const std::string& Title) {
    using namespace article_by_warehouses;
    const auto& s = common::CurrentSession();
    int year = s.WorkYear, month = s.WorkMonth, subject = 0;
    std::string subjectText, singular, material;
    reporting::ReportStepChain chain(Title);
    while (!chain.Done()) {
        switch (chain.Current()) {
        case kYear:
            StockYearStep(chain, year, kMonth);
            break;
        case kMonth:
            StockMonthStep(chain, month, kSubject);
            break;
        case kSubject: {
            int choice = 0; // the first item
            // The singular is derived only from an accepted answer. It labels the article step
            // that follows and later, in lower case, enters the titles of the print.
            if (chain.Answer(reporting::AskReportSubjectStep(choice, subjectText, true),
                             kMaterial)) {
                subject = choice;
                singular = Singular(subject, subjectText);
                chain.Add("Справката е за", subjectText);
            }
            break;
        }
        case kMaterial: {
            // Edited as a copy, so the last accepted article is offered again when the step is
            // repeated.
            std::string code = material;
            const int r = reporting::AskMaterialStep(code, true, singular);
            code = core::Trim(code);
            // The code is checked only after OK; Back and exit must get through with an empty or
            // unknown code, or the user could not leave the step.
            if (r == reporting::kStepOk && (code.empty() || !KnownStockCode("Mat", code)))
                break; // asked again
            if (chain.Answer(r, kConfirm)) {
                material = code;
                chain.Add("Материал", code);
            }
            break;
        }
        case kConfirm:
            if (chain.Answer(reporting::ConfirmReportCreationStep(true), -1)) {
                chain.Close();
                BuildArticleStockByWarehouses(year, month, material, subject,
                                              core::LowerCase(singular));
                return;
            }
            break;
        default:
            return;
        }
    }
}

void BuildArticleStockByWarehouses(int Year, int Month, const std::string& Material, int Subject,
                                   const std::string& SubjectText) {
    ledger::StockAtDateQuery q;
    q.Subject = StockSubjectCode(Subject, false);
    q.Article = Material;
    // Starts from day 1, which exists in every month, and lets the calendar find the last:
    // February 2012 gives the 29th. Month must be 1 to 12.
    q.Date = core::EndOfMonth(core::EncodeDate(Year, Month, 1));
    // The month's last day without leading zeros: "29.2.2012".
    q.DateText = std::to_string(core::DecodeDate(q.Date).day) + "." + std::to_string(Month) + "." +
                 std::to_string(Year);
    q.WithNames = true;
    data::MemTable stock;
    const auto loaded = ledger::ReadStockAtDate(q, stock);
    // A failed read ends here without a message, while a read without rows gets its own below.
    if (loaded == ledger::StockAtDateLoad::Failed)
        return;
    if (loaded == ledger::StockAtDateLoad::NoRows) {
        ShowStockMessageBox(kNoReportDataCriteria);
        return;
    }
    // Every account's stock of the article summed per warehouse.
    struct Place {
        std::string Name;
        double Qty = 0, Value = 0;
    };
    std::map<std::string, Place> places;
    for (stock.First(); !stock.Eof(); stock.Next()) {
        // The first row of a warehouse creates its entry with zero sums and later rows add to it:
        // 5 and 3 from two accounts give 8. The map also sets the print order, by code as text, so
        // "10" comes before "2".
        Place& p = places[stock.FieldByName("An1").AsString()];
        p.Name = stock.FieldByName("Skld").AsString();
        p.Qty += stock.FieldByName("NalKol").AsFloat();
        p.Value += stock.FieldByName("NalSum").AsFloat();
    }
    auto f = ui::MakeForm<TS9SForm715>();
    f->QRLabel3.SetCaption(std::to_string(Year));
    f->QRLabel6.SetCaption(std::to_string(Month));
    f->QRLabel7.SetCaption(Material);
    std::string name, unit, unitName;
    common::KartNoToName("FBDATA", "Mat", "Text_Text", Material, name, true);
    // Two lookups are needed for the unit: the article gives the unit's code, and that code,
    // trimmed, gives the name from Mrka.
    common::KartNoToName("FBDATA", "Mat", "FirstMr", Material, unit, true);
    common::KartNoToName("FBDATA", "Mrka", "Text_Text", core::Trim(unit), unitName, true);
    f->QRLabel16.SetCaption("( в " + unitName + " )");
    // A reference to the form's table, so the rows are written where the print reads them. The
    // fields must be defined before CreateDataSet and in the order used by AppendRecord.
    data::MemTable& t = f->Table1;
    t.AddFieldDef("An1", data::FieldType::String, 30);
    t.AddFieldDef("SklName", data::FieldType::String, 120);
    t.AddFieldDef("NalKol", data::FieldType::Float);
    t.AddFieldDef("NalSum", data::FieldType::Float);
    t.CreateDataSet();
    for (const auto& [code, p] : places)
        if (std::fabs(p.Qty) > 1e-9 || std::fabs(p.Value) > 1e-9)
            t.AppendRecord(
                {data::Value(code), data::Value(p.Name), data::Value(p.Qty), data::Value(p.Value)});
    // Rows were read, but every warehouse summed to zero, so this is told apart from the earlier
    // case of no rows.
    if (t.IsEmpty()) {
        ShowStockMessageBox(NoDataForMonth(Year, Month));
        return;
    }
    t.First();
    ApplyStockMasks(*f);
    f->MatNameLB.SetCaption(name);
    f->SprName = "НАЛИЧНОСТ НА " + core::UpperCase(SubjectText) + " ПО СКЛАДОВЕ";
    f->QRLabel14.SetCaption("Наличност на " + SubjectText + " по складове");
    PreviewStockReport(f->QuickRep1, f->SprName);
}

} // namespace stock
