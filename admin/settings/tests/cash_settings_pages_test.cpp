// The cash pages on both roads: "Каса II" checks its account, layout and cashier in order and
// writes the cash account into every posting scheme of the receipts; the fourth layout of the
// currency cash is kept; the administrator's receipt settings are refused to a clerk with nothing
// of the page written.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "admin/settings/TForm881.h"
#include "common/CatalogLookupImpl.h"
#include "common/Settings.h"
#include "ledger/AccountLookups.h"
#include "platform/ui/Controls.h"
#include "testing/FirmModes.h"

namespace admin {
namespace cash_settings_pages_test {

class CashSettingsPages : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        server.AddUser(12, "Иван Петров", "x1234"); // every right, no administrator
    }
    void SetUp() override {
        FirmModes::SetUp();
        common::SetCatalogLookup(&lookup_);
    }
    void TearDown() override {
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }
    void OnPage(const std::string& caption,
                const std::function<void(TForm881&, SettingsPageView&)>& act) {
        driver_.OnModal("Form881", [caption, act](ui::Form& form) {
            auto& f = static_cast<TForm881&>(form);
            f.ASelectPage(f.AFindPage(caption));
            act(f, *f.PageByCaption(caption));
            f.ForgetTypedWork();
            form.SetModalResult(ui::mrCancel);
        });
        ui::MakeForm<TForm881>()->ShowModal();
    }
    ui::ComboBox& Combo(SettingsPageView& p, const char* name) {
        return static_cast<ui::ComboBox&>(*p.Find(name));
    }
    std::string Stored(int a, int b, int c, int d) {
        const data::Value v = Value("SELECT Nastr FROM DBSys.ASYS WHERE VidRab = ? AND SubRab = ? "
                                    "AND Nomer = ? AND VidNastr = ?",
                                    {a, b, c, d});
        return v.IsNull() ? "<none>" : v.AsString();
    }
    std::string Schemes() {
        return Value("SELECT group_concat(Id || ':' || COALESCE(Smetka, '-') || ':' || MSmetka, "
                     "' ') FROM (SELECT * FROM DBKart.PKON501 ORDER BY Id)")
            .AsString();
    }

    common::CatalogLookupImpl lookup_;
};

TEST_P(CashSettingsPages, TheCashAccountGoesIntoEveryReceiptSchemeAndTheIntermediateStays) {
    Exec("INSERT INTO DBKart.PKON501 (Id, Text_Text, Vari, MSmetka) VALUES ('1', 'Каса', '', "
         "'4221'), ('2', 'Банка', '', '');"
         "INSERT INTO DBPelva.MS (Ms_id, MS_Text) VALUES ('5011234', 'Каса на обекта')");
    driver_.OnModal("MessageForm", driver_.PressButton("OK")); // Saved
    OnPage("Каса II", [this](TForm881&, SettingsPageView& p) {
        driver_.SetText(*p.Find("ESmKasa"), "5011234");
        Combo(p, "RG501").SetItemIndex(1); // account / cashier: no cashier's name
        p.Find("RG501")->OnClick(*p.Find("RG501"));
        driver_.Click(p.SaveBtn);
    });
    EXPECT_EQ(driver_.LastMessage(), "Настройките \"Каса II\"  са записани!");
    EXPECT_EQ(Schemes(), "1:501123:4221 2:501123:");
    EXPECT_EQ(Stored(1, 707, 7073, 0), "5011234");
    EXPECT_EQ(Stored(1, 707, 7073, 1), "1");
    EXPECT_EQ(Stored(1, 707, 7073, 2), "Касиер"); // the hidden cashier is not written
}

TEST_P(CashSettingsPages, TheThreeChecksStopTheSaveInOrderWithTheFocusOnTheField) {
    Exec("INSERT INTO DBKart.PKON501 (Id, Text_Text, MSmetka) VALUES ('1', 'Каса', '4221')");
    Exec("DELETE FROM DBSys.ASYS WHERE VidRab = 1 AND SubRab = 707 AND Nomer = 7073");
    OnPage("Каса II", [this](TForm881& f, SettingsPageView& p) {
        EXPECT_EQ(Combo(p, "RG501").ItemIndex(), -1); // none stored: no item
        EXPECT_TRUE(p.Find("EKasierName")->Visible() == false);
        const struct {
            const char* Account;
            int Layout;
            const char* Message;
            const char* Focus;
        } cases[] = {
            {"", 0, "Не е зададена сметка \"Каса в лева\"!", "ESmKasa"},
            {"501", -1, "Не е избрана настройка на касата!", "RG501"},
            {"501", 0, "Не е зададено име на касиера!", "EKasierName"},
        };
        for (const auto& c : cases) {
            driver_.SetText(*p.Find("ESmKasa"), c.Account);
            Combo(p, "RG501").SetItemIndex(c.Layout);
            p.Find("RG501")->OnClick(*p.Find("RG501"));
            driver_.OnModal("MessageForm", driver_.PressButton("OK"));
            driver_.Click(p.SaveBtn);
            EXPECT_EQ(driver_.LastMessage(), c.Message);
            ASSERT_NE(f.ActiveControl(), nullptr);
            EXPECT_EQ(f.ActiveControl()->Name(), c.Focus) << c.Message;
        }
        // The business trip shows for the third and the fourth layout, the cashier not.
        Combo(p, "RG501").SetItemIndex(2);
        p.Find("RG501")->OnClick(*p.Find("RG501"));
        EXPECT_TRUE(p.Find("EKasZv")->Visible());
        EXPECT_FALSE(p.Find("EKasierName")->Visible());
    });
    EXPECT_EQ(Schemes(), "1:-:4221");
    EXPECT_EQ(Stored(1, 707, 7073, 0), "<none>");
    EXPECT_EQ(Stored(1, 707, 7073, 1), "<none>");
}

// The seed's chart account 501 saves; the seed keeps no receipt scheme, so nothing is rewritten.
TEST_P(CashSettingsPages, OnTheSeedTheCashAccount501SavesWithNoSchemeToRewrite) {
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    OnPage("Каса II", [this](TForm881&, SettingsPageView& p) {
        driver_.SetText(*p.Find("ESmKasa"), "501");
        p.Find("ESmKasa")->OnExit(*p.Find("ESmKasa"));
        EXPECT_EQ(p.NameOf("ESmKasa")->Caption(), "Каса в левове");
        EXPECT_EQ(Combo(p, "RG501").ItemIndex(), 0); // as the seed keeps it
        driver_.SetText(*p.Find("EKasierName"), "Мария Стоянова");
        driver_.Click(p.SaveBtn);
    });
    EXPECT_EQ(driver_.Messages().size(), 1u) << driver_.LastMessage();
    EXPECT_EQ(driver_.LastMessage(), "Настройките \"Каса II\"  са записани!");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DBKart.PKON501").AsLargeInt(), 0);
    EXPECT_EQ(Stored(1, 707, 7073, 2), "Мария Стоянова");
}

TEST_P(CashSettingsPages, TheFourthCurrencyLayoutIsStoredAsFourAndShownAgain) {
    OnPage("Валутна каса", [this](TForm881&, SettingsPageView& p) {
        EXPECT_EQ(Combo(p, "RG502").ItemIndex(), 0);
        driver_.SetText(*p.Find("SMValKasa"), "502");
        Combo(p, "RG502").SetItemIndex(3);
        Combo(p, "RG422Val").SetItemIndex(1);
        driver_.Click(p.SaveBtn);
    });
    EXPECT_TRUE(driver_.Messages().empty()) << driver_.LastMessage(); // no confirmation
    EXPECT_EQ(Stored(1, 707, 7072, 0), "4");
    EXPECT_EQ(Stored(1, 707, 7072, 1), "502");
    EXPECT_EQ(Stored(1, 707, 7072, 2), "2");
    OnPage("Валутна каса", [this](TForm881&, SettingsPageView& p) {
        EXPECT_EQ(Combo(p, "RG502").ItemIndex(), 3);
        EXPECT_EQ(Combo(p, "RG422Val").ItemIndex(), 1);
        EXPECT_EQ(p.Find("SMValKasa")->Text(), "502");
    });
}

// A clerk who changes the receipt program is told that only an administrator may; nothing of
// the page is written.
TEST_P(CashSettingsPages, TheReceiptProgramIsTheAdministratorsAndAClerksSaveWritesNothing) {
    Relogin({12, "x1234"});
    OnPage("Касови бележки", [this](TForm881& f, SettingsPageView& p) {
        driver_.SetText(*p.Find("KBEdit1"), "77");
        driver_.SetText(*p.Find("CBEXEE"), "/bin/sh");
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.Click(p.SaveBtn);
        EXPECT_EQ(driver_.LastMessage(), "Настройката \"Име на EXE файлa:\" се променя само от "
                                         "администратор! Върнете стойността ѝ.");
        EXPECT_EQ(f.ActiveControl(), p.Find("CBEXEE"));
        // Left as stored, the rest of the page saves.
        driver_.SetText(*p.Find("CBEXEE"), "");
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.Click(p.SaveBtn);
        EXPECT_EQ(driver_.LastMessage(), "Настройките \"Касови бележки\"  са записани!");
    });
    EXPECT_EQ(Stored(1, 703, 788, 81), "<none>");
    EXPECT_EQ(Stored(1, 703, 800, 1), "77");
    EXPECT_EQ(Stored(1, 703, 800, 33), "<none>"); // the empty alarm time
}

// The older cash module: a synthetic 501 keeps the cashier's name under 4.802.700/10, otherwise
// the posting scheme takes that key.
TEST_P(CashSettingsPages, TheOldCashWritesThePanelItShowsUnderItsOneKey) {
    Exec("INSERT INTO DBKart.PKONpr501 (Id, Text_Text) VALUES ('3', 'Приход от клиенти')");
    common::SetNastr(4, 802, 700, 9, "True");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    OnPage("Каса /стара/", [this](TForm881&, SettingsPageView& p) {
        EXPECT_TRUE(p.Find("T501")->Visible());
        EXPECT_FALSE(p.Find("edit6")->Visible());
        driver_.SetText(*p.Find("T501"), "Петър Колев");
        driver_.Click(p.SaveBtn);
    });
    EXPECT_EQ(Stored(4, 802, 700, 10), "Петър Колев");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    OnPage("Каса /стара/", [this](TForm881&, SettingsPageView& p) {
        driver_.Click(static_cast<ui::CheckBox&>(*p.Find("A501")));
        EXPECT_FALSE(p.Find("T501")->Visible());
        driver_.SetText(*p.Find("edit6"), "3");
        p.Find("edit6")->OnExit(*p.Find("edit6"));
        EXPECT_EQ(p.NameOf("edit6")->Caption(), "Приход от клиенти");
        driver_.Click(p.SaveBtn);
    });
    EXPECT_EQ(Stored(4, 802, 700, 9), "False");
    EXPECT_EQ(Stored(4, 802, 700, 10), "3");
}

// The account-list fields: every account of the edit in the chart, else the message and the
// focus back; the currency cash's account is not checked while the page keeps several accounts.
TEST_P(CashSettingsPages, AnAccountListWithAnUnknownAccountSaysSoAndKeepsTheFocus) {
    const std::string cash = Value("SELECT MS_Text FROM DBPelva.MS WHERE Ms_id = '501'").AsString();
    // The field left with the text: whether it said the account is unknown.
    const auto leave = [this](TForm881& f, SettingsPageView& p, const char* edit,
                              const std::string& text, bool refused) {
        const std::size_t shown = driver_.Messages().size();
        driver_.Focus(*p.Find(edit));
        driver_.SetText(*p.Find(edit), text);
        if (refused)
            driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        p.Find(edit)->OnExit(*p.Find(edit));
        EXPECT_EQ(driver_.Messages().size(), shown + (refused ? 1 : 0)) << edit << " " << text;
        if (refused) {
            EXPECT_EQ(driver_.LastMessage(), "Не съществува такава сметка!");
            EXPECT_EQ(f.ActiveControl(), p.Find(edit));
            driver_.SetText(*p.Find(edit), ""); // left again as the next field takes the focus
        }
    };
    OnPage("Каса II", [&](TForm881& f, SettingsPageView& p) {
        leave(f, p, "ESmKasa", "501,9999", true);
        leave(f, p, "ESmKasa", "501", false);
        EXPECT_EQ(p.NameOf("ESmKasa")->Caption(), cash);
    });
    OnPage("Валутна каса", [&](TForm881& f, SettingsPageView& p) {
        leave(f, p, "SM422Val", "9999", true);
        leave(f, p, "SMValKasa", "9999", true);
        driver_.Click(static_cast<ui::CheckBox&>(*p.Find("MnogoSmetkiKasaValCB")));
        leave(f, p, "SMValKasa", "9999", false);
    });
}

// "Сметка - каса - общо" of the older cash edits ParamAcc row 50; the page shows no label for it.
TEST_P(CashSettingsPages, TheOldCashsGeneralAccountButtonEditsItsParameterRow) {
    common::SetNastr(4, 802, 700, 9, "True");
    int asked = 0;
    ledger::SetAccountAnalyticsDialog([&](ledger::AccountParts& parts) {
        ++asked;
        parts = {"501", "1", "", "", "", ""};
        return true;
    });
    OnPage("Каса /стара/", [this](TForm881& f, SettingsPageView&) {
        ASSERT_NE(f.FindControl("Button7"), nullptr);
        EXPECT_EQ(f.FindControl("Button7")->Caption(), "Сметка - каса - общо");
        driver_.Click(*f.FindControl("Button7"));
    });
    ledger::SetAccountAnalyticsDialog({});
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(
        Value("SELECT Sm || '/' || COALESCE(An1, '') FROM DBSys.ParamAcc WHERE No = 50").AsString(),
        "501/1");
}

PELVA_BOTH_MODES(CashSettingsPages);

} // namespace cash_settings_pages_test
} // namespace admin
