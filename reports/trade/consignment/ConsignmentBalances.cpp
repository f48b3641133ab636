// The protocol availability table: the quantity balances of a consignment account read from both
// arrays through the server, summed per analytic path up to the month, merged into TempProt by
// customer, protocol, currency, article, price and account.
#include "reports/trade/consignment/ConsignmentBalances.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "common/ClientSession.h"
#include "common/DataSetHelpers.h"
#include "common/KartLookup.h"
#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "documents/DocumentProcedures.h"
#include "documents/GoodsPrices.h"
#include "platform/core/Amount.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/Table.h"
#include "sales/InvoiceDirection.h"

namespace trade {

namespace consignment_balances {
namespace {

constexpr int kProtocolSetting = 3;
constexpr int kConsigneeAccountCodes[] = {200, 205, 210};

// An account and its five levels, as the balance rows hold them.
using Path = std::vector<std::string>;

struct PathTotals {
    double Dt = 0, Kt = 0;
};

// The first journal line of a path: its correspondent account and levels, and its document's
// rate.
struct FirstLine {
    std::string KorSm, KorAn1, KorAn2;
    double VKurs = 0;
};

// What narrows the rows: the accounts, the level that holds the customer and the values.
struct Filter {
    int FromYear = 0, ToYear = 0;
    std::vector<std::string> Accounts;
    int CustomerLevel = 0; // 1 or 2
    std::string Customer, An3, An4;
};

std::string Text(data::DataSet& ds, const char* name) {
    const data::Field* f = ds.FindField(name);
    return f == nullptr || f->IsNull() ? std::string() : core::Trim(f->AsString());
}

double Number(data::DataSet& ds, const std::string& name) {
    const data::Field* f = ds.FindField(name);
    if (f == nullptr || f->IsNull())
        return 0;
    const double v = f->AsFloat();
    return std::isfinite(v) ? v : 0;
}

std::string Before(const std::string& s, char c) {
    const auto at = s.find(c);
    return at == std::string::npos ? s : s.substr(0, at);
}

// "Godina BETWEEN ... AND Smetka IN (...)" and the optional levels, with the values bound.
std::string Where(const Filter& f, const std::string& prefix, common::SqlValues& values) {
    std::string sql = prefix + "Godina BETWEEN :y1 AND :y2 AND " + prefix + "Smetka IN (";
    values = {{"y1", f.FromYear}, {"y2", f.ToYear}};
    for (std::size_t i = 0; i < f.Accounts.size(); ++i) {
        const std::string name = "sm" + std::to_string(i);
        sql += (i ? ", :" : ":") + name;
        values.emplace_back(name, f.Accounts[i]);
    }
    sql += ")";
    if (!f.Customer.empty()) {
        sql += " AND " + prefix + (f.CustomerLevel == 1 ? "An1" : "An2") + " = :cust";
        values.emplace_back("cust", f.Customer);
    }
    if (!f.An3.empty()) {
        sql += " AND " + prefix + "An3 = :an3";
        values.emplace_back("an3", f.An3);
    }
    if (!f.An4.empty()) {
        sql += " AND " + prefix + "An4 = :an4";
        values.emplace_back("an4", f.An4);
    }
    return sql;
}

std::unique_ptr<data::MemTable> Read(const std::string& sql, const common::SqlValues& values) {
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable(sql, values, 1, rows) || !rows)
        throw core::Error("Неуспешно четене на салдата по протоколите");
    return rows;
}

// Opening plus the months up to Month for rows of the last year, all twelve for earlier years,
// summed per path over both arrays.
std::map<Path, PathTotals> ReadBalances(const Filter& f, int month) {
    std::string columns = "Godina, Smetka, An1, An2, An3, An4, An5, DtNach, KtNach";
    for (int m = 1; m <= 12; ++m)
        columns += ", DtM" + std::to_string(m) + ", KtM" + std::to_string(m);
    common::SqlValues values;
    const std::string where = Where(f, "", values);
    const auto rows = Read("SELECT " + columns + " FROM DBSysA.S_AMK_A WHERE " + where +
                               " AND BelK = 0 UNION ALL SELECT " + columns +
                               " FROM DBSysD.S_AMK_D WHERE " + where + " AND BelK = 0",
                           values);
    std::map<Path, PathTotals> totals;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const int year = static_cast<int>(Number(*rows, "Godina"));
        const int months = year < f.ToYear ? 12 : month;
        PathTotals t{Number(*rows, "DtNach"), Number(*rows, "KtNach")};
        for (int m = 1; m <= months; ++m) {
            t.Dt += Number(*rows, "DtM" + std::to_string(m));
            t.Kt += Number(*rows, "KtM" + std::to_string(m));
        }
        auto& sum = totals[{Text(*rows, "Smetka"), Text(*rows, "An1"), Text(*rows, "An2"),
                            Text(*rows, "An3"), Text(*rows, "An4"), Text(*rows, "An5")}];
        sum.Dt += t.Dt;
        sum.Kt += t.Kt;
    }
    return totals;
}

// The first journal line of every path under the filter, the archive's before the day's within
// a month; the rate is its document's.
std::map<Path, FirstLine> ReadFirstLines(const Filter& f) {
    common::SqlValues values;
    const std::string where = Where(f, "M.", values);
    const auto half = [&where](const std::string& a, int order) {
        return "SELECT M.Godina AS Godina, M.Mesec AS Mesec, " + std::to_string(order) +
               " AS Src, M.\"No\" AS LineNo, M.Smetka AS Smetka, M.An1 AS An1, M.An2 AS An2, "
               "M.An3 AS An3, M.An4 AS An4, M.An5 AS An5, M.KorSm AS KorSm, M.KorAn1 AS "
               "KorAn1, M.KorAn2 AS KorAn2, V.VKurs AS VKurs FROM DBSys" +
               a + ".S_MST_" + a + " M LEFT JOIN DBSys" + a + ".SYS_VD_" + a +
               " V ON V.Godina = M.Godina AND V.Mesec = M.Mesec AND V.NED = M.NED AND V.SAR1 = "
               "M.SAR1 AND V.SAR2 = M.SAR2 WHERE " +
               where;
    };
    const auto rows =
        Read(half("A", 0) + " UNION ALL " + half("D", 1) + " ORDER BY 1, 2, 3, 4", values);
    std::map<Path, FirstLine> first;
    for (rows->First(); !rows->Eof(); rows->Next())
        first.try_emplace({Text(*rows, "Smetka"), Text(*rows, "An1"), Text(*rows, "An2"),
                           Text(*rows, "An3"), Text(*rows, "An4"), Text(*rows, "An5")},
                          FirstLine{Text(*rows, "KorSm"), Text(*rows, "KorAn1"),
                                    Text(*rows, "KorAn2"), Number(*rows, "VKurs")});
    return first;
}

// The customer mode of the fillers: the customer's level is the first of the two.
constexpr int kCustomerFirst = 0;

// Where a balance row's customer, protocol and article come from.
struct Placement {
    std::string Cust, NProt, Stoka;
};

// first and second: the two levels that hold the customer and the article, in the caller's
// order; protocol: the protocol level. Mode 2 takes the second as the customer unless the
// protocol holds "*", and the protocol as it is; the others take the first as the customer, and
// a protocol with "-" and "*" up to its "-". The customer is kept up to its "-".
Placement Place(const std::string& first, const std::string& second, const std::string& protocol,
                int customerMode) {
    const bool starred = protocol.find('*') != std::string::npos;
    const bool swapped = customerMode == 2 && !starred;
    Placement p;
    p.Cust = Before(swapped ? second : first, '-');
    p.Stoka = swapped ? first : second;
    p.NProt = customerMode < 2 && starred && protocol.find('-') != std::string::npos
                  ? Before(protocol, '-')
                  : protocol;
    return p;
}

// One row of TempProt as it is being built.
struct Entry {
    std::string Cust, NProt, WidVal, Stoka;
    double ValCena = 0;
    std::string Smetka;
    double ObDt = 0, ObKt = 0;
    double VKurs = 0;
    bool HasLine = false;
    FirstLine Line;
};

// The table's key: customer, protocol, currency, article, price, account.
using Key = std::tuple<std::string, std::string, std::string, std::string, double, std::string>;

// The summed paths merged by the table's key, in path order. customerLevel names the level of
// the customer (1 or 2); the article is the other of the first two. The protocol rows take
// their correspondent account from the path's first journal line.
std::vector<Entry> Merge(const std::map<Path, PathTotals>& totals,
                         const std::map<Path, FirstLine>& lines, int customerLevel,
                         bool withCorrespondent, bool includeZero) {
    std::vector<Entry> entries;
    std::map<Key, std::size_t> at;
    for (const auto& [path, t] : totals) {
        if (!includeZero && common::FloatEquals(t.Dt, t.Kt))
            continue;
        const Placement p = Place(path[static_cast<std::size_t>(customerLevel)],
                                  path[customerLevel == 1 ? 2 : 1], path[3], kCustomerFirst);
        // The price as the path holds it, read as a number.
        Key key{p.Cust, p.NProt, path[4], p.Stoka, core::ParseAmountDef(path[5], 0), path[0]};
        const auto line = lines.find(path);
        auto [it, added] = at.try_emplace(key, entries.size());
        if (added) {
            Entry e;
            std::tie(e.Cust, e.NProt, e.WidVal, e.Stoka, e.ValCena, e.Smetka) = key;
            e.VKurs = line == lines.end() ? 0 : line->second.VKurs;
            entries.push_back(std::move(e));
        }
        Entry& e = entries[it->second];
        e.ObDt += t.Dt;
        e.ObKt += t.Kt;
        if (withCorrespondent && !e.HasLine && line != lines.end()) {
            e.HasLine = true;
            e.Line = line->second;
        }
    }
    return entries;
}

void Write(const std::vector<Entry>& entries) {
    std::unique_ptr<data::Table> t;
    common::CreateTempTable(t, "TempProt", "ForValProt", false);
    if (!t)
        return;
    for (const auto& e : entries) {
        double kol = e.ObDt - e.ObKt;
        if (e.HasLine)
            kol = std::fabs(kol);
        t->Append();
        t->FieldByName("Cust").SetAsString(e.Cust);
        t->FieldByName("NProt").SetAsString(e.NProt);
        t->FieldByName("WidVal").SetAsString(e.WidVal);
        t->FieldByName("Stoka").SetAsString(e.Stoka);
        t->FieldByName("ValCena").SetAsFloat(e.ValCena);
        t->FieldByName("Smetka").SetAsString(e.Smetka);
        t->FieldByName("Kol").SetAsFloat(kol);
        t->FieldByName("ObDt").SetAsFloat(e.ObDt);
        t->FieldByName("ObKt").SetAsFloat(e.ObKt);
        t->FieldByName("Saldo").SetAsFloat(e.ObDt - e.ObKt);
        t->FieldByName("Mark_fl").SetAsBoolean(false);
        t->FieldByName("VKurs").SetAsFloat(e.VKurs);
        if (e.HasLine) {
            t->FieldByName("Smetka_pr").SetAsString(e.Line.KorSm);
            t->FieldByName("An1_pr").SetAsString(e.Line.KorAn1);
            t->FieldByName("An2_pr").SetAsString(e.Line.KorAn2);
        }
        t->Post();
    }
    t->Close();
}

Filter YearsAndMonth(int year, int& month) {
    Filter f;
    const int working = common::CurrentSession().WorkYear;
    f.FromYear = working > 0 && working < year ? working : year;
    f.ToYear = year;
    month = std::clamp(month, 0, 12);
    return f;
}

void Fill(Filter f, int month, bool withCorrespondent, bool includeZero) {
    std::erase_if(f.Accounts, [](const std::string& a) { return a.empty(); });
    std::map<Path, PathTotals> totals;
    std::map<Path, FirstLine> lines;
    // No account: nothing is read and the table is left empty.
    if (!f.Accounts.empty()) {
        totals = ReadBalances(f, month);
        if (!totals.empty())
            lines = ReadFirstLines(f);
    }
    Write(Merge(totals, lines, f.CustomerLevel, withCorrespondent, includeZero));
}

} // namespace
} // namespace consignment_balances

namespace cb = consignment_balances;

void AccumulateProtocolBalances(data::DataSet& Source, data::DataSet& Target, int MonthCount,
                                core::DateTime Date, const std::string& PriceList, int CustomerMode,
                                bool IncludeZero) {
    if (Source.FieldCount() < 3)
        throw core::Error("Непълни салда по протоколите");
    const int months = std::clamp(MonthCount, 0, 12);
    const std::string priceList = core::Trim(PriceList);
    const auto cell = [&Source](int i) {
        const data::Field& f = Source.Fields(i);
        return f.IsNull() ? std::string() : core::Trim(f.AsString());
    };
    for (Source.First(); !Source.Eof(); Source.Next()) {
        double dt = cb::Number(Source, "DtNach"), kt = cb::Number(Source, "KtNach");
        for (int m = 1; m <= months; ++m) {
            dt += cb::Number(Source, "DtM" + std::to_string(m));
            kt += cb::Number(Source, "KtM" + std::to_string(m));
        }
        if (!IncludeZero && common::FloatEquals(dt, kt))
            continue;
        const std::string account = cell(0);
        const cb::Placement p = cb::Place(cell(1), cell(2), cb::Text(Source, "An3"), CustomerMode);
        const std::string currency = cb::Text(Source, "An4");
        double price = 0;
        if (!priceList.empty()) {
            // The list's price in the local currency; none counts as 0.
            const double listed = documents::GetGoodsListPrice(Date, p.Stoka, priceList, "").Price;
            price = listed < 0 ? 0 : listed;
        } else {
            price = core::ParseAmountDef(cb::Text(Source, "An5"), 0);
        }
        if (Target.Locate("Cust;NProt;WidVal;Stoka;ValCena;Smetka",
                          {p.Cust, p.NProt, currency, p.Stoka, price, account})) {
            const double obDt = Target.FieldByName("ObDt").AsFloat() + dt;
            const double obKt = Target.FieldByName("ObKt").AsFloat() + kt;
            Target.Edit();
            Target.FieldByName("ObDt").SetAsFloat(obDt);
            Target.FieldByName("ObKt").SetAsFloat(obKt);
            Target.FieldByName("Kol").SetAsFloat(obDt - obKt);
            Target.FieldByName("Saldo").SetAsFloat(obDt - obKt);
            Target.Post();
            continue;
        }
        Target.Append();
        Target.FieldByName("Cust").SetAsString(p.Cust);
        Target.FieldByName("NProt").SetAsString(p.NProt);
        Target.FieldByName("WidVal").SetAsString(currency);
        Target.FieldByName("Stoka").SetAsString(p.Stoka);
        Target.FieldByName("ValCena").SetAsFloat(price);
        Target.FieldByName("Smetka").SetAsString(account);
        Target.FieldByName("Kol").SetAsFloat(dt - kt);
        Target.FieldByName("ObDt").SetAsFloat(dt);
        Target.FieldByName("ObKt").SetAsFloat(kt);
        Target.FieldByName("Saldo").SetAsFloat(dt - kt);
        Target.FieldByName("Mark_fl").SetAsBoolean(false);
        Target.FieldByName("VKurs").SetAsFloat(cb::Number(Source, "VKurs"));
        Target.Post();
    }
}

void FillConsignmentProtocolTable(int Year, int Month, const std::string& Customer,
                                  const std::string& An3, const std::string& An4,
                                  bool IncludeZero) {
    cb::Filter f = cb::YearsAndMonth(Year, Month);
    std::string account;
    common::KartNoToName("DBSys", "ConsiNastr", "Smetka", std::to_string(cb::kProtocolSetting),
                         account, true);
    f.Accounts = {core::Trim(account)};
    f.CustomerLevel = 2;
    f.Customer = core::Trim(Customer);
    f.An3 = core::Trim(An3);
    f.An4 = core::Trim(An4);
    cb::Fill(f, Month, true, IncludeZero);
}

void FillConsigneeGoodsBalances(int Year, int Month, const std::string& Customer,
                                const std::string& An3, const std::string& An4, bool IncludeZero) {
    cb::Filter f = cb::YearsAndMonth(Year, Month);
    for (const int code : cb::kConsigneeAccountCodes) {
        std::string account;
        documents::GetParamAccountLocal(code, account);
        account = core::Trim(account);
        if (account != "0")
            f.Accounts.push_back(account);
    }
    f.CustomerLevel = 1;
    const std::string customer = core::Trim(Customer);
    if (!customer.empty())
        f.Customer = sales::ConsigneeAnalyticOf(customer);
    f.An3 = core::Trim(An3);
    f.An4 = core::Trim(An4);
    cb::Fill(f, Month, false, IncludeZero);
}

} // namespace trade
