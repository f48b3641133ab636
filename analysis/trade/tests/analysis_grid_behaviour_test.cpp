// The grid of the sales analysis around a level: captions, the user's saved column order and
// hidden columns, the column chooser, the reset of this user's column settings and the footer
// sums by months, on both roads.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <unistd.h>

#include <string>
#include <vector>

#include "analysis/accounts/shared/TInteraktivProd_ModalFrm.h"
#include "analysis/trade/TInteraktivProd_frm.h"
#include "common/ClientSession.h"
#include "common/Settings.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/data/MemTable.h"
#include "platform/ui/FrontEnd.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/Keys.h"
#include "testing/FirmModes.h"
#include "testing/FirmSettings.h"

namespace analysis {
namespace analysis_grid_behaviour_test {

// Each test opens the sales window through OpenSales, with three rows put into the table behind
// it, then calls Request for a grouping and reads the grid. Titles and HasField look only at shown
// columns, so a hidden column and one that does not exist look the same to them.
class AnalysisGrid : public testkit::FirmModes {
protected:
    // Grouping 0 is requested before any row is appended, and the rows then stay in the window's
    // table for the requests that follow. Without tax they sum to 151.00 (100 + 50 + 1); goods M1
    // alone give 101.00, from K1 and K2 together. The tests below rely on these two totals.
    ui::Owned<TInteraktivProd_frm> OpenSales() {
        auto f = ui::MakeForm<TInteraktivProd_frm>();
        f->SetVidSpr("Продажби");
        f->Show();
        driver_.SetText(f->Bdate, "01.03.2024");
        driver_.SetText(f->EDate, "31.03.2024");
        Request(*f, 0);
        Line(f->AnalysisRows(), "K1", "M1", 100.00, 20.00, "2024-03-15");
        Line(f->AnalysisRows(), "K2", "M2", 50.00, 10.00, "2024-03-02");
        Line(f->AnalysisRows(), "K2", "M1", 1.00, 0.20, "2024-03-20");
        return f;
    }
    // Selecting the grouping is followed by the button, as a user would do it; the tests read the
    // grid only after both steps.
    void Request(TInteraktivProd_frm& f, int grouping) {
        driver_.Select(f.RGVid, grouping);
        driver_.Click(f.BitBtnSpr);
    }
    // Appends one posted sales row. The date must be zero-padded ISO text, since it is cut at
    // fixed places: "2024-03-15" gives 2024, 03 and 15. Rate and quantity are both 1, so the price
    // passed in is also the row's amount without tax, and the total is simply price plus tax.
    static void Line(data::MemTable& t, const std::string& klient, const std::string& mat,
                     double cena, double dds, const std::string& iso) {
        // The counter is static, so it runs on from one test to the next and no two rows of the
        // process share an ID.
        static int id = 0;
        t.Append();
        t.FieldByName("ID").SetValue(data::Value(static_cast<std::int64_t>(++id)));
        const int y = std::stoi(iso.substr(0, 4)), m = std::stoi(iso.substr(5, 2)),
                  d = std::stoi(iso.substr(8, 2));
        t.FieldByName("Data").SetValue(data::Value(core::EncodeDate(y, m, d)));
        t.FieldByName("ID_Klient").SetAsString(klient);
        t.FieldByName("Ime_Klient").SetAsString(klient + " name");
        t.FieldByName("ID_Mat").SetAsString(mat);
        t.FieldByName("ImeMat").SetAsString("Стока " + mat);
        t.FieldByName("REd_Cena").SetAsFloat(cena);
        t.FieldByName("RDDS").SetAsFloat(dds);
        t.FieldByName("RStoinost").SetAsFloat(cena + dds);
        t.FieldByName("Kurs").SetAsFloat(1);
        t.FieldByName("RKol").SetAsFloat(1);
        t.FieldByName("BelStorno").SetValue(data::Value(std::int64_t{0}));
        t.Post();
    }
    // Captions come in the order the grid shows them, so the result serves both for checking
    // positions and for comparing a whole layout.
    static std::vector<std::string> Titles(TInteraktivProd_frm& f) {
        std::vector<std::string> out;
        for (const ui::DBGridColumn& c : f.DBGrid1.ShownColumns())
            out.push_back(c.Title);
        return out;
    }
    // Searches by field name rather than caption, which keeps the check independent of how a
    // column is titled.
    static bool HasField(TInteraktivProd_frm& f, const std::string& name) {
        for (const ui::DBGridColumn& c : f.DBGrid1.ShownColumns())
            if (c.FieldName == name)
                return true;
        return false;
    }
    int User() const { return common::CurrentSession().CurrentUserNo; }
};

// Without the monthly breakdown the grid carries no footer; ByMonthsTheFooterSumsTheNumberColumns
// covers the opposite case.
TEST_P(AnalysisGrid, CaptionsNameTheColumnsOnOpen) {
    auto f = OpenSales();
    Request(*f, 3);
    const std::vector<std::string> t = Titles(*f);
    // An assertion, not an expectation, because the next lines index the vector.
    ASSERT_GE(t.size(), 3u);
    EXPECT_EQ(t[0], "No контр.");
    EXPECT_EQ(t[1], "Клиент");
    EXPECT_NE(std::find(t.begin(), t.end(), "Сума"), t.end());
    EXPECT_FALSE(f->DBGrid1.HasFooter());
}

// Settings are keyed by number, feature 3102, user and grouping. Under 600 lies the column order
// as captions joined by "#", under 610 the hidden columns as field names. The test goes through
// restoring both, writing the order back when the level is left, and the reset.
TEST_P(AnalysisGrid, TheSavedOrderOfAGroupingIsRestoredAndResetForThisUserOnly) {
    testkit::SetFirmSetting(Server(), 3, 310, 0, 100, "True");
    // The third caption matches no column, so the expected order closes the gap: "No контр." comes
    // third, not fourth.
    testkit::SetFirmSetting(Server(), 600, 3102, User(), 3, "Клиент#Сума#Име контрагент#No контр.");
    testkit::SetFirmSetting(Server(), 610, 3102, User(), 3, "BULSTAT#Dan_No");
    // A row of another user for the same grouping, there to show that the reset further down
    // filters by user.
    testkit::SetFirmSetting(Server(), 600, 3102, User() + 1, 3, "Сума#Клиент");
    auto f = OpenSales();
    Request(*f, 3);
    std::vector<std::string> t = Titles(*f);
    ASSERT_GE(t.size(), 3u);
    // A caption no field carries is skipped.
    EXPECT_EQ((std::vector<std::string>{t[0], t[1], t[2]}),
              (std::vector<std::string>{"Клиент", "Сума", "No контр."}));
    EXPECT_FALSE(HasField(*f, "BULSTAT"));
    EXPECT_FALSE(HasField(*f, "Dan_No"));
    // Addr is named in neither setting and still shows: a column missing from the saved order is
    // not hidden by that.
    EXPECT_TRUE(HasField(*f, "Addr"));

    // The next level keeps what the level of grouping 3 showed.
    Request(*f, 5);
    // Builds the value expected in setting 600: every shown caption joined by "#", with no
    // separator in front of the first. It covers all shown columns, not only the three compared
    // above.
    std::string joined;
    for (const std::string& s : t)
        joined += (joined.empty() ? "" : "#") + s;
    EXPECT_EQ(common::GetNastr(600, 3102, User(), 3), joined);
    Request(*f, 3);
    // Coming back to grouping 3 must give the same layout, so writing the order and reading it
    // again are checked as a pair.
    EXPECT_EQ(Titles(*f), t);

    // The reset has to clear both settings of this user, the order and the hidden columns, and
    // leave the neighbour's order as it was.
    driver_.ClickMenu(f->N11);
    EXPECT_EQ(driver_.Messages().back().Text, "Обработката завърши успешно!");
    EXPECT_EQ(common::GetNastr(600, 3102, User(), 3), "");
    EXPECT_EQ(common::GetNastr(610, 3102, User(), 3), "");
    EXPECT_EQ(common::GetNastr(600, 3102, User() + 1, 3), "Сума#Клиент");
    // Read empty, the settings order nothing: the fields' own order, every column shown.
    testkit::SetFirmSetting(Server(), 3, 310, 0, 100, "False");
    // Another grouping is requested in between so that grouping 3 is entered again. The earlier
    // request of grouping 5, made with the setting above at "True", had left the shown captions
    // under 600; here the value is changed before the level is left.
    Request(*f, 5);
    Request(*f, 3);
    t = Titles(*f);
    EXPECT_EQ(t[0], "No контр.");
    EXPECT_TRUE(HasField(*f, "BULSTAT"));
}

// Three rounds through the chooser on one open window, each starting from the state the last one
// left: hide two columns, show all again, then cancel.
TEST_P(AnalysisGrid, TheColumnChooserHidesTheUntickedAndAllTickedShowsAll) {
    auto f = OpenSales();
    Request(*f, 3);
    // The handler is registered before the menu click, because the dialog runs inside that click
    // and has to be answered there.
    driver_.OnModal("InteraktivProd_ModalFrm", [this](ui::Form& form) {
        auto& d = dynamic_cast<TInteraktivProd_ModalFrm&>(form);
        EXPECT_EQ(d.Caption(), "Да се показват полетата");
        EXPECT_FALSE(d.RadioGroup1.Visible());
        EXPECT_EQ(d.WidthBox(0), nullptr); // no widths in this mode
        // The boxes are found among the dialog's components by caption. They start ticked, so one
        // click unticks a box.
        for (int i = 0; i < d.ComponentCount(); ++i)
            if (auto* box = dynamic_cast<ui::CheckBox*>(d.Components(i)))
                if (box->Caption() == "БУЛСТАТ" || box->Caption() == "Адрес")
                    driver_.Click(*box);
        driver_.Click(d.Button1);
    });
    driver_.ClickMenu(f->N6);
    // The boxes are picked by caption, but the setting keeps field names, joined by "#".
    EXPECT_EQ(common::GetNastr(610, 3102, User(), 3), "BULSTAT#Addr");
    EXPECT_FALSE(HasField(*f, "BULSTAT"));
    EXPECT_FALSE(HasField(*f, "Addr"));
    EXPECT_TRUE(HasField(*f, "Ime_Klient"));

    driver_.OnModal("InteraktivProd_ModalFrm", [this](ui::Form& form) {
        auto& d = dynamic_cast<TInteraktivProd_ModalFrm&>(form);
        // Only boxes that are not ticked get a click; clicking the rest would hide their columns.
        for (int i = 0; i < d.ComponentCount(); ++i)
            if (auto* box = dynamic_cast<ui::CheckBox*>(d.Components(i)))
                if (!box->Checked())
                    driver_.Click(*box);
        driver_.Click(d.Button1);
    });
    driver_.ClickMenu(f->N6);
    // With nothing hidden the stored value is empty, not a list of the shown columns.
    EXPECT_EQ(common::GetNastr(610, 3102, User(), 3), "");
    EXPECT_TRUE(HasField(*f, "BULSTAT"));
    EXPECT_TRUE(HasField(*f, "Addr"));

    // Left by Esc: nothing changes.
    driver_.OnModal("InteraktivProd_ModalFrm", [this](ui::Form& form) {
        auto& d = dynamic_cast<TInteraktivProd_ModalFrm&>(form);
        // Every box is flipped before Esc, so if the dialog's state were taken over, the checks
        // below would see columns disappear.
        for (int i = 0; i < d.ComponentCount(); ++i)
            if (auto* box = dynamic_cast<ui::CheckBox*>(d.Components(i)))
                driver_.Click(*box);
        driver_.PressKey(d, ui::VK_ESCAPE);
    });
    driver_.ClickMenu(f->N6);
    // Shows that the dialog did open and used up its handler. Otherwise the unchanged setting
    // would prove nothing.
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(common::GetNastr(610, 3102, User(), 3), "");
    EXPECT_TRUE(HasField(*f, "Ime_Klient"));
}

TEST_P(AnalysisGrid, ByMonthsTheFooterSumsTheNumberColumns) {
    auto f = OpenSales();
    // The first click turns the monthly breakdown on; the same click near the end turns it off and
    // the footer goes with it.
    driver_.Click(f->CB_Mesec);
    Request(*f, 3);
    ASSERT_TRUE(f->DBGrid1.HasFooter());
    const auto shown = f->DBGrid1.ShownColumns();
    // Footer texts are addressed by the column's position among the shown ones, so the loop runs
    // over ShownColumns and passes the same index.
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const std::string footer = f->DBGrid1.FooterText(static_cast<int>(i));
        if (shown[i].FieldName == "Suma") {
            // 100 + 50 + 1 = 151 for the three rows; the tax of 20 + 10 + 0.20 is not part of this
            // column.
            EXPECT_EQ(footer, core::FormatFloat(common::CurrentSession().AmountMask, 151.0));
        }
        if (shown[i].FieldName == "Ime_Klient") {
            // A text column has nothing to add up and its footer reads "0", not an empty text.
            EXPECT_EQ(footer, "0");
        }
    }
    driver_.Click(f->CB_Mesec);
    Request(*f, 3);
    EXPECT_FALSE(f->DBGrid1.HasFooter());
}

// Both exports run on grouping 5, the level by goods, and then the CSV export is sent to a path
// that cannot be written.
TEST_P(AnalysisGrid, ExcelAndCsvWriteTheShownColumnsAndOpenTheFile) {
    auto f = OpenSales();
    Request(*f, 5);
    std::vector<std::string> opened;
    // Replaces the opening of the written file with a record of its path, so no outside program
    // starts and the calls can be counted.
    f->GridBehaviour.OpenFile = [&](const std::string& p) { opened.push_back(p); };
    // The process number in the folder name keeps test processes running at the same time out of
    // each other's files.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("pelva_grid_export_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string xls = (dir / "level.xls").string();
    // The dialog proposes "xlsx", yet the answer ends in ".xls"; the path is used as answered.
    driver_.OnSaveFile([&](const ui::SaveFileRequest& r) {
        EXPECT_EQ(r.DefaultExt, "xlsx");
        return std::optional<ui::SaveFileAnswer>(ui::SaveFileAnswer{xls, 1});
    });
    driver_.Click(f->XlsBtn);
    ASSERT_TRUE(std::filesystem::exists(xls));
    std::ifstream x(xls, std::ios::binary);
    char magic[2] = {};
    x.read(magic, 2);
    // "PK" are the first two bytes of a ZIP container, which is what an XLSX workbook is.
    EXPECT_EQ(std::string(magic, 2), "PK"); // a workbook of XLSX whatever the name

    const std::string csv = (dir / "level.csv").string();
    driver_.OnSaveFile([&](const ui::SaveFileRequest& r) {
        EXPECT_EQ(r.DefaultExt, "csv");
        return std::optional<ui::SaveFileAnswer>(ui::SaveFileAnswer{csv, 1});
    });
    driver_.Click(f->CsvBtn);
    std::ifstream in(csv, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // rfind from position 0 can only match at the start, so this checks that the text begins with
    // the UTF-8 byte order mark.
    EXPECT_EQ(text.rfind("\xEF\xBB\xBF", 0), 0u);
    EXPECT_NE(text.find("M1;Стока M1;"), std::string::npos) << text;
    // "Сума" as the grid shows it.
    EXPECT_NE(text.find(";" + core::FormatFloat(common::CurrentSession().AmountMask, 101.0) + ";"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\r\n"), std::string::npos);
    EXPECT_EQ(opened, (std::vector<std::string>{xls, csv}));

    // A folder that is not there: the error names the file and nothing is written.
    const std::string bad = (dir / "none" / "level.csv").string();
    driver_.OnSaveFile([&](const ui::SaveFileRequest&) {
        return std::optional<ui::SaveFileAnswer>(ui::SaveFileAnswer{bad, 1});
    });
    // The error message is modal too, so its button press is queued before the click that raises
    // it.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.Click(f->CsvBtn);
    ASSERT_FALSE(driver_.Messages().empty());
    EXPECT_NE(driver_.Messages().back().Text.find(bad), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir / "none"));
    // The count stays at the two earlier files: a failed export does not try to open anything.
    EXPECT_EQ(opened.size(), 2u);
    std::filesystem::remove_all(dir);
}

TEST_P(AnalysisGrid, AHeaderClickSortsTextsWithoutRegardToCase) {
    auto f = OpenSales();
    // Three more clients with mixed case in two alphabets. They are appended after opening and
    // reach the grid with the next request.
    Line(f->AnalysisRows(), "b2", "M3", 1.00, 0.20, "2024-03-03");
    Line(f->AnalysisRows(), "а1", "M4", 1.00, 0.20, "2024-03-04");
    Line(f->AnalysisRows(), "А0", "M5", 1.00, 0.20, "2024-03-05");
    Request(*f, 3);
    // Stays -1 if the column is not shown, which the assertion catches before the index is used.
    int col = -1;
    const auto shown = f->DBGrid1.ShownColumns();
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (shown[i].FieldName == "Ime_Klient")
            col = static_cast<int>(i);
    ASSERT_GE(col, 0);
    f->DBGrid1.UserClickTitle(col);
    std::vector<std::string> names;
    for (int r = 0; r < f->DBGrid1.RowCount(); ++r)
        names.push_back(f->DBGrid1.FieldTextAt(r, "Ime_Klient"));
    // A plain byte comparison would put "K1" before "b2", since capital Latin letters have lower
    // codes. Ignoring case, b comes before k, and the Cyrillic names follow the Latin ones.
    EXPECT_EQ(names,
              (std::vector<std::string>{"b2 name", "K1 name", "K2 name", "А0 name", "а1 name"}));
}

// The session flag is set only around the click and put back right after it, because the session
// is shared with whatever runs next.
TEST_P(AnalysisGrid, TheOldSearchFormAsksWithThePlainInputBox) {
    auto f = OpenSales();
    Request(*f, 5);
    common::CurrentSession().Nastr_4_802_880_813 = true;
    std::string caption, prompt;
    driver_.OnModal("InputForm", [&](ui::Form& form) {
        auto& box = dynamic_cast<ui::TInputForm&>(form);
        caption = box.Caption();
        prompt = box.Prompt.Caption();
        // Typed in lower case while the row holds "Стока M2", so finding it also shows that the
        // search ignores case.
        driver_.SetText(box.Value, "стока m2");
        driver_.Click(box.OKBtn);
    });
    driver_.Click(f->SpeedButton2);
    common::CurrentSession().Nastr_4_802_880_813 = false;
    EXPECT_EQ(caption, "PELVA '98");
    EXPECT_EQ(prompt, "Низ за търсене:");
    EXPECT_EQ(f->SS, "стока m2");
    // Row() counts from 1 and FieldTextAt from 0, hence the minus one.
    EXPECT_EQ(f->DBGrid1.FieldTextAt(f->DBGrid1.Row() - 1, "ID_Mat"), "M2");
}

// Parameterized tests run only for the parameters their suite is instantiated with, so each
// fixture in these files needs a line of its own like this.
PELVA_BOTH_MODES(AnalysisGrid);

} // namespace analysis_grid_behaviour_test
} // namespace analysis
