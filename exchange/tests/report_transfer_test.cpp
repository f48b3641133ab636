// Report definitions carried through a folder: the export of the checked reports into the four
// files, their import stored by the server in one transaction with a question for each stored
// number, and folders that are refused whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "designer/DefinitionLoad.h"
#include "designer/ReportTransfer.h"
#include "designer/TFGS_Import.h"
#include "designer/TNast_GS.h"
#include "exchange/TDriveSelForm.h"
#include "exchange/TFGS_Export.h"
#include "platform/core/Paths.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/data/Stream.h"
#include "platform/ui/Application.h"
#include "server/DataModuleSession.h"
#include "server/TDataSnapClient_Frm.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmModes.h"
#include "testing/FolderWindowAnswers.h"
#include "testing/ReportTestUtil.h"

namespace exchange {
namespace report_transfer_test {

// Builds reports through the designer window, exports the checked ones into a temporary folder and
// reads them back, comparing the stored rows as text before and after. Build and Export drive the
// real forms, Import runs the designer's import and hands back its last message, and Rows and
// Reports look into the definition tables. The tests share one folder, so an export has to come
// before the import that reads it, and deleting the stored reports in between decides whether the
// import asks about their numbers. Dialog answers are queued before the call that opens the
// dialog.
class ReportTransfer : public testkit::FirmModes {
protected:
    ReportTransfer() { InstallDirectoryDialog(); }
    // Report `id` built in the designer: a caption with borders and two formula levels.
    void Build(int id, const std::string& formula) {
        designer::ReportDefinition d;
        d.ID = id;
        d.NameSpr = "Отчет " + std::to_string(id);
        auto w = ui::MakeForm<designer::TNast_GS>();
        w->SetDefinition(std::move(d));
        w->Show();
        // The arguments are column, then row: this cell comes back from GS_Border as "2:3",
        // followed by the two border values.
        w->AdvStringGrid1.UserSelectCell(2, 3);
        w->RichEdit1.SetText("Приходи");
        driver_.Click(w->SpeedButton8);
        driver_.Click(w->SpeedButton10);
        // The second formula, in cell 4:2, refers to cell 4:4, which holds the first one, so it
        // must be computed later and is stored with level 2 ("4:2:2" in GS_Kletka). The explicit
        // std::string keeps both pairs of one type, which the braced list needs.
        for (const auto& [row, text] :
             {std::pair{4, formula}, std::pair{2, std::string("4:4*2")}}) {
            w->AdvStringGrid1.UserSelectCell(4, row);
            w->RichEdit1.SetText(text);
            driver_.Click(w->SpeedButton16);
        }
        // The save shows its message modally inside the click, so the answer has to be waiting
        // before B_Save is pressed.
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.Click(w->B_Save);
        // A failed ASSERT leaves only this helper, not the test that called it; it also requires a
        // void function, which is why Build and Export return nothing.
        ASSERT_EQ(driver_.LastMessage(), "Данните са записани.");
    }

    void Export(std::initializer_list<int> ids) {
        auto w = ui::MakeForm<TFGS_Export>();
        ASSERT_TRUE(w->LoadReports());
        // Only the reports named in ids get the check mark. Export({310, 311}) with 312 also
        // stored leaves 312 out of the files.
        for (w->Spravki.First(); !w->Spravki.Eof(); w->Spravki.Next())
            if (std::find(ids.begin(), ids.end(), w->Spravki.FieldByName("ID").AsInteger()) !=
                ids.end()) {
                w->Spravki.Edit();
                w->Spravki.FieldByName("Izbor").SetAsBoolean(true);
                w->Spravki.Post();
            }
        testkit::AnswerFolderWindow(driver_, dir_.Path());
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.Click(w->Button1);
        ASSERT_EQ(driver_.LastMessage(), "Експортът приключи успешно!");
    }

    // Returns the last message for success and for refusal alike, so each test compares it with
    // the text it expects. Answers for the number question must be queued by the test beforehand,
    // since this call runs the import to its end.
    std::string Import() {
        testkit::AnswerFolderWindow(driver_, dir_.Path());
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        designer::ImportDesignerReports();
        return driver_.LastMessage();
    }

    // Every row of the definition tables for a report, as text, read under `id`.
    std::string Rows(int id) {
        // The report number is left out of the text, so the rows of 410 can be compared directly
        // with those of 310. The inner ORDER BY gives group_concat a fixed order whatever the
        // order of insertion, and hex makes the binary columns comparable as text; hex of NULL is
        // an empty string, so a missing one does not turn the whole concatenation into NULL.
        std::string all;
        for (const char* sql :
             {"SELECT group_concat(Name || '|' || VidInfo || '|' || hex(Spr) || hex(Spr_GB) || "
              "hex(Spr_Alt) || hex(OPZ), ';') FROM DBStruct.GS_Spravka WHERE ID = ?1",
              "SELECT group_concat(C || ':' || R || ':' || Border || ':' || Border_Prn, ';') "
              "FROM (SELECT * FROM DBStruct.GS_Border WHERE ID_Spr = ?1 ORDER BY C, R)",
              "SELECT group_concat(CLL || ':' || Nivo, ';') FROM (SELECT * FROM "
              "DBStruct.GS_Kletka WHERE ID_Spr = ?1 ORDER BY Nivo, CLL)",
              "SELECT group_concat(Str || ':' || Vid, ';') FROM (SELECT * FROM "
              "DBStruct.GS_Poleta WHERE ID_Spr = ?1 ORDER BY Str)"})
            all += Value(sql, {data::Value(id)}).AsString() + "\n";
        return all;
    }

    // Counts every stored report, not only those built here; the expected totals rely on the table
    // being empty when a test begins.
    int Reports() { return static_cast<int>(Number("SELECT COUNT(*) FROM DBStruct.GS_Spravka")); }

    // Starts empty for each test, which the test of a folder without files depends on.
    reporttest::TempDir dir_;
};

// The reports are deleted between export and import, so their numbers are free and no FGS_Import
// answer is queued. 312 is stored but not exported, then deleted as well: the final count of 2
// shows that it did not travel with the others.
TEST_P(ReportTransfer, ExportedReportsComeBackWithTheirRowsWithoutAQuestion) {
    Build(310, "SUM(3:2,1:4)");
    Build(311, "1:1*3");
    Build(312, "2:2");
    Export({310, 311});
    for (const char* f : {"GS_Spravka.Gs", "GS_Border.Gs", "GS_Kletka.Gs", "GS_Poleta.Gs"})
        EXPECT_TRUE(std::filesystem::exists(dir_.File(f))) << f;
    const std::string r310 = Rows(310), r311 = Rows(311);
    // These two checks make sure that the borders and the second formula level really are in the
    // text; otherwise two equally incomplete texts would also compare as equal.
    ASSERT_NE(r310.find("2:3:1:1"), std::string::npos) << r310;
    ASSERT_NE(r310.find("4:2:2"), std::string::npos) << r310;
    for (int id : {310, 311, 312})
        designer::DeleteReportDefinition(id);

    EXPECT_EQ(Import(), "Импорта приключи успешно!");
    EXPECT_EQ(Rows(310), r310);
    EXPECT_EQ(Rows(311), r311);
    EXPECT_EQ(Reports(), 2);
}

// Both numbers are still stored, so the import opens the question twice. The first is answered
// with a new number after three refused ones, the second is left through BitBtn2.
TEST_P(ReportTransfer, AStoredNumberIsAskedAnotherNumberMayNotBeTakenAndExitSkips) {
    Build(310, "SUM(3:2,1:4)");
    Build(311, "1:1*3");
    Export({310, 311});
    const std::string r310 = Rows(310), r311 = Rows(311);
    std::vector<std::string> asked, refused;
    driver_.OnModal("FGS_Import", [&](ui::Form& f) {
        auto& d = dynamic_cast<designer::TFGS_Import&>(f);
        asked.push_back(d.Label1.Caption() + " / " + d.Label2.Caption());
        EXPECT_FALSE(d.Edit1.Visible());
        // The third choice reveals the number field, already filled with the report's present
        // number.
        d.RadioGroup1.SetItemIndex(2);
        EXPECT_TRUE(d.Edit1.Visible());
        EXPECT_EQ(d.Edit1.Text(), "310");
        // 311 belongs to a stored report, while the empty text and "4a" are not numbers. Each
        // refusal leaves the window open, so the next value can be typed into the same form.
        for (const char* taken : {"311", "", "4a"}) {
            driver_.SetText(d.Edit1, taken);
            // These message boxes appear while the second FGS_Import answer is still waiting ahead
            // in the queue, so answers are matched by form name. Import has its own OK for
            // MessageForm waiting too; all of them press the same button, so it does not matter
            // which is used first.
            driver_.OnModal("MessageForm", driver_.PressButton("OK"));
            driver_.Click(d.BitBtn1);
            refused.push_back(driver_.LastMessage());
        }
        driver_.SetText(d.Edit1, "410");
        driver_.Click(d.BitBtn1);
    });
    driver_.OnModal("FGS_Import", [&](ui::Form& f) {
        auto& d = dynamic_cast<designer::TFGS_Import&>(f);
        asked.push_back(d.Label1.Caption());
        driver_.Click(d.BitBtn2);
    });
    EXPECT_EQ(Import(), "Импорта приключи успешно!");
    EXPECT_EQ(asked, (std::vector<std::string>{
                         "Съществува справка №310 - Отчет 310 / Нова справка №310 - Отчет 310",
                         "Съществува справка №311 - Отчет 311"}));
    EXPECT_EQ(refused, (std::vector<std::string>{"Съществува справка с номер 311 - Отчет 311",
                                                 "Въведете номер на справка!",
                                                 "Въведете номер на справка!"}));
    // 410 carries 310's name, borders, cells and operands; 310 and 311 are as they were.
    std::string r410 = Rows(410);
    EXPECT_EQ(r410, r310);
    EXPECT_EQ(Rows(310), r310);
    EXPECT_EQ(Rows(311), r311);
    // 310 and 311 as before plus the new 410; the skipped 311 added nothing.
    EXPECT_EQ(Reports(), 3);
}

// 500 is stored but not in the folder, so the refusal must come from the stored reports and not
// from the numbers being imported.
TEST_P(ReportTransfer, ANumberOfAnotherStoredReportIsRefused) {
    Build(310, "SUM(3:2,1:4)");
    Build(500, "1:1");
    Export({310});
    driver_.OnModal("FGS_Import", [&](ui::Form& f) {
        auto& d = dynamic_cast<designer::TFGS_Import&>(f);
        d.RadioGroup1.SetItemIndex(2);
        driver_.SetText(d.Edit1, "500");
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.Click(d.BitBtn1);
        EXPECT_EQ(driver_.LastMessage(), "Съществува справка с номер 500 - Отчет 500");
        // The second choice takes no new number and is accepted at once. The count stays at 2, 310
        // and 500, so no further report appears.
        d.RadioGroup1.SetItemIndex(1);
        driver_.Click(d.BitBtn1);
    });
    EXPECT_EQ(Import(), "Импорта приключи успешно!");
    EXPECT_EQ(Reports(), 2);
}

// One operand row is altered in the exported file, so that it no longer agrees with the formula of
// report 310. Report 311 in the same folder is untouched, yet it must not be stored either.
TEST_P(ReportTransfer, AnOperandTheFormulasDoNotGiveRefusesTheWholeFolder) {
    Build(310, "SUM(3:2,1:4)");
    Build(311, "1:1*3");
    Export({310, 311});
    designer::DeleteReportDefinition(310);
    designer::DeleteReportDefinition(311);
    data::MemTable poleta;
    const auto text = core::ReadWholeFile(dir_.File("GS_Poleta.Gs"));
    ASSERT_TRUE(text);
    data::LoadDataSetFromBytes(reinterpret_cast<const std::uint8_t*>(text->data()), text->size(),
                               poleta);
    // The loop ends after the first altered row, and the assertion below stops the test if the
    // operand 3:2 was not found, since an intact folder would prove nothing.
    bool changed = false;
    for (poleta.First(); !poleta.Eof() && !changed; poleta.Next())
        if (poleta.FieldByName("ID_Spr").AsInteger() == 310 &&
            poleta.FieldByName("Str").AsString() == "3:2") {
            poleta.Edit();
            poleta.FieldByName("Str").SetAsString("3:9");
            poleta.Post();
            changed = true;
        }
    ASSERT_TRUE(changed);
    const data::Bytes bytes = data::SaveDataSetToBytes(poleta);
    core::WriteFileAtomically(
        dir_.File("GS_Poleta.Gs"),
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));

    const std::string failed = Import();
    // rfind with position 0 tests for a prefix: the message goes on with the particular reason,
    // which is not compared.
    EXPECT_EQ(failed.rfind("Импортът на справките не беше успешен: Справка №310 от файла е "
                           "невалидна: ",
                           0),
              0u)
        << failed;
    EXPECT_EQ(Reports(), 0);
    EXPECT_EQ(Number("SELECT COUNT(*) FROM DBStruct.GS_Poleta"), 0);
}

// The same message is expected for three states: an empty folder, a file that is not a table, and
// one file missing beside three good ones.
TEST_P(ReportTransfer, AFolderWithoutItsFilesOrWithABrokenOneIsRefused) {
    Build(310, "SUM(3:2,1:4)");
    EXPECT_EQ(Import(), designer::kOpenFilesFailed);
    Export({310});
    designer::DeleteReportDefinition(310);
    // The temporary stream is flushed and closed at the end of this statement, so the import below
    // reads the complete broken file.
    std::ofstream(dir_.File("GS_Kletka.Gs"), std::ios::binary | std::ios::trunc) << "не е таблица";
    EXPECT_EQ(Import(), designer::kOpenFilesFailed);
    std::filesystem::remove(dir_.File("GS_Kletka.Gs"));
    EXPECT_EQ(Import(), designer::kOpenFilesFailed);
    EXPECT_EQ(Reports(), 0);
}

// A client that leaves out the question: the server refuses a stored number taken by another
// report and a number given twice, and writes nothing of the folder.
TEST_P(ReportTransfer, TheServerRefusesAStoredOrDoubledNumberAndWritesNothing) {
    Build(310, "SUM(3:2,1:4)");
    Build(311, "1:1*3");
    Export({310, 311});
    // Numbers are paired by position: with "410@@311", report 310 is to be stored as 410 and 311
    // under its own number. The table number passed is the index in files plus one, so the order
    // of that array must stay as it is.
    const auto send = [&](const std::string& no) {
        const char* files[] = {"GS_Spravka.Gs", "GS_Border.Gs", "GS_Kletka.Gs", "GS_Poleta.Gs"};
        for (int table = 1; table <= 4; ++table) {
            const auto text = core::ReadWholeFile(dir_.File(files[table - 1]));
            // A new stream is made for each table, because the call receives the owning pointer
            // itself by reference.
            std::unique_ptr<data::Stream> s =
                std::make_unique<data::MemoryStream>(data::Bytes(text->begin(), text->end()));
            DataModule()->AppServer->Import_GS_Spravka("310@@311", no, "2@@2", table, s,
                                                       static_cast<std::int64_t>(text->size()));
        }
    };
    try {
        // 410 is free and 311 is taken, so one bad number has to stop the good one as well.
        send("410@@311");
        ADD_FAILURE() << "stored";
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()), "Съществува справка с номер 311 - Отчет 311");
    }
    EXPECT_THROW(send("500@@500"), std::exception);
    EXPECT_EQ(Reports(), 2);
    EXPECT_EQ(Number("SELECT COUNT(*) FROM DBStruct.GS_Poleta WHERE ID_Spr NOT IN (310, 311)"), 0);
    // The same client then sends two free numbers and succeeds, which shows that the refused
    // attempts left nothing behind that disturbs a later one.
    send("410@@411");
    EXPECT_EQ(Rows(410), Rows(310));
    EXPECT_EQ(Rows(411), Rows(311));
}

// TEST_P only defines the tests; without an instantiation for a parameter none of them would run.
PELVA_BOTH_MODES(ReportTransfer);

} // namespace report_transfer_test
} // namespace exchange
