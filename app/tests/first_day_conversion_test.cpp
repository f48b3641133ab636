// The file conversions on a fresh installation, on both roads, through the program's windows:
// goods of the seeded article received into the seeded warehouse 1, the device's stock file of
// kind 5 stored from the text import (1/805/849) and compared with the system's stock in
// 3/312/7174; the month kind entered in 6/75/757 and two postings on the seeded accounts 401 and
// 501 imported from a spreadsheet file in 1/805/855. The firm is what the first start seeds.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/FeatureDispatch.h"
#include "app/ShellServices.h"
#include "app/TFormnom.h"
#include "app/tests/DemoFirmDay.h"
#include "app/tests/ReceiptEntry.h"
#include "common/Settings.h"
#include "common/TDLGComboBox_Frm.h"
#include "exchange/conversion/TExcel2mes_frm.h"
#include "exchange/conversion/TYoskImport_Frm.h"
#include "testing/FirmSettings.h"
#include "testing/ReportTestUtil.h"

namespace app {
namespace first_day_conversion_test {

class FirstDayConversion : public DemoFirmDay {
protected:
    void SetUp() override {
        DemoFirmDay::SetUp();
        InstallShellServices();
    }
    std::string File(const std::string& name, const std::string& bytes) {
        const std::string path = dir_.File(name);
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    reporttest::TempDir dir_;
};

TEST_P(FirstDayConversion, TheDevicesStockComparedWithTheReceivedGoods) {
    const std::string yesterday = core::DateToStr(core::DateTime(testkit::Today().value - 1));
    EnterReceipt(driver_,
                 {yesterday, "1", "1", "0000000102", ReceiptKind::Goods, "1", "10", "100"});
    ASSERT_FALSE(HasFatalFailure());

    // The field separator (262, 0, 1, 8): no window of the program enters it yet, and the seed
    // leaves it empty.
    testkit::SetFirmSetting(Server(), 262, 0, 1, 8, ";");
    common::ForgetSetting(262, 0, 1, 8);
    // Kind 5 from the text import: the panel's date and warehouse, then "Импортиране".
    const std::string device = File("device.csv", "Код;Наличност\r\n1;8\r\n");
    driver_.OnModal("DLGComboBox_Frm", [this](ui::Form& f) {
        auto& dlg = static_cast<common::TDLGComboBox_Frm&>(f);
        dlg.CBox.SetItemIndex(2);
        driver_.Click(dlg.OkBtn);
    });
    driver_.OnOpenFile([device](const ui::OpenFileRequest&) { return device; });
    driver_.OnModal("TYoskImport_Frm", [this](ui::Form& form) {
        auto& f = static_cast<exchange::TYoskImport_Frm&>(form);
        driver_.SetText(f.SchDate, today_);
        driver_.SetText(f.skled, "1");
        driver_.Click(f.BitBtn2);
    });
    OpenFeature(1, 805, 849, "Импорт на документи от текстов файл");
    ASSERT_EQ(driver_.PendingAnswers(), 0) << Shown();
    EXPECT_EQ(driver_.LastMessage(), "Импортирани записи: 1");
    EXPECT_EQ(Value("SELECT Sklad || '|' || Id || '|' || NalKol FROM DBSys.PPCNAL").AsString(),
              "1|1|8.0");

    // 7174: the warehouse left after the date shows the comparison.
    OpenFeature(3, 312, 7174, "7174. Импорт на наличности от външен файл");
    auto* panel = Opened<exchange::TYoskImport_Frm>();
    ASSERT_NE(panel, nullptr) << Shown();
    driver_.SetText(panel->SchDate, today_);
    driver_.SetText(panel->skled, "1");
    driver_.Focus(panel->SchDate);
    ASSERT_EQ(panel->GRD.RowCount(), 2) << Shown();
    EXPECT_EQ(panel->GRD.Cells(0, 1) + "|" + panel->GRD.Cells(2, 1) + "|" + panel->GRD.Cells(3, 1) +
                  "|" + panel->GRD.Cells(4, 1),
              "1|8|10|-2.000");
    EXPECT_EQ(panel->GRD.Rich(4, 1)->Runs[0].Color, "#FF0000");
    EXPECT_FALSE(panel->GRD.Cells(1, 1).empty());
    panel->Close();
}

TEST_P(FirstDayConversion, TwoPostingsOfTheMonthOnTheSeededAccounts) {
    // The month kind 5, which the seed has not: entered in its list.
    driver_.OnModal("Formnom", [](ui::Form& f) {
        auto& rows = static_cast<TFormnom&>(f).tbNom;
        rows.Append();
        rows.FieldByName("ID").SetAsInteger(5);
        rows.FieldByName("Text_Text").SetAsString("Разходи за месеца");
        rows.Post();
        f.SetModalResult(ui::mrOk);
    });
    OpenFeature(6, 75, 757, "Видове месечна информация");
    ASSERT_EQ(driver_.PendingAnswers(), 0) << Shown();
    EXPECT_EQ(Value("SELECT Text_Text FROM DBKart.MesOKart WHERE ID = 5").AsString(),
              "Разходи за месеца");

    const std::string postings = File("postings.csv", "Покупка; дребни,401,1,,,,,,100.00,501,,,,,,,"
                                                      "100.00\r\nВтора,401,1,,,,,,50,501,,,,,,,50"
                                                      "\r\n");
    OpenFeature(1, 805, 855, "855. Импорт на месечни данни");
    auto* sheet = Opened<exchange::TExcel2mes_frm>();
    ASSERT_NE(sheet, nullptr) << Shown();
    EXPECT_EQ(sheet->StRow.Text(), "2");
    driver_.SetText(sheet->FName, postings);
    driver_.Click(sheet->BitBtn1);
    driver_.Click(sheet->Mformat);
    driver_.SetText(sheet->God, "2026");
    driver_.SetText(sheet->Mes, "7");
    driver_.SetText(sheet->MesDanni, "5");
    driver_.Click(sheet->GenBtn);
    EXPECT_EQ(driver_.LastMessage(),
              "Импорирането завърши\r\nПроблеми с типовете данни: 0\r\nИмпортирани записи: 2");
    EXPECT_EQ(Value("SELECT GROUP_CONCAT(x, ', ') FROM (SELECT NStat || ' ' || SmDt || ' ' || "
                    "SmKt || ' ' || StopOp AS x FROM DBSys.MesO WHERE Godina = 2026 AND Mesec = 7 "
                    "AND NInf = '5' ORDER BY NStat)")
                  .AsString(),
              "0 401 501 Покупка; дребни, 1 401 501 Втора");
    sheet->Close();
}

PELVA_BOTH_MODES(FirstDayConversion);

} // namespace first_day_conversion_test
} // namespace app
