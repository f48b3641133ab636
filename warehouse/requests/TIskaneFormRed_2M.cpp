// The two-measure line dialog: the second unit and its quantity.
#include "warehouse/requests/TIskaneFormRed_2M.h"

#include "common/NumberHelpers.h"
#include "documents/LineEntry.h"
#include "platform/core/Amount.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "warehouse/requests/IssueRequestFields.h"
#include "warehouse/transfers/TransferRules.h"

namespace warehouse {

// Adds a second quantity, in the article's second unit, to the inherited line dialog. AfterArticle
// reads the card's coefficient into Koef and so decides whether Edit4 is typed or calculated;
// AfterQuantity and WriteExtra work from that Koef, so the card has to be read before them. The
// constructor makes the window 30 higher and moves the inherited buttons and panel down by as much
// to free a row.
TIskaneFormRed_2M::TIskaneFormRed_2M(ui::Component* owner) : TIskaneFormRed(owner) {
    SetHeight(Height() + 30);
    BitBtn1.SetTop(BitBtn1.Top() + 30);
    BitBtn2.SetTop(BitBtn2.Top() + 30);
    Panel1.SetTop(Panel1.Top() + 30);
    Label14.SetCaption("Второ количество");
    Label14.SetBounds(10, 138, 110, 18);
    Edit4.SetBounds(125, 136, 110, 22);
    Edit4.SetMaxLength(kIssueCodeLength);
    Label15.SetBounds(240, 138, 120, 18);
    Label3.Hide();
    Edit4.SetTabOrder(Edit3.TabOrder() + 1);
    Koef = 0;
}

bool TIskaneFormRed_2M::AfterArticle(data::MemTable& card) {
    using documents::line_entry::FieldText;
    const std::string koef = FieldText(card, "Koef");
    Koef = 0;
    // An empty, zero or unparsable coefficient ends as 0, which leaves Edit4 open for typing.
    if (!koef.empty() && koef != "0")
        Koef = core::ParseAmountDef(koef, 0);
    const bool converted = !common::IsZeroFloat(Koef);
    Edit4.SetReadOnly(converted);
    Edit4.SetTabStop(!converted);
    const std::string second = FieldText(card, "SecondMr");
    if (second.empty()) {
        Warn("За №" + core::Trim(Edit1.Text()) + " не е въведена втора мярка в картотеката");
        return false;
    }
    Label15.SetCaption(documents::line_entry::UnitName(second));
    return true;
}

void TIskaneFormRed_2M::AfterQuantity(double quantity) {
    // With Koef 2.5 a quantity of 4 shows 10; with Koef 0 the second quantity already typed stays
    // untouched.
    if (!common::IsZeroFloat(Koef))
        Edit4.SetText(Fmt(documents::line_entry::QuantityMask(), quantity * Koef));
}

void TIskaneFormRed_2M::WriteExtra(data::MemTable& lines) {
    lines.FieldByName("Mesure2").SetAsString(Label15.Caption());
    lines.FieldByName("Kol2").SetAsFloat(core::ParseAmountDef(core::Trim(Edit4.Text()), 0));
    if (!common::IsZeroFloat(Koef))
        lines.FieldByName("Part").SetAsString(kConvertedPart);
}

std::string TIskaneFormRed_2M::NotANumber(const char* field) const {
    return std::string("Полето \"") + field + "\" е числово !";
}

} // namespace warehouse
