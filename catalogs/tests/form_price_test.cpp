// The prices window on both roads: the prices of the chosen price kind for materials or
// services, a typed price stored, the refusals that keep the typed row, and the window opened
// modally or as a window that frees itself.
#include <gtest/gtest.h>

#include "catalogs/TFormPrice.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "testing/FirmModes.h"

namespace catalogs {
namespace form_price_test {

// Checks the price list against what the database holds after typing in the grid. Open picks
// materials or services, ChooseKind names the price kind whose rows are shown, and TypeRow enters
// a row and moves the focus back to the kind, which posts it. A kind must be chosen before a row
// is typed, because the stored row takes its Id from there. A refused post leaves the row in
// Insert with the focus in the grid, so a test must correct it or drop it with Esc before going
// on.
class FormPrice : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        // M1 has a price in both kinds, so a grid filtered by kind shows one row, not two. M2 and
        // the service U1 start without prices and are free for typed rows.
        Exec("INSERT INTO DBKart.Prices (Id, Text_Text) VALUES ('1', 'Дребно'), ('2', 'Едро');"
             "INSERT INTO DBKart.Mat (Id, Text_Text) VALUES ('M1', 'Захар'), ('M2', 'Брашно');"
             "INSERT INTO DBKart.Usl (Id, Text_Text) VALUES ('U1', 'Превоз');"
             "INSERT INTO DBKart.PricesMat (IdMat, Id, Price) VALUES ('M1', '1', 2.5),"
             " ('M1', '2', 2.2);");
    }
    ui::Ref<TFormPrice> Open(bool services) {
        ui::Ref<TFormPrice> form = &ui::CreateForm<TFormPrice>(ui::App());
        // The flag is set before Show, and the tests then find PricesMat or Prices_USL as the
        // table.
        form->UslugiFL = services;
        form->Show();
        return form;
    }
    void ChooseKind(TFormPrice& form, const std::string& kind) {
        driver_.SetText(form.edPrice, kind);
        // Leaving edPrice makes the window look up the kind; an unknown one sends the focus back
        // there.
        driver_.Focus(form.PriceGrid);
    }
    // Types the cells of a new row, then the focus goes back to the price kind.
    void TypeRow(TFormPrice& form, const std::vector<std::string>& cells) {
        driver_.Focus(form.PriceGrid);
        driver_.PressKey(form, ui::VK_INSERT);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            form.PriceGrid.SetSelectedIndex(static_cast<int>(i));
            // An empty string skips its column without touching it, so later cells keep their
            // positions: {"M2", "3", "", "-1"} writes -1 to column 3 and leaves column 2 alone.
            if (!cells[i].empty())
                driver_.SetText(form.PriceGrid, cells[i]);
        }
        driver_.Focus(form.edPrice);
    }
    int Count(const std::string& sql) { return static_cast<int>(Number(sql)); }
};

TEST_P(FormPrice, ThePricesOfTheKindAndATypedOne) {
    auto form = Open(false);
    EXPECT_EQ(form->tbPrices.TableName(), "PricesMat");
    // No price kind is chosen yet, so the grid is empty although the table has rows.
    EXPECT_EQ(form->PriceGrid.RowCount(), 0);
    ChooseKind(*form, "2");
    EXPECT_EQ(form->PriceL.Caption(), "Едро");
    ASSERT_EQ(form->PriceGrid.RowCount(), 1);
    EXPECT_EQ(form->PriceGrid.CellText(0, 1), "2.2");
    EXPECT_EQ(form->MatL.Caption(), "Захар");

    // Column 2 is skipped. The dates are typed day first and must come back from the table year
    // first, as 2019-06-01 and 2019-06-30.
    TypeRow(*form, {"M2", "1.75", "", "1.5", "01.06.2019", "30.06.2019"});
    EXPECT_EQ(Value("SELECT Price || '/' || PromoPrice || '/' || FromDate || '/' || ToDate "
                    "FROM DBKart.PricesMat WHERE IdMat = 'M2' AND Id = '2'")
                  .AsString(),
              "1.75/1.5/2019-06-01/2019-06-30");
    EXPECT_EQ(form->PriceGrid.RowCount(), 2);
    // The label follows the current row, which after the post is the new one.
    EXPECT_EQ(form->MatL.Caption(), "Брашно");
}

TEST_P(FormPrice, ServicesHaveTheirOwnPrices) {
    auto form = Open(true);
    EXPECT_EQ(form->tbPrices.TableName(), "Prices_USL");
    ChooseKind(*form, "1");
    TypeRow(*form, {"U1", "40"});
    EXPECT_DOUBLE_EQ(Number("SELECT Price FROM DBKart.Prices_USL WHERE IdUsl = 'U1' AND Id = '1'"),
                     40);
    // an article is not a service
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    // M1 exists among the materials, so this refusal shows that the code is looked up in the
    // services' own table.
    TypeRow(*form, {"M1", "3"});
    EXPECT_EQ(driver_.LastMessage(), "Липсва в картотеката!");
    EXPECT_EQ(Count("SELECT count(*) FROM DBKart.Prices_USL"), 1);
}

TEST_P(FormPrice, RefusalsKeepTheTypedRow) {
    auto form = Open(false);
    ChooseKind(*form, "7");
    EXPECT_EQ(driver_.LastMessage(), "Липсва в картотеката!");
    EXPECT_EQ(form->ActiveControl(), &form->edPrice);
    ChooseKind(*form, "1");
    const struct {
        // The cells stand in column order: 0 the article, 1 the price, 3 the promotional price, 4
        // and 5 the first and last day.
        std::vector<std::string> Cells;
        const char* Message;
    } cases[] = {
        {{"M9", "1"}, "Липсва в картотеката!"},
        {{"M1", "3"}, "Дублиране на кода!"},
        {{"M2", "-3"}, "Невалидна цена!"},
        {{"M2", "3", "", "-1"}, "Невалидна цена!"},
        {{"M2", "3", "", "", "30.06.2019", "01.06.2019"}, "Невалиден период!"},
    };
    for (const auto& c : cases) {
        // An answer is queued on each pass, because each case raises its own message.
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        TypeRow(*form, c.Cells);
        EXPECT_EQ(driver_.LastMessage(), c.Message) << c.Cells[0] << c.Cells[1];
        EXPECT_EQ(form->ActiveControl(), &form->PriceGrid) << c.Message;
        EXPECT_EQ(form->tbPrices.State(), data::DataSetState::Insert) << c.Message;
        // Esc drops the refused row; otherwise it would still be pending when the next case starts
        // typing.
        driver_.PressKey(*form, ui::VK_ESCAPE);
    }
    EXPECT_EQ(Count("SELECT count(*) FROM DBKart.PricesMat"), 2);
    // The duplicate case typed 3 for this same key, so 2.5 shows that the stored price wasn't
    // overwritten.
    EXPECT_DOUBLE_EQ(Number("SELECT Price FROM DBKart.PricesMat WHERE IdMat = 'M1' AND Id = '1'"),
                     2.5);
}

TEST_P(FormPrice, ModalAndAsAWindow) {
    // as a dialog: Esc clicks "Изход", which ends it, and its owner frees it
    auto dialog = ui::MakeForm<TFormPrice>();
    driver_.OnModal("FormPrice", [&](ui::Form& f) {
        auto& form = static_cast<TFormPrice&>(f);
        ChooseKind(form, "1");
        EXPECT_EQ(form.PriceGrid.RowCount(), 1);
        driver_.PressKey(f, ui::VK_ESCAPE);
    });
    EXPECT_EQ(dialog->ShowModal(), ui::mrOk);
    // This test owns the dialog, so closing it does not free it; the window below is held only by
    // a Ref and frees itself.
    dialog.reset();

    // as a window: "Изход" closes and frees it, but not over a row it cannot store
    auto window = Open(false);
    ChooseKind(*window, "1");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    TypeRow(*window, {"M9", "1"});
    // The exit button tries to store the bad row again and needs a second answer for the repeated
    // message.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.Click(window->btnExit);
    driver_.ProcessMessages();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->Visible());
    window->PriceGrid.SetSelectedIndex(0);
    // Only the article is corrected and the price 1 stays in the row. No separate step posts it:
    // the click on the exit button leads to both the store and the close.
    driver_.SetText(window->PriceGrid, "M2");
    driver_.Click(window->btnExit);
    driver_.ProcessMessages();
    EXPECT_FALSE(window);
    EXPECT_EQ(Count("SELECT count(*) FROM DBKart.PricesMat WHERE IdMat = 'M2'"), 1);
}

PELVA_BOTH_MODES(FormPrice);

} // namespace form_price_test
} // namespace catalogs
