// The plans and orders report: the stored rows with their recipes' needs, the layout and the
// steps.
#include "production/reports/PlanReport.h"

#include <memory>

#include "common/ServerAccess.h"
#include "features/FeatureRegistry.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "production/posting/ProductionOrderPosting.h"
#include "production/reports/LimitCardReport.h"
#include "reporting/CatalogCodeAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/ReportStepChain.h"
#include "reporting/StepDialog.h"
#include "reporting/TFormSprCr.h"

namespace production {

namespace {

// Prints the stored plans or orders of a period with the resources their recipes need.
// RunPlansOrOrders asks for year, month, product and unit; PreviewPlansOrOrders then takes the
// rows from MonthOrderRows and has AddRowsOf write one table row per recipe need. Nothing is
// summed across orders here: the group keys AddRowsOf builds are what TPlanRUF splits the list by.
// The document type, plan or order, is carried through the whole path and chooses both the data
// and the titles.
constexpr int kCodeChars = 40;
// Shown in the list of answers for an empty code; the filter itself stays empty, which
// MonthOrderRows reads as no restriction.
constexpr const char* kAll = "Всички";

// Names the step chain and the preview. The heading printed on the page is set separately in
// TPlanRUF, where the one for plans is worded differently.
std::string Title(bool orders) {
    return orders ? "Заповеди за производство" : "Планове за производство";
}

// The recipe of a row with its needs and their names.
constexpr const char* kRecipeNeedsSql =
    "SELECT r.Rec_Kol AS Rec_Kol, r.Rec_text AS Rec_Text, COALESCE(ru.TextS_Text, '') AS RecUnit,"
    " COALESCE(p.Text_Text, '') AS IzdelieText, COALESCE(n.GroupNeeds, 0) AS GroupNeeds,"
    " COALESCE(k.Text_text, '') AS KindText, COALESCE(n.NeedId, '') AS NeedID,"
    " COALESCE(n.Need_Text, '') AS Need_Text, COALESCE(u.TextS_Text, '') AS MrName,"
    " COALESCE(n.Need_KolBrutto, 0) AS Need_KolBrutto"
    " FROM DBProd.Recepti r"
    " LEFT JOIN DBProd.RECNEEDS n ON n.IzdelieID = r.IzdelieID AND n.ReceptaID = r.ReceptaID"
    " LEFT JOIN DBKart.Mrka u ON u.Id = n.Need_MqrkaId"
    " LEFT JOIN DBKart.Mrka ru ON ru.Id = r.Rec_MqrkaID"
    " LEFT JOIN DBKart.Mat p ON p.Id = r.IzdelieID"
    " LEFT JOIN DBProd.Needs k ON k.Id = n.GroupNeeds"
    " WHERE r.IzdelieID = :i AND r.ReceptaID = :r ORDER BY n.GroupNeeds, n.NoRed";

// Because the needs are left joined, a recipe without needs still yields one row, with an empty
// NeedID, and so the order stays visible in the report. A recipe that does not exist yields no row
// at all. Unlike the limit card, a gap in the numbering of the needs does not stop the reading.
void AddRowsOf(const MonthOrderRow& o, std::int64_t seq, data::MemTable& out) {
    std::unique_ptr<data::MemTable> needs;
    if (!common::ServerSqlTable(kRecipeNeedsSql,
                                {{"i", data::Value(o.IzdelieID)}, {"r", data::Value(o.ReceptaID)}},
                                1, needs) ||
        !needs)
        return;
    // MonthOrderRows has already written the date as ISO text. Should it still not parse, year and
    // month become 0 and the text is printed as it is.
    const auto day = core::FromIso(o.Data);
    std::string unitName;
    std::unique_ptr<data::MemTable> unit;
    // Asked once per order row, before the loop, as the unit is the same for all its needs. An
    // unknown unit leaves the name empty.
    if (common::ServerSqlTable("SELECT Text_Text FROM DBKart.Zvena WHERE Id = :u",
                               {{"u", data::Value(o.Zveno)}}, 1, unit) &&
        unit && !unit->IsEmpty())
        unitName = unit->FieldByName("Text_Text").AsString();
    for (needs->First(); !needs->Eof(); needs->Next()) {
        // The base quantity belongs to the recipe and is repeated by the join on each of its
        // needs.
        const double base = needs->FieldByName("Rec_Kol").AsFloat();
        const std::string id = needs->FieldByName("NeedID").AsString();
        out.Append();
        const auto set = [&out](const char* f, const std::string& v) {
            out.FieldByName(f).SetAsString(v);
        };
        const int year = day ? core::DecodeDate(*day).year : 0;
        const int month = day ? core::DecodeDate(*day).month : 0;
        set("ProductKey", std::to_string(year) + "|" + std::to_string(month) + "|" + o.IzdelieID);
        set("ProductCap", o.IzdelieID + " - " + needs->FieldByName("IzdelieText").AsString());
        set("Godina", std::to_string(year));
        set("Mesec", std::to_string(month));
        set("DayKey", o.Data + "|" + o.Zveno);
        set("DataCap", day ? core::FormatDateTime("d.m.yyyy", *day) : o.Data);
        set("ZvenoCap", o.Zveno + " - " + unitName);
        set("RowKey", std::to_string(seq));
        set("NRed", o.NRed);
        set("RecipeCap", o.ReceptaID + " - " + needs->FieldByName("Rec_Text").AsString() +
                             (base == 0 ? " (рецепта с количество 0)" : ""));
        set("QtyCap", core::FloatToStr(o.Kol) + "  " + needs->FieldByName("RecUnit").AsString());
        // The kind key below is prefixed with the row's sequence number, so the same kind in two
        // neighbouring orders, "1|2" and "2|2", does not merge into one group. A recipe without
        // needs gets kind 0 from the COALESCE.
        const std::string kind = needs->FieldByName("GroupNeeds").AsString();
        set("KindKey", std::to_string(seq) + "|" + kind);
        set("KindCap", kind + " - " + needs->FieldByName("KindText").AsString());
        set("NeedID", id);
        set("Need_Text", needs->FieldByName("Need_Text").AsString());
        set("MrName", needs->FieldByName("MrName").AsString());
        // For an order of 30 and a recipe with base 10, a need of 4 gives 12. With base 0 the need
        // is multiplied by the order's quantity, giving 120, and the recipe caption above carries
        // the mark. The row that stands for a recipe without needs gets 0.
        out.FieldByName("Kol").SetAsFloat(id.empty()
                                              ? 0
                                              : needs->FieldByName("Need_KolBrutto").AsFloat() *
                                                    (base == 0 ? o.Kol : o.Kol / base));
        out.Post();
    }
}

// Both catalogues are asked for with the same settings; the label and the table are what differ.
// The returned step result goes to the chain, and the code comes back through the reference.
int AskCode(std::string& code, const char* label, const char* table) {
    return reporting::AskCatalogCodeStep(code, label, "DBKart", table, "ID", "Text_Text", true, "",
                                         999, 999, 999, 0, "", 0, nullptr);
}

// One loop serves both reports. A step moves on through chain.Answer; a break before that call
// asks the same question again. The filters are stored when the answer is accepted.
void RunPlansOrOrders(int ned) {
    enum { kYear, kMonth, kProduct, kUnit, kConfirm };
    const bool orders = ned == kProductionOrderNed;
    int year = 0, month = 0;
    std::string product, unit;
    reporting::ReportStepChain chain(Title(orders));
    while (!chain.Done()) {
        // Fresh on each turn of the loop, so a code refused by the length test is not offered
        // again.
        std::string code;
        switch (chain.Current()) {
        case kYear: {
            const int r = reporting::AskYearStep(year, false);
            if (r == reporting::kStepOk && year <= 0)
                break;
            if (chain.Answer(r, kMonth))
                chain.Add("Година", std::to_string(year));
            break;
        }
        case kMonth:
            // No range test here, unlike the limit card: month 0 is passed on, and MonthOrderRows
            // then takes the whole year.
            if (chain.Answer(reporting::AskMonthStep(month, true), kProduct))
                chain.Add("Месец", std::to_string(month));
            break;
        case kProduct:
        case kUnit: {
            // Remembered before chain.Answer is called, since that call can move the chain to
            // another step while the code below still has to know which question was answered.
            const bool isProduct = chain.Current() == kProduct;
            const int r =
                isProduct ? AskCode(code, "№ Изделие", "Mat") : AskCode(code, "N Звено", "Zvena");
            code = core::Trim(code);
            // The length alone is tested. An empty code is a valid answer and means every product
            // or unit.
            if (r == reporting::kStepOk && core::Length(code) > kCodeChars)
                break;
            if (chain.Answer(r, isProduct ? kUnit : kConfirm)) {
                (isProduct ? product : unit) = code;
                chain.Add(isProduct ? "N Изделие" : "N Звено", code.empty() ? kAll : code);
            }
            break;
        }
        default:
            if (chain.Answer(reporting::ConfirmReportCreationStep(true), -1)) {
                // The chain is closed before the preview opens.
                chain.Close();
                PreviewPlansOrOrders(year, month, product, unit, ned);
            }
            break;
        }
    }
}

} // namespace

// The four groups are nested from the outside in: product within a year and month, day and unit,
// order row, kind of resource. Their keys are hidden fields built in AddRowsOf, such as
// "2024|3|A1" for the product, while the captions are separate fields. A key that leaves out a
// part of what its captions show would put different values under one heading.
TPlanRUF::TPlanRUF(ui::Component* owner, bool orders)
    : ProductionListLayout(
          owner, "PlanRUF",
          {.Code = orders ? "(3-333-3342). Очаквано за производство"
                          : "(3-333-3341). Планирано за производство",
           .Title = orders ? "Заповеди за производство" : "План за производство",
           .Groups = {{"ProductKey",
                       {{"За изделие:", "ProductCap"}, {"Година:", "Godina"}, {"Месец:", "Mesec"}}},
                      {"DayKey", {{"Дата:", "DataCap"}, {"Звено:", "ZvenoCap"}}},
                      {"RowKey",
                       {{"N:", "NRed"}, {"Рецепта:", "RecipeCap"}, {"За количество:", "QtyCap"}}},
                      {"KindKey", {{"Вид ресурс:", "KindCap"}}}},
           .Columns = {{"NeedID", "Шифър", 90},
                       {"Need_Text", "Наименование", 0},
                       {"MrName", "Мярка", 50},
                       {"Kol", "Количество", 100, 99}},
           .Signatures = {"Отдел производство: ................................",
                          "Утвърдил: ................................"}}) {}

bool PreviewPlansOrOrders(int Year, int Month, const std::string& Product, const std::string& Unit,
                          int Ned) {
    data::MemTable rows;
    // These names are used three times: here, in AddRowsOf and in the layout's groups and columns.
    // A new column needs all three, and its definition must come before CreateDataSet.
    for (const char* f :
         {"ProductKey", "ProductCap", "Godina", "Mesec", "DayKey", "DataCap", "ZvenoCap", "RowKey",
          "NRed", "RecipeCap", "QtyCap", "KindKey", "KindCap", "NeedID", "Need_Text", "MrName"})
        rows.AddFieldDef(f, data::FieldType::String, 300);
    rows.AddFieldDef("Kol", data::FieldType::Float);
    rows.CreateDataSet();
    std::int64_t seq = 0;
    // The sequence number goes up for every order row, also for one whose recipe is not found, so
    // it is unique but the numbers printed from can have gaps. It keeps apart two orders that
    // agree in product, day and unit.
    for (const MonthOrderRow& o : MonthOrderRows(Ned, Year, Month, Product, Unit))
        AddRowsOf(o, ++seq, rows);
    const bool orders = Ned == kProductionOrderNed;
    // The flag reaches the TPlanRUF constructor, which chooses the code and title of the page by
    // it.
    auto layout = ui::MakeForm<TPlanRUF>(orders);
    return PreviewListLayout(*layout, rows, Title(orders));
}

void RunProductionPlansReport() {
    RunPlansOrOrders(kProductionPlanNed);
}

void RunProductionOrdersReport() {
    RunPlansOrOrders(kProductionOrderNed);
}

void RegisterPlanReports() {
    // The names registered here are the ones the features are called by, so they must stay the
    // same when the functions behind them are renamed.
    features::RegisterFeatureProcedure("RunProductionPlansReport",
                                       [](features::FeatureCall&) { RunProductionPlansReport(); });
    features::RegisterFeatureProcedure("RunProductionOrdersReport",
                                       [](features::FeatureCall&) { RunProductionOrdersReport(); });
}

} // namespace production
