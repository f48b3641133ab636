// The recipes of the XML import files ("doctype_recipe"): each document a recipe of a product,
// saved as the recipe document (333), whose store replaces the product's recipe.
#pragma once

#include "exchange/xmlimport/XmlDocumentRun.h"

namespace exchange {

// Header items: 0 the product, 1 the recipe number, 2 and 3 carried into the header row. Row
// items: 0 carried, 1 the material, 3 the quantity.
void ImportXmlRecipe(XmlDocumentRun& run, const XmlTabularDocument& doc);

} // namespace exchange
