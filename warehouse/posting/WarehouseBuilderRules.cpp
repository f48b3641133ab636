// The shared rules of the warehouse documents' posting builders.
#include "warehouse/posting/WarehouseBuilderRules.h"

#include <algorithm>

#include "ledger/DocumentDates.h"
#include "ledger/DocumentError.h"
#include "ledger/DocumentRows.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "server/api/CallContext.h"
#include "server/api/UserRestrictions.h"

namespace warehouse {

using ledger::DocumentError;

namespace {

// The registers of numbers this folder keeps; a name from elsewhere never reaches SQL text.
const std::string& RegisterName(const std::string& table) {
    static const std::vector<std::string> known = {"MPre",     "MPreVnos", "MPreKlon", "MPreDZ",
                                                   "Prem_Skl", "MSkr",     "MOpis"};
    const auto it = std::find(known.begin(), known.end(), table);
    if (it == known.end())
        throw DocumentError("Непознат регистър " + table);
    return *it;
}

std::string OnRow(std::int64_t rowNo) {
    return " на ред " + std::to_string(rowNo);
}

} // namespace

ledger::DocumentHead WarehouseHead(const std::string& dataSch, const std::string& number,
                                   const std::string& dataDoc) {
    ledger::DocumentHead head;
    head.NDoc = core::Trim(number);
    head.DataSch = ledger::ParseDocumentDate(core::Trim(dataSch));
    head.DataDoc = ledger::ParseDocumentDate(core::Trim(dataDoc));
    return head;
}

const ledger::DocumentRow& WarehouseHeaderRow(const std::vector<ledger::DocumentRow>& rows,
                                              std::int64_t kind) {
    return ledger::HeaderRow(rows, kind);
}

double RowNumber(const data::RowView& row, data::RowField field) {
    try {
        return row.NumberOf(field);
    } catch (const data::RowValueError& e) {
        throw DocumentError(e.Message());
    }
}

ledger::AccountPath TrimmedAccount(const data::RowAccount& account) {
    ledger::AccountPath p;
    p.Sm = core::Trim(account.Sm);
    for (std::size_t i = 0; i < p.An.size(); ++i)
        p.An[i] = core::Trim(account.An[i]);
    return p;
}

MaterialLevels MaterialAccountLevels(data::Session& db, const std::string& account) {
    MaterialLevels levels;
    if (!db.TableExists("DBKont", "ForGroup30"))
        return levels;
    auto st = db.Db().Prepare("SELECT Sklad, Mat FROM DBKont.ForGroup30 WHERE Smetka = ?");
    st.Bind({data::Value(core::Trim(account))});
    if (!st.Step())
        return levels;
    levels.Described = true;
    const auto level = [&](int column, int def) {
        if (st.ColumnIsNull(column))
            return def;
        const auto v = st.ColumnInt(column);
        return v >= 1 && v <= 5 ? static_cast<int>(v) : def;
    };
    levels.Warehouse = level(0, levels.Warehouse);
    levels.Material = level(1, levels.Material);
    return levels;
}

void SetLevel(ledger::AccountPath& path, int level, const std::string& code) {
    if (level >= 1 && level <= 5)
        path.An[static_cast<std::size_t>(level - 1)] = core::Trim(code);
}

WarehousePostings::WarehousePostings(data::Session& db) : db_(db) {}

void WarehousePostings::Check(std::int64_t rowNo, const std::string& account) {
    if (account.empty())
        throw DocumentError("Липсва сметка" + OnRow(rowNo));
    if (std::find(known_.begin(), known_.end(), account) != known_.end())
        return;
    if (db_.Db().QueryValue("SELECT 1 FROM DBPelva.MS WHERE Ms_id = ?", {account}).IsNull())
        throw DocumentError("Несъществуваща сметка " + account + OnRow(rowNo));
    known_.push_back(account);
}

void WarehousePostings::Post(std::int64_t rowNo, const ledger::AccountPath& dt,
                             const ledger::AccountPath& kt, double amount, double quantity,
                             bool red) {
    PostMove(rowNo, dt, kt, amount, quantity, quantity, red);
}

void WarehousePostings::PostMove(std::int64_t rowNo, const ledger::AccountPath& dt,
                                 const ledger::AccountPath& kt, double amount, double debitQuantity,
                                 double creditQuantity, bool red) {
    Check(rowNo, dt.Sm);
    Check(rowNo, kt.Sm);
    if (amount == 0 && debitQuantity == 0 && creditQuantity == 0)
        return;
    ledger::PostingLine p;
    p.SarN = rowNo;
    p.Dt = dt;
    p.Kt = kt;
    p.SumDt = p.SumKt = amount;
    p.KolDt = debitQuantity;
    p.KolKt = creditQuantity;
    p.creditAsRedDebit = red;
    postings_.push_back(std::move(p));
}

void WarehousePostings::Add(std::int64_t rowNo, ledger::PostingLine line) {
    Check(rowNo, line.Dt.Sm);
    Check(rowNo, line.Kt.Sm);
    if (line.SumDt == 0 && line.SumKt == 0 && line.KolDt == 0 && line.KolKt == 0)
        return;
    line.SarN = rowNo;
    postings_.push_back(std::move(line));
}

void RequireWarehouse(data::Session& db, int user, const std::string& warehouse) {
    server::CallContext ctx;
    ctx.UserId = user;
    if (!server::WarehousePermitted(ctx, db, warehouse))
        throw DocumentError("Нямата необходимите права за работа с този склад!!!");
}

std::string StoredDocumentNumber(const std::string& number) {
    return core::Trim(number);
}

bool RegisterHoldsNumber(data::Session& db, const std::string& table, const std::string& number) {
    return !db.Db()
                .QueryValue("SELECT 1 FROM DBSys." + RegisterName(table) + " WHERE NoIsk = ?",
                            {StoredDocumentNumber(number)})
                .IsNull();
}

void WriteNumberRegister(data::Session& db, const std::string& table, const std::string& number,
                         const ledger::StoredDocument& stored, const std::string& fromWarehouse,
                         const std::string& toWarehouse) {
    const std::string n = StoredDocumentNumber(number);
    if (n.empty())
        throw DocumentError("Липсва номер на документа");
    if (RegisterHoldsNumber(db, table, n))
        throw DocumentError("Съществува документ с номер " + n);
    db.Db().Execute("INSERT INTO DBSys." + RegisterName(table) +
                        " (NoIsk, Year, Month, ArhNo1, ArhNo2, OtSkl, ToSkl) VALUES (?, ?, ?, ?, "
                        "?, ?, ?)",
                    {n, stored.Godina, stored.Mesec, stored.Arh.Sar1, stored.Arh.Sar2,
                     core::Trim(fromWarehouse), core::Trim(toWarehouse)});
}

} // namespace warehouse
