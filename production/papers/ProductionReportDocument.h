// The lines of a production report as its window keeps them before the save: the product lines
// (row 385 values) and the material lines taken for them (row 396 values); deletion renumbering
// both; the records in their stored order (head, then each product line followed by its
// materials); the stock check of the materials summed per stock position; and the number drawn
// from the reports' counter for the production account.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"

namespace data {
class DataSet;
}

namespace production {

// Value 0 the line number, 1 the product, 6 the quantity, 7 the value, 16 the production order.
using ReportLine = std::vector<std::string>;
// Value 0 the product, 1 its line number, 2 the material's number, 3 the material, 8 its name,
// 12 the quantity consumed, 13 its value, 15 the account and 17 the warehouse it is issued from.
using MaterialLine = std::vector<std::string>;

struct ReportHead {
    std::string Data, NDoc, Vid, SmIzp, SmPro, SmZapr, SkladMat, MolMat, Zveno, MolZveno, SkladIzd,
        MolIzd;
    std::string Klon = "0"; // the session's branch
};

class ProductionReportDocument {
public:
    ReportHead Head;
    std::vector<ReportLine> Izdelia;
    std::vector<MaterialLine> Materiali;

    // The material lines of product line number no, in the order they were added.
    std::vector<MaterialLine> MaterialsOf(const std::string& no) const;
    // The line at index (from 0) taken out with its materials; the lines after it numbered on,
    // their materials following them.
    void Erase(std::size_t index);
    // The head (381), then each product line (385) followed by its material lines (396).
    void AppendRecords(data::DataSet& records) const;
};

// The material lines summed per account, warehouse and material against the stock of that path
// with the session's branch at the date; each short position is reported ("Недостиг на
// материали(стока):..."). True when none is short.
bool CheckMaterialStock(const std::vector<MaterialLine>& lines, core::DateTime date);

// One material a recipe gives for a product line: its code, name and unit, the quantity of the
// recipe line and the quantity for the line's quantity.
struct RecipeNeed {
    std::string NeedID, Name, MrId, MrName;
    double RecipeKol = 0, Kol = 0;
    // The resource kind, the batch-by-batch flag and the allowed difference in percent.
    std::string Kind;
    bool PartFl = false;
    double Tochki = 0;
};

// The recipe of the product (tried again without its batch suffix) for the quantity: one need
// per line of a kind taken into production reports, the line's quantity times quantity / the
// recipe's quantity. Nothing, after the message, when there is no such recipe ("Не съществува N
// рецепта ") or it is for a quantity of 0 ("Рецептата има количество 0!").
std::optional<std::vector<RecipeNeed>> ExplodeRecipe(const std::string& product,
                                                     const std::string& recipe, double quantity);

// The next number of counter "Num_OProizv" for the production account not yet in OP for it; at
// most 50 draws, then nothing after the message that the number is to be typed.
std::optional<std::string> DrawReportNumber(const std::string& account);

} // namespace production
