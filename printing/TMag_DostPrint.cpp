// Layout of the shop's goods-money report.
#include "printing/TMag_DostPrint.h"

#include <memory>

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "common/WorkSession.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "printing/LayoutBuild.h"
#include "printing/LayoutPatterns.h"
#include "printing/ShopReportAndWarrantyLayouts.h"

namespace printing {

namespace {
// Builds the whole report in the constructor, band by band, over a work table that is opened
// later. OpenPrintTable opens that table and has to run before the preview for the goods to
// appear. The firm's texts come in through OnCreate, while the number, date, shop and total labels
// start empty for the caller to fill. The width of 718 is 190 mm at 96 pixels an inch, and
// right-hand items are placed back from it.
constexpr int kDostPrintWidth = 718; // A4 portrait between margins of 10 mm
} // namespace

TMag_DostPrint::TMag_DostPrint(ui::Component* owner)
    : ui::Form(owner, "Mag_DostPrint"), Table1(common::WorkSession()) {
    constexpr int w = kDostPrintWidth;
    Table1.Name = "Table1";
    QuickRep1.SetDataSet(&Table1);
    SetCataloguePaper(QuickRep1, "TMag_DostPrint");

    PageHeader1.SetHeight(36);
    Cap(ARHLabel, "", w - 260, 2, 150);
    Captions(*this, PageHeader1,
             {{"Стр.", w - 80, 2, 40}, {"(3-314-320). Стоково-паричен отчет", 0, 2, 300}});
    PageNo.SetData(report::SysDataKind::PageNumber);
    PageNo.SetBounds(w - 40, 2, 40, 16);
    Cap(F_Text, "", 0, 18, 500);

    TitleBand1.SetHeight(92);
    Captions(*this, TitleBand1, {{"СТОКОВО-ПАРИЧЕН ОТЧЕТ", 240, 2, 240}}, true);
    Cap(NumLabel, "", 240, 22, 140);
    Cap(DataLabel, "", 400, 22, 120);
    Captions(*this, TitleBand1,
             {{"Магазин", 0, 44, 120},
              {"МОЛ", 370, 44, 110},
              {"Приемащ магазин", 0, 66, 120},
              {"Приемащо МОЛ", 370, 66, 110}});
    Cap(MAGlabel, "", 125, 44, 240);
    Cap(MOLLabel, "", 485, 44, w - 485);
    Cap(MAGPri, "", 125, 66, 240);
    Cap(MOLPri, "", 485, 66, w - 485);
    // The shops and the persons take two lines; the receiving shop's line moves down.
    for (report::QRLabel* l : {&MAGlabel, &MOLLabel, &MAGPri, &MOLPri}) {
        // With AutoSize off the label keeps its set width, which is the limit the text is fitted
        // to.
        l->SetAutoSize(false);
        FitText(*l, 2);
    }
    // Everything on the second line must be placed by now: its items at 66 move to 80, and the
    // band grows from 92 to 106.
    ShiftBelow(TitleBand1, 66, 14);
    TitleBand1.SetHeight(TitleBand1.Height() + 14);
    ShrinkTexts(TitleBand1);

    // The same measures_ map goes in here and to OpenShopWorkTable, which ties the printed short
    // names to the opened table.
    BuildShopGoodsColumns(*this,
                          {ColumnHeader1, DetailBand1, Table1, NoMat, NameMat, MeasureName, PriceE,
                           Amount, Value, measures_},
                          w);
    // The goods' code and name wrap and the row grows with them; the figures shrink.
    StretchText(NoMat);
    StretchText(NameMat);
    ShrinkTexts(DetailBand1);

    SummaryBand1.SetHeight(130);
    Captions(*this, SummaryBand1,
             {{"Счетоводител: ................................", 0, 10, 300},
              {"Предал: ................................", 0, 30, 300},
              {"Приел: ................................", 370, 30, 300},
              {"Обща стойност:", 0, 54, 110},
              {"Словом:", 0, 74, 60}});
    Cap(FSchet_Text, "", 300, 10, 300);
    Cap(SUMA, "", 115, 54, 200);
    SUMA.SetAutoSize(false);
    FitText(SUMA);
    // The words wrap within 658 by 32 pixels and end at 106, clear of the logo line at 112.
    Cap(Slovom, "", 60, 74, w - 60, 32);
    Slovom.SetWordWrap(true);
    Cap(PelvaLogo, " Pelva v.98W ", w - 90, 112, 90);

    OnCreate = [this](ui::Component&) {
        SetProductLabels(QuickRep1);
        SetFirmCaptions(QuickRep1);
        FSchet_Text.SetCaption(common::CurrentSession().FirmText("fschet_text"));
    };
    QuickRep1.OnPreview = [this](report::Report&) {
        ShowPreview(*this, QuickRep1, PreviewForm::Shared);
    };
}

void TMag_DostPrint::OpenPrintTable(const std::string& table) {
    OpenShopWorkTable(Table1, table, measures_);
}

} // namespace printing
