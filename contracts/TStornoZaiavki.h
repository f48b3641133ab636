// "Сторно Заявки" (1/703/611): the customer orders typed in "Номера" reversed ("Сторно") or
// deleted ("Изтриване"), each on the server, which checks the user's right.
#pragma once
#include <string>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace contracts {

class TStornoZaiavki : public ui::Form {
public:
    explicit TStornoZaiavki(ui::Component* owner);

    ui::Label LNums{this, "LNums"};
    ui::Edit Nums{this, "Nums"};
    ui::CheckBox StopBox{this, "StopBox"};
    ui::Button BitBtn1{this, "BitBtn1"};
    ui::Button BitBtn2{this, "BitBtn2"};
    ui::Button BitBtn3{this, "BitBtn3"};

    // Without the right of reversal "Сторно" is disabled, after the message.
    void CheckRight();
    void BitBtn1Click();
    void BitBtn3Click();

private:
    // The typed numbers; False (after the message) when they do not read.
    bool Numbers(std::vector<std::string>& numbers);
};

} // namespace contracts
