// The import windows on a fresh installation, on both roads: the sale price of the seeded
// article 1 in price list 1 imported from a file through the price-list card (4/701/793), and a
// purchase protocol 9713 entered on screen whose "ImportXLS" adds two lines of article 1 from a
// CSV before it is saved; a reader file of article 1 converted after its reader code is entered.
// The firm is what the first start seeds; the test adds no rows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/FeatureDispatch.h"
#include "app/ShellServices.h"
#include "app/tests/DemoFirmDay.h"
#include "catalogs/CodeListCards.h"
#include "catalogs/TFmKart_price.h"
#include "common/ClientSession.h"
#include "exchange/gridimport/TImportPrice_Frm.h"
#include "exchange/gridimport/TImportVOPPrt_Frm.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "purchases/TFmPrtDost.h"
#include "testing/AfterSaveAnswers.h"
#include "testing/ReportTestUtil.h"

namespace app {
namespace first_day_import_windows_test {

class FirstDayImportWindows : public DemoFirmDay {
protected:
    void SetUp() override {
        DemoFirmDay::SetUp();
        InstallShellServices(); // as the program's start does: the import windows installed
    }
    std::string File(const std::string& name, const std::string& text) {
        const std::string path = dir_.File(name);
        std::ofstream(path, std::ios::binary) << text;
        driver_.OnOpenFile([path](const ui::OpenFileRequest&) { return path; });
        return path;
    }
    // Column c given meaning m (its index) through the grid's controls.
    void Meanings(exchange::TImportPrice_Frm& f, const std::vector<std::pair<int, int>>& m) {
        for (const auto& [c, meaning] : m) {
            f.GRD.SetCol(c);
            driver_.Click(f.GRD);
            driver_.Select(f.ColRole, meaning);
        }
    }
    void Type(ui::Edit& e, const std::string& text) {
        driver_.Focus(e);
        driver_.SetText(e, text);
    }
    reporttest::TempDir dir_;
};

TEST_P(FirstDayImportWindows, ThePriceOfTheSeededArticleFromThePriceListCard) {
    File("prices.csv", "Код;Листа;Цена\r\n1;1;15,50\r\n");
    std::string caption;
    driver_.OnModal("TFmKart_price", [&](ui::Form& card) {
        driver_.Click(dynamic_cast<catalogs::TFmKart_price&>(card).btnImportPrices);
        auto* f = Opened<exchange::TImportPrice_Frm>();
        ASSERT_NE(f, nullptr) << Shown();
        driver_.Click(f->SpeedButton1);
        caption = f->Caption();
        Meanings(*f, {{1, 1}, {2, 0}, {3, 2}});
        driver_.SetText(f->StRow, "3");
        driver_.Click(f->SpeedButton2);
        f->Close();
        card.SetModalResult(ui::mrCancel);
    });
    OpenFeature(4, 701, 793, "Вид цена");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << Shown();
    EXPECT_EQ(caption, "Импорт на продажни цени.   файл: prices.csv");
    EXPECT_EQ(driver_.LastMessage(),
              "Импорирането завърши\r\nПроблеми с типовете данни: 0\r\nИмпортирани записи: 1");
    EXPECT_DOUBLE_EQ(
        Value("SELECT Price FROM DBKart.PricesMat WHERE IdMat = '1' AND Id = '1'").AsFloat(), 15.5);
}

TEST_P(FirstDayImportWindows, AProtocolWhoseLinesComeFromAFile) {
    File("lines.csv", "1;1;2;100\r\n1;1;3;60\r\n");
    OpenFeature(1, 973, 9713, "Стоки получени с протокол");
    auto* f = Opened<purchases::TFmPrtDost>();
    ASSERT_NE(f, nullptr) << Shown();
    Type(f->edID, "1");
    Type(f->SchDate, today_);
    Type(f->Sdel, "11");
    Type(f->ENDoc, "0000000001");
    Type(f->MaskEditd, today_);
    Type(f->SrokPL, today_);
    Type(f->edValuta, common::CurrentSession().Nastr_4_802_700_5);
    Type(f->edvalK, "1");
    Type(f->NachPl, "1");
    driver_.OnModal("ImportVOPPrt_Frm", [this](ui::Form& w) {
        auto& d = dynamic_cast<exchange::TImportVOPPrt_Frm&>(w);
        driver_.Click(d.SpeedButton1);
        Meanings(d, {{1, 0}, {2, 1}, {3, 2}, {4, 3}});
        driver_.Select(d.RowType, 1); // goods: the article's account 304
        driver_.Click(d.SpeedButton2);
        d.SetModalResult(ui::mrCancel);
    });
    driver_.Click(*f->FindControl("ImportXLS"));
    EXPECT_EQ(driver_.PendingAnswers(), 0) << Shown();
    EXPECT_EQ(driver_.LastMessage(),
              "Импорирането завърши\r\nПроблеми с типовете данни: 0\r\nИмпортирани записи: 2");
    ASSERT_EQ(f->Lines()->RecordCount(), 2) << Shown();
    testkit::AnswerAfterSave(driver_);
    driver_.Click(f->OkBtn);
    EXPECT_EQ(Value("SELECT count(*) FROM DBSys.PrtDost").AsLargeInt(), 1) << Shown();
}

// The seed has no reader codes: the code of article 1 is entered in its extra data (4/702/798),
// then a reader file of it is converted into warehouse 1 (1/705/3062).
TEST_P(FirstDayImportWindows, AReaderFileOfTheSeededArticleIntoTheSeededWarehouse) {
    driver_.OnModal("FmKartExtendMat", [&](ui::Form& f) {
        auto& card = dynamic_cast<catalogs::TFmKartExtendMat&>(f);
        driver_.Click(card.btnNew);
        driver_.SetText(card.edID, "1");
        driver_.SetText(card.edE2, "3800001");
        driver_.Click(card.btnOK);
        EXPECT_EQ(card.PostResult, 0) << Shown();
        driver_.Click(card.btnExit);
        if (!f.CheckModalEnd())
            f.SetModalResult(ui::mrCancel);
    });
    OpenFeature(4, 702, 798, "Допълнителни данни за материалите");
    ASSERT_EQ(driver_.PendingAnswers(), 0) << Shown();
    const std::string input = File("reader.txt", "3800001;3\r\n");
    for (int choice : {2, 2}) // ";", then a warehouse
        driver_.OnModal("TWidDnevnikForm", [this, choice](ui::Form& f) {
            driver_.Select(*f.FindControlAs<ui::RadioGroup>("RedRG"), choice - 1);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    driver_.OnModal("TSkladForm", [this](ui::Form& f) {
        driver_.SetText(*f.FindControl("NSkladE"), "1");
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    OpenFeature(1, 705, 3062, "Конвертиране на файл от баркод четец");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << Shown();
    EXPECT_EQ(driver_.LastMessage().substr(0, 18), "File is Converted!") << Shown();
    std::ifstream in(std::filesystem::path(input).parent_path() / "Converted.csv",
                     std::ios::binary);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line.substr(0, 6), "1;1;3;") << line;
    EXPECT_EQ(line.substr(line.size() - 9), ";3800001\r") << line;
}

PELVA_BOTH_MODES(FirstDayImportWindows);

} // namespace first_day_import_windows_test
} // namespace app
