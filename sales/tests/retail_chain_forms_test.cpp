// The retail-chain invoice window and the retail-chain goods receipt on both roads: the header
// filled from the settings or left empty, the line loops in the dialog's retail-chain mode, the
// reversal and extraction of each form's own type, and the receipt's save.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "documents/DocumentProcedures.h"
#include "documents/DocumentServices.h"
#include "documents/TAFOtsStoki.h"
#include "documents/TFmtext.h"
#include "features/FeatureRegistry.h"
#include "features/FeatureTable.h"
#include "ledger/AccountLookups.h"
#include "ledger/posting/DocumentRows.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "sales/SalesFeatures.h"
#include "sales/TFAFaktAkciz.h"
#include "sales/TFAFaktBilla.h"
#include "sales/TfmStok_BILLA.h"
#include "sales/tests/SalesTestFirm.h"
#include "testing/FirmModes.h"
#include "testing/MainWindowMessages.h"
#include "testing/SavedDocuments.h"

namespace sales {
namespace retail_chain_forms_test {

// The main window: the features that the windows ask it to open again.
using TMainWindow = testkit::RecordingMainWindow;

class RetailChainForms : public salestest::MainWindowFirm<TMainWindow> {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = salestest::InvoiceSession("975");
        s.FirmData = salestest::FirmWithBank();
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
        s.WorkYear = 2019;
        s.WorkPeriodStart = core::EncodeDate(2019, 1, 1);
        s.WorkPeriodEnd = core::EncodeDate(2019, 12, 31);
        OpenMainWindow();
    }
    void TearDown() override {
        ledger::SetAccountStockAtDate(nullptr);
        ledger::SetMaterialAccountLookup(nullptr);
        MainWindowFirm::TearDown();
    }
    template <class Form> ui::Owned<Form> Open(int tag) {
        auto f = ui::MakeForm<Form>();
        f->SetTag(tag);
        f->Show();
        return f;
    }
    // A stocked article, its warehouse and its account paths.
    void StockedArticle() {
        Exec("INSERT INTO DBKart.Skld (Id, Text_Text) VALUES ('1', 'Централен');"
             "INSERT INTO DBKart.Mat (Id, Text_Text, Gr, GrCh, FirstMr, PrDDS, Smetka304,"
             " Smetka304_pr) VALUES ('100', 'Кафе', '5', '2', 'бр', 20, '304', '702');"
             "INSERT OR REPLACE INTO DBKont.forGroup30 (Smetka, Kind, Sklad, Mat) VALUES"
             " ('304', 'M', 1, 2), ('702', 'M', 1, 2);");
        documents::InstallMaterialAccountLookup();
        ledger::SetAccountStockAtDate([](const std::string&, core::DateTime, double& q, double& v) {
            q = 1000;
            v = 4000;
        });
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
    // A receipt's lines as the dialogs write them: 2 dispatch units of 12 and a text.
    static void ReceiptLines(TfmStok_BILLA& f) {
        auto& t = *f.TempCDS;
        salestest::AppendLine(t, {{"Sign", 49},
                                  {"Wath", 205},
                                  {"Skld", "1"},
                                  {"Mat_Usl", "100"},
                                  {"Text", "Кафе"},
                                  {"Kol1", 24.0},
                                  {"EdCena", 1.5},
                                  {"Suma", 36.0},
                                  {"DDS", 7.2},
                                  {"SumaDDS", 43.2},
                                  {"PE_DE", 12.0},
                                  {"DE", 2.0},
                                  {"Smetka", "304"},
                                  {"An1", "1"},
                                  {"An2", "100"}});
        t.Append();
        t.FieldByName("Sign").SetAsInteger(24);
        t.FieldByName("Wath").SetAsInteger(400);
        t.FieldByName("Text").SetAsString("Доставка по график");
        t.Post();
    }
    // The answers after a stored document: the archive number, no print.
    void AfterSave(const std::function<void()>& meanwhile = {}) {
        driver_.OnModal("TArhNoForm", [this, meanwhile](ui::Form& form) {
            if (meanwhile)
                meanwhile();
            driver_.Click(*form.FindControl("SpeedButton1"));
        });
        driver_.OnModal("TDlgForm", driver_.PressButton("NoBtn"));
    }
    std::int64_t StoredCount(int ned) {
        return Value("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE NED = ?", {ned}).AsLargeInt();
    }
    // The rows of the document of the type stored last, and its archive number.
    std::vector<ledger::DocumentRow> LastStored(int ned, std::int64_t* sar1 = nullptr) {
        auto rows = testkit::LastStoredRows(*Server().OpenFirm(), ned);
        if (sar1 && !rows.empty())
            *sar1 =
                Value("SELECT max(SAR1) FROM DbSysD.SYS_VD_D WHERE NED = ?", {ned}).AsLargeInt();
        return rows;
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
    auto window = salestest::WindowOfRow(1, 703, 799);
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

TEST_P(RetailChainForms, ReceiptOpensWithItsHeaderHidden) {
    auto window = salestest::WindowOfRow(1, 705, 3039);
    auto* f = dynamic_cast<TfmStok_BILLA*>(window.get());
    ASSERT_NE(f, nullptr);
    f->SetTag(3039);
    f->Show();
    EXPECT_EQ(f->Width(), 799);
    EXPECT_EQ(f->Dost_bank, "Банка ДСК");
    for (const ui::Control* c : std::initializer_list<const ui::Control*>{
             &f->MaskEditd, &f->SrokPL, &f->edValuta, &f->LVal, &f->edprice, &f->Sdel, &f->NachPl,
             &f->WidDoc, &f->Napr, &f->PoProformaBtn, &f->IzvlBitBtn, &f->DogovorSB, &f->RazlikaSB,
             &f->StojnEx, &f->DDSEx, &f->StojniDDSEx, &f->NoAutoSum})
        EXPECT_FALSE(c->Visible()) << c->Name();
    for (const ui::Control* c : std::initializer_list<const ui::Control*>{
             &f->ENDoc, &f->SchDate, &f->SpeedButton1, &f->edID, &f->btnnew, &f->EdBtn, &f->delBtn,
             &f->OkBtn, &f->btnStorno, &f->Button1, &f->Edit1, &f->edit2, &f->Edit3})
        EXPECT_TRUE(c->Visible()) << c->Name();
    // No entry-order check: the lines may be entered without a customer.
    f->globalenter(&f->btnnew);
    EXPECT_FALSE(f->StopFL);
    EXPECT_TRUE(driver_.Messages().empty());

    // A number typed by hand must not be in the receipts' register (the customer "0" lets the
    // focus leave its field).
    f->edID.SetText("0");
    Exec("INSERT INTO DBSys.F_stokBilla (NDoc) VALUES ('15');");
    const struct {
        const char* Typed;
        const char* Kept;
    } numbers[] = {{"15", ""}, {"16", "16"}};
    for (const auto& n : numbers) {
        const auto before = driver_.Messages().size();
        if (!*n.Kept)
            driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        f->ENDoc.SetText(n.Typed);
        f->ENDocExit();
        EXPECT_EQ(f->ENDoc.Text(), n.Kept) << n.Typed;
        if (*n.Kept) {
            EXPECT_EQ(driver_.Messages().size(), before) << n.Typed;
        } else {
            EXPECT_EQ(driver_.LastMessage(), "Съществува документ с номер 15");
            EXPECT_EQ(driver_.Messages().back().Caption, "PELVA '98");
            EXPECT_TRUE(f->ENDoc.Focused());
        }
    }

    // The receipt reverses its own type.
    std::string reversed;
    driver_.OnModal("*", [&](ui::Form& dialog) {
        reversed = dialog.FindControl("NEDL")->Text();
        driver_.PressKey(dialog, ui::VK_ESCAPE);
    });
    f->btnStorno.Click();
    EXPECT_EQ(reversed, "3039");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// With the defaults on, the receipt's hidden header takes the settings through the checks of the
// invoice, whose moves of the focus to those fields do not stop the window from opening.
TEST_P(RetailChainForms, ReceiptHiddenHeaderFromTheSettings) {
    const std::pair<int, const char*> settings[] = {
        {904, "True"}, {910, "2"}, {911, "1"}, {912, "9"}, {913, "975"}, {914, "2"}, {915, "S"}};
    for (const auto& [kind, value] : settings)
        Setting(1, 703, 789, kind, value);
    auto f = Open<TfmStok_BILLA>(3039);
    EXPECT_EQ(f->Sdel.Text(), "2");
    EXPECT_EQ(f->WidDoc.Text(), "1");
    EXPECT_EQ(f->MaskEditd.Text(), "05.06.2019");
    EXPECT_EQ(f->SrokPL.Text(), "10.06.2019");
    EXPECT_EQ(f->edValuta.Text(), "975");
    EXPECT_EQ(f->Napr.Text(), "S");
    EXPECT_EQ(f->NachPl.Text(), ""); // no such payment method: collected, not shown
    ASSERT_EQ(f->SLErr.Count(), 1);
    EXPECT_EQ(f->SLErr[0], "Липсва начин на плащане!");
    EXPECT_TRUE(driver_.Messages().empty());
    for (const ui::Control* c :
         std::initializer_list<const ui::Control*>{&f->Sdel, &f->WidDoc, &f->MaskEditd, &f->SrokPL,
                                                   &f->NachPl, &f->edValuta, &f->edprice, &f->Napr})
        EXPECT_FALSE(c->Visible()) << c->Name();
    EXPECT_TRUE(f->edID.Focused());
}

// The receipt's menu offers goods and free text; its goods lines are retail-chain lines.
TEST_P(RetailChainForms, ReceiptLinesFromTheMenu) {
    StockedArticle();
    auto f = Open<TfmStok_BILLA>(3039);
    f->SchDate.SetText("05.06.2019");
    std::vector<MenuSeen> seen;
    Menu("btnGP", seen);
    Units("6", "4", "2");
    driver_.OnModal("AFOtsStoki", driver_.PressKey(ui::VK_ESCAPE));
    Menu("btnExit", seen);
    f->btnnewClick();
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].Caption, "Продажба...");
    EXPECT_EQ(seen[0].Offered,
              (std::vector<std::string>{"btnMat", "btnStok", "btnGP", "btnFreetext"}));
    ASSERT_EQ(f->LineCount(), 1);
    EXPECT_EQ(f->TempCDS->FieldByName("Sign").AsInteger(), 49);
    EXPECT_EQ(f->TempCDS->FieldByName("Wath").AsInteger(), 210);
    EXPECT_DOUBLE_EQ(f->TempCDS->FieldByName("Kol1").AsFloat(), 24);
    EXPECT_EQ(f->Edit1.Text(), "48.00");
}

// One goods line and one text line: rows 303920, 303949 and 303924 and nothing else, no
// posting, the register row under a number the register did not hold; a click on "Запис"
// during the step after the send, or after it, stores nothing more.
TEST_P(RetailChainForms, ReceiptSavesItsShortRecordSetOnce) {
    Exec("INSERT INTO DBSys.F_stokBilla (NDoc) VALUES ('1');");
    auto f = Open<TfmStok_BILLA>(3039);
    f->edID.SetText("0");
    f->SchDate.SetText("05.06.2019");
    ReceiptLines(*f);
    AfterSave([&f] { f->OkBtnClick(); });
    f->OkBtnClick();
    driver_.ProcessMessages();
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    // Neither the direction nor the document kind nor the customer's data were asked for: the
    // print offer is the only question.
    ASSERT_EQ(driver_.Messages().size(), 1u);
    EXPECT_EQ(driver_.LastMessage(), "Желаете ли отпечатване на документа?");
    EXPECT_EQ(StoredCount(3039), 1);
    std::int64_t sar1 = 0;
    auto rows = LastStored(3039, &sar1);
    std::vector<std::int64_t> kinds;
    for (const auto& r : rows)
        kinds.push_back(r.TipRec);
    ASSERT_EQ(kinds, (std::vector<std::int64_t>{303920, 303924, 303949}));
    EXPECT_EQ(rows[0].Values.size(), 40u);
    EXPECT_EQ(ledger::ValueAt(rows[0], 0), "05.06.2019");
    EXPECT_EQ(ledger::ValueAt(rows[0], 3), "2"); // 1 is in the register already
    EXPECT_EQ(ledger::ValueAt(rows[0], 30), "36");
    EXPECT_EQ(ledger::ValueAt(rows[0], 34), "Продажба - Доставка по график");
    EXPECT_EQ(ledger::ValueAt(rows[0], 38), "0");
    EXPECT_EQ(rows[1].Values, (std::vector<std::string>{"Доставка по график", "1"}));
    ASSERT_EQ(rows[2].Values.size(), 33u);
    EXPECT_EQ(ledger::ValueAt(rows[2], 1), "100");
    EXPECT_EQ(ledger::ValueAt(rows[2], 5), "24");
    EXPECT_EQ(ledger::ValueAt(rows[2], 8), "36");
    EXPECT_EQ(ledger::ValueAt(rows[2], 25), "2");
    EXPECT_EQ(ledger::ValueAt(rows[2], 31), "12");
    EXPECT_EQ(ledger::ValueAt(rows[2], 32), "2");
    EXPECT_EQ(Value("SELECT count(*) FROM DbSysD.SYS_VS_D WHERE SAR1 = ?", {sar1}).AsLargeInt(), 0);
    EXPECT_EQ(Value("SELECT Sar1 FROM DBSys.F_stokBilla WHERE NDoc = '2'").AsLargeInt(), sar1);
    EXPECT_EQ(main_->Opened, (std::vector<std::vector<int>>{{1, 705, 3039}}));
    EXPECT_FALSE(f->OkBtn.Enabled());

    f->OkBtnClick();
    EXPECT_EQ(StoredCount(3039), 1);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// Refusals keep the window: no lines, a line the receipt has no row for, a refused send; the
// button works again after each, and a second click during the refused send stores nothing.
TEST_P(RetailChainForms, ReceiptRefusalsKeepTheWindow) {
    auto f = Open<TfmStok_BILLA>(3039);
    f->edID.SetText("0");
    f->SchDate.SetText("05.06.2019");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    f->OkBtnClick();
    EXPECT_EQ(driver_.LastMessage(), "Няма въведени редове!");
    EXPECT_TRUE(f->btnnew.Focused());
    EXPECT_EQ(f->ENDoc.Text(), "");

    ReceiptLines(*f);
    auto& t = *f->TempCDS;
    salestest::AppendLine(t, {{"Sign", 23}, {"Wath", 300}, {"Mat_Usl", "8"}});
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    f->OkBtnClick();
    EXPECT_EQ(driver_.LastMessage(),
              "Недопустим тип запис 303923 при обработка на екранен документ 3039!");
    EXPECT_EQ(f->ENDoc.Text(), "1"); // the drawn number stays
    EXPECT_TRUE(f->OkBtn.Enabled());
    ASSERT_TRUE(t.Locate("Sign", {data::Value(23)}));
    t.Delete();

    // A number the register holds: the server refuses the receipt.
    Exec("INSERT INTO DBSys.F_stokBilla (NDoc) VALUES ('7');");
    f->ENDoc.SetText("7");
    std::string shown;
    driver_.OnModal("MessageForm", [&](ui::Form& w) {
        shown = dynamic_cast<ui::MessageForm&>(w).MessageText();
        f->OkBtnClick(); // while the refusal is told
        driver_.Click(*w.FindControl("OK"));
    });
    f->OkBtnClick();
    EXPECT_TRUE(shown.ends_with("Съществува документ с номер 7")) << shown;
    EXPECT_EQ(StoredCount(3039), 0);
    EXPECT_TRUE(f->OkBtn.Enabled());
    EXPECT_EQ(f->LineCount(), 2);
    EXPECT_EQ(f->ENDoc.Text(), "7");

    f->ENDoc.SetText("8");
    AfterSave();
    f->OkBtnClick();
    EXPECT_EQ(StoredCount(3039), 1);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

PELVA_BOTH_MODES(RetailChainForms);

// A clerk with the right of the receipt's feature alone draws its number and stores it.
class RetailChainReceiptClerk : public RetailChainForms {
protected:
    void Prepare(testkit::TestServer& server) override {
        server.AddUser(12, "Иван Петров", "x1234", false, {appserver::kDemoFirmId}, false);
        server.FirmExec("INSERT INTO DBPelva.Prava VALUES (12, 1, 705, 3039);");
    }
    testkit::Login WhoLogsIn() const override { return {12, "x1234", appserver::kDemoFirmId}; }
};

TEST_P(RetailChainReceiptClerk, StoresTheReceiptWithItsOwnRight) {
    auto f = Open<TfmStok_BILLA>(3039);
    f->edID.SetText("0");
    f->SchDate.SetText("05.06.2019");
    ReceiptLines(*f);
    AfterSave();
    f->OkBtnClick();
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(StoredCount(3039), 1);
    EXPECT_EQ(Value("SELECT count(*) FROM DBSys.F_stokBilla WHERE NDoc = '1'").AsLargeInt(), 1);
}

PELVA_BOTH_MODES(RetailChainReceiptClerk);

} // namespace retail_chain_forms_test
} // namespace sales
