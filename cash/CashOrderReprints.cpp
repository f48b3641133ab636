// One pattern for the five reprints: the register, its key, the pick list's columns and the
// print routine differ.
#include "cash/CashOrderReprints.h"

#include <functional>
#include <vector>

#include "common/ClientSession.h"
#include "common/ReportSteps.h"
#include "common/ServerAccess.h"
#include "documents/EntryWrappers.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"
#include "printing/CashOrderPrints.h"
#include "reporting/CatalogCodeAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/TFormSprCr.h"

namespace cash {

namespace {

struct OrderRegister {
    const char* Table;
    const char* Key;
    const char* Titles;
    const char* Row; // the summary row of the number
    bool Currency;
};

// The register's values of the order: year, month, archive numbers and date.
struct FoundOrder {
    int Godina = 0, Mesec = 0;
    std::int64_t Sar1 = 0, Sar2 = 0;
    core::DateTime ADate{};
};

std::optional<FoundOrder> FindOrder(const OrderRegister& r, const std::string& number, int year) {
    std::string res;
    if (!common::ServerSqlFields(
            std::string("SELECT Godina, Mesec, SAR1, SAR2, ADate FROM DBSys.") + r.Table +
                " WHERE " + r.Key + " = :n AND Godina = :y",
            {{"n", number}, {"y", year}}, "Godina,Mesec,SAR1,SAR2,ADate", res) ||
        res.empty())
        return std::nullopt;
    const auto values = core::Split(res, '\0');
    if (values.size() < 5)
        return std::nullopt;
    const auto number64 = [](const std::string& v) { return core::TryStrToInt64(core::Trim(v)); };
    FoundOrder o;
    o.Godina = static_cast<int>(number64(values[0]).value_or(year));
    o.Mesec = static_cast<int>(number64(values[1]).value_or(0));
    o.Sar1 = number64(values[2]).value_or(0);
    o.Sar2 = number64(values[3]).value_or(0);
    const std::string day = core::Trim(values[4]);
    if (const auto iso = core::FromIso(day))
        o.ADate = *iso;
    else if (const auto text = core::TryStrToDate(day))
        o.ADate = *text;
    return o;
}

void Reprint(const std::string& caption, const OrderRegister& r,
             const std::function<void(const FoundOrder&)>& print) {
    common::ReportSummary summary(caption);
    int year = r.Currency ? common::CurrentSession().WorkYear : 0;
    if (!reporting::AskYear(year))
        return;
    summary.Add("Година", std::to_string(year));
    const int dot = core::Pos(".", caption);
    const std::string label =
        core::Copy(dot > 0 ? core::CopyFrom(caption, dot + 1) : caption, 1, 100);
    std::string number;
    if (!reporting::AskCatalogCode(number, label, "DBSys", r.Table, r.Key, r.Key, r.Titles, 999,
                                   999, 999, 0, "GODINA=" + std::to_string(year), 0))
        return;
    number = core::Trim(number);
    summary.Add(r.Row, number);
    if (!reporting::ConfirmReportCreation())
        return;
    const auto found = FindOrder(r, number, year);
    if (!found) {
        ui::ShowMessageDialog(r.Currency ? "Не е намерен ордер № " + number
                                         : "Не е намерен ордер №:" + number +
                                               " за година:" + std::to_string(year),
                              ui::mtWarning, "PELVA '98", {ui::mbOK});
        return;
    }
    print(*found);
}

const OrderRegister kCurrencyReceipts{"S_ValPKO", "NPKO", "ПКО №@От дата@Сума:", "ПКО - номер",
                                      true};
const OrderRegister kCurrencyPayments{"S_ValRKO", "NRKO", "РКО №@От дата@Сума:", "РКО - номер",
                                      true};
const OrderRegister kReceiptsLv{"PKOLv", "NPKO", "ПКО №@От дата@Сума:", "ПКО - номер", false};
const OrderRegister kPaymentsLv{"RKOLv", "NRKO", "РКО №@От дата@Сума:", "РКО - номер", false};
const OrderRegister kPreliminaryLv{"PreRKOLv", "NRKO", "РКО №@От дата@Сума:", "РКО - номер", false};

} // namespace

void ReprintCurrencyReceiptOrder(const std::string& Caption) {
    Reprint(Caption, kCurrencyReceipts, [](const FoundOrder& o) {
        printing::PrintCurrencyCashReceiptOrder(o.Sar1, o.Sar2, o.ADate);
    });
}

void ReprintCurrencyPaymentOrder(const std::string& Caption) {
    Reprint(Caption, kCurrencyPayments, [](const FoundOrder& o) {
        printing::PrintCurrencyCashPaymentOrder(o.Sar1, o.Sar2, o.ADate);
    });
}

void ReprintReceiptOrderLv(const std::string& Caption) {
    Reprint(Caption, kReceiptsLv, [](const FoundOrder& o) {
        printing::PrintCashReceiptOrder(o.Godina, o.Mesec, o.Sar1, o.Sar2, o.ADate);
    });
}

void ReprintPaymentOrderLv(const std::string& Caption, bool Preliminary) {
    Reprint(Caption, Preliminary ? kPreliminaryLv : kPaymentsLv, [](const FoundOrder& o) {
        printing::PrintCashPaymentOrder(o.Godina, o.Mesec, o.Sar1, o.Sar2, o.ADate);
    });
}

void RegisterCashOrderReprints() {
    auto& t = documents::EntryTargets();
    t.ReprintCurrencyReceiptOrder = [](const std::string& caption, int, int, int) {
        ReprintCurrencyReceiptOrder(caption);
    };
    t.ReprintCurrencyPaymentOrder = [](const std::string& caption, int, int, int) {
        ReprintCurrencyPaymentOrder(caption);
    };
    t.ReprintReceiptOrderLv = [](const std::string& caption, int, int, int) {
        ReprintReceiptOrderLv(caption);
    };
    t.ReprintPaymentOrderLv = [](const std::string& caption, int, int, int, bool preliminary) {
        ReprintPaymentOrderLv(caption, preliminary);
    };
}

} // namespace cash
