// Credit and debit notes of the sales invoice on both roads: the customer's invoices counted
// when the reference field is entered, the reference invoice looked up when it is left, its
// goods and service rows merged into the rows that may be credited, and the note stored with
// the reference and without a stock check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "common/TFormHelp.h"
#include "common/WorkSession.h"
#include "documents/DocumentServices.h"
#include "ledger/posting/DocumentRows.h"
#include "ledger/posting/DocumentStore.h"
#include "platform/core/Format.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "sales/InvoiceSave.h"
#include "sales/SalesFeatures.h"
#include "sales/TNewOtsFAFakt.h"
#include "sales/posting/InvoiceRowViews.h"
#include "sales/tests/SalesTestFirm.h"
#include "testing/FirmModes.h"
#include "testing/MaskedSession.h"

namespace sales {
namespace credit_note_test {

namespace ir = invoice_rows;

class TMainWindow : public ui::Form {
public:
    explicit TMainWindow(ui::Component* owner) : ui::Form(owner, "MainForm") {}
};

// A row of the kind with `size` values, the given ones set.
ledger::DocumentRow Row(std::int64_t no, int kind, std::size_t size,
                        std::initializer_list<std::pair<data::RowField, std::string>> set) {
    std::vector<std::string> values(size);
    for (const auto& [field, value] : set)
        values[field.Pos - 1] = value;
    return {no, kind, values};
}

ledger::DocumentRow Goods(std::int64_t no, int kind, const std::string& article, double qty,
                          double price) {
    using g = ir::GoodsRow::Field;
    const std::size_t size =
        kind == ir::kConsignment ? ir::ConsignmentRow::kSize : ir::GoodsRow::kSize;
    return Row(no, kind, size,
               {{g::Skld, "1"},
                {g::Mat_Usl, article},
                {g::Kol1, core::FloatToStr(qty)},
                {g::EdCena, core::FloatToStr(price)},
                {g::Suma, core::FloatToStr(qty * price)},
                {g::DDS, "0"},
                {g::Smetka, "304"},
                {g::An1, "1"},
                {g::An2, article},
                {g::Smetka_Pr, "702"},
                {g::CenaSch, core::FloatToStr(qty * 4)}});
}

class CreditNote : public salestest::MainWindowFirm<TMainWindow> {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        // The session is of a firm not registered for VAT (its lines take basis 13): so is the
        // firm.
        Exec("UPDATE DBSys.ASYS SET Nastr = 'False' WHERE VidRab = 4 AND SubRab = 802 AND"
             " Nomer = 700 AND VidNastr = 3");
        driver_.Clock().Set(core::DateTime(core::EncodeDate(2026, 3, 5).value + 0.5));
        auto& s = testkit::MaskedSession();
        s.Nastr_4_802_700_5 = "975";
        s.Posting = {};
        s.WorkYear = 2026;
        s.WorkMonth = 3;
        s.WorkPeriodStart = core::EncodeDate(2026, 3, 1);
        s.WorkPeriodEnd = core::EncodeDate(2026, 3, 31);
        RegisterSalesFeatures();
        Exec(salestest::kInvoiceDeal1);
        Exec(salestest::kCreditNoteDeal1);
        Exec("INSERT INTO DBKart.Klienty (Id, Text_Text, Sity, Addr, BulStat, Molfakt, Polfakt,"
             " PolfaktPass) VALUES ('15', 'Алфа ООД', 'София', 'ул. Шипка 5', '123456789',"
             " 'Иван', 'Петър', '123'), ('16', 'Бета ООД', 'Варна', 'ул. Рила 1', '987654321',"
             " 'Мария', 'Георги', '456');"
             "INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, PrDDS) VALUES"
             " ('100', 'Болт М8', 20), ('200', 'Шайба', 20);"
             "INSERT OR REPLACE INTO DBKart.Usl (Id, Text_Text) VALUES ('8', 'Монтаж');"
             "INSERT OR REPLACE INTO DBKart.Wid_Valuta (Id, Text_Text) VALUES (975, 'Лев');"
             "INSERT OR REPLACE INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES"
             " (4, 802, 700, 5, '975');"
             "INSERT OR REPLACE INTO DBSys.ParamAcc (No, Sm) VALUES (1, '4532');"
             "INSERT OR REPLACE INTO DBSys.DDS_Period (PYear, PID, PStart, PFinish) VALUES"
             " (2026, 3, '2026-03-01', '2026-03-31');");
        OpenMainWindow();
    }

    // Invoice 1500 of customer 15: article 100 at 5.00 twice (2 and 3), a service at 30.00,
    // rows of kinds 25, 27, 49 and 55 of article 200, and a warranty row.
    ledger::ArchiveNumbers StoreInvoice1500() {
        using h = ir::HeaderRow::Field;
        ledger::SaveRequest r;
        r.Ned = 789;
        r.User = 1;
        r.DataSch = core::EncodeDate(2026, 3, 2);
        const double total = 10 + 15 + 30 + 4 * 7;
        const std::string sum = core::FloatToStr(total);
        r.Rows = {Row(1, ir::kHeader, ir::HeaderRow::kSize,
                      {{h::SchDate, "02.03.2026"},
                       {h::Sdel, "1"},
                       {h::WidDoc, "1"},
                       {h::ENDoc, "1500"},
                       {h::DocDate, "02.03.2026"},
                       {h::Valuta, "975"},
                       {h::Rate, "1"},
                       {h::GSmetka, "411"},
                       {h::GAn1, "15"},
                       {h::CustId, "15"},
                       {h::Sum, sum},
                       {h::DDS, "0"},
                       {h::SumDDS, sum}}),
                  Goods(2, ir::kGoods, "100", 2, 5),
                  Goods(3, ir::kGoods, "100", 3, 5),
                  Row(4, ir::kService, ir::ServiceRow::kSize,
                      {{ir::ServiceRow::Field::Mat_Usl, "8"},
                       {ir::ServiceRow::Field::Kol1, "1"},
                       {ir::ServiceRow::Field::EdCena, "30"},
                       {ir::ServiceRow::Field::Suma, "30"},
                       {ir::ServiceRow::Field::DDS, "0"},
                       {ir::ServiceRow::Field::Smetka, "703"}}),
                  Goods(5, ir::kGoodsFromProtocol, "200", 1, 7),
                  Goods(6, ir::kGoodsOther, "200", 1, 7),
                  Goods(7, ir::kGoodsExcise, "200", 1, 7),
                  Goods(8, ir::kConsignment, "200", 1, 7),
                  Row(9, ir::kWarranty, ir::WarrantyRow::kSize,
                      {{ir::WarrantyRow::Field::CardNumber, "1"}})};
        auto firm = Server().OpenFirm();
        return ledger::DocumentStore(*firm).Save(r);
    }
    // The note's header as stored, by field.
    std::vector<std::string> StoredNoteHeader() {
        auto firm = Server().OpenFirm();
        return ledger::SplitStoredValues(
            firm->Db()
                .QueryValue("SELECT SUD FROM DbSysD.SYS_VR_D WHERE NED = 789 AND BelR = 20 AND "
                            "SAR1 = (SELECT max(SAR1) FROM DbSysD.SYS_VD_D WHERE NED = 789)")
                .AsString());
    }
    // One returned piece of article 100 and the header the save needs.
    static void ReturnOnePiece(TNewOtsFAFakt& f) {
        salestest::AppendLine(*f.TempCDS, {{"Sign", 22},
                                           {"Wath", 210},
                                           {"Skld", "1"},
                                           {"Mat_Usl", "100"},
                                           {"Kol1", -1.0},
                                           {"EdCena", 5.0},
                                           {"Suma", -5.0},
                                           {"DanOsnova", -5.0},
                                           {"DDS", -1.0},
                                           {"SumaDDS", -6.0},
                                           {"DDSOsnovanie", "13"},
                                           {"Smetka", "304"},
                                           {"An1", "1"},
                                           {"An2", "100"},
                                           {"Smetka_Pr", "702"},
                                           {"CenaSch", -4.0}});
        f.MaskEditd.SetText("05.03.2026");
        f.SrokPL.SetText("25.03.2026");
        f.edValuta.SetText("975");
        f.LVal.SetText("1");
        f.NachPl.SetText("2");
        f.DDSRejimEd.SetText("1");
        f.Napr.SetText("S");
        f.NaprExit();
    }

    // A credit note of the customer with the reference field entered.
    ui::Owned<TNewOtsFAFakt> Note(const std::string& customer) {
        auto f = ui::MakeForm<TNewOtsFAFakt>();
        f->SetTag(789);
        f->Show();
        f->edID.SetText(customer);
        f->edNm.SetText("Алфа ООД");
        f->edCity.SetText("София");
        f->edAddr.SetText("ул. Шипка 5");
        f->edBULStat.SetText("123456789");
        f->edMOL.SetText("Иван");
        f->edpolu.SetText("Петър");
        f->edpoluPass.SetText("123");
        f->SchDate.SetText("05.03.2026");
        f->Sdel.SetText("1");
        f->WidDoc.SetText("3");
        f->PoFakt.Show();
        f->PoFaktL.Show();
        f->PoFaktEnter();
        return f;
    }
    static std::vector<std::string> Rows(data::DataSet& ds, std::vector<const char*> fields) {
        std::vector<std::string> out;
        for (ds.First(); !ds.Eof(); ds.Next()) {
            std::string line;
            for (const char* f : fields)
                line += (line.empty() ? "" : " ") + ds.FieldByName(f).AsString();
            out.push_back(line);
        }
        return out;
    }
};

// The reference invoice's goods rows of one article and price become one row; its service row
// one more; the other kinds are not loaded. The note is stored with the reference and without
// a stock check (there is no stock of the article).
TEST_P(CreditNote, TheReferenceInvoicesRowsAndTheStoredNote) {
    StoreInvoice1500();
    auto f = Note("15");
    EXPECT_TRUE(f->KreditnoIzv);
    EXPECT_FALSE(f->DebitnoIzv);
    EXPECT_TRUE(f->PoFakt.Visible());
    f->PoFakt.SetText("1500");
    f->PoFaktExit();
    EXPECT_TRUE(driver_.Messages().empty());
    EXPECT_EQ(f->KrIzv, "1500");
    EXPECT_EQ(f->KrGod, "2026");
    EXPECT_EQ(f->KrMes, "3");
    EXPECT_EQ(f->KRIzvData, "02.03.2026");
    EXPECT_FALSE(f->KrIzv_Sar1.empty());
    ASSERT_TRUE(f->KrIzvRows && f->KrIzvFakt_Nal);
    EXPECT_EQ(Rows(*f->KrIzvRows, {"Ndoc", "NCust", "Mesec", "Stoka", "Kol", "EdCen"}),
              (std::vector<std::string>{"1500 15 22 100 5 5", "1500 15 23 8 1 30"}));
    EXPECT_EQ(
        Rows(*f->KrIzvFakt_Nal,
             {"Smetka", "Shiff", "Cod", "Partida", "BELR", "Name", "Kol", "Stojn", "ScEdc"}),
        (std::vector<std::string>{"304 100 100 5 22 Болт М8 5 25 4", "703 8 8 2 23 Монтаж 1 30 "}));

    // The service dialog's list reads the same rows.
    EXPECT_EQ(common::WorkSession()
                  .Db()
                  .QueryValue("SELECT group_concat(Shiff || ':' || Kol || ':' || Stojn, ' ') FROM "
                              "temp.FAkt_Nal")
                  .AsString(),
              "100:5.0:25.0 8:1.0:30.0");

    // Leaving the field again with the same reference keeps what was loaded and says nothing.
    data::MemTable* rows = f->KrIzvRows.get();
    f->PoFaktExit();
    EXPECT_EQ(f->KrIzvRows.get(), rows);
    EXPECT_TRUE(driver_.Messages().empty());

    // The note: two of the five pieces back, saved although nothing is in stock.
    salestest::AppendLine(*f->TempCDS, {{"Sign", 22},
                                        {"Wath", 210},
                                        {"Skld", "1"},
                                        {"Mat_Usl", "100"},
                                        {"Kol1", -2.0},
                                        {"EdCena", 5.0},
                                        {"Suma", -10.0},
                                        {"DanOsnova", -10.0},
                                        {"DDS", -2.0},
                                        {"SumaDDS", -12.0},
                                        {"DDSOsnovanie", "13"},
                                        {"Smetka", "304"},
                                        {"An1", "1"},
                                        {"An2", "100"},
                                        {"Smetka_Pr", "702"},
                                        {"CenaSch", -8.0}});
    f->MaskEditd.SetText("05.03.2026");
    f->SrokPL.SetText("25.03.2026");
    f->edValuta.SetText("975");
    f->LVal.SetText("1");
    f->NachPl.SetText("2");
    f->DDSRejimEd.SetText("1");
    f->Napr.SetText("S");
    f->NaprExit();
    driver_.Focus(f->OkBtn);
    driver_.OnModal("TArhNoForm", driver_.PressButton("SpeedButton1"));
    driver_.OnModal("TDlgForm", driver_.PressButton("NoBtn"));
    ASSERT_TRUE(SaveInvoice(*f));
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    auto firm = Server().OpenFirm();
    const std::string header =
        firm->Db()
            .QueryValue("SELECT SUD FROM DbSysD.SYS_VR_D WHERE NED = 789 AND BelR = 20 AND SAR1 "
                        "= (SELECT max(SAR1) FROM DbSysD.SYS_VD_D WHERE NED = 789)")
            .AsString();
    const auto values = ledger::SplitStoredValues(header);
    ASSERT_GE(values.size(), ir::HeaderRow::Field::RefSar2.Pos);
    EXPECT_EQ(values[ir::HeaderRow::Field::RefInvoice.Pos - 1], "1500");
    EXPECT_EQ(values[ir::HeaderRow::Field::RefDate.Pos - 1], "02.03.2026");
    EXPECT_EQ(values[ir::HeaderRow::Field::RefSar1.Pos - 1], f->KrIzv_Sar1);
}

// A reversed invoice takes no note: the reference is refused when it is entered, and a note
// whose invoice was reversed after it was entered is refused at the save.
TEST_P(CreditNote, ANoteAgainstAReversedInvoiceIsRefused) {
    const ledger::ArchiveNumbers invoice = StoreInvoice1500();
    const std::string refused =
        "Фактура № 1500 е сторнирана: по нея не може да се издаде кредитно или дебитно известие!";
    auto late = Note("15");
    late->PoFakt.SetText("1500");
    late->PoFaktExit();
    ASSERT_EQ(late->KrIzv, "1500");
    {
        auto firm = Server().OpenFirm();
        ledger::DocumentStore(*firm).Reverse(789, invoice, core::EncodeDate(2026, 3, 4), 1);
    }
    ReturnOnePiece(*late);
    Ok();
    EXPECT_FALSE(SaveInvoice(*late));
    EXPECT_EQ(driver_.LastMessage(), refused);
    late.reset();

    auto f = Note("15");
    f->PoFakt.SetText("1500");
    Ok();
    f->PoFaktExit();
    EXPECT_EQ(driver_.LastMessage(), refused);
    EXPECT_TRUE(f->KrIzv_Sar1.empty());
    EXPECT_EQ(f->KrIzvRows, nullptr);
    EXPECT_EQ(f->PoFakt.Text(), "");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// A proforma pulled earlier in the window is not the note's source: the note stores its
// invoice reference and no source document.
TEST_P(CreditNote, ANoteCarriesOnlyItsOwnReferences) {
    StoreInvoice1500();
    auto f = Note("15");
    f->TG = 444;
    f->LPoProfN.SetCaption("77");
    f->PoFakt.SetText("1500");
    f->PoFaktExit();
    ReturnOnePiece(*f);
    driver_.Focus(f->OkBtn);
    driver_.OnModal("TArhNoForm", driver_.PressButton("SpeedButton1"));
    driver_.OnModal("TDlgForm", driver_.PressButton("NoBtn"));
    ASSERT_TRUE(SaveInvoice(*f));
    const auto values = StoredNoteHeader();
    ASSERT_GE(values.size(), ir::HeaderRow::Field::RefSar2.Pos);
    EXPECT_EQ(values[ir::HeaderRow::Field::RefInvoice.Pos - 1], "1500");
    EXPECT_EQ(values[ir::HeaderRow::Field::SourceKind.Pos - 1], "0");
    EXPECT_EQ(values[ir::HeaderRow::Field::SourceNumber.Pos - 1], "0");
}

// The roads that load nothing: a customer without invoices, an empty number, a number not in
// the register (No goes back to the field, Yes keeps the text).
TEST_P(CreditNote, ReferencesThatLoadNothing) {
    StoreInvoice1500();
    Ok();
    auto none = Note("16");
    EXPECT_EQ(driver_.LastMessage(), "Няма издадени фактури на този клиент");
    EXPECT_FALSE(none->PoFakt.Visible());
    EXPECT_TRUE(none->KreditnoIzv);

    auto f = Note("15");
    Ok();
    f->PoFaktExit();
    EXPECT_EQ(driver_.LastMessage(),
              "Няма фактура с този номер (или не е издадена на този клиент)");
    for (const int answer : {ui::mrNo, ui::mrYes}) {
        f->PoFakt.SetText("1501");
        driver_.OnModal("MessageForm", driver_.PressButton(answer == ui::mrNo ? "No" : "Yes"));
        f->PoFaktExit();
        EXPECT_EQ(driver_.LastMessage(),
                  "Не е намерена фактура с този номер (или не е издадена на този клиент)!\r\n"
                  "Желаете ли да продължите въпреки това?");
        EXPECT_EQ(f->PoFakt.Text(), "1501");
        EXPECT_TRUE(f->KrIzv_Sar1.empty());
        EXPECT_EQ(f->KrIzvRows, nullptr);
    }
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// F8 takes the archive numbers of the typed invoice from the customer's invoices that hold the
// chosen item in a goods row; an invoice without it gives nothing.
TEST_P(CreditNote, F8TakesTheInvoiceOfTheChosenItem) {
    StoreInvoice1500();
    const std::string sar1 = Value("SELECT Sar1 FROM DBSys.F_PROD WHERE NDoc = '1500'").AsString();
    const struct {
        const char* Item;
        const char* Types; // setting 1/313/3139/1
        bool Found;
    } cases[] = {
        {"100", "", true}, {"200", "", false}, {"100", "788; 9721", false}, {"100", "x,789", true}};
    for (const auto& c : cases) {
        Exec("DELETE FROM DBSys.ASYS WHERE VidRab = 1 AND SubRab = 313 AND Nomer = 3139;");
        if (*c.Types)
            Server().OpenFirm()->Db().Execute("INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, "
                                              "VidNastr, Nastr) VALUES (1, 313, 3139, 1, ?)",
                                              {std::string(c.Types)});
        auto f = Note("15");
        f->SelLS = c.Item;
        f->PoFakt.SetText("1500");
        int key = ui::VK_F8;
        f->PoFaktKeyUp(key);
        EXPECT_EQ(key, 0);
        EXPECT_EQ(f->KrIzv_Sar1, c.Found ? sar1 : "") << c.Item << " " << c.Types;
        EXPECT_EQ(f->KrIzv, c.Found ? "1500" : "") << c.Item << " " << c.Types;
    }
}

// Before 2007 a note counts only the invoices of its own family (kind 1 for kinds 2 and 3, kind 4
// for kinds 5 and 6); the kind decides which note it is.
TEST_P(CreditNote, TheCountOfTheCustomersInvoicesAndTheNoteKind) {
    Exec("INSERT INTO DBSys.F_PROD (NDoc, NCUST, WidDoc) VALUES ('2001', '16', 4);");
    const struct {
        const char* Kind;
        const char* Date;
        bool Shown, Credit, Debit;
    } cases[] = {{"3", "31.12.2006", false, true, false},
                 {"3", "01.01.2007", true, true, false},
                 {"6", "31.12.2006", true, true, false},
                 {"2", "01.01.2007", true, false, true},
                 {"5", "31.12.2006", true, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Kind) + " " + c.Date);
        auto f = ui::MakeForm<TNewOtsFAFakt>();
        f->SetTag(789);
        f->Show();
        f->edID.SetText("16");
        f->SchDate.SetText(c.Date);
        f->WidDoc.SetText(c.Kind);
        f->PoFakt.Show();
        if (!c.Shown)
            Ok();
        const auto before = driver_.Messages().size();
        f->PoFaktEnter();
        EXPECT_EQ(driver_.Messages().size(), before + (c.Shown ? 0 : 1));
        EXPECT_EQ(f->PoFakt.Visible(), c.Shown);
        EXPECT_EQ(f->KreditnoIzv, c.Credit);
        EXPECT_EQ(f->DebitnoIzv, c.Debit);
    }
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// The pick list offers the customer's invoices of kind 1 only; the chosen number goes into the
// field, and nothing is looked up until the field is left.
TEST_P(CreditNote, ThePickListOfTheCustomersInvoices) {
    StoreInvoice1500();
    Exec("INSERT INTO DBSys.F_PROD (NDoc, NCUST, WidDoc, OtData, ObSuma) VALUES"
         " ('1501', '15', 3, '2026-03-03', -5), ('1502', '16', 1, '2026-03-03', 7),"
         " ('1503', '15', 1, '2026-03-04', 9);");
    auto f = Note("15");
    std::vector<std::string> offered;
    driver_.OnModal("FormHelp", [&](ui::Form& form) {
        auto& help = dynamic_cast<common::TFormHelp&>(form);
        for (help.CDSHelp.First(); !help.CDSHelp.Eof(); help.CDSHelp.Next())
            offered.push_back(help.CDSHelp.FieldByName("nDoc").AsString());
        ASSERT_TRUE(help.CDSHelp.Locate("nDoc", {data::Value("1503")}, {}));
        driver_.Click(help.OkBtn);
    });
    f->PoFaktDblClick();
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(offered, (std::vector<std::string>{"1500", "1503"}));
    EXPECT_EQ(f->PoFakt.Text(), "1503");
    EXPECT_EQ(f->KrIzv, "");
}

PELVA_BOTH_MODES(CreditNote);

} // namespace credit_note_test
} // namespace sales
