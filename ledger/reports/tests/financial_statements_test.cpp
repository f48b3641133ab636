// The balance sheet and the income statement: builds from a definition table through the server
// in both modes, literals, correctives and totals, the captions by language, the layouts and the
// wizard's steps.
#include <gtest/gtest.h>

#include "common/CatalogLookupImpl.h"
#include "common/ClientSession.h"
#include "ledger/posting/FinancialStatements.h"
#include "ledger/reports/statements/AnnexReports.h"
#include "ledger/reports/statements/FinancialStatementPreviews.h"
#include "ledger/reports/statements/FinancialStatementWizards.h"
#include "ledger/reports/statements/TOtcDa.h"
#include "ledger/reports/statements/TOtcWZP.h"
#include "ledger/reports/statements/TOtchPP_NEW.h"
#include "platform/data/MemTable.h"
#include "platform/report/Output.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/Report.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/RadioChoiceForms.h"
#include "reporting/TPreview_form.h"
#include "reporting/TSpravkaInfoForm.h"
#include "testing/FirmModes.h"
#include "testing/FirmSettings.h"
#include "testing/ReportTestUtil.h"
#include "testing/YearMonthAnswers.h"

namespace ledger {
namespace financial_statements_test {

// One preview as it was caught on the screen. The shared pointer keeps the prepared pages readable
// after the preview form has closed; it is null when the form carried no report.
struct Shown {
    std::string Caption;
    std::shared_ptr<report::PreparedPages> Pages;
};

// Shares one small ledger between the tests. A test adds its definition rows, runs a build or a
// preview, and then reads the built rows through Cell or the printed items through Texts and
// Caption.
class Statements : public testkit::FirmModes {
protected:
    // The base class goes first, because the statements below already need its firm databases. The
    // amount mask of two decimals decides both the rounding of the items and the printed form,
    // such as "9500.00".
    void SetUp() override {
        FirmModes::SetUp();
        common::CurrentSession().AmountMask = "0.00";
        common::CurrentSession().FirmData["f_text"] = "Пелва ООД";
        common::CurrentSession().FirmData["fschet_text"] = "Мария Петрова";
        // Balances at 30.06.2012: 204 Dt 10000, 2414 Kt 3000, 304 Dt 2500, 101 Kt 9500; the
        // July turnover of 204 lies past the month. Closing of 2011: 204 Dt 8000, 2414 Kt 2000,
        // 304 Dt 1000, 101 Kt 7000.
        Exec("INSERT INTO DbSysA.S_OV_A (Godina, Smetka, BelS, DtNach, KtNach, DtM2, KtM4, DtM6, "
             "DtM7, KtM1) VALUES "
             "(2012, '204', 0, 8000, 0, 2000, 0, 0, 500, 0),"
             "(2012, '2414', 0, 0, 2000, 0, 1000, 0, 0, 0),"
             "(2012, '304', 0, 1000, 0, 0, 0, 1500, 0, 0),"
             "(2012, '101', 0, 0, 7000, 0, 0, 0, 0, 2500),"
             "(2011, '204', 0, 0, 0, 8000, 0, 0, 0, 0),"
             "(2011, '2414', 0, 0, 0, 0, 2000, 0, 0, 0),"
             "(2011, '304', 0, 0, 0, 0, 0, 1000, 0, 0),"
             "(2011, '101', 0, 0, 0, 0, 0, 0, 0, 7000)");
        // Makes 2414 the corrective of 204: an item that names 204 gets the balance of 2414 in its
        // corrective column without naming it.
        Exec("INSERT INTO DBSys.SKor (SmStr, Korektiv) VALUES ('204', '2414')");
        common::SetCatalogLookup(&lookup_);
    }
    // The lookup is a member of this fixture, so the global pointer to it must be cleared before
    // the fixture is destroyed, or later code would follow a dangling pointer.
    void TearDown() override {
        common::SetCatalogLookup(nullptr);
        report::SetPageSpool(nullptr);
        FirmModes::TearDown();
    }

    void DefineBalance(const std::string& machines = "204") {
        Exec("DELETE FROM DBSys.balansF");
        Server().OpenFirm()->Db().Execute(
            "INSERT INTO DBSys.balansF (RowId, ARazd, AEngRazd, AId, AInSum, AOtchSt, PRazd, "
            "POtchSt) VALUES (1, 'Дълготрайни активи', 'Fixed assets', '10', '', '', '', ''),"
            "(2, 'Машини', 'Machines', '', '10', ?, '', ''),"
            "(3, 'Стоки', 'Goods', '', '10', '304', '', ''),"
            "(4, '', '', '', '', '', 'Капитал', '-101')",
            {machines});
    }

    // Registers an answer for one preview, so call it again before each further one. The pages are
    // taken before Escape closes the form.
    void CatchPreview() {
        driver_.OnModal("Preview_form", [this](ui::Form& f) {
            auto& p = dynamic_cast<reporting::TPreview_form&>(f);
            shown_.push_back({f.Caption(), p.QR ? p.QR->Prepared() : nullptr});
            driver_.PressKey(f, ui::VK_ESCAPE);
        });
    }
    // Collects the texts of the items with this name from the latest preview, in page order; page
    // counts from 0 and -1 means all pages. At least one preview with pages must have been caught,
    // because the last entry is dereferenced unchecked.
    std::vector<std::string> Texts(const std::string& name, int page = -1) const {
        std::vector<std::string> out;
        const report::PreparedPages& pages = *shown_.back().Pages;
        for (int p = 0; p < pages.PageCount(); ++p)
            if (page < 0 || p == page)
                for (const report::PageItem* it : pages.FindItems(p, name))
                    out.push_back(it->Text);
        return out;
    }
    // Reads the first such item on the first page. A missing item and an item with an empty text
    // both give "", so an absence has to be tested through Texts.
    std::string Caption(const std::string& name) const {
        const auto t = Texts(name, 0);
        return t.empty() ? std::string() : t.front();
    }

    // Builds for 2012 and returns null when the build is refused. A setting of -1 reads balansF,
    // while a positive one counts through the records of BalNastr from 1.
    std::unique_ptr<data::MemTable> Balance(int month = 6, int setting = -1, int language = 1) {
        std::unique_ptr<data::MemTable> rows;
        std::string title;
        if (!LoadBalanceSheet(2012, month, "*", setting, language, rows, title))
            return nullptr;
        return rows;
    }
    // Turnovers of 501 and 503 for the cash flow: debit January-March 2012 4000 (April past the
    // month), credit 2500; 2011 debit 3000, credit 2000; 503 debit 2011 777.
    void CashFlowTurnovers() {
        // The April debit of 900 is there to be left out: a build for March must give 1500 + 2500
        // = 4000 and not 4900.
        Exec("INSERT INTO DbSysA.S_OV_A (Godina, Smetka, BelS, DtM1, DtM3, DtM4, KtM2, KtM3) "
             "VALUES (2012, '501', 0, 1500, 2500, 900, 2000, 500),"
             "(2011, '501', 0, 1000, 2000, 0, 2000, 0),"
             "(2011, '503', 0, 777, 0, 0, 0, 0)");
    }
    // Moves the cursor of rows to the line it reads, and some tests go on to read a text field
    // from that same line. A missing RowId is reported as a failure, but the value then comes from
    // whatever record is current; ASSERT cannot be used here because the function returns a value.
    static double Cell(data::MemTable& rows, int rowId, const char* field) {
        EXPECT_TRUE(rows.Locate("RowId", {data::Value(rowId)})) << rowId;
        return rows.FieldByName(field).AsFloat();
    }

    // Grows through a test, so an unchanged size after a later run shows that no further preview
    // opened.
    std::vector<Shown> shown_;
    reporttest::TempDir dir_;
    common::CatalogLookupImpl lookup_; // the unit and branch steps check their codes with it
};

TEST_P(Statements, BalanceSheetWithCorrectiveAndTotalAboveItsLines) {
    DefineBalance();
    auto rows = Balance();
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->RecordCount(), 4);
    struct Case {
        int Row;
        const char* Field;
        double Value;
    };
    const Case cases[] = {
        {2, "AOtchSt", 10000}, {2, "AKor", -3000},    {2, "ABalSt", 7000},  {2, "APrgSt", 8000},
        {2, "APrgKor", -2000}, {2, "APrG", 6000},     {3, "AOtchSt", 2500}, {3, "AKor", 0},
        {3, "APrG", 1000},     {1, "AOtchSt", 12500}, {1, "AKor", -3000},   {1, "ABalSt", 9500},
        {1, "APrgSt", 9000},   {1, "APrG", 7000},     {4, "POtchSt", 9500}, {4, "PBalSt", 9500},
        {4, "PPrgSt", 7000},   {4, "PPrG", 7000},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Cell(*rows, c.Row, c.Field), c.Value) << c.Row << " " << c.Field;
    ASSERT_TRUE(rows->Locate("RowId", {data::Value(2)}));
    EXPECT_EQ(rows->FieldByName("ARazd").AsString(), "Машини");
    // English line texts with language 2.
    rows = Balance(6, -1, 2);
    // A build with another language returns a new set of rows, and its cursor must be placed anew.
    ASSERT_TRUE(rows);
    ASSERT_TRUE(rows->Locate("RowId", {data::Value(2)}));
    EXPECT_EQ(rows->FieldByName("ARazd").AsString(), "Machines");
}

TEST_P(Statements, LiteralAmountsAndTheirErrors) {
    // The part before ";" is the current year's figure and the part after it the preceding year's.
    // No account is named, so there is no corrective, and the total becomes 800.50 + 2500 =
    // 3300.50.
    DefineBalance("$800.50;650");
    auto rows = Balance();
    ASSERT_TRUE(rows);
    EXPECT_DOUBLE_EQ(Cell(*rows, 2, "AOtchSt"), 800.50);
    EXPECT_DOUBLE_EQ(Cell(*rows, 2, "APrgSt"), 650);
    EXPECT_DOUBLE_EQ(Cell(*rows, 2, "AKor"), 0);
    EXPECT_DOUBLE_EQ(Cell(*rows, 2, "ABalSt"), 800.50);
    EXPECT_DOUBLE_EQ(Cell(*rows, 1, "AOtchSt"), 3300.50);

    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    // The four ways to break the form: no figure for the preceding year, a figure with a letter,
    // an empty current figure, and one part too many. Each stops the whole build, and the message
    // quotes the item and its line.
    for (const char* bad : {"$800.50", "$12a;3", "$;5", "$1;2;3"}) {
        DefineBalance(bad);
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        EXPECT_FALSE(Balance()) << bad;
        EXPECT_EQ(driver_.LastMessage(),
                  std::string("Невалидна стойност '") + bad + "' на ред 2 в balansF");
    }
}

TEST_P(Statements, MissingEmptyOrUnsafeDefinitionTableIsRefused) {
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    // No definition rows have been added yet, and a table without rows is refused with the same
    // message as one that cannot be read.
    EXPECT_FALSE(Balance());
    EXPECT_EQ(driver_.LastMessage(), "Грешка при опит за достъп до таблицата balansF");
    Exec("INSERT INTO DBSys.BalNastr (NastrName, TbName, Title, Lang) VALUES "
         "('Лоша', 'balansF; DROP TABLE SKor', '', ''), ('Няма я', 'NoSuchTable', '', '')");
    // Setting 1 holds a name that is more than a table name, setting 2 names a table that does not
    // exist, and setting 3 lies past the two records. All of them must end in the access message.
    for (int setting : {1, 2, 3}) {
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        EXPECT_FALSE(Balance(6, setting));
        // rfind with position 0 tests for a prefix, so the table name at the end may differ.
        EXPECT_EQ(driver_.LastMessage().rfind("Грешка при опит за достъп до таблицата ", 0), 0u)
            << driver_.LastMessage();
    }
    // SKor still has the one row from SetUp, which shows that the DROP in the setting's name was
    // not run.
    EXPECT_DOUBLE_EQ(Number("SELECT COUNT(*) FROM DBSys.SKor"), 1);
}

TEST_P(Statements, SettingRecordGivesTableAndTitle) {
    // The second setting names the firm's definition table under a title of its own.
    Exec("INSERT INTO DBSys.balansF (RowId, ARazd, AOtchSt) VALUES (1, 'Стоки', '304')");
    Exec("INSERT INTO DBSys.BalNastr (NastrName, TbName, Title, Lang) VALUES "
         "('Основна', 'OtchF', '', ''), ('Втора', 'balansF', 'Баланс на клона', '')");
    std::unique_ptr<data::MemTable> rows;
    std::string title;
    // Setting 2 takes the second record with its own title. The one row and its 1000 + 1500 = 2500
    // come from balansF, while the first record points to OtchF, where this test puts nothing.
    ASSERT_TRUE(LoadBalanceSheet(2012, 6, "*", 2, 1, rows, title));
    EXPECT_EQ(title, "Баланс на клона");
    EXPECT_EQ(rows->RecordCount(), 1);
    EXPECT_DOUBLE_EQ(Cell(*rows, 1, "AOtchSt"), 2500);
}

TEST_P(Statements, AnalyticItemsReadLevaRowsOnly) {
    // The two rows differ in BelS and amount only, so reading both would give 477 instead of 400.
    Exec("INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, BelS, DtNach) VALUES "
         "(2012, '503', '1', 0, 400), (2012, '503', '1', 2, 77)");
    Exec("INSERT INTO DBSys.balansF (RowId, ARazd, AOtchSt) VALUES (1, 'Банка', '503/1')");
    auto rows = Balance();
    ASSERT_TRUE(rows);
    EXPECT_DOUBLE_EQ(Cell(*rows, 1, "AOtchSt"), 400);
}

TEST_P(Statements, IncomeStatementPeriodsAndRevenueTotal) {
    // The opening 50 and the August 300 of 602 must both stay out: the period of an income
    // statement is its turnover up to the month, 700 + 500 = 1200. The preceding year gives 400 +
    // 500 = 900 in the same way.
    Exec("INSERT INTO DbSysA.S_OV_A (Godina, Smetka, BelS, DtNach, DtM2, DtM5, DtM8, KtM3) VALUES "
         "(2012, '602', 0, 50, 700, 500, 300, 0), (2011, '602', 0, 0, 400, 500, 0, 0),"
         "(2012, '702', 0, 0, 0, 0, 0, 3000), (2011, '702', 0, 0, 0, 0, 0, 2000),"
         "(2012, '703', 0, 0, 0, 0, 0, 1000)");
    Exec("INSERT INTO DBSys.OtchF (RowId, RIme, RTekG, PIme, PId, PInSum, PTekG) VALUES "
         "(1, 'Разходи за услуги', 'G602', 'Приходи', '20', '', ''),"
         "(2, '', '', 'Продажби', '', '20', 'GK702'),"
         "(3, '', '', 'Други', '', '20', '-G703')");
    std::unique_ptr<data::MemTable> rows;
    ASSERT_TRUE(LoadIncomeStatement(2012, 6, "*", 0, 1, "", rows));
    ASSERT_EQ(rows->RecordCount(), 3);
    EXPECT_DOUBLE_EQ(Cell(*rows, 1, "RTekG"), 1200);
    EXPECT_DOUBLE_EQ(Cell(*rows, 1, "RPrG"), 900);
    EXPECT_DOUBLE_EQ(Cell(*rows, 1, "PTekG"), 4000);
    EXPECT_DOUBLE_EQ(Cell(*rows, 1, "PPrG"), 2000);
    EXPECT_EQ(rows->FieldByName("RIme").AsString(), "Разходи за услуги");
}

TEST(StatementTotals, EntriesAreWholeTextsWithTheirSigns) {
    struct Case {
        const char* List;
        const char* Id;
        int Sign;
        bool Matched;
    };
    // The result is the sum of the signs of the entries equal to the id, so "10,10" gives 2.
    // "10,-10" gives 0 and is still a match, which is why matched is reported apart from the sign.
    // Entries are not trimmed, "100" does not contain "10", and an empty id matches no empty
    // entry.
    const Case cases[] = {
        {"10,-20", "10", 1, true}, {"10,-20", "20", -1, true}, {" 10", "10", 0, false},
        {"100", "10", 0, false},   {"10,10", "10", 2, true},   {"10,-10", "10", 0, true},
        {"", "10", 0, false},      {",,", "", 0, false},
    };
    for (const auto& c : cases) {
        bool matched = false;
        EXPECT_EQ(TotalListSign(c.List, c.Id, matched), c.Sign) << c.List << " / " << c.Id;
        EXPECT_EQ(matched, c.Matched) << c.List << " / " << c.Id;
    }
}

TEST(StatementTotals, CrossSideTotalTakesCurrentYearAndBalanceValue) {
    // The first record is the empty total, the second an asset line and the third a liability line
    // that both name the id 1.
    data::MemTable t;
    for (const char* f : {"AOtchSt", "AKor", "ABalSt", "APrgSt", "APrgKor", "APrG", "POtchSt",
                          "PBalSt", "PPrgSt", "PPrG"})
        t.AddFieldDef(f, data::FieldType::Float);
    t.AddFieldDef("AInSum", data::FieldType::String, 60);
    t.AddFieldDef("PInSum", data::FieldType::String, 60);
    t.CreateDataSet();
    t.AppendRecord({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "", ""});
    t.AppendRecord({100, -10, 90, 80, -5, 75, 0, 0, 0, 0, "1", ""});
    t.AppendRecord({0, 0, 0, 0, 0, 0, 40, 40, 30, 30, "", "1"});
    t.First();
    // Writes into the current record, so the cursor has to stand on the total before the call; it
    // is set back afterwards to read the result.
    SumIntoBalanceTotal(t, 'A', "1");
    t.First();
    // The liability line adds its 40 to the statement value, 100 + 40 = 140, and to the balance
    // value, 90 + 40 = 130. It has no corrective, so that stays -10, and its 30 for the preceding
    // year is not carried across: 80 and 75 come from the asset line alone.
    EXPECT_DOUBLE_EQ(t.FieldByName("AOtchSt").AsFloat(), 140);
    EXPECT_DOUBLE_EQ(t.FieldByName("AKor").AsFloat(), -10);
    EXPECT_DOUBLE_EQ(t.FieldByName("ABalSt").AsFloat(), 130);
    EXPECT_DOUBLE_EQ(t.FieldByName("APrgSt").AsFloat(), 80);
    EXPECT_DOUBLE_EQ(t.FieldByName("APrG").AsFloat(), 75);
}

TEST(StatementTotals, SectionTotalsSkipOtherSections) {
    data::MemTable t;
    t.AddFieldDef("TekG", data::FieldType::Float);
    t.AddFieldDef("P16", data::FieldType::Float);
    t.AddFieldDef("OInSum", data::FieldType::String, 60);
    t.CreateDataSet();
    t.AppendRecord({5, 9, ""});
    t.AppendRecord({10, 9, "A"});
    t.AppendRecord({20, 10, "A"});
    t.AppendRecord({7, 9, "-A"});
    t.First();
    // Adds to what the total row already holds: 5 + 10 - 7 = 8. The line of 20 names the same id
    // but has 10 in P16, so it is passed over.
    SumIntoTotalRowInSection(t, "OInSum", "A", "TekG", 9);
    t.First();
    EXPECT_DOUBLE_EQ(t.FieldByName("TekG").AsFloat(), 8);
    // Without the section the line of 20 counts too: 8 + 10 + 20 - 7 = 31. The earlier 8 is kept,
    // so summing the same total twice counts its lines twice.
    SumIntoTotalRow(t, "OInSum", "A");
    t.First();
    EXPECT_DOUBLE_EQ(t.FieldByName("TekG").AsFloat(), 31);
}

// The captions by the setting's language: "eng", a record of BalLang, the Bulgarian default.
TEST_P(Statements, CaptionsByTheSettingsLanguage) {
    // Comes before the previews, because CatchPreview waits for the form of this window.
    reporting::InstallPreviewWindow();
    DefineBalance();
    // The texts of the first record end in 1, so a choice of the wrong record would show at once.
    Exec("INSERT INTO DBSys.BalLang (PG, BALANS, NA, MES, God, Aktiv, PASIV, Razdeli, Suma, "
         "PreGod, TekGod) VALUES ('s.', 'BILANZ1', 'von', 'Monat1', 'Jahr1', 'A1', 'P1', 'R1', "
         "'S1', 'V1', 'L1'), ('S.', 'BILANZ', 'von', 'Monat', 'Jahr', 'AKTIVA', 'PASSIVA', "
         "'Posten', 'Betrag', 'Vorjahr', 'Laufend')");
    CatchPreview();
    PreviewBalanceSheet(2012, 6, "*", -1, 1, "eng");
    ASSERT_EQ(shown_.size(), 1u);
    // The window keeps its Bulgarian caption; the language changes the texts printed on the page.
    EXPECT_EQ(shown_.back().Caption, "БАЛАНС");
    EXPECT_EQ(Caption("QRL"), "BALANCE");
    EXPECT_EQ(Caption("SideL1"), "ASSETS");
    EXPECT_EQ(Caption("SideL2"), "LIABILITIES");
    EXPECT_EQ(Caption("MesGodL"), "Month: 6. Year: 2012");

    CatchPreview();
    // A number as the language picks the record by its place, here the second one.
    PreviewBalanceSheet(2012, 6, "*", -1, 1, "2");
    EXPECT_EQ(Caption("QRL"), "BILANZ");
    EXPECT_EQ(Caption("MesGodL"), "Monat 6. Jahr:2012");
    EXPECT_EQ(Caption("SideL1"), "AKTIVA");
    EXPECT_EQ(Caption("ColL1_1"), "Vorjahr");

    CatchPreview();
    PreviewBalanceSheet(2012, 6, "*", -1, 1, "");
    EXPECT_EQ(Caption("QRL"), "БАЛАНС");
    EXPECT_EQ(Caption("MesGodL"), "към месец 6.2012 година");
    EXPECT_EQ(Caption("SideL1"), "АКТИВ");
    EXPECT_EQ(Texts("ABalSt"), (std::vector<std::string>{"9500.00", "7000.00", "2500.00", "0.00"}));
}

TEST_P(Statements, RefusedBuildShowsNoPreview) {
    reporting::InstallPreviewWindow();
    // This answer is meant to stay unused: had a preview opened, it would have landed in shown_.
    CatchPreview();
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    PreviewBalanceSheet(2012, 6, "*", -1, 1, "");
    EXPECT_TRUE(shown_.empty());
    EXPECT_EQ(driver_.LastMessage(), "Грешка при опит за достъп до таблицата balansF");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    PreviewIncomeStatement(2012, 6, "*", 0, 1, "");
    EXPECT_TRUE(shown_.empty());
    EXPECT_EQ(driver_.LastMessage(), "Грешка при опит за достъп до таблицата OtchF");
}

TEST_P(Statements, IncompleteLinesAreReportedAndPrintEmpty) {
    data::MemTable t;
    t.AddFieldDef("RowId", data::FieldType::Integer);
    t.AddFieldDef("ARazd", data::FieldType::String, 60);
    t.AddFieldDef("PRazd", data::FieldType::String, 60);
    t.AddFieldDef("AOtchSt", data::FieldType::Float);
    t.CreateDataSet();
    t.AppendRecord({1, "Машини", "", 5});
    // An empty value, unlike a number, marks a line as not calculated. Only this line is named in
    // the message, with the texts of both its sides.
    t.AppendRecord({2, "Стоки", "Капитал", data::Value()});
    EXPECT_TRUE(ReportIncompleteLines(t));
    ASSERT_EQ(driver_.Messages().size(), 1u);
    EXPECT_EQ(driver_.Messages()[0].Text, "Грешка при изчисляване на :\r\nСтоки\r\nили\r\nКапитал");
}

// The column numbers print from the second page on.
TEST_P(Statements, ColumnNumbersFromTheSecondPage) {
    reporting::InstallPreviewWindow();
    std::string values;
    // Eighty lines are enough to run past the first page. The literal "$1;2" fills the amounts
    // without any turnovers.
    for (int i = 1; i <= 80; ++i)
        values += std::string(i > 1 ? "," : "") + "(" + std::to_string(i) + ", 'Ред " +
                  std::to_string(i) + "', '$1;2')";
    Exec("INSERT INTO DBSys.balansF (RowId, ARazd, AOtchSt) VALUES " + values);
    CatchPreview();
    PreviewBalanceSheet(2012, 6, "*", -1, 1, "");
    ASSERT_EQ(shown_.size(), 1u);
    // Stops the test here if everything fitted on one page, since the checks of page 1 would then
    // say nothing.
    ASSERT_GE(shown_.back().Pages->PageCount(), 2);
    EXPECT_TRUE(Texts("NoL1_0", 0).empty());
    EXPECT_EQ(Texts("NoL1_0", 1), std::vector<std::string>{"а"});
    EXPECT_EQ(Texts("NoL2_2", 1), std::vector<std::string>{"2"});
    // Saving as PDF and reading the text back checks what reaches the paper, including the
    // signatory's name taken from the session's firm data.
    const std::string pdf = dir_.File("balance.pdf");
    report::SavePdf(*shown_.back().Pages, pdf);
    const std::string text = reporttest::PdfText(pdf);
    EXPECT_NE(text.find("ГЛАВЕН СЧЕТОВОДИТЕЛ:"), std::string::npos);
    EXPECT_NE(text.find("Мария Петрова"), std::string::npos);
}

// The wizard: year, month (Back returns to the year), language, setting list and confirmation.
TEST_P(Statements, WizardAsksItsStepsAndPreviews) {
    reporting::InstallPreviewWindow();
    DefineBalance();
    Exec("INSERT INTO DBSys.BalNastr (NastrName, TbName, Title, Lang) VALUES "
         "('Основна', 'balansF', '', ''), ('Английска', 'balansF', '', 'eng')");
    // The stored 1 is an index from 0, so it preselects the second setting, the English one.
    Exec("INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES "
         "(4, 802, 827, 10, '1')");
    std::vector<std::string> summary;
    const auto year = [this](const char* y) { testkit::AnswerYear(driver_, y); };
    // The first year is given up again by Back on the month step. The summary must show 2012, so
    // the second answer has to replace the first.
    year("2011");
    driver_.OnModal("TFormMes", driver_.PressButton("BackBtn"));
    year("2012");
    driver_.OnModal("TFormMes", [this](ui::Form& f) {
        driver_.SetText(*f.FindControl("MesCB"), "6");
        driver_.Click(*f.FindControl("OkBtn"));
    });
    // The language step and the setting list share one form name, so their answers are used in the
    // order in which they are registered here.
    driver_.OnModal("TStojnKolForm", [this](ui::Form& f) {
        EXPECT_EQ(dynamic_cast<reporting::RadioChoiceForm&>(f).Group.ItemIndex(), 0);
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    driver_.OnModal("TStojnKolForm", [this](ui::Form& f) {
        // Preselected by 4.802.827/10.
        EXPECT_EQ(dynamic_cast<reporting::RadioChoiceForm&>(f).Group.ItemIndex(), 1);
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    // The summary grid is read while the confirmation is still open, before the button ends it.
    driver_.OnModal("TFormSprCr", [&](ui::Form& f) {
        const auto& grid = reporting::ReportInfoWindow()->InfoSG;
        for (int r = 0; r < grid.RowCount(); ++r)
            summary.push_back(grid.Cells(0, r) + "=" + grid.Cells(1, r));
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    CatchPreview();
    RunBalanceSheet(true);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(summary, (std::vector<std::string>{"Година=2012", "Месец=6"}));
    ASSERT_EQ(shown_.size(), 1u);
    // The English heading shows that the preselected second setting was used, since the first one
    // has no language.
    EXPECT_EQ(Caption("QRL"), "BALANCE");
}

TEST_P(Statements, WizardExitEndsWithoutABuild) {
    // Exit on the first step is the only answer given. A later dialog would find none, and a
    // message would be recorded by the driver.
    driver_.OnModal("TFormGod", driver_.PressButton("ExitBtn"));
    CatchPreview();
    RunIncomeStatement();
    EXPECT_TRUE(shown_.empty());
    EXPECT_TRUE(driver_.Messages().empty());
}

// The fixed-assets annex: P16 red where it differs from P15; the difference column shows in the
// preview and not in a print made from it.
TEST_P(Statements, FixedAssetsAnnexDifferenceColumn) {
    reporting::InstallPreviewWindow();
    data::MemTable rows;
    rows.AddFieldDef("Pokazatel", data::FieldType::String, 60);
    for (int i = 1; i <= 16; ++i)
        rows.AddFieldDef("P" + std::to_string(i), data::FieldType::Float);
    rows.CreateDataSet();
    // Each record starts with its text and then gets P1 to P16. Only P15 and P16 matter: 50 and 50
    // agree, 100 and 90 do not.
    std::vector<data::Value> same{"Сгради"}, differs{"Машини"};
    for (int i = 1; i <= 16; ++i) {
        same.emplace_back(i == 15 || i == 16 ? 50.0 : 0.0);
        differs.emplace_back(i == 15 ? 100.0 : i == 16 ? 90.0 : 0.0);
    }
    rows.AppendRecord(same);
    rows.AppendRecord(differs);
    // rows is declared before the form, so it is destroyed after it and the form cannot outlive
    // its data.
    auto f = ui::MakeForm<TOtcDa>();
    f->SetRows(rows);
    CatchPreview();
    f->ShowPreview();
    ASSERT_EQ(shown_.size(), 1u);
    const auto& pages = *shown_.back().Pages;
    // Pairs each text with its colour, as the mark for a difference is the font colour alone.
    std::vector<std::pair<std::string, ui::Color>> cells;
    for (const report::PageItem* it : pages.FindItems(0, "P16"))
        cells.emplace_back(it->Text, it->Font.FontColor);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0], std::make_pair(std::string("50.00"), ui::clBlack));
    EXPECT_EQ(cells[1], std::make_pair(std::string("90.00"), ui::clRed));
    EXPECT_EQ(Texts("P16L"), std::vector<std::string>{"Разлика"});
    // The print from the preview is a run of its own, without the column.
    const auto printed = f->R833.Prepare();
    const std::string pdf = dir_.File("annex.pdf");
    report::SavePdf(*printed, pdf);
    const std::string text = reporttest::PdfText(pdf);
    EXPECT_EQ(text.find("Разлика"), std::string::npos);
    EXPECT_NE(text.find("ЕЛЕМЕНТ No 7.2"), std::string::npos);
    EXPECT_EQ(text.find("(хил. лв.)"), std::string::npos);
}

// The cash-flow layout: a line without receipts and payments prints only its text.
TEST_P(Statements, CashFlowLayoutLeavesZerosBlank) {
    reporting::InstallPreviewWindow();
    data::MemTable rows;
    rows.AddFieldDef("IPotok", data::FieldType::String, 60);
    for (const char* f : {"TP_IN", "TP_OUT", "PP_IN", "PP_OUT"})
        rows.AddFieldDef(f, data::FieldType::Float);
    rows.CreateDataSet();
    // The net columns are not fields of the table; the layout works them out, 500 - 200 = 300 and
    // 0 - 100 = -100. PP_IN is 0 in both lines and prints blank even where the net beside it does
    // not.
    rows.AppendRecord({"От продажби", 500.0, 200.0, 0.0, 100.0});
    rows.AppendRecord({"Инвестиции", 0.0, 0.0, 0.0, 0.0});
    auto f = ui::MakeForm<TOtchPP_NEW>();
    f->SetRows(rows);
    CatchPreview();
    f->R833.Preview();
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(Texts("TP_NET"), (std::vector<std::string>{"300.00", ""}));
    EXPECT_EQ(Texts("PP_IN"), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(Texts("PP_NET"), (std::vector<std::string>{"-100.00", ""}));
    EXPECT_EQ(Texts("IPotok"), (std::vector<std::string>{"От продажби", "Инвестиции"}));
}

TEST_P(Statements, CashFlowReceiptsPaymentsAndPrecedingYear) {
    CashFlowTurnovers();
    Exec("INSERT INTO DBSys.OtchPP_New (RowId, IPotok, OId, OInSum, TP_IN, TP_OUT, PP_IN, PP_OUT) "
         "VALUES (1, 'Основна дейност', '1', '', '', '', '', ''),"
         "(2, 'Клиенти', '', '1', 'D501', 'K501', '', ''),"
         "(3, 'Фиксирани', '', '1', '$100', '', '$3500', 'D503'),"
         "(4, 'Банка', '', '-1', 'D501', '', 'D503', ''),"
         "(5, 'Само текст', '', '', '', '', '', '')");
    std::unique_ptr<data::MemTable> rows;
    ASSERT_TRUE(LoadCashFlowStatement(2012, 3, "*", 1, rows));
    ASSERT_EQ(rows->RecordCount(), 5);
    struct Case {
        int Row;
        double In, Out, PrevIn, PrevOut;
    };
    const Case cases[] = {
        {2, 4000, 2500, 3000, 2000},
        // A "$" preceding-year figure is taken as it stands; a list there is not read.
        {3, 100, 0, 3500, 0},
        {4, 4000, 0, 3000, 0},
        {5, 0, 0, 0, 0},
        // The total above its lines: 2 + 3 - 4.
        {1, 100, 2500, 3500, 2000},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(Cell(*rows, c.Row, "TP_IN"), c.In) << c.Row;
        EXPECT_DOUBLE_EQ(Cell(*rows, c.Row, "TP_OUT"), c.Out) << c.Row;
        EXPECT_DOUBLE_EQ(Cell(*rows, c.Row, "PP_IN"), c.PrevIn) << c.Row;
        EXPECT_DOUBLE_EQ(Cell(*rows, c.Row, "PP_OUT"), c.PrevOut) << c.Row;
    }
    ASSERT_TRUE(rows->Locate("RowId", {data::Value(2)}));
    EXPECT_EQ(rows->FieldByName("IPotok").AsString(), "Клиенти");

    reporting::InstallPreviewWindow();
    CatchPreview();
    PreviewCashFlowStatement(2012, 3, "*", 1);
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_.back().Caption, "Отчет за паричния поток");
    EXPECT_EQ(Caption("MesGodL"), "към месец 3.2012 година");
    // Printed in the order of RowId, with the total first: 100 - 2500 = -2400. The line of text
    // alone stays blank instead of printing 0.00.
    EXPECT_EQ(Texts("TP_NET"),
              (std::vector<std::string>{"-2400.00", "1500.00", "100.00", "4000.00", ""}));
    EXPECT_EQ(Texts("PP_NET"),
              (std::vector<std::string>{"1500.00", "1000.00", "3500.00", "3000.00", ""}));
}

// The older kind: the current year and the same list for the same month of the year before.
TEST_P(Statements, OlderCashFlowTakesThePrecedingYearFromItsList) {
    CashFlowTurnovers();
    // This kind reads OtchPPF, which has one list per line. PrG comes from the same list for
    // January to March 2011, 1000 + 2000 = 3000. The total has a single line under it and so
    // repeats its figures.
    Exec("INSERT INTO DBSys.OtchPPF (RowId, IPotok, OId, OInSum, TekG) VALUES "
         "(1, 'Всичко', '1', '', ''), (2, 'Клиенти', '', '1', 'D501')");
    std::unique_ptr<data::MemTable> rows;
    ASSERT_TRUE(LoadCashFlowStatement(2012, 3, "*", 0, rows));
    EXPECT_DOUBLE_EQ(Cell(*rows, 2, "TekG"), 4000);
    EXPECT_DOUBLE_EQ(Cell(*rows, 2, "PrG"), 3000);
    EXPECT_DOUBLE_EQ(Cell(*rows, 1, "TekG"), 4000);
    EXPECT_DOUBLE_EQ(Cell(*rows, 1, "PrG"), 3000);

    reporting::InstallPreviewWindow();
    CatchPreview();
    PreviewCashFlowStatement(2012, 3, "*", 0);
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_.back().Caption, "Отчет за паричния поток");
    EXPECT_EQ(Caption("QRL"), "ОТЧЕТ ЗА ПАРИЧНИТЕ ПОТОЦИ"); // not the base layout's heading
    EXPECT_EQ(Texts("TekG"), (std::vector<std::string>{"4000.00", "4000.00"}));
    EXPECT_EQ(Texts("PrG"), (std::vector<std::string>{"3000.00", "3000.00"}));
}

// A "$" that does not read as a number, or a table without rows, stops the build: a message
// and no preview.
TEST_P(Statements, CashFlowRefusals) {
    reporting::InstallPreviewWindow();
    // Registered once and never used, because no run in this test may reach a preview.
    CatchPreview();
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    PreviewCashFlowStatement(2012, 3, "*", 1);
    EXPECT_EQ(driver_.LastMessage(), "Грешка при опит за достъп до таблицата OtchPP_New");
    // A bare "$", a letter after the digits, two decimal points, and a space before a faulty
    // number.
    for (const char* bad : {"$12a", "$", "$1.2.3", "$ 5x"}) {
        Exec("DELETE FROM DBSys.OtchPP_New");
        Server().OpenFirm()->Db().Execute(
            "INSERT INTO DBSys.OtchPP_New (RowId, IPotok, TP_IN, TP_OUT) VALUES "
            "(1, 'Клиенти', 'D501', '$10'), (2, 'Доставчици', '', ?)",
            {std::string(bad)});
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        PreviewCashFlowStatement(2012, 3, "*", 1);
        EXPECT_EQ(driver_.LastMessage(),
                  std::string("Невалидна стойност '") + bad + "' на ред 2 в OtchPP_New");
    }
    EXPECT_TRUE(shown_.empty());
}

TEST_P(Statements, CashFlowWizardAsksYearAndMonth) {
    reporting::InstallPreviewWindow();
    CashFlowTurnovers();
    Exec("INSERT INTO DBSys.OtchPP_New (RowId, IPotok, TP_IN) VALUES (1, 'Клиенти', 'D501')");
    std::string title;
    testkit::AnswerYearAndMonth(driver_, "2012", "3");
    driver_.OnModal("TFormSprCr", [&](ui::Form& f) {
        title = reporting::ReportInfoWindow()->SpravkaTitle.Caption();
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    CatchPreview();
    RunCashFlowStatement(1);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(title, "OTЧЕТ ЗА ПАРИЧНИЯ ПОТОК");
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(Texts("TP_IN"), (std::vector<std::string>{"4000.00"}));

    // No new preview answer is registered here; ending on the first step must leave the count at
    // one.
    driver_.OnModal("TFormGod", driver_.PressButton("ExitBtn"));
    RunCashFlowStatement(0);
    EXPECT_EQ(shown_.size(), 1u);
}

// A unit's results: "602Z" takes the unit's account of SmPoZvena (dropped without one), a "Z"
// after "/" the unit's code; the session's working year stays as it was.
TEST_P(Statements, UnitResultsTakeTheUnitsAccounts) {
    // Unit 7 has an account of its own for 602 and unit 8 has none, which gives the two outcomes
    // of "602Z".
    Exec("INSERT INTO DBKart.Zvena (Id, Text_Text) VALUES ('7', 'Цех 7'), ('8', 'Цех 8')");
    Exec("INSERT INTO DBKart.SmPoZvena (Smetka, Zveno, SmetkaZ) VALUES ('602', '7', '6027')");
    Exec("INSERT INTO DbSysA.S_OV_A (Godina, Smetka, BelS, DtM2, DtM9) VALUES "
         "(2012, '602', 0, 5000, 0), (2012, '6027', 0, 300, 40)");
    Exec("INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, BelS, DtNach) VALUES "
         "(2012, '703', '7', 0, 1200), (2012, '703', '8', 0, 999)");
    Exec("INSERT INTO DBSys.OtchF (RowId, RIme, RId, RInSum, RTekG, PIme, PInSum, PTekG) VALUES "
         "(1, 'Общо', '1', '', '', 'Приходи', '', '703/Z'),"
         "(2, 'Услуги', '', '1', '602Z', '', '', '')");
    // The definition table is named by setting 4.802.831/1. Nothing is stored for 832, which the
    // refusal below uses.
    Exec("INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES "
         "(4, 802, 831, 1, 'OtchF')");
    // Differs from the year of the report on purpose, so a build that changed the session's year
    // and did not put it back would show.
    common::CurrentSession().WorkYear = 2013;
    std::unique_ptr<data::MemTable> rows;
    ASSERT_TRUE(LoadUnitResults(2012, 6, "7", 831, rows));
    // "602Z" became 6027 with its 300 up to June; the 40 of September lies past the month and the
    // 5000 of 602 itself is not used. "703/Z" became 703/7, hence 1200.
    EXPECT_DOUBLE_EQ(Cell(*rows, 2, "RTekG"), 300);
    EXPECT_DOUBLE_EQ(Cell(*rows, 1, "RTekG"), 300);
    EXPECT_DOUBLE_EQ(Cell(*rows, 1, "PTekG"), 1200);
    ASSERT_TRUE(LoadUnitResults(2012, 6, "8", 831, rows));
    // The item is dropped for unit 8, so the line is 0 and does not fall back to the 5000 of 602.
    // "703/Z" still works and reads 703/8.
    EXPECT_DOUBLE_EQ(Cell(*rows, 2, "RTekG"), 0);
    EXPECT_DOUBLE_EQ(Cell(*rows, 1, "PTekG"), 999);

    reporting::InstallPreviewWindow();
    CatchPreview();
    PreviewUnitResults(2012, 6, "7", 831);
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_.back().Caption, "Справка за икономическите резултати на звено");
    EXPECT_EQ(Caption("MesGodL"), "към месец 6.2012 година");
    EXPECT_EQ(common::CurrentSession().WorkYear, 2013);

    // The year's definition is not set: refused before a build; an unknown unit is refused.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    PreviewUnitResults(2012, 6, "7", 832);
    // The message ends after the space because the setting gave no table name.
    EXPECT_EQ(driver_.LastMessage(), "Грешка при опит за достъп до таблицата ");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    // If the code were pasted into the query, its OR would be true for every unit. It must count
    // as an unknown unit instead.
    EXPECT_FALSE(LoadUnitResults(2012, 6, "9' OR '1'='1", 831, rows));
    EXPECT_EQ(shown_.size(), 1u);
}

// The unit-results wizard: a unit not in the catalogue keeps its dialog with the catalogue's
// message; the unit then chosen is built and named in the summary. Exit at any step builds
// nothing.
TEST_P(Statements, UnitResultsWizardTakesOnlyAKnownUnit) {
    reporting::InstallPreviewWindow();
    Exec("INSERT INTO DBKart.Zvena (Id, Text_Text) VALUES ('7', 'Цех 7')");
    Exec("INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, BelS, DtNach) VALUES "
         "(2012, '703', '7', 0, 1200)");
    Exec("INSERT INTO DBSys.OtchF (RowId, RIme, RTekG, PIme, PTekG) VALUES "
         "(1, '', '', 'Приходи', '703/Z')");
    Exec("INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES "
         "(4, 802, 831, 1, 'OtchF')");
    std::vector<std::string> summary;
    testkit::AnswerYearAndMonth(driver_, "2012", "6");
    driver_.OnModal("TUniABoxForm", [this](ui::Form& f) {
        EXPECT_EQ(f.FindControl("KindL")->Caption(), "Въведете Звено: ");
        // Registered inside the handler, before the click, because the message opens while the
        // unit dialog is still waiting.
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.SetText(*f.FindControl("Edit1"), "9");
        driver_.Click(*f.FindControl("OkBtn"));
        EXPECT_EQ(driver_.LastMessage(), "9 липсва в картотеката!");
        EXPECT_TRUE(f.Visible()); // still asking
        driver_.SetText(*f.FindControl("Edit1"), "7");
        driver_.Click(*f.FindControl("OkBtn"));
    });
    driver_.OnModal("TFormSprCr", [&](ui::Form& f) {
        const auto& grid = reporting::ReportInfoWindow()->InfoSG;
        for (int r = 0; r < grid.RowCount(); ++r)
            summary.push_back(grid.Cells(0, r) + "=" + grid.Cells(1, r));
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    CatchPreview();
    RunUnitResults(831);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    // The colon after "Звено" belongs to the label in the grid; the "=" is added by this test.
    EXPECT_EQ(summary, (std::vector<std::string>{"Година=2012", "Месец=6", "Звено:=7"}));
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(Texts("PTekG"), (std::vector<std::string>{"1200.00"}));
    EXPECT_EQ(Caption("QRL"), "Справка за икономическите резултати на звено");

    const std::vector<std::pair<const char*, const char*>> exits = {{"TFormGod", "ExitBtn"},
                                                                    {"TFormMes", "ExitBtn"},
                                                                    {"TUniABoxForm", "ExitBtn"},
                                                                    {"TFormSprCr", "BitBtn2"}};
    // Each round answers the steps before "at" and leaves on that one. With at = 2 the year and
    // the month are given and the unit dialog is left by Exit.
    for (std::size_t at = 0; at < exits.size(); ++at) {
        for (std::size_t i = 0; i < at; ++i)
            driver_.OnModal(exits[i].first, [&, i](ui::Form& f) {
                if (i == 0)
                    driver_.SetText(*f.FindControl("GodCB"), "2012");
                if (i == 1)
                    driver_.SetText(*f.FindControl("MesCB"), "6");
                if (i == 2)
                    driver_.SetText(*f.FindControl("Edit1"), "7");
                driver_.Click(*f.FindControl(i == 3 ? "BitBtn1" : "OkBtn"));
            });
        // Queued last, for the step where the wizard is left. If the wizard stopped earlier, this
        // answer would remain pending and the check below would fail.
        driver_.OnModal(exits[at].first, driver_.PressButton(exits[at].second));
        // The two report numbers take turns. 832 has no definition in this test, and with at = 3
        // the wizard still ends without a build.
        RunUnitResults(at % 2 ? 832 : 831);
        EXPECT_EQ(driver_.PendingAnswers(), 0) << exits[at].first;
        EXPECT_EQ(shown_.size(), 1u) << exits[at].first;
    }
}

// The annex wizard: year, month, branch (a branch not in the catalogue keeps its dialog),
// language and units, which ends it without a confirmation; the preview is in the units chosen.
TEST_P(Statements, AnnexWizardAsksBranchLanguageAndUnits) {
    reporting::InstallPreviewWindow();
    testkit::SetFirmSetting(Server(), 4, 802, 700, 15, "1"); // the branch is asked
    Exec("INSERT OR REPLACE INTO DBPelva.F_Struct (Id, Text_Text) VALUES ('2', 'Клон 2')");
    Exec("INSERT INTO DbSysA.S_OV_A (Godina, Smetka, BelS, DtNach) VALUES (2012, '2001', 0, 3500)");
    Exec("INSERT INTO DBSys.OtchDA (RowId, VidSp, Pok, P1) VALUES (1, 1, 'Сгради', '2001')");
    std::vector<std::string> summary;
    // Queues one dialog that takes a text and OK. The pointers are copied into the handler, which
    // runs later, so pass string literals or texts that live as long.
    const auto answer = [this](const char* form, const char* control, const char* text) {
        driver_.OnModal(form, [this, control, text](ui::Form& f) {
            driver_.SetText(*f.FindControl(control), text);
            driver_.Click(*f.FindControl("OkBtn"));
        });
    };
    answer("TFormGod", "GodCB", "2012");
    answer("TFormMes", "MesCB", "6");
    driver_.OnModal("TUniABoxForm", [this](ui::Form& f) {
        EXPECT_EQ(f.FindControl("KindL")->Caption(), "Въведете Клон: ");
        // The message answer must be waiting before OK is clicked, as the click itself brings the
        // message up.
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.SetText(*f.FindControl("Edit1"), "8");
        driver_.Click(*f.FindControl("OkBtn"));
        EXPECT_EQ(driver_.LastMessage(), "8 липсва в картотеката!");
        driver_.SetText(*f.FindControl("Edit1"), "2");
        driver_.Click(*f.FindControl("OkBtn"));
    });
    driver_.OnModal("TStojnKolForm", driver_.PressButton("BitBtn1")); // Bulgarian
    // This step comes last and takes the place of a confirmation, so the summary is read here.
    driver_.OnModal("TWidDnevnikForm", [&](ui::Form& f) {
        auto& units = dynamic_cast<reporting::RadioChoiceForm&>(f).Group;
        EXPECT_EQ(units.ItemIndex(), 0); // opens on "хиляди лв."
        units.SetItemIndex(1);           // "лева"
        const auto& grid = reporting::ReportInfoWindow()->InfoSG;
        for (int r = 0; r < grid.RowCount(); ++r)
            summary.push_back(grid.Cells(0, r) + "=" + grid.Cells(1, r));
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    CatchPreview();
    RunAnnexReport(1);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(summary, (std::vector<std::string>{"Година=2012", "Месец=6", "Клон:=2"}));
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_.back().Caption, "Справка за дълготрайните активи");
    // In leva, as chosen; thousands would have printed 4.
    EXPECT_EQ(Texts("P1"), (std::vector<std::string>{"3500.00"}));

    // Exit at the last step builds nothing.
    answer("TFormGod", "GodCB", "2012");
    answer("TFormMes", "MesCB", "6");
    answer("TUniABoxForm", "Edit1", "2");
    driver_.OnModal("TStojnKolForm", driver_.PressButton("BitBtn1"));
    // Every earlier step is answered properly, so the missing second preview is due to this button
    // alone.
    driver_.OnModal("TWidDnevnikForm", driver_.PressButton("BitBtn2"));
    RunAnnexReport(1);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(shown_.size(), 1u);
}

// The fixed-assets annex: evaluated and computed columns, in leva and in thousands (a half to the
// even number), with "(хил. лв.)" on the page; rows of other kinds are not read.
TEST_P(Statements, FixedAssetsAnnexColumnsAndThousands) {
    Exec("INSERT INTO DbSysA.S_OV_A (Godina, Smetka, BelS, DtNach) VALUES "
         "(2012, '2001', 0, 200), (2012, '2002', 0, 50), (2012, '2003', 0, 30),"
         "(2012, '2005', 0, 10), (2012, '2008', 0, 40), (2012, '2009', 0, 20),"
         "(2012, '2010', 0, 5), (2012, '2011', 0, 3500), (2012, '2012', 0, 4500)");
    Exec("INSERT INTO DBSys.OtchDA (RowId, VidSp, Pok, P1, P2, P3, P5, P6, P8, P9, P10, P12, P13) "
         "VALUES (1, 1, 'Сгради', '2001', '2002', '2003', '2005', '', '2008', '2009', '2010', '', "
         "''), (2, 1, 'Машини', '2011', '', '', '', '', '', '', '', '', ''),"
         "(3, 1, 'Съоръжения', '2012', '', '', '', '', '', '', '', '', ''),"
         "(4, 2, 'Участия', '2011', '', '', '', '', '', '', '', '', '')");
    std::unique_ptr<data::MemTable> rows;
    ASSERT_TRUE(LoadAnnex(1, 2012, 6, 1, "*", 2, rows));
    ASSERT_EQ(rows->RecordCount(), 3);
    // P4 = 200 + 50 - 30 = 220 and P7 = 220 + 10 = 230, with P6 blank. P11 = 40 + 20 - 5 = 55, and
    // P14 stays 55 because P12 and P13 are blank. P15 = 230 - 55 = 175.
    const std::pair<const char*, double> leva[] = {{"P1", 200}, {"P4", 220}, {"P7", 230},
                                                   {"P11", 55}, {"P14", 55}, {"P15", 175}};
    for (const auto& [field, value] : leva)
        EXPECT_DOUBLE_EQ(Cell(*rows, 1, field), value) << field;
    ASSERT_TRUE(LoadAnnex(1, 2012, 6, 1, "*", 1, rows));
    // 3500 is 3.5 thousand and goes up to 4, while 4500 is 4.5 and goes down to 4. 175 leva are
    // 0.175 and become 0.
    EXPECT_DOUBLE_EQ(Cell(*rows, 2, "P1"), 4);
    EXPECT_DOUBLE_EQ(Cell(*rows, 3, "P1"), 4);
    EXPECT_DOUBLE_EQ(Cell(*rows, 1, "P15"), 0);

    reporting::InstallPreviewWindow();
    CatchPreview();
    PreviewAnnex(1, 2012, 6, 1, "*", 1);
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_.back().Caption, "Справка за дълготрайните активи");
    EXPECT_EQ(Caption("ThousandsL"), "(хил. лв.)");
    EXPECT_EQ(Caption("QRL"), "СПРАВКА ЗА ДЪЛГОТРАЙНИ АКТИВИ"); // not the base layout's heading
    EXPECT_EQ(Caption("F_Text"), "на Пелва ООД");
    EXPECT_EQ(Caption("MesGodL"),
              "за дълготрайните (дългосрочните) активи към месец 6.2012 година");
    EXPECT_EQ(Texts("P1"), (std::vector<std::string>{"0", "4", "4"}));
}

// The receivables annex: a total of section 10 adds only rows of its own section.
TEST_P(Statements, ReceivablesAnnexTotalsStayInTheirSection) {
    Exec("INSERT INTO DbSysA.S_OV_A (Godina, Smetka, BelS, DtNach) VALUES "
         "(2012, '411', 0, 200), (2012, '401', 0, 50)");
    Exec("INSERT INTO DBSys.OtchDA (RowId, VidSp, Pok, P1, RId, RInSum) VALUES "
         "(1, 9, 'Клиенти', '411', '', 'T'), (2, 10, 'Доставчици', '401', '', 'T'),"
         "(3, 10, 'Общо задължения', '', 'T', ''), (4, 11, 'Провизии', '', '', '')");
    std::unique_ptr<data::MemTable> rows;
    // Kind 9 brings in the lines of 9, 10 and 11 together, and P16 carries each line's section for
    // the totals and the layout.
    ASSERT_TRUE(LoadAnnex(9, 2012, 6, 1, "*", 2, rows));
    ASSERT_EQ(rows->RecordCount(), 4);
    EXPECT_DOUBLE_EQ(Cell(*rows, 3, "P1"), 50);
    EXPECT_DOUBLE_EQ(Cell(*rows, 3, "P16"), 10);
    EXPECT_DOUBLE_EQ(Cell(*rows, 1, "P16"), 9);
    EXPECT_DOUBLE_EQ(Cell(*rows, 4, "P16"), 11);
}

// Items are rounded up by the amount mask, but the float noise of a sum is no fraction.
TEST_P(Statements, ItemsRoundUpWithoutFloatNoise) {
    // For 503 the debits are 79692.78 and the credits 71764.15, which leaves 7928.63. In binary
    // the sum can land a hair above that, and a plain rounding up would make it 7928.64. The
    // 10.001 of 504 is a real fraction and must become 10.01.
    Exec("INSERT INTO DbSysA.S_OV_A (Godina, Smetka, BelS, DtNach, DtM1, DtM2, DtM3, KtNach, "
         "KtM1, KtM2) VALUES (2012, '503', 0, 9526.27, 42440.8, 5629.8, 22095.91, 27039.0, "
         "28640.51, 16084.64), (2012, '504', 0, 10.001, 0, 0, 0, 0, 0, 0)");
    Exec("INSERT INTO DBSys.balansF (RowId, ARazd, AOtchSt) VALUES (1, 'Банка', '503'),"
         "(2, 'Каса', '504')");
    auto rows = Balance();
    ASSERT_TRUE(rows);
    EXPECT_DOUBLE_EQ(Cell(*rows, 1, "AOtchSt"), 7928.63);
    EXPECT_DOUBLE_EQ(Cell(*rows, 2, "AOtchSt"), 10.01);
}

// The receivables annex: its three sections in one composite, in the order А, Б, В.
TEST_P(Statements, ReceivablesAnnexPrintsItsSectionsInOrder) {
    data::MemTable rows;
    rows.AddFieldDef("Pokazatel", data::FieldType::String, 60);
    for (int i = 1; i <= 16; ++i)
        rows.AddFieldDef("P" + std::to_string(i), data::FieldType::Float);
    rows.CreateDataSet();
    // Given in the order 11, 9, 10, so the order on the page has to come from the sections and not
    // from the data.
    for (const auto& [text, section] : std::vector<std::pair<std::string, double>>{
             {"Провизии за гаранции", 11}, {"Вземания от клиенти", 9}, {"Към доставчици", 10}}) {
        std::vector<data::Value> v{text};
        for (int i = 1; i <= 16; ++i)
            v.emplace_back(i == 16 ? section : 10.0 * i);
        rows.AppendRecord(v);
    }
    auto f = ui::MakeForm<TOtcWZP>();
    f->SetRows(rows, true);
    const auto pages = f->QRCompositeReport1.Prepare();
    const std::string pdf = dir_.File("wzp.pdf");
    report::SavePdf(*pages, pdf);
    const std::string text = reporttest::PdfText(pdf);
    const auto a = text.find("А. ВЗЕМАНИЯ"), b = text.find("Б. ЗАДЪЛЖЕНИЯ"),
               c = text.find("В. ПРОВИЗИИ");
    // All three headings must be found first: npos is the largest position, so a missing last
    // heading would pass the order check.
    ASSERT_NE(a, std::string::npos);
    ASSERT_NE(b, std::string::npos);
    ASSERT_NE(c, std::string::npos);
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);
    // Each line has to stand under its own heading, and not merely somewhere in the document.
    EXPECT_LT(text.find("Вземания от клиенти"), b);
    EXPECT_GT(text.find("Провизии за гаранции"), c);
    EXPECT_NE(text.find("(хил. лв.)"), std::string::npos);
    EXPECT_NE(text.find("РЪКОВОДИТЕЛ:"), std::string::npos);
}

// The income statement's captions from the language record of OPR_Lang (ID language - 1), or
// the Bulgarian period line.
TEST_P(Statements, IncomeStatementCaptionsByLanguage) {
    reporting::InstallPreviewWindow();
    Exec("INSERT INTO DBSys.OtchF (RowId, RIme, RImeENG, RTekG, PIme, PImeENG, PTekG) VALUES "
         "(1, 'Разходи', 'Expenses', '', 'Приходи', 'Revenues', '')");
    // ID 1 serves language 2. The spaces in "Month " and " year" are part of the record, and they
    // make "Month 6.2012 year" read properly.
    Exec("INSERT INTO DBSys.OPR_Lang (ID, Balans, Razdeli, NA, Aktiv, Pasiv, Suma, TekGod, PreGod, "
         "Mes, God) VALUES (1, 'INCOME STATEMENT', 'Items', 'of', 'EXPENSES', 'REVENUES', "
         "'Amount', 'Current year', 'Preceding year', 'Month ', ' year')");
    CatchPreview();
    PreviewIncomeStatement(2012, 6, "*", 0, 2, "");
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_.back().Caption, "Отчет за приходите и разходите");
    EXPECT_EQ(Caption("MesGodL"), "Month 6.2012 year");
    EXPECT_EQ(Caption("SideL1"), "EXPENSES");
    EXPECT_EQ(Caption("ColL2_2"), "Current year");
    EXPECT_EQ(Texts("RIme"), std::vector<std::string>{"Expenses"});
    // With the language record no item named QRL is printed; in Bulgarian, below, it carries the
    // heading.
    EXPECT_TRUE(Texts("QRL").empty());
    CatchPreview();
    PreviewIncomeStatement(2012, 6, "*", 0, 1, "");
    EXPECT_EQ(Caption("MesGodL"), "към месец 6.2012 година");
    EXPECT_EQ(Caption("QRL"), "ОТЧЕТ ЗА ПРИХОДИТЕ И РАЗХОДИТЕ");
    EXPECT_EQ(Texts("RIme"), std::vector<std::string>{"Разходи"});
}

// Runs the tests of the fixture in both modes. The StatementTotals tests need no firm and stay
// outside it.
PELVA_BOTH_MODES(Statements);

} // namespace financial_statements_test
} // namespace ledger
