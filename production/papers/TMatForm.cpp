// The product-row dialog: its controls by rows, the product, quantity and value checks and the
// row it returns.
#include "production/papers/TMatForm.h"

#include "catalogs/StockLookup.h"
#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/NumberHelpers.h"
#include "common/PostingContext.h"
#include "common/ScannedArticles.h"
#include "common/Settings.h"
#include "documents/DocumentServices.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/ReentryGuard.h"
#include "platform/ui/RowLayout.h"
#include "production/AltCodeSearch.h"
#include "production/posting/ProductAccount.h"

namespace production {

namespace {

// Runs the dialog that enters one product row: code, quantity, optional second quantity and value.
// The tags grow in the order of entry, and entering a field calls ControlFields, which checks the
// fields with lower tags before it. NMatEproc reads the card, posting and stock into product_,
// stock_ and nalKol_, which the quantity check and the final row depend on. RollMode turns the
// second quantity into metres from which the quantity is worked out. OK repeats the checks and
// leaves the row in RetSud.
constexpr int kMatCode = 30, kMatQty = 50, kMatQty2 = 55, kMatValue = 60, kMatOk = 70;

// Reads one field of the material's card by its code, trimmed, so that callers can test it for
// empty directly.
std::string MatCardField(const std::string& code, const std::string& field) {
    std::string v;
    common::KartNoToName("FBDATA", "Mat", field, code, v, true);
    return core::Trim(v);
}

// A stop flag of the catalogue: set unless empty, "0" or "False".
bool MatFlagSet(const std::string& v) {
    const std::string t = core::Trim(v);
    return !t.empty() && t != "0" && !core::SameText(t, "False");
}

// The code up to its last ".", the kind of a roll.
std::string MatKindPart(const std::string& code) {
    // For "12.34.5" this gives "12.34"; a code without a dot gives an empty kind.
    const auto dot = code.rfind('.');
    return dot == std::string::npos ? std::string() : code.substr(0, dot);
}

std::string MatMask(const std::string& mask, double v) {
    return core::FormatFloat(mask, v);
}

} // namespace

// Places the controls, sets the tags that ControlFields goes by, and binds the events. What
// depends on RollMode is decided in the handlers and in OnShow, because the caller's fields aren't
// set yet while the constructor runs.
TMatForm::TMatForm(ui::Component* owner) : ui::Form(owner, "MatForm") {
    SetCaption("Изделия");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::MainFormCenter);
    SetKeyPreview(true);
    NMatE.SetTag(kMatCode);
    KolE.SetTag(kMatQty);
    Kol2.SetTag(kMatQty2);
    StojnE.SetTag(kMatValue);
    // The value is normally worked out from the stock; CheckQuantity opens the field for typing
    // when a part quantity may have its own value.
    StojnE.SetReadOnly(true);
    StojnE.SetTabStop(false);
    OKBitBtn.SetTag(kMatOk);
    BitBtn1.SetTag(1001);
    OKBitBtn.SetCaption("OK");
    BitBtn1.SetCaption("&Изход");
    BitBtn1.SetModalResult(ui::mrCancel);
    BitBtn1.SetCancel(true);
    ui::RowLayout rows(*this);
    rows.Place(NRC, "Номер ред:", NRL, 6, 0);
    rows.Place(NMatC, "N изделие:", {{&NMatE, 16}, {&NMatL, 40}}, 1);
    rows.Place(KolC, "Количество:", {{&KolE, 14}, {&MqrkaL, 8}}, 2);
    rows.Place(Kol2C, "Количество 2:", {{&Kol2, 14}, {&Kol2mr, 8}}, 3);
    rows.Place(StojnC, "Стойност:", StojnE, 14, 4);
    rows.Place(EdCenaC, "Ед. цена:", EdCenaL, 14, 5);
    rows.Place(NaprawlC, "Направление:", NaprawlL, 40, 6);
    rows.Place(MSmetkaC, "През:", MSmetkaL, 20, 7);
    rows.PlaceFree({{&NalC, 30}}, 8);
    rows.Place(NalKolC, "Количество :", NalKolL, 14, 9);
    rows.Place(NalStojnC, "Стойност     :", NalStojnL, 14, 10);
    rows.Place(NalEdCenaC, "Ед. цена      :", NalEdCenaL, 14, 11);
    rows.PlaceButtons({&OKBitBtn, &BitBtn1}, 12);
    SetBounds(0, 0, rows.Width(), rows.Height());
    NalC.SetCaption("Складова наличност:");
    // This setting decides whether the second quantity can be entered; roll mode enables it in
    // OnShow regardless.
    const bool secondMeasure = common::ReadBoolSetting(1, 380, 3712, 10);
    for (ui::Control* c : {static_cast<ui::Control*>(&Kol2), static_cast<ui::Control*>(&Kol2C),
                           static_cast<ui::Control*>(&Kol2mr)})
        c->SetEnabled(secondMeasure);

    OnKeyPress = [this](ui::Component& s, char32_t& key) { common::EnterAsTab(s, key); };
    // Each control's own tag is passed on, so entering it checks what comes before it and not the
    // control itself.
    for (ui::Control* c :
         {static_cast<ui::Control*>(&KolE), static_cast<ui::Control*>(&Kol2),
          static_cast<ui::Control*>(&StojnE), static_cast<ui::Control*>(&OKBitBtn)})
        c->OnEnter = [this, c](ui::Component&) { ControlFields(c->Tag()); };
    NMatE.OnExit = [this](ui::Component&) { NMatEExit(); };
    NMatE.OnDblClick = [this](ui::Component&) { NMatEDblClick(); };
    NMatE.OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) {
        // Setting the key to 0 marks it as handled. The catalogue and stock lists are closed in
        // roll mode, while the search by alternative code works in both modes.
        if (key == ui::VK_F10 && !RollMode) {
            key = 0;
            NMatEDblClick();
        } else if (key == ui::VK_F9 && !RollMode) {
            key = 0;
            NMatEStockList();
        } else if (key == ui::VK_F11) {
            key = 0;
            if (const auto code = SearchByAltCode()) {
                NMatE.SetText(*code);
                changesFlag_ = true;
                SelectNext(true);
            }
        }
    };
    // One field serves two purposes: metres of a roll, or a quantity in the second measure.
    Kol2.OnExit = [this](ui::Component&) {
        if (RollMode)
            RollMetresExit();
        else
            Kol2Exit();
    };
    Kol2.OnKeyPress = [this](ui::Component&, char32_t& key) {
        // In roll mode "+" fills in the whole stock as metres. With 200 metres to a unit MKoef is
        // 0.005, so a stock of 0.5 gives 100 metres.
        if (RollMode && key == U'+' && MKoef > 0) {
            key = 0;
            Kol2.SetText(MatMask(common::CurrentSession().QuantityMask, nalKol_ / MKoef));
        }
    };
    OKBitBtn.OnClick = [this](ui::Component&) { OKBitBtnClick(); };
    OnShow = [this](ui::Component&) {
        // A filled RetSud means an existing row is being edited, and FillFields shows its number.
        if (RetSud.empty())
            NRL.SetCaption(std::to_string(RowNo));
        if (RollMode) {
            // The metres give the quantity; the value follows the stock.
            KolE.SetEnabled(false);
            KolE.SetTabStop(false);
            Kol2.SetEnabled(true);
            Kol2C.SetEnabled(true);
            Kol2C.SetCaption("Метри");
            NRC.SetCaption("Стандартна дължина:");
            for (ui::Control* c :
                 {static_cast<ui::Control*>(&NalStojnL), static_cast<ui::Control*>(&NalEdCenaL),
                  static_cast<ui::Control*>(&EdCenaL)})
                c->SetVisible(false);
            // A code set before the window opens is read at once, so that the user starts at the
            // metres. NMatEExit comes first because it sets the change flag, without which
            // NMatEproc would return without reading the card.
            if (!core::Trim(NMatE.Text()).empty()) {
                NMatEExit();
                NMatEproc();
                SetActiveControl(&Kol2);
                return;
            }
        }
        SetActiveControl(&NMatE);
    };
}

// Returns true when the code must not be used, after showing the message and moving back to the
// code. Outside roll and scan mode the stop flag isn't looked at.
bool TMatForm::RefuseBlocked(const std::string& code) {
    if (!RollMode && !ScanFlag)
        return false;
    if (!MatFlagSet(MatCardField(code, "FlStop")))
        return false;
    ui::ShowPlainMessage("Този код: " + code + " е блокиран или забранен (спрян от употреба)!");
    SetActiveControl(&NMatE);
    return true;
}

// Leaving the field counts as a change, so the next check reads the card and stock again. In roll
// and scan mode the text may also be a scanned label: a code found in the catalogue is kept, and
// anything else is decoded.
void TMatForm::NMatEExit() {
    changesFlag_ = true;
    if (!RollMode && !ScanFlag)
        return;
    const std::string code = core::Trim(NMatE.Text());
    if (code.empty())
        return;
    std::string flStop;
    if (common::KartNoToName("FBDATA", "Mat", "FlStop", code, flStop, true)) {
        RefuseBlocked(code);
        return;
    }
    // Not a code of the catalogue: a scanned label.
    std::string name, msg;
    common::DecodeScannedArticle(code, name, false, CuMatID, false, msg);
    // A leading "#" marks the answer as an error text to show; any other non-empty answer is the
    // code that replaces the scanned text.
    if (!msg.empty() && msg[0] == '#') {
        ui::ShowPlainMessage(msg.substr(1));
        SetActiveControl(&NMatE);
        return;
    }
    if (!msg.empty())
        NMatE.SetText(msg);
}

void TMatForm::NMatEDblClick() {
    if (RollMode)
        return;
    std::string extra, result;
    common::ShowHelpListEx(NMatE.Text(), "FBDATA", "Mat", "ID", "Text_Text", "", "", extra, 755,
                           702, 4, "755. Картотека - Материали", 550, 450, -2, -2, true,
                           "Означение#150@Наименование#500", "", "", "", false, "", "", nullptr,
                           result);
    // A list closed without a choice leaves the code and the change flag untouched.
    if (!core::Trim(result).empty()) {
        NMatE.SetText(core::Trim(result));
        changesFlag_ = true;
        SetActiveControl(&KolE);
    }
}

// Offers only what the issuing account and warehouse hold in the month of DataSch, the same
// account and warehouse that NMatEproc later reads the stock from.
void TMatForm::NMatEStockList() {
    catalogs::StockAvailabilityRequest r;
    r.Kind = core::Trim(SmetkaIzp);
    const auto date = core::DecodeDate(DataSch);
    r.Year = date.year;
    r.Month = date.month;
    r.Warehouse = core::Trim(SkladIzp);
    const auto res = catalogs::ShowStockLookupEx(r, core::Trim(NMatE.Text()));
    if (res.Status == catalogs::StockLookupStatus::NoData) {
        ui::ShowPlainMessage("Няма  данни за справката!\r\n(отговарящи на посочените критерии)");
        return;
    }
    if (res.Status != catalogs::StockLookupStatus::Chosen || core::Trim(res.Code).empty())
        return;
    NMatE.SetText(core::Trim(res.Code));
    NMatL.SetCaption(res.Name);
    changesFlag_ = true;
    SetActiveControl(&KolE);
}

// The cheap tests come first: an empty code, one not in the catalogue, a blocked one. Only then
// does NMatEproc load the product, so a true result means product_ and stock_ belong to the code
// in the field.
bool TMatForm::CheckProduct() {
    const std::string code = core::Trim(NMatE.Text());
    if (code.empty()) {
        ui::ShowPlainMessage("Моля, попълнете полето за да продължите!");
        SetActiveControl(&NMatE);
        return false;
    }
    std::string name;
    if (!common::KartNoToName("FBDATA", "Mat", "Text_Text", code, name, true)) {
        ui::ShowPlainMessage("N материал " + code + " не фигурира в картотеката.");
        SetActiveControl(&NMatE);
        return false;
    }
    if (RefuseBlocked(code))
        return false;
    return NMatEproc();
}

// Works only when the change flag is set, as ControlFields calls it on each move between fields
// and it may ask the user for a posting. The flag is cleared at the start and set again on each
// refusal, so that a refused code is tested again and not taken as done.
bool TMatForm::NMatEproc() {
    if (!changesFlag_)
        return true;
    changesFlag_ = false;
    const std::string code = core::Trim(NMatE.Text());
    ReceiptProduct p;
    p.Code = code;
    if (!common::KartNoToName("FBDATA", "Mat", "Text_Text", code, p.Name, true)) {
        ui::ShowPlainMessage("Липсва в картотеката!");
        changesFlag_ = true;
        return false;
    }
    p.Name = core::Trim(p.Name);
    // A roll other than the expected one is accepted only if it is of the same kind and, when a
    // customer code is given, carries that code on its card.
    if (RollMode && !core::Trim(MatType).empty() && code != core::Trim(MatType)) {
        if (MatKindPart(code) != MatKindPart(core::Trim(MatType))) {
            ui::ShowPlainMessage("Не съответствие по вид!");
            SetActiveControl(&NMatE);
            changesFlag_ = true;
            return false;
        }
        if (!core::Trim(CuMatID).empty() && core::Trim(CuMatID) != MatCardField(code, "AltNum")) {
            ui::ShowPlainMessage("Не съответствие по код на клиента!");
            SetActiveControl(&NMatE);
            changesFlag_ = true;
            return false;
        }
    }
    // Length per unit and its inverse: 200 metres give a factor of 0.005. A missing or unreadable
    // length makes both 0, which avoids a division by zero and switches off the "+" key.
    Meters = core::ParseAmount(MatCardField(code, "MEOpak"));
    if (Meters == core::kNotANumber)
        Meters = 0;
    MKoef = Meters > 0 ? 1 / Meters : 0;
    if (RollMode)
        NRL.SetCaption(core::FloatToStr(Meters));
    p.Unit = MatCardField(code, "FirstMr");
    common::KartNoToName("FBDATA", "Mrka", "TextS_text", p.Unit, p.UnitName, true);
    p.ThroughAccount = MatCardField(code, "MSmetka" + VariOp);
    // The posting context is shared with the scheme functions: it is filled before the call, and
    // the account and analytics are read back from it afterwards. The unused analytics are cleared
    // so that nothing from an earlier posting gets into this one.
    common::PostingContext& ctx = common::CurrentPostingContext();
    ctx.Acc = RollMode ? std::string("611") : MatCardField(code, "Smetka" + VariOp);
    ctx.An1 = core::Trim(ZvenoID);
    ctx.An2 = code;
    ctx.An3.clear();
    ctx.An4.clear();
    ctx.An5.clear();
    const std::string scheme = MatCardField(code, "Vari" + VariOp);
    std::string res;
    // A scheme on the card settles the posting without a question; without one the user is asked.
    if (!scheme.empty())
        documents::ResolvePostingScheme(scheme, res);
    else
        documents::AskPostingMethod(false, res);
    p.Posting = {core::Trim(ctx.Acc), ctx.An1, ctx.An2, ctx.An3, ctx.An4, ctx.An5};
    // The product is received on its card's products account or the one typed when asked;
    // without either the row cannot be posted, and the user is told which card field to fill.
    if (p.Posting[0].empty()) {
        ui::ShowPlainMessage(MissingProductAccountText(code));
        SetActiveControl(&NMatE);
        changesFlag_ = true;
        return false;
    }
    // Stored only after the last refusal, so a rejected code doesn't replace the product accepted
    // before it.
    product_ = p;
    NMatL.SetCaption(p.Name);
    MqrkaL.SetCaption(p.UnitName);
    MSmetkaL.SetCaption(p.ThroughAccount);
    NaprawlL.SetCaption(p.Posting[0] + "/" + p.Posting[1] + "/" + p.Posting[2] + "/" +
                        p.Posting[3] + "/" + p.Posting[4] + "/" + p.Posting[5]);
    const auto& s = common::CurrentSession();
    // The stock is that of the work-in-progress account and warehouse in the session's branch at
    // DataSch; its quantity becomes the upper limit in CheckQuantity.
    stock_ =
        ReadReceiptStock(WorkInProgressPath(SmetkaIzp, SkladIzp, code, s.CurrentBranch), DataSch);
    nalKol_ = stock_.Qty;
    NalKolL.SetCaption(MatMask(s.QuantityMask, stock_.Qty));
    NalStojnL.SetCaption(MatMask(s.AmountMask, stock_.Value));
    NalEdCenaL.SetCaption(MatMask(s.PriceMask, stock_.Price));
    // The stock's price is shown until CheckValue replaces it with the row's own.
    EdCenaL.SetCaption(MatMask(s.PriceMask, stock_.Price));
    return true;
}

// Needs nalKol_ and stock_ from NMatEproc, so the product check must come first. The rounded
// quantity is written back to the field, which later steps read again.
bool TMatForm::CheckQuantity() {
    const auto& s = common::CurrentSession();
    const double parsed = core::ParseAmount(core::Trim(KolE.Text()));
    if (parsed == core::kNotANumber) {
        ui::ShowPlainMessage("Невалидни данни за числово поле!");
        SetActiveControl(&KolE);
        return false;
    }
    const double qty = common::RoundUpByMask(s.QuantityMask, parsed);
    KolE.SetText(MatMask(s.QuantityMask, qty));
    // The small margin keeps a floating-point remainder from refusing a quantity equal to the
    // stock.
    if (qty > common::RoundUpByMask(s.QuantityMask, nalKol_) + 1e-9) {
        ui::ShowPlainMessage("Въведеното количество е по-голямо от наличното!");
        SetActiveControl(&KolE);
        return false;
    }
    // Taking the whole stock, or having allsumfl set, keeps the value calculated. For a part
    // quantity the setting may leave it to the user, and then the text in the value field isn't
    // overwritten here.
    const bool whole =
        common::FloatEquals(qty, common::RoundUpByMask(s.QuantityMask, nalKol_)) || allsumfl;
    if (!whole && common::ReadBoolSetting(1, 705, 303, 69)) {
        StojnE.SetReadOnly(false);
        StojnE.SetTabStop(true);
        return true;
    }
    StojnE.SetText(MatMask(s.AmountMask, ReceiptRowValue(qty, stock_, allsumfl)));
    return true;
}

bool TMatForm::CheckValue() {
    const auto& s = common::CurrentSession();
    const double value = core::ParseAmount(core::Trim(StojnE.Text()));
    if (value == core::kNotANumber) {
        SetActiveControl(&StojnE);
        return false;
    }
    StojnE.SetText(MatMask(s.AmountMask, value));
    const double qty = core::ParseAmount(core::Trim(KolE.Text()));
    // A quantity of 0 shows a price of 0 and avoids the division; a value of 30 for a quantity of
    // 12 shows 2.5.
    EdCenaL.SetCaption(MatMask(s.PriceMask, qty == 0 ? 0 : value / qty));
    return true;
}

// Runs the checks in order up to the given tag and stops at the first that fails. Entering the
// second quantity (55) checks product and quantity; OK (70) checks the value as well. CanZapis
// ends up true only when the checks asked for have passed.
void TMatForm::ControlFields(int tag) {
    // A failed check moves the focus, which can fire another field's OnEnter and come back here.
    // The guard ends that inner call before it touches CanZapis or shows a second message.
    const ui::ReentryGuard guard(busy_);
    if (guard.Again())
        return;
    CanZapis = false;
    // Tags above 999, such as that of the exit button, pass without checks, so leaving never needs
    // valid data.
    if (tag > 999) {
        CanZapis = true;
        return;
    }
    if (tag > kMatCode && !CheckProduct())
        return;
    if (tag >= kMatQty + 1 && !CheckQuantity())
        return;
    if (tag >= kMatValue + 1 && !CheckValue())
        return;
    CanZapis = true;
}

// A missing second measure gives a message and clears the unit caption, but the quantity typed is
// still formatted. Empty or unreadable text stays as typed.
void TMatForm::Kol2Exit() {
    if (!Kol2.Enabled())
        return;
    const std::string code = core::Trim(NMatE.Text());
    const std::string unit = MatCardField(code, "SecondMr");
    std::string name;
    if (unit.empty() || !common::KartNoToName("FBDATA", "Mrka", "TextS_text", unit, name, true)) {
        ui::ShowPlainMessage("Не е зададена 2ра мярка!!!");
        Kol2mr.SetCaption("");
    } else {
        Kol2mr.SetCaption(name);
    }
    const double v = core::ParseAmount(core::Trim(Kol2.Text()));
    if (v != core::kNotANumber && !core::Trim(Kol2.Text()).empty())
        Kol2.SetText(MatMask(common::CurrentSession().QuantityMask, v));
}

// Turns the metres into the row's quantity. The product is checked first, because Meters and MKoef
// come from its card.
void TMatForm::RollMetresExit() {
    // Sent back to the code by the checks of entering this field: nothing to read yet.
    if (busy_)
        return;
    const std::string code = core::Trim(NMatE.Text());
    if (!CheckProduct())
        return;
    const double metres = core::ParseAmount(core::Trim(Kol2.Text()));
    if (metres == core::kNotANumber || metres == 0) {
        ui::ShowPlainMessage("Невалидна стойност!");
        SetActiveControl(&Kol2);
        return;
    }
    double used = 0;
    if (TBLN && TBLN->Active() && TBLN->Locate("ID", {data::Value(code)}))
        used = TBLN->FieldByName("UsedLen").AsFloat();
    // The roll's length is a limit only when the table of used lengths is given. With 200 metres
    // on the roll and 150 used, 60 more are refused and the field is cleared.
    if (TBLN && metres + used > Meters) {
        ui::ShowPlainMessage("ВНИМАНИЕ! Надхвърляте макс. дължина на избраната бобина: " +
                             core::FloatToStr(Meters) + " м.");
        Kol2.SetText("");
        SetActiveControl(&Kol2);
        return;
    }
    const auto& s = common::CurrentSession();
    // At a factor of 0.005, 50 metres give a quantity of 0.25.
    KolE.SetText(MatMask(s.QuantityMask, common::RoundUpByMask(s.QuantityMask, metres * MKoef)));
    // One above the second quantity's tag runs the product and quantity checks, which also works
    // out the value, but stays below the value check.
    ControlFields(kMatQty2 + 1);
}

// Puts an existing row back into the controls; a RetSud with too few values is ignored. The full
// check at the end is needed because product_ and stock_ aren't kept in the row and must be read
// again.
void TMatForm::FillFields() {
    if (RetSud.size() < kReceiptRowValues)
        return;
    NRL.SetCaption(RetSud[0]);
    NMatE.SetText(RetSud[1]);
    NMatL.SetCaption(RetSud[2]);
    MqrkaL.SetCaption(RetSud[4]);
    EdCenaL.SetCaption(RetSud[5]);
    KolE.SetText(RetSud[6]);
    StojnE.SetText(RetSud[7]);
    Kol2.SetText(RetSud[16]);
    changesFlag_ = true;
    ControlFields(kMatOk);
}

// All checks run again, since OK can be reached without passing through each field. RetSud is
// replaced only when they succeed, and the dialog closes after it is filled.
void TMatForm::OKBitBtnClick() {
    ControlFields(kMatOk);
    if (!CanZapis)
        return;
    const double qty = core::ParseAmount(core::Trim(KolE.Text()));
    const double value = core::ParseAmount(core::Trim(StojnE.Text()));
    const double price = qty == 0 ? 0 : value / qty;
    // A disabled second quantity is stored empty, whatever its text. In roll mode the field is
    // enabled, so the metres go into the row here.
    product_.SecondQty = Kol2.Enabled() ? core::Trim(Kol2.Text()) : std::string();
    RetSud = MakeReceiptRow(RowNo, product_, price, qty, value, SmetkaIzp, SkladIzp,
                            common::CurrentSession().CurrentBranch);
    SetModalResult(ui::mrOk);
}

} // namespace production
