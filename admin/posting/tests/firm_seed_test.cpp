// The seed of a firm's data: complete on a new directory, idempotent, and never touching what
// the firm has changed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>

#include "admin/posting/FirmSeed.h"
#include "admin/posting/PasswordHash.h"
#include "admin/posting/ServiceAccessCode.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Paths.h"
#include "platform/data/Migrations.h"
#include "platform/data/Session.h"

namespace firm_seed_test {

// Runs the seed on an empty directory of each test's own, under a hand-set clock, and reads the
// tables back by SQL. The pattern is the same nearly throughout: seed with the input of Demo(),
// change rows as a firm would, seed again, then compare both the rows and the counts the seed
// returns. The clock is set before any seeding, because the periods and the current month written
// by the seed follow it. Opening the session alone creates no tables; they come with the
// migrations, applied by the seed or by the test itself.
class FirmSeedTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process number separates test programs running at once, and the counter separates
        // the fixtures within one program.
        static std::atomic<int> n{0};
        dir_ = core::TempRoot() + "/pelva-admin-test-" + std::to_string(::getpid()) + "-" +
               std::to_string(n++);
        // A run that died before TearDown may have left a directory under a reused process number;
        // its tables would make the "new" firm an old one.
        std::filesystem::remove_all(dir_);
        // The expected dates of the first test follow from this day: month 2024/3 and the period
        // 2024-01-01 to 2024-12-31.
        clock_.Set(core::EncodeDateTime(2024, 3, 15, 10, 0, 0));
        core::SetClock(&clock_);
        session_ = std::make_unique<data::Session>(dir_);
    }
    void TearDown() override {
        // The clock is set for the whole process and points into this fixture, so it must be taken
        // back before the fixture is destroyed.
        core::SetClock(nullptr);
        // The session is closed before its directory is removed. The removal takes an error code,
        // so that a file that cannot be deleted does not throw out of TearDown.
        session_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    data::Database& Db() { return session_->Db(); }
    // Reads one 64-bit number, so it serves stored values beyond the int range as well as row
    // counts.
    std::int64_t Count(const std::string& sql) { return Db().QueryValue(sql).AsLargeInt(); }
    std::string Text(const std::string& sql) { return Db().QueryValue(sql).AsString(); }

    admin::FirmSeed Demo() {
        admin::FirmSeed seed;
        seed.FirmName = "Демо фирма ЕООД";
        // Hashed at the minimum cost, since nearly every test calls this. The last value, true,
        // gives the user a right to every menu leaf; with false he gets none, as users 7 and 8
        // show further down.
        seed.Users.push_back(
            {1, "Администратор", admin::HashPassword("pass1", admin::PasswordCost::Minimum), true});
        return seed;
    }

    core::ManualClock clock_;
    std::string dir_;
    std::unique_ptr<data::Session> session_;
};

TEST_F(FirmSeedTest, NewDirectoryGetsEverythingAFirmReadsAtLogin) {
    const auto r = admin::SeedFirmData(*session_, Demo());
    // Only "more than none" is asked, so a new migration does not break the test.
    EXPECT_GT(r.Migrations, 0);

    EXPECT_EQ(r.FirmaRows, 41);
    EXPECT_EQ(Count("SELECT count(*) FROM DBPelva.Firma"), 41);
    // The name is asked as 'f_text' here and as 'F_Text' in the next test: both must find the same
    // row, so ST_Name has to compare without regard to case.
    EXPECT_EQ(Text("SELECT ST_Value FROM DBPelva.Firma WHERE ST_Name = 'f_text'"),
              "Демо фирма ЕООД");
    EXPECT_EQ(Text("SELECT ST_Value FROM DBPelva.Firma WHERE ST_Name = 'FFoss_TextAlt'"), "");

    // One row for each of the four tables read next.
    EXPECT_EQ(r.SingleRows, 4);
    EXPECT_EQ(Text("SELECT Year || '/' || Mon FROM DBSys.SchYearMon"), "2024/3");
    EXPECT_EQ(Text("SELECT FDate || '/' || LDate FROM DBSys.SchPer"), "2024-01-01/2024-12-31");
    EXPECT_EQ(Text("SELECT State || '/' || FirmaExport FROM DBSys.DayState"), "800/False");
    EXPECT_EQ(Text("SELECT ID || '/' || SAR1 || '/' || SAR2 || '/' || SAR3 FROM DBSys.SYS_VD"),
              "1/0/0/0");

    // The strictly read settings, and the base currency is a currency of the catalogue.
    EXPECT_EQ(r.Settings, static_cast<int>(admin::DefaultSettings().size()));
    // std::stoi throws on a missing or non-numeric value, so this checks that each setting is
    // there and starts with a number, whatever the number is.
    for (int kind : {1, 2, 7, 8, 13})
        EXPECT_NO_THROW(std::stoi(Text("SELECT Nastr FROM DBSys.ASYS WHERE VidRab = 4 AND "
                                       "SubRab = 802 AND Nomer = 700 AND VidNastr = " +
                                       std::to_string(kind))))
            << kind;
    // The comparison is exact: "true" or "1" would fail.
    for (int kind : {3, 9, 14, 15}) {
        const std::string v = Text("SELECT Nastr FROM DBSys.ASYS WHERE VidRab = 4 AND SubRab = 802 "
                                   "AND Nomer = 700 AND VidNastr = " +
                                   std::to_string(kind));
        EXPECT_TRUE(v == "True" || v == "False") << kind;
    }
    // The setting holds the currency's Id as text, hence the cast. With an inner join, an Id
    // absent from the catalogue finds no row and the text does not match.
    EXPECT_EQ(Text("SELECT V.Text_Text FROM DBSys.ASYS A JOIN DBKart.Wid_Valuta V ON V.Id = "
                   "CAST(A.Nastr AS INTEGER) WHERE A.VidRab = 4 AND A.SubRab = 802 AND "
                   "A.Nomer = 700 AND A.VidNastr = 5"),
              "лева");

    // The administrator with a hash and a right to every leaf of the menu tree.
    EXPECT_EQ(r.Users, 1);
    EXPECT_TRUE(admin::VerifyPassword(
        Text("SELECT SPOTR_Pass FROM DBPelva.SPOTR WHERE SPOTR_Id = 1"), "pass1"));
    EXPECT_EQ(r.Rights, Count("SELECT count(*) FROM DBPelva.SVIRAL3"));
    // The count above shows that there are as many rights as leaves; this join shows that the
    // rights match real leaves on all three levels, so none points outside the tree.
    EXPECT_EQ(Count("SELECT count(*) FROM DBPelva.Prava P JOIN DBPelva.SVIRAL3 S ON "
                    "S.SVIRAL1_id = P.Spotr_L1 AND S.SVIRAL2_id = P.Spotr_L2 AND "
                    "S.SVIRAL3_id = P.Spotr_L3 WHERE P.Spotr_Id = 1"),
              r.Rights);
}

TEST_F(FirmSeedTest, SecondRunChangesNothingAndKeepsTheFirmsEdits) {
    admin::SeedFirmData(*session_, Demo());
    Db().Execute("UPDATE DBPelva.Firma SET ST_Value = 'Нова ООД' WHERE ST_Name = 'F_Text'");
    Db().Execute("UPDATE DBSys.ASYS SET Nastr = '3' WHERE VidRab = 4 AND SubRab = 802 AND "
                 "Nomer = 700 AND VidNastr = 1");
    Db().Execute("UPDATE DBSys.SchYearMon SET Year = 2023, Mon = 12");
    // Above 2147483647, the limit of a 32-bit int: a counter that has grown this far must come
    // through the seed uncut.
    Db().Execute("UPDATE DBSys.SYS_VD SET SAR1 = 4000000000");
    // Rights taken from a user who already exists must not come back with the next seed, so the
    // count to compare is read after this delete.
    Db().Execute("DELETE FROM DBPelva.Prava WHERE Spotr_L1 = 6");
    Db().Execute("UPDATE DBPelva.SPOTR SET SPOTRNm_Text = 'Иван' WHERE SPOTR_Id = 1");
    const auto rights = Count("SELECT count(*) FROM DBPelva.Prava");

    // Another year and another firm name: a seed that wrote by the clock or by its input, without
    // looking at what is stored, would now change the month, the period and the name.
    clock_.Set(core::EncodeDateTime(2025, 1, 2, 9, 0, 0));
    auto seed = Demo();
    seed.FirmName = "Друго име";
    const auto r = admin::SeedFirmData(*session_, seed);
    EXPECT_EQ(r.Migrations + r.Users + r.Rights + r.FirmaRows + r.Settings + r.SingleRows +
                  r.CodeRows,
              0);

    EXPECT_EQ(Text("SELECT ST_Value FROM DBPelva.Firma WHERE ST_Name = 'F_Text'"), "Нова ООД");
    EXPECT_EQ(Text("SELECT Nastr FROM DBSys.ASYS WHERE VidRab = 4 AND SubRab = 802 AND "
                   "Nomer = 700 AND VidNastr = 1"),
              "3");
    EXPECT_EQ(Text("SELECT Year || '/' || Mon FROM DBSys.SchYearMon"), "2023/12");
    EXPECT_EQ(Count("SELECT SAR1 FROM DBSys.SYS_VD"), 4000000000LL);
    EXPECT_EQ(Count("SELECT count(*) FROM DBPelva.Prava"), rights);
    EXPECT_EQ(Text("SELECT SPOTRNm_Text FROM DBPelva.SPOTR WHERE SPOTR_Id = 1"), "Иван");
    // The seed in 2025 adds no second period beside that of 2024.
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.SchPer"), 1);

    // A missing name or setting is completed, the rest left as it is.
    Db().Execute("DELETE FROM DBPelva.Firma WHERE ST_Name = 'VetNom'");
    // The delete names only VidNastr, so the expected count of 1 holds while a single default
    // setting has the number 13. Another default with that number in a different group would raise
    // it.
    Db().Execute("DELETE FROM DBSys.ASYS WHERE VidNastr = 13");
    const auto again = admin::SeedFirmData(*session_, seed);
    EXPECT_EQ(again.FirmaRows, 1);
    EXPECT_EQ(again.Settings, 1);
    EXPECT_EQ(Text("SELECT ST_Value FROM DBPelva.Firma WHERE ST_Name = 'F_Text'"), "Нова ООД");
}

// A firm that set up its own analytic levels keeps its chart as it is.
// A firm created on 31 December already has the coming year's January; a firm that keeps its
// own periods gets none of the seed's.
TEST_F(FirmSeedTest, ANewFirmHasTheVatPeriodsOfThisYearAndTheComingOne) {
    // Half an hour before the new year, when a seed of the current year alone would leave the firm
    // without a period the next morning.
    clock_.Set(core::EncodeDateTime(2026, 12, 31, 23, 30, 0));
    admin::SeedFirmData(*session_, Demo());
    const auto period = [this](int year, int id) {
        return Text("SELECT PStart || '/' || PFinish FROM DBSys.DDS_Period WHERE PYear = " +
                    std::to_string(year) + " AND PID = " + std::to_string(id));
    };
    EXPECT_EQ(period(2026, 12), "2026-12-01/2026-12-31");
    EXPECT_EQ(period(2027, 1), "2027-01-01/2027-01-31");
    // 2027 is not a leap year, so February must end on the 28th.
    EXPECT_EQ(period(2027, 2), "2027-02-01/2027-02-28");
    EXPECT_EQ(period(2028, 2), "");
    // Twelve months for 2026 and twelve for 2027.
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.DDS_Period"), 24);

    // Leaves the twelve periods of 2026. Ten minutes into 2027 the seed finds periods in the table
    // and adds none, although the current year has no period at all; CodeRows stays 0.
    Db().Execute("DELETE FROM DBSys.DDS_Period WHERE PYear = 2027");
    clock_.Set(core::EncodeDateTime(2027, 1, 1, 0, 10, 0));
    const auto again = admin::SeedFirmData(*session_, Demo());
    EXPECT_EQ(again.CodeRows, 0);
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.DDS_Period"), 12);
}

// Every new firm, not only the demo firm, keeps its stock by kind on the accounts the stock
// reports and documents read, and has in its chart the accounts the reports offer first.
TEST_F(FirmSeedTest, ANewFirmHasTheStockAccountsAndTheReportsDefaultAccounts) {
    admin::FirmSeed seed = Demo();
    seed.DemoRows = false;
    admin::SeedFirmData(*session_, seed);
    // The inner query sorts first, so that the joined text comes in the order of the accounts.
    EXPECT_EQ(Text("SELECT group_concat(Smetka || ':' || Kind || ':' || Sklad || ':' || Mat, ' ') "
                   "FROM (SELECT * FROM DBKont.ForGroup30 ORDER BY Smetka)"),
              "302:M:1:2 303:GP:1:2 304:S:1:2");
    // Kept by quantity on the article's level, so that a posting on them asks the quantity.
    EXPECT_EQ(Text("SELECT group_concat(Ms_id || ':' || MS_KolYN || ':' || MS_KolL, ' ') FROM "
                   "(SELECT * FROM DBPelva.MS WHERE Ms_id IN ('302', '3021', '303', '304', '411') "
                   "ORDER BY Ms_id)"),
              "302:1:2 3021:1:2 303:1:2 304:1:2 411:0:");
    EXPECT_EQ(Count("SELECT count(*) FROM DBKont.ForGroup30 G WHERE NOT EXISTS (SELECT 1 FROM "
                    "DBPelva.MS M WHERE M.Ms_id = G.Smetka)"),
              0);

    // The report's name serves only the failure message; an account stands once for each report
    // that needs it.
    const struct {
        const char* report;
        const char* account;
    } defaults[] = {
        {"3/310/3108 анализ на разходите по елементи", "6111"},
        {"3511 обороти по калкулационни пера", "6111"},
        {"справка за горивата", "6111"},
        {"справка за горивата", "6112"},
        {"справка за горивата", "6113"},
        {"справка за горивата", "614"},
        {"брутна печалба по артикули", "411"},
        {"брутна печалба по артикули", "7021"},
        {"брутна печалба по артикули", "6061"},
        {"справки за материали", "302"},
        {"справки за продукция", "303"},
        {"справки за стоки", "304"},
        {"вложени материали в продукт", "611"},
        {"касова книга", "501"},
    };
    for (const auto& d : defaults)
        EXPECT_EQ(Db().QueryValue("SELECT count(*) FROM DBPelva.MS WHERE Ms_id = ?",
                                  {data::Value(std::string(d.account))})
                      .AsLargeInt(),
                  1)
            << d.report << ": " << d.account;

    // A firm's own text of an account stays through the next seed.
    Db().Execute("UPDATE DBPelva.MS SET MS_Text = 'Горива' WHERE Ms_id = '6111'");
    // The migrations are also run by themselves, so that neither they nor the seed may write the
    // account's text back.
    data::ApplyRegisteredMigrations(*session_);
    admin::SeedFirmData(*session_, seed);
    EXPECT_EQ(Text("SELECT MS_Text FROM DBPelva.MS WHERE Ms_id = '6111'"), "Горива");
}

TEST_F(FirmSeedTest, AFirmWithItsOwnLevelsKeepsItsChart) {
    admin::SeedFirmData(*session_, Demo());
    Db().Execute("DELETE FROM DBPelva.MA");
    // With its levels cleared, an account shows whether the second seed has put any back. The
    // firm's single own row in MA is what the seed must respect, both there and in the chart.
    Db().Execute("UPDATE DBPelva.MS SET MS_Levels = 0, MS_L1 = '0', MS_L2 = '0'");
    Db().Execute("INSERT INTO DBPelva.MA (Ma_Id, MA_Text) VALUES ('1', 'Свое ниво')");
    admin::SeedFirmData(*session_, Demo());
    EXPECT_EQ(Count("SELECT count(*) FROM DBPelva.MA"), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM DBPelva.MS WHERE MS_Levels <> 0"), 0);
}

// A firm seeded with the earlier VAT bases (20 % under 11, 9 % under 17, 19 and 25 no column)
// gets the ledger's codes; a basis the firm has retitled stays.
TEST_F(FirmSeedTest, EarlierVatBasesGiveWayToTheLedgersCodes) {
    // The first seed is here for the tables; its bases are then replaced by the earlier set.
    admin::SeedFirmData(*session_, Demo());
    Db().Execute("DELETE FROM DBKart.DDSOsnovanie");
    Db().Execute("INSERT INTO DBKart.DDSOsnovanie (Id, Text_Text, prc) VALUES"
                 " ('0', 'Облагаеми доставки', 20),"
                 " ('11', 'Облагаеми доставки със ставка 20%', 20),"
                 " ('17', 'Облагаеми доставки със ставка 9%', 9),"
                 " ('19', 'Доставки със ставка 0%', 0),"
                 " ('25', 'Свои освободени доставки', 0)");
    admin::SeedFirmData(*session_, Demo());
    // MAX gives one row even when no Id matches, so a missing basis reads as '-'. The rate is
    // stored as a real number, which is why 20 comes back as "20.0".
    const auto text = [&](const char* id) {
        return Text(std::string("SELECT COALESCE(MAX(Text_Text || ' ' || prc), '-') FROM "
                                "DBKart.DDSOsnovanie WHERE Id = '") +
                    id + "'");
    };
    EXPECT_EQ(text("0"), "Облагаеми доставки 20.0");
    // The 9 % basis has moved from 17 to 4, and 11 now carries another meaning. 17 and 19 are
    // gone, while 25 stays because its text is the firm's own.
    EXPECT_EQ(text("4"), "Облагаеми доставки със ставка 9% 9.0");
    EXPECT_EQ(text("11"), "Доставки като посредник в тристранна операция 0.0");
    EXPECT_EQ(text("17"), "-");
    EXPECT_EQ(text("19"), "-");
    EXPECT_EQ(text("25"), "Свои освободени доставки 0.0");
}

TEST_F(FirmSeedTest, UsersAddedLaterGetTheirRightsOnlyWhenNew) {
    admin::SeedFirmData(*session_, Demo());
    auto seed = Demo();
    // An empty hash is accepted and stored as no password; the next test shows that a text which
    // is neither empty nor a hash is refused.
    seed.Users.push_back({7, "Счетоводител", "", false});
    seed.Users.push_back({8, "Склад", "", true});
    const auto r = admin::SeedFirmData(*session_, seed);
    // User 1 is in the seed again but already stored, so only 7 and 8 are counted.
    EXPECT_EQ(r.Users, 2);
    EXPECT_EQ(Count("SELECT count(*) FROM DBPelva.Prava WHERE Spotr_Id = 7"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM DBPelva.Prava WHERE Spotr_Id = 8"),
              Count("SELECT count(*) FROM DBPelva.SVIRAL3"));
    EXPECT_EQ(Text("SELECT coalesce(SPOTR_Pass, '') FROM DBPelva.SPOTR WHERE SPOTR_Id = 7"), "");
}

TEST_F(FirmSeedTest, AClearPasswordOrABadUserIsRefusedBeforeAnythingIsWritten) {
    auto seed = Demo();
    seed.Users[0].PasswordHash = "admin";
    EXPECT_THROW(admin::SeedFirmData(*session_, seed), core::Error);
    // Even the table is absent: the users are checked before the migrations that would create it.
    EXPECT_FALSE(session_->TableExists("DBPelva", "SPOTR"));
    // A fresh seed brings back the valid hash, so that only the number 0 can cause the second
    // refusal.
    seed = Demo();
    seed.Users[0].Id = 0;
    EXPECT_THROW(admin::SeedFirmData(*session_, seed), core::Error);
}

TEST_F(FirmSeedTest, MenuTreeIsWholeAndHoldsTheKnownCaptions) {
    admin::SeedFirmData(*session_, Demo());
    // A second-level number belongs to its first level, so both are compared. With the next check,
    // each leaf is shown to have its whole path up to the first level.
    EXPECT_EQ(Count("SELECT count(*) FROM DBPelva.SVIRAL3 S WHERE NOT EXISTS (SELECT 1 FROM "
                    "DBPelva.SVIRAL2 T WHERE T.SVIRAL1_id = S.SVIRAL1_id AND "
                    "T.SVIRAL2_id = S.SVIRAL2_id)"),
              0);
    EXPECT_EQ(Count("SELECT count(*) FROM DBPelva.SVIRAL2 S WHERE NOT EXISTS (SELECT 1 FROM "
                    "DBPelva.SVIRAL1 T WHERE T.SVIRAL1_id = S.SVIRAL1_id)"),
              0);
    const std::vector<std::tuple<int, int, int, const char*>> leaves = {
        {1, 703, 789, "Издаване на фактура с отстъпки"},
        {1, 705, 301, "Преместване от склад в склад"},
        {1, 805, 888, "Осчетоводяване на документи"},
        {4, 702, 755, "Картотека материали и стоки"},
    };
    for (const auto& [l1, l2, l3, text] : leaves)
        EXPECT_EQ(Text("SELECT SVIRAL3_Text FROM DBPelva.SVIRAL3 WHERE SVIRAL1_id = " +
                       std::to_string(l1) + " AND SVIRAL2_id = " + std::to_string(l2) +
                       " AND SVIRAL3_id = " + std::to_string(l3)),
                  text);
    EXPECT_EQ(Text("SELECT SVIRAL1_Text FROM DBPelva.SVIRAL1 WHERE SVIRAL1_id = 1"), "Документи");
}

// A firm made before the service code's hash had its own table: the hash moves there whole and
// leaves nothing in ASYS, where every user reads.
TEST_F(FirmSeedTest, AnEarlierFirmsServiceCodeHashMovesOutOfTheCommonSettings) {
    // Every migration but the one that brings the separate table, which gives the database as an
    // earlier firm had it.
    std::vector<data::Migration> earlier;
    for (const auto& m : data::RegisteredMigrations())
        if (!(m.Alias == "DBSys" && m.Id == "0009_admin_settings"))
            earlier.push_back(m);
    // If that migration were renamed, the filter would drop nothing and the test would start from
    // an up-to-date database; this stops it instead.
    ASSERT_LT(earlier.size(), data::RegisteredMigrations().size());
    data::ApplyMigrations(*session_, earlier);
    const std::string hash = admin::HashPassword("482913", admin::PasswordCost::Minimum);
    // The row with VidNastr 2 is a neighbour that must stay in ASYS: only number 1 moves.
    Db().Execute("INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES "
                 "(6, 999, 9990, 1, ?), (6, 999, 9990, 2, 'друга')",
                 {hash});

    admin::SeedFirmData(*session_, Demo());
    EXPECT_EQ(Text("SELECT Nastr FROM DBSys.AdminSettings WHERE VidRab = 6 AND SubRab = 999 AND "
                   "Nomer = 9990 AND VidNastr = 1"),
              hash);
    // The moved text must still work as a hash of the code, not merely look the same.
    EXPECT_TRUE(admin::ServiceCodeMatches(hash, "482913"));
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.ASYS WHERE VidRab = 6 AND SubRab = 999 AND "
                    "Nomer = 9990 AND VidNastr = 1"),
              0);
    EXPECT_EQ(Text("SELECT Nastr FROM DBSys.ASYS WHERE VidRab = 6 AND VidNastr = 2"), "друга");

    // A later run keeps the hash; a value a restored old copy put back into ASYS does not
    // replace the one already set, and leaves ASYS too.
    Db().Execute("INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES "
                 "(6, 999, 9990, 1, 'стар')");
    // The migrations have already been applied by now, so clearing ASYS must be part of every seed
    // run and not only of the migration that made the table.
    admin::SeedFirmData(*session_, Demo());
    EXPECT_EQ(Text("SELECT Nastr FROM DBSys.AdminSettings WHERE VidRab = 6"), hash);
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.ASYS WHERE VidRab = 6 AND VidNastr = 1"), 0);
}

} // namespace firm_seed_test
