// The sales price reports: their steps under the summary window, one bound read of PricesMat
// each, and their layouts.
#include "reports/trade/prices/SalesPriceReports.h"

#include <exception>
#include <functional>

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TValProgress.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/ReportStepChain.h"
#include "reporting/StepDialog.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TPreview_form.h"
#include "reports/trade/TradeLayoutHeader.h"

namespace trade {

namespace sales_prices {

// Two price reports run from a chain of questions to a preview. Each Print function collects
// trimmed codes step by step, and only a confirmed chain goes on to PreviewPriceRows. That
// function runs one bound query, copies the rows into the layout's own RCDS and opens the preview.
// The layouts then format each record in their BeforePrint handlers. The queries' sort order has
// to match the field on which each layout's group band breaks.
constexpr std::size_t kMaxSalesPriceCode = 30;

// Turns a null field into empty text, so captions can be joined without a null test at every call.
std::string PriceCell(data::DataSet& ds, const char* field) {
    const data::Field& f = ds.FieldByName(field);
    return f.IsNull() ? std::string() : f.AsString();
}

// Formats with the session's price mask, or "0.00" when the session has none. A null price gives
// empty text rather than a zero.
std::string PriceText(data::DataSet& ds, const char* field) {
    const data::Field& f = ds.FieldByName(field);
    if (f.IsNull())
        return std::string();
    const std::string& mask = common::CurrentSession().PriceMask;
    return core::FormatFloat(mask.empty() ? "0.00" : mask, f.AsFloat());
}

// Trims before measuring, so surrounding blanks do not count towards the limit. The size is in
// bytes, not letters: 30 passes and 31 throws.
std::string BoundedCode(const std::string& code) {
    std::string c = core::Trim(code);
    if (c.size() > kMaxSalesPriceCode)
        throw core::Error("Твърде дълъг код!");
    return c;
}

// Null means that the call failed or left no table; a query that matched nothing can still return
// a table with zero records. PreviewPriceRows tests for both.
std::unique_ptr<data::MemTable> ReadPriceRows(const std::string& sql,
                                              const common::SqlValues& values) {
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable(sql, values, 1, rows) || !rows)
        return nullptr;
    rows->First();
    return rows;
}

// Builds the report on the rows read: the progress while reading, the no-data warning or the
// layout's preview.
template <class Layout, class Read>
void PreviewPriceRows(const std::string& title, Read read,
                      const std::function<void(Layout&)>& fill) {
    ui::ShowValProgress("Подготовка на справка - " + title, 5, 0, false);
    std::unique_ptr<data::MemTable> rows;
    try {
        // The codes are bound and measured inside this call, so an over-long code thrown by
        // BoundedCode also lands in the handler below.
        rows = read();
    } catch (const std::exception&) {
        // A failed read becomes a null table, so execution still reaches the closing of the
        // progress window and then takes the same path as an empty result.
        rows.reset();
    }
    ui::CloseValProgress();
    if (!rows || rows->RecordCount() == 0) {
        ui::ShowMessageDialog("Няма  данни за справката!\r\n(отговарящи на посочените критерии)",
                              ui::mtWarning, "PELVA '98", {ui::mbOK});
        return;
    }
    auto layout = ui::MakeForm<Layout>();
    // The layout prints from its own table. Taking over the structure of the rows first gives both
    // tables the same field order, which the copy by index below relies on.
    layout->RCDS.CopyStructure(*rows);
    layout->RCDS.CreateDataSet();
    for (rows->First(); !rows->Eof(); rows->Next()) {
        layout->RCDS.Append();
        for (int i = 0; i < rows->FieldCount(); ++i)
            layout->RCDS.Fields(i).SetValue(rows->Fields(i).AsValue());
        layout->RCDS.Post();
    }
    // The caller's captions are set after the rows are in place and before the preview, the last
    // moment at which they can still reach the printed page.
    if (fill)
        fill(*layout);
    // Appending leaves the cursor on the last record, so it is moved back before printing.
    layout->RCDS.First();
    layout->R833.Preview();
}

// Both enumerations number their steps from zero, so the values overlap. Each belongs to one
// chain's switch and must not be mixed with the other.
enum SalesPriceStep { kSpKind, kSpMaterial, kSpConfirm };
enum PriceGroupStep { kPgKind, kPgGroup, kPgSubgroup, kPgGroupKind, kPgConfirm };

} // namespace sales_prices

// An empty code switches its filter off: with kind "" the test :kind = '' is true for every row,
// while "2" keeps only the rows with that Id. The left joins keep a price whose material, list or
// currency is not found, with empty names. Sorting by pm.Id keeps each price kind together for the
// band that breaks on RCDS.Id.
std::unique_ptr<data::MemTable> SalesPriceRows(const std::string& kind,
                                               const std::string& material) {
    namespace sp = sales_prices;
    return sp::ReadPriceRows(
        "SELECT pm.Id, pm.IdMat, pm.Price, COALESCE(mt.Text_Text, '') AS Text_Text,"
        " COALESCE(pr.val, '') AS Val, COALESCE(w.SText, '') AS SText,"
        " COALESCE(pr.Text_Text, '') AS PrcName"
        " FROM DBKart.PricesMat pm LEFT JOIN DBKart.Mat mt ON mt.Id = pm.IdMat"
        " LEFT JOIN DBKart.Prices pr ON pr.Id = pm.Id"
        " LEFT JOIN DBKart.Wid_Valuta w ON CAST(w.Id AS TEXT) = pr.val"
        " WHERE COALESCE(pm.Price, 0) <> 0 AND (:kind = '' OR pm.Id = :kind)"
        " AND (:mat = '' OR pm.IdMat = :mat) ORDER BY pm.Id, pm.IdMat",
        {{"kind", sp::BoundedCode(kind)}, {"mat", sp::BoundedCode(material)}});
}

// The kind is compared without an empty-means-all test, so an empty Kind matches only an empty Id.
// The three group filters are optional and independent here; the steps are what keep a subgroup
// from being set without its group. Subgroup names are joined on group and subgroup together,
// because the same subgroup code may occur under several groups.
std::unique_ptr<data::MemTable> PriceListGroupRows(const PriceGroupFilter& f) {
    namespace sp = sales_prices;
    // Ordering by m.Gr first keeps a group's rows adjacent, so the band on RCDS.gr prints one
    // heading per group. Filtering by a group also drops prices whose material is not found, as
    // their m.Gr is null.
    return sp::ReadPriceRows(
        "SELECT p.IdMat AS idmat, p.Id AS id, p.Price AS price, COALESCE(m.Text_Text, '') AS"
        " Text_text, COALESCE(m.Gr, '') AS gr, COALESCE(m.GrCh, '') AS grch,"
        " COALESCE(m.GrChCh, '') AS GrChCh, COALESCE(g.Text_Text, '') AS GrName,"
        " COALESCE(sg.Text_Text, '') AS SGRName"
        " FROM DBKart.PricesMat p LEFT JOIN DBKart.Mat m ON m.Id = p.IdMat"
        " LEFT JOIN DBKart.MatGr g ON g.Id = m.Gr"
        " LEFT JOIN DBKart.MatGrCh sg ON sg.Id = m.Gr AND sg.Id1 = m.GrCh"
        " WHERE p.Id = :kind AND COALESCE(p.Price, 0) <> 0 AND (:gr = '' OR m.Gr = :gr)"
        " AND (:sub = '' OR m.GrCh = :sub) AND (:gk = '' OR m.GrChCh = :gk)"
        " ORDER BY m.Gr, m.GrCh, m.GrChCh, p.IdMat",
        {{"kind", sp::BoundedCode(f.Kind)},
         {"gr", sp::BoundedCode(f.Group)},
         {"sub", sp::BoundedCode(f.Subgroup)},
         {"gk", sp::BoundedCode(f.GroupKind)}});
}

TQSprPrices::TQSprPrices(ui::Component* owner) : report::TFormR_M(owner, "QSprPrices") {
    namespace sp = sales_prices;
    R833.Page.PageOrientation = report::Orientation::Portrait;
    RCDS.Name = "RCDS";
    R833.SetDataSet(&RCDS);
    const int w = R833.PrintableWidth();
    PlaceReportTitle(*this, 220, Title, "Справка за продажните цени", Subtitle);
    PathL.SetCaption("(3-313)№3140 Справка за продажните цени");
    Subtitle.SetEnabled(false);

    // A new band starts whenever Id changes between neighbouring records. Its two text lines end
    // at 18 and 36, inside the height of 40.
    KindBnd.SetExpression("RCDS.Id");
    KindBnd.SetHeight(40);
    auto& kindCap = Make<report::QRLabel>("KindCap", &KindBnd);
    kindCap.SetCaption("Вид цена:");
    kindCap.SetBounds(4, 2, 70, 16);
    // Starting at 78 with width w - 82, the value ends at w - 4, which leaves the same margin of 4
    // as on the left.
    Cena.SetBounds(78, 2, w - 82, 16);
    auto& valCap = Make<report::QRLabel>("ValCap", &KindBnd);
    valCap.SetCaption("Валута:");
    valCap.SetBounds(4, 20, 70, 16);
    Valuta.SetBounds(78, 20, w - 82, 16);
    for (report::QRLabel* l : {&Cena, &Valuta}) {
        l->SetAutoSize(false);
        l->SetShrinkFloor(5);
    }
    // The captions are read from the current record when the band prints, since the constructor
    // runs before RCDS has any rows.
    KindBnd.BeforePrint = [this](report::QRBand&, bool&) {
        Cena.SetCaption(sp::PriceCell(RCDS, "Id") + " - " + sp::PriceCell(RCDS, "PrcName"));
        Valuta.SetCaption(sp::PriceCell(RCDS, "Val") + " - " + sp::PriceCell(RCDS, "SText"));
    };
    // The last column has no heading and carries the currency text beside the price. Captions
    // hangs under KindBnd, so the headings are printed again for each price kind.
    cells_ = PlaceColumns(*this, Captions, Detail,
                          {{"№", 90}, {"Наименование:", 0}, {"Цена:", 90, true}, {"", 60}});
    Detail.BeforePrint = [this](report::QRBand&, bool&) {
        // These texts are matched to cells_ by position. Adding or moving a column means changing
        // both lists, because the loop indexes this array up to the number of cells.
        const std::string texts[] = {sp::PriceCell(RCDS, "IdMat"), sp::PriceCell(RCDS, "Text_Text"),
                                     sp::PriceText(RCDS, "Price"), sp::PriceCell(RCDS, "SText")};
        for (std::size_t i = 0; i < cells_.size(); ++i)
            cells_[i]->SetCaption(texts[i]);
    };
    R833.OnPreview = [this](report::Report& r) { reporting::ShowPreviewModal(r, Caption()); };
}

TCanorazpis::TCanorazpis(ui::Component* owner) : report::TFormR_M(owner, "Canorazpis") {
    namespace sp = sales_prices;
    R833.Page.PageOrientation = report::Orientation::Portrait;
    RCDS.Name = "RCDS";
    R833.SetDataSet(&RCDS);
    const int w = R833.PrintableWidth();
    PlaceReportTitle(*this, 220, Title, "Справка за продажните цени", PriceList);
    PathL.SetCaption("(3-313)№3141 Справка за продажните цени");

    cells_ = PlaceColumns(*this, ColumnHeader, Detail,
                          {{"Код", 80},
                           {"Артикул", 0},
                           {"Цена", 70, true},
                           {"Група", 110},
                           {"Подгрупа", 110},
                           {"Вид", 50}});
    // Breaks on the lower-case alias gr from PriceListGroupRows, so renaming that alias in the
    // query would detach the band.
    GrBnd.SetExpression("RCDS.gr");
    GrBnd.SetHeight(20);
    GrText.SetAutoSize(false);
    GrText.SetShrinkFloor(5);
    GrText.FontRef().Bold = true;
    GrText.SetBounds(4, 2, w - 8, 16);
    GrBnd.BeforePrint = [this](report::QRBand&, bool&) {
        GrText.SetCaption("Група " + sp::PriceCell(RCDS, "gr") + " - " +
                          sp::PriceCell(RCDS, "GrName"));
    };
    Detail.BeforePrint = [this](report::QRBand&, bool&) {
        // The order follows the six columns placed above. Codes and names are joined with a dash
        // even when both are empty, so a material without a group shows just the dash.
        const std::string texts[] = {
            sp::PriceCell(RCDS, "idmat"),
            sp::PriceCell(RCDS, "Text_text"),
            sp::PriceText(RCDS, "price"),
            sp::PriceCell(RCDS, "gr") + " - " + sp::PriceCell(RCDS, "GrName"),
            sp::PriceCell(RCDS, "grch") + " - " + sp::PriceCell(RCDS, "SGRName"),
            sp::PriceCell(RCDS, "GrChCh")};
        for (std::size_t i = 0; i < cells_.size(); ++i)
            cells_[i]->SetCaption(texts[i]);
    };
    R833.OnPreview = [this](report::Report& r) { reporting::ShowPreviewModal(r, Caption()); };
}

void PrintSalesPricesByPriceList(const std::string& Title) {
    namespace sp = sales_prices;
    std::string kind, material;
    bool build = false;
    {
        // The chain lives only in this block, so it is destroyed before the rows are read and the
        // preview opens.
        reporting::ReportStepChain chain(Title);
        while (!chain.Done()) {
            switch (chain.Current()) {
            case sp::kSpKind: {
                // Starts from the kind accepted earlier, so coming back to this step offers the
                // previous answer.
                std::string code = kind;
                if (!reporting::AskPriceKind("Вид цена", code)) {
                    chain.Answer(reporting::kStepExit, -1);
                    break;
                }
                code = core::Trim(code);
                // Leaving the switch without answering the chain keeps the current step, so the
                // question is asked again.
                if (code.size() > sp::kMaxSalesPriceCode)
                    break;
                kind = code;
                if (chain.Answer(reporting::kStepOk, sp::kSpMaterial))
                    chain.Add("Вид цена", kind.empty() ? "Всички" : kind);
                break;
            }
            case sp::kSpMaterial: {
                std::string code;
                const int r = reporting::AskMaterialStep(code, true, "Материал");
                code = core::Trim(code);
                if (r == reporting::kStepOk && code.size() > sp::kMaxSalesPriceCode)
                    break;
                // The material is stored only when the chain accepts the answer. An empty code is
                // valid and is listed as "Всички".
                if (chain.Answer(r, sp::kSpConfirm)) {
                    material = code;
                    chain.Add("Материал", code.empty() ? "Всички" : code);
                }
                break;
            }
            case sp::kSpConfirm:
                if (chain.Answer(reporting::ConfirmReportCreationStep(true), -1)) {
                    // This is the only place that sets build, so leaving the chain at any other
                    // point ends the function without a report.
                    build = true;
                    chain.Close();
                }
                break;
            }
        }
    }
    if (!build)
        return;
    sp::PreviewPriceRows<TQSprPrices>(
        Title, [&] { return SalesPriceRows(kind, material); },
        [&](TQSprPrices& l) { l.SetCaption(Title); });
}

void PrintPriceListByGroups(const std::string& Title) {
    namespace sp = sales_prices;
    PriceGroupFilter f;
    bool build = false;
    {
        reporting::ReportStepChain chain(Title);
        while (!chain.Done()) {
            switch (chain.Current()) {
            case sp::kPgKind: {
                // A kind is required: an empty answer asks again.
                std::string code = f.Kind;
                if (!reporting::AskPriceKind("Вид цена", code)) {
                    chain.Answer(reporting::kStepExit, -1);
                    break;
                }
                code = core::Trim(code);
                if (code.empty() || code.size() > sp::kMaxSalesPriceCode)
                    break;
                f.Kind = code;
                if (chain.Answer(reporting::kStepOk, sp::kPgGroup))
                    chain.Add("Вид цена", code);
                break;
            }
            case sp::kPgGroup: {
                std::string code;
                const int r = reporting::AskGroupStep("Филтриране по група", code, true, "mat");
                code = core::Trim(code);
                if (r == reporting::kStepOk && code.size() > sp::kMaxSalesPriceCode)
                    break;
                // Any result other than OK clears the group. The two narrower filters are cleared
                // as well, since they were chosen under the earlier group and would otherwise
                // survive a step back.
                f.Group = r == reporting::kStepOk ? code : std::string();
                f.Subgroup.clear();
                f.GroupKind.clear();
                // An empty group goes straight to the confirmation, skipping subgroup and kind,
                // which have no meaning without it. A group such as "12" leads to the subgroup
                // question.
                if (chain.Answer(r, code.empty() ? sp::kPgConfirm : sp::kPgSubgroup) &&
                    !code.empty())
                    chain.Add("Група", code);
                break;
            }
            case sp::kPgSubgroup: {
                std::string code;
                const int r = reporting::AskSubgroupStep("Филтриране по подгрупа", f.Group, code,
                                                         true, "mat");
                code = core::Trim(code);
                if (r == reporting::kStepOk && code.size() > sp::kMaxSalesPriceCode)
                    break;
                f.Subgroup = r == reporting::kStepOk ? code : std::string();
                // The kind was picked within the old subgroup, so it has to be asked again after
                // any new answer here.
                f.GroupKind.clear();
                if (chain.Answer(r, code.empty() ? sp::kPgConfirm : sp::kPgGroupKind) &&
                    !code.empty())
                    chain.Add("Подгрупа", code);
                break;
            }
            case sp::kPgGroupKind: {
                std::string code;
                // Both codes are non-empty at this point, because the earlier steps come here only
                // with a group and a subgroup chosen.
                const int r = reporting::AskSubgroupKindStep("Филтриране по вид", f.Group,
                                                             f.Subgroup, code, true, "mat");
                code = core::Trim(code);
                if (r == reporting::kStepOk && code.size() > sp::kMaxSalesPriceCode)
                    break;
                f.GroupKind = r == reporting::kStepOk ? code : std::string();
                if (chain.Answer(r, sp::kPgConfirm) && !code.empty())
                    chain.Add("Вид", code);
                break;
            }
            case sp::kPgConfirm:
                if (chain.Answer(reporting::ConfirmReportCreationStep(true), -1)) {
                    build = true;
                    chain.Close();
                }
                break;
            }
        }
    }
    if (!build)
        return;
    // Starts empty and the call's result is not tested; if no name is written, the subtitle simply
    // ends after the dash.
    std::string listName;
    common::ServerSqlFields("SELECT Text_Text FROM DBKart.Prices WHERE Id = :c", {{"c", f.Kind}},
                            "Text_Text", listName);
    sp::PreviewPriceRows<TCanorazpis>(
        Title, [&] { return PriceListGroupRows(f); },
        [&](TCanorazpis& l) {
            l.SetCaption(Title);
            l.Price = f.Kind;
            l.PriceList.SetCaption("По ценова листа № " + f.Kind + " - " + listName);
        });
}

} // namespace trade
