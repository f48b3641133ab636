// The window of the initialisation lists and of the erasing of chosen catalogues.
#include "admin/maintenance/TFmSysEmpty.h"

#include <exception>
#include <string>

#include "admin/maintenance/ServiceCodeAsk.h"
#include "common/ServerAccess.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "server/TServerMethods1Client.h"

namespace admin {

namespace {

// Shows three server lists for editing and erases the catalogues marked in the third. FormShow
// loads each list and keeps a byte snapshot beside it; Save compares the present bytes with that
// snapshot and sends only a list that differs. Closing the window saves all three, while the
// delete button saves the marks first and then asks the server to erase. The constants are both
// the list numbers sent to the server and the indexes into lists_ and loaded_.
constexpr int kErased = 0, kCounters = 1, kCatalogues = 2;

void Warn(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, ui::kProgramCaption, {ui::mbOK});
}

// A list's rows as they would be sent, to see whether the user changed them.
data::Bytes Snapshot(data::MemTable& rows) {
    // An edit still open in the grid is settled first, so that a cell the user has not left yet is
    // part of the bytes.
    rows.CheckBrowseMode();
    return data::SaveDataSetToBytes(rows);
}

} // namespace

TFmSysEmpty::TFmSysEmpty(ui::Component* owner) : ui::Form(owner, "FmSysEmpty") {
    SetCaption("Изчистване на данни");
    SetBorderStyle(ui::BorderStyle::Sizeable);
    SetPosition(ui::FormPosition::MainFormCenter);
    TabSheet1.SetCaption("При привеждане в експлоатация");
    TabSheet2.SetCaption("Изтриване на данни от картотеки");
    Label1.SetCaption("Таблици, в които данните ще бъдат изтрити");
    Label2.SetCaption("Таблици с начални номера");
    GridEmpt.SetColumns({{"AliasName", "Псевдоним", 120},
                         {"TableName", "Име на таблица", 200},
                         {.FieldName = "DelFlag", .Title = "Изтрива се", .CheckBox = true}});
    GridNumInit.SetColumns({{"AliasName", "Псевдоним", 120},
                            {"TableName", "Име на таблица", 160},
                            {"Text", "Текст", 200},
                            {"FirstValue", "Начална стойност", 100}});
    // The list is the program's; only the marks are the user's.
    GridKartMas.SetColumns(
        {{.FieldName = "DelFlag", .Title = " ", .Width = 30, .CheckBox = true},
         {.FieldName = "Text", .Title = "Текст", .Width = 200, .ReadOnly = true},
         {.FieldName = "TFields",
          .Title = "Полета, необходими за прозореца Help",
          .Width = 160,
          .ReadOnly = true},
         {.FieldName = "keyF", .Title = "KeyF", .Width = 60, .ReadOnly = true},
         {.FieldName = "NAME", .Title = "Име на таблица ", .Width = 120, .ReadOnly = true},
         {.FieldName = "T1", .Title = "T1", .Width = 40, .ReadOnly = true},
         {.FieldName = "T2", .Title = "T2", .Width = 40, .ReadOnly = true},
         {.FieldName = "T3", .Title = "T3", .Width = 40, .ReadOnly = true}});
    DA_Del.SetCaption("Изтриване на въведените ДА");
    DelBtn.SetCaption("Изтриване");
    QuitBtn.SetCaption("Изход");
    QuitBtn.SetCancel(true);
    QuitBtn.SetModalResult(ui::mrCancel);

    ui::RowLayout first(TabSheet1);
    first.PlaceFree({{&Label1}}, 0);
    first.PlaceFree({{&GridEmpt, 70}}, 1, 0, 8);
    first.PlaceFree({{&Label2}}, 9);
    first.PlaceFree({{&GridNumInit, 70}}, 10, 0, 8);
    ui::RowLayout second(TabSheet2);
    second.PlaceFree({{&GridKartMas, 100}}, 0, 0, 17);
    second.PlaceFree({{&DA_Del}, {&DelBtn}}, 17);
    ui::RowLayout bottom(Panel1);
    bottom.PlaceButtons({&QuitBtn}, 0);
    // The button row is made at least as wide as the second page, whose width also sets the
    // window's.
    bottom.SetMinWidth(second.Width());
    bottom.SizeToFit(Panel1);
    Panel1.SetAlign(ui::Align::Bottom);
    PageControl1.SetAlign(ui::Align::Client);
    SetClientWidth(second.Width() + 16);
    SetClientHeight(second.Height() + Panel1.Height() + 40);
    PageControl1.SetActivePage(&TabSheet1);

    OnShow = [this](ui::Component&) { FormShow(); };
    OnCloseQuery = [this](ui::Component&, bool& canClose) { FormCloseQuery(canClose); };
    DelBtn.OnClick = [this](ui::Component&) { DelBtnClick(); };
}

TFmSysEmpty::~TFmSysEmpty() {
    // The grids were given plain pointers to tables that lists_ owns, so they are detached before
    // the members are destroyed.
    for (ui::DBGrid* g : {&GridEmpt, &GridNumInit, &GridKartMas})
        g->SetDataSet(nullptr);
}

// Returns false both when the server refuses and when the stream cannot be read; an exception also
// shows its own text. The stored list and its snapshot are replaced only after a full read.
bool TFmSysEmpty::Load(int list) {
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0;
    std::unique_ptr<data::MemTable> rows;
    try {
        if (!common::ConnectedServer().ReadInitLists(list, stream, size) ||
            !data::StreamToClientDataSet(stream, rows, size, 0, true))
            return false;
    } catch (const std::exception& e) {
        Warn(e.what());
        return false;
    }
    lists_.at(list) = std::move(rows);
    // The snapshot is taken from the loaded table and not from the received stream, so that Save
    // later compares bytes made in the same way.
    loaded_.at(list) = Snapshot(*lists_.at(list));
    return true;
}

void TFmSysEmpty::FormShow() {
    // The grids are connected only after all three lists are in; the first failure cancels the
    // window. Closing then still runs FormCloseQuery, where lists that were not loaded or not
    // changed pass without a server call.
    for (int list : {kErased, kCounters, kCatalogues})
        if (!Load(list)) {
            Warn("Списъците за привеждане в експлоатация се четат само от администратор!");
            SetModalResult(ui::mrCancel);
            return;
        }
    GridEmpt.SetDataSet(lists_[kErased].get());
    GridNumInit.SetDataSet(lists_[kCounters].get());
    GridKartMas.SetDataSet(lists_[kCatalogues].get());
}

bool TFmSysEmpty::Save(int list) {
    data::MemTable* rows = lists_.at(list).get();
    // A list that was never loaded has nothing to save and must not hold the window open.
    if (rows == nullptr)
        return true;
    const data::Bytes now = Snapshot(*rows);
    if (now == loaded_.at(list))
        return true;
    std::string msg;
    bool saved = false;
    try {
        saved = common::ConnectedServer().SaveInitLists(list, now,
                                                        static_cast<std::int64_t>(now.size()), msg);
    } catch (const std::exception& e) {
        msg = e.what();
    }
    if (!saved) {
        Warn("Списъкът не е записан: " + msg);
        return false;
    }
    // The sent bytes become the new base, so a second Save without further edits, such as the one
    // on closing after a deletion, sends nothing.
    loaded_.at(list) = now;
    return true;
}

void TFmSysEmpty::FormCloseQuery(bool& canClose) {
    // Lists are saved one by one, and a refusal keeps the window open. Those saved before it stay
    // saved and are not sent again at the next attempt, because their snapshots have moved on.
    for (int list : {kErased, kCounters, kCatalogues})
        if (!Save(list)) {
            canClose = false;
            return;
        }
}

void TFmSysEmpty::DelBtnClick() {
    if (ui::ShowMessageDialog("Данните от маркираните картотеки ще бъдат изтрити!\nПотвърждение?",
                              ui::mtConfirmation, "ВНИМАНИЕ!", {ui::mbYes, ui::mbNo}) != ui::mrYes)
        return;
    if (!AskServiceAccessCode("Изтриване на данни от картотеки")) {
        Warn("Невалиден код за достъп! Нищо не е изтрито.");
        return;
    }
    // EraseCatalogues is given only the state of the check box and not the marked rows, so the
    // marks must reach the server first. If they cannot be saved, nothing is erased.
    if (!Save(kCatalogues))
        return;
    std::string msg;
    bool erased = false;
    try {
        erased = common::ConnectedServer().EraseCatalogues(DA_Del.Checked(), msg);
    } catch (const std::exception& e) {
        msg = e.what();
    }
    // A refusal and an exception meet here, each with its text in msg. The marks saved just before
    // are kept in either case.
    if (!erased) {
        Warn("Данните не са изтрити: " + msg);
        return;
    }
    ui::ShowMessageDialog("Данните в избраните картотеки са изтрити!", ui::mtInformation,
                          ui::kProgramCaption, {ui::mbOK});
}

} // namespace admin
