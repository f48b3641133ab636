// The manipulation entry of the VAT ledgers and the older ledger's row dialog loop.
#include "vat/OlderLedgerManipulation.h"

#include <memory>

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/NumberAsks.h"
#include "reporting/TSpravkaInfoForm.h"
#include "server/TServerMethods1Client.h"
#include "vat/LedgerMaintenanceProcedures.h"
#include "vat/TDDSManipul_Frm.h"
#include "vat/TDnManupForm.h"
#include "vat/VatLedgerBackups.h"
#include "vat/posting/OlderLedgerChanges.h"
#include "vat/posting/VatLedgerColumns.h"

namespace vat {

namespace {

// The manipulations of the older ledger, as "Вид манипулация" offers them.
constexpr int kOneRow = 1, kOneRowFix = 2, kTwoRows = 3, kAutoStorno = 4;
// Indexed by mode - 1, so the order must follow the constants above: mode 3 is item 2, "Два реда".
const char* const kModeItems[] = {"Един Ред", "Корекция на един ред", "Два реда",
                                  "Автоматично премахване на сторна"};

// Returns null when the query fails and an empty table when no row matches, and the caller treats
// both alike. For a single row second is 0. The order begins with No, so of two rows the lower
// number comes first, whichever was entered first. The left join keeps a row whose document kind
// has no entry in DBKart.MD.
std::unique_ptr<data::MemTable> OlderRows(int year, int period, int kind, int first, int second) {
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable(
            "SELECT DISTINCT s.No, s.NDoc, s.DNo, s.Klient, m.MD_Text, s.PredmSd, s.OBSum AS ObSum"
            " FROM DBSys.S_DDDS s LEFT JOIN DBKart.MD m ON m.MD_id = s.KWidDoc WHERE s.Godina ="
            " :y AND s.NPeriod = :p AND s.WReg = :w AND s.FlagStorno <> :deleted AND (s.No = :a"
            " OR s.No = :b) ORDER BY s.No, s.NDoc, s.DNo, s.Klient, s.OBSum, m.MD_Text",
            {{"y", data::Value(year)},
             {"p", data::Value(period)},
             {"w", data::Value(kind)},
             {"deleted", data::Value(kDeletedRow)},
             {"a", data::Value(first)},
             {"b", data::Value(second)}},
            1, rows))
        return nullptr;
    return rows;
}

// One change through the server; false (its refusal shown) when it was not made.
bool Change(int year, int period, int kind, int action, int first, int second,
            const std::string& text) {
    // An exception is turned into the message and done stays false, so callers see a refusal and a
    // failed call in the same way. The message has been shown by the time false is returned, and
    // callers add none of their own.
    std::string msg;
    bool done = false;
    try {
        done = common::ConnectedServer().ChangeOlderDDS(year, period, kind, action, first, second,
                                                        text, msg);
    } catch (const std::exception& e) {
        msg = e.what();
    }
    if (!done)
        ShowLedgerMessage(msg.empty() ? std::string("Възникна грешка при обработката!") : msg,
                          ui::mtWarning);
    return done;
}

// Asks a row number until it is a whole number; false when cancelled.
bool AskRowNumber(std::string& text, int& number) {
    // The text is kept between rounds, so the prompt gets back what was typed. Spaces around the
    // number are accepted (" 12 " gives 12), while "12a" asks again. Zero and negative numbers
    // pass here; whether such a row exists is found out later by OlderRows.
    for (;;) {
        if (!reporting::AskProtocolNumber("Ред N", text))
            return false;
        if (const auto n = core::TryStrToInt(core::Trim(text))) {
            number = *n;
            return true;
        }
        ShowLedgerMessage("Въведете число!", ui::mtWarning);
    }
}

// After the row dialog ends, the questions start again from the ledger kind, so several rows can
// be handled in one visit. Cancelling any question leaves the loop, and the automatic removal of
// stornos runs once and leaves as well.
void ManipulateOlderLedger(int year, int period) {
    for (;;) {
        int kind = kSalesLedger;
        if (!reporting::AskVatJournalKind(kind))
            return;
        reporting::ReportInfoAdd("Вид дневник",
                                 kind == kSalesLedger ? "Продажби (1)" : "Покупки (2)");
        int mode = kOneRow;
        if (!reporting::AskRadioChoice("Вид манипулация", kModeItems[0], kModeItems[1],
                                       kModeItems[2], mode, kModeItems[3]))
            return;
        if (mode == kAutoStorno) {
            RemoveStornoPairs(year, period, kind);
            return;
        }
        // Guards the index into kModeItems below, which is valid for modes 1 to 3 only.
        if (mode < kOneRow || mode > kTwoRows)
            return;
        reporting::ReportInfoAdd("Вид манипулация", kModeItems[mode - 1]);
        // Second stays 0 in the one-row modes. That zero is what ManipulateOlderLedgerRows reads
        // as "one row", skipping the pair checks.
        int first = 0, second = 0;
        if (mode == kTwoRows) {
            if (!reporting::AskJournalRows(first, second))
                return;
            reporting::ReportInfoAdd("Редове",
                                     std::to_string(first) + " и " + std::to_string(second));
        } else {
            std::string text;
            if (!AskRowNumber(text, first))
                return;
            reporting::ReportInfoAdd("Ред N", text);
            reporting::ReportInfoAdd("Ред", std::to_string(first));
        }
        // The second row is passed before the first, while AskJournalRows and Change take the
        // first row first. All are plain ints, so the compiler does not notice a swap.
        ManipulateOlderLedgerRows(year, period, kind, mode, second, first);
    }
}

} // namespace

// The registration check comes before the info window is opened, so it returns without closing it.
// From ReportInfoOpen on, each way out has to call ReportInfoClose.
void ManipulateVatLedgers() {
    if (!common::CurrentSession().Nastr_4_802_700_3) {
        ShowLedgerMessage("Фирмата не е регистрирана по ДДС!", ui::mtWarning);
        return;
    }
    reporting::ReportInfoOpen("Манипулиране на дневниците по ЗДДС");
    int year = common::CurrentSession().WorkYear;
    int period = common::CurrentSession().WorkMonth;
    std::string from, to;
    if (!reporting::AskYear(year)) {
        reporting::ReportInfoClose();
        return;
    }
    reporting::ReportInfoAdd("Година", std::to_string(year));
    if (!reporting::AskVatPeriodDates(year, period, from, to)) {
        reporting::ReportInfoClose();
        return;
    }
    reporting::ReportInfoAdd("Период", from + "-" + to);
    std::string text;
    // The summary of the backups is put into text first and the question is appended to it, so the
    // user decides with the state of the backups in view.
    DescribeVatLedgerBackups(std::to_string(year), std::to_string(period), text);
    text += "\r\n\r\nЖелаете ли да продължите към манипулирането?";
    if (ui::ShowMessageDialog(text, ui::mtConfirmation, "PELVA '98", {ui::mbYes, ui::mbNo}) !=
        ui::mrYes) {
        reporting::ReportInfoClose();
        return;
    }
    // The year decides the path. For the current ledgers the info window is closed before the
    // manipulation window opens, and without a main form nothing opens. For the older ledger it
    // stays open, because ManipulateOlderLedger goes on adding the answers to it.
    if (year >= kFirstCurrentLedgerYear) {
        reporting::ReportInfoClose();
        if (ui::Form* main = ui::App().MainForm())
            OpenVatLedgerManipulation(*main, year, period);
        return;
    }
    ManipulateOlderLedger(year, period);
    reporting::ReportInfoClose();
}

// Each pass reads the rows anew, so after a correction of the tax number or the client the dialog
// returns with the stored values, whether or not the change was made. The other outcomes end the
// loop: deleted or annulled rows are not to be offered again.
void ManipulateOlderLedgerRows(int Year, int Period, int Kind, int Mode, int SecondRow,
                               int FirstRow) {
    for (;;) {
        auto rows = OlderRows(Year, Period, Kind, FirstRow, SecondRow);
        // Two rows are two rows found: one of them missing is no pair.
        if (!rows || rows->IsEmpty() || (SecondRow != 0 && rows->RecordCount() < 2)) {
            ShowLedgerMessage(kNoSuchOlderRows, ui::mtWarning);
            return;
        }
        // A pair is accepted only when its two ObSum values cancel at the session's amount
        // decimals, the way a row and its storno do. The check comes before the dialog, so a pair
        // that fails it never reaches the delete and annul choices.
        if (SecondRow != 0) {
            rows->First();
            const double first = rows->FieldByName("ObSum").AsFloat();
            rows->Next();
            const double second = rows->FieldByName("ObSum").AsFloat();
            if (!TotalsCancel(first, second, common::CurrentSession().AmountDecimals)) {
                ShowLedgerMessage(kOlderPairDoesNotCancel, ui::mtWarning);
                return;
            }
        }
        ui::Owned<TDnManupForm> form = ui::MakeForm<TDnManupForm>();
        // The rows are handed over to the form and the local pointer is empty afterwards, so
        // everything after the dialog is read from the form's ManiQ.
        form->SetRows(std::move(rows), Mode);
        const int code = form->ShowModal();
        data::MemTable& shown = *form->ManiQ;
        // This is the number of the record that is current when the dialog closes. Corrections go
        // to that one row even when two are shown, while deletion and annulment use the row
        // numbers passed in.
        const int rowNo = shown.FieldByName("No").AsInteger();
        switch (code) {
        case kManupDelete:
            DeleteOlderLedgerRows(Year, Period, Kind, SecondRow, FirstRow);
            return;
        case kManupAnnul:
            AnnulOlderLedgerRows(Year, Period, Kind, SecondRow, FirstRow);
            return;
        case kManupTaxNumber:
            CorrectOlderLedgerTaxNumber(Year, Period, Kind, shown.FieldByName("DNo").AsString(),
                                        rowNo);
            break;
        case kManupClient:
            CorrectOlderLedgerRowText(Year, Period, Kind, 0, rowNo);
            break;
        // Unlike the client's correction, this one ends the loop, so the dialog is not shown again
        // after it.
        case kManupSubject:
            CorrectOlderLedgerRowText(Year, Period, Kind, 1, rowNo);
            return;
        default:
            return;
        }
    }
}

// SecondRow is 0 for a single row. The order is turned round for Change, which takes the first row
// first. The success message follows only a change the server reports as done.
void DeleteOlderLedgerRows(int Year, int Period, int Kind, int SecondRow, int FirstRow) {
    if (Change(Year, Period, Kind, kDeleteOlderRows, FirstRow, SecondRow, ""))
        ShowLedgerMessage("Редовете(реда) са заличени.");
}

// Works as the deletion does, with only the action code and the message differing.
void AnnulOlderLedgerRows(int Year, int Period, int Kind, int SecondRow, int FirstRow) {
    if (Change(Year, Period, Kind, kAnnulOlderRows, FirstRow, SecondRow, ""))
        ShowLedgerMessage("Редовете(реда) са анулирани.");
}

// The prompt starts from the current number, and cancelling it sends nothing. One row is corrected
// at a time, hence the 0 for the second row. Success gives no message of its own; the caller's
// next pass shows the row as stored.
void CorrectOlderLedgerTaxNumber(int Year, int Period, int Kind,
                                 const std::string& CurrentTaxNumber, int RowNo) {
    std::string number = CurrentTaxNumber;
    if (reporting::AskNewTaxNumber(number))
        Change(Year, Period, Kind, kOlderTaxNumber, RowNo, 0, number);
}

// The prompt starts empty and not with the present text. Any What other than 0 is taken as the
// subject, both for the caption and for the action.
void CorrectOlderLedgerRowText(int Year, int Period, int Kind, int What, int RowNo) {
    std::string text;
    if (reporting::AskProtocolNumber(What == 0 ? "Клиент" : "Предмет на сделката", text))
        Change(Year, Period, Kind, What == 0 ? kOlderClient : kOlderSubject, RowNo, 0, text);
}

} // namespace vat
