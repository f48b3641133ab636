// Rows and columns: captions never run into their controls, columns and rows never overlap,
// and the window is as large as its rows.
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/RowLayout.h"
#include "platform/ui/TestDriver.h"

namespace ui {
namespace row_layout_test {

struct TRowsForm : Form {
    explicit TRowsForm(Component* owner) : Form(owner, "RowsForm") {}
    Label L1{this, "L1"};
    Edit E1{this, "E1"};
    Label N1{this, "N1"};
    Label L2{this, "L2"};
    Edit E2{this, "E2"};
    Label L3{this, "L3"};
    Edit E3{this, "E3"};
    CheckBox Box{this, "Box"};
    Button Ok{this, "Ok"};
    Button Cancel{this, "Cancel"};
};

bool Overlap(const Control& a, const Control& b) {
    return a.Left() < b.Left() + b.Width() && b.Left() < a.Left() + a.Width() &&
           a.Top() < b.Top() + b.Height() && b.Top() < a.Top() + a.Height();
}

TEST(RowLayoutTest, NothingOverlapsAndTheWindowHoldsEverything) {
    TestDriver driver;
    auto f = MakeForm<TRowsForm>();
    RowLayout rows(*f);
    rows.Place(f->L1, "Сметка:", {{&f->E1, 10}, {&f->N1, 20}}, 0);
    // A longer caption placed later moves the controls of the rows above.
    rows.Place(f->L2, "Сметка за незавършено производство:", f->E2, 10, 1);
    rows.Place(f->L3, "Код:", f->E3, 6, 0, 1);
    f->Box.SetCaption("Автоматично изписване на количества по рецепта");
    rows.PlaceFree({{&f->Box}}, 2);
    f->Ok.SetCaption("OK");
    f->Cancel.SetCaption("Изход");
    rows.PlaceButtons({&f->Ok, &f->Cancel}, 3);

    EXPECT_EQ(f->E1.Left(), f->E2.Left());
    EXPECT_GE(f->E1.Left(), f->L2.Left() + f->L2.Width());
    EXPECT_GE(f->L2.Width(),
              App().GetFrontEnd().MeasureText(f->L2.GetFont(), f->L2.Caption(), 0).Width);
    const std::vector<Control*> all = {&f->L1, &f->E1, &f->N1,  &f->L2, &f->E2,
                                       &f->L3, &f->E3, &f->Box, &f->Ok, &f->Cancel};
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_LE(all[i]->Left() + all[i]->Width(), rows.Width()) << all[i]->Name();
        EXPECT_LE(all[i]->Top() + all[i]->Height(), rows.Height()) << all[i]->Name();
        for (size_t j = i + 1; j < all.size(); ++j)
            EXPECT_FALSE(Overlap(*all[i], *all[j])) << all[i]->Name() << " " << all[j]->Name();
    }
    // The buttons end at the right edge of the widest row, on their own row.
    EXPECT_EQ(f->Cancel.Left() + f->Cancel.Width() + 8, rows.Width());
    EXPECT_GT(f->Ok.Top(), f->Box.Top() + f->Box.Height());
}

// A short caption in a column with a long one ends where its field begins, not at the column's
// left edge.
TEST(RowLayoutTest, ACaptionStandsByItsField) {
    TestDriver driver;
    auto f = MakeForm<TRowsForm>();
    RowLayout rows(*f);
    rows.Place(f->L1, "Ред:", f->E1, 6, 0);
    rows.Place(f->L2, "№ ред от договор за доставка:", f->E2, 10, 1);
    for (const Label* l : {&f->L1, &f->L2})
        EXPECT_EQ(l->Alignment(), TextAlignment::Right) << l->Caption();
    EXPECT_EQ(f->L1.Left() + f->L1.Width(), f->L2.Left() + f->L2.Width());
    EXPECT_LE(f->L1.Left() + f->L1.Width(), f->E1.Left());
    EXPECT_GE(f->L1.Left() + f->L1.Width() + 8, f->E1.Left());
}

TEST(RowLayoutTest, RowsFollowTheFontHeight) {
    TestDriver driver;
    auto f = MakeForm<TRowsForm>();
    RowLayout rows(*f, 20);
    rows.Place(f->L1, "Сметка:", f->E1, 10, 0);
    rows.Place(f->L2, "Текст:", f->E2, 10, 4);
    EXPECT_EQ(f->E1.Top(), 20);
    EXPECT_EQ(f->E2.Top(), 20 + 4 * rows.RowHeight());
    EXPECT_GT(rows.RowHeight(), f->E1.Height());
    EXPECT_EQ(rows.Height(), rows.RowTop(5) + 8);
}

} // namespace row_layout_test
} // namespace ui
