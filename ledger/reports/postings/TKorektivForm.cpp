// The correctives editor: the grid of SKor, the path of an account and its analytics, and the
// store of one corrective per path.
#include "ledger/reports/postings/TKorektivForm.h"

#include "features/FeatureRegistry.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/AccountAsks.h"

namespace ledger {

// Shows the table SKor in a read-only grid and stores one corrective text per account path. The
// path is typed or comes from a double-click, which asks for an account with its codes and joins
// them with slashes: account 411 with the codes 1, empty, 2 and two empty ones gives 411/1//2. A
// save looks for that path in the table opened by FormShow and edits or appends its row.
std::string CorrectivePath(const std::string& account, const std::array<std::string, 5>& codes) {
    std::string path = account;
    for (const auto& c : codes)
        path += "/" + c;
    while (!path.empty() && path.back() == '/')
        path.pop_back();
    return path;
}

TKorektivForm::TKorektivForm(ui::Component* owner) : ui::Form(owner, "KorektivForm") {
    SetCaption("PELVA '98");
    SetPosition(ui::FormPosition::MainFormCenter);
    SetBounds(0, 0, 520, 420);
    TitleL.SetCaption("888.Осчетоводяване на документи");
    TitleL.SetBounds(8, 8, 400, 16);
    SmE.SetBounds(8, 32, 200, 22);
    SmE.SetMaxLength(120);
    KorektivE.SetBounds(216, 32, 200, 22);
    KorektivE.SetMaxLength(60);
    writebutton.SetCaption("Запис");
    writebutton.SetBounds(424, 30, 80, 26);
    Label1.SetCaption("Активни корективи:");
    Label1.SetBounds(8, 64, 200, 16);
    DBCtrlGrid1.SetBounds(8, 84, 496, 290);
    DBCtrlGrid1.SetReadOnly(true);
    BitBtn1.SetCaption("&Изход");
    BitBtn1.SetBounds(424, 382, 80, 28);
    BitBtn1.SetCancel(true);
    OnShow = [this](ui::Component&) { FormShow(); };
    OnClose = [](ui::Component&, ui::CloseAction& a) { a = ui::CloseAction::Free; };
    SmE.OnDblClick = [this](ui::Component&) { SmEDblClick(); };
    writebutton.OnClick = [this](ui::Component&) { writebuttonClick(); };
    BitBtn1.OnClick = [this](ui::Component&) { Close(); };
}

TKorektivForm::~TKorektivForm() {
    // The grid lets go of KorCDS while both members still exist.
    DBCtrlGrid1.SetDataSet(nullptr);
}

void TKorektivForm::FormShow() {
    // An open table is left as it is, so a later show does not open and bind it again.
    if (KorCDS.Active())
        return;
    KorCDS.SetTable("DBSys", "SKor");
    try {
        KorCDS.Open();
    } catch (const std::exception&) {
        return; // the grid stays empty
    }
    DBCtrlGrid1.SetColumns({{"SmStr", "Сметка", 200}, {"Korektiv", "Коректив", 260}});
    DBCtrlGrid1.SetDataSet(&KorCDS);
}

void TKorektivForm::SmEDblClick() {
    std::string account;
    reporting::Analytics an;
    int levels = 0;
    if (reporting::AskAccountAnalytics("Въведете сметка и аналитичост", account, an, levels))
        SmE.SetText(CorrectivePath(core::Trim(account), an));
}

void TKorektivForm::writebuttonClick() {
    Write_Korektiv();
}

void TKorektivForm::Write_Korektiv() {
    // The table may have failed to open at show time, which FormShow passes over quietly; this
    // tries once more and gives up without a message.
    if (!KorCDS.Active())
        FormShow();
    if (!KorCDS.Active())
        return;
    const std::string path = SmE.Text();
    try {
        // The lookup uses SmE's text as it stands, so an existing path is overwritten rather than
        // entered a second time.
        if (KorCDS.Locate("SmStr", {data::Value(path)}))
            KorCDS.Edit();
        else
            KorCDS.Append();
        KorCDS.FieldByName("SmStr").SetAsString(path);
        KorCDS.FieldByName("Korektiv").SetAsString(KorektivE.Text());
        KorCDS.Post(); // applied at once
    } catch (const std::exception& e) {
        // Cancel drops the half-made row; otherwise the table would stay in edit state after the
        // message.
        if (KorCDS.Editing())
            KorCDS.Cancel();
        ui::ShowPlainMessage(e.what());
    }
}

void RegisterCorrectivesWindow() {
    features::RegisterFeatureForm("TKorektivForm",
                                  [](ui::Component* owner, features::FeatureCall&) -> ui::Form& {
                                      // With no owner, release() detaches the form from its
                                      // unique_ptr, so it outlives this call; the close action
                                      // Free set in the constructor then disposes of it.
                                      if (owner == nullptr)
                                          return *ui::MakeForm<TKorektivForm>().release();
                                      TKorektivForm& f = ui::CreateForm<TKorektivForm>(*owner);
                                      f.SetFormStyle(ui::FormStyle::MDIChild);
                                      return f;
                                  });
}

} // namespace ledger
