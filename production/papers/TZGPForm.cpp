// The receipt of finished goods: its controls by rows, the staged header checks, the rows
// through the product-row dialog, the save and the registration under the menu's target.
#include "production/papers/TZGPForm.h"

#include <memory>

#include "common/CataloguePickLists.h"
#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/Settings.h"
#include "documents/AfterDocumentSaved.h"
#include "documents/StornoDocument.h"
#include "documents/TypedWork.h"
#include "features/FeatureForms.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/ReentryGuard.h"
#include "platform/ui/RowLayout.h"
#include "platform/ui/TDlgForm.h"
#include "production/papers/TMatForm.h"
#include "production/posting/FinishedGoodsReceiptPosting.h"

namespace production {

namespace {

// Drives the entry window for a finished goods receipt, from the opening checks to the saved
// document. FormInit reads the issuing account and can refuse to open; FormShow then fills the
// default warehouses and MOLs. Entering a control runs ControlFields with that control's tag,
// which checks the header stages before it and leaves the verdict in CanZapis. The row buttons
// work on Redove through EditRow, and ShowRows redraws the grid from it, so Redove is the source
// and the grid only a view. OkBtnClick repeats the header checks, saves header and rows together,
// closes the window and runs the after-save steps.
constexpr int kZgpReopenMessage = 2015;
constexpr int kZgpMenuGroup = 380;
constexpr int kZgpRowColumns = 7;

// Text that does not parse as an amount comes back as it was, so an empty or odd value stays
// visible in the grid instead of turning into a number.
std::string ZgpMasked(const std::string& mask, const std::string& plain) {
    const double v = core::ParseAmount(core::Trim(plain));
    return v == core::kNotANumber ? plain : core::FormatFloat(mask, v);
}

} // namespace

// Builds the whole window in code: tags first, because the OnEnter handlers wired further down
// pass them to ControlFields, then captions, grid and layout, then the events.
TZGPForm::TZGPForm(ui::Component* owner) : ui::Form(owner, "ZGPForm") {
    SetTag(kFinishedGoodsReceiptNed);
    SetCaption("Заскладяване на готова продукция");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::MainFormCenter);
    SetKeyPreview(true);
    SchDataE.SetEditMask("!99/99/9999;1;_");
    DataE.SetEditMask("!99/99/9999;1;_");
    NDocE.SetMaxLength(20);
    // The tags are the stages ControlFields compares against, so they must rise in the order the
    // header is filled in. The row buttons and OkBtn lie above 70 and therefore require the
    // complete header; 1000 and above means no check.
    const std::pair<ui::Control*, int> tags[] = {
        {&SchDataE, 10}, {&NDocE, 20},  {&DataE, 30},       {&NZvenoE1, 40}, {&MOLE1, 50},
        {&NZvenoE2, 60}, {&MOLE2, 70},  {&MatBtn, 220},     {&KorBtn, 250},  {&EraseBtn, 260},
        {&RedSG, 270},   {&OkBtn, 330}, {&btnStorno, 1010}, {&QuitBtn, 1020}};
    for (const auto& [c, tag] : tags)
        c->SetTag(tag);
    PredalGB.SetCaption(" ПРЕДАЛ ");
    PoluchilGB.SetCaption(" ПОЛУЧИЛ ");
    MatBtn.SetCaption("&Изделия");
    KorBtn.SetCaption("&КОРЕКЦИЯ");
    EraseBtn.SetCaption("&ИЗТРИВАНЕ");
    OkBtn.SetCaption("ЗАПИС");
    btnStorno.SetCaption("СТОРНО");
    btnStorno.SetHint("Сторниране на документ");
    QuitBtn.SetCaption("ИЗХОД");
    QuitBtn.SetCancel(true);
    RedSG.SetColCount(kZgpRowColumns);
    RedSG.SetRowCount(2);
    RedSG.SetFixedCols(0);
    const char* headings[] = {"N ред", "N изделие",  "Наименование", "Мярка",
                              "Цена",  "Количество", "Стойност"};
    for (int c = 0; c < kZgpRowColumns; ++c)
        RedSG.SetCells(c, 0, headings[c]);

    constexpr int kGroupTop = 18;
    ui::RowLayout predal(PredalGB, kGroupTop);
    predal.Place(NZvenoC1, "N склад:", {{&NZvenoE1, 8}, {&NZvenoL1, 28}}, 0);
    predal.Place(MOLC1, "МОЛ:", {{&MOLE1, 8}, {&MOLL1, 28}}, 1);
    predal.SizeToFit(PredalGB);
    ui::RowLayout poluchil(PoluchilGB, kGroupTop);
    poluchil.Place(NZvenoC2, "N склад:", {{&NZvenoE2, 8}, {&NZvenoL2, 28}}, 0);
    poluchil.Place(MOLC2, "МОЛ:", {{&MOLE2, 8}, {&MOLL2, 28}}, 1);
    poluchil.SizeToFit(PoluchilGB);
    ui::RowLayout rows(*this);
    rows.Place(SchDataC, "Сч. дата:", SchDataE, 11, 0);
    rows.Place(NDocC, "N документ:", NDocE, 12, 0, 1);
    rows.Place(DataC, "Дата:", DataE, 11, 0, 2);
    // The group boxes must already have their final size here, since their height decides how many
    // layout rows they cover. What follows is placed relative to that: buttons at 1 + groupRows,
    // the grid for ten rows from 2 + groupRows, the last buttons at 12 + groupRows.
    const int groupRows = rows.RowsFor(PredalGB.Height());
    rows.PlaceFree({{&PredalGB, ui::RowLayout::kOwnSize}, {&PoluchilGB, ui::RowLayout::kOwnSize}},
                   1, 0, groupRows);
    rows.PlaceFree({{&MatBtn}, {&KorBtn}, {&EraseBtn}}, 1 + groupRows);
    rows.PlaceFree({{&RedSG, 100}}, 2 + groupRows, 0, 10);
    rows.PlaceFree({{&OkBtn}, {&btnStorno}, {&QuitBtn}}, 12 + groupRows);
    rows.SizeToFit(*this);

    OnShow = [this](ui::Component&) { FormShow(); };
    OnKeyPress = [this](ui::Component& s, char32_t& key) { common::EnterAsTab(s, key); };
    // F12 saves from whichever control has the focus, helped by the key preview set above; F5
    // toggles between maximized and normal size. Setting key to 0 keeps the focused control from
    // handling the key as well.
    OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) {
        if (key == ui::VK_F12) {
            key = 0;
            OkBtnClick();
        } else if (key == ui::VK_F5) {
            key = 0;
            SetWindowState(GetWindowState() == ui::WindowState::Maximized
                               ? ui::WindowState::Normal
                               : ui::WindowState::Maximized);
        }
    };
    // SchDataE is left out because nothing comes before it to check; it has its own OnExit check.
    // The loop pointer is captured by value, so each handler reads the tag of its own control.
    for (ui::Control* c : {static_cast<ui::Control*>(&NDocE), static_cast<ui::Control*>(&DataE),
                           static_cast<ui::Control*>(&NZvenoE1), static_cast<ui::Control*>(&MOLE1),
                           static_cast<ui::Control*>(&NZvenoE2), static_cast<ui::Control*>(&MOLE2),
                           static_cast<ui::Control*>(&MatBtn), static_cast<ui::Control*>(&KorBtn),
                           static_cast<ui::Control*>(&EraseBtn), static_cast<ui::Control*>(&OkBtn)})
        c->OnEnter = [this, c](ui::Component&) { ControlFields(c->Tag()); };
    SchDataE.OnExit = [this](ui::Component&) { SchDataExit(); };
    const std::pair<ui::MaskEdit*, ui::Control*> dates[] = {{&SchDataE, &NDocE},
                                                            {&DataE, &NZvenoE1}};
    // A plus sign fills in today's date and moves on. Clearing the key keeps the sign out of the
    // mask, and leaving SchDataE this way still runs SchDataExit, so today's date must also lie in
    // the work period.
    for (const auto& [e, next] : dates)
        e->OnKeyPress = [this, e, next](ui::Component&, char32_t& key) {
            if (key == U'+') {
                key = 0;
                e->SetText(core::FormatDateTime("dd.mm.yyyy", core::Date()));
                SetActiveControl(next);
            }
        };
    // Wraps a pick action as a key handler for F10. The action is copied into the returned
    // handler, so it outlives this constructor's local names.
    const auto f10 = [](std::function<void()> pick) {
        return [pick](ui::Component&, int& key, ui::ShiftState) {
            if (key == ui::VK_F10) {
                key = 0;
                pick();
            }
        };
    };
    NZvenoE1.OnKeyDown = f10([this] { PickWarehouse(NZvenoE1, NZvenoL1, MOLE1); });
    NZvenoE2.OnKeyDown = f10([this] { PickWarehouse(NZvenoE2, NZvenoL2, MOLE2); });
    MOLE1.OnKeyDown = f10([this] { PickMol(MOLE1, MOLL1, NZvenoE2); });
    MOLE2.OnKeyDown = f10([this] { PickMol(MOLE2, MOLL2, MatBtn); });
    MatBtn.OnClick = [this](ui::Component&) { MatBtnClick(); };
    KorBtn.OnClick = [this](ui::Component&) { KorBtnClick(); };
    EraseBtn.OnClick = [this](ui::Component&) { EraseBtnClick(); };
    OkBtn.OnClick = [this](ui::Component&) { OkBtnClick(); };
    btnStorno.OnClick = [this](ui::Component&) { btnStornoClick(); };
    QuitBtn.OnClick = [this](ui::Component&) { Close(); };
    OnClose = [](ui::Component&, ui::CloseAction& action) { action = ui::CloseAction::Free; };
    // Entered rows count as unsaved work; a header typed without rows does not.
    documents::AskBeforeDroppingWork(*this, [this] { return !Redove.empty(); });
}

// Must run before the window is shown, with Vid already set, because Vid chooses the setting: Vid
// 10 reads kind 13. SmIzp is kept for the row dialog and the saved header.
bool TZGPForm::FormInit() {
    Redove.clear();
    SmIzp = core::Trim(common::GetNastr(6, 30, 311, Vid + 3));
    if (SmIzp == kDirectReceipt) {
        ui::ShowPlainMessage("Заприхождаването е директно в складовата сметка.\r\nАко е "
                             "необходимо променете настройките (6-30).311");
        return false;
    }
    // Without the account the rows would have no stock to be taken from.
    if (SmIzp.empty()) {
        ui::ShowPlainMessage("Не е зададена сметка на незавършеното производство.\r\nПопълнете "
                             "настройките (6-30).311");
        return false;
    }
    return true;
}

// SilentFl is true only for this first filling of defaults. While it is set, ControlFields skips
// the dates, which are still empty, and CheckCard accepts a code without a lookup, so opening the
// window raises no messages.
void TZGPForm::FormShow() {
    TakeAllValue = common::ReadBoolSetting(1, 390, 3912, 104);
    if (SilentFl) {
        const std::pair<ui::Edit*, int> defaults[] = {
            {&NZvenoE1, 12}, {&MOLE1, 13}, {&NZvenoE2, 7}, {&MOLE2, 8}};
        for (const auto& [field, kind] : defaults) {
            field->SetText(core::Trim(common::GetNastr(1, 380, 3712, kind)));
            // The checks use "greater than", so a field's own tag would not reach its own check.
            // One more does: 41 for NZvenoE1 passes the test for 40.
            if (!core::Trim(field->Text()).empty())
                ControlFields(field->Tag() + 1);
        }
        // Must be cleared before the user starts typing, otherwise the later header checks would
        // accept anything.
        SilentFl = false;
    }
    SetActiveControl(&SchDataE);
}

bool TZGPForm::CheckDate(ui::MaskEdit& field) {
    if (core::TryStrToDate(core::Trim(field.Text())))
        return true;
    ui::ShowPlainMessage("Некоректно въведена дата");
    SetActiveControl(&field);
    return false;
}

// Looks the code up in the given catalogue table and shows its name beside the field. An unknown
// code gives a message, returns the focus to the field and leaves the old caption in place. In
// silent mode the name is blanked, and it is filled by the next check that passes this field.
bool TZGPForm::CheckCard(ui::Edit& field, ui::Label& name, const std::string& table,
                         const std::string& what) {
    if (SilentFl) {
        name.SetCaption("");
        return true;
    }
    const std::string code = core::Trim(field.Text());
    std::string text;
    if (!common::KartNoToName("FBDATA", table, "Text_Text", code, text, true)) {
        ui::ShowPlainMessage(what + code + " не фигурира в картотеката.");
        SetActiveControl(&field);
        return false;
    }
    name.SetCaption(core::Trim(text));
    return true;
}

void TZGPForm::ControlFields(int tag) {
    // A failed check moves the focus, which can fire OnEnter of another control and call this
    // method again. The guard drops that nested call, so one mistake gives one message and the
    // outer call alone decides CanZapis.
    const ui::ReentryGuard guard(busy_);
    if (guard.Again())
        return;
    // Starts as refused, so every early return below leaves CanZapis false and only a complete
    // pass sets it.
    CanZapis = false;
    if (tag >= 1000) {
        CanZapis = true;
        return;
    }
    // The checks run in field order and stop at the first failure. Entering MOLE1 (tag 50) checks
    // both dates and the issuing warehouse, but not the MOL about to be typed; MatBtn (220) checks
    // both dates and the four codes.
    if (!SilentFl) {
        if (tag > 10 && !CheckDate(SchDataE))
            return;
        if (tag > 30 && !CheckDate(DataE))
            return;
    }
    if (tag > 40 && !CheckCard(NZvenoE1, NZvenoL1, "Skld", "N склад: "))
        return;
    if (tag > 50 && !CheckCard(MOLE1, MOLL1, "MOL", "МОЛ "))
        return;
    if (tag > 60 && !CheckCard(NZvenoE2, NZvenoL2, "Skld", "N склад: "))
        return;
    // Past the receiving MOL only: entering it does not check it before it is typed.
    if (tag > 70 && !CheckCard(MOLE2, MOLL2, "MOL", "МОЛ "))
        return;
    CanZapis = true;
}

// Beyond the format, the accounting date must lie within the session's work period, both ends
// included. An invalid or out-of-period date is erased before the focus returns, so the user
// starts from an empty mask.
void TZGPForm::SchDataExit() {
    const std::string text = core::Trim(SchDataE.Text());
    if (text.empty() || text == "/  /" || text == "  .  .") {
        ui::ShowPlainMessage("Липсва дата!");
        SetActiveControl(&SchDataE);
        return;
    }
    const auto date = core::TryStrToDate(text);
    if (!date) {
        ui::ShowPlainMessage("Некоректно въведена дата");
        SchDataE.SetText("");
        SetActiveControl(&SchDataE);
        return;
    }
    const auto& s = common::CurrentSession();
    if (*date < s.WorkPeriodStart || *date > s.WorkPeriodEnd) {
        ui::ShowPlainMessage("Неразрешен счетоводен период");
        SchDataE.SetText("");
        SetActiveControl(&SchDataE);
    }
}

void TZGPForm::PickWarehouse(ui::Edit& field, ui::Label& name, ui::Control& next) {
    // Both warehouses are picked from the catalogue they are checked against.
    std::string result;
    common::ShowHelpList(field.Text(), "FBDATA", "Skld", "Id", "Text_text", "", "", "", 756, 702, 4,
                         "756. Картотека - Складове", "№ Склад#100@Наименование#500", 320, result);
    // An empty result means nothing was picked, and the typed code stays.
    if (core::Trim(result).empty())
        return;
    field.SetText(core::Trim(result));
    std::string text;
    common::KartNoToName("FBDATA", "Skld", "Text_Text", field.Text(), text, true);
    name.SetCaption(core::Trim(text));
    // Moving on fires the next control's OnEnter, which checks the picked code again along with
    // the header stages before it.
    SetActiveControl(&next);
}

void TZGPForm::PickMol(ui::Edit& field, ui::Label& name, ui::Control& next) {
    std::string result;
    common::ShowMolHelp(field, "", result);
    if (core::Trim(result).empty())
        return;
    field.SetText(core::Trim(result));
    std::string text;
    common::KartNoToName("FBDATA", "MOL", "Text_Text", field.Text(), text, true);
    name.SetCaption(core::Trim(text));
    SetActiveControl(&next);
}

// Opens the product-row dialog on a copy of the row. The caller's row changes only on OK, so
// cancelling a correction loses nothing. The dialog also gets the issuing account, both warehouses
// and the accounting date, which is why callers should have a checked header first; an unreadable
// date falls back to today.
bool TZGPForm::EditRow(int no, ReceiptRow& row) {
    auto d = ui::MakeForm<TMatForm>();
    d->SmetkaIzp = SmIzp;
    d->SkladIzp = core::Trim(NZvenoE1.Text());
    d->ZvenoID = core::Trim(NZvenoE2.Text());
    d->DataSch = core::TryStrToDate(core::Trim(SchDataE.Text())).value_or(core::Date());
    d->allsumfl = TakeAllValue;
    d->RowNo = no;
    d->RetSud = row;
    // A new row arrives empty and has no values to load; only a correction fills the fields.
    if (!row.empty())
        d->FillFields();
    if (d->ShowModal() != ui::mrOk)
        return false;
    row = d->RetSud;
    return true;
}

void TZGPForm::ShowRow(int gridRow, const ReceiptRow& row) {
    const auto& s = common::CurrentSession();
    if (RedSG.RowCount() <= gridRow)
        RedSG.SetRowCount(gridRow + 1);
    // Rows may have fewer values than the grid shows, so a missing value reads as empty text
    // instead of going past the end.
    const auto value = [&row](std::size_t i) { return i < row.size() ? row[i] : std::string(); };
    RedSG.SetCells(0, gridRow, value(0));
    RedSG.SetCells(1, gridRow, value(1));
    RedSG.SetCells(2, gridRow, value(2));
    // Row values and grid columns part here: value 3 is not shown, so from this column on the
    // value index is one higher than the column.
    RedSG.SetCells(3, gridRow, value(4));
    RedSG.SetCells(4, gridRow, ZgpMasked(s.PriceMask, value(5)));
    RedSG.SetCells(5, gridRow, ZgpMasked(s.QuantityMask, value(6)));
    RedSG.SetCells(6, gridRow, ZgpMasked(s.AmountMask, value(7)));
}

void TZGPForm::ShowRows() {
    // The grid keeps one blank line under the headings even without rows: no rows give a count of
    // 2, three rows give 4. That line is cleared first because it would otherwise still show a row
    // that has just been deleted.
    RedSG.SetRowCount(Redove.empty() ? 2 : static_cast<int>(Redove.size()) + 1);
    for (int c = 0; c < kZgpRowColumns; ++c)
        RedSG.SetCells(c, 1, "");
    for (std::size_t i = 0; i < Redove.size(); ++i)
        ShowRow(static_cast<int>(i) + 1, Redove[i]);
}

void TZGPForm::MatBtnClick() {
    ControlFields(MatBtn.Tag());
    if (!CanZapis)
        return;
    // Keeps offering a new row until the dialog is left without OK, so several products can be
    // entered in one go. The row number proposed is one past the present count.
    for (;;) {
        ReceiptRow row;
        if (!EditRow(static_cast<int>(Redove.size()) + 1, row))
            break;
        Redove.push_back(std::move(row));
        ShowRows();
    }
}

void TZGPForm::KorBtnClick() {
    if (Redove.empty()) {
        ui::ShowPlainMessage("Няма въведени редове!");
        return;
    }
    const int index = std::max(RedSG.Row(), 1) - 1;
    if (index >= static_cast<int>(Redove.size()))
        return;
    ReceiptRow row = Redove[static_cast<std::size_t>(index)];
    if (EditRow(index + 1, row)) {
        Redove[static_cast<std::size_t>(index)] = std::move(row);
        ShowRows();
    }
}

void TZGPForm::EraseBtnClick() {
    if (Redove.empty()) {
        ui::ShowPlainMessage("Няма въведени редове!");
        return;
    }
    const int index = std::max(RedSG.Row(), 1) - 1;
    if (index >= static_cast<int>(Redove.size()))
        return;
    if (ui::AskYesNo("Изтриване на реда?") != ui::mrYes)
        return;
    Redove.erase(Redove.begin() + index);
    // Value 0 is the row number and must stay continuous: deleting the second of three rows turns
    // the old number 3 into 2. Empty rows have no value 0 to write.
    for (std::size_t i = 0; i < Redove.size(); ++i)
        if (!Redove[i].empty())
            Redove[i][0] = std::to_string(i + 1);
    ShowRows();
}

// The rows are tested first, then the header is checked once more through OkBtn's tag, because F12
// can arrive from a field whose own stage has not been checked yet.
void TZGPForm::OkBtnClick() {
    if (Redove.empty()) {
        ui::ShowPlainMessage("Няма въведени редове!");
        return;
    }
    ControlFields(OkBtn.Tag());
    if (!CanZapis)
        return;
    ReceiptHeader h;
    h.DataSch = core::Trim(SchDataE.Text());
    h.NDoc = core::Trim(NDocE.Text());
    h.Data = core::Trim(DataE.Text());
    h.PredalSkl = core::Trim(NZvenoE1.Text());
    h.PredalMol = core::Trim(MOLE1.Text());
    h.PoluchilSkl = core::Trim(NZvenoE2.Text());
    h.PoluchilMol = core::Trim(MOLE2.Text());
    h.SmIzp = SmIzp;
    h.Vid = Vid;
    const int ned = Tag();
    std::int64_t sar1 = 0, sar2 = 0;
    const bool saved = SaveFinishedGoodsReceipt(h, Redove, ned, sar1, sar2);
    // The save may change the document number in the header, so the field is refreshed before the
    // result is looked at, on failure too.
    NDocE.SetText(h.NDoc);
    if (!saved)
        return;
    auto& session = common::CurrentSession();
    session.Sar1 = sar1;
    session.Sar2 = sar2;
    // ControlFields has already accepted this date, which is what makes the dereference valid. It
    // is taken into a local because the window is closed before it is used.
    const core::DateTime date = *core::TryStrToDate(h.DataSch);
    // Redove still holds the rows, so the typed-work test would still report unsaved work; it has
    // to be dropped before Close. Closing asks for the form to be freed, so the lines after it use
    // only locals and application-wide objects.
    ForgetTypedWork();
    Close();
    documents::AfterDocumentSaved(true, "", "", date, ned, sar1, sar2, "");
    // Posted rather than called, so the main form handles it after this click has finished. It
    // carries the menu group and this document's number.
    if (ui::Form* main = ui::App().MainForm())
        ui::App().PostMessage(*main, kZgpReopenMessage, kZgpMenuGroup, ned);
}

void TZGPForm::btnStornoClick() {
    documents::StornoDocument(kFinishedGoodsReceiptNed, false, 0, 0, 0, 0, core::DateTime());
}

void RegisterFinishedGoodsReceiptWindow() {
    features::RegisterFeatureProcedure(
        "OpenFinishedGoodsReceiptForm", [](features::FeatureCall& call) {
            // The order matters: Vid is set before FormInit, which reads the setting by it, and
            // Show comes last because it triggers FormShow. A refused FormInit closes the window
            // before it is shown. The caption passed by the menu replaces the default one, and the
            // window becomes an MDI child only when there is a main form.
            ui::Form* main = ui::App().MainForm();
            TZGPForm& f = features::CreateFeatureForm<TZGPForm>(main);
            const std::string caption = features::TextArg(call, 0);
            if (!caption.empty())
                f.SetCaption(caption);
            f.SetTag(kFinishedGoodsReceiptNed);
            f.Vid = 10;
            if (main != nullptr)
                f.SetFormStyle(ui::FormStyle::MDIChild);
            if (!f.FormInit()) {
                f.Close();
                return;
            }
            f.Show();
        });
}

} // namespace production
