// The server's balances and turnovers of account paths, computed from the firm's stored
// turnover rows and journal lines.
#pragma once
#include "appserver/DocumentOperations.h"

namespace appserver {

class BalanceOperations : public DocumentOperations {
public:
    explicit BalanceOperations(AppServer& server) : DocumentOperations(server) {}

    // Debit minus credit of the path's opening and months 1 to Mes of Year (Mes 0: the
    // opening), in values; an empty level matches any code.
    double SaldS(const CallContext& ctx, const std::string& Year, const std::int32_t& Mes,
                 const std::string& Smetka, const std::string& an1, const std::string& an2,
                 const std::string& an3, const std::string& an4, const std::string& an5) override;
    // The same in quantities.
    double SaldK(const CallContext& ctx, const std::string& Year, const std::int32_t& Mes,
                 const std::string& Smetka, const std::string& an1, const std::string& an2,
                 const std::string& an3, const std::string& an4, const std::string& an5) override;
    // The journal lines of the path smet ("411/1/*") in the month of StrData up to that date
    // (the date itself when Vkluch).
    void OborotiKymDataZaMesec(const CallContext& ctx, const std::string& smet,
                               const std::string& StrData, double& KolDt, double& KolKt,
                               double& SumDt, double& SumKt, const bool& Vkluch) override;
};

} // namespace appserver
