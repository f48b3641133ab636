// The purchase invoice's service line dialog: the service lookup with its posting context, the
// progressive check with the amounts and VAT, and the VAT-ledger column with partial tax credit.
#include "purchases/TUslugForm.h"

#include <exception>

#include "common/ClientSession.h"
#include "common/EditHelpers.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/NumberHelpers.h"
#include "common/Settings.h"
#include "documents/LineEntry.h"
#include "documents/PostingVariants.h"
#include "platform/core/Amount.h"
#include "platform/core/DateTime.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/MessageDialog.h"
#include "purchases/PurchaseSettings.h"
#include "purchases/posting/PurchaseInvoiceRowViews.h"

namespace purchases {

namespace le = documents::line_entry;
using ServiceField = invoice_rows::ServiceRow::Field;

namespace {

// Returns core::kNotANumber when the text does not parse. Callers test for it with ==, so it is an
// ordinary sentinel number and not an IEEE NaN. Left untested, it would flow into the amounts as a
// real value.
double Read(const ui::Control& c) {
    return core::ParseAmount(core::Trim(c.Text()));
}

// A number field whose text does not read counts as 0.
double ReadOr0(const ui::Control& c) {
    const double v = Read(c);
    return v == core::kNotANumber ? 0 : v;
}

// Gives the stored row a dot-decimal number whatever mask the field shows. Unreadable text is
// stored as 0.
std::string PlainNumber(const ui::Control& c) {
    return core::DotFloatToStr(ReadOr0(c));
}

// Each call is a separate lookup of one field from the service's card. The found/not found result
// is dropped, so ControlFields does its own existence check before relying on these texts.
std::string ServiceText(const std::string& code, const char* field) {
    std::string res;
    common::KartNoToName("FBDATA", "Usl", field, code, res, true);
    return core::Trim(res);
}

} // namespace

// Lays out the controls and wires the events. The tags set here drive ControlFields and RefreshSB,
// so renumbering them changes which checks run.
TUslugForm::TUslugForm(ui::Component* owner)
    : common::PurchaseServiceLineDialog(owner, "UslugForm") {
    SetCaption("УСЛУГА");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetBounds(0, 0, 600, 420);
    SetKeyPreview(true);
    auto place = [](ui::Label& l, const char* caption, ui::Edit& e, int x, int y, int w) {
        l.SetCaption(caption);
        l.SetBounds(x, y + 2, 120, 18);
        e.SetBounds(x + 125, y, w, 22);
    };
    NRLC.SetCaption("Ред:");
    NRLC.SetBounds(470, 10, 40, 18);
    NRL.SetBounds(515, 10, 60, 18);
    place(NUslugaC, "N услуга:", NUslugaE, 10, 10, 120);
    NUslugaL.SetBounds(10, 36, 560, 18);
    place(KolLL, "Количество:", KolE, 10, 60, 110);
    MqrkaL.SetBounds(250, 62, 60, 18);
    place(EdCenaC, "Ед. цена:", EdCenaE, 10, 88, 110);
    place(StojnC, "Стойност:", StojnE, 10, 116, 110);
    VLb.SetBounds(250, 118, 50, 18);
    place(DanOsnC, "Дан.основа", DanOsn, 10, 144, 110);
    place(DDSPrcC, "%сума", DDSPrcEd, 300, 144, 50);
    place(DDSEdC, "ДДС ", DDSEd, 10, 172, 110);
    Vlb1.SetBounds(250, 174, 50, 18);
    place(ObSumaC, "Стойност общо", ObSuma, 10, 200, 110);
    VLb2.SetBounds(250, 202, 50, 18);
    place(DOSLb, "Кол.в дневника", DDSCod, 300, 172, 50);
    DOSCap.SetBounds(300, 198, 280, 18);
    place(CapOSN, "Основание", Osnovanie, 10, 228, 300);
    place(UslNoteC, "Пояснителен текст", UslNote, 10, 256, 440);
    NaprawlC.SetCaption("Направление:");
    NaprawlC.SetBounds(10, 284, 110, 18);
    NaprawlL.SetBounds(125, 284, 460, 18);
    MSmetkaC.SetCaption("През:");
    MSmetkaC.SetBounds(10, 306, 110, 18);
    MSmetkaL.SetBounds(125, 306, 460, 18);
    OKBitBtn.SetCaption("OK");
    OKBitBtn.SetBounds(360, 334, 100, 28);
    BitBtn1.SetCaption("&Изход");
    BitBtn1.SetBounds(470, 334, 100, 28);
    BitBtn1.SetCancel(true);
    BitBtn1.SetModalResult(2);
    SBPanel.SetBounds(0, 372, 600, 24);
    SBL.SetBounds(5, 3, 590, 18);
    // Tags follow the order of entry. ControlFields checks the service from 30 up and the amounts
    // from 50 up, while RefreshSB uses the tens digit to pick the hint, so 35 shows the same hint
    // as 30.
    NUslugaE.SetTag(20);
    KolE.SetTag(30);
    SecKolE.SetTag(35);
    EdCenaE.SetTag(35);
    StojnE.SetTag(40);
    DanOsn.SetTag(45);
    OKBitBtn.SetTag(50);
    BitBtn1.SetTag(1001);
    NUslugaE.SetMaxLength(40);
    for (ui::Edit* e : {&KolE, &EdCenaE, &StojnE, &DanOsn, &DDSPrcEd})
        e->SetMaxLength(20);
    DDSCod.SetMaxLength(20);
    UslNote.SetMaxLength(60);
    Osnovanie.SetMaxLength(60);
    // VAT and total are results of ControlFields, so they cannot be typed.
    DDSEd.SetReadOnly(true);
    ObSuma.SetReadOnly(true);
    SecKolE.SetEnabled(false);
    // NUslEproc shows the quantity, unit and price controls again when the service's card calls
    // for a quantity. DDSCodExit shows the column name and the basis field.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&SecKolE, &DOSLb, &DDSCod, &DOSCap,
                                                              &CapOSN, &Osnovanie, &KSML, &KolLL,
                                                              &KolE, &MqrkaL, &EdCenaC, &EdCenaE})
        c->SetVisible(false);
    // The same session switch decides whether FillRetSud writes the note and FillFields reads it
    // back, so the three places must stay in step.
    const bool notes = common::CurrentSession().Nastr_1_703_789_925;
    UslNote.SetVisible(notes);
    UslNoteC.SetVisible(notes);
    // Nonzero means the posting for the current service still has to be built. NUslEproc clears it
    // once that is done.
    ChangesFlag = 1;

    // Wraps handlers that move the focus or rewrite fields. Such a step can raise another field's
    // enter or exit event, and busy_ makes that nested handler return at once. The Reset
    // destructor clears the flag even when f throws, otherwise the wrapped handlers would stay
    // dead.
    auto guarded = [this](auto f) {
        return [this, f](ui::Component&) {
            if (busy_)
                return;
            busy_ = true;
            struct Reset {
                bool& b;
                ~Reset() { b = false; }
            } reset{busy_};
            f();
        };
    };
    OnShow = [this](ui::Component&) { FormShow(); };
    OnKeyPress = [this](ui::Component& s, char32_t& key) { common::EnterAsTab(s, key); };
    // Entering one of these fields checks what comes before it, with the field's own tag giving
    // the depth of the check.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&KolE, &SecKolE, &StojnE, &OKBitBtn})
        c->OnEnter = guarded([this, c] { ControlFields(*c); });
    NUslugaE.OnEnter = [this](ui::Component&) { RefreshSB(20); };
    // Leaving the field counts as a change even if the text is the same, so the next check
    // rebuilds the posting.
    NUslugaE.OnExit = [this](ui::Component&) { ChangesFlag = 1; };
    NUslugaE.OnDblClick = [this](ui::Component&) { NUslugaEDblClick(); };
    NUslugaE.OnKeyUp = [](ui::Component& s, int& key, ui::ShiftState shift) {
        common::F10AsDblClick(s, key, shift);
    };
    DanOsn.OnExit = guarded([this] { DanOsnExit(); });
    DDSPrcEd.OnExit = guarded([this] { DDSPrcEdExit(); });
    DDSCod.OnDblClick = [this](ui::Component&) { DDSCodDblClick(); };
    DDSCod.OnKeyUp = [](ui::Component& s, int& key, ui::ShiftState shift) {
        common::F10AsDblClick(s, key, shift);
    };
    DDSCod.OnExit = guarded([this] { DDSCodExit(); });
    UslNote.OnExit = [this](ui::Component&) { le::TryFocus(OKBitBtn); };
    Osnovanie.OnExit = [this](ui::Component&) { le::TryFocus(OKBitBtn); };
    OKBitBtn.OnClick = [this](ui::Component&) { OKBitBtnClick(); };
}

// Prepares the state that depends on the document: currency captions, the date rule for VAT and
// whether the unit price can be edited.
void TUslugForm::FormShow() {
    PartDDSFL = false;
    std::string shortName;
    if (!core::Trim(VVal).empty())
        common::KartNoToName("FBDATA", "Wid_Valuta", "SText", core::Trim(VVal), shortName, true);
    for (ui::Label* l : {&VLb, &Vlb1, &VLb2})
        l->SetCaption(shortName);
    const auto d = core::TryStrToDate(core::Trim(PassSDT));
    // True from 1 January 2007 on; a date that does not read gives false. When true, ControlFields
    // charges VAT whatever the document kind and takes the rate from the dialog's field, not from
    // the service's card.
    FLEuro = d && *d > core::EncodeDate(2006, 12, 31);
    if (common::CurrentSession().Nastr_1_703_789_721)
        StojnE.SetColor(ui::clAqua);
    const bool priceEditable = SettingOn(1, 703, 725, 25);
    EdCenaE.SetReadOnly(!priceEditable);
    // Copies the amount field's colour, so it has to come after the aqua setting above.
    EdCenaE.SetColor(priceEditable ? StojnE.GetColor() : ui::clBtnFace);
    EdCenaE.SetTabStop(priceEditable);
}

// Brings the dialog in line with the service code. Op 1 first offers the list and stops after the
// visible fields; ControlFields passes 2, which also rebuilds the posting accounts if ChangesFlag
// is set.
void TUslugForm::NUslEproc(int Op) {
    if (Op == 1) {
        std::string res;
        common::ShowHelpList(NUslugaE.Text(), "FBDATA", "Usl", "Id", "Text_text", "", "", "", 4,
                             702, 766, "766. Картотека - Услуги", "Означение#70@Наименование#500",
                             320, res);
        if (!res.empty())
            NUslugaE.SetText(res);
    }
    const std::string code = core::Trim(NUslugaE.Text());
    NUslugaL.SetCaption(ServiceText(code, "Text_text"));
    // A rate that was set separately (ChDDSFl) survives; otherwise each pass reloads the card's
    // rate.
    if (!ChDDSFl)
        DDSPrcEd.SetText(ServiceText(code, "PrDDS"));
    const bool withQuantity = common::SettingTextToBool(ServiceText(code, "Kol"));
    // Must be read before the loop changes visibility. This method runs on each check from tag 30
    // up, so the focus goes to the quantity only when it has just appeared; without this test each
    // check would pull the user back there.
    const bool wasHidden = !KolLL.Visible();
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&KolLL, &KolE, &MqrkaL, &EdCenaC, &EdCenaE})
        c->SetVisible(withQuantity);
    if (withQuantity) {
        std::string unit;
        common::KartNoToName("FBDATA", "Mrka", "Text_text", ServiceText(code, "FirstMr"), unit,
                             true);
        MqrkaL.SetCaption(unit);
        if (wasHidden && Showing())
            le::TryFocus(KolE);
    }
    // The posting is built once per change of service, so later checks neither overwrite it nor
    // repeat the scheme step.
    if (Op == 1 || !ChangesFlag)
        return;
    // This is a reference to the shared posting context. It is filled before the variant and
    // scheme calls, and the form's own copies are taken from it only after them.
    auto& p = common::CurrentPostingContext();
    MSmetka = ServiceText(code, "MSmetka");
    MSmetkaL.SetCaption(MSmetka);
    p.Acc = ServiceText(code, "Smetka");
    const std::string V = ServiceText(code, "Vari");
    // The card's scheme decides what the analytics hold. For service 17, a scheme containing
    // "_10U" gives UslCust, 17 and the current branch; "304" gives UslCust alone; others give 17
    // alone.
    if (V.find("_10U") != std::string::npos || V == "10U") {
        p.An1 = UslCust;
        p.An2 = code;
        p.An3 = std::to_string(common::CurrentSession().CurrentBranch);
    } else if (V == "304") {
        p.An1 = UslCust;
        p.An2.clear();
        p.An3.clear();
    } else {
        p.An1 = code;
        p.An2.clear();
        p.An3.clear();
    }
    // Cleared in every case, so values left in the shared context by earlier work do not reach
    // this line.
    p.An4.clear();
    p.An5.clear();
    std::string C;
    // C must be taken from the card's own text, before MSmetka is replaced by the resolved one.
    documents::GetPostingVariant(MSmetka, C);
    std::string through;
    documents::ResolvePostingVariant(MSmetka, through);
    MSmetka = through;
    std::string res;
    if (!V.empty())
        le::ResolveScheme(V, res);
    else
        le::AskMethod(res);
    NaprawlL.SetCaption(res);
    // For these two variants the card's text is resolved again after the scheme step, and this
    // second result replaces the first.
    if (C == "603" || C == "613") {
        documents::ResolvePostingVariant(ServiceText(code, "MSmetka"), through);
        MSmetka = through;
    }
    Smetka = p.Acc;
    An1 = p.An1;
    An2 = p.An2;
    An3 = p.An3;
    An4 = p.An4;
    An5 = p.An5;
    MSmetkaL.SetCaption(MSmetka);
    ChangesFlag = 0;
}

// Keeps the row from being saved and sends the user to the field at fault. Callers return straight
// after it, so later fields stay unformatted.
void TUslugForm::Refuse(ui::Control& field) {
    CanZapis = false;
    le::TryFocus(field);
}

// Checks the line progressively, as deep as the sender's tag asks. CanZapis starts false and turns
// true only on the two successful exits, so an early return leaves the line unsaveable.
void TUslugForm::ControlFields(ui::Control& Sender) {
    const int T = Sender.Tag();
    CanZapis = false;
    RefreshSB(T);
    if (T >= 30) {
        const std::string code = core::Trim(NUslugaE.Text());
        std::string name;
        if (!common::KartNoToName("FBDATA", "Usl", "Text_text", code, name, false)) {
            ui::ShowPlainMessage("N услуга " + code + " не фигурира в картотеката.");
            return Refuse(NUslugaE);
        }
        NUslEproc(2);
    }
    // Below 50 the amounts are not read yet, so CanZapis here speaks only for the service.
    // OKBitBtnClick therefore repeats the check at tag 50 before saving.
    if (T < 50) {
        CanZapis = true;
        return;
    }
    const double Q = Read(KolE);
    if (Q == core::kNotANumber)
        return Refuse(KolE);
    KolE.SetText(core::FormatFloat(le::QuantityMask(), Q));
    const double V = Read(StojnE);
    if (V == core::kNotANumber)
        return Refuse(StojnE);
    const std::string mask = MaskaVal.empty() ? le::AmountMask() : MaskaVal;
    StojnE.SetText(core::FormatFloat(mask, V));
    // The VAT base follows the amount until the user gives a different base or partial credit has
    // split the two.
    if (!PartDDSFL && !ChDosnFL)
        DanOsn.SetText(StojnE.Text());
    // The price is derived from the amount: 100 for 4 units gives 25. A zero quantity would divide
    // by zero, so the price is then the whole amount.
    EdCenaE.SetText(core::FormatFloat(le::PriceMask(), Q != 0 ? V / Q : V));
    // After partial credit the VAT computed earlier must stand, because the amount now includes
    // the part that is not credited.
    if (!PartDDSFL) {
        const std::string kind = core::Trim(DostVidDoc);
        // VAT applies to document kinds 4, 5 and 6 unless the deal type is 12, and to any document
        // when FLEuro is set. Otherwise the VAT is written as 0.00.
        const bool vat = ((kind == "4" || kind == "5" || kind == "6") &&
                          core::ParseAmount(DostVidSdelka) != 12) ||
                         FLEuro;
        if (vat) {
            double rate = core::ParseAmount(
                FLEuro ? DDSPrcEd.Text() : ServiceText(core::Trim(NUslugaE.Text()), "PrDDs"));
            if (rate == core::kNotANumber)
                rate = 0;
            // VAT is taken on the base, not the amount: base 80 at 20 gives 16, even when the
            // amount is 100.
            DDSEd.SetText(core::FormatFloat(mask, ReadOr0(DanOsn) * rate / 100));
        } else {
            DDSEd.SetText("0.00");
        }
    }
    // Reads the formatted VAT back, so the total contains the VAT figure shown on screen.
    ObSuma.SetText(core::FormatFloat(le::AmountMask(), V + ReadOr0(DDSEd)));
    CanZapis = true;
}

// Repeats the full check, since fields may have changed after the last one. If busy_ is already
// set, the CanZapis of the running check is used. On refusal the dialog stays open.
void TUslugForm::OKBitBtnClick() {
    if (!busy_) {
        busy_ = true;
        ControlFields(OKBitBtn);
        busy_ = false;
    }
    if (!CanZapis)
        return;
    // The row is filled before the modal result is set, so it is complete when the caller sees
    // mrOk.
    FillRetSud();
    SetModalResult(ui::mrOk);
}

// Packs the dialog into RetSud, the row FillFields unpacks; a field added to one needs its
// counterpart in the other.
void TUslugForm::FillRetSud() {
    invoice_rows::ServiceWriter w;
    w.SetNomer(NRL.Caption())
        .SetMat_Usl(core::Trim(NUslugaE.Text()))
        .SetKSML(KSML.Caption())
        .SetKol1Text(PlainNumber(KolE))
        .SetKol2Text(PlainNumber(SecKolE))
        .SetSumaText(PlainNumber(StojnE))
        .SetEdCenaText(PlainNumber(EdCenaE))
        .SetDDSText(PlainNumber(DDSEd))
        .SetSmetka(Smetka)
        .SetAn1(An1)
        .SetAn2(An2)
        .SetAn3(An3)
        .SetAn4(An4)
        .SetAn5(An5)
        .SetMSmetka(MSmetka);
    // With a typed text the note is "text #service name", otherwise just the service name.
    // FillFields relies on the " #" separator to recover the typed part.
    std::string note;
    if (common::CurrentSession().Nastr_1_703_789_925)
        note = core::Trim(UslNote.Text()).empty() ? NUslugaL.Caption()
                                                  : UslNote.Text() + " #" + NUslugaL.Caption();
    w.SetNote(note)
        .SetDanOsnovaText(DanOsn.Text())
        .SetDDSPrc(DDSPrcEd.Text())
        .SetDDSOsnovanie(DDSCod.Text())
        .SetOsnovanie(Osnovanie.Text());
    RetSud.Assign(w.Values());
}

// Loads a stored line for editing, restores the flags that protect manual values, then runs a full
// check to refresh the derived fields.
void TUslugForm::FillFields() {
    const invoice_rows::ServiceRow row(12, 0, RetSud.Strings());
    const auto item = [&row](data::RowField f) { return row.ValueText(f); };
    const std::size_t n = RetSud.Count();
    NRL.SetCaption(item(ServiceField::Nomer));
    NUslugaE.SetText(item(ServiceField::Mat_Usl));
    // KSML is a hidden label that only carries the stored value through to FillRetSud.
    KSML.SetCaption(item(ServiceField::KSML));
    KolE.SetText(item(ServiceField::Kol1));
    SecKolE.SetText(item(ServiceField::Kol2));
    StojnE.SetText(item(ServiceField::Suma));
    EdCenaE.SetText(item(ServiceField::EdCena));
    Smetka = item(ServiceField::Smetka);
    An1 = item(ServiceField::An1);
    An2 = item(ServiceField::An2);
    An3 = item(ServiceField::An3);
    An4 = item(ServiceField::An4);
    An5 = item(ServiceField::An5);
    MSmetka = item(ServiceField::MSmetka);
    // The count tests guard the trailing fields, so a shorter row leaves those controls as they
    // are.
    if (n > 26) {
        DanOsn.SetText(item(ServiceField::DanOsnova));
        // The flag is not stored, so it is inferred: amount 112 with base 100 means the base was
        // set apart and must not be overwritten.
        ChDosnFL = !common::FloatEquals(ReadOr0(DanOsn), ReadOr0(StojnE));
    }
    if (n > 27) {
        DDSPrcEd.SetText(item(ServiceField::DDSPrc));
        // Any rate but 20 counts as set separately and is kept. With 20 the flag stays clear and
        // NUslEproc loads the card's rate.
        ChDDSFl = core::ParseAmount(item(ServiceField::DDSPrc)) != 20;
    }
    DDSEd.SetText(item(ServiceField::DDS));
    if (n > 28)
        DDSCod.SetText(item(ServiceField::DDSOsnovanie));
    if (n > 29)
        Osnovanie.SetText(item(ServiceField::Osnovanie));
    NaprawlL.SetCaption(Smetka + "/" + An1 + "/" + An2 + "/" + An3 + "/" + An4 + "/" + An5);
    MSmetkaL.SetCaption(MSmetka);
    if (common::CurrentSession().Nastr_1_703_789_925 && n > 25) {
        const std::string note = item(ServiceField::Note);
        // "abc #Transport" gives back "abc". A note without '#' is a bare service name and leaves
        // the field alone.
        const auto at = note.find(" #");
        if (note.find('#') != std::string::npos)
            UslNote.SetText(at == std::string::npos ? "" : note.substr(0, at));
    }
    // Held during the check so that focus changes do not start the guarded handlers.
    busy_ = true;
    ControlFields(OKBitBtn);
    busy_ = false;
}

// Integer division groups the tags by tens: 30 and 35 share a hint, while 50 clears the line.
void TUslugForm::RefreshSB(int CTag) {
    switch (CTag / 10) {
    case 2:
        SBL.SetCaption("N услуга. Tab-следващо поле. F10/Double Click-Избор от списък.");
        break;
    case 3:
        SBL.SetCaption("Количество. Tab(Shift+Tab)-следващо(предишно) поле.");
        break;
    case 4:
        SBL.SetCaption("Стойност. Tab(Shift+Tab)-следващо(предишно) поле.");
        break;
    default:
        SBL.SetCaption("");
    }
}

// The list choice may show or hide the quantity, so the next field is picked only afterwards.
// Moving the focus away also marks the service as changed.
void TUslugForm::NUslugaEDblClick() {
    NUslEproc(1);
    le::TryFocus(KolE.Visible() ? static_cast<ui::Control&>(KolE)
                                : static_cast<ui::Control&>(StojnE));
}

void TUslugForm::DanOsnExit() {
    DanOsn.SetText(core::FormatFloat(le::AmountMask(), ReadOr0(DanOsn)));
    // Typing a base of 80 for an amount of 100 detaches the base; typing 100 again makes it follow
    // the amount once more.
    ChDosnFL = !common::FloatEquals(ReadOr0(DanOsn), ReadOr0(StojnE));
    le::TryFocus(OKBitBtn);
}

void TUslugForm::DDSPrcEdExit() {
    // Set before the check below, because NUslEproc would otherwise replace the typed rate with
    // the card's.
    ChDDSFl = true;
    if (SilentFL)
        return;
    try {
        ControlFields(OKBitBtn);
        le::TryFocus(OKBitBtn);
    } catch (const std::exception&) {
    }
}

// Runs the exit handling even when nothing was picked, so the current code is validated either
// way.
void TUslugForm::DDSCodDblClick() {
    std::string res;
    common::ShowHelpList(DDSCod.Text(), "DBKart", "DDSPokupki_Osnovanie", "Id", "text_text", "", "",
                         "", 4, 801, 878, "878. Картотека - Основания ", "Код @Наименование", 320,
                         res);
    if (!res.empty())
        DDSCod.SetText(res);
    DDSCodExit();
}

// Validates the ledger column, shows its name and applies its VAT effect: partial credit for
// column 2, or the column's own rate.
void TUslugForm::DDSCodExit() {
    const std::string column = core::Trim(DDSCod.Text());
    auto missing = [this] {
        if (!SilentFL)
            le::Warn("Попълнете полето!");
        le::TryFocus(DDSCod);
    };
    if (column.empty())
        return missing();
    std::string name;
    if (!common::KartNoToName("DBKart", "DDSPokupki_Osnovanie", "Text_Text", column, name, true))
        return missing();
    DOSCap.SetCaption(name);
    DOSCap.SetVisible(true);
    // The basis text is asked for only when the column is a positive number. The sentinel is
    // excluded explicitly, so unreadable text cannot pass as one.
    auto showBasis = [&] {
        if (core::ParseAmount(column) > 0 && core::ParseAmount(column) != core::kNotANumber) {
            CapOSN.SetVisible(true);
            Osnovanie.SetVisible(true);
            if (!SilentFL)
                le::TryFocus(Osnovanie);
        }
    };
    // Applied only while PartDDSFL is clear, since a second run would work on an amount already
    // increased by the uncredited VAT.
    if (!PartDDSFL && column == "2" && !core::Trim(NUslugaE.Text()).empty() &&
        SettingOn(4, 802, 880, 507)) {
        double k = core::ParseAmount(common::GetNastr(4, 802, 881, 800));
        if (k == core::kNotANumber)
            k = 0;
        // Only the credited share becomes VAT: a coefficient of 0.4 gives a rate of 8.
        // DDSPrcEdExit then computes 8 on a base of 100.
        DDSPrcEd.SetText(core::DotFloatToStr(20 * k));
        DDSPrcEdExit();
        const double d = ReadOr0(DanOsn);
        const std::string mask = MaskaVal.empty() ? le::AmountMask() : MaskaVal;
        // The uncredited VAT joins the cost: base 100 and coefficient 0.4 give 100 + (20 - 8) =
        // 112. With the VAT of 8 the total still comes to 120 at the next full check.
        StojnE.SetText(core::FormatFloat(mask, d + (d * 0.2 - d * 0.2 * k)));
        showBasis();
        // Set last, because ControlFields skips the VAT while it is on. From here it keeps the
        // base of 100 from being overwritten by the 112.
        PartDDSFL = true;
        return;
    }
    std::string prc;
    common::KartNoToName("DBKart", "DDSPokupki_Osnovanie", "Prc", column, prc, true);
    const double rate = core::ParseAmount(core::Trim(prc));
    // A rate of 0 is valid and removes the VAT. Empty or unreadable text leaves the current rate
    // alone.
    if (rate != core::kNotANumber && rate > -1 && !core::Trim(prc).empty()) {
        DDSPrcEd.SetText(core::Trim(prc));
        DDSPrcEdExit();
    }
    showBasis();
}

} // namespace purchases
