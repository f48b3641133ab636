// The receivables provisions report: the provisions of each receivable at the end of the month
// before and of the chosen month from the archive balances of the provisions account, the kinds
// of change, the merge per customer and invoice, the work tables and the printed page.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cash/CashFeatures.h"
#include "cash/ProvisionLines.h"
#include "cash/tests/CashReportModes.h"
#include "common/ClientSession.h"
#include "common/WorkSession.h"
#include "documents/EntryWrappers.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/report/Output.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/Report.h"
#include "platform/ui/TProgressForm.h"
#include "reporting/ReportStepInstall.h"
#include "reporting/TPreview_form.h"
#include "reporting/TSpravkaInfoForm.h"
#include "testing/ReportTestUtil.h"

namespace cash {
namespace provisions_report_test {

// Balance rows: account, customer, invoice, group, opening debit/credit and, per month, the
// debit and credit turnovers given as {month, debit, credit}.
struct Turnover {
    // 1 to 12; it is pasted into the column names, so 3 fills DtM3 and KtM3. A month given twice
    // keeps the last figures.
    int month;
    double dt, kt;
};
struct Balance {
    std::string an1, an2, an3;
    // A provision is a credit balance, credit minus debit, so an opening debit makes it negative.
    double dtNach, ktNach;
    std::vector<Turnover> months;
};

// Builds an in-memory table with the balance columns that ProvisionLines() reads, so the
// calculation is tested without a server. The caller owns the result.
std::unique_ptr<data::MemTable> Balances(const std::vector<Balance>& rows) {
    auto out = std::make_unique<data::MemTable>();
    data::MemTable& t = *out;
    for (const char* f : {"Smetka", "An1", "An2", "An3", "An4", "An5"})
        t.AddFieldDef(f, data::FieldType::String, 30);
    t.AddFieldDef("DtNach", data::FieldType::Float);
    t.AddFieldDef("KtNach", data::FieldType::Float);
    for (int m = 1; m <= 12; ++m) {
        t.AddFieldDef("DtM" + std::to_string(m), data::FieldType::Float);
        t.AddFieldDef("KtM" + std::to_string(m), data::FieldType::Float);
    }
    // The field list must be complete before this call; the rows come after it.
    t.CreateDataSet();
    for (const Balance& b : rows) {
        t.Append();
        t.FieldByName("Smetka").SetAsString("491");
        t.FieldByName("An1").SetAsString(b.an1);
        t.FieldByName("An2").SetAsString(b.an2);
        t.FieldByName("An3").SetAsString(b.an3);
        t.FieldByName("DtNach").SetAsFloat(b.dtNach);
        t.FieldByName("KtNach").SetAsFloat(b.ktNach);
        // Months that are not listed keep their columns unset, and the tests below rely on those
        // counting as zero.
        for (const Turnover& m : b.months) {
            t.FieldByName("DtM" + std::to_string(m.month)).SetAsFloat(m.dt);
            t.FieldByName("KtM" + std::to_string(m.month)).SetAsFloat(m.kt);
        }
        t.Post();
    }
    return out;
}

// Coming from exactly 0, a positive figure is new (1) and zero or less is nothing (0). From any
// other figure the two are compared: higher is 2, lower 3, equal 4. So -5 -> 0 is an increase, not
// a new provision, and 0 -> 0 is kind 0, not 4.
TEST(ProvisionKinds, ByThePreviousAndCurrentProvision) {
    const struct {
        double p0, p1;
        int kind;
    } cases[] = {{0, 0, 0},    {0, -10, 0}, {0, 120, 1}, {50, 80, 2},
                 {120, 80, 3}, {-5, 0, 2},  {80, 80, 4}};
    for (const auto& c : cases)
        EXPECT_EQ(ProvisionKind(c.p0, c.p1), c.kind) << c.p0 << " -> " << c.p1;
}

TEST(ProvisionLines, TheMonthBeforeAndTheMonthRoundedUp) {
    // For month 3 the first figure is the opening balance plus January and February, and the
    // second adds March. Invoice 101 opens at 120 and has a March debit of 40, so it goes from 120
    // to 80.
    auto rows = Balances({{"15", "100", "2", 0, 0, {{3, 0, 120}}},
                          {"15", "101", "2", 0, 120, {{3, 40, 0}}},
                          // Turnovers after the month do not count; a debit balance is negative.
                          {"16", "200", "1", 0, 0, {{2, 10, 0}, {4, 0, 500}}},
                          // Rounded up towards plus infinity, a negative figure too.
                          {"17", "300", "1", 0, 10.001, {{3, 10.005, 0}}}});
    // The mask gives the rounding step, here two decimals.
    const auto lines = ProvisionLines(*rows, 3, "0.00");
    // One line per balance row in the table's order; joining rows of one receivable is a separate
    // step.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].NDost, "15");
    EXPECT_EQ(lines[0].NDoc, "100");
    EXPECT_EQ(lines[0].GrupaProv, "2");
    EXPECT_DOUBLE_EQ(lines[0].Prov0, 0);
    EXPECT_DOUBLE_EQ(lines[0].Prov1, 120);
    EXPECT_DOUBLE_EQ(lines[0].Razlika, 120);
    EXPECT_EQ(lines[0].Grupa, 1);
    EXPECT_DOUBLE_EQ(lines[1].Prov0, 120);
    EXPECT_DOUBLE_EQ(lines[1].Prov1, 80);
    // Current minus previous, so a decrease is negative: 80 - 120 = -40.
    EXPECT_DOUBLE_EQ(lines[1].Razlika, -40);
    EXPECT_EQ(lines[1].Grupa, 3);
    // The February debit of 10 falls before the month, so both figures are -10; the April credit
    // of 500 is ignored.
    EXPECT_DOUBLE_EQ(lines[2].Prov0, -10);
    EXPECT_DOUBLE_EQ(lines[2].Prov1, -10);
    EXPECT_EQ(lines[2].Grupa, 4);
    // 10.001 goes up to the next cent, 10.01.
    EXPECT_DOUBLE_EQ(lines[3].Prov0, 10.01);
    // 10.001 - 10.005 = -0.004, which goes up to 0 and not down to -0.01.
    EXPECT_DOUBLE_EQ(lines[3].Prov1, 0);
    EXPECT_EQ(lines[3].Grupa, 3);
}

TEST(ProvisionLines, JanuaryComparesWithTheOpeningBalance) {
    // No month precedes January, so the opening 70 is the previous figure itself; adding 30 gives
    // 100, and December's 1000 is left out.
    auto rows = Balances({{"15", "100", "2", 0, 70, {{1, 0, 30}, {12, 0, 1000}}}});
    const auto lines = ProvisionLines(*rows, 1, "0.00");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_DOUBLE_EQ(lines[0].Prov0, 70);
    EXPECT_DOUBLE_EQ(lines[0].Prov1, 100);
    EXPECT_EQ(lines[0].Grupa, 2);
}

TEST(MergeProvisionLines, OneLinePerReceivableWithTheHigherKind) {
    // The first two rows are one receivable split over two provision groups. Customer 18 has the
    // same invoice number, which must not join him to customer 17.
    auto rows = Balances({{"17", "300", "3", 0, 0, {{3, 0, 30}}},           // 0 -> 30: new
                          {"17", "300", "1", 0, 50, {}},                    // 50 -> 50: unchanged
                          {"18", "300", "3", 0, 0, {{1, 0, 5}, {2, 5, 0}}}, // all zero
                          {"17", "301", "3", 0, 0, {{3, 0, 1}}}});
    const auto merged = MergeProvisionLines(ProvisionLines(*rows, 3, "0.00"));
    ASSERT_EQ(merged.size(), 3u);
    EXPECT_EQ(merged[0].NDost, "17");
    EXPECT_EQ(merged[0].NDoc, "300");
    // The amounts are added up: 0 + 50 before and 30 + 50 now.
    EXPECT_DOUBLE_EQ(merged[0].Prov0, 50);
    EXPECT_DOUBLE_EQ(merged[0].Prov1, 80);
    EXPECT_DOUBLE_EQ(merged[0].Razlika, 30);
    // The higher of kinds 1 and 4 is kept. It is not worked out again from the sums, where 50 ->
    // 80 would be kind 2.
    EXPECT_EQ(merged[0].Grupa, 4);
    // This is the group of the kind 4 row, not that of the row that came first.
    EXPECT_EQ(merged[0].GrupaProv, "1");
    EXPECT_TRUE(merged[0].View);
    EXPECT_EQ(merged[1].NDost, "18");
    // Credit 5 in January and debit 5 in February leave nothing in either month. The line stays in
    // the result but is marked as not shown.
    EXPECT_FALSE(merged[1].View);
    // Lines keep the order in which their receivables first appear, so 17/301 follows 18/300.
    EXPECT_EQ(merged[2].NDoc, "301");
    EXPECT_TRUE(merged[2].View);
}

// Runs the whole report with scripted windows. Answer() and CatchPreview() register handlers
// before the run, and the handlers copy what they see into the members below, because the windows
// are gone when the run returns.
class ProvisionsReport : public CashReportModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        // Only invoices 100, 101 and 102 are balances of account 491 in 2012. The others each
        // differ in one respect, the year, the account or the table, and carry odd amounts such as
        // 777 that would stand out in the totals.
        server.FirmExec(
            "INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES (6, 67, 700, "
            "0, '491');"
            "INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text) VALUES ('15', 'Клиент Петров'),"
            " ('16', 'Клиент Иванов');"
            "INSERT INTO DBKart.ProviziiGrupi (Grupa, Text_text, Percent) VALUES"
            " ('2', 'Просрочени над 180 дни', 50);"
            "INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, An3, KtNach, DtM3, KtM3) VALUES"
            " (2012, '491', '15', '100', '2', 0, 0, 120),"
            " (2012, '491', '15', '101', '2', 120, 40, 0),"
            " (2012, '491', '16', '102', '2', 0, 0, 0),"
            " (2011, '491', '16', '103', '2', 0, 0, 777),"
            " (2012, '411', '16', '104', '2', 0, 0, 555);"
            // Postings still in the daily array do not count.
            "INSERT INTO DbSysD.S_AMS_D (Godina, Smetka, An1, An2, An3, KtM3) VALUES"
            " (2012, '491', '16', '105', '2', 999);");
    }
    void SetUp() override {
        CashReportModes::SetUp();
        // The report's figures are expected with two decimals, so the session's mask is fixed
        // here.
        common::CurrentSession().AmountMask = "0.00";
        reporting::InstallPreviewWindow();
    }
    // Answers the year, the month and the summary window. The values are captured by copy, as the
    // handlers run after this function returns.
    void Answer(int year, int month) {
        driver_.OnModal("TFormGod", [this, year](ui::Form& f) {
            driver_.SetText(*f.FindControl("GodCB"), std::to_string(year));
            driver_.Click(*f.FindControl("OkBtn"));
        });
        driver_.OnModal("TFormMes", [this, month](ui::Form& f) {
            driver_.SetText(*f.FindControl("MesCB"), std::to_string(month));
            driver_.Click(*f.FindControl("OkBtn"));
        });
        driver_.OnModal("TFormSprCr", [this](ui::Form& f) {
            // The chosen parameters can be read only while this window is open; after the run
            // ReportInfoWindow() is null.
            if (reporting::TSpravkaInfoForm* info = reporting::ReportInfoWindow())
                for (int r = 0; r < info->InfoSG.RowCount(); ++r)
                    rows_.push_back(info->InfoSG.Cells(0, r) + "=" + info->InfoSG.Cells(1, r));
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    }
    // Takes the caption, the text and the labelled items from the preview and closes it with Esc
    // so that the report can finish.
    void CatchPreview() {
        driver_.OnModal("Preview_form", [this](ui::Form& f) {
            auto& p = dynamic_cast<reporting::TPreview_form&>(f);
            caption_ = f.Caption();
            // Without prepared pages only the caption is recorded, and the text checks then fail
            // on an empty string.
            if (p.QR && p.QR->Prepared()) {
                const auto pages = p.QR->Prepared();
                text_ = PrintedText(*pages, dir_.File("provisions.pdf"));
                // Items are gathered label by label, then page by page, so the expected list shows
                // both customers first, then both previous figures, and so on.
                for (const char* name : {"KlientL", "Prov0L", "Prov1L", "RazlikaL", "GrupaL",
                                         "GrProvL", "SProv1", "SRazlika"})
                    for (int page = 0; page < pages->PageCount(); ++page)
                        for (const auto* item : pages->FindItems(page, name))
                            items_.push_back(std::string(name) + "=" + item->Text);
            }
            driver_.PressKey(f, ui::VK_ESCAPE);
        });
    }
    bool Has(const std::string& what) const { return text_.find(what) != std::string::npos; }

    std::vector<std::string> rows_, items_;
    std::string caption_, text_;
};

TEST_P(ProvisionsReport, MarchOfTheArchiveBalancesByKindAndGroup) {
    // Must come before the run, which opens its windows one after another and waits for each.
    Answer(2012, 3);
    CatchPreview();
    documents::EntryTargets().RunProvisionsReport("895. Справка за провизиите", 3, 305, 895);
    EXPECT_EQ(rows_, (std::vector<std::string>{"Година=2012", "Месец=3"}));
    EXPECT_EQ(caption_, "895. Справка за провизиите");
    EXPECT_TRUE(Has("Справка за провизирането на вземания")) << text_;
    // The month is printed without a leading zero.
    EXPECT_TRUE(Has("за : 3.2012 г.")) << text_;
    EXPECT_TRUE(Has("Група:")) << text_;
    EXPECT_TRUE(Has("Група провизии:")) << text_;
    // The totals under it are 120 + 80 = 200 for the current provisions and 120 - 40 = 80 for the
    // difference.
    EXPECT_TRUE(Has("Общо:")) << text_;
    // Kind 1 (new) before kind 3 (decreased); the zero receivable and the daily array's, the
    // other year's and the other account's rows are not there.
    EXPECT_EQ(items_,
              (std::vector<std::string>{
                  "KlientL=15 - Клиент Петров", "KlientL=15 - Клиент Петров", "Prov0L=0.00",
                  "Prov0L=120.00", "Prov1L=120.00", "Prov1L=80.00", "RazlikaL=120.00",
                  "RazlikaL=-40.00", "GrupaL=1 - Нова провизия", "GrupaL=3 - Намалена провизия",
                  "GrProvL=2 - Просрочени над 180 дни - 50%",
                  "GrProvL=2 - Просрочени над 180 дни - 50%", "SProv1=200.00", "SRazlika=80.00"}));
    // Neither the progress window nor the summary window may stay open after the report.
    EXPECT_EQ(ui::ProgressForm(), nullptr);
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);

    // The work tables stay in the session's Temp: every balance row, one line per receivable.
    auto& db = common::WorkSession().Db();
    // Three balance rows were read, the zero one of invoice 102 among them; it is only the View
    // mark that leaves two lines to print.
    EXPECT_EQ(db.QueryValue("SELECT COUNT(*) FROM temp.Spr895Z").AsInteger(), 3);
    EXPECT_EQ(db.QueryValue("SELECT COUNT(*) FROM temp.Spr895 WHERE View").AsInteger(), 2);
    // From 120 to 80 is a decrease, so the stored kind is 3.
    EXPECT_EQ(db.QueryValue("SELECT Grupa FROM temp.Spr895 WHERE NDost = '15' AND NDoc = '101'")
                  .AsInteger(),
              3);
}

TEST_P(ProvisionsReport, AYearWithoutBalancesIsAWarning) {
    // No balances are seeded for 2013.
    Answer(2013, 3);
    // Registered although no preview is expected: the empty caption checked below shows that it
    // did not open.
    CatchPreview();
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    documents::EntryTargets().RunProvisionsReport("895. Справка за провизиите", 3, 305, 895);
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни за справката!");
    EXPECT_TRUE(caption_.empty());
    // The summary window must be released on this early way out too.
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
}

// Parameterized tests run only when instantiated, so without this line the report tests of the
// fixture would not be executed; the plain TEST cases above do not depend on it.
PELVA_BOTH_MODES(ProvisionsReport);

} // namespace provisions_report_test
} // namespace cash
