// The rows of a production plan or order as the window keeps them before the save: the row
// records of 26 lines, the instruction, the head; the records in their stored order (head, rows,
// instruction last) with the head's copies taken from the first row as saved; and the number
// drawn from the plans' counter until one is free.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace data {
class DataSet;
}

namespace production {

// A row record: line 0 the row number, 1 the product, 6 the recipe, 8 the quantity.
using PlanRow = std::vector<std::string>;
inline constexpr std::size_t kPlanRowLines = 26;

struct PlanHead {
    std::string Data, NDoc, Zveno, CustID, ZNum, ZData, DeliveryDate;
};

class PlanDocument {
public:
    PlanHead Head;
    std::vector<PlanRow> Redove;
    std::string Instruction; // line breaks as typed
    std::string StOper;      // the product of the first row entered, kept once set

    // A row given by the row dialog, padded to its 26 lines.
    void Accept(PlanRow row);
    // Row index (from 0) taken out, the rows after it numbered on from it.
    void Erase(std::size_t index);
    // A new instruction; an empty text keeps the former one.
    void SetInstruction(const std::string& text);
    // The records 4301, 4302 per row, then 4303 when there is an instruction, numbered from 1.
    void AppendRecords(data::DataSet& records) const;
};

// The next number of counter "Num_PlanProizv" (account text "#" and the user's numbering group
// under setting (1, 703, 789, 4019)) not yet in Prod_Plan; at most 50 draws, then nothing after
// "Не може да бъде получен свободен номер!".
std::optional<std::string> DrawPlanNumber();

} // namespace production
