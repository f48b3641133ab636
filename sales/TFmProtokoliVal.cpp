// The chooser of consigned goods.
#include "sales/TFmProtokoliVal.h"

#include <cmath>
#include <optional>
#include <string>

#include "common/ClientSession.h"
#include "common/DataSetHelpers.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/PostingContext.h"
#include "common/PostingSchemes.h"
#include "common/Tokens.h"
#include "common/WorkSession.h"
#include "documents/DocumentProcedures.h"
#include "ledger/AccountLookups.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"

namespace sales {

// File-local helpers, named apart from the other sources of the unity batch.
namespace consigned_goods_chooser {
namespace {

// Lets the user pick rows of one protocol from the temporary table TempProt and prepares them for
// sale. Leaving the number field opens the table filtered to that protocol and fills in the rates;
// leaving the new rate with a valid value unlocks the grid. In the grid, rows are marked and given
// a quantity or a price, all written straight back into TempProt. Marking may also resolve the
// correspondent account through the shared posting context. ProtTb with its current row is the
// state that nearly every handler works on, so each checks that it is open first.
constexpr const char* kCaption = "PELVA '98";
constexpr const char* kPromptCaption = "Продажба по протокол";
constexpr int kConsignedGoodsInvoice = 9712;

std::string Mask(const std::string& mask, const char* fallback) {
    return mask.empty() ? std::string(fallback) : mask;
}

std::string RateText(double rate) {
    return core::FormatFloat(Mask(common::CurrentSession().RateMask, "#,##0.00000"), rate);
}

std::string FieldText(data::DataSet& ds, const char* name) {
    const data::Field* f = ds.FindField(name);
    return f == nullptr || f->IsNull() ? std::string() : core::Trim(f->AsString());
}

double FieldNumber(data::DataSet& ds, const char* name) {
    const data::Field* f = ds.FindField(name);
    return f == nullptr || f->IsNull() ? 0 : f->AsFloat();
}

// A parameter account of the operations; empty when the firm has none.
std::string OperationAccount(int code) {
    std::string account;
    // The account comes back through the second argument; both an empty text and "0" count as no
    // account, which lets callers test for emptiness alone.
    documents::GetParamAccountLocal(code, account);
    account = core::Trim(account);
    return account == "0" ? std::string() : account;
}

// A typed number: nothing for a text that is no number.
std::optional<double> TypedNumber(const std::string& text) {
    const std::string t = core::Trim(text);
    const auto d = core::TryStrToFloat(t);
    // Infinities and NaN are refused along with text that does not parse, so they cannot reach the
    // quantity or price fields.
    if (!d || !std::isfinite(*d))
        return std::nullopt;
    return *d;
}

void Warn(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, kCaption, {ui::mbOK});
}

} // namespace
} // namespace consigned_goods_chooser

namespace cgc = consigned_goods_chooser;

TFmProtokoliVal::TFmProtokoliVal(ui::Component* owner) : ui::Form(owner, "FmProtokoliVal") {
    BuildControls();
    OnShow = [this](ui::Component&) { FormShow(); };
    OnKeyPress = [this](ui::Component&, char32_t& key) { FormKeyPress(key); };
    OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState shift) { FormKeyUp(key, shift); };
    NProtE.OnExit = [this](ui::Component&) { NProtEExit(); };
    NProtE.OnDblClick = [this](ui::Component&) { NProtEDblClick(); };
    NProtE.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) { NProtEKeyUp(key); };
    OldValE.OnExit = [this](ui::Component&) { OldValEExit(); };
    NewValE.OnExit = [this](ui::Component&) { NewValEExit(); };
    CBMark.OnExit = [this](ui::Component&) { CBMarkExit(); };
    MK.OnClick = [this](ui::Component&) { MKClick(); };
    N1.OnClick = [this](ui::Component&) { N1Click(); };
    btnAll.OnClick = [this](ui::Component&) { btnAllClick(); };
    SpeedButton1.OnClick = [this](ui::Component&) { SpeedButton1Click(); };
}

TFmProtokoliVal::~TFmProtokoliVal() {
    // The grid points at the table that ProtTb owns, so it has to let go before that table is
    // destroyed.
    DBCtrlGrid1.SetDataSet(nullptr);
}

void TFmProtokoliVal::BuildControls() {
    SetCaption("Работа с протоколи - Клиент ( ...........)");
    SetBounds(0, 0, 640, 420);
    // The form's own key handlers depend on this: without it, keys typed in the edits would not
    // reach FormKeyPress and FormKeyUp.
    SetKeyPreview(true);
    Label1.SetCaption("N протокол:");
    Label1.SetBounds(8, 12, 80, 16);
    NProtE.SetBounds(90, 8, 120, 22);
    NProtE.SetMaxLength(20);
    ValPanel.SetBounds(220, 4, 410, 52);
    Label2.SetCaption("Вид валута");
    Label2.SetBounds(4, 4, 80, 16);
    ValT.SetBounds(4, 26, 120, 16);
    Label3.SetCaption("Нов валутен курс");
    Label3.SetBounds(130, 4, 130, 16);
    NewValE.SetBounds(130, 24, 120, 22);
    Label4.SetCaption("Стар валутен курс");
    Label4.SetBounds(270, 4, 130, 16);
    OldValE.SetBounds(270, 24, 120, 22);
    DBCtrlGrid1.SetBounds(8, 64, 620, 270);
    DBCtrlGrid1.AddColumn("Stoka", "Код", 80);
    DBCtrlGrid1.AddColumn("Kol", "Количество", 90);
    DBCtrlGrid1.AddColumn("ValCena", "Ед. цена", 90);
    DBCtrlGrid1.AddColumn("Smetka_pr", "Сметка", 80);
    DBCtrlGrid1.AddColumn("Mark_fl", "", 30);
    CBMark.SetCaption("");
    CBMark.SetBounds(600, 340, 20, 20);
    MK.SetCaption("Количество ...");
    N1.SetCaption("Левова единична цена ...");
    PopupMenu1.Items().Add(MK);
    PopupMenu1.Items().Add(N1);
    DBCtrlGrid1.SetPopupMenu(&PopupMenu1);
    OKBtn.SetCaption("OK");
    OKBtn.SetBounds(380, 370, 110, 30);
    OKBtn.SetModalResult(ui::mrOk);
    SpeedButton1.SetCaption("Изход");
    SpeedButton1.SetBounds(500, 370, 110, 30);
    btnAll.SetCaption("Всички");
    btnAll.SetBounds(8, 370, 110, 30);
    // The button starts hidden, but its handler is also reached with Shift+A through FormKeyUp.
    btnAll.SetVisible(false);
}

void TFmProtokoliVal::FormShow() {
    // The grid stays locked until a protocol is loaded and its new rate accepted, so no row can be
    // worked on before Val_K is settled.
    DBCtrlGrid1.SetEnabled(false);
    // For this invoice the old rate is only shown; NProtEExit then finds the field disabled and
    // moves the focus to the new rate instead.
    if (SNOMER == cgc::kConsignedGoodsInvoice)
        OldValE.SetEnabled(false);
}

void TFmProtokoliVal::FormKeyPress(char32_t& key) {
    common::EnterAsTab(*this, key);
}

void TFmProtokoliVal::FormKeyUp(int& key, ui::ShiftState shift) {
    if ((key == 'A' || key == 'a') && (shift & ui::ssShift) != 0 && ProtTb && ProtTb->Active() &&
        DBCtrlGrid1.Enabled()) {
        key = 0;
        btnAllClick();
    }
}

// ---- The protocol ---------------------------------------------------------------------------

void TFmProtokoliVal::NProtEDblClick() {
    auto& session = common::WorkSession();
    try {
        // The pick list's copy of the balances: one row per key, a later row updating it.
        std::unique_ptr<data::Table> picks;
        common::CreateTempTable(picks, "HProt", "HProt", false);
        if (!picks)
            return;
        picks->Close();
        data::Table source(session, "Temp", "TempProt");
        // The copy goes by column position, so HProt and TempProt must keep the same columns in
        // the same order.
        if (source.Exists())
            session.Db().Execute("INSERT OR REPLACE INTO temp.HProt SELECT * FROM temp.TempProt");
    } catch (const std::exception& e) {
        cgc::Warn(e.what());
        return;
    }
    std::string res;
    common::ShowHelpList(NProtE.Text(), "Temp", "HProt", "NProt", "NProt", "", "", "", 0, 0, 0, "",
                         "", 320, res);
    NProtE.SetText(res);
    // Setting the text does not load anything, so the exit handler is called directly to open the
    // protocol just picked.
    NProtEExit();
}

void TFmProtokoliVal::NProtEKeyUp(int& key) {
    if (key == ui::VK_F10) {
        key = 0;
        NProtEDblClick();
    }
}

void TFmProtokoliVal::NProtEExit() {
    // Moving the focus on leaves the number again: that exit has nothing more to do.
    if (inProtExit_)
        return;
    // The SetFocus calls further down can fire this exit again while it is still running. The
    // guard object clears the flag on every way out, the early return and exceptions included; a
    // flag left set would make all later exits do nothing.
    inProtExit_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{inProtExit_};
    // The grid is locked and detached before the old table is closed and replaced, so it never
    // shows or edits rows of a table that is going away.
    DBCtrlGrid1.SetEnabled(false);
    DBCtrlGrid1.SetDataSet(nullptr);
    if (ProtTb)
        ProtTb->Close();
    protocol_ = core::Trim(NProtE.Text());
    ProtTb = std::make_unique<data::Table>(common::WorkSession(), "Temp", "TempProt");
    // The protocol number is compared as a value, never read as filter text.
    ProtTb->OnFilterRecord = [this](data::DataSet& ds) {
        return cgc::FieldText(ds, "NProt") == protocol_;
    };
    ProtTb->SetFiltered(true);
    bool found = false;
    // An empty number counts as not found without opening the table, and ends in the same warning
    // with the focus put back on the field.
    if (!protocol_.empty() && ProtTb->Exists()) {
        ProtTb->Open();
        ProtTb->First();
        found = !ProtTb->IsEmpty();
    }
    if (!found) {
        ui::ShowMessageDialog("Не съществува протокол N " + protocol_ + "?", ui::mtWarning,
                              cgc::kCaption, {ui::mbOK});
        ProtTb->Close();
        NProtE.SetFocus();
        return;
    }
    // The check box shows the current row's mark.
    ProtTb->AfterScroll = [this](data::DataSet& ds) {
        CBMark.SetChecked(ds.FindField("Mark_fl") && ds.FieldByName("Mark_fl").AsBoolean());
    };
    CBMark.SetChecked(ProtTb->FieldByName("Mark_fl").AsBoolean());
    DBCtrlGrid1.SetDataSet(ProtTb.get());
    // The currency and the old rate are read from the first row and shown for the whole protocol,
    // which relies on all its rows sharing them.
    const std::string currency = cgc::FieldText(*ProtTb, "WidVal");
    std::string name;
    common::KartNoToName("DBKart", "Wid_Valuta", "SText", currency, name, true);
    ValT.SetCaption(name);
    // The rate is 1 unless the lookup puts another value in its place.
    double rate = 1;
    ledger::GetCurrencyRate(currency, rate, chDate);
    Val_K = rate;
    NewValE.SetText(cgc::RateText(Val_K));
    OldValE.SetText(cgc::RateText(cgc::FieldNumber(*ProtTb, "VKurs")));
    // The focus goes to the first rate field that can be edited, whose exit continues the
    // sequence. With both disabled no rate exit would come to unlock the grid, so it is unlocked
    // here.
    if (OldValE.Enabled()) {
        OldValE.SetFocus();
    } else if (NewValE.Enabled()) {
        NewValE.SetFocus();
    } else {
        DBCtrlGrid1.SetEnabled(true);
        DBCtrlGrid1.SetFocus();
    }
}

// ---- Rates ---------------------------------------------------------------------------------

bool TFmProtokoliVal::RateExit(ui::Edit& edit) {
    const double v = core::ParseAmount(core::Trim(edit.Text()));
    // Zero is refused as well as unreadable text. On refusal the field is emptied and takes the
    // focus back; on success the text is rewritten in the rate mask, so callers read the rounded
    // value.
    if (v != 0 && v != core::kNotANumber && std::isfinite(v)) {
        edit.SetText(cgc::RateText(v));
        return true;
    }
    edit.Clear();
    cgc::Warn("Некоректно въведен валутен курс");
    edit.SetFocus();
    return false;
}

void TFmProtokoliVal::OldValEExit() {
    // The old rate is only checked and reformatted; no member keeps it, so the edit's text is its
    // one copy here.
    RateExit(OldValE);
}

void TFmProtokoliVal::NewValEExit() {
    if (!RateExit(NewValE))
        return;
    // The rate is taken from the reformatted text, so it agrees with what is shown: under the
    // fallback mask a typed 1.955831 becomes 1.95583. Until this exit, Val_K holds the unrounded
    // rate from the lookup.
    Val_K = core::ParseAmount(core::Trim(NewValE.Text()));
    if (ProtTb && ProtTb->Active())
        DBCtrlGrid1.SetEnabled(true);
}

// ---- Marking -------------------------------------------------------------------------------

void TFmProtokoliVal::CBMarkExit() {
    if (!ProtTb || !ProtTb->Active() || ProtTb->IsEmpty())
        return;
    if (!CBMark.Checked()) {
        // Unmarking clears the flag alone; accounts resolved by an earlier mark stay in the row.
        ProtTb->Edit();
        ProtTb->FieldByName("Mark_fl").SetAsBoolean(false);
        ProtTb->Post();
        return;
    }
    MarkCurrent();
}

// Needs an open table standing on a row. The mark is posted before the account is resolved,
// because ResolveCorrespondent opens and posts edits of its own; without N_pr only the mark is
// written.
void TFmProtokoliVal::MarkCurrent() {
    ProtTb->Edit();
    ProtTb->FieldByName("Mark_fl").SetAsBoolean(true);
    ProtTb->Post();
    if (N_pr)
        ResolveCorrespondent();
}

void TFmProtokoliVal::ResolveCorrespondent() {
    data::DataSet& row = *ProtTb;
    std::string consignment;
    common::KartNoToName("DBSys", "ConsiNastr", "Smetka", "3", consignment, true);
    consignment = core::Trim(consignment);
    std::string goods;
    // One lookup brings six values: positions 0 to 2 are the sales accounts and 3 to 5 the posting
    // variants in the same order, so an account at position n has its variant at n + 3.
    common::KartNoToName("DBKart", "Mat",
                         "Smetka_pr,Smetka303_pr,Smetka304_pr,Vari_pr,Vari303_pr,Vari304_pr",
                         cgc::FieldText(row, "Stoka"), goods, true);
    const std::string pr302 = core::Trim(common::LookupToken(goods, 0)),
                      pr303 = core::Trim(common::LookupToken(goods, 1)),
                      pr304 = core::Trim(common::LookupToken(goods, 2)),
                      v302 = core::Trim(common::LookupToken(goods, 3)),
                      v303 = core::Trim(common::LookupToken(goods, 4)),
                      v304 = core::Trim(common::LookupToken(goods, 5));
    const std::string account = cgc::FieldText(row, "Smetka");
    std::string chosen, variant;
    const std::string materials = cgc::OperationAccount(200);
    const std::string goodsAccount = cgc::OperationAccount(205);
    const std::string products = cgc::OperationAccount(210);
    // The row's account decides which pair is used, the first match winning. Goods take the 304
    // pair and products the 303 pair, so for a row on the goods account the values at positions 2
    // and 5 are chosen. The test for emptiness keeps a row without an account from matching a
    // parameter account that is not set. With no match both values stay empty and the user is
    // asked for the posting method.
    if (!account.empty() && account == materials) {
        chosen = pr302;
        variant = v302;
    } else if (!account.empty() && account == goodsAccount) {
        chosen = pr304;
        variant = v304;
    } else if (!account.empty() && account == products) {
        chosen = pr303;
        variant = v303;
    } else if (!account.empty() && account == consignment) {
        chosen = pr304;
        variant = v304;
        // The goods leave the consignment account as goods of their own sales account.
        row.Edit();
        row.FieldByName("Smetka").SetAsString(pr304);
        row.Post();
    }
    // The posting context is shared, so the account is set and all five levels are cleared first;
    // otherwise levels from the previous row could be carried into this one. The result is read
    // back from the context below, not from res.
    auto& p = common::CurrentPostingContext();
    p.Acc = chosen;
    p.An1.clear();
    p.An2.clear();
    p.An3.clear();
    p.An4.clear();
    p.An5.clear();
    std::string res;
    if (!variant.empty())
        common::ResolvePostingScheme(variant, res);
    else
        common::AskPostingMethod(false, res);
    row.DisableControls();
    row.Edit();
    row.FieldByName("Smetka_pr").SetAsString(p.Acc);
    const std::string* levels[] = {&p.An1, &p.An2, &p.An3, &p.An4, &p.An5};
    // Empty levels are written too, replacing whatever an earlier marking left in the row.
    for (int i = 0; i < 5; ++i)
        row.FieldByName("An" + std::to_string(i + 1) + "_pr").SetAsString(*levels[i]);
    row.Post();
    row.EnableControls();
}

void TFmProtokoliVal::btnAllClick() {
    if (!ProtTb || !ProtTb->Active())
        return;
    // Every row as a single mark does, its correspondent account resolved.
    for (ProtTb->First(); !ProtTb->Eof(); ProtTb->Next())
        MarkCurrent();
    ProtTb->First();
}

// ---- Quantity and price ------------------------------------------------------------------------

void TFmProtokoliVal::MKClick() {
    if (!ProtTb || !ProtTb->Active() || ProtTb->IsEmpty())
        return;
    const double available = cgc::FieldNumber(*ProtTb, "Kol");
    std::string answer = core::FloatToStr(available);
    // Cancelling or clearing the answer leaves the row as it was, without a warning.
    if (!ui::InputQuery(cgc::kPromptCaption, "Въведете количество", answer) ||
        core::Trim(answer).empty())
        return;
    const auto q = cgc::TypedNumber(answer);
    if (!q) {
        cgc::Warn("Невалиден тип на данните!");
        return;
    }
    // The whole balance may be taken: with 10 available, 10 is accepted and 10.5 refused. The
    // answer goes to InputKol, so Kol keeps the available quantity as the limit for a later
    // change.
    if (*q > available) {
        ui::ShowMessageDialog("Въведеното количество е по-голямо от наличното!", ui::mtWarning,
                              cgc::kCaption, {ui::mbOK});
        return;
    }
    ProtTb->Edit();
    ProtTb->FieldByName("InputKol").SetAsFloat(*q);
    ProtTb->Post();
}

void TFmProtokoliVal::N1Click() {
    if (!ProtTb || !ProtTb->Active() || ProtTb->IsEmpty())
        return;
    std::string answer = core::FloatToStr(cgc::FieldNumber(*ProtTb, "ValCena"));
    if (!ui::InputQuery(cgc::kPromptCaption, "Въведете нова ед. цена:", answer) ||
        core::Trim(answer).empty())
        return;
    const auto price = cgc::TypedNumber(answer);
    if (!price) {
        cgc::Warn("Невалиден тип на данните!");
        return;
    }
    ProtTb->Edit();
    // The new price is kept beside ValCena, which is not overwritten and is offered again the next
    // time.
    ProtTb->FieldByName("NewEdCena").SetAsFloat(*price);
    ProtTb->Post();
}

void TFmProtokoliVal::SpeedButton1Click() {
    Close();
}

// ---- Shown values --------------------------------------------------------------------------

std::string TFmProtokoliVal::StT() const {
    if (!ProtTb || !ProtTb->Active() || ProtTb->IsEmpty())
        return {};
    std::string name;
    common::KartNoToName("DBKart", "Mat", "Text_text", cgc::FieldText(*ProtTb, "Stoka"), name,
                         true);
    return name;
}

double TFmProtokoliVal::Suma() const {
    if (!ProtTb || !ProtTb->Active() || ProtTb->IsEmpty())
        return 0;
    // This is the value of the full balance, such as 2.50 × 4 = 10; a typed quantity or new price
    // does not enter into it.
    return cgc::FieldNumber(*ProtTb, "ValCena") * cgc::FieldNumber(*ProtTb, "Kol");
}

std::string TFmProtokoliVal::Napr_T() const {
    if (!ProtTb || !ProtTb->Active() || ProtTb->IsEmpty())
        return {};
    std::string path = cgc::FieldText(*ProtTb, "Smetka_pr");
    // Empty levels are left out together with their slash: account 702 with levels 5, none and 7
    // gives "702/5/7", so the text does not tell which level a part came from.
    for (int i = 1; i <= 5; ++i) {
        const std::string name = "An" + std::to_string(i) + "_pr";
        const std::string level = cgc::FieldText(*ProtTb, name.c_str());
        if (!level.empty())
            path += "/" + level;
    }
    return path;
}

} // namespace sales
