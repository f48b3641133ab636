// The settlement analytic levels editor over AccRazchet.
#include "ledger/reports/debts/TFmForAccrazchet.h"

#include "features/FeatureRegistry.h"
#include "platform/ui/MessageDialog.h"

namespace ledger {

namespace {
// Shared by the grid's height and VisibleRows, so both change together.
constexpr int kRowHeight = 36;
}

TFmForAccrazchet::TFmForAccrazchet(ui::Component* owner) : ui::Form(owner, "FmForAccrazchet") {
    SetCaption("Аналитични нива на сметките за разчети");
    SetPosition(ui::FormPosition::MainFormCenter);
    SetBounds(0, 0, 520, 430);
    SmL.SetCaption("Сметка");
    SmL.SetBounds(8, 8, 100, 16);
    LevelsL.SetCaption("Разчетни аналитични нива");
    LevelsL.SetBounds(140, 8, 300, 16);
    // Nine rows of 36 plus 4 make 328; VisibleRows divides that by 36 and gets 9.
    SMGrid.SetBounds(8, 28, 504, 4 + 9 * kRowHeight);
    BitBtn2.SetCaption("Изход");
    BitBtn2.SetBounds(420, 394, 90, 28);
    BitBtn2.SetCancel(true);
    OnShow = [this](ui::Component&) { FormShow(); };
    OnClose = [this](ui::Component&, ui::CloseAction& a) { FormClose(a); };
    BitBtn2.OnClick = [this](ui::Component&) { Close(); };
}

// The grid lets go of RazCDS before the members are torn down.
TFmForAccrazchet::~TFmForAccrazchet() {
    SMGrid.SetDataSet(nullptr);
}

// Integer division, so a row that fits only in part is not counted.
int TFmForAccrazchet::VisibleRows() const {
    return SMGrid.Height() / kRowHeight;
}

void TFmForAccrazchet::FormShow() {
    // Showing the window again keeps the open table and any edit in it. After a failed open the
    // table is not active, so the next show tries again.
    if (RazCDS.Active())
        return;
    RazCDS.SetTable("DBKont", "AccRazchet");
    try {
        RazCDS.Open();
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what()); // the refusal; the grid stays empty
        return;
    }
    std::vector<ui::DBGridColumn> columns = {{"Smetka", "Сметка", 110}};
    for (int i = 1; i <= 5; ++i)
        columns.push_back({"L" + std::to_string(i),
                           "An" + std::to_string(i),
                           70,
                           true,
                           false,
                           {"True", "False"}});
    SMGrid.SetColumns(std::move(columns));
    SMGrid.SetDataSet(&RazCDS);
}

void TFmForAccrazchet::FormClose(ui::CloseAction& action) {
    if (RazCDS.Editing()) {
        // The row under edit is posted while the form still exists. If the post fails, the edit is
        // cancelled before the message appears, and the window closes all the same, so that edit
        // is lost.
        try {
            RazCDS.Post();
        } catch (const std::exception& e) {
            RazCDS.Cancel();
            ui::ShowPlainMessage(e.what());
        }
    }
    // The window is destroyed on close, not hidden.
    action = ui::CloseAction::Free;
}

void RegisterSettlementLevelsWindow() {
    features::RegisterFeatureForm("TFmForAccrazchet",
                                  [](ui::Component* owner, features::FeatureCall&) -> ui::Form& {
                                      // Without an owner the form is released from its smart
                                      // pointer and the caller has to dispose of it; with one it
                                      // becomes a child window of that owner.
                                      if (owner == nullptr)
                                          return *ui::MakeForm<TFmForAccrazchet>().release();
                                      auto& f = ui::CreateForm<TFmForAccrazchet>(*owner);
                                      f.SetFormStyle(ui::FormStyle::MDIChild);
                                      return f;
                                  });
}

} // namespace ledger
