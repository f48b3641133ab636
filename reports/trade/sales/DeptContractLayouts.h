// The layouts of the deliveries and sales by department and contract (TfmRepDostProd) and of the
// trade result by department and contract (TfmRepRezProd): grouped by customer, department and
// contract, with their totals.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/report/TFormR_M.h"

namespace trade {

class DeptContractLayout : public report::TFormR_M {
public:
    // Deliveries: an article group over its posting lines (TfmRepDostProd); Result: one row per
    // article with its gain or loss (TfmRepRezProd).
    enum class Kind { Deliveries, Result };
    DeptContractLayout(ui::Component* owner, Kind kind);

    // The rows of ReadDeliveriesAndSales, or the articles of the result (Klient ... Mrka,
    // ProdKol, ProdSum, DostKol, DostSum, Plus, Minus), in print order.
    data::MemTable Rows;

    report::QRLabel TitleLabel{this, "TitleLabel", &QRBand1};
    report::QRLabel OtDoLabel{this, "OtDoLabel", &QRBand1};
    report::QRBand Captions{this, "Captions", &R833, report::BandType::ColumnHeader};
    report::QRGroup KlBand{this, "KlBand", &R833};
    report::QRLabel KlCap{this, "KlCap", &KlBand};
    report::QRGroup OtdBand{this, "OtdBand", &R833};
    report::QRLabel OtdCap{this, "OtdCap", &OtdBand};
    report::QRGroup DogBand{this, "DogBand", &R833};
    report::QRLabel DogCap{this, "DogCap", &DogBand};
    report::QRGroup StBand{this, "StBand", &R833};
    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    report::QRBand StFooter{this, "StFooter", &R833, report::BandType::GroupFooter};
    report::QRBand DogFooter{this, "DogFooter", &R833, report::BandType::GroupFooter};
    report::QRLabel DogTotal{this, "DogTotal", &DogFooter};
    report::QRBand OtdFooter{this, "OtdFooter", &R833, report::BandType::GroupFooter};
    report::QRLabel OtdTotal{this, "OtdTotal", &OtdFooter};
    report::QRBand KlFooter{this, "KlFooter", &R833, report::BandType::GroupFooter};
    report::QRLabel KlTotal{this, "KlTotal", &KlFooter};

    // The detail texts in column order (Deliveries: Data .. ProdPrice; Result: Stoka .. Minus).
    std::vector<report::QRLabel*> Cells;
    // The article's code, name and unit (Deliveries).
    std::vector<report::QRLabel*> StCells;

    void SetRows(const data::DataSet& rows);

private:
    void PlaceCaptions(int w);
    report::QRLabel& Cell(const std::string& name, report::QRBand& band, std::size_t col,
                          bool right);
    void AddSums(report::QRBand& band, const std::string& prefix);
    void PlaceGroups(int w);
    void PlaceResultRows();
    void PlaceDeliveryRows();

    Kind kind_;
    std::vector<int> lefts_, widths_; // the columns' edges
    // The summed fields and their columns.
    std::vector<std::pair<const char*, std::size_t>> sums_;
};

} // namespace trade
