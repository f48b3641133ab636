// The VAT and invoicing pages of the settings dialog on both roads: the invoice's print variant
// with the logo widths, the firm's VAT number filled through the firm data operation, the VAT
// bank account's own pick list, the protected users of the price lock, the user's own default
// line kind, the checks before saving, the boxes that follow or refuse their neighbours and the
// mail text's clipboard menu.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "admin/TFormFirma.h"
#include "admin/settings/SettingsPageView.h"
#include "admin/settings/TForm881.h"
#include "common/CatalogLookupImpl.h"
#include "common/ClientSession.h"
#include "common/FirmDetails.h"
#include "common/Settings.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/RichEdit.h"
#include "sales/TFmMenuForFakt.h"
#include "testing/FirmModes.h"

namespace admin {
namespace sales_settings_pages_test {

// The accounts' pick list answered with one account.
class PickingLookup : public common::CatalogLookupImpl {
public:
    // Returns the same account for whatever is asked, so a double click on an account edit needs
    // no pick window. The other lookups are inherited unchanged.
    std::optional<common::PickedRow> PickFromCatalog(const common::CatalogPickRequest&) override {
        return common::PickedRow{"4532", "ДДС за внасяне"};
    }
};

class SalesSettingsPages : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        server.AddUser(12, "Иван Петров", "x1234"); // every right, no administrator
        // A user with the settings dialog's right alone.
        server.AddUser(13, "Мария Колева", "y1234", false, {appserver::kDemoFirmId}, false);
        // The right inserted is the one for the settings dialog, for user 13. ON CONFLICT DO
        // NOTHING lets the insert pass if that row exists already. The EIK is set to a known value
        // because the VAT number is built from it: "BG" and 121212121.
        server.FirmExec("INSERT INTO DBPelva.Prava (Spotr_Id, Spotr_L1, Spotr_L2, Spotr_L3) "
                        "VALUES (13, 4, 802, 881) ON CONFLICT DO NOTHING; UPDATE DBPelva.Firma SET "
                        "ST_Value = '121212121' WHERE ST_Name = 'F_BULSTAT'");
    }
    void SetUp() override {
        FirmModes::SetUp();
        common::SetCatalogLookup(&lookup_);
        sales::InstallLineKindMenu();
    }
    void TearDown() override {
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }
    // The dialog opened on a page, `act` run on it, then closed.
    // typed: values were typed and not saved, the close asks and is answered "Yes".
    void Open(const std::string& caption, const std::function<void(SettingsPageView&)>& act,
              bool typed = false) {
        // Capturing by reference is fine here because the handler runs within ShowModal, before
        // Open returns. A handler meant to run later would have to copy `act` and `caption`, as
        // those of the other fixtures do.
        driver_.OnModal("Form881", [&](ui::Form& f) {
            auto& w = static_cast<TForm881&>(f);
            w.ASelectPage(w.AFindPage(caption));
            act(w.Page(w.AFindPage(caption)));
            // Registered after `act` has run and before the close. Registered earlier, this "Yes"
            // could be taken by a message that `act` itself raises and that expects an OK.
            if (typed)
                driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
            f.SetModalResult(ui::mrCancel);
        });
        ui::MakeForm<TForm881>()->ShowModal();
    }
    void AnswerOk(int times = 1) {
        for (int i = 0; i < times; ++i)
            driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    }
    // Logged in as the program starts: the firm's data read into the session.
    void Start(const testkit::Login& login) {
        // The login alone is not enough: the VAT page works from the firm data held in the
        // session. A failed ASSERT here leaves Start, not the test that called it.
        Relogin(login);
        ASSERT_EQ(common::ReadFirmData(common::CurrentSession()), common::FirmDataRead::Read);
    }
    // Reads through the program's own getter, which gives "" for a setting that is not there. In
    // this file a blank therefore cannot be told from a missing row.
    static std::string Stored(int a, int b, int c, int d) { return common::GetNastr(a, b, c, d); }
    std::string FirmVat() {
        return Value("SELECT ST_Value FROM DBPelva.Firma WHERE ST_Name = 'F_DN'").AsString();
    }
    // A control of the page, its tab shown first.
    ui::Control& C(SettingsPageView& p, const char* name) {
        // A wrong name ends the test with a readable error instead of a null pointer. The tab is
        // switched only when the control lies on one that is not in front; a negative number means
        // no tab, and then Tabs() is not asked at all.
        ui::Control* c = p.Find(name);
        if (c == nullptr)
            throw std::runtime_error(std::string("no control ") + name);
        const int tab = p.TabOf(*c);
        if (tab >= 0 && p.Tabs()->ActivePageIndex() != tab)
            driver_.Select(*p.Tabs(), tab);
        return *c;
    }
    ui::CheckBox& Box(SettingsPageView& p, const char* name) {
        return static_cast<ui::CheckBox&>(C(p, name));
    }
    ui::RadioButton& Radio(SettingsPageView& p, const char* name) {
        return static_cast<ui::RadioButton&>(C(p, name));
    }
    PickingLookup lookup_;
};

TEST_P(SalesSettingsPages, TheLogoVariantStoresItsWidthAndTheFirstVariantClearsIt) {
    AnswerOk();
    Open("Фактуриране", [&](SettingsPageView& p) {
        driver_.Click(Radio(p, "OtsFakt_LogoISO"));
        EXPECT_TRUE(C(p, "LogoWidth").Enabled());
        driver_.Focus(C(p, "LogoWidth"));
        driver_.SetText(C(p, "LogoWidth"), "250");
        // Moves the focus away so that the exit of LogoWidth runs. The other width then becomes
        // what is left of 340: 340 - 250 = 90.
        driver_.Focus(Box(p, "Limiti"));
        EXPECT_EQ(C(p, "ISOWidth").Text(), "90");
        driver_.Click(p.SaveBtn);
    });
    EXPECT_EQ(Stored(1, 703, 789, 555), "2");
    EXPECT_EQ(Stored(1, 703, 789, 5551), "1");
    EXPECT_EQ(Stored(1, 703, 789, 5552), "250");
    AnswerOk();
    Open("Фактуриране", [&](SettingsPageView& p) {
        EXPECT_TRUE(Radio(p, "OtsFakt_LogoISO").Checked());
        EXPECT_EQ(C(p, "LogoWidth").Text(), "250");
        EXPECT_EQ(C(p, "ISOWidth").Text(), "90");
        driver_.Click(Radio(p, "otsFprint"));
        EXPECT_FALSE(C(p, "LogoWidth").Enabled());
        driver_.Click(p.SaveBtn);
    });
    // 555 reads "2" for both variants. What tells them apart is 5551, "1" with the logo and blank
    // for otsFprint, so code that looks at 555 alone would take one for the other.
    EXPECT_EQ(Stored(1, 703, 789, 555), "2");
    EXPECT_EQ(Stored(1, 703, 789, 5551), "");
    Open("Фактуриране", [&](SettingsPageView& p) {
        EXPECT_TRUE(Radio(p, "otsFprint").Checked());
        EXPECT_FALSE(Radio(p, "OtsFakt_LogoISO").Checked());
    });
}

TEST_P(SalesSettingsPages, TheLogoWidthKeepsItsBoundsAndAWrongOneKeepsTheFocus) {
    const struct {
        std::string typed, width, iso;
    } cases[] = {{"330", "330", "0"}, {"300", "300", "40"}, {"400", "341", "0"}, {"0", "0", "340"}};
    // 300 leaves 340 - 300 = 40, and 0 leaves the whole 340. 330 would leave 10, but the page
    // gives 0. 400 is too wide and is cut to 341, again with 0 for the other width.
    Open(
        "Фактуриране",
        [&](SettingsPageView& p) {
            driver_.Click(Radio(p, "OtsFakt_LogoISO"));
            ui::Control& width = C(p, "LogoWidth");
            for (const auto& c : cases) {
                driver_.Focus(width);
                driver_.SetText(width, c.typed);
                driver_.Focus(C(p, "ISOWidth"));
                EXPECT_EQ(width.Text(), c.width) << c.typed;
                EXPECT_EQ(C(p, "ISOWidth").Text(), c.iso) << c.typed;
            }
            // Only digits are typed.
            driver_.Focus(width);
            driver_.SetText(width, "");
            auto& form = static_cast<ui::Form&>(*p.Sheet().Owner());
            // The keys go to whichever control has the focus, hence the Focus on the width first.
            // The letter and the minus are dropped, so "1a-2" arrives as "12".
            driver_.TypeText(form, "1a-2");
            EXPECT_EQ(width.Text(), "12");
            driver_.SetText(width, "");
            AnswerOk();
            // Leaving the edit blank is refused: the message comes and the focus returns to the
            // width, so the user cannot move on with no number in it.
            driver_.Focus(C(p, "ISOWidth"));
            EXPECT_EQ(driver_.LastMessage(), "Ширината трябва да е цяло число!");
            EXPECT_EQ(form.ActiveControl(), &width);
        },
        true);
}

TEST_P(SalesSettingsPages, TheStockLevelIsStoredAtTheFirstOpening) {
    ASSERT_EQ(Stored(1, 703, 788, 788), "");
    // Opening the page has a side effect: it is neither changed nor saved here, only shown and
    // cancelled, and still the level 4 it displays is stored. The check for a blank before it
    // proves that nothing put it there earlier.
    Open("Фактуриране", [&](SettingsPageView& p) { EXPECT_EQ(C(p, "NalichNivo").Text(), "4"); });
    EXPECT_EQ(Stored(1, 703, 788, 788), "4");
}

TEST_P(SalesSettingsPages, TheDependentBoxesFollowAndTheBarcodeReaderSwitchesAtOnce) {
    common::SetNastr(4, 802, 880, 854, "True"); // sub-groups stored, groups off: not read
    AnswerOk();
    Open("Фактуриране", [&](SettingsPageView& p) {
        EXPECT_FALSE(C(p, "FaktPoSubGrp").Enabled());
        EXPECT_FALSE(Box(p, "FaktPoSubGrp").Checked());
        EXPECT_FALSE(C(p, "AutoSell").Enabled());
        // FaktBezPartidi is ticked just to see it fall when FaktPoGRP is ticked, which in turn
        // opens the sub-groups box.
        driver_.Click(Box(p, "FaktBezPartidi"));
        driver_.Click(Box(p, "FaktPoGRP"));
        EXPECT_FALSE(Box(p, "FaktBezPartidi").Checked());
        EXPECT_TRUE(C(p, "FaktPoSubGrp").Enabled());
        driver_.Click(Box(p, "IsBarcode"));
        EXPECT_TRUE(C(p, "AutoSell").Enabled());
        driver_.Click(p.SaveBtn);
    });
    // The running session has taken the switch over at the save, with no new login in between.
    EXPECT_TRUE(common::CurrentSession().Nastr_4_802_880_850);
    EXPECT_EQ(Stored(4, 802, 880, 850), "1");
    // The old "True" is overwritten. The sub-groups box was shown unticked while groups were off
    // and nobody ticked it afterwards, so the save stores what was on screen.
    EXPECT_EQ(Stored(4, 802, 880, 854), "False");
}

TEST_P(SalesSettingsPages, EachUserSeesHisOwnDefaultLineKind) {
    // Chooses a line by its caption and saves. A failed count leaves the handler before anything
    // is selected, and the closing of the dialog is still done by Open.
    const auto choose = [&](const std::string& item) {
        AnswerOk();
        Open("Фактуриране", [&](SettingsPageView& p) {
            auto& list = static_cast<ui::ComboBox&>(C(p, "BtnList"));
            ASSERT_EQ(list.Items().Count(), 9);
            EXPECT_EQ(list.Items()[1], "Стоки");
            driver_.Select(list, list.Items().IndexOf(item));
            driver_.Click(p.SaveBtn);
        });
    };
    const auto shown = [&] {
        std::string text;
        Open("Фактуриране", [&](SettingsPageView& p) { text = C(p, "BtnList").Text(); });
        return text;
    };
    choose("Стоки");
    const int admin = common::CurrentSession().CurrentUserNo;
    // The choice is stored under 1000 plus the user's number, so user 12 has 1012. The
    // administrator must have another number, or both would share one key and the test would prove
    // nothing.
    ASSERT_NE(admin, 12);
    Relogin({12, "x1234"});
    choose("Услуги");
    EXPECT_EQ(shown(), "Услуги");
    // The name of the button is stored, not the caption shown in the list: "btnUsl" for "Услуги",
    // "btnStok" for "Стоки".
    EXPECT_EQ(Stored(1, 703, 789, 1012), "btnUsl");
    Relogin({});
    EXPECT_EQ(shown(), "Стоки");
    EXPECT_EQ(Stored(1, 703, 789, 1000 + admin), "btnStok");
}

// The firm registered for VAT without a VAT number: "BG" + its EIK through the firm data
// operation, for whoever may change the firm's data, and never over a number already there.
TEST_P(SalesSettingsPages, TheFirmsVatNumberIsFilledOnceThroughTheFirmData) {
    // The box is clicked only when it is off. The first save stores it as "True", and a click in
    // the later rounds would take the registration away instead of keeping it.
    const auto saveRegistered = [&] {
        Open("За ДДС и акцизи", [&](SettingsPageView& p) {
            if (!Box(p, "DDSY").Checked())
                driver_.Click(Box(p, "DDSY"));
            driver_.Click(p.SaveBtn);
        });
    };
    Exec("UPDATE DBPelva.Firma SET ST_Value = '' WHERE ST_Name = 'F_DN'");
    // User 12 is created with every right, so the one for the firm's data has to be taken from him
    // for the refusal to appear.
    Exec("DELETE FROM DBPelva.Prava WHERE Spotr_Id = 12 AND Spotr_L1 = 4 AND Spotr_L2 = 802 AND "
         "Spotr_L3 = 803");
    common::SetNastr(4, 802, 700, 3, "False");
    // A user without the firm data's right: the setting is saved, the number is not.
    Start({12, "x1234"});
    AnswerOk(2);
    saveRegistered();
    // Two messages come, and the one about the saved settings is the last; size() - 2 is therefore
    // the one just before it, here the refusal. Refusing the number does not stop the setting from
    // being stored.
    EXPECT_EQ(driver_.Messages().at(driver_.Messages().size() - 2).Text,
              "Нямате право да променяте данните на фирмата!");
    EXPECT_EQ(Stored(4, 802, 700, 3), "True");
    EXPECT_EQ(FirmVat(), "");
    // The administrator: the number and the restart note.
    Start({});
    const std::string eik =
        Value("SELECT ST_Value FROM DBPelva.Firma WHERE ST_Name = 'F_BULSTAT'").AsString();
    // With a blank EIK the comparison below would be satisfied by a bare "BG", so the test stops
    // here first.
    ASSERT_FALSE(eik.empty());
    AnswerOk(2);
    saveRegistered();
    EXPECT_EQ(driver_.Messages().at(driver_.Messages().size() - 2).Text,
              "Моля, рестартирайте Пелва!");
    EXPECT_EQ(FirmVat(), "BG" + eik);
    // Set meanwhile by another workstation: kept.
    Exec("UPDATE DBPelva.Firma SET ST_Value = 'BG111111111' WHERE ST_Name = 'F_DN'");
    // No new login comes in between, so this session has not read the number just written. Saving
    // must leave that number in place and not put the one built from the EIK over it.
    AnswerOk(2);
    saveRegistered();
    EXPECT_EQ(FirmVat(), "BG111111111");
    // The number known at login: nothing asked of the firm data.
    Start({});
    const std::size_t before = driver_.Messages().size();
    AnswerOk();
    saveRegistered();
    // Exactly one message more, the one about the saved page: with a number known to the session
    // there is neither a refusal nor a restart note.
    EXPECT_EQ(driver_.Messages().size(), before + 1);
    EXPECT_EQ(driver_.LastMessage(), "Настройките \"За ДДС и акцизи\"  са записани!");
}

TEST_P(SalesSettingsPages, TheVatBankAccountPicksAndChecksItself) {
    Open(
        "За ДДС и акцизи",
        [&](SettingsPageView& p) {
            driver_.DblClick(C(p, "DDSSmetkaB"));
            EXPECT_EQ(C(p, "DDSSmetkaB").Text(), "4532");
            // The excise account is checked as well, here and after the refusal, to make sure that
            // what is picked or typed for one account edit does not land in its neighbour.
            EXPECT_EQ(C(p, "SmetkaAkcizE").Text(), "");
            driver_.SetText(C(p, "DDSSmetkaB"), "99999");
            AnswerOk();
            // The account is checked when the focus leaves its edit, so the OK has to be
            // registered before this move.
            driver_.Focus(Box(p, "NewDDS"));
            EXPECT_EQ(driver_.LastMessage(), "Не съществува такава сметка!");
            EXPECT_EQ(C(p, "SmetkaAkcizE").Text(), "");
        },
        true);
}

// The excise's posting variant: named from "898. Варианти", an unknown one refused.
TEST_P(SalesSettingsPages, TheExcisePostingVariantIsNamedAndAnUnknownOneRefused) {
    Exec("INSERT INTO DBKart.Variant (Id, Text_Text) VALUES ('7', 'Акциз по склад')");
    Open(
        "За ДДС и акцизи",
        [this](SettingsPageView& p) {
            auto& variant = static_cast<ui::Edit&>(C(p, "VariantAkcizE"));
            // The label is looked up among the components of the page's owner, not through the
            // page's Find. The dynamic_cast gives null for a missing name as well as for another
            // type, and the next line catches both.
            auto* name = dynamic_cast<ui::Label*>(p.Owner().FindComponent("VariantAkcizL"));
            ASSERT_NE(name, nullptr);
            driver_.SetText(variant, "7");
            // The exit handler is called directly, without moving the focus, so just the check of
            // this edit runs.
            variant.OnExit(variant);
            EXPECT_EQ(name->Caption(), "Акциз по склад");
            const std::size_t shown = driver_.Messages().size();
            driver_.SetText(variant, "99");
            variant.OnExit(variant); // a plain message
            EXPECT_EQ(name->Caption(), "");
            ASSERT_EQ(driver_.Messages().size(), shown + 1);
            EXPECT_EQ(driver_.LastMessage(), "Несъществуващ вариант за осчетоводяване!");
        },
        true);
}

TEST_P(SalesSettingsPages, TheVatAccountSplitAndTheCounterpartySearchLoadAsStored) {
    // "1.7" gives the same item as 1 would, and not that of "2": the fraction is cut off, not
    // rounded. A blank and an unreadable "x" both fall back to the full split by account, unit and
    // branch.
    const struct {
        std::string stored;
        std::string item;
    } cases[] = {{"2", "сметка/звено"},
                 {"", "сметка/звено/клон"},
                 {"1.7", "сметка/клон"},
                 {"x", "сметка/звено/клон"}};
    for (const auto& c : cases) {
        common::SetNastr(1, 703, 788, 45, c.stored);
        Open("За ДДС и акцизи",
             [&](SettingsPageView& p) { EXPECT_EQ(C(p, "DDSNastr").Text(), c.item) << c.stored; });
    }
    common::SetNastr(4, 802, 700, 4, "1");
    Open(
        "За ДДС и акцизи",
        [&](SettingsPageView& p) {
            EXPECT_TRUE(Radio(p, "RBAN").Checked());
            EXPECT_TRUE(C(p, "AN").Visible());
            EXPECT_EQ(C(p, "AN").Text(), "1");
            // Choosing the other way of searching hides AN and also clears it, so the old "1" does
            // not remain in a field that is no longer seen.
            driver_.Click(Radio(p, "RBKart"));
            EXPECT_FALSE(C(p, "AN").Visible());
            EXPECT_EQ(C(p, "AN").Text(), "");
            EXPECT_EQ(C(p, "size").Text(), "14");
        },
        true);
}

TEST_P(SalesSettingsPages, TheVatPanelIsShownOnlyForARegisteredFirmAndSavedAlways) {
    common::SetNastr(4, 802, 700, 3, "False");
    common::SetNastr(4, 802, 880, 506, "20");
    AnswerOk();
    Open("За ДДС и акцизи", [&](SettingsPageView& p) {
        EXPECT_FALSE(C(p, "GlobalDDSPrc").Visible());
        EXPECT_FALSE(C(p, "RBKart").Visible());
        EXPECT_TRUE(C(p, "useAcc").Visible());
        driver_.Click(Box(p, "DDSY"));
        EXPECT_TRUE(C(p, "GlobalDDSPrc").Visible());
        // Showing the panel does not show everything on it: AN still depends on its own radio
        // button.
        EXPECT_FALSE(C(p, "AN").Visible());
        driver_.SetText(C(p, "GlobalDDSPrc"), "9");
        // The second click hides the panel again with the 9 typed in it. The save writes the
        // hidden field all the same, so 506 goes from "20" to "9" while the registration stays
        // "False".
        driver_.Click(Box(p, "DDSY"));
        EXPECT_FALSE(C(p, "GlobalDDSPrc").Visible());
        driver_.Click(p.SaveBtn);
    });
    EXPECT_EQ(Stored(4, 802, 700, 3), "False");
    EXPECT_EQ(Stored(4, 802, 880, 506), "9");
}

TEST_P(SalesSettingsPages, AWrongNameWidthOrDateSavesNothing) {
    const std::string registered = Stored(4, 802, 700, 3);
    // 0 and 100 lie outside the accepted widths, "1,5" is not a whole number and "абв" is no
    // number at all. Each has to be refused in the same words.
    for (const char* width : {"0", "100", "1,5", "абв"}) {
        AnswerOk();
        Open(
            "За ДДС и акцизи",
            [&](SettingsPageView& p) {
                // A valid change made next to the wrong width; the blanks expected after the
                // loop's dialog show that it was held back with the rest.
                driver_.Click(Box(p, "NewDDS"));
                driver_.SetText(C(p, "size"), width);
                driver_.Click(p.SaveBtn);
                EXPECT_EQ(driver_.LastMessage(), "Невалиден брой знаци!") << width;
            },
            true);
        EXPECT_EQ(Stored(1, 703, 789, 253), "") << width;
        EXPECT_EQ(Stored(4, 802, 880, 502), "") << width;
    }
    EXPECT_EQ(Stored(4, 802, 700, 3), registered);
    AnswerOk();
    Open(
        "Регистрация по чл. 151а ЗДДС",
        [&](SettingsPageView& p) {
            driver_.Click(Box(p, "RegCashDDS"));
            // Written in the right form but not a day that exists, as February 2026 has 28 days. A
            // check of the pattern alone would let it through.
            driver_.SetText(C(p, "DataReg151a"), "31.02.2026");
            driver_.Click(p.SaveBtn);
            EXPECT_EQ(driver_.LastMessage(), "Невалидна дата!");
        },
        true);
    EXPECT_EQ(Stored(4, 802, 453, 1), "");
    EXPECT_EQ(Stored(4, 802, 453, 2), "");
}

TEST_P(SalesSettingsPages, TheRegistrationSavesItsDatesAndWarnsOfMissingAccounts) {
    // One OK for the warning about the accounts and one for the saved page. The warning does not
    // stop the save: the dates are stored below, as the text that was typed.
    AnswerOk(2);
    Open("Регистрация по чл. 151а ЗДДС", [&](SettingsPageView& p) {
        EXPECT_FALSE(C(p, "DataReg151a").Enabled());
        driver_.Click(Box(p, "RegCashDDS"));
        EXPECT_TRUE(C(p, "DataReg151a").Enabled());
        driver_.SetText(C(p, "DataReg151a"), "01.07.2026");
        driver_.SetText(C(p, "Reg151a_Ot"), "01.07.2026");
        driver_.Click(p.SaveBtn);
        EXPECT_EQ(driver_.Messages().at(driver_.Messages().size() - 2).Text,
                  "Моля заложете съотверните сметки за отразяване на ДДС!");
    });
    EXPECT_EQ(Stored(4, 802, 453, 1), "True");
    EXPECT_EQ(Stored(4, 802, 453, 2), "01.07.2026");
    EXPECT_EQ(Stored(4, 802, 453, 3), "01.07.2026");
    Open("Регистрация по чл. 151а ЗДДС",
         [&](SettingsPageView& p) { EXPECT_EQ(C(p, "Reg151a_Ot").Text(), "01.07.2026"); });
}

// Only an administrator names the users the price lock does not hold; the server says so.
TEST_P(SalesSettingsPages, TheUsersExemptFromThePriceLockAreTheAdministratorsToSet) {
    AnswerOk();
    Open("Специални", [&](SettingsPageView& p) {
        EXPECT_FALSE(C(p, "ECPList").Enabled());
        driver_.Click(Box(p, "DisablePriceChange"));
        EXPECT_TRUE(C(p, "ECPList").Enabled());
        driver_.SetText(C(p, "ECPList"), "2,5");
        driver_.Click(p.SaveBtn);
    });
    EXPECT_EQ(Stored(1, 703, 789, 3001), "True");
    EXPECT_EQ(Stored(1, 703, 789, 3002), "2,5");
    Relogin({13, "y1234"});
    AnswerOk();
    Open(
        "Специални",
        [&](SettingsPageView& p) {
            EXPECT_EQ(C(p, "ECPList").Text(), "2,5");
            // The user tries to add himself to the exempt ones. The edit is open to him, so the
            // refusal comes at the save and not at the typing, and the stored "2,5" must survive
            // it.
            driver_.SetText(C(p, "ECPList"), "2,5,13");
            driver_.Click(p.SaveBtn);
            EXPECT_EQ(driver_.LastMessage(), "Нямате право да променяте настройките!");
        },
        true);
    EXPECT_EQ(Stored(1, 703, 789, 3002), "2,5");
    // Unchanged, the page saves for him.
    AnswerOk();
    Open("Специални", [&](SettingsPageView& p) {
        // The list is left as it was and another box is changed. The save passes, which shows that
        // the right is asked for a changed list and not for the page as a whole.
        driver_.Click(Box(p, "NoSchSum"));
        driver_.Click(p.SaveBtn);
        EXPECT_EQ(driver_.LastMessage(), "Настройките \"Специални\"  са записани!");
    });
    EXPECT_EQ(Stored(1, 703, 789, 3009), "True");
}

TEST_P(SalesSettingsPages, TheSpecialFieldsFollowTheirBoxes) {
    common::SetNastr(1, 703, 789, 3002, "4");
    common::SetNastr(1, 703, 789, 3006, "Ел. документ");
    // This switch stands for the printing of old debts. While it is on, the page refuses
    // MovePrnValk_SumLv and unticks it again; once it is "False", the same click holds.
    common::SetNastr(1, 703, 789, 3003, "True");
    Open(
        "Специални",
        [&](SettingsPageView& p) {
            // The price lock off: its users are neither read nor editable.
            EXPECT_EQ(C(p, "ECPList").Text(), "");
            EXPECT_FALSE(C(p, "DigiTxt").Enabled());
            EXPECT_EQ(C(p, "DigiTxt").Text(), "Ел. документ");
            driver_.Click(Box(p, "DigiDoc"));
            EXPECT_TRUE(C(p, "DigiTxt").Enabled());
            driver_.SetText(C(p, "DigiTxt"), "друг");
            // Twice more: the stored texts replace what was typed.
            driver_.Click(Box(p, "DigiDoc"));
            driver_.Click(Box(p, "DigiDoc"));
            EXPECT_EQ(C(p, "DigiTxt").Text(), "Ел. документ");
            EXPECT_FALSE(C(p, "Use2ConutUsr").Enabled());
        },
        true);
    Open("Специални 1", [&](SettingsPageView& p) {
        AnswerOk();
        driver_.Click(Box(p, "MovePrnValk_SumLv"));
        EXPECT_FALSE(Box(p, "MovePrnValk_SumLv").Checked());
        EXPECT_EQ(driver_.LastMessage(),
                  "Внимание! Активирано е Отпечатване на старо задължение!\nИзключете "
                  "отпечатването информацията за стари задължения за да активирате текущата "
                  "настойка!");
        driver_.Click(Box(p, "CheckSellPrice_Stop"));
        EXPECT_EQ(C(p, "CheckSellPriceProcent").Text(), "0");
    });
    common::SetNastr(1, 703, 789, 3003, "False");
    AnswerOk();
    Open("Специални 1", [&](SettingsPageView& p) {
        driver_.Click(Box(p, "MovePrnValk_SumLv"));
        EXPECT_TRUE(Box(p, "MovePrnValk_SumLv").Checked());
        driver_.Click(C(p, "EdCenaSDDS2"));
        driver_.Click(p.SaveBtn);
    });
    EXPECT_EQ(Stored(1, 703, 789, 4025), "True");
    EXPECT_EQ(Stored(1, 703, 789, 721), "True");
}

TEST_P(SalesSettingsPages, TheConverterCurrencyIsKeptByItsCode) {
    // Takes a currency from the catalogue that has a short name, so the test does not depend on a
    // particular code. ORDER BY makes the choice the same on each run.
    const std::string code = Value("SELECT id FROM DBKart.Wid_Valuta WHERE SText <> '' ORDER BY id "
                                   "LIMIT 1")
                                 .AsString();
    ASSERT_FALSE(code.empty());
    const std::string shortName =
        Value("SELECT SText FROM DBKart.Wid_Valuta WHERE id = ?", {code}).AsString();
    common::SetNastr(1, 703, 789, 905, code);
    AnswerOk();
    Open("Доп. настройки за фактуриране ", [&](SettingsPageView& p) {
        // Stored by code, shown by short name. Saving without a change must translate the name
        // back, otherwise the name would replace the code in the setting.
        EXPECT_EQ(C(p, "DefVall").Text(), shortName);
        driver_.Click(p.SaveBtn);
    });
    EXPECT_EQ(Stored(1, 703, 789, 905), code);
}

// The instantiation covers the tests of the suite defined after it too, so the one below runs as
// well.
PELVA_BOTH_MODES(SalesSettingsPages);

// A fresh installation: the firm's data carry the EIK and the VAT number of the demo rows.
// The mail text's menu cuts, copies and pastes its selection through the clipboard, and the
// page saves the text as it then stands.
TEST_P(SalesSettingsPages, TheMailTextsMenuCutsCopiesAndPastesThroughTheClipboard) {
    AnswerOk();
    Open("Електронен формат", [&](SettingsPageView& p) {
        auto& text = static_cast<ui::RichEdit&>(C(p, "MailDefText"));
        driver_.SetText(text, "Уважаеми клиенти,\r\nизпращаме фактурата.");
        // Asks for the menu anew at each use and finds the item by caption, with the & that marks
        // its access key. An unknown caption throws, so a renamed item fails by name.
        const auto item = [&](const std::string& caption) -> ui::MenuItem& {
            ui::PopupMenu& menu = driver_.ContextMenu(text);
            for (int i = 0; i < menu.Items().Count(); ++i)
                if (menu.Items().Items(i)->Caption() == caption)
                    return *menu.Items().Items(i);
            throw std::runtime_error("no menu item " + caption);
        };
        EXPECT_EQ(item("Cu&t").GetShortCut(), ui::ShortCut('X', ui::ssCtrl));

        // The arguments are the start and the length, counted in UTF-8 bytes. "Уважаеми " is 8
        // letters of 2 bytes and a space, 17; "клиенти" is 7 letters, 14.
        text.SetSel(17, 14); // "клиенти"
        driver_.ClickMenu(item("&Copy"));
        EXPECT_EQ(ui::ClipboardText(), "клиенти");
        text.SetSel(0, 17); // "Уважаеми "
        driver_.ClickMenu(item("Cu&t"));
        EXPECT_EQ(ui::ClipboardText(), "Уважаеми ");
        EXPECT_EQ(text.Text(), "клиенти,\r\nизпращаме фактурата.");
        // An empty selection at the very end, so the paste adds to the text and replaces nothing.
        text.SetSel(static_cast<int>(text.Text().size()), 0);
        ui::SetClipboardText("\nПоздрави");
        driver_.ClickMenu(item("&Paste"));
        driver_.Click(p.SaveBtn);
    });
    // The clipboard held a bare \n before "Поздрави", and the saved text has \r\n there: the line
    // end is brought to the form of the others on the way.
    EXPECT_EQ(Stored(4, 802, 900, 14), "клиенти,\r\nизпращаме фактурата.\r\nПоздрави");
}

class FreshInstallVatNumber : public testkit::FirmModes {
protected:
    // With the demo rows the firm begins with an EIK and a VAT number, which the test needs in
    // order to blank the number by hand.
    void AdjustServer(appserver::ServerOptions& o) override { o.DemoRows = true; }
};

TEST_P(FreshInstallVatNumber, ABlankedVatNumberIsFilledByTheVatPage) {
    ASSERT_EQ(common::ReadFirmData(common::CurrentSession()), common::FirmDataRead::Read);
    const std::string eik = common::FirmText("f_bulstat");
    ASSERT_FALSE(eik.empty());
    ASSERT_EQ(common::FirmText("f_dn"), "BG" + eik);
    // The number blanked in the firm's data window.
    driver_.OnModal("FormFirma", [this](ui::Form& f) {
        auto& w = static_cast<TFormFirma&>(f);
        driver_.SetText(w.F_DN, "");
        driver_.Click(w.OkBtn);
    });
    // The star stands for a form of whatever name, so a message raised by saving the firm's data
    // is answered without tying the test to it.
    driver_.OnModal("*", driver_.PressButton("OK"));
    ui::MakeForm<TFormFirma>()->ShowModal();
    // The session already has the blank number here, with no new login after the window was saved.
    // Without that the VAT page would still see a number and fill nothing in.
    ASSERT_EQ(common::FirmText("f_dn"), "");
    // Saved on the VAT page of the firm registered for VAT: "BG" + the EIK, and the restart.
    driver_.OnModal("Form881", [this](ui::Form& f) {
        auto& w = static_cast<TForm881&>(f);
        w.ASelectPage(w.AFindPage("За ДДС и акцизи"));
        SettingsPageView& p = w.Page(w.AFindPage("За ДДС и акцизи"));
        auto& registered = static_cast<ui::CheckBox&>(*p.Find("DDSY"));
        // Clicked only if it is off, since a click on a firm already registered would take the
        // registration away.
        if (!registered.Checked())
            driver_.Click(registered);
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.Click(p.SaveBtn);
        EXPECT_EQ(driver_.Messages().at(driver_.Messages().size() - 2).Text,
                  "Моля, рестартирайте Пелва!");
        f.SetModalResult(ui::mrCancel);
    });
    ui::MakeForm<TForm881>()->ShowModal();
    // Read from the table and not from the session, as the restart message asks for the program to
    // be started again.
    EXPECT_EQ(Value("SELECT ST_Value FROM DBPelva.Firma WHERE ST_Name = 'F_DN'").AsString(),
              "BG" + eik);
}

PELVA_BOTH_MODES(FreshInstallVatNumber);

} // namespace sales_settings_pages_test
} // namespace admin
