// The base window of the sales documents through a test descendant, on both roads: the borrowed
// line structure, the totals and the special scheme, the credit-limit dialog, the eco-tax line,
// the customer lookup, the header checks, the protocol quantity of a deleted line, silent mode
// and the free-text dialog.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/ClientSession.h"
#include "common/DataSetHelpers.h"
#include "common/TFormHelp.h"
#include "common/WorkSession.h"
#include "documents/DocumentServices.h"
#include "documents/ProtocolQuantities.h"
#include "documents/TFSvobText.h"
#include "documents/TFmCust_M.h"
#include "documents/TOverLimitFrm.h"
#include "platform/core/Amount.h"
#include "platform/core/Error.h"
#include "platform/data/MemTable.h"
#include "platform/data/Table.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "testing/FirmModes.h"
#include "testing/ScopedSession.h"

namespace documents {
namespace sales_document_form_test {

// A document window as the sales windows derive it: its creation runs the base's.
class TTestDoc : public TFmCust_M {
public:
    explicit TTestDoc(ui::Component* owner) : TFmCust_M(owner, "TestDoc") {}
    // The base creation has to run first, because it sets up the lines and controls the tests work
    // with. The counter goes up only after it returns, so a value of 1 shows that creation ran
    // once and did not throw.
    void FormCreate() override {
        TFmCust_M::FormCreate();
        ++Creations;
    }
    int Creations = 0;
};

class SalesDocumentForm : public testkit::FirmModes {
protected:
    // The base fixture is set up first, as the session values below are written on top of it. The
    // masks matter for more than display: the totals are rounded to the decimals of the amount
    // mask, so with "#,##0.00" a sum of 15.001 becomes 15.01. Changing a mask here changes the
    // expected numbers in nearly every test.
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = common::CurrentSession();
        s.AmountMask = s.CurrencyAmountMask = "#,##0.00";
        s.QuantityMask = "#,##0.000";
        s.RateMask = "#,##0.00000";
        s.Nastr_4_802_700_5 = "";
    }
    // The window is shown before a test touches it, so focus changes and modal answers behave as
    // they do for a user. The caller owns the result, and the window is destroyed when that owner
    // goes out of scope.
    ui::Owned<TTestDoc> Open() {
        auto f = ui::MakeForm<TTestDoc>();
        f->Show();
        // The customer "0" is left alone when the focus leaves its field.
        f->edID.SetText("0");
        return f;
    }
    // The row with the same four keys is deleted before the insert, so a loop can call this once
    // per case and the last value wins. The tests call it before Open(), so a window finds the
    // value from its creation on.
    void Setting(int a, int b, int c, int d, const std::string& value) {
        Exec("DELETE FROM DBSys.ASYS WHERE VidRab = " + std::to_string(a) +
             " AND SubRab = " + std::to_string(b) + " AND Nomer = " + std::to_string(c) +
             " AND VidNastr = " + std::to_string(d) + ";");
        // The value goes in as a parameter, so an empty string or any other text is stored as it
        // stands, without quoting.
        Server().OpenFirm()->Db().Execute("INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, "
                                          "VidNastr, Nastr) VALUES (?, ?, ?, ?, ?)",
                                          {a, b, c, d, value});
    }
    // The line goes in through the window's own dataset, field by field, and Post() is what makes
    // the window react: the tests read new totals, or meet the credit-limit dialog, straight after
    // this call without asking for a calculation. The gross amount is derived here, so a line's
    // three sums agree unless a test edits them later.
    static void AddLine(TFmCust_M& f, int sign, int wath, double suma, double dds,
                        const std::string& mat = "M1", double kol = 1) {
        auto& t = *f.TempCDS;
        t.Append();
        t.FieldByName("Sign").SetAsInteger(sign);
        t.FieldByName("Wath").SetAsInteger(wath);
        t.FieldByName("Mat_Usl").SetAsString(mat);
        t.FieldByName("Text").SetAsString("Стока " + mat);
        t.FieldByName("Kol1").SetAsFloat(kol);
        t.FieldByName("Suma").SetAsFloat(suma);
        t.FieldByName("DDS").SetAsFloat(dds);
        t.FieldByName("SumaDDS").SetAsFloat(suma + dds);
        t.Post();
    }
    // The next warning is answered with OK.
    void Ok() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }
    // Parsing the text back lets a test compare the number without depending on the thousands
    // separator of the mask.
    static double Shown(const ui::Control& c) { return core::ParseAmount(c.Text()); }
};

// Each total is rounded up from its own exact sum. The net is 10.001 + 5 = 15.001, giving 15.01;
// the VAT is 2.0002 + 1 = 3.0002, giving 3.01; the gross is 12.0012 + 6 = 18.0012, giving 18.01.
// Adding the two rounded parts would give 18.02, so the gross must not be derived from them.
TEST_P(SalesDocumentForm, LinesAreBorrowedWithTheirIndexAndSums) {
    auto f = Open();
    EXPECT_EQ(f->Creations, 1);
    ASSERT_TRUE(f->TempCDS);
    EXPECT_EQ(f->TempCDS->IndexName(), "SignIDX");
    EXPECT_EQ(f->DBGrid1.GetDataSet(), f->TempCDS.get());
    AddLine(*f, 22, 205, 10.001, 2.0002);
    AddLine(*f, 23, 300, 5, 1);
    EXPECT_EQ(f->RCnt.Caption(), "Бр.Редове: 2");
    // Raw() is the fixed-point value with four decimals, so 150100 stands for 15.01.
    EXPECT_EQ(f->Sum.Raw(), 150100);
    EXPECT_EQ(f->DDS.Raw(), 30100);
    EXPECT_EQ(f->SumDDS.Raw(), 180100);
    EXPECT_EQ(f->Edit3.Text(), "18.01");
    EXPECT_EQ(f->nameDDS, "Стока M1");
    EXPECT_FALSE(f->DogovorSB.Enabled());
    // The grid shows the lines with the session's masks.
    int kol = -1, suma = -1;
    // The columns are found by field name, as their positions are not fixed. The starting value of
    // -1 makes a missing column stop the test at the assertions below, before it is used as an
    // index.
    const auto shown = f->DBGrid1.ShownColumns();
    for (size_t i = 0; i < shown.size(); ++i) {
        if (shown[i].FieldName == "Kol1")
            kol = static_cast<int>(i);
        if (shown[i].FieldName == "Suma")
            suma = static_cast<int>(i);
    }
    ASSERT_GE(kol, 0);
    ASSERT_GE(suma, 0);
    f->TempCDS->First();
    // First() goes to the first line in index order. If that is the line with sign 22, the wanted
    // cells are in row 0, otherwise in row 1, so the check does not depend on which way the index
    // sorts.
    const int row = f->TempCDS->FieldByName("Sign").AsInteger() == 22 ? 0 : 1;
    // A cell rounds to the nearest value, so 10.001 shows as 10.00, while the totals above round
    // up.
    EXPECT_EQ(f->DBGrid1.CellText(row, suma), "10.00");
    EXPECT_EQ(f->DBGrid1.CellText(row, kol), "1.000");
}

// The VAT-ledger text belongs to a line still in the document: a deleted or renamed line
// hands it on, and a document without lines has none.
TEST_P(SalesDocumentForm, VatLedgerTextFollowsTheLinesPresent) {
    auto f = Open();
    AddLine(*f, 22, 205, 10, 2, "M1");
    AddLine(*f, 22, 205, 20, 4, "M2");
    EXPECT_EQ(f->nameDDS, "Стока M1");
    auto& t = *f->TempCDS;
    // The line that supplied the text is removed while another one remains, so the text has to
    // pass to M2 instead of staying on a line that is gone.
    ASSERT_TRUE(t.Locate("Mat_Usl", {data::Value("M1")}));
    t.Delete();
    EXPECT_EQ(f->nameDDS, "Стока M2");
    t.First();
    t.Edit();
    t.FieldByName("Text").SetAsString("Стока M2, друг текст");
    t.Post();
    EXPECT_EQ(f->nameDDS, "Стока M2, друг текст");
    // A later line does not take the text over while the line that supplies it is still present.
    AddLine(*f, 22, 205, 5, 1, "M3");
    EXPECT_EQ(f->nameDDS, "Стока M2, друг текст");
    // M3 goes first and M2 last, so the text is cleared by the removal of the very last line.
    ASSERT_TRUE(t.Locate("Mat_Usl", {data::Value("M3")}));
    t.Delete();
    t.First();
    t.Delete();
    EXPECT_EQ(f->LineCount(), 0);
    EXPECT_EQ(f->nameDDS, "");
}

// Leaving a document asks whenever it holds something unsaved, lines or only a header the
// user typed: its Esc, its "Изход" and the end of the program (the main window's close) alike.
// "Не" keeps it open; a document nobody touched and a stored one leave without a question.
TEST_P(SalesDocumentForm, LeavingAnUnsavedDocumentAsks) {
    // Esc and the exit button act on the document itself, while the program's end arrives through
    // the main window.
    enum class Way { Esc, Exit, ProgramEnd };
    struct Case {
        const char* what;
        bool header, line;
        Way way;
        bool asks;
    } cases[] = {
        {"untouched, Esc", false, false, Way::Esc, false},
        {"header only, Esc", true, false, Way::Esc, true},
        {"header only, Изход", true, false, Way::Exit, true},
        {"header only, program end", true, false, Way::ProgramEnd, true},
        {"lines, program end", false, true, Way::ProgramEnd, true},
        {"untouched, program end", false, false, Way::ProgramEnd, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The main window is made before the document and as an MDI form, because its CloseQuery()
        // has to reach the document as its MDI child. Without this pair the program-end cases
        // would have nothing to ask.
        auto main = ui::MakeForm<ui::Form>();
        main->SetFormStyle(ui::FormStyle::MDIForm);
        auto f = ui::MakeForm<TTestDoc>();
        f->SetFormStyle(ui::FormStyle::MDIChild);
        f->Show();
        // This text is set by code, and the untouched cases still expect no question, so it does
        // not count as a change by the user. The header cases go through the driver instead, which
        // acts as the user typing.
        f->edID.SetText("0");
        if (c.header)
            driver_.SetText(f->edNm, "Клиент ООД");
        if (c.line)
            AddLine(*f, 22, 205, 10, 2);
        const std::size_t before = driver_.Messages().size();
        // Tries to leave in the way of the case and returns true if the document is still open. A
        // closed MDI child may be minimized instead of hidden, so both states count as having
        // left. For the program's end only the answer of CloseQuery() is used: it asks but closes
        // nothing, and a refusal means the document stays.
        auto leave = [&] {
            switch (c.way) {
            case Way::Esc:
                driver_.PressKey(*f, ui::VK_ESCAPE);
                return f->Visible() && f->GetWindowState() != ui::WindowState::Minimized;
            case Way::Exit:
                driver_.Click(f->Button1);
                return f->Visible() && f->GetWindowState() != ui::WindowState::Minimized;
            case Way::ProgramEnd:
                return !main->CloseQuery();
            }
            return true;
        };
        // "Не" is tried first, while the document is still there to be asked again; "Да" is then
        // queued for the attempt after this block. An asking case therefore adds two messages in
        // all and a silent one adds none.
        if (c.asks) {
            driver_.OnModal("TDlgForm", driver_.PressButton("NoBtn"));
            EXPECT_TRUE(leave()) << "\"Не\" keeps the document";
            ASSERT_EQ(driver_.Messages().size(), before + 1);
            EXPECT_EQ(driver_.LastMessage(), "Сигурни ли сте, че желаете изход?");
            driver_.OnModal("TDlgForm", driver_.PressButton("YesBtn"));
        }
        EXPECT_FALSE(leave());
        EXPECT_EQ(driver_.Messages().size(), before + (c.asks ? 2u : 0u));
        // No queued answer may be left over, which shows that each expected question really came
        // up.
        EXPECT_EQ(driver_.PendingAnswers(), 0);
    }
}

// A stored document closes without a question although its lines are still in the window.
TEST_P(SalesDocumentForm, AStoredDocumentClosesWithoutAQuestion) {
    auto f = Open();
    f->SetFormStyle(ui::FormStyle::MDIChild);
    AddLine(*f, 22, 205, 10, 2);
    // The line alone makes the document unsaved. This is checked first, so that the later false is
    // known to come from CloseAfterSave() and not from a window that never noticed the line.
    ASSERT_TRUE(f->HasUnsavedChanges());
    f->CloseAfterSave();
    EXPECT_FALSE(f->HasUnsavedChanges());
    EXPECT_TRUE(driver_.Messages().empty());
}

TEST_P(SalesDocumentForm, WithoutTheTemplateTheFormHasNoLines) {
    // The structure of the lines is borrowed from this table while the window is created, so it
    // has to go before Open(). The window still opens, but with a null TempCDS, and code that uses
    // the lines must allow for that.
    Exec("DROP TABLE DBStruct.W789;");
    auto f = Open();
    EXPECT_FALSE(f->TempCDS);
    EXPECT_EQ(driver_.LastMessage(), "Borrow error");
    EXPECT_EQ(f->DBGrid1.GetDataSet(), nullptr);
    f->CalcSum(true); // without lines the totals stay zero
    EXPECT_EQ(f->SumDDS.Raw(), 0);
}

// Ten lines of 10.00 make 100.00. With payment way "1", 2 % for cash leaves 98.00 and 1 % for
// turnover, 0.98, leaves 97.02. VAT is then counted on the reduced amount and rounded up: at 20 %
// 19.404 becomes 19.41, at 9 % 8.7318 becomes 8.74. With way "2" nothing is deducted.
TEST_P(SalesDocumentForm, SpecialSchemeShowsTheDiscountedTotals) {
    const struct {
        double Vat;
        const char* Way;
        const char* G;
        const char* V;
        const char* T;
    } cases[] = {{20, "1", "97.02", "19.41", "116.43"},
                 {9, "1", "97.02", "8.74", "105.76"},
                 {20, "2", "100.00", "20.00", "120.00"}};
    for (const auto& c : cases) {
        auto f = Open();
        // The flag and the payment way are set before the first line, because each posted line
        // recalculates the totals under the scheme then in force.
        f->YOSKFlag = true;
        f->NachPl.SetText(c.Way);
        // The VAT is spread over the ten lines, 2.00 each for 20 and 0.90 each for 9, so the
        // document's rate has to come from the lines' sums.
        for (int i = 0; i < 10; ++i)
            AddLine(*f, 22, 205, 10, c.Vat / 10);
        EXPECT_EQ(f->Edit1.Text(), c.G) << c.Vat << " " << c.Way;
        EXPECT_EQ(f->edit2.Text(), c.V) << c.Vat << " " << c.Way;
        EXPECT_EQ(f->Edit3.Text(), c.T) << c.Vat << " " << c.Way;
        // The stored totals stay undiscounted at 100.00 net; only the shown fields carry the
        // discounted amounts.
        EXPECT_EQ(f->Sum.Raw(), 1000000);
        EXPECT_EQ(f->SumDDS.Raw(), static_cast<std::int64_t>((100 + c.Vat) * 10000));
        if (std::string(c.Way) == "1") {
            EXPECT_EQ(f->PayOts.Caption(), "Отстъпка за плащане в брой (2%):  2.00");
            // Ten lines are too few for a line-count discount, so its caption stays empty instead
            // of showing a zero.
            EXPECT_EQ(f->RowOts.Caption(), "");
            EXPECT_EQ(f->ValOts.Caption(), "Отстъпка за оборот (1%):  0.98");
        }
    }
}

// The debt of 900 and the new line's 120 with VAT make 1020, over the limit of 1000. The dialog
// stays away for payment way "1" and for a limit of 0, which means no limit is checked. An empty
// rate still leads to the dialog.
TEST_P(SalesDocumentForm, CreditLimitDialog) {
    const struct {
        const char* Way;
        double Limit;
        bool Strict; // setting 1/703/789/327
        bool Dialog;
        const char* Rate;
    } cases[] = {{"2", 1000, false, true, "1"},
                 {"2", 1000, true, true, "1"},
                 {"1", 1000, false, false, "1"},
                 {"2", 0, false, false, "1"},
                 {"2", 1000, false, true, ""}};
    for (const auto& c : cases) {
        Setting(1, 703, 789, 327, c.Strict ? "True" : "False");
        auto f = Open();
        // The customer's limit and debt are put into the window directly, so no customer record is
        // needed. They must be there before the line is posted, since the check runs on that post.
        f->KRLimitiFL = true;
        f->KrLimit = core::Currency::FromDouble(c.Limit);
        f->CustZadulj = core::Currency::FromDouble(900);
        f->NachPl.SetText(c.Way);
        f->LVal.SetText(c.Rate); // no rate: the local currency, 1
        bool shown = false;
        // The handler is queued only where a dialog is due. In the other cases nothing can set the
        // flag, and the comparison after the line expects it to be false.
        if (c.Dialog)
            driver_.OnModal("OverLimitFrm", [&](ui::Form& form) {
                shown = true;
                auto& d = dynamic_cast<TOverLimitFrm&>(form);
                EXPECT_EQ(d.Caption(), "Контрол по кредитни лимити");
                EXPECT_DOUBLE_EQ(Shown(d.Zad), 900);
                EXPECT_DOUBLE_EQ(Shown(d.Fkt), 120);
                EXPECT_DOUBLE_EQ(Shown(d.Lmt), 1000);
                // The strict setting disables going on, so the only way out used here is the
                // button that removes the line just entered. That is why such a case ends with no
                // lines.
                EXPECT_EQ(d.GoOnBtn.Enabled(), !c.Strict);
                driver_.Click(c.Strict ? d.DelBtn : d.GoOnBtn);
            });
        AddLine(*f, 22, 205, 100, 20);
        EXPECT_EQ(shown, c.Dialog) << c.Way << " " << c.Limit;
        EXPECT_EQ(f->LineCount(), c.Dialog && c.Strict ? 0 : 1) << c.Way << " " << c.Limit;
        EXPECT_EQ(driver_.PendingAnswers(), 0);
    }
}

TEST_P(SalesDocumentForm, EkotaxaLineForRatedFinishedProducts) {
    // All four articles point through VidTo to the same packaging row with the rate 0.333. The
    // goods article has a rate too, so it is left out because of its line's Wath of 205 and not
    // for want of a rate.
    Exec("INSERT INTO DBKart.Mat (Id, Text_Text, VidTo) VALUES ('P1', 'Продукт 1', 'E1'),"
         " ('P2', 'Продукт 2', 'E1'), ('P3', 'Продукт 3', 'E1'), ('G1', 'Стока', 'E1');"
         "INSERT INTO DBKart.MEKOPAK (OpakowkaID, NRed, Id, Text_Text, OEkotax)"
         " VALUES ('E1', 1, 'E1', 'Опаковка', 0.333);");
    auto f = Open();
    for (const char* p : {"P1", "P2", "P3"})
        AddLine(*f, 22, 210, 10, 2, p);
    AddLine(*f, 22, 205, 10, 2, "G1"); // goods pay no eco-tax here
    f->AddEkotaxa(*f->TempCDS);
    // Four entered lines and one added by the call.
    ASSERT_EQ(f->LineCount(), 5);
    ASSERT_TRUE(f->TempCDS->Locate("Sign", {data::Value(24)}));
    EXPECT_EQ(f->TempCDS->FieldByName("Wath").AsInteger(), 400);
    // Three products of quantity 1 at 0.333 give 0.999. The field holds that rounded up to two
    // decimals, 1.00, while the text keeps the exact sum.
    EXPECT_DOUBLE_EQ(f->TempCDS->FieldByName("Akciz").AsFloat(), 1.00);
    EXPECT_EQ(f->TempCDS->FieldByName("Text").AsString(), "Дължима екотакса по фактурата 0.999");

    // With no product among the lines there is nothing to charge, and no empty eco-tax line is
    // added.
    auto plain = Open();
    AddLine(*plain, 22, 205, 10, 2, "G1");
    plain->AddEkotaxa(*plain->TempCDS);
    EXPECT_EQ(plain->LineCount(), 1);
}

TEST_P(SalesDocumentForm, CustomerLookup) {
    // The three records differ in their country: one is 'BG', one is NULL and one is foreign. NULL
    // counts as domestic, so the first two set the kind of sale to "1" and the third to "2".
    Exec("INSERT INTO DBKart.Klienty (Id, Text_Text, Sity, Addr, DanN, BulStat, Strana) VALUES"
         " ('101', 'Алфа ООД', 'София', 'ул. Първа 1', 'BG101', '101', 'BG'),"
         " ('102', 'Бета ЕООД', 'Пловдив', '', '', '102', NULL),"
         " ('103', 'Гама GmbH', 'Берлин', '', 'DE103', '', 'DE');");
    auto f = Open();
    const struct {
        const char* Number;
        const char* Deal;
        const char* Name;
    } found[] = {{"101", "1", "Алфа ООД"}, {"102", "1", "Бета ЕООД"}, {"103", "2", "Гама GmbH"}};
    for (const auto& c : found) {
        f->edID.SetText(c.Number);
        // The exit handler is called directly, so the lookup runs without moving the focus. Its
        // own focus changes can then be checked.
        f->edIDExit(&f->edID);
        EXPECT_EQ(f->edNm.Text(), c.Name);
        EXPECT_EQ(f->Sdel.Text(), c.Deal) << c.Number;
    }
    // The loop ended with customer 103, so the header must hold that customer's city and nothing
    // of the two before.
    EXPECT_EQ(f->edCity.Text(), "Берлин");
    EXPECT_TRUE(f->SchDate.Focused());

    // A telephone is filled in to show how far the clearing goes. An unknown number empties ten
    // fields and leaves this one; the empty number tried next empties this one as well.
    f->edPhon.SetText("555");
    f->edID.SetText("999");
    Ok();
    f->edIDExit(&f->edID);
    EXPECT_EQ(driver_.LastMessage(), "999 Липсва в картотеката на контрагентите!");
    for (const ui::Edit* e : {&f->edID, &f->edNm, &f->edCity, &f->edAddr, &f->edBank, &f->edBankS,
                              &f->edMOL, &f->edDanN, &f->edBULStat, &f->edpolu})
        EXPECT_EQ(e->Text(), "") << e->Name();
    EXPECT_EQ(f->edPhon.Text(), "555") << "only the ten fields are cleared";
    EXPECT_TRUE(f->edID.Focused());

    f->edID.SetText("");
    Ok();
    f->edIDExit(&f->edID);
    EXPECT_EQ(driver_.LastMessage(), "Попълнете полето: Клиент");
    EXPECT_EQ(f->edPhon.Text(), "");

    // "0" stands for a customer typed by hand: the name is neither looked up nor cleared, and no
    // message appears.
    f->edNm.SetText("Ръчно");
    f->edID.SetText("0");
    const auto before = driver_.Messages().size();
    f->edIDExit(&f->edID);
    EXPECT_EQ(f->edNm.Text(), "Ръчно");
    EXPECT_EQ(driver_.Messages().size(), before);

    // An over-long number is refused as unknown, not looked up.
    f->edID.SetText(std::string(40, '1'));
    Ok();
    f->edIDExit(&f->edID);
    EXPECT_EQ(f->edID.Text(), "");
}

// The customer's data is loaded first and the branch's non-empty values are laid over it: city,
// address and the two persons come from the branch, while the empty telephone leaves the
// customer's "02 111". The name also stays the customer's, although the branch has one of its own.
TEST_P(SalesDocumentForm, BranchPickOverridesTheCustomersData) {
    Exec("INSERT INTO DBKart.Klienty (Id, Text_Text, Sity, Addr, telefon, Strana) VALUES"
         " ('101', 'Алфа ООД', 'София', 'ул. Първа 1', '02 111', 'BG'),"
         " ('102', 'Бета ЕООД', 'Русе', '', '', 'BG');"
         "INSERT INTO DBKart.Podelenia (CuId, Id, Text_Text, City, Addr, Tel, Mol, FMol) VALUES"
         " ('101', '7', 'Клон Варна', 'Варна', 'ул. Морска 2', '', 'Иван Иванов', 'Петър'),"
         " ('102', '8', 'Клон Русе', 'Русе', '', '', '', '');");
    auto f = Open();
    f->edID.SetText("101");
    // The answer is queued before the key is sent, because the picker is modal and opens inside
    // edIDKeyUp().
    driver_.OnModal("FormHelp", [&](ui::Form& form) {
        // Only the branches of the typed customer.
        EXPECT_EQ(dynamic_cast<common::TFormHelp&>(form).CDSHelp.RecordCount(), 1);
        driver_.Click(*form.FindControl("OkBtn"));
    });
    int key = ui::VK_F9;
    f->edIDKeyUp(key);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(f->PodID, "7");
    EXPECT_EQ(f->edNm.Text(), "Алфа ООД");
    EXPECT_EQ(f->edCity.Text(), "Варна");
    EXPECT_EQ(f->edAddr.Text(), "ул. Морска 2");
    EXPECT_EQ(f->edPhon.Text(), "02 111") << "an empty value of the branch keeps the customer's";
    EXPECT_EQ(f->edMOL.Text(), "Иван Иванов");
    EXPECT_EQ(f->edpolu.Text(), "Петър");
}

// Each refused value is cleared and a message names the fault. Nothing else in the document may
// change, so one line is entered at the start and counted again at the end.
TEST_P(SalesDocumentForm, HeaderChecksClearAndFocusTheirFieldOnly) {
    auto f = Open();
    f->edID.SetText("0"); // a customer typed as "0" is left alone when the focus moves on
    AddLine(*f, 22, 205, 10, 2);
    f->Sdel.SetText("1");
    // Each row pairs a field with a value missing from its list, the expected message and the
    // handler to call, so another listed field needs only another row.
    const struct {
        ui::Edit& Field;
        const char* Text;
        const char* Message;
        void (TFmCust_M::*Exit)();
    } cases[] = {{f->edValuta, "777", "Липсва вид валута!", &TFmCust_M::edValutaExit},
                 {f->NachPl, "Щ9", "Липсва начин на плащане!", &TFmCust_M::NachPlExit},
                 {f->edprice, "Щ9", "Липсва такъв вид цена!", &TFmCust_M::edpriceExit}};
    for (const auto& c : cases) {
        c.Field.SetText(c.Text);
        // The focus is put on the field before its handler runs, so that the last check of the
        // loop shows the handler leaves it there for a new entry.
        driver_.Focus(c.Field);
        Ok();
        (f.get()->*c.Exit)();
        EXPECT_EQ(driver_.LastMessage(), c.Message);
        EXPECT_EQ(c.Field.Text(), "");
        EXPECT_TRUE(c.Field.Focused()) << c.Field.Name();
    }
    f->Sdel.SetText("987");
    Ok();
    f->SdelExit();
    EXPECT_EQ(driver_.LastMessage(), "Липсва такъв вид продажба!");
    EXPECT_EQ(f->Sdel.Text(), "");
    // Two decimal points do not make a number, so the rate is emptied instead of being read as
    // 1.2.
    f->LVal.SetText("1.2.3");
    f->LValExit();
    EXPECT_EQ(f->LVal.Text(), "");

    // The document date may not be later than the accounting date: 5 March against 1 March is
    // refused and the field is emptied. The date after it, 31 February, does not exist and is
    // emptied as well.
    f->SchDate.SetText("01.03.2012");
    f->MaskEditd.SetText("05.03.2012");
    f->MaskEditdExit();
    EXPECT_EQ(driver_.LastMessage(), "Некоректна дата на документа (по-голяма от счетоводната)!");
    EXPECT_EQ(f->MaskEditd.Text(), "");
    f->MaskEditd.SetText("31.02.2012");
    f->MaskEditdExit();
    EXPECT_EQ(f->MaskEditd.Text(), "");

    // The accounting date is emptied so that it plays no part here. The due date of 4 March is
    // refused because it lies before the document date of 5 March.
    f->SchDate.SetText("");
    f->MaskEditd.SetText("05.03.2012");
    driver_.Focus(f->SrokPL);
    f->SrokPL.SetText("04.03.2012");
    Ok();
    f->SrokPLExit();
    EXPECT_EQ(driver_.LastMessage(), "Некоректно въведен срок за плащане!");
    EXPECT_EQ(f->SrokPL.Text(), "");
    EXPECT_TRUE(f->SrokPL.Focused());
    EXPECT_EQ(f->LineCount(), 1) << "no line is lost";
}

// From 5 March a setting of "7" gives 12 March. An empty setting counts as 5 days and gives 10
// March. An unreadable one gives no date, so the typed 1 April stays.
TEST_P(SalesDocumentForm, DueDateFromTheSetting) {
    const struct {
        const char* Setting;
        const char* Due;
    } cases[] = {{"7", "12.03.2012"}, {"abc", "01.04.2012"}, {"", "10.03.2012"}};
    for (const auto& c : cases) {
        Setting(1, 703, 789, 739, c.Setting);
        auto f = Open();
        f->edID.SetText("0");
        f->SrokPL.SetText("01.04.2012");
        f->MaskEditd.SetText("05.03.2012");
        f->MaskEditdExit();
        EXPECT_EQ(f->SrokPL.Text(), c.Due) << c.Setting;
    }
}

// Deleting a line gives its quantity back from the taken table to the available one. P7 has 5
// taken and 2 available, so it ends at 7 and its taken row disappears. P8 has no available row, so
// one is made with its 3.
TEST_P(SalesDocumentForm, DeletedProtocolLineReturnsItsQuantity) {
    std::unique_ptr<data::Table> taken, available;
    common::CreateTempTable(taken, "TempProt_Del", "ForValProt", false);
    common::CreateTempTable(available, "TempProt", "ForValProt", false);
    taken->AppendRecord({"101", "P7", "EUR", "A1", 2.5, "304", 5.0});
    taken->AppendRecord({"101", "P8", "EUR", "A1", 2.5, "304", 3.0});
    available->AppendRecord({"101", "P7", "EUR", "A1", 2.5, "304", 2.0});
    taken->Close();
    available->Close();

    auto f = Open();
    f->edID.SetText("101");
    // The line must match a table row in all its key parts: An3 is the protocol, An4 the currency,
    // An2 the article, An5 the price and Smetka the account, with the customer coming from the
    // header. An5 is text while the table holds a number, so "2.5" has to be read as 2.5 to match.
    auto protocolLine = [&](const char* prot, double kol) {
        auto& t = *f->TempCDS;
        t.Append();
        t.FieldByName("Sign").SetAsInteger(25);
        t.FieldByName("An3").SetAsString(prot);
        t.FieldByName("An4").SetAsString("EUR");
        t.FieldByName("An2").SetAsString("A1");
        t.FieldByName("An5").SetAsString("2.5");
        t.FieldByName("Smetka").SetAsString("304");
        t.FieldByName("Kol1").SetAsFloat(kol);
        t.Post();
    };
    // A new table object is opened for each reading, so it sees what the window has written. The
    // result -1 tells a missing row from one with quantity 0.
    auto kol = [](const char* table, const char* prot) {
        data::Table t(common::WorkSession(), "Temp", table);
        t.Open();
        return t.Locate("NProt", {data::Value(prot)}) ? t.FieldByName("Kol").AsFloat() : -1.0;
    };
    protocolLine("P7", 5);
    driver_.OnModal("*", driver_.PressButton("YesBtn"));
    f->delBtnClick();
    EXPECT_EQ(f->LineCount(), 0);
    EXPECT_DOUBLE_EQ(kol("TempProt_Del", "P7"), -1) << "the whole quantity went back";
    EXPECT_DOUBLE_EQ(kol("TempProt", "P7"), 7);

    protocolLine("P8", 3);
    driver_.OnModal("*", driver_.PressButton("YesBtn"));
    f->delBtnClick();
    EXPECT_DOUBLE_EQ(kol("TempProt", "P8"), 3) << "created from the taken row";

    // ForProt() works on the current line, which is the one just posted. It is called directly,
    // without deleting the line, and must not create an available row for a quantity that was
    // never taken.
    protocolLine("P9", 1); // a key that nothing took: nothing changes
    f->ForProt();
    EXPECT_DOUBLE_EQ(kol("TempProt", "P9"), -1);
}

TEST_P(SalesDocumentForm, ServicesNotInstalled) {
    // An empty set of services has no functions to call. The window must then fall back on neutral
    // results: contract "0", a debt of 0 and nothing overdue.
    Services() = DocumentServices();
    auto f = Open();
    common::CurrentSession().Nastr_4_802_880_800 = true;
    f->btnnewClick();
    EXPECT_EQ(f->NDogovor.Caption(), "0");
    // It starts as true, so the false afterwards shows that the function writes it and does not
    // merely leave it alone.
    bool overdue = true;
    EXPECT_DOUBLE_EQ(GetCustomerDebt("101", "05.03.2012", overdue, 1, false, 0), 0);
    EXPECT_FALSE(overdue);

    Services().PickContract = [](std::string& res) { res = "17"; };
    auto g = Open();
    g->btnnewClick();
    EXPECT_EQ(g->NDogovor.Caption(), "17");
    // The services are shared by the whole program, so the picker is removed before another test
    // can meet it.
    Services() = DocumentServices();
}

// Only goods lines count towards the single line allowed; the two text lines with sign 24 do not.
// A second goods line brings the message, and the box the click has just ticked goes back to
// unticked.
TEST_P(SalesDocumentForm, DifferentTaxBaseNeedsOneGoodsLine) {
    auto f = Open();
    AddLine(*f, 22, 205, 100, 20, "G1");
    AddLine(*f, 24, 400, 0, 0, "T1");
    AddLine(*f, 24, 400, 0, 0, "T2");
    driver_.Click(f->NoAutoSum);
    EXPECT_TRUE(f->NoAutoSum.Checked()) << "one goods line and text lines";
    EXPECT_TRUE(f->DanOsnova.Visible());
    EXPECT_EQ(f->StojnEx.Text(), "0.00");

    driver_.Click(f->NoAutoSum);
    EXPECT_FALSE(f->NoAutoSum.Checked());
    EXPECT_FALSE(f->DanOsnova.Visible());

    AddLine(*f, 22, 205, 50, 10, "G2");
    Ok();
    driver_.Click(f->NoAutoSum);
    EXPECT_EQ(driver_.LastMessage(), "Фактурата трябва да съдържа един ред!");
    EXPECT_FALSE(f->NoAutoSum.Checked());
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(SalesDocumentForm, OverrideRowStatesTheTotals) {
    auto f = Open();
    AddLine(*f, 22, 205, 100, 20);
    // Opening the row copies the current totals into it, so the user starts from 100.00 and 120.00
    // and not from empty fields.
    f->GetRazliki();
    EXPECT_TRUE(f->RazlikaFlag);
    EXPECT_EQ(f->Panel3.Height(), 50);
    EXPECT_EQ(f->StojnEx.Text(), "100.00");
    EXPECT_EQ(f->StojniDDSEx.Text(), "120.00");
    f->StojnEx.SetText("99.5");
    // A comma is accepted as the decimal separator: 99.5 + 19.9 gives 119.40.
    f->DDSEx.SetText("19,9");
    f->exexit(f->StojnEx);
    EXPECT_EQ(f->StojnEx.Text(), "99.50");
    EXPECT_EQ(f->StojniDDSEx.Text(), "119.40");
    // A leading "@" marks a text given in place of the VAT amount. The sign is removed, the rest
    // is kept, and the flag stops the VAT from being calculated over it.
    f->DDSEx.SetText("@без ДДС");
    f->DDSExExit();
    EXPECT_EQ(f->DDSEx.Text(), "без ДДС");
    EXPECT_TRUE(f->NoDDSCalc);
    f->StojnEx.SetText("abc");
    f->exexit(f->StojnEx);
    EXPECT_EQ(f->StojnEx.Text(), "0.00") << "an unreadable amount counts 0";
}

TEST_P(SalesDocumentForm, SearchJumpAndDeleteLines) {
    auto f = Open();
    Ok();
    f->delBtnClick();
    EXPECT_EQ(driver_.LastMessage(), "Няма данни за изтриване!");
    Ok();
    f->SearchBtnClick();
    EXPECT_EQ(driver_.LastMessage(), "Липсват записи в документа!!!");

    AddLine(*f, 22, 205, 10, 2, "A1");
    AddLine(*f, 22, 205, 10, 2, "B2");
    AddLine(*f, 23, 300, 10, 2, "C3");
    f->TempCDS->First();
    // The search ignores case and needs only a part of the text: "СТОКА B" finds "Стока B2".
    driver_.OnModal("*", [this](ui::Form& form) {
        driver_.SetText(*form.FindControl("SText"), "СТОКА B");
        driver_.Click(*form.FindControl("OkBtn"));
    });
    f->SearchBtnClick();
    EXPECT_EQ(f->TempCDS->FieldByName("Mat_Usl").AsString(), "B2");

    // The jump text consists of the store and the article, separated by a comma, so the line needs
    // a store before "5,B2" can match it.
    f->TempCDS->Edit();
    f->TempCDS->FieldByName("Skld").SetAsString("5");
    f->TempCDS->Post();
    f->TempCDS->First();
    f->SearchStr = "5,B2";
    int key = ui::VK_F4;
    f->DBGrid1KeyUp(key);
    // The handler takes the key by reference and sets it to 0 once it has dealt with it, so
    // nothing else acts on it.
    EXPECT_EQ(key, 0);
    EXPECT_EQ(f->TempCDS->FieldByName("Mat_Usl").AsString(), "B2");
    f->TempCDS->First();
    f->SearchStr = "9,Z9";
    key = ui::VK_F4;
    f->DBGrid1KeyUp(key);
    EXPECT_EQ(f->TempCDS->FieldByName("Mat_Usl").AsString(), "A1") << "no line found: unmoved";

    // "Не" leaves the three lines alone. "Да" removes the current one, and the count and the sum
    // follow at once, from 30.00 to 20.00.
    driver_.OnModal("*", driver_.PressButton("NoBtn"));
    f->delBtnClick();
    EXPECT_EQ(f->LineCount(), 3);
    driver_.OnModal("*", driver_.PressButton("YesBtn"));
    f->delBtnClick();
    EXPECT_EQ(f->LineCount(), 2);
    EXPECT_EQ(f->RCnt.Caption(), "Бр.Редове: 2");
    EXPECT_EQ(f->Sum.Raw(), 200000);
}

TEST_P(SalesDocumentForm, CustomerDisplayAndExit) {
    Setting(1, 703, 800, 14, "True");
    // Each text sent to the display is kept with its line, "1:" for the upper and "2:" for the
    // lower. The function holds a reference to this list, so it must be replaced before the list
    // goes out of scope, as happens further down.
    std::vector<std::string> shown;
    Services().CustomerDisplayText = [&shown](bool upper, const std::string& text) {
        shown.push_back((upper ? "1:" : "2:") + text);
    };
    auto f = Open();
    EXPECT_TRUE(common::CurrentSession().CustomerDisplayFlag);
    EXPECT_EQ(shown, std::vector<std::string>{"1:ДОБРЕ ДОШЛИ!"});
    AddLine(*f, 22, 205, 10, 2);
    driver_.OnModal("*", driver_.PressButton("NoBtn"));
    f->Button1Click();
    EXPECT_TRUE(f->Visible()) << "lines: the exit is asked for";
    driver_.OnModal("*", driver_.PressButton("YesBtn"));
    f->Button1Click();
    EXPECT_EQ(shown.size(), 3u) << "closing greets the next customer";

    // A display that fails must not keep the window from opening: the error is reported as a
    // message and the window is still returned.
    Services().CustomerDisplayText = [](bool, const std::string&) {
        throw core::Error("няма дисплей");
    };
    Ok();
    auto g = Open();
    EXPECT_EQ(driver_.LastMessage(), "Грешка при инициализация !");
    // Both the services and the session flag are put back, so that later tests do not start with a
    // failing display.
    Services() = DocumentServices();
    common::CurrentSession().CustomerDisplayFlag = false;
}

// The parameterized tests above take their mode from here; the two plain tests below need no
// database and run once.
PELVA_BOTH_MODES(SalesDocumentForm);

TEST(SalesDocumentSilentMode, MessagesCollectAndTheFlagComesBack) {
    ui::TestDriver driver;
    testkit::ScopedSession session;
    TFmCust_M f(nullptr);
    try {
        // The exception leaves the block while the scope is active, so its destructor has to
        // switch silent mode off again. Without that, later messages would go on being collected
        // and the user would see none.
        TFmCust_M::SilentScope silent(f);
        f.ShowMessage788("първо");
        throw core::Error("вносът спря");
    } catch (const core::Error&) {
    }
    EXPECT_FALSE(f.SilentMode);
    // The message given in silence is kept in the list and not shown. After the scope has ended,
    // the next one appears as a dialog again.
    EXPECT_EQ(f.SLErr.Count(), 1);
    EXPECT_TRUE(driver.Messages().empty());
    driver.OnModal("*", driver.PressButton("OK"));
    f.ShowMessage788("второ");
    EXPECT_EQ(driver.LastMessage(), "второ");
}

// The text is kept on one line of at most 250 characters. An "@" becomes a space, whether typed or
// set by code, while Return and line breaks vanish without leaving one, so "x", a break and "y@z"
// give "xy z".
TEST(FreeTextDialog, OneLineWithoutAt) {
    ui::TestDriver driver;
    auto d = ui::MakeForm<TFSvobText>();
    d->Show();
    driver.Focus(d->Memo1);
    driver.TypeText(*d, "a@b");
    driver.PressKey(*d, ui::VK_RETURN);
    EXPECT_EQ(d->Memo1.Text(), "a b");
    d->Memo1.SetText("x\r\ny@z");
    EXPECT_EQ(d->Memo1.Text(), "xy z");
    d->Memo1.SetText(std::string(300, 'q'));
    EXPECT_EQ(d->Memo1.Text(), std::string(250, 'q'));
}

} // namespace sales_document_form_test
} // namespace documents
