// The protocol of goods returned from consignment on both roads: its records, the currency and
// client changes while lines exist, and the save that posts the goods back and keeps the number.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/CatalogLookupImpl.h"
#include "common/ClientSession.h"
#include "documents/DocumentServices.h"
#include "platform/core/DateTime.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/data/RowView.h"
#include "platform/report/Output.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/PreviewModel.h"
#include "platform/ui/Application.h"
#include "printing/PostedDocumentRouter.h"
#include "printing/ProtocolPrints.h"
#include "testing/AfterSaveAnswers.h"
#include "testing/DocumentWindowModes.h"
#include "testing/FirmModes.h"
#include "testing/MainWindowMessages.h"
#include "testing/ReportTestUtil.h"
#include "testing/SavedDocuments.h"
#include "testing/WorkYear.h"
#include "warehouse/returns/TConsiBack.h"
#include "warehouse/returns/TFmProtBack.h"
#include "warehouse/tests/RecordRows.h"

namespace warehouse {
namespace consignment_return_window_test {

using test_records::Row;

// Drives the consignment return windows as a user would, through text, focus and clicks, except
// that lines are written straight into the window's table. Dialog answers are queued before the
// step that raises the dialog.
class ConsignmentReturnWindow : public testkit::DocumentWindowModes {
protected:
    void SetUp() override {
        DocumentWindowModes::SetUp();
        testkit::UseWorkYear({.Year = 2024, .FirstYear = 2012, .Amount = "", .Quantity = ""});
        // Two clients are needed so that a change from one existing client to another can be
        // tried. The period covers March 2024, where the 15.03.2024 used by the tests falls.
        Exec("INSERT INTO DBKart.Klienty (Id, Text_Text, Sity) VALUES ('15', 'Алфа ООД', "
             "'Варна'), ('16', 'Бета ЕООД', 'Русе');"
             "INSERT INTO DBSys.DDS_Period (PYear, PID, PStart, PFinish) VALUES "
             "(2024, 3, '2024-03-01', '2024-03-31')");
        common::SetCatalogLookup(&lookup_);
    }
    void TearDown() override {
        // The lookup is a member of the fixture, so the shared pointer to it must be cleared
        // before the fixture is destroyed.
        common::SetCatalogLookup(nullptr);
        DocumentWindowModes::TearDown();
    }
    // The window for client 15 in leva on 15.03.2024.
    ui::Owned<TConsiBack> Open() {
        auto f = ui::MakeForm<TConsiBack>();
        f->Show();
        driver_.SetText(f->edID, "15");
        // Leaving the client field is what makes the window look the client up, so the text alone
        // would not be enough. The last Focus, on btnnew, does the same for the currency field.
        driver_.Focus(f->SchDate);
        driver_.SetText(f->SchDate, "15.03.2024");
        driver_.SetText(f->MaskEditd, "15.03.2024");
        driver_.SetText(f->VidValutaE, "1");
        driver_.Focus(f->btnnew);
        return f;
    }
    // A line as the consignment line dialog writes it: 3 pieces of article 100 of protocol P7
    // standing on 304/15-15/100/P7/1/2.5, back to 304/1/100 at the book value 6.00.
    static void AddLine(TConsiBack& f, const std::string& article = "100",
                        const std::string& sign = "97552") {
        // The sale side is 3 x 2.5 = 7.5, while the 6 in CenaSch is the book value of all three
        // pieces together and not of one. The sign becomes the record type of the line, so a test
        // chooses the kind of line through it.
        auto& l = *f.Lines();
        l.Append();
        const auto set = [&l](const char* name, const std::string& v) {
            l.FieldByName(name).SetAsString(v);
        };
        set("Sign", sign);
        set("Mat_Usl", article);
        set("mrka1", "1");
        set("Kol1", "3");
        set("EdCena", "2.5");
        set("Suma", "7.5");
        set("SumaDDS", "7.5");
        set("Smetka", "304");
        set("An1", "15-15");
        set("An2", article);
        set("An3", "P7");
        set("An4", "1");
        set("An5", "2.5");
        set("Smetka_Pr", "304");
        set("An1_Pr", "1");
        set("An2_Pr", article);
        set("CenaSch", "6");
        set("NZ", "лв.");
        set("Protocol", "P7");
        // Completes the appended row. Until then it is still being edited and does not count as a
        // finished line.
        l.Post();
    }
    // Collects what the window would hand over for saving without saving it, so record types and
    // field positions can be checked on their own.
    std::vector<Row> Records(TConsiBack& f) {
        return test_records::Written([&f](data::MemTable& records) { f.AppendRecords(records); });
    }
    // Searches all messages shown so far for the exact text. A message from an earlier step also
    // matches, so a test should look for a text that its earlier steps could not have raised.
    bool Shown(const std::string& text) const {
        return std::any_of(driver_.Messages().begin(), driver_.Messages().end(),
                           [&text](const auto& m) { return m.Text == text; });
    }

    common::CatalogLookupImpl lookup_;
};

TEST_P(ConsignmentReturnWindow, ThreeLinesGiveTheHeadAndThreeLineRecords) {
    auto f = Open();
    // AddLine dereferences Lines() without a check, so the test must stop here if the window has
    // no table.
    ASSERT_NE(f->Lines(), nullptr);
    EXPECT_EQ(f->edNm.Text(), "Алфа ООД");
    EXPECT_EQ(f->edCity.Text(), "Варна");
    for (const char* article : {"100", "101", "102"})
        AddLine(*f, article);
    driver_.SetText(f->ENDoc, "K7");
    const auto rows = Records(*f);
    ASSERT_EQ(rows.size(), 4u);
    // The head comes first, with the client's number in two places, and the lines follow it in the
    // order they were added.
    EXPECT_EQ(rows[0].TipRec, 97551);
    ASSERT_EQ(rows[0].Values.size(), 19u);
    EXPECT_EQ(rows[0].Values[1], "K7");
    EXPECT_EQ(rows[0].Values[3], "15");
    EXPECT_EQ(rows[0].Values[4], "15");
    EXPECT_EQ(rows[0].Values[14], "Връщане на стока дадена на консигнация");
    EXPECT_EQ(rows[0].Values[15], "1");
    for (std::size_t i = 1; i < rows.size(); ++i) {
        // Numbering runs on from the head, which is record 1, so the line at index 1 is number 2.
        EXPECT_EQ(rows[i].No, static_cast<std::int64_t>(i + 1));
        EXPECT_EQ(rows[i].TipRec, 97552);
        ASSERT_EQ(rows[i].Values.size(), 22u);
        // These positions tie the record to AddLine's fields: 3 is the quantity, 19 the book
        // value, 20 the client from the head and 21 the consignment protocol. A value inserted
        // earlier in the record would shift them all.
        EXPECT_EQ(rows[i].Values[3], "3");
        EXPECT_EQ(rows[i].Values[19], "6");
        EXPECT_EQ(rows[i].Values[20], "15");
        EXPECT_EQ(rows[i].Values[21], "P7");
    }
}

TEST_P(ConsignmentReturnWindow, ChangesOfCurrencyAndClientWithLinesKeepTheLines) {
    auto f = Open();
    AddLine(*f);
    // The currency change answered "Не" puts the old code and its name back.
    driver_.OnModal("TDlgForm", driver_.PressButton("NoBtn"));
    // The field needs the focus first, because the question comes when the focus leaves it.
    // Setting the text alone would raise nothing.
    driver_.Focus(f->VidValutaE);
    driver_.SetText(f->VidValutaE, "2");
    driver_.Focus(f->btnnew);
    EXPECT_EQ(f->VidValutaE.Text(), "1");
    EXPECT_EQ(f->VidValutaL.Caption(), "лева");
    EXPECT_EQ(f->Lines()->RecordCount(), 1);
    // Another client is refused while lines exist.
    driver_.Focus(f->edID);
    // Client 16 exists, so the refusal is due to the lines and not to an unknown number. Both the
    // number and the name must go back, or the head would show one client while the lines belong
    // to another.
    driver_.SetText(f->edID, "16");
    driver_.Focus(f->SchDate);
    EXPECT_TRUE(Shown("Внимание: Въвели сте редове от протокола, а променяте клиента ?!?"));
    EXPECT_EQ(f->edID.Text(), "15");
    EXPECT_EQ(f->edNm.Text(), "Алфа ООД");
    EXPECT_EQ(f->Lines()->RecordCount(), 1);
    // An unknown client on an empty protocol clears the client.
    f->Lines()->EmptyDataSet();
    driver_.Focus(f->edID);
    driver_.SetText(f->edID, "999");
    // With the lines gone the client may change again, so this time the lookup itself fails and
    // the old name must not stay beside the unknown number.
    driver_.Focus(f->SchDate);
    EXPECT_TRUE(Shown("Липсва N Клиент в картотеката?"));
    EXPECT_EQ(f->edNm.Text(), "");
}

// The first line reads the client's goods from the consignment account: with none named in the
// consignment settings the line button names the setting and opens no dialog.
TEST_P(ConsignmentReturnWindow, TheFirstLineNamesAMissingConsignmentAccount) {
    auto f = Open();
    // No dialog answer is queued, because the click must end with the message alone. The table
    // stays empty and the protocol is not marked as started, so the attempt leaves nothing behind.
    driver_.Click(f->btnnew);
    EXPECT_TRUE(Shown("Липсва сметка за стоки на консигнация\r\n(4-570).571 Настройка - получени "
                      "стоки на консигнация"));
    EXPECT_EQ(f->Lines()->RecordCount(), 0);
    EXPECT_FALSE(f->ProtocolLinesStarted());
}

TEST_P(ConsignmentReturnWindow, TheSavePostsTheGoodsBackAndKeepsTheNumber) {
    auto f = Open();
    // Nothing to save yet.
    driver_.Click(f->OkBtn);
    // The refusal comes before any after-save dialog, which is why the answers are queued further
    // down, just ahead of the save that goes through.
    EXPECT_TRUE(Shown("Няма въведени редове!"));
    AddLine(*f);
    driver_.SetText(f->ENDoc, "K7");
    testkit::AnswerAfterSave(driver_);
    driver_.Click(f->OkBtn);
    // No answer may be left over: one still waiting would mean that an expected dialog never
    // appeared.
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(Value("SELECT count(*) FROM DBSys.ConsiProtBAck WHERE Nprot = 'K7'").AsLargeInt(), 1);
    auto firm = Server().OpenFirm();
    // The goods leave the client's consignment account, with protocol P7 and price 2.5 in its
    // path, and return to article 100 in warehouse 1. The amount is the book value 6.00 for 3
    // pieces and not the 7.50 of the sale side.
    EXPECT_EQ(testkit::PostingLines(testkit::LastStoredPostings(*firm, 9755), true),
              (std::vector<std::string>{"Dt 304/1/100 Kt 304/15-15/100/P7/1/2.5 6.00 x3"}));
    // The opening of the saved document reaches the main window through the message queue, so the
    // queue has to be run before Opened is checked.
    driver_.ProcessMessages();
    EXPECT_EQ(main_->Opened, (std::vector<std::vector<int>>{{1, 975, 9755}}));
}

// TFmProtBack goes through the same AddLine and Records as TConsiBack but has a warehouse of its
// own in the head. The article's card names account 3041, deliberately different from the 304 that
// AddLine writes, so the record shows which of the two was used.
TEST_P(ConsignmentReturnWindow, AReturnStoresTheWarehouseAndTakesTheReceivingAccountFromTheCard) {
    Exec("INSERT OR REPLACE INTO DBSys.ParamAcc (No, Sm) VALUES (205, '304');"
         "INSERT INTO DBKart.Skld (Id, Text_Text) VALUES ('3', 'Обратен склад');"
         "INSERT INTO DBKart.Mat (Id, Text_Text, Smetka304, Vari304) VALUES ('100', 'Болт', "
         "'3041', '1')");
    auto f = ui::MakeForm<TFmProtBack>();
    f->Show();
    ASSERT_NE(f->Lines(), nullptr);
    driver_.SetText(f->edID, "15");
    driver_.Focus(f->SchDate);
    driver_.SetText(f->SchDate, "15.03.2024");
    driver_.SetText(f->MaskEditd, "15.03.2024");
    driver_.Focus(f->edSkld);
    // Warehouse 3 also differs from the 1 in AddLine, for the same reason.
    driver_.SetText(f->edSkld, "3");
    driver_.Focus(f->VidValutaE);
    EXPECT_EQ(f->lSkld.Caption(), "Обратен склад");
    driver_.SetText(f->VidValutaE, "1");
    driver_.Focus(f->btnnew);
    // A line by the client's protocol, then one by consignment protocol as the dialog posts it.
    AddLine(*f, "100", "97192");
    // The flag belongs to the session and not to the window, so it is raised just while the second
    // line is written and lowered again before the records are built and saved.
    common::CurrentSession().ConsiEntryFL = true;
    AddLine(*f, "100", "97193");
    common::CurrentSession().ConsiEntryFL = false;
    driver_.SetText(f->ENDoc, "8");
    const auto rows = Records(*f);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].TipRec, 97191);
    ASSERT_EQ(rows[0].Values.size(), 18u);
    // Here the warehouse comes before the client, unlike the head of the other window, where both
    // places hold the client.
    EXPECT_EQ(rows[0].Values[3], "3");
    EXPECT_EQ(rows[0].Values[4], "15");
    EXPECT_EQ(rows[1].TipRec, 97192);
    ASSERT_EQ(rows[1].Values.size(), 22u);
    // Values 13 to 15 are the receiving account and its first two parts. The 304/1/100 written by
    // AddLine has become 3041/3/100, from the article's card and the head's warehouse.
    EXPECT_EQ(std::vector<std::string>(rows[1].Values.begin() + 13, rows[1].Values.begin() + 16),
              (std::vector<std::string>{"3041", "3", "100"}));
    EXPECT_EQ(rows[2].TipRec, 97193);
    ASSERT_EQ(rows[2].Values.size(), 27u);
    // The line by consignment protocol keeps the receiving side it was written with, 304/1/100,
    // even though the card and the head say otherwise.
    EXPECT_EQ(std::vector<std::string>(rows[2].Values.begin() + 13, rows[2].Values.begin() + 16),
              (std::vector<std::string>{"304", "1", "100"}));

    testkit::AnswerAfterSave(driver_);
    driver_.Click(f->OkBtn);
    EXPECT_EQ(Value("SELECT count(*) FROM DBSys.S_ProtBack WHERE NProt = '8' AND NCust = '15'")
                  .AsLargeInt(),
              1);
}

// The print offered after the save runs through the router on what the window stored.
TEST_P(ConsignmentReturnWindow, TheAfterSavePrintShowsTheStoredProtocol) {
    printing::InstallProtocolPrints();
    printing::InstallPostedDocumentRouter();
    std::shared_ptr<report::PreparedPages> pages;
    // Catches the pages in place of opening a preview window. Pages that are already prepared are
    // reused, otherwise they are prepared here.
    report::SetPreviewWindowFactory([&pages](ui::Component&, report::PageSource& source) {
        pages = source.Prepared() ? source.Prepared() : source.Prepare();
    });
    auto f = Open();
    AddLine(*f);
    driver_.SetText(f->ENDoc, "K9");
    driver_.OnModal("TArhNoForm", driver_.PressButton("SpeedButton1"));
    driver_.OnModal("TDlgForm", driver_.PressButton("YesBtn"));
    driver_.Click(f->OkBtn);
    // The factory holds a reference to the local variable pages, so it must be removed before the
    // test can return, including the early return of the ASSERT below.
    report::SetPreviewWindowFactory(nullptr);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    ASSERT_TRUE(pages);
    // The mode's letter in the name keeps the two runs from overwriting each other's file.
    const std::string pdf = reporttest::OutputDir() + "/consignment_return_after_save_" +
                            (Local() ? "l" : "s") + ".pdf";
    report::SavePdf(*pages, pdf);
    const std::string text = reporttest::PdfText(pdf);
    // Empty text is taken to mean that the extraction tool is absent. The checks above have
    // already passed by then, so just the look at the wording is skipped.
    if (text.empty())
        GTEST_SKIP() << "pdftotext is not installed";
    // 7.50 is the line's 3 x 2.5, so finding it shows that the stored line was printed along with
    // the title and the client.
    for (const char* t : {"ПРОТОКОЛ ЗА ВЪРНАТИ СТОКИ", "Алфа ООД", "7.50"})
        EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
}

PELVA_BOTH_MODES(ConsignmentReturnWindow);

} // namespace consignment_return_window_test
} // namespace warehouse
