// The reported cash report's steps on one chain, its rows from the server and its layout; the
// reprints by number over the shop's registers.
#include "shop/reports/ReportedCashReport.h"

#include <cstdint>
#include <exception>
#include <memory>

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "common/ShellHooks.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TProgressForm.h"
#include "printing/ShopAndWarrantyPrints.h"
#include "reporting/CatalogCodeAsks.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/ReportStepChain.h"
#include "reporting/StepDialog.h"
#include "reporting/TFormSprCr.h"
#include "reports/stock/StockReportFrame.h"
#include "server/TServerMethods1Client.h"
#include "shop/ShopMaterialLookups.h"
#include "shop/posting/ShopAnalytics.h"
#include "shop/reports/ShopHolderSteps.h"
#include "shop/reports/Tmag_OTP_fm.h"

namespace shop {

namespace {

// The steps in the order they are asked; kConfirm has no case of its own and falls to the default
// branch of AskCashSteps.
enum CashStep { kHolder, kChoice, kPeriod, kConfirm };

// An empty Holder means all holders. Choice is 1 to 3 and indexes kCashChoices directly, which is
// why that array starts with a blank.
struct CashAsk {
    std::string Holder;
    int Choice = 1;
    core::DateTime From{}, To{};
};

constexpr const char* kCashChoices[] = {"", "Приход и разход", "Приход", "Разход"};

bool AskCashSteps(const std::string& caption, bool byShop, CashAsk& a) {
    reporting::ReportStepChain chain(caption);
    const std::string holder = byShop ? "Магазин" : "МОЛ";
    // Only the confirm step returns true; when the chain ends in another way the loop stops, the
    // caller gets false and makes no report.
    while (!chain.Done()) {
        switch (chain.Current()) {
        case kHolder:
            if (chain.Answer(AskShopHolderStep(!byShop, false, a.Holder, holder + " №"), kChoice))
                chain.Add(holder, a.Holder.empty() ? "Всички" : a.Holder);
            break;
        case kChoice: {
            const int r =
                reporting::AskRadioChoiceStep("Вид на справката", kCashChoices[1], kCashChoices[2],
                                              kCashChoices[3], a.Choice, true, "");
            // Brings an accepted choice outside 1 to 3 back to 1 before it is used as an index
            // below.
            if (r == reporting::kStepOk && (a.Choice < 1 || a.Choice > 3))
                a.Choice = 1;
            if (chain.Answer(r, kPeriod))
                chain.Add("Вид", kCashChoices[a.Choice]);
            break;
        }
        case kPeriod: {
            const int r = reporting::AskPeriodStep(a.From, a.To, true, false, "");
            // The request carries one year and two months, so December to January cannot be sent.
            // Leaving the switch without calling Answer keeps the chain on this step, and the
            // period is asked again.
            if (r == reporting::kStepOk &&
                core::DecodeDate(a.From).year != core::DecodeDate(a.To).year) {
                stock::ShowStockError(kPeriodAcrossYears);
                break;
            }
            if (chain.Answer(r, kConfirm)) {
                chain.Add("От", core::DateToStr(a.From));
                chain.Add("До", core::DateToStr(a.To));
            }
            break;
        }
        default:
            if (chain.Answer(reporting::ConfirmReportCreationStep(true), -1)) {
                chain.Close();
                return true;
            }
            break;
        }
    }
    return false;
}

std::unique_ptr<data::MemTable> FetchReportedCash(const CashAsk& a) {
    // The days are dropped: 10 March to 5 May goes to the server as the year with months 3 and 5.
    // The year is taken from From alone, which is enough because AskCashSteps refuses a period
    // across years.
    const auto from = core::DecodeDate(a.From), to = core::DecodeDate(a.To);
    return FetchShopRows("Подготовка на справка -  ОТЧЕТЕНИ ПАРИЧНИ СРЕДСТВА", 3,
                         [&](auto& stream, auto& size, std::string& msg) {
                             return common::ConnectedServer().ReportedCash(
                                 from.year, from.month, to.month, a.Holder, a.Choice, stream, size,
                                 msg);
                         });
}

// The register's year, month and archive numbers of the number; false when it holds none.
bool RegisteredNumber(const char* table, const std::string& number, int& year, int& month,
                      std::int32_t& sar1, std::int32_t& sar2) {
    // The table name is joined into the SQL text, so it must be a constant of the code, as it is
    // in the two callers at the end; the entered number goes in as a parameter.
    std::string res;
    if (number.empty() ||
        !common::ServerSqlFields(std::string("SELECT Year, Month, ArhNo1, ArhNo2 FROM DBSys.") +
                                     table + " WHERE NoIsk = :n",
                                 {{"n", data::Value(number)}}, "Year,Month,ArhNo1,ArhNo2", res) ||
        res.empty())
        return false;
    // The fields come joined by zero characters. Resizing to four keeps the indexes below valid
    // when fewer arrive; a missing field is then an empty text.
    auto f = core::Split(res, '\0');
    f.resize(4);
    const auto y = core::TryStrToInt64(core::Trim(f[0])), m = core::TryStrToInt64(core::Trim(f[1])),
               a1 = core::TryStrToInt64(core::Trim(f[2])),
               a2 = core::TryStrToInt64(core::Trim(f[3]));
    if (!y || !m || !a1 || !a2)
        return false;
    // The outputs are written only after the four fields have parsed, so a false result leaves the
    // caller's values untouched.
    year = static_cast<int>(*y);
    month = static_cast<int>(*m);
    sar1 = static_cast<std::int32_t>(*a1);
    sar2 = static_cast<std::int32_t>(*a2);
    return true;
}

// The number asked over the register's numbers with their year and month, then the print.
void ReprintByNumber(const char* table, const std::string& label,
                     void (*print)(int, int, std::int32_t, std::int32_t)) {
    std::string number;
    if (!reporting::AskCatalogCodeEx(number, label, "DBSYS", table, "NoIsk", "Year", "Month",
                                     label + "@Година@Месец", "", 999, 999, 999))
        return;
    int year = 0, month = 0;
    std::int32_t sar1 = 0, sar2 = 0;
    // The number is looked up after the dialog because print needs the year, the month and both
    // archive numbers, and the dialog hands back only the number.
    if (!RegisteredNumber(table, core::Trim(number), year, month, sar1, sar2)) {
        ui::ShowPlainMessage("Няма такъв номер");
        return;
    }
    print(year, month, sar1, sar2);
}

} // namespace

void ShowReportedCashReport(const std::string& Caption) {
    const auto accounts = ReadShopAccountsOfFirm();
    if (!accounts) {
        ui::ShowPlainMessage(kShopAccountsMissing);
        return;
    }
    // Only layout 1 asks for a shop; for other values the holder is a MOL, and the same flag picks
    // the caption given to Arrange.
    const bool byShop = accounts->MagSmetkaVID == 1;
    CashAsk a;
    a.From = a.To = core::DateOf(core::Now());
    if (!AskCashSteps(Caption, byShop, a))
        return;
    // A null result needs no message here, since FetchShopRows has already shown one; an empty set
    // is a success without rows and gets its own.
    const auto rows = FetchReportedCash(a);
    if (!rows)
        return;
    if (rows->IsEmpty()) {
        stock::ShowStockMessageBox(stock::kNoReportData);
        return;
    }
    auto f = ui::MakeForm<Tmag_OTP_fm>();
    f->Temp.CopyDataSet(*rows, true);
    f->Temp.First();
    f->Arrange(byShop ? "Магазин" : "МОЛ");
    stock::ApplyStockMasks(*f);
    stock::PreviewStockReport(f->QRep, "ОТЧЕТЕНИ ПАРИЧНИ СРЕДСТВА");
}

void PrintShopDeliveryByNumber(const std::string&) {
    ReprintByNumber("MMagazin", "Акт №", &printing::PrintShopGoodsMoneyReport);
}

void PrintShopSalesReportByNumber(const std::string&) {
    ReprintByNumber("MMagazinOTC", "Отчет №", &printing::PrintShopSalesInvoice);
}

} // namespace shop
