// Syntax, reading and value of account expressions.
#include "ledger/posting/AccountExpr.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "ledger/posting/ArrayTables.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"

namespace ledger {

namespace {

bool IsControl(char32_t c) {
    return std::u32string_view(U"#-@DGKMNS").find(c) != std::u32string_view::npos;
}
bool IsAccountChar(char32_t c) {
    return std::u32string_view(U"%*/0123456789:_").find(c) != std::u32string_view::npos;
}

bool IsFunction(const std::u32string& f) {
    return f.empty() || f == U"S" || f == U"D" || f == U"K" || f == U"SD" || f == U"SK" ||
           f == U"@SD" || f == U"@SK";
}

bool StripFront(std::u32string& s, char32_t c) {
    if (s.empty() || s.front() != c)
        return false;
    s.erase(0, 1);
    return true;
}

std::size_t Count(const std::u32string& s, char32_t c) {
    return static_cast<std::size_t>(std::count(s.begin(), s.end(), c));
}

double Debits(const TurnoverBlock& b, int from, int to) {
    double s = 0;
    for (int i = std::max(from, 0); i <= to && i < 14; ++i)
        s += b.Debit(i);
    return s;
}

double Credits(const TurnoverBlock& b, int from, int to) {
    double s = 0;
    for (int i = std::max(from, 0); i <= to && i < 14; ++i)
        s += b.Credit(i);
    return s;
}

} // namespace

int CheckAccountExprSyntax(std::string_view expr) {
    if (expr.empty())
        return 10;
    std::u32string s = core::ToU32(core::UpperCase(expr));
    for (char32_t c : s)
        if (!IsControl(c) && !IsAccountChar(c))
            return 1;
    StripFront(s, U'-');
    if (s.empty())
        return 10;
    if (Count(s, U'-') > 0)
        return 8;
    if (!s.empty() && s.back() == U'#')
        s.pop_back();
    if (Count(s, U'#') > 0)
        return 9;
    StripFront(s, U'N');
    const bool g = StripFront(s, U'G');
    if (StripFront(s, U'M') && g)
        return 2;
    std::size_t i = 0;
    while (i < s.size() && IsControl(s[i]))
        ++i;
    const std::u32string function = s.substr(0, i);
    const std::u32string account = s.substr(i);
    for (char32_t c : account)
        if (!IsAccountChar(c))
            return 11;
    if (account.empty())
        return 7;
    const std::size_t slashes = Count(account, U'/');
    const bool colon = Count(account, U':') > 0;
    if (slashes > 0 && colon)
        return 3;
    if (slashes > 5)
        return 4;
    if (!IsFunction(function))
        return 6;
    return 0;
}

std::string AccountExprMessage(int code) {
    switch (code) {
    case 1:
        return "Недопустим символ";
    case 2:
        return "Не е възможно да се искат и годишни и месечни данни";
    case 3:
        return "Кореспондиращите сметки не могат да имат аналитични нива";
    case 4:
        return "Повече от 5 аналитични нива";
    case 5:
        return "Повтарящ се символ ':'";
    case 6:
        return "Недопустим начин на получаване";
    case 7:
        return "Липсват сметки";
    case 8:
        return "Знак '-' може да се поставя само отпред";
    case 9:
        return "Знак '#' може да се поставя само отзад";
    case 10:
        return "Необходима е още информация";
    case 11:
        return "Управляващите символи могат да се слагат само отпред";
    default:
        return "";
    }
}

std::optional<AccountExpr> ParseAccountExpr(std::string_view text, bool minusAllowed) {
    std::u32string s = core::ToU32(text);
    if (s.empty())
        return std::nullopt;
    // control characters, then an account character
    std::size_t first = 0;
    while (first < s.size() && IsControl(s[first]))
        ++first;
    if (first == s.size() || !IsAccountChar(s[first]))
        return std::nullopt;
    AccountExpr e;
    if (StripFront(s, U'-'))
        e.Sign = -1;
    if (!minusAllowed && Count(s, U'-') > 0)
        return std::nullopt;
    if (!s.empty() && s.back() == U'#') {
        s.pop_back();
        e.Qty = true;
    }
    if (Count(s, U'#') > 0)
        return std::nullopt;
    e.N = StripFront(s, U'N');
    e.G = StripFront(s, U'G');
    e.M = StripFront(s, U'M');
    if (e.G && e.M)
        return std::nullopt;
    std::size_t i = 0;
    while (i < s.size() && IsControl(s[i]))
        ++i;
    const std::u32string function = s.substr(0, i);
    const std::u32string account = s.substr(i);
    if (!IsFunction(function) || account.empty())
        return std::nullopt;
    e.Function = function.empty() ? "S" : core::FromU32(function);
    const std::size_t slashes = Count(account, U'/');
    const std::size_t colon = account.find(U':');
    if (slashes > 0 && colon != std::u32string::npos)
        return std::nullopt;
    if (slashes > 5)
        return std::nullopt;
    if (slashes > 0) {
        e.Form = ExprForm::Analytic;
        e.Path = core::FromU32(account);
    } else if (colon != std::u32string::npos) {
        e.Form = ExprForm::Correspondent;
        e.Account = core::FromU32(account.substr(0, colon));
        e.KorSm = core::FromU32(account.substr(colon + 1));
    } else {
        e.Form = ExprForm::Synthetic;
        e.Account = core::FromU32(account);
    }
    if (e.Form != ExprForm::Analytic)
        e.Qty = false;
    return e;
}

double EvaluateAccountExpr(const AccountExpr& e, int month, int year, ExprSource& source) {
    const bool analytic = e.Form == ExprForm::Analytic;
    const std::string& f = e.Function;
    const bool plain = !e.N && !e.G && !e.M;
    if (plain && e.Form == ExprForm::Synthetic && (f == "@SD" || f == "@SK")) {
        const double v = source.ExpandedBalance(e.Account, year, month, f == "@SD" ? 1 : 2);
        return e.Sign * (f == "@SD" ? std::max(v, 0.0) : v);
    }
    TurnoverBlock b;
    switch (e.Form) {
    case ExprForm::Synthetic:
        b = source.Synthetic(e.Account, year);
        break;
    case ExprForm::Correspondent:
        b = source.Correspondent(e.Account, e.KorSm, year);
        break;
    case ExprForm::Analytic:
        b = source.Analytic(e.Path, e.Qty, year);
        break;
    }
    int from = 0, to = month;
    if (e.N)
        to = e.G ? 0 : e.M ? month - 1 : month;
    else if (e.G)
        from = 1;
    else if (e.M)
        from = month;
    // analytic balances (plain and N kinds) come rounded, as the balance procedures give them
    const bool rounded = analytic && (plain || e.N) && f != "D" && f != "K";
    const auto round = [&](double v) { return rounded ? source.RoundBalance(e.Qty, v) : v; };
    const double debit = Debits(b, from, to), credit = Credits(b, from, to);
    double v = 0;
    if (e.N) {
        if (f == "@SD" || f == "D")
            v = round(debit);
        else if (f == "@SK" || f == "K")
            v = round(credit);
        else
            v = round(debit - credit);
    } else if (f == "D") {
        v = debit;
    } else if (f == "K") {
        v = credit;
    } else if (f == "@SD") {
        v = std::max(round(debit), 0.0);
    } else if (f == "@SK") {
        v = round(credit);
    } else {
        const double net = round(debit - credit);
        if (f == "SD")
            v = net > 0 ? net : 0;
        else if (f == "SK")
            v = net <= 0 ? -net : 0;
        else
            v = net;
    }
    return e.Sign * v;
}

TurnoverBlock SessionExprSource::Synthetic(const std::string& account, int year) {
    return AccountTurnovers(db_, account, year, belS_);
}

TurnoverBlock SessionExprSource::Correspondent(const std::string& account, const std::string& korSm,
                                               int year) {
    return CorrespondentTurnovers(db_, account, korSm, year, belS_);
}

TurnoverBlock SessionExprSource::Analytic(const std::string& path, bool qty, int year) {
    return AnalyticTurnovers(db_, SplitAccountPath(path), qty, year, false, false);
}

double SessionExprSource::ExpandedBalance(const std::string& account, int year, int month,
                                          int mode) {
    return ExpandedBalanceByAn1(db_, account, year, month, mode);
}

double SessionExprSource::RoundBalance(bool qty, double v) {
    const int d = qty ? qtyDecimals_ : amountDecimals_;
    const double scale = std::pow(10.0, d);
    const double scaled = v * scale;
    // A sum of stored amounts carries float noise far below a unit of the last decimal
    // (7928.630000000019): that is no fraction to round up.
    const double nearest = std::nearbyint(scaled);
    const double noise = std::max(1e-6, std::fabs(scaled) * 1e-12);
    return (std::fabs(scaled - nearest) <= noise ? nearest : std::ceil(scaled)) / scale;
}

double ExpandedBalanceByAn1(data::Session& db, const std::string& account, int year, int month,
                            int mode) {
    std::string debit = "DtNach", credit = "KtNach";
    for (int m = 1; m <= std::min(month, 12); ++m) {
        debit += " + DtM" + std::to_string(m);
        credit += " + KtM" + std::to_string(m);
    }
    std::map<std::string, double> byAn1;
    for (auto array : {DocumentArray::Archive, DocumentArray::Daily}) {
        auto st = db.Db().Prepare("SELECT An1, SUM(" + debit + ") - SUM(" + credit + ") FROM " +
                                  ArrayTable(array, "S_AMS") +
                                  " WHERE Godina = ? AND Smetka = ? AND BelS = 0 GROUP BY An1");
        st.Bind({data::Value(year), data::Value(account)});
        while (st.Step())
            byAn1[st.ColumnValue(0).AsString()] += st.ColumnValue(1).AsFloat();
    }
    double sum = 0;
    for (const auto& [an1, saldo] : byAn1) {
        if (mode == 1 && saldo > 0)
            sum += saldo;
        else if (mode == 2 && saldo < 0)
            sum -= saldo;
    }
    return sum;
}

} // namespace ledger
