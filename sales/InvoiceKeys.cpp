// The sales invoice's keys, its two counters, the document-kind guard and the weight total.
#include <cmath>
#include <cstdio>
#include <string>

#include "common/ClientSession.h"
#include "common/EditHelpers.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/Settings.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/ReentryGuard.h"
#include "platform/ui/TDlgForm.h"
#include "sales/InvoiceHeaderFields.h"
#include "sales/TFmMenuForFakt.h"
#include "sales/TNewOtsFAFakt.h"

namespace sales {

namespace {

// Connects the form's events to its methods and holds what those methods do: keys, counters, truck
// field, document kind and weight. FormShow runs the base form first, then reads the settings and
// decides whether lines may be entered; if not, an accepted change of kind in WidDocChange opens
// the entry. The counter clicks store their choice in the session, where the accounting date's
// exit reads it, and rerun the exits that depend on it. TempCDSAfterPost sums the weights again
// after a line is posted.
constexpr int kF4 = 115, kF5 = 116, kF12 = 123;

bool CountersDateFilled(const ui::MaskEdit& e) {
    const std::string t = core::Trim(e.Text());
    return !t.empty() && t != "__.__.____" && t != ".  .";
}

} // namespace

std::string FormatWeight(double kg) {
    char buf[64];
    // The absolute value is printed and the sign added at the end, so a minus does not count as a
    // digit when the blank is placed. 1234.5 gives "1 234.50", 0.5 gives ".50" and -0.75 gives
    // "-.75".
    std::snprintf(buf, sizeof buf, "%.2f", std::fabs(kg));
    std::string s = buf;
    const std::size_t dot = s.find('.');
    std::string whole = s.substr(0, dot);
    if (whole == "0")
        whole.clear();
    // One blank before the last three digits, as "# ###.00" gives.
    if (whole.size() > 3)
        whole.insert(whole.size() - 3, " ");
    return std::string(kg < 0 ? "-" : "") + whole + s.substr(dot);
}

void TNewOtsFAFakt::BindInvoiceKeys() {
    // The key is passed by reference, so FormKeyDown can consume it by setting it to zero.
    OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) { FormKeyDown(key); };
    OkBtn.OnClick = [this](ui::Component&) { OkBtnClick(); };
    Cnt1.OnClick = [this](ui::Component&) { Cnt1Click(); };
    Cnt2.OnClick = [this](ui::Component&) { Cnt2Click(); };
    WidDoc.OnChange = [this](ui::Component&) { WidDocChange(); };
    ENDoc.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) { ENDocKeyUp(key); };
    ENDoc.OnDblClick = [this](ui::Component&) { ENDocDblClick(); };
    IzvlBitBtn.OnClick = [this](ui::Component&) { IzvlBitBtnClick(); };
    EdTruck.OnExit = [this](ui::Component&) { EdTruckExit(); };
    EdTruck.OnDblClick = [this](ui::Component&) { EdTruckDblClick(); };
    EdTruck.OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState shift) {
        common::F10AsDblClick(EdTruck, key, shift);
    };
}

void TNewOtsFAFakt::ShowTruckName() {
    std::string name;
    const std::string code = core::Trim(EdTruck.Text());
    // A blank or unknown code empties the label, so the name of an earlier truck does not stay
    // beside it.
    if (code.empty() || !common::KartNoToName("FBDATA", "Skld", "Text_Text", code, name, true))
        name.clear();
    TruckLB.SetCaption(name);
}

void TNewOtsFAFakt::EdTruckDblClick() {
    std::string chosen;
    common::ShowHelpList(EdTruck.Text(), "FBDATA", "Skld", "Id", "text_text", "", "", "(MPS=1)", 4,
                         702, 756, "756. Картотека - Складове", "№ Склад#80 @Наименование#300", 320,
                         chosen);
    // The answer is written back even when it is empty, which clears the field and, through
    // ShowTruckName, the label.
    EdTruck.SetText(chosen);
    ShowTruckName();
}

void TNewOtsFAFakt::EdTruckExit() {
    // The message and the return of the focus can raise this exit again; the guard stops the
    // second message.
    const ui::ReentryGuard reset(inTruckExit_);
    if (reset.Again())
        return;
    // Silent mode accepts an empty truck, since nobody is there to answer the message. An unknown
    // code is accepted too and just shows no name.
    if (!core::Trim(EdTruck.Text()).empty() || SilentMode) {
        ShowTruckName();
        return;
    }
    ui::ShowMessageDialog("Попълнете полето \"Транспортно с-во\" зада продължите!!!", ui::mtWarning,
                          "PELVA '98", {ui::mbOK});
    if (EdTruck.CanFocus())
        EdTruck.SetFocus();
}

int TNewOtsFAFakt::CheckHeaderCodes() {
    return CheckSalesHeaderCodes(*this, WidDoc.Text());
}

// The user list of setting (4, 802, 880, 860) allows line entry: the user's number, or the
// number followed by "U" for an advance user.
void NewLinesRight(const std::string& list, int user, bool& allowed, bool& advance) {
    allowed = advance = false;
    const std::string plain = std::to_string(user), withU = plain + "U";
    std::size_t start = 0;
    // Whole items are compared, so user 1 does not match "12". For the list "12, 7u" and user 7,
    // the second item is trimmed and raised to "7U", which sets both flags. An empty item matches
    // nobody.
    while (start <= list.size()) {
        const std::size_t end = list.find(',', start);
        const std::string item = core::UpperCase(core::Trim(
            list.substr(start, end == std::string::npos ? std::string::npos : end - start)));
        if (item == plain)
            allowed = true;
        else if (item == withU)
            allowed = advance = true;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
}

void TNewOtsFAFakt::FormShow() {
    TFmCust_M::FormShow();
    SoundAlarm = common::ReadBoolSetting(1, 703, 800, 32);
    SoundAlarmTime = common::GetNastr(1, 703, 800, 33);
    if (common::ReadBoolSetting(1, 703, 789, 3050))
        TransportPan.Show();
    // The first setting that is on decides the caption; the order matters when several are on.
    if (common::ReadBoolSetting(1, 703, 615, 100) || common::ReadBoolSetting(1, 703, 615, 106))
        PoPLST.SetCaption("По Пакетаж");
    else if (common::ReadBoolSetting(1, 390, 3912, 122))
        PoPLST.SetCaption("По товарителница");
    else if (common::ReadBoolSetting(1, 703, 789, 4016))
        PoPLST.SetCaption("По преместване");
    ShowContractField();

    AvansUser = false;
    // Setting 859 closes line entry for everybody, and the list in setting 860 reopens it for the
    // users it names. An empty list leaves it closed.
    btnnew.SetEnabled(!common::ReadBoolSetting(4, 802, 880, 859));
    if (!btnnew.Enabled()) {
        const std::string list = core::Trim(common::GetNastr(4, 802, 880, 860));
        if (!list.empty()) {
            bool allowed = false, advance = false;
            NewLinesRight(list, common::CurrentSession().CurrentUserNo, allowed, advance);
            btnnew.SetEnabled(allowed);
            AvansUser = advance;
        }
    }
    ArrangeGrid();
    // The visibility also decides whether TempCDSAfterPost sums the weights at all.
    TegloCap.SetVisible(common::ReadBoolSetting(1, 703, 789, 4007));
    const bool dealer = common::ReadBoolSetting(1, 703, 789, 3048);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&EdDiler, &DilerCap, &DilerLb})
        c->SetVisible(dealer);
    if (common::ReadBoolSetting(1, 703, 789, 958))
        FiscalFakt = 3;
    if (common::ReadBoolSetting(1, 703, 789, 3030))
        DataDanS.SetTabOrder(8);
    if (QuickEntryOn())
        QuickEntry();
    // Comes after the quick entry and fills just a blank currency, so one entered by then is kept.
    PresetInvoiceCurrency(*this);
    StartOnSecondCounter();
    ForcePriceLst = common::ReadBoolSetting(1, 703, 789, 3054);
}

void TNewOtsFAFakt::FormKeyDown(int& key) {
    if (key == kF4) {
        // The counters sit on ColPn, shown only with two counters.
        if (ColPn.Visible() && Cnt1.Visible()) {
            // F4 switches to the counter that is not chosen; when neither is, it takes the first.
            if (!Cnt1.Checked())
                Cnt1.SetChecked(true);
            else
                Cnt2.SetChecked(true);
        }
    } else if (key == kF5) {
        SetWindowState(GetWindowState() == ui::WindowState::Maximized ? ui::WindowState::Normal
                                                                      : ui::WindowState::Maximized);
    } else if (key == kF12) {
        // Without lines F12 does nothing and the key goes on to other handlers.
        if (LineCount() > 0) {
            OkBtnClick();
            key = 0;
        }
    }
}

void TNewOtsFAFakt::Cnt1Click() {
    // The session keeps 0 for the first counter and 1 for the second. InvoiceSchDateExit reads it
    // when setting 4009 is on, to choose Sdel.
    common::CurrentSession().InvoiceCounterSelection = 0;
    ENDoc.SetColor(ui::clWindow);
    ColPn.SetColor(ui::clBtnFace);
    ConvertRuvix.SetVisible(false);
    ConvertRuvix.SetChecked(false);
    // The kind goes back to "1" only once an accounting date is entered; before that, the exit of
    // the date fills a blank kind itself.
    if (common::ReadBoolSetting(1, 703, 789, 4038) && CountersDateFilled(SchDate)) {
        WidDoc.SetText("1");
        WidDocExit();
    }
    if (common::ReadBoolSetting(1, 703, 789, 4009))
        edIDExit();
}

void TNewOtsFAFakt::Cnt2Click() {
    common::CurrentSession().InvoiceCounterSelection = 1;
    ENDoc.SetColor(ui::clRed);
    ColPn.SetColor(ui::clRed);
    if (common::ReadBoolSetting(1, 703, 789, 4039))
        ConvertRuvix.SetVisible(true);
    // With both settings on, this block sets Sdel to "1" and the next one to "2", so the order
    // decides that "2" remains.
    if (common::ReadBoolSetting(1, 703, 789, 4038)) {
        Sdel.SetText("1");
        WidDoc.SetText("81");
        WidDocExit();
    }
    if (common::ReadBoolSetting(1, 703, 789, 4009)) {
        Sdel.SetText("2");
        SdelExit();
    }
}

void TNewOtsFAFakt::WidDocChange() {
    // Writing the kind back below raises this change event again, and the guard keeps that from
    // asking a second time.
    if (inKindGuard_)
        return;
    // With line entry already open, or in silent mode, the change passes without a check. The
    // exception is an advance user who picks kind "3", or "1" while PoFakt is visible.
    if (SilentMode || btnnew.Enabled()) {
        const std::string kind = core::Trim(WidDoc.Text());
        if (!AvansUser || !(kind == "3" || (kind == "1" && PoFakt.Visible())))
            return;
    }
    const ui::ReentryGuard reset(inKindGuard_);
    // Lines entered under one kind cannot stay under another: either they are deleted, or the kind
    // returns to "1" and the entry rights stay as they were.
    if (LineCount() > 0) {
        if (ui::AskYesNo("Не може да променяте типът на доумента, когато има въведени редове!\r\n"
                         "Желаете ли да бъдат изтрити текущо въведените редове?") == ui::mrYes)
            TempCDS->EmptyTable();
        else {
            WidDoc.SetText("1");
            return;
        }
    }
    // An accepted kind opens line entry and is then locked. With btnnew enabled and AvansUser off,
    // later changes from code leave at the test above.
    btnnew.SetEnabled(true);
    AvansUser = false;
    WidDoc.SetReadOnly(true);
}

void TNewOtsFAFakt::TempCDSAfterPost() {
    TFmCust_M::TempCDSAfterPost();
    if (!TegloCap.Visible())
        return;
    bool any = false;
    double sum = 0;
    if (LineCount() > 0) {
        // The sum walks the whole table, so the bookmark brings the user back to the line just
        // posted.
        const auto mark = TempCDS->GetBookmark();
        for (TempCDS->First(); !TempCDS->Eof(); TempCDS->Next()) {
            auto& f = TempCDS->FieldByName("Teglo");
            if (f.IsNull())
                continue;
            // Tells lines without a weight from a weight of zero: if all are null the caption is
            // emptied, while a sum of 0 is shown as ".00". Weights of 600.5 and 650 show as "1
            // 250.50".
            any = true;
            sum += f.AsFloat();
        }
        TempCDS->GotoBookmark(mark);
    }
    TegloCap.SetCaption(any ? "Общо тегло:\r\n" + FormatWeight(sum) + " кг." : std::string());
}

} // namespace sales
