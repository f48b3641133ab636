// The print of the clients' discounts by goods groups.
#include "sales/TOtsPoGrupi_Frm.h"

#include "common/ClientSession.h"
#include "platform/report/LayoutSession.h"
#include "platform/report/PreviewModel.h"

namespace sales {

namespace {

// Builds the printed layout in the constructor over an in-memory table that starts with no rows.
// The opener copies the rows into ReportCDS, captions Period and calls Preview on QRep, as the
// discount window's report button does. FormCreate adds the texts that come from the session, and
// the report's OnPreview handler opens the preview window. The group bands break on changes of
// client and goods group, so the rows have to arrive ordered by those codes.
const char* const kTitle = "Отстъпки по клинти и групи стоки";

} // namespace

TOtsPoGrupi_Frm::TOtsPoGrupi_Frm(ui::Component* owner) : ui::Form(owner, "OtsPoGrupi_Frm") {
    ReportCDS.Name = "ReportCDS";
    ReportCDS.AddFieldDef("CustID", data::FieldType::String, 20);
    ReportCDS.AddFieldDef("MatGr", data::FieldType::String, 20);
    ReportCDS.AddFieldDef("Prc", data::FieldType::Float);
    ReportCDS.AddFieldDef("SubGr", data::FieldType::String, 20);
    ReportCDS.AddFieldDef("SubPrc", data::FieldType::Float);
    ReportCDS.AddFieldDef("CustName", data::FieldType::String, 120);
    ReportCDS.AddFieldDef("GrName", data::FieldType::String, 80);
    ReportCDS.AddFieldDef("SubGrName", data::FieldType::String, 80);
    // Opened without rows so that the fields exist even when the opener copies nothing in;
    // together with PrintIfEmpty below, such a report still gives a page with its title.
    ReportCDS.Open();
    QRep.SetDataSet(&ReportCDS);
    QRep.ReportTitle = kTitle;
    QRep.PrintIfEmpty = true;
    QRep.Page.Paper = report::PaperSize::A4;
    QRep.Page.PageOrientation = report::Orientation::Portrait;

    ui::Font bold;
    bold.Bold = true;
    PageHeaderBand1.SetHeight(22);
    QRSysData1.SetData(report::SysDataKind::PageNumber);
    QRSysData1.SetText("Стр.: ");
    QRSysData1.SetBounds(600, 2, 100, 16);
    F_Text.SetBounds(0, 2, 500, 16);

    TitleBand1.SetHeight(56);
    // A copy, so that the larger size stays out of bold, which the client line uses again further
    // down.
    ui::Font title = bold;
    title.Size = 14;
    QRLabel1.SetCaption(kTitle);
    QRLabel1.SetFont(title);
    QRLabel1.SetBounds(0, 4, 700, 24);
    QRLabel1.SetAlignment(ui::TextAlignment::Center);
    Period.SetBounds(0, 32, 700, 18);
    Period.SetAlignment(ui::TextAlignment::Center);

    // A new client band starts when CustID differs from the row before. Rows of one client that
    // are not adjacent would print as several blocks, hence the opener's CustID;MatGr;SubGr index.
    QRGroup1.SetExpression("ReportCDS.CustID");
    QRGroup1.SetHeight(22);
    QRLabel2.SetCaption("Клиент №");
    QRLabel2.SetFont(bold);
    QRLabel2.SetBounds(0, 3, 80, 16);
    QRExpr1.SetExpression("ReportCDS.CustID + ' - ' + ReportCDS.CustName");
    QRExpr1.SetFont(bold);
    QRExpr1.SetBounds(84, 3, 600, 16);
    ChildBand1.SetHeight(20);
    ChildBand1.FrameRef().Bottom = true;
    QRLabel3.SetCaption("Група №");
    QRLabel3.SetBounds(20, 2, 100, 16);
    QRLabel4.SetCaption("Наименование");
    QRLabel4.SetBounds(130, 2, 400, 16);
    QRLabel5.SetCaption("Отстъпка в %");
    QRLabel5.SetBounds(560, 2, 130, 16);
    QRLabel5.SetAlignment(ui::TextAlignment::Right);

    QRGroup2.SetExpression("ReportCDS.MatGr");
    QRGroup2.SetHeight(20);
    QRLabel6.SetCaption("Група:");
    QRLabel6.SetBounds(20, 2, 60, 16);
    QRExpr2.SetExpression("ReportCDS.MatGr + ' - ' + ReportCDS.GrName");
    QRExpr2.SetBounds(84, 2, 460, 16);
    // The group's percentage sits on the group band, so it is printed once per group and not again
    // beside each subgroup.
    GrPrc.SetDataSet(&ReportCDS);
    GrPrc.SetDataField("Prc");
    GrPrc.SetBounds(560, 2, 130, 16);
    GrPrc.SetAlignment(ui::TextAlignment::Right);

    DetailBand1.SetHeight(18);
    QRDBText1.SetDataSet(&ReportCDS);
    QRDBText1.SetDataField("SubGr");
    QRDBText1.SetBounds(60, 1, 100, 16);
    QRDBText2.SetDataSet(&ReportCDS);
    QRDBText2.SetDataField("SubGrName");
    QRDBText2.SetBounds(170, 1, 380, 16);
    SubPrc.SetDataSet(&ReportCDS);
    SubPrc.SetDataField("SubPrc");
    SubPrc.SetBounds(560, 1, 130, 16);
    SubPrc.SetAlignment(ui::TextAlignment::Right);
    // A group without subgroup rows prints its line with the subgroup columns empty.
    DetailBand1.BeforePrint = [this](report::QRBand&, bool&) {
        // Runs before each detail line. The first two tests keep the field from being read when
        // the report prints without rows. A stored 0 is not null and still prints; only a missing
        // percentage hides the column.
        SubPrc.SetEnabled(ReportCDS.Active() && !ReportCDS.IsEmpty() &&
                          !ReportCDS.FieldByName("SubPrc").IsNull());
    };

    PageFooterBand1.SetHeight(22);
    PelvaLogo.SetCaption(" Pelva v.98W ");
    PelvaLogo.SetBounds(0, 3, 90, 15);
    Telefon.SetBounds(100, 3, 400, 15);
    QRSysData2.SetData(report::SysDataKind::DateTime);
    QRSysData2.SetText("Печат ");
    QRSysData2.SetBounds(520, 3, 180, 15);
    QRSysData2.SetAlignment(ui::TextAlignment::Right);

    OnCreate = [this](ui::Component&) { FormCreate(); };
    QRep.OnPreview = [this](report::Report&) { QrepPreview(); };
}

void TOtsPoGrupi_Frm::FormCreate() {
    F_Text.SetCaption(report::LayoutSession().FirmName);
    Telefon.SetCaption(report::LayoutSession().SupportPhone);
    PelvaLogo.SetColor(ui::clBlack);
    PelvaLogo.FontRef().FontColor = ui::clWhite;
    // Both percentages share the session's amount mask; without one, 5.5 prints as 5.50.
    std::string mask = common::CurrentSession().AmountMask;
    if (mask.empty())
        mask = "0.00";
    GrPrc.SetMask(mask);
    SubPrc.SetMask(mask);
}

void TOtsPoGrupi_Frm::QrepPreview() {
    report::OpenPreviewWindow(*this, QRep);
}

} // namespace sales
