// The VAT summary rows of a sales print job: made from the lines' rates, tax bases, VAT and
// legal bases, and taken out again.
#include "printing/VatSummaryRows.h"

#include <cmath>
#include <functional>
#include <map>
#include <utility>

#include "platform/core/Currency.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/data/Table.h"
#include "printing/LayoutBuild.h"

namespace printing {

namespace {

struct VatTotals {
    core::Currency base, vat;
};

} // namespace

// The lines are read once into sums, and the new rows are appended only after that loop, so a
// summary row found on the way ends the call with the table unchanged. A second call therefore
// adds nothing; to get fresh sums, RemoveVatSummaryRows has to run first.
void AddVatSummaryRows(data::Session& work, const std::string& rowsTable) {
    data::Table rows(work);
    rows.SetDatabaseName("Temp");
    rows.SetTableName(rowsTable);
    rows.Open();
    for (const char* f : {"RowType", "Text", "DanOsnova", "DDSPrc", "DDSSum"})
        if (!rows.FindField(f))
            return;
    const bool withBasis = rows.FindField("Osnovanie") != nullptr;
    // Keyed by the rate in hundredths, highest first, then the legal basis.
    std::map<std::pair<long long, std::string>, VatTotals, std::greater<>> groups;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        if (rows.FieldByName("Text").AsString() == kVatSummaryText)
            return;
        if (rows.FieldByName("RowType").AsInteger() == 24)
            continue;
        // Whole hundredths make an exact key where doubles might differ in their last digits: 20
        // and 19.9999999 both give 2000.
        const auto rate =
            static_cast<long long>(std::llround(rows.FieldByName("DDSPrc").AsFloat() * 100));
        // At other rates the basis stays empty, so a rate makes a single group whatever its lines
        // say. Two lines at 0 % with different bases make two rows.
        const std::string basis =
            rate == 0 && withBasis ? core::Trim(FieldTextOrEmpty(rows, "Osnovanie")) : "";
        VatTotals& t = groups[{rate, basis}];
        t.base += core::Currency::FromDouble(rows.FieldByName("DanOsnova").AsFloat());
        t.vat += core::Currency::FromDouble(rows.FieldByName("DDSSum").AsFloat());
    }
    for (const auto& [key, totals] : groups) {
        rows.Append();
        // The new row starts with 0 in its numeric fields, including those not set below. The
        // zeroing has to come first, or it would wipe the rate and the sums.
        for (int i = 0; i < rows.FieldCount(); ++i) {
            data::Field& f = rows.Fields(i);
            if (data::IsNumericFieldType(f.DataType()))
                f.SetValue(0);
        }
        rows.FieldByName("RowType").SetValue(24);
        rows.FieldByName("Text").SetValue(std::string(kVatSummaryText));
        rows.FieldByName("DDSPrc").SetValue(static_cast<double>(key.first) / 100);
        rows.FieldByName("DanOsnova").SetValue(totals.base.ToDouble());
        rows.FieldByName("DDSSum").SetValue(totals.vat.ToDouble());
        if (withBasis)
            rows.FieldByName("Osnovanie").SetValue(key.second);
        rows.Post();
    }
}

void RemoveVatSummaryRows(data::Session& work, const std::string& rowsTable) {
    // The table name becomes part of the statement text, where it cannot be bound, so it is
    // checked before use; the two values are bound.
    data::CheckIdentifier(rowsTable);
    work.Db().Execute("DELETE FROM " + work.SchemaName("Temp") + "." +
                          data::QuoteIdentifier(rowsTable) + " WHERE " +
                          data::QuoteIdentifier("RowType") + " = ? AND " +
                          data::QuoteIdentifier("Text") + " = ?",
                      {data::Value(24), data::Value(std::string(kVatSummaryText))});
}

} // namespace printing
