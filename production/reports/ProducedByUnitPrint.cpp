// The layout of the month's output by department and product and its two reports.
#include "production/reports/ProducedByUnitPrint.h"

#include <memory>

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Text.h"
#include "platform/report/NumberMasks.h"
#include "platform/report/Printables.h"
#include "platform/ui/MessageDialog.h"
#include "printing/LayoutPatterns.h"
#include "production/ProductionSettings.h"
#include "production/ReportLayoutParts.h"
#include "reporting/CatalogCodeAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TSpravkaInfoForm.h"

namespace production {

namespace {

// The output rows (analytic 1 "99") of the account in the archive and the daily turnovers, the
// month's column summed per department (analytic 2) and product (analytic 3).
std::string ProducedByUnitSql(int month, bool values) {
    // The month becomes part of a column name and cannot be a bound parameter.
    // PreviewProducedByUnit therefore checks that it is 1 to 12 before calling here. Month 3 reads
    // DtM3 for values and KtM3 for quantities.
    const std::string column = (values ? "DtM" : "KtM") + std::to_string(month);
    const std::string kind = values ? "S_AMS" : "S_AMK";
    std::string part;
    // Two selects are built, for values from DbSysA.S_AMS_A and DbSysD.S_AMS_D. UNION ALL keeps
    // equal rows from both; a plain UNION would drop one of them and make the sum too small.
    for (const std::string& table : {"DbSysA." + kind + "_A", "DbSysD." + kind + "_D"})
        part += std::string(part.empty() ? "" : " UNION ALL ") + "SELECT AN2 AS ZvenoID, AN3 AS" +
                " IzdID, " + column + " AS V FROM " + table +
                " WHERE Godina = :G AND Smetka = :S AND AN1 = '99' AND (:U = '' OR AN2 = :U2)";
    // MIN around the names lets them be selected without being grouped by, and COALESCE turns a
    // missing card into an empty name. Products whose sum is 0 are dropped. The order by
    // department is what the layout's group relies on.
    return "SELECT t.ZvenoID, COALESCE(MIN(z.Text_Text), '') AS ZvenoText, t.IzdID,"
           " COALESCE(MIN(m.Text_Text), '') AS IzdText, SUM(t.V) AS Suma FROM (" +
           part +
           ") t LEFT JOIN DBKart.Zvena z ON z.Id = t.ZvenoID LEFT JOIN DBKart.Mat m ON m.Id ="
           " t.IzdID GROUP BY t.ZvenoID, t.IzdID HAVING SUM(t.V) <> 0 ORDER BY t.ZvenoID, t.IzdID";
}

// Runs the questions for both reports; values chooses between the cost and the quantity version.
void RunProducedByUnit(bool values) {
    reporting::ReportInfoOpen(values ? "Справка - вложени преки разходи по изделия"
                                     : "Справка - произведени изделия");
    const auto& s = common::CurrentSession();
    // The questions start from the working year and month of the session.
    int year = s.WorkYear, month = s.WorkMonth;
    std::string unit;
    // From here on asked stays true only while each question is answered. The && skips the
    // remaining questions after the first refusal, and the information window gets a line just for
    // the answers given.
    bool asked = reporting::AskYear(year);
    if (asked)
        reporting::ReportInfoAdd("Година", std::to_string(year));
    asked = asked && reporting::AskMonth(month);
    if (asked)
        reporting::ReportInfoAdd("Месец", std::to_string(month));
    asked =
        asked && reporting::AskCatalogCode(unit, "N Звено", "DBKart", "Zvena", "Id", "Text_Text",
                                           "Код@Наименование", 999, 999, 999, 0, "", 0);
    if (asked)
        reporting::ReportInfoAdd("N Звено", core::Trim(unit));
    asked = asked && reporting::AskConfirmation("Старт на справката");
    // Closed on both paths, after a refusal as well as before the preview.
    reporting::ReportInfoClose();
    if (asked)
        PreviewProducedByUnit(year, month, unit, values);
}

} // namespace

// Builds the page in code: page header, title, a group per department with its footer, the product
// lines and the grand total. The texts are those of the quantity report; PreviewProducedByUnit
// changes them for costs through the labels kept as members.
TProIzdRUF::TProIzdRUF(ui::Component* owner) : ui::Form(owner, "ProIzdRUF") {
    // The expressions below refer to the table by this name, as in "PITb.ZvenoID", so the two must
    // agree.
    PITb.Name = "PITb";
    SetA4Layout(QRep, PITb);
    const int w = QRep.PrintableWidth();
    const auto label = [this](const std::string& name, report::QRBand& band,
                              const std::string& caption, int left, int top, int width) {
        return AddLayoutLabel(*this, name, band, caption, left, top, width);
    };
    // The name serves both as the component's name and as the data field, so it has to match a
    // column alias of ProducedByUnitSql.
    const auto field = [this](const std::string& name, report::QRBand& band, int left, int width) {
        auto& t = Make<report::QRDBText>(name, &band);
        t.SetDataSet(&PITb);
        t.SetDataField(name);
        t.SetBounds(left, 2, width, kLayoutRow);
        return &t;
    };
    // With reset the sum starts again after it is printed, as a department's total must; without
    // it the sum runs to the end. Departments of 30 and 12 print 30 and 12 in their footers and 42
    // in the summary.
    const auto sum = [this](const std::string& name, report::QRBand& band, int left, int width,
                            bool reset) {
        auto& e = Make<report::QRExpr>(name, &band);
        e.SetExpression("SUM(PITb.Suma)");
        e.SetTag(77);
        e.SetResetAfterPrint(reset);
        e.SetAlignment(ui::TextAlignment::Right);
        e.SetBounds(left, 3, width, kLayoutRow);
        return &e;
    };

    AddLayoutPageHeader(*this, QRep, "PathL", "(3-363).335. Произведени изделия", "стр.");

    auto& title = Make<report::QRBand>("TitleBand", &QRep, report::BandType::Title);
    title.SetHeight(54);
    ui::Font big;
    big.Size = 14;
    big.Bold = true;
    TitleL = label("TitleL", title, "ПРОИЗВЕДЕНИ ИЗДЕЛИЯ", 0, 2, w);
    TitleL->SetFont(big);
    TitleL->SetAlignment(ui::TextAlignment::Center);
    MesGodL = label("MesGodL", title, "", 0, 30, w);
    MesGodL->SetAlignment(ui::TextAlignment::Center);

    // Шифър, Наименование, the month's column.
    const int code = 90, amount = 120, name = w - code - amount;
    auto& group = Make<report::QRGroup>("ZvenoGroup", &QRep);
    // A new group starts when the department changes, so the rows must arrive sorted by it.
    group.SetExpression("PITb.ZvenoID");
    // Room for two lines, the department and the column captions, which are therefore repeated for
    // every department.
    group.SetHeight(2 * kLayoutRow + 10);
    label("ZvenoCap", group, "Звено:", 0, 2, 60);
    field("ZvenoID", group, 64, 60);
    field("ZvenoText", group, 128, w - 128);
    label("CodeCap", group, "Шифър", 0, kLayoutRow + 6, code - 4);
    label("NameCap", group, "Наименование", code, kLayoutRow + 6, name - 4);
    SumL = label("SumL", group, "Количество", code + name, kLayoutRow + 6, amount - 4);
    SumL->SetAlignment(ui::TextAlignment::Right);
    auto& detail = Make<report::QRBand>("Detail", &QRep, report::BandType::Detail);
    detail.SetHeight(kLayoutRow + 4);
    field("IzdID", detail, 0, code - 4);
    field("IzdText", detail, code, name - 4);
    // Placed at the same left edge and width as its caption and the two totals, so the amounts
    // line up; a change of the widths must go through code and amount.
    SumDB = field("Suma", detail, code + name, amount - 4);
    SumDB->SetTag(99);
    SumDB->SetAlignment(ui::TextAlignment::Right);

    auto& footer = Make<report::QRBand>("ZvenoFooter", &QRep, report::BandType::GroupFooter);
    footer.SetHeight(kLayoutRow + 6);
    footer.FrameRef().Top = true;
    // Ties the footer to the department group, so that its total is printed when the group ends.
    group.SetFooterBand(&footer);
    label("ZvenoTotalCap", footer, "ОБЩО (за звеното):", code, 3, name - 4);
    SumExpr = sum("SumExpr", footer, code + name, amount - 4, true);
    auto& summary = Make<report::QRBand>("Summary", &QRep, report::BandType::Summary);
    summary.SetHeight(kLayoutRow + 6);
    summary.FrameRef().Top = true;
    label("TotalCap", summary, "ОБЩО:", code, 3, name - 4);
    SumAllExpr = sum("SumAllExpr", summary, code + name, amount - 4, false);

    AddLayoutPageFooter(*this, QRep);
}

void PreviewProducedByUnit(int year, int month, const std::string& unit, bool values) {
    std::unique_ptr<data::MemTable> rows;
    const std::string u = core::Trim(unit);
    // The month is tested first, and the || then keeps the SQL from being built with a column that
    // does not exist. A bad month, a failed query and an empty result all end in the same message.
    if (month < 1 || month > 12 ||
        !common::ServerSqlTable(ProducedByUnitSql(month, values),
                                {{"G", data::Value(year)},
                                 {"S", data::Value(ReadProductionSetting(kProductionAccount))},
                                 {"U", data::Value(u)},
                                 {"U2", data::Value(u)}},
                                1, rows) ||
        !rows || rows->RecordCount() == 0) {
        ui::ShowPlainMessage("Няма  данни");
        return;
    }
    auto layout = ui::MakeForm<TProIzdRUF>();
    TProIzdRUF& l = *layout;
    // The bands are bound to the form's own table, so the rows are copied into it before the
    // preview.
    l.PITb.CopyDataSet(*rows, true);
    l.MesGodL->SetCaption("Година: " + std::to_string(year) + "   Месец:" + std::to_string(month));
    std::string caption = "Произведени изделия";
    // The layout starts as the quantity report; for costs the title, the column caption and the
    // tags are replaced. This is done before ApplySessionMasks is run on the form.
    if (values) {
        caption = "ВЛОЖЕНИ ПРЕКИ РАЗХОДИ ПО ИЗДЕЛИЯ";
        l.TitleL->SetCaption(caption);
        l.SumL->SetCaption("Стойност");
        l.SumDB->SetTag(999);
        l.SumExpr->SetTag(777);
        l.SumAllExpr->SetTag(777);
    }
    ApplySessionMasks(l);
    l.PITb.First();
    // The handler holds the form by reference and the caption by copy, so it may run only while
    // the form in layout exists.
    l.QRep.OnPreview = [&l, caption](report::Report&) {
        printing::ShowPreview(l, l.QRep, printing::PreviewForm::Created, "", caption);
    };
    l.QRep.Preview();
}

// The two features differ just in the flag: false for the products made, true for the direct
// costs.
void RegisterProducedByUnitReports() {
    features::RegisterFeatureProcedure("RunProducedProductsByUnitReport",
                                       [](features::FeatureCall&) { RunProducedByUnit(false); });
    features::RegisterFeatureProcedure("RunDirectCostsByProductReport",
                                       [](features::FeatureCall&) { RunProducedByUnit(true); });
}

} // namespace production
