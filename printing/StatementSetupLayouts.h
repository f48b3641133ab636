// The row layout of the statement set-up prints (income statement and balance sheet, two sides
// a row): account-expression lists broken into lines of six items and the row's cell heights.
#pragma once
#include <string>
#include <string_view>

namespace printing {

// The list with one blank after every sixth comma, and its line count.
struct SpacedAccountList {
    std::string Text;
    int Lines = 1;
};
SpacedAccountList SpaceAccountList(std::string_view list);

// Heights and tops of one row's cells, in the layout's pixels.
struct StatementRowLayout {
    std::string Left, Right; // the spaced lists for the memos
    int Lines = 1;
    int RowHeight = 73;   // BRow
    int FrameHeight = 37; // Lsh, RSh
    int IdentTop = 28;    // LIdent (RIdent keeps its own top)
    int IdentHeight = 18; // LIdent, RIdent
    int SumTop = 47;      // LSum, RSum
    int SumHeight = 18;   // LSum, RSum
    int SumTextTop = 48;  // LSumTxt, RSumTxt
    int MemoHeight = 15;  // QRMemo1, QRMemo2
};
StatementRowLayout LayOutStatementRow(std::string_view left, std::string_view right);

} // namespace printing
