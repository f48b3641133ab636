// The product labels of an issue request.
#include "printing/TPrnSabreluLabel_Frm.h"

#include "platform/data/DataSet.h"
#include "printing/LayoutBuild.h"
#include "printing/PostedDocumentPrint.h"

namespace printing {

namespace {

// The label: 69 x 39 mm, 0.5 mm at the left and the right.
void LabelPage(report::Report& r) {
    r.Page.Paper = report::PaperSize::Custom;
    r.Page.PaperWidth = 69;
    r.Page.PaperHeight = 39;
    r.Page.LeftMargin = r.Page.RightMargin = 0.5;
    r.Page.TopMargin = r.Page.BottomMargin = 0;
}

// Rows of the label (pixels of 96 to the inch): the caption at the left, its value after it.
constexpr int kValueLeft = 60, kValueWidth = 190, kRow = 18;

} // namespace

// Lays out the single label on QRep and the sheet label on QuickRep1 on the same row grid. A
// caption left empty here is a place for a text that is set later.
TPrnSabreluLabel_Frm::TPrnSabreluLabel_Frm(ui::Component* owner)
    : ui::Form(owner, "PrnSabreluLabel_Frm") {
    SetCaption("Етикети");
    LabelPage(QRep);
    LabelPage(QuickRep1);
    // QRep gets no dataset here and its texts sit in a summary band, so without this setting there
    // would be no rows to make it print.
    QRep.PrintIfEmpty = true;
    // The last of the six rows starts at 2 + 5 * 18 = 92 and ends at 110, inside the band. 140
    // pixels are about 37 mm, so the band fits the 39 mm label.
    QRepBand.SetHeight(140);
    Cap(ZVName, "", 4, 2, 246);
    Cap(QRLabel1, "Descr:", 4, 2 + kRow, 54);
    Cap(Name1, "", kValueLeft, 2 + kRow, kValueWidth, 16, true);
    Cap(Name2, "", kValueLeft, 2 + 2 * kRow, kValueWidth);
    Cap(OrderLB, "Ord. No:", 4, 2 + 3 * kRow, 54);
    Cap(OrderNum, "", kValueLeft, 2 + 3 * kRow, kValueWidth);
    Cap(QRLabel2, "Our Ref:", 4, 2 + 4 * kRow, 54);
    Cap(RefLB, "", kValueLeft, 2 + 4 * kRow, kValueWidth);
    Cap(QTYLb, "Qty:", 4, 2 + 5 * kRow, 54);
    Cap(QTY, "", kValueLeft, 2 + 5 * kRow, 120);

    DetailBand1.SetHeight(140);
    DetailBand1.FrameRef() = report::Frame{true, true, true, true};
    Cap(QRLabel5, "", 4, 2, 246);
    Cap(QRLabel3, "Descr:", 4, 2 + kRow, 54);
    Cap(QRLabel9, "", kValueLeft, 2 + 2 * kRow, kValueWidth);
    Cap(QRLabel4, "Ord. No:", 4, 2 + 3 * kRow, 54);
    Cap(QRLabel12, "", kValueLeft, 2 + 3 * kRow, kValueWidth);
    Cap(QRLabel11, "Our Ref:", 4, 2 + 4 * kRow, 54);
    Cap(QRLabel6, "Qty:", 4, 2 + 5 * kRow, 54);
    // The expression stays empty until BindSheetRows knows the dataset's name.
    Expr(Amount, "", kValueLeft, 2 + 5 * kRow, 120);
    DetailBand1.BeforePrint = [this](report::QRBand&, bool&) { DetailBeforePrint(); };
}

void TPrnSabreluLabel_Frm::BindSheetRows() {
    data::DataSet* rows = QuickRep1.DataSet();
    // The expression finds its dataset by name, so a dataset called Rows gives "Rows.Amount"; one
    // that is absent or unnamed falls back to "BodyCDS.Amount".
    const std::string name = rows && !rows->Name.empty() ? rows->Name : "BodyCDS";
    Fld(NameMat, rows, "NameMat", kValueLeft, 2 + kRow, kValueWidth);
    Fld(NoMat, rows, "NoMat", kValueLeft, 2 + 4 * kRow, kValueWidth);
    Amount.SetExpression(name + ".Amount");
}

void TPrnSabreluLabel_Frm::DetailBeforePrint() {
    data::DataSet* rows = QuickRep1.DataSet();
    data::Field* mat = rows ? rows->FindField("NoMat") : nullptr;
    // Without a dataset or a NoMat field the caption is emptied, so a label cannot keep the name
    // of the row before it.
    QRLabel9.SetCaption(mat ? CatalogueName("Mat", "Text_AltText", mat->AsString()) : "");
}

} // namespace printing
