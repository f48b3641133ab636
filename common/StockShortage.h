// The stock check of a document's lines before it is saved: the quantities the lines take,
// summed per stock position, against the quantity available at the document date.
#pragma once
#include <string>

#include "platform/core/DateTime.h"

namespace data {
class DataSet;
}

namespace common {

// RecordSet: the screen-document record set (TipRec, SUD). TipoveRec: the row kinds to check,
// "," apart. NoFields: "," apart value positions of the account, levels 1 to 5, the quantity,
// two server-only items, the article's name and optionally the consignment flag. NED: the
// document type. True when no position is short; every short position is reported.
bool CheckStockShortage(data::DataSet& RecordSet, const std::string& TipoveRec,
                        const std::string& NoFields, int NED, core::DateTime Date);

} // namespace common
