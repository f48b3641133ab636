// The text import (1/805/849) on a fresh installation, on both roads: accounting entries 889 on
// the seeded chart of accounts, the revenue agency's purchase ledger once the firm's
// identification number is typed in the firm's data window (4/802/803), and a sales and a
// purchase invoice of the seeded customer and article. The firm is what the
// first start seeds; the test adds no rows.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "admin/TFormFirma.h"
#include "app/FeatureDispatch.h"
#include "app/tests/DemoFirmDay.h"
#include "common/Settings.h"
#include "common/TDLGComboBox_Frm.h"
#include "documents/DocumentKinds.h"
#include "platform/core/Text.h"
#include "testing/FirmSettings.h"
#include "testing/ReportTestUtil.h"

namespace app {
namespace first_day_text_import_test {

class FirstDayTextImport : public DemoFirmDay {
protected:
    std::string File(const std::string& name, const std::string& bytes) {
        const std::string path = dir_.File(name);
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // 1/805/849 with the kind of the list's item index and the file; every box after it with
    // its Yes or OK.
    void Import(int index, const std::string& path) {
        driver_.OnModal("DLGComboBox_Frm", [this, index](ui::Form& f) {
            auto& dlg = static_cast<common::TDLGComboBox_Frm&>(f);
            dlg.CBox.SetItemIndex(index);
            driver_.Click(dlg.OkBtn);
        });
        driver_.OnOpenFile([path](const ui::OpenFileRequest&) { return path; });
        OpenFeature(1, 805, 849, "Импорт на документи от текстов файл");
    }
    void AnswerBoxes(int n) {
        for (int i = 0; i < n; ++i)
            driver_.OnModal("MessageForm", [this](ui::Form& f) {
                driver_.Click(*f.FindControl(f.FindControl("Yes") != nullptr ? "Yes" : "OK"));
            });
    }
    reporttest::TempDir dir_;
};

TEST_P(FirstDayTextImport, EntriesOnTheSeededChartOfAccounts) {
    const std::string line = ";05.06.2024;501;0;0;0;0;0;0;120;411;0;0;0;0;0;0;120;Вноска";
    AnswerBoxes(1);
    Import(6, File("entries.csv", "1" + line + "\r\n1" + line + "\r\n2" + line + "\r\n"));
    ASSERT_EQ(driver_.PendingAnswers(), 0) << Shown();
    EXPECT_EQ(driver_.LastMessage(), "Импортирането приключи!\r\nИмпортирани документи:2");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DbSysD.SYS_VD_D WHERE NED = 889").AsInteger(), 2);
    EXPECT_DOUBLE_EQ(
        Value("SELECT SUM(SumDt) FROM DbSysD.SYS_VS_D WHERE NED = 889 AND DtSm = '501'").AsFloat(),
        360);
    // Printed and extracted as the manual posting is.
    const documents::DocumentKind* kind = documents::FindDocumentKind(889);
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->Name, "мемориален ордер");
    EXPECT_TRUE(kind->Print);
    EXPECT_TRUE(kind->Extraction.Load);
}

TEST_P(FirstDayTextImport, TheAgencysLedgerOnceTheFirmsNumberIsTyped) {
    driver_.OnModal("FormFirma", [this](ui::Form& f) {
        auto& w = static_cast<admin::TFormFirma&>(f);
        driver_.SetText(w.F_BULSTAT, "204060801");
        driver_.SetText(w.F_DN, "BG204060801");
        driver_.Click(w.OkBtn);
        if (f.ModalResult() == ui::mrNone) {
            ADD_FAILURE() << "the firm's data were not saved: " << Shown();
            f.SetModalResult(ui::mrCancel);
        }
    });
    driver_.OnModal("*", [this](ui::Form& f) {
        driver_.PressButton(f.FindControl("OK") != nullptr ? "OK" : "OKBtn")(f);
    });
    OpenFeature(4, 802, 803, "Информация за фирмата");
    ASSERT_EQ(driver_.PendingAnswers(), 0) << Shown();
    const std::string file = core::Utf8ToCp1251(
        "Дневник покупки, 204060801 , данъчен период 202401\r\nзаглавие\r\n"
        "BG111111111;Доставчик;202401;01;42;05-01-2024;Стоки;100.00;20.00;0;0;0;0;0;0;0\r\n");
    AnswerBoxes(2);
    Import(5, File("nap.csv", file));
    ASSERT_EQ(driver_.PendingAnswers(), 0) << Shown();
    EXPECT_NE(driver_.LastMessage().find("Импортирани: 1 документа!"), std::string::npos)
        << Shown();
    EXPECT_EQ(Value("SELECT NDoc || ' ' || DataDoc || ' ' || IdCust FROM DBSys.DDSPROD_EURO WHERE "
                    "Vid = 9")
                  .AsString(),
              "0000000042 2024-01-05 111111111");
}

// Kind 3 and kind 7 of a one-document file on the seed: the demo customer 1 buys article 1
// and service 1 (directions and payment kinds 1 and 2, the invoice counter); the same card
// supplies article 1 on the seeded purchase direction 1.
TEST_P(FirstDayTextImport, ASaleAndAPurchaseOnTheSeed) {
    // The field separator (262, 0, 1, 8): no window of the program enters it yet, and the seed
    // leaves it empty (the XML import reads empty as ",").
    testkit::SetFirmSetting(Server(), 262, 0, 1, 8, ";");
    common::ForgetSetting(262, 0, 1, 8);
    const std::string sale = "15;S;1;05.06.2024;1;Демо стока;20;10;3;;;;;;1;;;;банка;BGN\r\n"
                             "15;U;1;05.06.2024;1;Демо услуга;20;20;;;;;;;1;;;;банка;BGN\r\n";
    AnswerBoxes(2);
    Import(0, File("sales.csv", sale));
    ASSERT_EQ(driver_.PendingAnswers(), 0) << Shown();
    EXPECT_NE(driver_.LastMessage().find("Импортирани: 1 документа!"), std::string::npos)
        << Shown();
    EXPECT_EQ(Value("SELECT NCUST || ' ' || printf('%.2f', ObSuma) || ' ' || printf('%.2f', DDS) "
                    "FROM DBSys.F_PROD")
                  .AsString(),
              "1 60.00 10.00");
    const std::string purchase = "77;S;1;05.06.2024;1;Демо стока;20;4;5;;;;;;1;;;;банка;BGN\r\n";
    AnswerBoxes(2);
    Import(3, File("purchase.csv", purchase));
    ASSERT_EQ(driver_.PendingAnswers(), 0) << Shown();
    EXPECT_EQ(Value("SELECT NDost || ' ' || NDoc FROM DBSys.F_Dost").AsString(), "1 77");
}

PELVA_BOTH_MODES(FirstDayTextImport);

} // namespace first_day_text_import_test
} // namespace app
