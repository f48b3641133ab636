// The after-save step: the archive-number notice for whom the settings allow, the e-mail of the
// document package, and the print offer with whole-item matches of document types.
#include <gtest/gtest.h>

#include "documents/AfterDocumentSaved.h"
#include "documents/SettingLists.h"
#include "documents/TArhNoForm.h"
#include "documents/tests/LocalFixture.h"
#include "platform/core/DateTime.h"
#include "platform/ui/Form.h"

namespace documents {
namespace after_save_test {

using test::LocalFixture;

// Supplies the year 2019 and the month 3 that the notice and the export key are expected to carry.
const core::DateTime kDate = core::EncodeDate(2019, 3, 15);

// One recorded call of the print service. The recorder fills it by position, so the field order
// has to follow the callback's parameters: swapping sar1 and sar2 would still compile and quietly
// exchange the two numbers.
struct PrintCall {
    std::int64_t NED = 0;
    bool fromSave = false;
    std::string info;
    core::DateTime date;
    std::int64_t sar1 = 0, sar2 = 0;
};

// Replaces the print, export and mail services with recorders, so a test can check which steps ran
// and with what arguments. The recorders capture this and write into the fixture's own vectors.
class AfterSave : public LocalFixture {
protected:
    bool LoggedIn() const override { return true; }

    void SetUp() override {
        // The base set-up runs first so that the recorders below are installed last and are the
        // ones in force during the test.
        LocalFixture::SetUp();
        Services().PrintPostedDocument = [this](std::int64_t ned, bool fromSave,
                                                const std::string& info, core::DateTime date,
                                                std::int64_t s1, std::int64_t s2) {
            prints.push_back({ned, fromSave, info, date, s1, s2});
        };
        Services().ExportDocumentPackage = [this](int year, int month, std::int64_t ned,
                                                  std::int64_t s1, std::int64_t s2, bool silent) {
            // Folds the arguments into one comparable text, year/month/type/first-second, with
            // "/silent" added when that flag is set. Numbers 1 and 2 of type 789 give
            // "2019/3/789/1-2/silent".
            exports.push_back(std::to_string(year) + "/" + std::to_string(month) + "/" +
                              std::to_string(ned) + "/" + std::to_string(s1) + "-" +
                              std::to_string(s2) + (silent ? "/silent" : ""));
            // Read at the moment of the call, so a test can switch between a successful and a
            // failed export from one save to the next.
            return exportResult;
        };
        Services().SendDailyData = [this](const std::string& m1, const std::string& m2) {
            sent.push_back(m1 + ";" + m2);
        };
    }
    // Answers the next notice with its OK button, checking what it shows.
    void ExpectNotice(const std::string& arhNo) {
        // Only registers the answer; the checks inside run later, when the notice opens. It must
        // therefore be called before AfterDocumentSaved, and arhNo is captured by value because it
        // has to outlive this call.
        Driver().OnModal("TArhNoForm", [this, arhNo](ui::Form& f) {
            // The cast is to a reference, so a form of another class throws std::bad_cast instead
            // of being read as a notice.
            auto& n = dynamic_cast<TArhNoForm&>(f);
            EXPECT_EQ(n.ArhL.Caption(), arhNo);
            // Copied out as type, year, month, first and second number, so that the test can
            // compare the values after the notice has closed.
            noticeSeen = {n.SNOMER, n.SGOD, n.SMES, n.S1, n.S2};
            Driver().Click(n.SpeedButton1);
        });
    }
    void AnswerPrintQuestion(bool yes) {
        Driver().OnModal("TDlgForm", Driver().PressButton(yes ? "YesBtn" : "NoBtn"));
    }
    // Returns the texts in the order they were shown. The print question is among them, which is
    // why even a quiet save with print on yields one entry.
    std::vector<std::string> MessageTexts() const {
        std::vector<std::string> out;
        for (const auto& m : driver_->Messages())
            out.push_back(m.Text);
        return out;
    }

    std::vector<PrintCall> prints;
    std::vector<std::string> exports, sent;
    std::vector<std::int64_t> noticeSeen;
    bool exportResult = true;
};

const std::string kAskPrint = "Желаете ли отпечатване на документа?";
const std::string kBadMail = "Невалиден email ! (документа няма да бъде изпратен)";

TEST_F(AfterSave, ListedUserGetsNoNoticeAndNoMailWhileAnotherUserSeesTheNotice) {
    // Item 11 switches the user list on and item 8 holds the users who get no notice. Item 515
    // lists the document types that are sent as a package.
    common::SetNastr(1, 703, 800, 11, "True");
    common::SetNastr(1, 703, 800, 8, "3,12,7");
    common::SetNastr(1, 805, 848, 514, "True");
    common::SetNastr(1, 805, 848, 515, "789");

    // User 12 is in "3,12,7", and that alone suppresses both the notice and the mail step,
    // although type 789 is listed for the package.
    common::CurrentSession().CurrentUserNo = 12;
    AnswerPrintQuestion(false);
    AfterDocumentSaved(true, "", "", kDate, 789, 120, 4711, "");
    EXPECT_FALSE(Shown("ArhNoForm"));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{kAskPrint}); // no e-mail warning
    EXPECT_TRUE(prints.empty());

    common::CurrentSession().CurrentUserNo = 1;
    // The second save opens three dialogs, so three answers are queued: the notice, the address
    // warning and the print question.
    ExpectNotice("120-4711");
    Driver().OnModal("MessageForm", Driver().PressButton("OK"));
    AnswerPrintQuestion(false);
    AfterDocumentSaved(true, "", "", kDate, 789, 120, 4711, "");
    EXPECT_TRUE(Shown("ArhNoForm"));
    EXPECT_EQ(noticeSeen, (std::vector<std::int64_t>{789, 2019, 3, 120, 4711}));
    // Every document window passes empty addresses: the warning after the notice.
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{kAskPrint, kBadMail, kAskPrint}));
    // Type 789 is listed, but the empty addresses stop the package before the export service is
    // reached.
    EXPECT_TRUE(exports.empty());
    // Zero pending answers proves that each queued dialog really opened; an expected dialog that
    // never came would otherwise go unnoticed.
    EXPECT_EQ(Driver().PendingAnswers(), 0);
}

TEST_F(AfterSave, UserListIsMatchedByWholeItems) {
    common::SetNastr(1, 703, 800, 11, "True");
    common::SetNastr(1, 703, 800, 8, "3,12,7");
    common::CurrentSession().CurrentUserNo = 1; // "1" is part of "12" but not an item
    EXPECT_FALSE(SkipArchiveNotice(789));
    common::CurrentSession().CurrentUserNo = 7;
    EXPECT_TRUE(SkipArchiveNotice(789));
    // With the flag off the list is ignored: user 7 is still in it, yet the notice is no longer
    // skipped.
    common::SetNastr(1, 703, 800, 11, "False");
    EXPECT_FALSE(SkipArchiveNotice(789));
    common::SetNastr(1, 703, 800, 11, "True");
    // An empty list with the flag on matches nobody, so the notice is shown.
    common::SetNastr(1, 703, 800, 8, "");
    EXPECT_FALSE(SkipArchiveNotice(789));
}

// Type 881 is listed for the package and both addresses are filled in, yet neither the notice nor
// the export follows. The type itself decides this, not the settings.
TEST_F(AfterSave, Document881OnlyAsksToPrint) {
    common::SetNastr(1, 805, 848, 514, "True");
    common::SetNastr(1, 805, 848, 515, "881");
    AnswerPrintQuestion(true);
    AfterDocumentSaved(true, "№ 17", "a@x.bg", kDate, 881, 5, 6, "b@x.bg");
    EXPECT_FALSE(Shown("ArhNoForm"));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{kAskPrint});
    EXPECT_TRUE(exports.empty());
    ASSERT_EQ(prints.size(), 1u);
    EXPECT_EQ(prints[0].NED, 881);
    EXPECT_TRUE(prints[0].fromSave);
    EXPECT_EQ(prints[0].info, "№ 17");
    EXPECT_EQ(prints[0].date, kDate);
    EXPECT_EQ(prints[0].sar1, 5);
    EXPECT_EQ(prints[0].sar2, 6);
}

TEST_F(AfterSave, PrintWithoutAskingOnlyForListedTypes) {
    common::SetNastr(1, 703, 800, 11, "True");
    // Puts user 1 on the list, which removes the notice and the mail step and leaves only the
    // printing decision to observe.
    common::SetNastr(1, 703, 800, 8, "1");
    common::SetNastr(1, 703, 789, 737, "True");
    common::SetNastr(1, 703, 789, 736, "7891");
    // 789 is not the item 7891: the question comes first.
    AnswerPrintQuestion(false);
    AfterDocumentSaved(true, "", "", kDate, 789, 1, 2, "");
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{kAskPrint});
    EXPECT_TRUE(prints.empty());
    // A listed type prints at once.
    common::SetNastr(1, 703, 789, 736, "301; 789");
    AfterDocumentSaved(true, "", "", kDate, 789, 3, 4, "");
    // The count is cumulative and still holds just the first save's question, so this save printed
    // without asking.
    EXPECT_EQ(MessageTexts().size(), 1u);
    ASSERT_EQ(prints.size(), 1u);
    EXPECT_EQ(prints[0].sar1, 3);
    // The flag off: asked again.
    common::SetNastr(1, 703, 789, 737, "False");
    AnswerPrintQuestion(true);
    AfterDocumentSaved(true, "", "", kDate, 789, 5, 6, "");
    // One more question since the first save, and this time the answer was yes, which adds the
    // second print.
    EXPECT_EQ(MessageTexts().size(), 2u);
    EXPECT_EQ(prints.size(), 2u);
    // Print false: nothing asked, nothing printed.
    AfterDocumentSaved(false, "", "", kDate, 789, 7, 8, "");
    EXPECT_EQ(MessageTexts().size(), 2u);
    EXPECT_EQ(prints.size(), 2u);
}

TEST_F(AfterSave, PackageIsExportedAndSentToBothAddresses) {
    common::SetNastr(1, 805, 848, 514, "True");
    common::SetNastr(1, 805, 848, 515, "301,789");
    // Both numbers exceed the 32-bit range (the largest unsigned value is 4294967295), so a
    // narrowing anywhere between the notice and the export would change the text.
    ExpectNotice("9000000000-9000000001");
    AfterDocumentSaved(false, "", " a@firma.bg ", kDate, 789, 9000000000, 9000000001, "b@firma.bg");
    EXPECT_EQ(exports, std::vector<std::string>{"2019/3/789/9000000000-9000000001/silent"});
    // The spaces around the first address neither make it invalid nor get trimmed: the mail
    // service receives them as typed.
    EXPECT_EQ(sent, std::vector<std::string>{" a@firma.bg ;b@firma.bg"});
    EXPECT_TRUE(MessageTexts().empty());
    // A failed export sends nothing and says nothing here.
    exportResult = false;
    ExpectNotice("1-2");
    AfterDocumentSaved(false, "", "a@firma.bg", kDate, 789, 1, 2, "b@firma.bg");
    EXPECT_EQ(exports.size(), 2u);
    // Still the one mail from the first save. The export was attempted a second time, and its
    // false result kept the mail from going out.
    EXPECT_EQ(sent.size(), 1u);
    // Type 7891 is not in "301,789": no package.
    ExpectNotice("3-4");
    AfterDocumentSaved(false, "", "a@firma.bg", kDate, 7891, 3, 4, "b@firma.bg");
    EXPECT_EQ(exports.size(), 2u);
}

TEST_F(AfterSave, WithoutAPrintRouterTheUserIsTold) {
    common::SetNastr(1, 703, 800, 11, "True");
    common::SetNastr(1, 703, 800, 8, "1");
    // An empty std::function throws when called, so the save step has to test for it. The question
    // still comes first, and only a yes leads to the message.
    Services().PrintPostedDocument = nullptr;
    AnswerPrintQuestion(true);
    Driver().OnModal("MessageForm", Driver().PressButton("OK"));
    AfterDocumentSaved(true, "", "", kDate, 789, 1, 2, "");
    EXPECT_EQ(MessageTexts(),
              (std::vector<std::string>{kAskPrint, "Печатът на документи все още не е достъпен."}));
}

// The list is passed in directly, so these cases need no settings and no fixture. Commas and
// semicolons both separate items, and spaces around an item are ignored.
TEST(SettingLists, DocumentTypesAreWholeItems) {
    EXPECT_TRUE(DocumentTypeListed("789", 789));
    EXPECT_TRUE(DocumentTypeListed("301,789,725", 789));
    EXPECT_TRUE(DocumentTypeListed("301; 789", 789));
    EXPECT_FALSE(DocumentTypeListed("7891", 789));
    // "1789" contains 789 and "78" is its beginning, so a plain text search would wrongly accept
    // the first of them.
    EXPECT_FALSE(DocumentTypeListed("1789,78", 789));
    EXPECT_FALSE(DocumentTypeListed("", 789));
    EXPECT_TRUE(DocumentTypeListed("9000000000", 9000000000));
}

} // namespace after_save_test
} // namespace documents
