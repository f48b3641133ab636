// The VAT return's print: header with the firm's data and the period, the cells by section with
// the captions of the return's year, and the declaration under them.
#include "vat/TPrnNewSprDDS_Frm.h"

#include "common/ClientSession.h"
#include "vat/VatReturn.h"
#include "vat/VatReturnCaptions.h"

namespace vat {

namespace {

// The texts of the print that changed from 2010 and from 2011.
struct YearText {
    // A key of texts_, which need not be a cell: K_31_32 names the joint caption above the lines
    // of cells 31 and 32.
    const char* Cell;
    // The first return year that takes the text. There is no end year, so the text also holds for
    // later years.
    int FromYear;
    const char* Text;
};
// ApplyYearTexts walks this table downwards and a later match overwrites an earlier one. No key
// occurs twice now; a second text for the same key would have to stand below the older one, with
// the higher year.
constexpr YearText kYearTexts[] = {
    {"K_12", 2010,
     "- данъчна основа на ВОП и данъчна основа на получени дставки по чл.82, ал. 2 - 4 ЗДДС"},
    {"K_22", 2010, "Начислен ДДС за ВОП и за получени доставки по\r\nчл.82, ал. 2 - 4 ЗДДС"},
    {"K_17", 2010,
     "Данъчна основа на доставки на услуги по чл. 21, ал. 2 с място на изпълнение територията "
     "на друга държава членка"},
    {"K_18", 2010,
     "Данъчна основа на доставки по чл.69, ал.2 ЗДДС, вкл. доставките при условие на "
     "дистанционни продажби с място на изпълнение на територията на друга държава членка "
     "както и на доставки като посредник в тристранна операция"},
    {"K_30", 2010,
     "Данъчна основа и данък на получените доставки, ВОП, получените доставки по чл.82, ал. 2 - "
     "4 ЗДДС и вноса без право на данъчен кредит или без данък"},
    {"K_31_32", 2010,
     "Данъчна основа на получените доставки, ВОП, получените доставки по чл.82, ал.2-4 ЗДДС, "
     "вноса, както и данъчна основа на получените доставки, изполвани за извършване на "
     "доставки по чл.69, ал.2 ЗДДС:"},
    {"K_43", 2010, "Годишна корекция по чл.73, ал.8 (+/-)"},
    {"K_80", 2010, "Съгласно чл.92, ал.1 ЗДДС в 30-дневен скрок от подаването на тази декларация"},
    {"K_13", 2011, "Данъчна основа на облагаемите доставки със ставка 7 / 9%"},
    {"K_24", 2011, "Начислен ДДС (7 / 9%)"},
};

// "Cell_12Txt" of "K_12".
std::string TextName(const std::string& cell) {
    // Drops the first two characters, K_, and so needs a name at least that long; substr throws on
    // a shorter one.
    return "Cell_" + cell.substr(2) + "Txt";
}

// The vertical step from one cell line to the next. The caption box is 2 lower than this, which
// keeps neighbouring captions apart.
constexpr int kRow = 26;

} // namespace

// Builds the form from VatReturnCellLayout: the cells are stacked on a chain of bands, and their
// captions and values are registered by cell name for CellText and CellValue. It holds no return
// yet. Before printing, the caller loads one with LoadRecord and passes the return's year to
// ApplyYearTexts.
TPrnNewSprDDS_Frm::TPrnNewSprDDS_Frm(ui::Component* owner)
    : report::TFormR_M(owner, "PrnNewSprDDS_Frm") {
    RTB.Name = "RTB";
    // The same list drives the copy in LoadRecord. The value printables are bound by the cell
    // names of the layout, so a cell added there has to be in this list too.
    for (const std::string& c : VatReturnCells())
        RTB.AddFieldDef(c, data::FieldType::Float);
    RTB.CreateDataSet();
    R833.SetDataSet(&RTB);
    R833.Page.PageOrientation = report::Orientation::Portrait;
    // Measured after the orientation is set, since the right-hand positions below are counted back
    // from this width.
    const int width = R833.PrintableWidth();

    // The title band carries the return's header in place of the base's title.
    for (report::QRLabel* l : {&QRLabel5, &Year, &QRLabel6, &Mon})
        l->SetEnabled(false);
    QRBand1.SetHeight(190);
    Add(QRBand1, "Appendix", "Приложение №13 към чл. 116, ал. 1", width - 260, 2, 260)
        .SetAlignment(ui::TextAlignment::Right);
    QRL.SetCaption("СПРАВКА - ДЕКЛАРАЦИЯ ");
    QRL.SetBounds(0, 18, width, 26);
    Add(QRBand1, "Title2", "ЗА ДАНЪК ВЪРХУ ДОБАВЕНАТА СТОЙНОСТ", 0, 46, width, 18)
        .SetAlignment(ui::TextAlignment::Center);
    Add(QRBand1, "TDNap", "ТД на НАП", 8, 70, 200);
    Add(QRBand1, "FirmCap", "A. Наименование и адрес за кореспонденция на регистрираното лице", 8,
        90, width - 16);
    FirmName.SetBounds(8, 108, width - 16, 16);
    F_Addr.SetBounds(8, 126, width - 16, 16);
    Add(QRBand1, "TelCap", "Телeфон:", 8, 144, 60);
    F_Tel.SetBounds(70, 144, 200, 16);
    Add(QRBand1, "IzhCap", "Изх. №:", 290, 144, 60);
    F_IzhNom.SetBounds(352, 144, 160, 16);
    Add(QRBand1, "PeriodCap", "Данъчен период", 8, 166, 110);
    // Gets just its place here; neither the constructor nor FormCreate gives it a caption.
    QRLN.SetBounds(120, 166, 200, 16);
    Add(QRBand1, "VatNomCap", "ИН по ЗДДС", 330, 166, 80);
    F_VATNom.SetBounds(412, 166, 130, 16);
    Add(QRBand1, "BulstatCap", "ИН", 550, 166, 30);
    F_BULSTAT.SetBounds(582, 166, 130, 16);

    // One line per cell: section headings, number, caption, value.
    // Section А on the detail band, each further section on a child band of its own, so that a
    // page breaks between sections.
    report::QRBand* band = &Detail;
    // The next free offset on the current band. Section 1 starts at 2, so its heading stands at 6,
    // its first cell at 26 and the second at 52.
    int top = 2;
    // 0 means that no section has been opened, so the first heading goes on Detail without a child
    // band.
    int section = 0;
    const std::string mask = common::CurrentSession().AmountMask;
    ui::Font small;
    small.Size = 7;
    for (const VatReturnCellInfo& c : VatReturnCellLayout()) {
        const std::string cell = c.Cell;
        // The layout has to list its cells grouped by section: each change of number closes the
        // current band, and a section coming back later would get another band and heading of the
        // same names.
        if (c.Section != section) {
            if (section != 0) {
                // The height is known once the section's last cell is placed, so it is set on
                // leaving the band.
                band->SetHeight(top + 4);
                // The new band hangs on the previous one, not on Detail, so the sections form a
                // chain in layout order.
                auto child = std::make_unique<report::QRChildBand>(
                    this, "SectionBand" + std::to_string(c.Section), &R833, band);
                band = child.get();
                bands_.push_back(std::move(child));
                top = 2;
            }
            section = c.Section;
            const char* titles[] = {"Раздел А: Данни за начислен данък върху добавената стойност",
                                    "Раздел Б: Данни за упражнено право на данъчен кредит",
                                    "Раздел В: Резултат за периода", "Раздел Г: ДДС за внасяне",
                                    "Раздел Д: ДДС, подлежащ на възстановяване"};
            // Section numbers have to run from 1 to 5, because the number less one indexes the
            // five titles.
            auto& h = Add(*band, "Section" + std::to_string(section), titles[section - 1], 0,
                          top + 4, width, 16);
            h.FontRef().Bold = true;
            top += 24;
        }
        // Cell 31 is preceded by a caption shared with cell 32. It has no number or value of its
        // own and takes 30 units before the line of cell 31.
        if (cell == "K_31") {
            auto& pair = Add(*band, "Cell_31_32Txt",
                             "Данъчна основа на получените доставки, ВОП и вноса:", 40, top,
                             width - 180, 28);
            pair.SetWordWrap(true);
            pair.SetShrinkFloor(5);
            pair.SetFont(small);
            texts_["K_31_32"] = &pair;
            top += 30;
        }
        Add(*band, "No" + cell.substr(2), cell.substr(2), 0, top, 30)
            .SetAlignment(ui::TextAlignment::Center);
        auto& t = Add(*band, TextName(cell), c.Caption, 40, top, width - 180, kRow - 2);
        t.SetWordWrap(true);
        t.SetFont(small);
        t.SetShrinkFloor(5);
        // The maps hold plain pointers; parts_ owns the printables and keeps them for the life of
        // the form.
        texts_[cell] = &t;
        auto v = std::make_unique<report::QRDBText>(this, "Val" + cell.substr(2), band);
        v->SetDataSet(&RTB);
        v->SetDataField(cell);
        v->SetBounds(width - 130, top, 130, 16);
        v->SetAlignment(ui::TextAlignment::Right);
        // K_33 is left without the amount mask and the tag, so it isn't formatted as an amount.
        if (cell != "K_33") {
            // A session without an amount mask falls back to two decimals.
            v->SetMask(mask.empty() ? "0.00" : mask);
            v->SetTag(999); // the report's amount mask
        }
        values_[cell] = v.get();
        parts_.push_back(std::move(v));
        top += kRow;
    }
    // The loop sets a height when the next section begins, so the last band gets its height here.
    band->SetHeight(top + 4);

    Summary.SetHeight(130);
    Deklariram.SetBounds(0, 6, width, 16);
    Add(Summary, "Decl1",
        "Представлявам лицето, посочено в кл.А, и посочената в този формуляр информация е вярна "
        "и точна.",
        0, 24, width, 16);
    Add(Summary, "Decl2", " са налице обстоятелства по чл.92, ал. 3 и 4 ЗДДС", 0, 42, width);
    Add(Summary, "Decl3", "Известно ми е , че за неверни данни нося отговорност по чл. 313 НК", 0,
        60, width);
    Add(Summary, "DateCap", "Дата на съставяне:", 0, 90, 130);
    Add(Summary, "ProfCap", "Длъжност:", 240, 90, 80);
    FBoss_prof.SetBounds(322, 90, 200, 16);
    Add(Summary, "SignCap", "Подпис и печат:", 540, 90, 130);

    // The product label white on black.
    PelvaLogo.FontRef().FontColor = ui::clWhite;
    PelvaLogo.SetColor(ui::clBlack);
    FormCreate();
}

TPrnNewSprDDS_Frm::~TPrnNewSprDDS_Frm() = default;

report::QRLabel& TPrnNewSprDDS_Frm::Add(report::QRBand& band, const std::string& name,
                                        const std::string& caption, int left, int top, int width,
                                        int height) {
    auto l = std::make_unique<report::QRLabel>(this, name, &band);
    l->SetCaption(caption);
    l->SetBounds(left, top, width, height);
    report::QRLabel& ref = *l;
    // The vector owns the label through a pointer. The label itself stays where it is when the
    // vector grows, so the returned reference remains valid.
    parts_.push_back(std::move(l));
    return ref;
}

// Takes a cell name or K_31_32; an unknown key makes at() throw std::out_of_range.
report::QRLabel& TPrnNewSprDDS_Frm::CellText(const std::string& cell) {
    return *texts_.at(cell);
}

// K_31_32 is no key here, since the joint caption has no value; at() throws for it.
report::QRDBText& TPrnNewSprDDS_Frm::CellValue(const std::string& cell) {
    return *values_.at(cell);
}

// Reads the session when called, and the constructor calls it, so the firm's data has to be in the
// session before the form is created. A later change shows after another call.
void TPrnNewSprDDS_Frm::FormCreate() {
    const common::ClientSession& s = common::CurrentSession();
    F_Text.SetCaption(s.FirmText("f_text"));
    FirmName.SetCaption(s.FirmText("f_text"));
    F_Addr.SetCaption(s.FirmText("faddr_text"));
    F_Tel.SetCaption(s.FirmText("f_tel"));
    F_IzhNom.SetCaption(s.FirmText("izhnum"));
    F_VATNom.SetCaption(s.FirmText("f_dn"));
    F_BULSTAT.SetCaption(s.FirmText("f_bulstat"));
    Deklariram.SetCaption("Долуподписаният  " + s.FirmText("fboss_text") + ", декларирам, че");
    FBoss_prof.SetCaption(s.FirmText("fboss_prof"));
}

// RTB is emptied first, so repeated calls still leave one row and the detail prints once. TB has
// to stand on the wanted row and have a field for each name in VatReturnCells; its position isn't
// moved.
void TPrnNewSprDDS_Frm::LoadRecord(data::DataSet& TB) {
    RTB.EmptyDataSet();
    RTB.Append();
    for (const std::string& c : VatReturnCells())
        RTB.FieldByName(c).SetAsFloat(TB.FieldByName(c).AsFloat());
    RTB.Post();
}

// The entries add up: 2009 changes nothing, 2010 takes the texts marked 2010, and 2011 or later
// takes those and the two marked 2011. Cells without a matching entry keep the caption from the
// layout.
void TPrnNewSprDDS_Frm::ApplyYearTexts(int Year) {
    for (const YearText& t : kYearTexts)
        if (Year >= t.FromYear)
            CellText(t.Cell).SetCaption(t.Text);
}

} // namespace vat
