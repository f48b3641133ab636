// Registers the shop's document types, operations and table rights once.
#include "shop/posting/ShopOperations.h"

#include "ledger/posting/PostingBuilders.h"
#include "sales/posting/InvoiceNumbers.h"
#include "server/api/CallContext.h"
#include "server/api/FirmSession.h"
#include "server/api/TServerMethods1Ops.h"
#include "server/api/TableWriteRights.h"
#include "server/api/WriterTransaction.h"
#include "shop/posting/ShopAccountsWrite.h"
#include "shop/posting/ShopBalances.h"
#include "shop/posting/ShopDeliveryPosting.h"
#include "shop/posting/ShopReturnPosting.h"
#include "shop/posting/ShopSalesReportPosting.h"
#include "shop/posting/ShopStockOperations.h"
#include "shop/posting/ShopTransferPosting.h"

namespace shop {

namespace {

// Checks the caller, gathers the arguments into ShopAccounts and lets WriteShopAccounts judge the
// values. False with a text is a refusal to show the user; false with an empty text means no one
// is logged in.
bool SetShopAccounts(const server::CallContext&, server::FirmSession& firm,
                     const std::string& MagSmetka, const std::int32_t& MagSmetkaVID,
                     const std::string& NadcSmetka, const std::string& DDSSmetka,
                     const std::string& ZadSmetka, const std::string& PrihodiSmetka,
                     const bool& KolStoin, std::string& Msg) {
    Msg.clear();
    if (!firm.LoggedIn())
        return false;
    // An administrator passes without the feature right; anyone else needs 4/802/881, the settings
    // page these accounts belong to.
    if (!firm.IsAdmin() && !firm.HasRight(4, 802, 881)) {
        Msg = "Нямате право да променяте настройките на магазина!";
        return false;
    }
    ShopAccounts a;
    a.MagSmetka = MagSmetka;
    a.MagSmetkaVID = MagSmetkaVID;
    a.NadcSmetka = NadcSmetka;
    a.DDSSmetka = DDSSmetka;
    a.ZadSmetka = ZadSmetka;
    a.PrihodiSmetka = PrihodiSmetka;
    a.KolStoin = KolStoin;
    // Opened before the write, so the chart checks, the test for an existing row and the INSERT or
    // UPDATE run in one transaction.
    server::WriterTransaction tx(firm);
    Msg = WriteShopAccounts(tx.Data(), a);
    // Returns without reaching Commit. WriteShopAccounts refuses before its first write, so there
    // is nothing to keep.
    if (!Msg.empty())
        return false;
    tx.Commit();
    // Logged after the commit, so the event stands for accounts that were really stored.
    firm.LogEvent("SetShopAccounts", MagSmetka);
    return true;
}

// Returns the balances of the shop, markup and VAT accounts at the levels the workstation sends as
// tab-joined text. The accounts themselves are read from the firm's data, so a caller chooses the
// period and the levels but not the accounts.
bool ShopBalances(const server::CallContext&, server::FirmSession& firm, const std::int32_t& Godina,
                  const std::int32_t& Mesec, const std::string& Levels, double& ShopValue,
                  double& ShopQty, double& MarkupValue, double& MarkupQty, double& VatValue,
                  double& VatQty, std::string& Msg) {
    // Set before any check, so a refused call returns zeros and not whatever the variables held.
    ShopValue = ShopQty = MarkupValue = MarkupQty = VatValue = VatQty = 0;
    Msg.clear();
    if (!firm.LoggedIn())
        return false;
    const auto accounts = ReadShopAccounts(firm.Data());
    // Tests for a missing row only. An account left empty in an existing row is no refusal: its
    // two figures come back as 0.
    if (!accounts) {
        Msg = kShopAccountsMissing;
        return false;
    }
    // Levels missing from the text become "0" in SplitShopLevels, so a short text reads the
    // account at "0" on the remaining levels.
    const ShopBalanceFigures f =
        ReadShopBalances(firm.Data(), *accounts, Godina, Mesec, SplitShopLevels(Levels));
    ShopValue = f.ShopValue;
    ShopQty = f.ShopQty;
    MarkupValue = f.MarkupValue;
    MarkupQty = f.MarkupQty;
    VatValue = f.VatValue;
    VatQty = f.VatQty;
    return true;
}

} // namespace

// Connects the shop to the server in three steps: the document types with their builders and
// register steps, the operations workstations call, and the tables they may write. A new shop
// document needs its type here, and its register among the tables erased before going live.
void RegisterShopOperations(server::TServerMethods1Registry& registry,
                            server::TableWriteRights& writes) {
    namespace op = server::TServerMethods1Ops;
    // Each call hands over the type's functions, through which the ledger reaches the builders in
    // this folder.
    ledger::RegisterDocumentType(DeliveryType());
    ledger::RegisterDocumentType(ReturnType());
    ledger::RegisterDocumentType(TransferType());
    ledger::RegisterDocumentType(SalesReportType());
    // A report issued as an invoice draws its number from the sales invoices' counter.
    sales::RegisterInvoiceCounter({kSalesReportNed});
    // The operation's declared parameters and the function's signature have to agree, so a change
    // to one needs the same change to the other.
    registry.Register<op::SetShopAccounts>(&SetShopAccounts);
    registry.Register<op::ShopBalances>(&ShopBalances);
    RegisterShopStockOperations(registry);
    // The registers of the shop documents, erased with the documents before the firm goes live.
    writes.WholeTables().Allow(server::TableKind::ErasedBeforeGoingLive,
                               {{"DBSys", "MMagazin"},
                                {"DBSys", "MMagazinOTC"},
                                {"DBSys", "MMagazinPrem"},
                                {"DBSys", "MMagazinBack"}});
    // Each table comes with the three levels of the right that allows writing it.
    writes.Allow(
        {{"DBKart", "mag_procenti", 4, 803, 804}, {"DBKart", "mag_Gr_Stoki", 4, 803, 805}});
}

} // namespace shop
