// The line dialog of the transfer by contract and unit: the article of the document's kind, its
// posting on the source unit and contract, and the stock of that path less what the document's
// other lines take.
#pragma once
#include <string>

#include "warehouse/transfers/TPremKlonFormRed.h"

namespace warehouse {

class TPremDZFormRed : public TPremKlonFormRed {
public:
    explicit TPremDZFormRed(ui::Component* owner);

    // The document's source unit (FKlon holds its source contract).
    std::string FUnit;

protected:
    void MissingCode() override;
    bool FindArticle(const std::string& code, std::string& name, std::string& unit) override;
    void TakeKindAndStock(const std::string& code) override;
    void PostingLevels() override;
};

} // namespace warehouse
