// The bounded hand-off between two threads: order, room, the giver's error and the taker's stop.
#include "platform/core/HandOff.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

namespace {

TEST(HandOff, ValuesArriveInOrderThroughLittleRoom) {
    // Room for two against 1000 values, so Give has to wait whenever both places are full.
    core::HandOff<int> h(2);
    std::thread giver([&] {
        for (int i = 0; i < 1000; ++i)
            ASSERT_TRUE(h.Give(i));
        // A plain Close makes Take return nothing after the last value, which ends the loop below.
        h.Close();
    });
    std::vector<int> got;
    while (auto v = h.Take())
        got.push_back(*v);
    giver.join();
    ASSERT_EQ(got.size(), 1000u);
    for (int i = 0; i < 1000; ++i)
        EXPECT_EQ(got[static_cast<std::size_t>(i)], i);
}

TEST(HandOff, GiversErrorComesAfterItsValues) {
    core::HandOff<int> h(4);
    ASSERT_TRUE(h.Give(1));
    ASSERT_TRUE(h.Give(2));
    h.Close(std::make_exception_ptr(std::runtime_error("прекъснато")));
    EXPECT_EQ(h.Take(), 1);
    EXPECT_EQ(h.Take(), 2);
    EXPECT_THROW(h.Take(), std::runtime_error);
}

TEST(HandOff, StoppedTakerReleasesAWaitingGiver) {
    core::HandOff<int> h(1);
    ASSERT_TRUE(h.Give(1));
    bool refused = false;
    // Stop may run before or after this thread reaches Give; refused must come out true either
    // way, and it is read only after the join.
    std::thread giver([&] { refused = !h.Give(2); }); // waits: no room
    h.Stop();
    giver.join();
    EXPECT_TRUE(refused);
    EXPECT_FALSE(h.Give(3));
}

} // namespace
