// The layout of the production reports with their materials and its report.
#include "production/reports/ProductionReportPrint.h"

#include <memory>
#include <tuple>

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/report/NumberMasks.h"
#include "platform/report/Printables.h"
#include "platform/ui/MessageDialog.h"
#include "printing/LayoutPatterns.h"
#include "production/ReportLayoutParts.h"
#include "reporting/DateAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TSpravkaInfoForm.h"

namespace production {

namespace {

// The need used is the recipe's gross need scaled by the produced quantity over the quantity
// the recipe is written for; a recipe written for nothing uses nothing.
constexpr const char* kProductionReportSql =
    "SELECT n.Data || '/' || n.NDoc AS DocKey, n.Data || '/' || n.NDoc || '/' || n.rowid AS"
    " LineKey, n.Data || '/' || n.NDoc || '/' || n.rowid || '/' || COALESCE(d.GroupNeeds, '') AS"
    " NeedKey, strftime('%d.%m.%Y', n.Data) AS DataText, n.NDoc,"
    " COALESCE(o.Zveno1ID, '') AS Zveno1ID, COALESCE(s1.Text_Text, '') AS Zveno1Text,"
    " COALESCE(o.Zveno2ID, '') AS Zveno2ID, COALESCE(z.Text_Text, '') AS Zveno2Text,"
    " COALESCE(o.Zveno3ID, '') AS Zveno3ID, COALESCE(s3.Text_Text, '') AS Zveno3Text,"
    " n.IzdelieID, n.IzdelieText, n.ReceptaID, COALESCE(r.Rec_text, '') AS Rec_Text,"
    " n.IzdelieKol, COALESCE(u.Text_Text, '') AS MrkaText,"
    " COALESCE(d.GroupNeeds, '') AS GroupNeeds, COALESCE(g.Text_text, '') AS GroupText,"
    " COALESCE(d.NeedId, '') AS NeedID, COALESCE(d.Need_Text, '') AS Need_Text,"
    " COALESCE(nu.TextS_Text, '') AS NeedMrka,"
    " CASE WHEN d.NeedId IS NULL THEN NULL WHEN r.Rec_Kol <> 0"
    " THEN n.IzdelieKol / r.Rec_Kol * d.Need_KolBrutto ELSE 0 END AS KolVlozheno"
    " FROM DBProd.OtPrNds n"
    " LEFT JOIN DBProd.OtchPro o ON o.VID = n.VID AND o.Data = n.Data AND o.NDoc = n.NDoc"
    " LEFT JOIN DBKart.Skld s1 ON s1.Id = o.Zveno1ID LEFT JOIN DBKart.Zvena z ON z.Id = o.Zveno2ID"
    " LEFT JOIN DBKart.Skld s3 ON s3.Id = o.Zveno3ID"
    " LEFT JOIN DBProd.Recepti r ON r.IzdelieID = n.IzdelieID AND r.ReceptaID = n.ReceptaID"
    " LEFT JOIN DBKart.Mrka u ON u.Id = n.IzdelieMqrkaID"
    " LEFT JOIN DBProd.RECNEEDS d ON d.IzdelieID = n.IzdelieID AND d.ReceptaID = n.ReceptaID"
    " LEFT JOIN DBProd.Needs g ON g.Id = d.GroupNeeds LEFT JOIN DBKart.Mrka nu ON nu.Id ="
    " d.Need_MqrkaId"
    " WHERE n.VID = :K AND n.Data >= :S AND n.Data <= :E AND (:N = '' OR n.NDoc = :N2)"
    " ORDER BY n.Data, n.NDoc, n.rowid, d.GroupNeeds, d.NoRed";

std::string ProductionReportTitle(int kind) {
    return kind == 1 ? "Отчет за производство - Изделия" : "Отчет за производство - Полуфабрикати";
}

// Asks for the period, the document number and a confirmation, echoing the first two answers in
// the info window. A refusal at any step skips what follows, and the preview runs only when all
// three were accepted.
void RunProductionReportPrint(int kind) {
    reporting::ReportInfoOpen(kind == 1 ? "Отчет за производство - изделия"
                                        : "Отчет за производство - полуфабрикати");
    core::DateTime start{}, end{};
    std::string number;
    bool asked = reporting::AskPeriod(start, end, false, "");
    if (asked)
        reporting::ReportInfoAdd("Период", core::DateToStr(start) + " - " + core::DateToStr(end));
    // AskContragent serves here to read a document number: the answer lands in number and becomes
    // the query's N filter. It may stay blank, which leaves the period unfiltered by document.
    asked = asked && reporting::AskContragent("N Документ", number);
    if (asked)
        reporting::ReportInfoAdd("N Документ", core::Trim(number));
    asked = asked && reporting::AskConfirmation(ProductionReportTitle(kind));
    // Runs whether or not the questions were accepted, so a refusal does not leave the info window
    // open.
    reporting::ReportInfoClose();
    if (asked)
        PreviewProductionReports(kind, start, end, number);
}

} // namespace

// Builds three levels of groups over one flat table: the document, its product line and the kind
// of resource, with the single needs as detail rows. The keys are nested: LineKey begins with
// DocKey and NeedKey begins with LineKey. A change at an outer level therefore changes the inner
// keys too, and the inner headings start anew.
TOtchProVRUF::TOtchProVRUF(ui::Component* owner) : ui::Form(owner, "OtchProVRUF") {
    OtPrNdsTb.Name = "OtPrNdsTb";
    SetA4Layout(QRep, OtPrNdsTb);
    const int w = QRep.PrintableWidth();
    const auto label = [this](const std::string& name, report::QRBand& band,
                              const std::string& caption, int left, int top, int width) {
        return AddLayoutLabel(*this, name, band, caption, left, top, width);
    };
    const auto field = [this](const std::string& name, report::QRBand& band, int left, int top,
                              int width, int tag) {
        auto& t = Make<report::QRDBText>(name, &band);
        t.SetDataSet(&OtPrNdsTb);
        // The component name doubles as the field name, so the names used below must be aliases
        // from kProductionReportSql.
        t.SetDataField(name);
        t.SetBounds(left, top, width, kLayoutRow);
        if (tag != 0) {
            t.SetTag(tag);
            t.SetAlignment(ui::TextAlignment::Right);
        }
    };
    // A caption, its code and its name on one line.
    const auto coded = [&](const std::string& cap, const std::string& codeField,
                           const std::string& nameField, report::QRBand& band, int top) {
        // Fixed positions keep stacked lines aligned: the caption spans 0 to 140, the code 144 to
        // 224, and the name runs from 228 to the right edge. The caption is named after the code
        // field, so a code field can be used in one such line per form.
        label(codeField + "Cap", band, cap, 0, top, 140);
        field(codeField, band, 144, top, 80, 0);
        // An empty name field leaves just the caption and the code on the line.
        if (!nameField.empty())
            field(nameField, band, 228, top, w - 228, 0);
    };

    AddLayoutPageHeader(*this, QRep, "HeadL", "(3-333).3371. Отчет за производство", "Стр.");

    auto& title = Make<report::QRBand>("TitleBand", &QRep, report::BandType::Title);
    title.SetHeight(30);
    ui::Font big;
    big.Size = 14;
    big.Bold = true;
    TitleL = label("TitleL", title, "Отчети за производство", 0, 2, w);
    TitleL->SetFont(big);
    TitleL->SetAlignment(ui::TextAlignment::Center);

    auto& doc = Make<report::QRGroup>("DocGroup", &QRep);
    // DocKey joins the date and the number, so document 12 of one day and document 12 of the next
    // form two groups. A key of the number alone could merge them when they follow each other.
    doc.SetExpression("OtPrNdsTb.DocKey");
    // Four rows start at 2, kLayoutRow + 4, 2 * kLayoutRow + 6 and 3 * kLayoutRow + 8. The last
    // ends at 4 * kLayoutRow + 8, which leaves 4 units at the bottom. The line group uses the same
    // arithmetic.
    doc.SetHeight(4 * (kLayoutRow + 2) + 4);
    label("DataCap", doc, "Дата:", 0, 2, 50);
    field("DataText", doc, 54, 2, 90, 0);
    label("NDocCap", doc, "N документ:", 160, 2, 90);
    field("NDoc", doc, 254, 2, 100, 0);
    coded("Склад Материали:", "Zveno1ID", "Zveno1Text", doc, kLayoutRow + 4);
    coded("Цех производство:", "Zveno2ID", "Zveno2Text", doc, 2 * kLayoutRow + 6);
    coded("Склад готова прод.:", "Zveno3ID", "Zveno3Text", doc, 3 * kLayoutRow + 8);
    auto& docFooter = Make<report::QRBand>("DocFooter", &QRep, report::BandType::GroupFooter);
    docFooter.SetHeight(2 * kLayoutRow + 8);
    // Links the footer to the document group, so both signature lines print once per document and
    // not after each product.
    doc.SetFooterBand(&docFooter);
    label("TehnologL", docFooter, "Технолог: ................................", 0, kLayoutRow,
          w / 2 - 4);
    label("UtvL", docFooter, "Утвърдил: ................................", w / 2, kLayoutRow,
          w / 2);

    // Шифър, Наименование, Мярка, Кол. вложено.
    const int code = 90, unit = 50, kol = 110, name = w - code - unit - kol;
    auto& line = Make<report::QRGroup>("LineGroup", &QRep);
    // LineKey ends with the row's own rowid, so a product entered twice in one document keeps two
    // headings, each with its own quantity and needs.
    line.SetExpression("OtPrNdsTb.LineKey");
    line.SetHeight(4 * (kLayoutRow + 2) + 4);
    coded("Произв. изделие:", "IzdelieID", "IzdelieText", line, 2);
    coded("По рецепта:", "ReceptaID", "Rec_Text", line, kLayoutRow + 4);
    label("KolCap", line, "Количество:", 0, 2 * kLayoutRow + 6, 140);
    // Tag 99 marks a quantity and aligns it right; the code fields on the rows above pass 0 and
    // stay plain text.
    field("IzdelieKol", line, 144, 2 * kLayoutRow + 6, 100, 99);
    label("MrkaCap", line, "Мярка:", 260, 2 * kLayoutRow + 6, 50);
    field("MrkaText", line, 314, 2 * kLayoutRow + 6, w - 314, 0);
    auto& detail = Make<report::QRBand>("Detail", &QRep, report::BandType::Detail);
    detail.SetHeight(kLayoutRow + 4);
    int left = 0;
    // The captions go into the fourth row of the line group and the fields into the detail band,
    // both from the same left and width. The captions thus print once per product line, while the
    // resource headings come between them and the needs.
    for (const auto& [fld, cap, width] :
         {std::tuple{"NeedID", "Шифър", code}, std::tuple{"Need_Text", "Наименование", name},
          std::tuple{"NeedMrka", "Мярка", unit}, std::tuple{"KolVlozheno", "Кол. вложено", kol}}) {
        // The string_view makes this a comparison of text; comparing the pointer itself with a
        // literal would compare addresses.
        const bool amount = std::string_view(fld) == "KolVlozheno";
        auto* c = label(std::string(fld) + "Cap", line, cap, left, 3 * kLayoutRow + 8, width - 4);
        if (amount)
            c->SetAlignment(ui::TextAlignment::Right);
        field(fld, detail, left, 2, width - 4, amount ? 99 : 0);
        left += width;
    }
    auto& need = Make<report::QRGroup>("NeedGroup", &QRep);
    // NeedKey is the line key followed by GroupNeeds. Two lines in a row that use the same kind of
    // resource still get separate headings, and within a line the query's order by GroupNeeds
    // keeps each kind together. A product line without needs yields one row with an empty kind, so
    // its heading prints blank.
    need.SetExpression("OtPrNdsTb.NeedKey");
    need.SetHeight(kLayoutRow + 4);
    coded("Вид ресурс:", "GroupNeeds", "GroupText", need, 2);

    AddLayoutPageFooter(*this, QRep);
}

// The scaled needs arrive ready from the query, so nothing is calculated here. For a recipe
// written for 10 with a gross need of 4, a produced quantity of 20 gives 20 / 10 * 4 = 8 in
// KolVlozheno. When the recipe is missing or its quantity is zero, an existing need shows 0.
void PreviewProductionReports(int kind, core::DateTime start, core::DateTime end,
                              const std::string& number) {
    std::unique_ptr<data::MemTable> rows;
    const std::string n = core::Trim(number);
    // N and N2 carry the same trimmed number: the first tests for empty, the second must equal
    // NDoc exactly. The period still applies when a number is given, so a document dated outside
    // it is not found. An error and an empty result both lead to the message and an early return,
    // before any layout is made.
    if (!common::ServerSqlTable(kProductionReportSql,
                                {{"K", data::Value(kind)},
                                 {"S", data::Value(core::ToIsoDate(start))},
                                 {"E", data::Value(core::ToIsoDate(end))},
                                 {"N", data::Value(n)},
                                 {"N2", data::Value(n)}},
                                1, rows) ||
        !rows || rows->RecordCount() == 0) {
        ui::ShowPlainMessage("Няма  данни");
        return;
    }
    auto layout = ui::MakeForm<TOtchProVRUF>();
    TOtchProVRUF& l = *layout;
    // Fills the table the bands were bound to in the constructor. This has to precede First and
    // Preview, which work on these rows.
    l.OtPrNdsTb.CopyDataSet(*rows, true);
    const std::string title = ProductionReportTitle(kind);
    l.TitleL->SetCaption(title);
    ApplySessionMasks(l);
    l.OtPrNdsTb.First();
    // The layout is captured by reference and lives until this function returns, so the preview
    // has to be finished with it by then. The title is copied into the handler.
    l.QRep.OnPreview = [&l, title](report::Report&) {
        printing::ShowPreview(l, l.QRep, printing::PreviewForm::Created, "", title);
    };
    l.QRep.Preview();
}

// Each name fixes its kind, 1 for products and 0 for semi-products, and arguments of the call are
// ignored. The names are what callers look the procedures up by, so renaming one here breaks
// whatever refers to it.
void RegisterProductionReportPrint() {
    features::RegisterFeatureProcedure("RunProductionReportProducts",
                                       [](features::FeatureCall&) { RunProductionReportPrint(1); });
    features::RegisterFeatureProcedure("RunProductionReportSemiProducts",
                                       [](features::FeatureCall&) { RunProductionReportPrint(0); });
}

} // namespace production
