// The customers' late payments: the sales invoices of the register up to the date with their
// document heads' currency, the lines of the customer accounts of both arrays summed on the
// invoices by customer, invoice and currency, and the age columns.
#include "analysis/trade/posting/CustomerLatePayments.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "analysis/trade/posting/SalesAnalysisFill.h"
#include "common/NumberHelpers.h"
#include "ledger/posting/ArrayTables.h"
#include "ledger/posting/DebtTables.h"
#include "ledger/posting/PostingWriter.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "reports/trade/posting/SupplierLatePayments.h"

namespace analysis {

namespace {

using ledger::DocumentArray;
// Customer, invoice and currency joined by a separator no code holds.
using LateKey = std::string;

// Into k, so that one buffer serves every lookup.
void KeyInto(LateKey& k, std::string_view customer, std::string_view invoice,
             std::string_view currency) {
    k.clear();
    k.append(customer).push_back('\x1f');
    k.append(invoice).push_back('\x1f');
    k.append(currency);
}

constexpr int kMaxCodeLength = 20;
constexpr const char* kRateMask = "0.00000";

struct Invoice {
    std::string Cust, Fakt, VidVal, ImeKlient;
    data::Value FData, Padej;
    double DDS = 0, VCurs = 0, FSuma = 0, PlSuma = 0, ZaPl = 0, VKol = 0;
    int Late = 0;
};

struct Posted {
    double Dt = 0, Kt = 0, KolKt = 0;
};

bool Zero(double v) {
    return std::fabs(v) < 1e-9;
}

data::Value DateValue(const std::string& text) {
    const auto d = core::FromIso(core::TrimView(text));
    return d ? data::Value(*d) : data::Value();
}

std::vector<int> InvoiceTypes(data::Session& db) {
    const data::Value v = db.Db().QueryValue(
        "SELECT Nastr FROM DBSys.ASYS WHERE VidRab = 1 AND SubRab = 313 AND Nomer = 3139 AND "
        "VidNastr = 1");
    return v.IsNull() ? std::vector<int>{} : ParseAnalysisDocTypes(v.AsString());
}

// The register's invoices of the types up to the date (kind 1: due by it), each once.
std::vector<Invoice> Invoices(data::Session& db, const CustomerLatePaymentsQuery& q,
                              const std::string& atDate, const std::vector<int>& types) {
    std::vector<data::Value> values;
    std::string in;
    for (const int t : types) {
        in += in.empty() ? "?" : ", ?";
        values.emplace_back(t);
    }
    std::string sql =
        "SELECT f.NCUST, f.NDoc, f.OtData, f.SrokPL, f.DDS, COALESCE(a.KVidVal, d.KVidVal, 0),"
        " COALESCE(a.VKurs, d.VKurs, 0), COALESCE(k.Text_Text, ''), f.rowid FROM DBSys.F_PROD f"
        " LEFT JOIN " +
        ledger::ArrayTable(DocumentArray::Archive, "SYS_VD") +
        " a ON a.SAR1 = f.Sar1 AND a.SAR2 = f.Sar2 LEFT JOIN " +
        ledger::ArrayTable(DocumentArray::Daily, "SYS_VD") +
        // The daily array is read only for an invoice the archive lacks.
        " d ON a.SAR1 IS NULL AND d.SAR1 = f.Sar1 AND d.SAR2 = f.Sar2"
        " LEFT JOIN DBKart.Klienty k ON k.Id = f.NCUST"
        " WHERE f.Ned IN (" +
        in + ") AND f.OtData <= ?";
    values.emplace_back(atDate);
    if (q.Kind == 1) {
        sql += " AND f.SrokPL <= ?";
        values.emplace_back(atDate);
    }
    if (!q.Customer.empty()) {
        sql += " AND f.NCUST = ?";
        values.emplace_back(q.Customer);
    }
    if (!q.Group.empty()) {
        sql += " AND k.Grupa = ?";
        values.emplace_back(q.Group);
    }
    auto st = db.Db().Prepare(sql);
    st.Bind(values);
    std::vector<Invoice> out;
    // The heads are joined inside the register's loop: the rows of one invoice with several
    // heads come one after the other, and the first one is kept.
    std::int64_t last = 0;
    bool any = false;
    while (st.Step()) {
        const std::int64_t id = st.ColumnInt(8);
        if (any && id == last)
            continue;
        any = true;
        last = id;
        Invoice i;
        i.Fakt = core::Trim(st.ColumnText(1));
        i.Cust = core::Trim(st.ColumnText(0));
        i.FData = DateValue(st.ColumnText(2));
        i.Padej = DateValue(st.ColumnText(3));
        i.DDS = st.ColumnDouble(4);
        const auto currency = st.ColumnInt(5);
        i.VidVal = currency > 0 ? std::to_string(currency) : "1";
        i.VCurs = st.ColumnDouble(6);
        i.ImeKlient = st.ColumnText(7);
        out.push_back(std::move(i));
    }
    return out;
}

std::string Level(int level) {
    if (level < 1 || level > 5)
        throw core::Error("Грешка в таблицата FORFAKT.");
    return "l.An" + std::to_string(level);
}

// The formula's items; none when the row is missing.
std::vector<ledger::DebtFormulaItem> FormulaItems(data::Session& db, int number) {
    try {
        return ledger::ReadDebtFormula(db, number);
    } catch (const core::Error&) {
        return {};
    }
}

// The debit, credit and credited currency amounts up to the date of each invoice, on its
// customer, number and currency: the accounts of formula 4 in leva ("1"), those of formula 6
// with their currency level; an account of both is read once, as formula 6 reads it.
std::vector<Posted> Postings(data::Session& db, const std::string& atDate,
                             const std::vector<Invoice>& invoices) {
    std::map<std::string, std::pair<ledger::DebtFormulaItem, bool>> accounts;
    for (const auto& item : FormulaItems(db, 4))
        accounts.try_emplace(item.Account, item, false);
    for (const auto& item : FormulaItems(db, 6))
        accounts.insert_or_assign(item.Account, std::pair(item, true));
    // One sum per key; invoices of the same key share it.
    std::unordered_map<LateKey, std::size_t> slots;
    slots.reserve(invoices.size());
    std::vector<std::size_t> slotOf;
    slotOf.reserve(invoices.size());
    LateKey key;
    for (const auto& i : invoices) {
        KeyInto(key, i.Cust, i.Fakt, i.VidVal);
        slotOf.push_back(slots.try_emplace(key, slots.size()).first->second);
    }
    std::vector<Posted> sums(slots.size());
    for (const auto& [account, entry] : accounts) {
        const auto& [item, withCurrency] = entry;
        const std::string columns = Level(item.Contragent) + ", " + Level(item.Document) + ", " +
                                    (withCurrency ? Level(item.Currency) : "'1'") +
                                    ", l.SumDt, l.SumKt, l.KolKt";
        for (const auto array : {DocumentArray::Archive, DocumentArray::Daily}) {
            // The reversed documents are few: their archive numbers are looked up once, and
            // only where the array holds any.
            const std::string heads = ledger::ArrayTable(array, "SYS_VD");
            const bool reversed =
                !db.Db()
                     .QueryValue("SELECT 1 FROM " + heads + " WHERE BelStorno <> 0 LIMIT 1")
                     .IsNull();
            const std::string lines = ledger::ArrayTable(array, "S_MST");
            // The account's lines found through the index, then read in the order they are
            // stored: far fewer pages than reading them in the index's order.
            auto st = db.Db().Prepare(
                "SELECT " + columns + " FROM " + lines + " l WHERE l.rowid IN (SELECT rowid FROM " +
                lines + " WHERE Smetka = ? ORDER BY rowid) AND l.DataSch <= ? AND l.BelStorno = 0" +
                (reversed ? " AND (l.SAR1, l.SAR2) NOT IN (SELECT SAR1, SAR2 FROM " + heads +
                                " WHERE BelStorno <> 0)"
                          : std::string()));
            st.Bind({data::Value(account), data::Value(atDate)});
            while (st.Step()) {
                KeyInto(key, core::TrimView(st.ColumnText(0)), core::TrimView(st.ColumnText(1)),
                        core::TrimView(st.ColumnText(2)));
                const auto slot = slots.find(key);
                if (slot == slots.end())
                    continue; // no invoice of the list
                auto& p = sums[slot->second];
                p.Dt += st.ColumnDouble(3);
                p.Kt += st.ColumnDouble(4);
                p.KolKt += st.ColumnDouble(5);
            }
        }
    }
    std::vector<Posted> out;
    out.reserve(invoices.size());
    for (const std::size_t slot : slotOf)
        out.push_back(sums[slot]);
    return out;
}

std::map<std::string, std::string> CurrencyNames(data::Session& db) {
    std::map<std::string, std::string> names;
    auto st = db.Db().Prepare("SELECT Id, COALESCE(Text_Text, '') FROM DBKart.Wid_Valuta");
    while (st.Step())
        names[core::Trim(st.ColumnValue(0).AsString())] = st.ColumnText(1);
    return names;
}

std::string AmountMask(data::Session& db) {
    const int decimals = ledger::ReadDecimals(db).Amount;
    return decimals > 0 ? "0." + std::string(static_cast<std::size_t>(decimals), '0') : "0";
}

} // namespace

std::unique_ptr<data::MemTable> CustomerLatePayments(data::Session& db,
                                                     const CustomerLatePaymentsQuery& q,
                                                     const CustomerPermitted& permitted) {
    if (q.Kind != 1 && q.Kind != 2)
        throw core::Error("Невалиден вид на справката!");
    if (q.ValueKind != 1 && q.ValueKind != 2)
        throw core::Error("Невалиден вид на стойностите!");
    if (core::Length(q.Customer) > kMaxCodeLength)
        throw core::Error("Невалиден номер на контрагент!");
    if (core::Length(q.Group) > kMaxCodeLength)
        throw core::Error("Невалидна група контрагенти!");
    const std::string atDate = core::ToIsoDate(q.AtDate);
    const std::string mask = AmountMask(db);
    const auto up = [&mask](double v) { return common::RoundUpByMask(mask, v); };
    const auto types = InvoiceTypes(db);
    std::vector<Invoice> rows;
    if (!types.empty()) {
        auto invoices = Invoices(db, q, atDate, types);
        const auto posted = Postings(db, atDate, invoices);
        std::unordered_map<std::string, bool> allowed;
        for (std::size_t n = 0; n < invoices.size(); ++n) {
            auto& i = invoices[n];
            if (permitted) {
                auto it = allowed.find(i.Cust);
                if (it == allowed.end())
                    it = allowed.emplace(i.Cust, permitted(i.Cust)).first;
                if (!it->second)
                    continue;
            }
            i.FSuma = up(posted[n].Dt);
            i.PlSuma = up(posted[n].Kt);
            i.VKol = posted[n].KolKt;
            i.ZaPl = up(i.FSuma - i.PlSuma);
            if (q.WithoutPaid && Zero(i.ZaPl))
                continue;
            if (!Zero(i.ZaPl) && !i.Padej.IsNull())
                i.Late = static_cast<int>(
                    std::trunc(q.AtDate.value - std::floor(i.Padej.AsDateTime().value)));
            if (q.ValueKind == 2) {
                if (Zero(common::RoundUpByMask(kRateMask, i.VCurs)))
                    i.VCurs = 1;
                if (!Zero(i.VKol))
                    i.VCurs = common::RoundUpByMask(kRateMask, i.PlSuma / i.VKol);
                if (Zero(i.VCurs))
                    i.VCurs = 1;
                i.ZaPl = up(i.ZaPl / i.VCurs);
                i.FSuma = up(i.FSuma / i.VCurs);
                i.PlSuma = up(i.PlSuma / i.VCurs);
            }
            rows.push_back(std::move(i));
        }
    }
    const auto currencies = CurrencyNames(db);
    const std::string none;
    const auto currencyName = [&](const std::string& code) -> const std::string& {
        const auto it = currencies.find(code);
        return it == currencies.end() ? none : it->second;
    };

    auto t = std::make_unique<data::MemTable>();
    if (q.Kind == 2) {
        // Per currency and customer the remainders by age; with every invoice listed a customer
        // whose invoices are paid keeps a row of zeros.
        struct Ages {
            std::string Name;
            std::array<double, 5> Sums{};
        };
        std::map<std::pair<std::string, std::string>, Ages> ages;
        for (const auto& i : rows) {
            auto& a = ages[{i.VidVal, i.Cust}];
            a.Name = i.ImeKlient;
            a.Sums[static_cast<std::size_t>(trade::LatePaymentColumn(i.Late))] += i.ZaPl;
        }
        trade::AddLatePaymentAgeFields(*t);
        for (const auto& [key, a] : ages)
            t->AppendRecord({key.second, key.first, a.Name, currencyName(key.first), up(a.Sums[0]),
                             up(a.Sums[1]), up(a.Sums[2]), up(a.Sums[3]), up(a.Sums[4])});
        t->First();
        return t;
    }
    trade::FillLatePaymentInvoices(
        *t, rows, q.ValueKind, [](const Invoice& i) -> const std::string& { return i.ImeKlient; },
        [&](const Invoice& i) -> const std::string& { return currencyName(i.VidVal); });
    return t;
}

} // namespace analysis
