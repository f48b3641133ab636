// The Intrastat declaration sheets' page: fixed texts, boxes and the values the print sets.
#include "vat/IntrastatSheetLayout.h"

#include <utility>

#include "vat/IntrastatAgencyContacts.h"
#include "vat/IntrastatReportData.h"

namespace vat {

namespace {

// Builds the declaration page in code, on a single title band, and later fills in the parts that
// change. The constructor sets up the page, then places fixed texts through Caption, frames
// through Box and the value labels through PlaceValue, which turns on word wrap for labels higher
// than 16. Fixed parts are created on the heap and kept in parts_, while the value labels are
// members that the print sets by name. SetThirdParty and SetAgencyContacts spread their structs
// over those labels and have to run before the preview.
void PlaceValue(report::QRCustomLabel& l, int left, int top, int width, int height = 16) {
    l.SetBounds(left, top, width, height);
    l.SetWordWrap(height > 16);
}

} // namespace

// Both flows share this layout; arrivals changes only the form's caption and the large flow
// heading.
IntrastatSheetLayout::IntrastatSheetLayout(ui::Component* owner, std::string name, bool arrivals)
    : ui::Form(owner, std::move(name)) {
    SetCaption(arrivals ? "Декларация на Пристигане" : "Декларация на Изпращанията");
    QuickRep1.Page.Paper = report::PaperSize::A4;
    QuickRep1.Page.PageOrientation = report::Orientation::Landscape;
    QuickRep1.ReportUnits = report::Units::MM;
    QuickRep1.Page.TopMargin = QuickRep1.Page.BottomMargin = 10;
    QuickRep1.Page.LeftMargin = QuickRep1.Page.RightMargin = 10;
    // The values are captions and not records, so the report must print without any rows.
    QuickRep1.PrintIfEmpty = true;

    // Read after the paper, orientation and margins are set, because the usable width follows from
    // them and the positions on the right are counted from it.
    const int w = QuickRep1.PrintableWidth();
    // Leaves a gap of 20 between the two party boxes: with w = 1000 each is 490 wide, the left one
    // ends at 490 and the right one starts at w - half = 510.
    const int half = w / 2 - 10;
    // Has to hold the whole sheet: the lowest row starts at 548 and is 16 high, so it ends at 564.
    TitleBand.SetHeight(580);

    ui::Font bold;
    bold.Bold = true;
    Caption("Ministry", "МИНИСТЕРСТВО НА ФИНАНСИТЕ", 0, 0, 480).SetFont(bold);
    Caption("Agency", "НАЦИОНАЛНА АГЕНЦИЯ ЗА ПРИХОДИТЕ", 0, 18, 480).SetFont(bold);
    Caption("Directorate", "Дирекция \"Интрастат\"", 0, 36, 480);
    // The tops of these four are only a start; SetAgencyContacts sets them again once the texts
    // are known.
    PlaceValue(AgencyAddress, 0, 56, 480);
    PlaceValue(AgencyPhones, 0, 74, 480);
    PlaceValue(AgencyFax, 0, 92, 480);
    PlaceValue(AgencyEmail, 0, 110, 480);

    // The period block takes the last 400 units: captions 180 wide, values from 190 to 390, which
    // leaves 10 free at the edge.
    const int right = w - 400;
    Caption("PeriodCap", "Референтен период:", right, 0, 200).SetFont(bold);
    Caption("GodCap", "Година:", right, 20, 180);
    PlaceValue(LGod, right + 190, 20, 200);
    Caption("MesCap", "Месец:", right, 40, 180);
    PlaceValue(LMes, right + 190, 40, 200);
    Caption("KindCap", "Тип на декларацията:", right, 60, 180);
    PlaceValue(LTD, right + 190, 60, 200);
    Caption("CountCap", "Общ брой на записите:", right, 90, 180);
    PlaceValue(Broi, right + 190, 90, 200);

    // The frame is centred on the page, and the flow's name below sits 4 units inside it on the
    // left and right.
    Box("FlowFrame", w / 2 - 150, 136, 300, 40);
    ui::Font flowFont;
    flowFont.Bold = true;
    flowFont.Size = 14;
    report::QRLabel& flow =
        Caption("Flow", arrivals ? "ПРИСТИГАНИЯ" : "ИЗПРАЩАНИЯ", w / 2 - 146, 144, 292, 24);
    flow.SetFont(flowFont);
    flow.SetAlignment(ui::TextAlignment::Center);
    Caption("Decl1", "Декларация за търговията със стоки със страните-членки на", 0, 186, w)
        .SetAlignment(ui::TextAlignment::Center);
    Caption("Decl2", "Европейския съюз", 0, 204, w).SetAlignment(ui::TextAlignment::Center);

    // The declaring firm (left) and the third declaring party (right).
    const auto party = [&](const char* prefix, int left, const char* heading, const char* nameCap,
                           report::QRLabel& number, report::QRLabel& personal,
                           report::QRLabel& title) {
        // The prefix keeps the names of the parts apart, since the same texts and frame are made
        // once for each party.
        const std::string p = prefix;
        Box(p + "Frame", left, 236, half, 180);
        report::QRLabel& head = Caption(p + "Head", heading, left + 8, 242, half - 16);
        head.SetAlignment(ui::TextAlignment::Center);
        head.SetFont(bold);
        Caption(p + "BulCap", "БУЛСТАТ/ЕИК*", left + 8, 268, 160);
        // Starting at 176 with a width of half - 184, the value ends 8 units before the right side
        // of the frame, matching the indent on the left.
        PlaceValue(number, left + 176, 268, half - 184);
        Caption(p + "EgnCap", "ЕГН/ ЛНЧ/ СНН*", left + 8, 292, 160);
        PlaceValue(personal, left + 176, 292, half - 184);
        Caption(p + "NameCap", nameCap, left + 8, 318, half - 16);
        // The height of 36 switches on word wrap, so a long name can run on to a second line.
        PlaceValue(title, left + 8, 338, half - 16, 36);
    };
    party("Firm", 0, "ИНТРАСТАТ ОПЕРАТОР",
          "Наименование (фирма)/ имена на Интрастат оператор:", F_BULSTAT, F_EGN, F_Text);
    // Belongs to the operator's box alone, in the free strip under the name: 392 to 408, with the
    // frame ending at 416.
    Caption("Note", "* Което е подходящо", 8, 392, half - 16);
    party("Third", w - half, "ТРЕТА ДЕКЛАРИРАЩА СТРАНА",
          "Наименование (фирма)/ имена на третата декларираща страна:", Bulstat, EGN, Text_Text);

    Caption("SStCap", "Обща сума на декларирани стойности:", 0, 440, 460);
    PlaceValue(SSt, 470, 440, 200);
    Caption("SStatStCap", "Обща сума на декларирани статистически стойности:", 0, 464, 460);
    PlaceValue(SStatSt, 470, 464, 200);
    Caption("LiceCap", "Трите имена на лицето, изготвило Интрастат декларацията:", 0, 488, 460);
    PlaceValue(Lice, 470, 488, w - 470);
    Caption("TelCap", "Телефон на лицето, изготвило Интрастат декларацията:", 0, 512, 460);
    PlaceValue(Tel, 470, 512, w - 470);
    Caption("DateCap", "Дата:", 0, 548, 60);
    // The date is supplied by the report itself, so the print code has no value to set here.
    PrintDate.SetData(report::SysDataKind::Date);
    PlaceValue(PrintDate, 64, 548, 140);
    Caption("SignCap", "Подпис и печат:", 600, 548, 160);
}

IntrastatSheetLayout::~IntrastatSheetLayout() = default;

void IntrastatSheetLayout::SetThirdParty(const IntrastatThirdParty& party) {
    // One stored number serves both kinds of party: Flag 0 prints it as БУЛСТАТ/ЕИК, any other
    // value as ЕГН. The other label is cleared, so only one of the two is ever filled.
    const bool company = party.Flag == 0;
    Bulstat.SetCaption(company ? party.Bulstat : std::string());
    EGN.SetCaption(company ? std::string() : party.Bulstat);
    Text_Text.SetCaption(party.Name);
    Lice.SetCaption(party.Person);
    Tel.SetCaption(party.Phone);
}

void IntrastatSheetLayout::SetAgencyContacts(const IntrastatAgencyContacts& lines) {
    // The filled lines follow each other under the directorate.
    int top = 56;
    for (auto [label, text] :
         {std::pair{&AgencyAddress, &lines.Address}, std::pair{&AgencyPhones, &lines.Phones},
          std::pair{&AgencyFax, &lines.Fax}, std::pair{&AgencyEmail, &lines.Email}}) {
        label->SetCaption(*text);
        label->SetTop(top);
        // An empty line doesn't move the position, so the next one takes its place. Without
        // telephones the address stays at 56, the fax comes to 74 and the e-mail to 92.
        if (!text->empty())
            top += 18;
    }
}

// Makes a fixed text on the title band and returns it so that the caller can set its font or
// alignment. The form keeps ownership through parts_.
report::QRLabel& IntrastatSheetLayout::Caption(const std::string& name, const std::string& text,
                                               int left, int top, int width, int height) {
    auto l = std::make_unique<report::QRLabel>(this, name, &TitleBand);
    l->SetCaption(text);
    PlaceValue(*l, left, top, width, height);
    // Taken before the move, which empties l. The label itself stays where it is on the heap, so
    // the reference holds even when parts_ grows.
    report::QRLabel& ref = *l;
    parts_.push_back(std::move(l));
    return ref;
}

// Makes a rectangle in the same way as Caption makes a text, and parts_ owns it too.
report::QRShape& IntrastatSheetLayout::Box(const std::string& name, int left, int top, int width,
                                           int height) {
    auto s = std::make_unique<report::QRShape>(this, name, &TitleBand);
    s->SetShape(report::ShapeKind::Rectangle);
    s->SetBounds(left, top, width, height);
    report::QRShape& ref = *s;
    parts_.push_back(std::move(s));
    return ref;
}

} // namespace vat
