// TOtchPP_NEW: the cash-flow statement, receipts, payments and the net flow of every line for
// the current and the preceding year (rows of OtcCDS); a zero prints blank, and the page
// footer closes the table with a line on every page up to the signatures.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "platform/data/MemTable.h"
#include "platform/report/TFormR_M.h"

namespace ledger {

class TOtchPP_NEW : public report::TFormR_M {
public:
    explicit TOtchPP_NEW(ui::Component* owner);

    // The rows shown, with the net flows TP_NET and PP_NET added.
    data::MemTable OtcCDS;
    std::string PreviewCaption = "Отчет за паричните потоци";

    report::QRLabel FirmNameL{this, "FirmNameL", &QRBand1};
    report::QRLabel MesGodL{this, "MesGodL", &QRBand1};
    report::QRBand ColumnHeader{this, "ColumnHeader", &R833, report::BandType::ColumnHeader};
    report::QRChildBand ColumnNumbers{this, "ColumnNumbers", &R833, &ColumnHeader};
    report::QRLabel IPotokL{this, "IPotokL", &ColumnHeader};
    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    report::QRDBText IPotok{this, "IPotok", &Detail};
    report::QRBand Closing{this, "Closing", &R833, report::BandType::Summary};
    report::QRLabel ChiefL{this, "ChiefL", &Closing};
    report::QRLabel BossProfL{this, "BossProfL", &Closing};

    // Takes the rows (fields IPotok, TP_IN, TP_OUT, PP_IN, PP_OUT), the firm's data and masks.
    void SetRows(data::DataSet& rows);

private:
    std::array<std::unique_ptr<report::QRLabel>, 8> headings_;
    std::array<std::unique_ptr<report::QRLabel>, 7> numbers_;
    std::array<std::unique_ptr<report::QRDBText>, 6> cells_;
};

} // namespace ledger
