// Quantities and prices of the breakdown prints.
#include "printing/BreakdownLayouts.h"

#include <cmath>

#include "common/NumberHelpers.h"

namespace printing {

PreliminaryLine ComputePreliminaryNeed(const PreliminaryNeed& need, double recKol, double kol,
                                       double pointPrice, double markUp,
                                       const std::string& quantityMask,
                                       const std::string& priceMask) {
    PreliminaryLine l;
    const double q = recKol == 0 ? 0 : (need.KolBrutto - need.Otpadak) * kol / recKol;
    l.Kol = common::RoundUpByMask(quantityMask, q);
    const double price = need.Tocki >= 0 ? need.Tocki * pointPrice : -need.Tocki;
    l.EdCena = common::RoundUpByMask(priceMask, price);
    l.ProdCena = common::RoundUpByMask(priceMask, l.EdCena + l.EdCena * markUp / 100);
    return l;
}

double BreakdownShare(double kol, double kolGl) {
    return kolGl == 0 ? 0 : kol / kolGl * 100;
}

double BreakdownUnitPrice(double stoinost, double kol) {
    return kol == 0 ? 0 : stoinost / kol;
}

} // namespace printing

#include "platform/core/Format.h"
#include "printing/LayoutBuild.h"
#include "printing/LayoutPatterns.h"

namespace printing {

namespace {
constexpr int kWidth = 718; // A4 portrait between margins of 10 mm
}

TPrnPredRazpadF::TPrnPredRazpadF(ui::Component* owner) : ui::Form(owner, "PrnPredRazpadF") {
    Needs.Name = "Needs";
    QRep.SetDataSet(&Needs);
    PageHeader.SetHeight(22);
    Cap(F_Text, "", 0, 2, 400);
    Captions(*this, PageHeader, {{"Предварителен разпад", 400, 2, 200}, {"Стр.", 640, 2, 30}});
    PageNo.SetBounds(670, 2, 48, 16);
    Title.SetHeight(120);
    Captions(*this, Title, {{"ПРЕДВАРИТЕЛЕН РАЗПАД", 0, 2, kWidth}}, true);
    Captions(*this, Title,
             {{"Изделие разпад:", 0, 30, 120},
              {"По рецепта:", 0, 48, 120},
              {"Количество:", 0, 66, 120},
              {"Мярка:", 0, 84, 120},
              {"Ед. цена:", 0, 102, 120}});
    Cap(QRL_Mat, "", 120, 30, 500);
    Cap(QRL_Recepta, "", 120, 48, 500);
    Cap(QRL_Kol, "", 120, 66, 200);
    Cap(QRL_Miarka, "", 120, 84, 200);
    Cap(QRL_EdCena, "", 120, 102, 200);
    Columns.SetHeight(20);
    Columns.FrameRef() = report::Frame{true, true, true, true};
    Captions(*this, Columns,
             {{"Шифър", 2, 2, 80},
              {"Наименование", 84, 2, 300},
              {"Мярка", 386, 2, 60},
              {"Количество", 448, 2, 88},
              {"Ед. цена", 538, 2, 88},
              {"Прод. цена", 628, 2, 88}},
             true);
    Detail.SetHeight(18);
    Fld(NeedID, &Needs, "NeedID", 2, 1, 80);
    Fld(Need_Text, &Needs, "Need_Text", 84, 1, 300);
    Fld(MqrkaText, &Needs, "TextS_Text", 386, 1, 60);
    Cap(KolTxt, "", 448, 1, 88);
    Cap(EdCenaTxt, "", 538, 1, 88);
    Cap(Prod_CenaTxt, "", 628, 1, 88);
    for (report::QRLabel* l : {&KolTxt, &EdCenaTxt, &Prod_CenaTxt})
        RightAligned(*l);
    Detail.BeforePrint = [this](report::QRBand&, bool&) {
        PreliminaryNeed n;
        n.KolBrutto = Needs.FieldByName("Need_KolBrutto").AsFloat();
        n.Otpadak = Needs.FieldByName("Need_Otpadak").AsFloat();
        n.Tocki = Needs.FieldByName("Need_Tocki").AsFloat();
        const PreliminaryLine l =
            ComputePreliminaryNeed(n, RecKol, Kol, EdCena, Proc, QuantityMask, PriceMask);
        KolTxt.SetCaption(core::FormatFloat(QuantityMask, l.Kol));
        EdCenaTxt.SetCaption(core::FormatFloat(PriceMask, l.EdCena));
        Prod_CenaTxt.SetCaption(core::FormatFloat(PriceMask, l.ProdCena));
    };
    Summary.SetHeight(30);
    Captions(*this, Summary,
             {{"Технолог: /.................................................../", 0, 8, 500}});
    PageFooter.SetHeight(20);
    Captions(*this, PageFooter, {{"Printed", 0, 2, 50}});
    Printed.SetData(report::SysDataKind::DateTime);
    Printed.SetBounds(50, 2, 150, 16);
    SetProductLabels(QRep);
    QRep.OnPreview = [this](report::Report&) { ShowPreview(*this, QRep, PreviewForm::Shared); };
}

bool TPrnPredRazpadF::PreviewDocument() {
    QuantityMask = SessionMask(MaskKind::Quantity);
    PriceMask = SessionMask(MaskKind::Price);
    return PreviewLayout(
        QRep, "TPrnPredRazpadF",
        {{&Needs, "Need_KolBrutto"}, {&Needs, "Need_Otpadak"}, {&Needs, "Need_Tocki"}});
}

} // namespace printing
