// Field values: conversions between kinds and the ordering indexes rely on.
#include <gtest/gtest.h>

#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/data/Value.h"

namespace data {
namespace value_test {

// Builds single Values from literals and checks what they convert to, when a conversion throws and
// how two of them compare. Null is lenient and reads as zero, empty or false, whereas text that is
// not a number is refused. Numbers of different kinds compare by value, while equality keeps text
// and null apart from them.
TEST(ValueTest, NullReadsAsZeroEmptyOrFalse) {
    const Value v;
    EXPECT_TRUE(v.IsNull());
    EXPECT_EQ(v.AsInteger(), 0);
    EXPECT_EQ(v.AsFloat(), 0.0);
    EXPECT_EQ(v.AsString(), "");
    EXPECT_FALSE(v.AsBoolean());
    EXPECT_EQ(v.AsCurrency().Raw(), 0);
    EXPECT_EQ(v.AsDateTime().value, 0.0);
}

TEST(ValueTest, TextConvertsToNumbersAndDates) {
    EXPECT_EQ(Value(" 42 ").AsInteger(), 42);
    EXPECT_EQ(Value("-7").AsLargeInt(), -7);
    EXPECT_DOUBLE_EQ(Value("12.5").AsFloat(), 12.5);
    // Raw holds ten-thousandths, so four decimals fit exactly: 12.3456 is 123456.
    EXPECT_EQ(Value("12.3456").AsCurrency().Raw(), 123456);
    EXPECT_EQ(Value("15.03.2019").AsDateTime(), core::EncodeDate(2019, 3, 15));
    EXPECT_EQ(Value("2019-03-15").AsDateTime(), core::EncodeDate(2019, 3, 15));
    EXPECT_TRUE(Value("True").AsBoolean());
    EXPECT_FALSE(Value("false").AsBoolean());
}

TEST(ValueTest, TextThatDoesNotConvertThrows) {
    EXPECT_THROW(Value("abc").AsInteger(), core::ConversionError);
    EXPECT_THROW(Value("12.5x").AsFloat(), core::ConversionError);
    EXPECT_THROW(Value("32.13.2019").AsDateTime(), core::ConversionError);
    // Empty text is not null: null reads as 0, but this throws.
    EXPECT_THROW(Value("").AsInteger(), core::ConversionError);
    // 2^40 does not fit in an int; it must throw, since keeping only the low 32 bits would give 0.
    EXPECT_THROW(Value(std::int64_t{1} << 40).AsInteger(), core::ConversionError);
}

// Only a tie goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4, but -2.6 is simply nearest
// to -3. Raw 25000 is 2.5 as well.
TEST(ValueTest, NumbersRoundHalfToEvenToIntegers) {
    EXPECT_EQ(Value(2.5).AsInteger(), 2);
    EXPECT_EQ(Value(3.5).AsInteger(), 4);
    EXPECT_EQ(Value(-2.6).AsInteger(), -3);
    EXPECT_EQ(Value(core::Currency::FromRaw(25000)).AsInteger(), 2);
}

TEST(ValueTest, TextForms) {
    EXPECT_EQ(Value(std::int64_t{-15}).AsString(), "-15");
    EXPECT_EQ(Value(2.5).AsString(), "2.5");
    EXPECT_EQ(Value(core::Currency::FromRaw(125000)).AsString(), "12.5");
    // The whole part is zero here, so the sign has to be written separately from it.
    EXPECT_EQ(Value(core::Currency::FromRaw(-5)).AsString(), "-0.0005");
    EXPECT_EQ(Value(core::EncodeDate(2019, 3, 5)).AsString(), "05.03.2019");
    EXPECT_EQ(Value(true).AsString(), "True");
    EXPECT_EQ(Value(Bytes{'a', 'b'}).AsString(), "ab");
}

TEST(ValueTest, EqualityAcrossNumberKinds) {
    EXPECT_EQ(Value(2), Value(2.0));
    EXPECT_EQ(Value(2), Value(core::Currency::FromInt(2)));
    EXPECT_NE(Value(2), Value("2"));
    EXPECT_NE(Value(), Value(0));
    EXPECT_EQ(Value(), Value());
    EXPECT_EQ(Value("абв"), Value("абв"));
}

TEST(ValueTest, CompareOrdersNullFirstAndNumbersByValue) {
    EXPECT_LT(Value::Compare(Value(), Value(-5)), 0);
    EXPECT_LT(Value::Compare(Value(1), Value(1.5)), 0);
    // Raw 10001 is 1.0001, just above 1.
    EXPECT_GT(Value::Compare(Value(core::Currency::FromRaw(10001)), Value(1)), 0);
    // Exact at the edges of 64 bits, where a double would lose the difference.
    EXPECT_LT(Value::Compare(Value(std::int64_t{9007199254740993}),
                             Value(std::int64_t{9007199254740994})),
              0);
    EXPECT_EQ(Value::Compare(Value(5), Value(5.0)), 0);
}

TEST(ValueTest, CompareTextsByBytesOrWithoutCase) {
    EXPECT_NE(Value::Compare(Value("Петров"), Value("петров")), 0);
    EXPECT_EQ(Value::Compare(Value("Петров"), Value("петров"), true), 0);
    // Without case, в against г decides; by bytes the capital А would come first and reverse the
    // result.
    EXPECT_LT(Value::Compare(Value("абв"), Value("АБГ"), true), 0);
    EXPECT_LT(Value::Compare(Value("zeta"), Value("алфа"), true), 0); // Latin before Cyrillic
    EXPECT_LT(Value::Compare(Value("ab"), Value("abc")), 0);
}

} // namespace value_test
} // namespace data
