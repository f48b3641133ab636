// The unprocessed bank statement rows: the period and bank asked under the summary window, one
// statement with every value bound, the rows grouped by date and statement in the layout.
#include "cash/UnprocessedBankRows.h"

#include <memory>

#include "cash/TASpr3511.h"
#include "common/ClientSession.h"
#include "common/ReportSteps.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/report/NumberMasks.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TProgressForm.h"
#include "reporting/CatalogCodeAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/TFormSprCr.h"

namespace cash {

namespace {

constexpr const char* kNoData = "Няма  данни за справката!";

void AskAndBuild(bool currency, const std::string& caption) {
    common::ReportSummary summary(caption);
    core::DateTime from = core::Date(), to = core::Date();
    if (!reporting::AskPeriod(from, to, false, ""))
        return;
    const std::string period = core::DateToStr(from) + "г. - " + core::DateToStr(to) + "г.";
    summary.Add("Период", period);
    std::string bank;
    if (!reporting::AskCatalogCode(bank, "За банка", "DBKart", "banks", "Id", "Text_Text", "", 999,
                                   999, 999, 0, "", 0))
        return;
    bank = core::Trim(bank);
    summary.Add("За банка", bank.empty() ? "Всички" : bank);
    if (!reporting::ConfirmReportCreation())
        return;
    BuildUnprocessedBankRows(currency, caption, from, to, bank);
}

} // namespace

std::string UnprocessedBankRowsSql(bool Currency, const std::string& Bank,
                                   common::SqlValues& Values, core::DateTime From,
                                   core::DateTime To) {
    // The end is the day after the period, so that a stored time of day stays inside.
    Values = {{"d1", core::ToIsoDate(From)}, {"d2", core::ToIsoDate(core::IncDay(To))}};
    std::string sql =
        Currency
            ? "SELECT ab.Godina, ab.ADate, ab.Bank, ab.BankAcc, ab.Num, ab.Red, ab.Text, ab.Dt_Kt,"
              " ab.Sum, ab.Kol, bn.Text_Text AS BankTxt, val.Text_Text AS Text_Text"
              " FROM DBSys.ABankReds ab"
              " LEFT JOIN DBKart.Banks bn ON bn.Id = ab.Bank"
              " LEFT JOIN DBSys.ABankIzvl izv ON izv.Godina = ab.Godina AND izv.Bank = ab.Bank"
              " AND izv.BankAcc = ab.BankAcc AND izv.Num = ab.Num"
              " LEFT JOIN DBKart.Wid_Valuta val ON val.Id = izv.WidValuta"
            : "SELECT ab.Godina, ab.ADate, ab.Bank, ab.BankAcc, ab.Num, ab.Red, ab.Text, ab.Dt_Kt,"
              " ab.Sum, bn.Text_Text AS Text_Text"
              " FROM DBSys.ABankRedsLv ab"
              " LEFT JOIN DBKart.Banks bn ON bn.Id = ab.Bank";
    sql += " WHERE (ab.Done = '0' OR ab.Done = '' OR ab.Done IS NULL)"
           " AND ab.ADate >= :d1 AND ab.ADate < :d2";
    if (!Bank.empty()) {
        sql += " AND ab.Bank = :b";
        Values.push_back({"b", Bank});
    }
    return sql + " ORDER BY ab.Godina, ab.ADate, ab.Bank, ab.BankAcc, ab.Num, ab.Red";
}

bool BuildUnprocessedBankRows(bool Currency, const std::string& Caption, core::DateTime From,
                              core::DateTime To, const std::string& Bank) {
    ui::ShowProgress("Подготовка на справка - " + Caption, 5);
    ui::Owned<TASpr3511> f = Currency ? ui::Owned<TASpr3511>(ui::MakeOwned<TASpr3512>().release())
                                      : ui::MakeOwned<TASpr3511>();
    ui::StepProgress(5, 1);
    common::SqlValues values;
    const std::string sql = UnprocessedBankRowsSql(Currency, Bank, values, From, To);
    std::unique_ptr<data::MemTable> rows;
    const bool read = common::ServerSqlTable(sql, values, 0, rows) && rows != nullptr;
    ui::StepProgress(5, 1);
    if (!read) {
        ui::CloseProgress();
        ui::ShowPlainMessage(kNoData);
        return false;
    }
    rows->Open();
    f->SetRows(*rows);
    ui::StepProgress(5, 1);
    if (const auto* s = common::InstalledSession()) {
        const core::DisplayMasks masks{s->AmountMask, s->QuantityMask, s->PriceMask, s->RateMask,
                                       s->CurrencyAmountMask};
        report::ApplyReportNumberMasks(*f, masks, s->LongCodesInReports);
    }
    ui::StepProgress(5, 1);
    ui::CloseProgress();
    if (f->CDS_Izvl.IsEmpty()) {
        ui::ShowMessageDialog(kNoData, ui::mtWarning, "PELVA '98", {ui::mbOK});
        return false;
    }
    f->LZaPeriod.SetCaption("за периода: " + core::DateToStr(From) + "г. - " + core::DateToStr(To) +
                            "г.");
    f->PreviewCaption = Caption;
    f->QuickRep1.Preview();
    return true;
}

void ReportUnprocessedBankRowsLv(const std::string& Caption) {
    AskAndBuild(false, Caption);
}

void ReportUnprocessedBankRows(const std::string& Caption) {
    AskAndBuild(true, Caption);
}

} // namespace cash
