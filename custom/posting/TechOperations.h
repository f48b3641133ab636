// The technology operations of the packaging customer's wage module kept as recipe '9999' of
// each product (model): the rows of an import replace a model's earlier '9999' rows as a whole.
#pragma once
#include <string>
#include <vector>

namespace data {
class Database;
}

namespace custom {

// One operation of a model: its row number, the operation's code and text.
struct TechOperation {
    std::string Model, Row, Oper, Text;
};

struct TechOperationsWritten {
    int Written = 0;
    std::vector<std::string> Refused; // "model / nred / oper" of the rows not written
};

// Deletes recipe '9999' of each model present (once) and inserts one RECNEEDS row per
// operation, all values bound. A row without a whole row number, without a model or whose
// number the model already has is refused and not counted. The caller holds the transaction.
TechOperationsWritten WriteTechOperations(data::Database& db,
                                          const std::vector<TechOperation>& operations);

} // namespace custom
