// The server's ledger computations: the turnover block of an account path and the value of an
// account expression, from the accumulated turnovers of the session firm's arrays.
#pragma once
#include "appserver/BalanceOperations.h"

namespace appserver {

class LedgerOperations : public BalanceOperations {
public:
    explicit LedgerOperations(AppServer& server) : BalanceOperations(server) {}

    // RsOb: the 28 amounts of the block (opening, months 1..12, closing; debit then credit),
    // 224 bytes little-endian. Kol: quantities; Partida: level 2 read as a hierarchy;
    // PoVtoraMiarka: quantities in the second unit. Godina 0: the current year.
    bool OborotAN(const server::CallContext& ctx, const std::string& SmStr, std::string& RsOb,
                  const bool& Kol, const std::int32_t& Godina, const bool& Partida,
                  const bool& PoVtoraMiarka) override;
    // The value of one account expression (0 when it cannot be read), upper-cased unless the
    // firm's setting 1/380/3712/9 is on. ZaGodina 0: the current year.
    double CalcS(const server::CallContext& ctx, const std::string& SmStr,
                 const std::int32_t& Mesec, const std::int32_t& ZaGodina,
                 const bool& SCFL) override;
};

} // namespace appserver
