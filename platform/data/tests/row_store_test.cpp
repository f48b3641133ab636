// Rows held by column: every kind of cell reads back as it was written, a column meeting a value
// of another kind keeps it, cells compare as values do, and a dataset's rows handed out by
// reference stay valid as the callers rely on.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/DateTime.h"
#include "platform/data/MemTable.h"
#include "platform/data/RowStore.h"

namespace data {
namespace row_store_test {

std::vector<FieldDef> AllKinds() {
    return {{"S", FieldType::String, 30, false},    {"I", FieldType::Integer, 0, false},
            {"Flag", FieldType::Boolean, 0, false}, {"F", FieldType::Float, 0, false},
            {"C", FieldType::Currency, 0, false},   {"D", FieldType::Date, 0, false},
            {"B", FieldType::Blob, 0, false},       {"U", FieldType::Unknown, 0, false}};
}

TEST(RowStoreTest, EveryKindReadsBackAsWritten) {
    RowStore store;
    store.Reset(AllKinds());
    const std::string longText(300000, 'x'); // longer than an arena block
    const std::vector<RowStore::Row> rows = {
        {"Търговска фирма", std::int64_t{-9000000000000}, true, -1.25,
         core::Currency::FromRaw(-123456), core::EncodeDate(2019, 3, 15), Bytes{0, 255},
         Value("свободен")},
        {"", 0, false, 0.0, core::Currency(), core::DateTime(0), Bytes{}, Value(7)},
        {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value()},
        {longText, 1, Value(), 2.5},
    };
    for (const auto& r : rows)
        store.Append(r);
    ASSERT_EQ(store.Size(), rows.size());
    for (std::size_t k = 0; k < rows.size(); ++k)
        for (std::size_t i = 0; i < store.ColumnCount(); ++i) {
            const Value want = i < rows[k].size() ? rows[k][i] : Value();
            const Value got = store.Get(k, i);
            EXPECT_EQ(got.kind(), want.kind()) << k << "/" << i;
            EXPECT_EQ(got, want) << k << "/" << i;
            EXPECT_EQ(store.IsNull(k, i), want.IsNull()) << k << "/" << i;
        }
    // An empty text is not a null.
    std::string_view view;
    EXPECT_TRUE(store.TextView(1, 0, view));
    EXPECT_TRUE(view.empty());
    EXPECT_FALSE(store.TextView(2, 0, view));
}

TEST(RowStoreTest, RewritesAndValuesOfAnotherKindAreKept) {
    RowStore store;
    store.Reset({{"S", FieldType::String, 10, false}, {"I", FieldType::Integer, 0, false}});
    store.Append({"кратък", 1});
    store.Append({"втори", 2});
    store.SetCell(0, 0, Value("много по-дълъг текст от първия"));
    store.SetCell(1, 0, Value());
    EXPECT_EQ(store.Get(0, 0), Value("много по-дълъг текст от първия"));
    EXPECT_TRUE(store.IsNull(1, 0));
    // A text in a number column: the column keeps whole values from then on, earlier cells too.
    store.SetCell(1, 1, Value("2a"));
    EXPECT_EQ(store.Kind(1), Value::Kind::Null);
    EXPECT_EQ(store.Get(0, 1), Value(1));
    EXPECT_EQ(store.Get(1, 1), Value("2a"));
    const std::size_t r = store.Append({"трети", 3.5});
    EXPECT_EQ(store.Get(r, 1).kind(), Value::Kind::Float);
    // A column added later holds nulls for the rows there are.
    store.AddColumn(FieldType::Currency);
    EXPECT_TRUE(store.IsNull(0, 2) && store.IsNull(r, 2));
    store.SetCell(r, 2, Value(core::Currency::FromRaw(5)));
    EXPECT_EQ(store.Get(r, 2), Value(core::Currency::FromRaw(5)));
}

TEST(RowStoreTest, RowsAddedOneByOneReadBackAcrossTheirBatches) {
    RowStore store;
    store.Reset({{"S", FieldType::String, 10, false}, {"I", FieldType::Integer, 0, false}});
    // Past several batches of cells made ahead, a column added and one turned generic midway,
    // some rows by AddRows, texts shared with the row before across a batch's edge.
    const std::size_t rows = 5000;
    for (std::size_t r = 0; r < rows; ++r) {
        const std::size_t at = r % 7 == 3 ? store.AddRows(1) : store.AddRow();
        ASSERT_EQ(at, r);
        if (r % 3 == 0)
            store.SetInt(r, 1, static_cast<std::int64_t>(r));
        if (r % 5 == 0)
            store.SetText(r, 0, "ред", 6);
        else if (r % 5 == 1)
            store.CopyText(r, 0, r - 1);
        if (r == 1500)
            store.AddColumn(FieldType::Float);
        if (r >= 1500 && r % 2 == 0)
            store.SetDouble(r, 2, 0.5);
        if (r == 3000)
            store.SetCell(r, 1, Value("текст"));
    }
    ASSERT_EQ(store.Size(), rows);
    EXPECT_EQ(store.Kind(1), Value::Kind::Null);
    for (std::size_t r = 0; r < rows; ++r) {
        EXPECT_EQ(store.Get(r, 0), r % 5 <= 1 ? Value("ред") : Value()) << r;
        const Value i = r == 3000 ? Value("текст")
                                  : (r % 3 == 0 ? Value(static_cast<std::int64_t>(r)) : Value());
        EXPECT_EQ(store.Get(r, 1), i) << r;
        EXPECT_EQ(store.Get(r, 2), r >= 1500 && r % 2 == 0 ? Value(0.5) : Value()) << r;
    }
    // Emptied, the store takes rows again from none.
    store.Clear();
    EXPECT_EQ(store.AddRow(), 0u);
    EXPECT_TRUE(store.IsNull(0, 0) && store.IsNull(0, 1) && store.IsNull(0, 2));
}

TEST(RowStoreTest, CellsCompareAsValues) {
    const std::vector<std::pair<Value, Value>> pairs = {
        {Value(), Value()},       {Value(), Value("a")},     {Value("a"), Value()},
        {Value("a"), Value("b")}, {Value("ab"), Value("a")}, {Value("Ябълка"), Value("ябълка")},
        {Value("a"), Value("A")}, {Value(""), Value()},      {Value("x"), Value("x")},
    };
    for (bool ci : {false, true}) {
        RowStore store;
        store.Reset({{"S", FieldType::String, 10, false}});
        for (const auto& [a, b] : pairs) {
            const std::size_t x = store.Append({a});
            const std::size_t y = store.Append({b});
            const int want = Value::Compare(a, b, ci);
            EXPECT_EQ(store.Compare(x, y, 0, ci), want) << a.AsString() << " " << b.AsString();
            EXPECT_EQ(store.CompareTo(x, 0, b, ci), want) << a.AsString() << " " << b.AsString();
        }
    }
    RowStore numbers;
    numbers.Reset({{"F", FieldType::Float, 0, false}});
    numbers.Append({-1.5});
    numbers.Append({Value()});
    EXPECT_EQ(numbers.Compare(0, 1, 0, false), 1);
    EXPECT_EQ(numbers.CompareTo(0, 0, Value(std::int64_t{-1}), false), -1);
}

// Rows put in another order by runs keep every cell, nulls and texts shared with other rows too,
// in each kind of column; the cells made ahead stay null and take the next rows.
TEST(RowStoreTest, RowsReorderedByRunsKeepTheirCells) {
    RowStore store;
    store.Reset({{"S", FieldType::String, 10, false},
                 {"I", FieldType::Integer, 0, false},
                 {"F", FieldType::Float, 0, false},
                 {"G", FieldType::Integer, 0, false}});
    const std::size_t rows = 300; // past one word of null bits, within a batch made ahead
    const auto cell = [](std::size_t r, std::size_t c) {
        switch (c) {
        case 0:
            return r % 4 == 0 ? Value() : Value("ред " + std::to_string(r / 2));
        case 1:
            return r % 3 == 0 ? Value() : Value(static_cast<std::int64_t>(r));
        case 2:
            return r % 5 == 0 ? Value() : Value(r * 0.5);
        default:
            return r == 7 ? Value("текст") : Value(static_cast<std::int64_t>(r));
        }
    };
    for (std::size_t r = 0; r < rows; ++r) {
        store.AddRow();
        for (std::size_t c = 0; c < 4; ++c)
            if (c == 0 && r % 2 == 1 && r % 4 != 1)
                store.CopyText(r, 0, r - 1); // the same text as the row before
            else if (!cell(r, c).IsNull())
                store.SetCell(r, c, cell(r, c));
    }
    ASSERT_EQ(store.Kind(3), Value::Kind::Null);
    // The last 100 rows first, then rows 0..9, then the rest.
    store.Reorder({{200, 100}, {0, 10}, {10, 190}});
    std::vector<std::size_t> from;
    for (std::size_t r = 200; r < 300; ++r)
        from.push_back(r);
    for (std::size_t r = 0; r < 200; ++r)
        from.push_back(r);
    ASSERT_EQ(store.Size(), rows);
    for (std::size_t r = 0; r < rows; ++r)
        for (std::size_t c = 0; c < 4; ++c)
            EXPECT_EQ(store.Get(r, c), cell(from[r], c)) << r << "/" << c;
    const std::size_t next = store.AddRow();
    EXPECT_EQ(next, rows);
    for (std::size_t c = 0; c < 4; ++c)
        EXPECT_TRUE(store.IsNull(next, c)) << c;
}

// Two rows asked for one after the other are both still there (a sort's comparison), and a
// row's copy follows a post.
TEST(RowStoreTest, RowsHandedOutByReferenceStayValid) {
    MemTable t;
    t.AddFieldDef("Kod", FieldType::Integer);
    t.AddFieldDef("Ime", FieldType::String, 40);
    t.CreateDataSet();
    for (int i = 0; i < 10000; ++i)
        t.AppendRecord({i, "Клиент " + std::to_string(i)});
    const DataSet::Row& first = t.RowAt(0);
    for (int i = 1; i < 4000; ++i)
        EXPECT_EQ(t.RowAt(i)[0].AsInteger(), i);
    EXPECT_EQ(first[1].AsString(), "Клиент 0");
    const DataSet::Row& a = t.RowAt(5);
    const DataSet::Row& b = t.RowAt(6);
    EXPECT_EQ(a[0].AsInteger() + 1, b[0].AsInteger());

    t.SetRecNo(6);
    t.Edit();
    t.FieldByName("Ime").SetAsString("Преименуван клиент с много по-дълго име");
    t.Post();
    EXPECT_EQ(a[1].AsString(), "Преименуван клиент с много по-дълго име");
    EXPECT_EQ(t.ValueAt(5, 1), Value("Преименуван клиент с много по-дълго име"));
    EXPECT_EQ(t.FieldByName("Ime").AsString(), "Преименуван клиент с много по-дълго име");
    EXPECT_THROW(t.ValueAt(10000, 0), core::Error);
    EXPECT_THROW(t.ValueAt(0, 2), core::Error);
}

} // namespace row_store_test
} // namespace data
