// The sales invoice's keys on both roads: F12 saves only with lines, F4 switches the counters,
// F5 the window state; the document-kind guard and the weight total.
#include <gtest/gtest.h>

#include <string>

#include "common/ClientSession.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Keys.h"
#include "sales/SalesFeatures.h"
#include "sales/TNewOtsFAFakt.h"
#include "testing/FirmModes.h"

namespace sales {
namespace invoice_keys_test {

// Stands in for the invoice form with saving replaced by a counter, so a test can tell whether a
// key reached OkBtnClick without storing a document. The inherited constructors let ui::MakeForm
// build it like the real form.
class CountingInvoice : public TNewOtsFAFakt {
public:
    using TNewOtsFAFakt::TNewOtsFAFakt;
    void OkBtnClick() override { ++Saves; }
    int Saves = 0;
};

class InvoiceKeys : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        RegisterSalesFeatures();
    }
    // The tag is set before Show, so whatever the form does on showing already sees it. A test
    // that needs other conditions changes them on the returned form.
    ui::Owned<CountingInvoice> Open() {
        auto f = ui::MakeForm<CountingInvoice>();
        f->SetTag(789);
        f->Show();
        f->edID.SetText("0"); // left alone when the focus leaves it
        return f;
    }
    // Posts a text line straight into the form's table, without any line dialog. A null teglo
    // leaves the weight field unset, which is different from a weight of zero; any other value
    // must be a number, because std::stod throws otherwise.
    static void AddLine(TNewOtsFAFakt& f, const char* teglo) {
        auto& t = *f.TempCDS;
        t.Append();
        t.FieldByName("Sign").SetAsInteger(24);
        t.FieldByName("Text").SetAsString("Ред");
        if (teglo)
            t.FieldByName("Teglo").SetAsFloat(std::stod(teglo));
        t.Post();
    }
};

TEST_P(InvoiceKeys, F12SavesOnlyAnInvoiceWithLines) {
    auto f = Open();
    // 123 is the virtual key code of F12. The table is still empty here, so the key must not reach
    // the save.
    driver_.PressKey(*f, 123);
    EXPECT_EQ(f->Saves, 0);
    AddLine(*f, nullptr);
    // The handler is called directly because it takes the key by reference and reports a handled
    // key by setting it to 0. A key sent through the driver gives the test no variable to look at.
    int key = 123;
    f->FormKeyDown(key);
    EXPECT_EQ(f->Saves, 1);
    EXPECT_EQ(key, 0) << "the key is consumed";
}

TEST_P(InvoiceKeys, F4SwitchesTheCounters) {
    auto f = Open();
    // The starting states are remembered instead of assumed, so the first F4 is checked to change
    // nothing, whichever counter the form opens with.
    const bool first = f->Cnt1.Checked(), second = f->Cnt2.Checked();
    driver_.PressKey(*f, 115);
    EXPECT_EQ(f->Cnt1.Checked(), first) << "one counter: nothing to switch";
    EXPECT_EQ(f->Cnt2.Checked(), second);

    // With the panel and both counters on show, F4 has something to switch, unlike the press
    // above.
    f->ColPn.Show();
    f->Cnt1.Show();
    f->Cnt2.Show();
    f->Cnt2.SetChecked(true);
    // ConvertRuvix is shown and checked first, so the two checks below prove that it gets hidden
    // and cleared. Cnt1 is checked last because the F4 below has to start from it.
    f->ConvertRuvix.Show();
    f->ConvertRuvix.SetChecked(true);
    f->Cnt1.SetChecked(true);
    EXPECT_FALSE(f->ConvertRuvix.Visible());
    EXPECT_FALSE(f->ConvertRuvix.Checked());

    // The session keeps the choice counted from zero: Cnt2 is stored as 1 and marked by red on the
    // number field and the panel. The next F4 goes back to Cnt1, stored as 0, with the normal
    // colours.
    driver_.PressKey(*f, 115);
    EXPECT_TRUE(f->Cnt2.Checked());
    EXPECT_EQ(common::CurrentSession().InvoiceCounterSelection, 1);
    EXPECT_EQ(f->ENDoc.GetColor(), ui::clRed);
    EXPECT_EQ(f->ColPn.GetColor(), ui::clRed);

    driver_.PressKey(*f, 115);
    EXPECT_TRUE(f->Cnt1.Checked());
    EXPECT_EQ(common::CurrentSession().InvoiceCounterSelection, 0);
    EXPECT_EQ(f->ENDoc.GetColor(), ui::clWindow);
    EXPECT_EQ(f->ColPn.GetColor(), ui::clBtnFace);
}

TEST_P(InvoiceKeys, F5MaximisesAndRestores) {
    auto f = Open();
    driver_.PressKey(*f, 116);
    EXPECT_EQ(f->GetWindowState(), ui::WindowState::Maximized);
    driver_.PressKey(*f, 116);
    EXPECT_EQ(f->GetWindowState(), ui::WindowState::Normal);
}

// Follows AvansUser through three entries: a kind that does not concern the guard, "3" refused and
// "3" accepted. The order matters, since accepting clears both the flag and the lines.
TEST_P(InvoiceKeys, KindGuardOfAnAdvanceUser) {
    auto f = Open();
    AddLine(*f, nullptr);
    // Another kind than "3" passes.
    f->AvansUser = true;
    f->WidDoc.SetText("5");
    EXPECT_FALSE(f->WidDoc.ReadOnly());

    // "Не" puts the kind back and keeps the lines.
    driver_.OnModal("DlgForm", driver_.PressButton("NoBtn"));
    // The question opens inside SetText, so its answer has to be queued beforehand. After the
    // refusal the field holds "1", not the "5" typed earlier, and AvansUser stays set, so the next
    // "3" asks again.
    f->WidDoc.SetText("3");
    EXPECT_EQ(f->WidDoc.Text(), "1");
    EXPECT_EQ(f->LineCount(), 1);
    EXPECT_TRUE(f->AvansUser);

    // Accepting removes the lines, locks the kind, enables btnnew and clears AvansUser.
    driver_.OnModal("DlgForm", driver_.PressButton("YesBtn"));
    f->WidDoc.SetText("3");
    EXPECT_EQ(f->LineCount(), 0);
    EXPECT_EQ(f->WidDoc.Text(), "3");
    EXPECT_TRUE(f->WidDoc.ReadOnly());
    EXPECT_TRUE(f->btnnew.Enabled());
    EXPECT_FALSE(f->AvansUser);
}

// The caption follows the posted lines by itself; nothing here asks for a recount. The line
// without a weight adds nothing, and 1200.5 + 34.25 gives 1234.75, shown with a space before the
// last three whole digits.
TEST_P(InvoiceKeys, WeightTotal) {
    auto f = Open();
    f->TegloCap.Show();
    AddLine(*f, nullptr);
    EXPECT_EQ(f->TegloCap.Caption(), "") << "no weights";
    AddLine(*f, "1200.5");
    AddLine(*f, "34.25");
    EXPECT_EQ(f->TegloCap.Caption(), "Общо тегло:\r\n1 234.75 кг.");
}

TEST_P(InvoiceKeys, VehicleNameAndTheEmptyField) {
    Exec("INSERT OR REPLACE INTO DBKart.Skld (Id, Text_Text, MPS) VALUES ('7', 'Камион', 1);");
    auto f = Open();
    f->TransportPan.Show();
    f->EdTruck.SetText("7");
    f->EdTruckExit();
    EXPECT_EQ(f->TruckLB.Caption(), "Камион");
    // Code 9 is not inserted by this test. Its lookup must wipe the name left by code 7, or the
    // form would show one vehicle's code beside another's name.
    f->EdTruck.SetText("9");
    f->EdTruckExit();
    EXPECT_EQ(f->TruckLB.Caption(), "");

    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    f->EdTruck.Clear();
    f->EdTruckExit();
    EXPECT_EQ(driver_.LastMessage(), "Попълнете полето \"Транспортно с-во\" зада продължите!!!");
    // In silent mode the empty field only clears the name.
    f->TruckLB.SetCaption("x");
    // The count is taken before the silent exit because the earlier message stays in the driver's
    // list. The inner block limits silent mode to that one call.
    const auto before = driver_.Messages().size();
    {
        documents::TFmCust_M::SilentScope silent(*f);
        f->EdTruckExit();
    }
    EXPECT_EQ(driver_.Messages().size(), before);
    EXPECT_EQ(f->TruckLB.Caption(), "");
}

TEST_P(InvoiceKeys, HeaderCodesShowTheirMessages) {
    // The combinations table is emptied first, so deal 1 with document kind 1 is the one valid
    // pair.
    Exec("INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text) VALUES ('15', 'Клиент');"
         "INSERT OR REPLACE INTO DBKart.DDS_SDELKI (SDID, SDELKA_Text) VALUES (1, 'Местна');"
         "DELETE FROM DBKart.Sdelki_fakt;"
         "INSERT INTO DBKart.Sdelki_fakt (Sdelki, VidDoc) VALUES (1, 1);"
         "INSERT OR REPLACE INTO DBKart.NachPl (Id, Text_Text) VALUES ('1', 'В брой');"
         "INSERT OR REPLACE INTO DBKart.Wid_Valuta (Id, Text_Text) VALUES (975, 'Лев');");
    auto f = Open();
    f->edID.SetText("15");
    f->Sdel.SetText("1");
    f->WidDoc.SetText("1");
    f->NachPl.SetText("1");
    f->edValuta.SetText("975");
    EXPECT_EQ(f->CheckHeaderCodes(), 0);
    EXPECT_TRUE(driver_.Messages().empty());

    // Only the currency is spoiled, so one message is expected: the result turns to 1 and the text
    // names the code as typed.
    f->edValuta.SetText("XXX");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_EQ(f->CheckHeaderCodes(), 1);
    EXPECT_EQ(driver_.Messages().back().Caption, "PELVA '98");
    EXPECT_NE(driver_.LastMessage().find("Не съществува вид валута XXX"), std::string::npos);
    EXPECT_EQ(f->SLErr.Count(), 1) << "the list keeps the messages";
}

// The list holds user numbers separated by commas, and a U or u after a number also gives the
// advance right. Numbers match whole, so user 5 is not found in "15,55"; blanks and a trailing
// comma do no harm, and an empty list allows nobody.
TEST(InvoiceShow, NewLinesRight) {
    const struct {
        const char* list;
        int user;
        bool allowed, advance;
    } cases[] = {{"3,5,8", 5, true, false}, {"3, 5U ,8", 5, true, true}, {"15,55", 5, false, false},
                 {"5u", 5, true, true},     {"", 5, false, false},       {"5,", 5, true, false}};
    for (const auto& c : cases) {
        // Both results start as true, so a case expecting false fails unless the function really
        // writes them.
        bool allowed = true, advance = true;
        NewLinesRight(c.list, c.user, allowed, advance);
        EXPECT_EQ(allowed, c.allowed) << c.list;
        EXPECT_EQ(advance, c.advance) << c.list;
    }
}

// Rounding to two decimals comes before grouping, so 999.999 becomes "1 000.00". A value below one
// has no leading zero, and only the last three whole digits are set apart: 1234567.5 gives "1234
// 567.50".
TEST(InvoiceWeight, Format) {
    const struct {
        double kg;
        const char* text;
    } cases[] = {{0.5, ".50"},
                 {12.5, "12.50"},
                 {999.999, "1 000.00"},
                 {1234567.5, "1234 567.50"},
                 {-2500, "-2 500.00"}};
    for (const auto& c : cases)
        EXPECT_EQ(FormatWeight(c.kg), c.text) << c.kg;
}

PELVA_BOTH_MODES(InvoiceKeys);

} // namespace invoice_keys_test
} // namespace sales
