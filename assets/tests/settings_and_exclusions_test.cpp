// The fixed-asset settings and the exclusions windows on both roads: "OK" writes all eleven
// settings, "Изход" none; a move of assets or units is written at once and a row moved back
// shows its name.
#include <gtest/gtest.h>

#include "assets/TfmDA_Izkl.h"
#include "assets/TfmDA_Params.h"
#include "common/Settings.h"
#include "testing/FirmModes.h"

namespace assets {
namespace settings_and_exclusions_test {

class AssetSettings : public testkit::FirmModes {
protected:
    // Reads one setting under the fixed key 4/901/779 by its VidNastr. A null gives "(none)",
    // which keeps a setting that was not written apart from one saved as an empty text.
    std::string Setting(int n) {
        const auto v = Value("SELECT Nastr FROM DBSys.ASYS WHERE VidRab = 4 AND SubRab = 901 "
                             "AND Nomer = 779 AND VidNastr = ?",
                             {n});
        return v.IsNull() ? "(none)" : v.AsString();
    }
};

TEST_P(AssetSettings, OkWritesEveryBoxAndEditAndExitWritesNothing) {
    {
        // The block ends this form's life before the next one is made, so the check below sees
        // only what "Изход" left behind.
        auto form = ui::MakeForm<TfmDA_Params>();
        form->Show();
        driver_.Click(form->ExitBtn);
    }
    EXPECT_EQ(Setting(1), "(none)");
    auto form = ui::MakeForm<TfmDA_Params>();
    form->Show();
    driver_.Click(form->OKBtn);
    EXPECT_EQ(driver_.LastMessage(), "Настройките са записани!");
    for (int n : {1, 2, 4, 100, 101})
        EXPECT_EQ(Setting(n), "False") << n;
    // An empty box is written as an empty text and not skipped, so these six must read "" and no
    // longer "(none)".
    for (int n : {5, 102, 103, 104, 105, 106})
        EXPECT_EQ(Setting(n), "") << n;

    auto again = ui::MakeForm<TfmDA_Params>();
    again->Show();
    driver_.Click(again->cb4);
    driver_.SetText(again->ed103, "2041");
    // Focus leaves ed103 before its name is checked, as it would for a user moving on to the next
    // box.
    driver_.Focus(again->ed104);
    EXPECT_EQ(again->lb103Name.Caption(), "Машини");
    driver_.Click(again->OKBtn);
    EXPECT_EQ(Setting(4), "True");
    EXPECT_EQ(Setting(103), "2041");
    // This form is not shown before it is read, so the saved values have to be in the boxes as
    // soon as the form is made.
    auto shown = ui::MakeForm<TfmDA_Params>();
    EXPECT_TRUE(shown->cb4.Checked());
    EXPECT_FALSE(shown->cb1.Checked());
    EXPECT_EQ(shown->ed103.Text(), "2041");
}

PELVA_BOTH_MODES(AssetSettings);

class AssetExclusions : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        Exec("INSERT INTO DBKart.DA_Main (INV_N, Ime) VALUES ('11', 'Стан'), ('12', 'Кран'), "
             "('13', 'Мотокар');"
             "INSERT INTO DBKart.Zvena (Id, Text_Text) VALUES ('3', 'Цех'), ('4', 'Склад')");
    }
    std::int64_t Count(const std::string& sql) { return Value(sql).AsLargeInt(); }
    // Gives the one-based row whose first column holds the key, as UserSelectRow takes it, and 0
    // when the key is not in the grid. CellText counts from zero, hence the + 1 here and the back
    // - 1 further down.
    static int RowOf(ui::DBGrid& grid, const std::string& key) {
        for (int r = 0; r < grid.RowCount(); ++r)
            if (grid.CellText(r, 0) == key)
                return r + 1;
        return 0;
    }
};

TEST_P(AssetExclusions, MovesAreWrittenAtOnceAndARowMovedBackShowsItsName) {
    auto form = ui::MakeForm<TfmDA_Izkl>();
    form->Show();
    ASSERT_EQ(form->grInv.RowCount(), 3);
    form->grInv.UserSelectRow(RowOf(form->grInv, "12"));
    driver_.Click(form->btnInvToIzkl);
    form->grZv.UserSelectRow(RowOf(form->grZv, "3"));
    // Here a double click moves the row, where the assets above used the button; both ways must
    // write at once.
    driver_.DblClick(form->grZv);
    EXPECT_EQ(Value("SELECT group_concat(INV_N) FROM DBSys.DA_Izkl").AsString(), "12");
    EXPECT_EQ(Value("SELECT group_concat(Zveno) FROM DBSys.DA_ZvenaIzkl").AsString(), "3");
    EXPECT_EQ(RowOf(form->grInv, "12"), 0);
    EXPECT_EQ(form->grInvIzkl.CellText(0, 0), "12");
    EXPECT_EQ(RowOf(form->grZv, "3"), 0);

    // Several rows at once.
    form->grInv.UserSelectRow(RowOf(form->grInv, "11"), ui::ssCtrl);
    // Ctrl adds this row to the one already selected. Asset 12 has gone, so 11 and 13 are the
    // whole list: one click takes the table from 1 record to 3 and leaves the grid empty.
    form->grInv.UserSelectRow(RowOf(form->grInv, "13"), ui::ssCtrl);
    driver_.Click(form->btnInvToIzkl);
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.DA_Izkl"), 3);
    EXPECT_EQ(form->grInv.RowCount(), 0);

    form->grInvIzkl.UserSelectRow(RowOf(form->grInvIzkl, "12"));
    driver_.Click(form->btnInvFromIzkl);
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.DA_Izkl WHERE INV_N = '12'"), 0);
    const int back = RowOf(form->grInv, "12");
    ASSERT_GT(back, 0);
    EXPECT_EQ(form->grInv.CellText(back - 1, 1), "Кран");
}

PELVA_BOTH_MODES(AssetExclusions);

} // namespace settings_and_exclusions_test
} // namespace assets
