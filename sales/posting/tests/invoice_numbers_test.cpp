// The sales invoices' counter kept without gaps, on both roads: numbers held for the drawing
// session, confirmed by the save's transaction, given back (by the window, by a session's end,
// by a server that stopped) and taken again lowest first; several workstations saving at once;
// and the right to draw them.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "sales/posting/InvoiceRowViews.h"
#include "sales/posting/tests/SalesPostingFixture.h"
#include "server/TServerMethods1Client.h"
#include "testing/BothModes.h"
#include "testing/SavedDocuments.h"

namespace sales {
namespace invoice_numbers_test {

namespace ir = invoice_rows;

constexpr const char* kCounter = "NumFakt_Prod";

// An invoice numbered `number` for customer 15: a service of 30.00 at 20 % and its VAT row; with
// `sum` as the header's sum without VAT.
data::Bytes Invoice(const std::string& number, const std::string& sum = "30") {
    ir::HeaderWriter h;
    h.SetSchDate("15.03.2024").SetSdel("1").SetWidDoc("1").SetENDoc(number);
    h.SetDocDate("15.03.2024").SetValuta("BGN").SetRateText("1");
    h.SetGSmetka("411").SetGAn1("15").SetGAn2(number).SetGAn3("BGN");
    h.SetCustId("15").SetCustName("Алфа ООД");
    h.SetSumText(sum).SetDDSText("6").SetSumDDSText("36");
    ir::ServiceWriter s;
    s.SetMat_Usl("200").SetKol1Text("1").SetEdCenaText("30").SetSumaText("30").SetDDSText("6");
    s.SetSmetka("703").SetAn1("1").SetAn2("200").SetOrdinal("1");
    ir::VatLedgerWriter v;
    v.SetSchDate("15.03.2024").SetOne("1").SetENDoc(number);
    v.SetBaseText("30").SetVATText("6").SetTotalText("36").SetVatAccount("4532");
    v.AddVatGroup("5#30#6");
    return testkit::DocumentStream(std::vector<testkit::ScreenRow>{
        {1, h.TipRec(), h.Sud()}, {2, s.TipRec(), s.Sud()}, {3, v.TipRec(), v.Sud()}});
}

class InvoiceNumbers : public postingtest::BgnFirm {
protected:
    void Prepare(testkit::TestServer& server) override {
        BgnFirm::Prepare(server);
        for (int id : {2, 3})
            server.AddUser(id, "Касиер " + std::to_string(id), "x1234");
    }

    std::unique_ptr<testkit::Workstation> Other(int user) {
        return std::make_unique<testkit::Workstation>(Server(), GetParam(),
                                                      testkit::Login{user, "x1234"});
    }
    static std::int64_t Draw(testkit::Workstation& ws) {
        return ws.Proxy().GetNumDoc(kCounter, 0, false, "", "");
    }
    static bool Save(testkit::Workstation& ws, int user, std::int64_t n, std::string* why = nullptr,
                     const std::string& sum = "30") {
        std::int64_t sar1 = 0, sar2 = 0;
        return testkit::SaveThroughSobra(ws.Proxy(), 789, Invoice(std::to_string(n), sum), sar1,
                                         sar2, why, user);
    }
    // A save of an invoice whose number is typed as `number`; "" when stored, else the refusal.
    std::string SaveTyped(const std::string& number) {
        std::int64_t sar1 = 0, sar2 = 0;
        std::string why;
        return testkit::SaveThroughSobra(Ws().Proxy(), 789, Invoice(number), sar1, sar2, &why, 1)
                   ? std::string()
                   : why;
    }
    void SetPrefix(const std::string& prefix) {
        Server().FirmExec("DELETE FROM DBSys.ASYS WHERE VidRab = 1 AND SubRab = 703 AND Nomer = "
                          "789 AND VidNastr = 3019; INSERT INTO DBSys.ASYS (VidRab, SubRab, "
                          "Nomer, VidNastr, Nastr) VALUES (1, 703, 789, 3019, '" +
                          prefix + "')");
    }
    // The register's number texts in order.
    std::vector<std::string> RegisterTexts() {
        std::vector<std::string> out;
        auto db = Server().OpenFirm();
        auto st = db->Db().Prepare("SELECT NDoc FROM DBSys.F_PROD ORDER BY Sar1");
        while (st.Step())
            out.push_back(st.ColumnText(0));
        return out;
    }
    std::int64_t Count(const std::string& sql) {
        return Server().OpenFirm()->Db().QueryValue(sql).AsLargeInt();
    }
    std::int64_t LastNumber() {
        return Count("SELECT NUMFakt FROM DBSys.NumFakt_Prod ORDER BY rowid LIMIT 1");
    }
    // The register's numbers in order.
    std::vector<std::int64_t> Register() {
        std::vector<std::int64_t> out;
        auto db = Server().OpenFirm();
        auto st = db->Db().Prepare("SELECT CAST(NDoc AS INTEGER) FROM DBSys.F_PROD ORDER BY 1");
        while (st.Step())
            out.push_back(st.ColumnInt(0));
        return out;
    }
    static std::vector<std::int64_t> OneTo(std::int64_t n) {
        std::vector<std::int64_t> out;
        for (std::int64_t i = 1; i <= n; ++i)
            out.push_back(i);
        return out;
    }
};

TEST_P(InvoiceNumbers, TheSaveConfirmsTheHeldNumberAndMovesTheCounter) {
    const std::int64_t first = Draw(Ws());
    const std::int64_t second = Draw(Ws());
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    EXPECT_EQ(LastNumber(), 0); // drawing moves nothing
    ASSERT_TRUE(Save(Ws(), 1, second));
    EXPECT_EQ(LastNumber(), 2);
    // A refused save leaves the number the window's: the corrected save stores it.
    std::string why;
    EXPECT_FALSE(Save(Ws(), 1, first, &why, "31"));
    EXPECT_EQ(why, "Сумата на документа не съответства на редовете");
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.F_PROD WHERE NDoc = '1'"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.DocNumberReservations WHERE Num = 1 AND Holder "
                    "<> ''"),
              1);
    ASSERT_TRUE(Save(Ws(), 1, first));
    EXPECT_EQ(Register(), OneTo(2));
    EXPECT_EQ(LastNumber(), 2);
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.DocNumberReservations"), 0);
    EXPECT_EQ(Draw(Ws()), 3);
}

TEST_P(InvoiceNumbers, NumbersGivenBackAreTakenAgainLowestFirst) {
    auto cashier = Other(2);
    for (int i = 1; i <= 4; ++i)
        ASSERT_EQ(Draw(Ws()), i);
    EXPECT_EQ(Draw(*cashier), 5);
    // Only the holder gives a number back.
    EXPECT_FALSE(cashier->Proxy().GiveBackNumDoc(kCounter, 3));
    EXPECT_TRUE(Ws().Proxy().GiveBackNumDoc(kCounter, 3));
    EXPECT_TRUE(Ws().Proxy().GiveBackNumDoc(kCounter, 2));
    EXPECT_EQ(Draw(*cashier), 2);
    EXPECT_EQ(Draw(*cashier), 3);
    // Another session's number is not stored under this one's save.
    std::string why;
    EXPECT_FALSE(Save(Ws(), 1, 5, &why));
    EXPECT_EQ(why, "Номер 5 е запазен за документ на друго работно място; изберете друг номер");
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.F_PROD"), 0);
    // The cashier's session ends: what it held (2, 3, 5) goes back.
    cashier.reset();
    EXPECT_EQ(Draw(Ws()), 2);
    EXPECT_EQ(Draw(Ws()), 3);
    EXPECT_EQ(Draw(Ws()), 5);
    EXPECT_EQ(Draw(Ws()), 6);
    for (int n = 1; n <= 6; ++n)
        ASSERT_TRUE(Save(Ws(), 1, n)) << n;
    EXPECT_EQ(Register(), OneTo(6));
}

TEST_P(InvoiceNumbers, NumbersOfAServerThatStoppedGoBack) {
    // 12 held by a session of a server that was killed (its mark is alive nowhere), 11 given
    // back.
    Server().FirmExec("UPDATE DBSys.NumFakt_Prod SET NUMFakt = 10;"
                      "INSERT INTO DBSys.DocNumberReservations (Counter, CounterRow, Cnt, Num, "
                      "Holder) SELECT 'numfakt_prod', rowid, 0, 12, 'a1b2c3' FROM "
                      "DBSys.NumFakt_Prod;"
                      "INSERT INTO DBSys.DocNumberReservations (Counter, CounterRow, Cnt, Num, "
                      "Holder) SELECT 'numfakt_prod', rowid, 0, 11, '' FROM DBSys.NumFakt_Prod;");
    for (int n = 11; n <= 13; ++n)
        EXPECT_EQ(Draw(Ws()), n);
}

TEST_P(InvoiceNumbers, ANumberTheRegisterHoldsIsPassedOver) {
    // 2 typed by hand by a user who may.
    Server().FirmExec("INSERT INTO DBSys.DocNumberReservations (Counter, CounterRow, Cnt, Num, "
                      "Holder) SELECT 'numfakt_prod', rowid, 0, 1, '' FROM DBSys.NumFakt_Prod;");
    ASSERT_TRUE(Save(Ws(), 1, 2));
    ASSERT_TRUE(Save(Ws(), 1, 1)); // a number given back, typed: stored all the same
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.DocNumberReservations"), 0);
    EXPECT_EQ(Draw(Ws()), 3);
}

TEST_P(InvoiceNumbers, WorkstationsSavingAtOnceLeaveNoGapAndNoDuplicate) {
    constexpr int kEach = 6;
    std::vector<std::unique_ptr<testkit::Workstation>> ws;
    ws.push_back(Other(2));
    ws.push_back(Other(3));
    const int users[] = {2, 3, 1};
    std::vector<testkit::Workstation*> all = {ws[0].get(), ws[1].get(), &Ws()};
    std::vector<std::thread> threads;
    std::vector<int> failures(all.size(), 0);
    for (std::size_t i = 0; i < all.size(); ++i)
        threads.emplace_back([&, i] {
            for (int k = 0; k < kEach; ++k) {
                // Every third window is cancelled: its number goes back.
                if (k % 3 == 1)
                    all[i]->Proxy().GiveBackNumDoc(kCounter, Draw(*all[i]));
                if (!Save(*all[i], users[i], Draw(*all[i])))
                    ++failures[i];
            }
        });
    for (auto& t : threads)
        t.join();
    for (int f : failures)
        EXPECT_EQ(f, 0);
    const auto stored = Register();
    EXPECT_EQ(stored, OneTo(static_cast<std::int64_t>(all.size()) * kEach));
    EXPECT_EQ(LastNumber(), static_cast<std::int64_t>(all.size()) * kEach);
}

TEST_P(InvoiceNumbers, AnotherSpellingOfAStoredNumberIsThatNumber) {
    constexpr const char* kTaken = "Съществуващ номер фактура за продажба!";
    // With the ten-digit prefix and with none (the ten digits typed are kept).
    for (const std::string prefix : {"000000000", ""}) {
        SCOPED_TRACE("prefix [" + prefix + "]");
        Server().FirmExec("DELETE FROM DBSys.F_PROD; DELETE FROM DBSys.DocNumberReservations;");
        SetPrefix(prefix);
        ASSERT_EQ(SaveTyped("0000000001"), "");
        ASSERT_EQ(SaveTyped("0000000500"), "");
        for (const char* typed : {"01", "+1", "00000000001", "1", "500", "0500", " 500", "+0500"})
            EXPECT_EQ(SaveTyped(typed), kTaken) << "[" << typed << "]";
        EXPECT_EQ(RegisterTexts(), (std::vector<std::string>{"0000000001", "0000000500"}));
        // The workstation's check finds them in any spelling too.
        for (const char* typed : {"01", "+1", " 500"})
            EXPECT_TRUE(Ws().Proxy().FindNumDocument("F_Prod", typed, "", "")) << typed;
        EXPECT_FALSE(Ws().Proxy().FindNumDocument("F_Prod", "0002", "", ""));
    }
    // A new number in another spelling is stored in the counter's.
    SetPrefix("000000000");
    EXPECT_EQ(SaveTyped(" +02"), "");
    EXPECT_EQ(RegisterTexts().back(), "0000000002");
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE NDoc = '0000000002'"), 1);
}

TEST_P(InvoiceNumbers, ATextThatIsNoNumberIsRefusedNamingTheForm) {
    SetPrefix("000000000");
    for (const char* typed : {"12a", "-5", "0", "12345678901", "1 2"})
        EXPECT_EQ(SaveTyped(typed), "Невалиден номер \"" + std::string(typed) +
                                        "\": номерът трябва да е цяло число от 1 до 10 цифри, "
                                        "във вида 0000000001")
            << typed;
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.F_PROD"), 0);
    EXPECT_EQ(Draw(Ws()), 1);
}

TEST_P(InvoiceNumbers, AHandTypedNumberIsConfirmedAndNotDrawnAgainAfterARestart) {
    SetPrefix("000000000");
    ASSERT_EQ(Draw(Ws()), 1);
    ASSERT_EQ(Draw(Ws()), 2);
    // 1 typed in other spellings than the counter's, 4 typed ahead of the counter.
    EXPECT_EQ(SaveTyped("01"), "");
    EXPECT_EQ(SaveTyped(" +2"), "");
    EXPECT_EQ(SaveTyped("4"), "");
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.DocNumberReservations"), 0);
    EXPECT_EQ(LastNumber(), 2);
    // A number held by the session that ends unsaved goes back.
    ASSERT_EQ(Draw(Ws()), 3);
    RestartServer();
    EXPECT_EQ(Draw(Ws()), 3);
    EXPECT_EQ(Draw(Ws()), 5);
    EXPECT_EQ(SaveTyped("3"), "");
    EXPECT_EQ(SaveTyped("0000000005"), "");
    EXPECT_EQ(RegisterTexts(), (std::vector<std::string>{"0000000001", "0000000002", "0000000004",
                                                         "0000000003", "0000000005"}));
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.DocNumberReservations"), 0);
    RestartServer();
    EXPECT_EQ(Draw(Ws()), 6);
}

// The second counter in the two-counter mode: only for the users its list names, whatever the
// workstation asks; the first counter stays open to all of them.
TEST_P(InvoiceNumbers, TheSecondCounterOnlyForTheUsersOfItsList) {
    auto drawSecond = [](testkit::Workstation& ws) -> std::string {
        try {
            ws.Proxy().GetNumDoc(kCounter, 1, false, "", "");
            return "";
        } catch (const std::exception& e) {
            return e.what();
        }
    };
    // Without the mode, or with an empty list, every invoice user draws from it.
    EXPECT_EQ(drawSecond(Ws()), "");
    Server().FirmExec("INSERT OR REPLACE INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) "
                      "VALUES (1, 703, 789, 723, 'True'), (550, 5, 5, 0, ' ')");
    EXPECT_EQ(drawSecond(Ws()), "");
    Server().FirmExec("UPDATE DBSys.ASYS SET Nastr = '1, 3' WHERE VidRab = 550 AND SubRab = 5 "
                      "AND Nomer = 5 AND VidNastr = 0");
    EXPECT_EQ(drawSecond(Ws()), "");
    auto other = Other(2);
    EXPECT_NE(drawSecond(*other).find("Нямате достъп до втория брояч на фактурите"),
              std::string::npos)
        << drawSecond(*other);
    EXPECT_GT(Draw(*other), 0);
    EXPECT_EQ(drawSecond(*Other(3)), "");
}

PELVA_BOTH_MODES(InvoiceNumbers);

// A clerk of the cash desk only, and one who may make the second invoice.
class InvoiceNumbersByClerk : public InvoiceNumbers {
protected:
    void Prepare(testkit::TestServer& server) override {
        InvoiceNumbers::Prepare(server);
        server.AddUser(12, "Иван Петров", "x1234", false, {appserver::kDemoFirmId}, false);
        server.AddUser(13, "Мария", "x1234", false, {appserver::kDemoFirmId}, false);
        server.FirmExec("INSERT INTO DBPelva.Prava VALUES (12, 4, 702, 777);"
                        "INSERT INTO DBPelva.Prava VALUES (13, 1, 703, 788);");
    }
    testkit::Login WhoLogsIn() const override { return {12, "x1234", appserver::kDemoFirmId}; }
};

TEST_P(InvoiceNumbersByClerk, DrawsNoInvoiceNumberWithoutAnInvoiceRight) {
    try {
        Draw(Ws());
        ADD_FAILURE() << "drawn";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find(
                      "Нямате права за документите, номерирани от брояча NumFakt_Prod"),
                  std::string::npos)
            << e.what();
    }
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.DocNumberReservations"), 0);
    // The counters of documents that are not invoices stay open to the clerk.
    EXPECT_EQ(Ws().Proxy().GetNumDoc("Num_Prot", 0, false, "", ""), 1);
    // The right of any kind the counter numbers is enough.
    Relogin({13, "x1234", appserver::kDemoFirmId});
    EXPECT_EQ(Draw(Ws()), 1);
}

PELVA_BOTH_MODES(InvoiceNumbersByClerk);

} // namespace invoice_numbers_test
} // namespace sales
