// The provisions settings window: five tabs over the server's tables, each change written to the
// server at once; the order-of-entry and save checks of each tab; the provisions account.
#include "ledger/reports/debts/TFProvizNastr.h"

#include "common/AccountPickers.h"
#include "common/CatalogLabels.h"
#include "common/EditHelpers.h"
#include "common/KeyboardHelpers.h"
#include "common/PeriodCheck.h"
#include "common/PeriodOrder.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "common/Tokens.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "server/TServerMethods1Client.h"

namespace ledger {

namespace {

constexpr const char* kNastrCaption = "PELVA '98";
constexpr const char* kNoSettings = "Няма създадени номера на настройки за провизии!";
constexpr const char* kNoneSelected = "Не е избран номер на настройки за провизии!";
constexpr const char* kNoGroups = "Няма създадени групи!";
constexpr const char* kNothingToDelete = "Няма данни за изтриване!";
constexpr const char* kLevelRange = "Номер на аналитично ниво трябва да е от 1 до 5!";
constexpr const char* kNotInChart = "Не съществува такава сметка!";

void NastrWarn(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, kNastrCaption, {ui::mbOK});
}

// Any answer but Yes, closing the dialog included, counts as a refusal to delete.
bool Confirmed() {
    return ui::ShowMessageDialog("Сигурни ли сте, че желаете изтриване?", ui::mtConfirmation,
                                 kNastrCaption, {ui::mbYes, ui::mbNo}) == ui::mrYes;
}

std::string Trimmed(const ui::Edit& e) {
    return core::Trim(e.Text());
}

// A whole number of 0 or more.
std::optional<std::int64_t> Number(const std::string& text) {
    // So " 12 " gives 12 and "0" is accepted, while "-3" and "abc" give no value.
    const auto n = core::TryStrToInt64(core::Trim(text));
    if (!n || *n < 0)
        return std::nullopt;
    return n;
}

// The characters a setting's text may not hold.
std::string Sanitized(const std::string& text) {
    // Each forbidden character is replaced one for one, so the text keeps its length and still
    // fits the field: "A/B*1" becomes "A-B-1". All four are ASCII, so the bytes of Cyrillic
    // letters in UTF-8 are left alone.
    std::string out;
    for (const char c : text)
        out += (c == '*' || c == '/' || c == '@' || c == '\\') ? '-' : c;
    return out;
}

// A stored field's value in a row being read, found by the field's name.
data::Value StoredValue(const data::DataSet& ds, const data::DataSet::Row& row, const char* field) {
    // The Calculate callbacks get a bare row rather than the current record, so the value is found
    // by matching the definition's position. The second bound covers a row with fewer values than
    // there are definitions; a name not found gives an empty value, which the callbacks treat as
    // null.
    const auto& defs = ds.FieldDefs();
    for (std::size_t i = 0; i < defs.size() && i < row.size(); ++i)
        if (core::SameText(defs[i].Name, field))
            return row[i];
    return {};
}

// Null becomes an empty string, so captions and edit boxes can take the result directly.
std::string FieldText(data::DataSet& ds, const char* field) {
    return ds.FieldByName(field).IsNull() ? std::string() : ds.FieldByName(field).AsString();
}

} // namespace

// Builds and wires the controls without touching the server. The tables are opened in FormShow,
// and since any of them may fail to open, the handlers test Active() before they use the data.
TFProvizNastr::TFProvizNastr(ui::Component* owner) : ui::Form(owner, "FProvizNastr") {
    BuildControls();
    BindEvents();
}

TFProvizNastr::~TFProvizNastr() {
    // The grids let go of their rows before the rows are closed, and the rows are closed before
    // their server providers are freed, so nothing is released while something above it still uses
    // it.
    for (ui::DBGrid* g : {&Grid1, &Grid2, &Grid3, &Grid4, &Grid5})
        g->SetDataSet(nullptr);
    for (catalogs::KartRows* r : {&CDS1, &CDS2, &GrpCDS, &CDS4, &CDS3})
        r->Close();
    for (std::string& dsp : dsp_)
        if (!dsp.empty()) {
            // Each provider is freed in its own try, so one failure neither stops the others nor
            // lets an exception escape from the destructor.
            try {
                common::ConnectedServer().FreeDSP(dsp);
            } catch (const std::exception&) {
                // The provider goes with the session.
            }
        }
}

void TFProvizNastr::BuildControls() {
    SetCaption("Настройка на провизиите");
    SetPosition(ui::FormPosition::ScreenCenter);
    SetBounds(0, 0, 900, 540);
    // Lets the form's FormKeyPress see a key before the focused control does.
    SetKeyPreview(true);
    PageControl1.SetBounds(0, 0, 900, 540);
    TabSheet1.SetCaption("№ настройка");
    TabSheet2.SetCaption("Настройка провизии");
    TabSheet3.SetCaption("Групи провизии");
    TabSheet4.SetCaption("Сметки за провизиране");
    TabSheet5.SetCaption("Видове осчетоводявания");
    auto buttons = [](ui::Button& n, ui::Button& e, ui::Button& d, ui::Button& x, int y) {
        n.SetCaption("Нова");
        e.SetCaption("Редактиране");
        d.SetCaption("Изтриване");
        x.SetCaption("Изход");
        n.SetBounds(8, y, 110, 28);
        e.SetBounds(124, y, 110, 28);
        d.SetBounds(240, y, 110, 28);
        x.SetBounds(772, y, 110, 28);
    };
    auto field = [](ui::Label& l, const char* text, ui::Edit& e, int x, int y, int width) {
        l.SetCaption(text);
        l.SetBounds(x, y + 4, 130, 16);
        e.SetBounds(x + 134, y, width, 22);
    };
    // The panel starts hidden; SetEditing shows it for the time of an edit.
    auto panel = [](ui::Panel& p, ui::Button& save, ui::Button& cancel) {
        p.SetBounds(8, 300, 876, 160);
        p.SetVisible(false);
        save.SetCaption("Запис");
        save.SetBounds(650, 120, 100, 28);
        cancel.SetCaption("Отказ");
        cancel.SetBounds(760, 120, 100, 28);
    };

    Grid1.SetBounds(8, 8, 876, 250);
    Grid1.SetReadOnly(true);
    Grid1.SetColumns({{"NastrNum", "№:", 60},
                      {"OtDate", "От дата:", 90},
                      {"DoDate", "До дата:", 90},
                      {"Text_text", "Текст:", 400}});
    buttons(BtnNew1, BtnEdit1, BtnDel1, BtnExit1, 264);
    panel(Panel1, BtnSave1, BtnCancel1);
    field(LNum, "№ настройка:", ENumNastr, 8, 8, 100);
    ENumNastr.SetMaxLength(10);
    field(LOtDate, "От дата:", EOtDate, 8, 36, 90);
    field(LDoDate, "До дата:", EDoDate, 8, 64, 90);
    for (ui::MaskEdit* e : {&EOtDate, &EDoDate})
        e->SetEditMask("!99/99/9999;0;_");
    field(LText, "Текст:", ENastrText, 8, 92, 400);
    ENastrText.SetMaxLength(40);

    GroupNastr.SetCaption(" За настройка: ");
    GroupNastr.SetBounds(8, 4, 876, 48);
    LNastr.SetBounds(8, 20, 420, 16);
    LPeriod.SetBounds(440, 20, 420, 16);
    Grid2.SetBounds(8, 56, 876, 200);
    Grid2.SetReadOnly(true);
    // percent, AnNivo and GText are not columns of Proviz_2: CDS2.Calculate looks them up in the
    // groups table by Grupa. The names here must match the calculated fields added in FormShow.
    Grid2.SetColumns({{"Grupa", "№ група:", 70},
                      {"OtDni", "От дни:", 70},
                      {"DoDni", "До дни:", 70},
                      {"percent", "% провизия:", 90},
                      {"AnNivo", "Ан. ниво:", 70},
                      {"GText", "Текст:", 300}});
    buttons(BtnNew2, BtnEdit2, BtnDel2, BtnExit2, 264);
    panel(Panel2, BtnSave2, BtnCancel2);
    field(LGNum, "№ група:", EGNum, 8, 8, 80);
    field(LOtDni, "От дни (вкл.):", EOtDni, 8, 36, 80);
    field(LDoDni, "До дни (вкл.):", EDoDni, 8, 64, 80);

    Grid3.SetBounds(8, 8, 876, 250);
    Grid3.SetReadOnly(true);
    Grid3.SetColumns({{"Grupa", "№ група:", 70},
                      {"Text_text", "Наименование:", 300},
                      {"Percent", "Процент:", 80},
                      {"AnNivo", "Ан. ниво:", 80}});
    buttons(BtnNew3, BtnEdit3, BtnDel3, BtnExit3, 264);
    panel(Panel3, BtnSave3, BtnCancel3);
    field(LGPNum, "№ група:", EGPNum, 8, 8, 80);
    field(LGPText, "Текст:", EGPText, 8, 36, 300);
    EGPText.SetMaxLength(40);
    field(LGPPercent, "Процент:", EGPPercent, 8, 64, 80);
    field(LGPAnNivo, "Ан. ниво:", EGPAnNivo, 8, 92, 80);
    EGPAnNivo.SetMaxLength(20);

    Grid4.SetBounds(8, 8, 876, 200);
    Grid4.SetReadOnly(true);
    // The first four columns are stored in Proviz_4; the rest are calculated from the posting kind
    // that Wid points to, under the names added in FormShow.
    Grid4.SetColumns({{"Smetka", "Сметка:", 60},
                      {"AnDost", "Дост-к:", 50},
                      {"AnDoc", "Док-т:", 50},
                      {"Wid", "Вид:", 40},
                      {"WidText", "Вид текст:", 150},
                      {"NachSm", "Нач. с-ка:", 80},
                      {"NMsm", "Нач. межд. с-ка:", 80},
                      {"OtpSm", "Отп. с-ка:", 80},
                      {"OtpMSm", "Отп. межд. с-ка:", 80},
                      {"OtpSign", "Знак отп.:", 50},
                      {"OtpSm1", "Отп. с-ка м.г.:", 80},
                      {"OtpMSm1", "Отп. межд. с-ка м.г.:", 80},
                      {"OtpSign1", "Знак отп. м.г.:", 50}});
    buttons(BtnNew4, BtnEdit4, BtnDel4, BtnExit4, 214);
    panel(Panel4, BtnSave4, BtnCancel4);
    // Overrides the place given by the shared helper, because this tab also holds the provisions
    // account box: the panel now ends at 248 + 160 = 408, above the box that starts at 420.
    Panel4.SetBounds(8, 248, 876, 160);
    field(LSmetka, "Сметка:", DBEdit1, 8, 8, 80);
    DBEdit1.SetMaxLength(6);
    LSmName.SetBounds(230, 12, 400, 16);
    field(LAnDost, "Ан. дост-к:", EAnDost, 8, 36, 40);
    field(LAnDoc, "Ан. док-т:", EAnDoc, 8, 64, 40);
    field(LWid, "Вид:", EWid, 8, 92, 40);
    LWidText.SetBounds(190, 96, 400, 16);
    GroupProv.SetCaption(" Сметка \"Провизии\": ");
    GroupProv.SetBounds(8, 420, 876, 56);
    ESmProv.SetBounds(8, 22, 80, 22);
    ESmProv.SetMaxLength(6);
    LProvName.SetBounds(96, 26, 400, 16);
    BtnSaveProv.SetCaption("Запис");
    BtnSaveProv.SetBounds(650, 18, 100, 28);
    BtnCancelProv.SetCaption("Отказ");
    BtnCancelProv.SetBounds(760, 18, 100, 28);

    Grid5.SetBounds(8, 8, 876, 440);
    Grid5.SetReadOnly(true);
    Grid5.SetColumns({{"Wid", "№:", 40},
                      {"Text", "Текст:", 160},
                      {"NSm", "Нач. с-ка:", 80},
                      {"NMSm", "Нач. межд. с-ка:", 80},
                      {"OtpSm", "Отписв. с-ка:", 80},
                      {"OtpMSm", "Отп. межд. с-ка:", 80},
                      {"OtpSign", "Отп. знак:", 60},
                      {"OtpSm1", "Отп. с-ка м.г.:", 80},
                      {"OtpMSm1", "Отп. межд. с-ка м.г.:", 80},
                      {"OtpSign1", "Отп. знак м.г.:", 60}});
    BtnExit5.SetCaption("Изход");
    BtnExit5.SetBounds(772, 456, 110, 28);
}

// Exit and enter handlers give early warnings while the user moves between fields; the save
// handlers repeat the checks that matter, since a field can be left empty or never visited.
void TFProvizNastr::BindEvents() {
    OnShow = [this](ui::Component&) { FormShow(); };
    OnKeyPress = ui::Bind(this, &TFProvizNastr::FormKeyPress);
    PageControl1.OnChange = [this](ui::Component&) { PageControl1Change(); };
    for (ui::Button* b : {&BtnExit1, &BtnExit2, &BtnExit3, &BtnExit4, &BtnExit5}) {
        b->OnClick = [this](ui::Component&) { Close(); };
        b->SetCancel(true);
    }
    BtnNew1.OnClick = [this](ui::Component&) { BtnNew1Click(); };
    BtnEdit1.OnClick = [this](ui::Component&) { BtnEdit1Click(); };
    BtnDel1.OnClick = [this](ui::Component&) { BtnDel1Click(); };
    ENumNastr.OnExit = [this](ui::Component&) { ENumNastrExit(); };
    EOtDate.OnEnter = [this](ui::Component&) { EOtDateEnter(); };
    EOtDate.OnExit = [this](ui::Component&) { EOtDateExit(); };
    EDoDate.OnEnter = [this](ui::Component&) { EDoDateEnter(); };
    EDoDate.OnExit = [this](ui::Component&) { EDoDateExit(); };
    ENastrText.OnEnter = [this](ui::Component&) { ENastrTextEnter(); };
    BtnSave1.OnClick = [this](ui::Component&) { BtnSave1Click(); };
    // Nothing has to be undone in the table: the edit boxes are not bound to it, and the row
    // enters edit or append state just inside the save handler.
    BtnCancel1.OnClick = [this](ui::Component&) { SetEditing(1, false); };

    BtnNew2.OnClick = [this](ui::Component&) { BtnNew2Click(); };
    BtnEdit2.OnClick = [this](ui::Component&) { BtnEdit2Click(); };
    BtnDel2.OnClick = [this](ui::Component&) { BtnDel2Click(); };
    EGNum.OnExit = [this](ui::Component&) { EGNumExit(); };
    EOtDni.OnEnter = [this](ui::Component&) { EOtDniEnter(); };
    EDoDni.OnEnter = [this](ui::Component&) { EDoDniEnter(); };
    BtnSave2.OnClick = [this](ui::Component&) { BtnSave2Click(); };
    BtnCancel2.OnClick = [this](ui::Component&) { SetEditing(2, false); };

    BtnNew3.OnClick = [this](ui::Component&) { BtnNew3Click(); };
    BtnEdit3.OnClick = [this](ui::Component&) { BtnEdit3Click(); };
    BtnDel3.OnClick = [this](ui::Component&) { BtnDel3Click(); };
    EGPNum.OnExit = [this](ui::Component&) { EGPNumExit(); };
    BtnSave3.OnClick = [this](ui::Component&) { BtnSave3Click(); };
    BtnCancel3.OnClick = [this](ui::Component&) { SetEditing(3, false); };

    BtnNew4.OnClick = [this](ui::Component&) { BtnNew4Click(); };
    BtnEdit4.OnClick = [this](ui::Component&) { BtnEdit4Click(); };
    DBEdit1.OnDblClick = [this](ui::Component&) { common::PickAccountToEdit(DBEdit1, &LSmName); };
    // F10 is routed to the double-click action, so the account picker can be reached from the
    // keyboard.
    DBEdit1.OnKeyDown = &common::F10AsDblClick;
    DBEdit1.OnExit = [this](ui::Component&) { DBEdit1Exit(); };
    EAnDost.OnExit = [this](ui::Component&) { EAnDostExit(); };
    EAnDoc.OnExit = [this](ui::Component&) { EAnDocExit(); };
    EWid.OnExit = [this](ui::Component&) { EWidExit(); };
    BtnSave4.OnClick = [this](ui::Component&) { BtnSave4Click(); };
    BtnCancel4.OnClick = [this](ui::Component&) { SetEditing(4, false); };
    ESmProv.OnDblClick = [this](ui::Component&) { common::PickAccountToEdit(ESmProv, &LProvName); };
    ESmProv.OnKeyDown = &common::F10AsDblClick;
    ESmProv.OnExit = [this](ui::Component&) { ESmProvExit(); };
    BtnSaveProv.OnClick = [this](ui::Component&) { BtnSaveProvClick(); };
    BtnCancelProv.OnClick = [this](ui::Component&) { BtnCancelProvClick(); };
}

// Gets a server provider for the table, opens the rows and only then joins them to the grid. The
// provider's name is kept in the grid's slot of dsp_, from which the destructor frees it.
void TFProvizNastr::OpenTable(catalogs::KartRows& rows, const std::string& table,
                              ui::DBGrid& grid) {
    // The slot follows the grid, not the table: Proviz_GRP, shown in Grid3, uses slot 2, and
    // Proviz_3, shown in Grid5, uses slot 4. Two grids sharing a slot would overwrite each other's
    // provider name.
    const std::size_t slot = static_cast<std::size_t>(&grid == &Grid1   ? 0
                                                      : &grid == &Grid2 ? 1
                                                      : &grid == &Grid3 ? 2
                                                      : &grid == &Grid4 ? 3
                                                                        : 4);
    // A provider that fails leaves its grid empty.
    try {
        // Without a provider the rows stay closed, and the Active() tests elsewhere then treat the
        // tab as having no data.
        if (!common::ConnectedServer().GetTableOverDSP("FBDATA", table, dsp_[slot]))
            return;
        rows.SetTable("FBDATA", table);
        rows.Open();
        grid.SetDataSet(&rows);
    } catch (const ui::ScriptError&) {
        // Passed on to the caller, unlike other failures, which are absorbed by the handler below.
        // The same pair of handlers surrounds the writes in this window, and there too the
        // specific one has to come first.
        throw;
    } catch (const std::exception&) {
        grid.SetDataSet(nullptr);
    }
}

// The order matters: the groups open before the ranges and the kinds before the accounts, because
// the later table of each pair calculates columns from the earlier one. Calculated fields and
// their callback are set before the table they belong to is opened.
void TFProvizNastr::FormShow() {
    OpenTable(CDS1, "Proviz_1", Grid1);
    OpenTable(GrpCDS, "Proviz_GRP", Grid3);
    CDS2.AddCalculatedField("GText", data::FieldType::String, 40);
    CDS2.AddCalculatedField("percent", data::FieldType::Float);
    CDS2.AddCalculatedField("AnNivo", data::FieldType::String, 20);
    // Finds the range's group in GrpCDS and returns its text, percent or level. A closed groups
    // table, a null group or an unknown one gives an empty value, so the cell stays blank.
    CDS2.Calculate = [this](const data::DataSet::Row& row, const std::string& field) {
        const data::Value group = StoredValue(CDS2, row, "Grupa");
        if (!GrpCDS.Active() || group.IsNull())
            return data::Value();
        // The lookup moves the cursor of the same rows that Grid3 shows, so the place is
        // remembered and restored; otherwise painting one tab would change the selected group on
        // another.
        data::DataSet::Bookmark mark = GrpCDS.GetBookmark();
        data::Value v;
        if (GrpCDS.Locate("Grupa", {group}))
            v = GrpCDS
                    .FieldByName(field == "GText"     ? "Text_text"
                                 : field == "percent" ? "Percent"
                                                      : "AnNivo")
                    .AsValue();
        // The bookmark is tested first because it may not point to a row, for example when the
        // table is empty.
        if (GrpCDS.BookmarkValid(mark))
            GrpCDS.GotoBookmark(mark);
        return v;
    };
    OpenTable(CDS2, "Proviz_2", Grid2);
    OpenTable(CDS3, "Proviz_3", Grid5);
    for (const char* f : {"NachSm", "NMsm", "OtpSm", "OtpMSm", "OtpSm1", "OtpMSm1"})
        CDS4.AddCalculatedField(f, data::FieldType::String, 60);
    CDS4.AddCalculatedField("WidText", data::FieldType::String, 40);
    CDS4.AddCalculatedField("OtpSign", data::FieldType::Integer);
    CDS4.AddCalculatedField("OtpSign1", data::FieldType::Integer);
    // Works like the callback of CDS2, with the posting kind as the key and CDS3 as the source.
    CDS4.Calculate = [this](const data::DataSet::Row& row, const std::string& field) {
        const data::Value kind = StoredValue(CDS4, row, "Wid");
        if (!CDS3.Active() || kind.IsNull())
            return data::Value();
        data::DataSet::Bookmark mark = CDS3.GetBookmark();
        data::Value v;
        if (CDS3.Locate("Wid", {kind}))
            v = CDS3.FieldByName(field == "WidText"  ? "Text"
                                 : field == "NachSm" ? "NSm"
                                 : field == "NMsm"   ? "NMSm"
                                                     : field)
                    .AsValue();
        if (CDS3.BookmarkValid(mark))
            CDS3.GotoBookmark(mark);
        return v;
    };
    OpenTable(CDS4, "Proviz_4", Grid4);
    // Cancelling reloads the stored account, so the same handler serves as the first load.
    BtnCancelProvClick();
    for (int tab = 1; tab <= 4; ++tab)
        SetEditing(tab, false);
    PageControl1.SetActivePage(&TabSheet1);
}

// Switches one tab between browsing and editing: the grid and its buttons are disabled while the
// panel is open, which keeps the user from selecting another row in the middle of an edit. Leaving
// the edit also cancels a row change that was not posted.
void TFProvizNastr::SetEditing(int tab, bool editing) {
    struct Parts {
        ui::DBGrid* grid;
        ui::Button *n, *e, *d;
        ui::Panel* panel;
        catalogs::KartRows* rows;
    };
    const Parts parts[] = {{&Grid1, &BtnNew1, &BtnEdit1, &BtnDel1, &Panel1, &CDS1},
                           {&Grid2, &BtnNew2, &BtnEdit2, &BtnDel2, &Panel2, &CDS2},
                           {&Grid3, &BtnNew3, &BtnEdit3, &BtnDel3, &Panel3, &GrpCDS},
                           {&Grid4, &BtnNew4, &BtnEdit4, &BtnDel4, &Panel4, &CDS4}};
    // Tabs count from 1 and the array from 0. The table covers tabs 1 to 4, so any other number
    // would read outside it; the fifth tab has no edit panel.
    const Parts& p = parts[tab - 1];
    for (ui::Control* c : std::initializer_list<ui::Control*>{p.grid, p.n, p.e, p.d})
        c->SetEnabled(!editing);
    p.panel->SetVisible(editing);
    // After a successful Post the rows are back in Browse, so this leaves a saved change alone.
    if (!editing && p.rows->Active() && p.rows->State() != data::DataSetState::Browse)
        p.rows->Cancel();
}

// The gate to the other tabs: it needs at least one setting and a current row that is in Browse
// with a number. It tells the user which of the two is lacking.
bool TFProvizNastr::SettingSelected() {
    if (!CDS1.Active() || CDS1.IsEmpty()) {
        NastrWarn(kNoSettings);
        return false;
    }
    if (CDS1.State() != data::DataSetState::Browse || CDS1.FieldByName("NastrNum").IsNull()) {
        NastrWarn(kNoneSelected);
        return false;
    }
    return true;
}

// Shows the setting chosen on the first tab and narrows the ranges to it. It has to run again
// after CDS2 is reopened, which is why the error paths of the second tab call it.
void TFProvizNastr::FillSettingHeader() {
    LNastr.SetCaption("№: " + FieldText(CDS1, "NastrNum") + " - " + FieldText(CDS1, "Text_text"));
    LPeriod.SetCaption("За периода: " + FieldText(CDS1, "OtDate") + "-" +
                       FieldText(CDS1, "DoDate"));
    if (CDS2.Active()) {
        // For setting 5 the filter reads "NastrNum=5 and NastrNum<>null". The number must not be
        // null, or the comparison would lack its right side; SettingSelected checks that before
        // the tab opens. Group searches on this tab compare Grupa alone and rely on the filter to
        // stay within the setting.
        CDS2.SetFilter("NastrNum=" + FieldText(CDS1, "NastrNum") + " and NastrNum<>null");
        CDS2.SetFiltered(true);
        CDS2.First();
    }
}

void TFProvizNastr::PageControl1Change() {
    if (PageControl1.ActivePage() == &TabSheet1)
        return;
    if (!SettingSelected()) {
        // Sends the user back to the first tab. Should this raise the change event again, the test
        // at the top ends it.
        PageControl1.SetActivePage(&TabSheet1);
        return;
    }
    if (PageControl1.ActivePage() == &TabSheet2)
        FillSettingHeader();
}

void TFProvizNastr::FormKeyPress(ui::Component& sender, char32_t& key) {
    if (ActiveControl() == &ENastrText)
        common::SanitizeCodeChar(key);
    // Enter moves to the next field, except on a button, where it has to keep pressing the button.
    if (dynamic_cast<ui::Button*>(ActiveControl()) == nullptr)
        common::EnterAsTab(sender, key);
}

// Shared ending of a failed write: shows the error, drops the pending change, then closes and
// reopens the rows so that the grid shows what the server holds. If the reopening fails too, the
// rows stay closed and later handlers stop at their Active() tests.
void TFProvizNastr::WriteRefused(catalogs::KartRows& rows, const std::exception& e) {
    ui::ShowMessageDialog(e.what(), ui::mtError, kNastrCaption, {ui::mbOK});
    // The pending change has to be dropped before Close, as the failed Post may have left the row
    // in edit or insert state.
    if (rows.State() != data::DataSetState::Browse)
        rows.Cancel();
    rows.Close();
    try {
        rows.Open();
    } catch (const ui::ScriptError&) {
        throw;
    } catch (const std::exception&) {
        // The grid stays empty.
    }
}

// Returns true for a filled field. For an empty one it warns and moves the focus there, so callers
// that chain several calls with && show one message, for the first gap in the order of entry.
bool TFProvizNastr::Required(ui::Edit& edit, const char* message) {
    if (!Trimmed(edit).empty())
        return true;
    NastrWarn(message);
    SetActiveControl(&edit);
    return false;
}

// Tab 1.

void TFProvizNastr::BtnNew1Click() {
    // Remembered until the save, where it decides between a duplicate check with an append and a
    // search for the existing row.
    newSetting_ = true;
    for (ui::Edit* e :
         std::initializer_list<ui::Edit*>{&ENumNastr, &EOtDate, &EDoDate, &ENastrText})
        e->SetText("");
    // The number can be typed just for a new setting. On an edit it is locked, because the save
    // finds the row by it.
    ENumNastr.SetReadOnly(false);
    SetEditing(1, true);
    SetActiveControl(&ENumNastr);
}

void TFProvizNastr::BtnEdit1Click() {
    if (!CDS1.Active() || CDS1.IsEmpty()) {
        NastrWarn(kNoSettings);
        SetActiveControl(&BtnNew1);
        return;
    }
    if (CDS1.FieldByName("NastrNum").IsNull()) {
        NastrWarn(kNoneSelected);
        return;
    }
    newSetting_ = false;
    // The boxes are filled from the current row before SetEditing opens the panel; from here on
    // the save works from the boxes and not from the cursor.
    ENumNastr.SetText(FieldText(CDS1, "NastrNum"));
    EOtDate.SetText(FieldText(CDS1, "OtDate"));
    EDoDate.SetText(FieldText(CDS1, "DoDate"));
    ENastrText.SetText(FieldText(CDS1, "Text_text"));
    ENumNastr.SetReadOnly(true);
    SetEditing(1, true);
    SetActiveControl(&EOtDate);
}

void TFProvizNastr::ENumNastrExit() {
    // A locked number belongs to the row being edited and would be found as its own duplicate. An
    // empty one is left to the enter handlers and the save.
    if (ENumNastr.ReadOnly() || Trimmed(ENumNastr).empty())
        return;
    const auto n = Number(ENumNastr.Text());
    if (!n) {
        NastrWarn("Неправилно въведен номер за настройка!");
        ENumNastr.SetText("");
        return;
    }
    // Early duplicate check; the number is cleared so that the next field's enter handler asks for
    // it again.
    if (newSetting_ && CDS1.Active() && CDS1.Locate("NastrNum", {data::Value(*n)})) {
        NastrWarn("Съществуващ номер настройка!");
        ENumNastr.SetText("");
    }
}

void TFProvizNastr::EOtDateEnter() {
    Required(ENumNastr, "Не е въведен номер на настройката!");
}

void TFProvizNastr::EOtDateExit() {
    // CheckValueType returns true when the text is not of the asked type, so a true result clears
    // the date.
    if (!Trimmed(EOtDate).empty() && common::CheckValueType(Trimmed(EOtDate), 'D', true))
        EOtDate.SetText("");
}

void TFProvizNastr::EDoDateEnter() {
    // The end date is asked for after the number and the start date; the nested calls stop at the
    // first one missing.
    if (Required(ENumNastr, "Не е въведен номер на настройката!"))
        Required(EOtDate, "Не е зададена начална дата на настройката!");
}

void TFProvizNastr::EDoDateExit() {
    const std::string to = Trimmed(EDoDate);
    if (to.empty())
        return;
    if (common::CheckValueType(to, 'D', true)) {
        EDoDate.SetText("");
        return;
    }
    // The order is checked just when the start date can be read. The end date has passed the type
    // check above, so converting it directly is fine at this point.
    const auto from = core::TryStrToDate(Trimmed(EOtDate));
    if (from && !common::CheckPeriodOrder(*from, core::StrToDate(to)))
        EDoDate.SetText("");
}

void TFProvizNastr::ENastrTextEnter() {
    if (Required(ENumNastr, "Не е въведен номер на настройката!") &&
        Required(EOtDate, "Не е зададена начална дата на настройката!"))
        Required(EDoDate, "Не е зададена крайна дата на настройката!");
}

// Validates the number, the period and the text in that order, stopping at the first problem with
// the focus on its field and the panel still open. Only then is the row touched.
void TFProvizNastr::BtnSave1Click() {
    const std::string typed = Trimmed(ENumNastr);
    if (typed.empty()) {
        NastrWarn("Не е зададен номер на настройка!");
        SetActiveControl(&ENumNastr);
        return;
    }
    const auto n = Number(typed);
    if (!CDS1.Active())
        return;
    // A new number must be free. On an edit the number is expected to exist, so the search is
    // skipped.
    if (!n || (newSetting_ && CDS1.Locate("NastrNum", {data::Value(*n)}))) {
        NastrWarn("Грешно зададен номер на настройка: " + typed + " !");
        SetActiveControl(&ENumNastr);
        return;
    }
    const auto from = core::TryStrToDate(Trimmed(EOtDate));
    const auto to = core::TryStrToDate(Trimmed(EDoDate));
    if (!from || !to) {
        NastrWarn("Не е зададен период!");
        // If the start date was read, the end date must be the bad one; when both are bad the
        // focus goes to the start.
        SetActiveControl(from ? &EDoDate : &EOtDate);
        return;
    }
    if (!common::CheckPeriodOrder(*from, *to)) {
        SetActiveControl(&EDoDate);
        return;
    }
    // Typed characters already pass through FormKeyPress; this also covers text that reached the
    // box in another way, such as pasting.
    const std::string text = Sanitized(Trimmed(ENastrText));
    if (text.empty()) {
        NastrWarn("Не е въведен текст за настройката!");
        SetActiveControl(&ENastrText);
        return;
    }
    try {
        // The row is searched for again by number instead of trusting the cursor. If an edited
        // setting is no longer found, it is appended with the values from the boxes.
        if (!newSetting_ && CDS1.Locate("NastrNum", {data::Value(*n)}))
            CDS1.Edit();
        else
            CDS1.Append();
        CDS1.FieldByName("NastrNum").SetAsInteger(*n);
        CDS1.FieldByName("OtDate").SetValue(data::Value(*from));
        CDS1.FieldByName("DoDate").SetValue(data::Value(*to));
        CDS1.FieldByName("Text_text").SetAsString(text);
        CDS1.Post();
    } catch (const ui::ScriptError&) {
        throw;
    } catch (const std::exception& e) {
        WriteRefused(CDS1, e);
    }
    // Reached after a refused write as well: WriteRefused has cancelled the change and reread the
    // rows by then, so the tab returns to browsing in both cases.
    SetEditing(1, false);
}

void TFProvizNastr::BtnDel1Click() {
    if (!CDS1.Active() || CDS1.IsEmpty()) {
        NastrWarn(kNothingToDelete);
        return;
    }
    if (!Confirmed())
        return;
    std::string res;
    // Counted on the server rather than in CDS2, whose rows are filtered to the setting last shown
    // on the second tab and so may not include this one.
    common::ServerSqlFields("SELECT COUNT(*) AS CNT FROM DBSys.Proviz_2 WHERE NastrNum = :N",
                            {{"N", CDS1.FieldByName("NastrNum").AsValue()}}, "CNT", res);
    // A count that cannot be read is taken as 1, so a doubtful answer blocks the deletion: "0"
    // lets it through, while "3" or an empty reply does not.
    if (core::TryStrToInt64(common::Qstr(res, 0, U'\0')).value_or(1) != 0) {
        NastrWarn("Има настроени групи провизии за този номер настройка!");
        return;
    }
    try {
        CDS1.Delete();
    } catch (const ui::ScriptError&) {
        throw;
    } catch (const std::exception& e) {
        WriteRefused(CDS1, e);
    }
}

// Tab 2.

void TFProvizNastr::BtnNew2Click() {
    // Tells the save to append a range and to refuse a group already present in the setting.
    newRange_ = true;
    for (ui::Edit* e : {&EGNum, &EOtDni, &EDoDni})
        e->SetText("");
    EGNum.SetReadOnly(false);
    SetEditing(2, true);
    SetActiveControl(&EGNum);
}

void TFProvizNastr::BtnEdit2Click() {
    if (!CDS2.Active() || CDS2.IsEmpty()) {
        NastrWarn(kNoGroups);
        return;
    }
    newRange_ = false;
    EGNum.SetText(FieldText(CDS2, "Grupa"));
    EOtDni.SetText(FieldText(CDS2, "OtDni"));
    EDoDni.SetText(FieldText(CDS2, "DoDni"));
    // The group is the key by which the save finds the range again, so it stays fixed during an
    // edit.
    EGNum.SetReadOnly(true);
    SetEditing(2, true);
    SetActiveControl(&EOtDni);
}

void TFProvizNastr::EGNumExit() {
    const std::string group = Trimmed(EGNum);
    // Leaving here for a locked group means that the duplicate search below runs for new ranges
    // alone.
    if (EGNum.ReadOnly() || group.empty() || !CDS2.Active())
        return;
    // A true result means the text is no whole number; returning here keeps it away from StrToInt
    // below.
    if (common::CheckValueType(group, 'I', true)) {
        EGNum.SetText("");
        SetActiveControl(&EGNum);
        return;
    }
    if (CDS2.Locate("Grupa", {data::Value(core::StrToInt(group))})) {
        NastrWarn("Група: " + group + " съществува!");
        EGNum.SetText("");
        SetActiveControl(&EGNum);
    }
}

void TFProvizNastr::EOtDniEnter() {
    Required(EGNum, "Не е въведен номер група!");
}

void TFProvizNastr::EDoDniEnter() {
    if (Required(EGNum, "Не е въведен номер група!"))
        Required(EOtDni, "Не е въведена долна граница за дни на закъснението!");
}

// Checks presence, then type, then the order of the bounds, and finally that a new group is free;
// each step relies on the one before. The row is stored under the setting selected on the first
// tab.
void TFProvizNastr::BtnSave2Click() {
    if (!Required(EGNum, "Не е въведен номер група!") ||
        !Required(EOtDni, "Не е въведена долна граница за дни на закъснението!") ||
        !Required(EDoDni, "Не е въведена горна граница за дни на закъснението!"))
        return;
    // All three texts must pass before the conversions below, which have no error handling of
    // their own.
    for (ui::Edit* e : {&EGNum, &EOtDni, &EDoDni})
        if (common::CheckValueType(Trimmed(*e), 'I', true)) {
            SetActiveControl(e);
            return;
        }
    const int group = core::StrToInt(Trimmed(EGNum));
    const int from = core::StrToInt(Trimmed(EOtDni)), to = core::StrToInt(Trimmed(EDoDni));
    // Equal bounds are accepted, so 30 to 30 is a range of one day.
    if (to < from) {
        NastrWarn("Горната граница за дни на закъснението е по-малка от долната!");
        SetActiveControl(&EDoDni);
        return;
    }
    if (!CDS1.Active() || CDS1.IsEmpty() || !CDS2.Active())
        return;
    // The setting comes from the current row of CDS1, the same row that FillSettingHeader used for
    // the filter.
    const data::Value setting = CDS1.FieldByName("NastrNum").AsValue();
    if (newRange_ && CDS2.Locate("Grupa", {data::Value(group)})) {
        NastrWarn("Група: " + Trimmed(EGNum) + " съществува!");
        EGNum.SetText("");
        SetActiveControl(&EGNum);
        return;
    }
    try {
        // The search is by group alone and finds the right range because CDS2 is filtered to one
        // setting.
        if (!newRange_ && CDS2.Locate("Grupa", {data::Value(group)}))
            CDS2.Edit();
        else
            CDS2.Append();
        CDS2.FieldByName("NastrNum").SetValue(setting);
        CDS2.FieldByName("Grupa").SetAsInteger(group);
        CDS2.FieldByName("OtDni").SetAsInteger(from);
        CDS2.FieldByName("DoDni").SetAsInteger(to);
        CDS2.Post();
    } catch (const ui::ScriptError&) {
        throw;
    } catch (const std::exception& e) {
        WriteRefused(CDS2, e);
        // The rows were just closed and reopened, so the header and the filter for the setting are
        // applied anew.
        FillSettingHeader();
    }
    SetEditing(2, false);
}

void TFProvizNastr::BtnDel2Click() {
    if (!CDS2.Active() || CDS2.IsEmpty()) {
        NastrWarn(kNothingToDelete);
        return;
    }
    if (!Confirmed())
        return;
    try {
        CDS2.Delete();
    } catch (const ui::ScriptError&) {
        throw;
    } catch (const std::exception& e) {
        WriteRefused(CDS2, e);
        // As after a refused save, the filter has to be applied again to the reopened rows.
        FillSettingHeader();
    }
}

// Tab 3.

void TFProvizNastr::BtnNew3Click() {
    // Makes the number editable and checked for duplicates, and has the save append a row.
    newGroup_ = true;
    for (ui::Edit* e : {&EGPNum, &EGPText, &EGPPercent, &EGPAnNivo})
        e->SetText("");
    EGPNum.SetReadOnly(false);
    SetEditing(3, true);
    SetActiveControl(&EGPNum);
}

void TFProvizNastr::BtnEdit3Click() {
    if (!GrpCDS.Active() || GrpCDS.IsEmpty()) {
        NastrWarn(kNoGroups);
        return;
    }
    newGroup_ = false;
    EGPNum.SetText(FieldText(GrpCDS, "Grupa"));
    EGPText.SetText(FieldText(GrpCDS, "Text_text"));
    EGPPercent.SetText(FieldText(GrpCDS, "Percent"));
    EGPAnNivo.SetText(FieldText(GrpCDS, "AnNivo"));
    // Ranges refer to a group by this number and the save looks the row up by it, so an edit can
    // change the other three fields but not this one.
    EGPNum.SetReadOnly(true);
    SetEditing(3, true);
    SetActiveControl(&EGPText);
}

void TFProvizNastr::EGPNumExit() {
    const std::string group = Trimmed(EGPNum);
    if (EGPNum.ReadOnly() || group.empty() || !GrpCDS.Active())
        return;
    if (common::CheckValueType(group, 'I', true)) {
        EGPNum.SetText("");
        SetActiveControl(&EGPNum);
        return;
    }
    // Numbers are unique across the whole groups table here, unlike on the second tab, where they
    // are unique within a setting.
    if (newGroup_ && GrpCDS.Locate("Grupa", {data::Value(core::StrToInt(group))})) {
        NastrWarn("Група: " + group + " съществува!");
        EGPNum.SetText("");
        SetActiveControl(&EGPNum);
    }
}

void TFProvizNastr::BtnSave3Click() {
    if (!Required(EGPNum, "Не е въведен номер група!"))
        return;
    if (common::CheckValueType(Trimmed(EGPNum), 'I', true)) {
        SetActiveControl(&EGPNum);
        return;
    }
    // An empty percent is stored as 0; the number of the group is the one field that must be
    // filled.
    const std::string percent = Trimmed(EGPPercent).empty() ? "0" : Trimmed(EGPPercent);
    // The type check comes before StrToFloat is reached inside the try, so a mistyped percent
    // leads back to its field with the panel still open.
    if (common::CheckValueType(percent, 'F', true)) {
        SetActiveControl(&EGPPercent);
        return;
    }
    const int group = core::StrToInt(Trimmed(EGPNum));
    if (!GrpCDS.Active())
        return;
    // Repeats the check of the exit handler, since the number may have been typed and saved
    // without that handler clearing it.
    if (newGroup_ && GrpCDS.Locate("Grupa", {data::Value(group)})) {
        NastrWarn("Група: " + Trimmed(EGPNum) + " съществува!");
        EGPNum.SetText("");
        SetActiveControl(&EGPNum);
        return;
    }
    try {
        // Decides by both the mode and the search: an edited group that is found is changed in
        // place, anything else is appended.
        if (!newGroup_ && GrpCDS.Locate("Grupa", {data::Value(group)}))
            GrpCDS.Edit();
        else
            GrpCDS.Append();
        GrpCDS.FieldByName("Grupa").SetAsInteger(group);
        GrpCDS.FieldByName("Text_text").SetAsString(Trimmed(EGPText));
        GrpCDS.FieldByName("Percent").SetAsFloat(core::StrToFloat(percent));
        GrpCDS.FieldByName("AnNivo").SetAsString(Trimmed(EGPAnNivo));
        GrpCDS.Post();
    } catch (const ui::ScriptError&) {
        throw;
    } catch (const std::exception& e) {
        WriteRefused(GrpCDS, e);
    }
    SetEditing(3, false);
}

void TFProvizNastr::BtnDel3Click() {
    if (!GrpCDS.Active() || GrpCDS.IsEmpty()) {
        NastrWarn(kNothingToDelete);
        return;
    }
    if (!Confirmed())
        return;
    try {
        GrpCDS.Delete();
    } catch (const ui::ScriptError&) {
        throw;
    } catch (const std::exception& e) {
        WriteRefused(GrpCDS, e);
    }
}

// Tab 4.

void TFProvizNastr::BtnNew4Click() {
    newAccount_ = true;
    for (ui::Edit* e : {&DBEdit1, &EAnDost, &EAnDoc, &EWid})
        e->SetText("");
    // These labels are derived from the account and the kind, so they are cleared together with
    // the boxes.
    LSmName.SetCaption("");
    LWidText.SetCaption("");
    DBEdit1.SetReadOnly(false);
    SetEditing(4, true);
    SetActiveControl(&DBEdit1);
}

void TFProvizNastr::BtnEdit4Click() {
    if (!CDS4.Active() || CDS4.IsEmpty()) {
        NastrWarn("Няма  данни за редактиране!");
        return;
    }
    newAccount_ = false;
    DBEdit1.SetText(FieldText(CDS4, "Smetka"));
    EAnDost.SetText(FieldText(CDS4, "AnDost"));
    EAnDoc.SetText(FieldText(CDS4, "AnDoc"));
    EWid.SetText(FieldText(CDS4, "Wid"));
    common::ShowAccountNameInLabel(Trimmed(DBEdit1), LSmName);
    // Called directly to fill the kind's text, because setting the box from code does not make the
    // user leave it.
    EWidExit();
    DBEdit1.SetReadOnly(true);
    SetEditing(4, true);
    SetActiveControl(&EAnDost);
}

void TFProvizNastr::DBEdit1Exit() {
    // On an edit the account is locked and came from the table, so there is nothing to check on
    // the way out.
    if (!DBEdit1.ReadOnly())
        common::CheckAccountList(DBEdit1, LSmName);
}

// Accepts whole numbers from 1 to 5; "0", "6", "x" and an empty box all warn and take the focus
// back. The exit handlers skip the call for an empty box, whereas the save makes it
// unconditionally, so both levels are required there.
bool TFProvizNastr::AnalyticLevel(ui::Edit& edit) {
    const auto level = core::TryStrToInt64(Trimmed(edit));
    if (level && *level >= 1 && *level <= 5)
        return true;
    NastrWarn(kLevelRange);
    SetActiveControl(&edit);
    return false;
}

void TFProvizNastr::EAnDostExit() {
    if (!Trimmed(EAnDost).empty())
        AnalyticLevel(EAnDost);
}

void TFProvizNastr::EAnDocExit() {
    if (!Trimmed(EAnDoc).empty())
        AnalyticLevel(EAnDoc);
}

void TFProvizNastr::EWidExit() {
    // Cleared first, so an empty, unreadable or unknown kind leaves no text from the previous one.
    LWidText.SetCaption("");
    const auto kind = core::TryStrToInt64(Trimmed(EWid));
    if (kind && CDS3.Active() && CDS3.Locate("Wid", {data::Value(*kind)}))
        LWidText.SetCaption(FieldText(CDS3, "Text"));
}

void TFProvizNastr::BtnSave4Click() {
    const std::string account = Trimmed(DBEdit1);
    // The lookup does two jobs: it fills the name label and tells whether the account exists in
    // the chart.
    if (account.empty() || !common::ShowAccountNameInLabel(account, LSmName)) {
        NastrWarn(kNotInChart);
        SetActiveControl(&DBEdit1);
        return;
    }
    if (!AnalyticLevel(EAnDost) || !AnalyticLevel(EAnDoc))
        return;
    const auto kind = core::TryStrToInt64(Trimmed(EWid));
    // The kind may be left empty, but text that is no number is refused. The result of the check
    // is ignored because the failure is already known; the call is made for its side effect.
    if (!Trimmed(EWid).empty() && !kind) {
        common::CheckValueType(Trimmed(EWid), 'I', true);
        SetActiveControl(&EWid);
        return;
    }
    if (!CDS4.Active())
        return;
    try {
        // Found by account number, so saving an account that is already listed changes its row
        // instead of adding a second one.
        if (CDS4.Locate("Smetka", {data::Value(account)}))
            CDS4.Edit();
        else
            CDS4.Append();
        CDS4.FieldByName("Smetka").SetAsString(account);
        // Both levels passed AnalyticLevel above, so the conversions get a number from 1 to 5.
        CDS4.FieldByName("AnDost").SetAsInteger(core::StrToInt(Trimmed(EAnDost)));
        CDS4.FieldByName("AnDoc").SetAsInteger(core::StrToInt(Trimmed(EAnDoc)));
        // An empty kind is stored as null, which makes the calculated account columns of that row
        // blank.
        CDS4.FieldByName("Wid").SetValue(kind ? data::Value(*kind) : data::Value());
        CDS4.Post();
    } catch (const ui::ScriptError&) {
        throw;
    } catch (const std::exception& e) {
        WriteRefused(CDS4, e);
    }
    SetEditing(4, false);
}

void TFProvizNastr::ESmProvExit() {
    common::CheckAccountList(ESmProv, LProvName);
}

void TFProvizNastr::BtnSaveProvClick() {
    const std::string account = Trimmed(ESmProv);
    // An empty box saves nothing and gives no message; the stored account stays as it was.
    if (account.empty())
        return;
    if (!common::ShowAccountNameInLabel(account, LProvName)) {
        NastrWarn(kNotInChart);
        SetActiveControl(&ESmProv);
        return;
    }
    try {
        // The four numbers are the key of the setting and must stay the same as in
        // BtnCancelProvClick, which reads it back.
        common::SetNastr(6, 67, 700, 0, account);
    } catch (const ui::ScriptError&) {
        throw;
    } catch (const std::exception& e) {
        ui::ShowMessageDialog(e.what(), ui::mtError, kNastrCaption, {ui::mbOK});
        // Leaves before the success message and keeps the typed account in the box for another
        // try.
        return;
    }
    ui::ShowMessageDialog("Настройката е записана!", ui::mtInformation, kNastrCaption, {ui::mbOK});
}

// Puts the stored account back over whatever was typed. FormShow uses it too, so the box is filled
// when the window opens.
void TFProvizNastr::BtnCancelProvClick() {
    ESmProv.SetText(core::Trim(common::GetNastrLocal(6, 67, 700, 0)));
    // An account that is empty or not found gets a blank name, so the label cannot keep the name
    // of the one typed before.
    if (!common::ShowAccountNameInLabel(Trimmed(ESmProv), LProvName))
        LProvName.SetCaption("");
}

// Makes the window available by name; it has to be called before anything asks for
// "TFProvizNastr".
void RegisterProvisionSettingsWindow() {
    features::RegisterFeatureForm("TFProvizNastr",
                                  [](ui::Component* owner, features::FeatureCall&) -> ui::Form& {
                                      if (owner != nullptr)
                                          return ui::CreateForm<TFProvizNastr>(*owner);
                                      // Without an owner the form is detached from its smart
                                      // pointer, since the reference returned here would otherwise
                                      // point to a form destroyed at the end of the lambda.
                                      return *ui::MakeForm<TFProvizNastr>().release();
                                  });
}

} // namespace ledger
