// The retail-chain invoice window and the retail-chain goods receipt on both roads: the header
// filled from the settings or left empty, the line loops in the dialog's retail-chain mode, the
// reversal and extraction of each form's own type, and the receipt's save.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "documents/DocumentProcedures.h"
#include "documents/DocumentServices.h"
#include "documents/TAFOtsStoki.h"
#include "documents/TFmtext.h"
#include "features/FeatureRegistry.h"
#include "features/FeatureTable.h"
#include "ledger/workstation/AccountLookups.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "sales/SalesFeatures.h"
#include "sales/TFAFaktAkciz.h"
#include "sales/TFAFaktBilla.h"
#include "testing/FirmModes.h"

namespace sales {
namespace retail_chain_forms_test {

class RetailChainForms : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = common::CurrentSession();
        s.AmountMask = s.CurrencyAmountMask = s.PriceMask = "#,##0.00";
        s.QuantityMask = "#,##0.000";
        s.RateMask = "#,##0.00000";
        s.Posting = {};
        s.Nastr_4_802_700_5 = "975";
        s.FirmData = {{"f_banka", "Банка ДСК"},
                      {"f_bkodsm", "BG11STSA"},
                      {"fboss_text", "Иван Петров"},
                      {"f_text", "Пелва ООД"}};
        RegisterSalesFeatures();
        Exec("INSERT OR REPLACE INTO DBKart.Wid_Valuta (Id, Text_Text) VALUES (975, 'Лев');"
             "INSERT OR REPLACE INTO DBKart.NachPl (Id, Text_Text, Napr, Vid) VALUES"
             " ('1', 'В брой', '', 1), ('2', 'По банка', '', 2);"
             "DELETE FROM DBKart.Sdelki_fakt;"
             "INSERT INTO DBKart.Sdelki_fakt (Sdelki, VidDoc, DDS, Valuta) VALUES"
             " (1, 1, 'True', 'False'), (2, 1, 'False', 'True'), (2, 3, 'False', 'True');"
             "INSERT OR REPLACE INTO DBKart.MD (MD_id, MD_Text) VALUES (1, 'Фактура'),"
             " (3, 'Кредитно известие');"
             "INSERT OR REPLACE INTO DBKart.Prices (Id, Text_Text, val) VALUES"
             " ('1', 'Дребно', '1'), ('2', 'Едро', '1');"
             "INSERT OR REPLACE INTO DBKart.Napr_Prod (Id, Text_Text, Smetka, Vari, MarjFl)"
             " VALUES ('S', 'По сметка', '702', '20', 'False');");
    }
    void TearDown() override {
        documents::Services() = documents::DocumentServices();
        ledger::AccountStockAtDate = nullptr;
        ledger::LookupMaterialAccount = nullptr;
        FirmModes::TearDown();
    }
    void Setting(int a, int b, int c, int d, const std::string& value) {
        Server().OpenFirm()->Db().Execute(
            "DELETE FROM DBSys.ASYS WHERE VidRab = ? AND SubRab = ? AND Nomer = ? AND VidNastr = ?",
            {a, b, c, d});
        Server().OpenFirm()->Db().Execute("INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, "
                                          "VidNastr, Nastr) VALUES (?, ?, ?, ?, ?)",
                                          {a, b, c, d, value});
    }
    template <class Form> ui::Owned<Form> Open(int tag) {
        auto f = ui::MakeForm<Form>();
        f->SetTag(tag);
        f->Show();
        return f;
    }
    // A stocked article, its warehouse and its account paths.
    void StockedArticle() {
        Exec("INSERT INTO DBKart.Sklad (Id, Text_Text) VALUES ('1', 'Централен');"
             "INSERT INTO DBKart.Mat (Id, Text_Text, Gr, GrCh, FirstMr, PrDDS, Smetka304,"
             " Smetka304_pr) VALUES ('100', 'Кафе', '5', '2', 'бр', 20, '304', '702');"
             "INSERT INTO DBKont.forGroup30 (Smetka, Kind, Sklad, Mat) VALUES"
             " ('304', 'M', 1, 2), ('702', 'M', 1, 2);");
        documents::InstallMaterialAccountLookup();
        ledger::AccountStockAtDate = [](const std::string&, core::DateTime, double& q, double& v) {
            q = 1000;
            v = 4000;
        };
    }
    // The next goods dialog: consumer units per dispatch unit, dispatch units, the price, and
    // the consumer units when typed (else proposed from the others).
    void Units(const char* peDe, const char* de, const char* price, const char* qty = "") {
        driver_.OnModal("AFOtsStoki", [=, this](ui::Form& form) {
            auto& d = dynamic_cast<documents::TAFOtsStoki&>(form);
            EXPECT_TRUE(d.edPeDe.Visible());
            if (d.edMat.Text().empty()) {
                driver_.SetText(d.edSklad, "1");
                driver_.SetText(d.edMat, "100");
            }
            driver_.Focus(d.edPeDe);
            driver_.SetText(d.edPeDe, peDe);
            driver_.Focus(d.edDe);
            driver_.SetText(d.edDe, de);
            driver_.Focus(d.mKol);
            if (*qty)
                driver_.SetText(d.mKol, qty);
            driver_.Focus(d.mPrice);
            driver_.SetText(d.mPrice, price);
            driver_.Focus(d.mSum);
            driver_.Click(d.OkBtn);
        });
    }
    // The next line-kind menu: what it offers, then the button.
    struct MenuSeen {
        std::string Caption;
        std::vector<std::string> Offered;
    };
    void Menu(const char* button, std::vector<MenuSeen>& seen) {
        driver_.OnModal("FmMenuForFakt", [&seen, button, this](ui::Form& form) {
            MenuSeen m{form.Caption(), {}};
            for (const char* b : {"btnMat", "btnStok", "btnGP", "btnDMA", "btnProt", "BtnConsi",
                                  "btnUsl", "btnFreetext"})
                if (form.FindControl(b)->Visible())
                    m.Offered.push_back(b);
            seen.push_back(m);
            driver_.Click(*form.FindControl(button));
        });
    }
    void Text(const char* text) {
        driver_.OnModal("Fmtext", [=, this](ui::Form& form) {
            auto& d = dynamic_cast<documents::TFmtext&>(form);
            driver_.TypeText(d, text);
            driver_.Click(d.OkBtn);
        });
    }
};

TEST_P(RetailChainForms, HeaderStaysEmptyWithoutTheDefaults) {
    Setting(1, 703, 789, 904, "False");
    const features::FeatureRow* row = nullptr;
    for (const auto& r : features::FeatureTable::Builtin().Rows())
        if (r.Menu1 == 1 && r.Menu2 == 703 && r.Feature == 799)
            row = &r;
    ASSERT_NE(row, nullptr);
    const auto* factory = features::FindFeatureForm(row->Target);
    ASSERT_NE(factory, nullptr);
    features::FeatureCall call;
    ui::Owned<ui::Form> window(&(*factory)(nullptr, call));
    auto* f = dynamic_cast<TFAFaktBilla*>(window.get());
    ASSERT_NE(f, nullptr);
    f->SetTag(799);
    f->Show();
    EXPECT_TRUE(f->edID.Focused());
    for (const ui::Control* c : std::initializer_list<const ui::Control*>{
             &f->edID, &f->SchDate, &f->Sdel, &f->WidDoc, &f->MaskEditd, &f->NachPl, &f->edValuta,
             &f->edprice, &f->Napr})
        EXPECT_EQ(core::Trim(c->Text()), "") << c->Name();
    EXPECT_TRUE(f->Sdel.Visible());
    EXPECT_TRUE(driver_.Messages().empty());
}

TEST_P(RetailChainForms, HeaderDefaultsFromTheSettings) {
    Setting(1, 703, 789, 904, "True");
    const struct {
        const char* Deal;     // setting 910
        const char* Currency; // setting 913
        const char* Payment;  // setting 912
        const char* WantDeal;
        const char* WantPayment;
        const char* Collected; // the silent check's message, "" for none
        const char* Shown;     // the currency's message, "" for none
    } cases[] = {
        {"2", "975", "2", "2", "2", "", ""},
        {"", "975", "1", "1", "1", "", ""},
        // An unknown payment method is collected silently; an unknown currency is shown.
        {"2", "976", "9", "2", "", "Липсва начин на плащане!", "Липсва вид валута!"},
    };
    for (const auto& c : cases) {
        Setting(1, 703, 789, 910, c.Deal);
        Setting(1, 703, 789, 911, "1");
        Setting(1, 703, 789, 912, c.Payment);
        Setting(1, 703, 789, 913, c.Currency);
        Setting(1, 703, 789, 914, "2");
        Setting(1, 703, 789, 915, "S");
        const auto before = driver_.Messages().size();
        if (*c.Shown)
            driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        auto f = Open<TFAFaktBilla>(799);
        // The test driver's clock stands on 05.06.2019.
        EXPECT_EQ(f->SchDate.Text(), "05.06.2019") << c.Deal;
        EXPECT_EQ(f->MaskEditd.Text(), "05.06.2019") << c.Deal;
        EXPECT_EQ(f->SrokPL.Text(), "10.06.2019") << c.Deal;
        EXPECT_FALSE(f->Sdel.Visible());
        EXPECT_FALSE(f->SdelL.Visible());
        EXPECT_EQ(f->Sdel.Text(), c.WantDeal) << c.Deal;
        EXPECT_EQ(f->WidDoc.Text(), "1") << c.Deal;
        EXPECT_EQ(f->VidDL.Caption(), "Фактура") << c.Deal;
        EXPECT_EQ(f->NachPl.Text(), c.WantPayment) << c.Deal;
        EXPECT_EQ(f->edprice.Text(), "2") << c.Deal;
        EXPECT_EQ(f->PriceL.Caption(), "Едро") << c.Deal;
        EXPECT_EQ(f->Napr.Text(), "S") << c.Deal;
        EXPECT_EQ(f->GSmetka, "702") << c.Deal;
        EXPECT_FALSE(f->SilentMode);
        EXPECT_EQ(f->edID.Text(), "") << c.Deal;
        EXPECT_TRUE(f->edID.Focused()) << c.Deal;
        if (*c.Shown) {
            EXPECT_EQ(f->edValuta.Text(), "");
            ASSERT_EQ(driver_.Messages().size(), before + 1) << c.Deal;
            EXPECT_EQ(driver_.LastMessage(), c.Shown);
        } else {
            EXPECT_EQ(f->edValuta.Text(), "975");
            EXPECT_EQ(f->ValutaL.Caption(), "Лев");
            EXPECT_EQ(driver_.Messages().size(), before) << c.Deal;
        }
        std::vector<std::string> collected;
        for (int i = 0; i < f->SLErr.Count(); ++i)
            collected.push_back(f->SLErr[i]);
        EXPECT_EQ(collected,
                  *c.Collected ? std::vector<std::string>{c.Collected} : std::vector<std::string>{})
            << c.Deal;
    }
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// "Въвеждане" offers materials, goods, products, services and free text; the goods lines carry
// the consumer and dispatch units with sign 49; "Корекция" goes back to the same dialog.
TEST_P(RetailChainForms, InvoiceLinesInConsumerAndDispatchUnits) {
    StockedArticle();
    auto f = Open<TFAFaktBilla>(799);
    f->edID.SetText("0");
    f->Fl_DDS = true;
    f->SchDate.SetText("05.06.2019");
    std::vector<MenuSeen> seen;
    Menu("btnStok", seen);
    Units("12", "2", "1.50");
    driver_.OnModal("AFOtsStoki", driver_.PressKey(ui::VK_ESCAPE));
    Menu("btnFreetext", seen);
    Text("Доставка по график");
    Menu("btnExit", seen);
    f->btnnewClick();
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].Caption, "Продажба...");
    EXPECT_EQ(seen[0].Offered,
              (std::vector<std::string>{"btnMat", "btnStok", "btnGP", "btnUsl", "btnFreetext"}));
    ASSERT_EQ(f->LineCount(), 2);
    // The lines stand in the order of their signs.
    ASSERT_TRUE(f->TempCDS->Locate("Sign", {data::Value(49)}));
    EXPECT_DOUBLE_EQ(f->TempCDS->FieldByName("PE_DE").AsFloat(), 12);
    EXPECT_DOUBLE_EQ(f->TempCDS->FieldByName("DE").AsFloat(), 2);
    EXPECT_DOUBLE_EQ(f->TempCDS->FieldByName("Kol1").AsFloat(), 24);
    EXPECT_EQ(f->Edit1.Text(), "36.00");

    Units("12", "3", "1.50", "36");
    f->EdBtnClick(); // on the goods line
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    ASSERT_EQ(f->LineCount(), 2);
    ASSERT_TRUE(f->TempCDS->Locate("Sign", {data::Value(49)}));
    EXPECT_DOUBLE_EQ(f->TempCDS->FieldByName("DE").AsFloat(), 3);
    EXPECT_EQ(f->Edit1.Text(), "54.00");
}

// Each form reverses and extracts documents of its own type.
TEST_P(RetailChainForms, ReversalAndExtractionOfTheFormsOwnType) {
    std::vector<int> extracted;
    documents::Services().ShowExtractDocument = [&](std::int64_t ned, int, int, const std::string&,
                                                    const std::string&, const std::string&) {
        extracted.push_back(static_cast<int>(ned));
        return true;
    };
    std::vector<std::string> reversed;
    const auto reverse = [&, this](ui::Button& storno) {
        driver_.OnModal("*", [&](ui::Form& dialog) {
            reversed.push_back(dialog.FindControl("NEDL")->Text());
            driver_.PressKey(dialog, ui::VK_ESCAPE);
        });
        storno.Click();
    };
    Setting(1, 703, 787, 3, "0");
    auto excise = Open<TFAFaktAkciz>(787);
    excise->IzvlBitBtn.Click();
    reverse(excise->btnStorno);
    auto billa = Open<TFAFaktBilla>(799);
    billa->IzvlBitBtn.Click();
    reverse(billa->btnStorno);
    EXPECT_EQ(extracted, (std::vector<int>{787, 799}));
    EXPECT_EQ(reversed, (std::vector<std::string>{"787", "799"}));
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

PELVA_BOTH_MODES(RetailChainForms);

} // namespace retail_chain_forms_test
} // namespace sales
