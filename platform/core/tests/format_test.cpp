// Number and date patterns, money text and text-to-value conversions under the process settings,
// unaffected by the machine's locale.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>

#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"

namespace core {
namespace format_test {

// Restores the process settings and clock a test changes.
class FormatTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = ProcessFormatSettings();
        SetClock(&clock_);
    }
    void TearDown() override {
        ProcessFormatSettings() = saved_;
        SetClock(nullptr);
    }
    ManualClock clock_{DateTime(43621.5)}; // 05.06.2019 12:00
    FormatSettings saved_;
};

TEST_F(FormatTest, ProcessSettingsAtStart) {
    const FormatSettings& fs = ProcessFormatSettings();
    EXPECT_EQ(fs.CurrencyString, "лв");
    EXPECT_EQ(fs.CurrencyFormat, 3);
    EXPECT_EQ(fs.NegCurrFormat, 8);
    EXPECT_EQ(fs.CurrencyDecimals, 2);
    EXPECT_EQ(fs.DateSeparator, '.');
    EXPECT_EQ(fs.ShortDateFormat, "dd.MM.yyyy");
    EXPECT_EQ(fs.LongDateFormat, "dd.MM.yyyy");
    EXPECT_EQ(fs.DecimalSeparator, '.');
    EXPECT_EQ(fs.ThousandSeparator, ' ');
    EXPECT_EQ(fs.ShortTimeFormat, "HH:mm");
    EXPECT_EQ(fs.LongTimeFormat, "HH:mm:ss");
}

TEST_F(FormatTest, SetDotFormatSettingsPutsBackThePointAndTheDateForm) {
    FormatSettings& fs = ProcessFormatSettings();
    fs.DecimalSeparator = ',';
    fs.ThousandSeparator = '.';
    fs.DateSeparator = '/';
    fs.ShortDateFormat = "M/d/yyyy";
    SetDotFormatSettings();
    EXPECT_EQ(fs.DecimalSeparator, '.');
    EXPECT_EQ(fs.ThousandSeparator, ' ');
    EXPECT_EQ(fs.DateSeparator, '.');
    EXPECT_EQ(fs.ShortDateFormat, "dd.mm.yyyy");
    EXPECT_EQ(DateToStr(DateTime(43621)), "05.06.2019");
    EXPECT_EQ(StrToFloat("1.5"), 1.5);
    EXPECT_EQ(FormatFloat("#,##0.00", 1234.5), "1 234.50");
}

TEST_F(FormatTest, DotFormatSettingsKeepThePointWhateverTheProcessSettings) {
    FormatSettings& fs = ProcessFormatSettings();
    fs.DecimalSeparator = ',';
    fs.DateSeparator = '/';
    fs.ShortDateFormat = "M/d/yyyy";
    const FormatSettings& dot = DotFormatSettings();
    EXPECT_EQ(FloatToStr(1234.5, dot), "1234.5");
    EXPECT_EQ(FormatFloat("0.00", 2.5, dot), "2.50");
    EXPECT_EQ(StrToFloat("1.25", dot), 1.25);
    EXPECT_EQ(DateToStr(DateTime(43621), dot), "05.06.2019");
    EXPECT_EQ(FloatToStr(1234.5), "1234,5");
    EXPECT_EQ(DotFloatToStr(1234.5), "1234.5");
    EXPECT_EQ(DotFloatToStr(Currency::FromDouble(-0.125)), "-0.125");
}

TEST_F(FormatTest, FormatFloatPatterns) {
    struct Case {
        const char* pattern;
        double value;
        const char* expected;
    } cases[] = {
        {"#,##0.00", -1234.5, "-1 234.50"},
        {"#0", 12.6, "13"},
        {"0.000", 2, "2.000"},
        {"#,##0", 1234567, "1 234 567"},
        {"#,##0", -1234567.5, "-1 234 568"},
        {"#,##0.00", 0, "0.00"},
        {"#,##0.00", 999.995, "1 000.00"},
        {"#,##0.00", 123, "123.00"},
        {"0.00", 1.005, "1.01"},
        {"0.00", 2.675, "2.68"},
        {"0.00", -2.675, "-2.68"},
        {"0.00", 0.1 + 0.2, "0.30"},
        {"0.00", -0.001, "0.00"},
        {"0.00", -0.005, "-0.01"},
        {"0", -0.4, "0"},
        {"0", 0.5, "1"},
        {"0", 2.5, "3"},
        {"0", -0.5, "-1"},
        {"#", 0, ""},
        {"#.##", 0.5, ".5"},
        {"0.##", 1, "1"},
        {"0.##", 1.5, "1.5"},
        {"0.0#", 1.5, "1.5"},
        {"0.0#", 1.25, "1.25"},
        {"0.0#", 1, "1.0"},
        {"000", 7, "007"},
        {"##.00", 0.5, ".50"},
        {"##.00", 1234.5, "1234.50"},
        {"#0.00", 1234.5, "1234.50"},
        {"# ##0.00", 1234.5, "1 234.50"},
        {"# ##0.0000", -1234567.12345, "-1 234 567.1235"},
        {"# ###", 1234567, "1 234 567"},
        {"# ###", 0, ""},
        {"# ###.", 1234, "1 234"},
        {"# ###.00", 12.5, "12.50"},
        {"# ### ##0", 5, "5"},
        {"# ### ##0", 1234567.4, "1 234 567"},
        {"#,##0.", 1234.6, "1 235"},
        {"#,##0.00000", 1.000005, "1.00001"},
        {"0.00%", 25, "25.00%"},
        {"00-00", 1234, "12-34"},
        {"00-00", 123456, "1234-56"},
        {"0.00 лв", 3, "3.00 лв"},
        {"0.00 'лв.'", 3, "3.00 лв."},
        {"\"#\"0", 5, "#5"},
        {"'0.00'0", 5, "0.005"},
        {"0.00;(0.00)", -5, "(5.00)"},
        {"0.00;(0.00)", 5, "5.00"},
        {"0.00;(0.00);'нула'", 0, "нула"},
        {"0.00;(0.00);нула", -0.001, "нула"},
        {"0.00;;нула", -5, "-5.00"},
        {"0.00E+00", 1234.5, "1.23E+03"},
        {"0.00E-00", 1234.5, "1.23E03"},
        {"0.00E+00", -0.00012345, "-1.23E-04"},
        {"0.00E+00", 9.999, "1.00E+01"},
        {"00.0E+0", 1234.5, "12.3E+2"},
        {"0.0E+0", 0, "0.0E+0"},
        {"#,##0.00", 1e20, "1E20"},
        {"", 0.1, "0.1"},
        {"0.00", NAN, "NAN"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFloat(c.pattern, c.value), c.expected)
            << "pattern \"" << c.pattern << "\" value " << c.value;
}

TEST_F(FormatTest, FormatFloatOfCurrencyIsExact) {
    EXPECT_EQ(FormatFloat("#,##0.00", Currency::FromRaw(-12345000)), "-1 234.50");
    EXPECT_EQ(FormatFloat("0.00", Currency::FromRaw(10050)), "1.01");
    EXPECT_EQ(
        FormatFloat("#,##0.0000", Currency::FromRaw(std::numeric_limits<std::int64_t>::max())),
        "922 337 203 685 477.5807");
    EXPECT_EQ(FormatFloat("0.00", Currency::FromRaw(-49)), "0.00");
}

TEST_F(FormatTest, FormatFloatUsesTheGivenSeparators) {
    FormatSettings fs;
    fs.DecimalSeparator = ',';
    fs.ThousandSeparator = '.';
    EXPECT_EQ(FormatFloat("#,##0.00", 1234567.891, fs), "1.234.567,89");
}

TEST_F(FormatTest, FormatCurrencyPlacesTheCurrencyString) {
    EXPECT_EQ(FormatCurrency(-1.0), "-1.00 лв");
    EXPECT_EQ(FormatCurrency(1234.5), "1 234.50 лв");
    EXPECT_EQ(FormatCurrency(0.0), "0.00 лв");
    EXPECT_EQ(FormatCurrency(-0.001), "0.00 лв");
    EXPECT_EQ(FormatCurrency(1.005), "1.01 лв");
    EXPECT_EQ(FormatCurrency(Currency::FromRaw(-12345678)), "-1 234.57 лв");
    EXPECT_EQ(FormatCurrency(Currency::FromRaw(50)), "0.01 лв");
    FormatSettings fs;
    fs.CurrencyFormat = 0;
    fs.NegCurrFormat = 0;
    fs.CurrencyString = "$";
    EXPECT_EQ(FormatCurrency(5.0, fs), "$5.00");
    EXPECT_EQ(FormatCurrency(-5.0, fs), "($5.00)");
}

TEST_F(FormatTest, FloatToStrGeneralFormat) {
    struct Case {
        double value;
        const char* expected;
    } cases[] = {
        {0.1, "0.1"},
        {0, "0"},
        {-1.5, "-1.5"},
        {100, "100"},
        {1e20, "1E20"},
        {1e15, "1E15"},
        {123456789012345, "123456789012345"},
        {0.00001, "0.00001"},
        {0.000001, "1E-6"},
        {2.5e-7, "2.5E-7"},
        {1.0 / 3, "0.333333333333333"},
        {0.1 + 0.2, "0.3"},
        {-1.23456789012345678e20, "-1.23456789012346E20"},
        {1234.5678, "1234.5678"},
        {NAN, "NAN"},
        {INFINITY, "INF"},
        {-INFINITY, "-INF"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FloatToStr(c.value), c.expected) << c.value;
}

TEST_F(FormatTest, StrToFloat) {
    struct Case {
        const char* text;
        double value;
    } good[] = {
        {"1.5", 1.5},  {" 1.5 ", 1.5},    {"-2", -2},  {"+3", 3},
        {"1e3", 1000}, {"1.5E-2", 0.015}, {".5", 0.5}, {"5.", 5},
        {"1e-400", 0}, {"0.1", 0.1},      {"-0", 0},   {"123456789012345678", 123456789012345678.0},
    };
    for (const auto& c : good)
        EXPECT_EQ(StrToFloat(c.text), c.value) << c.text;
    for (const char* bad : {"", " ", "1,5", "1 000", "abc", "1e", "-", ".", "1.2.3", "1e400", "--1",
                            "1e5x", "0x10", "inf", "nan"})
        EXPECT_FALSE(TryStrToFloat(bad)) << bad;
    try {
        StrToFloat("12a");
        ADD_FAILURE() << "no exception";
    } catch (const ConversionError& e) {
        EXPECT_NE(e.Message().find("'12a'"), std::string::npos) << e.Message();
    }
    FormatSettings comma;
    comma.DecimalSeparator = ',';
    EXPECT_EQ(StrToFloat("1,5", comma), 1.5);
    EXPECT_FALSE(TryStrToFloat("1.5", comma));
}

TEST_F(FormatTest, Integers) {
    EXPECT_EQ(IntToStr(-42), "-42");
    EXPECT_EQ(IntToStr(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    struct Case {
        const char* text;
        int value;
    } good[] = {
        {"12", 12},
        {" 12", 12},
        {"-2147483648", -2147483647 - 1},
        {"2147483647", 2147483647},
        {"+7", 7},
        {"$FF", 255},
        {"0x10", 16},
        {"-$10", -16},
        {"$FFFFFFFF", -1},
        {"007", 7},
    };
    for (const auto& c : good)
        EXPECT_EQ(StrToInt(c.text), c.value) << c.text;
    for (const char* bad : {"", "12 ", "2147483648", "-2147483649", "-", "1.0", "abc", "$", "1e3",
                            "$100000000", "99999999999999999999"})
        EXPECT_FALSE(TryStrToInt(bad)) << bad;
    EXPECT_THROW(StrToInt("1x"), ConversionError);
    EXPECT_EQ(StrToInt64("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(StrToInt64("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(StrToInt64("4294967296"), 4294967296LL);
    EXPECT_FALSE(TryStrToInt64("9223372036854775808"));
    EXPECT_THROW(StrToInt64("1.5"), ConversionError);
}

TEST_F(FormatTest, FormatDateTimePatterns) {
    const DateTime v = EncodeDateTime(2019, 6, 5, 14, 3, 7, 45);
    struct Case {
        const char* pattern;
        const char* expected;
    } cases[] = {
        {"dd.MM.yyyy", "05.06.2019"},
        {"dd.mm.yyyy", "05.06.2019"},
        {"DD.MM.YYYY", "05.06.2019"},
        {"d.m.yy", "5.6.19"},
        {"HH:mm", "14:03"},
        {"HH:mm:ss", "14:03:07"},
        {"dd.MM.yyyy HH:MM", "05.06.2019 14:03"},
        {"hh 'ч.' mm 'мин.'", "14 ч. 03 мин."},
        {"hh:nn:ss.zzz", "14:03:07.045"},
        {"h:n:s.z", "14:3:7.45"},
        {"dddd, d mmmm yyyy", "сряда, 5 юни 2019"},
        {"ddd, dd mmm", "ср, 05 юни"},
        {"h:nn am/pm", "2:03 pm"},
        {"h:nn AM/PM", "2:03 PM"},
        {"h a/p", "2 p"},
        {"hh ampm", "02 PM"},
        {"yyyy/mm/dd", "2019.06.05"},
        {"'Дата:' dd.mm.yyyy 'г.'", "Дата: 05.06.2019 г."},
        {"\"d\"d", "d5"},
        {"ddddd", "05.06.2019"},
        {"c", "05.06.2019 14:03:07"},
        {"", "05.06.2019 14:03:07"},
        {"t", "14:03"},
        {"tt", "14:03:07"},
        {"MMdd", "0605"},
        {"Дата dd", "Дата 05"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatDateTime(c.pattern, v), c.expected) << "pattern \"" << c.pattern << "\"";
    EXPECT_EQ(FormatDateTime("n мин. ss сек.", EncodeTime(0, 2, 5)), "2 мин. 05 сек.");
    EXPECT_EQ(FormatDateTime("h:nn am/pm", EncodeTime(0, 30, 0)), "12:30 am");
    EXPECT_EQ(FormatDateTime("c", DateTime(43621)), "05.06.2019");
    EXPECT_EQ(FormatDateTime("dd.mm.yyyy hh:nn", DateTime(-1.25)), "29.12.1899 06:00");
}

TEST_F(FormatTest, DateTextShortcuts) {
    const DateTime v = EncodeDateTime(2019, 6, 5, 14, 3, 7);
    EXPECT_EQ(DateToStr(v), "05.06.2019");
    EXPECT_EQ(TimeToStr(v), "14:03:07");
    EXPECT_EQ(DateTimeToStr(v), "05.06.2019 14:03:07");
    EXPECT_EQ(DateTimeToStr(DateOf(v)), "05.06.2019");
}

TEST_F(FormatTest, StrToDate) {
    struct Case {
        const char* text;
        DateParts date;
    } good[] = {
        {"05.06.2019", {2019, 6, 5}}, {"5.6.2019", {2019, 6, 5}},    {" 5.6.2019 ", {2019, 6, 5}},
        {"5.6.19", {2019, 6, 5}},     {"5.6.69", {1969, 6, 5}},      {"5.6.68", {2068, 6, 5}},
        {"5.6", {2019, 6, 5}},        {"29.02.2020", {2020, 2, 29}}, {"1.1.0019", {19, 1, 1}},
    };
    for (const auto& c : good)
        EXPECT_EQ(StrToDate(c.text), EncodeDate(c.date.year, c.date.month, c.date.day)) << c.text;
    for (const char* bad : {"", "31.02.2019", "05/06/2019", "05.06.2019x", "05.06.", "32.01.2019",
                            "5", "05.06.2019 14:00", "a.b.c", "05.06.20190"})
        EXPECT_FALSE(TryStrToDate(bad)) << bad;
    try {
        StrToDate("30.02.2019");
        ADD_FAILURE() << "no exception";
    } catch (const ConversionError& e) {
        EXPECT_NE(e.Message().find("30.02.2019"), std::string::npos);
    }
    // The order follows the short date format.
    FormatSettings us;
    us.ShortDateFormat = "M/d/yyyy";
    us.DateSeparator = '/';
    EXPECT_EQ(StrToDate("6/5/2019", us), EncodeDate(2019, 6, 5));
    // Round trip through the text form.
    for (double serial : {0.0, 43621.0, -1.0, 2958465.0, 36585.0})
        EXPECT_EQ(StrToDate(DateToStr(DateTime(serial))).value, serial);
}

TEST_F(FormatTest, StrToTimeAndDateTime) {
    EXPECT_EQ(StrToTime("14:03"), EncodeTime(14, 3, 0));
    EXPECT_EQ(StrToTime("14:03:07"), EncodeTime(14, 3, 7));
    EXPECT_EQ(StrToTime("14:03:07.5"), EncodeTime(14, 3, 7, 500));
    EXPECT_EQ(StrToTime("2:03 PM"), EncodeTime(14, 3, 0));
    EXPECT_EQ(StrToTime("12:00 am"), EncodeTime(0, 0, 0));
    for (const char* bad : {"24:00", "14", "14:60", "13:00 PM", "14:03:07 x", ""})
        EXPECT_FALSE(TryStrToTime(bad)) << bad;

    EXPECT_EQ(StrToDateTime("05.06.2019 14:03:07"), EncodeDateTime(2019, 6, 5, 14, 3, 7));
    EXPECT_EQ(StrToDateTime(" 05.06.2019  14:03 "), EncodeDateTime(2019, 6, 5, 14, 3, 0));
    EXPECT_EQ(StrToDateTime("05.06.2019"), EncodeDate(2019, 6, 5));
    EXPECT_EQ(StrToDateTime("14:03"), EncodeTime(14, 3, 0));
    for (const char* bad : {"05.06.2019x14:03", "05.06.2019 25:00", "05.06.2019 14:03 x", "x"})
        EXPECT_FALSE(TryStrToDateTime(bad)) << bad;
    EXPECT_THROW(StrToDateTime("31.04.2019 10:00"), ConversionError);
    const DateTime v = EncodeDateTime(2019, 6, 5, 14, 3, 7);
    EXPECT_EQ(StrToDateTime(DateTimeToStr(v)), v);
}

// A C++ locale whose numbers use a decimal comma and a point for thousands.
struct CommaNumpunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

TEST_F(FormatTest, ResultsDoNotDependOnTheMachineLocale) {
    auto sample = [] {
        std::vector<std::string> out;
        out.push_back(FormatFloat("#,##0.00", -1234.5));
        out.push_back(FormatFloat("0.000E+00", 1234.5));
        out.push_back(FloatToStr(1.5));
        out.push_back(FloatToStr(1e-7));
        out.push_back(FormatCurrency(-1.0));
        out.push_back(FloatToStr(StrToFloat("1.5")));
        out.push_back(TryStrToFloat("1,5") ? "comma read" : "comma refused");
        out.push_back(FloatToStr(ParseAmount("1 234,56")));
        out.push_back(FloatToStr(ParseAmount("1,234.56")));
        out.push_back(DateToStr(DateTime(43621)));
        out.push_back(FormatDateTime("dddd d mmmm", DateTime(43621)));
        out.push_back(Currency::FromDouble(1.5).ToString(2));
        return out;
    };
    const std::vector<std::string> expected = {
        "-1 234.50",     "1.235E+03", "1.5",       "1E-7",       "-1.00 лв",    "1.5",
        "comma refused", "1234.56",   "999999999", "05.06.2019", "сряда 5 юни", "1.50"};
    ASSERT_EQ(sample(), expected);

    const std::string savedC = std::setlocale(LC_ALL, nullptr);
    const std::locale savedCpp;
    bool cLocaleSet = false;
    for (const char* name : {"bg_BG.UTF-8", "de_DE.UTF-8", "ru_RU.UTF-8", "fr_FR.UTF-8"}) {
        if (std::setlocale(LC_ALL, name) != nullptr) {
            cLocaleSet = true;
            break;
        }
    }
    if (cLocaleSet) {
        EXPECT_EQ(*std::localeconv()->decimal_point, ',');
    }
    std::locale::global(std::locale(std::locale::classic(), new CommaNumpunct));
    const std::vector<std::string> underComma = sample();
    std::locale::global(savedCpp);
    std::setlocale(LC_ALL, savedC.c_str());
    EXPECT_EQ(underComma, expected);
    if (!cLocaleSet)
        std::cout << "[ note ] no comma-decimal C locale installed; C++ locale only\n";
}

} // namespace format_test
} // namespace core
