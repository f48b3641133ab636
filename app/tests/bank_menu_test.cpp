// The bank windows as the main menu opens them on both roads: the statement entry and the
// statement posting in leva and in currency with their captions and Tags, the posting directions
// outside the MDI area with the menu's caption, and a statement window that closes at once
// without its settings.
#include <gtest/gtest.h>

#include <string>

#include "app/BuiltFeatures.h"
#include "app/FeatureDispatch.h"
#include "bank/TFBank1.h"
#include "bank/TFBank2.h"
#include "bank/TFBankNastr.h"
#include "platform/ui/Application.h"
#include "platform/ui/TestDriver.h"
#include "testing/BothModes.h"
#include "testing/FirmSettings.h"

namespace app {
namespace bank_menu_test {

class BankMenu : public testkit::BothModes {
protected:
    void SetUp() override {
        BothModes::SetUp();
        RegisterBuiltFeatures();
        for (const int ned : {7091, 7092}) {
            testkit::SetFirmSetting(Server(), 1, 709, ned, 2, ned == 7091 ? "991" : "992");
            testkit::SetFirmSetting(Server(), 1, 709, ned, 1, ned == 7091 ? "999" : "998");
        }
        Server().FirmExec("INSERT INTO DBKart.Banks (ID, Text_text) VALUES ('BNK', 'Банка');"
                          "INSERT INTO DBKart.BankSSm (Id, Text_text) VALUES ('ACC1', 'BNK');"
                          "INSERT OR REPLACE INTO DBKart.Wid_Valuta (Id, Text_Text, SText) "
                          "VALUES (2, 'Евро', 'EUR');");
    }
    template <class T> T* Window() {
        T* found = nullptr;
        for (int i = 0; i < ui::App().ComponentCount(); ++i)
            if (auto* f = dynamic_cast<T*>(ui::App().Components(i)))
                found = f;
        return found;
    }

    ui::TestDriver driver_;
};

TEST_P(BankMenu, TheStatementWindowsAndTheDirections) {
    OpenFeature(1, 709, 7091, "7091. Въвеждане на банкови извлечения - лева");
    auto* leva = Window<bank::TFBank1Lv>();
    ASSERT_NE(leva, nullptr);
    EXPECT_EQ(leva->Caption(), "7091. Въвеждане на банкови извлечения - лева");
    EXPECT_EQ(leva->Tag(), 7091);
    EXPECT_EQ(leva->mi1 * 10000 + leva->mi2, 10709);
    EXPECT_EQ(leva->Tree.Nodes().size(), 3u);
    leva->Close();

    OpenFeature(1, 709, 7092, "7092. Въвеждане на банкови извлечения - валута");
    auto* currency = Window<bank::TFBank1>();
    ASSERT_NE(currency, nullptr);
    EXPECT_EQ(currency->Tag(), 7092);
    EXPECT_GE(currency->EWidVal.Items().IndexOf("2 = EUR"), 0);
    currency->Close();

    OpenFeature(6, 67, 695, "695. Настройки за банковите извлечения");
    auto* directions = Window<bank::TFBankNastr>();
    ASSERT_NE(directions, nullptr);
    EXPECT_EQ(directions->Caption(), "695. Настройки за банковите извлечения");
    EXPECT_NE(directions->GetFormStyle(), ui::FormStyle::MDIChild);
    directions->Close();
}

TEST_P(BankMenu, TheStatementPostingWindows) {
    OpenFeature(1, 709, 7095, "7095. Обработка на банкови извлечения - лева");
    auto* leva = Window<bank::TFBank2Lv>();
    ASSERT_NE(leva, nullptr);
    EXPECT_EQ(leva->Caption(), "7095. Обработка на банкови извлечения - лева");
    EXPECT_EQ(leva->Tag(), 7095);
    leva->Close();
    driver_.ProcessMessages();

    OpenFeature(1, 709, 7096, "7096. Обработка на банкови извлечения - валута");
    auto* currency = Window<bank::TFBank2>();
    ASSERT_NE(currency, nullptr);
    EXPECT_EQ(currency->Tag(), 7096);
    EXPECT_GE(currency->EWidVal.Items().IndexOf("2 = EUR"), 0);
    currency->Close();
}

TEST_P(BankMenu, WithoutTheBankAccountSettingTheWindowSaysSoAndCloses) {
    testkit::SetFirmSetting(Server(), 1, 709, 7091, 2, "");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    OpenFeature(1, 709, 7091, "7091. Въвеждане на банкови извлечения - лева");
    EXPECT_EQ(driver_.LastMessage(),
              "Няма настроена сметка за задбалансова банка в лева! (Настройки: 4/802/881 Настройка "
              "на системата, страница \"Банка\")");
    driver_.ProcessMessages();
    auto* leva = Window<bank::TFBank1Lv>();
    EXPECT_TRUE(leva == nullptr || !leva->Visible());
}

PELVA_BOTH_MODES(BankMenu);

} // namespace bank_menu_test
} // namespace app
