// The goods line dialog of the protocol of goods issued by invoice: its controls, the entry
// checks, the article's stock and postings, the invoice question and the line it appends.
#include "warehouse/issues/TFmStoki_9723.h"

#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/PostingContext.h"
#include "documents/LineEntry.h"
#include "ledger/AccountLookups.h"
#include "ledger/BalancesAtDate.h"
#include "platform/core/Amount.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/ReentryGuard.h"
#include "platform/ui/RowLayout.h"
#include "platform/ui/TDlgForm.h"
#include "warehouse/transfers/TransferRules.h"

namespace warehouse {

namespace {

namespace le = documents::line_entry;

// The value the checks below treat as no number. edKolExit refuses it as a typed quantity and
// counts it as 0 when it comes from the stock label, and edFaktExit skips its check on it.
constexpr double kStokiNoNumber = 999999999;

// Per resource kind: the caption, the pick-list filter, the card fields of the stock and sale
// sides and the parameter account of the settlement of goods invoiced and not issued.
struct StokiKind {
    // The code kept in WWW and written to the line's Wath field, so these values end up in the
    // stored lines.
    int Kind;
    // Account, MAccount, Scheme and their sale counterparts are column names of the article card,
    // not account numbers; edMatExit reads the values through them. A card may leave a scheme
    // column empty, but not Account or SaleAccount.
    const char *Caption, *Filter, *Account, *MAccount, *Scheme, *SaleAccount, *SaleMAccount,
        *SaleScheme;
    // A parameter number, not an account. StokiParamAccount turns it into one.
    int Settlement;
};
// The middle row, 205, is also the fallback of StokiKindOf, which takes it by index. A row
// inserted before it would change the fallback.
constexpr StokiKind kStokiKinds[] = {
    {200, "Материал", "(D.Smetka is not Null)", "Smetka", "MSmetka", "Vari", "Smetka_Pr",
     "MSmetka_Pr", "Vari_Pr", 30},
    {205, "Стока", "(D.Smetka304 is not Null)", "Smetka304", "MSmetka304", "Vari304",
     "Smetka304_Pr", "MSmetka304_Pr", "Vari304_Pr", 33},
    {210, "Готова продукция", "(D.Smetka303 is not Null)", "Smetka303", "MSmetka303", "Vari303",
     "Smetka303_Pr", "MSmetka303_Pr", "Vari303_Pr", 35},
};
// The parameter number of the account AppendLine puts in Smetka_Y. It is the same for the three
// kinds, so it stays outside the table.
constexpr int kStokiCorrection = 39;

// The reference points into the constant table and stays valid. An unknown kind, say 999, gets the
// 205 row, so callers need no check for a missing result.
const StokiKind& StokiKindOf(int kind) {
    for (const auto& k : kStokiKinds)
        if (k.Kind == kind)
            return k;
    return kStokiKinds[1];
}

// The account is trimmed because edFaktExit joins it into a path separated by slashes, where
// padding would become part of the first level.
std::string StokiParamAccount(int no) {
    std::string acc;
    ledger::GetParamAccount(no, false, acc);
    return core::Trim(acc);
}

// A column the data set lacks is skipped without a message, so one AppendLine can fill line tables
// with different columns. Check a new name against the table, since a misspelt one goes unnoticed.
void SetStokiField(data::DataSet& ds, const char* name, const std::string& v) {
    if (data::Field* f = ds.FindField(name))
        f->SetAsString(v);
}

} // namespace

TFmStoki_9723::TFmStoki_9723(ui::Component* owner) : ui::Form(owner, "TFmStoki_9723") {
    SetCaption("Материали, стоки, готова продукция");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::ScreenCenter);
    // The form has to see the keys before the focused control does, for Enter as Tab in
    // FormKeyPress and for Esc below.
    SetKeyPreview(true);
    // CtrlsFl compares these tags with thresholds: from 210 a warehouse is required, from 220 an
    // article as well, from 230 a quantity as well. The tags must therefore grow in the order the
    // fields are filled: 210, 220, 240.
    edMat.SetTag(210);
    edKol.SetMaxLength(20);
    edKol.SetTag(220);
    OkBtn.SetCaption("OK");
    OkBtn.SetTag(240);
    SpeedButton1.SetCaption("Изход");
    // The stock panel is laid out and sized first, because its final height decides how many form
    // rows are reserved for it below.
    ui::RowLayout stock(Panel1);
    stock.Place(Label6, "Налично количество", LKol, 28, 0);
    stock.Place(Label7, "Стойност", LSum, 28, 1);
    stock.Place(Label8, "Средно претеглена цена", Lcena, 28, 2);
    stock.SizeToFit(Panel1);
    ui::RowLayout rows(*this);
    rows.Place(Label1, "Номер склад", {{&edSkld, 9}, {&lSkld, 44}}, 0);
    // The article's caption names its kind when the dialog opens; the longest name sizes it.
    rows.Place(StatusL, StokiKindOf(210).Caption, {{&edMat, 16}, {&lmat, 30}, {&LMrka, 6}}, 1);
    rows.Place(Label3, "Количество", {{&edKol, 16}, {&SumL, 22}}, 2);
    rows.Place(Label4, "Клиент", {{&edCust, 12}, {&CustL, 42}}, 3);
    rows.Place(Label5, "Фактура", edFakt, 16, 4);
    rows.PlaceButtons({&OkBtn, &SpeedButton1}, 5);
    rows.PlaceFree({{&Panel1, ui::RowLayout::kOwnSize}}, 6, 0, rows.RowsFor(Panel1.Height()));
    rows.SizeToFit(*this);

    // Wraps an exit handler so that an exit raised while another handler runs returns at once. The
    // handlers show messages and move the focus, which can raise further exits; without the shared
    // flag one refusal could set off a second check and a second message.
    const auto guarded = [this](void (TFmStoki_9723::*f)()) {
        return [this, f](ui::Component&) {
            const ui::ReentryGuard guard(inExit_);
            if (guard.Again())
                return;
            (this->*f)();
        };
    };
    // Gives F10 the same effect as a double click on the field. The key is set to 0 first, so that
    // it counts as handled while the pick list is open.
    const auto f10 = [](void (TFmStoki_9723::*f)(), TFmStoki_9723* self) {
        return [self, f](ui::Component&, int& key, ui::ShiftState) {
            if (key == ui::VK_F10) {
                key = 0;
                (self->*f)();
            }
        };
    };
    OnShow = [this](ui::Component&) { FormShow(); };
    OnKeyPress = [this](ui::Component&, char32_t& key) { FormKeyPress(key); };
    // Esc leaves the dialog as "Изход" does.
    OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) {
        if (key == ui::VK_ESCAPE) {
            key = 0;
            SpeedButton1Click();
        }
    };
    edSkld.OnExit = guarded(&TFmStoki_9723::edSkldExit);
    edSkld.OnDblClick = [this](ui::Component&) { edSkldDblClick(); };
    edSkld.OnKeyUp = f10(&TFmStoki_9723::edSkldDblClick, this);
    edMat.OnExit = guarded(&TFmStoki_9723::edMatExit);
    edMat.OnDblClick = [this](ui::Component&) { edMatDblClick(); };
    edMat.OnKeyUp = f10(&TFmStoki_9723::edMatDblClick, this);
    // These three share the entry check. The warehouse starts the chain and needs none; the client
    // and invoice fields have none either, so neither is required.
    for (ui::Control* c : {static_cast<ui::Control*>(&edMat), static_cast<ui::Control*>(&edKol),
                           static_cast<ui::Control*>(&OkBtn)})
        c->OnEnter = [this](ui::Component& sender) {
            // An exit handler that is moving the focus has already told the user what is wrong.
            // Checking the entered control as well would put a second message on top.
            if (!inExit_)
                CtrlsFl(static_cast<ui::Control&>(sender));
        };
    edKol.OnExit = guarded(&TFmStoki_9723::edKolExit);
    edCust.OnExit = guarded(&TFmStoki_9723::edCustExit);
    edCust.OnDblClick = [this](ui::Component&) { edCustDblClick(); };
    edCust.OnKeyUp = f10(&TFmStoki_9723::edCustDblClick, this);
    edFakt.OnExit = guarded(&TFmStoki_9723::edFaktExit);
    SpeedButton1.OnClick = [this](ui::Component&) { SpeedButton1Click(); };
    OkBtn.OnClick = [this](ui::Component&) { OkBtnClick(); };
}

TFmStoki_9723::~TFmStoki_9723() = default;

// The kind is known only now, because EditIssueByInvoiceLine sets WWW after construction. The
// focus goes straight to the article when a warehouse was passed in and accepted.
void TFmStoki_9723::FormShow() {
    StatusL.SetCaption(StokiKindOf(WWW).Caption);
    if (!core::Trim(edSkld.Text()).empty())
        SetActiveControl(&edMat);
}

void TFmStoki_9723::FormKeyPress(char32_t& key) {
    common::EnterAsTab(*this, key);
}

// The labels and the numbers are cleared together because edKolExit uses both: it compares the
// quantity with the text of LKol and multiplies it by n_c.
void TFmStoki_9723::ClearStock() {
    for (ui::Label* l : {&LKol, &LSum, &Lcena})
        l->SetCaption("");
    n_k = n_st = n_c = 0;
}

// ---- Warehouse and article ---------------------------------------------------------------

void TFmStoki_9723::edSkldExit() {
    const std::string code = core::Trim(edSkld.Text());
    // An empty code may be left without a message. CtrlsFl asks for it once the article, the
    // quantity or the OK button is entered.
    if (code.empty()) {
        lSkld.SetCaption("");
        return;
    }
    std::string name;
    // The name is read from the text column of the session's language, formed by adding the
    // language suffix to "Text".
    if (!common::KartNoToName("FBDATA", "Skld", "Text" + common::CurrentSession().LanguageSuffix,
                              code, name, true)) {
        ui::ShowPlainMessage("Липсва!");
        lSkld.SetCaption("");
        edSkld.Clear();
        SetActiveControl(&edSkld);
        return;
    }
    lSkld.SetCaption(name);
}

void TFmStoki_9723::edSkldDblClick() {
    std::string res;
    common::ShowHelpList(edSkld.Text(), "DBkart", "Skld", "Id", "text_text", "", "", "", 4, 702,
                         756, "756. Картотека - Складове", "", 320, res);
    // An empty result leaves the typed code as it was. The name of a picked warehouse is looked up
    // when the field is left.
    if (!res.empty())
        edSkld.SetText(res);
}

// Stops at the first gap in the order warehouse, article, quantity and sends the focus there. For
// OkBtn, tag 240, with a warehouse but no article, the first test passes, the second moves to
// edMat and the quantity is not looked at. Nothing is returned, so a caller that must know the
// outcome tests the fields itself.
void TFmStoki_9723::CtrlsFl(ui::Control& entered) {
    const int tag = entered.Tag();
    if (tag >= 210 && core::Trim(edSkld.Text()).empty()) {
        ui::ShowPlainMessage("Липсва номер склад!");
        SetActiveControl(&edSkld);
        // The stock belongs to a pair of warehouse and article, so the figures go when either is
        // missing.
        ClearStock();
        return;
    }
    if (tag >= 220 && core::Trim(edMat.Text()).empty()) {
        ui::ShowPlainMessage(std::string("Липсва номер ") + StatusL.Caption() + "!");
        SetActiveControl(&edMat);
        ClearStock();
        return;
    }
    if (tag >= 230 && core::Trim(edKol.Text()).empty()) {
        ui::ShowPlainMessage("Не е въведено количество!");
        // Warehouse and article are still in place here, so the stock figures stay for the user to
        // choose a quantity by.
        SetActiveControl(&edKol);
    }
}

void TFmStoki_9723::edMatDblClick() {
    if (core::Trim(edSkld.Text()).empty()) {
        ui::ShowPlainMessage("Не е въведен склад!");
        return;
    }
    std::string res;
    // The filter limits the list to cards that have a stock account for the current kind: for 205,
    // those where Smetka304 is filled.
    common::ShowHelpList(edMat.Text(), "FBDATA", "mat", "Id", "Text_Text", "", "",
                         StokiKindOf(WWW).Filter, 999, 999, 999,
                         "Картотека Материали/Стоки/Продукция!", "", 320, res);
    if (!res.empty())
        edMat.SetText(res);
}

// Loads the card, then the accounts for the kind, then the stock at sDate, and resolves the
// postings only when there is stock. An article that is unknown, lacks an account or has no stock
// is cleared and the focus returned.
void TFmStoki_9723::edMatExit() {
    const std::string code = core::Trim(edMat.Text());
    if (code.empty()) {
        lmat.SetCaption("");
        return;
    }
    const auto refuse = [this](const char* text) {
        ui::ShowPlainMessage(text);
        ClearStock();
        lmat.SetCaption("");
        LMrka.SetCaption("");
        edMat.Clear();
        SetActiveControl(&edMat);
    };
    // AppendLine reads the unit codes from card_ later, so it is kept after this method. Resetting
    // it first keeps the previous article's row from surviving a failed search.
    card_.reset();
    if (!le::FindCardRow("Mat", code, 40, card_) || !card_) {
        refuse("Липсва!");
        return;
    }
    // From here the kind chooses the columns. For 205 the stock account comes from Smetka304 and
    // the sale account from Smetka304_Pr, so one card can serve several kinds.
    const StokiKind& k = StokiKindOf(WWW);
    lmat.SetCaption(le::FieldText(*card_, "Text" + common::CurrentSession().LanguageSuffix));
    rmr = le::FieldText(*card_, "FirstMr");
    LMrka.SetCaption(le::UnitName(rmr));
    rVar = le::FieldText(*card_, k.Scheme);
    rSmetka = le::FieldText(*card_, k.Account);
    rMSmetka = le::FieldText(*card_, k.MAccount);
    rSmetka_pr = le::FieldText(*card_, k.SaleAccount);
    rMSmetka_pr = le::FieldText(*card_, k.SaleMAccount);
    rVar_pr = le::FieldText(*card_, k.SaleScheme);
    // ResolvePostings starts once from each of these accounts, so both must be present. The
    // schemes and the MSmetka values may be empty.
    if (rSmetka.empty() || rSmetka_pr.empty()) {
        ui::ShowPlainMessage("Липсва сметка - при заприхождаване или сметка - при продажба!");
        edMat.Clear();
        SetActiveControl(&edMat);
        return;
    }
    // Fills n_k, n_st and n_c with quantity, value and average price at the accounting date, not
    // today's. n_c is later the price behind SumL.
    ledger::GetMaterialStockOnAccount(core::Trim(edSkld.Text()), code, n_k, sDate, n_st, n_c, WWW);
    const auto& s = common::CurrentSession();
    LKol.SetCaption(Fmt(s.QuantityMask, n_k));
    LSum.SetCaption(Fmt(s.AmountMask, n_st));
    Lcena.SetCaption(Fmt(s.PriceMask, n_c));
    // The colour is set on each lookup, so that the red of an article without stock turns black
    // again for the next one.
    for (ui::Label* l : {&LKol, &LSum, &Lcena}) {
        ui::Font font = l->GetFont();
        font.FontColor = n_k > 0 ? ui::clBlack : ui::clRed;
        l->SetFont(font);
    }
    // Only a positive stock goes on to the postings. Zero or a negative stock is refused, with the
    // figures left in red in the panel.
    if (n_k > 0) {
        ResolvePostings();
        return;
    }
    ui::ShowPlainMessage("Липсва налично количество!");
    edMat.Clear();
    lmat.SetCaption("");
    LMrka.SetCaption("");
    SetActiveControl(&edMat);
}

// Works through the shared PostingContext: the account and known levels go in, the scheme or
// method runs, and the result is read back from the same object. The stock round must be finished
// and copied out before the sale round starts, because both use the same fields.
bool TFmStoki_9723::ResolvePostings() {
    const std::string warehouse = core::Trim(edSkld.Text());
    common::PostingContext& ctx = common::CurrentPostingContext();
    // Levels 1 and 2 are preset with warehouse and article. Levels 3 to 5 are emptied so that
    // nothing stays from an earlier use of the context.
    ctx.Acc = rSmetka;
    ctx.An1 = warehouse;
    ctx.An2 = core::Trim(edMat.Text());
    ctx.An3.clear();
    ctx.An4.clear();
    ctx.An5.clear();
    std::string res;
    // The card's scheme decides when there is one, otherwise AskMethod does. The outcome is taken
    // from ctx, not from res.
    if (!rVar.empty())
        le::ResolveScheme(rVar, res);
    else
        le::AskMethod(res);
    rAn1 = ctx.An1;
    rAn2 = ctx.An2;
    rAn3 = ctx.An3;
    rAn4 = ctx.An4;
    rAn5 = ctx.An5;

    // The sale side is preset with the warehouse only. Level 2 starts empty here, unlike on the
    // stock side.
    ctx.Acc = rSmetka_pr;
    ctx.An1 = warehouse;
    ctx.An2.clear();
    ctx.An3.clear();
    ctx.An4.clear();
    ctx.An5.clear();
    res.clear();
    if (!rVar_pr.empty())
        le::ResolveScheme(rVar_pr, res);
    else
        le::AskMethod(res);
    // On this side the account is read back too, so a scheme or method that changes ctx.Acc
    // replaces the card's sale account. rSmetka stays as the card has it.
    rSmetka_pr = core::Trim(ctx.Acc);
    rAn1_pr = ctx.An1;
    rAn2_pr = ctx.An2;
    rAn3_pr = ctx.An3;
    rAn4_pr = ctx.An4;
    rAn5_pr = ctx.An5;
    return true;
}

// ---- Quantity, client, invoice -----------------------------------------------------------

void TFmStoki_9723::edKolExit() {
    const std::string text = core::Trim(edKol.Text());
    if (text.empty())
        return;
    // Strictly a number: "abc" is refused, not read as 0.
    double qty = 0;
    if (!le::Number(text, qty) || qty == kStokiNoNumber) {
        ui::ShowPlainMessage("Невалиден тип на данните!");
        edKol.SetText("0");
        return;
    }
    const auto& s = common::CurrentSession();
    // The text is put into the session's quantity format, and AppendLine later stores this text.
    // The check below still uses the number as typed.
    edKol.SetText(Fmt(s.QuantityMask, qty));
    // The stock as shown, so that the check sees what the user sees.
    const double shown = core::ParseAmount(core::Trim(LKol.Caption()));
    // With 10 shown, 12 gives -2 and is refused, while 10 gives 0 and passes.
    if ((shown == kStokiNoNumber ? 0 : shown) - qty < 0) {
        ui::ShowPlainMessage("Въведеното количество е по-голямо от наличното!");
        edKol.Clear();
        SetActiveControl(&edKol);
        return;
    }
    // Valued at the average stock price, not a sale price: 3 units at 2.50 make 7.50. AppendLine
    // takes the line's amount from this label.
    SumL.SetCaption(Fmt(s.AmountMask, qty * n_c));
}

void TFmStoki_9723::edCustExit() {
    std::string name;
    // The name is shown only when the code is found. Unlike the warehouse, the client is not
    // forced: this handler neither clears the field nor brings the focus back.
    if (common::KartNoToName("FBDATA", "Klienty", "Text" + common::CurrentSession().LanguageSuffix,
                             core::Trim(edCust.Text()), name, true))
        CustL.SetCaption(name);
}

void TFmStoki_9723::edCustDblClick() {
    std::string res;
    common::ShowHelpList(edCust.Text(), "FBDATA", "Klienty", "Id", "text_text,Addr,DanN", "", "",
                         "", 4, 702, 777, "777. Картотека - Контрагенти",
                         "№ Контрагент#100@Наименование", 320, res);
    if (!res.empty())
        edCust.SetText(res);
    // Setting the text does not leave the field, so the name is looked up here directly.
    edCustExit();
}

// Used by both the invoice check and the appended line, so that the balance checked and the
// account written are the same.
std::string TFmStoki_9723::SettlementAccount() const {
    return StokiParamAccount(StokiKindOf(WWW).Settlement);
}

void TFmStoki_9723::edFaktExit() {
    const std::string invoice = core::Trim(edFakt.Text());
    // The levels are client, invoice, article, in the same order as An1_X, An2_X and An3_X in
    // AppendLine. Change both together, or the check will read another balance than the one the
    // line settles.
    const std::string path = SettlementAccount() + "/" + core::Trim(edCust.Text()) + "/" + invoice +
                             "/" + core::Trim(edMat.Text());
    const double left = ledger::GetAccountQtyAtDate(path, false, false, sDate);
    const double qty = core::ParseAmount(core::Trim(edKol.Text()));
    // With 8 left on the invoice, 5 passes in silence. With 3 left the user is asked: Yes keeps
    // the entry, so this is a warning and not a limit, and any other answer returns to the
    // invoice.
    if (qty == kStokiNoNumber || qty <= left)
        return;
    if (ui::AskYesNo("По фактура без изписване N " + invoice +
                     " няма налично количество. Сигурен ли сте, че искате да продължите?") !=
        ui::mrYes)
        SetActiveControl(&edFakt);
}

void TFmStoki_9723::OkBtnClick() {
    // A click reaches the button without entering it: the entry checks run here too.
    CtrlsFl(OkBtn);
    // CtrlsFl only reports and moves the focus, so the conditions are tested again before closing.
    // rSmetka is empty until edMatExit has read a card, which a typed code alone does not prove.
    if (core::Trim(edSkld.Text()).empty() || core::Trim(edMat.Text()).empty() ||
        core::Trim(edKol.Text()).empty() || rSmetka.empty())
        return;
    // Only closes the dialog; EditIssueByInvoiceLine appends the line afterwards.
    SetModalResult(ui::mrOk);
}

void TFmStoki_9723::SpeedButton1Click() {
    SetModalResult(ui::mrCancel);
}

// Copies what the controls, the posting fields and the card hold, without checking it, so call it
// only after OK. Names without a suffix are the stock side, _Pr the sale side, _X the settlement
// with the client and _Y the account of parameter 39.
void TFmStoki_9723::AppendLine(data::DataSet& lines, int sign) {
    lines.Append();
    SetStokiField(lines, "Skld", core::Trim(edSkld.Text()));
    SetStokiField(lines, "Mat_Usl", core::Trim(edMat.Text()));
    SetStokiField(lines, "Text", lmat.Caption());
    if (card_) {
        SetStokiField(lines, "mrka1", le::FieldText(*card_, "FirstMr"));
        SetStokiField(lines, "mrka2", le::FieldText(*card_, "SecondMr"));
    }
    SetStokiField(lines, "Mrka1T", LMrka.Caption());
    SetStokiField(lines, "Mrka2T", "");
    SetStokiField(lines, "Kol1", core::Trim(edKol.Text()));
    SetStokiField(lines, "Kol2", "0");
    SetStokiField(lines, "Suma", core::Trim(SumL.Caption()));
    SetStokiField(lines, "Smetka", rSmetka);
    SetStokiField(lines, "An1", rAn1);
    SetStokiField(lines, "An2", rAn2);
    SetStokiField(lines, "An3", rAn3);
    SetStokiField(lines, "An4", rAn4);
    SetStokiField(lines, "An5", rAn5);
    SetStokiField(lines, "MSmetka", rMSmetka);
    SetStokiField(lines, "Smetka_Pr", rSmetka_pr);
    SetStokiField(lines, "An1_Pr", rAn1_pr);
    SetStokiField(lines, "An2_Pr", rAn2_pr);
    SetStokiField(lines, "An3_Pr", rAn3_pr);
    SetStokiField(lines, "An4_Pr", rAn4_pr);
    SetStokiField(lines, "An5_Pr", rAn5_pr);
    SetStokiField(lines, "MSmetka_Pr", rMSmetka_pr);
    // The settlement path: client, invoice, article. The levels not used are written as "0", not
    // left empty.
    SetStokiField(lines, "Smetka_X", SettlementAccount());
    SetStokiField(lines, "An1_X", core::Trim(edCust.Text()));
    SetStokiField(lines, "An2_X", core::Trim(edFakt.Text()));
    SetStokiField(lines, "An3_X", core::Trim(edMat.Text()));
    SetStokiField(lines, "An4_X", "0");
    SetStokiField(lines, "An5_X", "0");
    SetStokiField(lines, "Smetka_Y", StokiParamAccount(kStokiCorrection));
    // This account carries no client, invoice or article, so its five levels are "0".
    for (const char* level : {"An1_Y", "An2_Y", "An3_Y", "An4_Y", "An5_Y"})
        SetStokiField(lines, level, "0");
    SetStokiField(lines, "Sign", std::to_string(sign));
    SetStokiField(lines, "Wath", std::to_string(WWW));
    lines.Post();
}

bool EditIssueByInvoiceLine(int Sign, data::DataSet& Lines, int Kind, core::DateTime SDate,
                            bool Append, const std::string& Warehouse) {
    auto dlg = ui::MakeForm<TFmStoki_9723>();
    // Kind, date and warehouse must be set before ShowModal: FormShow reads WWW and edSkld, and
    // the article's stock is taken at sDate.
    dlg->WWW = Kind;
    dlg->sDate = SDate;
    dlg->edSkld.SetText(Warehouse);
    // Setting the text raises no exit, so the handler is called directly. It shows the warehouse
    // name, or reports and clears an unknown code before the dialog opens.
    dlg->edSkldExit();
    // With Append false the dialog can still be used to look up stock, but even OK leaves Lines
    // untouched and returns false.
    if (dlg->ShowModal() != ui::mrOk || !Append)
        return false;
    dlg->AppendLine(Lines, Sign);
    return true;
}

} // namespace warehouse
