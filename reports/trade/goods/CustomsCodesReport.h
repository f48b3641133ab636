// The articles by customs code (3/306/3065) and the finished products sold without a recipe
// (3/338/3892), each on the server's template of its feature.
#pragma once
#include <memory>
#include <string>

#include "platform/core/DateTime.h"

namespace data {
class MemTable;
}

namespace trade {

// Choice 1: the articles without a customs code, 2: with one, 3: with the code given. Null when
// the server refused the read.
std::unique_ptr<data::MemTable> ReadCustomsCodeArticles(int choice, const std::string& code);

// The finished products moved in the period (the first finished-goods account of ForGroup30, its
// article level) that have no recipe: AnMat, KDt, KKt, ImeMat, RId. Null when there is no such
// account or the server refused the read.
std::unique_ptr<data::MemTable> ReadProductsWithoutRecipe(core::DateTime from, core::DateTime to);

void ReportCustomsCodes();
void ReportSoldProductsWithoutRecipe();

} // namespace trade
