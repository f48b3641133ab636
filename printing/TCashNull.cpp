// The confirmation dialog of the cash register's closing reports.
#include "printing/TCashNull.h"

#include "common/ClientSession.h"
#include "printing/FiscalReports.h"

namespace printing {

// Asks the user to confirm a cash register closing and sends it on OK. The caller sets Act and Tag
// before showing the form: FormShow picks the caption from them, and OkBtnClick reads them again
// to choose the report, so they must not change while the dialog is open. A session setting
// decides which of two ways of sending is taken.
TCashNull::TCashNull(ui::Component* owner) : ui::Form(owner, "CashNull") {
    SetCaption("PELVA '98");
    SetBorderStyle(ui::BorderStyle::Single);
    SetBorderIcons(ui::biMinimize);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetBounds(0, 0, 420, 190);
    ui::Font f = InfoCap.GetFont();
    f.Name = "Times New Roman";
    f.Size = 14;
    f.Bold = true;
    f.FontColor = ui::clRed;
    InfoCap.SetFont(f);
    InfoCap.SetAlignment(ui::TextAlignment::Center);
    InfoCap.SetWordWrap(true);
    InfoCap.SetCaption("ДНЕВЕН ФИНАНСОВ ОТЧЕТ С НУЛИРАНЕ");
    InfoCap.SetBounds(16, 16, 380, 80);
    OkBtn.SetCaption("OK");
    OkBtn.SetDefault(true);
    OkBtn.SetModalResult(ui::mrOk);
    OkBtn.SetBounds(112, 112, 88, 27);
    OkBtn.SetTabOrder(0);
    CncBtn.SetCaption("Отказ");
    CncBtn.SetCancel(true);
    CncBtn.SetModalResult(ui::mrCancel);
    CncBtn.SetBounds(216, 112, 88, 27);
    CncBtn.SetTabOrder(1);
    OnShow = ui::Bind(this, &TCashNull::FormShow);
    OkBtn.OnClick = ui::Bind(this, &TCashNull::OkBtnClick);
}

void TCashNull::FormShow() {
    // An Act other than 1 or 2 keeps the constructor's caption.
    if (Act == 1)
        InfoCap.SetCaption(Tag() == 874 ? "ДНЕВЕН ФИНАНСОВ ОТЧЕТ БЕЗ НУЛИРАНЕ"
                                        : "ДНЕВЕН ФИНАНСОВ ОТЧЕТ С НУЛИРАНЕ");
    else if (Act == 2)
        InfoCap.SetCaption("Ежемесечно приключване на касов апарат!!!");
}

void TCashNull::OkBtnClick() {
    // Both buttons go dead before anything is sent, so a second click cannot start the report
    // again.
    OkBtn.SetEnabled(false);
    CncBtn.SetEnabled(false);
    // With the setting off only Act chooses the command; with it on only Tag does.
    if (!common::CurrentSession().Nastr_1_703_800_14) {
        if (Act == 1 || Act == 2)
            SendFiscalClosingCommand(Act);
    } else if (Tag() == 874) {
        PrintFiscalReport(2);
    } else if (Tag() == 875) {
        PrintFiscalReport(0);
    } else if (Tag() == 890) {
        PrintFiscalReport(4);
    }
    SetModalResult(ui::mrOk);
}

} // namespace printing
