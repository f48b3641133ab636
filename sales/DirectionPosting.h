// The posting of a sale by an accounting direction: the direction's account resolved by its
// posting scheme for the customer, the document number and the currency, and for a cash scheme
// ("20501", "205019") the cash side the sale is paid into.
#pragma once
#include <array>
#include <string>

namespace sales {

struct DirectionPostingPath {
    // The customer side: account, five levels and the scheme it was posted by.
    std::string Smetka;
    std::array<std::string, 5> An;
    std::string Vari;
    // The cash side, set for a cash scheme only: the scheme the direction gave, the cash account
    // ("501" for "20501", parameter account 50 for "205019") and the levels asked for it.
    bool Cash = false;
    std::string Vari501;
    std::string CashSmetka;
    std::array<std::string, 5> CashAn;
};

// A cash scheme of a direction.
bool IsDirectionCashScheme(const std::string& scheme);

// The levels asked for an account through the session's posting context, the account as the
// asking left it in account; askFlag is handed to the posting method's question.
void AskAccountLevels(std::string& account, std::array<std::string, 5>& levels, bool askFlag);

// Resolves the posting of the direction (account, scheme) through the session's posting context:
// level 1 the customer, 2 the number, 3 the currency. A cash scheme is posted by scheme "20"
// and adds the cash side, whose levels are asked; an empty scheme asks the method. Only the
// direction given counts: an earlier direction's cash side is not kept.
DirectionPostingPath ResolveDirectionPosting(const std::string& account, const std::string& scheme,
                                             const std::string& customer, const std::string& number,
                                             const std::string& currency);

} // namespace sales
