// ImportXmlCardRows on both roads: only Mat and Klienty, only the allowed columns, a value its
// column cannot hold refusing the whole row, a key already present left as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/xmlimport/XmlCardSender.h"
#include "platform/core/Error.h"
#include "testing/FirmModes.h"

namespace exchange {
namespace xml_card_rows_test {

class XmlCardRows : public testkit::FirmModes {
protected:
    // Returns the message when the whole call is refused. An empty string means that the call was
    // accepted, not that each row was written, because the answers for the rows are dropped here.
    std::string Refusal(const std::string& table, const std::vector<XmlCardRow>& rows) {
        try {
            SendXmlCardRows(table, rows);
        } catch (const core::Error& e) {
            return e.what();
        }
        return {};
    }
    std::int64_t Count(const std::string& sql) { return Value(sql).AsLargeInt(); }
};

// A bad value costs its own row alone: the call returns one answer for each row, in the order
// sent, and N1 is written although later rows are refused.
TEST_P(XmlCardRows, RowsWrittenDuplicatesAndRefusals) {
    Exec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text) VALUES ('A1', 'Старо')");
    // The table is sent as "mat" and the columns as "ID" and "TEXT_TEXT", so names are matched
    // without regard to case.
    const auto answers = SendXmlCardRows(
        "mat", {{{{"ID", "N1"}, {"TEXT_TEXT", "Нов"}, {"PrDDS", "20"}, {"KolMr2", "0"}}},
                {{{"ID", "A1"}, {"TEXT_TEXT", "Друго"}, {"PrDDS", "9"}, {"KolMr2", "1"}}},
                {{{"ID", "N2"}, {"TEXT_TEXT", "Число"}, {"PrDDS", "abc"}, {"KolMr2", "0"}}},
                {{{"ID", "N3"}, {"TEXT_TEXT", "Флаг"}, {"PrDDS", "1.5"}, {"KolMr2", "може"}}},
                {{{"ID", " "}, {"TEXT_TEXT", "Без код"}}}});
    ASSERT_EQ(answers.size(), 5u);
    EXPECT_EQ(answers[0].Result, CardRowResult::Written);
    EXPECT_EQ(answers[1].Result, CardRowResult::Duplicate);
    EXPECT_EQ(answers[2].Result, CardRowResult::Refused);
    EXPECT_EQ(answers[2].Reason, "Невалидна стойност \"abc\" в колона PrDDS");
    // N3 has a valid PrDDS of 1.5, yet its KolMr2 refuses the whole row; no part of it is stored.
    EXPECT_EQ(answers[3].Reason, "Невалидна стойност \"може\" в колона KolMr2");
    // A key of blanks alone counts as empty.
    EXPECT_EQ(answers[4].Reason, "Празен код");
    EXPECT_EQ(Value("SELECT Text_Text || ' ' || PrDDS || ' ' || KolMr2 FROM DBKart.Mat WHERE "
                    "Id = 'N1'")
                  .AsString(),
              "Нов 20.0 0");
    EXPECT_EQ(Value("SELECT Text_Text FROM DBKart.Mat WHERE Id = 'A1'").AsString(), "Старо");
    EXPECT_EQ(Count("SELECT count(*) FROM DBKart.Mat WHERE Id IN ('N2', 'N3', '', ' ')"), 0);
}

// Unlike a bad value, a wrong table, an unknown column or a missing key column throws for the call
// as a whole, so no row of it is written, even one whose other values are good.
TEST_P(XmlCardRows, OnlyTheImportedTablesAndColumns) {
    EXPECT_EQ(Refusal("Users", {{{{"Id", "X"}}}}),
              "Таблица Users не се импортира от XML файл (само Mat и Klienty)!");
    EXPECT_EQ(Refusal("Mat", {{{{"Id", "X"}, {"Password", "p"}}}}),
              "Колона Password не се импортира в картотека Mat: редовете не са записани!");
    EXPECT_EQ(Refusal("Klienty", {{{{"Text_Text", "Без код"}}}}),
              "Редовете за картотека Klienty нямат колона Id!");
    EXPECT_EQ(Count("SELECT count(*) FROM DBKart.Mat WHERE Id = 'X'"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM DBKart.Klienty WHERE Text_Text = 'Без код'"), 0);
}

// The server checks the import right and the card's right of the session's user; a refused
// call writes nothing.
TEST_P(XmlCardRows, AUserWithoutTheRightsIsRefused) {
    Server().AddUser(12, "Иван Петров", "x1234");
    // Deletes one right of user 12, named by its three levels. It runs through the fixture's Exec
    // and not through the import.
    const auto take = [this](int a, int b, int c) {
        Exec("DELETE FROM DBPelva.Prava WHERE Spotr_Id = 12 AND Spotr_L1 = " + std::to_string(a) +
             " AND Spotr_L2 = " + std::to_string(b) + " AND Spotr_L3 = " + std::to_string(c));
    };
    take(4, 702, 755);
    take(4, 702, 777);
    // A new login follows the changes of rights, so that the calls after it run in a session
    // opened with them in force.
    Relogin({12, "x1234", appserver::kDemoFirmId});
    // The row itself is valid, so the refusal can come from the rights alone.
    const std::string refusal = Refusal("Mat", {{{{"ID", "R1"}, {"TEXT_TEXT", "Без право"}}}});
    EXPECT_NE(refusal.find("Нямате право на импорт на документи и на картотека Mat"),
              std::string::npos)
        << refusal;
    EXPECT_NE(Refusal("Klienty", {{{{"Id", "R2"}, {"Text_Text", "Без право"}}}}), "");
    EXPECT_EQ(Count("SELECT count(*) FROM DBKart.Mat WHERE Id = 'R1'"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM DBKart.Klienty WHERE Id = 'R2'"), 0);
    // The card's right back, the import's taken: still refused; both: written.
    Exec("INSERT INTO DBPelva.Prava VALUES (12, 4, 702, 755)");
    // Mat needs both rights, so each is missing once while the other is held. Right 777, taken
    // above, is not given back, and the final call succeeds without it.
    take(1, 805, 898);
    Relogin({12, "x1234", appserver::kDemoFirmId});
    EXPECT_NE(Refusal("Mat", {{{{"ID", "R1"}, {"TEXT_TEXT", "Без право"}}}}), "");
    Exec("INSERT INTO DBPelva.Prava VALUES (12, 1, 805, 898)");
    Relogin({12, "x1234", appserver::kDemoFirmId});
    // An empty refusal could still hide a refused row, so the count that follows confirms that R1
    // was stored.
    EXPECT_EQ(Refusal("Mat", {{{{"ID", "R1"}, {"TEXT_TEXT", "С право"}}}}), "");
    EXPECT_EQ(Count("SELECT count(*) FROM DBKart.Mat WHERE Id = 'R1'"), 1);
}

PELVA_BOTH_MODES(XmlCardRows);

} // namespace xml_card_rows_test
} // namespace exchange
