// The sales rows of the analysis table built from sales invoices saved through the server in both
// modes: goods lines with their discount, cost and profit, service lines, foreign invoices,
// batches and a missing rate.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analysis/trade/posting/SalesAnalysisFill.h"
#include "analysis/trade/posting/tests/AnalysisFillTest.h"
#include "ledger/posting/DocumentRows.h"
#include "platform/core/DateTime.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "purchases/posting/PurchaseInvoiceRowViews.h"
#include "purchases/posting/PurchaseProtocolRowViews.h"
#include "sales/posting/DirectionInvoiceRowViews.h"
#include "sales/posting/InvoiceRowViews.h"
#include "sales/posting/ProtocolRowViews.h"
#include "sales/posting/SecondInvoiceRowViews.h"
#include "server/TServerMethods1Client.h"
#include "testing/BothModes.h"
#include "testing/FirmSettings.h"
#include "testing/SavedDocuments.h"

namespace analysis {
namespace sales_analysis_fill_test {

namespace ir = sales::invoice_rows;
namespace dr = sales::direction_invoice_rows;
namespace pr = sales::protocol_rows;

// Customer K1; article M1 counted in "бр", service U1; warehouse 3.
class SalesAnalysisFill : public AnalysisFillTest {
protected:
    void Prepare(testkit::TestServer& server) override {
        testkit::SetFirmSetting(server, 4, 802, 700, 5, "BGN");
        server.FirmExec(
            "INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text, Grupa, Sity, FDeloN) VALUES "
            "('K1', 'Клиент 1', '', 'Пловдив', '');"
            "INSERT OR REPLACE INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES ('бр', 'брой', "
            "'бр.');"
            "INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, FirstMr, Koef) VALUES ('M1', "
            "'Болт', 'бр', '1');"
            "INSERT OR REPLACE INTO DBKart.Skld (Id, Text_Text) VALUES ('3', 'Склад 3');");
    }

    // Invoice 789 to K1 of 12.03.2024: 3 pcs of M1 at 10.00 less 10 % (cost 6.00 each) from
    // warehouse 3 and the service U1 for 15.00, VAT 20 %.
    data::Bytes Invoice(const std::string& number, const std::string& currency = "",
                        const std::string& rate = "1", const std::string& batch = "") {
        ir::HeaderWriter h;
        h.SetSchDate("12.03.2024").SetSdel("1").SetWidDoc("1").SetENDoc(number);
        h.SetDocDate("12.03.2024").SetValuta(currency).SetRateText(rate);
        h.SetGSmetka("411").SetGAn1("K1").SetGAn2(number).SetGAn3(currency);
        h.SetCustId("K1").SetCustName("Клиент 1");
        h.SetSumText("42").SetDDSText("8.4").SetSumDDSText("50.4").SetCounter("1");
        ir::GoodsWriter g;
        g.SetSkld("3").SetMat_Usl("M1").SetNoPart(batch).SetKol1Text("3").SetEdCenaText("9");
        g.SetSumaText("27").SetDDSText("5.4").SetSmetka("304").SetAn1("3").SetAn2("M1");
        g.SetSmetka_Pr("702").SetAn1_Pr("3").SetAn2_Pr("M1").SetCenaSchText("18");
        g.SetOtsSumPrcText("10").SetOtsStoinostText("3").SetOrdinal("1").SetDDSOsnovanie("5");
        ir::ServiceWriter s;
        s.SetMat_Usl("U1").SetKol1Text("1").SetEdCenaText("15").SetSumaText("15").SetDDSText("3");
        s.SetSmetka("703").SetAn1("1").SetAn2("U1").SetOrdinal("2");
        ir::VatLedgerWriter v;
        v.SetSchDate("12.03.2024").SetOne("1").SetENDoc(number);
        v.SetBaseText("42").SetVATText("8.4").SetTotalText("50.4").SetVatAccount("4532");
        v.AddVatGroup("5#42#8.4");
        return testkit::DocumentStream({{1, h.TipRec(), h.Sud()},
                                        {2, g.TipRec(), g.Sud()},
                                        {3, s.TipRec(), s.Sud()},
                                        {4, v.TipRec(), v.Sud()}});
    }

    void Save(const data::Bytes& stream, int ned = 789) {
        std::int64_t sar1 = 0, sar2 = 0;
        SaveAt(stream, ned, sar1, sar2);
    }

    // The sales table of March 2024 as the window asks for it.
    std::unique_ptr<data::MemTable> Fill(bool partidi = false, const std::string& doc = "789") {
        return FillTable("01.03.2024", "31.03.2024", doc, 1, partidi);
    }

    AnalysisFill FillHere() {
        AnalysisFillRequest r;
        r.From = core::EncodeDate(2024, 3, 1);
        r.To = core::EncodeDate(2024, 3, 31);
        r.Vid = 1;
        return FillSalesAnalysisTable(*Server().OpenFirm(), r);
    }
};

TEST_P(SalesAnalysisFill, GoodsLineShowsDiscountCostAndProfitAndTheServiceItsPseudoWarehouse) {
    Save(Invoice("0000000101"));
    auto t = Fill();
    ASSERT_TRUE(t);
    ASSERT_EQ(t->RecordCount(), 2);
    t->First();
    EXPECT_EQ(Text(*t, "ID_Mat"), "M1");
    EXPECT_EQ(Text(*t, "ImeMat"), "Болт");
    EXPECT_EQ(Text(*t, "ID_Sklad"), "3");
    EXPECT_EQ(Text(*t, "ImeSklad"), "Склад 3");
    EXPECT_EQ(Text(*t, "ID_Klient"), "K1");
    EXPECT_EQ(Text(*t, "Ime_Klient"), "Клиент 1");
    EXPECT_EQ(Text(*t, "No_Dok"), "0000000101");
    EXPECT_EQ(t->FieldByName("NED").AsInteger(), 789);
    EXPECT_EQ(t->FieldByName("Broia4").AsInteger(), 1);
    EXPECT_EQ(Text(*t, "IDPod"), "0");
    EXPECT_DOUBLE_EQ(Number(*t, "RKol"), 3);
    EXPECT_DOUBLE_EQ(Number(*t, "REd_Cena"), 27.00);
    EXPECT_DOUBLE_EQ(Number(*t, "Otstapka"), 3.00);
    EXPECT_DOUBLE_EQ(Number(*t, "RDDS"), 5.40);
    EXPECT_DOUBLE_EQ(Number(*t, "RStoinost"), 32.40);
    EXPECT_DOUBLE_EQ(Number(*t, "SebStojnIzp"), 18.00);
    EXPECT_DOUBLE_EQ(Number(*t, "Pechalba"), 9.00);
    EXPECT_EQ(Text(*t, "RSmetka"), "304");
    EXPECT_DOUBLE_EQ(Number(*t, "Kurs"), 1);
    EXPECT_DOUBLE_EQ(Number(*t, "M3_2024"), 32.40);
    EXPECT_DOUBLE_EQ(Number(*t, "ROstatykPl"), 50.40);
    t->Next();
    EXPECT_EQ(Text(*t, "ID_Sklad"), "-1");
    EXPECT_EQ(Text(*t, "ImeSklad"), "Услуги");
    EXPECT_EQ(Text(*t, "ID_Mat"), "U1");
    EXPECT_DOUBLE_EQ(Number(*t, "REd_Cena"), 15.00);
    EXPECT_DOUBLE_EQ(Number(*t, "RStoinost"), 18.00);
    EXPECT_DOUBLE_EQ(Number(*t, "Pechalba"), 0);
    EXPECT_DOUBLE_EQ(Number(*t, "ROstatykPl"), 0);
}

TEST_P(SalesAnalysisFill, ForeignInvoiceKeepsItsRateAndTheProfitIsInLeva) {
    Save(Invoice("0000000101", "EUR", "1.95583"));
    auto t = Fill();
    ASSERT_TRUE(t);
    ASSERT_EQ(t->RecordCount(), 2);
    t->First();
    EXPECT_DOUBLE_EQ(Number(*t, "Kurs"), 1.95583);
    EXPECT_EQ(Text(*t, "Vid_Valuta"), "EUR");
    EXPECT_DOUBLE_EQ(Number(*t, "REd_Cena"), 27.00);
    EXPECT_NEAR(Number(*t, "Pechalba"), 27 * 1.95583 - 18, 1e-9);
    EXPECT_NEAR(Number(*t, "M3_2024"), 32.40 * 1.95583, 1e-9);
    EXPECT_NEAR(Number(*t, "DM3_2024"), 27 * 1.95583, 1e-9);
}

TEST_P(SalesAnalysisFill, BatchWrittenAfterTheCodeWhenTheFirmAsksAndCutWithoutBatches) {
    testkit::SetFirmSetting(Server(), 1, 703, 789, 3014, "True");
    Save(Invoice("0000000101", "", "1", "П7"));
    struct Case {
        bool partidi;
        const char* code;
    };
    for (const Case& c : {Case{false, "M1.П7"}, Case{true, "M1"}}) {
        auto t = Fill(c.partidi);
        ASSERT_TRUE(t);
        t->First();
        EXPECT_EQ(Text(*t, "ID_Mat"), c.code) << c.partidi;
        EXPECT_EQ(Text(*t, "ImeMat"), "Болт");
    }
}

TEST_P(SalesAnalysisFill, UserHeldToAWarehouseSeesNoServiceLines) {
    Save(Invoice("0000000101"));
    AnalysisFillRequest r;
    r.From = core::EncodeDate(2024, 3, 1);
    r.To = core::EncodeDate(2024, 3, 31);
    r.Warehouses.On = true;
    r.Warehouses.Codes = {"3"};
    const AnalysisFill fill = FillSalesAnalysisTable(*Server().OpenFirm(), r);
    ASSERT_EQ(fill.Table->RecordCount(), 1);
    fill.Table->First();
    EXPECT_EQ(fill.Table->FieldByName("ID_Sklad").AsString(), "3");
}

TEST_P(SalesAnalysisFill, StoredRateOfZeroIsTakenAsOneAndListed) {
    Save(Invoice("0000000101"));
    // The stored header's rate becomes 0.
    Server().FirmExec("UPDATE DbSysD.SYS_VR_D SET SUD = replace(SUD, '@@1@@@@411@@', "
                      "'@@0@@@@411@@') WHERE BelR = 20");
    const AnalysisFill fill = FillHere();
    ASSERT_EQ(fill.Table->RecordCount(), 2);
    fill.Table->First();
    EXPECT_DOUBLE_EQ(fill.Table->FieldByName("Kurs").AsFloat(), 1);
    EXPECT_DOUBLE_EQ(fill.Table->FieldByName("M3_2024").AsFloat(), 32.40);
    EXPECT_TRUE(fill.Messages.empty());
    ASSERT_EQ(fill.Notes.size(), 1u);
    EXPECT_EQ(fill.Notes[0], "Липсва курс за документ 0000000101");
}

// The header's price list, dealer and the customer's subdivision by their names; a price list
// the catalogue lacks is none.
TEST_P(SalesAnalysisFill, PriceListDealerAndSubdivisionByTheirNames) {
    Server().FirmExec(
        "INSERT INTO DBKart.Prices (Id, Text_Text) VALUES ('2', 'Едро');"
        "INSERT INTO DBKart.Kart_Dilers (Id, Text_Text) VALUES ('D7', 'Иван Дилъров');"
        "INSERT INTO DBKart.Podelenia (CuId, Id, Text_Text) VALUES ('K1', '4', 'Клон Русе');");
    struct Case {
        const char* price;
        const char* vidCena;
        const char* nameVidCena;
    };
    int n = 100;
    for (const Case& c : {Case{"2", "2", "Едро"}, Case{"9", "-1", "Без вид"}}) {
        SCOPED_TRACE(c.price);
        ir::HeaderWriter h;
        h.SetSchDate("12.03.2024").SetSdel("1").SetWidDoc("1").SetENDoc(std::to_string(++n));
        h.SetDocDate("12.03.2024").SetRateText("1").SetPriceList(c.price).SetGSmetka("411");
        h.SetGAn1("K1").SetCustId("K1").SetCustName("Клиент 1").SetSumText("15");
        h.SetDDSText("3").SetSumDDSText("18").SetDealer("D7").SetPodID("4");
        ir::ServiceWriter s;
        s.SetMat_Usl("U1").SetKol1Text("1").SetEdCenaText("15").SetSumaText("15");
        s.SetDDSText("3").SetSmetka("703").SetAn1("1").SetAn2("U1").SetOrdinal("1");
        ir::VatLedgerWriter v;
        v.SetSchDate("12.03.2024").SetOne("1").SetENDoc(std::to_string(n));
        v.SetBaseText("15").SetVATText("3").SetTotalText("18").SetVatAccount("4532");
        v.AddVatGroup("5#15#3");
        Save(testkit::DocumentStream(
            {{1, h.TipRec(), h.Sud()}, {2, s.TipRec(), s.Sud()}, {3, v.TipRec(), v.Sud()}}));
        auto t = Fill();
        ASSERT_TRUE(t);
        t->Last();
        EXPECT_EQ(Text(*t, "VidCena"), c.vidCena);
        EXPECT_EQ(Text(*t, "NameVidCena"), c.nameVidCena);
        EXPECT_EQ(Text(*t, "ID_Dilar"), "D7");
        EXPECT_EQ(Text(*t, "Ime_Dilar"), "Иван Дилъров");
        EXPECT_EQ(Text(*t, "IDPod"), "4");
        EXPECT_EQ(Text(*t, "Ime_Pod"), "Клон Русе");
    }
}

// A stored invoice whose header date or line cost does not read is left out and listed; the
// other invoice of the month stays.
TEST_P(SalesAnalysisFill, InvoiceWhoseHeaderOrCostDoesNotReadIsLeftOutAndListed) {
    struct Case {
        const char* what;
        const char* from; // a stored value of the second invoice, changed
        const char* to;
        int belR;
        const char* message;
    };
    const Case cases[] = {
        {"header date", "12.03.2024@@1@@1@@0000000102", "32.03.2024@@1@@1@@0000000102", 20,
         "\"32.03.2024\" на ред 1, вид 20, стойност SchDate"},
        {"cost", "@@18@@", "@@18x@@", 22, "\"18x\" на ред 2, вид 22, стойност CenaSch"},
    };
    Save(Invoice("0000000101"));
    Save(Invoice("0000000102"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Server().FirmExec("UPDATE DbSysD.SYS_VR_D SET SUD = replace(SUD, '" + std::string(c.from) +
                          "', '" + c.to + "') WHERE BelR = " + std::to_string(c.belR) +
                          " AND SAR1 = (SELECT max(SAR1) FROM DbSysD.SYS_VD_D)");
        const AnalysisFill fill = FillHere();
        ASSERT_EQ(fill.Table->RecordCount(), 2);
        for (fill.Table->First(); !fill.Table->Eof(); fill.Table->Next())
            EXPECT_EQ(fill.Table->FieldByName("No_Dok").AsString(), "0000000101");
        ASSERT_EQ(fill.Messages.size(), 1u);
        EXPECT_EQ(fill.Messages[0].rfind("Грешка в документ 0000000102Арх.Nom:", 0), 0u)
            << fill.Messages[0];
        EXPECT_NE(fill.Messages[0].find(c.message), std::string::npos) << fill.Messages[0];
        // Put back for the next case.
        Server().FirmExec("UPDATE DbSysD.SYS_VR_D SET SUD = replace(SUD, '" + std::string(c.to) +
                          "', '" + c.from + "') WHERE BelR = " + std::to_string(c.belR));
    }
}

// The analysis's total of March is the stored invoices' totals in leva, the reversed left out on
// both sides.
TEST_P(SalesAnalysisFill, TotalOfTheMonthIsTheStoredInvoicesTotalsInLeva) {
    std::int64_t sar1 = 0, sar2 = 0;
    Save(Invoice("0000000101"));
    Save(Invoice("0000000102", "EUR", "1.95583"));
    SaveAt(Invoice("0000000103"), 789, sar1, sar2);
    std::int64_t rev1 = 0, rev2 = 0;
    ASSERT_TRUE(Ws().Proxy().MakeStorno("", 789, sar1, sar2, rev1, rev2));
    double stored = 0;
    {
        auto firm = Server().OpenFirm();
        data::Statement st = firm->Db().Prepare(
            "SELECT r.SUD FROM DbSysD.SYS_VR_D r JOIN DbSysD.SYS_VD_D d ON d.Godina = r.Godina "
            "AND d.Mesec = r.Mesec AND d.NED = r.NED AND d.SAR1 = r.SAR1 AND d.SAR2 = r.SAR2 "
            "WHERE d.NED = 789 AND d.BelStorno = 0 AND r.BelR = 20");
        int headers = 0;
        while (st.Step()) {
            const ir::HeaderRow h(20, 1, ledger::SplitStoredValues(st.ColumnText(0)));
            stored += h.SumDDS() * h.Rate();
            ++headers;
        }
        EXPECT_EQ(headers, 2);
    }
    const AnalysisFill fill = FillHere();
    double shown = 0;
    for (fill.Table->First(); !fill.Table->Eof(); fill.Table->Next())
        if (fill.Table->FieldByName("BelStorno").AsInteger() == 0)
            shown += fill.Table->FieldByName("RStoinost").AsFloat() *
                     fill.Table->FieldByName("Kurs").AsFloat();
    EXPECT_NEAR(shown, 50.4 + 50.4 * 1.95583, 1e-9);
    EXPECT_NEAR(shown, stored, 1e-9);
}

// Consignment protocol 9716 to K1: 3 pcs of M1 at 10.00 (book value 6.00) from warehouse 3,
// and 2 pcs taken from an earlier protocol at book value 4.00.
TEST_P(SalesAnalysisFill, ProtocolLinesShowTheirCostAndProfitFromTheirOwnValues) {
    pr::HeaderWriter h;
    h.SetSchDate("15.03.2024").SetENDoc("12").SetDocDate("14.03.2024").SetDueDate("21.03.2024");
    h.SetValuta("BGN").SetCustId("K1").SetCustName("Клиент 1");
    h.SetSumText("30").SetDDSText("6").SetSumDDSText("36").SetRateText("1").SetIban("0");
    pr::GoodsWriter g;
    g.SetSkld("3").SetMat_Usl("M1").SetKol1Text("3").SetEdCenaText("10").SetSumaText("30");
    g.SetDDSText("6").SetSmetka("304").SetAn1("3").SetAn2("M1").SetCenaSchText("6");
    g.SetWath("205").SetOrdinal("1");
    pr::FromProtocolWriter f;
    f.SetSkld("3").SetMat_Usl("M1").SetKol1Text("2").SetCenaSchText("4").SetSmetka("304");
    f.SetAn1("K1-K1").SetAn2("M1").SetSmetka_Pr("304").SetAn1_Pr("3").SetAn2_Pr("M1");
    Save(testkit::DocumentStream(
             {{1, h.TipRec(), h.Sud()}, {2, g.TipRec(), g.Sud()}, {3, f.TipRec(), f.Sud()}}),
         9716);
    auto t = Fill(false, "9716");
    ASSERT_TRUE(t);
    ASSERT_EQ(t->RecordCount(), 2);
    t->First();
    EXPECT_EQ(Text(*t, "No_Dok"), "12");
    EXPECT_EQ(Text(*t, "ID_Sklad"), "3");
    EXPECT_EQ(Text(*t, "ImeMat"), "Болт");
    EXPECT_DOUBLE_EQ(Number(*t, "REd_Cena"), 30);
    EXPECT_DOUBLE_EQ(Number(*t, "SebStojnIzp"), 6);
    EXPECT_DOUBLE_EQ(Number(*t, "Pechalba"), 24);
    EXPECT_DOUBLE_EQ(Number(*t, "Otstapka"), 0);
    EXPECT_DOUBLE_EQ(Number(*t, "ROstatykPl"), 36);
    EXPECT_EQ(Text(*t, "RAn1"), "3");
    t->Next();
    EXPECT_DOUBLE_EQ(Number(*t, "RKol"), 2);
    EXPECT_DOUBLE_EQ(Number(*t, "SebStojnIzp"), 4);
    EXPECT_DOUBLE_EQ(Number(*t, "Pechalba"), -4);
    EXPECT_EQ(Text(*t, "RAn1"), "K1-K1");
    EXPECT_DOUBLE_EQ(Number(*t, "ROstatykPl"), 0);
}

// Invoice by direction 727 selling the asset A1 from warehouse 3 for 100.00 in EUR at 1.95583,
// its book value 80.00 in leva.
TEST_P(SalesAnalysisFill, SoldAssetStandsUnderItsWarehouseWithItsNameAndProfitInLeva) {
    Server().FirmExec("INSERT INTO DBKart.DA_Main (INV_N, Ime) VALUES ('A1', 'Стругова машина')");
    dr::HeaderWriter h;
    h.SetSchDate("15.03.2024").SetSdel("1").SetWidDoc("1").SetENDoc("0000000301");
    h.SetDocDate("14.03.2024").SetValuta("EUR").SetRateText("1.95583");
    h.SetGSmetka("411").SetGAn1("K1").SetCustId("K1").SetCustName("Клиент 1");
    h.SetSumText("100").SetDDSText("20").SetSumDDSText("120");
    dr::GoodsWriter g(dr::kFixedAsset);
    g.SetSkld("3").SetMat_Usl("A1").SetKol1Text("1").SetEdCenaText("100").SetSumaText("100");
    g.SetDDSText("20").SetSmetka("304").SetAn1("3").SetAn2("A1").SetSmetka_Pr("702");
    g.SetAn1_Pr("3").SetAn2_Pr("A1").SetCenaSchText("80").SetOrdinal("1").SetWath("205");
    dr::VatLedgerWriter v;
    v.SetSchDate("15.03.2024").SetDDSRejim("999").SetOne("1").SetENDoc("0000000301");
    v.SetBaseText("100").SetVATText("20").SetTotalText("120");
    v.SetZero19("0").SetZero20("0").SetZero21("0").SetZero22("0").SetZero23("0").SetZero24("0");
    Save(testkit::DocumentStream(
             {{1, h.TipRec(), h.Sud()}, {2, g.TipRec(), g.Sud()}, {3, v.TipRec(), v.Sud()}}),
         727);
    auto t = Fill(false, "727");
    ASSERT_TRUE(t);
    ASSERT_EQ(t->RecordCount(), 1);
    t->First();
    EXPECT_EQ(Text(*t, "ID_Sklad"), "3");
    EXPECT_EQ(Text(*t, "ImeSklad"), "Склад 3");
    EXPECT_EQ(Text(*t, "ID_Mat"), "A1");
    EXPECT_EQ(Text(*t, "ImeMat"), "Стругова машина");
    EXPECT_EQ(Text(*t, "N_Gr"), "Без гр.");
    EXPECT_EQ(Text(*t, "RSmetka"), "702");
    EXPECT_NEAR(Number(*t, "Pechalba"), 115.583, 1e-9);
    EXPECT_DOUBLE_EQ(Number(*t, "SebStojnIzp"), 80);
}

// The window without a list of types asks for every type: a purchase invoice of the period is
// no sale.
TEST_P(SalesAnalysisFill, WithoutAListOfTypesASalesAnalysisTakesNoPurchases) {
    Save(Invoice("0000000101"));
    namespace pir = purchases::invoice_rows;
    pir::HeaderWriter h;
    h.SetSchDate("15.03.2024").SetNDoc("725").SetDocDate("15.03.2024").SetRate(1);
    h.SetVidDoc("1").SetNDost("K1").SetDostName("Клиент 1").SetSum(30).SetDDS(6);
    h.SetSumDDS(36).SetGSmetka("401").SetGAn1("K1").SetGAn2("725");
    pir::GoodsWriter g;
    g.SetNomer("1").SetSkld("3").SetMat_Usl("M1").SetKol1Text("3").SetEdCenaText("10");
    g.SetSumaText("30").SetDDSText("6").SetSmetka("304").SetAn1("3").SetAn2("M1");
    g.SetCenaSchText("30").SetNewBatch("OLD");
    pir::VatLedgerWriter v;
    v.SetSchDate("15.03.2024").SetVidDoc("1").SetKind("2").SetBase(30).SetVAT(6);
    v.SetTotal(36).SetVatAccount("4531").SetSelfAssessedText("0");
    Save(testkit::DocumentStream(
             {{1, h.TipRec(), h.Sud()}, {2, g.TipRec(), g.Sud()}, {3, v.TipRec(), v.Sud()}}),
         725);
    const AnalysisFill sales = FillHere();
    EXPECT_EQ(sales.Table->RecordCount(), 2);
    for (sales.Table->First(); !sales.Table->Eof(); sales.Table->Next())
        EXPECT_EQ(sales.Table->FieldByName("NED").AsInteger(), 789);
}

// A service line read in its document's layout: the protocol's on a purchase protocol (whose
// header sets the kind 9), the sales layout on an invoice even when its header names the kind 9.
// The service's group, subgroup and kind by their names; its units the line's own.
TEST_P(SalesAnalysisFill, ServiceLineReadsTheLayoutOfItsDocument) {
    Server().FirmExec(
        "INSERT INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES ('ч', 'час', 'ч.'), ('км', "
        "'километър', 'км.');"
        "INSERT OR REPLACE INTO DBKart.Usl (Id, Text_Text, FirstMr, Koef, Gr, GrCh, Vid) VALUES "
        "('U1', 'Превоз', 'бр', 2.5, '1', '2', '3');"
        "INSERT INTO DBKart.USL_Grp (Id, Text_Text) VALUES ('1', 'Транспорт');"
        "INSERT INTO DBKart.USL_SUBGr (Id, Id1, Text_Text) VALUES ('1', '2', 'Вътрешен');"
        "INSERT INTO DBKart.USL_VID (Id, Id1, Id2, Text_Text) VALUES ('1', '2', '3', 'Градски');");
    namespace ppr = purchases::protocol_rows;
    ppr::HeaderWriter ph;
    ph.SetSchDate("06.03.2024").SetENDoc("P-2").SetDocDate("06.03.2024").SetValuta("1");
    ph.SetRate(1).SetNDost("K1").SetDostName("Клиент 1").SetSum(40).SetDDS(8).SetSumDDS(48);
    ppr::ServiceWriter ps(ppr::kService);
    ps.SetNomer("1").SetMat_Usl("U1").SetEmpty3("ч").SetEmpty4("км").SetKol1Text("2");
    ps.SetSumaText("40").SetEdCenaText("20").SetDDSText("8").SetSmetka("602").SetAn1("U1");
    Save(testkit::DocumentStream({{1, ph.TipRec(), ph.Sud()}, {2, ps.TipRec(), ps.Sud()}}), 9713);

    ir::HeaderWriter h;
    h.SetSchDate("12.03.2024").SetSdel("1").SetWidDoc("9").SetENDoc("0000000101");
    h.SetDocDate("12.03.2024").SetRateText("1").SetGSmetka("411").SetGAn1("K1");
    h.SetCustId("K1").SetCustName("Клиент 1").SetSumText("15").SetDDSText("3");
    h.SetSumDDSText("18");
    ir::ServiceWriter s;
    s.SetMat_Usl("U1").SetMrka1("ч").SetMrka2("км").SetKol1Text("3").SetKol2Text("4");
    s.SetEdCenaText("5").SetSumaText("15").SetDDSText("3").SetSmetka("703").SetAn1("1");
    s.SetOrdinal("1");
    ir::VatLedgerWriter v;
    v.SetSchDate("12.03.2024").SetOne("1").SetENDoc("0000000101");
    v.SetBaseText("15").SetVATText("3").SetTotalText("18").SetVatAccount("4532");
    v.AddVatGroup("5#15#3");
    Save(testkit::DocumentStream(
        {{1, h.TipRec(), h.Sud()}, {2, s.TipRec(), s.Sud()}, {3, v.TipRec(), v.Sud()}}));

    struct Case {
        int ned;
        double kol, kol2, unitPrice, value, vat;
        const char* account;
        const char* an1;
    };
    const Case cases[] = {
        {9713, 2, 5, 20, 40, 8, "602", "U1"}, // no second quantity: 2 × the service's 2.5
        {789, 3, 4, 5, 15, 3, "703", "1"},
    };
    auto t = Fill(false, "789,9713");
    ASSERT_TRUE(t);
    ASSERT_EQ(t->RecordCount(), 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ned);
        for (t->First(); !t->Eof() && t->FieldByName("NED").AsInteger() != c.ned; t->Next()) {
        }
        ASSERT_FALSE(t->Eof());
        EXPECT_EQ(t->FieldByName("Vid_Dok").AsInteger(), 9);
        EXPECT_EQ(Text(*t, "ID_Sklad"), "-1");
        EXPECT_EQ(Text(*t, "ImeSklad"), "Услуги");
        EXPECT_EQ(Text(*t, "ID_Mat"), "U1");
        EXPECT_EQ(Text(*t, "ImeMat"), "Превоз");
        EXPECT_EQ(Text(*t, "N_Gr"), "Транспорт");
        EXPECT_EQ(Text(*t, "N_GrCh"), "Вътрешен");
        EXPECT_EQ(Text(*t, "N_GrChCh"), "Градски");
        EXPECT_EQ(Text(*t, "Mqrka"), "ч.");
        EXPECT_EQ(Text(*t, "Mqrka2"), "км.");
        EXPECT_DOUBLE_EQ(Number(*t, "RKol"), c.kol);
        EXPECT_DOUBLE_EQ(Number(*t, "Kol2"), c.kol2);
        EXPECT_DOUBLE_EQ(Number(*t, "Ed_Cena"), c.unitPrice);
        EXPECT_DOUBLE_EQ(Number(*t, "REd_Cena"), c.value);
        EXPECT_DOUBLE_EQ(Number(*t, "RDDS"), c.vat);
        EXPECT_DOUBLE_EQ(Number(*t, "RStoinost"), c.value + c.vat);
        EXPECT_DOUBLE_EQ(Number(*t, "Pechalba"), 0);
        EXPECT_EQ(Text(*t, "RSmetka"), c.account);
        EXPECT_EQ(Text(*t, "RAn1"), c.an1);
        EXPECT_EQ(Text(*t, "RAn2"), "0");
    }
}

// A consignment protocol's kind of document is the one its list keeps, not its header's last
// value (the IBAN mark "1", which would read as "Фактура"), and a plainer protocol without that
// value is kept; the customer's groups are as the catalogue holds them, none being "".
TEST_P(SalesAnalysisFill, ProtocolHeaderKeepsItsKindAndTheCustomersGroupsAsStored) {
    struct Case {
        int ned;
        const char* number;
        const char* customer; // K1 has no group; K9 is not in the catalogue
    };
    const Case cases[] = {{9716, "12", "K1"}, {9711, "13", "K9"}};
    for (const Case& c : cases) {
        pr::HeaderWriter h;
        h.SetSchDate("15.03.2024").SetENDoc(c.number).SetDocDate("14.03.2024");
        h.SetValuta("BGN").SetCustId(c.customer).SetCustName("Клиент");
        h.SetSumText("30").SetDDSText("6").SetSumDDSText("36").SetRateText("1").SetIban("1");
        pr::GoodsWriter g;
        g.SetSkld("3").SetMat_Usl("M1").SetKol1Text("3").SetEdCenaText("10").SetSumaText("30");
        g.SetDDSText("6").SetSmetka("304").SetAn1("3").SetAn2("M1").SetCenaSchText("6");
        g.SetWath("205").SetOrdinal("1");
        if (c.ned == 9716) {
            Save(testkit::DocumentStream({{1, h.TipRec(), h.Sud()}, {2, g.TipRec(), g.Sud()}}),
                 c.ned);
        } else {
            const pr::PlainHeaderWriter ph(h);
            const pr::PlainGoodsWriter pg(g);
            Save(testkit::DocumentStream({{1, ph.TipRec(), ph.Sud()}, {2, pg.TipRec(), pg.Sud()}}),
                 c.ned);
        }
    }
    auto t = Fill(false, "9716,9711");
    ASSERT_TRUE(t);
    ASSERT_EQ(t->RecordCount(), 2);
    for (t->First(); !t->Eof(); t->Next()) {
        SCOPED_TRACE(Text(*t, "No_Dok"));
        EXPECT_EQ(t->FieldByName("Vid_Dok").AsInteger(), 0);
        EXPECT_EQ(Text(*t, "Name_Vid_Dok"), "");
        EXPECT_EQ(Text(*t, "GR_Klient"), "");
        EXPECT_EQ(Text(*t, "SubGR_Klient"), "");
        EXPECT_EQ(Text(*t, "Name_Gr_Klient"), "Без група");
        EXPECT_EQ(Text(*t, "Name_SubGr_Klient"), "Без група");
        EXPECT_DOUBLE_EQ(Number(*t, "Pechalba"), 24);
    }
}

// An asset's groups come from the article of the same code, sold (727) or received by protocol
// (9713): A1 is no article, A2 an article without groups whose coefficient is 2, which only the
// sold asset's second quantity takes.
TEST_P(SalesAnalysisFill, AssetGroupsComeFromTheArticleOfTheSameCode) {
    Server().FirmExec(
        "INSERT INTO DBKart.DA_Main (INV_N, Ime) VALUES ('A1', 'Стругова машина'), ('A2', "
        "'Преса');"
        "INSERT INTO DBKart.Mat (Id, Text_Text, Gr, GrCh, GrChCh, Koef) VALUES ('A2', 'Преса "
        "като стока', '', '', '', '2');");
    dr::HeaderWriter h;
    h.SetSchDate("15.03.2024").SetSdel("1").SetWidDoc("1").SetENDoc("0000000301");
    h.SetDocDate("14.03.2024").SetRateText("1").SetGSmetka("411").SetGAn1("K1");
    h.SetCustId("K1").SetCustName("Клиент 1").SetSumText("200").SetDDSText("40");
    h.SetSumDDSText("240");
    std::vector<testkit::ScreenRow> rows{{1, h.TipRec(), h.Sud()}};
    for (const char* code : {"A1", "A2"}) {
        dr::GoodsWriter g(dr::kFixedAsset);
        g.SetSkld("3").SetMat_Usl(code).SetKol1Text("1").SetEdCenaText("100").SetSumaText("100");
        g.SetDDSText("20").SetSmetka("304").SetAn1("3").SetAn2(code).SetSmetka_Pr("702");
        g.SetAn1_Pr("3").SetAn2_Pr(code).SetCenaSchText("80").SetOrdinal("1").SetWath("205");
        rows.push_back({static_cast<std::int64_t>(rows.size() + 1), g.TipRec(), g.Sud()});
    }
    dr::VatLedgerWriter v;
    v.SetSchDate("15.03.2024").SetDDSRejim("999").SetOne("1").SetENDoc("0000000301");
    v.SetBaseText("200").SetVATText("40").SetTotalText("240");
    v.SetZero19("0").SetZero20("0").SetZero21("0").SetZero22("0").SetZero23("0").SetZero24("0");
    rows.push_back({static_cast<std::int64_t>(rows.size() + 1), v.TipRec(), v.Sud()});
    Save(testkit::DocumentStream(rows), 727);

    namespace ppr = purchases::protocol_rows;
    ppr::HeaderWriter ph;
    ph.SetSchDate("06.03.2024").SetENDoc("P-2").SetDocDate("06.03.2024").SetValuta("1");
    ph.SetRate(1).SetNDost("K1").SetDostName("Клиент 1").SetSum(200).SetDDS(40).SetSumDDS(240);
    std::vector<testkit::ScreenRow> prows{{1, ph.TipRec(), ph.Sud()}};
    for (const char* code : {"A1", "A2"}) {
        ppr::ServiceWriter a(ppr::kAsset);
        a.SetNomer(std::to_string(prows.size())).SetMat_Usl(code).SetKol1Text("1");
        a.SetSumaText("100").SetEdCenaText("100").SetDDSText("20").SetSmetka("204");
        prows.push_back({static_cast<std::int64_t>(prows.size() + 1), a.TipRec(), a.Sud()});
    }
    Save(testkit::DocumentStream(prows), 9713);

    struct Case {
        int ned;
        const char* code;
        const char* gr;    // Gr, GrCh and GrChCh
        const char* blank; // Color and SizeP
        double kol2;
    };
    const Case cases[] = {
        {727, "A1", " ", " ", 0},
        {727, "A2", "-1", "", 2},
        {9713, "A1", " ", " ", 0},
        {9713, "A2", "-1", "", 0},
    };
    auto t = Fill(false, "727,9713");
    ASSERT_TRUE(t);
    ASSERT_EQ(t->RecordCount(), 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ned) + " " + c.code);
        t->First();
        while (!t->Eof() &&
               !(t->FieldByName("NED").AsInteger() == c.ned && Text(*t, "ID_Mat") == c.code))
            t->Next();
        ASSERT_FALSE(t->Eof());
        EXPECT_EQ(Text(*t, "ImeMat"), std::string(c.code) == "A1" ? "Стругова машина" : "Преса");
        for (const char* f : {"Gr", "GrCh", "GrChCh"})
            EXPECT_EQ(Text(*t, f), c.gr) << f;
        EXPECT_EQ(Text(*t, "Color"), c.blank);
        EXPECT_EQ(Text(*t, "SizeP"), c.blank);
        EXPECT_EQ(Text(*t, "N_Gr"), "Без гр.");
        EXPECT_EQ(Text(*t, "N_GrCh"), "Без подгр.");
        EXPECT_EQ(Text(*t, "N_GrChCh"), "Без вид");
        EXPECT_DOUBLE_EQ(Number(*t, "Kol2"), c.kol2);
    }
}

// A line's empty analytic codes are "0", but for the fifth of a goods line, which stays empty.
TEST_P(SalesAnalysisFill, EmptyAnalyticCodesAreZeroButAGoodsLinesFifth) {
    Save(Invoice("0000000101"));
    auto t = Fill();
    ASSERT_TRUE(t);
    ASSERT_EQ(t->RecordCount(), 2);
    struct Case {
        const char* mat;
        const char* an5;
    };
    t->First();
    for (const Case& c : {Case{"M1", ""}, Case{"U1", "0"}}) {
        SCOPED_TRACE(c.mat);
        ASSERT_FALSE(t->Eof());
        EXPECT_EQ(Text(*t, "ID_Mat"), c.mat);
        EXPECT_EQ(Text(*t, "RAn3"), "0");
        EXPECT_EQ(Text(*t, "RAn4"), "0");
        EXPECT_EQ(Text(*t, "RAn5"), c.an5);
        t->Next();
    }
}

PELVA_BOTH_MODES(SalesAnalysisFill);

} // namespace sales_analysis_fill_test
} // namespace analysis
