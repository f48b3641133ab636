// The stock movement by operator and by document kind: the steps, the opening from the stock at a
// date, the period's lines grouped by operator or document kind, and the two prints.
#include "reports/stock/StockMovementByMol.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "common/KartLookup.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "ledger/StockAtDate.h"
#include "ledger/posting/StockAvailability.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/ReportStepChain.h"
#include "reporting/StepDialog.h"
#include "reporting/TFormSprCr.h"
#include "reports/stock/StockAtDateReport.h"
#include "reports/stock/StockReportFrame.h"
#include "reports/stock/TDvijMatRF.h"
#include "reports/stock/TZUQMatmoveFrm.h"

namespace stock {

namespace by_mol {

// A stock account with the levels of its warehouse and article.
struct MolAccount {
    std::string Account;
    int Warehouse = 1, Material = 2;
};

// An operator number is a whole number of digits only (no sign, no hexadecimal prefix).
bool IsOperatorNumber(const std::string& code) {
    // Nine digits at most keep the number within a 32-bit int, and the digits-only rule keeps
    // std::stoll in ReadMolLines from throwing. An empty code is not a number here, although
    // ReadMolLines itself takes an empty operator as no filter.
    return !code.empty() && code.size() <= 9 &&
           std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Reads an analytic level from a cell that may be null, blank or text. "3" gives 3, while "0", "7"
// or "x" give the fallback, so a level is within 1 to 5 as long as the fallback is. The queries
// below build their column names from it.
int MolLevel(const data::Value& v, int fallback) {
    if (v.IsNull())
        return fallback;
    const auto n = core::TryStrToInt(core::Trim(v.AsString()));
    return n && *n >= 1 && *n <= 5 ? *n : fallback;
}

// The accounts of a kind in ForGroup30, or the account itself; a responsible person's account
// keeps the person on its own level (as the stock at a date reads it).
bool ReadMolAccounts(const std::string& subject, std::vector<MolAccount>& out) {
    std::unique_ptr<data::MemTable> rows;
    // First the subject is taken as a kind that stands for several accounts. No rows is not an
    // error, it means that the subject is itself an account.
    if (!common::ServerSqlTable("SELECT Smetka, Sklad, Mat FROM DBKont.ForGroup30 WHERE Kind = "
                                ":k ORDER BY Smetka",
                                {{"k", data::Value(subject)}}, 1, rows) ||
        !rows)
        return false;
    for (rows->First(); !rows->Eof(); rows->Next())
        out.push_back({rows->FieldByName("Smetka").AsString(),
                       MolLevel(rows->FieldByName("Sklad").AsValue(), 1),
                       MolLevel(rows->FieldByName("Mat").AsValue(), 2)});
    if (out.empty()) {
        // Levels 1 and 2 from the member defaults stay in force when the account has no row of its
        // own in ForGroup30, so the list is not empty after a successful read.
        MolAccount one{subject};
        if (!common::ServerSqlTable("SELECT Sklad, Mat FROM DBKont.ForGroup30 WHERE Smetka = :k",
                                    {{"k", data::Value(subject)}}, 1, rows) ||
            !rows)
            return false;
        if (rows->RecordCount() > 0) {
            rows->First();
            one.Warehouse = MolLevel(rows->FieldByName("Sklad").AsValue(), 1);
            one.Material = MolLevel(rows->FieldByName("Mat").AsValue(), 2);
        }
        out.push_back(one);
    }
    // This runs after both ways of filling the list, so it applies to the accounts of a kind and
    // to a single account alike.
    for (MolAccount& a : out) {
        if (!common::ServerSqlTable("SELECT NivoMol FROM DBKont.ForMOL WHERE Smetka = :k",
                                    {{"k", data::Value(a.Account)}}, 1, rows) ||
            !rows)
            return false;
        if (rows->RecordCount() > 0) {
            rows->First();
            // Just the warehouse level is replaced, and the level read before is the fallback.
            // With Sklad 1 and NivoMol 3 the account reads its places from An3, with an empty
            // NivoMol it stays on An1.
            a.Warehouse = MolLevel(rows->FieldByName("NivoMol").AsValue(), a.Warehouse);
        }
    }
    return true;
}

// Adds the message to ReadMolAccounts, so a caller that gets false has nothing more to show. After
// a failure `out` may be partly filled and is not to be used.
bool MolAccounts(const std::string& subject, std::vector<MolAccount>& out) {
    if (ReadMolAccounts(subject, out))
        return true;
    ui::ShowPlainMessage(kStreamLoadFailed);
    return false;
}

// The lines of a period summed by account, warehouse, article and the grouping column.
struct MolLineSum {
    // Warehouse and Material hold the codes found on the account's own levels, so the sums of
    // accounts with different levels can be compared.
    std::string Account, Warehouse, Material;
    // The document kind (NED) or the operator (SPOT) of the lines, or 0 when they were read
    // without grouping.
    std::int64_t Group = 0;
    // S stands with amounts and K with quantities, dt is the debit side and kt the credit side.
    // The order matters, because the readers fill this struct by position.
    double Sdt = 0, Skt = 0, Kdt = 0, Kkt = 0;
};

// Makes a code match literally inside a LIKE pattern: "A_1%" becomes "A\_1\%". The backslash is
// escaped too, since the queries name it as their ESCAPE character.
std::string LikeText(const std::string& code) {
    std::string out;
    for (const char c : code) {
        if (c == '%' || c == '_' || c == '\\')
            out += '\\';
        out += c;
    }
    return out;
}

// The unreversed lines of both arrays from `from` to `to` (ISO dates); group "NED", "SPOT" or
// "" for none; with a MOL only that operator's lines.
bool ReadMolLines(const std::vector<MolAccount>& accounts, const StockMovementParams& p,
                  const std::string& from, const std::string& to, const std::string& group,
                  const std::string& mol, std::vector<MolLineSum>& out) {
    // Each account needs its own statement, because its levels decide which An columns hold the
    // warehouse and the article.
    for (const MolAccount& a : accounts) {
        // A column name cannot be a bound value, so it is put into the text. MolLevel limits the
        // number to 1 to 5, which leaves An1 to An5 as the possible names.
        const std::string w = "An" + std::to_string(a.Warehouse);
        const std::string m = "An" + std::to_string(a.Material);
        // BETWEEN includes both end dates, so the same date twice reads exactly one day, as
        // ReadOpening does for 1 January.
        std::string where = " WHERE BelK = 0 AND Smetka = :sm AND DataSch BETWEEN :od AND :do";
        common::SqlValues values = {
            {"sm", data::Value(a.Account)}, {"od", data::Value(from)}, {"do", data::Value(to)}};
        if (!p.Warehouse.empty()) {
            where += " AND " + w + " = :skl";
            values.emplace_back("skl", data::Value(p.Warehouse));
        }
        // Takes the article and its lots. For "12" the pattern is "12.%", which finds "12.5" but
        // not "125", because the dot belongs to the pattern.
        if (!p.Material.empty()) {
            where += " AND (" + m + " = :mat OR " + m + " LIKE :pat ESCAPE '\\')";
            values.emplace_back("mat", data::Value(p.Material));
            values.emplace_back("pat", data::Value(LikeText(p.Material) + ".%"));
        }
        if (!mol.empty()) {
            where += " AND SPOT = :spot";
            // std::stoll throws on text that is not a number. BuildStockMovementRows checks the
            // operator with IsOperatorNumber before it gets here.
            values.emplace_back("spot", data::Value(static_cast<std::int64_t>(std::stoll(mol))));
        }
        // With the constant 0 the statement keeps its G column and GROUP BY, and the lines of a
        // place fall into one sum.
        const std::string g = group.empty() ? "0" : group;
        // The lambda reads `where` by reference at the moment of the call, so it has to be called
        // after the last condition is added. Both halves share the same bound names.
        const auto half = [&](const char* table) {
            return "SELECT " + w + " AS W, " + m + " AS M, " + g +
                   " AS G, SumDt, SumKt, KolDt, KolKt FROM " + table + where;
        };
        // UNION ALL is needed: a plain UNION would drop one of two lines with equal figures, and
        // the sums would come out short.
        const std::string sql = "SELECT W, M, G, SUM(SumDt) AS Sdt, SUM(SumKt) AS SKt, "
                                "SUM(KolDt) AS KDT, SUM(KolKt) AS KKT FROM (" +
                                half("DBSysA.S_MST_A") + " UNION ALL " + half("DBSysD.S_MST_D") +
                                ") GROUP BY W, M, G";
        std::unique_ptr<data::MemTable> rows;
        // Rows of accounts read earlier stay in `out` on failure, so callers give up the whole
        // report on false.
        if (!common::ServerSqlTable(sql, values, 1, rows) || !rows) {
            ui::ShowPlainMessage(kStreamLoadFailed);
            return false;
        }
        for (rows->First(); !rows->Eof(); rows->Next())
            out.push_back({a.Account, rows->FieldByName("W").AsString(),
                           rows->FieldByName("M").AsString(), rows->FieldByName("G").AsInteger(),
                           rows->FieldByName("Sdt").AsFloat(), rows->FieldByName("SKt").AsFloat(),
                           rows->FieldByName("KDT").AsFloat(), rows->FieldByName("KKT").AsFloat()});
    }
    return true;
}

using MolKey = std::tuple<std::string, std::string, std::string>;

// A row's figures: the opening, then (3275) purchases, sales and the other movements or (7131)
// receipts in the first pair and issues in the second.
struct MolFigures {
    // Moved is set in BuildStockMovementRows when a line of the period reaches the row.
    // OperatorRows leaves out rows without it, while KindRows goes by the figures alone and also
    // shows an article that has just an opening.
    double OpenQty = 0, OpenSum = 0;
    double InQty = 0, InSum = 0, OutQty = 0, OutSum = 0, OtherQty = 0, OtherSum = 0;
    bool Moved = false;
};

// A lot folds into its article: the code without the text from its last ".".
std::string MolArticle(const std::string& code) {
    // "100.25" gives "100" and "100.25.3" gives "100.25", as one level is cut. A code without a
    // dot, or with its last dot in first place, stays whole, so the result is not empty unless the
    // code was.
    const auto dot = code.rfind('.');
    return dot == std::string::npos || dot == 0 ? code : code.substr(0, dot);
}

// The class decides which pair of columns a line is added to, and also its sign, in
// BuildStockMovementRows.
enum class DocumentKindClass { Purchase, Sale, Other };

// A kind that is not listed, 0 included, goes to Other, so each line of the period lands in some
// column and the row still balances.
DocumentKindClass ClassOfKind(std::int64_t ned) {
    switch (ned) {
    case 725:
    case 730:
        return DocumentKindClass::Purchase;
    case 727:
    case 787:
    case 788:
    case 789:
    case 9712:
    case 9721:
        return DocumentKindClass::Sale;
    default:
        return DocumentKindClass::Other;
    }
}

// The stock at the day before the period, or at 1 January less that day's lines for a period
// from 1 January: the year's opening, so that the first day counts once.
bool ReadOpening(const StockMovementParams& p, const std::string& subject,
                 const std::vector<MolAccount>& accounts, std::map<MolKey, MolFigures>& rows) {
    // The time of day is dropped first, so that stepping back by 1 gives the whole day before.
    const core::DateTime from = core::DateOf(p.From);
    const bool newYear = core::DecodeDate(from).month == 1 && core::DecodeDate(from).day == 1;
    ledger::StockAtDateQuery q;
    q.Subject = subject;
    q.Warehouse = p.Warehouse;
    q.Article = p.Material;
    // For a period from 10 March this asks for the stock at 9 March. For one from 1 January it
    // asks for 1 January itself, and the lines of that day are taken off further down.
    q.Date = newYear ? from : core::DateTime(from.value - 1);
    // The operator report shows lots as separate rows, so the opening must keep them apart too.
    // Otherwise the opening and the movement of a lot would land under different keys.
    q.ByBatches = p.ByMol;
    data::MemTable stock;
    if (ledger::ReadStockAtDate(q, stock) == ledger::StockAtDateLoad::Failed)
        return false;
    if (stock.Active())
        for (stock.First(); !stock.Eof(); stock.Next()) {
            // The key has the same order as the one used for the lines: account, warehouse,
            // article. The figures are added, since several stock rows may share a key.
            MolFigures& f =
                rows[{stock.FieldByName("Smetka").AsString(), stock.FieldByName("An1").AsString(),
                      stock.FieldByName("An2").AsString()}];
            f.OpenQty += stock.FieldByName("NalKol").AsFloat();
            f.OpenSum += stock.FieldByName("NalSum").AsFloat();
        }
    if (!newYear)
        return true;
    std::vector<MolLineSum> day;
    const std::string iso = core::ToIsoDate(from);
    // No operator is given here, because the stock just read contains the lines of every operator
    // and the whole day has to come off.
    if (!ReadMolLines(accounts, p, iso, iso, "", "", day))
        return false;
    for (const MolLineSum& l : day) {
        // A line may belong to a place the stock did not return, for instance one emptied on that
        // day. The map then creates the row at zero and the subtraction gives its opening.
        MolFigures& f =
            rows[{l.Account, l.Warehouse, p.ByMol ? l.Material : MolArticle(l.Material)}];
        // If the stock at 1 January is 110 and the day has 30 received and 20 issued, the opening
        // is 110 - (30 - 20) = 100. The period's lines then bring the same 30 and 20 in once.
        f.OpenQty -= l.Kdt - l.Kkt;
        f.OpenSum -= l.Sdt - l.Skt;
    }
    return true;
}

// An article's name, unit and group with the group's name.
struct MolArticleCard {
    std::string Name, Unit, Group, GroupName;
};

// The rows of `select` + " IN (...)" over the distinct codes, bound in batches, each handed to
// `each`; `values` are bound in every batch.
void ReadByCodes(const std::string& select, const common::SqlValues& values,
                 std::vector<std::string> codes, const std::function<void(data::MemTable&)>& each) {
    // std::unique drops just neighbouring duplicates, so the codes must be sorted first. The
    // vector is taken by value, which leaves the caller's order untouched.
    std::sort(codes.begin(), codes.end());
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    constexpr std::size_t kBatch = 200;
    // 450 codes make three queries, of 200, 200 and 50. An empty list makes none, so no statement
    // with an empty IN () is sent.
    for (std::size_t start = 0; start < codes.size(); start += kBatch) {
        std::string list;
        // Starts from a fresh copy for each batch. Values kept from the batch before would repeat
        // the names c0, c1 and so on.
        common::SqlValues bound = values;
        for (std::size_t i = start; i < std::min(codes.size(), start + kBatch); ++i) {
            // Names are counted within the batch: code 201 is bound as c0 of the second query, and
            // the list reads ":c0, :c1, ...".
            const std::string name = "c" + std::to_string(i - start);
            list += (list.empty() ? ":" : ", :") + name;
            bound.emplace_back(name, data::Value(codes[i]));
        }
        std::unique_ptr<data::MemTable> rows;
        // A batch that cannot be read is passed over without a message, so callers must be ready
        // for codes that have no entry.
        if (!common::ServerSqlTable(select + " IN (" + list + ")", bound, 1, rows) || !rows)
            continue;
        for (rows->First(); !rows->Eof(); rows->Next())
            each(*rows);
    }
}

// The cards of the codes.
std::map<std::string, MolArticleCard> ReadCards(const std::vector<std::string>& codes) {
    std::map<std::string, MolArticleCard> cards;
    // The text has to end with the code column, because ReadByCodes appends the IN list to it. The
    // left joins keep an article that has no unit or no group, with those fields empty.
    ReadByCodes("SELECT M.Id, M.Text_Text, Mr.TextS_Text AS Unit, M.Gr, G.Text_Text AS GrName "
                "FROM DBKart.Mat M LEFT JOIN DBKart.Mrka Mr ON Mr.Id = M.FirstMr "
                "LEFT JOIN DBKart.MatGr G ON G.Id = M.Gr WHERE M.Id",
                {}, codes, [&](data::MemTable& row) {
                    cards[row.FieldByName("Id").AsString()] = {
                        row.FieldByName("Text_Text").AsString(), row.FieldByName("Unit").AsString(),
                        row.FieldByName("Gr").AsString(), row.FieldByName("GrName").AsString()};
                });
    return cards;
}

// Makes a lookup per call, so the row builders keep the names they have already asked for in a
// map.
std::string MolWarehouseName(const std::string& code) {
    std::string name;
    common::KartNoToName("FBDATA", "Skld", "Text_Text", code, name, true);
    return name;
}

// The list's price of each code (absent: no price).
std::map<std::string, double> ReadListPrices(const std::string& list,
                                             const std::vector<std::string>& codes) {
    std::map<std::string, double> prices;
    // Ends with the bare column IdMat for the IN list of ReadByCodes. The list's own number goes
    // in as :id with each batch.
    ReadByCodes("SELECT IdMat, Price FROM DBKart.PricesMat WHERE Id = :id AND IdMat",
                {{"id", data::Value(list)}}, codes, [&](data::MemTable& row) {
                    prices[row.FieldByName("IdMat").AsString()] =
                        row.FieldByName("Price").AsFloat();
                });
    return prices;
}

// The stock at a date's decimals of quantities (2) and amounts (1) on the setting 4/802/700.
int StockDecimals(int key, int fallback) {
    // An empty setting, one that is not a number, or one outside 0 to 6 gives the fallback, so the
    // rounding gets a usable number of decimals.
    const auto n = core::TryStrToInt(core::Trim(common::GetNastr(4, 802, 700, key)));
    return n && *n >= 0 && *n <= 6 ? *n : fallback;
}

// A place's year opening and its lines before the period.
struct PlaceBefore {
    // Kng and Sng are the opening quantity and amount, each as debit less credit. The other four
    // are the lines from the start of the year up to the day before the period, with both sides
    // kept apart for StockOfPlace.
    double Kng = 0, Sng = 0, Kdt = 0, Kkt = 0, Sdt = 0, Skt = 0;
};

// The stock at the day before the period of each place before, as the stock at a date counts it
// (each place rounded, the empty ones left out, a lot of an article with a card folded into it),
// added to its row's opening.
void AddOpenings(const std::map<MolKey, PlaceBefore>& before, std::map<MolKey, MolFigures>& rows) {
    // Collects the part before the last dot of each dotted code as a candidate article. Whether
    // the candidate exists is asked in one go instead of place by place.
    std::vector<std::string> articles;
    for (const auto& [key, b] : before) {
        const std::string& code = std::get<2>(key);
        const auto dot = code.rfind('.');
        if (dot != std::string::npos && dot > 0)
            articles.push_back(code.substr(0, dot));
    }
    // The candidates that do have a card. "100.2" becomes "100" if "100" is here, otherwise it
    // stays "100.2", as its dot may simply be part of the code.
    std::set<std::string> carded;
    if (!articles.empty())
        ReadByCodes("SELECT Id FROM DBKart.Mat WHERE Id", {}, articles,
                    [&](data::MemTable& row) { carded.insert(row.FieldByName("Id").AsString()); });
    const int qtyDecimals = StockDecimals(2, 3), amountDecimals = StockDecimals(1, 2);
    std::map<MolKey, ledger::PlaceStock> opening;
    for (const auto& [key, b] : before) {
        // Each place is rounded by itself before the lots are put together. Adding first and
        // rounding once could give another total than the stock at a date shows.
        const ledger::PlaceStock stock = ledger::StockOfPlace(b.Kng, b.Sng, b.Kdt, b.Kkt, b.Sdt,
                                                              b.Skt, qtyDecimals, amountDecimals);
        // An empty place is passed over before it can create an entry, so it adds no row to the
        // report.
        if (stock.IsZero())
            continue;
        std::string code = std::get<2>(key);
        const auto dot = code.rfind('.');
        if (dot != std::string::npos && dot > 0 && carded.count(code.substr(0, dot)))
            code.erase(dot);
        // Several lots of one article in one warehouse meet under this key, so they are added and
        // not assigned.
        ledger::PlaceStock& o = opening[{std::get<0>(key), std::get<1>(key), code}];
        o.Qty += stock.Qty;
        o.Value += stock.Value;
    }
    // The totals are rounded once more, because adding doubles can leave a tail: 0.1 + 0.2 is not
    // exactly 0.3, and such a remainder would spoil the comparisons with zero in KindRows.
    for (const auto& [key, o] : opening) {
        MolFigures& f = rows[key];
        f.OpenQty += ledger::RoundStockUp(o.Qty, qtyDecimals);
        f.OpenSum += ledger::RoundStockUp(o.Value, amountDecimals);
    }
}

// 3275 in one pass over the year's openings and the lines of both arrays up to the period's end:
// the openings with the lines of the year before the period (kind -1) give each row's opening,
// the period's lines come by document kind.
bool ReadKindPeriod(const std::vector<MolAccount>& accounts, const StockMovementParams& p,
                    std::map<MolKey, MolFigures>& rows, std::vector<MolLineSum>& lines) {
    const core::DateTime from = core::DateOf(p.From);
    // Filled across the accounts and handed to AddOpenings at the end. The account is part of the
    // key, so places of different accounts do not mix.
    std::map<MolKey, PlaceBefore> before;
    for (const MolAccount& a : accounts) {
        const std::string w = "An" + std::to_string(a.Warehouse);
        const std::string m = "An" + std::to_string(a.Material);
        // The names are shared by every part of the joined statement. The year is that of the
        // period's first day, and it limits both the openings and the lines before the period.
        common::SqlValues values = {{"sm", data::Value(a.Account)},
                                    {"y", data::Value(core::DecodeDate(from).year)},
                                    {"od", data::Value(core::ToIsoDate(from))},
                                    {"do", data::Value(core::ToIsoDate(p.To))}};
        // Conditions common to the openings and the lines. The article is kept out of it, because
        // the two sides look for it in different ways.
        std::string place = " AND Smetka = :sm";
        if (!p.Warehouse.empty()) {
            place += " AND " + w + " = :skl";
            values.emplace_back("skl", data::Value(p.Warehouse));
        }
        // The article and its lots: as the stock at a date finds them for the opening, as the
        // period's lines do for the period.
        std::string opening, period;
        if (!p.Material.empty()) {
            // For article "12" the length is 3 and the lot prefix "12.", so substr finds "12.5"
            // and not "125". A wildcard in the code needs no escaping here, unlike in the LIKE
            // below.
            opening = " AND (" + m + " = :mat OR substr(" + m + ", 1, :n) = :lot)";
            period = " AND (" + m + " = :mat OR " + m + " LIKE :pat ESCAPE '\\')";
            values.emplace_back("mat", data::Value(p.Material));
            values.emplace_back("n", data::Value(static_cast<std::int64_t>(p.Material.size() + 1)));
            values.emplace_back("lot", data::Value(p.Material + "."));
            values.emplace_back("pat", data::Value(LikeText(p.Material) + ".%"));
        }
        // Every part starts with the same two columns, and its select text must then give G, Kng,
        // Sng, Sdt, Skt, Kdt and Kkt in that order.
        const std::string cols = "SELECT " + w + " AS W, " + m + " AS M, ";
        std::string sql;
        // Appends one SELECT to the statement. In a union the column names come from the first
        // SELECT, so the later parts can give bare values, but their order must match.
        const auto part = [&](const std::string& select, const std::string& table,
                              const std::string& where) {
            sql += (sql.empty() ? "" : " UNION ALL ") + cols + select + " FROM " + table +
                   " WHERE " + where;
        };
        for (const char* suffix : {"A", "D"}) {
            const std::string db = std::string("DbSys") + suffix + ".";
            // This part has to come first, as it names the columns that the outer query sums. The
            // yearly quantity goes into Kng and the rest is zero.
            part(
                "-1 AS G, DtNach - KtNach AS Kng, 0 AS Sng, 0 AS Sdt, 0 AS Skt, 0 AS Kdt, 0 AS Kkt",
                db + "S_AMK_" + suffix, "Godina = :y AND BelK = 0" + place + opening);
            // The same for the yearly amount, which stands in third place so that it falls under
            // Sng.
            part("-1, 0, DtNach - KtNach, 0, 0, 0, 0", db + "S_AMS_" + suffix,
                 "Godina = :y AND BelS = 0" + place + opening);
        }
        // For 10 to 31 March, lines of the same year up to 9 March get kind -1 and join the
        // openings, and lines from the 10th on keep their NED. The OR has its own brackets, so
        // that BelK, the account and the warehouse hold for both sides.
        for (const char* suffix : {"A", "D"})
            part("CASE WHEN DataSch < :od THEN -1 ELSE NED END, 0, 0, SumDt, SumKt, KolDt, KolKt",
                 std::string("DbSys") + suffix + ".S_MST_" + suffix,
                 "BelK = 0" + place + " AND ((Godina = :y AND DataSch < :od" + opening +
                     ") OR (DataSch BETWEEN :od AND :do" + period + "))");
        std::unique_ptr<data::MemTable> read;
        if (!common::ServerSqlTable("SELECT W, M, G, SUM(Kng) AS Kng, SUM(Sng) AS Sng, SUM(Sdt) "
                                    "AS Sdt, SUM(Skt) AS SKt, SUM(Kdt) AS KDT, SUM(Kkt) AS KKT "
                                    "FROM (" +
                                        sql + ") GROUP BY W, M, G",
                                    values, 1, read) ||
            !read) {
            ui::ShowPlainMessage(kStreamLoadFailed);
            return false;
        }
        // The fields are looked up once before the loop. The references follow the current record,
        // so they stay usable as Next() moves on.
        const data::Field &fw = read->FieldByName("W"), &fm = read->FieldByName("M"),
                          &fg = read->FieldByName("G"), &kng = read->FieldByName("Kng"),
                          &sng = read->FieldByName("Sng"), &sdt = read->FieldByName("Sdt"),
                          &skt = read->FieldByName("SKt"), &kdt = read->FieldByName("KDT"),
                          &kkt = read->FieldByName("KKT");
        for (read->First(); !read->Eof(); read->Next()) {
            const std::int64_t kind = fg.AsInteger();
            // -1 is the mark the statement gives to openings and earlier lines. Anything else is a
            // real document kind and goes to the period's lines.
            if (kind != -1) {
                lines.push_back({a.Account, fw.AsString(), fm.AsString(), kind, sdt.AsFloat(),
                                 skt.AsFloat(), kdt.AsFloat(), kkt.AsFloat()});
                continue;
            }
            PlaceBefore& b = before[{a.Account, fw.AsString(), fm.AsString()}];
            b.Kng += kng.AsFloat();
            b.Sng += sng.AsFloat();
            b.Kdt += kdt.AsFloat();
            b.Kkt += kkt.AsFloat();
            b.Sdt += sdt.AsFloat();
            b.Skt += skt.AsFloat();
        }
    }
    // Done after the last account, so a failed read returns before `rows` is touched.
    AddOpenings(before, rows);
    return true;
}

// Turns the figures into the table of the document-kind print. The rows come in the map's order,
// by account, warehouse and article as text, so "10" stands before "2".
std::unique_ptr<data::MemTable> KindRows(const std::map<MolKey, MolFigures>& rows) {
    auto t = std::make_unique<data::MemTable>();
    using data::FieldType;
    for (const char* f : {"Smetka", "An1", "An2"})
        t->AddFieldDef(f, FieldType::String, 30);
    t->AddFieldDef("Mat", FieldType::String, 120);
    t->AddFieldDef("Sklad", FieldType::String, 80);
    // The names do not tell the content: after the opening come purchases in Kng and Sng, sales in
    // Kdt and Sdt, and the other movements in KKt and Skt. AppendRecord below fills by position,
    // so the two lists must change together.
    for (const char* f : {"NalKol", "NalSum", "Kng", "Sng", "Kdt", "Sdt", "KKt", "Skt"})
        t->AddFieldDef(f, FieldType::Float);
    t->CreateDataSet();
    std::vector<std::string> codes;
    for (const auto& [key, f] : rows)
        codes.push_back(std::get<2>(key));
    const auto cards = ReadCards(codes);
    std::map<std::string, std::string> warehouses;
    for (const auto& [key, f] : rows) {
        // A row needs one figure other than zero to be shown. Movements that cancel out within
        // each column, with no opening, leave no row.
        if (f.OpenQty == 0 && f.OpenSum == 0 && f.InQty == 0 && f.InSum == 0 && f.OutQty == 0 &&
            f.OutSum == 0 && f.OtherQty == 0 && f.OtherSum == 0)
            continue;
        const auto& [account, warehouse, code] = key;
        // Each warehouse name is looked up at its first row and then taken from the map.
        auto wh = warehouses.find(warehouse);
        if (wh == warehouses.end())
            wh = warehouses.emplace(warehouse, MolWarehouseName(warehouse)).first;
        // An article without a card is still listed, with an empty name.
        const auto card = cards.find(code);
        t->AppendRecord({data::Value(account), data::Value(warehouse), data::Value(code),
                         data::Value(card == cards.end() ? std::string() : card->second.Name),
                         data::Value(wh->second), data::Value(f.OpenQty), data::Value(f.OpenSum),
                         data::Value(f.InQty), data::Value(f.InSum), data::Value(f.OutQty),
                         data::Value(f.OutSum), data::Value(f.OtherQty), data::Value(f.OtherSum)});
    }
    return t;
}

// Turns the figures into the table of the operator print, for the rows that moved in the period.
// The input map is left as it is, as prices are applied to copies.
std::unique_ptr<data::MemTable> OperatorRows(const StockMovementParams& p,
                                             const std::map<MolKey, MolFigures>& rows) {
    auto t = std::make_unique<data::MemTable>();
    using data::FieldType;
    t->AddFieldDef("Smetka", FieldType::String, 30);
    t->AddFieldDef("AnSklad", FieldType::String, 30);
    t->AddFieldDef("Sklad", FieldType::String, 80);
    t->AddFieldDef("AnMat", FieldType::String, 30);
    t->AddFieldDef("Mat", FieldType::String, 120);
    t->AddFieldDef("Miarka1", FieldType::String, 10);
    t->AddFieldDef("Mqrka2", FieldType::String, 10);
    t->AddFieldDef("KolMr2", FieldType::Boolean);
    t->AddFieldDef("Koef", FieldType::Float);
    for (const char* f : {"IdGr", "MatGr", "IdGrCh", "MatGrCh", "IdGrChCh", "MatGrChCh"})
        t->AddFieldDef(f, FieldType::String, 80);
    // Gives four blocks of DtK, KtK, DtS, KtS, numbered 1 to 4: opening, an unused pair, movement
    // and closing. The values below are written block by block in this order.
    for (int i = 1; i <= 4; ++i)
        for (const char* f : {"DtK", "KtK", "DtS", "KtS"})
            t->AddFieldDef(f + std::to_string(i), FieldType::Float);
    t->CreateDataSet();

    std::vector<std::string> codes;
    for (const auto& [key, f] : rows)
        if (f.Moved)
            codes.push_back(std::get<2>(key));
    const auto cards = ReadCards(codes);
    // Without a price list nothing is read, and the amounts from the ledger stay in the rows.
    const auto prices =
        p.PriceList.empty() ? std::map<std::string, double>() : ReadListPrices(p.PriceList, codes);
    // By warehouse, group and article.
    std::vector<std::pair<std::tuple<std::string, std::string, std::string, std::string>,
                          const std::pair<const MolKey, MolFigures>*>>
        order;
    // The list points at the entries of `rows` instead of copying them. That holds because the map
    // is const here and outlives the list.
    for (const auto& row : rows) {
        if (!row.second.Moved)
            continue;
        const auto card = cards.find(std::get<2>(row.first));
        // The account comes last in the sort key, so the same article under two accounts gets a
        // fixed order. An article without a card has an empty group and sorts first in its
        // warehouse.
        order.push_back(
            {{std::get<1>(row.first), card == cards.end() ? std::string() : card->second.Group,
              std::get<2>(row.first), std::get<0>(row.first)},
             &row});
    }
    // Compares the sort keys alone. The default comparison of pairs would go on to the pointers
    // when keys are equal.
    std::sort(order.begin(), order.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::map<std::string, std::string> warehouses;
    for (const auto& [sortKey, row] : order) {
        const auto& [account, warehouse, code] = row->first;
        // A copy, since the price list may overwrite the amounts.
        MolFigures f = row->second;
        // With a price list the amounts are quantity times price: 10 in stock at 2.50 gives 25.00,
        // whatever the ledger says. An article that is not in the list is valued at 0.
        if (!p.PriceList.empty()) {
            const auto price = prices.find(code);
            const double each = price == prices.end() ? 0.0 : price->second;
            f.OpenSum = f.OpenQty * each;
            f.InSum = f.InQty * each;
            f.OutSum = f.OutQty * each;
        }
        auto wh = warehouses.find(warehouse);
        if (wh == warehouses.end())
            wh = warehouses.emplace(warehouse, MolWarehouseName(warehouse)).first;
        const auto c = cards.find(code);
        const MolArticleCard card = c == cards.end() ? MolArticleCard{} : c->second;
        // Values go in by position, in the order of the AddFieldDef calls. The second unit, its
        // coefficient and the two deeper group levels are left blank. With an opening of 10,
        // receipts of 5 and issues of 3, the closing DtK4 is 12.
        t->AppendRecord(
            {data::Value(account), data::Value(warehouse), data::Value(wh->second),
             data::Value(code), data::Value(card.Name), data::Value(card.Unit),
             data::Value(std::string()), data::Value(false), data::Value(0.0),
             data::Value(card.Group), data::Value(card.GroupName), data::Value(std::string()),
             data::Value(std::string()), data::Value(std::string()), data::Value(std::string()),
             // The opening, nothing in the second pair, receipts and issues, and the
             // closing: DtK/KtK quantities, DtS/KtS values.
             data::Value(f.OpenQty), data::Value(0.0), data::Value(f.OpenSum), data::Value(0.0),
             data::Value(0.0), data::Value(0.0), data::Value(0.0), data::Value(0.0),
             data::Value(f.InQty), data::Value(f.OutQty), data::Value(f.InSum),
             data::Value(f.OutSum), data::Value(f.OpenQty + f.InQty - f.OutQty), data::Value(0.0),
             data::Value(f.OpenSum + f.InSum - f.OutSum), data::Value(0.0)});
    }
    return t;
}

std::string MolPeriodText(const StockMovementParams& p) {
    return "За периода от " + core::DateToStr(p.From) + " до " + core::DateToStr(p.To);
}

void PrintByKind(const StockMovementParams& p, const data::MemTable& rows) {
    auto f = ui::MakeForm<TZUQMatmoveFrm>();
    f->Qr.CopyDataSet(rows, true);
    f->Qr.First();
    ApplyStockMasks(*f);
    f->Period.SetCaption(MolPeriodText(p));
    // The captions for warehouse and article are set just when the report is limited to one.
    if (!p.Warehouse.empty())
        f->Skld.SetCaption("За склад № " + p.Warehouse + " - " + MolWarehouseName(p.Warehouse));
    if (!p.Material.empty()) {
        std::string name;
        common::KartNoToName("FBDATA", "Mat", "Text_Text", p.Material, name, true);
        f->Stok.SetCaption("За стока № " + p.Material + " - " + name);
    }
    PreviewStockReport(f->Qrep, "Движение на  материали(стоки)");
}

void PrintByOperator(const StockMovementParams& p, const data::MemTable& rows) {
    auto f = ui::MakeForm<TDvijMatRF>();
    // Lower case fits the subject into the middle of a sentence. The preview title below uses the
    // same text in capitals.
    const std::string subject = core::LowerCase(p.SubjectText);
    f->CaptionsForPeriod();
    f->Arrange(true, p.Grouping == 1, false, true, false, false);
    // The group breaks when the warehouse changes, which relies on OperatorRows sorting by
    // warehouse first. In another order a warehouse would appear in several groups.
    f->QRGroup1.SetExpression("REPCDS.AnSklad");
    f->MesGodL.SetCaption(MolPeriodText(p) + " оператор: " + p.Mol + " - " + p.MolName);
    // The font is read, changed and set back, so that properties not named here keep their values.
    ui::Font font = f->MesGodL.GetFont();
    font.Name = "Times New Roman";
    font.Size = 11;
    font.Bold = true;
    f->MesGodL.SetFont(font);
    f->QRMemo1.SetCaption("Движение на " + subject + " за период");
    f->PathL.SetCaption("3-312-7131.Движение на " + subject + " за период");
    f->REPCDS.CopyDataSet(rows, true);
    f->REPCDS.First();
    ApplyStockMasks(*f);
    PreviewStockReport(f->DvijMatQR, "ДВИЖЕНИЕ НА " + core::UpperCase(p.SubjectText));
}

// The operator report goes through the steps in this order. The document-kind report goes from the
// period to the subject and from there to the warehouse, leaving out number, grouping and value.
// The values are what Answer gets as the next step and what AskMolParams switches on.
enum MolStep {
    kMolPeriod,
    kMolNumber,
    kMolSubject,
    kMolGrouping,
    kMolValue,
    kMolWarehouse,
    kMolMaterial,
    kMolConfirm
};

// The steps' shared state.
struct MolSteps {
    // Both members are references, so an accepted answer is written straight into the caller's
    // parameters.
    reporting::ReportStepChain& Chain;
    StockMovementParams& P;
};

void AskMolPeriod(MolSteps& s) {
    const int r = reporting::AskPeriodStep(s.P.From, s.P.To, false, false, "");
    // Answer gets the result together with the step that follows. The summary lines are added just
    // when it returns true, a pattern the other steps repeat.
    if (s.Chain.Answer(r, s.P.ByMol ? kMolNumber : kMolSubject)) {
        s.Chain.Add("От", core::DateToStr(s.P.From));
        s.Chain.Add("До", core::DateToStr(s.P.To));
    }
}

void AskMolNumber(MolSteps& s) {
    // Works on a copy, so an answer that is not accepted leaves the stored number alone.
    std::string code = s.P.Mol;
    const int r = reporting::AskMolStep(code, false);
    code = core::Trim(code);
    // Returning without calling Answer leaves the chain on this step, so the loop in AskMolParams
    // asks again. An empty number does so silently, an invalid one after a message.
    if (r == reporting::kStepOk && code.empty())
        return;
    if (r == reporting::kStepOk && !IsOperatorNumber(code)) {
        ShowStockError("Невалиден номер на МОЛ!");
        return;
    }
    if (s.Chain.Answer(r, kMolSubject)) {
        s.P.Mol = code;
        common::KartNoToName("FBDATA", "MOL", "Text_Text", code, s.P.MolName, true);
        s.Chain.Add("По МОЛ:", code + " " + s.P.MolName);
    }
}

void AskMolSubject(MolSteps& s) {
    int choice = StockSubjectPreset();
    std::string text;
    const int r = reporting::AskReportSubjectStep(choice, text, false);
    if (s.Chain.Answer(r, s.P.ByMol ? kMolGrouping : kMolWarehouse)) {
        // A choice outside 1 to 5 falls back to subject 1. The text is kept too, because the
        // article step and the print captions use it.
        s.P.Subject = choice >= 1 && choice <= 5 ? choice : 1;
        s.P.SubjectText = text;
        s.Chain.Add("Справката е за", text);
    }
}

void AskMolGrouping(MolSteps& s) {
    int choice = 0;
    const int r = reporting::AskTwoOptionsStep(" Групиране ... ", "Групи и материали", "Само групи",
                                               choice, false);
    // 2 is groups alone. Any other choice counts as 1, groups with their articles.
    if (s.Chain.Answer(r, kMolValue))
        s.P.Grouping = choice == 2 ? 2 : 1;
}

void AskMolValue(MolSteps& s) {
    int choice = 0;
    const int r = reporting::AskTwoOptionsStep(" Избор на стойност ... ", "По отчетна",
                                               "По ценова листа", choice, false);
    // An answer other than OK goes to the chain at once, before the price list chosen earlier is
    // cleared.
    if (r != reporting::kStepOk) {
        s.Chain.Answer(r, kMolWarehouse);
        return;
    }
    // Clearing first matters when the user comes back to this step and picks the book value: a
    // list left from before would still replace the amounts.
    s.P.PriceList.clear();
    // The price list is asked for until a code that is not blank comes back. Giving up the choice
    // ends the step with kStepExit instead of falling back to the book value.
    if (choice == 2)
        for (;;) {
            std::string code;
            if (!reporting::AskPriceKind("Избор на ценова листа", code)) {
                s.Chain.Answer(reporting::kStepExit, kMolWarehouse);
                return;
            }
            s.P.PriceList = core::Trim(code);
            if (!s.P.PriceList.empty())
                break;
        }
    s.Chain.Answer(r, kMolWarehouse);
}

void AskMolWarehouse(MolSteps& s) {
    std::string code = s.P.Warehouse;
    const int r = reporting::AskWarehouseStep(code, false, "");
    code = core::Trim(code);
    // The code is checked just on OK, so a wrong one does not hold the user who answers the step
    // in another way.
    if (r == reporting::kStepOk && !KnownStockCode("Skld", code)) {
        ShowStockError("Няма такъв склад в картотеката!");
        return;
    }
    if (s.Chain.Answer(r, kMolMaterial))
        s.P.Warehouse = code;
}

void AskMolMaterial(MolSteps& s) {
    std::string code = s.P.Material;
    // The prompt and the summary line use the subject's text, so this step has to come after the
    // subject step.
    const int r = reporting::AskMaterialStep(code, false, s.P.SubjectText);
    code = core::Trim(code);
    if (r == reporting::kStepOk && !KnownStockCode("Mat", code)) {
        ShowStockError("Материал №" + code + " го няма в картотеката!");
        return;
    }
    if (s.Chain.Answer(r, kMolConfirm)) {
        s.P.Material = code;
        s.Chain.Add(s.P.SubjectText, code);
    }
}

bool AskMolParams(const std::string& caption, StockMovementParams& p) {
    reporting::ReportStepChain chain(caption);
    MolSteps s{chain, p};
    // Runs one step per pass, the one the chain points at. A step that returns without an answer
    // is simply shown again.
    while (!chain.Done()) {
        switch (chain.Current()) {
        case kMolPeriod:
            AskMolPeriod(s);
            break;
        case kMolNumber:
            AskMolNumber(s);
            break;
        case kMolSubject:
            AskMolSubject(s);
            break;
        case kMolGrouping:
            AskMolGrouping(s);
            break;
        case kMolValue:
            AskMolValue(s);
            break;
        case kMolWarehouse:
            AskMolWarehouse(s);
            break;
        case kMolMaterial:
            AskMolMaterial(s);
            break;
        case kMolConfirm:
            // -1 stands for no further step. This is the one place that returns true, so the
            // parameters count as complete just after the confirmation.
            if (chain.Answer(reporting::ConfirmReportCreationStep(false), -1))
                return true;
            break;
        default:
            return false;
        }
    }
    return false;
}

} // namespace by_mol

// Returns null when the rows could not be built and an empty table when there is nothing to show.
// BuildStockMovementReport treats the two differently.
std::unique_ptr<data::MemTable> BuildStockMovementRows(const StockMovementParams& p) {
    using namespace by_mol;
    // Checked again although the dialog has done so, because this function can be called with
    // parameters that did not come through the steps.
    if (p.ByMol && !IsOperatorNumber(p.Mol)) {
        ShowStockError("Невалиден номер на МОЛ!");
        return nullptr;
    }
    const std::string subject = StockSubjectCode(p.Subject, false);
    if (!StockSubjectHasAccount(subject))
        return nullptr;
    std::vector<MolAccount> accounts;
    std::map<MolKey, MolFigures> rows;
    std::vector<MolLineSum> lines;
    if (!MolAccounts(subject, accounts))
        return nullptr;
    // The operator report reads opening and lines separately, and the lines are not read if the
    // opening failed. The other report gets both from one statement per account.
    if (p.ByMol ? !ReadOpening(p, subject, accounts, rows) ||
                      !ReadMolLines(accounts, p, core::ToIsoDate(p.From), core::ToIsoDate(p.To),
                                    "SPOT", p.Mol, lines)
                : !ReadKindPeriod(accounts, p, rows, lines))
        return nullptr;
    for (const MolLineSum& l : lines) {
        // A sum with four zeros must not set Moved, or OperatorRows would list an article without
        // any movement.
        if (p.ByMol && l.Sdt == 0 && l.Kdt == 0 && l.Skt == 0 && l.Kkt == 0)
            continue;
        // The operator report keeps the lot in the key. The other one folds it, so lines of
        // "100.1" and "100.2" add up under "100".
        MolFigures& f =
            rows[{l.Account, l.Warehouse, p.ByMol ? l.Material : MolArticle(l.Material)}];
        f.Moved = true;
        if (p.ByMol) {
            // Debit and credit are taken as they are, as receipts and issues, without netting one
            // against the other.
            f.InQty += l.Kdt;
            f.InSum += l.Sdt;
            f.OutQty += l.Kkt;
            f.OutSum += l.Skt;
            continue;
        }
        switch (ClassOfKind(l.Group)) {
        case DocumentKindClass::Purchase:
            // A credit in a purchase document reduces the purchases: 100 on debit and 10 on credit
            // show as 90.
            f.InQty += l.Kdt - l.Kkt;
            f.InSum += l.Sdt - l.Skt;
            break;
        case DocumentKindClass::Sale:
            // Sales are turned round, credit less debit, so that goods sold show as a positive
            // figure and returned ones reduce it.
            f.OutQty += l.Kkt - l.Kdt;
            f.OutSum += l.Skt - l.Sdt;
            break;
        case DocumentKindClass::Other:
            // Signed, receipts above zero and issues below. The closing stock of a row is
            // therefore opening + purchases - sales + other.
            f.OtherQty += l.Kdt - l.Kkt;
            f.OtherSum += l.Sdt - l.Skt;
            break;
        }
    }
    return p.ByMol ? OperatorRows(p, rows) : KindRows(rows);
}

void BuildStockMovementReport(const StockMovementParams& p) {
    const auto rows = BuildStockMovementRows(p);
    // Null ends the report without the "no data" message, which is kept for a build that succeeded
    // and found no rows.
    if (!rows)
        return;
    if (rows->IsEmpty()) {
        ShowStockMessageBox(kNoReportData);
        return;
    }
    if (p.ByMol)
        by_mol::PrintByOperator(p, *rows);
    else
        by_mol::PrintByKind(p, *rows);
}

void ReportStockByMol(const std::string& caption, bool byMol) {
    // Starts from the defaults with just the kind of report set, as the first step already depends
    // on it. If the steps end without a confirmation, nothing is read or printed.
    StockMovementParams p;
    p.ByMol = byMol;
    if (!by_mol::AskMolParams(caption, p))
        return;
    BuildStockMovementReport(p);
}

} // namespace stock
