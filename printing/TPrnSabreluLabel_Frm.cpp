// The product labels of an issue request.
#include "printing/TPrnSabreluLabel_Frm.h"

#include "platform/data/DataSet.h"
#include "printing/LayoutBuild.h"
#include "printing/PostedDocumentPrint.h"

namespace printing {

TPrnSabreluLabel_Frm::TPrnSabreluLabel_Frm(ui::Component* owner)
    : ui::Form(owner, "PrnSabreluLabel_Frm") {
    SetCaption("Етикети");
    QRep.PrintIfEmpty = true;
    QRepBand.SetHeight(200);
    Cap(Name1, "", 4, 4, 380, 20, true);
    Cap(Name2, "", 4, 28, 380, 18);
    Cap(OrderNum, "", 4, 52, 380);
    Cap(ZVName, "", 4, 76, 380);
    Cap(RefLB, "", 4, 100, 250);
    Cap(QTY, "", 260, 100, 120);
    RightAligned(QTY);

    TitleBand.SetHeight(44);
    Cap(QRLabel12, "", 4, 4, 380, 18, true);
    Cap(QRLabel5, "", 4, 24, 380);
    DetailBand1.SetHeight(60);
    DetailBand1.FrameRef() = report::Frame{true, true, true, true};
    Cap(QRLabel9, "", 4, 22, 380);
    Expr(Amount, "", 260, 40, 120);
    RightAligned(Amount);
    DetailBand1.BeforePrint = [this](report::QRBand&, bool&) { DetailBeforePrint(); };
}

void TPrnSabreluLabel_Frm::BindSheetRows() {
    data::DataSet* rows = QuickRep1.DataSet();
    const std::string name = rows && !rows->Name.empty() ? rows->Name : "BodyCDS";
    Fld(NoMat, rows, "NoMat", 4, 40, 250);
    Fld(NameMat, rows, "NameMat", 4, 4, 380);
    Amount.SetExpression(name + ".Amount");
}

void TPrnSabreluLabel_Frm::DetailBeforePrint() {
    data::DataSet* rows = QuickRep1.DataSet();
    data::Field* mat = rows ? rows->FindField("NoMat") : nullptr;
    QRLabel9.SetCaption(mat ? CatalogueName("Mat", "Text_AltText", mat->AsString()) : "");
}

} // namespace printing
