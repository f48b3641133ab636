// BULSTAT/EIK and EGN check digits.
#include <gtest/gtest.h>

#include "common/IdentityNumbers.h"

namespace common {
namespace {

struct Case {
    const char* text;
    bool valid;
};

TEST(IdentityNumbers, Bulstat) {
    for (const Case& c : {
             Case{"123456786", true},
             Case{"123456787", false},
             Case{"  123456786 ", true}, // blanks around are ignored
             Case{"1234 56786", false},  // blanks inside are not
             Case{"100000086", true},    // the first sum leaves 10: second weights
             Case{"100000550", true},    // both leave 10: the check digit is 0
             Case{"100000556", false},
             Case{"000000000", false}, // reads as 0
             Case{"", false},
             Case{"12345678", false}, // 8 digits
             Case{"12345678A", false},
             Case{"1234567860000", true}, // branch part 0000: the nine-digit check alone
             Case{"1234567850000", false},
             Case{"1234567861237", true}, // both checks pass
             Case{"1234567864568", true},
             Case{"1234567860001", true},
             Case{"1234567861236", false}, // wrong branch digit
             Case{"1234567801236", false}, // right branch digit, wrong ninth digit
             Case{"12345678612370", false},
         }) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsValidBulstat(c.text), c.valid);
    }
}

TEST(IdentityNumbers, Egn) {
    for (const Case& c : {
             Case{"8801011235", true},
             Case{"8801011234", false},
             Case{" 8801011235 ", true},
             Case{"8801010060", true}, // the sum leaves 10: the check digit is 0
             Case{"0041010018", true}, // year pair 00
             Case{"0001010019", true},
             Case{"8800011230", false}, // month pair 00
             Case{"8801001237", false}, // day pair 00
             Case{"0000000000", false},
             Case{"880101123A", false}, // a letter: invalid, no exception
             Case{"88O1011235", false},
             Case{"880101123", false},
             Case{"88010112355", false},
             Case{"8801 11235", false},
             Case{"", false},
         }) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsValidEGN(c.text), c.valid);
    }
}

} // namespace
} // namespace common
