// The production plan and order window: its controls by rows, the header checks, the customer's
// order link, the rows through the row dialog, the instruction, the save, the extraction of a
// posted order and the registration under the menu's targets.
#include "production/plans/TPlanForm.h"

#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "common/TCalendar_Frm.h"
#include "documents/DocumentKinds.h"
#include "documents/SaveDocumentViaServer.h"
#include "documents/TypedWork.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/ReentryGuard.h"
#include "platform/ui/RowLayout.h"
#include "platform/ui/TDlgForm.h"
#include "production/ShownDates.h"
#include "production/plans/TFreeTextForm.h"
#include "production/plans/TRecChForm.h"
#include "production/posting/ProductionOrderPosting.h"
#include "production/posting/ProductionOrderRowViews.h"

namespace production {

namespace {

namespace plo = order_rows;

// Runs the window where a production plan or order is entered, checked and saved. Rows reach Doc
// through the row dialog, started by hand or once for each open line of a linked customer's order,
// and the grid is only a view redrawn from Doc. The header stays in the controls until OkBtnClick
// copies it into Doc.Head; the delivery date has no control and is written there directly.
// FormShow reads the settings that decide whether the customer fields show and how the row dialog
// is prefilled, so the form is shown before it is used. Menu calls and extracted documents both
// arrive through CreatePlanWindow.
constexpr int kPlanMenuGroup = 300;
constexpr int kPlanReopen = 2015;
constexpr int kPlanColumns = 8;
constexpr int kPlanOkTag = 330;

// Cuts a NUL-separated query result into exactly count fields, so callers can index without
// checking. "A\0B" with count 4 gives "A", "B" and two empty texts; surplus fields are dropped.
std::vector<std::string> PlanFields(const std::string& res, std::size_t count) {
    std::vector<std::string> out = core::Split(res, '\0');
    out.resize(count);
    return out;
}

// Reads a row line that may lie beyond the row's end. The static empty text keeps the returned
// reference valid in that case.
const std::string& PlanLine(const PlanRow& row, std::size_t k) {
    static const std::string empty;
    return k < row.size() ? row[k] : empty;
}

void PlanError(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtError, ui::kProgramCaption, {ui::mbOK});
}

// Turns each stored "^^" into a line break: "a^^b" becomes "a", CR LF, "b". The search goes on two
// characters after each match, so "^^^^" gives two breaks, and a text without the mark comes back
// unchanged.
std::string StoredInstructionToText(const std::string& stored) {
    std::string out;
    std::size_t from = 0;
    for (;;) {
        const auto at = stored.find("^^", from);
        out += stored.substr(from, at == std::string::npos ? std::string::npos : at - from);
        if (at == std::string::npos)
            return out;
        out += "\r\n";
        from = at + 2;
    }
}

} // namespace

TPlanForm::TPlanForm(ui::Component* owner) : ui::Form(owner, "PlanForm") {
    SetTag(kProductionOrderNed);
    SetCaption("Заповед за производство");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::MainFormCenter);
    // The form has to see keys before its controls do, so that its OnKeyPress can treat Enter as
    // Tab.
    SetKeyPreview(true);
    DataE.SetEditMask("!99/99/9999;1;_");
    NDoc.SetMaxLength(20);
    ZData.SetReadOnly(true);
    ZData.SetTabStop(false);
    ZData.SetColor(ui::clBtnFace);
    // ControlFields reads these numbers: tags from 20 to 999 require a valid date. DataE at 10 and
    // QuitBtn at 1000 lie outside the range, so a wrong date blocks neither correcting it nor
    // leaving.
    const std::pair<ui::Control*, int> tags[] = {
        {&DataE, 10},           {&NDoc, 20},          {&NZvenoE, 30},
        {&CustID, 40},          {&ZNum, 50},          {&RecBtn, 220},
        {&KorBtn, 250},         {&EraseBtn, 260},     {&RedSG, 270},
        {&InstructionBtn, 280}, {&OkBtn, kPlanOkTag}, {&QuitBtn, 1000}};
    for (const auto& [c, tag] : tags)
        c->SetTag(tag);
    DataSB.SetCaption("...");
    DataSB.SetTabStop(false);
    RecBtn.SetCaption("&ВЪВЕЖДАНЕ");
    KorBtn.SetCaption("&КОРЕКЦИЯ");
    EraseBtn.SetCaption("&ИЗТРИВАНЕ");
    InstructionBtn.SetCaption("&Инструкции");
    OkBtn.SetCaption("ЗАПИС");
    QuitBtn.SetCaption("ИЗХОД");
    QuitBtn.SetCancel(true);
    RedSG.SetColCount(kPlanColumns);
    // One heading row and one blank row, the smallest grid ShowRows keeps.
    RedSG.SetRowCount(2);
    RedSG.SetFixedCols(0);
    const char* headings[kPlanColumns] = {"№ ред",     "Арт. Номер", "Партида", "Наименование",
                                          "№ Рецепта", "Бр.Палети",  "Кол-во",  "Мярка"};
    for (int c = 0; c < kPlanColumns; ++c)
        RedSG.SetCells(c, 0, headings[c]);

    ui::RowLayout rows(*this);
    rows.Place(DataC, "Дата:", {{&DataE, 11}, {&DataSB, 3}}, 0);
    rows.Place(NDocC, "№ Документ:", NDoc, 12, 0, 1);
    rows.Place(NZvenoC, "N звено:", {{&NZvenoE, 8}, {&NZvenoL, 36}}, 1);
    rows.Place(CustCap, "За клиент", {{&CustID, 8}, {&CustName, 36}}, 2);
    rows.Place(Label1, "По заявка:", ZNum, 12, 3);
    rows.Place(ZDataC, "От Дата:", ZData, 12, 3, 1);
    rows.PlaceFree({{&RecBtn}, {&KorBtn}, {&EraseBtn}, {&InstructionBtn}}, 4);
    rows.PlaceFree({{&RedSG, 100}}, 5, 0, 10);
    rows.PlaceButtons({&OkBtn, &QuitBtn}, 15);
    rows.SizeToFit(*this);

    OnShow = [this](ui::Component&) { FormShow(); };
    OnKeyPress = [](ui::Component& s, char32_t& key) { common::EnterAsTab(s, key); };
    // The date is checked as soon as one of these buttons gets the focus. The pointer c is
    // captured by value because the loop variable is gone when the handler runs.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&RecBtn, &KorBtn, &EraseBtn, &OkBtn})
        c->OnEnter = [this, c](ui::Component&) { ControlFields(c->Tag()); };
    // "+" stands for today's date and is consumed, so it never reaches the edit mask.
    DataE.OnKeyPress = [this](ui::Component&, char32_t& key) {
        if (key == U'+') {
            key = 0;
            DataE.SetText(core::FormatDateTime("dd.mm.yyyy", core::Date()));
        }
    };
    DataSB.OnClick = [this](ui::Component&) { common::PickDate(DataE); };
    // Makes a key handler that runs the given pick action on F10 and consumes the key. The action
    // is copied into the handler, which outlives this constructor.
    const auto f10 = [](std::function<void()> pick) {
        return [pick](ui::Component&, int& key, ui::ShiftState) {
            if (key == ui::VK_F10) {
                key = 0;
                pick();
            }
        };
    };
    NDoc.OnExit = [this](ui::Component&) { NDocExit(); };
    NZvenoE.OnDblClick = [this](ui::Component&) { NZvenoEDblClick(); };
    NZvenoE.OnKeyDown = f10([this] { NZvenoEDblClick(); });
    NZvenoE.OnExit = [this](ui::Component&) { NZvenoEExit(); };
    CustID.OnDblClick = [this](ui::Component&) { CustIDDblClick(); };
    CustID.OnKeyDown = f10([this] { CustIDDblClick(); });
    CustID.OnExit = [this](ui::Component&) { CustIDExit(); };
    ZNum.OnDblClick = [this](ui::Component&) { ZNumDblClick(); };
    ZNum.OnKeyDown = f10([this] { ZNumDblClick(); });
    ZNum.OnExit = [this](ui::Component&) { ZNumExit(); };
    RecBtn.OnClick = [this](ui::Component&) { RecBtnClick(); };
    KorBtn.OnClick = [this](ui::Component&) { KorBtnClick(); };
    EraseBtn.OnClick = [this](ui::Component&) { EraseBtnClick(); };
    InstructionBtn.OnClick = [this](ui::Component&) { InstructionBtnClick(); };
    OkBtn.OnClick = [this](ui::Component&) { OkBtnClick(); };
    QuitBtn.OnClick = [this](ui::Component&) { Close(); };
    // The openers show this window without waiting for it, so closing has to free it.
    OnClose = [](ui::Component&, ui::CloseAction& action) { action = ui::CloseAction::Free; };
    // Only entered rows count as work to lose; a header filled in without rows closes without a
    // question.
    documents::AskBeforeDroppingWork(*this, [this] { return !Doc.Redove.empty(); });
}

// Reads both settings at each show. Either one makes the customer and order fields visible, and
// CustIDExit later relies on that visibility.
void TPlanForm::FormShow() {
    Dunovarta = common::ReadBoolSetting(1, 390, 3912, 114);
    KuvantFL = core::Trim(common::GetNastr(4, 702, 755, 99)) == "1";
    const bool customer = Dunovarta || KuvantFL;
    for (ui::Control* c : std::initializer_list<ui::Control*>{&CustID, &CustCap, &CustName, &Label1,
                                                              &ZNum, &ZDataC, &ZData})
        c->SetVisible(customer);
    SetActiveControl(&DataE);
}

// Leaves its answer in CanZapis, which callers read right after the call. With tag 330 a wrong
// date gives false and sends the focus to DataE; with tag 10 the date is not looked at and the
// answer is true.
void TPlanForm::ControlFields(int tag) {
    CanZapis = false;
    if (tag >= 20 && tag <= 999 && !core::TryStrToDate(core::Trim(DataE.Text()))) {
        ui::ShowPlainMessage("Некоректно въведена дата");
        SetActiveControl(&DataE);
        return;
    }
    CanZapis = true;
}

// An empty number is accepted because OkBtnClick draws one at saving. A number already in
// Prod_Plan is refused and the focus returns to the field.
bool TPlanForm::NDocExit() {
    const std::string number = core::Trim(NDoc.Text());
    if (number.empty())
        return true;
    std::string res;
    if (common::ServerSqlFields("SELECT 1 FROM DBProd.Prod_Plan WHERE NDoc = :n",
                                {{"n", data::Value(number)}}, "1", res) &&
        !res.empty()) {
        ui::ShowPlainMessage("Съществува документ с номер  " + number);
        SetActiveControl(&NDoc);
        return false;
    }
    return true;
}

void TPlanForm::NZvenoEDblClick() {
    std::string chosen;
    common::ShowHelpList(NZvenoE.Text(), "FBDATA", "Zvena", "Id", "Text_text", "", "", "", 4, 330,
                         343, "343. Звена", "Звено №#80@Наименование#300", 0, chosen);
    if (core::Trim(chosen).empty())
        return;
    NZvenoE.SetText(core::Trim(chosen));
    // The chosen code goes through the same check as a typed one, and the focus moves on only when
    // it is accepted.
    if (NZvenoEExit())
        SelectNext(true);
}

bool TPlanForm::NZvenoEExit() {
    const std::string code = core::Trim(NZvenoE.Text());
    // The unit is optional: an empty code clears the name beside it and passes.
    if (code.empty()) {
        NZvenoL.SetCaption("");
        return true;
    }
    std::string name;
    // An unknown code is wiped together with its name, so the field never keeps a code this check
    // has refused.
    if (!common::KartNoToName("FBDATA", "Zvena", "Text_Text", code, name, true)) {
        NZvenoE.SetText("");
        NZvenoL.SetCaption("");
        ui::ShowPlainMessage("Липсва в картотеката!");
        SetActiveControl(&NZvenoE);
        return false;
    }
    NZvenoL.SetCaption(core::Trim(name));
    return true;
}

void TPlanForm::CustIDDblClick() {
    std::string chosen;
    common::ShowHelpByKind(common::kKindCustomer, CustID, "", chosen);
    if (core::Trim(chosen).empty())
        return;
    CustID.SetText(core::Trim(chosen));
    CustIDExit();
}

bool TPlanForm::CustIDExit() {
    // With the customer fields hidden there is nothing to check, so the exit passes.
    if (!CustID.Visible())
        return true;
    return common::CheckCatalogueCode(common::kKindCustomer, &CustID, &CustName, nullptr, true,
                                      false);
}

// Offers the orders that have at least one line with more ordered than delivered. An empty
// customer switches the customer condition off and lists the orders of all customers.
void TPlanForm::ZNumDblClick() {
    const std::string customer = core::Trim(CustID.Text());
    std::unique_ptr<data::MemTable> orders;
    if (!common::ServerSqlTable(
            "SELECT z.NDoc, z.Data, z.NCust FROM DBSys.F_Zaiavki z WHERE (:c = '' OR z.NCust = "
            ":c) AND EXISTS (SELECT 1 FROM DBSys.ZaiaveniKol k WHERE k.NDoc = z.NDoc AND k.ZKol > "
            "k.DKol) ORDER BY z.NDoc",
            {{"c", data::Value(customer)}}, 1, orders) ||
        !orders)
        return;
    std::string extra, chosen;
    // The list runs over the rows just fetched, passed as orders.get(), so orders has to stay
    // alive until the call returns.
    common::ShowHelpListEx(ZNum.Text(), "LocalCDS", "F_Zaiavki", "NDoc", "Data,NCust", "", "",
                           extra, 0, 0, 0, "Изберете заявка:", 450, 350, -1, -1, true,
                           "Заявка №#100@Дата#90@Клиент#100", "", "", "", false, "", "",
                           orders.get(), chosen);
    const std::string number = core::Trim(chosen);
    if (number.empty())
        return;
    std::string res;
    if (common::ServerSqlFields("SELECT NCust, Data FROM DBSys.F_Zaiavki WHERE NDoc = :n",
                                {{"n", data::Value(number)}}, "NCust,Data", res) &&
        !res.empty()) {
        const auto f = PlanFields(res, 2);
        // A customer already entered is kept; only an empty field takes the order's customer. This
        // happens before ZNumExit, which compares the two and refuses a mismatch.
        if (core::Trim(CustID.Text()).empty()) {
            CustID.SetText(core::Trim(f[0]));
            CustIDExit();
        }
        ZData.SetText(ShownStoredDate(f[1]));
    }
    ZNum.SetText(number);
    ZNumExit();
}

// Checks the linked order and then offers its open lines as plan rows. True means the link stands,
// even when no row was added; false means it was refused or the call came in while another was
// still running.
bool TPlanForm::ZNumExit() {
    // Message boxes, row dialogs and focus changes below can fire the field's exit event again.
    // The guard makes such a nested call return at once, so the order is not processed twice.
    const ui::ReentryGuard guard(busy_);
    if (guard.Again())
        return false;
    const std::string number = core::Trim(ZNum.Text());
    // Returns false on every path, so a refusal is one return statement. With clear the number is
    // wiped; otherwise it stays, selected, for correction.
    const auto refuse = [this](bool clear) {
        if (clear)
            ZNum.SetText("");
        SetActiveControl(&ZNum);
        ZNum.SelectAll();
        return false;
    };
    std::string res;
    // An empty number takes the same path as one that is not found.
    if (number.empty() ||
        !common::ServerSqlFields("SELECT Data, DeliveryDate, NCust, ZState FROM DBSys.F_Zaiavki "
                                 "WHERE NDoc = :n",
                                 {{"n", data::Value(number)}}, "Data,DeliveryDate,NCust,ZState",
                                 res) ||
        res.empty()) {
        ui::ShowPlainMessage("Не съществува документ с номер  " + number);
        return refuse(false);
    }
    const auto order = PlanFields(res, 4);
    // A state of 1 or more means closed. An empty or non-numeric state counts as 0 and lets the
    // order through.
    if (core::TryStrToInt(core::Trim(order[3])).value_or(0) >= 1) {
        PlanError("Тази заявка вече е затворена !!!");
        return refuse(true);
    }
    const std::string customer = core::Trim(CustID.Text());
    // Without a customer entered, an order of any customer passes.
    if (!customer.empty() && customer != core::Trim(order[2])) {
        ui::ShowPlainMessage("Внимание! Избраната заявка не съответства на посочения клиент!");
        return refuse(false);
    }
    ZData.SetText(ShownStoredDate(order[0]));
    // No control shows the delivery date, so it goes straight into the document head and is saved
    // from there.
    Doc.Head.DeliveryDate = ShownStoredDate(order[1]);
    std::string month;
    // The year and month found here also select the order's lines further down. When no totals
    // come back the link is accepted without offering rows.
    if (!common::ServerSqlFields(
            "SELECT God, Mes, SUM(ZKol) AS ZKol, SUM(ZSt) AS ZSt, SUM(DKol) AS DKol, SUM(DSt) AS "
            "DSt FROM DBSys.ZaiaveniKol WHERE NDoc = :n GROUP BY God, Mes ORDER BY God, Mes",
            {{"n", data::Value(number)}}, "God,Mes,ZKol,DKol", month) ||
        month.empty())
        return true;
    const auto totals = PlanFields(month, 4);
    const std::string& mask = common::CurrentSession().QuantityMask;
    // Both totals are rounded by the session's quantity mask first, so "fully delivered" is judged
    // at the precision the user works with.
    const double ordered = common::RoundUpByMask(mask, core::ParseAmountDef(totals[2], 0));
    const double delivered = common::RoundUpByMask(mask, core::ParseAmountDef(totals[3], 0));
    if (common::FloatEquals(ordered, delivered)) {
        PlanError("Тази заявка вече е изпълнена !!!");
        return refuse(true);
    }
    const common::SqlValues values = {
        {"g", data::Value(static_cast<std::int64_t>(core::TryStrToInt(totals[0]).value_or(0)))},
        {"m", data::Value(static_cast<std::int64_t>(core::TryStrToInt(totals[1]).value_or(0)))},
        {"n", data::Value(number)}};
    const std::string lines = "SELECT St, ZKol, ZaProizvodstvo, NewFL, PackID, Perfo, CuItemId, "
                              "Skl, Sm FROM DBSys.ZaiaveniKol WHERE God = :g AND Mes = :m AND "
                              "NDoc = :n";
    // In SQL a comparison with NULL is not true, so lines with nothing yet passed to production
    // need the explicit IS NULL to be found.
    std::string open = " AND (ZKol > ZaProizvodstvo OR ZaProizvodstvo IS NULL)";
    // Runs at most twice: first with the open-lines condition, then without it if the user chooses
    // to go on. Clearing open also keeps the question from being asked again.
    for (;;) {
        std::unique_ptr<data::MemTable> rows;
        if (!common::ServerSqlTable(lines + open + " ORDER BY St", values, 1, rows) || !rows)
            return true;
        if (!rows->IsEmpty()) {
            struct OpenLine {
                std::string st, kol, newFl, pack, perfo, cuItem, skl, sm;
            };
            // All lines are copied out before the first row dialog opens, so the dialogs do not
            // depend on the table's current record.
            std::vector<OpenLine> todo;
            for (rows->First(); !rows->Eof(); rows->Next()) {
                const auto text = [&rows](const char* f) {
                    return core::Trim(rows->FieldByName(f).AsString());
                };
                // The quantity offered is what is still to be produced: 10 ordered and 4 passed on
                // gives 6. An empty ZaProizvodstvo counts as 0 and gives the whole order.
                const double left = core::ParseAmountDef(text("ZKol"), 0) -
                                    core::ParseAmountDef(text("ZaProizvodstvo"), 0);
                todo.push_back({text("St"), core::FloatToStr(left), text("NewFL"), text("PackID"),
                                text("Perfo"), text("CuItemId"), text("Skl"), text("Sm")});
            }
            // Cancelling one row dialog skips that line only; the next one still opens.
            for (const auto& l : todo)
                NewRecKol(l.st, l.kol, l.newFl, l.pack, l.perfo, l.cuItem, l.skl, l.sm);
            SetActiveControl(&OkBtn);
            return true;
        }
        if (!open.empty() &&
            ui::ShowMessageDialog("Всички артикули от избраната заявка за обработени (подадени са "
                                  "към производството)!\r\r\nЖелаете ли да продължите въпреки "
                                  "това?",
                                  ui::mtConfirmation, ui::kProgramCaption,
                                  {ui::mbYes, ui::mbNo}) == ui::mrYes) {
            open.clear();
            continue;
        }
        return true;
    }
}

// Opens the row dialog for a new or an existing row. An empty Sud means new, and the Def values
// then prefill the dialog; otherwise Sud is loaded and they are ignored. Sud changes only when the
// dialog ends with OK, so a cancelled edit leaves the caller's row as it was.
bool TPlanForm::AddRecepta(int NR, PlanRow& Sud, const std::string& NewFL,
                           const std::string& PackID, const std::string& Perfo,
                           const std::string& CuItemID, const std::string& DefSkl,
                           const std::string& DefSm, const std::string& DefKol,
                           const std::string& DefMat) {
    auto d = ui::MakeForm<TRecChForm>();
    d->NRL.SetCaption(std::to_string(NR));
    const std::string date = core::Trim(DataE.Text());
    // With either setting on, the batch is the order line's CuItemID. Otherwise it is built from
    // the date as year, month, day: "25.03.2024" gives "240325". A date shorter than 10 characters
    // leaves the batch as the dialog set it.
    if (Dunovarta || KuvantFL)
        d->Partida.SetText(CuItemID);
    else if (core::Length(date) >= 10)
        d->Partida.SetText(core::Copy(date, 9, 2) + core::Copy(date, 4, 2) +
                           core::Copy(date, 1, 2));
    if (!Sud.empty()) {
        d->RetSud = Sud;
        d->FillFields();
    } else {
        d->NMatE.SetText(DefMat);
        if (!core::Trim(DefKol).empty()) {
            const double kol = core::ParseAmount(core::Trim(DefKol));
            // A quantity that cannot be read as a number is shown as it came, so the user can see
            // and correct it.
            d->Kol2.SetText(kol == core::kNotANumber
                                ? DefKol
                                : core::FormatFloat(common::CurrentSession().QuantityMask, kol));
        }
        d->ZSmetka = DefSm;
        d->ZSkl = DefSkl;
        d->Perforation.SetText(Perfo);
        d->PackKode.SetText(PackID);
        // The flag arrives as text and counts as set for "1" or "true" in any letter case.
        const std::string fl = core::UpperCase(core::Trim(NewFL));
        d->NewProduct.SetChecked(fl == "1" || fl == "TRUE");
    }
    if (d->ShowModal() != ui::mrOk)
        return false;
    Sud = d->RetSud;
    return true;
}

// Adds one row at the end, numbered one past the present count. Doc takes the row only after OK,
// and the whole grid is then redrawn from Doc.
bool TPlanForm::NewRecKol(const std::string& DefMat, const std::string& DefKol,
                          const std::string& NewFL, const std::string& PackID,
                          const std::string& PerfoInfo, const std::string& CUItemId,
                          const std::string& Skl, const std::string& SM) {
    PlanRow row;
    if (!AddRecepta(static_cast<int>(Doc.Redove.size()) + 1, row, NewFL, PackID, PerfoInfo,
                    CUItemId, Skl, SM, DefKol, DefMat))
        return false;
    Doc.Accept(std::move(row));
    ShowRows();
    return true;
}

// Stores a row without touching the grid; the extraction loader uses it and draws each line
// itself.
void TPlanForm::NewRed(const PlanRow& row) {
    Doc.Accept(row);
}

void TPlanForm::UpdateRecKolRed(int index, const PlanRow& row) {
    if (RedSG.RowCount() <= index)
        RedSG.SetRowCount(index + 1);
    const double kol = core::ParseAmount(core::Trim(PlanLine(row, 8)));
    RedSG.SetCells(0, index, PlanLine(row, 0));
    RedSG.SetCells(1, index, PlanLine(row, 1));
    RedSG.SetCells(2, index, PlanLine(row, 2));
    RedSG.SetCells(3, index, PlanLine(row, 3));
    RedSG.SetCells(4, index, PlanLine(row, 6));
    RedSG.SetCells(5, index, PlanLine(row, 9));
    RedSG.SetCells(6, index,
                   kol == core::kNotANumber
                       ? PlanLine(row, 8)
                       : core::FormatFloat(common::CurrentSession().QuantityMask, kol));
    RedSG.SetCells(7, index, PlanLine(row, 5));
}

void TPlanForm::ShowRows() {
    // Three rows need four grid lines with the headings; an empty document still keeps one blank
    // line.
    RedSG.SetRowCount(Doc.Redove.empty() ? 2 : static_cast<int>(Doc.Redove.size()) + 1);
    for (int c = 0; c < kPlanColumns; ++c)
        RedSG.SetCells(c, 1, "");
    for (std::size_t i = 0; i < Doc.Redove.size(); ++i)
        UpdateRecKolRed(static_cast<int>(i) + 1, Doc.Redove[i]);
}

int TPlanForm::CurrentIndex() const {
    const int index = std::max(RedSG.Row(), 1) - 1;
    return index < static_cast<int>(Doc.Redove.size()) ? index : -1;
}

void TPlanForm::RecBtnClick() {
    ControlFields(RecBtn.Tag());
    if (CanZapis)
        NewRecKol("", "", "", "", "", "", "", "");
}

void TPlanForm::KorBtnClick() {
    if (Doc.Redove.empty()) {
        ui::ShowPlainMessage("Няма въведени редове!");
        return;
    }
    const int index = CurrentIndex();
    if (index < 0)
        return;
    // The dialog works on a copy, so cancelling leaves the stored row alone.
    PlanRow row = Doc.Redove[static_cast<std::size_t>(index)];
    if (!AddRecepta(index + 1, row, "", "", "", "", "", "", "", ""))
        return;
    // Pads a shorter row to kPlanRowLines entries and never cuts a longer one. The row is then put
    // back at its own index, so the order of the rows does not change.
    row.resize(std::max(row.size(), kPlanRowLines));
    Doc.Redove[static_cast<std::size_t>(index)] = std::move(row);
    ShowRows();
}

void TPlanForm::EraseBtnClick() {
    if (Doc.Redove.empty()) {
        ui::ShowPlainMessage("Няма въведени записи.");
        return;
    }
    const int index = CurrentIndex();
    // The question is asked only when a row is really selected.
    if (index < 0 || ui::AskYesNo("Изтриване на реда?") != ui::mrYes)
        return;
    Doc.Erase(static_cast<std::size_t>(index));
    ShowRows();
}

// Leaves the dialog's RetSud unset and exchanges the text through the memo, so the instruction
// reaches Doc only after OK.
void TPlanForm::InstructionBtnClick() {
    auto d = ui::MakeForm<TFreeTextForm>();
    // The centred position from the dialog's constructor has to be switched off first, or Left and
    // Top would not decide where it opens.
    d->SetPosition(ui::FormPosition::Designed);
    d->SetLeft(Left());
    d->SetTop(Top());
    d->FreeTextE.SetText(Doc.Instruction);
    if (d->ShowModal() == ui::mrOk)
        Doc.SetInstruction(d->FreeTextE.Text());
    // Runs after a cancel too: the colour follows what Doc holds now, green for an instruction and
    // black for none or blanks.
    ui::Font f = InstructionBtn.GetFont();
    f.FontColor = core::Trim(Doc.Instruction).empty() ? ui::clBlack : ui::clGreen;
    InstructionBtn.SetFont(f);
}

// Saves in a fixed order: rows present, date valid, number settled, head copied, records built,
// document sent. Each failed step returns false and leaves the window and its rows in place for
// another try.
bool TPlanForm::OkBtnClick() {
    if (Doc.Redove.empty()) {
        ui::ShowPlainMessage("Няма въведени редове!");
        return false;
    }
    ControlFields(OkBtn.Tag());
    if (!CanZapis)
        return false;
    // ControlFields has just accepted this same text, so the date has a value when it is
    // dereferenced at the save.
    const auto date = core::TryStrToDate(core::Trim(DataE.Text()));
    // Exceptions from drawing the number, building the records or saving end as a message under
    // the window's caption and a false result.
    try {
        // A number is drawn only when the user gave none. It is written into the field, so a later
        // attempt finds it there and does not draw again.
        if (core::Trim(NDoc.Text()).empty()) {
            const auto number = DrawPlanNumber();
            if (!number)
                return false;
            NDoc.SetText(*number);
        }
        // Copies each header control but leaves DeliveryDate alone, since that was set by the
        // order link or by the extraction.
        PlanHead& h = Doc.Head;
        h.Data = core::Trim(DataE.Text());
        h.NDoc = core::Trim(NDoc.Text());
        h.Zveno = core::Trim(NZvenoE.Text());
        h.CustID = core::Trim(CustID.Text());
        h.ZNum = core::Trim(ZNum.Text());
        h.ZData = core::Trim(ZData.Text());
        std::unique_ptr<data::MemTable> records;
        std::unique_ptr<data::MemoryStream> stream;
        if (!data::CreateDocumentRecordSet(records, stream))
            return false;
        Doc.AppendRecords(*records);
        return documents::SaveDocumentAndReopen(*this, records, *stream, *date, kPlanReopen,
                                                kPlanMenuGroup);
    } catch (const std::exception& e) {
        ui::ShowMessageDialog(e.what(), ui::mtError, Caption(), {ui::mbOK});
        return false;
    }
}

namespace {

// Creates the window for either kind; the tag tells plan from order and replaces the one set in
// the constructor. A blank caption falls back to the kind's own title. The window is not shown
// here, which leaves that to the callers.
TPlanForm& CreatePlanWindow(int tag, const std::string& caption) {
    ui::Form* main = ui::App().MainForm();
    // Without a main window the application owns it, so that it is freed with the rest.
    ui::Component& owner = main != nullptr ? static_cast<ui::Component&>(*main) : ui::App();
    auto& f = ui::CreateForm<TPlanForm>(owner);
    f.SetTag(tag);
    f.SetCaption(!core::Trim(caption).empty() ? caption
                 : tag == kProductionPlanNed  ? "План за производство"
                                              : "Заповед за производство");
    // An MDI child needs a main window to live in; without one the form stays an ordinary window.
    if (main != nullptr)
        f.SetFormStyle(ui::FormStyle::MDIChild);
    return f;
}

} // namespace

// A feature number of 0 or less opens the window as kProductionPlanNed.
TPlanForm& OpenProductionPlanForm(int feature, const std::string& caption) {
    TPlanForm& f = CreatePlanWindow(feature > 0 ? feature : kProductionPlanNed, caption);
    f.Show();
    return f;
}

TPlanForm& OpenProductionOrderForm(int feature, const std::string& caption) {
    TPlanForm& f = CreatePlanWindow(feature > 0 ? feature : kProductionOrderNed, caption);
    f.Show();
    return f;
}

// Rebuilds the window from a posted order's records, told apart by TipRec. The result says whether
// a header record was found; the window stays open either way. Without records no window is
// created.
bool LoadExtractedProductionOrder(const documents::ExtractedDocument& doc) {
    if (doc.Records == nullptr)
        return false;
    TPlanForm& f = CreatePlanWindow(kProductionOrderNed, "");
    // Showing first lets FormShow read the settings and set the visible fields before the values
    // go in.
    f.Show();
    data::DataSet& rs = *doc.Records;
    bool header = false;
    int gridRow = 0;
    for (rs.First(); !rs.Eof(); rs.Next()) {
        const std::int64_t kind = rs.FieldByName("TipRec").AsLargeInt();
        const std::int64_t no = rs.FieldByName("No").AsLargeInt();
        const std::string sud = rs.FieldByName("SUD").AsString();
        if (kind == plo::kHeader) {
            const auto h = plo::HeaderRow::FromSud(kind, no, sud);
            f.DataE.SetText(h.Data());
            f.NDoc.SetText(h.NDoc());
            f.NZvenoE.SetText(h.Zveno());
            f.CustID.SetText(h.CustID());
            f.ZNum.SetText(h.ZNum());
            f.ZData.SetText(h.ZData());
            // The delivery date and StOper are not on the form, so they go directly into Doc; the
            // other header values return to Doc.Head from the controls at saving.
            f.Doc.Head.DeliveryDate = h.DeliveryDate();
            f.Doc.StOper = h.StOper();
            std::string name;
            // Looks the name up directly instead of calling NZvenoEExit, so a code no longer in
            // the catalogue stays in the field and raises no message.
            if (common::KartNoToName("FBDATA", "Zvena", "Text_Text", f.NZvenoE.Text(), name, true))
                f.NZvenoL.SetCaption(core::Trim(name));
            header = true;
        } else if (kind == plo::kProduct) {
            PlanRow row = plo::ProductRow::FromSud(kind, no, sud).Values();
            f.NewRed(row);
            f.UpdateRecKolRed(++gridRow, f.Doc.Redove.back());
        } else if (kind == plo::kInstruction) {
            // The instruction comes back with the order, so a second save keeps it.
            f.Doc.SetInstruction(
                StoredInstructionToText(plo::InstructionRow::FromSud(kind, no, sud).Text()));
        }
    }
    // Gives the button the same green that InstructionBtnClick uses, so a loaded instruction can
    // be noticed without opening it.
    if (!core::Trim(f.Doc.Instruction).empty()) {
        ui::Font font = f.InstructionBtn.GetFont();
        font.FontColor = ui::clGreen;
        f.InstructionBtn.SetFont(font);
    }
    return header;
}

// Makes both openers callable by name and ties extracted production orders to their loader. It has
// to run before a menu call or an extraction can reach this window.
void RegisterProductionPlanWindow() {
    // Argument 0 is the feature number as text and argument 1 the caption. Text that is not a
    // number falls back to the plan's own number, and the created form is handed back through
    // call.Form.
    features::RegisterFeatureProcedure("OpenProductionPlanForm", [](features::FeatureCall& call) {
        call.Form = &OpenProductionPlanForm(
            core::TryStrToInt(features::TextArg(call, 0)).value_or(kProductionPlanNed),
            features::TextArg(call, 1));
    });
    features::RegisterFeatureProcedure("OpenProductionOrderForm", [](features::FeatureCall& call) {
        call.Form = &OpenProductionOrderForm(
            core::TryStrToInt(features::TextArg(call, 0)).value_or(kProductionOrderNed),
            features::TextArg(call, 1));
    });
    // The loader is registered for production orders only, under the same menu group that
    // OkBtnClick passes when it saves and reopens.
    documents::ExtractionLoader loader;
    loader.Menu1 = 1;
    loader.Menu2 = kPlanMenuGroup;
    loader.Feature = kProductionOrderNed;
    loader.Load = &LoadExtractedProductionOrder;
    documents::RegisterDocumentKind(
        {.Ned = kProductionOrderNed, .Name = "заповед за производство", .Extraction = loader});
}

} // namespace production
