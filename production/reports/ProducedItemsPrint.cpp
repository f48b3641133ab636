// The layout of the produced items and its report.
#include "production/reports/ProducedItemsPrint.h"

#include <memory>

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
#include "reporting/CatalogCodeAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TSpravkaInfoForm.h"

namespace production {

namespace {

// The product lines of the reports of the kind in the period, by the report's workshop.
constexpr const char* kProducedItemsSql =
    "SELECT o.Zveno2ID AS NZveno, COALESCE(MIN(z.Text_Text), '') AS ZvenoText,"
    " n.IzdelieID AS NIzdelie, MIN(n.IzdelieText) AS Izdelie,"
    " COALESCE(MIN(m.TextS_Text), '') AS Mrka, SUM(n.IzdelieKol) AS Kol FROM DBProd.OtPrNds n"
    " JOIN DBProd.OtchPro o ON o.VID = n.VID AND o.Data = n.Data AND o.NDoc = n.NDoc"
    " LEFT JOIN DBKart.Zvena z ON z.Id = o.Zveno2ID"
    " LEFT JOIN DBKart.Mrka m ON m.Id = n.IzdelieMqrkaID"
    " WHERE n.VID = :K AND n.Data >= :S AND n.Data <= :E AND (:U = '' OR o.Zveno2ID = :U2)"
    " GROUP BY o.Zveno2ID, n.IzdelieID ORDER BY o.Zveno2ID, n.IzdelieID";

// Kind 1 gives the products title, and any other value falls to the semi-products one. The preview
// title, the page header and the confirmation question take this text, so they read the same.
std::string ProducedItemsTitle(int kind) {
    return kind == 1 ? "Произведени изделия" : "Произведени полуфабрикати";
}

} // namespace

// Places the bands once, bound to ProITb while it is still empty. The three labels whose text
// depends on the request are kept in members, and PreviewProducedItems fills them before it opens
// the preview.
TProIRUF::TProIRUF(ui::Component* owner) : ui::Form(owner, "ProIRUF") {
    ProITb.Name = "ProITb";
    SetA4Layout(QRep, ProITb);
    const int w = QRep.PrintableWidth();
    const auto label = [this](const std::string& name, report::QRBand& band,
                              const std::string& caption, int left, int top, int width) {
        return AddLayoutLabel(*this, name, band, caption, left, top, width);
    };
    const auto field = [this](const std::string& name, report::QRBand& band, int left, int width,
                              int tag) {
        // The name is both the component's name and the data field it shows, so it has to match a
        // column alias in kProducedItemsSql. Renaming an alias there means renaming it here too.
        auto& t = Make<report::QRDBText>(name, &band);
        t.SetDataSet(&ProITb);
        t.SetDataField(name);
        t.SetBounds(left, 2, width, kLayoutRow);
        if (tag != 0) {
            t.SetTag(tag);
            t.SetAlignment(ui::TextAlignment::Right);
        }
    };

    TitleUpL = AddLayoutPageHeader(*this, QRep, "TitleUpL", "", "Стр.");

    auto& title = Make<report::QRBand>("TitleBand", &QRep, report::BandType::Title);
    title.SetHeight(54);
    ui::Font big;
    big.Size = 14;
    big.Bold = true;
    TitleL = label("TitleL", title, "Произведени изделия", 0, 2, w);
    TitleL->SetFont(big);
    TitleL->SetAlignment(ui::TextAlignment::Center);
    SrokL = label("SrokL", title, "", 0, 30, w);
    SrokL->SetAlignment(ui::TextAlignment::Center);

    // Шифър, Наименование, Мярка, Произв. количество.
    const int code = 90, unit = 50, kol = 110, name = w - code - unit - kol;
    auto& group = Make<report::QRGroup>("ZvenoGroup", &QRep);
    // A new group starts when the workshop changes from one row to the next. This relies on the
    // query ordering by Zveno2ID first; with rows in another order one workshop would print under
    // several headings.
    group.SetExpression("ProITb.NZveno");
    // Two rows share this band: the workshop at top 2 and the column captions at kLayoutRow + 6.
    // The captions end at 2 * kLayoutRow + 6, which leaves 4 units before the first detail row.
    group.SetHeight(2 * kLayoutRow + 10);
    label("ZvenoCap", group, "Цех производство:", 0, 2, 130);
    field("NZveno", group, 134, 60, 0);
    field("ZvenoText", group, 198, w - 198, 0);
    auto& detail = Make<report::QRBand>("Detail", &QRep, report::BandType::Detail);
    detail.SetHeight(kLayoutRow + 4);
    int left = 0;
    // One pass places the caption in the group band and the field in the detail band from the same
    // left and width, so the two stay aligned. Both are 4 units narrower than the column, which
    // keeps neighbouring texts apart.
    for (const auto& [fld, cap, width] :
         {std::tuple{"NIzdelie", "Шифър", code}, std::tuple{"Izdelie", "Наименование", name},
          std::tuple{"Mrka", "Мярка", unit}, std::tuple{"Kol", "Произв. количество", kol}}) {
        // fld is a plain character pointer, so it is wrapped in a string_view to compare the text
        // and not the address.
        const bool amount = std::string_view(fld) == "Kol";
        auto* c = label(std::string(fld) + "Cap", group, cap, left, kLayoutRow + 6, width - 4);
        if (amount)
            c->SetAlignment(ui::TextAlignment::Right);
        field(fld, detail, left, width - 4, amount ? 99 : 0);
        left += width;
    }
    auto& footer = Make<report::QRBand>("ZvenoFooter", &QRep, report::BandType::GroupFooter);
    footer.SetHeight(2 * kLayoutRow + 8);
    // Ties the footer to the workshop group, so the signature line closes each workshop and not
    // just the whole report.
    group.SetFooterBand(&footer);
    label("UtvL", footer, "Утвърдил: ................................", w / 2, kLayoutRow, w / 2);

    AddLayoutPageFooter(*this, QRep);
}

// Runs the query, moves the rows into a fresh layout, writes the captions for this kind and
// period, and then opens the preview. The kind goes to the query as given, while the captions
// treat any value other than 1 as semi-products, so callers should pass 0 or 1.
void PreviewProducedItems(const std::string& unit, int kind, core::DateTime start,
                          core::DateTime end) {
    std::unique_ptr<data::MemTable> rows;
    const std::string u = core::Trim(unit);
    // The trimmed unit is bound under two names because the filter uses it twice: U tests for
    // empty and U2 compares the workshop. A unit of blanks therefore selects all workshops. A
    // failed call, a null table and zero rows end in the same message, and the order of the tests
    // keeps a null table from being read.
    if (!common::ServerSqlTable(kProducedItemsSql,
                                {{"K", data::Value(kind)},
                                 {"S", data::Value(core::ToIsoDate(start))},
                                 {"E", data::Value(core::ToIsoDate(end))},
                                 {"U", data::Value(u)},
                                 {"U2", data::Value(u)}},
                                1, rows) ||
        !rows || rows->RecordCount() == 0) {
        ui::ShowPlainMessage("Няма  данни");
        return;
    }
    auto layout = ui::MakeForm<TProIRUF>();
    TProIRUF& l = *layout;
    // The report and its fields were bound to ProITb in the constructor, so the result has to be
    // brought into that table; showing rows directly would need new bindings.
    l.ProITb.CopyDataSet(*rows, true);
    const std::string title = ProducedItemsTitle(kind);
    l.TitleUpL->SetCaption((kind == 1 ? "(3-333).3381. " : "(3-333).3382. ") + title);
    l.TitleL->SetCaption(title);
    l.SrokL->SetCaption("Период: " + core::DateToStr(start) + " - " + core::DateToStr(end));
    ApplySessionMasks(l);
    l.ProITb.First();
    // The handler holds the layout by reference and the title by value. The layout belongs to this
    // function, so the handler must not run after it returns.
    l.QRep.OnPreview = [&l, title](report::Report&) {
        printing::ShowPreview(l, l.QRep, printing::PreviewForm::Created, "", title);
    };
    l.QRep.Preview();
}

void RunProducedItemsReport(int kind) {
    const std::string title = ProducedItemsTitle(kind);
    reporting::ReportInfoOpen(title);
    core::DateTime start{}, end{};
    std::string unit;
    // Each later question is joined with asked, so the first refusal skips the remaining
    // questions, their info lines and the preview.
    bool asked = reporting::AskPeriod(start, end, false, "");
    if (asked)
        reporting::ReportInfoAdd("Период", core::DateToStr(start) + " - " + core::DateToStr(end));
    asked = asked && reporting::AskCatalogCode(unit, "N Цех:", "DBKart", "Zvena", "Id", "Text_Text",
                                               "Код@Наименование", 999, 999, 999, 0, "", 0);
    if (asked)
        reporting::ReportInfoAdd("Звено: ", core::Trim(unit));
    asked = asked && reporting::AskConfirmation(title);
    // Stands outside the conditions so that the info window closes after a refusal as well, and
    // before the preview opens.
    reporting::ReportInfoClose();
    if (asked)
        PreviewProducedItems(unit, kind, start, end);
}

void RegisterProducedItemsReport() {
    features::RegisterFeatureProcedure("RunProducedItemsReport", [](features::FeatureCall& call) {
        // Without an argument the report is for products. An argument of 0 selects semi-products
        // and any other number, such as 5, is brought to 1, so the query receives just the two
        // known kinds.
        int kind = 1;
        if (!call.Args.empty())
            kind = static_cast<int>(call.Args[0].AsInteger());
        RunProducedItemsReport(kind == 0 ? 0 : 1);
    });
}

} // namespace production
