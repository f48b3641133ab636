// The card rows of an imported XML file written on the server: only the articles (Mat) and the
// customers (Klienty), only the columns a file may fill, each row inserted with bound values in
// one transaction per call and answered.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/data/DataForward.h"

namespace server {
class TServerMethods1Registry;
}

namespace exchange {

// What became of a row: written, its key already in the card file, or refused with the reason.
enum class CardRowResult { Written = 0, Duplicate = 1, Refused = 2 };
struct CardRowAnswer {
    CardRowResult Result = CardRowResult::Refused;
    std::string Reason;
};

// The largest number of rows one call takes.
inline constexpr int kMaxXmlCardRows = 1000000;

// "Mat" or "Klienty" for a table name in any case; "" for any other table.
std::string XmlCardTable(const std::string& table);
// The columns an import may write to the table, as the card file spells them; empty for a
// table that is not imported.
const std::vector<std::string>& XmlCardColumns(const std::string& table);
// The column as the allow-list spells it; "" when the table's imports may not write it.
std::string XmlCardColumn(const std::string& table, const std::string& column);

// Writes the rows (one field per column, text or null; "Id" the key) in the caller's
// transaction; an allowed column the firm's table lacks is left out. Throws core::Error naming the
// table or the column for a table or a column that is not imported, before anything is written. A
// row with an empty key, a key already present or a value its column cannot hold (a number, a flag,
// a date) is not written at all.
std::vector<CardRowAnswer> WriteXmlCardRows(data::Session& db, const std::string& table,
                                            data::DataSet& rows);

void RegisterXmlCardRows(server::TServerMethods1Registry& registry);

} // namespace exchange
