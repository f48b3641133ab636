// The level query: its select list from the grouping and the options, and its SQL.
#include "analysis/trade/LevelQuery.h"

#include <cfenv>
#include <cmath>
#include <cstdio>

#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/Query.h"

namespace analysis {

namespace {

// Accepts 1 to 64 characters: ASCII letters, digits and underscores, with no digit in front.
// "M3_2024" passes and "3M" does not. The ranges are written out, so the result does not depend on
// the locale.
bool IsIdentifier(const std::string& s) {
    if (s.empty() || s.size() > 64)
        return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
        if (!letter && !(i > 0 && c >= '0' && c <= '9'))
            return false;
    }
    return true;
}

// Column and table names stand in the SQL text itself, where a parameter cannot be used, so they
// are tested instead and a bad one stops the whole query. The result refers to the argument and
// must not outlive it.
const std::string& Checked(const std::string& name) {
    if (!IsIdentifier(name))
        throw core::Error("Недопустимо име на колона в справката: " + name);
    return name;
}

std::string Quoted(const std::string& name) {
    return "\"" + Checked(name) + "\"";
}

std::string JoinChecked(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names)
        out += (out.empty() ? "" : ", ") + Checked(n);
    return out;
}

// Returns the WHERE text, or an empty string when there are no conditions, and appends the values
// it needs to out.Params. Text and parameters are built together, which is why the three renderers
// share it: the totals then cover exactly the rows of the level.
std::string Where(const LevelQuery& q, RenderedSql& out) {
    std::string w;
    // Each condition gets its own parentheses, so an OR inside one of them cannot change how the
    // ANDs around it bind.
    auto add = [&w](const std::string& c) { w += (w.empty() ? "WHERE (" : " AND (") + c + ")"; };
    if (!q.PeriodColumn.empty()) {
        add(Checked(q.PeriodColumn) + " BETWEEN :DFrom AND :DTo");
        out.Params.emplace_back("DFrom", data::Value(q.From));
        out.Params.emplace_back("DTo", data::Value(q.To));
    }
    for (const std::string& c : q.Base)
        add(c);
    // These values belong to names already written inside the condition texts; here they are only
    // passed on.
    for (const auto& p : q.ConditionParams)
        out.Params.push_back(p);
    if (q.Broia4) {
        add("Broia4 = :Broia4");
        out.Params.emplace_back("Broia4", data::Value(static_cast<std::int64_t>(*q.Broia4)));
    }
    for (const std::string& c : q.Conditions)
        add(c);
    int n = 0;
    // Turns each drill-down step into one condition. The counter runs over the whole path, so
    // names do not collide: IN with two values followed by BETWEEN gives :v1, :v2 and then :v3 AND
    // :v4.
    for (const DrillStep& s : q.Path) {
        const std::string col = Checked(s.Column);
        auto param = [&](const data::Value& v) {
            const std::string name = "v" + std::to_string(++n);
            out.Params.emplace_back(name, v);
            return ":" + name;
        };
        // The number of values must suit the operator. An IN without values or an "=" with two
        // matches no branch and ends in the error, rather than giving broken SQL or a dropped
        // condition that would show too many rows.
        if (s.Op == "IN" && !s.Values.empty()) {
            std::string list;
            for (const data::Value& v : s.Values)
                list += (list.empty() ? "" : ", ") + param(v);
            add(col + " IN (" + list + ")");
        } else if (s.Op == "=" && s.Values.size() == 1) {
            add(col + " = " + param(s.Values[0]));
        } else if (s.Op == "BETWEEN" && s.Values.size() == 2) {
            // The lower bound is rendered in a statement of its own. Within one chain of + the two
            // calls could run in either order, and the numbering would no longer follow the text.
            const std::string a = param(s.Values[0]);
            add(col + " BETWEEN " + a + " AND " + param(s.Values[1]));
        } else if ((s.Op == ">" || s.Op == ">=" || s.Op == "<" || s.Op == "<=" || s.Op == "<>") &&
                   s.Values.size() == 1) {
            add(col + " " + s.Op + " " + param(s.Values[0]));
        } else {
            throw core::Error("Недопустимо условие на справката по колона " + s.Column);
        }
    }
    return w;
}

std::string FromText(const LevelQuery& q) {
    return Quoted(q.Source);
}

} // namespace

// Clauses are appended in the order SQL demands: select, where, group, having, order. Expressions
// and conditions go in as they are, while names pass through Checked or Quoted, which throw on a
// bad one.
RenderedSql Render(const LevelQuery& q) {
    RenderedSql out;
    std::string select;
    bool sumPr = false, kolPr = false;
    for (const SelectItem& i : q.Select) {
        select += (select.empty() ? "" : ", ") + i.Expr + " AS " + Quoted(i.Name);
        // Notes whether a column uses the grand totals, so that their parameters are added only
        // when the text really contains the names.
        sumPr = sumPr || i.Expr.find(":SumPr") != std::string::npos;
        kolPr = kolPr || i.Expr.find(":KolPr") != std::string::npos;
    }
    if (select.empty())
        throw core::Error("Справката няма колони");
    out.Sql = "SELECT " + select + " FROM " + FromText(q) + " " + Where(q, out);
    if (sumPr)
        out.Params.emplace_back("SumPr", data::Value(q.SumTotal));
    if (kolPr)
        out.Params.emplace_back("KolPr", data::Value(q.QtyTotal));
    if (!q.GroupBy.empty())
        out.Sql += " GROUP BY " + JoinChecked(q.GroupBy);
    // The address comparison finds the first element, which opens the clause; the others continue
    // it with AND.
    for (const std::string& h : q.Having)
        out.Sql += (&h == &q.Having.front() ? " HAVING (" : " AND (") + h + ")";
    // The user's order replaces the default one completely. It sorts by the names the select list
    // gives out, so a column missing from that list is refused here, before the query reaches the
    // database.
    if (!q.OrderBy.empty()) {
        std::string order;
        for (const OrderColumn& o : q.OrderBy) {
            bool known = false;
            for (const SelectItem& i : q.Select)
                known = known || core::SameText(i.Name, o.Column);
            if (!known)
                throw core::Error("Колоната " + o.Column + " не е в справката");
            // Numbers and dates compare by value whatever the collation; texts without case.
            order += (order.empty() ? "" : ", ") + Quoted(o.Column) + " COLLATE BG_NOCASE" +
                     (o.Descending ? " DESC" : "");
        }
        out.Sql += " ORDER BY " + order;
    } else if (!q.DefaultOrder.empty()) {
        out.Sql += " ORDER BY " + JoinChecked(q.DefaultOrder);
    }
    return out;
}

// Has the level's conditions but no grouping, so it yields a single row. When no record matches,
// the sums in that row are null, a case TotalText has a text for.
RenderedSql RenderTotals(const LevelQuery& q) {
    RenderedSql out;
    out.Sql = "SELECT Sum(REd_Cena*Kurs) AS Suma, Sum(RDDS*Kurs) AS DDS, Sum(RStoinost*Kurs) AS "
              "Obshto, Sum(RKol) AS Kol, Sum(Kol2) AS Kol2, Sum(Otstapka) AS Otstapka, "
              "Sum(Pechalba) AS Pecalba FROM " +
              Quoted(q.Source) + " ";
    out.Sql += Where(q, out);
    return out;
}

// Like the totals, but with expressions chosen by the caller. At least one is needed, and they
// must not use :SumPr or :KolPr, since only Render adds values for those.
RenderedSql RenderSums(const LevelQuery& q, const std::vector<SelectItem>& sums) {
    RenderedSql out;
    std::string select;
    for (const SelectItem& i : sums)
        select += (select.empty() ? "" : ", ") + i.Expr + " AS " + Quoted(i.Name);
    out.Sql = "SELECT " + select + " FROM " + FromText(q) + " ";
    out.Sql += Where(q, out);
    return out;
}

// The new text is set before the values, because the parameter names belong to it, and the query
// is opened only when all of them are filled. A query still open from the previous level is closed
// first.
void RunRendered(data::Query& query, const RenderedSql& sql) {
    query.Close();
    query.SetSQL(sql.Sql);
    for (const auto& [name, value] : sql.Params)
        query.ParamByName(name) = value;
    query.Open();
}

namespace {

using Items = std::vector<SelectItem>;

void Add(Items& to, const Items& items) {
    to.insert(to.end(), items.begin(), items.end());
}

// The month is not padded: March 2024 with the prefix "KM" gives KM3_2024. The names must agree
// with the source's columns.
std::string Month(const char* prefix, const std::pair<int, int>& my) {
    return prefix + std::to_string(my.first) + "_" + std::to_string(my.second);
}

// The value columns of the months: M (or DM without VAT) under the name M<m>_<y>.
Items MonthValues(const LevelOptions& o) {
    Items out;
    for (const auto& my : o.MonthList)
        out.push_back({"Sum(" + Month(o.NoVat ? "DM" : "M", my) + ")", Month("M", my)});
    return out;
}

Items MonthQuantities(const LevelOptions& o) {
    Items out;
    for (const auto& my : o.MonthList)
        out.push_back({"Sum(" + Month("KM", my) + ")", Month("KM", my)});
    return out;
}

// Three columns a month: value, quantity and the price between them. The price divides the two
// sums, so it is weighted by quantity: 10 for 1 piece and 40 for 4 give 50/5 = 10. A quantity of 0
// gives 0 instead of a division by zero.
Items MonthsStKol(const LevelOptions& o) {
    Items out;
    for (const auto& my : o.MonthList) {
        const std::string m = "Sum(" + Month(o.NoVat ? "DM" : "M", my) + ")";
        const std::string k = "Sum(" + Month("KM", my) + ")";
        out.push_back({m, Month("M", my)});
        out.push_back({k, Month("KM", my)});
        out.push_back(
            {"CASE WHEN " + k + " = 0 THEN 0 ELSE " + m + "/" + k + " END", Month("EDM", my)});
    }
    return out;
}

} // namespace

// Walks the grouping's parts in order, and that order becomes the order of the columns. A part may
// also add conditions or grouping columns. The source, the period, the drill-down path and the
// grand totals are not set here; the caller has to fill in what the level needs before Render.
LevelQuery BuildLevelQuery(int index, const LevelOptions& o) {
    const Grouping& g = SalesGrouping(index, o.Vid);
    LevelQuery q;
    q.GroupBy = g.GroupBy;
    q.DefaultOrder = g.Order;
    q.Conditions = g.Conditions;
    // The option counts from 1 while the column holds 0 or 1, so option 2 filters on Broia4 = 1.
    // Any other option leaves the filter off.
    if (o.Broia4 == 1 || o.Broia4 == 2)
        q.Broia4 = o.Broia4 - 1;
    Items& s = q.Select;
    const bool sales = o.Vid == 1;
    bool first = true;
    for (const Part& p : g.Parts) {
        switch (p.Kind) {
        case Block::Items:
            // A part that is not for all cases is taken when its wish for quantities agrees with
            // the option: WithQty parts when Qty is on, the others when it is off.
            if (p.Only == When::Always || (p.Only == When::WithQty) == o.Qty) {
                Add(s, p.Items);
                // Done once, after the first items actually taken, which puts the analytic levels
                // right behind the account.
                if (first && (index == 1 || index == 2)) {
                    // The analytic levels of the window's mask after the account.
                    const int mask = index == 1 ? o.AnNivo : o.AnNivoDt;
                    for (int i = 1; i <= 5; ++i) {
                        // Bit i - 1 stands for level i: a mask of 5 (1 + 4) adds levels 1 and 3.
                        if (!(mask & (1 << (i - 1))))
                            continue;
                        const std::string n = std::to_string(i);
                        if (index == 1) {
                            s.push_back({"RAn" + n, "RAn" + n});
                            // Only the code is grouped by. The name goes through Min, which gives
                            // one name for each code and keeps the column valid in a grouped
                            // query.
                            s.push_back({"Min(RIme_An" + n + ")", "ImeAn" + n});
                            q.GroupBy.push_back("RAn" + n);
                        } else {
                            s.push_back({"An" + n, "An" + n});
                            s.push_back({"Min(Ime_An" + n + ")", "ImeAnDt" + n});
                            q.GroupBy.push_back("An" + n);
                        }
                    }
                }
                first = false;
            }
            break;
        case Block::Sums:
            break;
        case Block::Disc:
            if (sales)
                s.push_back({"Sum(Otstapka)", "Otstapka"});
            break;
        case Block::DiscPct:
            // The percentage is of the value before the discount: 10 off with 90 left gives
            // 10/(10+90)*100 = 10.
            if (sales && o.DiscPct)
                s.push_back({index == 12
                                 ? "CASE WHEN Sum(REd_Cena*Kurs) = 0 THEN 0 ELSE "
                                   "(Sum(Otstapka)/Sum(Otstapka+(REd_Cena*Kurs)))*100 END"
                                 : "CASE WHEN Sum(Otstapka+(REd_Cena*Kurs)) = 0 THEN 0 "
                                   "ELSE (Sum(Otstapka)/Sum(Otstapka+(REd_Cena*Kurs)))*100 END",
                             "PrOtstypka"});
            break;
        case Block::Months:
            // StKol takes precedence over Qty, and plain values come last.
            if (o.Months)
                Add(s, o.StKol ? MonthsStKol(o) : o.Qty ? MonthQuantities(o) : MonthValues(o));
            break;
        // This block and the next one split the same choice in two, so that a grouping can put the
        // plain months and the three-column months in different places. For given options at most
        // one of them adds columns.
        case Block::MonthsPlain:
            if (o.Months && !o.StKol)
                Add(s, o.Qty ? MonthQuantities(o) : MonthValues(o));
            break;
        case Block::MonthsStKol:
            if (o.Months && o.StKol)
                Add(s, MonthsStKol(o));
            break;
        case Block::Paid:
            if (o.Paid) {
                s.push_back({"Sum(RPlateno)", "Plateno"});
                s.push_back({"Sum(ROstatykPl)", "OstPl"});
                if (index == 0)
                    s.push_back({"Min(DataPl)", "DataPl"});
                // These conditions go into WHERE, so they choose single records before the
                // grouping: a group with both kinds shows only the sums of the matching ones.
                if (o.PaidKind == 1)
                    q.Conditions.push_back("OstatykPl = 0");
                else if (o.PaidKind == 2)
                    q.Conditions.push_back("OstatykPl <> 0");
            }
            break;
        case Block::PaidGoods:
            // The condition decides what the column can show: where Obshto equals Plateno the
            // whole value counts as paid, otherwise the column is a constant 0. With another
            // PaidKind the block adds nothing.
            if (o.Paid && o.PaidKind == 1) {
                s.push_back({"Sum(RStoinost*Kurs)", "Plateno"});
                q.Conditions.push_back("Obshto = Plateno");
            } else if (o.Paid && o.PaidKind == 2) {
                s.push_back({"0", "Plateno"});
                q.Conditions.push_back("Obshto <> Plateno");
            }
            break;
        case Block::Profit:
            if (o.Profit) {
                s.push_back({"Sum(SebStojnIzp)", "SebStojnIzp"});
                s.push_back({"Sum(Pechalba)", "Pechalba"});
                // A ratio of sums, not a mean of the rows' percentages: a profit of 20 on a value
                // of 80 gives 25.
                s.push_back({"CASE WHEN Sum(REd_Cena*Kurs) = 0 THEN 0 ELSE "
                             "Sum(Pechalba)/Sum(REd_Cena*Kurs)*100 END",
                             "PrPechalba"});
            }
            break;
        case Block::ProfitPrice:
        case Block::ProfitPriceAll:
            // ProfitPrice is shown only together with quantities, ProfitPriceAll whenever the
            // profit is.
            if (o.Profit && (o.Qty || p.Kind == Block::ProfitPriceAll))
                s.push_back({"CASE WHEN Sum(RKol) = 0 THEN 0 ELSE Sum(SebStojnIzp)/Sum(RKol) END",
                             "EdCenaP"});
            break;
        case Block::SumPct:
            // Render recognises :SumPr in this text and binds SumTotal to it, once for both uses.
            // A group of 50 in a total of 200 shows 25, and a total of 0 gives 0. The quantity
            // share below works alike with :KolPr and QtyTotal.
            if (o.SumPct)
                s.push_back(
                    {"CASE WHEN :SumPr = 0 THEN 0 ELSE Sum(RStoinost*Kurs)*100.0/:SumPr END",
                     "PrSuma"});
            break;
        case Block::QtyPct:
            if (o.QtyPct)
                s.push_back(
                    {"CASE WHEN :KolPr = 0 THEN 0 ELSE Sum(RKol)*100.0/:KolPr END", "PrKol"});
            break;
        case Block::Weights:
            if (o.Weights) {
                s.push_back({"Sum(NetoT)", "NetoT"});
                s.push_back({"Sum(BrutoT)", "BrutoT"});
                s.push_back({"Sum(BrPaleti)", "BrPaleti"});
            }
            break;
        case Block::Kol2Shown:
            if (o.Kol2) {
                s.push_back({"Sum(Kol2)", "Kol2"});
                s.push_back({"Min(Mqrka2)", "Mqrka2"});
            }
            break;
        case Block::Division:
            if (o.Division) {
                s.push_back({"Min(IDPod)", "IDPod"});
                s.push_back({"Min(Ime_Pod)", "Ime_Pod"});
            }
            break;
        }
    }
    // The date columns go in front of all three lists together. In the select list alone they
    // would not split the groups, and without the order the rows of one day would not stand
    // together. It runs after the loop, when the parts have already added their own columns.
    if (o.ByDate == 1 || o.ByDate == 2) {
        const std::vector<std::string> lead = o.ByDate == 1
                                                  ? std::vector<std::string>{"Data"}
                                                  : std::vector<std::string>{"DataW", "TimeW"};
        Items prefix;
        for (const std::string& c : lead)
            prefix.push_back({c, c});
        s.insert(s.begin(), prefix.begin(), prefix.end());
        q.GroupBy.insert(q.GroupBy.begin(), lead.begin(), lead.end());
        q.DefaultOrder.insert(q.DefaultOrder.begin(), lead.begin(), lead.end());
    }
    return q;
}

std::string TotalText(const data::Value& v, int decimals, const std::string& empty) {
    if (v.IsNull())
        return empty;
    const double scale = std::pow(10.0, decimals);
    // Half to even on the decimal value: the binary noise of the sum is cut off first.
    const double scaled = std::round(v.AsFloat() * scale * 1e6) / 1e6;
    // The rounding mode is shared by the whole thread, so it is set only around nearbyint and put
    // back at once. With it 2.665 goes to 2.66 and 2.675 to 2.68, each to the even neighbour.
    const int old = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(scaled) / scale;
    std::fesetround(old);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, r);
    std::string s = buf;
    // Zeros are cut only behind a decimal point; with 0 decimals there is none, and 100 must not
    // shrink to "1".
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0')
            s.pop_back();
        if (s.back() == '.')
            s.pop_back();
    }
    // A small negative such as -0.001 rounds to minus zero and is printed as "-0.00", which the
    // cutting above leaves as "-0".
    return s == "-0" ? "0" : s;
}

} // namespace analysis
