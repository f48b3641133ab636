// The issue request of a posted request or samples protocol with its labels on the label
// printer (a fake lp and lpstat), and the issue requests of a stored sale, one per warehouse.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "common/Settings.h"
#include "documents/DocumentKinds.h"
#include "platform/data/MemTable.h"
#include "platform/ui/InputBox.h"
#include "printing/IssueRequestPrints.h"
#include "printing/LabelPrinters.h"
#include "printing/PostedDocumentPrint.h"
#include "printing/PostedDocumentRouter.h"
#include "printing/TPrnSabreluLabel_Frm.h"
#include "printing/WarehouseLayouts.h"
#include "printing/tests/LayoutFixture.h"
#include "printing/tests/PostedDocumentFixture.h"
#include "printing/tests/RoutedPrintTest.h"
#include "sales/posting/InvoiceRowViews.h"
#include "testing/TestRegistry.h"

namespace printing {
namespace issue_request_prints_test {

using postedtest::StoredDocument;
using postedtest::Values;

// Fake lp and lpstat first in PATH while the object lives: lpstat lists the given printers,
// lp keeps a copy of every file it is given.
class FakeLabelPrinter {
public:
    // The directory name carries the process id, so test processes running side by side keep
    // apart. Two objects alive at once in one process would share it, so the tests that need
    // several put each in a block of its own.
    explicit FakeLabelPrinter(const std::string& lpstatOutput) {
        dir_ = std::filesystem::temp_directory_path() /
               ("pelva_issue_labels_" + std::to_string(::getpid()));
        // The fake lp numbers its copies by counting the job files already there, so leftovers
        // would shift the numbering that Jobs() reads from 0.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        std::ofstream(dir_ / "printers.txt") << lpstatOutput;
        Script("lpstat", "#!/bin/sh\ncat \"" + (dir_ / "printers.txt").string() + "\"\n");
        // The loop leaves the last argument in f, which is the file to print. The count of
        // existing job files is the next number, so the first call writes job0.pdf and the second
        // job1.pdf. Each call also adds its arguments as one line to the calls file.
        Script("lp", "#!/bin/sh\nfor a; do f=\"$a\"; done\nn=$(ls \"" + dir_.string() +
                         "\" | grep -c '^job')\necho \"$@\" >> \"" + (dir_ / "calls").string() +
                         "\"\ncp \"$f\" \"" + dir_.string() + "/job$n.pdf\"\n");
        // getenv returns null when PATH is not set, and a std::string must not be built from null.
        // The old path stays behind the new directory because the scripts themselves need cat, ls,
        // grep and cp.
        const char* path = std::getenv("PATH");
        oldPath_ = path ? path : "";
        ::setenv("PATH", (dir_.string() + ":" + oldPath_).c_str(), 1);
    }
    // PATH is put back before the directory goes, so it does not name a removed directory.
    ~FakeLabelPrinter() {
        ::setenv("PATH", oldPath_.c_str(), 1);
        std::filesystem::remove_all(dir_);
    }
    // The text of every printed job, in order.
    std::vector<std::string> Jobs() const {
        std::vector<std::string> out;
        // The numbers run on from 0 without gaps, so the first missing file ends the list. With
        // nothing printed the result is empty.
        for (int n = 0; std::filesystem::exists(dir_ / ("job" + std::to_string(n) + ".pdf")); ++n)
            out.push_back(
                reporttest::PdfText((dir_ / ("job" + std::to_string(n) + ".pdf")).string()));
        return out;
    }
    std::string Calls() const {
        // The calls file appears with the first lp call. Before that the stream does not open and
        // the result is an empty string.
        std::ifstream f(dir_ / "calls");
        return std::string(std::istreambuf_iterator<char>(f), {});
    }

private:
    void Script(const std::string& name, const std::string& text) {
        const std::string p = (dir_ / name).string();
        // The temporary stream is closed at the end of this statement, so the script is complete
        // on disk before it is made executable and can be run.
        std::ofstream(p) << text;
        ::chmod(p.c_str(), 0755);
    }
    std::filesystem::path dir_;
    std::string oldPath_;
};

// Two queues, of which only the second fits the labels. Its name Lbl1 says nothing of the model,
// so it can be found by its description line alone.
const char* const kCitizen = "printer Office is idle.  enabled since Jan 1\n"
                             "\tDescription: HP LaserJet\n"
                             "printer Lbl1 is idle.  enabled since Jan 1\n"
                             "\tDescription: Citizen CL-S621\n";

// Runs the prints with previews collected in pages_ and titles_ instead of shown, and with the
// answers to modal boxes queued on driver_ before the print that asks for them.
class IssueRequestPrints : public layouttest::RoutedPrintTest {
protected:
    void SetUp() override {
        RoutedPrintTest::SetUp();
        InstallIssueRequestPrints();
        // Stands in for the preview window. Pages the source has already prepared are taken as
        // they are, otherwise they are prepared here. The shared pointer keeps them readable after
        // the print call has returned.
        report::SetPreviewWindowFactory([this](ui::Component&, report::PageSource& source) {
            pages_.push_back(source.Prepared() ? source.Prepared() : source.Prepare());
            titles_.push_back(source.Title());
        });
        common::ClientSession& s = common::CurrentSession();
        // The expected texts depend on these masks: a stored amount of 4 is compared as "4.000"
        // and a value of 120 as "120.00".
        s.AmountMask = "#,##0.00";
        s.QuantityMask = "#,##0.000";
        s.PriceMask = "#,##0.00";
        s.FirmData["f_text"] = "Пелва Фирма АД";
        // The second name is the one looked for on the labels. REPLACE lets the insert succeed
        // when the ids are already in the table.
        Exec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, Text_AltText) VALUES "
             "('100', 'Болт М8', 'Bolt M8'), ('101', 'Гайка М8', 'Nut M8')");
        Exec("INSERT OR REPLACE INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES "
             "('1', 'брой', 'бр.')");
        // The MOL of each warehouse is what the sale requests are expected to show in PrMol, one
        // person per warehouse.
        Exec("INSERT OR REPLACE INTO DBKart.Skld (Id, Text_Text, MOL) VALUES "
             "('1', 'Централен', 'Петър Складов'), ('2', 'Южен', 'Гео Южнов')");
    }
    void TearDown() override {
        // The session outlives the test. A veterinary number left in it would turn the sales of
        // later tests into the food business form.
        common::CurrentSession().FirmData.erase("vetnom");
        RoutedPrintTest::TearDown();
    }

    // A request (302) or protocol (3021) of 12-sar2: its head, two materials and a text row.
    void StoreRequest(int ned, std::int64_t sar2, const std::string& firstMaterial = "100") {
        StoredDocument d;
        d.Ned = ned;
        d.Sar1 = 12;
        d.Sar2 = sar2;
        // The head row has kind 3021 for both document numbers, 3022 is a material and 3023 a bare
        // text. The text stands between the two materials, so the order of the printed rows can be
        // checked. Any first material but "100" gets the name "Друг", which tells a second
        // document from the first.
        d.Rows = {
            {3021, Values(11, {{0, "15.12.2026"},
                               {1, "0000000055"},
                               {2, "15.12.2026"},
                               {3, "1"},
                               {4, "Централен"},
                               {5, "Петър"},
                               {6, "Складов"},
                               {7, "Z7"},
                               {8, "Монтажен цех"},
                               {9, "Иван"},
                               {10, "Цехов"}})},
            {3022, Values(6, {{0, firstMaterial},
                              {1, firstMaterial == "100" ? "Болт М8" : "Друг"},
                              {2, "бр."},
                              {3, "1.50"},
                              {4, "4"},
                              {5, "6.00"}})},
            {3023, "Бележка към искането"},
            {3022,
             Values(
                 6,
                 {{0, "101"}, {1, "Гайка М8"}, {2, "бр."}, {3, "0.25"}, {4, "8"}, {5, "2.00"}})}};
        postedtest::StoreDocument(Server(), d);
    }
    // StoreRequest leaves year and month at the defaults of StoredDocument, which have to agree
    // with the 2026 and 12 passed here. The 12 after ned is the Sar1 it stores.
    void Print(int ned, std::int64_t sar2) {
        PrintIssueRequest(2026, 12, ned, 12, static_cast<std::int32_t>(sar2), "15.12.2026");
    }
    // i counts the previews in the order they opened. at() throws if there was no such preview,
    // instead of reading past the end.
    std::string Pdf(std::size_t i, const std::string& name) {
        std::string all;
        for (const std::string& p : PdfPages(*pages_.at(i), name))
            all += p;
        return all;
    }
    static bool Has(const std::string& text, const std::string& what) {
        return text.find(what) != std::string::npos;
    }
    // Queues the answer to one order number box. It must be called before the print, which waits
    // in the modal box, and the answer is captured by value because the handler runs after this
    // function has returned.
    void AnswerOrderNumber(const std::string& answer) {
        driver_.OnModal("InputForm", [this, answer](ui::Form& box) {
            EXPECT_EQ(box.Caption(), "Печат на етикети");
            driver_.SetText(*box.FindControl("Value"), answer);
            driver_.Click(*box.FindControl("OKBtn"));
        });
    }
    // Setting 101 turns the labels on, and 102 chooses between one label per row and one sheet for
    // all rows. Both settings stay for the whole test, but the queued Yes serves one question, so
    // a second print in the same test needs another. Call this before AnswerOrderNumber, as the
    // Yes is asked for first.
    void LabelsWanted(bool onePerRow) {
        Setting(1, 705, 302, 101, "1");
        Setting(1, 705, 302, 102, onePerRow ? "1" : "");
        driver_.OnModal("*", driver_.PressButton("Yes"));
    }

    // A sale (789 unless given) of 40-sar1 written straight into the daily array: warehouse 1
    // gives 10 of article 100 and 1 of 101, warehouse 2 three of 101; order and loading place
    // as given.
    void StoreSale(std::int64_t sar1, const std::string& order, int ned = 789) {
        namespace ir = sales::invoice_rows;
        // Pos counts from 1 and the vector from 0, hence the - 1 at each cell here and in the
        // goods rows.
        std::vector<std::string> h(50);
        h[ir::HeaderRow::Field::ENDoc.Pos - 1] = "101";
        h[ir::HeaderRow::Field::DocDate.Pos - 1] = "14.03.2024";
        h[ir::HeaderRow::Field::CustId.Pos - 1] = "15";
        h[ir::HeaderRow::Field::CustName.Pos - 1] = "Алфа ООД";
        h[ir::HeaderRow::Field::CustMol.Pos - 1] = "Иван Алфов";
        h[ir::HeaderRow::Field::SourceNumber.Pos - 1] = order;
        h[ir::HeaderRow::Field::DealPlace.Pos - 1] = "Варна, пристанище";
        // Sales other than 789 get a header of 40 cells. The cut comes after the cells are filled,
        // so a value placed beyond the 40th goes with it.
        if (ned != 789)
            h.resize(40);
        // Empty cells keep their separators, so each value stays at its position: {"1", "", "x"}
        // becomes "1@@@@x".
        auto join = [](const std::vector<std::string>& v) {
            std::string s;
            for (std::size_t i = 0; i < v.size(); ++i)
                s += (i ? "@@" : "") + v[i];
            return s;
        };
        // Builds one goods row of 31 cells with unit 1, the others left empty. The amounts are
        // passed as text, as they are stored.
        auto goods = [&](const char* skl, const char* mat, const char* kol, const char* price,
                         const char* sum) {
            std::vector<std::string> g(31);
            g[ir::GoodsRow::Field::Skld.Pos - 1] = skl;
            g[ir::GoodsRow::Field::Mat_Usl.Pos - 1] = mat;
            g[ir::GoodsRow::Field::Mrka1.Pos - 1] = "1";
            g[ir::GoodsRow::Field::Kol1.Pos - 1] = kol;
            g[ir::GoodsRow::Field::EdCena.Pos - 1] = price;
            g[ir::GoodsRow::Field::Suma.Pos - 1] = sum;
            return join(g);
        };
        StoredDocument d;
        // Year, month, posting date and Sar2 must match what PrintSale asks for, which is
        // 14.03.2024 and 1, or the sale is not found.
        d.Godina = 2024;
        d.Mesec = 3;
        d.Ned = ned;
        d.Sar1 = sar1;
        d.Sar2 = 1;
        d.DataSch = "2024-03-14";
        // The rows of warehouse 1 are parted by the one of warehouse 2, so a request that gathered
        // only neighbouring rows would lose article 101 of warehouse 1.
        d.Rows = {{ir::kHeader, join(h)},
                  {ir::kGoods, goods("1", "100", "10", "12", "120")},
                  {ir::kGoods, goods("2", "101", "3", "10", "30")},
                  {ir::kGoods, goods("1", "101", "1", "10", "10")}};
        postedtest::StoreDocument(Server(), d);
    }
    void PrintSale(int ned, std::int64_t sar1) {
        PrintSalesIssueRequest(core::EncodeDate(2024, 3, 14), ned, sar1, 1);
    }

    // Filled together by the preview factory, so the same index means the same preview. A test
    // that clears pages_ alone can no longer pair the two.
    std::vector<std::shared_ptr<report::PreparedPages>> pages_;
    std::vector<std::string> titles_;
};

TEST_P(IssueRequestPrints, RequestTitleBeforeTheHashAndItsOwnRowsOnly) {
    // The part before the hash is the title of the request. The part after it must not reach the
    // page, which the list of absent texts below checks.
    Setting(1, 705, 302, 1, "Искане за материали#Друго");
    Setting(900, 302, 1, 1, "ISO 9001 Ф-12");
    StoreRequest(302, 345);
    // Differs from the first request only in the second archive number and the first material. Its
    // "777" must not turn up in the print of 12-345.
    StoreRequest(302, 346, "777");
    Print(302, 345);
    ASSERT_EQ(pages_.size(), 1u);
    // The window title is not taken from the setting; only the printed title is.
    EXPECT_EQ(titles_[0], "ИСКАНЕ ЗА ОТПУСКАНЕ НА МАТЕРИАЛИ");
    EXPECT_EQ(Texts(*pages_[0], 0, "NameMat"),
              (std::vector<std::string>{"Болт М8", "Бележка към искането", "Гайка М8"}));
    EXPECT_EQ(Texts(*pages_[0], 0, "QRL_ARH"), std::vector<std::string>{"12-345"});
    // The text row prints its name and no figures.
    EXPECT_EQ(Texts(*pages_[0], 0, "AmountE"), (std::vector<std::string>{"4.000", "", "8.000"}));
    const std::string pdf = Pdf(0, "issue_request_302");
    // Several texts are joined from two cells of the head: "Z7" and "Монтажен цех" print as "Z7 -
    // Монтажен цех", and "1" and "Централен" as "1 - Централен".
    for (const char* t :
         {"Искане за материали", "ISO 9001 Ф-12", "0000000055", "За звено:", "Z7 - Монтажен цех",
          "От склад:", "1 - Централен", "Петър - Складов", "Иван - Цехов", "1.50", "6.00", "8.00"})
        EXPECT_TRUE(Has(pdf, t)) << t << "\n" << pdf;
    for (const char* t : {"Друго", "за отпускане на материали", "777"})
        EXPECT_FALSE(Has(pdf, t)) << t;
    KeepPng(*pages_[0], "issue_request_302");
}

// The returned set may go on with the next document: its rows, and any after it, stay out.
TEST_P(IssueRequestPrints, RowsOfTheNextDocumentInTheSetAreNotPrinted) {
    // The set is built by hand to hold a sequence that one stored document would not give.
    data::MemTable ed;
    for (const char* f : {"Godina", "Mesec", "NED", "SAR1", "SAR2", "SARN", "BelR"})
        ed.AddFieldDef(f, data::FieldType::Integer);
    ed.AddFieldDef("SUD", data::FieldType::Memo);
    ed.CreateDataSet();
    // Only the archive number, the kind and the text vary. The values must stand in the order in
    // which the fields were defined above.
    auto row = [&ed](std::int64_t sar2, std::int64_t kind, const std::string& sud) {
        ed.AppendRecord({std::int64_t{2026}, std::int64_t{12}, std::int64_t{302}, std::int64_t{12},
                         sar2, std::int64_t{1}, kind, sud});
    };
    row(345, 3021, Values(11, {{1, "55"}, {3, "1"}, {7, "Z7"}}));
    // The amount "abc" is not a number, while the price and the value beside it are good.
    row(345, 3022, Values(6, {{0, "100"}, {1, "Болт М8"}, {3, "1.5"}, {4, "abc"}, {5, "6"}}));
    row(345, 9999, "непознат ред");
    row(346, 3022, Values(6, {{0, "777"}, {1, "Чужд"}, {4, "1"}}));
    // Belongs to the wanted document again but follows a row of another one. It stays out too, so
    // filling stops at the first foreign row and does not merely skip it.
    row(345, 3022, Values(6, {{0, "101"}, {1, "След чуждия"}, {4, "1"}}));
    auto form = ui::MakeForm<TFormPrintIskane>();
    // The tables have to exist before FillIssueRequest adds the head and the rows to them.
    form->CreateTables();
    AmountLines amounts("Искане за разход");
    FillIssueRequest(*form, ed, {2026, 12, 302, 12, 345}, amounts);
    data::MemTable& body = form->BodyCDS;
    // Of the five rows one is a printed line: the head goes to HeadCDS, kind 9999 is passed over,
    // and the last two come at or after the change of document.
    ASSERT_EQ(body.RecordCount(), 1);
    body.First();
    EXPECT_EQ(body.FieldByName("NoMat").AsString(), "100");
    EXPECT_EQ(body.FieldByName("PrNoSkl").AsString(), "1");
    // The unreadable amount becomes null and not 0, is reported through amounts, and does not cost
    // the row its price of 1.5.
    EXPECT_TRUE(body.FieldByName("Amount").IsNull());
    EXPECT_DOUBLE_EQ(body.FieldByName("Price").AsFloat(), 1.5);
    EXPECT_TRUE(amounts.Faulty());
    EXPECT_EQ(form->HeadCDS.RecordCount(), 1);
    EXPECT_EQ(form->QRLabel2.Caption(), "За звено:");
}

TEST_P(IssueRequestPrints, SamplesProtocolKeepsItsTitleWhateverTheSetting) {
    // The same setting that changes the title of document 302 is in force here, and the protocol
    // must ignore it.
    Setting(1, 705, 302, 1, "Искане за материали#Друго");
    StoreRequest(3021, 350);
    Print(3021, 350);
    ASSERT_EQ(pages_.size(), 1u);
    EXPECT_EQ(Texts(*pages_[0], 0, "Qr1"), std::vector<std::string>{"П Р О Т О К О Л"});
    EXPECT_EQ(Texts(*pages_[0], 0, "Qr2"), std::vector<std::string>{"за предадени мостри"});
    EXPECT_FALSE(Has(Pdf(0, "samples_protocol"), "Искане за материали"));
}

TEST_P(IssueRequestPrints, MissingRequestOpensNoForm) {
    // Nothing is stored under 12-999, so the message takes the place of a preview.
    Print(302, 999);
    EXPECT_TRUE(pages_.empty());
    EXPECT_EQ(driver_.LastMessage(), "Липсва такова искане за разход !");
}

TEST_P(IssueRequestPrints, OneLabelPerRowOnTheQueueDescribedAsTheModel) {
    FakeLabelPrinter printer(kCitizen);
    LabelsWanted(true);
    StoreRequest(302, 360);
    // An empty answer is asked again.
    AnswerOrderNumber("");
    AnswerOrderNumber("PO-5");
    Print(302, 360);
    ASSERT_EQ(pages_.size(), 1u);
    // Nothing left in the queue shows that the box opened twice: the empty answer was refused and
    // "PO-5" was then taken.
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    const std::vector<std::string> jobs = printer.Jobs();
    // Three rows give three labels, since the text row gets one as well. It is jobs[1], so the
    // second material is looked for in jobs[2].
    ASSERT_EQ(jobs.size(), 3u) << printer.Calls();
    EXPECT_TRUE(Has(printer.Calls(), "-d Lbl1")) << printer.Calls();
    for (const std::string& job : jobs) {
        EXPECT_TRUE(Has(job, "PO-5")) << job;
        EXPECT_TRUE(Has(job, "Name: Z7 - Монтажен цех")) << job;
    }
    for (const char* t : {"Болт М8", "Bolt M8", "100", "4"})
        EXPECT_TRUE(Has(jobs[0], t)) << t << "\n" << jobs[0];
    for (const char* t : {"Гайка М8", "Nut M8", "101", "8"})
        EXPECT_TRUE(Has(jobs[2], t)) << t << "\n" << jobs[2];
}

TEST_P(IssueRequestPrints, LabelSheetOnTheQueueNamedAsTheModel) {
    // There is no description line here, so the model has to be recognised in the queue name,
    // where an underscore stands for the space.
    FakeLabelPrinter printer("printer Citizen_CL-S621 is idle.  enabled since Jan 1\n");
    LabelsWanted(false);
    StoreRequest(302, 361);
    AnswerOrderNumber("PO-6");
    Print(302, 361);
    const std::vector<std::string> jobs = printer.Jobs();
    // With setting 102 empty all rows go into one job, so both materials are looked for in the
    // same text.
    ASSERT_EQ(jobs.size(), 1u) << printer.Calls();
    EXPECT_TRUE(Has(printer.Calls(), "-d Citizen_CL-S621")) << printer.Calls();
    for (const char* t :
         {"0000000055", "Name: Z7 - Монтажен цех", "Болт М8", "Bolt M8", "Гайка М8", "Nut M8"})
        EXPECT_TRUE(Has(jobs[0], t)) << t << "\n" << jobs[0];
}

TEST_P(IssueRequestPrints, NoLabelsWithoutTheQueueOrOnCancel) {
    StoreRequest(302, 362);
    {
        FakeLabelPrinter printer(
            "printer Office is idle.  enabled since Jan 1\n\tDescription: HP LaserJet\n");
        // Only the Yes is queued, because a missing printer ends the labels before an order number
        // is needed. The request itself is still previewed.
        LabelsWanted(true);
        Print(302, 362);
        EXPECT_EQ(pages_.size(), 1u);
        EXPECT_EQ(driver_.LastMessage(), "Не е открит принтер Citizen CL-S621");
        EXPECT_TRUE(printer.Jobs().empty());
    }
    {
        FakeLabelPrinter printer(kCitizen);
        // The settings made by LabelsWanted above are still in force, so only the Yes has to be
        // queued again.
        driver_.OnModal("*", driver_.PressButton("Yes"));
        driver_.OnModal("InputForm", driver_.PressButton("CancelBtn"));
        Print(302, 362);
        EXPECT_EQ(pages_.size(), 2u);
        // Both answers were used, so the order number box did open. Cancel ends the labels, while
        // an empty answer is asked again.
        EXPECT_EQ(driver_.PendingAnswers(), 0);
        EXPECT_TRUE(printer.Jobs().empty()) << printer.Calls();
    }
}

// The workstation's setting names the labels' printer; the model is the printer without one.
TEST_P(IssueRequestPrints, LabelsGoToThePrinterTheSettingNames) {
    // Made before the first WriteRegSetting and kept until the test ends. The mode is part of its
    // identity, so the runs of the two modes differ.
    testkit::TestRegistry registry("issue-labels", static_cast<int>(GetParam()));
    StoreRequest(302, 363);
    LabelsWanted(false);
    // The setting has a space where the queue Sklad_Label has an underscore, and the two must
    // still match.
    common::WriteRegSetting(kIssueLabels.Setting, "Sklad Label");
    {
        // Both the named queue and the one of the model are listed, so the checks show that the
        // setting wins.
        FakeLabelPrinter printer(std::string(kCitizen) +
                                 "printer Sklad_Label is idle.  enabled since Jan 1\n");
        AnswerOrderNumber("PO-7");
        Print(302, 363);
        EXPECT_EQ(printer.Jobs().size(), 1u) << printer.Calls();
        EXPECT_TRUE(Has(printer.Calls(), "-d Sklad_Label")) << printer.Calls();
        EXPECT_FALSE(Has(printer.Calls(), "-d Lbl1")) << printer.Calls();
    }
    {
        // The named printer missing: nothing printed, not even on the model's queue.
        FakeLabelPrinter printer(kCitizen);
        driver_.OnModal("*", driver_.PressButton("Yes"));
        Print(302, 363);
        EXPECT_EQ(driver_.LastMessage(), "Не е открит принтер Sklad Label");
        EXPECT_TRUE(printer.Jobs().empty()) << printer.Calls();
    }
    // An empty setting counts as none, and the search goes by the model again, which finds Lbl1.
    common::WriteRegSetting(kIssueLabels.Setting, "");
    {
        FakeLabelPrinter printer(kCitizen);
        driver_.OnModal("*", driver_.PressButton("Yes"));
        AnswerOrderNumber("PO-8");
        Print(302, 363);
        EXPECT_EQ(printer.Jobs().size(), 1u) << printer.Calls();
        EXPECT_TRUE(Has(printer.Calls(), "-d Lbl1")) << printer.Calls();
    }
}

// Each label of the sheet shows its material's alternative name on its third line, an empty
// line for a material without one.
TEST_P(IssueRequestPrints, TheSheetsThirdLineIsTheAlternativeNameOrEmpty) {
    // No alternative name is given, so the column stays null for this material.
    Exec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text) VALUES ('103', 'Шайба')");
    TPrnSabreluLabel_Frm labels(nullptr);
    data::MemTable rows;
    rows.Name = "BodyCDS";
    rows.AddFieldDef("NoMat", data::FieldType::String, 30);
    rows.AddFieldDef("NameMat", data::FieldType::String, 120);
    rows.AddFieldDef("Amount", data::FieldType::Float);
    rows.CreateDataSet();
    rows.AppendRecord({data::Value("100"), data::Value("Болт М8"), data::Value(4.0)});
    rows.AppendRecord({data::Value("103"), data::Value("Шайба"), data::Value(2.0)});
    // The rows are attached before BindSheetRows and Prepare, which work on them.
    labels.QuickRep1.SetDataSet(&rows);
    labels.BindSheetRows();
    const auto pages = labels.QuickRep1.Prepare();
    std::vector<std::string> third;
    // The sheet may run over several pages, so the third lines are gathered from all of them in
    // page order.
    for (int p = 0; p < pages->PageCount(); ++p)
        for (const std::string& t : Texts(*pages, p, "QRLabel9"))
            third.push_back(t);
    // The empty second entry shows that "Bolt M8" of the row before is not carried over to a
    // material without such a name.
    EXPECT_EQ(third, (std::vector<std::string>{"Bolt M8", ""}));
}

TEST_P(IssueRequestPrints, SaleFromTwoWarehousesGivesTwoRequests) {
    StoreSale(40, "PO-77");
    PrintSale(789, 40);
    // Three goods rows from two warehouses give one preview per warehouse, with warehouse 1 first.
    ASSERT_EQ(pages_.size(), 2u);
    EXPECT_EQ(titles_[0], "Искане за отпускане на стоки");
    EXPECT_EQ(Texts(*pages_[0], 0, "NoMat"), (std::vector<std::string>{"100", "101"}));
    EXPECT_EQ(Texts(*pages_[1], 0, "NoMat"), std::vector<std::string>{"101"});
    EXPECT_EQ(Texts(*pages_[0], 0, "PrMol"), std::vector<std::string>{"Петър Складов"});
    EXPECT_EQ(Texts(*pages_[1], 0, "PrMol"), std::vector<std::string>{"Гео Южнов"});
    EXPECT_EQ(Texts(*pages_[1], 0, "QRL_ARH"), std::vector<std::string>{"40-1"});
    // The price of the rows' order: by article with 1/703/789/802.
    Setting(1, 703, 789, 802, "1");
    // A second sale is stored after the setting has changed and is printed under its own number,
    // 41.
    StoreSale(41, "PO-77");
    // Makes the indexes start from 0 again for the second print. titles_ is not cleared and is not
    // read after this.
    pages_.clear();
    PrintSale(789, 41);
    ASSERT_EQ(pages_.size(), 2u);
    EXPECT_EQ(Texts(*pages_[0], 0, "NoMat"), (std::vector<std::string>{"100", "101"}));
}

TEST_P(IssueRequestPrints, SaleTitleAfterTheHashOnlyForInvoices) {
    Setting(1, 705, 302, 1, "Искане#Нареждане за товарене");
    StoreSale(42, "PO-77");
    StoreSale(43, "", 729);
    PrintSale(789, 42);
    PrintSale(729, 43);
    // Each sale gives two requests, so 0 and 1 belong to the invoice and 2 and 3 to document 729.
    ASSERT_EQ(pages_.size(), 4u);
    const std::string invoice = Pdf(0, "sale_title_789"), other = Pdf(2, "sale_title_729");
    EXPECT_TRUE(Has(invoice, "Нареждане за товарене")) << invoice;
    EXPECT_FALSE(Has(other, "Нареждане")) << other;
    EXPECT_TRUE(Has(other, "Искане")) << other;
    // The setting replaces the default title also where only the part before the hash is used.
    EXPECT_FALSE(Has(other, "за отпускане на материали")) << other;
}

TEST_P(IssueRequestPrints, FoodBusinessFormOnlyWithTheVeterinaryNumber) {
    // These two settings alone do not bring the food business form; the first print below is still
    // the ordinary one.
    Setting(1, 703, 789, 303, "1");
    Setting(1, 703, 789, 304, "1");
    StoreSale(44, "PO-77");
    PrintSale(789, 44);
    ASSERT_EQ(pages_.size(), 2u);
    std::string pdf = Pdf(0, "sale_ordinary");
    EXPECT_FALSE(Has(pdf, "Годно до")) << pdf;
    EXPECT_FALSE(Has(pdf, "Място на товарене")) << pdf;
    EXPECT_TRUE(Has(pdf, "120.00")) << pdf;

    // The same stored sale is printed again with only the firm data changed, so the difference
    // between the two prints comes from there.
    common::CurrentSession().FirmData["vetnom"] = "BG2201-77";
    common::CurrentSession().FirmData["f_bulstat"] = "121212121";
    pages_.clear();
    PrintSale(789, 44);
    ASSERT_EQ(pages_.size(), 2u);
    pdf = Pdf(0, "sale_food");
    for (const char* t : {"Годно до", "Партида / Наименование", "Произход", "Клас",
                          "Ветеринарен рег. номер:", "BG2201-77", "ЕИК:121212121",
                          "Място на товарене:Варна", "PO-77"})
        EXPECT_TRUE(Has(pdf, t)) << t << "\n" << pdf;
    // The value column holds the quantity; no value prints.
    EXPECT_EQ(Texts(*pages_[0], 0, "ValueE"), (std::vector<std::string>{"10.000", "1.000"}));
    EXPECT_FALSE(Has(pdf, "120.00")) << pdf;
    KeepPng(*pages_[0], "sales_issue_request_food");
}

TEST_P(IssueRequestPrints, FoodBusinessFormWithoutOrderNamesTheVehicleLine) {
    common::CurrentSession().FirmData["vetnom"] = "BG2201-77";
    // The empty order number is what changes the form here: the line for the vehicle appears and
    // "Отпуснал:" does not. Settings 303 and 304 are not made, so the veterinary number alone is
    // enough for the place of loading.
    StoreSale(45, "");
    PrintSale(789, 45);
    ASSERT_EQ(pages_.size(), 2u);
    const std::string pdf = Pdf(0, "sale_food_no_order");
    EXPECT_TRUE(Has(pdf, "Място на товарене:Варна")) << pdf;
    EXPECT_TRUE(Has(pdf, "Транспортно с-во №:")) << pdf;
    EXPECT_TRUE(Has(pdf, "Място на получаване:")) << pdf;
    EXPECT_FALSE(Has(pdf, "Отпуснал:")) << pdf;
}

TEST_P(IssueRequestPrints, SaleWithoutDataSaysNotFound) {
    // No sale is stored under 4242-1.
    PrintSale(789, 4242);
    EXPECT_TRUE(pages_.empty());
    EXPECT_EQ(driver_.LastMessage(), "NotFound");
    // Archive numbers beyond the server's 32 bits name no document.
    PrintSalesIssueRequest(core::EncodeDate(2024, 3, 14), 789, std::int64_t{1} << 40, 1);
    // Cut to 32 bits, 1 << 40 would be 0 and could name another document, so such a number must
    // end without a print.
    EXPECT_TRUE(pages_.empty());
}

TEST_P(IssueRequestPrints, RouterPrintsTheRequestAfterASave) {
    StoreRequest(302, 370);
    StoreRequest(3021, 371);
    // The date gives the year and month under which the requests are stored, and 12 and 370 are
    // their archive number. The "55" is not the number stored in the head.
    PrintPostedDocument(302, 1, "55", core::EncodeDate(2026, 12, 15), 12, 370);
    PrintPostedDocument(3021, 1, "55", core::EncodeDate(2026, 12, 15), 12, 371);
    ASSERT_EQ(pages_.size(), 2u);
    EXPECT_EQ(titles_[0], "ИСКАНЕ ЗА ОТПУСКАНЕ НА МАТЕРИАЛИ");
    EXPECT_EQ(Texts(*pages_[1], 0, "Qr1"), std::vector<std::string>{"П Р О Т О К О Л"});
}

// A TEST_P suite runs only once it is instantiated; this line does so for both modes.
PELVA_BOTH_MODES(IssueRequestPrints);

} // namespace issue_request_prints_test
} // namespace printing
