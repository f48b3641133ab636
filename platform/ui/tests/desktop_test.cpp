// The desktop of an MDI main form: its description, its size as the front end reports it and
// OnResize.
#include <gtest/gtest.h>

#include "platform/ui/Form.h"
#include "platform/ui/TestDriver.h"

namespace ui {
namespace desktop_test {

Desktop SampleDesktop() {
    Desktop d;
    d.Background = clNavy;
    d.Picture = {'B', 'M', 0, 0};
    DesktopText t;
    t.X = 10;
    t.Y = 20;
    t.Text = "Фирма";
    t.Font.Height = 30;
    t.Font.ExtraBold = true;
    d.Texts.push_back(t);
    return d;
}

TEST(DesktopTest, SettingTheDesktopReportsAChangeOnlyWhenItDiffers) {
    TestDriver driver;
    auto f = MakeForm<Form>();
    f->SetFormStyle(FormStyle::MDIForm);
    std::vector<Property> seen;
    f->AddObserver([&](Component&, Property p) { seen.push_back(p); });

    f->SetDesktop(SampleDesktop());
    f->SetDesktop(SampleDesktop());
    EXPECT_EQ(seen, std::vector<Property>{Property::Desktop});
    EXPECT_EQ(f->GetDesktop(), SampleDesktop());
    EXPECT_EQ(f->GetDesktop().Texts.at(0).Text, "Фирма");

    Desktop moved = SampleDesktop();
    moved.Texts[0].X = 11;
    f->SetDesktop(moved);
    EXPECT_EQ(seen.size(), 2u);
    f->SetDesktop(Desktop{});
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_TRUE(f->GetDesktop().Picture.empty());
}

TEST(DesktopTest, TheDesktopSizeIsTheClientSizeUntilTheFrontEndReportsOne) {
    TestDriver driver;
    auto f = MakeForm<Form>();
    f->SetClientWidth(640);
    f->SetClientHeight(480);
    EXPECT_EQ(f->DesktopSize(), (DesktopExtent{640, 480}));
    f->SetDesktopSize(600, 400);
    f->SetClientWidth(700);
    EXPECT_EQ(f->DesktopSize(), (DesktopExtent{600, 400}));
}

TEST(DesktopTest, OnResizeFiresWhenTheReportedClientOrDesktopSizeChanges) {
    TestDriver driver;
    auto f = MakeForm<Form>();
    std::vector<DesktopExtent> seen;
    f->OnResize = [&](Component& sender) {
        seen.push_back(static_cast<Form&>(sender).DesktopSize());
    };
    f->SetBounds(0, 0, 640, 480);
    EXPECT_TRUE(seen.empty()); // only the front end's report fires it
    f->Resized();
    f->Resized();                 // nothing changed
    f->SetBounds(5, 5, 640, 480); // a move
    f->Resized();
    f->SetDesktopSize(630, 400);
    f->Resized();
    f->SetBounds(5, 5, 800, 480); // the client grew, the desktop was not reported again
    f->Resized();
    EXPECT_EQ(seen, (std::vector<DesktopExtent>{{640, 480}, {630, 400}, {630, 400}}));
}

} // namespace desktop_test
} // namespace ui
