// The sales invoice with typed totals (729) on both roads: its window from the feature table's
// row, the typed totals and their refusals, the entry order up to "Въвеждане", the fixed assets
// not offered, and the save: refused while the typed total differs from the lines, otherwise the
// rows sent, the VAT posted to the parameter account, the register row and the next window.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "features/FeatureRegistry.h"
#include "features/FeatureTable.h"
#include "ledger/posting/DocumentRows.h"
#include "platform/core/Format.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "sales/SalesFeatures.h"
#include "sales/TFmCust_FaktNew.h"
#include "sales/posting/TypedTotalsRowViews.h"
#include "sales/tests/SalesTestFirm.h"
#include "testing/FirmModes.h"
#include "testing/MainWindowMessages.h"

namespace sales {
namespace typed_totals_invoice_test {

namespace tr = typed_totals_rows;

using TMainWindow = testkit::RecordingMainWindow;

class TypedTotalsInvoice : public salestest::MainWindowFirm<TMainWindow> {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = salestest::InvoiceSession("975");
        salestest::SetWorkYear(s, 2012);
        s.FirmData = salestest::FirmWithBank();
        RegisterSalesFeatures();
        Exec("INSERT OR REPLACE INTO DBKart.Wid_Valuta (Id, Text_Text) VALUES (975, 'Лев');"
             "DELETE FROM DBKart.Sdelki_fakt;"
             "INSERT INTO DBKart.Sdelki_fakt (Sdelki, VidDoc, DDS, Valuta) VALUES"
             " (1, 1, 'True', 'False');"
             "INSERT OR REPLACE INTO DBKart.MD (MD_id, MD_Text) VALUES (1, 'Фактура'),"
             " (7, 'Протокол');"
             "INSERT OR REPLACE INTO DBKart.Napr_Prod (Id, Text_Text, Smetka, Vari, MarjFl)"
             " VALUES ('S', 'По сметка', '411', '10U', 'False');"
             "INSERT OR REPLACE INTO DBKart.NachPl (Id, Text_Text, Napr, Vid) VALUES"
             " ('2', 'По сметка', '', 2);"
             "INSERT OR REPLACE INTO DBSys.ParamAcc (No, Sm) VALUES (1, '4532');");
        Exec(salestest::kCustomer15);
        Exec("INSERT OR REPLACE INTO DBSys.DDS_Period (PYear, PID, PStart, PFinish) VALUES"
             " (2012, 3, '2012-03-01', '2012-03-31');");
        OpenMainWindow();
    }
    ui::Owned<TFmCust_FaktNew> Open() {
        auto f = ui::MakeForm<TFmCust_FaktNew>();
        f->SetTag(729);
        f->Show();
        return f;
    }
    // Every header value up to the typed totals, the direction resolved.
    void Fill(TFmCust_FaktNew& f) {
        salestest::FillCustomer15(f);
        f.SchDate.SetText("15.03.2012");
        f.Sdel.SetText("1");
        f.WidDoc.SetText("1");
        f.ENDoc.SetText("0000000729");
        f.MaskEditd.SetText("15.03.2012");
        f.SrokPL.SetText("25.03.2012");
        f.edValuta.SetText("975");
        f.LVal.SetText("1");
        f.NachPl.SetText("2");
        f.Napr.SetText("S");
        f.NaprExit();
        f.Period = 3;
    }
    // A service line of 100.00 with VAT 20.00 on 703.
    static void Service(TFmCust_FaktNew& f) {
        salestest::AppendLine(*f.TempCDS, {{"Sign", 23},
                                           {"Wath", 300},
                                           {"Mat_Usl", "1"},
                                           {"Text", "Монтаж"},
                                           {"Kol1", 1.0},
                                           {"EdCena", 100.0},
                                           {"Suma", 100.0},
                                           {"DDS", 20.0},
                                           {"SumaDDS", 120.0},
                                           {"Smetka", "703"}});
    }
    void Typed(TFmCust_FaktNew& f, const char* sum, const char* dds, const char* total) {
        f.Memo1.SetText(sum);
        f.Memo2.SetText(dds);
        f.Memo3.SetText(total);
    }
    std::int64_t Stored() {
        return Value("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE NED = 729").AsLargeInt();
    }
    std::vector<ledger::DocumentRow> LastStored() {
        auto firm = Server().OpenFirm();
        auto st = firm->Db().Prepare("SELECT SARN, BelR, SUD FROM DbSysD.SYS_VR_D WHERE NED = "
                                     "729 ORDER BY SAR1, SARN");
        std::vector<ledger::DocumentRow> rows;
        while (st.Step())
            rows.push_back(
                {st.ColumnInt(0), st.ColumnInt(1), ledger::SplitStoredValues(st.ColumnText(2))});
        return rows;
    }
    std::vector<std::string> Credits() {
        auto firm = Server().OpenFirm();
        auto st = firm->Db().Prepare("SELECT KtSm, SumKt FROM DbSysD.SYS_VS_D ORDER BY NStat");
        std::vector<std::string> out;
        while (st.Step())
            out.push_back(st.ColumnText(0) + " " + core::FormatFloat("0.00", st.ColumnDouble(1)));
        return out;
    }
};

TEST_P(TypedTotalsInvoice, OpensFromItsRowWithTheFirmsDetails) {
    auto window = salestest::WindowOfRow(1, 703, 729);
    auto* f = dynamic_cast<TFmCust_FaktNew*>(window.get());
    ASSERT_NE(f, nullptr);
    f->SetTag(729);
    f->Show();
    EXPECT_EQ(f->NEkrDoc, 727);
    EXPECT_EQ(f->Dost_bank, "Банка ДСК");
    EXPECT_EQ(f->Dost_bankA, "BG11STSA");
    EXPECT_EQ(f->Dost_Mol, "Иван Петров");
    EXPECT_EQ(f->TopLabel.Caption(), "Пелва ООД");
    EXPECT_FALSE(f->edprice.Visible());
    EXPECT_TRUE(f->edID.Focused());
}

TEST_P(TypedTotalsInvoice, TypedTotalsFollowEachOther) {
    auto f = Open();
    Fill(*f);
    f->Memo1.SetText("100");
    f->Memo1Exit();
    EXPECT_EQ(f->Memo1.Text(), "100.00");
    EXPECT_EQ(f->Memo2.Text(), "20.00");
    EXPECT_EQ(f->Memo3.Text(), "120.00");

    // Another VAT is only noticed and kept.
    f->Memo2.SetText("19.99");
    f->Memo2Exit();
    EXPECT_EQ(driver_.LastMessage(), "Процент ДДС е различен от 20%!");
    EXPECT_EQ(f->Memo2.Text(), "19.99");
    EXPECT_EQ(f->Memo3.Text(), "119.99");

    // Text that is no number: refused, never a total of 999999999.
    for (auto* memo : {&f->Memo1, &f->Memo2, &f->Memo3}) {
        memo->SetText("12x");
        if (memo == &f->Memo1)
            f->Memo1Exit();
        else if (memo == &f->Memo2)
            f->Memo2Exit();
        else
            f->Memo3Exit();
        EXPECT_EQ(driver_.LastMessage(), "Невалиден тип на данните!") << memo->Name();
        EXPECT_EQ(memo->Text(), "") << memo->Name();
    }
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(TypedTotalsInvoice, EntryOrderStopsBeforeTheLineMenu) {
    auto f = Open();
    Fill(*f);
    const struct {
        const char* Cleared;
        ui::Control* Field;
        const char* Message;
    } cases[] = {{"Napr", &f->Napr, "Липсва  счетоводно направление!"},
                 {"Memo1", &f->Memo1, "Липсва обща стойност на сделката!"},
                 {"Memo2", &f->Memo2, "Липсва общо ДДС!"},
                 {"Memo3", &f->Memo3, "Липсва обща стойност с ДДС!"}};
    for (const auto& c : cases) {
        Typed(*f, "100.00", "20.00", "120.00");
        f->Napr.SetText("S");
        f->FindControl(c.Cleared)->SetText("");
        f->globalenter(&f->btnnew);
        EXPECT_EQ(driver_.LastMessage(), c.Message) << c.Cleared;
        EXPECT_TRUE(c.Field->Focused()) << c.Cleared;
        EXPECT_TRUE(f->StopFL);
    }

    // "Въвеждане" entered with every earlier field filled but the total with VAT: the check
    // moves the focus to it and no line menu opens.
    Typed(*f, "100.00", "20.00", "");
    f->Napr.SetText("S");
    driver_.Focus(f->edNm);
    driver_.Click(f->btnnew);
    EXPECT_EQ(driver_.LastMessage(), "Липсва обща стойност с ДДС!");
    EXPECT_TRUE(f->Memo3.Focused());
    const auto& shown = driver_.ShownForms();
    EXPECT_EQ(std::find(shown.begin(), shown.end(), "FmMenuForFakt"), shown.end());
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(f->LineCount(), 0);
}

TEST_P(TypedTotalsInvoice, DealTypeAndDocumentKind) {
    Exec("INSERT INTO DBKart.Sdelki_fakt (Sdelki, VidDoc, DDS, Valuta) VALUES"
         " (2, 1, 'False', 'True');");
    auto f = Open();
    Fill(*f);
    // Deal type 1: the local currency, locked; 2: both open, the currency cleared.
    f->Sdel.SetText("1");
    f->SdelExit();
    EXPECT_EQ(f->edValuta.Text(), "975");
    EXPECT_FALSE(f->edValuta.Enabled());
    EXPECT_FALSE(f->LVal.Enabled());
    f->Sdel.SetText("2");
    f->SdelExit();
    EXPECT_EQ(f->edValuta.Text(), "");
    EXPECT_TRUE(f->edValuta.Enabled());
    EXPECT_TRUE(f->LVal.Enabled());

    const struct {
        const char* Deal;
        const char* Kind;
        const char* Message; // nullptr: accepted
    } cases[] = {{"1", "1", nullptr},
                 {"1", "7", "Избрания вид документ е несъвместим с вида сделка!"},
                 {"1", "99", "Липсва "},
                 {"", "1", "Избрания вид документ е несъвместим с вида сделка!"}};
    for (const auto& c : cases) {
        f->Sdel.SetText(c.Deal);
        f->WidDoc.SetText(c.Kind);
        const auto shown = driver_.Messages().size();
        f->WidDocExit();
        if (!c.Message) {
            EXPECT_EQ(driver_.Messages().size(), shown) << c.Kind;
            EXPECT_EQ(f->VidDL.Caption(), "Фактура");
            continue;
        }
        EXPECT_EQ(driver_.LastMessage(), c.Message) << c.Deal << "/" << c.Kind;
        EXPECT_EQ(f->WidDoc.Text(), "") << c.Kind;
        EXPECT_EQ(f->VidDL.Caption(), "") << c.Kind;
    }
}

TEST_P(TypedTotalsInvoice, GoodsShortOfStockSaveNothing) {
    auto f = Open();
    Fill(*f);
    salestest::AppendLine(*f->TempCDS, {{"Sign", 22},
                                        {"Wath", 205},
                                        {"Skld", "1"},
                                        {"Mat_Usl", "1"},
                                        {"Text", "Демо стока"},
                                        {"Kol1", 5.0},
                                        {"EdCena", 20.0},
                                        {"Suma", 100.0},
                                        {"DDS", 20.0},
                                        {"SumaDDS", 120.0},
                                        {"Smetka", "304"},
                                        {"An1", "1"},
                                        {"An2", "1"},
                                        {"Smetka_Pr", "702"}});
    Typed(*f, "100.00", "20.00", "120.00");
    driver_.OnModal("*", driver_.PressButton("OK"));
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    f->OkBtnClick();
    EXPECT_TRUE(Shown("Има недостиг на количество. Корегирайте някой от редовете."));
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(Stored(), 0);
    EXPECT_EQ(f->LineCount(), 1);
    EXPECT_TRUE(main_->Opened.empty());
}

TEST_P(TypedTotalsInvoice, FixedAssetsAreNotOffered) {
    auto f = Open();
    Fill(*f);
    Typed(*f, "100.00", "20.00", "120.00");
    for (const char* button : {"btnDMA", "btnExit"})
        driver_.OnModal("FmMenuForFakt", [this, button](ui::Form& form) {
            driver_.Click(*form.FindControl(button));
        });
    f->btnnewClick();
    EXPECT_EQ(driver_.LastMessage(), "Разработва се!");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(f->LineCount(), 0);
}

TEST_P(TypedTotalsInvoice, DifferentTypedTotalSavesNothing) {
    auto f = Open();
    Fill(*f);
    Service(*f);
    Typed(*f, "100.01", "20.00", "120.01");
    f->OkBtnClick();
    EXPECT_EQ(driver_.LastMessage(),
              "Разлика в общите стойности! Фактурата не може да бъде записана!");
    EXPECT_EQ(Stored(), 0);
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(f->LineCount(), 1);
    EXPECT_TRUE(main_->Opened.empty());
}

TEST_P(TypedTotalsInvoice, SaveSendsTheRowsAndPostsTheVatToTheParameterAccount) {
    auto f = Open();
    Fill(*f);
    Service(*f);
    Typed(*f, "100.00", "20.00", "120.00");
    AfterSave();
    f->OkBtnClick();
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    ASSERT_EQ(Stored(), 1);
    const auto rows = LastStored();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].TipRec, 20);
    const tr::HeaderRow h(rows[0]);
    EXPECT_EQ(h.Values().size(), tr::HeaderRow::kSize);
    EXPECT_EQ(h.ENDoc(), "0000000729");
    EXPECT_EQ(h.GSmetka(), "411");
    EXPECT_EQ(h.SumText(), "100");
    EXPECT_EQ(h.DDSText(), "20");
    EXPECT_EQ(h.SumDDSText(), "120");
    EXPECT_EQ(h.Description(), "Продажба - Монтаж");
    EXPECT_EQ(h.ContractNom(), "0");
    EXPECT_EQ(rows[1].TipRec, 23);
    const tr::ServiceRow s(rows[1]);
    EXPECT_EQ(s.Values().size(), tr::ServiceRow::kSize);
    EXPECT_EQ(s.SumaText(), "100");
    EXPECT_EQ(s.Smetka(), "703");
    EXPECT_EQ(rows[2].TipRec, 3);
    const tr::VatLedgerRow v(rows[2]);
    EXPECT_EQ(v.Values().size(), tr::VatLedgerRow::kSize);
    EXPECT_EQ(v.DDSRejim(), "999");
    EXPECT_EQ(v.VATText(), "20");
    EXPECT_EQ(v.VatAccount(), "");
    EXPECT_EQ(v.CustTownAddr(), "София,ул. Шипка 5");
    EXPECT_EQ(Credits(), (std::vector<std::string>{"703 100.00", "4532 20.00"}));
    EXPECT_EQ(Value("SELECT count(*) FROM DBSys.F_PROD WHERE NDoc = '0000000729'").AsLargeInt(), 1);
    ui::App().ProcessMessages();
    EXPECT_EQ(main_->Opened, (std::vector<std::vector<int>>{{1, 703, 729}}));
}

// The typed number takes the invoices' spelling as it is left: another spelling of a stored
// number is refused as taken, and a text that is no number names the form.
TEST_P(TypedTotalsInvoice, TheTypedNumberTakesTheInvoicesSpelling) {
    Setting(1, 703, 789, 3019, "000000000");
    auto f = Open();
    Fill(*f);
    f->ENDoc.SetText(" +0729");
    f->ENDocExit();
    EXPECT_EQ(f->ENDoc.Text(), "0000000729");
    Service(*f);
    Typed(*f, "100.00", "20.00", "120.00");
    AfterSave();
    f->OkBtnClick();
    ASSERT_EQ(Stored(), 1);
    EXPECT_EQ(Value("SELECT count(*) FROM DBSys.F_PROD WHERE NDoc = '0000000729'").AsLargeInt(), 1);

    const struct {
        const char* typed;
        const char* message;
        const char* kept;
    } cases[] = {
        {"729", "Съществуващ номер Фактура за продажба!", "0000000729"},
        {"72-9",
         "Невалиден номер \"72-9\": номерът трябва да е цяло число от 1 до 10 цифри, във "
         "вида 0000000001",
         "72-9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        auto g = Open();
        Fill(*g);
        g->ENDoc.SetText(c.typed);
        Ok();
        g->ENDocExit();
        EXPECT_EQ(driver_.LastMessage(), c.message);
        EXPECT_EQ(g->ENDoc.Text(), c.kept);
    }
}

PELVA_BOTH_MODES(TypedTotalsInvoice);

} // namespace typed_totals_invoice_test
} // namespace sales
