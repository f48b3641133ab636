// The launchers of the purchase invoice's and the recipes' line dialogs, with stand-in dialogs
// that record what the launchers hand them.
#include <gtest/gtest.h>

#include "common/LineDialogLaunchers.h"
#include "platform/core/Error.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/TestDriver.h"

namespace common {
namespace line_dialogs_test {

using Items = std::vector<std::string>;

// What every stand-in notes; OK writes the line "edited" + the values it had.
struct Journal {
    // Holds the callbacks in the order they ran, so a test can check both that a launcher made a
    // call and what came before it.
    std::vector<std::string> calls;
    // A copy of SilentFL taken inside an OnExit handler. The launcher has cleared the flag again
    // by the time a test can look at the dialog, so the value has to be caught at that moment.
    bool silentInExit = false;
};

Journal journal;

// Puts "edited" in front of what the dialog was given, so one result shows both that OK was
// handled and what RetSud held: {"1", "Транспорт"} comes back as {"edited", "1", "Транспорт"},
// while an empty RetSud gives only {"edited"}. The new list is built in full before Assign
// replaces the one being read.
void EditLine(ui::StringList& retSud) {
    Items edited{"edited"};
    for (const auto& s : retSud)
        edited.push_back(s);
    retSud.Assign(edited);
}

// The bounds and the hidden column controls are starting values for the launcher to change. The
// tests compare against them, so altering a number here means recalculating the layout
// expectations.
class GoodsDialog : public PurchaseGoodsLineDialog {
public:
    explicit GoodsDialog(ui::Component* owner) : PurchaseGoodsLineDialog(owner, "StokForm") {
        SetBounds(0, 0, 500, 600);
        // Hidden from the start, so that finding the edit visible in a test proves the launcher
        // showed it.
        DDSOsnLB.SetVisible(false);
        DDSOsn.SetVisible(false);
        IntrPan.SetBounds(0, 400, 500, 120);
        OKBitBtn.SetBounds(400, 530, 80, 25);
        BitBtn1.SetBounds(400, 560, 80, 25);
        Note.SetBounds(10, 530, 300, 21);
        NoteCap.SetBounds(10, 510, 300, 16);
        // The launcher runs this handler itself after filling DDSOsn, which is how the caption
        // comes to read "Колона 0" without the user leaving the field.
        DDSOsn.OnExit = [this](ui::Component&) {
            journal.silentInExit = SilentFL;
            DDSOsnCap.SetCaption("Колона " + DDSOsn.Text());
        };
        // RetSud is changed before the modal result is set, so the edited line is ready when the
        // launcher sees mrOk. BitBtn1 carries only a modal result and therefore leaves RetSud
        // alone.
        OKBitBtn.OnClick = [this](ui::Component&) {
            EditLine(RetSud);
            SetModalResult(ui::mrOk);
        };
        BitBtn1.SetModalResult(ui::mrCancel);
    }
    void FillFields() override { journal.calls.push_back("FillFields"); }
    // Member initialisers run before the constructor body, which is why the body can already place
    // and wire these controls. The strings are the component names, and the tests press buttons by
    // them, as with "BitBtn1".
    ui::Label NRL{this, "NRL"}, DDSOsnLB{this, "DDSOsnLB"}, DDSOsnCap{this, "DDSOsnCap"},
        NoteCap{this, "NoteCap"};
    ui::Edit DDSOsn{this, "DDSOsn"}, Note{this, "Note"};
    ui::Panel IntrPan{this, "IntrPan"};
    ui::Button OKBitBtn{this, "OKBitBtn"}, BitBtn1{this, "BitBtn1"};
};

// Like GoodsDialog but without layout or an OnExit handler, so journal.silentInExit says nothing
// about this dialog.
class AssetDialog : public PurchaseAssetLineDialog {
public:
    explicit AssetDialog(ui::Component* owner) : PurchaseAssetLineDialog(owner, "DAForm") {
        DOSLb.SetVisible(false);
        DOS.SetVisible(false);
        OK.OnClick = [this](ui::Component&) {
            EditLine(RetSud);
            SetModalResult(ui::mrOk);
        };
    }
    void FillFields() override { journal.calls.push_back("FillFields"); }
    ui::Label NRL{this, "NRL"}, DOSLb{this, "DOSLb"};
    ui::Edit DOS{this, "DOS"};
    ui::Button OK{this, "OK"};
};

class ServiceDialog : public PurchaseServiceLineDialog {
public:
    explicit ServiceDialog(ui::Component* owner) : PurchaseServiceLineDialog(owner, "UslugForm") {
        DOSLb.SetVisible(false);
        DDSCod.SetVisible(false);
        DDSCod.OnExit = [this](ui::Component&) { journal.silentInExit = SilentFL; };
        OK.OnClick = [this](ui::Component&) {
            EditLine(RetSud);
            SetModalResult(ui::mrOk);
        };
    }
    void FillFields() override { journal.calls.push_back("FillFields"); }
    // Noted as well as FillFields, because for this dialog the order of the two is part of what is
    // tested.
    void FormShow() override { journal.calls.push_back("FormShow"); }
    ui::Label NRL{this, "NRL"}, DOSLb{this, "DOSLb"}, DOSCap{this, "DOSCap"};
    ui::Edit DDSCod{this, "DDSCod"};
    ui::Button OK{this, "OK"};
};

// Has no RetSud step: OK only closes the window, and the launcher has to take the new text from
// edtext itself.
class TextDialog : public FreeTextLineDialog {
public:
    explicit TextDialog(ui::Component* owner) : FreeTextLineDialog(owner, "Fmtext") {
        OK.SetModalResult(ui::mrOk);
    }
    ui::Edit edtext{this, "edtext"};
    ui::Button OK{this, "OK"};
};

class ResourceDialog : public RecipeResourceDialog {
public:
    explicit ResourceDialog(ui::Component* owner) : RecipeResourceDialog(owner, "ResourcesForm") {
        NeedIDE.OnExit = [](ui::Component&) { journal.calls.push_back("NeedIDEExit"); };
        // Changes each of the three results the launcher must carry back: the line in RetSud, the
        // last index, and the text in NResE. With index 2 and line number 5 they become 12 and
        // "Ресурс 5".
        OK.OnClick = [this](ui::Component&) {
            EditLine(RetSud);
            LastRCIdx += 10;
            NResE.SetText("Ресурс " + NRL.Caption());
            SetModalResult(ui::mrOk);
        };
    }
    void FillFields() override { journal.calls.push_back("FillFields"); }
    // Alters the line as the OK button does, so a recalculation that never shows the dialog still
    // leaves a visible trace in the caller's list.
    void FillRetSud() override {
        journal.calls.push_back("FillRetSud");
        EditLine(RetSud);
    }
    ui::Edit NeedIDE{this, "NeedIDE"}, NResE{this, "NResE"};
    ui::Label NRL{this, "NRL"};
    ui::Button OK{this, "OK"};
};

class InvoiceWindow : public PurchaseInvoiceWindow {
public:
    explicit InvoiceWindow(ui::Component* owner) : PurchaseInvoiceWindow(owner, "DostForm") {
        // The position and width feed the centring check of the goods dialog: a 500 wide dialog
        // over this window belongs at 100 + (800 - 500) / 2 = 250.
        SetBounds(100, 20, 800, 700);
        // Starts hidden so that the protocol test can tell that the launcher showed the panel.
        ProtPanel.SetVisible(false);
    }
    ui::Edit NDocE{this, "NDocE"}, DataE{this, "DataE"}, SupplierE{this, "SupplierE"},
        NoteE{this, "NoteE"};
    ui::Panel ChP{this, "ChP"}, ProtPanel{this, "ProtPanel"};
    ui::CheckBox ProtFakt{this, "ProtFakt"};
};

class LineDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        journal = {};
        LineDialogFactories f;
        // The one line dialog factory that takes an owner. The goods launcher passes the invoice
        // window, and the first test checks this; the other line dialogs are built with a null
        // owner.
        f.Goods = [](ui::Component* owner) {
            return ui::Owned<PurchaseGoodsLineDialog>(new GoodsDialog(owner));
        };
        f.Asset = [] { return ui::Owned<PurchaseAssetLineDialog>(new AssetDialog(nullptr)); };
        f.Service = [] { return ui::Owned<PurchaseServiceLineDialog>(new ServiceDialog(nullptr)); };
        f.FreeText = [] { return ui::Owned<FreeTextLineDialog>(new TextDialog(nullptr)); };
        f.RecipeResource = [] {
            return ui::Owned<RecipeResourceDialog>(new ResourceDialog(nullptr));
        };
        // Returns a reference instead of an Owned pointer, so the caller gets a window to use but
        // not to free.
        f.PurchaseInvoice = []() -> PurchaseInvoiceWindow& {
            return ui::CreateForm<InvoiceWindow>(ui::App());
        };
        // Captures the fixture, so the factories must not stay registered after the test; TearDown
        // replaces them.
        f.SetRecipeResourceText = [this](const std::string& text) { recipeText_ = text; };
        // Echoes two fields of the request as lines, which shows that the launcher passes on both
        // the request and the caller's list.
        f.ChooseSupplierProtocolGoods = [](const ProtocolGoodsRequest& r, ui::StringList& lines) {
            lines.Assign({r.Supplier, r.DocDate});
            return true;
        };
        SetLineDialogFactories(std::move(f));
        invoice_ = ui::MakeForm<InvoiceWindow>();
        invoice_->NDocE.SetText("0000000123");
        invoice_->TmpSkl = "5";
    }
    // The factories are global state. Leaving them registered would keep a lambda that points to a
    // destroyed fixture.
    void TearDown() override { SetLineDialogFactories({}); }

    ui::TestDriver driver_;
    ui::Owned<InvoiceWindow> invoice_;
    std::string recipeText_;
};

// Covers a new line: the list holds just a currency, and the date is the first on which the VAT
// column is shown. The checks sit in the modal handler because they concern the dialog while it is
// open; the click at the end lets the launcher return.
TEST_F(LineDialogs, GoodsContextVatColumnAndLayout) {
    ui::StringList lines;
    lines.Assign({"EUR"});
    driver_.OnModal("GoodsDialog", [&](ui::Form& f) {
        auto& d = static_cast<GoodsDialog&>(f);
        EXPECT_EQ(d.Owner(), invoice_.get());
        EXPECT_EQ(d.DocumentNumber, "0000000123");
        EXPECT_EQ(d.Warehouse, "5");
        EXPECT_EQ(d.ZaData, "01.01.2007");
        EXPECT_EQ(d.ADostaw4ik, "300");
        EXPECT_EQ(d.VariOp, "Д");
        EXPECT_EQ(d.KorFL, 2);
        EXPECT_EQ(d.APoDogowor, 1);
        EXPECT_EQ(d.NRL.Caption(), "7");
        EXPECT_EQ(d.VVal, "EUR"); // one item: only the currency of a new line
        EXPECT_TRUE(d.RetSud.Empty());
        EXPECT_TRUE(d.DDSOsn.Visible());
        EXPECT_EQ(d.DDSOsn.Text(), "0");
        EXPECT_EQ(d.DDSOsnCap.Caption(), "Колона 0");
        // Together with the next check this shows that SilentFL is raised only around the OnExit
        // call. Left on, it would still be set when the user starts working.
        EXPECT_TRUE(journal.silentInExit);
        EXPECT_FALSE(d.SilentFL);
        EXPECT_FALSE(d.IntrPan.Visible());
        // Everything below the hidden panel moves by the same 100: the height goes from 600 to
        // 500, Note from 530 to 430 and NoteCap from 510 to 410. The shift is not the panel's own
        // height, which is 120.
        EXPECT_EQ(d.Height(), 500); // 100 lower without the Intrastat panel
        EXPECT_EQ(d.Note.Top(), 430);
        EXPECT_EQ(d.NoteCap.Top(), 410);
        EXPECT_EQ(d.Left(), 100 + (800 - 500) / 2);
        driver_.Click(d.OKBitBtn);
    });
    ASSERT_TRUE(
        ShowPurchaseLineDialog("Д", 7, lines, "300", 1, false, "01.01.2007", 2, 0, "", *invoice_));
    // The currency is gone from the result: it went to VVal, RetSud was empty, and OK replaced the
    // caller's list with RetSud.
    EXPECT_EQ(lines.Strings(), (Items{"edited"}));
    EXPECT_TRUE(journal.calls.empty()); // nothing to show
}

// One day earlier than the new-line test, so the two dates pin the limit for the VAT column from
// both sides. Three items make this an existing line, which goes to RetSud whole and leaves VVal
// empty.
TEST_F(LineDialogs, GoodsExistingLineWithIntrastatOnTheLastDayOf2006) {
    ui::StringList lines;
    lines.Assign({"1", "M1", "2.000"});
    driver_.OnModal("GoodsDialog", [&](ui::Form& f) {
        auto& d = static_cast<GoodsDialog&>(f);
        EXPECT_FALSE(d.DDSOsn.Visible()); // no VAT-ledger column before 2007
        EXPECT_TRUE(d.IntrPan.Visible());
        // With the panel shown, the cancel button sits just above it: panel top 400, less the
        // button height 25, less a gap of 5, gives 370.
        EXPECT_EQ(d.BitBtn1.Top(), 400 - 25 - 5);
        // In whole numbers, less than Top + 1 means at most Top, so the OK button may touch the
        // cancel button but not overlap it.
        EXPECT_LT(d.OKBitBtn.Top() + d.OKBitBtn.Height(), d.BitBtn1.Top() + 1);
        EXPECT_EQ(d.Height(), 600);
        EXPECT_EQ(d.RetSud.Strings(), (Items{"1", "M1", "2.000"}));
        EXPECT_EQ(d.VVal, "");
        driver_.Click(d.BitBtn1);
    });
    EXPECT_FALSE(
        ShowPurchaseLineDialog("Д", 1, lines, "300", 0, true, "31.12.2006", 0, 0, "3", *invoice_));
    EXPECT_EQ(journal.calls, (Items{"FillFields"}));
    EXPECT_EQ(lines.Strings(), (Items{"1", "M1", "2.000"})); // cancel keeps the caller's list
}

// Taking the currency out of the list for VVal must not reach the caller unless the dialog is
// accepted. The second half closes the window without a button, which has to count as a cancel
// too.
TEST_F(LineDialogs, CancelKeepsEvenACurrencyOnlyList) {
    ui::StringList lines;
    lines.Assign({"USD"});
    driver_.OnModal("GoodsDialog", driver_.PressButton("BitBtn1"));
    EXPECT_FALSE(ShowPurchaseLineDialog("Д", 1, lines, "", 0, false, "", 0, 0, "", *invoice_));
    EXPECT_EQ(lines.Strings(), (Items{"USD"}));
    driver_.OnModal("ServiceDialog", [](ui::Form& f) { f.Close(); });
    EXPECT_FALSE(ShowPurchaseServiceLineDialog(1, lines, "1", "2", "0.00", "", "", "", 0));
    EXPECT_EQ(lines.Strings(), (Items{"USD"}));
}

TEST_F(LineDialogs, AssetAndServiceLines) {
    ui::StringList lines;
    lines.Assign({"A1"});
    driver_.OnModal("AssetDialog", [&](ui::Form& f) {
        auto& d = static_cast<AssetDialog&>(f);
        EXPECT_EQ(d.VariOp, "ДА");
        EXPECT_EQ(d.NRL.Caption(), "3");
        EXPECT_EQ(d.DOS.Text(), "9");
        EXPECT_TRUE(d.DOSLb.Visible());
        // Unlike the goods launcher, which reads a single item as a currency, this one treats it
        // as a line, so FillFields runs.
        EXPECT_EQ(d.RetSud.Strings(), (Items{"A1"})); // any item is a line to show
        driver_.Click(d.OK);
    });
    ASSERT_TRUE(ShowPurchaseAssetLineDialog("ДА", 3, lines, "15.03.2019", 0, "9"));
    EXPECT_EQ(lines.Strings(), (Items{"edited", "A1"}));
    EXPECT_EQ(journal.calls, (Items{"FillFields"}));

    // Without this, the FillFields noted by the asset dialog would still be in the list checked
    // for the service dialog.
    journal = {};
    lines.Assign({"1", "Транспорт"});
    driver_.OnModal("ServiceDialog", [&](ui::Form& f) {
        auto& d = static_cast<ServiceDialog&>(f);
        EXPECT_EQ(d.DostVidDoc, "1");
        EXPECT_EQ(d.DostVidSdelka, "02");
        EXPECT_EQ(d.MaskaVal, "0.00");
        EXPECT_EQ(d.PassSDT, "15.03.2019");
        EXPECT_EQ(d.UslCust, "300");
        EXPECT_EQ(d.DDSCod.Text(), "0");
        EXPECT_TRUE(journal.silentInExit);
        driver_.Click(d.OK);
    });
    ASSERT_TRUE(
        ShowPurchaseServiceLineDialog(2, lines, "1", "02", "0.00", "15.03.2019", "", "300", 0));
    // FormShow comes first, so whatever it prepares is in place before the fields are filled, and
    // it cannot overwrite them.
    EXPECT_EQ(journal.calls, (Items{"FormShow", "FillFields"}));
    EXPECT_EQ(lines.Strings(), (Items{"edited", "1", "Транспорт"}));
}

// The list has two places, number and text. Only the text is editable, so the number comes back
// unchanged beside the new text.
TEST_F(LineDialogs, FreeTextGivesTheNumberAndTheText) {
    ui::StringList lines;
    lines.Assign({"4", "стар текст"});
    driver_.OnModal("TextDialog", [&](ui::Form& f) {
        auto& d = static_cast<TextDialog&>(f);
        EXPECT_EQ(d.RNum, 4);
        EXPECT_EQ(d.edtext.Text(), "стар текст");
        driver_.SetText(d.edtext, "нов текст");
        driver_.Click(d.OK);
    });
    ASSERT_TRUE(ShowFreeTextLineDialog(4, lines));
    EXPECT_EQ(lines.Strings(), (Items{"4", "нов текст"}));
}

TEST_F(LineDialogs, RecipeResourceLines) {
    ui::StringList lines;
    // Passed by reference: the dialog starts from 2, and its OK handler adds 10, so the caller
    // reads 12 afterwards.
    int last = 2;
    driver_.OnModal("ResourceDialog", [&](ui::Form& f) {
        auto& d = static_cast<ResourceDialog&>(f);
        EXPECT_EQ(d.NeedIDE.Text(), "1");
        EXPECT_EQ(d.IzdelieID, "P1");
        EXPECT_EQ(d.RecNom, "");
        EXPECT_EQ(d.DFRes, "R");
        EXPECT_EQ(d.LastRCIdx, 2);
        // NeedIDE has been given its text and its OnExit has run before the dialog is shown, while
        // the empty list means that FillFields is not called.
        EXPECT_EQ(journal.calls, (Items{"NeedIDEExit"})); // a new line: nothing to fill
        driver_.Click(d.OK);
    });
    ASSERT_TRUE(ShowRecipeResourceDialog(5, last, lines, "R", "P1", "", true));
    EXPECT_EQ(last, 12);
    EXPECT_EQ(recipeText_, "Ресурс 5");
    EXPECT_EQ(lines.Strings(), (Items{"edited"}));

    journal = {};
    lines.Assign({"x"});
    // No modal handler is set up for this call because none is needed: the launcher builds the
    // dialog, fills the fields, collects the line again and never shows the window.
    ASSERT_TRUE(RecalcRecipeResourceLine(6, lines));
    EXPECT_EQ(journal.calls, (Items{"FillFields", "FillRetSud"}));
    EXPECT_EQ(lines.Strings(), (Items{"edited", "x"}));
    EXPECT_TRUE(driver_.ShownForms().size() == 1u); // only the first dialog was shown
}

TEST_F(LineDialogs, PurchaseInvoiceAndProtocolWindows) {
    PurchaseInvoiceWindow& invoice = OpenPurchaseInvoiceForm();
    EXPECT_EQ(invoice.Tag(), 725);
    // The cast holds because the registered factory builds an InvoiceWindow. Both launchers use
    // that factory and the same Tag; the protocol one then rearranges the panels and ticks
    // ProtFakt.
    auto& protocol = static_cast<InvoiceWindow&>(OpenPurchaseProtocolForm());
    EXPECT_EQ(protocol.Tag(), 725);
    EXPECT_FALSE(protocol.ChP.Visible());
    EXPECT_TRUE(protocol.ProtPanel.Visible());
    EXPECT_EQ(protocol.ProtPanel.TabOrder(), 4);
    EXPECT_TRUE(protocol.ProtFakt.Checked());

    ui::StringList lines;
    ProtocolGoodsRequest request;
    request.Supplier = "300";
    request.DocDate = "01.02.2019";
    EXPECT_TRUE(ShowProtocolGoodsChoice(request, lines));
    EXPECT_EQ(lines.Strings(), (Items{"300", "01.02.2019"}));
}

TEST_F(LineDialogs, AMissingDialogIsReported) {
    // Empties the factories that SetUp registered. A launcher must then raise core::Error and not
    // call an empty std::function; TearDown may clear them a second time.
    SetLineDialogFactories({});
    ui::StringList lines;
    EXPECT_THROW(ShowFreeTextLineDialog(1, lines), core::Error);
}

} // namespace line_dialogs_test
} // namespace common
