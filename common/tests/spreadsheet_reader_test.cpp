// The first sheet of ".xls" and ".xlsx" files as rows of texts: cell kinds, gaps kept, the
// second sheet left out, and files over a limit or not spreadsheets refused naming the file.
#include <gtest/gtest.h>
#include <unistd.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "common/SpreadsheetReader.h"
#include "platform/data/MemTable.h"
#include "platform/report/DataSetSheets.h"
#include "testing/SourceFiles.h"

namespace common {
namespace spreadsheet_reader_test {

namespace fs = std::filesystem;

// Builds small workbooks in a folder of its own, reads them back and compares whole tables of
// texts, so a lost gap or a shifted cell shows up at once. Xlsx wraps given sheet data in the
// parts a workbook needs and passes them to Zip, which writes the archive and returns its path.
// The ".xls" cases use a sample from the source tree and are left out when that tree is not known.
// For refused files the tests also look at the error's kind and its text.
class SpreadsheetReader : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps runs side by side out of each other's folder.
        dir_ = fs::path(::testing::TempDir()) / ("sheets_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // An ".xlsx" file of the given parts.
    std::string Zip(const std::string& name,
                    const std::vector<std::pair<std::string, std::string>>& parts) {
        const std::string path = (dir_ / name).string();
        int err = 0;
        zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
        EXPECT_NE(z, nullptr);
        for (const auto& [part, text] : parts) {
            // The 0 tells libzip not to free the buffer. It is not copied either, so the texts in
            // parts must stay alive until zip_close.
            zip_source_t* s = zip_source_buffer(z, text.data(), text.size(), 0);
            zip_file_add(z, part.c_str(), s, ZIP_FL_OVERWRITE);
        }
        // The archive is written here, not by the calls above, so the path is of use only after
        // this.
        EXPECT_EQ(zip_close(z), 0);
        return path;
    }
    // A workbook whose first sheet is sheet data.
    std::string Xlsx(const std::string& name, const std::string& sheetData,
                     const std::string& sharedStrings = "") {
        // The relationships stand in the opposite order to the sheets: the first sheet has rId7,
        // which is listed second and leads to a.xml. A reader that took the first relationship
        // would read b.xml instead.
        std::vector<std::pair<std::string, std::string>> parts = {
            {"xl/workbook.xml",
             "<workbook xmlns:r=\"r\"><sheets><sheet name=\"Лист\" sheetId=\"1\" r:id=\"rId7\"/>"
             "<sheet name=\"Б\" sheetId=\"2\" r:id=\"rId8\"/></sheets></workbook>"},
            {"xl/_rels/workbook.xml.rels",
             "<Relationships><Relationship Id=\"rId8\" Target=\"worksheets/b.xml\"/>"
             "<Relationship Id=\"rId7\" Target=\"worksheets/a.xml\"/></Relationships>"},
            {"xl/worksheets/a.xml",
             "<worksheet><sheetData>" + sheetData + "</sheetData></worksheet>"},
            {"xl/worksheets/b.xml",
             "<worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>не се "
             "чете</t></is></c></row></sheetData></worksheet>"}};
        // Without shared strings the part is left out altogether.
        if (!sharedStrings.empty())
            parts.emplace_back("xl/sharedStrings.xml", "<sst>" + sharedStrings + "</sst>");
        return Zip(name, parts);
    }
    fs::path dir_;
};

using Rows = SheetRows;

// Five rows of codes, quantities and prices, a date, an empty row and a second sheet.
std::string SampleXls() {
    // Empty when the source folder is not known, which callers must check before reading.
    return testkit::SourceFile("common/tests/data/lines.xls");
}

TEST_F(SpreadsheetReader, XlsFirstSheetWithNumbersDatesAndAnEmptyRow) {
    const std::string path = SampleXls();
    if (path.empty())
        GTEST_SKIP() << "PELVA_SOURCE_DIR is not set";
    // Rows are filled up to the widest one, five columns here, and the empty fourth row is kept.
    // Numbers come without trailing zeros and the date as day.month.year.
    EXPECT_EQ(ReadXlsSheet(path), (Rows{{"Код", "Количество", "Цена", "Склад", ""},
                                        {"100", "3", "2.5", "1", "15.03.2024"},
                                        {"200", "1.5", "4", "", ""},
                                        {"", "", "", "", ""},
                                        {"ЖК-1", "2", "1", "1", ""}}));
    EXPECT_EQ(ReadSpreadsheet(path).size(), 5u);
}

TEST_F(SpreadsheetReader, XlsxAsTheProgramWritesIt) {
    data::MemTable t;
    t.AddFieldDef("Code", data::FieldType::String, 20);
    t.AddFieldDef("Qty", data::FieldType::Float);
    t.CreateDataSet();
    for (const auto& [code, qty] :
         std::vector<std::pair<std::string, double>>{{"100", 3}, {"ЖК-1", 2.25}}) {
        t.Append();
        t.FieldByName("Code").SetAsString(code);
        t.FieldByName("Qty").SetAsFloat(qty);
        t.Post();
    }
    // The extension in capitals must be recognised too, and the name is not plain ASCII.
    const std::string path = (dir_ / "редове.XLSX").string();
    report::SaveDataSetXlsx(t, report::DataSetSheet{}, path);
    // The field names form the first row, ahead of the records.
    EXPECT_EQ(ReadSpreadsheet(path), (Rows{{"Code", "Qty"}, {"100", "3"}, {"ЖК-1", "2.25"}}));
}

TEST_F(SpreadsheetReader, XlsxCellKindsAndPositions) {
    // Shared string 1 is the second entry, "Ко" + "д"; the phonetic "x" is left out. The cell
    // without a position follows A1 and so is B1, its runs joining to "вред". D1 leaves C1 empty,
    // and 1.5E2 reads as 150.
    const std::string path =
        Xlsx("kinds.xlsx",
             "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>1</v></c><c t=\"inlineStr\"><is><t>в</t><r><t>ред"
             "</t></r></is></c><c r=\"D1\"><v>1.5E2</v></c></row>"
             "<row r=\"3\"><c r=\"B3\" t=\"b\"><v>1</v></c><c r=\"C3\" t=\"str\"><v>сбор</v></c>"
             "<c r=\"A3\"><v> 007 </v></c></row><row r=\"4\"><c r=\"A4\" t=\"s\"/></row>",
             "<si><t>нула</t></si><si><r><t>Ко</t></r><r><t>д</t><rPh><t>x</t></rPh></r></si>");
    // The missing row 2 comes back blank. In row 3 the cells are placed by their position although
    // A3 is written last, and " 007 " reads as the number 7. Row 4 has only an empty cell at the
    // end and adds no row; read as index 0 it would show "нула".
    EXPECT_EQ(ReadXlsxSheet(path),
              (Rows{{"Код", "вред", "", "150"}, {"", "", "", ""}, {"7", "1", "сбор", ""}}))
        << "an empty shared-string cell reads as empty";
}

TEST_F(SpreadsheetReader, FilesOverALimitAreRefusedNamingTheFile) {
    // XFD is column 16384 (24 × 676 + 6 × 26 + 4), so a single cell far out is enough to pass the
    // default limit.
    const std::string wide = Xlsx("wide.xlsx", "<row r=\"1\"><c r=\"XFD1\"><v>1</v></c></row>");
    const std::string deep =
        Xlsx("deep.xlsx", "<row r=\"1048576\"><c r=\"A1048576\"><v>1</v></c></row>");
    const std::string xls = SampleXls();
    SheetLimits small;
    // The sample has five columns and five rows, one more of each than allowed here.
    small.MaxColumns = 4;
    small.MaxRows = 4;
    const std::vector<std::pair<std::string, SheetLimits>> cases = {
        {wide, {}}, {deep, {}}, {xls, small}, {wide, SheetLimits{.MaxFileBytes = 100}}};
    for (const auto& [path, limits] : cases) {
        // The sample's path is empty when the source folder is not known; the other cases still
        // run.
        if (path.empty())
            continue;
        try {
            ReadSpreadsheet(path, limits);
            ADD_FAILURE() << path << " was read";
        } catch (const SheetTooLarge& e) {
            // A plain check for the exception could not look at its text, which must name the
            // file.
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
    }
    // A part that unpacks beyond its limit is refused before it is read.
    const std::string big = Xlsx("big.xlsx", std::string(300000, ' '));
    // 300,000 blanks pack into a small file, so it is the unpacked size that passes the limit of
    // 100,000.
    EXPECT_THROW(ReadXlsxSheet(big, SheetLimits{.MaxPartBytes = 100000}), SheetTooLarge);
}

TEST_F(SpreadsheetReader, FilesThatAreNoSpreadsheetsAreRefused) {
    const std::string text = (dir_ / "codes.xlsx").string();
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before it is copied.
    std::ofstream(text) << "100;3\n";
    const std::string fake = (dir_ / "codes.xls").string();
    fs::copy_file(text, fake);
    // Index 5 points past the single shared string, so a well-formed archive is refused as well.
    const std::string badIndex =
        Xlsx("index.xlsx", "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>5</v></c></row>", "<si/>");
    // The last path was never created: a missing file gives the same kind of error, naming the
    // file.
    for (const std::string& path : {text, fake, badIndex, (dir_ / "none.xlsx").string()}) {
        try {
            ReadSpreadsheet(path);
            ADD_FAILURE() << path << " was read";
        } catch (const SheetTooLarge&) {
            // Caught ahead of the general error, so that a file of the wrong kind is not reported
            // as one over a limit.
            ADD_FAILURE() << path << " counted as too large";
        } catch (const core::Error& e) {
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
    }
    // An extension other than the two known ones is an error as well.
    EXPECT_THROW(ReadSpreadsheet((dir_ / "codes.csv").string()), core::Error);
}

} // namespace spreadsheet_reader_test
} // namespace common
