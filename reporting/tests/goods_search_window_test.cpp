// The filter form and the results window of the quick goods search in both modes: the search
// from the accounts of the firm's settings, the row chosen with OK, the computed columns, the
// column widths kept for the user and the export read back from the XLSX.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "common/CatalogLookupImpl.h"
#include "common/ClientSession.h"
#include "common/TFormHelp.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Paths.h"
#include "reporting/TfmQHelpShow.h"
#include "reporting/TformForHelp2.h"
#include "testing/FirmModes.h"
#include "testing/ReportTestUtil.h"
#include "testing/day/TestDay.h"

namespace reporting {
namespace goods_search_window_test {

class GoodsSearchWindow : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        server.FirmExec(
            "INSERT OR REPLACE INTO DBKart.ForFakt (Nom, Formula) VALUES (7, '702:Продажби'),"
            " (4, '411:Клиенти'), (3, '401:Доставчици');"
            "INSERT OR REPLACE INTO DBKont.ForGroup30 (Smetka, Kind) VALUES ('304', 'S');"
            "INSERT INTO DBKart.Klienty (Id, Text_Text) VALUES ('K1', 'Алфа ООД');"
            "INSERT INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES ('1', 'брой', 'бр.');"
            "INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr) VALUES ('M1', 'Болт', '1'),"
            " ('M2', 'Услуга', '1');");
        Line(server, "702", "411", "M1", 2, 50, "2024-03-02");
        Line(server, "702", "411", "M2", 0, 100, "2024-03-01");
        Line(server, "304", "401", "M1", 5, 40, "2024-02-01");
    }
    static void Line(testkit::TestServer& server, const char* smetka, const char* korSm,
                     const char* stoka, double kol, double sum, const char* date) {
        static int no = 0;
        server.OpenFirm()->Db().Execute(
            "INSERT INTO DBSysA.S_MST_A (Smetka, Godina, Mesec, \"No\", NED, SAR1, SAR2, SARN,"
            " NStat, KorSm, KorAn1, KorAn2, An1, An2, KolKt, SumKt, KolDt, SumDt, DataSch)"
            " VALUES (?, 2024, 1, ?, 1, 1, 1, 1, 0, ?, 'K1', 'F1', '1', ?, ?, ?, ?, ?, ?)",
            {data::Value(smetka), data::Value(++no), data::Value(korSm), data::Value(stoka),
             data::Value(kol), data::Value(sum), data::Value(kol), data::Value(sum),
             data::Value(date)});
    }
    void SetUp() override {
        FirmModes::SetUp();
        common::SetCatalogLookup(&lookup_);
        dir_ = core::TempRoot() + "/pelva-goods-window-" + std::to_string(::getpid());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        common::SetCatalogLookup(nullptr);
        std::filesystem::remove_all(dir_);
        FirmModes::TearDown();
    }
    core::DateTime From() const { return *core::FromIso("2024-01-01"); }
    core::DateTime To() const { return *core::FromIso("2024-12-31"); }

    common::CatalogLookupImpl lookup_;
    std::string dir_;
};

TEST_P(GoodsSearchWindow, SoldGoodsRowChosenWithOk) {
    common::CurrentSession().AmountMask = "# ##0.00";
    common::CurrentSession().QuantityMask = "0.000";
    std::string result;
    driver_.OnModal("TformForHelp2", [&](ui::Form& f) {
        auto& d = static_cast<TformForHelp2&>(f);
        EXPECT_EQ(f.Caption(), "Филтър за търсене");
        EXPECT_EQ(d.Start.Text(), "01.01.2024");
        EXPECT_EQ(d.edID.Text(), "K1");
        EXPECT_TRUE(d.SpeedButton3.Down());
        EXPECT_FALSE(d.SpeedButton4.Down());
        driver_.PressKey(f, ui::VK_F11);
    });
    driver_.OnModal("TfmQHelpShow", [&](ui::Form& f) {
        auto& w = static_cast<TfmQHelpShow&>(f);
        ASSERT_EQ(w.TBDanni.RecordCount(), 2);
        EXPECT_EQ(w.DBAdvStringGrid1.Columns()[8].Title, "Прод. цена");
        // Sorted by the document date: the row of quantity 0 first.
        EXPECT_EQ(w.TBDanni.FieldByName("Stoka").AsString(), "M2");
        EXPECT_DOUBLE_EQ(w.TBDanni.FieldByName("Prod_cena").AsFloat(), 0);
        EXPECT_DOUBLE_EQ(w.TBDanni.FieldByName("DDS").AsFloat(), 20);
        EXPECT_DOUBLE_EQ(w.TBDanni.FieldByName("SumaDDS").AsFloat(), 120);
        EXPECT_EQ(w.TBDanni.FieldByName("KL_NAME").AsString(), "Алфа ООД");
        EXPECT_EQ(w.TBDanni.FieldByName("mrka_IME").AsString(), "бр.");
        // The numbers in the session's masks.
        EXPECT_EQ(w.DBAdvStringGrid1.CellText(0, 7), "0.000");
        EXPECT_EQ(w.DBAdvStringGrid1.CellText(0, 11), "120.00");
        // A title click sorts by its column, a second one the other way round.
        w.DBAdvStringGrid1.UserClickTitle(7);
        EXPECT_EQ(w.DBAdvStringGrid1.CellText(0, 4), "M2");
        w.DBAdvStringGrid1.UserClickTitle(7);
        EXPECT_EQ(w.DBAdvStringGrid1.CellText(0, 4), "M1");
        w.DBAdvStringGrid1.UserSelectRow(1);
        EXPECT_DOUBLE_EQ(w.TBDanni.FieldByName("Prod_cena").AsFloat(), 25);
        driver_.Click(w.OkBtn);
    });
    ShowSoldGoodsSearch("K1", result, From(), To());
    EXPECT_EQ(result, "M1");
}

TEST_P(GoodsSearchWindow, NoAccountsSaysSoInsteadOfAnEarlierResult) {
    std::string result;
    driver_.OnModal("TformForHelp2", [&](ui::Form& f) {
        driver_.Click(*f.FindControl("OKBtn"));
        driver_.Click(*f.FindControl("BitBtn2")); // the filter stays after the results' "Изход"
    });
    driver_.OnModal("TfmQHelpShow", driver_.PressButton("BitBtn2"));
    ShowSoldGoodsSearch("", result, From(), To());

    Exec("UPDATE DBKart.ForFakt SET Formula = '' WHERE Nom = 7");
    driver_.OnModal("TformForHelp2", [&](ui::Form& f) {
        driver_.Click(*f.FindControl("OKBtn"));
        EXPECT_EQ(driver_.LastMessage(), "Няма  данни за справката!");
        driver_.Click(*f.FindControl("BitBtn2"));
    });
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    ShowSoldGoodsSearch("", result, From(), To());
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(result, "");
}

TEST_P(GoodsSearchWindow, DeliveredGoodsWidthsAndExport) {
    std::string result;
    const std::string path = dir_ + "/стоки.xlsx";
    driver_.OnModal("TformForHelp2", [&](ui::Form& f) {
        auto& d = static_cast<TformForHelp2&>(f);
        driver_.Focus(d.edStokaIme);
        driver_.PressKey(f, ui::VK_DOWN); // 9 wraps to 1
        EXPECT_EQ(f.ActiveControl(), &d.edID);
        driver_.PressKey(f, ui::VK_UP);
        EXPECT_EQ(f.ActiveControl(), &d.edStokaIme);
        driver_.Click(d.OKBtn);
        driver_.Click(d.BitBtn2);
    });
    driver_.OnModal("TfmQHelpShow", [&](ui::Form& f) {
        auto& w = static_cast<TfmQHelpShow&>(f);
        EXPECT_EQ(w.DBAdvStringGrid1.Columns()[8].Title, "Дост. цена");
        ASSERT_EQ(w.TBDanni.RecordCount(), 1);
        driver_.Click(w.BitBtn1); // the save dialog cancelled
        EXPECT_FALSE(std::filesystem::exists(path));
        driver_.Click(w.BitBtn1);
        w.DBAdvStringGrid1.UserSetColumnWidth(1, 250); // dragged by the user
        driver_.Click(w.BitBtn2);
    });
    driver_.OnSaveFile(
        [](const ui::SaveFileRequest&) { return std::optional<ui::SaveFileAnswer>(); });
    driver_.OnSaveFile([path](const ui::SaveFileRequest&) {
        return std::optional<ui::SaveFileAnswer>(ui::SaveFileAnswer{path, 1});
    });
    ShowDeliveredGoodsSearch("", result, From(), To());
    const std::string strings = reporttest::ZipEntry(path, "xl/sharedStrings.xml");
    for (const char* text :
         {"Продажба на стоки по клиенти", "Дост. цена", "Клиент наименование", "Болт", "Алфа ООД"})
        EXPECT_NE(strings.find(text), std::string::npos) << text;
    const std::string sheet = reporttest::ZipEntry(path, "xl/worksheets/sheet1.xml");
    EXPECT_NE(sheet.find("<v>40</v>"), std::string::npos); // the value and its sum
    EXPECT_NE(sheet.find("<v>48</v>"), std::string::npos); // with VAT

    // The widths come back on the next opening.
    auto w = ui::MakeForm<TfmQHelpShow>();
    EXPECT_EQ(w->DBAdvStringGrid1.Columns()[1].Width, 250);
    EXPECT_EQ(w->DBAdvStringGrid1.Columns()[2].Width, 80);
}

TEST_P(GoodsSearchWindow, GroupFieldsOfferTheGroupsAndPlusGivesToday) {
    Exec("INSERT INTO DBKart.MatGr (Id, Text_Text) VALUES ('G1', 'Крепежи'), ('G2', 'Текстил');"
         "INSERT INTO DBKart.MatGrCh (Id, Id1, Text_Text) VALUES ('G1', 'S1', 'Болтове'),"
         " ('G2', 'S9', 'Памук');");
    std::string result;
    driver_.OnModal("TformForHelp2", [&](ui::Form& f) {
        auto& d = static_cast<TformForHelp2&>(f);
        driver_.Focus(d.edStokaGr);
        driver_.PressKey(f, ui::VK_F10);
        EXPECT_EQ(d.edStokaGr.Text(), "G2");
        driver_.Focus(d.edStokaPodGr);
        driver_.PressKey(f, ui::VK_F10); // the subgroups of G2 only
        EXPECT_EQ(d.edStokaPodGr.Text(), "S9");
        driver_.Focus(d.Fin);
        driver_.PressKey(f, 107); // "+" of the keypad
        EXPECT_EQ(d.Fin.Text(), core::FormatDateTime("dd.mm.yyyy", testkit::Today()));
        driver_.Click(d.BitBtn2);
    });
    driver_.OnModal("FormHelp", [&](ui::Form& f) {
        auto& w = dynamic_cast<common::TFormHelp&>(f);
        EXPECT_EQ(w.CDSHelp.RecordCount(), 2);
        w.CDSHelp.Last();
        driver_.Click(w.OkBtn);
    });
    driver_.OnModal("FormHelp", [&](ui::Form& f) {
        auto& w = dynamic_cast<common::TFormHelp&>(f);
        EXPECT_EQ(w.CDSHelp.RecordCount(), 1);
        driver_.Click(w.OkBtn);
    });
    ShowSoldGoodsSearch("", result, From(), To());
}

PELVA_BOTH_MODES(GoodsSearchWindow);

} // namespace goods_search_window_test
} // namespace reporting
