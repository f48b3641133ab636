// The database-error window.
#include "documents/TErrorFrm.h"

#include "common/ProgramLaunch.h"
#include "documents/DocumentServices.h"
#include "platform/core/Text.h"
#include "server/TDataSnapClient_Frm.h"
#include "server/TServerMethods1Client.h"

namespace documents {

const char* const kSupportMailAddress = "support@pelva.bg";

namespace {

constexpr const char* kMaker = "Пелва Софтуер";

// The line of the server's log, as the global error handler writes it.
void LogToServer(const std::string& text) {
    if (!::DataModule() || !::DataModule()->AppServer)
        return;
    try {
        ::DataModule()->AppServer->RemoteLogMessage(
            "ClientERROR", "Form:TErrorFrm Tag:0  Msg:" + core::StringReplace(text, "\r\n", " "));
    } catch (const std::exception&) {
        // the window still shows the error
    }
}

} // namespace

std::string EncodeLinkText(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
            c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

TErrorFrm::TErrorFrm(ui::Component* owner) : ui::Form(owner, "ErrorFrm") {
    SetCaption(" Грешка с Базата Данни!" + std::string(45, ' ') + "Рестартирайте PELVA!");
    SetFormStyle(ui::FormStyle::StayOnTop);
    SetBorderStyle(ui::BorderStyle::SizeToolWin);
    SetBorderIcons(0);
    SetPosition(ui::FormPosition::MainFormCenter);
    SetKeyPreview(true);
    SetBounds(0, 0, 560, 330);
    ErrPan.SetBounds(0, 0, 560, 120);
    ErrPan.SetAlign(ui::Align::Top);
    ErrLb.SetBounds(8, 8, 544, 70);
    ErrLb.SetAlignment(ui::TextAlignment::Center);
    ErrLb.SetWordWrap(true);
    SCap.SetBounds(8, 84, 544, 30);
    SCap.SetAlignment(ui::TextAlignment::Center);
    Note.SetBounds(0, 120, 560, 160);
    Note.SetAlign(ui::Align::Client);
    Note.SetVisible(false);
    BtnPan.SetBounds(0, 280, 560, 50);
    BtnPan.SetAlign(ui::Align::Bottom);
    ErrDetailBtn.SetCaption("Посочете причини за възникване на грешката");
    ErrDetailBtn.SetBounds(8, 10, 330, 30);
    IgnorBtn.SetCaption("Игнорирай");
    IgnorBtn.SetBounds(400, 10, 150, 30);
    TL.SetInterval(1000);
    TL.SetEnabled(true);
    OnCreate = ui::Bind(this, &TErrorFrm::FormCreate);
    OnShow = ui::Bind(this, &TErrorFrm::FormShow);
    ErrDetailBtn.OnClick = ui::Bind(this, &TErrorFrm::BitBtn1Click);
    Note.OnKeyPress = ui::Bind(this, &TErrorFrm::NoteKeyPress);
    IgnorBtn.OnClick = ui::Bind(this, &TErrorFrm::IgnorBtnClick);
    TL.OnTimer = ui::Bind(this, &TErrorFrm::TLoop);
    OnClose = [this](ui::Component& sender, ui::CloseAction& action) { FormClose(sender, action); };
}

void TErrorFrm::FormCreate() {
    SetHeight(Height() - Note.Height());
}

void TErrorFrm::BuildMailLink() {
    const std::string subject = "фирма: " + FirmaNameCap + "   (съобщение за възникнала грешка)";
    std::string note;
    for (const auto& line : core::Split(core::StringReplace(Note.Text(), "\r\n", "\n"), '\n')) {
        if (!note.empty())
            note += "%0A";
        note += EncodeLinkText(line);
    }
    // The report keeps its "%0A" line breaks; the rest of it (the error text) is encoded, so that
    // an "&" or "#" in it cannot cut the link.
    std::string body;
    std::size_t from = 0;
    for (std::size_t at = SBOdy.find("%0A");; at = SBOdy.find("%0A", from)) {
        body += EncodeLinkText(SBOdy.substr(from, at == std::string::npos ? at : at - from));
        if (at == std::string::npos)
            break;
        body += "%0A";
        from = at + 3;
    }
    mailLink_ = std::string("mailto:") + kSupportMailAddress +
                "?subject=" + EncodeLinkText(subject) + "&body=" + body + "%0A%0A" + note;
    SCap.SetCaption(std::string("<b>") + kMaker + "</b> &nbsp; <a href=\"" + mailLink_ + "\">" +
                    kSupportMailAddress + "</a>");
}

void TErrorFrm::FormShow() {
    BuildMailLink();
    LogToServer(ErrLb.Caption() + (SBOdy.empty() ? "" : " " + SBOdy));
}

void TErrorFrm::BitBtn1Click() {
    if (sending_) {
        BuildMailLink();
        LogToServer(ErrLb.Caption() + "  Причина: " + Note.Text());
        if (Services().OpenMailLink)
            Services().OpenMailLink(mailLink_);
        else
            common::ShellOpenFile(mailLink_, "", "", 1);
        return;
    }
    if (!Note.Visible()) {
        Note.SetVisible(true);
        if (!grown_) {
            SetHeight(Height() + Note.Height());
            grown_ = true;
        }
    }
    Note.SetFocus();
}

void TErrorFrm::NoteKeyPress(ui::Component&, char32_t&) {
    if (!SCap.Visible())
        return;
    IgnorBtn.SetCaption("Продължи");
    sending_ = true;
}

void TErrorFrm::IgnorBtnClick() {
    SetModalResult(ui::mrOk);
}

void TErrorFrm::TLoop() {
    const ui::Color next = ErrPan.GetColor() == ui::clRed ? ui::clBtnFace : ui::clRed;
    ErrPan.SetColor(next);
    BtnPanGradientEnd = next;
}

void TErrorFrm::FormClose(ui::Component&, ui::CloseAction&) {
    TL.SetEnabled(false);
}

} // namespace documents
