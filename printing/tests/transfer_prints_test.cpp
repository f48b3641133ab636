// The transfer prints from posted rows stored straight into the firm's daily array: the row rule
// with the second price and the second measure, the branch issue, the settings of the layout,
// the dot-matrix form, the fiscal receipt while the entry form shows the number, the code-to-code
// protocol and the router's road to them.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "common/Settings.h"
#include "documents/DocumentKinds.h"
#include "platform/core/DateTime.h"
#include "printing/FiscalPrinting.h"
#include "printing/PostedDocumentRouter.h"
#include "printing/TransferLayouts.h"
#include "printing/TransferPrints.h"
#include "printing/tests/LayoutFixture.h"
#include "printing/tests/PostedDocumentFixture.h"

namespace printing::layouttest {
namespace {

using postedtest::StoredDocument;
using postedtest::Values;
using Strings = std::vector<std::string>;

// An empty part is found in every text, so callers must pass some text for the check to mean
// anything.
bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The header of a 301: number 77 of 15.12.2026 from warehouse 1 to 2, transport text, order.
std::string Head301() {
    // Indexes 3 and 4 are the code and name of the giving warehouse, 5 and 6 those of the
    // receiving one, and 8 and 10 are the people who hand over and receive. The archive number is
    // not here: it is made from the numbers under which the document is stored.
    return Values(23, {{0, "15.12.2026"},
                       {1, "77"},
                       {2, "15.12.2026"},
                       {3, "1"},
                       {4, "Централен"},
                       {5, "2"},
                       {6, "Магазин"},
                       {8, "Иван Предалов"},
                       {10, "Петър Приемов"},
                       {12, "СВ 1234 АК"},
                       {21, "Заявка 5"}});
}

// A material row: code, name, measure, price, quantity, value and the lines of more.
std::string MaterialRow(const std::string& code, const std::string& name, const std::string& price,
                        const std::string& qty, const std::string& value,
                        std::vector<std::pair<int, std::string>> more = {}, int lines = 16) {
    // The six common lines fill indexes 0 to 5, and whatever the caller adds comes after them. The
    // second price needs index 13 for its flag and 15 for its amount, so the default length of 16
    // just holds it. With a length of 6 the row ends at its value and has no second price at all.
    std::vector<std::pair<int, std::string>> v = {{0, code},  {1, name}, {2, "бр."},
                                                  {3, price}, {4, qty},  {5, value}};
    v.insert(v.end(), more.begin(), more.end());
    return Values(lines, v);
}

// Each test stores a document with Doc, prints it with Print and reads the printed items back from
// the first page. The number given to Doc differs from test to test.
class TransferPrints : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        // Takes the place of the preview window: no window opens, and the prepared pages, the
        // title and a count are kept for the checks.
        report::SetPreviewWindowFactory([this](ui::Component&, report::PageSource& source) {
            preview_ = source.Prepared();
            titles_.push_back(source.Title());
            ++previews_;
        });
        // M1 has a second measure with factor 0.5, so 3 pieces make 1.5 cartons. M0 has factor 0
        // and no second measure. Codes such as X1 or X9 are not added here, and their rows print
        // the name they carry themselves.
        Exec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, Koef, SecondMr) VALUES "
             "('M1', 'Болт от картотеката', 0.5, '2'), ('M0', 'Без втора мярка', 0, '');"
             "INSERT OR REPLACE INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES "
             "('1', 'брой', 'бр.'), ('2', 'кашон', 'каш.');");
        common::CurrentSession().FirmData["f_text"] = "Пелва Фирма АД";
        common::CurrentSession().FirmData["fschet_text"] = "Мария Счетоводова";
        common::CurrentSession().FirmData["city"] = "Пловдив";
    }
    void TearDown() override {
        // The hooks and the receipt printer are set outside the fixture object and would outlive
        // it. They also hold lambdas that refer to a test's local variables, so they are cleared
        // before anything else is taken down.
        SetTransferPrintHooks({});
        SetCashInvoiceReceiptPrinter(nullptr);
        LayoutTest::TearDown();
    }

    // The first number is 4 for all documents, so sar2 alone tells them apart. The stored
    // description is returned because Print needs the same numbers to find the document again.
    StoredDocument Doc(int ned, std::int64_t sar2, std::vector<postedtest::StoredRow> rows) {
        StoredDocument d;
        d.Ned = ned;
        d.Sar1 = 4;
        d.Sar2 = sar2;
        d.Rows = std::move(rows);
        StoreDocument(Server(), d);
        return d;
    }
    // The kind is passed on only as a flag: 305 prints as a branch issue, anything else as an
    // ordinary transfer. The numbers are narrowed to 32 bits, which the small values used here
    // survive.
    void Print(const StoredDocument& d, const std::string& fiscalText = "T1") {
        PrintWarehouseTransfer(static_cast<std::int32_t>(d.Sar1), static_cast<std::int32_t>(d.Sar2),
                               d.Ned == 305, core::EncodeDate(2026, 12, 15), fiscalText);
    }
    // Reads page 0 of the last preview. preview_ is not cleared between prints, so if a print
    // opened nothing the items of the one before would be returned; the tests check previews_ or
    // preview_ first.
    Strings Items(const std::string& name) { return Texts(*preview_, 0, name); }
    // Recognises the question about the fiscal receipt by the letters "КБ" in its text. Only
    // messages from the given index on are searched, so a question from an earlier print does not
    // count.
    bool Asked(std::size_t from) {
        for (std::size_t i = from; i < driver_.Messages().size(); ++i)
            if (Has(driver_.Messages()[i].Text, "КБ"))
                return true;
        return false;
    }

    Strings titles_;
};

// The six stored rows give four printed ones: the header fills the head, and the row of the
// unknown kind 9999 is left out without a message and without using up a number.
TEST_P(TransferPrints, RowsTakeTheSecondPriceAndTheHeadFillsTheReceipt) {
    const StoredDocument d =
        Doc(301, 1,
            {{3011, Head301()},
             // Second price 2.50 on: price 2.5 and value 4 x 2.5 whatever lines 3 and 5 hold.
             {3012, MaterialRow("X9", "Винт", "7", "4", "99", {{13, "1"}, {15, "2.50"}})},
             // Flag other than "1": the row's own price and value.
             {3014, MaterialRow("M0", "Ред без каталог", "3", "2", "6", {{13, "0"}, {15, "9"}})},
             {3013, "Бележка: крехка стока"},
             {9999, "Непознат@@1@@2"},
             // Too short for the second price: the row's own price.
             {3015, MaterialRow("X8", "Шайба", "1", "5", "5", {}, 6)}});
    Print(d);
    ASSERT_EQ(previews_, 1);
    EXPECT_EQ(titles_[0], "Складова разписка");
    // The name in the material file wins over the one in the row, so M0 prints as "Без втора
    // мярка". X9 and X8 print their own names.
    EXPECT_EQ(Items("NameMat"),
              (Strings{"Винт", "Без втора мярка", "Бележка: крехка стока", "Шайба"}));
    // The first row's flag is "1", so 2.50 replaces its own price 7. The text row keeps its place
    // with empty figures, so that the columns stay in step with the names.
    EXPECT_EQ(Items("EdCena"), (Strings{"2.50", "3.00", "", "1.00"}));
    // The first value is worked out again as 4 x 2.50 = 10, and the stored 99 is ignored.
    EXPECT_EQ(Items("Stoinost"), (Strings{"10.00", "6.00", "", "5.00"}));
    EXPECT_EQ(Items("AmountE"), (Strings{"4.00", "2.00", "", "5.00"}));
    // The text row takes number 3, as a material row would.
    EXPECT_EQ(Items("NRed"), (Strings{"1", "2", "3", "4"}));
    // 10 + 6 + 5; the text row adds nothing.
    EXPECT_EQ(Items("SumStoinost"), Strings{"21.00"});
    // Built from the two numbers the document is stored under, 4 and 1, and not from its printed
    // number 77.
    EXPECT_EQ(Items("QRL_ARH"), Strings{"Арх.№4-1"});
    EXPECT_EQ(Items("Prevoz"), Strings{"СВ 1234 АК"});
    EXPECT_EQ(Items("PoZaiavka"), Strings{"Заявка 5"});
    // Without 4/802/880/819 the writer of the document signs.
    EXPECT_EQ(Items("QRLabel43"), Strings{"Съставил:"});
    // The name is read from the database and not written out here, so the test does not depend on
    // how user 1 is called.
    const std::string writer =
        Value("SELECT SPOTRNm_Text FROM DBPelva.SPOTR WHERE SPOTR_Id = 1").AsString();
    EXPECT_EQ(Items("F_GlavSchet"), Strings{writer});
    const std::string pdf = Pdf("transfer301");
    for (const char* t : {"СКЛАДОВА РАЗПИСКА", "Централен", "Магазин", "Иван Предалов",
                          "Петър Приемов", "77", "Пелва Фирма АД"})
        EXPECT_TRUE(Has(pdf, t)) << t;
    EXPECT_FALSE(Has(pdf, "Непознат"));
    EXPECT_TRUE(driver_.Messages().empty()) << driver_.LastMessage();
}

TEST_P(TransferPrints, SecondMeasurePutsItsQuantityAndNameInThePriceAndValueColumns) {
    // Turns on the second measure. It must be set before Print, which lays the columns out anew.
    common::SetNastr(1, 705, 301, 311, "True");
    const StoredDocument d = Doc(301, 2,
                                 {{3011, Head301()},
                                  {3012, MaterialRow("M1", "Болт", "4", "3", "12")},
                                  // Factor 0: the money value stays.
                                  {3012, MaterialRow("M0", "Гайка", "2", "3", "6")}});
    Print(d);
    ASSERT_EQ(previews_, 1);
    EXPECT_EQ(Items("NameMat"), (Strings{"Болт от картотеката", "Без втора мярка"}));
    // M1 shows 3 x 0.5 = 1.50 in place of its value 12. M0 has factor 0, which would turn any
    // quantity into nothing, so it keeps its money value 6.00.
    EXPECT_EQ(Items("Stoinost"), (Strings{"1.50", "6.00"}));
    // The price column now carries the short name of the second measure; M0 has none and leaves it
    // empty.
    EXPECT_EQ(Items("EdCena"), (Strings{"каш.", ""}));
    // The two column headings change together with their contents.
    EXPECT_EQ(Items("QRLabel10"), Strings{"Втора мярка"});
    EXPECT_EQ(Items("QRLabel17"), Strings{"Количество"});
}

// In a 305 the lines after the warehouses mean something else than in a 301: index 11 is the
// branch of the giving side and 13 that of the receiving side. Index 12, the transport text of a
// 301, must not be printed as transport here.
TEST_P(TransferPrints, ABranchIssuePrintsBothWarehousesWithTheirBranches) {
    const StoredDocument d = Doc(305, 3,
                                 {{3051, Values(14, {{1, "88"},
                                                     {2, "15.12.2026"},
                                                     {3, "1"},
                                                     {4, "Централен"},
                                                     {5, "2"},
                                                     {6, "Магазин"},
                                                     {11, "Варна"},
                                                     {12, "не е превоз"},
                                                     {13, "Русе"}})},
                                  {3052, MaterialRow("X1", "Кабел", "2", "10", "20")}});
    Print(d);
    ASSERT_EQ(previews_, 1);
    // The warehouse name and the branch are joined with the word "Клон" between them.
    EXPECT_EQ(Items("PrNameSkl"), Strings{"Централен Клон Варна"});
    EXPECT_EQ(Items("PolNameZve"), Strings{"Магазин Клон Русе"});
    EXPECT_EQ(Items("Stoinost"), Strings{"20.00"});
    EXPECT_EQ(Items("Prevoz"), Strings{""});
}

TEST_P(TransferPrints, LayoutSettingsTitleFramePricesAndSignature) {
    // Stored once and printed twice, so any difference between the two passes comes from the
    // settings alone.
    const StoredDocument d =
        Doc(301, 4, {{3011, Head301()}, {3012, MaterialRow("X1", "Кабел", "2", "10", "20")}});
    struct Case {
        const char* Name;
        bool Settings;
    };
    // The first pass writes "False" and an empty title explicitly and does not rely on the
    // settings being absent.
    for (const Case& c : {Case{"defaults", false}, Case{"all set", true}}) {
        SCOPED_TRACE(c.Name);
        common::SetNastr(1, 705, 303, 62, c.Settings ? "Протокол за вътрешно движение" : "");
        common::SetNastr(1, 705, 301, 329, c.Settings ? "True" : "False");
        common::SetNastr(1, 703, 789, 302, c.Settings ? "True" : "False");
        common::SetNastr(4, 802, 880, 819, c.Settings ? "True" : "False");
        Print(d);
        // The title, the font and the columns are all read through preview_, so without pages the
        // test has to stop here.
        ASSERT_TRUE(preview_);
        const Strings title = Items("QRLabel1");
        ASSERT_EQ(title.size(), 1u);
        EXPECT_EQ(title[0], c.Settings ? "Протокол за вътрешно движение" : "СКЛАДОВА РАЗПИСКА");
        // Comparing emptiness with the flag checks both directions at once: this label must print
        // by default and must be gone when all is set. The price, value and total checks below
        // work the same way, while the frame line is the reverse.
        EXPECT_EQ(Items("QRLabel3").empty(), c.Settings);
        // The frame line over each row.
        EXPECT_EQ(preview_->FindItems(0, "DetailBand1").empty(), !c.Settings);
        // Index 0 is sure to exist, because the title was just asserted to have exactly one item.
        const auto items = preview_->FindItems(0, "QRLabel1");
        EXPECT_EQ(items[0]->Font.Size == 12, c.Settings);
        // Prices hidden: no price, value or total; quantities still print.
        EXPECT_EQ(Items("EdCena").empty(), c.Settings);
        EXPECT_EQ(Items("Stoinost").empty(), c.Settings);
        EXPECT_EQ(Items("SumStoinost").empty(), c.Settings);
        EXPECT_EQ(Items("AmountE"), Strings{"10.00"});
        EXPECT_EQ(Items("QRLabel43"), Strings{c.Settings ? "Счетоводител" : "Съставил:"});
        if (c.Settings) {
            EXPECT_EQ(Items("F_GlavSchet"), Strings{"Мария Счетоводова"});
        }
    }
}

TEST_P(TransferPrints, TheDotMatrixFormListsTheTransfersOwnRows) {
    const StoredDocument d = Doc(301, 5,
                                 {{3011, Head301()},
                                  {3012, MaterialRow("X1", "Кабел", "2", "10", "20")},
                                  {3013, "Само текст"},
                                  {3012, MaterialRow("X2", "Щепсел", "1.5", "2", "3")}});
    // This setting sends the transfer to the dot-matrix form, which has a default title of its
    // own. The title setting is the one the ordinary receipt uses.
    common::SetNastr(1, 705, 303, 68, "True");
    for (const char* title : {"", "Протокол за склад"}) {
        SCOPED_TRACE(title);
        common::SetNastr(1, 705, 303, 62, title);
        // The counter starts again for each title, so the check below means one preview for this
        // pass.
        previews_ = 0;
        Print(d);
        ASSERT_EQ(previews_, 1);
        // *title is zero for the empty string, so an empty setting has to give the default
        // heading.
        EXPECT_EQ(Items("DocType"), Strings{*title ? title : "Протокол за преместване"});
    }
    // From here on the items belong to the second pass, the last one printed. The text row is
    // numbered like the others and stands between them in stored order.
    EXPECT_EQ(Items("Rnum"), (Strings{"1", "2", "3"}));
    EXPECT_EQ(Items("NameMat"), (Strings{"Кабел", "Само текст", "Щепсел"}));
    // The text row prints no figures.
    EXPECT_EQ(Items("Amount"), (Strings{"10.00", "", "2.00"}));
    EXPECT_EQ(Items("Value"), (Strings{"20.00", "", "3.00"}));
    // 20 + 3 = 23; the text row has no value to add.
    EXPECT_EQ(Items("SumValue"), Strings{"23.00"});
    const std::string pdf = Pdf("matrix");
    for (const char* t : {"Склад предал: 1 - Централен", "Склад приел: 2 - Магазин",
                          "МОЛ: Иван Предалов", "№ 77 / 15.12.2026", "Пелва Фирма АД - Пловдив",
                          "Стойност (продажна)", "Счетоводител: (подпис)"})
        EXPECT_TRUE(Has(pdf, t)) << t << "\n" << pdf;
}

// Fills the form directly, without a stored document. The tables must be created before the head
// is appended, and the head posted before the preview. Fields that are not set stay empty, and a
// document without rows still prints its head and signatures.
TEST_P(TransferPrints, TheDotMatrixLayoutPrintsItsHeadOverNoRows) {
    auto m = ui::MakeForm<TPrnMatrixSklRazp_Frm>();
    m->CreateTables();
    m->Head.Append();
    m->Head.FieldByName("NomDoc").SetValue(std::string("5"));
    m->Head.FieldByName("PrNoSkl").SetValue(std::string("3"));
    m->Head.FieldByName("PrNameSkl").SetValue(std::string("Склад А"));
    m->Head.Post();
    m->DocType.SetCaption("Протокол");
    ASSERT_TRUE(m->PreviewDocument());
    EXPECT_EQ(previews_, 1);
    EXPECT_TRUE(Items("Rnum").empty());
    const std::string pdf = Pdf("matrix_empty");
    for (const char* t : {"Протокол", "Склад предал: 3 - Склад А", "Приел: (подпис)"})
        EXPECT_TRUE(Has(pdf, t)) << t << "\n" << pdf;
}

// The question needs three things at once: a hook, an open number equal to the document's 77, and
// setting 1/703/800/9 on. Each of the first four cases takes one of them away; only the last has
// them all.
TEST_P(TransferPrints, TheFiscalReceiptOnlyWhileTheEntryFormShowsTheNumber) {
    common::SetNastr(1, 703, 788, 8, "True");  // the receipt is asked about
    common::SetNastr(1, 703, 800, 24, "True"); // on the receipt printer
    // With the second measure on, the value column shows 3 x 0.5 = 1.50. The receipt must still be
    // for the money, 12, so a total taken from the printed column would be caught.
    common::SetNastr(1, 705, 301, 311, "True");
    struct Receipt {
        std::string Number, Suffix;
        double Amount = 0;
        int Type = 0;
    };
    std::vector<Receipt> receipts;
    // Stands in for the receipt printer and records what it is given. It keeps a reference to
    // receipts, which therefore has to live as long as prints can run.
    SetCashInvoiceReceiptPrinter([&](const std::string&, const std::string& no, int, double amount,
                                     bool, int type, const std::string& suffix, int,
                                     const std::string&, int) {
        receipts.push_back({no, suffix, amount, type});
        return 1;
    });
    const StoredDocument d =
        Doc(301, 6, {{3011, Head301()}, {3012, MaterialRow("M1", "Болт", "4", "3", "12")}});
    struct Case {
        const char* Name;
        bool Hook;
        std::optional<std::string> Open;
        const char* Setting9;
        bool Asked;
    };
    const Case cases[] = {
        {"no hook", false, std::nullopt, "True", false},
        {"form closed", true, std::nullopt, "True", false},
        {"other number", true, "78", "True", false},
        {"setting off", true, "77", "False", false},
        {"same number", true, "77", "True", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        common::SetNastr(1, 703, 800, 9, c.Setting9);
        TransferPrintHooks hooks;
        // Without this the hook stays an empty std::function, which is a different case from a
        // hook that returns no number.
        if (c.Hook)
            hooks.OpenTransferNumber = [&c] { return c.Open; };
        SetTransferPrintHooks(hooks);
        // Messages and receipts pile up over the cases, so each case is judged by what was added
        // after these two counts.
        const std::size_t before = driver_.Messages().size();
        const std::size_t printed = receipts.size();
        // The answer is prepared only for the case where the question is due.
        if (c.Asked)
            driver_.OnModal("*", driver_.PressButton("Yes"));
        previews_ = 0;
        Print(d, "SFX");
        EXPECT_EQ(Asked(before), c.Asked);
        EXPECT_EQ(receipts.size() - printed, c.Asked ? 1u : 0u);
        // The warehouse receipt opens in each case, whether or not a fiscal one was asked about.
        EXPECT_EQ(previews_, 1);
    }
    ASSERT_EQ(receipts.size(), 1u);
    // The money total, not the second measure's quantity.
    EXPECT_DOUBLE_EQ(receipts[0].Amount, 12);
    EXPECT_EQ(receipts[0].Number, "77");
    EXPECT_EQ(receipts[0].Type, 301);
    // The text given to Print reaches the receipt unchanged as its suffix.
    EXPECT_EQ(receipts[0].Suffix, "SFX");

    // A branch issue never offers it.
    const StoredDocument b = Doc(305, 7, {{3051, Values(14, {{1, "77"}})}});
    // The hook and the settings of the last case still hold, and the issue has the same number 77,
    // so only its kind can keep the question away.
    const std::size_t before = driver_.Messages().size();
    Print(b);
    EXPECT_FALSE(Asked(before));
}

// An exception from the receipt printer must not stop the print: its text is shown as a message
// and the warehouse receipt opens after it.
TEST_P(TransferPrints, AFailedFiscalReceiptIsShownAndTheReceiptStillPrints) {
    common::SetNastr(1, 703, 788, 8, "True");
    common::SetNastr(1, 703, 800, 24, "True");
    common::SetNastr(1, 703, 800, 9, "True");
    SetCashInvoiceReceiptPrinter(
        [](const std::string&, const std::string&, int, double, bool, int, const std::string&, int,
           const std::string&, int) -> int { throw std::runtime_error("принтерът не отговаря"); });
    TransferPrintHooks hooks;
    hooks.OpenTransferNumber = [] { return std::optional<std::string>("77"); };
    SetTransferPrintHooks(hooks);
    const StoredDocument d =
        Doc(301, 8, {{3011, Head301()}, {3012, MaterialRow("X1", "Кабел", "2", "10", "20")}});
    // Two dialogs come one after the other: the question, answered with Yes, and then the error,
    // closed with OK.
    driver_.OnModal("*", driver_.PressButton("Yes"));
    driver_.OnModal("*", driver_.PressButton("OK"));
    Print(d);
    ASSERT_GE(driver_.Messages().size(), 2u);
    EXPECT_TRUE(Has(driver_.LastMessage(), "принтерът не отговаря")) << driver_.LastMessage();
    EXPECT_EQ(previews_, 1);
    EXPECT_EQ(Items("Stoinost"), Strings{"20.00"});
}

// The document is described but never stored, so Print looks for numbers 4 and 9 and finds no
// rows. The code-to-code print looks for 4 and 10 in the same way. Each shows the message once.
TEST_P(TransferPrints, AMissingDocumentSaysSoAndOpensNothing) {
    StoredDocument none;
    none.Ned = 301;
    none.Sar1 = 4;
    none.Sar2 = 9;
    Print(none);
    PrintCodeToCodeTransfer(2026, 12, 4, 10, "15.12.2026");
    ASSERT_EQ(driver_.Messages().size(), 2u);
    for (const auto& m : driver_.Messages())
        EXPECT_EQ(m.Text, "Документът не е намерен в SYS_VR!!!");
    EXPECT_EQ(previews_, 0);
}

TEST_P(TransferPrints, CodeToCodeProtocolListsEveryRowWithTheLastRowsNumberAndDate) {
    // Indexes 5 and 6 are the code and name on the giving side, 7 and 8 those on the receiving
    // side. Indexes 3, 25 and 26 hold different values, so the check of KumSklad shows that it
    // comes from 26.
    auto row = [](const std::string& date, const std::string& no, const std::string& from,
                  const std::string& to) {
        return Values(27, {{0, date},
                           {1, no},
                           {3, "1"},
                           {5, from},
                           {6, "Изходен " + from},
                           {7, to},
                           {8, "Получен " + to},
                           {9, "4"},
                           {10, "18.5"},
                           {25, "2"},
                           {26, "3"}});
    };
    // The second row has a kind other than 3041 and must be listed too, as this protocol does not
    // choose its rows by kind.
    Doc(304, 11,
        {{3041, row("14.12.2026", "5", "A1", "B1")}, {77, row("15.12.2026", "6", "A2", "B2")}});
    PrintCodeToCodeTransfer(2026, 12, 4, 11, "15.12.2026");
    ASSERT_EQ(previews_, 1);
    EXPECT_EQ(Items("OtKod"), (Strings{"A1", "A2"}));
    EXPECT_EQ(Items("KumName"), (Strings{"Получен B1", "Получен B2"}));
    EXPECT_EQ(Items("KumSklad"), (Strings{"3", "3"}));
    // The rows carry numbers 5 and 6, and the head takes the one from the last row.
    EXPECT_EQ(Items("NumLabel"), Strings{"№6"});
    EXPECT_EQ(Items("dataLabel"), Strings{"15.12.2026"});
    EXPECT_EQ(Items("ARHLabel"), Strings{"Арх.№4-11"});
    const std::string writer =
        Value("SELECT SPOTRNm_Text FROM DBPelva.SPOTR WHERE SPOTR_Id = 1").AsString();
    EXPECT_EQ(Items("UserName"), Strings{writer});
    const std::string pdf = Pdf("codetocode");
    for (const char* t : {"ШИФЪР В ШИФЪР", "Изходен A1", "18.50"})
        EXPECT_TRUE(Has(pdf, t)) << t << "\n" << pdf;
}

TEST_P(TransferPrints, TheRouterReachesTheTransferPrints) {
    const documents::DocumentKindsSetAside kinds;
    // Connects the transfer prints to the router, so it must come before the calls to
    // PrintPostedDocument.
    InstallTransferPrints();
    Doc(305, 12, {{3051, Values(14, {{1, "90"}, {4, "Централен"}})}});
    Doc(304, 13, {{3041, Values(27, {{1, "7"}, {5, "A1"}})}});
    Doc(301, 14, {{3011, Head301()}});
    const core::DateTime date = core::EncodeDate(2026, 12, 15);
    // The kind, the number and the pair 4 and 12 match the document stored above; the two calls
    // after it do the same for the other kinds.
    PrintPostedDocument(305, 1, "90", date, 4, 12);
    PrintPostedDocument(304, 1, "7", date, 4, 13);
    PrintPostedDocument(301, 1, "77", date, 4, 14);
    // One preview for each of the three kinds, and no message, so each call found its document.
    EXPECT_EQ(previews_, 3);
    EXPECT_TRUE(driver_.Messages().empty()) << driver_.LastMessage();
}

// Supplies the parameter values for the TEST_P bodies above, which do not run without an
// instantiation.
PELVA_BOTH_MODES(TransferPrints);

} // namespace
} // namespace printing::layouttest
