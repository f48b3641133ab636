// Breaking account-expression lists into lines of six items and sizing the statement rows.
#include "printing/StatementSetupLayouts.h"

#include <algorithm>

namespace printing {

SpacedAccountList SpaceAccountList(std::string_view list) {
    SpacedAccountList out;
    out.Text.reserve(list.size() + list.size() / 6);
    int commas = 0;
    for (char c : list) {
        out.Text += c;
        if (c != ',')
            continue;
        if (++commas == 6) {
            out.Text += ' ';
            commas = 0;
            ++out.Lines;
        }
    }
    return out;
}

StatementRowLayout LayOutStatementRow(std::string_view left, std::string_view right) {
    StatementRowLayout r;
    const SpacedAccountList rs = SpaceAccountList(right);
    const SpacedAccountList ls = SpaceAccountList(left);
    r.Right = rs.Text;
    r.Left = ls.Text;
    r.Lines = std::max(ls.Lines, rs.Lines);
    if (r.Lines == 1)
        return r; // the one-line sizes are the defaults
    const int L = r.Lines;
    r.IdentHeight = (16 * L + 4) / 2;
    r.SumTop = r.IdentTop + r.IdentHeight + 1;
    r.SumTextTop = r.SumTop + 1;
    r.SumHeight = r.IdentHeight;
    r.FrameHeight = 16 * L + 5;
    r.RowHeight = 16 * L + 37;
    r.MemoHeight = 16 * L;
    return r;
}

} // namespace printing
