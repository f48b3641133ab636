// The editors of the older VAT return (years up to 2006) over the work table R_DDSSpr: the cells
// of the month (TFmSprDDSFm) or of the year (TFmSprGodDDSFm) by section, and the button that
// writes DEKLAR.TXT from the cells shown.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/DataForward.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace vat {

class OlderVatReturnEditor : public ui::Form {
public:
    struct CellInfo {
        const char* Cell;
        const char* Section; // the heading of the section the cell opens, or nullptr
        const char* Caption;
    };
    OlderVatReturnEditor(ui::Component* owner, std::string name, bool annual,
                         const std::vector<CellInfo>& cells);
    ~OlderVatReturnEditor() override;

    // The work table's row, opened by the build.
    data::DataSet* Table = nullptr;

    ui::SpeedButton SpeedButton1{this, "SpeedButton1"};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    ui::BitBtn BitBtn2{this, "BitBtn2"};

    ui::Edit& CellEdit(const std::string& cell);

    void FormShow();
    void FormClose();
    void SpeedButton1Click();

private:
    struct Field {
        std::unique_ptr<ui::Label> Caption;
        std::unique_ptr<ui::Edit> Edit;
    };
    void CellExit(const std::string& cell);
    std::string CellText(const std::string& cell) const;

    bool annual_;
    std::vector<std::unique_ptr<ui::Label>> sections_;
    std::map<std::string, Field> cells_;
};

class TFmSprDDSFm : public OlderVatReturnEditor {
public:
    explicit TFmSprDDSFm(ui::Component* owner);
    // The memo of cell 72, which the accountant may complete with the payment date.
    ui::Memo Memo72{this, "Memo72"};
};

class TFmSprGodDDSFm : public OlderVatReturnEditor {
public:
    explicit TFmSprGodDDSFm(ui::Component* owner);
};

} // namespace vat
