// The provisions settings window on both roads: a setting with its ranges, groups and account
// entered through the tabs and written to the server at once, and the refusals of each tab.
#include <gtest/gtest.h>

#include <string>

#include "ledger/reports/debts/TFProvizNastr.h"
#include "testing/FirmModes.h"
#include "testing/FirmSettings.h"

namespace ledger {
namespace provision_settings_window_test {

// Drives the settings window as a user would, typing into its fields and pressing its buttons,
// then reads the tables with SQL to see what each save stored. The New helpers fill one tab each,
// and the first test calls them in tab order because ranges belong to a setting that must exist
// before them. Message answers are queued before the action that raises the message, in the order
// the messages come, and each test ends by checking that no answer is left over.
class ProvisionSettings : public testkit::FirmModes {
protected:
    void Ok(int times = 1) {
        for (int i = 0; i < times; ++i)
            driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    }
    std::string Rows(const std::string& sql) { return Value(sql).AsString(); }

    // Each later field is focused before it is typed, so the field before it loses the focus with
    // its value already in it, as when a user tabs through.
    void NewSetting(TFProvizNastr& f, const std::string& number, const std::string& from,
                    const std::string& to, const std::string& text) {
        driver_.Click(f.BtnNew1);
        driver_.SetText(f.ENumNastr, number);
        driver_.Focus(f.EOtDate);
        driver_.SetText(f.EOtDate, from);
        driver_.Focus(f.EDoDate);
        driver_.SetText(f.EDoDate, to);
        driver_.Focus(f.ENastrText);
        driver_.SetText(f.ENastrText, text);
        driver_.Click(f.BtnSave1);
    }
    // The bounds are whole days late. No setting number is passed: the window files the range
    // under the current setting, which the test confirms by reading back with NastrNum = 1.
    void NewRange(TFProvizNastr& f, const std::string& group, const std::string& from,
                  const std::string& to) {
        driver_.Click(f.BtnNew2);
        driver_.SetText(f.EGNum, group);
        driver_.Focus(f.EOtDni);
        driver_.SetText(f.EOtDni, from);
        driver_.Focus(f.EDoDni);
        driver_.SetText(f.EDoDni, to);
        driver_.Click(f.BtnSave2);
    }
    // Percent and code are typed as text; a percent of 10 comes back from the table as 10.0.
    void NewGroup(TFProvizNastr& f, const std::string& group, const std::string& text,
                  const std::string& percent, const std::string& code) {
        driver_.Click(f.BtnNew3);
        driver_.SetText(f.EGPNum, group);
        driver_.Focus(f.EGPText);
        driver_.SetText(f.EGPText, text);
        driver_.SetText(f.EGPPercent, percent);
        driver_.SetText(f.EGPAnNivo, code);
        driver_.Click(f.BtnSave3);
    }
};

TEST_P(ProvisionSettings, ASettingWithItsRangesGroupsAndAccountGoesToTheServer) {
    TFProvizNastr f(nullptr);
    f.Show();
    EXPECT_EQ(f.PageControl1.ActivePage(), &f.TabSheet1);
    // No setting yet: another tab brings tab 1 back.
    Ok();
    // Pages count from 0, so index 2 is the third tab and index 0 is tab 1.
    f.PageControl1.UserSelectPage(2);
    EXPECT_EQ(driver_.LastMessage(), "Няма създадени номера на настройки за провизии!");
    EXPECT_EQ(f.PageControl1.ActivePage(), &f.TabSheet1);

    NewSetting(f, "1", "01.01.2012", "31.12.2012", "Провизии*2012");
    EXPECT_FALSE(f.Panel1.Visible());
    // Two values change on the way to the table: the dates turn from day.month.year into
    // year-month-day, and the asterisk typed in the text is stored as a hyphen.
    EXPECT_EQ(Rows("SELECT NastrNum || '|' || OtDate || '|' || DoDate || '|' || Text_text FROM "
                   "DBSys.Proviz_1"),
              "1|2012-01-01|2012-12-31|Провизии-2012");

    f.PageControl1.UserSelectPage(1);
    EXPECT_EQ(f.LNastr.Caption(), "№: 1 - Провизии-2012");
    NewRange(f, "1", "31", "90");
    NewRange(f, "2", "91", "9999");
    // The setting already has group 2: refused on leaving the number, which is emptied.
    driver_.Click(f.BtnNew2);
    driver_.SetText(f.EGNum, "2");
    Ok();
    // The exit handler is called directly, as nothing else has taken the focus from the field yet.
    // The answer had to be queued before it.
    f.EGNumExit();
    EXPECT_EQ(driver_.LastMessage(), "Група: 2 съществува!");
    EXPECT_EQ(f.EGNum.Text(), "");
    driver_.Click(f.BtnCancel2);
    // The inner query sorts before the rows are joined, so the expected string has a fixed order.
    // The refused second group 2 must not show up in it.
    EXPECT_EQ(Rows("SELECT group_concat(Grupa || ':' || OtDni || '-' || DoDni, ' ') FROM "
                   "(SELECT * FROM DBSys.Proviz_2 WHERE NastrNum = 1 ORDER BY Grupa)"),
              "1:31-90 2:91-9999");

    f.PageControl1.UserSelectPage(2);
    NewGroup(f, "1", "До 90 дни", "10", "11");
    NewGroup(f, "2", "Над 90 дни", "50", "12");
    EXPECT_EQ(Rows("SELECT group_concat(Grupa || ':' || Percent || ':' || AnNivo, ' ') FROM "
                   "(SELECT * FROM DBSys.Proviz_GRP ORDER BY Grupa)"),
              "1:10.0:11 2:50.0:12");

    f.PageControl1.UserSelectPage(3);
    driver_.Click(f.BtnNew4);
    driver_.SetText(f.DBEdit1, "411");
    driver_.SetText(f.EAnDost, "0");
    Ok();
    // Level 0 lies just below the allowed 1 to 5. Here the refusal is checked by the focus
    // returning to the field, so the user can correct it in place.
    f.EAnDostExit();
    EXPECT_EQ(driver_.LastMessage(), "Номер на аналитично ниво трябва да е от 1 до 5!");
    EXPECT_EQ(f.ActiveControl(), &f.EAnDost);
    driver_.SetText(f.EAnDost, "1");
    driver_.SetText(f.EAnDoc, "2");
    driver_.SetText(f.EWid, "1");
    driver_.Click(f.BtnSave4);
    EXPECT_EQ(Rows("SELECT Smetka || ':' || AnDost || ':' || AnDoc || ':' || Wid FROM "
                   "DBSys.Proviz_4"),
              "411:1:2:1");

    // A setting with ranges stays.
    f.PageControl1.UserSelectPage(0);
    // Two answers for one click: Yes to the question whether to delete, then OK to the refusal.
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    Ok();
    driver_.Click(f.BtnDel1);
    EXPECT_EQ(driver_.LastMessage(), "Има настроени групи провизии за този номер настройка!");
    EXPECT_EQ(Number("SELECT COUNT(*) FROM DBSys.Proviz_1"), 1);
    // The server keeps it too, whoever asks.
    EXPECT_THROW(f.CDS1.Delete(), std::exception);
    // The refused delete is cancelled on the dataset before the row is counted on the server once
    // more.
    f.CDS1.Cancel();
    EXPECT_EQ(Number("SELECT COUNT(*) FROM DBSys.Proviz_1"), 1);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(ProvisionSettings, TheSettingsChecksRefuseBadInput) {
    // Written straight to the table before the window opens, so that number 3 is already taken for
    // the duplicate case. It has no ranges, which lets the end of this test delete it.
    Exec("INSERT INTO DBSys.Proviz_1 (NastrNum, OtDate, DoDate, Text_text) VALUES (3,"
         " '2013-01-01', '2013-12-31', 'Стара')");
    TFProvizNastr f(nullptr);
    f.Show();
    struct Case {
        const char* Number;
        const char* Message;
    };
    for (const Case& c : {Case{"-1", "Неправилно въведен номер за настройка!"},
                          Case{"abc", "Неправилно въведен номер за настройка!"},
                          Case{"3", "Съществуващ номер настройка!"}}) {
        // Every case starts a new entry and cancels it, so a refused number does not carry over
        // into the next one.
        driver_.Click(f.BtnNew1);
        driver_.SetText(f.ENumNastr, c.Number);
        Ok();
        f.ENumNastrExit();
        EXPECT_EQ(driver_.LastMessage(), c.Message) << c.Number;
        EXPECT_EQ(f.ENumNastr.Text(), "");
        driver_.Click(f.BtnCancel1);
    }
    // The end before the start is refused on leaving it and at the save.
    driver_.Click(f.BtnNew1);
    driver_.SetText(f.ENumNastr, "4");
    driver_.SetText(f.EOtDate, "01.06.2014");
    driver_.SetText(f.EDoDate, "01.01.2014");
    // No answer is queued for this message, here or at the save further down, while the other
    // refusals in this test each get one.
    f.EDoDateExit();
    EXPECT_EQ(driver_.LastMessage(), "Невалиден период!");
    EXPECT_EQ(f.EDoDate.Text(), "");
    Ok();
    // The refusal emptied the end date, so the save finds a missing period rather than a reversed
    // one.
    driver_.Click(f.BtnSave1);
    EXPECT_EQ(driver_.LastMessage(), "Не е зададен период!");
    // the start moved after the end once the end was typed
    driver_.SetText(f.EDoDate, "31.12.2014");
    driver_.SetText(f.EOtDate, "01.01.2015");
    // The end, 31.12.2014, was valid against the old start of 01.06.2014. Only the check at the
    // save can see that the new start, 01.01.2015, now lies after it.
    driver_.Click(f.BtnSave1);
    EXPECT_EQ(driver_.LastMessage(), "Невалиден период!");
    EXPECT_EQ(f.ActiveControl(), &f.EDoDate);
    // The one row is setting 3 from the start of the test; setting 4 has not been written.
    EXPECT_EQ(Number("SELECT COUNT(*) FROM DBSys.Proviz_1"), 1);
    driver_.SetText(f.EOtDate, "01.06.2014"); // leaving the end refuses it again
    EXPECT_EQ(f.EDoDate.Text(), "");
    // The end was left while the start still read 01.01.2015, so it was emptied and has to be
    // typed again before the save can get as far as the missing text.
    driver_.SetText(f.EDoDate, "31.12.2014");
    Ok();
    driver_.Click(f.BtnSave1);
    EXPECT_EQ(driver_.LastMessage(), "Не е въведен текст за настройката!");
    EXPECT_EQ(f.ActiveControl(), &f.ENastrText);
    EXPECT_EQ(Number("SELECT COUNT(*) FROM DBSys.Proviz_1"), 1);
    driver_.Click(f.BtnCancel1);

    // A setting without ranges goes, and stays gone when the window opens again.
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    driver_.Click(f.BtnDel1);
    EXPECT_EQ(Number("SELECT COUNT(*) FROM DBSys.Proviz_1"), 0);
    // A second window loads its rows afresh, which shows that the delete reached the server and
    // not just the first window's dataset.
    TFProvizNastr again(nullptr);
    again.Show();
    EXPECT_TRUE(again.CDS1.IsEmpty());

    // The provisions account must be in the chart.
    f.ESmProv.SetText("4999");
    Ok();
    driver_.Click(f.BtnSaveProv);
    EXPECT_EQ(driver_.LastMessage(), "Не съществува такава сметка!");
    f.ESmProv.SetText("499");
    Ok();
    driver_.Click(f.BtnSaveProv);
    EXPECT_EQ(driver_.LastMessage(), "Настройката е записана!");
    // The account is kept as a firm setting under these four keys. The provision calculation's
    // tests fill the same keys with 491, and deleting that row gives them their code -30.
    EXPECT_EQ(Rows("SELECT Nastr FROM DBSys.ASYS WHERE VidRab = 6 AND SubRab = 67 AND Nomer = 700"
                   " AND VidNastr = 0"),
              "499");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

PELVA_BOTH_MODES(ProvisionSettings);

} // namespace provision_settings_window_test
} // namespace ledger
