// The common parts of the older VAT ledger layouts.
#include "vat/OlderLedgerLayout.h"

#include "common/ClientSession.h"
#include "common/WorkSession.h"
#include "platform/core/Text.h"
#include "platform/report/Expression.h"
#include "platform/report/NumberMasks.h"
#include "reporting/TPreview_form.h"

namespace vat {

namespace {

constexpr int kLineHeight = 18;

ui::Font SmallFont() {
    ui::Font f;
    f.Size = 7;
    return f;
}

} // namespace

// Creates the part on the band and keeps it alive in parts_. The returned reference stays valid
// when parts_ grows, because the vector moves its pointers and not the parts. The template's body
// is in this source file, so layouts defined elsewhere reach it through Label, Pair, PlaceColumns
// and the other helpers.
template <class T> T& OlderLedgerLayout::Add(const std::string& name, report::QRBand& band) {
    auto part = std::make_unique<T>(this, name, &band);
    T& ref = *part;
    parts_.push_back(std::move(part));
    return ref;
}

OlderLedgerLayout::OlderLedgerLayout(ui::Component* owner, std::string name,
                                     const std::string& table)
    : report::TFormR_M(owner, std::move(name)), Table1(common::WorkSession(), "Temp", table) {
    Table1.Name = "Table1";
    R833.SetDataSet(&Table1);
    qrFirma.Name = "qrFirma";
    // The field definitions have to be complete before CreateDataSet, and the values given to
    // AppendRecord below follow this same order. Officers and OneLine look the fields up by these
    // names.
    for (const char* f : {"F_DN", "F_BULSTAT", "FSchet_Text", "FBoss_prof", "FBoss_text"})
        qrFirma.AddFieldDef(f, data::FieldType::String, 250);
    qrFirma.CreateDataSet();
    const common::ClientSession& s = common::CurrentSession();
    qrFirma.AppendRecord({s.FirmText("f_dn"), s.FirmText("f_bulstat"), s.FirmText("fschet_text"),
                          s.FirmText("fboss_prof"), s.FirmText("fboss_text")});
    R833.AddDataSet(&qrFirma);
    R833.Page.PageOrientation = report::Orientation::Landscape;

    // The group header and footer start disabled. PlaceColumns still fills footbnd with sums,
    // which print only once a layout enables the band.
    GrpHdr.SetEnabled(false);
    GrpHdr.SetHeight(20);
    GrpHdr.SetFooterBand(&footbnd);
    footbnd.SetEnabled(false);
    footbnd.SetHeight(22);
    footbnd.FrameRef().Top = true;
    Summary.FrameRef().Top = true;
    // The caption is read when the preview opens, so a title set after construction is the one
    // shown.
    R833.OnPreview = [this](report::Report& r) { reporting::ShowPreviewModal(r, QRL.Caption()); };
    // The masks are applied at print time and not here, because derived layouts add their columns
    // after this constructor has run and the session's masks are to be the current ones.
    R833.BeforePrint = [this](report::Report&, bool&) {
        const common::ClientSession& cs = common::CurrentSession();
        const core::DisplayMasks masks{cs.AmountMask, cs.QuantityMask, cs.PriceMask, cs.RateMask,
                                       cs.CurrencyAmountMask};
        report::ApplyReportNumberMasks(*this, masks, cs.LongCodesInReports);
    };
}

std::string OlderLedgerLayout::Text(const char* field) {
    return Table1.FieldByName(field).AsString();
}

report::QRLabel& OlderLedgerLayout::Label(report::QRBand& band, const std::string& name,
                                          const std::string& caption, int left, int top,
                                          int width) {
    auto& l = Add<report::QRLabel>(name, band);
    l.SetCaption(caption);
    l.SetBounds(left, top, width, 16);
    return l;
}

void OlderLedgerLayout::Pair(const std::string& name, const std::string& heading, int line,
                             int left, int width) {
    auto& h = Label(ColumnHeader, name, heading, left, line * (headingHeight_ + 4) + 2, width);
    h.SetWordWrap(true);
    h.SetAlignment(ui::TextAlignment::Center);
    h.SetHeight(headingHeight_ - 18);
    h.SetFont(SmallFont());
}

// Registers a report variable, so a column can use the name as its Value. The function is kept and
// runs at each evaluation, reading the current row, so whatever it captures by reference must
// outlive the report. The text is cut to its first width positions.
void OlderLedgerLayout::Calculated(const std::string& name, int width,
                                   std::function<std::string()> value) {
    R833.SetVariable(name, [width, value = std::move(value)] {
        return report::ExprValue::Text(core::Copy(value(), 1, width));
    });
}

// Sets the band heights from the number of lines before placing the columns. With headingHeight_
// 36 and two lines the column header is 80 high, the detail band 36 and the group footer 40.
// Officers reads the detail height, so it has to be called after this.
void OlderLedgerLayout::PlaceColumns(const std::vector<OlderLayoutColumn>& columns, int lines) {
    const int step = headingHeight_ + 4;
    ColumnHeader.SetHeight(step * lines);
    ColumnHeader.FrameRef().Bottom = true;
    Detail.SetHeight(kLineHeight * lines);
    for (const OlderLayoutColumn& c : columns) {
        const int top = c.Line * kLineHeight + 1;
        // Tests the first character, so an empty heading makes no label. Heading must therefore
        // point to a string and may not be null.
        if (*c.Heading) {
            const int height = c.SubHeading ? 16 : headingHeight_;
            auto& h = Label(ColumnHeader, std::string("H") + c.Name, c.Heading, c.Left,
                            c.Line * step + 2 + headingHeight_ - height, c.Width);
            h.SetWordWrap(true);
            h.SetAlignment(ui::TextAlignment::Center);
            h.SetHeight(height);
            h.SetFont(SmallFont());
        }
        auto& v = Add<report::QRExpr>(c.Name, Detail);
        v.SetExpression(c.Value);
        v.SetBounds(c.Left + 1, top, c.Width - 2, 16);
        v.SetShrinkFloor(5);
        // Only the value parts are collected here, not the headings or sums, so the red of a
        // storno row in OneLine touches nothing but the detail band.
        detail_.push_back(&v);
        if (!c.Amount)
            continue;
        v.SetAlignment(ui::TextAlignment::Right);
        v.SetTag(999);
        // Each amount column gets two sums, with the prefixes G and S keeping their names apart.
        // The one on footbnd resets after printing, so the next group starts from zero, while the
        // one on Summary runs through the whole report.
        for (report::QRBand* band : {&footbnd, &Summary}) {
            auto& sum =
                Add<report::QRExpr>(std::string(band == &footbnd ? "G" : "S") + c.Name, *band);
            sum.SetExpression("SUM(" + std::string(c.Value) + ")");
            sum.SetResetAfterPrint(band == &footbnd);
            sum.SetAlignment(ui::TextAlignment::Right);
            sum.SetBounds(c.Left + 1, c.Line * kLineHeight + 2, c.Width - 2, 16);
            sum.SetTag(777);
        }
    }
    footbnd.SetHeight(kLineHeight * lines + 4);
}

void OlderLedgerLayout::OneLine(const std::string& dnoHeading, const std::string& klientHeading,
                                const std::vector<OlderLayoutColumn>& amounts,
                                const ui::StringList& storno) {
    QRLabel5.SetCaption("Период:");
    QRLabel6.SetCaption("");
    auto firmNumber = [&](const char* name, const char* caption, const char* field, int left) {
        Label(QRBand1, std::string(name) + "L", caption, left, 56, 80);
        auto& t = Add<report::QRDBText>(name, QRBand1);
        t.SetDataSet(&qrFirma);
        t.SetDataField(field);
        t.SetBounds(left + 84, 56, 120, 16);
    };
    firmNumber("QF_DN", "Даначен №:", "F_DN", 500);
    firmNumber("QF_BULSTAT", "БУЛСТАТ:", "F_BULSTAT", 720);
    Calculated("KindText", 100, [this] { return Text("KWidDoc") + "-" + Text("WidDoc"); });
    // Entries 4 and 5 have blank headings that are filled by index below, so a column inserted
    // before them must shift those indexes. The pointers come from the arguments and are used only
    // by PlaceColumns within this call.
    std::vector<OlderLayoutColumn> columns = {
        {"QNo", "Table1.No", "№", 0, 0, 28, false},
        {"QKind", "KindText", "Вид на документа", 0, 30, 98, false},
        {"QNDoc", "Table1.NDoc", "№ на документа", 0, 130, 70, false},
        {"QData", "Table1.Data", "Дата на документа", 0, 202, 66, false},
        {"QDNo", "Table1.DNo", "", 0, 270, 76, false},
        {"QKlient", "Table1.Klient", "", 0, 348, 130, false},
        {"QPredmSd", "Table1.PredmSd", "Предмет на доставката", 0, 480, 100, false},
    };
    columns[4].Heading = dnoHeading.c_str();
    columns[5].Heading = klientHeading.c_str();
    columns.insert(columns.end(), amounts.begin(), amounts.end());
    // Must precede PlaceColumns, which derives the header height (72 + 4 = 76 for one line) and
    // the heading positions from it.
    headingHeight_ = 72;
    PlaceColumns(columns, 1);
    Label(GrpHdr, "GrpL", "", 2, 2, 400);
    Label(footbnd, "FootL", "Общо за контрагента:", 300, 2, 280);
    Officers("Главен счетоводител:");
    // Storno is captured by reference, so the caller's list must live until printing ends. The
    // same parts print every row, so black has to be set back explicitly or the rows after a red
    // one would stay red.
    Detail.BeforePrint = [this, &storno](report::QRBand&, bool&) {
        const bool red = storno.IndexOf(Text("No")) >= 0;
        for (report::QRCustomLabel* p : detail_)
            p->FontRef().FontColor = red ? ui::clRed : ui::clBlack;
    };
}

// Places the lines below the sums, which take as many lines as the detail band. With a detail
// height of 18 the top is 28, the three rows stand at 28, 46 and 64, and the summary is 86 high.
void OlderLedgerLayout::Officers(const std::string& chief) {
    const int top = Detail.Height() + 10;
    Summary.SetHeight(top + 3 * kLineHeight + 4);
    Label(Summary, "ChiefL", chief, 20, top, 180);
    // The name serves twice: with a Q before it as the component's name, and as it is for the
    // field of qrFirma.
    auto field = [&](const char* name, int row) {
        auto& t = Add<report::QRDBText>(std::string("Q") + name, Summary);
        t.SetDataSet(&qrFirma);
        t.SetDataField(name);
        t.SetBounds(204, top + row * kLineHeight, 400, 16);
    };
    field("FSchet_Text", 0);
    field("FBoss_prof", 1);
    field("FBoss_text", 2);
}

} // namespace vat
