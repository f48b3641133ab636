// Reading and writing budget rows by field name, and the codes of the budget tree.
#include "bank/posting/BudgetRows.h"

#include <map>

#include "bank/posting/BudgetAmounts.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"

namespace bank {

namespace {

// Moves budget rows between the BUJET table and BudgetRow and defines the numbering of the tree.
// Both readers go through Read, which maps column names to positions once and builds each row from
// them. A code holds its whole path in decimal digits: millions for the section, then two digits
// each for group, subgroup and element. A new row needs NextBudgetCode first and PlaceBudgetRow
// with its result; BudgetRunningTotals then fills an element's accumulated months.
std::string Month(const char* prefix, int n) {
    return prefix + std::to_string(n);
}

// The columns of a statement by upper-case name.
class Columns {
public:
    explicit Columns(const data::Statement& st) {
        for (int i = 0; i < st.ColumnCount(); ++i)
            index_[core::UpperCase(st.ColumnName(i))] = i;
    }
    // A null is read as 0, here and in Real, and as an empty text in Text, so a BudgetRow does not
    // tell null from zero.
    int Int(const data::Statement& st, const std::string& name) const {
        const int i = At(name);
        return st.ColumnIsNull(i) ? 0 : static_cast<int>(st.ColumnInt(i));
    }
    double Real(const data::Statement& st, const std::string& name) const {
        const int i = At(name);
        return st.ColumnIsNull(i) ? 0 : st.ColumnDouble(i);
    }
    std::string Text(const data::Statement& st, const std::string& name) const {
        const int i = At(name);
        return st.ColumnIsNull(i) ? std::string() : st.ColumnText(i);
    }

private:
    // Throws std::out_of_range for a column the statement lacks, so each name used in ReadRow must
    // exist in the table.
    int At(const std::string& name) const { return index_.at(core::UpperCase(name)); }
    std::map<std::string, int> index_;
};

BudgetRow ReadRow(const data::Statement& st, const Columns& c) {
    BudgetRow r;
    r.God = c.Int(st, "GOD");
    r.Id = c.Int(st, "ID");
    r.Rtp = c.Int(st, "RTP");
    r.Rzd = c.Int(st, "RZD");
    r.Grp = c.Int(st, "GRP");
    r.SubGr = c.Int(st, "SUBGR");
    r.RNum = c.Int(st, "RNUM");
    r.Ozn = c.Text(st, "OZN");
    r.BgName = c.Text(st, "BG_NAME");
    r.EngName = c.Text(st, "ENG_NAME");
    r.AltName = c.Text(st, "ALT_NAME");
    r.Nastr = c.Text(st, "NASTR");
    r.BujSum = c.Real(st, "BUJSUM");
    r.RBujSum = c.Real(st, "RBUJSUM");
    for (int n = 1; n <= 12; ++n) {
        r.Bj[n - 1] = c.Real(st, Month("BJ_M", n));
        r.Ds[n - 1] = c.Real(st, Month("DS_M", n));
        r.RBj[n - 1] = c.Real(st, Month("RBJ_M", n));
        r.RDs[n - 1] = c.Real(st, Month("RDS_M", n));
        r.Cb[n - 1] = c.Real(st, Month("CB_M", n));
        r.Cd[n - 1] = c.Real(st, Month("CD_M", n));
        r.Res[n - 1] = c.Real(st, Month("RES_M", n));
    }
    r.Dif = c.Real(st, "DIF");
    r.CumBj = c.Real(st, "CUMBJ");
    r.CumRes = c.Real(st, "CUMRES");
    r.CumDif = c.Real(st, "CUMDIF");
    return r;
}

std::vector<BudgetRow> Read(data::Session& db, const std::string& where,
                            const std::vector<data::Value>& params) {
    // The order matters beyond display: the recalculation takes the first row with a designation,
    // so it decides which of several equal designations a formula means.
    auto st = db.Db().Prepare("SELECT * FROM " + db.QualifiedName("DBSys", "BUJET") + " WHERE " +
                              where + " ORDER BY RZD, RTP DESC, GRP, SUBGR, ID");
    st.Bind(params);
    const Columns c(st);
    std::vector<BudgetRow> out;
    while (st.Step())
        out.push_back(ReadRow(st, c));
    return out;
}

} // namespace

std::vector<BudgetRow> ReadBudgetYear(data::Session& db, int god) {
    return Read(db, "GOD = ?", {god});
}

std::optional<BudgetRow> ReadBudgetRow(data::Session& db, int god, int id) {
    auto rows = Read(db, "GOD = ? AND ID = ?", {god, id});
    if (rows.empty())
        return std::nullopt;
    return rows.front();
}

void WriteBudgetResults(data::Session& db, const BudgetRow& row) {
    std::string set;
    std::vector<data::Value> values;
    const auto put = [&](const std::string& name, double v) {
        set += (set.empty() ? "" : ", ") + name + " = ?";
        values.emplace_back(v);
    };
    // An element's budget amounts are input and are not written back. In the other kinds they are
    // sums or formula values of the recalculation, so they are stored along with the results.
    if (row.Rtp != kBudgetElement) {
        put("BUJSUM", row.BujSum);
        for (int n = 1; n <= 12; ++n) {
            put(Month("BJ_M", n), row.Bj[n - 1]);
            put(Month("DS_M", n), row.Ds[n - 1]);
        }
    }
    put("RBUJSUM", row.RBujSum);
    for (int n = 1; n <= 12; ++n) {
        put(Month("RBJ_M", n), row.RBj[n - 1]);
        put(Month("RDS_M", n), row.RDs[n - 1]);
        put(Month("RES_M", n), row.Res[n - 1]);
    }
    put("DIF", row.Dif);
    put("CUMBJ", row.CumBj);
    put("CumRes", row.CumRes);
    put("CumDif", row.CumDif);
    // Year and code are added last because their marks stand in the WHERE part, after those of
    // SET.
    values.emplace_back(row.God);
    values.emplace_back(row.Id);
    db.Db().Execute("UPDATE " + db.QualifiedName("DBSys", "BUJET") + " SET " + set +
                        " WHERE GOD = ? AND ID = ?",
                    values);
}

std::optional<int> NextBudgetCode(int kind, const BudgetRow& parent, int largest) {
    switch (kind) {
    case kBudgetSection: {
        // From 3000000 follows 4000000, and from 0, an empty year, 1000000. The last section is
        // 10000000.
        const int s = largest / 1000000 + 1;
        return s <= 10 ? std::optional<int>(s * 1000000) : std::nullopt;
    }
    case kBudgetGroup: {
        // Cuts the group's two digits out of the code: 2030000 gives 3, the next is 4, and in
        // section 2000000 the code is 2040000. A hundredth group would carry into the section's
        // digits, hence the limit of 99.
        const int g = (largest % 1000000) / 10000 + 1;
        return g <= 99 ? std::optional<int>(parent.Rzd + g * 10000) : std::nullopt;
    }
    case kBudgetSubgroup: {
        // In the same way 2030500 gives 5, and the next subgroup of group 2030000 is 2030600.
        const int k = (largest % 10000) / 100 + 1;
        return k <= 99 ? std::optional<int>(parent.Grp + k * 100) : std::nullopt;
    }
    case kBudgetElement: {
        // Without a subgroup the element is numbered directly in the group: 2030001 is the first
        // in group 2030000. In subgroup 2030500 the one after 2030507 is 2030508.
        const int s = parent.SubGr != 0 ? parent.SubGr : parent.Grp;
        const int e = largest % 100 + 1;
        return e <= 99 ? std::optional<int>(s + e) : std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

// Keeps the rule the deletion and the sums depend on: a row holds its own code in the column of
// its level, the codes of the rows above it in the higher columns, and 0 below.
void PlaceBudgetRow(BudgetRow& row, int kind, const BudgetRow& parent, int code) {
    row.Rtp = kind;
    row.Id = row.RNum = code;
    switch (kind) {
    case kBudgetSection:
        row.Rzd = code;
        row.Grp = row.SubGr = 0;
        break;
    case kBudgetGroup:
        row.Rzd = parent.Rzd;
        row.Grp = code;
        row.SubGr = 0;
        break;
    case kBudgetSubgroup:
        row.Rzd = parent.Rzd;
        row.Grp = parent.Grp;
        row.SubGr = code;
        break;
    default:
        row.Rzd = parent.Rzd;
        row.Grp = parent.Grp;
        // An element directly in a group gets the group's code here instead of 0, which keeps it
        // apart from the elements of any subgroup.
        row.SubGr = parent.SubGr != 0 ? parent.SubGr : parent.Grp;
        break;
    }
}

void BudgetRunningTotals(BudgetRow& row, int decimals) {
    double b = 0, d = 0;
    for (int n = 0; n < 12; ++n) {
        // The total is rounded at each month before the next is added, so each stored value
        // continues from the one shown before it: months of 10, 20 and 5 give 10, 30 and 35. The
        // recalculation reads the entry of its month as the accumulated budget.
        b = BudgetRoundUp(b + row.Bj[n], decimals);
        d = BudgetRoundUp(d + row.Ds[n], decimals);
        row.Cb[n] = b;
        row.Cd[n] = d;
    }
}

} // namespace bank
