// The cash pickers and the correspondent-account dialog on the Qt front end (offscreen): each
// window drawn with its rows and its captions, and saved as a picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/TMainForm.h"
#include "cash/TFBank22Lv.h"
#include "cash/TFormSprrazchet.h"
#include "cash/TFormSprrazchet_1.h"
#include "common/ClientSession.h"
#include "platform/core/Format.h"
#include "platform/core/Paths.h"
#include "platform/data/MemTable.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace app {
namespace gui_cash_pickers_test {

namespace fs = std::filesystem;

// Draws three cash windows one after another, without going through the menu, and saves a picture
// of each. The two pickers are fed with rows built in memory, while the account dialog reads its
// account from the firm's database. Each window lives in its own block, so it is destroyed before
// the next one is made and before the main form goes.
TEST(GuiCashPickers, ThePickersAndTheAccountDialogAreDrawn) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const char* out = std::getenv("PELVA_TEST_OUT");
    const fs::path shots = fs::path(out ? out : core::TempRoot()) / "cash-pickers";
    fs::create_directories(shots);
    testkit::TestServer server("gui-cash-pickers");
    // Account 411 gets two levels, K and F, and both codes get a name in MA. The second one is
    // what the dialog must show as "F - Фактури".
    server.FirmExec("UPDATE DBPelva.MS SET MS_Levels = 2, MS_L1 = 'K', MS_L2 = 'F' WHERE"
                    " Ms_id = '411';"
                    "INSERT OR REPLACE INTO DBPelva.MA (Ma_Id, MA_Text, MA_Zip, MA_Mas) VALUES"
                    " ('K', 'Контрагенти', 2, 'Klienty'), ('F', 'Фактури', 0, '');");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    bool items = false, invoices = false, dialog = false;
    std::string level2;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        common::CurrentSession().CurrentUserNo = 1;
        auto main = ui::MakeForm<TMainForm>();
        main->Show();

        // The fields are defined before CreateDataSet, and AppendRecord fills them in that order:
        // four strings, then three numbers. The sample item is consistent: 120 less 20 paid leaves
        // 100. The table is declared outside the window's block and so outlives the window showing
        // it.
        data::MemTable rows;
        for (const char* f : {"Id", "Text", "OtData", "Padej"})
            rows.AddFieldDef(f, data::FieldType::String, 40);
        for (const char* f : {"zad", "pl", "ost"})
            rows.AddFieldDef(f, data::FieldType::Float);
        rows.CreateDataSet();
        rows.AppendRecord({data::Value("1500"), data::Value("Фактура 1500"),
                           data::Value("01.03.2012"), data::Value("15.03.2012"), data::Value(120.0),
                           data::Value(20.0), data::Value(100.0)});
        {
            auto w = ui::MakeForm<cash::TFormSprrazchet>();
            w->ShowDataSet(rows);
            w->Show();
            fe.Flush();
            items = fe.SaveWindowImage(*w, (shots / "open-items.png").string());
        }
        {
            auto w = ui::MakeForm<cash::TFormSprrazchet_1>();
            // This picker is filled through its own CDS, so the fields are defined on the window
            // itself. Id_Text is added after the numbers, which is why the supplier's name comes
            // last in the record; 600 less 100 leaves 500.
            for (const char* f : {"Id", "NFakt", "FromDt"})
                w->CDS.AddFieldDef(f, data::FieldType::String, 20);
            for (const char* f : {"Zadalj", "Plateno", "Ost"})
                w->CDS.AddFieldDef(f, data::FieldType::Float);
            w->CDS.AddFieldDef("Id_Text", data::FieldType::String, 60);
            w->CDS.CreateDataSet();
            w->CDS.AppendRecord({data::Value("20"), data::Value("123"), data::Value("03.03.2012"),
                                 data::Value(600.0), data::Value(100.0), data::Value(500.0),
                                 data::Value("Доставчик ЕООД")});
            // Called once the record is in place and before the window is shown.
            w->ShowRows();
            w->Show();
            fe.Flush();
            invoices = fe.SaveWindowImage(*w, (shots / "unpaid-invoices.png").string());
        }
        {
            auto w = ui::MakeForm<cash::TFBank22Lv>();
            w->Show();
            // Typing the account alone is not enough for the test; the exit handler is called by
            // hand, and the caption of the second level is read after it.
            w->Accnt.SetText("411");
            w->AccntExit();
            level2 = w->Text2.Caption();
            fe.Flush();
            dialog = fe.SaveWindowImage(*w, (shots / "correspondent-account.png").string());
        }
        main.reset();
    }
    ui::App().Reset();
    EXPECT_TRUE(items);
    EXPECT_TRUE(invoices);
    EXPECT_TRUE(dialog);
    EXPECT_EQ(level2, "F - Фактури");
}

} // namespace gui_cash_pickers_test
} // namespace app
