// The turnover sheet layout from the start of the year and for a period.
#include "ledger/reports/registers/TFormR831.h"

#include "platform/core/Version.h"

namespace ledger {

TFormR831::TFormR831(ui::Component* owner)
    : TurnoverSheetLayout(owner, "FormR831",
                          {{{"Салдо в нач. на годината", "SNY"},
                            {"Салдо в нач. на месеца", "SNM"},
                            {"Обороти за месеца", "ObNM"},
                            {"Обороти от нач. на годината", "ObY"},
                            {"Салдо в момента", "SEDay"}}}) {
    QRL.SetCaption("ОБОРОТНА ВЕДОМОСТ ОТ НАЧАЛОТО НА ГОДИНАТА");
    DoMesecL.SetBounds(300, 56, 70, 17);
    MonDo.SetBounds(374, 56, 60, 17);
    Bulstat.SetBounds(R833.PrintableWidth() - 300, 56, 296, 17);
    Bulstat.SetAlignment(ui::TextAlignment::Right);
    DetailLine.SetShape(report::ShapeKind::HorLine);
    DetailLine.SetEnabled(false);
    MakerL.SetCaption("  Orvanteks Ltd.  ");
    Telefon.SetWidth(320);
    MakerL.SetBounds(430, 3, 120, 15);
    PelvaLogo.SetLeft(560);
    QRLabel7.SetEnabled(false);
    PrintedLb.SetCaption("(Ver." + core::VersionText(core::BuiltVersion()) + ")  Printed:");
    PrintedLb.SetAlignment(ui::TextAlignment::Right);
    PrintedLb.SetBounds(R833.PrintableWidth() - 360, 3, 225, 15);
    PrintedLb.SetShrinkFloor(5);
}

void TFormR831::UseExtendedFormat() {
    Detail.SetHeight(40);
    DetailLine.SetEnabled(true);
    DetailLine.SetBounds(0, 37, R833.PrintableWidth() - 5, 1);
    for (auto& a : Amounts)
        a->SetTop(19);
    Sm.SetTop(19);
    Text.SetEnabled(true);
    Text.SetTop(1);
}

void TFormR831::UseHeadings(const std::array<std::string, 9>& texts) {
    QRL.SetCaption(texts[0]);
    QRLabel5.SetCaption(texts[1]);
    QRLabel6.SetCaption(texts[2]);
    AccountL.SetCaption(texts[3]);
    for (std::size_t i = 0; i < Headings.size(); ++i)
        Headings[i]->SetCaption(texts[4 + i]);
}

void TFormR831::UsePeriodHeadings(int from, int to) {
    QRL.SetCaption("ОБОРОТНА ВЕДОМОСТ ЗА ПЕРИОД");
    QRLabel6.SetCaption("От месец:");
    QRLabel6.SetBounds(140, 56, 70, 17);
    Mon.SetCaption(std::to_string(from));
    DoMesecL.SetCaption("До месец:");
    MonDo.SetCaption(std::to_string(to));
    Headings[1]->SetCaption("Обороти от нач. годината");
    Headings[2]->SetCaption("Салдо в началото на периода");
    Headings[3]->SetCaption("Обороти за периода");
    Headings[4]->SetCaption("Салдо в края на периода");
}

} // namespace ledger
