// The computed texts of the packaging production's labels and packing lists.
#include <gtest/gtest.h>

#include "platform/core/Error.h"
#include "testing/FakeCups.h"

#include "printing/PackagingLabelTexts.h"
#include "printing/ProductLabels.h"

namespace printing {
namespace {

// A barcode is split into identifiers when the text after 240 is the item's own code: for PMI-77
// the parts 240PMI-77, 104A5R3071 and 301 come out as (240), (10) and (30), each followed by its
// value. The form with # is read too, here with the given vendor V1 after 95. Text in neither form
// comes back unchanged, and another item's barcode only loses its &FNC1; marks.
TEST(PackagingLabelTexts, TheBarcodeLineNamesItsIdentifiers) {
    const struct {
        const char *barcode, *pmi, *vendor, *line;
    } cases[] = {
        {"&FNC1;240PMI-77&FNC1;104A5R3071", "PMI-77", "", "(240)PMI-77(10)4A5R3071"},
        {"&FNC1;240PMI-77&FNC1;104A5R3071&FNC1;301", "PMI-77", "", "(240)PMI-77(10)4A5R3071(30)1"},
        {"96ABC#95V1#104A5", "X", "V1", "(96)ABC(95)V1(10)4A5"},
        {"RURED-1", "X", "V1", "RURED-1"},
        // Another item's GS1 barcode is not read as this item's.
        {"&FNC1;240OTHER&FNC1;10L", "PMI-77", "", "240OTHER10L"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReelBarcodeLine(c.barcode, c.pmi, c.vendor), c.line) << c.barcode;
}

// The raise carries through the year as a number: 29 becomes 30 and 2099 becomes 2100, while day
// and month stay. Raising the last character alone would fail on a 9.
TEST(PackagingLabelTexts, ThePalletDateOfBuyer1505IsRaised) {
    EXPECT_EQ(DateWithLastDigitRaised("05.10.24"), "05.10.25");
    EXPECT_EQ(DateWithLastDigitRaised("05.10.29"), "05.10.30");
    EXPECT_EQ(DateWithLastDigitRaised("05.10.2099"), "05.10.2100");
}

// Each pair is one printed row, with 0 for an empty right cell. Five pallets use the left column
// only. Twelve give ten rows whose right column ends at 20, past the pallet count. For 25 there
// are 13 rows, half of 25 rounded up, so the right column starts at 14 and the last row has no
// partner.
TEST(PackagingLabelTexts, EveryPalletHasItsRowInThePackingOrder) {
    EXPECT_TRUE(PackingOrderPalletRows(0).empty());
    const auto five = PackingOrderPalletRows(5);
    ASSERT_EQ(five.size(), 5u);
    EXPECT_EQ(five[4], std::make_pair(5, 0));
    const auto twelve = PackingOrderPalletRows(12);
    ASSERT_EQ(twelve.size(), 10u);
    EXPECT_EQ(twelve.front(), std::make_pair(1, 11));
    EXPECT_EQ(twelve.back(), std::make_pair(10, 20));
    const auto many = PackingOrderPalletRows(25);
    ASSERT_EQ(many.size(), 13u);
    EXPECT_EQ(many.front(), std::make_pair(1, 14));
    EXPECT_EQ(many[11], std::make_pair(12, 25));
    EXPECT_EQ(many.back(), std::make_pair(13, 0));
}

// The thermal reel label carries the captions of the reel layout's variant for its barcode.
TEST(PackagingLabelTexts, TheReelLabelFollowsTheLayoutsVariants) {
    ProductLabelRow r;
    r.PMICode = "PMI-77";
    r.RURedu = "RU1";
    r.MatName = "Фолио";
    r.PONUM = "PO-5";
    r.PDate = "05.10.25";
    r.LotNum = "4A5R3071";
    r.Vendor = "Dunovarta";
    r.BarCode = "&FNC1;240PMI-77&FNC1;104A5R3071";
    const ReelLabelTexts gs1 = ReelLabelTextsOf(r, true, false);
    using Line = std::pair<std::string, std::string>;
    EXPECT_EQ(gs1.Lines, (std::vector<Line>{{"PO Number", "PO-5"},
                                            {"ITEM CODE", "PMI-77"},
                                            {"", "Фолио"},
                                            {"Exp. date:", "05.10.25"},
                                            {"Dunovarta Code", "RU1"},
                                            {"LOT:", "4A5R3071"}}));
    EXPECT_EQ(gs1.BarcodeLine, "(240)PMI-77(10)4A5R3071");
    const std::string zpl = ProductLabelsZpl({r}, true, false, 1);
    for (const char* text : {"LOT: 4A5R3071", "PO Number PO-5", "Dunovarta Code RU1",
                             "Exp. date: 05.10.25", "(240)PMI-77(10)4A5R3071"})
        EXPECT_NE(zpl.find(text), std::string::npos) << text << "\n" << zpl;

    // r keeps its PO number from above, so ITEM CODE coming first shows that this variant does not
    // open with the PO line. Direction L becomes the arrow that closes the list.
    r.BarCode = "!RU1.4A5R3071";
    r.Direction = "L";
    r.Vendor = "469";
    const ReelLabelTexts plain = ReelLabelTextsOf(r, true, false);
    EXPECT_TRUE(plain.BarcodeLine.empty());
    EXPECT_EQ(plain.Lines.front(), Line("ITEM CODE", "PMI-77"));
    EXPECT_EQ(plain.Lines.back(), Line("", "<--"));
}

// The labels go to the queue whose name or description is the label printer; without one they
// say so and print nothing, and a print lp refuses is reported.
TEST(PackagingLabelTexts, TheLabelsGoToTheLabelPrintersQueue) {
    ProductLabelRow r;
    r.PMICode = "PMI-77";
    r.LotNum = "4A5R3071";
    r.BarCode = "&FNC1;240PMI-77&FNC1;104A5R3071";
    const std::string zpl = ProductLabelsZpl({r}, true, false, 1);
    // Turns the outcome into text: the message of a core::Error, or an empty string when
    // SendLabels returns normally. Another exception type passes through and fails the test.
    const auto failure = [&zpl] {
        try {
            SendLabels(zpl, {});
        } catch (const core::Error& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    {
        testkit::FakeCups cups(testkit::FakeCups::Queues{{"Office", "HP LaserJet"}});
        EXPECT_EQ(failure(), "Не е открит принтер ZDesigner ZT230-200dpi ZPL");
        EXPECT_EQ(cups.Printed(), "");
    }
    {
        testkit::FakeCups cups(
            {{"Office", "HP LaserJet"}, {"Zebra1", "ZDesigner ZT230-200dpi ZPL"}});
        EXPECT_EQ(failure(), "");
        const std::string printed = cups.Printed();
        // The printer's name is the queue's description here, yet lp must be given the queue name
        // Zebra1. The raw option keeps CUPS from filtering the data, so the printer receives the
        // ZPL itself.
        EXPECT_NE(printed.find("-d Zebra1 -o raw"), std::string::npos) << printed;
        for (const char* text : {"LOT: 4A5R3071", "(240)PMI-77(10)4A5R3071"})
            EXPECT_NE(printed.find(text), std::string::npos) << text;
    }
    {
        // The same queue is found, but the fake refuses the job; the message then names the queue,
        // not its description.
        testkit::FakeCups cups(testkit::FakeCups::Queues{{"Zebra1", "ZDesigner ZT230-200dpi ZPL"}},
                               1);
        EXPECT_EQ(failure(), "Печатът на принтер Zebra1 не успя");
    }
}

} // namespace
} // namespace printing
