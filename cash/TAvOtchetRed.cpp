// The row dialog of the advance report in leva.
#include "cash/TAvOtchetRed.h"

#include <optional>

#include "cash/OpenItemPicks.h"
#include "cash/SessionMasks.h"
#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/PostingSchemes.h"
#include "documents/PostingVariants.h"
#include "ledger/BalancesAtDate.h"
#include "ledger/OpenItemFetch.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"

namespace cash {

namespace {

constexpr const char* kRowCaption = "PELVA '98";

void PlaceRowLabel(ui::Label& l, const char* text, int x, int y, int w) {
    l.SetCaption(text);
    l.SetBounds(x, y, w, 18);
}

// The fields of a direction, "\0"-separated as the catalogue lookup returns them.
struct Direction {
    std::string Text, Smetka, Vari, Ekran, MSmetka;
};

std::optional<Direction> FindDirection(const std::string& code) {
    std::string res;
    if (!common::KartNoToName("DBKart", "KodAVOtchet", "Text_Text,Smetka,Vari,Ekran,MSmetka", code,
                              res, true))
        return std::nullopt;
    auto f = core::Split(res, '\0');
    f.resize(5);
    return Direction{f[0], core::Trim(f[1]), core::Trim(f[2]), core::Trim(f[3]), core::Trim(f[4])};
}

bool KeepsQuantities(const std::string& account) {
    std::string flag;
    if (account.empty() || !common::KartNoToName("FBDATA", "MS", "MS_KolYN", account, flag, true))
        return false;
    flag = core::Trim(flag);
    return flag == "1" || core::SameText(flag, "true") || core::SameText(flag, "T");
}

std::string OwedPath() {
    const common::PostingContext& p = common::CurrentPostingContext();
    std::string path = p.Acc;
    for (const std::string* a : {&p.An1, &p.An2, &p.An3, &p.An4, &p.An5})
        path += "/" + (a->empty() ? std::string("*") : *a);
    return path;
}

void RefuseRow(ui::Form& form, const std::string& text, ui::MsgDlgType type, ui::Control& focus) {
    ui::ShowMessageDialog(text, type, kRowCaption, {ui::mbOK});
    form.SetActiveControl(&focus);
}

} // namespace

TAvOtchetRed::TAvOtchetRed(ui::Component* owner) : ui::Form(owner, "AvOtchetRed") {
    SetCaption("Направление ДТ");
    SetBounds(0, 0, 520, 340);
    SetKeyPreview(true);
    SetPosition(ui::FormPosition::ScreenCenter);
    PlaceRowLabel(Label1, "Направление", 8, 12, 90);
    NaprE.SetBounds(100, 10, 60, 22);
    NaprE.SetMaxLength(5);
    Label12.SetBounds(166, 12, 340, 18);
    PlaceRowLabel(Label2, "Сметка", 8, 40, 90);
    Label3.SetBounds(100, 40, 400, 18);
    PlaceRowLabel(Label16, "Междинна сметка", 8, 62, 110);
    Label17.SetBounds(120, 62, 380, 18);
    DostP.SetBounds(4, 86, 510, 110);
    DostP.SetVisible(false);
    PlaceRowLabel(Label4, "Контрагент", 4, 8, 90);
    Edit1.SetBounds(96, 6, 80, 22);
    DostL.SetBounds(182, 8, 320, 18);
    PlaceRowLabel(Label5, "№ Фактура", 4, 36, 90);
    Edit2.SetBounds(96, 34, 100, 22);
    Edit2.SetMaxLength(10);
    PlaceRowLabel(Label6, "Задължение:", 210, 36, 90);
    ZadL.SetBounds(300, 36, 120, 18);
    ui::Font red;
    red.FontColor = ui::clRed;
    ZadL.SetFont(red);
    PlaceRowLabel(ValLb, "Вид валута", 4, 64, 90);
    Valuta.SetBounds(96, 62, 60, 22);
    VCap.SetBounds(162, 64, 200, 18);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&ValLb, &Valuta, &VCap})
        c->SetVisible(false);
    PlaceRowLabel(KolLb, "Количество", 8, 206, 90);
    Kol.SetBounds(100, 204, 100, 22);
    KolCap.SetBounds(206, 206, 100, 18);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&KolLb, &Kol, &KolCap})
        c->SetVisible(false);
    PlaceRowLabel(Label7, "Стойност", 8, 236, 90);
    SumE.SetBounds(100, 234, 120, 22);
    BitBtn1.SetCaption("ОК");
    BitBtn1.SetBounds(300, 290, 100, 30);
    SpeedButton1.SetCaption("Отказ");
    SpeedButton1.SetBounds(406, 290, 100, 30);
    SpeedButton1.SetCancel(true);

    OnKeyPress = [](ui::Component& sender, char32_t& key) { common::EnterAsTab(sender, key); };
    NaprE.OnDblClick = [this](ui::Component&) { NaprEDblClick(); };
    NaprE.OnExit = [this](ui::Component&) { NaprEExit(); };
    Edit1.OnDblClick = [this](ui::Component&) { Edit1DblClick(); };
    Edit1.OnExit = [this](ui::Component&) { Edit1Exit(); };
    Edit2.OnDblClick = [this](ui::Component&) { Edit2DblClick(); };
    Edit2.OnExit = [this](ui::Component&) { Edit2Exit(); };
    Valuta.OnDblClick = [this](ui::Component&) { ValutaDblClick(); };
    Valuta.OnExit = [this](ui::Component&) { ValutaExit(); };
    NaprE.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) {
        if (key == ui::VK_F10) {
            key = 0;
            NaprEDblClick();
        }
    };
    Edit1.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) {
        if (key == ui::VK_F9) {
            key = 0;
            Edit1DblClick();
        } else if (key == ui::VK_F10) {
            key = 0;
            Edit1F10();
        }
    };
    Edit2.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) {
        if (key == ui::VK_F9) {
            key = 0;
            Edit2DblClick();
        }
    };
    Valuta.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) {
        if (key == ui::VK_F9) {
            key = 0;
            ValutaF9();
        }
    };
    SumE.OnExit = [this](ui::Component&) { SumEExit(); };
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
    SpeedButton1.OnClick = [this](ui::Component&) { SpeedButton1Click(); };
}

void TAvOtchetRed::NaprEDblClick() {
    std::string res;
    common::ShowHelpList(NaprE.Text(), "DBKart", "KodAVOtchet", "id", "Text_text", "", "", "", 6,
                         67, 699, "", "", 320, res);
    NaprE.SetText(res);
    char32_t enter = U'\r';
    common::EnterAsTab(NaprE, enter);
}

std::string TAvOtchetRed::ResolveDebitPath() {
    std::string path;
    if (Vari.empty())
        common::AskPostingMethod(false, path);
    else
        common::ResolvePostingScheme(Vari, path);
    return path;
}

void TAvOtchetRed::NaprEExit() {
    const std::string code = core::Trim(NaprE.Text());
    if (code.empty())
        return;
    const auto d = FindDirection(code);
    if (!d) {
        Label12.SetCaption("");
        RefuseRow(*this, "Липсва в картотеката!", ui::mtWarning, NaprE);
        return;
    }
    Label12.SetCaption(d->Text);
    Smetka = d->Smetka;
    const bool quantities = KeepsQuantities(Smetka);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&KolLb, &Kol, &KolCap})
        c->SetVisible(quantities);
    Vari = d->Vari;
    MSmetka = d->MSmetka;
    const bool currency = Vari == "11" || Vari == "21";
    for (ui::Control* c : std::initializer_list<ui::Control*>{&ValLb, &Valuta, &VCap})
        c->SetVisible(currency);
    common::PostingContext& ctx = common::CurrentPostingContext();
    ctx.Acc = Smetka;
    ctx.An1.clear();
    ctx.An2.clear();
    ctx.An3.clear();
    ctx.An4.clear();
    ctx.An5.clear();
    if (core::Trim(d->Ekran) == "1") {
        documents::ResolvePostingVariant(MSmetka, intermediate_);
        DostP.SetVisible(true);
    } else {
        Smetka = ResolveDebitPath();
        documents::ResolvePostingVariant(MSmetka, intermediate_);
    }
    Label3.SetCaption(Smetka);
    Label17.SetCaption(intermediate_);
    SetActiveControl(Kol.Visible() ? static_cast<ui::Control*>(&Kol) : &SumE);
}

void TAvOtchetRed::Edit1DblClick() {
    std::string remainder, invoice, code;
    if (PickUnpaidInvoice("", 3, SC_Data, remainder, invoice, code) && !code.empty())
        Edit1.SetText(code);
}

void TAvOtchetRed::Edit1F10() {
    std::string res;
    common::ShowHelpByKind(4000, Edit1, "", res);
    if (!res.empty())
        Edit1.SetText(res);
}

void TAvOtchetRed::Edit1Exit() {
    common::CheckCatalogueCode(4000, &Edit1, &DostL, nullptr, true, false);
}

void TAvOtchetRed::Edit2DblClick() {
    std::string remainder, invoice, code;
    if (!PickUnpaidInvoice(core::Trim(Edit1.Text()), 3, SC_Data, remainder, invoice, code))
        return;
    if (!invoice.empty())
        Edit2.SetText(invoice);
    SumE.SetText(core::FormatFloat(SessionAmountMask(), core::ParseAmountDef(remainder, 0)));
}

void TAvOtchetRed::Edit2Exit() {
    if (core::Trim(Edit2.Text()).empty() || Valuta.Visible())
        return;
    ShowOwed({core::Trim(Edit1.Text()), core::Trim(Edit2.Text()), ""});
}

void TAvOtchetRed::ValutaDblClick() {
    // The invoices of the counterparty typed, as for the invoice number.
    Edit2DblClick();
}

void TAvOtchetRed::ValutaF9() {
    if (Smetka.empty())
        return;
    ledger::FetchOpenItems(core::Split(Smetka, '/').front(), {}, SC_Data, 3);
    double remainder = 0;
    std::string key;
    PickOpenItem(remainder, nullptr, key);
    // The items of level 3 are currencies: the one chosen is the row's currency, and the
    // focus moves on as with Tab (leaving the field reads what is owed).
    if (key.empty())
        return;
    Valuta.SetText(key);
    if (ActiveControl() == &Valuta)
        SelectNext();
}

void TAvOtchetRed::ValutaExit() {
    ShowOwed({core::Trim(Edit1.Text()), core::Trim(Edit2.Text()), core::Trim(Valuta.Text())});
}

void TAvOtchetRed::ShowOwed(const std::array<std::string, 3>& analytics) {
    common::PostingContext& ctx = common::CurrentPostingContext();
    ctx.An1 = analytics[0];
    ctx.An2 = analytics[1];
    ctx.An3 = analytics[2];
    Label3.SetCaption(ResolveDebitPath());
    Label17.SetCaption(intermediate_);
    const core::Currency owed =
        core::Currency::FromDouble(-ledger::GetAccountValueAtDate(OwedPath(), false, SC_Data));
    if (owed == core::Currency())
        return;
    const std::string text = core::FormatFloat(SessionAmountMask(), owed.ToDouble());
    SumE.SetText(text);
    ZadL.SetCaption(text);
}

void TAvOtchetRed::SumEExit() {
    const auto value = core::TryStrToFloat(core::Trim(SumE.Text()));
    if (!value) {
        SumE.SetText("");
        RefuseRow(*this, "Невалидни данни за числово поле!", ui::mtError, SumE);
        return;
    }
    if (!DostP.Visible())
        return;
    const double owed = core::ParseAmountDef(core::Trim(ZadL.Caption()), 0);
    if (owed < *value) {
        ui::ShowMessageDialog("Задължението е по-малко!", ui::mtError, kRowCaption, {ui::mbOK});
        SumE.SetText(core::FloatToStr(owed));
        SetActiveControl(&SumE);
    }
}

void TAvOtchetRed::BitBtn1Click() {
    if (core::Trim(NaprE.Text()).empty()) {
        RefuseRow(*this, "Има непопълнени полета!", ui::mtWarning, NaprE);
        return;
    }
    if (core::Trim(SumE.Text()).empty()) {
        RefuseRow(*this, "Има непопълнени полета!", ui::mtWarning, SumE);
        return;
    }
    const common::PostingContext& ctx = common::CurrentPostingContext();
    Niva = {ctx.An1, ctx.An2, ctx.An3, ctx.An4, ctx.An5};
    Smetka = ctx.Acc;
    MSmetka = intermediate_;
    Suma = core::Currency::FromDouble(core::ParseAmountDef(core::Trim(SumE.Text()), 0));
    Kolr = Kol.Visible() ? core::ParseAmountDef(core::Trim(Kol.Text()), 0) : 0;
    SetModalResult(ui::mrOk);
}

void TAvOtchetRed::SpeedButton1Click() {
    SetModalResult(ui::mrCancel);
}

} // namespace cash
