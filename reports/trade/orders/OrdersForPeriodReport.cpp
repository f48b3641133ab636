// The orders of a period: the steps, the orders of F_Zaiavki read through the server with every
// filter bound, and the print. An order is closed when each of its lines in ZaiaveniKol is
// delivered in full.
#include "reports/trade/orders/OrdersForPeriodReport.h"

#include <exception>
#include <memory>

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/CatalogCodeAsks.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/ReportStepChain.h"
#include "reporting/StepDialog.h"
#include "reports/trade/invoices/TfmRepVavFakt.h"

namespace trade {

namespace {

// Asks for a period and a kind of list, reads the matching orders in one query and previews them
// on the TfmRepVavFakt form. ReportOrdersForPeriod walks a chain of steps whose answers fill one
// OrdersParams, and passes it to BuildOrdersForPeriod only when the last step of the chosen kind
// was accepted. The query also brings per-order line counts and price sums, which decide what
// counts as closed and feed the averages of ClosedOrdersText. The kind steers the filter, the
// sort, the grouping and the captions, so these choices have to stay in step with each other.
constexpr const char* kNoOrders = "Нямa данни!!!";
// The longest customer or group code the report takes.
constexpr int kMaxOrderCode = 30;

// The step numbers that the chain hands back through Current. They start at 0, which leaves -1
// free to mean that no step follows.
enum OrderStep { kOrdPeriod, kOrdKind, kOrdCustomer, kOrdGroup, kOrdDetail };

// An empty session mask falls back to two decimals.
std::string OrderAmount(double v) {
    const std::string& mask = common::CurrentSession().AmountMask;
    return core::FormatFloat(mask.empty() ? "0.00" : mask, v);
}

} // namespace

// The price average is weighted by lines, not by orders. With three lines summing to 30 in one
// order and one line at 20 in another, the price is 50 / 4 = 12.50, where the mean of the two
// orders' own averages would be 15. Order values of 100 and 300 give 200. A zero count gives 0
// instead of a division by zero.
std::string ClosedOrdersText(int orders, double priceSum, int priceLines, double valueSum) {
    const double price = priceLines > 0 ? priceSum / priceLines : 0;
    const double value = orders > 0 ? valueSum / orders : 0;
    return "Затворени заявки: " + std::to_string(orders) +
           " бр.        Средна ед.цена на заявка: " + OrderAmount(price) +
           "        Средна стойност на заявка: " + OrderAmount(value);
}

// The line totals are grouped by year, month, number and customer before the join, so an order
// stays one row however many lines it has. A line with ZKol 10, DKol 10 and ZSt 50 adds 1 to
// Lines, 5 to PriceSum and nothing to Open; with DKol 8 it adds 1 to Open. Lines whose ZKol is 0
// are kept out of the price, which also avoids dividing by it.
bool BuildOrdersForPeriod(const OrdersParams& P) {
    // Both codes are checked whatever the kind, and before trimming; 30 characters pass and 31 are
    // refused.
    if (core::Length(P.Customer) > kMaxOrderCode || core::Length(P.Group) > kMaxOrderCode) {
        ui::ShowPlainMessage("Твърде дълъг код на контрагент!");
        return false;
    }
    const bool closed = P.Kind == OrdersKind::Closed;
    // Each order's lines: how many with a quantity, the sum of their unit prices, and whether one
    // is still to deliver.
    std::string sql =
        "SELECT FZ.NDoc, FZ.NCust AS NoKl, FZ.Data AS DataDoc, NULL AS SrokPL, '' AS OsnNaDoc,"
        " COALESCE(KL.Text_Text, '') AS Klient, COALESCE(KL.Grupa, '') AS Grupa,"
        " COALESCE(CGR.Text_Text, '') AS GrName, FZ.Sar1 AS SAR1, FZ.Sar2 AS SAR2,"
        " FZ.osnova AS PazSum, FZ.dds AS DDSSum, FZ.suma AS ObSum, 0 AS FlagStorno, 0 AS Saldo,"
        " COALESCE(ZL.Lines, 0) AS Lines, COALESCE(ZL.PriceSum, 0) AS PriceSum,"
        " COALESCE(ZL.Open, 0) AS OpenLines FROM DBSys.F_Zaiavki FZ"
        " LEFT JOIN DBKart.Klienty KL ON KL.Id = FZ.NCust"
        " LEFT JOIN DBKart.Cust_grup CGR ON CGR.Id = KL.Grupa"
        " LEFT JOIN (SELECT God, Mes, NDoc, Cust, SUM(CASE WHEN ZKol <> 0 THEN 1 ELSE 0 END) AS"
        " Lines, SUM(CASE WHEN ZKol <> 0 THEN ZSt / ZKol ELSE 0 END) AS PriceSum,"
        " SUM(CASE WHEN DKol < ZKol THEN 1 ELSE 0 END) AS Open FROM DBSys.ZaiaveniKol"
        " GROUP BY God, Mes, NDoc, Cust) ZL ON ZL.God = FZ.Godina AND ZL.Mes = FZ.Mesec AND"
        " ZL.NDoc = FZ.NDoc AND ZL.Cust = FZ.NCust WHERE FZ.Data >= :d1 AND FZ.Data <= :d2";
    common::SqlValues values{{"d1", core::ToIsoDate(P.From)}, {"d2", core::ToIsoDate(P.To)}};
    const std::string customer = core::Trim(P.Customer), group = core::Trim(P.Group);
    // The condition and its value are added together, so the text never names a parameter without
    // a value. A blank code adds neither and leaves all customers in.
    if (P.Kind == OrdersKind::ByCustomer && !customer.empty()) {
        sql += " AND FZ.NCust = :c";
        values.emplace_back("c", customer);
    }
    // The kind is tested as well as the code, because a group chosen earlier stays in the
    // parameters when the user steps back and picks another kind.
    if (P.Kind == OrdersKind::ByGroup && !group.empty()) {
        sql += " AND KL.Grupa = :g";
        values.emplace_back("g", group);
    }
    // An order without lines has no ZL row, so its Lines is NULL and the comparison drops it; it
    // doesn't count as closed.
    if (closed)
        sql += " AND ZL.Lines > 0 AND ZL.Open = 0";
    // The grouped kinds sort by their group key first, because a group band breaks whenever the
    // key changes and unsorted rows would split one customer or group into several. The number is
    // compared as an integer, so 9 comes before 10, and then as stored to settle equal values.
    switch (P.Kind) {
    case OrdersKind::ByCustomer:
        sql += " ORDER BY FZ.NCust, CAST(FZ.NDoc AS INTEGER), FZ.NDoc";
        break;
    case OrdersKind::ByGroup:
        sql += " ORDER BY COALESCE(KL.Grupa, ''), CAST(FZ.NDoc AS INTEGER), FZ.NDoc";
        break;
    default:
        sql += " ORDER BY CAST(FZ.NDoc AS INTEGER), FZ.NDoc";
    }
    std::unique_ptr<data::MemTable> rows;
    try {
        // A refused read becomes an exception here, so it is reported by the same handler as a
        // failure thrown by the call. The pointer is tested too, because the rows are dereferenced
        // below.
        if (!common::ServerSqlTable(sql, values, 1, rows) || !rows)
            throw core::Error("Грешка при четене на заявките от сървъра!");
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
        return false;
    }

    auto f = ui::MakeForm<TfmRepVavFakt>();
    f->LoadRows(*rows);
    f->PathL.SetCaption("(3-313)№" + P.Title);
    f->TitleLabel.SetCaption(closed ? "Затворени (изпълнени) заявки за периода "
                                    : "Получени заявки за периода ");
    f->OtDoLabel.SetCaption("От " + core::DateToStr(P.From) + " г. до " + core::DateToStr(P.To) +
                            " г.");
    f->OsnCapHead.FontRef().FontColor = ui::clRed;
    f->SrokCap.FontRef().FontColor = ui::clRed;
    f->OsnCap.FontRef().FontColor = ui::clRed;
    f->SrokPl.FontRef().FontColor = ui::clRed;
    if (P.Kind == OrdersKind::ByCustomer)
        f->SetGrouping("NoKl", [](data::DataSet& r) {
            return r.FieldByName("NoKl").AsString() + " - " + r.FieldByName("Klient").AsString();
        });
    if (P.Kind == OrdersKind::ByGroup) {
        f->SetGrouping("Grupa", [](data::DataSet& r) {
            return "Група №: " + r.FieldByName("Grupa").AsString() + " - " +
                   r.FieldByName("GrName").AsString();
        });
        f->KLCap.SetEnabled(false);
        f->CuExpr.SetLeft(2);
    }
    // Only the group and closed kinds can drop the detail band; the other two print each order
    // even if Detailed is false.
    if ((P.Kind == OrdersKind::ByGroup || closed) && !P.Detailed)
        f->Detail.SetEnabled(false);
    if (closed) {
        f->SprVid = 4;
        f->SrokCap.SetCaption("Дата на затваряне");
        f->TitleChild.SetEnabled(true);
        int orders = 0, lines = 0;
        double prices = 0, values = 0;
        // The averages need totals over all the rows before printing starts, so the table is
        // walked once here. This leaves the cursor at the end, and the First call before the
        // preview brings it back.
        for (f->RCDS.First(); !f->RCDS.Eof(); f->RCDS.Next()) {
            ++orders;
            lines += static_cast<int>(f->RCDS.FieldByName("Lines").AsInteger());
            prices += f->RCDS.FieldByName("PriceSum").AsFloat();
            values += f->RCDS.FieldByName("ObSum").AsFloat();
        }
        f->ZCount.SetCaption(ClosedOrdersText(orders, prices, lines, values));
    }
    if (f->RCDS.RecordCount() == 0) {
        ui::ShowPlainMessage(kNoOrders);
        return false;
    }
    f->RCDS.First();
    f->PrintCaption = P.Title;
    f->Preview();
    return true;
}

void ReportOrdersForPeriod(const std::string& Title) {
    OrdersParams p;
    p.Title = Title;
    p.From = p.To = core::DateOf(core::Now());
    // Kept outside the loop, so the choice last made is offered again when the user returns to
    // this step.
    int kind = 1;
    bool build = false;
    reporting::ReportStepChain chain(Title);
    while (!chain.Done()) {
        switch (chain.Current()) {
        case kOrdPeriod:
            if (chain.Answer(reporting::AskPeriodStep(p.From, p.To, false, false, ""), kOrdKind)) {
                chain.Add("от дата:", core::DateToStr(p.From));
                chain.Add("до дата:", core::DateToStr(p.To));
            }
            break;
        case kOrdKind: {
            const int r = reporting::AskRadioChoiceStep("Вид на справката ...", "Обобщена ",
                                                        "По контрагенти", "По група контрагенти",
                                                        kind, true, "Затворени заявки");
            // Worked out after the question, which changes kind through its reference. Kind 1 has
            // no further step and gives -1, which also sets build; the other kinds leave build
            // false until their own last step is accepted.
            const int next = kind == 2   ? kOrdCustomer
                             : kind == 3 ? kOrdGroup
                             : kind == 4 ? kOrdDetail
                                         : -1;
            if (chain.Answer(r, next, kOrdPeriod)) {
                p.Kind = static_cast<OrdersKind>(kind);
                build = next < 0;
            }
            break;
        }
        case kOrdCustomer: {
            // The question edits a copy, so an answer that is not accepted leaves the stored code
            // as it was.
            std::string code = p.Customer;
            const int r = reporting::AskContragentStep("Клиент №", code, true, "", false);
            if (chain.Answer(r, -1, kOrdKind)) {
                build = true;
                p.Customer = core::Trim(code);
                if (p.Customer.empty())
                    chain.Add("За контрагент", "всички");
                else
                    chain.Add("Само за контрагент:", "№ " + p.Customer);
            }
            break;
        }
        case kOrdGroup: {
            std::string code = p.Group;
            const int r = reporting::AskCatalogCodeExStep(
                code, "Групи контрагенти", "FBDATA", "Cust_grup", "Id", "Text_Text", "", true,
                "Група №#85@Наименование#240", "", 999, 999, 999);
            if (chain.Answer(r, kOrdDetail, kOrdKind)) {
                p.Group = core::Trim(code);
                chain.Add("Група контрагенти:", p.Group.empty() ? "Всички групи" : p.Group);
            }
            break;
        }
        case kOrdDetail: {
            int choice = p.Detailed ? 0 : 1;
            const int r =
                reporting::AskTwoOptionsStep("Вид справката", "Подробна", "Обобщена", choice, true);
            // This step is reached from two places, so the way back depends on the kind: to the
            // group for kind 3, to the kind for closed orders.
            if (chain.Answer(r, -1, p.Kind == OrdersKind::ByGroup ? kOrdGroup : kOrdKind)) {
                build = true;
                p.Detailed = choice == 1;
            }
            break;
        }
        default:
            chain.Answer(reporting::kStepExit, -1);
        }
    }
    if (!build)
        return;
    // The steps are closed before the report puts up its messages or preview.
    chain.Close();
    BuildOrdersForPeriod(p);
}

} // namespace trade
