// The turnover and exports print: running number, periods, totals and the exports' share.
#include "vat/TPrnDDSOboroti_Frm.h"

#include <algorithm>

#include "common/ClientSession.h"
#include "common/NumberHelpers.h"
#include "platform/core/Format.h"

namespace vat {

// Prints one row per tax period with its turnover and exports, then the totals, the exports' share
// and the signatures. The constructor creates the table CDS and places the controls; the caller
// fills CDS and the two heading lines before printing. The handlers set here share turnover_ and
// exports_: the report's start clears them, each detail row adds to them, and the summary passes
// them to ExportShare.
TPrnDDSOboroti_Frm::TPrnDDSOboroti_Frm(ui::Component* owner)
    : VatLayoutBase(owner, "PrnDDSOboroti_Frm", true, true) {
    CDS.Name = "CDS";
    CDS.AddFieldDef("M8Peri_Id", data::FieldType::Integer);
    CDS.AddFieldDef("M8Peri_Year", data::FieldType::Integer);
    // The period's ends are text of at most 10 characters, so the caller formats the dates and the
    // QPeriod expression can simply join them.
    CDS.AddFieldDef("M8Peri_Start", data::FieldType::String, 10);
    CDS.AddFieldDef("M8Peri_Finish", data::FieldType::String, 10);
    CDS.AddFieldDef("PSum", data::FieldType::Float);
    CDS.AddFieldDef("SumaIznos", data::FieldType::Float);
    CDS.CreateDataSet();
    R833.SetDataSet(&CDS);
    const int width = R833.PrintableWidth();
    const common::ClientSession& s = common::CurrentSession();

    for (report::QRLabel* l : {&QRLabel5, &Year, &QRLabel6, &Mon})
        l->SetEnabled(false);
    QRBand1.SetHeight(110);
    QRL.SetCaption("СПРАВКА");
    // The caller writes both lines whole.
    Months.SetBounds(12, 44, width - 24, 16);
    DDSData.SetBounds(12, 62, width - 24, 16);
    Label(QRBand1, "VatCap", "Данъчен №", 12, 84, 80);
    F_VAT.SetCaption(s.FirmText("f_dn"));
    F_VAT.SetBounds(96, 84, 200, 16);

    ColumnHeader.SetHeight(36);
    ColumnHeader.FrameRef().Bottom = true;
    Label(ColumnHeader, "HMnum", "№", 0, 2, 40, 32).SetAlignment(ui::TextAlignment::Center);
    Label(ColumnHeader, "HPeriod", "Данъчен период", 44, 2, 220, 32)
        .SetAlignment(ui::TextAlignment::Center);
    Label(ColumnHeader, "HPSum", "Обща стойност на сделки", 270, 2, 150, 32)
        .SetAlignment(ui::TextAlignment::Center);
    Label(ColumnHeader, "HIznos", "Стойност на Износа", 426, 2, 150, 32)
        .SetAlignment(ui::TextAlignment::Center);
    Detail.SetHeight(20);
    Mnum.SetBounds(0, 2, 40, 16);
    Expr(Detail, "QPeriod", "CDS.M8Peri_Start+' - '+CDS.M8Peri_Finish", 44, 2, 220, false);
    Field(Detail, "QPSum", CDS, "PSum", 270, 2, 146, true);
    Field(Detail, "QIznos", CDS, "SumaIznos", 426, 2, 146, true);

    Summary.SetHeight(110);
    Summary.FrameRef().Top = true;
    Label(Summary, "TotalCap", "Всичко", 44, 4, 200);
    Expr(Summary, "SPSum", "SUM(CDS.PSum)", 270, 4, 146, true);
    Expr(Summary, "SIznos", "SUM(CDS.SumaIznos)", 426, 4, 146, true);
    Label(Summary, "PercentCap", "Процент:", 270, 26, 150);
    // Stands at 426, the left edge of the exports column, so the share appears under the exports'
    // total.
    Percent.SetBounds(426, 26, 146, 16);
    Percent.SetAlignment(ui::TextAlignment::Right);
    Label(Summary, "GLCap", "гл. Счетоводител :", 12, 60, 130);
    FGLSchet.SetCaption(s.FirmText("fschet_text"));
    FGLSchet.SetBounds(146, 60, 180, 16);
    Label(Summary, "GLSign", "..............................", 146, 80, 180);
    // From a printable width of 670 on, the block stands at 340 and the name at 434; below that
    // both move left together, keeping the name and its dotted line inside the page.
    Label(Summary, "BossCap", "Управител :", std::min(width - 330, 340), 60, 90);
    FBoss.SetCaption(s.FirmText("fboss_text"));
    FBoss.SetBounds(std::min(width - 236, 434), 60, 180, 16);
    Label(Summary, "BossSign", "..............................", std::min(width - 236, 434), 80,
          180);

    // The earlier handler is saved before the assignment and called from the new one, so whatever
    // it sets up still happens.
    const auto restart = R833.BeforePrint;
    R833.BeforePrint = [this, restart](report::Report& r, bool& print) {
        // Without this a second print of the same form would add its rows to the totals of the
        // first.
        turnover_ = exports_ = 0;
        if (restart)
            restart(r, print);
    };
    Detail.BeforePrint = [this](report::QRBand&, bool&) {
        // The running number comes from the report's record counter; the table holds none.
        Mnum.SetCaption(std::to_string(R833.RecordNumber()));
        turnover_ += CDS.FieldByName("PSum").AsFloat();
        exports_ += CDS.FieldByName("SumaIznos").AsFloat();
    };
    Summary.BeforePrint = [this](report::QRBand&, bool&) {
        Percent.SetCaption(ExportShare(turnover_, exports_));
    };
}

// Static because TPrnDDSOboroti92_Frm uses it for its own totals too.
std::string TPrnDDSOboroti_Frm::ExportShare(double turnover, double exports) {
    // One percent of the turnover: for a turnover of 200 and exports of 50 it is 2, and 50 / 2
    // gives 25, shown as "25.00%" under a two-decimal mask.
    const double t = turnover / 100;
    // Guards the division below when there are no rows or the turnover adds up to zero.
    if (common::IsZeroFloat(t))
        return "0.00%";
    return core::FormatFloat(AmountMask(), exports / t) + "%";
}

} // namespace vat
