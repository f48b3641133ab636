// The goods sold to customers layouts.
#include "reports/trade/sales/TFmSprKlienty.h"

#include <string>
#include <utility>

#include "common/ClientSession.h"
#include "platform/core/Format.h"
#include "reporting/TPreview_form.h"
#include "reports/trade/TradeLayoutHeader.h"

namespace trade {

namespace spr_klienty_layout {

// The fallback also guarantees that a numeric column never has an empty mask, which Place relies
// on to tell numbers from text.
std::string SprKlientyMask(const std::string& mask) {
    return mask.empty() ? "0.00" : mask;
}

// The numeric columns: the heading, the field and the session mask it prints with.
struct NumberColumn {
    const char* Caption;
    const char* Field;
    int Mask; // 0 amount, 1 quantity, 2 price, 3 percent
};

// The array order is the print order, and each Field must be one of the float fields the
// constructor defines in Query1. Place looks for "Procent" by name, so renaming that entry means
// changing the tests there too.
constexpr NumberColumn kNumbers[] = {{"Количество", "Kol", 1},      {"Ед. цена", "EdCena", 2},
                                     {"Стойност", "Sum", 0},        {"ДДС", "DDS", 0},
                                     {"Стойн. с ДДС", "SumDDS", 0}, {"%", "Procent", 3}};

// The percentage has a fixed mask; the others follow the session and fall back to two decimals.
// Kind 0 is handled by the default branch, as is any value not listed.
std::string MaskOf(int kind) {
    const common::ClientSession& s = common::CurrentSession();
    switch (kind) {
    case 1:
        return SprKlientyMask(s.QuantityMask);
    case 2:
        return SprKlientyMask(s.PriceMask);
    case 3:
        return "#,##0.00";
    default:
        return SprKlientyMask(s.AmountMask);
    }
}

} // namespace spr_klienty_layout

// Only the parts common to both layouts are built here. The column, detail and footer bands are
// members of the derived classes and do not exist yet while this constructor runs, so each derived
// constructor calls Place itself.
TFmSprKlienty::TFmSprKlienty(ui::Component* owner, const char* name)
    : report::TFormR_M(owner, name) {
    R833.Page.PageOrientation = report::Orientation::Portrait;
    R833.Page.RightMargin = 10;
    Query1.Name = "Query1";
    // The fields are defined before CreateDataSet, which builds the table from them. The detail
    // handler reads them by name, so a column added to Place needs its field here as well.
    for (const char* f : {"Cust", "KlT", "Id", "IdText", "MatT", "MrkaT", "NFakt"})
        Query1.AddFieldDef(f, data::FieldType::String, 250);
    for (const char* f : {"Kol", "EdCena", "Sum", "DDS", "SumDDS", "Procent"})
        Query1.AddFieldDef(f, data::FieldType::Float);
    Query1.CreateDataSet();
    R833.SetDataSet(&Query1);
    const int w = R833.PrintableWidth();
    PlaceReportTitle(*this, 300, TitleL, "ПРОДАДЕНИ СТОКИ НА КЛИЕНТИ", PeriodL);
    CGrCap.SetAlignment(ui::TextAlignment::Center);
    CGrCap.SetBounds(0, 48, w, 17);
    CGrCap.SetEnabled(false);
    QRBand1.SetHeight(68);
    // A new group starts when the customer code changes, so the rows must arrive ordered by Cust;
    // otherwise one customer would get several headers and partial sums. No index is set here,
    // which leaves the order to whoever fills Query1.
    CustGrp.SetExpression("Query1.Cust");
    CustGrp.SetHeight(20);
    CustL.SetExpression("'Клиент ' + Query1.Cust + ' - ' + Query1.KlT");
    CustL.SetBounds(2, 2, w - 4, 16);
    CustL.FontRef().Bold = true;
    // The caption is read when the preview opens, not now, so the preview gets the path text that
    // the derived constructor sets later.
    R833.OnPreview = [this](report::Report& r) { reporting::ShowPreviewModal(r, PathL.Caption()); };
}

// Builds two parallel lists, columns for the geometry and fields for the data, where entry i of
// both describes cell i. Any column added or skipped must be handled in both. With the percentage
// there are 8 columns, without it 7: two texts and then the numbers.
void TFmSprKlienty::Place(report::QRBand& header, report::QRBand& detail, report::QRBand& footer,
                          report::QRLabel& footerCap, std::size_t firstSum, bool withPercent) {
    namespace sl = spr_klienty_layout;
    std::vector<LayoutColumn> columns;
    std::vector<std::pair<const char*, std::string>> fields;
    if (withPercent) {
        columns = {{"Означение", 90}, {"Наименование", 0}};
        fields = {{"IdText", ""}, {"MatT", ""}};
    } else {
        columns = {{"Номер фактура", 0}, {"Мярка", 50}};
        fields = {{"NFakt", ""}, {"MrkaT", ""}};
    }
    for (const sl::NumberColumn& c : sl::kNumbers) {
        if (!withPercent && std::string(c.Field) == "Procent")
            continue;
        columns.push_back({c.Caption, std::string(c.Field) == "Procent" ? 45 : 70, true});
        fields.emplace_back(c.Field, sl::MaskOf(c.Mask));
    }
    Cells = PlaceColumns(*this, header, detail, columns);
    // The list is captured by value because it is local to Place, while the handler runs later,
    // during printing. An empty mask marks a text field, printed as it is; the rest are formatted
    // as numbers.
    detail.BeforePrint = [this, fields](report::QRBand&, bool&) {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const data::Field& f = Query1.FieldByName(fields[i].first);
            Cells[i]->SetCaption(fields[i].second.empty()
                                     ? f.AsString()
                                     : core::FormatFloat(fields[i].second, f.AsFloat()));
        }
    };
    footer.SetHeight(22);
    footer.FrameRef().Top = true;
    footerCap.SetCaption("ОБЩО за клиента");
    // The caption covers the two text columns: it starts at 2 and ends 2 before the left edge of
    // the first numeric column.
    footerCap.SetBounds(2, 3, Cells[2]->Left() - 4, 16);
    footerCap.SetAlignment(ui::TextAlignment::Right);
    footerCap.FontRef().Bold = true;
    CustGrp.SetFooterBand(&footer);
    // With firstSum = 2 the text columns are passed over. The unit price is skipped too, since
    // adding prices has no meaning, so the sums are Kol, Sum, DDS and SumDDS, plus Procent when
    // that column is shown.
    for (std::size_t i = firstSum; i < fields.size(); ++i) {
        if (std::string(fields[i].first) == "EdCena")
            continue;
        auto& e = Make<report::QRExpr>("CustSum" + std::string(fields[i].first), &footer);
        e.SetExpression("SUM(Query1." + std::string(fields[i].first) + ")");
        e.SetMask(fields[i].second);
        // Without the reset each customer's footer would also include the customers printed before
        // it.
        e.SetResetAfterPrint(true);
        e.SetAlignment(ui::TextAlignment::Right);
        e.SetBounds(Cells[i]->Left(), 3, Cells[i]->Width(), 16);
        e.FontRef().Bold = true;
        CustSums.push_back(&e);
    }
}

TFmSprKlienty1::TFmSprKlienty1(ui::Component* owner) : TFmSprKlienty(owner, "FmSprKlienty1") {
    PathL.SetCaption("(3-313)№801. Продадени стоки на клиенти ");
    // Place has to run before the rest of this constructor: it fills CustSums and positions
    // CustTotalL, and the article footer copies both.
    Place(ColumnHeads, Detail, CustFooter, CustTotalL, 2, false);
    const int w = R833.PrintableWidth();
    // Articles are grouped inside a customer, so the rows need to be ordered by Cust and then by
    // Id for each article to get a single footer.
    ArticleGrp.SetExpression("Query1.Id");
    ArticleGrp.SetFooterBand(&ArticleFooter);
    ArticleGrp.SetHeight(20);
    ArticleL.SetExpression("'Стока: ' + Query1.IdText + ' - ' + Query1.MatT");
    ArticleL.SetBounds(2, 2, w - 4, 16);
    ArticleFooter.SetHeight(20);
    ArticleTotalL.SetCaption("ОБЩО");
    ArticleTotalL.SetBounds(CustTotalL.Left(), 2, CustTotalL.Width(), 16);
    ArticleTotalL.SetAlignment(ui::TextAlignment::Right);
    // The article footer mirrors the customer's sums with the same expressions, masks and columns.
    // Only the band differs, so each sum resets after its article instead of after the customer.
    // Names are built on the original, for example ArticleCustSumKol.
    for (report::QRExpr* sum : CustSums) {
        auto& e = Make<report::QRExpr>("Article" + sum->Name(), &ArticleFooter);
        e.SetExpression(sum->ExpressionText());
        e.SetMask(sum->Mask());
        e.SetResetAfterPrint(true);
        e.SetAlignment(ui::TextAlignment::Right);
        e.SetBounds(sum->Left(), 2, sum->Width(), 16);
        ArticleSums.push_back(&e);
    }
}

TFmSprKlienty3::TFmSprKlienty3(ui::Component* owner) : TFmSprKlienty(owner, "FmSprKlienty3") {
    PathL.SetCaption("(3-313)№802. Продадени стоки на клиенти ");
    Place(ColumnHeads, DBnd, CustFooter, CustTotalL, 2, true);
    Summary.SetHeight(24);
    Summary.FrameRef().Top = true;
    for (report::QRExpr* sum : CustSums) {
        // Quantities and percentages are not totalled over the report, which leaves Sum, DDS and
        // SumDDS. The test compares the exact text that Place builds, so a change to that format
        // must be repeated here or the two columns would appear in the summary.
        if (sum->ExpressionText() == "SUM(Query1.Kol)" ||
            sum->ExpressionText() == "SUM(Query1.Procent)")
            continue;
        // Unlike the customer sums, these are not set to reset, as they run over all customers up
        // to the summary.
        auto& e = Make<report::QRExpr>("Total" + sum->Name(), &Summary);
        e.SetExpression(sum->ExpressionText());
        e.SetMask(sum->Mask());
        e.SetAlignment(ui::TextAlignment::Right);
        e.SetBounds(sum->Left(), 3, sum->Width(), 16);
        e.FontRef().Bold = true;
        TotalSums.push_back(&e);
    }
}

// Only the detail band is touched; the customer footers and the summary keep their expressions
// over the rows. Nothing here restores the height, so use a new layout to print the articles
// again.
void TFmSprKlienty3::AsSums() {
    DBnd.SetHeight(0);
    DBnd.SetEnabled(false);
}

} // namespace trade
