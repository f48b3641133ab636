// Reprints of orders, proformas and packing lists by number: the dialogs answered through the
// test driver, the summary rows noted, the prints recorded with their arguments.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/ReportSteps.h"
#include "common/Settings.h"
#include "common/TDLGComboBox_Frm.h"
#include "common/TFProfFakt.h"
#include "documents/DocumentKinds.h"
#include "documents/EntryWrappers.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Format.h"
#include "printing/ReprintsByNumber.h"
#include "printing/tests/ReportStepRecorder.h"
#include "reporting/RadioChoiceForms.h"
#include "testing/FirmModes.h"

namespace printing {
namespace reprints_by_number_test {

using Items = std::vector<std::string>;
using common::srBack;
using common::srOk;

// Fixture in which nothing is really printed. The report steps write to calls_ and summary_, and
// the registered document kinds are replaced by recorders that write their arguments to prints_.
// Tests prepare the dialog answers first, then call the reprint and compare the lists.
class ReprintsByNumber : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        // Each register row has its own pair of archive numbers and its own date, so a recorded
        // print tells which row it came from. PX is in the register but has no posted document.
        Exec("INSERT INTO DBSys.F_Zaiavki (NDoc, Data, Sar1, Sar2, Godina, Mesec) VALUES"
             " ('Z1', '2024-03-15', 11, 12, 2024, 3), ('Z2', '2024-03-16', 21, 22, 2024, 3);"
             "INSERT INTO DBSys.F_Proformi (NDoc, Godina, Mesec, SAR1, SAR2, Data) VALUES"
             " ('P628', 2024, 4, 31, 32, '2024-04-02'), ('P728', 2024, 5, 41, 42, '2024-05-03'),"
             " ('PX', 2024, 6, 51, 52, '2024-06-04');"
             "INSERT INTO DBSys.F_PackList (NDoc, Cust, DData, Mol, Sar1, Sar2, ZNum) VALUES "
             "('PL1', '300', '2024-07-08', 'Иван', 61, 62,"
             " 'Z1');"
             // The proformas as posted: 628 in the archive array, 728 only in the daily one.
             "INSERT INTO DbSysA.SYS_VD_A (Godina, Mesec, NED, SAR1, SAR2, DataSch) VALUES"
             " (2024, 4, 628, 31, 32, '2024-04-02');"
             "INSERT INTO DbSysD.SYS_VD_D (Godina, Mesec, NED, SAR1, SAR2, DataSch) VALUES"
             " (2024, 5, 728, 41, 42, '2024-05-03');");
        common::ReportStepHooks h = layouttest::RecordingReportSteps(calls_, summary_);
        // Replaces the confirmation of the recorder. It runs atConfirm_ before answering, which
        // lets a test change the data between the dialogs and the print.
        h.ConfirmReportCreation = [this] {
            calls_.push_back("confirm");
            if (atConfirm_)
                atConfirm_();
            return confirm_;
        };
        common::SetReportStepHooks(h);
        // Has to come before the registrations below: the installed kinds are set aside first, and
        // the recorders then take their numbers.
        kinds_.emplace();
        // The three kinds share one recorder and its text does not name the kind; tests tell the
        // documents apart by archive numbers and date. The closing "1" and "out 0" are fixed text,
        // not values of the document.
        for (const int ned : {610, 628, 615})
            documents::RegisterDocumentKind(
                {.Ned = ned, .Reprint = [this](const documents::PostedDocument& d) {
                     prints_.push_back("sales " + std::to_string(d.Sar1) + " " +
                                       std::to_string(d.Sar2) + " mode " +
                                       std::to_string(d.Copies) + " " + core::DateToStr(d.Date) +
                                       " order " + std::to_string(d.RowOrder) + " kind " +
                                       std::to_string(d.PrintKind) + " lang '" + d.Language +
                                       "' 1" + (d.NoOriginalOrCopy ? " type10" : "") + " out 0");
                     return true;
                 }});
        // Type 728 has a recorder of its own with year and month in the text, so a print that went
        // to it cannot be taken for one of the sales prints.
        documents::RegisterDocumentKind(
            {.Ned = 728, .Reprint = [this](const documents::PostedDocument& d) {
                 prints_.push_back("ed " + std::to_string(d.Godina) + " " +
                                   std::to_string(d.Mesec) + " " + std::to_string(d.Sar1) + " " +
                                   std::to_string(d.Sar2) + " original shown");
                 return true;
             }});
    }
    // Undoes what is kept outside the fixture: settings, prompt, hooks, kinds and menu entries.
    // The base class goes last, after everything set up on top of it has been taken back.
    void TearDown() override {
        for (const auto& k : settings_)
            common::SetNastr(k[0], k[1], k[2], k[3], "");
        common::SetProformaPrompt(nullptr);
        common::SetReportStepHooks({});
        kinds_.reset();
        documents::EntryTargets() = entries_;
        FirmModes::TearDown();
    }
    // Notes the four keys so that TearDown can blank the setting again; a direct SetNastr in a
    // test would stay behind.
    void Setting(int a, int b, int c, int d) {
        common::SetNastr(a, b, c, d, "True");
        settings_.push_back({a, b, c, d});
    }
    // The number dialog answered with the number and "ОК"; its caption and label noted.
    void AnswerNumber(const std::string& number) {
        // The number is captured by value because the handler runs later, when the dialog opens.
        // The noted TBL shows which register table the dialog was given.
        driver_.OnModal("FProfFakt", [this, number](ui::Form& f) {
            auto& d = static_cast<common::TFProfFakt&>(f);
            dialog_.push_back(d.Caption() + "|" + d.NDostL.Caption() + "|" + d.TBL);
            driver_.SetText(d.NIzpE, number);
            driver_.Click(d.BitBtn1);
        });
    }
    // A radio question answered with the 0-based item and the button.
    void AnswerRadio(const char* form, int item, bool ok = true) {
        // Two answers registered for the same form serve two successive questions, in the order of
        // registration. With ok false the item is still selected, but the form is left through the
        // other button.
        driver_.OnModal(form, [this, item, ok](ui::Form& f) {
            auto& d = static_cast<reporting::RadioChoiceForm&>(f);
            dialog_.push_back(d.Group.Caption());
            driver_.Select(d.Group, item);
            driver_.Click(ok ? d.BitBtn1 : d.BitBtn2);
        });
    }

    Items calls_, summary_, prints_, dialog_;
    // The answer to the confirmation; false refuses the print.
    bool confirm_ = true;
    std::function<void()> atConfirm_;
    // Copied when the fixture is constructed, so before a test can call InstallReprintsByNumber,
    // and put back in TearDown.
    documents::MenuEntryTargets entries_ = documents::EntryTargets();
    std::vector<std::array<int, 4>> settings_;
    // Optional, so that setting aside and restoring happen in SetUp and TearDown and not with the
    // life of the fixture object.
    std::optional<documents::DocumentKindsSetAside> kinds_;
};

TEST_P(ReprintsByNumber, ProformaIsFoundAsPostedUnderEitherTypeInEitherArray) {
    std::string asked;
    // asked is captured by reference: a test step only assigns the next number, and the same
    // prompt returns it.
    common::SetProformaPrompt([&](const std::string& caption, std::string& number, std::string&) {
        calls_.push_back("prompt " + caption);
        number = asked;
        return static_cast<int>(ui::mrOk);
    });
    // Posted as 628 in the archive: the sales print as original with the register's date.
    asked = "P628";
    ReprintProformaByNumber("792. Проформа");
    // The order matters: the number is asked for before the confirmation, and the report is closed
    // at the end.
    EXPECT_EQ(calls_, (Items{"open 792. Проформа", "prompt Проформа-фактура", "confirm", "close"}));
    EXPECT_EQ(summary_, (Items{"Проформа-фактура N:=P628", "Отпечатване="}));
    // Posted as 728 and held only in the daily array: the print of the posted proforma.
    asked = "P728";
    ReprintProformaByNumber("792. Проформа");
    // P628 goes to the recorder of the sales prints with mode 1, P728 to the one for type 728.
    // Both lines are compared at once, so the first print must not have been repeated.
    EXPECT_EQ(prints_, (Items{"sales 31 32 mode 1 02.04.2024 order 0 kind 0 lang '' 1 out 0",
                              "ed 2024 5 41 42 original shown"}));
    // In the register but posted under neither type.
    asked = "PX";
    ReprintProformaByNumber("792. Проформа");
    EXPECT_EQ(driver_.LastMessage(), "Няма такъв номер проформа-фактура!");
    // Not in the register at all, or the number's text as SQL: nothing, no further message.
    const std::size_t shown = driver_.Messages().size();
    // Taken as part of the SQL, the second text would make the condition true for any row and
    // something would print. Taken as a plain number it matches nothing, like P999.
    for (const char* number : {"P999", "P628' OR '1'='1"}) {
        asked = number;
        ReprintProformaByNumber("792. Проформа");
    }
    EXPECT_EQ(driver_.Messages().size(), shown);
    EXPECT_EQ(prints_.size(), 2u);
}

TEST_P(ReprintsByNumber, TheFrameworkEntryRunsTheProformaReprint) {
    // The prompt is cancelled, so only opening and closing are noted: no confirmation and no
    // print. The caption passed through the entry must arrive unchanged.
    common::SetProformaPrompt([&](const std::string&, std::string&, std::string&) {
        return static_cast<int>(ui::mrCancel);
    });
    InstallReprintsByNumber();
    documents::CallReprintProformaByNumber("Повторен печат");
    EXPECT_EQ(calls_, (Items{"open Повторен печат", "close"}));
}

TEST_P(ReprintsByNumber, OrderWithoutTheSettingAsksNeitherSortNorLanguage) {
    AnswerNumber("Z1");
    PrintOrderProformaOrPackList("793. Заявка", 0);
    EXPECT_EQ(dialog_, (Items{"Избор на заявка |Заявка №:|F_Zaiavki"}));
    EXPECT_EQ(summary_, (Items{"Заявка №:=Z1", "Отпечатване="}));
    // With no questions asked the print gets the neutral arguments: order 0, kind 0 and an empty
    // language.
    EXPECT_EQ(prints_, (Items{"sales 11 12 mode 0 15.03.2024 order 0 kind 0 lang '' 1 out 0"}));
    EXPECT_EQ(calls_.back(), "close");
}

TEST_P(ReprintsByNumber, OrderWithTheSettingsAsksSortLanguageAndLayout) {
    // The first setting brings the questions for sort and language, the second the choice of
    // layout. The next test makes only the first one and answers no layout dialog.
    Setting(1, 703, 610, 800);
    Setting(1, 703, 789, 922);
    AnswerNumber("Z2");
    AnswerRadio("StojnKolForm", 1); // sort: alternative code
    AnswerRadio("StojnKolForm", 2); // language: alternative
    driver_.OnModal("DLGComboBox_Frm", [this](ui::Form& f) {
        auto& d = static_cast<common::TDLGComboBox_Frm&>(f);
        EXPECT_EQ(d.CBox.Items().Count(), 9);
        // The row is already in the summary when this dialog opens. Back removes it, which is why
        // the final summary below ends with the language.
        EXPECT_EQ(summary_.back(), "Отпечатване=");
        driver_.Select(d.CBox, 4);
        driver_.Click(d.BackBtn); // Back takes a summary row off and the print goes on
    });
    PrintOrderProformaOrPackList("793. Заявка", 0);
    EXPECT_EQ(dialog_[1], "Сортиране по ...");
    EXPECT_EQ(dialog_[2], " Отпечатване на ");
    EXPECT_EQ(summary_, (Items{"Заявка №:=Z2", "Сортиране по ...=Алтернативен код",
                               "Отпечатване на=Алтернативен"}));
    // The choices reach the print as follows: the second sort item as order 2, the third language
    // item as '3', and the layout at index 4 as kind 4.
    EXPECT_EQ(prints_, (Items{"sales 21 22 mode 0 16.03.2024 order 2 kind 4 lang '3' 1 out 0"}));
}

TEST_P(ReprintsByNumber, OrderSortLeftStillPrintsButLanguageLeftEndsTheFeature) {
    Setting(1, 703, 610, 800);
    AnswerNumber("Z1");
    // The third item is selected before leaving, yet the summary must show the first, "Картотечен
    // код": a selection that is not confirmed does not count.
    AnswerRadio("StojnKolForm", 2, false); // sort left: the first kind stays
    AnswerRadio("StojnKolForm", 0, false); // language left: the end
    PrintOrderProformaOrPackList("793. Заявка", 0);
    EXPECT_EQ(summary_, (Items{"Заявка №:=Z1", "Сортиране по ...=Картотечен код"}));
    EXPECT_TRUE(prints_.empty());
    // No "confirm" stands between the two steps, so the feature ended before the confirmation, but
    // the report was still closed.
    EXPECT_EQ(calls_, (Items{"open 793. Заявка", "close"}));
}

TEST_P(ReprintsByNumber, PackingListTakesItsDateAndArchiveNumbersFromItsOwnColumns) {
    AnswerNumber("PL1");
    AnswerRadio("StojnKolForm", 1);
    // Answered by hand and not with AnswerRadio, so this form leaves no caption in dialog_.
    driver_.OnModal("WidDnevnikForm", [this](ui::Form& f) {
        auto& d = static_cast<reporting::RadioChoiceForm&>(f);
        driver_.Select(d.Group, 1);
        driver_.Click(d.BitBtn1);
    });
    PrintOrderProformaOrPackList("802. Пакетажен лист", 2);
    EXPECT_EQ(dialog_.front(), "Избор |Пакетажен лист №:|F_PackList");
    EXPECT_EQ(summary_, (Items{"Пакетажен лист №:=PL1", "Отпечатване на=Английски",
                               "Вид разпечатка=Подробна", "Отпечатване="}));
    // The date comes from DData and the archive numbers 61 and 62 from the packing list, not 11
    // and 12 of the order Z1 it refers to. The second language item arrives as '2'.
    EXPECT_EQ(prints_, (Items{"sales 61 62 mode 0 08.07.2024 order 0 kind 0 lang '2' 1 out 0"}));
}

TEST_P(ReprintsByNumber, ProformaKindPrintsWithItsOwnSummaryRow) {
    AnswerNumber("P728");
    PrintOrderProformaOrPackList("794. Проформа", 1);
    EXPECT_EQ(dialog_, (Items{"Избор на проформа |Проформа №:|F_Proformi"}));
    EXPECT_EQ(summary_, (Items{"Проформа-фактура №:=P728", "Отпечатване="}));
    // P728 is posted as type 728, yet this entry prints it through the sales recorder and with
    // mode 0, unlike ReprintProformaByNumber.
    EXPECT_EQ(prints_, (Items{"sales 41 42 mode 0 03.05.2024 order 0 kind 0 lang '' 1 out 0"}));
}

TEST_P(ReprintsByNumber, MissingNumbersAndBadRegisterRowsPrintNothing) {
    // The dialog accepts only numbers of its register; a document removed from the register
    // before the print (another workstation) gets the message of its kind.
    struct Case {
        int Kind;
        const char* Number;
        const char* Table;
        const char* Message;
    };
    for (const Case& c : {Case{0, "Z1", "F_Zaiavki", "Няма такъв номер заявка!"},
                          Case{1, "PX", "F_Proformi", "Няма такъв номер проформа-фактура!"},
                          Case{2, "PL1", "F_PackList", "Няма такъв номер пакетажен лист!"}}) {
        AnswerNumber(c.Number);
        // Only the packing list asks for language and kind of printout, so only this case needs
        // the two further answers.
        if (c.Kind == 2) {
            AnswerRadio("StojnKolForm", 0);
            AnswerRadio("WidDnevnikForm", 0);
        }
        // The row is still there when the dialog checks the number and is gone when the print
        // looks for it. The case is captured by value, as the function is kept in the fixture
        // beyond this pass.
        atConfirm_ = [this, c] {
            Exec(std::string("DELETE FROM DBSys.") + c.Table + " WHERE NDoc = '" + c.Number + "'");
        };
        PrintOrderProformaOrPackList("T", c.Kind);
        EXPECT_EQ(driver_.LastMessage(), c.Message);
    }
    // Without this the deletion of the last case would run again at each later confirmation.
    atConfirm_ = nullptr;
    // A year that is not a number ends the feature with its message.
    Exec("UPDATE DBSys.F_Zaiavki SET Godina = 'две' WHERE NDoc = 'Z2'");
    // Z2 is used from here on because the loop has deleted Z1, PX and PL1 from their registers.
    AnswerNumber("Z2");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    PrintOrderProformaOrPackList("T", 0);
    EXPECT_NE(driver_.LastMessage().find("годината или месецът"), std::string::npos);
    // "Изход" in the number dialog, an empty number and a refused confirmation end it too.
    Exec("UPDATE DBSys.F_Zaiavki SET Godina = 2024 WHERE NDoc = 'Z2'");
    driver_.OnModal("FProfFakt", driver_.PressButton("BitBtn2"));
    PrintOrderProformaOrPackList("T", 1);
    AnswerNumber("");
    PrintOrderProformaOrPackList("T", 1);
    confirm_ = false;
    AnswerNumber("Z2");
    PrintOrderProformaOrPackList("T", 0);
    // Covers the whole test: none of the cases above, from the deleted rows to the refused
    // confirmation, may have reached a recorder.
    EXPECT_TRUE(prints_.empty());
    EXPECT_EQ(calls_.back(), "close");
}

TEST_P(ReprintsByNumber, FeatureNamesReachTheProcedures) {
    InstallReprintsByNumber();
    const features::FeatureProcedure* run =
        features::FindFeatureProcedure("PrintOrderProformaOrPackList");
    ASSERT_NE(run, nullptr);
    features::FeatureCall call;
    // The arguments go by position: first the caption, then the kind, here 2 for the packing list.
    call.Args = {data::Value(std::string("802. Пакетажен лист")), data::Value(2)};
    // Leaving the number dialog is enough here: the caption in the "open" step shows that the call
    // reached the procedure with its arguments.
    driver_.OnModal("FProfFakt", driver_.PressButton("BitBtn2"));
    (*run)(call);
    EXPECT_EQ(calls_, (Items{"open 802. Пакетажен лист", "close"}));
    EXPECT_NE(features::FindFeatureProcedure("ReprintInvoiceBilla"), nullptr);
}

PELVA_BOTH_MODES(ReprintsByNumber);

} // namespace reprints_by_number_test
} // namespace printing
