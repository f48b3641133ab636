// The stock list of a kind or an account for a month, and the GetNalichnost operation that
// sends it as a dataset stream; the stock at a date and the NalKumData operation.
#include "ledger/posting/StockAvailability.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <set>
#include <tuple>
#include <utility>

#include "ledger/posting/ArrayTables.h"
#include "ledger/posting/BlockedBatches.h"
#include "ledger/posting/LedgerOperations.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "server/api/OperationRights.h"

namespace ledger {

namespace {

// These limits are compared with std::string::size, which counts bytes, so a letter outside ASCII
// uses up more than one in UTF-8.
constexpr std::size_t kMaxMaskLength = 100;
constexpr std::size_t kMaxKindLength = 30;

// A level is the number n of the analytic column An<n> that holds the code on this account.
// Queries build column names from it, so it must stay within 1 to 5.
struct AccountLevels {
    std::string Account;
    int WarehouseLevel = 1;
    int MaterialLevel = 2;
};

// Guards the column names built from levels: null, 0 or 6 gives the fallback, so names such as An0
// or An6 cannot arise.
int Level(const data::Value& v, int fallback) {
    if (v.IsNull())
        return fallback;
    const auto n = v.AsLargeInt();
    return n >= 1 && n <= 5 ? static_cast<int>(n) : fallback;
}

// The accounts of the kind with their warehouse and article levels; the kind itself when no
// account of forGroup30 has it.
std::vector<AccountLevels> KindAccounts(data::Session& db, const std::string& kind) {
    std::vector<AccountLevels> accounts;
    auto& d = db.Db();
    {
        auto st = d.Prepare("SELECT Smetka, Sklad, Mat FROM DBKont.forGroup30 WHERE Kind = ? "
                            "ORDER BY Smetka");
        st.Bind({data::Value(kind)});
        while (st.Step())
            accounts.push_back(
                {st.ColumnText(0), Level(st.ColumnValue(1), 1), Level(st.ColumnValue(2), 2)});
    }
    // No account carries the kind, so the text is taken as an account number itself. The result
    // therefore has at least one entry, with levels 1 and 2 when forGroup30 does not list that
    // account.
    if (accounts.empty()) {
        AccountLevels one{kind};
        auto st = d.Prepare("SELECT Sklad, Mat FROM DBKont.forGroup30 WHERE Smetka = ?");
        st.Bind({data::Value(kind)});
        if (st.Step()) {
            one.WarehouseLevel = Level(st.ColumnValue(0), 1);
            one.MaterialLevel = Level(st.ColumnValue(1), 2);
        }
        accounts.push_back(one);
    }
    // The accounts of responsible persons hold the person on their own level.
    for (auto& a : accounts) {
        // Runs last so that NivoMol overrides the warehouse level found above. A null or
        // out-of-range value keeps the earlier level.
        auto st = d.Prepare("SELECT NivoMol FROM DBKont.ForMOL WHERE Smetka = ?");
        st.Bind({data::Value(a.Account)});
        if (st.Step())
            a.WarehouseLevel = Level(st.ColumnValue(0), a.WarehouseLevel);
    }
    return accounts;
}

// Accepts ASCII letters, digits and underscores, at most 64 characters and no leading digit. A
// quote can therefore not get into a name that Quoted puts into SQL.
bool IsIdentifier(const std::string& s) {
    static const std::regex pattern("[A-Za-z_][A-Za-z0-9_]{0,63}");
    return std::regex_match(s, pattern);
}

// Does no escaping, so the name must have passed IsIdentifier, directly or through Field.
std::string Quoted(const std::string& id) {
    return "\"" + id + "\"";
}

// The card table's field names as stored, matched without regard to case.
std::map<std::string, std::string> NameTableFields(data::Session& db, const std::string& table) {
    std::map<std::string, std::string> fields;
    auto st = db.Db().Prepare("SELECT name FROM pragma_table_info(?, ?)");
    st.Bind({data::Value(table), data::Value(db.SchemaName("DBKart"))});
    while (st.Step()) {
        const std::string name = st.ColumnText(0);
        // The key is the upper-case form for lookup and the value keeps the stored spelling, which
        // Field hands back for the SQL text.
        fields[core::UpperCase(name)] = name;
    }
    return fields;
}

// Turns a requested field name into the stored one. Table and column names cannot be bound as
// parameters, so the name must be both well formed and present in the table before it enters a
// query.
std::string Field(const std::map<std::string, std::string>& fields, const std::string& name,
                  const std::string& table) {
    const auto it = fields.find(core::UpperCase(name));
    if (!IsIdentifier(name) || it == fields.end())
        throw core::Error("Полето " + name + " липсва в картотеката " + table);
    return it->second;
}

// The balance of the year's opening and the months up to month.
std::string BalanceExpr(int month) {
    // Month 0 gives the opening alone, and month 2 gives "DtNach - KtNach + DtM1 - KtM1 + DtM2 -
    // KtM2". The month goes into the column names, hence its range check in CheckRequest.
    std::string e = "DtNach - KtNach";
    for (int m = 1; m <= month; ++m)
        e += " + DtM" + std::to_string(m) + " - KtM" + std::to_string(m);
    return e;
}

// A mask means "begins with": "12" becomes "12%", while "12%" stays as it is. Wildcards inside the
// mask keep their LIKE meaning.
std::string LikePattern(const std::string& mask) {
    return !mask.empty() && mask.back() == '%' ? mask : mask + "%";
}

// The mark is compared as text, so 1, "True" and "t" all count as blocked. Null and other values
// mean not blocked.
bool IsBlockedMark(const data::Value& v) {
    if (v.IsNull())
        return false;
    const std::string s = core::Trim(v.AsString());
    return s == "1" || core::SameText(s, "True") || core::SameText(s, "T");
}

// Runs before the database is touched. Month 0 is valid and asks for the year's opening; the cap
// on masks also bounds the number of LIKE terms and bound values in StockList's query.
void CheckRequest(const StockListRequest& r) {
    if (core::Trim(r.Kind).empty() || r.Kind.size() > kMaxKindLength)
        throw core::Error("Невалиден вид наличност или сметка");
    if (r.Year < 1900 || r.Year > 9999)
        throw core::Error("Невалидна година");
    if (r.Month < 0 || r.Month > 12)
        throw core::Error("Невалиден месец");
    if (r.Warehouse.size() > kMaxKindLength)
        throw core::Error("Невалиден склад");
    if (r.MatMasks.size() > kMaxStockMasks)
        throw core::Error("Твърде много шаблони за кода на артикула");
    for (const auto& m : r.MatMasks)
        if (m.size() > kMaxMaskLength)
            throw core::Error("Твърде дълъг шаблон за кода на артикула");
}

} // namespace

// The line break is the separator, so a mask must not contain one. SplitStockMasks reverses this,
// apart from empty masks, which it drops.
std::string JoinStockMasks(const std::vector<std::string>& masks) {
    std::string s;
    for (std::size_t i = 0; i < masks.size(); ++i)
        s += (i ? "\n" : "") + masks[i];
    return s;
}

std::vector<std::string> SplitStockMasks(const std::string& text) {
    std::vector<std::string> masks;
    std::size_t start = 0;
    // The condition admits start == size, where substr legally returns an empty part, so a
    // trailing line break ends the loop cleanly. "A\n\nB" gives A and B.
    while (start <= text.size() && !text.empty()) {
        const auto end = text.find('\n', start);
        const std::string part =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!part.empty())
            masks.push_back(part);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return masks;
}

std::vector<StockListRow> StockList(data::Session& db, const StockListRequest& r) {
    CheckRequest(r);
    if (!IsIdentifier(r.NameTable) || !db.TableExists("DBKart", r.NameTable))
        throw core::Error("Картотеката " + r.NameTable + " липсва");
    const auto fields = NameTableFields(db, r.NameTable);
    const std::string idField = Field(fields, r.IdField, r.NameTable);
    const std::string textField = Field(fields, r.TextField, r.NameTable);
    const std::string blockField =
        r.BlockedOnly ? Field(fields, "FlStop", r.NameTable) : std::string();
    const int sign = r.Sign < 0 ? -1 : 1;
    std::vector<std::string> masks;
    // Empty masks are skipped, since LikePattern would turn one into "%", which matches whatever
    // code is there and would cancel the other masks.
    for (const auto& m : r.MatMasks)
        if (!m.empty())
            masks.push_back(LikePattern(m));

    auto& d = db.Db();
    // The card's row of a code: its name and blocked mark; nullopt when there is none.
    auto lookup =
        d.Prepare("SELECT " + Quoted(textField) +
                  (r.BlockedOnly ? ", " + Quoted(blockField) : std::string()) + " FROM DBKart." +
                  Quoted(r.NameTable) + " WHERE " + Quoted(idField) + " = ?");
    struct Card {
        bool Exists = false;
        std::string Name;
        bool Blocked = false;
    };
    // Remembers codes without a card too, so a missing article is looked up once. The lambda
    // returns references into the map, which stay valid as later codes are added because std::map
    // does not move its elements.
    std::map<std::string, Card> cards;
    auto card = [&](const std::string& code) -> const Card& {
        auto it = cards.find(code);
        if (it != cards.end())
            return it->second;
        Card c;
        lookup.Reset();
        lookup.ClearBindings();
        lookup.Bind({data::Value(code)});
        if (lookup.Step()) {
            c.Exists = true;
            c.Name = lookup.ColumnText(0);
            // The second column is in the query just when BlockedOnly is set, so that test must
            // come first.
            c.Blocked = r.BlockedOnly && IsBlockedMark(lookup.ColumnValue(1));
        }
        return cards.emplace(code, std::move(c)).first->second;
    };

    // Keyed by (account, code) with quantity first and value second. The warehouse is left out of
    // the key, so the stock of several warehouses adds up into one row.
    std::map<std::pair<std::string, std::string>, std::pair<double, double>> sums;
    // The (account, code) stock the quality check holds in a warehouse listed.
    BatchBlocks blocks(db);
    std::set<std::pair<std::string, std::string>> blockedCodes;
    const std::string balance = BalanceExpr(r.Month);
    for (const auto& acc : KindAccounts(db, r.Kind)) {
        const std::string whCol = "An" + std::to_string(acc.WarehouseLevel);
        const std::string matCol = "An" + std::to_string(acc.MaterialLevel);
        std::string where = " WHERE Godina = ? AND Smetka = ?";
        // The values must follow the order of the question marks in the WHERE text: year, account,
        // warehouse if given, then the masks.
        std::vector<data::Value> params = {r.Year, acc.Account};
        if (!r.Warehouse.empty()) {
            where += " AND " + whCol + " = ?";
            params.emplace_back(r.Warehouse);
        }
        if (!masks.empty()) {
            std::string any;
            for (const auto& m : masks) {
                any += std::string(any.empty() ? "" : " OR ") + matCol + " LIKE ?";
                params.emplace_back(m);
            }
            where += " AND (" + any + ")";
        }
        for (const auto array : {DocumentArray::Archive, DocumentArray::Daily}) {
            // Reads one balance table into sums. It groups by warehouse although sums does not
            // keep it, because the blocked-batch check needs the warehouse of the stock.
            const auto read = [&](const std::string& stem, const std::string& kindCond, bool qty) {
                auto st = d.Prepare("SELECT " + whCol + ", " + matCol + ", SUM(" + balance +
                                    ") FROM " + ArrayTable(array, stem) + where + " AND " +
                                    kindCond + " GROUP BY " + whCol + ", " + matCol);
                st.Bind(params);
                while (st.Step()) {
                    const std::pair<std::string, std::string> key{acc.Account, st.ColumnText(1)};
                    auto& s = sums[key];
                    (qty ? s.first : s.second) += sign * st.ColumnDouble(2);
                    // Tested before the warehouses are lost in the sum. A balance that is zero at
                    // six decimals does not mark the code, so a held batch with nothing left in
                    // that warehouse has no effect.
                    if (qty && std::round(st.ColumnDouble(2) * 1e6) != 0 && !blocks.Empty() &&
                        blocks.Find(st.ColumnText(0), key.second))
                        blockedCodes.insert(key);
                    if (sums.size() > kMaxStockRows)
                        throw core::Error("Наличността има повече от " +
                                          std::to_string(kMaxStockRows) +
                                          " реда; стеснете търсенето");
                }
            };
            // Quantities and values come from separate tables and meet in sums under the same key.
            // With QtyOnly the second read is skipped and the values stay 0.
            read("S_AMK", r.SecondUnit ? "BelK = 2" : "BelK = 0", true);
            if (!r.QtyOnly)
                read("S_AMS", "BelS = 0", false);
        }
    }

    // Batches fold into their article unless listed by batches; an article holding a blocked
    // batch shows as blocked.
    std::map<std::pair<std::string, std::string>, std::pair<double, double>> rows;
    // Per row: how many codes folded into it, how many of them blocked.
    std::map<std::pair<std::string, std::string>, std::pair<int, int>> folded;
    for (const auto& [key, v] : sums) {
        std::string code = key.second;
        if (!r.ByBatches) {
            // The part after the last dot is taken as the batch, but just when the rest has a card
            // of its own. "A100.05" folds into "A100" if that card exists and otherwise stays
            // whole; a code starting with its only dot is not cut.
            const auto dot = code.rfind('.');
            if (dot != std::string::npos && dot > 0 && card(code.substr(0, dot)).Exists)
                code = code.substr(0, dot);
        }
        auto& t = rows[{key.first, code}];
        t.first += v.first;
        t.second += v.second;
        // Counts codes and not quantities. The two numbers later tell a fully blocked article from
        // a partly blocked one.
        auto& f = folded[{key.first, code}];
        ++f.first;
        f.second += blockedCodes.contains(key) ? 1 : 0;
    }
    std::vector<StockListRow> out;
    for (const auto& [key, v] : rows) {
        // Rounding to six decimals removes the residue of floating-point sums: 0.1 + 0.2 - 0.3
        // leaves about 5.6e-17, which would otherwise keep an empty row in the list.
        const double qty = std::round(v.first * 1e6) / 1e6;
        const double value = std::round(v.second * 1e6) / 1e6;
        // A row with no quantity but a remaining value stays listed, unless quantities alone were
        // asked for.
        if (qty == 0 && (value == 0 || r.QtyOnly))
            continue;
        const Card& c = card(key.second);
        const auto [codes, blocked] = folded[key];
        // A row qualifies by the mark on its card or by at least one held code folded into it.
        if (r.BlockedOnly && !c.Blocked && blocked == 0)
            continue;
        // The state follows the held codes and not the card's mark: with 3 codes folded, 0 held
        // gives an empty state, 3 give kBlockedState, and 1 or 2 give kPartlyBlockedState.
        out.push_back({key.first, key.second, c.Name, qty, value,
                       blocked == 0       ? ""
                       : blocked == codes ? kBlockedState
                                          : kPartlyBlockedState});
    }
    return out;
}

namespace {

// The subject's accounts: a kind's accounts, or the one account after "M:", "S:", "GP:".
std::vector<AccountLevels> SubjectAccounts(data::Session& db, const std::string& subject) {
    // Everything up to the first colon is dropped without being checked: "M:302" looks up "302".
    // KindAccounts still tries that text as a kind first and takes it as an account when no kind
    // matches.
    const auto colon = subject.find(':');
    if (colon == std::string::npos)
        return KindAccounts(db, subject);
    const std::string account = core::Trim(subject.substr(colon + 1));
    if (account.empty())
        throw core::Error("Невалиден вид наличност или сметка");
    return KindAccounts(db, account);
}

// A missing table or row, text that is no integer, and a number outside 0 to 6 give the fallback.
// The result becomes a power of ten in RoundStockUp, so the range matters.
int SettingDecimals(data::Session& db, int key, int fallback) {
    if (!db.TableExists("DBSys", "ASYS"))
        return fallback;
    const auto v = db.Db().QueryValue("SELECT Nastr FROM DBSys.ASYS WHERE VidRab = 4 AND "
                                      "SubRab = 802 AND Nomer = 700 AND VidNastr = ?",
                                      {data::Value(key)});
    if (v.IsNull())
        return fallback;
    const auto n = core::TryStrToInt(core::Trim(v.AsString()));
    return n && *n >= 0 && *n <= 6 ? *n : fallback;
}

// The codes of a comma-separated warehouse list, blanks dropped.
std::vector<std::string> WarehouseCodes(const std::string& text) {
    // Blank entries vanish, so "01, ,02," gives 01 and 02. A text with no codes gives an empty
    // list, which SumStockPlaces reads as no limit on warehouses.
    std::vector<std::string> codes;
    std::size_t start = 0;
    while (start <= text.size()) {
        const auto comma = text.find(',', start);
        const std::string code = core::Trim(
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (!code.empty())
            codes.push_back(code);
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return codes;
}

void CheckStockAtDate(const StockAtDateRequest& r) {
    if (core::Trim(r.Subject).empty() || r.Subject.size() > kMaxKindLength)
        throw core::Error("Невалиден вид наличност или сметка");
    // The bound on the whole text comes first, so an oversized list is refused before it is split
    // and its codes counted.
    if (r.Warehouse.size() > kMaxStockWarehouses * (kMaxKindLength + 1) ||
        WarehouseCodes(r.Warehouse).size() > kMaxStockWarehouses ||
        r.Article.size() > kMaxMaskLength)
        throw core::Error("Невалиден склад или артикул");
    for (const auto* f : {&r.Group, &r.SubGroup, &r.Kind, &r.OrderNo, &r.ThirdLevel})
        if (f->size() > kMaxKindLength)
            throw core::Error("Невалиден филтър на наличността");
    for (const auto& code : WarehouseCodes(r.Warehouse))
        if (code.size() > kMaxKindLength)
            throw core::Error("Невалиден склад или артикул");
    const int year = core::DecodeDate(r.Date).year;
    if (year < 1900 || year > 9999)
        throw core::Error("Невалидна дата");
}

// The year's opening and turnovers up to the date of one place.
struct StockSums {
    // The names starting with S hold amounts and those starting with K quantities; ng is the
    // opening, dt the debit and kt the credit turnover.
    double Kng = 0, Sng = 0, Kdt = 0, KKt = 0, Sdt = 0, Skt = 0;
    void Add(const StockSums& o) {
        Kng += o.Kng;
        Sng += o.Sng;
        Kdt += o.Kdt;
        KKt += o.KKt;
        Sdt += o.Sdt;
        Skt += o.Skt;
    }
};

// (account, warehouse, code, third level) of a place; the third level stays empty unless asked.
using PlaceKey = std::tuple<std::string, std::string, std::string, std::string>;

// The opening and the turnovers up to the date of every place of the subject's accounts within
// the request's warehouses and article; refused past kMaxStockRows places.
std::map<PlaceKey, StockSums> SumStockPlaces(data::Session& db, const StockAtDateRequest& r) {
    const int year = core::DecodeDate(r.Date).year;
    // The time of day is cut off and the date bound as ISO text, whose alphabetical order is also
    // the order of the dates.
    const std::string date = core::ToIsoDate(core::DateOf(r.Date));
    const std::vector<std::string> warehouses = WarehouseCodes(r.Warehouse);
    std::map<PlaceKey, StockSums> sums;
    for (const auto& acc : SubjectAccounts(db, r.Subject)) {
        const std::string wh = "An" + std::to_string(acc.WarehouseLevel);
        const std::string mat = "An" + std::to_string(acc.MaterialLevel);
        std::string cond = " AND Smetka = ?";
        // These values fill the question marks of cond in the same order. Both are shared by the
        // parts of the union, so a new condition must extend the two together.
        std::vector<data::Value> filter = {acc.Account};
        if (!warehouses.empty()) {
            std::string list;
            for (const auto& code : warehouses) {
                list += list.empty() ? "?" : ", ?";
                filter.emplace_back(code);
            }
            cond += " AND " + wh + " IN (" + list + ")";
        }
        if (!r.Article.empty()) {
            cond += " AND (" + mat + " = ? OR substr(" + mat + ", 1, ?) = ?)";
            filter.emplace_back(r.Article);
            filter.emplace_back(static_cast<std::int64_t>(r.Article.size() + 1));
            filter.emplace_back(r.Article + ".");
        }
        if (!r.ThirdLevel.empty()) {
            cond += " AND An3 = ?";
            filter.emplace_back(r.ThirdLevel);
        }
        // Without ByThirdLevel the constant '' puts the places of one warehouse and article into a
        // single group, whatever their An3.
        const std::string third = r.ByThirdLevel ? "An3" : "''";
        // Kng, Sng, Kdt, KKt, Sdt, Skt from the openings and the lines of both arrays.
        const std::string cols =
            "SELECT " + wh + " AS Wh, " + mat + " AS Mat, COALESCE(" + third + ", '') AS Un, ";
        const std::string opening = "DtNach - KtNach";
        std::string sql = "SELECT Wh, Mat, Un, SUM(Kng), SUM(Sng), SUM(Kdt), SUM(KKt), "
                          "SUM(Sdt), SUM(Skt) FROM (";
        std::vector<data::Value> params;
        bool first = true;
        // Adds one SELECT to the union with its own copy of the bound values: year, then the date
        // if the part has one, then the filter. This must match the order of the question marks in
        // the text.
        const auto part = [&](const std::string& values, const std::string& table,
                              const std::string& where, bool withDate) {
            sql += (first ? "" : " UNION ALL ") + cols + values + " FROM " + table +
                   " WHERE Godina = ?" + where + cond;
            first = false;
            params.emplace_back(year);
            if (withDate)
                params.emplace_back(date);
            params.insert(params.end(), filter.begin(), filter.end());
        };
        for (const auto array : {DocumentArray::Archive, DocumentArray::Daily}) {
            // This part must come first: a UNION ALL takes its column names from the first SELECT,
            // and the outer sums refer to Kng to Skt. The later parts fill the same six positions
            // with bare values.
            part(opening + " AS Kng, 0 AS Sng, 0 AS Kdt, 0 AS KKt, 0 AS Sdt, 0 AS Skt",
                 ArrayTable(array, "S_AMK"), " AND BelK = 0", false);
            part("0, " + opening + ", 0, 0, 0, 0", ArrayTable(array, "S_AMS"), " AND BelS = 0",
                 false);
        }
        // The turnovers come from dated lines and not from monthly columns, so the stock can be
        // cut at a day inside a month. Together with the year condition this covers the year's
        // lines up to and including the date.
        for (const auto array : {DocumentArray::Archive, DocumentArray::Daily})
            part("0, 0, KolDt, KolKt, SumDt, SumKt", ArrayTable(array, "S_MST"),
                 " AND DataSch <= ? AND BelK = 0", true);
        sql += ") GROUP BY Wh, Mat, Un";
        auto st = db.Db().Prepare(sql);
        st.Bind(params);
        while (st.Step()) {
            StockSums s;
            s.Kng = st.ColumnDouble(3);
            s.Sng = st.ColumnDouble(4);
            s.Kdt = st.ColumnDouble(5);
            s.KKt = st.ColumnDouble(6);
            s.Sdt = st.ColumnDouble(7);
            s.Skt = st.ColumnDouble(8);
            sums[{acc.Account, st.ColumnText(0), st.ColumnText(1), st.ColumnText(2)}].Add(s);
            // Checked while reading, so a request that is too wide stops early instead of filling
            // the memory. It counts places before batches fold and before the card filters.
            if (sums.size() > kMaxStockRows)
                throw core::Error("Наличността има повече от " + std::to_string(kMaxStockRows) +
                                  " реда; стеснете търсенето");
        }
    }
    return sums;
}

// An article's card with its group names, read once per code.
struct ArticleCard {
    bool Exists = false;
    std::string Name, FirstMr, Unit, Gr, GrCh, GrChCh;
    bool Blocked = false;
    std::string EngName, AltName, AltNum, GroupName, SubGroupName, KindName, Location;
};

// Keeps one prepared query and a map of the answers, codes without a card included. MergeBatches
// and StockAtDate share one instance, so a card read while folding is not read again for filtering
// or naming. The references that Of returns last as long as the object.
class ArticleCards {
public:
    // The left joins keep an article whose unit or group is missing, with those names empty. MAX
    // in the subquery reduces several ExtendMat rows to one value. Of reads the columns by
    // position, so a change to this list must be repeated there.
    explicit ArticleCards(data::Database& d)
        : lookup_(d.Prepare(
              "SELECT M.Text_Text, M.FirstMr, Mr.TextS_Text, M.Gr, M.GrCh, M.GrChCh, M.FlStop, "
              "M.Text_EngText, M.Text_AltText, M.AltNum, G.Text_Text, GC.Text_Text, "
              "GCC.Text_Text, (SELECT MAX(E.E3) FROM DBKart.ExtendMat E WHERE E.ID = M.Id) "
              "FROM DBKart.Mat M LEFT JOIN DBKart.Mrka Mr ON Mr.Id = M.FirstMr "
              "LEFT JOIN DBKart.MatGr G ON G.Id = M.Gr "
              "LEFT JOIN DBKart.MatGrCh GC ON GC.Id = M.Gr AND GC.Id1 = M.GrCh "
              "LEFT JOIN DBKart.MatGrChCh GCC ON GCC.Id = M.Gr AND GCC.Id1 = M.GrCh AND "
              "GCC.Id2 = M.GrChCh WHERE M.Id = ?")) {}

    const ArticleCard& Of(const std::string& code) {
        auto it = cards_.find(code);
        if (it != cards_.end())
            return it->second;
        ArticleCard c;
        // The statement is reused for the next code, and SQLite needs a reset before new values
        // can be bound.
        lookup_.Reset();
        lookup_.ClearBindings();
        lookup_.Bind({data::Value(code)});
        if (lookup_.Step()) {
            c.Exists = true;
            c.Name = lookup_.ColumnText(0);
            c.FirstMr = lookup_.ColumnText(1);
            c.Unit = lookup_.ColumnText(2);
            c.Gr = lookup_.ColumnText(3);
            c.GrCh = lookup_.ColumnText(4);
            c.GrChCh = lookup_.ColumnText(5);
            c.Blocked = IsBlockedMark(lookup_.ColumnValue(6));
            c.EngName = lookup_.ColumnText(7);
            c.AltName = lookup_.ColumnText(8);
            c.AltNum = lookup_.ColumnText(9);
            c.GroupName = lookup_.ColumnText(10);
            c.SubGroupName = lookup_.ColumnText(11);
            c.KindName = lookup_.ColumnText(12);
            c.Location = lookup_.ColumnText(13);
        }
        return cards_.emplace(code, std::move(c)).first->second;
    }

private:
    data::Statement lookup_;
    std::map<std::string, ArticleCard> cards_;
};

// The articles of the order's lines; empty without an order.
std::set<std::string> OrderedArticles(data::Session& db, const std::string& orderNo) {
    std::set<std::string> ordered;
    // An order number with no table behind it also gives the empty set. StockAtDate tells "no
    // order" from "order without articles" by the number itself.
    if (core::Trim(orderNo).empty() || !db.TableExists("DBSys", "ZaiaveniKol"))
        return ordered;
    auto st = db.Db().Prepare("SELECT DISTINCT St FROM DBSys.ZaiaveniKol WHERE NDoc = ?");
    st.Bind({data::Value(core::Trim(orderNo))});
    while (st.Step())
        ordered.insert(core::Trim(st.ColumnText(0)));
    return ordered;
}

// The decimals of quantities, amounts and prices of the firm's settings.
struct StockDecimals {
    int Qty = 0, Amount = 0, Price = 0;
};

// A place's stock once batches have folded into their article.
struct MergedPlace {
    // Sums holds the openings and turnovers for display, while Qty and Value add up the stock of
    // the places already rounded one by one. The totals may therefore differ slightly from opening
    // plus turnovers.
    StockSums Sums;
    double Qty = 0, Value = 0;
    std::string FirstBatch;
};

// A place whose stock is zero in quantity and in value (each at its own decimals) is left out
// before batches fold into their article (unless by batches); the first batch kept names the
// merged row.
std::map<PlaceKey, MergedPlace> MergeBatches(const std::map<PlaceKey, StockSums>& sums,
                                             bool byBatches, const StockDecimals& dec,
                                             ArticleCards& cards) {
    std::map<PlaceKey, MergedPlace> rows;
    for (const auto& [key, v] : sums) {
        StockSums s = v;
        // The opening shown is rounded, while the turnovers stay as read. StockOfPlace gets the
        // unrounded opening from v because it does this rounding itself.
        s.Kng = RoundStockUp(s.Kng, dec.Qty);
        s.Sng = RoundStockUp(s.Sng, dec.Amount);
        const PlaceStock place =
            StockOfPlace(v.Kng, v.Sng, s.Kdt, s.KKt, s.Sdt, s.Skt, dec.Qty, dec.Amount);
        // Dropped before folding, so an exhausted batch neither names the merged row nor adds its
        // turnovers to it.
        if (place.IsZero())
            continue;
        const double qty = place.Qty, value = place.Value;
        const std::string& full = std::get<2>(key);
        std::string code = full;
        if (!byBatches) {
            const auto dot = code.rfind('.');
            if (dot != std::string::npos && dot > 0 && cards.Of(code.substr(0, dot)).Exists)
                code = code.substr(0, dot);
        }
        // The map is walked in key order, so within one account, warehouse and third level the
        // batch that creates the row has the lowest code among those kept.
        auto [it, added] =
            rows.try_emplace({std::get<0>(key), std::get<1>(key), code, std::get<3>(key)});
        MergedPlace& m = it->second;
        if (added)
            m.FirstBatch = full;
        m.Sums.Add(s);
        // Adds amounts that are already rounded up: two batches of 0.0004 at three decimals count
        // 0.001 each and give 0.002, where rounding their sum once would give 0.001.
        m.Qty += qty;
        m.Value += value;
    }
    return rows;
}

// Whether the article's card passes the request's group, subgroup, kind and blocked filters.
bool CardPasses(const ArticleCard& c, const StockAtDateRequest& r) {
    // An empty filter lets everything pass. Blocked 1 keeps the blocked articles, 2 the others,
    // and a different value does not filter. An article without a card has empty groups and counts
    // as not blocked.
    return !((!r.Group.empty() && c.Gr != r.Group) ||
             (!r.SubGroup.empty() && c.GrCh != r.SubGroup) ||
             (!r.Kind.empty() && c.GrChCh != r.Kind) || (r.Blocked == 1 && !c.Blocked) ||
             (r.Blocked == 2 && c.Blocked));
}

StockAtDateRow StockRow(const PlaceKey& key, const MergedPlace& m, const StockDecimals& dec) {
    const double qty = RoundStockUp(m.Qty, dec.Qty);
    const double value = RoundStockUp(m.Value, dec.Amount);
    StockAtDateRow row;
    row.Account = std::get<0>(key);
    row.Warehouse = std::get<1>(key);
    row.Article = std::get<2>(key);
    row.ThirdLevel = std::get<3>(key);
    row.Qty = qty;
    row.Value = value;
    // A zero quantity would divide by zero, so the price is 0 then, as it is for a zero value.
    // Otherwise it is rounded up like the stock: 10 / 3 at four decimals gives 3.3334.
    row.UnitValue = qty == 0 || value == 0 ? 0 : RoundStockUp(value / qty, dec.Price);
    row.OpeningQty = m.Sums.Kng;
    row.OpeningValue = m.Sums.Sng;
    row.DebitQty = m.Sums.Kdt;
    row.CreditQty = m.Sums.KKt;
    row.DebitValue = m.Sums.Sdt;
    row.CreditValue = m.Sums.Skt;
    row.FirstBatch = m.FirstBatch;
    return row;
}

void NameRow(StockAtDateRow& row, const ArticleCard& c) {
    row.Name = c.Name;
    row.FirstMr = c.FirstMr;
    row.Unit = c.Unit;
    row.Gr = c.Gr;
    row.GrCh = c.GrCh;
    row.GrChCh = c.GrChCh;
    row.GroupName = c.GroupName;
    row.SubGroupName = c.SubGroupName;
    row.KindName = c.KindName;
    row.EngName = c.EngName;
    row.AltName = c.AltName;
    row.AltNum = c.AltNum;
    row.Location = c.Location;
}

void NameWarehouses(data::Database& d, std::vector<StockAtDateRow>& out) {
    auto st = d.Prepare("SELECT Text_Text FROM DBKart.Skld WHERE Id = ?");
    std::map<std::string, std::string> names;
    for (auto& row : out) {
        // Rows repeat the same few warehouses, so a name is read once and kept. A code without a
        // card is kept as an empty name and not looked up again.
        auto it = names.find(row.Warehouse);
        if (it == names.end()) {
            st.Reset();
            st.ClearBindings();
            st.Bind({data::Value(row.Warehouse)});
            it = names.emplace(row.Warehouse, st.Step() ? st.ColumnText(0) : std::string()).first;
        }
        row.WarehouseName = it->second;
    }
}

} // namespace

double RoundStockUp(double v, int decimals) {
    const double p = std::pow(10.0, decimals);
    // The inner rounding to six places keeps floating-point noise from adding a whole unit: 0.07 *
    // 100 comes out slightly above 7, and a bare ceil would give 0.08. Negative numbers move
    // towards zero, so -1.239 at two decimals becomes -1.23.
    const double r = std::ceil(std::round(v * p * 1e6) / 1e6) / p;
    // Turns a negative zero into a plain one: -0.001 at two decimals would otherwise come back as
    // -0.
    return r == 0 ? 0.0 : r;
}

// Rounds the opening first and then the sum, and the order shows in the result. At three decimals
// an opening of 1.0004 becomes 1.001, and with a turnover of 0.0005 the stock is 1.002; rounding
// once at the end would give 1.001.
PlaceStock StockOfPlace(double openingQty, double openingValue, double debitQty, double creditQty,
                        double debitValue, double creditValue, int qtyDecimals,
                        int amountDecimals) {
    return {
        RoundStockUp(RoundStockUp(openingQty, qtyDecimals) + (debitQty - creditQty), qtyDecimals),
        RoundStockUp(RoundStockUp(openingValue, amountDecimals) + (debitValue - creditValue),
                     amountDecimals)};
}

std::vector<StockAtDateRow> StockAtDate(data::Session& db, const StockAtDateRequest& r) {
    CheckStockAtDate(r);
    const std::map<PlaceKey, StockSums> sums = SumStockPlaces(db, r);
    ArticleCards cards(db.Db());
    // Kept apart from the set of articles: for an order without lines the set is empty and no row
    // passes, whereas without an order number the test is skipped.
    const bool byOrder = !core::Trim(r.OrderNo).empty();
    const std::set<std::string> ordered = OrderedArticles(db, r.OrderNo);
    // The settings are given in the field order of StockDecimals: quantity from key 2 (3 by
    // default), amount from key 1 (2), price from key 7 (4).
    const StockDecimals dec{SettingDecimals(db, 2, 3), SettingDecimals(db, 1, 2),
                            SettingDecimals(db, 7, 4)};
    const std::map<PlaceKey, MergedPlace> rows = MergeBatches(sums, r.ByBatches, dec, cards);
    // Without a filter and without names the final loop needs no cards, so those queries are
    // saved. Folding by batches may still read some.
    const bool filtered = !r.Group.empty() || !r.SubGroup.empty() || !r.Kind.empty() ||
                          r.Blocked == 1 || r.Blocked == 2;
    std::vector<StockAtDateRow> out;
    for (const auto& [key, m] : rows) {
        const std::string& code = std::get<2>(key);
        // The order may name the article or a batch, so a merged row is looked up by its article
        // code and by its first batch.
        if (byOrder && !ordered.count(code) && !ordered.count(m.FirstBatch))
            continue;
        if ((filtered || r.WithNames) && !CardPasses(cards.Of(code), r))
            continue;
        StockAtDateRow row = StockRow(key, m, dec);
        if (r.WithNames)
            NameRow(row, cards.Of(code));
        out.push_back(std::move(row));
    }
    // Done after filtering, so names are read just for the warehouses that remain in the result.
    if (r.WithNames)
        NameWarehouses(db.Db(), out);
    return out;
}

namespace {

bool NalKumData(const server::CallContext& /*ctx*/, server::FirmSession& firm,
                const std::string& SM, const std::string& Skl, const std::string& Mat,
                const std::string& KumData, data::Bytes& ResCDS, std::int64_t& ResSize,
                std::int64_t& ResIdx, const bool& ObPartidi, const std::string& /*SID*/,
                const bool& PopylvanePoleta, const std::string& FiltGr,
                const std::string& FiltSubGr, const std::string& FiltVid,
                const std::int32_t& BlockedFilt, const std::string& FiltZNum) {
    // The outputs are cleared before anything can throw or return, so a caller does not find the
    // data of an earlier call in them.
    ResCDS.clear();
    ResSize = 0;
    ResIdx = 0;
    const auto date = core::TryStrToDate(core::Trim(KumData));
    if (!date)
        throw core::Error("Невалидна дата: " + KumData);
    StockAtDateRequest r;
    r.Subject = core::Trim(SM);
    r.Warehouse = core::Trim(Skl);
    r.Article = core::Trim(Mat);
    r.Date = *date;
    r.ByBatches = ObPartidi;
    r.WithNames = PopylvanePoleta;
    r.Group = core::Trim(FiltGr);
    r.SubGroup = core::Trim(FiltSubGr);
    r.Kind = core::Trim(FiltVid);
    r.Blocked = BlockedFilt;
    r.OrderNo = core::Trim(FiltZNum);
    const auto rows = StockAtDate(firm.Data(), r);
    // No stock is answered with false and an empty stream, unlike GetNalichnost, which sends a
    // dataset without rows and returns true.
    if (rows.empty())
        return false;
    // The first six columns (and the three names after them) are what the older callers read;
    // the opening, the turnovers and the names of the stock-at-date report follow.
    const bool merged = !ObPartidi;
    data::MemTable t;
    t.AddFieldDef("Smetka", data::FieldType::String, 20);
    t.AddFieldDef("An1", data::FieldType::String, 30);
    t.AddFieldDef("An2", data::FieldType::String, 30);
    t.AddFieldDef("NalKol", data::FieldType::Float);
    t.AddFieldDef("NalSum", data::FieldType::Float);
    t.AddFieldDef("NalEdc", data::FieldType::Float);
    if (PopylvanePoleta) {
        t.AddFieldDef("Text_Text", data::FieldType::String, 120);
        t.AddFieldDef("FirstMr", data::FieldType::String, 10);
        t.AddFieldDef("TextS_Text", data::FieldType::String, 10);
    }
    // Amount comes before quantity for the opening, and the turnovers follow as two amounts and
    // two quantities. AppendRecord takes values by position, so the list of doubles in the row
    // loop must keep this order.
    for (const char* f : {"Sng", "Kng", "Sdt", "Skt", "Kdt", "KKt"})
        t.AddFieldDef(f, data::FieldType::Float);
    // The first batch has a column just when batches are merged; listed by batches, An2 already
    // holds the full code.
    if (merged)
        t.AddFieldDef("Cod", data::FieldType::String, 30);
    if (PopylvanePoleta) {
        for (const char* f : {"Gr", "GrCh", "GrChCh"})
            t.AddFieldDef(f, data::FieldType::String, 20);
        for (const char* f : {"Ime_Gr", "Ime_GrCh", "Ime_GrChCh", "Skld", "Mat", "Mrka"})
            t.AddFieldDef(f, data::FieldType::String, 120);
        t.AddFieldDef("Text_EngText", data::FieldType::String, 120);
        t.AddFieldDef("Text_AltText", data::FieldType::String, 120);
        t.AddFieldDef("AltNum", data::FieldType::String, 30);
        t.AddFieldDef("Miasto", data::FieldType::String, 40);
    }
    t.CreateDataSet();
    for (const auto& row : rows) {
        std::vector<data::Value> values = {data::Value(row.Account), data::Value(row.Warehouse),
                                           data::Value(row.Article), data::Value(row.Qty),
                                           data::Value(row.Value),   data::Value(row.UnitValue)};
        if (PopylvanePoleta) {
            values.emplace_back(row.Name);
            values.emplace_back(row.FirstMr);
            values.emplace_back(row.Unit);
        }
        for (const double v : {row.OpeningValue, row.OpeningQty, row.DebitValue, row.CreditValue,
                               row.DebitQty, row.CreditQty})
            values.emplace_back(v);
        if (merged)
            values.emplace_back(row.FirstBatch);
        if (PopylvanePoleta) {
            // Thirteen values for the thirteen text columns declared above, in the same order. The
            // warehouse name goes to Skld, the article name to Mat and the unit to Mrka, the last
            // two repeating Text_Text and TextS_Text.
            for (const std::string* s :
                 {&row.Gr, &row.GrCh, &row.GrChCh, &row.GroupName, &row.SubGroupName, &row.KindName,
                  &row.WarehouseName, &row.Name, &row.Unit, &row.EngName, &row.AltName, &row.AltNum,
                  &row.Location})
                values.emplace_back(*s);
        }
        t.AppendRecord(values);
    }
    ResCDS = data::SaveDataSetToBytes(t);
    ResSize = static_cast<std::int64_t>(ResCDS.size());
    return true;
}

bool GetNalichnost(const server::CallContext& /*ctx*/, server::FirmSession& firm,
                   data::Bytes& ResStream, std::int64_t& ResSize, std::int64_t& ResIdx,
                   const std::string& Kind, const std::int32_t& Godina, const std::int32_t& Mesec,
                   const std::int32_t& SGodina, const std::string& AnSklad,
                   const std::string& MatMask, const std::string& Alias, const std::string& TbName,
                   const std::string& IDField, const std::string& TextField,
                   const std::int32_t& Znak, const bool& PoPartidi, const bool& /*AutoPRT*/,
                   const bool& PoVtoraMiarka, const bool& KolOnly, const bool& BlockedOnly) {
    ResStream.clear();
    ResSize = 0;
    ResIdx = 0;
    // The alias is checked and then not used further: StockList reads names from DBKart. A leading
    // @ is dropped first, so "@DBKart" passes like "DBKart", and an empty alias passes too.
    std::string alias = Alias;
    if (!alias.empty() && alias.front() == '@')
        alias.erase(0, 1);
    if (!alias.empty() && !core::SameText(alias, "DBKart") && !core::SameText(alias, "FBDATA"))
        throw core::Error("Имената на артикулите се четат само от картотеките");
    StockListRequest r;
    r.Kind = Kind;
    // A zero Godina means that the caller gave no year, and SGodina is taken instead.
    r.Year = Godina != 0 ? Godina : SGodina;
    r.Month = Mesec;
    r.Warehouse = AnSklad;
    r.MatMasks = SplitStockMasks(MatMask);
    // Empty names leave the defaults of StockListRequest in place. Given names are verified in
    // StockList against the tables and fields that exist.
    if (!TbName.empty())
        r.NameTable = TbName;
    if (!IDField.empty())
        r.IdField = IDField;
    if (!TextField.empty())
        r.TextField = TextField;
    r.Sign = Znak < 0 ? -1 : 1;
    r.ByBatches = PoPartidi;
    r.SecondUnit = PoVtoraMiarka;
    r.QtyOnly = KolOnly;
    r.BlockedOnly = BlockedOnly;
    const auto rows = StockList(firm.Data(), r);
    data::MemTable t;
    t.AddFieldDef("Cod", data::FieldType::String, 20);
    t.AddFieldDef("Shiff", data::FieldType::String, 30);
    t.AddFieldDef("Name", data::FieldType::String, 250);
    t.AddFieldDef("Kol", data::FieldType::Float);
    t.AddFieldDef("Stojn", data::FieldType::Float);
    t.AddFieldDef("QState", data::FieldType::String, 20);
    t.CreateDataSet();
    for (const auto& row : rows)
        t.AppendRecord({data::Value(row.Account), data::Value(row.Code), data::Value(row.Name),
                        data::Value(row.Qty), data::Value(row.Value),
                        data::Value(row.QualityState)});
    ResStream = data::SaveDataSetToBytes(t);
    ResSize = static_cast<std::int64_t>(ResStream.size());
    return true;
}

} // namespace

// The handlers are bound to their rights here. NalKumData joins the menu group of the document
// windows with several features, since a user of a report may lack the documents' menu.
void RegisterStockAvailability(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    // The stock pick list of the document windows.
    registry.Register<op::GetNalichnost>(&GetNalichnost, server::RightsOfMenuGroup(1));
    // The stock at a day: the document windows, the stock revaluation, the stock reports and the
    // agents' FTP export, which sends it.
    registry.Register<op::NalKumData>(
        &NalKumData,
        server::JoinRights(
            server::RightsOfMenuGroup(1),
            server::RightsOfFeatures({"ReportStockAtDate", "ReportStockByMol", "ReportStockMonthly",
                                      "RunStockRevaluation", "TFTP_Export"})));
}

} // namespace ledger
