// The transfer settings window (TVTransNFrm) on both roads: an empty table gets its record on
// the first save, a level takes only one key from 1 to 5, "Нулиране" writes "Reset" and the
// source side is stored as "DT" or "KT".
#include <gtest/gtest.h>

#include <string>

#include "assets/vehicles/TVTransNFrm.h"
#include "testing/FirmModes.h"

namespace assets {
namespace transfer_settings_window_test {

class TransferSettingsWindow : public testkit::FirmModes {};

TEST_P(TransferSettingsWindow, LevelsTakeOneKeyAndTheRecordIsStored) {
    auto f = ui::MakeForm<TVTransNFrm>();
    f->Show();
    driver_.SetText(f->SM, "611");
    driver_.Focus(f->An2);
    driver_.TypeText(*f, "7a3");
    EXPECT_EQ(f->An2.Text(), "3");
    driver_.Click(f->RAn3);
    EXPECT_EQ(f->An3.Text(), "Reset");
    EXPECT_FALSE(f->An3.Enabled());
    driver_.Click(f->KT);
    ASSERT_TRUE(f->BitBtn1Click());
    EXPECT_EQ(Value("SELECT SM || '|' || An2 || '|' || An3 || '|' || UseAn FROM "
                    "DBSys.VTransNastr")
                  .AsString(),
              "611|3|Reset|KT");
    auto again = ui::MakeForm<TVTransNFrm>();
    EXPECT_TRUE(again->RAn3.Checked());
    EXPECT_TRUE(again->KT.Checked());
    EXPECT_FALSE(again->DT.Checked());
}

PELVA_BOTH_MODES(TransferSettingsWindow);

} // namespace transfer_settings_window_test
} // namespace assets
