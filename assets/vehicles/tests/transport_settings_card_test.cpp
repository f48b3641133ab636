// The transport report's settings card (TValTransNastr_Frm) on both roads: a setting stored with
// its accounts, levels and code lists, the accounts' names shown from the chart.
#include <gtest/gtest.h>

#include <string>

#include "assets/vehicles/TValTransNastr_Frm.h"
#include "platform/ui/Graphics.h"
#include "testing/FirmModes.h"

namespace assets {
namespace transport_settings_card_test {

// Checks how code lists are built and how a setting travels from the card to its table and back
// into editing. AppendCode trims the existing list and puts a comma only after a code, so " 3 "
// and "7" give "3,7". The card's case moves the focus before typing, as a clerk would, then reads
// the stored row.
TEST(TransportSettingsCodes, ACodeIsAppendedAfterAComma) {
    EXPECT_EQ(AppendCode("", "7"), "7");
    EXPECT_EQ(AppendCode(" 3 ", "7"), "3,7");
}

class TransportSettingsCard : public testkit::FirmModes {};

TEST_P(TransportSettingsCard, ASettingIsStoredWithItsAccountsAndLevels) {
    auto card = ui::MakeForm<TValTransNastr_Frm>();
    card->Show();
    driver_.Click(card->btnNew);
    driver_.Focus(card->Num);
    driver_.SetText(card->Num, "1");
    driver_.Focus(card->edName);
    driver_.SetText(card->edName, "Превози");
    driver_.Focus(card->RSmetka);
    driver_.SetText(card->RSmetka, "6013");
    driver_.Focus(card->RTrAn);
    // The name appears once the focus has left the account.
    EXPECT_EQ(card->RSm_Text.Caption(), "Разходи за горива");
    driver_.SetText(card->RTrAn, "2");
    driver_.Focus(card->TrFilt);
    driver_.SetText(card->TrFilt, "1,2");
    // This colour goes with editing, not with an error: it disappears after btnOK and returns with
    // btnEdit.
    EXPECT_EQ(card->DataFilt.GetFont().FontColor, ui::clRed);
    driver_.Click(card->btnOK);
    EXPECT_NE(card->DataFilt.GetFont().FontColor, ui::clRed);
    EXPECT_EQ(Value("SELECT Text_Text || '|' || RSmetka || '|' || RTrAn || '|' || TrFilt FROM "
                    "DBSys.TransportNastr WHERE Id = '1'")
                  .AsString(),
              "Превози|6013|2|1,2")
        << driver_.LastMessage();
    driver_.Click(card->btnEdit);
    EXPECT_EQ(card->DataFilt.GetFont().FontColor, ui::clRed);
    driver_.Click(card->btnEsc);
}

PELVA_BOTH_MODES(TransportSettingsCard);

} // namespace transport_settings_card_test
} // namespace assets
