// The editor of the monthly posting records and the month-end runs of kinds 146 and 1021,
// driven as the user would, in both modes.
#include <gtest/gtest.h>

#include "common/ClientSession.h"
#include "ledger/reports/closing/MonthPostingRuns.h"
#include "ledger/reports/closing/TMesDan_Change_Frm.h"
#include "platform/core/Format.h"
#include "testing/FirmModes.h"
#include "testing/YearMonthAnswers.h"

namespace ledger {
namespace month_posting_editor_test {

// Drives the real forms and run functions through scripted dialogs and reads DBSys.MesO back with
// SQL to see what was written. The editor tests seed three records and reach the window through
// Open, which fills the fields in the order a user would. The run tests seed turnover rows and
// queue the dialog answers for kind 146, and the fixture derived from them supplies asset data
// through hooks for kind 1021. Answers have to be queued in driver_ before the action that raises
// the dialog, so their place among the clicks matters.
class MonthPostingEditor : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        // Kind 2025 has two balanced records in group 1 (80 and 30). Kind 1030 shares their year
        // and month, so a write that touched more than the shown kind would be noticed.
        Exec("INSERT INTO DBSys.MesO (Godina, Mesec, NInf, GroupInf, NStat, StopOp, SmDt, DtAn1, "
             "SumDt, SmKt, KtAn1, SumKt) VALUES "
             "(2012, 5, '2025', '1', 1, 'Прехв. салда', '402', '20', 80, '401', '20', 80),"
             "(2012, 5, '2025', '1', 2, 'Прехв. салда', '401', '20', 30, '402', '20', 30),"
             "(2012, 5, '1030', '1', 1, '', '304', '', 7, '401', '', 7)");
    }
    void Answer() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }
    // The window with the set of the year, month and kind shown.
    ui::Owned<TMesDan_Change_Frm> Open(const std::string& year) {
        auto f = ui::MakeForm<TMesDan_Change_Frm>();
        f->Show();
        driver_.SetText(f->Godina, year);
        // Moving the focus after each text makes the window see the field being left. The last
        // move, to CheckBox1, leaves NInf, and after it the tests expect CDSMeso to exist.
        driver_.Focus(f->Mesec);
        driver_.SetText(f->Mesec, "5");
        driver_.Focus(f->NInf);
        driver_.SetText(f->NInf, "2025");
        driver_.Focus(f->CheckBox1);
        return f;
    }
    // Gives the records of a kind as "group.number=debit sum", so the seeded 2025 reads "1.1=80.0
    // 1.2=30.0". The inner SELECT sorts the rows to keep the text stable. Year and month are not
    // filtered.
    std::string Set(const char* kind) {
        return Value("SELECT group_concat(GroupInf || '.' || NStat || '=' || SumDt, ' ') FROM "
                     "(SELECT * FROM DBSys.MesO WHERE NInf = ? ORDER BY GroupInf, NStat)",
                     {kind})
            .AsString();
    }
};

TEST_P(MonthPostingEditor, CorrectsDeletesAndWritesTheSet) {
    auto f = Open("2012");
    ASSERT_TRUE(f->CDSMeso);
    EXPECT_EQ(f->CDSMeso->RecordCount(), 2);
    EXPECT_FALSE(f->DelRowBtn.Enabled());
    EXPECT_FALSE(f->SaveBtn.Enabled());
    // Without correction mode nothing is deleted.
    f->DelRowBtnClick();
    EXPECT_EQ(f->CDSMeso->RecordCount(), 2);
    driver_.Click(f->CheckBox1);
    EXPECT_TRUE(f->SaveBtn.Enabled());
    EXPECT_FALSE(f->Grd.ReadOnly());

    // Dt 90 against Kt 80 is refused and the record keeps 80.
    f->CDSMeso->First();
    f->CDSMeso->Edit();
    f->CDSMeso->FieldByName("SumDt").SetAsFloat(90);
    // The message opens inside Post, so its OK has to be waiting beforehand.
    Answer();
    f->CDSMeso->Post();
    EXPECT_EQ(driver_.LastMessage(),
              "НЕКОРЕКТНИ СТОЙНОСТИ за полета ДТ. И КТ. (трябва да са равни)!!!");
    EXPECT_DOUBLE_EQ(f->CDSMeso->FieldByName("SumDt").AsFloat(), 80);

    f->CDSMeso->SetRecNo(2);
    driver_.Click(f->DelRowBtn);
    // Queued after the deletion, because this OK is for the message of the save; the deletion
    // itself is given no answer.
    Answer();
    driver_.Click(f->SaveBtn);
    EXPECT_EQ(driver_.LastMessage(), "Данните са записани успешно!");
    // Record 1.2 is gone and 1.1 still has 80, so the refused 90 did not reach the table either.
    EXPECT_EQ(Set("2025"), "1.1=80.0");
    EXPECT_EQ(Set("1030"), "1.1=7.0");
    // A successful save also leaves correction mode, so a further correction has to tick the box
    // again.
    EXPECT_FALSE(f->CheckBox1.Checked());
    EXPECT_FALSE(f->SaveBtn.Enabled());
}

TEST_P(MonthPostingEditor, AChangedGroupMovesTheRecord) {
    auto f = Open("2012");
    driver_.Click(f->CheckBox1);
    f->CDSMeso->First();
    f->CDSMeso->Edit();
    f->CDSMeso->FieldByName("GroupInf").SetAsString("2");
    // Both sums change before Post because Post compares them: 85 against 85 passes, while
    // changing SumDt alone would bring the refusal message.
    f->CDSMeso->FieldByName("SumDt").SetAsFloat(85);
    f->CDSMeso->FieldByName("SumKt").SetAsFloat(85);
    f->CDSMeso->Post();
    Answer();
    driver_.Click(f->SaveBtn);
    EXPECT_EQ(driver_.LastMessage(), "Данните са записани успешно!");
    // The record keeps its number 1 under the new group 2. No copy stays behind as 1.1, so the old
    // key is removed as well as the new one written.
    EXPECT_EQ(Set("2025"), "1.2=30.0 2.1=85.0");
    // Nothing changed since: no write, no message.
    const auto shown = driver_.Messages().size();
    // The save above switched the mode off; without this click SaveBtn would be disabled and the
    // check would prove nothing.
    driver_.Click(f->CheckBox1);
    driver_.Click(f->SaveBtn);
    EXPECT_EQ(driver_.Messages().size(), shown);
}

// The cases sit on the edges of the accepted ranges: 1999 is refused while 2000 is accepted
// further down, months 0 and 13 lie just outside 1 to 12, and a kind of one space counts as not
// filled in.
TEST_P(MonthPostingEditor, TheEditsAreChecked) {
    struct Case {
        std::string year, month, kind, message;
    } cases[] = {
        {"1999", "5", "2025", "Попълненте полето с валидна година!"},
        {"", "5", "2025", "Попълненте полето с валидна година!"},
        {"2012", "13", "2025", "Попълненте полето с валиден месец!"},
        {"2012", "0", "2025", "Попълненте полето с валиден месец!"},
        {"2012", "5", " ", "Попълненте полето с валиден код месечни данни!"},
    };
    for (const auto& c : cases) {
        auto f = ui::MakeForm<TMesDan_Change_Frm>();
        f->Show();
        f->Godina.SetText(c.year);
        f->Mesec.SetText(c.month);
        f->NInf.SetText(c.kind);
        Answer();
        // The texts were set without moving the focus, so this one call of the exit handler has to
        // check all three fields.
        f->GodinaExit(f->NInf);
        EXPECT_EQ(driver_.LastMessage(), c.message) << c.year << "/" << c.month;
        EXPECT_FALSE(f->CDSMeso) << c.year << "/" << c.month;
    }
    // 2000 is a valid year; the kind changed shows the other set at once.
    auto f = Open("2000");
    // A valid choice without records still creates the data set, with 0 rows. That differs from a
    // refused choice, which leaves CDSMeso unset.
    ASSERT_TRUE(f->CDSMeso);
    EXPECT_EQ(f->CDSMeso->RecordCount(), 0);
    driver_.SetText(f->Godina, "2012");
    driver_.Focus(f->NInf);
    driver_.SetText(f->NInf, "1030");
    driver_.Focus(f->CheckBox1);
    EXPECT_EQ(f->CDSMeso->RecordCount(), 1);
}

PELVA_BOTH_MODES(MonthPostingEditor);

class MonthPostingRuns : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        // The session's year has to agree with the Godina of the turnover rows seeded below.
        common::CurrentSession().WorkYear = 2012;
        Exec("INSERT INTO DbSysA.S_MST_A (Smetka, An1, Godina, Mesec, \"No\", NED, SAR1, SAR2, "
             "SARN, NStat, KolDt, SumDt, KorSm) VALUES "
             "('702', '1', 2012, 5, 1, 789, 1, 1, 1, 1, 3, 30, '304'),"
             "('702', '1', 2012, 5, 2, 789, 2, 2, 1, 1, 2, 20, '304'),"
             "('702', '1', 2012, 5, 3, 789, 3, 3, 1, 1, 0, 99, '304')");
    }
    // Queues the answers in the order the run asks for them: the first message, year and month,
    // the replacement question if a set already exists, the account and TSkladForm windows, and
    // the closing message. After "NoBtn" the run stops early, so the later answers are not queued;
    // they would otherwise stay pending.
    void Run146(const std::string& month, const char* replaceAnswer = nullptr) {
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        testkit::AnswerYearAndMonth(driver_, "2012", month);
        if (replaceAnswer != nullptr)
            driver_.OnModal("TDlgForm", driver_.PressButton(replaceAnswer));
        if (replaceAnswer == nullptr || std::string(replaceAnswer) == "YesBtn") {
            driver_.OnModal("TFormAcc", [this](ui::Form& f) {
                // The window proposes 70, and the answer replaces it with 702, the account of the
                // seeded rows.
                EXPECT_EQ(f.FindControl("Acc")->Text(), "70");
                driver_.SetText(*f.FindControl("Acc"), "702");
                driver_.Click(*f.FindControl("BitBtn1"));
            });
            driver_.OnModal("TSkladForm", driver_.PressButton("BitBtn1"));
            driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        }
        ProcessSalesAccounts146();
    }
    std::string Set146() {
        return Value("SELECT group_concat(NStat || ':' || SmDt || '/' || DtAn1 || '>' || SmKt || "
                     "'=' || SumDt, ' ') FROM DBSys.MesO WHERE NInf = '146'")
            .AsString();
    }
};

TEST_P(MonthPostingRuns, Kind146IsAskedAndWrittenByTheServer) {
    Run146("5");
    EXPECT_EQ(driver_.Messages().front().Text,
              "Проверете настойката за обработката!(4.802.881 - Обработки)");
    EXPECT_EQ(driver_.LastMessage(), "Обработката завърши успешно!");
    // The rows of 30 and 20 add up to 50, written with the opposite sign. The row of 99 has a
    // KolDt of 0 and stays out of the sum.
    EXPECT_EQ(Set146(), "1:702/1>304=-50.0");
    // A No to the question of the month's set ends the run and keeps the set.
    Run146("5", "NoBtn");
    EXPECT_EQ(Set146(), "1:702/1>304=-50.0");
    // Every queued answer was used, so the run did not stop before the question it was meant to
    // reach.
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    // June has no set yet, so no replacement answer is passed, but the account window still comes
    // before the run finds there is no data.
    Run146("6");
    EXPECT_EQ(driver_.LastMessage(), "Не са открити данни за обработката (м.Юни 2012 г.)");
}

// This fixture installs no hooks, which is the state the run has to report instead of writing an
// empty set.
TEST_P(MonthPostingRuns, Kind1021WithoutTheFixedAssetsSaysSo) {
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    GenerateDepreciationDifferences();
    EXPECT_EQ(driver_.LastMessage(), "Изчисляването на амортизациите все още не е изградено.");
    EXPECT_EQ(Number("SELECT COUNT(*) FROM DBSys.MesO WHERE NInf = '1021'"), 0);
}

// Kind 1021 over fixed assets lent by a stand-in for their owner: asset 7 differs by 20.004, 8
// not at all, 9 by −10 and is unticked in the window.
class DepreciationRun : public MonthPostingRuns {
protected:
    void TearDown() override {
        // The hooks are kept outside the fixture, and Choose captures this. They have to be
        // cleared before the object goes away and before a test that expects none.
        InstallDepreciationHooks({});
        MonthPostingRuns::TearDown();
    }
    void Install(bool untickNine, std::optional<int> year = 2012) {
        DepreciationHooks hooks;
        // The year is captured by value because the run calls this lambda after Install has
        // returned.
        hooks.Build = [year](const std::string& title, std::vector<AssetDepreciation>& rows) {
            EXPECT_EQ(title, "Генериране на разликите");
            auto asset = [](const char* inv, double dan, double sch) {
                AssetDepreciation a;
                a.Inv_N = inv;
                a.Ime = std::string("ДМА ") + inv;
                a.Smetka = "204";
                a.DanAmortiz = dan;
                a.SchAmortiz = sch;
                return a;
            };
            // Dif is left unset: the run works it out as DanAmortiz minus SchAmortiz before Choose
            // sees the rows.
            rows = {asset("7", 120.004, 100), asset("8", 50, 50), asset("9", 30, 40)};
            return year;
        };
        // The last code carries the inventory number, so a written record shows which asset it
        // came from, as Z7 does for asset 7.
        hooks.CardAccounts = [](const std::string& inv) -> std::optional<AssetCardAccounts> {
            return AssetCardAccounts{"2413", "603", "609", "Z" + inv};
        };
        hooks.Choose = [this, untickNine](std::vector<AssetDepreciation>& rows) {
            // Cleared on each call, so a second run does not add to the list of the first.
            offered_.clear();
            for (AssetDepreciation& a : rows) {
                offered_ += a.Inv_N + "=" + core::FormatFloat("0.00", a.Dif) + " ";
                if (untickNine && a.Inv_N == "9")
                    a.SFl = false;
            }
            return true;
        };
        InstallDepreciationHooks(std::move(hooks));
    }
    // Reads December 2012 only, the month in which the run stores the year's differences, with the
    // records in NStat order.
    std::string Set1021() {
        return Value("SELECT group_concat(NStat || ':' || SmDt || '/' || DtAn1 || '/' || DtAn2 || "
                     "'/' || DtAn3 || '>' || SmKt || '/' || KtAn1 || '/' || KtAn2 || '/' || KtAn3 "
                     "|| '=' || SumDt, ' ') FROM (SELECT * FROM DBSys.MesO WHERE Godina = 2012 "
                     "AND Mesec = 12 AND NInf = '1021' ORDER BY NStat)")
            .AsString();
    }
    std::string offered_;
};

TEST_P(DepreciationRun, WritesTwoRecordsPerChosenAssetWithADifference) {
    // The branch comes back as the third debit code of the first record, the 3 in "603/603/Z7/3".
    common::CurrentSession().CurrentBranch = 3;
    common::CurrentSession().AmountMask = "0.00";
    Install(true);
    GenerateDepreciationDifferences();
    // 20.004 becomes 20.01, so a part of a cent is rounded up and not to the nearest. Asset 8 has
    // no difference and is not offered at all.
    EXPECT_EQ(offered_, "7=20.01 9=-10.00 ");
    EXPECT_EQ(driver_.LastMessage(),
              "Генерирането приключи успешно!\r\n12.2012 Вид месечни данни 1021");
    // Asset 7 alone gives both records, each with the rounded 20.01. Asset 9 was offered but
    // unticked, so it gives none.
    EXPECT_EQ(Set1021(), "1:603/603/Z7/3>2413/204/7/Z7=20.01 2:609/603/99/99>603/99/99/99=20.01");
    EXPECT_EQ(Value("SELECT TextInf || '|' || GroupInf || '|' || DtAn4 || DtAn5 || KtAn4 || KtAn5 "
                    "FROM DBSys.MesO WHERE NInf = '1021' AND NStat = 2")
                  .AsString(),
              "Специална обработка ДА|1|309999");

    // A second run asks before it replaces the set; No keeps it, Yes leaves only the new one.
    Install(false);
    driver_.OnModal("MessageForm", driver_.PressButton("No"));
    GenerateDepreciationDifferences();
    EXPECT_EQ(driver_.LastMessage(),
              "Вече има генерирани данни за този период!\r\nЖелаете ли да бъдат препокрити?");
    EXPECT_EQ(Number("SELECT COUNT(*) FROM DBSys.MesO WHERE NInf = '1021'"), 2);
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    GenerateDepreciationDifferences();
    // Two assets with two records each make 4; had the old pair been kept, there would be 6.
    EXPECT_EQ(Number("SELECT COUNT(*) FROM DBSys.MesO WHERE NInf = '1021'"), 4);
    // Numbering runs on across the assets: 7 takes records 1 and 2, so 9 starts at 3. Its negative
    // difference keeps its sign.
    EXPECT_EQ(Value("SELECT group_concat(SumDt) FROM DBSys.MesO WHERE NInf = '1021' AND NStat = 3")
                  .AsString(),
              "-10.0");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(DepreciationRun, ACancelledYearEndsTheRun) {
    Install(false, std::nullopt);
    const auto shown = driver_.Messages().size();
    GenerateDepreciationDifferences();
    EXPECT_EQ(driver_.Messages().size(), shown);
    // Choose was never called, so the run ended right after Build returned no year.
    EXPECT_EQ(offered_, "");
    EXPECT_EQ(Number("SELECT COUNT(*) FROM DBSys.MesO WHERE NInf = '1021'"), 0);
}

PELVA_BOTH_MODES(MonthPostingRuns);
// A derived fixture does not take over the instantiation of its base, so its tests need a line of
// their own to run.
PELVA_BOTH_MODES(DepreciationRun);

} // namespace month_posting_editor_test
} // namespace ledger
