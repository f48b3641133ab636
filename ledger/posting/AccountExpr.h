// Account expressions of statement formulas ("-SD411", "G@SK411:702", "411/*/5#"): the syntax
// check with its message numbers, the reading of an expression and its value from turnover
// blocks, shared by the workstation's local mode and the server.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "ledger/posting/Turnovers.h"

namespace data {
class Session;
}

namespace ledger {

// 0 for a valid expression, else the number of its first error (1..11, see the messages).
int CheckAccountExprSyntax(std::string_view expr);
// The message of an error number; "" for another number.
std::string AccountExprMessage(int code);

enum class ExprForm { Synthetic, Correspondent, Analytic };

struct AccountExpr {
    int Sign = 1;
    bool Qty = false;
    bool N = false, G = false, M = false;
    std::string Function; // "S", "D", "K", "SD", "SK", "@SD", "@SK"
    ExprForm Form = ExprForm::Synthetic;
    std::string Account; // synthetic and correspondent forms
    std::string KorSm;   // correspondent form
    std::string Path;    // analytic form
};

// The expression as the evaluation reads it (already upper-cased where it should be); nullopt
// where its value is 0 because it cannot be read. minusAllowed lets a "-" past the first stand.
std::optional<AccountExpr> ParseAccountExpr(std::string_view text, bool minusAllowed);

// Where the turnovers of an expression come from.
class ExprSource {
public:
    virtual ~ExprSource() = default;
    virtual TurnoverBlock Synthetic(const std::string& account, int year) = 0;
    virtual TurnoverBlock Correspondent(const std::string& account, const std::string& korSm,
                                        int year) = 0;
    virtual TurnoverBlock Analytic(const std::string& path, bool qty, int year) = 0;
    // The sum over the level-1 items of the account of their debit (mode 1) or credit (mode 2)
    // balances over the entries 0..month.
    virtual double ExpandedBalance(const std::string& account, int year, int month, int mode) = 0;
    // An analytic balance rounded up by the quantity or amount mask.
    virtual double RoundBalance(bool qty, double v) = 0;
};

// The value of the expression for the month of the year (year already resolved).
double EvaluateAccountExpr(const AccountExpr& e, int month, int year, ExprSource& source);

// The tables of one session (both arrays), rows of kind belS, rounding up to the decimals.
class SessionExprSource : public ExprSource {
public:
    SessionExprSource(data::Session& db, int belS, int amountDecimals, int qtyDecimals)
        : db_(db), belS_(belS), amountDecimals_(amountDecimals), qtyDecimals_(qtyDecimals) {}
    TurnoverBlock Synthetic(const std::string& account, int year) override;
    TurnoverBlock Correspondent(const std::string& account, const std::string& korSm,
                                int year) override;
    TurnoverBlock Analytic(const std::string& path, bool qty, int year) override;
    double ExpandedBalance(const std::string& account, int year, int month, int mode) override;
    double RoundBalance(bool qty, double v) override;

private:
    data::Session& db_;
    int belS_;
    int amountDecimals_, qtyDecimals_;
};

// The expanded balance of the account from the analytic tables of both arrays.
double ExpandedBalanceByAn1(data::Session& db, const std::string& account, int year, int month,
                            int mode);

} // namespace ledger
