// The common frame of the turnover sheet layouts: the firm, path and title bands of the base
// report form, a column header of the account and five Dt/Kt column pairs, a detail line of the
// account and its ten amounts, and the summary "ОБЩО" with the sums and the chief accountant.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "platform/data/MemTable.h"
#include "platform/report/TFormR_M.h"

namespace ledger {

// One column pair: its heading and the stem of its fields ("SNM" for SNMDt and SNMKt).
struct SheetColumn {
    const char* Heading;
    const char* Stem;
};

class TurnoverSheetLayout : public report::TFormR_M {
public:
    TurnoverSheetLayout(ui::Component* owner, std::string name,
                        const std::array<SheetColumn, 5>& columns);

    // The rows shown (the fields of SOV), named CDS_OV for the sums.
    data::MemTable CDS_OV;

    report::QRBand ColumnHeader{this, "ColumnHeader", &R833, report::BandType::ColumnHeader};
    report::QRLabel AccountL{this, "AccountL", &ColumnHeader};
    std::array<std::unique_ptr<report::QRLabel>, 5> Headings;
    std::array<std::unique_ptr<report::QRLabel>, 10> DtKt;

    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    report::QRDBText Sm{this, "Sm", &Detail};
    report::QRDBText Text{this, "Text", &Detail};
    std::array<std::unique_ptr<report::QRDBText>, 10> Amounts;

    report::QRBand Summary{this, "Summary", &R833, report::BandType::Summary};
    report::QRLabel TotalL{this, "TotalL", &Summary};
    std::array<std::unique_ptr<report::QRExpr>, 10> Sums;
    report::QRLabel ChiefL{this, "ChiefL", &Summary};
    report::QRLabel GLSchet{this, "GLSchet", &Summary};

    // The caption of the preview window, and the export layout it offers (834: the sheet's
    // rows with EGod and EMes).
    std::string PreviewCaption;
    int SAPExp = 0;
    int EGod = 0, EMes = 0;

    // Takes the rows (their fields and records), the firm's chief accountant and the session's
    // number masks.
    void SetRows(const data::DataSet& rows);
    // The first of the three amount columns of pair i (0..4): its left edge and width.
    int ColumnLeft(int pair) const;
    int ColumnWidth() const;
};

// "Няма  данни за <month> <year> година" for an empty sheet.
std::string NoSheetDataMessage(int month, int year);

} // namespace ledger
