// Print data of posted cash orders from their screen-document records.
#include "cash/CashOrderRecords.h"

#include <cstdio>

#include "ledger/DocumentDates.h"
#include "platform/core/Amount.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace cash {

namespace {

using data::FieldType;

void Strings(data::MemTable& t, std::initializer_list<const char*> names, int size = 100) {
    for (const char* n : names)
        t.AddFieldDef(n, FieldType::String, size);
}
void Floats(data::MemTable& t, std::initializer_list<const char*> names) {
    for (const char* n : names)
        t.AddFieldDef(n, FieldType::Float);
}

std::int64_t IntField(data::DataSet& ds, const char* name) {
    data::Field* f = ds.FindField(name);
    return f && !f->IsNull() ? f->AsLargeInt() : 0;
}

bool BelongsToOrder(data::DataSet& records, const OrderKey& key) {
    return IntField(records, "Godina") == key.Godina && IntField(records, "Mesec") == key.Mesec &&
           IntField(records, "NED") == key.Ned && IntField(records, "SAR1") == key.Sar1 &&
           IntField(records, "SAR2") == key.Sar2;
}

// The walk over the order's records: kind and values of each.
template <class F> void EachRecord(data::DataSet& records, const OrderKey& key, F&& f) {
    data::Field* sud = records.FindField("SUD");
    data::Field* kind = records.FindField("BelR");
    if (!sud || !kind)
        throw core::Error("Записите на документа нямат полета BelR и SUD");
    for (records.First(); !records.Eof() && BelongsToOrder(records, key); records.Next())
        f(kind->AsLargeInt(), SudValues(sud->AsString()));
}

// Value n, "" past the last.
std::string V(const std::vector<std::string>& v, std::size_t n) {
    return n < v.size() ? v[n] : std::string();
}

void Set(data::MemTable& t, const char* field, const std::string& value) {
    t.FieldByName(field).SetValue(value);
}
void SetNumber(data::MemTable& t, const char* field, double value) {
    t.FieldByName(field).SetValue(value);
}

std::string Words(const OrderTexts& texts, double amount) {
    return texts.Words ? texts.Words(amount) : std::string();
}
std::string Masked(const OrderTexts& texts, double amount) {
    return core::FormatFloat(texts.AmountMask.empty() ? "0.00" : texts.AmountMask, amount);
}
std::string Named(const std::function<std::string(const std::string&)>& f,
                  const std::string& code) {
    return f && !core::Trim(code).empty() ? f(core::Trim(code)) : std::string();
}

// Person's code, name, address, identity card and personal number: values 3 to 7.
void SetPerson(data::MemTable& t, const std::vector<std::string>& v) {
    Set(t, "LCode", V(v, 3));
    Set(t, "LName", V(v, 4));
    Set(t, "LAddr", V(v, 5));
    Set(t, "LPass", V(v, 6));
    Set(t, "LEGN", V(v, 7));
}

} // namespace

std::vector<std::string> SudValues(const std::string& sud) {
    std::string text = core::StringReplace(sud, "@@", "\n");
    std::vector<std::string> out;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            out.push_back(line);
            line.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            line += c;
        }
    }
    out.push_back(line);
    return out;
}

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

std::string OrderNumber(const std::string& number) {
    const std::string t = core::Trim(number);
    const int n = core::Length(t);
    return n >= 10 ? t : std::string(static_cast<std::size_t>(10 - n), '0') + t;
}

std::string ArchiveText(std::int64_t sar1, std::int64_t sar2) {
    return std::to_string(sar1) + "-" + std::to_string(sar2);
}

void MakeLevaOrderHead(data::MemTable& t, bool paymentOrder) {
    Strings(t, {paymentOrder ? "RKODate" : "PKODate", "MOL", "MOLtext", "LCode", "LName", "LAddr",
                "LPass", "LEGN", "NDoc", "NWidDoc", "NmWidDoc", "NumDoc", "Arh", "NaprL"});
    Strings(t, {"text", "SumaText"}, 250);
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

void MakePostingLines(data::MemTable& t) {
    Strings(t,
            {"Text", "DTKSM", "DtAn1", "DtAn2", "DtAn3", "DtAn4", "DtAn5", "KTKSM", "KtAn1",
             "KtAn2", "KtAn3", "KtAn4", "KtAn5"},
            60);
    Floats(t, {"DTKol", "DTSUM", "KTKol", "KTSUM"});
    t.Name = "STB";
    t.CreateDataSet();
}

void MakeCurrencyOrderHead(data::MemTable& t) {
    Strings(t, {"PKODate", "MOL", "MOLtext", "LCode", "LName", "LAddr", "LPass", "LEGN", "NDoc",
                "NWidDoc", "NmWidDoc", "NumDoc", "Arh"});
    Strings(t, {"text", "SumaText"}, 250);
    Floats(t, {"Suma"});
    t.Name = "HeadCDS";
    t.CreateDataSet();
}

void MakeCurrencyOrderRows(data::MemTable& t) {
    t.AddFieldDef("RNum", FieldType::Integer);
    Strings(t, {"WidVal", "ValName"}, 40);
    Floats(t, {"Kol", "Kurs", "Sum"});
    Strings(t, {"Text"}, 250);
    t.Name = "RowsCDS";
    t.CreateDataSet();
}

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
    EachRecord(records, key, [&](std::int64_t kind, const std::vector<std::string>& v) {
        if (kind == headKind) {
            head.Append();
            Set(head, payment ? "RKODate" : "PKODate", OrderDate(V(v, 2)));
            Set(head, "MOL", V(v, 10));
            Set(head, "MOLtext", V(v, 11));
            SetPerson(head, v);
            Set(head, "NDoc", "");
            Set(head, "text", V(v, 8));
            // The receipt order's amount is read as typed (a text that holds no number gives
            // the not-a-number value); the payment order's counts as 0 then.
            const double words = core::ParseAmount(V(v, 9));
            const double amount = payment ? core::ParseAmountDef(V(v, 9), 0) : words;
            if (payment) {
                Set(head, "NWidDoc", "");
                Set(head, "NmWidDoc", V(v, 8));
                Set(head, "PlnN", V(v, 13));
                Set(head, "PlnDate", OrderDate(V(v, 14)));
                Set(head, "PlnFrom", V(v, 15));
                Set(head, "NaprL", v.size() > 16 ? V(v, 16) : std::string());
            } else {
                Set(head, "NWidDoc", V(v, 8));
                Set(head, "NaprL", v.size() > 13 ? V(v, 13) : std::string());
            }
            Set(head, "Suma", Masked(texts, amount));
            Set(head, "SumaText", Words(texts, words));
            out.Plain = core::Trim(V(v, 1));
            out.Number = OrderNumber(V(v, 1));
            Set(head, "NumDoc", out.Number);
            Set(head, "Arh", ArchiveText(key.Sar1, key.Sar2));
            head.Post();
            out.HasHead = true;
            out.Total = amount;
        } else if (kind > key.Ned * 100LL + 9) {
            rows.Append();
            rows.FieldByName("Num").SetValue(
                static_cast<std::int64_t>(core::TryStrToInt64(core::Trim(V(v, 0))).value_or(0)));
            Set(rows, "text", V(v, 5));
            SetNumber(rows, "Sum", core::ParseAmountDef(V(v, 1), 0));
            Set(rows, "Doc", "");
            rows.Post();
        }
        if (postings && kind == postingKind) {
            data::MemTable& p = *postings;
            p.Append();
            Set(p, "Text", "");
            SetNumber(p, "DTSUM", core::ParseAmount(V(v, 1)));
            SetNumber(p, "DTKol", core::ParseAmount(V(v, 2)));
            SetNumber(p, "KTSUM", core::ParseAmount(V(v, 3)));
            SetNumber(p, "KTKol", core::ParseAmount(V(v, 4)));
            Set(p, "DTKSM", V(v, 11));
            Set(p, "KTKSM", V(v, 17));
            for (int i = 1; i <= 5; ++i) {
                const std::string n = std::to_string(i);
                p.FieldByName("DtAn" + n).SetValue(V(v, 11 + static_cast<std::size_t>(i)));
                p.FieldByName("KtAn" + n).SetValue(V(v, 17 + static_cast<std::size_t>(i)));
            }
            p.Post();
        }
    });
    return out;
}

FilledOrder FillCurrencyOrder(data::DataSet& records, const OrderKey& key, const OrderTexts& texts,
                              data::MemTable& head, data::MemTable& rows) {
    const bool receipt = key.Ned == 7072;
    FilledOrder out;
    auto number = [](const std::string& text) { return core::ParseAmountDef(text, 0); };
    EachRecord(records, key, [&](std::int64_t kind, const std::vector<std::string>& v) {
        if (kind == key.Ned * 100LL + 1) {
            head.Append();
            Set(head, "PKODate", OrderDate(V(v, 2)));
            SetPerson(head, v);
            Set(head, "NDoc", V(v, 1));
            const std::string amountText = V(v, receipt ? 11 : 9);
            const double amount = core::ParseAmount(amountText);
            if (amount == core::kNotANumber)
                throw core::Error("Сумата на валутния касов ордер не е число: " + amountText);
            if (receipt) {
                Set(head, "MOL", V(v, 13));
                Set(head, "MOLtext", V(v, 12));
                Set(head, "NWidDoc", V(v, 8));
                std::string kindName;
                if (!core::Trim(V(v, 8)).empty())
                    kindName = Named(texts.DocumentKindName, V(v, 8)) + " " +
                               (core::Trim(V(v, 9)).empty() ? std::string() : " №" + V(v, 9));
                Set(head, "NmWidDoc", kindName);
                Set(head, "text", V(v, 10));
            } else {
                Set(head, "MOL", V(v, 10));
                Set(head, "MOLtext", V(v, 11));
                Set(head, "text", V(v, 8));
            }
            SetNumber(head, "Suma", amount);
            Set(head, "SumaText", Words(texts, amount));
            out.Plain = core::Trim(V(v, 1));
            out.Number = OrderNumber(V(v, 1));
            Set(head, "NumDoc", out.Number);
            Set(head, "Arh", ArchiveText(key.Sar1, key.Sar2));
            head.Post();
            out.HasHead = true;
            out.Total = amount;
        } else if (kind == key.Ned * 100LL + 11) {
            rows.Append();
            const std::string currency = V(v, receipt ? 23 : 19);
            if (receipt)
                rows.FieldByName("RNum").SetValue(static_cast<std::int64_t>(number(V(v, 16))));
            Set(rows, "WidVal", currency);
            Set(rows, "ValName", Named(texts.CurrencyName, currency));
            SetNumber(rows, "Kol", number(V(v, 12)));
            SetNumber(rows, "Kurs", number(V(v, 14)));
            SetNumber(rows, "Sum", number(V(v, 15)));
            if (receipt && v.size() > 22)
                Set(rows, "Text", V(v, 22));
            rows.Post();
        }
    });
    return out;
}

FilledOrder FillPaymentOrderTable(data::DataSet& records, const OrderKey& key,
                                  const OrderTexts& texts, data::MemTable& table) {
    FilledOrder out;
    EachRecord(records, key, [&](std::int64_t kind, const std::vector<std::string>& v) {
        if (kind != key.Ned * 10LL + 1)
            return;
        table.Append();
        Set(table, "RKODate", OrderDate(V(v, 2)));
        Set(table, "MOL", V(v, 13));
        Set(table, "MOLtext", V(v, 12));
        SetPerson(table, v);
        Set(table, "NDoc", V(v, 9));
        Set(table, "NWidDoc", V(v, 8));
        Set(table, "NmWidDoc",
            core::Trim(V(v, 9)).empty()
                ? std::string()
                : Named(texts.DocumentKindName, V(v, 8)) + "   №" + OrderNumber(V(v, 9)));
        Set(table, "Text", V(v, 10));
        const double amount = core::ParseAmountDef(V(v, 11), 0);
        Set(table, "Suma", Masked(texts, amount));
        Set(table, "SumaText", Words(texts, amount));
        out.Plain = core::Trim(V(v, 1));
        out.Number = OrderNumber(V(v, 1));
        Set(table, "NumDoc", out.Number);
        const bool related = !core::Trim(V(v, 20)).empty();
        Set(table, "PlnN", related ? V(v, 21) : std::string());
        Set(table, "Plndate", related ? OrderDate(V(v, 22)) : std::string());
        Set(table, "PlnFrom", related ? V(v, 23) : std::string());
        Set(table, "Arh", ArchiveText(key.Sar1, key.Sar2));
        table.Post();
        out.HasHead = true;
        out.Total = amount;
    });
    return out;
}

} // namespace cash
