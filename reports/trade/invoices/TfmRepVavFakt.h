// TfmRepVavFakt: the register of invoices or orders: per document its number, dates,
// counterparty, basis, value, VAT, total and archive numbers, grouped by counterparty or group
// when the caller asks, with the totals of each group and of the report. A reversed invoice
// prints in red.
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "platform/data/MemTable.h"
#include "platform/report/TFormR_M.h"

namespace trade {

class TfmRepVavFakt : public report::TFormR_M {
public:
    explicit TfmRepVavFakt(ui::Component* owner);

    // The rows: NDoc, DataDoc, SrokPL, NoKl, Klient, OsnNaDoc, PazSum, DDSSum, ObSum, SAR1, SAR2,
    // FlagStorno, Grupa, Saldo (the invoice register's columns).
    data::MemTable RCDS;
    // The preview's caption.
    std::string PrintCaption;
    // 4: the closed orders (no row in red).
    int SprVid = 0;

    report::QRLabel TitleLabel{this, "TitleLabel", &QRBand1};
    report::QRLabel OtDoLabel{this, "OtDoLabel", &QRBand1};
    report::QRLabel CuLB{this, "CuLB", &QRBand1};
    report::QRChildBand TitleChild{this, "TitleChild", &R833, &QRBand1};
    report::QRLabel ZCount{this, "ZCount", &TitleChild};

    report::QRBand ColumnHeader{this, "ColumnHeader", &R833, report::BandType::ColumnHeader};
    report::QRLabel SrokCap{this, "SrokCap", &ColumnHeader};
    report::QRLabel KlientLabel{this, "KlientLabel", &ColumnHeader};
    report::QRLabel OsnCapHead{this, "OsnCapHead", &ColumnHeader};

    report::QRGroup KLBand{this, "KLBand", &R833};
    report::QRLabel KLCap{this, "KLCap", &KLBand};
    report::QRLabel CuExpr{this, "CuExpr", &KLBand};

    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    report::QRDBText NDoc{this, "NDoc", &Detail};
    report::QRDBText DataDoc{this, "DataDoc", &Detail};
    report::QRDBText SrokPl{this, "SrokPl", &Detail};
    report::QRLabel Klient{this, "Klient", &Detail};
    report::QRDBText OsnCap{this, "OsnCap", &Detail};
    report::QRExpr PazSum{this, "PazSum", &Detail};
    report::QRExpr DDSSum{this, "DDSSum", &Detail};
    report::QRExpr ObSum{this, "ObSum", &Detail};
    report::QRLabel Arh{this, "Arh", &Detail};

    report::QRBand FBnd{this, "FBnd", &R833, report::BandType::GroupFooter};
    report::QRLabel FTotal{this, "FTotal", &FBnd};
    report::QRExpr FSaldo{this, "FSaldo", &FBnd};
    report::QRExpr FPazSum{this, "FPazSum", &FBnd};
    report::QRExpr FDDSSum{this, "FDDSSum", &FBnd};
    report::QRExpr FObSum{this, "FObSum", &FBnd};

    report::QRBand SummaryBnd{this, "SummaryBnd", &R833, report::BandType::Summary};
    report::QRLabel STotal{this, "STotal", &SummaryBnd};
    report::QRExpr SSaldo{this, "SSaldo", &SummaryBnd};
    report::QRExpr SPazSum{this, "SPazSum", &SummaryBnd};
    report::QRExpr SDDSSum{this, "SDDSSum", &SummaryBnd};
    report::QRExpr SM{this, "SM", &SummaryBnd};

    // The group band on `field` with its caption per row; the group's footer with it.
    void SetGrouping(const std::string& field, std::function<std::string(data::DataSet&)> caption);
    // The basis column shows what is still to pay, with its totals.
    void ShowSaldo();
    // Without the basis column: the counterparty's column takes its width.
    void HideBasis();
    // Copies the rows of `rows` (any subset of RCDS's columns, by name).
    void LoadRows(data::DataSet& rows);
    // Previews under PrintCaption.
    void Preview();

private:
    std::function<std::string(data::DataSet&)> groupCaption_;
    std::array<std::unique_ptr<report::QRLabel>, 6> heads_;
};

} // namespace trade
