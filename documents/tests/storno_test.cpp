// The reversal of posted documents: the right, the dialog, the refusals -100 and -200 with
// their messages, the after-save step, the reversal print and the extraction.
#include <gtest/gtest.h>

#include "documents/DocumentFeatures.h"
#include "documents/StornoDocument.h"
#include "documents/TArhNoForm.h"
#include "documents/TStornoForm.h"
#include "documents/tests/LocalFixture.h"
#include "documents/tests/RecordingServer.h"
#include "features/FeatureRegistry.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/PreviewModel.h"

namespace documents {
namespace storno_test {

using test::LocalFixture;

// With 789, 120 and 4711, this date makes up the document most tests reverse: year 2019, month 3,
// so the server call reads "15.03.2019,789,120-4711".
const core::DateTime kDate = core::EncodeDate(2019, 3, 15);
const std::string kAskPrint = "Печат на Сторно-документ";

// Fixture for running StornoDocument against a recording server. A test first queues an answer for
// each window with OnModal, in the order the windows will open, and only then calls
// StornoDocument, because the answers run while that call is still in progress. The fields of
// server->methods choose what the server replies, and its calls list keeps what it was asked.
// Prints and extractions are caught in printed and extracted, so a test can check them after the
// call.
class Storno : public LocalFixture {
protected:
    void SetUp() override {
        LocalFixture::SetUp();
        server = std::make_unique<test::RecordingServer>(dir_);
        // Second half of the archive number given to the next reversal: with 5 here, the
        // after-save window and the print show "9000000000-5".
        server->methods.nextSar2 = 5;
        // The period covers kDate and the 2018/12 used by the refusal cases, while 15.03.2021
        // falls outside it and makes the date check fail.
        common::CurrentSession().WorkPeriodStart = core::EncodeDate(2018, 1, 1);
        common::CurrentSession().WorkPeriodEnd = core::EncodeDate(2019, 12, 31);
        // Instead of opening a preview, the factory prepares the pages and keeps them. It holds
        // this fixture's pointer, so TearDown has to remove it.
        report::SetPreviewWindowFactory([this](ui::Component&, report::PageSource& source) {
            printed.push_back(source.Prepare());
        });
        // Each extraction is stored as "NED,year,month,first-second,date", for example
        // "301,2019,4,9000000000-12,20.04.2019"; returning true reports it as done.
        Services().ShowExtractDocument = [this](std::int64_t ned, int y, int m,
                                                const std::string& a1, const std::string& a2,
                                                const std::string& date) {
            extracted.push_back(std::to_string(ned) + "," + std::to_string(y) + "," +
                                std::to_string(m) + "," + a1 + "-" + a2 + "," + date);
            return true;
        };
    }
    // Answers the dialog: the reason typed, extraction as asked, then "Сторно".
    void AnswerDialog(const std::string& reason, bool extract = false) {
        // The reason and the flag are captured by value because the lambda runs later, when the
        // dialog opens and AnswerDialog has already returned.
        Driver().OnModal("TStornoForm", [this, reason, extract](ui::Form& f) {
            auto& d = dynamic_cast<TStornoForm&>(f);
            Driver().SetText(d.PrichinaMemo, reason);
            if (extract)
                Driver().Click(d.IzvlCB);
            Driver().Click(d.StornoBtn);
        });
    }
    // Texts of the messages since the start of the test, oldest first. Nothing is cleared between
    // two calls of StornoDocument, so a test that makes several compares the size, the last text
    // or the part added since.
    std::vector<std::string> MessageTexts() const {
        std::vector<std::string> out;
        for (const auto& m : driver_->Messages())
            out.push_back(m.Text);
        return out;
    }

    void TearDown() override {
        // The factory goes first since it points at this fixture; the server goes before the base
        // TearDown because it was built over the base fixture's dir_.
        report::SetPreviewWindowFactory(nullptr);
        server.reset();
        LocalFixture::TearDown();
    }
    // The reversals the server was asked for: "date,NED,Star1-Star2".
    std::vector<std::string> Stornos() const {
        // Keeps the calls that begin with "MakeStorno(" and cuts off those 11 characters and the
        // closing bracket: "MakeStorno(15.03.2019,789,120-4711)" gives "15.03.2019,789,120-4711".
        // CheckStorno calls are left out, so an empty result means no reversal was requested.
        std::vector<std::string> out;
        const std::string op = "MakeStorno(";
        for (const auto& c : server->methods.calls)
            if (c.rfind(op, 0) == 0)
                out.push_back(c.substr(op.size(), c.size() - op.size() - 1));
        return out;
    }

    std::unique_ptr<test::RecordingServer> server;
    std::vector<std::string> extracted;
    // The previewed prints.
    std::vector<std::shared_ptr<report::PreparedPages>> printed;
    // Text of the named items on the first page of the first print, joined with "|" when there are
    // several. It reads printed.front(), so the caller must first make sure that something was
    // printed.
    std::string Printed(const std::string& name) const {
        const auto items = printed.front()->FindItems(0, name);
        std::string text;
        for (const report::PageItem* it : items)
            text += (text.empty() ? "" : "|") + it->Text;
        return text;
    }
};

// User 1 is not in "3,12" although the digit 1 occurs inside "12", so the refusal also shows that
// whole items of the list are compared.
TEST_F(Storno, RightListRefusesOtherUsers) {
    common::SetNastr(55, 55, 55, 55, "3,12");
    common::CurrentSession().CurrentUserNo = 1;
    Driver().OnModal("MessageForm", Driver().PressButton("OK"));
    EXPECT_FALSE(StornoDocument(789, false, 0, 0, 0, 0, kDate));
    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>{"Нямате необходимите права за операция сторно!!!"});
    EXPECT_EQ(Driver().Beeps(), 1);
    // The right is checked before the dialog is created, so a refused user gets the message alone.
    EXPECT_FALSE(Shown("StornoForm"));
    // A listed user, and with an empty list anyone, gets the dialog.
    for (const std::string list : {"3,12", ""}) {
        common::SetNastr(55, 55, 55, 55, list);
        common::CurrentSession().CurrentUserNo = 12;
        // Cancelling also makes StornoDocument return false, just as a missing right does; what
        // tells the two apart is that the dialog was shown.
        Driver().OnModal("TStornoForm", Driver().PressButton("OtkazBtn"));
        EXPECT_FALSE(StornoDocument(789, false, 0, 0, 0, 0, kDate));
        EXPECT_TRUE(Shown("StornoForm"));
    }
    EXPECT_TRUE(Stornos().empty());
}

// The answers follow the order of the windows: the reversal dialog, the new archive number, then
// the question about printing. "No" to the last one leaves printed empty, yet the reversal still
// counts as done and the call returns true.
TEST_F(Storno, PrefilledReversalRunsTheAfterSaveStepOnly) {
    common::SetNastr(1, 805, 848, 514, "True"); // the reversal sends no package
    common::SetNastr(1, 805, 848, 515, "789");
    Driver().OnModal("TStornoForm", [this](ui::Form& f) {
        auto& d = dynamic_cast<TStornoForm&>(f);
        EXPECT_EQ(d.Caption(), "Сторниране на документи");
        EXPECT_EQ(d.NEDL.Text(), "789");
        EXPECT_FALSE(d.NEDL.ReadOnly());
        EXPECT_EQ(d.DataE.Text(), "15.03.2019");
        EXPECT_EQ(d.GodE.Text(), "2019");
        EXPECT_EQ(d.MesE.Text(), "3");
        EXPECT_EQ(d.ANE1.Text(), "120");
        EXPECT_EQ(d.ANE2.Text(), "4711");
        EXPECT_TRUE(d.StornoBtn.Enabled());
        Driver().SetText(d.PrichinaMemo, "Грешна цена");
        Driver().Click(d.StornoBtn);
    });
    Driver().OnModal("TArhNoForm", [this](ui::Form& f) {
        auto& n = dynamic_cast<TArhNoForm&>(f);
        EXPECT_EQ(n.ArhL.Caption(), "9000000000-5");
        Driver().Click(n.SpeedButton1);
    });
    Driver().OnModal("TDlgForm", Driver().PressButton("NoBtn"));
    EXPECT_TRUE(StornoDocument(789, true, 2019, 3, 120, 4711, kDate));
    EXPECT_EQ(Stornos(), std::vector<std::string>{"15.03.2019,789,120-4711"});
    // The print question is recorded among the messages too, although it is answered through
    // TDlgForm and not MessageForm.
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{kAskPrint});
    EXPECT_TRUE(printed.empty());
    EXPECT_TRUE(extracted.empty());
    // Zero pending answers proves that every window queued above really opened; an answer left
    // over would mean a step was skipped.
    EXPECT_EQ(Driver().PendingAnswers(), 0);
}

// Takes the way a menu command takes: the row is found by its three numbers, its target is looked
// up by name and called with the row's own arguments. These prefill nothing the test relies on, so
// every field is typed in.
TEST_F(Storno, FeatureRowOpensTheDialogAndTheReversalRunsTheAfterSaveStep) {
    common::SetNastr(1, 805, 848, 514, "True"); // the reversal sends no package
    common::SetNastr(1, 805, 848, 515, "789");
    // The lookup by name further down works only once the targets are registered, so this comes
    // before the row is tested and called.
    RegisterDocumentFeatures();
    const features::FeatureRow* row = features::FeatureTable::Builtin().Find(1, 805, 887);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(features::FeatureTargetBuilt(*row));
    features::FeatureCall call;
    call.Row = row;
    call.Args.reserve(row->Args.size());
    // Both branches have to give one type, so the flag is widened to a 64-bit 0 or 1 and passed
    // along like the whole numbers.
    for (const features::FeatureArg& a : row->Args) // whole numbers and one flag
        call.Args.emplace_back(a.kind == features::FeatureArg::Kind::Bool ? std::int64_t{a.Bool}
                                                                          : a.Int);
    Driver().OnModal("TStornoForm", [this](ui::Form& f) {
        auto& d = dynamic_cast<TStornoForm&>(f);
        EXPECT_FALSE(d.NEDL.ReadOnly()); // the document type is typed in
        Driver().SetText(d.NEDL, "789");
        Driver().SetText(d.DataE, "15.03.2019");
        Driver().SetText(d.GodE, "2019");
        Driver().SetText(d.MesE, "3");
        Driver().SetText(d.ANE1, "120");
        Driver().SetText(d.ANE2, "4711");
        Driver().SetText(d.PrichinaMemo, "Грешна цена");
        Driver().Click(d.StornoBtn);
    });
    // The procedure's own result is not looked at here; this flag and the recorded MakeStorno call
    // show that it ran to the end. Capturing it by reference is fine because the call finishes
    // within this test.
    bool afterSave = false;
    Driver().OnModal("TArhNoForm", [this, &afterSave](ui::Form& f) {
        afterSave = true;
        Driver().Click(dynamic_cast<TArhNoForm&>(f).SpeedButton1);
    });
    Driver().OnModal("TDlgForm", Driver().PressButton("NoBtn"));
    (*features::FindFeatureProcedure(row->Target))(call);
    EXPECT_EQ(Stornos(), std::vector<std::string>{"15.03.2019,789,120-4711"});
    EXPECT_TRUE(afterSave);
    EXPECT_EQ(Driver().PendingAnswers(), 0);
    // Registered targets outlive the fixture, so they are removed by name to keep later tests from
    // finding them.
    features::UnregisterFeatureTarget("StornoDocument");
    features::UnregisterFeatureTarget("RestoreFromSavar");
}

// Walks the whole chain for type 301: fields typed by hand, the reversal, its print after "Yes"
// and the extraction ticked in the dialog. No answer is queued for TArhNoForm, since this type
// does not bring up that window here.
TEST_F(Storno, ReversalPrintAndExtractionFollowWhenAsked) {
    common::SetNastr(1, 703, 800, 11, "True");
    common::SetNastr(1, 703, 800, 8, "1");
    common::CurrentSession().CurrentUserName = "Иван Петров";
    Driver().OnModal("TStornoForm", [this](ui::Form& f) {
        auto& d = dynamic_cast<TStornoForm&>(f);
        EXPECT_TRUE(d.NEDL.ReadOnly()); // neither prefilled nor a year given
        EXPECT_FALSE(d.StornoBtn.Enabled());
        Driver().SetText(d.DataE, "20.04.2019");
        Driver().SetText(d.GodE, "2019");
        Driver().SetText(d.MesE, "4");
        Driver().SetText(d.ANE1, "9000000000");
        // One archive number is not enough; the button wakes up only when the second is filled
        // too. The value 9000000000 does not fit in 32 bits, so it also tests the wide number
        // path.
        EXPECT_FALSE(d.StornoBtn.Enabled());
        Driver().SetText(d.ANE2, "12");
        // The button is enabled while the reason is still empty: the reason is checked on the
        // click, not as a condition for enabling.
        EXPECT_TRUE(d.StornoBtn.Enabled());
        Driver().SetText(d.PrichinaMemo, "Ред 1\r\nРед 2");
        Driver().Click(d.IzvlCB);
        Driver().Click(d.StornoBtn);
    });
    Driver().OnModal("TDlgForm", Driver().PressButton("YesBtn"));
    EXPECT_TRUE(StornoDocument(301, false, 0, 0, 0, 0, core::DateTime()));
    EXPECT_EQ(Stornos(), std::vector<std::string>{"20.04.2019,301,9000000000-12"});
    // Stops the test here when nothing was printed, as Printed and printed[0] below need at least
    // one print.
    ASSERT_EQ(printed.size(), 1u);
    ASSERT_EQ(printed[0]->PageCount(), 1);
    EXPECT_EQ(Printed("TitleL"), "Документ за СТОРНО");
    // ArhNoL carries the number of the new reversal, ending in nextSar2 = 5, while OldArhNoL
    // carries the number of the reversed document, ending in 12.
    EXPECT_EQ(Printed("ArhNoL"), "9000000000-5");
    EXPECT_EQ(Printed("SchDataL"), "20.04.2019");
    EXPECT_EQ(Printed("GodinaL"), "2019");
    EXPECT_EQ(Printed("MesecL"), "4");
    EXPECT_EQ(Printed("NEDL"), "301");
    EXPECT_EQ(Printed("OldArhNoL"), "9000000000-12");
    const std::string page = printed[0]->PageText(0);
    EXPECT_NE(page.find("Ред 1"), std::string::npos) << page;
    EXPECT_NE(page.find("Ред 2"), std::string::npos) << page;
    EXPECT_EQ(Printed("UserName"), "Иван Петров");
    // The extraction receives the number of the reversed document, 9000000000-12, and not the
    // 9000000000-5 of the reversal.
    EXPECT_EQ(extracted, std::vector<std::string>{"301,2019,4,9000000000-12,20.04.2019"});
}

TEST_F(Storno, DialogRefusesAnEmptyReasonAndAReversalOfAReversal) {
    Driver().OnModal("TStornoForm", [this](ui::Form& f) {
        auto& d = dynamic_cast<TStornoForm&>(f);
        // Queued from inside the dialog's answer, because the message opens on top of the dialog
        // during the click on the next line.
        Driver().OnModal("MessageForm", Driver().PressButton("OK"));
        Driver().Click(d.StornoBtn); // no reason: stays open
        EXPECT_EQ(d.ModalResult(), ui::mrNone);
        // From here CheckStorno answers that the document is itself a reversal. The dialog then
        // refuses before MakeStorno is called, which is why Stornos() stays empty.
        server->methods.checkStornoAnswer = 1;
        Driver().SetText(d.PrichinaMemo, "Повторно");
        Driver().OnModal("MessageForm", Driver().PressButton("OK"));
        Driver().Click(d.StornoBtn);
    });
    EXPECT_FALSE(StornoDocument(789, true, 2019, 3, 120, 4711, kDate));
    EXPECT_EQ(MessageTexts(),
              (std::vector<std::string>{"Не е посочена причина за сторнирането!\r\nМоля, "
                                        "попълнете полето за да продължите!",
                                        "ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!"
                                        "ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!\r\nСчитано от 07.03.2014 "
                                        "г. операцията \"Сторно на сторното\" е забранена!"}));
    EXPECT_TRUE(Stornos().empty());
}

TEST_F(Storno, RefusalCodesAreReported) {
    server->methods.stornoRefusal = -100;
    AnswerDialog("Двоен запис");
    Driver().OnModal("MessageForm", Driver().PressButton("OK"));
    EXPECT_FALSE(StornoDocument(789, true, 2019, 3, 120, 4711, kDate));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{
                                  "Документа, въведен с екранен документ номер 789, година 2019, "
                                  "месец 3, със арх. номер документ 120-4711 е ВЕЧЕ СТОРНИРАН! "});
    // Any other refusal (no such document, no right) shows nothing.
    server->methods.stornoRefusal = -1;
    AnswerDialog("Двоен запис");
    EXPECT_FALSE(StornoDocument(789, true, 2019, 3, 120, 4711, kDate));
    // Still the one message from -100: the code -1 made the call return false without adding any
    // text.
    EXPECT_EQ(MessageTexts().size(), 1u);
}

// Both passes type "+" in the date field under a clock stopped at 5 June 2019. The date is filled
// in either way, the year and month only when setting 55/55/55/56 is "True".
TEST_F(Storno, PlusFillsTodayAndTheAutomaticModeTheYearAndMonth) {
    Driver().Clock().Set(core::EncodeDateTime(2019, 6, 5, 12, 0, 0, 0));
    for (const bool automatic : {true, false}) {
        common::SetNastr(55, 55, 55, 56, automatic ? "True" : "False");
        Driver().OnModal("TStornoForm", [this, automatic](ui::Form& f) {
            auto& d = dynamic_cast<TStornoForm&>(f);
            EXPECT_EQ(d.RFL.Visible(), automatic);
            // RFL is checked even when hidden, so the empty year and month of the second pass
            // follow from the setting and not from the state of the box.
            EXPECT_TRUE(d.RFL.Checked());
            Driver().Focus(d.DataE);
            Driver().TypeText(d, "+");
            EXPECT_EQ(d.DataE.Text(), "05.06.2019");
            EXPECT_EQ(d.GodE.Text(), automatic ? "2019" : "");
            EXPECT_EQ(d.MesE.Text(), automatic ? "6" : "");
            EXPECT_EQ(f.ActiveControl(), &d.ANE1);
            // "-" in the first archive number moves to the second.
            Driver().TypeText(d, "-");
            EXPECT_EQ(f.ActiveControl(), &d.ANE2);
            // The "-" acts as a key for moving on and is not kept as text in the field.
            EXPECT_EQ(d.ANE1.Text(), "");
            Driver().Click(d.OtkazBtn);
        });
        EXPECT_FALSE(StornoDocument(789, false, 0, 0, 0, 0, kDate));
    }
}

TEST_F(Storno, ADateOutsideTheAllowedPeriodIsClearedAndAnInvalidTypeRefused) {
    Driver().OnModal("TStornoForm", [this](ui::Form& f) {
        auto& d = dynamic_cast<TStornoForm&>(f);
        Driver().SetText(d.DataE, "15.03.2021");
        // The date is checked when its field is left, which happens in the next SetText on GodE,
        // so the answer to the message must be queued between the two.
        Driver().OnModal("MessageForm", Driver().PressButton("OK")); // outside the period
        Driver().SetText(d.GodE, "2021");
        EXPECT_EQ(d.DataE.Text(), "");
        EXPECT_EQ(f.ActiveControl(), &d.DataE);
        EXPECT_FALSE(d.StornoBtn.Enabled());
        // The document type typed in must be a whole number.
        Driver().SetText(d.NEDL, "78x");
        Driver().OnModal("MessageForm", Driver().PressButton("OK"));
        // Leaving NEDL triggers its check in the same way: "78x" brings up the message and the
        // focus returns to NEDL.
        Driver().SetText(d.GodE, "2019");
        EXPECT_EQ(f.ActiveControl(), &d.NEDL);
        Driver().Click(d.OtkazBtn);
    });
    EXPECT_FALSE(StornoDocument(789, true, 0, 0, 0, 0, kDate));
    EXPECT_EQ(MessageTexts().back(), "Невалидна стойност");
    EXPECT_TRUE(Stornos().empty());
}

using ServerStorno = Storno;

// The text set in stornoError reaches the user unchanged, and neither the archive number window
// nor the print follows. ServerStorno is an alias of the fixture, so these tests share its set-up
// but are reported under their own name.
TEST_F(ServerStorno, AReversalTheServerRefusesShowsItsReason) {
    server->methods.stornoError = "Регистърът на документа отказва сторното";
    AnswerDialog("Причина");
    Driver().OnModal("MessageForm", Driver().PressButton("OK"));
    EXPECT_FALSE(StornoDocument(789, true, 2019, 3, 120, 4711, kDate));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Регистърът на документа отказва сторното"});
    EXPECT_FALSE(Shown("ArhNoForm"));
    EXPECT_TRUE(printed.empty());
}

// The call passes 2019/3 while the dialog is changed to 2018/12, so the -100 text shows which of
// the two is named: "година 2018, месец 12".
TEST_F(ServerStorno, RefusalsMinus100AndMinus200ShowTheirMessages) {
    struct Case {
        std::int64_t code;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {-100,
         {"Документа, въведен с екранен документ номер 789, година 2018, месец 12, със арх. "
          "номер документ 9000000000-4711 е ВЕЧЕ СТОРНИРАН! "}},
        {-200, {"Документа, не може да бъде сторниран - намира се в приключен ДДС период!"}},
        {-9, {}},
    };
    for (const auto& c : cases) {
        server->methods.stornoRefusal = c.code;
        // Messages pile up over the three cases, so only those added after this count are compared
        // with the case's own list.
        const std::size_t before = MessageTexts().size();
        Driver().OnModal("TStornoForm", [this](ui::Form& f) {
            auto& d = dynamic_cast<TStornoForm&>(f);
            Driver().SetText(d.GodE, "2018"); // the dialog's year and month are named
            Driver().SetText(d.MesE, "12");
            Driver().SetText(d.PrichinaMemo, "Причина");
            Driver().Click(d.StornoBtn);
        });
        // An answer is queued only where a message is expected: -9 has an empty list and must pass
        // without opening one.
        if (!c.messages.empty())
            Driver().OnModal("MessageForm", Driver().PressButton("OK"));
        EXPECT_FALSE(StornoDocument(789, true, 2019, 3, 9000000000, 4711, kDate)) << c.code;
        const auto all = MessageTexts();
        EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(before), all.end()),
                  c.messages)
            << c.code;
    }
    // The two calls take the period differently: CheckStorno gets the dialog's year 2018,
    // MakeStorno the full date 15.03.2019. CheckStorno being first in the list also shows that the
    // check precedes the posting.
    EXPECT_EQ(server->methods.calls.back(), "MakeStorno(15.03.2019,789,9000000000-4711)");
    EXPECT_EQ(server->methods.calls.front(), "CheckStorno(2018,789,9000000000-4711)");
    EXPECT_FALSE(Shown("ArhNoForm"));
    EXPECT_TRUE(printed.empty());
}

TEST_F(ServerStorno, PostedReversalReturnsTheServersArchiveNumbers) {
    server->methods.nextSar2 = 1;
    AnswerDialog("Причина");
    Driver().OnModal("TArhNoForm", [this](ui::Form& f) {
        EXPECT_EQ(dynamic_cast<TArhNoForm&>(f).ArhL.Caption(), "9000000000-1");
        // Enter finishes the archive number window here, where other tests click SpeedButton1.
        Driver().PressKey(f, ui::VK_RETURN);
    });
    Driver().OnModal("TDlgForm", Driver().PressButton("NoBtn"));
    EXPECT_TRUE(StornoDocument(789, true, 2019, 3, 120, 4711, kDate));
    EXPECT_EQ(Driver().PendingAnswers(), 0);
}

} // namespace storno_test
} // namespace documents
