// The preliminary plan's explosion over bound recipe reads, its stocks and its lists.
#include "production/PreliminaryPlan.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "common/ServerAccess.h"
#include "ledger/StockAtDate.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TProgressForm.h"

namespace production {
namespace {

std::string PlanTrim(const std::string& s) {
    return core::Trim(s);
}

// A missing column and a null both read as 0, so callers can add and multiply the result without
// testing it first.
double PlanField(data::MemTable& t, const char* name) {
    auto* f = t.FindField(name);
    return f == nullptr || f->IsNull() ? 0 : f->AsFloat();
}

// The recipe's batch quantity: 1 when it cannot be read, nothing when it is 0.
std::optional<double> PlanBatch(const std::string& product, const std::string& recipe) {
    std::string res;
    if (!common::ServerSqlFields("SELECT Rec_Kol FROM DBProd.Recepti WHERE IzdelieID = :p AND "
                                 "ReceptaID = :r",
                                 {{"p", data::Value(product)}, {"r", data::Value(recipe)}},
                                 "Rec_Kol", res) ||
        PlanTrim(res).empty())
        return 1.0;
    const double kol = core::ParseAmountDef(PlanTrim(res), core::kNotANumber);
    if (kol == core::kNotANumber)
        return 1.0;
    // PlanAddComponents divides by this batch quantity. A value this close to 0 therefore returns
    // nothing, and the explosion of that recipe fails with a message instead of giving an infinite
    // need.
    if (std::fabs(kol) < 1e-12)
        return std::nullopt;
    return kol;
}

// Six decimals, for example 10 / 3 becomes 3.333333. With the default rounding mode, nearbyint
// takes exact halves to the even neighbour.
double PlanRound6(double v) {
    return std::nearbyint(v * 1e6) / 1e6;
}

// The recipe's lines as rows of the level, below the parent chain.
bool PlanAddComponents(const std::string& code, const std::string& recipe, double need, int level,
                       const std::vector<std::string>& chain, std::vector<WorkPlanRow>& plan,
                       std::string& failure) {
    const auto batch = PlanBatch(code, recipe);
    if (!batch) {
        failure = "Рецепта " + code + "/" + recipe + " има количество 0!";
        return false;
    }
    // How many batches cover the need. A need of 50 with a batch of 20 gives k = 2.5, so a line
    // with Need_KolBrutto 4 gets NKol = 10. The rounding comes before the multiplication: a need
    // of 10 with a batch of 3 gives 3.333333, and a line of 3 then needs 9.999999.
    const double k = PlanRound6(need / *batch);
    std::unique_ptr<data::MemTable> lines;
    if (!common::ServerSqlTable("SELECT NeedID, Need_KolBrutto FROM DBProd.RECNEEDS WHERE "
                                "IzdelieID = :p AND ReceptaID = :r ORDER BY NoRed",
                                {{"p", data::Value(code)}, {"r", data::Value(recipe)}}, 1, lines) ||
        !lines)
        return true;
    // Rows are only appended, in NoRed order. ExplodePlanProduct relies on this, because it holds
    // indexes of earlier rows while calling here.
    for (lines->First(); !lines->Eof(); lines->Next()) {
        WorkPlanRow r;
        r.ID = PlanTrim(lines->FieldByName("NeedID").AsString());
        r.Nivo = level;
        r.ZID = code;
        r.RD = recipe;
        r.RKOL = PlanField(*lines, "Need_KolBrutto");
        // Koef keeps the parent's whole need, not the batch factor k. The row's own need is NKol.
        r.Koef = need;
        r.NKol = r.RKOL * k;
        // The chain lists the ancestors from the product down and leaves out the row's own code.
        // For product A with B below it, a line C of B gets the chain A, B. The cycle guard
        // depends on this: with its own code in the chain, each row with a recipe would look like
        // a cycle.
        r.Chain = chain;
        r.Chain.push_back(code);
        plan.push_back(std::move(r));
    }
    return true;
}

std::string PlanChainText(const WorkPlanRow& r) {
    std::string s;
    for (const auto& c : r.Chain)
        s += c + " → ";
    return s + r.ID;
}

// The catalogue row and the recipe test of each code, asked once per explosion.
struct PlanCatalogItem {
    std::string Name, Unit, Account, UnitName;
};
// One instance lives for one ExplodePlanProduct call. PlanCompleteLevel walks the whole plan again
// at each level, so without these maps the same codes would go back to the server every time.
struct PlanLookups {
    std::map<std::string, std::optional<PlanCatalogItem>> Items;
    std::map<std::string, bool> HasRecipe;

    // The returned reference stays good while more codes are added, because inserting into a
    // std::map does not move its elements. A code without a catalogue row is stored as an empty
    // optional, so it is not queried again either.
    const std::optional<PlanCatalogItem>& Item(const std::string& code) {
        auto it = Items.find(code);
        if (it != Items.end())
            return it->second;
        std::optional<PlanCatalogItem> item;
        std::unique_ptr<data::MemTable> mat;
        if (common::ServerSqlTable("SELECT m.Text_Text, m.FirstMr, m.Smetka, u.TextS_Text FROM "
                                   "DBKart.Mat m LEFT JOIN DBKart.Mrka u ON u.Id = m.FirstMr "
                                   "WHERE m.Id = :id",
                                   {{"id", data::Value(code)}}, 1, mat) &&
            mat && mat->RecordCount() > 0) {
            mat->First();
            item = PlanCatalogItem{PlanTrim(mat->FieldByName("Text_Text").AsString()),
                                   PlanTrim(mat->FieldByName("FirstMr").AsString()),
                                   PlanTrim(mat->FieldByName("Smetka").AsString()),
                                   PlanTrim(mat->FieldByName("TextS_Text").AsString())};
        }
        return Items.emplace(code, std::move(item)).first->second;
    }
    // A negative answer is remembered too. Most of the saving comes from plain materials, which
    // are tested again at each level.
    bool Recipe(const std::string& code) {
        auto it = HasRecipe.find(code);
        if (it != HasRecipe.end())
            return it->second;
        std::string res;
        const bool has =
            common::ServerSqlFields("SELECT IzdelieID FROM DBProd.Recepti WHERE IzdelieID = :p",
                                    {{"p", data::Value(code)}}, "IzdelieID", res) &&
            !PlanTrim(res).empty();
        return HasRecipe.emplace(code, has).first->second;
    }
};

// Names, units and accounts of new rows; the semi-product test; the cycle guard.
bool PlanCompleteLevel(std::vector<WorkPlanRow>& plan, PlanLookups& lookups, std::string& failure) {
    for (WorkPlanRow& r : plan) {
        // This leaves the rows that have no name yet. A row whose code is not in the catalogue
        // stays nameless and is tried again at the next level, answered from the map.
        if (!r.MatName.empty() || r.SFL != kPlanMaterial)
            continue;
        if (const auto& item = lookups.Item(r.ID)) {
            r.MatName = item->Name;
            r.Mrk = item->Unit;
            r.Smetka = item->Account;
            // A unit name the row already carries is kept. The other catalogue fields are
            // overwritten.
            if (r.MrName.empty())
                r.MrName = item->UnitName;
            // A catalogued item starts at 0 instead of empty, so having no stock shows as 0.
            // PlanApplyStocks runs afterwards and replaces the zeros where stock was found, so the
            // order of the two calls matters.
            r.NalMat = 0;
            r.NalNez = 0;
        }
    }
    for (WorkPlanRow& r : plan) {
        // Only rows in the material state can become pending. Rows already exploded, or excluded
        // through ExcludeStocked, are passed over and so are not opened a second time.
        if (r.SFL != kPlanMaterial || !lookups.Recipe(r.ID))
            continue;
        r.SFL = kPlanPending;
        // A code found among its own ancestors would explode without end: for A → B → A the second
        // A stops the run. The level limit bounds chains that do not repeat, and it gives the same
        // message. Together they make the loop in ExplodePlanProduct finite.
        if (std::find(r.Chain.begin(), r.Chain.end(), r.ID) != r.Chain.end() ||
            r.Nivo >= kPlanMaxLevel) {
            failure = "Цикъл в рецептите: " + PlanChainText(r);
            return false;
        }
    }
    return true;
}

// Values are assigned, not added, so the function can run after each level and once more at the
// end. Every row of a code gets that code's whole stock, with nothing deducted between rows: two
// rows of one material with 100 in stock both show 100. A code absent from the maps keeps what the
// row had.
void PlanApplyStocks(std::vector<WorkPlanRow>& plan, const PlanStocks& stocks) {
    for (WorkPlanRow& r : plan) {
        if (auto it = stocks.Materials.find(r.ID); it != stocks.Materials.end())
            r.NalMat = it->second;
        if (auto it = stocks.Wip.find(r.ID); it != stocks.Wip.end())
            r.NalNez = it->second;
        r.ObNal = r.NalMat.value_or(0) + r.NalNez.value_or(0);
        if (auto it = stocks.Prices.find(r.ID); it != stocks.Prices.end())
            r.Edc = it->second;
    }
}

bool PlanReadStock(const char* kind, const core::DateTime& date, const std::string& warehouses,
                   std::map<std::string, double>& into, std::string& why) {
    ledger::StockAtDateQuery q;
    q.Subject = kind;
    q.Warehouse = PlanTrim(warehouses);
    q.Date = date;
    q.ByBatches = true;
    data::MemTable rows;
    const auto got = ledger::ReadStockAtDate(q, rows);
    if (got == ledger::StockAtDateLoad::Failed) {
        why = "Наличностите не могат да бъдат прочетени: " + std::string(kind);
        return false;
    }
    // Having no rows is a valid answer: the map stays as it was and the plan goes on with no stock
    // of this kind. Only Failed stops the caller.
    if (got == ledger::StockAtDateLoad::NoRows)
        return true;
    // The query asks for stock by batches, so one An2 code can come back in several rows. They are
    // summed: 30 and 12 give 42.
    for (rows.First(); !rows.Eof(); rows.Next())
        into[PlanTrim(rows.FieldByName("An2").AsString())] += PlanField(rows, "NalKol");
    return true;
}

// Collapses the plan to one line per code, in the order the codes first appear. Materials take the
// material and pending rows, semi-products the exploded ones. The map holds positions in out, not
// pointers, because push_back can move the lines.
std::vector<PlanListRow> PlanGroup(const std::vector<WorkPlanRow>& plan, bool materials) {
    std::vector<PlanListRow> out;
    std::map<std::string, std::size_t> at;
    for (const WorkPlanRow& r : plan) {
        const bool pending = materials && r.SFL == kPlanPending;
        if (!(materials ? r.SFL == kPlanMaterial || pending : r.SFL == kPlanExploded))
            continue;
        // The suffix gives a pending row a key of its own, so an unexploded semi-product is never
        // merged with a material line of the same code.
        const std::string key = r.ID + (pending ? "\x01" : "");
        auto it = at.find(key);
        if (it == at.end()) {
            PlanListRow l;
            l.ID = r.ID;
            l.MatName = pending ? r.MatName + " (неразгънат полуфабрикат)" : r.MatName;
            l.MrName = r.MrName;
            l.Smetka = r.Smetka;
            l.Pending = pending;
            // Taken from the first row only. Each row already carries the code's whole stock, so
            // adding it up would count it once per row.
            l.Nal = materials && !pending ? r.NalMat : r.NalNez;
            it = at.emplace(key, out.size()).first;
            out.push_back(std::move(l));
        }
        PlanListRow& l = out[it->second];
        // Needs add up while the price takes the highest seen: needs of 4 and 6 at prices 2 and
        // 2.5 give 10 at 2.5.
        l.Kol += r.NKol;
        l.Cena = std::max(l.Cena, r.Edc);
    }
    return out;
}

} // namespace

std::optional<PlanStocks> ReadPlanStocks(const core::DateTime& date,
                                         const std::string& materialWarehouses,
                                         const std::string& wipWarehouses,
                                         const std::string& priceList, std::string& why) {
    PlanStocks s;
    const std::string list = PlanTrim(priceList);
    // The price list is checked before the stocks are read, so an unknown list ends the call
    // before the longer work. An empty list is allowed and leaves Prices empty.
    if (!list.empty()) {
        std::string res;
        if (!common::ServerSqlFields("SELECT Id FROM DBKart.Prices WHERE Id = :id",
                                     {{"id", data::Value(list)}}, "Id", res) ||
            PlanTrim(res).empty()) {
            why = "Липсва такъв вид цена!";
            return std::nullopt;
        }
    }
    ui::ShowProgress("Изчисляване на материалните наличности към " + core::DateToStr(date), 3);
    ui::StepProgress(3, 1);
    // The second read is skipped when the first fails, so why holds the message of the read that
    // failed. The progress window closes before the result is tested, so it closes either way.
    const bool ok = PlanReadStock("M", date, materialWarehouses, s.Materials, why) &&
                    PlanReadStock("NZP", date, wipWarehouses, s.Wip, why);
    ui::CloseProgress();
    if (!ok)
        return std::nullopt;
    if (!list.empty()) {
        std::unique_ptr<data::MemTable> prices;
        if (common::ServerSqlTable("SELECT IdMat, Price FROM DBKart.PricesMat WHERE Id = :id",
                                   {{"id", data::Value(list)}}, 1, prices) &&
            prices)
            for (prices->First(); !prices->Eof(); prices->Next())
                s.Prices[PlanTrim(prices->FieldByName("IdMat").AsString())] =
                    PlanField(*prices, "Price");
    }
    return s;
}

PlanOutcome ExplodePlanProduct(const PlanProduct& product, const PlanStocks& stocks,
                               const PlanLevelChooser& choose, std::vector<WorkPlanRow>& plan) {
    PlanOutcome out;
    PlanLookups lookups;
    std::string failure;
    // The product's own lines form level 1. The chain passed in is empty because PlanAddComponents
    // adds the product's code, so a recipe that contains its own product is caught at once.
    if (!PlanAddComponents(product.Code, product.Recipe, product.Kol, 1, {}, plan, failure)) {
        out.Failure = failure;
        PlanApplyStocks(plan, stocks);
        return out;
    }
    for (int n = 1;; ++n) {
        if (!PlanCompleteLevel(plan, lookups, failure)) {
            // Ok is cleared only for a cycle or too deep a chain. A recipe with quantity 0 is
            // reported through Failure alone.
            out.Ok = false;
            out.Failure = failure;
            return out;
        }
        // Stocks go in before the chooser runs, because choices such as ExcludeStocked compare
        // ObNal with the need.
        PlanApplyStocks(plan, stocks);
        if (std::none_of(plan.begin(), plan.end(),
                         [](const WorkPlanRow& r) { return r.SFL == kPlanPending; }))
            break;
        // The chooser settles the states and recipes of the pending rows. When it returns false
        // the level is recorded and the rows gathered so far stay in the plan, with the unopened
        // ones still pending.
        if (!choose(n, product, plan)) {
            out.CancelledLevel = n;
            break;
        }
        // Dropped rows must go before the indexes are collected. Erasing later would shift the
        // rows those indexes point at.
        plan.erase(std::remove_if(plan.begin(), plan.end(),
                                  [](const WorkPlanRow& r) { return r.SFL == kPlanDropped; }),
                   plan.end());
        // The pending rows are fixed before any of them is opened. The lines added below belong to
        // the next level and must first pass PlanCompleteLevel.
        std::vector<std::size_t> pending;
        for (std::size_t i = 0; i < plan.size(); ++i)
            if (plan[i].SFL == kPlanPending)
                pending.push_back(i);
        ui::ShowProgress("Подготовка на данните за следващото ниво",
                         static_cast<int>(pending.size()));
        for (std::size_t i : pending) {
            ui::StepProgress(static_cast<int>(pending.size()), 1);
            plan[i].SFL = kPlanExploded;
            // A copy, because PlanAddComponents takes the code and chain by reference and appends
            // to the same vector. A reallocation there would leave references into plan[i]
            // dangling.
            const WorkPlanRow row = plan[i];
            // The row's own need becomes the need of its components. A recipe with quantity 0 does
            // not stop the other rows, and only the first such message is kept.
            if (!PlanAddComponents(row.ID, row.RP, row.NKol, n + 1, row.Chain, plan, failure)) {
                if (out.Failure.empty())
                    out.Failure = failure;
            }
        }
        ui::CloseProgress();
    }
    ui::ShowProgress("Нанасяне на наличности", 1);
    PlanApplyStocks(plan, stocks);
    ui::CloseProgress();
    return out;
}

// No value means there is no such recipe or it could not be read. A recipe stored without a name
// gives an empty string instead.
std::optional<std::string> PlanRecipeName(const std::string& product, const std::string& recipe) {
    std::unique_ptr<data::MemTable> t;
    if (!common::ServerSqlTable(
            "SELECT Rec_text FROM DBProd.Recepti WHERE IzdelieID = :p AND "
            "ReceptaID = :r",
            {{"p", data::Value(PlanTrim(product))}, {"r", data::Value(PlanTrim(recipe))}}, 1, t) ||
        !t || t->RecordCount() == 0)
        return std::nullopt;
    t->First();
    return PlanTrim(t->FieldByName("Rec_text").AsString());
}

// The recipe code is set on each pending row even when that product has no such recipe. RPName is
// then empty.
void ApplyDefaultRecipe(std::vector<WorkPlanRow>& plan, const std::string& recipe) {
    for (WorkPlanRow& r : plan)
        if (r.SFL == kPlanPending) {
            r.RP = PlanTrim(recipe);
            r.RPName = PlanRecipeName(r.ID, r.RP).value_or("");
        }
}

// Marks the row as exploded without reading its components, so it counts as a semi-product and its
// materials never enter the plan. The stock must exceed the need: with a need of 10, a stock of 10
// stays pending and 10.5 is excluded. ObNal must already be filled by PlanApplyStocks.
void ExcludeStocked(std::vector<WorkPlanRow>& plan, int level) {
    for (WorkPlanRow& r : plan)
        if (r.SFL == kPlanPending && r.Nivo == level && r.ObNal > r.NKol)
            r.SFL = kPlanExploded;
}

std::vector<PlanListRow> PlanMaterials(const std::vector<WorkPlanRow>& plan) {
    return PlanGroup(plan, true);
}

std::vector<PlanListRow> PlanSemiProducts(const std::vector<WorkPlanRow>& plan) {
    return PlanGroup(plan, false);
}

} // namespace production
