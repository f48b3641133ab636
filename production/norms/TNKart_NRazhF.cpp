// The norms and coefficients per production account and calculation item.
#include "production/norms/TNKart_NRazhF.h"

#include "common/EditHelpers.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/ServerAccess.h"
#include "documents/LineEntry.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "server/TServerMethods1Client.h"

namespace production {

namespace {

constexpr const char* kNoAccount = "Не съществува такава сметка! (за производство)";
constexpr const char* kBadItem = "Невалидна статия на калкулация!";

// Finds a value by field name in a bare row, for code that is handed a row rather than the
// dataset's current record. A null, an unknown field or a row shorter than its definitions gives
// empty text.
std::string RowText(const data::DataSet::Row& row, const std::vector<data::FieldDef>& defs,
                    const char* field) {
    for (std::size_t i = 0; i < defs.size() && i < row.size(); ++i)
        if (core::SameText(defs[i].Name, field))
            return row[i].IsNull() ? std::string() : row[i].AsString();
    return {};
}

void WarnNorms(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, "", {ui::mbOK});
}

} // namespace

// Checks text entered in the "Koef" column before the grid takes it. Blank text passes, so a value
// can be cleared; text that is not a number is refused with a message and never reaches the base
// grid. Other columns go straight through.
void NormValuesGrid::UserSetText(std::string v) {
    const auto columns = ShownColumns();
    const int i = SelectedIndex();
    data::DataSet* ds = GetDataSet();
    if (ds != nullptr && ds->Active() && i >= 0 && i < static_cast<int>(columns.size()) &&
        core::SameText(columns[static_cast<std::size_t>(i)].FieldName, "Koef")) {
        double number = 0;
        if (!core::Trim(v).empty() && !documents::line_entry::Number(core::Trim(v), number)) {
            ui::ShowPlainMessage("Невалиден формат!!!");
            return;
        }
    }
    ui::DBGrid::UserSetText(std::move(v));
}

TNKart_NRazhF::TNKart_NRazhF(ui::Component* owner) : ui::Form(owner, "NKart_NRazhF") {
    SetCaption("Норми на потребление");
    RCDS.Name = "RCDS";
    ItemsCDS.Name = "ItemsCDS";
    ui::RowLayout rows(*this);
    rows.Place(lbSmetka, "Сметка:", {{&SmetkaE, 12}, {&SmetkaL, 44}}, 0);
    rows.Place(lbStatCalc, "Статия на калкулация:", {{&StatCalcE, 12}, {&StatCalcL, 44}}, 1);
    rows.PlaceFree({{&NRDBG, 80}}, 2, 0, 14);
    OKBtn.SetCaption("OK");
    rows.PlaceButtons({&OKBtn}, 16);
    SetBounds(0, 0, rows.Width(), rows.Height());
    SmetkaE.OnDblClick = [this](ui::Component&) { SmetkaEDblClick(); };
    SmetkaE.OnKeyDown = &common::F10AsDblClick;
    SmetkaE.OnExit = [this](ui::Component&) { SmetkaEExit(); };
    StatCalcE.OnDblClick = [this](ui::Component&) { StatCalcEDblClick(); };
    StatCalcE.OnKeyDown = &common::F10AsDblClick;
    StatCalcE.OnExit = [this](ui::Component&) { StatCalcEExit(); };
    NRDBG.OnDblClick = [this](ui::Component&) { NRDBGDblClick(); };
    // The key is set to 0 so that F10 is used up here and does not go on to its usual handling.
    NRDBG.OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) {
        if (key == ui::VK_F10) {
            key = 0;
            NRDBGDblClick();
        }
    };
    OKBtn.OnClick = [this](ui::Component&) { OKBtnClick(); };
    // The window is opened with Show and nobody waits for it, so it frees itself on closing.
    OnClose = [](ui::Component&, ui::CloseAction& action) { action = ui::CloseAction::Free; };
    // Each empty part of the filter lifts its own limit: account "611" with no item shows the rows
    // of all items of 611, and two empty parts show the whole table. Stored values are trimmed
    // because the filter texts are.
    RCDS.OnFilterRecord = [this](data::DataSet& ds) {
        if (!filterAccount_.empty() &&
            core::Trim(ds.FieldByName("Smetka").AsString()) != filterAccount_)
            return false;
        return filterItem_.empty() ||
               core::Trim(ds.FieldByName("StatCalc").AsString()) == filterItem_;
    };
    // The grid has no columns for account and item, so a new row takes them from the boxes above
    // it. An item that is not a whole number leaves StatCalc null, which BeforePost then refuses.
    RCDS.OnNewRecord = [this](data::DataSet& ds) {
        ds.FieldByName("Smetka").SetAsString(core::Trim(SmetkaE.Text()));
        if (const auto item = core::TryStrToInt(core::Trim(StatCalcE.Text())))
            ds.FieldByName("StatCalc").SetAsInteger(*item);
    };
    // A row without a whole item number is refused before anything is written.
    RCDS.BeforePost = [](data::DataSet& ds) {
        if (ds.FieldByName("StatCalc").IsNull())
            throw core::Error(kBadItem);
    };
}

TNKart_NRazhF::~TNKart_NRazhF() {
    // The destructor body runs while grid and dataset both still exist, so the grid lets go of
    // RCDS before either is destroyed.
    NRDBG.SetDataSet(nullptr);
}

// The field names matter beyond display: NRDBGDblClick opens the catalogue only in "NIzdelie", and
// the grid checks numbers only in "Koef". "IzdelieText" is the calculated field that FormInit
// adds.
void TNKart_NRazhF::SetTitles(const std::string& code, const std::string& value) {
    NRDBG.SetColumns({{"NIzdelie", code, 100},
                      {"IzdelieText", "Наименование", 305, true, true},
                      {"Koef", value, 99}});
}

// KartName, FCTable and the titles must be set before this call, as it opens the table and looks
// names up with them.
void TNKart_NRazhF::FormInit() {
    bool opened = false;
    try {
        // A refusal and an error are treated alike: RCDS stays closed, the window remains usable
        // but empty, and the later methods test Active() before touching rows.
        opened = common::ConnectedServer().SetKartName("FBDATA", KartName, idx, "");
    } catch (const core::Error&) {
        opened = false;
    }
    if (opened) {
        RCDS.SetTable("FBDATA", KartName);
        RCDS.AddCalculatedField("IzdelieText", data::FieldType::String, 120);
        // The name is not stored in the table; it is looked up by the row's code in the catalogue
        // FCTable. The row comes in as a parameter and need not be the current record, hence
        // RowText.
        RCDS.Calculate = [this](const data::DataSet::Row& row, const std::string&) {
            std::string name;
            common::KartNoToName(FCAlias, FCTable, "Text_Text",
                                 core::Trim(RowText(row, RCDS.FieldDefs(), "NIzdelie")), name,
                                 true);
            return data::Value(name);
        };
        RCDS.Open();
        RCDS.SetFiltered(true);
        NRDBG.SetDataSet(&RCDS);
        // Both filter texts are still empty here, so First() finds the first row of the whole
        // table, and its account and item become the starting choice.
        if (!RCDS.IsEmpty()) {
            RCDS.First();
            SmetkaE.SetText(core::Trim(RCDS.FieldByName("Smetka").AsString()));
            StatCalcE.SetText(core::Trim(RCDS.FieldByName("StatCalc").AsString()));
        }
    }
    // The account goes first because the item is looked up within it. The exit handlers are reused
    // to check the codes and show their names.
    if (!core::Trim(SmetkaE.Text()).empty())
        SmetkaEExit();
    if (!core::Trim(StatCalcE.Text()).empty())
        StatCalcEExit();
    // Needed for the case where both boxes are blank and neither handler ran.
    SetFilter();
}

// Copies the boxes into the filter texts, so typing alone does not change the rows shown; they
// change when a box is left or a list choice is made. With the table closed only the texts are
// kept.
void TNKart_NRazhF::SetFilter() {
    filterAccount_ = core::Trim(SmetkaE.Text());
    filterItem_ = core::Trim(StatCalcE.Text());
    if (!RCDS.Active())
        return;
    // Switching the filter off and on has the rows tested against the new texts.
    RCDS.SetFiltered(false);
    RCDS.SetFiltered(true);
    RCDS.First();
}

void TNKart_NRazhF::SmetkaEDblClick() {
    std::string result;
    common::ShowHelpList(SmetkaE.Text(), "DBProd", "SmOsnPro", "Smetka", "Text1", "", "", "", 6, 30,
                         311, "311. Настройка модул \"Производство\"", "", 0, result);
    if (result.empty())
        return;
    SmetkaE.SetText(result);
    std::string name;
    // The list gives back only the account number, so its name is read separately.
    common::KartNoToName("DBProd", "SmOsnPro", "Text1", core::Trim(result), name, true);
    SmetkaL.SetCaption(name);
    if (StatCalcE.CanFocus())
        StatCalcE.SetFocus();
    SetFilter();
}

// A blank account is accepted: it shows no name and lifts the account limit. An unknown one brings
// a warning and the focus back to the box. The filter follows the box in both cases, so the grid
// always matches the text above it.
void TNKart_NRazhF::SmetkaEExit() {
    const std::string account = core::Trim(SmetkaE.Text());
    std::string name;
    if (!account.empty() &&
        !common::KartNoToName("DBProd", "SmOsnPro", "Text1", account, name, true)) {
        SmetkaL.SetCaption("");
        WarnNorms(kNoAccount);
        if (SmetkaE.CanFocus())
            SmetkaE.SetFocus();
    } else {
        SmetkaL.SetCaption(name);
    }
    SetFilter();
}

// An item exists only together with its account, so both form the key. The item is a number in the
// table; text such as "12a" is turned down without asking the server.
bool TNKart_NRazhF::FindItem(const std::string& account, const std::string& item,
                             std::string& text) {
    text.clear();
    const auto number = core::TryStrToInt(item);
    if (!number)
        return false;
    return common::KartArrayNoToName(
        "FBDATA", "SmStatCalc", "Text",
        {common::KeyValue::Unicode(account), common::KeyValue::Int(*number)}, text, 0);
}

void TNKart_NRazhF::StatCalcEDblClick() {
    const std::string account = core::Trim(SmetkaE.Text());
    // The items of all accounts are read once, at the first use, and kept while the window lives;
    // later calls only filter them.
    if (!ItemsCDS.Active()) {
        ItemsCDS.SetTable("FBDATA", "SmStatCalc");
        ItemsCDS.Open();
    }
    // The items of the account, kept apart by a bound comparison rather than a filter text.
    ItemsCDS.OnFilterRecord = [account](data::DataSet& ds) {
        return core::Trim(ds.FieldByName("Smetka").AsString()) == account;
    };
    ItemsCDS.SetFiltered(false);
    ItemsCDS.SetFiltered(true);
    std::string extra, result;
    common::ShowHelpListEx(StatCalcE.Text(), "LocalCDS", "SmStatCalc", "Stat_ID", "Text", "",
                           "Text", extra, 4, 337, 3377, "3377. Статии на калкулация", -1, -1, -1,
                           -1, false, "", "", "", "", false, "", "", &ItemsCDS, result);
    if (result.empty())
        return;
    StatCalcE.SetText(result);
    // This list also returns the name through extra, so no second lookup is needed as for the
    // account.
    StatCalcL.SetCaption(extra);
    SetFilter();
}

// Checks the item against the account now in the box. A blank item is accepted and lifts the item
// limit; an unknown one is warned about and gets the focus back.
void TNKart_NRazhF::StatCalcEExit() {
    const std::string account = core::Trim(SmetkaE.Text());
    const std::string item = core::Trim(StatCalcE.Text());
    std::string text;
    if (!item.empty() && !FindItem(account, item, text)) {
        StatCalcL.SetCaption("");
        WarnNorms("Не съществува статия на калкулация " + item + "за сметка " + account);
        if (StatCalcE.CanFocus())
            StatCalcE.SetFocus();
    } else {
        StatCalcL.SetCaption(text);
    }
    SetFilter();
}

void TNKart_NRazhF::NRDBGDblClick() {
    if (!RCDS.Active())
        return;
    const auto columns = NRDBG.ShownColumns();
    const int col = NRDBG.SelectedIndex();
    // Only the code column opens the catalogue. The index is tested first, since it may be
    // negative or past the shown columns.
    if (col < 0 || col >= static_cast<int>(columns.size()) ||
        !core::SameText(columns[static_cast<std::size_t>(col)].FieldName, "NIzdelie"))
        return;
    std::string result;
    // An empty grid has no current code to start from, so the list opens on empty text. The
    // condition leaves out codes with a dot: "12" is offered, "12.3" is not.
    common::ShowHelpList(RCDS.IsEmpty() ? std::string() : RCDS.FieldByName("NIzdelie").AsString(),
                         FCAlias, FCTable, "Id", "Text_Text", "", "", "Not (Id Like '%.%')", 999,
                         999, 999, "", "Означение#150@Наименование#500", 0, result);
    if (result.empty())
        return;
    // A row already being entered or changed is simply continued. From Browse, an empty grid gets
    // a new row, which OnNewRecord fills with account and item, and otherwise the current row is
    // edited.
    if (RCDS.State() == data::DataSetState::Browse) {
        if (RCDS.IsEmpty())
            RCDS.Append();
        else
            RCDS.Edit();
    }
    RCDS.FieldByName("NIzdelie").SetAsString(result);
    // Post runs BeforePost, so the refusal of a row without an item arrives here as an exception
    // and is shown as a message.
    try {
        RCDS.Post();
    } catch (const core::Error& e) {
        ui::ShowPlainMessage(e.what());
    }
}

void TNKart_NRazhF::OKBtnClick() {
    if (RCDS.Active()) {
        // A row still open in the grid is posted first; if that fails the window stays open, so
        // the entry is not lost.
        if (RCDS.State() != data::DataSetState::Browse && !NRDBG.PostRow())
            return;
        RCDS.ApplyUpdates(-1);
        // An error from CloseKart is dropped on purpose of closing: the rows have been dealt with
        // by then and the window closes regardless.
        try {
            common::ConnectedServer().CloseKart("FBDATA", "");
        } catch (const core::Error&) {
        }
    }
    Close();
}

namespace {

void OpenNormsWindow(const std::string& caption, const std::string& table,
                     const std::string& catalogue, const std::string& code,
                     const std::string& value) {
    ui::Form* main = ui::App().MainForm();
    // The main form owns the window; while there is none, the application object does.
    ui::Component& owner = main != nullptr ? static_cast<ui::Component&>(*main) : ui::App();
    auto& form = ui::CreateForm<TNKart_NRazhF>(owner);
    if (!caption.empty())
        form.SetCaption(caption);
    // Table, catalogue and titles are set before FormInit reads them. FCAlias keeps its default,
    // as both catalogues are looked up under the same alias.
    form.KartName = table;
    form.FCTable = catalogue;
    form.SetTitles(code, value);
    form.Show();
    form.FormInit();
}

} // namespace

void OpenConsumptionNormsCard(const std::string& caption) {
    // Table, catalogue and titles belong together: NormiRN holds codes of Mat, KoefRN below codes
    // of Zvena, and a mixed pair would show wrong or empty names.
    OpenNormsWindow(caption, "NormiRN", "Mat", "N Изделие", "Норма");
}

void OpenUnitCoefficientsCard(const std::string& caption) {
    OpenNormsWindow(caption, "KoefRN", "Zvena", "N Звено", "Коефицент");
}

} // namespace production
