// The print tables of sales documents: the session-suffixed pair of a print job (row order,
// fields without regard to case, dropped when the job ends) and the unsuffixed pair from the
// structures that the server keeps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/WorkSession.h"
#include "platform/core/Error.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/data/Table.h"
#include "printing/PrintTables.h"
#include "testing/FirmModes.h"

namespace printing {
namespace print_tables_test {

void Head(data::MemTable& h) {
    h.AddFieldDef("NoDoc", data::FieldType::String, 20);
    h.AddFieldDef("MOL1", data::FieldType::String, 40);
    h.CreateDataSet();
    h.AppendRecord({"0000000007", "Иван Петров"});
}

// Rows as the stream sends them; withUid adds the UID field.
void Rows(data::MemTable& r, bool withUid) {
    r.AddFieldDef("ID", data::FieldType::String, 10);
    r.AddFieldDef("ZNum", data::FieldType::String, 10);
    r.AddFieldDef("Partida", data::FieldType::String, 10);
    if (withUid)
        r.AddFieldDef("UID", data::FieldType::String, 20);
    r.CreateDataSet();
    const std::vector<std::vector<std::string>> rows = {
        {"B", "2", "p1"}, {"A", "2", "p2"}, {"C", "1", "p1"}, {"A", "1", "p9"}, {"A", "1", "p3"}};
    for (const auto& v : rows) {
        if (withUid)
            r.AppendRecord({v[0], v[1], v[2], "u"});
        else
            r.AppendRecord({v[0], v[1], v[2]});
    }
}

std::vector<std::string> Order(data::Session& s, const std::string& table) {
    data::Table t(s, "Temp", table);
    t.Open();
    std::vector<std::string> out;
    for (; !t.Eof(); t.Next())
        out.push_back(t.FieldByName("id").AsString() + t.FieldByName("znum").AsString() +
                      t.FieldByName("partida").AsString());
    return out;
}

TEST(PrintTables, RowsAreCopiedInTheOrderOfTheirKind) {
    data::Session& s = common::WorkSession();
    struct Case {
        bool uid, byId;
        std::vector<std::string> order;
    } cases[] = {
        {true, false, {"A1p3", "A1p9", "C1p1", "A2p2", "B2p1"}}, // ZNum, ID, Partida
        {true, true, {"A2p2", "A1p9", "A1p3", "B2p1", "C1p1"}},  // ID, else as streamed
        {false, true, {"A2p2", "A1p9", "A1p3", "B2p1", "C1p1"}},
        {false, false, {"B2p1", "A2p2", "C1p1", "A1p9", "A1p3"}}, // as streamed
    };
    for (const Case& c : cases) {
        data::MemTable h, r;
        Head(h);
        Rows(r, c.uid);
        PrintJobTables job(s, h, r, c.byId);
        EXPECT_EQ(Order(s, job.RowsTable()), c.order) << c.uid << c.byId;
    }
}

TEST(PrintTables, ThePairOfAJobIsItsOwnAndGoesWithIt) {
    data::Session& s = common::WorkSession();
    std::string head, rows;
    {
        data::MemTable h, r;
        Head(h);
        Rows(r, true);
        PrintJobTables a(s, h, r, false);
        PrintJobTables b(s, h, r, false);
        EXPECT_NE(a.HeadTable(), b.HeadTable());
        EXPECT_EQ(a.HeadTable().rfind("RPrintFakt_", 0), 0u);
        EXPECT_EQ(a.RowsTable(), "RPrintFaktP" + a.Suffix());
        head = a.HeadTable();
        rows = a.RowsTable();
        data::Table t(s, "Temp", head);
        t.Open();
        ASSERT_EQ(t.RecordCount(), 1);
        // A layout's "Mol1" is the stream's MOL1.
        EXPECT_EQ(t.FieldByName("Mol1").AsString(), "Иван Петров");
    }
    EXPECT_FALSE(s.TableExists("Temp", head));
    EXPECT_FALSE(s.TableExists("Temp", rows));
}

class PrintStructures : public testkit::FirmModes {};

TEST_P(PrintStructures, TheUnsuffixedPairIsMadeEmptyFromTheStructures) {
    data::Session& s = common::WorkSession();
    s.Db().ExecuteScript("DROP TABLE IF EXISTS temp.RPrintFakt;"
                         "CREATE TABLE temp.RPrintFakt (Old INTEGER);"
                         "INSERT INTO temp.RPrintFakt VALUES (1);");
    CreatePrintTablesFromStructures(s);
    data::Table h(s, "Temp", "RPrintFakt");
    h.Open();
    EXPECT_EQ(h.RecordCount(), 0);
    for (const char* f : {"WidDoc", "NoDoc", "Mol1", "bulstat2", "DDSSM", "Slovom", "All", "An2"})
        EXPECT_NE(h.FindField(f), nullptr) << f;
    data::Table r(s, "Temp", "RPrintFaktP");
    r.Open();
    for (const char* f : {"No", "RowType", "UID", "ZNum", "Kol1", "EdCena", "ObSum", "SKod",
                          "Osnovanie", "DDSPrc", "Akciz"})
        EXPECT_NE(r.FindField(f), nullptr) << f;

    try {
        CreatePrintTablesFromStructures(s, "SPrintFakt", "Klienty");
        ADD_FAILURE() << "a catalogue is no print structure";
    } catch (const core::Error& e) {
        EXPECT_EQ(std::string(e.what()), "Непозната структура за печат Klienty");
    }
}

PELVA_BOTH_MODES(PrintStructures);

} // namespace print_tables_test
} // namespace printing
