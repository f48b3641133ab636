// The proforma window's rules without the window: the VAT basis of new lines, the open order
// amount and the branch name with the customer bound, the consignee analytic from the settings
// and the quick print's table.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/data/DataSet.h"
#include "platform/data/MemTable.h"
#include "sales/InvoiceDirection.h"
#include "sales/ProformaRules.h"
#include "testing/FirmModes.h"
#include "testing/FirmSettings.h"

namespace sales {
namespace proforma_rules_test {

// Checks the proforma rules by calling them directly, with no form open. The VAT basis is a pure
// function and runs as a plain table of cases. The other rules read the firm's database, so their
// tests seed rows or settings through the fixture first and then compare what the rule returns.
// The quick print works on a line table built in memory by a helper, plus article rows from the
// database for the alternative numbers.
TEST(ProformaRules, VatBasisOfNewLines) {
    const struct {
        const char* Deal;
        bool Registered;
        bool Eu;
        const char* Basis;
    } cases[] = {
        {"1", false, false, "13"}, {"1", true, false, ""},      {"1", false, true, "6"},
        {"2", true, false, "5"},   {"2", false, false, "5"},    {"2", true, true, "6"},
        {"3", true, false, ""},    {" 1 ", false, false, "13"},
    };
    // EU wins over registration: deal 2 with both flags gives 6, not 5. Without it, registration
    // empties the basis of deal 1 but leaves deal 2 at 5. Blanks around the deal code are ignored,
    // so " 1 " gives 13 like "1".
    for (const auto& c : cases)
        EXPECT_EQ(NewLineVatBasis(c.Deal, c.Registered, c.Eu), c.Basis)
            << c.Deal << " " << c.Registered << " " << c.Eu;
}

class ProformaRulesData : public testkit::FirmModes {
protected:
    void Setting(int a, int b, int c, int d, const std::string& value) {
        testkit::SetFirmSetting(Server(), a, b, c, d, value);
    }
};

TEST_P(ProformaRulesData, OpenOrderAmountCountsOnlyTheCustomersUndeliveredLines) {
    // For customer 15 the open amount is ordered minus delivered value: 100 - 40 = 60, plus 50,
    // plus 20 - 20 = 0, so 110. Customer 16's 900 must not leak in.
    Exec("INSERT INTO DBSys.ZaiaveniKol (Cust, NDoc, St, ZKol, ZSt, DKol, DSt) VALUES"
         " ('15', '1', 'A', 10, 100, 4, 40), ('15', '2', 'B', 5, 50, 0, 0),"
         " ('15', '3', 'C', 2, 20, 2, 20), ('16', '4', 'A', 9, 900, 0, 0);");
    const struct {
        const char* Customer;
        double Amount;
    } cases[] = {
        {"15", 110}, {"16", 900}, {"17", 0}, {"x\" OR \"1\"=\"1", 0}, {"15' OR '1'='1", 0}};
    for (const auto& c : cases) {
        // Starts at -1 so that an expected 0 proves the call wrote the result, also for a customer
        // with no orders.
        double amount = -1;
        ASSERT_TRUE(OpenOrderAmount(c.Customer, amount)) << c.Customer;
        EXPECT_DOUBLE_EQ(amount, c.Amount) << c.Customer;
    }
    EXPECT_EQ(Number("SELECT COUNT(*) FROM DBSys.ZaiaveniKol"), 4);
}

TEST_P(ProformaRulesData, BranchNameByCustomerAndNumber) {
    Exec("INSERT INTO DBKart.Podelenia (CuId, Id, Text_Text) VALUES ('15', '1', 'Клон Русе'),"
         " ('15', '2', 'Клон Варна'), ('17', '2', 'Клон Мюнхен'), ('18', '3', NULL);");
    std::string name;
    ASSERT_TRUE(CustomerBranchName("15", "2", name));
    EXPECT_EQ(name, "Клон Варна");
    // A branch whose name is NULL still counts as found: true with an empty name, unlike the false
    // of a missing row.
    ASSERT_TRUE(CustomerBranchName("18", "3", name));
    EXPECT_EQ(name, "");
    // Number 2 exists for customers 15 and 17 but not for 16, so the number alone must not match.
    EXPECT_FALSE(CustomerBranchName("16", "2", name));
    EXPECT_FALSE(CustomerBranchName("15", "2' OR '1'='1", name));
    EXPECT_EQ(name, "");
}

TEST_P(ProformaRulesData, ConsigneeAnalyticFollowsTheLengthSetting) {
    // With nothing set here, up to nine characters are doubled around a dash and ten are left
    // single.
    EXPECT_EQ(ConsigneeAnalyticOf("123"), "123-123");
    EXPECT_EQ(ConsigneeAnalyticOf("123456789"), "123456789-123456789");
    EXPECT_EQ(ConsigneeAnalyticOf("1234567890"), "1234567890");
    // The setting replaces that limit, which is inclusive: at 3, "123" is doubled and "1234" is
    // not.
    Setting(1, 971, 9723, 100, "3");
    EXPECT_EQ(ConsigneeAnalyticOf("1234"), "1234");
    EXPECT_EQ(ConsigneeAnalyticOf("123"), "123-123");
    Setting(1, 971, 9723, 100, "3.6");
    EXPECT_EQ(ConsigneeAnalyticOf("1234"), "1234-1234") << "the length is rounded to 4";
}

// Two lines as the window keeps them, in the window's order.
std::unique_ptr<data::MemTable> TwoLines() {
    auto lines = std::make_unique<data::MemTable>();
    lines->AddFieldDef("Sign", data::FieldType::Integer);
    lines->AddFieldDef("Mat_Usl", data::FieldType::String, 40);
    lines->AddFieldDef("Text", data::FieldType::String, 250);
    lines->AddFieldDef("Suma", data::FieldType::Float);
    lines->AddFieldDef("OtsStoinost", data::FieldType::Float);
    lines->AddFieldDef("SumaDDS", data::FieldType::Float);
    lines->AddIndex({"SignIDX", "Sign"});
    lines->CreateDataSet();
    const struct {
        int Sign;
        const char* Article;
        double Sum, Discount, Total;
    } rows[] = {{2, "M2", 50, 0, 60}, {1, "M1", 100, 10, 108}};
    for (const auto& r : rows) {
        lines->Append();
        lines->FieldByName("Sign").SetAsInteger(r.Sign);
        lines->FieldByName("Mat_Usl").SetAsString(r.Article);
        lines->FieldByName("Text").SetAsString(std::string("Стока ") + r.Article);
        lines->FieldByName("Suma").SetAsFloat(r.Sum);
        lines->FieldByName("OtsStoinost").SetAsFloat(r.Discount);
        lines->FieldByName("SumaDDS").SetAsFloat(r.Total);
        lines->Post();
    }
    // The rows were appended as 2, 1. The index on Sign turns them to M1, M2, and Last then leaves
    // the cursor on M2, a position that a walk from the start would visibly disturb.
    lines->SetIndexName("SignIDX");
    lines->Last();
    return lines;
}

TEST_P(ProformaRulesData, QuickPrintTableWithAlternativeNumbers) {
    // M2 has no alternative number, so its own article number is expected in both passes.
    Exec("INSERT INTO DBKart.Mat (Id, Text_Text, AltNum) VALUES ('M1', 'Стока 1', 'ALT-1'),"
         " ('M2', 'Стока 2', NULL);");
    auto lines = TwoLines();
    const int at = lines->RecNo();
    for (const bool alt : {true, false}) {
        auto print = QuickPrintTable(*lines, alt);
        EXPECT_EQ(print->Name, "TMPPrint");
        EXPECT_EQ(print->IndexDefs().size(), 1u) << "the lines' indexes come along";
        ASSERT_EQ(print->RecordCount(), 2);
        // NSum is the sum less the discount, 100 - 10 = 90 for M1, while OldSum keeps the full
        // 100. NO counts in index order, so M1 is 1 although it was appended second.
        const struct {
            const char* Article;
            double NSum, OldSum, No, ObSuma;
        } expected[] = {{alt ? "ALT-1" : "M1", 90, 100, 1, 108}, {"M2", 50, 50, 2, 60}};
        print->First();
        for (const auto& e : expected) {
            EXPECT_EQ(print->FieldByName("Mat_Usl").AsString(), e.Article);
            EXPECT_DOUBLE_EQ(print->FieldByName("NSum").AsFloat(), e.NSum);
            EXPECT_DOUBLE_EQ(print->FieldByName("OldSum").AsFloat(), e.OldSum);
            EXPECT_DOUBLE_EQ(print->FieldByName("NO").AsFloat(), e.No);
            EXPECT_DOUBLE_EQ(print->FieldByName("ObSuma").AsFloat(), e.ObSuma);
            EXPECT_EQ(print->FieldByName("Title").AsString(), "Заявени стоки до момента");
            print->Next();
        }
    }
    EXPECT_EQ(lines->RecNo(), at) << "the window's lines keep their position";
    EXPECT_EQ(lines->FieldByName("Mat_Usl").AsString(), "M2");
}

PELVA_BOTH_MODES(ProformaRulesData);

} // namespace proforma_rules_test
} // namespace sales
