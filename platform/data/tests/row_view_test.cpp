// The generated row views on a sample schema: values by name, the stored forms they read, the
// texts they write, and the refusal of a number that does not read.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/data/RowView.h"
#include "platform/data/tests/ViewSampleRowViews.h"

namespace data {
namespace row_view_test {

using view_sample::LineRow;
using view_sample::LineWriter;
using view_sample::ShortRow;

TEST(RowView, WritesEveryTypeAtItsPosition) {
    LineWriter w(8);
    w.SetName("Болт").SetQty(2.5).SetDone(true).SetWhen("15.03.2019");
    w.SetSmetkaPath({"304", {"1", "2", "", "", ""}}).SetAn5("9");
    w.AddExtra("a").AddExtra("b");
    EXPECT_EQ(w.TipRec(), 8);
    EXPECT_EQ(w.Sud(),
              "Болт\r\n2.5\r\n1\r\n304\r\n1\r\n2\r\n\r\n\r\n9\r\n15.03.2019\r\na\r\nb\r\n");
    EXPECT_THROW(w.AddExtra("c"), RowValueError);
    EXPECT_EQ(LineWriter().SetDone(false).Values()[2], "0");
    EXPECT_THROW(LineWriter(9), std::logic_error);
    EXPECT_EQ(ShortRow::kSize, 3u);
    const view_sample::ShortWriter shorter(w);
    EXPECT_EQ(shorter.TipRec(), 9);
    EXPECT_EQ(shorter.Sud(), "Болт\r\n2.5\r\n1\r\n");
    EXPECT_TRUE(LineRow::IsKind(7));
    EXPECT_FALSE(LineRow::IsKind(9));
}

TEST(RowView, ReadsTheStoredAndTheSentForms) {
    for (const char* sud :
         {"Болт@@1 234,5@@1@@304@@1@@@@@@@@@@15.03.2019@@x@@",
          "Болт\r\n1 234,5\r\n1\r\n304\r\n1\r\n\r\n\r\n\r\n\r\n15.03.2019\r\nx\r\n\r\n"}) {
        SCOPED_TRACE(sud);
        const auto r = LineRow::FromSud(7, 4, sud);
        EXPECT_EQ(r.Name(), "Болт");
        EXPECT_DOUBLE_EQ(r.Qty(), 1234.5);
        EXPECT_EQ(r.QtyText(), "1 234,5");
        EXPECT_TRUE(r.Done());
        EXPECT_EQ(r.SmetkaPath().Sm, "304");
        EXPECT_EQ(r.An1(), "1");
        EXPECT_EQ(r.When(), "15.03.2019");
        EXPECT_EQ(r.Extras(), (std::vector<std::string>{"x", ""}));
    }
    // A row read is changed by name, its values after the fixed ones kept.
    LineWriter changed(LineRow::FromSud(7, 4, "Болт@@1@@0@@304@@@@@@@@@@@@@@x"));
    changed.SetQty(3);
    EXPECT_EQ(changed.TipRec(), 7);
    EXPECT_EQ(changed.Values(),
              (std::vector<std::string>{"Болт", "3", "0", "304", "", "", "", "", "", "", "x"}));
    // A short row reads its missing values as empty: an empty number is 0, a flag false.
    const LineRow r(7, 1, {"a"});
    EXPECT_EQ(r.Qty(), 0);
    EXPECT_FALSE(r.Done());
    EXPECT_EQ(r.When(), "");
    EXPECT_TRUE(r.Extras().empty());
}

TEST(RowView, SudValuesSplitAtEverySeparator) {
    using V = std::vector<std::string>;
    const std::pair<const char*, V> cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a@@", {"a", ""}},
        {"a@@@@b", {"a", "", "b"}},
        {"@@", {"", ""}},
        {"a@b@", {"a@b@"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\nc", {"a", "b", "c"}},
        {"a\r\n\r\n", {"a", ""}},
        {"a@@b\r\nc", {"a", "b", "c"}},
        {"a@", {"a@"}},
        {"@@@@@@a\r", {"", "", "", "a"}},
    };
    // A reread view splits its row alike.
    LineRow r(7, 1, {});
    for (const auto& [sud, values] : cases) {
        EXPECT_EQ(SudValues(sud), values) << sud;
        r.Reread(7, 1, sud);
        EXPECT_EQ(r.Values(), values) << sud;
    }
    // A NUL within a stored text is a byte of its value.
    const std::string nul("a\0b@@c", 6);
    r.Reread(7, 1, nul);
    EXPECT_EQ(r.Values(), (V{std::string("a\0b", 3), "c"}));
    EXPECT_EQ(SudValues(nul), r.Values());
}

TEST(RowView, ARereadViewHoldsOnlyTheNewRowsValues) {
    std::vector<std::string> into = {"stale", "stale", "stale", "stale"};
    SudValuesInto("a@@@@b", into);
    EXPECT_EQ(into, (std::vector<std::string>{"a", "", "b"}));
    SudValuesInto("", into);
    EXPECT_TRUE(into.empty());
    // One view over rows one after another: a shorter row after a longer one lacks the values it
    // does not hold, and the kind and row number are the new row's.
    LineRow r(7, 1, {});
    r.Reread(7, 1, "дълго име@@12.5@@1@@411@@K1@@K2@@K3@@K4@@K5@@01.02.2024@@x@@y");
    EXPECT_EQ(r.Name(), "дълго име");
    EXPECT_EQ(r.Extras(), (std::vector<std::string>{"x", "y"}));
    r.Reread(8, 2, "b\r\n3\r\n");
    EXPECT_EQ(r.TipRec(), 8);
    EXPECT_EQ(r.RowNo(), 2);
    EXPECT_EQ(r.Name(), "b");
    EXPECT_EQ(r.Qty(), 3);
    EXPECT_FALSE(r.HasValue(LineRow::Field::Done));
    EXPECT_EQ(r.When(), "");
    EXPECT_TRUE(r.Extras().empty());
    EXPECT_EQ(r.Values(), SudValues("b\r\n3\r\n"));
}

TEST(RowView, NumbersReadAlikeInEveryStoredForm) {
    const std::pair<const char*, double> cases[] = {
        {"12.5", 12.5},
        {"-0.25", -0.25},
        {" 7 ", 7},
        {"1,5", 1.5},
        {"1 234,5", 1234.5},
        {"+3", 3},
        {"5.", 5},
        {".5", 0.5},
        {"1e3", 1000},
        {"-0", 0},
        {"0.1", 0.1},
        {"00012", 12},
        {"123456789.123456789", 123456789.123456789},
    };
    for (const auto& [text, want] : cases)
        EXPECT_EQ(LineRow(7, 1, {"a", text}).Qty(), want) << text;
    // A fraction too small for a double reads as 0, as in the other forms.
    EXPECT_EQ(LineRow(7, 1, {"a", "0." + std::string(400, '0') + "1"}).Qty(), 0);
}

TEST(RowView, RefusesANumberThatDoesNotReadNamingKindRowAndValue) {
    for (const char* text : {"1..2", "-", "12,5,0", "abc", "12abc", "nan", "inf", "-inf", "0x10"}) {
        const LineRow r(8, 3, {"a", text});
        try {
            (void)r.Qty();
            ADD_FAILURE() << text;
        } catch (const RowValueError& e) {
            EXPECT_EQ(e.Message(), std::string("Невалидно число \"") + text +
                                       "\" на ред 3, вид 8, стойност Qty");
        }
    }
}

TEST(RowView, RefusesANumberBeyondItsRangeAndReadsTheLargestThatFits) {
    for (const char* text : {"1e300", "1e12", "-1000000000000", "1e309"}) {
        const LineRow r(8, 2, {"a", text});
        try {
            (void)r.Qty();
            ADD_FAILURE() << text;
        } catch (const RowValueError& e) {
            EXPECT_NE(e.Message().find(std::string("\"") + text + "\""), std::string::npos);
            EXPECT_NE(e.Message().find("на ред 2, вид 8, стойност Qty"), std::string::npos);
        }
    }
    EXPECT_EQ(LineRow(8, 1, {"a", "999999999"}).Qty(), 999999999);
    EXPECT_EQ(LineRow(8, 1, {"a", "999999999999.99"}).Qty(), 999999999999.99);
    EXPECT_EQ(LineRow(8, 1, {"a", "-156"}).Qty(), -156);
}

TEST(RowView, APercentLiesBetweenZeroAndAHundred) {
    using view_sample::PricedRow;
    EXPECT_EQ(PricedRow(10, 1, {"1", "20"}).Discount(), 20);
    EXPECT_EQ(PricedRow(10, 1, {"1", "100"}).Discount(), 100);
    EXPECT_EQ(PricedRow(10, 1, {"1", ""}).Discount(), 0);
    for (const char* text : {"-1", "100.5", "150"})
        EXPECT_THROW((void)PricedRow(10, 4, {"1", text}).Discount(), RowValueError) << text;
}

TEST(RowView, CheckRowValuesReadsEveryNumberOfAKnownKind) {
    using view_sample::CheckRowValues;
    EXPECT_NO_THROW(CheckRowValues(10, 1, {"12.5", "20"}));
    EXPECT_NO_THROW(CheckRowValues(8, 1, {"текст", "3", "1", "304"}));
    // A kind the schema does not know is left to its reader.
    EXPECT_NO_THROW(CheckRowValues(99, 1, {"abc", "abc"}));
    try {
        CheckRowValues(10, 5, {"1", "250"});
        ADD_FAILURE();
    } catch (const RowValueError& e) {
        EXPECT_EQ(e.Message(), "Процентът \"250\" не е между 0 и 100 на ред 5, вид 10, стойност "
                               "Discount");
    }
    try {
        CheckRowValues(7, 6, {"болт", "1e300"});
        ADD_FAILURE();
    } catch (const RowValueError& e) {
        EXPECT_EQ(e.Message(), "Числото \"1e300\" е извън допустимите граници на ред 6, вид 7, "
                               "стойност Qty");
    }
}

} // namespace row_view_test
} // namespace data
