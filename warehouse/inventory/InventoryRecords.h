// The screen-document rows of the inventory (313): the header from the window and the rows of
// its table that differ from the books, in the order and form the server's builder reads them.
#pragma once
#include <string>

namespace data {
class DataSet;
}

namespace warehouse {

struct InventoryHead {
    std::string DataSch, NomDoc, DataDoc, Skl, SklName;
    int MatOrStok = 0; // 0 materials, 1 goods, 2 finished products, 3 work in progress
};

// The sending rules of one row: book and found quantities rounded up with the quantity mask,
// book value and value with the amount mask.
struct InventoryMasks {
    std::string Quantity, Amount;
};
struct InventoryRowSend {
    bool Send = false;
    bool ValueOnly = false; // value change on, equal quantities: "0" for both quantities
    bool Minus = false;     // shortage (or, value only, a book value above the value)
};
InventoryRowSend InventoryRowRule(const InventoryMasks& masks, double book, double found,
                                  double bookValue, double value, bool valueChange);

// Appends the header (No 1, 3131) and, from the first row of the table to the last, each row
// the rules send as 3132 (No 2, 3, ... in the order sent); cashStat is the second extra
// posting line of the settings.
void AppendInventoryRecords(const InventoryHead& head, const InventoryMasks& masks,
                            data::DataSet& rows, bool valueChange, bool cashStat,
                            data::DataSet& records);

} // namespace warehouse
