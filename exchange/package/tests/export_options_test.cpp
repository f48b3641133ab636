// The daily-data export options (6/65/460) on both roads: the firm's flag and the single
// documents' archive range and flag saved and read back from the one store; an archive number
// that is not a whole number refused with the focus on it and nothing saved.
#include <gtest/gtest.h>

#include "common/KeyedWrites.h"
#include "common/Settings.h"
#include "exchange/package/TFQExportForm.h"
#include "testing/FirmModes.h"

namespace exchange {
namespace export_options_test {

class ExportOptions : public testkit::FirmModes {
protected:
    ui::Owned<TFQExportForm> Dialog() {
        auto f = ui::MakeForm<TFQExportForm>();
        f->Show();
        return f;
    }
};

TEST_P(ExportOptions, TheValuesAreSavedAndReadBackAlike) {
    auto f = Dialog();
    EXPECT_FALSE(f->DayStateDBCB.Checked());
    driver_.Click(f->DayStateDBCB);
    driver_.SetText(f->Edit1, "100");
    driver_.SetText(f->Edit2, "200");
    driver_.Click(f->CheckBox1);
    driver_.Click(f->BitBtn1);
    EXPECT_EQ(f->ModalResult(), ui::mrOk);
    EXPECT_EQ(Value("SELECT FirmaExport FROM DBSys.DayState").AsString(), "True");
    EXPECT_EQ(common::GetNastr(4, 802, 880, 775), "1");
    auto g = Dialog();
    EXPECT_TRUE(g->DayStateDBCB.Checked());
    EXPECT_TRUE(common::ReadFirmaExportFlag());
    EXPECT_EQ(g->Edit1.Text(), "100");
    EXPECT_EQ(g->Edit2.Text(), "200");
    EXPECT_TRUE(g->CheckBox1.Checked());
}

TEST_P(ExportOptions, AnArchiveNumberThatIsNoWholeNumberIsRefused) {
    auto f = Dialog();
    driver_.Click(f->DayStateDBCB);
    driver_.SetText(f->Edit1, "100");
    driver_.SetText(f->Edit2, "2a0");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.Click(f->BitBtn1);
    EXPECT_EQ(driver_.LastMessage(), "Невалиден архивен номер!");
    EXPECT_EQ(f->ActiveControl(), &f->Edit2);
    EXPECT_EQ(f->ModalResult(), ui::mrNone);
    EXPECT_EQ(Value("SELECT FirmaExport FROM DBSys.DayState").AsString(), "False");
    EXPECT_EQ(common::GetNastr(4, 802, 880, 773), "");
}

PELVA_BOTH_MODES(ExportOptions);

} // namespace export_options_test
} // namespace exchange
