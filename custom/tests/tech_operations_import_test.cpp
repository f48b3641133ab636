// The import of technology operations from the wage module (1/805/845) on both roads, its ODBC
// source faked: recipe '9999' of each model replaced, hidden products kept, the rows the server
// wrote counted, and the refusals that touch no recipe.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/Settings.h"
#include "custom/packaging/TechOperationsImport.h"
#include "custom/packaging/WageDatabase.h"
#include "platform/core/Error.h"
#include "testing/FirmModes.h"

namespace custom {
namespace tech_operations_import_test {

// Stands in for the wage database, so the import runs without ODBC. A test hands its rows to
// Source, which registers an opener; the import opens the source through it, reads the operations
// and writes them to DBProd.RECNEEDS as recipe '9999'. The tests then compare the table with the
// messages shown. The opener and the TRZLINK setting are not part of the fixture, so they are set
// for each test and put back after it.
class FakeWage : public WageDatabase {
public:
    explicit FakeWage(std::vector<TechOperation> rows) : rows_(std::move(rows)) {}
    std::vector<TechOperation> ShownOperations() override { return rows_; }

private:
    std::vector<TechOperation> rows_;
};

class TechOperationsImport : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        // The import asks for this link first and refuses to run without it.
        common::WriteRegSetting("TRZLINK", "True");
        // Earlier operations of A and of C; C's are all hidden in the wage module now.
        Exec("INSERT INTO DBProd.RECNEEDS (IzdelieID, ReceptaID, NoRed, NeedId, Need_Text) VALUES"
             " ('A', '9999', 7, 'OLD', 'стара'), ('C', '9999', 1, 'K1', 'кашир'),"
             " ('A', '1', 1, 'M1', 'материал')");
    }
    void TearDown() override {
        SetWageDatabaseOpener({});
        common::WriteRegSetting("TRZLINK", "");
        FirmModes::TearDown();
    }
    void Source(std::vector<TechOperation> rows) {
        // The rows are captured by value: the opener runs after Source has returned, and each
        // opening gets a full set.
        SetWageDatabaseOpener(
            [rows] { return std::unique_ptr<WageDatabase>(std::make_unique<FakeWage>(rows)); });
    }
    // Looks through all the messages for the exact text, since the refusals come before the
    // closing message and LastMessage gives just that one.
    bool Shown(const std::string& text) const {
        for (const auto& m : driver_.Messages())
            if (m.Text == text)
                return true;
        return false;
    }
    std::int64_t Rows(const std::string& model, const std::string& recipe = "9999") {
        return Value("SELECT count(*) FROM DBProd.RECNEEDS WHERE IzdelieID = ? AND ReceptaID = ?",
                     {model, recipe})
            .AsLargeInt();
    }
};

TEST_P(TechOperationsImport, EachModelsRecipeIsReplacedAndTheWrittenRowsCounted) {
    Source({{"A", "1", "P1", "Печат"}, {"A", "2", "L1", "Ламиниране"}, {"B", "1", "S1", "Слитер"}});
    ImportTechOperationsFromWageModule();
    // Two rows of A and one of B; C is not in the source and adds nothing.
    EXPECT_EQ(driver_.LastMessage(), "Импортът завърши! Редове: 3");
    // Would be 3 if the old row 7 had been kept beside the new ones.
    EXPECT_EQ(Rows("A"), 2);
    EXPECT_EQ(Rows("B"), 1);
    // Only models present in the source lose their old rows.
    EXPECT_EQ(Rows("C"), 1);
    EXPECT_EQ(Rows("A", "1"), 1);
    EXPECT_EQ(Value("SELECT Need_Text FROM DBProd.RECNEEDS WHERE IzdelieID = 'A' AND"
                    " ReceptaID = '9999' AND NoRed = 2")
                  .AsString(),
              "Ламиниране");
    // Also proves that the two numbers are written as zeros and not left null, because a null
    // would make the whole joined text null.
    EXPECT_EQ(Value("SELECT NeedId || '/' || GroupNeeds || '/' || Need_KolBrutto FROM"
                    " DBProd.RECNEEDS WHERE IzdelieID = 'B' AND ReceptaID = '9999'")
                  .AsString(),
              "S1/0/0.0");
}

// A row the server cannot write (a row number twice, or none) is reported and not counted; the
// others are written.
TEST_P(TechOperationsImport, ARefusedRowIsShownAndNotCounted) {
    // The second row repeats number 1 and the third has no numeric one, so only P1 can be written.
    Source({{"A", "1", "P1", "Печат"}, {"A", "1", "P2", "Втори"}, {"A", "x", "P3", "Без номер"}});
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    ImportTechOperationsFromWageModule();
    // No answer left over means that both boxes really came up.
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(driver_.LastMessage(), "Импортът завърши! Редове: 1");
    EXPECT_TRUE(Shown("Възникна грешка при  импорт на ред:\r\nA / 1 / P2\r\n\r\n"
                      "Текущата операция не може да бъде импортирана!!!"));
    EXPECT_TRUE(Shown("Възникна грешка при  импорт на ред:\r\nA / x / P3\r\n\r\n"
                      "Текущата операция не може да бъде импортирана!!!"));
    // The one row is P1: the old row is deleted even though some of the new ones are refused.
    EXPECT_EQ(Rows("A"), 1);
}

// Past twenty refused rows the rest are counted in one message, not shown one by one.
TEST_P(TechOperationsImport, ManyRefusedRowsEndInOneCount) {
    std::vector<TechOperation> rows;
    // Not one of these numbers is numeric, so all 25 rows are refused.
    for (int i = 0; i < 25; ++i)
        rows.push_back({"A", "н" + std::to_string(i), "P", "Без номер"});
    Source(rows);
    // Twenty boxes for single rows and one for the remaining 25 - 20 = 5.
    for (int i = 0; i < 21; ++i)
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    ImportTechOperationsFromWageModule();
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_TRUE(Shown("Не са импортирани още 5 реда."));
    EXPECT_EQ(driver_.LastMessage(), "Импортът завърши! Редове: 0");
}

TEST_P(TechOperationsImport, WithoutTheLinkOrTheSourceNothingIsTouched) {
    const auto shown = driver_.Messages().size();
    // An empty source ends the import silently, without even the closing message.
    Source({});
    ImportTechOperationsFromWageModule();
    EXPECT_EQ(driver_.Messages().size(), shown);

    // An opener that throws stands for a missing data source; the import catches the error and
    // adds its text to the message.
    SetWageDatabaseOpener([]() -> std::unique_ptr<WageDatabase> {
        throw core::Error("[unixODBC][Driver Manager]Data source name not found");
    });
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    ImportTechOperationsFromWageModule();
    EXPECT_EQ(driver_.LastMessage(), "Няма връзка с базата на ТРЗ модула: [unixODBC][Driver "
                                     "Manager]Data source name not found");

    common::WriteRegSetting("TRZLINK", "");
    // The source works this time, so the refusal can come only from the link setting.
    Source({{"A", "1", "P1", "Печат"}});
    ImportTechOperationsFromWageModule();
    EXPECT_EQ(driver_.LastMessage(), "Няма връзка с ТРЗ модула!");
    // Checked after all three attempts: A's old row must have survived each of them.
    EXPECT_EQ(Rows("A"), 1);
    EXPECT_EQ(Value("SELECT NeedId FROM DBProd.RECNEEDS WHERE IzdelieID = 'A' AND"
                    " ReceptaID = '9999'")
                  .AsString(),
              "OLD");
}

PELVA_BOTH_MODES(TechOperationsImport);

} // namespace tech_operations_import_test
} // namespace custom
