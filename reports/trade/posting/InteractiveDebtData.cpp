// The interactive debt rows: four bound reads over both arrays (UNION ALL, so equal rows of the
// archive and the daily array both count), merged into the working table by key.
#include "reports/trade/posting/InteractiveDebtData.h"

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "common/NumberHelpers.h"
#include "ledger/posting/ArrayTables.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"

namespace trade {

namespace {

using ledger::DocumentArray;

std::string DebtLevelColumn(int level) {
    if (level < 1 || level > 5)
        throw core::Error("Невалидно ниво на аналитичност!");
    return "An" + std::to_string(level);
}

// The partner, invoice and currency columns of a source row.
struct DebtLevels {
    std::string Client, Invoice, Currency;
};

DebtLevels Levels(const InteractiveDebtQuery& q) {
    DebtLevels l{DebtLevelColumn(q.ClientAn), DebtLevelColumn(q.InvoiceAn), "'1'"};
    if (q.CurrencyAn != 0)
        l.Currency = DebtLevelColumn(q.CurrencyAn);
    return l;
}

class DebtRows {
public:
    // The rows the table already holds for the account are found by key, not by a scan each.
    DebtRows(const InteractiveDebtQuery& q, data::MemTable& t) : q_(q), t_(t) {
        for (t_.First(); !t_.Eof(); t_.Next())
            if (t_.FieldByName("Smetka").AsString() == q_.Account)
                rows_[KeyOf(
                    t_.FieldByName("ID_Klient").AsString(), t_.FieldByName("ID_Valuta").AsString(),
                    t_.FieldByName("N_Fra").AsString(), t_.FieldByName("NED").AsLargeInt(),
                    t_.FieldByName("Sar1").AsLargeInt(), t_.FieldByName("Sar2").AsLargeInt())] =
                    t_.GetBookmark();
    }

    // Finds or appends the row of the key; NED = Sar1 = Sar2 = 0 is the opening row.
    void Find(const std::string& client, const std::string& currency, const std::string& invoice,
              std::int64_t ned, std::int64_t sar1, std::int64_t sar2, const std::string& ndoc,
              const data::Value& dataDoc) {
        const std::vector<data::Value> key{q_.Account,       client,           currency,
                                           invoice,          data::Value(ned), data::Value(sar1),
                                           data::Value(sar2)};
        pending_ = KeyOf(client, currency, invoice, ned, sar1, sar2);
        if (const auto it = rows_.find(pending_); it != rows_.end()) {
            t_.GotoBookmark(it->second);
            t_.Edit();
            return;
        }
        t_.Append();
        for (int i = 0; i < 4; ++i)
            t_.Fields(i).SetValue(key[static_cast<std::size_t>(i)]);
        for (const char* f : {"NSDt", "NSKt", "NKDt", "NKKt", "ObDt", "ObKt", "ObKDt", "ObKKt",
                              "KSDt", "KSKt", "KKDt", "KKKt"})
            t_.FieldByName(f).SetAsFloat(0);
        t_.FieldByName("Vid").SetAsInteger(q_.Vid);
        t_.FieldByName("NED").SetAsInteger(ned);
        t_.FieldByName("Sar1").SetAsInteger(sar1);
        t_.FieldByName("Sar2").SetAsInteger(sar2);
        t_.FieldByName("NDoc").SetAsString(ndoc);
        t_.FieldByName("DataDoc").SetValue(dataDoc);
    }
    void Add(const char* field, double value, bool quantity) {
        auto& f = t_.FieldByName(field);
        f.SetAsFloat(
            common::RoundUpByMask(quantity ? q_.QuantityMask : q_.AmountMask, f.AsFloat() + value));
    }
    void Post() {
        t_.Post();
        rows_[pending_] = t_.GetBookmark();
    }

private:
    using RowKey =
        std::tuple<std::string, std::string, std::string, std::int64_t, std::int64_t, std::int64_t>;
    static RowKey KeyOf(const std::string& client, const std::string& currency,
                        const std::string& invoice, std::int64_t ned, std::int64_t sar1,
                        std::int64_t sar2) {
        return {client, currency, invoice, ned, sar1, sar2};
    }

    const InteractiveDebtQuery& q_;
    data::MemTable& t_;
    std::map<RowKey, data::DataSet::Bookmark> rows_;
    RowKey pending_;
};

bool HasKeys(const std::string& client, const std::string& invoice) {
    return !core::Trim(client).empty() && !core::Trim(invoice).empty();
}

} // namespace

std::unique_ptr<data::MemTable> NewInteractiveDebtTable() {
    auto t = std::make_unique<data::MemTable>();
    t->AddFieldDef("Smetka", data::FieldType::String, 20);
    t->AddFieldDef("ID_Klient", data::FieldType::String, 30);
    t->AddFieldDef("ID_Valuta", data::FieldType::String, 30);
    t->AddFieldDef("N_Fra", data::FieldType::String, 30);
    for (const char* f : {"NSDt", "NSKt", "NKDt", "NKKt", "ObDt", "ObKt", "ObKDt", "ObKKt", "KSDt",
                          "KSKt", "KKDt", "KKKt"})
        t->AddFieldDef(f, data::FieldType::Float);
    for (const char* f : {"Vid", "NED", "Sar1", "Sar2"})
        t->AddFieldDef(f, data::FieldType::Integer);
    t->AddFieldDef("NDoc", data::FieldType::String, 20);
    t->AddFieldDef("DataDoc", data::FieldType::Date);
    t->CreateDataSet();
    return t;
}

void BuildInteractiveDebtData(data::Session& db, const InteractiveDebtQuery& q,
                              data::MemTable& table) {
    const auto l = Levels(q);
    const int year = core::DecodeDate(q.DateFrom).year;
    const std::string from = core::ToIsoDate(q.DateFrom), to = core::ToIsoDate(q.DateTo);
    const std::string yearStart = core::ToIsoDate(core::EncodeDate(year, 1, 1));
    const std::string levels =
        l.Client + " AS Cl, " + l.Invoice + " AS Inv, " + l.Currency + " AS Cur";
    DebtRows rows(q, table);

    // Opening amounts and quantities of the year.
    for (const bool quantities : {false, true}) {
        const std::string where = std::string("Godina = ? AND Smetka = ? AND (DtNach <> 0 OR "
                                              "KtNach <> 0)") +
                                  (quantities ? " AND BelK = 0" : "");
        auto st = db.Db().Prepare(ledger::BothArraysSelect(levels + ", DtNach, KtNach",
                                                           quantities ? "S_AMK" : "S_AMS", where));
        st.Bind(
            {data::Value(year), data::Value(q.Account), data::Value(year), data::Value(q.Account)});
        while (st.Step()) {
            const auto client = st.ColumnText(0), invoice = st.ColumnText(1);
            if (!HasKeys(client, invoice))
                continue;
            rows.Find(client, st.ColumnText(2), invoice, 0, 0, 0, "", data::Value());
            rows.Add(quantities ? "NKDt" : "NSDt", st.ColumnDouble(3), quantities);
            rows.Add(quantities ? "NKKt" : "NSKt", st.ColumnDouble(4), quantities);
            rows.Post();
        }
    }

    const std::string lines =
        "(" +
        ledger::BothArraysSelect(
            levels + ", NED, SAR1, SAR2, NDoc, DataDoc, SumDt, SumKt, KolDt, KolKt", "S_MST",
            "Smetka = ? AND DataSch >= ? AND DataSch <= ? AND BelK = 0") +
        ")";

    // The year's postings before the period add to the opening.
    {
        const std::string before =
            "(" +
            ledger::BothArraysSelect(levels + ", SumDt, SumKt, KolDt, KolKt", "S_MST",
                                     "Smetka = ? AND DataSch >= ? AND DataSch < ? AND "
                                     "BelK = 0") +
            ")";
        auto st = db.Db().Prepare("SELECT Cl, Inv, Cur, SUM(SumDt), SUM(SumKt), SUM(KolDt),"
                                  " SUM(KolKt) FROM " +
                                  before + " GROUP BY Cl, Inv, Cur");
        st.Bind({data::Value(q.Account), data::Value(yearStart), data::Value(from),
                 data::Value(q.Account), data::Value(yearStart), data::Value(from)});
        while (st.Step()) {
            const auto client = st.ColumnText(0), invoice = st.ColumnText(1);
            if (!HasKeys(client, invoice))
                continue;
            rows.Find(client, st.ColumnText(2), invoice, 0, 0, 0, "", data::Value());
            rows.Add("NSDt", st.ColumnDouble(3), false);
            rows.Add("NSKt", st.ColumnDouble(4), false);
            rows.Add("NKDt", st.ColumnDouble(5), true);
            rows.Add("NKKt", st.ColumnDouble(6), true);
            rows.Post();
        }
    }

    // The period's turnover per document.
    auto st = db.Db().Prepare("SELECT Cl, Inv, Cur, NED, SAR1, SAR2, MIN(NDoc), MIN(DataDoc),"
                              " SUM(SumDt), SUM(SumKt), SUM(KolDt), SUM(KolKt) FROM " +
                              lines + " GROUP BY Cl, Inv, Cur, NED, SAR1, SAR2");
    st.Bind({data::Value(q.Account), data::Value(from), data::Value(to), data::Value(q.Account),
             data::Value(from), data::Value(to)});
    while (st.Step()) {
        const auto client = st.ColumnText(0), invoice = st.ColumnText(1);
        if (!HasKeys(client, invoice))
            continue;
        const auto date = core::FromIso(core::Trim(st.ColumnText(7)));
        rows.Find(client, st.ColumnText(2), invoice, static_cast<std::int64_t>(st.ColumnDouble(3)),
                  static_cast<std::int64_t>(st.ColumnDouble(4)),
                  static_cast<std::int64_t>(st.ColumnDouble(5)), st.ColumnText(6),
                  date ? data::Value(*date) : data::Value());
        rows.Add("ObDt", st.ColumnDouble(8), false);
        rows.Add("ObKt", st.ColumnDouble(9), false);
        rows.Add("ObKDt", st.ColumnDouble(10), true);
        rows.Add("ObKKt", st.ColumnDouble(11), true);
        rows.Post();
    }
}

} // namespace trade
