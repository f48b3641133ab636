// BULSTAT/EIK and EGN check digits.
#include <gtest/gtest.h>

#include "common/IdentityNumbers.h"

namespace common {
namespace identity_numbers_test {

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
             Case{"8801011235", true}, Case{"8801011234", false}, Case{" 8801011235 ", true},
             Case{"8801010060", true}, // the sum leaves 10: the check digit is 0
             Case{"0041010018", true}, // year pair 00
             Case{"0001010019", true}, Case{"8800011230", false}, // month pair 00
             Case{"8801001237", false},                           // day pair 00
             Case{"0000000000", false},
             Case{"880101123A", false}, // a letter: invalid, no exception
             Case{"88O1011235", false}, Case{"880101123", false}, Case{"88010112355", false},
             Case{"8801 11235", false}, Case{"", false},
             // The first six digits must be a date that exists; each with a right check digit.
             Case{"7501010010", true},  // 1 January 1975
             Case{"2523151239", true},  // 15 March 1825 (month + 20)
             Case{"6852314563", true},  // 31 December 2068 (month + 40)
             Case{"6854314562", false}, // month 54
             Case{"9913310006", false}, // month 13
             Case{"9933010003", false}, // month 33
             Case{"9953010008", false}, // month 53
             Case{"9902310004", false}, // 31 February
             Case{"9931311230", false}, // 31 November 1899
             Case{"9912311230", true},  // 31 December 1999
             Case{"9932311234", true},  // 31 December 1899
             Case{"9922301239", false}, // 30 February 1899
             Case{"9929310000", false}, // 31 September 1899
             Case{"0442291233", true},  // 29 February 2004
             Case{"0042291239", true},  // 29 February 2000 (a leap year)
             Case{"0142291232", false}, // 29 February 2001
             Case{"0002291230", false}, // 29 February 1900 (not a leap year)
             Case{"9622291232", true},  // 29 February 1896
             Case{"0022291234", false}, // 29 February 1800
         }) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsValidEGN(c.text), c.valid);
    }
}

TEST(IdentityNumbers, BgVatNumber) {
    for (const Case& c : {
             Case{"BG204060801", true},   // an EIK
             Case{" BG204060801 ", true}, // blanks around are ignored
             Case{"BG7501010010", true},  // an EGN
             Case{"BG204060802", false},
             Case{"204060801", false}, // no country
             Case{"DE204060801", false},
             Case{"BG", false},
             Case{"Морска банка АД", false},
         }) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsValidBgVatNumber(c.text), c.valid);
    }
}

TEST(IdentityNumbers, Iban) {
    for (const Case& c : {
             Case{"BG80BNBG96611020345678", true},
             Case{"BG80 BNBG 9661 1020 3456 78", true}, // printed in groups
             Case{"bg80bnbg96611020345678", true},
             Case{"BG81BNBG96611020345678", false}, // wrong check digits
             Case{"BG80BNBG9661102034567", false},  // a Bulgarian IBAN has 22 characters
             Case{"DE89370400440532013000", true},
             Case{"GB82WEST12345698765432", true},
             Case{"80BGBNBG96611020345678", false},
             Case{"BG80BNBG9661102034567-", false},
             Case{"12345", false},
             Case{"", false},
         }) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsValidIban(c.text), c.valid);
    }
}

} // namespace identity_numbers_test
} // namespace common
