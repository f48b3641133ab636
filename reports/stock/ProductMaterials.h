// The materials put into products (3/312/727, 3/363/362 on TPVlMat; 3/363/359 on the server's
// template): the steps, the build through spravka_VlojeniMat_Gr on either road and the prints.
#pragma once
#include <memory>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/ui/Form.h"

namespace data {
class MemTable;
}

namespace stock {

class TPVlMat;

struct ProductMaterialsParams {
    core::DateTime From, To;
    std::string Product; // a product code or its beginning; "" all
    std::string Group;   // the products' group when no product is given; "" all
    int Vid = 4;         // 4 the layout TPVlMat, 10 the template 3.363.359
    int ProductKind = 1; // 1 all, 2 finished products, 3 semi-finished products
    bool WithoutLots = false;
    int ReportKind = 1; // 1 by product, 2 summary
};

struct ProductMaterialsRows {
    std::unique_ptr<data::MemTable> Rows, Products;
};

// The two results of the server; empty (the message shown) when there is no data or a result
// cannot be read.
ProductMaterialsRows BuildProductMaterialsRows(const ProductMaterialsParams& p);

// The layout filled with the rows and arranged for the report kind.
ui::Owned<TPVlMat> MakeProductMaterialsLayout(const ProductMaterialsParams& p,
                                              ProductMaterialsRows& rows);

// Builds and shows the report; false when nothing was shown.
bool BuildMaterialsPutIntoProduct(const ProductMaterialsParams& p);

// The wizards of 727/362 and of 359.
void ReportMaterialsPutIntoProduct(const std::string& Title);
void ReportMaterialsPutIntoProductSheet(const std::string& Title);

} // namespace stock
