// The preliminary production plan's work: the planned products exploded through their recipes
// level by level into a work plan held in memory, the stocks and prices the plan reads, and the
// materials and semi-products lists grouped by code with their shortages.
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"

namespace production {

// Row states of the work plan.
inline constexpr int kPlanMaterial = 0, kPlanPending = 1, kPlanExploded = 2, kPlanDropped = 5;
inline constexpr int kPlanMaxLevel = 20;

struct PlanProduct {
    std::string Code, Recipe;
    double Kol = 0;
};

struct WorkPlanRow {
    std::string ID;
    int Nivo = 1;
    std::string ZID;
    int SFL = kPlanMaterial;
    std::string RP, RD;
    double RKOL = 0, Koef = 0, NKol = 0;
    std::string RPName, MatName, MrName, Mrk, Smetka;
    std::optional<double> NalMat, NalNez; // empty for an item not in the catalogue
    double ObNal = 0, Edc = 0;
    std::vector<std::string> Chain; // the codes above the row, the planned product first
};

// Stocks of the two warehouse kinds and the prices of the price list, by code.
struct PlanStocks {
    std::map<std::string, double> Materials, Wip, Prices;
};

// The stocks at the date of the materials and work-in-progress warehouses (lists bound as
// typed) and the prices of the price list when one is given. Nothing, with the message in why,
// when a stock read fails ("Наличностите не могат да бъдат прочетени: ...") or the price list is
// not in Prices ("Липсва такъв вид цена!").
std::optional<PlanStocks> ReadPlanStocks(const core::DateTime& date,
                                         const std::string& materialWarehouses,
                                         const std::string& wipWarehouses,
                                         const std::string& priceList, std::string& why);

// Chooses the recipes of the pending rows of a level (state 1) in the plan, may drop rows
// (state 5) or set them aside (state 2); false cancels the explosion.
using PlanLevelChooser =
    std::function<bool(int level, const PlanProduct& product, std::vector<WorkPlanRow>& plan)>;

struct PlanOutcome {
    bool Ok = true;
    int CancelledLevel = 0; // the level whose editor was cancelled
    std::string Failure;    // a cycle, a deep tree or a recipe for 0, as shown
};

// Explodes one planned product into the plan (appended). A recipe for a quantity of 0 adds
// nothing for its row; a code standing on its own parent chain or a level above the limit stops.
PlanOutcome ExplodePlanProduct(const PlanProduct& product, const PlanStocks& stocks,
                               const PlanLevelChooser& choose, std::vector<WorkPlanRow>& plan);

// The recipe name of the product's recipe; nothing when there is no such recipe.
std::optional<std::string> PlanRecipeName(const std::string& product, const std::string& recipe);

// Every pending row given the recipe and its name (empty name when the product has no such
// recipe).
void ApplyDefaultRecipe(std::vector<WorkPlanRow>& plan, const std::string& recipe);
// Pending rows of the level whose stock exceeds the need set aside (state 2).
void ExcludeStocked(std::vector<WorkPlanRow>& plan, int level);

struct PlanListRow {
    std::string ID, MatName, MrName, Smetka;
    double Kol = 0, Cena = 0;
    std::optional<double> Nal;
    bool Pending = false; // a semi-product left unexploded by a cancel
    double Nedost() const { return Nal && Kol - *Nal > 0 ? Kol - *Nal : 0; }
    double Stoinost() const { return Cena * Kol; }
    double StNed() const { return Cena * Nedost(); }
};

// The materials (state 0, and the pending semi-products after a cancel, marked
// "(неразгънат полуфабрикат)") and the semi-products (state 2), grouped by code.
std::vector<PlanListRow> PlanMaterials(const std::vector<WorkPlanRow>& plan);
std::vector<PlanListRow> PlanSemiProducts(const std::vector<WorkPlanRow>& plan);

} // namespace production
