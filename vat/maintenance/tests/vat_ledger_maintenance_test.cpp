// The VAT ledger procedures over posted documents on both roads: a sales period's ledger
// regenerated from its invoices and a reversal (a hand-made change undone, other ledgers and
// kinds untouched, a closed period refused), the marking of invoices to private persons, and
// the completion from old purchase invoices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/data/StreamLoaders.h"
#include "purchases/posting/PurchaseInvoiceRowViews.h"
#include "sales/posting/InvoiceRowViews.h"
#include "server/TServerMethods1Client.h"
#include "testing/BothModes.h"
#include "testing/SavedDocuments.h"
#include "testing/StoredDocumentRows.h"

namespace vat {
namespace vat_ledger_maintenance_test {

namespace ir = sales::invoice_rows;

// A sales invoice of one service of 30.00 at 20 % to `customer`, dated `date` ("dd.MM.yyyy").
std::vector<testkit::ScreenRow> Invoice(const std::string& number, const std::string& date,
                                        const std::string& customer, const std::string& egn = "") {
    ir::HeaderWriter h;
    h.SetSchDate(date).SetSdel("1").SetWidDoc("1").SetENDoc(number).SetDocDate(date);
    h.SetValuta("BGN").SetRateText("1").SetGSmetka("411").SetGAn1(customer).SetGAn2(number);
    h.SetGAn3("BGN").SetCustId(customer).SetCustName("Клиент " + customer);
    h.SetSumText("30").SetDDSText("6").SetSumDDSText("36").SetPoluEGN(egn);
    ir::ServiceWriter s;
    s.SetMat_Usl("200").SetKol1Text("1").SetEdCenaText("30").SetSumaText("30").SetDDSText("6");
    s.SetSmetka("703").SetAn1("1").SetAn2("200").SetOrdinal("1");
    ir::VatLedgerWriter v;
    v.SetSchDate(date).SetOne("1").SetENDoc(number).SetDocDate(date).SetCustId(customer);
    v.SetCustName("Клиент " + customer).SetBaseText("30").SetVATText("6").SetTotalText("36");
    v.SetVatAccount("4532");
    v.AddVatGroup("5#30#6");
    return {{1, h.TipRec(), h.Sud()}, {2, s.TipRec(), s.Sud()}, {3, v.TipRec(), v.Sud()}};
}

class VatLedgerMaintenance : public testkit::BothModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        server.FirmExec("DELETE FROM DBSys.ASYS WHERE VidRab = 4 AND SubRab = 802 AND Nomer = 700 "
                        "AND VidNastr = 5; INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, "
                        "VidNastr, Nastr) VALUES (4, 802, 700, 5, 'BGN')");
    }
    void Save(const std::vector<testkit::ScreenRow>& rows, std::int64_t& sar1, std::int64_t& sar2) {
        std::string why;
        ASSERT_TRUE(testkit::SaveThroughSobra(Ws().Proxy(), 789, testkit::DocumentStream(rows),
                                              sar1, sar2, &why))
            << why;
    }
    void Exec(const std::string& sql) { Server().FirmExec(sql); }
    data::Value Value(const std::string& sql) { return Server().OpenFirm()->Db().QueryValue(sql); }
    // Every row of the ledger kind in 2014/5, each as its columns joined by "|", by Sar1.
    std::vector<std::string> Ledger(int vid) {
        auto db = Server().OpenFirm();
        auto st = db->Db().Prepare(
            "SELECT Godina, Period, Vid, Klon, VidDoc, NDoc, Sar1, Sar2, Counter, DataDoc, IdCust,"
            " CustName, VidStok, RNom, ObDanOsn, ObDDS, DanOsn20, DDS20, Dost_20, Dost_DDS20,"
            " FlagStorno, Star1, Star2, Dost_163a, DDSRejim, VATIN, SFL FROM DBSys.DDSPROD_EURO"
            " WHERE Godina = 2014 AND Period = 5 AND Vid = ? ORDER BY Sar1, Sar2");
        st.Bind({vid});
        std::vector<std::string> out;
        while (st.Step()) {
            std::string row;
            for (int i = 0; i < st.ColumnCount(); ++i)
                row += (i ? "|" : "") + (st.ColumnIsNull(i) ? "null" : st.ColumnText(i));
            out.push_back(row);
        }
        return out;
    }
};

TEST_P(VatLedgerMaintenance, RegeneratedSalesLedgerIsWhatThePostingWrote) {
    std::int64_t a1 = 0, a2 = 0, b1 = 0, b2 = 0, r1 = 0, r2 = 0;
    Save(Invoice("0000000101", "20.05.2014", "15"), a1, a2);
    Save(Invoice("0000000102", "21.05.2014", "15"), b1, b2);
    ASSERT_TRUE(Ws().Proxy().MakeStorno("22.05.2014", 789, a1, a2, r1, r2));
    Exec("INSERT INTO DBSys.DDSPROD_EURO (Godina, Period, Vid, VidDoc, NDoc, Sar1, Sar2, Dost_20,"
         " Dost_DDS20) VALUES (2014, 5, 2, '1', '77', 900, 1, 100, 20), (2014, 5, 9, '1', '78',"
         " 901, 1, 50, 10)");
    const auto posted = Ledger(1);
    ASSERT_EQ(posted.size(), 3u);
    EXPECT_NE(posted[2].find("|9|" + std::to_string(a1) + "|" + std::to_string(a2) + "|"),
              std::string::npos)
        << posted[2];
    const auto purchases = Ledger(2);
    const auto imported = Ledger(9);

    // A name changed by hand and a row that no document gives are undone.
    Exec("UPDATE DBSys.DDSPROD_EURO SET CustName = 'Ръчно' WHERE Sar1 = " + std::to_string(b1));
    Exec("INSERT INTO DBSys.DDSPROD_EURO (Godina, Period, Vid, VidDoc, NDoc, Sar1, Sar2, DanOsn20,"
         " DDS20) VALUES (2014, 5, 1, '1', '99', 0, 0, 10, 2)");
    ASSERT_TRUE(Ws().Proxy().RegenerateDDSProd_Euro(2014, 5, 1));
    EXPECT_EQ(Ledger(1), posted);
    EXPECT_EQ(Ledger(2), purchases);
    EXPECT_EQ(Ledger(9), imported);

    // The purchases have no documents: their ledger is emptied, the sales stay.
    ASSERT_TRUE(Ws().Proxy().RegenerateDDSProd_Euro(2014, 5, 2));
    EXPECT_TRUE(Ledger(2).empty());
    EXPECT_EQ(Ledger(1), posted);
    EXPECT_EQ(Ledger(9), imported);
}

TEST_P(VatLedgerMaintenance, RegenerationIsRefusedForAClosedPeriodOrAnotherKind) {
    std::int64_t a1 = 0, a2 = 0;
    Save(Invoice("0000000101", "20.05.2014", "15"), a1, a2);
    Exec("UPDATE DBSys.DDSPROD_EURO SET CustName = 'Ръчно'");
    for (const int vid : {0, 3, 9})
        EXPECT_FALSE(Ws().Proxy().RegenerateDDSProd_Euro(2014, 5, vid)) << vid;
    EXPECT_FALSE(Ws().Proxy().RegenerateDDSProd_Euro(2006, 5, 1)); // the older ledger
    EXPECT_FALSE(Ws().Proxy().RegenerateDDSProd_Euro(2014, 13, 1));
    Exec("INSERT INTO DBSys.DDSFINISH (God, Mes) VALUES (2014, 5);"
         "DELETE FROM DBSys.ASYS WHERE VidRab = 4 AND SubRab = 802 AND Nomer = 880 AND VidNastr"
         " = 501; INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES (4, 802,"
         " 880, 501, '1')");
    EXPECT_FALSE(Ws().Proxy().RegenerateDDSProd_Euro(2014, 5, 1));
    EXPECT_EQ(Value("SELECT CustName FROM DBSys.DDSPROD_EURO").AsString(), "Ръчно");
    // The control setting off: the closed month may be regenerated.
    Exec("UPDATE DBSys.ASYS SET Nastr = '0' WHERE VidRab = 4 AND SubRab = 802 AND Nomer = 880 AND"
         " VidNastr = 501");
    EXPECT_TRUE(Ws().Proxy().RegenerateDDSProd_Euro(2014, 5, 1));
    EXPECT_EQ(Value("SELECT CustName FROM DBSys.DDSPROD_EURO").AsString(), "Клиент 15");
}

TEST_P(VatLedgerMaintenance, InvoicesToPrivatePersonsGetTheBuyersNumber) {
    // Invoices of 2013/4 written as posted, each with its ledger row under another branch and
    // kind than the defaults.
    auto header = [](const std::string& customer, const std::string& egn) {
        ir::HeaderWriter h;
        h.SetSchDate("10.04.2013").SetENDoc("55").SetCustId(customer).SetPoluEGN(egn);
        return testkit::StoredRow{h.TipRec(), h.Values()};
    };
    {
        auto db = Server().OpenFirm();
        testkit::AddStoredDocument(db->Db(), 789, 2013, 4, 701, 1, "2013-04-10",
                                   {header("999", "8001011234")});
        testkit::AddStoredDocument(db->Db(), 789, 2013, 4, 702, 1, "2013-04-10",
                                   {header("15", "7001011234")});
        testkit::AddStoredDocument(db->Db(), 789, 2013, 4, 703, 1, "2013-04-11",
                                   {header(" 999", "  ")});
    }
    Exec("INSERT INTO DBSys.DDSPROD_EURO (Godina, Period, Vid, Klon, VidDoc, NDoc, Sar1, Sar2)"
         " VALUES (2013, 4, 1, '2', '3', '55', 701, 1), (2013, 4, 1, '0', '1', '55', 702, 1),"
         " (2013, 4, 1, '0', '1', '56', 703, 1)");
    ASSERT_TRUE(Ws().Proxy().ObrabHalvedorne(2013, 4, "999"));
    const auto row = [&](int sar1) {
        return Value("SELECT COALESCE(VATIN, 'null') || '|' || SFL FROM DBSys.DDSPROD_EURO WHERE"
                     " Sar1 = " +
                     std::to_string(sar1))
            .AsString();
    };
    EXPECT_EQ(row(701), "8001011234|1");
    EXPECT_EQ(row(702), "null|0"); // another customer
    EXPECT_EQ(row(703), "null|0"); // no number of the buyer
    EXPECT_FALSE(Ws().Proxy().ObrabHalvedorne(2013, 4, " "));
}

TEST_P(VatLedgerMaintenance, OldPurchaseInvoicesCompleteTheRegisterAndTheLedger) {
    namespace pr = purchases::invoice_rows;
    auto header = [](const std::string& schDate, const std::string& number, const std::string& sum,
                     const std::string& vat) {
        pr::HeaderWriter h;
        h.SetSchDate(schDate).SetNDoc(number).SetDocDate("03.02.2005").SetValuta("BGN");
        h.SetRateText("1").SetNDost("30").SetDostName("Доставчик");
        h.SetSumText(sum).SetDDSText(vat).SetSumDDSText("120").SetDescription("Материали");
        return testkit::StoredRow{h.TipRec(), h.Values()};
    };
    {
        auto db = Server().OpenFirm();
        // A register row completed; one dated after 2006 appended to the ledger (without VAT to
        // Dost_0); one whose row exists; one reversed; one whose amount does not read.
        testkit::AddStoredDocument(db->Db(), 725, 2005, 2, 801, 1, "2005-02-03",
                                   {header("03.02.2005", "11", "100", "20")});
        testkit::AddStoredDocument(db->Db(), 725, 2005, 2, 802, 1, "2005-02-03",
                                   {header("05.01.2007", "12", "100", "20")});
        testkit::AddStoredDocument(db->Db(), 725, 2005, 2, 803, 1, "2005-02-03",
                                   {header("06.01.2007", "13", "80", "0")});
        testkit::AddStoredDocument(db->Db(), 725, 2005, 2, 804, 1, "2005-02-03",
                                   {header("07.01.2007", "14", "100", "20")});
        testkit::AddStoredDocument(db->Db(), 725, 2005, 2, 805, 1, "2005-02-03",
                                   {header("08.01.2007", "15", "1x0", "20")});
        db->Db().Execute("UPDATE DbSysD.SYS_VD_D SET BelStorno = 1 WHERE SAR1 = 804");
    }
    Exec("INSERT INTO DBSys.F_Dost (NDost, NDoc, Osnova) VALUES ('30', '11', 0);"
         "INSERT INTO DBSys.DDSPROD_EURO (Godina, Period, Vid, VidDoc, NDoc, Sar1, Sar2) VALUES"
         " (2007, 1, 2, '1', '13', 803, 1)");
    std::int32_t registers = 0, rows = 0;
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0;
    ASSERT_TRUE(Ws().Proxy().CompleteVatFromOldPurchases(registers, rows, stream, size));
    EXPECT_EQ(registers, 1);
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(Value("SELECT DataSch || '|' || Osnova || '|' || DDS || '|' || ObSuma || '|' ||"
                    " Valuta FROM DBSys.F_Dost WHERE NDoc = '11'")
                  .AsString(),
              "2005-02-03|100.0|20.0|120.0|BGN");
    EXPECT_EQ(Value("SELECT Godina || '|' || Period || '|' || Klon || '|' || VidDoc || '|' ||"
                    " IdCust || '|' || CustName || '|' || VidStok || '|' || Dost_0 || '|' ||"
                    " Dost_20 || '|' || Dost_DDS20 FROM DBSys.DDSPROD_EURO WHERE Sar1 = 802")
                  .AsString(),
              "2007|1|0|1|30|Доставчик|Материали|0.0|100.0|20.0");
    EXPECT_EQ(
        Value("SELECT COUNT(*) FROM DBSys.DDSPROD_EURO WHERE Sar1 IN (801, 804, 805)").AsInteger(),
        0);
    std::unique_ptr<data::MemTable> unappended;
    ASSERT_TRUE(data::StreamToMemTable(stream, unappended, size, true));
    ASSERT_EQ(unappended->RecordCount(), 1);
    EXPECT_EQ(unappended->FieldByName("NDoc").AsString(), "15");
    EXPECT_EQ(unappended->FieldByName("DostName").AsString(), "Доставчик");
}

PELVA_BOTH_MODES(VatLedgerMaintenance);

} // namespace vat_ledger_maintenance_test
} // namespace vat
