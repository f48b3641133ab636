// Small helpers of the invoice's line sources: joined lookup results, row values, the display
// masks, the record set of a posted document and the list of source orders.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/DateTime.h"

namespace data {
class DataSet;
}
namespace documents {
class TFmCust_M;
}

namespace sales {

class TNewOtsFAFakt;
namespace proforma_rows {
class HeaderRow;
}

// The values of a stored screen-document row, counted from 0 ("@@" or line breaks between them).
std::vector<std::string> SourceRowValues(const std::string& stored);

namespace source {

inline constexpr const char* kCaption = "PELVA '98";

// Field i of a lookup result whose fields are joined by #0.
std::string FieldOf(const std::string& joined, std::size_t i);
// A number of a text; 0 when it is none.
double Number(const std::string& text);

std::string SrcAmountMask();
std::string SrcQuantityMask();
std::string SrcPriceMask();
// X as the mask shows it (rounded to its decimals).
double InMask(const std::string& mask, double x);

// A stored date ("yyyy-mm-dd", with or without a time, or "dd.mm.yyyy").
std::optional<core::DateTime> StoredDate(const std::string& text);
// The invoice's accounting date; today when the field holds none.
core::DateTime AccountingDate(const TNewOtsFAFakt& f);

// Field values of a line, skipped for a field the line structure lacks.
void SetText(data::DataSet& ds, const char* field, const std::string& value);
void SetFloat(data::DataSet& ds, const char* field, double value);
void SetInt(data::DataSet& ds, const char* field, std::int64_t value);

// The rows of a posted document's record set in their order: (row kind, values from 0).
using SourceRows = std::vector<std::pair<int, std::vector<std::string>>>;
// ExtractDocumentRecords: its result (below 1 no document, -1 not loaded) and the rows.
int FetchDocumentRows(int year, int month, int ned, std::int64_t sar1, std::int64_t sar2,
                      SourceRows& rows);

// The row of a register (fields joined by #0) through the server's lookup: false when there is
// none. A register the server cannot open raises its error ("Липсва таблица ...").
bool RegisterRow(const std::string& alias, const std::string& table, const std::string& fields,
                 const std::string& key, std::string& res);

// Appends an order number to LPoProfN ("," between numbers) and shows the label.
void AddSourceOrder(TNewOtsFAFakt& f, const std::string& number);

// The account suffix of Mat's sales and cost accounts by the line kind.
std::string AccountSuffix(int kind);

// The source header's currency (with its rate) while the window's currency field is open, and
// its price list, each followed by its field's exit; an empty value is left out.
void FillCurrencyAndPriceList(documents::TFmCust_M& f, const proforma_rows::HeaderRow& hv);

void Error(const std::string& text);
void Warning(const std::string& text);
// A Yes/No question; true on Yes.
bool Confirm(const std::string& text);

} // namespace source
} // namespace sales
