// The late payments to suppliers: the invoices of the purchase register due by the date, their
// postings on the payables accounts of both arrays (every row counted) and the age columns.
#include "reports/trade/posting/SupplierLatePayments.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "ledger/posting/ArrayTables.h"
#include "ledger/posting/DebtTables.h"
#include "ledger/posting/PostingWriter.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"

namespace trade {

namespace {

using ledger::DocumentArray;
using LateKey = std::tuple<std::string, std::string, std::string>; // supplier, invoice, currency

// Rates are kept to five decimals.
constexpr int kLateRateDecimals = 5;

// Towards plus infinity to `decimals`, float noise of a sum left alone.
double RoundUpTo(int decimals, double v) {
    const double scale = std::pow(10.0, decimals);
    const double scaled = v * scale;
    const double nearest = std::nearbyint(scaled);
    const double noise = std::max(1e-6, std::fabs(scaled) * 1e-12);
    return (std::fabs(scaled - nearest) <= noise ? nearest : std::ceil(scaled)) / scale;
}

struct LateInvoice {
    std::string Cust, Fakt, VidVal;
    data::Value FData, Padej;
    double DDS = 0, VCurs = 0;
    double FSuma = 0, PlSuma = 0, ZaPl = 0, VKol = 0;
    int Late = 0;
};

struct LatePaid {
    double Dt = 0, Kt = 0, KolDt = 0;
};

data::Value LateDateValue(const std::string& text) {
    const auto d = core::FromIso(core::Trim(text));
    return d ? data::Value(*d) : data::Value();
}

std::vector<LateInvoice> DueInvoices(data::Session& db, const std::string& atDate) {
    std::vector<LateInvoice> out;
    std::set<LateKey> seen;
    for (const auto array : {DocumentArray::Archive, DocumentArray::Daily}) {
        auto st = db.Db().Prepare(
            "SELECT f.NDost, f.NDoc, f.OtData, f.SrokPl, f.DDS, f.Valuta, f.ValKurs FROM"
            " DBSys.F_Dost f JOIN " +
            ledger::ArrayTable(array, "SYS_VD") +
            " v ON v.SAR1 = f.Sar1 AND v.SAR2 = f.Sar2 AND v.NDoc = f.NDoc"
            " WHERE f.SrokPl <= ? ORDER BY f.NDost, f.NDoc");
        st.Bind({data::Value(atDate)});
        while (st.Step()) {
            LateInvoice i;
            i.Cust = core::Trim(st.ColumnText(0));
            i.Fakt = core::Trim(st.ColumnText(1));
            i.VidVal = core::Trim(st.ColumnText(5));
            if (!seen.insert({i.Cust, i.Fakt, i.VidVal}).second)
                continue; // one invoice, however many document rows it has
            i.FData = LateDateValue(st.ColumnText(2));
            i.Padej = LateDateValue(st.ColumnText(3));
            i.DDS = st.ColumnDouble(4);
            i.VCurs = st.ColumnDouble(6);
            out.push_back(std::move(i));
        }
    }
    return out;
}

// The formula's items; none when the row is missing.
std::vector<ledger::DebtFormulaItem> FormulaItems(data::Session& db, int number) {
    try {
        return ledger::ReadDebtFormula(db, number);
    } catch (const core::Error&) {
        return {};
    }
}

std::string Level(int level) {
    if (level < 1 || level > 5)
        throw core::Error("Грешка в таблицата FORFAKT.");
    return "l.An" + std::to_string(level);
}

// The debit, credit and debit currency amounts up to the date per supplier, invoice and currency.
std::map<LateKey, LatePaid> Payments(data::Session& db, const std::string& atDate) {
    std::map<LateKey, LatePaid> paid;
    for (const int formula : {3, 5}) {
        for (const auto& item : FormulaItems(db, formula)) {
            const std::string currency = formula == 5 ? Level(item.Currency) : "'1'";
            const std::string columns = Level(item.Contragent) + ", " + Level(item.Document) +
                                        ", " + currency + ", l.SumDt, l.SumKt, l.KolDt";
            std::string sql;
            for (const auto array : {DocumentArray::Archive, DocumentArray::Daily}) {
                if (!sql.empty())
                    sql += " UNION ALL ";
                sql += "SELECT " + columns + " FROM " + ledger::ArrayTable(array, "S_MST") +
                       " l LEFT JOIN " + ledger::ArrayTable(array, "SYS_VD") +
                       " v ON v.SAR1 = l.SAR1 AND v.SAR2 = l.SAR2 AND v.Godina = l.Godina AND"
                       " v.Mesec = l.Mesec AND v.NED = l.NED"
                       " WHERE l.Smetka = ? AND l.DataSch <= ? AND l.BelStorno = 0 AND"
                       " COALESCE(v.BelStorno, 0) = 0";
            }
            auto st = db.Db().Prepare(sql);
            st.Bind({data::Value(item.Account), data::Value(atDate), data::Value(item.Account),
                     data::Value(atDate)});
            while (st.Step()) {
                auto& p = paid[{core::Trim(st.ColumnText(0)), core::Trim(st.ColumnText(1)),
                                core::Trim(st.ColumnText(2))}];
                p.Dt += st.ColumnDouble(3);
                p.Kt += st.ColumnDouble(4);
                p.KolDt += st.ColumnDouble(5);
            }
        }
    }
    return paid;
}

std::map<std::string, std::string> CurrencyNames(data::Session& db) {
    std::map<std::string, std::string> names;
    auto st = db.Db().Prepare("SELECT Id, COALESCE(Text_Text, '') FROM DBKart.Wid_Valuta");
    while (st.Step())
        names[core::Trim(st.ColumnValue(0).AsString())] = st.ColumnText(1);
    return names;
}

// The supplier's name; nothing when the catalogue lacks the code.
std::optional<std::string> SupplierName(data::Session& db, const std::string& code) {
    auto st = db.Db().Prepare("SELECT COALESCE(Text_Text, '') FROM DBKart.Klienty WHERE Id = ?");
    st.Bind({data::Value(code)});
    if (!st.Step())
        return std::nullopt;
    return st.ColumnText(0);
}

void AddFields(data::MemTable& t, const std::vector<std::pair<const char*, data::FieldType>>& f) {
    for (const auto& [name, type] : f)
        t.AddFieldDef(name, type, type == data::FieldType::String ? 120 : 0);
    t.CreateDataSet();
}

} // namespace

void AddLatePaymentAgeFields(data::MemTable& t) {
    using FT = data::FieldType;
    AddFields(t, {{"Cust", FT::String},
                  {"VidVal", FT::String},
                  {"ImeKl", FT::String},
                  {"ImeVal", FT::String},
                  {"Zapl0", FT::Float},
                  {"Zapl30", FT::Float},
                  {"Zapl60", FT::Float},
                  {"Zapl90", FT::Float},
                  {"Zapl100", FT::Float}});
}

void AddLatePaymentInvoiceFields(data::MemTable& t) {
    using FT = data::FieldType;
    AddFields(t, {{"Cust", FT::String},
                  {"Fakt", FT::String},
                  {"FData", FT::Date},
                  {"Padej", FT::Date},
                  {"FSuma", FT::Float},
                  {"DDS", FT::Float},
                  {"PlSuma", FT::Float},
                  {"ZaPl", FT::Float},
                  {"VidVal", FT::String},
                  {"VCurs", FT::Float},
                  {"VSuma", FT::Float},
                  {"Late", FT::Integer},
                  {"VKol", FT::Float},
                  {"ImeKlient", FT::String},
                  {"ImeVal", FT::String}});
}

int LatePaymentColumn(int lateDays) {
    if (lateDays <= 0)
        return 0;
    if (lateDays <= 30)
        return 1;
    if (lateDays <= 60)
        return 2;
    if (lateDays <= 90)
        return 3;
    return 4;
}

std::unique_ptr<data::MemTable> SupplierLatePayments(data::Session& db,
                                                     const LatePaymentsQuery& q) {
    if (q.Kind != 1 && q.Kind != 2)
        throw core::Error("Невалиден вид на справката!");
    if (core::Length(q.Supplier) > 20)
        throw core::Error("Невалиден номер на контрагент!");
    const std::string atDate = core::ToIsoDate(q.AtDate);
    const int amount = ledger::ReadDecimals(db).Amount;
    const auto paid = Payments(db, atDate);
    const auto currencies = CurrencyNames(db);
    std::map<std::string, std::optional<std::string>> suppliers;
    const auto supplierName = [&](const std::string& code) -> const std::optional<std::string>& {
        auto it = suppliers.find(code);
        if (it == suppliers.end())
            it = suppliers.emplace(code, SupplierName(db, code)).first;
        return it->second;
    };

    std::vector<LateInvoice> rows;
    for (auto& i : DueInvoices(db, atDate)) {
        if (!q.Supplier.empty() && i.Cust != core::Trim(q.Supplier))
            continue;
        if (!supplierName(i.Cust) || !currencies.contains(i.VidVal))
            continue;
        const auto p = paid.find({i.Cust, i.Fakt, i.VidVal});
        if (p != paid.end()) {
            i.FSuma = p->second.Kt;
            i.PlSuma = p->second.Dt;
            i.VKol = p->second.KolDt;
        }
        i.FSuma = RoundUpTo(amount, i.FSuma);
        i.ZaPl = RoundUpTo(amount, i.FSuma - RoundUpTo(amount, i.PlSuma));
        if (std::fabs(i.ZaPl) >= 1e-9 && !i.Padej.IsNull())
            i.Late = static_cast<int>(
                std::trunc(q.AtDate.value - std::floor(i.Padej.AsDateTime().value)));
        if (q.ValueKind == 2) {
            if (std::fabs(RoundUpTo(amount, i.VKol)) >= 1e-9)
                i.VCurs = RoundUpTo(kLateRateDecimals, i.PlSuma / i.VKol);
            if (std::fabs(RoundUpTo(kLateRateDecimals, i.VCurs)) < 1e-9)
                i.VCurs = 1;
            i.ZaPl = RoundUpTo(amount, i.ZaPl / i.VCurs);
            i.FSuma = RoundUpTo(amount, i.FSuma / i.VCurs);
            i.PlSuma = RoundUpTo(amount, i.PlSuma / i.VCurs);
        }
        rows.push_back(std::move(i));
    }

    auto t = std::make_unique<data::MemTable>();
    if (q.Kind == 2) {
        // Per currency and supplier the remainders by age.
        std::map<std::pair<std::string, std::string>, std::array<double, 5>> ages;
        for (const auto& i : rows) {
            if (std::fabs(i.ZaPl) < 1e-9)
                continue;
            ages[{i.VidVal, i.Cust}][static_cast<std::size_t>(LatePaymentColumn(i.Late))] += i.ZaPl;
        }
        AddLatePaymentAgeFields(*t);
        for (const auto& [key, a] : ages)
            t->AppendRecord({key.second, key.first, *supplierName(key.second),
                             currencies.at(key.first), RoundUpTo(amount, a[0]),
                             RoundUpTo(amount, a[1]), RoundUpTo(amount, a[2]),
                             RoundUpTo(amount, a[3]), RoundUpTo(amount, a[4])});
        t->First();
        return t;
    }
    std::erase_if(rows,
                  [&](const LateInvoice& i) { return q.WithoutPaid && std::fabs(i.ZaPl) < 1e-9; });
    FillLatePaymentInvoices(
        *t, rows, q.ValueKind,
        [&](const LateInvoice& i) -> const std::string& { return *supplierName(i.Cust); },
        [&](const LateInvoice& i) -> const std::string& { return currencies.at(i.VidVal); });
    return t;
}

} // namespace trade
