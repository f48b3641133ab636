// "Премествне на целия склад": the transfer filled with the whole stock of the source warehouse
// for the chosen kind at the accounting date, one line per stock row at book value.
#include <memory>

#include "common/ClientSession.h"
#include "common/NumberHelpers.h"
#include "ledger/StockAtDate.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/ChoiceAsks.h"
#include "warehouse/transfers/TPrem_form.h"
#include "warehouse/transfers/TransferFilling.h"

namespace warehouse {

// The checks run in the order kind, warehouse, date, row choice. Each one that fails returns
// before AppendFilledLine is reached, so an abandoned run adds no line.
void TPrem_form::MoveAllBtnClick() {
    if (!TempCDS || !LimitTB)
        return;
    const int kind = matOrStok.ItemIndex();
    const std::string subject = KindSubject(kind);
    // The index is not tested itself; a kind for which KindSubject gives no subject stops here,
    // before the subject can reach the stock query.
    if (subject.empty()) {
        ui::ShowPlainMessage("Изберете вид материален ресурс!");
        SetActiveControl(&matOrStok);
        return;
    }
    const std::string from = core::Trim(FromSKL.Text());
    if (from.empty()) {
        ui::ShowPlainMessage("Не е въведен склад!");
        SetActiveControl(&FromSKL);
        return;
    }
    const auto date = FillingDate(*this);
    if (!date)
        return;
    int choice = 0;
    if (!reporting::AskTwoOptions("Автоматично преместване ", "Всички позиции",
                                  "Само позиции с положително кол-во", choice))
        return;
    ledger::StockAtDateQuery q;
    q.Subject = subject;
    q.Warehouse = from;
    q.Date = *date;
    q.WithNames = true;
    data::MemTable stock;
    if (!ledger::LoadStockAtDate(q, stock)) {
        ui::ShowPlainMessage("Няма наличност в избрания склад!");
        return;
    }
    const auto& session = common::CurrentSession();
    for (stock.First(); !stock.Eof(); stock.Next()) {
        const double qty = stock.FieldByName("NalKol").AsFloat();
        // Choice 2 keeps only quantities above zero; any other choice also keeps negative ones, so
        // -4 passes there. Rows with zero quantity must be dropped because the price below divides
        // by qty.
        if (choice == 2 ? !(qty > 0) : common::IsZeroFloat(qty))
            continue;
        const double sum = stock.FieldByName("NalSum").AsFloat();
        FilledLine l;
        l.MatNo = stock.FieldByName("An2").AsString();
        l.MatDesc = stock.FieldByName("Text_Text").AsString();
        l.Mesure = stock.FieldByName("TextS_Text").AsString();
        l.Smetka = stock.FieldByName("Smetka").AsString();
        l.AN1 = stock.FieldByName("An1").AsString();
        l.AN2 = l.MatNo;
        l.Kind = kind;
        // The price is derived from the row's sum and then rounded, while Value keeps the sum
        // itself. With quantity 3 and sum 10 the quotient is 3.333..., so Amount times Price need
        // not equal Value.
        l.Price = common::RoundUpByMask(session.PriceMask, sum / qty);
        l.Amount = qty;
        l.Value = sum;
        AppendFilledLine(*this, l);
    }
    // Also shown when the filter has skipped every loaded row.
    ui::ShowPlainMessage("Попълването на данните приключи");
}

} // namespace warehouse
