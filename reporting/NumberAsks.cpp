// The number asking operations.
#include "reporting/NumberAsks.h"

#include "common/TFProfFakt.h"
#include "common/TFormNumber.h"
#include "platform/core/Amount.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/TDanNomForm.h"
#include "reporting/TFormArhNo.h"
#include "reporting/TFormNomFakt.h"
#include "reporting/TFormNomProt.h"

namespace reporting {

namespace {

// The range dialog with its presets: numbers above 0 written into the fields.
int AskRange(std::int64_t& FromNo, std::int64_t& ToNo, std::int64_t* Kind, bool AllowBack,
             const std::string& Label, bool WithKinds, int Category, bool presetTo) {
    auto f = ui::MakeForm<TFormArhNo>();
    if (!Label.empty())
        f->ArNLabel.SetCaption(Label);
    if (WithKinds) {
        if (FromNo > 0)
            f->Edit1.SetText(std::to_string(FromNo));
        if (presetTo && ToNo > 0)
            f->Edit2.SetText(std::to_string(ToNo));
        f->CBOx.Show();
    }
    f->CTG = Category;
    f->Check = true;
    f->BackBtn.SetEnabled(AllowBack);
    const int r = f->ShowModal();
    if (r == kStepOk) {
        FromNo = WholeNumber(f->Edit1.Text()).value_or(FromNo);
        ToNo = WholeNumber(f->Edit2.Text()).value_or(ToNo);
        if (Kind)
            *Kind = f->CBOx.ItemIndex() + 1;
    }
    return r;
}

template <class Dialog> int AskText(std::string& Number, bool AllowBack, bool preset) {
    auto f = ui::MakeForm<Dialog>();
    if (preset)
        f->NomT.SetText(Number);
    f->BackBtn.SetEnabled(AllowBack);
    const int r = f->ShowModal();
    Number = f->NomT.Text();
    return r;
}

int AskDocument(const std::string& TableName, const std::string& What, std::string& Number,
                bool Required, bool AllowBack, const std::string& FieldLabel, bool LocateFlag,
                const std::string& LocateField, bool Tall) {
    for (;;) {
        auto f = ui::MakeForm<common::TFormNumber>();
        f->LocateFlag = LocateFlag;
        f->LocateField = LocateField;
        f->TopL.SetCaption(What);
        f->TableName = TableName;
        if (!FieldLabel.empty())
            f->Label11.SetCaption(FieldLabel);
        f->NomT.SetText(Number);
        f->BackBtn.SetEnabled(AllowBack);
        if (Tall) {
            f->SetHeight(140);
            f->NomT.SetTop(57);
            f->Label11.SetTop(60);
        }
        const int r = f->ShowModal();
        Number = f->NomT.Text();
        f.reset();
        if (r == kStepOk && Required && core::Trim(Number).empty()) {
            ui::ShowPlainMessage("Не е въведен номер " + What);
            continue;
        }
        return r;
    }
}

} // namespace

bool AskArchiveRange(std::int64_t& FromNo, std::int64_t& ToNo) {
    return AskRange(FromNo, ToNo, nullptr, true, "", false, 0, true) == kStepOk;
}

int AskArchiveRangeStep(std::int64_t& FromNo, std::int64_t& ToNo, bool AllowBack,
                        const std::string& Label, bool WithKinds, int Category) {
    return AskRange(FromNo, ToNo, nullptr, AllowBack, Label, WithKinds, Category, true);
}

int AskArchiveRangeKindStep(std::int64_t& FromNo, std::int64_t& ToNo, std::int64_t& Kind,
                            bool AllowBack, const std::string& Label, bool WithKinds,
                            int Category) {
    return AskRange(FromNo, ToNo, &Kind, AllowBack, Label, WithKinds, Category, false);
}

int AskNumberRangeStep(const std::string& Label, std::string& FromText, std::string& ToText,
                       bool AllowBack) {
    auto f = ui::MakeForm<TFormArhNo>();
    f->ArNLabel.SetCaption(Label);
    f->Check = false;
    if (!core::Trim(FromText).empty())
        f->Edit1.SetText(FromText);
    if (!core::Trim(ToText).empty())
        f->Edit2.SetText(ToText);
    f->BackBtn.SetEnabled(AllowBack);
    const int r = f->ShowModal();
    if (r == kStepOk) {
        FromText = f->Edit1.Text();
        ToText = f->Edit2.Text();
    }
    return r;
}

bool AskNumberRange(const std::string& Label, std::string& FromText, std::string& ToText) {
    auto f = ui::MakeForm<TFormArhNo>();
    f->ArNLabel.SetCaption(Label);
    f->Check = false;
    const int r = f->ShowModal();
    if (r == kStepOk) {
        FromText = f->Edit1.Text();
        ToText = f->Edit2.Text();
    }
    return r == kStepOk;
}

bool AskJournalRows(int& FromRow, int& ToRow) {
    std::int64_t from = FromRow, to = ToRow;
    const bool ok = AskRange(from, to, nullptr, true, "Въведете два реда от дневника", false, 0,
                             true) == kStepOk;
    if (ok) {
        FromRow = static_cast<int>(from);
        ToRow = static_cast<int>(to);
    }
    return ok;
}

bool AskInvoiceNumber(std::string& Number) {
    return AskText<TFormNomFakt>(Number, true, false) == kStepOk;
}

int AskInvoiceNumberStep(std::string& Number, bool AllowBack) {
    return AskText<TFormNomFakt>(Number, AllowBack, false);
}

bool AskNumberValue(double& Value, bool IsQuantity, const std::string& Label) {
    auto f = ui::MakeForm<TFormNomFakt>();
    f->Label11.SetCaption(!Label.empty() ? Label : IsQuantity ? "Количество" : "Стойност");
    const int r = f->ShowModal();
    Value = core::ParseAmount(f->NomT.Text());
    return r == kStepOk;
}

int AskProtocolNumberStep(const std::string& Label, std::string& Number, bool AllowBack) {
    auto f = ui::MakeForm<TFormNomProt>();
    f->NomT.SetText(Number);
    f->TextL.SetCaption(Label);
    f->BackBtn.SetEnabled(AllowBack);
    const int r = f->ShowModal();
    Number = f->NomT.Text();
    return r;
}

bool AskProtocolNumber(const std::string& Label, std::string& Number) {
    return AskProtocolNumberStep(Label, Number, true) == kStepOk;
}

bool AskNewTaxNumber(std::string& Number) {
    return AskText<TDanNomForm>(Number, true, true) == kStepOk;
}

bool AskDocumentNumber(const std::string& TableName, const std::string& What, std::string& Number,
                       bool Required, const std::string& FieldLabel, bool LocateFlag,
                       const std::string& LocateField) {
    return AskDocument(TableName, What, Number, Required, true, FieldLabel, LocateFlag, LocateField,
                       false) == kStepOk;
}

int AskDocumentNumberStep(const std::string& TableName, const std::string& What,
                          std::string& Number, bool Required, bool AllowBack,
                          const std::string& FieldLabel, bool Tall) {
    return AskDocument(TableName, What, Number, Required, AllowBack, FieldLabel, false, "", Tall);
}

bool AskProformaNumber(const std::string& Caption, std::string& Number, bool WithDate) {
    std::string number = Number, date;
    const int r = common::ShowProformaPrompt(Caption, number, date);
    Number = number;
    if (WithDate) {
        Number += '\0';
        Number += date;
    }
    return r == kStepOk;
}

} // namespace reporting
