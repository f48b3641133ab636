// The dialog "Извличане на документи": the user names a posted document by its year, month and
// two archive numbers to load it back into its entry window. "Извличане" is offered once all
// four are whole numbers; "-" in the first archive number moves on to the second.
#pragma once
#include <cstdint>
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace ledger {

class TIzvlForm : public ui::Form {
public:
    explicit TIzvlForm(ui::Component* owner);

    ui::Label Label1{this, "Label1"};
    ui::Label Label2{this, "Label2"};
    ui::Label NEDL{this, "NEDL"};
    ui::Label Label3{this, "Label3"};
    ui::ComboBox GodE{this, "GodE"};
    ui::Label Label4{this, "Label4"};
    ui::ComboBox MesE{this, "MesE"};
    ui::Label Label5{this, "Label5"};
    ui::Edit ANE1{this, "ANE1"};
    ui::Label Label6{this, "Label6"};
    ui::Edit ANE2{this, "ANE2"};
    ui::BitBtn IzvlB{this, "IzvlB"};
    ui::BitBtn OtkazB{this, "OtkazB"};

    // Leaving a field: "Извличане" enabled and focused when the four texts are whole numbers,
    // disabled otherwise.
    void DataEExit(ui::Component& sender);
    void ANE1KeyPress(ui::Component& sender, char32_t& key);
    void FormKeyDown(ui::Component& sender, int& key, ui::ShiftState shift);
    void FormKeyPress(ui::Component& sender, char32_t& key);
    void FormShow(ui::Component& sender);

    // Whether the four texts are whole numbers.
    bool NumbersGiven() const;

private:
    // Tab or Enter in a field: the exit check runs first, since a move to "Отказ" (the cancel
    // button) runs no exit handler. True when it took the focus to "Извличане".
    bool CheckBeforeLeaving();
};

// Shows the dialog for document type NED with the texts prefilled ("Извличане" offered at once
// when they are complete); on "Извличане" the four texts come back and the result is true.
bool AskExtractedDocumentNumbers(std::int64_t NED, std::string& Year, std::string& Month,
                                 std::string& Sar1, std::string& Sar2);

} // namespace ledger
