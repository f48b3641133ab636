// The orders of the order tests: 4411 of customer 1 dated 02.05.2024, to be sent on 10.05.2024
// and delivered on 12.05.2024; 7, 9 and 12 (8 is missing); user 12, who enters orders but may
// neither correct nor reverse them.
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
    for (const char* n : {"7", "9", "12"})
        testkit::StoreCustomerOrder(server, n, "1", core::EncodeDate(2024, 5, 3), {});
    server.AddUser(12, "Без права", "x1234", false, {appserver::kDemoFirmId}, false);
    server.FirmExec("INSERT INTO DBPelva.Prava VALUES (12, 1, 703, 610)");
}

} // namespace contracts
