// The monthly procedures beside the VAT ones.
#include "vat/MonthlyProcedures.h"

#include <memory>

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "common/TFormNumber.h"
#include "ledger/reports/closing/BalanceTransfer.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/RowView.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TProgressForm.h"
#include "reporting/AccountAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/StepDialog.h"
#include "reporting/TSpravkaInfoForm.h"
#include "sales/posting/Invoice9721RowViews.h"
#include "server/TServerMethods1Client.h"

namespace vat {

namespace {

constexpr const char* kInfoKind = "150";
constexpr int kInvoiceNed = 9721;
// A month with exactly this many rows is still processed; one more raises the error in
// MonthInvoiceRows.
constexpr int kMaxSourceRows = 200000;

std::string InfoAmountMask() {
    const std::string& m = common::CurrentSession().AmountMask;
    return m.empty() ? "0.00" : m;
}

// A blank code is stored as "0", the same value MesoInfo150Records gives to unused analytic
// fields, so " 12 " gives "12" and "  " gives "0".
std::string InfoCode(const std::string& v) {
    const std::string t = core::Trim(v);
    return t.empty() ? "0" : t;
}

// The SUD texts of the month's goods rows of the invoices 9721 of both arrays.
bool MonthInvoiceRows(int year, int month, std::vector<std::string>& out) {
    std::unique_ptr<data::MemTable> rows;
    // Both halves of the query use the same four named values, so each is bound once.
    const common::SqlValues values = {{"ned", data::Value(kInvoiceNed)},
                                      {"kind", data::Value(22)},
                                      {"god", data::Value(year)},
                                      {"mes", data::Value(month)}};
    if (!common::ServerSqlTable(
            "SELECT SUD FROM DbSysA.SYS_VR_A WHERE NED = :ned AND BelR = :kind AND Godina = :god "
            "AND Mesec = :mes UNION ALL SELECT SUD FROM DbSysD.SYS_VR_D WHERE NED = :ned AND "
            "BelR = :kind AND Godina = :god AND Mesec = :mes",
            values, 1, rows) ||
        !rows)
        return false;
    if (rows->RecordCount() > kMaxSourceRows)
        throw core::Error("Твърде много редове за обработка: повече от " +
                          std::to_string(kMaxSourceRows));
    for (rows->First(); !rows->Eof(); rows->Next())
        out.push_back(rows->FieldByName("SUD").AsString());
    return true;
}

// The result is decided by whether a value came back, not by the value itself.
bool HasInfo150(int year, int month) {
    std::string res;
    return common::ServerSqlFields("SELECT NStat FROM DBSys.MesO WHERE Godina = :god AND "
                                   "Mesec = :mes AND NInf = :inf",
                                   {{"god", data::Value(year)},
                                    {"mes", data::Value(month)},
                                    {"inf", data::Value(kInfoKind)}},
                                   "NStat", res) &&
           !res.empty();
}

} // namespace

// Each row of the account becomes a pair of records on the credit side: the amount is taken off
// the row's own analytic code and put on the warehouse and item. Rows of 100 and 50 give records 1
// to 4 with -100, 100, -50 and 50, and a total of 150. The pairs cancel out, so the total is
// summed from the amounts.
std::vector<ledger::MonthPostingRecord> MesoInfo150Records(const std::vector<std::string>& sudRows,
                                                           const std::string& account,
                                                           const std::string& warehouse,
                                                           double& total) {
    namespace g = sales::invoice_9721_rows;
    std::vector<ledger::MonthPostingRecord> out;
    total = 0;
    int d = 1;
    std::int64_t rowNo = 0;
    for (const std::string& sud : sudRows) {
        // The row number goes up for skipped rows too, so it stays the row's place in the input.
        const g::GoodsRow row = g::GoodsRow::FromSud(g::kGoods, ++rowNo, sud);
        // Both sides are trimmed, so padding does not matter. A blank account would match the rows
        // that have none, which is why BuildMesoInfo150 insists on a filled one.
        if (core::Trim(row.Smetka_Pr()) != core::Trim(account))
            continue;
        const double value = row.Suma();
        ledger::MonthPostingRecord r;
        r.GroupInf = "1";
        r.NStat = d;
        r.SmDt = r.SmKt = core::Trim(row.Smetka_Pr());
        for (auto& an : r.DtAn)
            an = "0";
        for (auto& an : r.KtAn)
            an = "0";
        r.KtAn[0] = InfoCode(row.An1_Pr());
        r.SumKt = -value;
        out.push_back(r);
        // The first record is already copied into the list, so the same variable can be changed
        // into the second. Only the number, the credit analytics and the sign differ.
        r.NStat = d + 1;
        r.KtAn[0] = InfoCode(warehouse);
        r.KtAn[1] = InfoCode(row.Mat_Usl());
        r.SumKt = value;
        out.push_back(r);
        // Two numbers are used up for each row, so the first record of a pair is odd and the
        // second even.
        d += 2;
        total += value;
    }
    return out;
}

// Asks for year, month, account and warehouse, reads the month's invoice rows, turns them into
// records with MesoInfo150Records and hands these to WriteMonthPosting. Nothing is written before
// that last call, so leaving earlier changes no data.
void BuildMesoInfo150(const std::string& caption) {
    reporting::ReportInfoOpen(caption);
    // Closes the summary on every way out, including the error thrown for too many rows, so the
    // returns below need no close of their own.
    struct Closer {
        ~Closer() { reporting::ReportInfoClose(); }
    } closer;
    auto& s = common::CurrentSession();
    int year = s.WorkYear, month = s.WorkMonth;
    if (reporting::AskYearStep(year, false) != reporting::kStepOk)
        return;
    reporting::ReportInfoAdd("Година", std::to_string(year));
    // Back from the month asks for the year again and then returns to the month; OK leaves the
    // loop and anything else ends the procedure.
    for (;;) {
        const int r = reporting::AskMonthStep(month, true);
        if (r == reporting::kStepOk)
            break;
        if (r != reporting::kStepBack)
            return;
        // Only the year's row is there at this point, since the month's is added after the loop,
        // so exactly one row comes off.
        reporting::ReportInfoRemoveRows(1);
        if (reporting::AskYearStep(year, false) != reporting::kStepOk)
            return;
        reporting::ReportInfoAdd("Година", std::to_string(year));
    }
    reporting::ReportInfoAdd("Месец", std::to_string(month));
    std::string account;
    // OK with a blank account asks again, while cancelling the question ends the procedure.
    do {
        if (!reporting::AskAccount("Филтър за сметка", account))
            return;
        account = core::Trim(account);
    } while (account.empty());
    std::string warehouse;
    if (!reporting::AskWarehouse(warehouse, "Склад за см.701"))
        return;
    warehouse = core::Trim(warehouse);
    // The question comes up only when the month already has such data, and any answer but Yes
    // stops before the invoices are read.
    if (HasInfo150(year, month) &&
        ui::ShowMessageDialog("Открити са данни за този период!\r\nЖелаетели да бъдат изтрити?",
                              ui::mtConfirmation, "PELVA '98", {ui::mbYes, ui::mbNo}) != ui::mrYes)
        return;
    std::vector<std::string> rows;
    if (!MonthInvoiceRows(year, month, rows)) {
        ui::ShowPlainMessage("Възникна грешка при обработката на данните!");
        return;
    }
    ui::ShowProgress("Обработка на данните!", static_cast<int>(rows.size()));
    double total = 0;
    const auto records = MesoInfo150Records(rows, account, warehouse, total);
    ui::CloseProgress();
    std::string why;
    // Also called when no row matched the account; the record list is then empty and the total
    // shown is 0.
    if (!ledger::WriteMonthPosting(year, month, kInfoKind, records, why)) {
        ui::ShowPlainMessage(why);
        return;
    }
    ui::ShowPlainMessage("Обработката приключи успешно!\r\n Обща стойност:" +
                         core::FormatFloat(InfoAmountMask(), total));
}

// Covers the whole table and not one month, so it asks for neither year nor month and relies on
// the single confirmation.
void EmptyMesoTable() {
    if (ui::ShowMessageDialog("Внимание! Внимание! Внимание! Внимание!\n\rОбработката ще заличи "
                              "всички месечни данни,\r\n Желаете ли да продължите",
                              ui::mtConfirmation, "PELVA '98",
                              {ui::mbYes, ui::mbCancel}) != ui::mrYes)
        return;
    // A false result from the server is reported to the user as a missing right.
    if (!common::ConnectedServer().ClearMonthPostings()) {
        ui::ShowPlainMessage("Нямате права за тази обработка!");
        return;
    }
    ui::ShowPlainMessage("Обработката завърши успешно!");
}

void RunCustomCostPriceProcessing() {
    auto& s = common::CurrentSession();
    int year = s.WorkYear, month = s.WorkMonth;
    // The month is asked only if the year was accepted, and cancelling either ends the procedure
    // without a message.
    if (!reporting::AskYear(year) || !reporting::AskMonth(month))
        return;
    bool done = false;
    try {
        done = common::ConnectedServer().TronvelaSeb(year, month);
    } catch (const core::Error& e) {
        ui::ShowPlainMessage(e.what());
        return;
    }
    ui::ShowPlainMessage(done ? "Обработката приключи успешно!"
                              : "Възникна грешка при обработката на данните!");
}

void AskOrderNumber() {
    auto& s = common::CurrentSession();
    for (;;) {
        // A new form is made for each attempt, so the fields are set again every time and a blank
        // entry leaves nothing behind.
        auto f = ui::MakeForm<common::TFormNumber>();
        f->ZHGod = s.WorkYear;
        f->ZHMes = s.WorkMonth;
        f->ZHLPFL = true;
        f->HLPInd = 1;
        f->TopL.SetCaption("Номер заявка");
        if (f->ShowModal() != ui::mrOk)
            return;
        if (!core::Trim(f->NomT.Text()).empty())
            return; // the number is the form's; the prompt only asks for it
        ui::ShowPlainMessage("Не е въведен номер заявка");
    }
}

} // namespace vat
