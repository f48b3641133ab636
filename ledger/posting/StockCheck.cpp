// Stock positions of a document's rows and the quantities available for them.
#include "ledger/posting/StockCheck.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <tuple>
#include <unordered_map>

#include "ledger/posting/AccountBalances.h"
#include "ledger/posting/ArrayTables.h"
#include "ledger/posting/DocumentError.h"
#include "ledger/posting/PostingWriter.h"
#include "platform/core/Amount.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/KeptReads.h"
#include "platform/data/Session.h"

namespace ledger {

namespace {

// Item indexes into the positions list: 0 to 5 are the account and its five levels, 6 is the
// quantity. The position vectors built from a row always hold all six path items, so reading items
// 1 and 2 of them is in range.
constexpr std::size_t kPathItems = 6; // account and five levels
constexpr std::size_t kQuantityItem = 6;
constexpr long kNoValue = 999;

// Blanks around an item are allowed, as in "1, 2", but one item that is not a number rejects the
// whole list instead of being skipped.
std::vector<long> Numbers(const std::string& list) {
    std::vector<long> out;
    for (const auto& item : core::Split(list, ',')) {
        const auto n = core::TryStrToInt(core::Trim(item));
        if (!n)
            throw DocumentError("Невалиден списък \"" + list + "\"");
        out.push_back(*n);
    }
    return out;
}

// An item that the list is too short to have, or whose position is negative or 999, reads as empty
// text. With the positions "3,5,999", item 1 is the trimmed value at position 5, and items 2 and
// up are empty, which later stands for any value of that level.
std::string Item(const DocumentRow& row, const std::vector<long>& positions, std::size_t item) {
    if (item >= positions.size() || positions[item] < 0 || positions[item] == kNoValue)
        return "";
    return core::Trim(ValueAt(row, static_cast<std::size_t>(positions[item])));
}

// The comparison with 0 also catches negative zero, which rounding gives for a value such as
// -0.001 at two decimals. Without it the text would be "-0.00".
std::string Fixed(double v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v == 0 ? 0.0 : v);
    return buf;
}

// Halves go away from zero: 1.25 at one decimal is 12.5, then 13, giving 1.3, and -1.25 gives
// -1.3. FindStockShortage compares with this; FindStockShortages uses RoundUp instead.
double Round(double v, int decimals) {
    const double p = std::pow(10.0, decimals);
    return std::round(v * p) / p;
}

// The settings the check reads, in one statement, kept while the settings do not change:
// (VidRab, SubRab, Nomer, VidNastr) to text.
class CheckSettings {
    using K = std::tuple<int, int, int, int>;
    using Values = std::map<K, std::string>;

public:
    explicit CheckSettings(data::Session& db)
        : values_(data::KeptRead<Values>(db.Db(), "DBSys", "ASYS", "stock check", [&db] {
              Values values;
              try {
                  auto st = db.Db().Prepare(
                      "SELECT VidRab, SubRab, Nomer, VidNastr, Nastr FROM DBSys.ASYS WHERE "
                      "(VidRab = 1 AND ((SubRab = 703 AND Nomer = 788 AND VidNastr IN (101, 102, "
                      "103, 788)) OR (SubRab = 703 AND Nomer = 789 AND VidNastr IN (965, 966, "
                      "967)) OR (SubRab = 705 AND Nomer = 301 AND VidNastr IN (304, 305)))) OR "
                      "(VidRab = 4 AND SubRab = 802 AND Nomer = 700 AND VidNastr = 2)");
                  while (st.Step()) {
                      const auto v = st.ColumnValue(4);
                      // A NULL setting is kept as empty text, so Text gives the same for it as for
                      // a missing one. If a key comes twice, the first row read stands.
                      values.emplace(
                          K(static_cast<int>(st.ColumnInt(0)), static_cast<int>(st.ColumnInt(1)),
                            static_cast<int>(st.ColumnInt(2)), static_cast<int>(st.ColumnInt(3))),
                          v.IsNull() ? std::string() : v.AsString());
                  }
              } catch (const core::Error&) {
                  // Rows read before the failure are dropped too, so a failed read acts as if no
                  // setting were made: On and True give false, Text gives empty text and the
                  // quantity decimals fall back to their default.
                  values.clear();
              }
              return values;
          })) {}
    std::string Text(int a, int b, int c, int d) const {
        const auto it = values_->find(K(a, b, c, d));
        return it == values_->end() ? std::string() : it->second;
    }
    // More lenient than True: it trims the text and takes "1" as well. A setting stored as "1" is
    // on here and off for True, so exchanging the two changes which positions get checked.
    bool On(int a, int b, int c, int d) const {
        const std::string t = core::Trim(Text(a, b, c, d));
        return t == "1" || core::SameText(t, "True");
    }
    bool True(int a, int b, int c, int d) const { return Text(a, b, c, d) == "True"; }
    // The firm's decimal places of quantities, as ReadDecimals gives them.
    int QuantityDecimals() const {
        // The default serves twice: for a missing row, and as the fallback handed to
        // DecimalsSetting for a row that exists.
        const auto it = values_->find(K(4, 802, 700, 2));
        return it == values_->end() ? Decimals{}.Quantity
                                    : DecimalsSetting(it->second, Decimals{}.Quantity);
    }

private:
    std::shared_ptr<const Values> values_;
};

// One text for a list of items, to find equal lists by.
std::string JoinedKey(const std::vector<std::string>& items) {
    // The separator after each item keeps different lists apart: {"1", "23"} and {"12", "3"} would
    // both be "123" without it. This holds as long as no item contains the character 0x1F itself.
    std::string key;
    for (const auto& item : items) {
        key += item;
        key += '\x1f';
    }
    return key;
}

// Empty items are dropped, so "01, ,02" gives {"01", "02"} and a text of commas alone gives an
// empty list.
std::vector<std::string> List(const std::string& text) {
    std::vector<std::string> out;
    for (const auto& item : core::Split(text, ','))
        if (!core::Trim(item).empty())
            out.push_back(core::Trim(item));
    return out;
}

bool Contains(const std::vector<std::string>& list, const std::string& s) {
    for (const auto& item : list)
        if (item == s)
            return true;
    return false;
}

// The first value of a one-row read; nullopt without a row or a readable table.
std::optional<std::vector<std::string>> ReadRow(data::Session& db, const std::string& sql,
                                                const std::string& key, int columns) {
    // A missing row and a failed read both come back as nullopt, so a caller cannot tell them
    // apart and has to treat both as not found.
    try {
        auto st = db.Db().Prepare(sql);
        st.Bind({data::Value(key)});
        if (!st.Step())
            return std::nullopt;
        std::vector<std::string> out;
        for (int i = 0; i < columns; ++i)
            out.push_back(core::Trim(st.ColumnText(i)));
        st.Reset();
        return out;
    } catch (const core::Error&) {
        return std::nullopt;
    }
}

// The goods, service and product accounts (Smetka, Smetka304, Smetka303) of the articles' cards,
// by the article code as given, read in one statement per chunk.
std::map<std::string, std::tuple<std::string, std::string, std::string>>
MaterialAccounts(data::Session& db, const std::vector<std::string>& articles) {
    // Each article binds one value, so this bounds the values of a statement: 1200 articles are
    // read as 500, 500 and 200. With no articles the loop does not run, and no statement with an
    // empty VALUES list is made.
    constexpr std::size_t kChunk = 500;
    std::map<std::string, std::tuple<std::string, std::string, std::string>> out;
    try {
        for (std::size_t from = 0; from < articles.size(); from += kChunk) {
            const std::size_t to = std::min(articles.size(), from + kChunk);
            std::string keys;
            std::vector<data::Value> params;
            for (std::size_t i = from; i < to; ++i) {
                keys += i > from ? ", (?)" : "(?)";
                params.emplace_back(articles[i]);
            }
            // k.Id is selected rather than m.Id so that the result is keyed by the very text the
            // caller passed and will look up again. An article given twice yields repeated rows,
            // of which emplace keeps the first.
            auto st = db.Db().Prepare("WITH k(Id) AS (VALUES " + keys +
                                      ") SELECT k.Id, m.Smetka, m.Smetka304, m.Smetka303 FROM k "
                                      "JOIN DBKart.Mat m ON m.Id = k.Id");
            st.Bind(params);
            while (st.Step())
                out.emplace(st.ColumnText(0),
                            std::tuple{core::Trim(st.ColumnText(1)), core::Trim(st.ColumnText(2)),
                                       core::Trim(st.ColumnText(3))});
        }
    } catch (const core::Error&) {
        // A failure in a later chunk also discards the earlier ones. The caller then finds no card
        // for any article and exempts nothing by card.
        out.clear();
    }
    return out;
}

// Up to the decimals, over the value as written with 15 significant digits (so that 2.0000000001
// of a sum stays 2); the text is made only where that can matter, near a whole number.
double RoundUp(double v, int decimals) {
    const double p = std::pow(10.0, decimals);
    const double x = v * p;
    // A value that is already whole at these decimals is returned at once, without going through
    // text.
    if (x == std::round(x))
        return x / p;
    // A distance from the whole number above 1e-13 of the value counts as a real fraction. At two
    // decimals 2.341 becomes 234.1, then 235, giving 2.35. Rounding goes toward plus infinity, so
    // -2.341 gives -2.34.
    if (std::fabs(x - std::round(x)) > std::fabs(x) * 1e-13)
        return std::ceil(x) / p;
    // What is left is close enough to a whole number to be binary noise. 0.07 * 100 is
    // 7.000000000000001, which prints as "7" and gives 0.07; a plain ceil would make it 8 and give
    // 0.08.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", x);
    return std::ceil(std::strtod(buf, nullptr)) / p;
}

// The accounts' levels (MS_Levels) by account: the chart kept while it does not change, else
// each account read when first asked. nullopt: not in the chart.
class ChartLevels {
    using Levels = std::unordered_map<std::string, int>;

public:
    explicit ChartLevels(data::Session& db) : db_(db) {
        // chart_ is set only when the database follows this file. Otherwise it stays null, and Of
        // uses that to choose reading account by account.
        if (db.Db().FollowedFile("DBPelva"))
            chart_ = data::KeptRead<Levels>(db.Db(), "DBPelva", "MS", "account levels", [&db] {
                Levels levels;
                try {
                    auto st = db.Db().Prepare("SELECT Ms_id, MS_Levels FROM DBPelva.MS");
                    while (st.Step())
                        levels.emplace(st.ColumnText(0),
                                       core::TryStrToInt(core::Trim(st.ColumnText(1))).value_or(0));
                } catch (const core::Error&) {
                    // With the partial chart dropped, every account counts as not in the chart,
                    // the same outcome as a failed single read in Of.
                    levels.clear();
                }
                return levels;
            });
    }
    std::optional<int> Of(const std::string& account) {
        if (chart_) {
            const auto it = chart_->find(account);
            return it == chart_->end() ? std::nullopt : std::optional<int>(it->second);
        }
        // A miss is remembered as nullopt too, so an unknown account is queried once, however many
        // positions carry it.
        auto known = read_.find(account);
        if (known == read_.end()) {
            const auto row =
                ReadRow(db_, "SELECT MS_Levels FROM DBPelva.MS WHERE Ms_id = ?", account, 1);
            known = read_
                        .emplace(account,
                                 row ? std::optional<int>(core::TryStrToInt((*row)[0]).value_or(0))
                                     : std::nullopt)
                        .first;
        }
        return known->second;
    }

private:
    data::Session& db_;
    std::shared_ptr<const Levels> chart_;
    std::map<std::string, std::optional<int>> read_;
};

// The path whose quantity balance stands for the items: the levels cut to what the account
// keeps (an empty level within them: any); nullopt for an account not in the chart.
std::optional<AccountLevels> BalancePath(const std::vector<std::string>& items, int levelSetting,
                                         ChartLevels& chart) {
    // The account must be items[0], and items must hold all six path entries, since up to five
    // levels are copied by index.
    const auto levels = chart.Of(items[0]);
    if (!levels)
        return std::nullopt;
    // The smallest of the three limits wins. An account with 3 levels under a setting of 2 keeps
    // levels 1 and 2. A result of 0 or less leaves the account alone, so the balance is that of
    // the whole account.
    const int n = std::min({*levels, levelSetting, static_cast<int>(kPathItems) - 1});
    AccountLevels path = {items[0]};
    for (int i = 1; i <= n; ++i)
        path.push_back(items[static_cast<std::size_t>(i)]);
    // Padding with empty levels gives every path the same length, so positions that differ only in
    // levels cut off get equal keys in PathBalances and share one balance.
    path.resize(kPathItems);
    return path;
}

// The quantity balances (S_AMK of both arrays) of many paths to the month, as BalanceToMonth
// gives each, in one grouped statement over both arrays per chunk of paths and set of given levels.
// Empty levels match any; the given ones are matched by equality, so the key's index finds the
// rows.
std::vector<double> QuantityBalances(data::Session& db, const std::vector<AccountLevels>& paths,
                                     int year, int month) {
    static const char* kLevels[] = {"An1", "An2", "An3", "An4", "An5"};
    constexpr std::size_t kChunk = 400; // paths a statement: well inside SQLite's bound values
    constexpr std::size_t kLevelCount = kPathItems - 1;
    // The sum starts with the opening, and month 0 adds nothing to it. For month 2 it becomes the
    // opening plus debit less credit of months 1 and 2.
    std::string sum = "a.DtNach - a.KtNach";
    for (int m = 1; m <= month && m <= 12; ++m)
        sum += " + a.DtM" + std::to_string(m) + " - a.KtM" + std::to_string(m);
    // k counts levels from 0 while the path has the account in front, hence k + 1. A "*" is turned
    // into empty text, so it matches any value as an empty level does.
    const auto level = [&](std::size_t i, std::size_t k) {
        const std::string v = k + 1 < paths[i].size() ? core::Trim(paths[i][k + 1]) : "";
        return v == "*" ? std::string() : v;
    };
    // The paths by the levels they give (bit k: level k + 1).
    std::map<unsigned, std::vector<std::size_t>> shapes;
    // Paths are grouped by which levels they give because the join condition differs with it.
    // Levels 1 and 2 given make mask 3; levels 1 and 3 make mask 5.
    for (std::size_t i = 0; i < paths.size(); ++i) {
        unsigned mask = 0;
        for (std::size_t k = 0; k < kLevelCount; ++k)
            if (!level(i, k).empty())
                mask |= 1u << k;
        shapes[mask].push_back(i);
    }
    std::vector<double> out(paths.size(), 0.0);
    for (const auto& [mask, members] : shapes) {
        // The three texts must grow together: each level in the mask adds a column name, a join
        // condition and a placeholder. For mask 3 the columns are i, Smetka, An1 and An2, with
        // four placeholders a row.
        std::string columns = "i, Smetka", match, tuple = "?, ?";
        for (std::size_t k = 0; k < kLevelCount; ++k)
            if (mask & (1u << k)) {
                columns += std::string(", ") + kLevels[k];
                match += std::string(" AND a.") + kLevels[k] + " = p." + kLevels[k];
                tuple += ", ?";
            }
        // With all five levels given, a path binds 7 values, so a full chunk binds at most 400 * 7
        // + 2 = 2802.
        for (std::size_t from = 0; from < members.size(); from += kChunk) {
            const std::size_t to = std::min(members.size(), from + kChunk);
            std::string rows;
            std::vector<data::Value> params;
            for (std::size_t j = from; j < to; ++j) {
                const std::size_t i = members[j];
                rows += (j > from ? ", (" : "(") + tuple + ")";
                // The path's index travels through the statement as column i, so each sum finds
                // its place in out whatever order the rows come back in.
                params.emplace_back(static_cast<std::int64_t>(i));
                params.emplace_back(core::Trim(paths[i][0]));
                for (std::size_t k = 0; k < kLevelCount; ++k)
                    if (mask & (1u << k))
                        params.emplace_back(level(i, k));
            }
            // The year is bound twice, once for each array's half of the union. Both come after
            // the path values because the VALUES list stands first in the statement's text.
            params.emplace_back(year);
            params.emplace_back(year);
            const auto part = [&](DocumentArray array) {
                return "SELECT p.i, " + sum + " AS q FROM p JOIN " + ArrayTable(array, "S_AMK") +
                       " a ON a.Godina = ? AND a.Smetka = p.Smetka" + match + " AND a.BelK = 0";
            };
            auto st = db.Db().Prepare("WITH p(" + columns + ") AS (VALUES " + rows +
                                      ") SELECT i, SUM(q) FROM (" + part(DocumentArray::Archive) +
                                      " UNION ALL " + part(DocumentArray::Daily) + ") GROUP BY i");
            st.Bind(params);
            // A path without matching rows gets no result row and keeps the 0 it started with.
            // Each path is in one chunk only, so its sum is added once.
            while (st.Step())
                out[static_cast<std::size_t>(st.ColumnValue(0).AsLargeInt())] +=
                    st.ColumnValue(1).AsFloat();
        }
    }
    return out;
}

// The quantity balances of the paths to the month of date (nullopt paths: 0). In the year after
// the working year the working year's closing quantities are added to that year's movements;
// later years have nothing.
std::vector<double> PathBalances(data::Session& db,
                                 const std::vector<std::optional<AccountLevels>>& paths,
                                 core::DateTime date, int workYear) {
    // Positions cut to the same levels share one balance: each distinct path is asked once.
    std::vector<AccountLevels> known;
    std::unordered_map<std::string, std::size_t> index;
    // Holds one entry for each path that is present, in their order, pointing into known. Paths A,
    // none, B, A give known {A, B} and slot {0, 1, 0}.
    std::vector<std::size_t> slot;
    for (const auto& path : paths)
        if (path) {
            // known.size() is the index the path will have if it is new. For a path seen before,
            // emplace changes nothing and returns the earlier entry.
            const auto [at, added] = index.emplace(JoinedKey(*path), known.size());
            if (added)
                known.push_back(*path);
            slot.push_back(at->second);
        }
    const auto p = core::DecodeDate(date);
    std::vector<double> sums(known.size(), 0.0);
    auto add = [&](int year, int month, double sign) {
        const auto b = QuantityBalances(db, known, year, month);
        for (std::size_t i = 0; i < sums.size(); ++i)
            sums[i] += sign * b[i];
    };
    // A working year of 0 sets no limit, so the date's own year is read with its own opening.
    if (workYear == 0 || p.year <= workYear) {
        add(p.year, p.month, 1);
    } else if (p.year == workYear + 1) {
        // The next year's own opening is taken out again, because the working year's closing
        // stands in for it. With a closing of 100, an opening of 100 and movements of 20, this
        // gives 100 + 120 - 100 = 120 and not 220.
        add(workYear, 12, 1);
        add(p.year, p.month, 1);
        add(p.year, 0, -1);
    }
    std::vector<double> out;
    // next moves on only for a path that is present, just as slot was filled. The result therefore
    // has one value for each path given, in the same order.
    std::size_t next = 0;
    for (const auto& path : paths)
        out.push_back(path ? sums[slot[next++]] : 0.0);
    return out;
}

} // namespace

// Works in passes: rows are folded into positions, exempt positions are marked from the cards, all
// balances are read together, and then each position is compared. Reading the balances in one go
// keeps the number of statements from growing with each row.
std::vector<StockShortageLine> FindStockShortages(data::Session& db,
                                                  const std::vector<DocumentRow>& rows,
                                                  const std::string& kinds,
                                                  const std::string& positions, int ned,
                                                  core::DateTime date, int workYear) {
    // Items 7 and 8 of the positions are passed over; the name and the consignment flag follow
    // them.
    constexpr std::size_t kNameItem = 9, kConsignmentItem = 10;
    constexpr int kTransferNed = 301, kSalesInvoiceNed = 789;
    const auto wanted = Numbers(kinds);
    const auto pos = Numbers(positions);
    const CheckSettings settings(db);
    const bool negM = settings.True(1, 703, 788, 101), negS = settings.True(1, 703, 788, 102),
               negP = settings.True(1, 703, 788, 103);
    const std::string whM = settings.Text(1, 703, 789, 965), whS = settings.Text(1, 703, 789, 966),
                      whP = settings.Text(1, 703, 789, 967);

    // The list has two forms. Without materialsCard it holds plain warehouse codes; with it, each
    // code carries a kind letter at its end. The check near the end has to read it in the form set
    // here.
    std::vector<std::string> exclusions;
    bool materialsCard = false;
    if (ned == kTransferNed && settings.On(1, 705, 301, 304) &&
        !core::Trim(settings.Text(1, 705, 301, 305)).empty())
        exclusions = List(settings.Text(1, 705, 301, 305));
    // This replaces a list taken for a transfer. Any one of the three below-zero settings brings
    // it about whatever ned is, and the warehouse lists are then read as well.
    if ((ned == kSalesInvoiceNed && (!whM.empty() || !whS.empty() || !whP.empty())) || negM ||
        negS || negP) {
        exclusions.clear();
        // The letter ties a warehouse to one kind: "01,02" in the S list gives "01S" and "02S",
        // which exempt service-account positions there but not goods in the same warehouses.
        for (const auto& [text, kind] :
             {std::pair{whM, "M"}, std::pair{whS, "S"}, std::pair{whP, "P"}})
            for (const auto& code : List(text))
                exclusions.push_back(code + kind);
        materialsCard = true;
    }

    struct Position {
        std::vector<std::string> Items; // account and levels 1 to 5
        double Quantity = 0;
        std::string Name, Consignment;
        bool Exempt = false;
    };
    const bool hasConsignment = pos.size() > kConsignmentItem;
    std::vector<Position> list;
    // Keeps indexes into list and not pointers, since list may move its elements as it grows. list
    // itself keeps the order in which positions first appear.
    std::unordered_map<std::string, std::size_t> seen;
    std::vector<std::string> items(kPathItems);
    for (const auto& row : rows) {
        bool take = false;
        for (long k : wanted)
            take = take || k == row.TipRec;
        if (!take)
            continue;
        for (std::size_t i = 0; i < kPathItems; ++i)
            items[i] = Item(row, pos, i);
        // A quantity that is not a number counts as 0 here, so the not-a-number marker never
        // enters a sum. FindStockShortage throws for the same input.
        double qty = core::ParseAmount(Item(row, pos, kQuantityItem));
        if (qty == core::kNotANumber)
            qty = 0;
        const auto [at, added] = seen.emplace(JoinedKey(items), list.size());
        // Only the quantity is added; the name and the consignment flag stay those of the
        // position's first row.
        if (!added) {
            list[at->second].Quantity += qty;
            continue;
        }
        list.push_back({items, qty, Item(row, pos, kNameItem),
                        hasConsignment ? Item(row, pos, kConsignmentItem) : "", false});
    }
    if (materialsCard) {
        std::vector<std::string> articles;
        for (const auto& p : list)
            articles.push_back(p.Items[2]);
        // Read once for all positions. An article without a card is left not exempt, so it is
        // still checked.
        const auto cards = MaterialAccounts(db, articles);
        for (auto& p : list) {
            const auto card = cards.find(p.Items[2]);
            if (card == cards.end())
                continue;
            const auto& [m, s, pr] = card->second;
            const auto& items = p.Items;
            // The position's account decides the kind by which of the card's three accounts it
            // equals. It is then exempt if that kind may go below zero, or if its warehouse is
            // listed for the kind, as "01M" for goods in warehouse 01.
            p.Exempt = (items[0] == m && (negM || Contains(exclusions, items[1] + "M"))) ||
                       (items[0] == s && (negS || Contains(exclusions, items[1] + "S"))) ||
                       (items[0] == pr && (negP || Contains(exclusions, items[1] + "P")));
        }
    }

    const int decimals = settings.QuantityDecimals();
    const std::string levelText = core::Trim(settings.Text(1, 703, 788, 788));
    // Without a setting, balances are kept to two levels, warehouse and article. A text that is
    // not a number gives 0, which means the balance of the whole account.
    const int levelSetting = levelText.empty() ? 2 : core::TryStrToInt(levelText).value_or(0);
    // Read when the first consignment position comes up and then kept. A failed read is kept as
    // empty text, so it is not tried again for each position.
    std::optional<std::string> consignmentAccount;
    ChartLevels chart(db);
    std::vector<std::optional<AccountLevels>> paths;
    for (const auto& p : list) {
        // A copy, because the consignment account replaces the account for the balance only; the
        // position keeps its own items.
        auto items = p.Items;
        if (p.Consignment == "True") {
            if (!consignmentAccount) {
                const auto row =
                    ReadRow(db, "SELECT Smetka FROM DBSys.ConsiNastr WHERE Kod = ?", "3", 1);
                consignmentAccount = row ? (*row)[0] : std::string();
            }
            items[0] = *consignmentAccount;
        }
        // One path is added for each position, present or not, so balances[i] below belongs to
        // list[i]. An account outside the chart gets a balance of 0.
        paths.push_back(BalancePath(items, levelSetting, chart));
    }
    const std::vector<double> balances = PathBalances(db, paths, date, workYear);
    std::vector<StockShortageLine> out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& p = list[i];
        const bool consignment = p.Consignment == "True";
        // Rounding comes before the sign is turned, and the order matters: a balance of -5.001 at
        // two decimals rounds to -5.00 and gives 5.00 available, while turning it first would give
        // 5.01.
        double available = RoundUp(balances[i], decimals);
        if (consignment)
            available = -available;
        const bool checked =
            materialsCard ? !p.Exempt : (exclusions.empty() || !Contains(exclusions, p.Items[1]));
        if (!checked)
            continue;
        const double needed = RoundUp(p.Quantity, decimals);
        // The second condition ignores differences left by binary arithmetic. A position that
        // needs 0 is still listed when its balance is below zero, since 0 is more than, say, -2.
        if (needed > available && std::fabs(needed - available) >= 1e-6)
            out.push_back({p.Items[1], p.Items[2], p.Name, Fixed(needed, decimals),
                           Fixed(available, decimals)});
    }
    return out;
}

// Exact to the day, as it adds single journal lines, whereas FindStockShortages takes whole
// months: for a date of 10 March this leaves out the lines of the 11th, which the March column
// includes.
double AvailableQuantity(data::Session& db, const std::vector<std::string>& path,
                         core::DateTime date) {
    static const char* kLevels[] = {"Smetka", "An1", "An2", "An3", "An4", "An5"};
    const int year = core::DecodeDate(date).year;
    std::string where;
    // The order of the values must follow the placeholders in both statements: the year, then the
    // given levels, then the date for the journal lines.
    std::vector<data::Value> params = {year};
    for (std::size_t i = 0; i < kPathItems && i < path.size(); ++i)
        if (!path[i].empty()) {
            where += std::string(" AND ") + kLevels[i] + " = ?";
            params.emplace_back(path[i]);
        }
    double total = 0;
    for (const auto array : {DocumentArray::Archive, DocumentArray::Daily}) {
        total += db.Db()
                     .QueryValue("SELECT COALESCE(SUM(DtNach - KtNach), 0) FROM " +
                                     ArrayTable(array, "S_AMK") + " WHERE Godina = ? AND BelK = 0" +
                                     where,
                                 params)
                     .AsFloat();
        // The date goes into a copy, since params is used again for the other array's opening,
        // whose statement has no placeholder for it.
        auto lines = params;
        lines.emplace_back(core::ToIsoDate(date));
        total += db.Db()
                     .QueryValue("SELECT COALESCE(SUM(KolDt - KolKt), 0) FROM " +
                                     ArrayTable(array, "S_MST") + " WHERE Godina = ? AND BelK = 0" +
                                     where + " AND DataSch <= ?",
                                 lines)
                     .AsFloat();
    }
    return total;
}

// Stops at the first short position, in order of first appearance, and reads each balance on its
// own. It applies no exemptions and does not cut the levels to the account's chart.
std::optional<StockShortage> FindStockShortage(data::Session& db,
                                               const std::vector<DocumentRow>& rows,
                                               const std::string& kinds,
                                               const std::string& positions, core::DateTime date) {
    const auto wanted = Numbers(kinds);
    const auto pos = Numbers(positions);
    struct Position {
        std::vector<std::string> Path;
        double Quantity = 0;
    };
    std::vector<Position> list;
    for (const auto& row : rows) {
        bool take = false;
        for (long k : wanted)
            take = take || k == row.TipRec;
        if (!take)
            continue;
        std::vector<std::string> path;
        for (std::size_t i = 0; i < kPathItems; ++i)
            path.push_back(Item(row, pos, i));
        const std::string qtyText = Item(row, pos, kQuantityItem);
        const double qty = core::ParseAmount(qtyText);
        // Fails the whole check and names the row, so a mistyped quantity cannot pass as nothing
        // taken.
        if (qty == core::kNotANumber)
            throw DocumentError("Невалидно количество \"" + qtyText + "\" на ред " +
                                std::to_string(row.No));
        bool found = false;
        // Rows with the same six items must be summed before comparing: two rows of 6 against a
        // stock of 10 would each pass alone, but together they need 12.
        for (auto& p : list)
            if (p.Path == path) {
                p.Quantity += qty;
                found = true;
            }
        if (!found)
            list.push_back({path, qty});
    }
    const int decimals = ReadDecimals(db).Quantity;
    for (const auto& p : list) {
        // Both sides are rounded to the same decimals, so a difference too small to show in the
        // texts does not count as a shortage. The 1e-9 below absorbs what the division in Round
        // leaves.
        const double needed = Round(p.Quantity, decimals);
        const double available = Round(AvailableQuantity(db, p.Path, date), decimals);
        if (needed > available + 1e-9)
            return StockShortage{p.Path[1], p.Path[2], Fixed(needed, decimals),
                                 Fixed(available, decimals)};
    }
    return std::nullopt;
}

} // namespace ledger
