// The base of the print layouts of the older VAT ledgers: the working ledger Table1 and the firm's
// data qrFirma, the column header, the detail band, the disabled group header GrpHdr and footer
// footbnd, the summary with the officers' lines, and the columns placed from a table.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/data/Table.h"
#include "platform/report/TFormR_M.h"
#include "platform/ui/StringList.h"

namespace vat {

// One printed column: a field of Table1 or an expression over it, its heading and place.
struct OlderLayoutColumn {
    const char* Name;    // the component's name on the detail band
    const char* Value;   // a field of Table1, or an expression (amount columns may be sums)
    const char* Heading; // empty: no heading of its own
    int Line;            // the print line of the detail band, 0 or 1
    int Left, Width;
    bool Amount;             // right-aligned, in the amount mask, summed in the footers
    bool SubHeading = false; // the heading under a heading of two columns (Pair)
};

class OlderLedgerLayout : public report::TFormR_M {
public:
    // table: DnProd or DnPok of the session's Temp; the caller opens Table1 in its order.
    OlderLedgerLayout(ui::Component* owner, std::string name, const std::string& table);

    data::Table Table1;
    data::MemTable qrFirma; // F_DN, F_BULSTAT, FSchet_Text, FBoss_prof, FBoss_text

    report::QRBand ColumnHeader{this, "ColumnHeader", &R833, report::BandType::ColumnHeader};
    report::QRGroup GrpHdr{this, "GrpHdr", &R833};
    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    report::QRBand footbnd{this, "footbnd", &R833, report::BandType::GroupFooter};
    report::QRBand Summary{this, "Summary", &R833, report::BandType::Summary};

    // The detail band's printables.
    const std::vector<report::QRCustomLabel*>& DetailParts() const { return detail_; }

protected:
    // Places the columns: headings on the column header, values on the detail band, the sums
    // of the amount columns on the group footer and the summary.
    void PlaceColumns(const std::vector<OlderLayoutColumn>& columns, int lines);
    // The one-line ledgers in the agency's column set: the title band's period and firm
    // numbers, the seven columns of the document and counterparty (headings of the
    // counterparty's number and name given), then the amounts; a row whose No is in storno
    // prints red.
    void OneLine(const std::string& dnoHeading, const std::string& klientHeading,
                 const std::vector<OlderLayoutColumn>& amounts, const ui::StringList& storno);
    // A heading over two columns whose own headings are sub-headings.
    void Pair(const std::string& name, const std::string& heading, int line, int left, int width);
    // A text computed for every row of Table1, named as a field (Doc_Info, Arh...).
    void Calculated(const std::string& name, int width, std::function<std::string()> value);
    // The officers' lines under the summary's sums; chief is the chief accountant's caption.
    void Officers(const std::string& chief);
    report::QRLabel& Label(report::QRBand& band, const std::string& name,
                           const std::string& caption, int left, int top, int width);
    std::string Text(const char* field);

private:
    template <class T> T& Add(const std::string& name, report::QRBand& band);
    int headingHeight_ = 36; // of one line of headings
    std::vector<std::unique_ptr<report::QRCustomLabel>> parts_;
    std::vector<report::QRCustomLabel*> detail_;
};

} // namespace vat
