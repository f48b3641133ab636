// The transfer of balances window: its rules grid, the collection and the generation.
#include "ledger/reports/closing/TfmChangeSmetki.h"

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "documents/DocumentRegister.h"
#include "features/FeatureRegistry.h"
#include "ledger/reports/closing/BalanceTransfer.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"

namespace ledger {

namespace {

// Moves balances between accounts by the rules in the grid, in two steps that must run in order.
// Collecting gathers the turnovers of the smChange rules for the chosen period and stores them;
// generating reads the stored paths back, turns them into records and writes them as the month's
// set of kind 2025. The steps share that store, not a member of the window. ReadPeriod guards
// collecting, generating and the report, and the report runs through a function lent beforehand
// with SetMonthlyPostingPrint.
constexpr const char* kTransferCaption = "PELVA '98";

MonthlyPostingPrint& Print() {
    // A static inside the function is built on first use, so the print can be lent at any point of
    // startup. It is empty until then.
    static MonthlyPostingPrint print;
    return print;
}

void Error(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtError, kTransferCaption, {ui::mbOK});
}

} // namespace

void SetMonthlyPostingPrint(MonthlyPostingPrint print) {
    Print() = std::move(print);
}

void ShowMonthlyPostingPrint(int year, int month, const std::string& kind) {
    // Calling an empty std::function throws std::bad_function_call, so the user gets a message
    // instead.
    if (!Print()) {
        Error("Справката за месечните данни все още не е изградена.");
        return;
    }
    Print()(year, month, kind);
}

TfmChangeSmetki::TfmChangeSmetki(ui::Component* owner) : ui::Form(owner, "fmChangeSmetki") {
    SetCaption("Смяна на сметки");
    SetBounds(0, 0, 900, 520);
    DBGrid1.SetBounds(4, 4, 884, 340);
    Label1.SetCaption("Година");
    Label1.SetBounds(8, 356, 50, 17);
    GodinaE.SetBounds(60, 352, 60, 24);
    Label2.SetCaption("Месец");
    Label2.SetBounds(132, 356, 50, 17);
    MesecE.SetBounds(184, 352, 40, 24);
    // The order of the items is a contract with CollectBtnClick, which takes index 0 as UpToMonth
    // and the other as ForMonth.
    Vid.Items().Add("До Месец");
    Vid.Items().Add("За Месец");
    Vid.SetBounds(240, 348, 200, 56);
    RedCB.SetCaption("Червени статии");
    RedCB.SetBounds(460, 356, 160, 20);
    ProgressBar1.SetBounds(8, 412, 880, 16);
    CollectBtn.SetCaption("Събиране на данни");
    CollectBtn.SetBounds(8, 440, 200, 28);
    GenerateBtn.SetCaption("Генериране на счетоводни статии");
    GenerateBtn.SetBounds(216, 440, 260, 28);
    // Stays disabled until CollectBtnClick has stored its paths in this window.
    GenerateBtn.SetEnabled(false);
    ReportBtn.SetCaption("Справка");
    ReportBtn.SetBounds(484, 440, 120, 28);
    ExitBtn.SetCaption("Изход");
    ExitBtn.SetBounds(788, 440, 100, 28);

    smChange.SetTable("DBKont", "smChange");
    smChange.AddCalculatedField("KOL_YN", data::FieldType::Boolean);
    // KOL_YN is worked out per row by asking the server for the account's flag. It is the one
    // calculated field added here, so the field name passed in is ignored.
    smChange.Calculate = [this](const data::DataSet::Row& row, const std::string&) {
        const data::FieldDef* def = nullptr;
        std::size_t at = 0;
        // The row holds bare values by position, so the place of Smetka is looked up by name and
        // does not depend on the table's column order.
        for (std::size_t i = 0; i < smChange.FieldDefs().size(); ++i)
            if (core::SameText(smChange.FieldDefs()[i].Name, "Smetka")) {
                def = &smChange.FieldDefs()[i];
                at = i;
            }
        // A missing column, a short row or a null account, as in a freshly added row, gives false
        // without a server query.
        if (def == nullptr || at >= row.size() || row[at].IsNull())
            return data::Value(false);
        std::string res;
        common::ServerSqlFields("SELECT Ms_KolYN FROM DBPelva.MS WHERE Ms_id = :Ms_id",
                                {{"Ms_id", data::Value(core::Trim(row[at].AsString()))}},
                                "Ms_KolYN", res);
        // The flag may arrive as 1 or as True in any letter case; other text, the empty one
        // included, counts as false.
        const std::string flag = core::Trim(res);
        return data::Value(flag == "1" || core::SameText(flag, "True"));
    };
    // The old account and its five codes come first, then the new account with its own five. For i
    // = 2 the fields are AN2 and AN2_N, under the same heading.
    std::vector<ui::DBGridColumn> columns = {{"Smetka", "Стара с-ка"}};
    for (int i = 1; i <= 5; ++i)
        columns.push_back({"AN" + std::to_string(i), "АН" + std::to_string(i)});
    columns.push_back({"Smetka_N", "Нова с-ка"});
    for (int i = 1; i <= 5; ++i)
        columns.push_back({"AN" + std::to_string(i) + "_N", "АН" + std::to_string(i)});
    DBGrid1.SetColumns(std::move(columns));

    OnShow = [this](ui::Component&) { FormShow(); };
    OnClose = [this](ui::Component&, ui::CloseAction& action) {
        FormClose();
        action = ui::CloseAction::Free;
    };
    CollectBtn.OnClick = [this](ui::Component&) { CollectBtnClick(); };
    GenerateBtn.OnClick = [this](ui::Component&) { GenerateBtnClick(); };
    ReportBtn.OnClick = [this](ui::Component&) { ReportBtnClick(); };
    ExitBtn.OnClick = [this](ui::Component&) { Close(); };
}

TfmChangeSmetki::~TfmChangeSmetki() {
    // Unbinds the grid while both it and smChange still exist.
    DBGrid1.SetDataSet(nullptr);
}

void TfmChangeSmetki::FormShow() {
    const common::ClientSession& s = common::CurrentSession();
    // A session without a work year or month, held as 0, leaves the box empty rather than showing
    // 0.
    GodinaE.SetText(s.WorkYear ? std::to_string(s.WorkYear) : std::string());
    MesecE.SetText(s.WorkMonth ? std::to_string(s.WorkMonth) : std::string());
    // Reads the setting that FormClose writes under the same four numbers; anything but 1 leaves
    // the box unchecked.
    RedCB.SetChecked(core::Trim(common::GetNastrLocal(2, 810, 998, 1)) == "1");
    if (!smChange.Active())
        smChange.Open();
    DBGrid1.SetDataSet(&smChange);
}

void TfmChangeSmetki::FormClose() {
    common::SetNastrLocalTable(2, 810, 998, 1, RedCB.Checked() ? "1" : "0");
}

// Writes year and month only when both boxes pass, and shows the message itself, so callers just
// return on false.
bool TfmChangeSmetki::ReadPeriod(int& year, int& month) {
    const auto y = core::TryStrToInt(core::Trim(GodinaE.Text()));
    const auto m = core::TryStrToInt(core::Trim(MesecE.Text()));
    // Emptiness is tested before the parsed values, so an empty box is reported as unfilled and
    // not as an invalid year.
    if (core::Trim(GodinaE.Text()).empty() || core::Trim(MesecE.Text()).empty()) {
        Error("Има непопълнени полета!");
        return false;
    }
    // A two-digit year is refused: 98 parses but lies below 1900.
    if (!y || *y < 1900 || *y > 9999) {
        Error("Попълненте полето с валидна година!");
        return false;
    }
    if (!m || *m < 1 || *m > 12) {
        Error("Попълненте полето с валиден месец!");
        return false;
    }
    year = *y;
    month = *m;
    return true;
}

void TfmChangeSmetki::CollectBtnClick() {
    int year = 0, month = 0;
    if (!ReadPeriod(year, month))
        return;
    // The constructor selects no item, so a negative index means that the user has not chosen yet.
    if (Vid.ItemIndex() < 0) {
        Error("Изберете период: До Месец или За Месец!");
        return;
    }
    // A rule still being edited is not yet in the table; posting it first lets the collection see
    // it.
    if (smChange.Editing())
        smChange.Post();
    ProgressBar1.SetRange(0, 1);
    ProgressBar1.SetPosition(0);
    const auto period = Vid.ItemIndex() == 0 ? TransferPeriod::UpToMonth : TransferPeriod::ForMonth;
    StoreTransferPaths(CollectTransferPaths(smChange, year, month, period));
    ProgressBar1.SetPosition(1);
    GenerateBtn.SetEnabled(true);
}

void TfmChangeSmetki::GenerateBtnClick() {
    int year = 0, month = 0;
    if (!ReadPeriod(year, month))
        return;
    // The paths come from the store and not from the grid, so rules changed since the last
    // collection have no effect until the next one.
    const auto paths = ReadTransferPaths();
    if (paths.empty()) {
        Error("Няма въведени редове!");
        return;
    }
    // Asked before any record is built; a refusal leaves the month's postings as they are.
    if (!documents::AskMonthPostingReplacement(year, month, "2025"))
        return;
    const auto records = TransferRecords(paths, RedCB.Checked());
    std::string why;
    if (!WriteMonthPosting(year, month, "2025", *records, why))
        Error(why);
}

void TfmChangeSmetki::ReportBtnClick() {
    int year = 0, month = 0;
    if (!ReadPeriod(year, month))
        return;
    ShowMonthlyPostingPrint(year, month, "2025");
}

void RegisterBalanceTransferWindow() {
    features::RegisterFeatureForm("TfmChangeSmetki",
                                  [](ui::Component* owner, features::FeatureCall&) -> ui::Form& {
                                      if (owner != nullptr) {
                                          auto& f = ui::CreateForm<TfmChangeSmetki>(*owner);
                                          f.SetFormStyle(ui::FormStyle::MDIChild);
                                          return f;
                                      }
                                      // Without an owner nobody holds the form after release(), so
                                      // its disposal rests on the Free action set in OnClose.
                                      return *ui::MakeForm<TfmChangeSmetki>().release();
                                  });
}

} // namespace ledger
