// The turnover sheet of a month, row by row.
#include "reports/stock/posting/MonthTurnoverSheet.h"

#include <string>

#include "ledger/posting/TurnoverColumns.h"
#include "platform/core/Error.h"
#include "platform/data/DataSet.h"

namespace stock {

void ComputeTurnoverSheet(data::DataSet& Rows, int Month, bool ZeroOpening) {
    if (Month < 1 || Month > 12)
        throw core::Error("Невалиден месец: " + std::to_string(Month));
    for (int m = 1; m <= 12; ++m)
        for (const char* side : {"DtM", "KtM"})
            if (!Rows.FindField(side + std::to_string(m)))
                throw core::Error(std::string("Липсва поле ") + side + std::to_string(m));
    for (const char* f : {"DtNach", "KtNach"})
        if (!Rows.FindField(f))
            throw core::Error(std::string("Липсва поле ") + f);
    for (Rows.First(); !Rows.Eof(); Rows.Next()) {
        ledger::TurnoverYear year;
        year.Opening = {Rows.FieldByName("DtNach").AsFloat(), Rows.FieldByName("KtNach").AsFloat()};
        for (int m = 1; m <= 12; ++m)
            year.Months[static_cast<std::size_t>(m - 1)] = {
                Rows.FieldByName("DtM" + std::to_string(m)).AsFloat(),
                Rows.FieldByName("KtM" + std::to_string(m)).AsFloat()};
        const ledger::TurnoverColumns c =
            ledger::ComputeTurnoverColumns(year, Month, Month, ZeroOpening);
        Rows.Edit();
        const ledger::TurnoverPair pairs[5] = {c.Nach, c.M1, c.M2, c.M3, c.M4};
        const char* const names[5] = {"Nach", "M1", "M2", "M3", "M4"};
        for (int i = 0; i < 5; ++i) {
            Rows.FieldByName(std::string("Dt") + names[i]).SetAsFloat(pairs[i].Dt);
            Rows.FieldByName(std::string("Kt") + names[i]).SetAsFloat(pairs[i].Kt);
        }
        Rows.Post();
    }
    Rows.First();
}

} // namespace stock
