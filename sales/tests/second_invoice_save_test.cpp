// "Запис" of the second sales invoice on both roads: the rows it sends for 788 and 787, the
// number from the invoices' counter, the checks that keep the form, the stock check, the cash
// side of the current direction, a refused send, the source proforma marked once the invoice is
// stored, and the next window opened from the same menu row.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "documents/DocumentServices.h"
#include "ledger/posting/DocumentRows.h"
#include "platform/core/Format.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "sales/SalesFeatures.h"
#include "sales/SecondInvoiceSave.h"
#include "sales/TFAFakt.h"
#include "sales/posting/SecondInvoiceRowViews.h"
#include "sales/tests/SalesTestFirm.h"
#include "testing/FirmModes.h"
#include "testing/SaveRefusal.h"
#include "testing/SavedDocuments.h"

namespace sales {
namespace second_invoice_save_test {

namespace sr = second_invoice_rows;

using TMainWindow = salestest::ReopenRecordingWindow;

class SecondInvoiceSave : public salestest::MainWindowFirm<TMainWindow> {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = salestest::InvoiceSession("BGN");
        s.WorkYear = 2024;
        s.WorkPeriodStart = core::EncodeDate(2024, 3, 1);
        s.WorkPeriodEnd = core::EncodeDate(2024, 3, 31);
        s.FirmData = {{"f_banka", "Банка ДСК"}, {"f_bkodsm", "BG11STSA"}, {"f_text", "Пелва"}};
        RegisterSalesFeatures();
        Exec("DELETE FROM DBKart.Sdelki_fakt;"
             "INSERT INTO DBKart.Sdelki_fakt (Sdelki, VidDoc, DDS, Valuta) VALUES"
             " (1, 1, 'True', 'False');"
             "INSERT OR REPLACE INTO DBKart.MD (MD_id, MD_Text) VALUES (1, 'Фактура');"
             "INSERT OR REPLACE INTO DBKart.Napr_Prod (Id, Text_Text, Smetka, Vari, MarjFl)"
             " VALUES ('S', 'По сметка', '411', '20', 'False'),"
             " ('C', 'В брой', '411', '20501', 'False');"
             "INSERT OR REPLACE INTO DBKart.NachPl (Id, Text_Text, Napr, Vid) VALUES"
             " ('2', 'По сметка', '', 2);"
             "INSERT OR REPLACE INTO DBSys.ParamAcc (No, Sm) VALUES (1, '4532');"
             "INSERT OR REPLACE INTO DBSys.DDS_Period (PYear, PID, PStart, PFinish) VALUES"
             " (2024, 3, '2024-03-01', '2024-03-31');"
             "DELETE FROM DBSys.ASYS WHERE VidRab = 4 AND SubRab = 802 AND Nomer = 700 AND"
             " VidNastr = 5; INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr)"
             " VALUES (4, 802, 700, 5, 'BGN');"
             "UPDATE DBSys.NumFakt_Prod SET NUMFakt = 200;");
        OpenMainWindow();
    }
    // An invoice of the type ready to save: customer 15 on 15.03.2024, the direction given, a
    // service of 30.00 with VAT 6.00 and a text line.
    ui::Owned<TFAFakt> Ready(int tag = 788, const std::string& direction = "S") {
        auto f = ui::MakeForm<TFAFakt>();
        f->SetTag(tag);
        f->Show();
        salestest::FillCustomer15(*f);
        f->SchDate.SetText("15.03.2024");
        f->Sdel.SetText("1");
        f->WidDoc.SetText("1");
        f->MaskEditd.SetText("15.03.2024");
        f->SrokPL.SetText("20.03.2024");
        f->edValuta.SetText("BGN");
        f->LVal.SetText("1");
        f->NachPl.SetText("2");
        f->Napr.SetText(direction);
        f->NaprExit();
        Service(*f, 30, 6);
        Text(*f, "Благодарим ви!", "");
        return f;
    }
    static void Totals(TFAFakt& f) {
        double sum = 0, dds = 0;
        auto& t = *f.TempCDS;
        for (t.First(); !t.Eof(); t.Next()) {
            sum += t.FieldByName("Suma").AsFloat();
            dds += t.FieldByName("DDS").AsFloat();
        }
        f.Sum = core::Currency::FromDouble(sum);
        f.DDS = core::Currency::FromDouble(dds);
        f.SumDDS = core::Currency::FromDouble(sum + dds + f.SumAkciz);
    }
    static void Service(TFAFakt& f, double suma, double dds) {
        salestest::AppendServiceLine(*f.TempCDS, suma, dds);
        Totals(f);
    }
    static void Text(TFAFakt& f, const std::string& text, const std::string& akciz) {
        auto& t = *f.TempCDS;
        salestest::AppendLine(t, {{"Sign", 24}, {"Wath", 400}, {"Text", text}, {"Akciz", akciz}});
    }
    // Article 100 from 304/1/100 sold to 702/1/100 at book value 30.00 each.
    static void Goods(TFAFakt& f, int sign, double qty, double suma, double dds, double akciz = 0) {
        salestest::AppendLine(*f.TempCDS, {{"Sign", sign},
                                           {"Wath", 210},
                                           {"Skld", "1"},
                                           {"Mat_Usl", "100"},
                                           {"Text", "Стока 100"},
                                           {"Kol1", qty},
                                           {"EdCena", suma / qty},
                                           {"Suma", suma},
                                           {"DDS", dds},
                                           {"SumaDDS", suma + dds},
                                           {"Akciz", akciz},
                                           {"Smetka", "304"},
                                           {"An1", "1"},
                                           {"An2", "100"},
                                           {"Smetka_Pr", "702"},
                                           {"An1_Pr", "1"},
                                           {"An2_Pr", "100"},
                                           {"CenaSch", qty * 30}});
        f.SumAkciz += akciz;
        Totals(f);
    }
    // The answers after a stored invoice: the archive number, no print.
    std::int64_t StoredCount(int ned = 788) {
        return Value("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE NED = ?", {ned}).AsLargeInt();
    }
    // The rows of the document of the type stored last.
    std::vector<ledger::DocumentRow> LastStored(int ned = 788) {
        return testkit::LastStoredRows(*Server().OpenFirm(), ned);
    }
    static std::vector<std::int64_t> Kinds(const std::vector<ledger::DocumentRow>& rows) {
        std::vector<std::int64_t> out;
        for (const auto& r : rows)
            out.push_back(r.TipRec);
        return out;
    }
    // The first row of the kind, read through its view.
    template <class View>
    static View RowOf(const std::vector<ledger::DocumentRow>& rows, int tipRec) {
        for (const auto& r : rows)
            if (r.TipRec == tipRec)
                return View(r);
        ADD_FAILURE() << "no row " << tipRec;
        return View(tipRec, 0, {});
    }
    // The postings of the document of the type stored last: "Dt path Kt path amount".
    std::vector<std::string> Postings(int ned) {
        return testkit::PostingLines(testkit::LastStoredPostings(*Server().OpenFirm(), ned));
    }
};

TEST_P(SecondInvoiceSave, StoresTheInvoiceAndOpensTheNextFromTheSameRow) {
    auto f = Ready();
    AfterSave();
    ASSERT_TRUE(SaveSecondInvoice(*f));
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    const auto rows = LastStored();
    ASSERT_EQ(Kinds(rows), (std::vector<std::int64_t>{20, 23, 24, 3}));
    EXPECT_EQ(rows[0].Values.size(), sr::HeaderRow::kSize);
    // The number from the invoices' counter, and the sale's path carries it.
    const auto h = RowOf<sr::HeaderRow>(rows, 20);
    const auto vat = RowOf<sr::VatLedgerRow>(rows, 3);
    EXPECT_EQ(h.ENDoc(), "201");
    EXPECT_EQ(f->ENDoc.Text(), "201");
    EXPECT_EQ(h.GSmetka() + "/" + h.GAn1() + "/" + h.GAn2(), "411/15/201");
    EXPECT_EQ(h.DostBank(), "Банка ДСК");
    EXPECT_EQ(h.SumText(), "30");
    EXPECT_EQ(h.SumDDSText(), "36");
    EXPECT_EQ(h.Description(), "Продажба - Абонамент");
    EXPECT_EQ(h.ContractNom(), "0");
    EXPECT_EQ(h.SumAkcizText(), "0");
    EXPECT_EQ(RowOf<sr::ServiceRow>(rows, 23).SumaText(), "30");
    EXPECT_EQ(RowOf<sr::ServiceRow>(rows, 23).Ordinal(), "1");
    EXPECT_EQ(RowOf<sr::TextRow>(rows, 24).Ordinal(), "2");
    EXPECT_EQ(rows[3].Values.size(), sr::VatLedgerRow::kSize);
    EXPECT_EQ(vat.DDSRejim(), "1");
    EXPECT_EQ(vat.Period(), "3");
    EXPECT_EQ(vat.CustTownAddr(), "София,ул. Шипка 5");
    EXPECT_EQ(vat.BaseText(), "30");
    EXPECT_EQ(vat.VatAccount(), "4532");
    EXPECT_EQ(vat.VatGroup(), "0#30#6");
    EXPECT_EQ(Postings(788), (std::vector<std::string>{"Dt 411/15/201 Kt 703/8 30.00",
                                                       "Dt 411/15/201 Kt 4532 6.00"}));
    EXPECT_EQ(Value("SELECT count(*) FROM DBSys.F_PROD WHERE NDoc = '201'").AsLargeInt(), 1);
    // The form closed and the same feature opens again.
    EXPECT_FALSE(f->Visible());
    driver_.ProcessMessages();
    EXPECT_EQ(main_->Opened, (std::vector<std::vector<int>>{{703, 788}}));
}

// The excise invoice: the VAT-ledger row's tax base takes the excise, the header keeps the
// value of the lines, and the excise is posted to its path.
TEST_P(SecondInvoiceSave, TheExciseInvoiceTaxesAndPostsTheExcise) {
    Setting(1, 703, 787, 1, "4539");
    Setting(1, 703, 787, 2, "23");
    auto f = Ready(787);
    f->TempCDS->EmptyTable();
    Goods(*f, sr::kExcise, 2, 100, 22.5, 12.5);
    AfterSave();
    ASSERT_TRUE(SaveSecondInvoice(*f));
    const auto rows = LastStored(787);
    ASSERT_EQ(Kinds(rows), (std::vector<std::int64_t>{20, 59, 3}));
    const auto h = RowOf<sr::HeaderRow>(rows, 20);
    const auto excise = RowOf<sr::ExciseRow>(rows, 59);
    const auto vat = RowOf<sr::VatLedgerRow>(rows, 3);
    EXPECT_EQ(h.SumText(), "100");
    EXPECT_EQ(h.SumAkcizText(), "12.5");
    EXPECT_EQ(excise.AkcizSmetka(), "4539");
    EXPECT_EQ(excise.AkcizAn1(), "100");
    EXPECT_EQ(excise.AkcizText(), "12.5");
    EXPECT_EQ(vat.BaseText(), "112.5");
    EXPECT_EQ(vat.SumAkcizText(), "12.5");
    EXPECT_TRUE(vat.VatGroup().starts_with("0#112.5#"));
    EXPECT_EQ(Postings(787), (std::vector<std::string>{
                                 "Dt 411/15/201 Kt 702/1/100 100.00",
                                 "Dt 702/1/100 Kt 304/1/100 60.00",
                                 "Dt 411/15/201 Kt 4539/100 12.50",
                                 "Dt 411/15/201 Kt 4532 22.50",
                             }));
    driver_.ProcessMessages();
    EXPECT_EQ(main_->Opened, (std::vector<std::vector<int>>{{703, 787}}));
}

TEST_P(SecondInvoiceSave, TheVatAccountTakesTheUnitAndBranch) {
    auto& s = common::CurrentSession();
    s.CurrentUnit = "05";
    s.CurrentBranch = 2;
    const struct {
        const char* setting;
        const char* account;
    } cases[] = {{"3", "4532/05/2"}, {"1", "4532/2"}, {"2", "4532/05"}, {"", "4532"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        Setting(1, 703, 788, 45, c.setting);
        auto f = Ready();
        AfterSave();
        ASSERT_TRUE(SaveSecondInvoice(*f));
        EXPECT_EQ(RowOf<sr::VatLedgerRow>(LastStored(), 3).VatAccount(), c.account);
        EXPECT_EQ(RowOf<sr::VatLedgerRow>(LastStored(), 3).Branch(), "2");
        EXPECT_EQ(RowOf<sr::HeaderRow>(LastStored(), 20).Unit(), "05");
    }
}

TEST_P(SecondInvoiceSave, EachCheckStopsTheSaveAndKeepsTheForm) {
    const struct {
        const char* what;
        void (*change)(TFAFakt&);
        const char* message;
        bool plain = false; // shown without an answer
    } cases[] = {
        {"no accounting date", [](TFAFakt& f) { f.SchDate.Clear(); }, "Липсва счетоводна дата!"},
        {"no direction", [](TFAFakt& f) { f.Napr.Clear(); },
         "Не е зададено счетоводно направление!"},
        {"no lines", [](TFAFakt& f) { f.TempCDS->EmptyTable(); }, "Няма въведени продажби!"},
        {"an earlier date than the counter's",
         [](TFAFakt& f) {
             f.SchDate.SetText("04.03.2024");
             f.MaskEditd.SetText("04.03.2024");
         },
         "Нарушавате последователността - дата,номер документ!\r\nДатата на документа е "
         "по-ранна от тази на последният документ!",
         true},
    };
    Exec("UPDATE DBSys.NumFakt_Prod SET LastDate1 = '2024-03-05'");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto f = Ready();
        c.change(*f);
        const int lines = f->LineCount();
        const std::size_t before = driver_.Messages().size();
        if (!c.plain)
            Ok();
        EXPECT_FALSE(SaveSecondInvoice(*f));
        ASSERT_EQ(driver_.Messages().size(), before + 1);
        EXPECT_EQ(driver_.Messages()[before].Text, c.message);
        EXPECT_EQ(driver_.PendingAnswers(), 0);
        EXPECT_EQ(f->ENDoc.Text(), "");
        EXPECT_EQ(f->LineCount(), lines);
        EXPECT_FALSE(f->ZapisPressed);
        EXPECT_TRUE(f->Visible());
        EXPECT_EQ(StoredCount(), 0);
    }
    EXPECT_EQ(Value("SELECT NUMFakt FROM DBSys.NumFakt_Prod ORDER BY rowid LIMIT 1").AsLargeInt(),
              200);
}

// In the second, excise and chain invoices alike a typed number takes the invoices' spelling:
// another spelling of a stored number is that number, and a text that is no number stops the
// save naming the form.
TEST_P(SecondInvoiceSave, ATypedNumberTakesTheInvoicesSpelling) {
    Setting(1, 703, 789, 3019, "000000000");
    const struct {
        int tag;
        const char* typed;
        const char* spelled;
    } cases[] = {
        {788, " +012", "0000000012"}, {787, "13", "0000000013"}, {799, "00014", "0000000014"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        auto f = Ready(c.tag);
        f->ENDoc.SetText(c.typed);
        f->ENDocExit();
        EXPECT_EQ(f->ENDoc.Text(), c.spelled);
        AfterSave();
        ASSERT_TRUE(SaveSecondInvoice(*f));
        EXPECT_EQ(RowOf<sr::HeaderRow>(LastStored(c.tag), 20).ENDoc(), c.spelled);
        EXPECT_EQ(
            Value("SELECT count(*) FROM DBSys.F_PROD WHERE NDoc = ?", {c.spelled}).AsLargeInt(), 1);

        // The same number in another spelling is taken: said, and the field emptied.
        auto g = Ready(c.tag);
        g->ENDoc.SetText(c.spelled + 8);
        Ok();
        g->ENDocExit();
        EXPECT_EQ(driver_.LastMessage(), "Съществуващ номер фактура за продажба!");
        EXPECT_EQ(g->ENDoc.Text(), "");
    }
    auto h = Ready();
    h->ENDoc.SetText("12a");
    Ok();
    EXPECT_FALSE(SaveSecondInvoice(*h));
    EXPECT_EQ(driver_.LastMessage(), "Невалиден номер \"12a\": номерът трябва да е цяло число от 1 "
                                     "до 10 цифри, във вида 0000000001");
    EXPECT_EQ(h->ENDoc.Text(), "12a");
    EXPECT_TRUE(h->Visible());
    EXPECT_EQ(Value("SELECT count(*) FROM DBSys.F_PROD").AsLargeInt(), 3);
}

TEST_P(SecondInvoiceSave, AShortageOfStockStopsTheSave) {
    auto f = Ready();
    Goods(*f, sr::kGoods, 2, 100, 20);
    Ok(); // the short position
    Ok(); // the shortage
    EXPECT_FALSE(SaveSecondInvoice(*f));
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(driver_.LastMessage(), "Има недостиг на количество. Корегирайте някой от редовете.");
    EXPECT_EQ(StoredCount(), 0);
    EXPECT_FALSE(f->ZapisPressed);
    EXPECT_EQ(f->LineCount(), 3);
}

// The cash row follows the direction chosen last.
TEST_P(SecondInvoiceSave, TheCashRowOnlyForACashDirection) {
    auto f = Ready(788, "C");
    ASSERT_TRUE(f->fl501);
    AfterSave();
    ASSERT_TRUE(SaveSecondInvoice(*f));
    auto rows = LastStored();
    ASSERT_EQ(Kinds(rows), (std::vector<std::int64_t>{20, 23, 24, 3, 29}));
    EXPECT_EQ(rows.back().Values.size(), sr::CashRow::kSize);
    const auto cash = RowOf<sr::CashRow>(rows, 29);
    EXPECT_EQ(cash.CashSmetka(), "501");
    EXPECT_EQ(cash.Smetka() + "/" + cash.An1() + "/" + cash.An2(), "411/15/201");
    EXPECT_EQ(cash.SumDDSText(), "36");
    EXPECT_EQ(Postings(788).back(), "Dt 501 Kt 411/15/201 36.00");

    // The cash direction, then one without a cash variant: no cash row, no cash posting.
    auto g = Ready(788, "C");
    g->Napr.SetText("S");
    g->NaprExit();
    EXPECT_FALSE(g->fl501);
    AfterSave();
    ASSERT_TRUE(SaveSecondInvoice(*g));
    rows = LastStored();
    EXPECT_EQ(Kinds(rows), (std::vector<std::int64_t>{20, 23, 24, 3}));
    EXPECT_EQ(Postings(788), (std::vector<std::string>{"Dt 411/15/202 Kt 703/8 30.00",
                                                       "Dt 411/15/202 Kt 4532 6.00"}));
}

// The eco-tax line goes into the rows only: the form keeps its lines.
TEST_P(SecondInvoiceSave, TheEcoTaxLineGoesIntoTheRowsOnly) {
    Setting(1, 703, 789, 918, "True");
    Setting(1, 703, 788, 102, "True"); // goods may go below zero: no stock needed here
    Exec("INSERT INTO DBKart.Mat (Id, Text_Text, VidTo, Smetka304) VALUES"
         " ('100', 'Хладилник', '5', '304');"
         "INSERT INTO DBKart.MEKOPAK (OpakowkaID, NRed, Id, Text_Text, OEkotax) VALUES"
         " ('5', 1, '5', 'Уреди', 0.5);");
    auto f = Ready();
    Goods(*f, sr::kGoods, 2, 100, 20);
    AfterSave();
    ASSERT_TRUE(SaveSecondInvoice(*f));
    const auto rows = LastStored();
    EXPECT_EQ(Kinds(rows), (std::vector<std::int64_t>{20, 22, 23, 24, 24, 3}));
    EXPECT_EQ(sr::TextRow(rows[4]).Text(), "Дължима екотакса по фактурата 1");
    EXPECT_EQ(RowOf<sr::VatLedgerRow>(rows, 3).TextAkciz(), "1");
    EXPECT_EQ(f->LineCount(), 3);
}

// The stated totals of the override row: the difference goes into the rows' largest line, the
// form's lines keep their amounts.
TEST_P(SecondInvoiceSave, TheOverrideRowStatesTheTotals) {
    auto f = Ready();
    f->RazlikaFlag = true;
    f->StojnEx.SetText("31,00");
    f->DDSEx.SetText("6,20");
    f->StojniDDSEx.SetText("37,20");
    AfterSave();
    ASSERT_TRUE(SaveSecondInvoice(*f));
    const auto rows = LastStored();
    EXPECT_EQ(RowOf<sr::HeaderRow>(rows, 20).SumText(), "31");
    EXPECT_EQ(RowOf<sr::HeaderRow>(rows, 20).SumDDSText(), "37.2");
    EXPECT_EQ(RowOf<sr::ServiceRow>(rows, 23).SumaText(), "31");
    EXPECT_EQ(RowOf<sr::VatLedgerRow>(rows, 3).VatGroup(), "0#31#6.2");
    f->TempCDS->First();
    EXPECT_EQ(f->TempCDS->FieldByName("Suma").AsFloat(), 30);
}

// A line value that is not a number stops the save before anything is sent.
TEST_P(SecondInvoiceSave, AnUnreadableLineValueStopsTheSave) {
    auto f = Ready();
    f->TempCDS->First();
    f->TempCDS->Edit();
    f->TempCDS->FieldByName("Kol1").SetAsFloat(999999999);
    f->TempCDS->Post();
    Ok();
    EXPECT_FALSE(SaveSecondInvoice(*f));
    EXPECT_EQ(driver_.LastMessage(), "Невалиден тип на данните!\r\nРед 1");
    EXPECT_EQ(StoredCount(), 0);
    EXPECT_FALSE(f->ZapisPressed);
    EXPECT_TRUE(f->Visible());
}

// A send the server refuses keeps the form and leaves the proforma as it was; the next press
// asks first, and the corrected invoice marks the proforma once.
TEST_P(SecondInvoiceSave, TheProformaIsMarkedOnceTheInvoiceIsStored) {
    Exec("INSERT INTO DBSys.F_Proformi (NDoc, NCust, Used) VALUES ('12', '15', 0);");
    auto f = Ready();
    f->LPoProfN.SetCaption("12");
    f->TempCDS->First();
    f->TempCDS->Edit();
    f->TempCDS->FieldByName("Smetka").SetAsString("");
    f->TempCDS->Post();
    testkit::AnswerRefusal(driver_);
    EXPECT_FALSE(SaveSecondInvoice(*f));
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(StoredCount(), 0);
    EXPECT_EQ(ProformaUse("12"), "0/");
    EXPECT_TRUE(f->ZapisPressed);
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(f->LineCount(), 2);

    // The next press asks; No does nothing.
    driver_.OnModal("MessageForm", driver_.PressButton("No"));
    EXPECT_FALSE(SaveSecondInvoice(*f));
    EXPECT_EQ(driver_.LastMessage(), "Бутона 'Запис' е вече натиснат веднъж! Сигурни ли сте");
    EXPECT_EQ(ProformaUse("12"), "0/");

    f->TempCDS->First();
    f->TempCDS->Edit();
    f->TempCDS->FieldByName("Smetka").SetAsString("703");
    f->TempCDS->Post();
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    AfterSave();
    ASSERT_TRUE(SaveSecondInvoice(*f));
    EXPECT_EQ(StoredCount(), 1);
    EXPECT_EQ(ProformaUse("12"), "1/" + f->ENDoc.Text());
}

PELVA_BOTH_MODES(SecondInvoiceSave);

// A clerk who may make the second invoice and nothing more marks the proforma all the same,
// through the server's checked write.
class SecondInvoiceSaveByClerk : public SecondInvoiceSave {
protected:
    void Prepare(testkit::TestServer& server) override {
        server.AddUser(12, "Иван Петров", "x1234", false, {appserver::kDemoFirmId}, false);
        server.FirmExec("INSERT INTO DBPelva.Prava VALUES (12, 1, 703, 788);");
    }
    testkit::Login WhoLogsIn() const override { return {12, "x1234", appserver::kDemoFirmId}; }
};

TEST_P(SecondInvoiceSaveByClerk, MarksTheProforma) {
    Exec("INSERT INTO DBSys.F_Proformi (NDoc, NCust, Used) VALUES ('12', '15', 0);");
    auto f = Ready();
    f->LPoProfN.SetCaption("12");
    AfterSave();
    ASSERT_TRUE(SaveSecondInvoice(*f));
    EXPECT_FALSE(Shown("Post Error"));
    EXPECT_EQ(ProformaUse("12"), "1/201");
}

PELVA_BOTH_MODES(SecondInvoiceSaveByClerk);

} // namespace second_invoice_save_test
} // namespace sales
