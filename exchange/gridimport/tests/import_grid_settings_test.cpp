// The import grids keep the user's column widths between windows (section "ColSizes") and paint
// the start row: moved with the start row, kept when a wrong start row is ignored.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "common/Settings.h"
#include "exchange/gridimport/TImportPrice_Frm.h"
#include "exchange/gridimport/TImportVOPPrt_Frm.h"
#include "platform/core/SettingsStore.h"
#include "platform/ui/Application.h"
#include "testing/FirmModes.h"
#include "testing/ReportTestUtil.h"

namespace exchange {
namespace import_grid_settings_test {

// Drives both import windows over one three-line CSV and checks what survives a window and what a
// new start row repaints. Each test opens its windows through Loaded, which shows the form and
// feeds it the file through the open-file answer. Widths pass from one window to the next only
// through the settings store, which the first window has written by the time Close returns. The
// store is a temp-dir file installed globally for the length of a test.
class ImportGridSettings : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        common::SetRegSettingsStore(&store_);
        std::ofstream(file_, std::ios::binary) << "A;B;C\r\n1;2;3\r\n4;5;6\r\n";
    }
    void TearDown() override {
        // The global pointer refers to a member of this fixture, so it is cleared before the
        // fixture and its store_ are destroyed.
        common::SetRegSettingsStore(nullptr);
        FirmModes::TearDown();
    }
    template <class W> ui::Owned<W> Loaded() {
        auto f = ui::MakeForm<W>();
        f->Show();
        // The answer has to be in place before the click, because the click opens the file dialog
        // and loads the grid before it returns.
        driver_.OnOpenFile([this](const ui::OpenFileRequest&) { return file_; });
        driver_.Click(f->SpeedButton1);
        return f;
    }
    // Must stay the first member: file_ and store_ build their paths from dir_ in their
    // initialisers, and members are initialised in order of declaration.
    reporttest::TempDir dir_;
    std::string file_ = dir_.File("rows.csv");
    core::SettingsStore store_{dir_.File("registry.ini")};
};

TEST_P(ImportGridSettings, ColumnWidthsComeBackInTheNextWindowOfTheSameKind) {
    auto f = Loaded<TImportPrice_Frm>();
    const int start = f->GRD.DefaultColWidth();
    EXPECT_EQ(f->GRD.ColWidth(2), start);
    f->GRD.SetColWidth(2, 240);
    f->Close();
    EXPECT_EQ(common::ReadRegSetting("ImportPrice_Frm.Col2", "ColSizes"), "240");
    auto g = Loaded<TImportPrice_Frm>();
    EXPECT_EQ(g->GRD.ColWidth(2), 240);
    EXPECT_EQ(g->GRD.ColWidth(1), start);
    // The protocol's window keeps its own.
    auto h = Loaded<TImportVOPPrt_Frm>();
    EXPECT_EQ(h->GRD.ColWidth(2), h->GRD.DefaultColWidth());
}

TEST_P(ImportGridSettings, TheStartRowIsPaintedAndMovesWithIt) {
    auto f = Loaded<TImportPrice_Frm>();
    EXPECT_EQ(f->GRD.RowColor(2), std::optional<ui::Color>(ui::clYellow));
    // The meanings' row stays sky blue and bold whatever the start row.
    EXPECT_EQ(f->GRD.FixedRows(), 1);
    const auto meaningRow = [&f] {
        const ui::RichText* text = f->GRD.Rich(1, 1);
        return f->GRD.RowColor(1) == std::optional<ui::Color>(ui::clSkyBlue) && text &&
               !text->Runs.empty() && text->Runs.front().Bold;
    };
    EXPECT_TRUE(meaningRow());
    // The cases run on one window and build on each other. Three file lines fill grid rows 2 to 4
    // below the two heading rows, so "3" moves the start row, then "1" (the meanings' row), "abc"
    // and "9" (past the end) must leave it at 3, and "4", the last row, moves it again.
    const struct {
        const char* Text;
        int Painted;
    } cases[] = {{"3", 3}, {"1", 3}, {"abc", 3}, {"9", 3}, {"4", 4}};
    for (const auto& c : cases) {
        driver_.SetText(f->StRow, c.Text);
        f->StRowExit();
        EXPECT_EQ(f->SR, c.Painted) << c.Text;
        for (int r = 2; r < f->GRD.RowCount(); ++r)
            EXPECT_EQ(f->GRD.RowColor(r).has_value(), r == c.Painted) << c.Text << " row " << r;
        EXPECT_TRUE(meaningRow()) << c.Text;
    }
}

PELVA_BOTH_MODES(ImportGridSettings);

} // namespace import_grid_settings_test
} // namespace exchange
