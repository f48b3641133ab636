// The older VAT row dialog of the manual posting: its controls, the checks by position, the
// operation, kind, deal and counterparty look-ups, the amounts with the excise and the record.
#include "vat/TDDSForm.h"

#include <initializer_list>

#include "common/ClientSession.h"
#include "common/EditHelpers.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/PeriodCheck.h"
#include "common/Settings.h"
#include "common/TCalendar_Frm.h"
#include "documents/StornoDocument.h"
#include "ledger/windows/Tform888.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "vat/VatRowDialogSupport.h"
#include "vat/posting/VatBasis.h"

namespace vat {

// Collects one VAT row by hand and turns it into a record for the manual posting form. The Tag of
// a control is its position: entering the control runs Enbl with that number, which checks the
// earlier fields and returns the focus to the first that fails, and OK repeats the checks before
// building the record. Exit handlers look up names and fill related fields. SilentFl mutes the
// checks while the form is being reset, and inHandler_ drops guarded handlers set off from inside
// another one. LookUpDeal leaves the ledger and deal codes that BtnOKClick stores.
TDDSForm::TDDSForm(ui::Component* owner) : ui::Form(owner, "DDSForm") {
    SetCaption("Записване в регистър ДДС");
    BuildControls();
    BindEvents();
}

void TDDSForm::BuildControls() {
    SetBounds(0, 0, 640, 420);
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::ScreenCenter);
    // Lets the form see keys before the focused control does, which FormKeyPress and FormKeyDown
    // depend on.
    SetKeyPreview(true);
    const auto label = [](ui::Label& l, const char* text, int x, int y, int w) {
        l.SetCaption(text);
        l.SetBounds(x, y, w, 16);
    };
    const auto mask = [](ui::MaskEdit& e, int x, int y) {
        e.SetBounds(x, y, 90, 22);
        e.SetEditMask("!99/99/9999;0;_");
        e.SetMaxLength(10);
    };
    label(Label1, "Счетоводна дата", 8, 6, 120);
    mask(SchDate, 8, 22);
    SpeedButton1.SetBounds(100, 22, 22, 22);
    label(Label2, "Стопанска операция", 140, 6, 150);
    eStOp.SetBounds(140, 22, 60, 22);
    eStOp.SetMaxLength(10);
    StopOp.SetBounds(204, 22, 420, 22);
    StopOp.SetMaxLength(100);
    label(Label3, "Вид документ", 8, 50, 120);
    WidDoc.SetBounds(8, 66, 60, 22);
    WidDoc.SetMaxLength(10);
    WidDocCap.SetBounds(74, 70, 230, 16);
    label(Label4, "Вид сделка", 320, 50, 120);
    Sdel.SetBounds(320, 66, 60, 22);
    Sdel.SetMaxLength(10);
    SdelkaT.SetBounds(386, 70, 240, 16);
    label(Label5, "№ документ", 8, 94, 120);
    NumDoc.SetBounds(8, 110, 130, 22);
    NumDoc.SetMaxLength(10);
    label(Label6, "Дата на документа", 150, 94, 130);
    mask(DateDoc, 150, 110);
    SpeedButton2.SetBounds(242, 110, 22, 22);
    label(Label7, "Код", 8, 138, 60);
    KZip.SetBounds(8, 154, 90, 22);
    KZip.SetMaxLength(20);
    label(Label8, "Име ", 106, 138, 100);
    KName.SetBounds(106, 154, 320, 22);
    KName.SetMaxLength(100);
    label(Label9, "Адрес", 8, 182, 100);
    KAddr.SetBounds(8, 198, 418, 22);
    KAddr.SetMaxLength(100);
    label(Label10, "Данъчен номер (ЕГН)", 440, 182, 160);
    KDanNum.SetBounds(440, 198, 160, 22);
    KDanNum.SetMaxLength(20);
    label(LbAkciz, "Стойност на акциза вкл. в дан. осн.", 8, 226, 260);
    Akciz.SetBounds(8, 242, 110, 22);
    label(Label11, "Стойност на сделката без ДДС", 8, 270, 200);
    Sum.SetBounds(8, 286, 110, 22);
    label(Label12, "ДДС", 220, 270, 100);
    DDS.SetBounds(220, 286, 110, 22);
    label(Label13, "Стойност на сделката с ДДС", 340, 270, 200);
    SumDDs.SetBounds(340, 286, 110, 22);
    label(Label14, "%ДДС", 540, 270, 60);
    DDSed.SetBounds(540, 286, 50, 22);
    const struct {
        ui::BitBtn& B;
        const char* Caption;
        int Left;
    } buttons[] = {{BtnOK, "ОК", 8}, {btnStorno, "Сторно!", 120}, {BtnExit, "Изход", 532}};
    for (const auto& b : buttons) {
        b.B.SetCaption(b.Caption);
        b.B.SetBounds(b.Left, 370, 100, 30);
    }
    btnStorno.SetHint("Сторниране на документ");

    // These numbers are compared with the thresholds in Enbl, so the two must change together. The
    // operation's code and text share 11 so that neither demands the other. The excise and the net
    // value share 20 for the same reason, and 21 belongs to no control: it is the threshold past
    // which the net value is required.
    const struct {
        ui::Control& C;
        int Position;
    } positions[] = {{SchDate, 10}, {eStOp, 11},  {StopOp, 11},  {WidDoc, 12},
                     {Sdel, 13},    {NumDoc, 14}, {DateDoc, 15}, {KZip, 16},
                     {KName, 17},   {KAddr, 18},  {KDanNum, 19}, {Akciz, 20},
                     {Sum, 20},     {DDS, 22},    {SumDDs, 23},  {BtnOK, 24}};
    for (const auto& p : positions)
        p.C.SetTag(p.Position);
    // The tab order follows the positions above. A control placed earlier here than its position
    // would be entered before the fields it demands are filled.
    int order = 0;
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &SchDate, &eStOp, &StopOp, &WidDoc, &Sdel, &NumDoc, &DateDoc, &KZip, &KName, &KAddr,
             &KDanNum, &Akciz, &Sum, &DDS, &SumDDs, &DDSed, &BtnOK, &btnStorno, &BtnExit})
        c->SetTabOrder(order++);
}

void TDDSForm::BindEvents() {
    // Wraps a handler so that a focus change made inside it does not start a second one. Without
    // this, an exit handler that moves the focus could set off the entry check of the target and
    // that check could move the focus again.
    const auto guarded = [this](auto f) {
        return [this, f](ui::Component&) {
            if (inHandler_)
                return;
            inHandler_ = true;
            // Lowers the flag however f ends, by an early return or an exception; a flag left up
            // would silence the guarded handlers.
            struct Reset {
                bool& b;
                ~Reset() { b = false; }
            } reset{inHandler_};
            f();
        };
    };
    OnShow = [this](ui::Component&) { FormShow(); };
    OnKeyPress = [this](ui::Component&, char32_t& key) { FormKeyPress(key); };
    OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) { FormKeyDown(key); };
    // SchDate is left out because nothing precedes it. The rate, storno and exit controls are left
    // out too, so the user can reach them, and leave the dialog, with fields still unfilled.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &eStOp, &StopOp, &WidDoc, &Sdel, &NumDoc, &DateDoc, &KZip, &KName, &KAddr, &KDanNum,
             &Akciz, &Sum, &DDS, &SumDDs, &BtnOK})
        c->OnEnter = guarded([this, c] { Enbl(c->Tag()); });
    eStOp.OnExit = guarded([this] { eStOpExit(); });
    WidDoc.OnExit = guarded([this] { WidDocExit(); });
    KZip.OnExit = guarded([this] { KZipExit(); });
    DDSed.OnExit = guarded([this] { calcDDSClick(); });
    // The double-click handlers are not wrapped in guarded; the ones that call a focus-moving exit
    // handler raise inHandler_ themselves.
    eStOp.OnDblClick = [this](ui::Component&) { eStOpDblClick(); };
    WidDoc.OnDblClick = [this](ui::Component&) { WidDocDblClick(); };
    Sdel.OnDblClick = [this](ui::Component&) { SdelDblClick(); };
    KZip.OnDblClick = [this](ui::Component&) { KZipDblClick(); };
    for (ui::Edit* e : {&eStOp, &WidDoc, &Sdel, &KZip})
        e->OnKeyUp = [](ui::Component& s, int& key, ui::ShiftState shift) {
            common::F10AsDblClick(s, key, shift);
        };
    SchDate.OnKeyPress = [this](ui::Component&, char32_t& key) { DateKeyPress(SchDate, key); };
    DateDoc.OnKeyPress = [this](ui::Component&, char32_t& key) { DateKeyPress(DateDoc, key); };
    // The focus goes on to eStOp, whose entry check at position 11 is the first to test the
    // accounting date.
    SpeedButton1.OnClick = [this](ui::Component&) {
        common::PickDate(SchDate);
        SetActiveControl(&eStOp);
    };
    // Skips to KZip at position 16, the first whose check covers the document date.
    SpeedButton2.OnClick = [this](ui::Component&) {
        common::PickDate(DateDoc);
        SetActiveControl(&KZip);
    };
    BtnOK.OnClick = [this](ui::Component&) { BtnOKClick(); };
    btnStorno.OnClick = [](ui::Component&) {
        documents::StornoDocument(ledger::kManualPostingDoc, false, 0, 0, 0, 0, core::DateTime());
    };
    BtnExit.OnClick = [this](ui::Component&) { BtnExitClick(); };
}

void TDDSForm::FormShow() {
    SilentFl = true;
    // Keeps the flag up to the end of FormShow, including the final focus change, and lowers it
    // even if a step throws.
    struct Lower {
        bool& b;
        ~Lower() { b = false; }
    } lower{SilentFl};
    // SchDate is not cleared, so the accounting date stays from the previous showing and a series
    // of rows can be entered under one date. The cast gives the list a single pointer type.
    for (ui::Edit* e : {&eStOp, &StopOp, &Sdel, &NumDoc, static_cast<ui::Edit*>(&DateDoc), &KZip,
                        &KName, &KAddr, &KDanNum, &Akciz, &Sum, &DDS, &SumDDs})
        e->Clear();
    // The document kind is taken over from the posting form when that form owns the dialog; with
    // another owner WidDoc keeps its text.
    if (auto* form = dynamic_cast<ledger::Tform888*>(Owner()))
        WidDoc.SetText(common::TrimmedText(form->WidDoc));
    DDSed.SetText("20");
    SdelkaT.Hide();
    // The visibility of the excise field is also the switch for its use: the checks, both
    // calculations and the record ask Visible() before they count the excise.
    const bool excise = common::ReadBoolSetting(4, 802, 880, 504);
    LbAkciz.SetVisible(excise);
    Akciz.SetVisible(excise);
    BtnOK.SetEnabled(true);
    // Lowered here and raised only by a successful OK, so after a cancelled dialog the flag is
    // false and the record empty.
    DDSFl = false;
    SLDDS.clear();
    SDVid.clear();
    SDID.clear();
    SetActiveControl(&SchDate);
}

// On failure SDID and SDVid keep their previous values; Enbl then clears Sdel and refuses to go
// on, so the old values do not reach a record.
bool TDDSForm::LookUpDeal() {
    std::string name;
    if (!common::KartNoToName("FBDATA", "DDS_SDELKI",
                              "SDELKA" + common::CurrentSession().LanguageSuffix,
                              common::TrimmedText(Sdel), name, true)) {
        SdelkaT.Hide();
        return false;
    }
    SdelkaT.SetCaption(name);
    SdelkaT.Show();
    // The number is turned back into text so that the stored code has one form whatever was typed,
    // for example "07" becomes "7". The ledger is derived from the deal and is not asked of the
    // user.
    const int code = static_cast<int>(core::ParseAmountDef(common::TrimmedText(Sdel), 0));
    SDID = std::to_string(code);
    SDVid = std::to_string(DealLedger(code));
    return true;
}

// The checks are cumulative: p = 14, on entering the document number, tests the accounting date,
// operation, document kind and deal but not the number itself. The first failure ends the run, so
// the order of the blocks decides which field the user is sent back to. True means that everything
// before p is acceptable.
bool TDDSForm::Enbl(int p) {
    if (SilentFl)
        return true;
    // fail keeps the text for correction and shows a message, while cleared empties the field and
    // shows none of its own. Both return false, so the caller can leave Enbl in the same
    // statement.
    const auto fail = [this](ui::Control& c, const std::string& message) {
        ui::ShowPlainMessage(message);
        SetActiveControl(&c);
        return false;
    };
    const auto cleared = [this](ui::Edit& e) {
        e.Clear();
        SetActiveControl(&e);
        return false;
    };
    if (p > 10) {
        if (BlankDate(SchDate))
            return fail(SchDate, "Липсва счетоводна дата!");
        if (!common::CheckAccountingPeriod(common::TrimmedText(SchDate), Period, false))
            return cleared(SchDate);
    }
    // The operation's text is required but its code is not, so a text may be typed without a code
    // from the list.
    if (p > 11 && common::TrimmedText(StopOp).empty())
        return fail(StopOp, "Липсва  текст на стопанска операция!");
    if (p > 12) {
        if (common::TrimmedText(WidDoc).empty())
            return fail(WidDoc, "Липсва  код на вид документ!");
        if (const auto kind = FindDocumentKind(common::TrimmedText(WidDoc))) {
            WidDocCap.SetCaption(kind->Name);
        } else {
            WidDoc.Clear();
            WidDocCap.SetCaption("");
            return fail(WidDoc, "Липсва!");
        }
    }
    if (p > 13) {
        if (common::TrimmedText(Sdel).empty()) {
            SdelkaT.Hide();
            return fail(Sdel, "Не е избран вид сделка!");
        }
        // The deal is looked up again on each pass beyond Sdel, so SDID and SDVid follow the
        // present text of the field even if it was changed after a choice from the list.
        if (!LookUpDeal()) {
            Sdel.Clear();
            return fail(Sdel, "Липсва ");
        }
    }
    if (p > 14 && common::TrimmedText(NumDoc).empty())
        return fail(NumDoc, "Липсва N документ!");
    if (p > 15) {
        if (BlankDate(DateDoc))
            return fail(DateDoc, "Липсва дата на документа!");
        // A true result from the type check means that the date is refused.
        if (common::CheckValueType(common::TrimmedText(DateDoc), 'D', true))
            return cleared(DateDoc);
        const auto doc = core::TryStrToDate(common::TrimmedText(DateDoc));
        const auto sch = core::TryStrToDate(common::TrimmedText(SchDate));
        // Equal dates pass; a document of 05.03 under an accounting date of 04.03 is refused. The
        // comparison is made only when both texts parse as dates.
        if (doc && sch && *doc > *sch) {
            DateDoc.Clear();
            return fail(DateDoc, "Некоректна дата на документа (по-голяма от счетоводната)!");
        }
    }
    if (p > 16 && common::TrimmedText(KZip).empty())
        return fail(KZip, "Липсва код на контрагента!");
    // Name, address and tax number do not demand one another while the user moves among positions
    // 17 to 19. They become required together on reaching the amounts at 20.
    if (p >= 20) {
        if (common::TrimmedText(KName).empty())
            return fail(KName, "Липсва наименование на контрагента!");
        if (common::TrimmedText(KAddr).empty())
            return fail(KAddr, "Липсва адрес на контрагента!");
        if (common::TrimmedText(KDanNum).empty())
            return fail(KDanNum, "Липсва данъчен номер!");
    }
    // The excise is optional, so a hidden or empty field is passed over; text in it must still be
    // a readable amount.
    if (p > 20 && Akciz.Visible() && !common::TrimmedText(Akciz).empty()) {
        if (EditAmount(Akciz) == core::kNotANumber)
            return cleared(Akciz);
        SetEditAmount(Akciz, EditAmount(Akciz));
        Recalculate();
    }
    // Entering the excise or the net value gives p = 20 and skips this block. It first applies on
    // entering the tax, at 22.
    if (p > 21) {
        if (common::TrimmedText(Sum).empty())
            return fail(Sum, "Липсва стойност на сделката без ДДС!");
        if (EditAmount(Sum) == core::kNotANumber)
            return cleared(Sum);
        SetEditAmount(Sum, EditAmount(Sum));
        Recalculate();
    }
    // Runs on entering the total, at 23, so Recalculate has filled it in before the user gets to
    // edit it.
    if (p > 22) {
        if (common::TrimmedText(DDS).empty())
            return fail(DDS, "Липсва стойност на ДДС!");
        if (EditAmount(DDS) == core::kNotANumber)
            return cleared(DDS);
        SetEditAmount(DDS, EditAmount(DDS));
        Recalculate();
    }
    // Reached only with position 24, that is, from the OK button.
    if (p > 23) {
        if (common::TrimmedText(SumDDs).empty())
            return fail(SumDDs, "Липсва стойност на сделката с ДДС!");
        if (EditAmount(SumDDs) == core::kNotANumber)
            return cleared(SumDDs);
    }
    return true;
}

// A known code fills the text and jumps over StopOp to the document kind. An unknown one clears
// both fields and brings the focus back. An empty code is let through, because the text may be
// typed by hand.
void TDDSForm::eStOpExit() {
    const std::string code = common::TrimmedText(eStOp);
    if (code.empty())
        return;
    std::string text;
    if (common::KartNoToName("DBPelva", "MSOper",
                             "MSOper" + common::CurrentSession().LanguageSuffix, code, text,
                             true)) {
        StopOp.SetText(text);
        SetActiveControl(&WidDoc);
        return;
    }
    ui::ShowPlainMessage("Липсва ");
    eStOp.Clear();
    StopOp.Clear();
    SetActiveControl(&eStOp);
}

void TDDSForm::eStOpDblClick() {
    std::string result;
    common::ShowHelpList(eStOp.Text(), "DBPelva", "MSOper", "MSOper_Id",
                         "MSOper" + common::CurrentSession().LanguageSuffix, "", "", "", 4, 801,
                         806, "806. Списък на стопанските операции", "", 320, result);
    // An empty result means nothing was chosen, and the field keeps its text.
    if (result.empty())
        return;
    eStOp.SetText(result);
    // eStOpExit moves the focus. The raised flag keeps eStOp's own exit event from repeating the
    // look-up and the next field's entry check from running in the middle of it.
    inHandler_ = true;
    eStOpExit();
    inHandler_ = false;
}

// Updates only the caption; an unknown code is not refused here but in Enbl, once a position above
// 12 is entered.
void TDDSForm::WidDocExit() {
    if (const auto kind = FindDocumentKind(common::TrimmedText(WidDoc)))
        WidDocCap.SetCaption(kind->Name);
    else
        WidDocCap.SetCaption("");
}

void TDDSForm::WidDocDblClick() {
    std::string result;
    common::ShowHelpList(WidDoc.Text(), "FBDATA", "MD", "MD_id",
                         "MD" + common::CurrentSession().LanguageSuffix + ",MD_folder", "", "", "",
                         4, 801, 810, "810. Видове първични документи",
                         "Шифър/Код#80@Наименование#320@Съкращение#80", 320, result);
    if (result.empty())
        return;
    WidDoc.SetText(result);
    WidDocExit();
    SetActiveControl(&Sdel);
}

void TDDSForm::SdelDblClick() {
    std::string result;
    common::ShowHelpList(Sdel.Text(), "FBDATA", "DDS_SDELKI", "SDID",
                         "SDELKA" + common::CurrentSession().LanguageSuffix, "", "", "", 4, 802,
                         874, "874. Видове сделки по ЗДДС", "", 320, result);
    if (result.empty())
        return;
    Sdel.SetText(result);
    // The result can be ignored, because Enbl repeats the look-up before any later field is
    // accepted.
    LookUpDeal();
    SetActiveControl(&NumDoc);
}

void TDDSForm::KZipExit() {
    const std::string code = common::TrimmedText(KZip);
    if (code.empty())
        return;
    // Code 0 stands for a counterparty typed by hand: the three fields are emptied and the focus
    // is left alone. Enbl still requires them before the amounts.
    if (code == "0") {
        KName.Clear();
        KAddr.Clear();
        KDanNum.Clear();
        return;
    }
    if (const auto c = FindCounterparty(code)) {
        KName.SetText(c->Name);
        KAddr.SetText(c->Address);
        KDanNum.SetText(c->VatNo);
        // The details are filled, so the focus skips them and goes to the first amount in view. A
        // detail that the card leaves empty is caught by the next check at position 20 or above.
        SetActiveControl(Akciz.Visible() ? &Akciz : &Sum);
        return;
    }
    ui::ShowPlainMessage("Липсва ");
    for (ui::Edit* e : {&KZip, &KName, &KAddr, &KDanNum})
        e->Clear();
    SetActiveControl(&KZip);
}

void TDDSForm::KZipDblClick() {
    const std::string code = PickCounterparty(KZip.Text());
    if (code.empty())
        return;
    KZip.SetText(code);
    // Raised for the same reason as in eStOpDblClick: KZipExit moves the focus.
    inHandler_ = true;
    KZipExit();
    inHandler_ = false;
}

// Proposes the tax from the rate, counting the excise in the taxable base: net 100, excise 20 and
// rate 20 give (100 + 20) * 20 / 100 = 24. An empty rate or an unreadable amount leaves the tax as
// it is. The total is not touched here; it follows when Enbl next calls Recalculate, at the latest
// on entering OK.
void TDDSForm::calcDDSClick() {
    const std::string rateText = common::TrimmedText(DDSed);
    const double rate = core::ParseAmount(rateText);
    const double base = EditAmount(Sum);
    const double excise = Akciz.Visible() ? EditAmount(Akciz) : 0;
    if (rateText.empty() || rate == core::kNotANumber || base == core::kNotANumber ||
        excise == core::kNotANumber)
        return;
    SetEditAmount(DDS, (base + excise) * rate / 100);
}

// The total is net + excise + tax, so 100, 20 and 24 give 144. It waits until both net and tax are
// filled. A readable total typed by hand is replaced by this sum on the next check past the net
// value.
void TDDSForm::Recalculate() {
    if (EditAmount(SumDDs) == core::kNotANumber) {
        SumDDs.Clear();
        return;
    }
    if (common::TrimmedText(Sum).empty() || common::TrimmedText(DDS).empty())
        return;
    const double base = EditAmount(Sum);
    const double vat = EditAmount(DDS);
    const double excise = Akciz.Visible() ? EditAmount(Akciz) : 0;
    if (base == core::kNotANumber || vat == core::kNotANumber || excise == core::kNotANumber)
        return;
    SetEditAmount(SumDDs, base + excise + vat);
}

void TDDSForm::FormKeyPress(char32_t& key) {
    common::EnterAsTab(*this, key);
}

void TDDSForm::FormKeyDown(int& key) {
    if (key == ui::VK_ESCAPE) {
        // Zeroing the key marks Escape as handled, so that the focused control does not act on it
        // too.
        key = 0;
        BtnExitClick();
    }
}

void TDDSForm::DateKeyPress(ui::MaskEdit& field, char32_t& key) {
    // A plus sign enters today's date and moves on to the field that normally follows, eStOp after
    // the accounting date and KZip after the document date.
    if (key != U'+')
        return;
    // The key is consumed so that the sign does not end up in the masked text.
    key = 0;
    field.SetText(core::FormatDateTime("dd.mm.yyyy", core::Date()));
    SetActiveControl(&field == &SchDate ? &eStOp : &KZip);
}

void TDDSForm::BtnOKClick() {
    // Runs the full set of checks again, since the entry check of the button may have been dropped
    // by inHandler_ or have failed without stopping the click. On failure the dialog stays open
    // with the focus on the field at fault.
    if (!Enbl(BtnOK.Tag()))
        return;
    VatRowInput in;
    in.SchDate = common::TrimmedText(SchDate);
    in.Regime = common::TrimmedText(eStOp);
    in.Operation = common::TrimmedText(StopOp);
    in.DocKind = common::TrimmedText(WidDoc);
    in.NDoc = common::TrimmedText(NumDoc);
    in.DocDate = common::TrimmedText(DateDoc);
    in.Period = Period;
    // Both codes were refreshed by the LookUpDeal call inside the check above, so they belong to
    // the deal now shown.
    in.Ledger = SDVid;
    in.Deal = SDID;
    in.CustId = common::TrimmedText(KZip);
    in.CustName = common::TrimmedText(KName);
    in.CustAddr = common::TrimmedText(KAddr);
    in.CustVatNo = common::TrimmedText(KDanNum);
    in.Base = EditAmount(Sum);
    in.Vat = EditAmount(DDS);
    in.Total = EditAmount(SumDDs);
    // A hidden excise field counts as zero, as in Recalculate, so that the record's parts agree
    // with its total.
    in.Excise = Akciz.Visible() ? EditAmount(Akciz) : 0;
    SLDDS = BuildVatRowRecord(in);
    // Raised only after the record is built, so an exception in the building does not announce a
    // row.
    DDSFl = true;
    // With the posting form as owner the fields and the record are handed over directly; otherwise
    // the record remains in SLDDS, announced by DDSFl.
    if (auto* form = dynamic_cast<ledger::Tform888*>(Owner())) {
        ManualPostingFill fill;
        fill.SchDate = in.SchDate;
        fill.OperationCode = in.Regime;
        fill.Operation = in.Operation;
        fill.DocKind = in.DocKind;
        fill.NDoc = in.NDoc;
        fill.DocDate = in.DocDate;
        fill.Record = SLDDS;
        fill.EnableSave = false;
        FillManualPosting(*form, fill);
    }
    SetModalResult(ui::mrOk);
}

void TDDSForm::BtnExitClick() {
    // DDSFl stays as FormShow left it, false, so no row is announced.
    SetModalResult(ui::mrCancel);
}

} // namespace vat
