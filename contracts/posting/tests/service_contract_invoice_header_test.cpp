// What the invoice of a group of contracts states beside its lines: the payment method, the
// posting variant with its analytics, the subdivision's persons, the due date, the cash row of
// a cash sale, the split of a charge over two years and the price rounded to the price mask.
#include <gtest/gtest.h>

#include "contracts/posting/ContractInvoiceRules.h"
#include "contracts/posting/tests/ServiceContractTest.h"
#include "ledger/posting/DocumentDates.h"
#include "sales/posting/InvoiceRowViews.h"

namespace contracts {
namespace service_contract_invoice_header_test {

namespace ir = sales::invoice_rows;

// Table-driven checks of two pure functions, with no server involved. The failing input is printed
// after each comparison, since the loops would otherwise not show which case broke.
TEST(ContractInvoiceRules, PaymentMethodAndVariantReadAsTheInvoiceStatesThem) {
    struct Case {
        const char* nachPl;
        PaymentKind kind;
    };
    // Cash is recognised by the code 1 or by certain words, compared with regard to case: КЕШ is
    // cash but кеш falls to Other. A text such as #12 gives Unchanged, a third outcome apart from
    // both.
    for (const Case& c : {Case{"1", PaymentKind::Cash}, Case{"КЕШ", PaymentKind::Cash},
                          Case{"КАСОВО", PaymentKind::Cash}, Case{"В брой", PaymentKind::Cash},
                          Case{"#12", PaymentKind::Unchanged}, Case{"2", PaymentKind::Other},
                          Case{"кеш", PaymentKind::Other}})
        EXPECT_EQ(PaymentKindOf(c.nachPl), c.kind) << c.nachPl;

    struct Variant {
        const char* vari;
        bool cash;
        const char* written;
    };
    // The cash part may stand inside a longer text, as in x21501/3, which is written as 21. The
    // ending matters too: 20501 gives 20, while 20501USR gives 310. 20-5011 is cut to 20 but
    // 21-FIX_1 is written whole, and 2050, one digit short of 20501, is no cash variant and passes
    // through as it is.
    for (const Variant& v :
         {Variant{"10U", false, "10U"}, Variant{"20501", true, "20"}, Variant{"205019", true, "20"},
          Variant{"20501USR", true, "310"}, Variant{"20501USR1", true, "310"},
          Variant{"21501", true, "21"}, Variant{"x21501/3", true, "21"},
          Variant{"20501/5", true, "20"}, Variant{"20-5011", true, "20"},
          Variant{"21-FIX_1", true, "21-FIX_1"}, Variant{"2050", false, "2050"}}) {
        const InvoiceVariant r = InvoiceVariantOf(v.vari);
        EXPECT_EQ(r.Cash, v.cash) << v.vari;
        EXPECT_EQ(r.Written, v.written) << v.vari;
    }
}

// Both sides of the posting are derived from the same variant text: the receivable's levels, then
// the cash account and its levels. Analytics has five levels, and an unused one is an empty
// string.
TEST(ContractInvoiceRules, AnalyticsAndCashAccountFollowTheVariant) {
    // The long form 20501/4 gives the same receivable levels as the short 20, so the part after
    // the slash concerns the cash side and not the receivable.
    EXPECT_EQ(ReceivableAnalytics("20", "7", "123", "3", "BGN"),
              (Analytics{"7", "123", "", "", ""}));
    EXPECT_EQ(ReceivableAnalytics("20501/4", "7", "123", "3", "BGN"),
              (Analytics{"7", "123", "", "", ""}));
    // For 310 the first level stays empty and the third value moves into level three; for 21 that
    // place is taken by the currency, EUR in the example.
    EXPECT_EQ(ReceivableAnalytics("310", "7", "123", "3", "BGN"),
              (Analytics{"", "123", "3", "", ""}));
    EXPECT_EQ(ReceivableAnalytics("21", "7", "123", "3", "EUR"),
              (Analytics{"", "123", "EUR", "", ""}));
    EXPECT_EQ(ReceivableAnalytics("10U", "7", "123", "3", "BGN"), Analytics{});

    // The account written after the dash wins: 20-5012 gives 5012 although 502 is offered. Without
    // one the second argument is used, and if that is blank, 501.
    EXPECT_EQ(CashAccountOf("20-5012", "502"), "5012");
    EXPECT_EQ(CashAccountOf("20501", "502"), "502");
    EXPECT_EQ(CashAccountOf("20501", " "), "501");
    // USR and USR1 place the same two values in opposite order, so the trailing digit must not be
    // lost when a variant is compared.
    EXPECT_EQ(CashAnalytics("20501USR", "4", "3"), (Analytics{"4", "3", "", "", ""}));
    EXPECT_EQ(CashAnalytics("20501USR1", "4", "3"), (Analytics{"3", "4", "", "", ""}));
    // What follows the slash becomes the first level, and the two values passed in are ignored.
    EXPECT_EQ(CashAnalytics("21501/9", "4", "3"), (Analytics{"9", "", "", "", ""}));
    EXPECT_EQ(CashAnalytics("20501", "4", "3"), Analytics{});
}

// The two lists separate cash variants that leave their analytics open from those that settle them
// by USR or by a slash. Variants that are not cash, such as 10U and 2050, do not ask either.
TEST(ContractInvoiceRules, OnlyACashVariantWithoutAnalyticsAsksThePostingMethod) {
    for (const char* vari : {"20501", "205019", "21501", "20-5011", "21-FIX_1"})
        EXPECT_TRUE(CashAsksPostingMethod(vari)) << vari;
    for (const char* vari : {"20501USR", "20501USR1", "20501/5", "x21501/3", "10U", "2050"})
        EXPECT_FALSE(CashAsksPostingMethod(vari)) << vari;

    // The level is preset to "old" to show that a path that reads replaces what was there.
    Analytics a{"old", "", "", "", ""};
    // The path is cut at its slashes: 5011 is the account, 7 the first level, the star leaves the
    // second empty and 3 is the third.
    EXPECT_EQ(AnsweredCashPath("5011/7/*/3", a), "5011");
    EXPECT_EQ(a, (Analytics{"7", "", "3", "", ""}));
    // The refused paths are an empty one, a star in place of the account, six levels where
    // Analytics holds five, and a level of 21 characters.
    for (const char* bad : {"", "*/1", "501/1/2/3/4/5/6", "501/123456789012345678901"})
        EXPECT_THROW(AnsweredCashPath(bad, a), core::Error) << bad;
}

TEST(ContractInvoiceRules, AChargePastTheYearEndIsSplit) {
    // From 01.11 for 3 months: 2 this year, 1 the next.
    CalendarSplit s = CalendarSplitOf(core::EncodeDate(2024, 11, 1), 3);
    EXPECT_TRUE(s.Split);
    EXPECT_EQ(s.ThisYear, 2);
    // October, November and December fill the year exactly, so the charge stays whole, and
    // ThisYear then holds all three months, not zero.
    s = CalendarSplitOf(core::EncodeDate(2024, 10, 1), 3);
    EXPECT_FALSE(s.Split);
    EXPECT_EQ(s.ThisYear, 3);
}

// Adds to the contract fixture a customer, a subdivision and a service whose texts all differ, so
// that a test can tell from which record a header field was taken.
class ServiceContractInvoiceHeader : public ServiceContractTest {
protected:
    void Prepare(testkit::TestServer& server) override {
        ServiceContractTest::Prepare(server);
        // The customer's SrokPL of 10 is what the due date is counted from: an invoice of
        // 15.04.2024 falls due on 25.04.2024.
        server.FirmExec("INSERT INTO DBKart.Klienty (Id, Text_Text, Sity, Addr, telefon, Molfakt, "
                        "Polfakt, DanN, BulStat, SrokPL, PolfaktAddr, PolfaktPass, PolfaktEgn) "
                        "VALUES ('4', 'Сервизен клиент', 'Пловдив', 'ул. Втора 2', '032111', "
                        "'Петър Петров', 'Мария Петрова', 'BG111', '111', '10', 'адрес получател', "
                        "'лк 1', '8001010000')");
        // The subdivision belongs to customer 4 through CuId and has its own persons, address and
        // identity data, none equal to the customer's.
        server.FirmExec("INSERT INTO DBKart.Podelenia (CuId, Id, Text_Text, Mol, FMol, FAddr, LK, "
                        "EGN) VALUES ('4', '2', 'Обект Юг', 'Стоян Стоянов', 'Иван Стоянов', "
                        "'ул. Южна 5', 'лк 2', '7501010000')");
        server.FirmExec("INSERT INTO DBKart.Usl (Id, Text_Text, FirstMr, prDDS, Smetka, Smetka_pr) "
                        "VALUES ('6', 'Абонамент', 'бр', 20, '703', '703')");
    }

    // Issues the invoice of contract 31 on the accounting date and reads its stored rows;
    // cashPath the answered posting method of the cash row.
    std::vector<ledger::DocumentRow> Issue(const std::string& date, std::string& number,
                                           const std::string& cashPath = "") {
        std::int64_t sar1 = 0, sar2 = 0;
        double total = 0;
        std::string why;
        // EXPECT is used because the ASSERT macros of googletest need a function that returns
        // void. After a refusal the helper therefore goes on and returns whatever was stored last.
        EXPECT_TRUE(Ws().Proxy().IssueServiceContractInvoice("31", date, cashPath, number, total,
                                                             sar1, sar2, why))
            << why;
        // The last stored document of type 789 is read, so this must follow the issue directly,
        // before another such invoice is saved.
        return testkit::LastStoredRows(*Firm(), 789);
    }

    // Gives the first row of the kind, or null if there is none. The pointer leads into the
    // caller's vector, so the vector must outlive it and must not be reassigned while it is in
    // use.
    static const ledger::DocumentRow* Find(const std::vector<ledger::DocumentRow>& rows,
                                           std::int64_t kind) {
        for (const auto& r : rows)
            if (r.TipRec == kind)
                return &r;
        return nullptr;
    }
};

// The invoice goes to customer 4 and its subdivision 2. The name and the phone come from the
// customer, but the responsible person, the receiver and the receiver's data come from the
// subdivision.
TEST_P(ServiceContractInvoiceHeader, ACashSaleStatesTheSubdivisionTheDueDateAndItsCashRow) {
    TestContract c;
    c.FaktKl = "4";
    c.FaktPod = "2";
    ASSERT_TRUE(Write(c));
    ASSERT_TRUE(Start("31", "01.04.2024"));
    std::string number;
    const auto rows = Issue("15.04.2024", number);
    const auto* head = Find(rows, ir::kHeader);
    ASSERT_NE(head, nullptr);
    const ir::HeaderRow h(*head);
    EXPECT_EQ(h.NachPl(), "1"); // the payment way of kind 1 (in cash)
    EXPECT_EQ(h.GSmetka(), "411");
    // The variant is written in its short form 20, and for it the first two levels are the
    // customer and the invoice number, the third empty.
    EXPECT_EQ(h.GVari(), "20");
    EXPECT_EQ(h.GAn1(), "4");
    EXPECT_EQ(h.GAn2(), number);
    EXPECT_EQ(h.GAn3(), "");
    EXPECT_EQ(h.CustName(), "Сервизен клиент");
    EXPECT_EQ(h.CustPhone(), "032111");
    EXPECT_EQ(h.CustMol(), "Стоян Стоянов");
    EXPECT_EQ(h.CustReceiver(), "Иван Стоянов");
    EXPECT_EQ(h.PoluAddr(), "ул. Южна 5");
    EXPECT_EQ(h.PoluPass(), "лк 2");
    EXPECT_EQ(h.PoluEGN(), "7501010000");
    EXPECT_EQ(h.DueDate(), "25.04.2024"); // ten days to pay
    EXPECT_EQ(h.PodID(), "2");
    EXPECT_EQ(h.Rate(), 1);
    // COALESCE over MAX gives one row with an empty text when the firm has no such setting, so the
    // comparison holds whether or not a bank is set up.
    EXPECT_EQ(h.DostBank(),
              Text("SELECT COALESCE(MAX(ST_Value), '') FROM DBPelva.Firma WHERE ST_Name = "
                   "'f_banka'"));
    EXPECT_EQ(h.MarjFL(), "False");
    EXPECT_EQ(h.Factoring(), "False");
    EXPECT_EQ(h.ContractNom(), "0");
    // Two units at 15 for three months make 90, less one free month of 30 leaves 60, and 20 % VAT
    // of 12 brings it to 72.
    EXPECT_EQ(h.SumDDS(), 72);

    const auto* cashRow = Find(rows, ir::kCash);
    ASSERT_NE(cashRow, nullptr);
    const ir::CashRow cash(*cashRow);
    EXPECT_EQ(cash.CashSmetka(), "501");
    // The cash row closes the receivable: the same account 411 and the same two levels as in the
    // header, for the full amount with VAT.
    EXPECT_EQ(cash.Smetka(), "411");
    EXPECT_EQ(cash.An1(), "4");
    EXPECT_EQ(cash.An2(), number);
    EXPECT_EQ(cash.Amount(), 72);
    EXPECT_EQ(cash.Description(), "кл.№4 Сервизен клиент");

    const auto* vatRow = Find(rows, ir::kVatLedger);
    ASSERT_NE(vatRow, nullptr);
    const ir::VatLedgerRow v(*vatRow);
    EXPECT_EQ(v.CustTownAddr(), "Пловдив,ул. Втора 2");
    // The group carries the same 60 and 12 as the invoice line, base and VAT, joined with # signs.
    EXPECT_EQ(v.VatGroups(), (std::vector<std::string>{"0#60#12"}));
}

// The default contract's variant leaves the cash analytics open, so the answered path supplies
// both the account and the levels. The second half changes the variant to one with its own level
// and answers differently.
TEST_P(ServiceContractInvoiceHeader, TheAnsweredPostingMethodGivesTheCashRowsAccountAndLevels) {
    ASSERT_TRUE(Write(TestContract()));
    ASSERT_TRUE(Start("31", "01.04.2024"));
    std::string number;
    const auto rows = Issue("15.04.2024", number, "501/7/*/3");
    const auto* cashRow = Find(rows, ir::kCash);
    ASSERT_NE(cashRow, nullptr);
    const ir::CashRow cash(*cashRow);
    EXPECT_EQ(cash.CashSmetka(), "501");
    EXPECT_EQ(cash.CashAn1(), "7");
    EXPECT_EQ(cash.CashAn2(), "");
    EXPECT_EQ(cash.CashAn3(), "3");
    EXPECT_EQ(cash.Amount(), 72);

    // A variant that names its analytics keeps them whatever is answered.
    Server().FirmExec("UPDATE DBKart.Napr_Prod SET Vari = '20501/9' WHERE Id = '2'");
    // The first invoice moved FAKT_DO on past the period. It is put back to the day before the
    // start so that the same contract can be invoiced again on the same date.
    Server().FirmExec(
        "UPDATE DBSys.DOGU_ACTIVNI SET FAKT_DO = '2024-03-31' WHERE ID_DOGU_KART = '31'");
    const auto again = Issue("15.04.2024", number, "502/7");
    const auto* second = Find(again, ir::kCash);
    ASSERT_NE(second, nullptr);
    // The answer named account 502 and level 7; the invoice keeps 501 and the 9 that stands after
    // the slash in the variant.
    EXPECT_EQ(ir::CashRow(*second).CashSmetka(), "501");
    EXPECT_EQ(ir::CashRow(*second).CashAn1(), "9");
}

TEST_P(ServiceContractInvoiceHeader, AnUnansweredPathThatDoesNotReadRefusesTheInvoice) {
    ASSERT_TRUE(Write(TestContract()));
    ASSERT_TRUE(Start("31", "01.04.2024"));
    std::string number, why;
    std::int64_t sar1 = 0, sar2 = 0;
    double total = 0;
    EXPECT_FALSE(Ws().Proxy().IssueServiceContractInvoice("31", "15.04.2024", "*/1", number, total,
                                                          sar1, sar2, why));
    EXPECT_EQ(why, "Невалиден начин на осчетоводяване: */1");
    EXPECT_EQ(Text("SELECT FAKT_DO FROM DBSys.DOGU_ACTIVNI WHERE ID_DOGU_KART = '31'"),
              "2024-03-31");
    EXPECT_EQ(Text("SELECT count(*) FROM DBSys.F_PROD"), "0");
}

// Two contracts differ in their unit: 8 has an account that can be followed to a bank, 7 has one
// that leads nowhere and falls back to the firm's settings.
TEST_P(ServiceContractInvoiceHeader, TheUnitsBankAccountNamesItsBankElseTheFirms) {
    // The bank is reached in two steps: the unit's S3 names a row of BankSSm, whose Text_text
    // names a row of Banks. The header then states the bank's name, and BIC and IBAN joined by a
    // slash. All four statements go in one call, separated by semicolons.
    Server().FirmExec(
        "INSERT INTO DBKart.Banks (ID, BIC, Text_text) VALUES ('B1', 'UNCRBGSF', 'Юни банк');"
        "INSERT INTO DBKart.BankSSm (Id, IBAN, Text_text) VALUES ('S1', "
        "'BG80UNCR70001519562302', 'B1');"
        "INSERT INTO DBKart.Zvena (Id, Text_Text, S3) VALUES ('8', 'Банков', 'S1');"
        "UPDATE DBKart.Zvena SET S3 = 'missing' WHERE Id = '7'");
    TestContract c;
    c.Zveno = "8";
    ASSERT_TRUE(Write(c));
    ASSERT_TRUE(Start("31", "01.04.2024"));
    std::string number;
    auto rows = Issue("15.04.2024", number);
    const auto* head = Find(rows, ir::kHeader);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(ir::HeaderRow(*head).DostBank(), "Юни банк");
    EXPECT_EQ(ir::HeaderRow(*head).DostBankAccount(), "UNCRBGSF/BG80UNCR70001519562302");

    // A unit whose account is not in the catalogue: the firm's bank.
    c.Id = "32";
    c.Zveno = "7";
    ASSERT_TRUE(Write(c));
    ASSERT_TRUE(Start("32", "01.04.2024"));
    std::int64_t sar1 = 0, sar2 = 0;
    double total = 0;
    std::string why;
    // Called directly because the helper Issue is tied to contract 31.
    ASSERT_TRUE(Ws().Proxy().IssueServiceContractInvoice("32", "15.04.2024", "", number, total,
                                                         sar1, sar2, why))
        << why;
    // The old rows are replaced here, which leaves head pointing at nothing valid, so it is looked
    // up again before use.
    rows = testkit::LastStoredRows(*Firm(), 789);
    head = Find(rows, ir::kHeader);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(ir::HeaderRow(*head).DostBank(),
              Text("SELECT COALESCE(MAX(ST_Value), '') FROM DBPelva.Firma WHERE ST_Name = "
                   "'f_banka'"));
    EXPECT_EQ(ir::HeaderRow(*head).DostBankAccount(),
              Text("SELECT COALESCE(MAX(ST_Value), '') FROM DBPelva.Firma WHERE ST_Name = "
                   "'f_bkodsm'"));
}

// The counterpart of the cash sale: variant 10U has no analytics on the receivable and produces no
// cash row, while the total stays 72, since the way of payment does not touch the amounts.
TEST_P(ServiceContractInvoiceHeader, ASaleOnAccountHasNoCashRowAndStatesTheOtherPaymentWay) {
    TestContract c;
    c.NachPl = "5";    // no way of that code: the payment way of kind 2
    c.SchetNapr = "1"; // on account, variant 10U
    ASSERT_TRUE(Write(c));
    ASSERT_TRUE(Start("31", "01.04.2024"));
    std::string number;
    const auto rows = Issue("15.04.2024", number);
    const auto* head = Find(rows, ir::kHeader);
    ASSERT_NE(head, nullptr);
    const ir::HeaderRow h(*head);
    EXPECT_EQ(h.NachPl(), "2");
    EXPECT_EQ(h.GVari(), "10U");
    EXPECT_EQ(h.GAn1(), "");
    EXPECT_EQ(h.GAn2(), "");
    // Null is the expected answer here: the row must be absent, not present with a zero amount.
    EXPECT_EQ(Find(rows, ir::kCash), nullptr);
    EXPECT_EQ(h.SumDDS(), 72);
}

// Three months from 01.11.2024 reach into January, so the line states both years' shares. The odd
// price also shows the rounding of the unit price, the line and the shares.
TEST_P(ServiceContractInvoiceHeader, TheChargeOverTheYearEndIsSplitAndThePriceKeepsFourDecimals) {
    TestContract c;
    // The contract's date has to be no later than its start, or the start would be refused, and
    // with OtstPr at 0 no month is taken off the amounts.
    c.Data = "01.10.2024";
    c.OtstPr = "0";
    c.Lines = {{"6", "2", "15.00001", "0"}};
    ASSERT_TRUE(Write(c));
    ASSERT_TRUE(Start("31", "01.11.2024"));
    std::string number;
    const auto rows = Issue("15.11.2024", number);
    const auto* line = Find(rows, ir::kService);
    ASSERT_NE(line, nullptr);
    const ir::ServiceRow s(*line);
    // Two units for three months.
    EXPECT_EQ(s.Kol1(), 6);
    EXPECT_DOUBLE_EQ(s.EdCena(), 15.0001); // up to the price mask's four decimals
    EXPECT_DOUBLE_EQ(s.Suma(), 90.01);     // 90.00006 up to whole stotinki
    const std::vector<std::string> split = s.CalendarSplit();
    // A split charge has eleven parts; the size is asserted first because the indexing below would
    // run past the end of a shorter list.
    ASSERT_EQ(split.size(), 11u);
    EXPECT_EQ(split[0], "True");
    // November and December belong to the invoice's year, and January, the single month in part 9,
    // to the next.
    EXPECT_EQ(split[1], "2");
    EXPECT_EQ(split[2], "60.01"); // 15.00001 x 2 x 2 up
    EXPECT_EQ(split[4], "6");
    EXPECT_EQ(split[5], "31");
    EXPECT_EQ(split[9], "1");
    // One month of two units is 30.00002, again rounded up to a whole stotinka. The share is
    // rounded for itself and not taken as a remainder.
    EXPECT_EQ(split[10], "30.01");
}

// An unsplit charge has one part, False, and no others, so code that reads the list must look at
// the first part before it reaches for the rest.
TEST_P(ServiceContractInvoiceHeader, AChargeWithinTheYearIsMarkedUnsplit) {
    ASSERT_TRUE(Write(TestContract()));
    ASSERT_TRUE(Start("31", "01.04.2024"));
    std::string number;
    const auto rows = Issue("15.04.2024", number);
    const auto* line = Find(rows, ir::kService);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(ir::ServiceRow(*line).CalendarSplit(), (std::vector<std::string>{"False"}));
}

PELVA_BOTH_MODES(ServiceContractInvoiceHeader);

} // namespace service_contract_invoice_header_test
} // namespace contracts
