// Stock positions of a document's rows and the quantities available for them.
#include "ledger/StockCheck.h"

#include <cmath>
#include <cstdio>
#include <map>

#include "ledger/AccountBalances.h"
#include "ledger/ArrayTables.h"
#include "ledger/DocumentError.h"
#include "ledger/PostingWriter.h"
#include "platform/core/Amount.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Session.h"

namespace ledger {

namespace {

constexpr std::size_t kPathItems = 6; // account and five levels
// Indexes count from 0, so the path takes items 0 to 5 and the quantity comes right after it.
constexpr std::size_t kQuantityItem = 6;
// A position of 999 in the list says that the document has no such value.
constexpr long kNoValue = 999;

// Turns "4, 5,12" into 4, 5, 12. An item that is not an integer throws DocumentError, so a bad
// list stops the check instead of skipping rows.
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

// Looks up which value of the row holds the item. With positions 3, 4, 5, 999 item 1 is the row's
// value 4, item 3 is empty because of the 999, and item 6 is empty because the list ends before
// it.
std::string Item(const DocumentRow& row, const std::vector<long>& positions, std::size_t item) {
    if (item >= positions.size() || positions[item] < 0 || positions[item] == kNoValue)
        return "";
    return core::Trim(ValueAt(row, static_cast<std::size_t>(positions[item])));
}

// Formats a value for the shortage line, 2.5 with three decimals as "2.500". Negative zero is
// turned into zero to avoid "-0.000"; values are expected to be rounded already.
std::string Fixed(double v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v == 0 ? 0.0 : v);
    return buf;
}

double Round(double v, int decimals) {
    const double p = std::pow(10.0, decimals);
    return std::round(v * p) / p;
}

// A missing row, a NULL and an unreadable table all give an empty text, so a caller cannot tell
// them apart. The text is not trimmed here.
std::string SettingText(data::Session& db, int a, int b, int c, int d) {
    try {
        const auto v = db.Db().QueryValue("SELECT Nastr FROM DBSys.ASYS WHERE VidRab = ? AND "
                                          "SubRab = ? AND Nomer = ? AND VidNastr = ?",
                                          {a, b, c, d});
        return v.IsNull() ? std::string() : v.AsString();
    } catch (const core::Error&) {
        return "";
    }
}

// Accepts "1" or "True" in any case, with blanks around it.
bool SettingOn(data::Session& db, int a, int b, int c, int d) {
    const std::string t = core::Trim(SettingText(db, a, b, c, d));
    return t == "1" || core::SameText(t, "True");
}

// Stricter than SettingOn: just the exact text "True" counts, while "1", "true" or " True" is off.
// Exchanging the two would change which settings take effect.
bool SettingTrue(data::Session& db, int a, int b, int c, int d) {
    return SettingText(db, a, b, c, d) == "True";
}

// Drops blank items, so "01, ,02," gives 01 and 02.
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
    // A database error is treated like a missing row, so the callers fall back to their defaults
    // instead of failing the check.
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

// Rounds up to the given decimals. The product first passes through a text of 15 digits to shed
// binary noise: 1.1 * 100 is slightly above 110 in binary and would otherwise go up to 1.11. A
// real fraction still counts: 1.2341 to three decimals gives 1.235. Negative values move towards
// zero, -1.2341 to -1.234.
double RoundUp(double v, int decimals) {
    const double p = std::pow(10.0, decimals);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", v * p);
    return std::ceil(std::strtod(buf, nullptr)) / p;
}

// The path whose quantity balance stands for the items: the levels cut to what the account
// keeps (an empty level within them: any); nullopt for an account not in the chart. The
// accounts' levels are read once each.
std::optional<AccountLevels> BalancePath(data::Session& db, const std::vector<std::string>& items,
                                         int levelSetting,
                                         std::map<std::string, std::optional<int>>& levels) {
    // The map keeps absent accounts too, as nullopt, so they are not queried again for each
    // position.
    auto known = levels.find(items[0]);
    if (known == levels.end()) {
        const auto row =
            ReadRow(db, "SELECT MS_Levels FROM DBPelva.MS WHERE Ms_id = ?", items[0], 1);
        // An account that is in the chart but has no readable number of levels gets 0 and is
        // balanced as a whole, whereas an account not in the chart has no path.
        known = levels
                    .emplace(items[0],
                             row ? std::optional<int>(core::TryStrToInt((*row)[0]).value_or(0))
                                 : std::nullopt)
                    .first;
    }
    if (!known->second)
        return std::nullopt;
    // The smallest limit wins. For items 304, 01, 1005, B7 with three levels kept and a setting of
    // 2, the path is 304, 01, 1005, and batch B7 is left out of the comparison.
    const int n = std::min({*known->second, levelSetting, static_cast<int>(kPathItems) - 1});
    AccountLevels path = {items[0]};
    for (int i = 1; i <= n; ++i)
        path.push_back(items[static_cast<std::size_t>(i)]);
    // Padding with empty items brings the path back to six; the balance query reads them as any
    // value.
    path.resize(kPathItems);
    return path;
}

// The quantity balances (S_AMK of both arrays) of many paths to the month, as BalanceToMonth
// gives each, in one grouped statement per array and chunk of paths. Empty levels match any.
std::vector<double> QuantityBalances(data::Session& db, const std::vector<AccountLevels>& paths,
                                     int year, int month) {
    static const char* kLevels[] = {"An1", "An2", "An3", "An4", "An5"};
    // Each path binds seven values and the year adds one, so a full chunk binds 2801.
    constexpr std::size_t kChunk = 400; // paths a statement: well inside SQLite's bound values
    // Month 0 gives the opening balance alone, and month 3 adds the movements of months 1 to 3.
    // Months above 12 add nothing more.
    std::string sum = "a.DtNach - a.KtNach";
    for (int m = 1; m <= month && m <= 12; ++m)
        sum += " + a.DtM" + std::to_string(m) + " - a.KtM" + std::to_string(m);
    // A level left NULL in the list of paths matches every row. The account has no such way out:
    // it is compared directly, so an empty one finds nothing.
    std::string match;
    for (const char* level : kLevels)
        match += std::string(" AND (p.") + level + " IS NULL OR a." + level + " = p." + level + ")";
    std::vector<double> out(paths.size(), 0.0);
    for (std::size_t from = 0; from < paths.size(); from += kChunk) {
        const std::size_t to = std::min(paths.size(), from + kChunk);
        std::string rows;
        std::vector<data::Value> params;
        for (std::size_t i = from; i < to; ++i) {
            rows += i > from ? ", (?, ?, ?, ?, ?, ?, ?)" : "(?, ?, ?, ?, ?, ?, ?)";
            // The path's index in the whole list, not in the chunk, travels through the query, so
            // that each sum comes back to its own place in out.
            params.emplace_back(static_cast<std::int64_t>(i));
            for (std::size_t k = 0; k < kPathItems; ++k) {
                const std::string v = k < paths[i].size() ? core::Trim(paths[i][k]) : "";
                // Both an empty level and "*" become NULL, the form that the condition above takes
                // as any value.
                params.push_back(v.empty() || v == "*" ? data::Value() : data::Value(v));
            }
        }
        // The year's mark stands after the VALUES list in the statement, so it has to be bound
        // last.
        params.emplace_back(year);
        for (const auto array : {DocumentArray::Archive, DocumentArray::Daily}) {
            auto st = db.Db().Prepare("WITH p(i, Smetka, An1, An2, An3, An4, An5) AS (VALUES " +
                                      rows + ") SELECT p.i, COALESCE(SUM(" + sum +
                                      "), 0) FROM p JOIN " + ArrayTable(array, "S_AMK") +
                                      " a ON a.Godina = ? AND a.BelK = 0 AND a.Smetka = p.Smetka" +
                                      match + " GROUP BY p.i");
            st.Bind(params);
            // Paths without matching rows are absent from the answer and keep their 0. The sums
            // are added, not assigned, because the archive and the daily array both contribute.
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
    // Missing paths are left out of the query, so indexes here differ from those of paths; the
    // last loop realigns them with next.
    std::vector<AccountLevels> known;
    for (const auto& path : paths)
        if (path)
            known.push_back(*path);
    const auto p = core::DecodeDate(date);
    std::vector<double> sums(known.size(), 0.0);
    auto add = [&](int year, int month, double sign) {
        const auto b = QuantityBalances(db, known, year, month);
        for (std::size_t i = 0; i < sums.size(); ++i)
            sums[i] += sign * b[i];
    };
    // A working year of 0 sets no limit on the date's year.
    if (workYear == 0 || p.year <= workYear) {
        add(p.year, p.month, 1);
    } else if (p.year == workYear + 1) {
        // The year's own opening is subtracted again, since the closing quantity already stands
        // for it. With a closing of 50, an opening of 50 and movements of -8 the result is 50 + 42
        // - 50 = 42; without an opening it is 50 - 8 - 0, also 42.
        add(workYear, 12, 1);
        add(p.year, p.month, 1);
        add(p.year, 0, -1);
    }
    std::vector<double> out;
    std::size_t next = 0;
    for (const auto& path : paths)
        out.push_back(path ? sums[next++] : 0.0);
    return out;
}

} // namespace

// Merges the wanted rows into positions, reads all their balances together and returns each
// position that is short, in the order of its first row. Unlike FindStockShortage it compares with
// balances to the end of the date's month, cuts the path to the account's levels and honours the
// exemptions in the settings.
std::vector<StockShortageLine> FindStockShortages(data::Session& db,
                                                  const std::vector<DocumentRow>& rows,
                                                  const std::string& kinds,
                                                  const std::string& positions, int ned,
                                                  core::DateTime date, int workYear) {
    constexpr std::size_t kNameItem = 9, kConsignmentItem = 10;
    constexpr int kTransferNed = 301, kSalesInvoiceNed = 789;
    const auto wanted = Numbers(kinds);
    const auto pos = Numbers(positions);
    const bool negM = SettingTrue(db, 1, 703, 788, 101), negS = SettingTrue(db, 1, 703, 788, 102),
               negP = SettingTrue(db, 1, 703, 788, 103);
    const std::string whM = SettingText(db, 1, 703, 789, 965),
                      whS = SettingText(db, 1, 703, 789, 966),
                      whP = SettingText(db, 1, 703, 789, 967);

    // Holds level 1 codes in one of two forms: bare codes for document 301, or codes with a kind
    // letter when materialsCard is set. The test further down depends on which form is in use.
    std::vector<std::string> exclusions;
    bool materialsCard = false;
    if (ned == kTransferNed && SettingOn(db, 1, 705, 301, 304) &&
        !core::Trim(SettingText(db, 1, 705, 301, 305)).empty())
        exclusions = List(SettingText(db, 1, 705, 301, 305));
    if ((ned == kSalesInvoiceNed && (!whM.empty() || !whS.empty() || !whP.empty())) || negM ||
        negS || negP) {
        // The second form replaces the first, so bare codes are dropped before the marked ones are
        // added: "01,02" in whM becomes 01M and 02M.
        exclusions.clear();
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
    for (const auto& row : rows) {
        bool take = false;
        for (long k : wanted)
            take = take || k == row.TipRec;
        if (!take)
            continue;
        std::vector<std::string> items;
        for (std::size_t i = 0; i < kPathItems; ++i)
            items.push_back(Item(row, pos, i));
        double qty = core::ParseAmount(Item(row, pos, kQuantityItem));
        // A quantity that cannot be read counts as 0 here, while FindStockShortage throws for it.
        if (qty == core::kNotANumber)
            qty = 0;
        bool found = false;
        // Rows with the same account and levels are summed, because each might fit alone: 5 and 7
        // against a stock of 10 need 12 and are short. The name and the consignment mark stay
        // those of the first row.
        for (auto& p : list)
            if (p.Items == items) {
                p.Quantity += qty;
                found = true;
                break;
            }
        if (found)
            continue;
        Position p{items, qty, Item(row, pos, kNameItem),
                   hasConsignment ? Item(row, pos, kConsignmentItem) : "", false};
        // A position is exempt when its account is one of the three on the article's card and that
        // kind is either switched off as a whole (negM, negS, negP) or listed for the level 1
        // code, such as 01M. Without a card the position stays subject to the check.
        if (materialsCard)
            if (const auto card =
                    ReadRow(db, "SELECT Smetka, Smetka304, Smetka303 FROM DBKart.Mat WHERE Id = ?",
                            items[2], 3))
                p.Exempt =
                    (items[0] == (*card)[0] && (negM || Contains(exclusions, items[1] + "M"))) ||
                    (items[0] == (*card)[1] && (negS || Contains(exclusions, items[1] + "S"))) ||
                    (items[0] == (*card)[2] && (negP || Contains(exclusions, items[1] + "P")));
        list.push_back(std::move(p));
    }

    const int decimals = ReadDecimals(db).Quantity;
    const std::string levelText = core::Trim(SettingText(db, 1, 703, 788, 788));
    // A missing setting means two levels; a text that is not a number means none, so the account
    // is compared as a whole.
    const int levelSetting = levelText.empty() ? 2 : core::TryStrToInt(levelText).value_or(0);
    std::optional<std::string> consignmentAccount;
    std::map<std::string, std::optional<int>> accountLevels;
    std::vector<std::optional<AccountLevels>> paths;
    for (const auto& p : list) {
        // Works on a copy: the balance may come from the consignment account, but the position
        // keeps its own items.
        auto items = p.Items;
        if (p.Consignment == "True") {
            // The consignment account is looked up once, at the first position that needs it; an
            // empty text records that none was found.
            if (!consignmentAccount) {
                const auto row =
                    ReadRow(db, "SELECT Smetka FROM DBSys.ConsiNastr WHERE Kod = ?", "3", 1);
                consignmentAccount = row ? (*row)[0] : std::string();
            }
            items[0] = *consignmentAccount;
        }
        paths.push_back(BalancePath(db, items, levelSetting, accountLevels));
    }
    const std::vector<double> balances = PathBalances(db, paths, date, workYear);
    std::vector<StockShortageLine> out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& p = list[i];
        const bool consignment = p.Consignment == "True";
        // The sign is turned after rounding, because consignment stock stands as a credit balance.
        // A balance of -3.2341 becomes -3.234 and then 3.234 available; turning it first would
        // give 3.235.
        double available = RoundUp(balances[i], decimals);
        if (consignment)
            available = -available;
        const bool checked =
            materialsCard ? !p.Exempt : (exclusions.empty() || !Contains(exclusions, p.Items[1]));
        // Exempt positions are skipped here and not earlier, so that list and balances share the
        // same index.
        if (!checked)
            continue;
        const double needed = RoundUp(p.Quantity, decimals);
        // The tolerance keeps binary differences between two rounded values from being reported as
        // a shortage.
        if (needed > available && std::fabs(needed - available) >= 1e-6)
            out.push_back({p.Items[1], p.Items[2], p.Name, Fixed(needed, decimals),
                           Fixed(available, decimals)});
    }
    return out;
}

// Takes the year's opening from S_AMK and adds the journal lines up to and including the date, so
// it is exact to the day where PathBalances works by whole months. Empty items of the path are
// skipped and match any value; a path shorter than six items is accepted.
double AvailableQuantity(data::Session& db, const std::vector<std::string>& path,
                         core::DateTime date) {
    static const char* kLevels[] = {"Smetka", "An1", "An2", "An3", "An4", "An5"};
    const int year = core::DecodeDate(date).year;
    std::string where;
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
        // The copy gets the date as its last value, for the mark at the end of the journal query.
        // params itself must stay without it, because the opening query of the next array uses it
        // again.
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

// Returns the first short position in document order, or nullopt when nothing is short or no row
// is of the wanted kinds. No settings exempt a position here.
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
        // An unreadable or missing quantity stops the check with the row's number in the message.
        if (qty == core::kNotANumber)
            throw DocumentError("Невалидно количество \"" + qtyText + "\" на ред " +
                                std::to_string(row.No));
        bool found = false;
        // A path stands in the list once at most, so the loop adds the quantity to one entry even
        // without leaving early.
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
        // Both sides are rounded to the nearest value, not up as in FindStockShortages, so the two
        // checks can differ in the last decimal: 1.2341 needs 1.234 here and 1.235 there.
        const double needed = Round(p.Quantity, decimals);
        const double available = Round(AvailableQuantity(db, p.Path, date), decimals);
        // Needing exactly what is available is no shortage; the small margin absorbs binary noise.
        if (needed > available + 1e-9)
            return StockShortage{p.Path[1], p.Path[2], Fixed(needed, decimals),
                                 Fixed(available, decimals)};
    }
    return std::nullopt;
}

} // namespace ledger
