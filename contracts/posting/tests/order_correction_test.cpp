// Orders on both roads: the correction of an order's header written into its register row and
// undone by its reversal, the order as the correction reads it, the reversal of customer orders
// with the numbers it did not find, and their deletion; the right checked by the server.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "contracts/posting/OrderCorrectionRowViews.h"
#include "contracts/posting/OrderCorrections.h"
#include "contracts/posting/tests/OrderTest.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/data/StreamLoaders.h"
#include "server/TServerMethods1Client.h"
#include "testing/BothModes.h"
#include "testing/SavedDocuments.h"

namespace contracts {
namespace order_correction_test {

namespace orw = order_rows;

// Fixture for orders seeded by StoreTestOrders. Read and Correct go through the service proxy as a
// client would, while Text queries the firm's database directly, so a test can compare what the
// server answers with what is really stored.
class OrderCorrection : public testkit::BothModes {
protected:
    void Prepare(testkit::TestServer& server) override { StoreTestOrders(server); }

    // The order as the correction window reads it; the refusal in why.
    std::unique_ptr<data::MemTable> Read(const std::string& number, std::string* why = nullptr) {
        // The header arrives as a stream with its size and is unpacked into a table after the call
        // succeeds. The type 610 is fixed here, so the supplier order of type 710 needs its own
        // call in its test.
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0;
        std::string msg;
        const bool ok = Ws().Proxy().OrderHeaderForCorrection(610, number, stream, size, msg);
        // The message is copied before the result is looked at, so a caller gets it on refusal as
        // well, when the function returns null.
        if (why != nullptr)
            *why = msg;
        if (!ok)
            return nullptr;
        std::unique_ptr<data::MemTable> t;
        std::int64_t idx = 0;
        data::StreamToClientDataSet(stream, t, size, idx, true);
        return t;
    }
    static std::string Field(data::MemTable& t, const char* name) {
        return t.FieldByName(name).AsString();
    }
    // Saves one correction of order 4411 and gives back whether the server took it. The caller
    // varies the new dates, the reason and the closing flag; the rest is fixed, including the
    // original dates 10.05.2024 and 12.05.2024, which match the seeded order and not an earlier
    // correction.
    bool Correct(const std::string& expedition, const std::string& delivery,
                 const std::string& reason, bool closing, std::string* why = nullptr,
                 std::int64_t* sar1 = nullptr, std::int64_t* sar2 = nullptr) {
        orw::CorrectionWriter w;
        w.SetToday("20.05.2024").SetOrderNo("4411").SetGodina("2024").SetMesec("5");
        w.SetOrgExpedition("10.05.2024").SetNewExpedition(expedition);
        w.SetOrgDelivery("12.05.2024").SetNewDelivery(delivery).SetMasiv("D");
        w.SetReason(reason).SetOrderDate("02.05.2024").SetCustId("1").SetFeature("612");
        w.SetNewPONum("PO-9").SetNewPODate("01.05.2024").SetNewAddress("ул. Нова 5");
        // The row carries the flag as the text True or False. True ends in ZState 1 with
        // ZState_RDT taken from the day given to SetToday, here 2024-05-20.
        w.SetClosing(closing ? "True" : "False");
        std::int64_t s1 = 0, s2 = 0;
        const bool ok = testkit::SaveThroughSobra(
            Ws().Proxy(), kCustomerOrderCorrectionNed,
            testkit::DocumentStream({{1, w.TipRec(), w.Sud()}}), s1, s2, why);
        // These two numbers identify the saved document. MakeStorno needs both, so a test that
        // reverses the correction has to ask for them.
        if (sar1 != nullptr)
            *sar1 = s1;
        if (sar2 != nullptr)
            *sar2 = s2;
        return ok;
    }
    // Gives a single value as text, which is why counts are compared with strings such as "0" and
    // dates with their stored year-first form.
    std::string Text(const std::string& sql) {
        return Server().OpenFirm()->Db().QueryValue(sql).AsString();
    }
};

// The fields come back with dates as day.month.year, though the register stores them year first.
// Two refusals follow, told apart by their messages: no register row at all, and a register row
// that leads to no document.
TEST_P(OrderCorrection, TheOrderIsReadFromItsRegisterAndStoredHeader) {
    auto t = Read("4411");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(Field(*t, "NCust"), "1");
    EXPECT_EQ(Field(*t, "Data"), "02.05.2024");
    EXPECT_EQ(Field(*t, "Masiv"), "D");
    EXPECT_EQ(Field(*t, "Expedition"), "10.05.2024");
    EXPECT_EQ(Field(*t, "Delivery"), "12.05.2024");
    EXPECT_EQ(Field(*t, "Address"), "ул. Първа 1");
    EXPECT_EQ(Field(*t, "ZState"), "0");

    std::string why;
    EXPECT_EQ(Read("999", &why), nullptr);
    EXPECT_EQ(why, "Не съществува документ с номер  999");
    // A register row whose document is not stored.
    Server().FirmExec("INSERT INTO DBSys.F_Zaiavki (NDoc, NCust, Sar1, Sar2, Godina, Mesec) "
                      "VALUES ('55', '1', 9999, 9999, 2024, 5)");
    // Order 55 is in the register, but its Sar1 and Sar2 of 9999 match no stored document, so the
    // register row alone is not enough to read an order.
    EXPECT_EQ(Read("55", &why), nullptr);
    EXPECT_EQ(why, "Документът не е намерен в SYS_VR!!!");
}

// Covers the whole life of a correction: two refusals, a save that is checked both in the register
// and through Read, then the reversal, after which Read must give the seeded values again.
TEST_P(OrderCorrection, ACorrectionWritesTheOrderAndItsReversalPutsBackWhatItReplaced) {
    std::string why;
    // Sent after it is to be delivered: refused, nothing written.
    EXPECT_FALSE(Correct("14.05.2024", "13.05.2024", "клиентът отложи", false, &why));
    EXPECT_NE(why.find("Некоректно въведена дата"), std::string::npos) << why;
    // The dates are in order here, so the reason is the one thing left to refuse: a single blank
    // counts as not filled in.
    EXPECT_FALSE(Correct("14.05.2024", "16.05.2024", " ", false, &why));
    EXPECT_NE(why.find("Моля, попълнете полето за да продължите!"), std::string::npos) << why;
    // Checked before the good save, so a row found here could come only from one of the two
    // refused attempts.
    EXPECT_EQ(Text("SELECT count(*) FROM DBSys.ORDER_CORRECTION_PREV"), "0");

    std::int64_t sar1 = 0, sar2 = 0;
    ASSERT_TRUE(Correct("14.05.2024", "16.05.2024", "клиентът отложи", true, &why, &sar1, &sar2))
        << why;
    // Seven columns are joined into one text so that one comparison covers them. In SQL a null
    // joined with || makes the whole result null, so a column left unwritten also fails the check.
    EXPECT_EQ(Text("SELECT ExpDate || ' ' || DeliveryDate || ' ' || PPC_Nom || ' ' || PPC_Date || "
                   "' ' || DeliveryAddr || ' ' || ZState || ' ' || ZState_RDT FROM DBSys.F_Zaiavki "
                   "WHERE NDoc = '4411'"),
              "2024-05-14 2024-05-16 PO-9 2024-05-01 ул. Нова 5 1 2024-05-20");
    auto t = Read("4411");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(Field(*t, "Expedition"), "14.05.2024");
    EXPECT_EQ(Field(*t, "Delivery"), "16.05.2024");
    EXPECT_EQ(Field(*t, "ZState"), "1");
    EXPECT_EQ(Field(*t, "ZStateRDT"), "20.05.2024");

    std::int64_t r1 = 0, r2 = 0;
    // The reversal is addressed by the type of the document and the pair the save gave back, not
    // by the order number.
    ASSERT_TRUE(
        Ws().Proxy().MakeStorno("20.05.2024", kCustomerOrderCorrectionNed, sar1, sar2, r1, r2));
    t = Read("4411");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(Field(*t, "Expedition"), "10.05.2024");
    EXPECT_EQ(Field(*t, "Delivery"), "12.05.2024");
    // The correction had written PO-9, so an empty number shows that the reversal restores blanks
    // too and does not skip them.
    EXPECT_EQ(Field(*t, "PONum"), "");
    EXPECT_EQ(Field(*t, "ZState"), "0");
}

// The supplier's side uses other codes and another register: type 710 for reading, feature 712 in
// the row, and F_DostZaiavki for the result. The row also states fewer fields than Correct does,
// without original dates, customer or purchase order.
TEST_P(OrderCorrection, ASupplierOrderIsCorrectedIn712AndItsRegister) {
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0;
    std::string msg;
    ASSERT_TRUE(Ws().Proxy().OrderHeaderForCorrection(710, "3301", stream, size, msg)) << msg;
    orw::CorrectionWriter w;
    w.SetToday("20.05.2024").SetOrderNo("3301").SetNewExpedition("11.05.2024");
    w.SetNewDelivery("15.05.2024").SetReason("доставчикът закъснява").SetFeature("712");
    w.SetClosing("False");
    std::int64_t s1 = 0, s2 = 0;
    std::string why;
    ASSERT_TRUE(testkit::SaveThroughSobra(Ws().Proxy(), kSupplierOrderCorrectionNed,
                                          testkit::DocumentStream({{1, w.TipRec(), w.Sud()}}), s1,
                                          s2, &why))
        << why;
    EXPECT_EQ(Text("SELECT ExpDate || ' ' || DeliveryDate FROM DBSys.F_DostZaiavki WHERE NDoc = "
                   "'3301'"),
              "2024-05-11 2024-05-15");
    // A customer's order of that number there is none.
    EXPECT_EQ(Text("SELECT count(*) FROM DBSys.F_Zaiavki WHERE NDoc = '3301'"), "0");
}

// The numbers go in as one comma-separated text. A number that is not found does not fail the
// call: it is listed in missing while the others are reversed.
TEST_P(OrderCorrection, TheReversalListsWhatItDidNotFind) {
    std::string missing, failed, msg;
    std::int64_t sar1 = 0, sar2 = 0;
    ASSERT_TRUE(Ws().Proxy().ReverseCustomerOrders("7,8,9,12", missing, failed, sar1, sar2, msg));
    EXPECT_EQ(missing, "8");
    EXPECT_EQ(failed, "");
    EXPECT_GT(sar1, 0);
    // The reversed orders leave the register; their documents are marked reversed.
    EXPECT_EQ(Text("SELECT count(*) FROM DBSys.F_Zaiavki WHERE NDoc IN ('7', '9', '12')"), "0");
    // An order that was not in the list must stay, so the deletion from the register is shown to
    // be limited to the numbers given.
    EXPECT_EQ(Text("SELECT count(*) FROM DBSys.F_Zaiavki WHERE NDoc = '4411'"), "1");
    // Reversed already: not found the second time.
    ASSERT_TRUE(Ws().Proxy().ReverseCustomerOrders("7", missing, failed, sar1, sar2, msg));
    EXPECT_EQ(missing, "7");
}

// Deletion has to clear three places for order 7: the register, the document rows of type 610 and
// the quantities in ZaiaveniKol. Number 8 is reported as missing, as in the reversal.
TEST_P(OrderCorrection, DeletionTakesTheOrderWithItsDocument) {
    std::string missing, failed, msg;
    ASSERT_TRUE(Ws().Proxy().DeleteOrders(3, "7,8", missing, failed, msg)) << msg;
    EXPECT_EQ(missing, "8");
    EXPECT_EQ(Text("SELECT count(*) FROM DBSys.F_Zaiavki WHERE NDoc = '7'"), "0");
    EXPECT_EQ(Text("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE NED = 610 AND NDoc = '7'"), "0");
    EXPECT_EQ(Text("SELECT count(*) FROM DBSys.ZaiaveniKol WHERE NDoc = '7'"), "0");
    // Order 9 is shown to exist before the next call, so the refusal that follows cannot be put
    // down to a missing order. What differs is the first argument, 1 instead of 3.
    EXPECT_EQ(Text("SELECT count(*) FROM DBSys.F_Zaiavki WHERE NDoc = '9'"), "1");
    EXPECT_FALSE(Ws().Proxy().DeleteOrders(1, "9", missing, failed, msg));
    EXPECT_EQ(Text("SELECT count(*) FROM DBSys.F_Zaiavki WHERE NDoc = '9'"), "1");
}

// The calls that succeed in the other tests are repeated under another login. The checks sit
// behind the proxy, so they hold whatever the client's windows allow.
TEST_P(OrderCorrection, WithoutTheRightTheServerRefusesReversalAndDeletion) {
    Relogin({12, "x1234"});
    std::string missing, failed, msg;
    std::int64_t sar1 = 0, sar2 = 0;
    EXPECT_FALSE(Ws().Proxy().ReverseCustomerOrders("7", missing, failed, sar1, sar2, msg));
    EXPECT_EQ(msg, "Нямате необходимите права за операция сторно!!!");
    EXPECT_FALSE(Ws().Proxy().DeleteOrders(3, "7", missing, failed, msg));
    // The refusal must come before any write: order 7 is still registered after both attempts.
    EXPECT_EQ(Text("SELECT count(*) FROM DBSys.F_Zaiavki WHERE NDoc = '7'"), "1");
    std::string why;
    // Reading an order for correction is refused to this login as well, although 4411 exists.
    EXPECT_EQ(Read("4411", &why), nullptr);
}

// TEST_P bodies do not run until their suite is instantiated, so a new fixture in this style needs
// this line too.
PELVA_BOTH_MODES(OrderCorrection);

} // namespace order_correction_test
} // namespace contracts
