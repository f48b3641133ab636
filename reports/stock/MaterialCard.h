// The movement card of a material, goods or product in a warehouse over a period: the steps, the
// rows of each document that moved it (through the card by transactions on either road) and the
// print on TS9SForm710.
#pragma once
#include <memory>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/ui/Form.h"

namespace stock {

class TS9SForm710;
class TS9SForm710Tranz;

// allLots: the article with all its lots "code.lot".
void ReportMaterialCard(const std::string& Caption, bool AllLots);

// The card by transactions: the card's steps with the report subjects and, when the firm keeps
// lots, "Партиди"; printed on TS9SForm710Tranz.
void ReportMaterialCardByTransactions(const std::string& Caption);

struct MaterialCardParams {
    std::string Material, Warehouse;
    int Subject = 1; // 1 materials, 2 goods, 3 finished products
    core::DateTime From, To;
    bool AllLots = false;
    int StornoFilter = 1;     // 1 without reversals, 2 all
    bool WithoutLots = false; // the card by transactions: the lots count as the article
};

// The card filled for the parameters; null (the message shown) when a check stops it.
ui::Owned<TS9SForm710> MakeMaterialCard(const MaterialCardParams& p);

// The card previewed; false when a check stopped it.
bool BuildMaterialCard(const MaterialCardParams& p);

// The card by transactions filled from the rows of BuildMaterialCardByTransactions (the totals
// row NED -1 last); null (the message shown) when there are none.
ui::Owned<TS9SForm710Tranz> MakeMaterialCardByTransactions(const MaterialCardParams& p);

} // namespace stock
