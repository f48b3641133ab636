// Counting the decoded cells of an import and refusing past its limits.
#include "catalogs/posting/ImportBudget.h"

#include <string>
#include <vector>

#include "platform/core/Error.h"

namespace catalogs {

namespace {

// What a kept cell costs: the string, and its text when it is too long to be held inside it.
std::size_t CellCost(std::size_t textBytes) {
    constexpr std::size_t kInline = 15;
    return sizeof(std::string) + (textBytes > kInline ? textBytes + 1 : 0);
}

} // namespace

void ImportBudget::ChargeRow(std::size_t line) {
    ChargeBytes(sizeof(std::vector<std::string>), line);
}

void ImportBudget::ChargeCell(std::size_t textBytes, std::size_t line) {
    if (++cells_ > maxCells_)
        throw core::Error("Файлът е твърде голям за импортиране: до ред " + std::to_string(line) +
                          " има повече от " + std::to_string(maxCells_) + " клетки");
    ChargeBytes(CellCost(textBytes), line);
}

void ImportBudget::ChargeBytes(std::size_t bytes, std::size_t line) {
    bytes_ += bytes;
    if (bytes_ > maxBytes_)
        throw core::Error("Файлът е твърде голям за импортиране: до ред " + std::to_string(line) +
                          " данните надхвърлят " + std::to_string(maxBytes_ / (1024 * 1024)) +
                          " MB");
}

} // namespace catalogs
