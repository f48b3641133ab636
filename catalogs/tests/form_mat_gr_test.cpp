// The groups window on both roads: the levels each Tag shows, rows typed into the grids and
// stored under the rows above them, and the refusals that keep the typed row.
#include <gtest/gtest.h>

#include "catalogs/TFormMatGr.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "testing/FirmModes.h"

namespace catalogs {
namespace form_mat_gr_test {

// Drives the form through the test driver as a user would, then checks the grids, the shown
// message and the tables read back by SQL. Open gives a shown window for a tag, TypeRow enters a
// row, and Stored fetches one value for comparison. A typed row is posted when the focus leaves
// its grid, so the store or the refusal happens in the last step of TypeRow. Answers to modal
// messages are queued with OnModal before the action that raises them. The Ref held by a test
// becomes empty once the window is freed.
class FormMatGr : public testkit::FirmModes {
protected:
    // A form as the dispatcher leaves it: Tag, then caption, then shown.
    ui::Ref<TFormMatGr> Open(int tag) {
        ui::Ref<TFormMatGr> form = &ui::CreateForm<TFormMatGr>(ui::App());
        // EachTagShowsItsLevels compares TagAtCaption() with the tag, so keep the tag ahead of the
        // caption.
        form->SetTag(tag);
        form->SetCaption("Групи");
        form->Show();
        return form;
    }
    // Types a new row into the grid: Insert, the code, the name, then the focus goes to
    // another grid.
    void TypeRow(TFormMatGr& form, ui::DBGrid& grid, const std::string& code,
                 const std::string& name) {
        driver_.Focus(grid);
        driver_.PressKey(form, ui::VK_INSERT);
        // SetText writes into the selected cell, so the column is chosen before each text: 0 for
        // the code, 1 for the name.
        grid.SetSelectedIndex(0);
        driver_.SetText(grid, code);
        grid.SetSelectedIndex(1);
        driver_.SetText(grid, name);
        // Leaving the grid is what posts the row, so the target must differ from the grid typed
        // in: GrGrid hands over to GrChGrid, and the two lower grids hand over to GrGrid.
        driver_.Focus(&grid == &form.GrGrid ? form.GrChGrid : form.GrGrid);
    }
    // A NULL comes back as "(null)", so a failed comparison tells it from an empty text.
    std::string Stored(const std::string& sql) {
        const auto v = Value(sql);
        return v.IsNull() ? "(null)" : v.AsString();
    }
};

TEST_P(FormMatGr, EachTagShowsItsLevels) {
    // The customer and DA tables get rows so that their levels can be told apart by count; the
    // material and service groups stay empty and must show grids with no rows.
    Exec("INSERT INTO DBKart.Cust_grup VALUES ('1', 'Търговци', NULL);"
         "INSERT INTO DBKart.Cust_SubGrp VALUES ('1', '1', 'Едро', NULL),"
         " ('1', '2', 'Дребно', NULL);"
         "INSERT INTO DBKart.DA_Gr VALUES ('2', 'Сгради', NULL);"
         "INSERT INTO DBKart.DA_GrGr VALUES ('2', '1', 'Складове', NULL);"
         "INSERT INTO DBKart.DA_GrGrGr VALUES ('2', '1', '5', 'Хладилни', NULL);");
    // Tag 0 expects the same three tables as 792, so an unset tag opens the material groups.
    struct {
        int Tag;
        const char* Tables[3];
        // -1 marks a level whose grid must be hidden, while 0 means a visible grid without rows.
        int Rows[3];
    } cases[] = {
        {790, {"Cust_grup", "Cust_SubGrp", ""}, {1, 2, -1}},
        {792, {"MatGr", "MatGrCh", "MatGrChCh"}, {0, 0, 0}},
        {794, {"USL_Grp", "USL_SUBGr", ""}, {0, 0, -1}},
        {774, {"DA_Gr", "DA_GrGr", "DA_GrGrGr"}, {1, 1, 1}},
        {0, {"MatGr", "MatGrCh", "MatGrChCh"}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        auto form = Open(c.Tag);
        // Index 0 is the top level in both arrays, matching Tables and Rows, so one loop counter
        // compares a level's grid, data set and expected values.
        const ui::DBGrid* grids[3] = {&form->GrGrid, &form->GrChGrid, &form->GrChChGrid};
        const KartRows* sets[3] = {&form->tbGr, &form->tbGrCh, &form->tbGrChCh};
        EXPECT_EQ(form->TagAtCaption(), c.Tag);
        EXPECT_EQ(form->GetFormStyle(), ui::FormStyle::Normal);
        for (int level = 0; level < 3; ++level) {
            const bool shown = c.Rows[level] >= 0;
            EXPECT_EQ(grids[level]->Showing(), shown) << c.Tag << "/" << level;
            // A hidden level has no table name or row count to compare; its Tables entry is only a
            // filler.
            if (!shown)
                continue;
            EXPECT_EQ(sets[level]->TableName(), c.Tables[level]) << c.Tag;
            EXPECT_EQ(grids[level]->RowCount(), c.Rows[level]) << c.Tag << "/" << level;
        }
        form->Close();
        // Pending messages are run first, so that a release queued by Close has happened before
        // the Ref is tested.
        driver_.ProcessMessages();
        EXPECT_FALSE(form) << c.Tag; // a window frees itself
    }
}

TEST_P(FormMatGr, RowsTypedInTheGridsAreStoredUnderTheRowsAbove) {
    // Group 10 has no subgroup and group 20 has one, so moving between them must change the lower
    // grid from 0 rows to 1.
    Exec("INSERT INTO DBKart.MatGr VALUES ('10', 'Храни', NULL), ('20', 'Напитки', NULL);"
         "INSERT INTO DBKart.MatGrCh VALUES ('20', '1', 'Безалкохолни', NULL);");
    auto form = Open(792);
    EXPECT_EQ(form->GrGrid.RowCount(), 2);
    EXPECT_EQ(form->GrChGrid.RowCount(), 0); // group 10 has no subgroups
    // UserSelectRow counts from 1, so 2 is group 20; CellText counts from 0 and takes the row
    // first, so (0, 1) is the name in the first row.
    form->GrGrid.UserSelectRow(2);
    EXPECT_EQ(form->GrChGrid.RowCount(), 1);
    EXPECT_EQ(form->GrChGrid.CellText(0, 1), "Безалкохолни");

    // Only the subgroup's own code is typed. The group code 20 in the stored key has to come from
    // the row selected above.
    TypeRow(*form, form->GrChGrid, "2", "Алкохолни");
    EXPECT_EQ(Stored("SELECT Text_Text FROM DBKart.MatGrCh WHERE Id = '20' AND Id1 = '2'"),
              "Алкохолни");
    EXPECT_EQ(form->GrChGrid.RowCount(), 2);
    // The new subgroup is made current, so the third-level row below gets the key 20, 2, 7: two
    // parts from the rows above and one typed.
    form->GrChGrid.UserSelectRow(2);
    TypeRow(*form, form->GrChChGrid, "7", "Вино");
    EXPECT_EQ(Stored("SELECT Text_Text FROM DBKart.MatGrChCh WHERE Id = '20' AND Id1 = '2'"
                     " AND Id2 = '7'"),
              "Вино");

    TypeRow(*form, form->GrGrid, "30", "Цигари");
    EXPECT_EQ(Stored("SELECT Text_Text FROM DBKart.MatGr WHERE Id = '30'"), "Цигари");
    // The group just typed is now current and has no subgroups, so the rows of group 20 must be
    // gone from the lower grid.
    EXPECT_EQ(form->GrChGrid.RowCount(), 0);
}

TEST_P(FormMatGr, TheFirstGroupTakesItsSubgroups) {
    auto form = Open(790);
    // Nothing is selected between the two rows: the group just stored must already serve as the
    // parent of the subgroup typed next.
    TypeRow(*form, form->GrGrid, "1", "Търговци");
    TypeRow(*form, form->GrChGrid, "5", "Едро");
    EXPECT_EQ(Stored("SELECT Text_Text FROM DBKart.Cust_SubGrp WHERE Id = '1' AND Id1 = '5'"),
              "Едро");
    ASSERT_EQ(form->GrChGrid.RowCount(), 1);
    EXPECT_EQ(form->GrChGrid.CellText(0, 1), "Едро");
}

TEST_P(FormMatGr, ADuplicateCodeIsRefusedAndTheTypedRowKept) {
    Exec("INSERT INTO DBKart.USL_Grp VALUES ('1', 'Транспорт', NULL);");
    auto form = Open(794);
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    // Code 1 is taken, so the post fails when the focus leaves, and the answer queued above closes
    // the message.
    TypeRow(*form, form->GrGrid, "1", "Ремонт");
    EXPECT_EQ(driver_.LastMessage(), "Дублиране на кода!");
    EXPECT_EQ(form->ActiveControl(), &form->GrGrid);
    // Still in Insert means the typed values were neither stored nor dropped, and can be corrected
    // in place.
    EXPECT_EQ(form->tbGr.State(), data::DataSetState::Insert);
    EXPECT_EQ(Stored("SELECT Text_Text FROM DBKart.USL_Grp WHERE Id = '1'"), "Транспорт");

    // closing is refused while the row cannot be stored
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    // Close tries to store the pending row again, so the duplicate message returns and uses up the
    // second queued answer.
    form->Close();
    driver_.ProcessMessages();
    // The Ref must still be filled here, because the steps below go on using the form.
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->Visible());

    // corrected, the row is stored
    form->GrGrid.SetSelectedIndex(0);
    // Only the code is retyped; the name found under code 2 afterwards is the one left from the
    // first attempt.
    driver_.SetText(form->GrGrid, "2");
    driver_.Focus(form->GrChGrid);
    EXPECT_EQ(Stored("SELECT Text_Text FROM DBKart.USL_Grp WHERE Id = '2'"), "Ремонт");
}

TEST_P(FormMatGr, AGroupWithSubgroupsIsNotDeletedAndAnEmptyOneIs) {
    Exec("INSERT INTO DBKart.Cust_grup VALUES ('1', 'Търговци', NULL), ('2', 'Банки', NULL);"
         "INSERT INTO DBKart.Cust_SubGrp VALUES ('1', '1', 'Едро', NULL);");
    auto form = Open(790);
    driver_.Focus(form->GrGrid);
    // Two messages follow one key press: Yes answers the question whether to delete, then OK
    // closes the refusal. The answers are queued in that order.
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.PressKey(*form, ui::VK_DELETE, ui::ssCtrl);
    EXPECT_EQ(driver_.LastMessage(), "Има редове от по-долното ниво! Изтрийте първо тях.");
    EXPECT_EQ(Stored("SELECT count(*) FROM DBKart.Cust_grup"), "2");
    EXPECT_EQ(Stored("SELECT count(*) FROM DBKart.Cust_SubGrp"), "1");

    form->GrGrid.UserSelectRow(2);
    // One answer is enough this time, since group 2 has no subgroups and the deletion goes through
    // after the question.
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    driver_.PressKey(*form, ui::VK_DELETE, ui::ssCtrl);
    EXPECT_EQ(Stored("SELECT count(*) FROM DBKart.Cust_grup WHERE Id = '2'"), "0");
}

TEST_P(FormMatGr, ASubgroupNeedsAGroupAbove) {
    auto form = Open(792);
    driver_.Focus(form->GrChGrid);
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    // There are no groups at all, so Insert has no row above to attach to and answers with a
    // message.
    driver_.PressKey(*form, ui::VK_INSERT);
    EXPECT_EQ(driver_.LastMessage(), "Изберете ред от горното ниво!");
    // the row without its group is not stored
    form->GrChGrid.SetSelectedIndex(0);
    // This fills only the subgroup's code. The group's code stays empty, so leaving the grid ends
    // in the request for a code and not in a stored row.
    driver_.SetText(form->GrChGrid, "1");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.Focus(form->GrGrid);
    EXPECT_EQ(driver_.LastMessage(), "Въведете код!");
    EXPECT_EQ(Stored("SELECT count(*) FROM DBKart.MatGrCh"), "0");
}

PELVA_BOTH_MODES(FormMatGr);

} // namespace form_mat_gr_test
} // namespace catalogs
