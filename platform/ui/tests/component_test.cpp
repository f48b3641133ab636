// The owner tree: lookup by name, adoption and freeing, weak references, observers.
#include <gtest/gtest.h>

#include "platform/core/Error.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/TestDriver.h"

namespace ui {
namespace component_test {

class TSampleForm : public Form {
public:
    explicit TSampleForm(Component* owner) : Form(owner, "SampleForm") {}
    Edit UserEdit{this, "UserEdit"};
    Panel Panel1{this, "Panel1"};
    Button OKBtn{this, "OKBtn", &Panel1};
};

TEST(ComponentTest, MembersAreRegisteredByNameOnTheirForm) {
    TestDriver driver;
    auto form = MakeForm<TSampleForm>();
    EXPECT_EQ(form->FindControl("OKBtn"), &form->OKBtn);
    EXPECT_EQ(form->FindControl("okbtn"), &form->OKBtn); // names compare without case
    EXPECT_EQ(form->FindControlAs<Edit>("UserEdit"), &form->UserEdit);
    EXPECT_EQ(form->FindControlAs<Edit>("OKBtn"), nullptr);
    EXPECT_EQ(form->FindControl("Missing"), nullptr);
    EXPECT_EQ(form->OKBtn.Parent(), &form->Panel1);
    EXPECT_EQ(form->UserEdit.Parent(), form.get());
    EXPECT_EQ(form->OKBtn.ParentForm(), form.get());
    EXPECT_EQ(form->ClassName(), "TSampleForm");
    EXPECT_EQ(form->OKBtn.ClassName(), "Button");
    EXPECT_THROW(Label(form.get(), "userEDIT"), core::Error);
}

TEST(ComponentTest, AdoptedComponentsAreFreedWithTheirOwnerAndRefsEmpty) {
    TestDriver driver;
    Ref<Label> made;
    Ref<TSampleForm> form;
    {
        auto owner = MakeForm<TSampleForm>();
        form = Ref<TSampleForm>(owner.get());
        Label& l = owner->Make<Label>("Extra");
        made = Ref<Label>(&l);
        EXPECT_TRUE(owner->Owns(&l));
        EXPECT_FALSE(owner->Owns(&owner->OKBtn));
        EXPECT_EQ(l.Parent(), owner.get());
        EXPECT_TRUE(made);
        EXPECT_FALSE(owner->DestroyComponent(&owner->OKBtn)); // members are not the owner's to free
    }
    EXPECT_FALSE(made);
    EXPECT_FALSE(form);
}

TEST(ComponentTest, MembersDestroyedInAnyOrderLeaveNoDanglingParents) {
    TestDriver driver;
    // The parent a button still has when its own destruction starts.
    struct End {
        bool reached = false;
        Control* parent = nullptr;
    };
    struct Probe : Button {
        Probe(Component* o, End* end) : Button(o, "Inner"), end_(end) {}
        ~Probe() override { *end_ = {true, Parent()}; }
        End* end_;
    };
    End end;
    struct Odd : Form {
        Odd(Component* o, End* end) : Form(o), Inner(this, end) {}
        Probe Inner; // declared before the panel it is moved onto
        Panel Outer{this, "Outer"};
    };
    auto f = MakeForm<Odd>(&end);
    f->Inner.SetParent(&f->Outer);
    f->Show();
    f->Inner.SetFocus();
    ASSERT_EQ(f->Outer.ControlCount(), 1);
    EXPECT_EQ(f->ActiveControl(), &f->Inner);
    Ref<Panel> outer(&f->Outer);
    Ref<Button> inner(&f->Inner);
    f.reset(); // the panel goes first and lets go of the button, which no longer reaches it
    EXPECT_TRUE(end.reached);
    EXPECT_EQ(end.parent, nullptr);
    EXPECT_FALSE(outer);
    EXPECT_FALSE(inner);
}

TEST(ComponentTest, SecondFormOfOneNameUnderOneOwnerGetsASuffix) {
    TestDriver driver;
    auto& a = CreateForm<TSampleForm>(App());
    auto& b = CreateForm<TSampleForm>(App());
    EXPECT_EQ(a.Name(), "SampleForm");
    EXPECT_EQ(b.Name(), "SampleForm_1");
}

TEST(ComponentTest, ObserversHearWhichPropertyChangedOnlyOnChange) {
    TestDriver driver;
    auto form = MakeForm<TSampleForm>();
    std::vector<Property> seen;
    int id = form->UserEdit.AddObserver([&](Component&, Property p) { seen.push_back(p); });
    form->UserEdit.SetText("12");
    form->UserEdit.SetText("12");
    form->UserEdit.SetEnabled(false);
    form->UserEdit.SetBounds(1, 2, 3, 4);
    form->UserEdit.RemoveObserver(id);
    form->UserEdit.SetText("x");
    EXPECT_EQ(seen, (std::vector<Property>{Property::Text, Property::Enabled, Property::Bounds}));
}

TEST(ComponentTest, ParentFontIsInheritedUntilSet) {
    TestDriver driver;
    auto form = MakeForm<TSampleForm>();
    Font big;
    big.Size = 14;
    form->SetFont(big);
    EXPECT_EQ(form->OKBtn.GetFont().Size, 14);
    Font bold = big;
    bold.Bold = true;
    form->OKBtn.SetFont(bold);
    form->SetFont(Font{});
    EXPECT_TRUE(form->OKBtn.GetFont().Bold);
    EXPECT_EQ(form->UserEdit.GetFont().Size, Font{}.Size);
}

} // namespace component_test
} // namespace ui
