// The import budget: cells and the memory they take counted as they are read, each limit
// refused naming the line where it was passed.
#include <gtest/gtest.h>

#include <string>

#include "catalogs/posting/ImportBudget.h"
#include "platform/core/Error.h"

namespace import_budget_test {

using catalogs::ImportBudget;

std::string Refusal(ImportBudget& b, std::size_t cellBytes) {
    try {
        for (std::size_t line = 1; line < 1000; ++line) {
            b.ChargeRow(line);
            b.ChargeCell(cellBytes, line);
        }
    } catch (const core::Error& e) {
        return e.Message();
    }
    return "";
}

TEST(ImportBudget, CellsAndTheirMemoryAreBoundedNamingTheLine) {
    // Empty cells pass the count first; long ones the memory.
    ImportBudget count(10, 1024 * 1024);
    EXPECT_EQ(Refusal(count, 0),
              "Файлът е твърде голям за импортиране: до ред 11 има повече от 10 клетки");
    ImportBudget memory(1000, 2 * 1024 * 1024);
    EXPECT_EQ(Refusal(memory, 100000),
              "Файлът е твърде голям за импортиране: до ред 21 данните надхвърлят 2 MB");
    EXPECT_GT(memory.Bytes(), 2u * 1024 * 1024);
}

} // namespace import_budget_test
