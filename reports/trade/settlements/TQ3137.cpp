// The largest balances' layout.
#include "reports/trade/settlements/TQ3137.h"

#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "platform/core/Format.h"
#include "reports/trade/TradeLayoutHeader.h"

namespace trade {

TQ3137::TQ3137(ui::Component* owner) : report::TFormR_M(owner, "Q3137") {
    R833.Page.PageOrientation = report::Orientation::Portrait;
    R833.Page.RightMargin = 10;
    // The name is part of the total's expression, SUM(Query1.Suma), so the two must change
    // together.
    Query1.Name = "Query1";
    R833.SetDataSet(&Query1);
    const int w = R833.PrintableWidth();
    PlaceHeaderForWidth(*this, 330);
    PathL.SetCaption("(3-313)№3137 Клиенти с най-големи задължения");
    F_Text.SetCaption(common::CurrentSession().FirmData["f_text"]);
    PelvaLogo.SetColor(ui::clBlack);
    PelvaLogo.FontRef().FontColor = ui::clWhite;
    QRL.SetEnabled(false);
    for (report::QRCustomLabel* l : {&QRLabel5, &QRLabel6, &Year, &Mon})
        l->SetEnabled(false);
    mainlabel.SetCaption("Клиенти с най-големи общи задължения към");
    mainlabel.SetAlignment(ui::TextAlignment::Center);
    mainlabel.SetBounds(0, 4, w, 24);
    mainlabel.FontRef().Bold = true;
    SCap.SetAlignment(ui::TextAlignment::Center);
    SCap.SetBounds(0, 30, w, 17);
    SCap.SetEnabled(false);
    QRBand1.SetHeight(50);

    // The returned cells follow the order of this list: 0 is the code, 1 the name, 2 the balance.
    // The handler and the total's placement below depend on these indexes.
    const auto cells =
        PlaceColumns(*this, ColumnHeader, Detail,
                     {{"N клиент:", 90}, {"Наименование:", 0}, {"Обща сума:", 120, true}});
    const common::ClientSession& s = common::CurrentSession();
    const std::string mask = s.AmountMask.empty() ? "0.00" : s.AmountMask;
    // cells and mask are locals of the constructor, so the handler keeps its own copies; capturing
    // them by reference would leave it reading dead variables. The mask is thereby fixed when the
    // form is created, and a later change in the session does not reach it.
    Detail.BeforePrint = [this, cells, mask](report::QRBand&, bool&) {
        cells[0]->SetCaption(Query1.FieldByName("Klient").AsString());
        cells[1]->SetCaption(Query1.FieldByName("Name").AsString());
        cells[2]->SetCaption(core::FormatFloat(mask, Query1.FieldByName("Suma").AsFloat()));
    };
    SummaryBnd.SetHeight(22);
    SummaryBnd.FrameRef().Top = true;
    TotalL.SetCaption("Обща сума:");
    TotalL.SetBounds(cells[1]->Left(), 3, cells[1]->Width(), 16);
    TotalL.SetAlignment(ui::TextAlignment::Right);
    TotalL.FontRef().Bold = true;
    // The total comes from the report's expression over the rows, so no accumulator has to be
    // reset between runs.
    TotalSum.SetExpression("SUM(Query1.Suma)");
    TotalSum.SetMask(mask);
    TotalSum.SetAlignment(ui::TextAlignment::Right);
    TotalSum.SetBounds(cells[2]->Left(), 3, cells[2]->Width(), 16);
    TotalSum.FontRef().Bold = true;
}

// Changes the captions and nothing else; the balances print as they stand in Query1, so the caller
// has to load the suppliers' rows itself.
void TQ3137::ShowSuppliers() {
    PathL.SetCaption("(3-313)№3138 Най-големи общи задължения към доставчици");
    mainlabel.SetCaption("Най-големи общи задължения към доставчици към");
}

} // namespace trade
