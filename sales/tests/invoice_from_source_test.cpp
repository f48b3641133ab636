// The sales invoice filled from proformas and customer orders on both roads: the list of the
// sources pulled, the order prompt and its cancel, the order of another customer, the fulfilled
// order, and the delivered quantities that the stored invoice adds to its order's lines and its
// reversal takes off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "common/TFProfFakt.h"
#include "common/TFormNumber.h"
#include "documents/DocumentServices.h"
#include "documents/PostedDocuments.h"
#include "documents/TPorFrm.h"
#include "ledger/posting/DocumentStore.h"
#include "ledger/posting/PostingBuilders.h"
#include "platform/core/Format.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/InputBox.h"
#include "sales/InvoiceFromSource.h"
#include "sales/InvoiceSave.h"
#include "sales/SalesFeatures.h"
#include "sales/TNewOtsFAFakt.h"
#include "sales/TProforma.h"
#include "sales/TradeHooks.h"
#include "sales/posting/ProformaRowViews.h"
#include "sales/tests/SalesTestFirm.h"
#include "sales/tests/StockReceipts.h"
#include "testing/FirmModes.h"
#include "testing/MaskedSession.h"

namespace sales {
namespace invoice_from_source_test {

using salestest::BuildReceipt;
using salestest::Values;

namespace pr = proforma_rows;

// The document number under which SetUp registers BuildReceipt as the builder. Receive posts its
// stock with the same constant, so both must keep one value, or the receipt would be saved under a
// number that has no builder registered here.
constexpr int kStockNed = 9932;

// The main window: the features that messages 2015-2020 open.
class TMainWindow : public ui::Form {
public:
    explicit TMainWindow(ui::Component* owner) : ui::Form(owner, "MainForm") {}
};

// The tests click the invoice's own buttons and then read the form, the recorded messages and the
// database. Dialogs are answered in two ways: the proforma prompt takes its numbers from
// proformaAnswers, while the other dialogs are answered by handlers that a test gives to driver_
// before the click.
class InvoiceFromSource : public salestest::MainWindowFirm<TMainWindow> {
protected:
    void SetUp() override {
        ledger::RegisterDocumentType({kStockNed, 0, 0, 0, &BuildReceipt, {}, {}});
        FirmModes::SetUp();
        // The session is of a firm not registered for VAT (its lines take basis 13): so is the
        // firm.
        Exec("UPDATE DBSys.ASYS SET Nastr = 'False' WHERE VidRab = 4 AND SubRab = 802 AND"
             " Nomer = 700 AND VidNastr = 3");
        // The fraction 0.5 of a day makes the clock read noon on 5 March 2026. That day lies
        // inside the work period set just below and equals the default proformaDate, the document
        // date of ReadyToSave and the date of the reversal.
        driver_.Clock().Set(core::DateTime(core::EncodeDate(2026, 3, 5).value + 0.5));
        auto& s = testkit::MaskedSession();
        // The session carries the same currency code 975 that the INSERT below stores as setting
        // 4/802/700/5, and that StoreSource writes into a header by default. Keep the three alike:
        // a source in another code counts as foreign currency, as in the test of the old
        // proformas.
        s.Nastr_4_802_700_5 = "975";
        s.Posting = {};
        s.WorkYear = 2026;
        s.WorkMonth = 3;
        s.WorkPeriodStart = core::EncodeDate(2026, 3, 1);
        s.WorkPeriodEnd = core::EncodeDate(2026, 3, 31);
        RegisterSalesFeatures();
        // Stands in for the proforma dialog: result 1 accepts and 2 cancels. With the answers
        // "12", "-" the first call returns 1 with number "12", the second returns 2, and both
        // entries are used up. The lambda holds this, so it must not outlive the fixture.
        common::SetProformaPrompt(
            [this](const std::string&, std::string& number, std::string& date) {
                // A prompt that no test prepared counts as cancelled. The check also has to come
                // first, since front() on an empty vector is undefined.
                if (proformaAnswers.empty())
                    return 2;
                number = proformaAnswers.front();
                proformaAnswers.erase(proformaAnswers.begin());
                date = proformaDate;
                return number == "-" ? 2 : 1;
            });
        Exec(salestest::kInvoiceDeal1);
        // The tests lean on these rows: customers 15 and 16 are the two sides of the refused
        // order, and the names of articles 100 and 200 come back as the text of the expected
        // lines.
        Exec("INSERT INTO DBKart.Klienty (Id, Text_Text, Sity, Addr, BulStat, Molfakt, Polfakt,"
             " PolfaktPass) VALUES ('15', 'Алфа ООД', 'София', 'ул. Шипка 5', '123456789',"
             " 'Иван', 'Петър', '123'), ('16', 'Бета ООД', 'Варна', 'ул. Рила 1', '987654321',"
             " 'Мария', 'Георги', '456');"
             "INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, PrDDS) VALUES"
             " ('100', 'Болт М8', 20), ('200', 'Шайба', 20);"
             "INSERT OR REPLACE INTO DBSys.ParamAcc (No, Sm) VALUES (1, '4532');"
             "INSERT OR REPLACE INTO DBKart.Wid_Valuta (Id, Text_Text) VALUES (975, 'Лев');"
             "INSERT OR REPLACE INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES"
             " (4, 802, 700, 5, '975');"
             "INSERT OR REPLACE INTO DBSys.DDS_Period (PYear, PID, PStart, PFinish) VALUES"
             " (2026, 3, '2026-03-01', '2026-03-31');");
        OpenMainWindow();
    }
    void TearDown() override {
        // Cleared before the base class tears down, because the prompt set in SetUp points into
        // this fixture.
        common::SetProformaPrompt(nullptr);
        MainWindowFirm::TearDown();
    }

    // Stock of article `code` on account 304, warehouse 1.
    void Receive(const std::string& code, double amount, double qty) {
        // Posted on 1 March, a day before the sources and four days before the invoice. The tests
        // pass 100 for 50 pieces, which is 2 each and agrees with the Qty * 2 that StoreSource
        // writes as CenaSch.
        salestest::ReceiveStock(*Server().OpenFirm(), kStockNed, core::EncodeDate(2026, 3, 1), code,
                                amount, qty);
    }

    // Amount is below 0 as a mark for "not given", so 0 stays a real amount. {"100", 2, 3} is
    // worth 2 x 3 = 6, while {"200", 0, 0, 10} is a line of 10 with neither quantity nor price.
    struct Line {
        std::string Article;
        double Qty, Price;
        double Amount = -1; // Qty x Price when below 0
    };
    // Stores an order (610) or a proforma (628) of the customer with goods lines at 20 % VAT;
    // the document's own step writes its register row (and the order's lines).
    void StoreSource(int ned, const std::string& number, const std::string& customer,
                     const std::vector<Line>& lines, const std::string& currency = "975") {
        ledger::SaveRequest r;
        r.Ned = ned;
        r.User = 1;
        r.DataSch = core::EncodeDate(2026, 3, 2);
        double sum = 0;
        // Goods rows are numbered from 2 because the header, added later, takes number 1.
        std::int64_t no = 2;
        std::vector<ledger::DocumentRow> goods;
        for (const Line& l : lines) {
            // The amount also feeds the VAT, the tax base and the header's sum, so a line given by
            // its amount alone stays consistent: 10 gives VAT 2 and adds 10 to the sum.
            const double amount = l.Amount < 0 ? l.Qty * l.Price : l.Amount;
            sum += amount;
            goods.push_back(
                {no++, pr::kGoods,
                 Values(pr::GoodsRow::kSize,
                        {{pr::GoodsRow::Field::Skld.Pos, "1"},
                         {pr::GoodsRow::Field::Mat_Usl.Pos, l.Article},
                         {pr::GoodsRow::Field::Kol1.Pos, core::FloatToStr(l.Qty)},
                         {pr::GoodsRow::Field::EdCena.Pos, core::FloatToStr(l.Price)},
                         {pr::GoodsRow::Field::Suma.Pos, core::FloatToStr(amount)},
                         {pr::GoodsRow::Field::DDS.Pos, core::FloatToStr(amount * 0.2)},
                         {pr::GoodsRow::Field::Smetka.Pos, "304"},
                         {pr::GoodsRow::Field::An1.Pos, "1"},
                         {pr::GoodsRow::Field::An2.Pos, l.Article},
                         {pr::GoodsRow::Field::Smetka_Pr.Pos, "702"},
                         {pr::GoodsRow::Field::CenaSch.Pos, core::FloatToStr(l.Qty * 2)},
                         {pr::GoodsRow::Field::DanOsnova.Pos, core::FloatToStr(amount)},
                         {pr::GoodsRow::Field::DDSOsnovanie.Pos, "13"},
                         {pr::GoodsRow::Field::Wath.Pos, "210"}})});
        }
        r.Rows.push_back(
            {1, pr::kHeader,
             Values(pr::HeaderRow::kSize,
                    {{pr::HeaderRow::Field::SchDate.Pos, "02.03.2026"},
                     {pr::HeaderRow::Field::Sdel.Pos, "1"},
                     {pr::HeaderRow::Field::WidDoc.Pos, "1"},
                     {pr::HeaderRow::Field::ENDoc.Pos, number},
                     {pr::HeaderRow::Field::DocDate.Pos, "02.03.2026"},
                     {pr::HeaderRow::Field::NachPl.Pos, "2"},
                     {pr::HeaderRow::Field::Valuta.Pos, currency},
                     {pr::HeaderRow::Field::Rate.Pos, "1"},
                     {pr::HeaderRow::Field::CustId.Pos, customer},
                     {pr::HeaderRow::Field::CustName.Pos, "Алфа ООД"},
                     {pr::HeaderRow::Field::CustCity.Pos, "София"},
                     {pr::HeaderRow::Field::Sum.Pos, core::FloatToStr(sum)},
                     {pr::HeaderRow::Field::DDS.Pos, core::FloatToStr(sum * 0.2)},
                     {pr::HeaderRow::Field::SumDDS.Pos, core::FloatToStr(sum * 1.2)}})});
        // Appended behind the header so that the rows go to the store in the order of their
        // numbers, 1, 2, 3 and on. The rows are moved out, so goods must not be read after this.
        for (auto& g : goods)
            r.Rows.push_back(std::move(g));
        auto firm = Server().OpenFirm();
        ledger::DocumentStore(*firm).Save(r);
    }

    // An empty invoice of customer 15.
    ui::Owned<TNewOtsFAFakt> Open() {
        // The tag 789 is in place before the form is shown; the same number stands in the settings
        // 1/703/789 and in the call of MakeStorno. The customer is just typed in: edIDExit is not
        // called, so a test starts without the steps of that handler.
        auto f = ui::MakeForm<TNewOtsFAFakt>();
        f->SetTag(789);
        f->Show();
        f->edID.SetText("15");
        return f;
    }
    // The order prompt: the number typed and the button pressed.
    void OrderPrompt(const std::string& number, const std::string& button = "OkBtn") {
        // Must be called before the click that opens the dialog, since the handler runs while the
        // dialog is open. By then this function has returned, hence the captures by value. A test
        // proves that the dialog did open by checking that PendingAnswers() is back to 0.
        driver_.OnModal("TFormNumber", [this, number, button](ui::Form& form) {
            auto& p = dynamic_cast<common::TFormNumber&>(form);
            p.NomT.SetText(number);
            driver_.PressButton(button)(form);
        });
    }
    // The lines as "Sign Mat_Usl Kol1 NZ Prof Text".
    static std::vector<std::string> Lines(TNewOtsFAFakt& f) {
        // Empty fields leave their separators behind, so the spaces in the expected texts count. A
        // text line without article reads "24  0   По ...": two spaces after the kind, and three
        // after the quantity for the two empty fields that follow it.
        std::vector<std::string> out;
        data::DataSet& t = *f.TempCDS;
        // The walk moves the form's own cursor and leaves it past the last line, so a test that
        // needs a current line has to position the dataset again.
        for (t.First(); !t.Eof(); t.Next())
            out.push_back(std::to_string(t.FieldByName("Sign").AsInteger()) + " " +
                          t.FieldByName("Mat_Usl").AsString() + " " +
                          core::FloatToStr(t.FieldByName("Kol1").AsFloat()) + " " +
                          t.FieldByName("NZ").AsString() + " " + t.FieldByName("Prof").AsString() +
                          " " + t.FieldByName("Text").AsString());
        return out;
    }
    // The invoice made ready for "Запис".
    void ReadyToSave(TNewOtsFAFakt& f) {
        // The three dates of a test fit together: source on 02.03, invoice on 05.03, due on 25.03.
        // NaprExit is called by hand to run the step that goes with leaving the field, after its
        // text is set.
        f.MaskEditd.SetText("05.03.2026");
        f.SrokPL.SetText("25.03.2026");
        f.DDSRejimEd.SetText("1");
        f.Napr.SetText("S");
        f.NaprExit();
        driver_.Focus(f.OkBtn);
    }
    // The invoice stored last reversed on 05.03.2026.
    bool ReverseLastInvoice() {
        // The newest invoice is the one inserted last, by rowid and not by number or date. Call
        // this right after the save to be reversed: a later row in F_PROD would be taken in its
        // place. The two numbers handed back in s1 and s2 are not used.
        const auto sar1 =
            Value("SELECT Sar1 FROM DBSys.F_PROD ORDER BY rowid DESC LIMIT 1").AsLargeInt();
        const auto sar2 =
            Value("SELECT Sar2 FROM DBSys.F_PROD ORDER BY rowid DESC LIMIT 1").AsLargeInt();
        std::int64_t s1 = 0, s2 = 0;
        return documents::MakeStorno("05.03.2026", 789, sar1, sar2, s1, s2);
    }
    // Adds up one column over the lines of an order: ZKol of order 40 gives 4 + 2 + 1 = 7. Both
    // arguments go into the SQL as they are, so pass plain column names and numbers. A sum can
    // hide two lines that are wrong in opposite directions.
    double Delivered(const std::string& order, const char* field) {
        return Number("SELECT SUM(" + std::string(field) +
                      ") FROM DBSys.ZaiaveniKol WHERE NDoc = '" + order + "'");
    }

    // Taken from the front, one per prompt. The entry "-" means cancel.
    std::vector<std::string> proformaAnswers;
    // Returned together with each number; the currency test changes it to move the invoice across
    // the turn of 2007.
    std::string proformaDate = "05.03.2026";
};

TEST(InvoiceSourceList, AddsANumberOnce) {
    // An empty list gets no leading comma.
    EXPECT_EQ(AddToSourceList("", "12"), "12");
    EXPECT_EQ(AddToSourceList("12", "15"), "12,15");
    EXPECT_EQ(AddToSourceList("12,15", "12"), "12,15");
    // Entries are compared whole: "1" is part of both "12" and "15" as text, yet it is not in the
    // list and must be added. A plain substring search would lose it.
    EXPECT_EQ(AddToSourceList("12,15", "1"), "12,15,1");
}

// Two proformas in one invoice, then the first once more: the list names each once, the lines
// come again.
TEST_P(InvoiceFromSource, ProformasAddToTheListAndTheLines) {
    StoreSource(kProformaDoc, "12", "15", {{"100", 2, 3}});
    StoreSource(kProformaDoc, "15", "15", {{"200", 5, 1}});
    auto f = Open();
    proformaAnswers = {"12", "15", "12"};
    // Each pass takes the next answer from the queue. The button is handed over as the sender, and
    // the same handler serves orders when it is given SpeedButton3.
    for (int i = 0; i < 3; ++i)
        f->PoProformaBtnClick(f->PoProformaBtn);
    EXPECT_EQ(f->LPoProfN.Caption(), "12,15");
    EXPECT_EQ(f->TG, kInvoiceFromProforma);
    // The lines in the grid's order (by kind, then as added).
    const std::vector<std::string> expected = {"22 100 2   Болт М8",
                                               "22 200 5   Шайба",
                                               "22 100 2   Болт М8",
                                               "24  0   По проформа-фактура N:12",
                                               "24  0   По проформа-фактура N:15",
                                               "24  0   По проформа-фактура N:12"};
    EXPECT_EQ(Lines(*f), expected);
    EXPECT_EQ(f->edID.Text(), "15");
    // The nets 6 + 5 + 6 make 17 and with 20 % VAT 20.4, so the proforma pulled twice is counted
    // twice in the total, although the list names it once.
    EXPECT_EQ(f->SumDDS.ToDouble(), (6 + 5 + 6) * 1.2);

    // A cancelled prompt pulls nothing.
    proformaAnswers = {"-"};
    f->PoProformaBtnClick(f->PoProformaBtn);
    // Compared with the size from before the cancel, so the six earlier lines must stay as well as
    // no new one arrive.
    EXPECT_EQ(Lines(*f).size(), expected.size());
    EXPECT_EQ(f->LPoProfN.Caption(), "12,15");
}

// The order prompt left with "Изход" after a number was typed pulls nothing; an order of another
// customer is refused with its message.
TEST_P(InvoiceFromSource, TheOrderPromptsCancelAndAnotherCustomersOrder) {
    StoreSource(kCustomerOrderDoc, "40", "15", {{"100", 4, 3}});
    StoreSource(kCustomerOrderDoc, "41", "16", {{"100", 1, 3}});
    auto f = Open();
    // Order 40 exists and belongs to the invoice's customer, so nothing but the button can keep
    // its lines out.
    OrderPrompt("40", "ExitBtn");
    f->PoProformaBtnClick(f->SpeedButton3);
    // Shows that the dialog was really opened and left; without this check the empty invoice below
    // would also fit a click that did nothing.
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(f->LineCount(), 0);
    EXPECT_EQ(f->LPoProfN.Caption(), "");
    EXPECT_TRUE(driver_.Messages().empty());

    OrderPrompt("41");
    f->PoProformaBtnClick(f->SpeedButton3);
    EXPECT_EQ(f->LineCount(), 0);
    ASSERT_FALSE(driver_.Messages().empty());
    EXPECT_EQ(driver_.LastMessage(),
              "ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!\r\nКлиентът по "
              "избраната заявка не отговаря на този във фактурата!!!");
    EXPECT_EQ(f->LPoProfN.Caption(), "");
}

// An invoice of the whole order 40: stored, it delivers the order; a new pull finds the order
// fulfilled; the reversal of the invoice gives the quantities back.
TEST_P(InvoiceFromSource, AnOrderDeliveredAndGivenBack) {
    Receive("100", 100, 50);
    Receive("200", 100, 50);
    // Article 100 comes twice on purpose, with 4 and 1 pieces. The lines have to stay apart on the
    // way into the invoice and back to the order. The 50 pieces received of each article cover the
    // 5 and 2 ordered.
    StoreSource(kCustomerOrderDoc, "40", "15", {{"100", 4, 3}, {"200", 2, 5}, {"100", 1, 3}});
    EXPECT_EQ(Delivered("40", "ZKol"), 7);
    auto f = Open();
    OrderPrompt("40");
    f->PoProformaBtnClick(f->SpeedButton3);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(f->LPoProfN.Caption(), "40");
    // Unlike a proforma's lines, these carry the order's number 40 and a 1 between the quantity
    // and the text. The closing text line names the order with its own date, 02.03.2026, not that
    // of the invoice.
    const std::vector<std::string> expected = {"22 100 4 40 1 Болт М8", "22 200 2 40 1 Шайба",
                                               "22 100 1 40 1 Болт М8",
                                               "24  0   По Заявка №:40 От 02.03.2026"};
    EXPECT_EQ(Lines(*f), expected);
    ReadyToSave(*f);
    AfterSave();
    ASSERT_TRUE(SaveInvoice(*f));
    // Checks line by line what the sums below could hide. In SQL a comparison with NULL is not
    // true, so a line without a delivered quantity would slip through here; the sum of DKol, which
    // must be 7, catches it.
    EXPECT_EQ(Value("SELECT count(*) FROM DBSys.ZaiaveniKol WHERE NDoc = '40' AND DKol <> ZKol")
                  .AsLargeInt(),
              0);
    EXPECT_DOUBLE_EQ(Delivered("40", "DKol"), 7);
    // The delivered value is net of VAT: 4 x 3 + 2 x 5 + 1 x 3 = 25.
    EXPECT_DOUBLE_EQ(Delivered("40", "DSt"), 25);

    auto g = Open();
    OrderPrompt("40");
    // The fulfilled order brings up a message form that is answered with No, after which neither
    // lines nor the order's number may reach the second invoice.
    driver_.OnModal("MessageForm", driver_.PressButton("No"));
    g->PoProformaBtnClick(g->SpeedButton3);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(driver_.LastMessage(), "Тази заявка вече е изпълнена !!!");
    EXPECT_EQ(g->LineCount(), 0);
    EXPECT_EQ(g->LPoProfN.Caption(), "");

    ASSERT_TRUE(ReverseLastInvoice());
    EXPECT_DOUBLE_EQ(Delivered("40", "DKol"), 0);
    // Amounts added and taken off again as floating-point numbers may leave a tiny remainder,
    // hence the tolerance and not an exact zero.
    EXPECT_NEAR(Delivered("40", "DSt"), 0, 1e-9);
}

// The invoices that deliver an order are named on its lines (PoFakt) in the save: the reversal
// of the first leaves it named, the invoice that delivers the order again is added after it.
TEST_P(InvoiceFromSource, AnOrdersInvoicesAreNamedOnItsLines) {
    Receive("100", 100, 50);
    StoreSource(kCustomerOrderDoc, "40", "15", {{"100", 4, 3}});
    // Runs one full cycle of pull, save and reading the new number. The save is checked with
    // EXPECT because the fatal ASSERT macros cannot be used in a function that returns a value.
    // Had a second save failed, the old number would come back and the ASSERT_NE below would stop
    // the test.
    const auto invoiceOfOrder = [this] {
        auto f = Open();
        OrderPrompt("40");
        f->PoProformaBtnClick(f->SpeedButton3);
        ReadyToSave(*f);
        AfterSave();
        EXPECT_TRUE(SaveInvoice(*f));
        return Value("SELECT NDoc FROM DBSys.F_PROD ORDER BY rowid DESC LIMIT 1").AsString();
    };
    const std::string first = invoiceOfOrder();
    EXPECT_EQ(Value("SELECT PoFakt FROM DBSys.ZaiaveniKol WHERE NDoc = '40'").AsString(), first);
    ASSERT_TRUE(ReverseLastInvoice());
    EXPECT_EQ(Value("SELECT PoFakt FROM DBSys.ZaiaveniKol WHERE NDoc = '40'").AsString(), first);
    // Possible because the reversal has taken the 4 delivered pieces off again; otherwise the pull
    // would meet the fulfilled order as in the test above.
    const std::string second = invoiceOfOrder();
    ASSERT_NE(second, first);
    EXPECT_EQ(Value("SELECT PoFakt FROM DBSys.ZaiaveniKol WHERE NDoc = '40'").AsString(),
              first + "," + second);
    // The two deliveries and the reversal give 4 - 4 + 4 = 4, not 8.
    EXPECT_DOUBLE_EQ(Delivered("40", "DKol"), 4);
}

// A proforma in euro for a sale in the country: before 2007 its lines are converted at the rate
// asked; from 2007 on nothing is asked.
TEST_P(InvoiceFromSource, OldForeignCurrencyProformasAreConverted) {
    Exec("INSERT OR REPLACE INTO DBKart.Wid_Valuta (Id, Text_Text) VALUES (2, 'Евро');"
         "INSERT OR REPLACE INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES"
         " (1, 703, 789, 4017, 'True');");
    // The second line has an amount but no quantity or price, so its amount must be converted by
    // itself and cannot come from price times quantity.
    StoreSource(kProformaDoc, "20", "15", {{"100", 2, 3}, {"200", 0, 0, 10}}, "2");
    // The period now spans both months, so that the two accounting dates of the loop fall inside
    // it. The proforma was stored before this, while the period of March 2026 was still set.
    common::CurrentSession().WorkPeriodStart = core::EncodeDate(2006, 12, 1);
    common::CurrentSession().WorkPeriodEnd = core::EncodeDate(2007, 1, 31);
    Exec("INSERT OR REPLACE INTO DBSys.DDS_Period (PYear, PID, PStart, PFinish) VALUES"
         " (2006, 12, '2006-12-01', '2006-12-31'), (2007, 1, '2007-01-01', '2007-01-31');");
    // The two passes use neighbouring days, 31.12.2006 and 01.01.2007, to pin the limit exactly.
    for (const bool before2007 : {true, false}) {
        SCOPED_TRACE(before2007);
        proformaDate = before2007 ? "31.12.2006" : "01.01.2007";
        auto f = Open();
        proformaAnswers = {"20"};
        // Lives outside the handler, which fills it through a reference while the click runs, so
        // it can be compared afterwards.
        std::string prompt;
        if (before2007) {
            driver_.OnModal("MessageForm", driver_.PressButton("OK"));
            driver_.OnModal("TInputForm", [&prompt](ui::Form& form) {
                auto& box = dynamic_cast<ui::TInputForm&>(form);
                prompt = box.Prompt.Caption();
                box.Value.SetText("1.95583");
                box.OKBtn.Click();
            });
        }
        // The driver keeps the messages of earlier steps, so the first new one is found at the
        // index equal to the old count.
        const auto before = driver_.Messages().size();
        f->PoProformaBtnClick(f->PoProformaBtn);
        EXPECT_EQ(f->SchDate.Text(), proformaDate);
        std::vector<std::string> amounts;
        data::DataSet& t = *f->TempCDS;
        // Just the goods lines, kind 22, are compared; the text line that names the proforma has
        // kind 24 and no amounts.
        for (t.First(); !t.Eof(); t.Next())
            if (t.FieldByName("Sign").AsInteger() == 22)
                amounts.push_back(core::FloatToStr(t.FieldByName("EdCena").AsFloat()) + " " +
                                  core::FloatToStr(t.FieldByName("Suma").AsFloat()) + " " +
                                  core::FloatToStr(t.FieldByName("DDS").AsFloat()) + " " +
                                  core::FloatToStr(t.FieldByName("SumaDDS").AsFloat()));
        if (before2007) {
            ASSERT_GT(driver_.Messages().size(), before);
            EXPECT_EQ(driver_.Messages()[before].Text,
                      "Проформа-фактурата е издадена във валута, а фактурата ще е в лева!");
            EXPECT_EQ(prompt, "на валута: 2 - Евро");
            // The price is rounded before it is multiplied: 3 x 1.95583 = 5.86749 gives 5.87, and
            // 2 x 5.87 = 11.74, whereas 6 x 1.95583 would give 11.73. VAT is 2.348, so 2.35. The
            // line without a price converts its amount: 19.5583 gives 19.56, with VAT 3.91.
            EXPECT_EQ(amounts,
                      (std::vector<std::string>{"5.87 11.74 2.35 14.09", "0 19.56 3.91 23.47"}));
        } else {
            // The stored figures come through unchanged: 2 x 3 = 6 with VAT 1.2, and 10 with VAT
            // 2.
            EXPECT_EQ(amounts, (std::vector<std::string>{"3 6 1.2 7.2", "0 10 2 12"}));
        }
    }
}

// "Поръчка №": OK keeps the customer's purchase order, and the dialog opens with it again;
// "Изход" changes nothing.
TEST_P(InvoiceFromSource, ThePurchaseOrderDialog) {
    auto f = Open();
    std::vector<std::string> shown;
    // Prepares the answer for one opening of the dialog. The text found in the number field is
    // noted before it is overwritten, which is how the test sees what the dialog opened with.
    auto answer = [this, &shown](const char* number, const char* button) {
        driver_.OnModal("TPorFrm", [this, &shown, number, button](ui::Form& form) {
            auto& d = dynamic_cast<documents::TPorFrm&>(form);
            shown.push_back(d.PorEd.Text());
            d.PorEd.SetText(number);
            d.PorDt.SetText("10.03.2026");
            d.SRNom.SetText("СР-7");
            driver_.PressButton(button)(form);
        });
    };
    answer("P-1", "IzhodBtn");
    f->PBtnClick();
    EXPECT_FALSE(f->Zaiavka);
    EXPECT_EQ(f->POr, "");
    answer("P-2", "OkBtn");
    f->PBtnClick();
    EXPECT_TRUE(f->Zaiavka);
    EXPECT_EQ(f->POr, "P-2");
    EXPECT_EQ(f->PorData, "10.03.2026");
    EXPECT_EQ(f->SrNm, "СР-7");
    answer("P-3", "IzhodBtn");
    f->PBtnClick();
    EXPECT_EQ(f->POr, "P-2");
    // The second opening is still empty because the first was left with "P-1" typed but not
    // accepted; the third shows the accepted "P-2".
    EXPECT_EQ(shown, (std::vector<std::string>{"", "", "P-2"}));
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// A proforma that is not in the register: its message after the pull, no lines and no text line.
TEST_P(InvoiceFromSource, AMissingProformaAddsNoLines) {
    auto f = Open();
    proformaAnswers = {"99"};
    // The pull's message, then the header check of the empty invoice.
    for (int i = 0; i < 3; ++i)
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    f->PoProformaBtnClick(f->PoProformaBtn);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    ASSERT_EQ(driver_.Messages().size(), 3u);
    // The first message joins the general heading with the detail about number 99; the last one,
    // from the header check, is the heading alone.
    EXPECT_EQ(driver_.Messages()[0].Text, "Препотвърдете документа поради открити грешки!\r\n"
                                          "Не е намерена информация за проформа-фактура 99");
    EXPECT_EQ(driver_.LastMessage(), "Препотвърдете документа поради открити грешки!");
    EXPECT_EQ(f->LineCount(), 0);
}

// The trade services complete the pulled order lines when they are installed: the completion,
// or with setting 1/703/789/612 the shortage question, with the order's year and month.
TEST_P(InvoiceFromSource, TheTradeServicesCompleteTheOrderLines) {
    StoreSource(kCustomerOrderDoc, "40", "15", {{"100", 4, 3}});
    std::vector<std::string> calls;
    TradeHooks hooks;
    hooks.LoadOrderLinesIntoDocument = [&calls](data::DataSet& lines, int zGod, int zMes, int kind,
                                                bool, core::DateTime, const std::string& customer,
                                                const std::string& number,
                                                documents::GoodsLineHost*, int) {
        calls.push_back("load " + std::to_string(zGod) + "/" + std::to_string(zMes) + " " +
                        std::to_string(kind) + " " + customer + " " + number + " " +
                        std::to_string(lines.RecordCount()));
        // The completion may delete what has no stock.
        lines.First();
        lines.Delete();
    };
    hooks.CheckOrderShortage = [&calls](const std::string& number, const std::string& customer,
                                        int kind, documents::TFmCust_M&) {
        calls.push_back("shortage " + number + " " + customer + " " + std::to_string(kind));
    };
    SetTradeHooks(hooks);
    for (const bool shortage : {false, true}) {
        // The setting is replaced on each pass: False leads to the completion, True to the
        // shortage question.
        Exec(std::string("INSERT OR REPLACE INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, "
                         "Nastr) VALUES (1, 703, 789, 612, '") +
             (shortage ? "True" : "False") + "');");
        auto f = Open();
        OrderPrompt("40");
        f->PoProformaBtnClick(f->SpeedButton3);
        EXPECT_EQ(driver_.PendingAnswers(), 0);
        // Without lines after the completion, no text line follows.
        EXPECT_EQ(f->LineCount(), shortage ? 2 : 0);
    }
    // The hooks hold references to the local calls, so they must be taken out before the test
    // ends, which also keeps them from later tests.
    SetTradeHooks({});
    // One entry per pass shows that the two hooks exclude each other. The 2026/3 comes from the
    // order's date, 02.03.2026.
    EXPECT_EQ(calls, (std::vector<std::string>{"load 2026/3 444 15 40 1", "shortage 40 15 444"}));
}

// Covers the TEST_P cases; the plain InvoiceSourceList test needs no firm and stands outside it.
PELVA_BOTH_MODES(InvoiceFromSource);

} // namespace invoice_from_source_test
} // namespace sales
