// The collector's files taken apart (the ordinary lines, the site format's data lines) and read
// into the transfer on both roads: quantities added up, the check digit, the shortage, the sale
// price, the site format's batches and prices, and the file put aside once read.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "common/ClientSession.h"
#include "common/Settings.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/SettingsStore.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Form.h"
#include "testing/FirmModes.h"
#include "testing/FirmSettings.h"
#include "testing/TestRegistry.h"
#include "testing/WorkYear.h"
#include "warehouse/DocumentLimits.h"
#include "warehouse/inventory/InventoryImport.h"
#include "warehouse/transfers/CollectorFile.h"
#include "warehouse/transfers/TPremFormRed.h"
#include "warehouse/transfers/TPrem_form.h"

namespace warehouse {
namespace collector_file_test {

// SiteFile sets this rule both above and below the data lines, so the last data line must end with
// its own line break or the closing rule would run on from it.
const std::string kRule(80, '-');

// Builds a whole site-format file around the given data lines: the heading, the column titles, a
// rule, the data, a rule and the signatures. Tests can then vary just the data lines and still
// have the reader pass over everything around them.
std::string SiteFile(const std::string& dataLines) {
    return "СКЛАДОВА НАЛИЧНОСТ\r\n" + std::string(kSiteHeading) +
           "\r\nАртикул        Партида     Количество\r\n" + kRule + "\r\n" + dataLines + kRule +
           "\r\n\r\nПредал:__________________________               "
           "Приел:__________________________\r\n";
}

TEST(CollectorFileLines, OrdinaryLinesCodesAndQuantities) {
    const auto scans = ReadCollectorScans(" X;5 \r\nX\r\n\r\nY;abc\r\n;7\r\nZ;2;x\r\n");
    ASSERT_EQ(scans.size(), 5u);
    EXPECT_EQ(scans[0].Code + "/" + std::to_string(scans[0].Qty), "X/5.000000");
    // A code without a quantity stands for one piece.
    EXPECT_EQ(scans[1].Qty, 1);
    // A quantity that is not a number marks the scan as bad and keeps it in the list, so the
    // caller can still report its code and line.
    EXPECT_TRUE(scans[2].BadQty);
    EXPECT_EQ(scans[2].LineNo, 4);
    // ";" at the first position is no separator: the line is the code.
    EXPECT_EQ(scans[3].Code, ";7");
    // The quantity ends at the second ";", and what follows it is ignored.
    EXPECT_EQ(scans[4].Code + "/" + std::to_string(scans[4].Qty), "Z/2.000000");
}

TEST(CollectorFileLines, FixedColumnsFromTheFirstOrAfterALeadingZero) {
    // Ten characters of code, then the quantity. In the first case the leading zero is skipped,
    // 1234567890 becomes 1234.567890 with a dot after the fourth digit, and 0000000005 reads as 5.
    // The second case starts with no zero, so its code begins at the first column. The quantity
    // may carry a decimal point, as in 00000002.5.
    const struct {
        const char* Line;
        const char* Code;
        double Qty;
        bool Bad;
    } cases[] = {{"012345678900000000005", "1234.567890", 5, false},
                 {"98765432100000000012", "9876.543210", 12, false},
                 {"123456789000000002.5", "1234.567890", 2.5, false},
                 {"1234567890xyz", "1234.567890", 1, true}};
    for (const auto& c : cases) {
        const auto scans = ReadFixedColumnScans(std::string("\r\n") + c.Line + "\r\n");
        ASSERT_EQ(scans.size(), 1u) << c.Line;
        EXPECT_EQ(scans[0].Code, c.Code) << c.Line;
        EXPECT_EQ(scans[0].BadQty, c.Bad) << c.Line;
        // A bad quantity leaves no agreed number in Qty, so just the flag is checked for that
        // case.
        if (!c.Bad) {
            EXPECT_EQ(scans[0].Qty, c.Qty) << c.Line;
        }
        // The blank line before it is counted.
        EXPECT_EQ(scans[0].LineNo, 2);
    }
}

TEST(InventoryStockRows, AnArticleOnTwoRowsIsTakenOnceWithTheirSums) {
    // Article 100 of warehouse 1 stands on two rows that are not neighbours, 4 pieces for 10 and 6
    // for 40, so Take has to gather 10 pieces for 50 from the whole list and not stop at the first
    // match.
    InventoryStock stock({{"1", "100", 4, 10},
                          {"1", "200", 0, 0},
                          {"1", "100", 6, 40},
                          {"2", "100", 1, 1},
                          {"1", "300", 2, 6}});
    double q = 0, v = 0;
    ASSERT_TRUE(stock.Take("1", "100", q, v));
    EXPECT_EQ(q, 10);
    EXPECT_EQ(v, 50);
    // A second Take of the same article fails. This keeps an article met twice from being given
    // its stock twice.
    EXPECT_FALSE(stock.Take("1", "100", q, v));
    // What is left: rows without a quantity are passed over.
    std::string where, code;
    // 1/200 comes earlier in the list but has zero quantity, so 2/100 is the first one named. Each
    // named article is taken before NextLeft is asked again, and when none is left it returns
    // false.
    ASSERT_TRUE(stock.NextLeft(where, code));
    EXPECT_EQ(where + "/" + code, "2/100");
    ASSERT_TRUE(stock.Take(where, code, q, v));
    ASSERT_TRUE(stock.NextLeft(where, code));
    EXPECT_EQ(where + "/" + code, "1/300");
    ASSERT_TRUE(stock.Take(where, code, q, v));
    EXPECT_FALSE(stock.NextLeft(where, code));
}

// The code follows the "/", the short text is the word just before it, and the batch comes after
// the code. The quantity is read with the backtick before it (12) or without (3.5); the later
// 15.000 is not taken for it. A line without a "/" still gives a scan, with an empty code and its
// zero-based index, so it is not lost silently.
TEST(CollectorFileLines, SiteFormatDataLines) {
    const std::string text =
        SiteFile("Болт М8 /ABC12345678          4A5    `12        31.12.2013\r\n"
                 "Шайба /XYZ1 7B  3.5                                 15.000\r\n"
                 "без код                            1  2\r\n");
    EXPECT_TRUE(IsSiteFormat(text));
    EXPECT_FALSE(IsSiteFormat("100;5\r\n"));
    const auto scans = ReadSiteScans(text);
    ASSERT_EQ(scans.size(), 3u);
    EXPECT_EQ(scans[0].ShortText + "|" + scans[0].Code + "|" + scans[0].Batch,
              "М8|ABC12345678|4A5");
    EXPECT_EQ(scans[0].Qty, 12);
    EXPECT_EQ(scans[1].Code + "|" + scans[1].Batch, "XYZ1|7B");
    EXPECT_EQ(scans[1].Qty, 3.5);
    EXPECT_EQ(scans[2].Code, "");
    EXPECT_EQ(scans[2].Index, 2);
}

// Runs the transfer window against a small firm, with the collector's file in a directory of the
// test's own. Tests write the settings and the file first, open the window, queue answers for the
// dialogs to come, and then click the import button, since the dialogs are answered while that
// click is still running.
class CollectorFile : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = testkit::UseWorkYear({.Year = 2012});
        s.FixedWarehouse.clear();
        s.UserFilter.clear();
        registry_.emplace("collector_", static_cast<int>(GetParam()));
        file_ = registry_->Dir() + "/scans.txt";
        // The window learns the file's path from this setting; no test hands it over directly.
        common::WriteRegSetting("ImportBarcodeFile", file_);
        // List 1 prices X and ABC12345678 but not 123456, and list 2 prices nothing. The tests of
        // missing prices depend on these gaps, so a price added here would change their outcome.
        Exec("INSERT INTO DBKart.Skld (Id, Text_Text) VALUES ('1', 'Централен'), ('2', 'Втори');"
             "INSERT INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES ('бр', 'брой', 'бр.');"
             "INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr, Smetka304) VALUES"
             " ('X', 'Болт', 'бр', '304'), ('123456', 'Гайка', 'бр', '304'),"
             " ('ABC12345678', 'Ролка', 'бр', '304');"
             "INSERT INTO DBKart.Prices (Id, Text_Text) VALUES ('1', 'Доставна'),"
             " ('2', 'Продажна');"
             "INSERT INTO DBKart.PricesMat (IdMat, Id, Price) VALUES ('ABC12345678', '1', 1.5),"
             " ('X', '1', 2.5);");
        // Replaces the stock lookup with fixed balances by account, warehouse and article: X has
        // 10 pieces for 20, so a price of 2.00, and 123456 has 5 for 15, so 3.00. Any other path
        // gives zeros, and the check on q avoids a division by zero.
        TransferStock() = [](const std::string& path, core::DateTime, double& q, double& v,
                             double& p) {
            const std::map<std::string, std::pair<double, double>> stock = {
                {"304/1/X/*/*/*", {10, 20}}, {"304/1/123456/*/*/*", {5, 15}}};
            const auto it = stock.find(path);
            q = it == stock.end() ? 0 : it->second.first;
            v = it == stock.end() ? 0 : it->second.second;
            p = q == 0 ? 0 : v / q;
        };
    }
    void TearDown() override {
        // The hook outlives the fixture, so it is cleared here to keep later tests from reading
        // these balances.
        TransferStock() = nullptr;
        registry_.reset();
        FirmModes::TearDown();
    }
    // Binary mode keeps each "\r\n" exactly as given. The temporary stream closes at the end of
    // the statement, so the file is complete before the window reads it.
    void Write(const std::string& text) { std::ofstream(file_, std::ios::binary) << text; }
    void Setting(int a, int b, int c, int d, const std::string& value) {
        testkit::SetFirmSetting(Server(), a, b, c, d, value);
    }
    ui::Owned<TPrem_form> Open() {
        auto f = ui::MakeForm<TPrem_form>();
        f->Show();
        f->DataSch.SetText("31.03.2012");
        f->DataDoc.SetText("31.03.2012");
        f->FromSKL.SetText("1");
        f->ToSKL.SetText("2");
        f->matOrStok.SetItemIndex(1);
        return f;
    }
    void Ok() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }
    void PriceList(const std::string& list) {
        driver_.OnModal("FVidCena", [this, list](ui::Form& f) {
            driver_.SetText(*f.FindControl("Edit"), list);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    }
    // Each line as "MatNo amount price value [sale price]".
    static std::string Lines(TPrem_form& f) {
        std::string s;
        auto& t = *f.TempCDS;
        // Walks the window's own table, so its cursor stands at the end afterwards.
        for (t.First(); !t.Eof(); t.Next()) {
            s += t.FieldByName("MatNo").AsString() + " " +
                 core::FormatFloat("0.###", t.FieldByName("Amount").AsFloat()) + " " +
                 core::FormatFloat("0.00", t.FieldByName("Price").AsFloat()) + " " +
                 core::FormatFloat("0.00", t.FieldByName("Value").AsFloat());
            // The sale price and its list are added just for lines that have one, so a missing
            // "/2" in an expected string means the line carries no sale price.
            if (t.FieldByName("IsPrice2").AsBoolean())
                s += " " + core::FormatFloat("0.00", t.FieldByName("Price2").AsFloat()) + "/" +
                     t.FieldByName("VidPrice2").AsString();
            s += ";";
        }
        return s;
    }

    // Optional so that it can be built in SetUp with the mode's number and released in TearDown
    // before the base class cleans up.
    std::optional<testkit::TestRegistry> registry_;
    std::string file_;
};

// X is scanned as 5+1+1+1 = 8 pieces, and at 2.00 each the line is worth 16.00. 1234567 is
// unknown, but without its last digit it is 123456, which the catalog has. For 99 the shortening
// gives 9, also unknown, and no further digit is dropped.
TEST_P(CollectorFile, QuantitiesAddUpAndTheCheckDigitIsDroppedOnce) {
    Setting(1, 705, 301, 324, "True"); // book value without asking
    Write("X;5\r\nX\r\nX\r\nX\r\n1234567\r\n99\r\n");
    auto f = Open();
    // "99" and "9" are both unknown: the question, and Yes goes on; the code is kept as read.
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    driver_.OnModal("MessageForm", driver_.PressButton("Yes")); // save the rejected codes
    driver_.OnSaveFile([this](const ui::SaveFileRequest& r) {
        EXPECT_EQ(r.FileName, "InvalidCodes.txt");
        return ui::SaveFileAnswer{registry_->Dir() + "/rejected.txt", 1};
    });
    driver_.Click(f->ZebexImp);
    EXPECT_EQ(Lines(*f), "X 8 2.00 16.00;123456 1 3.00 3.00;");
    EXPECT_EQ(TakenByDocument(*f->LimitTB, {"1", "X", 1}).Kol, 8);
    // Once read to the end, the file is renamed, so another click cannot add the same scans again.
    EXPECT_FALSE(std::filesystem::exists(file_));
    EXPECT_TRUE(std::filesystem::exists(file_ + ".imported"));
    std::ifstream rejected(registry_->Dir() + "/rejected.txt");
    std::string line;
    std::getline(rejected, line);
    // The rejected code is followed by its line in the file, the sixth, and not by a quantity,
    // which would be 1. getline drops the "\n" and leaves the "\r".
    EXPECT_EQ(line, "99;6\r");
}

// The second scan would bring the line to 9+2 = 11 against 10 in stock. It is refused whole and
// not cut down to the one piece still available, so the line stays at 9 pieces worth 18.00.
TEST_P(CollectorFile, AScanAboveTheStockKeepsTheLinesQuantity) {
    Setting(1, 705, 301, 324, "True");
    Write("X;9\r\nX;2\r\n");
    auto f = Open();
    Ok();
    driver_.Click(f->ZebexImp);
    EXPECT_EQ(Lines(*f), "X 9 2.00 18.00;");
    EXPECT_EQ(
        driver_.LastMessage(),
        "Недостиг на количество за позиция:X - Болт\r\nНеобходимо кол.:11.000 налично:10.000");
    // The refused scan must leave no trace in the document's taken quantities either, or later
    // checks would count pieces that are on no line.
    EXPECT_EQ(TakenByDocument(*f->LimitTB, {"1", "X", 1}).Kol, 9);
}

TEST_P(CollectorFile, AMissingSalePriceIsShownAndTheLineKept) {
    Setting(1, 705, 301, 324, "True");
    Setting(4, 702, 800, 1, "1");
    Write("X;2\r\n");
    auto f = Open();
    // X is priced in list 1 alone, so choosing list 2 forces the missing price. The line is kept
    // with a sale price of 0.00 and still names list 2.
    PriceList("2");
    Ok();
    driver_.Click(f->ZebexImp);
    EXPECT_EQ(driver_.LastMessage(), "Не е заложена продажна цена за арт: X\r\nВ ценова листа: 2");
    EXPECT_EQ(Lines(*f), "X 2 2.00 4.00 0.00/2;");
}

TEST_P(CollectorFile, AStoppedReadOrAMissingFileLeavesTheFile) {
    Setting(1, 705, 301, 324, "True");
    Write("99\r\nX\r\n");
    auto f = Open();
    driver_.OnModal("MessageForm", driver_.PressButton("No")); // stop at the unknown code
    driver_.OnModal("MessageForm", driver_.PressButton("No")); // do not save the rejected one
    driver_.Click(f->ZebexImp);
    // The unknown code comes first, so stopping there means the valid X after it is never added,
    // and the file keeps its name for another try.
    EXPECT_EQ(f->TempCDS->RecordCount(), 0);
    EXPECT_TRUE(std::filesystem::exists(file_));

    // The same window is used again with the file gone: the click ends in a message naming the
    // path.
    std::filesystem::remove(file_);
    Ok();
    driver_.Click(f->ZebexImp);
    EXPECT_EQ(driver_.LastMessage(), "Файлът: " + file_ + " НЕ Е НАМЕРЕН!!!");
}

// The line's article is the code and the batch joined by a dot, valued at the base article's list
// price: 12 x 1.50 = 18.00 and 3 x 2.50 = 7.50. The third article has no price, which stops the
// read, yet the two lines before it remain.
TEST_P(CollectorFile, SiteFormatBatchesAtTheListPrice) {
    Setting(1, 705, 301, 328, "True");
    Write(SiteFile("Ролка Р1 /ABC12345678          4A5    `12        31.12.2013\r\n"
                   "Болт /X 7                               `3         31.12.2013\r\n"
                   "Шайба /123456 2                         `1         31.12.2013\r\n"));
    auto f = Open();
    PriceList("1");
    Ok(); // no price of 123456
    driver_.Click(f->ZebexImp);
    EXPECT_EQ(Lines(*f), "ABC12345678.4A5 12 1.50 18.00;X.7 3 2.50 7.50;");
    EXPECT_EQ(driver_.LastMessage(),
              "Не е намерена цена за артикул: 123456 - Шайба\r\nФайлът не може да бъде обработен!");
    // SetUp adds just the base article, so this row was created by the import, with the base
    // article's name.
    EXPECT_EQ(Value("SELECT Text_Text FROM DBKart.Mat WHERE Id = 'ABC12345678.4A5'").AsString(),
              "Ролка");
    EXPECT_EQ(TakenByDocument(*f->LimitTB, {"1", "X.7", 1}).Kol, 3);
    // The read stopped: the file stays.
    EXPECT_TRUE(std::filesystem::exists(file_));
}

// A TEST_P does not run until its fixture is instantiated, which this line does for both modes.
PELVA_BOTH_MODES(CollectorFile);

} // namespace collector_file_test
} // namespace warehouse
