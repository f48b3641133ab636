// The packaging customer's prints: the pallet SSCC and its check digit, the packing list's rows
// read into the label module with the catalogue texts beside them, the pallet label's PDF, and
// the router's print of a posted packing order on both roads.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/Settings.h"
#include "custom/packaging/PackagingPrints.h"
#include "custom/packaging/SsccCode.h"
#include "documents/DocumentKinds.h"
#include "documents/DocumentServices.h"
#include "platform/core/DateTime.h"
#include "platform/data/MemTable.h"
#include "printing/CustomerPrintSlots.h"
#include "printing/PostedDocumentRouter.h"
#include "printing/ProductionAndPurchasePrints.h"
#include "printing/SalesDocumentPrint.h"
#include "production/posting/PackingOrderRowViews.h"
#include "testing/FirmModes.h"
#include "testing/PreviewPages.h"
#include "testing/ReportTestUtil.h"
#include "testing/StoredDocumentRows.h"
#include "warehouse/packaging/TDunovartaBBC_Frm.h"
#include "warehouse/posting/PackingListRowViews.h"

namespace custom {
namespace packaging_prints_test {

namespace pl = warehouse::packing_list_rows;

// The number is padded to six digits behind a leading 1 and the firm's prefix, so 3800123456 and
// 77 give 1 + 3800123456 + 000077, the 17 digits the check digit is computed from.
TEST(PalletSscc, TheCheckDigitIsComputedAndAWrongLengthIsRefused) {
    // The first three are the inputs, the last two the expected result. In each row either code or
    // error is empty, as a refused code comes back with no text.
    struct Case {
        const char *line, *prefix, *number, *code, *error;
    };
    // Weights 3 and 1 alternate from the left. For 13800123456000077 that is 3 * 28 + 19 = 103,
    // and 7 more reach 110. With number 5 the sum is 3 * 26 + 12 = 90, so the digit must be 0 and
    // not 10. A nine-digit prefix gives 1 + 9 + 6 = 16 digits. In the last row the length is right
    // but two characters are letters, which changes the wording of the error.
    const Case cases[] = {
        // Built from the setting; the check digit 7 of 13800123456000077.
        {"", "3800123456", "77", "&FNC1;00138001234560000777", ""},
        // The prefix alone counts as no value.
        {"&FNC1;001", "3800123456", "77", "&FNC1;00138001234560000777", ""},
        // The line's own start when it carries more than the prefix.
        {"&FNC1;0013800123456", "9999999999", "77", "&FNC1;00138001234560000777", ""},
        // A weighted sum that is a multiple of ten.
        {"", "3800123456", "5", "&FNC1;00138001234560000050", ""},
        {"", "380012345", "77", "", "Невалиден SSCC код (16 цифри вместо 17)!"},
        {"", "38001234567", "77", "", "Невалиден SSCC код (18 цифри вместо 17)!"},
        {"", "38001234AB", "77", "", "Невалиден SSCC код (17 знака вместо 17)!"},
    };
    for (const Case& c : cases) {
        const SsccCode got = MakeSscc(c.line, c.prefix, c.number);
        EXPECT_EQ(got.Code, c.code) << c.line << " " << c.prefix;
        EXPECT_EQ(got.Error, c.error) << c.line << " " << c.prefix;
    }
}

// Stands in for the catalogues and settings, so FillPackingList can be tested without a server.
class FakeSources : public PackagingSources {
public:
    // The key is the table and the card's Id joined by a bar, as in "Mat|P1". The second value of
    // a Mat card is the kind that decides the SSCC and the layout.
    std::map<std::string, std::vector<std::string>> Cards;
    // Ten digits make a code of the right length; a test shortens it to provoke the error.
    std::string Prefix = "3800123456";

    // The middle argument is ignored, so a test must list a card's values in the order the filling
    // code reads them.
    std::vector<std::string> Card(const std::string& table, const std::string&,
                                  const std::string& key) override {
        const auto it = Cards.find(table + "|" + key);
        // A card that was not set up gives no values at all. Customer 500 has none in the first
        // test, and there the pallet keeps the vendor stored in its row.
        return it == Cards.end() ? std::vector<std::string>{} : it->second;
    }
    // Answers every setting with the prefix, whatever its four numbers are.
    std::string Setting(int, int, int, int) override { return Prefix; }
    std::string FirmEnglishAddress() override { return "1 Industrial str., Sofia"; }
};

// The stored rows of a packing list: its head and one pallet per product.
class PackingListRows {
public:
    // Head and Pallet append their values by position, so TipRec must stay before SUD.
    PackingListRows() {
        rows.AddFieldDef("TipRec", data::FieldType::Integer);
        rows.AddFieldDef("SUD", data::FieldType::Memo);
        rows.CreateDataSet();
    }
    // The number goes on into the SSCC and, with the date, into each pallet's remark.
    void Head(const std::string& number, const std::string& customer) {
        pl::HeaderWriter h;
        h.SetEndoc(number).SetDocDate("15.07.2026").SetDFCust(customer).SetInvNum("4512");
        h.SetCustAddr("Receiver str. 1").SetNote("Fragile");
        rows.AppendRecord({pl::kHeader, h.Sud()});
    }
    // An empty bcI leaves the code to be built when the product's kind is 1505. The ^^ in the
    // vendor is a stored line break, and the empty pallet count is expected to read as 1.
    void Pallet(const std::string& product, const std::string& bcI) {
        pl::PalletWriter p;
        p.SetPID("1").SetMatId(product).SetKolText("1200").SetNetoText("410.5");
        p.SetBruto(430).SetBC_I(bcI).SetVendor("Dunovarta^^Bulgaria").SetPaletsCount("");
        p.SetRemark("R").SetPDate("15.07.2026").SetMatName("BOPP 20");
        rows.AppendRecord({pl::kPallet, p.Sud()});
    }
    data::MemTable rows;
};

TEST(PackingListPrint, Kind1505GetsItsSsccAndThePalletLabelShowsIt) {
    FakeSources src;
    src.Cards["Mat|P1"] = {"Фолио BOPP", "1505", "1"};
    PackingListRows r;
    r.Head("77", "500");
    r.Pallet("P1", "");
    warehouse::TDunovartaBBC_Frm m(nullptr);
    // Fills both the pallet rows and the layout variables of m; the returned value carries the
    // kind and the code errors.
    const PackingListFill fill = FillPackingList(m, r.rows, src);
    EXPECT_TRUE(fill.CodeErrors.empty());
    EXPECT_EQ(fill.PackKind, "1505");
    EXPECT_STREQ(PackingListLayout(fill.PackKind), "frxPackingList");
    ASSERT_EQ(m.PallCDS.RecordCount(), 1);
    m.PallCDS.First();
    EXPECT_EQ(m.PallCDS.FieldByName("BC_I").AsString(), "&FNC1;00138001234560000777");
    EXPECT_EQ(m.PallCDS.FieldByName("PackType").AsString(), "1505");
    // The pallet's own remark, the list's number and its date, joined with slashes.
    EXPECT_EQ(m.PallCDS.FieldByName("Remark").AsString(), "R / 77 / 15.07.2026");
    EXPECT_EQ(m.PallCDS.FieldByName("Vendor").AsString(), "Dunovarta\r\nBulgaria");
    EXPECT_EQ(m.PallCDS.FieldByName("PaletsCount").AsLargeInt(), 1);
    // The pallet keeps the name stored in its row, while ProductName below comes from the
    // catalogue card.
    EXPECT_EQ(m.PallCDS.FieldByName("MatName").AsString(), "BOPP 20");
    report::LoadedLayout& list = m.Layout("frxPackingList");
    EXPECT_EQ(list.Variable("InvoiceNum"), "0000004512");
    EXPECT_EQ(list.Variable("ZOVazuved"), "1 Industrial str., Sofia, BULGARIA");
    EXPECT_EQ(list.Variable("ReceiverAddr"), "Receiver str. 1");
    EXPECT_EQ(list.Variable("NoteTxt"), "Fragile");
    EXPECT_EQ(list.Variable("PackNumAndDate"), "77 / 15.07.2026");
    EXPECT_EQ(list.Variable("ProductName"), "Фолио BOPP");

    reporttest::TempDir dir;
    const std::string pdf = dir.Path() + "/palet.pdf";
    m.ExportPdf("frxPalet", pdf);
    const std::string text = reporttest::PdfText(pdf);
    // The checks above have already run by this point, so only the look into the PDF is skipped.
    if (text.empty())
        GTEST_SKIP() << "pdftotext is missing";
    EXPECT_NE(text.find("(00) 138001234560000777"), std::string::npos) << text;
}

// A code of the wrong length is reported and left as entered; another kind keeps its line and
// prints the packing list without PMI columns; a consignee's name and country go to the pallets.
TEST(PackingListPrint, AWrongSsccIsReportedAndOtherKindsKeepTheirLines) {
    FakeSources src;
    src.Prefix = "380012345";
    src.Cards["Mat|P1"] = {"Фолио", "1505", ""};
    PackingListRows r;
    r.Head("42", "500");
    r.Pallet("P1", "");
    warehouse::TDunovartaBBC_Frm m(nullptr);
    const PackingListFill bad = FillPackingList(m, r.rows, src);
    EXPECT_EQ(bad.CodeErrors, std::vector<std::string>{"Невалиден SSCC код (16 цифри вместо 17)!"});
    m.PallCDS.First();
    EXPECT_EQ(m.PallCDS.FieldByName("BC_I").AsString(), "");

    src.Cards["Mat|P2"] = {"Фолио", "1452", ""};
    // The second value, 600, leads to the consignee's card and DE to the country's. In card 600
    // the second value is the address instead, because the two cards are read for different
    // values.
    src.Cards["Klienty|500"] = {"Buyer Ltd", "600", "DE"};
    src.Cards["Klienty|600"] = {"Consignee GmbH", "Hafenstr. 5, Hamburg", "AT", ""};
    src.Cards["Strana|DE"] = {"Germany"};
    src.Cards["Strana|AT"] = {"Austria"};
    PackingListRows other;
    other.Head("43", "500");
    other.Pallet("P2", "I123");
    warehouse::TDunovartaBBC_Frm m2(nullptr);
    const PackingListFill fill = FillPackingList(m2, other.rows, src);
    // The nine-digit prefix is still set here, so the absence of errors shows that no SSCC is
    // built for kind 1452.
    EXPECT_TRUE(fill.CodeErrors.empty());
    EXPECT_STREQ(PackingListLayout(fill.PackKind), "frxNonPMI_Packing");
    m2.PallCDS.First();
    EXPECT_EQ(m2.PallCDS.FieldByName("BC_I").AsString(), "I123");
    EXPECT_EQ(m2.PallCDS.FieldByName("Vendor").AsString(), "Buyer Ltd\r\nGermany");
    EXPECT_EQ(m2.PallCDS.FieldByName("Receiver").AsString(), "Consignee GmbH\r\nAustria");
    // The consignee's address takes the place of the one stored in the head, "Receiver str. 1".
    EXPECT_EQ(m2.Layout("frxNonPMI_Packing").Variable("ReceiverAddr"), "Hafenstr. 5, Hamburg");
    for (const char* kind : {"1124", "1301", "1505"})
        EXPECT_STREQ(PackingListLayout(kind), "frxPackingList") << kind;
    EXPECT_STREQ(PackingListLayout("1525"), "frxNonPMI_Packing");
}

class PackagingRouter : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        kinds_.emplace();
        printing::InstallProductionAndPurchasePrints();
        printing::InstallSalesDocumentPrint();
        InstallPackagingPrints();
    }
    // The print slots are global, so they are emptied here; otherwise later tests in the same run
    // would print through them.
    void TearDown() override {
        printing::SetPackagingPrints({});
        printing::SetInvoiceTextExport({});
        documents::Services().PrintPackingListAndLabels = nullptr;
        kinds_.reset();
        FirmModes::TearDown();
    }

private:
    // Optional, so that it begins after FirmModes::SetUp and ends before FirmModes::TearDown, not
    // with the fixture object.
    std::optional<documents::DocumentKindsSetAside> kinds_;
};

// The router prints a posted packing order through the packaging print.
TEST_P(PackagingRouter, APostedPackingOrderPrintsThroughItsPrint) {
    namespace po = production::packing_order_rows;
    po::HeaderWriter h;
    h.SetSchData("15.07.2026").SetNDoc("17").SetCustID("1124");
    po::LineWriter l;
    l.SetCustID("1124").SetCustName("Клиент").SetZNum("Z1").SetMatID("P1").SetMatName("Фолио");
    l.SetBBCountText("40").SetPaletMaxText("20").SetPaletCountText("2").SetPackID("PK");
    {
        // The block gives the borrowed firm back before the router prints.
        auto firm = Server().BorrowFirm();
        testkit::AddStoredDocument(firm->Db(), 346, 2026, 7, 7, 346, "2026-07-15",
                                   {{po::kHeader, h.Values()}, {po::kLine, l.Values()}});
        firm->Db().Execute("UPDATE DbSysD.SYS_VD_D SET SPOT = 1 WHERE NED = 346");
    }
    testkit::PreviewPages pages;
    // The answer has to be queued before the print call, which opens the preview itself.
    testkit::CatchPreviewPages(driver_, pages);
    printing::PrintPostedDocument(346, 0, "17", core::EncodeDate(2026, 7, 15), 7, 346);
    ASSERT_TRUE(pages) << driver_.LastMessage();
    const auto titles = testkit::PrintedTexts(pages, "Title");
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_EQ(titles[0], "Заповед за палетизиране №: 17 от 15.07.2026");
}

// With setting 1/703/615/100 on a posted packing list prints its pallet labels, the SSCC built
// from setting 1/703/615/105, then the packing list.
TEST_P(PackagingRouter, APostedPackingListPrintsItsLabelsAndTheList) {
    common::SetNastr(1, 703, 615, 100, "True");
    common::SetNastr(1, 703, 615, 105, "3800123456");
    Exec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, Partida) VALUES ('P1', 'Фолио', "
         "'1505')");
    PackingListRows r;
    r.Head("77", "1");
    r.Pallet("P1", "");
    // The rows are unpacked from their SUD text into the value lists that AddStoredDocument takes.
    std::vector<testkit::StoredRow> rows;
    for (r.rows.First(); !r.rows.Eof(); r.rows.Next())
        rows.push_back({r.rows.FieldByName("TipRec").AsLargeInt(),
                        data::SudValues(r.rows.FieldByName("SUD").AsString())});
    {
        auto firm = Server().BorrowFirm();
        testkit::AddStoredDocument(firm->Db(), 615, 2026, 7, 7, 615, "2026-07-15", rows);
        firm->Db().Execute("UPDATE DbSysD.SYS_VD_D SET SPOT = 1 WHERE NED = 615");
    }
    // The previews are answered in the order they are queued, so labels must come before list. No
    // pending answers afterwards means that both opened.
    testkit::PreviewPages labels, list;
    testkit::CatchPreviewPages(driver_, labels);
    testkit::CatchPreviewPages(driver_, list);
    printing::PrintPostedDocument(615, 0, "77", core::EncodeDate(2026, 7, 15), 7, 615);
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    EXPECT_EQ(testkit::PrintedTexts(labels, "BC_IText"),
              std::vector<std::string>{"(00) 138001234560000777"});
    EXPECT_EQ(testkit::PrintedTexts(list, "Invoice"), std::vector<std::string>{"0000004512"});

    // An invoice's attached packing list prints without its labels, found by its number; the
    // invoice the register names comes first.
    Exec("INSERT INTO DBSys.F_PackList (NDoc, Cust, DData, Sar1, Sar2, ZNum, InvoiceNum) VALUES"
         " ('77', '1', '2026-07-15', 7, 615, 'Z1', '4600')");
    testkit::PreviewPages attached;
    testkit::CatchPreviewPages(driver_, attached);
    documents::PrintPackingListAndLabels("77");
    // The settings are cleared before the checks, so they do not outlast the test when a check
    // fails.
    common::SetNastr(1, 703, 615, 100, "");
    common::SetNastr(1, 703, 615, 105, "");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    EXPECT_TRUE(testkit::PrintedTexts(attached, "BC_IText").empty());
    EXPECT_EQ(testkit::PrintedTexts(attached, "Invoice"), std::vector<std::string>{"0000004600"});
}

// TEST_P bodies run only when instantiated; the plain TESTs above need no mode and run once.
PELVA_BOTH_MODES(PackagingRouter);

} // namespace packaging_prints_test
} // namespace custom
