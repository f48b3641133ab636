// TPrnCheckGK_Frm: the print of the general-ledger check: per account and corresponding account
// the journal's turnovers beside the general ledger's, in red where they differ or where the
// ledger lacks the pair, grouped per account with its totals.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/report/TFormR_M.h"

namespace data {
class Session;
}

namespace ledger {

class TPrnCheckGK_Frm : public report::TFormR_M {
public:
    explicit TPrnCheckGK_Frm(ui::Component* owner);

    bool SmrFL = false; // only the lines that differ

    // Smetka, korsm, dt, dtm1, kt, ktm1 (null when the ledger lacks the pair), SMText, KorText,
    // Missing (no ledger pair), SmHead and SmFoot (the group's texts).
    data::MemTable Qr;
    report::QRLabel SprCap{this, "SprCap", &QRBand1};
    report::QRLabel GodCap{this, "GodCap", &QRBand1};
    report::QRLabel Arh{this, "Arh", &QRBand2};
    report::QRBand ColumnHeader{this, "ColumnHeader", &R833, report::BandType::ColumnHeader};
    report::QRGroup AccountGroup{this, "AccountGroup", &R833};
    report::QRDBText SmHead{this, "SmHead", &AccountGroup};
    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    report::QRBand AccountFooter{this, "AccountFooter", &R833, report::BandType::GroupFooter};
    report::QRDBText SmFoot{this, "SmFoot", &AccountFooter};

    // Reads GkHron and GkCheck of Temp and the accounts' names; the number of pairs.
    int Open(data::Session& Temp);
    // A journal pair differs from the ledger's as both print at the amount mask, or the ledger
    // lacks it.
    bool LineDiffers() const;

private:
    void DetailBeforePrint(report::QRBand& band, bool& print);
    std::vector<std::unique_ptr<report::QRPrintable>> items_;
    std::vector<report::QRCustomLabel*> cells_;
};

// Previews the print with the caption as its title and the period line; nothing when the
// journal has no pair.
void PreviewGeneralLedgerCheck(data::Session& Temp, const std::string& Caption,
                               const std::string& Period, bool OnlyDifferences);

} // namespace ledger
