// The purchase invoices due by a date with what was paid on them: per invoice the value, the
// paid part, the remainder and the days of delay (overdue payables), or per supplier and
// currency the remainders spread over five age columns (late payments).
#pragma once
#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/data/DataForward.h"
#include "platform/data/MemTable.h"
#include "platform/data/Value.h"

namespace trade {

struct LatePaymentsQuery {
    core::DateTime AtDate{};
    std::string Supplier;     // empty: all
    int Kind = 1;             // 1 overdue invoices, 2 age columns
    bool WithoutPaid = false; // kind 1: only invoices with a remainder
    int ValueKind = 1;        // 1 in leva, 2 in the invoice's currency
};

// Kind 1: Cust, Fakt, FData, Padej, FSuma, DDS, PlSuma, ZaPl, VidVal, VCurs, VSuma, Late, VKol,
// ImeKlient, ImeVal; by supplier and currency (in leva) or by supplier, invoice date and due date.
// Kind 2: Cust, VidVal, ImeKl, ImeVal, Zapl0, Zapl30, Zapl60, Zapl90, Zapl100 by currency and
// supplier. The invoice's value is what was credited to the supplier on the payables accounts
// (ForFakt rows 3 and 5), the paid part what was debited, reversed documents and postings
// after the date left out. Only suppliers and currencies of the catalogues are listed.
std::unique_ptr<data::MemTable> SupplierLatePayments(data::Session& db, const LatePaymentsQuery& q);

// The two shapes of the late payments' rows, the customers' and the suppliers' alike: kind 2's
// age table and kind 1's invoices (the fields above), the data set created.
void AddLatePaymentAgeFields(data::MemTable& t);
void AddLatePaymentInvoiceFields(data::MemTable& t);

// Kind 1's rows into t (its fields added) in their order: by partner and currency in leva, by
// partner, invoice date and due date in the invoice's currency, written straight into the
// table's columns. nameOf and currencyOf give a row's partner and currency names.
template <class Row, class NameOf, class CurrencyOf>
void FillLatePaymentInvoices(data::MemTable& t, const std::vector<Row>& rows, int valueKind,
                             const NameOf& nameOf, const CurrencyOf& currencyOf) {
    const auto dateOf = [](const data::Value& v) {
        return v.IsNull() ? 0.0 : v.AsDateTime().value;
    };
    std::vector<std::size_t> order(rows.size());
    for (std::size_t n = 0; n < order.size(); ++n)
        order[n] = n;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) {
        const Row& a = rows[x];
        const Row& b = rows[y];
        if (a.Cust != b.Cust)
            return a.Cust < b.Cust;
        if (valueKind == 2)
            return std::pair(dateOf(a.FData), dateOf(a.Padej)) <
                   std::pair(dateOf(b.FData), dateOf(b.Padej));
        return a.VidVal < b.VidVal;
    });
    AddLatePaymentInvoiceFields(t);
    data::RowStore store;
    store.Reset(t.FieldDefs());
    store.AddRows(rows.size());
    std::size_t r = 0;
    const auto text = [&](std::size_t column, const std::string& s) {
        store.SetText(r, column, s.data(), s.size());
    };
    const auto date = [&](std::size_t column, const data::Value& v) {
        if (!v.IsNull())
            store.SetDouble(r, column, v.AsDateTime().value);
    };
    for (const std::size_t n : order) {
        const Row& i = rows[n];
        text(0, i.Cust);
        text(1, i.Fakt);
        date(2, i.FData);
        date(3, i.Padej);
        store.SetDouble(r, 4, i.FSuma);
        store.SetDouble(r, 5, i.DDS);
        store.SetDouble(r, 6, i.PlSuma);
        store.SetDouble(r, 7, i.ZaPl);
        text(8, i.VidVal);
        store.SetDouble(r, 9, i.VCurs);
        store.SetDouble(r, 10, 0.0);
        store.SetInt(r, 11, i.Late);
        store.SetDouble(r, 12, i.VKol);
        text(13, nameOf(i));
        text(14, currencyOf(i));
        ++r;
    }
    t.ReplaceContents(t.FieldDefs(), t.IndexDefs(), std::move(store));
    t.First();
}

// The age column (0 current, 1 up to 30 days, 2 up to 60, 3 up to 90, 4 over 90) of a delay.
int LatePaymentColumn(int lateDays);

} // namespace trade
