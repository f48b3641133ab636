// The head, the checked moves, the warehouse right and the register row of the transfers'
// builders.
#include "warehouse/posting/TransferPostingRules.h"

#include "ledger/DocumentDates.h"
#include "ledger/DocumentError.h"
#include "ledger/PostingWriter.h"
#include "platform/core/Currency.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "server/api/CallContext.h"
#include "server/api/UserRestrictions.h"

namespace warehouse {

using ledger::DocumentError;

namespace {

std::string OnRow(const ledger::DocumentRow& row) {
    return " на ред " + std::to_string(row.No);
}

} // namespace

const ledger::DocumentRow& TransferHeaderRow(const std::vector<ledger::DocumentRow>& rows,
                                             std::int64_t kind) {
    const ledger::DocumentRow* header = nullptr;
    for (const auto& row : rows) {
        if (row.TipRec != kind)
            continue;
        if (header)
            throw DocumentError("Документът има две заглавни части");
        header = &row;
    }
    if (!header)
        throw DocumentError("Липсва заглавната част на документа");
    return *header;
}

ledger::DocumentHead TransferHead(const ledger::DocumentRow& header, const std::string& dataSch,
                                  const std::string& number, const std::string& dataDoc) {
    ledger::DocumentHead head;
    head.DataSch = ledger::ParseDocumentDate(core::Trim(dataSch));
    if (!head.DataSch)
        throw DocumentError("Невалидна счетоводна дата \"" + dataSch + "\"" + OnRow(header));
    head.DataDoc = ledger::ParseDocumentDate(core::Trim(dataDoc));
    head.NDoc = core::Trim(number);
    if (head.NDoc.empty())
        throw DocumentError("Липсва номер на документа" + OnRow(header));
    return head;
}

TransferPoster::TransferPoster(data::Session& db, std::string text)
    : db_(db), decimals_(ledger::ReadDecimals(db).Amount), text_(std::move(text)) {}

void TransferPoster::Move(const ledger::DocumentRow& row, const ledger::AccountPath& dt,
                          const ledger::AccountPath& kt, double value, double quantity, bool red) {
    const double sum = core::Currency::FromDouble(value).Round(decimals_).ToDouble();
    if (sum == 0 && quantity == 0)
        return;
    Check(row, dt);
    Check(row, kt);
    ledger::PostingLine p;
    p.SarN = row.No;
    p.Dt = dt;
    p.Kt = kt;
    p.SumDt = p.SumKt = sum;
    p.KolDt = p.KolKt = quantity;
    p.Text = text_;
    p.creditAsRedDebit = red;
    postings_.push_back(std::move(p));
}

void TransferPoster::Check(const ledger::DocumentRow& row, const ledger::AccountPath& p) {
    if (p.Sm.empty())
        throw DocumentError("Липсва сметка" + OnRow(row));
    if (known_.count(p.Sm))
        return;
    if (db_.Db().QueryValue("SELECT 1 FROM DBPelva.MS WHERE Ms_id = ?", {p.Sm}).IsNull())
        throw DocumentError("Несъществуваща сметка " + p.Sm + OnRow(row));
    known_.insert(p.Sm);
}

void CheckTransferWarehouse(data::Session& db, int user, const std::string& warehouse) {
    server::CallContext ctx;
    ctx.UserId = user;
    if (!server::WarehousePermitted(ctx, db, core::Trim(warehouse)))
        throw DocumentError("Нямата необходимите права за работа с този склад!!!");
}

void WriteTransferRegister(data::Session& db, const std::string& table,
                           const ledger::BuiltDocument& built, const ledger::StoredDocument& stored,
                           const std::string& fromSkl, const std::string& toSkl) {
    auto& d = db.Db();
    const std::string name = "DBSys." + table;
    if (!d.QueryValue("SELECT 1 FROM " + name + " WHERE NoIsk = ?", {built.Head.NDoc}).IsNull())
        throw DocumentError("Съществува документ с номер " + built.Head.NDoc);
    d.Execute(
        "INSERT INTO " + name +
            " (NoIsk, Year, Month, ArhNo1, ArhNo2, OtSkl, ToSkl) VALUES (?, ?, ?, ?, ?, ?, ?)",
        {built.Head.NDoc, stored.Godina, stored.Mesec, stored.Arh.Sar1, stored.Arh.Sar2,
         core::Trim(fromSkl), core::Trim(toSkl)});
}

} // namespace warehouse
