// The stock movement card by transactions on both roads: the strip worked out from the totals,
// the entry dates of a row entered on another day marked, the hidden-values strip and the
// refusals of its parameters.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "common/CatalogLookupImpl.h"
#include "common/ClientSession.h"
#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/data/MemTable.h"
#include "platform/report/Output.h"
#include "platform/report/PreparedPages.h"
#include "platform/ui/Controls.h"
#include "reports/stock/TS9SForm710Tranz.h"
#include "testing/FirmModes.h"
#include "testing/FirmSettings.h"
#include "testing/PickLists.h"
#include "testing/ReportTestUtil.h"
#include "testing/StockMovements.h"
#include "warehouse/cards/TInter_KartonTranz.h"
#include "warehouse/transfers/TransferRules.h"

namespace warehouse {
namespace material_card_window_test {

// Posts real stock movements, opens the movement card on warehouse 1 and article 100, and compares
// its totals strip, rows, menus and messages with sums worked out by hand. Move stores the
// movements, Open fills in the parameters, and StartSprClick loads the card, so a parameter
// changed later needs another load. The tests that depend on entry dates set the driver's clock
// before they post.
class MaterialCardWindow : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        // Account 304 keeps the warehouse at level 1 and the article at level 2, matching the path
        // 304/1/100 used by the movements.
        Exec("INSERT INTO DBKart.Skld (Id, Text_Text) VALUES ('1', 'Централен');"
             "INSERT INTO DBKart.Mat (Id, Text_Text, Smetka304) VALUES ('100', 'Болт', '304');"
             "INSERT OR REPLACE INTO DBKont.ForGroup30 (Smetka, Kind, Sklad, Mat) VALUES "
             "('304', 'S', 1, 2)");
        // The lookup is a global pointer to a member of this fixture, so TearDown has to clear it
        // before the member is destroyed.
        common::SetCatalogLookup(&lookup_);
    }
    void TearDown() override {
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }
    // The first path is debited and the second credited, so naming the stock first makes a receipt
    // and naming it second an issue. A failed posting shows the server's reason.
    void Move(const testkit::StockPath& dt, const testkit::StockPath& kt, double sum, double qty,
              const std::string& date) {
        std::string why;
        ASSERT_TRUE(
            testkit::PostStockMovement(common::ConnectedServer(), dt, kt, sum, qty, date, &why))
            << why;
    }
    ui::Owned<TInter_KartonTranz> Open(const std::string& to) {
        auto f = ui::MakeForm<TInter_KartonTranz>();
        f->Show();
        f->FromDate.SetText("01.03.2024");
        f->ToDate.SetText(to);
        f->Stok.SetChecked(true);
        // Leaving the warehouse and the article runs their lookups, which fill in the two names.
        // The last move goes to StornoCheck just to leave the article field.
        driver_.Focus(f->SklF);
        driver_.SetText(f->SklF, "1");
        driver_.Focus(f->MatF);
        driver_.SetText(f->MatF, "100");
        driver_.Focus(f->StornoCheck);
        return f;
    }
    // Searches all messages shown so far and not just the last one. It therefore cannot tell a
    // second showing of a text from the first.
    bool Shown(const std::string& text) const {
        return std::any_of(driver_.Messages().begin(), driver_.Messages().end(),
                           [&text](const auto& m) { return m.Text == text; });
    }
    void AnswerOk() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }

    common::CatalogLookupImpl lookup_;
};

TEST_P(MaterialCardWindow, TheStripAndTheRowsOfThePeriod) {
    // Everything is entered on 10.03.2024: the receipt of 05.03 is entered late.
    driver_.Clock().Set(core::DateTime(core::EncodeDate(2024, 3, 10).value + 0.5));
    // Dated before the period, so it makes the opening stock: 10 worth 50.00.
    Move({"304", "1", "100"}, {"401", "", ""}, 50, 10, "01.02.2024");
    Move({"304", "1", "100"}, {"401", "", ""}, 30, 5, "05.03.2024");
    Move({"702", "", ""}, {"304", "1", "100"}, 40, 8, "10.03.2024");
    auto f = Open("31.03.2024");
    EXPECT_EQ(f->SklCap.Caption(), "Централен");
    EXPECT_EQ(f->MatCap.Caption(), "Болт");
    f->StartSprClick();
    const auto& s = common::CurrentSession();
    // Opening quantity, value and price, receipts, issues, then the closing. Quantity: 10 + 5 - 8
    // = 7; value: 50 + 30 - 40 = 40. The closing price 40 / 7 has no exact text, so its place is
    // null and it is worked out below.
    const char* expected[] = {"10", "50", "5", "5", "30", "8", "40", "7", "40", nullptr};
    const char* masks[] = {"q", "a", "p", "q", "a", "q", "a", "q", "a", "p"};
    for (int c = 0; c < 10; ++c) {
        const std::string mask = *masks[c] == 'q'   ? s.QuantityMask
                                 : *masks[c] == 'a' ? s.AmountMask
                                                    : s.PriceMask;
        // The test for index 9 also keeps the null entry away from std::stod.
        const double v = c == 9 ? 40.0 / 7 : std::stod(expected[c]);
        EXPECT_EQ(f->HDGrd.Cells(c, 2), Fmt(mask, v)) << c;
    }
    EXPECT_DOUBLE_EQ(f->Strip().CloseQty(), 7);
    EXPECT_DOUBLE_EQ(f->Strip().CloseSum(), 40);
    // Two rows: the receipt entered after its accounting date is marked, the issue is not.
    ASSERT_EQ(f->GRD.RowCount(), 2);
    // Cell styles are asked for by column position, so the position of DataW is taken from the
    // columns shown. If the field were missing, the result would be the number of columns.
    const auto dataW = [&f] {
        const auto shown = f->GRD.ShownColumns();
        return static_cast<int>(std::find_if(shown.begin(), shown.end(),
                                             [](const auto& c) { return c.FieldName == "DataW"; }) -
                                shown.begin());
    }();
    // Row 0 is the receipt of 05.03 entered on 10.03; row 1, the issue of 10.03, was entered on
    // its own date.
    EXPECT_EQ(f->GRD.CellStyle(0, dataW).FontColor, ui::clRed);
    EXPECT_TRUE(f->GRD.CellStyle(0, dataW).Bold);
    EXPECT_FALSE(f->GRD.CellStyle(1, dataW).Bold);
    EXPECT_FALSE(f->GRD.CellStyle(0, 0).Bold); // the accounting date keeps the grid's font

    // Reversal is offered for the flags 0 and 9 only; the dialog opens on the row's document.
    f->ResCDS().First();
    const std::string sar1 = f->ResCDS().FieldByName("Sar1").AsString();
    for (const int flag : {1, 0}) {
        // The flag is overwritten in the loaded rows, so that the same row serves for both cases.
        f->ResCDS().Edit();
        f->ResCDS().FieldByName("BelStorno").SetAsInteger(flag);
        f->ResCDS().Post();
        std::string offered;
        if (flag == 0)
            driver_.OnModal("StornoForm", [&offered, this](ui::Form& form) {
                // The fields are found by component name. A "?" in the result would mean that the
                // number field is missing, as opposed to empty.
                auto* number = dynamic_cast<ui::Edit*>(form.FindComponent("ANE1"));
                offered = number ? number->Text() : "?";
                if (auto* cancel = dynamic_cast<ui::Button*>(form.FindComponent("OtkazBtn")))
                    driver_.Click(*cancel);
            });
        f->N5Click(); // with flag 1 a dialog would have no scripted answer
        EXPECT_EQ(offered, flag == 0 ? sar1 : "") << flag;
    }
    EXPECT_EQ(driver_.PendingAnswers(), 0);

    // The printed card.
    auto layout = ui::MakeForm<stock::TS9SForm710Tranz>();
    f->FillCardLayout(*layout);
    const auto pages = layout->QuickRep1.Prepare();
    ASSERT_TRUE(pages);
    // The mode is part of the name, so the two runs do not overwrite each other's file.
    const std::string pdf =
        reporttest::OutputDir() + "/material_card_" + (Local() ? "local" : "server") + ".pdf";
    report::SavePdf(*pages, pdf);
    const std::string text = reporttest::PdfText(pdf);
    // GTEST_SKIP leaves the test at once, which is why the checks of the printed text come last.
    if (text.empty())
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_NE(text.find("КАРТОН ЗА СТОКА № 100"), std::string::npos) << text;
    EXPECT_NE(text.find("Болт"), std::string::npos);
}

// "Без партиди" takes the article's batches into the card.
TEST_P(MaterialCardWindow, TheGridsRightClickMenuSortsAndReversesTheChosenRow) {
    // Half a day is added to the date, so the clock stands at noon on 10.03.2024.
    driver_.Clock().Set(core::DateTime(core::EncodeDate(2024, 3, 10).value + 0.5));
    Move({"304", "1", "100"}, {"401", "", ""}, 30, 5, "05.03.2024");
    Move({"702", "", ""}, {"304", "1", "100"}, 40, 8, "10.03.2024");
    auto f = Open("31.03.2024");
    f->StartSprClick();
    ASSERT_EQ(f->GRD.RowCount(), 2);

    // Compares addresses: the right click must bring up the window's own menu object, not one with
    // the same items.
    EXPECT_EQ(&driver_.ContextMenu(f->GRD), &f->PopUp);
    driver_.ClickMenu(f->SortArh);
    EXPECT_TRUE(f->SortArh.Checked());
    EXPECT_FALSE(f->SortSch.Checked());

    // The reversal offered is the one of the row the grid stands on.
    f->GRD.UserSelectRow(2);
    f->ResCDS().Edit();
    f->ResCDS().FieldByName("BelStorno").SetAsInteger(0);
    f->ResCDS().Post();
    // Read after the row was selected, because the result set follows the grid; the dialog has to
    // open with this number.
    const std::string sar1 = f->ResCDS().FieldByName("Sar1").AsString();
    std::string offered;
    driver_.OnModal("StornoForm", [&offered, this](ui::Form& form) {
        auto* number = dynamic_cast<ui::Edit*>(form.FindComponent("ANE1"));
        offered = number ? number->Text() : "?";
        if (auto* cancel = dynamic_cast<ui::Button*>(form.FindComponent("OtkazBtn")))
            driver_.Click(*cancel);
    });
    driver_.ContextMenu(f->GRD);
    driver_.ClickMenu(f->N5);
    EXPECT_EQ(offered, sar1);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// The columns are headed by the analyses' captions of their fields after the load and again
// after a change of the sorting; the value columns the captions do not name keep the card's own.
TEST_P(MaterialCardWindow, ColumnsTakeTheAnalysesCaptions) {
    driver_.Clock().Set(core::DateTime(core::EncodeDate(2024, 3, 10).value + 0.5));
    Move({"304", "1", "100"}, {"401", "", ""}, 30, 5, "05.03.2024");
    Move({"702", "", ""}, {"304", "1", "100"}, 40, 8, "10.03.2024");
    auto f = Open("31.03.2024");
    // Finds the heading by field and not by position. "?" stands for a field that is not shown and
    // equals none of the expected headings.
    const auto title = [&f](const std::string& field) {
        for (const auto& c : f->GRD.ShownColumns())
            if (c.FieldName == field)
                return c.Title;
        return std::string("?");
    };
    f->StartSprClick();
    ASSERT_EQ(f->GRD.RowCount(), 2);
    EXPECT_EQ(title("NDoc"), "No док.");
    EXPECT_EQ(title("Sar1"), "Арх.No1");
    EXPECT_EQ(title("DataSch"), "Дата счет.");
    EXPECT_EQ(title("PriKol"), "Приход кол-во");
    driver_.ContextMenu(f->GRD);
    driver_.ClickMenu(f->SortDoc);
    // Rows with the same document number are ordered by the two archive numbers.
    EXPECT_EQ(f->ResCDS().IndexFieldNames(), "NDoc;Sar1;Sar2");
    EXPECT_EQ(title("NDoc"), "No док.");
    EXPECT_EQ(title("Sar1"), "Арх.No1");
    EXPECT_EQ(title("PriKol"), "Приход кол-во");
}

TEST_P(MaterialCardWindow, WithoutBatchesTheBatchesComeIn) {
    // A batch is an article of its own, with the code of the main article, a dot and a number.
    Exec("INSERT INTO DBKart.Mat (Id, Text_Text, Smetka304) VALUES ('100.7', 'Болт 7', '304')");
    Move({"304", "1", "100"}, {"401", "", ""}, 30, 5, "05.03.2024");
    Move({"304", "1", "100.7"}, {"401", "", ""}, 4, 2, "06.03.2024");
    auto f = Open("31.03.2024");
    f->StartSprClick();
    // Only the exact code 100 counts at first; once the batches are let in, the receipts become 5
    // + 2 = 7.
    EXPECT_DOUBLE_EQ(f->Strip().InQty, 5);
    f->BezPartidiFL.SetChecked(true);
    f->StartSprClick();
    EXPECT_DOUBLE_EQ(f->Strip().InQty, 7);
    EXPECT_EQ(f->GRD.RowCount(), 2);
}

TEST_P(MaterialCardWindow, HiddenValuesLeaveFourQuantityColumns) {
    Move({"304", "1", "100"}, {"401", "", ""}, 50, 10, "01.02.2024");
    Move({"304", "1", "100"}, {"401", "", ""}, 30, 5, "05.03.2024");
    auto f = Open("31.03.2024");
    // The flag has no effect on a strip already laid out, so LayoutStrip is called before the card
    // is loaded.
    f->StockValuesHidden = true;
    f->LayoutStrip();
    f->StartSprClick();
    ASSERT_EQ(f->HDGrd.ColCount(), 4);
    const auto& q = common::CurrentSession().QuantityMask;
    EXPECT_EQ(f->HDGrd.Cells(3, 0), "Крайно салдо");
    // The last of the four columns is the closing quantity, 10 + 5, as nothing was issued.
    EXPECT_EQ(f->HDGrd.Cells(3, 2), Fmt(q, 15));
    for (const auto& c : f->GRD.ShownColumns())
        EXPECT_NE(c.FieldName, "PriSto");
}

TEST_P(MaterialCardWindow, RefusedParameters) {
    auto f = Open("31.03.2024");
    driver_.Focus(f->FromDate);
    // One day after the end of the period, 31.03.2024; the check runs when the field is left.
    driver_.SetText(f->FromDate, "01.04.2024");
    driver_.Focus(f->ToDate);
    EXPECT_TRUE(Shown("Невалиден период!"));
    EXPECT_EQ(f->ActiveControl(), &f->FromDate);
    // Puts a valid date back, so that the next steps are not stopped by the period again.
    f->FromDate.SetText("01.03.2024");
    AnswerOk();
    driver_.Focus(f->SklF);
    driver_.SetText(f->SklF, "9");
    driver_.Focus(f->MatF);
    EXPECT_TRUE(Shown("Няма такъв склад в картотеката!"));
    EXPECT_EQ(f->SklF.Text(), "");
    // Nothing moved at all in an empty warehouse: only the totals row, which the card reports.
    f->SklF.SetText("1");
    AnswerOk();
    f->SprVid.SetItemIndex(1);
    f->StartSprClick();
    EXPECT_TRUE(Shown("Няма данни !"));
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// With the setting that asks for a search text, the article list needs one and finds by it.
TEST_P(MaterialCardWindow, TheArticleListCanRequireASearchText) {
    testkit::SetFirmSetting(Server(), 4, 702, 755, 99, "8");
    Exec("INSERT INTO DBKart.Mat (Id, Text_Text, Smetka304) VALUES ('200', 'Гайка', '304')");
    auto f = Open("31.03.2024");
    // An empty search text brings the hint and no list, so no pick is scripted for this click.
    f->Mat.SetChecked(true);
    f->MatF.SetText("");
    f->MatFDblClick();
    EXPECT_TRUE(Shown("Моля, използвайте филтър!\r\nПример: F410+F10 - Всички кодове започващи "
                      "с F410\r\n*BOPP+F10 - Всички кодове съдържащи BOPP в името"));
    std::vector<std::string> offered;
    f->Stok.SetChecked(true);
    // The leading star looks inside the names: "айк" is in "Гайка" but not in "Болт", so just 200
    // is offered.
    f->MatF.SetText("*айк");
    testkit::AnswerPickList(driver_, "Id", offered, data::Value("200"));
    f->MatFDblClick();
    EXPECT_EQ(offered, std::vector<std::string>{"200"});
    EXPECT_EQ(f->MatF.Text(), "200");
}

PELVA_BOTH_MODES(MaterialCardWindow);

} // namespace material_card_window_test
} // namespace warehouse
