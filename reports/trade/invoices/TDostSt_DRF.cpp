// The delivered goods and services layout.
#include "reports/trade/invoices/TDostSt_DRF.h"

#include <string>

#include "common/ClientSession.h"
#include "platform/core/Format.h"
#include "reporting/TPreview_form.h"
#include "reports/trade/TradeLayoutHeader.h"

namespace trade {

namespace dost_st_layout {

// Expressions whose change starts a new group. The article is Kind together with NMat, so the same
// number under two kinds makes two groups.
constexpr const char* kBySupplier = "FTTb.NIzp";
constexpr const char* kByArticle = "FTTb.Kind + FTTb.NMat";

// A session mask left empty falls back to two decimals, so 3.5 prints with two digits after the
// separator.
std::string DostStMask(const std::string& mask) {
    return mask.empty() ? "0.00" : mask;
}

// Puts a total under a detail column by taking that cell's left edge and width, so the cells must
// be placed first. With reset true the sum starts again after each printing, as a group footer
// needs; with false it runs through the whole report.
void PlaceSum(report::QRExpr& e, const report::QRLabel& cell, const std::string& expr,
              const std::string& mask, bool reset) {
    e.SetExpression(expr);
    e.SetMask(mask);
    e.SetResetAfterPrint(reset);
    e.SetAlignment(ui::TextAlignment::Right);
    e.SetBounds(cell.Left(), 2, cell.Width(), 16);
    e.FontRef().Bold = true;
}

} // namespace dost_st_layout

// The order matters: the table's fields are defined before it is created, the columns are placed
// before the totals that align to them, and SetGroups comes last because it works on the finished
// bands and table.
TDostSt_DRF::TDostSt_DRF(ui::Component* owner) : report::TFormR_M(owner, "DostSt_DRF") {
    namespace dl = dost_st_layout;
    R833.Page.PageOrientation = report::Orientation::Portrait;
    R833.Page.RightMargin = 10;
    FTTb.Name = "FTTb";
    for (const char* f : {"NIzp", "Izp", "Kind", "NMat", "MatName", "Mrka", "NDoc"})
        FTTb.AddFieldDef(f, data::FieldType::String, 250);
    FTTb.AddFieldDef("Vid", data::FieldType::Integer);
    FTTb.AddFieldDef("Data", data::FieldType::Date);
    for (const char* f : {"Kol", "EdCena", "Stojn"})
        FTTb.AddFieldDef(f, data::FieldType::Float);
    FTTb.CreateDataSet();
    R833.SetDataSet(&FTTb);
    // Read after orientation and margin are set, as the printable width depends on both.
    const int w = R833.PrintableWidth();
    PathL.SetCaption("(3-330).3370. Доставени стоки по доставчици");
    PlaceReportTitle(*this, 300, TitleL, "Доставени стоки (услуги) по доставчици", MesGodL);

    QRGroup1.SetFooterBand(&Group1Footer);
    QRGroup1.SetHeight(20);
    QRGroup2.SetFooterBand(&Group2Footer);
    QRGroup2.SetHeight(20);
    for (report::QRExpr* e : {&Group1Cap, &Group2Cap}) {
        e->SetBounds(2, 2, 90, 16);
        e->FontRef().Bold = true;
    }
    // The text starts right of the 90 wide caption and ends 2 short of the right edge: 94 + (w -
    // 96) = w - 2.
    for (report::QRExpr* e : {&Group1L, &Group2L}) {
        e->SetBounds(94, 2, w - 96, 16);
        e->FontRef().Bold = true;
    }
    Cells = PlaceColumns(*this, ColumnHeads, Detail,
                         {{"N фактура:", 0},
                          {"Мярка", 60},
                          {"Количество", 80, true},
                          {"Ед.Цена", 80, true},
                          {"Стойност", 90, true},
                          {"Дата:", 70}});
    const common::ClientSession& s = common::CurrentSession();
    const std::string amount = dl::DostStMask(s.AmountMask);
    const std::string quantity = dl::DostStMask(s.QuantityMask);
    const std::string price = dl::DostStMask(s.PriceMask);
    // The masks are captured by value because the handler runs during printing, long after these
    // local strings are gone. The cells are not bound to fields; their captions are set again from
    // the current row for each line.
    Detail.BeforePrint = [this, amount, quantity, price](report::QRBand&, bool&) {
        Cells[0]->SetCaption(FTTb.FieldByName("NDoc").AsString());
        Cells[1]->SetCaption(FTTb.FieldByName("Mrka").AsString());
        Cells[2]->SetCaption(core::FormatFloat(quantity, FTTb.FieldByName("Kol").AsFloat()));
        Cells[3]->SetCaption(core::FormatFloat(price, FTTb.FieldByName("EdCena").AsFloat()));
        Cells[4]->SetCaption(core::FormatFloat(amount, FTTb.FieldByName("Stojn").AsFloat()));
        const data::Field& d = FTTb.FieldByName("Data");
        // A row without a date prints an empty cell.
        Cells[5]->SetCaption(d.IsNull() ? "" : core::DateToStr(d.AsDateTime()));
    };
    Group2Footer.SetHeight(20);
    Group1Footer.SetHeight(22);
    Group1Footer.FrameRef().Top = true;
    // The total captions span the invoice and unit columns, so that their right-aligned text ends
    // just before the quantity.
    for (report::QRLabel* l : {&Group2TotalL, &Group1TotalL}) {
        l->SetBounds(Cells[0]->Left(), 2, Cells[1]->Left() + Cells[1]->Width(), 16);
        l->SetAlignment(ui::TextAlignment::Right);
        l->FontRef().Bold = true;
    }
    dl::PlaceSum(Group2Kol, *Cells[2], "SUM(FTTb.Kol)", quantity, true);
    dl::PlaceSum(Group2Sum, *Cells[4], "SUM(FTTb.Stojn)", amount, true);
    dl::PlaceSum(Group1Kol, *Cells[2], "SUM(FTTb.Kol)", quantity, true);
    dl::PlaceSum(Group1Sum, *Cells[4], "SUM(FTTb.Stojn)", amount, true);
    Summary.SetHeight(50);
    Summary.FrameRef().Top = true;
    TotalL.SetCaption("Всичко:");
    TotalL.SetBounds(Cells[0]->Left(), 3, Cells[1]->Left() + Cells[1]->Width(), 16);
    TotalL.SetAlignment(ui::TextAlignment::Right);
    TotalL.FontRef().Bold = true;
    // The grand total is never reset. It has no quantity beside it, only the value.
    dl::PlaceSum(TotalSum, *Cells[4], "SUM(FTTb.Stojn)", amount, false);
    AccountantL.SetCaption("СЧЕТОВОДИТЕЛ: ...........................................");
    AccountantL.SetBounds(0, 28, w / 2, 16);
    // PreviewCaption is read when the preview opens, so it may be set any time after construction.
    R833.OnPreview = [this](report::Report& r) { reporting::ShowPreviewModal(r, PreviewCaption); };
    // Grouping by supplier is the starting state; ByGoods switches it.
    SetGroups(false);
}

// The bands stay where they are and only their contents trade places: the references pick which
// level shows the supplier and which the article. Every setting is written for both values of
// byGoods, so the method can be called again to switch over.
void TDostSt_DRF::SetGroups(bool byGoods) {
    namespace dl = dost_st_layout;
    report::QRExpr& supplierCap = byGoods ? Group2Cap : Group1Cap;
    report::QRExpr& supplier = byGoods ? Group2L : Group1L;
    report::QRExpr& articleCap = byGoods ? Group1Cap : Group2Cap;
    report::QRExpr& article = byGoods ? Group1L : Group2L;
    QRGroup1.SetExpression(byGoods ? dl::kByArticle : dl::kBySupplier);
    QRGroup2.SetExpression(byGoods ? dl::kBySupplier : dl::kByArticle);
    supplierCap.SetExpression("'N доставчик:'");
    supplier.SetExpression("FTTb.NIzp + ' - ' + FTTb.Izp");
    articleCap.SetExpression("FTTb.Kind");
    article.SetExpression("FTTb.NMat + '  ' + FTTb.MatName");
    Group2TotalL.SetCaption("Общо:");
    Group1TotalL.SetCaption(byGoods ? "Общо за стоката:" : "Общо за доставчика:");
    // The quantities of one article add up; a supplier's lines of several articles do not.
    for (report::QRExpr* e : {&Group1Kol, &Group2Kol})
        e->SetEnabled(byGoods);
    // The grand total is printed only in the grouping by supplier.
    TotalL.SetEnabled(!byGoods);
    TotalSum.SetEnabled(!byGoods);
    // The sort order must follow the groups, because a group ends wherever its expression changes
    // from one row to the next: suppliers 5, 7, 5 in that order would print three groups instead
    // of two. The index sorts by Vid while the article group compares Kind, so each Vid has to go
    // with one Kind text.
    FTTb.SetIndexFieldNames(byGoods ? "Vid;NMat;NIzp;Data;NDoc" : "NIzp;Vid;NMat;Data;NDoc");
}

void TDostSt_DRF::ByGoods() {
    TitleL.SetCaption("Доставени стоки (услуги)");
    SetGroups(true);
}

} // namespace trade
