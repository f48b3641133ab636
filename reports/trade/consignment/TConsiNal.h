// TConsiNal: the goods received on consignment at a date per group (or storage cell): quantity,
// average price and value of each article that has some.
#pragma once
#include <array>
#include <memory>

#include "platform/data/MemTable.h"
#include "platform/report/TFormR_M.h"

namespace trade {

class TConsiNal : public report::TFormR_M {
public:
    explicit TConsiNal(ui::Component* owner);

    // GR, GRName, An1, Name, valcena, Nal; ordered by group and article.
    data::MemTable QR;

    report::QRLabel SprName{this, "SprName", &QRBand1};
    report::QRLabel CAP{this, "CAP", &QRBand1};
    report::QRLabel period{this, "period", &QRBand1};
    report::QRBand ColumnHeader{this, "ColumnHeader", &R833, report::BandType::ColumnHeader};
    std::array<std::unique_ptr<report::QRLabel>, 5> Heads;
    report::QRGroup GrGroup{this, "GrGroup", &R833};
    report::QRLabel GRNM{this, "GRNM", &GrGroup};
    report::QRLabel GrCap{this, "GrCap", &GrGroup};
    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    std::array<std::unique_ptr<report::QRLabel>, 5> Cells;

    void SetRows(const data::DataSet& rows);
};

} // namespace trade
