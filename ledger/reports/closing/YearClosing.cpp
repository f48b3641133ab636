// The year closing on the workstation.
#include "ledger/reports/closing/YearClosing.h"

#include <memory>
#include <string>

#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "common/KeyedWrites.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "common/ShellHooks.h"
#include "common/Tokens.h"
#include "documents/DocumentServices.h"
#include "ledger/reports/closing/TFormNewMon.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TDlgForm.h"
#include "server/TServerMethods1Client.h"

namespace ledger {

namespace {

// Closes the accounting year g: a chain of checks and questions, the server's EndYear, then the
// move of the period to January of g + 1. Until EndYear is called nothing is written, so each
// early return leaves the data as it was. After it succeeds there is no way back here: a later
// failure to store the period is only reported. The new period goes into the session first, and
// the tables are written from the session.
constexpr const char* kClosingCaption = "PELVA '98";
constexpr int kClosingDayDone = 809, kClosingDayExported = 810;

// The Year of SchYearMon; 0 when missing or not a number.
int ReadAccountingYear() {
    std::string res;
    if (!common::KartNoToName("DBSys", "SchYearMon", "Year", "", res, false))
        return 0;
    return core::TryStrToInt(core::Trim(res)).value_or(0);
}

// A setting that can't be read counts as not closed, so the closing goes on to its questions.
bool ClosedBase() {
    try {
        return common::ReadBoolSetting(955, 0, 0, 8);
    } catch (const core::Error&) {
        return false;
    }
}

// The analytic accounts carried without their analytics, "," apart; empty when none or when
// the read failed.
std::string BalanceOnlyAnalyticAccounts() {
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable("SELECT Ms_Id FROM DBPelva.MS WHERE Ms_Levels > 0 AND Ms_Year = 8 "
                                "ORDER BY Ms_Id",
                                {}, 1, rows) ||
        !rows)
        return {};
    // The codes are joined with a comma before each one but the first: 401 and 411 give "401,411".
    // The caller shows the list as it stands and takes an empty one as nothing to ask about.
    rows->Open();
    std::string list;
    for (rows->First(); !rows->Eof(); rows->Next())
        list += (list.empty() ? "" : ",") + core::Trim(rows->FieldByName("Ms_Id").AsString());
    return list;
}

} // namespace

void CloseAccountingYear() {
    const int g = ReadAccountingYear();
    const std::string y = std::to_string(g), next = std::to_string(g + 1);
    if (ClosedBase()) {
        const std::string closedTo = common::GetNastr(955, 0, 0, 9);
        const auto closedYear = core::TryStrToInt(core::Trim(closedTo));
        // With the base closed to 2005, closing 2005 or an earlier year is refused and 2006 may go
        // on. A stored text that is not a number does not block.
        if (closedYear && *closedYear >= g) {
            ui::ShowMessageDialog("Текущата база е салдирана към 31.12." + closedTo + "\r\n" +
                                      "Обработка за " + y + " г. неможе да бъде извършена",
                                  ui::mtWarning, kClosingCaption, {ui::mbOK});
            return;
        }
    }
    if (ui::AskYesNo("Текуща счетоводна година - " + y + " г. Приключване на " + y + " г. към " +
                     next + " г.  ?!") != ui::mrYes)
        return;
    if (ui::AskYesNo("Сигурни ли сте, че желаете извършване на обработка приключване на " + y +
                     " година?") != ui::mrYes)
        return;
    const int state = common::ReadDayState();
    // Either state will do: the day processed, or processed and exported.
    if (state != kClosingDayDone && state != kClosingDayExported) {
        ui::ShowMessageDialog("Не е извършена дневна обработка!", ui::mtWarning, kClosingCaption,
                              {ui::mbOK});
        return;
    }
    const std::string list = BalanceOnlyAnalyticAccounts();
    // Such accounts are a warning, not a bar; the user may go on with them.
    if (!list.empty() &&
        ui::AskYesNo("Открити са ан. сметки с неправилен код на прехвърляне (салдо без "
                     "аналитичности): " +
                     list + ". Желаете ли да продължите?!") != ui::mrYes)
        return;

    // The session may not expire while the server closes the year.
    const auto& timer = documents::Services().SetInactivityTimer;
    // The hook may be unset, so it is tested before both calls.
    if (timer)
        timer(false);
    bool ended = false;
    // A core::Error is turned into ended = false instead of leaving the function, so that the
    // timer is switched on again below before the failure is shown.
    try {
        ended = common::ConnectedServer().EndYear(g);
    } catch (const core::Error&) {
        ended = false;
    }
    // The clock is reset before the timer comes back, so the time spent in EndYear does not count
    // as inactivity.
    common::ResetSessionClock();
    if (timer)
        timer(true);
    if (!ended) {
        ui::ShowMessageDialog("ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!\r\n"
                              "Възникна грешка при приключването на годината (" +
                                  y + ")",
                              ui::mtError, kClosingCaption, {ui::mbOK});
        return;
    }
    ui::ShowMessageDialog("Годишната обработката за приключване(прехвърляне на салда) на " + y +
                              " г. към " + next + " г. завърши успешно!",
                          ui::mtInformation, kClosingCaption, {ui::mbOK});

    common::ClientSession& s = common::CurrentSession();
    s.WorkYear = g + 1;
    s.WorkMonth = 1;
    s.WorkPeriodStart = core::EncodeDate(g + 1, 1, 1);
    s.WorkPeriodEnd = core::EncodeDate(g + 1, 1, 31);
    {
        // The inner block destroys the form before the period is stored.
        auto f = ui::MakeForm<TFormNewMon>();
        f->ShowModal();
    }
    std::string why;
    try {
        // The values are taken from the session after the dialog has closed. SchPer is written
        // first, and if it is refused SchYearMon is not tried. The comma can separate the values
        // because ISO dates and whole numbers contain none.
        if (!common::WriteTableFields("DBSys", "SchPer", {}, "FDate,LDate",
                                      core::ToIsoDate(s.WorkPeriodStart) + "," +
                                          core::ToIsoDate(s.WorkPeriodEnd),
                                      false, ",", ",") ||
            !common::WriteTableFields(
                "DBSys", "SchYearMon", {}, "Year,Mon",
                std::to_string(s.WorkYear) + "," + std::to_string(s.WorkMonth), false, ",", ","))
            why = "записът е отказан";
    } catch (const std::exception& e) {
        why = e.what();
    }
    // The year stays closed on the server; only the stored period is behind, and the message says
    // so.
    if (!why.empty())
        ui::ShowMessageDialog("Годината е приключена, но периодът не е записан: " + why,
                              ui::mtError, kClosingCaption, {ui::mbOK});
}

} // namespace ledger
