// Cash-order prints from stored orders on both roads: the order pages, the postings page and its
// two-sided print, the fiscal offer, the currency orders built by the server, the payment order
// of the one-row layout, and orders that are not there.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "common/ClientSession.h"
#include "common/Settings.h"
#include "documents/DocumentKinds.h"
#include "platform/report/Output.h"
#include "platform/report/PreviewModel.h"
#include "printing/CashLayouts.h"
#include "printing/CashOrderPrints.h"
#include "printing/FiscalPrinting.h"
#include "printing/tests/LayoutFixture.h"

namespace cash_orders_test {

using namespace printing;

// One stored row before it is written: Post puts Kind into BelR and the joined Values into SUD.
struct Record {
    std::int64_t Kind;
    std::vector<std::string> Values;
};

// A value is found by its position, so empty values keep their separators: {"", "45", "x"} becomes
// "@@45@@x".
std::string Join(const std::vector<std::string>& v) {
    std::string s;
    for (std::size_t i = 0; i < v.size(); ++i)
        s += (i ? "@@" : "") + v[i];
    return s;
}

// Head values of a leva order: 1 number, 2 date, 3..7 person, 8 reason, 9 amount, 10, 11 cashier.
std::vector<std::string> LevaHead(const std::string& number, const std::string& amount) {
    // Value 0 is an empty filler that makes the indexes match the numbering above. The number goes
    // in unpadded; "45" is expected on paper as 0000000045.
    return {"",       number,       "15.03.2024", "K7",   "Иван Иванов", "София, ул. Роза 1",
            "123456", "8001011234", "Аванс",      amount, "M1",          "Мария Касиерова"};
}

// Row values of a leva order: 0 row number, 1 amount, 5 text; a posting line carries its
// accounts from value 11.
std::vector<std::string> LevaRow(int no, const std::string& amount, const std::string& text) {
    // All 23 positions exist even where nothing is assigned, so the joined row keeps its full
    // length. Values 17 and 18 come out together on the postings page as "411/K7".
    std::vector<std::string> v(23);
    v[0] = std::to_string(no);
    v[1] = amount;
    v[2] = "0";
    v[3] = amount;
    v[4] = "0";
    v[5] = text;
    v[11] = "501";
    v[17] = "411";
    v[18] = "K7";
    return v;
}

// Fixture for prints that start from stored orders. Post writes the rows straight into the firm's
// database, a print function reads them back, and the preview factory keeps the pages, the
// two-sided flag and the number of previews for the checks.
class CashOrders : public printing::layouttest::LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        report::SetPreviewWindowFactory([this](ui::Component&, report::PageSource& source) {
            // A source may arrive with its pages ready or not. Existing pages are reused, and
            // Prepare runs only when there are none, so preview_ is set before the hook is called.
            preview_ = source.Prepared() ? source.Prepared() : source.Prepare();
            ++previews_;
            twoSided_ = source.TwoSided();
            if (onPreview_)
                onPreview_(source);
        });
        // The mask fixes how amounts are written, such as "12.50". With the cash printer off no
        // fiscal question comes up, so ordinary tests need not queue answers for it.
        common::CurrentSession().AmountMask = "#,##0.00";
        common::CurrentSession().CashPrinterOn = false;
    }
    void TearDown() override {
        // The receipt printer set by a test captures that test's local variables by reference, so
        // it must be removed before another test can reach it. The setting that goes with it is
        // cleared as well.
        SetCashInvoiceReceiptPrinter(nullptr);
        common::SetNastr(1, 703, 800, 24, "");
        LayoutTest::TearDown();
    }

    // A posted order of the daily array dated 15.03.2024.
    void Post(int ned, std::int64_t sar1, std::int64_t sar2, const std::vector<Record>& records) {
        // Year, month, date and NDoc are the same for every order posted here, so tests tell
        // orders apart by ned, sar1 and sar2. The document number that gets printed comes from the
        // head values, not from NDoc.
        auto db = Server().OpenFirm();
        db->Db().Execute("INSERT INTO DbSysD.SYS_VD_D (Godina, Mesec, NED, SAR1, SAR2, NDoc, "
                         "DataSch) VALUES (2024, 3, ?, ?, ?, '1', '2024-03-15')",
                         {ned, sar1, sar2});
        // SARN is counted from 1 in the order of the records, so the head, listed first, gets 1
        // and the rows follow it.
        int n = 0;
        for (const Record& r : records)
            db->Db().Execute("INSERT INTO DbSysD.SYS_VR_D (Godina, Mesec, NED, SAR1, SAR2, SARN, "
                             "BelR, SUD) VALUES (2024, 3, ?, ?, ?, ?, ?, ?)",
                             {ned, sar1, sar2, ++n, r.Kind, Join(r.Values)});
    }
    // The head total matches its rows, 10.00 + 2.50 = 12.50, and the two rows have different
    // kinds, 707310 and 707311.
    void PostReceiptOrder() {
        Post(7073, 10, 1,
             {{707301, LevaHead("45", "12.50")},
              {707310, LevaRow(1, "10.00", "Аванс за командировка")},
              {707311, LevaRow(2, "2.50", "Остатък")}});
    }
    void PostPaymentOrder() {
        Post(7077, 11, 1,
             {{707701, LevaHead("46", "30")}, {707711, LevaRow(1, "30", "Изплатен аванс")}});
    }
    static core::DateTime March15() { return core::EncodeDate(2024, 3, 15); }

    // Renders the last preview to PDF and returns the text page by page. It dereferences preview_,
    // so assert previews_ before calling it.
    std::vector<std::string> Pages() { return PdfPages(*preview_, "cash"); }
    static bool Has(const std::string& page, const std::string& text) {
        return page.find(text) != std::string::npos;
    }
    // Counts messages equal to the whole text since the test began. A text that may come up more
    // than once has to be compared with the count taken before the action.
    int Shown(const std::string& text) const {
        int n = 0;
        for (const auto& m : driver_.Messages())
            n += m.Text == text;
        return n;
    }

    // Overwritten at each preview, so it describes the latest one only.
    bool twoSided_ = false;
    // Optional hook that runs while the page source is still at hand. It stays set for later
    // previews in the same test.
    std::function<void(report::PageSource&)> onPreview_;
};

// With no postings setting the order is one page, although its rows carry accounts. "10-1" on the
// page is the pair sar1 and sar2 under which the order was posted.
TEST_P(CashOrders, ReceiptOrderPrintsOnePageWithoutThePostingsSetting) {
    PostReceiptOrder();
    PrintCashReceiptOrder(2024, 3, 10, 1, March15());
    ASSERT_EQ(previews_, 1);
    const auto pages = Pages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(Has(pages[0], "0000000045"));
    EXPECT_TRUE(Has(pages[0], "ПРИХОДЕН КАСОВ ОРДЕР"));
    EXPECT_TRUE(Has(pages[0], "КВИТАНЦИЯ"));
    EXPECT_TRUE(Has(pages[0], "Аванс за командировка"));
    EXPECT_TRUE(Has(pages[0], "12.50"));
    EXPECT_TRUE(Has(pages[0], "Дванадесет лева и 50 стотинки")) << pages[0];
    EXPECT_TRUE(Has(pages[0], "10-1"));
    EXPECT_FALSE(twoSided_);
}

TEST_P(CashOrders, PostingsPageFollowsOnPageTwoAndIsPrintedTwoSided) {
    // This setting is what adds the postings page. Its second key is the document, 7073 here, so
    // it has no effect on the payment order 7077 printed later in the test.
    common::SetNastr(1, 707, 7073, 12, "True");
    PostReceiptOrder();
    // The print from the preview, with a fake lp that records its arguments.
    const std::string lp = dir_.File("lp");
    const std::string args = dir_.File("args");
    // The stream is a temporary that closes at the end of this statement, so the script is
    // complete on disk before it is made executable and run.
    std::ofstream(lp) << "#!/bin/sh\necho \"$@\" > " << args << "\n";
    ::chmod(lp.c_str(), 0755);
    // The print has to run inside the preview, because the page source is only handed over there.
    // The lambda refers to lp by reference, which is sound since each print below happens within
    // this test's scope.
    onPreview_ = [&](report::PageSource& source) {
        report::PrintOptions o;
        o.Queue = "Office";
        o.Program = lp;
        EXPECT_EQ(report::PrintRun(source, o), report::PrintStatus::Sent);
    };
    PrintCashReceiptOrder(2024, 3, 10, 1, March15());
    ASSERT_EQ(previews_, 1);
    const auto pages = Pages();
    ASSERT_EQ(pages.size(), 2u);
    KeepPng(*preview_, "cash_receipt_order");
    EXPECT_TRUE(Has(pages[0], "0000000045"));
    // The heading of the postings must be absent from page one as well as present on page two,
    // which proves the split and not just the total text.
    EXPECT_FALSE(Has(pages[0], "Счетоводно отразяване на документа"));
    EXPECT_TRUE(Has(pages[1], "Счетоводно отразяване на документа"));
    EXPECT_TRUE(Has(pages[1], "411/K7"));
    EXPECT_TRUE(twoSided_);
    std::stringstream argv;
    argv << std::ifstream(args).rdbuf();
    // The two-sided flag has to travel from the page source into the arguments of the print
    // command; checking twoSided_ alone would not show that.
    EXPECT_NE(argv.str().find("sides=two-sided-long-edge"), std::string::npos) << argv.str();

    // A payment order printed next without its postings setting has one page.
    PostPaymentOrder();
    // Printed straight after a two-sided order, this also shows that neither the second page nor
    // the two-sided flag carries over. The hook is still set, so this order goes through the fake
    // lp too.
    PrintCashPaymentOrder(2024, 3, 11, 1, March15());
    ASSERT_EQ(previews_, 2);
    const auto next = Pages();
    ASSERT_EQ(next.size(), 1u);
    EXPECT_TRUE(Has(next[0], "РАЗХОДЕН КАСОВ ОРДЕР"));
    EXPECT_TRUE(Has(next[0], "0000000046"));
    EXPECT_FALSE(twoSided_);
}

TEST_P(CashOrders, PrintedStampsAreHiddenBySetting) {
    common::SetNastr(1, 707, 7073, 12, "True");
    // Key 14 hides the stamps and key 12 adds the postings page. Both are on here, but only page
    // one is searched for the stamp text.
    common::SetNastr(1, 707, 7073, 14, "True");
    PostReceiptOrder();
    PrintCashReceiptOrder(2024, 3, 10, 1, March15());
    ASSERT_EQ(previews_, 1);
    EXPECT_FALSE(Has(Pages()[0], "Печат"));
}

TEST_P(CashOrders, PaymentOrderWithItsPostingsPage) {
    // The payment order has its own key 7077 for the postings page, while the stamps are governed
    // by the receipt order's key, as the second half of the test shows.
    common::SetNastr(1, 707, 7077, 12, "True");
    PostPaymentOrder();
    PrintCashPaymentOrder(2024, 3, 11, 1, March15());
    ASSERT_EQ(previews_, 1);
    const auto pages = Pages();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_TRUE(Has(pages[0], "Печат"));
    EXPECT_TRUE(Has(pages[1], "Счетоводно отразяване на документа"));
    EXPECT_TRUE(twoSided_);
    // The receipt order's key hides the stamps of the payment order too.
    common::SetNastr(1, 707, 7073, 14, "True");
    PrintCashPaymentOrder(2024, 3, 11, 1, March15());
    ASSERT_EQ(previews_, 2);
    EXPECT_FALSE(Has(Pages()[0], "Печат"));
}

TEST_P(CashOrders, OrdersThatAreNotStoredPrintNothing) {
    // Each case pairs a print call with its exact message. The texts differ in small things such
    // as the closing exclamation mark, and Shown compares whole strings.
    struct Case {
        std::function<void()> print;
        const char* message;
    } cases[] = {
        {[] { PrintCashReceiptOrder(2024, 3, 99, 9, March15()); },
         "Липсва такъв Приходен касов ордер"},
        {[] { PrintCashPaymentOrder(2024, 3, 99, 9, March15()); },
         "Липсва такъв Разходен касов ордер!"},
        {[] { PrintCurrencyCashReceiptOrder(99, 9, March15()); },
         "Липсва такъв Валутен приходен касов ордер!"},
        {[] { PrintCurrencyCashPaymentOrder(99, 9, March15()); },
         "Липсва такъв валутен разходен касов ордер!"},
        {[] { PrintCashPaymentOrderLocal(2024, 3, 99, 9); }, "Липсва такъв Разходен касов ордер!"},
    };
    // A stored receipt order is not found under another type or month.
    PostReceiptOrder();
    // Two of the cases share one message, so each case is measured against the count before it:
    // for the last one that count is already 1 and must become 2.
    for (const Case& c : cases) {
        const int before = Shown(c.message);
        // The message is modal and the print returns only after it is closed, so the answer has to
        // be queued before the call.
        driver_.OnModal("*", driver_.PressButton("OK"));
        c.print();
        EXPECT_EQ(Shown(c.message), before + 1) << c.message;
    }
    driver_.OnModal("*", driver_.PressButton("OK"));
    driver_.OnModal("*", driver_.PressButton("OK"));
    // Order 10-1 exists in March as a receipt order. Asking for it as a payment order, and then as
    // a receipt order in April, must both fail, so the document type and the month are part of the
    // search.
    PrintCashPaymentOrder(2024, 3, 10, 1, March15());
    PrintCashReceiptOrder(2024, 4, 10, 1, March15());
    EXPECT_EQ(previews_, 0);
    // With no answers left over, both calls above really did raise their message.
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(CashOrders, ReceiptOrderOffersTheFiscalReceiptWithItsTotal) {
    // The offer needs the session flag, which SetUp turns off, while the setting below sends the
    // receipt to the printer function set in this test.
    common::CurrentSession().CashPrinterOn = true;
    PostReceiptOrder();
    // The receipt goes to the receipt printer, which records what it was given.
    common::SetNastr(1, 703, 800, 24, "True");
    struct Call {
        std::string marker, number;
        double amount = 0;
    };
    std::vector<Call> calls;
    int result = 1;
    // The function returns result by reference, so the test changes the device's answer later by
    // assigning to that variable, without installing a new printer.
    SetCashInvoiceReceiptPrinter([&](const std::string& marker, const std::string& number, int mode,
                                     double amount, bool, int docType, const std::string&,
                                     int headKind, const std::string&, int paymentKind) {
        EXPECT_EQ(mode, 0);
        EXPECT_EQ(docType, 0);
        EXPECT_EQ(headKind, 0);
        EXPECT_EQ(paymentKind, 0);
        calls.push_back({marker, number, amount});
        return result;
    });
    // Answers are used in the order they are queued, so these two lines must follow the order of
    // the questions.
    driver_.OnModal("*", driver_.PressButton("Yes")); // "Отпечатване на КБ?"
    driver_.OnModal("*", driver_.PressButton("Yes")); // "Отпечатване на касова бележка?"
    PrintCashReceiptOrder(2024, 3, 10, 1, March15());
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].marker, "-1");
    // The printer gets the number as stored, "45", without the zeros seen on the printed order,
    // and the head total "12.50" as the number 12.5.
    EXPECT_EQ(calls[0].number, "45");
    EXPECT_DOUBLE_EQ(calls[0].amount, 12.5);
    EXPECT_EQ(previews_, 1);

    // A receipt the device did not register is said so; the order still prints.
    result = 0;
    driver_.OnModal("*", driver_.PressButton("Yes"));
    driver_.OnModal("*", driver_.PressButton("Yes"));
    // The third answer closes the message about the failed receipt, which comes after both
    // questions were answered Yes.
    driver_.OnModal("*", driver_.PressButton("OK"));
    PrintCashReceiptOrder(2024, 3, 10, 1, March15());
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(Shown("Касовата бележка не е отпечатана."), 1);
    EXPECT_EQ(previews_, 2);

    // No answers Yes: nothing is sent.
    driver_.OnModal("*", driver_.PressButton("Yes"));
    // Refusing the second question is enough to stop the receipt: the count stays at the 2 calls
    // made earlier.
    driver_.OnModal("*", driver_.PressButton("No"));
    PrintCashReceiptOrder(2024, 3, 10, 1, March15());
    EXPECT_EQ(calls.size(), 2u);
}

TEST_P(CashOrders, PaymentOrderSaysThePurchaseAccountsAreNotAvailableBySetting) {
    PostPaymentOrder();
    PrintCashPaymentOrder(2024, 3, 11, 1, March15());
    EXPECT_TRUE(driver_.Messages().empty());
    // The first print had the setting off and showed no message. With it on the message appears,
    // yet the order is still previewed, which makes 2 previews in all.
    common::SetNastr(1, 707, 7077, 15, "True");
    driver_.OnModal("*", driver_.PressButton("OK"));
    PrintCashPaymentOrder(2024, 3, 11, 1, March15());
    common::SetNastr(1, 707, 7077, 15, "");
    EXPECT_EQ(driver_.LastMessage(), "Печатът на покупно-изплащателни сметки не е наличен.");
    EXPECT_EQ(previews_, 2);
}

// Currency receipt head: 1 number, 2 date, 3..7 person, 8 kind, 9 document number, 10 reason,
// 11 amount, 12 cashier's name, 13 cashier.
std::vector<std::string> CurrencyHead(const std::string& kind, const std::string& docNo) {
    // The date is stored in ISO form here, unlike the day-first date of the leva head. The empty
    // value 0 again keeps the indexes equal to the numbering above.
    return {"",           "7",  "2024-03-15", "K1",     "Петър Петров", "Варна", "654321",
            "7001011234", kind, docNo,        "Обмяна", "195.58",       "Мария", "M1"};
}
// Currency receipt row: 12 quantity, 14 rate, 15 leva, 16 row number, 22 text, 23 currency.
std::vector<std::string> CurrencyRow(int no, const std::string& text) {
    // Value 23 is the last one used, hence 24 positions. The amounts agree with each other: 100 at
    // a rate of 1.9558 gives 195.58.
    std::vector<std::string> v(24);
    v[12] = "100";
    v[14] = "1.9558";
    v[15] = "195.58";
    v[16] = std::to_string(no);
    v[22] = text;
    v[23] = "2";
    return v;
}

TEST_P(CashOrders, CurrencyReceiptOrderIsBuiltByTheServer) {
    // Id 2 is the currency stored in value 23 of the rows; the order carries no name, so "Евро" on
    // the page must come from this catalogue row.
    Exec("INSERT OR REPLACE INTO DBKart.Wid_Valuta (Id, Text_Text) VALUES (2, 'Евро')");
    Exec("INSERT OR REPLACE INTO DBKart.MD (MD_id, MD_Text) VALUES (5, 'Фактура')");
    // The three rows try an empty text, a real one and a single space. The space must count as no
    // text, so just one explanation line is expected.
    Post(7072, 20, 1,
         {{707201, CurrencyHead("5", "")},
          {707211, CurrencyRow(1, "")},
          {707211, CurrencyRow(2, "Банкноти по 50")},
          {707211, CurrencyRow(3, " ")}});
    PrintCurrencyCashReceiptOrder(20, 1, March15());
    ASSERT_EQ(previews_, 1);
    // Rows 19 high, 37 with an explanation line.
    const auto tops = preview_->FindItems(0, "RBnd_D2");
    ASSERT_EQ(tops.size(), 3u);
    // The height of a row is the distance to the top of the next one, so the third row serves only
    // to measure the second. Comparing the ratio, 37 / 19 or about 1.95, keeps the check free of
    // page units.
    const double blank = tops[1]->Top - tops[0]->Top, withText = tops[2]->Top - tops[1]->Top;
    EXPECT_NEAR(withText / blank, 37.0 / 19.0, 0.01);
    EXPECT_EQ(Texts(*preview_, 0, "RTextCap").size(), 1u);
    const auto pages = Pages();
    ASSERT_FALSE(pages.empty());
    KeepPng(*preview_, "currency_receipt_order");
    EXPECT_TRUE(Has(pages[0], "0000000007"));
    EXPECT_TRUE(Has(pages[0], "Евро"));
    EXPECT_TRUE(Has(pages[0], "Банкноти по 50"));
    EXPECT_TRUE(Has(pages[0], "195.58"));
    EXPECT_TRUE(Has(pages[0], "Сто деветдесет и пет лева")) << pages[0];
}

TEST_P(CashOrders, TheAfterSavePrintOfACurrencyReceiptGoesThroughItsKind) {
    // Set up before the install below, so that the kinds this test registers are covered by it for
    // the whole scope.
    const documents::DocumentKindsSetAside kinds;
    InstallCashOrderPrints();
    std::vector<std::string> head = CurrencyHead("", "");
    head[11] = "170";
    std::vector<std::string> row = CurrencyRow(1, "");
    // Quantity, rate and leva are changed together to stay consistent: 100 x 1.7 = 170.
    row[12] = row[13] = "100";
    row[14] = "1.7";
    row[15] = "170";
    row[19] = "3";
    row[23] = "3";
    Post(7072, 21, 1, {{707201, head}, {707211, row}});
    // Both currency orders must have a Print hook; the assertion also protects the call below from
    // a null pointer.
    for (const int ned : {7072, 7076})
        ASSERT_TRUE(documents::FindDocumentKind(ned) && documents::FindDocumentKind(ned)->Print);
    // The document passed on holds just the number, the date and the keys. The amounts looked for
    // below have to be read from the stored rows.
    documents::FindDocumentKind(7072)->Print(
        documents::MakePostedDocument(7072, 1, "7", March15(), 21, 1));
    ASSERT_EQ(previews_, 1);
    const auto pages = Pages();
    ASSERT_FALSE(pages.empty());
    for (const char* text : {"100", "1.7", "170.00"})
        EXPECT_TRUE(Has(pages[0], text)) << text << "\n" << pages[0];
}

TEST_P(CashOrders, LocalPaymentOrderFillsTheOneRowLayoutThroughTheHook) {
    const documents::DocumentKindsSetAside kinds;
    InstallCashOrderPrints();
    // 1 number, 2 date (stored ISO), 3..7 person, 8 kind, 9 document number, 10 text,
    // 11 amount, 12 cashier's name, 13 cashier; 20 related payment, 21..23 its data.
    std::vector<std::string> v = {"",    "12", "2024-03-05", "K2",      "Георги", "Русе",     "111",
                                  "222", "5",  "",           "Заплата", "250",    "Касиерка", "M2"};
    // This order is a single stored row that serves as head and line at once. It ends at value 13,
    // so the related payment values from 20 on are absent and the print has to cope with the
    // shorter row.
    Post(7075, 30, 1, {{70751, v}});
    const documents::DocumentKind* kind = documents::FindDocumentKind(7075);
    ASSERT_TRUE(kind && kind->Reprint);
    // Only the number, year, month and the sar pair are filled in, which is all that the reprint
    // needs to find the order.
    documents::PostedDocument doc;
    doc.Ned = 7075;
    doc.Godina = 2024;
    doc.Mesec = 3;
    doc.Sar1 = 30;
    doc.Sar2 = 1;
    kind->Reprint(doc);
    ASSERT_EQ(previews_, 1);
    const auto pages = Pages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(Has(pages[0], "0000000012"));
    // Stored as 2024-03-05 and printed day first.
    EXPECT_TRUE(Has(pages[0], "05.03.2024"));
    EXPECT_TRUE(Has(pages[0], "250.00"));
    EXPECT_TRUE(Has(pages[0], "Двеста и петдесет лева"));
    EXPECT_FALSE(Has(pages[0], "Фактура"));
}

TEST_P(CashOrders, TheAfterSavePrintOfAPaymentOrderPreviewsItsLayoutAndPostings) {
    const documents::DocumentKindsSetAside kinds;
    InstallCashOrderPrints();
    common::SetNastr(1, 707, 7077, 12, "True");
    PostPaymentOrder();
    const documents::DocumentKind* kind = documents::FindDocumentKind(7077);
    ASSERT_TRUE(kind && kind->Print);
    // Goes through the registered hook and not the print function, and must give the same two
    // pages as a direct call with this setting.
    kind->Print(documents::MakePostedDocument(7077, 1, "46", March15(), 11, 1));
    ASSERT_EQ(previews_, 1);
    const auto pages = Pages();
    ASSERT_EQ(pages.size(), 2u);
    for (const char* text : {"РАЗХОДЕН КАСОВ ОРДЕР", "0000000046", "Да се брои на:", "Иван Иванов",
                             "Напраление:", "Стр.:", "Текст:"})
        EXPECT_TRUE(Has(pages[0], text)) << text << "\n" << pages[0];
    EXPECT_TRUE(Has(pages[1], "Счетоводно отразяване на документа"));
    EXPECT_TRUE(Has(pages[1], "Общо за документа:"));
    EXPECT_TRUE(Has(pages[1], "Дт. Кол-во"));

    // Without the setting: one page.
    common::SetNastr(1, 707, 7077, 12, "");
    // The same kind object prints one page now, so the setting is read at each print and not when
    // the hooks are installed.
    kind->Print(documents::MakePostedDocument(7077, 1, "46", March15(), 11, 1));
    ASSERT_EQ(previews_, 2);
    EXPECT_EQ(Pages().size(), 1u);
    ASSERT_TRUE(documents::FindDocumentKind(7073) && documents::FindDocumentKind(7073)->Print);
}

TEST_P(CashOrders, ThePaymentOrderLayoutPrintsItsHeadWithoutRowsAndClearsItsPostings) {
    // The layout is driven directly, with no stored order behind it. Its head is filled and its
    // rows are left empty, which must still give one full page.
    auto layout = ui::MakeForm<TFmRKO1Rep>();
    layout->HeadCDS.Append();
    layout->HeadCDS.FieldByName("NumDoc").SetAsString("0000000046");
    layout->HeadCDS.FieldByName("Suma").SetAsString("30.00");
    layout->HeadCDS.Post();
    layout->Preview();
    ASSERT_EQ(previews_, 1);
    const auto pages = Pages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(Has(pages[0], "0000000046"));
    EXPECT_TRUE(Has(pages[0], "Получил сумата:"));
    EXPECT_TRUE(Has(pages[0], "Словом:"));

    // A posting is added first; without it the IsEmpty check after ClearTmpTb would pass even if
    // nothing were cleared.
    layout->STB.Append();
    layout->STB.FieldByName("DtKSm").SetAsString("602");
    layout->STB.Post();
    layout->CompositePrint = true;
    layout->ClearTmpTb();
    EXPECT_TRUE(layout->STB.IsEmpty());
}

PELVA_BOTH_MODES(CashOrders);

// The advance reports.
class AdvanceReports : public printing::layouttest::LayoutTest {
protected:
    // Values are given by position, so their order must follow the fields of RowsCDS. The numbers
    // agree: 10.00 at 1.9558 is 19.56 after rounding. The cursor ends on the first row, ready for
    // a report run.
    void Fill(TfmRepValOtchet& r, int rows) {
        for (int i = 1; i <= rows; ++i)
            r.RowsCDS.AppendRecord({std::string("1"), std::to_string(i), std::string("01.03.2024"),
                                    std::string("ДОП"), std::string("EUR"), std::string("ФАК"),
                                    std::string("АН5"), std::string("Доставчик"), 10.0, 1.9558,
                                    10.0, 19.56});
        r.RowsCDS.First();
    }
};

TEST_P(AdvanceReports, EveryGenerationStartsWithThePageFooter) {
    auto r = ui::MakeForm<TfmRepValOtchet>();
    // 120 rows are there to push the report beyond one page, which the size check below confirms.
    Fill(*r, 120);
    // The same form is prepared twice, because the state left on the page footer by the end of one
    // run must not reach the next. The cursor is moved back to the first row each time.
    for (int run = 0; run < 2; ++run) {
        r->RowsCDS.First();
        const auto pages = r->QuickRep1.Prepare();
        const auto text = PdfPages(*pages, "adv" + std::to_string(run));
        ASSERT_GE(text.size(), 2u);
        // Page 1 carries the footer; the last has the labels under the summary.
        EXPECT_TRUE(text.front().find("Печат") != std::string::npos) << "run " << run;
        EXPECT_TRUE(text.back().find("Печат") != std::string::npos) << "run " << run;
        EXPECT_TRUE(text.front().find("ФАК - АН5") != std::string::npos);
    }
}

TEST_P(AdvanceReports, TheLevaReportHasNoCurrencyColumns) {
    auto r = ui::MakeForm<TfmRepAVOtchet>();
    // The rows are the same as for the currency report and do contain "EUR" and "ФАК - АН5" data,
    // so their absence below is the layout's doing.
    Fill(*r, 2);
    const auto pages = r->QuickRep1.Prepare();
    const auto text = PdfPages(*pages, "av");
    ASSERT_EQ(text.size(), 1u);
    EXPECT_TRUE(text[0].find("АВАНСОВ ОТЧЕТ") != std::string::npos);
    EXPECT_TRUE(text[0].find("Доставчик") != std::string::npos);
    for (const char* absent : {"кр. курс", "ФАК - АН5", "EUR", "ЗА ВАЛУТА"})
        EXPECT_EQ(text[0].find(absent), std::string::npos) << absent;
    // The wide document column leaves room for the number, the date and the value.
    for (report::QRBand* band : {static_cast<report::QRBand*>(&r->ColumnHeader1),
                                 static_cast<report::QRBand*>(&r->DetailBand1)}) {
        // Only enabled items are collected; a disabled one may share its place with another.
        std::vector<report::QRPrintable*> shown;
        for (report::QRPrintable* p : band->Printables())
            if (p->Enabled())
                shown.push_back(p);
        // Starting j at i + 1 checks each pair once and never an item against itself.
        for (std::size_t i = 0; i < shown.size(); ++i)
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                const report::QRPrintable& a = *shown[i];
                const report::QRPrintable& b = *shown[j];
                // Two items are apart if one ends before the other starts, across or down.
                // Touching edges pass: an item at 0 with width 50 beside one at 50 gives 50 <= 50.
                const bool apart =
                    a.Left() + a.Width() <= b.Left() || b.Left() + b.Width() <= a.Left() ||
                    a.Top() + a.Height() <= b.Top() || b.Top() + b.Height() <= a.Top();
                EXPECT_TRUE(apart) << band->Name() << ": " << a.Name() << " over " << b.Name();
            }
    }
}

PELVA_BOTH_MODES(AdvanceReports);

class ReceiptSlipCopy : public printing::layouttest::LayoutTest {};

TEST_P(ReceiptSlipCopy, NamesAndUnitsComeFromTheCatalogues) {
    Exec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text) VALUES ('A1', 'Хляб Добруджа')");
    Exec("INSERT OR REPLACE INTO DBKart.Mrka (Id, Text_Text) VALUES ('K', 'кг')");
    auto r = ui::MakeForm<TPrnCashFrm>();
    // The two empty values are the places for the item name and the unit, which LookUpNames fills
    // from the codes "A1" and "K".
    r->Table1.AppendRecord({std::int64_t{1}, std::string("A1"), std::string("K"),
                            std::string("5-1"), data::Value(), data::Value(), 2.0, 1.5, 3.0, 0.5,
                            2.5});
    // Item "Z9" has no catalogue row, so the lookup also meets a code it cannot find, and the slip
    // must still print.
    r->Table1.AppendRecord({std::int64_t{2}, std::string("Z9"), std::string("K"),
                            std::string("5-1"), data::Value(), data::Value(), 1.0, 4.0, 4.0, 0.67,
                            3.33});
    // Has to run before Prepare, since the pages are built from what the table holds at that
    // moment.
    r->LookUpNames();
    r->Cap.SetCaption("Касова бележка № 17");
    const auto text = PdfPages(*r->QuickRep1.Prepare(), "slip");
    ASSERT_EQ(text.size(), 1u);
    EXPECT_NE(text[0].find("Хляб Добруджа"), std::string::npos);
    EXPECT_NE(text[0].find("кг"), std::string::npos);
    EXPECT_NE(text[0].find("Касова бележка № 17"), std::string::npos);
    // The sums of the amounts to pay and of the VAT.
    EXPECT_NE(text[0].find("7"), std::string::npos);
    // The totals come from the two rows: 3.00 + 4.00 = 7 and 0.50 + 0.67 = 1.17.
    EXPECT_NE(text[0].find("1.17"), std::string::npos) << text[0];
}

PELVA_BOTH_MODES(ReceiptSlipCopy);

TEST(CurrencyReceiptRows, AnExplanationLineOnlyForRowsWithTextUnderTheWholeName) {
    // One combination of text and name lines with the height it must give.
    struct Row {
        const char* Text;
        int NameLines, Height;
    };
    // A second name line adds 14 (19 to 33) and an explanation line adds 18 (19 to 37, 33 to 51).
    // A text made of spaces adds nothing.
    for (const Row& r : {Row{"", 1, 19}, Row{"   ", 1, 19}, Row{"Банкноти", 1, 37}, Row{"", 2, 33},
                         Row{"Банкноти", 2, 51}}) {
        SCOPED_TRACE(std::string(r.Text) + " / " + std::to_string(r.NameLines));
        EXPECT_EQ(TValPKO_Rep::RowHeight(r.Text, r.NameLines), r.Height);
    }
}

} // namespace cash_orders_test
