// The test day and the main function of the test programs.
#include "testing/day/TestDay.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "platform/core/Format.h"

namespace testkit {

core::DateTime TestDayStart() {
    return core::EncodeDateTime(kTestYear, kTestMonth, kTestDayOfMonth, 10, 0, 0, 0);
}

core::DateTime Today() {
    return core::Date();
}

core::DateTime Now() {
    return core::Now();
}

std::string TodayText() {
    return core::DateToStr(core::Date());
}

} // namespace testkit

int main(int argc, char** argv) {
    static core::ShiftedClock clock(testkit::TestDayStart());
    core::SetDefaultClock(&clock);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
