// The card rows of an XML import sent to the server's ImportXmlCardRows in one call per table,
// each row answered.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "exchange/posting/XmlCardRows.h"
#include "platform/data/DataForward.h"

namespace exchange {

// One card row: the column names (as the allow-list spells them) and their texts.
struct XmlCardRow {
    std::vector<std::pair<std::string, std::string>> Values;
};

// The rows as the data set the call sends: one text field per column in the order the columns
// first occur, null where a row lacks one.
std::unique_ptr<data::MemTable> XmlCardRowTable(const std::vector<XmlCardRow>& rows);

// The answers, one per row in order. Throws core::Error with the server's refusal (a table or a
// column that is not imported, a user without the rights).
std::vector<CardRowAnswer> SendXmlCardRows(const std::string& table,
                                           const std::vector<XmlCardRow>& rows);

} // namespace exchange
