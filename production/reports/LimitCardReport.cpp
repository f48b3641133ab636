// The limit card: the orders' rows from their stored records, the recipes' needs summed, the
// layout and the steps.
#include "production/reports/LimitCardReport.h"

#include <exception>
#include <memory>

#include "common/KartLookup.h"
#include "common/ServerAccess.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Amount.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "production/posting/ProductionOrderPosting.h"
#include "production/posting/ProductionOrderRowViews.h"
#include "production/recipes/RecipeResources.h"
#include "reporting/CatalogCodeAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/ReportStepChain.h"
#include "reporting/StepDialog.h"
#include "reporting/TFormSprCr.h"
#include "sales/InvoiceSourceCommon.h"

namespace production {

namespace {

namespace por = order_rows;

// Turns a month's production orders into one summed list of needed resources and previews it.
// RunLimitCardReport asks for year, month and unit, then PreviewLimitCard gets the product rows
// from MonthOrderRows and passes them one by one to AddRecipeNeedsToLimitCard, which adds the
// scaled recipe needs into a shared LimitCard map. The finished map is copied into a memory table
// whose field names must match the columns and group declared in TLimKRUF. MonthOrderRows takes
// the document type as a parameter, because the plans and orders report reads its rows through it
// too.
constexpr const char* kUnknownResource = "***";
constexpr const char* kZeroRecipeMark = " (рецепта с количество 0)";

// ServerSqlFields hands its result back as one string with zero characters between the values;
// this keeps the part before the first of them, trimmed.
std::string FirstOf(const std::string& res) {
    return core::Trim(core::Split(res, '\0').front());
}

} // namespace

std::vector<MonthOrderRow> MonthOrderRows(int ned, int year, int month, const std::string& product,
                                          const std::string& unit) {
    std::vector<MonthOrderRow> out;
    // The period is half open, from the first day up to but not including the day after the last.
    // Year 2024 with month 2 gives 2024-02-01 to 2024-03-01; month 12 ends at 2025-01-01, and
    // month 0 runs from 2024-01-01 to 2025-01-01.
    const core::DateTime from = core::EncodeDate(year, month == 0 ? 1 : month, 1);
    const core::DateTime to = month == 0 || month == 12 ? core::EncodeDate(year + 1, 1, 1)
                                                        : core::EncodeDate(year, month + 1, 1);
    std::unique_ptr<data::MemTable> docs;
    // A failed query and a period without documents both end in an empty list, so the caller
    // cannot tell them apart.
    if (!common::ServerSqlTable(
            "SELECT NDoc, Data, Sar1, Sar2 FROM DBProd.Prod_Plan WHERE Data >= "
            ":s AND Data < :e ORDER BY Data, NDoc",
            {{"s", data::Value(core::ToIsoDate(from))}, {"e", data::Value(core::ToIsoDate(to))}}, 1,
            docs) ||
        !docs)
        return out;
    const std::string p = core::Trim(product), u = core::Trim(unit);
    for (docs->First(); !docs->Eof(); docs->Next()) {
        const std::string stored = docs->FieldByName("Data").AsString();
        // The stored date is tried as ISO text first and then in the form TryStrToDate accepts.
        auto day = core::FromIso(core::Trim(stored));
        if (!day)
            day = core::TryStrToDate(core::Trim(stored));
        // A document whose date cannot be read either way is left out, since its year and month
        // are needed to fetch its rows.
        if (!day)
            continue;
        sales::source::SourceRows rows;
        // The query above does not select by document type; ned comes in here, together with the
        // Sar1 to Sar2 range. A result below 1 skips the document.
        if (sales::source::FetchDocumentRows(core::DecodeDate(*day).year,
                                             core::DecodeDate(*day).month, ned,
                                             docs->FieldByName("Sar1").AsLargeInt(),
                                             docs->FieldByName("Sar2").AsLargeInt(), rows) < 1)
            continue;
        // The unit stands on the header row, not on the product rows, so it is carried down to the
        // product rows after it. Declaring it inside the document loop keeps one document's unit
        // from reaching the next.
        std::string zveno;
        std::int64_t no = 0;
        for (auto& [kind, values] : rows) {
            // Counted before the kind is tested, so the number is the row's position in the whole
            // document and not among its product rows.
            ++no;
            if (por::HeaderRow::IsKind(kind))
                zveno = core::Trim(por::HeaderRow(kind, no, values).Zveno());
            if (!por::ProductRow::IsKind(kind))
                continue;
            const por::ProductRow row(kind, no, values);
            MonthOrderRow r;
            r.IzdelieID = core::Trim(row.IzdelieID());
            r.ReceptaID = core::Trim(row.ReceptaID());
            r.Zveno = zveno;
            // Written back as ISO whatever the stored form was; the plans and orders report parses
            // this text again with FromIso.
            r.Data = core::ToIsoDate(*day);
            r.NDoc = docs->FieldByName("NDoc").AsString();
            r.NRed = core::Trim(row.NoRed());
            // A quantity that cannot be read counts as 0: the row stays in the list but adds
            // nothing to the sums.
            r.Kol = core::ParseAmountDef(row.KolText(), 0);
            // Both filters compare trimmed codes exactly, and an empty filter lets every row
            // through.
            if ((p.empty() || r.IzdelieID == p) && (u.empty() || r.Zveno == u))
                out.push_back(std::move(r));
        }
    }
    return out;
}

// Reads the base quantity first and the needs second, because the scaling factor must be known
// before the first need is added. Returning early leaves the card as it was, so one order without
// a recipe does not disturb the sums of the others.
void AddRecipeNeedsToLimitCard(const std::string& Product, const std::string& Recipe, double Qty,
                               LimitCard& card) {
    std::string res;
    if (!common::ServerSqlFields("SELECT Rec_Kol FROM DBProd.Recepti WHERE IzdelieID = :i AND "
                                 "ReceptaID = :r",
                                 {{"i", data::Value(Product)}, {"r", data::Value(Recipe)}},
                                 "Rec_Kol", res) ||
        res.empty())
        return;
    const double base = core::ParseAmountDef(FirstOf(res), 0);
    const bool zero = base == 0;
    // An order for 50 of a recipe with base 10 gives factor 5, so a need of 2 adds 10. With base 0
    // the division is avoided and the factor is 50, so the same need adds 100.
    const double factor = zero ? Qty : Qty / base;
    std::unique_ptr<data::MemTable> needs;
    if (!common::ServerSqlTable("SELECT NoRed, GroupNeeds, NeedId, Need_KolBrutto, Need_MqrkaId "
                                "FROM DBProd.RECNEEDS WHERE IzdelieID = :i AND ReceptaID = :r "
                                "ORDER BY NoRed",
                                {{"i", data::Value(Product)}, {"r", data::Value(Recipe)}}, 1,
                                needs) ||
        !needs)
        return;
    std::int64_t expected = 1;
    // The expected number moves on in the loop header, so needs skipped with continue still count
    // in the sequence. Numbers 1, 2, 4 give two needs; a recipe starting at 2 gives none. This
    // relies on the ORDER BY NoRed above.
    for (needs->First(); !needs->Eof(); needs->Next(), ++expected) {
        if (needs->FieldByName("NoRed").AsLargeInt() != expected)
            break; // the needs after the first number missing are not read
        const std::string group = core::Trim(needs->FieldByName("GroupNeeds").AsString());
        const std::string code = core::Trim(needs->FieldByName("NeedId").AsString());
        std::optional<ResourceKind> kind;
        try {
            kind = FindResourceKind(group);
        } catch (const std::exception&) {
            // A group for which the lookup throws is treated like an unknown one: this need is
            // skipped and the reading goes on.
            kind.reset();
        }
        if (!kind)
            continue;
        const double kol = needs->FieldByName("Need_KolBrutto").AsFloat() * factor;
        // try_emplace leaves an existing line untouched, so the name and unit are looked up once,
        // for the first need with this kind and code; later ones just add their quantity.
        auto [at, added] = card.try_emplace({group, code});
        LimitCardLine& line = at->second;
        if (added) {
            const auto resource = FindResource(kind->Catalogue, code);
            line.Text = resource ? resource->Name : kUnknownResource;
            line.Mqrka = core::Trim(needs->FieldByName("Need_MqrkaId").AsString());
        }
        line.Kol += kol;
        // Once set the mark stays, even if the recipes added later have a proper base quantity.
        line.ZeroRecipe = line.ZeroRecipe || zero;
    }
}

// The column and group names here are the fields PreviewLimitCard defines, so a rename must be
// made in both. The one subtitle requested is the label filled there as SubL[0]. Tegleno is given
// no value in the rows.
TLimKRUF::TLimKRUF(ui::Component* owner)
    : ProductionListLayout(owner, "LimKRUF",
                           {.Code = "(3-333-3351). ЛИМИТНА КАРТА",
                            .Title = "Л И М И Т Н А   К А Р Т А",
                            .Subtitles = 1,
                            .Groups = {{"Group", {{"Вид ресурс:", "GroupCap"}}}},
                            .Columns = {{"No", "Номер", 90},
                                        {"Text", "Наименование", 0},
                                        {"Mqrka", "Мярка", 50},
                                        {"Kol", "Количество", 100, 99},
                                        {"Tegleno", "ТЕГЛЕНО", 90}},
                            .Signatures = {"Технолог: ................................",
                                           "Утвърдил: ................................"}}) {}

// Takes the rows of production orders, not of plans.
bool PreviewLimitCard(int Year, int Month, const std::string& Product, const std::string& Unit) {
    LimitCard card;
    for (const MonthOrderRow& r : MonthOrderRows(kProductionOrderNed, Year, Month, Product, Unit))
        AddRecipeNeedsToLimitCard(r.IzdelieID, r.ReceptaID, r.Kol, card);
    data::MemTable rows;
    rows.AddFieldDef("Group", data::FieldType::String, 20);
    rows.AddFieldDef("GroupCap", data::FieldType::String, 100);
    rows.AddFieldDef("No", data::FieldType::String, 40);
    rows.AddFieldDef("Text", data::FieldType::String, 300);
    rows.AddFieldDef("Mqrka", data::FieldType::String, 20);
    rows.AddFieldDef("Kol", data::FieldType::Float);
    rows.AddFieldDef("Tegleno", data::FieldType::String, 1);
    rows.CreateDataSet();
    // Kind names are kept here so that the server is asked at most once per kind. A failed lookup
    // is remembered as well, leaving a caption such as "5 - ".
    std::map<std::string, std::string> groupNames;
    // The map is ordered by kind and then by code, both as text, so the rows of one kind arrive
    // together as the group needs, and code "10" comes before "9".
    for (const auto& [key, line] : card) {
        auto [g, added] = groupNames.try_emplace(key.first);
        if (added) {
            std::string res;
            // A kind that is not a whole number is not looked up, because Id is compared with an
            // integer.
            if (const auto id = core::TryStrToInt(key.first);
                id &&
                common::ServerSqlFields("SELECT Text_text FROM DBProd.Needs WHERE Id = :g",
                                        {{"g", data::Value(*id)}}, "Text_text", res) &&
                !res.empty())
                g->second = FirstOf(res);
        }
        rows.Append();
        rows.FieldByName("Group").SetAsString(key.first);
        rows.FieldByName("GroupCap").SetAsString(key.first + " - " + g->second);
        rows.FieldByName("No").SetAsString(key.second);
        rows.FieldByName("Text").SetAsString(line.Text + (line.ZeroRecipe ? kZeroRecipeMark : ""));
        rows.FieldByName("Mqrka").SetAsString(UnitShortName(line.Mqrka));
        rows.FieldByName("Kol").SetAsFloat(line.Kol);
        rows.Post();
    }
    std::string unitName;
    common::KartNoToName("FBDATA", "Zvena", "Text_Text", Unit, unitName, true);
    auto layout = ui::MakeForm<TLimKRUF>();
    layout->SubL[0]->SetCaption("Година: " + std::to_string(Year) +
                                "   Месец: " + std::to_string(Month) +
                                "   За звено: " + core::Trim(Unit) + " - " + core::Trim(unitName));
    return PreviewListLayout(*layout, rows, "Лимитна Карта");
}

void RunLimitCardReport() {
    enum { kYear, kMonth, kUnit, kConfirm };
    int year = 0, month = 0;
    std::string unit;
    reporting::ReportStepChain chain("Лимитна карта");
    while (!chain.Done()) {
        switch (chain.Current()) {
        case kYear: {
            const int r = reporting::AskYearStep(year, false);
            // Leaving the switch without calling chain.Answer keeps the chain on the same step.
            if (r == reporting::kStepOk && year <= 0)
                break; // asked again
            if (chain.Answer(r, kMonth))
                chain.Add("Година", std::to_string(year));
            break;
        }
        case kMonth: {
            const int r = reporting::AskMonthStep(month, true);
            // MonthOrderRows would take 0 as the whole year, but this report accepts just 1 to 12.
            if (r == reporting::kStepOk && (month < 1 || month > 12))
                break;
            if (chain.Answer(r, kUnit))
                chain.Add("Месец", std::to_string(month));
            break;
        }
        case kUnit: {
            std::string code;
            const int r =
                reporting::AskCatalogCodeStep(code, "N Звено", "DBKart", "Zvena", "ID", "Text_Text",
                                              true, "", 999, 999, 999, 0, "", 0, nullptr);
            code = core::Trim(code);
            // A unit is required here, unlike in the plans and orders report, where an empty code
            // means all units.
            if (r == reporting::kStepOk && (code.empty() || core::Length(code) > 20))
                break;
            if (chain.Answer(r, kConfirm)) {
                unit = code;
                chain.Add("N Звено", unit);
            }
            break;
        }
        default:
            if (chain.Answer(reporting::ConfirmReportCreationStep(true), -1)) {
                chain.Close();
                // The product is passed empty, so the card covers all products of the chosen unit.
                PreviewLimitCard(year, month, "", unit);
            }
            break;
        }
    }
}

void RegisterLimitCardReport() {
    features::RegisterFeatureProcedure("RunLimitCardReport",
                                       [](features::FeatureCall&) { RunLimitCardReport(); });
}

} // namespace production
