// The posting of a sale by an accounting direction.
#include "sales/DirectionPosting.h"

#include "common/ClientSession.h"
#include "common/PostingContext.h"
#include "common/PostingSchemes.h"
#include "documents/DocumentProcedures.h"

namespace sales {

namespace {

// Resolves the account side of a sale by loading account and levels into the session's shared
// posting context, running a scheme or a question on it, and copying the outcome back out. Because
// both sides use that one context, the customer side is copied before the cash side is asked.
constexpr const char* kCashOnly = "20501";
constexpr const char* kCashParam = "205019";
// The parameter account of the cash desk.
constexpr int kCashParamAccount = 50;

// Copies the levels, so a later use of the context does not alter a result already taken.
void ReadLevels(const common::PostingContext& p, std::array<std::string, 5>& an) {
    an = {p.An1, p.An2, p.An3, p.An4, p.An5};
}

} // namespace

bool IsDirectionCashScheme(const std::string& scheme) {
    return scheme == kCashOnly || scheme == kCashParam;
}

DirectionPostingPath ResolveDirectionPosting(const std::string& account, const std::string& scheme,
                                             const std::string& customer, const std::string& number,
                                             const std::string& currency) {
    DirectionPostingPath out;
    auto& p = common::CurrentPostingContext();
    p.Acc = account;
    p.An1 = customer;
    p.An2 = number;
    p.An3 = currency;
    // Levels 4 and 5 are emptied because the context still holds whatever the previous posting
    // left there.
    p.An4.clear();
    p.An5.clear();
    out.Vari = scheme;
    if (IsDirectionCashScheme(scheme)) {
        // For "205019", Vari501 keeps "205019" while Vari becomes "20", the scheme actually
        // resolved below.
        out.Cash = true;
        out.Vari501 = scheme;
        out.Vari = "20";
    }
    std::string res;
    if (out.Vari.empty())
        common::AskPostingMethod(false, res);
    else
        common::ResolvePostingScheme(out.Vari, res);
    out.Smetka = p.Acc;
    ReadLevels(p, out.An);
    if (!out.Cash)
        return out;
    out.CashSmetka = "501";
    // "20501" skips this call and keeps "501".
    if (out.Vari501 == kCashParam)
        documents::GetParamAccountLocal(kCashParamAccount, out.CashSmetka);
    AskAccountLevels(out.CashSmetka, out.CashAn, false);
    return out;
}

void AskAccountLevels(std::string& account, std::array<std::string, 5>& levels, bool askFlag) {
    auto& p = common::CurrentPostingContext();
    p.Acc = account;
    p.An1.clear();
    p.An2.clear();
    p.An3.clear();
    p.An4.clear();
    p.An5.clear();
    std::string asked;
    common::AskPostingMethod(askFlag, asked);
    account = p.Acc;
    ReadLevels(p, levels);
}

} // namespace sales
