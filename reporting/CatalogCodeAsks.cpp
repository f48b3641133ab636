// The asking operations of one catalogue code.
#include "reporting/CatalogCodeAsks.h"

#include "common/TUniABoxForm.h"
#include "reporting/TUniBoxForm.h"
#include "reporting/TVidValutaForm.h"

namespace reporting {

namespace {

// Runs modal dialogs that ask for one code and gives back both the text and the button. Two local
// helpers fill a TUniBoxForm or a TUniABoxForm, show it and copy the edit text out; the generic
// functions are thin calls of these, and cashier, currency code and branch are generic calls with
// fixed tables. Step variants return the modal result itself, while plain variants switch the back
// button off and compare with kStepOk. Code is overwritten whatever button closed the dialog, so a
// caller must look at the result before using it.
int UniBox(std::string& Code, const std::string& KindLabel, const std::string& Alias,
           const std::string& TableName, const std::string& IdField, const std::string& TextField,
           bool AllowBack, const std::string& Titles, int L1, int L2, int L3, int ReturnText,
           const std::string& Condition, int HelpWidth, data::DataSet* HelpDataSet, bool preset) {
    auto f = ui::MakeForm<TUniBoxForm>();
    f->KindL.SetCaption(KindLabel);
    f->AliasName = Alias;
    f->TableName = TableName;
    f->IdField = IdField;
    f->TextField = TextField;
    f->ATitles = Titles;
    f->L1 = L1;
    f->L2 = L2;
    f->L3 = L3;
    f->Usl = Condition;
    f->HWD = HelpWidth;
    f->HelpCDS = HelpDataSet;
    f->BackBtn.SetEnabled(AllowBack);
    // With preset false the incoming Code is never read, yet it is still overwritten after the
    // dialog.
    if (preset)
        f->Edit1.SetText(Code);
    const int r = f->ShowModal();
    Code = f->Edit1.Text();
    // The name in Res replaces the edit text only after kStepOk; any other result leaves the edit
    // text in Code even when ReturnText is 1.
    if (r == kStepOk && ReturnText == 1)
        Code = f->Res;
    return r;
}

// Has no preset switch: Code is the starting text, so a caller that wants an empty field clears it
// first, as AskCashierStep does.
int UniABox(std::string& Code, const std::string& KindLabel, const std::string& Alias,
            const std::string& TableName, const std::string& IdField, const std::string& TextField,
            const std::string& OtherFields, bool AllowBack, const std::string& Titles,
            const std::string& Filter, int L1, int L2, int L3) {
    auto f = ui::MakeForm<common::TUniABoxForm>();
    f->Edit1.SetText(Code);
    f->KindL.SetCaption(KindLabel);
    f->AliasName = Alias;
    f->TableName = TableName;
    f->IdField = IdField;
    f->TextField = TextField;
    f->OtherFs = OtherFields;
    f->ATitles = Titles;
    f->filt = Filter;
    f->L1 = L1;
    f->L2 = L2;
    f->L3 = L3;
    f->BackBtn.SetEnabled(AllowBack);
    const int r = f->ShowModal();
    Code = f->Edit1.Text();
    return r;
}

const char* const kCurrencyTitles = "Код валута#60@Наименование#150";

} // namespace

bool AskCatalogCode(std::string& Code, const std::string& KindLabel, const std::string& Alias,
                    const std::string& TableName, const std::string& IdField,
                    const std::string& TextField, const std::string& Titles, int L1, int L2, int L3,
                    int ReturnText, const std::string& Condition, int HelpWidth) {
    return UniBox(Code, KindLabel, Alias, TableName, IdField, TextField, false, Titles, L1, L2, L3,
                  ReturnText, Condition, HelpWidth, nullptr, false) == kStepOk;
}

int AskCatalogCodeStep(std::string& Code, const std::string& KindLabel, const std::string& Alias,
                       const std::string& TableName, const std::string& IdField,
                       const std::string& TextField, bool AllowBack, const std::string& Titles,
                       int L1, int L2, int L3, int ReturnText, const std::string& Condition,
                       int HelpWidth, data::DataSet* HelpDataSet) {
    return UniBox(Code, KindLabel, Alias, TableName, IdField, TextField, AllowBack, Titles, L1, L2,
                  L3, ReturnText, Condition, HelpWidth, HelpDataSet, true);
}

// Unlike AskCatalogCode, this plain variant does show the incoming Code, because UniABox presets
// it.
bool AskCatalogCodeEx(std::string& Code, const std::string& KindLabel, const std::string& Alias,
                      const std::string& TableName, const std::string& IdField,
                      const std::string& TextField, const std::string& OtherFields,
                      const std::string& Titles, const std::string& Filter, int L1, int L2,
                      int L3) {
    return UniABox(Code, KindLabel, Alias, TableName, IdField, TextField, OtherFields, false,
                   Titles, Filter, L1, L2, L3) == kStepOk;
}

int AskCatalogCodeExStep(std::string& Code, const std::string& KindLabel, const std::string& Alias,
                         const std::string& TableName, const std::string& IdField,
                         const std::string& TextField, const std::string& OtherFields,
                         bool AllowBack, const std::string& Titles, const std::string& Filter,
                         int L1, int L2, int L3) {
    return UniABox(Code, KindLabel, Alias, TableName, IdField, TextField, OtherFields, AllowBack,
                   Titles, Filter, L1, L2, L3);
}

// Code is cleared at the start of each round, so neither the caller's value nor a refused one is
// preset. The loop ends with a non-empty code or with kStepExit, which makes kStepExit the one
// result that can come with an empty Code.
int AskCashierStep(std::string& Code, bool AllowBack) {
    int r = kStepExit;
    do {
        Code.clear();
        r = AskCatalogCodeExStep(Code, "Касиер:", "FBDATA", "MOL", "Id", "text_text", "text_text",
                                 AllowBack, "Номер#80@Наименование#250", "", 999, 999, 999);
    } while (r != kStepExit && Code.empty());
    return r;
}

bool AskCashier(std::string& Code) {
    return AskCashierStep(Code, false) == kStepOk;
}

bool AskCurrencyCode(std::string& Code) {
    return AskCatalogCode(Code, "Валута", "FBDATA", "Wid_valuta", "id", "text_text",
                          kCurrencyTitles, 999, 999, 999, 0, "", 0);
}

int AskCurrencyCodeStep(std::string& Code, bool AllowBack) {
    // The step variant would show the caller's value, so an empty local goes in instead and the
    // dialog starts blank. Code takes the local's text afterwards, also when the dialog was left
    // without "ОК".
    std::string code;
    const int r = AskCatalogCodeStep(code, "Валута", "FBDATA", "Wid_valuta", "id", "text_text",
                                     AllowBack, kCurrencyTitles, 999, 999, 999, 0, "", 0, nullptr);
    Code = code;
    return r;
}

// Reads from the alias DBPelva, while the cashier and currency lists use FBDATA.
bool AskBranch(std::string& Code) {
    return AskCatalogCode(Code, "Клон", "DBPelva", "F_Struct", "id", "text_text", "", 999, 999, 999,
                          0, "", 0);
}

int AskCurrencyStep(std::string& Code, bool WithRate, bool AllowBack) {
    auto f = ui::MakeForm<TVidValutaForm>();
    f->BackBtn.SetEnabled(AllowBack);
    f->ShowRate(WithRate);
    // Without the rate the incoming Code is not shown in the field, though it is still replaced
    // after the dialog.
    if (WithRate) {
        f->VidValutaE.SetText(Code);
        f->CodeExit();
        // Set after CodeExit, so the text of TodayRateText has the last word over whatever
        // CodeExit put in the rate field.
        f->Vk.SetText(TodayRateText(Code));
    }
    const int r = f->ShowModal();
    Code = f->VidValutaE.Text();
    // Code "USD", rate "1.75" and short text "US" give "USD,1.75,US". The three parts are joined
    // after any button, not just "ОК".
    if (WithRate)
        Code += "," + f->Vk.Text() + "," + f->STxt;
    return r;
}

bool AskCurrency(std::string& Code, bool WithRate) {
    return AskCurrencyStep(Code, WithRate, false) == kStepOk;
}

} // namespace reporting
