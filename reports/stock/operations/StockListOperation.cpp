// The month-end stock list on the server: one grouped statement over both arrays of balances of
// every account of the subject, the catalogue's names joined to it, then prices, minimums and
// the zero rows settled per row.
#include "reports/stock/operations/StockListOperation.h"

#include <cmath>
#include <vector>

#include "catalogs/CatalogOperations.h"
#include "platform/core/Amount.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "reports/stock/operations/StockListRules.h"
#include "server/api/FirmSession.h"
#include "server/api/TServerMethods1Ops.h"

namespace stock {

namespace {

using data::FieldType;

constexpr int kMaxRows = 500000;
constexpr int kMaxAccounts = 100;

struct ListAccount {
    std::string Account;
    int WarehouseLevel = 1, ArticleLevel = 2;
};

std::vector<ListAccount> SubjectAccounts(data::Session& db, const StockListRequest& r) {
    std::vector<ListAccount> out;
    if (r.Subject == 4 || r.Subject == 5) {
        const std::string account = core::Trim(r.SubjectCode);
        if (!account.empty())
            out.push_back({account, 1, 2});
        return out;
    }
    static const char* const kinds[] = {"M", "S", "GP"};
    if (r.Subject < 1 || r.Subject > 3)
        return out;
    auto q = db.Db().Prepare(
        "SELECT Smetka, Sklad, Mat FROM DBKont.ForGroup30 WHERE Kind = ?1 ORDER BY Smetka");
    q.Bind({data::Value(std::string(kinds[r.Subject - 1]))});
    while (q.Step()) {
        const auto level = [&q](int i, int def) {
            const int v = q.ColumnIsNull(i) ? def : static_cast<int>(q.ColumnInt(i));
            return v >= 1 && v <= 5 ? v : def;
        };
        ListAccount a{core::Trim(q.ColumnText(0)), level(1, 1), level(2, 2)};
        if (!a.Account.empty() && a.WarehouseLevel != a.ArticleLevel)
            out.push_back(a);
        if (out.size() > static_cast<std::size_t>(kMaxAccounts))
            throw core::Error("Твърде много сметки за справката!");
    }
    return out;
}

// The analytic level chosen by the parameter p (1..5).
std::string LevelOf(const std::string& p) {
    return "CASE " + p + " WHEN 1 THEN An1 WHEN 2 THEN An2 WHEN 3 THEN An3 WHEN 4 THEN An4 " +
           "ELSE An5 END";
}

// The balance at the end of month ?2 in ten-thousandths.
std::string BalanceExpr() {
    std::string e = "DtNach - KtNach";
    for (int m = 1; m <= 12; ++m) {
        const std::string n = std::to_string(m);
        e += " + CASE WHEN ?2 >= " + n + " THEN DtM" + n + " - KtM" + n + " ELSE 0 END";
    }
    return "CAST(ROUND((" + e + ") * 10000) AS INTEGER)";
}

std::string Statement(const std::vector<ListAccount>& accounts, const StockListRequest& r) {
    const bool values = r.Kind != 6 && r.Kind != 7;
    const std::string balance = BalanceExpr();
    std::string parts;
    for (std::size_t i = 0; i < accounts.size(); ++i) {
        const std::string sm = "?" + std::to_string(9 + 3 * i),
                          wl = "?" + std::to_string(10 + 3 * i),
                          al = "?" + std::to_string(11 + 3 * i);
        const std::string where =
            " WHERE Godina = ?1 AND Smetka = " + sm + " AND (?4 = '' OR " + LevelOf(wl) + " = ?4)";
        const auto part = [&](const std::string& table, bool quantity) {
            if (!parts.empty())
                parts += " UNION ALL ";
            parts += "SELECT " + LevelOf(wl) + ", " + LevelOf(al) + ", " +
                     (quantity ? balance + ", 0" : "0, " + balance) + " FROM " + table + where +
                     (quantity ? " AND BelK = ?3" : " AND BelS = 0");
        };
        part("DbSysA.S_AMK_A", true);
        part("DbSysD.S_AMK_D", true);
        if (values) {
            part("DbSysA.S_AMS_A", false);
            part("DbSysD.S_AMS_D", false);
        }
    }
    const std::string lotCut = "rtrim(Art, replace(Art, '.', ''))";
    std::string order = "length(r.Sklad), r.Sklad, ";
    const std::string byArticle =
        r.Sort == 2 ? "MatName, length(r.NoMat), r.NoMat" : "length(r.NoMat), r.NoMat";
    if (r.Kind == 3)
        order += byArticle;
    else if ((r.Kind == 2 || r.Kind == 7) && r.Grouping == 2)
        order += "Miasto, " + byArticle;
    else
        order += "length(Grupa), Grupa, " + byArticle;
    // Lots merge in the grouping itself: "code.lot" counts under "code", named by the code's own
    // row when it has one.
    const std::string cut = "CASE WHEN instr(Art, '.') > 0 THEN substr(" + lotCut + ", 1, length(" +
                            lotCut + ") - 1) ELSE Art END";
    const std::string grouping =
        r.MergeLots ? "SELECT Sklad, " + cut +
                          " AS NoMat, COALESCE(MAX(CASE WHEN instr(Art, '.') "
                          "= 0 THEN Art END), MIN(Art)) AS NameMat, SUM(Q) "
                          "AS Q, SUM(V) AS V FROM b GROUP BY 1, 2"
                    : "SELECT Sklad, Art AS NoMat, Art AS NameMat, SUM(Q) AS Q, SUM(V) AS V "
                      "FROM b GROUP BY Sklad, Art";
    // Only what the kind prints is looked up: minimums, the second unit, the location.
    const bool minimums = r.MissingFilter == 1 || r.MissingFilter == 2;
    const bool secondUnit = r.Kind == 4 || r.Kind == 5;
    const bool location = r.Kind == 2 || r.Kind == 7;
    return "WITH b(Sklad, Art, Q, V) AS (" + parts + "), r AS (" + grouping + ") " +
           "SELECT r.Sklad, Sk.Text_Text AS SKLD_NAME, COALESCE(Mt.Gr, '') AS Grupa, "
           "Gr.Text_Text AS grName, r.NoMat, CASE ?8 WHEN 2 THEN Mt.Text_EngText WHEN 3 THEN "
           "Mt.Text_AltText ELSE Mt.Text_Text END AS MatName, M1.TextS_Text, r.Q, r.V, " +
           (minimums ? "CASE ?7 WHEN 1 THEN Mk.Mat WHEN 2 THEN Mk.Stoka WHEN 3 THEN Mk.Prod END"
                     : "NULL") +
           ", " + (secondUnit ? "M2.TextS_Text" : "NULL") + ", Mt.Koef, " +
           (location ? "COALESCE((SELECT MAX(E.E3) FROM DBKart.ExtendMat E WHERE E.ID = "
                       "r.NameMat), '')"
                     : "''") +
           " AS Miasto, r.NameMat, Mt.GrCh "
           "FROM r LEFT JOIN DBKart.Mat Mt ON Mt.Id = r.NameMat "
           "LEFT JOIN DBKart.Skld Sk ON Sk.Id = r.Sklad "
           "LEFT JOIN DBKart.MatGr Gr ON Gr.Id = Mt.Gr "
           "LEFT JOIN DBKart.Mrka M1 ON M1.Id = Mt.FirstMr " +
           (secondUnit ? "LEFT JOIN DBKart.Mrka M2 ON M2.Id = Mt.SecondMr " : "") +
           (minimums ? "LEFT JOIN DBKart.kartminkols Mk ON Mk.ID = r.NameMat AND Mk.Sklad = "
                       "r.Sklad "
                     : "") +
           "WHERE (?5 = '' OR trim(Mt.Gr) = ?5) AND (?6 = '' OR trim(Mt.GrCh) = ?6) " +
           "ORDER BY " + order;
}

double Round(double v, int decimals) {
    const double f = std::pow(10.0, decimals);
    return std::round(v * f) / f;
}

// The decimals of a "#,##0.00"-style mask.
int MaskDecimals(const std::string& mask) {
    const auto dot = mask.find('.');
    return dot == std::string::npos ? 0 : static_cast<int>(mask.size() - dot - 1);
}

std::string Text(const data::Statement& q, int i) {
    return q.ColumnIsNull(i) ? std::string() : q.ColumnText(i);
}

} // namespace

std::unique_ptr<data::MemTable> BuildStockListRows(data::Session& db, const StockListRequest& r) {
    const std::vector<ListAccount> accounts = SubjectAccounts(db, r);
    if (accounts.empty())
        return nullptr;
    auto out = std::make_unique<data::MemTable>();
    out->FieldDefs() = {{"Sklad", FieldType::String, 30},
                        {"SKLD_NAME", FieldType::String, 80},
                        {"Grupa", FieldType::String, 20},
                        {"grName", FieldType::String, 80},
                        {"NoMat", FieldType::String, 30},
                        {"MatName", FieldType::String, 120},
                        {"Measure_name", FieldType::String, 10},
                        {"Amount", FieldType::Float},
                        {"Value", FieldType::Float},
                        {"MinKol", FieldType::Float},
                        {"Measure2_name", FieldType::String, 10},
                        {"Koef", FieldType::Float},
                        {"Amount2", FieldType::Float},
                        {"Miasto", FieldType::String, 40},
                        {"NameMat", FieldType::String, 30},
                        {"SubGr", FieldType::String, 20}};
    out->CreateDataSet();

    auto q = db.Db().Prepare(Statement(accounts, r));
    std::vector<data::Value> params = {
        data::Value(r.Year),
        data::Value(r.Month),
        data::Value(r.Kind == 4 ? 2 : 0),
        data::Value(core::Trim(r.Warehouse)),
        data::Value(core::Trim(r.Group)),
        data::Value(core::Trim(r.Subgroup)),
        data::Value(r.MissingFilter == 1 || r.MissingFilter == 2 ? r.Subject : 0),
        data::Value(r.Language)};
    for (const ListAccount& a : accounts) {
        params.emplace_back(a.Account);
        params.emplace_back(a.WarehouseLevel);
        params.emplace_back(a.ArticleLevel);
    }
    q.Bind(params);

    const bool priced = r.Kind == 6 || r.Kind == 7;
    const core::DateTime lastDay = core::EndOfMonth(core::EncodeDate(r.Year, r.Month, 1));
    const int amountDecimals = MaskDecimals(r.AmountMask);
    const ZeroUnderMask zeroQuantity(r.QuantityMask), zeroAmount(r.AmountMask);
    int kept = 0;
    while (q.Step()) {
        const double amount = static_cast<double>(q.ColumnInt(7)) / 10000;
        double value = static_cast<double>(q.ColumnInt(8)) / 10000;
        const std::string nameMat = Text(q, 13);
        if (priced) {
            bool promo = false;
            double discount = 0;
            double price =
                catalogs::ArticleListPrice(db, lastDay, nameMat, r.PriceList, "", promo, discount);
            const auto dot = nameMat.rfind('.');
            if (price < 0 && dot != std::string::npos)
                price = catalogs::ArticleListPrice(db, lastDay, nameMat.substr(0, dot), r.PriceList,
                                                   "", promo, discount);
            value = Round(amount * (price < 0 ? 0 : price), amountDecimals);
        }
        const bool noAmount = zeroQuantity(amount);
        if ((noAmount && zeroAmount(value)) || (r.Kind == 4 && noAmount))
            continue;
        const double minKol = q.ColumnIsNull(9) ? 0 : q.ColumnDouble(9);
        if (r.MissingFilter == 1 && !(minKol != 0 && amount < minKol))
            continue;
        const auto koefText = core::TryStrToFloat(core::Trim(Text(q, 11)));
        const double koef = koefText && *koefText != 0 ? *koefText : 1.0;
        if (++kept > kMaxRows)
            throw core::Error(
                "Справката има твърде много редове! Ограничете я по склад или група.");
        out->AppendRecord({Text(q, 0), Text(q, 1), Text(q, 2), Text(q, 3), Text(q, 4), Text(q, 5),
                           Text(q, 6), amount, r.HideValues ? data::Value() : data::Value(value),
                           minKol, Text(q, 10), koef, koef * amount, Text(q, 12), nameMat,
                           Text(q, 14)});
    }
    return out;
}

} // namespace stock

namespace stock {

namespace {

constexpr std::size_t kMaxCode = 30;

std::string Setting(data::Session& db, int vidRab, int subRab, int nomer, int vidNastr) {
    const data::Value v = db.Db().QueryValue(
        "SELECT Nastr FROM DBSys.ASYS WHERE VidRab = ? AND SubRab = ? AND Nomer = ? AND "
        "VidNastr = ?",
        {data::Value(vidRab), data::Value(subRab), data::Value(nomer), data::Value(vidNastr)});
    return v.IsNull() ? std::string() : core::Trim(v.AsString());
}

bool SettingOn(const std::string& text) {
    if (core::SameText(text, "True"))
        return true;
    const auto n = core::TryStrToFloat(text);
    return n && *n != 0;
}

int SettingDecimals(data::Session& db, int key, int def) {
    const auto n = core::TryStrToInt(Setting(db, 4, 802, 700, key));
    return n && *n >= 0 && *n <= 6 ? *n : def;
}

std::string BoundedCode(const std::string& text) {
    const std::string t = core::Trim(text);
    if (t.size() > kMaxCode)
        throw core::Error("Твърде дълъг код в параметрите на справката!");
    return t;
}

bool S9S717C(const server::CallContext& ctx, server::FirmSession& firm, const std::int32_t& PGod,
             const std::int32_t& PMes, const std::int32_t& VidNum, const std::string& PSkl,
             const std::string& Vid, const std::string& GRUPA_MAT, const std::string& /*VidIme*/,
             const std::string& /*ISession*/, data::Bytes& ResStream, std::int64_t& ResSize,
             std::int64_t& ResIdx, const std::int32_t& PrnLang, const std::int32_t& Show,
             const bool& PoPartidi, const std::int32_t& Remote, const std::string& PrcLst,
             const std::int32_t& MFL, const std::string& FltGr, const std::string& FltGr1) {
    ResStream.clear();
    ResSize = -4;
    ResIdx = -1;
    if (PGod < 1900 || PGod > 9999 || PMes < 1 || PMes > 12 || VidNum < 1 || VidNum > 5 ||
        Show < 1 || Show > 7)
        return false;
    data::Session& db = firm.Data();
    StockListRequest r;
    r.Year = PGod;
    r.Month = PMes;
    r.Subject = VidNum;
    r.SubjectCode = BoundedCode(Vid);
    r.Kind = Show;
    r.Warehouse = BoundedCode(PSkl);
    r.Language = PrnLang >= 1 && PrnLang <= 3 ? PrnLang : 1;
    r.MergeLots = PoPartidi;
    r.Sort = Remote == 2 ? 2 : 1;
    r.Grouping = core::Trim(GRUPA_MAT) == "2" ? 2 : 1;
    r.PriceList = BoundedCode(PrcLst);
    r.MissingFilter = MFL == 1 || MFL == 2 ? MFL : 0;
    r.Group = BoundedCode(FltGr);
    r.Subgroup = BoundedCode(FltGr1);
    const core::DisplayMasks masks =
        core::BuildDisplayMasks(SettingDecimals(db, 1, 2), SettingDecimals(db, 2, 3), 4, 5, 2);
    r.AmountMask = masks.AmountMask;
    r.QuantityMask = masks.QuantityMask;
    const int user = core::TryStrToInt(core::Trim(ctx.UserNumber)).value_or(-1);
    r.HideValues = HideStockValues(SettingOn(Setting(db, 4, 702, 800, 10)),
                                   Setting(db, 1, 705, 301, 327), user);
    auto rows = BuildStockListRows(db, r);
    if (!rows || rows->IsEmpty())
        return false;
    ResStream = data::SaveDataSetToBytes(*rows);
    ResSize = static_cast<std::int64_t>(ResStream.size());
    ResIdx = 0;
    return true;
}

} // namespace

void RegisterStockListOperation(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::S9S717C>(&S9S717C);
}

} // namespace stock
