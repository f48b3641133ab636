// The posting collector of the builders: the refusals of a missing or unknown account on either
// side and of a row of a kind the document does not take, the row a refusal names, and which
// lines are kept.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <functional>

#include "ledger/posting/DocumentError.h"
#include "ledger/posting/PostingCollector.h"
#include "ledger/posting/tests/MigratedSession.h"
#include "platform/core/Paths.h"
#include "platform/data/Migrations.h"
#include "platform/data/Session.h"

namespace posting_collector_test {

using ledger::AccountPath;
using ledger::PostingCollector;
using ledger::PostingLine;

// Lines are fed to a PostingCollector over a migrated chart of accounts, and the tests check what
// it refuses and what it hands back. Refusals arrive as DocumentError, which Refusal turns into
// text so that a table of cases can compare them with the expected message. Accepted lines stay in
// the collector until Take returns them in the order they were given.
class PostingCollectorTest : public ledger::test::MigratedSession {
protected:
    void SetUp() override { OpenMigrated("posting-collector"); }
    // Only the debit side gets a level 1 code, and both sides get the same amount. Quantities stay
    // unset, so with amount 0 nothing moves.
    static PostingLine Line(const std::string& dt, const std::string& kt, double amount) {
        PostingLine p;
        p.Dt = AccountPath{dt, {"1", "", "", "", ""}};
        p.Kt = AccountPath{kt, {}};
        p.SumDt = p.SumKt = amount;
        return p;
    }
    // The refusal the collector gives, "" when it takes the lines.
    static std::string Refusal(const std::function<void()>& f) {
        // Only DocumentError becomes text; another exception leaves the helper and fails the test
        // instead of passing for a refusal.
        try {
            f();
        } catch (const ledger::DocumentError& e) {
            return e.Message();
        }
        return "";
    }
};

TEST_F(PostingCollectorTest, AccountRefusalsNameTheAccountAndTheRow) {
    struct Case {
        const char* name;
        std::function<void(PostingCollector&)> post;
        const char* refusal;
    } cases[] = {
        {"both in the chart", [](PostingCollector& c) { c.Add(3, Line("501", "411", 10)); }, ""},
        {"no debit account", [](PostingCollector& c) { c.Add(3, Line("", "411", 10)); },
         "Липсва сметка на ред 3"},
        {"no credit account", [](PostingCollector& c) { c.Add(4, Line("501", "", 10)); },
         "Липсва сметка на ред 4"},
        {"debit not in the chart", [](PostingCollector& c) { c.Add(3, Line("999", "411", 10)); },
         "Несъществуваща сметка 999 на ред 3"},
        {"credit not in the chart", [](PostingCollector& c) { c.Add(7, Line("501", "4999", 1)); },
         "Несъществуваща сметка 4999 на ред 7"},
        {"unknown after known ones",
         [](PostingCollector& c) {
             // The first line is accepted, so the message must carry row 2, where the unknown
             // account stands.
             c.Add(1, Line("501", "411", 10));
             c.Add(2, Line("501", "9919", 10));
         },
         "Несъществуваща сметка 9919 на ред 2"},
        {"an empty line still checks its accounts",
         [](PostingCollector& c) {
             // With amount and quantity both 0 this line would not be kept, yet 998 is still
             // refused: the accounts are checked whether or not anything moves.
             c.Post(5, {"501", {}}, {"998", {}}, 0, 0);
         },
         "Несъществуваща сметка 998 на ред 5"},
        {"a check on its own", [](PostingCollector& c) { c.Check(6, ""); },
         "Липсва сметка на ред 6"},
        {"a row of a kind the document does not take",
         [](PostingCollector&) {
             // This refusal needs no collector: the row number 4 and the kind 77 in the message
             // come from the row itself.
             ledger::RefuseRowKind(ledger::DocumentRow{4, 77, {}});
         },
         "Недопустим тип запис 77 на ред 4"},
    };
    for (const Case& c : cases) {
        // A new collector for each case keeps the lines accepted in one case out of the next.
        PostingCollector collector(*session_);
        EXPECT_EQ(Refusal([&] { c.post(collector); }), c.refusal) << c.name;
    }
}

TEST_F(PostingCollectorTest, KeptLinesCarryTheirRowAndWhatMoves) {
    PostingCollector c(*session_);
    PostingLine text = Line("501", "411", 12.5);
    text.Text = "Плащане";
    text.KolDt = 2;
    c.Add(9, text);
    c.Add(10, Line("501", "411", 0)); // kept: a plain line is kept as given
    c.Post(11, {"304", {"1", "", "", "", ""}}, {"401", {}}, 0, 0); // nothing moves
    // The amount is 0 but the quantity 3 moves, which is enough to keep the line. The single
    // quantity goes to both sides, and the last argument marks the credit as a red debit.
    c.Post(12, {"304", {}}, {"401", {}}, 0, 3, true);
    // PostMove takes one amount for both sides but a quantity for each: 40 on both, 2 on the debit
    // and 5 on the credit.
    c.PostMove(13, {"304", {}}, {"302", {}}, 40, 2, 5);
    // The same zero line that Add kept for row 10 is dropped here, which is the difference between
    // Add and AddMoving.
    c.AddMoving(14, Line("501", "411", 0)); // nothing moves

    const auto lines = c.Take();
    // Six lines went in and rows 11 and 14 fell out, so indexes 0 to 3 stand for rows 9, 10, 12
    // and 13.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].SarN, 9);
    EXPECT_EQ(lines[0].Dt.An[0], "1");
    EXPECT_EQ(lines[0].Text, "Плащане");
    EXPECT_DOUBLE_EQ(lines[0].KolDt, 2);
    EXPECT_EQ(lines[1].SarN, 10);
    EXPECT_EQ(lines[2].SarN, 12);
    EXPECT_TRUE(lines[2].creditAsRedDebit);
    EXPECT_DOUBLE_EQ(lines[2].KolDt, 3);
    EXPECT_DOUBLE_EQ(lines[2].KolKt, 3);
    EXPECT_EQ(lines[3].SarN, 13);
    EXPECT_EQ(lines[3].Kt.Sm, "302");
    EXPECT_DOUBLE_EQ(lines[3].SumDt, 40);
    EXPECT_DOUBLE_EQ(lines[3].SumKt, 40);
    EXPECT_DOUBLE_EQ(lines[3].KolDt, 2);
    EXPECT_DOUBLE_EQ(lines[3].KolKt, 5);
    EXPECT_FALSE(lines[3].creditAsRedDebit);
}

} // namespace posting_collector_test
