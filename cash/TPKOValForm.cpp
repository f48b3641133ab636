// The currency cash receipt order: a row from the receipt row dialog, rounded by the session's
// masks, with the currency of its account's currency level.
#include "cash/TPKOValForm.h"

#include "cash/OrderFieldReads.h"
#include "cash/SessionMasks.h"
#include "cash/TPKOValInput_Frm.h"
#include "common/NumberHelpers.h"
#include "ledger/posting/DocumentDates.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"

namespace cash {

namespace {

// Turns an accepted receipt row dialog into one line of the currency order. The add button opens
// the dialog with the order's date, and TakeDialogRow reads its fields, rounds the figures, looks
// up the currency names and hands the line to AppendRow. The account path joins AVSmetka, which
// the dialog's direction field writes into the order, with the five level texts of the dialog.
std::string CurrencyField(const std::string& code, const char* field) {
    const auto id = core::TryStrToInt64(core::Trim(code));
    if (!id)
        return {};
    auto row = OneRow(std::string("SELECT ") + field + " FROM DBKart.Wid_Valuta WHERE Id = :id",
                      {{"id", data::Value(*id)}});
    return row ? row->FieldByName(field).AsString() : std::string();
}

} // namespace

TPKOValForm::TPKOValForm(ui::Component* owner)
    : CashOrderWindow(owner, OrderCurrency::Foreign, false) {
    TextE.OnExit = [this](ui::Component&) { TextEExit(); };
}

void TPKOValForm::TextEExit() {
    SetActiveControl(&BtnAdd);
}

void TPKOValForm::BtnAddClick() {
    auto d = ui::MakeForm<TPKOValInput_Frm>(*this);
    // A blank or unreadable date becomes a default DateTime, and the dialog still opens.
    d->sDate = ledger::ParseDocumentDate(core::Trim(SchDataE.Text())).value_or(core::DateTime());
    if (d->ShowModal() != ui::mrOk)
        return;
    TakeDialogRow(*d);
}

bool TPKOValForm::TakeDialogRow(TPKOValInput_Frm& d) {
    // A cash mode whose posting variant is no whole number has no cash path to post to.
    if (!core::TryStrToInt(core::Trim(GVari_Dt))) {
        Warn("Невалидна настройка на валутната каса!");
        return false;
    }
    std::array<std::string, 5> an;
    std::string currency;
    for (int n = 1; n <= 5; ++n) {
        if (!d.ED(n).Visible())
            continue;
        an[static_cast<std::size_t>(n - 1)] = core::Trim(d.ED(n).Text());
        // The currency is found by the caption of its level, not by its position. With several
        // matches the last wins; with none the code and ValName stay empty.
        if (core::Pos("Вид валута", d.LevelCaption(n).Caption()) > 0)
            currency = an[static_cast<std::size_t>(n - 1)];
    }
    CurrencyOrderLine line;
    line.Text = d.EditT.Text();
    line.Sum = common::RoundUpByMask(SessionAmountMask(), core::ParseAmountDef(d.VEdit.Text(), 0));
    line.Kol =
        common::RoundUpByMask(SessionQuantityMask(), core::ParseAmountDef(d.KolEdit.Text(), 0));
    line.Kurs = common::RoundUpByMask(SessionRateMask(), core::ParseAmountDef(d.VKurs.Text(), 0));
    line.Currency = currency;
    line.ValName = CurrencyField(currency, "Text_Text");
    line.SmKt = AVSmetka;
    // Hidden levels are appended as empty strings, so the path has five separators after the
    // account: 501 with levels 2 and 7 gives 501/2/7///.
    for (const std::string& level : an)
        line.SmKt += "/" + level;
    line.PLVal = core::Trim(d.PLVal.Text());
    line.PLVText = CurrencyField(line.PLVal, "SText");
    line.PLKol =
        common::RoundUpByMask(SessionQuantityMask(), core::ParseAmountDef(d.PlKol.Text(), 0));
    AppendRow(line);
    return true;
}

} // namespace cash
