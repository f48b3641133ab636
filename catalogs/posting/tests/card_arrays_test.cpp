// The numbering of the card arrays a session holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogs/posting/CardArrays.h"

namespace card_arrays_test {

using namespace catalogs;

TEST(CardArrayNumbers, PermanentThenPerRequestThenNone) {
    CardArrays a;
    std::vector<int> ids;
    for (int i = 0; i < 11; ++i)
        ids.push_back(a.Open("s", "FBDATA", "T" + std::to_string(i), false));
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(ids[i], i + 1);                     // 1..11 stay for the connection
    EXPECT_EQ(a.Open("s", "FBDATA", "T3", false), 4); // reused
    const int r = a.Open("s", "FBDATA", "Other", false);
    EXPECT_EQ(r, 12);
    EXPECT_EQ(a.Open("s", "FBDATA", "T3", true), 13); // a new instance is per request
    EXPECT_TRUE(a.Free("s", r));
    EXPECT_FALSE(a.Get("s", r).has_value());
    EXPECT_EQ(a.Open("t", "FBDATA", "T0", false), 1); // sessions are separate
    int last = 0;
    for (int i = 0; i < kMaxRequestArrays; ++i)
        last = a.Open("s", "FBDATA", "X", true);
    EXPECT_EQ(last, 0); // too many open: no array, the workstation falls back
    a.DropSession("s");
    EXPECT_EQ(a.Count("s"), 0);
}

} // namespace card_arrays_test
