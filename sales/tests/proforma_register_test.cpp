// The proforma-number prompt of the report dialogs and the proforma register window on both
// roads: the use notice and the date on closing, the unknown number, the pick list, and the
// delete that leaves the posted proforma.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/TFProfFakt.h"
#include "documents/DocumentServices.h"
#include "features/FeatureRegistry.h"
#include "features/FeatureTable.h"
#include "ledger/posting/DocumentStore.h"
#include "ledger/posting/PostingBuilders.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "reporting/NumberAsks.h"
#include "sales/SalesFeatures.h"
#include "sales/TFManipProf.h"
#include "sales/TProforma.h"
#include "sales/posting/ProformaRowViews.h"
#include "testing/FirmModes.h"

namespace sales {
namespace proforma_register_test {

// Works on a register of two proformas: 12, used by invoice 1500, and 13, not used. Tests reach it
// through the number prompt or the register window and queue the dialog answers before the call
// that opens the dialog, because that call returns only when the dialog is closed.
class ProformaRegister : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        RegisterSalesFeatures();
        // Customer 5 and currency 2 exist so that the codes in the two register rows can be turned
        // into names.
        Exec("INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text) VALUES ('5', 'Алфа ООД');"
             "INSERT OR REPLACE INTO DBKart.Wid_Valuta (Id, Text_Text) VALUES (2, 'Евро');"
             "INSERT INTO DBSys.F_Proformi (NDoc, NCust, Godina, Mesec, SAR1, SAR2, Used, Suma,"
             " UsedInFakt, VidVal, Data) VALUES"
             " ('12', '5', 2019, 5, 1, 1, 2, 120.5, '1500', '2', '2019-05-20'),"
             " ('13', '5', 2019, 5, 1, 2, 0, 80, '', '', '2019-05-21');");
    }
    // User 13 has every right, user 14 every right but those that write the register.
    void Prepare(testkit::TestServer& s) override {
        s.AddUser(13, "Мария", "x1234", false, {appserver::kDemoFirmId}, true);
        s.AddUser(14, "Петър", "x1234", false, {appserver::kDemoFirmId}, true);
        // The first right has the same three numbers, 2, 850 and 830, as the feature row that
        // opens the register window.
        s.FirmExec("DELETE FROM DBPelva.Prava WHERE Spotr_Id = 14 AND ((Spotr_L1 = 2 AND "
                   "Spotr_L2 = 850 AND Spotr_L3 = 830) OR (Spotr_L1 = 1 AND Spotr_L2 = 703))");
    }
    void TearDown() override {
        // Tests install lambdas that refer to their own local variables, so none may stay behind
        // in the shared services once a test is over.
        documents::Services().PickProformaOrPackList = nullptr;
        documents::Services().PickPackingList = nullptr;
        common::SetProformaPrompt(nullptr);
        FirmModes::TearDown();
    }
    std::vector<std::string> Numbers() {
        // Gives one string with all numbers joined, such as "12,13", not one entry for each
        // number. The inner query sorts them, and COALESCE turns an empty register into an empty
        // string.
        return {Value("SELECT COALESCE(GROUP_CONCAT(NDoc, ','), '') FROM (SELECT NDoc FROM "
                      "DBSys.F_Proformi ORDER BY NDoc)")
                    .AsString()};
    }
};

TEST_P(ProformaRegister, ThePromptReportsTheUseAndGivesTheDate) {
    const struct {
        const char* Typed;
        const char* Message; // "" none
        const char* Date;
        bool Ok; // closed with "ОК" (an unknown number is left with "Изход")
    } cases[] = {
        {"12", "Проформа-фактура N:12\r\n е използвана за издаването на фактура 1500!",
         "20.05.2019", true},
        {"13", "", "21.05.2019", true},
        {"77", "Номер:77 липсва в картотеката!", "", false},
        {"", "", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        // The driver keeps its messages from case to case, so each case counts only what it adds.
        const auto before = driver_.Messages().size();
        driver_.OnModal("TFProfFakt", [this, &c](ui::Form& f) {
            auto& d = static_cast<common::TFProfFakt&>(f);
            // The last argument of the call below is true, and the box for unused proformas must
            // then be visible and ticked.
            EXPECT_TRUE(d.OnlyNotUsed.Visible());
            EXPECT_TRUE(d.OnlyNotUsed.Checked());
            driver_.SetText(d.NIzpE, c.Typed);
            driver_.Click(c.Ok ? d.BitBtn1 : d.BitBtn2);
        });
        // An answer is queued only where a message is due; the check for pending answers at the
        // end then proves that it really came.
        if (*c.Message)
            driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        std::string number;
        EXPECT_EQ(reporting::AskProformaNumber("Проформи", number, true), c.Ok);
        // The result is the number, a zero character and the date, so "12" gives 2 + 1 + 10
        // characters. The zero is added as a char, because inside a text literal it would end the
        // string. With no date the zero still stands.
        EXPECT_EQ(number, std::string(c.Typed) + '\0' + c.Date);
        ASSERT_EQ(driver_.Messages().size(), before + (*c.Message ? 1 : 0));
        if (*c.Message) {
            EXPECT_EQ(driver_.LastMessage(), c.Message);
        }
        EXPECT_EQ(driver_.PendingAnswers(), 0);
    }
}

TEST_P(ProformaRegister, F10PicksANumberAndClosesWithOk) {
    std::vector<std::string> asked;
    // The empty table name in the expected call stands for the proforma register, and the empty
    // customer for no limit by customer.
    documents::Services().PickProformaOrPackList =
        [&asked](std::string& n, bool hideUsed, const std::string& table, const std::string& cust) {
            asked.push_back(table + "|" + cust + (hideUsed ? "|hide" : "|all"));
            n = "13";
            return true;
        };
    driver_.OnModal("TFProfFakt", [this](ui::Form& f) {
        auto& d = static_cast<common::TFProfFakt&>(f);
        // The handler presses no button: the key alone has to pick the number and close the prompt
        // as confirmed.
        driver_.PressKey(f, ui::VK_F10);
        EXPECT_EQ(d.NIzpE.Text(), "13");
    });
    std::string number;
    EXPECT_TRUE(reporting::AskProformaNumber("Проформи", number, false));
    // With false as the last argument the number comes back alone, without the zero character and
    // the date.
    EXPECT_EQ(number, "13");
    EXPECT_EQ(asked, std::vector<std::string>{"||hide"});
}

// Over the packing lists the prompt offers the packing-list pick, not the proforma register's.
TEST_P(ProformaRegister, F10OverThePackingListsPicksAPackingList) {
    Exec("INSERT INTO DBSys.F_PackList (NDoc, Cust, DData, Sar1, Sar2) VALUES"
         " ('P7', '5', '2019-05-22', 10, 20);");
    // Stays false unless the proforma list is called, which would be the wrong list here.
    bool proformaAsked = false;
    documents::Services().PickProformaOrPackList =
        [&proformaAsked](std::string&, bool, const std::string&, const std::string&) {
            proformaAsked = true;
            return false;
        };
    documents::Services().PickPackingList = [](const std::string&, std::string& r) {
        r = "P7";
        return true;
    };
    driver_.OnModal("TFProfFakt", [this](ui::Form& f) {
        auto& d = static_cast<common::TFProfFakt&>(f);
        // Has to be set before the key is pressed, since the table decides which pick list F10
        // opens.
        d.TBL = "F_PackList";
        driver_.PressKey(f, ui::VK_F10);
        EXPECT_EQ(d.NIzpE.Text(), "P7");
    });
    std::string number;
    EXPECT_TRUE(reporting::AskProformaNumber("Пакетажни листи", number, false));
    // Only the number itself is compared; whatever follows it is left open.
    EXPECT_EQ(number.substr(0, 2), "P7");
    EXPECT_FALSE(proformaAsked);
}

TEST_P(ProformaRegister, WithoutThePickListTheNumberIsTyped) {
    driver_.OnModal("TFProfFakt", [this](ui::Form& f) {
        auto& d = static_cast<common::TFProfFakt&>(f);
        // This test installs no pick list, so the double click must leave the field empty and the
        // prompt usable.
        driver_.DblClick(d.NIzpE);
        EXPECT_EQ(d.NIzpE.Text(), "");
        driver_.Click(d.BitBtn2);
    });
    std::string number;
    EXPECT_FALSE(reporting::AskProformaNumber("Проформи", number, false));
}

TEST_P(ProformaRegister, TheFeatureRowOpensTheRegisterWithItsLookups) {
    const features::FeatureRow* row = nullptr;
    for (const auto& r : features::FeatureTable::Builtin().Rows())
        if (r.Menu1 == 2 && r.Menu2 == 850 && r.Feature == 830)
            row = &r;
    // Stops the test when the row is not found, because the pointer is used right after.
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(features::FeatureTargetBuilt(*row));
    auto w = ui::MakeForm<TFManipProf>();
    ASSERT_TRUE(w->TProf);
    data::DataSet& t = *w->TProf;
    t.First();
    EXPECT_EQ(t.FieldByName("NDoc").AsString(), "12");
    // The register row holds only the codes 5 and 2; the names are looked up in the customer and
    // currency tables.
    EXPECT_EQ(t.FieldByName("KlName").AsString(), "Алфа ООД");
    EXPECT_EQ(t.FieldByName("ValTxt").AsString(), "Евро");
    EXPECT_EQ(t.FieldByName("UsedInFakt").AsString(), "1500");
    EXPECT_EQ(w->DBGrid1.Columns().size(), 12u);
    // The raw currency code is the tenth column and stays hidden, since ValTxt gives its name.
    EXPECT_FALSE(w->DBGrid1.Columns()[9].Visible); // VidVal
}

TEST_P(ProformaRegister, DeleteAsksAndLeavesThePostedProforma) {
    ledger::SaveRequest r;
    r.Ned = kProformaDoc;
    r.User = 1;
    r.DataSch = core::EncodeDate(2019, 5, 20);
    // All places start empty and only the needed ones are filled; positions count from 1, hence
    // the minus one.
    std::vector<std::string> header(proforma_rows::HeaderRow::kSize);
    header[proforma_rows::HeaderRow::Field::SchDate.Pos - 1] = "20.05.2019";
    header[proforma_rows::HeaderRow::Field::DocDate.Pos - 1] = "20.05.2019";
    header[proforma_rows::HeaderRow::Field::ENDoc.Pos - 1] = "99";
    header[proforma_rows::HeaderRow::Field::CustId.Pos - 1] = "5";
    r.Rows.push_back({1, proforma_rows::kHeader, header});
    r.Rows.push_back({2, proforma_rows::kText, {"Текст", "1"}});
    ledger::DocumentStore(*Server().OpenFirm()).Save(r);
    Exec("DELETE FROM DBSys.F_Proformi WHERE NDoc = '99';"); // its register row aside
    // Adds up the rows of proforma documents in both tables, so the result does not depend on how
    // they are shared between the two.
    const auto stored = [this] {
        return Number("SELECT COUNT(*) FROM DbSysD.SYS_VR_D WHERE NED = 628") +
               Number("SELECT COUNT(*) FROM DbSysA.SYS_VR_A WHERE NED = 628");
    };
    const double before = stored();
    // Without stored rows the later comparison would hold as 0 = 0 and prove nothing.
    ASSERT_GT(before, 0);

    auto w = ui::MakeForm<TFManipProf>();
    w->Show();
    // Answering No must leave both rows in place.
    driver_.OnModal("MessageForm", driver_.PressButton("No"));
    driver_.Click(w->BitBtn1);
    EXPECT_EQ(driver_.LastMessage(), "Сигурни ли сте, че желаете изтриване?");
    EXPECT_EQ(Numbers(), std::vector<std::string>{"12,13"});

    // The window stands on the first row, so Yes removes 12. The window's own table must follow
    // too, which the record count shows.
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    driver_.Click(w->BitBtn1);
    EXPECT_EQ(Numbers(), std::vector<std::string>{"13"});
    EXPECT_EQ(w->TProf->RecordCount(), 1);
    // The delete touches the register only; the posted rows keep their count.
    EXPECT_EQ(stored(), before);

    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    driver_.Click(w->BitBtn1);
    EXPECT_EQ(Numbers(), std::vector<std::string>{""});
    const auto shown = driver_.Messages().size();
    driver_.Click(w->BitBtn1); // an empty register: nothing asked
    EXPECT_EQ(driver_.Messages().size(), shown);
}

TEST_P(ProformaRegister, TheDeleteNeedsTheRegistersRight) {
    // The new login must come before the window is made. The block closes this window before the
    // next user logs in.
    Relogin({14, "x1234"});
    {
        auto w = ui::MakeForm<TFManipProf>();
        w->Show();
        // Two messages are expected: the question, answered Yes, and then the refusal, which names
        // the register's table.
        driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.Click(w->BitBtn1);
        EXPECT_NE(driver_.LastMessage().find("F_Proformi"), std::string::npos)
            << driver_.LastMessage();
        EXPECT_EQ(Numbers(), std::vector<std::string>{"12,13"});
    }
    // The same steps under a user who has the right succeed, so the refusal above was due to the
    // right alone.
    Relogin({13, "x1234"});
    auto w = ui::MakeForm<TFManipProf>();
    w->Show();
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    driver_.Click(w->BitBtn1);
    EXPECT_EQ(Numbers(), std::vector<std::string>{"13"});
}

// Runs every TEST_P of this fixture in both modes.
PELVA_BOTH_MODES(ProformaRegister);

} // namespace proforma_register_test
} // namespace sales
