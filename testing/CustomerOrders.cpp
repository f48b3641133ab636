// Customers' orders stored through the document store.
#include "testing/CustomerOrders.h"

#include "ledger/posting/DocumentStore.h"
#include "platform/core/Format.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "sales/posting/ProformaRowViews.h"
#include "testing/TestServer.h"

namespace testkit {

// Collects one header row and one goods row per line into a single request, so the order goes
// through the store in one Save. The header's sums stay 0 whatever the lines add up to.
void StoreCustomerOrder(TestServer& server, const std::string& number, const std::string& customer,
                        core::DateTime date, const std::vector<OrderLineSpec>& lines) {
    namespace rows = sales::proforma_rows;
    const std::string day = core::FormatDateTime("dd.mm.yyyy", date);
    ledger::SaveRequest r;
    r.Ned = 610;
    r.User = 1;
    r.DataSch = date;
    rows::HeaderWriter head;
    head.SetSchDate(day).SetSdel("1").SetWidDoc("1").SetENDoc(number).SetNachPl("2");
    head.SetCustId(customer).SetSum(0).SetDDS(0).SetSumDDS(0);
    // One counter runs through header and goods: the header is row 1, the first line row 2.
    std::int64_t no = 0;
    r.Rows.push_back({++no, head.TipRec(), head.Values()});
    for (const auto& l : lines) {
        rows::GoodsWriter g;
        g.SetSkld(l.Warehouse).SetMat_Usl(l.Article).SetKol1(l.Qty).SetEdCena(l.Price);
        g.SetSuma(l.Qty * l.Price).SetDDS(0).SetSmetka(l.Account).SetAn1(l.Warehouse);
        g.SetAn2(l.Article).SetMrka1(l.Unit).SetWath("205").SetOrdinal(l.Ordinal);
        r.Rows.push_back({++no, g.TipRec(), g.Values()});
    }
    auto firm = server.OpenFirm();
    ledger::DocumentStore(*firm).Save(r);
    // Matches on the number alone, after Save, so each order needs a number of its own or the
    // earlier one takes this date too.
    firm->Db().Execute("UPDATE DBSys.F_Zaiavki SET Data = ? WHERE NDoc = ?",
                       {core::ToIsoDate(date), number});
}

} // namespace testkit
