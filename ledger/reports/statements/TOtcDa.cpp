// The fixed-assets annex.
#include "ledger/reports/statements/TOtcDa.h"

namespace ledger {

// Describes the fixed-assets annex to AnnexLayout and colours its difference cell row by row.
// Groups name their first and last column by zero-based index, both included: 7 to 13 covers P8 to
// P14, while P7 and P15 stand outside any group.
TOtcDa::TOtcDa(ui::Component* owner)
    : AnnexLayout(owner, "OtcDa", "ЕЛЕМЕНТ No 7.2", "",
                  {{"P1", "1"},
                   {"P2", "2"},
                   {"P3", "3"},
                   {"P4", "(1+2-3)"},
                   {"P5", "5"},
                   {"P6", "6"},
                   {"P7", "7"},
                   {"P8", "8"},
                   {"P9", "9"},
                   {"P10", "10"},
                   {"P11", "(8+9-10)"},
                   {"P12", "12"},
                   {"P13", "13"},
                   {"P14", "(11+12-13)"},
                   {"P15", "(7-14)"}},
                  {{0, 3, "Отчетна стойност на дълготрайните активи:"},
                   {4, 5, "Последваща оценка"},
                   {7, 13, "Амортизация"}},
                  "Разлика",
                  "Забележка: Предприятията, който имат собствени дълготрайни материални активи "
                  "в чужбина, представят отделна справка за всяка страна") {}

// Leaves the colour alone when the layout has no P16 cell or there is no current row to read.
void TOtcDa::BeforeDetail() {
    report::QRDBText* p16 = Cell("P16");
    if (!p16 || !Rows.Active() || Rows.Eof())
        return;
    const bool differs = Rows.FieldByName("P16").AsFloat() != Rows.FieldByName("P15").AsFloat();
    // Black is set explicitly because the cell keeps its colour from the row before.
    p16->FontRef().FontColor = differs ? ui::clRed : ui::clBlack;
}

} // namespace ledger
