// The fiscal printer's closing reports, their log document, the transaction status and the
// device's configuration and start-up, against the simulated printer.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "common/ReportSteps.h"
#include "common/Settings.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/device/FiscalPrinterSimulator.h"
#include "platform/device/SerialFiscalPrinter.h"
#include "printing/FiscalDevice.h"
#include "printing/FiscalPrinting.h"
#include "printing/FiscalReports.h"
#include "printing/TCashNull.h"
#include "testing/FirmModes.h"

namespace printing {
namespace fiscal_reports_test {

using device::FiscalPrinterSimulator;

// Shared fixture: a SerialFiscalPrinter talks to a simulated device, so a test checks both ends,
// the frames the simulator received and the log rows in the database. The prompt and closing hooks
// write down their calls in asked_ and closing_, which lets a test prove that a path was not
// taken. Derived fixtures reuse this wiring but do not rerun the tests declared here.
class FiscalReports : public testkit::FirmModes {
protected:
    // The base comes first because the session is changed right after it. The simulator must exist
    // before Connect, which reads its device path.
    void SetUp() override {
        FirmModes::SetUp();
        Ws().Session().Nastr_1_703_800_14 = true;
        sim_ = std::make_unique<FiscalPrinterSimulator>();
        Connect();
        common::ReportStepHooks steps;
        steps.AskYear = [this](int& y) {
            asked_.push_back("year");
            // Zero stands for a user who leaves the prompt: the hook returns false and y stays as
            // it was. The call is recorded before this check, so a refused prompt still shows in
            // asked_.
            if (year_ == 0)
                return false;
            y = year_;
            return true;
        };
        steps.AskMonth = [this](int& m) {
            asked_.push_back("month");
            if (month_ == 0)
                return false;
            m = month_;
            return true;
        };
        common::SetReportStepHooks(steps);
        // With the device setting on, tests expect closing_ to stay empty; with it off, this hook
        // receives the dialog's closing mode.
        SetFiscalClosingCommand([this](int mode) {
            closing_.push_back(mode);
            return 1;
        });
    }
    void TearDown() override {
        // The printer goes before the simulator whose path it was opened on. The hooks capture
        // this, so they are cleared while the fixture is still alive.
        device::SetCurrentFiscalPrinter(nullptr);
        SetFiscalClosingCommand({});
        common::SetReportStepHooks({});
        sim_.reset();
        FirmModes::TearDown();
    }
    // Ownership of the new printer passes to the device module; tests reach it again through
    // CurrentFiscalPrinter.
    void Connect() {
        device::SetCurrentFiscalPrinter(std::make_unique<device::SerialFiscalPrinter>(
            sim_->DevicePath(), 9600, device::FiscalLinkTimeouts{200, 3}));
    }

    // Opens the dialog as the feature does and presses the button.
    void RunCashNull(int feature, int act, const char* button) {
        auto form = ui::MakeForm<TCashNull>();
        form->Act = act;
        // The tag tells the dialog which report to run: under the same Act of 1, tag 875 gives the
        // daily report with zeroing and 874 the one without.
        form->SetTag(feature);
        // The handler is queued before ShowModal, since it has to act while the dialog is up. The
        // caption is read there too, before the button closes the form.
        driver_.OnModal("CashNull", [&, button](ui::Form& f) {
            auto& d = static_cast<TCashNull&>(f);
            caption_ = d.InfoCap.Caption();
            // The cast gives both branches one common type. Any text other than "OK" presses the
            // cancel button.
            driver_.Click(std::string(button) == "OK" ? static_cast<ui::Control&>(d.OkBtn)
                                                      : d.CncBtn);
        });
        result_ = form->ShowModal();
    }

    // Renders each command as two hex digits, a space and its data, so code 0x45 with data "0"
    // becomes "45 0". One comparison then covers the code, the data, the order and the number of
    // commands.
    std::vector<std::string> Commands() const {
        std::vector<std::string> out;
        for (const auto& c : sim_->Commands()) {
            char code[8];
            std::snprintf(code, sizeof code, "%02X ", c.Cmd);
            out.push_back(code + c.Data);
        }
        return out;
    }
    // The stored log documents: their user and their row's values, one per line.
    std::vector<std::string> Logs() {
        std::vector<std::string> out;
        auto db = Server().OpenFirm();
        // The header and its row are matched on both key columns, and only documents numbered 876
        // are read. The ordering keeps comparisons stable when there are several logs.
        auto st = db->Db().Prepare("SELECT d.SPOT, r.BelR, r.SUD FROM DbSysD.SYS_VD_D d JOIN "
                                   "DbSysD.SYS_VR_D r ON r.SAR1 = d.SAR1 AND r.SAR2 = d.SAR2 "
                                   "WHERE d.NED = 876 ORDER BY d.SAR1, d.SAR2");
        while (st.Step())
            out.push_back(std::to_string(st.ColumnInt(0)) + "|" + std::to_string(st.ColumnInt(1)) +
                          "|" + core::StringReplace(st.ColumnText(2), "@@", "/"));
        // SUD holds its parts separated by "@@"; they are shown with "/" to keep the expected
        // strings readable.
        return out;
    }

    std::unique_ptr<FiscalPrinterSimulator> sim_;
    std::vector<std::string> asked_;
    std::vector<int> closing_;
    // Answers the prompt hooks give; a test sets one to 0 to leave that prompt.
    int year_ = 2024, month_ = 3;
    std::string caption_;
    int result_ = 0;
};

TEST_P(FiscalReports, DailyReportWithZeroingIsPrintedAndRecordedForTheUser) {
    RunCashNull(875, 1, "OK");
    EXPECT_EQ(caption_, "ДНЕВЕН ФИНАНСОВ ОТЧЕТ С НУЛИРАНЕ");
    EXPECT_EQ(result_, ui::mrOk);
    // Data 0 asks for zeroing and raises the simulator's closure count to 1, the same number that
    // ends the log text below. The report without zeroing sends 2 and leaves the count at 0.
    EXPECT_EQ(Commands(), std::vector<std::string>{"45 0"});
    EXPECT_EQ(sim_->Closures(), 1);
    // Date, kind, title, first date, second text (date and closure number).
    EXPECT_EQ(Logs(), std::vector<std::string>{std::to_string(Ws().Session().CurrentUserNo) +
                                               "|8761|05.06.2019/0/Дневен финансов отчет /"
                                               "05.06.2019/05.06.2019/1"});
    EXPECT_TRUE(closing_.empty());
}

TEST_P(FiscalReports, DailyReportWithoutZeroing) {
    RunCashNull(874, 1, "OK");
    EXPECT_EQ(caption_, "ДНЕВЕН ФИНАНСОВ ОТЧЕТ БЕЗ НУЛИРАНЕ");
    EXPECT_EQ(Commands(), std::vector<std::string>{"45 2"});
    EXPECT_EQ(sim_->Closures(), 0);
    // A report that closes nothing is still logged, with kind 2 in place of 0.
    ASSERT_EQ(Logs().size(), 1u);
    EXPECT_NE(Logs()[0].find("/2/Дневен финансов отчет /"), std::string::npos) << Logs()[0];
}

TEST_P(FiscalReports, MonthlyReportSendsTheMonthsFirstAndLastDay) {
    RunCashNull(890, 2, "OK");
    EXPECT_EQ(caption_, "Ежемесечно приключване на касов апарат!!!");
    EXPECT_EQ(asked_, (std::vector<std::string>{"year", "month"}));
    // The device takes days as DDMMYY, so March 2024 becomes 010324,310324. The log writes the
    // same days with a full year and an unpadded month, 01.3.2024/31.3.2024.
    EXPECT_EQ(Commands(), std::vector<std::string>{"4F 010324,310324"});
    const auto logs = Logs();
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find("|05.06.2019/4/Месечен фискален отчет/01.3.2024/31.3.2024"),
              std::string::npos)
        << logs[0];

    // February of a leap year.
    month_ = 2;
    // Clears the March frame, so the list below holds only February's. The report is called
    // directly this time, and the hooks still supply year and month.
    sim_->ClearLog();
    ASSERT_TRUE(PrintFiscalReport(4));
    EXPECT_EQ(Commands(), std::vector<std::string>{"4F 010224,290224"});
}

TEST_P(FiscalReports, LeavingTheMonthPromptPrintsAndRecordsNothing) {
    month_ = 0;
    RunCashNull(890, 2, "OK");
    EXPECT_EQ(result_, ui::mrOk); // the dialog still closes
    EXPECT_EQ(asked_, (std::vector<std::string>{"year", "month"}));
    // The year was already given, yet leaving the second prompt stops everything before a frame is
    // sent.
    EXPECT_TRUE(sim_->Frames().empty());
    EXPECT_TRUE(Logs().empty());
}

TEST_P(FiscalReports, RefusedReportShowsTheDevicesTextAndSavesNothing) {
    // The device answers the daily report with its paper-end bit set. The log must depend on the
    // device's acceptance: a row here would record a report that never came out.
    sim_->FailCommand(device::fiscal::Command::DailyReport, 2, device::fiscal::bits::kPaperEnd);
    RunCashNull(875, 1, "OK");
    ASSERT_FALSE(driver_.Messages().empty());
    EXPECT_EQ(driver_.Messages().back().Text, "Няма хартия");
    EXPECT_TRUE(driver_.Messages().back().Plain);
    EXPECT_TRUE(Logs().empty());
}

TEST_P(FiscalReports, CancelPrintsNothing) {
    RunCashNull(875, 1, "Cancel");
    EXPECT_EQ(result_, ui::mrCancel);
    EXPECT_TRUE(sim_->Frames().empty());
    EXPECT_TRUE(closing_.empty());
    EXPECT_TRUE(Logs().empty());
}

TEST_P(FiscalReports, WithoutTheDeviceSettingTheCommandFileTakesTheClosingCommands) {
    Ws().Session().Nastr_1_703_800_14 = false;
    // The command file does not tell the two daily reports apart: 874 and 875 both give mode 1,
    // while the monthly 890 gives 2.
    const struct { int feature, act, mode; } cases[] = {{874, 1, 1}, {875, 1, 1}, {890, 2, 2}};
    for (const auto& c : cases) {
        // The list grows across calls, so it is emptied to compare one mode at a time.
        closing_.clear();
        RunCashNull(c.feature, c.act, "OK");
        EXPECT_EQ(closing_, std::vector<int>{c.mode}) << c.feature;
    }
    EXPECT_TRUE(asked_.empty());
    EXPECT_TRUE(sim_->Frames().empty());
    EXPECT_TRUE(Logs().empty());
    // Nor do the device's operations run.
    EXPECT_FALSE(PrintFiscalReport(0));
    // The status says why it cannot be read.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    ShowFiscalTransactionStatus();
    EXPECT_TRUE(sim_->Frames().empty());
    // One message in total, the status box's, so the report refused just before it was silent.
    ASSERT_EQ(driver_.Messages().size(), 1u);
    EXPECT_NE(driver_.LastMessage().find("не е включена в настройките"), std::string::npos);
}

TEST_P(FiscalReports, NoDeviceConfiguredSaysSoAndRecordsNothing) {
    // The setting stays on and only the printer is gone. Unlike the case with the setting off, the
    // user is told why nothing was printed.
    device::SetCurrentFiscalPrinter(nullptr);
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_FALSE(PrintFiscalReport(0));
    ASSERT_EQ(driver_.Messages().size(), 1u);
    EXPECT_NE(driver_.Messages()[0].Text.find("Няма свързано фискално устройство"),
              std::string::npos);
    EXPECT_TRUE(Logs().empty());
}

// Covers this suite alone; each derived fixture with tests of its own needs its own instantiation.
PELVA_BOTH_MODES(FiscalReports);

// The status needs no server: the device alone.
class FiscalStatus : public FiscalReports {};

TEST_P(FiscalStatus, NoReceiptOpenIsShownOnceUnderTheProgramsCaption) {
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    ShowFiscalTransactionStatus();
    // A single box: with no receipt open, no emergency close is offered after the status.
    ASSERT_EQ(driver_.Messages().size(), 1u);
    const auto& m = driver_.Messages()[0];
    EXPECT_EQ(m.Caption, "PELVA '98");
    EXPECT_EQ(m.Text, "     Статус на фискалната транзакция\r\n" + std::string(28, ' ') +
                          "\r\n     Отворен бон :  0     \r\n"
                          "     Броят на продажбите регистрирани на текущия или на последния "
                          "фискален бон :  0     \r\n"
                          "     Сумата от последния фискален бон :  0.00     \r\n"
                          "     Сумата платена на поредния или последен бон :  0.00     \r\n");
}

TEST_P(FiscalStatus, OpenReceiptIsOfferedAnEmergencyClose) {
    auto* d = device::CurrentFiscalPrinter();
    // Builds a receipt that is open but fully paid: 2 at 1.50 makes 3.00, and 3 is paid. The
    // device can therefore accept the close.
    ASSERT_TRUE(d->OpenFiscalCheck(1, "0000", 1));
    ASSERT_TRUE(d->SellQ("Стока", "", 'B', 1.5, 2, 0));
    ASSERT_TRUE(d->Total("", "", 'P', 3));
    // Answers are used in the order queued: OK for the status box, then Yes for the offer to
    // close.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    ShowFiscalTransactionStatus();
    ASSERT_EQ(driver_.Messages().size(), 2u);
    EXPECT_NE(driver_.Messages()[0].Text.find("Тип : фискален бон."), std::string::npos);
    EXPECT_NE(driver_.Messages()[0].Text.find("текущия или на последния фискален бон :  1 "),
              std::string::npos);
    EXPECT_NE(driver_.Messages()[0].Text.find("Сумата от последния фискален бон :  3.00"),
              std::string::npos);
    EXPECT_NE(driver_.Messages()[1].Text.find("аварийно затваряне"), std::string::npos);
    EXPECT_FALSE(sim_->Receipt().Open);
    EXPECT_EQ(sim_->FiscalReceipts(), 1);
    const auto logs = Logs();
    ASSERT_EQ(logs.size(), 1u);
    // An emergency close is logged under kind 876, with the sale count and both sums taken from
    // the receipt it closed.
    EXPECT_NE(logs[0].find("/876/Аварийно затваряне на фискален бон/05.06.2019/Продажби: 1, "
                           "сума: 3.00, платено: 3.00"),
              std::string::npos)
        << logs[0];
}

TEST_P(FiscalStatus, RefusedEmergencyCloseShowsTheDevicesText) {
    auto* d = device::CurrentFiscalPrinter();
    ASSERT_TRUE(d->OpenFiscalCheck(1, "0000", 1));
    ASSERT_TRUE(d->SellQ("Стока", "", 'B', 1.5, 2, 0)); // not paid: the device will not close
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    ShowFiscalTransactionStatus();
    // Three messages for two queued answers: the device's refusal is shown without waiting for a
    // button.
    ASSERT_EQ(driver_.Messages().size(), 3u);
    EXPECT_EQ(driver_.Messages()[2].Text, "Командата не е позволена в текущия режим");
    EXPECT_TRUE(sim_->Receipt().Open);
    EXPECT_TRUE(Logs().empty());
}

TEST_P(FiscalStatus, DecliningTheCloseSaysANewReceiptWaits) {
    auto* d = device::CurrentFiscalPrinter();
    ASSERT_TRUE(d->OpenFiscalCheck(1, "0000", 1));
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.OnModal("MessageForm", driver_.PressButton("No"));
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    ShowFiscalTransactionStatus();
    // The status, the offer, and the warning that follows a No. The receipt must remain open,
    // since declining sends no close.
    ASSERT_EQ(driver_.Messages().size(), 3u);
    EXPECT_EQ(driver_.Messages()[2].Text,
              "Не можете да отворите нов бон, преди да затворите стария!");
    EXPECT_EQ(driver_.Messages()[2].Caption, "PELVA '98");
    EXPECT_TRUE(sim_->Receipt().Open);
}

INSTANTIATE_TEST_SUITE_P(, FiscalStatus, ::testing::Values(testkit::Mode::Local),
                         testkit::ParamName);

// A receipt whose close the device refuses after the payment: the cashier is offered the
// emergency close there and then.
class FiscalReceiptLeftOpen : public FiscalReports {
protected:
    // The base has to run first, as it sets up the session and connects the printer that these
    // receipts use.
    void SetUp() override {
        FiscalReports::SetUp();
        common::SetNastr(1, 703, 800, 35, "True");
        Ws().Session().Nastr_1_703_788_888 = false;
        Ws().Session().Nastr_4_802_700_3 = true;
    }
    // A cash order's receipt: one summary sale of the amount.
    int Receipt(const std::string& number) {
        // Gives 1 once the receipt is closed, even by the emergency close, and 0 when it is left
        // open. The amount is 10.
        return PrintFiscalReceipt(nullptr, "-1", number, 10, 0, false, 0, "", 0, "", 0);
    }
    // Answers the next message box: the paper is loaded first when asked.
    void Answer(const char* button, bool loadPaper = false) {
        // The captures are copies because the handler runs after Answer has returned. Paper is
        // loaded while the box is on screen, between the refused close and the retry that Yes
        // starts.
        driver_.OnModal("MessageForm", [this, button, loadPaper](ui::Form& f) {
            if (loadPaper)
                sim_->SetPaperOut(false);
            driver_.PressButton(button)(f);
        });
    }
};

TEST_P(FiscalReceiptLeftOpen, PaperOutAtTheCloseThenYesClosesAndRecordsIt) {
    // Paper runs out only at the close command, so the sale and payment have already gone through
    // and the receipt is paid but open.
    sim_->PaperOutAt(device::fiscal::Command::CloseFiscalReceipt);
    Answer("Yes", true);
    EXPECT_EQ(Receipt("5"), 1);
    ASSERT_EQ(driver_.Messages().size(), 1u);
    // rfind with position 0 matches only at the start, so the device's own text must come first,
    // followed by the explanation.
    EXPECT_EQ(driver_.Messages()[0].Text.rfind("Няма хартия\r\nКасовата бележка е платена", 0), 0u)
        << driver_.Messages()[0].Text;
    EXPECT_FALSE(sim_->Receipt().Open);
    EXPECT_EQ(sim_->FiscalReceipts(), 1);
    const auto logs = Logs();
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find("/876/Аварийно затваряне на фискален бон/"), std::string::npos)
        << logs[0];
}

// No leaves the paid receipt open and says where to finish it; the next receipt finds it open,
// offers the close again, and once it is closed prints itself.
TEST_P(FiscalReceiptLeftOpen, NoLeavesItAndTheNextReceiptOffersItAgain) {
    sim_->PaperOutAt(device::fiscal::Command::CloseFiscalReceipt);
    Answer("No");
    Answer("OK");
    EXPECT_EQ(Receipt("5"), 0);
    ASSERT_EQ(driver_.Messages().size(), 2u);
    EXPECT_NE(driver_.Messages()[1].Text.find("функция 876"), std::string::npos);
    EXPECT_TRUE(sim_->Receipt().Open);
    EXPECT_TRUE(Logs().empty());

    // New paper alone closes nothing: receipt 5 stays open until the next print finds it.
    sim_->SetPaperOut(false);
    Answer("Yes");
    EXPECT_EQ(Receipt("6"), 1);
    // Messages accumulate over both calls: two from receipt 5 and one from receipt 6.
    ASSERT_EQ(driver_.Messages().size(), 3u);
    EXPECT_EQ(driver_.Messages()[2].Text.rfind("Има отворен фискален бон\r\n", 0), 0u)
        << driver_.Messages()[2].Text;
    EXPECT_FALSE(sim_->Receipt().Open);
    // Receipt 5 by the emergency close and receipt 6 by its normal one. Only the emergency close
    // leaves a log row, hence two receipts and one log.
    EXPECT_EQ(sim_->FiscalReceipts(), 2);
    EXPECT_EQ(Logs().size(), 1u);
}

// Paper still out when Yes is pressed: the device's refusal and where to finish, nothing saved.
TEST_P(FiscalReceiptLeftOpen, RefusedEmergencyCloseIsNotRecorded) {
    sim_->PaperOutAt(device::fiscal::Command::CloseFiscalReceipt);
    // No paper is loaded before this Yes, so the emergency close meets the same refusal as the
    // first one.
    Answer("Yes");
    Answer("OK");
    EXPECT_EQ(Receipt("5"), 0);
    ASSERT_EQ(driver_.Messages().size(), 2u);
    EXPECT_EQ(driver_.Messages()[1].Text.rfind("Няма хартия\r\nБонът остава отворен", 0), 0u)
        << driver_.Messages()[1].Text;
    EXPECT_TRUE(sim_->Receipt().Open);
    EXPECT_TRUE(Logs().empty());
}

PELVA_BOTH_MODES(FiscalReceiptLeftOpen);

// The device's port, speed and password, and its start-up.
TEST(FiscalDeviceSettings, PortTextsBecomeDevicePaths) {
    // COM ports count from 1 and ttyS devices from 0, so COM3 becomes /dev/ttyS2. Spaces and
    // letter case are ignored, a bare number works like a COM name, and a path passes unchanged.
    // Empty or unreadable text falls back to the first port.
    const struct {
        const char* text;
        const char* path;
    } cases[] = {{"COM1", "/dev/ttyS0"},     {"COM3", "/dev/ttyS2"},
                 {" COM12 ", "/dev/ttyS11"}, {"com2", "/dev/ttyS1"},
                 {"4", "/dev/ttyS3"},        {"", "/dev/ttyS0"},
                 {"COMx", "/dev/ttyS0"},     {"/dev/ttyUSB0", "/dev/ttyUSB0"}};
    for (const auto& c : cases)
        EXPECT_EQ(FiscalDevicePath(c.text), c.path) << c.text;
    // A number that can be read but is out of range throws instead of falling back to the first
    // port; COM0 would otherwise map to -1.
    EXPECT_THROW(FiscalDevicePath("COM0"), core::Error);
    EXPECT_THROW(FiscalDevicePath("COM999"), core::Error);
}

class FiscalDeviceStartUp : public FiscalReports {};

TEST_P(FiscalDeviceStartUp, SettingsOfTheWorkstationOrTheFirm) {
    common::ClientSession& s = Ws().Session();
    common::SetNastr(1, 703, 800, 25, "COM2");
    common::SetNastr(1, 703, 800, 27, "abc");
    // With the workstation's printer off, the firm's settings apply: 25 for the port and 27 for
    // the speed. A speed that is not a number gives 9600.
    s.CashPrinterOn = false;
    FiscalDeviceSettings cfg = ReadFiscalDeviceSettings();
    EXPECT_EQ(cfg.DevicePath, "/dev/ttyS1");
    EXPECT_EQ(cfg.BaudRate, 9600);
    common::SetNastr(1, 703, 800, 27, "19200");
    EXPECT_EQ(ReadFiscalDeviceSettings().BaudRate, 19200);

    // The firm's COM2 and 19200 are still stored, so the values read below show that the
    // workstation's own port and speed win.
    s.CashPrinterOn = true;
    s.CashPrinterPort = "/dev/ttyUSB1";
    s.CashPrinterSpeed = 115200;
    cfg = ReadFiscalDeviceSettings();
    EXPECT_EQ(cfg.DevicePath, "/dev/ttyUSB1");
    EXPECT_EQ(cfg.BaudRate, 115200);

    // "0000" is the password until one is stored.
    EXPECT_EQ(FiscalOperatorPassword(), "0000");
    common::WriteRegSetting(kOperatorPasswordValue, "4321");
    EXPECT_EQ(FiscalOperatorPassword(), "4321");
}

TEST_P(FiscalDeviceStartUp, DeviceIsMadeOnlyWhenASettingAsksForIt) {
    common::ClientSession& s = Ws().Session();
    s.CashPrinterOn = true;
    // Points at the simulator, so the status query at the end gets a real answer from a device
    // that was opened.
    s.CashPrinterPort = sim_->DevicePath();
    s.CashPrinterSpeed = 9600;

    // Removes the printer made by SetUp; otherwise the null check below could not show that none
    // was created.
    device::SetCurrentFiscalPrinter(nullptr);
    s.Nastr_1_703_800_14 = false;
    InitFiscalDevice();
    EXPECT_EQ(device::CurrentFiscalPrinter(), nullptr);

    // Setting 35 is enough by itself: the session's device flag is still false here, and
    // CashPrinterOn alone created nothing above.
    common::SetNastr(1, 703, 800, 35, "True");
    InitFiscalDevice();
    ASSERT_NE(device::CurrentFiscalPrinter(), nullptr);
    device::FiscalReceiptStatus st;
    EXPECT_TRUE(device::CurrentFiscalPrinter()->CheckFiscalCloseStatus(true, st));
    EXPECT_TRUE(driver_.Messages().empty());
}

TEST_P(FiscalDeviceStartUp, PortThatDoesNotOpenShowsTheInitErrorAndGoesOn) {
    common::ClientSession& s = Ws().Session();
    s.Nastr_1_703_800_14 = true;
    s.CashPrinterOn = true;
    s.CashPrinterPort = "/nonexistent/ttyS7";
    InitFiscalDevice();
    // SetUp had left a working printer, so null also shows that a failed start-up does not keep
    // the earlier one. The error comes as a plain message and no answer is queued for it.
    EXPECT_EQ(device::CurrentFiscalPrinter(), nullptr);
    ASSERT_EQ(driver_.Messages().size(), 1u);
    EXPECT_EQ(driver_.Messages()[0].Text, "CashDsplay init ERROR");
    EXPECT_TRUE(driver_.Messages()[0].Plain);
}

INSTANTIATE_TEST_SUITE_P(, FiscalDeviceStartUp, ::testing::Values(testkit::Mode::Local),
                         testkit::ParamName);

} // namespace fiscal_reports_test
} // namespace printing
