// The warehouse paper of the production documents.
#include "printing/ProductionLayouts.h"

#include "common/WorkSession.h"
#include "platform/data/TableHelpers.h"
#include "printing/LayoutBuild.h"
#include "printing/LayoutPatterns.h"

namespace printing {

namespace {

// Lays out the warehouse paper and makes the work table it prints from. The constructor ties the
// report to table ZGP of Temp, places title, column headings, row fields and signature lines, and
// wires the preview. The table comes from CreateTable, and its rows and the labels left empty
// here, such as NDocL and PredalL, have to be filled from outside before PreviewDocument, because
// the report reads ZGP when it runs.
constexpr int kZgpWidth = 718; // A4 portrait between margins of 10 mm

} // namespace

TZGPRUF::TZGPRUF(ui::Component* owner) : ui::Form(owner, "ZGPRUF"), ZGPTb(common::WorkSession()) {
    SetCaption("Заскладяване на готова продукция");
    ZGPTb.Name = "ZGPTb";
    ZGPTb.SetDatabaseName("Temp");
    ZGPTb.SetTableName("ZGP");
    ZGPQR.SetDataSet(&ZGPTb);
    SetCataloguePaper(ZGPQR, "TZGPRUF");

    Title.SetHeight(70);
    Cap(TitleL, "Складова разписка за готова продукция", 0, 4, kZgpWidth, 18, true);
    TitleL.SetAlignment(ui::TextAlignment::Center);
    Captions(*this, Title, {{"№ ", 200, 28, 30}, {"дата:", 400, 28, 40}});
    Cap(NDocL, "", 230, 28, 160);
    Cap(DateL, "", 440, 28, 120);
    Cap(F_Text, "", 0, 48, 400);

    // Column edges: NoRed, MatID, MatName, Mqrka, Kol, Cena, Stojn.
    static constexpr int e[] = {0, 40, 130, 390, 450, 540, 620, kZgpWidth};
    Columns.SetHeight(20);
    Columns.FrameRef() = report::Frame{true, true, true, true};
    // The same edges go to the headings here and to ColumnFields below, so a heading stays over
    // its field. Eight edges make seven columns: Kol runs from 450 to 540, which is 90 wide.
    // Changing one edge moves heading and data together.
    ColumnCaptions(*this, Columns, e,
                   {"№", "Шифър", "Наименование", "Мярка", "Количество", "Цена", "Стойност"}, true);
    Detail.SetHeight(18);
    data::DataSet* r = &ZGPTb;
    ColumnFields(r, e, 0,
                 {{&NoRed, "NoRed"},
                  {&MatID, "MatID"},
                  {&MatName, "MatName"},
                  {&Mqrka, "Mqrka"},
                  {&Kol, "Kol"},
                  {&Cena, "Cena"},
                  {&Stojn, "Stojn"}});
    Kol.SetMask(SessionMask(MaskKind::Quantity));
    Cena.SetMask(SessionMask(MaskKind::Price));
    Stojn.SetMask(SessionMask(MaskKind::Amount));
    for (report::QRDBText* t : {&Kol, &Cena, &Stojn})
        RightAligned(*t);
    // A long code, name or unit wraps in its column and the row grows with it.
    for (report::QRDBText* t : {&MatID, &MatName, &Mqrka})
        WrapInRow(*t);
    ShrinkTexts(Detail);

    Summary.SetHeight(110);
    Captions(*this, Summary,
             {{"Предал :", 0, 8, 70},
              {"подпис............................", 400, 8, 220},
              {"Склад:", 0, 28, 70},
              {"Склад :", 0, 48, 70},
              {"Получил :", 0, 68, 70},
              {"подпис............................", 400, 68, 220}});
    Cap(PredalL, "", 70, 8, 320);
    Cap(ZvenoPredalL, "", 70, 28, 320);
    Cap(SkladPredalL, "", 70, 48, 320);
    Cap(PoluchilL, "", 70, 68, 320);
    // Both labels are placed back from the right edge: 718 - 90 = 628 with a width of 90 ends
    // exactly at 718, and the next one starts at 488 and ends at 618, so they do not overlap.
    Cap(PelvaLogo, " Pelva v.98W ", kZgpWidth - 90, 90, 90);
    Cap(MakerL, "  TIRVASOL  Ltd.  ", kZgpWidth - 230, 90, 130);
    Printed.SetText("Printed ");
    Printed.SetData(report::SysDataKind::DateTime);
    Printed.SetBounds(0, 90, 200, 16);

    OnCreate = [this](ui::Component&) {
        SetProductLabels(ZGPQR);
        SetFirmCaptions(ZGPQR);
    };
    ZGPQR.OnPreview = [this](report::Report&) { ShowPreview(*this, ZGPQR, PreviewForm::Shared); };
}

bool TZGPRUF::CreateTable() {
    // The table is closed and its old definitions are cleared first, since a second call would
    // otherwise define the same fields twice.
    ZGPTb.Close();
    ZGPTb.FieldDefs().clear();
    ZGPTb.AddFieldDef("NoRed", data::FieldType::Integer);
    for (const char* f : {"MatID", "MatName", "Mqrka"})
        ZGPTb.AddFieldDef(f, data::FieldType::String, 255);
    for (const char* f : {"Kol", "Cena", "Stojn"})
        ZGPTb.AddFieldDef(f, data::FieldType::Float);
    ZGPTb.CreateTable();
    return data::TryOpenDataSet(ZGPTb);
}

bool TZGPRUF::PreviewDocument(const std::string& title) {
    ZGPQR.ReportTitle = title;
    return PreviewLayout(ZGPQR, "TZGPRUF");
}

} // namespace printing
