// The budget's server operations. Each one checks the user's right on the server and runs in one
// transaction; a refusal leaves the table as it was and answers False with the reason in Msg.
#include "bank/posting/BudgetOperations.h"

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "bank/posting/BudgetRecalculation.h"
#include "bank/posting/BudgetRows.h"
#include "ledger/posting/PostingWriter.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "server/api/CallContext.h"
#include "server/api/FirmSession.h"
#include "server/api/GuardedWrite.h"

namespace bank {

namespace {

// Serves the budget requests of the workstation. Each handler wraps its work in a body passed to
// Guarded, which adds the right check and the refusal texts and leaves the write itself to
// server::GuardedWrite. A body refuses by throwing core::Error, so code after a check can rely on
// it. The tree codes and the calculation come from the budget row and recalculation functions;
// what is added here is validation, SQL and the order of the steps. RegisterBudgetOperations
// connects the handlers to the server.
constexpr const char* kNoFreeCode = "Няма свободен код на това ниво!";

// With printing set, one more right is enough. The recalculation passes it, while adding, deleting
// and taking over a year do not.
bool MayWriteBudget(server::FirmSession& firm, bool printing = false) {
    return firm.IsAdmin() || firm.HasRight(4, 950, 951) || firm.HasRight(3, 955, 9551) ||
           (printing && firm.HasRight(3, 955, 9552));
}

void CheckYear(int god) {
    if (god < 1900 || god > 9999)
        throw core::Error("Невалидна година!");
}

std::string Table(data::Session& db) {
    return db.QualifiedName("DBSys", "BUJET");
}

// The values of a new row sent by the workstation: one row of named fields, each bounded.
void ReadNewRowValues(const data::Bytes& bytes, BudgetRow& row) {
    data::MemTable t;
    data::LoadDataSetFromBytes(bytes, t);
    if (t.RecordCount() != 1)
        throw core::Error("Очаква се един ред");
    t.First();
    // Ties each text column to its target and its greatest length. The same list decides what a
    // workstation may send: a column in neither this map nor the next is refused, so GOD, ID, RTP,
    // the tree codes and the running totals cannot be set from outside.
    const std::map<std::string, std::pair<std::string*, int>> texts = {
        {"OZN", {&row.Ozn, 10}},           {"BG_NAME", {&row.BgName, 100}},
        {"ENG_NAME", {&row.EngName, 100}}, {"ALT_NAME", {&row.AltName, 100}},
        {"NASTR", {&row.Nastr, 4000}},
    };
    std::map<std::string, double*> numbers = {{"BUJSUM", &row.BujSum}};
    // Columns count months from 1 and the arrays from 0: BJ_M1 goes to Bj[0] and BJ_M12 to Bj[11].
    for (int n = 1; n <= 12; ++n) {
        numbers["BJ_M" + std::to_string(n)] = &row.Bj[n - 1];
        numbers["DS_M" + std::to_string(n)] = &row.Ds[n - 1];
    }
    // Columns that were not sent leave the row's initial values in place; a null becomes an empty
    // text or 0.
    for (int i = 0; i < t.FieldCount(); ++i) {
        const data::Field& f = t.Fields(i);
        const std::string name = core::UpperCase(f.FieldName());
        if (const auto it = texts.find(name); it != texts.end()) {
            const std::string v = f.IsNull() ? std::string() : f.AsString();
            if (core::Length(v) > it->second.second)
                throw core::Error("Полето " + name + " е по-дълго от " +
                                  std::to_string(it->second.second) + " знака");
            *it->second.first = v;
        } else if (const auto jt = numbers.find(name); jt != numbers.end()) {
            const double v = f.IsNull() ? 0 : f.AsFloat();
            // The finite test is needed beside the range test, because NaN compares false with
            // everything and would pass "> 1e15".
            if (!std::isfinite(v) || std::fabs(v) > 1e15)
                throw core::Error("Невалидна стойност в поле " + name);
            *jt->second = v;
        } else {
            throw core::Error("Непознато поле " + f.FieldName());
        }
    }
}

// Names and values are two parallel lists, so a column added to one must be added to the other at
// the same position. PlaceBudgetRow must have run before, as Rtp decides which columns are
// written.
void InsertRow(data::Session& db, const BudgetRow& r) {
    std::vector<std::string> names = {"GOD",      "ID",    "RTP",   "RZD",     "GRP",
                                      "SUBGR",    "RNUM",  "OZN",   "BG_NAME", "ENG_NAME",
                                      "ALT_NAME", "NASTR", "BUJSUM"};
    std::vector<data::Value> values = {r.God,     r.Id,    r.Rtp,   r.Rzd,    r.Grp,
                                       r.SubGr,   r.RNum,  r.Ozn,   r.BgName, r.EngName,
                                       r.AltName, r.Nastr, r.BujSum};
    // Month columns are written for elements alone: 13 common columns plus 4 for each of 12
    // months, 61 in all. The other kinds get their month figures from a recalculation.
    if (r.Rtp == kBudgetElement) {
        for (int n = 1; n <= 12; ++n) {
            const std::string m = std::to_string(n);
            for (const auto& [prefix, v] :
                 {std::pair{"BJ_M", r.Bj[n - 1]}, std::pair{"DS_M", r.Ds[n - 1]},
                  std::pair{"CB_M", r.Cb[n - 1]}, std::pair{"CD_M", r.Cd[n - 1]}}) {
                names.push_back(prefix + m);
                values.emplace_back(v);
            }
        }
    }
    std::string cols, marks;
    for (const auto& n : names) {
        cols += (cols.empty() ? "" : ", ") + n;
        marks += marks.empty() ? "?" : ", ?";
    }
    db.Db().Execute("INSERT INTO " + Table(db) + " (" + cols + ") VALUES (" + marks + ")", values);
}

// Finds the largest code in use at the level where the new row goes, as the starting point for
// NextBudgetCode. The result is 0 when nothing matches, which leads to the first code of the
// level.
int Largest(data::Session& db, int kind, int god, const BudgetRow& parent) {
    std::string sql;
    std::vector<data::Value> p = {god};
    switch (kind) {
    case kBudgetSection:
        sql = "SELECT MAX(RZD) FROM " + Table(db) + " WHERE GOD = ?";
        break;
    case kBudgetGroup:
        sql = "SELECT MAX(GRP) FROM " + Table(db) + " WHERE GOD = ? AND RZD = ?";
        p.emplace_back(parent.Rzd);
        break;
    case kBudgetSubgroup:
        sql = "SELECT MAX(SUBGR) FROM " + Table(db) + " WHERE GOD = ? AND RZD = ? AND GRP = ?";
        p.emplace_back(parent.Rzd);
        p.emplace_back(parent.Grp);
        break;
    default:
        sql = "SELECT MAX(RNUM) FROM " + Table(db) +
              " WHERE GOD = ? AND RZD = ? AND GRP = ? AND SUBGR = ?";
        p.emplace_back(parent.Rzd);
        p.emplace_back(parent.Grp);
        // An element directly in a group carries the group's code in SUBGR, so the search uses it
        // as well. In group 1020000 without elements nothing matches and the first one becomes
        // 1020001. In subgroup 1020300 the subgroup's own row matches with RNUM 1020300, and the
        // first element becomes 1020301.
        p.emplace_back(parent.SubGr != 0 ? parent.SubGr : parent.Grp);
        break;
    }
    const data::Value v = db.Db().QueryValue(sql, p);
    return v.IsNull() ? 0 : static_cast<int>(v.AsInteger());
}

// The kinds that may be added on a row of each kind (the popup menu's rule).
bool MayAddOn(int kind, int parentKind) {
    // The parent is the row the user stands on, not necessarily the one above the new row. A group
    // added on a group, or an element on an element, becomes its neighbour, because the codes are
    // taken from the parent's own section, group and subgroup.
    switch (parentKind) {
    case kBudgetSection:
        return kind == kBudgetGroup;
    case kBudgetGroup:
        return kind == kBudgetElement || kind == kBudgetSubgroup || kind == kBudgetGroup;
    default:
        return kind == kBudgetElement || kind == kBudgetSubgroup;
    }
}

bool Guarded(server::FirmSession& firm, const char* name, std::string& Msg, bool printing,
             const std::function<void(data::Session&)>& body) {
    return server::GuardedWrite(firm, name, MayWriteBudget(firm, printing),
                                {"без права за бюджета", "Нямате права за работа с бюджета!"}, Msg,
                                body);
}

bool BudgetAddRow(const server::CallContext&, server::FirmSession& firm, const std::int32_t& God,
                  const std::int32_t& Kind, const std::int32_t& ParentId, const data::Bytes& Row,
                  const std::int64_t&, std::int32_t& NewId, std::string& Msg) {
    // Cleared first so that a refusal returns 0; the code is stored once the insert has succeeded.
    NewId = 0;
    return Guarded(firm, "BudgetAddRow", Msg, false, [&](data::Session& db) {
        CheckYear(God);
        if (Kind < kBudgetSection || Kind > kBudgetElement)
            throw core::Error("Невалиден вид на реда");
        BudgetRow row;
        ReadNewRowValues(Row, row);
        BudgetRow parent;
        // A section has no row above it, so ParentId is ignored and the default parent is passed
        // on; the section cases of the functions below do not read it.
        if (Kind != kBudgetSection) {
            const auto p = ReadBudgetRow(db, God, ParentId);
            if (!p)
                throw core::Error("Редът, към който се добавя, не е намерен");
            if (!MayAddOn(Kind, p->Rtp))
                throw core::Error("Този вид ред не може да се добави тук");
            parent = *p;
        }
        const auto code = NextBudgetCode(Kind, parent, Largest(db, Kind, God, parent));
        // The code after the largest one is the single candidate, so gaps left by deleted rows are
        // not filled. The second read refuses a code that some row of the year already has.
        if (!code || ReadBudgetRow(db, God, *code))
            throw core::Error(kNoFreeCode);
        row.God = God;
        PlaceBudgetRow(row, Kind, parent, *code);
        // The totals must be computed before InsertRow, which stores them in CB_M and CD_M. They
        // are rounded to the firm's amount decimals.
        if (Kind == kBudgetElement)
            BudgetRunningTotals(row, ledger::ReadDecimals(db).Amount);
        InsertRow(db, row);
        NewId = *code;
    });
}

bool BudgetDeleteRow(const server::CallContext&, server::FirmSession& firm, const std::int32_t& God,
                     const std::int32_t& Id, std::string& Msg) {
    return Guarded(firm, "BudgetDeleteRow", Msg, false, [&](data::Session& db) {
        const auto r = ReadBudgetRow(db, God, Id);
        if (!r)
            throw core::Error("Редът не е намерен");
        std::string where;
        // The year comes first because the statement starts with "GOD = ?"; each case adds its
        // values in the order of its own marks.
        std::vector<data::Value> p = {God};
        // A row carries its own code in the column of its level, and the rows under it repeat that
        // code. One condition on these columns therefore removes the row together with its
        // subtree. Elements directly in a group have the group's code in SUBGR, so deleting a
        // subgroup does not touch them.
        switch (r->Rtp) {
        case kBudgetSection:
            where = "RZD = ?";
            p.emplace_back(r->Rzd);
            break;
        case kBudgetGroup:
            where = "RZD = ? AND GRP = ?";
            p.emplace_back(r->Rzd);
            p.emplace_back(r->Grp);
            break;
        case kBudgetSubgroup:
            where = "RZD = ? AND GRP = ? AND SUBGR = ?";
            p.emplace_back(r->Rzd);
            p.emplace_back(r->Grp);
            p.emplace_back(r->SubGr);
            break;
        default:
            where = "ID = ?";
            p.emplace_back(r->Id);
            break;
        }
        db.Db().Execute("DELETE FROM " + Table(db) + " WHERE GOD = ? AND " + where, p);
    });
}

bool BudgetTakeOverYear(const server::CallContext&, server::FirmSession& firm,
                        const std::int32_t& God, std::int32_t& Count, std::string& Msg) {
    Count = 0;
    return Guarded(firm, "BudgetTakeOverYear", Msg, false, [&](data::Session& db) {
        CheckYear(God);
        // The copied rows keep their codes, so taking over into a year that has rows could give
        // two rows the same code.
        if (db.Db()
                .QueryValue("SELECT COUNT(*) FROM " + Table(db) + " WHERE GOD = ?", {God})
                .AsInteger() != 0)
            throw core::Error("Бюджетът за годината вече има редове");
        std::string cols;
        // The columns are read from the table itself, so a column added to BUJET later is copied
        // without a change here. GOD is left out because the new year replaces it.
        auto st = db.Db().Prepare("SELECT name FROM pragma_table_info('BUJET', ?) ORDER BY cid");
        st.Bind({data::Value(db.SchemaName("DBSys"))});
        while (st.Step()) {
            const std::string c = st.ColumnText(0);
            if (!core::SameText(c, "GOD"))
                cols += ", " + data::QuoteIdentifier(c);
        }
        // The column list begins with a comma and so fits after both "GOD" and the first mark. For
        // 2024 the values are 2024 for the new rows and 2023 for the rows to read. A previous year
        // without rows is no error and copies nothing.
        Count = static_cast<std::int32_t>(
            db.Db().Execute("INSERT INTO " + Table(db) + " (GOD" + cols + ") SELECT ?" + cols +
                                " FROM " + Table(db) + " WHERE GOD = ?",
                            {God, God - 1}));
    });
}

bool BudgetRecalculate(const server::CallContext&, server::FirmSession& firm,
                       const std::int32_t& God, const std::int32_t& Mesec, const double& Kurs,
                       const bool& WholeNumbers, const std::int32_t& Vid, const bool& Full,
                       std::string& Msg) {
    return Guarded(firm, "BudgetRecalculate", Msg, true, [&](data::Session& db) {
        CheckYear(God);
        if (Mesec < 1 || Mesec > 12)
            throw core::Error("Невалидeн месец!");
        if (Vid < 0 || Vid > 3)
            throw core::Error("Невалиден вид на резултата");
        const int amount = ledger::ReadDecimals(db).Amount;
        BudgetRecalcOptions o;
        o.God = God;
        o.Month = Mesec;
        // A rate that is zero, negative, infinite or NaN falls back to 1, which leaves the amounts
        // in the base currency.
        o.Rate = std::isfinite(Kurs) && Kurs > 0 ? Kurs : 1;
        // Whole numbers affect the results alone; formula operands keep the amount decimals
        // through AmountDecimals.
        o.Decimals = WholeNumbers ? 0 : amount;
        o.AmountDecimals = amount;
        o.Vid = Vid;
        o.Full = Full;
        const data::Value sign = db.Db().QueryValue(
            "SELECT Nastr FROM DBSys.ASYS WHERE VidRab = 950 AND SubRab = 1 AND Nomer = 1 AND "
            "VidNastr = 0",
            {});
        const std::string s = sign.IsNull() ? std::string() : core::Trim(sign.AsString());
        // Any text other than "0" and "False" turns the option on, for example "1" or "True". A
        // missing or blank setting leaves it off, and differences are then budget minus actual.
        o.ActualMinusBudget =
            core::SameText(s, "True") || (!s.empty() && s != "0" && !core::SameText(s, "False"));
        auto rows = ReadBudgetYear(db, God);
        // The books are read through this callback, which is called per element and only when Vid
        // is not 0. The amounts it returns are not yet converted by the rate.
        RecalculateBudget(rows, o, [&](const std::string& nastr, double& a, double& c) {
            BudgetActualsFromBooks(db, God, Mesec, Vid, o.Decimals, nastr, a, c);
        });
        // Writing starts after the whole year has been calculated, so an error in a formula is
        // thrown before the first row is stored.
        for (const auto& r : rows)
            WriteBudgetResults(db, r);
    });
}

} // namespace

void RegisterBudgetOperations(server::TServerMethods1Registry& registry,
                              server::TableWriteRights& writes) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::BudgetAddRow>(&BudgetAddRow);
    registry.Register<op::BudgetDeleteRow>(&BudgetDeleteRow);
    registry.Register<op::BudgetTakeOverYear>(&BudgetTakeOverYear);
    registry.Register<op::BudgetRecalculate>(&BudgetRecalculate);
    // These entries repeat the rights tested by MayWriteBudget and have to be kept in step with
    // it. The printing right 3/955/9552 is left out on purpose of the list: it allows the
    // recalculation, not direct writes to the tables.
    writes.Allow({
        {"DBSys", "BUJET", 4, 950, 951},
        {"DBSys", "BUJET", 3, 955, 9551},
        {"DBSys", "BUJLang", 4, 950, 951},
        {"DBSys", "BUJLang", 3, 955, 9551},
    });
}

} // namespace bank
