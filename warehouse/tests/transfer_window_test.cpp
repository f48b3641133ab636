// The transfer window on both roads: the header's checks, fixed warehouse and rights, the line
// dialog's stock, value, second unit, codes and postings, and the lines' correction, deletion
// and totals with the document limits.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "common/TFormHelp.h"
#include "documents/DocumentServices.h"
#include "documents/TFmStoki_Dost.h"
#include "platform/core/DateTime.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "testing/FirmModes.h"
#include "testing/FirmSettings.h"
#include "testing/WorkYear.h"
#include "warehouse/DocumentLimits.h"
#include "warehouse/tests/StockTable.h"
#include "warehouse/transfers/TPremFormRed.h"
#include "warehouse/transfers/TPrem_form.h"

namespace warehouse {
namespace transfer_window_test {

// Drives the transfer window and its line dialog as a user would: the driver types, moves the
// focus and clicks, and leaving a field is what runs its check. A modal dialog opens inside the
// click or focus move that raises it, so its answer or its body of steps is queued first. Stock
// comes from the stock_ table and posting schemes from a stub, both hooked in by SetUp and removed
// by TearDown. Accepted lines land in TempCDS and what they take from stock in LimitTB, and many
// tests compare the two to show that they stay in step.
class TransferWindow : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = testkit::UseWorkYear({.FirstYear = 2024, .LastYear = 2024});
        s.FixedWarehouse.clear();
        s.UserFilter.clear();
        // The work-in-progress test expects this 4 as the third level of its posting path.
        s.CurrentBranch = 4;
        // Starts with a blank posting, so that no account path from an earlier test can complete a
        // line.
        s.Posting = {};
        // Each article serves a case: 100 is plain, 200 has a second unit with coefficient 0.5,
        // 300 one with coefficient 0, 400 is allowed as goods and barred as material and product,
        // the eleven-digit code is what a shortened barcode turns into, and 500 names a scheme
        // that the stub does not know.
        Exec("INSERT INTO DBKart.Skld (Id, Text_Text) VALUES ('1', 'Централен'), ('2', 'Втори'),"
             " ('3', 'Трети'), ('5', 'Пети');"
             "INSERT INTO DBKart.Mol (Id, Text_Text) VALUES ('7', 'Иванов');"
             "INSERT INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES"
             " ('бр', 'брой', 'бр.'), ('кг', 'килограм', 'кг.');"
             "INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr, SecondMr, Koef, FLMat, FlStok, FLGp,"
             " Smetka, Vari, Smetka304, Vari304) VALUES"
             " ('100', 'Болт', 'бр', '', '', '', NULL, '', '302', 'V1', '304', 'V1'),"
             " ('200', 'Брашно', 'кг', 'бр', '0.5', '', NULL, '', '302', 'V1', '', ''),"
             " ('300', 'Захар', 'кг', 'бр', '0', '', NULL, '', '302', 'V1', '', ''),"
             " ('400', 'Стока', 'бр', '', '', '0', 1, '0', '302', 'V1', '304', 'V1'),"
             " ('12345678901', 'Кратък', 'бр', '', '', '', NULL, '', '302', 'V1', '', ''),"
             " ('500', 'Без схема', 'бр', '', '', '', NULL, '', '302', 'NOSUCH', '', '');");
        // The key is account, warehouse, article and three further levels; the pair is quantity
        // and value. 10 pieces for 25.00 make 2.50 each, and on account 311, 6 for 12.00 make 2.00
        // each. The proposed values in the tests follow from these prices.
        stock_ = {{"302/1/100/*/*/*", {10, 25}}, {"302/1/200/*/*/*", {10, 25}},
                  {"302/1/300/*/*/*", {10, 25}}, {"302/1/12345678901/*/*/*", {10, 25}},
                  {"302/1/500/*/*/*", {10, 25}}, {"311/1/100/*/*/*", {6, 12}}};
        // The table is read when stock is asked for, so a test may change an entry of stock_ after
        // this call.
        test_stock::ReadStockFrom(stock_);
        // V1 resolves to the account and first level of the current posting context, and any other
        // code to an empty result, which stands for a scheme that is not found.
        documents::Services().ResolvePostingScheme = [](const std::string& code, std::string& res) {
            res = code == "V1" ? common::CurrentPostingContext().Acc + "/" +
                                     common::CurrentPostingContext().An1
                               : "";
        };
        // An empty answer means that no posting method was chosen, so a line without a scheme
        // stays without a posting.
        documents::Services().AskPostingMethod = [](bool, std::string& res) { res.clear(); };
    }
    void TearDown() override {
        // The services and the stock reader live outside the fixture, and what they were given
        // refers to stock_ or to locals of a test. They are released before the fixture goes.
        TransferStock() = nullptr;
        documents::Services().ResolvePostingScheme = nullptr;
        documents::Services().AskPostingMethod = nullptr;
        documents::Services().EditIntrastatData = nullptr;
        FirmModes::TearDown();
    }

    // The window shown with the dates 15.03.2024 and, with warehouses, from 1 to 2, kind 0.
    ui::Owned<TPrem_form> Open(bool warehouses = true) {
        auto f = ui::MakeForm<TPrem_form>();
        f->Show();
        f->DataSch.SetText("15.03.2024");
        f->DataDoc.SetText("15.03.2024");
        // Without warehouses the header tests type these fields themselves; the line tests need
        // them filled before the dialog can look for stock.
        if (warehouses) {
            f->FromSKL.SetText("1");
            f->ToSKL.SetText("2");
            f->matOrStok.SetItemIndex(0);
        }
        return f;
    }
    void Setting(int a, int b, int c, int d, const std::string& value) {
        testkit::SetFirmSetting(Server(), a, b, c, d, value);
    }
    // Answers one message box. Each expected message needs its own call, made before the step that
    // raises it.
    void Ok() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }
    void Yes(bool yes) { driver_.OnModal("MessageForm", driver_.PressButton(yes ? "Yes" : "No")); }
    // The body is copied into the queued answer because it runs later, inside the click that opens
    // the dialog. Bodies often refer to locals of the test, so that click must come while those
    // locals still exist. The cast to a reference throws if another form opens under this name.
    void Dialog(std::function<void(TPremFormRed&)> body) {
        driver_.OnModal("PremFormRed",
                        [body](ui::Form& form) { body(dynamic_cast<TPremFormRed&>(form)); });
    }
    // The entry button opens a new dialog after each accepted line, so one cancel is queued last
    // to end the round.
    void CancelDialog() { driver_.OnModal("PremFormRed", driver_.PressButton("BitBtn2")); }
    // The code typed and left, the dialog on the quantity.
    void Code(TPremFormRed& d, const std::string& code) {
        driver_.SetText(d.MatID, code);
        // Moving the focus away is what triggers the lookup of the article. If the code is
        // refused, the focus goes back to MatID.
        driver_.Focus(d.Kol1);
    }
    void Quantity(TPremFormRed& d, const std::string& q) {
        driver_.SetText(d.Kol1, q);
        // Leaving the quantity runs the stock check and proposes the value.
        driver_.Focus(d.Suma);
    }
    // One line of code and quantity entered through "Въвеждане".
    void EnterLine(TPrem_form& f, const std::string& code, const std::string& q) {
        // Code and quantity are captured by value, so the queued steps do not depend on the
        // caller's strings.
        Dialog([this, code, q](TPremFormRed& d) {
            Code(d, code);
            Quantity(d, q);
            driver_.Click(d.BitBtn1);
        });
        CancelDialog();
        driver_.Click(f.BitBtn3);
    }
    static LimitAmounts Taken(TPrem_form& f, const std::string& mat, int kind = 0) {
        // Reads the limits under source warehouse 1, so it suits windows whose lines leave from
        // there.
        return TakenByDocument(*f.LimitTB, {"1", mat, kind});
    }

    test_stock::StockTable stock_;
};

// ---- Header ----

// The warehouse pick list opens under the warehouse card's feature and writes the chosen code.
TEST_P(TransferWindow, WarehousePickListWritesTheChosenCode) {
    auto f = Open(false);
    driver_.OnModal("FormHelp", [this](ui::Form& form) {
        auto& w = dynamic_cast<common::TFormHelp&>(form);
        // The list returns its current row, so the cursor must stand on code 3 before OK is
        // pressed.
        ASSERT_TRUE(w.CDSHelp.Locate("ID", {data::Value("3")}, {}));
        driver_.Click(w.OkBtn);
    });
    f->WarehouseDblClick(f->FromSKL);
    // Zero pending answers shows that the pick list really opened.
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(f->FromSKL.Text(), "3");
}

TEST_P(TransferWindow, FixedWarehouseClearsAnotherSource) {
    // Set before the window is created, so that it applies from the start.
    common::CurrentSession().FixedWarehouse = "5";
    auto f = Open(false);
    driver_.SetText(f->FromSKL, "3");
    Ok();
    driver_.Focus(f->ToSKL);
    EXPECT_EQ(driver_.LastMessage(), "Може да ползвате само склад: 5 (фиксиран склад) !!!");
    // The four texts are joined and compared with an empty string, which holds just when the
    // warehouse, its name, the MOL and the MOL's name were all cleared.
    EXPECT_EQ(
        f->FromSKL.Text() + f->Label15.Caption() + f->FromSKLMOL.Text() + f->Label18.Caption(), "");
    EXPECT_TRUE(f->FromSKL.Focused());
    // The fixed warehouse itself is accepted, which rules out a check that refuses everything.
    driver_.SetText(f->FromSKL, "5");
    driver_.Focus(f->ToSKL);
    EXPECT_EQ(f->Label15.Caption(), "Пети");
}

TEST_P(TransferWindow, DestinationEqualToTheSourceIsRefused) {
    auto f = Open(false);
    driver_.SetText(f->FromSKL, "1");
    driver_.Focus(f->ToSKL);
    driver_.SetText(f->ToSKL, "1");
    // Queued ahead because the comparison with the source runs when the focus leaves the
    // destination.
    Ok();
    driver_.Focus(f->ToSKLMOL);
    EXPECT_EQ(driver_.LastMessage(), "Некоректно избран склад!");
    EXPECT_EQ(f->ToSKL.Text(), "");
    EXPECT_TRUE(f->ToSKL.Focused());
    // The destination is the field at fault, so the source keeps its value.
    EXPECT_EQ(f->FromSKL.Text(), "1");
}

TEST_P(TransferWindow, FilterRowRestrictsKindsAndBothWarehouses) {
    // SKL, RON, Mat, Stok, GP...
    common::CurrentSession().UserFilter = std::string("1,2\0True\0True\0False\0True", 25);
    // The filter above separates its fields by zero characters, which is why the string is built
    // with an explicit length; without it the text would end after "1,2". It allows warehouses 1
    // and 2 and the kinds for material and product, and denies goods.
    auto f = Open(false);
    driver_.SetText(f->FromSKL, "1");
    driver_.Focus(f->ToSKL);
    EXPECT_EQ(f->Label15.Caption(), "Централен");
    // The destination is held to the same list.
    driver_.SetText(f->ToSKL, "3");
    Ok();
    driver_.Focus(f->ToSKLMOL);
    EXPECT_EQ(driver_.LastMessage(), "Нямата необходимите права за работа с този склад!!!");
    EXPECT_EQ(f->ToSKL.Text(), "");
    driver_.SetText(f->ToSKL, "2");
    driver_.Focus(f->ToSKLMOL);
    EXPECT_EQ(f->Label17.Caption(), "Втори");

    // Free text passes under this filter without a message.
    driver_.Select(f->matOrStok, 4);
    EXPECT_EQ(f->matOrStok.ItemIndex(), 4);
    Ok();
    driver_.Select(f->matOrStok, 1);
    // A refused kind leaves nothing selected, rather than returning to the previous choice.
    EXPECT_EQ(f->matOrStok.ItemIndex(), -1);
    EXPECT_EQ(driver_.LastMessage(), "Нямате необходимите права!!!\r\nЗа работа с Стоки");
    driver_.Select(f->matOrStok, 0);
    EXPECT_EQ(f->matOrStok.ItemIndex(), 0);
}

TEST_P(TransferWindow, DocumentDateWithinAYearBeforeTheAccountingDate) {
    // The accepted range ends below 365 days. From 17.03.2023 to 15.03.2024 there are 364 days and
    // the date passes; one day earlier makes 365 and is refused. A date after the accounting date
    // is refused too.
    const struct {
        const char* Date;
        bool Accepted;
    } cases[] = {{"15.03.2024", true},
                 {"17.03.2023", true}, // 364 days before (29.02.2024 between)
                 {"16.03.2023", false},
                 {"16.03.2024", false}};
    for (const auto& c : cases) {
        // A new window for each case, so that a refused date leaves nothing behind for the next.
        auto f = Open(false);
        driver_.SetText(f->DataSch, "15.03.2024");
        driver_.Focus(f->NomDoc);
        driver_.SetText(f->DataDoc, c.Date);
        driver_.Focus(f->FromSKL);
        // A refused date does not stay in the field, so the text alone tells whether it was
        // accepted.
        EXPECT_EQ(f->DataDoc.Text() == c.Date, c.Accepted) << c.Date;
        if (!c.Accepted) {
            EXPECT_EQ(driver_.LastMessage(),
                      "Некоректна дата на документа (по-голяма от счетоводната)!");
        }
    }
}

TEST_P(TransferWindow, IntrastatBoxStaysUntickedWithoutTheDialog) {
    // This setting makes the Intrastat box visible. No EditIntrastatData service is set here, so
    // the tick is answered with a message and taken back.
    Setting(1, 705, 301, 100, "True");
    auto f = Open(false);
    ASSERT_TRUE(f->SIntraFl.Visible());
    Ok();
    driver_.Click(f->SIntraFl);
    EXPECT_FALSE(f->SIntraFl.Checked());
    EXPECT_FALSE(driver_.Messages().empty());
}

TEST_P(TransferWindow, KindAcceleratorsWhileEntryHasTheFocus) {
    auto f = Open(false);
    // The keys are pressed with the entry button focused, where a letter cannot be mistaken for
    // typed text.
    driver_.Focus(f->BitBtn3);
    const struct {
        int Key;
        int Kind;
    } cases[] = {{'S', 1}, {'H', 2}, {'N', 3}, {'T', 4}, {186, 0}, {'C', 0}};
    for (const auto& c : cases) {
        driver_.PressKey(*f, c.Key);
        EXPECT_EQ(f->matOrStok.ItemIndex(), c.Kind) << c.Key;
    }
}

TEST_P(TransferWindow, TypedNumberIsCheckedAgainstTheRegister) {
    // Number 12 is taken in the month of the window's accounting date.
    Exec("INSERT INTO DBSys.Prem_Skl (NoIsk, Year, Month) VALUES ('12', 2024, 3);");
    auto f = Open(false);
    driver_.SetText(f->NomDoc, "12");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.Focus(f->DataDoc);
    EXPECT_EQ(driver_.LastMessage(), "Съществува документ с номер 12");
    EXPECT_EQ(f->NomDoc.Text(), "");
    EXPECT_TRUE(f->NomDoc.Focused());
    // A free number passes and the focus moves on, so the check does not hold the user in the
    // field.
    driver_.SetText(f->NomDoc, "13");
    driver_.Focus(f->DataDoc);
    EXPECT_EQ(f->NomDoc.Text(), "13");
    EXPECT_TRUE(f->DataDoc.Focused());
}

TEST_P(TransferWindow, CustomerDisplayFollowsTheEntry) {
    // Needed before Open, since the greeting is shown as the window opens.
    Setting(1, 703, 800, 14, "True");
    std::vector<std::string> shown;
    documents::Services().CustomerDisplayText = [&shown](bool upper, const std::string& text) {
        // The prefix records which of the two display lines was written.
        shown.push_back((upper ? "1:" : "2:") + text);
    };
    documents::Services().CustomerDisplayDateTime = [&shown] { shown.push_back("time"); };
    auto f = Open();
    EXPECT_EQ(shown, (std::vector<std::string>{"1:ДОБРЕ ДОШЛИ!", "time"}));
    // Drops the greeting, so that the positions below count from the entered line.
    shown.clear();
    EnterLine(*f, "100", "2");
    // Two pairs of texts: the article first, then the running total, each pair starting with the
    // upper line.
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0], "1:Болт");
    EXPECT_EQ(shown[2], "1:Обща сума: " + f->PrSumaLb.Caption() + "лв.");
    // Both services refer to the local list, and TearDown does not reset them, so they are
    // released here.
    documents::Services().CustomerDisplayText = nullptr;
    documents::Services().CustomerDisplayDateTime = nullptr;
}

TEST_P(TransferWindow, ProductionPlanOpensWithItsSourceWarehouse) {
    auto owner = ui::MakeForm<ui::Form>();
    // Cancelling the question for the source warehouse must give no window at all, hence the null
    // result.
    driver_.OnModal("InputForm", driver_.PressButton("CancelBtn"));
    EXPECT_EQ(OpenTransferForProductionPlan(*owner, "15.03.2024"), nullptr);
    // The second call gets a warehouse, and its name in Label15 shows that the field's check ran
    // as if the code had been typed.
    driver_.OnModal("InputForm", [this](ui::Form& box) {
        driver_.SetText(*box.FindControl("Value"), "1");
        driver_.Click(*box.FindControl("OKBtn"));
    });
    TPrem_form* f = OpenTransferForProductionPlan(*owner, "15.03.2024");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Caption(), "Преместване на материали от склад в склад (Резервиране на материали)");
    EXPECT_EQ(f->Tag(), 301);
    // Both date fields must carry the date of the plan; joined, they repeat it twice.
    EXPECT_EQ(f->DataSch.Text() + f->DataDoc.Text(), "15.03.202415.03.2024");
    EXPECT_EQ(f->Label15.Caption(), "Централен");
    EXPECT_EQ(f->matOrStok.ItemIndex(), 0);
}

TEST_P(TransferWindow, CustomerCardByBarcodeOrNumberGivesTheDiscount) {
    // Shows the customer panel with its field for a number or barcode.
    Setting(1, 705, 301, 310, "True");
    Exec("INSERT INTO DBKart.Klienty (Id, Text_Text, Barcode, ProcentTO) VALUES"
         " ('15', 'Алфа ООД', '2000000000015', 5);");
    auto f = Open(false);
    ASSERT_TRUE(f->PrevozPanel.Visible());
    EXPECT_EQ(f->Label8.Caption(), "Клиент №");
    const struct {
        const char* Typed;
        const char* Field;
        double Discount;
    } cases[] = {{"2000000000015", "15", 5}, {"15", "15", 5}, {"99", "", 0}};
    for (const auto& c : cases) {
        driver_.SetText(f->Edit5, c.Typed);
        // A message is expected for the unknown customer alone, so an answer is queued for that
        // case and no other.
        if (!*c.Field)
            Ok();
        driver_.Focus(f->DataSch);
        EXPECT_EQ(f->Edit5.Text(), c.Field) << c.Typed;
        EXPECT_DOUBLE_EQ(f->CustOTS, c.Discount) << c.Typed;
    }
    EXPECT_EQ(driver_.LastMessage(), "Липсва в картотеката на контрагентите!");
    // After the refusal the same field accepts a known customer again, now with the discount shown
    // next to the name.
    driver_.SetText(f->Edit5, "15");
    driver_.Focus(f->DataSch);
    EXPECT_EQ(f->Label9.Caption(), "Алфа ООД      (Отстъпка: 5%)");
}

TEST_P(TransferWindow, MolFieldsAndTheRfidCard) {
    auto f = Open(false);
    driver_.SetText(f->FromSKLMOL, "7");
    driver_.Focus(f->ToSKL);
    EXPECT_EQ(f->Label18.Caption(), "Иванов");
    // MOL 8 is not in the cards: the focus returns to the field.
    driver_.SetText(f->FromSKLMOL, "8");
    driver_.Focus(f->ToSKL);
    EXPECT_EQ(driver_.LastMessage(), "Няма такъв МОЛ в картотеката!");
    EXPECT_TRUE(f->FromSKLMOL.Focused());
    // With this tag the field takes a scanned card instead of a typed code.
    f->ToSKLMOL.SetTag(999);
    // The source MOL is made valid again first, otherwise leaving that field would raise its own
    // refusal.
    driver_.SetText(f->FromSKLMOL, "7");
    // Five digits are refused by their form. The ten digits further down have the right form, so
    // that refusal comes from the lookup of the card.
    driver_.SetText(f->ToSKLMOL, "12345");
    driver_.Focus(f->ToSKL);
    EXPECT_EQ(driver_.LastMessage(),
              "Невалиден тип на данните!\r\nМоля, сканирайте RFID карта за да продължите!");
    EXPECT_EQ(f->ToSKLMOL.Text(), "");
    driver_.SetText(f->ToSKLMOL, "0123456789");
    driver_.Focus(f->ToSKL);
    EXPECT_EQ(driver_.LastMessage(), "Не разпозната RFID карта!");
}

TEST_P(TransferWindow, IntrastatValuesStayForTheNextOpening) {
    Setting(1, 705, 301, 100, "True");
    std::vector<std::string> given;
    // Records what the service is given before changing it, so the second call shows whether the
    // first values were kept.
    documents::Services().EditIntrastatData = [&given](documents::IntrastatData& d) {
        given.push_back(d.SndCntr + "/" + d.Region);
        d.SndCntr = "DE";
        d.Region = "22";
    };
    auto f = Open(false);
    driver_.Click(f->SIntraFl);
    EXPECT_TRUE(f->SIntraFl.Checked());
    // The three clicks tick, untick and tick again. Just the two ticks call the service, and
    // unticking does not clear the values: the first call sees empty fields, the second DE/22.
    driver_.Click(f->SIntraFl);
    driver_.Click(f->SIntraFl);
    EXPECT_EQ(given, (std::vector<std::string>{"/", "DE/22"}));
}

// ---- Line dialog ----

// The line dialog by rows: every field it shows lies inside it and apart from the others, also
// with the destination's stock, the price type and the Intrastat data shown.
TEST_P(TransferWindow, TheLineDialogKeepsEachFieldInsideAndApart) {
    Setting(1, 705, 301, 100, "True");
    Setting(1, 705, 301, 309, "True");
    Setting(4, 702, 800, 1, "1");
    // A service that changes nothing is enough for the tick to hold, and the tick brings the
    // Intrastat panel into the line dialog.
    documents::Services().EditIntrastatData = [](documents::IntrastatData&) {};
    auto f = Open();
    driver_.Click(f->SIntraFl);
    ASSERT_TRUE(f->SIntraFl.Checked());
    // Faults are collected and printed together, so one run names every field that is out of
    // place.
    std::vector<std::string> faults;
    Dialog([this, &faults](TPremFormRed& d) {
        Code(d, "100");
        // Confirms first that the three optional panels are shown; hidden ones would be skipped by
        // the check below, and it would pass without having tested them.
        for (ui::Control* p :
             {static_cast<ui::Control*>(&d.Panel2), static_cast<ui::Control*>(&d.PanelCena),
              static_cast<ui::Control*>(&d.IntrPan)})
            if (!p->Visible())
                faults.push_back(p->Name() + " hidden");
        const auto within = [&faults](const ui::Control& parent) {
            std::vector<const ui::Control*> shown;
            for (const ui::Control* c : parent.Controls())
                if (c->Visible())
                    shown.push_back(c);
            for (const ui::Control* c : shown) {
                if (c->Left() < 0 || c->Top() < 0 || c->Left() + c->Width() > parent.Width() ||
                    c->Top() + c->Height() > parent.Height())
                    faults.push_back(c->Name() + " outside " + parent.Name());
                // Comparing the addresses handles each pair once. Two fields overlap when they
                // cross both horizontally and vertically; the comparisons are strict, so a field
                // ending at 10 and its neighbour starting at 10 count as apart.
                for (const ui::Control* o : shown)
                    if (c < o && c->Left() < o->Left() + o->Width() &&
                        o->Left() < c->Left() + c->Width() && c->Top() < o->Top() + o->Height() &&
                        o->Top() < c->Top() + c->Height())
                        faults.push_back(c->Name() + " / " + o->Name());
            }
        };
        within(d);
        // Positions are relative to the parent, so each visible container is checked against its
        // own size, one level below the dialog.
        for (const ui::Control* c : d.Controls())
            if (c->Visible() && c->ControlCount() > 0)
                within(*c);
        driver_.Click(d.BitBtn2);
    });
    driver_.Click(f->BitBtn3);
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

// Shift+Tab back over the code and on round the dialog keeps the code, its article and the
// quantity typed.
TEST_P(TransferWindow, ShiftTabOverTheCodeKeepsIt) {
    auto f = Open();
    Dialog([this](TPremFormRed& d) {
        Code(d, "100");
        driver_.SetText(d.Kol1, "2");
        std::vector<std::string> passed;
        // Four steps back lead past the code to the controls before it, which leaves MatID once
        // without any change to it. That exit must not look the article up anew or clear the line.
        for (int i = 0; i < 4; ++i) {
            driver_.PressKey(d, ui::VK_TAB, ui::ssShift);
            passed.push_back(d.ActiveControl() ? d.ActiveControl()->Name() : "");
            EXPECT_EQ(d.MatID.Text(), "100") << passed.back();
            EXPECT_EQ(d.Label2.Caption(), "Болт") << passed.back();
            // The typed 2 is shown as 2.000 once the field has been left.
            EXPECT_EQ(d.Kol1.Text(), "2.000") << passed.back();
        }
        EXPECT_EQ(passed.front(), "MatID");
        driver_.Click(d.BitBtn2);
    });
    driver_.Click(f->BitBtn3);
    EXPECT_TRUE(driver_.Messages().empty()) << driver_.LastMessage();
}

// An empty field lets the user go back with Shift+Tab; forwards and at "ОК" it is still refused.
TEST_P(TransferWindow, ShiftTabLeavesAnEmptyFieldWithoutARefusal) {
    auto f = Open();
    driver_.SetText(f->DataDoc, "");
    driver_.Focus(f->DataDoc);
    // Going back from the empty date is allowed without a message, while the plain Tab below is
    // refused and keeps the focus there.
    driver_.PressKey(*f, ui::VK_TAB, ui::ssShift);
    EXPECT_TRUE(driver_.Messages().empty()) << driver_.LastMessage();
    EXPECT_NE(f->ActiveControl(), &f->DataDoc);
    driver_.Focus(f->DataDoc);
    driver_.PressKey(*f, ui::VK_TAB);
    EXPECT_EQ(driver_.LastMessage(), "Липсва дата на документа!");
    EXPECT_EQ(f->ActiveControl(), &f->DataDoc);
    // The date is filled in again, so the line dialog is tested with a complete header.
    driver_.SetText(f->DataDoc, "15.03.2024");

    Dialog([this](TPremFormRed& d) {
        Code(d, "100");
        // The driver keeps earlier messages, among them the refusal of the date, so the count is
        // compared and not tested for zero.
        const std::size_t before = driver_.Messages().size();
        driver_.PressKey(d, ui::VK_TAB, ui::ssShift);
        EXPECT_EQ(d.ActiveControl(), &d.MatID);
        EXPECT_EQ(driver_.Messages().size(), before) << driver_.LastMessage();
        // OK is the last barrier: a quantity that was skipped by going back is still demanded
        // here.
        driver_.Click(d.BitBtn1);
        EXPECT_EQ(driver_.LastMessage(), "Липсва количество!");
        EXPECT_EQ(d.ActiveControl(), &d.Kol1);
        driver_.Click(d.BitBtn2);
    });
    driver_.Click(f->BitBtn3);
    EXPECT_TRUE(f->TempCDS->IsEmpty());
}

TEST_P(TransferWindow, StockLessWhatTheDocumentTakes) {
    auto f = Open();
    // Stands for an earlier line of 3 pieces worth 7.50. Of 10 pieces for 25.00 the dialog must
    // then offer 7 for 17.50.
    ChangeLimits(*f->LimitTB, {"1", "100", 0}, {3, 7.5}, LimitChange::Confirm);
    Dialog([this](TPremFormRed& d) {
        Code(d, "100");
        EXPECT_EQ(d.Label11.Caption(), "7.000");
        EXPECT_EQ(d.Label13.Caption(), "17.50");
        // 8 is less than the stock of 10 but more than the 7 left, so the refusal proves that the
        // document's own lines are counted.
        driver_.SetText(d.Kol1, "8");
        Ok();
        driver_.Focus(d.Suma);
        EXPECT_EQ(driver_.LastMessage(), "Наличното количество е по-малко !");
        EXPECT_TRUE(d.Kol1.Focused());
        driver_.Click(d.BitBtn2);
    });
    driver_.Click(f->BitBtn3);
    EXPECT_TRUE(f->TempCDS->IsEmpty());
    // The abandoned dialog must leave the limits as they were.
    EXPECT_DOUBLE_EQ(Taken(*f, "100").Kol, 3);

    // This setting lets materials go below zero. The same 8 is now accepted and the limits add up
    // to 3 + 8 = 11, more than the stock.
    Setting(1, 703, 788, 101, "True");
    EnterLine(*f, "100", "8");
    ASSERT_EQ(f->TempCDS->RecordCount(), 1);
    EXPECT_DOUBLE_EQ(Taken(*f, "100").Kol, 11);
}

TEST_P(TransferWindow, ValueProposalTakesTheWholeValueWithTheWholeStock) {
    Setting(4, 702, 800, 6, "True");
    const struct {
        const char* Qty;
        const char* Value;
    } cases[] = {{"10", "25.00"}, {"4", "10.00"}, {"3", "7.50"}};
    auto f = Open();
    // All three dialogs are queued before the first click. Each body refers to its case in the
    // array, which lives until the end of the test.
    for (const auto& c : cases)
        Dialog([this, &c](TPremFormRed& d) {
            Code(d, "100");
            Quantity(d, c.Qty);
            EXPECT_EQ(d.Suma.Text(), c.Value) << c.Qty;
            driver_.Click(d.BitBtn2);
        });
    // A cancelled dialog ends the entry, so each click uses up one of the queued bodies.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        driver_.Click(f->BitBtn3);
}

TEST_P(TransferWindow, SecondUnitConvertsBothWaysAndNotWithoutACoefficient) {
    auto f = Open();
    Dialog([this](TPremFormRed& d) {
        Code(d, "200");
        ASSERT_TRUE(d.Kol2Ed.Visible());
        EXPECT_EQ(d.Kol2Lb.Caption(), "бр.");
        driver_.SetText(d.Kol1, "10");
        driver_.Focus(d.Kol2Ed);
        // Coefficient 0.5: 10 of the first unit give 10 x 0.5 = 5 of the second, and back, 4 of
        // the second give 4 / 0.5 = 8 of the first.
        EXPECT_EQ(d.Kol2Ed.Text(), "5.000");
        driver_.SetText(d.Kol2Ed, "4");
        driver_.Focus(d.Kol1);
        EXPECT_EQ(d.Kol1.Text(), "8.000");
        driver_.Click(d.BitBtn2);
    });
    driver_.Click(f->BitBtn3);
    Dialog([this](TPremFormRed& d) {
        Code(d, "300");
        Quantity(d, "10");
        // Coefficient 0 allows no conversion back, so the second unit is locked and stays empty.
        EXPECT_TRUE(d.Kol2Ed.ReadOnly());
        EXPECT_EQ(d.Kol2Ed.Text(), "");
        driver_.Click(d.BitBtn2);
    });
    driver_.Click(f->BitBtn3);
}

TEST_P(TransferWindow, ShortenedBarcodeIsLookedUpOnTheSecondExit) {
    // Turns on the shortening of scanned codes; the flag is reset at the end, as it belongs to the
    // session and not to the window.
    common::CurrentSession().Nastr_1_703_789_3044 = true;
    auto f = Open();
    Dialog([this](TPremFormRed& d) {
        // The thirteen digits lose the first and the last, which leaves 12345678901. The first
        // exit still reports an unknown article, but puts the shortened code in the field and
        // keeps the focus there; the second exit finds it.
        Code(d, "0123456789012");
        EXPECT_EQ(driver_.LastMessage(), "Няма такъв материал!");
        EXPECT_EQ(d.MatID.Text(), "12345678901");
        EXPECT_TRUE(d.MatID.Focused());
        driver_.Focus(d.Kol1);
        EXPECT_EQ(d.Label2.Caption(), "Кратък");
        driver_.Click(d.BitBtn2);
    });
    driver_.Click(f->BitBtn3);
    common::CurrentSession().Nastr_1_703_789_3044 = false;
}

TEST_P(TransferWindow, KindFlagsOfTheCard) {
    const struct {
        const char* Code;
        int Kind;
        const char* Refusal; // "" when accepted
    } cases[] = {
        {"400", 0, "Забранено е ползването на този код като материал !"},
        {"400", 2, "Забранено е ползването на този код като готова продукция !"},
        {"400", 1, ""},
        {"100", 0, ""},
        {"100", 1, ""},
        {"100", 2, ""},
    };
    for (const auto& c : cases) {
        auto f = Open();
        // Set before the entry click, so that the dialog opens with the kind under test.
        f->matOrStok.SetItemIndex(c.Kind);
        Dialog([this, &c](TPremFormRed& d) {
            if (*c.Refusal)
                Ok();
            Code(d, c.Code);
            // The panel with the article's details appears for an accepted code and stays hidden
            // after a refusal.
            EXPECT_EQ(d.Panel1.Visible(), !*c.Refusal) << c.Code << " " << c.Kind;
            if (*c.Refusal) {
                EXPECT_EQ(driver_.LastMessage(), c.Refusal);
                EXPECT_TRUE(d.MatID.Focused());
            }
            driver_.Click(d.BitBtn2);
        });
        driver_.Click(f->BitBtn3);
    }
}

TEST_P(TransferWindow, WorkInProgressLineTakesTheBranchAsLevelThree) {
    // Makes 311 the account of the work-in-progress lines, so the stock comes from the 311 entry:
    // 6 pieces for 12.00, and 2 pieces are worth 4.00.
    Setting(6, 30, 311, 11, "311");
    auto f = Open();
    f->matOrStok.SetItemIndex(3);
    std::string direction;
    Dialog([this, &direction](TPremFormRed& d) {
        Code(d, "100");
        EXPECT_EQ(d.Label11.Caption(), "6.000");
        Quantity(d, "2");
        EXPECT_EQ(d.Suma.Text(), "4.00");
        driver_.Click(d.BitBtn1);
        // Read inside the body, while the dialog still exists; the variable outlives it.
        direction = d.OscheNaprText;
    });
    CancelDialog();
    driver_.Click(f->BitBtn3);
    // The branch 4 from the session follows warehouse and article. The stored row must hold the
    // same path, split over its fields, with the last two levels empty.
    EXPECT_EQ(direction, "311/1/100/4//");
    ASSERT_EQ(f->TempCDS->RecordCount(), 1);
    f->TempCDS->First();
    std::string path;
    for (const char* n : {"Smetka", "AN1", "AN2", "AN3", "AN4", "AN5"})
        path += f->TempCDS->FieldByName(n).AsString() + "|";
    EXPECT_EQ(path, "311|1|100|4|||");
}

TEST_P(TransferWindow, LineWithoutAPostingIsRefusedAfterAGoodOne) {
    auto f = Open();
    // A good line comes first, because its posting could otherwise linger and be taken for the
    // line that has none.
    EnterLine(*f, "100", "1");
    ASSERT_EQ(f->TempCDS->RecordCount(), 1);
    Dialog([this](TPremFormRed& d) {
        Code(d, "500");
        Quantity(d, "1");
        // The scheme of article 500 resolves to nothing and the question for a method is answered
        // with nothing, so the line is refused and the focus returns to the code.
        driver_.Click(d.BitBtn1);
        EXPECT_EQ(driver_.LastMessage(), "Липсва сметка 500");
        EXPECT_TRUE(d.MatID.Focused());
        driver_.Click(d.BitBtn2);
    });
    driver_.Click(f->BitBtn3);
    EXPECT_EQ(f->TempCDS->RecordCount(), 1);
    // A refused line may not hold back any stock.
    EXPECT_DOUBLE_EQ(Taken(*f, "500").Kol, 0);
}

TEST_P(TransferWindow, ScannedArticleIsStoredAtOnceUnlessPlusWasPressed) {
    auto& s = common::CurrentSession();
    // Session flags and a firm setting together switch on direct storing of scanned articles. The
    // flags are put back at the end of the test.
    s.Nastr_4_802_880_850 = s.Nastr_4_802_880_851 = true;
    Setting(4, 802, 880, 852, "True");
    // A unit price of 10 / 5 = 2 makes the value of the stored single piece easy to tell from the
    // usual 2.50.
    stock_["302/1/100/*/*/*"] = {5, 10};
    auto f = Open();
    // No button is pressed: leaving the code stores one piece at once, and the next dialog is then
    // cancelled.
    Dialog([this](TPremFormRed& d) { Code(d, "100"); });
    CancelDialog();
    driver_.Click(f->BitBtn3);
    ASSERT_EQ(f->TempCDS->RecordCount(), 1);
    f->TempCDS->First();
    EXPECT_DOUBLE_EQ(f->TempCDS->FieldByName("Amount").AsFloat(), 1);
    EXPECT_DOUBLE_EQ(f->TempCDS->FieldByName("Value").AsFloat(), 2);

    Dialog([this](TPremFormRed& d) {
        driver_.Focus(d.MatID);
        // The plus, typed before the code, holds back the direct storing for this article: the
        // dialog stays open with quantity 1 ready to be changed.
        driver_.TypeText(*d.ParentForm(), "+");
        Code(d, "100");
        EXPECT_EQ(d.Kol1.Text(), "1.000");
        EXPECT_TRUE(d.Kol1.Focused());
        driver_.Click(d.BitBtn2);
    });
    driver_.Click(f->BitBtn3);
    // Still the one row from the first scan, as the second dialog was cancelled.
    EXPECT_EQ(f->TempCDS->RecordCount(), 1);
    s.Nastr_4_802_880_850 = s.Nastr_4_802_880_851 = false;
}

TEST_P(TransferWindow, QuantityGivenWithTheCodeIsCheckedAgainstTheStock) {
    auto f = Open();
    Dialog([this](TPremFormRed& d) {
        Ok();
        // The part after @ is the quantity: 12 is more than the stock of 10 and is refused, while
        // the code itself stays in the field.
        Code(d, "100@12");
        EXPECT_EQ(d.MatID.Text(), "100");
        EXPECT_EQ(driver_.LastMessage(), "Наличното количество е по-малко !");
        driver_.Click(d.BitBtn2);
    });
    driver_.Click(f->BitBtn3);
    EXPECT_TRUE(f->TempCDS->IsEmpty());
    // With 5 the line is stored on leaving the code, without OK, and the limits take the same 5.
    Dialog([this](TPremFormRed& d) { Code(d, "100@5"); });
    CancelDialog();
    driver_.Click(f->BitBtn3);
    ASSERT_EQ(f->TempCDS->RecordCount(), 1);
    EXPECT_DOUBLE_EQ(Taken(*f, "100").Kol, 5);
}

TEST_P(TransferWindow, DuplicateCheckOfTheAnalysisSkipsTheCorrectedRow) {
    auto f = Open();
    EnterLine(*f, "100", "1");
    EnterLine(*f, "200", "1");
    // The current row is the one under correction, here article 100.
    f->TempCDS->First();
    auto d = ui::MakeForm<TPremFormRed>();
    // The dialog works on the tables of the window through plain pointers. The window is created
    // first and so is destroyed last, after the dialog that borrows them.
    d->TMPTb = f->TempCDS.get();
    d->TmpLimTB = f->LimitTB.get();
    d->MoveFromSkl = "1";
    // The dialog is shown directly and not through the entry button, so the test sets what it
    // needs itself, including this flag for the duplicate check.
    d->FLZaiavka = true;
    d->Show();
    Code(*d, "100");
    Quantity(*d, "2");
    driver_.Click(d->BitBtn1);
    // Article 100 is already in the table, but in the corrected row itself, so it does not count
    // as a duplicate.
    EXPECT_EQ(d->ModalResult(), ui::mrOk);
    Code(*d, "200");
    Quantity(*d, "2");
    Ok();
    // The first OK left mrOk behind. It is cleared so that the final check shows the outcome of
    // the second OK.
    d->SetModalResult(ui::mrNone);
    driver_.Click(d->BitBtn1);
    EXPECT_EQ(driver_.LastMessage(), "Тази партида вече е въведена !!!");
    EXPECT_EQ(d->ModalResult(), ui::mrNone);
}

TEST_P(TransferWindow, ScaleWeightsGiveTheQuantity) {
    // A scale port that returns an empty handle lets the dialog open without a device; the weights
    // are typed instead.
    documents::DeliveryScalePort() = [](std::function<void(const std::string&)>) {
        return std::shared_ptr<void>();
    };
    auto f = Open();
    f->KantarFL = true;
    Dialog([this](TPremFormRed& d) {
        ASSERT_TRUE(d.Kantar_Pan.Visible());
        EXPECT_FALSE(d.Kol1.Visible());
        // Code() is not used, because it moves the focus to the quantity, which is hidden while
        // weighing.
        driver_.SetText(d.MatID, "100");
        driver_.Focus(d.QEmpty);
        driver_.SetText(d.QEmpty, "5");
        // A full weight of 3 below the empty weight of 5 would give a negative net weight and is
        // refused.
        driver_.SetText(d.QFull, "3");
        driver_.Focus(d.QNetto);
        EXPECT_EQ(driver_.LastMessage(), "Невалидна стойност!");
        driver_.SetText(d.QFull, "9");
        driver_.Focus(d.QEmpty);
        // 9 - 5 = 4 is the net weight, and it becomes the quantity in the hidden field that the
        // stored line takes.
        EXPECT_EQ(d.QNetto.Text(), "4.00");
        EXPECT_EQ(d.Kol1.Text(), "4.000");
        driver_.Click(d.BitBtn1);
    });
    CancelDialog();
    driver_.Click(f->BitBtn3);
    ASSERT_EQ(f->TempCDS->RecordCount(), 1);
    f->TempCDS->First();
    EXPECT_DOUBLE_EQ(f->TempCDS->FieldByName("QFull").AsFloat(), 9);
    EXPECT_DOUBLE_EQ(f->TempCDS->FieldByName("Amount").AsFloat(), 4);
    documents::DeliveryScalePort() = nullptr;
}

// ---- Lines ----

TEST_P(TransferWindow, CancelledCorrectionRestoresTheLimits) {
    auto f = Open();
    EnterLine(*f, "100", "4");
    ASSERT_DOUBLE_EQ(Taken(*f, "100").Kol, 4);
    // Correction opens the dialog with the line's own values. While it is open, the 4 pieces of
    // the line are given back, so the stock shows 10 and not 6.
    Dialog([this](TPremFormRed& d) {
        EXPECT_EQ(d.Kol1.Text(), "4.000");
        Code(d, "100");
        // The line's own quantity is available again while it is corrected.
        EXPECT_EQ(d.Label11.Caption(), "10.000");
        driver_.Click(d.BitBtn2);
    });
    driver_.Click(f->BitBtn2);
    // Cancelling must take the 4 pieces and their 10.00 from stock again, otherwise the line would
    // stay in the document without its share of the limits.
    EXPECT_DOUBLE_EQ(Taken(*f, "100").Kol, 4);
    EXPECT_DOUBLE_EQ(Taken(*f, "100").Sum, 10);
    f->TempCDS->First();
    EXPECT_DOUBLE_EQ(f->TempCDS->FieldByName("Amount").AsFloat(), 4);
}

TEST_P(TransferWindow, DeletingLinesReleasesThemAndTheLastLeavesZeroTotals) {
    auto f = Open();
    EnterLine(*f, "100", "4");
    EXPECT_EQ(f->KolSumaLb.Caption(), "4.000");
    EXPECT_EQ(f->SumSumaLb.Caption(), "10.00");
    // The deletion runs without a question here; the next test covers the setting under which it
    // asks.
    driver_.Click(f->BitBtn4);
    EXPECT_TRUE(f->TempCDS->IsEmpty());
    EXPECT_DOUBLE_EQ(Taken(*f, "100").Kol, 0);
    // With no rows left the totals must be written as zeros, not left at the values of the deleted
    // line.
    EXPECT_EQ(f->KolSumaLb.Caption(), "0.000");
    EXPECT_EQ(f->SumSumaLb.Caption(), "0.00");
    EXPECT_EQ(f->PrSumaLb.Caption(), "0.00");
}

TEST_P(TransferWindow, DeletionAsksWhenEntryIsByOrderOnly) {
    // Under this setting the entry button is disabled, so the test adds its row by hand.
    Setting(1, 705, 301, 317, "True");
    auto f = Open();
    ASSERT_FALSE(f->BitBtn3.Enabled());
    // A row and its limits normally arrive together. The row added below has 4 pieces worth 10.00,
    // so the same amounts are entered here and the deletion has something to release.
    ChangeLimits(*f->LimitTB, {"1", "100", 0}, {4, 10}, LimitChange::Confirm);
    f->TempCDS->Append();
    f->TempCDS->FieldByName("MatNo").SetAsString("100");
    f->TempCDS->FieldByName("MatORstok").SetAsInteger(0);
    f->TempCDS->FieldByName("Amount").SetAsFloat(4);
    f->TempCDS->FieldByName("Value").SetAsFloat(10);
    f->TempCDS->Post();
    // After No, both the row and its limits stay; after Yes, both go.
    Yes(false);
    driver_.Click(f->BitBtn4);
    EXPECT_EQ(f->TempCDS->RecordCount(), 1);
    EXPECT_DOUBLE_EQ(Taken(*f, "100").Kol, 4);
    Yes(true);
    driver_.Click(f->BitBtn4);
    EXPECT_TRUE(f->TempCDS->IsEmpty());
    EXPECT_DOUBLE_EQ(Taken(*f, "100").Kol, 0);
}

TEST_P(TransferWindow, EntryRepeatsUntilCancelAndFreeTextOncePerClick) {
    auto f = Open();
    // Two dialogs and a cancel serve a single click: each accepted line opens the next dialog, for
    // another article, until the cancel.
    for (const char* code : {"100", "200"})
        Dialog([this, code](TPremFormRed& d) {
            Code(d, code);
            Quantity(d, "1");
            driver_.Click(d.BitBtn1);
        });
    CancelDialog();
    driver_.Click(f->BitBtn3);
    EXPECT_EQ(f->TempCDS->RecordCount(), 2);
    // Counts the two accepted dialogs, not the cancelled one.
    EXPECT_EQ(f->ExDlg, 2);

    f->matOrStok.SetItemIndex(4);
    // One answer is enough, since free text asks once per click and does not repeat as the article
    // entry does.
    driver_.OnModal("InputForm", [this](ui::Form& box) {
        driver_.SetText(*box.FindControl("Value"), "Бележка");
        driver_.Click(*box.FindControl("OKBtn"));
    });
    driver_.Click(f->BitBtn3);
    ASSERT_EQ(f->TempCDS->RecordCount(), 3);
    f->TempCDS->Last();
    EXPECT_EQ(f->TempCDS->FieldByName("Part").AsString(), "999999");
    EXPECT_EQ(f->TempCDS->FieldByName("MatORstok").AsInteger(), 4);
}

// Instantiates the tests above for both modes.
PELVA_BOTH_MODES(TransferWindow);

} // namespace transfer_window_test
} // namespace warehouse
