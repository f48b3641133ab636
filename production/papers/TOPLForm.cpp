// The production report window: its controls by rows, the staged header checks, the product
// grid, the save with the summed stock check and the entries of its four menu rows.
#include "production/papers/TOPLForm.h"

#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "common/CataloguePickLists.h"
#include "common/ClientSession.h"
#include "common/DocumentNumbers.h"
#include "common/FeatureRights.h"
#include "common/FreeNumbers.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/NumberHelpers.h"
#include "common/PeriodCheck.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "common/ShellHooks.h"
#include "common/Tokens.h"
#include "documents/SaveDocumentViaServer.h"
#include "documents/StornoDocument.h"
#include "documents/TypedWork.h"
#include "features/FeatureRegistry.h"
#include "ledger/StockAtDate.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/ReentryGuard.h"
#include "platform/ui/RowLayout.h"
#include "platform/ui/TDlgForm.h"
#include "platform/ui/TProgressForm.h"
#include "production/papers/TOPLIzdKForm.h"
#include "reporting/CatalogCodeAsks.h"
#include "reporting/NumberAsks.h"
#include "reports/trade/orders/OpenOrderPicks.h"
#include "server/TServerMethods1Client.h"

namespace production {

namespace {

// The message number that asks for this window to be opened again: OkBtnClick hands it to the save
// and, for some menu rows, also posts it to the main form.
constexpr int kOplReopen = 2015;
constexpr int kOplColumns = 7;
// The save button's tag lies above every check threshold in ControlFields and below 1000, so a
// save runs the whole chain of header checks.
constexpr int kOplOkTag = 330;

// Reads a cell of a product or material line. A line may hold fewer cells than the code asks for,
// so a missing cell reads as empty text instead of running past the end. The returned reference
// points into the line and lasts only until that line is resized or destroyed.
const std::string& OplValue(const std::vector<std::string>& line, std::size_t k) {
    static const std::string empty;
    return k < line.size() ? line[k] : empty;
}

} // namespace

// Builds the layout and wires the events; nothing here depends on the kind of report.
// OpenReportWindow sets that afterwards and then calls FormInit, and FormShow fills the defaults
// once the window appears.
TOPLForm::TOPLForm(ui::Component* owner) : ui::Form(owner, "OPLForm") {
    SetTag(3712);
    SetCaption("Отчет за производство ");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::MainFormCenter);
    SetKeyPreview(true);
    DataE.SetEditMask("!99/99/0000;1;_");
    NDocE.SetMaxLength(20);
    // The tags are the order of the header checks, not mere identifiers. ControlFields compares
    // the tag it is given with a threshold per field, so a new control needs a tag between those
    // of its neighbours. Entering MOLE1 with 40 checks the warehouse, whose threshold is 30, but
    // not the person about to be typed.
    const std::pair<ui::Control*, int> tags[] = {
        {&DataE, 10},       {&NDocE, 20},        {&SmProE, 25},      {&NZvenoE1, 30},
        {&MOLE1, 40},       {&NZvenoE2, 50},     {&MOLE2, 60},       {&NZvenoE3, 70},
        {&MOLE3, 80},       {&IzdBtn, 250},      {&KorBtn, 250},     {&BitBtn1, 250},
        {&EraseBtn, 260},   {&OkBtn, kOplOkTag}, {&btnStorno, 1010}, {&QuitBtn, 1020},
        {&PrirastBtn, 1030}};
    for (const auto& [c, tag] : tags)
        c->SetTag(tag);
    MatGB.SetCaption(" МАТЕРИАЛИ ");
    ProGB.SetCaption(" ПРОИЗВОДСТВО ");
    IzdGB.SetCaption(" ИЗДЕЛИЯ ");
    IzdBtn.SetCaption("&ИЗДЕЛИЯ");
    KorBtn.SetCaption("&КОРЕКЦИЯ");
    EraseBtn.SetCaption("&ИЗТРИВАНЕ");
    BitBtn1.SetCaption("&ПО ЗАЯВКА");
    OkBtn.SetCaption("&Запис");
    btnStorno.SetCaption("СТОРНО");
    QuitBtn.SetCaption("&Изход");
    QuitBtn.SetCancel(true);
    PrirastBtn.SetCaption("Прираст");
    PrirastBtn.SetVisible(false);
    RedSG.SetColCount(kOplColumns);
    RedSG.SetRowCount(2);
    RedSG.SetFixedCols(0);
    const char* headings[kOplColumns] = {"N ред",      "N изделие", "Наименование", "Мярка",
                                         "Количество", "Рецепта",   "Ед. цена"};
    for (int c = 0; c < kOplColumns; ++c)
        RedSG.SetCells(c, 0, headings[c]);

    constexpr int kGroupTop = 18;
    // The three groups share one builder, so they get equal rows and columns.
    const auto group = [](ui::GroupBox& box, ui::Label& c1, const char* t1, ui::Edit& e1,
                          ui::Label& l1, ui::Label& c2, ui::Edit& e2, ui::Label& l2) {
        ui::RowLayout g(box, kGroupTop);
        g.Place(c1, t1, {{&e1, 8}, {&l1, 24}}, 0);
        g.Place(c2, "МОЛ:", {{&e2, 8}, {&l2, 24}}, 1);
        g.SizeToFit(box);
    };
    group(MatGB, NZvenoC1, "N склад:", NZvenoE1, NZvenoL1, MOLC1, MOLE1, MOLL1);
    group(ProGB, NZvenoC2, "N цех:", NZvenoE2, NZvenoL2, MOLC2, MOLE2, MOLL2);
    group(IzdGB, NZvenoC3, "N склад:", NZvenoE3, NZvenoL3, MOLC3, MOLE3, MOLL3);
    ui::RowLayout rows(*this);
    rows.Place(DataC, "Дата:", DataE, 11, 0);
    rows.Place(NDocC, "Номер:", NDocE, 12, 0, 1);
    rows.Place(SmProTitleL, "Сметка ОП:", {{&SmProE, 10}, {&SmProL, 30}}, 1);
    rows.Place(PriceC, "Ценова листа:", {{&CompPLST, 8}, {&PriceL, 30}}, 1, 1);
    // The height of one group box is turned into a number of layout rows, and everything below is
    // placed relative to it. The height of MatGB stands for all three, as they are built alike.
    const int groupRows = rows.RowsFor(MatGB.Height());
    rows.PlaceFree({{&MatGB, ui::RowLayout::kOwnSize},
                    {&ProGB, ui::RowLayout::kOwnSize},
                    {&IzdGB, ui::RowLayout::kOwnSize}},
                   2, 0, groupRows);
    rows.PlaceFree({{&IzdBtn}, {&KorBtn}, {&BitBtn1}, {&EraseBtn}, {&PrirastBtn}}, 2 + groupRows);
    rows.PlaceFree({{&RedSG, 100}}, 3 + groupRows, 0, 10);
    rows.PlaceFree({{&OkBtn}, {&btnStorno}, {&QuitBtn}}, 13 + groupRows);
    rows.SizeToFit(*this);

    OnShow = [this](ui::Component&) { FormShow(); };
    OnKeyPress = [](ui::Component& s, char32_t& key) { common::EnterAsTab(s, key); };
    // The form sees keys before its controls do, so F12 saves from wherever the focus is. The key
    // is zeroed so that the focused control does not handle it as well.
    OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) {
        if (key == ui::VK_F12) {
            key = 0;
            OkBtnClick();
        }
    };
    // Entering a control checks the fields that come before it. The date has no such handler,
    // being the first field, so moving the focus back to it starts no check.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &NDocE, &SmProE, &NZvenoE1, &MOLE1, &NZvenoE2, &MOLE2, &NZvenoE3, &MOLE3, &IzdBtn,
             &KorBtn, &BitBtn1, &EraseBtn, &OkBtn})
        c->OnEnter = [this, c](ui::Component&) { ControlFields(c->Tag()); };
    // A plus sign in the date field enters today's date and moves on to the next control; the
    // zeroed key keeps the sign itself out of the masked text.
    DataE.OnKeyPress = [this](ui::Component&, char32_t& key) {
        if (key == U'+') {
            key = 0;
            DataE.SetText(core::FormatDateTime("dd.mm.yyyy", core::Date()));
            SelectNext(true);
        }
    };
    // The pick is copied into the returned handler, because the handler outlives this constructor
    // and its local variables.
    const auto f10 = [](std::function<void()> pick) {
        return [pick](ui::Component&, int& key, ui::ShiftState) {
            if (key == ui::VK_F10) {
                key = 0;
                pick();
            }
        };
    };
    const std::pair<ui::Edit*, std::pair<ui::Label*, const char*>> picks[] = {
        {&NZvenoE1, {&NZvenoL1, "Skld"}}, {&NZvenoE2, {&NZvenoL2, "Zvena"}},
        {&NZvenoE3, {&NZvenoL3, "Skld"}}, {&MOLE1, {&MOLL1, "MOL"}},
        {&MOLE2, {&MOLL2, "MOL"}},        {&MOLE3, {&MOLL3, "MOL"}}};
    for (const auto& [edit, target] : picks) {
        const auto [label, table] = target;
        // Captures pointers to the form's own controls by value, so the handlers stay valid after
        // the loop. The tag is read when the list is opened, not now.
        const auto pick = [this, edit, label, table] {
            PickCard(*edit, *label, table, edit->Tag());
        };
        edit->OnDblClick = [pick](ui::Component&) { pick(); };
        edit->OnKeyDown = f10(pick);
    }
    const auto pickPrice = [this] {
        std::string chosen;
        common::ShowHelpList(CompPLST.Text(), "FBDATA", "Prices", "id",
                             "Text" + common::CurrentSession().LanguageSuffix, "", "", "", 4, 701,
                             793, "793. Вид цена", "Ц. Листа#80@Наименование#200@Валута#60", 320,
                             chosen);
        CompPLST.SetText(core::Trim(chosen));
        CompPLSTExit();
    };
    CompPLST.OnDblClick = [pickPrice](ui::Component&) { pickPrice(); };
    CompPLST.OnKeyDown = f10(pickPrice);
    CompPLST.OnExit = [this](ui::Component&) { CompPLSTExit(); };
    IzdBtn.OnClick = [this](ui::Component&) { IzdBtnClick(); };
    KorBtn.OnClick = [this](ui::Component&) { KorBtnClick(); };
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
    EraseBtn.OnClick = [this](ui::Component&) { EraseBtnClick(); };
    OkBtn.OnClick = [this](ui::Component&) { OkBtnClick(); };
    btnStorno.OnClick = [this](ui::Component&) { btnStornoClick(); };
    PrirastBtn.OnClick = [this](ui::Component&) { PrirastBtnClick(); };
    QuitBtn.OnClick = [this](ui::Component&) { Close(); };
    OnClose = [](ui::Component&, ui::CloseAction& action) { action = ui::CloseAction::Free; };
    // Only product or material lines count as work to ask about; a filled header alone does not.
    documents::AskBeforeDroppingWork(
        *this, [this] { return !Doc.Izdelia.empty() || !Doc.Materiali.empty(); });
}

// Sets up an empty report for its kind. OPVid and OPIPF must be set before the call, because the
// account tables, the setting numbers and the visible controls all follow from them. Hiding SmProE
// and ProGB also switches off their checks, since ControlFields tests whether they are visible.
void TOPLForm::FormInit() {
    Doc = ProductionReportDocument{};
    const bool products = OPIPF != 0;
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&SmProTitleL, &SmProE, &SmProL, &ProGB})
        c->SetVisible(products);
    SmProMas = OPVid == 20 ? "SmSpomPro" : "SmOsnPro";
    Ukaz60Mas = OPVid == 20 ? "Ukaz60MSMSP" : "Ukaz60MSM";
    // The setting number is counted from OPVid. For 10 the four values come from 11, 13, 12 and
    // 14, in the order of these lines.
    SmIzpNas = core::Trim(common::GetNastr(6, 30, 311, OPVid + 1));
    SmZaprNas = core::Trim(common::GetNastr(6, 30, 311, OPVid + 3));
    SmProE.SetText(core::Trim(common::GetNastr(6, 30, 311, OPVid + 2)));
    AutoKolFlag = common::ReadBoolSetting(6, 30, 311, OPVid + 4);
}

// Fills the header defaults from the settings and checks each as it is set. SilentFl is on
// meanwhile, so the date and the account are not checked and an unknown person is accepted; an
// unknown warehouse or workshop is still reported. It must be off again before the user starts to
// type.
void TOPLForm::FormShow() {
    if (DataE.CanFocus())
        SetActiveControl(&DataE);
    SilentFl = true;
    const std::pair<ui::Edit*, int> defaults[] = {{&NZvenoE1, 1}, {&MOLE1, 2},    {&NZvenoE2, 3},
                                                  {&MOLE2, 4},    {&NZvenoE3, 5}, {&MOLE3, 6}};
    for (const auto& [field, kind] : defaults) {
        field->SetText(core::Trim(common::GetNastr(1, 380, 3712, kind)));
        // One is added because the thresholds are passed only by a greater tag. For NZvenoE1 30
        // becomes 31, which checks that warehouse and stops before the person at 40. For MOLE3 81
        // checks the person without moving the focus, which only a tag of exactly 80 does.
        if (!core::Trim(field->Text()).empty())
            ControlFields(field->Tag() + 1);
    }
    CompPLST.SetText(core::Trim(common::GetNastr(1, 380, 3712, 24)));
    CompPLSTExit();
    SilentFl = false;
    PrirastBtn.SetVisible(common::ReadBoolSetting(1, 380, 3712, 17));
}

// An empty price list is valid and just clears the name. An unknown code is reported, wiped and
// the focus brought back, so the field does not keep a code that failed the lookup.
bool TOPLForm::CompPLSTExit() {
    const std::string code = core::Trim(CompPLST.Text());
    PriceL.SetCaption("");
    if (code.empty())
        return true;
    std::string name;
    if (!common::KartNoToName("FBDATA", "Prices", "Text" + common::CurrentSession().LanguageSuffix,
                              code, name, true)) {
        ui::ShowPlainMessage("Липсва такъв вид цена!");
        CompPLST.SetText("");
        SetActiveControl(&CompPLST);
        return false;
    }
    PriceL.SetCaption(core::Trim(name));
    return true;
}

// Looks the code up in the named catalogue and shows its name beside the field. On failure it
// clears the old name, so that it cannot stand next to a wrong code, and returns the focus to the
// field; the caller then stops its chain.
bool TOPLForm::CheckCard(ui::Edit& field, ui::Label& name, const std::string& table,
                         const std::string& what) {
    const std::string code = core::Trim(field.Text());
    std::string text;
    if (!common::KartNoToName("FBDATA", table, "Text_Text", code, text, true)) {
        name.SetCaption("");
        // An unknown person is taken silently while the defaults are filled.
        if (SilentFl && table == "MOL")
            return true;
        ui::ShowPlainMessage(what + code + " не фигурира в картотеката.");
        SetActiveControl(&field);
        return false;
    }
    name.SetCaption(core::Trim(text));
    return true;
}

// Opens the list that fits the table, with the warehouses as the fallback for a table that is
// neither MOL nor Zvena. Closing the list without a choice leaves the field and its name
// untouched.
void TOPLForm::PickCard(ui::Edit& field, ui::Label& name, const std::string& table, int tag) {
    std::string chosen;
    if (table == "MOL")
        common::ShowMolHelp(field, "", chosen);
    else if (table == "Zvena")
        common::ShowHelpList(field.Text(), "FBDATA", "Zvena", "Id", "Text_text", "", "", "", 4, 330,
                             343, "343. Звена", "Звено №#80@Наименование#300", 0, chosen);
    else
        common::ShowHelpList(field.Text(), "FBDATA", "Skld", "Id", "Text_text", "", "", "", 4, 702,
                             756, "756. Картотека - Сладове", "№ Склад#100@Наименование#500", 0,
                             chosen);
    if (core::Trim(chosen).empty())
        return;
    field.SetText(core::Trim(chosen));
    std::string text;
    common::KartNoToName("FBDATA", table, "Text_Text", field.Text(), text, true);
    name.SetCaption(core::Trim(text));
    // The tag is raised by one so that the chosen field is checked itself, along with those before
    // it.
    ControlFields(tag + 1);
}

// Runs the header checks in field order up to the sender's tag and leaves the outcome in CanZapis.
// Any failing stage that returns early leaves it false, so callers test the flag right after the
// call. True means only that the checks reached by this tag passed: after tag 31 the later fields
// are still unchecked, which is why the buttons that act on the report use tags of 250 and above.
void TOPLForm::ControlFields(int tag) {
    // Moving the focus from inside a check fires the OnEnter of the target control, which calls
    // this method again. The nested call must leave before CanZapis is reset, or it would disturb
    // the result of the outer one.
    const ui::ReentryGuard guard(busy_);
    if (guard.Again())
        return;
    CanZapis = false;
    if (tag >= 1000)
        return;
    if (tag > 10 && !SilentFl) {
        // The report makes no VAT entries: only the allowed period is asked of its date.
        const auto day = core::TryStrToDate(core::Trim(DataE.Text()));
        // With the setting on, a date after the start of the work period is accepted without
        // asking for the allowed period. An unreadable date is never late, so it goes on to the
        // period check as text.
        const bool late = day && common::ReadBoolSetting(1, 390, 3912, 114) &&
                          *day > common::CurrentSession().WorkPeriodStart;
        if (!late && !common::CheckAllowedPeriod(core::Trim(DataE.Text()))) {
            DataE.SetText("");
            SetActiveControl(&DataE);
            return;
        }
    }
    const std::string account = core::Trim(SmProE.Text());
    if (tag >= 20) {
        // An empty number is no error here, since OkBtnClick draws one at the save. The number is
        // looked up together with the account, so the account text is read before it.
        const std::string number = core::Trim(NDocE.Text());
        if (!number.empty() && common::DocNumberExists("OP", number, "DBProd", account)) {
            ui::ShowPlainMessage("Съществуващ номер");
            NDocE.SetText("");
            SetActiveControl(&NDocE);
        }
        // With this setting on, an empty number holds the user in the field to type one.
        if (tag == 20 && number.empty() && common::ReadBoolSetting(1, 380, 3712, 11))
            return;
        // Otherwise entering the number field runs all the remaining checks at once: tag 20
        // becomes 80, and if the defaults are good the focus jumps straight to the products
        // button.
        if (tag == 20)
            tag = 80;
    }
    // The account is looked up in the table FormInit chose by OPVid. It is skipped while the
    // defaults are filled and in reports without an account, where the field is hidden.
    if (tag > 25 && !SilentFl && SmProE.Visible()) {
        std::string name;
        const std::string sql = "SELECT Text1 FROM DBProd." + SmProMas + " WHERE Smetka = :s";
        if (!common::ServerSqlFields(sql, {{"s", data::Value(account)}}, "Text1", name) ||
            name.empty()) {
            SmProL.SetCaption("");
            ui::ShowPlainMessage("'" + account + "' липсва в списъка със сметки за ОП.");
            SetActiveControl(&SmProE);
            return;
        }
        // Only the part before the first zero character is shown.
        SmProL.SetCaption(core::Trim(core::Split(name, '\0').front()));
    }
    if (tag > 30 && !CheckCard(NZvenoE1, NZvenoL1, "Skld", "N склад "))
        return;
    if (tag > 40 && !CheckCard(MOLE1, MOLL1, "MOL", "МОЛ "))
        return;
    // The workshop and its person belong to a group that FormInit hides when OPIPF is 0; a hidden
    // field could not be corrected, so it is not checked.
    if (tag > 50 && ProGB.Visible() && !CheckCard(NZvenoE2, NZvenoL2, "Zvena", "N звено "))
        return;
    if (tag > 60 && ProGB.Visible() && !CheckCard(MOLE2, MOLL2, "MOL", "МОЛ "))
        return;
    if (tag > 70 && !CheckCard(NZvenoE3, NZvenoL3, "Skld", "N склад "))
        return;
    // Unlike the earlier stages this one includes its own threshold, because a tag raised from 20
    // to 80 must check the last person too.
    if (tag >= 80) {
        if (!CheckCard(MOLE3, MOLL3, "MOL", "МОЛ "))
            return;
        if (!SilentFl && tag == 80 && IzdBtn.CanFocus())
            SetActiveControl(&IzdBtn);
    }
    CanZapis = true;
}

// Writes one product line into a grid row. Row 0 holds the headings, so the product at index 0
// goes to row 1. The grid is only ever enlarged here; ShowRows is what shrinks it after a
// deletion.
void TOPLForm::UpdateOPIzdRed(int row, const ReportLine& line) {
    const auto& s = common::CurrentSession();
    if (RedSG.RowCount() <= row)
        RedSG.SetRowCount(row + 1);
    RedSG.SetCells(0, row, OplValue(line, 0));
    RedSG.SetCells(1, row, OplValue(line, 1));
    RedSG.SetCells(2, row, OplValue(line, 2));
    RedSG.SetCells(3, row, OplValue(line, 5));
    const double kol = core::ParseAmountDef(core::Trim(OplValue(line, 6)), 0);
    RedSG.SetCells(4, row, core::FormatFloat(s.QuantityMask, kol));
    RedSG.SetCells(5, row, OplValue(line, 3));
    // The unit price is not stored but computed from cells 12 and 11: a value of 10 for a quantity
    // of 4 gives 2.5, then rounded by the price mask. A zero or missing quantity leaves the price
    // blank instead of dividing by it.
    const double entered = core::ParseAmountDef(core::Trim(OplValue(line, 11)), 0);
    const double value = core::ParseAmountDef(core::Trim(OplValue(line, 12)), 0);
    RedSG.SetCells(
        6, row,
        common::FloatEquals(entered, 0)
            ? std::string()
            : core::FormatFloat(s.PriceMask, common::RoundUpByMask(s.PriceMask, value / entered)));
}

// Rebuilds the grid from the document. It keeps at least two rows, the headings and one blank, so
// three products make four rows and none make two. Row 1 is cleared first, as with no products
// nothing else would overwrite the erased one.
void TOPLForm::ShowRows() {
    RedSG.SetRowCount(Doc.Izdelia.empty() ? 2 : static_cast<int>(Doc.Izdelia.size()) + 1);
    for (int c = 0; c < kOplColumns; ++c)
        RedSG.SetCells(c, 1, "");
    for (std::size_t i = 0; i < Doc.Izdelia.size(); ++i)
        UpdateOPIzdRed(static_cast<int>(i) + 1, Doc.Izdelia[i]);
}

bool TOPLForm::MaterialsLocked() {
    // The exemption is a right the server grants, not a list of user numbers in a setting.
    return common::ReadBoolSetting(1, 390, 3910, 1) && !common::UserHasRight(1, 390, 3910);
}

// Replaces the value in cell 7, which Izdelie set to the sum of the materials, by quantity times
// the price from the planned price list. It works only for menu number 3912 with its setting on
// and a list given. For a quantity of 3 at 12.50 the value becomes 37.50.
void TOPLForm::PlannedCost() {
    if (Tag() != 3912 || !common::ReadBoolSetting(1, 380, 3712, 19))
        return;
    const std::string list = core::Trim(common::GetNastr(1, 380, 3712, 20));
    if (list.empty())
        return;
    const auto& s = common::CurrentSession();
    for (ReportLine& line : Doc.Izdelia) {
        bool promo = false;
        double ots = 0;
        // The server takes promo and ots as output arguments; their values are not used here.
        const double price = common::ConnectedServer().GetPrice_Stoka(
            core::Trim(DataE.Text()), core::Trim(OplValue(line, 1)), list, promo, ots, "", "", "",
            "");
        // A negative price, or one that rounds to zero, leaves the line with its material cost.
        if (price < 0 || common::FloatEquals(common::RoundUpByMask(s.AmountMask, price), 0))
            continue;
        const double qty = core::ParseAmountDef(core::Trim(OplValue(line, 6)), 0);
        line.resize(std::max<std::size_t>(line.size(), 22));
        line[7] = core::FormatFloat(s.AmountMask, common::RoundUpByMask(s.AmountMask, qty * price));
    }
}

void TOPLForm::IzdBtnClick() {
    ControlFields(IzdBtn.Tag());
    if (!CanZapis)
        return;
    NewIzdelie("", 0, "");
}

// Reopens the selected product. A selected heading row counts as the first product, and the blank
// row of an empty report lies past the end of the list, so nothing happens there.
void TOPLForm::KorBtnClick() {
    ControlFields(KorBtn.Tag());
    if (!CanZapis)
        return;
    const int index = std::max(RedSG.Row(), 1) - 1;
    if (index >= static_cast<int>(Doc.Izdelia.size()))
        return;
    // The dialog works from a copy; the stored line changes only if Izdelie accepts the result,
    // after which the grid row is redrawn from the document.
    ReportLine line = Doc.Izdelia[static_cast<std::size_t>(index)];
    const double qty = core::ParseAmountDef(core::Trim(OplValue(line, 6)), 0);
    if (Izdelie(index + 1, line, true, core::Trim(OplValue(line, 1)), qty, ""))
        UpdateOPIzdRed(index + 1, Doc.Izdelia[static_cast<std::size_t>(index)]);
}

// Adds a product under the next number. Empty arguments open a blank dialog; the others choose how
// Izdelie fills it. LastIzdelie is updated only for an accepted line, so a cancelled one does not
// change what the next dialog starts from.
void TOPLForm::NewIzdelie(const std::string& product, double qty, const std::string& recipe) {
    common::ResetSessionClock();
    ReportLine line;
    const int nr = static_cast<int>(Doc.Izdelia.size()) + 1;
    if (!Izdelie(nr, line, false, product, qty, recipe))
        return;
    LastIzdelie = core::Trim(OplValue(line, 1));
    ShowRows();
}

// Takes one product line through its dialog and puts it and its materials into the document. nr
// counts from 1 and is both the text that ties materials to their product and, for a correction,
// the position in Doc.Izdelia. Every refusal comes before the first change, so on false neither
// the document nor Sud has been altered.
bool TOPLForm::Izdelie(int nr, ReportLine& Sud, bool edit, const std::string& product, double qty,
                       const std::string& recipe) {
    const std::string no = std::to_string(nr);
    const auto date = core::TryStrToDate(core::Trim(DataE.Text()));
    auto d = ui::MakeForm<TOPLIzdKForm>();
    d->LineNo = no;
    d->Report = {Classic,
                 OPIPF,
                 OPVid,
                 SmIzpNas,
                 Ukaz60Mas,
                 core::Trim(DataE.Text()),
                 core::Trim(NZvenoE1.Text())};
    // A corrected line's own materials are taken as well: they are in its dialog's lines.
    d->MMTbKols = TakenBy(Doc.Materiali);
    d->SmZapr = SmZaprNas;
    d->PriceList = core::Trim(CompPLST.Text());
    d->LastIzdelie = LastIzdelie;
    d->AutoKol = AutoKolFlag;
    d->LockMats = MaterialsLocked();
    // The line under correction is left out, so its own product does not appear among the others.
    for (const ReportLine& other : Doc.Izdelia)
        if (core::Trim(OplValue(other, 0)) != no)
            d->DocumentProducts.push_back(core::UpperCase(core::Trim(OplValue(other, 1))));
    // There are four ways to fill the dialog. A correction starts from the stored line and
    // materials. A product with a quantity but no recipe, as from an order, is shown prefilled.
    // With a recipe as well, as from the stock growth, it is filled without being shown. Anything
    // else opens blank.
    bool taken = false;
    if (edit) {
        d->PVloMat = Doc.MaterialsOf(no);
        d->RetSud = Sud;
        d->FillFields();
        taken = d->ShowModal() == ui::mrOk;
    } else if (!core::Trim(product).empty() && qty > 0 && core::Trim(recipe).empty()) {
        d->NMatE.SetText(core::Trim(product));
        d->KolE.SetText(core::FormatFloat(common::CurrentSession().QuantityMask, qty));
        taken = d->ShowModal() == ui::mrOk;
    } else if (!core::Trim(product).empty() && qty > 0) {
        std::string izd = core::Trim(product);
        // With this setting on, the product that owns the recipe replaces the one passed in; if
        // the recipe names none, the passed product stays.
        if (common::ReadBoolSetting(6, 30, 311, 525)) {
            std::string owner;
            common::ServerSqlFields("SELECT IzdelieID FROM DBProd.Recepti WHERE ReceptaID = :r",
                                    {{"r", data::Value(core::Trim(recipe))}}, "IzdelieID", owner);
            if (!core::Trim(owner).empty())
                izd = core::Trim(owner);
        }
        taken = d->FillAutomatically(izd, core::Trim(recipe), qty);
    } else {
        taken = d->ShowModal() == ui::mrOk;
    }
    // A line without materials is dropped like a cancelled dialog, and so is any line while the
    // date cannot be read, since the stock check needs a day.
    if (!taken || d->PVloMat.empty() || !date)
        return false;
    // The line's stock checked on its own; a refused line leaves the report as it was.
    if (!CheckMaterialStock(d->PVloMat, *date))
        return false;
    ReportLine line = d->RetSud;
    // The line is padded first because cells 7 and 9 are written by index below.
    line.resize(std::max<std::size_t>(line.size(), 22));
    line[0] = no;
    const auto& s = common::CurrentSession();
    // The value of the product is the sum of cell 13 of its materials: 12.40 and 7.60 give 20.00.
    // Text that is not a number counts as zero.
    double sum = 0;
    for (const auto& m : d->PVloMat)
        sum += core::ParseAmountDef(core::Trim(OplValue(m, 13)), 0);
    line[7] = core::FormatFloat(s.AmountMask, common::RoundUpByMask(s.AmountMask, sum));
    line[9] = core::Trim(SmZaprNas);
    // The text "_30" is a marker, not a final account: it asks for the products account on the
    // article's own card. With the setting on, the code is first cut at its last dot.
    if (line[9] == "_30") {
        std::string code = core::Trim(line[1]);
        if (common::ReadBoolSetting(1, 380, 3712, 14))
            code = common::StripAfterLastDot(code);
        std::string own;
        common::ServerSqlFields("SELECT Smetka303 FROM DBKart.Mat WHERE Id = :id",
                                {{"id", data::Value(code)}}, "Smetka303", own);
        // Without a products account on the card the line keeps "_30": the server reads the
        // card again at the save and refuses it naming the field to fill.
        if (!core::Trim(own).empty())
            line[9] = core::Trim(own);
    }
    // The old materials of this number go before the new ones are added, or a correction would
    // count them twice. The new ones are appended, so after a correction the materials need not
    // follow the order of the products; cell 1 is what links them.
    std::erase_if(Doc.Materiali,
                  [&no](const MaterialLine& m) { return core::Trim(OplValue(m, 1)) == no; });
    for (MaterialLine m : d->PVloMat) {
        m.resize(std::max<std::size_t>(m.size(), 25));
        m[1] = no;
        Doc.Materiali.push_back(std::move(m));
    }
    // A correction keeps its place in the list, as its number is its position; a new line goes to
    // the end.
    if (edit && nr >= 1 && nr <= static_cast<int>(Doc.Izdelia.size()))
        Doc.Izdelia[static_cast<std::size_t>(nr - 1)] = line;
    else
        Doc.Izdelia.push_back(line);
    // The caller gets the finished line back, which is where NewIzdelie reads the accepted product
    // code from. It is moved only after the document has its own copy.
    Sud = std::move(line);
    return true;
}

void TOPLForm::EraseBtnClick() {
    if (Doc.Izdelia.empty()) {
        ui::ShowPlainMessage("Няма въведени редове!");
        return;
    }
    // As in a correction, the heading row stands for the first product, and a row past the end is
    // ignored before any question is asked.
    const int index = std::max(RedSG.Row(), 1) - 1;
    if (index >= static_cast<int>(Doc.Izdelia.size()) ||
        ui::AskYesNo("Изтриване на реда?") != ui::mrYes)
        return;
    Doc.Erase(static_cast<std::size_t>(index));
    ShowRows();
}

// Saves the report and returns true only when the save went through. The steps build on each
// other: the header is checked, a number drawn, the head copied from the controls, the summed
// stock tested, and only then are cards created and the records built and sent.
bool TOPLForm::OkBtnClick() {
    ControlFields(OkBtn.Tag());
    if (Doc.Izdelia.empty()) {
        ui::ShowPlainMessage("Няма въведени редове!");
        return false;
    }
    if (!CanZapis)
        return false;
    const auto date = core::TryStrToDate(core::Trim(DataE.Text()));
    if (!date)
        return false;
    OkBtn.SetEnabled(false);
    try {
        const std::string account = core::Trim(SmProE.Text());
        // Without a number drawn the save stops. A drawn number is put into the field, so it is
        // still there if a later step refuses the report.
        if (core::Trim(NDocE.Text()).empty()) {
            const auto number = DrawReportNumber(account);
            if (!number)
                return false;
            NDocE.SetText(*number);
        }
        ReportHead& h = Doc.Head;
        h.Data = core::Trim(DataE.Text());
        h.NDoc = core::Trim(NDocE.Text());
        // The kind is a sum: 10 for the report plus 1 when it has an account gives 11, and without
        // one it stays 10.
        h.Vid = std::to_string(OPVid + OPIPF);
        h.SmIzp = SmIzpNas;
        // In a report without an account the hidden field still holds the default FormInit read,
        // and that is what is saved.
        h.SmPro = account;
        h.SmZapr = SmZaprNas;
        h.SkladMat = core::Trim(NZvenoE1.Text());
        h.MolMat = core::Trim(MOLE1.Text());
        h.Zveno = core::Trim(NZvenoE2.Text());
        h.MolZveno = core::Trim(MOLE2.Text());
        h.SkladIzd = core::Trim(NZvenoE3.Text());
        h.MolIzd = core::Trim(MOLE3.Text());
        h.Klon = std::to_string(common::CurrentSession().CurrentBranch);
        // Lines that each passed can still be short together.
        if (!CheckMaterialStock(Doc.Materiali, *date)) {
            ui::ShowPlainMessage("Има недостиг на количество. Корегирайте някой от редовете.");
            return false;
        }
        // The planned values must be in the lines before AppendRecords turns them into records, or
        // the report would go out with the material cost.
        PlannedCost();
        // The batch articles the lines made are given their cards before the report posts them.
        for (const ReportLine& line : Doc.Izdelia) {
            const std::string code = core::Trim(OplValue(line, 1));
            std::string made;
            // The mark in cell 13 is tested first, so the server is asked only for lines that
            // carry it.
            if (OplValue(line, 13) == "True" &&
                !common::CreateNewPartidaViaServer(code, common::StripAfterLastDot(code), false,
                                                   false, made)) {
                ui::ShowPlainMessage("Внимание ! Внимание ! Внимание!\r\nДокументът не може да "
                                     "бъде записан!!!\r\nГрешка при подготовка за запис!!!");
                return false;
            }
        }
        std::unique_ptr<data::MemTable> records;
        std::unique_ptr<data::MemoryStream> stream;
        if (!data::CreateDocumentRecordSet(records, stream))
            return false;
        Doc.AppendRecords(*records);
        // The menu number is copied before the save, so the code after it no longer reads anything
        // from this window.
        const int ned = Tag();
        if (!documents::SaveDocumentAndReopen(*this, records, *stream, *date, kOplReopen, 390))
            return false;
        // Menu numbers 3711 and 3712 get a message of their own with 380; 3911 and 3912 get none
        // here.
        if (ned < 3900)
            if (ui::Form* main = ui::App().MainForm())
                ui::App().PostMessage(*main, kOplReopen, 380, ned);
        return true;
    } catch (const std::exception& e) {
        // An exception from any step, server calls included, ends as a message and a failed save,
        // not as an error escaping the click handler.
        ui::ShowMessageDialog(e.what(), ui::mtError, ui::kProgramCaption, {ui::mbOK});
        return false;
    }
}

// Makes product lines from an open order. The query nets all rows of a product, so 10 and 5 of
// ZKol against 4 and 3 of DKol leave 8, and products with nothing left are not returned.
void TOPLForm::BitBtn1Click() {
    ControlFields(BitBtn1.Tag());
    if (!CanZapis)
        return;
    int year = 0, month = 0;
    std::string number;
    trade::PickOpenOrderDocument(year, month, 2, "", "", number);
    // An empty number means no order was chosen.
    if (number.empty())
        return;
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable(
            "SELECT St, SUM(ZKol) - SUM(DKol) AS Kol FROM DBSys.ZaiaveniKol "
            "WHERE God = :y AND Mes = :m AND NDoc = :n GROUP BY St HAVING "
            "SUM(ZKol) > SUM(DKol) ORDER BY St",
            {{"y", data::Value(year)}, {"m", data::Value(month)}, {"n", data::Value(number)}}, 1,
            rows) ||
        !rows || rows->RecordCount() == 0) {
        ui::ShowPlainMessage("Няма  данни за справката!\r\n(отговарящи на посочените критерии)");
        return;
    }
    // No recipe is passed, so each product opens its dialog prefilled with the remaining quantity.
    // Cancelling one only skips that product; the loop goes on.
    for (rows->First(); !rows->Eof(); rows->Next())
        NewIzdelie(core::Trim(rows->FieldByName("St").AsString()),
                   rows->FieldByName("Kol").AsFloat(), "");
}

// Adds the same quantity of every product in stock in the receiving warehouse on the report's
// date, all by one recipe. This button runs no header checks of its own accord, so the date is
// tested here.
void TOPLForm::PrirastBtnClick() {
    const auto date = core::TryStrToDate(core::Trim(DataE.Text()));
    if (!date) {
        ui::ShowPlainMessage("Некоректно въведена дата");
        DataE.SetText("");
        SetActiveControl(&DataE);
        return;
    }
    const std::string sklad = core::Trim(NZvenoE3.Text());
    std::string growth;
    reporting::AskDocumentNumberStep("", "Автоматичен прираст за склад №" + sklad, growth, true,
                                     true, "Прираст", false);
    std::string recipe;
    reporting::AskCatalogCodeStep(recipe, "Посочете рецепта", "DBProd", "Recepti", "ReceptaId",
                                  "Rec_Text", true, "Рецепта №@Рецепта наименование", 999, 999, 999,
                                  0, "", 0, nullptr);
    const double qty = core::ParseAmountDef(core::Trim(growth), 0);
    // Written as a negated comparison, it stops on zero, a negative amount and text that is no
    // number, which parses as 0.
    if (!(qty > 0))
        return;
    std::string account = core::Trim(common::GetNastr(1, 380, 3712, 18));
    if (account.empty())
        account = "311";
    ledger::StockAtDateQuery q;
    q.Subject = "GP:" + account;
    q.Warehouse = sklad;
    q.Date = *date;
    data::MemTable stock;
    const auto load = ledger::ReadStockAtDate(q, stock);
    // A failed read ends without a message here, while an empty result is reported below.
    if (load == ledger::StockAtDateLoad::Failed)
        return;
    if (load == ledger::StockAtDateLoad::NoRows) {
        ui::ShowPlainMessage("Няма  данни за справката!\r\n(отговарящи на посочените критерии)");
        return;
    }
    std::vector<std::string> products;
    const auto& s = common::CurrentSession();
    // The products are gathered before any line is made, which also gives the progress bar its
    // total. Rows of another warehouse are passed over, and the stock is judged after rounding by
    // the quantity mask, so zero and negative quantities drop out.
    for (stock.First(); !stock.Eof(); stock.Next()) {
        if (core::Trim(stock.FieldByName("An1").AsString()) != sklad)
            continue;
        if (common::RoundUpByMask(s.QuantityMask, stock.FieldByName("NalKol").AsFloat()) > 0)
            products.push_back(core::Trim(stock.FieldByName("An2").AsString()));
    }
    ui::ShowProgress("Автоматично попълване на данните!", static_cast<int>(products.size()));
    int done = 0;
    for (const std::string& product : products) {
        // With a recipe the line is filled without a dialog; if none was chosen, each product
        // shows its own. A refused product still moves the progress on.
        NewIzdelie(product, qty, core::Trim(recipe));
        RedSG.SetRow(std::max(RedSG.RowCount() - 1, 1));
        ui::StepProgress(static_cast<int>(products.size()), ++done);
    }
    ui::CloseProgress();
}

void TOPLForm::btnStornoClick() {
    documents::StornoDocument(Tag(), false, 0, 0, 0, 0, core::DateTime());
}

namespace {

// Creates and shows the window for one menu row. The window frees itself when closed, so the
// returned reference must not be kept beyond that. Without a main form the application owns it and
// it is not an MDI child.
TOPLForm& OpenReportWindow(int ned, bool classic, int ipf, const std::string& caption) {
    ui::Form* main = ui::App().MainForm();
    ui::Component& owner = main != nullptr ? static_cast<ui::Component&>(*main) : ui::App();
    TOPLForm& f = ui::CreateForm<TOPLForm>(owner);
    if (main != nullptr)
        f.SetFormStyle(ui::FormStyle::MDIChild);
    f.SetTag(ned);
    // The tag and these fields must be set before FormInit, which reads the kind, and FormInit
    // before Show, whose handler checks the defaults against the controls it left visible.
    f.Classic = classic;
    f.OPVid = 10;
    f.OPIPF = ipf;
    // A caption from the caller wins; without one a classic report keeps the constructor's title.
    if (!core::Trim(caption).empty())
        f.SetCaption(caption);
    else if (!classic)
        f.SetCaption("Лимитна карта ");
    f.FormInit();
    f.Show();
    return f;
}

} // namespace

void RegisterProductionReportWindow() {
    // One menu row: ned becomes the window's tag, which later decides the planned cost and the
    // message after the save, and ipf becomes OPIPF.
    struct Entry {
        const char* target;
        int ned;
        bool classic;
        int ipf;
    };
    static constexpr Entry kEntries[] = {
        {"OpenProductionReportClassic", 3711, true, 0},
        {"OpenProductionReportClassicWithAccount", 3712, true, 1},
        {"OpenLimitCardProductionReport", 3911, false, 0},
        {"OpenLimitCardProductionReportWithAccount", 3912, false, 1}};
    // Each entry is copied into its handler, which runs long after this loop has ended.
    for (const Entry& e : kEntries)
        features::RegisterFeatureProcedure(e.target, [e](features::FeatureCall& call) {
            std::string caption = features::TextArg(call, 0);
            // The same menu number and setting that switch on PlannedCost, so the title tells the
            // user which kind of value to expect.
            if (e.ned == 3912 && common::ReadBoolSetting(1, 380, 3712, 19))
                caption += " (ПО ПЛАНОВА СЕБЕСТОЙНОСТ)";
            call.Form = &OpenReportWindow(e.ned, e.classic, e.ipf, caption);
        });
}

} // namespace production
