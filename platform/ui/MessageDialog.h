// The program message box: a modal form with an icon for the kind of message, the word-wrapped
// text, a caption and a row of buttons with Bulgarian captions, returning the button pressed;
// and the plain message box used before the main window exists.
#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace ui {

enum MsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum MsgDlgBtn {
    mbYes,
    mbNo,
    mbOK,
    mbCancel,
    mbAbort,
    mbRetry,
    mbIgnore,
    mbAll,
    mbNoToAll,
    mbYesToAll,
    mbHelp,
    mbClose
};

// A set of buttons: {mbYes, mbNo}.
class MsgDlgButtons {
public:
    MsgDlgButtons() = default;
    MsgDlgButtons(std::initializer_list<MsgDlgBtn> buttons) {
        for (MsgDlgBtn b : buttons)
            bits_ |= 1u << b;
    }
    bool Has(MsgDlgBtn b) const { return (bits_ >> b) & 1u; }
    bool Empty() const { return bits_ == 0; }

private:
    unsigned bits_ = 0;
};

// The box's form: the label "Message", the picture "Image" (none for mtCustom) and one button
// per requested kind, named after it ("Yes", "No", "OK", ...).
class MessageForm : public Form {
public:
    explicit MessageForm(Component* owner);
    const std::string& MessageText() const;
    std::vector<Button*> Buttons() const;
    int HelpContext() const { return helpContext_; }
    void SetHelpContext(int ctx) { helpContext_ = ctx; }
    const std::string& HelpFile() const { return helpFile_; }
    void SetHelpFile(std::string f) { helpFile_ = std::move(f); }

private:
    int helpContext_ = 0;
    std::string helpFile_;
};

// Builds the box (not shown): measures from the average character size of the main window's
// SpeedButton2 font (the default font before there is one), centred on the screen.
Owned<MessageForm> CreateMessageDialog(const std::string& msg, const std::string& caption,
                                       MsgDlgType type, MsgDlgButtons buttons);
// Builds, places (x or y of 0 or more moves the box there; both below 0 centre it on the
// screen), shows modally, frees and returns the modal result.
int MessageDialogPos(const std::string& msg, const std::string& caption, MsgDlgType type,
                     MsgDlgButtons buttons, int helpCtx, int x, int y,
                     const std::string& helpFileName);
// The caption of the program's own message boxes.
inline constexpr const char* kProgramCaption = "PELVA '98";

// The usual call: centred on the screen.
int ShowMessageDialog(const std::string& msg, MsgDlgType type, const std::string& caption,
                      MsgDlgButtons buttons, int helpCtx = 0);

// The platform's plain message box (caption: the application's title, only OK).
void ShowPlainMessage(const std::string& text);

} // namespace ui
