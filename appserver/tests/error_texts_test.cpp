// An operation's error that quotes a caller's text of megabytes reaches the workstation as a
// short message on both roads, and the server's log keeps it at more length.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "appserver/AppServer.h"
#include "appserver/ServerLog.h"
#include "platform/core/Text.h"
#include "platform/net/ErrorText.h"
#include "server/TServerMethods1Client.h"
#include "testing/BothModes.h"
#include "testing/day/TestDay.h"

namespace error_texts_test {

class ErrorTexts : public testkit::BothModes {
protected:
    std::string LogText() {
        std::ifstream in(Server().Server().Log().Path());
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_P(ErrorTexts, ADateOfTwoMegabytesIsRefusedWithAShortMessage) {
    std::string date;
    while (date.size() < 2 * 1024 * 1024)
        date += "дата";
    std::unique_ptr<data::Stream> gk, ov;
    std::int64_t gkSize = 0, ovSize = 0;
    try {
        Ws().Proxy().GlavnaKniga(date, "411", gk, ov, gkSize, ovSize);
        FAIL() << "accepted";
    } catch (const std::exception& e) {
        const std::string text = e.what();
        EXPECT_NE(text.find("Невалидна дата: датадата"), std::string::npos) << text.substr(0, 80);
        EXPECT_LE(core::Length(text), net::kMaxErrorChars + 80);
        EXPECT_TRUE(core::IsValidUtf8(text));
    }
    // The log line holds more of it than the message.
    const std::string log = LogText();
    const auto at = log.find("GlavnaKniga: Невалидна дата: ");
    ASSERT_NE(at, std::string::npos);
    const std::string line = log.substr(at, log.find('\n', at) - at);
    EXPECT_GT(core::Length(line), 3 * net::kMaxErrorChars);
    // The workstation goes on working.
    EXPECT_NO_THROW(Ws().Proxy().GlavnaKniga(testkit::TodayText(), "411", gk, ov, gkSize, ovSize));
}

PELVA_BOTH_MODES(ErrorTexts);

} // namespace error_texts_test
