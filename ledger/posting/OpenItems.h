// The open items of a settlement account: the turnovers of the posting lines grouped by the code
// of one analytic level, with what raised each item, what settled it and what is left.
#pragma once
#include <array>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/data/DataForward.h"
#include "server/api/TServerMethods1Ops.h"

namespace ledger {

struct OpenItemsQuery {
    std::string Account;
    std::array<std::string, 5> Levels; // the codes of the levels above Level narrow the items
    core::DateTime Date;               // lines up to this accounting date
    int Level = 1;                     // 1..5: the level whose codes are the items
};

// Rows Id, Text, zad, pl, ost, OtData, Padej, Smetka, one per code with a remainder: zad the
// turnovers of the side that raises the item (debit for a debit settlement account, credit for a
// credit one), pl the other side, ost = zad - pl; OtData the first document date of the raising
// side and Padej the due date of the invoice of that code ("dd.MM.yyyy", empty when none).
void ListOpenItems(data::Session& db, const OpenItemsQuery& query, data::MemTable& rows);

// Whether the account's lines raise items on the credit side (MS_Raz 2, or a credit-type account
// when MS_Raz does not say).
bool RaisesOnCredit(data::Session& db, const std::string& account);

void RegisterOpenItemOperations(server::TServerMethods1Registry& registry);

} // namespace ledger
