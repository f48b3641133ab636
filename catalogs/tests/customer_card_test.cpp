// The customers' card file on both roads: the default credit limit a saved customer gets, the
// failure of that write, numbers refused in numeric fields, the e-invoice mark, and the card
// opened by callers on a key or with a new customer's number and name.
#include <gtest/gtest.h>

#include "catalogs/TFmKart_Customer.h"
#include "common/ClientSession.h"
#include "common/Settings.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "testing/FirmModes.h"

namespace catalogs {
namespace customer_card_test {

// Drives the customer card the way a user does, through simulated clicks, typing and keys, and
// then reads the tables with SQL to see what was really stored. Settings, hooks and rows are put
// in place before a card is opened, and answers to modal windows are queued before the click that
// brings them up. The helpers share the inherited driver and work on a card that the test itself
// opens, so one test can save several customers on one card. A save is judged from both sides: the
// stored row and the card's edit flag.
class CustomerCard : public testkit::FirmModes {
protected:
    // The three customers cover the cases of the limit: 10 has no limit row, 11 has 1000 and 12
    // has a row with 0.
    void SetUp() override {
        FirmModes::SetUp();
        Exec("INSERT INTO DBKart.Klienty (Id, Text_Text) VALUES ('10', 'Алфа'), ('11', 'Бета'),"
             " ('12', 'Гама');"
             "INSERT INTO DBKart.ZUQLimit_Kart VALUES ('11', 1000), ('12', 0);");
        // With no remembered key the card opens on its first row, customer 10. A key left by an
        // earlier test would move it elsewhere.
        common::CurrentSession().LastCardKey.clear();
    }
    // The hooks are set by a free function and outlive the card. They can hold references to a
    // test's local variables, so they are emptied before the next test runs.
    void TearDown() override {
        SetCustomerCardHooks({});
        FirmModes::TearDown();
    }
    // The amount 500 is written in both cases, so a test with the switch off shows that the switch
    // alone decides, not a missing amount.
    void LimitSettings(bool on) {
        common::SetNastr(4, 702, 756, 4, on ? "1" : "0");
        common::SetNastr(4, 702, 756, 5, "500");
    }
    // Show does not block, so the test goes on with the card open. The caller owns the returned
    // card and must keep it while using its fields.
    ui::Owned<TFmKart_Customer> Open() {
        auto card = ui::MakeForm<TFmKart_Customer>();
        card->Show();
        return card;
    }
    // "Нов" has to come first: it starts the edit that the two texts belong to. Nothing is checked
    // here, so a refused save is for the caller to notice.
    void NewCustomer(TFmKart_Customer& card, const std::string& no, const std::string& name) {
        driver_.Click(card.btnNew);
        driver_.SetText(card.Num, no);
        driver_.SetText(card.edName, name);
        driver_.Click(card.btnOK);
    }
    // Saves without changing a field, so whatever appears in other tables comes from the save
    // itself.
    void EditAndSave(TFmKart_Customer& card, const std::string& no) {
        card.GoToKey(no);
        driver_.Click(card.btnEdit);
        driver_.Click(card.btnOK);
    }
    // Keeps a missing row apart from a stored zero: customer 10 gives "(none)", customer 12 gives
    // "0". The cast drops the fraction, so 500.0 reads as "500".
    std::string Limit(const std::string& cust) {
        const auto v = Value("SELECT \"Limit\" FROM DBKart.ZUQLimit_Kart WHERE Cust = ?", {cust});
        return v.IsNull() ? "(none)" : std::to_string(static_cast<int>(v.AsFloat()));
    }
};

TEST_P(CustomerCard, ASavedCustomerWithoutALimitGetsTheDefault) {
    LimitSettings(true);
    auto card = Open();
    NewCustomer(*card, "15", "Делта");
    EXPECT_EQ(Value("SELECT Text_Text FROM DBKart.Klienty WHERE Id = '15'").AsString(), "Делта");
    EXPECT_EQ(Limit("15"), "500");
    EditAndSave(*card, "11"); // a limit of its own stays
    EXPECT_EQ(Limit("11"), "1000");
    EditAndSave(*card, "12"); // a limit of 0 is none
    EXPECT_EQ(Limit("12"), "500");
    EXPECT_TRUE(driver_.Messages().empty());
}

// Covers both ways a default could slip in: a new row for customer 15 and the replacement of the 0
// of customer 12.
TEST_P(CustomerCard, WithoutTheSettingNoLimitIsWritten) {
    LimitSettings(false);
    auto card = Open();
    NewCustomer(*card, "15", "Делта");
    EXPECT_EQ(Limit("15"), "(none)");
    EditAndSave(*card, "12");
    EXPECT_EQ(Limit("12"), "0");
}

TEST_P(CustomerCard, ANumericFieldRefusesText) {
    auto card = Open();
    driver_.Click(card->btnNew);
    driver_.SetText(card->Num, "16");
    driver_.SetText(card->edName, "Епсилон");
    driver_.SetText(card->edProcentTo, "пет");
    driver_.Click(card->btnOK);
    EXPECT_EQ(driver_.LastMessage(), "Невалиден тип на данните!");
    // The refusal leaves the edit open with both texts as typed, so the user can correct one field
    // instead of starting again.
    EXPECT_TRUE(card->Fl);
    EXPECT_EQ(card->edProcentTo.Text(), "пет");
    EXPECT_EQ(card->edName.Text(), "Епсилон");
    EXPECT_EQ(Number("SELECT COUNT(*) FROM DBKart.Klienty WHERE Id = '16'"), 0);
    // Goes on in the same edit: one corrected field and a second click are enough to store
    // customer 16.
    driver_.SetText(card->edProcentTo, "5");
    card->cbExpToEFakt.SetChecked(true);
    driver_.Click(card->btnOK);
    EXPECT_FALSE(card->Fl);
    EXPECT_EQ(Number("SELECT ProcentTo FROM DBKart.Klienty WHERE Id = '16'"), 5);
    EXPECT_EQ(Number("SELECT ExpToEFakt FROM DBKart.Klienty WHERE Id = '16'"), 1);
    EXPECT_EQ(card->cbExpToEFakt.Hint(), "Участва при експорт към eFaktura");
}

TEST_P(CustomerCard, CallersOpenItOnAKeyOrWithANewCustomer) {
    auto& card = OpenCustomerCard("11");
    EXPECT_EQ(card.Caption(), "777.Картотека контрагенти");
    EXPECT_EQ(card.GetFormStyle(), ui::FormStyle::StayOnTop);
    EXPECT_FALSE(card.Modal());
    EXPECT_EQ(card.Num.Text(), "11");
    EXPECT_EQ(card.edName.Text(), "Бета");
    card.GoToKey("12");
    EXPECT_EQ(card.edName.Text(), "Гама");
    EXPECT_FALSE(card.btnVies.Visible());
    // The card came as a reference, not as an owned object, so the test closes it and does not
    // touch it afterwards.
    card.Close();

    // The handler must be registered before ShowNewCustomerCard, which does not return until the
    // modal card is closed. The card arrives already in the new state (1), with number and name
    // filled in.
    driver_.OnModal("FmKart_Customer", [&](ui::Form& f) {
        auto& c = dynamic_cast<TFmKart_Customer&>(f);
        EXPECT_EQ(c.KartState, 1);
        EXPECT_EQ(c.Num.Text(), "20");
        EXPECT_EQ(c.edName.Text(), "Нов клиент");
        driver_.SetText(c.edAddr, "София");
        driver_.Click(c.btnOK);
        // Saving does not end the modal card. Without this Close the call below would not return.
        c.Close();
    });
    EXPECT_TRUE(ShowNewCustomerCard("20", "Нов клиент"));
    EXPECT_EQ(Value("SELECT Addr FROM DBKart.Klienty WHERE Id = '20'").AsString(), "София");
}

TEST_P(CustomerCard, ALargeCardFileOpensWholeAndInOrder) {
    // Some megabytes of customers: the server sends them in several parts.
    constexpr int kCustomers = 30000;
    // The keys run from C00001 to C30000. The padding to five digits makes text order equal number
    // order, and the letter puts them after 10, 11 and 12.
    Exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
         std::to_string(kCustomers) +
         ") INSERT INTO DBKart.Klienty (Id, Text_Text, Addr, banka) SELECT printf('C%05d', i), "
         "'Клиент ' || i, 'ул. Граф Игнатиев ' || i || ', ет. 2, ап. ' || (i % 40), "
         "'Обединена българска банка, клон ' || (i % 300) FROM n");
    auto card = Open();
    // The walk passes over 30003 rows. With the controls disabled the bound fields do not follow
    // each step.
    card->CDSKart.DisableControls();
    // The 3 are the customers from SetUp.
    EXPECT_EQ(card->CDSKart.RecordCount(), kCustomers + 3);
    std::string previous;
    // The counter starts at -2 so that it equals the number in the key: rows 10, 11 and 12 get -2,
    // -1 and 0, and C00001 gets 1.
    int outOfOrder = 0, wrongName = 0, i = -2; // C00001 is the fourth row
    for (card->CDSKart.First(); !card->CDSKart.Eof(); card->CDSKart.Next(), ++i) {
        const std::string id = card->CDSKart.FieldByName("Id").AsString();
        // The comparison is strict, so a row delivered twice counts as an error just like one out
        // of order. Errors are counted and checked once after the loop, which avoids thousands of
        // failure lines.
        outOfOrder += id > previous ? 0 : 1;
        previous = id;
        if (i > 0)
            wrongName +=
                card->CDSKart.FieldByName("Text_Text").AsString() == "Клиент " + std::to_string(i)
                    ? 0
                    : 1;
    }
    // Needed before the checks below, which read the bound name field and not the data set.
    card->CDSKart.EnableControls();
    EXPECT_EQ(outOfOrder, 0);
    EXPECT_EQ(wrongName, 0);
    // One jump close to the end and one back to the second row show that both ends of the loaded
    // file can be reached by key.
    card->GoToKey("C29999");
    EXPECT_EQ(card->edName.Text(), "Клиент 29999");
    card->GoToKey("11");
    EXPECT_EQ(card->edName.Text(), "Бета");
}

// The warehouse hook gets the number, the name and the invoice contact, Overwrite for an edited
// customer; a kept warehouse is said.
TEST_P(CustomerCard, HooksRunWhenTheirOwnersInstallThem) {
    int vies = 0;
    std::string warehouse;
    bool keep = false;
    // The second hook answers whether the warehouse was created. It reads keep by reference, so
    // changing the variable later changes the answer of the hook already installed.
    SetCustomerCardHooks({[&](TFmKart_Customer&) { ++vies; },
                          [&](const std::string& cust, const std::string& name,
                              const std::string& mol, bool overwrite) {
                              warehouse =
                                  cust + " " + name + " " + mol + (overwrite ? " edited" : " new");
                              return !keep;
                          }});
    {
        // The hooks are already installed here, yet the label stays hidden: it depends on the
        // setting, which is written before the next card is opened.
        auto off = Open();
        EXPECT_FALSE(off->lbAutoSkld.Visible());
    }
    common::SetNastr(4, 702, 777, 77, "1");
    auto card = Open();
    EXPECT_TRUE(card->lbAutoSkld.Visible());
    EXPECT_EQ(card->lbAutoSkld.Caption(),
              "Активирано е автоматично създаване на склад със същия номер");
    EXPECT_TRUE(card->btnVies.Visible());
    driver_.Click(card->btnVies);
    EXPECT_EQ(vies, 1);
    NewCustomer(*card, "17", "Зета");
    // substr counts bytes, not letters: "17 " takes 3, the four Cyrillic letters of the name take
    // 8 in UTF-8 and the space 1, together 12. Another name here needs another length.
    EXPECT_EQ(warehouse.substr(0, 12), "17 Зета ");
    EXPECT_EQ(warehouse.substr(warehouse.size() - 4), " new");
    EXPECT_EQ(driver_.Messages().size(), 0u);
    EditAndSave(*card, "10");
    EXPECT_EQ(warehouse.substr(0, 3), "10 ");
    EXPECT_NE(warehouse.find(" edited"), std::string::npos);
    keep = true;
    // The warning is a modal window, so its OK is queued before the save.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    NewCustomer(*card, "19", "Кси");
    // No answer left over proves that the window really came up and used the queued OK.
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(
        driver_.LastMessage(),
        "Грешка при опит за създаване на склад(не е създаден)!!!\r\n(съществува такъв склад)");
}

// "Нов" copies what the card shows; the receiver's address, identity card and EGN and what the
// card does not show (the e-mail) start empty.
TEST_P(CustomerCard, ANewCardStartsWithEmptyHiddenFields) {
    Exec("UPDATE DBKart.Klienty SET Sity = 'Русе', PolfaktPass = '645123987', PolfaktEgn = "
         "'7501010010', PolfaktAddr = 'ул. Лом 2', EMail = 'alfa@example.com' WHERE Id = '10'");
    auto card = Open();
    card->GoToKey("10");
    NewCustomer(*card, "18", "Ета");
    EXPECT_FALSE(card->Fl);
    // The town shows that the copy took place. Without this check the empty fields below would
    // also pass on a card that copied nothing.
    EXPECT_EQ(Value("SELECT Sity FROM DBKart.Klienty WHERE Id = '18'").AsString(), "Русе");
    EXPECT_EQ(card->edPolfaktPass.Text(), "");
    for (const char* hidden : {"PolfaktPass", "PolfaktEgn", "PolfaktAddr", "EMail"})
        EXPECT_EQ(Value(std::string("SELECT ") + hidden + " FROM DBKart.Klienty WHERE Id = '18'")
                      .AsString(),
                  "")
            << hidden;
}

// The card is not saved without a name or with a Bulgarian number that fails its check; the
// message names what is wrong and the field takes the focus.
TEST_P(CustomerCard, TheCardRefusesAnEmptyNameAndABadNumber) {
    struct Case {
        // A null Refusal means that the card must be saved.
        const char *Name, *Number, *Country, *Refusal;
    };
    // An empty country is checked like BG. By the public EIK rule 1*1 + 2*2 + ... + 8*8 = 204, and
    // 204 mod 11 = 6, so 123456786 passes and 123456789 does not. For the EGN 7501010010 the
    // weighted sum is 54, 54 mod 11 = 10, which counts as check digit 0, so the same number ending
    // in 1 fails. Eight digits fit neither kind, and a name of spaces counts as empty.
    const Case cases[] = {
        {"", "", "", "Липсва наименование на клиента!"},
        {"   ", "123456786", "", "Липсва наименование на клиента!"},
        {"Тета", "123456789", "", "Невалиден БУЛСТАТ или ЕГН"},
        {"Тета", "123456789", "BG", "Невалиден БУЛСТАТ или ЕГН"},
        {"Тета", "7501010011", "", "Невалиден БУЛСТАТ или ЕГН"},
        {"Тета", "12345678", "", "Невалиден БУЛСТАТ или ЕГН"},
        {"Тета", "123456786", "", nullptr},     // EIK
        {"Тета", "1234567860001", "", nullptr}, // a branch
        {"Тета", "7501010010", "", nullptr},    // EGN
        {"Тета", "DE811907980", "DE", nullptr}, // a foreign number is not checked
        {"Тета", "", "", nullptr},
    };
    // Each case gets a number of its own, so the count of stored rows below speaks for that case
    // alone.
    int no = 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Name) + "|" + c.Number + "|" + c.Country);
        auto card = Open();
        const std::string id = std::to_string(no++);
        driver_.Click(card->btnNew);
        driver_.SetText(card->Num, id);
        // A new card starts as a copy of the current one, so number and country are set even when
        // the case leaves them empty. Otherwise a value saved by an earlier case could be carried
        // over.
        driver_.SetText(card->edName, c.Name);
        driver_.SetText(card->edBulStat, c.Number);
        driver_.SetText(card->edStrana, c.Country);
        if (c.Refusal)
            driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.Click(card->btnOK);
        const double stored = Number("SELECT COUNT(*) FROM DBKart.Klienty WHERE Id = '" + id + "'");
        if (c.Refusal) {
            EXPECT_EQ(driver_.LastMessage(), c.Refusal);
            EXPECT_TRUE(card->Fl);
            EXPECT_EQ(stored, 0);
            ui::Control* focused = card->ActiveControl();
            // The expected field is picked by a word in the message: a refusal about the name
            // expects edName, the other one edBulStat. The casts give both branches one pointer
            // type.
            EXPECT_EQ(focused, std::string(c.Refusal).find("наименование") != std::string::npos
                                   ? static_cast<ui::Control*>(&card->edName)
                                   : static_cast<ui::Control*>(&card->edBulStat));
        } else {
            EXPECT_FALSE(card->Fl);
            EXPECT_EQ(stored, 1);
        }
        // Holds for both outcomes: a refusal has used its queued OK, and an accepted card had none
        // queued.
        EXPECT_EQ(driver_.PendingAnswers(), 0);
    }
}

// Esc closes the card file; with a card in edit it asks first: "Не" keeps the edit, "Да" drops
// it and closes.
TEST_P(CustomerCard, EscClosesTheCardFileAndAsksWhileACardIsInEdit) {
    auto card = Open();
    const std::string question =
        "Промените по картона не са записани. Сигурни ли сте, че желаете изход без запис?";
    driver_.Click(card->btnEdit);
    driver_.SetText(card->edName, "Алфа 2");
    // Each answer serves one question, so "No" and "Yes" are queued separately, each just before
    // its Esc.
    driver_.OnModal("MessageForm", driver_.PressButton("No"));
    driver_.PressKey(*card, ui::VK_ESCAPE);
    EXPECT_EQ(driver_.LastMessage(), question);
    EXPECT_TRUE(card->Visible());
    EXPECT_TRUE(card->Fl);
    EXPECT_EQ(card->edName.Text(), "Алфа 2");
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    driver_.PressKey(*card, ui::VK_ESCAPE);
    EXPECT_FALSE(card->Visible());
    EXPECT_FALSE(card->Fl);
    // Read from the table, because the closed card alone would not show whether the changed name
    // was stored.
    EXPECT_EQ(Value("SELECT Text_Text FROM DBKart.Klienty WHERE Id = '10'").AsString(), "Алфа");

    auto browsing = Open();
    // The earlier question is already in the list, so the check compares the count before and
    // after.
    const std::size_t said = driver_.Messages().size();
    driver_.PressKey(*browsing, ui::VK_ESCAPE);
    EXPECT_FALSE(browsing->Visible());
    EXPECT_EQ(driver_.Messages().size(), said);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// A user who may keep the customers but not the credit limits.
class CustomerCardLimitRefused : public CustomerCard {
protected:
    // Runs before the login, so the user and the one right exist when the session starts. The
    // right covers the customers' card, and nothing is granted for the limits.
    void Prepare(testkit::TestServer& server) override {
        server.AddUser(12, "Иван Петров", "x1234", false, {appserver::kDemoFirmId}, false);
        server.FirmExec("INSERT INTO DBPelva.Prava VALUES (12, 4, 702, 777);");
    }
    // The number, password and firm must match what Prepare registers, or the login fails.
    testkit::Login WhoLogsIn() const override { return {12, "x1234", appserver::kDemoFirmId}; }
};

TEST_P(CustomerCardLimitRefused, TheCustomerIsSavedAndTheFailureShown) {
    // The same two values that LimitSettings(true) sets, written straight into the settings table
    // before the card opens.
    Exec("INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES"
         " (4, 702, 756, 4, '1'), (4, 702, 756, 5, '500')");
    auto card = Open();
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    NewCustomer(*card, "15", "Делта");
    EXPECT_EQ(driver_.LastMessage(), "Грешка при задаване на кредитния лимит!");
    // The customer and the limit do not stand or fall together: the customer's row stays when the
    // limit is refused, and the edit ends as after a normal save.
    EXPECT_EQ(Value("SELECT Text_Text FROM DBKart.Klienty WHERE Id = '15'").AsString(), "Делта");
    EXPECT_EQ(Limit("15"), "(none)");
    EXPECT_FALSE(card->Fl);
}

// TEST_P bodies run only for an instantiated fixture. The derived fixture does not inherit this,
// so it needs its own line.
PELVA_BOTH_MODES(CustomerCard);
PELVA_BOTH_MODES(CustomerCardLimitRefused);

} // namespace customer_card_test
} // namespace catalogs
