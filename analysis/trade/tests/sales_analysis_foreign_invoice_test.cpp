// A sales invoice in euro saved through the server, seen in the sales analysis window on both
// roads: its lines keep the invoice's rate and the totals panel shows leva.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "analysis/trade/TInteraktivProd_frm.h"
#include "platform/data/MemTable.h"
#include "sales/posting/InvoiceRowViews.h"
#include "testing/FirmModes.h"
#include "testing/FirmSettings.h"
#include "testing/SavedDocuments.h"

namespace analysis {
namespace sales_analysis_foreign_invoice_test {

namespace ir = sales::invoice_rows;

// Customer K1, article M1 counted in "бр" in warehouse 3.
class ForeignInvoiceAnalysis : public testkit::FirmModes {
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

    // Invoice 789 to K1 of 12.03.2024 in EUR at 1.95583: 3 pcs of M1 at 10.00 less 10 % (cost
    // 6.00 each, in leva) and the service U1 for 15.00, VAT 20 %.
    data::Bytes Invoice() {
        ir::HeaderWriter h;
        h.SetSchDate("12.03.2024").SetSdel("1").SetWidDoc("1").SetENDoc("0000000101");
        h.SetDocDate("12.03.2024").SetValuta("EUR").SetRateText("1.95583");
        h.SetGSmetka("411").SetGAn1("K1").SetGAn2("0000000101").SetGAn3("EUR");
        h.SetCustId("K1").SetCustName("Клиент 1");
        h.SetSumText("42").SetDDSText("8.4").SetSumDDSText("50.4").SetCounter("1");
        ir::GoodsWriter g;
        g.SetSkld("3").SetMat_Usl("M1").SetKol1Text("3").SetEdCenaText("9");
        g.SetSumaText("27").SetDDSText("5.4").SetSmetka("304").SetAn1("3").SetAn2("M1");
        g.SetSmetka_Pr("702").SetAn1_Pr("3").SetAn2_Pr("M1").SetCenaSchText("18");
        g.SetOtsSumPrcText("10").SetOtsStoinostText("3").SetOrdinal("1").SetDDSOsnovanie("5");
        ir::ServiceWriter s;
        s.SetMat_Usl("U1").SetKol1Text("1").SetEdCenaText("15").SetSumaText("15").SetDDSText("3");
        s.SetSmetka("703").SetAn1("1").SetAn2("U1").SetOrdinal("2");
        ir::VatLedgerWriter v;
        v.SetSchDate("12.03.2024").SetOne("1").SetENDoc("0000000101");
        v.SetBaseText("42").SetVATText("8.4").SetTotalText("50.4").SetVatAccount("4532");
        v.AddVatGroup("5#42#8.4");
        return testkit::DocumentStream({{1, h.TipRec(), h.Sud()},
                                        {2, g.TipRec(), g.Sud()},
                                        {3, s.TipRec(), s.Sud()},
                                        {4, v.TipRec(), v.Sud()}});
    }
};

TEST_P(ForeignInvoiceAnalysis, LinesKeepTheRateAndTheTotalsAreInLeva) {
    std::int64_t sar1 = 0, sar2 = 0;
    std::string why;
    ASSERT_TRUE(testkit::SaveThroughSobra(Ws().Proxy(), 789, Invoice(), sar1, sar2, &why)) << why;

    auto f = ui::MakeForm<TInteraktivProd_frm>();
    f->SetCaption("Анализ на продажбите");
    f->SetVidSpr("Продажби");
    f->Show();
    driver_.SetText(f->Bdate, "01.03.2024");
    driver_.SetText(f->EDate, "31.03.2024");
    driver_.Select(f->RGVid, 5); // "Стоки"
    driver_.Click(f->BitBtnSpr);
    ASSERT_EQ(f->Fills(), 1);

    data::MemTable& rows = f->AnalysisRows();
    ASSERT_EQ(rows.RecordCount(), 2);
    for (rows.First(); !rows.Eof(); rows.Next()) {
        EXPECT_DOUBLE_EQ(rows.FieldByName("Kurs").AsFloat(), 1.95583);
        EXPECT_EQ(rows.FieldByName("Vid_Valuta").AsString(), "EUR");
    }
    ASSERT_EQ(f->DBGrid1.RowCount(), 2);
    // 42.00, 8.40 and 50.40 in euro at 1.95583.
    EXPECT_EQ(f->ESuma.Text(), "82.14");
    EXPECT_EQ(f->EDDS.Text(), "16.43");
    EXPECT_EQ(f->EObshto.Text(), "98.57");
}

PELVA_BOTH_MODES(ForeignInvoiceAnalysis);

} // namespace sales_analysis_foreign_invoice_test
} // namespace analysis
