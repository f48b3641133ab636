// The issue request in two measures (document type 3025): the issue request window whose lines
// also carry a quantity in the article's second unit, with its own names for the controls and
// work tables it shares with the request in one measure.
#pragma once
#include "warehouse/requests/IssueRequestForm.h"
#include "warehouse/requests/IssueRequestSave.h"

namespace warehouse {

class TIskaneForm_2M : public IssueRequestForm {
public:
    explicit TIskaneForm_2M(ui::Component* owner) : IssueRequestForm(owner, IssueMeasures::Two) {}

    ui::Edit& Edit2 = NomDoc;
    ui::Edit& Edit8 = ZvenoPol;
    ui::Edit& DBEdit2 = EdKolSum;
    ui::Edit& DBEdit1 = EdSuma;
    // The session's work tables of the lines (WIsk_2M) and of the running totals (IskaneLimit).
    std::unique_ptr<data::MemTable>& mattable = MatTable;
    std::unique_ptr<data::MemTable>& LimitTB = LimitTb;

    void Edit2Exit() { NomDocExit(); }
    void Edit8Exit() { ZvenoPolExit(); }
};

} // namespace warehouse
