// FindDoubleDocs: the documents of a daily-data package that the firm holds already.
#pragma once

namespace server {
class TServerMethods1Registry;
}

namespace exchange {

// Registers FindDoubleDocs for the features that import packages.
void RegisterDoubleDocuments(server::TServerMethods1Registry& registry);

} // namespace exchange
