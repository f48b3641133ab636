// The automatic arrangement of controls: bands and columns from designed bounds, labels beside
// their controls, the button row, docking, registration order for controls placed nowhere.
#include <gtest/gtest.h>

#include "platform/qt/LayoutPlan.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/RowLayout.h"

namespace qtfe {
namespace layout_plan_test {

std::string Describe(const LayoutNode& n) {
    if (n.kind == LayoutNode::Kind::Control)
        return n.control->Name();
    static const char* kNames[] = {"", "Col", "Row", "Grid", "Buttons"};
    std::string out = std::string(kNames[static_cast<int>(n.kind)]) + "[";
    for (size_t i = 0; i < n.items.size(); ++i)
        out += (i ? " " : "") + Describe(n.items[i]);
    return out + "]";
}

std::string Names(const std::vector<ui::Control*>& list) {
    std::string out;
    for (ui::Control* c : list)
        out += (out.empty() ? "" : " ") + c->Name();
    return out;
}

struct Fixture {
    ui::Owned<ui::Form> form = ui::MakeOwned<ui::Form>("Host");
    template <class T> T& Add(const std::string& name, int l, int t, int w, int h) {
        T& c = form->Make<T>(name);
        c.SetBounds(l, t, w, h);
        return c;
    }
};

TEST(LayoutPlanTest, APromptGetsItsLabelBesideTheFieldAndTheButtonsBelow) {
    Fixture f;
    f.Add<ui::Button>("OkBtn", 16, 52, 90, 25);
    f.Add<ui::Button>("ExitBtn", 120, 52, 90, 25);
    f.Add<ui::Button>("BackBtn", 224, 52, 90, 25);
    f.Add<ui::Label>("Label1", 16, 18, 60, 16);
    f.Add<ui::ComboBox>("GodCB", 90, 14, 120, 21);
    ContainerPlan plan = PlanContainer(*f.form);
    EXPECT_EQ(Describe(plan.body), "Col[Row[Label1 GodCB] Buttons[OkBtn ExitBtn BackBtn]]");
    EXPECT_FALSE(plan.body.expands);
}

TEST(LayoutPlanTest, RowsOfLabelledFieldsShareOneLabelColumnInTopOrder) {
    Fixture f;
    f.Add<ui::Edit>("CityEdit", 100, 60, 200, 21);
    f.Add<ui::Label>("CityLabel", 8, 64, 80, 16);
    f.Add<ui::Label>("NameLabel", 8, 12, 80, 16);
    f.Add<ui::Edit>("NameEdit", 100, 8, 200, 21);
    f.Add<ui::Label>("CodeLabel", 8, 38, 80, 16);
    f.Add<ui::Edit>("CodeEdit", 100, 34, 60, 21);
    f.Add<ui::Label>("CodeName", 170, 38, 130, 16);
    ContainerPlan plan = PlanContainer(*f.form);
    EXPECT_EQ(Describe(plan.body), "Col[Grid[Row[NameLabel NameEdit] "
                                   "Row[CodeLabel CodeEdit CodeName] Row[CityLabel CityEdit]]]");
}

// Captions designed above their fields stay above them, each over its own field.
TEST(LayoutPlanTest, LabelsAboveTheirFieldsStayOverThem) {
    Fixture f;
    f.Add<ui::Label>("NumLabel", 8, 118, 110, 16);
    f.Add<ui::Label>("DateLabel", 120, 118, 110, 16);
    f.Add<ui::Edit>("NumEdit", 8, 134, 100, 22);
    f.Add<ui::Edit>("DateEdit", 120, 134, 90, 22);
    f.Add<ui::Button>("DateBtn", 212, 134, 22, 22);
    f.Add<ui::Edit>("NextEdit", 8, 200, 100, 22);
    ContainerPlan plan = PlanContainer(*f.form);
    EXPECT_EQ(Describe(plan.body),
              "Col[Row[Col[NumLabel NumEdit] Col[DateLabel Row[DateEdit DateBtn]]] NextEdit]");

    // A heading over the whole width is no caption of one column: the bands stay as they were.
    Fixture g;
    g.Add<ui::Label>("Heading", 8, 8, 300, 16);
    g.Add<ui::Edit>("LeftEdit", 8, 26, 100, 22);
    g.Add<ui::Edit>("RightEdit", 200, 26, 100, 22);
    EXPECT_EQ(Describe(PlanContainer(*g.form).body), "Col[Heading Row[LeftEdit RightEdit]]");
}

TEST(LayoutPlanTest, AColumnOfButtonsBesideAGridStaysBesideIt) {
    Fixture f;
    f.Add<ui::DBGrid>("Grid", 8, 8, 300, 200);
    f.Add<ui::Button>("AddBtn", 320, 8, 80, 25);
    f.Add<ui::Button>("EditBtn", 320, 40, 80, 25);
    f.Add<ui::Button>("DelBtn", 320, 72, 80, 25);
    f.Add<ui::Button>("CloseBtn", 160, 220, 80, 25);
    ContainerPlan plan = PlanContainer(*f.form);
    EXPECT_EQ(Describe(plan.body), "Col[Row[Grid Col[AddBtn EditBtn DelBtn]] Buttons[CloseBtn]]");
    EXPECT_TRUE(plan.body.expands);
}

TEST(LayoutPlanTest, AButtonRowGoesWhereTheDesignPutIt) {
    struct Case {
        int left1, left2;
        LayoutNode::Place place;
    };
    // Two buttons of 80 in a panel docked at the bottom of a form 600 wide.
    const Case cases[] = {{400, 490, LayoutNode::Place::Right},
                          {8, 96, LayoutNode::Place::Left},
                          {216, 304, LayoutNode::Place::Center}};
    for (const Case& c : cases) {
        Fixture f;
        f.form->SetWidth(600);
        auto& panel = f.Add<ui::Panel>("Bottom", 0, 0, 0, 40);
        panel.SetAlign(ui::Align::Bottom);
        for (auto [name, left] : {std::pair{"SaveBtn", c.left1}, std::pair{"ExitBtn", c.left2}}) {
            auto& b = f.form->Make<ui::Button>(name);
            b.SetParent(&panel);
            b.SetBounds(left, 8, 80, 25);
        }
        ContainerPlan plan = PlanContainer(panel);
        ASSERT_EQ(Describe(plan.body), "Col[Buttons[SaveBtn ExitBtn]]");
        EXPECT_EQ(plan.body.items.back().place, c.place) << c.left1;
    }
}

TEST(LayoutPlanTest, SpeedButtonsBesideAButtonAtTheBottomJoinItsRow) {
    // A statement's foot: totals on the left, the save button and three speed buttons at the
    // bottom right of a window 760 wide.
    Fixture f;
    f.form->SetWidth(760);
    f.Add<ui::DBGrid>("Grid", 8, 8, 744, 250);
    f.Add<ui::Label>("SaldoCap", 8, 270, 120, 16);
    f.Add<ui::Label>("Saldo", 130, 270, 120, 16);
    f.Add<ui::Button>("SaveBtn", 400, 290, 80, 28);
    f.Add<ui::SpeedButton>("StornoBtn", 486, 290, 80, 28);
    f.Add<ui::SpeedButton>("FetchBtn", 572, 290, 90, 28);
    f.Add<ui::SpeedButton>("ExitBtn", 668, 290, 80, 28);
    ContainerPlan plan = PlanContainer(*f.form);
    ASSERT_FALSE(plan.body.items.empty());
    const LayoutNode& last = plan.body.items.back();
    EXPECT_EQ(Describe(last), "Buttons[SaveBtn StornoBtn FetchBtn ExitBtn]") << Describe(plan.body);
    EXPECT_EQ(last.place, LayoutNode::Place::Right);
}

TEST(LayoutPlanTest, DockedControlsStackFromTheirEdgeInDesignOrder) {
    Fixture f;
    auto& bar2 = f.Add<ui::Panel>("Bar2", 0, 30, 400, 30);
    auto& bar1 = f.Add<ui::Panel>("Bar1", 0, 0, 400, 30);
    auto& status = f.Add<ui::StatusBar>("Status", 0, 280, 400, 20);
    auto& grid = f.Add<ui::DBGrid>("Grid", 0, 60, 400, 200);
    auto& tree = f.Add<ui::Panel>("Tree", 0, 60, 100, 200);
    bar2.SetAlign(ui::Align::Top);
    bar1.SetAlign(ui::Align::Top);
    status.SetAlign(ui::Align::Bottom);
    grid.SetAlign(ui::Align::Client);
    tree.SetAlign(ui::Align::Left);
    ContainerPlan plan = PlanContainer(*f.form);
    EXPECT_EQ(Names(plan.top), "Bar1 Bar2");
    EXPECT_EQ(Names(plan.bottom), "Status");
    EXPECT_EQ(Names(plan.left), "Tree");
    EXPECT_EQ(Names(plan.client), "Grid");
    EXPECT_TRUE(plan.body.items.empty());
}

TEST(LayoutPlanTest, ControlsPlacedNowhereFollowRegistrationOrderWithLabelsPaired) {
    Fixture f;
    f.form->Make<ui::Label>("UserLabel");
    f.form->Make<ui::Edit>("UserEdit");
    f.form->Make<ui::Label>("PassLabel");
    f.form->Make<ui::Edit>("PassEdit");
    f.form->Make<ui::CheckBox>("Remember");
    f.form->Make<ui::Button>("OkBtn");
    f.form->Make<ui::Button>("CancelBtn");
    ContainerPlan plan = PlanContainer(*f.form);
    EXPECT_EQ(Describe(plan.body), "Col[Grid[Row[UserLabel UserEdit] Row[PassLabel PassEdit]] "
                                   "Remember Buttons[OkBtn CancelBtn]]");
}

TEST(LayoutPlanTest, OverlappingDesignsFallBackToRowsByTop) {
    Fixture f;
    // Two edits shown in turn at the same place, with a label overlapping both.
    f.Add<ui::Label>("KindLabel", 8, 10, 120, 16);
    f.Add<ui::Edit>("CodeEdit", 100, 8, 120, 21);
    f.Add<ui::Edit>("NameEdit", 100, 8, 200, 21);
    ContainerPlan plan = PlanContainer(*f.form);
    EXPECT_EQ(Describe(plan.body), "Col[Row[KindLabel CodeEdit NameEdit]]");
}

TEST(LayoutPlanTest, NestedPanelsArePlannedOnTheirOwnAndMakeTheirParentExpand) {
    Fixture f;
    auto& panel = f.Add<ui::Panel>("Panel1", 8, 8, 300, 200);
    auto& memo = f.form->Make<ui::Memo>("Notes");
    memo.SetParent(&panel);
    memo.SetBounds(4, 4, 200, 100);
    f.Add<ui::Button>("OkBtn", 100, 220, 80, 25);
    EXPECT_TRUE(Expands(panel));
    ContainerPlan outer = PlanContainer(*f.form);
    EXPECT_EQ(Describe(outer.body), "Col[Panel1 Buttons[OkBtn]]");
    EXPECT_EQ(Describe(PlanContainer(panel).body), "Col[Notes]");
}

TEST(LayoutPlanTest, TheSignatureChangesWithTheArrangementOnly) {
    Fixture f;
    auto& a = f.Add<ui::Edit>("A", 8, 8, 100, 21);
    f.Add<ui::Edit>("B", 8, 40, 100, 21);
    std::string before = Signature(PlanContainer(*f.form));
    a.SetWidth(150); // the same arrangement
    EXPECT_EQ(Signature(PlanContainer(*f.form)), before);
    a.SetTop(80); // now below B
    EXPECT_NE(Signature(PlanContainer(*f.form)), before);
}

// Rows of a caption, its field and the code's name beside a taller panel: each row stays a row,
// its caption by its field, instead of a column of captions beside a column of fields.
TEST(LayoutPlanTest, RowsBesideATallerControlKeepTheirCaptionsByTheirFields) {
    Fixture f;
    f.Add<ui::Label>("STL", 8, 6, 40, 16);
    f.Add<ui::Label>("Label7", 50, 6, 130, 16);
    f.Add<ui::Edit>("Accnt", 180, 4, 90, 22);
    f.Add<ui::Label>("MSText", 276, 8, 300, 16);
    for (int i = 0; i < 5; ++i) {
        const int y = 30 + i * 24;
        f.Add<ui::Label>("Text" + std::to_string(i + 1), 8, y + 4, 170, 16);
        f.Add<ui::Edit>("EditL" + std::to_string(i + 1), 180, y, 110, 22);
        f.Add<ui::Label>("Ll" + std::to_string(i + 1), 296, y + 4, 280, 16);
    }
    f.Add<ui::Label>("KolLabel", 590, 6, 90, 16);
    f.Add<ui::Edit>("KolEdit", 680, 4, 96, 22);
    f.Add<ui::Label>("Label8", 590, 32, 90, 16);
    f.Add<ui::Edit>("VEdit", 680, 30, 96, 22);
    f.Add<ui::Label>("Label9", 8, 160, 60, 16);
    f.Add<ui::Edit>("EditT", 70, 156, 420, 22);
    f.Add<ui::Button>("BtnEndK", 500, 154, 70, 28);
    f.Add<ui::Panel>("KolP", 590, 60, 190, 86);
    ContainerPlan plan = PlanContainer(*f.form);
    EXPECT_EQ(Describe(plan.body),
              "Col[Grid[Row[STL Label7 Accnt MSText KolLabel KolEdit] Row[Text1 EditL1 Ll1 Label8 "
              "VEdit]] Row[Col[Grid[Row[Text2 EditL2 Ll2] Row[Text3 EditL3 Ll3] Row[Text4 EditL4 "
              "Ll4] Row[Text5 EditL5 Ll5]]] KolP] Row[Label9 EditT BtnEndK]]");
}

// A hidden panel kept at the origin over the first rows: the rows keep each caption by its field
// and the panel goes after them.
TEST(LayoutPlanTest, AHiddenPanelOverTheRowsDoesNotTearThemApart) {
    Fixture f;
    f.Add<ui::Label>("StoreLabel", 8, 11, 106, 16);
    f.Add<ui::Edit>("StoreEdit", 120, 8, 68, 22);
    f.Add<ui::Label>("StoreName", 194, 11, 188, 16);
    f.Add<ui::Label>("ItemLabel", 8, 38, 106, 16);
    f.Add<ui::Edit>("ItemEdit", 120, 35, 128, 22);
    f.Add<ui::Panel>("CodesPanel", 0, 0, 726, 93).SetVisible(false);
    f.Add<ui::Label>("QtyLabel", 8, 119, 106, 16);
    f.Add<ui::Edit>("QtyEdit", 120, 116, 92, 22);
    ContainerPlan plan = PlanContainer(*f.form);
    EXPECT_EQ(Describe(plan.body), "Col[Grid[Row[StoreLabel StoreEdit StoreName] Row[ItemLabel "
                                   "ItemEdit] Row[QtyLabel QtyEdit]] CodesPanel]");
}

// A settings page's column by rows (check boxes from the column's edge, captions right-aligned
// against one edge): each line is "C" a check box, "E" a caption and its edit, "CC" two check
// boxes, "CE" a check box beside a caption and its edit (in a second column).
std::string PlanOfLines(const std::vector<std::string>& lines) {
    Fixture f;
    ui::RowLayout rows(*f.form);
    int n = 0;
    for (std::size_t r = 0; r < lines.size(); ++r) {
        const int row = static_cast<int>(r);
        int column = 0;
        for (char kind : lines[r]) {
            const std::string name = std::string(1, kind) + std::to_string(++n);
            if (kind == 'C') {
                auto& box = f.form->Make<ui::CheckBox>(name);
                box.SetCaption("Отметка " + std::to_string(n));
                rows.PlaceFree({{&box, 0}}, row, column);
            } else {
                auto& caption = f.form->Make<ui::Label>("L" + name);
                auto& edit = f.form->Make<ui::Edit>(name);
                rows.Place(caption, n % 2 ? "Надпис" : "Много по-дълъг надпис", edit, 12, row,
                           column);
            }
            ++column;
        }
    }
    return Describe(PlanContainer(*f.form).body);
}

// The captioned rows of a column share one label grid however many check boxes stand between
// them, so that each caption stands by its own field and the fields line up; a lone one stays
// a row of its caption and its field.
TEST(LayoutPlanTest, CaptionedRowsBetweenCheckBoxesShareOneLabelGrid) {
    struct Case {
        std::vector<std::string> lines;
        const char* plan;
    };
    const Case cases[] = {
        {{"C", "E", "C", "C", "E", "C"}, "Col[C1 Grid[Row[LE2 E2] C3 C4 Row[LE5 E5]] C6]"},
        {{"C", "E", "C"}, "Col[C1 Row[LE2 E2] C3]"},
        {{"E", "CC", "E", "E"}, "Col[Grid[Row[LE1 E1] Row[C2 C3] Row[LE4 E4] Row[LE5 E5]]]"},
        // A line that holds more than check boxes ends the grid.
        {{"E", "CE", "E"}, "Col[Row[LE1 E1] Row[C2 LE3 E3] Row[LE4 E4]]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlanOfLines(c.lines), c.plan) << ::testing::PrintToString(c.lines);
}

} // namespace layout_plan_test
} // namespace qtfe
