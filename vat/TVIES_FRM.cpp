// The VIES declaration's layout: the title from the firm data, the columns and the line texts.
#include "vat/TVIES_FRM.h"

#include "common/ClientSession.h"
#include "platform/core/Format.h"
#include "vat/VatFileFields.h"

namespace vat {

namespace {

// Prints the VIES declaration from the rows in RCDS and a few totals passed by the caller. The
// constructor defines RCDS, lays out the bands and takes the declarer's texts from the session.
// The caller then fills RCDS and calls Prepare, which sets the period, the row count, the totals
// and the wording of the year. While printing, the detail band's handler writes the line number
// and the period of the current row.
constexpr int kCaptionWidth = 200;

} // namespace

TVIES_FRM::TVIES_FRM(ui::Component* owner) : VatLayoutBase(owner, "VIES_FRM", true, true) {
    RCDS.Name = "RCDS";
    RCDS.AddFieldDef("Godina", data::FieldType::Integer);
    RCDS.AddFieldDef("Period", data::FieldType::Integer);
    RCDS.AddFieldDef("DanN", data::FieldType::String, 20);
    for (const char* f : {"K3", "DanOsn_3Str", "DanOsn_Chl22"})
        RCDS.AddFieldDef(f, data::FieldType::Float);
    RCDS.CreateDataSet();
    R833.SetDataSet(&RCDS);
    // An empty period prints its declaration with zero totals.
    R833.PrintIfEmpty = true;
    const int width = R833.PrintableWidth();
    // The captions start at 8 and end at 208, so values placed at 216 clear them by 8.
    const int value = kCaptionWidth + 16;
    const common::ClientSession& s = common::CurrentSession();

    for (report::QRLabel* l : {&QRLabel5, &Year, &QRLabel6, &Mon})
        l->SetEnabled(false);
    QRBand1.SetHeight(404);
    QRL.SetCaption("VIES - ДЕКЛАРАЦИЯ ");
    QRL.SetBounds(0, 4, width, 24);
    QRL.SetAlignment(ui::TextAlignment::Center);

    // Ties a caption to the label of its value and to the session item that fills it. Value is a
    // reference to a member of the form, so setting it through this local table changes the
    // printed label.
    struct Line {
        const char* Name;
        const char* Caption;
        report::QRLabel& Value;
        const char* Item;
        int Top;
    };
    const Line lines[] = {
        {"CapVATNom", "ДДС номер:", F_VATNom, "f_dn", 36},
        {"CapName", "Наименование:", F_Name, "f_text", 56},
        {"CapAddr", "Адрес:", F_Addr, "faddr_text", 76},
        {"CapUpalnLice", "Лице, подаващо декларацията:", F_UpalnLice, "fupaln_lice", 104},
        {"CapUpanlEGN", "ЕГН:", F_UpanlEGN, "fupaln_egn", 124},
        {"CapAdrKores", "Адрес за кореспонденция:", F_UpalnLiceAdrKores, "fupaln_adrkores", 144},
        {"CapLiceAddr", "Адрес:", F_UpalnLiceAddr, "fupaln_addr", 164},
        {"CapCity", "Град:", F_UpalnLiceCity, "fupaln_city", 184},
        {"CapPostCode", "Пощенски код:", F_UpalnLicePostCode, "fupaln_postcode", 204},
    };
    for (const Line& l : lines) {
        Label(QRBand1, l.Name, l.Caption, 8, l.Top, kCaptionWidth);
        l.Value.SetCaption(s.FirmText(l.Item));
        l.Value.SetBounds(value, l.Top, width - value, 16);
    }
    // The capacity boxes, each crossed by two lines when it applies.
    const bool representative = s.FirmText("fupaln_vid") == "Представляващ";
    struct Box {
        report::QRShape& Frame;
        report::QRShape& Left;
        report::QRShape& Right;
        const char* Name;
        const char* Caption;
        int X;
        bool Crossed;
    };
    for (const Box& b : {Box{Box1, LD1, RD1, "CapRepr", "Представляващ", 8, representative},
                         Box{Box2, LD2, RD2, "CapProxy", "Пълномощник", 220, !representative}}) {
        b.Frame.SetBounds(b.X, 230, 16, 16);
        // The cross is made of a horizontal and a vertical line laid over the same square as the
        // frame; disabling both leaves the box empty.
        b.Left.SetShape(report::ShapeKind::HorLine);
        b.Left.SetBounds(b.X, 230, 16, 16);
        b.Right.SetShape(report::ShapeKind::VertLine);
        b.Right.SetBounds(b.X, 230, 16, 16);
        b.Left.SetEnabled(b.Crossed);
        b.Right.SetEnabled(b.Crossed);
        Label(QRBand1, b.Name, b.Caption, b.X + 24, 230, 180);
    }
    Label(QRBand1, "CapPeriod", "Период:", 8, 256, kCaptionWidth);
    QRLN.SetBounds(value, 256, 120, 16);
    Label(QRBand1, "CapRN", "Брой редове:", value + 130, 256, 120);
    RNCap.SetBounds(value + 260, 256, 100, 16);
    Label(QRBand1, "Cap01", "01 Данъчна основа - общо в лева", 8, 278, 320);
    KL01.SetBounds(340, 278, 120, 16);
    Label(QRBand1, "Cap17", "17 Данъчна основа на ВОД", 8, 298, 320);
    KL17.SetBounds(340, 298, 120, 16);
    for (report::QRLabel* l : {&KL01, &KL17})
        l->SetAlignment(ui::TextAlignment::Right);
    // Reaches down to 402 of the band's 404, so a longer text needs a larger height for both.
    RazdelV.SetBounds(0, 322, width, 80);
    RazdelV.SetWordWrap(true);
    RazdelV.SetCaption("В. Извършени вътреобщностни доставки на стоки, доставки на стоки като "
                       "посредник в тристранна операция, както и доставка на услуги по чл.21, "
                       "ал.3 и чл.22 - 24 ЗДДС с място на изпълнение територията на друга "
                       "държава членка");

    // The columns: number, VAT number, к3, к4, к5 and the period (к6).
    constexpr int kHeader = 92;
    ColumnHeader.SetHeight(kHeader + 4);
    ColumnHeader.FrameRef().Bottom = true;
    // The services' column takes what the others leave of the width.
    int w[] = {30, 130, 110, 120, 0, 70};
    // The fixed columns take 460 and the five gaps of 8 take 40, so this column gets the width
    // less 500. The last column then starts at the width less 70 and ends exactly at the right
    // edge.
    w[4] = width - (w[0] + w[1] + w[2] + w[3] + w[5]) - 5 * 8;
    int x[6];
    x[0] = 0;
    for (int i = 1; i < 6; ++i)
        x[i] = x[i - 1] + w[i - 1] + 8;
    Label(ColumnHeader, "H1", "№", x[0], 2, w[0], kHeader);
    Label(ColumnHeader, "H2", "ДДС номер на получателя", x[1], 2, w[1], kHeader);
    Label(ColumnHeader, "H3", "Вътреобщностни доставки на стоки (к3)", x[2], 2, w[2], kHeader);
    Label(ColumnHeader, "H4", "Доставки като посредник в тристранна операция (к4)", x[3], 2, w[3],
          kHeader);
    Cell_5Cap.SetBounds(x[4], 2, w[4], kHeader);
    Cell_5Cap.SetWordWrap(true);
    Cell_5Cap.SetCaption("Доставка на услуги по чл.21, ал.3 и чл.22 - 24 ЗДДС с място на "
                         "изпълнение на територията на друга държава членка");
    Label(ColumnHeader, "H6", "Период (к6)", x[5], 2, w[5], kHeader);
    Detail.SetHeight(20);
    RN.SetBounds(x[0], 2, w[0], 16);
    Field(Detail, "QDanN", RCDS, "DanN", x[1], 2, w[1], false);
    Field(Detail, "QK3", RCDS, "K3", x[2], 2, w[2], true);
    Field(Detail, "QDanOsn_3Str", RCDS, "DanOsn_3Str", x[3], 2, w[3], true);
    Field(Detail, "QDanOsn_Chl22", RCDS, "DanOsn_Chl22", x[4], 2, w[4], true);
    DTCap.SetBounds(x[5], 2, w[5], 16);
    // The number and the period aren't bound fields, so they are written from the current row of
    // RCDS before each line prints. The period comes from the row, so it may differ from the one
    // in the heading.
    Detail.BeforePrint = [this](report::QRBand&, bool&) {
        RN.SetCaption(std::to_string(RCDS.RecNo()));
        DTCap.SetCaption(ZeroPadding(RCDS.FieldByName("Period").AsString(), 2) + "/" +
                         RCDS.FieldByName("Godina").AsString());
    };

    Summary.SetHeight(64);
    Deklarator.SetCaption("Долуподписаният " + s.FirmText("fboss_text") + ",    ");
    Deklarator.SetBounds(8, 8, width - 16, 16);
    Label(Summary, "DeklText", "декларирам, че данните в тази декларация са верни и пълни.", 8, 28,
          width - 16);
}

// Call it after RCDS is filled, because the row count is read here. Vod, Chl22 and DS3 are taken
// as given and not checked against the rows.
void TVIES_FRM::Prepare(int YearNo, int Period, double Vod, double Chl22, double DS3) {
    // From 2010 the two texts that cite the articles for services are replaced; for earlier years
    // the constructor's wording stays.
    if (YearNo >= 2010) {
        RazdelV.SetCaption(
            "В. Извършени вътреобщностни доставки на стоки, доставки на стоки като посредник в "
            "тристранна операция, както и доставка\r\nна услуги по чл.21, ал.2 ЗДДС с място на "
            "изпълнение територията на друга държава членка, по които получатели са данъчно "
            "задължени, регистрирани за целите на ДДС лица, в друга държава членка.");
        Cell_5Cap.SetCaption("Доставка на услуги по чл.21, ал.2 ЗДДС, с място на изпълнение "
                             "терито рията на друга държава членка");
    }
    QRLN.SetCaption(ZeroPadding(std::to_string(Period), 2) + "/" + std::to_string(YearNo));
    RNCap.SetCaption(std::to_string(RCDS.RecordCount()));
    const std::string mask = AmountMask();
    // Cell 01 is the sum of the three bases and cell 17 the first alone: 100, 50 and 25 give 175
    // and 100.
    KL01.SetCaption(core::FormatFloat(mask, Vod + Chl22 + DS3));
    KL17.SetCaption(core::FormatFloat(mask, Vod));
}

} // namespace vat
