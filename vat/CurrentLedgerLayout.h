// The base of the current VAT ledger layouts (from 2007): the rows dataset DDSCDS, the title with
// the period and the firm's numbers, the column headings over numbered columns and their copy in
// the child band ChBnd (shown for an empty ledger), the detail row, the customer group GrpHdr with
// its footer footbnd (both off until the print asks for the customer order), and the summary
// with the totals and the officers.
#pragma once
#include <string>
#include <vector>

#include "platform/data/MemTable.h"
#include "vat/VatLayoutBase.h"

namespace vat {

// One column: the value printed (a field of DDSCDS, or empty when the layout fills a label of its
// own), its heading and width in layout pixels.
struct LedgerColumn2007 {
    std::string Field;
    std::string Heading;
    int Width;
    bool Amount;
    bool Centred = false;
    // The column's number on the page; empty: the next number (an inserted column such as "8a"
    // keeps the numbers of the others).
    std::string Number = {};
};

class CurrentLedgerLayout : public VatLayoutBase {
public:
    // The rows, filled by the print (its structure is that of the read).
    data::MemTable DDSCDS;

    report::QRBand ColumnHeader{this, "ColumnHeader", &R833, report::BandType::ColumnHeader};
    report::QRChildBand ChBnd{this, "ChBnd", &R833, &QRBand1};
    report::QRGroup GrpHdr{this, "GrpHdr", &R833};
    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    report::QRBand footbnd{this, "footbnd", &R833, report::BandType::GroupFooter};
    report::QRBand Summary{this, "Summary", &R833, report::BandType::Summary};

    // Turns the customer group on (the customer order).
    void EnableCustomerGroup();
    // Puts the rows in DDSCDS; shows ChBnd when there are none.
    void LoadRows(const data::DataSet& rows);

protected:
    CurrentLedgerLayout(ui::Component* owner, std::string name);
    // Places the columns numbered from 1: headings "Cell<N>Cap_Up" on the column header and
    // "Cell<N>Cap_Down" on ChBnd, values "Q<N>" on the detail band, the sums of the amount
    // columns on the group footer ("G<N>") and the summary ("S<N>"). Returns the detail's
    // printable of each column.
    std::vector<report::QRPrintable*> PlaceColumns(const std::vector<LedgerColumn2007>& columns);
    // The officers under the summary's totals, from the firm's data.
    void Officers(const std::string& totalsCaption);
    // The label of the period's identifier and its caption.
    report::QRLabel& TitleLabel(const std::string& name, const std::string& caption, int left,
                                int top, int width);
    report::QRLabel& Caption(const std::string& name);

    std::vector<report::QRPrintable*> detailParts_;
};

} // namespace vat
