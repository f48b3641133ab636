// The retail-chain prints on both roads: the chain unit factor over Mrka_metro, the order-data
// dialog writing its values through the server, the Metro invoice and goods receipt from a stored
// invoice, the Metro reprint's steps, and the chain goods receipt prepared by kind.
#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "common/NumberHelpers.h"
#include "common/ReportSteps.h"
#include "common/Settings.h"
#include "common/TDLGComboBox_Frm.h"
#include "common/WorkSession.h"
#include "platform/core/Format.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/report/Output.h"
#include "platform/report/PreviewModel.h"
#include "printing/ChainGoodsReceipt.h"
#include "printing/ChainPrints.h"
#include "printing/DeliveryAndExportNotes.h"
#include "printing/LayoutPatterns.h"
#include "printing/MetroInvoicePrint.h"
#include "printing/PrintTables.h"
#include "printing/RetailChainLayouts.h"
#include "printing/SalesDocumentPrint.h"
#include "printing/TFmPrnForMetroFk.h"
#include "printing/tests/PostedDocumentFixture.h"
#include "printing/tests/ReportStepRecorder.h"
#include "sales/posting/InvoiceRowViews.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmModes.h"
#include "testing/ReportTestUtil.h"
#include "testing/Workstation.h"

namespace printing {
namespace chain_prints_test {

namespace ir = sales::invoice_rows;
using Items = std::vector<std::string>;

// Base fixture of the chain prints. Every preview is appended to shown_ with the name of its
// layout, so a test can check which documents came out and in what order. Values are written to
// and read from the test database directly, beside the code under test.
class ChainPrints : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        report::SetPreviewWindowFactory([this](ui::Component& owner, report::PageSource& source) {
            // The owner's name identifies the layout, for example "PrnStokovaMetro".
            shown_.push_back({owner.Name(), source.Prepared()});
        });
    }
    void TearDown() override {
        // The factory holds a pointer to this fixture, and the hooks of derived fixtures point at
        // their own members, so both are removed before the object goes away.
        report::SetPreviewWindowFactory(nullptr);
        common::SetReportStepHooks({});
        FirmModes::TearDown();
    }
    void Setting(int a, int b, int c, int d, const std::string& v) {
        // Deleting before inserting lets a test set the same key again without leaving two rows
        // for it.
        Exec("DELETE FROM DBSys.ASYS WHERE VidRab = " + std::to_string(a) +
             " AND SubRab = " + std::to_string(b) + " AND Nomer = " + std::to_string(c) +
             " AND VidNastr = " + std::to_string(d) +
             "; INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES (" +
             std::to_string(a) + ", " + std::to_string(b) + ", " + std::to_string(c) + ", " +
             std::to_string(d) + ", '" + v + "')");
    }
    // A missing row and a null value both come back as an empty string.
    std::string Zip(const std::string& table, const std::string& key) {
        const data::Value v = Value("SELECT Zip FROM DBKart." + table + " WHERE Id = ?", {key});
        return v.IsNull() ? std::string() : v.AsString();
    }
    static std::vector<std::string> Texts(const report::PreparedPages& pages,
                                          const std::string& name) {
        // Goes through all pages in order. A name that was not printed gives an empty list, which
        // the tests use to prove that an item is switched off.
        std::vector<std::string> out;
        for (int p = 0; p < pages.PageCount(); ++p)
            for (const report::PageItem* it : pages.FindItems(p, name))
                out.push_back(it->Text);
        return out;
    }
    std::string PdfText(const report::PreparedPages& pages, const std::string& name) {
        // The name becomes the file name in the temporary folder, so use a different one for each
        // document within a test.
        const std::string pdf = dir_.File(name + ".pdf");
        report::SavePdf(pages, pdf);
        return reporttest::PdfText(pdf);
    }

    struct Shown {
        std::string Layout;
        // Shared ownership keeps the pages alive after the preview call has returned.
        std::shared_ptr<report::PreparedPages> Pages;
    };
    std::vector<Shown> shown_;
    reporttest::TempDir dir_;
};

// ---------------------------------------------------------------- the unit factor

TEST_P(ChainPrints, TheUnitFactorComesFromMrkaMetro) {
    // From and To are SQL keywords and need the quotes. The three rows cover a zero factor, a
    // factor that is not a number and a normal one; unit '9' is left without a row on purpose.
    Exec("INSERT INTO DBKart.Mrka_metro (\"From\", \"To\", K) VALUES ('1', '2', 0),"
         " ('1', '3', 'abc'), ('1', '4', 2.5)");
    const std::string mask = SessionMask(MaskKind::Quantity);
    struct Case {
        const char* to;
        double k, qty, price;
    } cases[] = {
        {"2", 0, 0, 0},              // K 0: nothing in the chain's unit
        {"3", 1, 1.2341, 10},        // K no number: 1
        {"9", 1, 1.2341, 10},        // no row: 1
        {"4", 2.5, 1.2341 * 2.5, 4}, // the factor both ways
    };
    for (const Case& c : cases) {
        // Starting at -1 proves that both outputs are written even when the result is 0.
        double qty = -1, price = -1;
        EXPECT_DOUBLE_EQ(ChainUnitFactor("1", c.to, 1.2341, 10, qty, price), c.k) << c.to;
        EXPECT_DOUBLE_EQ(qty, common::RoundUpByMask(mask, c.qty)) << c.to;
        EXPECT_DOUBLE_EQ(price, c.price) << c.to;
    }
    // Rounded up, never down.
    double qty = 0, price = 0;
    ChainUnitFactor("1", "9", 1.0001, 1, qty, price);
    // Rounding to the nearest would give 1 under a mask with two or three decimals; the result
    // must lie above it.
    EXPECT_GT(qty, 1.0);
}

// ---------------------------------------------------------------- the order-data dialog

TEST_P(ChainPrints, ClosingWhileEditingSavesTheValueAndHandsBackTheRows) {
    // The handler is queued first, because AskChainOrderData returns only after the dialog has
    // closed.
    driver_.OnModal("TFmPrnForMetroFk", [this](ui::Form& f) {
        auto& d = static_cast<TFmPrnForMetroFk&>(f);
        EXPECT_EQ(d.Caption(), "Данни за фактурата Metro");
        EXPECT_EQ(d.Top(), 111);
        EXPECT_EQ(d.Left(), 11);
        ASSERT_TRUE(d.RCDS.Active());
        EXPECT_EQ(d.DBCtrlGrid1.RowCount(), 4);
        EXPECT_EQ(d.DBCtrlGrid1.CellText(0, 0), "Номер на поръчка");
        // The selected row counts from 1, so this is the row with Id 2, while CellText above
        // counts from 0.
        d.DBCtrlGrid1.UserSelectCell(2, 1);
        driver_.SetText(d.DBCtrlGrid1, "4711");
        // The test depends on the row still being in edit: nothing posts it, so the OK button
        // itself has to save the value.
        ASSERT_TRUE(d.RCDS.Editing());
        driver_.Click(d.OKBtn); // the row is still in edit
    });
    std::unique_ptr<data::MemTable> rows;
    ASSERT_TRUE(AskChainOrderData(rows, "tbMetro", "Metro"));
    // Two separate results are checked: the value written to the server's table, and the rows
    // handed back to the caller for printing.
    EXPECT_EQ(Zip("tbMetro", "2"), "4711");
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->RecordCount(), 4);
    rows->SetRecNo(2);
    EXPECT_EQ(rows->FieldByName("Zip").AsString(), "4711");
    EXPECT_EQ(rows->FieldByName("Text").AsString(), "Дата на поръчка");
}

TEST_P(ChainPrints, LeavingTheDialogReturnsFalseAndKeepsTheRowsAsTheyWere) {
    driver_.OnModal("TFmPrnForMetroFk", driver_.PressButton("ExitBtn"));
    std::unique_ptr<data::MemTable> rows;
    EXPECT_FALSE(AskChainOrderData(rows, "TbKaufland", "Кауфланд"));
    // A cancelled dialog leaves the caller's pointer untouched, so it is still null here.
    EXPECT_FALSE(rows);
}

TEST_P(ChainPrints, ARefusedWriteIsShownAndTheDialogStaysOpen) {
    // Noted inside the handler, since the form can no longer be asked once the call has returned.
    bool stayed = false;
    driver_.OnModal("TFmPrnForMetroFk", [&](ui::Form& f) {
        auto& d = static_cast<TFmPrnForMetroFk&>(f);
        ASSERT_TRUE(d.RCDS.Active());
        // The row disappears behind the dialog's back, so the dialog still shows it but the write
        // finds nothing to update.
        Exec("DELETE FROM DBKart.TbAvanti WHERE Id = '3'"); // gone since the dialog opened
        // Queued inside the handler because the message opens on top of the dialog, during the
        // click below.
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        d.DBCtrlGrid1.UserSelectCell(3, 1);
        driver_.SetText(d.DBCtrlGrid1, "ул. Нова 5");
        driver_.Click(d.OKBtn);
        // A modal result of 0 means the dialog has not closed, and the row stays in edit, so the
        // typed value is not lost.
        stayed = d.ModalResult() == 0 && d.RCDS.Editing();
        EXPECT_NE(driver_.LastMessage().find("TbAvanti"), std::string::npos)
            << driver_.LastMessage();
        // Leaving tries the write a second time and raises the message again, which needs an
        // answer of its own.
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.Click(d.ExitBtn); // the write is tried again and, refused, dropped
    });
    std::unique_ptr<data::MemTable> rows;
    EXPECT_FALSE(AskChainOrderData(rows, "TbAvanti", "Аванти"));
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(Value("SELECT Id FROM DBKart.TbAvanti WHERE Id = '3'").IsNull());
}

TEST_P(ChainPrints, NoRowIsAddedOrDeleted) {
    driver_.OnModal("TFmPrnForMetroFk", [&](ui::Form& f) {
        auto& d = static_cast<TFmPrnForMetroFk&>(f);
        d.RCDS.Last();
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.Focus(d.DBCtrlGrid1);
        // A grid often appends a record when the cursor moves down past the end; here that must
        // not leave a new row in edit.
        d.DBCtrlGrid1.HandleKey(ui::VK_DOWN, ui::ssNone); // past the last row
        EXPECT_FALSE(d.RCDS.Editing());
        // Deleting is refused by the data set itself with an exception, not just by the grid's
        // keys.
        EXPECT_THROW(d.RCDS.Delete(), core::Error);
        driver_.Click(d.OKBtn);
    });
    std::unique_ptr<data::MemTable> rows;
    EXPECT_TRUE(AskChainOrderData(rows, "TbCBA", "CBA"));
    EXPECT_EQ(Value("SELECT count(*) FROM DBKart.TbCBA").AsInteger(), 3);
}

TEST_P(ChainPrints, ATableThatCannotBeOpenedSaysSoAndGivesNothing) {
    // The dialog still opens when its table does not, so it has to be closed. Even OK must then
    // return false and give no rows.
    driver_.OnModal("TFmPrnForMetroFk", driver_.PressButton("OKBtn"));
    std::unique_ptr<data::MemTable> rows;
    EXPECT_FALSE(AskChainOrderData(rows, "TbNoSuchChain", "X"));
    EXPECT_EQ(driver_.LastMessage(), "ERROR open over dsp");
    EXPECT_FALSE(rows);
}

// Users of the firm: 21 with the materials' card only, 22 with the sales invoice's right only.
class ChainRights : public ChainPrints {
protected:
    void Prepare(testkit::TestServer& s) override {
        s.AddUser(21, "Иван", "x1234", false, {appserver::kDemoFirmId}, false);
        s.AddUser(22, "Мария", "x1234", false, {appserver::kDemoFirmId}, false);
        // Each user gets one rights row. The tests below depend on 22 holding the sales invoice's
        // right and 21 lacking it.
        s.FirmExec("INSERT INTO DBPelva.Prava (Spotr_Id, Spotr_L1, Spotr_L2, Spotr_L3) VALUES "
                   "(22, 1, 703, 789), (21, 4, 702, 755)");
    }
};

TEST_P(ChainRights, TheSalesRightWritesTheValueOfAnExistingRowOnly) {
    // Everything after this line runs with the rights of user 22.
    Relogin({22, "x1234"});
    driver_.OnModal("TFmPrnForMetroFk", [this](ui::Form& f) {
        auto& d = static_cast<TFmPrnForMetroFk&>(f);
        ASSERT_TRUE(d.RCDS.Active());
        d.DBCtrlGrid1.UserSelectCell(1, 1);
        driver_.SetText(d.DBCtrlGrid1, "K-1");
        driver_.Click(d.OKBtn);
    });
    std::unique_ptr<data::MemTable> rows;
    EXPECT_TRUE(AskChainOrderData(rows, "TbKaufland", "Кауфланд"));
    EXPECT_EQ(Zip("TbKaufland", "1"), "K-1");
    auto& server = Ws().Proxy();
    // The calls below go to the server directly, past the dialog, because the limits have to hold
    // there: no other column, no new row, no other table.
    const std::string key = common::TypedKeyString({common::KeyValue::Unicode("1")});
    EXPECT_FALSE(server.PostFieldsToTable("DBKart", "TbKaufland", key, "Text", "x", false, ";"));
    EXPECT_FALSE(server.PostFieldsToTable("DBKart", "TbKaufland",
                                          common::TypedKeyString({common::KeyValue::Unicode("9")}),
                                          "Zip", "x", true, ";"));
    EXPECT_FALSE(server.PostFieldsToTable("DBKart", "Mrka", key, "Zip", "x", false, ";"));
    // A false result alone would not prove that nothing was written, so the table is read back as
    // well.
    EXPECT_EQ(Value("SELECT count(*) FROM DBKart.TbKaufland").AsInteger(), 3);
    EXPECT_EQ(Value("SELECT Text FROM DBKart.TbKaufland WHERE Id = '1'").AsString(),
              "Номер на доставчик");
}

TEST_P(ChainRights, WithoutARightTheTableDoesNotOpen) {
    // This user has a right, just not one that opens the chain's table, so the outcome is the same
    // as for a table that cannot be opened.
    Relogin({21, "x1234"});
    driver_.OnModal("TFmPrnForMetroFk", driver_.PressButton("OKBtn"));
    std::unique_ptr<data::MemTable> rows;
    EXPECT_FALSE(AskChainOrderData(rows, "tbMetro", "Metro"));
    EXPECT_EQ(driver_.LastMessage(), "ERROR open over dsp");
}

// ---------------------------------------------------------------- the Metro invoice

class MetroInvoice : public ChainPrints {
protected:
    void SetUp() override {
        ChainPrints::SetUp();
        // Sets up the conversion that the prints must show: the item is sold in unit 1, its stack
        // unit is 2 and the factor is 0.5. Ten pieces at 2.00 thus become 10 x 0.5 = 5 stacks at 2
        // / 0.5 = 4.00.
        Exec("INSERT INTO DBKart.Klienty (Id, Text_Text) VALUES ('15', 'Метро Кеш енд Кери');"
             "INSERT INTO DBKart.Mat (Id, Text_Text, AltNum, FirstMr, StekMr) VALUES "
             "('100', 'Кафе', 'M-100', '1', '2');"
             "INSERT OR REPLACE INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES "
             "('1', 'брой', 'бр.'), ('2', 'стек', 'стек');"
             "INSERT INTO DBKart.Mrka_metro (\"From\", \"To\", K) VALUES ('1', '2', 0.5);"
             "UPDATE DBKart.tbMetro SET Zip = CASE Id WHEN '1' THEN '12' WHEN '3' THEN '2024'"
             " WHEN '4' THEN '7' ELSE Zip END;");
        postedtest::StoredDocument d;
        // The tests print by the pair 501, 502, so these keys must stay in step with their calls.
        d.Ned = 789;
        d.Sar1 = 501;
        d.Sar2 = 502;
        // The rows are built with the writers from the posting code, so the test does not repeat
        // the positions of the values.
        ir::HeaderWriter h;
        h.SetWidDoc("1");
        h.SetENDoc("123");
        h.SetDocDate("15.12.2026");
        h.SetTaxEventDate("14.12.2026");
        h.SetCustId("15");
        h.SetCustName("Метро Кеш енд Кери");
        h.SetCustVatNo("BG121644736");
        h.SetCustBulstat("121644736");
        h.SetCustMol("Управител");
        h.SetSumText("20");
        h.SetDDSText("4");
        h.SetSumDDSText("24");
        d.Rows.push_back({ir::kHeader, h.Sud()});
        // The goods row accounts for the whole head: 10 x 2 = 20, with tax of 4 this makes the 24
        // that is later written in words.
        ir::GoodsWriter g;
        g.SetMat_Usl("100");
        g.SetMrka1("1");
        g.SetKol1Text("10");
        g.SetEdCenaText("2");
        g.SetSumaText("20");
        g.SetDDSText("4");
        g.SetOrdinal("1");
        d.Rows.push_back({ir::kGoods, g.Sud()});
        // A text row among the goods makes sure that the prints accept rows without an item.
        ir::TextWriter t;
        t.SetText("Доставка до склада");
        t.SetOrdinal("2");
        d.Rows.push_back({ir::kText, t.Sud()});
        postedtest::StoreDocument(Server(), d);
    }
};

TEST_P(MetroInvoice, OriginalAndCopyThenTheGoodsReceipt) {
    // The third argument picks the copies: 2 gives an original and a copy, 1 the original, 0 a
    // copy. The goods receipt follows in each case.
    PrintMetroInvoice(501, 502, 2, core::EncodeDate(2026, 12, 15), 0);
    // Stops the test here if a preview is missing, since the lines below index all three.
    ASSERT_EQ(shown_.size(), 3u) << driver_.LastMessage();
    EXPECT_EQ(shown_[0].Layout, "FmPrnFaktMetro");
    EXPECT_EQ(shown_[1].Layout, "FmPrnFaktMetro");
    EXPECT_EQ(shown_[2].Layout, "PrnStokovaMetro");
    EXPECT_EQ(Texts(*shown_[0].Pages, "Info"), Items{"ОРИГИНАЛ"});
    EXPECT_EQ(Texts(*shown_[1].Pages, "Info"), Items{"КОПИЕ"});
    // The chain's unit: 10 pieces are 5 stacks at 4.00.
    EXPECT_EQ(Texts(*shown_[0].Pages, "Code_Metro"), Items{"M-100"});
    EXPECT_EQ(Texts(*shown_[0].Pages, "ME"), Items{"стек"});
    EXPECT_EQ(Texts(*shown_[0].Pages, "EdCena_Metro"), Items{"4.00"});
    const std::string invoice = PdfText(*shown_[1].Pages, "metro_copy");
    for (const char* text : {"КОПИЕ", "Дата на данъчното събитие: 14.12.2026", "Кафе"})
        EXPECT_NE(invoice.find(text), std::string::npos) << text;
    // The order data typed for the chain and the total in words.
    EXPECT_EQ(Texts(*shown_[0].Pages, "Text1"), Items{"Номер на поръчка"});
    EXPECT_EQ(Texts(*shown_[0].Pages, "Zip1"), Items{"12"});
    EXPECT_EQ(Texts(*shown_[0].Pages, "Zip3"), Items{"2024"});
    EXPECT_TRUE(Texts(*shown_[0].Pages, "Zip4").empty()); // the branch line is off
    const Items words = Texts(*shown_[0].Pages, "Slovom");
    ASSERT_EQ(words.size(), 1u);
    EXPECT_EQ(words[0], "Двадесет и четири лева и 00 стотинки") << words[0];
    const std::string receipt = PdfText(*shown_[2].Pages, "metro_receipt");
    EXPECT_NE(receipt.find("СТОКОВА РАЗПИСКА"), std::string::npos);
    // Without a branch row: the left caption stays, the right one reads "БУЛСТАТ:".
    EXPECT_NE(receipt.find("Телефон"), std::string::npos);
    EXPECT_NE(receipt.find("БУЛСТАТ:"), std::string::npos);
}

TEST_P(MetroInvoice, ACopyIsOnePreviewMarkedCopy) {
    // Mode 0 leaves out the original; the goods receipt is still printed after the single copy.
    PrintMetroInvoice(501, 502, 0, core::EncodeDate(2026, 12, 15), 0);
    ASSERT_EQ(shown_.size(), 2u);
    EXPECT_EQ(Texts(*shown_[0].Pages, "Info"), Items{"КОПИЕ"});
    EXPECT_EQ(shown_[1].Layout, "PrnStokovaMetro");
}

TEST_P(MetroInvoice, AnUnknownInvoiceSaysSoAndPrintsNothing) {
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    // No invoice is stored under 9, 9. The message must come before any layout is shown, so shown_
    // stays empty.
    PrintMetroInvoice(9, 9, 1, core::EncodeDate(2026, 12, 15), 0);
    EXPECT_EQ(driver_.LastMessage(), "Няма такъв номер фактура!");
    EXPECT_TRUE(shown_.empty());
}

TEST_P(MetroInvoice, APrintKindOtherThanZeroPreviewsNothing) {
    // The invoice exists, so the empty result comes from the last argument alone, and it comes
    // without a message.
    PrintMetroInvoice(501, 502, 1, core::EncodeDate(2026, 12, 15), 3);
    EXPECT_TRUE(shown_.empty());
    EXPECT_TRUE(driver_.Messages().empty());
}

// The receipt's head from a head row like the server's.
class MetroReceipt : public ChainPrints {
protected:
    // Builds the head table by hand so that the preparation can be tested without an invoice. The
    // values must follow the order of the field names. NoCustK "15" and Zip4 "7" together name the
    // branch that the preparation looks up.
    auto Receipt() {
        auto r = ui::MakeForm<TPrnStokovaMetro>();
        for (const char* f : {"NM1", "Addr1", "City1", "Bulstat1", "DanN1", "MOL1", "NM2", "Addr2",
                              "Bulstat2", "DanN2", "MOL2", "NoCustK", "Zip1", "Zip3", "Zip4"})
            r->tbPrintF.AddFieldDef(f, data::FieldType::String, 120);
        r->tbPrintF.CreateDataSet();
        r->tbPrintF.AppendRecord({"Метро - Варна", "ул. Клиентска 1", "Варна", "121644736",
                                  "BG121644736", "Иван", "Пелва ЕООД", "София", "123456789",
                                  "BG123456789", "Петър", "15", "12", "2024", "7"});
        return r;
    }
    std::string H(TPrnStokovaMetro& r, const char* f) {
        return r.tbPrintF.FieldByName(f).AsString();
    }
};

TEST_P(MetroReceipt, WithoutABranchRowTheBranchFieldsAreEmptied) {
    auto r = Receipt();
    PrepareMetroGoodsReceipt(*r);
    // Put together from three order values: Zip1 "12", Zip4 "7" and Zip3 "2024".
    EXPECT_EQ(H(*r, "Zip3"), "12/7.2024");
    EXPECT_EQ(r->QRLabel8.Caption(), "Телефон");
    EXPECT_EQ(r->QRLabel16.Caption(), "БУЛСТАТ:");
    // With no branch row found, the client's own address and number are emptied rather than left
    // in the branch's place; the name stays.
    for (const char* f : {"City1", "Addr1", "Bulstat1"})
        EXPECT_EQ(H(*r, f), "") << f;
    EXPECT_EQ(H(*r, "NM1"), "Метро - Варна");
}

TEST_P(MetroReceipt, TheHeadOfficeSwapPutsTheBranchIntoPartyTwo) {
    // The second branch has the same client and another id, so picking a row by client alone could
    // give the wrong address.
    Exec("INSERT INTO DBKart.Podelenia (CuId, Id, City, Addr, Tel) VALUES "
         "('15', '7', 'Русе', 'бул. Липник 1', '082 123'), ('15', '8', 'Плевен', 'x', 'y')");
    // With this setting party one is moved to party two and the chain's head office takes its
    // place.
    Setting(1, 703, 789, 4054, "True");
    auto r = Receipt();
    PrepareMetroGoodsReceipt(*r);
    EXPECT_EQ(r->QRLabel8.Caption(), "БУЛСТАТ:");
    EXPECT_EQ(H(*r, "NM2"), "Метро - Варна");
    EXPECT_EQ(H(*r, "DanN2"), "BG121644736");
    EXPECT_EQ(H(*r, "MOL2"), "Иван");
    // The address comes from the branch row and not from the client's head data, and Bulstat2
    // carries the branch's telephone.
    EXPECT_EQ(H(*r, "Addr2"), "бул. Липник 1");
    EXPECT_EQ(H(*r, "Bulstat2"), "082 123");
    // The head office data are fixed texts of the print. No responsible person is among them, so
    // MOL1 has to be emptied and not left with "Иван".
    EXPECT_EQ(H(*r, "NM1"), "МЕТРО КЕШ ЕНД КЕРИ БЪЛГАРИЯ ЕООД");
    EXPECT_EQ(H(*r, "Addr1"), "БУЛ.\"ЦАРИГРАДСКО ШОСЕ 7-11КМ\"");
    EXPECT_EQ(H(*r, "Bulstat1"), "121644736");
    EXPECT_EQ(H(*r, "DanN1"), "BG121644736");
    EXPECT_EQ(H(*r, "MOL1"), "");
}

TEST_P(MetroReceipt, ABranchIdCannotChangeTheBranchRead) {
    Exec("INSERT INTO DBKart.Podelenia (CuId, Id, City, Addr, Tel) VALUES "
         "('15', '7', 'Русе', 'бул. Липник 1', '082 123')");
    auto r = Receipt();
    r->tbPrintF.Edit();
    // The value contains quotes and a condition. It must be compared as one plain id, which no
    // branch has, so the receipt ends up as it does without a branch. Were the condition to take
    // effect, the stored branch would be found and City1 would be filled.
    r->tbPrintF.FieldByName("Zip4").SetValue(std::string("7') OR ('1'='1"));
    r->tbPrintF.Post();
    PrepareMetroGoodsReceipt(*r);
    EXPECT_EQ(r->QRLabel8.Caption(), "Телефон");
    EXPECT_EQ(H(*r, "City1"), "");
}

// ---------------------------------------------------------------- the Metro reprint

struct ScriptedSteps {
    // The answers of a reprint, each list used from the front: the numbers typed, the button
    // pressed at each copies question and the choice made there.
    std::deque<std::string> numbers;
    std::deque<int> steps, choices;
    bool confirm = true;
    // What the reprint did, in order: its calls, and the lines it added to the summary.
    Items calls, summary;

    // The hooks capture this object, so it must outlive them; the fixture's TearDown removes them
    // first.
    common::ReportStepHooks Hooks() {
        // Starts from the hooks that only record and replaces the questions that need scripted
        // answers.
        common::ReportStepHooks h = layouttest::RecordingReportSteps(calls, summary);
        h.ConfirmReportCreation = [this] {
            calls.push_back("confirm");
            return confirm;
        };
        h.AskDocumentNumber = [this](const std::string& table, const std::string& title,
                                     std::string& number, bool) {
            calls.push_back("number " + table + " " + title);
            // Running out of numbers acts like a user who leaves the question, so a reprint that
            // keeps asking comes to an end.
            if (numbers.empty())
                return false;
            number = numbers.front();
            numbers.pop_front();
            return true;
        };
        h.AskOriginalAndCopyStep = [this](int& mode, bool back) {
            // Recorded before Step changes the mode, so the call list shows the value the question
            // was opened with.
            calls.push_back("copies " + std::to_string(mode) + (back ? " back" : ""));
            return Step(mode);
        };
        h.AskOriginalCopyOrNoneStep = [this](int& choice, bool back) {
            calls.push_back(std::string("copy-or-none") + (back ? " back" : ""));
            return Step(choice);
        };
        return h;
    }
    int Step(int& value) {
        // The choice is applied even when the step is Back, so a script with a Back needs a choice
        // for that step too.
        if (!choices.empty()) {
            value = choices.front();
            choices.pop_front();
        }
        // With no step left the answer is to exit, which ends a loop that asks more often than the
        // script expects.
        if (steps.empty())
            return common::srExit;
        const int r = steps.front();
        steps.pop_front();
        return r;
    }
};

class MetroReprint : public MetroInvoice {
protected:
    void SetUp() override {
        MetroInvoice::SetUp();
        // The reprint starts from a document number; this table leads from 0000000123 to the keys
        // 501, 502 of the stored invoice. The number has its leading zeros here.
        Exec("CREATE TABLE DBPelva.F_PROD (NDoc VARCHAR(10) NOT NULL PRIMARY KEY, Ned INTEGER,"
             " OtData DATE, Sar1 INTEGER, Sar2 INTEGER);"
             "INSERT INTO DBPelva.F_PROD VALUES ('0000000123', 789, '2026-12-15', 501, 502);");
        // Installed after the base SetUp; the base TearDown clears them again.
        common::SetReportStepHooks(steps_.Hooks());
    }
    ScriptedSteps steps_;
};

TEST_P(MetroReprint, BackInTheCopiesReturnsToTheNumber) {
    steps_.numbers = {"0000000999", "0000000123"};
    // First round: number 999, choice 0, Back. Second round: number 123, choice 1, OK. The unknown
    // first number causes no message, because it is given up before any invoice is looked for.
    steps_.steps = {common::srBack, common::srOk};
    steps_.choices = {0, 1};
    driver_.OnModal("TFmPrnForMetroFk", driver_.PressButton("OKBtn"));
    ReprintInvoiceMetro("795. Метро");
    EXPECT_EQ(steps_.calls,
              (Items{"open 795. Метро", "number F_Prod Фактура за продажба", "copies 0 back",
                     "number F_Prod Фактура за продажба", "copies 0 back", "confirm", "close"}));
    // The summary is written only once the questions are done, so the abandoned number does not
    // appear in it.
    EXPECT_EQ(steps_.summary, (Items{"Фактура - номер=0000000123", "Отпечатване на=ОРИГИНАЛ"}));
    ASSERT_EQ(shown_.size(), 2u); // the original, then the goods receipt
    EXPECT_EQ(Texts(*shown_[0].Pages, "Info"), Items{"ОРИГИНАЛ"});
}

TEST_P(MetroReprint, UnknownNumberSaysSoAfterTheQuestions) {
    steps_.numbers = {"0000000999"};
    steps_.steps = {common::srOk};
    // The order data is asked before the invoice is looked up, so this dialog needs an answer even
    // for an unknown number.
    driver_.OnModal("TFmPrnForMetroFk", driver_.PressButton("OKBtn"));
    ReprintInvoiceMetro("T");
    EXPECT_EQ(driver_.LastMessage(), "Няма такъв номер фактура!");
    EXPECT_TRUE(shown_.empty());
}

TEST_P(MetroReprint, LeavingTheOrderDataPrintsNothing) {
    steps_.numbers = {"0000000123"};
    steps_.steps = {common::srOk};
    driver_.OnModal("TFmPrnForMetroFk", driver_.PressButton("ExitBtn"));
    ReprintInvoiceMetro("T");
    EXPECT_TRUE(shown_.empty());
    // The report must be closed on this way out as well, or its opening call would stay unmatched.
    EXPECT_EQ(steps_.calls.back(), "close");
}

TEST_P(MetroReprint, TheThreeAnswersOfTheCopyOrNoneQuestion) {
    // This setting replaces the usual copies question with the one that also offers no invoice at
    // all.
    Setting(1, 703, 789, 3017, "True");
    struct Case {
        int answer;
        const char* info; // nullptr: nothing printed
        const char* summary;
    } cases[] = {{1, "ОРИГИНАЛ", "ОРИГИНАЛ"}, {2, "КОПИЕ", "КОПИЕ"}, {3, nullptr, nullptr}};
    for (const Case& c : cases) {
        // The cases share one fixture, so what the previous case showed and summed up is cleared
        // before each run.
        shown_.clear();
        steps_.summary.clear();
        steps_.numbers = {"0000000123"};
        steps_.steps = {common::srOk};
        steps_.choices = {c.answer};
        // With the third answer the order dialog is not expected, so no answer is queued for it.
        if (c.info)
            driver_.OnModal("TFmPrnForMetroFk", driver_.PressButton("OKBtn"));
        ReprintInvoiceMetro("T");
        if (!c.info) {
            EXPECT_TRUE(shown_.empty()) << c.answer;
            EXPECT_EQ(steps_.summary, Items{"Фактура - номер=0000000123"});
            continue;
        }
        ASSERT_EQ(shown_.size(), 2u) << c.answer;
        EXPECT_EQ(Texts(*shown_[0].Pages, "Info"), Items{c.info}) << c.answer;
        EXPECT_EQ(steps_.summary.back(), std::string("Отпечатване на=") + c.summary);
    }
}

// ---------------------------------------------------------------- the chain goods receipt

class ChainReceipt : public ChainPrints {
protected:
    void SetUp() override {
        ChainPrints::SetUp();
        // Each item covers one case. A1: factor 0.25 and a leap-year February. A2: factor 0 and a
        // common year. A3: month 13, which does not exist. A4: no factor row, and GodnostTP 1
        // where the others have 2.
        Exec("INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr, Plus2, GodnostTP, FixGodnost) VALUES"
             " ('A1', 'Сирене', '1', '2', 2, '02.2024'),"
             " ('A2', 'Кашкавал', '1', '3', 2, '02.2023'),"
             " ('A3', 'Масло', '1', '2', 2, '13.2024'),"
             " ('A4', 'Мляко', '1', '4', 1, '31.12.2025');"
             "INSERT OR REPLACE INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES "
             "('1', 'брой', 'бр.'), ('2', 'кашон', 'каш.'), ('3', 'стек', 'ст.'),"
             " ('4', 'палет', 'пал.');"
             "INSERT INTO DBKart.Mrka_metro (\"From\", \"To\", K) VALUES ('1', '2', 0.25),"
             " ('1', '3', 0);"
             "INSERT INTO DBKart.ExtendMat (ID, E11) VALUES ('A1', 'K-777');"
             "UPDATE DBKart.TbKaufland SET Zip = CASE Id WHEN '1' THEN 'D-55' WHEN '2'"
             " THEN 'P-9' ELSE 'Склад Пловдив' END;"
             "UPDATE DBKart.TbKarfur SET Zip = CASE Id WHEN '1' THEN 'C-1' WHEN '2'"
             " THEN 'P-2' ELSE 'Склад София' END;");
        // The two tables are local and only feed the job. The tests read the job's own copies,
        // which remain as long as job_ does.
        data::MemTable h, r;
        for (const char* f :
             {"WidDoc", "NoDoc", "DateDoc", "Zip", "Nm1", "Addr1", "Bulstat1", "DanN1", "MOL1",
              "Nm2", "Addr2", "Bulstat2", "DanN2", "MOL2", "PoluchilAddr", "ARH"})
            h.AddFieldDef(f, data::FieldType::String, 120);
        h.CreateDataSet();
        h.AppendRecord({"ФАКТУРА", "0000000042", "15.12.2026", "", "Кауфланд - Пловдив",
                        "ул. Клиентска 1", "", "", "", "Пелва ЕООД", "София", "", "", "",
                        "бул. Получател 9", "501-502"});
        r.AddFieldDef("No", data::FieldType::Integer);
        r.AddFieldDef("RowType", data::FieldType::Integer);
        for (const char* f :
             {"Id", "Text", "Mrka1", "Mrka2", "skod", "DostKod", "Partida", "OtsGrp"})
            r.AddFieldDef(f, data::FieldType::String, 60);
        for (const char* f : {"Kol1", "Kol2", "Koef", "EdCena"})
            r.AddFieldDef(f, data::FieldType::Float);
        r.CreateDataSet();
        // RowType 22 marks goods and 24 a text row. The batch comes in two ways: joined to the
        // code as "A2.B7", or in Partida as "L1" for A4.
        r.AppendRecord({1, 22, "A1", "Сирене", "бр.", "", "", "A1", "", "", 12.0, 0.0, 0.0, 5.0});
        r.AppendRecord({2, 24, "", "Текстов ред", "", "", "", "", "", "", 0.0, 0.0, 0.0, 0.0});
        r.AppendRecord(
            {3, 22, "A2", "Кашкавал", "бр.", "", "", "A2.B7", "", "", 4.0, 0.0, 0.0, 8.0});
        r.AppendRecord({4, 22, "A3", "Масло", "бр.", "", "", "A3", "", "", 1.0, 0.0, 0.0, 1.0});
        r.AppendRecord({5, 22, "A4", "Мляко", "бр.", "", "", "A4", "L1", "", 1.0, 0.0, 0.0, 1.0});
        job_ = std::make_unique<PrintJobTables>(common::WorkSession(), h, r, false);
    }
    std::string RowsTable() { return job_->RowsTable(); }
    // The job's tables are temporary ones, so they are read through the same work session that was
    // used to make them.
    data::Value Temp(const std::string& sql) { return common::WorkSession().Db().QueryValue(sql); }
    std::unique_ptr<PrintJobTables> job_;
};

TEST_P(ChainReceipt, KauflandRowsSplitBatchesConvertUnitsAndShowShelfLife) {
    SalesPrintHeader h;
    h.NoEkrD = 789;
    driver_.OnModal("TFmPrnForMetroFk", driver_.PressButton("OKBtn"));
    // Kind 4 selects the chain, and with it the order table, the captions and the layout's bands.
    PrintChainGoodsReceipt(job_->Suffix(), 4, h);
    ASSERT_EQ(shown_.size(), 1u) << driver_.LastMessage();
    const report::PreparedPages& p = *shown_[0].Pages;
    EXPECT_EQ(Texts(p, "WidDoc"), Items{"СКЛАДОВА РАЗПИСКА"});
    EXPECT_EQ(Texts(p, "DostNum"), Items{"Номер в Kaufland: D-55"});
    EXPECT_EQ(Texts(p, "KrCap"), Items{"По поръчка номер: P-9"});
    EXPECT_EQ(Texts(p, "Address_Text"), Items{"Склад Пловдив"});
    // No text row, on the receipt or left in the row table.
    EXPECT_EQ(Texts(p, "Mat"), (Items{"Сирене", "Кашкавал", "Масло", "Мляко"}));
    // The text row has to be removed from the job's table itself, not merely skipped by the
    // layout.
    EXPECT_EQ(
        Temp("SELECT count(*) FROM temp.\"" + RowsTable() + "\" WHERE RowType = 24").AsInteger(),
        0);
    // February of a leap year and of a common year; an invalid month is reported and left out.
    EXPECT_EQ(Texts(p, "OtsGrp"), (Items{"29.02.2024", "28.02.2023", "", ""}));
    // Both ways of giving a batch end in the same form, code and batch with a slash. Items without
    // one keep the bare code.
    EXPECT_EQ(Texts(p, "DostKod"), (Items{"A1", "A2/B7", "A3", "A4/L1"}));
    // The unit is printed with its full name from Text_Text, not the short one that Mrka1 carries.
    EXPECT_EQ(Texts(p, "Mrka2"), (Items{"кашон", "стек", "кашон", "палет"}));
    bool reported = false;
    // Other messages may be shown during the print, so the list is searched for the one that names
    // the bad period.
    for (const auto& m : driver_.Messages())
        reported = reported || m.Text.find("гар.период:13.2024") != std::string::npos;
    EXPECT_TRUE(reported);
    // K 0.25: 12 pieces are 3 boxes, Koef 4; K 0: Koef 0 and Kol2 0.
    const std::string qty = SessionMask(MaskKind::Quantity);
    ASSERT_EQ(Texts(p, "Kol2").size(), 4u);
    EXPECT_EQ(Texts(p, "Kol2")[0], core::FormatFloat(qty, 3));
    EXPECT_EQ(Texts(p, "Kol2")[1], core::FormatFloat(qty, 0));
    // Koef is the inverse of the factor, 1 / 0.25 = 4 pieces to a box. Row 3 below is A2, since
    // the text row had taken number 2.
    EXPECT_DOUBLE_EQ(Temp("SELECT Koef FROM temp.\"" + RowsTable() + "\" WHERE No = 1").AsFloat(),
                     4.0);
    EXPECT_DOUBLE_EQ(Temp("SELECT Koef FROM temp.\"" + RowsTable() + "\" WHERE No = 3").AsFloat(),
                     0.0);
}

TEST_P(ChainReceipt, CarrefourPrintsItsBandsAndTheDeliveryAddress) {
    SalesPrintHeader h;
    h.NoEkrD = 789;
    driver_.OnModal("TFmPrnForMetroFk", driver_.PressButton("OKBtn"));
    PrintChainGoodsReceipt(job_->Suffix(), 6, h);
    ASSERT_EQ(shown_.size(), 1u) << driver_.LastMessage();
    const report::PreparedPages& p = *shown_[0].Pages;
    // Kind 6 prints its goods through another band: the usual item names are absent, and KText
    // appears once for each of the four goods rows.
    EXPECT_TRUE(Texts(p, "Mat").empty());
    EXPECT_EQ(Texts(p, "KText").size(), 4u);
    // The address is the recipient's from the document head, although the chain's order table
    // holds a warehouse of its own in row 3.
    EXPECT_EQ(Texts(p, "Address_Text"), Items{"бул. Получател 9"});
    const std::string pdf = PdfText(p, "carrefour_receipt");
    for (const char* text :
         {"СТОКОВА РАЗПИСКА", "Номер в Карфур: C-1", "бул. Получател 9", "АМБАЛАЖ"})
        EXPECT_NE(pdf.find(text), std::string::npos) << text;
}

TEST_P(ChainReceipt, LeavingTheOrderDataPrintsNoReceipt) {
    SalesPrintHeader h;
    h.NoEkrD = 789;
    // The order data is asked before the receipt is built, so leaving it must stop the print
    // without a preview.
    driver_.OnModal("TFmPrnForMetroFk", driver_.PressButton("ExitBtn"));
    PrintChainGoodsReceipt(job_->Suffix(), 4, h);
    EXPECT_TRUE(shown_.empty());
}

TEST_P(ChainReceipt, AnOrderTakesTheChainArticleNumberFromTheExtendedCard) {
    Setting(1, 703, 789, 3029, "True");
    SalesPrintHeader h;
    // For document 610 the kind passed below is 0; the chain is chosen in the combo box instead,
    // so two dialogs follow each other.
    h.NoEkrD = 610;
    driver_.OnModal("TDLGComboBox_Frm", [this](ui::Form& f) {
        auto& d = static_cast<common::TDLGComboBox_Frm&>(f);
        EXPECT_EQ(d.CBox.Items().Count(), 11);
        // Entry 6 must lead to field E11 of the extended card, the one filled for A1. A shift in
        // the list would read an empty field.
        driver_.Select(d.CBox, 6); // "Карфур": E11
        driver_.Click(d.OkBtn);
    });
    driver_.OnModal("TFmPrnForMetroFk", driver_.PressButton("OKBtn"));
    PrintChainGoodsReceipt(job_->Suffix(), 0, h);
    ASSERT_EQ(shown_.size(), 1u) << driver_.LastMessage();
    EXPECT_EQ(Texts(*shown_[0].Pages, "KId").front(), "K-777");
    // The chain's number is printed in KId alone; the supplier code in the row table must stay as
    // it was.
    EXPECT_EQ(Temp("SELECT DostKod FROM temp.\"" + RowsTable() + "\" WHERE No = 1").AsString(),
              "A1");
}

TEST_P(ChainReceipt, ThePartiesSwapForAvantiWithTheSetting) {
    Setting(1, 703, 789, 4054, "True");
    auto r = ui::MakeForm<TPrnSklKaufland_Frm>();
    // The layout is opened on the job's tables by hand, so the head can be prepared and read
    // without a dialog or a preview.
    r->OpenPrintTables(job_->HeadTable(), job_->RowsTable());
    PrepareChainReceiptHead(*r, 3, "S1", "O1", "Склад Русе");
    r->HeadTb.First();
    EXPECT_EQ(r->HeadTb.FieldByName("Nm1").AsString(), "АВАНТИ-777 ЕООД");
    EXPECT_EQ(r->HeadTb.FieldByName("DanN1").AsString(), "BG105568755");
    // The former party one, with its name and address, moves to party two. Its place goes to the
    // chain's fixed data and to the warehouse passed in the call.
    EXPECT_EQ(r->HeadTb.FieldByName("Nm2").AsString(), "Кауфланд - Пловдив");
    EXPECT_EQ(r->HeadTb.FieldByName("Addr2").AsString(), "ул. Клиентска 1");
    EXPECT_EQ(r->HeadTb.FieldByName("Addr1").AsString(), "Склад Русе");
    EXPECT_EQ(r->ArtNomKauf.Caption(), "Арт.№");
    EXPECT_EQ(r->DostNum.Caption(), "Номер в Аванти: S1");
}

TEST(ShelfLifeMonthForm, TheMonthFormBecomesTheMonthsLastDay) {
    struct Case {
        const char* in;
        // No value means the period could not be read: a month above 12, letters or a wrong
        // separator. An empty text and a full date are valid and returned as they are.
        std::optional<std::string> out;
    } cases[] = {{"02.2024", "29.02.2024"},    {"02.2023", "28.02.2023"},
                 {"12.2025", "31.12.2025"},    {"13.2024", std::nullopt},
                 {"ab.2024", std::nullopt},    {"02-2024", std::nullopt},
                 {"31.12.2025", "31.12.2025"}, {"", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(ChainShelfLife(c.in), c.out) << c.in;
}

// A TEST_P suite runs only once it is instantiated, and a derived fixture is a suite of its own. A
// new fixture class therefore needs its own line here, even if its base is already listed.
PELVA_BOTH_MODES(ChainPrints);
PELVA_BOTH_MODES(ChainRights);
PELVA_BOTH_MODES(MetroInvoice);
PELVA_BOTH_MODES(MetroReceipt);
PELVA_BOTH_MODES(MetroReprint);
PELVA_BOTH_MODES(ChainReceipt);

} // namespace chain_prints_test
} // namespace printing
