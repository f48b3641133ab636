// The cost calculation report of a production account (3/338/3850, 3851): its first page with the
// products and four items, then pages of six items, over the rows of StartCSR.
#pragma once
#include <string>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace production {

// One page of the cost calculation: the first ("CS1RUF", the products and four items) or a
// following one ("CS2RUF", six items); an item column of number 0 prints empty.
class TCS1RUF : public ui::Form {
public:
    TCS1RUF(ui::Component* owner, bool firstPage);

    static constexpr int kFirstItems = 4, kNextItems = 6;

    // Headings and fields of the page's items (0 for an empty column).
    void SetItems(const std::vector<int>& items, const std::vector<std::string>& headings);

    data::MemTable CS1Tb;
    report::Report QRep{this, "QRep"};
    report::QRLabel *GodL = nullptr, *MesL = nullptr, *SmetkaL = nullptr, *TitleL = nullptr;

private:
    struct ItemColumn {
        report::QRLabel* Heading = nullptr;
        report::QRDBText *Ed = nullptr, *Ob = nullptr;
        report::QRExpr *Sum = nullptr, *FirmSum = nullptr;
    };
    std::vector<ItemColumn> columns_;
};

// The item pages as the report prints them: the first four items, then pages of six, the last
// page padded with empty items (0).
std::vector<std::vector<int>> CostCalculationPages(const std::vector<int>& items);

// StartCSR for the year, month, production account and kind, then the pages in previews;
// "Няма  данни за <месец> <година> година" without rows.
void BuildCostCalculationReport(int year, int month, const std::string& account, int kind);

// The account of SmOsnPro, year, month and the confirmation, then the report.
void RunCostPriceCalculationReport(int kind);

void RegisterCostCalculationReport();

} // namespace production
