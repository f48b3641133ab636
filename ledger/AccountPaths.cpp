// Account paths and the turnover sums of a path.
#include "ledger/AccountPaths.h"

#include "common/ClientSession.h"
#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "platform/core/Error.h"
#include "server/TDataSnapClient_Frm.h"

namespace ledger {

using namespace common;

namespace {

double SideSum(const TurnoverBlock& b, int from, int to, const std::string& side) {
    if (side == "D")
        return SumTurnoverDebits(b, from, to);
    if (side == "K")
        return SumTurnoverCredits(b, from, to);
    return SumTurnoverDebits(b, from, to) - SumTurnoverCredits(b, from, to);
}

TurnoverBlock Load(const std::string& path, bool qty, int year, bool hierAn2 = false,
                   bool belK2 = false) {
    TurnoverBlock b;
    LoadAccountTurnovers(path, b, qty, year, hierAn2, belK2);
    return b;
}

} // namespace

std::string JoinAccountPath(const AccountRecord& Acc) {
    return Acc.Smetka + "/" + Acc.An1 + "/" + Acc.An2 + "/" + Acc.An3 + "/" + Acc.An4 + "/" +
           Acc.An5;
}

std::string MakeAccountPath(const std::string& Acc, const std::string& An1, const std::string& An2,
                            const std::string& An3, const std::string& An4,
                            const std::string& An5) {
    std::string out = Acc;
    for (const std::string* an : {&An1, &An2, &An3, &An4, &An5})
        out += "/" + (an->empty() ? std::string("*") : *an);
    return out;
}

void SplitAccountPath(const std::string& Path, AccountParts& Parts) {
    Parts = ledger::SplitAccountPath(Path);
}

void ClearAccountParts(AccountParts& Parts) {
    for (auto& p : Parts)
        p.clear();
}

void CurrentAccountParts(AccountParts& Parts) {
    ClearAccountParts(Parts);
    const common::PostingContext& posting = common::CurrentPostingContext();
    const std::string* src[] = {&posting.Acc, &posting.An1, &posting.An2,
                                &posting.An3, &posting.An4, &posting.An5};
    for (std::size_t i = 0; i < Parts.size() && !src[i]->empty(); ++i)
        Parts[i] = *src[i];
}

void ReadPathSegment(const std::string& S, int& From, std::string& Res) {
    Res.clear();
    std::size_t i = From < 1 ? 0 : static_cast<std::size_t>(From - 1);
    while (i < S.size() && S[i] != '/')
        Res += S[i++];
    From = static_cast<int>(i) + 1;
}

bool LoadAccountTurnovers(const std::string& AccPath, TurnoverBlock& Block, bool Qty, int Year,
                          bool HierAn2, bool BelK2) {
    Block = TurnoverBlock{};
    const int year = Year == 0 ? common::CurrentSession().WorkYear : Year;
    std::string wire;
    ConnectedServer().OborotAN(AccPath, wire, Qty, year, HierAn2, BelK2);
    Block = ledger::UnpackTurnoverBlock(wire);
    return true;
}

double SumTurnoverDebits(const TurnoverBlock& Block, int From, int To) {
    double s = 0;
    for (int i = std::max(From, 0); i <= To && i < 14; ++i)
        s += Block.Debit(i);
    return s;
}

double SumTurnoverCredits(const TurnoverBlock& Block, int From, int To) {
    double s = 0;
    for (int i = std::max(From, 0); i <= To && i < 14; ++i)
        s += Block.Credit(i);
    return s;
}

double TurnoverSaldoToMonth(const TurnoverBlock& Block, int N) {
    return SumTurnoverDebits(Block, 0, N) - SumTurnoverCredits(Block, 0, N);
}

double SumDebitMonths(const std::string& AccPath, int Start, int End, bool Qty, int Year) {
    return SumTurnoverDebits(Load(AccPath, Qty, Year), Start, End);
}

double SumCreditMonths(const std::string& AccPath, int Start, int End, bool Qty, int Year) {
    return SumTurnoverCredits(Load(AccPath, Qty, Year), Start, End);
}

double AccountSaldoToMonth(const std::string& AccPath, int N, bool Qty, bool HierAn2,
                           const std::string& Side, bool BelK2, int Year) {
    const double v = SideSum(Load(AccPath, Qty, Year, HierAn2, BelK2), 0, N, Side);
    return RoundUpByMask(
        Qty ? common::CurrentSession().QuantityMask : common::CurrentSession().AmountMask, v);
}

double AccountTurnoverForMonth(const std::string& AccPath, int Month, bool Qty,
                               const std::string& Side, int Year) {
    return SideSum(Load(AccPath, Qty, Year), Month, Month, Side);
}

double AccountTurnoverToMonth(const std::string& AccPath, int Count, bool Qty,
                              const std::string& Side, bool BelK2, int Year) {
    return SideSum(Load(AccPath, Qty, Year, false, BelK2), 1, Count, Side);
}

double AccountSaldoForYearMonth(const std::string& AccPath, int Month, int Year, bool Qty) {
    if (Year <= common::CurrentSession().WorkYear)
        return TurnoverSaldoToMonth(Load(AccPath, Qty, Year), Month);
    const double closing =
        TurnoverSaldoToMonth(Load(AccPath, Qty, common::CurrentSession().WorkYear), 12);
    TurnoverBlock next = Load(AccPath, Qty, Year);
    next.V[0] = next.V[1] = 0;
    return closing + TurnoverSaldoToMonth(next, Month);
}

} // namespace ledger
