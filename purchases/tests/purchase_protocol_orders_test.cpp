// The purchase protocol filled from the suppliers' orders on both roads: one order line split in
// the goods dialog, an order already delivered, a file of order lines with new batches priced
// from their orders, and the barcode labels of the lines.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "common/TFormNumber.h"
#include "documents/DocumentProcedures.h"
#include "documents/DocumentServices.h"
#include "documents/TFmStoki_Dost.h"
#include "ledger/AccountLookups.h"
#include "platform/core/Paths.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "purchases/ProtocolLabels.h"
#include "purchases/PurchaseFeatures.h"
#include "purchases/TFmPrtDost.h"
#include "purchases/posting/SupplierOrderQuantities.h"
#include "sales/posting/ProformaRowViews.h"
#include "server/TServerMethods1Client.h"
#include "testing/AfterSaveAnswers.h"
#include "testing/FirmModes.h"
#include "testing/FirmSettings.h"
#include "testing/ReopenRequests.h"
#include "testing/ReportTestUtil.h"
#include "testing/SavedDocuments.h"
#include "testing/WorkYear.h"
#include "warehouse/packaging/TDunovartaBBC_Frm.h"

namespace purchases {
namespace purchase_protocol_orders_test {

namespace so = sales::proforma_rows;

// Supplier 20; article 100 "Болт" kept on 304; orders of 10.03.2012.
class ProtocolFromOrders : public testkit::FirmModes {
protected:
    // The base SetUp runs first because the statements after it already work against the database.
    // The seeded rows are the smallest set the tests read back: the factor 4, the number A-100 and
    // the accounts 302 and 304 of article 100 all return as expected values further down.
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = testkit::UseWorkYear({});
        s.RateMask = "0.00000";
        s.WorkYear = 2012;
        // The wide period holds both dates used for protocols, 15.03.2012 and the 15.03.2024 of
        // the file test, although the work year itself is 2012.
        s.WorkPeriodStart = core::EncodeDate(2006, 1, 1);
        s.WorkPeriodEnd = core::EncodeDate(2030, 12, 31);
        s.UserFilter.clear();
        Exec("INSERT INTO DBSys.DDS_Period (PYear, PID, PStart, PFinish) VALUES"
             " (2012, 3, '2012-03-01', '2012-03-31');"
             "INSERT OR REPLACE INTO DBKart.Skld (Id, Text_Text, MOL) VALUES ('1', 'Склад', '');"
             "INSERT OR REPLACE INTO DBKart.Strana (Id, Text_Text, Euro) VALUES ('BG',"
             " 'България', 1);"
             "INSERT INTO DBKart.Klienty (Id, Text_Text, Strana, BlockFl, ExpToEFakt, FDeloN)"
             " VALUES ('20', 'Доставчик ООД', 'BG', 0, 0, '');"
             "INSERT OR REPLACE INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES ('бр',"
             " 'брой', 'бр.');"
             "INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, FirstMr, Smetka, Smetka304, Koef,"
             " Teglo, Partida, AltNum, \"SIZE\") VALUES ('100', 'Болт', 'бр', '302', '304', 4, "
             "'2.5',"
             " '20', 'A-100', '');"
             "INSERT OR REPLACE INTO DBSys.ParamAcc (No, Sm) VALUES (20, '409'), (3000, '401');"
             "INSERT OR REPLACE INTO DBPelva.MS (Ms_id, MS_Text, MS_Levels) VALUES"
             " ('304', 'Стоки', 2), ('409', 'Протоколи', 5), ('401', 'Доставчици', 2);"
             "INSERT OR REPLACE INTO DBKont.ForGroup30 (Smetka, Kind, Sklad, Mat) VALUES"
             " ('304', 'S', 1, 2)");
        RegisterPurchaseFeatures();
        // The goods dialog: the material accounts' levels; the posting schemes leave the path.
        documents::InstallMaterialAccountLookup();
        auto& services = documents::Services();
        // An empty handler leaves the scheme string as the caller passed it, so posting goes on
        // without a question.
        services.ResolvePostingScheme = [](const std::string&, std::string&) {};
        services.AskPostingMethod = [](bool, std::string&) {};
    }
    void TearDown() override {
        // The lookup and the two handlers are set outside the fixture object and would outlive it,
        // so they are cleared here, before the base fixture is taken down.
        ledger::SetMaterialAccountLookup(nullptr);
        documents::Services().ResolvePostingScheme = nullptr;
        documents::Services().AskPostingMethod = nullptr;
        FirmModes::TearDown();
    }
    // Order `number` of supplier 20: `qty` of article 100 worth `value`, in the currency.
    void Order(const std::string& number, double qty, double value,
               const std::string& currency = "1") {
        // The price is derived as value / qty, so qty must not be zero: 250 for 100 pieces gives
        // 2.5. A failed save ends only this helper, as ASSERT_TRUE returns from the function it
        // stands in, and the test itself carries on.
        so::HeaderWriter h;
        h.SetSchDate("10.03.2012").SetENDoc(number).SetDocDate("10.03.2012");
        h.SetValuta(currency).SetRate(1).SetCustId("20").SetNachPl("1");
        so::GoodsWriter g;
        g.SetSkld("1").SetMat_Usl("100").SetMrka1("бр").SetKol1(qty).SetEdCena(value / qty);
        g.SetSuma(value).SetSmetka("304").SetAn1("1").SetAn2("100").SetWath("205");
        g.SetDDSPrc(20);
        std::int64_t sar1 = 0, sar2 = 0;
        std::string why;
        ASSERT_TRUE(testkit::SaveThroughSobra(
            Ws().Proxy(), kSupplierOrderNed,
            testkit::DocumentStream({{1, h.TipRec(), h.Sud()}, {2, g.TipRec(), g.Sud()}}), sar1,
            sar2, &why))
            << why;
    }
    // Gives a protocol form with its header filled for supplier 20 and no lines yet. Its currency
    // is 1, the default of Order, so an order differs in currency only when a test asks for it.
    ui::Owned<TFmPrtDost> Open() {
        auto f = ui::MakeForm<TFmPrtDost>();
        f->Show();
        f->SetActiveControl(&f->PoPoruchkaBtn);
        f->edID.SetText("20");
        f->edNm.SetText("Доставчик ООД");
        f->SchDate.SetText("15.03.2012");
        f->MaskEditd.SetText("15.03.2012");
        f->SrokPL.SetText("15.03.2012");
        f->Sdel.SetText("14");
        f->edValuta.SetText("1");
        f->edvalK.SetText("1");
        f->NachPl.SetText("1");
        return f;
    }
    // Choices count from one and the radio group from zero, so TwoOptions(2) selects index 1. As
    // with the other answer helpers, it has to be called before the click that opens the dialog,
    // and once for each time the dialog appears.
    void TwoOptions(int choice) {
        driver_.OnModal("TWidDnevnikForm", [this, choice](ui::Form& f) {
            driver_.Select(*f.FindControlAs<ui::RadioGroup>("RedRG"), choice - 1);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    }
    // The modal result is set directly, so no button of the prompt is pressed. The cast is to a
    // reference and throws if another kind of form turns up under this name.
    void Prompt(const std::string& number) {
        driver_.OnModal("FormNumber", [number](ui::Form& p) {
            dynamic_cast<common::TFormNumber&>(p).NomT.SetText(number);
            p.SetModalResult(ui::mrOk);
        });
    }
    // The goods dialog confirmed with the quantity, or closed without it (qty < 0: cancelled).
    void GoodsDialog(double qty) {
        driver_.OnModal("FmStoki_Dost", [qty](ui::Form& w) {
            auto& d = dynamic_cast<documents::TFmStoki_Dost&>(w);
            if (qty < 0) {
                d.SetModalResult(ui::mrCancel);
                return;
            }
            // Setting the text from code does not move the focus, so the exit handler is called by
            // hand to let the dialog take in the new quantity before it closes.
            d.edKol.SetText(core::FloatToStr(qty));
            d.edKolExit();
            d.SetModalResult(ui::mrOk);
        });
    }
    // Returns each line as article, quantity and order number, such as "100 30 40". The loop
    // leaves the cursor at the end of the data set, so call First() before reading fields
    // afterwards.
    static std::vector<std::string> Lines(TFmPrtDost& f) {
        std::vector<std::string> out;
        auto& l = *f.Lines();
        for (l.First(); !l.Eof(); l.Next())
            out.push_back(l.FieldByName("Mat_Usl").AsString() + " " +
                          core::FloatToStr(l.FieldByName("Kol1").AsFloat()) + " " +
                          l.FieldByName("D3").AsString());
        return out;
    }
    // Compares the whole text. A message with varying parts needs its own search, as in the
    // currency test.
    bool Shown(const std::string& text) const {
        for (const auto& m : driver_.Messages())
            if (m.Text == text)
                return true;
        return false;
    }
};

TEST_P(ProtocolFromOrders, TheOrderLineIsSplitUntilItsOpenQuantityIsTaken) {
    Order("40", 100, 250);
    // Saving the order alone already records it with 100 ordered and 0 delivered, which is the
    // starting point for the open quantity.
    EXPECT_EQ(
        Value("SELECT ZKol || '/' || DKol FROM DBSys.DostaveniKol WHERE NDoc = '40'").AsString(),
        "100.0/0.0");
    // 30 confirmed, the copy offers 70 and is confirmed: two lines.
    auto f = Open();
    TwoOptions(2);
    Prompt("40");
    GoodsDialog(30);
    GoodsDialog(70);
    f->PoPoruchkaBtnClick();
    EXPECT_EQ(Lines(*f), (std::vector<std::string>{"100 30 40", "100 70 40"}));
    // With 30 + 70 = 100 the order is used up. No answer left over means that both goods dialogs
    // were really shown.
    EXPECT_EQ(driver_.PendingAnswers(), 0);

    // The copy cancelled instead: one line of 30.
    auto g = Open();
    TwoOptions(2);
    Prompt("40");
    GoodsDialog(30);
    GoodsDialog(-1);
    g->PoPoruchkaBtnClick();
    EXPECT_EQ(Lines(*g), (std::vector<std::string>{"100 30 40"}));

    // Once the protocol of 100 is saved the order is delivered.
    f->ENDoc.SetText("P1");
    // The answers must be waiting before OkBtnClick, because the questions come up while that call
    // is running.
    testkit::AnswerAfterSave(driver_);
    f->OkBtnClick();
    EXPECT_EQ(Value("SELECT DKol FROM DBSys.DostaveniKol WHERE NDoc = '40'").AsFloat(), 100);
    // This form goes without being saved, so the delivered quantity comes from f alone.
    g.reset();
    auto h = Open();
    TwoOptions(2);
    Prompt("40");
    // Answering No to the notice leaves the new protocol without lines.
    driver_.OnModal("MessageForm", driver_.PressButton("No"));
    h->PoPoruchkaBtnClick();
    EXPECT_TRUE(Shown("Тази поръчка вече е доставена !!!"));
    EXPECT_EQ(h->Lines()->RecordCount(), 0);

    // Reversing the protocol opens the order again; reversing the order takes its lines away.
    const auto reverse = [this](int ned, const std::string& where) {
        // Reads the two numbers that identify the saved document as one text, "Sar1/Sar2", and
        // splits it again for MakeStorno. The size check comes before stoll, so a text without
        // exactly two parts fails with the table name instead of a conversion exception.
        const auto sar = Value("SELECT Sar1 || '/' || Sar2 FROM DBSys." + where).AsString();
        const auto parts = core::Split(sar, '/');
        std::int64_t s1 = 0, s2 = 0;
        ASSERT_EQ(parts.size(), 2u) << where;
        ASSERT_TRUE(Ws().Proxy().MakeStorno("15.03.2012", ned, std::stoll(parts[0]),
                                            std::stoll(parts[1]), s1, s2));
    };
    // The protocol is reversed before the order it draws on. After the first step the row is still
    // there with 0 delivered; only the second step removes it.
    reverse(kReceivedProtocolNed, "PrtDost WHERE NDoc = 'P1'");
    EXPECT_EQ(Value("SELECT DKol FROM DBSys.DostaveniKol WHERE NDoc = '40'").AsFloat(), 0);
    reverse(kSupplierOrderNed, "F_DostZaiavki WHERE NDoc = '40'");
    EXPECT_EQ(Value("SELECT count(*) FROM DBSys.DostaveniKol WHERE NDoc = '40'").AsInteger(), 0);
}

class ProtocolFromFile : public ProtocolFromOrders {
protected:
    void SetUp() override {
        ProtocolFromOrders::SetUp();
        testkit::SetFirmSetting(Server(), 955, 0, 0, 2, "1");
        common::CurrentSession().Nastr_1_703_789_1000 = ".";
        // The process id in the name keeps test processes that run at the same time from writing
        // to each other's file.
        path_ = core::TempRoot() + "/pelva-order-lines-" + std::to_string(::getpid()) + ".txt";
    }
    void TearDown() override {
        // The result is ignored, so a test that fails before writing the file still ends normally.
        std::remove(path_.c_str());
        ProtocolFromOrders::TearDown();
    }
    // Imports the file's text as materials into warehouse 1.
    void Import(TFmPrtDost& f, const std::string& text) {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the form reads it.
        std::ofstream(path_) << text;
        // The same dialog comes up twice. Here the first answer takes the file instead of the
        // order number chosen with 2 elsewhere, and the second takes materials.
        TwoOptions(1);
        TwoOptions(1);
        driver_.OnModal("TSkladForm", [this](ui::Form& w) {
            driver_.SetText(*w.FindControl("NSkladE"), "1");
            driver_.Click(*w.FindControl("BitBtn1"));
        });
        driver_.OnOpenFile([this](const ui::OpenFileRequest&) { return std::optional(path_); });
        f.PoPoruchkaBtnClick();
    }
    std::string path_;
};

TEST_P(ProtocolFromFile, EachLineIsANewBatchPricedFromItsOrder) {
    Order("40", 100, 250);
    auto f = Open();
    f->SchDate.SetText("15.03.2024");
    // Fields go by position: the second is the article, the third the order, the eighth the batch
    // text and the tenth the quantity. The last row ends after nine fields, so it has no quantity
    // and gives no line.
    Import(*f, "x;100;40;;;;;B7;;12\nx;100;40;;;;;B8;;3\nshort;100;40;;;;;B9;\n");
    auto& l = *f->Lines();
    ASSERT_EQ(l.RecordCount(), 2);
    l.First();
    const auto text = [&l](const char* name) { return l.FieldByName(name).AsString(); };
    // The date set above shows in the number: 4, 03 and 15 for 15.03.2024, then 0 for the first
    // line and 1 for the second.
    EXPECT_EQ(text("Mat_Usl"), "100.403150");
    EXPECT_EQ(text("NoPart"), "403150");
    EXPECT_EQ(text("D2"), "B7");
    EXPECT_EQ(text("D3"), "40");
    // The account is the article's own 302, not the 304 that the order line carries.
    EXPECT_EQ(text("Smetka"), "302");
    EXPECT_DOUBLE_EQ(l.FieldByName("Kol1").AsFloat(), 12);
    // The file holds no price. It comes from the order, 250 / 100 = 2.5, which makes 12 × 2.5 = 30
    // for this line.
    EXPECT_DOUBLE_EQ(l.FieldByName("EdCena").AsFloat(), 2.5);
    EXPECT_DOUBLE_EQ(l.FieldByName("Suma").AsFloat(), 30);
    EXPECT_DOUBLE_EQ(l.FieldByName("DDSPrc").AsFloat(), 20);
    l.Next();
    EXPECT_EQ(text("Mat_Usl"), "100.403151");
    // The second line adds 3 × 2.5 = 7.50 to the 30.00.
    EXPECT_EQ(f->ObSuma.Text(), "37.50");
}

TEST_P(ProtocolFromFile, AQuantityBeyondTheOrderAndAnOrderInAnotherCurrency) {
    Order("40", 10, 25);
    Order("41", 5, 10, "2");
    auto f = Open();
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    Import(*f, "x;100;40;;;;;B7;;12\nx;100;41;;;;;B7;;1\n");
    // The first row asks for 12 where the order has 10 open, so it is cut to 10. The second names
    // order 41 in currency 2 while the protocol is in 1, and is left out.
    ASSERT_EQ(f->Lines()->RecordCount(), 1);
    EXPECT_DOUBLE_EQ(f->Lines()->FieldByName("Kol1").AsFloat(), 10);
    EXPECT_TRUE(Shown("Позиция 100 / 40: количеството е намалено до неизпълненото по поръчката"));
    bool warned = false;
    for (const auto& m : driver_.Messages())
        warned = warned || m.Text.find("разминаване между валутата на протокола и заявката (41)") !=
                               std::string::npos;
    EXPECT_TRUE(warned);
}

TEST_P(ProtocolFromOrders, LabelsOfTheLines) {
    auto f = Open();
    auto& l = *f->Lines();
    // The lines differ only in Kol2, the length that decides the number of roll labels. They are
    // written straight into the data set, so no order is needed.
    for (const double kol2 : {3.2, 3.0, 0.5}) {
        l.Append();
        l.FieldByName("Sign").SetAsString("97132");
        l.FieldByName("Mat_Usl").SetAsString("100.403150");
        l.FieldByName("Text").SetAsString("Болт");
        l.FieldByName("Kol1").SetAsFloat(12);
        l.FieldByName("Kol2").SetAsFloat(kol2);
        l.FieldByName("D2").SetAsString("B7");
        l.Post();
    }
    // Roll labels: one per started metre, the barcode with the reciprocal of the factor 4.
    testkit::SetFirmSetting(Server(), 4, 702, 755, 99, "1");
    {
        warehouse::TDunovartaBBC_Frm labels(nullptr);
        const auto job = FillProtocolLabels(labels, l, "20", "Доставчик ООД");
        EXPECT_EQ(job.Layout, "frxKuvant_Material");
        // Each length is rounded up: 3.2 gives 4 labels, 3.0 stays at 3 and 0.5 gives 1, eight in
        // all.
        EXPECT_EQ(labels.MatLB_CDS.RecordCount(), 4 + 3 + 1);
        labels.MatLB_CDS.First();
        // 1 / 4 = 0.250, written with three decimals. The line's quantity of 12 plays no part in
        // this layout.
        EXPECT_EQ(labels.MatLB_CDS.FieldByName("Barcode").AsString(), "100.403150@0.250");
        EXPECT_EQ(labels.MatLB_CDS.FieldByName("Supplier").AsString(), "20 - Доставчик ООД");
        EXPECT_EQ(labels.MatLB_CDS.FieldByName("DostID").AsString(), "A-100");
        const std::string pdf = reporttest::OutputDir() + "/protocol-roll-labels.pdf";
        labels.ExportPdf(job.Layout, pdf);
        const std::string text = reporttest::PdfText(pdf);
        // The page checks are skipped when no text could be read from the PDF; the export itself
        // runs either way. Eight pages means one label to a page.
        if (!text.empty()) {
            EXPECT_EQ(reporttest::SplitPages(text).size(), 8u);
            EXPECT_NE(text.find("100.403150"), std::string::npos);
        }
    }
    // Material labels: the line's quantity in the barcode, on the configured printer, with no
    // print dialog.
    testkit::SetFirmSetting(Server(), 4, 702, 755, 99, "");
    ProtocolLabelJob printed;
    std::string barcode;
    // The replacement captures local variables by reference, so the former printer has to be put
    // back before this test returns.
    const auto saved = ProtocolLabelPrinter();
    ProtocolLabelPrinter() = [&](warehouse::TDunovartaBBC_Frm& labels,
                                 const ProtocolLabelJob& job) {
        // The job is copied and the barcode read inside the callback, while the labels form is at
        // hand; the checks follow after the click.
        printed = job;
        labels.MatLB_CDS.First();
        barcode = labels.MatLB_CDS.FieldByName("Barcode").AsString();
    };
    f->PrintBCClick();
    ProtocolLabelPrinter() = saved;
    EXPECT_EQ(printed.Layout, "frxMaterialLabel");
    EXPECT_EQ(printed.Printer, "ZDesigner ZT230-200dpi ZPL");
    EXPECT_EQ(barcode, "100.403150@12");
    // One form at most leaves room for the protocol itself but not for a print dialog beside it.
    EXPECT_TRUE(driver_.ShownForms().size() <= 1);
}

TEST_P(ProtocolFromOrders, TheOrdersAnalysisOpensANewProtocolWithItsLines) {
    ASSERT_TRUE(documents::Services().OpenPurchaseProtocolFromOrders);
    documents::ProtocolOrderLine line;
    line.Warehouse = "1";
    line.Material = "100";
    line.Name = "Болт";
    line.Quantity = 4;
    line.Price = 2.5;
    line.VatRate = 20;
    line.Smetka = "304";
    line.Order = "40";
    auto main = ui::MakeForm<testkit::ReopenRecordingMainForm>();
    // The main form is registered before the call because the new protocol is looked for among the
    // application's MDI children, the call itself handing nothing back here.
    ui::App().SetMainForm(main.get());
    documents::Services().OpenPurchaseProtocolFromOrders("20", {line});
    TFmPrtDost* f = nullptr;
    for (ui::Form* w : ui::App().MDIChildren())
        if (auto* p = dynamic_cast<TFmPrtDost*>(w))
            f = p;
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Caption(), "Протокол за получени стоки");
    EXPECT_EQ(f->Tag(), kReceivedProtocolNed);
    // Only the id 20 was passed in, so the name must have been looked up among the seeded
    // customers.
    EXPECT_EQ(f->edNm.Text(), "Доставчик ООД");
    auto& l = *f->Lines();
    ASSERT_EQ(l.RecordCount(), 1);
    l.First();
    EXPECT_EQ(l.FieldByName("Sign").AsString() + "/" + l.FieldByName("Wath").AsString(),
              "97132/205");
    // 4 × 2.5 = 10, and with 20 % VAT 12. The form's total below stays at the 10.00 without VAT.
    EXPECT_DOUBLE_EQ(l.FieldByName("SumaDDS").AsFloat(), 12);
    EXPECT_EQ(f->ObSuma.Text(), "10.00");
    // The protocol is released and the messages processed while the main form is still registered.
    // The registration is then cleared, since main is a local that is destroyed when the test
    // ends.
    f->Release();
    driver_.ProcessMessages();
    ui::App().SetMainForm(nullptr);
}

TEST_P(ProtocolFromOrders, TheSpreadsheetImportNeedsCurrencyRateAndTheDataExchange) {
    auto f = Open();
    f->edvalK.SetText("0");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    // With a rate of 0 the click stops at the message, before any import handler is in place.
    f->ImportXLSClick();
    EXPECT_TRUE(Shown("Посочете валутен курс!"));
    f->edvalK.SetText("1.95583");
    double rate = 0;
    documents::Services().ImportProtocolLinesFromSpreadsheet = [&rate](data::DataSet&, double r) {
        rate = r;
    };
    f->ImportXLSClick();
    documents::Services().ImportProtocolLinesFromSpreadsheet = nullptr;
    EXPECT_DOUBLE_EQ(rate, 1.95583);
    EXPECT_EQ(f->Lines()->RecordCount(), 0);
}

// Parameterised tests belong to the fixture they name, so the derived fixture needs its own line
// and does not repeat the tests of its base.
PELVA_BOTH_MODES(ProtocolFromOrders);
PELVA_BOTH_MODES(ProtocolFromFile);

} // namespace purchase_protocol_orders_test
} // namespace purchases
