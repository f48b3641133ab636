// The row dialogs of the cash orders in leva: the basis-document dialog with its account
// dialog, the advance dialog and the business-trip dialog.
#include "cash/CashOrderRowDialogs.h"

#include <memory>

#include "cash/SessionMasks.h"
#include "cash/TFBank22Lv.h"
#include "cash/posting/CashOrderPosting.h"
#include "common/ClientSession.h"
#include "common/EditHelpers.h"
#include "common/HelpList.h"
#include "common/KeyboardHelpers.h"
#include "common/PostingSchemes.h"
#include "common/ServerAccess.h"
#include "documents/PostingVariants.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"

namespace cash {

namespace {

constexpr const char* kDialogCaption = "PELVA '98";
constexpr const char* kZeroSum = "Сума = 0 ! Не може!";
constexpr const char* kNoKind = "Не е избран вид документ!";

void Warn(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, kDialogCaption, {ui::mbOK});
}

std::string AmountText(double v) {
    return core::FormatFloat(SessionAmountMask(), v);
}

// A row dialog's frame: its caption, centred, keys to the form first and Enter moving on as Tab.
void FrameDialog(ui::Form& f, const char* caption) {
    f.SetCaption(caption);
    f.SetKeyPreview(true);
    f.SetPosition(ui::FormPosition::ScreenCenter);
    f.OnKeyPress = [](ui::Component& sender, char32_t& key) { common::EnterAsTab(sender, key); };
}

// "ОК" and "Изход" (which cancels) on the last row, the dialog sized to its rows.
void EndRows(ui::Form& f, ui::RowLayout& rows, int row, ui::Button& ok, ui::Button& exit) {
    ok.SetCaption("ОК");
    exit.SetCaption("Изход");
    exit.SetModalResult(ui::mrCancel);
    exit.SetCancel(true);
    rows.PlaceButtons({&ok, &exit}, row);
    rows.SizeToFit(f);
}

// The pick list of the kinds of basis documents into the code field and its label.
void PickDocumentKind(ui::Edit& code, ui::Label& text) {
    std::string res;
    common::ShowHelpList(code.Text(), "FBDATA", "MD", "MD_Id", "MD_text", "", "", "", 4, 801, 810,
                         "810. Видове първични документи", "", 320, res);
    if (res.empty())
        return;
    code.SetText(res);
    text.SetCaption(DocumentKindText(res));
}

// A typed kind must be known; false after the message, the code emptied.
bool CheckDocumentKind(ui::Form& form, ui::Edit& code, ui::Label& text) {
    const std::string c = core::Trim(code.Text());
    if (c.empty()) {
        text.SetCaption("");
        return true;
    }
    const std::string name = DocumentKindText(c);
    if (name.empty()) {
        Warn(kNoKind);
        code.SetText("");
        text.SetCaption("");
        form.SetActiveControl(&code);
        return false;
    }
    text.SetCaption(name);
    return true;
}

void BindF10(ui::Edit& e) {
    e.OnKeyUp = [](ui::Component& sender, int& key, ui::ShiftState shift) {
        common::F10AsDblClick(sender, key, shift);
    };
}

} // namespace

std::string DocumentKindText(const std::string& code) {
    std::unique_ptr<data::MemTable> rows;
    if (code.empty() ||
        !common::ServerSqlTable("SELECT MD_Text FROM DBKart.MD WHERE CAST(MD_id AS TEXT) = :c",
                                {{"c", code}}, 0, rows) ||
        !rows || rows->IsEmpty())
        return {};
    rows->First();
    return rows->FieldByName("MD_Text").AsString();
}

TPKO1InputF::TPKO1InputF(ui::Component* owner, bool payment)
    : ui::Form(owner, payment ? "RKO1InputF" : "PKO1InputF"), payment_(payment) {
    FrameDialog(*this, "Въведете:");
    Edit2.SetMaxLength(50);
    Edit3.SetMaxLength(10);
    BitBtn3.SetCaption("Сметка");
    ui::Font bold = LSuma.GetFont();
    bold.Bold = true;
    LSuma.SetFont(bold);
    ui::RowLayout rows(*this);
    rows.Place(Label1, "Основание док-т:", {{&Edit1, 6}, {&LDoc, 32}}, 0);
    rows.Place(Label2, "Основание текст:", Edit2, 40, 1);
    rows.Place(Label3, "Док-т №:", Edit3, 14, 2);
    rows.PlaceFree({{&BitBtn3}, {&LSmet, 44}}, 3);
    rows.Place(Label4, "Сума:", LSuma, 20, 4);
    rows.Place(Label5, "Межд. сметка:", LMSmet, 44, 5);
    EndRows(*this, rows, 6, BitBtn1, BitBtn2);
    Edit1.OnDblClick = [this](ui::Component&) { Edit1DblClick(); };
    BindF10(Edit1);
    Edit1.OnExit = [this](ui::Component&) { Edit1Exit(); };
    BitBtn3.OnClick = [this](ui::Component&) { BitBtn3Click(); };
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
}

void TPKO1InputF::Edit1DblClick() {
    PickDocumentKind(Edit1, LDoc);
}

void TPKO1InputF::Edit1Exit() {
    CheckDocumentKind(*this, Edit1, LDoc);
}

void TPKO1InputF::BitBtn3Click() {
    LMSmet.SetCaption("");
    auto d = ui::MakeForm<TFBank22Lv>();
    d->TAn = TTAn;
    d->sDate = SDate;
    // The payment order gives the variant too, so that "422A" reaches the second intermediate
    // account.
    d->Vari = VARI;
    d->MSm = MSmet;
    d->STL.SetCaption("");
    d->SetCaption("Въведете кореспондираща сметка");
    d->Niva = ANiva;
    d->Accnt.SetText(ASmet);
    d->AccntExit();
    d->VEdit.SetText(AmountText(sss));
    if (payment_ && common::AccountLevelCount(ASmet) <= 0)
        d->Accnt.SetEnabled(false);
    if (d->ShowModal() != ui::mrOk)
        return;
    const std::string account = core::Trim(d->Accnt.Text());
    if (account != core::Trim(ASmet)) {
        Warn("Не трябва да променяте синтетичната сметка!");
        return;
    }
    TTAn = d->TAn;
    std::string path = account;
    for (int n = 1; n <= 5; ++n) {
        const std::string v = d->ED(n).Visible() ? core::Trim(d->ED(n).Text()) : "";
        path += "/" + (v.empty() ? std::string("*") : v);
    }
    const std::string text = core::Trim(d->EditT.Text());
    if (!text.empty())
        Edit2.SetText(core::Trim(Edit2.Text() + " " + text));
    RetSmet = path;
    LSmet.SetCaption(path);
    RetKol = d->KolEdit.Visible() ? core::ParseAmountDef(d->KolEdit.Text(), 0) : 0;
    RetSum = core::ParseAmountDef(AmountText(core::ParseAmountDef(d->VEdit.Text(), 0)), 0);
    LSuma.SetCaption(AmountText(RetSum));
    if (!core::Trim(MSmet).empty()) {
        documents::AskPostingMethodFor(MSmet, RetMSmet);
        LMSmet.SetCaption(RetMSmet);
    }
    if (payment_ && !core::Trim(MSM2).empty() && d->Vari == "422A")
        documents::AskPostingMethodFor(MSM2, RetMS2);
    SetActiveControl(&BitBtn1);
}

void TPKO1InputF::BitBtn1Click() {
    if (core::ParseAmountDef(LSuma.Caption(), 0) == 0) {
        Warn(kZeroSum);
        SetActiveControl(&BitBtn3);
        return;
    }
    RetText = Edit2.Text();
    SetModalResult(ui::mrOk);
}

TPKO1MOLF::TPKO1MOLF(ui::Component* owner, bool payment)
    : ui::Form(owner, payment ? "RKO1MOLF" : "PKO1MOLF") {
    FrameDialog(*this, "Върнат аванс от МОЛ:");
    Edit1.SetMaxLength(50);
    Edit4.SetMaxLength(10);
    ui::RowLayout rows(*this);
    rows.Place(Label1, "Сума:", Edit2, 14, 0);
    rows.Place(Label2, "Основание док-т:", {{&Edit3, 6}, {&LDoc, 30}}, 1);
    rows.Place(Label3, "Основание текст:", Edit1, 38, 2);
    rows.Place(Label4, "Док-т №:", Edit4, 14, 3);
    EndRows(*this, rows, 4, BitBtn1, BitBtn2);
    Edit2.OnExit = [this](ui::Component&) { Edit2Exit(); };
    Edit3.OnDblClick = [this](ui::Component&) { Edit3DblClick(); };
    BindF10(Edit3);
    Edit3.OnExit = [this](ui::Component&) { Edit3Exit(); };
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
}

void TPKO1MOLF::Edit2Exit() {
    common::FormatEditAmount(Edit2);
}

void TPKO1MOLF::Edit3DblClick() {
    PickDocumentKind(Edit3, LDoc);
}

void TPKO1MOLF::Edit3Exit() {
    CheckDocumentKind(*this, Edit3, LDoc);
}

void TPKO1MOLF::BitBtn1Click() {
    if (core::ParseAmountDef(Edit2.Text(), 0) == 0) {
        Warn(kZeroSum);
        SetActiveControl(&Edit2);
        return;
    }
    RSmet = RMOLSm + "/" + RMOL + "/*/*/*/*";
    std::unique_ptr<data::MemTable> rows;
    if (common::ServerSqlTable("SELECT NivoMol FROM DBKont.ForMOL WHERE Smetka = :s",
                               {{"s", RMOLSm}}, 0, rows) &&
        rows && !rows->IsEmpty()) {
        common::PostingContext& ctx = common::CurrentPostingContext();
        ctx.Acc = RMOLSm;
        ctx.An1 = RMOL;
        common::ResolvePostingScheme(RVari, RSmet);
    }
    SetModalResult(ui::mrOk);
}

TRKO1Komand::TRKO1Komand(ui::Component* owner) : ui::Form(owner, "RKO1Komand") {
    FrameDialog(*this, "Избор на фактура:");
    Edit3.SetMaxLength(40);
    ui::RowLayout rows(*this);
    rows.Place(Label1, "Текст:", Edit3, 42, 0);
    rows.Place(Label2, "Сума:", Edit2, 14, 1);
    rows.Place(Label3, "Звено:", Edit1, 10, 2);
    EndRows(*this, rows, 3, BitBtn1, BitBtn2);
    Edit1.OnDblClick = [this](ui::Component&) { Edit1DblClick(); };
    BindF10(Edit1);
    Edit2.OnExit = [this](ui::Component&) { Edit2Exit(); };
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
}

void TRKO1Komand::Edit1DblClick() {
    if (!Edit1.Enabled())
        return;
    std::string res;
    common::ShowHelpList(Edit1.Text(), "DBKart", "Zvena", "Id", "Text_text", "", "", "", 999, 999,
                         999, "Избор на звено", "", 320, res);
    if (!res.empty())
        Edit1.SetText(res);
}

void TRKO1Komand::Edit2Exit() {
    common::FormatEditAmount(Edit2);
}

void TRKO1Komand::BitBtn1Click() {
    if (core::ParseAmountDef(Edit2.Text(), 0) == 0) {
        Warn(kZeroSum);
        SetActiveControl(&Edit2);
        return;
    }
    SetModalResult(ui::mrOk);
}

} // namespace cash
