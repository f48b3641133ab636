// The frame of the annex layouts of the annual statements: the element's number, "(хил. лв.)"
// when the amounts are in thousands, the line texts (Pokazatel) and amount columns P1...P16 of
// the rows of Otcheti, an optional difference column shown only in the preview, the note and
// the annexes' signature lines. The column numbers are never printed.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/report/TFormR_M.h"

namespace ledger {

// An amount column: its field and heading.
struct AnnexColumn {
    const char* Field;
    const char* Heading;
};

// A heading over a run of amount columns (first and last 0-based).
struct AnnexGroup {
    int First, Last;
    const char* Heading;
};

class AnnexLayout : public report::TFormR_M {
public:
    // difference: the heading of the column P16 shown only in the preview ("" for none).
    AnnexLayout(ui::Component* owner, std::string name, const std::string& element,
                const char* textHeading, const std::vector<AnnexColumn>& columns,
                const std::vector<AnnexGroup>& groups, const char* difference = "",
                const char* note = "");

    // The rows shown (the fields of Otcheti).
    data::MemTable Rows;
    // The amounts are in thousands: "(хил. лв.)" shows.
    bool InThousands = false;
    std::string PreviewCaption;

    report::QRLabel ElementL{this, "ElementL", &QRBand1};
    report::QRLabel ThousandsL{this, "ThousandsL", &QRBand1};
    report::QRLabel MesGodL{this, "MesGodL", &QRBand1};
    report::QRBand ColumnHeader{this, "ColumnHeader", &R833, report::BandType::ColumnHeader};
    report::QRLabel TextHeadL{this, "TextHeadL", &ColumnHeader};
    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    report::QRDBText Pokazatel{this, "Pokazatel", &Detail};
    report::QRBand Closing{this, "Closing", &R833, report::BandType::Summary};
    report::QRLabel NoteL{this, "NoteL", &Closing};
    report::QRLabel BossL{this, "BossL", &Closing};
    report::QRLabel DateL{this, "DateL", &Closing};
    report::QRLabel MadeByL{this, "MadeByL", &Closing};

    // The cell of an amount field on the detail line; nullptr when the layout has none.
    report::QRDBText* Cell(const std::string& field);
    void SetRows(const data::DataSet& rows);
    // The preview: the difference column shows in it, and is left out of a print made from it.
    void ShowPreview();

protected:
    // Before each detail line (a layout colours its cells here).
    virtual void BeforeDetail() {}

private:
    std::vector<std::unique_ptr<report::QRLabel>> headings_;
    std::vector<std::unique_ptr<report::QRDBText>> cells_;
    std::unique_ptr<report::QRLabel> diffHeading_;
    std::unique_ptr<report::QRDBText> diffCell_;
    bool showDifference_ = false;
};

} // namespace ledger
