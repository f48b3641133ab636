// The areas used under lease contracts (3/567/570 per massif, 571 per locality of one massif):
// the questions, the rows of LandLeaseUsedAreas with their names, and the layout.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/report/TFormR_M.h"

namespace contracts {

class TSprAgroMas_Frm : public report::TFormR_M {
public:
    TSprAgroMas_Frm(ui::Component* owner, bool byLocality);

    // Code, Name, Kol; with the localities also GroupKey and GroupText.
    data::MemTable Rows;
    report::QRLabel Title{this, "Title", &QRBand1};
    report::QRLabel SprCap{this, "SprCap", &QRBand1};
    report::QRBand ColumnHeader{this, "ColumnHeader", &R833, report::BandType::ColumnHeader};
    report::QRGroup Group{this, "Group", &R833};
    report::QRLabel GroupText{this, "GroupText", &Group};
    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    report::QRBand GroupFooter{this, "GroupFooter", &R833, report::BandType::GroupFooter};
    report::QRLabel GroupTotal{this, "GroupTotal", &GroupFooter};
    report::QRBand Summary{this, "Summary", &R833, report::BandType::Summary};
    report::QRLabel Total{this, "Total", &Summary};

private:
    std::vector<report::QRLabel*> cells_;
    double groupSum_ = 0;
};

// The rows of the year and municipality, per massif or (massif given) per locality of it:
// Code, Name, Kol and, per locality, GroupKey and GroupText.
std::unique_ptr<data::MemTable> ReadUsedAreas(int year, const std::string& municipality,
                                              const std::string& massif);

// The questions, then the preview "Справка по масиви".
void ReportUsedAreasByMassif(const std::string& caption, bool byLocality);

} // namespace contracts
