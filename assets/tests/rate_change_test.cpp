// The changes of depreciation rates: the rate lines and the spread of the rest at a new rate,
// the single-asset and the group windows and the tax plan window on both roads, and what the
// server refuses of the rates it is sent.
#include <gtest/gtest.h>

#include "assets/AssetRateChange.h"
#include "assets/AssetWrites.h"
#include "assets/TManipulDanPlan_Frm.h"
#include "assets/TfmAmortChange.h"
#include "assets/TfmAmortChange_Gr.h"
#include "assets/posting/AssetRateLines.h"
#include "common/ClientSession.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmModes.h"

namespace assets {
namespace rate_change_test {

// Checks a rate change from the plain arithmetic up to what the server stores. The first two tests
// call the line parser and the spreading functions directly. The window tests seed assets, type a
// rate, leave the field so that it is worked out, save, and read the result back from the
// database. The last test calls the write functions without a window to see what is refused. A
// list of yearly rates is held as percents joined with @@, with Srok as their count, and the
// session's WorkYear is set before a window is made.
TEST(AssetRateLinesTest, ReadsAndJoinsTheLinesAndNamesAnUnreadableOne) {
    // A trailing @@ adds no empty line.
    EXPECT_EQ(AssetRateLines("1", "25@@25@@12.5@@"), (std::vector<double>{25, 25, 12.5}));
    EXPECT_TRUE(AssetRateLines("1", "").empty());
    EXPECT_EQ(JoinAssetRateLines({25, 25, 12.5}), "25@@25@@12.5");
    // The message is checked as well as the type: it has to name the asset and the line, counted
    // from 1, so the second entry is "ред 2".
    try {
        AssetRateLines("77", "10@@десет@@10");
        FAIL();
    } catch (const core::Error& e) {
        EXPECT_NE(std::string(e.what()).find("77"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("ред 2"), std::string::npos);
    }
}

TEST(AssetRateChangeTest, TheRestIsSpreadAtTheNewRateFromTheYearOn) {
    // First case: 2020 to 2022 took 3 x 10 = 30, so 70 remains; 70 / 20 = 3.5 is rounded up to 4
    // years. The last year keeps the full 20 and is not cut to the rest, so the lines may sum
    // above 100.
    struct {
        std::vector<double> Lines;
        int PV, Year;
        double Rate;
        // The sum of the lines for the years before Year, at most 100.
        double Depreciated;
        int Years;
        // The lines before Year stay as they were and the new rate follows. Where the old lines
        // end too early the last one is repeated: {50, 50} covers 2020 and 2021, and 2022 gets
        // another 50.
        std::vector<double> After;
    } cases[] = {
        {std::vector<double>(11, 10), 2020, 2023, 20, 30, 4, {10, 10, 10, 20, 20, 20, 20}},
        {{25, 25, 25, 25}, 2021, 2023, 10, 50, 5, {25, 25, 10, 10, 10, 10, 10}},
        // nothing left: one year at the new rate
        {{50, 50}, 2020, 2023, 10, 100, 1, {50, 50, 50, 10}},
        // earlier rates above 100 count as 100
        {{60, 60, 60}, 2020, 2022, 15, 100, 1, {60, 60, 15}},
    };
    for (const auto& c : cases) {
        const auto r = RateYears(c.Lines, static_cast<double>(c.Lines.size()), c.PV, c.Year);
        EXPECT_DOUBLE_EQ(r.Depreciated, c.Depreciated) << c.PV;
        EXPECT_DOUBLE_EQ(r.Remaining, 100 - c.Depreciated) << c.PV;
        // Filled by ApplyNewRate with the number of years at the new rate only, not the length of
        // the whole list.
        int years = 0;
        EXPECT_EQ(
            ApplyNewRate(c.Lines, static_cast<double>(c.Lines.size()), c.PV, c.Year, c.Rate, years),
            c.After)
            << c.PV;
        EXPECT_EQ(years, c.Years) << c.PV;
    }
    // A decimal comma is read as well as a point.
    EXPECT_EQ(ReadNewRate("12,5"), 12.5);
    // A rate must be a number above 0 and not above 100; anything else gives no value.
    for (const char* bad : {"0", "-5", "100.5", "abc", ""})
        EXPECT_FALSE(ReadNewRate(bad)) << bad;
}

class RateWindows : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        // The year from which the new rate applies; the tests that need 2024 set it again before
        // they make a window.
        common::CurrentSession().WorkYear = 2023;
    }
    // Gives the rates and Srok in one string. Srok is a float column, so 7 reads as 7.0.
    std::string Stored(const std::string& inv) {
        return Value("SELECT Danni || '/' || Srok FROM DBKart.DA_Amortiz WHERE INV_N = ?", {inv})
            .AsString();
    }
};

TEST_P(RateWindows, OneAssetsRateChangedFromTheAccountingYear) {
    // Asset 21 has used 2021 and 2022 by the accounting year, 2 x 25 = 50. The Danni of asset 22
    // has the same separators but belongs to method 2 and is not a list of yearly rates.
    Exec("INSERT INTO DBKart.DA_Main (INV_N, Ime, Godina_PV, Data_PV) VALUES "
         "('21', 'Машина', 2021, '2021-03-01'), ('22', 'Лизинг', 2021, '2021-01-01');"
         "INSERT INTO DBKart.DA_Amortiz (INV_N, Srok, Danni, Metod) VALUES "
         "('21', 4, '25@@25@@25@@25', 1), ('22', 3, '40@@0.2@@3', 2)");
    auto form = ui::MakeForm<TfmAmortChange>();
    form->Show();
    ASSERT_EQ(form->InvN.Caption(), "21");
    EXPECT_EQ(form->lbMetod.Caption(), "Meтод на аморт.:");
    EXPECT_EQ(form->Depr.Caption(), "50");
    EXPECT_EQ(form->Rest.Caption(), "50");
    EXPECT_EQ(form->Years.Caption(), "3");
    EXPECT_EQ(form->lbRates.Items().Count(), 4);
    EXPECT_FALSE(form->btnSave.Enabled());

    driver_.SetText(form->edNewRate, "0");
    driver_.Focus(form->edFind);
    EXPECT_EQ(driver_.LastMessage(), "Невалиден процент!");
    // A refused rate is also cleared from the field.
    EXPECT_EQ(form->edNewRate.Text(), "");

    driver_.SetText(form->edNewRate, "10");
    driver_.Focus(form->edFind);
    // The remaining 50 at 10 % a year takes 5 years.
    EXPECT_EQ(form->NewYears.Caption(), "5");
    // Two old lines and five new ones make seven; index 6 is the last, 2021 + 6 = 2027.
    EXPECT_EQ(form->lbRates.Items()[6], "2027-10%");
    driver_.Click(form->btnSave);
    EXPECT_TRUE(form->lbSaved.Visible());
    EXPECT_FALSE(form->btnSave.Enabled());
    EXPECT_EQ(Stored("21"), "25@@25@@10@@10@@10@@10@@10/7.0");

    // The declining-balance method keeps its data.
    driver_.Click(form->btnNext);
    ASSERT_EQ(form->InvN.Caption(), "22");
    // No rates are listed for a method whose data are not yearly rates.
    EXPECT_EQ(form->lbRates.Items().Count(), 0);
    driver_.SetText(form->edNewRate, "10");
    driver_.Focus(form->edFind);
    EXPECT_EQ(driver_.LastMessage(),
              "Методът на амортизация на актива не позволява промяна на нормата.");
    EXPECT_EQ(Stored("22"), "40@@0.2@@3/3.0");
}

TEST_P(RateWindows, AGroupsAssetsTakeTheNewRateEachInItsOwnWindow) {
    common::CurrentSession().WorkYear = 2024;
    // By 2024 asset 31 has used 4 x 25 = 100 and asset 32 only its first 20. Asset 33 is in
    // another group and must stay as it is.
    Exec("INSERT INTO DBKart.DA_DanGrupi (Godina, Grupa, Ime, Procent) VALUES "
         "(2024, 4, 'Компютри', 50), (2024, 5, 'Сгради', 4);"
         "INSERT INTO DBKart.DA_Main (INV_N, Ime, Godina_PV, DanNormaID, PStoin) VALUES "
         "('31', 'Сървър', 2020, 4, 1000), ('32', 'Лаптоп', 2023, 4, 2000), "
         "('33', 'Офис', 2010, 5, 90000);"
         "INSERT INTO DBKart.DA_Amortiz (INV_N, Srok, Danni, Metod) VALUES "
         "('31', 4, '25@@25@@25@@25', 1), ('32', 5, '20@@20@@20@@20@@20', 1), "
         "('33', 1, '4', 1)");
    auto form = ui::MakeForm<TfmAmortChange_Gr>();
    form->Show();

    // A second window stays open on group 5 during the whole change, to show that the two do not
    // share rows.
    auto other = ui::MakeForm<TfmAmortChange_Gr>();
    other->Show();
    driver_.SetText(other->edGroup, "5");
    driver_.Focus(other->edNewRate);
    EXPECT_EQ(other->AmortChange_Gr.RecordCount(), 1);

    driver_.SetText(form->edGroup, "4");
    driver_.Focus(form->edNewRate);
    EXPECT_EQ(form->GroupName.Caption(), "Компютри - 50%");
    ASSERT_EQ(form->AmortChange_Gr.RecordCount(), 2);
    EXPECT_EQ(form->DBGrid1.FieldTextAt(0, "Ost_Pr"), "0");
    driver_.SetText(form->edNewRate, "10");
    driver_.Focus(form->seYear);
    // Nothing is left of asset 31, yet it still gets one year at the new rate.
    EXPECT_EQ(form->DBGrid1.FieldTextAt(0, "Ost_God"), "1");
    // With the group cleared nothing is saved.
    driver_.SetText(form->edGroup, "");
    driver_.Click(form->btnSave);
    EXPECT_EQ(driver_.LastMessage(), "Изберете група!");
    EXPECT_EQ(Stored("31"), "25@@25@@25@@25/4.0");
    driver_.SetText(form->edGroup, "4");
    driver_.SetText(form->edNewRate, "10");
    driver_.Focus(form->seYear);
    driver_.Click(form->btnSave);
    EXPECT_EQ(Stored("31"), "25@@25@@25@@25@@10/5.0");
    // One year of 20 leaves 80, which is eight years at 10 %, so nine lines in all.
    EXPECT_EQ(Stored("32"), "20@@10@@10@@10@@10@@10@@10@@10@@10/9.0");
    EXPECT_EQ(Stored("33"), "4/1.0");
    // The other window's rows are its own.
    EXPECT_EQ(other->AmortChange_Gr.RecordCount(), 1);
}

TEST_P(RateWindows, TheTaxPlanOfAYearIsEditedAndSavedAsAWhole) {
    common::CurrentSession().WorkYear = 2024;
    driver_.Clock().Set(core::EncodeDate(2024, 11, 20));
    // The same asset in two years: saving 2024 must leave the row of 2023 alone.
    Exec("INSERT INTO DBSys.DA_DanPlan (Godina, INV_N, PStoin, Amort, Procent, Kvota) VALUES "
         "(2024, '41', 1000, 100, 10, 100), (2023, '41', 1000, 0, 10, 100)");
    auto form = ui::MakeForm<TManipulDanPlan_Frm>();
    form->Show();
    ASSERT_EQ(form->DBGrid1.RowCount(), 1);
    form->DBGrid1.UserSelectCell(1, 4);
    driver_.SetText(form->DBGrid1, "150");
    driver_.Click(form->btnSave);
    EXPECT_EQ(Number("SELECT Kvota FROM DBSys.DA_DanPlan WHERE Godina = 2024"), 150);
    EXPECT_EQ(Number("SELECT Kvota FROM DBSys.DA_DanPlan WHERE Godina = 2023"), 100);
    driver_.Click(form->btnDown);
    EXPECT_EQ(form->Year(), 2023);
    EXPECT_EQ(form->DBGrid1.FieldTextAt(0, "Amort"), "0");
    // Thirty steps down from 2023 would reach 1993; the window stops at 2003.
    for (int i = 0; i < 30; ++i)
        driver_.Click(form->btnDown);
    EXPECT_EQ(form->Year(), 2003);
}

TEST_P(RateWindows, TheServerRefusesRatesThatDoNotReadOrDoNotFit) {
    Exec("INSERT INTO DBKart.DA_Main (INV_N, Ime) VALUES ('51', 'А'), ('52', 'Б');"
         "INSERT INTO DBKart.DA_Amortiz (INV_N, Srok, Danni, Metod) VALUES "
         "('51', 2, '50@@50', 1), ('52', 2, '30@@0.5', 2)");
    // Asset 51's new rates are valid and sum to 100, so only asset 52 can cause the refusal.
    std::string msg;
    // Two rows in one call: the second refused, the first not written either.
    EXPECT_FALSE(WriteAssetRates({{"51", {50, 25, 25}}, {"52", {10, 10}}}, msg));
    EXPECT_EQ(msg, "Методът на амортизация на актива не позволява промяна на нормата.");
    EXPECT_EQ(Stored("51"), "50@@50/2.0");
    // The number has 16 characters, one above the limit.
    EXPECT_FALSE(WriteAssetRates({{"1234567890123456", {10}}}, msg));
    EXPECT_EQ(msg, "Инвентарният номер е по-дълъг от 15 знака!");
    // Asset 53 has no row to change.
    EXPECT_FALSE(WriteAssetRates({{"53", {10}}}, msg));

    // WriteAssetRates takes numbers, so an unreadable rate can only be sent by building the table
    // by hand and calling the proxy.
    data::MemTable t;
    t.AddFieldDef("INV_N", data::FieldType::String, 15);
    t.AddFieldDef("Srok", data::FieldType::Float);
    t.AddFieldDef("Danni", data::FieldType::String, 240);
    t.CreateDataSet();
    // Srok agrees with the three lines, which leaves the x in the second as the reason for the
    // refusal.
    t.AppendRecord({data::Value("51"), data::Value(3.0), data::Value("50@@x@@1")});
    const auto bytes = data::SaveDataSetToBytes(t);
    EXPECT_FALSE(Ws().Proxy().AssetRatesWrite(bytes, static_cast<std::int64_t>(bytes.size()), msg));
    EXPECT_NE(msg.find("ред 2"), std::string::npos);

    EXPECT_FALSE(Ws().Proxy().AssetExclusionsWrite(1, "1234567890123456\n", "", msg));
    // The number fits here; the call differs from the one above in its first argument, 3, and is
    // refused too.
    EXPECT_FALSE(Ws().Proxy().AssetExclusionsWrite(3, "1\n", "", msg));
    EXPECT_EQ(Number("SELECT count(*) FROM DBSys.DA_Izkl"), 0);
}

PELVA_BOTH_MODES(RateWindows);

} // namespace rate_change_test
} // namespace assets
