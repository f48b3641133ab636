// The archive-number dialog: a pair of 64-bit archive numbers of a posted document.
#pragma once
#include <cstdint>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace app {

class TFormArhNo : public ui::Form {
public:
    explicit TFormArhNo(ui::Component* owner);

    ui::Label Label1{this, "Label1"};
    ui::Edit Edit1{this, "Edit1"};
    ui::Edit Edit2{this, "Edit2"};
    ui::Button OKBtn{this, "OKBtn"};
    ui::Button CancelBtn{this, "CancelBtn"};

    // OK closes only with two whole numbers; otherwise the message and the dialog stays.
    void OKBtnClick();
};

// The dialog shown modally; on OK From and To receive its numbers and the result is true.
bool AskArchiveRange(std::int64_t& From, std::int64_t& To);

} // namespace app
