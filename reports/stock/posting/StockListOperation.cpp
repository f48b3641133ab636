// The month-end stock list on the server: one grouped statement over both arrays of balances of
// every account of the subject, each article's catalogue row and price read once, the zero rows
// settled per row, then the rows ordered and handed over as they are held.
#include "reports/stock/posting/StockListOperation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <unordered_map>
#include <vector>

#include "catalogs/posting/CatalogOperations.h"
#include "platform/core/Amount.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/LargeAllocator.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/RowStore.h"
#include "platform/data/Session.h"
#include "reports/stock/posting/ReportCodes.h"
#include "reports/stock/posting/StockListRules.h"
#include "server/api/FirmSession.h"
#include "server/api/OperationRights.h"
#include "server/api/TServerMethods1Ops.h"
#include "server/api/UserRestrictions.h"

namespace stock {

namespace {

using data::FieldType;

// BuildStockListRows tests this before it adds a row, so a list of exactly 500000 rows passes and
// the next kept row throws. Rows dropped by the filters do not count. The cap also keeps row
// numbers well within the 32-bit indexes SortedRows returns.
constexpr int kMaxListRows = 500000;
// Tested after an account is added, so 100 accounts pass and the 101st throws. Each account adds
// up to four UNION ALL branches to the statement, at most 400, which stays under SQLite's default
// limit of 500 terms in a compound SELECT.
constexpr int kMaxAccounts = 100;

// An account of the balances and which of its analytic columns An1 to An5 hold the warehouse and
// the article. The two levels are bound as parameters, so the statement's text depends on the
// number of accounts and not on their levels.
struct ListAccount {
    std::string Account;
    int WarehouseLevel = 1, ArticleLevel = 2;
};

// Subjects 4 and 5 take the single account given in the request, with the warehouse at level 1 and
// the article at level 2. Subjects 1 to 3 read their accounts by kind. A blank account or another
// subject gives an empty list, which ends as a null result in BuildStockListRows.
std::vector<ListAccount> SubjectAccounts(data::Session& db, const StockListRequest& r) {
    std::vector<ListAccount> out;
    if (r.Subject == 4 || r.Subject == 5) {
        const std::string account = core::Trim(r.SubjectCode);
        if (!account.empty())
            out.push_back({account, 1, 2});
        return out;
    }
    static const char* const kinds[] = {"M", "S", "GP"};
    // This check must stay ahead of the query, because Subject - 1 indexes the array of three
    // kinds.
    if (r.Subject < 1 || r.Subject > 3)
        return out;
    auto q = db.Db().Prepare(
        "SELECT Smetka, Sklad, Mat FROM DBKont.ForGroup30 WHERE Kind = ?1 ORDER BY Smetka");
    q.Bind({data::Value(std::string(kinds[r.Subject - 1]))});
    while (q.Step()) {
        // A null level or one outside 1 to 5 falls back to the default. Without this, a stored 0
        // or 7 would reach the ELSE of LevelOf and silently read An5.
        const auto level = [&q](int i, int def) {
            const int v = q.ColumnIsNull(i) ? def : static_cast<int>(q.ColumnInt(i));
            return v >= 1 && v <= 5 ? v : def;
        };
        ListAccount a{core::Trim(q.ColumnText(0)), level(1, 1), level(2, 2)};
        // An account whose warehouse and article would come from the same column is left out. For
        // example, a null Sklad becomes 1, and with Mat = 1 both levels are 1, so the account is
        // skipped.
        if (!a.Account.empty() && a.WarehouseLevel != a.ArticleLevel)
            out.push_back(a);
        if (out.size() > static_cast<std::size_t>(kMaxAccounts))
            throw core::Error("Твърде много сметки за справката!");
    }
    return out;
}

// The analytic level chosen by the parameter p (1..5).
std::string LevelOf(const std::string& p) {
    // p is the text of a placeholder such as "?10", so the column is chosen when the statement
    // runs, from the level bound there.
    return "CASE " + p + " WHEN 1 THEN An1 WHEN 2 THEN An2 WHEN 3 THEN An3 WHEN 4 THEN An4 " +
           "ELSE An5 END";
}

// The balance at the end of month ?2 in ten-thousandths.
std::string BalanceExpr() {
    // The opening balance plus the movement of each month up to ?2: with ?2 = 3 only months 1 to 3
    // add anything. Whole ten-thousandths let SUM add integers without floating-point drift,
    // 12.3456 being held as 123456. ROUND comes before CAST because CAST alone would cut the
    // fraction off.
    std::string e = "DtNach - KtNach";
    for (int m = 1; m <= 12; ++m) {
        const std::string n = std::to_string(m);
        e += " + CASE WHEN ?2 >= " + n + " THEN DtM" + n + " - KtM" + n + " ELSE 0 END";
    }
    return "CAST(ROUND((" + e + ") * 10000) AS INTEGER)";
}

// The grouped balances: warehouse, article (NoMat), the article code whose catalogue row names
// it (NameMat), quantity and value in ten-thousandths, and the minimum when the list shows it.
// Rows come grouped by article first, so that each article's catalogue row is read once.
std::string GroupedStatement(const std::vector<ListAccount>& accounts, const StockListRequest& r) {
    // Kinds 6 and 7 value the stock at list prices read per article, so the value tables are not
    // scanned for them and V sums to 0.
    const bool values = r.Kind != 6 && r.Kind != 7;
    const std::string balance = BalanceExpr();
    std::string parts;
    for (std::size_t i = 0; i < accounts.size(); ++i) {
        // Parameters ?1 to ?8 belong to the whole list, and each account takes three more: the
        // first ?9 to ?11, the second ?12 to ?14. GroupedStockListStatement appends its values in
        // this same order, so the two must change together.
        const std::string sm = "?" + std::to_string(9 + 3 * i),
                          wl = "?" + std::to_string(10 + 3 * i),
                          al = "?" + std::to_string(11 + 3 * i);
        const std::string where =
            " WHERE Godina = ?1 AND Smetka = " + sm + " AND (?4 = '' OR " + LevelOf(wl) + " = ?4)";
        // Adds one branch with the columns warehouse, article, quantity and value, the one that
        // the table does not hold being 0, so that one grouping can sum both. It has to be UNION
        // ALL: a plain UNION would drop equal rows and lose their quantities.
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
    // Strips from the right every character that is not a dot, up to the last dot: "123.45"
    // becomes "123.", and the cut below removes that dot to leave "123". Only the last part goes,
    // so "A.1.2" counts under "A.1".
    const std::string lotCut = "rtrim(Art, replace(Art, '.', ''))";
    // Lots merge in the grouping itself: "code.lot" counts under "code", named by the code's own
    // row when it has one.
    const std::string cut = "CASE WHEN instr(Art, '.') > 0 THEN substr(" + lotCut + ", 1, length(" +
                            lotCut + ") - 1) ELSE Art END";
    // When lots merge, NameMat is the undotted code if the warehouse holds it, otherwise the
    // smallest lot code: "123.1" and "123.2" alone give NoMat "123" and NameMat "123.1". As this
    // is settled per warehouse, one NoMat can carry different NameMat values, which is why
    // ArticleReader compares both.
    const std::string grouping =
        r.MergeLots ? "SELECT Sklad, " + cut +
                          " AS NoMat, COALESCE(MAX(CASE WHEN instr(Art, '.') "
                          "= 0 THEN Art END), MIN(Art)) AS NameMat, SUM(Q) "
                          "AS Q, SUM(V) AS V FROM b GROUP BY 2, 1"
                    : "SELECT Sklad, Art AS NoMat, Art AS NameMat, SUM(Q) AS Q, SUM(V) AS V "
                      "FROM b GROUP BY Art, Sklad";
    const bool minimums = r.MissingFilter == 1 || r.MissingFilter == 2;
    if (!minimums)
        return "WITH b(Sklad, Art, Q, V) AS (" + parts + ") " + grouping;
    // The left join keeps rows that have no minimum, with a null in the sixth column. That column
    // exists only in this form of the statement, so the reader must test for the filter before
    // touching it. Subjects 4 and 5 match no WHEN and also give null.
    return "WITH b(Sklad, Art, Q, V) AS (" + parts + "), r AS (" + grouping +
           ") SELECT r.Sklad, r.NoMat, r.NameMat, r.Q, r.V, CASE ?7 WHEN 1 THEN Mk.Mat WHEN 2 "
           "THEN Mk.Stoka WHEN 3 THEN Mk.Prod END FROM r LEFT JOIN DBKart.kartminkols Mk ON "
           "Mk.ID = r.NameMat AND Mk.Sklad = r.Sklad";
}

// One article's catalogue row (always one row, nulls when the article has none), and whether
// it passes the group and subgroup filters.
std::string ArticleStatement(const StockListRequest& r) {
    // The joins and the subquery that a kind does not need are left out, but NULL or '' holds
    // their place, so the column numbers used in ArticleReader::Read are the same for every kind.
    // An article missing from the catalogue passes when both filters are blank; with a filter set,
    // the last column is null for it.
    const bool secondUnit = r.Kind == 4 || r.Kind == 5;
    const bool location = r.Kind == 2 || r.Kind == 7;
    return std::string("SELECT COALESCE(Mt.Gr, ''), Gr.Text_Text, CASE ?2 WHEN 2 THEN "
                       "Mt.Text_EngText WHEN 3 THEN Mt.Text_AltText ELSE Mt.Text_Text END, "
                       "M1.TextS_Text, ") +
           (secondUnit ? "M2.TextS_Text" : "NULL") + ", Mt.Koef, " +
           (location ? "COALESCE((SELECT MAX(E.E3) FROM DBKart.ExtendMat E WHERE E.ID = k.Id), '')"
                     : "''") +
           ", Mt.GrCh, (?3 = '' OR trim(Mt.Gr) = ?3) AND (?4 = '' OR trim(Mt.GrCh) = ?4) "
           "FROM (SELECT ?1 AS Id) k LEFT JOIN DBKart.Mat Mt ON Mt.Id = k.Id "
           "LEFT JOIN DBKart.MatGr Gr ON Gr.Id = Mt.Gr "
           "LEFT JOIN DBKart.Mrka M1 ON M1.Id = Mt.FirstMr " +
           (secondUnit ? "LEFT JOIN DBKart.Mrka M2 ON M2.Id = Mt.SecondMr" : "");
}

double Round(double v, int decimals) {
    const double f = std::pow(10.0, decimals);
    return std::round(v * f) / f;
}

// The decimals of a "#,##0.00"-style mask.
int MaskDecimals(const std::string& mask) {
    // Counts what follows the first dot: "#,##0.00" has 8 characters with the dot at index 5, so 8
    // - 5 - 1 = 2. A mask without a dot means whole numbers.
    const auto dot = mask.find('.');
    return dot == std::string::npos ? 0 : static_cast<int>(mask.size() - dot - 1);
}

std::string Text(const data::Statement& q, int i) {
    return q.ColumnIsNull(i) ? std::string() : q.ColumnText(i);
}

// A text as SQLite orders `length(x), x`: by its count of characters, then byte by byte.
int CompareByLength(const std::string& a, const std::string& b) {
    // Shorter codes come first, so "9" stands before "10", where a plain text comparison would put
    // "10" first. Zero is returned only for identical texts.
    const int la = core::Length(a), lb = core::Length(b);
    if (la != lb)
        return la < lb ? -1 : 1;
    return a.compare(b);
}

constexpr std::size_t kNoRow = static_cast<std::size_t>(-1);

// What the list shows of one article, read once for all its rows.
struct Article {
    std::string NoMat, NameMat;
    bool Passes = false;
    std::string Grupa, GrName, MatName, Measure, Measure2, Miasto, SubGr;
    bool NoName = true; // no name in the catalogue: first when sorted by name
    // Never zero after a catalogue read: a missing, unreadable or zero coefficient is taken as 1,
    // so Amount2 then equals Amount.
    double Koef = 1;
    double Price = 0;               // kinds 6 and 7
    // A half-open range of kept rows, [Begin, End). An article whose rows were all dropped has
    // Begin equal to End and places nothing in the sort.
    std::size_t Begin = 0, End = 0; // its rows, read one after another
    std::size_t FirstRow = kNoRow;  // its first row in the list, whose texts the others share
};

struct Warehouse {
    std::string Code, Name;
    // The warehouse's position in the sorted order, valid only once SortedRows has set it. It
    // differs from the index that ListRow holds, which is the order of first appearance.
    int Rank = 0;
    std::size_t FirstRow = kNoRow;
};

// Holds indexes into the warehouses and articles in place of their texts, which keeps a row small.
// The indexes hold because both collections only grow at the end while rows are read.
struct ListRow {
    double Amount, Value, MinKol;
    int Warehouse, Article;
};

// The rows as they are read, in blocks that never move: a list of a few hundred thousand rows
// is written once, not copied on every growth.
class ListRows {
public:
    std::size_t size() const { return size_; }
    // A new block is reserved in full whenever the size reaches a multiple of kBlock, so adding to
    // it never reallocates. Row 70000 lies in block 1 at place 4464.
    void push_back(const ListRow& row) {
        if (size_ % kBlock == 0)
            blocks_.emplace_back().reserve(kBlock);
        blocks_.back().push_back(row);
        ++size_;
    }
    const ListRow& operator[](std::size_t i) const { return blocks_[i / kBlock][i % kBlock]; }

private:
    static constexpr std::size_t kBlock = 65536;
    std::vector<std::vector<ListRow, core::LargeAllocator<ListRow>>> blocks_;
    std::size_t size_ = 0;
};

// The list's rows, handed to the data set as they are held (no per-row posting).
class StockListTable : public data::MemTable {
public:
    explicit StockListTable(data::RowStore rows) : rows_(std::move(rows)) {}

protected:
    void DoOpen() override { AdoptLoadedRows(std::move(rows_)); }

private:
    data::RowStore rows_;
};

// The order here fixes the column numbers 0 to 15 that ListTable writes by. A field inserted in
// the middle shifts every number after it.
std::vector<data::FieldDef> ListFields() {
    return {{"Sklad", FieldType::String, 30},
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
}

} // namespace

StockListStatement GroupedStockListStatement(data::Session& db, const StockListRequest& r) {
    const std::vector<ListAccount> accounts = SubjectAccounts(db, r);
    if (accounts.empty())
        return {};
    StockListStatement s;
    s.Sql = GroupedStatement(accounts, r);
    // These fill ?1 to ?8 in order. The empty values keep the positions of ?5, ?6 and ?8, so that
    // the accounts start at ?9. The third value picks the balance to count, 2 for kind 4 and 0 for
    // the other kinds.
    s.Values = {data::Value(r.Year),
                data::Value(r.Month),
                data::Value(r.Kind == 4 ? 2 : 0),
                data::Value(core::Trim(r.Warehouse)),
                data::Value(),
                data::Value(),
                data::Value(r.MissingFilter == 1 || r.MissingFilter == 2 ? r.Subject : 0),
                data::Value()};
    for (const ListAccount& a : accounts) {
        s.Values.emplace_back(a.Account);
        s.Values.emplace_back(a.WarehouseLevel);
        s.Values.emplace_back(a.ArticleLevel);
    }
    return s;
}

namespace {

// The articles in the order the rows name them, each read from the catalogue (with its list
// price for kinds 6 and 7) once for its run of rows.
class ArticleReader {
public:
    // Only a reference to the request is kept, so the request must outlive the reader. The filters
    // are trimmed here once because the statement compares them with trimmed catalogue codes.
    // Prices are asked for as of the last day of the report's month.
    ArticleReader(data::Session& db, const StockListRequest& r)
        : db_(db), r_(r), query_(db.Db().Prepare(ArticleStatement(r))), language_(r.Language),
          group_(core::Trim(r.Group)), subgroup_(core::Trim(r.Subgroup)),
          priced_(r.Kind == 6 || r.Kind == 7),
          lastDay_(core::EndOfMonth(core::EncodeDate(r.Year, r.Month, 1))) {}

    // The article of a row, read when it is not the current one; its rows begin at firstRow.
    Article& Current(std::string noMat, std::string nameMat, std::size_t firstRow) {
        // Only the last article is compared, which relies on the statement returning an article's
        // rows together. firstRow is the count of rows kept so far, so Begin points at the place
        // where this article's first kept row will go.
        if (articles_.empty() || articles_.back().NoMat != noMat ||
            articles_.back().NameMat != nameMat)
            Read(std::move(noMat), std::move(nameMat), firstRow);
        return articles_.back();
    }
    std::deque<Article>& All() { return articles_; }

private:
    void Read(std::string noMat, std::string nameMat, std::size_t firstRow);

    data::Session& db_;
    const StockListRequest& r_;
    data::Statement query_;
    const data::Value language_, group_, subgroup_;
    const bool priced_;
    const core::DateTime lastDay_;
    std::deque<Article> articles_; // never moved as it grows
};

void ArticleReader::Read(std::string noMat, std::string nameMat, std::size_t firstRow) {
    if (!articles_.empty() && articles_.back().NameMat == nameMat) {
        // Another code merged under the same named row: the same catalogue row.
        Article a = articles_.back();
        a.NoMat = std::move(noMat);
        // The copy brings the previous article's range with it, so the range is reset; otherwise
        // the rows of that article would be placed twice by SortedRows.
        a.Begin = a.End = firstRow;
        articles_.push_back(std::move(a));
        return;
    }
    Article a;
    a.NoMat = std::move(noMat);
    a.NameMat = std::move(nameMat);
    // The statement is reused for every article, and SQLite does not accept new bindings on a
    // stepped statement until it is reset.
    query_.Reset();
    query_.Bind({data::Value(a.NameMat), language_, group_, subgroup_});
    if (query_.Step()) {
        // A null means that a filter was set and the article has no group or subgroup to compare,
        // so it counts as not passing.
        a.Passes = !query_.ColumnIsNull(8) && query_.ColumnInt(8) != 0;
        a.Grupa = Text(query_, 0);
        a.GrName = Text(query_, 1);
        // Noted before Text turns the null into an empty string, because the sort by name puts a
        // missing name ahead of an empty one.
        a.NoName = query_.ColumnIsNull(2);
        a.MatName = Text(query_, 2);
        a.Measure = Text(query_, 3);
        a.Measure2 = Text(query_, 4);
        const auto koef = core::TryStrToFloat(core::Trim(Text(query_, 5)));
        a.Koef = koef && *koef != 0 ? *koef : 1.0;
        a.Miasto = Text(query_, 6);
        a.SubGr = Text(query_, 7);
    }
    // Articles that the filters reject are never priced. A negative price is treated as none: the
    // code up to its last dot is tried next, "123" for "123.45", and if that is negative too the
    // price is 0.
    if (a.Passes && priced_) {
        bool promo = false;
        double discount = 0;
        double price =
            catalogs::ArticleListPrice(db_, lastDay_, a.NameMat, r_.PriceList, "", promo, discount);
        const auto dot = a.NameMat.rfind('.');
        if (price < 0 && dot != std::string::npos)
            price = catalogs::ArticleListPrice(db_, lastDay_, a.NameMat.substr(0, dot),
                                               r_.PriceList, "", promo, discount);
        a.Price = price < 0 ? 0 : price;
    }
    a.Begin = a.End = firstRow;
    articles_.push_back(std::move(a));
}

// The warehouses the rows name, each named once. Each article's rows list the warehouses in the
// same order, so the warehouse that followed last time is tried before the lookup.
class WarehouseIndex {
public:
    explicit WarehouseIndex(data::Database& d)
        : query_(d.Prepare("SELECT Text_Text FROM DBKart.Skld WHERE Id = ?1")) {}

    int At(std::string code);
    std::vector<Warehouse>& All() { return warehouses_; }

private:
    data::Statement query_;
    std::vector<Warehouse> warehouses_;
    std::vector<int> next_; // the warehouse that came after each one last time
    std::unordered_map<std::string, int> at_;
    int last_ = -1;
};

int WarehouseIndex::At(std::string code) {
    // Guesses the warehouse that followed the last one. If the first article has warehouses 1, 2
    // and 3, the steps 1 to 2 and 2 to 3 are remembered, and the return from 3 to 1 is learned
    // when the next article begins. A guess of -1 means no successor is known yet, and a wrong
    // guess only costs the map lookup.
    const int guess =
        last_ < 0 ? (warehouses_.empty() ? -1 : 0) : next_[static_cast<std::size_t>(last_)];
    int at = -1;
    if (guess >= 0 && warehouses_[static_cast<std::size_t>(guess)].Code == code) {
        at = guess;
    } else if (const auto it = at_.find(code); it != at_.end()) {
        at = it->second;
    } else {
        Warehouse w;
        w.Code = code;
        query_.Reset();
        query_.Bind({data::Value(code)});
        if (query_.Step())
            w.Name = Text(query_, 0);
        at = static_cast<int>(warehouses_.size());
        warehouses_.push_back(std::move(w));
        // next_ must grow together with warehouses_, since both are indexed by the same number.
        next_.push_back(-1);
        at_.emplace(std::move(code), at);
    }
    if (last_ >= 0)
        next_[static_cast<std::size_t>(last_)] = at;
    last_ = at;
    return at;
}

// The rows' order: warehouse, then group (or location, or nothing), then name, then code. The
// warehouses and the articles are sorted, not the rows; the rows are placed by counting: each
// warehouse's share, then the articles in their order.
std::vector<std::uint32_t> SortedRows(const StockListRequest& r, std::vector<Warehouse>& warehouses,
                                      const std::deque<Article>& articles, const ListRows& rows) {
    std::vector<int> order(warehouses.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    std::sort(order.begin(), order.end(), [&](int x, int y) {
        return CompareByLength(warehouses[x].Code, warehouses[y].Code) < 0;
    });
    // Turns the sorted order round into a rank for each warehouse: with order 2, 0, 1, warehouse 2
    // gets rank 0, warehouse 0 rank 1 and warehouse 1 rank 2.
    for (std::size_t i = 0; i < order.size(); ++i)
        warehouses[order[i]].Rank = static_cast<int>(i);
    // Location order applies only to kinds 2 and 7 when asked for. Kind 3 has neither group nor
    // location, so within a warehouse its articles follow the name or the code directly.
    const bool byLocation = (r.Kind == 2 || r.Kind == 7) && r.Grouping == 2;
    const bool byGroup = r.Kind != 3 && !byLocation;
    const auto articleBefore = [&](const Article& x, const Article& y) {
        if (byGroup) {
            if (const int c = CompareByLength(x.Grupa, y.Grupa))
                return c < 0;
        } else if (byLocation) {
            if (const int c = x.Miasto.compare(y.Miasto))
                return c < 0;
        }
        if (r.Sort == 2) {
            if (x.NoName != y.NoName)
                return x.NoName;
            if (const int c = x.MatName.compare(y.MatName))
                return c < 0;
        }
        return CompareByLength(x.NoMat, y.NoMat) < 0;
    };
    order.resize(articles.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    std::sort(order.begin(), order.end(),
              [&](int x, int y) { return articleBefore(articles[x], articles[y]); });
    // Rows are counted one slot to the right of their rank, so that the running sum gives each
    // warehouse's first position. Counts of 3, 2 and 4 are held as 0, 3, 2, 4 and become 0, 3, 5,
    // 9: the second warehouse starts at 3.
    std::vector<std::size_t> place(warehouses.size() + 1, 0);
    for (std::size_t i = 0; i < rows.size(); ++i)
        ++place[static_cast<std::size_t>(warehouses[rows[i].Warehouse].Rank) + 1];
    for (std::size_t i = 1; i < place.size(); ++i)
        place[i] += place[i - 1];
    std::vector<std::uint32_t> sorted(rows.size());
    for (const int at : order) {
        const Article& a = articles[static_cast<std::size_t>(at)];
        // Each placement moves its warehouse's position on by one. Because the articles are
        // visited in sorted order, each warehouse's share fills in that order without comparing
        // rows.
        for (std::size_t i = a.Begin; i < a.End; ++i)
            sorted[place[static_cast<std::size_t>(warehouses[rows[i].Warehouse].Rank)]++] =
                static_cast<std::uint32_t>(i);
    }
    return sorted;
}

// The list's table in the sorted order; the texts of a warehouse and of an article are kept
// once and shared by their rows.
std::unique_ptr<data::MemTable> ListTable(const StockListRequest& r,
                                          const std::vector<std::uint32_t>& sorted,
                                          const ListRows& rows, std::vector<Warehouse>& warehouses,
                                          std::deque<Article>& articles) {
    const std::vector<data::FieldDef> fields = ListFields();
    data::RowStore store;
    store.Reset(fields);
    std::size_t i = store.AddRows(rows.size());
    const auto text = [&store](std::size_t i, std::size_t column, const std::string& s) {
        store.SetText(i, column, s.data(), s.size());
    };
    for (const std::uint32_t at : sorted) {
        const ListRow& row = rows[at];
        Warehouse& w = warehouses[static_cast<std::size_t>(row.Warehouse)];
        Article& a = articles[static_cast<std::size_t>(row.Article)];
        // FirstRow is a row number in the store and not in rows, as CopyText needs. The columns
        // copied in the else branch must be the same ones written here, for the warehouse and for
        // the article below alike.
        if (w.FirstRow == kNoRow) {
            w.FirstRow = i;
            text(i, 0, w.Code);
            text(i, 1, w.Name);
        } else {
            for (const std::size_t c : {0, 1})
                store.CopyText(i, c, w.FirstRow);
        }
        if (a.FirstRow == kNoRow) {
            a.FirstRow = i;
            text(i, 2, a.Grupa);
            text(i, 3, a.GrName);
            text(i, 4, a.NoMat);
            text(i, 5, a.MatName);
            text(i, 6, a.Measure);
            text(i, 10, a.Measure2);
            text(i, 13, a.Miasto);
            text(i, 14, a.NameMat);
            text(i, 15, a.SubGr);
        } else {
            for (const std::size_t c : {2, 3, 4, 5, 6, 10, 13, 14, 15})
                store.CopyText(i, c, a.FirstRow);
        }
        store.SetDouble(i, 7, row.Amount);
        // With values hidden the cell is simply not set, so the amounts never leave the server in
        // the list.
        if (!r.HideValues)
            store.SetDouble(i, 8, row.Value);
        store.SetDouble(i, 9, row.MinKol);
        store.SetDouble(i, 11, a.Koef);
        store.SetDouble(i, 12, a.Koef * row.Amount);
        ++i;
    }
    auto out = std::make_unique<StockListTable>(std::move(store));
    // The fields are those the store was reset with, and they are set before Open, where the table
    // takes over the rows.
    out->FieldDefs() = fields;
    out->Open();
    return out;
}

} // namespace

std::unique_ptr<data::MemTable> BuildStockListRows(data::Session& db, const StockListRequest& r) {
    const StockListStatement grouped = GroupedStockListStatement(db, r);
    if (grouped.Sql.empty())
        return nullptr;
    auto q = db.Db().Prepare(grouped.Sql);
    q.Bind(grouped.Values);

    const bool priced = r.Kind == 6 || r.Kind == 7;
    const bool minimums = r.MissingFilter == 1 || r.MissingFilter == 2;
    const int amountDecimals = MaskDecimals(r.AmountMask);
    const ZeroUnderMask zeroQuantity(r.QuantityMask), zeroAmount(r.AmountMask);
    ArticleReader articles(db, r);
    WarehouseIndex warehouses(db.Db());
    ListRows rows;
    while (q.Step()) {
        Article& a = articles.Current(Text(q, 1), Text(q, 2), rows.size());
        if (!a.Passes)
            continue;
        ListRow row{};
        row.Amount = static_cast<double>(q.ColumnInt(3)) / 10000;
        // List-price values are rounded to the decimals that the amount mask shows: 2.5 at 3.333
        // is 8.3325, kept as 8.33 with two decimals. The other kinds turn the summed
        // ten-thousandths back into units.
        row.Value = priced ? Round(row.Amount * a.Price, amountDecimals)
                           : static_cast<double>(q.ColumnInt(4)) / 10000;
        const bool noAmount = zeroQuantity(row.Amount);
        // A row goes when both its quantity and its value count as zero under the masks, so a
        // value left without quantity stays visible. Kind 4 drops a row on the quantity alone.
        if ((noAmount && zeroAmount(row.Value)) || (r.Kind == 4 && noAmount))
            continue;
        row.MinKol = minimums && !q.ColumnIsNull(5) ? q.ColumnDouble(5) : 0;
        // Keeps only rows strictly below a minimum that is set: with a minimum of 5, a stock of 4
        // stays and a stock of 5 goes.
        if (r.MissingFilter == 1 && !(row.MinKol != 0 && row.Amount < row.MinKol))
            continue;
        if (rows.size() >= static_cast<std::size_t>(kMaxListRows))
            throw core::Error(
                "Справката има твърде много редове! Ограничете я по склад или група.");
        // The current article is always the last one read. Its End moves only with a kept row, so
        // skipped rows leave no gap in the range.
        row.Article = static_cast<int>(articles.All().size()) - 1;
        row.Warehouse = warehouses.At(Text(q, 0));
        rows.push_back(row);
        a.End = rows.size();
    }
    const std::vector<std::uint32_t> sorted = SortedRows(r, warehouses.All(), articles.All(), rows);
    return ListTable(r, sorted, rows, warehouses.All(), articles.All());
}

} // namespace stock

namespace stock {

namespace {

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

// Accepts 0 to 6 decimals; a setting that is not a number or lies outside that range gives the
// default.
int SettingDecimals(data::Session& db, int key, int def) {
    const auto n = core::TryStrToInt(Setting(db, 4, 802, 700, key));
    return n && *n >= 0 && *n <= 6 ? *n : def;
}

bool S9S717C(const server::CallContext& ctx, server::FirmSession& firm, const std::int32_t& PGod,
             const std::int32_t& PMes, const std::int32_t& VidNum, const std::string& PSkl,
             const std::string& Vid, const std::string& GRUPA_MAT, const std::string& /*VidIme*/,
             const std::string& /*ISession*/, data::Bytes& ResStream, std::int64_t& ResSize,
             std::int64_t& ResIdx, const std::int32_t& PrnLang, const std::int32_t& Show,
             const bool& PoPartidi, const std::int32_t& Remote, const std::string& PrcLst,
             const std::int32_t& MFL, const std::string& FltGr, const std::string& FltGr1) {
    // The outputs start as a failure, so every early return leaves an empty stream, size -4 and
    // index -1. They are replaced only once the rows have been saved.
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
    r.SubjectCode = BoundedReportCode(Vid);
    r.Kind = Show;
    r.Warehouse = BoundedReportCode(PSkl);
    // A user whose filter lists his warehouses gets none of the others.
    if (!server::WarehousePermitted(ctx, db, r.Warehouse))
        return false;
    r.Language = PrnLang >= 1 && PrnLang <= 3 ? PrnLang : 1;
    r.MergeLots = PoPartidi;
    r.Sort = Remote == 2 ? 2 : 1;
    r.Grouping = core::Trim(GRUPA_MAT) == "2" ? 2 : 1;
    r.PriceList = BoundedReportCode(PrcLst);
    r.MissingFilter = MFL == 1 || MFL == 2 ? MFL : 0;
    r.Group = BoundedReportCode(FltGr);
    r.Subgroup = BoundedReportCode(FltGr1);
    // Has to come before the rows are built: the masks set here decide which rows count as zero
    // and how values are rounded, and HideValues decides whether values are written.
    ApplyCallerStockRules(ctx, db, r);
    auto rows = BuildStockListRows(db, r);
    // A subject without accounts gives null and a list with everything filtered out gives no rows;
    // the caller gets the same failure outputs for both.
    if (!rows || rows->IsEmpty())
        return false;
    ResStream = data::SaveDataSetToBytes(*rows);
    ResSize = static_cast<std::int64_t>(ResStream.size());
    ResIdx = 0;
    return true;
}

} // namespace

void ApplyCallerStockRules(const server::CallContext& ctx, data::Session& db, StockListRequest& r) {
    const core::DisplayMasks masks =
        core::BuildDisplayMasks(SettingDecimals(db, 1, 2), SettingDecimals(db, 2, 3), 4, 5, 2);
    r.AmountMask = masks.AmountMask;
    r.QuantityMask = masks.QuantityMask;
    // A user number that cannot be read becomes -1, and the rule for hiding values is still
    // applied with it.
    const int user = core::TryStrToInt(core::Trim(ctx.UserNumber)).value_or(-1);
    r.HideValues = HideStockValues(SettingOn(Setting(db, 4, 702, 800, 10)),
                                   Setting(db, 1, 705, 301, 327), user);
}

void RegisterStockListOperation(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::S9S717C>(
        &S9S717C, server::RightsOfFeatures({"ReportStockLevels", "ReportStockByKind"}));
}

} // namespace stock
