// The stock movement card by transactions: its parameters, the strip of totals worked out from
// numbers, the result grid with its entry dates marked, sorting and the drill-down of a row.
#include "warehouse/cards/TInter_KartonTranz.h"

#include <tuple>

#include "analysis/accounts/shared/FieldCaptions.h"
#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "common/HelpListExport.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/PeriodOrder.h"
#include "common/ProgramLaunch.h"
#include "common/SessionId.h"
#include "common/TCalendar_Frm.h"
#include "documents/DocumentServices.h"
#include "documents/StornoDocument.h"
#include "features/FeatureRegistry.h"
#include "ledger/reports/registers/EnteredDocumentJournals.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSetFilter.h"
#include "platform/data/MemTable.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "reporting/TPreview_form.h"
#include "reports/stock/MaterialCardByTransactions.h"
#include "reports/stock/TS9SForm710Tranz.h"
#include "warehouse/HeaderDates.h"
#include "warehouse/transfers/TransferRules.h"

namespace warehouse {

namespace {

// The constructor builds the window and wires its events, and StartSprClick then asks the stock
// module for the movement rows and loads them into res_. The last row it returns carries the
// totals: they are moved into strip_, the row is deleted, and FillStrip writes the strip above the
// grid. What remains in res_ is the movements, shared by the grid, the sort menu, the printed card
// and the Excel export. The drill-down commands read the current row through CurrentRow and hand
// its document keys to other modules. StockValuesHidden decides in several places whether money
// figures appear beside the quantities.
constexpr const char* kCardCaption = "PELVA '98";

void CardWarn(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, kCardCaption, {ui::mbOK});
}

// The two parts of "quantity@value"; zeros for a text that is not such a pair.
std::pair<double, double> CardPair(const std::string& text) {
    // The text is cut at the first '@': "12.5@300" has it at position 4, so the parts are "12.5"
    // and "300" and the result is 12.5 and 300.
    const auto at = text.find('@');
    if (at == std::string::npos)
        return {0, 0};
    try {
        // std::stod throws on a part that does not start with a number, so "@300" ends in the
        // catch below and both values become zero, not just the empty one.
        return {std::stod(text.substr(0, at)), std::stod(text.substr(at + 1))};
    } catch (const std::exception&) {
        return {0, 0};
    }
}

} // namespace

// Works in a fixed order: captions and defaults, then the layout from the inside out, then the
// popup menu, the event handlers and lastly the totals strip. The result table exists from the
// start, so the handlers may ask res_ whether it is active before the first build.
TInter_KartonTranz::TInter_KartonTranz(ui::Component* owner)
    : ui::Form(owner, "TInter_KartonTranz"), res_(std::make_unique<data::MemTable>()) {
    SetCaption("Картон за движение по транзакции");
    // The form has to see keys before the focused control does, because F1, F5, F12 and Enter are
    // handled in the form's own key handlers.
    SetKeyPreview(true);
    GroupBox1.SetCaption(" Движение  за период  ");
    FromDate.SetEditMask("!99/99/0000;1;_");
    ToDate.SetEditMask("!99/99/0000;1;_");
    SprVid.SetCaption(" Вид на справката ");
    SprVid.Items().Add("Подробна (по транзакции)");
    SprVid.Items().Add("Обобщена (общо за склад)");
    // The detailed mode is index 0, and StartSprClick, SprVidClick and PrnBtnClick test for that
    // index, so the two items must keep their order. The click handler is attached further down
    // and does not run for this assignment.
    SprVid.SetItemIndex(0);
    GroupBox2.SetCaption(" Вид мат. ресурс ");
    Mat.SetCaption("Материали");
    Stok.SetCaption("Стоки");
    Prod.SetCaption("Продукция");
    NezavProd.SetCaption("Незавършено");
    Mat.SetChecked(true);
    GroupBox3.SetCaption(" Склад ");
    StornoCheck.SetCaption("Без сторно документи");
    StornoCheck.SetChecked(true);
    MatBox.SetCaption(" Артикул ");
    BezPartidiFL.SetCaption("Без партиди");
    DateGroup.SetCaption("Групиране по дати");
    GRD.SetReadOnly(true);

    // The groups by their own rows, then the filter panel, the grid and the buttons' strip.
    constexpr int kGroupTop = 18;
    // Each group is filled and sized to its content first, since the filter panel below places the
    // groups at their own size and reads their heights.
    ui::RowLayout period(GroupBox1, kGroupTop);
    period.Place(Label1, "От", FromDate, 12, 0);
    period.Place(Label2, "До", ToDate, 12, 1);
    period.SizeToFit(GroupBox1);
    ui::RowLayout kinds(GroupBox2, kGroupTop);
    kinds.PlaceFree({{&Mat}}, 0);
    kinds.PlaceFree({{&Stok}}, 1);
    kinds.PlaceFree({{&Prod}}, 0, 1);
    kinds.PlaceFree({{&NezavProd}}, 1, 1);
    kinds.SizeToFit(GroupBox2);
    ui::RowLayout store(GroupBox3, kGroupTop);
    store.PlaceFree({{&SklF, 8}, {&SklCap, 28}}, 0);
    store.SizeToFit(GroupBox3);
    ui::RowLayout article(MatBox, kGroupTop);
    article.PlaceFree({{&MatF, 20}, {&MatCap, 40}, {&BezPartidiFL}}, 0);
    article.SizeToFit(MatBox);

    ui::RowLayout filters(Panel1, 4);
    // The tallest content of the first line is taken from GroupBox1; its height in layout rows
    // tells where the article line starts, and the strip goes after both: groupRows + articleRows.
    const int groupRows = filters.RowsFor(GroupBox1.Height());
    filters.PlaceFree({{&GroupBox1, ui::RowLayout::kOwnSize},
                       {&SprVid, 32},
                       {&GroupBox2, ui::RowLayout::kOwnSize},
                       {&GroupBox3, ui::RowLayout::kOwnSize}},
                      0, 0, groupRows);
    const int articleRows = filters.RowsFor(MatBox.Height());
    filters.PlaceFree({{&MatBox, ui::RowLayout::kOwnSize}, {&StornoCheck}, {&DateGroup}}, groupRows,
                      0, articleRows);
    filters.PlaceFree({{&HDGrd, 100}}, groupRows + articleRows, 0, 2);
    filters.SizeToFit(Panel1);

    ui::RowLayout rows(*this, 0);
    const int panelRows = rows.RowsFor(Panel1.Height());
    const int gridRows = rows.RowsFor(360);
    // The panel's width in characters is used for the grid and the button strip, so all three
    // blocks get the same width. Panel1 must already have its final size here.
    const int wide = Panel1.Width() / rows.CharWidth();
    rows.PlaceFree({{&Panel1, ui::RowLayout::kOwnSize}}, 0, 0, panelRows);
    rows.PlaceFree({{&GRD, wide}}, panelRows, 0, gridRows);
    rows.PlaceFree({{&Panel2, wide}}, panelRows + gridRows, 0, 2);
    rows.SizeToFit(*this);
    StartSpr.SetCaption("Подготовка на данните");
    PrnBtn.SetCaption("Печат");
    XlsBtn.SetCaption("Excel");
    XlsBtn.SetHint("Експорт в Excel");
    for (ui::MenuItem* item : {&N8, &N4, &N5, &N9, &SortSch, &SortW, &SortDoc, &SortArh})
        PopUp.Items().Add(*item);
    GRD.SetPopupMenu(&PopUp);
    // The tags tie the sort items to the field lists in SchMenuClick; a new sort item needs a tag
    // here and an entry with the same tag there.
    SortSch.SetTag(10);
    SortW.SetTag(20);
    SortDoc.SetTag(30);
    SortArh.SetTag(40);
    SortSch.SetChecked(true);

    OnShow = [this](ui::Component&) { FormShow(); };
    OnResize = [this](ui::Component&) { FormResize(); };
    OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) { FormKeyDown(key); };
    OnKeyPress = [this](ui::Component&, char32_t& key) { FormKeyPress(key); };
    FromDate.OnExit = [this](ui::Component&) { FromDateExit(); };
    // Both date fields share one handler, because the order of the period can be broken from
    // either end.
    ToDate.OnExit = [this](ui::Component&) { FromDateExit(); };
    FromDate.OnKeyPress = [this](ui::Component&, char32_t& key) { DateKeyPress(FromDate, key); };
    ToDate.OnKeyPress = [this](ui::Component&, char32_t& key) { DateKeyPress(ToDate, key); };
    FromDate.OnDblClick = [this](ui::Component&) { common::PickDate(FromDate); };
    ToDate.OnDblClick = [this](ui::Component&) { common::PickDate(ToDate); };
    SklF.OnExit = [this](ui::Component&) { SklFExit(); };
    SklF.OnDblClick = [this](ui::Component&) { SklFDblClick(); };
    // F10 opens the same pick list as a double click, and the key is cleared so that it has no
    // further effect.
    SklF.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) {
        if (key == ui::VK_F10) {
            key = 0;
            SklFDblClick();
        }
    };
    MatF.OnExit = [this](ui::Component&) { MatFExit(); };
    MatF.OnDblClick = [this](ui::Component&) { MatFDblClick(); };
    MatF.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) {
        if (key == ui::VK_F10) {
            key = 0;
            MatFDblClick();
        }
    };
    // The plus key toggles the check box, so it can be set without leaving the keyboard.
    BezPartidiFL.OnKeyPress = [this](ui::Component&, char32_t& key) {
        if (key == U'+') {
            key = 0;
            BezPartidiFL.SetChecked(!BezPartidiFL.Checked());
        }
    };
    SprVid.OnClick = [this](ui::Component&) { SprVidClick(); };
    StartSpr.OnClick = [this](ui::Component&) { StartSprClick(); };
    PrnBtn.OnClick = [this](ui::Component&) { PrnBtnClick(); };
    XlsBtn.OnClick = [this](ui::Component&) { XlsBtnClick(); };
    GRD.OnDblClick = [this](ui::Component&) { GRDDblClickCell(); };
    GRD.OnGetCellStyle = [this](ui::DBGrid&, int row, const std::string& field,
                                ui::DBGridCellStyle& style) { GRDGetCellStyle(row, field, style); };
    N8.OnClick = [this](ui::Component&) { N8Click(); };
    N4.OnClick = [this](ui::Component&) { N4Click(); };
    N5.OnClick = [this](ui::Component&) { N5Click(); };
    N9.OnClick = [this](ui::Component&) { N9Click(); };
    for (ui::MenuItem* item : {&SortSch, &SortW, &SortDoc, &SortArh})
        item->OnClick = [this, item](ui::Component&) { SchMenuClick(*item); };
    // Comes after the layout, because with hidden values LayoutStrip keeps the left, top and
    // height the strip was given and replaces its width.
    LayoutStrip();
}

TInter_KartonTranz::~TInter_KartonTranz() {
    // The grid holds a plain pointer to the table owned by res_, so it is detached before the
    // members are destroyed.
    GRD.SetDataSet(nullptr);
}

// Sets up two heading rows and one row of figures, row 2, which FillStrip writes and StartSprClick
// clears. The column order here must match the cell numbers in FillStrip for both the short and
// the full form.
void TInter_KartonTranz::LayoutStrip() {
    HDGrd.ClearCells();
    HDGrd.SetFixedRows(2);
    HDGrd.SetFixedCols(0);
    if (StockValuesHidden) {
        HDGrd.SetColCount(4);
        HDGrd.SetRowCount(3);
        HDGrd.SetBounds(HDGrd.Left(), HDGrd.Top(), 420, HDGrd.Height());
        const char* heads[] = {"Начално салдо", "Приход", "Разход", "Крайно салдо"};
        for (int c = 0; c < 4; ++c) {
            HDGrd.SetCells(c, 0, heads[c]);
            HDGrd.SetCells(c, 1, "Колчество");
        }
        finalKolIdx_ = 3;
        // There is no value column in the short form, so the index is -1; the closing quantity is
        // the last of the four columns, index 3.
        finalSumIdx_ = -1;
        return;
    }
    HDGrd.SetColCount(10);
    HDGrd.SetRowCount(3);
    // The upper headings span several columns: the text stands in the first column of each group
    // and the others stay empty, giving groups of 3, 2, 2 and 3 columns, ten in all.
    const char* row0[] = {"Начално салдо", "", "", "Приход", "", "Разход", "",
                          "Крайно салдо",  "", ""};
    const char* row1[] = {"Колчество",  "Стойност", "Ед. цена",   "Количество", "Стойност",
                          "Количество", "Стойност", "Количество", "Стойност",   "Ед. цена"};
    for (int c = 0; c < 10; ++c) {
        HDGrd.SetCells(c, 0, row0[c]);
        HDGrd.SetCells(c, 1, row1[c]);
    }
    finalKolIdx_ = 7;
    finalSumIdx_ = 8;
}

void TInter_KartonTranz::FormShow() {
    FormResize();
}

void TInter_KartonTranz::FormResize() {
    // The buttons end at the right edge of their strip.
    ui::RowLayout strip(Panel2, 6);
    strip.SetMinWidth(Panel2.Width());
    strip.PlaceButtons({&StartSpr, &PrnBtn, &XlsBtn}, 0);
}

// F1 fills the period from the first of January of the current year to today and moves on to the
// report type. F5 switches between maximized and normal size, and F12 starts the build unless its
// button is disabled.
void TInter_KartonTranz::FormKeyDown(int& key) {
    if (key == ui::VK_F1) {
        FromDate.SetText("01.01." + std::to_string(core::DecodeDate(core::Date()).year));
        ToDate.SetText(core::DateToStr(core::Date()));
        SetActiveControl(&SprVid);
    } else if (key == ui::VK_F5) {
        SetWindowState(GetWindowState() == ui::WindowState::Maximized ? ui::WindowState::Normal
                                                                      : ui::WindowState::Maximized);
    } else if (key == ui::VK_F12 && StartSpr.Enabled()) {
        StartSprClick();
    }
}

void TInter_KartonTranz::FormKeyPress(char32_t& key) {
    common::EnterAsTab(*this, key);
}

void TInter_KartonTranz::FromDateExit() {
    const auto b = core::TryStrToDate(core::Trim(FromDate.Text()));
    const auto e = core::TryStrToDate(core::Trim(ToDate.Text()));
    // The order is checked once both texts are valid dates, so a half-filled period does not hold
    // the user in the field. When the check fails, focus goes to the start date whichever field
    // was left.
    if (b && e && !common::CheckPeriodOrder(*b, *e))
        SetActiveControl(&FromDate);
}

void TInter_KartonTranz::DateKeyPress(ui::MaskEdit& field, char32_t& key) {
    if (key != U'+')
        return;
    // Plus stands for today's date; the key is then cleared so that the character itself does not
    // reach the masked field.
    field.SetText(TodayDateText());
    key = 0;
}

void TInter_KartonTranz::SklFExit() {
    const std::string code = core::Trim(SklF.Text());
    std::string name;
    // An unknown code is not left in the field: the code and the old name are cleared together, so
    // the name shown never belongs to another store, and focus returns to the field.
    if (!common::KartNoToName("FBDATA", "Skld", "Text_text", code, name, true)) {
        SklF.Clear();
        SklCap.SetCaption("");
        CardWarn("Няма такъв склад в картотеката!");
        SetActiveControl(&SklF);
        return;
    }
    SklCap.SetCaption(name);
}

void TInter_KartonTranz::SklFDblClick() {
    std::string res;
    common::ShowHelpList(SklF.Text(), "FBDATA", "Skld", "Id", "Text_text,MOL", "", "", "", 4, 702,
                         756, "756. Картотека - Складове", "№ Склад#100@Наименование#500", 320,
                         res);
    // An empty result leaves the field and its caption as they were.
    if (res.empty())
        return;
    SklF.SetText(res);
    // Setting the text does not look up the name, so the exit handler is called directly to fill
    // the caption before focus moves to the article.
    SklFExit();
    SetActiveControl(&MatF);
}

// Follows the same rule as the store field: a code that is not found clears both the field and the
// name beside it, and brings focus back.
void TInter_KartonTranz::MatFExit() {
    const std::string code = core::Trim(MatF.Text());
    std::string name;
    if (!common::KartNoToName("FBDATA", "Mat", "Text_Text", code, name, true)) {
        MatF.Clear();
        MatCap.SetCaption("");
        CardWarn("Няма такъв материал в картотеката!");
        SetActiveControl(&MatF);
        return;
    }
    MatCap.SetCaption(name);
}

void TInter_KartonTranz::MatFDblClick() {
    // The article list is not opened until a store code has been entered.
    if (core::Trim(SklF.Text()).empty()) {
        CardWarn("Не е въведен склад!");
        return;
    }
    static const char* const kFilters[] = {"(D.Smetka is not null)", "(D.Smetka304 is not null)",
                                           "(D.Smetka303 is not null)", ""};
    // Kind() returns 1 to 4, so the index runs from 0 to 3. The last entry is empty, which leaves
    // the fourth kind without an account condition.
    std::string filter = kFilters[Kind() - 1];
    // A firm with many articles asks for a search text: "*text" in the name, else a code prefix.
    if (core::Trim(SettingText(4, 702, 755, 99)) == "8") {
        std::string typed = core::Trim(MatF.Text());
        // Quotes are removed before the emptiness test, so a text made of quotes alone counts as
        // no search text.
        std::erase(typed, '\'');
        std::erase(typed, '"');
        if (typed.empty() || typed == "*") {
            ui::ShowPlainMessage("Моля, използвайте филтър!\r\nПример: F410+F10 - Всички кодове "
                                 "започващи с F410\r\n*BOPP+F10 - Всички кодове съдържащи BOPP в "
                                 "името");
            return;
        }
        // "*BOPP" becomes a search for "%BOPP%" in the name, and "F410" becomes "F410%" on the
        // code.
        const std::string part =
            typed[0] == '*'
                ? "(Text_Text like " + data::FilterLiteral("%" + typed.substr(1) + "%") + ")"
                : "(ID like " + data::FilterLiteral(typed + "%") + ")";
        // Both parts carry their own brackets, so they can be joined directly: for materials the
        // filter starts with "(D.Smetka is not null)And(". Without an account condition the search
        // part stands alone.
        filter = filter.empty() ? part : filter + "And" + part;
    }
    std::string res;
    common::ShowHelpList(MatF.Text(), "FBDATA", "MAT", "Id", "Text_Text", "", "", filter, 4, 702,
                         755, "Картотека - Материали и стоки", "Означение#150@Наименование#500",
                         320, res);
    // Only the code is set here; the name beside it is looked up by MatFExit when the field is
    // left.
    if (!res.empty())
        MatF.SetText(res);
}

void TInter_KartonTranz::SprVidClick() {
    // The article group is shown for the detailed report, the one mode in which the build reads
    // it.
    MatBox.SetVisible(SprVid.ItemIndex() == 0);
}

// Turns the four radio buttons into a number from 1 to 4, with 1 when none of the other three is
// checked. The result minus one indexes the filter list in MatFDblClick and the titles in
// FillCardLayout, so those arrays must keep this order.
int TInter_KartonTranz::Kind() const {
    if (Stok.Checked())
        return 2;
    if (Prod.Checked())
        return 3;
    if (NezavProd.Checked())
        return 4;
    return 1;
}

// ---- The build and the strip ------------------------------------------------------------

void TInter_KartonTranz::StartSprClick() {
    // Each build gets a new session id in Ses, which is passed on to the server work below.
    common::NewSessionId("", Ses);
    // The grid lets go of the table before it is closed and refilled; it is attached again at the
    // very end, so after a failed build it stays empty.
    GRD.SetDataSet(nullptr);
    // The totals row is found last in the order the server gave.
    if (res_->Active())
        res_->SetIndexFieldNames("");
    res_->Close();
    for (int c = 0; c < HDGrd.ColCount(); ++c)
        HDGrd.SetCells(c, 2, "");
    // The old totals are dropped along with the cells above, so a failed build leaves no figures
    // from an earlier one.
    strip_ = {};
    bool built = false;
    if (SprVid.ItemIndex() == 0) {
        const auto from = core::TryStrToDate(core::Trim(FromDate.Text()));
        const auto to = core::TryStrToDate(core::Trim(ToDate.Text()));
        // A date that cannot be read skips the build, which leaves built false and ends in the
        // same message as a build without data.
        if (from && to)
            built = stock::BuildMaterialCardByTransactions(
                core::Trim(MatF.Text()), core::Trim(SklF.Text()), Kind(), *from, *to,
                StornoCheck.Checked(), 0, Ses, *res_, BezPartidiFL.Checked());
    }
    if (!built) {
        CardWarn("Няма данни !");
        return;
    }
    res_->Last();
    const data::Field* ned = res_->FindField("NED");
    // The totals row is recognised by NED equal to -1. Without it there are no opening or turnover
    // figures, so the card is not shown at all.
    if (ned == nullptr || ned->AsLargeInt() != -1) {
        CardWarn("Не е намерен индексиращ НЕД!");
        return;
    }
    strip_.OpenQty = res_->FieldByName("PriKol").AsFloat();
    strip_.OpenSum = res_->FieldByName("PriSto").AsFloat();
    std::tie(strip_.InQty, strip_.InSum) = CardPair(res_->FieldByName("SARH").AsString());
    std::tie(strip_.OutQty, strip_.OutSum) = CardPair(res_->FieldByName("NDoc").AsString());
    // The totals row must go once it has been read, or it would show up as a movement in the grid,
    // the printed card and the export. If it was the only row, the strip still shows its balances
    // over an empty grid.
    res_->Delete();
    FillStrip();
    // Sorting comes after the totals row has been found and deleted, since that search relies on
    // it being last.
    res_->SetIndexFieldNames("DataSch;Sar1");
    const auto& s = common::CurrentSession();
    std::vector<ui::DBGridColumn> columns = {{"DataSch", "Дата счетоводна", 80},
                                             {"DataW", "Дата на въвеждане", 80},
                                             {"TimeW", "Час на въвеждане", 70},
                                             {"Spot", "Номер потребител", 60},
                                             {"NED", "НЕД", 50},
                                             {"KVidDoc", "Вид документ", 60},
                                             {"Sar1", "Арх.№ 1", 60},
                                             {"Sar2", "Арх.№ 2", 60},
                                             {"NDoc", "Номер документ", 90},
                                             {"PriKol", "Приход кол-во", 80},
                                             {"PriSto", "Приход ст-ст", 80},
                                             {"RazKol", "Разход кол-во", 80},
                                             {"RazSto", "Разход ст-ст", 80},
                                             {"Descr", "Направление", 120},
                                             {"StopOp", "Стопанска операция", 160},
                                             {"BelStorno", "Сторно флаг", 50},
                                             {"Mas", "Масив", 40}};
    // The captions have to be put on the fields before the loop, because HeadColumn reads them
    // from there.
    analysis::ApplyInteractiveFieldCaptions(*res_, "");
    for (auto& c : columns) {
        HeadColumn(c);
        if (c.FieldName == "PriKol" || c.FieldName == "RazKol")
            c.DisplayFormat = s.QuantityMask;
        if (c.FieldName == "PriSto" || c.FieldName == "RazSto") {
            c.DisplayFormat = s.AmountMask;
            // The value columns stay in the column list but are made invisible, in step with the
            // short form of the strip.
            c.Visible = !StockValuesHidden;
        }
    }
    GRD.SetColumns(columns);
    GRD.SetDataSet(res_.get());
    res_->First();
}

void TInter_KartonTranz::FillStrip() {
    const auto& s = common::CurrentSession();
    // Unit price is value over quantity, for example 150 / 12 = 12.5 before the mask. A zero on
    // either side gives the fixed text "0.00", which also avoids a division by zero.
    const auto price = [&s](double sum, double qty) {
        return sum == 0 || qty == 0 ? std::string("0.00") : Fmt(s.PriceMask, sum / qty);
    };
    if (StockValuesHidden) {
        // In the short form cells 0 to 3 are the four quantities, whereas in the full form below
        // the same quantities are in cells 0, 3, 5 and 7.
        HDGrd.SetCells(0, 2, Fmt(s.QuantityMask, strip_.OpenQty));
        HDGrd.SetCells(1, 2, Fmt(s.QuantityMask, strip_.InQty));
        HDGrd.SetCells(2, 2, Fmt(s.QuantityMask, strip_.OutQty));
        HDGrd.SetCells(3, 2, Fmt(s.QuantityMask, strip_.CloseQty()));
        return;
    }
    HDGrd.SetCells(0, 2, Fmt(s.QuantityMask, strip_.OpenQty));
    HDGrd.SetCells(1, 2, Fmt(s.AmountMask, strip_.OpenSum));
    HDGrd.SetCells(2, 2, price(strip_.OpenSum, strip_.OpenQty));
    HDGrd.SetCells(3, 2, Fmt(s.QuantityMask, strip_.InQty));
    HDGrd.SetCells(4, 2, Fmt(s.AmountMask, strip_.InSum));
    HDGrd.SetCells(5, 2, Fmt(s.QuantityMask, strip_.OutQty));
    HDGrd.SetCells(6, 2, Fmt(s.AmountMask, strip_.OutSum));
    HDGrd.SetCells(7, 2, Fmt(s.QuantityMask, strip_.CloseQty()));
    HDGrd.SetCells(8, 2, Fmt(s.AmountMask, strip_.CloseSum()));
    HDGrd.SetCells(9, 2, price(strip_.CloseSum(), strip_.CloseQty()));
}

void TInter_KartonTranz::GRDGetCellStyle(int row, const std::string& field,
                                         ui::DBGridCellStyle& style) {
    if (!core::SameText(field, "DataW") && !core::SameText(field, "TimeW"))
        return;
    // Entered on another day than its accounting date.
    if (GRD.FieldTextAt(row, "DataW") != GRD.FieldTextAt(row, "DataSch")) {
        style.FontColor = ui::clRed;
        style.Bold = true;
    } else {
        style.FontColor = ui::clBlack;
    }
}

void TInter_KartonTranz::SchMenuClick(ui::MenuItem& item) {
    static const std::pair<int, const char*> kOrders[] = {{10, "DataSch;NDoc;Sar1;Sar2"},
                                                          {20, "DataW;TimeW"},
                                                          {30, "NDoc;Sar1;Sar2"},
                                                          {40, "Sar1;Sar2"}};
    // The item's tag selects the field list: tag 20, for example, orders by DataW and then TimeW.
    // Without an open table the order is not applied, though the check mark still moves.
    for (const auto& [tag, order] : kOrders)
        if (tag == item.Tag() && res_->Active())
            res_->SetIndexFieldNames(order);
    for (ui::MenuItem* i : {&SortSch, &SortW, &SortDoc, &SortArh})
        i->SetChecked(i == &item);
    if (!res_->Active())
        return;
    analysis::ApplyInteractiveFieldCaptions(*res_, "");
    // A copy of the present columns is changed and set back, so the masks and visibility given by
    // StartSprClick are kept and just the titles are renewed.
    std::vector<ui::DBGridColumn> columns = GRD.Columns();
    for (auto& c : columns)
        HeadColumn(c);
    GRD.SetColumns(columns);
}

// The column's title from the analyses' caption of its field; the card's own where there is none.
void TInter_KartonTranz::HeadColumn(ui::DBGridColumn& column) {
    if (const data::Field* f = res_->FindField(column.FieldName)) {
        // The definition is taken by the field's own index, and an empty label leaves the title
        // the column already has.
        const data::FieldDef& def = res_->FieldDefs()[static_cast<std::size_t>(f->Index())];
        if (!def.DisplayLabel.empty())
            column.Title = def.DisplayLabel;
    }
}

// ---- Drill-down --------------------------------------------------------------------------

bool TInter_KartonTranz::CurrentRow(int& ned, core::DateTime& date, std::int64_t& sar1,
                                    std::int64_t& sar2) {
    // Gives the document keys of the current row to the drill-down commands. It returns false for
    // a closed or empty table before reading any field, and the callers then do nothing.
    if (!res_->Active() || res_->RecordCount() == 0)
        return false;
    ned = static_cast<int>(res_->FieldByName("NED").AsLargeInt());
    date = res_->FieldByName("DataSch").AsDateTime();
    sar1 = res_->FieldByName("Sar1").AsLargeInt();
    sar2 = res_->FieldByName("Sar2").AsLargeInt();
    // Rows without a positive document number are refused too. The output values are already
    // filled by then, so callers must go by the result.
    return ned > 0;
}

void TInter_KartonTranz::N8Click() {
    int ned = 0;
    core::DateTime date{};
    std::int64_t sar1 = 0, sar2 = 0;
    if (!CurrentRow(ned, date, sar1, sar2))
        return;
    const auto p = core::DecodeDate(date);
    // The keys are stored in the form's fields before the print service is called, with year and
    // month taken from the accounting date.
    OSNOM = ned;
    OSGOD = p.year;
    OSMES = p.month;
    OSAR1 = static_cast<int>(sar1);
    OSAR2 = static_cast<int>(sar2);
    // The service is a hook that may be unset; the command then does nothing beyond storing the
    // keys.
    if (documents::Services().PrintPostedDocument)
        documents::Services().PrintPostedDocument(ned, false, "", date, sar1, sar2);
}

void TInter_KartonTranz::GRDDblClickCell() {
    N8Click();
}

void TInter_KartonTranz::N4Click() {
    int ned = 0;
    core::DateTime date{};
    std::int64_t sar1 = 0, sar2 = 0;
    if (!CurrentRow(ned, date, sar1, sar2))
        return;
    const auto p = core::DecodeDate(date);
    ledger::ShowDocumentEntriesReport(p.year, p.month, sar1, sar2, ned, date);
}

void TInter_KartonTranz::N5Click() {
    int ned = 0;
    core::DateTime date{};
    std::int64_t sar1 = 0, sar2 = 0;
    if (!CurrentRow(ned, date, sar1, sar2))
        return;
    // The reversal goes on for rows with the flag 0 or 9; any other value ends the command without
    // a message.
    const std::int64_t flag = res_->FieldByName("BelStorno").AsLargeInt();
    if (flag != 0 && flag != 9)
        return;
    const auto p = core::DecodeDate(date);
    documents::StornoDocument(ned, true, p.year, p.month, sar1, sar2, date);
}

void TInter_KartonTranz::N9Click() {
    int ned = 0;
    core::DateTime date{};
    std::int64_t sar1 = 0, sar2 = 0;
    if (!CurrentRow(ned, date, sar1, sar2))
        return;
    const auto p = core::DecodeDate(date);
    if (documents::Services().ShowExtractDocument)
        documents::Services().ShowExtractDocument(ned, p.year, p.month, std::to_string(sar1),
                                                  std::to_string(sar2), core::DateToStr(date));
}

// Fills the printed card from the same table and strip_ as the screen, so its balances agree with
// the last build. The article, store and period come from the input fields as they stand at the
// time of printing.
void TInter_KartonTranz::FillCardLayout(stock::TS9SForm710Tranz& layout) {
    static const char* const kTitles[] = {"КАРТОН ЗА МАТЕРИАЛ №", "КАРТОН ЗА СТОКА №",
                                          "КАРТОН ЗА ГОТОВА ПРОДУКЦИЯ №",
                                          "КАРТОН ЗА ПОЛУФАБРИКАТ №"};
    const auto& s = common::CurrentSession();
    layout.DateBand.SetEnabled(DateGroup.Checked());
    layout.DateFooter.SetEnabled(DateGroup.Checked());
    layout.ValuesHidden = StockValuesHidden;
    // The value labels are switched off here, and their captions are left unset further down under
    // the same flag.
    for (report::QRLabel* l :
         {&layout.StoBeg, &layout.StoEnd, &layout.EdCenaNach, &layout.EdCenaKrai})
        l->SetEnabled(!StockValuesHidden);
    // The layout works on its own copy, so ordering it by date does not disturb the sort order or
    // the current row in the grid.
    layout.RepCDS.CopyDataSet(*res_, true);
    layout.RepCDS.SetIndexFieldNames("DataSch");
    layout.RepCDS.First();
    const bool empty = layout.RepCDS.RecordCount() == 0;
    // With no movements the data band is switched off and NoMoveBand is set in its place, so a
    // card with balances alone can still be laid out.
    layout.DataBand.SetEnabled(!empty);
    layout.NoMoveBand = empty;
    layout.QRLabel1.SetCaption(std::string(kTitles[Kind() - 1]) + " " + core::Trim(MatF.Text()));
    layout.SKL.SetCaption(core::Trim(SklF.Text()) + "  " + SklCap.Caption());
    layout.MatN.SetCaption(core::Trim(MatF.Text()) + " - " + MatCap.Caption());
    layout.OTData.SetCaption(FromDate.Text());
    layout.DoData.SetCaption(ToDate.Text());
    // Unlike the strip, a missing price is printed as zero through the price mask, not as a fixed
    // text.
    const auto price = [&s](double sum, double qty) {
        return Fmt(s.PriceMask, sum == 0 || qty == 0 ? 0 : sum / qty);
    };
    layout.KOlBeg.SetCaption(Fmt(s.QuantityMask, strip_.OpenQty));
    layout.KolEnd.SetCaption(Fmt(s.QuantityMask, strip_.CloseQty()));
    if (!StockValuesHidden) {
        layout.StoBeg.SetCaption(Fmt(s.AmountMask, strip_.OpenSum));
        layout.EdCenaNach.SetCaption(price(strip_.OpenSum, strip_.OpenQty));
        layout.StoEnd.SetCaption(Fmt(s.AmountMask, strip_.CloseSum()));
        layout.EdCenaKrai.SetCaption(price(strip_.CloseSum(), strip_.CloseQty()));
    }
}

void TInter_KartonTranz::PrnBtnClick() {
    // Printing needs at least one movement row and the detailed mode still selected; otherwise the
    // button does nothing.
    if (!res_->Active() || res_->RecordCount() == 0 || SprVid.ItemIndex() != 0)
        return;
    auto layout = ui::MakeForm<stock::TS9SForm710Tranz>();
    FillCardLayout(*layout);
    reporting::ShowPreviewModal(layout->QuickRep1, "КАРТОН ЗА ДВИЖЕНИЕ НА МАТЕРИАЛИТЕ РЕСУРСИ");
}

void TInter_KartonTranz::XlsBtnClick() {
    if (!res_->Active() || res_->RecordCount() == 0)
        return;
    ui::SaveFileRequest request;
    request.Filter = "Excel (*.xlsx)|*.xlsx";
    request.DefaultExt = "xlsx";
    // Cancelling the file dialog ends the export before anything is written.
    if (!ui::SaveFileDialog(request))
        return;
    std::vector<common::PickListSheetColumn> columns;
    // The sheet takes its columns from the grid, so field names, titles and widths follow what the
    // grid shows; all of them are aligned left.
    for (const auto& c : GRD.ShownColumns())
        columns.push_back({c.FieldName, c.Title, c.Width, ui::TextAlignment::Left});
    try {
        common::SavePickListXlsx(columns, *res_, request.FileName);
    } catch (const std::exception& e) {
        // A failed save shows the exception's text and returns, so the question about opening the
        // file is not asked.
        ui::ShowMessageDialog(e.what(), ui::mtError, kCardCaption, {ui::mbOK});
        return;
    }
    // The desktop's program for the file stands in for Excel; a failure to start it is ignored.
    if (ui::ShowMessageDialog(
            "Експортирането завърши успешно!\r\nЖелаете ли отваряне на файла в Excel?",
            ui::mtConfirmation, kCardCaption, {ui::mbYes, ui::mbNo}) != ui::mrYes)
        return;
    try {
        common::ShellOpenFile(request.FileName, "", "", 0);
    } catch (const std::exception&) {
    }
}

void RegisterMaterialCardWindow() {
    features::RegisterFeatureForm("TInter_KartonTranz",
                                  [](ui::Component* owner, features::FeatureCall&) -> ui::Form& {
                                      // Without an owner the form is released from its smart
                                      // pointer, because the returned reference must stay valid
                                      // after this function ends.
                                      if (owner == nullptr)
                                          return *ui::MakeForm<TInter_KartonTranz>().release();
                                      // With an owner the window is created under it and opened as
                                      // an MDI child.
                                      auto& f = ui::CreateForm<TInter_KartonTranz>(*owner);
                                      f.SetFormStyle(ui::FormStyle::MDIChild);
                                      return f;
                                  });
}

} // namespace warehouse
