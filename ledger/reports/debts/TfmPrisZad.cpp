// The offsetting document window: its controls and level slots, the account and code fields of
// the sides, the loading of a side's open balances, the distribution, the save and the reversal.
#include "ledger/reports/debts/TfmPrisZad.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "cash/OpenItemPicks.h"
#include "common/ClientSession.h"
#include "common/DocumentNumbers.h"
#include "common/EditHelpers.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/NumberHelpers.h"
#include "common/PeriodCheck.h"
#include "common/ServerAccess.h"
#include "common/ServerTableSource.h"
#include "common/TCalendar_Frm.h"
#include "documents/AfterDocumentSaved.h"
#include "documents/DocumentDateCheck.h"
#include "documents/SaveDocumentViaServer.h"
#include "documents/StornoDocument.h"
#include "documents/TypedWork.h"
#include "features/FeatureRegistry.h"
#include "ledger/OpenItemFetch.h"
#include "ledger/reports/AnalyticLevelPicks.h"
#include "ledger/reports/WindowTexts.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/Application.h"
#include "platform/ui/FrontEnd.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/ReentryGuard.h"
#include "platform/ui/RowLayout.h"
#include "server/TServerMethods1Client.h"

namespace ledger {

namespace {

// Posted to the main form at the end of a save, with the group below and the document kind as its
// arguments.
constexpr int kReopenMessage = 2015;
constexpr int kReopenGroup = 707;

} // namespace

// The forty slots must exist before BuildControls places them and BindEvents hooks them up, since
// both reach them by number. pages_ must also be filled first, because both walk through it.
TfmPrisZad::TfmPrisZad(ui::Component* owner) : ui::Form(owner, "fmPrisZad") {
    // The tag carries the document kind; ZapisBtnClick passes it on to the save and to the steps
    // after it.
    SetTag(kOffsettingDoc);
    SetCaption("Прихващане на вземания и задължения");
    for (int k = 1; k <= 40; ++k) {
        // Slots 1-5 and 11-15 lie on the customers' page, 6-10 and 16-20 on the suppliers', then
        // ten on each internal page.
        ui::TabSheet* sheet = k <= 5 || (k >= 11 && k <= 15) ? &TabSheet1
                              : k <= 20                      ? &TabSheet2
                              : k <= 30                      ? &TabSheet3
                                                             : &TabSheet4;
        // The vectors own the labels and edits, while LLL and EEE give quick access by index.
        // Slots count from 1 and the arrays from 0, so slot 1 sits at index 0.
        slotLabels_.push_back(std::make_unique<ui::Label>(this, "L" + std::to_string(k), sheet));
        slotEdits_.push_back(std::make_unique<ui::Edit>(this, "Zip" + std::to_string(k), sheet));
        LLL[static_cast<std::size_t>(k - 1)] = slotLabels_.back().get();
        EEE[static_cast<std::size_t>(k - 1)] = slotEdits_.back().get();
    }
    // Stores the address of the list pointer and not of the list, because the lists are only
    // borrowed later, in MakeLists.
    const auto side = [](ui::Edit& account, ui::Label& name, int firstSlot, OffsetBalance balance,
                         std::unique_ptr<data::MemTable>& list, ui::DBGrid& grid,
                         ui::Label& total) {
        return Side{&account, &name, firstSlot, balance, &list, &grid, &total};
    };
    using B = OffsetBalance;
    // The order must match the tabs, since ActivePageDef picks an entry by tab index. The first
    // two pages have an account per side; on the two internal pages both sides share one account
    // field, which AccountExit and BuildControls detect by comparing addresses.
    pages_ = {{
        {&TabSheet1, OffsetPage::Customers,
         side(smE, smL, 1, B::Credit, CDS1_Dt, DBGrid1, SumaL1Dt),
         side(smE2, smL2, 11, B::Debit, CDS, DBGrid2, SumaL), &SumaE, "Сметка DT", "Сметка KT"},
        {&TabSheet2, OffsetPage::Suppliers,
         side(smEKt, SmLKt, 16, B::Debit, CDS2_Kt, DBGrid3, SumaL2Kt),
         side(smEKt2, SmLKt2, 6, B::Credit, CDS2_Dt, DBGrid4, SumaL2Dt), &SumaDostE, "Сметка KT",
         "Сметка DT"},
        {&TabSheet3, OffsetPage::InternalDebit,
         side(SmDt3, SmLDt3, 21, B::Debit, CDS3_L, DBGrid5, SumaL3L),
         side(SmDt3, SmLDt3, 26, B::Credit, CDS3_R, DBGrid6, SumaL3R), &Suma3, "Сметка -DT",
         "Сметка DT"},
        {&TabSheet4, OffsetPage::InternalCredit,
         side(SmKt4, SmLKt4, 31, B::Credit, CDS4_L, DBGrid7, SumaL4L),
         side(SmKt4, SmLKt4, 36, B::Debit, CDS4_R, DBGrid8, SumaL4R), &Suma4, "Сметка -KT",
         "Сметка KT"},
    }};
    BuildControls();
    BindEvents();
}

// The grids let go of the lists before the lists are destroyed with the other members.
TfmPrisZad::~TfmPrisZad() {
    for (auto& p : pages_)
        for (Side* s : {&p.First, &p.Second})
            s->Grid->SetDataSet(nullptr);
    DBG_Razpr.SetDataSet(nullptr);
}

void TfmPrisZad::BuildControls() {
    SetBounds(0, 0, 940, 680);
    SetKeyPreview(true);
    ui::PlaceCaption(Label1, "Счетоводна дата", 8, 6, 110);
    MaskEdit2.SetBounds(8, 22, 90, 22);
    ui::PlaceCaption(Label2, "N документ", 140, 6, 110);
    Edit2.SetBounds(140, 22, 120, 22);
    Edit2.SetMaxLength(15);
    ui::PlaceCaption(Label3, "Дата", 280, 6, 90);
    MaskEdit1.SetBounds(280, 22, 90, 22);
    for (ui::MaskEdit* e : {&MaskEdit2, &MaskEdit1}) {
        e->SetEditMask("!99/99/9999;0;_");
        e->SetMaxLength(10);
    }
    SpeedButton1.SetBounds(100, 22, 22, 22);
    SpeedButton2.SetBounds(372, 22, 22, 22);
    // Sets the tab sequence of the header: accounting date, document number, document date.
    int order = 0;
    for (ui::Control* c : std::initializer_list<ui::Control*>{&MaskEdit2, &Edit2, &MaskEdit1})
        c->SetTabOrder(order++);

    PageControl1.SetBounds(8, 52, 924, 440);
    const char* captions[] = {"Клиенти", "Доставчици", "Вътрешно движение -Dt Dt",
                              "Вътрешно движение -Kt Kt"};
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        pages_[i].Sheet->SetCaption(captions[i]);
        // The sheet's tag holds its OffsetPage value, which PageTag returns.
        pages_[i].Sheet->SetTag(static_cast<int>(pages_[i].Tag));
    }
    ui::PlaceCaption(DtHead1, "Dt", 8, 8, 30);
    ui::PlaceCaption(KtHead1, "Kt", 464, 8, 30);
    ui::PlaceCaption(KtHead2, "Kt", 8, 8, 30);
    ui::PlaceCaption(DtHead2, "Dt", 464, 8, 30);
    ui::PlaceCaption(AccCap3, "Сметка", 8, 8, 50);
    ui::PlaceCaption(LeftHead3, "-Dt", 8, 36, 30);
    ui::PlaceCaption(RightHead3, "Dt", 464, 36, 30);
    ui::PlaceCaption(AccCap4, "Сметка", 8, 8, 50);
    ui::PlaceCaption(LeftHead4, "-Kt", 8, 36, 30);
    ui::PlaceCaption(RightHead4, "Kt", 464, 36, 30);
    for (auto& p : pages_) {
        // True on the internal pages, where one account field serves both sides. Their contents
        // start lower, at 56 instead of 32, to leave room for the side headings at 36.
        const bool single = p.First.Account == p.Second.Account;
        const int top = single ? 56 : 32;
        for (Side* s : {&p.First, &p.Second}) {
            const int left = s == &p.First ? 8 : 464;
            // A shared account field is placed once, with the first side; the second side would
            // otherwise move it to the right half.
            if (!single || s == &p.First) {
                s->Account->SetBounds(left + 60, 4, 80, 22);
                s->Account->SetMaxLength(10);
                s->Name->SetBounds(left + 146, 8, 300, 16);
            }
            // Five slots, 24 apart. With top at 32 the last one starts at 128 and ends at 150,
            // just above the grid at 156.
            for (int i = 0; i < 5; ++i) {
                const int y = top + i * 24;
                SlotLabel(s->FirstSlot + i).SetBounds(left, y + 4, 150, 16);
                ui::Edit& e = SlotEdit(s->FirstSlot + i);
                e.SetBounds(left + 154, y, 110, 22);
                e.SetMaxLength(20);
            }
            s->Grid->SetBounds(left, top + 124, 444, 180);
            s->Total->SetBounds(left + 300, top + 308, 140, 16);
            s->Total->SetAlignment(ui::TextAlignment::Right);
        }
    }
    // The four pages have the same amount row, so one loop places caption, edit and button for
    // each.
    for (auto [cap, edit, btn] :
         {std::tuple{&SumaCap1, &SumaE, &RazprBtn1}, std::tuple{&SumaCap2, &SumaDostE, &RazprBtn2},
          std::tuple{&SumaCap3, &Suma3, &RazprBtn3}, std::tuple{&SumaCap4, &Suma4, &RazprBtn4}}) {
        ui::PlaceCaption(*cap, "Сума за плащане", 8, 392, 110);
        edit->SetBounds(120, 388, 100, 22);
        btn->SetCaption("Разпределение");
        btn->SetBounds(230, 386, 120, 26);
    }

    DBG_Razpr.SetBounds(8, 498, 924, 130);
    DBG_Razpr.SetReadOnly(true);
    const struct {
        ui::BitBtn& B;
        const char* Caption;
        int Left;
    } buttons[] = {{ZapisBtn, "Запис", 8}, {StornoBtn, "Сторно", 116}, {IzhodBtn, "Изход", 832}};
    for (const auto& b : buttons) {
        b.B.SetCaption(b.Caption);
        b.B.SetBounds(b.Left, 636, 100, 30);
    }
}

void TfmPrisZad::BindEvents() {
    // A handler that moves the focus does not run the exits of the controls it passes.
    const auto guarded = [this](auto f) {
        // The wrapper copies f, so the handler remains valid after BindEvents returns. The guard
        // works on inHandler_: an exit that fires while another handler is running returns at
        // once. AccountDblClick and ZapisBtnClick set the same flag by hand.
        return [this, f](ui::Component&) {
            const ui::ReentryGuard reset(inHandler_);
            if (reset.Again())
                return;
            f();
        };
    };
    OnCreate = [this](ui::Component&) { FormCreate(); };
    OnShow = [this](ui::Component&) { FormShow(); };
    OnClose = [this](ui::Component&, ui::CloseAction& action) { FormClose(action); };
    // Rows in the distribution count as unsaved work; an empty or missing table does not.
    documents::AskBeforeDroppingWork(
        *this, [this] { return CDS_Razpr && CDS_Razpr->Active() && !CDS_Razpr->IsEmpty(); });
    OnKeyPress = [this](ui::Component&, char32_t& key) { FormKeyPress(key); };
    for (ui::Edit* a : {&smE, &smE2, &smEKt, &smEKt2, &SmDt3, &SmKt4}) {
        // Wrapped because AccountExit itself moves the focus, to the first slot or back to the
        // account.
        a->OnExit = guarded([this, a] { AccountExit(*a); });
        a->OnDblClick = [this, a](ui::Component&) { AccountDblClick(*a); };
        a->OnKeyUp = [](ui::Component& s, int& key, ui::ShiftState shift) {
            common::F10AsDblClick(s, key, shift);
        };
        a->OnKeyPress = [this, a](ui::Component&, char32_t& key) { AccountKeyPress(*a, key); };
    }
    for (int k = 1; k <= 40; ++k) {
        ui::Edit& e = SlotEdit(k);
        e.OnExit = guarded([this, k] { ZipExit(k); });
        e.OnDblClick = [this, k](ui::Component&) { ZipDblClick(k); };
        e.OnKeyDown = [this, k](ui::Component&, int& key, ui::ShiftState) {
            if (key == ui::VK_F10) {
                key = 0;
                // F10 opens the code list, as a double click does. F9 picks an open item and works
                // only in the first slot of a side: (k - 1) % 5 is 0 for 1, 6, 11 and so on up to
                // 36. The key is zeroed so that nothing else acts on it.
                ZipDblClick(k);
            } else if (key == ui::VK_F9 && (k - 1) % 5 == 0) {
                key = 0;
                ZipPickItem(k);
            }
        };
    }
    for (auto& p : pages_) {
        ui::Edit* amount = p.Amount;
        amount->OnKeyPress = [this, amount](ui::Component&, char32_t& key) {
            AmountKeyPress(*amount, key);
        };
    }
    for (ui::BitBtn* b : {&RazprBtn1, &RazprBtn2, &RazprBtn3, &RazprBtn4})
        b->OnClick = [this](ui::Component&) { RazprBtnClick(); };
    ZapisBtn.OnClick = [this](ui::Component&) { ZapisBtnClick(); };
    StornoBtn.OnClick = [this](ui::Component&) { StornoBtnClick(); };
    IzhodBtn.OnClick = [this](ui::Component&) { IzhodBtnClick(); };
    PageControl1.OnChange = [this](ui::Component&) { PageControl1Change(); };
    MaskEdit2.OnExit = guarded([this] { MaskEdit2Exit(); });
    MaskEdit1.OnExit = guarded([this] { MaskEdit1Exit(); });
    MaskEdit2.OnKeyPress = [this](ui::Component&, char32_t& key) { DateKeyPress(MaskEdit2, key); };
    MaskEdit1.OnKeyPress = [this](ui::Component&, char32_t& key) { DateKeyPress(MaskEdit1, key); };
    for (ui::MaskEdit* e : {&MaskEdit2, &MaskEdit1})
        e->OnKeyDown = [e](ui::Component&, int& key, ui::ShiftState) {
            if (common::PlusKeyToday(e, key))
                key = 0;
        };
    SpeedButton1.OnClick = [this](ui::Component&) { SpeedButton1Click(); };
    SpeedButton2.OnClick = [this](ui::Component&) { SpeedButton2Click(); };
}

// ---- Creation, showing, closing ----

void TfmPrisZad::MakeLists() {
    const auto& s = common::CurrentSession();
    for (auto& p : pages_) {
        const bool datesLater = p.Tag == OffsetPage::Customers || p.Tag == OffsetPage::Suppliers;
        for (Side* side : {&p.First, &p.Second}) {
            auto& list = *side->List;
            // Taken off the grid first, because the list it shows is about to be replaced.
            side->Grid->SetDataSet(nullptr);
            // A side whose table cannot be borrowed keeps a null list and the loop goes on with
            // the others. LoadSide and Items check for that null.
            if (!common::BorrowServerTable(list, "SPrisZad", true, 0) || !list) {
                list.reset();
                ui::ShowPlainMessage("Borrow error");
                continue;
            }
            if (!list->Active())
                list->Open();
            // Deleting an item in the grid refreshes the side's total. The captured pointer leads
            // into pages_, which lives as long as the form.
            list->AfterDelete = [this, side](data::DataSet&) { ShowTotal(*side); };
            // The order is fixed: account at 0, the five codes at 1 to 5, then amount and date.
            // ClearSlot and AccountExit find a code's column by its position, and LoadSide takes
            // the last one for the date.
            std::vector<ui::DBGridColumn> columns = {{"Smetka", "Сметка", 50}};
            for (int i = 1; i <= 5; ++i)
                columns.push_back({"An" + std::to_string(i), "", 60, false, true});
            columns.push_back({"ObDt", "Сума", 80, true, true});
            columns.back().DisplayFormat = s.AmountMask;
            // On the customers' and suppliers' pages the date column starts hidden, and LoadSide
            // shows it when it loads the side.
            columns.push_back({"Data", "От Дата", 60, !datesLater, true});
            columns[0].ReadOnly = true;
            side->Grid->SetColumns(std::move(columns));
            side->Grid->SetDataSet(list.get());
        }
    }
    DBG_Razpr.SetDataSet(nullptr);
    // Without this table CDS_Razpr stays null: the distribution button then does nothing and the
    // save reports that there is no data.
    if (!common::BorrowServerTable(CDS_Razpr, "SPrisZad2", true, 0) || !CDS_Razpr) {
        CDS_Razpr.reset();
        ui::ShowPlainMessage("Borrow error");
        return;
    }
    if (!CDS_Razpr->Active())
        CDS_Razpr->Open();
    // Twelve columns come before the sum: the first account at 0 with its codes at 1 to 5, the
    // second account at 6 with its codes at 7 to 11. ShowDistributionColumns relies on these
    // positions.
    std::vector<ui::DBGridColumn> columns = {{"Smetka", "Сметка DT", 60}};
    for (int i = 1; i <= 5; ++i)
        columns.push_back({"An" + std::to_string(i), "", 60, false});
    columns.push_back({"Smetka_N", "Сметка KT", 60});
    for (int i = 1; i <= 5; ++i)
        columns.push_back({"AN" + std::to_string(i) + "_N", "", 60, false});
    columns.push_back({"SumDt", "Сума", 80});
    columns.back().DisplayFormat = s.AmountMask;
    DBG_Razpr.SetColumns(std::move(columns));
    DBG_Razpr.SetDataSet(CDS_Razpr.get());
}

void TfmPrisZad::FormCreate() {
    MakeLists();
}

void TfmPrisZad::FormShow() {
    // All slots start hidden; they appear only when AccountExit finds an account with analytic
    // levels.
    for (int k = 1; k <= 40; ++k)
        ClearSlot(k);
    for (auto& p : pages_)
        for (Side* s : {&p.First, &p.Second}) {
            s->Name->SetCaption("");
            s->Name->Hide();
        }
    PageControl1.SetActivePageIndex(0);
    SumaL.SetCaption(SessionAmountText(core::Currency()));
    SetActiveControl(&MaskEdit2);
}

void TfmPrisZad::FormClose(ui::CloseAction& action) {
    action = ui::CloseAction::Free;
}

void TfmPrisZad::FormKeyPress(char32_t& key) {
    common::EnterAsTab(*this, key);
}

// ---- Pages and sides ----

int TfmPrisZad::PageTag() const {
    const ui::TabSheet* sheet = PageControl1.ActivePage();
    return sheet ? sheet->Tag() : 0;
}

TfmPrisZad::Page& TfmPrisZad::ActivePageDef() {
    // With no active tab the index may be negative; clamping it falls back to the first page.
    const int i = std::clamp(PageControl1.ActivePageIndex(), 0, 3);
    return pages_[static_cast<std::size_t>(i)];
}

// Finds the side whose five slots include the number; slot 18, for instance, belongs to the side
// that starts at 16. The result is null outside 1 to 40, and page is filled only when the caller
// passes it.
TfmPrisZad::Side* TfmPrisZad::SideOfSlot(int slot, Page** page) {
    for (auto& p : pages_)
        for (Side* s : {&p.First, &p.Second})
            if (slot >= s->FirstSlot && slot < s->FirstSlot + 5) {
                if (page)
                    *page = &p;
                return s;
            }
    return nullptr;
}

// Undoes what AccountExit sets up for one slot: label, code, level number in the tag, and the
// matching grid column.
void TfmPrisZad::ClearSlot(int slot) {
    ui::Label& l = SlotLabel(slot);
    ui::Edit& e = SlotEdit(slot);
    l.SetCaption("");
    l.Hide();
    e.Clear();
    e.Hide();
    e.SetTag(0);
    if (Side* s = SideOfSlot(slot)) {
        auto columns = s->Grid->Columns();
        // Column 0 is the account, so slot 13 of the side starting at 11 is column 3. The size
        // check covers a grid that has no columns because its table was not borrowed.
        const auto column = static_cast<std::size_t>(slot - s->FirstSlot + 1);
        if (column < columns.size()) {
            columns[column].Visible = false;
            s->Grid->SetColumns(std::move(columns));
        }
    }
}

// The save takes the page tag and the accounts from the active page, so lines distributed on
// another page must not survive the change.
void TfmPrisZad::PageControl1Change() {
    if (CDS_Razpr && CDS_Razpr->Active())
        CDS_Razpr->EmptyDataSet();
}

// ---- Accounts ----

void TfmPrisZad::AccountExit(ui::Edit& account) {
    // Finds one side on the customers' and suppliers' pages, and both sides on the internal pages,
    // where the field is shared.
    std::vector<Side*> sides;
    for (auto& p : pages_)
        for (Side* s : {&p.First, &p.Second})
            if (s->Account == &account)
                sides.push_back(s);
    if (sides.empty())
        return;
    // Cleared before the new account is read, as it may have fewer levels than the last one.
    // LoadSide reads all five slots, hidden ones too, and a leftover code would filter the new
    // account.
    for (Side* s : sides)
        for (int k = s->FirstSlot; k < s->FirstSlot + 5; ++k)
            ClearSlot(k);
    ui::Label& nameLabel = *sides.front()->Name;
    const std::string code = common::TrimmedText(account);
    if (code.empty()) {
        nameLabel.SetCaption("");
        nameLabel.Hide();
        return;
    }
    std::string row;
    // The requested fields arrive in one string separated by zero characters, in the order asked
    // for: name at 0, number of levels at 2, the level codes at 3 to 7.
    if (!common::KartNoToName("FBDATA", "Ms",
                              "MS_Text,MS_Raz,MS_Levels,MS_L1,MS_L2,MS_L3,MS_L4,MS_L5", code, row,
                              true)) {
        ProgramBox("Не съществува такава сметка!", ui::mtError);
        account.Clear();
        nameLabel.SetCaption("");
        nameLabel.Hide();
        // The focus goes back to the emptied field; the flag held by the caller keeps this from
        // running further exit handlers.
        SetActiveControl(&account);
        return;
    }
    std::vector<std::string> v = core::Split(row, '\0');
    // Pads a short answer with empty texts, so that every index up to 7 can be read.
    v.resize(8);
    nameLabel.SetCaption(v[0]);
    nameLabel.SetVisible(!v[0].empty());
    // Text that is not a number counts as no levels, and the loop stops at five whatever the
    // account says.
    const int levels = core::TryStrToInt(core::Trim(v[2])).value_or(0);
    for (int i = 1; i <= 5 && i <= levels; ++i) {
        std::string level;
        // Level i has its code at index 2 + i. A level that is not found is skipped and its slot
        // stays hidden, while later levels keep their own positions.
        if (!common::KartNoToName("FBDATA", "Ma", "MA_Text,MA_Id",
                                  core::Trim(v[static_cast<std::size_t>(2 + i)]), level, true))
            continue;
        std::vector<std::string> m = core::Split(level, '\0');
        m.resize(2);
        for (Side* s : sides) {
            const int slot = s->FirstSlot + i - 1;
            SlotLabel(slot).SetCaption(m[0]);
            SlotLabel(slot).Show();
            SlotEdit(slot).Clear();
            SlotEdit(slot).Show();
            // The level's number stays in the tag, where ZipDblClick reads it to choose the list
            // of codes.
            SlotEdit(slot).SetTag(core::TryStrToInt(core::Trim(m[1])).value_or(0));
            auto columns = s->Grid->Columns();
            columns[static_cast<std::size_t>(i)].Visible = true;
            columns[static_cast<std::size_t>(i)].Title = m[0];
            s->Grid->SetColumns(std::move(columns));
        }
    }
    // With a first level the focus goes to its slot, and the balances load when that slot is left.
    if (SlotEdit(sides.front()->FirstSlot).Visible()) {
        SetActiveControl(&SlotEdit(sides.front()->FirstSlot));
        return;
    }
    // Without a level slot no code edit is ever left, so the side loads here.
    for (Side* s : sides)
        LoadSide(s->FirstSlot);
}

void TfmPrisZad::AccountDblClick(ui::Edit& account) {
    std::string extra, result;
    common::ShowHelpListEx(account.Text(), "FBDATA", "MS", "ms_ID", "MS_Text", "", "", extra, 804,
                           802, 4, "804. Счетоводни сметки", 450, 320, -1, -1, true,
                           "№@Наименование", "", "", "", false, "", "", nullptr, result);
    // Closing the list without a choice leaves the account and its slots as they were.
    if (result.empty())
        return;
    account.SetText(result);
    // AccountExit is called directly here, past the wrapper, so the flag is set by hand to silence
    // the exits its focus changes cause.
    inHandler_ = true;
    AccountExit(account);
    inHandler_ = false;
}

// A plus in the second account field of the first two pages copies the first account; in the other
// account fields the key passes through unchanged.
void TfmPrisZad::AccountKeyPress(ui::Edit& account, char32_t& key) {
    if (key != U'+')
        return;
    if (&account == &smE2) {
        key = 0;
        smE2.SetText(smE.Text());
    } else if (&account == &smEKt2) {
        key = 0;
        smEKt2.SetText(smEKt.Text());
    }
}

// ---- Analytic codes ----

void TfmPrisZad::ZipExit(int slot) {
    LoadSide(slot);
}

void TfmPrisZad::ZipDblClick(int slot) {
    ui::Edit& e = SlotEdit(slot);
    const std::string level = std::to_string(e.Tag());
    std::string table;
    // A level of kind 0 has no list to pick from, so the typed code stays.
    if (GetAnalyticLevelKind(level, table) == 0)
        return;
    std::string code = e.Text();
    // When the pick returns false the slot is emptied.
    if (!PickAnalyticLevelCode(level, code))
        code.clear();
    e.SetText(code);
    if (!code.empty()) {
        // The focus is put on this slot first so that SelectNext moves on from it; leaving it then
        // loads the side.
        SetActiveControl(&e);
        SelectNext();
    }
}

void TfmPrisZad::ZipPickItem(int slot) {
    Side* s = SideOfSlot(slot);
    if (!s)
        return;
    const auto day = core::TryStrToDate(common::TrimmedText(MaskEdit2));
    ui::Edit& e = SlotEdit(slot);
    // Only the first code is given as a filter, in line with F9 working only in the first slot.
    // Today stands in for an accounting date that is not valid.
    FetchOpenItems(common::TrimmedText(*s->Account), {common::TrimmedText(e), "", "", "", ""},
                   day ? *day : core::Date(), 1);
    double remainder = 0;
    std::string key;
    cash::PickOpenItem(remainder, nullptr, key);
    // An empty key means nothing was picked, and the slot keeps its text.
    if (!key.empty())
        e.SetText(key);
}

// ---- Open balances of a side ----

void TfmPrisZad::LoadSide(int slot) {
    Page* page = nullptr;
    Side* s = SideOfSlot(slot, &page);
    if (!s || !*s->List)
        return;
    const std::string account = common::TrimmedText(*s->Account);
    const auto date = core::TryStrToDate(common::TrimmedText(MaskEdit2));
    if (account.empty() || !date)
        return;
    if (page->Tag == OffsetPage::Customers || page->Tag == OffsetPage::Suppliers) {
        auto columns = s->Grid->Columns();
        columns.back().Visible = true;
        columns.back().Width = 60;
        s->Grid->SetColumns(std::move(columns));
    }
    std::array<std::string, 5> a;
    for (int i = 0; i < 5; ++i)
        a[static_cast<std::size_t>(i)] = common::TrimmedText(SlotEdit(s->FirstSlot + i));
    // Used below to show the load messages for the credit side only, so the two sides of an
    // internal page do not report the same failure twice.
    const bool credit = s->Balance == OffsetBalance::Credit;
    const auto [year, month, day] = core::DecodeDate(*date);
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    bool called = false;
    try {
        // The request covers the year of the accounting date; the exact date goes to
        // OpenItemsFromBalances further down.
        called = common::ConnectedServer().Get12SaldaForSmetka(
            year, account, a[0], a[1], a[2], a[3], a[4], stream, size, idx, false, false, "");
    } catch (const ui::ScriptError&) {
        // A ScriptError is passed up unchanged; every other exception counts as a call that did
        // not succeed.
        throw;
    } catch (const std::exception&) {
        called = false;
    }
    if (!called || !stream) {
        if (credit)
            ProgramBox("Няма  данни за справката!\r\n(отговарящи на посочените критерии)",
                       ui::mtInformation);
        return;
    }
    std::unique_ptr<data::MemTable> rows;
    bool loaded = false;
    try {
        loaded = data::StreamToClientDataSet(stream, rows, size, idx, true, 65536, 3) && rows;
    } catch (const ui::ScriptError&) {
        throw;
    } catch (const std::exception&) {
        loaded = false;
    }
    if (!loaded) {
        if (credit)
            ProgramBox("Възникна грешка при изтегляне на данните от TStream!", ui::mtError);
        return;
    }
    auto& list = **s->List;
    // A filter that matches nothing leaves the side empty: the earlier items would otherwise be
    // paired under the new filter.
    const bool none = rows->IsEmpty();
    // The side's balance kind selects which open items come out of the monthly rows, up to the
    // session's number of decimals.
    const auto items = none ? std::vector<OffsetItem>{}
                            : OpenItemsFromBalances(MonthlyBalanceRows(*rows), s->Balance, *date,
                                                    common::CurrentSession().AmountDecimals);
    // The handler is taken off while the list is emptied, as it would recompute the total for rows
    // that are being replaced, and it is put back before the new rows go in.
    const auto afterDelete = std::move(list.AfterDelete);
    list.EmptyDataSet();
    list.AfterDelete = afterDelete;
    for (const auto& item : items) {
        list.Append();
        list.FieldByName("Smetka").SetAsString(account);
        for (int i = 0; i < 5; ++i)
            list.FieldByName("An" + std::to_string(i + 1))
                .SetAsString(item.An[static_cast<std::size_t>(i)]);
        // ObDt is the amount shown in the grid and read back by Items, on debit and credit sides
        // alike.
        list.FieldByName("ObDt").SetAsFloat(item.ObDt.ToDouble());
        list.FieldByName("ObKt").SetAsFloat(item.ObKt.ToDouble());
        list.FieldByName("Data").SetAsDateTime(item.Data);
        list.Post();
    }
    list.First();
    // Adding rows does not refresh the total, so it is worked out once after the load.
    ShowTotal(*s);
    if (none)
        ProgramBox("Няма открити салда за избраните аналитични нива!", ui::mtInformation);
}

// Reads the items back from the grid's list, so deletions made there count in the total and in the
// distribution. A side without a list gives no items.
std::vector<OffsetItem> TfmPrisZad::Items(Side& side) {
    std::vector<OffsetItem> items;
    if (!*side.List)
        return items;
    auto& list = **side.List;
    for (list.First(); !list.Eof(); list.Next()) {
        OffsetItem item;
        for (int i = 0; i < 5; ++i)
            item.An[static_cast<std::size_t>(i)] =
                core::Trim(list.FieldByName("An" + std::to_string(i + 1)).AsString());
        item.ObDt = core::Currency::FromDouble(list.FieldByName("ObDt").AsFloat());
        // Both amounts take the value of ObDt, so the item's amount is the same whichever of the
        // two is used.
        item.ObKt = item.ObDt;
        item.Data = list.FieldByName("Data").AsDateTime();
        items.push_back(std::move(item));
    }
    // Oldest items first, and codes decide between items of the same date, compared as text from
    // the first level on. This is the order in which DistributeOffset receives them.
    std::stable_sort(items.begin(), items.end(), [](const OffsetItem& a, const OffsetItem& b) {
        return std::tie(a.Data, a.An) < std::tie(b.Data, b.An);
    });
    // The loop ends past the last row, so the cursor goes back to the first one.
    list.First();
    return items;
}

// Besides showing the sum, the caption is a source: AmountKeyPress parses it back into a number.
void TfmPrisZad::ShowTotal(Side& side) {
    core::Currency total;
    for (const auto& item : Items(side))
        total += item.ObDt;
    side.Total->SetCaption(SessionAmountText(total));
}

// ---- Amounts and distribution ----

void TfmPrisZad::AmountKeyPress(ui::Edit& amount, char32_t& key) {
    if (key != U'+')
        return;
    key = 0;
    for (auto& p : pages_)
        if (p.Amount == &amount) {
            // A plus fills in the most that both sides can cover: totals of 120.50 and 80 give 80.
            const double smaller = std::min(core::ParseAmount(p.First.Total->Caption()),
                                            core::ParseAmount(p.Second.Total->Caption()));
            amount.SetText(core::DotFloatToStr(smaller));
        }
}

void TfmPrisZad::ShowDistributionColumns(Page& page) {
    auto columns = DBG_Razpr.Columns();
    // All code columns are hidden first, since the last distribution may have used another page
    // with other levels.
    for (std::size_t i = 1; i <= 5; ++i) {
        columns[i].Visible = false;
        columns[i + 6].Visible = false;
    }
    columns[0].Title = page.FirstCaption;
    columns[6].Title = page.SecondCaption;
    for (auto [side, offset] : {std::pair{&page.First, 0}, std::pair{&page.Second, 6}}) {
        if (common::TrimmedText(*side->Account).empty())
            continue;
        for (int i = 0; i < 5; ++i) {
            const int slot = side->FirstSlot + i;
            if (!SlotEdit(slot).Visible())
                continue;
            // The offset is 0 for the first side and 6 for the second. Slot 8 of the side starting
            // at 6 has i = 2 and lands in column 6 + 1 + 2 = 9, titled with that slot's label.
            auto& c = columns[static_cast<std::size_t>(offset + 1 + i)];
            c.Visible = true;
            c.Title = SlotLabel(slot).Caption();
        }
    }
    DBG_Razpr.SetColumns(std::move(columns));
}

void TfmPrisZad::RazprBtnClick() {
    if (!CDS_Razpr)
        return;
    Page& page = ActivePageDef();
    // Emptied before the checks, so a refused amount leaves no earlier distribution behind that
    // could still be saved.
    CDS_Razpr->EmptyDataSet();
    ShowDistributionColumns(page);
    ui::Edit& amountEdit = *page.Amount;
    // Common end of each refusal: the message, then an empty amount field with the focus in it.
    const auto refuse = [&](const char* message) {
        ProgramBox(message, ui::mtError);
        amountEdit.Clear();
        SetActiveControl(&amountEdit);
    };
    if (!common::IsValidFloatText(core::Trim(amountEdit.Text()))) {
        refuse("Невалидни данни за числово поле!");
        return;
    }
    const double asked = core::ParseAmount(core::Trim(amountEdit.Text()));
    // Infinite, undefined and huge values, above 1e14 in either direction, are refused before they
    // are converted to Currency.
    if (!std::isfinite(asked) || std::fabs(asked) > 1e14) {
        refuse("Невалидни данни за числово поле!");
        return;
    }
    auto first = Items(page.First);
    auto second = Items(page.Second);
    // The totals are added up from the items themselves and not parsed from the captions.
    core::Currency firstTotal, secondTotal;
    for (const auto& i : first)
        firstTotal += i.ObDt;
    for (const auto& i : second)
        secondTotal += i.ObDt;
    const auto d =
        DistributeOffset(first, firstTotal, second, secondTotal, core::Currency::FromDouble(asked),
                         common::CurrentSession().AmountDecimals);
    // This return comes before any line is added, so the table stays empty.
    if (d.Result == OffsetDistribution::Outcome::TooLarge) {
        refuse("Сумата за разпределяне е мн. голяма!");
        return;
    }
    const std::string firstAccount = common::TrimmedText(*page.First.Account);
    const std::string secondAccount = common::TrimmedText(*page.Second.Account);
    // One row per pairing: the first side's codes go to An1 to An5, the second side's to AN1_N to
    // AN5_N, with a single sum for both.
    for (const auto& line : d.Lines) {
        CDS_Razpr->Append();
        CDS_Razpr->FieldByName("Smetka").SetAsString(firstAccount);
        CDS_Razpr->FieldByName("Smetka_N").SetAsString(secondAccount);
        for (int i = 0; i < 5; ++i) {
            const auto n = std::to_string(i + 1);
            CDS_Razpr->FieldByName("An" + n).SetAsString(line.First[static_cast<std::size_t>(i)]);
            CDS_Razpr->FieldByName("AN" + n + "_N")
                .SetAsString(line.Second[static_cast<std::size_t>(i)]);
        }
        CDS_Razpr->FieldByName("SumDt").SetAsFloat(line.Sum.ToDouble());
        CDS_Razpr->Post();
    }
    CDS_Razpr->First();
    // A partial distribution is kept; the warning only states how much of the requested amount was
    // placed.
    if (d.Short)
        ProgramBox("Разпределени са " + SessionAmountText(d.Distributed) + " от " +
                       SessionAmountText(d.Asked),
                   ui::mtWarning);
}

// ---- Header ----

bool TfmPrisZad::CheckAccountingDate() {
    const std::string text = common::TrimmedText(MaskEdit2);
    if (const std::string refusal = documents::CheckAccountingDate(text); !refusal.empty()) {
        ProgramBox(refusal, ui::mtWarning);
        SetActiveControl(&MaskEdit2);
        return false;
    }
    // A true result means the text is not a valid date.
    if (common::CheckValueType(text, 'D', true)) {
        MaskEdit2.Clear();
        SetActiveControl(&MaskEdit2);
        return false;
    }
    const auto& s = common::CurrentSession();
    const auto date = core::TryStrToDate(text);
    // Both ends of the work period are allowed; a date equal to its start or end passes.
    if (!date || *date < s.WorkPeriodStart || *date > s.WorkPeriodEnd) {
        ProgramBox("Неразрешен счетоводен период", ui::mtWarning);
        MaskEdit2.Clear();
        SetActiveControl(&MaskEdit2);
        return false;
    }
    return true;
}

void TfmPrisZad::MaskEdit2Exit() {
    CheckAccountingDate();
}

void TfmPrisZad::MaskEdit1Exit() {
    const std::string text = common::TrimmedText(MaskEdit1);
    // A masked field without digits counts as empty, so the document date may be left out.
    if (std::none_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return;
    if (common::CheckValueType(text, 'D', true)) {
        MaskEdit1.Clear();
        SetActiveControl(&MaskEdit1);
        return;
    }
    const auto doc = core::TryStrToDate(text);
    // Either date may be missing here; both are passed on as optional values and CheckDocumentDate
    // decides.
    const auto sch = core::TryStrToDate(common::TrimmedText(MaskEdit2));
    if (const std::string refusal = documents::CheckDocumentDate(doc, sch); !refusal.empty()) {
        ProgramBox(refusal, ui::mtWarning);
        MaskEdit1.Clear();
        SetActiveControl(&MaskEdit1);
    }
}

void TfmPrisZad::DateKeyPress(ui::MaskEdit& field, char32_t& key) {
    if (key != U'+')
        return;
    key = 0;
    field.SetText(core::FormatDateTime("dd.mm.yyyy", core::Date()));
}

void TfmPrisZad::SpeedButton1Click() {
    // After a pick the focus moves on to the document number; otherwise it returns to the date.
    if (common::PickDate(MaskEdit2))
        SetActiveControl(&Edit2);
    else
        SetActiveControl(&MaskEdit2);
}

void TfmPrisZad::SpeedButton2Click() {
    // The focus is set first so that SelectNext moves on from the document date.
    SetActiveControl(&MaskEdit1);
    if (common::PickDate(MaskEdit1))
        SelectNext();
}

// ---- Save, reversal, exit ----

void TfmPrisZad::ZapisBtnClick() {
    if (!CDS_Razpr || CDS_Razpr->IsEmpty()) {
        ProgramBox("Няма  данни", ui::mtWarning);
        SetActiveControl(&PageControl1);
        return;
    }
    // The date is checked again, since the save may come without the field having been left. The
    // flag keeps the check's focus change from setting off exit handlers.
    inHandler_ = true;
    const bool dateOk = CheckAccountingDate();
    inHandler_ = false;
    if (!dateOk)
        return;
    const Page& page = ActivePageDef();
    // A number is drawn only when the field is empty and only after the checks above, so a refused
    // save does not ask for one.
    if (common::TrimmedText(Edit2).empty())
        Edit2.SetText(std::to_string(common::GetNextDocNumber("PrispZad", false)));
    std::vector<OffsetLine> lines;
    for (CDS_Razpr->First(); !CDS_Razpr->Eof(); CDS_Razpr->Next()) {
        OffsetLine l;
        for (int i = 0; i < 5; ++i) {
            const auto n = std::to_string(i + 1);
            l.First[static_cast<std::size_t>(i)] =
                core::Trim(CDS_Razpr->FieldByName("An" + n).AsString());
            l.Second[static_cast<std::size_t>(i)] =
                core::Trim(CDS_Razpr->FieldByName("AN" + n + "_N").AsString());
        }
        l.Sum = core::Currency::FromDouble(CDS_Razpr->FieldByName("SumDt").AsFloat());
        lines.push_back(std::move(l));
    }
    std::unique_ptr<data::MemTable> records;
    std::unique_ptr<data::MemoryStream> stream;
    if (!data::CreateDocumentRecordSet(records, stream))
        return;
    const std::string schText = common::TrimmedText(MaskEdit2);
    const auto head =
        OffsettingHeadRow(schText, common::TrimmedText(Edit2), common::TrimmedText(MaskEdit1));
    // The head goes in as record 1, ahead of the postings, which carry the numbers
    // OffsettingPostingRows gives them.
    records->AppendRecord({std::int64_t{1}, std::int64_t{head.TipRec()}, head.Sud()});
    for (const auto& [no, row] :
         OffsettingPostingRows(page.Tag, common::TrimmedText(*page.First.Account),
                               common::TrimmedText(*page.Second.Account), lines))
        records->AppendRecord({no, std::int64_t{row.TipRec()}, row.Sud()});
    // The stream's size is needed by the save call, so the records are written out first.
    const std::int64_t size = data::SaveClientDataSetToStream(records, *stream, true);
    auto& s = common::CurrentSession();
    std::int64_t sar1 = 0, sar2 = 0;
    if (!documents::SaveDocumentViaServer(*stream, s.CurrentUserNo, Tag(), size, sar1, sar2, 0,
                                          core::DateTime(), 0, 0, nullptr, 0, false, 0,
                                          core::DateTime()))
        return; // the refusal was shown; the window keeps its data
    s.Sar1 = sar1;
    s.Sar2 = sar2;
    // The date and the kind are copied to locals because Close leads to the form being freed; the
    // code after it uses no member.
    const core::DateTime schDate = core::TryStrToDate(schText).value_or(core::DateTime());
    const int ned = Tag();
    // Must come before Close: the distribution still holds its rows, and the check set up in
    // BindEvents would take them for unsaved work.
    ForgetTypedWork();
    Close();
    documents::AfterDocumentSaved(true, "", "", schDate, ned, sar1, sar2, "");
    // Posted and not called directly, so the main form handles it after this handler has returned;
    // without a main form it is left out.
    if (ui::Form* main = ui::App().MainForm())
        ui::App().PostMessage(*main, kReopenMessage, kReopenGroup, ned);
}

void TfmPrisZad::StornoBtnClick() {
    // Works by document kind alone and takes nothing from the window's fields.
    documents::StornoDocument(kOffsettingDoc, false, 0, 0, 0, 0, core::DateTime());
}

void TfmPrisZad::IzhodBtnClick() {
    Close();
}

// ---- Opening ----

ui::Form& OpenOffsettingWindow(ui::Component* owner) {
    // Without an owner the caller receives a released form and has to dispose of it.
    if (owner == nullptr)
        return *ui::MakeForm<TfmPrisZad>().release();
    auto& f = ui::CreateForm<TfmPrisZad>(*owner);
    f.SetFormStyle(ui::FormStyle::MDIChild);
    return f;
}

void RegisterOffsettingWindow() {
    features::RegisterFeatureForm("TfmPrisZad",
                                  [](ui::Component* owner, features::FeatureCall&) -> ui::Form& {
                                      return OpenOffsettingWindow(owner);
                                  });
}

} // namespace ledger
