// The search-filter window and the procedures that show it.
#include "catalogs/TFormForHelp.h"

#include <map>
#include <memory>

#include "catalogs/StockLookup.h"
#include "common/ServerAccess.h"
#include "platform/core/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"

namespace catalogs {

namespace {

// Limits the materials query and also the total of stock rows gathered over all the warehouses.
constexpr int kMaxRows = 5000;
// Each warehouse in the list costs a separate stock load, so this bounds the number of loads in
// one search by warehouses.
constexpr int kMaxWarehouses = 500;
// Compared with std::string::size(), so it counts bytes of the untrimmed text, not letters;
// exactly 120 is still accepted.
constexpr std::size_t kMaxFilterLength = 120;

// The map is created on first use, so subsystems can install their lists during start-up in
// whatever order they run.
std::map<int, SearchFilterList>& Lists() {
    static std::map<int, SearchFilterList> lists;
    return lists;
}

// rfind with position 0 can match only at the start, so the rest of the text is not scanned. Both
// sides are upper-cased: "bo" matches "Bolt M8", "m8" does not, and an empty prefix matches
// everything.
bool StartsWithText(const std::string& text, const std::string& prefix) {
    return prefix.empty() || core::UpperCase(text).rfind(core::UpperCase(prefix), 0) == 0;
}

} // namespace

// Installing again for a kind replaces its list, and an empty function removes the entry, so an
// entry found by the search can be called without a further test. Kinds 1, 2 and 6 are handled by
// the window itself before this map is consulted.
void SetSearchFilterList(int kind, SearchFilterList list) {
    if (list)
        Lists()[kind] = std::move(list);
    else
        Lists().erase(kind);
}

TFormForHelp::TFormForHelp(ui::Component* owner) : ui::Form(owner, "FormForHelp") {
    SetCaption("Филтър за търсене");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::ScreenCenter);
    // The form must see the keys before the focused control does, otherwise F11 and Enter would
    // not reach FormKeyDown from inside an edit or the grid.
    SetKeyPreview(true);
    SetBounds(0, 0, 620, 460);
    const struct {
        ui::Label* L;
        ui::Edit* E;
        const char* Caption;
    } fields[] = {{&lbID, &edID, "Стока №"},
                  {&lbIME, &edIME, "Стока име"},
                  {&lbStokaGr, &edStokaGr, "Група стоки"},
                  {&lbStokaPodGr, &edStokaPodGr, "Подгрупа стоки"}};
    int top = 10;
    for (const auto& f : fields) {
        f.L->SetCaption(f.Caption);
        f.L->SetBounds(8, top + 3, 110, 16);
        f.E->SetBounds(120, top, 250, 21);
        top += 26;
    }
    SearchBtn.SetCaption("Търсене");
    SearchBtn.SetBounds(390, 10, 100, 25);
    Grid.SetBounds(8, top + 4, 596, 330);
    Grid.SetDataSet(&CDS);
    OKBtn.SetCaption("OK (F11)");
    OKBtn.SetBounds(410, 400, 90, 25);
    CancelBtn.SetCaption("Изход");
    CancelBtn.SetBounds(510, 400, 90, 25);
    CancelBtn.SetCancel(true);
    CancelBtn.SetModalResult(ui::mrCancel);
    // Rows are appended by position, so the order of these definitions is a contract with
    // ListMaterials, which fills the first two, and ListStock, which fills all six.
    CDS.AddFieldDef("ID", data::FieldType::String, 30);
    CDS.AddFieldDef("Text", data::FieldType::String, 250);
    CDS.AddFieldDef("Account", data::FieldType::String, 20);
    CDS.AddFieldDef("Kol", data::FieldType::Float);
    CDS.AddFieldDef("Stojn", data::FieldType::Float);
    CDS.AddFieldDef("Sklad", data::FieldType::String, 30);
    CDS.CreateDataSet();
    OnShow = [this](ui::Component&) { FormShow(); };
    OnKeyDown = ui::Bind(this, &TFormForHelp::FormKeyDown);
    SearchBtn.OnClick = ui::Bind(this, &TFormForHelp::SearchBtnClick);
    OKBtn.OnClick = ui::Bind(this, &TFormForHelp::OKBtnClick);
}

// The columns and the enabled filters depend on VidHelp, which is set after construction, so the
// layout is done here and the kind must be set before the window is shown.
void TFormForHelp::FormShow() {
    const bool stock = VidHelp == 2 || VidHelp == 6;
    // Columns are dropped first so that showing the same window again does not add them twice.
    Grid.SetColumns({});
    Grid.AddColumn("ID", "Код", 90);
    Grid.AddColumn("Text", "Наименование", 250);
    if (stock) {
        if (VidHelp == 6)
            Grid.AddColumn("Sklad", "Склад", 60);
        Grid.AddColumn("Kol", "Количество", 80);
        Grid.AddColumn("Stojn", "Стойност", 80);
        Grid.AddColumn("Account", "Сметка", 60);
    }
    // Only the materials query uses the group and subgroup, so for the other kinds these two edits
    // are disabled.
    for (ui::Edit* e : {&edStokaGr, &edStokaPodGr})
        e->SetEnabled(VidHelp == 1);
    // The stock kinds are searched at once, being already narrowed by period and warehouse
    // settings. The other kinds start by themselves only when a code was passed in; otherwise they
    // wait for the user.
    if (stock || !core::Trim(edID.Text()).empty())
        SearchBtnClick();
}

void TFormForHelp::SearchBtnClick() {
    // The lengths are tested before the table is emptied, so a refused search keeps the rows of
    // the previous one.
    for (const ui::Edit* e : {&edID, &edIME, &edStokaGr, &edStokaPodGr})
        if (e->Text().size() > kMaxFilterLength) {
            ui::ShowMessageDialog("Твърде дълъг текст за търсене!", ui::mtWarning, "", {ui::mbOK});
            return;
        }
    // Emptied before the kind is dispatched, so rows of an earlier search cannot be chosen when
    // the new one fails or finds nothing.
    CDS.EmptyTable();
    if (VidHelp == 1)
        ListMaterials();
    else if (VidHelp == 2 || VidHelp == 6)
        ListStock();
    else if (const auto it = Lists().find(VidHelp); it != Lists().end())
        it->second(*this);
    else {
        ui::ShowMessageDialog("Търсенето от този вид не е налично", ui::mtWarning, "", {ui::mbOK});
        return;
    }
    // Appending leaves the cursor on the last row added, and OK takes the current row, so it is
    // moved back to the top.
    CDS.First();
}

void TFormForHelp::ListMaterials() {
    std::string where;
    common::SqlValues values;
    // Adds a condition and its parameter together, and only for a filled field, so the SQL and the
    // values stay in step. With code "12" and group "5" the text becomes " WHERE ID LIKE :id ||
    // '%' AND Gr = :gr" with two values. What the user typed travels as a parameter and is not
    // joined into the SQL.
    const auto add = [&](const std::string& cond, const char* name, const ui::Edit& e) {
        const std::string v = core::Trim(e.Text());
        if (v.empty())
            return;
        where += std::string(where.empty() ? " WHERE " : " AND ") + cond;
        values.emplace_back(name, data::Value(v));
    };
    // The code and the name match by their beginning, while the group and the subgroup below must
    // match exactly.
    add("ID LIKE :id || '%'", "id", edID);
    add("Text_Text LIKE :ime || '%'", "ime", edIME);
    add("Gr = :gr", "gr", edStokaGr);
    add("GrCh = :pgr", "pgr", edStokaPodGr);
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable("SELECT ID, Text_Text FROM DBKart.Mat" + where +
                                    " ORDER BY ID LIMIT " + std::to_string(kMaxRows),
                                values, 1, rows) ||
        !rows)
        return;
    for (rows->First(); !rows->Eof(); rows->Next())
        CDS.AppendRecord({rows->Fields(0).AsValue(), rows->Fields(1).AsValue()});
}

// Loads the stock one warehouse at a time and gathers the rows in CDS. The code goes into the
// request as a mask, while the name is compared here, row by row, after loading.
void TFormForHelp::ListStock() {
    StockAvailabilityRequest r;
    r.Kind = Kind;
    r.Year = Year;
    r.Month = Month;
    r.Alias = Alias;
    r.TbName = Table;
    r.IDField = KeyField;
    r.TextField = ShowField;
    if (const std::string id = core::Trim(edID.Text()); !id.empty())
        r.MatMasks = {id};
    // A single pass is the normal case, also for kind 6 when a warehouse was given; only kind 6
    // without one replaces this list with the warehouses from the server.
    std::vector<std::string> warehouses = {Warehouse};
    if (VidHelp == 6 && Warehouse.empty()) {
        std::unique_ptr<data::MemTable> list;
        warehouses.clear();
        if (common::ServerSqlTable("SELECT Id FROM DBKart.Skld ORDER BY Id LIMIT " +
                                       std::to_string(kMaxWarehouses),
                                   {}, 1, list) &&
            list)
            for (list->First(); !list->Eof(); list->Next())
                warehouses.push_back(list->Fields(0).AsString());
    }
    const std::string name = core::Trim(edIME.Text());
    for (const auto& w : warehouses) {
        r.Warehouse = w;
        data::MemTable stock;
        // A failed load ends the whole listing, and rows already added from earlier warehouses
        // stay in the grid.
        if (!LoadStockAvailability(r, stock))
            return;
        // The count is of CDS, not of this warehouse: if the first gave 3000 rows, the next can
        // add at most 2000.
        for (stock.First(); !stock.Eof() && CDS.RecordCount() < kMaxRows; stock.Next()) {
            if (!StartsWithText(stock.FieldByName("Name").AsString(), name))
                continue;
            // The order follows the field definitions: Shiff goes to ID, Cod to Account, and the
            // warehouse of this pass to Sklad, since the request holds just one warehouse at a
            // time.
            CDS.AppendRecord(
                {stock.FieldByName("Shiff").AsValue(), stock.FieldByName("Name").AsValue(),
                 stock.FieldByName("Cod").AsValue(), stock.FieldByName("Kol").AsValue(),
                 stock.FieldByName("Stojn").AsValue(), data::Value(w)});
        }
    }
}

void TFormForHelp::OKBtnClick() {
    if (CDS.IsEmpty()) {
        ui::ShowMessageDialog("Няма избран ред!", ui::mtWarning, "", {ui::mbOK});
        return;
    }
    ResId = CDS.FieldByName("ID").AsString();
    ResText = CDS.FieldByName("Text").AsString();
    ResAccount = CDS.FieldByName("Account").AsString();
    // Set last, after the three results are stored, because it ends the modal loop and the callers
    // read them right afterwards. The button has no modal result of its own, so an empty list can
    // keep the window open.
    SetModalResult(ui::mrOk);
}

void TFormForHelp::FormKeyDown(ui::Component&, int& key, ui::ShiftState) {
    if (key == ui::VK_F11) {
        // Zeroing the key marks it as handled, so the focused control does not act on it as well.
        key = 0;
        OKBtnClick();
    } else if (key == ui::VK_RETURN && !OKBtn.Focused()) {
        // Enter starts a search from anywhere except the OK button, where it is left alone so that
        // the button can react to it.
        key = 0;
        SearchBtnClick();
    }
}

namespace {

// Shows the window of the kind; true on OK.
bool RunFilter(TFormForHelp& f, const std::string& InitId) {
    // The code must be in the field before the window is shown, because FormShow looks at it to
    // decide whether to search at once.
    if (!InitId.empty())
        f.edID.SetText(InitId);
    return f.ShowModal() == ui::mrOk;
}

void ShowIdFilter(int kind, const std::string& InitId, std::string& ResId) {
    auto f = ui::MakeForm<TFormForHelp>();
    f->VidHelp = kind;
    // The caller's variable is written only on OK, so after a cancel it still holds what it had.
    if (RunFilter(*f, InitId))
        ResId = f->ResId;
}

} // namespace

void ShowSearchFilter(const std::string& InitId, std::string& ResText, std::string& ResId) {
    auto f = ui::MakeForm<TFormForHelp>();
    f->VidHelp = 1;
    if (!RunFilter(*f, InitId))
        return;
    ResId = f->ResId;
    ResText = f->ResText;
}

void ShowSearchFilterDeliveries(const std::string& InitId, std::string& ResId) {
    ShowIdFilter(4, InitId, ResId);
}

void ShowSearchFilterSales(const std::string& InitId, std::string& ResId) {
    ShowIdFilter(5, InitId, ResId);
}

void ShowSearchFilterStockPeriod(const std::string& InitId, std::string& ResId) {
    ShowIdFilter(3, InitId, ResId);
}

void ShowStockSearchFilter(const std::string& Kind, int Year, int Month, std::string& ResId,
                           const std::string& ShowField, const std::string& KeyField,
                           const std::string& Table, const std::string& Alias, bool ByWarehouses,
                           std::string& ResAccount, std::string& ResText, const std::string& InitId,
                           const std::string& Warehouse) {
    // A caller can recognise a cancel by the empty ResId; ResText and ResAccount are not cleared
    // and keep their earlier values then.
    ResId.clear();
    auto f = ui::MakeForm<TFormForHelp>();
    // The whole request has to be in place before ShowModal, since for both of these kinds
    // FormShow runs the search immediately.
    f->VidHelp = ByWarehouses ? 6 : 2;
    f->Kind = Kind;
    f->Year = Year;
    f->Month = Month;
    f->Warehouse = Warehouse;
    f->ShowField = ShowField;
    f->KeyField = KeyField;
    f->Table = Table;
    f->Alias = Alias;
    f->edID.SetText(InitId);
    if (f->ShowModal() != ui::mrOk)
        return;
    ResId = f->ResId;
    ResText = f->ResText;
    ResAccount = f->ResAccount;
}

} // namespace catalogs
