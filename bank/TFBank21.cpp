// The currency row posting dialog: its own labels, line dialog and totals.
#include "bank/TFBank21.h"

#include "bank/TFBank22.h"
#include "common/ClientSession.h"
#include "common/NumberHelpers.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/data/MemTable.h"
#include "platform/ui/RowLayout.h"

namespace bank {

// Adds the currency, the rate and the currency amount to the leva row dialog. The three captions
// also store these values: Prepare writes them, while Row, MakeLineDialog and LinesAddUp read them
// back. Each line's currency amount comes from the TFBank22 dialog through TakeLineExtra.
TFBank21::TFBank21(ui::Component* owner) : TFBank21Lv(owner, true) {
    SetTag(7096);
    ui::PlaceCaption(Cap11, "Вид валута:", 8, 72, 110);
    ui::PlaceCaption(Cap12, "Валутен курс:", 360, 72, 110);
    ui::PlaceCaption(Cap13, "Количество:", 360, 8, 110);
    L11.SetBounds(120, 72, 230, 16);
    L12.SetBounds(472, 72, 120, 16);
    L13.SetBounds(472, 8, 120, 16);
}

void TFBank21::Prepare(const PostedRow& row) {
    L11.SetCaption(row.ValutaName);
    L12.SetCaption(row.Kurs);
    L13.SetCaption(row.Kol);
    // Runs last because the base Prepare refreshes the totals, and that calls this class's
    // LinesAddUp, which already needs the amount in L13.
    TFBank21Lv::Prepare(row);
}

PostedRow TFBank21::Row() const {
    PostedRow row = TFBank21Lv::Row();
    row.ValutaName = L11.Caption();
    row.Kurs = L12.Caption();
    row.Kol = L13.Caption();
    return row;
}

ui::Owned<cash::TFBank22Lv> TFBank21::MakeLineDialog() {
    auto dialog = ui::MakeForm<TFBank22>();
    dialog->Kurs.SetCaption(L12.Caption());
    return ui::Owned<cash::TFBank22Lv>(dialog.release());
}

// TakeLine calls this between Append and Post, so it only sets a field of the record being added.
// Text that is no number gives 0.
void TFBank21::TakeLineExtra(cash::TFBank22Lv& dialog, data::MemTable& lines) {
    const auto* d = dynamic_cast<TFBank22*>(&dialog);
    const double kolVal = d != nullptr ? core::ParseAmountDef(d->Edit6.Text(), 0) : 0;
    lines.FieldByName("KolVal").SetAsFloat(
        common::RoundUpByMask(common::CurrentSession().QuantityMask, kolVal));
}

bool TFBank21::LinesAddUp(double sum, double kolVal) const {
    const std::string& qty = common::CurrentSession().QuantityMask;
    return common::FloatEquals(ShownByMask(qty, core::ParseAmountDef(L13.Caption(), 0)),
                               ShownByMask(qty, kolVal)) &&
           TFBank21Lv::LinesAddUp(sum, kolVal);
}

// Replaces the base version: the row is not reported here, as mrOk makes OpenRowPosting call
// RowPosted.
void TFBank21::Saved() {
    ForgetTypedWork();
    SetModalResult(ui::mrOk);
}

} // namespace bank
