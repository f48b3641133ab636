// The fuel report over a year of 200,000 posting lines of the fuel accounts (fillings of three
// sources for 50 units of 20 cars, the write-off's lines at both ends of each month), beside the
// bare grouped SELECT of the month's turnovers; and the vehicle analysis of 10,000 vehicles
// beside its one joined SELECT. Prints the medians, the ratios and the rows.
#include <cstdio>
#include <string>

#include "assets/posting/FuelOperations.h"
#include "assets/posting/VehicleAnalysis.h"
#include "bench/BenchUtil.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "testing/TestServer.h"

namespace {

constexpr int kLines = 200000;
constexpr int kVehicles = 10000;
constexpr int kYear = 2024;

// Stores the rows that both pairs of timings read, so it has to run before any measurement. Values
// come from the loop index alone, which makes each run of the program work on the same data.
void FillPostings(data::Session& firm) {
    data::Database& db = firm.Db();
    data::Transaction t(db);
    auto line = db.Prepare(
        "INSERT INTO DbSysA.S_MST_A (Smetka, An1, An2, An3, Godina, Mesec, \"No\", NED, SAR1, "
        "SAR2, SARN, NStat, KolDt, SumDt, KolKt, SumKt, KorSm, DataSch) VALUES ('6011', ?, ?, ?, "
        "?, ?, ?, ?, ?, ?, 1, 1, ?, ?, 0, 0, ?, ?)");
    // These codes land in An1 and must agree with the bare SELECT's list and with Own, Bg and
    // Abroad in main, or the two sides would total different lines.
    const char* codes[] = {"4", "41", "38"};
    for (int i = 0; i < kLines; ++i) {
        const int month = 1 + i % 12, car = i % 1000;
        const bool writeOff = i % 25 == 0;
        // No day goes past 28, so the date is valid in February too. For example, i = 25 is a
        // write-off on day 28 of month 2, i = 50 one on day 1 of month 3, and i = 26 a filling on
        // day 27 of month 3.
        const int day = writeOff ? (i % 50 == 0 ? 1 : 28) : 1 + i % 28;
        char date[16];
        std::snprintf(date, sizeof date, "%04d-%02d-%02d", kYear, month, day);
        // The order follows the placeholders, with constants standing between them in the SQL. For
        // i = 1045 the car is 45, which gives An2 = 2 and An3 = CB1045, while 1046 goes into No,
        // SAR1 and SAR2 alike.
        line.Bind({data::Value(codes[i % 3]), data::Value(std::to_string(car / 20)),
                   data::Value("CB" + std::to_string(1000 + car)), data::Value(kYear),
                   data::Value(month), data::Value(i + 1), data::Value(writeOff ? 838 : 789),
                   data::Value(i + 1), data::Value(i + 1), data::Value(writeOff ? -5.0 : 40.0),
                   data::Value(writeOff ? -12.5 : 100.0), data::Value(writeOff ? "601" : "3024"),
                   data::Value(std::string(date))});
        line.Run();
        line.Reset();
    }
    auto vehicle = db.Prepare("INSERT INTO DBKart.TR_KART_MPS (ID, Marka, Model, Aktiven, Sobstv) "
                              "VALUES (?, ?, ?, ?, 'Собствен')");
    for (int i = 0; i < kVehicles; ++i) {
        vehicle.Bind({data::Value("CA" + std::to_string(100000 + i)),
                      data::Value(std::to_string(i % 40)), data::Value(i % 7), data::Value(i % 2)});
        vehicle.Run();
        vehicle.Reset();
    }
    // The one make given a name here; it matches the vehicles with i % 40 == 12, which is 250 of
    // the 10,000.
    db.Execute("INSERT INTO DBKart.TR_KART_MARKA (ID, Text_Text) VALUES ('12', 'Шкода')", {});
    t.Commit();
}

} // namespace

int main() {
    testkit::TestServer server("bench-fuel-report");
    auto firm = server.OpenFirm();
    FillPostings(*firm);
    // Of the lines stored above, 16,667 fall in month 5; dropping the 667 with NED 838 leaves
    // 16,000, grouped into 240 rows, one for each car number divisible by 4 but not by 25.
    const auto bare = [&] {
        auto st = firm->Db().Prepare(
            "SELECT Smetka, An1, An2, An3, SUM(SumDt), SUM(SumKt), SUM(KolDt), SUM(KolKt) FROM "
            "DbSysA.S_MST_A WHERE Smetka IN ('6011') AND An1 IN ('4', '41', '38') AND Godina = ? "
            "AND Mesec = ? AND NED <> 838 GROUP BY Smetka, An1, An2, An3");
        st.Bind({data::Value(kYear), data::Value(5)});
        // The empty loop still steps through the whole result, so the time covers producing all
        // rows and not just the first.
        while (st.Step()) {
        }
    };
    int rows = 0;
    const auto report = benchutil::PairedMedians(5, bare, [&] {
        assets::FuelReportParams p;
        p.Godina = kYear;
        p.Mesec = 5;
        // Fillings and write-offs were stored under the same account and differ by NED, so both
        // lists name it. Year, month and codes must stay equal to those of the bare SELECT.
        p.Accounts = p.WriteOffAccounts = {"6011"};
        p.Own = {"4"};
        p.Bg = {"41"};
        p.Abroad = {"38"};
        rows = assets::FuelReportRows(*firm, p)->RecordCount();
    });
    const auto joined = [&] {
        // The joins are LEFT so that a vehicle without a matching nomenclature row is kept. DA has
        // to be joined before Z and Mol, whose conditions read its columns.
        auto st = firm->Db().Prepare(
            "SELECT m.*, Mr.Text_Text, Md.Text_Text, Ps.Text_Text, Tip.Text_Text, Gr.Name, "
            "Mt.Text_Text, Kl.Text_Text, Z.Text_Text, Mol.Text_Text FROM DBKart.TR_KART_MPS m "
            "LEFT JOIN DBKart.TR_KART_MARKA Mr ON Mr.ID = m.Marka LEFT JOIN DBKart.TR_KART_MODEL "
            "Md ON Md.ID_Marka = m.Marka AND Md.ID = m.Model LEFT JOIN DBKart.TR_KART_PREVSVO Ps "
            "ON Ps.ID = m.PrevSvo LEFT JOIN DBKart.TR_KART_TIP Tip ON Tip.ID_Vid = m.PrevSvo AND "
            "Tip.ID = m.Tip LEFT JOIN DBKart.Mat Mt ON Mt.Id = m.Osn_Gorivo LEFT JOIN "
            "DBKart.TR_KART_GRPODRAJKA Gr ON Gr.ID = m.Id_Gr LEFT JOIN DBKart.Klienty Kl ON Kl.Id "
            "= "
            "m.Id_Kl LEFT JOIN DBKart.DA_Main DA ON DA.INV_N = m.ID_DA LEFT JOIN DBKart.Zvena Z ON "
            "Z.Id = DA.Zveno_ID LEFT JOIN DBKart.Mol Mol ON Mol.Id = DA.Mol_ID ORDER BY m.ID");
        while (st.Step()) {
        }
    };
    std::size_t bytes = 0;
    const auto analysis = benchutil::PairedMedians(
        5, joined, [&] { bytes = assets::VehicleAnalysisRows(*firm, {}, {}).size(); });
    std::printf("%-16s %12s %12s %8s %10s\n", "run", "bare ms", "ours ms", "ratio", "rows/bytes");
    std::printf("%-16s %12.1f %12.1f %8.2f %10d\n", "fuel report", report.Bare * 1000,
                report.Ours * 1000, report.Ratio, rows);
    std::printf("%-16s %12.1f %12.1f %8.2f %10zu\n", "vehicle analysis", analysis.Bare * 1000,
                analysis.Ours * 1000, analysis.Ratio, bytes);
    return 0;
}
