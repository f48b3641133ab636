// "Запис" of the sales invoice on both roads: the checks of the header in their order, each
// leaving the form and its lines as they were; the number drawn from the counter (prefix, date
// order, two workstations at once); the stock check; the second press; the stored rows; and the
// next empty invoice opened from the same menu row.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "common/ClientSession.h"
#include "documents/DocumentServices.h"
#include "ledger/posting/DocumentRows.h"
#include "platform/data/MemTable.h"
#include "platform/net/RpcClient.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/SessionObject.h"
#include "sales/InvoiceSave.h"
#include "sales/SalesFeatures.h"
#include "sales/TNewOtsFAFakt.h"
#include "sales/posting/InvoiceRowViews.h"
#include "sales/tests/SalesTestFirm.h"
#include "server/DataModuleSession.h"
#include "server/ReadAhead.h"
#include "server/TClientCallBack.h"
#include "server/TDataSnapClient_Frm.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmModes.h"
#include "testing/FullStore.h"
#include "testing/InvoiceHeaderFill.h"
#include "testing/MainWindowMessages.h"
#include "testing/MaskedSession.h"
#include "testing/SaveRefusal.h"
#include "testing/SavedDocuments.h"

namespace sales {
namespace invoice_save_test {

namespace ir = invoice_rows;

// The main window: the features that messages 2015-2020 open.
using TMainWindow = testkit::RecordingMainWindow;

class InvoiceSave : public salestest::MainWindowFirm<TMainWindow> {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        // The session is of a firm not registered for VAT (its lines take basis 13): so is the
        // firm.
        Exec("UPDATE DBSys.ASYS SET Nastr = 'False' WHERE VidRab = 4 AND SubRab = 802 AND"
             " Nomer = 700 AND VidNastr = 3");
        SessionValues();
        RegisterSalesFeatures();
        Exec(salestest::kInvoiceDeal1);
        Exec(salestest::kCreditNoteDeal1);
        Exec("INSERT INTO DBKart.Klienty (Id, Text_Text, Sity, Addr, BulStat, Molfakt, Polfakt,"
             " PolfaktPass) VALUES ('15', 'Алфа ООД', 'София', 'ул. Шипка 5', '123456789',"
             " 'Иван', 'Петър', '123');"
             "INSERT OR REPLACE INTO DBSys.ParamAcc (No, Sm) VALUES (1, '4532');"
             "INSERT OR REPLACE INTO DBSys.DDS_Period (PYear, PID, PStart, PFinish) VALUES"
             " (2026, 3, '2026-03-01', '2026-03-31');");
        OpenMainWindow();
    }
    // What the login and the main window set in the session.
    static void SessionValues() {
        auto& s = testkit::MaskedSession();
        s.Nastr_4_802_700_5 = "BGN";
        s.Posting = {};
        s.WorkYear = 2026;
        s.WorkPeriodStart = core::EncodeDate(2026, 3, 1);
        s.WorkPeriodEnd = core::EncodeDate(2026, 3, 31);
    }
    // An invoice ready to save: customer 15, deal 1, kind 1, the direction "S", a service of
    // 30.00 at 20 % and a text line.
    ui::Owned<TNewOtsFAFakt> Ready() {
        auto f = ui::MakeForm<TNewOtsFAFakt>();
        f->SetTag(789);
        f->Show();
        testkit::FillInvoiceHeaderOfCustomer15(*f);
        Service(*f, 30, 6);
        Text(*f, "Благодарим ви!");
        // The user goes to "Запис": the field left runs its exit.
        driver_.Focus(f->OkBtn);
        return f;
    }
    static void Service(TNewOtsFAFakt& f, double suma, double dds) {
        auto& t = *f.TempCDS;
        salestest::AppendServiceLine(t, suma, dds, {{"DanOsnova", suma}, {"DDSOsnovanie", "13"}});
    }
    static void Text(TNewOtsFAFakt& f, const std::string& text) {
        auto& t = *f.TempCDS;
        salestest::AppendLine(t, {{"Sign", 24}, {"Wath", 400}, {"Text", text}});
    }
    static void Goods(TNewOtsFAFakt& f, const std::string& article, double qty, double price) {
        salestest::AppendGoodsLine(*f.TempCDS, 22, 210, article, qty, price,
                                   {{"DanOsnova", qty * price},
                                    {"DDSOsnovanie", "13"},
                                    {"Smetka_Pr", "702"},
                                    {"CenaSch", qty * 15}});
    }
    // The answers after a stored invoice: the archive number, no print.
    std::int64_t StoredCount() {
        return Value("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE NED = 789").AsLargeInt();
    }
    // The rows of the invoice stored last.
    std::vector<ledger::DocumentRow> LastStored() {
        return testkit::LastStoredRows(*Server().OpenFirm(), 789);
    }
    static std::string HeaderValue(const std::vector<ledger::DocumentRow>& rows,
                                   data::RowField value) {
        for (const auto& r : rows)
            if (r.TipRec == ir::kHeader)
                return ir::HeaderRow(r).ValueText(value);
        return "?";
    }
};

TEST_P(InvoiceSave, StoresTheInvoiceAndOpensTheNextFromTheSameRow) {
    Exec("UPDATE DBSys.NumFakt_Prod SET NUMFakt = 1233;");
    auto f = Ready();
    AfterSave();
    EXPECT_TRUE(SaveInvoice(*f));
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(StoredCount(), 1);
    const auto rows = LastStored();
    ASSERT_EQ(rows.size(), 4u);
    const int kinds[] = {20, 23, 24, 3};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].No, static_cast<std::int64_t>(i + 1));
        EXPECT_EQ(rows[i].TipRec, kinds[i]);
    }
    EXPECT_EQ(rows[0].Values.size(), ir::HeaderRow::kSize);
    // Every row is stored whole, empty values at its end included.
    EXPECT_EQ(rows[1].Values.size(), ir::ServiceRow::kSize);
    EXPECT_EQ(rows[2].Values.size(), ir::TextRow::kSize);
    EXPECT_EQ(ir::ServiceRow(rows[1]).SumaText(), "30");
    EXPECT_EQ(ir::TextRow(rows[2]).Text(), "Благодарим ви!");
    EXPECT_EQ(ledger::ValueAt(rows[3], ir::VatLedgerRow::kSize), "13#30#6");
    const std::pair<data::RowField, const char*> header[] = {
        {ir::HeaderRow::Field::SchDate, "05.03.2026"},
        {ir::HeaderRow::Field::Sdel, "1"},
        {ir::HeaderRow::Field::WidDoc, "1"},
        {ir::HeaderRow::Field::DocDate, "05.03.2026"},
        {ir::HeaderRow::Field::NachPl, "2"},
        {ir::HeaderRow::Field::Valuta, "BGN"},
        {ir::HeaderRow::Field::Rate, "1"},
        {ir::HeaderRow::Field::GVari, "10U"},
        {ir::HeaderRow::Field::CustId, "15"},
        {ir::HeaderRow::Field::CustName, "Алфа ООД"},
        {ir::HeaderRow::Field::CustBulstat, "123456789"},
        {ir::HeaderRow::Field::Sum, "30"},
        {ir::HeaderRow::Field::DDS, "6"},
        {ir::HeaderRow::Field::Description, "Продажба - Абонамент"},
        {ir::HeaderRow::Field::ClientDiscount, "0"},
        {ir::HeaderRow::Field::SourceKind, "0"},
        {ir::HeaderRow::Field::TaxEventDate, "05.03.2026"},
        {ir::HeaderRow::Field::RoundingDiff, "0"},
        {ir::HeaderRow::Field::Counter, "0"},
        {ir::HeaderRow::Field::RefInvoice, "#"},
        {ir::HeaderRow::Field::RefSar2, "#"},
        {ir::HeaderRow::Field::NoAutoSum, "0"},
        {ir::HeaderRow::Field::StatedBase, "0"},
        {ir::HeaderRow::Field::FiscalFakt, "0"},
        {ir::HeaderRow::Field::MarjFL, "False"},
        {ir::HeaderRow::Field::DDSRejim, "1"},
        {ir::HeaderRow::Field::Factoring, "False"},
    };
    for (const auto& [field, value] : header)
        EXPECT_EQ(HeaderValue(rows, field), value) << field.Name;
    EXPECT_EQ(HeaderValue(rows, ir::HeaderRow::Field::DueDate), f->SrokPL.Text());
    EXPECT_EQ(HeaderValue(rows, ir::HeaderRow::Field::ENDoc), "1234");
    EXPECT_EQ(HeaderValue(rows, ir::HeaderRow::Field::GSmetka), "411");
    EXPECT_EQ(HeaderValue(rows, ir::HeaderRow::Field::GAn1), "15");
    EXPECT_EQ(HeaderValue(rows, ir::HeaderRow::Field::GAn2),
              "1234"); // resolved again with the number
    EXPECT_EQ(HeaderValue(rows, ir::HeaderRow::Field::SumDDS), "36");
    EXPECT_EQ(ir::VatLedgerRow(rows[3]).VatAccount(), "4532");
    EXPECT_FALSE(f->Visible());
    EXPECT_TRUE(f->ZapisPressed);
    driver_.ProcessMessages();
    EXPECT_EQ(main_->Opened, (std::vector<std::vector<int>>{{1, 703, 789}}));

    EXPECT_EQ(HeaderValue(rows, ir::HeaderRow::Field::ProtEuroNumber), "");

    // In fiscal mode 2 the transfer feature opens instead. A tax event on another day than the
    // accounting date takes a protocol number.
    auto g = Ready();
    g->FiscalFakt = 2;
    g->DataDanS.SetText("04.03.2026");
    AfterSave();
    EXPECT_TRUE(SaveInvoice(*g));
    driver_.ProcessMessages();
    EXPECT_EQ(main_->Opened.back(), (std::vector<int>{1, 705, 301}));
    EXPECT_EQ(HeaderValue(LastStored(), ir::HeaderRow::Field::ENDoc), "1235");
    EXPECT_EQ(HeaderValue(LastStored(), ir::HeaderRow::Field::ProtEuroNumber), "1");
}

// Every check before the rows leaves the form and its lines as they were (apart from the field
// it clears or fills) and sends nothing.
TEST_P(InvoiceSave, EachCheckStopsTheSaveAndKeepsTheForm) {
    Exec("INSERT INTO DBSys.F_PROD (NDoc) VALUES ('777');");
    Setting(55, 55, 55, 57, "True");
    Setting(55, 55, 55, 58, "2,3");
    Setting(1, 703, 789, 3049, "True"); // the dealer is needed where its field is shown
    const struct {
        const char* Name;
        std::function<void(TNewOtsFAFakt&)> Break;
        const char* Message;
        bool Plain;
        std::function<bool(TNewOtsFAFakt&)> After; // the field cleared or filled
    } cases[] = {
        {"no kind", [](TNewOtsFAFakt& f) { f.WidDoc.Clear(); },
         "Попълнете полето \"Вид документ\" за да продължите!!!", false, nullptr},
        {"credit note with a positive total", [](TNewOtsFAFakt& f) { f.WidDoc.SetText("3"); },
         "ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!\r\n\r\nОткрито е "
         "несъответствие м/у вида на документа и стойността!",
         true, [](TNewOtsFAFakt& f) { return f.WidDoc.Text().empty(); }},
        {"no customer", [](TNewOtsFAFakt& f) { f.edID.Clear(); },
         "Попълнете полето \"Клиент\" за да продължите!!!", false, nullptr},
        {"no VAT regime",
         [](TNewOtsFAFakt& f) {
             f.DDSRejimEd.Clear();
             f.DDSRejimEd.Show();
         },
         "Не сте попълнили полето \"Режим на облагане\".\r\nМоля, попълнете полето за да "
         "продължите!",
         false, nullptr},
        {"no VAT regime, the field hidden",
         [](TNewOtsFAFakt& f) {
             f.DDSRejimEd.Clear();
             f.DDSRejimEd.Hide();
         },
         "", false, [](TNewOtsFAFakt& f) { return f.DDSRejimEd.Text() == "1"; }},
        {"no direction",
         [](TNewOtsFAFakt& f) {
             f.DDSRejimEd.SetText("1");
             f.Napr.Clear();
         },
         "Не е зададено счетоводно направление!", false, nullptr},
        {"no dealer",
         [](TNewOtsFAFakt& f) {
             f.DDSRejimEd.SetText("1");
             f.EdDiler.Show();
         },
         "Попълнете полето \"Дилър\" зада продължите!!!", false, nullptr},
        {"no transport",
         [](TNewOtsFAFakt& f) {
             f.DDSRejimEd.SetText("1");
             f.TransportPan.Show();
         },
         "Попълнете полето \"Транспортно с-во\" за да продължите!!!", false, nullptr},
        {"no lines",
         [](TNewOtsFAFakt& f) {
             f.DDSRejimEd.SetText("1");
             f.TempCDS->EmptyTable();
         },
         "Няма въведени продажби!", false, nullptr},
        {"two counters, none chosen",
         [](TNewOtsFAFakt& f) {
             f.DDSRejimEd.SetText("1");
             common::CurrentSession().Nastr_1_703_789_723 = true;
         },
         "Изберете активен брояч!!!", false, nullptr},
        {"a typed number taken",
         [](TNewOtsFAFakt& f) {
             f.DDSRejimEd.SetText("1");
             f.ENDoc.SetText("777");
             common::CurrentSession().CurrentUserNo = 3;
         },
         "Съществуващ номер фактура за продажба!", false, nullptr},
        {"a typed number without the right",
         [](TNewOtsFAFakt& f) {
             f.DDSRejimEd.SetText("1");
             f.ENDoc.SetText("778");
             common::CurrentSession().CurrentUserNo = 4;
         },
         "Нямате необходимите права за ръчно въвеждане !!!", false,
         [](TNewOtsFAFakt& f) { return f.ENDoc.Text().empty(); }},
        {"no account of the direction",
         [](TNewOtsFAFakt& f) {
             f.DDSRejimEd.SetText("1");
             f.GVari.clear();
             f.GAn2 = "0";
         },
         "Некоректна настройка - липсва сметка или аналитични нива???", true,
         // The number is drawn before the accounts are checked, and kept for the next save.
         [](TNewOtsFAFakt& f) { return f.ENDoc.Text() == "1"; }},
    };
    const int user = common::CurrentSession().CurrentUserNo;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto f = Ready();
        c.Break(*f);
        const int lines = f->LineCount();
        const std::string number = f->ENDoc.Text();
        const auto before = driver_.Messages().size();
        if (*c.Message && !c.Plain)
            Ok();
        EXPECT_FALSE(SaveInvoice(*f));
        common::CurrentSession().CurrentUserNo = user;
        common::CurrentSession().Nastr_1_703_789_723 = false;
        EXPECT_EQ(driver_.PendingAnswers(), 0);
        if (*c.Message) {
            ASSERT_EQ(driver_.Messages().size(), before + 1);
            EXPECT_EQ(driver_.LastMessage(), c.Message);
        } else {
            EXPECT_EQ(driver_.Messages().size(), before);
        }
        EXPECT_EQ(StoredCount(), 0);
        EXPECT_EQ(f->LineCount(), lines);
        EXPECT_FALSE(f->ZapisPressed);
        if (c.After)
            EXPECT_TRUE(c.After(*f));
        else
            EXPECT_EQ(f->ENDoc.Text(), number);
        EXPECT_TRUE(f->Visible());
        // Leaving the kind empty would ask for it when the form goes.
        if (f->WidDoc.Text().empty())
            f->WidDoc.SetText("1");
    }
    // The number the refused save drew was the window's; it went back when the window closed,
    // and only a save moves the counter.
    EXPECT_EQ(Value("SELECT NUMFakt FROM DBSys.NumFakt_Prod ORDER BY rowid LIMIT 1").AsLargeInt(),
              0);
    EXPECT_EQ(Value("SELECT group_concat(Num || ':' || Holder) FROM DBSys.DocNumberReservations")
                  .AsString(),
              "1:");
}

TEST_P(InvoiceSave, TheNumberFromTheCounter) {
    Exec("UPDATE DBSys.NumFakt_Prod SET NUMFakt = 1233, LastDate1 = '2026-03-05',"
         " REs1 = '1300,1301';");
    Setting(1, 703, 789, 3019, "ABCDEFGHI");
    auto f = Ready();
    AfterSave();
    EXPECT_TRUE(SaveInvoice(*f));
    EXPECT_EQ(HeaderValue(LastStored(), ir::HeaderRow::Field::ENDoc), "DEFGHI1234");

    // A document date before the counter's last invoice: the message, no number, nothing sent.
    Setting(1, 703, 789, 3019, "");
    auto g = Ready();
    g->SchDate.SetText("04.03.2026");
    g->MaskEditd.SetText("04.03.2026");
    EXPECT_FALSE(SaveInvoice(*g));
    EXPECT_EQ(driver_.LastMessage(),
              "Нарушавате последователността - дата,номер документ!\r\nДатата на документа е "
              "по-ранна от тази на последният документ!");
    EXPECT_EQ(g->ENDoc.Text(), "");
    EXPECT_EQ(StoredCount(), 1);
    EXPECT_EQ(Value("SELECT NUMFakt FROM DBSys.NumFakt_Prod ORDER BY rowid LIMIT 1").AsLargeInt(),
              1234);

    // A typed number is taken off the counter's reserved list.
    auto h = Ready();
    h->ENDoc.SetText("1300");
    AfterSave();
    EXPECT_TRUE(SaveInvoice(*h));
    EXPECT_EQ(HeaderValue(LastStored(), ir::HeaderRow::Field::ENDoc), "1300");
    EXPECT_EQ(Value("SELECT REs1 FROM DBSys.NumFakt_Prod ORDER BY rowid LIMIT 1").AsString(),
              "1301");
}

// A typed number takes the counter's spelling before the register is asked: another spelling
// of a stored number is that number, and a text that is no number is refused naming the form.
TEST_P(InvoiceSave, ATypedNumberTakesTheCountersSpelling) {
    Setting(1, 703, 789, 3019, "000000000");
    auto f = Ready();
    f->ENDoc.SetText(" +01");
    AfterSave();
    EXPECT_TRUE(SaveInvoice(*f));
    EXPECT_EQ(HeaderValue(LastStored(), ir::HeaderRow::Field::ENDoc), "0000000001");
    EXPECT_EQ(Value("SELECT group_concat(NDoc) FROM DBSys.F_PROD").AsString(), "0000000001");
    EXPECT_EQ(Value("SELECT group_concat(NDoc) FROM DBSys.DDSPROD_EURO").AsString(), "0000000001");
    for (const char* typed : {"1", "00000000001", "+1"}) {
        auto g = Ready();
        g->ENDoc.SetText(typed);
        Ok();
        EXPECT_FALSE(SaveInvoice(*g));
        EXPECT_EQ(driver_.LastMessage(), "Съществуващ номер фактура за продажба!") << typed;
        EXPECT_EQ(g->ENDoc.Text(), "0000000001");
    }
    auto h = Ready();
    h->ENDoc.SetText("12a");
    Ok();
    EXPECT_FALSE(SaveInvoice(*h));
    EXPECT_EQ(driver_.LastMessage(), "Невалиден номер \"12a\": номерът трябва да е цяло число от 1 "
                                     "до 10 цифри, във вида 0000000001");
    EXPECT_EQ(StoredCount(), 1);
}

// While this workstation saves, another draws numbers from the same counter: every number is
// given once and they follow each other.
TEST_P(InvoiceSave, TwoWorkstationsSavingAtOnceGetConsecutiveNumbers) {
    Exec("UPDATE DBSys.NumFakt_Prod SET NUMFakt = 100;");
    Server().AddUser(2, "Втори", "втора парола");
    testkit::Workstation other(Server(), GetParam(), {2, "втора парола"});
    // The other workstation's session took the application's place; this one is put back.
    ui::SessionScope mine(Ws().Session());
    constexpr int kSaves = 5, kOther = 20;
    std::vector<std::int64_t> taken;
    std::thread t([&] {
        for (int i = 0; i < kOther; ++i)
            taken.push_back(other.Proxy().GetNumDoc("NumFakt_Prod", 0, false, "", "05.03.2026"));
    });
    std::vector<std::string> saved;
    for (int i = 0; i < kSaves; ++i) {
        auto f = Ready();
        AfterSave();
        EXPECT_TRUE(SaveInvoice(*f));
        saved.push_back(HeaderValue(LastStored(), ir::HeaderRow::Field::ENDoc));
    }
    t.join();
    std::set<std::int64_t> all(taken.begin(), taken.end());
    for (const auto& n : saved)
        all.insert(std::stoll(n));
    EXPECT_EQ(all.size(), static_cast<std::size_t>(kSaves + kOther));
    EXPECT_EQ(*all.begin(), 101);
    EXPECT_EQ(*all.rbegin(), 100 + kSaves + kOther);
}

TEST_P(InvoiceSave, AShortageOfStockStopsTheSave) {
    auto f = Ready();
    Goods(*f, "100", 2, 50);
    Ok(); // the short position
    Ok(); // the shortage
    EXPECT_FALSE(SaveInvoice(*f));
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(driver_.LastMessage(), "Има недостиг на количество. Корегирайте някой от редовете.");
    EXPECT_EQ(StoredCount(), 0);
    EXPECT_FALSE(f->ZapisPressed);

    // A credit note takes nothing from stock and is not checked.
    auto g = Ready();
    g->TempCDS->EmptyTable();
    Goods(*g, "100", -2, 50);
    g->WidDoc.SetText("3");
    g->KreditnoIzv = true;
    Ok(); // the customer has no invoice the note could refer to
    AfterSave();
    EXPECT_TRUE(SaveInvoice(*g));
    EXPECT_EQ(StoredCount(), 1);
}

// A save the server refuses (a service row without an account) stores nothing and leaves the
// form with its lines and without the eco-tax line; the next "Запис" asks first, and after the
// correction the invoice is stored with exactly one eco-tax row.
TEST_P(InvoiceSave, ARefusedSaveKeepsTheLinesAndTheNextPressAsks) {
    Setting(1, 703, 789, 918, "True");
    Setting(1, 703, 788, 102, "True"); // goods may go below zero: no stock needed here
    Exec("INSERT INTO DBKart.Mat (Id, Text_Text, VidTo, Smetka304) VALUES"
         " ('100', 'Хладилник', '5', '304');"
         "INSERT INTO DBKart.MEKOPAK (OpakowkaID, NRed, Id, Text_Text, OEkotax) VALUES"
         " ('5', 1, '5', 'Уреди', 0.5);");
    auto f = Ready();
    Goods(*f, "100", 2, 50);
    auto serviceAccount = [&f](const std::string& account) {
        ASSERT_TRUE(f->TempCDS->Locate("Sign", {23}));
        f->TempCDS->Edit();
        f->TempCDS->FieldByName("Smetka").SetAsString(account);
        f->TempCDS->Post();
    };
    serviceAccount("");
    std::string shown;
    testkit::AnswerRefusal(driver_, shown);
    EXPECT_FALSE(SaveInvoice(*f));
    EXPECT_TRUE(shown.ends_with("\r\nЛипсва сметка на ред 3")) << shown;
    EXPECT_EQ(StoredCount(), 0);
    EXPECT_EQ(Value("SELECT count(*) FROM DBSys.F_PROD").AsLargeInt(), 0);
    EXPECT_TRUE(f->ZapisPressed);
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(f->LineCount(), 3);
    EXPECT_FALSE(f->TempCDS->Locate("Wath", {400}) &&
                 f->TempCDS->FieldByName("Text").AsString().starts_with("Дължима"));

    serviceAccount("703");
    driver_.OnModal("MessageForm", driver_.PressButton("No"));
    EXPECT_FALSE(SaveInvoice(*f));
    EXPECT_EQ(driver_.LastMessage(), "Бутона 'Запис' е вече натиснат веднъж! Сигурни ли сте?");
    EXPECT_EQ(StoredCount(), 0);

    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    AfterSave();
    EXPECT_TRUE(SaveInvoice(*f));
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(StoredCount(), 1);
    int ecoTax = 0;
    for (const auto& r : LastStored())
        if (r.TipRec == ir::kText &&
            ir::TextRow(r).Text().starts_with("Дължима екотакса по фактурата "))
            ++ecoTax;
    EXPECT_EQ(ecoTax, 1);
    EXPECT_EQ(Value("SELECT ObSuma FROM DBSys.F_PROD").AsFloat(), 156.0);
    // The sales ledger's row keeps the eco-tax due on the invoice.
    EXPECT_EQ(Value("SELECT EkoTaxa FROM DBSys.DDSPROD_EURO WHERE Vid = 1").AsFloat(), 1.0);
}

// "Запис" on a server whose disk is full: the window tells the cause in Bulgarian (no SQLite
// text), stays open with its lines, nothing of the invoice is stored and its number is not
// spent; once there is room the same window saves it under that number.
TEST_P(InvoiceSave, OnAFullDiskTheWindowTellsTheCauseAndSavesOnceThereIsRoom) {
    Exec("UPDATE DBSys.NumFakt_Prod SET NUMFakt = 1233;");
    auto f = Ready();
    // More lines than the free room of the stored pages.
    for (int i = 0; i < 300; ++i)
        Text(*f, "Ред на доставката " + std::to_string(i + 1));
    const int lines = f->LineCount();
    const std::int64_t ledgerRows = Value("SELECT count(*) FROM DBSys.DDSPROD_EURO").AsLargeInt();
    {
        testkit::FullStore full(Server());
        std::string shown;
        testkit::AnswerRefusal(driver_, shown);
        EXPECT_FALSE(SaveInvoice(*f));
        EXPECT_NE(shown.find("Няма място на диска на сървъра"), std::string::npos) << shown;
        for (const char* store : {"SQL", "database", "disk is full", "INSERT"})
            EXPECT_EQ(shown.find(store), std::string::npos) << shown;
        EXPECT_EQ(driver_.PendingAnswers(), 0);
    }
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(f->LineCount(), lines);
    EXPECT_EQ(StoredCount(), 0);
    EXPECT_EQ(Value("SELECT count(*) FROM DBSys.F_PROD").AsLargeInt(), 0);
    EXPECT_EQ(Value("SELECT count(*) FROM DBSys.DDSPROD_EURO").AsLargeInt(), ledgerRows);
    EXPECT_EQ(Value("SELECT count(*) FROM DbSysD.SYS_VR_D").AsLargeInt(), 0);

    driver_.OnModal("MessageForm", driver_.PressButton("Yes")); // "Запис" pressed once already
    AfterSave();
    EXPECT_TRUE(SaveInvoice(*f));
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(StoredCount(), 1);
    EXPECT_EQ(Value("SELECT count(*) FROM DBSys.F_PROD").AsLargeInt(), 1);
    EXPECT_EQ(Value("SELECT CAST(NDoc AS INTEGER) FROM DBSys.F_PROD").AsLargeInt(), 1234);
}

// The stated totals of the override row: the differences are spread into the rows' lines, and
// the document's VAT is the stated one; the form's lines keep their amounts.
TEST_P(InvoiceSave, TheOverrideRowStatesTheTotals) {
    auto f = Ready();
    f->RazlikaFlag = true;
    f->StojnEx.SetText("31.00");
    f->DDSEx.SetText("6.50");
    f->StojniDDSEx.SetText("37.50");
    AfterSave();
    EXPECT_TRUE(SaveInvoice(*f));
    const auto rows = LastStored();
    EXPECT_EQ(HeaderValue(rows, ir::HeaderRow::Field::Sum), "31");
    EXPECT_EQ(HeaderValue(rows, ir::HeaderRow::Field::DDS), "6.5");
    EXPECT_EQ(HeaderValue(rows, ir::HeaderRow::Field::SumDDS), "37.5");
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(ir::ServiceRow(rows[1]).SumaText(), "31");
    EXPECT_EQ(ir::ServiceRow(rows[1]).DDSText(), "6.5");
    EXPECT_EQ(ir::VatLedgerRow(rows[3]).VATText(), "6.5");
    f->TempCDS->First();
    EXPECT_EQ(f->TempCDS->FieldByName("Suma").AsFloat(), 30);
}

// The special scheme's discounts become service lines of the rows at the document's VAT rate;
// the totals are those the scheme shows.
TEST_P(InvoiceSave, TheSchemeDiscountsJoinTheRowsAtTheDocumentsRate) {
    auto f = Ready();
    f->TempCDS->EmptyTable();
    Service(*f, 30, 2.7); // 9 %
    f->YOSKFlag = true;
    f->PayDiscount = 2;
    f->PayOts.SetCaption("Отстъпка за плащане в брой (2%):  2.00");
    f->Edit1.SetText("28.00");
    f->edit2.SetText("2.52");
    f->Edit3.SetText("30.52");
    AfterSave();
    EXPECT_TRUE(SaveInvoice(*f));
    const auto rows = LastStored();
    EXPECT_EQ(HeaderValue(rows, ir::HeaderRow::Field::Sum), "28");
    EXPECT_EQ(HeaderValue(rows, ir::HeaderRow::Field::SumDDS), "30.52");
    ASSERT_EQ(rows.size(), 4u);
    const auto& d = rows[2];
    EXPECT_EQ(d.TipRec, ir::kService);
    EXPECT_EQ(ir::ServiceRow(d).Mat_Usl(), "91");
    EXPECT_EQ(ir::ServiceRow(d).SumaText(), "-2");
    EXPECT_EQ(ir::ServiceRow(d).DDSText(), "-0.18");
    EXPECT_EQ(ir::ServiceRow(d).Smetka(), "702");
    EXPECT_EQ(f->LineCount(), 1);
}

// A line value that did not read as a number stops the building, names the line, and sends
// nothing.
TEST_P(InvoiceSave, AnUnreadableLineValueStopsTheRows) {
    auto f = Ready();
    ASSERT_TRUE(f->TempCDS->Locate("Sign", {23}));
    f->TempCDS->Edit();
    f->TempCDS->FieldByName("Kol1").SetAsFloat(999999999);
    f->TempCDS->Post();
    EXPECT_FALSE(SaveInvoice(*f));
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    const auto& shown = driver_.Messages();
    ASSERT_GE(shown.size(), 1u);
    // One message that names the line, not a chain.
    EXPECT_EQ(shown.back().Text, "Невалиден тип на данните!\r\nРед 1");
    EXPECT_TRUE(shown.back().Plain);
    EXPECT_EQ(StoredCount(), 0);
    EXPECT_FALSE(f->ZapisPressed);
    EXPECT_EQ(f->LineCount(), 2);
}

// The second save of a session asks its reads ahead in batches: with the settings kept by the
// callback channel it makes at most five calls, and what it reads is read at its own save (the
// VAT account changed between the two saves is the one stored).
TEST_P(InvoiceSave, ASecondSaveReadsAheadInAFewCalls) {
    TDataSnapClient_Frm& dm = *DataModule();
    dm.DSCCBManager.SetConnection(&dm.ClientSQLCon);
    dm.DSCCBManager.RegisterCallback("settings", std::make_unique<TClientCallBack>());
    net::RpcClient& link = dm.ClientSQLCon.DBXConnection();
    for (int i = 0; i < 2; ++i) {
        if (i == 1)
            Exec("UPDATE DBSys.ParamAcc SET Sm = '4539' WHERE No = 1;");
        auto f = Ready();
        AfterSave();
        EXPECT_TRUE(SaveInvoice(*f));
        auto g = Ready();
        AfterSave();
        const auto before = link.CallCount();
        EXPECT_TRUE(SaveInvoice(*g));
        if (i == 1) {
            EXPECT_LE(link.CallCount() - before, 5u);
            const auto rows = LastStored();
            ASSERT_FALSE(rows.empty());
            EXPECT_EQ(ir::VatLedgerRow(rows.back()).VatAccount(), "4539");
            EXPECT_EQ(HeaderValue(rows, ir::HeaderRow::Field::GSmetka), "411");
        }
    }
    EXPECT_EQ(StoredCount(), 4);
    dm.DSCCBManager.CloseClientChannel();
}

// After a login the kept settings are empty and the card arrays closed: the first save asks the
// settings the saves of its kind read with its first batch, so that each of the first three saves
// makes at most five calls, as every later one does. The program has saved an invoice before the
// login (what a save reads is learnt from the save before it).
TEST_P(InvoiceSave, TheFirstThreeSavesAfterALoginMakeAtMostFiveCallsEach) {
    server::ReadAhead::ForgetAll();
    {
        auto f = Ready();
        AfterSave();
        ASSERT_TRUE(SaveInvoice(*f));
    }
    Relogin({});
    SessionValues();
    TDataSnapClient_Frm& dm = *DataModule();
    dm.DSCCBManager.SetConnection(&dm.ClientSQLCon);
    dm.DSCCBManager.RegisterCallback("settings", std::make_unique<TClientCallBack>());
    net::RpcClient& link = dm.ClientSQLCon.DBXConnection();
    for (int i = 1; i <= 3; ++i) {
        auto f = Ready();
        AfterSave();
        const auto before = link.CallCount();
        EXPECT_TRUE(SaveInvoice(*f));
        EXPECT_LE(link.CallCount() - before, 5u) << "save " << i << " after the login";
    }
    EXPECT_EQ(StoredCount(), 4);
    dm.DSCCBManager.CloseClientChannel();
}

// What a save reads is kept on the server for the user in the firm: when the program starts again
// (nothing learnt in the process), the first save asks it with its first read, so that each of
// the first three saves makes at most five calls, as every later one does.
TEST_P(InvoiceSave, TheFirstSavesAfterTheProgramStartsMakeAtMostFiveCallsEach) {
    auto openChannel = [this] {
        TDataSnapClient_Frm& dm = *DataModule();
        dm.DSCCBManager.SetConnection(&dm.ClientSQLCon);
        dm.DSCCBManager.RegisterCallback("settings", std::make_unique<TClientCallBack>());
        return &dm;
    };
    server::ReadAhead::ForgetAll();
    TDataSnapClient_Frm* dm = openChannel();
    for (int i = 0; i < 3; ++i) { // the clerk's work before the program ended
        auto f = Ready();
        AfterSave();
        ASSERT_TRUE(SaveInvoice(*f));
    }
    dm->DSCCBManager.CloseClientChannel();
    Relogin({});
    server::ReadAhead::ForgetAll();
    SessionValues();
    dm = openChannel();
    net::RpcClient& link = dm->ClientSQLCon.DBXConnection();
    for (int i = 1; i <= 3; ++i) {
        auto f = Ready();
        AfterSave();
        const auto before = link.CallCount();
        EXPECT_TRUE(SaveInvoice(*f));
        EXPECT_LE(link.CallCount() - before, 5u) << "save " << i << " after the start";
    }
    const auto rows = LastStored();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(HeaderValue(rows, ir::HeaderRow::Field::GSmetka), "411");
    EXPECT_EQ(StoredCount(), 6);
    dm->DSCCBManager.CloseClientChannel();
}

// In a firm where nothing of the kind was kept yet (the program's first save there), the first
// save asks the reads the save is known to make with its first read, so that it makes at most
// five calls too, and the saves after it as well.
TEST_P(InvoiceSave, TheFirstSavesInAFirmMakeAtMostFiveCallsEach) {
    server::ReadAhead::ForgetAll();
    TDataSnapClient_Frm& dm = *DataModule();
    dm.DSCCBManager.SetConnection(&dm.ClientSQLCon);
    dm.DSCCBManager.RegisterCallback("settings", std::make_unique<TClientCallBack>());
    net::RpcClient& link = dm.ClientSQLCon.DBXConnection();
    for (int i = 1; i <= 3; ++i) {
        auto f = Ready();
        AfterSave();
        const auto before = link.CallCount();
        EXPECT_TRUE(SaveInvoice(*f));
        EXPECT_LE(link.CallCount() - before, 5u) << "save " << i << " in the firm";
    }
    const auto rows = LastStored();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(HeaderValue(rows, ir::HeaderRow::Field::GSmetka), "411");
    EXPECT_EQ(StoredCount(), 3);
    dm.DSCCBManager.CloseClientChannel();
}

PELVA_BOTH_MODES(InvoiceSave);

} // namespace invoice_save_test
} // namespace sales
