// The print layouts of the expenses analysis: "Обороти по дати" (TPrnIntData_Frm, the date
// level) and "Анализ на разходите" (TPrnIntRazh_Frm, the analytic level), on the frame the
// account layouts share: the firm and the page number above, "ГЛАВЕН СЧЕТОВОДИТЕЛ:" with the
// chief accountant under the sums, the program's mark and the printing time below. The print
// fills CDS_QR with the level's rows and sets the labels it names (PerLb, SmLb, QRLabel26...).
#pragma once
#include <initializer_list>
#include <string>

#include "platform/data/MemTable.h"
#include "platform/report/Printables.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace analysis {

// One element of a layout: what it is, where it sits (pixels of its band) and what it shows.
struct LayoutElement {
    enum Kind { Label, Data, Sum, Frame, Silver } kind;
    const char* name;
    // 0 page header, 1 title, 2 column header, 3 detail, 4 summary, 5 page footer, 6 group
    // header, 7 group footer, 8 the title's child band
    int band;
    int x, y, w, h;
    const char* content; // caption, field or expression
    int size = 10;       // points; 0 the band's
    bool bold = false, italic = false;
    ui::TextAlignment align = ui::TextAlignment::Left;
    int tag = 0;
    bool enabled = true;
    const char* face = "Times New Roman";
};

// The shape of a layout on the frame: band heights in the order of LayoutElement::band (0: the
// band is not there), the report's name at the right of the page header (nullptr: none), the
// chief accountant's label, the field whose change starts a group (nullptr: no groups).
struct LayoutFrameShape {
    int heights[9] = {};
    const char* path = nullptr;
    const char* chiefLabel = "";
    int chiefTop = 53; // "ГЛАВЕН СЧЕТОВОДИТЕЛ:" in the summary band, the name under it
    bool landscape = false;
    int sideMargin = 8; // millimetres
    bool printIfEmpty = true;
    const char* groupField = nullptr;
};

class AccountLayoutFrame : public ui::Form {
public:
    data::MemTable CDS_QR;
    report::Report QRep{this, "QRep"};
    report::QRBand PageHeaderBand1{this, "PageHeaderBand1", &QRep, report::BandType::PageHeader};
    report::QRBand TitleBand1{this, "TitleBand1", &QRep, report::BandType::Title};
    report::QRBand ColumnHeaderBand1{this, "ColumnHeaderBand1", &QRep,
                                     report::BandType::ColumnHeader};
    report::QRBand DetailBand1{this, "DetailBand1", &QRep, report::BandType::Detail};
    report::QRBand SummaryBand1{this, "SummaryBand1", &QRep, report::BandType::Summary};
    report::QRBand PageFooterBand1{this, "PageFooterBand1", &QRep, report::BandType::PageFooter};
    // The group bands and the title's child band of the layouts that have them.
    report::QRGroup* GroupHeaderBand1 = nullptr;
    report::QRBand* GroupFooterBand1 = nullptr;
    report::QRChildBand* ChildBand1 = nullptr;
    // Whether quantities are shown; set by the print, not read by the layout.
    bool Fl_Kol = false;

    // A text element of the layout by name; throws core::Error naming it when there is none.
    report::QRCustomLabel& Text(const std::string& name) const;
    // Any printable of the layout by name; throws core::Error naming it when there is none.
    report::QRPrintable& Item(const std::string& name) const;
    // The named printables moved right (left when negative), made wider, or left out.
    void MoveRight(std::initializer_list<const char*> names, int dx);
    void Widen(std::initializer_list<const char*> names, int dw);
    void Disable(std::initializer_list<const char*> names);
    // Leaves out the texts and sums over CDS_QR whose field its rows do not have: a level
    // without a column prints that column empty.
    void DropAbsentFields();
    void QRepPreview(report::Report& Sender);
    // The session's number masks on the texts and sums by their Tag.
    void ApplyMasks();

protected:
    AccountLayoutFrame(ui::Component* owner, std::string name, const LayoutFrameShape& shape,
                       const LayoutElement* elements, std::size_t count);

private:
    report::QRBand* Band(int i);
    void Place(const LayoutElement& e);
};

class TPrnIntData_Frm : public AccountLayoutFrame {
public:
    explicit TPrnIntData_Frm(ui::Component* owner);
};

class TPrnIntRazh_Frm : public AccountLayoutFrame {
public:
    explicit TPrnIntRazh_Frm(ui::Component* owner);
};

} // namespace analysis
