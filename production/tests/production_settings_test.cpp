// The production settings window on both roads: the issue group stored as "_30" or an account,
// the auxiliary account rows saved with the settings in one transaction and refused whole when
// an account repeats, the account-row dialog's checks, and the expense kind of a material group.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "production/Launchers.h"
#include "production/costs/TProNasForm.h"
#include "production/costs/TSmetkaForm.h"
#include "testing/FirmModes.h"

namespace production {
namespace production_settings_test {

// The tests drive the settings window and then read the tables directly, so a value is checked as
// stored and not as the window shows it. Zapis is the point where the window saves: before it
// nothing may reach the database, and when it returns false everything must be as it was.
class ProductionSettings : public testkit::FirmModes {
protected:
    // User 21 has every right of the firm.
    void Prepare(testkit::TestServer& s) override {
        s.AddUser(21, "Петър", "x1234", false, {appserver::kDemoFirmId}, true);
    }
    std::string Setting(int kind) {
        const data::Value v = Value("SELECT Nastr FROM DBSys.ASYS WHERE VidRab = 6 AND SubRab = "
                                    "30 AND Nomer = 311 AND VidNastr = ?",
                                    {kind});
        return v.IsNull() ? "<none>" : v.AsString();
    }
    // Puts the whole table into one string, such as "612:name>611 613:name>611", so that a single
    // comparison catches a missing, extra or changed row. The inner ORDER BY makes the string
    // independent of the order of insertion; an empty table gives NULL and so an empty string.
    std::string AuxRows() {
        const data::Value v = Value("SELECT group_concat(Smetka || ':' || Text1 || '>' || "
                                    "ZakrivaSe, ' ') FROM (SELECT * FROM DBProd.SmSpomPro ORDER "
                                    "BY Smetka)");
        return v.IsNull() ? "" : v.AsString();
    }
    // The next account-row dialog filled and confirmed.
    void AnswerRow(const std::string& account, const std::string& text,
                   const std::string& closing) {
        // The answer must be queued before the click that opens the dialog. The texts are captured
        // by value because the handler runs after this method has returned. Calling OKBtnClick
        // runs the dialog's own checks, so a row that they refuse would not be added.
        driver_.OnModal("SmetkaForm", [account, text, closing](ui::Form& form) {
            auto& f = dynamic_cast<TSmetkaForm&>(form);
            f.SmetkaE.SetText(account);
            f.TextE.SetText(text);
            f.ZakrivaE.SetText(closing);
            f.OKBtnClick();
        });
    }
};

TEST_P(ProductionSettings, TheIssueGroupStoresTheCatalogueMarkOrTheAccount) {
    {
        auto f = ui::MakeForm<TProNasForm>();
        // With nothing stored yet, the window starts on the account choice, item 1.
        EXPECT_EQ(f->RGIzp.ItemIndex(), 1);
        driver_.Select(f->RGIzp, 0);
        EXPECT_FALSE(f->PanIzp.Visible());
        EXPECT_TRUE(f->EdFilter.Visible());
        driver_.SetText(f->EdFilter, "");
        EXPECT_TRUE(f->Zapis());
    }
    EXPECT_EQ(Setting(11), "_30");
    EXPECT_EQ(Setting(5555), "");
    {
        // A new window is made so that the values come from the database and not from the first
        // window's controls.
        auto f = ui::MakeForm<TProNasForm>();
        f->Show();
        EXPECT_EQ(f->RGIzp.ItemIndex(), 0);
        EXPECT_EQ(f->EdFilter.Text(), "30%");
        driver_.Select(f->RGIzp, 1);
        EXPECT_TRUE(f->PanIzp.Visible());
        EXPECT_EQ(f->EdIzp.Text(), "");
        driver_.Focus(f->EdIzp);
        driver_.SetText(f->EdIzp, "611");
        // The account's name is looked up when the focus leaves the field, so the move to EdPro is
        // what fills the caption.
        driver_.Focus(f->EdPro);
        EXPECT_EQ(f->LbIzp.Caption(), "Разходи за основна дейност");
        EXPECT_TRUE(f->Zapis());
    }
    // The account and the mark "_30" share setting 11, so saving one replaces the other.
    EXPECT_EQ(Setting(11), "611");
    auto f = ui::MakeForm<TProNasForm>();
    EXPECT_EQ(f->EdIzp.Text(), "611");
    // On opening, the name is filled from the stored account without any change of focus.
    EXPECT_EQ(f->LbIzp.Caption(), "Разходи за основна дейност");
}

TEST_P(ProductionSettings, ARefusedFilterOrAnUnknownAccountWritesNothing) {
    auto f = ui::MakeForm<TProNasForm>();
    f->Show();
    driver_.Select(f->RGIzp, 0);
    driver_.SetText(f->EdFilter, "30'; --");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_FALSE(f->Zapis());
    EXPECT_EQ(driver_.LastMessage(), "Невалиден филтър на статиите!");
    // The choice of the catalogue alone would have stored "_30" here. The refused filter stops the
    // whole save, not just its own setting.
    EXPECT_EQ(Setting(11), "<none>");

    driver_.Focus(f->EdPro);
    driver_.SetText(f->EdPro, "999");
    // The account is checked when the focus leaves EdPro, so the answer to the message has to be
    // queued before the move to EdGP.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.Focus(f->EdGP);
    EXPECT_EQ(driver_.LastMessage(), "Не съществува такава сметка!");
    // The focus goes back to the refused field, so the wrong account cannot be left behind
    // unnoticed.
    EXPECT_EQ(f->ActiveControl(), &f->EdPro);
}

TEST_P(ProductionSettings, AuxiliaryRowsAreSavedWithTheSettingsAndARepeatWritesNothing) {
    {
        auto f = ui::MakeForm<TProNasForm>();
        driver_.Click(f->CBSpom);
        EXPECT_TRUE(f->PanSP.Visible());
        AnswerRow("612", "Ремонтна работилница", "611");
        driver_.Click(f->BtnNewSP);
        AnswerRow("613", "", "611");
        driver_.Click(f->BtnNewSP);
        driver_.SetText(f->EdProSP, "612");
        EXPECT_TRUE(f->Zapis());
    }
    const std::string saved =
        "612:Ремонтна работилница>611 613:Разходи за придобиване на дълготрайни активи>611";
    EXPECT_EQ(AuxRows(), saved);
    EXPECT_EQ(Setting(1), "True");
    // Setting 22 holds the account typed in EdProSP, and setting 1 the state of the CBSpom box.
    EXPECT_EQ(Setting(22), "612");

    auto f = ui::MakeForm<TProNasForm>();
    EXPECT_TRUE(f->CBSpom.Checked());
    EXPECT_EQ(f->SPRows.RecordCount(), 2);
    // The window is put on the other page first, so that the check of the active page below proves
    // that the refusal itself brought the user to the repeated rows.
    f->PageControl1.SetActivePage(&f->TabOsn);
    // The row dialog accepts 612 a second time; the repeat is found only at Zapis, when the rows
    // are looked at together.
    AnswerRow("612", "Отново", "611");
    driver_.Click(f->BtnNewSP);
    // Two more settings are changed beside the repeated row. After the refusal they must still
    // read "612" and "False", as the first save left them.
    driver_.SetText(f->EdProSP, "613");
    driver_.Click(f->CB99);
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_FALSE(f->Zapis());
    EXPECT_EQ(driver_.LastMessage(), "Има повтарящи се редове");
    EXPECT_EQ(f->PageControl1.ActivePage(), &f->TabSP);
    EXPECT_EQ(AuxRows(), saved);
    EXPECT_EQ(Setting(22), "612");
    EXPECT_EQ(Setting(99), "False");
}

TEST_P(ProductionSettings, TheMainRowsAreWrittenOnlyAtSave) {
    auto f = ui::MakeForm<TProNasForm>();
    AnswerRow("611", "", "");
    driver_.Click(f->BtnNewOsn);
    // The confirmed row is so far only in the window's own list.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DBProd.SmOsnPro").AsInteger(), 0);
    // Esc leaves the window as "Изход" does: nothing written.
    driver_.PressKey(*f, ui::VK_ESCAPE);
    EXPECT_EQ(f->ModalResult(), ui::mrCancel);
    // The window is destroyed before the second count, so that a write made on its way out would
    // be seen too.
    f.reset();
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DBProd.SmOsnPro").AsInteger(), 0);
    f = ui::MakeForm<TProNasForm>();
    AnswerRow("611", "", "");
    driver_.Click(f->BtnNewOsn);
    EXPECT_TRUE(f->Zapis());
    EXPECT_EQ(Value("SELECT Smetka || ':' || Text1 FROM DBProd.SmOsnPro").AsString(),
              "611:Разходи за основна дейност");
}

TEST_P(ProductionSettings, WithoutTheRightOfTheSettingsTheServerWritesNothing) {
    Relogin({21, "x1234"});
    // The right is taken away after the login and before the window is made. The window still
    // opens and accepts a row, and the refusal comes at Zapis.
    Exec("DELETE FROM DBPelva.Prava WHERE Spotr_Id = 21 AND Spotr_L1 = 6 AND Spotr_L2 = 30 AND "
         "Spotr_L3 = 311");
    auto f = ui::MakeForm<TProNasForm>();
    AnswerRow("611", "", "");
    driver_.Click(f->BtnNewOsn);
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_FALSE(f->Zapis());
    EXPECT_EQ(driver_.LastMessage(), "Нямате право да променяте настройките на производството!");
    // Both the settings and the account rows are checked, because they are saved together and must
    // be refused together.
    EXPECT_EQ(Setting(11), "<none>");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DBProd.SmOsnPro").AsInteger(), 0);
}

TEST_P(ProductionSettings, TheRowDialogChecksAccountTextAndClosingAccount) {
    struct Case {
        int Kind;
        std::string Account, Text, Closing, Message;
    };
    // Kind goes to the dialog's constructor. The first case fails on the account itself; the
    // second passes that check with 612 and fails because no closing account is given.
    for (const Case& c : {Case{1, "999", "", "", "Несъществуваща сметка 999?!?"},
                          Case{2, "612", "Ремонт", "", "Липсва направление за закриване."}}) {
        TSmetkaForm f(nullptr, c.Kind);
        f.SmetkaE.SetText(c.Account);
        f.TextE.SetText(c.Text);
        f.ZakrivaE.SetText(c.Closing);
        f.OKBtnClick();
        EXPECT_EQ(driver_.LastMessage(), c.Message);
        // mrNone means that the dialog is not closed by the failed check, so the typed values stay
        // for correction.
        EXPECT_EQ(f.ModalResult(), ui::mrNone);
    }
}

TEST_P(ProductionSettings, TheExpenseKindOfAGroupAndTheBasePriceOfAMaterial) {
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    // A group without a row gets the default kind 2 and a message telling the user so.
    EXPECT_EQ(GetExpenseKindOfMatGroup("77"), 2);
    EXPECT_EQ(driver_.LastMessage(),
              "Не същестува вид разход за група материали N 77 по подразбиране - 2 вид разход!");
    Exec("INSERT INTO DBProd.UkazMS (GrMat, StatID) VALUES ('77', '5'), ('78', 'x');"
         "INSERT INTO DBKart.MatBCena (MatID, BCena) VALUES ('M-1', '3.25'), ('M-2', '')");
    // The count is kept to show that the next two lookups are silent. Group 78 has a row whose
    // value is no number: it also falls back to 2, but without the message.
    const std::size_t shown = driver_.Messages().size();
    EXPECT_EQ(GetExpenseKindOfMatGroup("77"), 5);
    EXPECT_EQ(GetExpenseKindOfMatGroup("78"), 2);
    EXPECT_EQ(driver_.Messages().size(), shown);
    // The price is stored as text and converted. A material with no price row, such as M-3, gives
    // 0, so a caller cannot tell it from a price of 0.
    EXPECT_DOUBLE_EQ(GetMaterialBasePrice("M-1"), 3.25);
    EXPECT_DOUBLE_EQ(GetMaterialBasePrice("M-2"), 0);
    EXPECT_DOUBLE_EQ(GetMaterialBasePrice("M-3"), 0);
    EXPECT_DOUBLE_EQ(GetMaterialBasePrice(""), 0);
}

// Instantiates the suite for both modes; without it none of the tests above would run.
PELVA_BOTH_MODES(ProductionSettings);

} // namespace production_settings_test
} // namespace production
