// The print layout of the VAT return (years from 2007): the firm's header, the cells of the
// working record in RTB by section beside their captions, and the declaration.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/report/Printables.h"
#include "platform/report/TFormR_M.h"

namespace vat {

class TPrnNewSprDDS_Frm : public report::TFormR_M {
public:
    explicit TPrnNewSprDDS_Frm(ui::Component* owner);
    ~TPrnNewSprDDS_Frm() override;

    // The cells K_01 ... K_82, one row copied from the working record by the caller.
    data::MemTable RTB;

    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    report::QRBand Summary{this, "Summary", &R833, report::BandType::Summary};

    report::QRLabel F_Addr{this, "F_Addr", &QRBand1};
    report::QRLabel F_Tel{this, "F_Tel", &QRBand1};
    report::QRLabel F_IzhNom{this, "F_IzhNom", &QRBand1};
    report::QRLabel QRLN{this, "QRLN", &QRBand1};
    report::QRLabel F_VATNom{this, "F_VATNom", &QRBand1};
    report::QRLabel F_BULSTAT{this, "F_BULSTAT", &QRBand1};
    report::QRLabel FirmName{this, "FirmName", &QRBand1};
    report::QRLabel Deklariram{this, "Deklariram", &Summary};
    report::QRLabel FBoss_prof{this, "FBoss_prof", &Summary};

    // The caption of a cell ("Cell_12Txt" and the others the year replaces are named so).
    report::QRLabel& CellText(const std::string& cell);
    // The printed value of a cell.
    report::QRDBText& CellValue(const std::string& cell);

    // The firm labels from the session's firm data.
    void FormCreate();
    // Copies the working record's current row into RTB.
    void LoadRecord(data::DataSet& TB);
    // The captions that changed in 2010 and 2011.
    void ApplyYearTexts(int Year);

private:
    report::QRLabel& Add(report::QRBand& band, const std::string& name, const std::string& caption,
                         int left, int top, int width, int height = 16);
    // Declared first so that the printables on them go first.
    std::vector<std::unique_ptr<report::QRChildBand>> bands_;
    std::vector<std::unique_ptr<report::QRCustomLabel>> parts_;
    std::map<std::string, report::QRLabel*> texts_;
    std::map<std::string, report::QRDBText*> values_;
};

} // namespace vat
