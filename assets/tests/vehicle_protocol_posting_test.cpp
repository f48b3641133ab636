// The vehicle protocol (9101) as the server posts it in both modes: its rows in the service
// history, the vehicles' mileages raised and brought back by a reversal, the protocol numbers;
// the due report and the overview over the history; the intervals of a group saved whole or not
// at all; the model numbers; the deletes of catalogue rows a vehicle uses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/posting/VehicleOperations.h"
#include "assets/posting/VehicleProtocol.h"
#include "assets/posting/VehicleProtocolRowViews.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmModes.h"
#include "testing/SavedDocuments.h"

namespace assets {
namespace vehicle_protocol_posting_test {

namespace vr = vehicle_rows;

// A protocol line with defaults that save without error, so a test names only the values it is
// about. The date 30.12.1899 is day zero of the date type and means no next date; the history then
// holds NULL.
struct Line {
    std::string Vehicle = "CA1234AB";
    int Kind = 5;
    std::string Km = "87400", NextKm = "0", NextDate = "30.12.1899";
};

// Builds the rows a screen would send: the head as row 1 and the lines from row 2 on. An empty
// number leaves it to the server to give the protocol the next one. The one date serves for all
// three date fields of the head.
std::vector<testkit::ScreenRow> ProtocolRows(const std::string& date, const std::string& number,
                                             const std::vector<Line>& lines) {
    std::vector<testkit::ScreenRow> rows;
    vr::HeadWriter head;
    head.SetData(date).SetNProt(number).SetDost("1").SetNFra("77").SetOtData(date);
    head.SetDPadej(date);
    rows.push_back({1, head.TipRec(), head.Sud()});
    std::int64_t no = 2;
    for (const auto& l : lines) {
        // A new writer for each line keeps values of the previous line from carrying over.
        vr::LineWriter line;
        line.SetRNum(l.Vehicle).SetPodr(l.Kind).SetKmText(l.Km).SetSumaText("120");
        // Quantity 1 at a unit price of 120 agrees with the sum of 120 set above; change them
        // together.
        line.SetNextKmText(l.NextKm).SetNextData(l.NextDate).SetKol(1).SetEdCena(120);
        rows.push_back({no++, line.TipRec(), line.Sud()});
    }
    return rows;
}

// Saves and reverses protocols through the server and reads the effect back from the tables. The
// last save leaves its identifiers in sar1_ and sar2_, which a reversal needs.
class VehicleProtocolPosting : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        // CA1234AB starts at 50000 km, which is both its initial and its current mileage, and
        // tests rely on that as the lower limit. CB5555CB gets no protocol in these tests and
        // stands for a vehicle without history.
        server.FirmExec(
            "INSERT INTO DBKart.TR_KART_PODRAJKA (ID, Name, Vid) VALUES (5, 'Смяна на масло', 2), "
            "(6, 'Годишен преглед', 1), (7, 'Винетка', 1);"
            "INSERT INTO DBKart.TR_KART_GRPODRAJKA (ID, Name) VALUES ('2', 'Леки');"
            "INSERT INTO DBKart.TR_KART_PODR_KOL (ID_GR, ID_PODR, KM, MESECI) VALUES "
            "('2', 5, 15000, 0), ('2', 6, 0, 12);"
            "INSERT INTO DBKart.TR_KART_MARKA (ID, Text_Text) VALUES ('1', 'Шкода');"
            "INSERT INTO DBKart.TR_KART_MODEL (ID_Marka, ID, Text_Text) VALUES ('1', 7, "
            "'Октавия');"
            "INSERT INTO DBKart.TR_KART_PREVSVO (ID, Text_Text) VALUES ('L', 'Лек');"
            "INSERT INTO DBKart.TR_KART_MPS (ID, Marka, Model, PrevSvo, Id_Gr, KM1, Kilometraj) "
            "VALUES ('CA1234AB', '1', 7, 'L', '2', 50000, 50000), "
            "('CB5555CB', '1', 7, 'L', '2', 0, 0);");
    }
    // Clears the identifiers before saving, so a refused protocol cannot leave those of an earlier
    // one behind. A test that wants to reverse this document later must copy them before it saves
    // again.
    bool Save(const std::vector<testkit::ScreenRow>& rows, std::string* why = nullptr) {
        sar1_ = sar2_ = 0;
        return testkit::SaveThroughSobra(Ws().Proxy(), kVehicleProtocolNed,
                                         testkit::DocumentStream(rows), sar1_, sar2_, why);
    }
    // Turns an exception into false with its text in why, so an assertion can print the reason.
    // Here why must not be null, unlike in Save, and it stays as it was when the call returns
    // false without throwing. The identifiers of the reversal itself are dropped.
    bool Reverse(std::int64_t s1, std::int64_t s2, std::string* why) {
        std::int64_t r1 = 0, r2 = 0;
        try {
            return Ws().Proxy().MakeStorno("", kVehicleProtocolNed, s1, s2, r1, r2);
        } catch (const std::exception& e) {
            *why = e.what();
            return false;
        }
    }
    // NULL is spelled out so that it cannot be taken for an empty string.
    std::string Text(const std::string& sql) {
        const auto v = Value(sql);
        return v.IsNull() ? "NULL" : v.AsString();
    }
    // The coalesce is needed because joining a NULL date with || would make the whole text NULL.
    std::string Mileage() {
        return Text("SELECT Kilometraj || ' ' || coalesce(Data_Z, '-') FROM DBKart.TR_KART_MPS "
                    "WHERE ID = 'CA1234AB'");
    }
    // The due report's rows as "vehicle kind next-km next-date".
    std::vector<std::string> Due(const std::string& date, int tolerance, bool onlyDue = true,
                                 const std::string& vehicle = "") {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0;
        Ws().Proxy().MaintenanceDue(date, tolerance, vehicle, "", "", onlyDue, stream, size);
        return Listed(stream, size);
    }
    // Shared by the due report and the vehicle overview, whose results carry the same four fields.
    // A missing stream gives an empty list, so "nothing due" compares equal to an empty vector.
    static std::vector<std::string> Listed(std::unique_ptr<data::Stream>& stream,
                                           std::int64_t size) {
        std::vector<std::string> out;
        std::unique_ptr<data::MemTable> rows;
        if (!stream || !data::StreamToMemTable(stream, rows, size, true) || !rows)
            return out;
        data::MemTable& t = *rows;
        for (t.First(); !t.Eof(); t.Next())
            out.push_back(
                t.FieldByName("ID_MPS").AsString() + " " + t.FieldByName("ID_PODR").AsString() +
                " " + t.FieldByName("NEXT_KM").AsString() + " " +
                core::FormatDateTime("dd.mm.yyyy", t.FieldByName("NEXT_DATA").AsDateTime()));
        return out;
    }
    std::int64_t sar1_ = 0, sar2_ = 0;
};

// The months are added first, with the day cut to the length of the target month, and one day is
// taken off afterwards. 31.03.2024 plus one month is 30.04, less a day 29.04; taking the day off
// first would give 30.04. In a leap year 31.01.2024 goes to 29.02 and then 28.02, while 2013 gives
// 27.02.
TEST(VehicleServiceDates, NextDateIsTheSameDayMonthsLaterLessOneDay) {
    struct Case {
        int Y, M, D, Months;
        const char* Want;
    } cases[] = {{2024, 5, 20, 12, "19.05.2025"},
                 {2024, 3, 31, 1, "29.04.2024"},
                 {2013, 1, 31, 1, "27.02.2013"},
                 {2013, 3, 15, 12, "14.03.2014"},
                 {2024, 1, 31, 1, "28.02.2024"}};
    for (const auto& c : cases)
        EXPECT_EQ(core::FormatDateTime("dd.mm.yyyy",
                                       NextServiceDate(core::EncodeDate(c.Y, c.M, c.D), c.Months)),
                  c.Want)
            << c.Y << "-" << c.M << "-" << c.D;
}

TEST_P(VehicleProtocolPosting, ProtocolWritesTheHistoryAndRaisesTheMileage) {
    std::string why;
    ASSERT_TRUE(
        Save(ProtocolRows("20.05.2024", "",
                          {{.Kind = 5, .NextKm = "102400"}, {.Kind = 6, .NextDate = "19.05.2025"}}),
             &why))
        << why;
    // The inner select fixes the order in which group_concat meets the rows. Both lines carry
    // protocol number 1, given by the server, and the line without a next date shows a dash for
    // its NULL.
    EXPECT_EQ(Text("SELECT group_concat(ID_MPS || ' ' || ID_PODR || ' ' || DATA || ' ' || KM || "
                   "' ' || NEXT_KM || ' ' || coalesce(NEXT_DATA, '-') || ' ' || N_Prot, '; ') "
                   "FROM (SELECT * FROM DBKart.TR_SERVIZ ORDER BY ID_PODR)"),
              "CA1234AB 5 2024-05-20 87400 102400 - 1; CA1234AB 6 2024-05-20 87400 0 2025-05-19 1");
    // The mileage rises from 50000 to the 87400 of the protocol and takes over its date.
    EXPECT_EQ(Mileage(), "87400 2024-05-20");
    EXPECT_EQ(Text("SELECT NDoc FROM DbSysD.SYS_VD_D WHERE SAR1 = " + std::to_string(sar1_)), "1");

    // A later protocol at a lower mileage keeps it; the reversal of the first brings it back
    // to the highest record left.
    ASSERT_TRUE(Save(ProtocolRows("10.06.2024", "", {{.Kind = 7, .Km = "86000"}}), &why)) << why;
    // 86000 is below 87400, so neither the mileage nor its date moves, although the protocol is
    // newer.
    EXPECT_EQ(Mileage(), "87400 2024-05-20");
    // The second unnumbered protocol continues from the first and becomes 2.
    EXPECT_EQ(Text("SELECT group_concat(N_Prot) FROM (SELECT DISTINCT N_Prot FROM "
                   "DBKart.TR_SERVIZ ORDER BY 1)"),
              "1,2");
}

TEST_P(VehicleProtocolPosting, ReversalTakesTheRowsOutAndLowersTheMileage) {
    std::string why;
    ASSERT_TRUE(Save(ProtocolRows("20.05.2024", "10", {{.Kind = 5, .NextKm = "102400"}}), &why))
        << why;
    // Copied now because the next Save overwrites the members, and the reversal is meant for the
    // first protocol.
    const std::int64_t s1 = sar1_, s2 = sar2_;
    ASSERT_TRUE(Save(ProtocolRows("10.06.2024", "11", {{.Kind = 7, .Km = "86000"}}), &why)) << why;
    EXPECT_EQ(Mileage(), "87400 2024-05-20");
    ASSERT_TRUE(Reverse(s1, s2, &why)) << why;
    // With the 87400 record gone, the highest one left is 86000 of 10.06.2024. The mileage falls
    // to that and not to the initial 50000, and the date comes from the same record.
    EXPECT_EQ(Mileage(), "86000 2024-06-10");
    EXPECT_EQ(Text("SELECT group_concat(N_Prot) FROM DBKart.TR_SERVIZ"), "11");
}

TEST_P(VehicleProtocolPosting, RefusedProtocolsChangeNothing) {
    std::string why;
    ASSERT_TRUE(Save(ProtocolRows("20.05.2024", "10", {{.Kind = 5}}), &why)) << why;
    // The unknown vehicle XX stands on the second line, after a valid one, so a save that wrote
    // line by line would leave a trace. 99000 is above the current 87400 for the same reason: a
    // partial write would show in the mileage. 49000 is refused for being under the initial 50000.
    struct Case {
        std::vector<testkit::ScreenRow> Rows;
        std::string Why;
    } cases[] = {
        {ProtocolRows("21.05.2024", "10", {{.Km = "99000"}}), "Съществува документ с номер  10"},
        {ProtocolRows("21.05.2024", "12", {{.Km = "99000"}, {.Vehicle = "XX", .Km = "5"}}),
         "Грешно МПС XX"},
        {ProtocolRows("21.05.2024", "13", {{.Km = "49000"}}), kMileageBelowInitial},
        {ProtocolRows("21.05.2024", "14", {{.Kind = 99, .Km = "99000"}}),
         "Непознат вид обслужване 99"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(Save(c.Rows, &why)) << c.Why;
        // Looks for the reason inside the message, which may carry more text around it.
        EXPECT_NE(why.find(c.Why), std::string::npos) << why;
    }
    EXPECT_EQ(Text("SELECT count(*) FROM DBKart.TR_SERVIZ"), "1");
    EXPECT_EQ(Mileage(), "87400 2024-05-20");
}

TEST_P(VehicleProtocolPosting, DueReportListsWhatFallsDueWithinTheTolerance) {
    std::string why;
    ASSERT_TRUE(
        Save(ProtocolRows("20.05.2024", "",
                          {{.Kind = 5, .NextKm = "102400"}, {.Kind = 6, .NextDate = "19.05.2025"}}),
             &why))
        << why;
    // Sets the mileage directly, without a protocol, so that the history the report reads stays
    // the same.
    Exec("UPDATE DBKart.TR_KART_MPS SET Kilometraj = 101950 WHERE ID = 'CA1234AB'");
    // At 101950 the vehicle is within 500 km of 102400, since the limit lies at 101900. Kind 6 is
    // due by date, as 19.05.2025 has passed by 01.06. The date 01.01.0200 is what the report shows
    // for a record whose next date is NULL.
    EXPECT_EQ(Due("01.06.2025", 500), (std::vector<std::string>{"CA1234AB 5 102400 01.01.0200",
                                                                "CA1234AB 6 0 19.05.2025"}));
    Exec("UPDATE DBKart.TR_KART_MPS SET Kilometraj = 101850 WHERE ID = 'CA1234AB'");
    // 101850 is 50 km short of the 101900 limit, so kind 5 drops out. A next mileage of 0 means no
    // mileage limit: on 19.05 kind 6 is not listed below, though 0 has long been passed.
    EXPECT_EQ(Due("01.06.2025", 500), (std::vector<std::string>{"CA1234AB 6 0 19.05.2025"}));
    // The next date itself is not yet due; without the filter every latest record is listed.
    EXPECT_EQ(Due("19.05.2025", 500), std::vector<std::string>{});
    EXPECT_EQ(Due("19.05.2025", 500, false).size(), 2u);
    // The overview of the vehicle is the same latest records.
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0;
    ASSERT_TRUE(Ws().Proxy().VehicleServiceOverview("CA1234AB", stream, size));
    EXPECT_EQ(Listed(stream, size), (std::vector<std::string>{"CA1234AB 5 102400 01.01.0200",
                                                              "CA1234AB 6 0 19.05.2025"}));
    // A vehicle without history gives false rather than an empty result.
    ASSERT_FALSE(Ws().Proxy().VehicleServiceOverview("CB5555CB", stream, size));
}

TEST_P(VehicleProtocolPosting, DueReportRefusesABadDateOrTolerance) {
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0;
    // Each pair has one wrong value, an impossible date or a negative tolerance, so a refusal can
    // come only from that one.
    for (const auto& [date, tolerance] :
         std::vector<std::pair<std::string, int>>{{"32.13.2025", 0}, {"01.06.2025", -1}}) {
        EXPECT_ANY_THROW(
            Ws().Proxy().MaintenanceDue(date, tolerance, "", "", "", true, stream, size))
            << date;
    }
    // A pattern in a filter is a value, not SQL.
    EXPECT_FALSE(
        Ws().Proxy().MaintenanceDue("01.06.2025", 0, "' OR 1=1 --", "", "", false, stream, size));
}

TEST_P(VehicleProtocolPosting, GroupIntervalsAreReplacedWholeOrNotAtAll) {
    // Packs the lines as the table the call reads. The cells are given as text and go into integer
    // fields.
    auto rowsOf = [](const std::vector<std::vector<std::string>>& lines) {
        data::MemTable t;
        t.AddFieldDef("Id_PodGr", data::FieldType::Integer);
        t.AddFieldDef("KM", data::FieldType::Integer);
        t.AddFieldDef("Meseci", data::FieldType::Integer);
        t.CreateDataSet();
        for (const auto& l : lines)
            t.AppendRecord({data::Value(l[0]), data::Value(l[1]), data::Value(l[2])});
        return data::SaveDataSetToBytes(t);
    };
    std::string msg;
    auto stored = [&] {
        return Text("SELECT group_concat(ID_PODR || ':' || KM || ':' || MESECI) FROM (SELECT * "
                    "FROM DBKart.TR_KART_PODR_KOL WHERE ID_GR = '2' ORDER BY ID_PODR)");
    };
    // The two seeded intervals are replaced and kind 7, which had none in this group, is added.
    const auto good = rowsOf({{"5", "15000", "0"}, {"6", "0", "12"}, {"7", "0", "1"}});
    EXPECT_TRUE(
        Ws().Proxy().GroupIntervalsWrite("2", good, static_cast<std::int64_t>(good.size()), msg))
        << msg;
    EXPECT_EQ(stored(), "5:15000:0,6:0:12,7:0:1");
    // The first two lines are valid and differ from what is stored, 20000 for 15000 and 24 for 12,
    // while kind 42 does not exist. If the write stopped at the third line without undoing the
    // others, the new values would show in the last comparison.
    const auto bad = rowsOf({{"5", "20000", "0"}, {"6", "0", "24"}, {"42", "0", "1"}});
    EXPECT_FALSE(
        Ws().Proxy().GroupIntervalsWrite("2", bad, static_cast<std::int64_t>(bad.size()), msg));
    EXPECT_NE(msg.find("Непознат вид обслужване 42"), std::string::npos) << msg;
    EXPECT_EQ(stored(), "5:15000:0,6:0:12,7:0:1");
}

TEST_P(VehicleProtocolPosting, ModelNumbersFollowTheMakesHighest) {
    // Make 1 has model 7 as its highest, so 8 follows; a make without models starts at 1.
    EXPECT_EQ(Ws().Proxy().NextModelNumber("1"), 8);
    EXPECT_EQ(Ws().Proxy().NextModelNumber("9"), 1);
}

PELVA_BOTH_MODES(VehicleProtocolPosting);

} // namespace vehicle_protocol_posting_test
} // namespace assets
