// The document-line kind question with a menu window as the sales documents build it.
#include <gtest/gtest.h>

#include "common/ClientSession.h"
#include "common/LineKindMenu.h"
#include "platform/ui/Controls.h"
#include "testing/RoadFixtures.h"

namespace common {
namespace line_kind_menu_test {

using testkit::LocalFixture;

// The menu window: buttons with their kind as Tag; a button sets Ctag and closes.
class FakeMenu : public LineKindMenuForm {
public:
    explicit FakeMenu(ui::Component* owner) : LineKindMenuForm(owner, "FmMenuForFakt") {
        // Odd sizes on purpose of the placement check: half of 157 is 78 and half of 235 is 117 in
        // whole numbers.
        SetBounds(0, 0, 157, 235);
        // Needs a caption of its own, because a test checks that a blank setting leaves it in
        // place.
        btnGP.SetCaption("Готова продукция");
        const std::pair<ui::Button*, int> buttons[] = {
            {&btnMat, 200}, {&btnStok, 205},     {&btnGP, 210},
            {&btnDMA, 215}, {&btnProt, 220},     {&BtnConsi, 9751},
            {&btnUsl, 300}, {&btnFreetext, 400}, {&btnExit, 500}};
        for (auto [b, tag] : buttons) {
            b->SetTag(tag);
            // Captures only the form and reads the kind from the sender, so one handler serves all
            // the buttons and does not depend on the loop variable. Ctag is set before the modal
            // result, since the launcher reads it once the window closes.
            b->OnClick = [this](ui::Component& s) {
                Ctag = s.Tag();
                SetModalResult(ui::mrOk);
            };
        }
    }
    ui::Button btnMat{this, "btnMat"}, btnStok{this, "btnStok"}, btnGP{this, "btnGP"},
        btnDMA{this, "btnDMA"}, btnProt{this, "btnProt"}, BtnConsi{this, "BtnConsi"},
        btnUsl{this, "btnUsl"}, btnFreetext{this, "btnFreetext"}, btnExit{this, "btnExit"};
};

class LineKindMenu : public LocalFixture {
protected:
    // The base fixture is set up first and torn down last, so the menu factory is registered only
    // while the local environment exists.
    void SetUp() override {
        LocalFixture::SetUp();
        SetLineKindMenuFactory([] { return ui::MakeForm<FakeMenu>(); });
    }
    void TearDown() override {
        SetLineKindMenuFactory({});
        LocalFixture::TearDown();
    }
    // Asks with all kinds switched on. The defaults describe a sale without a protocol caption and
    // without a parent window to centre on.
    int Ask(const std::string& caption = "Продажба на ...", const std::string& protCaption = "",
            ui::Form* parent = nullptr) {
        return ChooseLineKind(true, true, true, true, true, true, true, caption, true, protCaption,
                              parent);
    }
    // Builds the UserFilter row by putting a NUL character between tokens: {"a", "", "b"} becomes
    // a, NUL, NUL, b, so empty tokens keep their position. The separator is made with a length
    // because a "\0" literal would convert to an empty string. No tokens give an empty row.
    static std::string Restrictions(std::vector<std::string> tokens) {
        std::string row;
        for (std::size_t i = 0; i < tokens.size(); ++i)
            row += (i ? std::string(1, '\0') : std::string()) + tokens[i];
        return row;
    }
};

// Exit also closes with mrOk, so it is told apart by its kind alone: 500 is returned, yet the
// stored value stays 205. The setting is then changed to 300 by hand, so the result after the
// close box can only come from the stored value.
TEST_F(LineKindMenu, AButtonGivesItsKindAndIsRememberedExitIsNot) {
    driver_.OnModal("FakeMenu", driver_.PressButton("btnStok"));
    EXPECT_EQ(Ask(), 205);
    EXPECT_EQ(ReadRegSetting("FaktChoice"), "205");
    driver_.OnModal("FakeMenu", driver_.PressButton("btnExit"));
    EXPECT_EQ(Ask(), 500);
    EXPECT_EQ(ReadRegSetting("FaktChoice"), "205");
    // The close box keeps the remembered kind and writes it again.
    WriteRegSetting("FaktChoice", "300");
    driver_.OnModal("FakeMenu", [](ui::Form& f) { f.Close(); });
    EXPECT_EQ(Ask(), 300);
    EXPECT_EQ(ReadRegSetting("FaktChoice"), "300");
    // Each of the three questions counts, including the one left through btnExit and the one
    // closed without a button.
    EXPECT_EQ(CurrentSession().LineKindMenuCount, 3);
}

TEST_F(LineKindMenu, TheFirstLineOfANewInvoiceTakesTheRememberedKind) {
    // With this setting on, only the first question is answered from the stored value. The second
    // one shows the menu again although the setting has not changed.
    CurrentSession().Nastr_1_703_789_919 = true;
    WriteRegSetting("FaktChoice", "210");
    EXPECT_EQ(Ask(), 210); // no menu
    EXPECT_TRUE(driver_.ShownForms().empty());
    driver_.OnModal("FakeMenu", driver_.PressButton("btnUsl"));
    EXPECT_EQ(Ask(), 300);
    EXPECT_EQ(driver_.ShownForms().size(), 1u);
}

TEST_F(LineKindMenu, VisibilityCaptionsAndPlace) {
    // Setting 20 renames btnStok. Setting 21 belongs to btnGP and holds a single space, which
    // counts as no caption at all.
    Exec("INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES"
         " (1, 703, 800, 20, 'Артикули'), (1, 703, 800, 21, ' ')");
    auto parent = ui::MakeForm<ui::Form>("Doc");
    parent->SetBounds(100, 50, 601, 401);
    driver_.OnModal("FakeMenu", [&](ui::Form& f) {
        auto& m = static_cast<FakeMenu&>(f);
        EXPECT_EQ(m.Caption(), "Преместване");
        // The menu is centred on its parent, each half rounded down separately: 401 / 2 = 200 and
        // 235 / 2 = 117 give 133 for the top. The left edge is 100 + 300 - 78 = 322.
        EXPECT_EQ(m.Top(), 50 + 200 - 117);
        EXPECT_EQ(m.Left(), 100 + 300 - 78);
        EXPECT_EQ(m.btnStok.Caption(), "Артикули");
        EXPECT_EQ(m.btnGP.Caption(), "Готова продукция"); // a blank setting keeps the caption
        EXPECT_EQ(m.btnProt.Caption(), "По протокол за брак");
        EXPECT_FALSE(m.btnMat.Visible());
        EXPECT_FALSE(m.btnFreetext.Visible());
        EXPECT_TRUE(m.btnExit.Visible());
        EXPECT_TRUE(m.btnUsl.Visible());
        driver_.Click(m.btnProt);
    });
    // The two switches that are off, the first and the seventh, match the hidden btnMat and
    // btnFreetext.
    EXPECT_EQ(ChooseLineKind(false, true, true, true, true, true, false, "Преместване", true,
                             "По протокол за брак", parent.get()),
              220);
}

TEST_F(LineKindMenu, RestrictionsEnableTheAllowedKinds) {
    // The same tokens can mean different things for different documents, so a case holds the
    // captions too. The two transfers show this for btnProt: it is enabled only in the one that
    // has a protocol caption.
    struct Case {
        std::string caption, protCaption;
        std::vector<std::string> tokens;
        // mat, stok, gp, dma, prot, consi, usl
        std::vector<bool> enabled;
    };
    const Case cases[] = {
        // Sales with restrictions: goods allowed, materials not.
        {"Продажба на ...",
         "",
         {"True", "False", "True", "1", "", "True", "0", "True", "False"},
         {false, true, true, false, true, false, true}},
        // Restrictions that apply to other documents only leave a sale alone.
        {"Продажба на ...",
         "",
         {"False", "False", "False", "", "", "", "", "", "True"},
         {true, true, true, true, true, true, true}},
        // A transfer: products off; the protocol follows its flag when it has a caption.
        {"Преместване",
         "По протокол",
         {"", "False", "True", "True", "True", "False", "True", "True", "True"},
         {false, true, false, true, true, true, true}},
        {"Преместване",
         "",
         {"", "True", "True", "True", "True", "True", "x", "True", "True"},
         {true, true, false, true, false, false, true}},
        // An empty row enables everything.
        {"Покупка", "", {}, {true, true, true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption + " " + c.protCaption);
        CurrentSession().UserFilter = Restrictions(c.tokens);
        // A handler answers one showing, so each case registers its own. It may refer to c because
        // Ask returns before the loop moves on.
        driver_.OnModal("FakeMenu", [&](ui::Form& f) {
            auto& m = static_cast<FakeMenu&>(f);
            const std::vector<bool> got = {
                m.btnMat.Enabled(),  m.btnStok.Enabled(),  m.btnGP.Enabled(), m.btnDMA.Enabled(),
                m.btnProt.Enabled(), m.BtnConsi.Enabled(), m.btnUsl.Enabled()};
            // Comparing the whole vector shows the state of all seven buttons in one failure, and
            // SCOPED_TRACE adds which document it was.
            EXPECT_EQ(got, c.enabled);
            // Leaves through btnExit, so that no kind is remembered from one case to the next.
            driver_.Click(m.btnExit);
        });
        Ask(c.caption, c.protCaption);
    }
}

} // namespace line_kind_menu_test
} // namespace common
