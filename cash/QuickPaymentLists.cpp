// The invoice lists of the quick payment, the spreading of a payment and the rows of its save.
#include "cash/QuickPaymentLists.h"

#include <array>
#include <cmath>

#include "cash/posting/QuickPaymentRowViews.h"
#include "common/NumberHelpers.h"
#include "ledger/LedgerBalances.h"
#include "ledger/posting/DocumentDates.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"

namespace cash {

namespace {

namespace qp = quick_payment_rows;

// The balance columns start after the account and its five levels.
constexpr int kFirstPair = 6;

// Clearing the definitions first lets the Prepare functions run again on the same list without a
// second Pk. The index also sets the row order, which SpreadPayment follows when it hands out
// money.
void KeyList(data::MemTable& list, const std::string& fields) {
    list.IndexDefs().clear();
    data::IndexDef pk;
    pk.Name = "Pk";
    pk.Fields = fields;
    list.AddIndex(pk);
    list.SetIndexName("Pk");
}

std::string BalanceText(data::DataSet& ds, const char* field) {
    const data::Field* f = ds.FindField(field);
    return f == nullptr || f->IsNull() ? std::string() : core::Trim(f->AsString());
}

// The balance rows must keep their column order, since the debit and credit pairs are found by
// position, not by name.
double RowBalance(data::DataSet& balances, int month) {
    return ledger::SumFieldPairsDK(balances, month, kFirstPair);
}

} // namespace

// A second call on an active list keeps the rows already there and just renews the key.
void PrepareCustomerInvoiceList(data::MemTable& list) {
    if (list.FieldDefs().empty()) {
        list.AddFieldDef("Klient", data::FieldType::String, 50);
        list.AddFieldDef("Fakt", data::FieldType::String, 10);
        list.AddFieldDef("Suma", data::FieldType::Float);
        list.AddFieldDef("Plateno", data::FieldType::Float);
        list.AddFieldDef("OtData", data::FieldType::Date);
    }
    if (!list.Active())
        list.CreateDataSet();
    KeyList(list, "Klient;Fakt");
}

void PrepareSupplierInvoiceList(data::MemTable& list) {
    if (list.FieldDefs().empty()) {
        list.AddFieldDef("Fakt", data::FieldType::String, 10);
        list.AddFieldDef("Suma", data::FieldType::Float);
        list.AddFieldDef("Plateno", data::FieldType::Float);
    }
    if (!list.Active())
        list.CreateDataSet();
    KeyList(list, "Fakt");
}

void FillCustomerInvoices(data::DataSet& balances, int month, const std::string& amountMask,
                          const std::optional<std::string>& method,
                          const InvoiceFactsLookup& lookup, data::MemTable& list) {
    balances.First();
    if (balances.Eof())
        return;
    list.EmptyDataSet();
    for (; !balances.Eof(); balances.Next()) {
        if (BalanceText(balances, "Smetka").empty())
            continue;
        const double b = RowBalance(balances, month);
        // Drops the tiny remainders that summing doubles can leave on a settled invoice.
        if (std::abs(b) < 0.000001)
            continue;
        const std::string customer = BalanceText(balances, "AN1");
        const std::string invoice = BalanceText(balances, "AN2");
        const double rounded = common::RoundUpByMask(amountMask, b);
        // A later row of an invoice already listed only adds to Suma, with no second lookup; the
        // method was checked when the first row was added.
        if (list.Locate("Klient;Fakt", {data::Value(customer), data::Value(invoice)})) {
            list.Edit();
            list.FieldByName("Suma").SetAsFloat(list.FieldByName("Suma").AsFloat() + rounded);
            list.Post();
            continue;
        }
        // An empty lookup gives no facts, so with a method set every new invoice is then left out.
        const auto facts = lookup ? lookup(invoice) : std::nullopt;
        if (method && (!facts || core::Trim(facts->NachPl) != core::Trim(*method)))
            continue;
        list.Append();
        list.FieldByName("Klient").SetAsString(customer);
        list.FieldByName("Fakt").SetAsString(invoice);
        list.FieldByName("Suma").SetAsFloat(rounded);
        list.FieldByName("Plateno").SetAsFloat(0);
        // OtData stays unset when the invoice has no facts or its date cannot be parsed.
        if (facts)
            if (const auto day = ledger::ParseDocumentDate(core::Trim(facts->OtData)))
                list.FieldByName("OtData").SetAsDateTime(*day);
        list.Post();
    }
    // Zero sums are removed only now, as rows may cancel once added: 120.00 and -120.00 of one
    // invoice make 0. Delete moves the cursor to the following row, so Next is called just when
    // nothing was deleted.
    for (list.First(); !list.Eof();) {
        if (common::RoundUpByMask(amountMask, list.FieldByName("Suma").AsFloat()) == 0)
            list.Delete();
        else
            list.Next();
    }
    list.First();
}

void FillSupplierInvoices(data::DataSet& balances, int month, const std::string& amountMask,
                          data::MemTable& list) {
    balances.First();
    if (balances.Eof())
        return;
    list.EmptyDataSet();
    for (; !balances.Eof(); balances.Next()) {
        if (BalanceText(balances, "Smetka").empty())
            continue;
        // The sign is turned so that a credit balance, money owed to the supplier, comes out
        // positive.
        const double b = -RowBalance(balances, month);
        if (std::abs(b) < 0.000001)
            continue;
        // Padding right-aligns the numbers, so the text key sorts digits by value: 99 comes before
        // 100, where unpadded text would put 100 first. Locate needs the same padded form.
        std::string key;
        common::PadStr(BalanceText(balances, "AN2"), " ", 10, true, key);
        if (list.Locate("Fakt", {data::Value(key)})) {
            list.Edit();
            list.FieldByName("Suma").SetAsFloat(list.FieldByName("Suma").AsFloat() +
                                                common::RoundUpByMask(amountMask, b));
            list.Post();
            continue;
        }
        list.Append();
        list.FieldByName("Fakt").SetAsString(key);
        list.FieldByName("Suma").SetAsFloat(b);
        list.FieldByName("Plateno").SetAsFloat(0);
        list.Post();
    }
    list.First();
}

double InvoiceListTotal(data::MemTable& list) {
    return list.Active() ? list.Sum("Suma") : 0;
}

// Each row takes the smaller of its Suma and what is left: 150 over 100, 80 and 30 gives 100, 50
// and 0. A negative Suma is taken whole and frees money for later rows, so 100 over -20 and 150
// gives -20 and 120. Money beyond the total of the list is not placed anywhere.
void SpreadPayment(data::MemTable& list, core::Currency amount) {
    core::Currency paid;
    for (list.First(); !list.Eof(); list.Next()) {
        core::Currency a = core::Currency::FromDouble(list.FieldByName("Suma").AsFloat());
        if (amount - paid < a)
            a = amount - paid;
        paid = paid + a;
        // Plateno is not part of the key, so posting it does not move the row during the walk.
        list.Edit();
        list.FieldByName("Plateno").SetAsFloat(a.ToDouble());
        list.Post();
    }
    list.First();
}

// Moves the cursor and leaves it on the first paid row when one is found.
bool AnyPayment(data::MemTable& list) {
    if (!list.Active())
        return false;
    for (list.First(); !list.Eof(); list.Next())
        if (list.FieldByName("Plateno").AsFloat() != 0)
            return true;
    return false;
}

// One counter runs through the head and both lists: with two paid customer invoices and one paid
// supplier invoice the head is 1, the customers 2 and 3, the supplier 4. Rows with no payment take
// no number, and an inactive list adds nothing.
void AppendQuickPaymentRecords(const QuickPaymentEntry& e, data::MemTable& customers,
                               data::MemTable& suppliers, data::DataSet& records) {
    std::int64_t no = 1;
    qp::HeadWriter h;
    h.SetSchData(e.SchData).SetNDoc(e.NDoc).SetDataDoc(e.DataDoc);
    records.AppendRecord({no++, h.TipRec(), h.Sud()});
    // An empty An3 is sent as 0 on the customer rows; the supplier rows do not carry it.
    const std::string an3 = core::Trim(e.An3).empty() ? "0" : core::Trim(e.An3);
    data::RowAccount receiving;
    receiving.Sm = e.Receiving;
    for (std::size_t i = 0; i < 5; ++i)
        receiving.An[i] = e.ReceivingLevels[i];
    if (customers.Active())
        for (customers.First(); !customers.Eof(); customers.Next()) {
            const double paid = customers.FieldByName("Plateno").AsFloat();
            if (paid == 0)
                continue;
            qp::CustomerRowWriter w;
            w.SetReceivingPath(receiving)
                .SetCustomers(e.Customers)
                .SetKlient(core::Trim(customers.FieldByName("Klient").AsString()))
                .SetFakt(core::Trim(customers.FieldByName("Fakt").AsString()))
                .SetPlateno(paid)
                .SetAn3(an3);
            records.AppendRecord({no++, w.TipRec(), w.Sud()});
        }
    data::RowAccount paying;
    paying.Sm = e.Paying;
    for (std::size_t i = 0; i < 5; ++i)
        paying.An[i] = e.PayingLevels[i];
    if (suppliers.Active())
        for (suppliers.First(); !suppliers.Eof(); suppliers.Next()) {
            const double paid = suppliers.FieldByName("Plateno").AsFloat();
            if (paid == 0)
                continue;
            qp::SupplierRowWriter w;
            // Trimming Fakt removes the padding that FillSupplierInvoices put on, so the record
            // gets the plain number.
            w.SetPayingPath(paying)
                .SetSuppliers(e.Suppliers)
                .SetDost(e.Supplier)
                .SetFakt(core::Trim(suppliers.FieldByName("Fakt").AsString()))
                .SetPlateno(paid);
            records.AppendRecord({no++, w.TipRec(), w.Sud()});
        }
}

} // namespace cash
