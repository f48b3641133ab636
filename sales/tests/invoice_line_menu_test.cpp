// The line-kind menu of the sales documents through the program's question, with and without
// the consignment flag and the user's preselected button, and the check of the invoice
// header's codes on both roads.
#include <gtest/gtest.h>

#include <string>

#include "common/ClientSession.h"
#include "common/LineKindMenu.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "platform/ui/StringList.h"
#include "sales/TFmMenuForFakt.h"
#include "testing/FirmModes.h"

namespace sales {
namespace invoice_line_menu_test {

class InvoiceLineMenu : public testkit::FirmModes {
protected:
    // The session outlives a single test, so the flags and the filter that could alter the menu
    // are put into a known state here.
    void SetUp() override {
        FirmModes::SetUp();
        InstallLineKindMenu();
        common::CurrentSession().ConsiEntryFL = false;
        common::CurrentSession().Nastr_1_703_789_919 = false;
        common::CurrentSession().UserFilter.clear();
    }
    void TearDown() override {
        // An empty factory takes the menu out again, so tests that run later in the same process
        // do not get it.
        common::SetLineKindMenuFactory({});
        common::CurrentSession().ConsiEntryFL = false;
        FirmModes::TearDown();
    }
    // The kind chosen with the button (or Esc when empty).
    int Choose(const std::string& button) {
        // The answer is queued before ChooseLineKind because that call returns only after the menu
        // has closed. The button name is captured by value, since the handler runs later.
        driver_.OnModal("FmMenuForFakt", [this, button](ui::Form& form) {
            if (button.empty()) {
                driver_.PressKey(form, ui::VK_ESCAPE);
                return;
            }
            ui::Control* c = form.FindControl(button);
            // A failed assertion here leaves only the handler, not the test, so the menu would
            // still be open at that point.
            ASSERT_NE(c, nullptr) << button;
            driver_.Click(*c);
        });
        return common::ChooseLineKind(true, true, true, true, true, true, true, "Продажба на ...",
                                      true, "", nullptr);
    }
    // Writes one setting under the fixed key 1/703/789; d is the setting's number within it. The
    // row goes straight into the database, so it has to be there before the form that reads it is
    // made.
    void Setting(int d, const std::string& value) {
        Server().OpenFirm()->Db().Execute("INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, "
                                          "VidNastr, Nastr) VALUES (1, 703, 789, ?, ?)",
                                          {d, value});
    }
};

// The consignment flag changes two buttons: btnMat goes from 200 to 9751 and btnStok from 205 to
// 9752. The others keep their kinds, and Esc gives the same 500 as btnExit.
TEST_P(InvoiceLineMenu, ButtonsGiveTheirKinds) {
    const struct {
        const char* Button;
        int Plain;
        int Consignment;
    } cases[] = {{"btnMat", 200, 9751}, {"btnStok", 205, 9752},    {"btnGP", 210, 210},
                 {"btnDMA", 215, 215},  {"btnProt", 220, 220},     {"BtnConsi", 9751, 9751},
                 {"btnUsl", 300, 300},  {"btnFreetext", 400, 400}, {"btnExit", 500, 500},
                 {"", 500, 500}};
    for (const bool consi : {false, true}) {
        common::CurrentSession().ConsiEntryFL = consi;
        for (const auto& c : cases)
            EXPECT_EQ(Choose(c.Button), consi ? c.Consignment : c.Plain)
                << c.Button << " " << consi;
    }
    // The ten cases run twice. No answer may be left over, which shows that each choice really
    // opened the menu.
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(InvoiceLineMenu, PreselectedButtonOfTheUser) {
    auto& s = common::CurrentSession();
    {
        // Without a setting the focus is on btnStok, but Ctag stays 0: a default focus is not a
        // preselected kind.
        auto menu = ui::MakeForm<TFmMenuForFakt>();
        EXPECT_EQ(menu->ActiveControl(), &menu->btnStok);
        EXPECT_EQ(menu->Ctag, 0);
    }
    // The setting's number is 1000 plus the user's number, so a negative user number would write a
    // setting outside that range.
    ASSERT_GE(s.CurrentUserNo, 0);
    Setting(1000 + s.CurrentUserNo, "btnUsl");
    // A new menu is made after the setting is written. Ctag then holds 300, the same kind that a
    // click on btnUsl gives.
    auto menu = ui::MakeForm<TFmMenuForFakt>();
    EXPECT_EQ(menu->ActiveControl(), &menu->btnUsl);
    EXPECT_EQ(menu->Ctag, 300);
}

class HeaderCodes : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        // Deal 2 exists but has no row in the combinations table, so the test can get the
        // combination error without the unknown-deal error.
        Exec("INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text) VALUES ('15', 'Клиент');"
             "INSERT OR REPLACE INTO DBKart.DDS_SDELKI (SDID, SDELKA_Text) VALUES (1, 'Местна'),"
             " (2, 'Износ');"
             "DELETE FROM DBKart.Sdelki_fakt;"
             "INSERT INTO DBKart.Sdelki_fakt (Sdelki, VidDoc) VALUES (1, 1);"
             "INSERT OR REPLACE INTO DBKart.NachPl (Id, Text_Text) VALUES ('1', 'В брой');"
             "INSERT OR REPLACE INTO DBKart.Wid_Valuta (Id, Text_Text) VALUES (975, 'Лев');");
    }
    int Check(const std::string& codes) {
        // The list starts with an old line that appears in none of the expected results. This
        // proves that the check replaces the list and does not append to it.
        errors_.Assign({"стар ред"});
        return ValidateInvoiceHeaderCodes(codes, errors_);
    }
    ui::StringList errors_;
};

// The codes come one per line in the order customer, deal, document kind, payment, currency, with
// either kind of line end. An unknown deal such as "1a" gives two lines, its own and the
// combination's, while an unknown document kind shows up only through the combination. The result
// is 1 however many lines there are; empty input gives all five.
TEST_P(HeaderCodes, OneLinePerMissingCode) {
    const std::string pair = "Не съществува комбинацията \"Вид документ\"";
    const struct {
        const char* Codes;
        std::vector<std::string> Errors;
    } cases[] = {
        {"15\r\n1\r\n1\r\n1\r\n975", {}},
        {"15\n1\n1\n1\n975", {}},
        {"15\r\n1\r\n1\r\n1\r\nXXX", {"Не съществува вид валута XXX"}},
        {"15\r\n2\r\n1\r\n1\r\n975", {pair + "1 \"Вид сделка\"2"}},
        {"15\r\n1a\r\n1\r\n1\r\n975",
         {"Не съществува вид сделка: 1a", pair + "1 \"Вид сделка\"1a"}},
        {"15\r\n1\r\nx\r\n1\r\n975", {pair + "x \"Вид сделка\"1"}},
        {"16\r\n1\r\n1\r\n9\r\n975",
         {"Не съществува номер на клиент: 16", "Не съществува начин на плащане 9"}},
        {"",
         {"Не съществува номер на клиент: ", "Не съществува вид сделка: ", pair + " \"Вид сделка\"",
          "Не съществува начин на плащане ", "Не съществува вид валута "}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Check(c.Codes), c.Errors.empty() ? 0 : 1) << c.Codes;
        EXPECT_EQ(errors_.Strings(), c.Errors) << c.Codes;
    }
}

PELVA_BOTH_MODES(InvoiceLineMenu);
PELVA_BOTH_MODES(HeaderCodes);

} // namespace invoice_line_menu_test
} // namespace sales
