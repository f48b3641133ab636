// Print data of posted cash orders from their screen-document records.
#include "cash/posting/CashOrderRecords.h"

#include <cstdio>

#include "cash/posting/CashOrderRowViews.h"
#include "cash/posting/CashPaymentOrderRowViews.h"
#include "cash/posting/CurrencyCashOrderRowViews.h"
#include "ledger/posting/DocumentDates.h"
#include "platform/core/Amount.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/RowView.h"

namespace cash {

namespace {

namespace co = cash_order_rows;
namespace cu = currency_order_rows;
namespace po = payment_order_rows;
using data::FieldType;
using Values = std::vector<std::string>;

// Fills the in-memory tables that cash orders are printed from. A Make function defines a table's
// fields and creates it; the matching Fill function then writes those fields by name, so the names
// in both must agree. The Fill functions walk the order's records through EachRecord, pick the row
// view by record kind, and return the number, total and whether a head was found in a FilledOrder.
// Amounts in words, the amount mask and looked-up names come from the caller's OrderTexts.
void Strings(data::MemTable& t, std::initializer_list<const char*> names, int size = 100) {
    for (const char* n : names)
        t.AddFieldDef(n, FieldType::String, size);
}
void Floats(data::MemTable& t, std::initializer_list<const char*> names) {
    for (const char* n : names)
        t.AddFieldDef(n, FieldType::Float);
}

// A missing field and a null both read as 0, so a record set lacking one of the key fields matches
// only a key that has 0 there.
std::int64_t IntField(data::DataSet& ds, const char* name) {
    data::Field* f = ds.FindField(name);
    return f && !f->IsNull() ? f->AsLargeInt() : 0;
}

bool BelongsToOrder(data::DataSet& records, const OrderKey& key) {
    return IntField(records, "Godina") == key.Godina && IntField(records, "Mesec") == key.Mesec &&
           IntField(records, "NED") == key.Ned && IntField(records, "SAR1") == key.Sar1 &&
           IntField(records, "SAR2") == key.Sar2;
}

// The walk over the order's records: kind, place (from 1) and values of each.
template <class F> void EachRecord(data::DataSet& records, const OrderKey& key, F&& f) {
    // Fetched once before the loop; the same two field objects are read again at each record the
    // walk reaches.
    data::Field* sud = records.FindField("SUD");
    data::Field* kind = records.FindField("BelR");
    if (!sud || !kind)
        throw core::Error("Записите на документа нямат полета BelR и SUD");
    std::int64_t place = 0;
    // Stops at the first record of another order, so this order's records must come first and
    // stand together. If the first record belongs elsewhere, f is never called and the result
    // keeps its initial values.
    for (records.First(); !records.Eof() && BelongsToOrder(records, key); records.Next())
        f(kind->AsLargeInt(), ++place, data::SudValues(sud->AsString()));
}

void Set(data::MemTable& t, const char* field, const std::string& value) {
    t.FieldByName(field).SetValue(value);
}
void SetNumber(data::MemTable& t, const char* field, double value) {
    t.FieldByName(field).SetValue(value);
}

std::string Words(const OrderTexts& texts, double amount) {
    // Without a Words function the amount in words is left blank.
    return texts.Words ? texts.Words(amount) : std::string();
}
std::string Masked(const OrderTexts& texts, double amount) {
    // An empty mask falls back to two decimals.
    return core::FormatFloat(texts.AmountMask.empty() ? "0.00" : texts.AmountMask, amount);
}
std::string Named(const std::function<std::string(const std::string&)>& f,
                  const std::string& code) {
    // A blank code gives an empty name without calling the look-up, which otherwise gets the code
    // trimmed.
    return f && !core::Trim(code).empty() ? f(core::Trim(code)) : std::string();
}

// Person's code, name, address, identity card and personal number, as every order's head has
// them.
template <class Head> void SetPerson(data::MemTable& t, const Head& h) {
    Set(t, "LCode", h.NIzp());
    Set(t, "LName", h.Izp());
    Set(t, "LAddr", h.Addr());
    Set(t, "LPass", h.Passp());
    Set(t, "LEGN", h.EGN());
}

// The values that the heads of both leva orders hold at the same places.
template <class Head>
void SetLevaHead(data::MemTable& head, const Head& h, bool payment, const OrderTexts& texts,
                 const OrderKey& key, FilledOrder& out) {
    // Writes into the record the caller has appended and leaves posting to the caller. The flag
    // picks the date field, so it must match the one MakeLevaOrderHead was given.
    Set(head, payment ? "RKODate" : "PKODate", OrderDate(h.DateDoc()));
    Set(head, "MOL", h.Kasier());
    Set(head, "MOLtext", h.Kasier_Id());
    SetPerson(head, h);
    Set(head, "NDoc", "");
    Set(head, "text", h.Text());
    // The receipt order's amount is read as typed (a text that holds no number gives the
    // not-a-number value); the payment order's counts as 0 then.
    const double words = core::ParseAmount(h.SumaText());
    const double amount = payment ? core::ParseAmountDef(h.SumaText(), 0) : words;
    // The order's text goes to NmWidDoc for a payment and to NWidDoc for a receipt, besides the
    // text field that both fill.
    Set(head, payment ? "NmWidDoc" : "NWidDoc", h.Text());
    Set(head, "Suma", Masked(texts, amount));
    Set(head, "SumaText", Words(texts, words));
    // Plain keeps the number as typed apart from outer spaces; Number is the zero-padded form that
    // is printed.
    out.Plain = core::Trim(h.Num_Doc());
    out.Number = OrderNumber(h.Num_Doc());
    Set(head, "NumDoc", out.Number);
    Set(head, "Arh", ArchiveText(key.Sar1, key.Sar2));
    out.HasHead = true;
    out.Total = amount;
}

} // namespace

// Text that is no date is returned trimmed rather than refused, so an odd date does not stop the
// printing, unlike ReadOrderDate when posting. "2024-03-05" becomes "05.03.2024".
std::string OrderDate(const std::string& text) {
    const std::string t = core::Trim(text);
    if (t.empty())
        return {};
    const auto d = ledger::ParseDocumentDate(t);
    if (!d)
        return t;
    const core::DateParts p = core::DecodeDate(*d);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", p.day, p.month, p.year);
    return buf;
}

// Pads with zeros on the left to ten characters: "123" becomes "0000000123" and an empty number
// becomes ten zeros.
std::string OrderNumber(const std::string& number) {
    const std::string t = core::Trim(number);
    const int n = core::Length(t);
    // Longer numbers must leave before the subtraction: a negative 10 - n cast to size_t would ask
    // for an enormous string.
    return n >= 10 ? t : std::string(static_cast<std::size_t>(10 - n), '0') + t;
}

// Archive numbers 12 and 345 give "12-345".
std::string ArchiveText(std::int64_t sar1, std::int64_t sar2) {
    return std::to_string(sar1) + "-" + std::to_string(sar2);
}

// The flag must agree with the ned given to FillLevaOrder, which writes RKODate and the Pln fields
// for 7077 and PKODate for any other ned.
void MakeLevaOrderHead(data::MemTable& t, bool paymentOrder) {
    Strings(t, {paymentOrder ? "RKODate" : "PKODate", "MOL", "MOLtext", "LCode", "LName", "LAddr",
                "LPass", "LEGN", "NDoc", "NWidDoc", "NmWidDoc", "NumDoc", "Arh", "NaprL"});
    Strings(t, {"text", "SumaText"}, 250);
    // A string, because the amount is stored already formatted by the mask.
    t.AddFieldDef("Suma", FieldType::String, 30);
    if (paymentOrder)
        Strings(t, {"PlnN", "PlnDate", "PlnFrom"});
    t.Name = "HeadCDS";
    t.CreateDataSet();
}

void MakeLevaOrderRows(data::MemTable& t) {
    t.AddFieldDef("Num", FieldType::Integer);
    Strings(t, {"text"}, 250);
    Floats(t, {"Sum"});
    Strings(t, {"Doc"});
    t.Name = "RowsCDS";
    t.CreateDataSet();
}

// FillLevaOrder builds the names DtAn1 to DtAn5 and KtAn1 to KtAn5 from a counter, so the five
// levels on each side must keep this numbering.
void MakePostingLines(data::MemTable& t) {
    Strings(t,
            {"Text", "DTKSM", "DtAn1", "DtAn2", "DtAn3", "DtAn4", "DtAn5", "KTKSM", "KtAn1",
             "KtAn2", "KtAn3", "KtAn4", "KtAn5"},
            60);
    Floats(t, {"DTKol", "DTSUM", "KTKol", "KTSUM"});
    t.Name = "STB";
    t.CreateDataSet();
}

// PKODate holds the date of receipts and payments alike, since FillCurrencyOrder writes the same
// field for both.
void MakeCurrencyOrderHead(data::MemTable& t) {
    Strings(t, {"PKODate", "MOL", "MOLtext", "LCode", "LName", "LAddr", "LPass", "LEGN", "NDoc",
                "NWidDoc", "NmWidDoc", "NumDoc", "Arh"});
    Strings(t, {"text", "SumaText"}, 250);
    // A number here, unlike the leva head: the amount is stored unformatted, and OrderTexts' mask
    // is not applied to it.
    Floats(t, {"Suma"});
    t.Name = "HeadCDS";
    t.CreateDataSet();
}

// RNum and Text get values from receipt lines only; for a payment they stay as Append leaves them.
void MakeCurrencyOrderRows(data::MemTable& t) {
    t.AddFieldDef("RNum", FieldType::Integer);
    Strings(t, {"WidVal", "ValName"}, 40);
    Floats(t, {"Kol", "Kurs", "Sum"});
    Strings(t, {"Text"}, 250);
    t.Name = "RowsCDS";
    t.CreateDataSet();
}

// One table for the whole print: FillPaymentOrderTable adds a row per head record and no separate
// lines.
void MakePaymentOrderTable(data::MemTable& t) {
    Strings(t, {"NumDoc", "RKODate", "MOL", "MOLtext", "LCode", "LName", "LAddr", "LPass", "LEGN",
                "NDoc", "NWidDoc", "NmWidDoc", "PlnFrom", "PlnN", "Plndate", "Suma", "Arh"});
    Strings(t, {"Text", "SumaText"}, 250);
    t.Name = "RPrintRKO";
    t.CreateDataSet();
}

FilledOrder FillLevaOrder(data::DataSet& records, const OrderKey& key, const OrderTexts& texts,
                          data::MemTable& head, data::MemTable& rows, data::MemTable* postings) {
    const bool payment = key.Ned == 7077;
    const std::int64_t headKind = key.Ned * 100LL + 1;
    const std::int64_t postingKind = key.Ned * 100LL + 11;
    FilledOrder out;
    EachRecord(records, key, [&](std::int64_t kind, std::int64_t place, Values v) {
        if (kind == headKind) {
            head.Append();
            if (payment) {
                const co::PaymentHeadRow h(kind, place, std::move(v));
                SetLevaHead(head, h, true, texts, key, out);
                // Cleared because SetLevaHead has put a payment's text in NmWidDoc instead.
                Set(head, "NWidDoc", "");
                Set(head, "PlnN", h.PMNum());
                Set(head, "PlnDate", OrderDate(h.PMDate()));
                Set(head, "PlnFrom", h.PMOt());
                Set(head, "NaprL", h.NaprL());
            } else {
                const co::ReceiptHeadRow h(kind, place, std::move(v));
                SetLevaHead(head, h, false, texts, key, out);
                Set(head, "NaprL", h.NaprL());
            }
            head.Post();
            return;
        }
        // The order's lines are the kinds above the head's ..09; one of them is also the posting
        // line.
        const co::LineRow line(kind, place, std::move(v));
        // For 7073 this takes kinds from 707310 up, so red rows (707312) are listed as well; kinds
        // 707302 to 707309 add no row.
        if (kind > key.Ned * 100LL + 9) {
            rows.Append();
            // An ordinal that is not a whole number is shown as 0.
            rows.FieldByName("Num").SetValue(static_cast<std::int64_t>(
                core::TryStrToInt64(core::Trim(line.Ordinal())).value_or(0)));
            Set(rows, "text", line.Text());
            SetNumber(rows, "Sum", core::ParseAmountDef(line.SumDtText(), 0));
            Set(rows, "Doc", "");
            rows.Post();
        }
        // A null postings pointer leaves the posting lines out. The same record can fill both
        // tables, which is why this is not an else of the test above.
        if (postings && kind == postingKind) {
            data::MemTable& p = *postings;
            p.Append();
            Set(p, "Text", "");
            // Amounts are read without a default here, so text holding no number gives the
            // not-a-number value, whereas Sum above counts it as 0.
            SetNumber(p, "DTSUM", core::ParseAmount(line.SumDtText()));
            SetNumber(p, "DTKol", core::ParseAmount(line.KolDtText()));
            SetNumber(p, "KTSUM", core::ParseAmount(line.SumKtText()));
            SetNumber(p, "KTKol", core::ParseAmount(line.KolKtText()));
            const data::RowAccount dt = line.SmDtPath();
            const data::RowAccount kt = line.SmKtPath();
            Set(p, "DTKSM", dt.Sm);
            Set(p, "KTKSM", kt.Sm);
            // Level An[0] goes to DtAn1 and KtAn1, and so on up to An[4] and the fields ending in
            // 5.
            for (std::size_t i = 0; i < 5; ++i) {
                const std::string n = std::to_string(i + 1);
                p.FieldByName("DtAn" + n).SetValue(dt.An[i]);
                p.FieldByName("KtAn" + n).SetValue(kt.An[i]);
            }
            p.Post();
        }
    });
    return out;
}

FilledOrder FillCurrencyOrder(data::DataSet& records, const OrderKey& key, const OrderTexts& texts,
                              data::MemTable& head, data::MemTable& rows) {
    // Any ned other than 7072 is read with the payment row views.
    const bool receipt = key.Ned == 7072;
    FilledOrder out;
    auto number = [](const std::string& text) { return core::ParseAmountDef(text, 0); };
    // The values both heads hold; the amount must be a number.
    auto setHead = [&](const auto& h) {
        // Opens the head record but does not post it: the caller adds the fields that differ by
        // kind and then posts.
        head.Append();
        Set(head, "PKODate", OrderDate(h.DateDoc()));
        SetPerson(head, h);
        // NDoc shows the order's own number as typed, NumDoc the same number padded.
        Set(head, "NDoc", h.Num_Doc());
        const std::string& amountText = h.SumaText();
        const double amount = core::ParseAmount(amountText);
        // Found by equality, so kNotANumber has to be an ordinary marker value; an IEEE NaN is
        // unequal even to itself and would slip through.
        if (amount == core::kNotANumber)
            throw core::Error("Сумата на валутния касов ордер не е число: " + amountText);
        SetNumber(head, "Suma", amount);
        Set(head, "SumaText", Words(texts, amount));
        out.Plain = core::Trim(h.Num_Doc());
        out.Number = OrderNumber(h.Num_Doc());
        Set(head, "NumDoc", out.Number);
        Set(head, "Arh", ArchiveText(key.Sar1, key.Sar2));
        out.HasHead = true;
        out.Total = amount;
    };
    // The values both kinds of row hold.
    auto setLine = [&](const std::string& currency, const std::string& quantity,
                       const std::string& rate, const std::string& sum) {
        // Expects a row already appended. Quantity, rate and sum that are not numbers become 0,
        // where the head's amount would throw.
        Set(rows, "WidVal", currency);
        Set(rows, "ValName", Named(texts.CurrencyName, currency));
        SetNumber(rows, "Kol", number(quantity));
        SetNumber(rows, "Kurs", number(rate));
        SetNumber(rows, "Sum", number(sum));
    };
    EachRecord(
        records, key, [&](std::int64_t kind, std::int64_t place, std::vector<std::string> v) {
            if (kind == key.Ned * 100LL + 1) {
                if (receipt) {
                    const cu::ReceiptHeadRow h(kind, place, std::move(v));
                    setHead(h);
                    // MOL and MOLtext take Kasier_Id and Kasier here but the other way round for a
                    // payment, so these two lines cannot move into setHead as they stand.
                    Set(head, "MOL", h.Kasier_Id());
                    Set(head, "MOLtext", h.Kasier());
                    Set(head, "NWidDoc", h.VidDok());
                    std::string kindName;
                    // Without a document kind the text stays empty even if NomDok is set. A kind
                    // named "X" with number 15 gives "X  №15", with two spaces; without a number
                    // it is "X" and one space.
                    if (!core::Trim(h.VidDok()).empty())
                        kindName =
                            Named(texts.DocumentKindName, h.VidDok()) + " " +
                            (core::Trim(h.NomDok()).empty() ? std::string() : " №" + h.NomDok());
                    Set(head, "NmWidDoc", kindName);
                    Set(head, "text", h.Text());
                } else {
                    const cu::PaymentHeadRow h(kind, place, std::move(v));
                    setHead(h);
                    Set(head, "MOL", h.Kasier());
                    Set(head, "MOLtext", h.Kasier_Id());
                    Set(head, "text", h.Text());
                }
                head.Post();
            } else if (kind == key.Ned * 100LL + 11) {
                rows.Append();
                if (receipt) {
                    const cu::ReceiptLineRow r(kind, place, std::move(v));
                    // The ordinal is read as an amount and cut to a whole number; text that is no
                    // number gives 0.
                    rows.FieldByName("RNum").SetValue(
                        static_cast<std::int64_t>(number(r.Ordinal())));
                    setLine(r.PLVal(), r.PLKolText(), r.ValKursText(), r.SumText());
                    // Text is written only when the record holds that value; otherwise the field
                    // is left unset rather than set to an empty string.
                    if (r.HasValue(cu::ReceiptLineRow::Field::Text))
                        Set(rows, "Text", r.Text());
                } else {
                    const cu::PaymentLineRow r(kind, place, std::move(v));
                    setLine(r.WidVal(), r.KolText(), r.KursText(), r.SumText());
                }
                rows.Post();
            }
        });
    return out;
}

FilledOrder FillPaymentOrderTable(data::DataSet& records, const OrderKey& key,
                                  const OrderTexts& texts, data::MemTable& table) {
    FilledOrder out;
    EachRecord(
        records, key, [&](std::int64_t kind, std::int64_t place, std::vector<std::string> v) {
            // The head kind is the ned times 10 plus 1, not times 100 as in the other two fills: a
            // ned of 1234 would look for 12341.
            if (kind != key.Ned * 10LL + 1)
                return;
            const po::HeadRow h(kind, place, std::move(v));
            table.Append();
            Set(table, "RKODate", OrderDate(h.DateDoc()));
            Set(table, "MOL", h.Kasier_Id());
            Set(table, "MOLtext", h.Kasier());
            SetPerson(table, h);
            Set(table, "NDoc", h.NomDok());
            Set(table, "NWidDoc", h.VidDok());
            // Here the document number decides, not its kind: a blank NomDok leaves the field
            // empty, while "15" gives the kind's name, three spaces and "№0000000015".
            Set(table, "NmWidDoc",
                core::Trim(h.NomDok()).empty()
                    ? std::string()
                    : Named(texts.DocumentKindName, h.VidDok()) + "   №" + OrderNumber(h.NomDok()));
            Set(table, "Text", h.Text());
            // An amount that is no number counts as 0 in figures, in words and in the total, so
            // the order still prints.
            const double amount = core::ParseAmountDef(h.SumaText(), 0);
            Set(table, "Suma", Masked(texts, amount));
            Set(table, "SumaText", Words(texts, amount));
            out.Plain = core::Trim(h.Num_Doc());
            out.Number = OrderNumber(h.Num_Doc());
            Set(table, "NumDoc", out.Number);
            // Pln governs the three Pln fields: when it is blank they are emptied, even if the
            // record holds values for them.
            const bool related = !core::Trim(h.Pln()).empty();
            Set(table, "PlnN", related ? h.PlnN() : std::string());
            Set(table, "Plndate", related ? OrderDate(h.PlnDate()) : std::string());
            Set(table, "PlnFrom", related ? h.PlnFrom() : std::string());
            Set(table, "Arh", ArchiveText(key.Sar1, key.Sar2));
            table.Post();
            // Set once the row is posted. With several head records the table gets a row for each,
            // but the result describes the last one.
            out.HasHead = true;
            out.Total = amount;
        });
    return out;
}

} // namespace cash
