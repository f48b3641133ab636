// The weighbridge note and the packaging sheet on their shipped templates: the head and rows the
// note takes from a transfer or a purchase, the branch of the supplier, the packaging quantities
// of the working year, the empty and failing statement, the missing document, and the roads from
// the router and the sales print.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "common/Settings.h"
#include "documents/DocumentKinds.h"
#include "platform/core/DateTime.h"
#include "platform/data/MemTable.h"
#include "platform/report/PreparedPages.h"
#include "printing/PostedDocumentRouter.h"
#include "printing/TemplatePrints.h"
#include "printing/TransferPrints.h"
#include "printing/tests/LayoutFixture.h"
#include "printing/tests/PostedDocumentFixture.h"
#include "printing/tests/RoutedPrintTest.h"
#include "reporting/TPreviewFR_form.h"
#include "testing/ReportTestUtil.h"

namespace printing {
namespace template_prints_test {

using postedtest::StoredDocument;
using postedtest::StoreDocument;
using postedtest::Values;

// Compared as a whole with the last message, so it has to match the shown text character for
// character.
constexpr const char* kMissing = "Документът не е намерен в SYS_VR!!!";

// What one template preview showed: its tables by field, its variables and its PDF's text.
struct Shown {
    // Head is read from whatever DataSource1 points to. Rows is filled only when that is Table1,
    // and stays empty otherwise.
    std::vector<std::vector<std::string>> Head, Rows; // Table1 / Table2 or MemTable1
    std::vector<std::string> HeadNames, RowNames;
    std::string Ned, ReportName, Pdf;
    bool OnTop = false, Maximised = false;

    // Finds the column by its name and takes the cell at the same position in the row, so names
    // and cells must stand in the same order, as ReadTable leaves them. An unknown name fails the
    // test and gives an empty string, while a row past the end throws std::out_of_range from at().
    std::string Field(const std::vector<std::vector<std::string>>& rows,
                      const std::vector<std::string>& names, std::size_t row,
                      const std::string& name) const {
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == name)
                return rows.at(row).at(i);
        ADD_FAILURE() << "no field " << name;
        return {};
    }
    std::string H(const std::string& name, std::size_t row = 0) const {
        return Field(Head, HeadNames, row, name);
    }
    std::string R(std::size_t row, const std::string& name) const {
        return Field(Rows, RowNames, row, name);
    }
};

// Copies a whole table as text and leaves its cursor at the end. Only the names are cleared; rows
// are added to what the vector already holds, so the caller passes an empty one. A null field
// becomes an empty string, so an expected "" matches both null and empty.
void ReadTable(data::DataSet& ds, std::vector<std::string>& names,
               std::vector<std::vector<std::string>>& rows) {
    names.clear();
    for (const data::FieldDef& f : ds.FieldDefs())
        names.push_back(f.Name);
    for (ds.First(); !ds.Eof(); ds.Next()) {
        std::vector<std::string> row;
        for (int i = 0; i < ds.FieldCount(); ++i)
            row.push_back(ds.Fields(i).IsNull() ? std::string() : ds.Fields(i).AsString());
        rows.push_back(std::move(row));
    }
}

bool Has(const std::string& text, const std::string& what) {
    return text.find(what) != std::string::npos;
}

// The text with every run of blanks and line breaks made one blank.
std::string Squeezed(const std::string& text) {
    // Blanks at the start vanish because nothing has been written yet, and one blank may remain at
    // the end: "  M1 \n 15 200 " becomes "M1 15 200 ". Working byte by byte does not break the
    // Cyrillic text, as no byte of a multi-byte UTF-8 character equals one of these ASCII blanks.
    std::string out;
    for (char c : text) {
        const bool blank = c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f';
        if (!blank)
            out += c;
        else if (!out.empty() && out.back() != ' ')
            out += ' ';
    }
    return out;
}

// A test stores its document or journal lines, calls ExpectPreview, and only then prints. The
// handler runs while the preview is open and adds a Shown to shown_, which the test checks after
// the print returns.
class TemplatePrints : public layouttest::RoutedPrintTest {
protected:
    void SetUp() override {
        RoutedPrintTest::SetUp();
        InstallTransferPrints(); // the transfer 301 prints on the note
        common::ClientSession& s = common::CurrentSession();
        s.FirmData["f_text"] = "Пелва Фирма АД";
        // The packaging sheet is printed with a client code alone, so its year comes from the
        // session. The quantities for it are therefore stored in 2025, although the weighed
        // documents carry dates in 2026.
        s.WorkYear = 2025;
        // The note prints the current user's name as the operator, so that user gets a name the
        // tests can recognise.
        Exec("UPDATE DBPelva.SPOTR SET SPOTRNm_Text = 'Оператор Кантаров' WHERE SPOTR_Id = " +
             std::to_string(s.CurrentUserNo));
        Exec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text) VALUES ('M1', 'Пшеница'), "
             "('M2', 'Царевица'), ('P1', 'Палет EUR'), ('P2', 'Каса пластмасова')");
        // The vehicle is kept as a warehouse: a transfer names it by code 77, and the person in
        // its MOL column is printed as the driver.
        Exec("INSERT OR REPLACE INTO DBKart.Skld (Id, Text_Text, MOL) VALUES "
             "('1', 'Склад Зърно', 'Иван Складов'), ('77', 'Камион Волво', 'Петър Шофьоров'), "
             "('K1', 'Клиент Едно', '')");
        // Both suppliers have a branch numbered 2. A lookup by the branch number without the
        // supplier could return 'Чужд клон', which the purchase test would notice.
        Exec("INSERT OR REPLACE INTO DBKart.Podelenia (CuId, Id, Text_Text) VALUES "
             "('D5', '2', 'Клон Пловдив'), ('D6', '2', 'Чужд клон')");
    }

    // The next template preview is read and left.
    void ExpectPreview() {
        // This has to be registered before the print is called, because the print does not return
        // to the test while the modal preview is open.
        driver_.OnModal("PreviewFR_form", [this](ui::Form& f) {
            auto& w = dynamic_cast<reporting::TPreviewFR_form&>(f);
            Shown s;
            ReadTable(*w.DataSource1, s.HeadNames, s.Head);
            if (w.DataSource1 == &w.Table1)
                ReadTable(w.Table2, s.RowNames, s.Rows);
            s.Ned = w.Layout()->Variable("NED");
            s.ReportName = w.Layout()->Variable("Spr_Name");
            s.OnTop = w.GetFormStyle() == ui::FormStyle::StayOnTop;
            s.Maximised = w.GetWindowState() == ui::WindowState::Maximized;
            // The number follows shown_.size(), so a test that clears shown_ writes to
            // preview0.pdf again. That loses nothing, as the text of the earlier file was already
            // read into its Shown.
            const std::string pdf = dir_.File("preview" + std::to_string(shown_.size()) + ".pdf");
            EXPECT_TRUE(w.ExportTo(reporting::TPreviewFR_form::Export::Pdf, pdf));
            s.Pdf = reporttest::PdfText(pdf);
            shown_.push_back(std::move(s));
            // Pressed last, since the tables, the layout variables and the export are all read
            // from the open window.
            driver_.PressButton("BitBtn1")(f);
        });
    }
    // One preview, on either road.
    bool PreviewShown() {
        // EXPECT_EQ records a failure but lets the test go on, so the result is also returned.
        // Callers test it before they touch shown_[0], which would not exist without a preview.
        EXPECT_EQ(shown_.size(), 1u);
        return shown_.size() == 1;
    }

    // The head of a purchase with `lines` lines; line 36 when given.
    static std::string PurchaseHead(int lines, const std::string& supplier,
                                    const std::string& branch = {}) {
        // Each pair is a line's index, counted from zero, and its text.
        std::vector<std::pair<int, std::string>> v{{2, "0000000555"},    {3, "15.12.2026"},
                                                   {8, supplier},        {9, "Агро Доставки ООД"},
                                                   {28, "СА1234ВВ"},     {33, "Лаборант Лабов"},
                                                   {34, "влажност 13%"}, {35, "Георги Возачев"}};
        // A head of 36 lines ends at index 35 and has no place for the branch. The branch argument
        // is then dropped, which gives the case of a document without that line.
        if (lines > 36)
            v.push_back({36, branch});
        return Values(lines, v);
    }
    static std::string PurchaseRow(const std::string& mat, const std::string& full,
                                   const std::string& empty) {
        // Index 0 is the warehouse, 40 the deduction in percent and 41 its quantity: 2 % of 8800
        // is 176. No gross quantity is stored, so the note has to work it out from the full weight
        // at 43 and the empty weight at 44: 15200 - 6400 = 8800.
        return Values(47, {{0, "1"},
                           {1, mat},
                           {40, "2"},
                           {41, "176"},
                           {43, full},
                           {44, empty},
                           {45, "15.12.2026 10:00:07"},
                           {46, "15.12.2026 10:31:59"}});
    }

    // A journal line of the packaging account.
    void Journal(const char* array, const std::string& an2, double kolDt, double kolKt,
                 const std::string& date, int no, int storno = 0, const std::string& an1 = "K1",
                 const std::string& korSm = "411") {
        // The letter picks the array's table, and it is joined into the statement because SQL
        // parameters can stand for values but not for table names. The date must be written
        // YYYY-MM-DD: for "2025-03-10" the year is cut from position 0 and the month from position
        // 5, giving 2025 and 3, so those columns agree with DataSch. The number serves as both No
        // and SAR2, so lines with different numbers belong to different documents.
        const std::string a = array;
        Server().OpenFirm()->Db().Execute(
            "INSERT INTO DbSys" + a + ".S_MST_" + a +
                " (Smetka, An1, An2, Godina, Mesec, \"No\", NED, DataSch, SAR1, SAR2, SARN, NStat,"
                " KolDt, KolKt, Storno, KorSm) VALUES ('304', ?, ?, ?, ?, ?, 789, ?, 1, ?, 1, 1,"
                " ?, ?, ?, ?)",
            {an1, an2, std::stoi(date.substr(0, 4)), std::stoi(date.substr(5, 2)), no, date, no,
             kolDt, kolKt, storno, korSm});
    }
    // Writes one opening balance for a year. Debit and credit are stored separately, and the sheet
    // shows their difference, so 10 and 4 open with 6.
    void Opening(const char* array, int year, const std::string& an2, double dt, double kt,
                 const std::string& an1 = "K1") {
        const std::string a = array;
        Server().OpenFirm()->Db().Execute("INSERT INTO DbSys" + a + ".S_AMK_" + a +
                                              " (Godina, Smetka, An1, An2, DtNach, KtNach) VALUES "
                                              "(?, '304', ?, ?, ?, ?)",
                                          {year, an1, an2, dt, kt});
    }

    // Holds the previews since the last clear. A test that prints in a loop must clear it first,
    // or PreviewShown would count the earlier ones too.
    std::vector<Shown> shown_;
};

// Leading blanks are skipped and a run of blanks separates only once. The part is cut by length
// and not read as a time, so "7:05:40" keeps its second colon and gives "7:05:". A line with a
// single part has no second one and gives an empty string, even if that part is a time.
TEST(WeighingTime, TheSecondBlankSeparatedPartCutToFiveCharacters) {
    const struct {
        const char* line;
        const char* time;
    } cases[] = {{"12.03.2014 08:15:40", "08:15"},
                 {"  12.03.2014   7:05:40 ", "7:05:"},
                 {"08:15:40", ""},
                 {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(WeighingTime(c.line), c.time) << c.line;
}

// The document holds a head (3011), a material row of kind 3012 and a weighed row of kind 3014.
// Only the last may reach the note, so the table must have one row and the text of the 3012 row
// must be missing from the PDF.
TEST_P(TemplatePrints, ATransferNotePrintsItsHeadAndOnlyItsWeighedRows) {
    Store(301, 345,
          {{3011, Values(14, {{0, "15.12.2026"},
                              {1, "0000000077"},
                              {5, "1"},
                              {6, "Склад Зърно"},
                              {8, "Лаборант Лабов"},
                              {11, "77"}})},
           {3012, Values(40, {{0, "M9"}, {1, "Не е на бележката"}})},
           {3014, Values(32, {{0, "M1"},
                              {1, "Пшеница"},
                              {4, "8800"},
                              {28, "6400"},
                              {29, "15200"},
                              {30, "15.12.2026 08:15:40"},
                              {31, "15.12.2026 09:05:12"}})}});
    ExpectPreview();
    PrintWeighbridgeNote(301, Dec15(), 12, 345);
    // Without a preview there is nothing to index, and the failure has already been recorded.
    if (!PreviewShown())
        return;
    const Shown& s = shown_[0];
    EXPECT_EQ(s.Ned, "301");
    EXPECT_EQ(s.ReportName, "Кантарна бележка");
    EXPECT_TRUE(s.OnTop);
    EXPECT_TRUE(s.Maximised);
    ASSERT_EQ(s.Head.size(), 1u);
    EXPECT_EQ(s.H("Data"), "15.12.2026");
    EXPECT_EQ(s.H("NDoc"), "0000000077");
    EXPECT_EQ(s.H("NDost"), "1");
    EXPECT_EQ(s.H("DostName"), "Склад Зърно");
    EXPECT_EQ(s.H("Napravlenie"), "Склад Зърно");
    EXPECT_EQ(s.H("MPS"), "77");
    // The document holds only the code 77; the name comes from that warehouse's MOL column.
    EXPECT_EQ(s.H("Driver"), "Петър Шофьоров");
    EXPECT_EQ(s.H("Operator"), "Оператор Кантаров");
    EXPECT_EQ(s.H("Laborant"), "Лаборант Лабов");
    // The remark and the branch are filled for purchases; on a transfer both stay empty.
    EXPECT_EQ(s.H("Remarke"), "");
    EXPECT_EQ(s.H("BranchID"), "");
    ASSERT_EQ(s.Rows.size(), 1u);
    EXPECT_EQ(s.R(0, "MatID"), "M1");
    // The full weight comes from index 29 and the empty weight from index 28, so the order in the
    // row is the reverse of the order on the note.
    EXPECT_EQ(s.R(0, "KolFull"), "15200");
    EXPECT_EQ(s.R(0, "KolEmpty"), "6400");
    EXPECT_EQ(s.R(0, "KolBruto"), "8800");
    // The transfer row carries no deduction, which the note shows as 0 and not as an empty cell.
    EXPECT_EQ(s.R(0, "OtbivPrc"), "0");
    EXPECT_EQ(s.R(0, "OtbivKol"), "0");
    EXPECT_EQ(s.R(0, "TimeStart"), "08:15");
    EXPECT_EQ(s.R(0, "TimeFinish"), "09:05");
    for (const char* t : {"Вид документ: 301", "КАНТАРНА БЕЛЕЖКА № 0000000077", "от 15.12.2026",
                          "Направление: Склад Зърно", "Шофьор: Петър Шофьоров", "Пшеница", "08:15",
                          "09:05", "Кантарист: Оператор Кантаров", "Пелва Фирма АД"})
        EXPECT_TRUE(Has(s.Pdf, t)) << t << "\n" << s.Pdf;
    // The table holds 15200, while the template prints it with a blank between the thousands.
    // Squeezing the text lets a whole printed row be compared in one piece, whatever space the PDF
    // leaves between columns.
    EXPECT_TRUE(Has(Squeezed(s.Pdf), "M1 Пшеница 15 200 6 400 8 800 0 0 08:15 09:05")) << s.Pdf;
    EXPECT_FALSE(Has(s.Pdf, "Не е на бележката"));
    // With no branch the template leaves out the caption as well as the value.
    EXPECT_FALSE(Has(s.Pdf, "Обект:"));
}

// The four cases are a head too short for a branch, a branch of blanks only, a branch the supplier
// has, and one the supplier does not have. The first two count as no branch. The last keeps its
// number 9 but gets an empty name.
TEST_P(TemplatePrints, APurchaseNoteTakesTheBranchOnlyFromAFilledLine36) {
    const struct {
        int lines;
        const char* branch;
        const char* id;
        const char* name;
    } cases[] = {
        {36, "", "", ""}, {37, " ", "", ""}, {37, "2", "2", "Клон Пловдив"}, {37, "9", "9", ""}};
    // Each case stores its document under a number of its own, 501 to 504, so no case reads the
    // rows of an earlier one.
    std::int64_t sar2 = 500;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.lines) + " '" + c.branch + "'");
        // PreviewShown expects exactly one preview, so those of the previous case have to go
        // first.
        shown_.clear();
        Store(9713, ++sar2,
              {{97131, PurchaseHead(c.lines, "D5", c.branch)},
               {97132, PurchaseRow("M2", "15200", "6400")},
               {97132, PurchaseRow("M1", "9000", "x")}});
        // The complaint about the weight "x" is looked up at this index, so it has to be the first
        // message of this print. It names row 3 because the head is row 1 and the two materials
        // follow as rows 2 and 3.
        const std::size_t before = driver_.Messages().size();
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        ExpectPreview();
        PrintWeighbridgeNote(9713, Dec15(), 12, sar2);
        ASSERT_GT(driver_.Messages().size(), before);
        EXPECT_TRUE(Has(driver_.Messages()[before].Text, "ред 3: стойността \"x\" не е число"))
            << driver_.Messages()[before].Text;
        // Goes on to the next case, so one failed preview does not hide the results of the others.
        if (!PreviewShown())
            continue;
        const Shown& s = shown_[0];
        EXPECT_EQ(s.Ned, "9713");
        EXPECT_EQ(s.H("BranchID"), c.id);
        EXPECT_EQ(s.H("BranchName"), c.name);
        EXPECT_EQ(s.H("NDoc"), "0000000555");
        EXPECT_EQ(s.H("Data"), "15.12.2026");
        EXPECT_EQ(s.H("NDost"), "D5");
        EXPECT_EQ(s.H("DostName"), "Агро Доставки ООД");
        EXPECT_EQ(s.H("MPS"), "СА1234ВВ");
        EXPECT_EQ(s.H("Laborant"), "Лаборант Лабов");
        EXPECT_EQ(s.H("Remarke"), "влажност 13%");
        EXPECT_EQ(s.H("Driver"), "Георги Возачев");
        EXPECT_EQ(s.H("Operator"), "Оператор Кантаров");
        // The warehouse of the first row names the direction.
        EXPECT_EQ(s.H("Napravlenie"), "Склад Зърно");
        // The row with the unreadable weight is still printed; only its gross quantity is left
        // out.
        ASSERT_EQ(s.Rows.size(), 2u);
        EXPECT_EQ(s.R(0, "MatID"), "M2");
        EXPECT_EQ(s.R(0, "MatName"), "Царевица");
        // 15200 - 6400, as the purchase row stores no gross quantity.
        EXPECT_EQ(s.R(0, "KolBruto"), "8800");
        EXPECT_EQ(s.R(0, "OtbivPrc"), "2");
        EXPECT_EQ(s.R(0, "OtbivKol"), "176");
        EXPECT_EQ(s.R(0, "TimeStart"), "10:00");
        EXPECT_EQ(s.R(0, "TimeFinish"), "10:31");
        // An empty weight that is not a number leaves the gross quantity empty.
        EXPECT_EQ(s.R(1, "KolBruto"), "");
        // Compares two truth values, so the branch text must appear in the case with the known
        // branch and must be absent in the other three.
        EXPECT_EQ(Has(s.Pdf, "Обект: 2 Клон Пловдив"), std::string(c.name) == "Клон Пловдив")
            << s.Pdf;
        EXPECT_TRUE(Has(Squeezed(s.Pdf), "M2 Царевица 15 200 6 400 8 800 2 176 10:00 10:31"))
            << s.Pdf;
        for (const char* t : {"Вид документ: 9713", "Доставчик: D5 Агро Доставки ООД",
                              "Забележка: влажност 13%", "Царевица", "Пшеница"})
            EXPECT_TRUE(Has(s.Pdf, t)) << t << "\n" << s.Pdf;
    }
}

// Nothing is stored under 999. No preview is expected either, so shown_ must stay empty.
TEST_P(TemplatePrints, AMissingWeighedDocumentSaysSoAndOpensNothing) {
    PrintWeighbridgeNote(9713, Dec15(), 12, 999);
    EXPECT_EQ(driver_.LastMessage(), kMissing);
    EXPECT_TRUE(shown_.empty());
}

TEST_P(TemplatePrints, TheRouterPrintsAWeighedTransferOnTheNote) {
    // The journal line carries the number as '78', while the document and the call use the
    // ten-digit form with leading zeros.
    Exec("INSERT INTO DBSys.Prem_Skl (NoIsk, Sar1, Sar2, Data, DocType)"
         " VALUES ('78', 12, 346, '2026-12-15', '1');");
    // The head is filled only with its number and the weighed row has no weights or times; the
    // note must open all the same.
    Store(301, 346,
          {{3011, Values(12, {{1, "0000000078"}})},
           {3014, Values(32, {{0, "M1"}, {1, "Пшеница"}, {4, "100"}})}});
    ExpectPreview();
    PrintPostedDocument(301, 1, "0000000078", Dec15(), 12, 346);
    if (PreviewShown()) {
        EXPECT_TRUE(Has(shown_[0].Pdf, "КАНТАРНА БЕЛЕЖКА № 0000000078")) << shown_[0].Pdf;
    }
}

// The packaging rows by material: NKol, PrK, RzK, KKol.
std::vector<std::array<double, 4>> Quantities(data::MemTable& rows,
                                              const std::vector<std::string>& materials) {
    // The result follows the order of the materials asked for, not the order of the table. A
    // missing material fails the test and adds nothing, which would shift the entries after it,
    // and a material found in two rows is added twice. Callers therefore check the size before
    // they use an index.
    std::vector<std::array<double, 4>> out;
    for (const std::string& m : materials) {
        bool found = false;
        for (rows.First(); !rows.Eof(); rows.Next())
            if (rows.FieldByName("ID_Mat").AsString() == m) {
                out.push_back({rows.FieldByName("NKol").AsFloat(),
                               rows.FieldByName("PrK").AsFloat(), rows.FieldByName("RzK").AsFloat(),
                               rows.FieldByName("KKol").AsFloat()});
                found = true;
            }
        EXPECT_TRUE(found) << m;
    }
    return out;
}

// Openings and movements are spread over both arrays, so each material needs A and D together: P1
// opens in A and moves in D, P2 the other way round. P1 ends with 6 + 3 - 0 = 9 and P2 with 5 + 0
// - 2 = 3.
TEST_P(TemplatePrints, PackagingQuantitiesOfTheWorkingYearWithStornoOnTheOtherSide) {
    // P1: opening 10 - 4 of the working year, a receipt of 3.
    Opening("A", 2025, "P1", 10, 4);
    // An opening of the year before; if it were added, P1 would open with 106 and not 6.
    Opening("A", 2024, "P1", 100, 0);
    Journal("D", "P1", 3, 0, "2025-03-10", 1);
    // Outside the year, on the same account inside the path, and reversed documents: not read.
    Journal("A", "P1", 50, 0, "2024-12-31", 2);
    // The first day after the working year, as the line above is the last day before it, so both
    // ends of the range are tested.
    Journal("D", "P1", 0, 70, "2026-01-01", 3);
    Journal("D", "P1", 0, 80, "2025-05-05", 4, 1);
    // The corresponding account is 304 itself, so the goods only move within the account and must
    // count neither as received nor as issued.
    Journal("D", "P1", 90, 0, "2025-05-05", 5, 0, "K1", "304");
    // P2: opening 5 in the daily array, a storno debit of 2 issues 2.
    Opening("D", 2025, "P2", 5, 0);
    // The debit of -2 must not show as a negative receipt. It moves to the other side and becomes
    // an issue of 2.
    Journal("A", "P2", -2, 0, "2025-06-01", 6);
    // Another client.
    Opening("A", 2025, "P1", 40, 0, "K2");
    std::unique_ptr<data::MemTable> rows;
    ASSERT_TRUE(ReadPackagingSheet("304", "K1", 2025, rows));
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->RecordCount(), 2);
    const auto q = Quantities(*rows, {"P1", "P2"});
    ASSERT_EQ(q.size(), 2u);
    // The doubles can be compared exactly because all quantities are small whole numbers.
    EXPECT_EQ(q[0], (std::array<double, 4>{6, 3, 0, 9}));
    EXPECT_EQ(q[1], (std::array<double, 4>{5, 0, 2, 3}));
    rows->First();
    EXPECT_EQ(rows->FieldByName("ID_Sklad").AsString(), "K1");
    EXPECT_EQ(rows->FieldByName("ImeSklad").AsString(), "Клиент Едно");
    EXPECT_EQ(rows->FieldByName("ImeMat").AsString(), "Палет EUR");
    // A code without rows: the statement succeeds with none.
    ASSERT_TRUE(ReadPackagingSheet("304", "K9", 2025, rows));
    EXPECT_EQ(rows->RecordCount(), 0);
    // A value is bound, never part of the statement.
    ASSERT_TRUE(ReadPackagingSheet("304", "K1' OR '1'='1", 2025, rows));
    EXPECT_EQ(rows->RecordCount(), 0);
}

TEST_P(TemplatePrints, ThePackagingSheetOfTheSalesPrintShowsItsTemplate) {
    // This setting names the account whose quantities the sheet lists. PrintPackagingSheet gets
    // only the client, so the account has to be set before the call.
    Setting(1, 703, 789, 943, "304");
    Opening("A", 2025, "P1", 10, 4);
    Journal("D", "P1", 3, 0, "2025-03-10", 1);
    ExpectPreview();
    PrintPackagingSheet("K1");
    if (!PreviewShown())
        return;
    const Shown& s = shown_[0];
    EXPECT_EQ(s.ReportName, "Амбалажен лист");
    // The weighbridge note stays on top of other windows, but this sheet does not.
    EXPECT_FALSE(s.OnTop);
    ASSERT_EQ(s.Head.size(), 1u);
    for (const char* t : {"АМБАЛАЖЕН ЛИСТ", "K1 Клиент Едно", "P1", "Палет EUR", "Пелва Фирма АД"})
        EXPECT_TRUE(Has(s.Pdf, t)) << t << "\n" << s.Pdf;
    // The same sum as in the quantities test: opening 10 - 4 = 6, received 3, issued 0, left 9.
    EXPECT_TRUE(Has(Squeezed(s.Pdf), "P1 Палет EUR 6 3 0 9")) << s.Pdf;
}

// The two messages differ only in their ending, so whole texts are compared: a statement that
// succeeds with no rows gives the longer one, a statement that fails gives the shorter. Neither
// opens a preview.
TEST_P(TemplatePrints, AnEmptyPackagingSheetIsTheTemplatesNoDataAndAFailedOneSaysNoData) {
    Setting(1, 703, 789, 943, "304");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    PrintPackagingSheet("K9");
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни за справката!");
    // Renaming a table the statement reads makes it fail without losing any rows. The last line of
    // the test gives the name back.
    Exec("ALTER TABLE DbSysD.S_MST_D RENAME TO S_MST_D_Away");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    PrintPackagingSheet("K1");
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни");
    EXPECT_TRUE(shown_.empty());
    Exec("ALTER TABLE DbSysD.S_MST_D_Away RENAME TO S_MST_D");
}

// TEST_P bodies run only for the parameter values of an instantiation, which this line supplies
// for the whole fixture.
PELVA_BOTH_MODES(TemplatePrints);

} // namespace template_prints_test
} // namespace printing
