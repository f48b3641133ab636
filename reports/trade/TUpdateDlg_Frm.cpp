// The two-button message window.
#include "reports/trade/TUpdateDlg_Frm.h"

namespace trade {

// Shows a message with two buttons and reports which one closed it. The constructor sets a fixed
// layout of 450 by 220, and ShowUpdateDlg then overwrites texts, enabled states and, on request,
// sizes before running the window modally. The modal results given to the buttons here are what
// its return value rests on.
TUpdateDlg_Frm::TUpdateDlg_Frm(ui::Component* owner) : ui::Form(owner, "UpdateDlg_Frm") {
    SetCaption("PELVA '98");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetBounds(0, 0, 450, 220);
    Info.SetBounds(8, 8, 434, 110);
    Info.SetReadOnly(true);
    Info.SetWordWrap(true);
    Label1.SetBounds(8, 124, 434, 16);
    Label1.SetCaption("Pelva");
    CancelBtn.SetCaption("Отказ");
    CancelBtn.SetCancel(true);
    CancelBtn.SetModalResult(ui::mrCancel);
    CancelBtn.SetBounds(125, 150, 90, 25);
    OKBtn.SetCaption("ОК");
    OKBtn.SetDefault(true);
    OKBtn.SetModalResult(ui::mrOk);
    OKBtn.SetBounds(235, 150, 90, 25);
}

bool ShowUpdateDlg(const std::string& Caption, const std::string& Info, const std::string& Buttons,
                   bool CancelEnabled, bool OKEnabled, int Width, int Height) {
    auto f = ui::MakeForm<TUpdateDlg_Frm>();
    if (!Buttons.empty()) {
        // The cancel caption comes first. Without a comma, find gives npos, substr takes the whole
        // text and OK keeps its default; "A,B,C" gives "A" and "B,C".
        const auto comma = Buttons.find(',');
        f->CancelBtn.SetCaption(Buttons.substr(0, comma));
        if (comma != std::string::npos)
            f->OKBtn.SetCaption(Buttons.substr(comma + 1));
    }
    f->CancelBtn.SetEnabled(CancelEnabled);
    f->OKBtn.SetEnabled(OKEnabled);
    f->SetCaption(Caption);
    f->Info.SetText(Info);
    // A width of 600 puts the buttons at 200 and 310; 450 gives 125 and 235, the constructor's own
    // places.
    if (Width > 0) {
        f->SetWidth(Width);
        f->Info.SetWidth(Width - 16);
        f->Label1.SetWidth(Width - 16);
        f->CancelBtn.SetLeft(Width / 2 - f->CancelBtn.Width() - 10);
        f->OKBtn.SetLeft(Width / 2 + 10);
    }
    if (Height > 0) {
        f->SetHeight(Height);
        f->CancelBtn.SetTop(Height - 70);
        f->OKBtn.SetTop(Height - 70);
        f->Info.SetHeight(Height - 110);
    }
    return f->ShowModal() == ui::mrOk;
}

} // namespace trade
