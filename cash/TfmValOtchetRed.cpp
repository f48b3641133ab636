// The document dialog of the currency advance report.
#include "cash/TfmValOtchetRed.h"

#include <optional>

#include "cash/CashOrderRowDialogs.h"
#include "cash/SessionMasks.h"
#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/PostingSchemes.h"
#include "documents/PostingVariants.h"
#include "ledger/posting/DocumentDates.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"

namespace cash {

namespace {

// Builds and runs the entry dialog for one expense document of the currency advance report. The
// caller sets ValKod and ValIme before showing it, and the fields are then checked one by one as
// the focus leaves them. Leaving the direction field fills the shared posting context and
// intermediate_, and the later OK click copies both into Smetka, An and MSmetka and closes with
// mrOk. A field that fails its check gets a message and the focus back, while a code or date left
// blank is let through until OK is clicked.
constexpr const char* kDocumentCaption = "PELVA '98";

void PlaceDocumentLabel(ui::Label& l, const char* text, int x, int y, int w) {
    l.SetCaption(text);
    l.SetBounds(x, y, w, 18);
}

// The focus is set after the message, so the user lands on the field to correct once the message
// is closed. Callers that must stop return by themselves afterwards.
void RefuseDocument(ui::Form& form, const std::string& text, ui::MsgDlgType type,
                    ui::Control& focus) {
    ui::ShowMessageDialog(text, type, kDocumentCaption, {ui::mbOK});
    form.SetActiveControl(&focus);
}

// A pick list's choice: the text replaced, the focus moved on.
void Chosen(ui::Edit& e, const std::string& res) {
    e.SetText(res);
    // Enter goes through the same EnterAsTab call that the form's OnKeyPress uses, so a picked
    // value moves on just as a typed one does.
    char32_t enter = U'\r';
    common::EnterAsTab(e, enter);
}

} // namespace

// An empty code gives "" without a lookup. A currency found with an empty short name also gives
// "", so callers cannot tell it from a missing one.
std::string CurrencyShortName(const std::string& code) {
    std::string name;
    if (code.empty() || !common::KartNoToName("DBKart", "Wid_Valuta", "SText", code, name, true))
        return {};
    return name;
}

TfmValOtchetRed::TfmValOtchetRed(ui::Component* owner) : ui::Form(owner, "fmValOtchetRed") {
    SetCaption("Документи за отчитане");
    SetBounds(0, 0, 560, 420);
    // Key preview lets the form's OnKeyPress see Enter before the focused edit does, so one
    // handler serves the whole form.
    SetKeyPreview(true);
    SetPosition(ui::FormPosition::ScreenCenter);
    PlaceDocumentLabel(Label1, "Направление", 8, 12, 150);
    NaprE.SetBounds(160, 10, 60, 22);
    NaprE.SetMaxLength(5);
    Label12.SetBounds(226, 12, 320, 18);
    PlaceDocumentLabel(Label2, "Сметка", 8, 38, 150);
    Label3.SetBounds(160, 38, 380, 18);
    PlaceDocumentLabel(Label16, "Междинна сметка", 8, 60, 150);
    Label17.SetBounds(160, 60, 380, 18);
    PlaceDocumentLabel(Label4, "Вид докумeнт", 8, 88, 150);
    VidDocE.SetBounds(160, 86, 60, 22);
    VidDocE.SetMaxLength(5);
    Label11.SetBounds(226, 88, 320, 18);
    PlaceDocumentLabel(Label5, "№ документ", 8, 116, 150);
    NDocE.SetBounds(160, 114, 120, 22);
    NDocE.SetMaxLength(10);
    PlaceDocumentLabel(Label7, "Дата", 300, 116, 40);
    DataDocE.SetBounds(344, 114, 90, 22);
    DataDocE.SetEditMask("!99/99/9999;0;_");
    DataDocE.SetMaxLength(10);
    PlaceDocumentLabel(Label8, "Допълнителен текст", 8, 144, 150);
    DopE.SetBounds(160, 142, 200, 22);
    DopE.SetMaxLength(20);
    PlaceDocumentLabel(Label9, "Вид валута на докумeнта", 8, 172, 150);
    VidValE.SetBounds(160, 170, 60, 22);
    Label14.SetBounds(226, 172, 200, 18);
    PlaceDocumentLabel(Label10, "Кръстосан курс", 8, 200, 150);
    KursE.SetBounds(160, 198, 100, 22);
    ValutaL.SetBounds(266, 200, 200, 18);
    PlaceDocumentLabel(Label15, "Количество валута", 8, 228, 150);
    KolE.SetBounds(160, 226, 120, 22);
    PlaceDocumentLabel(Label6, "Количество валута в", 8, 256, 150);
    Label13.SetBounds(160, 256, 120, 18);
    PlaceDocumentLabel(Label18, "Стойност в лева", 8, 284, 150);
    SumE.SetBounds(160, 282, 120, 22);
    BitBtn1.SetCaption("ОК");
    BitBtn1.SetBounds(340, 370, 100, 30);
    SpeedButton1.SetCaption("Отказ");
    SpeedButton1.SetBounds(446, 370, 100, 30);
    // Esc acts as this button.
    SpeedButton1.SetCancel(true);
    for (ui::Label* l : {&Label3, &Label12, &Label11, &Label14, &Label17})
        l->SetCaption("");

    OnShow = [this](ui::Component&) { FormShow(); };
    OnKeyPress = [](ui::Component& sender, char32_t& key) { common::EnterAsTab(sender, key); };
    NaprE.OnDblClick = [this](ui::Component&) { NaprEDblClick(); };
    NaprE.OnExit = [this](ui::Component&) { NaprEExit(); };
    VidDocE.OnDblClick = [this](ui::Component&) { VidDocEDblClick(); };
    VidDocE.OnExit = [this](ui::Component&) { VidDocEExit(); };
    VidValE.OnDblClick = [this](ui::Component&) { VidValEDblClick(); };
    VidValE.OnExit = [this](ui::Component&) { VidValEExit(); };
    // F10 opens the same pick list as a double-click. The pointer e is captured by value because
    // the loop variable is gone by the time a key arrives; the edits themselves live as long as
    // the form.
    for (ui::Edit* e : {&NaprE, &VidValE, &VidDocE})
        e->OnKeyUp = [this, e](ui::Component&, int& key, ui::ShiftState) {
            if (key != ui::VK_F10)
                return;
            // Zeroing the key marks it as handled, so F10 gets no further processing.
            key = 0;
            if (e == &NaprE)
                NaprEDblClick();
            else if (e == &VidValE)
                VidValEDblClick();
            else
                VidDocEDblClick();
        };
    KursE.OnExit = [this](ui::Component&) { KursEExit(); };
    KolE.OnExit = [this](ui::Component&) { KolEExit(); };
    DataDocE.OnExit = [this](ui::Component&) { DataDocEExit(); };
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
    SpeedButton1.OnClick = [this](ui::Component&) { SpeedButton1Click(); };
}

// ValKod and ValIme are read here, so they must be set before the form is shown. Code "2" with
// name "USD" gives "2-USD" beside the rate.
void TfmValOtchetRed::FormShow() {
    ValutaL.SetCaption(ValKod + "-" + ValIme);
    Label6.SetCaption("Количество валута в " + ValIme);
}

void TfmValOtchetRed::NaprEDblClick() {
    std::string res;
    common::ShowHelpList(NaprE.Text(), "DBKart", "KodValOtchet", "id", "Text_text", "", "", "", 6,
                         67, 698, "698. Валутен отчет", "", 320, res);
    Chosen(NaprE, res);
}

void TfmValOtchetRed::NaprEExit() {
    const std::string code = core::Trim(NaprE.Text());
    if (code.empty())
        return;
    std::string res;
    if (!common::KartNoToName("DBKart", "KodValOtchet", "Text_Text,Smetka,Vari,MSmetka", code, res,
                              true)) {
        Label12.SetCaption("");
        RefuseDocument(*this, "Липсва в картотеката!", ui::mtWarning, NaprE);
        return;
    }
    // The lookup returns its four fields joined by NUL characters. Resizing to four makes missing
    // trailing fields empty strings, so f[1] to f[3] can be read even when only a name came back.
    auto f = core::Split(res, '\0');
    f.resize(4);
    Label12.SetCaption(f[0]);
    // The account is replaced and all five analytics are cleared together, so values from a
    // previously chosen direction do not stay under the new account.
    common::PostingContext& ctx = common::CurrentPostingContext();
    ctx.Acc = core::Trim(f[1]);
    ctx.An1.clear();
    ctx.An2.clear();
    ctx.An3.clear();
    ctx.An4.clear();
    ctx.An5.clear();
    documents::ResolvePostingVariant(core::Trim(f[3]), intermediate_);
    const std::string vari = core::Trim(f[2]);
    std::string path;
    // A direction without a posting scheme of its own makes the user choose the method; otherwise
    // the scheme is resolved directly. Either way path is what Label3 shows.
    if (vari.empty())
        common::AskPostingMethod(false, path);
    else
        common::ResolvePostingScheme(vari, path);
    Label3.SetCaption(path);
    Label17.SetCaption(intermediate_);
}

void TfmValOtchetRed::VidDocEDblClick() {
    std::string res;
    common::ShowHelpList(VidDocE.Text(), "DBKart", "MD", "MD_id", "MD_text", "", "", "", 4, 801,
                         810, "Видове документи", "", 320, res);
    Chosen(VidDocE, res);
}

void TfmValOtchetRed::VidDocEExit() {
    const std::string code = core::Trim(VidDocE.Text());
    if (code.empty())
        return;
    const std::string text = DocumentKindText(code);
    // The caption is set before the test, so an unknown code also wipes the name of the previous
    // kind.
    Label11.SetCaption(text);
    if (text.empty())
        RefuseDocument(*this, "Липсва в картотеката!", ui::mtWarning, VidDocE);
}

void TfmValOtchetRed::VidValEDblClick() {
    std::string res;
    common::ShowHelpList(VidValE.Text(), "DBKart", "Wid_Valuta", "id", "text_text,SText", "", "",
                         "", 4, 701, 711, "Видове валута", "", 320, res);
    Chosen(VidValE, res);
}

void TfmValOtchetRed::VidValEExit() {
    const std::string code = core::Trim(VidValE.Text());
    if (code.empty())
        return;
    const std::string name = CurrencyShortName(code);
    Label14.SetCaption(name);
    if (name.empty()) {
        RefuseDocument(*this, "Липсва в картотеката!", ui::mtWarning, VidValE);
        return;
    }
    // This is a text comparison of the trimmed code, so "01" and "1" count as different
    // currencies.
    if (code == ValKod) {
        KursE.SetText("1");
        // Setting the text does not apply the mask, so the exit handler is called directly to
        // format the 1. The focus then skips the rate and goes to the amount.
        KursEExit();
        SetActiveControl(&KolE);
    }
}

void TfmValOtchetRed::KursEExit() {
    const auto rate = core::TryStrToFloat(core::Trim(KursE.Text()));
    if (!rate) {
        KursE.SetText("");
        RefuseDocument(*this, "Невалидни данни за числово поле!", ui::mtError, KursE);
        return;
    }
    // The formatted text replaces what was typed, and KolEExit reads the rate back from it, so
    // digits the mask drops do not take part in the conversion.
    KursE.SetText(core::FormatFloat(SessionRateMask(), *rate));
}

void TfmValOtchetRed::KolEExit() {
    const auto amount = core::TryStrToFloat(core::Trim(KolE.Text()));
    if (!amount) {
        KolE.SetText("");
        RefuseDocument(*this, "Невалидни данни за числово поле!", ui::mtError, KolE);
        return;
    }
    KolE.SetText(core::FormatFloat(SessionQuantityMask(), *amount));
    // An unreadable rate counts as 0 and shows a zero converted amount. With a rate of 1.5, an
    // amount of 100 shows as 150 in the quantity mask. The product uses the parsed amount, not its
    // formatted text.
    const double rate = core::ParseAmountDef(core::Trim(KursE.Text()), 0);
    Label13.SetCaption(core::FormatFloat(SessionQuantityMask(), *amount * rate));
}

// Text without a single digit counts as blank and passes, since an unfilled mask may still hold
// separators. Once a digit is present, the whole text must parse as a date or it is cleared.
void TfmValOtchetRed::DataDocEExit() {
    if (core::Trim(DataDocE.Text()).find_first_of("0123456789") == std::string::npos ||
        ledger::ParseDocumentDate(core::Trim(DataDocE.Text())))
        return;
    DataDocE.SetText("");
    RefuseDocument(*this, "Некоректно въведена дата", ui::mtWarning, DataDocE);
}

// Fields are checked in list order and the first failure stops the loop: with both NDocE and SumE
// blank, the focus goes to NDocE. Nothing is copied to the result fields until all have passed.
void TfmValOtchetRed::BitBtn1Click() {
    // The document date is required too: a row is not written without one.
    for (ui::Edit* e : {static_cast<ui::Edit*>(&NaprE), &NDocE, &VidValE, &KursE, &VidDocE, &KolE,
                        &SumE, &DopE, static_cast<ui::Edit*>(&DataDocE)})
        if (core::Trim(e->Text()).empty() ||
            (e == &DataDocE && !ledger::ParseDocumentDate(core::Trim(e->Text())))) {
            RefuseDocument(*this, "Има непопълнени полета!", ui::mtWarning, *e);
            return;
        }
    // The account and analytics are read from the shared context at the moment of the click and
    // copied, so the report's row no longer depends on later changes to that context.
    const common::PostingContext& ctx = common::CurrentPostingContext();
    Smetka = ctx.Acc;
    An = {ctx.An1, ctx.An2, ctx.An3, ctx.An4, ctx.An5};
    MSmetka = intermediate_;
    SetModalResult(ui::mrOk);
}

// Cancelling leaves Smetka, An and MSmetka as they were, so the caller should read them only after
// mrOk.
void TfmValOtchetRed::SpeedButton1Click() {
    SetModalResult(ui::mrCancel);
}

} // namespace cash
