// The cash books the server builds from the posting lines of the daily and the archive array:
// the leva books of a day and of a period (KasowaKniga2, KasovaKnigaZaPeiod) and the currency
// cash book (SprValKasowaKniga).
#pragma once
#include <string>
#include <vector>

#include "platform/core/DateTime.h"

namespace data {
class MemTable;
class Session;
} // namespace data

namespace server {
class TServerMethods1Registry;
}

namespace cash {

struct CashBookQuery {
    std::string Account;
    // Analytic codes of levels 1, 2, 3 in order; an empty code takes every code of its level.
    std::vector<std::string> Levels;
    core::DateTime From{}, To{};
    bool WithoutReversals = false;
    // Currency book: quantities of the currency (KolDt, KolKt) instead of amounts, and the
    // kind 24 on receipt lines and 25 on payment lines.
    bool Currency = false;
};

// SaldoPrihod or SaldoRazhod carries the opening balance by its side; PrihodDay and RazhodDay
// are the receipts and payments of the lines listed.
struct CashBookFigures {
    double SaldoPrihod = 0, SaldoRazhod = 0, PrihodDay = 0, RazhodDay = 0;
};

// Fills rows (MD_Text, NDoc, Data, StopText, Prihod, Razhod, KWidDoc, NNDoc, Smetka: the
// correspondent path) with one row per posting line of the cash path in the period, ordered by
// date, kind and number. A line with a debit is a receipt, any other line a payment. False when
// there is neither a line nor an opening balance.
bool BuildCashBook(data::Session& db, const CashBookQuery& query, CashBookFigures& figures,
                   data::MemTable& rows);

// The levels the leva books' setting 1/707/7073/1 gives the two codes: none (0), level 1 (1),
// levels 1 and 2 (2, 3); false for another option.
bool LevaCashLevels(int option, const std::string& code1, const std::string& code2,
                    std::vector<std::string>& levels);

void RegisterCashBookOperations(server::TServerMethods1Registry& registry);

} // namespace cash
