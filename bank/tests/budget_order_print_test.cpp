// The budget payment form filled from an order: where its boxes stand, the amount after its "x",
// long and short dates, the document kind's code, over-long texts cut in both copies, and the
// shaded areas on white.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "bank/TPrnBujPlatejno_frm.h"
#include "bank/TPrnPlatejnoCreditVal_frm.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/PreviewModel.h"
#include "platform/report/ReportTypes.h"
#include "platform/report/TextFit.h"
#include "platform/ui/Application.h"
#include "testing/FirmModes.h"

namespace bank {
namespace budget_order_print_test {

// Fills the payment forms, catches the prepared pages in place of a preview window and inspects
// the items on them. Print runs a budget order through the form; Item and Row then read boxes from
// the first page by name. The pages stay in printed_ until the next preview replaces them, so
// checks belong right after the print they concern.
class BudgetOrderPrint : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        // The lambda captures the fixture, so TearDown has to take the factory out again before
        // the fixture is destroyed; a later preview would otherwise write through a dangling
        // pointer.
        report::SetPreviewWindowFactory(
            [this](ui::Component&, report::PageSource& source) { printed_ = source.Prepared(); });
    }
    void TearDown() override {
        report::SetPreviewWindowFactory(nullptr);
        FirmModes::TearDown();
    }
    void Print(const BudgetOrder& o) {
        auto l = ui::MakeForm<TPrnBujPlatejno_frm>();
        l->Fill(o);
        l->QrepPreview();
        ASSERT_NE(printed_, nullptr);
    }
    // Expects the name exactly once on the first page; with no match at(0) throws, which ends the
    // test instead of reading past the list.
    const report::PageItem& Item(const std::string& name) {
        const auto items = printed_->FindItems(0, name);
        EXPECT_EQ(items.size(), 1u) << name;
        return *items.at(0);
    }
    // Boxes first..last of a row in the copy (prefix "" or "A"); "_" for an empty box.
    std::string Row(const std::string& copy, int row, int first, int last) {
        // Box names join the copy, the row and a column of at least two digits: row 4, column 5 is
        // R405 in the first copy and AR405 in the second. A box holding a single space counts as
        // empty too.
        std::string out;
        for (int c = first; c <= last; ++c) {
            const std::string t =
                Item(copy + "R" + std::to_string(row) + (c < 10 ? "0" : "") + std::to_string(c))
                    .Text;
            out += t.empty() || t == " " ? "_" : t;
        }
        return out;
    }
    std::shared_ptr<report::PreparedPages> printed_;
};

TEST_P(BudgetOrderPrint, BoxesTakeTheirValuesInBothCopies) {
    struct Case {
        std::string Suma, Amount;
        std::string DocData, DocBoxes;
    };
    // The amount fills twelve boxes from the right without its decimal point, with x in front:
    // 1234.50 gives six x and 123450, .50 gives ten x and 50, and no amount gives twelve x. An
    // empty document date leaves its eight boxes blank.
    for (const Case& c : {Case{"1234.50", "xxxxxx123450", "05.03.2024", "05032024"},
                          Case{".50", "xxxxxxxxxx50", "", "________"},
                          Case{"", "xxxxxxxxxxxx", "05.03.2024", "05032024"}}) {
        SCOPED_TRACE(c.Suma);
        BudgetOrder o;
        o.Suma = c.Suma;
        o.DocData = c.DocData;
        // A two-digit year, for the six boxes of row 14; DocData above has four digits for its
        // eight boxes.
        o.DIzpal = "05.03.24";
        // Only the leading code 3 is printed; the box after it stays empty.
        o.VidDok = "3 - наказ. постановление";
        o.PlateteNa = "Национална агенция за приходите - ТД София"; // 42 characters
        o.KodBankaPol = "UBBSBGSFXXX";
        o.Bkod = "UBBSBGSFXXX";
        o.Valuta = "BGNX";
        o.LN4 = "1234567890";
        o.EGN = "7501010010";
        Print(o);
        // The same order must appear in both copies, whose boxes differ only by the A prefix.
        for (const std::string copy : {"", "A"}) {
            EXPECT_EQ(Row(copy, 4, 24, 35), c.Amount);
            EXPECT_EQ(Row(copy, 8, 28, 35), c.DocBoxes);
            EXPECT_EQ(Row(copy, 14, 19, 24), "050324");
            EXPECT_EQ(Row(copy, 8, 1, 2), "3_");
            // The first 30 of the 42 characters remain. The cut has to count characters, not
            // bytes, because a Cyrillic letter takes two bytes in UTF-8.
            EXPECT_EQ(Row(copy, 1, 1, 30), "Национална_агенция_за_приходит");
            // The same eleven-character code is cut to the length of each row of boxes: nine here,
            // eight in row 13.
            EXPECT_EQ(Row(copy, 2, 27, 35), "UBBSBGSFX");
            EXPECT_EQ(Row(copy, 13, 28, 35), "UBBSBGSF");
            EXPECT_EQ(Row(copy, 4, 21, 23), "BGN");
            EXPECT_EQ(Row(copy, 11, 16, 25), "7501010010");
            EXPECT_EQ(Row(copy, 11, 26, 35), "1234567890");
        }
    }
    // No kind chosen leaves its box empty.
    Print(BudgetOrder{});
    EXPECT_EQ(Row("", 8, 1, 1), "_");
}

TEST_P(BudgetOrderPrint, TheGridStandsWhereTheFormHasItsBoxes) {
    Print(BudgetOrder{});
    // Positions from the band's top left corner (the page margins are 10 mm).
    auto x = [&](const std::string& n) { return report::PixelsToMm(Item(n).Left) - 10.0; };
    auto y = [&](const std::string& n) { return report::PixelsToMm(Item(n).Top) - 10.0; };
    // One pixel at 96 dpi is about 0.26 mm. Positions in millimetres land on whole pixels, so a
    // closer tolerance could fail on rounding alone.
    constexpr double kPixel = 25.4 / 96; // the layout's grain
    EXPECT_NEAR(x("R101"), 6.84, kPixel);
    EXPECT_NEAR(y("R101"), 24.9, kPixel);
    EXPECT_NEAR(x("R1435"), 134.9, kPixel);
    EXPECT_NEAR(y("R1435"), 116.0, kPixel);
    // The second copy is the first one moved 134.5 mm to the right.
    EXPECT_NEAR(x("AR101") - x("R101"), 134.5, kPixel);
    EXPECT_NEAR(report::PixelsToMm(Item("R101").Width), 3.1, kPixel);
    EXPECT_EQ(Item("R101").Font.Name, "DejaVu Serif");
    EXPECT_EQ(Item("R101").Font.Size, 7);
    // The two copies differ here: this amount box has size 6 in the first and 7 in the second, so
    // a change to one must not be carried over to the other unnoticed.
    EXPECT_EQ(Item("R424").Font.Size, 6);
    EXPECT_EQ(Item("AR424").Font.Size, 7);
}

TEST_P(BudgetOrderPrint, WithoutColourTheSixteenAreasPrintWhite) {
    // Both settings are printed, so the test also fails if the areas are white when colour is
    // wanted.
    for (const bool noColor : {false, true}) {
        BudgetOrder o;
        o.NoColor = noColor;
        Print(o);
        for (const char* area : kBudjShadedAreas)
            EXPECT_EQ(Item(area).BrushColor, noColor ? ui::clWhite : ui::clAqua) << area;
    }
}

TEST_P(BudgetOrderPrint, TheBankFormsFitLongValues) {
    // 60 characters: a long firm name or address.
    const std::string name = "Северозападна търговска и логистична компания ООД, гр. Плевен";
    const std::string words = "Деветстотин деветдесет и девет милиона деветстотин деветдесет и "
                              "девет хиляди деветстотин деветдесет и девет лева и 99 стотинки";
    BudgetOrder b;
    // The pointers let one loop put the long text into every listed field; a new text field of the
    // order has to be added here to be covered.
    for (std::string* v : {&b.DoBanka, &b.DoKlon, &b.Adres, &b.PlateteNa, &b.ImeBankaPol,
                           &b.Osnovanie, &b.Desc, &b.ZadLice, &b.Nar, &b.Schet, &b.Kasier})
        *v = name;
    b.Slovom = words;
    // Eleven digits, which leaves one of the twelve amount boxes for an x.
    b.Suma = "999999999.99";
    Print(b);
    // Looks for texts that do not fit their items; the description of the faults is printed only
    // when the check fails.
    auto faults = report::FindTextFaults(*printed_);
    EXPECT_TRUE(faults.empty()) << report::DescribeFaults(faults);

    CurrencyTransferOrder c;
    for (std::string* v : {&c.Payer, &c.CorrespondentBank, &c.RecipientBank, &c.Recipient,
                           &c.Reason, &c.Documents, &c.Instructions, &c.PayerCountry,
                           &c.RecipientCountry, &c.Description, &c.Swift, &c.BankCode})
        *v = name;
    c.AmountInWords = words;
    // Print accepts only a BudgetOrder, so the currency form is filled and previewed directly. The
    // same factory receives its pages, so printed_ now holds this form and the second check no
    // longer sees the budget one.
    auto l = ui::MakeForm<TPrnPlatejnoCreditVal_frm>();
    l->Fill(c);
    l->QrepPreview();
    faults = report::FindTextFaults(*printed_);
    EXPECT_TRUE(faults.empty()) << report::DescribeFaults(faults);
}

PELVA_BOTH_MODES(BudgetOrderPrint);

} // namespace budget_order_print_test
} // namespace bank
