// The issue request's line dialog: the article, its stock less the document's own lines, the
// quantity and value, the stock and expense sides of the line and its store on OK.
#include "warehouse/requests/TIskaneFormRed.h"

#include <initializer_list>

#include "catalogs/StockLookup.h"
#include "catalogs/TAltHLPFrm.h"
#include "common/ClientSession.h"
#include "common/ExtraCodes.h"
#include "common/HelpList.h"
#include "common/KeyboardHelpers.h"
#include "common/NumberHelpers.h"
#include "documents/LineEntry.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/ReentryGuard.h"
#include "warehouse/DocumentLimits.h"
#include "warehouse/requests/IssueExpenseSide.h"
#include "warehouse/requests/IssueRequestFields.h"
#include "warehouse/transfers/TPremFormRed.h"
#include "warehouse/transfers/TransferRules.h"
#include "warehouse/transfers/TransferSave.h"

namespace warehouse {

namespace {

// Used both as the length limit of Edit1 and as the width passed to FindCardRow, so the field
// accepts no code longer than the lookup works with.
constexpr int kArticleCodeLength = 40;

using documents::line_entry::AmountMask;
using documents::line_entry::FieldText;
using documents::line_entry::PriceMask;
using documents::line_entry::QuantityMask;

// The strict number of a field; nullopt when it is none.
std::optional<double> NumberOf(const std::string& text) {
    // Returning nullopt keeps a text that is no number apart from a real 0, which the callers
    // accept as a value.
    double v = 0;
    if (!documents::line_entry::Number(core::Trim(text), v))
        return std::nullopt;
    return v;
}

// A field holding only spaces counts as blank, so OK reports it as missing and not as a wrong
// number.
bool Blank(const ui::Edit& e) {
    return core::Trim(e.Text()).empty();
}

} // namespace

TIskaneFormRed::TIskaneFormRed(ui::Component* owner) : ui::Form(owner, "IskaneFormRed") {
    SetCaption("Материал");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetBounds(0, 0, 440, 250);
    // The form has to see key presses before the focused control does, because FormKeyPress turns
    // Enter into a move to the next field.
    SetKeyPreview(true);
    Label1.SetBounds(10, 8, 300, 18);
    ui::Font bold = Label1.GetFont();
    bold.Bold = true;
    Label1.SetFont(bold);
    Label9.SetCaption("Код");
    Label9.SetBounds(10, 34, 80, 18);
    Edit1.SetBounds(95, 32, 150, 22);
    Edit1.SetMaxLength(kArticleCodeLength);
    Label2.SetBounds(10, 58, 420, 18);
    Label3.SetCaption("Мярка");
    Label3.SetBounds(250, 34, 50, 18);
    Label4.SetBounds(302, 34, 120, 18);
    Label5.SetCaption("Цена");
    Label5.SetBounds(250, 84, 50, 18);
    Label6.SetBounds(302, 84, 120, 18);
    Label7.SetCaption("Количество");
    Label7.SetBounds(10, 84, 80, 18);
    Edit2.SetBounds(95, 82, 110, 22);
    Label8.SetCaption("Стойност");
    Label8.SetBounds(10, 110, 80, 18);
    Edit3.SetBounds(95, 108, 110, 22);
    for (ui::Edit* e : {&Edit2, &Edit3})
        e->SetMaxLength(kIssueCodeLength);
    Panel1.SetBounds(10, 138, 420, 44);
    // The stock panel stays hidden until Edit1Exit has found a card, so no figures show without an
    // article.
    Panel1.Hide();
    Label10.SetCaption("Складова наличност :");
    Label10.SetBounds(4, 2, 150, 16);
    Label11.SetCaption("Количество :");
    Label11.SetBounds(4, 22, 90, 16);
    LBNalKol.SetBounds(96, 22, 100, 16);
    Label12.SetCaption("Стойност     :");
    Label12.SetBounds(200, 22, 90, 16);
    Label13.SetBounds(292, 22, 100, 16);
    for (ui::Label* l : {&LBNalKol, &Label13}) {
        ui::Font f = l->GetFont();
        f.FontColor = ui::clBlue;
        l->SetFont(f);
    }
    BarcodeP.SetBounds(250, 56, 180, 24);
    BarcodeP.Hide();
    BarcodeL.SetCaption("БАРКОД:");
    BarcodeL.SetBounds(2, 2, 176, 18);
    BitBtn1.SetCaption("ОК");
    BitBtn1.SetBounds(120, 200, 90, 28);
    BitBtn2.SetCaption("Отказ");
    BitBtn2.SetBounds(220, 200, 90, 28);
    BitBtn2.SetCancel(true);
    BitBtn2.SetModalResult(ui::mrCancel);
    // The value is typed only where the setting allows it.
    const bool editable = Flag(4, 702, 800, 11);
    // A read-only Edit3 still receives its text from Edit3Enter. The user therefore passes through
    // the field even when typing is not allowed, and OK refuses a blank value.
    Edit3.SetReadOnly(!editable);
    Edit3.SetColor(editable ? ui::clWhite : ui::clBtnFace);

    // The exit handlers show messages and move the focus, which can raise another exit event while
    // the first is still running. The wrapper shares inExit_ among the three fields and drops such
    // a nested call, so one wrong entry does not set off a chain of messages.
    auto exit = [this](void (TIskaneFormRed::*f)()) {
        return [this, f](ui::Component&) {
            const ui::ReentryGuard reset(inExit_);
            if (reset.Again())
                return;
            (this->*f)();
        };
    };
    OnShow = [this](ui::Component&) { FormShow(); };
    OnKeyPress = [this](ui::Component&, char32_t& key) { FormKeyPress(key); };
    Edit1.OnExit = exit(&TIskaneFormRed::Edit1Exit);
    Edit1.OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) { Edit1KeyDown(key); };
    Edit1.OnDblClick = [this](ui::Component&) { Edit1DblClick(); };
    Edit2.OnExit = exit(&TIskaneFormRed::Edit2Exit);
    Edit2.OnKeyPress = [this](ui::Component&, char32_t& key) { Edit2KeyPress(key); };
    Edit3.OnEnter = [this](ui::Component&) { Edit3Enter(); };
    Edit3.OnExit = exit(&TIskaneFormRed::Edit3Exit);
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
}

TIskaneFormRed::~TIskaneFormRed() = default;

void TIskaneFormRed::FormShow() {
    Panel1.Hide();
    SetActiveControl(&Edit1);
}

void TIskaneFormRed::FormKeyPress(char32_t& key) {
    common::EnterAsTab(*this, key);
}

// ---- The article ----

bool TIskaneFormRed::ResolveStockSide(data::MemTable& card) {
    // Fills the shared posting context with the account, the warehouse and the article, lets the
    // scheme complete it, and copies the result into stockPath_. On failure stockPath_ keeps its
    // former content, so it may be read only while stockSideKnown_ is true.
    const int kind = Doc.Kind;
    std::string account, scheme;
    // Semi-products take the account handed over by the issue window and a fixed scheme. The other
    // kinds read both from the card, through field names chosen by the kind. A kind with no such
    // field leaves the account empty and the article is refused.
    if (kind == kIssueSemiProductKind) {
        account = Doc.SemiProductAccount;
        scheme = "FIX";
    } else if (const char* field = KindAccountField(kind)) {
        account = FieldText(card, field);
        scheme = FieldText(card, KindVariantField(kind));
    }
    if (account.empty())
        return false;
    // p refers to the context shared through common, not to a copy. Levels 3 to 5 are cleared so
    // that nothing left by an earlier article gets into this path.
    auto& p = common::CurrentPostingContext();
    p.Acc = account;
    p.An1 = Doc.Warehouse;
    p.An2 = core::Trim(Edit1.Text());
    p.An3.clear();
    p.An4.clear();
    p.An5.clear();
    std::string res;
    if (!scheme.empty())
        documents::line_entry::ResolveScheme(scheme, res);
    else
        documents::line_entry::AskMethod(res);
    if (res.empty() || p.Acc.empty())
        return false;
    // The levels are read back only after the scheme has run, because it works on the same
    // context. Index 0 is the account and 1 to 5 are the levels, the order BitBtn1Click relies on
    // when it writes the line.
    const std::string* levels[] = {&p.Acc, &p.An1, &p.An2, &p.An3, &p.An4, &p.An5};
    for (std::size_t i = 0; i < 6; ++i)
        stockPath_[i] = *levels[i];
    return true;
}

// Translates the code if needed, finds the card, resolves the stock side and then works out what
// is still available. Each step uses the result of the one before it, so the order matters.
void TIskaneFormRed::Edit1Exit() {
    std::string code = core::Trim(Edit1.Text());
    // Cleared before any check, so every early return leaves OK refusing the line until an article
    // has been resolved again.
    stockSideKnown_ = false;
    if (code.empty()) {
        SetActiveControl(&Edit1);
        ui::ShowPlainMessage("Липсва номер на материал");
        return;
    }
    Label2.SetCaption("");
    Label4.SetCaption("");
    auto& session = common::CurrentSession();
    if (ExtendedCodes() && session.Nastr_4_802_880_850) {
        std::string translated;
        if (common::TranslateExtendMatCode(code, translated) && !translated.empty()) {
            BarcodeP.Show();
            BarcodeL.SetCaption(code);
            // The translated code replaces the typed one in the variable and in the field, because
            // OK reads Edit1 again. The text originally entered remains visible in BarcodeL.
            code = translated;
            Edit1.SetText(code);
        } else {
            BarcodeP.Hide();
        }
        // Here the quantity is preset to 1 and the focus goes on to Edit2 before the card has been
        // looked up. If the lookup below fails, the focus is brought back to Edit1.
        if (Flag(4, 802, 880, 851)) {
            Edit2.SetText("1");
            SetActiveControl(&Edit2);
        }
    }
    std::unique_ptr<data::MemTable> card;
    if (!documents::line_entry::FindCardRow("Mat", code, kArticleCodeLength, card)) {
        ui::ShowPlainMessage("Няма такъв материал!");
        SetActiveControl(&Edit1);
        return;
    }
    Label2.SetCaption(FieldText(*card, "Text_Text"));
    Panel1.Show();
    Label4.SetCaption(documents::line_entry::UnitName(FieldText(*card, "FirstMr")));
    // Keeps a card without the Msmetka field apart from one where it is empty. In the first case
    // OK leaves Mej_smetka of the line untouched, in the second it writes the empty text.
    intermediateKnown_ = card->FindField("Msmetka") != nullptr;
    intermediate_ = intermediateKnown_ ? FieldText(*card, "Msmetka") : std::string();
    stockSideKnown_ = ResolveStockSide(*card);
    // The stock of the path at the accounting date less the document's own lines.
    double q = 0, v = 0, price = 0;
    // TransferStock() may hold no function. Then, or when the stock side is unknown, the three
    // figures stay 0 and nothing counts as available.
    if (stockSideKnown_ && TransferStock()) {
        std::string path = stockPath_[0];
        for (std::size_t i = 1; i < 6; ++i)
            path += "/" + (stockPath_[i].empty() ? std::string("*") : stockPath_[i]);
        // An accounting date that cannot be read is replaced by today's date for the stock query.
        const auto date = core::TryStrToDate(core::Trim(Doc.AccountingDate));
        TransferStock()(path, date.value_or(core::Date()), q, v, price);
    }
    LimitAmounts taken;
    if (Doc.Limits != nullptr)
        taken = TakenByDocument(*Doc.Limits, {Doc.Warehouse, code, Doc.Kind});
    // The document's own lines are deducted here, so a stock of 10 with 4 already taken leaves 6.
    // AcceptQuantity checks against this figure, and Edit3Enter uses availableValue_ when all of
    // it is taken.
    NalKol = q - common::RoundUpByMask(QuantityMask(), taken.Kol);
    availableValue_ = v - taken.Sum;
    // These captions are also data. Edit3Enter and BitBtn1Click read the price back from Label6,
    // and LBNalKol is compared with the typed quantity, so their format must stay readable as a
    // number.
    Label6.SetCaption(Fmt(PriceMask(), price));
    LBNalKol.SetCaption(Fmt(QuantityMask(), NalKol));
    Label13.SetCaption(Fmt(AmountMask(), availableValue_));
    // The hook runs last, when the stock figures are already set, so a derived dialog can use them
    // and still refuse the article.
    if (!AfterArticle(*card))
        SetActiveControl(&Edit1);
}

void TIskaneFormRed::Edit1KeyDown(int& key) {
    if (key == ui::VK_F9) {
        // Setting the key to 0 marks it as handled, so the edit does not process it further. The
        // other two keys do the same.
        key = 0;
        catalogs::StockAvailabilityRequest r;
        static const char* const kinds[] = {"M", "S", "GP"};
        const int kind = Doc.Kind;
        // The letters cover kinds 0 to 2 only, and the range check keeps the index inside the
        // array. Semi-products are looked up by their account instead of a letter.
        if (kind >= 0 && kind <= 2)
            r.Kind = kinds[kind];
        else if (kind == kIssueSemiProductKind)
            r.Kind = Doc.SemiProductAccount;
        const auto date = core::TryStrToDate(core::Trim(Doc.AccountingDate));
        const auto d = core::DecodeDate(date.value_or(core::Date()));
        r.Year = d.year;
        r.Month = d.month;
        r.Warehouse = Doc.Warehouse;
        r.Alias = CardAlias();
        std::string name;
        const std::string code = catalogs::ShowStockLookup(r, core::Trim(Edit1.Text()), name);
        if (code.empty()) {
            Warn("Няма  данни за справката!\r\n(отговарящи на посочените критерии)");
            return;
        }
        // Only the code and the name are filled in here. Moving the focus to Edit2 leaves Edit1,
        // and its exit handler then loads the card and the stock.
        Edit1.SetText(code);
        Label2.SetCaption(name);
        SetActiveControl(&Edit2);
    } else if (key == ui::VK_F10) {
        key = 0;
        Edit1DblClick();
    } else if (key == ui::VK_F11) {
        key = 0;
        auto alt = ui::MakeForm<catalogs::TAltHLPFrm>();
        alt->SetCaption("Търсене по алтернативен код");
        // The code is taken only after OK and only when the table is open and has a row. The focus
        // stays in Edit1, so the article is looked up when the user leaves the field.
        if (alt->ShowModal() == ui::mrOk && alt->MatTB.Active() && !alt->MatTB.IsEmpty())
            Edit1.SetText(FieldText(alt->MatTB, "ID"));
    }
}

void TIskaneFormRed::Edit1DblClick() {
    std::string result;
    common::ShowHelpList(core::Trim(Edit1.Text()), "FBDATA", "mat", "Id", "Text_Text", "", "", "",
                         4, 702, 755, "755. Картотека - материали и стоки",
                         "Означение#150@Наименование#500", 320, result);
    // An empty result means nothing was chosen, and the code already typed is kept.
    if (result.empty())
        return;
    Edit1.SetText(result);
    SetActiveControl(&Edit2);
}

// ---- Quantity and value ----

bool TIskaneFormRed::AcceptQuantity() {
    // Parses, rounds, checks against the stock and writes the accepted quantity back in the mask's
    // format. On refusal the focus returns to Edit2 and the typed text stays for correction.
    const auto typed = NumberOf(Edit2.Text());
    if (!typed) {
        ui::ShowPlainMessage(NotANumber("Количество"));
        SetActiveControl(&Edit2);
        return false;
    }
    // Rounding comes before the stock check, so the quantity compared is the one that will be
    // shown and not the raw entry.
    const double q = RoundsQuantityUp() ? common::RoundUpByMask(QuantityMask(), *typed) : *typed;
    const int kind = Doc.Kind;
    // Only kinds 0 to 2 can be exempt from the stock check. Semi-products are held to the
    // available quantity whatever the exempt set contains.
    const bool belowZeroAllowed = kind >= 0 && kind <= 2 && StockCheckExemptKinds().count(kind);
    // The small tolerance absorbs floating-point error. A stock of 0.3 less 0.2 taken is stored as
    // 0.09999999999999998, and without it a typed 0.1 would be refused.
    if (q > NalKol + 1e-9 && !belowZeroAllowed) {
        // The article is part of the remembered text, so refusing 5 of one article does not
        // silence the message for 5 of another.
        const std::string typed = core::Trim(Edit2.Text()) + "@" + core::Trim(Edit1.Text());
        if (typed != refusedQuantity_)
            ui::ShowMessageDialog("Наличното количество е по-малко!", ui::mtError, kCaption,
                                  {ui::mbOK});
        refusedQuantity_ = typed;
        SetActiveControl(&Edit2);
        return false;
    }
    // Forgetting the refusal after an accepted quantity lets the message appear again if the
    // refused one is typed later.
    refusedQuantity_.clear();
    Edit2.SetText(Fmt(QuantityMask(), q));
    AfterQuantity(q);
    return true;
}

void TIskaneFormRed::Edit2Exit() {
    AcceptQuantity();
}

void TIskaneFormRed::Edit2KeyPress(char32_t& key) {
    // A plus sign fills in the whole available quantity. The key is then cleared so that the sign
    // itself does not end up in the field.
    if (key != U'+')
        return;
    key = 0;
    Edit2.SetText(LBNalKol.Caption());
}

void TIskaneFormRed::Edit3Enter() {
    // The value is worked out anew each time the field is entered, so it follows a changed
    // quantity. If the quantity or the price is missing or no number, the text stays as it is.
    const auto q = NumberOf(Edit2.Text());
    const auto price = NumberOf(Label6.Caption());
    if (!q || !price || Blank(Edit2) || core::Trim(Label6.Caption()).empty())
        return;
    // Taking all the stock takes all its value.
    const double value =
        Fmt(QuantityMask(), *q) == core::Trim(LBNalKol.Caption()) ? availableValue_ : *q * *price;
    // With 3 pieces worth 10.00 at a price of 3.33, the product would be 9.99 and leave 0.01 on an
    // empty stock. Taking all 3 therefore gives 10.00, while 2 pieces give 6.66.
    Edit3.SetText(Fmt(AmountMask(), value));
    if (!Edit3.ReadOnly())
        Edit3.SelectAll();
}

void TIskaneFormRed::Edit3Exit() {
    const auto v = NumberOf(Edit3.Text());
    if (!v) {
        ui::ShowPlainMessage(NotANumber("Стойност"));
        SetActiveControl(&Edit3);
        return;
    }
    Edit3.SetText(Fmt(AmountMask(), *v));
}

// ---- OK ----

void TIskaneFormRed::BitBtn1Click() {
    // The lines, the totals and both cost code pointers must be set by the issue window before
    // showing. If one is missing, OK does nothing and the dialog stays open.
    if (Doc.Lines == nullptr || Doc.Limits == nullptr || Doc.CostCode == nullptr ||
        Doc.CostCodeVariant == nullptr)
        return;
    // Blank fields are tested before parsing, so a missing entry gets its own message and not the
    // one for a wrong number.
    if (Blank(Edit2)) {
        ui::ShowPlainMessage("Липсва количество!");
        SetActiveControl(&Edit2);
        return;
    }
    if (Blank(Edit3)) {
        ui::ShowPlainMessage("Липсва стойност!");
        SetActiveControl(&Edit3);
        return;
    }
    const auto q = NumberOf(Edit2.Text());
    if (!q) {
        ui::ShowPlainMessage(NotANumber("Количество"));
        SetActiveControl(&Edit2);
        return;
    }
    const auto v = NumberOf(Edit3.Text());
    if (!v) {
        ui::ShowPlainMessage(NotANumber("Стойност"));
        SetActiveControl(&Edit3);
        return;
    }
    const std::string code = core::Trim(Edit1.Text());
    // A line whose stock account or scheme did not resolve, or whose cost code gives no
    // expense account, is not taken.
    if (code.empty() || !stockSideKnown_) {
        // A code that was not found also ends here, because Edit1Exit clears stockSideKnown_
        // before looking for the card.
        ui::ShowPlainMessage("Липсва сметка ");
        SetActiveControl(&Edit1);
        return;
    }
    // The expense side is resolved on a copy of the posting. It is written back only once an
    // expense account is there, so a refused line leaves the window's posting as it was.
    CostCodePosting kp = *Doc.CostCode;
    const ExpenseLine line{code, Doc.Unit, Doc.Customer, NNed == kSamplesIssueDoc};
    const ExpenseSide expense = ResolveExpenseSide(kp, *Doc.CostCodeVariant, line, Rule());
    if (expense.Path[0].empty()) {
        ui::ShowPlainMessage("Липсва сметка ");
        SetActiveControl(&Edit1);
        return;
    }
    *Doc.CostCode = kp;
    data::MemTable& t = *Doc.Lines;
    // A table that is only browsing is put into edit mode for its current row. If the row is
    // already being inserted or edited, that state is kept, so the same code stores new and
    // changed lines.
    if (t.State() == data::DataSetState::Browse)
        t.Edit();
    t.FieldByName("MatORstok").SetAsInteger(Doc.Kind);
    t.FieldByName("MatNo").SetAsString(code);
    t.FieldByName("MatDesc").SetAsString(Label2.Caption());
    t.FieldByName("Mesure").SetAsString(Label4.Caption());
    // The stored price is the one shown, already formatted by the price mask. A caption that
    // cannot be read gives 0.
    t.FieldByName("Price").SetAsFloat(NumberOf(Label6.Caption()).value_or(0));
    t.FieldByName("Amount").SetAsFloat(*q);
    t.FieldByName("Value").SetAsFloat(*v);
    static const char* const stock[] = {"Smetka", "AN1", "AN2", "AN3", "AN4", "AN5"};
    static const char* const costs[] = {"Smetka60", "AN1_60", "AN2_60",
                                        "AN3_60",   "AN4_60", "AN5_60"};
    // Both name lists follow the order of the paths, account first and then levels 1 to 5, so one
    // index fills the stock and the expense side together.
    for (std::size_t i = 0; i < 6; ++i) {
        t.FieldByName(stock[i]).SetAsString(stockPath_[i]);
        t.FieldByName(costs[i]).SetAsString(expense.Path[i]);
    }
    if (intermediateKnown_)
        t.FieldByName("Mej_smetka").SetAsString(intermediate_);
    t.FieldByName("Mej_smetka60").SetAsString(expense.Carried);
    t.FieldByName("Part").SetAsString("");
    // Called after the common fields, so a derived dialog can replace them, and before Post, so
    // its values are stored in the same row.
    WriteExtra(t);
    t.Post();
    // The key is the one Edit1Exit uses to find what the document has taken. After a line of 4
    // from a stock of 10, the next line for the same article is offered 6.
    ChangeLimits(*Doc.Limits, {Doc.Warehouse, code, Doc.Kind}, {*q, *v}, LimitChange::Confirm);
    // Set only after the line and its totals are stored. Each refusal above returns without it, so
    // the dialog stays open for correction.
    SetModalResult(ui::mrOk);
}

} // namespace warehouse
