// The materials put into products on the server: the operation spravka_VlojeniMat_Gr and the
// build it runs over the production postings of both arrays.
#pragma once
#include <memory>
#include <string>

#include "platform/data/DataForward.h"

namespace server {
class TServerMethods1Registry;
}

namespace stock {

struct MaterialsIntoProductParams {
    std::string From, To; // ISO dates, both days included
    std::string Product;  // a product code or its beginning; "" all
    std::string Group;    // the products' group (Mat.Gr) when no product is given; "" all
    int ProductKind = 1;  // 1 all, 2 finished products, 3 semi-finished products
    bool WithoutLots = false;
    int ReportKind = 1; // 1 by product, 2 one summary by material
};

// The two results: the report's rows (VlMat) and the products' output (TmpVlMat: Izdelie, SDt,
// KDt, one row per product).
struct MaterialsIntoProductRows {
    std::unique_ptr<data::MemTable> Rows, Products;
};

// The lines put against the production account (setting 6/30/311 key 12, "611" when empty) in
// the period: a credit is a material put into the product KorAn3 (VM 0), a debit of the product
// itself is its output, a debit of another article a material taken back from it (VM 1, its
// quantity and value negative). One row per material and product (per material in the summary)
// with the consumed quantity KKt and value SKt, the product's output KDt and SDt, the units of
// both and Kol, the quantity that counts: KKt where the material's unit is the product's.
MaterialsIntoProductRows BuildMaterialsPutIntoProduct(data::Session& db,
                                                      const MaterialsIntoProductParams& p);

void RegisterMaterialsPutIntoProductOperation(server::TServerMethods1Registry& registry);

} // namespace stock
