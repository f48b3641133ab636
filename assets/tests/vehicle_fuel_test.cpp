// The vehicle register's analysis and the fuel of the cars as the server answers them in both
// modes: the analysis's filters by known codes and its order, the month's fuel report from the
// turnovers and the write-off lines, and the write-off's records of its two months.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/posting/FuelOperations.h"
#include "assets/posting/VehicleAnalysis.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmModes.h"

namespace assets {
namespace vehicle_fuel_test {

// A missing stream or a failed load comes back as an empty table, not as null, so callers can loop
// or count without a null test of their own. A call that brought nothing then shows up as a wrong
// count or an empty list.
std::unique_ptr<data::MemTable> Loaded(std::unique_ptr<data::Stream>& stream, std::int64_t size) {
    std::unique_ptr<data::MemTable> rows;
    // The null test has to come first: the short circuit keeps the load from running on a stream
    // that is not there.
    if (!stream || !data::StreamToMemTable(stream, rows, size, true) || !rows)
        return std::make_unique<data::MemTable>();
    return rows;
}

// Five vehicles stand behind the expected lists. CB0002AA is the only inactive one, and CB0001AA
// is the only one linked to an asset, which makes it the only one with a unit and a person to
// find.
class VehicleAnalysisModes : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        // The make 1'2 holds an apostrophe, doubled here as SQL's escape, so a filter that put the
        // code unescaped into its statement would fail on CB0005AA.
        server.FirmExec(
            "INSERT INTO DBKart.TR_KART_MARKA (ID, Text_Text) VALUES ('12', 'Шкода'), "
            "('7', 'Форд'), ('1''2', 'Кавичка');"
            "INSERT INTO DBKart.TR_KART_MODEL (ID_Marka, ID, Text_Text) VALUES ('12', 3, "
            "'Октавия'), ('12', 4, 'Фабия');"
            "INSERT INTO DBKart.Zvena (Id, Text_Text) VALUES ('3', 'Транспорт');"
            "INSERT INTO DBKart.Mol (Id, Text_Text) VALUES ('8', 'Иван Петров');"
            "INSERT INTO DBKart.DA_Main (INV_N, Zveno_ID, Mol_ID) VALUES ('DA1', '3', '8');"
            "INSERT INTO DBKart.TR_KART_MPS (ID, Marka, Model, Aktiven, Sobstv, ID_DA) VALUES "
            "('CB0001AA', '12', 3, 1, 'Собствен', 'DA1'), ('CB0002AA', '12', 4, 0, "
            "'На лизинг', NULL), ('CB0003AA', '12', 4, 1, 'На лизинг', NULL), "
            "('CB0004AA', '7', NULL, 1, 'Собствен', NULL), ('CB0005AA', '1''2', NULL, 1, "
            "'Собствен', NULL)");
    }
    // The registration numbers listed, joined by ",".
    std::string Listed(const VehicleFilters& f, const std::string& order = "") {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0;
        // EXPECT and not ASSERT, because a gtest ASSERT returns void and cannot stand in a
        // function that returns a string. After a failure the listing goes on with whatever Loaded
        // gives.
        EXPECT_TRUE(Ws().Proxy().VehicleAnalysis(f.Marka, f.Model, f.PrevSvo, f.Tip, f.Aktiven,
                                                 f.Tovaren, f.Rem, f.Grupa, f.Zveno, f.Sobstv,
                                                 f.Klient, order, stream, size));
        auto rows = Loaded(stream, size);
        std::string out;
        for (rows->First(); !rows->Eof(); rows->Next())
            out += (out.empty() ? "" : ",") + rows->FieldByName("RegN").AsString();
        return out;
    }
};

TEST_P(VehicleAnalysisModes, KnownCodesFilterAndUnknownOnesAddNoCondition) {
    // An unknown code drops its condition instead of matching nothing, so make 99 lists all five.
    // With make 99, model 4 and Aktiven, the model falls away together with the make and only the
    // active flag is left, which removes just CB0002AA. Leaving Aktiven out does not ask for
    // inactive vehicles: make 12 with model 4 gives the inactive CB0002AA and the active CB0003AA.
    struct Case {
        VehicleFilters F;
        const char* Want;
    } cases[] = {
        {{.Marka = "12", .Aktiven = true}, "CB0001AA,CB0003AA"},
        {{.Marka = "99"}, "CB0001AA,CB0002AA,CB0003AA,CB0004AA,CB0005AA"},
        {{.Marka = "1'2"}, "CB0005AA"},
        {{.Marka = "12", .Model = "4"}, "CB0002AA,CB0003AA"},
        // A model counts only with a known make.
        {{.Marka = "99", .Model = "4", .Aktiven = true}, "CB0001AA,CB0003AA,CB0004AA,CB0005AA"},
        {{.Zveno = "3"}, "CB0001AA"},
        {{.Sobstv = "На лизинг"}, "CB0002AA,CB0003AA"},
        {{.Aktiven = true, .Sobstv = "На лизинг"}, "CB0003AA"},
    };
    // The strings are compared whole, so with no order given the rows must also come by ascending
    // registration number.
    for (const auto& c : cases)
        EXPECT_EQ(Listed(c.F), c.Want) << c.F.Marka << "/" << c.F.Model << "/" << c.F.Sobstv;
}

TEST_P(VehicleAnalysisModes, RowsCarryTheAssetsUnitAndPersonAndFollowTheOrder) {
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0;
    // The filters go by position here: make 12 and model 3 come first, and the empty strings and
    // false flags after them add no condition. Only CB0001AA has that model.
    ASSERT_TRUE(Ws().Proxy().VehicleAnalysis("12", "3", "", "", false, false, false, "", "", "", "",
                                             "", stream, size));
    auto rows = Loaded(stream, size);
    // The count is asserted before the fields are read, since the reads below take the current
    // record and need exactly one row.
    ASSERT_EQ(rows->RecordCount(), 1);
    EXPECT_EQ(rows->FieldByName("NMarka").AsString(), "Шкода");
    EXPECT_EQ(rows->FieldByName("NModel").AsString(), "Октавия");
    EXPECT_EQ(rows->FieldByName("ImeZveno").AsString(), "Транспорт");
    EXPECT_EQ(rows->FieldByName("ImeVod").AsString(), "Иван Петров");
    // In an order text 0 is ascending and 1 descending. The three vehicles share make 12, so the
    // first key ties and RegN descending decides.
    EXPECT_EQ(Listed({.Marka = "12"}, "MARKA:0;RegN:1"), "CB0003AA,CB0002AA,CB0001AA");
    // Active vehicles come first, then makes descending by their code as text: 7, then 12, then
    // 1'2. By number 12 would precede 7, and CB0004AA would not lead. RegN ascending settles the
    // tie between CB0001AA and CB0003AA, and the inactive CB0002AA closes the list.
    EXPECT_EQ(Listed({}, "Act:1;MARKA:1;RegN:0"), "CB0004AA,CB0001AA,CB0003AA,CB0005AA,CB0002AA");
    // An order of anything but the result's fields is refused.
    for (const char* bad : {"RegN; DROP TABLE x", "Nope:0", "RegN:2", "RegN DESC"})
        EXPECT_THROW(ParseVehicleSort(bad), core::Error) << bad;
    // Field names are matched without regard to case and written back in the result's own
    // spelling; a key without a direction becomes ascending, :0.
    EXPECT_EQ(VehicleSortText(ParseVehicleSort("regn:1;MARKA")), "RegN:1;MARKA:0");
}

// TEST_P bodies run only for a suite that has been given its parameters, so a new fixture of this
// kind needs such a line too.
PELVA_BOTH_MODES(VehicleAnalysisModes);

class FuelModes : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        // May 2024, unit 3, car CB0001AA: own fuel 60 l in the archive, 40 l from a station in
        // Bulgaria in the daily array; April's write-off brought back on 01.05, the end left on
        // 31.05, a write-off line of the 15th that counts nowhere, a line of document 838 against
        // another account and a car without a unit.
        server.FirmExec(
            "INSERT INTO DBKart.Zvena (Id, Text_Text) VALUES ('3', 'Транспорт');"
            "INSERT INTO DbSysA.S_MST_A (Smetka, An1, An2, An3, Godina, Mesec, \"No\", NED, SAR1, "
            "SAR2, SARN, NStat, KolDt, SumDt, KolKt, SumKt, KorSm, DataSch) VALUES "
            "('6011', '4', '3', 'CB0001AA', 2024, 5, 1, 789, 1, 1, 1, 1, 60, 150, 0, 0, '3024', "
            "'2024-05-10'),"
            "('6011', '4', '3', 'CB0001AA', 2024, 5, 2, 838, 2, 2, 1, 1, 25, 62.5, 0, 0, '601', "
            "'2024-05-01'),"
            "('6011', '4', '3', 'CB0001AA', 2024, 5, 3, 838, 3, 3, 1, 1, -15, -37.5, 0, 0, "
            "'601', '2024-05-31'),"
            "('6011', '4', '3', 'CB0001AA', 2024, 5, 4, 838, 4, 4, 1, 1, 5, 12, 0, 0, '601', "
            "'2024-05-15'),"
            "('6011', '4', '3', 'CB0001AA', 2024, 5, 5, 838, 5, 5, 1, 1, 9, 9, 0, 0, '302', "
            "'2024-05-02'),"
            "('6011', '4', '', 'CB0009AA', 2024, 5, 6, 789, 6, 6, 1, 1, 7, 7, 0, 0, '3024', "
            "'2024-05-10'),"
            "('6011', '4', '3', 'CB0001AA', 2024, 4, 7, 789, 7, 7, 1, 1, 99, 99, 0, 0, '3024', "
            "'2024-04-10');"
            "INSERT INTO DbSysD.S_MST_D (Smetka, An1, An2, An3, Godina, Mesec, \"No\", NED, SAR1, "
            "SAR2, SARN, NStat, KolDt, SumDt, KolKt, SumKt, KorSm, DataSch) VALUES "
            "('6011', '41', '3', 'CB0001AA', 2024, 5, 8, 789, 8, 8, 1, 1, 40, 104, 0, 0, '401', "
            "'2024-05-20')");
    }
    // Only the Bulgarian codes vary between calls; the month, the accounts, the own code 4 and the
    // foreign code 38 are fixed. The call's result is not looked at, so a failure surfaces as an
    // empty table at the caller's row count.
    std::unique_ptr<data::MemTable> Report(const std::string& bg) {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0;
        Ws().Proxy().FuelReportRows(2024, 5, "6011", "6011", "4", bg, "38", stream, size);
        return Loaded(stream, size);
    }
};

TEST_P(FuelModes, ReportTakesStartFillingsAndEndOfTheMonth) {
    auto rows = Report("41");
    // One row proves that CB0009AA, which has no unit, is left out and that the car's entries from
    // both arrays are merged into a single line.
    ASSERT_EQ(rows->RecordCount(), 1);
    // The lambda holds rows by reference, so after rows is assigned a second report further down
    // it reads the new table.
    auto n = [&](const char* f) {
        return core::FormatFloat("0.00", rows->FieldByName(f).AsFloat());
    };
    EXPECT_EQ(rows->FieldByName("Zveno").AsString(), "3");
    EXPECT_EQ(rows->FieldByName("ZvName").AsString(), "Транспорт");
    EXPECT_EQ(rows->FieldByName("Car").AsString(), "CB0001AA");
    // The opening stock is the positive line of document 838 dated the first of the month. Taking
    // in the line of the 15th as well would give 30.00.
    EXPECT_EQ(n("BegKol") + "/" + n("BegSum"), "25.00/62.50");
    // April's 99 litres sit under the same account and code, so a report that ignored the month
    // would show 159.00 here.
    EXPECT_EQ(n("Kol1") + "/" + n("Sum1"), "60.00/150.00");
    EXPECT_EQ(n("Kol2") + "/" + n("Sum2"), "40.00/104.00");
    EXPECT_EQ(n("Kol3") + "/" + n("Sum3"), "0.00/0.00");
    // The stock left at the end is posted as -15 on the last day of the month and reported with
    // its sign turned.
    EXPECT_EQ(n("EndKol") + "/" + n("EndSum"), "15.00/37.50");
    // Used is the start plus the three fillings less the end: 25 + 60 + 40 + 0 - 15 = 110 litres,
    // and 62.50 + 150 + 104 + 0 - 37.50 = 279.00.
    EXPECT_EQ(n("UsedKol") + "/" + n("UsedSum"), "110.00/279.00");
    // Without the Bulgarian codes the daily array's filling is not read.
    rows = Report("");
    ASSERT_EQ(rows->RecordCount(), 1);
    EXPECT_EQ(n("Kol2"), "0.00");
    // Without the 40 litres, 25 + 60 - 15 = 70.
    EXPECT_EQ(n("UsedKol"), "70.00");
}

TEST(FuelReportFixed, TakesTheFixedAccountsAndCodes) {
    const auto p = FixedFuelReportParams(2024, 5);
    // Account 614 is among the accounts of the report but not among those of the write-off, so the
    // two lists must not be merged into one.
    EXPECT_EQ(p.Accounts, (std::vector<std::string>{"6111", "6112", "6113", "614"}));
    EXPECT_EQ(p.WriteOffAccounts, (std::vector<std::string>{"6111", "6112", "6113"}));
    EXPECT_EQ(p.Own, std::vector<std::string>{"4"});
    EXPECT_EQ(p.Bg, std::vector<std::string>{"41"});
    EXPECT_EQ(p.Abroad, std::vector<std::string>{"38"});
    // Codes are trimmed and blank entries dropped, so the stray commas and spaces leave two codes
    // and no empty one.
    EXPECT_EQ(SplitCodeList(" 6011, ,6013 ,"), (std::vector<std::string>{"6011", "6013"}));
}

class FuelWriteOffModes : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        // Three records already stand in the two months: one of the same kind 5520 in another
        // group, which must survive, one of that kind in group 10 of June, which must go, and one
        // of kind 1234, which must not be touched.
        server.FirmExec(
            "INSERT INTO DBSys.MesO (Godina, Mesec, NInf, GroupInf, NStat, TextInf, SmDt, SmKt, "
            "KolDt, SumDt, KolKt, SumKt) VALUES "
            "(2024, 5, '5520', '30', 1, 'Друго', '601', '3024', 1, 2, 1, 2),"
            "(2024, 6, '5520', '10', 1, 'Старо', '601', '3024', 9, 9, 9, 9),"
            "(2024, 6, '1234', '10', 1, 'Чуждо', '601', '3024', 3, 3, 3, 3)");
    }
    static std::vector<FuelWriteOffRow> TwoCars() {
        return {{"6013", "4", "3", "CB0001AA", 15, 37.5}, {"6013", "41", "3", "CB0002AA", 8, 20}};
    }
    // Packs the rows into a table, serialises it and sends the bytes with their length, as the
    // call expects. The account 3024 with its codes 1 and F95 is the same in every call, so tests
    // vary only the dates and the rows.
    bool Generate(core::DateTime report, core::DateTime enter, std::string& msg,
                  const std::vector<FuelWriteOffRow>& rows = TwoCars()) {
        data::MemTable t;
        for (const char* f : {"Smetka", "An1", "An2", "Mat_Usl", "Text"})
            t.AddFieldDef(f, data::FieldType::String, 30);
        t.AddFieldDef("Kol1", data::FieldType::Float);
        t.AddFieldDef("Suma", data::FieldType::Float);
        t.CreateDataSet();
        // Values are appended by position and have to follow the order of the field definitions
        // above: five texts, then the quantity and the sum.
        for (const auto& r : rows)
            t.AppendRecord({data::Value(r.Smetka), data::Value(r.An1), data::Value(r.An2),
                            data::Value(r.Car), data::Value("Автомобил"), data::Value(r.Kol),
                            data::Value(r.Suma)});
        const auto bytes = data::SaveDataSetToBytes(t);
        return Ws().Proxy().GenerateFuelWriteOff(report, enter, "3024", "1", "F95", bytes,
                                                 static_cast<std::int64_t>(bytes.size()), msg);
    }
    // Renders a month's records of kind 5520 as one text in NStat order, so that a single
    // comparison covers the groups, the numbering, both accounts with their codes and the debit
    // amounts. KolKt and SumKt are not part of the text.
    std::string Month(int m) {
        return Value("SELECT group_concat(r, '; ') FROM (SELECT GroupInf || ' ' || NStat || ' ' "
                     "|| SmDt || '/' || DtAn1 || '/' || DtAn2 || '/' || DtAn3 || ' ' || SmKt || "
                     "'/' || KtAn1 || '/' || KtAn2 || '/' || KtAn3 || ' ' || KolDt || ' ' || "
                     "SumDt AS r FROM DBSys.MesO WHERE Godina = 2024 AND Mesec = ?1 AND NInf = "
                     "'5520' ORDER BY NStat)",
                     {data::Value(m)})
            .AsString();
    }
};

TEST_P(FuelWriteOffModes, WritesBothMonthsAndKeepsTheKindsOtherGroups) {
    std::string msg;
    const auto report = core::EncodeDate(2024, 5, 31), enter = core::EncodeDate(2024, 6, 1);
    // Already true before the first generation, when the two months hold nothing but the seeded
    // records.
    EXPECT_TRUE(Ws().Proxy().FuelWriteOffExists(report, enter));
    ASSERT_TRUE(Generate(report, enter, msg)) << msg;
    // Each car gives two records: one from 3024 to 601 and one from 601 to the car's own account.
    // The report month takes them negative in group 10. Two cars fill numbers 1 to 4, so the kept
    // record of group 30 moves from number 1 to 5 with its amounts unchanged.
    const std::string may =
        "10 1 601/0/0/0 3024/1/F95/0 -15.0 -37.5; 10 2 6013/4/3/CB0001AA 601/0/0/0 -15.0 -37.5; "
        "10 3 601/0/0/0 3024/1/F95/0 -8.0 -20.0; 10 4 6013/41/3/CB0002AA 601/0/0/0 -8.0 -20.0; "
        "30 5 601/// 3024/// 1.0 2.0";
    // The next month gets the same pairs with positive amounts in group 20. The seeded record of
    // group 10 with its amounts of 9 is gone.
    const std::string june =
        "20 1 601/0/0/0 3024/1/F95/0 15.0 37.5; 20 2 6013/4/3/CB0001AA 601/0/0/0 15.0 37.5; "
        "20 3 601/0/0/0 3024/1/F95/0 8.0 20.0; 20 4 6013/41/3/CB0002AA 601/0/0/0 8.0 20.0";
    EXPECT_EQ(Month(5), may);
    EXPECT_EQ(Month(6), june);
    EXPECT_EQ(Value("SELECT TextInf FROM DBSys.MesO WHERE Godina = 2024 AND Mesec = 6 AND NInf = "
                    "'5520' AND NStat = 2")
                  .AsString(),
              "Oтписване на остатък гориво");
    EXPECT_EQ(Value("SELECT count(*) FROM DBSys.MesO WHERE NInf = '1234'").AsLargeInt(), 1);
    // Again: the same records.
    ASSERT_TRUE(Generate(report, enter, msg)) << msg;
    // The second run replaces its own records: numbering starts again at 1 and group 30 stays at
    // 5, where an appending run would push it to 9.
    EXPECT_EQ(Month(5), may);
    EXPECT_EQ(Month(6), june);
}

TEST_P(FuelWriteOffModes, EnteringOutsideTheNextMonthWritesNothing) {
    std::string msg;
    const std::string before = Month(5) + "|" + Month(6);
    // Two months later, the same month, and the right month of the wrong year. The last one fails
    // only if the year is compared along with the month number.
    for (const auto& enter : {core::EncodeDate(2024, 7, 1), core::EncodeDate(2024, 5, 31),
                              core::EncodeDate(2025, 6, 1)}) {
        EXPECT_FALSE(Generate(core::EncodeDate(2024, 5, 31), enter, msg));
        EXPECT_EQ(msg, kFuelEnterMonth);
    }
    EXPECT_EQ(Month(5) + "|" + Month(6), before);
}

TEST_P(FuelWriteOffModes, RefusesBadRowsAndWritesNothing) {
    const std::string before = Month(5) + "|" + Month(6);
    // The car " CB1" with a leading space counts as CB1 again, so cars are compared trimmed. A
    // null Want means that the text is not fixed and only has to name the rejected account.
    struct Case {
        std::vector<FuelWriteOffRow> Rows;
        const char* Want;
    } cases[] = {
        {{}, kFuelNoRows},
        {{{"6013", "4", "3", "CB1", -1, 5}}, kFuelNegativeQty},
        {{{"6013", "4", "3", "CB1", 1, 5}, {"6013", "41", "3", " CB1", 2, 5}}, kFuelDuplicateCar},
        {{{"6013", "4", "3", "", 1, 5}}, "Некоректно попълнени полета!"},
        // The second car's account is not in the chart: the first is not written either.
        {{{"6013", "4", "3", "CB1", 1, 5}, {"9999", "4", "3", "CB2", 1, 5}}, nullptr},
    };
    // The message is declared inside the loop, so a text left by one case cannot satisfy the next.
    for (const auto& c : cases) {
        std::string msg;
        EXPECT_FALSE(
            Generate(core::EncodeDate(2024, 5, 31), core::EncodeDate(2024, 6, 1), msg, c.Rows));
        if (c.Want != nullptr)
            EXPECT_EQ(msg, c.Want);
        else
            EXPECT_NE(msg.find("9999"), std::string::npos) << msg;
    }
    // One comparison after the loop covers every case, including the one whose first row was
    // valid.
    EXPECT_EQ(Month(5) + "|" + Month(6), before);
}

// The next month of December 2024 is January 2025, so the step must carry into the year. The day
// of entry need not be the first; here it is the 2nd.
TEST(FuelWriteOffRecords, DecembersWriteOffEntersInJanuary) {
    const FuelWriteOff w{
        core::EncodeDate(2024, 12, 31),   core::EncodeDate(2025, 1, 2), "3024", "1", "F",
        {{"6013", "4", "3", "CB1", 1, 5}}};
    const auto r = FuelWriteOffRecords(w, true);
    ASSERT_EQ(r.size(), 2u);
    // Group 20 shows that passing true asks for the records of the entering month; the single car
    // gives the usual pair, numbered 1 and 2.
    EXPECT_EQ(r[0].GroupInf, "20");
    EXPECT_EQ(r[1].NStat, 2);
}

PELVA_BOTH_MODES(FuelModes);
PELVA_BOTH_MODES(FuelWriteOffModes);

} // namespace vehicle_fuel_test
} // namespace assets
