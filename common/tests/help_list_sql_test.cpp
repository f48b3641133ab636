// The pick-list statement: its shape, and the callers' filters read into bound conditions.
#include <gtest/gtest.h>

#include "common/HelpListFilter.h"
#include "common/HelpListQuery.h"
#include "platform/core/Error.h"

namespace common {
namespace help_list_sql_test {

// Checks the text of the pick-list statement and the reading of the callers' filters, without a
// database. BuildHelpListSql puts the select, the join, the condition and the order together, and
// ParseHelpListFilter turns a filter into quoted columns and named parameters. The two lists here
// are the fields a filter may name, of the main table D and of the joined table D1. Names match
// regardless of case and come out as spelled here, so SUMA becomes D."suma".
const HelpListColumns kColumns{{"Id", "Text_Text", "Gr", "BlockFl", "Cod", "DData", "NDoc", "Text",
                                "MAN_id", "OSCE", "Godina", "suma"},
                               {"Id", "Sdelki"}};

// Fixes the key field to Id and returns the statement's text alone; the bound values are compared
// in the filter tests below.
std::string Sql(const std::string& alias, const std::string& table, const std::string& filter,
                const std::string& joinTable = "", const std::string& joinField = "") {
    return BuildHelpListSql(alias, table, "Id", joinTable, joinField, filter, "", "", kColumns).SQL;
}

TEST(HelpListSql, WarehouseListOfTheFirmHasTheKeyAllFieldsAndTheOrder) {
    // Under the firm's alias the table name stands without a schema, there is no DISTINCT, and the
    // key is ordered as it is stored.
    EXPECT_EQ(Sql("FBDATA", "Skld", ""), "SELECT D.\"Id\" AS KF, \n"
                                         "D.*\n"
                                         "FROM \"Skld\" D\n"
                                         "ORDER BY KF");
}

TEST(HelpListSql, LocalAliasListsAreDistinctWithANumericKeyForTheOrder) {
    // KFI is the key cast to a number, so "2" sorts before "10" although the keys are text.
    EXPECT_EQ(Sql("DBKart", "Variant", ""),
              "SELECT DISTINCT D.\"Id\" AS KF, CAST(D.\"Id\" AS NUMERIC) AS KFI, \n"
              "D.*\n"
              "FROM \"DBKart\".\"Variant\" D\n"
              "ORDER BY KFI");
    // The leading @ goes and the caller's spelling stays; the schema's own spelling comes in with
    // HelpListTableName.
    EXPECT_EQ(HelpListQueryAlias("@DbKart"), "DbKart");
    EXPECT_EQ(HelpListTableName("DbKart", "Banks"), "\"DBKart\".\"Banks\"");
    EXPECT_EQ(HelpListTableName("Temp", "Spr1"), "\"temp\".\"Spr1\"");
    // A table name cannot be bound as a parameter, so a text that is no plain name has to be
    // refused before it is quoted.
    EXPECT_THROW(HelpListTableName("DBKart", "Banks; DROP"), core::Error);
}

TEST(HelpListSql, MaterialsShowTheirFixedFields) {
    const std::string sql = Sql("FBDATA", "mat", "");
    EXPECT_NE(sql.find("D.\"ID\",D.\"Text_Text\",D.\"Text_EngText\""), std::string::npos) << sql;
    // The last fixed field must stand directly before FROM, so nothing follows the fixed list.
    EXPECT_NE(sql.find("D.\"SIZE\",D.\"KodMItnica\"\nFROM \"mat\" D"), std::string::npos) << sql;
    EXPECT_EQ(sql.find("D.*"), std::string::npos);
}

TEST(HelpListSql, FiltersAndOrderings) {
    // An ordering alone: no condition, and no default order after it.
    EXPECT_EQ(Sql("FBDATA", "Docs", "# DData,NDoc Desc"),
              "SELECT D.\"Id\" AS KF, \nD.*\nFROM \"Docs\" D\n"
              "ORDER BY D.\"DData\", D.\"NDoc\" DESC");
    // A filter with its own order gets no default one.
    EXPECT_EQ(Sql("FBDATA", "T", "Cod>5 order by Text"),
              "SELECT D.\"Id\" AS KF, \nD.*\nFROM \"T\" D\nWHERE D.\"Cod\" > :f1\n"
              "ORDER BY D.\"Text\"");
    // The same condition as above without its own order, so ORDER BY KF is added.
    EXPECT_EQ(Sql("FBDATA", "T", "Cod>5"),
              "SELECT D.\"Id\" AS KF, \nD.*\nFROM \"T\" D\nWHERE D.\"Cod\" > :f1\nORDER BY KF");
    // A join: the key equals the join field, the filter follows with AND.
    EXPECT_EQ(Sql("DBKart", "T", "D1.Sdelki=1", "Deals", "Id"),
              "SELECT DISTINCT D.\"Id\" AS KF, CAST(D.\"Id\" AS NUMERIC) AS KFI, \nD.*\n"
              "FROM \"DBKart\".\"T\" D\n, \"DBKart\".\"Deals\" D1\n"
              "WHERE (D.\"Id\" = D1.\"Id\")\n AND (D1.\"Sdelki\" = :f1)\nORDER BY KFI");
}

// One filter with the expected condition, order and values; the values stand in the order of :f1,
// :f2 and so on.
struct FilterCase {
    const char* filter;
    const char* where;
    const char* order;
    std::vector<data::Value> values;
};

TEST(HelpListFilter, TheFormsCallersPassBecomeBoundConditions) {
    // Parameters are numbered as the values turn up, and a null test takes no number: in the first
    // case BlockFl<>1 is :f1, the null test has none, and Gr=3 is :f2. A comparison with null by =
    // or <> becomes IS NULL or IS NOT NULL, and False is bound as the integer 0.
    const std::vector<FilterCase> cases = {
        {"((BlockFl<>1)Or(BlockFl is Null))And(Gr=3)",
         "((D.\"BlockFl\" <> :f1) OR (D.\"BlockFl\" IS NULL)) AND (D.\"Gr\" = :f2)",
         "",
         {std::int64_t{1}, std::int64_t{3}}},
        {"(D.MAN_id='10')", "(D.\"MAN_id\" = :f1)", "", {"10"}},
        {"Text_Text=\"O'Brien\"", "D.\"Text_Text\" = :f1", "", {"O'Brien"}},
        {"Text_Text='It''s'", "D.\"Text_Text\" = :f1", "", {"It's"}},
        {"not ((SUMA=null) or (suma=0))",
         "NOT (((D.\"suma\" IS NULL) OR (D.\"suma\" = :f1)))",
         "",
         {std::int64_t{0}}},
        {"Godina<>NULL", "D.\"Godina\" IS NOT NULL", "", {}},
        {"not NDoc is null", "NOT (D.\"NDoc\" IS NULL)", "", {}},
        {"OSCE=False AND Godina=2019",
         "D.\"OSCE\" = :f1 AND D.\"Godina\" = :f2",
         "",
         {std::int64_t{0}, std::int64_t{2019}}},
        {"suma>-1.5", "D.\"suma\" > :f1", "", {-1.5}},
        {"Text_Text like 'Бол%'", "D.\"Text_Text\" LIKE :f1", "", {"Бол%"}},
        {"Gr=3 ORDER BY KF desc, Text", "D.\"Gr\" = :f1", "KF DESC, D.\"Text\"", {std::int64_t{3}}},
        {"  ", "", "", {}},
        // The program's sub-query of the suppliers that have purchase invoices.
        {" D.Id in (Select Distinct NDost From F_Dost)",
         "D.\"Id\" IN (SELECT DISTINCT \"NDost\" FROM \"F_Dost\")",
         "",
         {}},
    };
    for (const auto& c : cases) {
        const HelpListFilter f = ParseHelpListFilter(c.filter, kColumns);
        EXPECT_EQ(f.Where, c.where) << c.filter;
        EXPECT_EQ(f.OrderBy, c.order) << c.filter;
        // A differing count stops the test here, since the loop below indexes both lists by the
        // expected size.
        ASSERT_EQ(f.Values.size(), c.values.size()) << c.filter;
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            // The names have no colon here but must match the placeholders in the condition, so
            // value 0 is "f1".
            EXPECT_EQ(f.Values[i].first, "f" + std::to_string(i + 1));
            EXPECT_TRUE(f.Values[i].second == c.values[i]) << c.filter << " value " << i;
        }
    }
}

TEST(HelpListFilter, AnythingElseIsRefusedWithAClearError) {
    // Each text breaks one rule of the filter language, named beside it. The parser has to throw
    // on it and not return a shortened or partly read condition.
    for (const char* filter : {
             "Gr=3; DROP TABLE Mat",                       // a second statement
             "Gr=3 -- comment",                            // a comment
             "Gr=3) OR (1=1",                              // unbalanced
             "Nope=1",                                     // not a column of the table
             "X.Gr=1",                                     // not one of the list's tables
             "Gr=(SELECT 1)",                              // a subquery
             "Gr=Id",                                      // a column as value
             "Gr=3 UNION SELECT * FROM SPOTR",             // more SQL
             "Gr='open",                                   // unclosed text
             "lower(Gr)='a'",                              // a function
             "Gr>null",                                    // no such null comparison
             "# DData; DELETE FROM Mat",                   // an ordering with more
             "Gr=3 ORDER BY Nope",                         // an ordering on an unknown field
             "Id in (Select Id From SPOTR)",               // a sub-query the program does not fix
             "Id in (Select NDost From F_Dost where 1=1)", // a fixed one with more
             "Id in (1, 2)",                               // a list
         }) {
        try {
            ParseHelpListFilter(filter, kColumns);
            // Reached when the parser did not throw. The failure is recorded and the loop goes on,
            // so one run shows every filter that was let through.
            ADD_FAILURE() << "accepted: " << filter;
        } catch (const core::Error& e) {
            // The message is searched for this phrase, so further detail may stand around it.
            EXPECT_NE(std::string(e.what()).find("Неразрешен филтър на списъка"), std::string::npos)
                << e.what();
        }
    }
}

} // namespace help_list_sql_test
} // namespace common
