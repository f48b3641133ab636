// The purchase invoice's header checks in tag order, the header amounts and the no-VAT switch,
// the supplier with its Intrastat data, the acquisition code that fixes the posting path, the
// regime and payment-kind exits.
#include <exception>
#include <functional>
#include <optional>

#include "common/CataloguePickLists.h"
#include "common/ClientSession.h"
#include "common/FormatHelpers.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/PeriodCheck.h"
#include "common/PostingSchemes.h"
#include "documents/CustomerLookup.h"
#include "documents/DocumentDateCheck.h"
#include "documents/DocumentServices.h"
#include "documents/PostingVariants.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/ReentryGuard.h"
#include "purchases/ProtocolFieldHelpers.h"
#include "purchases/PurchaseSettings.h"
#include "purchases/TDostForm.h"

namespace purchases {

namespace {

// Validates the purchase invoice header and fills in what follows from its fields. ControlFields
// walks a table of checks up to the tag it is given and stops at the first failure; the checks
// also write captions, defaults and masks, so later ones build on earlier ones. Around it,
// NIzpEProc loads the supplier's card, KodPridEproc turns the acquisition code into posting
// accounts, and smaller handlers keep amounts, regime and payment kind in step. ChangesFlag
// records that the posting fields still have to be worked out from the code.
const core::DateTime kEndOf2006 = core::EncodeDate(2006, 12, 31);
const core::DateTime kStartOf2014 = core::EncodeDate(2014, 1, 1);

// The name is cleared first so that an earlier text cannot survive a failed lookup. An exception
// counts as "not known", so callers refuse the key instead of having to handle a database error.
bool Known(const std::string& alias, const std::string& table, const std::string& field,
           const std::string& key, std::string& name) {
    name.clear();
    try {
        return common::KartNoToName(alias, table, field, core::Trim(key), name, true);
    } catch (const std::exception&) {
        return false;
    }
}

// The document kinds a VAT deal allows for accounting dates up to 31.12.2006.
bool KindFitsDeal(int deal, int kind) {
    // Kind 8 fails in every branch and deal 16 refuses all kinds. Deal 13 with kind 3 passes, with
    // kind 2 it does not. Deals without a case of their own, including the 0 that stands for an
    // unreadable deal, refuse only kind 8.
    switch (deal) {
    case 12:
        return kind != 7 && kind != 8;
    case 13:
    case 15:
    case 18:
        return kind == 1 || kind == 3 || kind == 7;
    case 14:
    case 17:
        return kind != 1 && kind != 2 && kind != 3 && kind != 7 && kind != 8;
    case 16:
        return false;
    case 19:
        return kind == 1 || kind == 2 || kind == 3 || kind == 9;
    default:
        return kind != 8;
    }
}

// A field absent from the row reads as blank, the same as an empty one.
std::string FieldText(data::MemTable& row, const char* field) {
    const data::Field* f = row.FindField(field);
    return f ? core::Trim(f->AsString()) : std::string();
}

// Changes a copy of the control's font and sets it back, so size and style are kept. It marks
// values that came from the supplier's card and were not typed.
void Red(ui::Control& c) {
    ui::Font f = c.GetFont();
    f.FontColor = ui::clRed;
    c.SetFont(f);
}

} // namespace

// ---- The check chain ----

namespace {

// One run of the header checks: the window, the tag reached and the accounting date as it stood
// when the run began.
struct HeaderCheckRun {
    TDostForm& f;
    int T = 0;
    // Empty when the date cannot be read. Later checks dereference it without testing, which holds
    // because the accounting date check has the lowest tag, comes first and refuses an empty
    // value.
    std::optional<core::DateTime> Sch;
    std::function<void(ui::Control&)> Focus;

    // Read from the field on each call and not stored, because the accounting date check may write
    // "14" into it during the same run.
    std::string Deal() const { return core::Trim(f.VidSdelkaE.Text()); }
    std::string Supplier() const { return core::Trim(f.NIzpE.Text()); }
};

// One check of the chain: it runs once the tag reaches FromTag; when it fails, its refusal is
// shown (as a warning box when AsWarning; nothing when there is none) and Field takes the focus.
struct HeaderCheck {
    const char* Name;
    int FromTag;
    // True lets the chain go on. A check may also write to the window, so calling it is not a mere
    // question.
    bool (*Passes)(HeaderCheckRun&);
    const char* Refusal;
    bool AsWarning;
    ui::Control& (*Field)(TDostForm&);
};

// The accounting date within the open periods; after 2006 the deal is the hidden "14" and the
// date fields of the tax event are shown, from 2014 the regime instead of the deal.
bool AccountingDateOpen(HeaderCheckRun& r) {
    TDostForm& f = r.f;
    // The period check works on this copy, so a refused date leaves the window's Period as it was.
    int period = f.Period;
    if (!r.Sch || !common::CheckAccountingPeriod(core::Trim(f.SchDataE.Text()), period,
                                                 SettingOn(4, 802, 880, 501))) {
        f.SchDataE.SetText("");
        return false;
    }
    f.Period = period;
    f.SchData = core::Trim(f.SchDataE.Text());
    // 31.12.2006 itself still belongs to the old rules: the deal is typed and the tax event date
    // is hidden.
    if (r.Sch->value <= kEndOf2006.value) {
        f.DanCap.SetVisible(false);
        f.DanData.SetVisible(false);
        f.DanBtn.SetVisible(false);
        f.VidSdelkaE.SetVisible(true);
        f.SdelLB.SetVisible(true);
        f.VidSdelkaL.SetVisible(true);
        return true;
    }
    f.DanCap.SetVisible(true);
    f.DanData.SetVisible(true);
    f.DanBtn.SetVisible(true);
    f.VidSdelkaE.SetVisible(false);
    // From here on Deal() gives "14" for the rest of the run, so the amounts check never meets
    // deal 12 after 2006.
    f.VidSdelkaE.SetText("14");
    if (r.Sch->value >= kStartOf2014.value) {
        // Done only while the regime field is still hidden. Repeating it on later runs would blank
        // the caption of a regime already chosen and pull the focus back to it.
        if (!f.DDSRejimEd.Visible()) {
            f.SdelLB.SetVisible(true);
            f.VidSdelkaL.SetVisible(true);
            f.SdelLB.SetCaption("Режим на облагане:");
            f.VidSdelkaL.SetCaption("");
            f.VidSdelkaL.SetBounds(f.DDSRejimEd.Left() + f.DDSRejimEd.Width() + 5,
                                   f.VidSdelkaL.Top(), 150, f.VidSdelkaL.Height());
            f.DDSRejimEd.SetVisible(true);
            r.Focus(f.DDSRejimEd);
        }
    } else {
        f.SdelLB.SetVisible(false);
        f.VidSdelkaL.SetVisible(false);
    }
    // Only when the run was started for tag 20 itself; a run for a later tag must not move the
    // user back to the document kind.
    if (r.T == 20 && !f.DDSRejimEd.Visible())
        r.Focus(f.VidDocE);
    return true;
}

// After 2006 the deal is the program's hidden "14", which the user cannot mend, so only a deal
// the user typed is looked up.
bool DealKnown(HeaderCheckRun& r) {
    TDostForm& f = r.f;
    if (!f.VidSdelkaE.Visible())
        return true;
    const std::string deal = r.Deal();
    const auto n = core::TryStrToInt(deal);
    std::string name;
    // The number must lie in 11 to 20 and also be in the catalogue; 10 or 21 is refused without a
    // lookup.
    if (!n || *n < 11 || *n > 20 || !Known("FBDATA", "DDS_SDELKI", "SDELKA_text", deal, name)) {
        f.VidSdelkaE.SetText("");
        f.VidSdelkaL.SetCaption("");
        return false;
    }
    f.VidSdelkaL.SetCaption(name);
    return true;
}

bool DocumentKindKnown(HeaderCheckRun& r) {
    TDostForm& f = r.f;
    const std::string kindText = core::Trim(f.VidDocE.Text());
    const auto kind = core::TryStrToInt(kindText);
    std::string name;
    // After 2006 any readable number passes this step and only the catalogue decides. Before that
    // the deal must allow the kind too, with an unreadable deal counted as 0.
    const bool fits = kind && (r.Sch->value > kEndOf2006.value ||
                               KindFitsDeal(core::TryStrToInt(r.Deal()).value_or(0), *kind));
    if (!fits || !Known("FBDATA", "MD", "MD_text", kindText, name)) {
        f.VidDocE.SetText("");
        f.VidDocL.SetCaption("");
        return false;
    }
    f.VidDocL.SetCaption(name);
    // Stored only once the kind is accepted, so a refused entry leaves the previous VidDoc in
    // place.
    f.VidDoc = kindText;
    return true;
}

bool DocumentKindFitsRegime(HeaderCheckRun& r) {
    TDostForm& f = r.f;
    // The kind's card names the regime it belongs to, and the two are compared as text. With the
    // regime field hidden there is nothing to compare and the check passes.
    return !f.DDSRejimEd.Visible() || CatalogueName("FBDATA", "MD", "DDSRejim", f.VidDocE.Text()) ==
                                          core::Trim(f.DDSRejimEd.Text());
}

// The value and VAT of the header; kinds 4 to 6 carry VAT except under deal 12, the others only
// after 2006.
bool HeaderAmountsRead(HeaderCheckRun& r) {
    const int kind = core::TryStrToInt(core::Trim(r.f.VidDocE.Text())).value_or(0);
    // For 2005, kind 4 under deal 13 gives true, kind 4 under deal 12 gives false, and kind 1
    // gives false. For any date after 2006 both branches end in true.
    const bool vat = (kind == 4 || kind == 5 || kind == 6) && r.Deal() != "12"
                         ? true
                         : r.Sch->value > kEndOf2006.value;
    return r.f.StoreDDS(vat);
}

bool DocumentNumberGiven(HeaderCheckRun& r) {
    return !core::Trim(r.f.NDocE.Text()).empty();
}

// A known payment kind names itself and sets the acquisition code it proposes; while a posted
// document loads an unknown one passes unannounced.
bool PaymentKindKnown(HeaderCheckRun& r) {
    TDostForm& f = r.f;
    if (!f.VidPL.Visible())
        return true;
    std::string name;
    const bool known = !core::Trim(f.VidPL.Text()).empty() &&
                       Known("FBDATA", "NachPL", "Text_Text", f.VidPL.Text(), name);
    if (!known) {
        // The caption is left alone as well, and the acquisition code is not proposed.
        if (f.SilentFL)
            return true;
        f.VidPLL.SetCaption("");
        return false;
    }
    f.VidPLL.SetCaption(name);
    const std::string direction = CatalogueName("FBDATA", "NachPL", "NaprPrih", f.VidPL.Text());
    if (!direction.empty()) {
        // Applied each time a run gets this far with a payment kind that names a code, so that
        // code replaces the one in the field. Operation 2 then works out the accounts without
        // opening the pick list.
        f.KodPridE.SetText(direction);
        f.KodPridEproc(2);
    }
    return true;
}

bool DocumentDateRead(HeaderCheckRun& r) {
    return core::TryStrToDate(core::Trim(r.f.DataDocE.Text())).has_value();
}

// Not after the accounting date nor more than 364 days before it, unless the check is off.
bool DocumentDateInYear(HeaderCheckRun& r) {
    // The date check answers with a text, and an empty one means the date is accepted.
    return r.f.NoDataCheck ||
           documents::CheckDocumentDate(core::TryStrToDate(core::Trim(r.f.DataDocE.Text())), r.Sch,
                                        documents::DocumentDateSpan::WithinYear)
               .empty();
}

// Proposes the payment term from the document date when none is readable (never fails).
bool PaymentTermProposed(HeaderCheckRun& r) {
    TDostForm& f = r.f;
    const auto doc = core::TryStrToDate(core::Trim(f.DataDocE.Text()));
    if (!core::Trim(f.SrokPlE.Text()).empty() && core::TryStrToDate(core::Trim(f.SrokPlE.Text())))
        return true;
    // doc can be dereferenced below because the document date check precedes this one at the same
    // tag. With no setting, 10.03.2015 gives 15.03.2015; with "30" it gives 09.04.2015. A negative
    // or unreadable setting fills nothing, and the payment term check at tag 60 then refuses the
    // field.
    const std::string days = core::Trim(SettingText(1, 703, 789, 739));
    if (days.empty())
        f.SrokPlE.SetText(core::DateToStr(core::DateTime(doc->value + 5)));
    else if (const auto n = core::TryStrToInt(days); n && *n >= 0)
        f.SrokPlE.SetText(core::DateToStr(core::DateTime(doc->value + *n)));
    return true;
}

bool PaymentTermRead(HeaderCheckRun& r) {
    return core::TryStrToDate(core::Trim(r.f.SrokPlE.Text())).has_value();
}

bool CurrencyKnown(HeaderCheckRun& r) {
    TDostForm& f = r.f;
    std::string name;
    const std::string code = core::Trim(f.VVE.Text());
    if (!core::IsValidInteger(code) || !Known("FBDATA", "Wid_Valuta", "Text_text", code, name)) {
        f.VVE.SetText("");
        f.VVL.SetCaption("");
        return false;
    }
    f.VVL.SetCaption(name);
    // This is the mask StoreDDS and NoDDSClick format the header amounts with, so it changes only
    // after the currency is accepted.
    common::AmountMaskForCurrency(code, f.MaskaValuta);
    return true;
}

bool RatePositive(HeaderCheckRun& r) {
    TDostForm& f = r.f;
    const double rate = core::ParseAmount(f.VKursE.Text());
    // Zero and negative rates are refused like unreadable ones, and the field is emptied. An
    // accepted rate is written back through the mask and so rounded to it; without a session mask
    // it gets five decimals.
    if (rate == core::kNotANumber || rate <= 0) {
        f.VKursE.SetText("");
        return false;
    }
    const std::string mask = common::CurrentSession().RateMask;
    f.VKursE.SetText(core::FormatFloat(mask.empty() ? "0.00000" : mask, rate));
    return true;
}

bool SupplierNamed(HeaderCheckRun& r) {
    // Number 0 passes because a hand-entered name is tested later, at tag 100. For another number
    // a filled name is the sign that a card was loaded.
    return r.Supplier() == "0" || !core::Trim(r.f.IzpE.Text()).empty();
}

// No stored invoice of the same supplier and number.
bool NotDuplicate(HeaderCheckRun& r) {
    std::string found;
    try {
        // Finding a record is the failure here; the text fetched is not used. When the lookup
        // throws, the number is let through, unlike in Known, where an exception refuses the key.
        return !common::KartArrayNoToName("FBDATA", "F_Dost", "NDoc",
                                          {common::KeyValue::Unicode(r.Supplier()),
                                           common::KeyValue::Unicode(core::Trim(r.f.NDocE.Text()))},
                                          found, 0);
    } catch (const std::exception&) {
        return true;
    }
}

// A supplier entered by hand (number 0) needs the field filled.
template <ui::Edit TDostForm::*Field> bool HandEnteredFilled(HeaderCheckRun& r) {
    // The field is a template argument, so one body serves name, town, address and tax number and
    // each instance still fits the table's plain function pointer.
    return r.Supplier() != "0" || !core::Trim((r.f.*Field).Text()).empty();
}

// Confirms the code and shows its name only. The accounts behind it are worked out in
// KodPridEproc.
bool AcquisitionCodeKnown(HeaderCheckRun& r) {
    TDostForm& f = r.f;
    std::string name;
    if (!Known("DBKart", "NachPr", "Text_text", f.KodPridE.Text(), name)) {
        f.KodPridE.SetText("");
        f.KodPridL.SetCaption("");
        return false;
    }
    f.KodPridL.SetCaption(name);
    return true;
}

// Makes a plain function out of a member pointer, so the constant table can name a control before
// any window exists.
template <class C, C TDostForm::*Member> ui::Control& FieldOf(TDostForm& f) {
    return f.*Member;
}

// The checks in tag order.
const HeaderCheck kHeaderChecks[] = {
    {"accounting date", 20, &AccountingDateOpen, nullptr, false,
     &FieldOf<ui::MaskEdit, &TDostForm::SchDataE>},
    {"VAT deal", 30, &DealKnown, "Некоректно въведенa вид сделка", false,
     &FieldOf<ui::Edit, &TDostForm::VidSdelkaE>},
    {"document kind", 40, &DocumentKindKnown, "Некоректно въведен вид документ!", false,
     &FieldOf<ui::Edit, &TDostForm::VidDocE>},
    {"kind and regime", 40, &DocumentKindFitsRegime,
     "Несъвместим вид документ с избраният режим на облагане!", false,
     &FieldOf<ui::Edit, &TDostForm::VidDocE>},
    {"header amounts", 40, &HeaderAmountsRead, "Некоректно въведени Стойност или ДДС", false,
     &FieldOf<ui::Edit, &TDostForm::StojnE>},
    {"document number", 50, &DocumentNumberGiven, "Не е въведен номер документ", false,
     &FieldOf<ui::Edit, &TDostForm::NDocE>},
    {"payment kind", 53, &PaymentKindKnown, "Липсва или неправилно попълнено поле \"Вид плащане\"!",
     true, &FieldOf<ui::Edit, &TDostForm::VidPL>},
    {"document date", 55, &DocumentDateRead, "Некоректно въведена дата", false,
     &FieldOf<ui::MaskEdit, &TDostForm::DataDocE>},
    {"document date in its year", 55, &DocumentDateInYear, documents::kLaterDocumentDate, false,
     &FieldOf<ui::MaskEdit, &TDostForm::DataDocE>},
    {"proposed payment term", 55, &PaymentTermProposed, nullptr, false,
     &FieldOf<ui::MaskEdit, &TDostForm::SrokPlE>},
    {"payment term", 60, &PaymentTermRead, "Некоректно въведен срок за плащане!", false,
     &FieldOf<ui::MaskEdit, &TDostForm::SrokPlE>},
    {"currency", 70, &CurrencyKnown, "Некоректно въведен вид валута", false,
     &FieldOf<ui::Edit, &TDostForm::VVE>},
    {"rate", 80, &RatePositive, "Некоректно въведен валутен курс", false,
     &FieldOf<ui::Edit, &TDostForm::VKursE>},
    {"supplier", 90, &SupplierNamed, "Липсва N изпълнител", false,
     &FieldOf<ui::Edit, &TDostForm::NIzpE>},
    {"duplicate", 90, &NotDuplicate, "Дублиран N документ", false,
     &FieldOf<ui::Edit, &TDostForm::NIzpE>},
    {"supplier's name", 100, &HandEnteredFilled<&TDostForm::IzpE>, "Наименованието на изпълнителя",
     false, &FieldOf<ui::Edit, &TDostForm::IzpE>},
    {"supplier's town", 110, &HandEnteredFilled<&TDostForm::GradE>,
     "Липсват данни  за полето 'Град'", false, &FieldOf<ui::Edit, &TDostForm::GradE>},
    {"supplier's address", 120, &HandEnteredFilled<&TDostForm::AddrE>,
     "Липсват данни за полето 'Адрес'", false, &FieldOf<ui::Edit, &TDostForm::AddrE>},
    {"supplier's tax number", 170, &HandEnteredFilled<&TDostForm::DanNE>,
     "Липсват данни за полето 'Данъчен N'", false, &FieldOf<ui::Edit, &TDostForm::DanNE>},
    {"acquisition code", 190, &AcquisitionCodeKnown, "Некоректно въведен код на придобиване", false,
     &FieldOf<ui::Edit, &TDostForm::KodPridE>},
};

} // namespace

void TDostForm::ControlFields(int T) {
    // A stored invoice would find itself as its own duplicate.
    if (checking_ || saved_)
        return;
    // Releases checking_ on every return below. If a check's text change or focus move leads back
    // into this method, the nested call ends at once and does not start a second run.
    const ui::ReentryGuard reset(checking_);

    // Lowered before anything is tested, so each early return after a failure leaves it false.
    CanZapis = false;
    ShowHint(T);
    // Tags from 1000 up skip the whole table and count as passed.
    if (T >= 1000) {
        CanZapis = true;
        return;
    }
    HeaderCheckRun run{*this, T, core::TryStrToDate(AccountingDate()),
                       [this](ui::Control& c) { Focus(c); }};
    // Table order matters: tags rise, and checks sharing a tag rely on those above them. T = 50
    // runs the first six at most; T = 10 runs none and ends with CanZapis true.
    for (const HeaderCheck& check : kHeaderChecks) {
        // The tag is compared first, so a check not yet reached is not called and leaves its
        // fields untouched.
        if (T < check.FromTag || check.Passes(run))
            continue;
        if (check.Refusal != nullptr && check.AsWarning)
            WarnBox(check.Refusal);
        else if (check.Refusal != nullptr)
            ui::ShowPlainMessage(check.Refusal);
        Focus(check.Field(*this));
        return;
    }
    CanZapis = true;
}

// ---- Header amounts ----

bool TDostForm::StoreDDS(bool DDSFlag) {
    const double v = core::ParseAmount(StojnE.Text());
    // An unreadable value returns before any field is written, so VAT and total keep their texts.
    if (v == core::kNotANumber)
        return false;
    const std::string& mask = MaskaValuta;
    StojnE.SetText(core::FormatFloat(mask, v));
    if (!DDSFlag) {
        DDSE.SetText(core::FormatFloat(mask, 0));
        VsichkoE.SetText(StojnE.Text());
    } else {
        double vat = 0;
        if (!NoDDS.Checked()) {
            vat = core::ParseAmount(DDSE.Text());
            // VAT already in the field is kept, and 20% is used only for an empty, unreadable or
            // zero one. A value of 100 with no VAT gives 20 and a total of 120; with 15 entered,
            // the total is 115.
            if (vat == core::kNotANumber || vat == 0)
                vat = v * 0.2;
        }
        DDSE.SetText(core::FormatFloat(mask, vat));
        // The user's own total is only reformatted, or set to 0 when unreadable, and need not
        // equal value plus VAT.
        if (NoAutoSum.Checked()) {
            const double total = core::ParseAmount(VsichkoE.Text());
            VsichkoE.SetText(core::FormatFloat(mask, total == core::kNotANumber ? 0 : total));
        } else {
            VsichkoE.SetText(core::FormatFloat(mask, v + vat));
        }
    }
    const bool editable = DDSFlag && !NoDDS.Checked();
    DDSE.SetEnabled(editable);
    DDSL.SetEnabled(editable);
    return true;
}

void TDostForm::NoDDSClick() {
    // The currency may not have set a mask yet when the box is clicked, hence the fallback to two
    // decimals.
    const std::string& mask = MaskaValuta.empty() ? std::string("0.00") : MaskaValuta;
    if (NoDDS.Checked()) {
        DDSE.SetText(core::FormatFloat(mask, 0));
        VsichkoE.SetText(StojnE.Text());
        TmpDDSCode = "1";
    } else {
        double vat = core::ParseAmount(DDSE.Text());
        // Ticking the box put a zero here, so unticking it normally lands in this branch: a value
        // of 50 brings back a VAT of 10.
        if (vat == core::kNotANumber || vat == 0) {
            const double v = core::ParseAmount(StojnE.Text());
            vat = v == core::kNotANumber ? 0 : v * 0.2;
        }
        DDSE.SetText(core::FormatFloat(mask, vat));
    }
    DDSE.SetEnabled(!NoDDS.Checked());
    DDSL.SetEnabled(!NoDDS.Checked());
}

void TDostForm::ChangesExit() {
    ChangesFlag = true;
    // The accounts depend on the fields just left, so the code is emptied and has to be chosen
    // again.
    KodPridE.SetText("");
    NaprL.SetCaption("");
    if (core::Trim(VidDocE.Text()) == "9" && SettingOn(955, 0, 0, 3) && !NoDDS.Checked())
        NoDDS.SetChecked(true);
}

void TDostForm::DDSRejimEdExit() {
    // While the regime field is hidden, its caption label belongs to the VAT deal and must not be
    // overwritten.
    if (!DDSRejimEd.Visible())
        return;
    std::string name;
    if (core::Trim(DDSRejimEd.Text()).empty()) {
        VidSdelkaL.SetCaption("");
    }
    // An unknown regime keeps the focus in the field. A blank one comes here as well, after its
    // caption has been cleared.
    if (!Known("DBKart", "DDSRejim", "Text_Text", DDSRejimEd.Text(), name)) {
        ui::ShowPlainMessage("Не е избран режим на облагане");
        Focus(DDSRejimEd);
        return;
    }
    VidSdelkaL.SetCaption(name);
    Focus(VidDocE);
}

void TDostForm::VidPLExit() {
    if (core::Trim(VidPL.Text()).empty()) {
        VidPLL.SetCaption("");
        return;
    }
    // Only refreshes the caption; the acquisition code that goes with the payment kind is proposed
    // in the check chain.
    VidPLL.SetCaption(CatalogueName("FBDATA", "NachPL", "Text_Text", VidPL.Text()));
}

// ---- The supplier ----

void TDostForm::SwitchIzp(bool on) {
    // Open for typing only with supplier number 0. Otherwise the texts come from the card, and the
    // tab key passes over them as well.
    for (ui::Edit* e : {&IzpE, &GradE, &AddrE, &TelE, &BankaE, &BKodE, &MolE, &DanNE, &BulstatE}) {
        e->SetEnabled(on);
        e->SetTabStop(on);
    }
}

// Leaves the number itself alone; a caller that rejects the number blanks NIzpE separately.
void TDostForm::ClearSupplier() {
    for (ui::Edit* e :
         {&IzpE, &GradE, &AddrE, &TelE, &BankaE, &BKodE, &MolE, &DanNE, &BulstatE, &Edit1})
        e->SetText("");
    KLSrokPL.clear();
}

// Operation 1 starts with the pick list and ends with the focus on the acquisition code. Other
// values take the number already typed and, for an Intrastat supplier, end in the Intrastat
// dialog. Both share the card loading in between.
void TDostForm::NIzpEProc(int op) {
    if (op == 1) {
        std::string res;
        common::ShowCustomerHelp(NIzpE, "", res);
        if (res.empty())
            return;
        NIzpE.SetText(res);
    }
    const std::string number = core::Trim(NIzpE.Text());
    if (number.empty()) {
        WarnBox("Попълнете полето \"Изпълнител\" !");
        ClearSupplier();
        Focus(NIzpE);
        return;
    }
    // Returns before the card lookup, so supplier details already typed by hand are not cleared.
    if (number == "0") {
        SwitchIzp(true);
        Focus(IzpE);
        return;
    }
    SwitchIzp(false);
    std::unique_ptr<data::MemTable> row;
    if (!documents::FindCustomerCard(number, row) || !row) {
        WarnBox("Контрагента липсва в картотеката!");
        ClearSupplier();
        NIzpE.SetText("");
        Focus(NIzpE);
        return;
    }
    // The window takes ownership of the row, and c stays valid until CustDS is replaced.
    CustDS = std::move(row);
    data::MemTable& c = *CustDS;
    const std::string blocked = FieldText(c, "BlockFL");
    if (blocked == "1" || core::SameText(blocked, "true")) {
        WarnBox("Избраният доставчик е БЛОКИРАН !");
        ClearSupplier();
        NIzpE.SetText("");
        Focus(NIzpE);
        return;
    }
    // Intrastat data are needed for a supplier of the EU.
    const std::string country = FieldText(c, "Strana");
    std::string euro;
    if (!country.empty() && Known("FBDATA", "Strana", "Euro", country, euro)) {
        const auto sch = core::TryStrToDate(AccountingDate());
        const bool eu = euro == "1" || core::SameText(core::Trim(euro), "true");
        // Four conditions must hold together: an EU country, kind 7 or a date after 2006, the
        // setting off, and ChP visible. Kind 7 thus qualifies for a 2005 date, while kind 1 does
        // not.
        IntrastatFL =
            eu && (core::Trim(VidDocE.Text()) == "7" || (sch && sch->value > kEndOf2006.value)) &&
            !SettingOn(4, 802, 880, 817) && ChP.Visible();
    }
    IntrastatBtn.SetVisible(IntrastatFL);
    IzpE.SetText(FieldText(c, "Text_Text"));
    GradE.SetText(FieldText(c, "Sity"));
    AddrE.SetText(FieldText(c, "Addr"));
    TelE.SetText(FieldText(c, "Telefon"));
    BankaE.SetText(FieldText(c, "Banka"));
    BKodE.SetText(FieldText(c, "BankCode"));
    MolE.SetText(FieldText(c, "MolFakt"));
    DanNE.SetText(FieldText(c, "DanN"));
    BulstatE.SetText(FieldText(c, "BULSTAT"));
    Edit1.SetText(country);
    KLSrokPL = FieldText(c, "SrokPL");
    // The card's payment kind fills an empty field or one an earlier card filled, never a typed
    // one.
    const std::string payment = FieldText(c, "NachPL");
    const std::string shown = core::Trim(VidPL.Text());
    // If one card filled in 2, a next card with 3 replaces it; if the user has since typed 5, the
    // 5 stays. A card with 0 or no payment kind changes nothing.
    if (!payment.empty() && payment != "0" && (shown.empty() || shown == cardPayment_)) {
        VidPL.SetText(payment);
        VidPLExit();
        Red(VidPL);
        cardPayment_ = payment;
    }
    const double days = core::ParseAmount(KLSrokPL);
    const auto doc = core::TryStrToDate(core::Trim(DataDocE.Text()));
    // The card's days replace a term already in the field, whereas the check chain only fills a
    // missing one. 30 days from 10.03.2015 give 09.04.2015; a fraction of a day is dropped, and 0
    // or less leaves the field alone.
    if (days != core::kNotANumber && days > 0 && doc) {
        SrokPlE.SetText(core::DateToStr(core::DateTime(doc->value + static_cast<int>(days))));
        Red(SrokPlE);
    }
    if (op == 1) {
        Focus(KodPridE);
        return;
    }
    if (!IntrastatFL)
        return;
    documents::IntrastatData d;
    d.SndCntr = SndCountry;
    d.VidSd = IntrSdelka;
    d.StatPrc = IntrStatPrc;
    d.UslDost = IntrUslDost;
    d.Region = IntrRegion;
    d.Transport = IntrTrans;
    d.NacTR = IntrNacTr;
    documents::EditIntrastatData(d);
    // No result of the dialog is tested, so whatever d holds afterwards is taken over, field by
    // field.
    SndCountry = d.SndCntr;
    IntrSdelka = d.VidSd;
    IntrStatPrc = d.StatPrc;
    IntrUslDost = d.UslDost;
    IntrRegion = d.Region;
    IntrTrans = d.Transport;
    IntrNacTr = d.NacTR;
    common::CurrentSession().IntrastatStatPrc = IntrStatPrc;
}

// ---- The acquisition code ----

void TDostForm::KodPridEproc(int op) {
    // The pick list only supplies the code; the accounts are then worked out by calling this
    // method again with 2. An empty choice leaves code and accounts as they were.
    if (op == 1) {
        std::string res;
        common::ShowHelpList(KodPridE.Text(), "DBKart", "NachPr", "Id", "Text_text", "", "", "", 6,
                             67, 673, "673. Фактура покупки", "", 320, res);
        if (!res.empty()) {
            KodPridE.SetText(res);
            KodPridEproc(2);
            Focus(StojnE);
        }
        return;
    }
    // Goes back to false only on the last line. An unknown code returns earlier and leaves it
    // true, showing that the posting fields do not match the code.
    ChangesFlag = true;
    NaprL.SetCaption("");
    std::string name;
    if (!Known("DBKart", "NachPr", "Text_text", KodPridE.Text(), name)) {
        KodPridL.SetCaption("");
        return;
    }
    KodPridL.SetCaption(name);
    if (!ChangesFlag)
        return;
    const std::string code = core::Trim(KodPridE.Text());
    const std::string through = CatalogueName("DBKart", "NachPr", "MSmetka", code);
    const std::string account = CatalogueName("DBKart", "NachPr", "Smetka", code);
    const std::string variant = CatalogueName("DBKart", "NachPr", "Vari", code);
    MSmetkaL.SetCaption(through);
    // A reference to the shared context, which the resolving calls below work on. It has to be
    // filled first, from the supplier number, document number and currency as they stand now; An4
    // and An5 are emptied so that values of an earlier posting cannot carry over.
    common::PostingContext& ctx = common::CurrentPostingContext();
    ctx.Acc = account;
    ctx.An1 = core::Trim(NIzpE.Text());
    ctx.An2 = core::Trim(NDocE.Text());
    ctx.An3 = core::Trim(VVE.Text());
    ctx.An4.clear();
    ctx.An5.clear();
    // Starts as the card's own value, so that value stands if the resolver puts nothing in its
    // place.
    std::string resolvedThrough = through;
    documents::ResolvePostingVariant(through, resolvedThrough);
    std::string direction;
    // A variant on the code's card settles the scheme without a question; only a card without one
    // makes the user choose.
    if (!variant.empty())
        common::ResolvePostingScheme(variant, direction);
    else
        common::AskPostingMethod(false, direction);
    NaprL.SetCaption(direction);
    // Copied after resolving and not before, so that changes made to the context are picked up.
    // The window keeps its own copies because the next posting reuses the context.
    GSmetka = ctx.Acc;
    GMSmetka = resolvedThrough;
    GAn1 = ctx.An1;
    GAn2 = ctx.An2;
    GAn3 = ctx.An3;
    GAn4 = ctx.An4;
    GAn5 = ctx.An5;
    ChangesFlag = false;
}

} // namespace purchases
