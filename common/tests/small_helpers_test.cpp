// Date texts, edit formatting and key handlers, dotted-code prefixes, currency masks, row
// renumbering and session identifiers.
#include <gtest/gtest.h>

#include <set>

#include "common/DateTexts.h"
#include "common/EditHelpers.h"
#include "common/FormatHelpers.h"
#include "common/ListHelpers.h"
#include "common/SessionId.h"
#include "platform/core/Format.h"
#include "platform/data/Database.h"
#include "platform/ui/Form.h"
#include "platform/ui/TestDriver.h"
#include "testing/ScopedSession.h"

namespace common {
namespace small_helpers_test {

// Calls each helper with fixed input and compares the exact text or value it gives back. Many
// helpers return their result through a reference, so several tests pass the same variable again
// and thereby show that the old content is replaced. Masks come from a scoped session that the
// tests fill themselves, and the date separator comes from settings shared by the whole process,
// which a test has to put back. The edit tests share a form with one edit: they set its text, run
// the helper and read the text again.
const core::DateTime k5March2021 = core::EncodeDate(2021, 3, 5);

TEST(DateTexts, PartsAndTexts) {
    int y = 0, m = 0, d = 0;
    DecodeDateDMY(y, m, d, k5March2021);
    EXPECT_EQ(y, 2021);
    EXPECT_EQ(m, 3);
    EXPECT_EQ(d, 5);
    std::string ys, ms, ds;
    DecodeDateToStrings(ys, ms, ds, k5March2021);
    EXPECT_EQ(ys + "|" + ms + "|" + ds, "2021|3|5");
    // No padding here, whereas DateToDDMMYYYY fills day and month to two digits: 5 March gives
    // "05" and "03".
    EXPECT_EQ(DateToMDY(k5March2021), "3/5/2021");
    EXPECT_EQ(DateToDDMMYYYY(k5March2021), "05032021");
    EXPECT_EQ(DateToDDMMYYYY(core::EncodeDate(2024, 12, 31)), "31122024");
}

TEST(DateTexts, FormatDateDMYUsesTheProcessDateSeparator) {
    std::string res;
    FormatDateDMY(core::EncodeDate(2024, 3, 5), res);
    EXPECT_EQ(res, "05.03.2024");
    auto& fs = core::ProcessFormatSettings();
    fs.DateSeparator = '/';
    FormatDateDMY(core::EncodeDate(2024, 3, 5), res);
    // Put back before the check, since the settings belong to the process and later tests expect
    // the dot.
    fs.DateSeparator = '.';
    EXPECT_EQ(res, "05/03/2024");
}

TEST(DateTexts, DaysInMonth) {
    // The month comes first, then the year. 2000 divides by 400 and is a leap year; 1900 divides
    // by 100 but not by 400 and is not.
    EXPECT_EQ(DaysInMonth(2, 2000), 29);
    EXPECT_EQ(DaysInMonth(2, 1900), 28);
    EXPECT_EQ(DaysInMonth(2, 2024), 29);
    EXPECT_EQ(DaysInMonth(2, 2023), 28);
    EXPECT_EQ(DaysInMonth(4, 2023), 30);
    EXPECT_EQ(DaysInMonth(12, 2023), 31);
}

class EditHelpersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Three decimals against two, so the result shows which mask a helper used.
        session.QuantityMask = "#,##0.000";
        session.AmountMask = "#,##0.00";
    }
    testkit::ScopedSession session;
    ui::TestDriver driver;
    // Declared before edit, which takes its address; members are destroyed in reverse order, so
    // the edit goes before its form.
    ui::Form form{nullptr, "F"};
    ui::Edit edit{&form, "E"};
};

TEST_F(EditHelpersTest, NumbersTakeTheSessionMasks) {
    // The comma is accepted as the decimal sign; the result has a blank between thousands and a
    // dot before the decimals.
    edit.SetText("1234,5");
    FormatEditQty(edit);
    EXPECT_EQ(edit.Text(), "1 234.500");
    edit.SetText("");
    FormatEditQty(edit);
    EXPECT_EQ(edit.Text(), "0.000");
    // Text without a digit counts as zero for a quantity, just like an empty edit.
    edit.SetText("abc-.");
    FormatEditQty(edit);
    EXPECT_EQ(edit.Text(), "0.000");

    // Rounded to the two places of the amount mask, with the half going up.
    edit.SetText("12.345");
    FormatEditAmount(edit);
    EXPECT_EQ(edit.Text(), "12.35");
    // An empty amount stays empty, where an empty quantity became "0.000".
    edit.SetText("");
    FormatEditAmount(edit);
    EXPECT_EQ(edit.Text(), "");
    edit.SetText("1.2.3"); // not a number: shows the not-a-number value
    FormatEditAmount(edit);
    EXPECT_EQ(edit.Text(), "999 999 999.00");
}

TEST_F(EditHelpersTest, F10RunsThePickListOfAnEditOnly) {
    int picks = 0;
    edit.OnDblClick = [&](ui::Component&) { ++picks; };
    // Another key must come back unchanged and must not run the handler.
    int key = ui::VK_F9;
    F10AsDblClick(edit, key, ui::ssNone);
    EXPECT_EQ(key, ui::VK_F9);
    EXPECT_EQ(picks, 0);
    key = ui::VK_F10;
    F10AsDblClick(edit, key, ui::ssNone);
    // The key is set to 0 once it is used, which marks it as handled for whoever looks at it next.
    EXPECT_EQ(key, 0);
    EXPECT_EQ(picks, 1);

    // A label is not an edit, so F10 from it is an error. The key is tested before the sender,
    // which is why Return below passes from the same label.
    ui::Label label{&form, "L"};
    key = ui::VK_F10;
    EXPECT_THROW(F10AsDblClick(label, key, ui::ssNone), core::Error);
    key = ui::VK_RETURN; // other keys pass whatever the sender
    EXPECT_NO_THROW(F10AsDblClick(label, key, ui::ssNone));
}

TEST_F(EditHelpersTest, CodeCharactersAndLabels) {
    // These four characters each turn into a dash; the letters, the dot and the dash in the next
    // loop pass CodeKeyPress as they are.
    for (char32_t c : {U'*', U'/', U'@', U'\\'}) {
        char32_t k = c;
        SanitizeCodeChar(k);
        EXPECT_EQ(k, U'-');
    }
    for (char32_t c : {U'.', U'A', U'ж', U'-'}) {
        char32_t k = c;
        CodeKeyPress(edit, k);
        EXPECT_EQ(k, c);
    }
    char32_t k = U'/';
    SanitizeCodeKey(k);
    EXPECT_EQ(k, U'-');
    ui::Label label{&form, "L", nullptr};
    label.SetCaption("Каса");
    ClearLabel(label);
    EXPECT_EQ(label.Caption(), "");
}

TEST_F(EditHelpersTest, TrimmedTextDropsTheBlanksAroundTheText) {
    ui::Form form{nullptr, "F"};
    ui::Edit edit{&form, "E"};
    // Tabs go as well as blanks, but only at the ends: the two blanks inside "а  б" remain.
    for (const auto& [text, want] : std::vector<std::pair<std::string, std::string>>{
             {"  Алфа ООД \t", "Алфа ООД"}, {"   ", ""}, {"15", "15"}, {" а  б ", "а  б"}}) {
        edit.SetText(text);
        EXPECT_EQ(TrimmedText(edit), want) << text;
    }
}

TEST(FormatHelpers, PrefixBeforeDot) {
    std::string res;
    // Cuts at the first dot, not the last: "30.12.5" gives "30". Without a dot the whole text is
    // returned, and a leading dot gives an empty one.
    PrefixBeforeDot("30.12.5", res);
    EXPECT_EQ(res, "30");
    PrefixBeforeDot("30", res);
    EXPECT_EQ(res, "30");
    PrefixBeforeDot(".5", res);
    EXPECT_EQ(res, "");
}

TEST(FormatHelpers, AmountMaskForCurrency) {
    testkit::ScopedSession session;
    // The currency named here gets AmountMask; another one, such as EUR, gets CurrencyAmountMask.
    session.Nastr_4_802_700_5 = "BGN";
    session.AmountMask = "#,##0.00";
    session.CurrencyAmountMask = "#,##0.000";
    std::string res;
    AmountMaskForCurrency("BGN", res);
    EXPECT_EQ(res, "#,##0.00");
    AmountMaskForCurrency("EUR", res);
    EXPECT_EQ(res, "#,##0.000");
}

TEST(ListHelpers, RenumberAndFree) {
    std::vector<std::vector<std::string>> rows = {{"x", "7"}, {"y", "3"}, {"z", "9"}};
    // The column index counts from 0, the numbers written from 1: 7, 3, 9 become 1, 2, 3 in row
    // order, and the other column is untouched.
    RenumberListColumn(rows, 1);
    EXPECT_EQ(rows[0][1] + rows[1][1] + rows[2][1], "123");
    EXPECT_EQ(rows[2][0], "z");
    std::vector<std::vector<std::string>> shortRow = {{"x"}};
    // A row too short for the column raises an error; it is not extended.
    EXPECT_THROW(RenumberListColumn(shortRow, 1), std::out_of_range);

    auto list = std::make_unique<std::vector<std::unique_ptr<std::string>>>();
    list->push_back(std::make_unique<std::string>("a"));
    // Takes the owning pointer by reference and leaves it null, so the list and the strings it
    // owns are gone after the call.
    FreeObjectList(list);
    EXPECT_EQ(list, nullptr);
    FreeObjectList(list); // empty: nothing
}

TEST(SessionId, DistinctAndUsableInTableNames) {
    std::set<std::string> seen;
    std::string id;
    for (int i = 0; i < 100; ++i) {
        NewSessionId("", id);
        // insert reports false for an identifier already in the set, so one repeat among the
        // hundred fails the test.
        EXPECT_TRUE(seen.insert(id).second) << id;
        EXPECT_EQ(id.rfind("_SID", 0), 0u) << id;
        EXPECT_EQ(id.find_first_of("-. "), std::string::npos) << id;
        // The identifier is used as the tail of a table name, so the joined name has to pass the
        // database's own rule.
        EXPECT_TRUE(data::IsValidIdentifier("W998" + id)) << id;
    }
    std::string next;
    // The earlier identifier is passed in, and the new one must still differ from it.
    NewSessionId(id, next);
    EXPECT_NE(next, id);
}

} // namespace small_helpers_test
} // namespace common
