// SQL datasets: bound parameters, cross-alias joins, typed result columns.
#include <gtest/gtest.h>

#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/data/Query.h"
#include "platform/data/Session.h"
#include "platform/data/tests/TestDir.h"

using data::FieldType;
using data::Query;
using data::Session;
using data::Value;

namespace query_test {

// Each test gets its own directory, a session on it and a filled set of tables, so rows a test
// adds or changes are not seen by the next one. Tests that need more tables make them in the
// DBPelva alias.
class QueryTest : public ::testing::Test {
protected:
    // The directory must stay declared before the session: members are built in this order and
    // destroyed in reverse, so the path exists when the session takes it and the session is gone
    // before the directory is.
    testutil::TestDir dir;
    Session s{dir.Path()};

    void SetUp() override {
        // The tables lie in three aliases, so a join has to cross them. T has one column for each
        // declared type the tests map to a field type, and it starts empty.
        s.Db().ExecuteScript(
            "CREATE TABLE DBSysA.S_MST_A(Nom INTEGER, DataDoc DATE, Kont INTEGER, Suma CURRENCY);"
            "CREATE TABLE DBKart.Kont(Kod INTEGER PRIMARY KEY, Name VARCHAR(40) COLLATE BG);"
            "CREATE TABLE DBPelva.T(Gr VARCHAR(10) COLLATE BG, Kol FLOAT, Cena CURRENCY, "
            "  DataDoc DATE, Kога DATETIME, Chas TIME, Flag BOOLEAN, Memo TEXT, Pic BLOB, "
            "  Kod INTEGER, Big BIGINT, Small SMALLINT, Num NUMERIC(18,4));");
        s.Db().Execute("INSERT INTO DBKart.Kont VALUES (7, 'Иванов ЕООД'), (8, 'Петров ООД')");
        // Raw currency counts ten-thousandths, so 105000 is 10.50. Kont 7 owns documents 1 and 3,
        // Kont 8 document 2; the row counts expected below rest on this split and on the three
        // dates.
        const std::vector<std::vector<Value>> rows = {
            {1, core::EncodeDate(2019, 3, 1), 7, core::Currency::FromRaw(105000)},
            {2, core::EncodeDate(2019, 3, 20), 8, core::Currency::FromRaw(20000)},
            {3, core::EncodeDate(2019, 4, 2), 7, core::Currency::FromRaw(33300)}};
        for (const auto& r : rows)
            s.Db().Execute("INSERT INTO DBSysA.S_MST_A VALUES (?, ?, ?, ?)", r);
    }

    // Gives the field types in column order, so one comparison checks both the types and the
    // number of columns.
    std::vector<FieldType> Types(Query& q) {
        std::vector<FieldType> out;
        for (const auto& f : q.FieldDefs())
            out.push_back(f.Type);
        return out;
    }
};

TEST_F(QueryTest, JoinAcrossAliasesWithDateParameter) {
    Query q(s);
    q.SetSQL("SELECT m.Nom, m.DataDoc, k.Name, m.Suma FROM DBSysA.S_MST_A m "
             "JOIN DBKart.Kont k ON k.Kod = m.Kont "
             "WHERE m.DataDoc >= :OtData ORDER BY m.Nom");
    // The text says :OtData and the name here is in lower case: parameters are found without
    // regard to case.
    q.ParamByName("otdata") = core::EncodeDate(2019, 3, 15);
    q.Open();
    // From 15 March on, document 1 of 1 March falls out and documents 2 and 3 stay.
    ASSERT_EQ(q.RecordCount(), 2);
    EXPECT_EQ(Types(q), (std::vector<FieldType>{FieldType::Integer, FieldType::Date,
                                                FieldType::String, FieldType::Currency}));
    // The size is the declared VARCHAR(40), carried through the join, not the length of the
    // longest name found.
    EXPECT_EQ(q.FieldByName("Name").Size(), 40);
    q.First();
    EXPECT_EQ(q.FieldByName("Nom").AsInteger(), 2);
    EXPECT_EQ(q.FieldByName("DataDoc").AsDateTime(), core::EncodeDate(2019, 3, 20));
    EXPECT_EQ(q.FieldByName("Name").AsString(), "Петров ООД");
    EXPECT_EQ(q.FieldByName("Suma").AsCurrency(), core::Currency::FromRaw(20000));

    // Re-opened with another value: the same text, a new binding.
    q.Close();
    // The earlier date lets in all three documents. The count would stay 2 if opening again used
    // the old binding or the old rows.
    q.ParamByName("OtData") = core::EncodeDate(2019, 1, 1);
    q.Open();
    EXPECT_EQ(q.RecordCount(), 3);
}

TEST_F(QueryTest, DeclaredColumnTypes) {
    Query q(s);
    q.SetSQL("SELECT * FROM DBPelva.T");
    q.Open();
    // The table has no rows, so these types can come only from the column declarations. TEXT
    // becomes Memo, while NUMERIC(18,4) becomes Float and not Currency.
    EXPECT_EQ(Types(q),
              (std::vector<FieldType>{FieldType::String, FieldType::Float, FieldType::Currency,
                                      FieldType::Date, FieldType::DateTime, FieldType::Time,
                                      FieldType::Boolean, FieldType::Memo, FieldType::Blob,
                                      FieldType::Integer, FieldType::LargeInt, FieldType::SmallInt,
                                      FieldType::Float}));
    EXPECT_EQ(q.FieldByName("Gr").Size(), 10);
}

TEST_F(QueryTest, ExpressionColumnTypes) {
    s.Db().Execute("INSERT INTO DBPelva.T(Gr, Kol, Cena, DataDoc, Flag) VALUES "
                   "('a', 2, 1.5, '2019-05-02', 1), ('a', 3, 2.25, '2019-05-01', 0), "
                   "('b', 1, 4, '2019-06-01', 1)");
    Query q(s);
    // The result columns here are mostly expressions. MIN, MAX and COALESCE keep the type of their
    // column, SUM of a FLOAT stays Float, COUNT is LargeInt and CAST gives the type it names. An
    // alias may come with AS, without it or in double quotes.
    q.SetSQL("SELECT Gr, SUM(Kol) AS S, COUNT(*) AS N, MIN(DataDoc) AS D, max(t.Cena) M, "
             "CAST(SUM(Kol) AS INTEGER) AS K, 'x' || Gr AS Txt, "
             "COALESCE(MAX(DataDoc), '2000-01-01') CD, (MIN(Kol)) AS P, "
             "SUM(Kol) * 2 AS Dbl, CASE WHEN Gr = 'a' THEN 1 ELSE 2 END AS C, "
             "upper(Gr) U, total(Flag) \"Quoted Name\" "
             "FROM DBPelva.T t GROUP BY Gr ORDER BY Gr");
    q.Open();
    // Arithmetic and CASE have no declared type to follow, so those two columns are typed by what
    // the rows hold: SUM(Kol) * 2 gives 10.0 and 2.0, CASE gives the integers 1 and 2.
    EXPECT_EQ(Types(q),
              (std::vector<FieldType>{
                  FieldType::String, FieldType::Float, FieldType::LargeInt, FieldType::Date,
                  FieldType::Currency, FieldType::Integer, FieldType::String, FieldType::Date,
                  FieldType::Float, FieldType::Float /* from its values */,
                  FieldType::LargeInt /* from its values */, FieldType::String, FieldType::Float}));
    q.First();
    // Group 'a' has 2 May and 1 May, in that order, so the smaller date comes from its second row
    // and must still read as a date.
    EXPECT_EQ(q.FieldByName("D").AsDateTime(), core::EncodeDate(2019, 5, 1));
    EXPECT_EQ(q.FieldByName("S").AsValue().kind(), Value::Kind::Float);
    EXPECT_DOUBLE_EQ(q.FieldByName("S").AsFloat(), 5.0);
    EXPECT_EQ(q.FieldByName("N").AsInteger(), 2);
    // The larger of 1.5 and 2.25 is 2.25, which is 22500 in raw units.
    EXPECT_EQ(q.FieldByName("M").AsCurrency(), core::Currency::FromRaw(22500));
    EXPECT_EQ(q.FieldByName("Txt").AsString(), "xa");
    EXPECT_EQ(q.FieldByName("U").AsString(), "A");
    EXPECT_DOUBLE_EQ(q.FieldByName("Quoted Name").AsFloat(), 1.0);
}

TEST_F(QueryTest, HostileValueIsBoundNotSpliced) {
    // Spliced into the text, the quote would end the literal and the rest would run as a
    // statement. Bound, it is only a name with odd characters.
    const std::string evil = "x'; DROP TABLE Kont; --";
    Query ins(s);
    ins.SetSQL("INSERT INTO DBKart.Kont(Kod, Name) VALUES (:Kod, :Name)");
    ins.ParamByName("Kod") = 9;
    ins.ParamByName("Name") = evil;
    ins.ExecSQL();
    EXPECT_EQ(ins.RowsAffected(), 1);

    Query q(s);
    q.SetSQL("SELECT Name FROM DBKart.Kont WHERE Name = :N");
    q.ParamByName("N") = evil;
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    // The value has to come back whole, found by an equal bound value; the table must still exist,
    // with the two rows of the fixture and this one.
    EXPECT_EQ(q.FieldByName("Name").AsString(), evil);
    EXPECT_TRUE(s.TableExists("DBKart", "Kont"));
    EXPECT_EQ(s.Db().QueryValue("SELECT count(*) FROM DBKart.Kont").AsLargeInt(), 3);
}

TEST_F(QueryTest, DoubleQuotedLiteralFails) {
    Query q(s);
    // In SQL double quotes enclose an identifier. SQLite can be lenient and read an unknown one as
    // text, which would hide a misspelt column name; here it must be an error.
    q.SetSQL("SELECT * FROM DBKart.Kont WHERE Name = \"Иванов ЕООД\"");
    EXPECT_THROW(q.Open(), core::Error);
    // A failed Open leaves the dataset closed, not half open.
    EXPECT_FALSE(q.Active());
}

TEST_F(QueryTest, ParametersByNameOnly) {
    // Names inside literals, quoted identifiers and both kinds of comment are not parameters. :A
    // and :a are one parameter, listed once in the spelling met first.
    EXPECT_EQ(data::ParseParamNames("SELECT ':no', \":no2\" FROM t -- :no3\n"
                                    "WHERE a = :A AND b = :b /* :no4 */ AND c = :a"),
              (std::vector<std::string>{"A", "b"}));
    Query q(s);
    q.SetSQL("SELECT Nom FROM DBSysA.S_MST_A WHERE Nom > :Min AND Nom < :MAX");
    EXPECT_THROW(q.ParamByName("Other"), core::Error);
    // The name may be given with its colon.
    q.ParamByName(":min") = 0;
    EXPECT_THROW(q.Open(), core::Error); // :MAX has no value
    // Assigning a null counts as giving a value, so Open goes through; comparing Nom with null is
    // never true, so no row passes.
    q.ParamByName("max") = Value();      // null is a value: no rows
    q.Open();
    EXPECT_EQ(q.RecordCount(), 0);
    q.Close();
    q.ParamByName("max") = 3;
    q.Open();
    // With 0 and 3 as the limits, documents 1 and 2 remain.
    EXPECT_EQ(q.RecordCount(), 2);
    // A new text keeps the values of the names it still uses.
    q.SetSQL("SELECT Nom FROM DBSysA.S_MST_A WHERE Nom > :MIN");
    // Setting the text closes the open result. :MIN keeps the 0 given to :Min, since case does not
    // matter, and :MAX is gone; hence one parameter and all three rows.
    EXPECT_FALSE(q.Active());
    EXPECT_EQ(q.ParamCount(), 1);
    q.Open();
    EXPECT_EQ(q.RecordCount(), 3);
}

TEST_F(QueryTest, ExecSqlCountsRowsAndSameNamesGetSuffixes) {
    Query u(s);
    u.SetSQL("UPDATE DBSysA.S_MST_A SET Suma = Suma * 2 WHERE Kont = :K");
    u.ParamByName("K") = 7;
    u.ExecSQL();
    // Documents 1 and 3 belong to Kont 7.
    EXPECT_EQ(u.RowsAffected(), 2);

    Query q(s);
    q.SetSQL("SELECT m.Kont, k.Kod AS Kont, 1 AS kont FROM DBSysA.S_MST_A m "
             "JOIN DBKart.Kont k ON k.Kod = m.Kont");
    q.Open();
    ASSERT_EQ(q.FieldCount(), 3);
    // Fields are looked up by name without regard to case, so "kont" clashes with "Kont" as well.
    // The first keeps its name; later ones keep their own spelling and get a number.
    EXPECT_EQ(q.Fields(0).FieldName(), "Kont");
    EXPECT_EQ(q.Fields(1).FieldName(), "Kont_1");
    EXPECT_EQ(q.Fields(2).FieldName(), "kont_2");
}

TEST_F(QueryTest, TextSizesCountCharactersAndValuesTakeTheirFieldsTypes) {
    // The rows put text in number columns and a number in the text column, to show that each cell
    // arrives in the kind of its field: '12' as an integer, 3 as a float, 7 as text.
    s.Db().ExecuteScript("CREATE TABLE DBPelva.W(Short VARCHAR(3) COLLATE BG, Kod INTEGER, Kol "
                         "FLOAT);"
                         "INSERT INTO DBPelva.W VALUES ('Ив', '12', 3), ('Иванов', 5, '2.5'), "
                         "(7, NULL, NULL);");
    Query q(s);
    q.SetSQL("SELECT Short, Kod, Kol FROM DBPelva.W ORDER BY rowid");
    q.Open();
    // Four bytes in two letters fit three characters; six letters widen the field to six.
    EXPECT_EQ(q.FieldByName("Short").Size(), 6);
    const std::vector<std::vector<Value>> want = {
        {Value("Ив"), Value(std::int64_t{12}), Value(3.0)},
        {Value("Иванов"), Value(std::int64_t{5}), Value(2.5)},
        {Value("7"), Value(), Value()},
    };
    int row = 0;
    for (q.First(); !q.Eof(); q.Next(), ++row)
        for (int i = 0; i < 3; ++i) {
            const Value& got = q.Fields(i).AsValue();
            const Value& w = want[static_cast<std::size_t>(row)][static_cast<std::size_t>(i)];
            // The kind is checked besides the value, so an integer 3 in the FLOAT column cannot
            // pass for 3.0.
            EXPECT_EQ(got.kind(), w.kind()) << row << "/" << i;
            EXPECT_EQ(got, w) << row << "/" << i;
        }
    // Without this a loop over no rows would pass unnoticed.
    EXPECT_EQ(row, 3);
}

// A result written straight into a stream is the same stream the opened query writes: declared
// types with a widened text, types learnt from values, the indexes given, the query left closed.
TEST_F(QueryTest, AResultStreamedAsItIsReadMatchesTheOpenedQuerysStream) {
    s.Db().ExecuteScript("CREATE TABLE DBPelva.W(Short VARCHAR(3) COLLATE BG, Kod INTEGER, Kol "
                         "FLOAT, DataDoc DATE);"
                         "INSERT INTO DBPelva.W VALUES ('Ив', '12', 3, '2019-05-02'), "
                         "('Иванов', 5, '2.5', NULL), (7, NULL, NULL, '2020-01-31');");
    data::IndexDef key;
    key.Name = "Primary";
    key.Fields = "Short";
    key.Primary = key.Unique = true;
    // The three texts cover declared types, a column typed from its values (Kod * 2) and a result
    // with no rows, where only the structure is written.
    for (const char* sql : {"SELECT * FROM DBPelva.W ORDER BY rowid",
                            "SELECT Short, Kod * 2 AS K, Kol FROM DBPelva.W ORDER BY rowid",
                            "SELECT * FROM DBPelva.W WHERE Kod > 100"}) {
        SCOPED_TRACE(sql);
        Query opened(s);
        opened.SetSQL(sql);
        opened.Open();
        // The opened query gets the index through its definitions before saving; the streamed one
        // takes the same index as an argument, so the bytes can be compared whole.
        opened.IndexDefs() = {key};
        const data::Bytes want = data::SaveDataSetToBytes(opened);

        Query streamed(s);
        streamed.SetSQL(sql);
        EXPECT_EQ(streamed.SaveResultToBytes({key}), want);
        EXPECT_FALSE(streamed.Active());
    }
    data::MemTable back;
    Query q(s);
    q.SetSQL("SELECT * FROM DBPelva.W ORDER BY rowid");
    data::LoadDataSetFromBytes(q.SaveResultToBytes({key}), back);
    // The widened size travels in the stream: six letters of the longest name, not the declared
    // three.
    EXPECT_EQ(back.FieldByName("Short").Size(), 6);
    EXPECT_EQ(back.RecordCount(), 3);
    ASSERT_EQ(back.IndexDefs().size(), 1u);
    EXPECT_TRUE(back.IndexDefs()[0].Primary);
}

// An opened query holds each cell as the stream written straight from the statement does, for
// every declared type and for values stored in another form than their column's.
TEST_F(QueryTest, AnOpenedQueryKeepsEveryTypeAsTheStreamedResult) {
    // The first row fits its columns, the second holds other forms (a number as text, 43000.5 as a
    // date, '8' as an integer), the third is all nulls, and the fourth has empty text, zeros and
    // negative numbers.
    s.Db().ExecuteScript(
        "INSERT INTO DBPelva.T VALUES ('А', 1.5, 12.34, '2019-05-02', '2019-05-02 10:30:00',"
        " '10:30:00', 1, 'дълъг текст', x'0102', 7, 9000000000, 3, 1.25);"
        "INSERT INTO DBPelva.T VALUES (12, 3, 5, 43000.5, '2019-05-02', 0.5, 0, 15, x'', '8', 2.5,"
        " '4', 0.5);"
        "INSERT INTO DBPelva.T VALUES (NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,"
        " NULL, NULL, NULL, NULL);"
        "INSERT INTO DBPelva.T VALUES ('', -0.0, -1, NULL, NULL, NULL, 0, '', NULL, -7, 0, 0, 0);");
    const char* sql = "SELECT * FROM DBPelva.T ORDER BY rowid";
    Query opened(s);
    opened.SetSQL(sql);
    opened.Open();
    ASSERT_EQ(opened.RecordCount(), 4);
    Query streamed(s);
    streamed.SetSQL(sql);
    EXPECT_EQ(data::SaveDataSetToBytes(opened), streamed.SaveResultToBytes({}));
    // Equal bytes would also come from two paths wrong in the same way, so a few cells are checked
    // against known values.
    opened.First();
    EXPECT_EQ(opened.FieldByName("Gr").AsValue(), Value("А"));
    EXPECT_EQ(opened.FieldByName("Kod").AsValue(), Value(std::int64_t{7}));
    EXPECT_EQ(opened.FieldByName("Kol").AsValue(), Value(1.5));
}

// A result sent in parts, each part appended to the columns of those before, is the whole result:
// the same rows in order, a text's size grown in a later part, the types learnt from values,
// the structure alone for no rows.
TEST_F(QueryTest, AResultSentInPartsAndAppendedIsTheWholeResult) {
    // Row 2500 of 3000 alone has a long name, 21 characters against the declared four; the others
    // have two. The need for a wider field thus shows only after many rows have been read.
    s.Db().ExecuteScript(
        "CREATE TABLE DBPelva.P(Name VARCHAR(4), Kod INTEGER, Kol FLOAT);"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
        "INSERT INTO DBPelva.P SELECT CASE WHEN i = 2500 THEN 'дълго име на ред ' || i "
        "ELSE 'р' || (i % 10) END, i, i / 4.0 FROM n;");
    data::IndexDef key;
    key.Name = "Primary";
    key.Fields = "Name";
    key.Primary = key.Unique = true;
    for (const char* sql : {"SELECT * FROM DBPelva.P ORDER BY Kod",
                            "SELECT Name, Kod * 2 AS K FROM DBPelva.P ORDER BY Kod",
                            "SELECT * FROM DBPelva.P WHERE Kod > 5000"}) {
        SCOPED_TRACE(sql);
        Query whole(s);
        whole.SetSQL(sql);
        const data::DataSetColumns want =
            data::DecodeDataSetColumns(whole.SaveResultToBytes({key}));

        Query q(s);
        q.SetSQL(sql);
        data::DataSetColumns got;
        int parts = 0;
        // The first part makes the columns and each later one is appended in the order it arrives;
        // the counter is raised after the test, so only the first call sees 0.
        q.SendResultInParts({key}, 4096, [&](data::Bytes& part) {
            if (parts++ == 0)
                got = data::DecodeDataSetColumns(part);
            else
                data::AppendDataSetColumns(got, part.data(), part.size());
        });
        EXPECT_FALSE(q.Active());
        // Even a result with no rows sends one part, or the receiver would never learn the fields.
        EXPECT_GE(parts, 1);
        // The text with Kod > 5000 also begins with SELECT * but has no rows, hence the second
        // condition. For the computed column the number of parts is left open.
        if (std::string(sql).find("SELECT *") == 0 && want.Rows.Size() > 0) {
            EXPECT_GT(parts, 1); // typed columns go out as they are read
        }
        ASSERT_EQ(got.Fields.size(), want.Fields.size());
        for (std::size_t f = 0; f < want.Fields.size(); ++f) {
            EXPECT_EQ(got.Fields[f].Name, want.Fields[f].Name);
            EXPECT_EQ(got.Fields[f].Type, want.Fields[f].Type);
            // The size must match the whole result's, so appending has to raise the size of Name
            // when the long name arrives.
            EXPECT_EQ(got.Fields[f].Size, want.Fields[f].Size) << got.Fields[f].Name;
        }
        ASSERT_EQ(got.Indexes.size(), 1u);
        EXPECT_EQ(got.Indexes[0].Fields, "Name");
        // The loop below reads both sides by the same row numbers, so it may run only when the
        // counts agree.
        ASSERT_EQ(got.Rows.Size(), want.Rows.Size());
        // Differences are counted, so a mismatch over 3000 rows gives one failure and not
        // thousands.
        int differ = 0;
        for (std::size_t r = 0; r < want.Rows.Size(); ++r)
            for (std::size_t f = 0; f < want.Fields.size(); ++f)
                differ += got.Rows.Get(r, f) == want.Rows.Get(r, f) ? 0 : 1;
        EXPECT_EQ(differ, 0);
    }
}

// A part of other fields than those before is refused before anything is appended.
TEST_F(QueryTest, APartOfOtherFieldsIsRefused) {
    s.Db().ExecuteScript("CREATE TABLE DBPelva.Q(A VARCHAR(4), B INTEGER);"
                         "INSERT INTO DBPelva.Q VALUES ('x', 1);");
    Query q(s);
    q.SetSQL("SELECT A, B FROM DBPelva.Q");
    data::DataSetColumns got = data::DecodeDataSetColumns(q.SaveResultToBytes({}));
    // The same fields in another order, one field fewer, and the same names with B no longer an
    // integer: names, count and types must all agree.
    for (const char* other : {"SELECT B, A FROM DBPelva.Q", "SELECT A FROM DBPelva.Q",
                              "SELECT A, B * 1.5 AS B FROM DBPelva.Q"}) {
        q.SetSQL(other);
        const data::Bytes part = q.SaveResultToBytes({});
        EXPECT_THROW(data::AppendDataSetColumns(got, part.data(), part.size()), core::Error)
            << other;
        // The same columns serve all three attempts, so the count staying at 1 shows that a
        // refused part leaves no rows behind.
        EXPECT_EQ(got.Rows.Size(), 1u);
    }
}

} // namespace query_test
