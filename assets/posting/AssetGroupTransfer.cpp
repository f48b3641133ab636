// The group transfer's rows from the register and the month's balances, and its records.
#include "assets/posting/AssetGroupTransfer.h"

#include <array>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "assets/posting/DepreciationRun.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"

namespace assets {

namespace {

// Moves the balances of assets whose group gets new accounts, from the old accounts to the new
// ones. WriteGroupNewAccounts stores the new accounts by group, and has to run first because
// CollectGroupTransferRows joins the register to that table. The collected rows take their amounts
// from the month's balances, and GroupTransferRecords turns them into posting records, either as
// direct transfers or as negative and positive pairs. In between, GroupTransferTable and
// ReadGroupTransferRows carry the same rows into a memory table and back.
constexpr int kMaxGroupTransferRows = 200000;
constexpr const char* kGroupTransferStop = "Прехв. салда ДА";

// NULL and blank both come back as an empty string, so the later empty() tests cover the two
// cases.
std::string GroupTransferText(data::Statement& st, int c) {
    return st.ColumnIsNull(c) ? std::string() : core::Trim(st.ColumnText(c));
}

using GroupLevels = std::array<std::string, 5>;

// Fills what both sides share, with "0" in all five levels of debit and credit. Accounts and sums
// are left to SetGroupDebit and SetGroupCredit, and a record needs both calls to be complete.
ledger::MonthPostingRecord GroupTransferRecord(const std::string& code, int nStat) {
    ledger::MonthPostingRecord r;
    r.GroupInf = r.TextInf = code;
    r.NStat = nStat;
    r.StopOp = kGroupTransferStop;
    for (int i = 0; i < 5; ++i)
        r.DtAn[i] = r.KtAn[i] = "0";
    return r;
}

void SetGroupDebit(ledger::MonthPostingRecord& r, const std::string& account,
                   const GroupLevels& levels, double amount) {
    r.SmDt = account;
    for (int i = 0; i < 5; ++i)
        r.DtAn[i] = levels[i];
    r.SumDt = amount;
}

void SetGroupCredit(ledger::MonthPostingRecord& r, const std::string& account,
                    const GroupLevels& levels, double amount) {
    r.SmKt = account;
    for (int i = 0; i < 5; ++i)
        r.KtAn[i] = levels[i];
    r.SumKt = amount;
}

// An empty analytic level is written as "0", the same filler GroupTransferRecord uses.
std::string OrZero(const std::string& s) {
    return s.empty() ? "0" : s;
}

struct GroupTransferColumn {
    const char* Name;
    data::FieldType Type;
    int Size;
};

// The order here must match the order of values in GroupTransferTable, which appends by position;
// a column moved in one place only would put values under the wrong names. ReadGroupTransferRows
// looks fields up by name and does not depend on the order.
const GroupTransferColumn kGroupTransferColumns[] = {
    {"INV_N", data::FieldType::String, 15},   {"Bal_Smetka", data::FieldType::String, 6},
    {"AmSmetka", data::FieldType::String, 6}, {"RezSmetka", data::FieldType::String, 6},
    {"BalStoin", data::FieldType::Float, 0},  {"Amort", data::FieldType::Float, 0},
    {"Rezerv", data::FieldType::Float, 0},    {"Gr", data::FieldType::String, 10},
    {"BalNEW", data::FieldType::String, 10},  {"AmNEW", data::FieldType::String, 10},
    {"RezNEW", data::FieldType::String, 10},  {"Zveno_ID", data::FieldType::String, 10},
    {"Mol_ID", data::FieldType::String, 10},
};

} // namespace

std::unique_ptr<data::MemTable> GroupTransferTable(const std::vector<GroupTransferRow>& rows) {
    auto t = std::make_unique<data::MemTable>();
    for (const GroupTransferColumn& c : kGroupTransferColumns)
        t->AddFieldDef(c.Name, c.Type, c.Size);
    t->CreateDataSet();
    for (const GroupTransferRow& r : rows)
        t->AppendRecord({data::Value(r.INV_N), data::Value(r.Bal_Smetka), data::Value(r.AmSmetka),
                         data::Value(r.RezSmetka), data::Value(r.BalStoin), data::Value(r.Amort),
                         data::Value(r.Rezerv), data::Value(r.Gr), data::Value(r.BalNEW),
                         data::Value(r.AmNEW), data::Value(r.RezNEW), data::Value(r.Zveno_ID),
                         data::Value(r.Mol_ID)});
    t->First();
    return t;
}

std::vector<GroupTransferRow> ReadGroupTransferRows(data::DataSet& table) {
    // A missing column reads like a NULL one: empty text here, 0 in the number reader below.
    const auto text = [&table](const char* name) {
        const auto* f = table.FindField(name);
        return f == nullptr || f->IsNull() ? std::string() : core::Trim(f->AsString());
    };
    const auto number = [&table](const char* name) {
        const auto* f = table.FindField(name);
        return f == nullptr || f->IsNull() ? 0.0 : f->AsFloat();
    };
    std::vector<GroupTransferRow> out;
    for (table.First(); !table.Eof(); table.Next()) {
        GroupTransferRow r;
        r.INV_N = text("INV_N");
        r.Bal_Smetka = text("Bal_Smetka");
        r.AmSmetka = text("AmSmetka");
        r.RezSmetka = text("RezSmetka");
        r.BalStoin = number("BalStoin");
        r.Amort = number("Amort");
        r.Rezerv = number("Rezerv");
        r.Gr = text("Gr");
        r.BalNEW = text("BalNEW");
        r.AmNEW = text("AmNEW");
        r.RezNEW = text("RezNEW");
        r.Zveno_ID = text("Zveno_ID");
        r.Mol_ID = text("Mol_ID");
        out.push_back(std::move(r));
    }
    // The read walks the table's own cursor, so it ends on the first row and not where the caller
    // had left it.
    table.First();
    return out;
}

// Every row is checked before the DELETE, so a bad group or account throws while the stored set is
// still whole. The rows given replace the entire table; a group left out of them loses its new
// accounts.
void WriteGroupNewAccounts(data::Session& db, const std::vector<GroupNewAccounts>& rows) {
    std::set<std::string> groups;
    for (const GroupNewAccounts& r : rows) {
        if (r.GR.empty())
            throw core::Error("Липсва група ДА!");
        if (core::Length(r.GR) > 10)
            throw core::Error("Групата " + r.GR + " е по-дълга от 10 знака!");
        // insert returns false in second when the group is already there. Groups are compared as
        // exact text, so "1" and "01" count as two.
        if (!groups.insert(r.GR).second)
            throw core::Error("Група " + r.GR + " е въведена два пъти!");
        for (const std::string* a : {&r.BalSm, &r.AmSm, &r.RezSm}) {
            // An empty account is allowed, since a group may have no reserve, for example.
            // GroupTransferRecords throws later if that side turns out to have an amount.
            if (a->empty())
                continue;
            // The length is tested first, so an account longer than 6 characters is refused
            // without a query.
            if (core::Length(*a) > 6 ||
                db.Db().QueryValue("SELECT COUNT(*) FROM DBPelva.MS WHERE Ms_Id = ?1", {*a})
                        .AsInteger() == 0)
                throw core::Error("Няма такава сметка! (" + *a + ", група " + r.GR + ")");
        }
    }
    db.Db().Execute("DELETE FROM DBKont.smChangeDA");
    for (const GroupNewAccounts& r : rows)
        db.Db().Execute(
            "INSERT INTO DBKont.smChangeDA (GR, BalSm, AmSm, RezSm) VALUES (?1, ?2, ?3, ?4)",
            {r.GR, r.BalSm, r.AmSm, r.RezSm});
}

std::vector<GroupTransferRow> CollectGroupTransferRows(data::Session& db, int year, int month) {
    if (year < 1900 || year > 9999 || month < 1 || month > 12)
        throw core::Error("Невалиден период " + std::to_string(month) + "." + std::to_string(year));
    // The inner join keeps only assets whose group has a row in smChangeDA. A group repeated there
    // would list its assets twice, which is why WriteGroupNewAccounts refuses duplicates.
    auto st = db.Db().Prepare(
        "SELECT M.INV_N, M.Bal_smetka, M.AmSmetka, M.RezSmetka, M.Gr, M.Zveno_ID, M.Mol_ID, "
        "C.BalSm, C.AmSm, C.RezSm FROM DBKart.DA_Main M JOIN DBKont.smChangeDA C ON C.GR = M.Gr "
        "ORDER BY M.INV_N");
    std::vector<GroupTransferRow> rows;
    std::set<std::string> accounts;
    while (st.Step()) {
        // Tested before the row is added: exactly 200000 assets pass and the next one throws.
        if (static_cast<int>(rows.size()) >= kMaxGroupTransferRows)
            throw core::Error("Твърде много активи: повече от " +
                              std::to_string(kMaxGroupTransferRows));
        GroupTransferRow r;
        r.INV_N = GroupTransferText(st, 0);
        r.Bal_Smetka = GroupTransferText(st, 1);
        r.AmSmetka = GroupTransferText(st, 2);
        r.RezSmetka = GroupTransferText(st, 3);
        r.Gr = GroupTransferText(st, 4);
        r.Zveno_ID = GroupTransferText(st, 5);
        r.Mol_ID = GroupTransferText(st, 6);
        r.BalNEW = GroupTransferText(st, 7);
        r.AmNEW = GroupTransferText(st, 8);
        r.RezNEW = GroupTransferText(st, 9);
        // The set holds each old account once, so balances are read per account and not per asset,
        // however many assets share it.
        for (const std::string* a : {&r.Bal_Smetka, &r.AmSmetka, &r.RezSmetka})
            if (!a->empty())
                accounts.insert(*a);
        rows.push_back(std::move(r));
    }
    // Ten-thousandths per (account, level 1, level 2) and per (account, level 1).
    std::map<std::tuple<std::string, std::string, std::string>, std::int64_t> byPath;
    std::map<std::pair<std::string, std::string>, std::int64_t> byAccountAn1;
    for (const std::string& account : accounts)
        for (const AssetBalance& b : AccountBalancesOf(db, year, month, account)) {
            // Whole ten-thousandths add up without floating-point drift: 0.1 and 0.2 become 1000
            // and 2000, and their sum gives exactly 0.3. Amounts that cancel out give a true 0,
            // which the zero tests further down rely on.
            const std::int64_t v = std::llround(b.Saldo * 10000);
            const std::string a = core::Trim(b.Smetka), l1 = core::Trim(b.An1);
            byPath[{a, l1, core::Trim(b.An2)}] += v;
            byAccountAn1[{a, l1}] += v;
        }
    const auto sum = [&](const std::string& a, const std::string& l1, const std::string& l2) {
        const auto it = byPath.find({a, l1, l2});
        return it == byPath.end() ? 0.0 : static_cast<double>(it->second) / 10000;
    };
    // Adds up all second levels under the asset's number, so an asset whose balance is split over
    // several of them gets one total.
    const auto value = [&](const std::string& a, const std::string& l1) {
        const auto it = byAccountAn1.find({a, l1});
        return it == byAccountAn1.end() ? 0.0 : static_cast<double>(it->second) / 10000;
    };
    std::vector<GroupTransferRow> out;
    for (GroupTransferRow& r : rows) {
        r.BalStoin = value(r.Bal_Smetka, r.INV_N);
        // Depreciation and reserve accounts keep the balance account at level 1 and the asset
        // number at level 2, unlike the asset's own account, which has the number at level 1. The
        // sign is turned, so a Saldo of -250 gives 250. A balance not found is 0.0 and turns into
        // -0.0, which the additions below bring back to plain 0.
        r.Amort = -sum(r.AmSmetka, r.Bal_Smetka, r.INV_N);
        r.Rezerv = r.RezSmetka.empty() ? 0 : -sum(r.RezSmetka, r.Bal_Smetka, r.INV_N);
        r.Amort += 0.0; // no "-0"
        r.Rezerv += 0.0;
        // An asset with nothing on any of the three accounts is dropped; a negative amount still
        // counts and is kept.
        if (r.BalStoin != 0 || r.Amort != 0 || r.Rezerv != 0)
            out.push_back(std::move(r));
    }
    return out;
}

std::vector<ledger::MonthPostingRecord>
GroupTransferRecords(const std::vector<GroupTransferRow>& rows, bool red) {
    std::vector<ledger::MonthPostingRecord> out;
    // One numbering runs through all rows. An asset with all three amounts takes numbers 1 to 3 in
    // the direct form and 1 to 6 in the red one.
    int n = 1;
    for (const GroupTransferRow& r : rows) {
        const std::string a = OrZero(r.INV_N), u = OrZero(r.Zveno_ID), p = OrZero(r.Mol_ID);
        const GroupLevels none{"0", "0", "0", "0", "0"};
        const GroupLevels asset{a, u, p, "0", "0"};
        // For depreciation and reserve the balance account is itself level 1, so the old and new
        // sides need different levels: the transfer changes both the account and the analytic
        // under it. The asset's own account keeps the same levels on both sides.
        const GroupLevels oldUnder{OrZero(r.Bal_Smetka), a, u, "0", "0"};
        const GroupLevels newUnder{OrZero(r.BalNEW), a, u, "0", "0"};
        const struct {
            const char* Code;
            double Amount;
            const std::string& Old;
            const std::string& New;
        } sides[] = {{"20", r.BalStoin, r.Bal_Smetka, r.BalNEW},
                     {"241", r.Amort, r.AmSmetka, r.AmNEW},
                     {"112", r.Rezerv, r.RezSmetka, r.RezNEW}};
        for (const auto& s : sides) {
            // A zero side makes no record, uses no number and needs no new account, so the check
            // below fails only for amounts that really have to move.
            if (s.Amount == 0)
                continue;
            if (s.New.empty())
                throw core::Error("Няма нови сметки за група " + r.Gr + "!");
            const bool value = std::string(s.Code) == "20";
            const std::string code = s.Code;
            if (!red) {
                auto rec = GroupTransferRecord(code, n++);
                // Direct form, one record per amount. For 1000 on the "20" side, the new account
                // is debited and the old one credited with 1000; the other two sides run the
                // opposite way, debiting the old account and crediting the new.
                if (value) {
                    SetGroupDebit(rec, s.New, asset, s.Amount);
                    SetGroupCredit(rec, s.Old, asset, s.Amount);
                } else {
                    SetGroupDebit(rec, s.Old, oldUnder, s.Amount);
                    SetGroupCredit(rec, s.New, newUnder, s.Amount);
                }
                out.push_back(std::move(rec));
                continue;
            }
            // Red form, two records per amount, coded like "20_1" and "20_2". The first takes the
            // amount off the old account with a negative sum, the second enters it on the new one.
            auto first = GroupTransferRecord(code + "_1", n++);
            auto second = GroupTransferRecord(code + "_2", n++);
            if (value) {
                // For 1000 the old account gets a debit of -1000 and the new one a debit of 1000.
                // Each record names the other account on the credit side with sum 0 and "0"
                // levels, so the old account is cleared without adding to its credit turnover.
                SetGroupDebit(first, s.Old, asset, -s.Amount);
                SetGroupCredit(first, s.New, none, 0);
                SetGroupDebit(second, s.New, asset, s.Amount);
                SetGroupCredit(second, s.Old, none, 0);
            } else {
                // The same pair mirrored to the credit side: -1000 on the old account under the
                // old balance account, then 1000 on the new one under the new balance account,
                // with zero debits opposite.
                SetGroupDebit(first, s.New, none, 0);
                SetGroupCredit(first, s.Old, oldUnder, -s.Amount);
                SetGroupDebit(second, s.Old, none, 0);
                SetGroupCredit(second, s.New, newUnder, s.Amount);
            }
            out.push_back(std::move(first));
            out.push_back(std::move(second));
        }
    }
    return out;
}

} // namespace assets
