// The stock of an account by analytic levels (3/312/714): the steps, the month-end balances of
// the account by its first level, a grouping level and the article, and the print on
// TS9SForm717Smet.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "platform/ui/Form.h"

namespace data {
class MemTable;
}

namespace stock {

class TS9SForm717Smet;

struct AccountStockParams {
    int Year = 0, Month = 0;
    std::string Account;
    std::array<std::string, 5> An; // the analytic filters; empty: any
    int Levels = 2;                // the account's analytic levels
    int GroupLevel = 1;            // P: 1 with two levels, otherwise 3 to 5
    bool Groups = false;           // grouped by article group
    int Language = 1;              // 1 Bulgarian, 2 English, 3 the alternative name
};

// Whether a catalogue's table name may be named in a statement: a letter or "_", then letters,
// digits or "_", at most 64 characters.
bool IsLevelTableName(const std::string& name);

// The rows of nal_smet with their names (Sklad, Fakt, NoMat, NameMat, Price, Amount, Value, Gr,
// Sklad_Name, MatName, Measure_name, grName) ordered by Sklad, Fakt, Gr and NoMat: the balances
// of both arrays up to the month by level 1, level P and level 2, rows with a value or a
// quantity. With two levels the first level's names come from its catalogue's table. Null with
// the message shown when that table's name fails the check or the balances could not be read.
std::unique_ptr<data::MemTable> BuildAccountStockRows(const AccountStockParams& p);

// The layout filled and arranged; g the name of the grouping level (of level 1 with two levels).
ui::Owned<TS9SForm717Smet> MakeAccountStockLayout(const AccountStockParams& p, const std::string& g,
                                                  const data::MemTable& rows);

void ReportAccountStock(const std::string& Title);

} // namespace stock
