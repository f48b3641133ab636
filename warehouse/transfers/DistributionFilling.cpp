// "По заповед за производство!" / "По група контрагенти": the transfer filled with the materials a
// production order needs (the line dialog per need until it is covered), or with the open
// customer orders of a period distributed over the stock batch by batch.
#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catalogs/StockLookup.h"
#include "common/ClientSession.h"
#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "common/Tokens.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSetFilter.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "production/posting/ProductionOrderRowViews.h"
#include "reporting/CatalogCodeAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/StepDialog.h"
#include "sales/InvoiceSourceCommon.h"
#include "warehouse/DocumentLimits.h"
#include "warehouse/transfers/TPremFormRed.h"
#include "warehouse/transfers/TPrem_form.h"
#include "warehouse/transfers/TransferFilling.h"
#include "warehouse/transfers/TransferRules.h"

namespace warehouse {

namespace {

namespace po = production::order_rows;

constexpr int kProductionOrderNed = 344;
// A result row is taken batch after batch at most this often.
constexpr int kMaxBatchesPerRow = 1000;

std::string DateText(const std::string& stored) {
    // A stored date in ISO form, such as "2024-03-05", is shown as "05.03.2024". Text that does
    // not read as ISO is shown as it stands, so a heading still carries whatever was stored.
    if (const auto d = core::FromIso(core::Trim(stored)))
        return core::FormatDateTime("dd.mm.yyyy", *d);
    return core::Trim(stored);
}

std::optional<core::DateTime> StoredDate(const std::string& stored) {
    // ISO is tried first, then the ordinary date text; nothing comes back when neither reads.
    // Callers must handle that: an order without a readable date is refused, while a customer
    // order line just goes without its year and month.
    if (const auto d = core::FromIso(core::Trim(stored)))
        return d;
    return core::TryStrToDate(core::Trim(stored));
}

// The material's name and its unit's short name; nothing when there is no such card.
std::optional<std::pair<std::string, std::string>> Material(const std::string& code) {
    std::string res;
    // An empty code is answered without a query. A failed query gives nothing as well, and
    // DistributeCustomerOrders then passes over the row.
    if (code.empty() ||
        !common::ServerSqlFields("SELECT M.Text_Text, Mr.TextS_Text FROM Mat M LEFT JOIN Mrka Mr "
                                 "ON Mr.Id = M.FirstMr WHERE M.Id = :id",
                                 {{"id", data::Value(code)}}, "Text_Text,TextS_Text", res) ||
        res.empty())
        return std::nullopt;
    const auto f = AnswerFields(res, 2);
    return std::make_pair(f[0], f[1]);
}

} // namespace

void TPrem_form::PoDistribClick() {
    // Both ways of filling rely on these checks: DistributeCustomerOrders dereferences TempCDS and
    // LimitTB without testing them again. One flag decides between the two ways, so the same
    // button serves both.
    if (!TempCDS || !LimitTB || !HeaderFilled(*this))
        return;
    const auto date = FillingDate(*this);
    if (!date)
        return;
    if (Flag(1, 705, 301, 101))
        FillByProductionOrder(*date);
    else
        DistributeCustomerOrders(*date);
}

void TPrem_form::FillByProductionOrder(core::DateTime /*date*/) {
    std::string number;
    if (reporting::AskCatalogCodeStep(number, "Заповед за производство!", "FBDATA", "PROD_Plan",
                                      "NDoc", "Data,ZNum,IzdelieID,Perfo", false,
                                      "Заповед №#100@от Дата#80@Заявка №#100@Код изделие#100@"
                                      "Перфорация#150",
                                      794, 701, 4, 0, "", 0, nullptr) != reporting::kStepOk)
        return;
    number = core::Trim(number);
    std::string res;
    if (number.empty() ||
        !common::ServerSqlFields("SELECT Data, Sar1, Sar2 FROM Prod_Plan WHERE NDoc = :n",
                                 {{"n", data::Value(number)}}, "Data,Sar1,Sar2", res) ||
        res.empty())
        return;
    const auto head = AnswerFields(res, 3);
    // The order's rows are fetched by the year and month of its date together with Sar1 and Sar2.
    // If one of the three does not read, or no row comes back, the user gets the same message.
    const auto orderDate = StoredDate(head[0]);
    const auto sar1 = core::TryStrToInt64(core::Trim(head[1]));
    const auto sar2 = core::TryStrToInt64(core::Trim(head[2]));
    sales::source::SourceRows rows;
    if (!orderDate || !sar1 || !sar2 ||
        sales::source::FetchDocumentRows(core::DecodeDate(*orderDate).year,
                                         core::DecodeDate(*orderDate).month, kProductionOrderNed,
                                         *sar1, *sar2, rows) < 1) {
        ui::ShowPlainMessage("Не съществува документ с номер " + number);
        return;
    }
    // The form's kind is set before any line dialog opens, since the needs of a recipe are
    // materials.
    matOrStok.SetItemIndex(0);
    PoZaiavki = number + " от " + core::FormatDateTime("dd.mm.yyyy", *orderDate);
    const std::string& qmask = common::CurrentSession().QuantityMask;
    std::int64_t no = 0;
    for (auto& [kind, values] : rows) {
        // The count goes up for rows of other kinds too, so a product gets its position among all
        // the rows of the order and not among the products.
        ++no;
        if (!po::ProductRow::IsKind(kind))
            continue;
        const po::ProductRow product(kind, no, values);
        const std::string item = core::Trim(product.IzdelieID());
        const std::string recipe = core::Trim(product.ReceptaID());
        const double quantity = AnswerNumber(product.KolText());
        // A product whose recipe is missing, or yields nothing, is skipped.
        double yield = 0;
        if (common::ServerSqlFields(
                "SELECT Rec_Kol FROM Recepti WHERE IzdelieID = :i AND ReceptaID = :r",
                {{"i", data::Value(item)}, {"r", data::Value(recipe)}}, "Rec_Kol", res) &&
            !res.empty())
            yield = AnswerNumber(AnswerFields(res, 1)[0]);
        std::unique_ptr<data::MemTable> needs;
        if (yield == 0 ||
            !common::ServerSqlTable(
                "SELECT NeedId, Need_KolBrutto FROM RECNEEDS WHERE IzdelieID = :i AND "
                "ReceptaID = :r ORDER BY NeedId",
                {{"i", data::Value(item)}, {"r", data::Value(recipe)}}, 1, needs) ||
            !needs) {
            ui::ShowPlainMessage("Не е намерена рецепта!");
            continue;
        }
        // Needs are stored for one yield of the recipe and are scaled to the ordered quantity. An
        // order of 500 with a recipe yielding 100 gives 5, so a stored need of 2.4 becomes 12.
        const double coefficient = quantity / yield;
        for (needs->First(); !needs->Eof(); needs->Next()) {
            const std::string needId = core::Trim(needs->FieldByName("NeedId").AsString());
            double need = common::RoundUpByMask(
                qmask, needs->FieldByName("Need_KolBrutto").AsFloat() * coefficient);
            // The dialog comes again for the same need until the quantities entered cover it.
            while (need > 0) {
                // Price, code and quantity start afresh each time, and the quantity offered is
                // what is still needed. With a need of 12 and 5 entered, the dialog returns
                // offering 7; entering 7 or more ends the loop.
                std::string price;
                std::string code = common::StripAfterLastDot(needId);
                double entered = need;
                // Leaving the dialog gives up only this need, and the next one follows.
                if (RunLineDialog(needId, price, false, code, entered, KantarFL) != ui::mrOk)
                    break;
                // Written as a negation so that a quantity that is not a number ends the loop too.
                // Zero or less would never bring the need down, and the dialog would return
                // without end.
                if (!(entered > 0))
                    break;
                need = common::RoundUpByMask(qmask, need - entered);
            }
        }
    }
}

namespace {

// The choice of the orders to distribute.
struct OrderFilter {
    // These fields keep their values when the user steps back, so a step shown again starts from
    // the earlier answer. An empty group, subgroup or warehouse sets no condition in the query.
    core::DateTime First, Last;
    std::string Group, Subgroup, Warehouse;
};

// The steps: 1 period, 2 group, 3 subgroup, 4 warehouse; Back returns, Exit ends (False).
bool AskOrderFilter(OrderFilter& f) {
    using reporting::kStepBack;
    using reporting::kStepOk;
    int step = 1;
    while (step <= 4) {
        int r = kStepOk;
        switch (step) {
        case 1:
            r = reporting::AskPeriodStep(f.First, f.Last, false, false, "");
            break;
        case 2:
            r = reporting::AskCatalogCodeStep(
                f.Group, "Група контрагенти", "FBDATA", "Cust_grup", "Id", "Text_Text", true,
                "Група №#85@Наименование#250", 794, 701, 4, 0, "", 400, nullptr);
            f.Group = core::Trim(f.Group);
            break;
        case 3:
            // Without a group there is nothing to choose a subgroup from. The step clears what an
            // earlier round may have left and passes as answered, because r is still kStepOk.
            if (f.Group.empty()) {
                f.Subgroup.clear();
                break;
            }
            r = reporting::AskCatalogCodeStep(
                f.Subgroup, "Подгрупа контрагенти", "FBDATA", "Cust_SubGrp", "Id1", "Text_Text",
                true, "Код#85@Наименование#250", 794, 701, 4, 0,
                "(Id=" + data::FilterLiteral(f.Group) + ")", 400, nullptr);
            f.Subgroup = core::Trim(f.Subgroup);
            break;
        default:
            r = reporting::AskWarehouseStep(f.Warehouse, true, "");
            f.Warehouse = core::Trim(f.Warehouse);
            break;
        }
        if (r == kStepBack) {
            // Back from the warehouse goes to the group and not to the subgroup: with an empty
            // group step 3 answers itself and would send the user straight to step 4 again. Back
            // on the first step shows the period again.
            step = step == 4 ? 2 : std::max(1, step - 1);
            continue;
        }
        if (r != kStepOk)
            return false;
        ++step;
    }
    return true;
}

// The ordered and delivered quantities of the period's orders: per order and article when
// detailed, else per customer group and article. Nothing when the query fails.
std::unique_ptr<data::MemTable> LoadCustomerOrders(const OrderFilter& f, bool detailed) {
    // Both queries give St, Sm and ZKol, which the distribution reads for each row. NDoc, NCust
    // and Data come only with the detailed one, so the code that reads them must stay behind the
    // detailed flag.
    std::string sql =
        detailed ? "SELECT A.NDoc, A.NCust, A.Data, B.Skl, B.Sm, B.St, SUM(B.ZKol) AS ZKol, "
                   "SUM(B.ZSt) AS ZSt, SUM(B.DKol) AS DKol, SUM(B.DSt) AS DSt FROM F_Zaiavki A "
                   "LEFT JOIN Klienty KL ON KL.Id = A.NCust JOIN ZaiaveniKol B ON B.NDoc = "
                   "A.NDoc AND B.God = A.Godina AND B.Mes = A.Mesec"
                 : "SELECT KL.Grupa, B.Skl, B.St, B.Sm, SUM(B.ZKol) AS ZKol, SUM(B.ZSt) AS ZSt, "
                   "SUM(B.DKol) AS DKol, SUM(B.DSt) AS DSt, B.PoFakt FROM F_Zaiavki A LEFT JOIN "
                   "Klienty KL ON KL.Id = A.NCust JOIN ZaiaveniKol B ON B.NDoc = A.NDoc";
    // Both ends of the period are included, and the time of day is cut off before the dates are
    // sent.
    sql += " WHERE A.Data BETWEEN :d1 AND :d2";
    common::SqlValues values = {{"d1", data::Value(core::ToIsoDate(core::DateOf(f.First)))},
                                {"d2", data::Value(core::ToIsoDate(core::DateOf(f.Last)))}};
    // The customers are joined with LEFT JOIN, so an order whose customer has no card is kept
    // until a group is asked for; this condition then drops it. The subgroup counts only within a
    // group.
    if (!f.Group.empty()) {
        sql += " AND KL.Grupa = :g";
        values.push_back({"g", data::Value(f.Group)});
        if (!f.Subgroup.empty()) {
            sql += " AND KL.PodGrupa = :sg";
            values.push_back({"sg", data::Value(f.Subgroup)});
        }
    }
    if (!f.Warehouse.empty()) {
        sql += " AND B.Skl = :skl";
        values.push_back({"skl", data::Value(f.Warehouse)});
    }
    // The detailed rows must come sorted by order: DistributeCustomerOrders writes a heading
    // whenever the number changes, so mixed orders would get repeated headings.
    sql += detailed ? " GROUP BY A.NDoc, A.NCust, A.Data, B.Skl, B.St, B.Sm ORDER BY A.NDoc, "
                      "B.St"
                    : " GROUP BY KL.Grupa, B.Skl, B.St, B.Sm, B.PoFakt ORDER BY B.St";
    std::unique_ptr<data::MemTable> orders;
    if (!common::ServerSqlTable(sql, values, 1, orders))
        return nullptr;
    return orders;
}

// The heading row "По заявка номер:..." that opens an order's lines.
void AppendOrderHeading(data::DataSet& t, data::DataSet& orders, const std::string& order,
                        int kind) {
    // The heading is an ordinary row of the transfer's table with its figures set to 0. It takes
    // nothing from the stock, and no limit is changed for it.
    t.Append();
    t.FieldByName("MatDesc").SetAsString("По заявка номер:" + order + " от " +
                                         DateText(orders.FieldByName("Data").AsString()));
    t.FieldByName("Part").SetAsString("999999");
    t.FieldByName("MatORstok").SetAsInteger(kind);
    for (const char* f : {"Price", "Amount", "Value", "Price2", "OtsSum"})
        t.FieldByName(f).SetAsFloat(0);
    t.Post();
}

// What is left of the batch a line takes.
struct BatchLeft {
    double Qty = 0, Value = 0;
};

// The batch of the line's article: the first one the document has not taken whole (else the
// last); the line takes its code and the kind of its account. Nothing left without stock.
BatchLeft TakeOpenBatch(FilledLine& l, data::DataSet& limits, bool detailed, core::DateTime date) {
    // On entry AN2 holds the article's code and Smetka the account; on return MatNo and AN2 hold
    // the batch. A detailed request looks for codes that start with the article and a dot.
    const auto parts = core::DecodeDate(date);
    catalogs::StockAvailabilityRequest request;
    request.Kind = l.Smetka;
    request.Year = parts.year;
    request.Month = parts.month;
    request.Warehouse = l.AN1;
    request.MatMasks = {detailed ? l.AN2 + "." : l.AN2};
    request.PoPartidi = detailed;
    data::MemTable stock;
    BatchLeft left;
    // A failed load is treated like an empty stock: the line keeps the article's own code, and the
    // zeros returned make FitLineToBatch report a shortage.
    if (!catalogs::LoadStockAvailability(request, stock) || stock.RecordCount() == 0)
        return left;
    // The kind is part of the key under which the limits are kept, so it has to be settled before
    // the first TakenByDocument. An account without a known kind leaves it as it was.
    if (const int k = KindOfAccount(l.Smetka); k >= 0)
        l.Kind = k;
    bool found = false;
    for (stock.First(); !stock.Eof(); stock.Next()) {
        const double kol = stock.FieldByName("Kol").AsFloat();
        if (kol < 0)
            continue;
        const double taken =
            TakenByDocument(limits, {l.AN1, stock.FieldByName("Shiff").AsString(), l.Kind}).Kol;
        // The first batch with something left wins. If batch A has 10 with 10 taken, and batch B
        // has 8 with 3 taken, B is chosen. The break leaves the table on that batch, and the reads
        // after the loop depend on it.
        if (kol > taken) {
            found = true;
            break;
        }
    }
    // With no open batch the last one is used. Unless its stock is negative, its remainder is then
    // zero or less, which FitLineToBatch reports as a shortage.
    if (!found)
        stock.Last();
    const std::string batch = stock.FieldByName("Shiff").AsString();
    const double kol = stock.FieldByName("Kol").AsFloat();
    const double stojn = stock.FieldByName("Stojn").AsFloat();
    const double taken = TakenByDocument(limits, {l.AN1, batch, l.Kind}).Kol;
    l.MatNo = l.AN2 = batch;
    left.Qty = kol - taken;
    // The untouched batch keeps its full value; otherwise the value follows the remaining
    // quantity. A batch of 8 worth 40 with 3 taken has 5 left, worth 25. The test for zero stock
    // guards the division.
    left.Value = taken == 0 || kol == 0 ? stojn
                                        : common::RoundUpByMask(common::CurrentSession().AmountMask,
                                                                stojn / kol * left.Qty);
    return left;
}

// The line takes what the batch has (the rest is carried to the next batch) and its price;
// True when the batch falls short (nothing is carried then).
bool FitLineToBatch(FilledLine& l, const BatchLeft& left, double& carried) {
    const auto& session = common::CurrentSession();
    // Carried holds what the previous batch could not give. A line of 12 against a batch with 5
    // takes 5 and carries 7; on the next pass the line asks for 7 instead of the full 12.
    if (carried > 0) {
        l.Amount = carried;
        carried = 0;
    } else {
        carried = l.Amount - left.Qty;
        if (carried > 0)
            l.Amount = left.Qty;
        else
            carried = 0;
    }
    // The line's value is worked out from the rounded price, so its price and value agree. A
    // remainder of 5 worth 25 gives a price of 5, and a line of 4 is then worth 20.
    const double unitPrice = left.Qty == 0 || left.Value == 0
                                 ? 0
                                 : common::RoundUpByMask(session.PriceMask, left.Value / left.Qty);
    const bool shortage = left.Qty <= 0 || l.Amount > left.Qty;
    if (!shortage) {
        l.Price = unitPrice;
        l.Value = common::RoundUpByMask(session.AmountMask, l.Amount * l.Price);
    } else {
        // Clearing the rest ends the passes for this row, since the caller goes on only while
        // something is carried.
        carried = 0;
    }
    return shortage;
}

// Appends the line (not posted); a detailed line keeps its order.
void AppendOrderLine(data::DataSet& t, const FilledLine& l, data::DataSet& orders, bool detailed) {
    // The row is left open, so the caller has to post or cancel it before the table moves on.
    // WriteFilledLine comes first and the analytic fields are then emptied.
    t.Append();
    WriteFilledLine(t, l);
    for (const char* f : {"AN3", "AN4", "AN5"})
        t.FieldByName(f).SetAsString("");
    if (!detailed)
        return;
    // A date that does not read leaves the year and month unset, while the order's number,
    // customer and warehouse are still written.
    if (const auto d = StoredDate(orders.FieldByName("Data").AsString())) {
        t.FieldByName("Zgod").SetAsInteger(core::DecodeDate(*d).year);
        t.FieldByName("ZMes").SetAsInteger(core::DecodeDate(*d).month);
    }
    t.FieldByName("ZNom").SetAsString(orders.FieldByName("NDoc").AsString());
    t.FieldByName("ZCust").SetAsString(orders.FieldByName("NCust").AsString());
    t.FieldByName("ZSkl").SetAsString(orders.FieldByName("Skl").AsString());
}

} // namespace

void TPrem_form::DistributeCustomerOrders(core::DateTime date) {
    // The period starts as the single day of the document and the warehouse as the receiving one;
    // the user can change both in the steps.
    OrderFilter filter{date, date, "", "", core::Trim(ToSKL.Text())};
    if (!AskOrderFilter(filter))
        return;
    const bool detailed = Flag(1, 705, 301, 326);
    const std::unique_ptr<data::MemTable> orders = LoadCustomerOrders(filter, detailed);
    if (!orders)
        return;

    const auto& session = common::CurrentSession();
    const bool fixedAccount = Flag(1, 705, 303, 71);
    const std::string fixed = fixedAccount ? core::Trim(SettingText(1, 705, 303, 72)) : "";
    const bool noQuestion = Flag(1, 705, 303, 73);
    const bool stopOnShortage = Flag(1, 705, 303, 75);
    const std::string from = core::Trim(FromSKL.Text());
    auto& t = *TempCDS;
    std::string previousOrder;
    bool first_ = true;

    for (orders->First(); !orders->Eof(); orders->Next()) {
        // Lives across the passes of one row and starts at zero for the next, so a rest is never
        // added to another article.
        double carried = 0;
        for (int pass = 0; pass < kMaxBatchesPerRow; ++pass) {
            bool again = false;
            try {
                const std::string st = core::Trim(orders->FieldByName("St").AsString());
                if (detailed) {
                    const std::string order = core::Trim(orders->FieldByName("NDoc").AsString());
                    // Only the first pass may write a heading, as later passes continue the same
                    // row. The separate flag for the first row gives even an order with an empty
                    // number its heading.
                    if (pass == 0 && (first_ || order != previousOrder))
                        AppendOrderHeading(t, *orders, order, matOrStok.ItemIndex());
                    previousOrder = order;
                    first_ = false;
                }
                const auto material = Material(st);
                if (!material)
                    break;
                FilledLine l;
                l.MatNo = st;
                l.MatDesc = material->first;
                l.Mesure = material->second;
                // Each pass starts from the full ordered quantity again; FitLineToBatch replaces
                // it with the carried rest when there is one.
                l.Amount = common::RoundUpByMask(session.QuantityMask,
                                                 orders->FieldByName("ZKol").AsFloat());
                l.Smetka = fixedAccount ? fixed : core::Trim(orders->FieldByName("Sm").AsString());
                l.AN1 = from;
                l.AN2 = st;
                l.Kind = matOrStok.ItemIndex();
                const BatchLeft left = TakeOpenBatch(l, *LimitTB, detailed, date);
                const bool shortage = FitLineToBatch(l, left, carried);
                // Leaving before the append means there is no open row to cancel. Lines already
                // posted for earlier batches of this row stay.
                if (shortage && noQuestion)
                    break;
                AppendOrderLine(t, l, *orders, detailed);
                if (!shortage) {
                    t.Post();
                    // This must be done before the next pass: TakeOpenBatch reads the limits to
                    // see what the document has taken, and without it would pick the same batch
                    // again. The key has the same three parts as the one it looks up.
                    ChangeLimits(*LimitTB, {l.AN1, l.MatNo, l.Kind}, {l.Amount, l.Value},
                                 LimitChange::Confirm);
                    again = carried > 0;
                } else {
                    const int answer =
                        ui::ShowMessageDialog(ShortageQuestion(l, left.Qty), ui::mtConfirmation,
                                              kCaption, {ui::mbYes, ui::mbNo, ui::mbIgnore});
                    // Ignore drops this line and ends the whole distribution, keeping the lines
                    // already posted. No keeps the line and opens it for editing. Yes, or any
                    // other answer, drops the line and goes on to the next row.
                    if (answer == ui::mrIgnore) {
                        t.Cancel();
                        return;
                    }
                    if (answer != ui::mrNo) {
                        t.Cancel();
                        break;
                    }
                    if (const int k = KindOfAccount(l.Smetka); k >= 0)
                        t.FieldByName("MatORstok").SetAsInteger(k);
                    t.Post();
                    // The flag is raised only for this call and is then set back from the setting,
                    // not from its earlier value. The row was posted before the call, so when the
                    // result is not OK it has to be deleted, not cancelled.
                    F9KolFl = true;
                    BitBtn2Click();
                    F9KolFl = Flag(1, 705, 301, 330);
                    if (MrRes != ui::mrOk)
                        t.Delete();
                    // With this setting the first shortage line opened for editing ends the
                    // distribution, whether the line was kept or deleted, and BitBtn1 is disabled.
                    if (stopOnShortage) {
                        BitBtn1.SetEnabled(false);
                        return;
                    }
                }
            } catch (const std::exception& e) {
                // The error may come while a row is half appended, and that row must be dropped
                // before the table is used again. After the message the work goes on with the next
                // row, so one bad row does not end the distribution.
                if (t.State() != data::DataSetState::Browse)
                    t.Cancel();
                ui::ShowPlainMessage(e.what());
                again = false;
            }
            if (!again)
                break;
        }
    }
}

} // namespace warehouse
