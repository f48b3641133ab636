// The rent obligations report (3/567/568 summary, 569 detailed): the questions, the rows of
// LandLeaseRentObligations and the summary layout TPoArenda.
#pragma once
#include <string>
#include <vector>

#include "contracts/posting/RentObligations.h"
#include "platform/data/MemTable.h"
#include "platform/report/TFormR_M.h"

namespace contracts {

// A part of the rent shown beside the whole: its caption and its percentage.
struct RentPart {
    std::string Caption;
    double Percent = 0;
};

// "Задължения по аренда (обобщена)": per contract the heirs with their area, rent and the parts
// of the rent (settings 4 and 5; setting 6 alone where the rent is paid in grapes), and a
// column to sign.
class TPoArenda : public report::TFormR_M {
public:
    TPoArenda(ui::Component* owner, std::vector<RentPart> parts);

    data::MemTable Rows;
    report::QRLabel Title{this, "Title", &QRBand1};
    report::QRLabel GodCap{this, "GodCap", &QRBand1};
    report::QRBand ColumnHeader{this, "ColumnHeader", &R833, report::BandType::ColumnHeader};
    report::QRGroup Group{this, "Group", &R833};
    report::QRLabel GroupText{this, "GroupText", &Group};
    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    report::QRBand GroupFooter{this, "GroupFooter", &R833, report::BandType::GroupFooter};
    report::QRLabel GroupTotal{this, "GroupTotal", &GroupFooter};
    report::QRBand Summary{this, "Summary", &R833, report::BandType::Summary};
    report::QRLabel Total{this, "Total", &Summary};

private:
    // The parts of an amount, each in the quantity mask, after three blanks.
    std::string PartsText(double renta) const;
    std::vector<RentPart> parts_;
    std::vector<report::QRLabel*> cells_;
    double groupDk_ = 0, groupRenta_ = 0;
};

// "Задължения по аренда (подробна)": per contract and heir the pieces of land with their area
// and rent.
class TPodrobnaArenda : public report::TFormR_M {
public:
    explicit TPodrobnaArenda(ui::Component* owner);

    data::MemTable Rows;
    report::QRLabel Title{this, "Title", &QRBand1};
    report::QRLabel GodCap{this, "GodCap", &QRBand1};
    report::QRBand ColumnHeader{this, "ColumnHeader", &R833, report::BandType::ColumnHeader};
    report::QRGroup Group{this, "Group", &R833};
    report::QRLabel GroupText{this, "GroupText", &Group};
    report::QRGroup HeirGroup{this, "HeirGroup", &R833};
    report::QRLabel HeirText{this, "HeirText", &HeirGroup};
    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    report::QRBand GroupFooter{this, "GroupFooter", &R833, report::BandType::GroupFooter};
    report::QRLabel GroupTotal{this, "GroupTotal", &GroupFooter};
    report::QRBand Summary{this, "Summary", &R833, report::BandType::Summary};
    report::QRLabel Total{this, "Total", &Summary};

private:
    std::vector<report::QRLabel*> cells_;
    double groupDk_ = 0, groupRenta_ = 0;
};

// The rows of the query with the masks' decimals of the session; Missing gets the localities
// without a rate.
RentResult ReadRentObligations(RentQuery query);

// The questions, then the preview "Задължения  клиенти " (with the file flag and the kind
// "По картотека": the rent payment file instead).
void ReportRentObligations(const std::string& caption, bool detailed, bool file);

} // namespace contracts
