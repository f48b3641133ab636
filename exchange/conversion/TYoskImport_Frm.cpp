// The conversion window and its stock panel: the panel's checks and questions here, the rows it
// shows from the plain functions of StockPanelRows and the server's operations (both roads).
#include "exchange/conversion/TYoskImport_Frm.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <map>

#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "common/TCalendar_Frm.h"
#include "exchange/conversion/StockPanelRows.h"
#include "exchange/conversion/YoskConversion.h"
#include "exchange/conversion/ZimmelhorfConversion.h"
#include "exchange/gridimport/ColumnImportGrid.h"
#include "ledger/StockAtDate.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/Application.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "platform/ui/TProgressForm.h"
#include "server/TServerMethods1Client.h"

namespace exchange {

namespace yosk_import_window {

// The two higher values must stay equal to Mode * 100 in ShowStockGridImport, where Mode 1 gives
// 100 and Mode 2 gives 200.
constexpr int kStoreTag = 0, kCompareTag = 100, kPricesTag = 200;
constexpr const char* kCsvFilter = "CSV Comma delimited|*.csv";

void WarnPanel(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, "", {ui::mbOK});
}

std::string FillField(const char* name) {
    return std::string("Попълнете полето \"") + name + "\" за да продължите!";
}

// The card's shown field; empty for an unknown code.
std::string CardName(const char* table, const std::string& field, const std::string& code) {
    const std::string key = core::Trim(code);
    std::string name;
    // A blank code is answered without a lookup. A card whose shown field is blank gives the same
    // empty result as an unknown code, so callers test only for empty.
    const bool found =
        !key.empty() && common::KartNoToName("FBDATA", table, field, key, name, true);
    return found ? core::Trim(name) : std::string();
}

// The rows a server operation answers with; nullptr when they do not load.
std::unique_ptr<data::MemTable>
LoadAnswer(const std::function<void(std::unique_ptr<data::Stream>&, std::int64_t&)>& call) {
    // The operation fills stream and size by reference. A missing stream and a failed load both
    // end as nullptr, which callers must test before use.
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0;
    call(stream, size);
    std::unique_ptr<data::MemTable> table;
    if (!stream || !data::StreamToMemTable(stream, table, size, true))
        return nullptr;
    return table;
}

// "2025-03-15" as "15.03.2025"; any other text as it is.
std::string DisplayDate(const std::string& iso) {
    // Only the length and the two dashes are checked. Text after the tenth character is dropped,
    // so "2025-03-15 08:00" also gives "15.03.2025".
    if (iso.size() < 10 || iso[4] != '-' || iso[7] != '-')
        return iso;
    return iso.substr(8, 2) + "." + iso.substr(5, 2) + "." + iso.substr(0, 4);
}

} // namespace yosk_import_window

using namespace yosk_import_window;

TYoskImport_Frm::TYoskImport_Frm(ui::Component* owner) : ui::Form(owner, "TYoskImport_Frm") {
    SetCaption("Импорт на данни");
    YoskBtn.SetCaption("Конвертиране към Pelva");
    ExitBtn.SetCaption("Отказ от импорт");
    BitBtn2.SetCaption("Импортиране");
    SaveBtn.SetCaption("Запис");
    ExitBtn.SetCancel(true);
    SchDate.SetEditMask("!99/99/9999;0;_");
    SchDate.SetMaxLength(10);
    PrcCap.SetCaption("Ценова листа");
    // The window starts in its conversion use. ShowStockPanel later switches the visibility for
    // the stock panel uses.
    SaveBtn.SetVisible(false);
    NalPan.SetVisible(false);
    NalGRD.SetVisible(false);
    // The abort result is set whatever MrRes holds, so RunFileWindow sees no mrOk and hands back
    // nullptr.
    ExitBtn.OnClick = [this](ui::Component&) { SetModalResult(ui::mrAbort); };
    YoskBtn.OnClick = [this](ui::Component&) { YoskBtnClick(); };
    BitBtn2.OnClick = [this](ui::Component&) { BitBtn2Click(); };
    SaveBtn.OnClick = [this](ui::Component&) { SaveBtnClick(); };
    SchDate.OnExit = [this](ui::Component&) { SchDateExit(); };
    SchDate.OnKeyPress = [this](ui::Component&, char32_t& key) { SchDateKeyPress(key); };
    SchDate.OnDblClick = [this](ui::Component&) { SchDateDblClick(); };
    skled.OnDblClick = [this](ui::Component&) { skledDblClick(); };
    skled.OnExit = [this](ui::Component&) { skledExit(); };
    PrcLst.OnDblClick = [this](ui::Component&) { PrcLstDblClick(); };
    PrcLst.OnExit = [this](ui::Component&) { PrcLstExit(); };
    // F10 opens the same list as a double click. The handler keeps its own copy of run, because it
    // outlives this local helper.
    const auto f10 = [](ui::Edit& edit, std::function<void()> run) {
        edit.OnKeyDown = [run](ui::Component&, int& key, ui::ShiftState) {
            if (key == ui::VK_F10)
                run();
        };
    };
    f10(skled, [this] { skledDblClick(); });
    f10(PrcLst, [this] { PrcLstDblClick(); });
    // ShowStockPanel has to run before the window is shown, since the panel's visibility decides
    // here whether the date takes the focus.
    OnShow = [this](ui::Component&) {
        if (NalPan.Visible())
            SchDate.SetFocus();
    };
    PlaceControls();
}

TYoskImport_Frm::~TYoskImport_Frm() {
    // rcds_ is declared after NalGRD and is therefore destroyed before it. Without this the grid
    // would still point at a freed table during its own destruction.
    NalGRD.SetDataSet(nullptr);
}

void TYoskImport_Frm::PlaceControls() {
    ui::RowLayout rows(*this);
    rows.PlaceFree({{&YoskBtn, 0}, {&BitBtn2, 0}, {&ExitBtn, 0}, {&SaveBtn, 0}}, 0);
    ui::RowLayout panel(NalPan, 0);
    panel.Place(skledLb, "Имп. за Склад ", {{&skled, 8}, {&sklcap, 30}}, 0);
    panel.Place(SchDateLb, "Дата", SchDate, 11, 0, 1);
    panel.Place(PrcCap, "Ценова листа", PrcLst, 8, 0, 2);
    panel.SizeToFit(NalPan);
    rows.PlaceFree({{&NalPan, ui::RowLayout::kOwnSize}}, 1);
    // GRD and NalGRD are placed with the same arguments, because the prices use hides the first
    // and shows the second in its place.
    rows.PlaceFree({{&GRD, 100}}, 2, 0, 12);
    rows.PlaceFree({{&NalGRD, 100}}, 2, 0, 12);
    rows.PlaceFree({{&FGRD, 100}}, 14, 0, 6);
    rows.SizeToFit(*this);
}

void TYoskImport_Frm::LoadRows(const std::vector<std::vector<std::string>>& rows) {
    // The widest row sets the column count, with 1 as the least. Rows of 3 and 5 cells give 5
    // columns, and the last two cells of the short row stay blank.
    std::size_t width = 1;
    for (const auto& r : rows)
        width = std::max(width, r.size());
    // Old cells are cleared first, since the loop below writes only the cells the new rows have.
    GRD.ClearCells();
    GRD.SetFixedRows(0);
    GRD.SetFixedCols(0);
    GRD.SetColCount(static_cast<int>(width));
    // At least one grid row remains even for no rows, so FileRows without a title then returns a
    // single row with one blank cell.
    GRD.SetRowCount(std::max<int>(1, static_cast<int>(rows.size())));
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            GRD.SetCells(static_cast<int>(c), static_cast<int>(r), rows[r][c]);
}

std::vector<std::vector<std::string>> TYoskImport_Frm::FileRows() const {
    std::vector<std::vector<std::string>> out;
    // Rows are read back from the grid and so all have ColCount cells, shorter file rows being
    // padded with blanks. FHasTitle must match what the grid holds at this moment, or a data row
    // is skipped.
    for (int r = FHasTitle ? 1 : 0; r < GRD.RowCount(); ++r) {
        std::vector<std::string> row;
        for (int c = 0; c < GRD.ColCount(); ++c)
            row.push_back(GRD.Cells(c, r));
        out.push_back(std::move(row));
    }
    return out;
}

void TYoskImport_Frm::ShowStockPanel(int tag) {
    // The tag kept on skled is the only record of the panel's use; skledExit and SaveBtnClick
    // choose their work by it later.
    skled.SetTag(tag);
    NalPan.SetVisible(true);
    YoskBtn.SetVisible(false);
    FGRD.SetVisible(false);
    const bool prices = tag == kPricesTag;
    PrcCap.SetVisible(prices);
    PrcLst.SetVisible(prices);
    // The storing use keeps BitBtn2 to confirm the import. The other two uses only show data and
    // get SaveBtn instead.
    if (tag == kStoreTag)
        return;
    BitBtn2.SetVisible(false);
    SaveBtn.SetVisible(true);
    if (prices) {
        GRD.SetVisible(false);
        NalGRD.SetVisible(true);
        ExitBtn.SetVisible(false);
    }
}

std::optional<core::DateTime> TYoskImport_Frm::PanelDate() const {
    const std::string text = core::Trim(SchDate.Text());
    if (text.empty())
        return std::nullopt;
    // Slashes from the edit mask become dots before parsing, so "15/03/2025" is read as
    // "15.03.2025". Blank or unreadable text gives no date rather than an exception.
    return core::TryStrToDate(core::StringReplace(text, "/", "."));
}

void TYoskImport_Frm::SchDateExit() {
    if (PanelDate()) {
        // MrRes 1 means here only that the date is good; the warehouse check that follows can set
        // it back to 0.
        MrRes = 1;
        return;
    }
    MrRes = 0;
    WarnPanel(FillField("Дата"));
    skled.SetFocus();
}

void TYoskImport_Frm::SchDateKeyPress(char32_t& key) {
    if (key != U'+')
        return;
    // Zeroing the key keeps the plus sign itself out of the field, which receives today's date
    // instead.
    key = 0;
    SchDate.SetText(core::FormatDateTime("dd.mm.yyyy", core::DateOf(core::Now())));
}

void TYoskImport_Frm::SchDateDblClick() {
    common::PickDate(SchDate);
    // Picking a date does not leave the field, so the exit check is run by hand to bring MrRes up
    // to date.
    SchDateExit();
}

void TYoskImport_Frm::skledDblClick() {
    std::string code;
    common::ShowHelpList(skled.Text(), "FBDATA", "Skld", "Id", "text_text", "", "", "", 4, 702, 756,
                         "756. Картотека - Складове", "№ Склад#100@Наименование#500", 320, code);
    // An empty code means nothing was chosen, and the field keeps its old text.
    if (code.empty())
        return;
    skled.SetText(code);
    // Setting the text fires no exit, so the exit work is started directly. A picked warehouse
    // thus loads its data, or asks about stored stock, at once.
    skledExit();
}

void TYoskImport_Frm::PrcLstDblClick() {
    std::string code;
    common::ShowHelpList(PrcLst.Text(), "FBDATA", "Prices", "Id", "Text_Text", "", "", "", 4, 702,
                         799, "799. Картотека - Цени на мат. и стоки",
                         "№ Склад#100@Наименование#500", 320, code);
    if (code.empty())
        return;
    PrcLst.SetText(code);
    // The prices of the chosen list are fetched at once, without waiting for the field to be left.
    PrcLstExit();
}

bool TYoskImport_Frm::CheckDateAndWarehouse() {
    // The date goes first and reports through MrRes. When this method returns true, MrRes is 1 and
    // PanelDate holds a value, which skledExit relies on.
    SchDateExit();
    if (MrRes != 1)
        return false;
    const std::string name = CardName("Skld", "text_text", skled.Text());
    if (name.empty()) {
        // The date check has just set MrRes to 1, so a missing warehouse must reset it, or
        // BitBtn2Click would accept the panel.
        MrRes = 0;
        sklcap.SetCaption("");
        WarnPanel(FillField("Склад"));
        skled.SetFocus();
        return false;
    }
    sklcap.SetCaption(name);
    return true;
}

void TYoskImport_Frm::skledExit() {
    if (!CheckDateAndWarehouse())
        return;
    const std::string warehouse = core::Trim(skled.Text());
    // Dereferencing is allowed only because CheckDateAndWarehouse has just confirmed that the date
    // parses.
    const core::DateTime date = *PanelDate();
    switch (skled.Tag()) {
    case kPricesTag:
        MrRes = 1;
        LoadStockWithPrices(warehouse, date);
        // The stock is in the grid but still lacks prices, so the focus moves on to the price list
        // number, whose exit fills them in.
        PrcLst.SetFocus();
        return;
    case kStoreTag:
        // MrRes is left to the called method, because a refused deletion has to stop the import.
        AskDeleteStoredStock(warehouse, date);
        return;
    case kCompareTag:
        MrRes = 1;
        ShowComparison(warehouse, date);
        return;
    // A tag outside the three uses loads nothing and just counts as checked.
    default:
        MrRes = 1;
    }
}

void TYoskImport_Frm::AskDeleteStoredStock(const std::string& warehouse, core::DateTime date) {
    std::int64_t count = 0;
    auto& server = common::ConnectedServer();
    // With no rows counted for this warehouse and date there is nothing to ask, and the import may
    // go on.
    if (!server.CountDeviceStock(warehouse, date, count) || count == 0) {
        MrRes = 1;
        return;
    }
    if (ui::ShowMessageDialog(
            "Съществуват данни за избраната дата и склад!\r\nЖелаете ли да бъдат изтрити?",
            ui::mtWarning, "", {ui::mbYes, ui::mbNo}) != ui::mrYes) {
        // A refusal blocks the import through MrRes, and the focus returns to the date so that
        // another one can be given.
        MrRes = 0;
        SchDate.SetFocus();
        return;
    }
    // The old rows go at this moment, before the file's rows are sent. When BitBtn2Click runs the
    // same check again, it counts none and does not repeat the question.
    server.DeleteDeviceStock(warehouse, date);
    MrRes = 1;
    ui::ShowMessageDialog("Данните са изтрити успешно!\r\nМоже да импортирате нови!",
                          ui::mtInformation, "", {ui::mbOK});
}

void TYoskImport_Frm::ShowComparison(const std::string& warehouse, core::DateTime date) {
    data::MemTable system;
    std::unique_ptr<data::MemTable> stored;
    // Both readings must succeed before GRD is touched. The two errors thrown inside serve only to
    // reach the common handler, which shows its own text and leaves the grid as it was.
    try {
        ledger::StockAtDateQuery q;
        q.Subject = "S";
        q.Warehouse = warehouse;
        q.Date = date;
        if (ledger::ReadStockAtDate(q, system) == ledger::StockAtDateLoad::Failed)
            throw core::Error("stock");
        stored = LoadAnswer([&](std::unique_ptr<data::Stream>& s, std::int64_t& size) {
            common::ConnectedServer().DeviceStockRows(warehouse, date, s, size);
        });
        if (!stored)
            throw core::Error("stream");
    } catch (const std::exception&) {
        WarnPanel("Възникна грешка при изтегляне на данните от TStream!");
        return;
    }
    // The device rows, the system's stock and the quantity mask go in, and the result rows come
    // out ready as text. The lambda supplies an article's name from its card by its code.
    const auto rows = CompareDeviceStock(
        DeviceStockRows(*stored), system, warehouse, common::CurrentSession().QuantityMask,
        [](const std::string& id) { return CardName("MAT", "Text_Text", id); });
    GRD.ClearCells();
    GRD.SetColCount(5);
    // One row more than the data, for the titles in row 0; result i therefore lands in grid row i
    // + 1.
    GRD.SetRowCount(static_cast<int>(rows.size()) + 1);
    GRD.SetFixedRows(1);
    GRD.SetFixedCols(0);
    const char* titles[] = {"Арт.Ном.", "Наименование", "PPC Наличност", "Pelva Наличност",
                            "Разлика"};
    for (int c = 0; c < 5; ++c)
        GRD.SetCells(c, 0, titles[c]);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& r = rows[i];
        const std::string cells[] = {r.Id, r.Name, r.Device, r.System, r.Difference};
        // Rows that differ are shown in red over all five cells, which is why the cells are set as
        // rich text with a colour.
        const std::string color = r.Differs ? "#FF0000" : "#000000";
        for (int c = 0; c < 5; ++c) {
            ui::RichText text;
            text.Runs.push_back({cells[c], "", 0, false, false, false, color});
            GRD.SetRich(c, static_cast<int>(i) + 1, std::move(text));
        }
    }
}

void TYoskImport_Frm::LoadStockWithPrices(const std::string& warehouse, core::DateTime date) {
    ledger::StockAtDateQuery q;
    q.Subject = "S";
    q.Warehouse = warehouse;
    q.Date = date;
    q.WithNames = true;
    data::MemTable stock;
    // The grid must let go of the old table before rcds_ is reset or replaced, since either one
    // frees it.
    NalGRD.SetDataSet(nullptr);
    if (ledger::ReadStockAtDate(q, stock) == ledger::StockAtDateLoad::Failed) {
        // With no table left, PrcLstExit reports that there is no data instead of pricing the rows
        // of an earlier warehouse.
        rcds_.reset();
        return;
    }
    rcds_ = StockWithPriceFields(stock);
    // This method runs again for each warehouse or date, so the columns of the previous run are
    // removed before new ones are added.
    NalGRD.SetColumns({});
    const std::pair<const char*, const char*> columns[] = {{"An1", "Склад"},
                                                           {"An2", "Означение / Код"},
                                                           {"Mat", "Наименование"},
                                                           {"Gr", "№ Група"},
                                                           {"GrCh", "№ Подгрупа"},
                                                           {"NalKol", "Наличност"},
                                                           {"PrcLst", "Ценова листа"},
                                                           {"Price", "Цена"},
                                                           {"PromoFl", "Промоция"},
                                                           {"PromoPrice", "Промоционална цена"},
                                                           {"PromoPeriod", "Период на промоцията"}};
    // Only fields present in the built table get a column. The order of this list is also the
    // column order of the saved file.
    for (const auto& [field, title] : columns)
        if (rcds_->FindField(field) != nullptr)
            NalGRD.AddColumn(field, title);
    NalGRD.SetDataSet(rcds_.get());
}

void TYoskImport_Frm::PrcLstExit() {
    const std::string list = core::Trim(PrcLst.Text());
    std::string name;
    // The list number is checked before the stock, so an unknown number is reported even when no
    // stock is loaded.
    if (!common::KartNoToName("FBDATA", "Prices", "Text_Text", list, name, true)) {
        PrcLst.SelectAll();
        PrcLst.SetFocus();
        ui::ShowPlainMessage("Не е намерена ценова листа с този номер!");
        return;
    }
    if (!rcds_ || rcds_->IsEmpty()) {
        ui::ShowPlainMessage("Няма  данни за справката!");
        return;
    }
    const auto loaded = LoadAnswer([&](std::unique_ptr<data::Stream>& s, std::int64_t& size) {
        common::ConnectedServer().PriceListPrices(list, s, size);
    });
    if (!loaded) {
        WarnPanel("Възникна грешка при изтегляне на данните от TStream!");
        return;
    }
    data::MemTable& prices = *loaded;
    std::map<std::string, ListPrice> byId;
    for (prices.First(); !prices.Eof(); prices.Next()) {
        // Prices are collected by trimmed article code. If a code occurs twice, both rows write to
        // the same entry and the later one wins.
        ListPrice& p = byId[core::Trim(prices.FieldByName("IdMat").AsString())];
        p.Price = prices.FieldByName("Price").AsFloat();
        p.Promo = prices.FieldByName("Promo").AsBoolean();
        p.PromoPrice = prices.FieldByName("PromoPrice").AsFloat();
        p.FromDate = DisplayDate(prices.FieldByName("FromDate").AsString());
        p.ToDate = DisplayDate(prices.FieldByName("ToDate").AsString());
    }
    // The grid is detached while the rows are changed and attached again afterwards, which shows
    // the new values.
    NalGRD.SetDataSet(nullptr);
    // The returned pointer refers into byId, which stays unchanged during the call. An article
    // that is not in the list gives nullptr.
    ApplyListPrices(*rcds_, list, [&byId](const std::string& id) -> const ListPrice* {
        const auto it = byId.find(id);
        return it == byId.end() ? nullptr : &it->second;
    });
    NalGRD.SetDataSet(rcds_.get());
}

void TYoskImport_Frm::YoskBtnClick() {
    // The button is disabled for good, because GRD will hold converted lines afterwards and a
    // second run would convert those again.
    YoskBtn.SetEnabled(false);
    if (FileType == 8) {
        ConvertSecondCustomersFile();
        return;
    }
    // Any other kind converts nothing and leaves MrRes and BitBtn2 as they were.
    if (FileType != 3)
        return;
    const YoskSettings s = ReadYoskSettings();
    // A blank or unknown article has no group, which is different from a card with an empty group.
    // LineType then decides without the group.
    const GridRows converted =
        ConvertYoskRows(FileRows(), s, [](const std::string& id) -> std::optional<std::string> {
            std::string group;
            if (id.empty() || !common::KartNoToName("FBDATA", "MAT", "Gr", id, group, true))
                return std::nullopt;
            return core::Trim(group);
        });
    // FileRows has already dropped the title and the converted lines have none. If the flag stayed
    // set, SaveConvertedFile would lose the first line.
    FHasTitle = false;
    LoadRows(converted);
    auto preview = YoskPreview(converted, s);
    // The scheme needs the sums, line counts and payment that YoskPreview gathered, and it must
    // run before the amounts are formatted into FGRD.
    ApplyYoskScheme(preview, s);
    FillPreview(preview, s.AmountMask);
    MrRes = 1;
    BitBtn2.SetEnabled(true);
}

void TYoskImport_Frm::ConvertSecondCustomersFile() {
    const YoskSettings s = ReadYoskSettings();
    const GridRows rows = FileRows();
    const int count = static_cast<int>(rows.size());
    ZimmelhorfCatalog catalog = ServerZimmelhorfCatalog();
    // The count is captured by value, and each step reports its progress against the number of
    // rows read from the grid.
    catalog.Progress = [count](int done) { ui::StepProgress(count, done); };
    ui::ShowProgress("Конвертиране на данните", count);
    GRD.SetVisible(false);
    ZimmelhorfResult r;
    try {
        r = ConvertZimmelhorfRows(rows, s, catalog);
    } catch (...) {
        // On an exception the progress window is closed and the grid shown again before the error
        // travels on, so the window is not left half hidden.
        ui::CloseProgress();
        GRD.SetVisible(true);
        throw;
    }
    ui::CloseProgress();
    FHasTitle = false;
    LoadRows(r.Rows);
    GRD.SetVisible(true);
    // StoppedAt is a line index counted from 0, and a negative value means the conversion went
    // through. LoadRows puts the lines in from grid row 0, so the index is also the grid row to
    // select.
    if (r.StoppedAt >= 0) {
        GRD.SetRow(r.StoppedAt);
        BitBtn2.SetEnabled(false);
        // MrRes 0 also makes the run without a window give up in RunFileWindow, so no file is
        // written.
        MrRes = 0;
        return;
    }
    // The amounts only: the scheme's columns stay empty and the totals 0.
    FillPreview(YoskPreview(r.Rows, s), s.AmountMask);
    BitBtn2.SetEnabled(true);
    MrRes = 1;
}

void TYoskImport_Frm::FillPreview(const std::vector<YoskPreviewLine>& preview,
                                  const std::string& mask) {
    const char* titles[] = {"Ном. по ред",
                            "Ном.фактура",
                            "Дата",
                            "Клиент ном.",
                            "Клиент Име",
                            "Сума",
                            "Отс. за пл. в брой",
                            "Отс. за бр. редове",
                            "Отс. за оборот",
                            "Сума",
                            "ДДС",
                            "Общо"};
    FGRD.SetColCount(12);
    FGRD.SetRowCount(static_cast<int>(preview.size()) + 1);
    FGRD.SetFixedCols(0);
    for (int c = 0; c < 12; ++c)
        FGRD.SetCells(c, 0, titles[c]);
    for (std::size_t i = 0; i < preview.size(); ++i) {
        const auto& p = preview[i];
        // The two columns titled "Сума" differ: the first is the invoice's line total before
        // discounts, the second the net after them.
        const std::string cells[] = {std::to_string(p.No),
                                     p.Number,
                                     p.Date,
                                     p.Customer,
                                     p.CustomerName,
                                     core::FormatFloat(mask, p.Amount),
                                     p.CashText,
                                     p.CountText,
                                     p.TurnoverText,
                                     core::FormatFloat(mask, p.Net),
                                     core::FormatFloat(mask, p.Vat),
                                     core::FormatFloat(mask, p.Total)};
        for (int c = 0; c < 12; ++c)
            FGRD.SetCells(c, static_cast<int>(i) + 1, cells[c]);
    }
}

void TYoskImport_Frm::SaveConvertedFile() {
    // Only the first character of the setting is used, with a semicolon when the setting is empty.
    std::string separator = core::Copy(common::GetNastr(262, 0, 1, 8), 1, 1);
    if (separator.empty())
        separator = ";";
    // Only the file name survives from the source path and the folder becomes the data folder. FN
    // is changed before writing, and ConvertSalesFile later returns this new path.
    FN = core::DataDir() + "/" + std::filesystem::path(FN).filename().string();
    // Binary mode keeps the "\r\n" written below as it is, and an existing file of that name is
    // replaced.
    std::ofstream out(FN, std::ios::binary | std::ios::trunc);
    for (const auto& row : FileRows()) {
        for (std::size_t c = 0; c < row.size(); ++c)
            out << (c ? separator : "") << row[c];
        out << "\r\n";
    }
    // The flush pushes out buffered data so that a late write error is seen. A failed opening is
    // caught here too, since it leaves the stream in a failed state.
    if (!out.flush())
        throw core::Error("Файлът " + FN + " не може да бъде записан!");
}

void TYoskImport_Frm::BitBtn2Click() {
    // The panel's checks (and the question of kind 5) as on leaving the warehouse.
    if (NalPan.Visible())
        skledExit();
    // Only the conversion use writes a file here. For the stock panel, ImportDeviceStockFile sends
    // the rows after the window has closed.
    if (MrRes == 1 && !NalPan.Visible()) {
        try {
            SaveConvertedFile();
        } catch (const std::exception& e) {
            WarnPanel(e.what());
            return;
        }
    }
    // Without MrRes 1 the result is 0, which keeps the window open for a correction.
    SetModalResult(MrRes == 1 ? ui::mrOk : 0);
}

void TYoskImport_Frm::SaveBtnClick() {
    ui::SaveFileRequest request;
    request.Filter = kCsvFilter;
    request.DefaultExt = "csv";
    if (!ui::SaveFileDialog(request))
        return;
    std::vector<std::vector<std::string>> rows;
    if (skled.Tag() == kPricesTag) {
        if (rcds_) {
            std::vector<std::string> head;
            // Titles and fields both come from the grid's columns, so the file has the same
            // columns in the same order as the screen.
            for (const auto& c : NalGRD.Columns())
                head.push_back(c.Title);
            rows.push_back(head);
            for (rcds_->First(); !rcds_->Eof(); rcds_->Next()) {
                std::vector<std::string> row;
                for (const auto& c : NalGRD.Columns())
                    row.push_back(rcds_->FieldByName(c.FieldName).AsString());
                rows.push_back(std::move(row));
            }
        }
    } else {
        // Reading starts at row 0, because the comparison keeps its titles there and they belong
        // in the file.
        for (int r = 0; r < GRD.RowCount(); ++r) {
            std::vector<std::string> row;
            for (int c = 0; c < GRD.ColCount(); ++c)
                row.push_back(GRD.Cells(c, r));
            rows.push_back(std::move(row));
        }
    }
    try {
        WriteSemicolonFile(request.FileName, rows);
        ui::ShowPlainMessage("Файлът е записан успешно!");
    } catch (const std::exception&) {
        ui::ShowPlainMessage("Възникна грешка при запис!");
    }
}

void ShowStockGridImport(int Mode) {
    ui::Form* main = ui::App().MainForm();
    // The application itself owns the window when there is no main form. The window outlives this
    // call, so it belongs to an owner and not to a local variable.
    ui::Component& owner = main != nullptr ? static_cast<ui::Component&>(*main) : ui::App();
    auto& f = ui::CreateForm<TYoskImport_Frm>(owner);
    if (main != nullptr)
        f.SetFormStyle(ui::FormStyle::MDIChild);
    f.ShowStockPanel(Mode * 100);
    f.Show();
}

namespace yosk_import_window {

// The window of the file's kind with the file in its grid, shown modally; nullptr when the file
// cannot be read or the window closes without "Импортиране".
ui::Owned<TYoskImport_Frm> RunFileWindow(const std::string& fileName, int fileType, bool hasTitle,
                                         bool show = true) {
    auto form = ui::MakeForm<TYoskImport_Frm>();
    form->FileType = fileType;
    form->FHasTitle = hasTitle;
    form->FN = fileName;
    // The storing use needs only the panel's checks. A sales file must be converted first, and a
    // successful conversion enables BitBtn2.
    if (fileType == 5)
        form->ShowStockPanel(kStoreTag);
    else
        form->BitBtn2.SetEnabled(false);
    try {
        form->LoadRows(ReadColumnImportFile(fileName));
    } catch (const std::exception& e) {
        WarnPanel(std::string("Грешка при зареждане на файла!\r\n") + e.what());
        return nullptr;
    }
    if (!show) {
        // The button's handler is called directly, so both ways share one conversion. MrRes starts
        // at 0 and is 1 only after success.
        form->YoskBtnClick();
        if (form->MrRes != 1)
            return nullptr;
        try {
            // In the shown window BitBtn2Click does this writing; without the window it must be
            // done here.
            form->SaveConvertedFile();
        } catch (const std::exception& e) {
            WarnPanel(e.what());
            return nullptr;
        }
        return form;
    }
    if (form->ShowModal() != ui::mrOk)
        return nullptr;
    // The form is handed over still alive, because the callers read its grid, its fields and FN
    // after it has closed.
    return form;
}

} // namespace yosk_import_window

bool ImportDeviceStockFile(const std::string& FileName, bool HasTitle) {
    const auto form = RunFileWindow(FileName, 5, HasTitle);
    if (!form)
        return false;
    try {
        const std::vector<DeviceStockRow> rows = DeviceFileRows(form->FileRows(), 0);
        // The bytes stay in a local variable, so they last through the call that receives them
        // together with their size.
        const data::Bytes sent = data::SaveDataSetToBytes(*DeviceStockTable(rows), true);
        std::int64_t written = 0;
        // The date can be dereferenced, because mrOk with the panel visible is reached only after
        // the panel's checks have passed.
        common::ConnectedServer().StoreDeviceStock(core::Trim(form->skled.Text()),
                                                   *form->PanelDate(), sent,
                                                   static_cast<std::int64_t>(sent.size()), written);
        ui::ShowPlainMessage("Импортирани записи: " + std::to_string(written));
        return true;
    } catch (const std::exception& e) {
        WarnPanel(e.what());
        return false;
    }
}

bool ConvertSalesFile(const std::string& FileName, int FileType, bool HasTitle, bool Show,
                      std::string& Converted) {
    const auto form = RunFileWindow(FileName, FileType, HasTitle, Show);
    if (!form)
        return false;
    // SaveConvertedFile has already replaced FN, so this is the path of the written file and not
    // of the source.
    Converted = form->FN;
    return true;
}

} // namespace exchange
