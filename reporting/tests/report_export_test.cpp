// The save and mail buttons of a report preview: the file types and their exports, the files
// read back (pdftotext, the spreadsheets' XML, the SAP lines), the messages, and the mail client
// (a fake xdg-email in PATH recording its arguments).
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include "common/ClientSession.h"
#include "common/WriteFolders.h"
#include "platform/core/Amount.h"
#include "platform/core/Paths.h"
#include "platform/core/SettingsStore.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/report/DataSetSheets.h"
#include "platform/report/PageFile.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"
#include "platform/ui/TestDriver.h"
#include "reporting/ReportExport.h"
#include "reporting/TFormArhNo.h"
#include "testing/ReportTestUtil.h"
#include "testing/RoadFixtures.h"

namespace reporting {
namespace report_export_test {

namespace fs = std::filesystem;

// A budget-like report: title labels 0-2, column-header labels 0-19, and the detail band's
// data texts Name and Suma (and one of a field the data lacks), over `rows` rows whose RTP runs
// 0, 1, 2, 3, 0, ...
class TBudgetLayout : public ui::Form {
public:
    // Fills the data first and leaves its cursor on row 1, then binds the report and its controls
    // to it. With withRtp false both the field and its value in each row are left out, so a row
    // has as many values as there are fields.
    TBudgetLayout(ui::Component* owner, int rows, bool withRtp) : ui::Form(owner, "BudgetLayout") {
        Data.Name = "Data";
        Data.AddFieldDef("Name", data::FieldType::String, 40);
        Data.AddFieldDef("Suma", data::FieldType::Float);
        if (withRtp)
            Data.AddFieldDef("RTP", data::FieldType::Integer);
        Data.CreateDataSet();
        for (int i = 0; i < rows; ++i) {
            // Amounts are multiples of 10.5, so a row can be recognised by its sum: row 2 holds
            // 21, which the "0.00" mask of Suma prints as 21.00.
            std::vector<data::Value> row = {"Перо " + std::to_string(i + 1), 10.5 * (i + 1)};
            if (withRtp)
                row.emplace_back(i % 4);
            Data.AppendRecord(row);
        }
        Data.First();
        QR.SetDataSet(&Data);
        QR.ReportTitle = "Бюджет";
        Title.SetHeight(60);
        // The years matter to the budget export: the first title contains "200" (in 2009) and gets
        // the smaller heading font, while the third says 2019 and does not contain it.
        const char* titles[] = {"Бюджет за 2009 г.", "Община Тест", "за 2019 г."};
        for (int i = 0; i < 3; ++i)
            Label(Title, "TitleL" + std::to_string(i), titles[i], 10 + 200 * i, 5);
        Header.SetHeight(40);
        // Labels stand 35 apart and are 34 wide, so neighbours do not overlap. Captions 12 and 13
        // have three words each because the budget heading splits them into three cells.
        for (int i = 0; i < 20; ++i) {
            std::string caption = "Кол" + std::to_string(i);
            if (i == 12)
                caption = "Уточнен план за годината";
            if (i == 13)
                caption = "Отчет към месеца";
            Label(Header, "HeadL" + std::to_string(i), caption, 35 * i, 5);
        }
        Detail.SetHeight(30);
        Name.SetDataField("Name");
        Name.SetBounds(10, 2, 250, 20);
        // The control is bound to a field the data set does not define and stands between Name and
        // Suma. An export that gave it a column would push Suma from B to C.
        Missing.SetDataField("Nema");
        Missing.SetBounds(270, 2, 80, 20);
        Missing.SetEnabled(false);
        Suma.SetDataField("Suma");
        Suma.SetBounds(400, 2, 120, 20);
        Suma.SetMask("0.00");
    }

    // The labels live in a deque because adding to its end does not move the existing elements.
    // The references handed out, and any pointer to a label taken at construction, stay valid
    // while more are added.
    report::QRLabel& Label(report::QRBand& band, const std::string& name,
                           const std::string& caption, int left, int top) {
        report::QRLabel& l = labels_.emplace_back(this, name, &band);
        l.SetCaption(caption);
        l.SetBounds(left, top, 34, 16);
        return l;
    }

    // The declaration order is needed: the bands take the address of QR, and the data texts take
    // the address of Detail. Members are destroyed in reverse, so Data outlives the report that
    // was given a pointer to it.
    data::MemTable Data;
    report::Report QR{this, "QR"};
    report::QRBand Title{this, "Title", &QR, report::BandType::Title};
    report::QRBand Header{this, "Header", &QR, report::BandType::ColumnHeader};
    report::QRBand Detail{this, "Detail", &QR, report::BandType::Detail};
    report::QRDBText Name{this, "Name", &Detail};
    report::QRDBText Missing{this, "Missing", &Detail};
    report::QRDBText Suma{this, "Suma", &Detail};

private:
    std::deque<report::QRLabel> labels_;
};

// Binary mode keeps the line ends as they are in the file, which the SAP tests compare byte for
// byte. A file that cannot be opened gives an empty string.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The standard output of a program run without a shell.
std::string RunTool(const std::vector<std::string>& args) {
    // The child writes into fds[1] and the parent reads from fds[0]. Both sides must close the
    // write end they do not use, otherwise the parent's read would never see the end of the
    // output.
    int fds[2];
    if (::pipe(fds) != 0)
        return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(fds[1], STDOUT_FILENO);
        ::close(fds[0]);
        ::close(fds[1]);
        // The pointers borrow the strings of args, which stay alive in the child's copy of the
        // memory until execvp replaces the process. The list must end with a null pointer.
        std::vector<char*> argv;
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(fds[1]);
    // The output is read to its end before waiting for the child. Waiting first could hang both
    // processes once the output fills the pipe.
    std::string out;
    char buf[4096];
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;)
        out.append(buf, static_cast<std::size_t>(n));
    ::close(fds[0]);
    // The exit status is collected but not passed on, so a tool that cannot be started appears to
    // the caller as empty output.
    int status = 0;
    ::waitpid(pid, &status, 0);
    return out;
}

// Cells of the first sheet: reference -> the cell node, and the style index of each.
std::map<std::string, pugi::xml_node> SheetCells(pugi::xml_document& doc, const std::string& xml) {
    // The nodes are handles into doc, so the caller must keep doc alive and unchanged as long as
    // it uses the map. XML that does not parse gives an empty map.
    std::map<std::string, pugi::xml_node> cells;
    if (doc.load_string(xml.c_str()))
        for (pugi::xml_node row : doc.child("worksheet").child("sheetData").children("row"))
            for (pugi::xml_node c : row.children("c"))
                cells[c.attribute("r").as_string()] = c;
    return cells;
}

// One cell format of styles.xml (cellXfs) with its font and fill resolved.
struct XlsxStyle {
    int size = 0;
    bool bold = false;
    std::string fill; // the solid fill's rgb, "" when none
};

// Follows the indirection of styles.xml: index is the "s" attribute of a cell and picks an entry
// of cellXfs, whose fontId and fillId are in turn positions in the fonts and fills lists.
XlsxStyle StyleOf(const std::string& stylesXml, int index) {
    pugi::xml_document doc;
    doc.load_string(stylesXml.c_str());
    pugi::xml_node ss = doc.child("styleSheet");
    std::vector<pugi::xml_node> fonts, fills, xfs;
    for (pugi::xml_node n : ss.child("fonts").children("font"))
        fonts.push_back(n);
    for (pugi::xml_node n : ss.child("fills").children("fill"))
        fills.push_back(n);
    for (pugi::xml_node n : ss.child("cellXfs").children("xf"))
        xfs.push_back(n);
    XlsxStyle s;
    // at() throws for an index outside the list, so a broken reference in the workbook fails the
    // test instead of reading past the vector.
    const pugi::xml_node xf = xfs.at(static_cast<std::size_t>(index));
    const pugi::xml_node font = fonts.at(xf.attribute("fontId").as_uint());
    s.size = font.child("sz").attribute("val").as_int();
    s.bold = static_cast<bool>(font.child("b"));
    const pugi::xml_node fill = fills.at(xf.attribute("fillId").as_uint()).child("patternFill");
    // Other pattern types leave fill empty, so a cell without a solid background compares equal to
    // "".
    if (std::string(fill.attribute("patternType").as_string()) == "solid")
        s.fill = fill.child("fgColor").attribute("rgb").as_string();
    return s;
}

class ReportExport : public ::testing::Test {
protected:
    // Each test gets its own database, folder, current directory, PATH and mail client. TearDown
    // puts the process-wide ones back, since later tests run in the same process.
    void SetUp() override {
        road_ = std::make_unique<testkit::LocalRoad>("report_export");
        firm_ = road_->Firm();
        common::ClientSession& s = road_->Ws.Session();
        // These session values show up in the results: the user name as the PDF's creator, and the
        // two-decimal mask in the debit and credit columns of the SAP profit file.
        s.CurrentUserName = "Иван Петров";
        s.AmountMask = core::BuildNumberMask(2);
        // The process id keeps test runs going on at the same time apart. Whatever an earlier
        // process with the same id left there is removed first.
        dir_ = core::TempRoot() + "/pelva-report-export-" + std::to_string(::getpid());
        fs::remove_all(dir_);
        fs::create_directories(dir_ + "/bin");
        // The value is copied into a string because the pointer from getenv may become invalid
        // once MailClient calls setenv.
        oldPath_ = std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin";
        oldCwd_ = fs::current_path();
        // Relative file names now land in the test's folder; the mail test relies on this when its
        // setting gives just "Faktura".
        fs::current_path(dir_);
        MailClient(0);
        // This workstation lets settings name files in the test's folder.
        road_->Ws.Settings().WriteString("Pelva", common::kWriteFoldersValue, dir_);
    }
    void TearDown() override {
        // The process must leave the folder before it is removed, or the next test would start in
        // a directory that no longer exists.
        fs::current_path(oldCwd_);
        ::setenv("PATH", oldPath_.c_str(), 1);
        // The firm's session was obtained from road_, so it is released before road_ goes.
        firm_.reset();
        road_.reset();
        fs::remove_all(dir_);
    }

    // nomer goes into the VidNastr column, while the column called Nomer is fixed at 900. The call
    // adds a row and does not replace one, so a test that changes a setting must delete the old
    // row first.
    void Setting(int nomer, const std::string& value) {
        firm_->Db().Execute("INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) "
                            "VALUES (4, 802, 900, ?, ?)",
                            {nomer, value});
    }
    // The fake mail client exits with `code`; with code < 0 there is none in PATH.
    void MailClient(int code) {
        // The old script is removed in every case, which is all that a negative code needs.
        const std::string path = dir_ + "/bin/xdg-email";
        fs::remove(path);
        if (code >= 0) {
            // The script appends one line per argument to the file argv. A second call therefore
            // adds to the first one's lines, and an argument containing a line break takes up two
            // lines.
            std::ofstream(path) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '"
                                << dir_ << "/argv'; done\nexit " << code << "\n";
            fs::permissions(path, fs::perms::owner_all);
        }
        // Without a client the folder alone is the PATH: no desktop's client is started.
        ::setenv("PATH", (code >= 0 ? dir_ + "/bin:" + oldPath_ : dir_ + "/bin").c_str(), 1);
    }
    std::vector<std::string> MailArgv() const {
        // If the client was never started the file does not exist and the list is empty.
        std::ifstream in(dir_ + "/argv");
        std::vector<std::string> out;
        for (std::string line; std::getline(in, line);)
            out.push_back(line);
        return out;
    }
    std::string File(const std::string& name) const { return dir_ + "/" + name; }
    // Sets the answer to the save dialog in advance, so it must be called before SaveBTClick. The
    // lambda holds its own copy of the name because it runs after Choose has returned.
    void Choose(const std::string& name, int type) {
        driver_.OnSaveFile([name, type](const ui::SaveFileRequest&) {
            return std::optional<ui::SaveFileAnswer>(ui::SaveFileAnswer{name, type});
        });
    }
    void AnswerOk() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }
    // Prepare runs the report over its data here, so page settings must be changed before this
    // call. The source keeps a plain pointer to the layout's report, and the layout must outlive
    // it.
    ReportExportSource SourceOf(TBudgetLayout& layout) {
        ReportExportSource source;
        source.QR = &layout.QR;
        source.Pages = layout.QR.Prepare();
        return source;
    }
    // The files of the folder (temporary files included), without the fake client's folder.
    std::vector<std::string> Files() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir_))
            if (e.path().filename() != "bin" && e.path().filename() != "argv")
                out.push_back(e.path().filename().string());
        // The directory iterator gives no particular order; sorting makes the list comparable with
        // a fixed one.
        std::sort(out.begin(), out.end());
        return out;
    }

    // Declared first and so destroyed last, after the session and the road.
    ui::TestDriver driver_;
    std::unique_ptr<testkit::LocalRoad> road_;
    std::unique_ptr<data::Session> firm_;
    std::string dir_;
    std::string oldPath_;
    fs::path oldCwd_;
};

// A given type can end in different exports: type 3 gives Pdf for "x.pdf" but Rtf for "x.xlsx",
// and type 13 with code 812 gives SapProfit for ".csv" but plain Csv for ".txt". The upper-case
// names check that case does not count, and type 2 stays Html even for a PDF name.
TEST(ReportExportChoice, TheTypeDecidesAndSomeExtensionsWhereItLeavesItOpen) {
    struct Case {
        int type;
        const char* name;
        int sapExp;
        ExportKind kind;
    } cases[] = {
        {1, "x.pdf", 0, ExportKind::PageFile},
        {2, "x.pdf", 0, ExportKind::Html},
        {5, "x.HTML", 0, ExportKind::Html},
        {3, "x.pdf", 0, ExportKind::Pdf},
        {6, "x.xlsx", 0, ExportKind::Pdf},
        {7, "x.xls", 0, ExportKind::Budget},
        {9, "x.xls", 0, ExportKind::DataSetXlsx},
        {10, "x.xlsx", 0, ExportKind::DataSetXlsx},
        {11, "x.rtf", 0, ExportKind::Rtf},
        {12, "x", 834, ExportKind::SapTurnover},
        {13, "x.csv", 0, ExportKind::Csv},
        {13, "x.csv", 812, ExportKind::SapProfit},
        {8, "x.csv", 834, ExportKind::SapTurnover},
        {13, "x.txt", 812, ExportKind::Csv},
        {14, "x", 0, ExportKind::Ods},
        {4, "x.ods", 0, ExportKind::Ods},
        {3, "x.xlsx", 0, ExportKind::Rtf},
        {8, "x.rtf", 0, ExportKind::Rtf},
        {4, "x", 0, ExportKind::PagesXlsx},
        {5, "x.xlsx", 0, ExportKind::PagesXlsx},
        {8, "x.XLS", 0, ExportKind::PagesXlsx},
        {8, "x.txt", 0, ExportKind::Text},
        {8, "/tmp/a.pdf/x", 0, ExportKind::Text}, // a dot of the folder is no extension
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + c.name);
        EXPECT_EQ(ChooseExport(c.type, c.name, c.sapExp), c.kind);
    }
}

TEST(ReportExportChoice, SplitThreeWordsKeepsTheRestWithItsBlanks) {
    using V = std::vector<std::string>;
    // Blanks at both ends are dropped and the first two words are cut at single blanks. The third
    // part is not split further, so the double blank inside it survives.
    EXPECT_EQ(SplitThreeWords("  Уточнен план за  годината "),
              (V{"Уточнен", "план", "за  годината"}));
    EXPECT_EQ(SplitThreeWords("Отчет"), (V{"Отчет", "", ""}));
    // A double blank after the first word makes the second part empty: the second blank ends a
    // word of no length, and both remaining words go to the third part. Missing words come back as
    // empty strings, so there are three parts in each case.
    EXPECT_EQ(SplitThreeWords("Отчет  към месеца"), (V{"Отчет", "", "към месеца"}));
}

TEST_F(ReportExport, TheDialogIsSetUpAndEntryTwoWithAPdfNameWritesHtml) {
    // This setting supplies the file name proposed in the dialog, checked below as r.FileName.
    Setting(9, "Справка");
    auto layout = ui::MakeForm<TBudgetLayout>(3, true);
    ReportExportSource source = SourceOf(*layout);
    // Type and extension disagree on purpose. The name is kept as chosen, and the content read
    // back shows that the type decided the format.
    Choose(File("x.pdf"), 2);
    AnswerOk();
    EXPECT_EQ(SaveBTClick(source, false), File("x.pdf"));

    ASSERT_EQ(driver_.SaveRequests().size(), 1u);
    const ui::SaveFileRequest& r = driver_.SaveRequests()[0];
    EXPECT_EQ(r.Title, "Запис на справката");
    EXPECT_EQ(r.FilterIndex, 6);
    EXPECT_EQ(r.DefaultExt, "QRP");
    EXPECT_EQ(r.FileName, "Справка");
    const std::vector<std::string> parts = core::Split(r.Filter, '|');
    // Fourteen entries, each a description and a pattern. Entry n, counted from 1, has its
    // description at 2(n-1) and its pattern right after it: entry 8 is at index 14, and the
    // pattern of entry 14 is at 27.
    ASSERT_EQ(parts.size(), 28u);
    EXPECT_EQ(parts[0], "QuickReport file(*.QRP)");
    EXPECT_EQ(parts[14], "Text File  (txt)");
    EXPECT_EQ(parts[27], "*.ods");

    const std::string html = Slurp(File("x.pdf"));
    // rfind with position 0 can match only at the start, so this asks whether the text begins with
    // the prefix.
    EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_NE(html.find("Перо 3"), std::string::npos);
    EXPECT_NE(html.find("content=\"Pelva v."), std::string::npos);
    ASSERT_EQ(driver_.Messages().size(), 1u);
    EXPECT_EQ(driver_.Messages()[0].Text, "Експортирането завърши успешно!");
    EXPECT_EQ(driver_.Messages()[0].Caption, "PELVA '98");
    EXPECT_EQ(Files(), (std::vector<std::string>{"x.pdf"})) << "no temporary file is left";
}

TEST_F(ReportExport, EntrySixWritesAPdfWithThePreviewsPagesAndTheAuthor) {
    auto layout = ui::MakeForm<TBudgetLayout>(70, true);
    ReportExportSource source = SourceOf(*layout);
    // With a single page the comparison below could not show that the page breaks of the PDF are
    // those of the preview.
    ASSERT_GE(source.Pages->PageCount(), 2);
    Choose(File("budget.pdf"), 6);
    AnswerOk();
    ASSERT_TRUE(SaveBTClick(source, false));

    const std::string text = RunTool({"pdftotext", "-layout", File("budget.pdf"), "-"});
    // pdftotext ends each page with a form feed, so part p of the split is the text of page p.
    const std::vector<std::string> pdfPages = core::Split(text, '\f');
    for (int p = 0; p < source.Pages->PageCount(); ++p) {
        SCOPED_TRACE(p);
        // The narrow column captions are cut at their width; every other text is whole.
        int texts = 0;
        const auto page = source.Pages->Page(p);
        for (const report::PageItem& it : page->Items)
            if (it.Kind == report::ItemKind::Text && !it.Name.starts_with("HeadL")) {
                ++texts;
                EXPECT_NE(pdfPages.at(static_cast<std::size_t>(p)).find(it.Text), std::string::npos)
                    << it.Text;
            }
        // Guards against a loop that found nothing to compare and would have passed without
        // checking any text.
        EXPECT_GT(texts, 10);
    }
    const std::string info = RunTool({"pdfinfo", File("budget.pdf")});
    // pdfinfo pads its labels to a fixed column, so the run of blanks is part of the expected
    // text.
    EXPECT_NE(info.find("Author:          Pelva v."), std::string::npos) << info;
    EXPECT_NE(info.find("Creator:         Иван Петров"), std::string::npos) << info;
    EXPECT_NE(info.find("Pages:           " + std::to_string(source.Pages->PageCount())),
              std::string::npos);
}

TEST_F(ReportExport, EntryThirteenWritesTheCellsSeparatedBySemicolons) {
    auto layout = ui::MakeForm<TBudgetLayout>(3, true);
    ReportExportSource source = SourceOf(*layout);
    Choose(File("x.csv"), 13);
    AnswerOk();
    ASSERT_TRUE(SaveBTClick(source, false));
    const std::string csv = Slurp(File("x.csv"));
    // A row of cells: "Перо 2" and its amount on one line, in their columns.
    const std::vector<std::string> lines = core::SplitLines(csv);
    const auto row = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("Перо 2") != std::string::npos;
    });
    ASSERT_NE(row, lines.end()) << csv;
    // The leading semicolon is an empty cell left of the name, and the empty cells between name
    // and amount are columns of the header labels. The amount is 10.5 * 2 in the control's mask.
    EXPECT_EQ(*row, ";Перо 2;;;;;;;;;;;;21.00");
    EXPECT_NE(csv.find("Кол4;Кол5"), std::string::npos);
}

TEST_F(ReportExport, SapProfitFileOneLineARowWithDebitAndCreditInTheMask) {
    Setting(4, "BG01");
    auto layout = ui::MakeForm<TBudgetLayout>(1, true);
    data::MemTable dost, sub;
    dost.AddFieldDef("Barcode", data::FieldType::String, 20);
    dost.AddFieldDef("Smetka", data::FieldType::String, 10);
    dost.AddFieldDef("SumDT", data::FieldType::Float);
    dost.AddFieldDef("SumKT", data::FieldType::Float);
    dost.CreateDataSet();
    // The two rows cover both signs of the balance: 150 - 100 gives 50.00 as debit and 0.00 as
    // credit, while 10 - 35.5 gives 0.00 as debit and 25.50 as credit.
    dost.AppendRecord({"111", "411", 150.0, 100.0});
    dost.AppendRecord({"222", "411", 10.0, 35.5});
    dost.First();
    dost.Next(); // the preview left it on the second row
    sub.AddFieldDef("MS_TextAlt", data::FieldType::String, 20);
    sub.CreateDataSet();
    sub.AppendRecord({"Клиенти"});
    sub.First();
    ReportExportSource source = SourceOf(*layout);
    // The code together with type 13 and the .csv name selects the SAP file; with the code at 0
    // the same choice would write the plain cells of the pages.
    source.SAPExp = 812;
    source.DostObTb = &dost;
    source.SubTB = &sub;
    source.EGod = 2019;
    source.EMes = 3;
    Choose(File("sap.csv"), 13);
    AnswerOk();
    ASSERT_TRUE(SaveBTClick(source, false));
    // The file is expected in code page 1251 with CRLF line ends. The two turnover sums appear
    // unmasked (150 and 35.5), the two balances in the session's mask, and month 3 is padded to
    // 03.
    EXPECT_EQ(Slurp(File("sap.csv")),
              core::Utf8ToCp1251("BG01;111;411;Клиенти;150;100;50.00;0.00;2019.03;\r\n"
                                 "BG01;222;411;Клиенти;10;35.5;0.00;25.50;2019.03;\r\n"));
    // The export walks through the whole table but must put the cursor back, since the preview
    // shares this data set.
    EXPECT_EQ(dost.FieldByName("Barcode").AsString(), "222") << "the row is kept";
    EXPECT_EQ(driver_.LastMessage(), "Експортирането завърши успешно!");
}

TEST_F(ReportExport, SapTurnoverFileEveryRowWithTheAccountPadded) {
    Setting(4, "BG01");
    auto layout = ui::MakeForm<TBudgetLayout>(1, true);
    data::MemTable ov;
    ov.AddFieldDef("Sm", data::FieldType::String, 10);
    ov.AddFieldDef("SEDayDt", data::FieldType::Float);
    ov.AddFieldDef("SEDayKt", data::FieldType::Float);
    ov.CreateDataSet();
    // The first account has four digits and is filled with zeros on the right to six, 6011
    // becoming 601100; the second already has six and stays as it is. The table is not moved to
    // its first row here, yet both rows must be written.
    ov.AppendRecord({"6011", 12.5, 0.0});
    ov.AppendRecord({"702345", 0.0, 99.0});
    ReportExportSource source = SourceOf(*layout);
    source.SAPExp = 834;
    source.CDS_OV = &ov;
    source.EGod = 2019;
    source.EMes = 3;
    // The name has no extension and none is added: type 12 is enough to select the export.
    Choose(File("ov"), 12);
    AnswerOk();
    ASSERT_TRUE(SaveBTClick(source, false));
    EXPECT_EQ(Slurp(File("ov")), "BG01;601100;12.5;0;2019.03;\r\nBG01;702345;0;99;2019.03;\r\n");
}

TEST_F(ReportExport, EntryTenWritesTheReportsDataSetToSheetPelva) {
    auto layout = ui::MakeForm<TBudgetLayout>(4, true);
    ReportExportSource source = SourceOf(*layout);
    Choose(File("data.xlsx"), 10);
    AnswerOk();
    ASSERT_TRUE(SaveBTClick(source, false));
    EXPECT_NE(reporttest::ZipEntry(File("data.xlsx"), "xl/workbook.xml").find("name=\"Pelva\""),
              std::string::npos);
    const std::string strings = reporttest::ZipEntry(File("data.xlsx"), "xl/sharedStrings.xml");
    EXPECT_NE(strings.find("Перо 4"), std::string::npos);
    // The wording differs from the page and SAP exports, which say "завърши" here. The whole text
    // is compared, so the two messages are not interchangeable.
    EXPECT_EQ(driver_.LastMessage(), "Експортирането приключи успешно!");
}

TEST_F(ReportExport, TheOldDataSetExportWritesXlsxWithThePageFooterAndSaysSo) {
    auto layout = ui::MakeForm<TBudgetLayout>(2, true);
    ReportExportSource source = SourceOf(*layout);
    Choose(File("old.xls"), 9);
    AnswerOk();
    // The user chose .xls but the content is XLSX, so the extension is changed. The result carries
    // the name really written, and the message tells the user about it.
    EXPECT_EQ(SaveBTClick(source, false), File("old.xlsx"));
    EXPECT_EQ(Files(), (std::vector<std::string>{"old.xlsx"}));
    EXPECT_NE(driver_.LastMessage().find("XLSX: " + File("old.xlsx")), std::string::npos);
    EXPECT_NE(reporttest::ZipEntry(File("old.xlsx"), "xl/workbook.xml").find("name=\"Pelva\""),
              std::string::npos);
    EXPECT_NE(reporttest::ZipEntry(File("old.xlsx"), "xl/worksheets/sheet1.xml")
                  .find("<oddFooter>&amp;CPage &amp;P of &amp;N</oddFooter>"),
              std::string::npos);

    // An existing workbook under the new name is replaced only when the user agrees.
    const std::string before = Slurp(File("old.xlsx"));
    Choose(File("old.xls"), 9);
    // The file dialog was answered with old.xls, so it could not have asked about old.xlsx; the
    // export has to ask itself. Answering No must leave the existing bytes untouched.
    driver_.OnModal("TDlgForm", driver_.PressButton("NoBtn"));
    EXPECT_FALSE(SaveBTClick(source, false));
    EXPECT_EQ(Slurp(File("old.xlsx")), before);
    Choose(File("old.xls"), 9);
    driver_.OnModal("TDlgForm", driver_.PressButton("YesBtn"));
    AnswerOk();
    EXPECT_TRUE(SaveBTClick(source, false));
}

TEST_F(ReportExport, OdsIsWrittenUnderItsName) {
    auto layout = ui::MakeForm<TBudgetLayout>(4, true);
    ReportExportSource source = SourceOf(*layout);
    Choose(File("data.ods"), 14);
    AnswerOk();
    ASSERT_TRUE(SaveBTClick(source, false));
    EXPECT_NE(reporttest::ZipEntry(File("data.ods"), "content.xml").find("table:name=\"Pelva\""),
              std::string::npos);
    EXPECT_EQ(Files(), (std::vector<std::string>{"data.ods"}));
}

TEST_F(ReportExport, TheOldSpreadsheetTypeWritesXlsxUnderItsOwnNameAfterTheResolutionStep) {
    auto layout = ui::MakeForm<TBudgetLayout>(4, true);
    // Set before SourceOf, because the pages are prepared there and the sheet's orientation is
    // checked below.
    layout->QR.Page.PageOrientation = report::Orientation::Landscape;
    ReportExportSource source = SourceOf(*layout);
    Choose(File("x.xls"), 4);
    driver_.OnModal("TFormArhNo", [&](ui::Form& f) {
        // The handler is registered for this form name, which is what makes the cast valid.
        auto& d = static_cast<TFormArhNo&>(f);
        EXPECT_EQ(d.ArNLabel.Caption(), "Input resolution");
        EXPECT_EQ(d.Edit1.Text(), "96");
        EXPECT_EQ(d.Edit2.Text(), "96");
        EXPECT_FALSE(d.BackBtn.Enabled());
        // Changes one of the two resolutions from its default of 96 to twice that; the export must
        // accept differing values.
        driver_.SetText(d.Edit1, "192");
        driver_.Click(d.BitBtn1);
    });
    AnswerOk();
    EXPECT_EQ(SaveBTClick(source, false), File("x.xlsx"));
    EXPECT_EQ(Files(), (std::vector<std::string>{"x.xlsx"}));
    EXPECT_NE(driver_.LastMessage().find("XLSX"), std::string::npos) << driver_.LastMessage();
    EXPECT_NE(driver_.LastMessage().find("Експортирането завърши успешно!"), std::string::npos);
    const std::string sheet = reporttest::ZipEntry(File("x.xlsx"), "xl/worksheets/sheet1.xml");
    EXPECT_NE(sheet.find("orientation=\"landscape\""), std::string::npos);
    EXPECT_NE(reporttest::ZipEntry(File("x.xlsx"), "xl/sharedStrings.xml").find("Перо 1"),
              std::string::npos);

    // A resolution that is no number writes nothing and says so.
    Choose(File("y.xlsx"), 5);
    // The second run spoils the other field, so both edits are covered: one with a valid change,
    // one with text that is no number.
    driver_.OnModal("TFormArhNo", [&](ui::Form& f) {
        auto& d = static_cast<TFormArhNo&>(f);
        driver_.SetText(d.Edit2, "сто");
        driver_.Click(d.BitBtn1);
    });
    AnswerOk();
    EXPECT_FALSE(SaveBTClick(source, false));
    EXPECT_EQ(driver_.LastMessage().rfind("Грешка при експортиране!", 0), 0u);
    EXPECT_EQ(Files(), (std::vector<std::string>{"x.xlsx"}));
}

TEST_F(ReportExport, BudgetRowsAreColouredByRtpAndEveryExportFormatsItsHeadingAlike) {
    auto layout = ui::MakeForm<TBudgetLayout>(4, true);
    ReportExportSource source = SourceOf(*layout);
    // Two exports in one process, so that formatting left over from the first would show up as a
    // difference in the second.
    for (const char* name : {"b1.xls", "b2.xls"}) {
        Choose(File(name), 7);
        AnswerOk();
        ASSERT_TRUE(SaveBTClick(source, false));
        EXPECT_EQ(driver_.LastMessage().rfind("Експортирането приключи успешно!", 0), 0u);
    }
    const std::string path = File("b1.xlsx");
    EXPECT_NE(reporttest::ZipEntry(path, "xl/workbook.xml").find("name=\"Budget\""),
              std::string::npos);
    const std::string styles = reporttest::ZipEntry(path, "xl/styles.xml");
    pugi::xml_document doc;
    // doc is declared before the map because the map's nodes point into it; the same holds for
    // doc2 and cells2.
    auto cells = SheetCells(doc, reporttest::ZipEntry(path, "xl/worksheets/sheet1.xml"));
    // Four heading lines, then the data from row 5: columns Name and Suma only.
    const struct {
        const char* cell;
        int size;
        bool bold;
        const char* fill;
    } rows[] = {{"A5", 14, true, "FFFFCC00"},
                {"B6", 12, true, "FFC0C0C0"},
                {"A7", 10, true, "FF003300"},
                {"B8", 8, false, "FFFFFFFF"}};
    // RTP runs 0, 1, 2, 3 over the four data rows, so sheet rows 5 to 8 show one format for each
    // value. The cells alternate between A and B, which shows that the format covers both columns.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.cell);
        ASSERT_TRUE(cells.count(r.cell));
        const XlsxStyle s = StyleOf(styles, cells[r.cell].attribute("s").as_int());
        EXPECT_EQ(s.size, r.size);
        EXPECT_EQ(s.bold, r.bold);
        EXPECT_EQ(s.fill, r.fill);
    }
    EXPECT_FALSE(cells.count("C5")) << "the missing field's control is skipped";
    EXPECT_TRUE(cells.count("I4")) << "line 4: three marks and six labels";
    // The title lines: "200" in the text makes it size 10, else 14; centred.
    EXPECT_EQ(StyleOf(styles, cells["B1"].attribute("s").as_int()).size, 10);
    EXPECT_EQ(StyleOf(styles, cells["B2"].attribute("s").as_int()).size, 14);

    // The second export's heading has the same formats, cell for cell.
    const std::string styles2 = reporttest::ZipEntry(File("b2.xlsx"), "xl/styles.xml");
    pugi::xml_document doc2;
    auto cells2 =
        SheetCells(doc2, reporttest::ZipEntry(File("b2.xlsx"), "xl/worksheets/sheet1.xml"));
    // The style indexes compared below mean the same thing only if both files have identical style
    // tables, so the tables are compared first.
    EXPECT_EQ(styles2, styles);
    for (const auto& [ref, c] : cells)
        EXPECT_EQ(cells2[ref].attribute("s").as_int(), c.attribute("s").as_int()) << ref;
}

TEST(ReportExportBudget, TheHeadingCellsOfTheFirstThreeLines) {
    ui::TestDriver driver;
    auto layout = ui::MakeForm<TBudgetLayout>(1, true);
    // The sheet is built straight from the report, without pages, a file or a firm's settings, so
    // the heading can be checked cell by cell.
    const report::DataSetSheet sheet = BudgetSheet(layout->QR);
    ASSERT_EQ(sheet.Heading.size(), 4u);
    std::vector<std::string> line3;
    for (const report::SheetCell& c : sheet.Heading[2])
        line3.push_back(c.Text);
    // Nine cells: one mark, labels 4 and 5, then three cells each for the captions of labels 12
    // and 13. The texts after the mark start with a blank.
    EXPECT_EQ(line3, (std::vector<std::string>{"  ", " Кол4", " Кол5", " Уточнен", " план",
                                               " за годината", " Отчет", " към", " месеца"}));
    // The second and third titles share one cell.
    EXPECT_EQ(sheet.Heading[1][1].Text, " Община Тест  за 2019 г.");
    const auto& cell = [&](int line, int col) { return sheet.Heading[line][col].Style; };
    using report::CellAlign;
    using report::CellBorder;
    // Line 3: "@1" and labels 4, 5 framed and wrapped; label 12's three parts as one framed group.
    EXPECT_EQ(cell(2, 0).Left, CellBorder::Medium);
    EXPECT_EQ(cell(2, 0).WordWrap, true);
    EXPECT_EQ(cell(2, 3).Align, CellAlign::Right);
    EXPECT_EQ(cell(2, 3).Left, CellBorder::Medium);
    EXPECT_EQ(cell(2, 4).Align, CellAlign::Center);
    EXPECT_EQ(cell(2, 4).Left, CellBorder::None);
    EXPECT_EQ(cell(2, 5).Align, CellAlign::Left);
    // The first group has no right border of its own; the left border of the next group closes it.
    // The last group has no neighbour, so its final cell carries the right border itself.
    EXPECT_EQ(cell(2, 5).Right, CellBorder::None);
    EXPECT_EQ(cell(2, 6).Align, CellAlign::Right);
    EXPECT_EQ(cell(2, 6).Left, CellBorder::Medium);
    EXPECT_EQ(cell(2, 8).Right, CellBorder::Medium);
    EXPECT_EQ(cell(3, 0).Left, CellBorder::Medium);
    EXPECT_EQ(cell(3, 8).Align, CellAlign::Center);
}

TEST_F(ReportExport, ABudgetWithoutRtpHasColumnsAndDataOnly) {
    auto layout = ui::MakeForm<TBudgetLayout>(3, false);
    ReportExportSource source = SourceOf(*layout);
    Choose(File("b.xlsx"), 7);
    AnswerOk();
    ASSERT_TRUE(SaveBTClick(source, false));
    pugi::xml_document doc;
    auto cells = SheetCells(doc, reporttest::ZipEntry(File("b.xlsx"), "xl/worksheets/sheet1.xml"));
    const std::string strings = reporttest::ZipEntry(File("b.xlsx"), "xl/sharedStrings.xml");
    EXPECT_EQ(strings.find("Бюджет"), std::string::npos) << "no heading";
    EXPECT_NE(strings.find(">Name<"), std::string::npos);
    // Without a heading the column names are in row 1 and the three data rows in rows 2 to 4, so
    // row 5 must be empty.
    EXPECT_TRUE(cells.count("B4"));
    EXPECT_FALSE(cells.count("A5"));
    EXPECT_EQ(reporttest::ZipEntry(File("b.xlsx"), "xl/styles.xml").find("patternType=\"solid\""),
              std::string::npos);
}

TEST_F(ReportExport, TheMailButtonWithoutDialogWritesAPdfAndHandsItToTheMailClient) {
    Setting(9, "Faktura");
    Setting(12, "True");
    Setting(8, "Фактура от Тест ООД");
    Setting(11, "True");
    Setting(14, "Здравейте,\nизпращаме фактурата.");
    // The suffix is appended to the subject from the settings as it stands, which is why it begins
    // with a blank.
    road_->Ws.Session().LastDocMailSuffix = " 03.2019";
    auto layout = ui::MakeForm<TBudgetLayout>(3, true);
    ReportExportSource source = SourceOf(*layout);
    // The result keeps the relative name from the setting with .pdf added, while the mail client
    // below receives the full path, as it need not share the current directory.
    EXPECT_EQ(SaveBTClick(source, true), "Faktura.pdf");

    EXPECT_TRUE(driver_.SaveRequests().empty()) << "no dialog";
    EXPECT_TRUE(driver_.Messages().empty()) << "no completion box before the mail";
    EXPECT_EQ(Slurp(File("Faktura.pdf")).rfind("%PDF", 0), 0u);
    // The body is one argument, but its line break makes it two lines in the record. With no
    // address known, the attachment comes last and no recipient follows.
    EXPECT_EQ(MailArgv(),
              (std::vector<std::string>{"--utf8", "--subject", "Фактура от Тест ООД 03.2019",
                                        "--body", "Здравейте,", "изпращаме фактурата.", "--attach",
                                        File("Faktura.pdf")}));
    EXPECT_EQ(road_->Ws.Session().LastDocMailAddress, "") << "no placeholder is kept";

    // With an address it is the recipient.
    fs::remove(File("argv"));
    // The blanks around the address must be gone when it reaches the client. The record was
    // deleted just above because the script appends to it.
    road_->Ws.Session().LastDocMailAddress = " klient@firma.bg ";
    ASSERT_TRUE(SaveBTClick(source, true));
    EXPECT_EQ(MailArgv().back(), "klient@firma.bg");
}

// Without a dialog nobody sees the name the firm's setting gives: the file is written only inside
// the folders this workstation allows, not through a link out of them, and never as a hidden
// start-up file.
TEST_F(ReportExport, TheMailButtonWithoutDialogWritesOnlyWhereTheWorkstationAllows) {
    // The name begins with the allowed folder's full path but is a sibling of it, so comparing the
    // paths as plain strings would wrongly let it through.
    const std::string outside = dir_ + "-elsewhere";
    fs::create_directories(outside);
    fs::create_directory_symlink(outside, File("out"));
    fs::create_directories(File(".config/autostart"));
    Setting(12, "True");
    auto layout = ui::MakeForm<TBudgetLayout>(3, true);
    ReportExportSource source = SourceOf(*layout);
    struct Case {
        std::string name;
        const char* why;
    };
    for (const Case& c : {
             Case{outside + "/Faktura", "папката не е сред разрешените"},
             Case{File("out/Faktura"), "чрез връзка извън разрешените папки"},
             Case{File(".config/autostart/pelva"), "скрит файл"},
         }) {
        SCOPED_TRACE(c.name);
        // Setting only inserts, so without this the name from the previous round would remain
        // beside the new one.
        firm_->Db().Execute("DELETE FROM DBSys.ASYS WHERE VidRab = 4 AND SubRab = 802 AND "
                            "Nomer = 900 AND VidNastr = 9");
        Setting(9, c.name);
        AnswerOk();
        EXPECT_FALSE(SaveBTClick(source, true));
        // The message names the file with the extension the export added, not just the text of the
        // setting.
        EXPECT_THAT(driver_.LastMessage(), ::testing::HasSubstr(c.name + ".pdf"));
        EXPECT_THAT(driver_.LastMessage(), ::testing::HasSubstr(c.why));
    }
    EXPECT_TRUE(fs::is_empty(outside));
    EXPECT_TRUE(fs::is_empty(File(".config/autostart")));
    EXPECT_FALSE(fs::exists(File("argv"))) << "the mail client was not started";
    // This folder is not inside dir_, so TearDown does not remove it.
    fs::remove_all(outside);
}

TEST_F(ReportExport, NoMailAfterACancelledDialogOrAFailedExport) {
    Setting(8, "Справка");
    auto layout = ui::MakeForm<TBudgetLayout>(3, true);
    ReportExportSource source = SourceOf(*layout);
    // An empty answer stands for a cancelled dialog.
    driver_.OnSaveFile(
        [](const ui::SaveFileRequest&) { return std::optional<ui::SaveFileAnswer>(); });
    EXPECT_FALSE(SaveBTClick(source, true));
    Choose(File("none/x.pdf"), 6); // a folder that does not exist
    AnswerOk();
    EXPECT_FALSE(SaveBTClick(source, true));
    EXPECT_EQ(driver_.LastMessage().rfind("Грешка при експортиране!", 0), 0u);
    // The failed export must not leave a partial or temporary file either.
    EXPECT_TRUE(Files().empty());
    EXPECT_FALSE(fs::exists(File("argv"))) << "the mail client was not started";
}

TEST_F(ReportExport, AMailClientThatCannotSendIsReported) {
    auto layout = ui::MakeForm<TBudgetLayout>(3, true);
    ReportExportSource source = SourceOf(*layout);
    // -1 means no client can be found at all, 3 a client that starts but reports failure. The user
    // sees the same message for both, and the call still returns the file name because the PDF
    // itself was written.
    for (int code : {-1, 3}) {
        SCOPED_TRACE(code);
        MailClient(code);
        Choose(File("x.pdf"), 6);
        ASSERT_TRUE(SaveBTClick(source, true));
        ASSERT_FALSE(driver_.Messages().empty());
        EXPECT_EQ(driver_.Messages().back().Text, "Възникна грешка при изпращане на съобщението!");
        EXPECT_TRUE(driver_.Messages().back().Plain);
    }
}

TEST_F(ReportExport, AFailedExportLeavesTheExistingFileAsItWas) {
    auto layout = ui::MakeForm<TBudgetLayout>(3, true);
    ReportExportSource source;
    source.QR = &layout->QR; // never prepared: no pages to write
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the export starts.
    std::ofstream(File("old.QRP")) << "the earlier export";
    Choose(File("old.QRP"), 1);
    AnswerOk();
    EXPECT_FALSE(SaveBTClick(source, false));
    EXPECT_EQ(Slurp(File("old.QRP")), "the earlier export");
    // A leftover temporary file would be listed here beside the old one.
    EXPECT_EQ(Files(), (std::vector<std::string>{"old.QRP"}));

    // The page file of prepared pages loads back.
    source.Pages = layout->QR.Prepare();
    Choose(File("old.QRP"), 1);
    ASSERT_TRUE(SaveBTClick(source, false));
    EXPECT_EQ(report::LoadPageFile(File("old.QRP"))->PageText(0), source.Pages->PageText(0));
}

} // namespace report_export_test
} // namespace reporting
