// The older VAT return's layouts: header with the firm, period and identifiers, the cells, the
// declaration; the identifier boxes give way to one identifier in BULSTAT mode.
#include "vat/OlderVatReturnLayout.h"

#include <cmath>

#include "common/ClientSession.h"
#include "common/WorkSession.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace vat {

namespace {

// Builds the printed return once, in the constructor, from three tables of cells and the firm's
// texts kept by the session, placing everything by computed coordinates. A running top coordinate
// carries the detail band down from the cells to the declaration and finally gives the band its
// height. The cell values are only bound here by field name, so Table1 has to be opened before
// they can print. Prepare then adjusts the finished layout for the font size and the single
// identifier, reaching the ten boxes through the pointer lists the constructor filled.
struct PrintedCell {
    const char* Cell;
    const char* Section; // opens a section when set
    const char* Caption;
};

// The order here is the print order. Cell serves twice: as the field name in Table1 and, without
// its first two characters, as the printed number, so "K_01" binds field K_01 and prints 01.
const PrintedCell kCells[] = {
    {"K_01", "А.", "Данъчна основа на облагаемите доставки с изключение на износа"},
    {"K_02", nullptr, "Данъчна основа на износа"},
    {"K_03", nullptr, "Данъчна основа на освободените доставки"},
    {"K_31", nullptr, "Начислен данък за облагаемите доставки"},
    {"K_32", nullptr, "Начислен данък в други случаи, предвидени в закона"},
    {"K_30", nullptr, "Всичко начислен ДДС (кл. 31 + кл. 32)"},
    {"K_21", "Б.", "Доставки и внос без право на данъчен кредит или без данък"},
    {"K_22", nullptr, "Доставки и внос с право на пълен данъчен кредит"},
    {"K_23", nullptr, "Доставки и внос с право на частичен данъчен кредит"},
    {"K_24", nullptr, "К= кл. 01 + кл. 02 / кл. 01 + кл. 02 + кл. 03"},
    {"K_41", nullptr, "ДДС с право на пълен данъчен кредит"},
    {"K_42", nullptr, "ДДС с право на частичен данъчен кредит"},
    {"K_40", nullptr, "Общ размер на данъчния кредит"},
    {"K_50", "В.", "ДДС за внасяне"},
    {"K_60", nullptr, "ДДС за възстановяване"},
};
// Printed after the common cells in the monthly form. The caption of K_72 is empty because row
// puts Memo72 in the caption's place.
const PrintedCell kMonthCells[] = {
    {"K_71", "Г.", "Данък за внасяне от кл. 50, приспаднат по чл. 77, ал. 1"},
    {"K_72", nullptr, ""}, // the memo of cell 72
    {"K_80", "Д.", "ДДС за възстановяване по чл. 77, ал. 1, т. 4 или чл. 77, ал. 2"},
};
// Printed in place of the month cells in the annual form, so sections Г and Д hold different cells
// in the two forms.
const PrintedCell kYearCells[] = {
    {"K_51", "Г.", "ДДС за внасяне за годината"},
    {"K_61", nullptr, "ДДС за възстановяване за годината"},
    {"K_52", "Д.", "Годишна корекция: данък за внасяне"},
    {"K_62", nullptr, "Годишна корекция: данък за възстановяване"},
};

} // namespace

OlderVatReturnLayout::OlderVatReturnLayout(ui::Component* owner, std::string name, bool annual)
    : report::TFormR_M(owner, std::move(name)), Table1(common::WorkSession(), "Temp", "R_DDSSpr") {
    Table1.Name = "Table1";
    // The report and the value texts made in row share this one table, so they move through the
    // same record.
    R833.SetDataSet(&Table1);
    R833.Page.PageOrientation = report::Orientation::Portrait;
    const int width = R833.PrintableWidth();
    const common::ClientSession& s = common::CurrentSession();

    // The inherited year and month labels are switched off because this layout prints its own
    // period line through QRLN and QRLK.
    for (report::QRLabel* l : {&QRLabel5, &Year, &QRLabel6, &Mon})
        l->SetEnabled(false);
    QRBand1.SetHeight(244);
    Add(QRBand1, "Head", annual ? "ГОДИШНА" : "Приложение №8 към чл. 89, ал. 1", width - 260, 2,
        260)
        .SetAlignment(ui::TextAlignment::Right);
    QRL.SetCaption("СПРАВКА - ДЕКЛАРАЦИЯ ");
    QRL.SetBounds(0, 18, width, 26);
    Add(QRBand1, "Title2", "ЗА ДАНЪК ВЪРХУ ДОБАВЕНАТА СТОЙНОСТ", 0, 46, width, 18)
        .SetAlignment(ui::TextAlignment::Center);
    Add(QRBand1, "TDNap", "ТД на НАП", 8, 70, 200);
    Add(QRBand1, "VhNo", "Вх. № ...................... / ...................... г.", width - 330,
        70, 330);
    Add(QRBand1, "FirmCap", "A. Наименование и адрес за кореспонденция на регистрираното лице", 8,
        92, width - 16);
    FirmName.SetCaption(s.FirmText("f_text"));
    FirmName.SetBounds(8, 110, width - 16, 20);
    Add(QRBand1, "Addr", s.FirmText("faddr_text"), 8, 132, width - 16);
    Add(QRBand1, "TelCap", "Телeфон:", 8, 150, 60);
    Add(QRBand1, "Tel", s.FirmText("f_tel"), 70, 150, 200);
    Add(QRBand1, "IzhCap", "Изх. №:", 290, 150, 60);
    Add(QRBand1, "Izh", s.FirmText("izhnum"), 352, 150, 160);
    Add(QRBand1, "PeriodCap", "Данъчен период", 8, 174, 110);
    // A year needs one value, so QRLN is disabled and QRLK stands after the word for year. A month
    // prints both ends, QRLN after "от" and QRLK after "до". Only positions are set here, no
    // captions.
    if (annual) {
        Add(QRBand1, "GodCap", "Година", 120, 174, 60);
        QRLN.SetEnabled(false);
        QRLK.SetBounds(184, 174, 100, 16);
    } else {
        Add(QRBand1, "OtCap", "от", 120, 174, 20);
        QRLN.SetBounds(142, 174, 90, 16);
        Add(QRBand1, "DoCap", "до", 240, 174, 20);
        QRLK.SetBounds(262, 174, 90, 16);
    }
    DanCap.SetCaption("Номер от НДР");
    DanCap.SetBounds(8, 204, 110, 16);
    DanFrame.SetBounds(4, 198, 120, 28);
    const std::string dn = s.FirmText("f_dn");
    // Copy counts from 1, hence i + 1. The boxes step by 22: the first frame starts at 128 and the
    // tenth at 128 + 9 * 22 = 326, ending at 348, clear of the БУЛСТАТ caption at 370.
    for (int i = 0; i < 10; ++i) {
        auto box = std::make_unique<report::QRLabel>(this, "DN" + std::to_string(i + 1), &QRBand1);
        box->SetCaption(core::Copy(dn, i + 1, 1));
        box->SetAlignment(ui::TextAlignment::Center);
        box->SetBounds(130 + i * 22, 204, 20, 16);
        auto frame =
            std::make_unique<report::QRShape>(this, "DNF" + std::to_string(i + 1), &QRBand1);
        frame->SetBounds(128 + i * 22, 200, 22, 24);
        // The raw pointers are taken before ownership moves to parts_. They stay valid because
        // moving a unique_ptr leaves the object where it is.
        DanBoxes.push_back(box.get());
        DanBoxFrames.push_back(frame.get());
        parts_.push_back(std::move(box));
        parts_.push_back(std::move(frame));
    }
    BulstCap.SetCaption("БУЛСТАТ");
    BulstCap.SetBounds(370, 204, 70, 16);
    BulstFrame.SetBounds(446, 198, 160, 40);
    BulstNum.SetCaption(s.FirmText("f_bulstat"));
    BulstNum.SetBounds(450, 218, 150, 16);

    int top = 2;
    // Lays out one cell at top and moves top down, so the calls must follow the print order. A
    // plain cell takes 30 units and one that opens a section 50. From top = 2 the heading of K_01
    // lands at 4, the cell itself at 22 and K_02 at 52.
    const auto row = [&](const PrintedCell& c) {
        if (c.Section) {
            Add(Detail, std::string("Sect") + c.Cell, c.Section, 0, top + 2, 40).FontRef().Bold =
                true;
            top += 20;
        }
        // Cell 72 uses the member Memo72 instead of a new label, so its text can be reached from
        // outside. Its number and value are still printed by the lines below.
        if (std::string(c.Cell) == "K_72") {
            Memo72.SetBounds(40, top, width - 200, 30);
            Memo72.SetWordWrap(true);
        } else {
            Add(Detail, std::string("Cap") + c.Cell, c.Caption, 40, top, width - 200, 28)
                .SetWordWrap(true);
        }
        Add(Detail, std::string("No") + c.Cell, std::string(c.Cell).substr(2), 0, top, 30);
        auto v = std::make_unique<report::QRDBText>(this, std::string("Q") + c.Cell, &Detail);
        v->SetDataSet(&Table1);
        v->SetDataField(c.Cell);
        v->SetAlignment(ui::TextAlignment::Right);
        v->SetBounds(width - 140, top, 140, 16);
        // K_24 is a ratio, so it gets eight decimals and neither the session's amount mask nor the
        // tag 999 that the amount cells carry. An empty session mask falls back to two decimals.
        if (std::string(c.Cell) == "K_24") {
            v->SetMask("#,#0.00000000");
        } else {
            v->SetMask(s.AmountMask.empty() ? "0.00" : s.AmountMask);
            v->SetTag(999);
        }
        parts_.push_back(std::move(v));
        top += 30;
    };
    for (const PrintedCell& c : kCells)
        row(c);
    if (annual) {
        for (const PrintedCell& c : kYearCells)
            row(c);
        // No annual row places the memo, so it is disabled to keep it from printing without a
        // position.
        Memo72.SetEnabled(false);
    } else {
        for (const PrintedCell& c : kMonthCells)
            row(c);
    }
    top += 10;
    Add(Detail, "Decl", "Долуподписаният " + s.FirmText("fboss_text"), 0, top, width);
    top += 30;
    Add(Detail, "PrintDate", core::FormatDateTime("dd.mm.yyyy", core::Date()), 0, top, 120);
    Add(Detail, "Prof", s.FirmText("fboss_prof"), 200, top, 200);
    top += 18;
    Add(Detail, "DateCap", "(дата)", 0, top, 120);
    Add(Detail, "ProfCap", "(длъжност)", 200, top, 200);
    Add(Detail, "SignCap", "(подпис и печат)", 440, top, 200);
    // top is now the line of the last captions, which are 16 high, and 22 leaves a margin of 6.
    // Monthly, the 18 cells and 5 headings bring top to 642, the declaration starts at 652, the
    // last line is at 700 and the height becomes 722. A new cell moves all of this by itself.
    Detail.SetHeight(top + 22);

    PelvaLogo.FontRef().FontColor = ui::clWhite;
    PelvaLogo.SetColor(ui::clBlack);
    F_Text.SetCaption(s.FirmText("f_text"));
}

OlderVatReturnLayout::~OlderVatReturnLayout() = default;

report::QRLabel& OlderVatReturnLayout::Add(report::QRBand& band, const std::string& name,
                                           const std::string& caption, int left, int top, int width,
                                           int height) {
    auto l = std::make_unique<report::QRLabel>(this, name, &band);
    l->SetCaption(caption);
    l->SetBounds(left, top, width, height);
    // The reference outlives the move into parts_, since the vector holds pointers and its growth
    // does not relocate the label. Callers use it for alignment, font and wrapping.
    report::QRLabel& ref = *l;
    parts_.push_back(std::move(l));
    return ref;
}

// Works in one direction: nothing here enables the boxes again, so a layout prepared in BULSTAT
// mode stays in it.
void OlderVatReturnLayout::Prepare(bool bulstatMode, const std::string& fontSizeSetting) {
    const std::string size = core::Trim(fontSizeSetting);
    if (!size.empty()) {
        // A text that is no number keeps the layout's size.
        const double v = core::ParseAmount(size);
        // Sizes from 1 to 72 are accepted and the fraction is cut, so 10.9 gives 10 while 0 or 100
        // changes nothing.
        if (std::isfinite(v) && v >= 1 && v <= 72)
            FirmName.FontRef().Size = static_cast<int>(v);
    }
    if (!bulstatMode)
        return;
    for (report::QRLabel* b : DanBoxes)
        b->SetEnabled(false);
    for (report::QRShape* f : DanBoxFrames)
        f->SetEnabled(false);
    DanCap.SetCaption("Идентификационен номер");
    // The tax number's frame and caption move to the place of the BULSTAT frame and take their
    // coordinates from it. With the frame at 446, 198 and 160 wide, the caption goes to 451, 201
    // with a width of 150.
    DanFrame.SetLeft(BulstFrame.Left());
    DanFrame.SetWidth(BulstFrame.Width());
    DanCap.SetLeft(BulstFrame.Left() + 5);
    DanCap.SetTop(BulstFrame.Top() + 3);
    DanCap.SetWidth(BulstFrame.Width() - 10);
    BulstCap.SetEnabled(false);
    BulstFrame.SetEnabled(false);
    // BulstNum is the identifier that remains; it is centred under the moved caption.
    BulstNum.SetAlignment(ui::TextAlignment::Center);
}

} // namespace vat
