// The cells of an imported file counted as they are read, against a limit of cells and of the
// memory they take, as the data streams are: past either the import is refused naming the line.
#pragma once
#include <cstddef>

namespace catalogs {

// What one import holds at most once decoded.
constexpr std::size_t kMaxImportCells = 2000000;
constexpr std::size_t kMaxImportDecodedBytes = 64u * 1024 * 1024;

class ImportBudget {
public:
    explicit ImportBudget(std::size_t maxCells = kMaxImportCells,
                          std::size_t maxBytes = kMaxImportDecodedBytes)
        : maxCells_(maxCells), maxBytes_(maxBytes) {}

    // A row begun on the 1-based line; core::Error past the memory limit.
    void ChargeRow(std::size_t line);
    // A cell of textBytes bytes read on the line, charged before it is kept; core::Error past
    // either limit.
    void ChargeCell(std::size_t textBytes, std::size_t line);

    std::size_t Cells() const { return cells_; }
    std::size_t Bytes() const { return bytes_; }

private:
    void ChargeBytes(std::size_t bytes, std::size_t line);

    std::size_t maxCells_;
    std::size_t maxBytes_;
    std::size_t cells_ = 0;
    std::size_t bytes_ = 0;
};

} // namespace catalogs
