// The conversion window's stock panel on both roads: a device's stock file stored for a
// warehouse and a date (text import kind 5), the question before stored stock is deleted, the
// comparison with the system's stock (3/312/7174) in red where they differ, the stock with a
// price list's prices (5/50/559) saved with ";" between fields, and the date check.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "common/ServerAccess.h"
#include "exchange/conversion/StockPanelRows.h"
#include "exchange/conversion/TYoskImport_Frm.h"
#include "platform/data/MemTable.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmModes.h"
#include "testing/ReportTestUtil.h"
#include "testing/ShownMessages.h"
#include "testing/StockMovements.h"

namespace exchange {
namespace stock_panel_test {

// Drives the stock panel of TYoskImport_Frm in a firm whose stock comes from posted movements, so
// the system side of each comparison is a real balance. The import opens its window modally, which
// is why the handlers that type into it or press its buttons are queued before
// ImportDeviceStockFile is called. What the import stored is read back from DBSys.PPCNAL by SQL,
// while the comparison and the price list are checked on a form the test creates itself and fills
// field by field, calling the exit handlers directly.
class StockPanel : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        // The forGroup30 row says that account 304 keeps the warehouse on level 1 and the article
        // on level 2. Receive posts its debit side in the same order, so the two must change
        // together. OR IGNORE leaves a warehouse 1 that already exists as it is.
        Exec("INSERT OR IGNORE INTO DBKart.Skld (Id, Text_Text) VALUES ('1', 'Основен склад');"
             "INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr) VALUES ('A1', 'Болт', '1'), "
             "('A2', 'Шайба', '1');"
             "INSERT OR REPLACE INTO DBKont.forGroup30 (Smetka, Kind, Sklad, Mat) VALUES "
             "('304', 'S', 1, 2);");
        // The device file reports 12 of A1 and 3 of A2, so A1 agrees with these receipts and A2 is
        // 2 short.
        Receive("A1", 12);
        Receive("A2", 5);
    }
    // Posts a receipt at a unit price of 2, dated before the 15.03.2025 the tests ask for, so that
    // it counts in the stock on that date. The ASSERT leaves only this helper, but a fatal failure
    // during SetUp still keeps the test body from running.
    void Receive(const std::string& article, double qty) {
        std::string why;
        ASSERT_TRUE(testkit::PostStockMovement(common::ConnectedServer(), {"304", "1", article},
                                               {"401", "", ""}, qty * 2, qty, "10.03.2025", &why))
            << why;
    }
    std::string DeviceFile() {
        const std::string path = dir_.File("nal.csv");
        // Binary mode keeps the line ends as written on every platform, and the temporary stream
        // closes at the end of the statement, before the path is handed on.
        std::ofstream(path, std::ios::binary) << "A1;12\r\nA2;3\r\n";
        return path;
    }
    // The panel's date and warehouse typed, then "Импортиране".
    void AnswerPanel(const std::string& date, bool thenAbort) {
        // The handler runs later, when the import shows its window, so the date and the flag are
        // captured by value. With thenAbort it also presses ExitBtn after the import click, to
        // leave the window once the import has been refused.
        driver_.OnModal("TYoskImport_Frm", [this, date, thenAbort](ui::Form& form) {
            auto& f = static_cast<TYoskImport_Frm&>(form);
            driver_.SetText(f.SchDate, date);
            driver_.SetText(f.skled, "1");
            driver_.Click(f.BitBtn2);
            if (thenAbort)
                driver_.Click(f.ExitBtn);
        });
    }
    std::int64_t Stored() { return Value("SELECT COUNT(*) FROM DBSys.PPCNAL").AsLargeInt(); }
    void Answer(const char* button) { driver_.OnModal("MessageForm", driver_.PressButton(button)); }

    reporttest::TempDir dir_;
};

TEST_P(StockPanel, TheDeviceFileIsStoredAndComparedWithTheSystemsStock) {
    AnswerPanel("15.03.2025", false);
    EXPECT_TRUE(ImportDeviceStockFile(DeviceFile(), false));
    EXPECT_EQ(Stored(), 2);
    // The typed 15.03.2025 is stored in ISO form, and the quantity comes back as a real number,
    // hence 3.0.
    EXPECT_EQ(Value("SELECT Sklad || '|' || Data || '|' || NalKol FROM DBSys.PPCNAL WHERE Id = "
                    "'A2'")
                  .AsString(),
              "1|2025-03-15|3.0");

    auto f = ui::MakeForm<TYoskImport_Frm>();
    f->ShowStockPanel(100);
    driver_.SetText(f->SchDate, "15.03.2025");
    driver_.SetText(f->skled, "1");
    // The name of the warehouse and the grid are checked only after this exit handler, which needs
    // the date and the warehouse typed first.
    f->skledExit();
    EXPECT_EQ(f->sklcap.Caption(), "Основен склад");
    // One heading row and one row for each of the two articles. Cells takes the column first, then
    // the row.
    ASSERT_EQ(f->GRD.RowCount(), 3);
    EXPECT_EQ(f->GRD.Cells(2, 0), "PPC Наличност");
    EXPECT_EQ(f->GRD.Cells(0, 1) + "|" + f->GRD.Cells(1, 1) + "|" + f->GRD.Cells(2, 1) + "|" +
                  f->GRD.Cells(3, 1),
              "A1|Болт|12|12");
    EXPECT_EQ(f->GRD.Cells(0, 2) + "|" + f->GRD.Cells(2, 2) + "|" + f->GRD.Cells(3, 2), "A2|3|5");
    // The difference is the device's quantity minus the system's: 3 - 5 = -2. Only that cell is
    // red; A1 with 12 against 12 stays black.
    EXPECT_EQ(f->GRD.Cells(4, 2), "-2") << f->GRD.Cells(4, 2);
    EXPECT_EQ(f->GRD.Rich(4, 2)->Runs[0].Color, "#FF0000");
    EXPECT_EQ(f->GRD.Rich(4, 1)->Runs[0].Color, "#000000");
}

TEST_P(StockPanel, StoredStockIsDeletedOnlyAfterTheQuestion) {
    AnswerPanel("15.03.2025", false);
    ASSERT_TRUE(ImportDeviceStockFile(DeviceFile(), false));
    const std::string other = dir_.File("other.csv");
    std::ofstream(other, std::ios::binary) << "A3;1\r\n";
    AnswerPanel("15.03.2025", true);
    Answer("No");
    // The second file is for the same date and warehouse, so the question appears. After No the
    // import returns false and both earlier rows remain.
    EXPECT_FALSE(ImportDeviceStockFile(other, false));
    EXPECT_EQ(Stored(), 2);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DBSys.PPCNAL WHERE Id = 'A3'").AsLargeInt(), 0);

    AnswerPanel("15.03.2025", false);
    // The two answers are taken in this order: Yes to the question, then OK to the message after
    // it. The zero pending answers at the end prove that both were shown.
    Answer("Yes");
    Answer("OK");
    EXPECT_TRUE(ImportDeviceStockFile(other, false));
    // A3 alone is left, so the new file replaces the stored stock of that warehouse and date
    // instead of adding to it.
    EXPECT_EQ(Value("SELECT group_concat(Id) FROM DBSys.PPCNAL").AsString(), "A3");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(StockPanel, AnImpossibleDateIsRefused) {
    auto f = ui::MakeForm<TYoskImport_Frm>();
    f->ShowStockPanel(0);
    // Set to a nonzero value first, so that the 0 below shows the date check cleared it.
    f->MrRes = 1;
    Answer("OK");
    driver_.SetText(f->SchDate, "31.02.2025");
    f->SchDateExit();
    EXPECT_EQ(f->MrRes, 0);
    EXPECT_EQ(driver_.LastMessage(), "Попълнете полето \"Дата\" за да продължите!");

    // The window closed without a date: nothing is stored.
    driver_.OnModal("TYoskImport_Frm", [](ui::Form& form) { form.Close(); });
    EXPECT_FALSE(ImportDeviceStockFile(DeviceFile(), false));
    EXPECT_EQ(Stored(), 0);
}

TEST_P(StockPanel, TheStockWithAPriceListsPricesIsSavedWithSemicolons) {
    // A1 also has a price of 9 in list 1, which must not appear when list 2 is chosen. The
    // promotion of A2 covers the chosen date, yet Price stays 1.25 and the promotion shows in its
    // own period field.
    Exec("INSERT INTO DBKart.Prices (Id, Text_Text) VALUES ('2', 'Едро');"
         "INSERT INTO DBKart.PricesMat (IdMat, Id, Price, Promo, PromoPrice, FromDate, ToDate) "
         "VALUES ('A1', '2', 3.5, 0, 0, NULL, NULL), ('A2', '2', 1.25, 1, 1.1, '2025-03-01', "
         "'2025-03-31'), ('A1', '1', 9, 0, 0, NULL, NULL)");
    auto f = ui::MakeForm<TYoskImport_Frm>();
    f->ShowStockPanel(200);
    EXPECT_TRUE(f->PrcLst.Visible());
    driver_.SetText(f->SchDate, "15.03.2025");
    driver_.SetText(f->skled, "1");
    f->skledExit();
    driver_.SetText(f->PrcLst, "2");
    f->PrcLstExit();
    ASSERT_NE(f->Rcds(), nullptr);
    auto& rows = *f->Rcds();
    ASSERT_EQ(rows.RecordCount(), 2);
    // Locate moves the current record, and the field reads after it depend on that, so a failed
    // search must end the test.
    ASSERT_TRUE(rows.Locate("An2", {data::Value(std::string("A2"))}));
    EXPECT_DOUBLE_EQ(rows.FieldByName("Price").AsFloat(), 1.25);
    EXPECT_EQ(rows.FieldByName("PromoPeriod").AsString(), "01.03.2025 - 31.03.2025");
    ASSERT_TRUE(rows.Locate("An2", {data::Value(std::string("A1"))}));
    EXPECT_DOUBLE_EQ(rows.FieldByName("Price").AsFloat(), 3.5);
    EXPECT_EQ(rows.FieldByName("PrcLst").AsString(), "2");

    const std::string saved = dir_.File("nal559.csv");
    driver_.OnSaveFile([saved](const ui::SaveFileRequest& r) -> std::optional<ui::SaveFileAnswer> {
        EXPECT_EQ(r.Filter, "CSV Comma delimited|*.csv");
        return ui::SaveFileAnswer{saved, 1};
    });
    driver_.Click(f->SaveBtn);
    EXPECT_EQ(driver_.LastMessage(), "Файлът е записан успешно!");
    std::ifstream in(saved, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // rfind with position 0 matches only at the start of the text, so this checks that the file
    // opens with the heading.
    EXPECT_EQ(text.str().rfind("Склад;Означение / Код;Наименование;", 0), 0u) << text.str();
    EXPECT_NE(text.str().find("1;A2;Шайба;"), std::string::npos) << text.str();
}

PELVA_BOTH_MODES(StockPanel);

TEST(DeviceFileRows, BlankLinesAreLeftOutAndAnUnreadableQuantityNamesItsLine) {
    const auto rows = DeviceFileRows({{"A1", "12"}, {"", ""}, {"A2", "3,5"}}, 0);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].Line, 3);
    EXPECT_DOUBLE_EQ(rows[1].NalKol, 3.5);
    try {
        DeviceFileRows({{"A1", "12"}, {"A2", "1.2.3"}}, 0);
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("ред 2"), std::string::npos) << e.what();
    }
}

} // namespace stock_panel_test
} // namespace exchange
