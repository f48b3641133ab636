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

namespace printing {

namespace {
constexpr int kDostPrintWidth = 718; // A4 portrait between margins of 10 mm
} // namespace

TMag_DostPrint::TMag_DostPrint(ui::Component* owner)
    : ui::Form(owner, "Mag_DostPrint"), Table1(common::WorkSession()) {
    constexpr int w = kDostPrintWidth;
    Table1.Name = "Table1";
    QuickRep1.SetDataSet(&Table1);
    SetCataloguePaper(QuickRep1, "TMag_DostPrint");
    data::DataSet* r = &Table1;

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

    // Column edges: NoMat, NameMat, measure, price, quantity, value.
    static constexpr int e[] = {0, 90, 380, 440, 530, 620, kDostPrintWidth};
    ColumnHeader1.SetHeight(20);
    ColumnHeader1.FrameRef() = report::Frame{true, true, true, true};
    Captions(*this, ColumnHeader1,
             {{"№ Стока", e[0] + 1, 2, e[1] - e[0] - 2},
              {"Наименование", e[1] + 1, 2, e[2] - e[1] - 2},
              {"Мярка", e[2] + 1, 2, e[3] - e[2] - 2},
              {"Цена", e[3] + 1, 2, e[4] - e[3] - 2},
              {"Количество", e[4] + 1, 2, e[5] - e[4] - 2},
              {"Стойност", e[5] + 1, 2, e[6] - e[5] - 2}},
             true);
    DetailBand1.SetHeight(18);
    Fld(NoMat, r, "NoMat", e[0] + 2, 2, e[1] - e[0] - 4);
    Fld(NameMat, r, "NameMat", e[1] + 2, 2, e[2] - e[1] - 4);
    Cap(MeasureName, "", e[2] + 2, 2, e[3] - e[2] - 4);
    Expr(PriceE, "IF(Table1.Amount <> 0, Table1.Value / Table1.Amount, 0)", e[3] + 2, 2,
         e[4] - e[3] - 4);
    Fld(Amount, r, "Amount", e[4] + 2, 2, e[5] - e[4] - 4);
    Fld(Value, r, "Value", e[5] + 2, 2, e[6] - e[5] - 4);
    RightAligned(PriceE);
    RightAligned(Amount);
    RightAligned(Value);
    PriceE.SetMask(SessionMask(MaskKind::Price));
    Amount.SetMask(SessionMask(MaskKind::Quantity));
    Value.SetMask(SessionMask(MaskKind::Amount));

    SummaryBand1.SetHeight(130);
    Captions(*this, SummaryBand1,
             {{"Счетоводител: ................................", 0, 10, 300},
              {"Предал: ................................", 0, 30, 300},
              {"Приел: ................................", 370, 30, 300},
              {"Обща стойност:", 0, 54, 110},
              {"Словом:", 0, 74, 60}});
    Cap(FSchet_Text, "", 300, 10, 300);
    Cap(SUMA, "", 115, 54, 200);
    Cap(Slovom, "", 60, 74, w - 60, 32);
    Slovom.SetWordWrap(true);
    Cap(PelvaLogo, " Pelva v.98W ", w - 90, 112, 90);

    DetailBand1.BeforePrint = [this](report::QRBand&, bool&) {
        const auto it = measures_.find(core::Trim(Table1.FieldByName("Mesure").AsString()));
        MeasureName.SetCaption(it == measures_.end() ? std::string() : it->second);
    };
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
    Table1.Close();
    Table1.SetDatabaseName("Temp");
    Table1.SetTableName(table);
    Table1.Open();
    measures_.clear();
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable("SELECT id, textS_text FROM DBKart.mrka", {}, 1, rows) || !rows)
        return;
    rows->Open();
    for (rows->First(); !rows->Eof(); rows->Next())
        measures_[core::Trim(rows->Fields(0).AsString())] = rows->Fields(1).AsString();
}

} // namespace printing
