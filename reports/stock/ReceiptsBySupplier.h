// The receipts of articles from suppliers (3/312/725): the steps, the build through Spr725 on
// either road and the print on TS9SForm725.
#pragma once
#include <memory>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/ui/Form.h"

namespace data {
class MemTable;
}

namespace stock {

class TS9SForm725;

void ReportReceiptsBySupplier(const std::string& Title);

struct ReceiptsParams {
    core::DateTime From, To;
    std::string Supplier, Warehouse, Material;
    int Language = 1;
    int Kind = 1; // 1 "Обобщена", 2 "Подробна", 3 "Подробна по дати"
};

// The rows Spr725 returns; null (the message shown) when there are none or the answer cannot be
// read.
std::unique_ptr<data::MemTable> BuildReceiptsBySupplierRows(const ReceiptsParams& p);

// The layout filled with the rows and arranged for the kind.
ui::Owned<TS9SForm725> MakeReceiptsBySupplierLayout(const ReceiptsParams& p,
                                                    const data::MemTable& rows);

void BuildReceiptsBySupplier(const ReceiptsParams& p);

} // namespace stock
