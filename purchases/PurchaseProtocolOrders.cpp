// Filling the purchase protocol from a supplier's order ("По поръчка"): the open lines of one
// order, each confirmed in the goods dialog and split into as many lines as the user takes
// batches, until the order line's open quantity is taken.
#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "common/TFormNumber.h"
#include "common/Tokens.h"
#include "documents/DocumentServices.h"
#include "documents/TFmStoki_Dost.h"
#include "platform/core/Amount.h"
#include "platform/core/DateTime.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "purchases/ProtocolFieldHelpers.h"
#include "purchases/TFmPrtDost.h"
#include "reporting/ChoiceAsks.h"
#include "sales/InvoiceSourceCommon.h"

namespace purchases {

namespace {

// Fills protocol rows from supplier orders in two ways. From the window, the user names an order,
// its header is written into the protocol's fields, and each row with an open quantity goes
// through the goods dialog, split when less than the whole is taken. From elsewhere,
// OpenPurchaseProtocolFromOrders opens a new window and posts ready rows without a dialog. Both
// write the same dataset fields by name, and D3 and D4 tie each row to its order's number and
// date.
constexpr int kOrderNed = 710;
constexpr int kOrderHeader = 20;
constexpr int kOrderLine = 22;

// Order rows are read by position; one past the end gives blank text, so a short row does not
// fail.
std::string Item(const std::vector<std::string>& items, std::size_t i) {
    return i < items.size() ? core::Trim(items[i]) : std::string();
}

// Blank or unreadable text counts as 0, which for a VAT rate means no VAT.
double ItemNumber(const std::vector<std::string>& items, std::size_t i) {
    const double v = core::ParseAmount(Item(items, i));
    return v == kAmountNotANumber ? 0 : v;
}

// A field the dataset lacks is skipped silently, so a misspelled name here loses the value without
// any error.
void SetLineText(data::DataSet& l, const char* name, const std::string& v) {
    if (data::Field* f = l.FindField(name))
        f->SetAsString(v);
}

void SetLineNumber(data::DataSet& l, const char* name, double v) {
    if (data::Field* f = l.FindField(name))
        f->SetAsFloat(v);
}

} // namespace

void PurchaseProtocolWindow::PoPoruchkaBtnClick() {
    int choice = 0;
    if (!reporting::AskTwoOptions("Вид на импорта", "Импорт от файл", "По поръчка", choice))
        return;
    if (!TempCDS)
        return;
    // The first option, the file import, is 1; any other answer fills from an order.
    if (choice == 1)
        ImportOrderLinesFromFile();
    else
        FillFromOrder();
}

// Returns the order's year and month with its ordered and delivered sums. On a failed query or an
// empty result it returns false and leaves the caller's values untouched.
bool PurchaseProtocolWindow::OrderTotals(const std::string& order, int& year, int& month,
                                         double& ordered, double& delivered) {
    std::string res;
    if (!common::ServerSqlFields(
            "SELECT God, Mes, SUM(ZKol) AS ZKol, SUM(ZSt) AS ZSt, SUM(DKol) AS DKol, SUM(DSt) AS "
            "DSt FROM DBSys.DostaveniKol WHERE NDoc = :order GROUP BY God, Mes ORDER BY God, Mes",
            {{"order", data::Value(order)}}, "God,Mes,ZKol,DKol", res) ||
        res.empty())
        return false;
    // The positions follow the field list God,Mes,ZKol,DKol passed with the query, not the longer
    // SELECT list, so delivered is 3.
    const auto f = core::Split(res, '\0');
    const auto number = [&f](std::size_t i) {
        const double v = i < f.size() ? core::ParseAmount(core::Trim(f[i])) : 0;
        return v == kAmountNotANumber ? 0.0 : v;
    };
    const std::string mask = common::CurrentSession().QuantityMask;
    year = static_cast<int>(number(0));
    month = static_cast<int>(number(1));
    // Both sums are rounded by the same quantity mask, so that the caller can compare them with ==
    // without tiny floating-point remainders getting in the way.
    ordered = common::RoundUpByMask(mask, number(2));
    delivered = common::RoundUpByMask(mask, number(3));
    return true;
}

namespace {

// The supplier's order to fill from; "" when the prompt was cancelled.
std::string AskSupplierOrder(const std::string& supplier) {
    auto prompt = ui::MakeForm<common::TFormNumber>();
    prompt->ZHLPFL = true;
    prompt->CustFlt = supplier;
    prompt->HLPInd = 5;
    prompt->TableName = "F_DostZaiavki";
    // A cancelled prompt ends the fill.
    if (prompt->ShowModal() != ui::mrOk)
        return std::string();
    return core::Trim(prompt->NomT.Text());
}

// The quantity of the order line still open; 0 when none or not found.
double OpenOrderQuantity(int year, int month, const std::string& order,
                         const std::vector<std::string>& items) {
    // With 10 ordered and 4 delivered on this account, warehouse and material, Need is 6. A row
    // delivered in full or beyond is filtered out by the query and reads as 0, as does a failed
    // call, so the caller passes over it.
    std::string res;
    if (!common::ServerSqlFields(
            "SELECT ZKol - DKol AS Need FROM DBSys.DostaveniKol WHERE God = :year AND Mes = "
            ":month AND NDoc = :order AND Sm = :account AND Skl = :warehouse AND St = "
            ":material AND ZKol > DKol",
            {{"year", data::Value(year)},
             {"month", data::Value(month)},
             {"order", data::Value(order)},
             {"account", data::Value(Item(items, 10))},
             {"warehouse", data::Value(Item(items, 0))},
             {"material", data::Value(Item(items, 1))}},
            "Need", res) ||
        res.empty())
        return 0;
    return core::ParseAmountDef(core::Trim(res), 0);
}

// The current line's quantity at the order's price and VAT rate.
void SetOrderLineAmounts(data::DataSet& l, double qty, double price, double vatRate,
                         const std::string& amountMask) {
    // For 6 pieces at 2.50 and 20% VAT: Suma 15, DDS 3, SumaDDS 18. Only the VAT is rounded by the
    // mask. The row must already be in append or edit state.
    const double suma = qty * price;
    SetLineNumber(l, "Kol1", qty);
    SetLineNumber(l, "EdCena", price);
    SetLineNumber(l, "Suma", suma);
    // Without a positive rate DDS keeps what the row already holds, and the total below is built
    // from that value.
    if (vatRate > 0)
        SetLineNumber(l, "DDS", common::RoundUpByMask(amountMask, suma * vatRate / 100));
    // Reads DDS back from the row, so it must come after the VAT is written.
    SetLineNumber(l, "SumaDDS", suma + FieldNumber(l, "DDS"));
}

} // namespace

void PurchaseProtocolWindow::FillFromOrder() {
    const std::string order = AskSupplierOrder(core::Trim(edID.Text()));
    if (order.empty())
        return;
    int year = 0, month = 0;
    double ordered = 0, delivered = 0;
    // Stops only when the sums are equal, such as 10 and 10. An order delivered beyond its
    // quantity gets through here, but its fully delivered rows are dropped later by
    // OpenOrderQuantity.
    if (OrderTotals(order, year, month, ordered, delivered) && ordered == delivered) {
        ui::ShowMessageDialog("Тази поръчка вече е доставена !!!", ui::mtError, "PELVA '98",
                              {ui::mbNo});
        return;
    }
    std::string head;
    sales::source::RegisterRow("FBDATA", "F_DostZaiavki", "Data,Sar1,Sar2,NCust", order, head);
    const auto h = core::Split(head, '\0');
    OrderSource source;
    source.order = order;
    source.date = StoredDateText(h.size() > 0 ? h[0] : "");
    const auto sar1 = core::TryStrToInt64(core::Trim(h.size() > 1 ? h[1] : ""));
    const auto sar2 = core::TryStrToInt64(core::Trim(h.size() > 2 ? h[2] : ""));
    source.customer = core::Trim(h.size() > 3 ? h[3] : "");
    // Both numbers are needed to fetch the order's rows, so the fill ends here when either cannot
    // be read.
    if (!sar1 || !sar2)
        return;
    sales::source::SourceRows rows;
    if (sales::source::FetchDocumentRows(year, month, kOrderNed, *sar1, *sar2, rows) < 1)
        return;
    const auto filter = core::Split(common::CurrentSession().UserFilter, '\0');
    source.warehouses = filter.empty() ? std::string() : core::Trim(filter[0]);
    for (const auto& [kind, items] : rows) {
        if (kind == kOrderHeader) {
            // The header row has to come before the order lines: it sets the price list passed to
            // the dialog, and the currency that decides how VAT is rounded.
            source.priceList = TakeOrderHeader(items);
            continue;
        }
        if (kind != kOrderLine)
            continue;
        const double need = OpenOrderQuantity(year, month, order, items);
        // Written as a negated comparison so that a value that is not a number is skipped as well
        // as zero.
        if (!(need > 0))
            continue;
        // A stop asked for in the dialog ends the whole fill; rows posted for earlier order lines
        // remain.
        if (!TakeOrderLine(source, items, need))
            return;
    }
}

// The order's header fills the protocol's: the supplier, the dates, the deal, the currency and
// the payment, each through its exit. Returns the order's price list.
std::string PurchaseProtocolWindow::TakeOrderHeader(const std::vector<std::string>& items) {
    // Every SetText below is followed by the field's exit handler, so the window reacts as it
    // would to typed input.
    edID.SetText(Item(items, 16));
    edIDExit();
    // A date already entered is kept; only a blank one is replaced by today's, in both date
    // fields.
    if (BlankDateText(SchDate.Text())) {
        SchDate.SetText(TodayText());
        MaskEditd.SetText(TodayText());
        SchDateExit();
    }
    // The order does not supply the deal: VOPFL alone chooses between 15 and 14.
    Sdel.SetText(VOPFL ? "15" : "14");
    SdelExit();
    edValuta.SetText(Item(items, 6));
    edValutaExit();
    NachPl.SetText(Item(items, 5));
    NachPlExit();
    return Item(items, 8);
}

// The order line with its open quantity, then confirmed in the goods dialog and split into as
// many lines as batches are taken, until the open quantity is taken. False when the dialog
// asked to stop the fill.
bool PurchaseProtocolWindow::TakeOrderLine(const OrderSource& source,
                                           const std::vector<std::string>& items, double need) {
    // Expects TempCDS to exist, which PoPoruchkaBtnClick has checked. The row is posted with the
    // whole open quantity first, because the dialog is then opened on an existing row and not to
    // append one.
    auto& session = common::CurrentSession();
    data::DataSet& l = *TempCDS;
    // Price and VAT rate are taken from the order once and used again for every copy, so a price
    // changed in the dialog for one batch does not carry over to the rest.
    const double price = ItemNumber(items, 7);
    const double vatRate = ItemNumber(items, 49);
    const std::string amountMask = AmountMask();
    l.Append();
    SetLineText(l, "Skld", Item(items, 0));
    SetLineText(l, "Mat_Usl", Item(items, 1));
    SetLineText(l, "Text", CatalogueName("FBDATA", "Mat", CatalogueTextField(), Item(items, 1)));
    SetLineText(l, "mrka1", Item(items, 3));
    SetLineText(l, "mrka2", Item(items, 4));
    SetOrderLineAmounts(l, need, price, vatRate, amountMask);
    SetLineText(l, "Smetka", Item(items, 10));
    for (int i = 1; i <= 5; ++i)
        SetLineText(l, ("An" + std::to_string(i)).c_str(), Item(items, 10 + i));
    SetLineNumber(l, "CenaSch", need * price);
    SetLineText(l, "Sign", "97132");
    SetLineText(l, "Wath", Item(items, 40));
    SetLineNumber(l, "DanOsnova", need * price);
    SetLineText(l, "DDSPrc", Item(items, 49));
    SetLineText(l, "D3", source.order);
    SetLineText(l, "D4", source.date);
    SetLineText(l, "D5", source.customer);
    l.Post();

    // With 10 open and 4 taken, rest becomes 6 and a copy for 6 is opened; taking 6 ends the line.
    // Taking more than the rest ends it as well.
    double rest = need;
    int copies = 0;
    for (;;) {
        documents::DeliveryLineRequest r;
        r.Currency = core::Trim(edValuta.Text());
        r.Vat = true;
        r.Sign = 97132;
        r.Date = core::TryStrToDate(core::Trim(SchDate.Text())).value_or(core::DateTime());
        r.Lines = &l;
        const double rate = core::ParseAmount(core::Trim(edvalK.Text()));
        r.Rate = rate == kAmountNotANumber ? 1 : rate;
        // The kind comes from the order line; 200 is used when it is blank or unreadable.
        r.Kind = core::TryStrToInt(core::Trim(FieldText(l, "Wath"))).value_or(200);
        r.Append = false;
        r.Warehouse = FieldText(l, "Skld");
        r.ShowIntrastat = VOPFL && !common::ReadBoolSetting(4, 802, 880, 817);
        r.SendCountry = session.LastSndCountry;
        r.OriginCountry = SndCountry;
        r.StatProcedure = IntrStatPrc;
        r.PriceList = source.priceList;
        r.AllowedWarehouses = source.warehouses;
        r.RecalcKoef = RecalcMrKoef;
        r.RecalcGroups = RecalcGR;
        // Leaving a copy unconfirmed drops it.
        r.MayLeaveCorrection = true;
        const bool confirmed = documents::EditPurchaseGoodsLine(r);
        // Read back from the row, since the user may have changed the quantity. A negative value
        // is the sign to stop, and it is tested first so that it ends the fill whether or not the
        // dialog was confirmed.
        const double taken = FieldNumber(l, "Kol1");
        if (taken < 0)
            return false;
        if (!confirmed) {
            // An unconfirmed copy is removed, while the first row stays with the open quantity it
            // was posted with. Either way the fill goes on to the next order line.
            if (copies >= 1)
                l.Delete();
            return true;
        }
        if (taken >= rest)
            return true;
        rest -= taken;
        if (!(rest > 0))
            return true;
        // The rest of the order line in a copy of the line, at the order's price.
        std::vector<data::Value> values;
        // The values are read out before Append, because afterwards the current row is the new one
        // and the old fields can no longer be reached through it.
        for (int i = 0; i < l.FieldCount(); ++i)
            values.push_back(l.Fields(i).AsValue());
        l.Append();
        for (int i = 0; i < l.FieldCount(); ++i)
            l.Fields(i).SetValue(values[static_cast<std::size_t>(i)]);
        // The dialog may have extended the material code for the batch taken, so what follows its
        // last dot is stripped and the next batch can be chosen afresh.
        SetLineText(l, "Mat_Usl", common::StripAfterLastDot(FieldText(l, "Mat_Usl")));
        // Replaces the copied quantity and amounts with those of the rest; without it the copy
        // would repeat the quantity already taken.
        SetOrderLineAmounts(l, rest, price, vatRate, amountMask);
        l.Post();
        ++copies;
    }
}

} // namespace purchases

namespace purchases {

void OpenPurchaseProtocolFromOrders(const std::string& supplier,
                                    const std::vector<documents::ProtocolOrderLine>& lines) {
    ui::Form* main = ui::App().MainForm();
    TFmPrtDost* f = nullptr;
    if (main != nullptr) {
        f = &ui::CreateForm<TFmPrtDost>(*main);
        f->SetFormStyle(ui::FormStyle::MDIChild);
    } else {
        // With no main window to own the form, release() gives up the smart pointer's ownership;
        // otherwise the form would be destroyed when this block ends.
        f = ui::MakeForm<TFmPrtDost>().release();
    }
    f->DOCKIND = kReceivedProtocolNed;
    f->SetTag(kReceivedProtocolNed);
    f->SetCaption("Протокол за получени стоки");
    f->Show();
    f->edID.SetText(supplier);
    f->edIDExit();
    // Without a dataset the window stays open with only the supplier filled in.
    if (f->Lines() == nullptr)
        return;
    data::DataSet& l = *f->Lines();
    for (const auto& g : lines) {
        l.Append();
        SetLineText(l, "Sign", "97132");
        SetLineText(l, "Wath", "205");
        SetLineText(l, "Skld", g.Warehouse);
        SetLineText(l, "Mat_Usl", g.Material);
        SetLineText(l, "Text", g.Name);
        SetLineText(l, "mrka1", g.Mrka1);
        SetLineText(l, "mrka2", g.Mrka2);
        const double suma = g.Quantity * g.Price;
        // Rounded by the new window's own currency mask. For 4 pieces at 12.50 and 20%: suma 50,
        // vat 10, total 60. Here a rate of 0 writes a DDS of 0 instead of leaving the field alone.
        const double vat =
            g.VatRate > 0 ? common::RoundUpByMask(f->AmountMask(), suma * g.VatRate / 100) : 0;
        SetLineNumber(l, "Kol1", g.Quantity);
        SetLineNumber(l, "EdCena", g.Price);
        SetLineNumber(l, "Suma", suma);
        SetLineNumber(l, "DDS", vat);
        SetLineNumber(l, "SumaDDS", suma + vat);
        SetLineNumber(l, "CenaSch", suma);
        SetLineNumber(l, "DanOsnova", suma);
        SetLineText(l, "DDSPrc", core::DotFloatToStr(g.VatRate));
        SetLineText(l, "Smetka", g.Smetka);
        SetLineText(l, "An1", g.An1);
        SetLineText(l, "An2", g.An2);
        SetLineText(l, "An3", g.An3);
        SetLineText(l, "An4", g.An4);
        SetLineText(l, "An5", g.An5);
        SetLineText(l, "D3", g.Order);
        SetLineText(l, "D4", g.OrderDate);
        SetLineText(l, "D5", supplier);
        l.Post();
    }
}

void InstallPurchaseProtocolFromOrders() {
    // Registers the function as a pointer, so that callers reach it through the documents services
    // without depending on this module. It has to run before the first such call.
    documents::Services().OpenPurchaseProtocolFromOrders = &OpenPurchaseProtocolFromOrders;
}

} // namespace purchases
