// The invoice's tab-separated text file: one line per row in Windows-1251 with CR LF, the net
// price and the invoice date, a zero quantity, texts with tabs, a second export over the first,
// and the refusals that leave no file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/WorkSession.h"
#include "custom/packaging/InvoiceTextExport.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "testing/ReportTestUtil.h"

namespace custom {
namespace invoice_text_export_test {

class InvoiceTextExport : public ::testing::Test {
protected:
    void SetUp() override {
        db().ExecuteScript("DROP TABLE IF EXISTS temp.RPrintFakt_tx;"
                           "DROP TABLE IF EXISTS temp.RPrintFaktP_tx;"
                           "CREATE TABLE temp.RPrintFakt_tx (NoDoc VARCHAR(20));"
                           "CREATE TABLE temp.RPrintFaktP_tx (ID VARCHAR(30), Text VARCHAR(120),"
                           " Kol1 REAL, Mrka1 VARCHAR(10), EdCena REAL, SumBezDDS REAL,"
                           " Partida VARCHAR(30));");
    }
    void TearDown() override {
        db().ExecuteScript("DROP TABLE IF EXISTS temp.RPrintFakt_tx;"
                           "DROP TABLE IF EXISTS temp.RPrintFaktP_tx;");
    }
    static data::Database& db() { return common::WorkSession().Db(); }
    void Head(const std::string& number) {
        db().Execute("INSERT INTO temp.RPrintFakt_tx (NoDoc) VALUES (?)", {number});
    }
    void Row(const std::string& id, const std::string& text, double kol, double price, double net,
             const std::string& batch) {
        db().Execute("INSERT INTO temp.RPrintFaktP_tx VALUES (?, ?, ?, 'бр.', ?, ?, ?)",
                     {id, text, kol, price, net, batch});
    }
    std::string Write() {
        return WriteInvoiceTextFile(common::WorkSession(), "_tx", core::EncodeDate(2026, 3, 31),
                                    dir_.Path(), "0.00");
    }
    // The file's lines (CR LF taken off) read back as UTF-8, each split at its tabs.
    static std::vector<std::vector<std::string>> ReadBack(const std::string& path) {
        const auto bytes = core::ReadWholeFile(path);
        std::vector<std::vector<std::string>> lines;
        if (!bytes)
            return lines;
        const std::string text = core::Cp1251ToUtf8(*bytes);
        std::size_t start = 0;
        while (start < text.size()) {
            const std::size_t end = text.find("\r\n", start);
            EXPECT_NE(end, std::string::npos) << "a line without CR LF";
            if (end == std::string::npos)
                break;
            std::vector<std::string> fields;
            std::size_t f = start;
            for (std::size_t tab; (tab = text.find('\t', f)) < end; f = tab + 1)
                fields.push_back(text.substr(f, tab - f));
            fields.push_back(text.substr(f, end - f));
            lines.push_back(fields);
            start = end + 2;
        }
        return lines;
    }
    reporttest::TempDir dir_;
};

TEST_F(InvoiceTextExport, TwoRowsGiveTwoLinesWithTheDateAndNetPrices) {
    Head("4512");
    Row("M100", "Фолио прозрачно", 2, 12.5, 20, "P1");
    Row("U7", "Транспорт", 1, 30, 30, "");
    const std::string path = Write();
    EXPECT_EQ(core::ExtractFileName(path), "4512.S$$");
    const auto lines = ReadBack(path);
    ASSERT_EQ(lines.size(), 2u);
    // Eight fields and three tabs after them: eleven pieces, the last three empty.
    const std::vector<std::string> first = {
        "M100S", "Фолио прозрачно", "2", "бр.", "12.5", "10.00", "20260331", "P1", "", "", ""};
    const std::vector<std::string> second = {"U7S",      "Транспорт", "1", "бр.", "30", "30.00",
                                             "20260331", "",          "",  "",    ""};
    EXPECT_EQ(lines[0], first);
    EXPECT_EQ(lines[1], second);
}

// A zero quantity has no net price: the field is "0" and the row is still written; a tab or a
// line break inside a text becomes a blank; a second export replaces the first.
TEST_F(InvoiceTextExport, AZeroQuantityAndTabsInTextsKeepTheLinesWhole) {
    Head("4513");
    Row("M1", "Old", 1, 1, 1, "");
    Write();
    db().Execute("DELETE FROM temp.RPrintFaktP_tx");
    Row("M2", "Рула\tширока\r\n", 0, 5, 0, "B\t1");
    const auto lines = ReadBack(Write());
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].size(), 11u);
    EXPECT_EQ(lines[0][0], "M2S");
    EXPECT_EQ(lines[0][1], "Рула широка  ");
    EXPECT_EQ(lines[0][5], "0");
    EXPECT_EQ(lines[0][7], "B 1");
}

TEST_F(InvoiceTextExport, NoRowsOrNoFolderWriteNothing) {
    Head("4514");
    try {
        Write();
        ADD_FAILURE() << "an invoice without rows was written";
    } catch (const core::Error& e) {
        EXPECT_STREQ(e.what(), "Фактурата няма редове!");
    }
    EXPECT_FALSE(core::FileExists(dir_.File("4514.S$$")));

    Row("M1", "Фолио", 1, 1, 1, "");
    const std::string missing = dir_.Path() + "/no/such/folder";
    try {
        WriteInvoiceTextFile(common::WorkSession(), "_tx", core::EncodeDate(2026, 3, 31), missing,
                             "0.00");
        ADD_FAILURE() << "a missing folder was written to";
    } catch (const core::Error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Файлът не може да бъде записан: " + missing + "/4514.S$$");
    }
    EXPECT_FALSE(std::filesystem::exists(missing));
}

} // namespace invoice_text_export_test
} // namespace custom
