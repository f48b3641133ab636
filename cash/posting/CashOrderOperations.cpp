// Print_ValPKO and Print_ValRKO: the head and rows of a stored currency cash order. The amount
// in words is left to the workstation, which has the currency's names for its language.
#include "cash/posting/CashOrderOperations.h"

#include "cash/posting/AdvanceReportPosting.h"
#include "cash/posting/CashBooks.h"
#include "cash/posting/CashOrderPosting.h"
#include "cash/posting/CashOrderRecords.h"
#include "cash/posting/CurrencyCashOrderPosting.h"
#include "cash/posting/QuickPaymentPosting.h"
#include "cash/posting/UnpaidInvoices.h"
#include "ledger/posting/DocumentDates.h"
#include "ledger/posting/DocumentStore.h"
#include "ledger/posting/LedgerOperations.h"
#include "ledger/posting/PostingBuilders.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "server/api/CallContext.h"
#include "server/api/FirmSession.h"
#include "server/api/TServerMethods1Ops.h"
#include "server/api/TableWriteRights.h"

namespace cash {

namespace {

// One text of a catalogue by its code; "" when there is none.
std::string CatalogText(data::Session& db, const char* sql, const std::string& code) {
    const auto id = core::TryStrToInt64(code);
    if (!id)
        return {};
    const data::Value v = db.Db().QueryValue(sql, {data::Value(*id)});
    return v.IsNull() ? std::string() : v.AsString();
}

bool PrintCurrencyOrder(const server::CallContext& ctx, server::FirmSession& firm, int ned,
                        const std::string& date, std::int32_t arh1, std::int32_t arh2,
                        data::Bytes& HStream, data::Bytes& RStream, std::int64_t& HSize,
                        std::int64_t& RSize, std::int64_t& HSIdx, std::int64_t& RSIdx) {
    HStream.clear();
    RStream.clear();
    HSize = RSize = HSIdx = RSIdx = 0;
    try {
        data::Session& db = firm.Data();
        const auto day = ledger::DocumentDateArgument(date, "дата на ордера");
        if (!day)
            return false;
        const core::DateParts p = core::DecodeDate(*day);
        ledger::DocumentStore store(db);
        const auto doc = store.Find({arh1, arh2}, ned, p.year, p.month, std::nullopt);
        if (!doc)
            return false;
        if (!ledger::MayReadDocumentType(firm, ned))
            throw core::Error("Нямате права за работа с документ тип " + std::to_string(ned));
        data::MemTable records;
        data::LoadDataSetFromBytes(store.RecordSet(*doc, {}, true), records);
        OrderTexts texts;
        texts.DocumentKindName = [&db](const std::string& code) {
            return CatalogText(db, "SELECT MD_Text FROM DBKart.MD WHERE MD_id = ?", code);
        };
        texts.CurrencyName = [&db](const std::string& code) {
            return CatalogText(db, "SELECT Text_Text FROM DBKart.Wid_Valuta WHERE Id = ?", code);
        };
        data::MemTable head, rows;
        MakeCurrencyOrderHead(head);
        MakeCurrencyOrderRows(rows);
        const OrderKey key{doc->Godina, doc->Mesec, ned, doc->Arh.Sar1, doc->Arh.Sar2};
        if (!FillCurrencyOrder(records, key, texts, head, rows).HasHead)
            return false;
        HStream = data::SaveDataSetToBytes(head);
        RStream = data::SaveDataSetToBytes(rows);
        HSize = static_cast<std::int64_t>(HStream.size());
        RSize = static_cast<std::int64_t>(RStream.size());
        return true;
    } catch (const std::exception& e) {
        firm.Log("DocumentRefused", "потребител " + std::to_string(ctx.UserId) + " Print_Val " +
                                        std::to_string(ned) + ": " + e.what());
        HStream.clear();
        RStream.clear();
        HSize = RSize = 0;
        return false;
    }
}

bool Print_ValPKO(const server::CallContext& ctx, server::FirmSession& firm,
                  const std::string& PKODate, const std::int32_t& pArh1, const std::int32_t& PArh2,
                  data::Bytes& HStream, data::Bytes& RStream, std::int64_t& HSize,
                  std::int64_t& RSize, std::int64_t& HSIdx, std::int64_t& RSIdx) {
    return PrintCurrencyOrder(ctx, firm, 7072, PKODate, pArh1, PArh2, HStream, RStream, HSize,
                              RSize, HSIdx, RSIdx);
}

bool Print_ValRKO(const server::CallContext& ctx, server::FirmSession& firm,
                  const std::string& RKODate, const std::int32_t& pArh1, const std::int32_t& PArh2,
                  data::Bytes& HStream, data::Bytes& RStream, std::int64_t& HSize,
                  std::int64_t& RSize, std::int64_t& HSIdx, std::int64_t& RSIdx) {
    return PrintCurrencyOrder(ctx, firm, 7076, RKODate, pArh1, PArh2, HStream, RStream, HSize,
                              RSize, HSIdx, RSIdx);
}

} // namespace

void RegisterCashOperations(server::TServerMethods1Registry& registry,
                            server::TableWriteRights& writes) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::Print_ValPKO>(&Print_ValPKO);
    registry.Register<op::Print_ValRKO>(&Print_ValRKO);
    RegisterUnpaidInvoiceOperations(registry);
    RegisterCashBookOperations(registry);
    ledger::RegisterDocumentType(CashOrderType(kReceiptOrderNed));
    ledger::RegisterDocumentType(CashOrderType(kPaymentOrderNed));
    ledger::RegisterDocumentType(CurrencyCashOrderType(kCurrencyReceiptNed));
    ledger::RegisterDocumentType(CurrencyCashOrderType(kCurrencyPaymentNed));
    ledger::RegisterDocumentType(QuickPaymentType());
    ledger::RegisterDocumentType(AdvanceReportType());
    ledger::RegisterDocumentType(CurrencyAdvanceReportType());
    // The orders' registers, erased with the documents before the firm goes live.
    writes.WholeTables().Allow(server::TableKind::ErasedBeforeGoingLive, {{"DBSys", "PKOLv"},
                                                                          {"DBSys", "RKOLv"},
                                                                          {"DBSys", "PreRKOLv"},
                                                                          {"DBSys", "S_ValPKO"},
                                                                          {"DBSys", "S_ValRKO"},
                                                                          {"DBSys", "MQuickPay"},
                                                                          {"DBSys", "MAvOtchet"},
                                                                          {"DBSys", "MValOtchet"}});
    // Настройка на системата: the currency cash accounts.
    writes.Allow({
        {"DBKart", "PKOValNpr502", 4, 802, 881},
        {"DBKart", "PKOValNprKt", 4, 802, 881},
        {"DBKart", "NprVPKO", 4, 802, 881},
    });
    // Направления на авансовия отчет.
    writes.Allow({{"DBKart", "KodAVOtchet", 6, 67, 699}});
}

} // namespace cash
