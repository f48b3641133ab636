// The protocol of goods issued by invoice on both roads: goods lines from the line dialog with
// their entry checks, the issue against an invoice that lists what is left to hand over, the
// records and the save that posts the cost and clears the invoice's settlement.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/CatalogLookupImpl.h"
#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "documents/DocumentProcedures.h"
#include "documents/DocumentServices.h"
#include "ledger/AccountLookups.h"
#include "platform/core/DateTime.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/FieldReads.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "testing/AfterSaveAnswers.h"
#include "testing/DocumentWindowModes.h"
#include "testing/FirmModes.h"
#include "testing/MainWindowMessages.h"
#include "testing/PickLists.h"
#include "testing/SalesInvoices9721.h"
#include "testing/SavedDocuments.h"
#include "testing/StockMovements.h"
#include "testing/WorkYear.h"
#include "warehouse/issues/IssueByInvoiceGoods.h"
#include "warehouse/issues/TFmProt_Izp.h"
#include "warehouse/issues/TFmStoki_9723.h"
#include "warehouse/issues/TfmFakturi_9723.h"

namespace warehouse {
namespace issue_by_invoice_window_test {

using data::TextOrEmpty;

// Fixture for the tests of the protocol window and its two dialogs. SetUp fills the catalogs and
// accounts and replaces the service hooks, the helpers bring in stock and invoice 1500, and Open
// gives a window with its dates typed. Dialogs are modal, so a test must queue its answers in
// driver_ before the call that opens them. Both roads write to the table behind Lines(), from
// which the records and the save are made.
class IssueByInvoiceWindow : public testkit::DocumentWindowModes {
protected:
    void SetUp() override {
        DocumentWindowModes::SetUp();
        testkit::UseWorkYear({.Year = 2024, .FirstYear = 2012, .CurrencyAmounts = false});
        // The accounts set here come back in the expected lines and postings: 304 for the goods,
        // 702 as Smetka_Pr, 3043 as Smetka_X and 3042 as Smetka_Y. Changing one means changing
        // those checks as well.
        Exec("INSERT INTO DBKart.Klienty (Id, Text_Text) VALUES ('15', 'Алфа ООД');"
             "INSERT INTO DBKart.Skld (Id, Text_Text) VALUES ('1', 'Централен'), ('5', 'Пети');"
             "INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr, Smetka304, Smetka304_Pr) VALUES "
             "('100', 'Болт', '1', '304', '702'), ('101', 'Гайка', '1', '304', '702');"
             "INSERT OR REPLACE INTO DBSys.ParamAcc (No, Sm, An1, An2, An3, An4, An5) VALUES "
             "(205, '304', '', '', '', '', ''), (33, '3043', '', '', '', '', ''), "
             "(39, '3042', '', '', '', '', '');"
             "INSERT OR REPLACE INTO DBKont.ForGroup30 (Smetka, Kind, Sklad, Mat) VALUES "
             "('304', 'S', 1, 2);"
             "INSERT INTO DBSys.DDS_Period (PYear, PID, PStart, PFinish) VALUES "
             "(2024, 3, '2024-03-01', '2024-03-31')");
        // The lookup gets a pointer to a member of this fixture, so it has to be withdrawn in
        // TearDown before the fixture is destroyed.
        common::SetCatalogLookup(&lookup_);
        documents::InstallMaterialAccountLookup();
        auto& services = documents::Services();
        // An empty function takes the print call, so a save in a test prints nothing.
        services.PrintPostedDocument = [](std::int64_t, bool, const std::string&, core::DateTime,
                                          std::int64_t, std::int64_t) {};
        // The posting schemes leave the proposed path as it is.
        services.ResolvePostingScheme = [](const std::string&, std::string&) {};
        // Leaves the string passed by reference untouched and asks nothing, so no extra modal
        // answer is needed for it.
        services.AskPostingMethod = [](bool, std::string&) {};
    }
    // The lookups and services live outside the fixture. Left in place, they would carry over into
    // the next test, and the catalog lookup would point to a destroyed member.
    void TearDown() override {
        common::SetCatalogLookup(nullptr);
        ledger::SetMaterialAccountLookup(nullptr);
        auto& services = documents::Services();
        services.PrintPostedDocument = nullptr;
        services.ResolvePostingScheme = nullptr;
        services.AskPostingMethod = nullptr;
        DocumentWindowModes::TearDown();
    }
    // `quantity` pieces of the article worth `value` brought into the warehouse on 01.03.2024.
    void Stock(const std::string& warehouse, const std::string& article, double value,
               double quantity) {
        // The value is for the whole quantity, not per piece: 50 for 10 pieces gives the average
        // price of 5 that the cost checks count on. A failed ASSERT leaves just this helper, and
        // the calling test goes on.
        std::string why;
        ASSERT_TRUE(testkit::PostStockMovement(common::ConnectedServer(),
                                               {"304", warehouse, article}, {"401", "", ""}, value,
                                               quantity, "01.03.2024", &why))
            << why;
    }
    // With its default rows the invoice has number 1500, client 15 and a total of 60, and leaves
    // five pieces of article 100 at a price of 10 to issue. The invoice test below depends on
    // these figures.
    void SaveInvoice1500() {
        std::int64_t sar1 = 0, sar2 = 0;
        std::string why;
        ASSERT_TRUE(testkit::SaveThroughSobra(common::ConnectedServer(), 9721,
                                              testkit::DocumentStream(testkit::Invoice9721Rows({})),
                                              sar1, sar2, &why))
            << why;
    }
    // Fields are filled as a user would, with the focus moved on after typing. The last Focus
    // leaves the second date field, so its text is entered before a test goes on. The document
    // number is not typed here.
    ui::Owned<TFmProt_Izp> Open() {
        auto f = ui::MakeForm<TFmProt_Izp>();
        f->Show();
        driver_.Focus(f->SchDate);
        driver_.SetText(f->SchDate, "15.03.2024");
        driver_.Focus(f->MaskEditd);
        driver_.SetText(f->MaskEditd, "15.03.2024");
        driver_.Focus(f->ENDoc);
        return f;
    }
    // The goods line dialog answered with the fields given (an empty one is left untouched).
    void GoodsLine(const std::string& article, const std::string& quantity,
                   std::string* startWarehouse = nullptr, const std::string& warehouse = "") {
        // The answer runs later, when the dialog opens, so the texts are captured by copy. The
        // startWarehouse pointer is copied too, and its target must live until AddGoodsLines has
        // returned.
        driver_.OnModal("TFmStoki_9723", [=, this](ui::Form& form) {
            auto& d = static_cast<TFmStoki_9723&>(form);
            // Read before anything is typed, so it holds the warehouse the dialog itself started
            // with.
            if (startWarehouse)
                *startWarehouse = d.edSkld.Text();
            if (!warehouse.empty()) {
                driver_.Focus(d.edSkld);
                driver_.SetText(d.edSkld, warehouse);
            }
            // The article comes after the warehouse because its stock is checked when the focus
            // leaves this field, and that stock depends on the warehouse.
            driver_.Focus(d.edMat);
            driver_.SetText(d.edMat, article);
            driver_.Focus(d.edKol);
            driver_.SetText(d.edKol, quantity);
            driver_.Focus(d.edCust);
            driver_.SetText(d.edCust, "15");
            driver_.Focus(d.edFakt);
            driver_.SetText(d.edFakt, "1500");
            driver_.Click(d.OkBtn);
        });
    }
    // Looks for the exact text among all messages gathered so far, so one shown earlier in the
    // same test also counts. Where that matters, compare the number of messages before and after.
    bool Shown(const std::string& text) const {
        return std::any_of(driver_.Messages().begin(), driver_.Messages().end(),
                           [&text](const auto& m) { return m.Text == text; });
    }
    // Queues the answer and returns at once. It has to be called before the step that shows the
    // message.
    void AnswerOk() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }

    common::CatalogLookupImpl lookup_;
};

TEST_P(IssueByInvoiceWindow, GoodsLinesFollowTheWarehouseAndGiveTheRecords) {
    Stock("5", "100", 50, 10);
    Stock("5", "101", 12, 4);
    auto f = Open();
    // Starts as "?" so that an answer that never ran cannot pass for an empty warehouse.
    std::string firstStart = "?", secondStart = "?";
    // Answers are used in the order the dialogs open: line, question, line, question, and at last
    // SpeedButton1, which ends AddGoodsLines without a third line.
    GoodsLine("100", "2", &firstStart, "5");
    // Invoice 1500 holds nothing to issue: the question is answered "Да" and the line kept.
    driver_.OnModal("TDlgForm", driver_.PressButton("YesBtn"));
    GoodsLine("101", "1", &secondStart);
    driver_.OnModal("TDlgForm", driver_.PressButton("YesBtn"));
    driver_.OnModal("TFmStoki_9723", driver_.PressButton("SpeedButton1"));
    f->AddGoodsLines(205);
    // Zero pending answers shows that all five dialogs did open.
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    // The first dialog starts empty, and the second takes over warehouse 5, typed in the first
    // one.
    EXPECT_EQ(firstStart, "");
    EXPECT_EQ(secondStart, "5");
    auto& lines = *f->Lines();
    ASSERT_EQ(lines.RecordCount(), 2);
    lines.First();
    EXPECT_EQ(TextOrEmpty(lines, "Wath"), "205");
    EXPECT_EQ(TextOrEmpty(lines, "Sign"), "97231");
    EXPECT_EQ(TextOrEmpty(lines, "Text"), "Болт");
    EXPECT_DOUBLE_EQ(lines.FieldByName("Suma").AsFloat(), 10); // 2 at the average price 5
    EXPECT_EQ(TextOrEmpty(lines, "Smetka") + "/" + TextOrEmpty(lines, "An1") + "/" +
                  TextOrEmpty(lines, "An2"),
              "304/5/100");
    EXPECT_EQ(TextOrEmpty(lines, "Smetka_Pr") + "/" + TextOrEmpty(lines, "An1_Pr"), "702/5");
    // The analytic values are those typed in the dialog: client 15, invoice 1500 and article 100.
    EXPECT_EQ(TextOrEmpty(lines, "Smetka_X") + "/" + TextOrEmpty(lines, "An1_X") + "/" +
                  TextOrEmpty(lines, "An2_X") + "/" + TextOrEmpty(lines, "An3_X") + "/" +
                  TextOrEmpty(lines, "An4_X"),
              "3043/15/1500/100/0");
    EXPECT_EQ(TextOrEmpty(lines, "Smetka_Y") + "/" + TextOrEmpty(lines, "An5_Y"), "3042/0");
    // Goods lines carry no selling price. ProdCen stays null here, while the road through the
    // invoice list fills it.
    EXPECT_EQ(TextOrEmpty(lines, "AvFl"), "");
    EXPECT_TRUE(lines.FieldByName("ProdCen").IsNull());

    std::unique_ptr<data::MemTable> records;
    std::unique_ptr<data::MemoryStream> stream;
    ASSERT_TRUE(data::CreateDocumentRecordSet(records, stream));
    // The number is an argument, so the records can be built without saving or typing one. Both
    // dates in the head are those typed by Open.
    f->AppendRecords("31", *records);
    std::vector<std::vector<std::string>> values;
    for (records->First(); !records->Eof(); records->Next())
        values.push_back(data::SudValues(records->FieldByName("SUD").AsString()));
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values[0], (std::vector<std::string>{"15.03.2024", "31", "15.03.2024"}));
    // Record 0 is the head, so the lines start at 1. Counted from zero, place 33 holds Sign and
    // place 34 holds Wath.
    for (std::size_t i = 1; i < 3; ++i) {
        ASSERT_EQ(values[i].size(), 37u);
        EXPECT_EQ(values[i][33], "97231");
        EXPECT_EQ(values[i][34], "205");
    }

    // A new choice of the menu starts without a warehouse.
    std::string again = "?";
    // The warehouse is carried over within one call of AddGoodsLines and forgotten by the next,
    // which this answer reads before closing the dialog.
    driver_.OnModal("TFmStoki_9723", [&again, this](ui::Form& form) {
        again = static_cast<TFmStoki_9723&>(form).edSkld.Text();
        driver_.Click(static_cast<TFmStoki_9723&>(form).SpeedButton1);
    });
    f->AddGoodsLines(205);
    EXPECT_EQ(again, "");
    // Closing the dialog with SpeedButton1 adds no line and leaves the two earlier ones in place.
    EXPECT_EQ(lines.RecordCount(), 2);
}

// The stock decides: none at all is refused whatever the invoice holds; the whole stock is
// accepted and one piece more is not.
TEST_P(IssueByInvoiceWindow, TheLineDialogChecksTheStock) {
    // Invoice 1500 lists article 100, but just article 101 is brought into stock. A refusal of 100
    // therefore comes from the stock and not from the invoice.
    SaveInvoice1500();
    Stock("1", "101", 12, 4);
    auto dialog = ui::MakeForm<TFmStoki_9723>();
    auto& d = *dialog;
    // The dialog is opened here without the protocol window, so the test itself sets the kind of
    // issue and the date before Show.
    d.WWW = 205;
    d.sDate = core::EncodeDate(2024, 3, 15);
    d.Show();
    driver_.Focus(d.edSkld);
    driver_.SetText(d.edSkld, "1");
    driver_.Focus(d.edMat);
    driver_.SetText(d.edMat, "100");
    // Moving on to the quantity triggers the check of the article. With no stock it is refused and
    // its field emptied.
    driver_.Focus(d.edKol);
    EXPECT_TRUE(Shown("Липсва налично количество!"));
    EXPECT_EQ(d.edMat.Text(), "");

    // Typed is the input, Kept the text left in the field after the focus moves on, and Message
    // the expected text, or null when no new message may appear. With 4 pieces in stock, 4 is kept
    // as "4.000", 5 is emptied and "abc" turns into "0".
    struct Case {
        const char* Typed;
        const char* Kept;
        const char* Message;
    } cases[] = {{"4", "4.000", nullptr},
                 {"5", "", "Въведеното количество е по-голямо от наличното!"},
                 {"abc", "0", "Невалиден тип на данните!"}};
    driver_.Focus(d.edMat);
    driver_.SetText(d.edMat, "101");
    driver_.Focus(d.edKol);
    EXPECT_EQ(d.LKol.Caption(), "4.000");
    for (const auto& c : cases) {
        // Counted anew for each case, since messages from earlier cases stay in the list.
        const auto before = driver_.Messages().size();
        driver_.Focus(d.edKol);
        driver_.SetText(d.edKol, c.Typed);
        driver_.Focus(d.edCust);
        EXPECT_EQ(d.edKol.Text(), c.Kept) << c.Typed;
        if (c.Message)
            EXPECT_TRUE(Shown(c.Message)) << c.Typed;
        else
            EXPECT_EQ(driver_.Messages().size(), before) << c.Typed;
    }
}

TEST_P(IssueByInvoiceWindow, TheIssueAgainstAnInvoiceTakesOffWhatItLeftToIssue) {
    SaveInvoice1500();
    Stock("1", "100", 50, 10);
    // The invoice list offers the invoice of client 15.
    const auto invoices = PostedInvoices9721();
    ASSERT_EQ(invoices->RecordCount(), 1);
    EXPECT_EQ(TextOrEmpty(*invoices, "NDoc"), "1500");
    EXPECT_EQ(TextOrEmpty(*invoices, "NCust"), "15");
    EXPECT_DOUBLE_EQ(invoices->FieldByName("ObSum").AsFloat(), 60);

    auto f = Open();
    // F9 in the client field picks the invoice: client, number and the goods left on it.
    {
        // The dialog writes its lines into TempTB, a table owned by the window f, so f has to
        // outlive it. Date, table and warehouse are set before PickInvoice.
        auto d = ui::MakeForm<TfmFakturi_9723>();
        d->SData = core::EncodeDate(2024, 3, 15);
        d->TempTB = f->Lines();
        d->edSklad.SetText("1");
        std::vector<std::string> offered;
        // Queued before PickInvoice opens the list. It notes the NDoc of the offered rows in
        // offered and picks 1500.
        testkit::AnswerPickList(driver_, "NDoc", offered, data::Value("1500"));
        d->PickInvoice();
        EXPECT_EQ(offered, std::vector<std::string>{"1500"});
        EXPECT_EQ(d->edKlient.Text(), "15");
        EXPECT_EQ(d->KlL.Caption(), "Алфа ООД");
        EXPECT_EQ(d->edFakt.Text(), "1500");
        EXPECT_EQ(d->AvFl, "");
        ASSERT_EQ(d->Goods()->RecordCount(), 1);
    }
    // Fills client and invoice directly and builds the list without the pick list. Each call makes
    // a new dialog, so quantities changed in one block do not reach the next.
    const auto dialog = [&f] {
        auto d = ui::MakeForm<TfmFakturi_9723>();
        d->SData = core::EncodeDate(2024, 3, 15);
        d->TempTB = f->Lines();
        d->edSklad.SetText("1");
        d->edKlient.SetText("15");
        d->edFakt.SetText("1500");
        d->BuildGoodsList();
        return d;
    };
    {
        auto d = dialog();
        auto& goods = *d->Goods();
        ASSERT_EQ(goods.RecordCount(), 1);
        EXPECT_EQ(TextOrEmpty(goods, "Stoka"), "100");
        // Five pieces are left on the invoice and ten are in stock. Prodcen is the selling price
        // of 10, not the average cost of 5.
        EXPECT_DOUBLE_EQ(goods.FieldByName("ProdKol").AsFloat(), 5);
        EXPECT_DOUBLE_EQ(goods.FieldByName("NalKol").AsFloat(), 10);
        EXPECT_DOUBLE_EQ(goods.FieldByName("Prodcen").AsFloat(), 10);
        // The stock is read again at OK: a grid that shows more does not let 20 through.
        goods.Edit();
        // 20 is within the 30 shown in the grid but above the 10 really in stock, so it can be
        // refused only by a new reading of the stock.
        goods.FieldByName("ProdKol").SetAsFloat(20);
        goods.FieldByName("NalKol").SetAsFloat(30);
        goods.Post();
        AnswerOk();
        d->BitBtn1Click();
        EXPECT_TRUE(Shown("№100\r\nВъведеното количество е по-голямо от наличното!"));
        // The refused quantity must not leave a line behind in the window's table.
        EXPECT_EQ(f->Lines()->RecordCount(), 0);
    }
    {
        // The list is confirmed as offered, so all five pieces left on the invoice are issued.
        auto d = dialog();
        d->BitBtn1Click();
    }
    auto& lines = *f->Lines();
    ASSERT_EQ(lines.RecordCount(), 1);
    lines.First();
    // Lines from an invoice carry 220, where the goods dialog gave 205.
    EXPECT_EQ(TextOrEmpty(lines, "Wath"), "220");
    EXPECT_DOUBLE_EQ(lines.FieldByName("Kol1").AsFloat(), 5);
    // Cost, not selling value: 5 pieces at the average 50 / 10 = 5 make 25. The selling price is
    // kept apart in ProdCen.
    EXPECT_DOUBLE_EQ(lines.FieldByName("Suma").AsFloat(), 25);
    EXPECT_DOUBLE_EQ(lines.FieldByName("ProdCen").AsFloat(), 10);

    // Saved with the number drawn: the cost leaves the warehouse and the invoice is settled.
    testkit::AnswerAfterSave(driver_);
    // The answers for the dialogs after the save are queued first, as the click runs the whole
    // save before it returns.
    driver_.Click(f->OkBtn);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    auto firm = Server().OpenFirm();
    // The first posting takes the cost of 25 out of warehouse 1. The second has a zero amount and
    // moves just the quantity, which clears five pieces of article 100 for client 15 and invoice
    // 1500.
    EXPECT_EQ(testkit::PostingLines(testkit::LastStoredPostings(*firm, 9723), true),
              (std::vector<std::string>{"Dt 702/1/100 Kt 304/1/100 25.00 x5",
                                        "Dt 3042/0/0/0/0/0 Kt 3043/15/1500/100/0/0 0.00 x5"}));
    EXPECT_EQ(Value("SELECT count(*) FROM DBSys.S_ProtIzp").AsLargeInt(), 1);
    // Opened is checked after the waiting messages have been handled, because the main window is
    // told through them.
    driver_.ProcessMessages();
    EXPECT_EQ(main_->Opened, (std::vector<std::vector<int>>{{1, 972, 9723}}));

    // Nothing is left to issue on the invoice.
    auto g = Open();
    // Building the list shows a message this time, so its answer is queued ahead. The invoice had
    // 5 pieces, 5 were issued and 0 remain.
    AnswerOk();
    auto d = ui::MakeForm<TfmFakturi_9723>();
    d->SData = core::EncodeDate(2024, 3, 15);
    d->TempTB = g->Lines();
    d->edSklad.SetText("1");
    d->edKlient.SetText("15");
    d->edFakt.SetText("1500");
    d->BuildGoodsList();
    EXPECT_TRUE(Shown("За Клиент:15, Фактура №1500\r\nНяма  данни"));
    // With nothing to issue the grid is hidden as well.
    EXPECT_FALSE(d->ExDBGrid1.Visible());
}

TEST_P(IssueByInvoiceWindow, RefusedSavesKeepEveryLine) {
    Stock("1", "100", 50, 10);
    auto f = Open();
    // The first refusal is for a protocol without lines, so it is tried before any line is added.
    driver_.Click(f->OkBtn);
    EXPECT_TRUE(Shown("Няма въведени редове!"));
    // Takes number 77 for 2024 directly in the table, without a real document behind it.
    Exec("INSERT INTO DBSys.S_ProtIzp (NProt, Godina, Mesec, Sar1, Sar2) VALUES "
         "('77', 2024, 3, 1, 1)");
    // One piece out of ten passes the stock check, so the later refusal can only be about the
    // number.
    GoodsLine("100", "1", nullptr, "1");
    driver_.OnModal("TDlgForm", driver_.PressButton("YesBtn"));
    driver_.OnModal("TFmStoki_9723", driver_.PressButton("SpeedButton1"));
    f->AddGoodsLines(205);
    ASSERT_EQ(f->Lines()->RecordCount(), 1);
    // A number typed before it was taken is refused again at the save.
    f->ENDoc.SetText("77");
    driver_.Click(f->OkBtn);
    EXPECT_TRUE(Shown("Съществуващ номер протокол за изписване!"));
    // The line stays in the window, so the user can change the number and save again.
    EXPECT_EQ(f->Lines()->RecordCount(), 1);
    // The one row is the one inserted above, so the refused save stored no protocol.
    EXPECT_EQ(Value("SELECT count(*) FROM DBSys.S_ProtIzp").AsLargeInt(), 1);
}

// Tests written with TEST_P run only once they are instantiated. This line does it for both modes
// and has to name the fixture.
PELVA_BOTH_MODES(IssueByInvoiceWindow);

} // namespace issue_by_invoice_window_test
} // namespace warehouse
