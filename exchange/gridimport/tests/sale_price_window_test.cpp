// The sale price import window on both roads: a CSV loaded into the grid, its columns given
// their meanings, the rows from the start row written by the server and counted; a price that
// is no number a type problem; a start row beyond the rows refused; the price-list card's
// button opens the window.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "catalogs/TFmKart_price.h"
#include "exchange/ExchangeFeatures.h"
#include "exchange/gridimport/TImportPrice_Frm.h"
#include "platform/ui/Application.h"
#include "testing/FirmModes.h"
#include "testing/ReportTestUtil.h"

namespace exchange {
namespace sale_price_window_test {

class SalePriceWindow : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        Exec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text) VALUES ('S1', 'Стока 1'), ('S2', "
             "'Стока 2');"
             "INSERT OR REPLACE INTO DBKart.Prices (Id, Text_Text, val) VALUES ('1', 'Продажни "
             "цени', '1');"
             "INSERT OR REPLACE INTO DBKart.PricesMat (IdMat, Id, Price) VALUES ('S1', '1', 9.90)");
    }
    std::string File(const std::string& text) {
        const std::string path = dir_.File("prices.csv");
        std::ofstream(path, std::ios::binary) << text;
        driver_.OnOpenFile([path](const ui::OpenFileRequest&) { return path; });
        return path;
    }
    // Column c given meaning m (its index) through the grid's controls.
    void Meaning(TImportPrice_Frm& f, int c, int m) {
        f.GRD.SetCol(c);
        driver_.Click(f.GRD);
        driver_.Select(f.ColRole, m);
    }
    double Price(const std::string& mat) {
        return Value("SELECT Price FROM DBKart.PricesMat WHERE IdMat = ? AND Id = '1'", {mat})
            .AsFloat();
    }
    reporttest::TempDir dir_;
};

TEST_P(SalePriceWindow, ACsvOfPricesWithItsColumnsAssigned) {
    File("IdMat;Lst;Цена\r\nS1;1;10,50\r\nS2;1;7\r\nS9;1;3\r\nS2;1;12,5,0\r\n");
    auto f = ui::MakeForm<TImportPrice_Frm>();
    f->Show();
    driver_.Click(f->SpeedButton1);
    EXPECT_EQ(f->Caption(), "Импорт на продажни цени.   файл: prices.csv");
    EXPECT_EQ(f->Panel2.Caption(), "Общ брой редове: 7");
    Meaning(*f, 1, 1); // code
    Meaning(*f, 2, 0); // price list
    Meaning(*f, 3, 2); // price
    EXPECT_EQ(f->GRD.Cells(3, 0), kColumnMarked);
    driver_.SetText(f->StRow, "3");
    driver_.Click(f->SpeedButton2);
    EXPECT_DOUBLE_EQ(Price("S1"), 10.5);
    EXPECT_DOUBLE_EQ(Price("S2"), 7);
    EXPECT_EQ(Value("SELECT oldprice FROM DBKart.PricesMat_History WHERE IdMat = 'S1'").AsFloat(),
              9.9);
    EXPECT_EQ(driver_.LastMessage(),
              "Импорирането завърши\r\nПроблеми с типовете данни: 1\r\nИмпортирани записи: "
              "2\r\nОтказани записи: 1\r\nРед 5: Липсва в картотеката на материалите: S9");
}

TEST_P(SalePriceWindow, AStartRowBeyondTheRowsIsRefused) {
    File("S1;1;10\r\n");
    auto f = ui::MakeForm<TImportPrice_Frm>();
    f->Show();
    driver_.Click(f->SpeedButton1);
    driver_.SetText(f->StRow, "9"); // ignored: the start row stays 2
    driver_.Click(f->SpeedButton2);
    EXPECT_EQ(f->SR, 2);
    // Column 1 holds the list, 2 the code, 3 the price as loaded, none marked: nothing written.
    EXPECT_DOUBLE_EQ(Price("S1"), 9.9);
    f->GRD.SetRowCount(2);
    driver_.Click(f->SpeedButton2);
    EXPECT_EQ(driver_.LastMessage(), "Невалиден стартов ред!!!");
}

TEST_P(SalePriceWindow, ThePriceListCardOpensIt) {
    RegisterExchangeFeatures();
    auto card = ui::MakeForm<catalogs::TFmKart_price>();
    card->Show();
    ASSERT_TRUE(card->btnImportPrices.Visible());
    driver_.Click(card->btnImportPrices);
    ui::Form* opened = nullptr;
    for (int i = 0; i < ui::App().ComponentCount(); ++i)
        if (auto* f = dynamic_cast<TImportPrice_Frm*>(ui::App().Components(i)))
            opened = f;
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->Caption(), "Импорт на продажни цени");
    opened->Close();
    catalogs::SetSalePriceImport(nullptr);
}

PELVA_BOTH_MODES(SalePriceWindow);

} // namespace sale_price_window_test
} // namespace exchange
