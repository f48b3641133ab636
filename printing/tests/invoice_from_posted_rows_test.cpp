// Invoices printed from the rows of their posted screen documents, stored straight into the
// firm's daily or archive array; checked by the text of the previewed pages.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/ClientSession.h"
#include "common/Settings.h"
#include "documents/DocumentKinds.h"
#include "platform/core/Format.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"
#include "printing/InvoiceFromPostedRows.h"
#include "printing/LayoutPatterns.h"
#include "printing/SalesDocumentPrint.h"
#include "printing/tests/LayoutFixture.h"
#include "printing/tests/PostedDocumentFixture.h"

namespace printing::layouttest {
namespace {

using postedtest::StoredDocument;
using postedtest::StoredRow;
using postedtest::Values;

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The page's line that holds `part`; "" when none.
std::string LineWith(const std::string& page, const std::string& part) {
    const std::size_t at = page.find(part);
    if (at == std::string::npos)
        return {};
    const std::size_t start = page.rfind('\n', at);
    const std::size_t end = page.find('\n', at);
    const std::size_t from = start == std::string::npos ? 0 : start + 1;
    return page.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

class InvoiceFromPostedRows : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        report::SetPreviewWindowFactory([this](ui::Component&, report::PageSource& source) {
            preview_ = source.Prepared();
            pages_ = PdfPages(*preview_, "invoice" + std::to_string(++previews_));
        });
        Exec("INSERT OR REPLACE INTO DBKart.MD (MD_id, MD_Text) VALUES (788, 'Фактура'), "
             "(787, 'Фактура'), (727, 'Фактура');"
             "INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text) VALUES ('M1', 'Болт'), "
             "('M2', 'Ракия');"
             "INSERT OR REPLACE INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES "
             "('1', 'брой', 'бр.'), ('2', 'кашон', 'каш.');"
             "INSERT OR REPLACE INTO DBKart.Wid_Valuta (Id, Text_Text, SText) VALUES "
             "(978, 'Евро', 'EUR');");
        base_ = core::Trim(common::CurrentSession().Nastr_4_802_700_5);
        if (base_.empty())
            base_ = "975";
    }

    // The head row: type ned, number 42, the date, payment kind pay ("1" cash), the currency
    // and rate, totals 100 + 20 = 120, and the lines of more.
    std::string Head(int ned, const std::string& date, const std::string& pay = "2",
                     std::vector<std::pair<int, std::string>> more = {},
                     const std::string& currency = "", const std::string& rate = "1") {
        std::vector<std::pair<int, std::string>> v = {
            {2, std::to_string(ned)},
            {3, "42"},
            {4, date},
            {5, pay},
            {6, currency.empty() ? base_ : currency},
            {7, rate},
            {17, "Клиент ООД"},
            {18, "София"},
            {19, "ул. Роза 1"},
            {30, "100"},
            {31, "20"},
            {32, "120"},
        };
        v.insert(v.end(), more.begin(), more.end());
        return Values(42, v);
    }
    StoredDocument Doc(int ned, std::int64_t sar2, const std::string& date = "15.12.2026") {
        StoredDocument d;
        d.Ned = ned;
        d.Sar1 = 3;
        d.Sar2 = sar2;
        d.Godina = std::stoi(date.substr(6));
        d.Mesec = std::stoi(date.substr(3, 2));
        d.DataSch = date.substr(6) + "-" + date.substr(3, 2) + "-" + date.substr(0, 2);
        d.Rows = {{20, Head(ned, date)}};
        return d;
    }
    bool Print(const StoredDocument& d, bool original = true, bool interactive = true) {
        const core::DateTime date =
            core::EncodeDate(d.Godina, d.Mesec, std::stoi(d.DataSch.substr(8)));
        return PrintSalesInvoiceFromEd(d.Sar1, d.Sar2, original, date, interactive);
    }
    std::string Page() const { return pages_.empty() ? std::string() : pages_[0]; }

    std::string base_;
    std::vector<std::string> pages_;
};

TEST_P(InvoiceFromPostedRows, RowsByKindWithSecondMeasureRunningNumbersAndExcise) {
    StoredDocument d = Doc(788, 11);
    d.Rows.push_back({22, Values(29, {{1, "M1"},
                                      {3, "1"},
                                      {4, "2"},
                                      {5, "100"},
                                      {7, "1.11"},
                                      {8, "22.5"},
                                      {9, "4.5"},
                                      {25, "7"},
                                      {26, "1"},
                                      {27, "3"},
                                      {28, "7.5"}})});
    d.Rows.push_back({77, "Непознат@@1@@2"});
    d.Rows.push_back({24, "Бележка към фактурата"});
    d.Rows.push_back(
        {59,
         Values(33, {{1, "M2"}, {3, "1"}, {5, "2"}, {7, "5"}, {8, "10"}, {9, "2"}, {32, "3"}})});
    StoreDocument(Server(), d);
    ASSERT_TRUE(Print(d));
    ASSERT_EQ(previews_, 1);
    const std::string page = Page();
    // Unit, quantity and price of the second measure (lines 4, 27, 28), number from line 25.
    const std::string bolt = LineWith(page, "Болт");
    EXPECT_TRUE(Has(bolt, "каш.")) << bolt;
    EXPECT_TRUE(Has(bolt, "3.00")) << bolt;
    EXPECT_TRUE(Has(bolt, "7.50")) << bolt;
    EXPECT_FALSE(Has(bolt, "100.00")) << bolt;
    EXPECT_TRUE(Has(bolt, "27.00")) << bolt; // 22.50 + 4.50
    EXPECT_TRUE(core::Trim(bolt).rfind("7 ", 0) == 0) << bolt;
    // The text row takes the counter after one written row; the excise row the next.
    EXPECT_TRUE(core::Trim(LineWith(page, "Бележка към фактурата")).rfind("2 ", 0) == 0) << page;
    const std::string rakia = LineWith(page, "Ракия");
    EXPECT_TRUE(core::Trim(rakia).rfind("3 ", 0) == 0) << rakia;
    EXPECT_TRUE(Has(rakia, "15.00")) << rakia; // 10 + 2 + excise 3
    EXPECT_FALSE(Has(page, "Непознат"));
    EXPECT_TRUE(Has(page, "Арх. номер"));
    EXPECT_TRUE(Has(page, "3-11"));
    EXPECT_TRUE(Has(page, "ФАКТУРА"));
    EXPECT_TRUE(Has(page, "0000000042"));
    EXPECT_TRUE(Has(page, "ОРИГИНАЛ"));
    EXPECT_TRUE(driver_.Messages().empty()) << driver_.LastMessage();
}

TEST_P(InvoiceFromPostedRows, InvoiceHeldOnlyInTheArchivePrints) {
    StoredDocument d = Doc(788, 12);
    d.Archive = true;
    d.Rows.push_back({24, "Само в архива"});
    StoreDocument(Server(), d);
    ASSERT_TRUE(Print(d));
    EXPECT_TRUE(Has(Page(), "Само в архива")) << Page();
}

TEST_P(InvoiceFromPostedRows, MissingInvoiceReturnsFalseSilently) {
    EXPECT_FALSE(PrintSalesInvoiceFromEd(3, 999, true, core::EncodeDate(2026, 12, 15), true));
    EXPECT_EQ(previews_, 0);
    EXPECT_TRUE(driver_.Messages().empty());
}

TEST_P(InvoiceFromPostedRows, FiscalReceiptOfferedForTheOriginalOfACashInvoiceOnly) {
    common::SetNastr(1, 703, 788, 8, "1");
    StoredDocument d = Doc(788, 13);
    d.Rows = {{20, Head(788, "15.12.2026", "1")}, {24, "ред"}};
    StoreDocument(Server(), d);
    struct Case {
        bool original;
        bool asked;
    };
    for (const Case& c : {Case{false, false}, Case{true, true}}) {
        const std::size_t before = driver_.Messages().size();
        if (c.asked)
            driver_.OnModal("*", driver_.PressButton("No"));
        ASSERT_TRUE(Print(d, c.original, false));
        bool asked = false;
        for (std::size_t i = before; i < driver_.Messages().size(); ++i)
            asked = asked || Has(driver_.Messages()[i].Text, "КБ");
        EXPECT_EQ(asked, c.asked) << c.original;
        EXPECT_EQ(driver_.PendingAnswers(), 0);
    }
    EXPECT_EQ(previews_, 0); // not interactive: no layout
    common::SetNastr(1, 703, 788, 8, "");
}

// The receipt of a posted cash invoice sells its goods and service rows, line by line.
TEST_P(InvoiceFromPostedRows, TheFiscalReceiptSellsTheStoredRows) {
    namespace fs = std::filesystem;
    // Inside the test's folder, which the workstation lets settings name files in.
    const fs::path work = fs::path(Server().Dir()) / "receipt";
    fs::create_directories(work);
    const fs::path program = work / "fprint.sh";
    std::ofstream(program) << "#!/bin/sh\nexit 0\n";
    fs::permissions(program, fs::perms::owner_all);
    const fs::path cmd = work / "Sale.inp";
    common::ClientSession& session = common::CurrentSession();
    session.CashPrinterPath = program.string();
    session.Nastr_1_703_788_888 = true; // row by row
    common::SetNastr(1, 703, 788, 8, "1");
    common::SetNastr(1, 703, 788, 82, cmd.string());
    Exec("INSERT OR REPLACE INTO DBKart.Usl (Id, Text_Text) VALUES ('U1', 'Превоз')");

    StoredDocument d = Doc(788, 14);
    d.Rows = {
        {20, Head(788, "15.12.2026", "1")},
        {22,
         Values(51, {{1, "M1"}, {3, "1"}, {5, "2"}, {7, "40"}, {8, "80"}, {9, "16"}, {49, "20"}})},
        {23, Values(26, {{0, "U1"}, {3, "1"}, {5, "20"}, {6, "20"}, {7, "4"}, {20, "20"}})}};
    StoreDocument(Server(), d);
    driver_.OnModal("*", driver_.PressButton("Yes"));
    ASSERT_TRUE(Print(d, true, false));
    std::ifstream in(cmd, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string file = core::Cp1251ToUtf8(text.str());
    EXPECT_TRUE(Has(file, ";Болт;48;2;")) << file;
    EXPECT_TRUE(Has(file, ";Превоз;24;1;")) << file;
    session.CashPrinterPath.clear();
    session.Nastr_1_703_788_888 = false;
    common::SetNastr(1, 703, 788, 8, "");
    common::SetNastr(1, 703, 788, 82, "");
    fs::remove_all(work);
}

TEST_P(InvoiceFromPostedRows, ExciseInvoiceCaptionsFrom2007) {
    struct Case {
        std::string date;
        bool from2007;
    };
    std::int64_t n = 20;
    for (const Case& c : {Case{"01.01.2007", true}, Case{"31.12.2006", false}}) {
        SCOPED_TRACE(c.date);
        StoredDocument d = Doc(787, ++n, c.date);
        d.Rows.push_back(
            {22, Values(33, {{1, "M2"}, {3, "1"}, {5, "2"}, {7, "5"}, {8, "10"}, {9, "2"}})});
        StoreDocument(Server(), d);
        ASSERT_TRUE(Print(d));
        const std::string page = Page();
        EXPECT_EQ(Has(page, "BIC/IBAN разпл.сметка"), c.from2007) << page;
        EXPECT_EQ(Has(page, "ДДС 20%"), c.from2007);
        // The spaced title as the layout prints it (PDF text may close up its spaces).
        const auto title = Texts(*preview_, 0, "WidDoc");
        ASSERT_EQ(title.size(), 1u);
        EXPECT_EQ(title[0], c.from2007 ? "Ф А К Т У Р А" : "ФАКТУРА");
        EXPECT_EQ(Has(page, "Дата на данъчното събитие"), c.from2007);
        // The customer's caption stays; the supplier's changes from 2007 on.
        std::size_t captions = 0;
        for (std::size_t at = page.find("Банков код / банкова сметка"); at != std::string::npos;
             at = page.find("Банков код / банкова сметка", at + 1))
            ++captions;
        EXPECT_EQ(captions, c.from2007 ? 1u : 2u);
        EXPECT_TRUE(Has(page, "В това число Акциз"));
    }
}

TEST_P(InvoiceFromPostedRows, ForeignCurrencyShowsTheLevaValueAndTheRate) {
    StoredDocument d = Doc(788, 30);
    d.Rows = {{20, Head(788, "15.12.2026", "2", {}, "978", "1.95583")}, {24, "ред"}};
    StoreDocument(Server(), d);
    ASSERT_TRUE(Print(d));
    const std::string page = Page();
    EXPECT_TRUE(Has(page, "(във валута: EUR)")) << page;
    EXPECT_TRUE(Has(LineWith(page, "Левова равностойност"), "234.70")) << page;
    EXPECT_TRUE(Has(LineWith(page, "Валутен курс"),
                    core::FormatFloat(SessionMask(MaskKind::Rate), 1.95583)))
        << page;
}

TEST_P(InvoiceFromPostedRows, IbanFlagAndContractText) {
    StoredDocument d = Doc(788, 31);
    d.Rows = {{20, Head(788, "15.12.2026", "2", {{38, "Д-17"}, {41, "1"}})}, {24, "ред"}};
    StoreDocument(Server(), d);
    ASSERT_TRUE(Print(d));
    EXPECT_TRUE(Has(Page(), "По договор: Д-17")) << Page();
    EXPECT_TRUE(Has(Page(), "BIC/IBAN ДДС сметка"));
    EXPECT_TRUE(Has(Page(), "BIC/IBAN разпл.сметка"));
}

TEST_P(InvoiceFromPostedRows, HeadFieldsPrintFromTheirValues) {
    StoredDocument d = Doc(788, 33);
    const std::vector<std::pair<int, std::string>> parties = {
        {16, "K-16"}, {21, "B-21"},  {22, "BC-22"}, {23, "M-23"},  {24, "P-24"},
        {25, "D-25"}, {26, "BS-26"}, {27, "B-27"},  {28, "BC-28"}, {29, "M-29"},
        {33, "S-33"}, {35, "PA-35"}, {36, "PP-36"}, {37, "PE-37"}};
    d.Rows = {{20, Head(788, "15.12.2026", "2", parties)}, {24, "ред"}};
    StoreDocument(Server(), d);
    ASSERT_TRUE(Print(d));
    ASSERT_TRUE(preview_);
    const std::pair<const char*, std::string> fields[] = {
        {"Nm1", "Клиент ООД"},     {"Addr1", "София, ул. Роза 1"},
        {"Bank1", "B-21"},         {"BankCode1", "BC-22"},
        {"MOL1", "M-23"},          {"Poluchil", "P-24"},
        {"DanN1", "D-25"},         {"BULSTAT1", "BS-26"},
        {"Bank2", "B-27"},         {"BankCode2", "BC-28"},
        {"MOL2", "M-29"},          {"SrokPl", "S-33"},
        {"PoluchilAddr", "PA-35"}, {"PoluchilPass", "PP-36"},
        {"PoluchilEGN", "PE-37"},  {"NoDoc", "0000000042"},
        {"DateDoc", "15.12.2026"}};
    for (const auto& [name, text] : fields)
        EXPECT_EQ(Texts(*preview_, 0, name), std::vector<std::string>{text}) << name;
}

TEST_P(InvoiceFromPostedRows, TheIssueRequestOfTheSaleFollowsTheInvoiceWithTheSetting) {
    StoredDocument d = Doc(788, 32);
    for (const char* skl : {"1", "2"})
        d.Rows.push_back({22, Values(29, {{0, skl}, {1, "M1"}, {3, "1"}, {5, "2"}, {7, "5"}})});
    StoreDocument(Server(), d);
    ASSERT_TRUE(Print(d));
    EXPECT_EQ(previews_, 1);
    common::SetNastr(4, 802, 880, 788, "1");
    ASSERT_TRUE(Print(d));
    common::SetNastr(4, 802, 880, 788, "");
    // The invoice, then one request per issuing warehouse.
    EXPECT_EQ(previews_, 4);
    EXPECT_TRUE(Has(Page(), "Болт")) << Page();
    EXPECT_FALSE(Has(Page(), "ФАКТУРА")) << Page();
    EXPECT_TRUE(driver_.Messages().empty()) << driver_.LastMessage();
}

TEST_P(InvoiceFromPostedRows, LocalVariantsSayWhenTheDocumentIsMissing) {
    PrintInvoiceFromLocalEd(2026, 12, 3, 998, true, true);
    EXPECT_EQ(driver_.LastMessage(), "Липсва такава фактура за продажба!");
    PrintProformaFromEd(2026, 12, 3, 998, true, true);
    EXPECT_EQ(driver_.LastMessage(), "Липсва такава проформа-фактура!");
    EXPECT_EQ(previews_, 0);
}

TEST_P(InvoiceFromPostedRows, LocalVariantsPrintTheirDocuments) {
    StoredDocument inv = Doc(9712, 40);
    inv.Rows.push_back({97211, Values(29, {{1, "M1"},
                                           {3, "1"},
                                           {4, "2"},
                                           {5, "4"},
                                           {7, "2.5"},
                                           {8, "10"},
                                           {9, "2"},
                                           {26, "1"},
                                           {27, "9"}})});
    StoreDocument(Server(), inv);
    PrintInvoiceFromLocalEd(2026, 12, 3, 40, false, true);
    ASSERT_EQ(previews_, 1);
    // No second measure in the local variant: unit of line 3, quantity of line 5.
    const std::string bolt = LineWith(Page(), "Болт");
    EXPECT_TRUE(Has(bolt, "бр.")) << bolt;
    EXPECT_TRUE(Has(bolt, "4.00")) << bolt;
    EXPECT_TRUE(Has(Page(), "КОПИЕ"));

    StoredDocument pro = Doc(728, 41);
    pro.Rows = {{20, Head(728, "15.12.2026", "2", {{38, "Валидна 10 дни"}})}, {24, "ред"}};
    StoreDocument(Server(), pro);
    PrintProformaFromEd(2026, 12, 3, 41, true, true);
    ASSERT_EQ(previews_, 2);
    EXPECT_TRUE(Has(Page(), "ПРОФОРМА-ФАКТУРА")) << Page();
    EXPECT_TRUE(Has(Page(), "Валидна 10 дни"));
    EXPECT_FALSE(Has(Page(), "ОРИГИНАЛ"));
}

TEST_P(InvoiceFromPostedRows, EmptyRowsShowNoDataAndAFaultyAmountOneWarning) {
    StoredDocument d = Doc(788, 50);
    StoreDocument(Server(), d);
    driver_.OnModal("*", driver_.PressButton("OK"));
    ASSERT_TRUE(Print(d));
    EXPECT_EQ(previews_, 0);
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни");

    StoredDocument bad = Doc(788, 51);
    bad.Rows.push_back(
        {22, Values(29, {{1, "M1"}, {3, "1"}, {5, "abc"}, {7, "2"}, {8, "10"}, {9, "2"}})});
    StoreDocument(Server(), bad);
    driver_.OnModal("*", driver_.PressButton("OK"));
    ASSERT_TRUE(Print(bad));
    const std::string w = driver_.Messages().back().Text;
    EXPECT_TRUE(Has(w, "Арх.№3-51")) << w;
    EXPECT_TRUE(Has(w, "ред 2")) << w;
    ASSERT_EQ(previews_, 1);
    EXPECT_TRUE(Has(LineWith(Page(), "Болт"), "12.00"));
}

TEST_P(InvoiceFromPostedRows, HookInstalledWithTheOthersKept) {
    const documents::DocumentKindsSetAside kinds;
    bool other = false;
    // Another owner's kind, and another owner's part of a kind registered here.
    documents::RegisterDocumentKind(
        {.Ned = 9716, .Print = [&](const documents::PostedDocument&) { other = true; }});
    documents::RegisterDocumentKind({.Ned = 788, .OffersWarrantyCard = true});
    InstallInvoiceFromPostedRows();
    const documents::DocumentKind* invoice = documents::FindDocumentKind(787);
    const documents::DocumentKind* kept = documents::FindDocumentKind(9716);
    ASSERT_TRUE(invoice && invoice->Reprint);
    ASSERT_TRUE(kept && kept->Print);
    EXPECT_TRUE(documents::FindDocumentKind(788)->OffersWarrantyCard);
    EXPECT_TRUE(documents::FindDocumentKind(788)->Print);
    StoredDocument d = Doc(727, 60);
    d.Rows.push_back({24, "През куката"});
    StoreDocument(Server(), d);
    documents::PostedDocument doc;
    doc.Ned = 787;
    doc.Sar1 = 3;
    doc.Sar2 = 60;
    doc.Date = core::EncodeDate(2026, 12, 15);
    EXPECT_TRUE(invoice->Reprint(doc));
    EXPECT_TRUE(Has(Page(), "През куката"));
    kept->Print(doc);
    EXPECT_TRUE(other);
}

PELVA_BOTH_MODES(InvoiceFromPostedRows);

} // namespace
} // namespace printing::layouttest
