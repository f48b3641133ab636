// The VAT ledgers against the postings, the numbering check, the revenue agency's data, and the
// two server procedures on a month's ledgers.
#include "vat/VatLedgerReconciliations.h"

#include <cmath>
#include <exception>
#include <functional>

#include "common/ClientSession.h"
#include "common/KeyedWrites.h"
#include "common/ServerAccess.h"
#include "ledger/AccountLookups.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "platform/report/DataSetSheets.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/DateAsks.h"
#include "reporting/NumberAsks.h"
#include "reporting/StepDialog.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TPreview_form.h"
#include "reporting/TSpravkaInfoForm.h"
#include "server/TServerMethods1Client.h"
#include "vat/TPrnDDSCheck_Frm.h"
#include "vat/posting/VatLedgerColumns.h"

namespace vat {

using reporting::kStepBack;
using reporting::kStepOk;

namespace {

// The day states after a completed daily processing (with and without the exchange package).
constexpr int kDayProcessed = 809, kDayExported = 810;

// The year that the dialogs of this file start from; the user can change it.
int ThisYear() {
    return core::DecodeDate(core::GetClock().Now()).year;
}

// A server call whose refusal (an error the server sends) is shown before the caller's own
// message; false for a refusal.
bool ServerCall(const std::function<bool()>& call) {
    // False covers two cases: the call returned false, with nothing shown yet, or it threw and its
    // text was shown here. Callers add their own message in both, so after an exception the user
    // sees two.
    try {
        return call();
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
        return false;
    }
}

// Year and VAT period with its dates under a summary window titled `caption`; Back in the period
// returns to the year. False on Exit (the window closed).
bool AskYearAndPeriod(const std::string& caption, int& year, int& period, std::string& from,
                      std::string& to, bool confirm) {
    // The window is opened here but closed here just on the way out with false. After true it is
    // still open, and the caller must call ReportInfoClose on every path.
    reporting::ReportInfoOpen(caption);
    // `rows` remembers how many summary rows the period step added, so that Back from the
    // confirmation can take away exactly those.
    int step = 0, rows = 0;
    while (true) {
        int r = 0;
        if (step == 0) {
            r = reporting::AskYearStep(year, false);
            if (r == kStepOk) {
                reporting::ReportInfoAdd("Година", std::to_string(year));
                step = 1;
                continue;
            }
        } else if (step == 1) {
            // The dates come back as text along with the period and serve for display; the queries
            // of this file use the year and period numbers.
            r = reporting::AskVatPeriodDatesStep(year, period, from, to, true);
            if (r == kStepOk) {
                reporting::ReportInfoAdd("N период", std::to_string(period));
                reporting::ReportInfoAdd("  от дата", from);
                reporting::ReportInfoAdd("  до дата", to);
                rows = 3;
                // Without a confirmation step the period is the last answer.
                if (!confirm)
                    return true;
                step = 2;
                continue;
            }
            // The year's row is removed before the year is asked again, or the summary would list
            // it twice.
            if (r == kStepBack) {
                reporting::ReportInfoRemoveRows(1);
                step = 0;
                continue;
            }
        } else {
            r = reporting::ConfirmReportCreationStep(true);
            if (r == kStepOk)
                return true;
            // Takes off the three period rows and leaves the year. A second Back then removes that
            // one too, so the four rows are undone in the reverse order of their adding.
            if (r == kStepBack) {
                reporting::ReportInfoRemoveRows(rows);
                step = 1;
                continue;
            }
        }
        // Every answer not handled above lands here, including Back on the year, which has no
        // earlier step to return to.
        reporting::ReportInfoClose();
        return false;
    }
}

// Amounts are doubles, so sums of cents may miss by tiny fractions. Half a cent is the limit:
// 20.00 and 20.004 count as equal, 20.00 and 20.01 do not.
bool Differs(double a, double b) {
    return std::fabs(a - b) >= 0.005;
}

} // namespace

// For each ledger row compares the VAT stored with the document against what was posted to the VAT
// accounts under the same Sar1 and Sar2, and returns one line of text per difference. An empty
// list means that none was found; a failed read throws instead.
std::vector<std::string> VatLedgerPostingDifferences(int Year, int Period) {
    std::string sales1, sales2, purchases;
    ledger::GetParamAccount(1, false, sales1);
    ledger::GetParamAccount(2, false, sales2);
    ledger::GetParamAccount(3, false, purchases);
    sales1 = core::Trim(sales1);
    sales2 = core::Trim(sales2);
    purchases = core::Trim(purchases);
    // `Shown` is the account named in the messages; A1 and A2 are the accounts searched.
    // `DocumentVat` is a subquery that refers to the ledger row dn of the outer statement.
    struct Kind {
        int Vid;
        std::string Shown;
        std::string A1, A2;
        const char* DocumentVat;
    };
    // Sales may be posted to two accounts, and the first one filled in is shown. Purchases have
    // one, passed twice to fill both places of the IN list. A sale is found by its number alone, a
    // purchase by supplier and number, since two suppliers can issue the same number.
    const Kind kinds[] = {
        {kSalesLedger, sales1.empty() ? sales2 : sales1, sales1, sales2,
         "SELECT f.DDS FROM DBSys.F_PROD f WHERE f.NDoc = dn.NDoc"},
        {kPurchaseLedger, purchases, purchases, purchases,
         "SELECT f.DDS FROM DBSys.F_Dost f WHERE f.NDost = dn.IdCust AND f.NDoc = dn.NDoc"},
    };
    std::vector<std::string> out;
    for (const Kind& k : kinds) {
        // With no account set for a ledger there is nothing to compare, so the whole ledger is
        // left out.
        if (k.Shown.empty())
            continue;
        // Used twice in the statement, for the count and for the sum, so that both look at the
        // same postings.
        const std::string postings =
            " FROM DBSysA.S_MST_A m WHERE m.Smetka IN (:a1, :a2) AND m.Godina = :godina AND"
            " m.Mesec = :period AND m.SAR1 = dn.Sar1 AND m.SAR2 = dn.Sar2";
        // LIMIT 1 keeps the subquery to one value, and COALESCE makes a ledger row without a
        // document count as VAT 0; it is then reported if something other than 0 was posted. Debit
        // and credit are added together, so the amount is found on either side of the account.
        const std::string sql =
            std::string("SELECT dn.NDoc, COALESCE((") + k.DocumentVat +
            " LIMIT 1), 0) AS DocDDS, (SELECT COUNT(*)" + postings +
            ") AS Found, (SELECT COALESCE(SUM(m.SumDt + m.SumKt), 0)" + postings +
            ") AS Posted FROM DBSys.DDSPROD_EURO dn WHERE dn.Godina = :godina AND dn.Period ="
            " :period AND dn.Vid = :vid AND dn.FlagStorno <> :deleted ORDER BY dn.Sar1, dn.Sar2";
        std::unique_ptr<data::MemTable> rows;
        // Throws because an empty result would read as ledgers that agree with the postings.
        if (!common::ServerSqlTable(sql,
                                    {{"a1", k.A1},
                                     {"a2", k.A2},
                                     {"godina", Year},
                                     {"period", Period},
                                     {"vid", k.Vid},
                                     {"deleted", kDeletedRow}},
                                    1, rows) ||
            !rows)
            throw core::Error("Грешка при четене на дневника по ДДС!");
        for (rows->First(); !rows->Eof(); rows->Next()) {
            // Found tells a row with no posting from one whose postings add up to 0: the first is
            // passed over, the second is compared. With 20.00 in the document and 19.98 posted,
            // the row gives a message.
            if (rows->FieldByName("Found").AsInteger() == 0)
                continue;
            const double document = rows->FieldByName("DocDDS").AsFloat();
            const double posted = rows->FieldByName("Posted").AsFloat();
            if (Differs(document, posted))
                out.push_back(k.Shown + " " + core::Trim(rows->FieldByName("NDoc").AsString()) +
                              "- DDS:" + core::FloatToStr(document) +
                              " mst:" + core::FloatToStr(posted));
        }
    }
    return out;
}

// Both conditions are tested before any question is asked, so the user does not fill in a period
// for a comparison that cannot run.
void CompareVatLedgerWithPostings(const std::string& Caption) {
    if (!common::CurrentSession().Nastr_4_802_700_3) {
        ui::ShowPlainMessage("Фирмата не е регистрирана по ДДС!");
        return;
    }
    const int state = common::ReadDayState();
    if (state != kDayProcessed && state != kDayExported) {
        ui::ShowPlainMessage(
            "Необходимо е първо да стартирате всекидневни обработки - (2.890.800)!");
        return;
    }
    int year = ThisYear(), period = 1;
    std::string from, to;
    // On false the summary window is already closed, so a plain return is enough.
    if (!AskYearAndPeriod(Caption, year, period, from, to, true))
        return;
    // Differences appear one at a time, each in its own message. An error while reading ends up
    // here too, and control still reaches the closing of the window below.
    try {
        for (const std::string& message : VatLedgerPostingDifferences(year, period))
            ui::ShowPlainMessage(message);
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
    }
    reporting::ReportInfoClose();
}

// The server does the checking and returns its findings as a stream; this method loads them into
// the form's table and previews them.
void PrintVatLedgerCheck(const std::string& Caption) {
    int year = ThisYear(), period = 1;
    std::string from, to;
    if (!AskYearAndPeriod(Caption, year, period, from, to, false))
        return;
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0;
    const bool found = ServerCall(
        [&] { return common::ConnectedServer().CheckFaktNums(year, period, stream, size); });
    std::unique_ptr<data::MemTable> rows;
    // The order of the tests matters: the stream must exist before it is unpacked, and the table
    // before it is asked whether it is empty. All these cases end in the same message.
    if (!found || !stream || !data::StreamToClientDataSet(stream, rows, size, 0, true) || !rows ||
        rows->IsEmpty()) {
        ui::ShowPlainMessage("Няма  данни");
        reporting::ReportInfoClose();
        return;
    }
    auto f = ui::MakeForm<TPrnDDSCheck_Frm>();
    // Copies by field name, driven by the fields of the form's table. A field that the server did
    // not send keeps its initial value, and an extra one from the server is ignored.
    for (rows->First(); !rows->Eof(); rows->Next()) {
        f->TB.Append();
        for (const data::FieldDef& d : f->TB.FieldDefs())
            if (data::Field* src = rows->FindField(d.Name))
                f->TB.FieldByName(d.Name).SetValue(src->AsValue());
        f->TB.Post();
    }
    // After the appends the cursor stands on the last row, so it is moved back to the start for
    // the preview.
    f->TB.First();
    f->PathL.SetCaption(Caption);
    f->Percap.SetCaption("За периода " + from + " до " + to);
    reporting::ShowPreviewModal(f->R833, Caption);
    // The preview is modal, so the summary window stays until the user has closed the print.
    reporting::ReportInfoClose();
}

void CheckRevenueAgencyData() {
    // Both ends of the period start at the current day.
    core::DateTime first = core::GetClock().Now(), last = first;
    if (!reporting::AskPeriod(first, last, false, "Проверяван период"))
        return;
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0;
    const std::string from = core::FormatDateTime("dd.mm.yyyy", first);
    const std::string to = core::FormatDateTime("dd.mm.yyyy", last);
    // Kept apart from `found`: after an exception its text has been shown and the method must end
    // there, without going on to say that no differences exist.
    bool refused = false;
    bool found = false;
    try {
        found = common::ConnectedServer().CheckNAPData(from, to, stream, size);
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
        refused = true;
    }
    if (refused)
        return;
    std::unique_ptr<data::MemTable> rows;
    if (!found || !stream || !data::StreamToClientDataSet(stream, rows, size, 0, true) || !rows ||
        rows->IsEmpty()) {
        ui::ShowPlainMessage("Не са открити разлики!");
        return;
    }
    ui::ShowPlainMessage("ВНИМАНИЕ! Открити са " + std::to_string(rows->RecordCount()) +
                         " разлики.\r\nМоля посочете файл в който да се запишат.");
    ui::SaveFileRequest request;
    request.Filter = "Excel файлове (*.xlsx)|*.xlsx";
    request.DefaultExt = "xlsx";
    // Cancelling the file choice drops the result; nothing is stored, and the check has to be run
    // again to get it.
    if (!ui::SaveFileDialog(request))
        return;
    try {
        report::DataSetSheet sheet;
        sheet.SheetName = "Разлики";
        // The field names of the table are left out because the heading below supplies readable
        // captions.
        sheet.ColumnCaptions = false;
        std::vector<report::SheetCell> heading;
        // One caption per column, matched by position alone. If the server's table gains, loses or
        // moves a field, this list has to follow.
        for (const char* caption :
             {"Период", "№ на документа", "Дата", "Доставчик", "Име на доставчика", "ДДС номер",
              "ДО при нас", "ДДС при нас", "ДО в НАП", "ДДС в НАП", "Разлика"})
            heading.push_back({caption, {}});
        sheet.Heading = {heading};
        report::SaveDataSetXlsx(*rows, sheet, request.FileName);
    } catch (const std::exception& e) {
        // Returns so that the success message is not shown after a failed write.
        ui::ShowPlainMessage(e.what());
        return;
    }
    ui::ShowPlainMessage("Данните са записани успешно!");
}

void ImportIncasoVat() {
    int year = ThisYear();
    int month = core::DecodeDate(core::GetClock().Now()).month;
    // The questions are asked from left to right, and the first refusal skips the rest and the
    // server call.
    if (!reporting::AskYear(year) || !reporting::AskMonth(month) ||
        !reporting::AskConfirmation("Създаване на справката"))
        return;
    if (ServerCall([&] { return common::ConnectedServer().ImportIncasoDDS(year, month); }))
        ui::ShowPlainMessage("Обработката завърши успешно!");
    else
        ui::ShowPlainMessage(
            "ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!\r\nВъзникна грешка при  обработката!");
}

void MergeVatLedgersOfBranch(bool WithoutCustomers) {
    int year = ThisYear();
    int month = core::DecodeDate(core::GetClock().Now()).month;
    // Step 0 asks for the year and step 1 for the month. Back on the month returns to the year;
    // Back on the year, or Exit on either, leaves without doing anything.
    for (int step = 0; step < 2;) {
        const int r =
            step == 0 ? reporting::AskYearStep(year, false) : reporting::AskMonthStep(month, true);
        if (r == kStepOk)
            ++step;
        else if (r == kStepBack && step > 0)
            --step;
        else
            return;
    }
    std::string branch;
    // Repeats until the code has exactly two characters: "5" or "105" brings the same question
    // again, with no message. Declining the question is the way out.
    while (true) {
        if (!reporting::AskProtocolNumber("За обект:", branch))
            return;
        if (core::Length(branch) == 2)
            break;
    }
    // The period's closing is checked before the merge call. If it cannot be read the method
    // stops, since the ledgers of a closed period must not be changed.
    std::unique_ptr<data::MemTable> closed;
    if (!common::ServerSqlTable("SELECT Data, NDoc, Sar1, Sar2 FROM DBSys.DDSFINISH WHERE God ="
                                " :god AND Mes = :mes",
                                {{"god", year}, {"mes", month}}, 1, closed) ||
        !closed) {
        ui::ShowPlainMessage("Възникна грешка при  обработката!");
        return;
    }
    // A row in DDSFINISH means that the period is closed. The message names the document of the
    // first row so that the user can find it; a null date is shown as blank.
    if (!closed->IsEmpty()) {
        closed->First();
        const data::Field& date = closed->FieldByName("Data");
        const std::string dateText =
            date.IsNull() ? std::string() : core::FormatDateTime("dd.mm.yyyy", date.AsDateTime());
        ui::ShowPlainMessage("Този ДДС период е приключен!\r\nДокумент: " +
                             core::Trim(closed->FieldByName("NDoc").AsString()) + " от " +
                             dateText + "\r\nАрх.ном: " + closed->FieldByName("Sar1").AsString() +
                             "-" + closed->FieldByName("Sar2").AsString());
        return;
    }
    // The merge itself runs on the server. `WithoutCustomers` is handed over unchanged and plays
    // no part in the checks above.
    if (ServerCall([&] {
            return common::ConnectedServer().ObediniavaneDDS_NEW(year, month, branch,
                                                                 WithoutCustomers);
        }))
        ui::ShowPlainMessage("Данните са записани успешно!");
    else
        ui::ShowPlainMessage("Възникна грешка при  обработката!");
}

} // namespace vat
