// The stay-on-top notice window. In countdown mode the opener sets Min and shows it: it counts
// the minutes down each second and closes the main window Min x 64 s after showing. In notice
// mode (SFL) it shows a text while a longer operation runs and is closed by that operation; its
// timers stay off. NoticeWindow opens and closes it
// around a piece of work.
#pragma once
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Timer.h"

namespace common {

class THaltWarningFrm : public ui::Form {
public:
    explicit THaltWarningFrm(ui::Component* owner);

    // Minutes and remaining milliseconds of the countdown; notice mode when SFL.
    int Min = 0;
    int Msec = 0;
    bool SFL = false;

    ui::Label Label1{this, "Label1"};
    ui::Label Ltime{this, "Ltime"};
    ui::Timer HTime{this, "HTime"};
    ui::Timer TM{this, "TM"};

    void FormShow();
    // The second's tick and the end of the countdown.
    void TMTimer();
    void HTimeTimer();
    // Places the message's lines (after Label1's text is set).
    void LayOut();
};

// The notice mode around a piece of work: opened with the text when it is not empty (caption
// "Внимание ...", Label1 the text), shown without waiting, and closed by Close or at the end of
// the object, whatever happens; closing never throws.
class NoticeWindow {
public:
    explicit NoticeWindow(const std::string& text);
    ~NoticeWindow();
    NoticeWindow(const NoticeWindow&) = delete;
    NoticeWindow& operator=(const NoticeWindow&) = delete;

    void Close();
    bool IsOpen() const { return form_.get() != nullptr; }
    // Lets the windows repaint and take input while the work runs.
    static void ProcessMessages();

private:
    ui::Ref<THaltWarningFrm> form_;
};

} // namespace common
