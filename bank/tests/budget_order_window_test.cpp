// The budget payment order window on both roads: named templates saved and loaded whole, the
// payment kinds of the chosen organisation's account kind, the firm's data by "+", and the
// amount with its words.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bank/BankFeatures.h"
#include "bank/BudgetTemplates.h"
#include "bank/TBudjPlatejno_Frm.h"
#include "common/ClientSession.h"
#include "common/TFormHelp.h"
#include "features/FeatureRegistry.h"
#include "platform/ui/Application.h"
#include "testing/FirmModes.h"
#include "testing/PickLists.h"

namespace bank {
namespace budget_order_window_test {

// Drives the payment order window through a test driver and checks the result in its controls or
// in the database. SetUp puts the firm's data in the session before a window exists, and Open then
// builds the window through the feature registry. Modal boxes are answered by handlers that must
// be queued before the click or double click that opens them.
class BudgetOrderWindow : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        RegisterBankFeatures();
        auto& firm = common::CurrentSession().FirmData;
        firm["f_text"] = "Пелва ЕООД";
        firm["f_bulstat"] = "123456789";
        firm["fboss_egn"] = "7501010010";
        firm["fboss_text"] = "Иван Петров Иванов";
        // One field holds both bank values around a slash: the part before it is expected in Bkod
        // (RZBBBGSF), the part after it in BSM (BG18RZBB91550123456789).
        firm["f_bkodsm"] = "RZBBBGSF/BG18RZBB91550123456789";
    }
    TBudjPlatejno_Frm& Open() {
        const auto* factory = features::FindFeatureForm("TBudjPlatejno_Frm");
        EXPECT_NE(factory, nullptr);
        features::FeatureCall call;
        // A factory that built another kind of form would make this reference cast throw. The
        // window is returned by reference and not owned here, so the tests end with f.Close().
        auto& f = dynamic_cast<TBudjPlatejno_Frm&>((*factory)(&ui::App(), call));
        f.Show();
        return f;
    }
    // The next template name box answered with name (empty: left with "Изход").
    void AnswerName(const std::string& name) {
        // The handler runs later, when the box opens, so name is captured by value; a reference
        // would dangle once AnswerName has returned.
        driver_.OnModal("TUniBoxForm", [this, name](ui::Form& f) {
            if (name.empty()) {
                driver_.PressKey(f, ui::VK_ESCAPE);
                return;
            }
            driver_.SetText(*f.FindControl("Edit1"), name);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    }
    // Gives numbered values, so that a shifted field shows: prefix "b" puts "b3" at index 2, the
    // value expected in Adres. Three entries are then replaced by texts that are hard to store or
    // load.
    std::vector<std::string> Values(const std::string& prefix) {
        std::vector<std::string> v;
        for (int i = 1; i <= kTemplateValues; ++i)
            v.push_back(prefix + std::to_string(i));
        // Holds the very mark that joins the values. Without escaping it would split in two and
        // push the values after it one place on.
        v[10] = "а@@б";                     // Desc
        // The text of a list item, so loading it must also select that item, index 3.
        v[11] = "3 - наказ. постановление"; // VidDok
        v[12] = "Иванов, Петров\r\nи сие";  // ZadLice
        return v;
    }
};

TEST_P(BudgetOrderWindow, TemplatesKeepTheirValuesWholeAndLeaveTheRest) {
    auto& f = Open();
    EXPECT_EQ(f.GetFormStyle(), ui::FormStyle::MDIChild);
    EXPECT_EQ(f.BSM.Text(), "BG18RZBB91550123456789");
    EXPECT_EQ(f.Bkod.Text(), "RZBBBGSF");
    f.SetTemplateValues(Values("a"));
    EXPECT_EQ(f.VidDok.ItemIndex(), 3);
    AnswerName("Данъци");
    driver_.Click(f.BitBtn2);
    f.SetTemplateValues(Values("b"));
    // Differs from the first name by the case of one letter and must make a second template, not
    // overwrite the first. Hence the count of 2.
    AnswerName("данъци");
    driver_.Click(f.BitBtn2);
    EXPECT_EQ(Number("SELECT count(*) FROM DBKart.Plt_Budj"), 2);

    // An emptied window: the template's 24 values come back, the rest stays.
    f.SetTemplateValues(std::vector<std::string>(kTemplateValues, ""));
    // Controls outside the template. They get recognisable texts before the load and must still
    // hold them after it.
    const std::vector<std::pair<ui::Control*, std::string>> kept = {
        {&f.Data, "05.03.2024"},  {&f.Suma, "12.50"},         {&f.Slovom, "Дванадесет"},
        {&f.DocNum, "77"},        {&f.DocData, "01.02.2024"}, {&f.PerOt, "01.01.2024"},
        {&f.PerDo, "31.01.2024"}, {&f.DIzpal, "06.03.24"}};
    for (const auto& [c, text] : kept)
        c->SetText(text);
    AnswerName("Данъци");
    driver_.Click(f.BitBtn1);
    EXPECT_EQ(f.TemplateValues(), Values("a"));
    EXPECT_EQ(f.Desc.Text(), "а@@б");
    for (const auto& [c, text] : kept)
        EXPECT_EQ(c->Text(), text) << c->Name();

    // A cancelled name box and a name not stored change nothing.
    AnswerName("");
    driver_.Click(f.BitBtn1);
    AnswerName("Няма такъв");
    driver_.Click(f.BitBtn1);
    EXPECT_EQ(f.TemplateValues(), Values("a"));
    // The two loads before this one left the "a" values in place, so "b" can come from the
    // lower-case name alone. Loading matches case just as saving does.
    AnswerName("данъци");
    driver_.Click(f.BitBtn1);
    EXPECT_EQ(f.TemplateValues(), Values("b"));

    // A shorter stored template fills the fields it has.
    Exec("INSERT INTO DBKart.Plt_Budj (Text_Text, SUD) VALUES ('Кратък', 'Банка@@Клон')");
    AnswerName("Кратък");
    driver_.Click(f.BitBtn1);
    EXPECT_EQ(f.DoBanka.Text(), "Банка");
    EXPECT_EQ(f.DoKlon.Text(), "Клон");
    // The stored text has two parts, for DoBanka and DoKlon. The third value is missing, so Adres
    // keeps "b3" from the load before instead of being emptied.
    EXPECT_EQ(f.Adres.Text(), "b3");
    f.Close();
}

TEST_P(BudgetOrderWindow, PaymentKindsFollowTheChosenOrganisationsAccountKind) {
    // Wid_Ska ties the three tables together: the organisation points to account kind 2, and the
    // payment kinds are spread over 2, 1 and 0, so a wrong filter shows in the offered IDs. The
    // commas in the names must come through the picks whole.
    Exec("INSERT INTO DBKart.Wid_Budj_Ska (ID, Text_Text, WSka) VALUES ('1', 'Републикански',"
         " 'РБ'), ('2', 'Общински', 'ОБ');"
         "INSERT INTO DBKart.Budj_Org (ID, Wid_Ska, Text_Text, Banks, BIC, IBAN) VALUES"
         " ('10', '2', 'Община, Столична', 'СОБ', 'SOMBBGSF', 'BG11SOMB91308412345678');"
         "INSERT INTO DBKart.Wid_Pl (ID, Text_Text, Opisanie, Wid_Ska) VALUES"
         " ('442100', 'Данък, сгради', 'за 2024', '2'), ('110000', 'ДДС', 'внасяне', '1'),"
         " ('000001', 'Общо', 'без сметка', '0')");
    auto& f = Open();
    std::vector<std::string> offered;
    // Without a value to choose, the helper notes the offered IDs and the pick is cancelled. No
    // organisation is chosen yet, so the row with Wid_Ska '0' is the one expected.
    testkit::AnswerPickList(driver_, "ID", offered);
    f.ParagrafDblClick();
    EXPECT_EQ(offered, std::vector<std::string>{"000001"});

    // The organisations show the name of their account kind.
    std::vector<std::string> kinds;
    driver_.OnModal("FormHelp", [&](ui::Form& form) {
        auto& help = dynamic_cast<common::TFormHelp&>(form);
        for (help.CDSHelp.First(); !help.CDSHelp.Eof(); help.CDSHelp.Next())
            kinds.push_back(help.CDSHelp.FieldByName("WSka").AsString());
        // The loop above left the cursor past the last row, so the wanted organisation must be
        // found again before OK takes the current row.
        ASSERT_TRUE(help.CDSHelp.Locate("ID", {data::Value("10")}, {}));
        driver_.Click(help.OkBtn);
    });
    f.PlateteNaDblClick();
    EXPECT_EQ(kinds, std::vector<std::string>{"ОБ"});
    EXPECT_EQ(f.PlateteNa.Text(), "Община, Столична");
    EXPECT_EQ(f.ImeBankaPol.Text(), "СОБ");
    EXPECT_EQ(f.KodBankaPol.Text(), "SOMBBGSF");
    EXPECT_EQ(f.SmPol.Text(), "BG11SOMB91308412345678");
    EXPECT_EQ(f.Wid_Ska, "2");

    offered.clear();
    testkit::AnswerPickList(driver_, "ID", offered, data::Value("442100"));
    f.ParagrafDblClick();
    // 110000 belongs to kind 1 and 000001 to kind 0, so both drop out once the organisation has
    // set kind 2.
    EXPECT_EQ(offered, std::vector<std::string>{"442100"});
    EXPECT_EQ(f.Paragraf.Text(), "442100");
    EXPECT_EQ(f.VidPl.Text(), "442100");
    EXPECT_EQ(f.Osnovanie.Text(), "Данък, сгради");
    EXPECT_EQ(f.Desc.Text(), "за 2024");

    // A cancelled organisation pick still resets the account kind.
    offered.clear();
    testkit::AnswerPickList(driver_, "ID", offered);
    f.PlateteNaDblClick();
    // The key is reset while the old name stays visible, so Wid_Ska can't be inferred from the
    // text in PlateteNa.
    EXPECT_EQ(f.Wid_Ska, "0");
    EXPECT_EQ(f.PlateteNa.Text(), "Община, Столична");
    f.Close();
}

TEST_P(BudgetOrderWindow, PlusFillsTheFirmsDataAndTheAmountGetsItsWords) {
    Exec("INSERT INTO DBKart.Banks (ID, BIC, Text_text, Klon, addr) VALUES ('STSA', 'STSABGSF',"
         " 'ДСК', 'Плевен', 'ул. Дойран 1')");
    auto& f = Open();
    // The receiving bank's code becomes the payer's bank code too.
    std::vector<std::string> offered;
    testkit::AnswerPickList(driver_, "ID", offered, data::Value("STSA"));
    f.DoBankaDblClick();
    // The seeded ID (STSA) and BIC (STSABGSF) differ on purpose: Bkod must receive the ID.
    EXPECT_EQ(f.DoBanka.Text() + "/" + f.DoKlon.Text() + "/" + f.Adres.Text() + "/" + f.Bkod.Text(),
              "ДСК/Плевен/ул. Дойран 1/STSA");

    // Gives the next step something to clear: "+" in EGN must also empty Bulstat.
    driver_.SetText(f.Bulstat, "999");
    char32_t key = U'+';
    // The handler is called directly so that the key it changes can be read back. Setting it to 0
    // swallows the character; otherwise "+" would be typed into the field as well.
    f.EGN.OnKeyPress(f.EGN, key);
    EXPECT_EQ(key, 0u);
    EXPECT_EQ(f.EGN.Text(), "7501010010");
    EXPECT_EQ(f.Bulstat.Text(), "");
    EXPECT_EQ(f.ZadLice.Text(), "Иван Петров Иванов");
    // The last call zeroed key, so it must be set again before it is reused.
    key = U'+';
    f.Nar.OnKeyPress(f.Nar, key);
    EXPECT_EQ(f.Nar.Text(), "Пелва ЕООД");
    key = U'+';
    f.Bulstat.OnKeyPress(f.Bulstat, key);
    EXPECT_EQ(f.Bulstat.Text(), "123456789");

    // A decimal comma is accepted: leaving the field rewrites "1234,5" as "1234.50" and takes the
    // words from that amount.
    driver_.SetText(f.Suma, "1234,5");
    f.SumaExit();
    EXPECT_EQ(f.Suma.Text(), "1234.50");
    EXPECT_EQ(f.Slovom.Text(), "Хиляда двеста тридесет и четири лева и 50 стотинки");
    // Zero, nothing and two decimal points are all refused. The typed text stays for correction,
    // and the words of the last good amount stay too.
    for (const char* typed : {"0", "", "1.2.3"}) {
        SCOPED_TRACE(typed);
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.SetText(f.Suma, typed);
        f.SumaExit();
        EXPECT_EQ(driver_.LastMessage(), "Невалидна стойност!");
        EXPECT_EQ(f.Suma.Text(), typed);
        EXPECT_EQ(f.Slovom.Text(), "Хиляда двеста тридесет и четири лева и 50 стотинки");
    }
    f.Close();
}

TEST_P(BudgetOrderWindow, TheVatPeriodOfTheWorkingYearGivesBothDates) {
    const int year = 2024;
    for (int month = 1; month <= 12; ++month)
        Exec("INSERT INTO DBSys.DDS_Period (PYear, PID, PStart, PFinish) VALUES (2024, " +
             std::to_string(month) + ", date('2024-01-01', '+" + std::to_string(month - 1) +
             " months'), date('2024-01-01', '+" + std::to_string(month) + " months', '-1 day'))");
    // Has the same PID in another year. A list that ignored the working year would offer 13
    // periods instead of 12 and could return the dates of 2023.
    Exec("INSERT INTO DBSys.DDS_Period (PYear, PID, PStart, PFinish) VALUES (2023, 3,"
         " '2023-03-01', '2023-03-31')");
    common::CurrentSession().WorkYear = year;
    auto& f = Open();
    std::vector<std::string> offered;
    testkit::AnswerPickList(driver_, "PID", offered, data::Value(3));
    // Picking from the end date fills both dates; the cancelled pick below starts from the other
    // date.
    f.PerDo.OnDblClick(f.PerDo);
    EXPECT_EQ(offered.size(), 12u);
    EXPECT_EQ(f.PerOt.Text(), "01.03." + std::to_string(year));
    EXPECT_EQ(f.PerDo.Text(), "31.03." + std::to_string(year));
    // A cancelled list keeps the dates.
    testkit::AnswerPickList(driver_, "PID", offered);
    f.PerOtDblClick();
    EXPECT_EQ(f.PerOt.Text(), "01.03." + std::to_string(year));
    f.Close();
}

PELVA_BOTH_MODES(BudgetOrderWindow);

TEST(BudgetTemplates, ValuesSurviveTheJoining) {
    // Each value is a trap for the joining: the mark itself, a single "@" on either side of a
    // join, a real line break, a backslash followed by "n" that must not become one, and a last
    // empty value that must not be dropped.
    const std::vector<std::string> values = {"а@@б", "x@", "@y", "ред\r\nдва", "c:\\n", ""};
    const std::string sud = EncodeTemplate(values);
    EXPECT_EQ(DecodeTemplate(sud), values);
    // A template written without escapes reads as joined.
    EXPECT_EQ(DecodeTemplate("Банка@@Клон"), (std::vector<std::string>{"Банка", "Клон"}));
}

} // namespace budget_order_window_test
} // namespace bank
