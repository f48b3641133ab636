// The leva credit-transfer form filled from a payment order: the box rows of both copies, the
// amount after its "x", the date line and amount left out on request, the machine-read areas on
// white, and the printed page read back from its PDF.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/report/ReportTypes.h"
#include "platform/report/TextFit.h"
#include "printing/TPrnPlatejno_Frm.h"
#include "printing/tests/LayoutFixture.h"

namespace printing {
namespace credit_transfer_print_test {

// Each test takes the filled order from Order(), changes what it needs, and hands it to Print(),
// which previews the form. The results are then read from preview_, the fixture's prepared report,
// by item name and page index 0.
class CreditTransferPrint : public layouttest::LayoutTest {
protected:
    // A fresh order by value, so a test can alter its copy freely. PayerAddress and
    // RecipientAddress are not set here; only the long-value test fills them.
    static CreditTransferOrder Order() {
        CreditTransferOrder o;
        o.Bank = "Банка ДСК";
        o.Branch = "Център";
        o.BankAddress = "София, ул. Московска 19";
        o.Date = "05.03.2024";
        o.RecipientName = "Алфа ООД";
        o.RecipientAccount = "BG80BNBG96611020345678X"; // 23 characters
        o.RecipientBankCode = "BNBGBGSF";
        o.RecipientBankName = "БНБ";
        o.Currency = "BGN";
        o.Amount = "5.5";
        o.Reason = "Пл. по ф-ра1001";
        o.PayerName = "Пелва ЕООД";
        o.PayerAccount = "BG18RZBB91550123456789";
        o.PayerBankCode = "RZBBBGSF";
        o.PayerCountry = "България";
        o.RecipientCountry = "Германия";
        o.BnbNumber = "123";
        o.Description = {"Стоки", "по договор"};
        o.PayerResident = true;
        o.RecipientNonResident = true;
        return o;
    }
    // The characters of a row of boxes of one copy (prefix R or A), "_" for an empty box.
    std::string Row(const std::string& prefix, int row, int first, int last) {
        // Box names are the prefix followed by row * 100 + box: row 4, box 21 of the left copy is
        // R421, and row 14, box 26 of the right one is A1426. A box that has no item and a box
        // with empty text both give "_", so the result shows position as well as content.
        std::string out;
        for (int c = first; c <= last; ++c) {
            const auto t = Texts(*preview_, 0, prefix + std::to_string(row * 100 + c));
            out += t.empty() || t[0].empty() ? "_" : t[0];
        }
        return out;
    }
    // Fill must come before QrepPreview, since the preview is built from the filled boxes. The
    // form is released into a plain unique_ptr, so the caller owns it and keeps it alive while
    // reading preview_.
    std::unique_ptr<TPrnPlatejno_Frm> Print(const CreditTransferOrder& o) {
        auto l = ui::MakeForm<TPrnPlatejno_Frm>();
        l->Fill(o);
        l->QrepPreview();
        return std::unique_ptr<TPrnPlatejno_Frm>(l.release());
    }
};

TEST_P(CreditTransferPrint, BothCopiesCarryTheSameBoxes) {
    auto l = Print(Order());
    ASSERT_NE(preview_, nullptr);
    for (const char* p : {"R", "A"}) {
        SCOPED_TRACE(p);
        EXPECT_EQ(Row(p, 1, 1, 10), "Алфа ООД__");
        // 22 boxes: the 23rd character is not printed.
        EXPECT_EQ(Row(p, 2, 1, 22), "BG80BNBG96611020345678");
        // Eight characters over the eleven boxes 25 to 35 leave three empty ones at the end.
        EXPECT_EQ(Row(p, 2, 25, 35), "BNBGBGSF___");
        EXPECT_EQ(Row(p, 4, 21, 23), "BGN");
        // The amount is right-aligned without its decimal point: "5.5" becomes 550, and the nine
        // boxes left of it in the twelve are filled with "x".
        EXPECT_EQ(Row(p, 4, 24, 35), "xxxxxxxxx550");
        EXPECT_EQ(Row(p, 8, 1, 22), "BG18RZBB91550123456789");
        EXPECT_EQ(Row(p, 8, 28, 35), "RZBBBGSF");
        EXPECT_EQ(Row(p, 14, 26, 35), "123_______");
        // Two of the four residence boxes are ticked, one for each of the two flags that Order()
        // sets.
        EXPECT_EQ(Row(p, 10, 1, 4), "v__v");
    }
    EXPECT_EQ(Texts(*preview_, 0, "Mdata"), std::vector<std::string>{" 05.03.2024"});
    EXPECT_EQ(Texts(*preview_, 0, "AMdata"), std::vector<std::string>{" 05.03.2024"});
    // Unlike the boxes read through Row, this single item holds the whole country name.
    EXPECT_EQ(Texts(*preview_, 0, "R1102"), std::vector<std::string>{"Германия"});
    // The right copy stands one copy's width to the right of the left one.
    const auto* r101 = preview_->FindItems(0, "R101").at(0);
    const auto* a101 = preview_->FindItems(0, "A101").at(0);
    // The distance between the copies is measured at the first box of row 1 and again at the last
    // of row 4. Equal distances within 0.01 show that the right copy is shifted and not stretched.
    EXPECT_NEAR(a101->Left - r101->Left,
                preview_->FindItems(0, "A435").at(0)->Left -
                    preview_->FindItems(0, "R435").at(0)->Left,
                0.01);
    EXPECT_GT(a101->Left, preview_->FindItems(0, "R135").at(0)->Left);

    const std::string pdf = [&] {
        std::string all;
        for (const std::string& page : PdfPages(*preview_, "credit_transfer"))
            all += page;
        return all;
    }();
    EXPECT_EQ(preview_->PageCount(), 1);
    // When no text comes back from the PDF, the wording checks are skipped and only the page count
    // counts.
    if (!pdf.empty())
        for (const char* text :
             {"ПРЕВОДНО НАРЕЖДАНЕ", "IBAN на получателя", "BIC на банката на наредителя",
              "Номер на БНБ", "Описание на икономическата същност на превода", "чл. 313",
              "Банка ДСК", "Германия", "по договор"}) {
            std::size_t n = 0;
            // Counts the occurrences by searching again one byte past each hit. Stepping into the
            // middle of a Cyrillic letter does no harm, because a UTF-8 text can only match at the
            // start of a character. Two hits are expected, one for each copy.
            for (auto at = pdf.find(text); at != std::string::npos; at = pdf.find(text, at + 1))
                ++n;
            EXPECT_EQ(n, 2u) << text;
        }
}

TEST_P(CreditTransferPrint, WithoutDateAndAmountOnlyTheCurrencyStays) {
    CreditTransferOrder o = Order();
    // ClearForm leaves out the date and the amount together with its "x" filling, so all twelve
    // amount boxes must read as empty while the currency is still printed.
    o.ClearForm = true;
    auto l = Print(o);
    ASSERT_NE(preview_, nullptr);
    for (const char* p : {"R", "A"}) {
        EXPECT_EQ(Row(p, 4, 24, 35), std::string(12, '_'));
        EXPECT_EQ(Row(p, 4, 21, 23), "BGN");
    }
    for (const char* name : {"Mdata", "AMdata"}) {
        const auto t = Texts(*preview_, 0, name);
        // Either form of absence passes: no item on the page, or an item with empty text.
        EXPECT_TRUE(t.empty() || t[0].empty()) << name;
    }
}

TEST_P(CreditTransferPrint, WithoutColourTheMachineReadAreasPrintWhite) {
    const char* const areas[] = {"PLSmBgr", "PLBKBgr", "ValBgr", "SumBgr", "NRSmBgr", "VPLBgr"};
    // The coloured pass is the control: it shows that the areas do carry kMachineReadColor, so
    // white in the second pass is the effect of NoColor.
    for (const bool noColor : {false, true}) {
        SCOPED_TRACE(noColor);
        CreditTransferOrder o = Order();
        o.NoColor = noColor;
        auto l = Print(o);
        const ui::Color expected = noColor ? ui::clWhite : kMachineReadColor;
        // The areas of the left copy have no prefix here, unlike its boxes, which start with R.
        // The right copy uses A for both.
        for (const std::string p : {"", "A"})
            for (const char* a : areas) {
                const auto items = preview_->FindItems(0, p + a);
                ASSERT_EQ(items.size(), 1u) << p + a;
                EXPECT_EQ(items[0]->BrushColor, expected) << p + a;
            }
        // These captions paint their own background, so they must follow the area colour or they
        // would show as patches on it.
        for (const char* cap : {"SmCap", "ASumCap", "VplCap"})
            EXPECT_EQ(preview_->FindItems(0, cap).at(0)->Background, expected) << cap;
    }
}

TEST_P(CreditTransferPrint, LongValuesStayInTheirBoxes) {
    CreditTransferOrder o = Order();
    // Seven fields get the same long address through pointers to the members of the local order,
    // and the three description lines are overfilled as well. The check then covers the whole
    // prepared report, not just these items.
    for (std::string* v : {&o.Bank, &o.Branch, &o.BankAddress, &o.PayerCountry, &o.RecipientCountry,
                           &o.PayerAddress, &o.RecipientAddress})
        *v = layouttest::kAddress;
    o.Description = {layouttest::kName + " " + layouttest::kName, layouttest::kAddress,
                     layouttest::kName};
    auto l = Print(o);
    const auto faults = report::FindTextFaults(*preview_);
    EXPECT_TRUE(faults.empty()) << report::DescribeFaults(faults);
}

// TEST_P bodies run only for the parameter values a suite is instantiated with, so the tests above
// depend on this line.
PELVA_BOTH_MODES(CreditTransferPrint);

} // namespace credit_transfer_print_test
} // namespace printing
