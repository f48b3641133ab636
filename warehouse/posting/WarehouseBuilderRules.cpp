// The shared rules of the warehouse documents' posting builders.
#include "warehouse/posting/WarehouseBuilderRules.h"

#include <algorithm>

#include "ledger/posting/DocumentDates.h"
#include "ledger/posting/DocumentError.h"
#include "ledger/posting/DocumentRows.h"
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
