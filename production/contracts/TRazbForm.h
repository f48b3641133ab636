// The month dialog of a production contract line "Разбивка по месеци": the row number, the year,
// the month (0 the whole year) and the quantity agreed, read from and written to the four-line
// month record.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace production {

// A month record: 0 the row number, 1 the year, 2 the month, 3 the quantity.
using ContractMonth = std::vector<std::string>;
inline constexpr std::size_t kContractMonthLines = 4;

// A quantity typed: nullopt when it is no number.
std::optional<double> ContractQuantity(const std::string& text);

class TRazbForm : public ui::Form {
public:
    explicit TRazbForm(ui::Component* owner);

    ui::Label NRC{this, "NRC"};
    ui::Label NRL{this, "NRL"};
    ui::Label GodinaC{this, "GodinaC"};
    ui::Edit GodinaE{this, "GodinaE"};
    ui::Label MesecC{this, "MesecC"};
    ui::Edit MesecE{this, "MesecE"};
    ui::Label KolC{this, "KolC"};
    ui::Edit KolE{this, "KolE"};
    ui::Button OkBtn{this, "OkBtn"};
    ui::Button ExitBtn{this, "ExitBtn"};

    // Given by the caller (empty for a new row), the four lines on OK.
    ContractMonth RetSud;
    bool CanZapis = false;

    // The checks below the tag of the control entered; CanZapis when they pass.
    void ControlFields(int tag);
    // The record's lines into the fields, checked as for OK.
    void FillFields();
    void FillRetSud();
    void OkBtnClick();
};

} // namespace production
