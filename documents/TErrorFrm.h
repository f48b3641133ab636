// The database-error window: shows an error that the user should report, blinks, and lets the
// user describe what happened. The report goes to the server's log; the user's mail program
// opens only when the user chooses to send the description.
#pragma once
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Timer.h"

namespace documents {

// The maker's support address of the window's mail link.
extern const char* const kSupportMailAddress;

class TErrorFrm : public ui::Form {
public:
    explicit TErrorFrm(ui::Component* owner);

    ui::Panel ErrPan{this, "ErrPan"};
    ui::Label ErrLb{this, "ErrLb", &ErrPan};
    ui::Label SCap{this, "SCap", &ErrPan}; // rich text with the maker and the mail link
    ui::Memo Note{this, "Note"};
    ui::Panel BtnPan{this, "BtnPan"};
    ui::Button ErrDetailBtn{this, "ErrDetailBtn", &BtnPan};
    ui::Button IgnorBtn{this, "IgnorBtn", &BtnPan};
    ui::Timer TL{this, "TL"};

    // Set by the caller before showing: the text placed first in the mail body (already in link
    // form) and the firm's name for the subject.
    std::string SBOdy;
    std::string FirmaNameCap;
    // The end colour of the button panel's gradient (blinks with ErrPan).
    ui::Color BtnPanGradientEnd = ui::clBtnFace;

    void FormCreate();
    // Builds the mail link and reports the error to the server's log.
    void FormShow();
    // ErrDetailBtn: shows the description memo; once something was typed, sends it.
    void BitBtn1Click();
    void NoteKeyPress(ui::Component& sender, char32_t& key);
    void IgnorBtnClick();
    void TLoop();
    void FormClose(ui::Component& sender, ui::CloseAction& action);

    // "mailto:" support address with the subject and the body, percent-encoded.
    const std::string& MailLink() const { return mailLink_; }
    bool Sending() const { return sending_; }

private:
    void BuildMailLink();

    std::string mailLink_;
    bool sending_ = false;
    bool grown_ = false;
};

// Percent-encodes a text for a link (UTF-8 bytes; letters, digits and "-._~" stay).
std::string EncodeLinkText(const std::string& text);

} // namespace documents
