// What a report definition stores besides its grids, derived from its token grid: the distinct
// operands of its formulas with their classes and each formula cell with its calculation level.
// The designer's save and the server's check of a saved definition derive them alike.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "designer/posting/FormulaLists.h"
#include "platform/report/GridFile.h"

namespace designer {

struct DefinitionRows {
    std::vector<OperandEntry> Poleta;                // GS_Poleta: Str, Vid
    std::vector<std::pair<std::string, int>> Kletki; // GS_Kletka: CLL, Nivo
};

// Walks the token cells row by row (the headers left out), each line one token: operands by
// class, cell names also as references of their cell, "SUM" as the references of the range of
// the two cells before it. False with the level computation's message when references form a
// ring; core::Error over the lists' bounds.
bool CollectDefinitionRows(const report::Grid& tokens, DefinitionRows& rows, std::string& error);

} // namespace designer
