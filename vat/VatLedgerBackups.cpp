// The backup and restore features of the VAT ledgers and the description of a period's copies.
#include "vat/VatLedgerBackups.h"

#include <memory>

#include "common/ServerAccess.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/DateAsks.h"
#include "reporting/TSpravkaInfoForm.h"
#include "server/TServerMethods1Client.h"
#include "vat/posting/VatLedgerColumns.h"

namespace vat {

namespace {

// The summary window with the year and VAT period asked; false when either was cancelled.
bool AskPeriodOf(const std::string& title, int& year, int& period) {
    // The summary window opens before the questions and is closed here only on a cancel. When the
    // function returns true it is still open, and the caller must close it.
    reporting::ReportInfoOpen(title);
    if (!reporting::AskYear(year)) {
        reporting::ReportInfoClose();
        return false;
    }
    reporting::ReportInfoAdd("Година", std::to_string(year));
    std::string from, to;
    if (!reporting::AskVatPeriodDates(year, period, from, to)) {
        reporting::ReportInfoClose();
        return false;
    }
    reporting::ReportInfoAdd("Период", from + "-" + to);
    return true;
}

// Counts the rows the server holds as a copy of the period. A failed query and a reply that is not
// a number both give 0, so the caller treats them like a missing copy.
int CopyRows(int year, int period) {
    // The year selects both the table and its period column, which is called Period in one and
    // NPeriod in the other.
    const bool current = year >= kFirstCurrentLedgerYear;
    std::string res;
    if (!common::ServerSqlFields(
            current ? "SELECT COUNT(*) AS N FROM DBSys.DDSPROD_BACKUP WHERE Godina = :y AND"
                      " Period = :p"
                    : "SELECT COUNT(*) AS N FROM DBSys.S_DDDS_BACKUP WHERE Godina = :y AND"
                      " NPeriod = :p",
            {{"y", data::Value(year)}, {"p", data::Value(period)}}, "N", res))
        return 0;
    return core::TryStrToInt(core::Trim(res)).value_or(0);
}

} // namespace

// Repeats the server call until it succeeds, the user declines to overwrite, or the server gives a
// reason that cannot be answered here.
void BackupVatLedgers() {
    int year = 0, period = 0;
    if (!AskPeriodOf("Копиране на дневниците по ЗДДС за период", year, period))
        return;
    auto& app = common::ConnectedServer();
    // The code travels both ways: it goes out as 0 on the first call, and a refusal brings back
    // the reason.
    std::int32_t rs = 0;
    for (;;) {
        if (app.BackUpDDS(year, period, rs)) {
            ui::ShowPlainMessage("Резервното копие е създадено успешно!");
            break;
        }
        // The existing copy has more rows than the working ledger, so replacing it could lose data
        // and needs the user's consent.
        if (rs == 1) {
            if (ui::ShowMessageDialog(
                    "Съществува резервно копие за този период! \r\nБроят на редовете в архивното "
                    "копие е поголям от броя в работното копие.\r\nЖелаете ли да препокриете "
                    "съществуващото резервно копие?",
                    ui::mtConfirmation, "PELVA '98", {ui::mbYes, ui::mbNo}) != ui::mrYes)
                break;
            // The second call carries 1, which tells a confirmed overwrite from the first attempt
            // at 0. Were the server to answer 1 again, the question would be repeated.
            rs = 1;
            continue;
        }
        if (rs == 2)
            ui::ShowMessageDialog("Съществуващото резервно копие е актуално !", ui::mtInformation,
                                  "PELVA '98", {ui::mbOK});
        else if (rs == 3)
            ui::ShowMessageDialog("Има разминаване в структурата на работния и архивния масив, "
                                  "копието неможе да бъде направено!",
                                  ui::mtError, "PELVA '98", {ui::mbOK});
        // Codes 2 and 3 have shown their message by now; any other refusal ends the loop without
        // one.
        break;
    }
    reporting::ReportInfoClose();
}

void RestoreVatLedgers() {
    int year = 0, period = 0;
    if (!AskPeriodOf("Възстановяване на дневниците по ЗДДС за период", year, period))
        return;
    // The copy is counted first, so that the restore is not called for a period without one and
    // the user learns the reason instead of a general failure.
    if (CopyRows(year, period) == 0)
        ui::ShowPlainMessage("Копието не е създадено. Не е възможно възстановяване!");
    else if (common::ConnectedServer().RestoreDDS(year, period))
        ui::ShowMessageDialog("Възстановяването приключи успешно!", ui::mtInformation, "PELVA '98",
                              {ui::mbOK});
    else
        ui::ShowPlainMessage("Възстановяването не е извършено!");
    reporting::ReportInfoClose();
}

// Whatever Text held before is overwritten. The query groups by ledger kind, so each kind with a
// copy gives one line, with its newest copy time and the number of its rows.
void DescribeVatLedgerBackups(const std::string& Year, const std::string& Period,
                              std::string& Text) {
    const std::string none = "Дневник продажби: няма резервно копие\r\nДневник  покупки: няма "
                             "резервно копие";
    Text = "Вид дневник / Дата на копието / Брой редове ";
    // Text that is not a number becomes 0 and is queried like any other value instead of raising
    // an error.
    const int year = core::TryStrToInt(core::Trim(Year)).value_or(0);
    const int period = core::TryStrToInt(core::Trim(Period)).value_or(0);
    const bool current = year >= kFirstCurrentLedgerYear;
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable(
            current ? "SELECT Vid, MAX(BackupTime) AS BCTime, COUNT(*) AS RC FROM"
                      " DBSys.DDSPROD_BACKUP WHERE Godina = :y AND Period = :p GROUP BY Vid"
                    : "SELECT WReg AS Vid, MAX(BackupTime) AS BCTime, COUNT(*) AS RC FROM"
                      " DBSys.S_DDDS_BACKUP WHERE Godina = :y AND NPeriod = :p GROUP BY WReg",
            {{"y", data::Value(year)}, {"p", data::Value(period)}}, 1, rows) ||
        !rows) {
        // When the query fails the heading is dropped and only the two "no copy" lines remain; an
        // empty result below keeps the heading above them.
        Text = none;
        return;
    }
    if (rows->IsEmpty()) {
        Text += "\r\n" + none;
        return;
    }
    for (rows->First(); !rows->Eof(); rows->Next()) {
        Text += "\r\r\n";
        const int vid = rows->FieldByName("Vid").AsInteger();
        // A row of another kind gets no ledger name, but its time and count are still written.
        if (vid == kSalesLedger)
            Text += "Дневник продажби: ";
        else if (vid == kPurchaseLedger)
            Text += "Дневник  покупки: ";
        const std::string time = rows->FieldByName("BCTime").AsString();
        const auto when = core::FromIso(time);
        // A time that parses is shown with day, month and year first, such as 05.03.2024 14:07:09;
        // otherwise the stored text is shown as it came.
        Text += (when ? core::FormatDateTime("dd.mm.yyyy hh:nn:ss", *when) : time) +
                "     Бр.редове:" + rows->FieldByName("RC").AsString();
    }
}

} // namespace vat
