// The document-number counters window.
#include "sales/TNUM_Frm.h"

#include <cmath>

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "platform/core/Amount.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/MessageDialog.h"
#include "server/TServerMethods1Client.h"

namespace sales {

namespace {

// Shows a row of document-number counters and lets permitted users correct it. The table stores
// one less than the number on screen, so reading adds one and saving subtracts one. FormShow
// registers the table with the server, opens it, picks the row and fills the controls. A
// correction runs from editBtnClick through SaveBtnClick or Save1, chosen by DOCTP, to PostRow and
// Browse; FormClose cancels an unfinished edit and releases the server's provider. The choice of
// active counter bypasses all this and goes straight into the session.
constexpr const char* kNumCaption = "PELVA '98";
constexpr const char* kCounterAlias = "DBSys";

void Show(ui::Control& c, bool editable) {
    c.SetColor(editable ? ui::clWhite : ui::clSilver);
}

void SetEditable(ui::Edit& e, bool editable) {
    e.SetReadOnly(!editable);
    Show(e, editable);
}

void SetEditable(ui::Memo& m, bool editable) {
    m.SetReadOnly(!editable);
    // Unlike an edit box, a locked memo is also disabled, so it cannot take the focus.
    m.SetEnabled(editable);
    Show(m, editable);
}

// The whole part of a stored number plus one, as ParseAmount reads it.
std::string Next(const data::Field* f) {
    // A missing field, or an empty table passed as null, starts the counter at 1.
    if (f == nullptr)
        return "1";
    const double v = core::ParseAmount(f->AsString());
    // Up to 9e15 a double still holds whole numbers exactly and the cast to 64 bits is defined;
    // beyond that the counter shows 1.
    if (!std::isfinite(v) || std::fabs(v) > 9e15)
        return "1";
    // A stored 41 shows as 42, and so does 41.9, because the fraction is cut off before one is
    // added.
    return std::to_string(static_cast<std::int64_t>(std::trunc(v)) + 1);
}

} // namespace

TNUM_Frm::TNUM_Frm(ui::Component* owner) : ui::Form(owner, "NUM_Frm") {
    SetCaption("Текущо състояние на броячите ");
    SetBounds(0, 0, 470, 420);
    NUMB_CDS.Name = "NUMB_CDS";
    NumBox.SetCaption(" Броячи за номер фактура - продажби ");
    NumBox.SetBounds(8, 4, 454, 90);
    Label1.SetCaption("Брояч 1  -  следваш №");
    Label1.SetBounds(10, 24, 150, 16);
    Label2.SetCaption("Брояч 2  -  следващ №");
    Label2.SetBounds(10, 56, 150, 16);
    for (ui::Edit* e : {&NUM1, &NUM2}) {
        ui::Font f = e->GetFont();
        f.FontColor = ui::clRed;
        e->SetFont(f);
        SetEditable(*e, false);
    }
    NUM1.SetBounds(166, 20, 130, 22);
    NUM2.SetBounds(166, 52, 130, 22);
    Act1.SetCaption("Активен в момента");
    Act1.SetBounds(306, 22, 140, 18);
    Act2.SetCaption("Активен в момента");
    Act2.SetBounds(306, 54, 140, 18);
    ResBox.SetCaption("  Резервирани номера  ");
    ResBox.SetBounds(8, 98, 454, 126);
    OvrBox.SetCaption(" Подминати номера ");
    OvrBox.SetBounds(8, 228, 454, 126);
    Label3.SetCaption("Брояч 1");
    Label3.SetBounds(10, 18, 200, 16);
    Label4.SetCaption("Брояч 2");
    Label4.SetBounds(232, 18, 200, 16);
    Label5.SetCaption("Брояч 1");
    Label5.SetBounds(10, 18, 200, 16);
    Label6.SetCaption("Брояч 2");
    Label6.SetBounds(232, 18, 200, 16);
    RES1.SetBounds(10, 36, 212, 80);
    RES2.SetBounds(232, 36, 212, 80);
    OVR1.SetBounds(10, 36, 212, 80);
    OVR2.SetBounds(232, 36, 212, 80);
    for (ui::Memo* m : {&RES1, &RES2, &OVR1, &OVR2}) {
        m->SetMaxLength(4000);
        SetEditable(*m, false);
    }
    editBtn.SetCaption("Корекция");
    editBtn.SetBounds(8, 362, 110, 28);
    SaveBtn.SetCaption("Запис");
    SaveBtn.SetBounds(126, 362, 110, 28);
    SaveBtn.SetEnabled(false);
    BtnExit.SetCaption("Отказ/Изход");
    BtnExit.SetBounds(352, 362, 110, 28);
    BtnExit.SetCancel(true);
    BtnExit.SetModalResult(ui::mrCancel);
    SetActiveControl(&BtnExit);

    OnShow = [this](ui::Component&) { FormShow(); };
    OnClose = [this](ui::Component&, ui::CloseAction& action) { FormClose(action); };
    NUM1.OnExit = [this](ui::Component&) { NUM1Exit(NUM1); };
    NUM2.OnExit = [this](ui::Component&) { NUM1Exit(NUM2); };
    editBtn.OnClick = [this](ui::Component&) { editBtnClick(); };
    SaveBtn.OnClick = [this](ui::Component&) {
        // DOCTP is read at the click, so the caller may set it after constructing the form.
        if (DOCTP == 1)
            Save1();
        else
            SaveBtnClick();
    };
    Act1.OnClick = [this](ui::Component&) { Act1Click(); };
    Act2.OnClick = [this](ui::Component&) { Act2Click(); };
}

bool TNUM_Frm::TwoCounters() const {
    return common::CurrentSession().Nastr_1_703_789_723;
}

// This tests the table's own columns, while TwoCounters tests a setting; the two can differ, and
// reading and saving go by the columns.
bool TNUM_Frm::HasNum1() {
    return NUMB_CDS.Active() && NUMB_CDS.FindField("NUM1") != nullptr;
}

void TNUM_Frm::FormShow() {
    OK = true;
    if (TBName.empty())
        TBName = "NumFakt_Prod";
    auto& session = common::CurrentSession();
    try {
        NUMB_CDS.Close();
        if (!common::ConnectedServer().GetTableOverDSP(kCounterAlias, TBName, RemDSP))
            throw core::Error("POST ERROR");
        NUMB_CDS.SetTable(kCounterAlias, TBName);
        NUMB_CDS.Open();
    } catch (const std::exception& e) {
        // A failed open is only reported; the form still shows, and the Active check further down
        // stops it from reading values.
        ui::ShowMessageDialog(e.what(), ui::mtError, kNumCaption, {ui::mbOK});
    }
    if (DOCTP != 0) {
        Act1.SetChecked(true);
        Act2.SetEnabled(false);
        NUM2.SetEnabled(false);
    } else {
        // Only 1 selects the second counter; any other stored value falls back to the first.
        if (session.InvoiceCounterSelection == 1)
            Act2.SetChecked(true);
        else
            Act1.SetChecked(true);
        Act2.SetEnabled(TwoCounters());
        NUM2.SetEnabled(TwoCounters());
    }
    RES2.SetEnabled(false);
    if (!NUMB_CDS.Active())
        return;
    // ArhCounter counts from 0 and record numbers from 1: with 2 the third record is chosen, which
    // needs at least three rows. Negative or too large values leave the position alone.
    if (common::ReadBoolSetting(1, 703, 789, 4019) && NUMB_CDS.RecordCount() > session.ArhCounter &&
        session.ArhCounter >= 0)
        NUMB_CDS.SetRecNo(session.ArhCounter + 1);
    ShowValues();
}

void TNUM_Frm::ShowValues() {
    try {
        if (DOCTP == 0) {
            if (HasNum1()) {
                // The names cross over: control NUM2 shows field NUM1, while control NUM1 shows
                // NUMFakt. SaveBtnClick must keep the same pairing.
                NUM2.SetText(Next(NUMB_CDS.FindField("NUM1")));
                RES1.SetText(NUMB_CDS.FieldByName("REs1").AsString());
                RES2.SetText(NUMB_CDS.FieldByName("REs2").AsString());
                OVR1.SetText(NUMB_CDS.FieldByName("OVR1").AsString());
                OVR2.SetText(NUMB_CDS.FieldByName("OVR2").AsString());
            }
            NUM1.SetText(Next(NUMB_CDS.IsEmpty() ? nullptr : NUMB_CDS.FindField("NUMFakt")));
        } else {
            NUM1.SetText(Next(NUMB_CDS.IsEmpty() ? nullptr : NUMB_CDS.FindField("NUM")));
        }
    } catch (const core::Error&) {
        // A field the table lacks leaves its control as it was.
    }
}

void TNUM_Frm::NUM1Exit(ui::Edit& field) {
    if (field.ReadOnly())
        return;
    const std::string text = core::Trim(field.Text());
    if (const auto n = core::TryStrToInt64(text); n && text.size() <= 18) {
        // Writing the parsed number back normalises the text, so that 0042 becomes 42.
        field.SetText(std::to_string(*n));
        return;
    }
    ui::ShowMessageDialog("В това поле са разрешени само цифри !!!!", ui::mtWarning, kNumCaption,
                          {ui::mbOK});
    field.SetFocus();
}

void TNUM_Frm::editBtnClick() {
    const std::string list = core::Trim(common::GetNastr(55, 55, 55, 55));
    // An empty list lets everyone correct the counters; otherwise the user's number must be in it.
    // Items are compared whole, so user 1 does not match an entry of 17.
    if (!list.empty()) {
        const std::string me = std::to_string(common::CurrentSession().CurrentUserNo);
        bool listed = false;
        for (const auto& item : core::Split(list, ','))
            listed = listed || item == me;
        if (!listed) {
            ui::ShowMessageDialog("Нямате необходимите права за операция корекция!!!", ui::mtError,
                                  kNumCaption, {ui::mbOK});
            ui::App().Beep();
            return;
        }
    }
    if (!NUMB_CDS.Active() || NUMB_CDS.IsEmpty())
        return;
    ui::ShowMessageDialog("ВНИМАНИЕ!!! ВНИМАНИЕ!!! ВНИМАНИЕ!!! ВНИМАНИЕ!!! ВНИМАНИЕ!!!\n\n\r   "
                          "Докато сте в режим корекция останалите потребители  \n\r  немогат да "
                          "записват документи(изчакват) корекцията!!!",
                          ui::mtWarning, kNumCaption, {ui::mbOK});
    // The row enters editing before the controls are unlocked, because both save methods return at
    // once when it is not being edited.
    NUMB_CDS.Edit();
    SetEditable(NUM1, true);
    // The skipped numbers in OVR1 and OVR2 stay locked even during a correction.
    SetEditable(RES1, true);
    if (TwoCounters() && DOCTP == 0) {
        SetEditable(NUM2, true);
        SetEditable(RES2, true);
    }
    editBtn.SetEnabled(false);
    SaveBtn.SetEnabled(true);
}

std::optional<std::int64_t> TNUM_Frm::Stored(ui::Edit& field) {
    // The text is checked again because NUM1Exit only warns and leaves the wrong text in the
    // field.
    const std::string text = core::Trim(field.Text());
    const auto n = core::TryStrToInt64(text);
    // Eighteen characters always fit in 64 bits, whose maximum has 19 digits, so subtracting one
    // cannot overflow.
    if (!n || text.size() > 18) {
        ui::ShowMessageDialog("В това поле са разрешени само цифри !!!!", ui::mtWarning,
                              kNumCaption, {ui::mbOK});
        field.SetFocus();
        return std::nullopt;
    }
    // Reverses Next: a typed 42 is stored as 41.
    return *n - 1;
}

bool TNUM_Frm::PostRow() {
    try {
        NUMB_CDS.Post();
        return true;
    } catch (const std::exception&) {
        // Cancel comes before ShowValues so the controls are refilled from the stored row and not
        // from the rejected values.
        NUMB_CDS.Cancel();
        ui::ShowMessageDialog("POST ERROR", ui::mtError, kNumCaption, {ui::mbOK});
        ShowValues();
        return false;
    }
}

void TNUM_Frm::SaveBtnClick() {
    if (!NUMB_CDS.Editing())
        return;
    // Both numbers are checked before any field is written, so a wrong one leaves the row
    // unchanged and still in editing for another try.
    const auto n1 = Stored(NUM1);
    if (!n1)
        return;
    const bool two = DOCTP == 0 && HasNum1();
    std::optional<std::int64_t> n2;
    if (two && !(n2 = Stored(NUM2)))
        return;
    NUMB_CDS.FieldByName("NUMFakt").SetAsInteger(*n1);
    if (two) {
        NUMB_CDS.FieldByName("NUM1").SetAsInteger(*n2);
        NUMB_CDS.FieldByName("REs1").SetAsString(RES1.Text());
        NUMB_CDS.FieldByName("REs2").SetAsString(RES2.Text());
        NUMB_CDS.FieldByName("OVR1").SetAsString(OVR1.Text());
        NUMB_CDS.FieldByName("OVR2").SetAsString(OVR2.Text());
    }
    PostRow();
    // Runs after a failed post too, since PostRow has ended the editing either way; a new attempt
    // starts again from the edit button.
    Browse();
}

void TNUM_Frm::Save1() {
    if (!NUMB_CDS.Editing())
        return;
    const auto n = Stored(NUM1);
    if (!n)
        return;
    // The single-counter table keeps its number in NUM and has no reserved or skipped texts to
    // write.
    NUMB_CDS.FieldByName("NUM").SetAsInteger(*n);
    PostRow();
    Browse();
}

void TNUM_Frm::Browse() {
    OK = true;
    SetEditable(NUM1, false);
    SetEditable(NUM2, false);
    for (ui::Memo* m : {&RES1, &RES2, &OVR1, &OVR2})
        SetEditable(*m, false);
    editBtn.SetEnabled(true);
    SaveBtn.SetEnabled(false);
}

void TNUM_Frm::FormClose(ui::CloseAction& /*action*/) {
    // The edit is dropped before the table closes, and the provider is released only after that.
    if (NUMB_CDS.Active() && NUMB_CDS.Editing())
        NUMB_CDS.Cancel();
    NUMB_CDS.Close();
    if (!RemDSP.empty()) {
        try {
            common::ConnectedServer().FreeDSP(RemDSP);
        } catch (const std::exception&) {
        }
        // Clearing the name prevents a second close from releasing the same provider again.
        RemDSP.clear();
    }
}

void TNUM_Frm::Act1Click() {
    // The choice takes effect at once, without saving, and leaving the window does not undo it.
    if (Act1.Checked())
        common::CurrentSession().InvoiceCounterSelection = 0;
}

void TNUM_Frm::Act2Click() {
    if (Act2.Checked())
        common::CurrentSession().InvoiceCounterSelection = 1;
}

} // namespace sales
