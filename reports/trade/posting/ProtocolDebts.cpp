// The protocol remainders and the consigned goods sold and not paid, read from the balance and
// posting tables of both arrays with every value bound.
#include "reports/trade/posting/ProtocolDebts.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "catalogs/posting/CatalogOperations.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "sales/posting/ConsigneeAnalytic.h"

namespace trade {

namespace {

// Where the customer and the article sit in an account's levels.
enum class Levels { CustomerFirst, ArticleFirst };

struct Source {
    std::string Account;
    Levels Order;
    // The stock accounts hold the consignees' goods under their analytic only: other paths of
    // the account are stock itself.
    bool Consignee = false;
};

constexpr int kConsigneeCodes[] = {200, 205, 210};
constexpr int kSupplierProtocolCode = 20;
constexpr const char* kConsignorSettings[] = {"3", "4"};
constexpr const char* kSoldUnpaidSetting = "8";

std::string Text(data::Database& db, const std::string& sql, const std::vector<data::Value>& p) {
    const data::Value v = db.QueryValue(sql, p);
    return v.IsNull() ? std::string() : core::Trim(v.AsString());
}

std::string ParamAccount(data::Database& db, int code) {
    return Text(db, "SELECT Sm FROM DBSys.ParamAcc WHERE No = ?", {code});
}

std::string ConsiAccount(data::Database& db, const char* code) {
    return Text(db, "SELECT Smetka FROM DBSys.ConsiNastr WHERE Kod = ?", {code});
}

std::string Before(const std::string& s, char c) {
    const auto at = s.find(c);
    return at == std::string::npos ? s : s.substr(0, at);
}

double Finite(double v) {
    return std::isfinite(v) ? v : 0;
}

// The catalogue names, each looked up once.
class Names {
public:
    explicit Names(data::Database& db) : db_(db) {}
    std::string Customer(const std::string& id) {
        return Get(customers_, "SELECT Text_Text FROM DBKart.Klienty WHERE Id = ?", id);
    }
    std::string Article(const std::string& id) {
        return Get(articles_, "SELECT Text_Text FROM DBKart.Mat WHERE Id = ?", id);
    }
    std::string Unit(const std::string& article) {
        return Get(units_,
                   "SELECT u.TextS_Text FROM DBKart.Mat m JOIN DBKart.Mrka u ON "
                   "CAST(u.Id AS TEXT) = CAST(m.FirstMr AS TEXT) WHERE m.Id = ?",
                   article);
    }
    // The short name of a currency kind given by its number or its short name; empty for a kind
    // the catalogue does not have.
    std::string Currency(const std::string& kind) {
        return Get(currencies_,
                   "SELECT SText FROM DBKart.Wid_Valuta WHERE CAST(Id AS TEXT) = ?1 OR SText = ?1",
                   kind);
    }

private:
    std::string Get(std::map<std::string, std::string>& cache, const char* sql,
                    const std::string& id) {
        auto it = cache.find(id);
        if (it == cache.end())
            it = cache.emplace(id, Text(db_, sql, {id})).first;
        return it->second;
    }
    data::Database& db_;
    std::map<std::string, std::string> customers_, articles_, units_, currencies_;
};

struct Remainder {
    double Dt = 0, Kt = 0;
};

// (customer, protocol, article, price text, currency, account)
using RemainderKey =
    std::tuple<std::string, std::string, std::string, std::string, std::string, std::string>;

std::string MonthColumns() {
    std::string columns = "Smetka, An1, An2, An3, An4, An5, DtNach, KtNach";
    for (int m = 1; m <= 12; ++m)
        columns += ", DtM" + std::to_string(m) + ", KtM" + std::to_string(m);
    return columns;
}

// The opening and the months up to Month of the year's quantity balances of both arrays.
void ReadQuantityBalances(data::Database& db, const ProtocolDebtQuery& q, const Source& src,
                          int consigneeLength, std::map<RemainderKey, Remainder>& out) {
    const std::string columns = MonthColumns();
    std::string where = " WHERE Godina = ? AND Smetka = ? AND BelK = 0";
    std::vector<data::Value> params{q.Year, src.Account};
    if (!q.Protocol.empty()) {
        where += " AND An3 = ?";
        params.emplace_back(q.Protocol);
    }
    std::vector<data::Value> both = params;
    both.insert(both.end(), params.begin(), params.end());
    auto st = db.Prepare("SELECT " + columns + " FROM DBSysA.S_AMK_A" + where +
                         " UNION ALL SELECT " + columns + " FROM DBSysD.S_AMK_D" + where);
    st.Bind(both);
    while (st.Step()) {
        const std::string an1 = core::Trim(st.ColumnText(1)), an2 = core::Trim(st.ColumnText(2));
        const std::string protocol = core::Trim(st.ColumnText(3));
        if (protocol.empty())
            continue; // stock itself, not a protocol's
        std::string customer = src.Order == Levels::CustomerFirst ? an1 : an2;
        const std::string article = src.Order == Levels::CustomerFirst ? an2 : an1;
        customer = Before(customer, '-');
        if (src.Consignee && sales::MakeConsigneeAnalytic(customer, consigneeLength) != an1)
            continue;
        if (!q.Customer.empty() && customer != q.Customer)
            continue;
        Remainder r{Finite(st.ColumnDouble(6)), Finite(st.ColumnDouble(7))};
        for (int m = 1; m <= q.Month; ++m) {
            r.Dt += Finite(st.ColumnDouble(6 + 2 * m));
            r.Kt += Finite(st.ColumnDouble(7 + 2 * m));
        }
        auto& sum = out[{customer, protocol, article, core::Trim(st.ColumnText(5)),
                         core::Trim(st.ColumnText(4)), src.Account}];
        sum.Dt += r.Dt;
        sum.Kt += r.Kt;
    }
}

double PriceText(const std::string& text) {
    const auto v = core::TryStrToFloat(core::StringReplace(core::Trim(text), ",", "."),
                                       core::DotFormatSettings());
    return v && std::isfinite(*v) ? *v : 0;
}

bool PriceListExists(data::Database& db, const std::string& list) {
    return db.QueryValue("SELECT count(*) FROM DBKart.Prices WHERE Id = ?", {list}).AsLargeInt() >
           0;
}

std::unique_ptr<data::MemTable> RemainderTable() {
    auto t = std::make_unique<data::MemTable>();
    const auto text = [&](const char* name, int size) {
        t->AddFieldDef(name, data::FieldType::String, size);
    };
    const auto number = [&](const char* name) { t->AddFieldDef(name, data::FieldType::Float); };
    text("Cust", 20);
    text("NProt", 40);
    text("Stoka", 30);
    number("ValCena");
    text("WidVal", 10);
    text("Smetka", 20);
    number("Kol");
    number("ObDt");
    number("ObKt");
    number("Saldo");
    t->AddFieldDef("Mark_fl", data::FieldType::Boolean);
    number("InputKol");
    text("Smetka_pr", 20);
    text("An1_pr", 30);
    text("An2_pr", 30);
    number("CCPol");
    text("An3_pr", 30);
    text("An4_pr", 30);
    text("An5_pr", 30);
    for (const char* n : {"VKurs", "KolChoice", "NewEdCena", "Vurnati", "PlToDost", "ObPl"})
        number(n);
    text("CustName", 120);
    text("StokaName", 120);
    text("ValutaName", 40);
    text("MrkName", 20);
    t->CreateDataSet();
    return t;
}

} // namespace

std::unique_ptr<data::MemTable> ProtocolRemainders(data::Session& session,
                                                   const ProtocolDebtQuery& q) {
    if (q.Month < 1 || q.Month > 12 || q.Year < 1900 || q.Year > 9999)
        throw core::Error("Невалиден период!");
    if (q.Consi < 0 || q.Consi > 2 || q.Dost < 0)
        throw core::Error("Невалиден вид на справката!");
    data::Database& db = session.Db();
    if (!q.PriceList.empty() && !PriceListExists(db, q.PriceList))
        throw core::Error("Няма такава ценова листа!");
    std::vector<Source> sources;
    if (q.Consi == 0 && q.Dost > 0)
        sources.push_back({ParamAccount(db, q.Dost), Levels::CustomerFirst});
    else if (q.Consi == 0)
        for (const int code : kConsigneeCodes)
            sources.push_back({ParamAccount(db, code), Levels::CustomerFirst, true});
    else
        for (const char* code : kConsignorSettings)
            sources.push_back({ConsiAccount(db, code), Levels::ArticleFirst});
    const int consigneeLength = sales::ConsigneeLengthFromSetting(
        Text(db,
             "SELECT Nastr FROM DBSys.ASYS WHERE VidRab = 1 AND SubRab = 971 AND Nomer = 9723 AND "
             "VidNastr = 100",
             {}));
    std::map<RemainderKey, Remainder> rows;
    std::vector<std::string> seen;
    for (const auto& s : sources) {
        if (s.Account.empty() || std::find(seen.begin(), seen.end(), s.Account) != seen.end())
            continue;
        seen.push_back(s.Account);
        ReadQuantityBalances(db, q, s, consigneeLength, rows);
    }
    const core::DateTime monthEnd =
        core::EncodeDate(q.Year, q.Month, core::DaysInMonth(q.Year, q.Month));
    Names names(db);
    auto t = RemainderTable();
    for (const auto& [key, r] : rows) {
        const auto& [customer, protocol, article, priceText, currency, account] = key;
        const double kol = r.Dt - r.Kt;
        if (!q.IncludeZero && std::fabs(kol) < 1e-9)
            continue;
        double price = PriceText(priceText);
        if (!q.PriceList.empty()) {
            bool promo = false;
            double discount = 0;
            const double listed = catalogs::ArticleListPrice(
                session, monthEnd, article, q.PriceList, std::string(), promo, discount);
            price = listed < 0 ? 0 : listed;
        }
        t->Append();
        t->FieldByName("Cust").SetAsString(customer);
        t->FieldByName("NProt").SetAsString(protocol);
        t->FieldByName("Stoka").SetAsString(article);
        t->FieldByName("ValCena").SetAsFloat(price);
        t->FieldByName("WidVal").SetAsString(currency);
        t->FieldByName("Smetka").SetAsString(account);
        t->FieldByName("Kol").SetAsFloat(kol);
        t->FieldByName("ObDt").SetAsFloat(r.Dt);
        t->FieldByName("ObKt").SetAsFloat(r.Kt);
        t->FieldByName("Saldo").SetAsFloat(kol);
        t->FieldByName("Mark_fl").SetAsBoolean(false);
        for (const char* n : {"InputKol", "CCPol", "VKurs", "KolChoice", "NewEdCena", "Vurnati",
                              "PlToDost", "ObPl"})
            t->FieldByName(n).SetAsFloat(0);
        // The consignor's account is debited as the goods are sold.
        if (q.Consi == 2)
            t->FieldByName("NewEdCena").SetAsFloat(r.Dt);
        t->FieldByName("CustName").SetAsString(names.Customer(customer));
        t->FieldByName("StokaName").SetAsString(names.Article(article));
        t->FieldByName("ValutaName").SetAsString(names.Currency(currency));
        t->FieldByName("MrkName").SetAsString(names.Unit(article));
        t->Post();
    }
    t->First();
    return t;
}

std::unique_ptr<data::MemTable> SupplierProtocolGoods(data::Session& session, int Year, int Month,
                                                      const std::string& Supplier,
                                                      const std::string& Protocol,
                                                      bool IncludeZero) {
    ProtocolDebtQuery q;
    q.Year = Year;
    q.Month = Month;
    q.Customer = Supplier;
    q.Protocol = Protocol;
    q.IncludeZero = IncludeZero;
    q.Dost = kSupplierProtocolCode;
    const auto rows = ProtocolRemainders(session, q);
    auto t = std::make_unique<data::MemTable>();
    for (const char* n :
         {"Cust", "CustName", "NProt", "Stoka", "StokaName", "MrkName", "ValutaName"})
        t->AddFieldDef(n, data::FieldType::String, 120);
    for (const char* n : {"VALCena", "OBdT", "ObKt"})
        t->AddFieldDef(n, data::FieldType::Float);
    t->CreateDataSet();
    // The protocol account is credited on receipt and debited when invoiced.
    for (rows->First(); !rows->Eof(); rows->Next()) {
        t->Append();
        for (const char* n :
             {"Cust", "CustName", "NProt", "Stoka", "StokaName", "MrkName", "ValutaName"})
            t->FieldByName(n).SetAsString(rows->FieldByName(n).AsString());
        t->FieldByName("VALCena").SetAsFloat(rows->FieldByName("ValCena").AsFloat());
        t->FieldByName("OBdT").SetAsFloat(rows->FieldByName("ObDt").AsFloat());
        t->FieldByName("ObKt").SetAsFloat(rows->FieldByName("ObKt").AsFloat());
        t->Post();
    }
    t->First();
    return t;
}

std::unique_ptr<data::MemTable> ConsignmentSoldUnpaid(data::Session& session, core::DateTime Date,
                                                      const std::string& Customer,
                                                      const std::string& Branch,
                                                      const std::string& Article) {
    data::Database& db = session.Db();
    auto t = std::make_unique<data::MemTable>();
    for (const char* n : {"Cust", "St", "MatTxt", "Mrk"})
        t->AddFieldDef(n, data::FieldType::String, 120);
    for (const char* n : {"SDT", "SKT", "KDT", "KKT"})
        t->AddFieldDef(n, data::FieldType::Float);
    t->AddFieldDef("ValTxt", data::FieldType::String, 10);
    t->CreateDataSet();
    const std::string account = ConsiAccount(db, kSoldUnpaidSetting);
    if (account.empty())
        return t;
    std::string where = " WHERE DataSch <= ? AND Smetka = ?";
    std::vector<data::Value> params{core::ToIsoDate(Date), account};
    for (const auto& [column, value] :
         {std::pair{"An1", &Customer}, std::pair{"An3", &Branch}, std::pair{"An2", &Article}})
        if (!value->empty()) {
            where += std::string(" AND ") + column + " = ?";
            params.emplace_back(*value);
        }
    std::vector<data::Value> both = params;
    both.insert(both.end(), params.begin(), params.end());
    const std::string columns = "An1, An2, SumDt, SumKt, KolDt, KolKt";
    auto st = db.Prepare("SELECT An1, An2, SUM(SumDt), SUM(SumKt), SUM(KolDt), SUM(KolKt) FROM ("
                         "SELECT " +
                         columns + " FROM DBSysA.S_MST_A" + where + " UNION ALL SELECT " + columns +
                         " FROM DBSysD.S_MST_D" + where + ") GROUP BY An1, An2 ORDER BY An1, An2");
    st.Bind(both);
    const std::string local = Text(db,
                                   "SELECT Nastr FROM DBSys.ASYS WHERE VidRab = 4 AND SubRab = 802 "
                                   "AND Nomer = 700 AND VidNastr = 5",
                                   {});
    Names names(db);
    while (st.Step()) {
        const std::string cust = core::Trim(st.ColumnText(0)), st2 = core::Trim(st.ColumnText(1));
        if (cust.empty() && st2.empty())
            continue;
        t->AppendRecord({cust, st2, names.Article(st2), names.Unit(st2), Finite(st.ColumnDouble(2)),
                         Finite(st.ColumnDouble(3)), Finite(st.ColumnDouble(4)),
                         Finite(st.ColumnDouble(5)), names.Currency(local)});
    }
    t->First();
    return t;
}

} // namespace trade
