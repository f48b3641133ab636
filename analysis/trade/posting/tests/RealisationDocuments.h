// A firm and two documents of March 2024 for the realisation's tests: customer K1, article M1
// counted in "бр", warehouses 1 and 2; an invoice 789 of 2 × M1 at 10.00 with VAT 20 % and a
// service, and a transfer 301 of 5 × M1 from warehouse 1 to 2, both saved through the server.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "sales/posting/InvoiceRowViews.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmSettings.h"
#include "testing/SavedDocuments.h"
#include "testing/TestServer.h"
#include "warehouse/posting/TransferRowViews.h"

namespace analysis {
namespace realisation_documents {

namespace sir = sales::invoice_rows;
namespace wtr = warehouse::transfer_rows;

inline void PrepareRealisationFirm(testkit::TestServer& server) {
    testkit::SetFirmSetting(server, 4, 802, 700, 5, "BGN");
    server.FirmExec(
        "INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text, Grupa, Sity, FDeloN) VALUES "
        "('K1', 'Клиент 1', '', 'Пловдив', '');"
        "INSERT OR REPLACE INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES ('бр', 'брой', "
        "'бр.');"
        "INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, FirstMr, Koef) VALUES ('M1', "
        "'Болт', 'бр', '1');"
        "INSERT OR REPLACE INTO DBKart.Skld (Id, Text_Text) VALUES ('1', 'Склад 1'), "
        "('2', 'Склад 2');"
        "INSERT OR REPLACE INTO DBKont.ForGroup30 (Smetka, Kind, Sklad, Mat) VALUES ('304', '1', "
        "1, 2)");
}

// Invoice 789 to K1 of 12.03.2024: 2 pcs of M1 at 10.00 from warehouse 1, VAT 20 %, and a
// service U1 of 5.00 that is no realisation.
inline void SaveRealisationInvoice(TServerMethods1Client& proxy, const std::string& batch = "") {
    sir::HeaderWriter h;
    h.SetSchDate("12.03.2024").SetSdel("1").SetWidDoc("1").SetENDoc("0000000101");
    h.SetDocDate("12.03.2024").SetValuta("").SetRateText("1");
    h.SetGSmetka("411").SetGAn1("K1").SetGAn2("0000000101");
    h.SetCustId("K1").SetCustName("Клиент 1");
    h.SetSumText("25").SetDDSText("5").SetSumDDSText("30").SetCounter("1").SetTruck("2");
    sir::GoodsWriter g;
    g.SetSkld("1").SetMat_Usl("M1").SetNoPart(batch).SetKol1Text("2").SetEdCenaText("10");
    g.SetSumaText("20").SetDDSText("4").SetSmetka("304").SetAn1("1").SetAn2("M1");
    g.SetSmetka_Pr("702").SetAn1_Pr("1").SetAn2_Pr("M1").SetCenaSchText("6");
    g.SetOrdinal("1").SetDDSOsnovanie("5");
    sir::ServiceWriter s;
    s.SetMat_Usl("U1").SetKol1Text("1").SetEdCenaText("5").SetSumaText("5").SetDDSText("1");
    s.SetSmetka("703").SetAn1("1").SetAn2("U1").SetOrdinal("2");
    sir::VatLedgerWriter v;
    v.SetSchDate("12.03.2024").SetOne("1").SetENDoc("0000000101");
    v.SetBaseText("25").SetVATText("5").SetTotalText("30").SetVatAccount("4532");
    v.AddVatGroup("5#25#5");
    std::int64_t sar1 = 0, sar2 = 0;
    std::string why;
    ASSERT_TRUE(testkit::SaveThroughSobra(proxy, 789,
                                          testkit::DocumentStream({{1, h.TipRec(), h.Sud()},
                                                                   {2, g.TipRec(), g.Sud()},
                                                                   {3, s.TipRec(), s.Sud()},
                                                                   {4, v.TipRec(), v.Sud()}}),
                                          sar1, sar2, &why))
        << why;
}

// Transfer 17 of 15.03.2024: 5 pcs of M1 worth 30.00 from warehouse 1 to warehouse 2.
inline void SaveRealisationTransfer(TServerMethods1Client& proxy) {
    wtr::HeaderWriter h;
    h.SetDataSch("15.03.2024").SetNomDoc("17").SetDataDoc("15.03.2024");
    h.SetFromSKL("1").SetFromSKLName("Склад 1").SetToSKL("2").SetToSKLName("Склад 2");
    h.SetKolSuma("5").SetSumSuma("30").SetPrevoz("1").SetKantarFL(false);
    wtr::LineWriter l(wtr::kLine);
    l.SetMatNo("M1").SetMatDesc("Болт").SetMesure("бр").SetPriceText("6").SetAmountText("5");
    l.SetStoinostText("30").SetSmetka("304").SetAN1("1").SetAN2("M1").SetToSKL("2");
    l.SetMatOrStok("1");
    std::int64_t sar1 = 0, sar2 = 0;
    std::string why;
    ASSERT_TRUE(testkit::SaveThroughSobra(
        proxy, 301, testkit::DocumentStream({{1, h.TipRec(), h.Sud()}, {2, l.TipRec(), l.Sud()}}),
        sar1, sar2, &why))
        << why;
}

} // namespace realisation_documents
} // namespace analysis
