// The depreciation engine on its own, the month's run computed by the server on both roads and
// the month's entries built from it and written as one set.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "assets/DepreciationEntries.h"
#include "assets/DepreciationProcessing.h"
#include "assets/TfmAM_obr.h"
#include "assets/posting/DepreciationEngine.h"
#include "assets/posting/DepreciationRun.h"
#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/FrontEnd.h"
#include "reporting/TPreview_form.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmModes.h"
#include "testing/PreviewPages.h"

namespace assets {
namespace depreciation_test {

TEST(DepreciationEngine, StraightLineScheduleFillsTheYearsAndAddsOneWhenTheRestIsLarger) {
    struct {
        double Value, Rate;
        int Month;
        int Years;
        std::vector<double> Amounts; // years 1..Years
    } cases[] = {
        {2400, 25, 5, 5, {350, 600, 600, 600, 250}},
        {1200, 30, 12, 5, {0, 360, 360, 360, 120}},
        {1200, 10, 3, 11, {90, 120, 120, 120, 120, 120, 120, 120, 120, 120, 30}},
    };
    for (const auto& c : cases) {
        TD_Activ a("1", core::EncodeDate(2020, c.Month, 15));
        a.PStoin = c.Value;
        a.SchMetod = TDActivMetod::mLineen;
        a.SetSchProcent(c.Rate);
        a.CalcSchKvoti();
        ASSERT_EQ(a.SchSrok, c.Years) << c.Value << " " << c.Rate;
        for (int k = 1; k <= c.Years; ++k)
            EXPECT_NEAR(a.SchKvota[k], c.Amounts[k - 1], 1e-9) << c.Rate << " year " << k;
    }
    TD_Activ none("2", core::EncodeDate(2020, 1, 1));
    none.PStoin = 1000;
    none.SchMetod = TDActivMetod::mNeamortiz;
    none.CalcSchKvoti();
    EXPECT_EQ(none.SchSrok, 0);
    EXPECT_TRUE(none.SchKvota.empty());
}

TEST(DepreciationEngine, TaxRateGivesTheTermAndZeroChangesNothing) {
    TD_Activ a("1", core::EncodeDate(2020, 1, 1));
    a.DanKvota[3] = 7;
    a.SetDanProcent(20);
    EXPECT_EQ(a.DanSrok, 6);
    EXPECT_EQ(a.DanKvota[3], 0);
    a.DanKvota[3] = 7;
    a.SetDanProcent(0);
    EXPECT_EQ(a.DanSrok, 6);
    EXPECT_EQ(a.DanKvota[3], 7);
    a.SetDanProcent(30);
    EXPECT_EQ(a.DanSrok, 4);
}

// Value 1000 at 30 % a year from December 2010: 2014 is closed at the rest and the result is
// the schedule as it stands, never more than the value.
TEST(DepreciationEngine, TaxScheduleIsClosedAtTheValue) {
    DepreciationCaches caches;
    for (int y = 2010; y <= 2015; ++y)
        caches.SetGroupRate(y, 4, "30");
    TD_Activ a("1", core::EncodeDate(2010, 12, 1));
    a.Caches = &caches;
    a.PStoin = 1000;
    a.DanGrupa = 4;
    a.SetDanProcent(30);
    EXPECT_NEAR(a.CalcDanKvoti(2014), 1000, 1e-9);
    EXPECT_EQ(a.DanKvota[1], 0);
    EXPECT_NEAR(a.DanKvota[2], 300, 1e-9);
    EXPECT_NEAR(a.DanKvota[4], 300, 1e-9);
    EXPECT_NEAR(a.DanKvota[5], 100, 1e-9);
    // Before 2003 nothing is computed; the accumulated value includes what came before.
    TD_Activ old("2", core::EncodeDate(2002, 6, 1));
    old.Caches = &caches;
    caches.SetGroupRate(2003, 4, "30");
    caches.SetGroupRate(2004, 4, "30");
    old.PStoin = 1000;
    old.NabrAmortDan = 100;
    old.DanGrupa = 4;
    old.SetDanProcent(30);
    old.CalcDanKvoti(2005);
    EXPECT_EQ(old.DanKvota[1], 0);
    EXPECT_NEAR(old.DanKvota[2], 300, 1e-9);
    EXPECT_NEAR(old.CalcNabrAmort(2005), 100 + 300 + 300, 1e-9);
}

TEST(DepreciationEngine, AnIncreaseAddsItsMonthsOfTheYearAndTheTotalStaysWithinTheValue) {
    DepreciationCaches caches;
    for (int y = 2020; y <= 2025; ++y)
        caches.SetGroupRate(y, 2, "15");
    const auto amount2022 = [&](bool withIncrease) {
        DepreciationCaches own = caches;
        if (withIncrease) {
            DepreciationCaches::Months m{};
            m[9] = 1200;
            own.SetIncreases(2022, "7", m);
        }
        TD_Activ a("7", core::EncodeDate(2020, 3, 1));
        a.Caches = &own;
        a.PStoin = 10000;
        a.DanGrupa = 2;
        a.SetDanProcent(15);
        a.CalcDanKvoti(2024);
        return a.DanKvota[3];
    };
    EXPECT_NEAR(amount2022(true) - amount2022(false), 1200.0 * 15 / 100 / 12 * 3, 1e-9);

    DepreciationCaches::Months m{};
    m[0] = 100;
    caches.SetIncreases(2021, "8", m);
    TD_Activ small("8", core::EncodeDate(2020, 1, 1));
    small.Caches = &caches;
    small.PStoin = 500;
    small.DanGrupa = 2;
    small.SetDanProcent(90);
    for (int year = 2021; year <= 2030; ++year)
        EXPECT_LE(small.CalcNabrAmort(year), 600 + 1e-9) << year;
}

TEST(DepreciationEngine, AYearBeyondThePlanIsRefused) {
    TD_Activ a("1", core::EncodeDate(2003, 1, 1));
    a.SetDanProcent(10);
    EXPECT_NO_THROW(a.CalcDanKvoti(2003 + 98));
    try {
        a.CalcDanKvoti(2003 + 99);
        FAIL();
    } catch (const core::Error& e) {
        EXPECT_STREQ(e.what(), kYearOutsidePlan);
    }
}

TEST(DepreciationEngine, DecliningBalanceAmountsAreRounded) {
    EXPECT_EQ(DecliningBalanceAmounts(4, 2, 1000, 2), (std::vector<double>{500, 250, 125, 125}));
    EXPECT_TRUE(DecliningBalanceAmounts(1, 2, 1000, 2).empty());
}

class DepreciationRun : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        common::CurrentSession().AmountMask = "#,##0.00";
    }
    // Assets 21 and 22 in service with a balance, 23 excluded, as the month's run finds them.
    void AddAssets() {
        Exec("INSERT INTO DBKart.DA_Main (INV_N, Ime, Zveno_ID, Mol_ID, Bal_smetka, AmSmetka, "
             "Amvari, RazAmorSm, RazAmorMSm, RazAmorVari, Godina_PV, Data_PV) VALUES "
             "('21', 'Струг', '1', '2', '2041', '2413', '241', '603', '603', '614', 2023, "
             "'2023-01-10'), "
             "('22', 'Фреза', '1', '2', '2041', '2413', '241', '603', '603', '614', 2015, "
             "'2015-05-01'), "
             "('23', 'Преса', '3', '2', '2041', '2413', '241', '603', '603', '614', 2020, "
             "'2020-02-01');"
             "INSERT INTO DBKart.DA_Amortiz (INV_N, Srok, Danni, Metod) VALUES "
             "('21', 1, '10', 1), ('22', 1, '10', 1), ('23', 1, '10', 1);"
             "INSERT INTO DBSys.DA_Izkl (INV_N) VALUES ('23');"
             "INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, An3, DtNach, KtNach, DtM2) "
             "VALUES (2024, '2041', '21', '1', '2', 12000, 0, 0), "
             "(2024, '2413', '2041', '21', '1', 0, 1000, 0), "
             "(2024, '2041', '22', '1', '2', 6000, 0, 0), "
             "(2024, '2413', '2041', '22', '1', 0, 5970, 0), "
             "(2024, '2041', '23', '3', '2', 5000, 0, 0), "
             "(2024, '2413', '2041', '23', '3', 0, 1000, 0);"
             "INSERT INTO DbSysD.S_AMS_D (Godina, Smetka, An1, An2, An3, KtM2) VALUES "
             "(2024, '2413', '2041', '21', '1', 100);");
    }
    std::vector<DepreciationRow> Run(int year, int month) {
        std::unique_ptr<data::MemTable> rows;
        std::string why;
        EXPECT_TRUE(LoadMonthlyDepreciation(year, month, rows, why)) << why;
        return rows ? ReadDepreciationRows(*rows) : std::vector<DepreciationRow>{};
    }
    std::string Records() {
        return Value("SELECT group_concat(r, ' | ') FROM (SELECT NStat || ':' || GroupInf || ':' "
                     "|| SmDt || '/' || DtAn1 || '/' || DtAn2 || '/' || DtAn3 || '>' || SmKt || "
                     "'/' || KtAn1 || '/' || KtAn2 || '/' || KtAn3 || '=' || SumDt AS r FROM "
                     "DBSys.MesO WHERE Godina = 2024 AND Mesec = 3 AND NInf = 1020 ORDER BY "
                     "NStat)")
            .AsString();
    }
};

TEST_P(DepreciationRun, TheMonthsRowsComeFromTheBalancesAndTheRates) {
    AddAssets();
    const auto rows = Run(2024, 3);
    ASSERT_EQ(rows.size(), 3u);
    const DepreciationRow& a = rows[0];
    EXPECT_EQ(a.I_N, "21");
    EXPECT_EQ(a.Smetka, "2041");
    EXPECT_DOUBLE_EQ(a.Otch, 12000);
    EXPECT_DOUBLE_EQ(a.Natrup, 1100);
    EXPECT_DOUBLE_EQ(a.Mes_st, 100);
    EXPECT_DOUBLE_EQ(a.Obsto, 1200);
    EXPECT_DOUBLE_EQ(a.Procent, 10);
    EXPECT_EQ(a.Zveno, "1");
    EXPECT_EQ(a.Mol, "2");
    EXPECT_EQ(a.Zveno_raz, "1");
    EXPECT_EQ(rows[1].I_N, "22");
    EXPECT_DOUBLE_EQ(rows[1].Mes_st, 30);
    EXPECT_DOUBLE_EQ(rows[1].Obsto, 6000);
    EXPECT_EQ(rows[2].I_N, "23");
    EXPECT_EQ(rows[2].Procent, 0);
    EXPECT_EQ(rows[2].Mes_st, 0);
    EXPECT_EQ(rows[2].Obsto, 0);

    // The unit's exclusion counts as the asset's.
    Exec("DELETE FROM DBSys.DA_Izkl; INSERT INTO DBSys.DA_ZvenaIzkl (Zveno) VALUES ('3')");
    EXPECT_EQ(Run(2024, 3)[2].Mes_st, 0);
    Exec("DELETE FROM DBSys.DA_ZvenaIzkl");
    EXPECT_NEAR(Run(2024, 3)[2].Mes_st, 500.0 / 12, 1e-9);
}

TEST_P(DepreciationRun, TheYearOfPuttingIntoServiceStartsAfterItsMonth) {
    Exec("INSERT INTO DBKart.DA_Main (INV_N, Ime, Bal_smetka, AmSmetka, Godina_PV, Data_PV) "
         "VALUES ('31', 'Кран', '2041', '2413', 2024, '2024-03-15');"
         "INSERT INTO DBKart.DA_Amortiz (INV_N, Srok, Danni, Metod) VALUES ('31', 2, '12@@12', 1);"
         "INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, An3, DtNach) VALUES "
         "(2024, '2041', '31', '1', '2', 1200)");
    EXPECT_EQ(Run(2024, 3)[0].Mes_st, 0);
    EXPECT_DOUBLE_EQ(Run(2024, 4)[0].Mes_st, 12);
}

TEST_P(DepreciationRun, BadPeriodsAndUnreadableRatesAreRefused) {
    std::unique_ptr<data::MemTable> rows;
    std::string why;
    EXPECT_FALSE(LoadMonthlyDepreciation(2024, 13, rows, why));
    EXPECT_FALSE(LoadMonthlyDepreciation(0, 3, rows, why));
    Exec("INSERT INTO DBKart.DA_Main (INV_N, Ime, Bal_smetka, AmSmetka, Godina_PV, Data_PV) "
         "VALUES ('41', 'Кран', '2041', '2413', 2020, '2020-03-15');"
         "INSERT INTO DBKart.DA_Amortiz (INV_N, Srok, Danni, Metod) VALUES ('41', 2, '12@@х', 1);"
         "INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, DtNach) VALUES "
         "(2024, '2041', '41', 1200)");
    EXPECT_FALSE(LoadMonthlyDepreciation(2024, 3, rows, why));
    EXPECT_NE(why.find("Грешка при обработка на инв.№ 41"), std::string::npos) << why;
}

TEST_P(DepreciationRun, TheEntriesAreWrittenAsOneSetAndReplacedWhole) {
    AddAssets();
    Exec("INSERT OR REPLACE INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES "
         "(4, 901, 779, 1, 'False'), (4, 901, 779, 102, '5')");
    auto rows = Run(2024, 3);
    ASSERT_TRUE(GenerateDepreciationEntries(2024, 3, rows));
    EXPECT_EQ(driver_.LastMessage(), "Генерирането на статиите завърши!");
    const std::string expected = "1:1:603/0/0/0>2413/2041/21/1=100.0 | "
                                 "2:2:603/5/1/21>603/0/0/0=100.0 | "
                                 "3:1:603/0/0/0>2413/2041/22/1=30.0 | "
                                 "4:2:603/5/1/22>603/0/0/0=30.0";
    EXPECT_EQ(Records(), expected);

    driver_.OnModal("TDlgForm", driver_.PressButton("YesBtn"));
    ASSERT_TRUE(GenerateDepreciationEntries(2024, 3, rows));
    EXPECT_EQ(Records(), expected);

    // An asset with an amount and no variant stops everything before the question.
    DepreciationRow missing = rows[0];
    missing.I_N = "24";
    missing.AmVari.clear();
    rows.push_back(missing);
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_FALSE(GenerateDepreciationEntries(2024, 3, rows));
    EXPECT_EQ(driver_.LastMessage(), "На инвентарен номер 24 не е зададен вариант или сметка!\n\r"
                                     "Обработката не може да продължи!");
    EXPECT_EQ(Records(), expected);
}

TEST_P(DepreciationRun, WithTheSingleEntrySettingEachAssetGetsOneEntry) {
    AddAssets();
    Exec("INSERT OR REPLACE INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES "
         "(4, 901, 779, 1, 'True')");
    auto rows = Run(2024, 3);
    rows[1].Mes_st = 0.004; // rounded up to 0.01 and posted
    ASSERT_TRUE(GenerateDepreciationEntries(2024, 3, rows));
    EXPECT_EQ(Value("SELECT group_concat(NStat || '=' || SumDt, ' ') FROM DBSys.MesO WHERE "
                    "Godina = 2024 AND Mesec = 3 AND NInf = 1020")
                  .AsString(),
              "1=100.0 2=0.01");
}

TEST_P(DepreciationRun, TheBalanceAtADateNamesTheUnitAndPerson) {
    AddAssets();
    std::string zveno, mol;
    auto& server = common::ConnectedServer();
    EXPECT_DOUBLE_EQ(server.DActiv_GetSaldo("15.03.2024", "2041", "21", "", "", zveno, mol, false),
                     12000);
    EXPECT_EQ(zveno, "1");
    EXPECT_EQ(mol, "2");
    EXPECT_DOUBLE_EQ(
        server.DActiv_GetSaldo("15.03.2024", "2413", "2041", "21", "", zveno, mol, true), 1100);
    EXPECT_DOUBLE_EQ(
        server.DActiv_GetSaldo("15.01.2024", "2413", "2041", "21", "", zveno, mol, false), -1000);
    EXPECT_THROW(server.DActiv_GetSaldo("не е дата", "2041", "21", "", "", zveno, mol, false),
                 std::exception);
}

// The run from its procedure: the year and month asked, the assets to note, the window with its
// totals and red row, the export to CSV and the generation that shows the entries written.
TEST_P(DepreciationRun, TheWindowShowsTheMonthExportsAndGenerates) {
    AddAssets();
    Exec("INSERT INTO DBKart.DA_Main (INV_N, Ime, Bal_smetka, AmSmetka, Godina_PV, Data_PV) "
         "VALUES ('31', 'Кран', '2041', '2413', 2024, '2024-03-15');"
         "INSERT INTO DBKart.DA_Amortiz (INV_N, Srok, Danni, Metod) VALUES ('31', 2, '12@@12', 1);"
         "INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, An3, DtNach) VALUES "
         "(2024, '2041', '31', '1', '2', 1200);"
         "INSERT OR REPLACE INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES "
         "(4, 901, 779, 1, 'True')");
    const std::string csv = (std::filesystem::temp_directory_path() /
                             ("depreciation-" + testkit::ParamName({GetParam(), 0}) + ".csv"))
                                .string();
    std::string year, month, mesTotal, allTotal, caption;
    bool red = false, plain = true;
    int entries = 0;
    driver_.OnModal("TFormGod", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("GodCB"), "2024");
        driver_.Click(*f.FindControl("OkBtn"));
    });
    driver_.OnModal("TFormMes", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("MesCB"), "3");
        driver_.Click(*f.FindControl("OkBtn"));
    });
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.OnSaveFile([&](const ui::SaveFileRequest& r) {
        EXPECT_EQ(r.Filter, "*.xls|*.csv");
        return ui::SaveFileAnswer{csv, 2};
    });
    driver_.OnModal("fmAM_obr", [&](ui::Form& f) {
        auto& w = dynamic_cast<TfmAM_obr&>(f);
        caption = w.Caption();
        year = w.lbGodina.Caption();
        month = w.lbMesec.Caption();
        mesTotal = w.MesTotal.Caption();
        allTotal = w.AllTotal.Caption();
        for (int row = 0; row < w.DBGrid1.RowCount(); ++row) {
            const bool isRed = w.DBGrid1.CellStyle(row, 0).FontColor == ui::clRed;
            if (w.DBGrid1.FieldTextAt(row, "I_N") == "31")
                red = isRed;
            else if (w.DBGrid1.FieldTextAt(row, "I_N") != "23")
                plain = plain && !isRed;
        }
        driver_.Click(w.btnExport);
        driver_.Click(w.btnGenerate);
        entries = w.EntriesGrid.RowCount();
        driver_.Click(w.btnExit);
    });
    RunDepreciationProcessing("Начисляване на амортизации");
    EXPECT_EQ(caption, "Начисляване на амортизации");
    EXPECT_EQ(year, "Година: 2024");
    EXPECT_EQ(month, "Месец: Март");
    EXPECT_EQ(mesTotal, "130.00");
    EXPECT_EQ(allTotal, "7 200.00");
    EXPECT_TRUE(red);
    EXPECT_TRUE(plain);
    const auto& shown = driver_.Messages();
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown[0].Text, "Моля, обърнете внимание на следните активи:\r\n31 - Кран\r\n");
    EXPECT_EQ(shown[1].Text, "Експортирането завърши успешно");
    EXPECT_EQ(shown[2].Text, "Генерирането на статиите завърши!");
    std::ifstream in(csv);
    std::string header, first;
    std::getline(in, header);
    std::getline(in, first);
    EXPECT_EQ(header.substr(0, 20), "Smetka;I_N;Ime;Otch;");
    EXPECT_EQ(first.rfind("2041;21;Струг;12000", 0), 0u) << first;
    EXPECT_EQ(Number("SELECT COUNT(*) FROM DBSys.MesO WHERE NInf = 1020"), 2);
    EXPECT_EQ(entries, 2);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    std::filesystem::remove(csv);
}

// With the single-entry setting off the month's 225.00 of an asset is two entries: the expense
// on the intermediate account 603 against the depreciation, then carried from 603 to the expense
// account, here 603 again by unit and asset. The run's window and its print show both, and once
// they are booked the turnover sheet moves 603 by 450.00 debit and 225.00 credit: 225.00 of
// expense stays on its levels, and the depreciation account takes 225.00 once.
TEST_P(DepreciationRun, BothEntriesAreShownAndPrintedAndMove603Twice) {
    Exec("INSERT INTO DBKart.DA_Main (INV_N, Ime, Zveno_ID, Mol_ID, Bal_smetka, AmSmetka, "
         "Amvari, RazAmorSm, RazAmorMSm, RazAmorVari, Godina_PV, Data_PV) VALUES "
         "('51', 'Машина', '1', '2', '2041', '2413', '241', '603', '603', '614', 2023, "
         "'2023-01-10');"
         "INSERT INTO DBKart.DA_Amortiz (INV_N, Srok, Danni, Metod) VALUES ('51', 1, '10', 1);"
         "INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, An3, DtNach) VALUES "
         "(2024, '2041', '51', '1', '2', 27000);"
         "INSERT OR REPLACE INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES "
         "(4, 901, 779, 1, 'False'), (4, 901, 779, 102, '5')");
    reporting::InstallPreviewWindow();
    driver_.OnModal("TFormGod", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("GodCB"), "2024");
        driver_.Click(*f.FindControl("OkBtn"));
    });
    driver_.OnModal("TFormMes", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("MesCB"), "3");
        driver_.Click(*f.FindControl("OkBtn"));
    });
    using Texts = std::vector<std::string>;
    Texts before, shown;
    std::string note;
    testkit::PreviewPages pages;
    driver_.OnModal("fmAM_obr", [&](ui::Form& f) {
        auto& w = dynamic_cast<TfmAM_obr&>(f);
        EXPECT_EQ(w.MesTotal.Caption(), "225.00");
        before.push_back(std::to_string(w.EntriesGrid.RowCount()));
        driver_.Click(w.btnGenerate);
        for (int row = 0; row < w.EntriesGrid.RowCount(); ++row)
            shown.push_back(w.EntriesGrid.FieldTextAt(row, "TextGroup") + " " +
                            w.EntriesGrid.FieldTextAt(row, "Debit") + " > " +
                            w.EntriesGrid.FieldTextAt(row, "Credit") + " " +
                            w.EntriesGrid.FieldTextAt(row, "Suma"));
        note = w.lbEntriesNote.Caption();
        testkit::CatchPreviewPages(driver_, pages);
        driver_.Click(w.btnPrintEntries);
        driver_.Click(w.btnExit);
    });
    RunDepreciationProcessing("");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(before, Texts{"0"});
    const Texts entries = {"Първа статия 603 > 2413/2041/51/1 225.00",
                           "Втора статия 603/5/1/51 > 603 225.00"};
    EXPECT_EQ(shown, entries);
    EXPECT_NE(note.find("Втора статия: прехвърлянето"), std::string::npos) << note;
    ASSERT_TRUE(pages);
    EXPECT_EQ(testkit::PrintedTexts(pages, "Cell1"), (Texts{"Първа статия", "Втора статия"}));
    EXPECT_EQ(testkit::PrintedTexts(pages, "Cell2"), (Texts{"603", "603/5/1/51"}));
    EXPECT_EQ(testkit::PrintedTexts(pages, "Cell3"), (Texts{"2413/2041/51/1", "603"}));
    EXPECT_EQ(testkit::PrintedTexts(pages, "Cell4"), (Texts{"225.00", "225.00"}));
    EXPECT_EQ(testkit::PrintedTexts(pages, "SummaryLine1"), Texts{kSecondEntryNote});

    // Booked as the monthly posting data, read back from the turnover sheet.
    std::int64_t sar1 = 0, sar2 = 0;
    ASSERT_TRUE(Ws().Proxy().Osche_MonthInfo(2024, 3, "1020", "31.03.2024", sar1, sar2)) << sar1;
    const auto turnover = [&](const std::string& account) {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0, idx = 0;
        std::unique_ptr<data::MemTable> sheet;
        EXPECT_TRUE(Ws().Proxy().Rep833(2024, 3, 3, 0, account, stream, size, idx, false, 0));
        EXPECT_TRUE(data::StreamToClientDataSet(stream, sheet, size, idx, true));
        if (!sheet || !sheet->Locate("Sm", {data::Value(account)}))
            return std::string("none");
        return core::FormatFloat("0.00", sheet->FieldByName("ObNMDt").AsFloat()) + "/" +
               core::FormatFloat("0.00", sheet->FieldByName("ObNMKt").AsFloat());
    };
    EXPECT_EQ(turnover("603"), "450.00/225.00");
    EXPECT_EQ(turnover("2413"), "0.00/225.00");
}

TEST_P(DepreciationRun, AFailedRunShowsItsMessageAndNoWindow) {
    Exec("INSERT INTO DBKart.DA_Main (INV_N, Ime, Bal_smetka, AmSmetka, Godina_PV, Data_PV) "
         "VALUES ('41', 'Кран', '2041', '2413', 2020, '2020-03-15');"
         "INSERT INTO DBKart.DA_Amortiz (INV_N, Srok, Danni, Metod) VALUES ('41', 2, '12@@х', 1);"
         "INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, DtNach) VALUES "
         "(2024, '2041', '41', 1200)");
    driver_.OnModal("TFormGod", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("GodCB"), "2024");
        driver_.Click(*f.FindControl("OkBtn"));
    });
    driver_.OnModal("TFormMes", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("MesCB"), "3");
        driver_.Click(*f.FindControl("OkBtn"));
    });
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    RunDepreciationProcessing("");
    EXPECT_NE(driver_.LastMessage().find("Грешка при обработка на инв.№ 41"), std::string::npos);
    for (const auto& form : driver_.ShownForms())
        EXPECT_NE(form, "fmAM_obr");
}

// The tax rates and the increases are read once by the run that owns them, whatever the number
// of assets it calculates, and again only after it releases them.
TEST_P(DepreciationRun, TheCachesAreReadOncePerRun) {
    Exec("INSERT INTO DBKart.DA_DanGrupi (Godina, Grupa, Ime, Procent) VALUES "
         "(2023, 3, 'Машини', 30), (2024, 3, 'Машини', 30);"
         "INSERT INTO DBKart.DA_Dobavki (Godina, Inv_N, M10) VALUES (2023, '5', 1200)");
    auto firm = Server().OpenFirm();
    DepreciationCaches caches;
    caches.Load(*firm);
    double total = 0;
    for (int i = 0; i < 50; ++i) {
        TD_Activ a(std::to_string(i), core::EncodeDate(2023, 1, 1));
        a.Caches = &caches;
        a.PStoin = 1200;
        a.DanGrupa = 3;
        a.SetDanProcent(30);
        total += a.CalcDanKvoti(2024);
        caches.Load(*firm);
    }
    EXPECT_EQ(caches.Statements(), 2);
    // Each: 11 months of 30 and a year of 360; asset 5 also 90 of its increase in 2023 and 30 %
    // of it in 2024.
    EXPECT_NEAR(total, 50 * (11 * 30.0 + 360) + 1200 * 30.0 / 100 / 12 * 3 + 1200 * 0.3, 1e-6);
    caches.Release();
    caches.Load(*firm);
    EXPECT_EQ(caches.Statements(), 4);
}

// 2/893/899: the assets put into service up to 2003 get their tax data from the balances at the
// end of 2002 and 2003, keyed by the whole inventory number; a second run changes nothing.
TEST_P(DepreciationRun, TheConversionFillsTheTaxDataByTheWholeNumber) {
    Exec("INSERT INTO DBKart.DA_Main (INV_N, Ime, Bal_smetka, AmSmetka, DanNormaID, Godina_PV) "
         "VALUES ('ABCDEFGHIJ-0001', 'Сграда', '2031', '2413', 1, 2001), "
         "('ABCDEFGHIJ-0002', 'Склад', '2031', '2413', 1, 2001), "
         "('33', 'Кран', '2041', '2414', 3, 2003), ('34', 'Нов', '2041', '2414', 3, 2010);"
         "INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, DtNach, KtNach, DtM5, KtM12) "
         "VALUES (2002, '2031', 'ABCDEFGHIJ-0001', '', 50000, 0, 0, 0), "
         "(2002, '2413', '2031', 'ABCDEFGHIJ-0001', 0, 8000, 0, 2000), "
         "(2002, '2031', 'ABCDEFGHIJ-0002', '', 70000, 0, 0, 0), "
         "(2003, '2041', '33', '', 0, 0, 9000, 0), (2003, '2414', '2041', '33', 0, 0, 0, 500)");
    for (int run = 0; run < 2; ++run) {
        driver_.OnModal("MessageForm", [&](ui::Form& f) {
            EXPECT_EQ(f.FindControl("Message")->Caption(), "СТАРТ");
            driver_.Click(*f.FindControl("Yes"));
        });
        CalcMonthlyDepreciation();
        EXPECT_EQ(driver_.LastMessage(), "Обработката завърши успешно!");
        EXPECT_EQ(Value("SELECT group_concat(r, ' ') FROM (SELECT INV_N || '=' || "
                        "coalesce(PStoin, '') || '/' || coalesce(Amort, '') || '/' || Dan_Grupa "
                        "AS r FROM DBKart.DA_DanDanni ORDER BY INV_N)")
                      .AsString(),
                  "33=9000.0//3 ABCDEFGHIJ-0001=50000.0/10000.0/1 ABCDEFGHIJ-0002=70000.0//1")
            << run;
    }
    driver_.OnModal("MessageForm", driver_.PressButton("No"));
    Exec("DELETE FROM DBKart.DA_DanDanni");
    CalcMonthlyDepreciation();
    EXPECT_EQ(Number("SELECT COUNT(*) FROM DBKart.DA_DanDanni"), 0);
}

PELVA_BOTH_MODES(DepreciationRun);

} // namespace depreciation_test
} // namespace assets
