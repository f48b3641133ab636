// TPrnConsystency: the print of the turnover check: per account the debit and credit turnovers
// of the journal, the analytic table and (for values) the trial balance, disagreeing accounts in
// red and recorded in the work table DemagedSM for the repair window.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/data/DataForward.h"
#include "platform/data/MemTable.h"
#include "platform/report/TFormR_M.h"

namespace ledger {

class TPrnConsystency : public report::TFormR_M {
public:
    explicit TPrnConsystency(ui::Component* owner);

    bool KolFl = false; // quantities; values otherwise
    bool DifFl = false; // only the disagreeing accounts
    int DGod = 0, DOtMes = 1, DDoMes = 1;

    // Smetka, ms_text, Hdt, AnDt, ObDt, HKt, AnKt, ObKt and Bad (the account disagrees).
    data::MemTable Qr;
    report::QRLabel PerCap{this, "PerCap", &QRBand1};
    report::QRLabel Arh{this, "Arh", &QRBand2};
    report::QRBand ColumnHeader{this, "ColumnHeader", &R833, report::BandType::ColumnHeader};
    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    report::QRBand Summary{this, "Summary", &R833, report::BandType::Summary};

    // Reads hron, an and oborotna of Temp and the accounts' names, and appends each
    // disagreeing account to Temp's DemagedSM; the number of rows listed.
    int Open(data::Session& Temp);

private:
    void DetailBeforePrint(report::QRBand& band, bool& print);
    std::vector<std::unique_ptr<report::QRPrintable>> items_;
    std::vector<report::QRCustomLabel*> cells_, trialBalance_;
};

struct ConsistencyPrint {
    bool Quantities = false;
    bool OnlyDifferences = false;
    int Year = 0, MonthFrom = 1, MonthTo = 1;
    std::string Period;
};

// Previews the print; false (nothing shown) when the journal has no account to list.
bool PreviewConsistency(data::Session& Temp, const ConsistencyPrint& print);

// The names of the chart of accounts (Ms_id → Ms_Text), read from the server.
std::string AccountNamesSql();

} // namespace ledger
