// The currency statement posting window: the currencies, the header's currency and rate, and
// the modal row dialog whose save marks the current row.
#include "bank/TFBank2.h"

#include "bank/BankMessages.h"
#include "bank/RowPostingRecords.h"
#include "bank/TFBank21.h"
#include "common/ClientSession.h"
#include "common/DataSetHelpers.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"

namespace bank {

// Extends the TFBank2Lv window with a statement's currency, its rate and the amounts in that
// currency. FormCreate loads the currency list, and ShowStoredHeader searches that list to select
// the stored statement's currency. CurrentRow reads the selection and the rate back out of the
// controls. OpenRowPosting passes the result to a modal TFBank21 and marks the row once that
// dialog ends with mrOk.
TFBank2::TFBank2(ui::Component* owner) : TFBank2Lv(owner, true) {
    Label4.SetCaption("Валута:");
    Label4.SetBounds(336, 8, 120, 16);
    EWidVal.SetBounds(336, 26, 150, 22);
    Label5.SetCaption("Курс:");
    Label5.SetBounds(494, 8, 100, 16);
    EValKurs.SetBounds(494, 26, 100, 22);
    EWidVal.SetEnabled(false);
    EValKurs.SetReadOnly(true);
    EValKurs.SetEnabled(false);
}

bool TFBank2::FormCreate() {
    if (!TFBank2Lv::FormCreate())
        return false;
    // An empty list counts as a failure, since ShowStoredHeader would have no item to select.
    if (common::LoadTableKeyList(EWidVal.Items(), "Wid_Valuta", "Id", "SText", false, true) > 0)
        return true;
    ui::ShowMessageDialog("Не са зададени валути в номенклатурата!", ui::mtError, kBankCaption,
                          {ui::mbOK});
    return false;
}

void TFBank2::ClearStatement() {
    TFBank2Lv::ClearStatement();
    EWidVal.SetItemIndex(-1);
    EValKurs.SetText("");
}

void TFBank2::ShowStoredHeader(const StoredStatement& s) {
    EValKurs.SetText(core::FormatFloat(common::CurrentSession().RateMask, s.ValKurs));
    for (int i = 0; i < EWidVal.Items().Count(); ++i) {
        const std::string& item = EWidVal.Items()[i];
        const auto at = item.find(" = ");
        // Items read "code = name", so only the part before the separator is compared, trimmed on
        // both sides. With no match the selection stays as it was.
        if (core::Trim(item.substr(0, at)) == core::Trim(s.WidValuta)) {
            EWidVal.SetItemIndex(i);
            break;
        }
    }
}

PostedRow TFBank2::CurrentRow() const {
    PostedRow row = TFBank2Lv::CurrentRow();
    const int i = EWidVal.ItemIndex();
    const std::string item = i >= 0 ? EWidVal.Items()[i] : std::string();
    // For "USD = Dollar" the separator is at 3, so Valuta becomes "USD" and the name starts at 6
    // with "Dollar". With nothing selected both stay empty.
    const auto at = item.find(" = ");
    row.Valuta = core::Trim(at == std::string::npos ? item : item.substr(0, at));
    row.ValutaName =
        at == std::string::npos ? std::string() : core::Copy(item.substr(at + 3), 1, 100);
    row.Kurs = EValKurs.Text();
    const bool received = row.Side == "Dt";
    row.Kol = core::FormatFloat(common::CurrentSession().QuantityMask,
                                Reds()->FieldByName(received ? "KolDt" : "KolKt").AsFloat());
    return row;
}

void TFBank2::OpenRowPosting() {
    const PostedRow row = CurrentRow();
    auto dialog = ui::MakeForm<TFBank21>();
    if (!dialog->FormCreate())
        return;
    dialog->Prepare(row);
    if (dialog->ShowModal() != ui::mrOk)
        return;
    // SavePosting leaves both strings empty when no archive numbers were read; RowPosted then gets
    // false and zeros.
    const auto sar1 = core::TryStrToInt64(dialog->SSAR1);
    const auto sar2 = core::TryStrToInt64(dialog->SSAR2);
    RowPosted(core::TryStrToInt(row.Red).value_or(0), sar1 && sar2, sar1.value_or(0),
              sar2.value_or(0));
}

} // namespace bank
