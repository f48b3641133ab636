// The screen-document records of the protocol of goods issued by invoice (9723): the head of
// three values and one record of 37 values per line of its lines table (structure W9723).
#pragma once
#include <string>

namespace data {
class DataSet;
}

namespace warehouse {

// Appends the head (No 1, 97230: accounting date, number, document date as typed) and, in table
// order, each line as the record of its sign (97231). The unit price is not stored.
void AppendIssueByInvoiceRecords(const std::string& schDate, const std::string& number,
                                 const std::string& docDate, data::DataSet& lines,
                                 data::DataSet& records);

} // namespace warehouse
