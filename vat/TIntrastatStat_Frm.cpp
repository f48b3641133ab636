// The editor of the Intrastat rows: the server's edit opened with the window, the months' rows
// fetched into one record set filtered by period and flow, new rows numbered, duplicates merged,
// the changes sent and written by "Запис" or dropped when the window closes.
#include "vat/TIntrastatStat_Frm.h"

#include <algorithm>

#include "common/KeyboardHelpers.h"
#include "common/ServerAccess.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "server/TServerMethods1Client.h"
#include "vat/IntrastatCodeLists.h"

namespace vat {

namespace {

// Every row in RCDS carries a local id in _Row, and fetched_ keeps the values the server sent
// under the same id. Changes compares the two, and both saving and the closing prompt rest on its
// result. A change of year, month or flow goes through GodExit, which fetches the month if needed,
// sets the filter and refreshes the totals. While loading_ is set, the data set's own events stay
// quiet. Editing records whether this window holds the server's edit, and gates adding, deleting,
// picking codes, saving and the release on closing.
constexpr const char* kRowField = "_Row";
// Two rows equal in all twelve fields count as duplicates. The order matters: a new record fills
// the first three from the controls and blanks the rest from index 3 on.
const char* const kKeyFields[] = {"Godina",   "Mesec",     "Vid",    "Id",
                                  "SendCntr", "MadeCntr",  "Sdelka", "StatPrc",
                                  "UslDost",  "Transport", "NacTr",  "Region"};
// The values added together when a duplicate is merged; they take no part in the comparison of
// keys.
const char* const kAmounts[] = {"Neto", "Kol", "Stoinost", "StatSt"};

// Compares by text, but keeps null apart from an empty string, so clearing a value to null counts
// as a change.
bool SameValues(const std::vector<data::Value>& a, const std::vector<data::Value>& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].IsNull() != b[i].IsNull() || a[i].AsString() != b[i].AsString())
            return false;
    return true;
}

// For keys, unlike SameValues, null and empty text are the same, so a fetched null matches the
// blank of a new row.
std::string KeyText(const data::Value& v) {
    return v.IsNull() ? std::string() : v.AsString();
}

} // namespace

// RCDS stays null until the first successful Fetch, which is why the handlers test it. Controls
// are set up before any handler is attached.
TIntrastatStat_Frm::TIntrastatStat_Frm(ui::Component* owner)
    : ui::Form(owner, "IntrastatStat_Frm") {
    SetCaption("Интрастат данни");
    BuildControls();
    BindEvents();
}

TIntrastatStat_Frm::~TIntrastatStat_Frm() {
    // Detaches the grid first, so that it does not refer to RCDS while the members are being
    // destroyed.
    Grd.SetDataSet(nullptr);
}

void TIntrastatStat_Frm::BuildControls() {
    SetBounds(0, 0, 1000, 600);
    SetPosition(ui::FormPosition::MainFormCenter);
    Panel1.SetBounds(0, 0, 1000, 64);
    Label1.SetCaption("Година");
    Label1.SetBounds(8, 6, 60, 16);
    God.SetBounds(8, 24, 60, 22);
    Label2.SetCaption("Месец");
    Label2.SetBounds(76, 6, 60, 16);
    Mes.SetBounds(76, 24, 40, 22);
    Vid.Items().Add("Пристигания");
    Vid.Items().Add("Изпращания");
    Vid.SetColumns(2);
    Vid.SetBounds(130, 8, 250, 44);
    Vid.SetItemIndex(0);
    BitBtn1.SetCaption("Нов ред");
    BitBtn1.SetBounds(400, 16, 110, 30);
    BitBtn2.SetCaption("Изтриване");
    BitBtn2.SetBounds(516, 16, 110, 30);
    SaveToXML.SetCaption("Запис");
    SaveToXML.SetBounds(632, 16, 110, 30);
    BitBtn3.SetCaption("Изход");
    BitBtn3.SetModalResult(ui::mrCancel);
    BitBtn3.SetCancel(true);
    BitBtn3.SetBounds(880, 16, 110, 30);
    Grd.SetBounds(0, 64, 1000, 480);
    Panel2.SetBounds(0, 544, 1000, 56);
    Br.SetBounds(8, 8, 200, 16);
    SM.SetAlignment(ui::TextAlignment::Right);
    SM.SetBounds(400, 8, 592, 16);
    Label3.SetCaption("Филтриране ");
    Label3.SetBounds(8, 32, 90, 16);
    filt.SetBounds(100, 28, 120, 22);
    FiltCap.SetBounds(228, 32, 300, 16);
    const auto column = [](const char* field, const char* title, int width, bool readOnly) {
        ui::DBGridColumn c{field, title, width};
        c.ReadOnly = readOnly;
        return c;
    };
    // Year and month are read-only because the filter selects by them and new rows take them from
    // the boxes above the grid.
    Grd.SetColumns({column("Godina", "Година", 50, true), column("Mesec", "Месец", 45, true),
                    column("Nom", "№ по ред", 55, false), column("Id", "Код на стоката", 90, false),
                    column("SendCntr", "Страна на изпращане", 70, false),
                    column("MadeCntr", "Страна на произход", 70, false),
                    column("Sdelka", "Вид на сделката", 60, false),
                    column("StatPrc", "Стат. процедура", 60, false),
                    column("UslDost", "Условия на доставка", 65, false),
                    column("Transport", "Вид транспорт", 60, false),
                    column("NacTr", "Нац. на траспортното средство", 70, false),
                    column("Region", "Регион", 60, false), column("Neto", "Нето тегло", 70, false),
                    column("Kol", "Кол-во по 2ра мярка", 70, false),
                    column("Stoinost", "Стойност в лв.", 80, false),
                    column("StatSt", "Стат. стойност", 80, false)});
}

void TIntrastatStat_Frm::BindEvents() {
    OnShow = [this](ui::Component&) { FormShow(); };
    God.OnExit = [this](ui::Component&) { GodExit(); };
    Mes.OnExit = [this](ui::Component&) { GodExit(); };
    Vid.OnClick = [this](ui::Component&) { GodExit(); };
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
    BitBtn2.OnClick = [this](ui::Component&) { BitBtn2Click(); };
    SaveToXML.OnClick = [this](ui::Component&) { SaveToXMLClick(); };
    filt.OnExit = [this](ui::Component&) { filtExit(); };
    filt.OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) { filtKeyDown(key); };
    Grd.OnClick = [this](ui::Component&) { GrdColEnter(); };
    Grd.OnDblClick = [this](ui::Component&) { GrdDblClick(); };
    Grd.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) { GrdKeyUp(key); };
    // Enter moves on like Tab, except in the grid, which keeps the key for itself.
    OnKeyPress = [this](ui::Component&, char32_t& key) {
        if (ActiveControl() != &Grd)
            common::EnterAsTab(*this, key);
    };
    OnCloseQuery = [this](ui::Component&, bool& canClose) { FormCloseQuery(canClose); };
    OnClose = [this](ui::Component&, ui::CloseAction& action) { FormClose(action); };
}

// If the server refuses the edit, the window still opens for browsing, with the grid read-only and
// the three editing buttons disabled.
void TIntrastatStat_Frm::FormShow() {
    Editing = common::ConnectedServer().OpenIntraStat("");
    if (!Editing)
        ui::ShowMessageDialog("Интрастат данните се редактират от друг потребител!", ui::mtWarning,
                              "PELVA '98", {ui::mbOK});
    Grd.SetReadOnly(!Editing);
    for (ui::BitBtn* b : {&BitBtn1, &BitBtn2, &SaveToXML})
        b->SetEnabled(Editing);
    GodExit();
}

// Adds one month, both flows together, to the rows already held, and asks for each month only
// once. On failure it returns without recording the month, so the next GodExit tries again.
void TIntrastatStat_Frm::Fetch(int year, int month) {
    if (months_.count({year, month}))
        return;
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0;
    std::unique_ptr<data::MemTable> rows;
    if (!common::ConnectedServer().FetchIntraStat(year, month, stream, size) ||
        !data::StreamToMemTable(stream, rows, size, true) || !rows)
        return;
    months_.insert({year, month});
    if (!RCDS) {
        RCDS = std::make_unique<data::MemTable>();
        RCDS->Name = "RCDS";
        RCDS->CopyStructure(*rows);
        // Must remain the last field: Changes strips the last value of a row, and the save leaves
        // out the last field. The fields before it keep the server's order, because rows are
        // appended by position.
        RCDS->AddFieldDef(kRowField, data::FieldType::LargeInt);
        RCDS->Open();
        RCDS->OnNewRecord = [this](data::DataSet& ds) {
            if (loading_)
                return;
            // A fresh id has no entry in fetched_, which is how Changes recognises a row as new.
            ds.FieldByName(kRowField).SetValue(++lastRow_);
            const auto y = core::TryStrToInt(core::Trim(God.Text()));
            const auto m = core::TryStrToInt(core::Trim(Mes.Text()));
            if (y)
                ds.FieldByName("Godina").SetValue(*y);
            if (m)
                ds.FieldByName("Mesec").SetValue(*m);
            ds.FieldByName("Vid").SetValue(Flow());
            for (std::size_t i = 3; i < std::size(kKeyFields); ++i)
                ds.FieldByName(kKeyFields[i]).SetValue(std::string());
            ds.FieldByName("NDoc").SetValue(RNom);
        };
        RCDS->BeforePost = [this](data::DataSet& ds) { RCDSBeforePost(ds); };
        RCDS->AfterPost = [this](data::DataSet&) { RCDSAfterChange(); };
        RCDS->AfterDelete = [this](data::DataSet&) { RCDSAfterChange(); };
        RCDS->AfterScroll = [this](data::DataSet&) { RCDSAfterChange(); };
        RCDS->OnFilterRecord = [this](data::DataSet& ds) {
            // Works alongside the period filter and accepts only the exact code; an empty
            // idFilter_ lets all codes through.
            return idFilter_.empty() || ds.FieldByName("Id").AsString() == idFilter_;
        };
        Grd.SetDataSet(RCDS.get());
    }
    // Without this flag each appended row would be given defaults, checked for duplicates with a
    // possible prompt, and trigger new totals.
    loading_ = true;
    RCDS->DisableControls();
    for (rows->First(); !rows->Eof(); rows->Next()) {
        std::vector<data::Value> values;
        for (int i = 0; i < rows->FieldCount(); ++i)
            values.push_back(rows->Fields(i).AsValue());
        // The copy is taken before the id is added, so it holds only the server's fields. Ids go
        // on rising across months and are never reused.
        fetched_[++lastRow_] = values;
        values.emplace_back(lastRow_);
        RCDS->AppendRecord(values);
    }
    RCDS->EnableControls();
    loading_ = false;
}

// Detaches the grid before freeing its data set. Clearing months_ makes the next Fetch ask the
// server again, and emptying fetched_ removes the old basis of comparison.
void TIntrastatStat_Frm::Reset() {
    Grd.SetDataSet(nullptr);
    RCDS.reset();
    fetched_.clear();
    months_.clear();
}

void TIntrastatStat_Frm::GodExit() {
    // Text that is not a number becomes 0; nothing is then fetched and the filter looks for year
    // or month 0.
    const int year = core::TryStrToInt(core::Trim(God.Text())).value_or(0);
    const int month = core::TryStrToInt(core::Trim(Mes.Text())).value_or(0);
    const bool arrivals = Flow() == 1;
    auto columns = Grd.Columns();
    for (auto& c : columns) {
        if (c.FieldName == "SendCntr")
            c.Title = arrivals ? "Страна на изпрашане" : "Страна на пристигане";
        else if (c.FieldName == "MadeCntr")
            c.Visible = arrivals;
        else if (c.FieldName == "Region")
            c.Title = arrivals ? "Регион на потребление" : "Регион на произход";
    }
    Grd.SetColumns(std::move(columns));
    // Comes before the filter, since the first fetch is what creates RCDS.
    if (year > 0 && month >= 1 && month <= 12)
        Fetch(year, month);
    // For March 2012 and arrivals this reads (Godina=2012)And(Mesec=3)And(Vid=1).
    FStr = "(Godina=" + std::to_string(year) + ")And(Mesec=" + std::to_string(month) +
           ")And(Vid=" + std::to_string(Flow()) + ")";
    idFilter_.clear();
    // -1 means no declaration number is known. The first row of the period supplies one; otherwise
    // BitBtn1Click asks the server when a row is added.
    RNom = -1;
    if (RCDS) {
        RCDS->SetFilter(FStr);
        RCDS->SetFiltered(true);
        RCDS->First();
        if (!RCDS->IsEmpty() && !RCDS->FieldByName("NDoc").IsNull())
            RNom = RCDS->FieldByName("NDoc").AsInteger();
    }
    ShowCountAndTotals();
}

void TIntrastatStat_Frm::ShowCountAndTotals() {
    if (!RCDS) {
        Br.SetCaption("Брой редове: 0");
        SM.SetCaption("");
        return;
    }
    Br.SetCaption("Брой редове: " + std::to_string(RCDS->RecordCount()));
    SM.SetCaption(
        "Обща ст-ст: " + core::FormatFloat("# ###.", RCDS->Sum("Stoinost")) +
        " /  Обща Статистическа ст-ст: " + core::FormatFloat("# ###.", RCDS->Sum("StatSt")));
}

// Called after each post, delete and scroll; during a load the refresh is left to GodExit, which
// does it once at the end.
void TIntrastatStat_Frm::RCDSAfterChange() {
    if (!loading_)
        ShowCountAndTotals();
}

void TIntrastatStat_Frm::BitBtn1Click() {
    if (!Editing || !RCDS)
        return;
    if (!core::TryStrToInt(core::Trim(God.Text())) || !core::TryStrToInt(core::Trim(Mes.Text()))) {
        ui::ShowMessageDialog("Невалидна година или месец!", ui::mtWarning, "PELVA '98",
                              {ui::mbOK});
        return;
    }
    // The row being edited must be accepted first; if it cannot be posted, no new one is started.
    if (!Grd.PostRow())
        return;
    // The server is asked once, and later rows of the same period and flow share the number until
    // GodExit resets it. It has to be known before Append, because OnNewRecord writes it to NDoc.
    if (RNom == -1) {
        std::int32_t nom = 0;
        if (!common::ConnectedServer().NextIntrastatNumber(Flow(), nom)) {
            ui::ShowMessageDialog("Грешка при вземане на номер на декларацията!", ui::mtError,
                                  "PELVA '98", {ui::mbOK});
            return;
        }
        RNom = nom;
    }
    RCDS->Append();
    SetActiveControl(&Grd);
}

void TIntrastatStat_Frm::BitBtn2Click() {
    if (!Editing || !RCDS)
        return;
    // A row not yet posted is simply cancelled. A stored one is deleted locally, and the server
    // learns of it only on saving.
    if (RCDS->State() == data::DataSetState::Insert) {
        RCDS->Cancel();
        return;
    }
    if (!RCDS->IsEmpty())
        RCDS->Delete();
}

// Looks for another stored row with the same key before a row is posted. If there is one, the user
// chooses between adding the amounts to it and giving up the entry; either way the pending row is
// cancelled.
void TIntrastatStat_Frm::RCDSBeforePost(data::DataSet& ds) {
    if (loading_)
        return;
    std::vector<std::string> key;
    for (const char* f : kKeyFields)
        key.push_back(KeyText(ds.FieldByName(f).AsValue()));
    const data::Value own = ds.FieldByName(kRowField).AsValue();
    std::vector<int> keyIndex;
    // The walk below hands over bare rows, so field positions are looked up beforehand.
    for (const char* f : kKeyFields)
        keyIndex.push_back(ds.FieldByName(f).Index());
    const int rowIndex = ds.FieldByName(kRowField).Index();
    data::Value other;
    ds.ForEachStoredRow([&](const data::DataSet::Row& row) {
        // Passes over the row being posted, which would otherwise match its own stored copy, and
        // ignores the rest once a match is found.
        if (!other.IsNull() || KeyText(row[static_cast<std::size_t>(rowIndex)]) == KeyText(own))
            return;
        for (std::size_t i = 0; i < key.size(); ++i)
            if (KeyText(row[static_cast<std::size_t>(keyIndex[i])]) != key[i])
                return;
        other = row[static_cast<std::size_t>(rowIndex)];
    });
    if (other.IsNull())
        return;
    const bool add = ui::ShowMessageDialog("Има генерирани данни за този ред !\r\nЖелаете ли да "
                                           "бъдат добавени към другите?",
                                           ui::mtConfirmation, "PELVA '98",
                                           {ui::mbYes, ui::mbCancel}) == ui::mrYes;
    // Saved first, because Cancel throws the pending values away.
    std::vector<data::Value> amounts;
    for (const char* f : kAmounts)
        amounts.push_back(ds.FieldByName(f).AsValue());
    ds.Cancel();
    if (!add)
        return;
    // The matching row may be hidden by the code filter, so filtering is off while it is located
    // and changed, then restored.
    const bool filtered = ds.Filtered();
    ds.SetFiltered(false);
    if (ds.Locate(kRowField, {other})) {
        ds.Edit();
        for (std::size_t i = 0; i < std::size(kAmounts); ++i) {
            data::Field& f = ds.FieldByName(kAmounts[i]);
            // Two nulls stay null; otherwise a null counts as 0, so 12.5 plus null gives 12.5.
            if (f.IsNull() && amounts[i].IsNull())
                continue;
            f.SetValue((f.IsNull() ? 0.0 : f.AsFloat()) +
                       (amounts[i].IsNull() ? 0.0 : amounts[i].AsFloat()));
        }
        // Goes through this handler again, now for the target row, and prompts only if yet another
        // row has the same key.
        ds.Post();
    }
    ds.SetFiltered(filtered);
    (void)ds.Locate(kRowField, {other});
}

void TIntrastatStat_Frm::SaveToXMLClick() {
    // PostRow comes last in the test, so the row under the cursor is stored before the differences
    // are taken.
    if (!Editing || !RCDS || !Grd.PostRow())
        return;
    const Diff d = Changes();
    data::MemTable changes;
    // Stops one short of the end to leave out _Row, which means nothing to the server.
    for (int i = 0; i + 1 < RCDS->FieldCount(); ++i) {
        const data::Field& f = RCDS->Fields(i);
        changes.AddFieldDef(f.FieldName(), f.DataType(), f.Size());
    }
    changes.AddFieldDef("_Delete", data::FieldType::Boolean);
    changes.Open();
    // A changed row travels twice, as a deletion of its fetched values and as a new row; the
    // deletions go ahead of the writes.
    for (auto row : d.Deleted) {
        row.emplace_back(true);
        changes.AppendRecord(row);
    }
    for (auto row : d.Written) {
        row.emplace_back(false);
        changes.AppendRecord(row);
    }
    const data::Bytes bytes = data::SaveDataSetToBytes(changes);
    auto& app = common::ConnectedServer();
    std::string msg;
    // The edit is closed only if the changes were applied. On any failure the method returns with
    // the local rows untouched, so the user can try again.
    if (!app.ApplyIntraStat(bytes, static_cast<std::int64_t>(bytes.size()), msg) ||
        !app.CloseIntraStat(1)) {
        ui::ShowPlainMessage(msg.empty() ? std::string("POST error!") : "POST error!\r\n" + msg);
        return;
    }
    ui::ShowPlainMessage("Данните са записани успешно!");
    // The save closed the edit, so it is opened anew; if that is refused, the window carries on
    // read-only.
    Editing = app.OpenIntraStat("");
    Grd.SetReadOnly(!Editing);
    for (ui::BitBtn* b : {&BitBtn1, &BitBtn2, &SaveToXML})
        b->SetEnabled(Editing);
    // Starts over from the server's rows; with the old copies kept, the saved changes would still
    // count as pending.
    Reset();
    GodExit();
}

void TIntrastatStat_Frm::filtExit() {
    const std::string text = core::Trim(filt.Text());
    if (text.empty()) {
        // Emptying the box goes through GodExit, which clears idFilter_ and shows the whole period
        // again.
        GodExit();
        return;
    }
    if (!RCDS)
        return;
    idFilter_ = text;
    // The data set cannot notice that idFilter_ changed, so switching the filter off and on makes
    // it test the rows again.
    RCDS->SetFiltered(false);
    RCDS->SetFiltered(true);
    RCDS->First();
    ShowCountAndTotals();
}

void TIntrastatStat_Frm::filtKeyDown(int& key) {
    if (key == ui::VK_RETURN) {
        key = 0;
        // Leaving the box fires its OnExit, and that is what applies the filter.
        SetActiveControl(&Grd);
    }
}

void TIntrastatStat_Frm::GrdColEnter() {
    const auto shown = Grd.ShownColumns();
    const int i = Grd.SelectedIndex();
    // The selected index counts visible columns only, and MadeCntr is hidden for dispatches, so
    // the full column list would give the wrong name. Without a valid selection DefCol is empty
    // and no code list opens.
    DefCol = i >= 0 && i < static_cast<int>(shown.size()) ? core::UpperCase(shown[i].FieldName)
                                                          : std::string();
}

void TIntrastatStat_Frm::GrdDblClick() {
    // F10 arrives without a click, so the column is read again here.
    GrdColEnter();
    // An empty set is still accepted during an insert, when the first row of a period is being
    // typed.
    if (!Editing || !RCDS || (RCDS->IsEmpty() && RCDS->State() != data::DataSetState::Insert))
        return;
    IntrastatCodes list;
    if (DefCol == "SENDCNTR" || DefCol == "MADECNTR" || DefCol == "NACTR")
        list = IntrastatCodes::Countries;
    else if (DefCol == "ID")
        list = IntrastatCodes::CustomsCodes;
    else if (DefCol == "SDELKA")
        list = IntrastatCodes::Deals;
    else if (DefCol == "STATPRC")
        list = IntrastatCodes::Procedures;
    else if (DefCol == "USLDOST")
        list = IntrastatCodes::Terms;
    else if (DefCol == "TRANSPORT")
        list = IntrastatCodes::Transports;
    else if (DefCol == "REGION")
        list = IntrastatCodes::Regions;
    else
        return;
    // Reached only for columns with a code list. A row already being inserted or edited keeps its
    // state.
    if (RCDS->State() == data::DataSetState::Browse)
        RCDS->Edit();
    // DefCol is in upper case, so this relies on field names being matched regardless of case.
    data::Field& f = RCDS->FieldByName(DefCol);
    f.SetValue(PickIntrastatCode(list, f.AsString()));
}

void TIntrastatStat_Frm::GrdKeyUp(int& key) {
    if (key == ui::VK_F10) {
        key = 0;
        GrdDblClick();
    }
}

// Sorts the differences from the fetched state into rows to delete and rows to write. With one row
// changed, one removed and one added, Deleted and Written hold two each, while Count is 3, since a
// changed row counts once.
TIntrastatStat_Frm::Diff TIntrastatStat_Frm::Changes() const {
    Diff d;
    if (!RCDS)
        return d;
    std::set<std::int64_t> seen;
    RCDS->ForEachStoredRow([&](const data::DataSet::Row& row) {
        // Drops the trailing id so that the values line up with the copy in fetched_.
        std::vector<data::Value> values(row.begin(), row.end() - 1);
        const auto found =
            row.back().IsNull() ? fetched_.end() : fetched_.find(row.back().AsLargeInt());
        if (found == fetched_.end()) {
            d.Written.push_back(std::move(values));
            ++d.Count;
            return;
        }
        seen.insert(found->first);
        if (SameValues(values, found->second))
            return;
        d.Deleted.push_back(found->second);
        d.Written.push_back(std::move(values));
        ++d.Count;
    });
    // Fetched ids not met in the walk belong to rows deleted since, which are sent with their
    // original values.
    for (const auto& [id, values] : fetched_)
        if (!seen.count(id)) {
            d.Deleted.push_back(values);
            ++d.Count;
        }
    return d;
}

int TIntrastatStat_Frm::PendingChanges() const {
    return Changes().Count;
}

void TIntrastatStat_Frm::FormCloseQuery(bool& canClose) {
    const int pending = PendingChanges();
    // With nothing pending, canClose keeps the value it came with and no question is asked.
    if (pending == 0)
        return;
    std::string attention;
    for (int i = 0; i < 10; ++i)
        attention += "ВНИМАНИЕ!";
    canClose = ui::ShowMessageDialog(
                   attention + "\r\n\rНЕ сте записали направените " + std::to_string(pending) +
                       " промени, ако затворите формата ЩЕ ЗАГУБИТЕ тези "
                       "промени!\r\nСигурни ли сте че желаете да затворите "
                       "формата?",
                   ui::mtWarning, "PELVA '98", {ui::mbYes, ui::mbNo}) == ui::mrYes;
}

void TIntrastatStat_Frm::FormClose(ui::CloseAction&) {
    // Only a window that holds the edit releases it. Clearing the flag afterwards keeps a second
    // close from releasing it again.
    if (Editing)
        common::ConnectedServer().CloseIntraStat(2);
    Editing = false;
}

} // namespace vat
