// The archive-number notice.
#include "documents/TArhNoForm.h"

#include <exception>
#include <string>

#include "admin/posting/ExportMarking.h"
#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "documents/DocumentServices.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"

namespace documents {

// Shows the archive number after a save and, for users the settings name, offers to mark the
// document for export. The constructor lays out the controls, wires the events and then calls
// FormCreate, which reads the settings and decides on the export box, the "ОК" button, the
// number's colour, the window's place and the blinking. The document fields are still at their
// defaults at that point; the opener sets them before showing, and the buttons read them only when
// clicked.
const std::vector<std::array<std::int32_t, 4>>& ArchiveNoticeSettings() {
    // Built once, on the first call, so the returned reference stays valid for the whole run. Each
    // row is the four-part key in the order the setting readers take it.
    static const std::vector<std::array<std::int32_t, 4>> keys{{4, 802, 900, 1},
                                                               {4, 802, 900, 2},
                                                               {4, 802, 900, 3},
                                                               {4, 802, 880, 810},
                                                               {4, 802, 880, 811}};
    return keys;
}

TArhNoForm::TArhNoForm(ui::Component* owner) : ui::Form(owner, "ArhNoForm") {
    SetBorderStyle(ui::BorderStyle::None);
    SetFormStyle(ui::FormStyle::StayOnTop);
    SetKeyPreview(true);
    AdvPanel1.SetAlign(ui::Align::Client);
    AdvPanel1.SetColor(ui::clWhite);
    TitleL.SetCaption("АРХИВЕН НОМЕР ДОКУМЕНТ");
    TitleL.SetAlignment(ui::TextAlignment::Center);
    ArhL.SetAlignment(ui::TextAlignment::Center);
    ExpChk.SetCaption("Експорт");
    ExpChk.SetHint("Маркиране на  документа за експорт");
    ExpChk.SetVisible(false);
    SpeedButton1.SetCaption("ОК");
    SpeedButton2.SetCaption("Справка");
    N2.SetChecked(true);
    NoBLink.Items().Add(N1);
    NoBLink.Items().Add(N2);
    AdvPanel1.SetPopupMenu(&NoBLink);
    Timer1.SetInterval(1000);
    Timer1.SetEnabled(false);
    PlaceControls();
    SpeedButton1.OnClick = [this](ui::Component&) { SpeedButton1Click(); };
    SpeedButton2.OnClick = [this](ui::Component&) { SpeedButton2Click(); };
    ExpChk.OnClick = [this](ui::Component&) { ExpChkClick(); };
    Timer1.OnTimer = [this](ui::Component&) { Timer1Timer(); };
    NoBLink.OnPopup = [this](ui::Component&) { NoBLinkPopup(); };
    // The item is captured by value because each handler outlives the loop. Ticking one entry
    // clears the other, so the two behave as a pair.
    for (ui::MenuItem* item : {&N1, &N2})
        item->OnClick = [this, item](ui::Component&) {
            N1.SetChecked(item == &N1);
            N2.SetChecked(item == &N2);
        };
    OnKeyDown = ui::Bind(this, &TArhNoForm::FormKeyDown);
    // Comes after PlaceControls because the placing in FormCreate needs the final width.
    FormCreate();
}

void TArhNoForm::PlaceControls() {
    ui::RowLayout rows(AdvPanel1);
    rows.PlaceFree({{&TitleL, 28}}, 0);
    rows.PlaceFree({{&ArhL, 28}}, 1);
    rows.PlaceFree({{&ExpChk, 0}}, 2);
    rows.PlaceButtons({&SpeedButton1, &SpeedButton2}, 3);
    rows.SizeToFit(AdvPanel1);
    SetClientWidth(rows.Width());
    SetClientHeight(rows.Height());
}

void TArhNoForm::FormCreate() {
    common::ReadSettingsAhead(ArchiveNoticeSettings()); // one call for those not kept yet
    const common::ClientSession& s = common::CurrentSession();
    // Both are needed: the switch must be on and the user must be in the list. The list is not
    // looked at when the switch is off.
    if (common::ReadBoolSetting(4, 802, 900, 1) &&
        admin::ListedForExportMarking(common::GetNastr(4, 802, 900, 2), s.CurrentUserNo)) {
        ExpChk.SetVisible(true);
        // The marking user ticks the box before "ОК" shows.
        if (common::ReadBoolSetting(4, 802, 900, 3))
            SpeedButton1.SetVisible(false);
    }
    // Text that is no number, zero or a negative value leaves the label's own colour.
    if (const auto colour = core::TryStrToInt64(core::Trim(common::GetNastr(4, 802, 880, 811)));
        colour && *colour > 0) {
        ui::Font font = ArhL.GetFont();
        font.FontColor = static_cast<ui::Color>(*colour);
        ArhL.SetFont(font);
    }
    // Puts the notice 30 inside the main window's right edge and 50 below its top. With the main
    // window at left 100 and 1000 wide, a notice 300 wide gets left 100 + 1000 - 300 - 30 = 770.
    if (ui::Form* main = ui::App().MainForm())
        SetBounds(main->Left() + main->Width() - Width() - 30, main->Top() + 50, Width(), Height());
    Timer1.SetEnabled(!common::ReadBoolSetting(4, 802, 880, 810));
}

void TArhNoForm::SpeedButton1Click() {
    // A hidden box never marks, so a user without the offer goes straight to closing.
    if (ExpChk.Visible() && ExpChk.Checked()) {
        try {
            common::ConnectedServer().MarkDocumentForExport(SGOD, SMES, static_cast<int>(SNOMER),
                                                            S1, S2);
        } catch (const std::exception& e) {
            ui::ShowMessageDialog(e.what(), ui::mtWarning, "PELVA '98", {ui::mbOK});
            return;
        }
    }
    SetModalResult(ui::mrOk);
}

void TArhNoForm::SpeedButton2Click() {
    // The service is optional; when none is installed the button does nothing.
    if (Services().ShowDocumentEntries)
        Services().ShowDocumentEntries(SGOD, SMES, S1, S2, SNOMER, SchData);
}

void TArhNoForm::ExpChkClick() {
    SpeedButton1.SetVisible(true);
}

void TArhNoForm::Timer1Timer() {
    // The panel's present colour is the only state of the blinking: each tick, one a second, swaps
    // it, so a full cycle takes two seconds.
    const bool white = AdvPanel1.GetColor() == ui::clWhite;
    AdvPanel1.SetColor(white ? ui::clGradientActiveCaption : ui::clWhite);
}

void TArhNoForm::NoBLinkPopup() {
    // The last part of this key is the user's number, so it cannot stand in the fixed list that is
    // read ahead.
    const bool fixed = common::ReadBoolSetting(4, 802, 1, common::CurrentSession().CurrentUserNo);
    N1.SetChecked(fixed);
    N2.SetChecked(!fixed);
}

void TArhNoForm::FormKeyDown(ui::Component&, int& key, ui::ShiftState) {
    if (key == ui::VK_RETURN) {
        key = 0;
        SetModalResult(ui::mrOk);
    }
}

} // namespace documents
