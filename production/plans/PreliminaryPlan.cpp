// The preliminary plan's explosion over bound recipe reads, its stocks and its lists.
#include "production/plans/PreliminaryPlan.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>

#include "common/ServerAccess.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TProgressForm.h"
#include "server/TServerMethods1Client.h"

namespace production {
namespace {

// Explodes a product through its recipes into one flat list of rows, where a row's SFL state
// decides what happens to it next. ExplodePlanProduct drives the rounds: the server returns one
// level of lines, chains are checked, stocks filled in, the chooser picks recipes, and the pending
// rows become the sources of the next level. ReadPlanStocks supplies the stocks and so runs first;
// the chooser can use ApplyDefaultRecipe and ExcludeStocked. PlanMaterials and PlanSemiProducts
// then sum the plan by code.
std::string PlanTrim(const std::string& s) {
    return core::Trim(s);
}

double PlanField(data::MemTable& t, const char* name) {
    auto* f = t.FindField(name);
    return f == nullptr || f->IsNull() ? 0 : f->AsFloat();
}

// A row to explode on the server with the codes above its lines.
struct PlanSource {
    // Held as copies, because PlanExplodeLevel appends to the plan while reading the sources, and
    // that growth may move the plan's rows.
    std::string Code, Recipe;
    double Kol = 0;
    std::vector<std::string> Chain;
};

std::string PlanChainText(const WorkPlanRow& r) {
    std::string s;
    for (const auto& c : r.Chain)
        s += c + " → ";
    return s + r.ID;
}

// The recipe lines of the sources as rows of the level, read by the server in one call; a code
// with a recipe comes as pending, a code on its own parent chain or below the last level stops.
// failure names a recipe for 0 (the rest is added) or why the call failed (false).
bool PlanExplodeLevel(const std::vector<PlanSource>& sources, int level,
                      std::vector<WorkPlanRow>& plan, std::string& failure) {
    data::MemTable in;
    in.AddFieldDef("Src", data::FieldType::LargeInt);
    in.AddFieldDef("Code", data::FieldType::String, 60);
    in.AddFieldDef("Recipe", data::FieldType::String, 60);
    in.AddFieldDef("Kol", data::FieldType::Float);
    in.CreateDataSet();
    // Src carries the source's index; the reply brings it back so that each line finds its
    // parent's chain.
    for (std::size_t i = 0; i < sources.size(); ++i)
        in.AppendRecord(
            {static_cast<std::int64_t>(i), sources[i].Code, sources[i].Recipe, sources[i].Kol});
    const data::Bytes bytes = data::SaveDataSetToBytes(in);
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0;
    std::string msg;
    std::unique_ptr<data::MemTable> rows;
    std::int64_t idx = 0;
    if (!common::ConnectedServer().Prod_ExplodeLevel(bytes, static_cast<std::int64_t>(bytes.size()),
                                                     stream, size, msg) ||
        !stream || size <= 0 || !data::StreamToClientDataSet(stream, rows, size, idx, true) ||
        !rows) {
        failure = msg.empty() ? "Рецептите не могат да бъдат прочетени" : msg;
        return false;
    }
    // A message on a successful call is a partial refusal: it is passed on, but the rows that came
    // are still added.
    if (!msg.empty() && failure.empty())
        failure = msg;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const auto src = static_cast<std::size_t>(rows->FieldByName("Src").AsLargeInt());
        if (src >= sources.size())
            continue;
        const auto text = [&rows](const char* f) {
            return PlanTrim(rows->FieldByName(f).AsString());
        };
        WorkPlanRow r;
        r.ID = text("ID");
        r.Nivo = level;
        r.ZID = text("ZID");
        r.RD = text("RD");
        r.RKOL = PlanField(*rows, "RKOL");
        r.Koef = PlanField(*rows, "Koef");
        r.NKol = PlanField(*rows, "NKol");
        r.MatName = text("MatName");
        r.Mrk = text("Mrk");
        r.MrName = text("MrName");
        r.Smetka = text("Smetka");
        // The 0 tells a known item without stock from one whose stock stays empty. Nedost depends
        // on it: a need of 5 is short by 5 against a stock of 0, but by 0 against an empty one.
        if (rows->FieldByName("InMat").AsInteger() != 0) {
            r.NalMat = 0;
            r.NalNez = 0;
        }
        r.Chain = sources[src].Chain;
        // The parent's code closes the chain, so a line of A under T-1 holds T-1, A and the cycle
        // guard can compare its ID with all the codes above it.
        r.Chain.push_back(sources[src].Code);
        if (rows->FieldByName("SFL").AsInteger() != 0)
            r.SFL = kPlanPending;
        plan.push_back(std::move(r));
    }
    return true;
}

// The cycle guard over the pending rows.
bool PlanCheckChains(const std::vector<WorkPlanRow>& plan, std::string& failure) {
    // Only pending rows go deeper, so only they are tested. The limit also stops trees without a
    // repeated code: a pending row at level 20 is refused with the same message, a material there
    // passes.
    for (const WorkPlanRow& r : plan)
        if (r.SFL == kPlanPending &&
            (std::find(r.Chain.begin(), r.Chain.end(), r.ID) != r.Chain.end() ||
             r.Nivo >= kPlanMaxLevel)) {
            failure = "Цикъл в рецептите: " + PlanChainText(r);
            return false;
        }
    return true;
}

// Can run again over the same rows, since values are assigned and not added up. A code absent from
// a map leaves the row's value as it was.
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

std::vector<PlanListRow> PlanGroup(const std::vector<WorkPlanRow>& plan, bool materials) {
    std::vector<PlanListRow> out;
    std::map<std::string, std::size_t> at;
    for (const WorkPlanRow& r : plan) {
        const bool pending = materials && r.SFL == kPlanPending;
        if (!(materials ? r.SFL == kPlanMaterial || pending : r.SFL == kPlanExploded))
            continue;
        // The suffix keeps a pending semi-product apart from a material row of the same code, as
        // the two show different stocks and names.
        const std::string key = r.ID + (pending ? "\x01" : "");
        auto it = at.find(key);
        if (it == at.end()) {
            PlanListRow l;
            l.ID = r.ID;
            l.MatName = pending ? r.MatName + " (неразгънат полуфабрикат)" : r.MatName;
            l.MrName = r.MrName;
            l.Smetka = r.Smetka;
            l.Pending = pending;
            // Stock belongs to the code, so it is taken from the first row and not summed: needs
            // of 3 and 4 against a stock of 5 give Kol 7 and a shortage of 2.
            l.Nal = materials && !pending ? r.NalMat : r.NalNez;
            it = at.emplace(key, out.size()).first;
            out.push_back(std::move(l));
        }
        PlanListRow& l = out[it->second];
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
    ui::ShowProgress("Изчисляване на материалните наличности към " + core::DateToStr(date), 3);
    ui::StepProgress(3, 1);
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    std::unique_ptr<data::MemTable> rows;
    std::string msg;
    bool ok = false;
    try {
        ok = common::ConnectedServer().Prod_PlanStocks(date, PlanTrim(materialWarehouses),
                                                       PlanTrim(wipWarehouses), PlanTrim(priceList),
                                                       stream, size, msg) &&
             stream && size > 0 && data::StreamToClientDataSet(stream, rows, size, idx, true) &&
             rows;
    } catch (const std::exception& e) {
        // Turning the exception into a message lets CloseProgress below still run.
        msg = "Наличностите не могат да бъдат прочетени: " + std::string(e.what());
    }
    ui::CloseProgress();
    if (!ok) {
        why = msg.empty() ? "Наличностите не могат да бъдат прочетени" : msg;
        return std::nullopt;
    }
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const std::string kind = PlanTrim(rows->FieldByName("Kind").AsString());
        // Kinds other than M and NZP land in the prices. A code repeated within a kind keeps its
        // last value.
        auto& into = kind == "M" ? s.Materials : kind == "NZP" ? s.Wip : s.Prices;
        into[PlanTrim(rows->FieldByName("Code").AsString())] = PlanField(*rows, "Value");
    }
    return s;
}

PlanOutcome ExplodePlanProduct(const PlanProduct& product, const PlanStocks& stocks,
                               const PlanLevelChooser& choose, std::vector<WorkPlanRow>& plan) {
    PlanOutcome out;
    std::string failure;
    if (!PlanExplodeLevel({{product.Code, product.Recipe, product.Kol, {}}}, 1, plan, failure) ||
        !failure.empty()) {
        // A message starting with "Рецепта " leaves Ok true, so a refused recipe is reported
        // without failing the plan. Either way no further level is read.
        out.Ok = failure.rfind("Рецепта ", 0) == 0;
        out.Failure = failure;
        PlanApplyStocks(plan, stocks);
        return out;
    }
    for (int n = 1;; ++n) {
        if (!PlanCheckChains(plan, failure)) {
            out.Ok = false;
            out.Failure = failure;
            return out;
        }
        // Has to precede the chooser: ExcludeStocked compares ObNal, which is still 0 on freshly
        // read rows.
        PlanApplyStocks(plan, stocks);
        if (std::none_of(plan.begin(), plan.end(),
                         [](const WorkPlanRow& r) { return r.SFL == kPlanPending; }))
            break;
        // A cancel leaves Ok true and the rows pending, which is how PlanMaterials comes to list
        // them as unexploded.
        if (!choose(n, product, plan)) {
            out.CancelledLevel = n;
            break;
        }
        plan.erase(std::remove_if(plan.begin(), plan.end(),
                                  [](const WorkPlanRow& r) { return r.SFL == kPlanDropped; }),
                   plan.end());
        std::vector<PlanSource> sources;
        for (WorkPlanRow& r : plan)
            if (r.SFL == kPlanPending) {
                // Changed before the read, so that the next round does not send the row again. RP
                // goes out as the chooser left it; nothing in this loop fills it.
                r.SFL = kPlanExploded;
                sources.push_back({r.ID, r.RP, r.NKol, r.Chain});
            }
        ui::ShowProgress("Подготовка на данните за следващото ниво", 1);
        std::string refused;
        const bool read = PlanExplodeLevel(sources, n + 1, plan, refused);
        ui::CloseProgress();
        // The first refusal is kept across levels, and the explosion goes on with the rows that
        // were read.
        if (!refused.empty() && out.Failure.empty())
            out.Failure = refused;
        if (!read) {
            out.Ok = false;
            return out;
        }
    }
    ui::ShowProgress("Нанасяне на наличности", 1);
    PlanApplyStocks(plan, stocks);
    ui::CloseProgress();
    return out;
}

std::optional<std::string> PlanRecipeName(const std::string& product, const std::string& recipe) {
    std::unique_ptr<data::MemTable> t;
    // A failed read and a recipe that does not exist both give no value; a recipe with a blank
    // name gives an empty string.
    if (!common::ServerSqlTable(
            "SELECT Rec_text FROM DBProd.Recepti WHERE IzdelieID = :p AND "
            "ReceptaID = :r",
            {{"p", data::Value(PlanTrim(product))}, {"r", data::Value(PlanTrim(recipe))}}, 1, t) ||
        !t || t->RecordCount() == 0)
        return std::nullopt;
    t->First();
    return PlanTrim(t->FieldByName("Rec_text").AsString());
}

// Replaces recipes already chosen on pending rows of whatever level, at the cost of one server
// query per row.
void ApplyDefaultRecipe(std::vector<WorkPlanRow>& plan, const std::string& recipe) {
    for (WorkPlanRow& r : plan)
        if (r.SFL == kPlanPending) {
            r.RP = PlanTrim(recipe);
            r.RPName = PlanRecipeName(r.ID, r.RP).value_or("");
        }
}

void ExcludeStocked(std::vector<WorkPlanRow>& plan, int level) {
    for (WorkPlanRow& r : plan)
        if (r.SFL == kPlanPending && r.Nivo == level && r.ObNal > r.NKol)
            r.SFL = kPlanExploded;
}

std::vector<PlanListRow> PlanMaterials(const std::vector<WorkPlanRow>& plan) {
    return PlanGroup(plan, true);
}

std::vector<PlanListRow> PlanSemiProducts(const std::vector<WorkPlanRow>& plan) {
    // The stock shown for these rows is NalNez alone, whereas ExcludeStocked weighs ObNal, the sum
    // of both kinds.
    return PlanGroup(plan, false);
}

} // namespace production
