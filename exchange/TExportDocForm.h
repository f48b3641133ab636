// The dialog "Eкспортиране на документи": a document type, a year (and a month) and a range
// of document numbers (or one archive number) to copy into a daily-data package. "Експорт"
// closes it only when both numbers are whole numbers.
#pragma once
#include <cstdint>
#include <optional>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace exchange {

class TExportDocForm : public ui::Form {
public:
    explicit TExportDocForm(ui::Component* owner);

    ui::Label Label4{this, "Label4"};
    ui::Label Label2{this, "Label2"};
    ui::Edit NED_E{this, "NED_E"};
    ui::Label NEDL{this, "NEDL"}; // the type's name
    ui::Label Label3{this, "Label3"};
    ui::Edit GodE{this, "GodE"};
    ui::Label Label5{this, "Label5"};
    ui::Edit MesE{this, "MesE"}; // the month (1..12) of the single-document export
    ui::Label Label7{this, "Label7"};
    ui::Edit ANE1{this, "ANE1"};
    ui::Label Label6{this, "Label6"};
    ui::Edit ANE2{this, "ANE2"};
    ui::BitBtn IzvlB{this, "IzvlB"};
    ui::BitBtn OtkazB{this, "OtkazB"};

    // Whether the year and the type are taken over from the last dialog.
    bool GetLastFl = false;

    // Leaving the type: its name beside it.
    void NED_EExit(ui::Component& sender);
    // "Експорт": "Невалиден номер!" and the dialog stays while a number is not a whole number.
    void IzvlBClick(ui::Component& sender);

    std::optional<std::int64_t> FromNo() const;
    std::optional<std::int64_t> ToNo() const;
};

} // namespace exchange
