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
    // The value of one account expression (0 when it cannot be read). With SCFL it is
    // upper-cased unless the firm's setting 1/380/3712/9 is on; without it the caller has
    // applied its own letter-case setting and the text is read as sent. ZaGodina 0: the current
    // year. Turnover rows of kind BelS 0, no "-" past the first, the firm's decimals.
    double CalcS(const server::CallContext& ctx, const std::string& SmStr,
                 const std::int32_t& Mesec, const std::int32_t& ZaGodina,
                 const bool& SCFL) override;
    // The same with the kind of rows, the minus rule and the rounding decimals of the caller
    // (below 0: the firm's; at most 8).
    double CalcSEx(const server::CallContext& ctx, const std::string& SmStr,
                   const std::int32_t& Mesec, const std::int32_t& ZaGodina, const bool& SCFL,
                   const std::int32_t& BelS, const bool& MinusAllowed,
                   const std::int32_t& AmountDecimals, const std::int32_t& QtyDecimals) override;
    // Every short position of the document's rows (ledger::FindStockShortages) as rows Skl, ID,
    // Name, Nkol, NalKol; True when there is none.
    bool TestNalichKolAll(const server::CallContext& ctx, const data::Bytes& TstStream,
                          const std::int64_t& TstSize, const std::string& TipoveRec,
                          const std::string& NoFields, const std::string& SData,
                          const std::int32_t& NED, const std::int32_t& RabGodina,
                          data::Bytes& ResStream, std::int64_t& ResSize) override;
    // Needs the right of feature 2/810/631 or the administrator; throws core::Error otherwise.
    std::int32_t SwapMesoGroups(const server::CallContext& ctx, const std::int32_t& Godina,
                                const std::int32_t& Mesec, const std::string& NInf) override;

private:
    double EvalExpr(const server::CallContext& ctx, const std::string& text, int month, int year,
                    bool shared, int belS, bool minusAllowed, int amountDecimals, int qtyDecimals);
};

} // namespace appserver
