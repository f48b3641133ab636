// The purchase invoice's fixed-asset row dialog on both roads: opened through common's launcher,
// the asset code on the acquisition account's fixed-asset levels and the 30 texts of the row;
// VAT by the invoice's kind and date; a zero quantity; the stored path kept until the asset code
// is left; the VAT-ledger column's percent; an unknown asset refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "common/LineDialogLaunchers.h"
#include "common/LineDialogs.h"
#include "common/Settings.h"
#include "documents/TDAForm.h"
#include "platform/ui/Form.h"
#include "platform/ui/StringList.h"
#include "testing/FirmModes.h"

namespace documents {
namespace da_form_test {

using Items = std::vector<std::string>;

// The smallest purchase-invoice window the dialog can work with. The dialog is never handed this
// window, yet it follows its kind, date and currency mask, so the window has to be open before a
// dialog is made.
class InvoiceWindow : public common::PurchaseInvoiceWindow {
public:
    explicit InvoiceWindow(ui::Component* owner)
        : common::PurchaseInvoiceWindow(owner, "DostForm") {
        SetFormStyle(ui::FormStyle::MDIChild);
        MaskaValuta = "#,##0.00";
        VidDoc = "1";
        SchData = "15.03.2019";
    }
};

// Sets up one asset, a VAT column of 9 percent and an account whose second level is the asset
// register, then installs the real dialog behind the launcher.
class DAForm : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = common::CurrentSession();
        s.AmountMask = s.PriceMask = "#,##0.00";
        s.QuantityMask = "#,##0.000";
        s.Nastr_1_703_789_925 = false;
        Exec("INSERT INTO DBKart.DA_Main (INV_N, Ime, Miarka_ID) VALUES ('DA1', 'Струг', 'бр');"
             "INSERT INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES ('бр', 'брой', 'бр.');"
             "INSERT INTO DBKart.DDSPokupki_Osnovanie (Id, Text_Text, Prc) VALUES"
             " ('92', 'Девет', 9);"
             "INSERT INTO DBPelva.MA (Ma_Id, MA_Text, MA_Zip, MA_Mas) VALUES"
             " ('T91', 'Звена', 2, 'Zvena'), ('T92', 'Дълготрайни активи', 2, 'DA_Main');"
             "UPDATE DBPelva.MS SET MS_Levels = 3, MS_L1 = 'T91', MS_L2 = 'T92', MS_L3 = 'T99'"
             " WHERE Ms_id = '204';");
        // Names 204 as the acquisition account. Its second level points to the DA_Main table, so
        // the asset code belongs on level 2 and the other levels stay empty.
        common::SetNastr(4, 901, 779, 103, "204");
        // The factories are shared by the whole process, so they are saved before the dialog
        // installs its own and put back in TearDown.
        saved_ = common::GetLineDialogFactories();
        InstallAssetLineDialog();
        invoice_ = ui::MakeForm<InvoiceWindow>();
    }
    void TearDown() override {
        common::SetLineDialogFactories(saved_);
        invoice_.reset();
        FirmModes::TearDown();
    }
    // A dialog for the open invoice with an asset, quantity and value entered.
    ui::Owned<TDAForm> Filled(const char* quantity, const char* value) {
        auto d = ui::MakeForm<TDAForm>();
        d->NDAE.SetText("DA1");
        d->KolE.SetText(quantity);
        d->StojnE.SetText(value);
        return d;
    }

    common::LineDialogFactories saved_;
    ui::Owned<InvoiceWindow> invoice_;
};

TEST_P(DAForm, LauncherFillsTheAssetLevelsAndReturnsTheRow) {
    // The fixture leaves this flag off; switching it on before the dialog opens makes the
    // VAT-ledger column visible.
    common::CurrentSession().Nastr_1_703_789_925 = true;
    ui::StringList lines;
    driver_.OnModal("DAForm", [this](ui::Form& form) {
        auto& d = dynamic_cast<TDAForm&>(form);
        EXPECT_EQ(d.NRL.Caption(), "3");
        EXPECT_TRUE(d.DOS.Visible());
        EXPECT_EQ(d.DOSCap.Caption(), "С право на пълен данъчен кредит");
        EXPECT_EQ(d.DDSPrc.Text(), "20");
        EXPECT_TRUE(d.NDAE.Focused());
        driver_.SetText(d.NDAE, "DA1");
        // Moving on to the quantity leaves the asset code, and only then are the name, the unit
        // and the account path looked up.
        driver_.SetText(d.KolE, "2");
        EXPECT_EQ(d.NDAL.Caption(), "Струг");
        EXPECT_EQ(d.MqrkaL.Caption(), "брой");
        // The account and five levels joined by slashes: level 1 is empty, level 2 is DA1, and
        // levels 3 to 5 are empty.
        EXPECT_EQ(d.NaprawlL.Caption(), "204//DA1///");
        driver_.SetText(d.StojnE, "300");
        driver_.Click(d.OKBitBtn);
    });
    ASSERT_TRUE(common::ShowPurchaseAssetLineDialog("ДА", 3, lines, "15.03.2019", 0, "0"));
    // Counting from 0, item 6 is the quantity 2, 8 the value 300, 9 the unit price 300 / 2 = 150
    // and 10 the VAT of 20 percent, 60. Items 11 to 16 hold the account and its levels. The order
    // is a contract with whoever reads the row.
    EXPECT_EQ(lines.Strings(),
              (Items{"3",  "",    "DA1", "",    "",  "KML",   "2",   "0",  "300", "150",
                     "60", "204", "",    "DA1", "",  "",      "",    "",   "+",   "+",
                     "+",  "+",   "ДА",  "+",   "+", "Струг", "300", "20", "0",   ""}));
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// Kind 1 dated in December 2006 carries no VAT, while kind 5 on the same day and kind 1 in January
// 2007 get 20 percent of 300, which is 60. The unit price is 150 in each case.
TEST_P(DAForm, VatByTheInvoiceKindAndDate) {
    const struct {
        const char* Kind;
        const char* Date;
        const char* Vat;
        const char* Total;
    } cases[] = {{"1", "15.12.2006", "0", "300.00"},
                 {"5", "15.12.2006", "60.00", "360.00"},
                 {"1", "02.01.2007", "60.00", "360.00"}};
    for (const auto& c : cases) {
        invoice_->VidDoc = c.Kind;
        invoice_->SchData = c.Date;
        auto d = Filled("2", "300");
        d->ControlFields(d->OKBitBtn);
        EXPECT_TRUE(d->CanZapis) << c.Kind << " " << c.Date;
        EXPECT_EQ(d->DDSSum.Text(), c.Vat) << c.Kind << " " << c.Date;
        EXPECT_EQ(d->ObSum.Text(), c.Total) << c.Kind << " " << c.Date;
        EXPECT_EQ(d->EdCenaL.Caption(), "150.00");
    }
}

// With quantity 0 the unit price is set to 0 instead of being divided out, and the row is still
// accepted with 20 VAT on 100. The returned texts carry no mask: "100", although the field shows
// "100.000".
TEST_P(DAForm, ZeroQuantityGivesNoUnitPriceAndSaves) {
    invoice_->MaskaValuta = "#,##0.000";
    auto d = Filled("0", "100");
    d->OKBitBtnClick();
    EXPECT_EQ(d->ModalResult(), ui::mrOk);
    EXPECT_EQ(d->EdCenaL.Caption(), "0.00");
    EXPECT_EQ(d->StojnE.Text(), "100.000"); // in the invoice's currency mask
    ASSERT_EQ(d->RetSud.Count(), 30);
    EXPECT_EQ(d->RetSud[6], "0");
    EXPECT_EQ(d->RetSud[8], "100");
    EXPECT_EQ(d->RetSud[9], "0");
    EXPECT_EQ(d->RetSud[10], "20");
}

// The stored row has the path 203/A/B, which differs from the 204 and DA1 the dialog would build
// itself. Opening and saving must not replace it.
TEST_P(DAForm, StoredPathKeptUntilTheAssetCodeIsLeft) {
    auto d = ui::MakeForm<TDAForm>();
    d->ChangesFlag = 0;
    d->RetSud.Assign({"4",  "",    "DA1", "",  "",  "K", "1",  "0",   "50", "50",
                      "10", "203", "A",   "B", "",  "",  "",   "401", "+",  "+",
                      "+",  "+",   "ДА",  "+", "+", "",  "50", "20",  "0",  ""});
    // Loads the controls from RetSud, so the row has to be assigned first. The flag of 0 set above
    // marks an existing row being corrected.
    d->FillFields();
    EXPECT_EQ(d->NaprawlL.Caption(), "203/A/B///");
    EXPECT_EQ(d->MSmetkaL.Caption(), "401");
    d->OKBitBtnClick();
    EXPECT_EQ(d->RetSud[11] + "|" + d->RetSud[12] + "|" + d->RetSud[13] + "|" + d->RetSud[17],
              "203|A|B|401");
    // The stored text of item 5 survives as well; a new row would have "KML" here.
    EXPECT_EQ(d->RetSud[5], "K");

    d->ChangesExit(); // the asset code is left, changed or not
    // After the exit the path is rebuilt from the asset code: account 204 with DA1 on level 2, and
    // the stored 401 in item 17 is cleared.
    d->OKBitBtnClick();
    EXPECT_EQ(d->Account(), "204");
    EXPECT_EQ(d->Level(1) + "|" + d->Level(2) + "|" + d->Level(3), "|DA1|");
    EXPECT_EQ(d->RetSud[11] + "|" + d->RetSud[12] + "|" + d->RetSud[13] + "|" + d->RetSud[17],
              "204||DA1|");
}

// Column 0 puts the percent back to 20 whatever it was before, and column 92 takes the 9 percent
// stored by the set-up.
TEST_P(DAForm, ColumnZeroReloadsAPercentOtherThanTwenty) {
    const struct {
        const char* Column;
        const char* Before;
        const char* After;
    } cases[] = {{"0", "9", "20"}, {"0", "20", "20"}, {"92", "20", "9"}};
    for (const auto& c : cases) {
        auto d = Filled("1", "100");
        d->DDSPrc.SetText(c.Before);
        d->DOS.SetText(c.Column);
        d->DOSExit();
        EXPECT_EQ(d->DDSPrc.Text(), c.After) << c.Column << " " << c.Before;
        EXPECT_TRUE(d->DDSFull.Visible());
    }
}

TEST_P(DAForm, UnknownAssetIsRefused) {
    auto d = Filled("1", "100");
    d->NDAE.SetText("DA9");
    d->OKBitBtnClick();
    EXPECT_FALSE(d->CanZapis);
    EXPECT_NE(d->ModalResult(), ui::mrOk);
    ASSERT_FALSE(driver_.Messages().empty());
    EXPECT_EQ(driver_.LastMessage(), "N ДА DA9 не фигурира в картотеката.");
    // This message is a plain one and needs no queued answer, unlike the modal message for the bad
    // number further down.
    EXPECT_TRUE(driver_.Messages().back().Plain);

    // The valid code is restored first, so that the check gets past the asset and stops at the
    // unreadable value "12x".
    d->NDAE.SetText("DA1");
    d->StojnE.SetText("12x");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    d->OKBitBtnClick();
    EXPECT_FALSE(d->CanZapis);
    EXPECT_EQ(driver_.LastMessage(), "Невалиден тип на данните!");
}

PELVA_BOTH_MODES(DAForm);

} // namespace da_form_test
} // namespace documents
