// The checks of a document's accounting date on the days at the edges of a year and of a month
// (the first and the last day of a year, 28 February, 29 February of a leap year, the 31st of a
// month), on both roads: the allowed period, the VAT period that holds the date, a closed VAT
// period and a missing one. The firm is one made in 2027: its allowed period is the year, its
// VAT periods the months of 2027 and 2028.
#include <gtest/gtest.h>

#include <string>

#include "common/ClientSession.h"
#include "common/PeriodCheck.h"
#include "common/VatPeriods.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "testing/FirmModes.h"

namespace common {
namespace period_days_test {

constexpr int kInvalidDate = -1;
constexpr int kOutside = -999;
constexpr int kNoVatPeriod = -99999;

constexpr const char* kMenuRow =
    "Разрешеният период се променя от менюто \"4. Картотеки и настройки\" - \"802. Фирма, "
    "сметкоплан и настройки\" - \"855. Счетоводна година и разрешен период\".";

// The refusal of a date without a VAT period, and where the periods are entered.
constexpr const char* kNoVatPeriodRefusal =
    "Несъществуващ период по ЗДДС!\r\r\nПериодите по ЗДДС се въвеждат от менюто \"4. "
    "Картотеки и настройки\" - \"801. Счетоводни номенклатури\" - \"875. Периоди по ЗДДС\".";

class PeriodDays : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        Exec("DELETE FROM DBSys.DDS_Period");
        for (int year : {2027, 2028})
            AddVatPeriods(year);
        Allow(core::EncodeDate(2027, 1, 1), core::EncodeDate(2027, 12, 31));
    }
    // The months of the year as VAT periods, as a new firm's are written.
    void AddVatPeriods(int year) {
        for (int m = 1; m <= 12; ++m)
            Exec("INSERT INTO DBSys.DDS_Period VALUES (" + std::to_string(year) + ", " +
                 std::to_string(m) + ", '" + core::ToIsoDate(core::EncodeDate(year, m, 1)) +
                 "', '" + core::ToIsoDate(core::EncodeDate(year, m, core::DaysInMonth(year, m))) +
                 "')");
    }
    static void Allow(core::DateTime from, core::DateTime to) {
        CurrentSession().WorkPeriodStart = from;
        CurrentSession().WorkPeriodEnd = to;
    }
    // The next message answered as a user who changes nothing: OK on a warning, No on the
    // question that server mode asks the administrator.
    void Decline() { driver_.OnModal("MessageForm", driver_.PressButton(Local() ? "OK" : "No")); }
};

TEST_P(PeriodDays, TheDayIsCheckedAgainstTheAllowedPeriodAndFindsItsVatMonth) {
    const struct {
        const char* Date;
        int AllowedYear; // the allowed period is this whole year
        bool Allowed;
        int VatPeriod; // the VAT month that holds the date, kOutside when none
    } cases[] = {
        {"01.01.2027", 2027, true, 1},         // the first day of a year
        {"31.12.2026", 2027, false, kOutside}, // the day before, in the year before
        {"31.12.2027", 2027, true, 12},        // the last day of a year
        {"01.01.2028", 2027, false, 1},        // the day after, in the next year
        {"28.02.2027", 2027, true, 2},         // 28 February of a common year
        {"01.03.2027", 2027, true, 3},         // its next day
        {"28.02.2028", 2028, true, 2},         // a leap year: 28 and 29 February, then March
        {"29.02.2028", 2028, true, 2},         {"01.03.2028", 2028, true, 3},
        {"31.01.2027", 2027, true, 1}, // the 31st of a month, and the first of the next
        {"01.02.2027", 2027, true, 2},         {"31.03.2028", 2028, true, 3},
        {"31.08.2028", 2028, true, 8},         {"31.10.2027", 2027, true, 10},
        {"31.12.2028", 2028, true, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Date);
        Allow(core::EncodeDate(c.AllowedYear, 1, 1), core::EncodeDate(c.AllowedYear, 12, 31));
        const std::size_t before = driver_.Messages().size();
        const bool allowed = c.Allowed;
        if (!allowed) {
            Decline();
            Decline();
        }
        EXPECT_EQ(CheckAllowedPeriod(c.Date), allowed);
        int id = 0;
        EXPECT_EQ(CheckAccountingPeriod(c.Date, id, true), allowed);
        EXPECT_EQ(id, allowed ? c.VatPeriod : kOutside);
        EXPECT_EQ(FindVatPeriod(core::StrToDate(c.Date)), c.VatPeriod);
        EXPECT_EQ(driver_.PendingAnswers(), 0);
        if (allowed) {
            EXPECT_EQ(driver_.Messages().size(), before);
            continue;
        }
        ASSERT_EQ(driver_.Messages().size(), before + 2);
        const std::string year = std::to_string(c.AllowedYear);
        const std::string& text = driver_.Messages().back().Text;
        EXPECT_NE(text.find("Неразрешен счетоводен период!"), std::string::npos) << text;
        EXPECT_NE(text.find("01.01." + year + " г. - 31.12." + year + " г."), std::string::npos)
            << text;
        EXPECT_NE(text.find(kMenuRow), std::string::npos) << text;
    }
}

TEST_P(PeriodDays, ADayThatIsNoDateIsRefusedAsSuch) {
    for (const char* date :
         {"29.02.2027", "31.04.2027", "31.06.2028", "32.12.2027", "00.01.2028", "29.02.2100"}) {
        SCOPED_TRACE(date);
        int id = 0;
        EXPECT_FALSE(CheckAccountingPeriod(date, id, true));
        EXPECT_EQ(id, kInvalidDate);
        EXPECT_EQ(driver_.LastMessage(), "Некоректно въведена дата");
    }
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// December closed, and January of the year before: each refuses its own month only.
TEST_P(PeriodDays, AClosedMonthRefusesItsOwnYearOnly) {
    Exec("INSERT INTO DBSys.DDSFINISH (God, Mes, Data, Sar1, Sar2) VALUES (2027, 12, "
         "'2028-01-14', 3, 4), (2027, 1, '2027-02-14', 1, 2)");
    Allow(core::EncodeDate(2027, 1, 1), core::EncodeDate(2028, 12, 31));
    const struct {
        const char* Date;
        bool Closed;
    } cases[] = {
        {"31.12.2027", true},  {"01.12.2027", true}, {"30.11.2027", false}, {"01.01.2028", false},
        {"31.01.2028", false}, {"31.01.2027", true}, {"01.02.2027", false}, {"31.12.2028", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Date);
        int id = 0;
        EXPECT_TRUE(CheckAccountingPeriod(c.Date, id, false));
        EXPECT_EQ(CheckAccountingPeriod(c.Date, id, true), !c.Closed);
        EXPECT_EQ(id, c.Closed ? kNoVatPeriod : core::DecodeDate(core::StrToDate(c.Date)).month);
    }
    EXPECT_EQ(driver_.LastMessage(), "Приключен ДДС период архивен № 1 - 2 от дата:14.02.2027");
}

// The allowed period moved back to last December, which has no VAT period: refused in local
// mode; in server mode the administrator is offered the month, up to its last day, and it is
// made.
TEST_P(PeriodDays, AMonthWithoutVatPeriodIsRefusedOrMadeUpToItsLastDay) {
    Exec("DELETE FROM DBSys.DDS_Period WHERE PYear = 2028 AND PID = 2");
    Allow(core::EncodeDate(2026, 12, 1), core::EncodeDate(2028, 12, 31));
    const struct {
        const char* Date;
        const char* Offered;
        const char* Made;
    } cases[] = {
        {"31.12.2026", "01.12.2026 - 31.12.2026", "2026-12-01/2026-12-31"},
        {"01.12.2026", nullptr, nullptr}, // made by the row before
        {"29.02.2028", "01.2.2028 - 29.2.2028", "2028-02-01/2028-02-29"},
        {"01.02.2028", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Date);
        int id = 0;
        const int month = core::DecodeDate(core::StrToDate(c.Date)).month;
        if (Local()) {
            driver_.OnModal("MessageForm", driver_.PressButton("OK"));
            EXPECT_FALSE(CheckAccountingPeriod(c.Date, id, true));
            EXPECT_EQ(id, kNoVatPeriod);
            EXPECT_EQ(driver_.LastMessage(), kNoVatPeriodRefusal);
            continue;
        }
        if (c.Offered != nullptr) {
            driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
            driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        }
        const std::size_t before = driver_.Messages().size();
        EXPECT_TRUE(CheckAccountingPeriod(c.Date, id, true));
        EXPECT_EQ(id, month);
        if (c.Offered == nullptr) {
            EXPECT_EQ(driver_.Messages().size(), before);
            continue;
        }
        ASSERT_EQ(driver_.Messages().size(), before + 2);
        EXPECT_EQ(driver_.Messages()[before].Text,
                  std::string("Несъществуващ период по ЗДДС!\r\nЖелаете ли да съдадете период: ") +
                      c.Offered);
        EXPECT_EQ(Value("SELECT PStart || '/' || PFinish FROM DBSys.DDS_Period WHERE PYear = ? "
                        "AND PID = ?",
                        {core::DecodeDate(core::StrToDate(c.Date)).year, month})
                      .AsString(),
                  c.Made);
    }
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

PELVA_BOTH_MODES(PeriodDays);

} // namespace period_days_test
} // namespace common
