// The route card of an order.
#include "printing/RouteCard.h"

#include <exception>
#include <vector>

#include "common/KartLookup.h"
#include "common/WorkSession.h"
#include "platform/core/Paths.h"
#include "printing/LayoutBuild.h"
#include "printing/LayoutPatterns.h"

namespace printing {

namespace {

// Lays out one report band that holds a full card and, below it, a shorter stub repeating most of
// its values. The constructor binds the two work tables to the report, places every control and
// installs the handlers; the creation handler then loads the two pictures. OpenPrintTables must
// point the tables at a job's print tables before PreviewDocument is called. While the band
// prints, CardBeforePrint either suppresses it for the current row or fills the captions that come
// from the product catalogue instead of a table field.
constexpr int kWidth = 718; // A4 portrait between margins of 10 mm
// Every stub position is an offset from this value, so changing it moves the whole stub. The last
// stub line starts at 300 + 210 = 510, inside the band height of 540 set in the constructor.
constexpr int kStubTop = 300;
constexpr int kGoodsRow = 22;

// Starts with one empty part, so an empty string gives one part, and neighbouring or trailing NULs
// give empty parts: "a", NUL, NUL, "b" becomes "a", "", "b". Empty values thus keep their
// position, which CardBeforePrint relies on when it reads by index.
std::vector<std::string> SplitOnNul(const std::string& s) {
    std::vector<std::string> out(1);
    for (char c : s) {
        if (c == '\0')
            out.emplace_back();
        else
            out.back().push_back(c);
    }
    return out;
}

// The name of a colour or size code; "" for an empty or unknown code.
std::string CodeName(const char* catalogue, const std::string& code) {
    std::string name;
    if (!common::KartNoToName("FBDATA", catalogue, "Text_Text", code, name, true))
        return {};
    return name;
}

void LoadPicture(report::QRImage& image, const char* file) {
    const std::string path = core::IncludeTrailingPathDelimiter(LogoPaths().Program) + file;
    // Cleared before the file is looked for, so a second load after the file has gone does not
    // keep the earlier picture.
    image.Clear();
    if (!core::FileExists(path))
        return;
    try {
        image.LoadFromFile(path);
    } catch (const std::exception&) {
        // A load may fail after it has begun, so the image is emptied again; the exception ends
        // here and form creation goes on.
        image.Clear();
    }
}

} // namespace

TPrnMarshrutnaKarta_Frm::TPrnMarshrutnaKarta_Frm(ui::Component* owner)
    : ui::Form(owner, "PrnMarshrutnaKarta_Frm"), HDtb(common::WorkSession()),
      RPrn(common::WorkSession()) {
    BindPrintTables(QRep, RPrn, "RPrn", HDtb, "HDtb", "TPrnMarshrutnaKarta_Frm");
    data::DataSet* h = &HDtb;
    data::DataSet* r = &RPrn;
    QRBand1.SetHeight(540);

    // The card.
    Fimg.SetBounds(0, 0, 90, 60);
    Fimg.SetStretch(true);
    Captions(*this, QRBand1,
             {{"МАРШРУТНА КАРТА НА ИЗДЕЛИЕ ОТ ВЕЛПАПЕ № ", 100, 0, 360},
              {"7510F0 , Редакция 1, Приложимост - СУК ", 100, 20, 360},
              {"Поръчка №:", 0, 70, 90},
              {"Дата:", 360, 70, 60},
              {"Клиент:", 0, 90, 90},
              {"гр.", 360, 90, 40},
              {"Поръчал:", 0, 110, 90},
              {"Изделие:", 0, 130, 90},
              {"Размери:", 0, 150, 90},
              {"Велпапе/Вълна/Цвят:", 0, 170, 150},
              {"Печат:", 0, 190, 90},
              {"Окомплектовка:", 0, 210, 120},
              {"Броя:", 0, 230, 60},
              {"За дата:", 360, 230, 60},
              {"Палетизиране : ...................", 0, 250, 300},
              {"Фолиране : .......................", 360, 250, 300},
              {"Транспорт : ........................", 0, 270, 300},
              {"Отвори/Дръжки:", 360, 270, 120}},
             true);
    Fld(CardId, r, "Id", 460, 0, 160);
    // Joins the head's number with the row's own: NoDoc "15" and No "2" print as "15-2".
    Expr(OrderNo, "HDtb.NoDoc+'-'+RPrn.No", 90, 70, 260);
    Fld(DateDoc, h, "DateDoc", 420, 70, 150);
    Fld(Nm1, h, "Nm1", 90, 90, 260);
    Fld(Addr1, h, "Addr1", 400, 90, 300);
    Fld(Mol1, h, "Mol1", 90, 110, 260);
    Fld(Text, r, "Text", 90, 130, 600);
    // The labels with an empty caption are filled for each goods row by CardBeforePrint; those
    // ending in _F on the stub get the same text as their _H twins on the card.
    Cap(Size_H, "", 90, 150, 300);
    Cap(EKV_H, "", 150, 170, 300);
    Cap(EngText_H, "", 90, 190, 300);
    Cap(TextAlt_H, "", 120, 210, 300);
    Cap(Color_H, "", 460, 170, 250);
    Fld(Kol1, r, "Kol1", 60, 230, 120);
    Kol1.SetMask("# ###");
    Fld(SrokPl, h, "SrokPl", 420, 230, 150);

    // The stub.
    Captions(*this, QRBand1,
             {{"ИЗДЕЛИЕ ОТ ВЕЛПАПЕ № ", 0, kStubTop, 200},
              {"7510F0 - ОТРЯЗЪК", 360, kStubTop, 200},
              {"Поръчка №:", 0, kStubTop + 20, 90},
              {"Дата:", 360, kStubTop + 20, 60},
              {"Клиент:", 0, kStubTop + 40, 90},
              {"гр.", 360, kStubTop + 40, 40},
              {"Поръчал:", 0, kStubTop + 60, 90},
              {"Изделие:", 0, kStubTop + 80, 90},
              {"Размери:", 0, kStubTop + 100, 90},
              {"Велпапе/Вълна/Цвят:", 0, kStubTop + 120, 150},
              {"Печат:", 0, kStubTop + 140, 90},
              {"Окомплектовка:", 0, kStubTop + 160, 120},
              {"Броя:.................................", 0, kStubTop + 180, 300},
              {"За дата:", 360, kStubTop + 180, 60}});
    Fld(StubId, r, "Id", 200, kStubTop, 150);
    Expr(StubOrderNo, "HDtb.NoDoc+'-'+RPrn.No", 90, kStubTop + 20, 260);
    Fld(StubDateDoc, h, "DateDoc", 420, kStubTop + 20, 150);
    Fld(StubNm1, h, "Nm1", 90, kStubTop + 40, 260);
    Fld(StubAddr1, h, "Addr1", 400, kStubTop + 40, 300);
    Fld(StubMol1, h, "Mol1", 90, kStubTop + 60, 260);
    Fld(StubText, r, "Text", 90, kStubTop + 80, 600);
    Cap(Size_F, "", 90, kStubTop + 100, 300);
    Cap(EKV_F, "", 150, kStubTop + 120, 300);
    Cap(EngText_F, "", 90, kStubTop + 140, 300);
    Cap(TextAlt_F, "", 120, kStubTop + 160, 300);
    Cap(Color_F, "", 460, kStubTop + 120, 250);
    Fld(StubSrokPl, h, "SrokPl", 420, kStubTop + 180, 150);
    // The left edge is 718 - 90 = 628, so the picture ends exactly at the right margin.
    TImg.SetBounds(kWidth - 90, kStubTop + 120, 90, 60);
    TImg.SetStretch(true);
    Cap(FirmLine,
        "РУДОВАСК ООД, с. ...................., тел.: ..........., факс: ..........., "
        "продажби: ...........",
        0, kStubTop + 210, kWidth);

    // The flag is passed by reference, which lets CardBeforePrint refuse the band for a row.
    QRBand1.BeforePrint = [this](report::QRBand&, bool& print) { CardBeforePrint(print); };
    OnCreate = [this](ui::Component&) { FormCreate(); };
    // Closing asks for the form to be freed, so a pointer to it must not be used after that.
    OnClose = [](ui::Component&, ui::CloseAction& action) { action = ui::CloseAction::Free; };
    QRep.OnPreview = [this](report::Report&) { ShowPreview(*this, QRep, PreviewForm::Own, HStr); };
}

void TPrnMarshrutnaKarta_Frm::FormCreate() {
    LoadPicture(Fimg, "Tmp.Bmp");
    LoadPicture(TImg, "Wrr.Bmp");
    Kol1.SetMask("# ###");
}

void TPrnMarshrutnaKarta_Frm::CardBeforePrint(bool& print) {
    int kind = 0;
    try {
        // An empty or non-numeric RowType makes stoi throw and counts as 0, so such a row gets no
        // card.
        kind = std::stoi(FieldTextOrEmpty(RPrn, "RowType"));
    } catch (const std::exception&) {
        kind = 0;
    }
    if (kind != kGoodsRow) {
        print = false;
        return;
    }
    std::string res;
    if (!common::KartNoToName("FBDATA", "Mat", "Text_EngText,EKV,Text_AltText,Color,Size",
                              FieldTextOrEmpty(RPrn, "Id"), res, true))
        return;
    std::vector<std::string> v = SplitOnNul(res);
    // Guarantees that indexes 0 to 4 exist: a result of two parts is padded with three empty ones.
    // The order is that of the field list in the lookup, so v[3] is the colour code and v[4] the
    // size code.
    v.resize(5);
    EngText_H.SetCaption(v[0]);
    EngText_F.SetCaption(v[0]);
    EKV_H.SetCaption(v[1]);
    EKV_F.SetCaption(v[1]);
    TextAlt_H.SetCaption(v[2]);
    TextAlt_F.SetCaption(v[2]);
    // Colour and size arrive as codes and need a second lookup for their names; the other three
    // values print as they come.
    const std::string colour = CodeName("Color", v[3]);
    Color_H.SetCaption(colour);
    Color_F.SetCaption(colour);
    const std::string size = CodeName("Size", v[4]);
    Size_H.SetCaption(size);
    Size_F.SetCaption(size);
}

void TPrnMarshrutnaKarta_Frm::OpenPrintTables(const std::string& headTable,
                                              const std::string& rowsTable) {
    // Both tables are closed before they are renamed, so the same form can be pointed at another
    // job's tables.
    HDtb.Close();
    RPrn.Close();
    HDtb.SetTableName(headTable);
    RPrn.SetTableName(rowsTable);
    HDtb.Open();
    RPrn.Open();
}

bool TPrnMarshrutnaKarta_Frm::PreviewDocument() {
    return PreviewLayout(QRep, "TPrnMarshrutnaKarta_Frm", {{&RPrn, "RowType"}, {&RPrn, "Id"}});
}

} // namespace printing
