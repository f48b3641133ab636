// The maintenance of the firm's store (2/850/860, 861) on both roads: the databases listed from
// the firm's store, re-indexed and compressed with the log of each step; one table rebuilt into a
// new table of its declared schema or merged into another, all rows or none; the server's guard,
// the administrator's right and the firm's maintenance state; the journal SAVAR emptied after the
// service code.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "admin/maintenance/SavarReset.h"
#include "admin/maintenance/TPackAlias_frm.h"
#include "admin/posting/TableRebuild.h"
#include "appserver/AppServer.h"
#include "appserver/ServerStore.h"
#include "common/TDLGComboBox_Frm.h"
#include "platform/core/Error.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/TestDriver.h"
#include "server/TServerMethods1Client.h"
#include "server/api/TableGuard.h"
#include "testing/FirmModes.h"

namespace admin {
namespace store_maintenance_test {

// Maintenance steps are run on a real firm store, partly through the window's buttons and partly
// by direct proxy calls, and the result is read back from SQLite itself: page counts, schema rows
// and table rows. Window tests queue their pick-list and message answers first and then click the
// start button, which works through them in order. Most refusals are also checked for what they
// leave behind: unchanged rows and a firm that is not in the maintenance state. The two
// TableRebuild tests at the end skip the window and the proxy and call RebuildTable on a server of
// their own.
constexpr int kClerk = 12;

// Helpers shared by the window and proxy tests. Tick, Pick and Ok act as the user, Maintain calls
// the server directly, and InMaintenance reads the firm's state from the server's own store, so a
// state left set by a failed run shows up.
class StoreMaintenance : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        // Not an administrator, but he does hold the right for 2/850/860, which the test of the
        // administrator's right asserts before relying on it.
        server.AddUser(kClerk, "Иван Петров", "x1234", false);
    }
    void Ok() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }
    // The item chosen in the next pick-list window.
    void Pick(const std::string& item) {
        // The item is captured by value because the handler runs only when the window opens, after
        // Pick has returned.
        driver_.OnModal("DLGComboBox_Frm", [item](ui::Form& f) {
            auto& dlg = static_cast<common::TDLGComboBox_Frm&>(f);
            const int i = dlg.CBox.Items().IndexOf(item);
            EXPECT_GE(i, 0) << item;
            dlg.CBox.SetItemIndex(i);
            dlg.OkBtn.Click();
        });
    }
    ui::Owned<TPackAlias_frm> Open() {
        auto f = ui::MakeForm<TPackAlias_frm>();
        f->Show();
        return f;
    }
    void Tick(TPackAlias_frm& f, const std::string& alias) {
        // Row 0 is the heading. A cell holds the box and the alias, hence the search inside the
        // text; it is case-sensitive, so "DBSys" does not match "DbSysA".
        for (int row = 1; row < f.Grd.RowCount(); ++row)
            if (f.Grd.Cells(0, row).find(alias) != std::string::npos) {
                // GrdClick takes no position and acts on the current cell, so column and row are
                // set first.
                f.Grd.SetCol(0);
                f.Grd.SetRow(row);
                f.GrdClick();
                return;
            }
        // Reached only when no row holds the alias.
        ADD_FAILURE() << alias;
    }
    // Journal lines 1..count of March 2026 on account 411, each with a long text.
    void JournalLines(const std::string& table, int count) {
        // The recursive query counts from 1 to count, and its first row comes unconditionally, so
        // count must be at least 1. Each text is padded to 200 characters, so 3000 lines take some
        // 600 000 bytes and the file size reacts visibly. Each line carries a debit of 10.
        Exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
             std::to_string(count) + ") INSERT INTO " + table +
             " (Smetka, Godina, Mesec, \"No\", NED, SAR1, SAR2, SARN, NStat, SumDt, TextSt) "
             "SELECT '411', 2026, 3, i, 1, i, 0, 1, 0, 10, printf('%0200d', i) FROM n");
    }
    long long Count(const std::string& sql) { return Value(sql).AsLargeInt(); }
    bool Maintain(const std::string& aliases, const std::string& steps, std::string& msg) {
        std::string log;
        return Ws().Proxy().MaintainStore(aliases, steps, log, msg);
    }
    bool InMaintenance() {
        return Server().Server().Store().FindFirm(appserver::kDemoFirmId)->Maintenance;
    }
};

std::vector<std::string> RedLines(const TPackAlias_frm& f) {
    std::vector<std::string> out;
    // LogErrors runs parallel to LogLines: the flag at i belongs to the line at i.
    for (std::size_t i = 0; i < f.LogLines().size(); ++i)
        if (f.LogErrors()[i])
            out.push_back(f.LogLines()[i]);
    return out;
}

TEST_P(StoreMaintenance, TheArchiveIsReindexedAndCompressedAndKeepsItsDocuments) {
    JournalLines("DbSysA.S_MST_A", 3000);
    // SQLite keeps the pages of deleted rows in the file as free pages, so 100 lines now sit in a
    // file sized for 3000. That gives the compression something to win.
    Exec("DELETE FROM DbSysA.S_MST_A WHERE \"No\" > 100");
    const long long pages = Count("PRAGMA DbSysA.page_count");
    // The file itself, its log copied back first.
    Value("PRAGMA DbSysA.wal_checkpoint(TRUNCATE)");
    const std::string path =
        Server().Server().Firms().FirmDir(appserver::kDemoFirmId) + "/DbSysA.db";
    const auto bytes = std::filesystem::file_size(path);
    auto f = Open();
    Tick(*f, "DbSysA");
    EXPECT_EQ(f->TickedAliases(), std::vector<std::string>{"DbSysA"});
    f->Idx.SetChecked(true);
    f->Pack.SetChecked(true);
    Ok();
    driver_.Click(f->StartBtn);
    EXPECT_EQ(driver_.LastMessage(), "Обработката завърши успешно!");
    const std::string file = Server().Dir();
    // Two steps, each with a line for its start and one for its end.
    ASSERT_EQ(f->LogLines().size(), 4u);
    const std::vector<std::string> ends = {
        "DbSysA.db - Начало на индексирането", "DbSysA.db - Индексирането приключи успешно!",
        "DbSysA.db - Начало на компресирането", "DbSysA.db - Компресирането приключи успешно!"};
    for (std::size_t i = 0; i < ends.size(); ++i) {
        const std::string& line = f->LogLines()[i];
        // The smaller of the two lengths keeps the start position from wrapping below zero: a line
        // of 10 characters against an ending of 20 starts at 0 and simply compares unequal, where
        // substr would otherwise throw.
        EXPECT_EQ(line.substr(line.size() - std::min(line.size(), ends[i].size())), ends[i]);
        // A find anchored at position 0, which means that the line starts with the server's
        // directory.
        EXPECT_EQ(line.rfind(file, 0), 0u) << line;
    }
    EXPECT_TRUE(RedLines(*f).empty());
    // One line in thirty is left; half is a generous limit, since the other tables and the schema
    // keep their pages.
    EXPECT_LT(Count("PRAGMA DbSysA.page_count"), pages / 2);
    EXPECT_LT(std::filesystem::file_size(path), bytes / 2);
    EXPECT_EQ(Count("PRAGMA DbSysA.freelist_count"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM DbSysA.S_MST_A"), 100);
    // 100 lines of 10 each.
    EXPECT_EQ(Number("SELECT SUM(SumDt) FROM DbSysA.S_MST_A"), 1000);
    EXPECT_FALSE(InMaintenance());
}

TEST_P(StoreMaintenance, EveryDatabaseOfAFreshFirm) {
    auto f = Open();
    // Both the order and the letter case count: the grid rows and TickedAliases are compared with
    // this list item by item.
    const std::vector<std::string> aliases = {"DBKart", "DBPelva",  "DBSys",  "DbSysA", "DbSysD",
                                              "DBProd", "DBStruct", "DBDict", "DBKont"};
    ASSERT_EQ(f->Grd.RowCount(), static_cast<int>(aliases.size()) + 1);
    EXPECT_EQ(f->Grd.Cells(0, 0), "Алиас");
    EXPECT_EQ(f->Grd.Cells(1, 0), "Път до данните");
    for (std::size_t i = 0; i < aliases.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        // Compared before the row is ticked, while the box is still empty.
        EXPECT_EQ(f->Grd.Cells(0, row), "☐ " + aliases[i]);
        EXPECT_EQ(f->Grd.Cells(1, row), Server().Server().Firms().FirmDir(appserver::kDemoFirmId) +
                                            "/" + aliases[i] + ".db");
        Tick(*f, aliases[i]);
    }
    EXPECT_EQ(f->TickedAliases(), aliases);
    f->Idx.SetChecked(true);
    f->Pack.SetChecked(true);
    Ok();
    driver_.Click(f->StartBtn);
    EXPECT_EQ(driver_.LastMessage(), "Обработката завърши успешно!");
    // Four lines for each of the nine databases, 36 in all.
    EXPECT_EQ(f->LogLines().size(), 4 * aliases.size());
    EXPECT_TRUE(RedLines(*f).empty());
}

TEST_P(StoreMaintenance, ARebuildKeepsTheOldTableAndASecondOneIsRefused) {
    JournalLines("DbSysA.S_MST_A", 30);
    auto f = Open();
    f->ReFill.SetChecked(true);
    // A rebuild asks for the database and then for the table, so the two picks must be queued in
    // this order.
    Pick("DBSysA");
    Pick("S_MST_A");
    Ok();
    driver_.Click(f->StartBtn);
    EXPECT_EQ(driver_.LastMessage(), "Обработката завърши успешно!");
    EXPECT_EQ(f->LogLines().front(), "DbSysA.S_MST_A - Начало на обновяването");
    EXPECT_EQ(f->LogLines().back(), "DbSysA.S_MST_A - Обновяването завърши успешно!");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM DbSysA.S_MST_A"), 30);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM DbSysA.OLD_S_MST_A"), 30);
    // Index names are unique within an SQLite database, and a renamed table keeps its indexes. The
    // index must therefore leave the old table before the new one can have it under the same name.
    EXPECT_EQ(
        Value("SELECT tbl_name FROM DbSysA.sqlite_master WHERE name = 'S_MST_A_Arh'").AsString(),
        "S_MST_A");
    // Automatic indexes of keys and unique columns have no sql text and cannot be dropped, so they
    // are left out of the count.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM DbSysA.sqlite_master WHERE tbl_name = 'OLD_S_MST_A' "
                    "AND sql IS NOT NULL AND type = 'index'"),
              0);

    // The rebuild box is still ticked from the first run; only the picks and the message need new
    // answers.
    Pick("DBSysA");
    Pick("S_MST_A");
    Ok();
    driver_.Click(f->StartBtn);
    // The old table of the first run is still there, and a second rebuild must not overwrite it.
    EXPECT_NE(driver_.LastMessage().find("вече има таблица OLD_S_MST_A"), std::string::npos)
        << driver_.LastMessage();
    EXPECT_EQ(RedLines(*f).size(), 1u);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM DbSysA.S_MST_A"), 30);
    EXPECT_FALSE(InMaintenance());
}

TEST_P(StoreMaintenance, AMergeTakesEveryRowOrNone) {
    JournalLines("DbSysD.S_MST_D", 2);
    JournalLines("DbSysA.S_MST_A", 1);
    auto f = Open();
    f->MergeTables.SetChecked(true);
    // The source database and table come first, then the target's.
    for (const char* item : {"DBSysD", "S_MST_D", "DBSysA", "S_MST_A"})
        Pick(item);
    Ok();
    driver_.Click(f->StartBtn);
    EXPECT_EQ(driver_.LastMessage(), "Броят на редовете се различава: 2 / 1; нищо не е променено.");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM DbSysA.S_MST_A"), 1);

    Exec("DELETE FROM DbSysA.S_MST_A");
    for (const char* item : {"DBSysD", "S_MST_D", "DBSysA", "S_MST_A"})
        Pick(item);
    Ok();
    driver_.Click(f->StartBtn);
    EXPECT_EQ(driver_.LastMessage(), "Обработката завърши успешно!");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM DbSysA.S_MST_A"), 2);
    // A merge copies; the source keeps its rows.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM DbSysD.S_MST_D"), 2);

    std::string msg;
    // Called directly, with the source before the comma and the target after it. Tables of
    // different structure are refused before any row counts are compared.
    EXPECT_FALSE(Maintain("DbSysD.S_MST_D,DbSysA.SYS_VD_A", "MergeTables", msg));
    EXPECT_EQ(msg, "Таблиците DbSysD.S_MST_D и DbSysA.SYS_VD_A не са с еднаква структура; нищо "
                   "не е променено.");
}

TEST_P(StoreMaintenance, TheServerRefusesWhatItMayNotChange) {
    using server::TableKind;
    // The first three expected texts come from TableChangeRefusal, so they follow the guard's
    // wording. In the merge case the source is an ordinary journal table and the refusal names the
    // target. The others cover an unknown database, an unknown step, an empty selection and a
    // rebuild combined with another step.
    const struct {
        const char* aliases;
        const char* steps;
        std::string msg;
    } cases[] = {
        {"DBKart.ASYS", "ReFill",
         server::TableChangeRefusal("MaintainStore", TableKind::StoreMaintenance, "DBKart",
                                    "ASYS")},
        {"DBPelva.Firma", "ReFill",
         server::TableChangeRefusal("MaintainStore", TableKind::StoreMaintenance, "DBPelva",
                                    "Firma")},
        {"DbSysA.S_MST_A,DBSys.Prava", "MergeTables",
         server::TableChangeRefusal("MaintainStore", TableKind::StoreMaintenance, "DBSys",
                                    "Prava")},
        {"Temp", "Idx", "Непозната база данни: Temp"},
        {"DbSysA", "Drop", "Непозната стъпка на поддръжката: Drop"},
        {"", "Pack", "Не е избрана база данни."},
        {"DbSysA", "Idx,ReFill", "Обновяването на таблица не се съчетава с други стъпки."},
    };
    for (const auto& c : cases) {
        std::string msg;
        EXPECT_FALSE(Maintain(c.aliases, c.steps, msg)) << c.aliases;
        EXPECT_EQ(msg, c.msg);
    }
    EXPECT_FALSE(InMaintenance());
    // An underscore is a wildcard in LIKE; escaped, it matches only names that really begin with
    // "OLD_".
    EXPECT_EQ(Count("SELECT COUNT(*) FROM DBKart.sqlite_master WHERE name LIKE 'OLD!_%' "
                    "ESCAPE '!'"),
              0);
}

TEST_P(StoreMaintenance, OnlyTheAdministratorAndNeverTwiceAtOnce) {
    // Set by hand to stand for a maintenance already under way.
    Server().Server().Store().SetFirmMaintenance(appserver::kDemoFirmId, true);
    std::string msg;
    EXPECT_FALSE(Maintain("DbSysA", "Idx", msg));
    EXPECT_EQ(msg, "Фирмата вече е в режим на поддръжка: изчакайте края на започнатата "
                   "поддръжка и опитайте отново.");
    // A refused call must not clear a state that it did not set itself.
    EXPECT_TRUE(InMaintenance());
    // Cleared again, so that the next refusal can come only from the missing administrator's
    // right.
    Server().Server().Store().SetFirmMaintenance(appserver::kDemoFirmId, false);

    // The clerk holds the feature's right: the server still asks for an administrator.
    ASSERT_EQ(Count("SELECT COUNT(*) FROM DBPelva.Prava WHERE Spotr_Id = 12 AND Spotr_L1 = 2 AND "
                    "Spotr_L2 = 850 AND Spotr_L3 = 860"),
              1);
    Relogin({kClerk, "x1234", appserver::kDemoFirmId});
    EXPECT_FALSE(Maintain("DbSysA", "Idx", msg));
    EXPECT_EQ(msg, "Поддръжката на данните е разрешена само на администратора!");
    std::string databases, tables;
    EXPECT_FALSE(Ws().Proxy().StoreDatabases(databases, tables, msg));
    // The list of databases is withheld too, not only the maintenance.
    EXPECT_TRUE(databases.empty());
    EXPECT_FALSE(InMaintenance());
}

TEST_P(StoreMaintenance, TheJournalIsEmptiedAfterTheServiceCode) {
    Exec("INSERT INTO DBSys.SAVAR (No, STName, STAlias, Sud, SKods) VALUES (1, 'ASYS', 'DBSys', "
         "'', 1), (2, 'ASYS', 'DBSys', '', 0)");
    // A fresh firm: the administrator sets the code at its first use.
    driver_.OnModal("PasswordDlg", [](ui::Form& f) {
        EXPECT_EQ(f.Caption(), "Нов код за достъп");
        static_cast<ui::TInputForm&>(f).Value.SetText("48291375");
        f.SetModalResult(ui::mrOk);
    });
    driver_.OnModal("PasswordDlg", [](ui::Form& f) {
        static_cast<ui::TInputForm&>(f).Value.SetText("48291375");
        f.SetModalResult(ui::mrOk);
    });
    Ok();
    RunResetSavarTable();
    EXPECT_EQ(driver_.LastMessage(), "Обработката завърши успешно!");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM DBSys.SAVAR"), 0);
    std::string msg;
    // An empty journal is no error: the call succeeds and only the message says that there is
    // nothing to restore.
    ASSERT_TRUE(Ws().Proxy().SAVARRet(msg, false));
    EXPECT_EQ(msg, "Таблицата SAVAR е празна! (Няма какво да се възтановява)");

    // A new row, so that the refused reset has something it could have lost.
    Exec("INSERT INTO DBSys.SAVAR (No, STName, STAlias, Sud, SKods) VALUES (3, 'ASYS', 'DBSys', "
         "'', 1)");
    // The code exists by now, so a single window asks for it, with the warning as its caption.
    driver_.OnModal("PasswordDlg", [](ui::Form& f) {
        EXPECT_EQ(f.Caption(), "Внимание!!! Внимение !!! Внимание !!!\nОбработката ще препокрие "
                               "съществуващата тб. SAVAR");
        static_cast<ui::TInputForm&>(f).Value.SetText("1111");
        f.SetModalResult(ui::mrOk);
    });
    Ok();
    RunResetSavarTable();
    EXPECT_EQ(driver_.LastMessage(), "Невалиден код за достъп! Таблицата SAVAR не е променена.");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM DBSys.SAVAR"), 1);

    Exec("DELETE FROM DBPelva.Prava WHERE Spotr_Id = 12 AND Spotr_L2 = 850 AND Spotr_L3 = 861");
    Relogin({kClerk, "x1234", appserver::kDemoFirmId});
    EXPECT_FALSE(Ws().Proxy().ResetSavar(msg));
    EXPECT_EQ(msg, "Нямате права за нулиране на таблицата SAVAR!");
    // The clerk is not logged in again: the new right counts at the very next call. Unlike the
    // maintenance, this reset needs the right alone and no administrator.
    Exec("INSERT INTO DBPelva.Prava VALUES (12, 2, 850, 861)");
    EXPECT_TRUE(Ws().Proxy().ResetSavar(msg));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM DBSys.SAVAR"), 0);
}

// Instantiates the TEST_P cases for both roads; the TEST cases below run once each.
PELVA_BOTH_MODES(StoreMaintenance);

// A copy cut short by a full disk rolls everything back: no "OLD_" table, the table and its
// index as they were.
TEST(TableRebuild, ACopyCutShortLeavesTheTableAsItWas) {
    testkit::TestServer server("table-rebuild-full-disk");
    // 2000 texts of 200 characters are about 400 000 bytes, near 100 pages at 4096 bytes a page,
    // so a second copy cannot fit into the 20 pages allowed below.
    server.FirmExec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                    "2000) INSERT INTO DbSysA.S_MST_A (Smetka, Godina, Mesec, \"No\", NED, SAR1, "
                    "SAR2, SARN, NStat, TextSt) SELECT '411', 2026, 3, i, 1, i, 0, 1, 0, "
                    "printf('%0200d', i) FROM n");
    auto firm = server.OpenFirm();
    data::Database& d = firm->Db();
    const long long pages = d.QueryValue("PRAGMA DbSysA.page_count").AsLargeInt();
    // SQLite holds this limit per connection, so it must be set on the same one that RebuildTable
    // gets. The few spare pages let the copy begin and then fail midway.
    d.QueryValue("PRAGMA DbSysA.max_page_count = " + std::to_string(pages + 20));
    try {
        RebuildTable(*firm, "DbSysA", "S_MST_A");
        ADD_FAILURE() << "copied";
    } catch (const data::DatabaseError& e) {
        // The low byte of an extended SQLite code is the primary code, so any variant of the error
        // matches.
        EXPECT_EQ(e.Code() & 0xff, 13) << e.what(); // SQLITE_FULL
    }
    EXPECT_FALSE(firm->TableExists("DbSysA", "OLD_S_MST_A"));
    EXPECT_EQ(d.QueryValue("SELECT COUNT(*) FROM DbSysA.S_MST_A").AsLargeInt(), 2000);
    EXPECT_EQ(d.QueryValue("SELECT tbl_name FROM DbSysA.sqlite_master WHERE name = "
                           "'S_MST_A_Arh'")
                  .AsString(),
              "S_MST_A");
    // The rollback must also close the transaction, or the connection could not begin another.
    EXPECT_FALSE(d.InTransaction());
}

// The rebuilt card of assets keeps its trigger, which now acts for the new table only; the old
// table keeps its rows without it.
TEST(TableRebuild, TheNewTableTakesTheTriggersOfTheOldOne) {
    testkit::TestServer server("table-rebuild-trigger");
    // Two assets with one depreciation row each; the trigger removes an asset's own rows when the
    // asset is deleted.
    server.FirmExec("INSERT INTO DBKart.DA_Main (INV_N, Ime, Zveno_ID, Mol_ID, Bal_smetka, "
                    "AmSmetka, Data_PV, Godina_PV, Broi) VALUES ('71', 'Струг', 'Z1', 'M7', "
                    "'2041', '2413', '2022-01-01', 2022, 1), ('74', 'Фреза', 'Z1', 'M7', '2041', "
                    "'2413', '2022-01-01', 2022, 1);"
                    "INSERT INTO DBKart.DA_Amortiz (INV_N, Srok) VALUES ('71', 5), ('74', 5)");
    auto firm = server.OpenFirm();
    data::Database& d = firm->Db();
    // The result is the number of rows copied.
    EXPECT_EQ(RebuildTable(*firm, "DBKart", "DA_Main"), 2);
    EXPECT_EQ(d.QueryValue("SELECT tbl_name FROM DBKart.sqlite_master WHERE type = 'trigger' "
                           "AND name = 'DA_Main_Delete_Own_Rows'")
                  .AsString(),
              "DA_Main");
    // Had the trigger stayed with the renamed table, this would take the row of 74 and leave 1
    // instead of 2.
    d.Execute("DELETE FROM DBKart.OLD_DA_Main WHERE INV_N = '74'");
    EXPECT_EQ(d.QueryValue("SELECT COUNT(*) FROM DBKart.DA_Amortiz").AsLargeInt(), 2);
    // The same deletion in the new table does fire it: the row of 71 goes and that of 74 stays.
    d.Execute("DELETE FROM DBKart.DA_Main WHERE INV_N = '71'");
    EXPECT_EQ(d.QueryValue("SELECT group_concat(INV_N) FROM DBKart.DA_Amortiz").AsString(), "74");
}

} // namespace store_maintenance_test
} // namespace admin
