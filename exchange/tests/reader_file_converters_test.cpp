// The reader-file converters through their dialogs on both roads: codes priced from list 8, or
// list 1 less 40 %, with the warehouse chosen; an unknown code and a line without a separator
// refused unless it is a known code; barcodes into article numbers with the quantity dropped;
// the two files beside the input.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "exchange/ReaderFileConverters.h"
#include "platform/ui/Controls.h"
#include "testing/FirmModes.h"
#include "testing/ReportTestUtil.h"

namespace exchange {
namespace reader_file_converters_test {

using Lines = std::vector<std::string>;

class ReaderFileConverters : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        Exec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text) VALUES ('55', 'Пирон'), ('66', "
             "'Винт'), ('B7', 'Гайка');"
             "INSERT OR REPLACE INTO DBKart.Skld (Id, Text_Text) VALUES ('2', 'Склад 2');"
             "INSERT INTO DBKart.ExtendMat (ID, E2) VALUES ('55', '123'), ('66', 'A1');"
             "INSERT OR REPLACE INTO DBKart.PricesMat (IdMat, Id, Price) VALUES ('55', '8', "
             "10.5), ('66', '8', 0), ('66', '1', 20)");
    }
    std::string Input(const std::string& text) {
        const std::string path = dir_.File("reader.txt");
        std::ofstream(path, std::ios::binary) << text;
        driver_.OnOpenFile([path](const ui::OpenFileRequest&) { return path; });
        return path;
    }
    Lines Read(const std::string& name) const {
        std::ifstream in(dir_.File(name), std::ios::binary);
        if (!in)
            return {"(none)"};
        std::stringstream all;
        all << in.rdbuf();
        Lines out;
        std::string text = all.str(), line;
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t end = text.find("\r\n", at);
            EXPECT_NE(end, std::string::npos) << "each line ends in CR LF";
            if (end == std::string::npos)
                break;
            out.push_back(text.substr(at, end - at));
            at = end + 2;
        }
        return out;
    }
    void TwoOptions(int choice) {
        driver_.OnModal("TWidDnevnikForm", [this, choice](ui::Form& f) {
            driver_.Select(*f.FindControlAs<ui::RadioGroup>("RedRG"), choice - 1);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    }
    reporttest::TempDir dir_;
};

TEST_P(ReaderFileConverters, CodesPricedWithTheWarehouse) {
    Input("123;5\r\na1;2;x\r\n\r\nzzz;1\r\n55\r\n123\r\n;4\r\n");
    TwoOptions(2); // ";"
    TwoOptions(2); // a warehouse
    driver_.OnModal("TSkladForm", [this](ui::Form& f) {
        EXPECT_EQ(f.Caption(), "Посочете склад №");
        driver_.SetText(*f.FindControl("NSkladE"), "2");
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    ConvertReaderFileWithPrices();
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(Read("Converted.csv"), (Lines{"2;55;5;10.5;123", "2;66;2;12;A1", "2;55;1;10.5;123"}));
    // "55" is an article, not a reader code; ";4" has no code.
    EXPECT_EQ(Read("NotConverted.csv"), (Lines{"ZZZ;1", "55", ";4"}));
    EXPECT_EQ(driver_.LastMessage().substr(0, 18), "File is Converted!");
    EXPECT_NE(driver_.LastMessage().find(dir_.File("Converted.csv")), std::string::npos);
}

// The comma and no warehouse: the lines as the must-show gives them; a code without any price
// gets 0, never a negative one.
TEST_P(ReaderFileConverters, TheCommaWithoutAWarehouse) {
    Exec("INSERT INTO DBKart.ExtendMat (ID, E2) VALUES ('B7', 'G7')");
    Input("A1,5\nZZZ,1\nG7,3\n");
    TwoOptions(1);
    TwoOptions(1);
    ConvertReaderFileWithPrices();
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(Read("Converted.csv"), (Lines{"66;5;12;A1", "B7;3;0;G7"}));
    EXPECT_EQ(Read("NotConverted.csv"), Lines{"ZZZ,1"});
}

// Barcodes: the "@" and its quantity dropped; nothing known writes neither file.
TEST_P(ReaderFileConverters, BarcodesIntoArticles) {
    Input("b7@4\nQQ\n");
    ConvertBarcodeFileToCodes();
    EXPECT_EQ(Read("Converted.csv"), Lines{"B7;B7"});
    EXPECT_EQ(Read("NotConverted.csv"), Lines{"QQ"});
    std::filesystem::remove(dir_.File("Converted.csv"));
    std::filesystem::remove(dir_.File("NotConverted.csv"));
    Input("QQ@1\n");
    ConvertBarcodeFileToCodes();
    EXPECT_EQ(Read("Converted.csv"), Lines{"(none)"});
    EXPECT_EQ(Read("NotConverted.csv"), Lines{"(none)"});
    EXPECT_EQ(driver_.LastMessage().substr(0, 18), "File is Converted!");
}

// The open dialog left: nothing asked, nothing written.
TEST_P(ReaderFileConverters, LeavingTheFileDialogEndsIt) {
    driver_.OnOpenFile([](const ui::OpenFileRequest&) { return std::nullopt; });
    ConvertReaderFileWithPrices();
    driver_.OnOpenFile([](const ui::OpenFileRequest&) { return std::nullopt; });
    ConvertBarcodeFileToCodes();
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_TRUE(driver_.Messages().empty());
}

PELVA_BOTH_MODES(ReaderFileConverters);

} // namespace reader_file_converters_test
} // namespace exchange
