// The orders of the order tests: 4411 of customer 1 dated 02.05.2024, to be sent on 10.05.2024
// and delivered on 12.05.2024; 7 (one line), 9 and 12 (8 is missing); 3301 to supplier 1 with
// the dates of 4411; user 12, who enters orders but may neither correct nor reverse them.
#pragma once
#include "contracts/posting/OrderCorrections.h"
#include "ledger/posting/DocumentStore.h"
#include "platform/core/DateTime.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "sales/posting/ProformaRowViews.h"
#include "testing/CustomerOrders.h"
#include "testing/TestServer.h"

namespace contracts {

inline void StoreTestOrders(testkit::TestServer& server) {
    namespace pr = sales::proforma_rows;
    ledger::SaveRequest r;
    r.Ned = kCustomerOrderNed;
    r.User = 1;
    r.DataSch = core::EncodeDate(2024, 5, 2);
    pr::HeaderWriter head;
    head.SetSchDate("02.05.2024").SetSdel("1").SetWidDoc("1").SetENDoc("4411");
    head.SetNachPl("2").SetCustId("1").SetSum(0).SetDDS(0).SetSumDDS(0);
    head.SetDueDate("10.05.2024").SetSecondDate("12.05.2024").SetPoluAddr("ул. Първа 1");
    r.Rows.push_back({1, head.TipRec(), head.Values()});
    auto firm = server.OpenFirm();
    ledger::DocumentStore(*firm).Save(r);
    firm->Db().Execute("UPDATE DBSys.F_Zaiavki SET Data = '2024-05-02' WHERE NDoc = '4411'");
    testkit::StoreCustomerOrder(server, "7", "1", core::EncodeDate(2024, 5, 3),
                                {{"1", "100", "304", 10, 3, "бр"}});
    for (const char* n : {"9", "12"})
        testkit::StoreCustomerOrder(server, n, "1", core::EncodeDate(2024, 5, 3), {});
    // Order 3301 to supplier 1, to be sent on 10.05.2024 and delivered on 12.05.2024.
    ledger::SaveRequest s = r;
    s.Ned = kSupplierOrderNed;
    pr::HeaderWriter supplier = head;
    supplier.SetENDoc("3301");
    s.Rows = {{1, supplier.TipRec(), supplier.Values()}};
    ledger::DocumentStore(*firm).Save(s);
    server.AddUser(12, "Без права", "x1234", false, {appserver::kDemoFirmId}, false);
    server.FirmExec("INSERT INTO DBPelva.Prava VALUES (12, 1, 703, 610)");
}

} // namespace contracts
