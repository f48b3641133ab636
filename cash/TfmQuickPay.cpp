// The quick payment window: header, the two pages with their accounts and analytic levels, the
// invoice lists from the balances, the spreading of the payments and the save.
#include "cash/TfmQuickPay.h"

#include <cmath>
#include <exception>

#include "cash/CashDocumentSend.h"
#include "cash/OpenItemPicks.h"
#include "cash/PostedInvoiceRecords.h"
#include "cash/QuickPaymentLists.h"
#include "cash/SessionMasks.h"
#include "common/AccountPickers.h"
#include "common/ClientSession.h"
#include "common/DocumentNumbers.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/NumberHelpers.h"
#include "common/PeriodCheck.h"
#include "common/ServerAccess.h"
#include "common/ServerTableSource.h"
#include "common/TCalendar_Frm.h"
#include "documents/DocumentDateCheck.h"
#include "documents/StornoDocument.h"
#include "documents/TypedWork.h"
#include "features/FeatureRegistry.h"
#include "ledger/OpenItemFetch.h"
#include "ledger/posting/DocumentDates.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/Currency.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/Application.h"
#include "platform/ui/FrontEnd.h"
#include "platform/ui/Keys.h"
#include "platform/ui/RowLayout.h"
#include "server/TServerMethods1Client.h"

namespace cash {

namespace {

// Settles invoices of customers and suppliers from one window with a page for each. Leaving an
// account field reads the chart and opens the level fields the account needs; leaving the
// counterparty field fetches the balances and fills that page's invoice list. An amount typed
// under a list is spread over its rows, and the save turns the header and both lists into one
// record set that is sent as a document. FormCreate makes the lists tb_ and tbDost_, on which the
// grids, totals, spreading and save all depend. In the ten level fields the customer page has
// offset 0 and the supplier page offset 5.
constexpr const char* kQuickPayCaption = "PELVA '98";
constexpr const char* kQuickPayNoData =
    "Няма  данни за справката!\r\n(отговарящи на посочените критерии)";
constexpr int kQuickPayNed = 7080;

std::string QuickPayAmount(double v) {
    return core::FormatFloat(SessionAmountMask(), v);
}

// A date counts as blank when it has no digit at all, so separators or mask blanks left in the
// field are not taken for a value. A single typed digit is enough to send the text through the
// date checks.
bool QuickPayBlankDate(const ui::Edit& e) {
    return e.Text().find_first_of("0123456789") == std::string::npos;
}

// The chart's row of the account: name, level count and level kinds; nullopt when unknown.
struct ChartRow {
    std::string Text;
    int Levels = 0;
    std::array<std::string, 5> Kinds;
};

std::optional<ChartRow> ChartAccount(const std::string& account) {
    std::string res;
    if (!common::KartNoToName("FBDATA", "MS", "MS_Text,MS_Levels,MS_L1,MS_L2,MS_L3,MS_L4,MS_L5",
                              account, res, true))
        return std::nullopt;
    // The answer holds the requested columns in one string, parted by zero characters: name, level
    // count, then the five kinds. Resizing to seven keeps the indexes below valid when fewer parts
    // come back; the absent ones read as empty text.
    auto f = core::Split(res, '\0');
    f.resize(7);
    ChartRow row;
    row.Text = f[0];
    // A level count that cannot be read becomes 0, so the account is still accepted but opens no
    // level fields.
    row.Levels = static_cast<int>(core::ParseAmountDef(f[1], 0));
    for (std::size_t i = 0; i < 5; ++i)
        row.Kinds[i] = core::Trim(f[i + 2]);
    return row;
}

// The caption and catalogue of an analytic level kind.
std::optional<std::pair<std::string, std::string>> LevelKind(const std::string& id) {
    std::string res;
    if (!common::KartNoToName("FBDATA", "MA", "MA_Text,MA_Mas", id, res, true))
        return std::nullopt;
    auto f = core::Split(res, '\0');
    f.resize(2);
    // A kind with a blank caption is treated as unknown, which keeps the callers from showing a
    // field without a name. The catalogue name may still be empty; the counterparty's name is then
    // not looked up.
    if (core::Trim(f[0]).empty())
        return std::nullopt;
    return std::pair{f[0], core::Trim(f[1])};
}

std::string CatalogueName(const std::string& table, const std::string& code) {
    std::string name;
    if (table.empty() || code.empty())
        return {};
    // The name is for display, so an ordinary failure gives an empty text and the entry goes on.
    // ScriptError is passed to the caller; its handler has to stay ahead of the general one
    // because handlers are tried in order.
    try {
        common::KartNoToName("DBKart", table, "Text_Text", code, name, true);
    } catch (const ui::ScriptError&) {
        throw;
    } catch (const std::exception&) {
        return {};
    }
    return name;
}

} // namespace

TfmQuickPay::TfmQuickPay(ui::Component* owner) : ui::Form(owner, "fmQuickPay") {
    SetTag(kQuickPayNed);
    SetCaption("Бързо плащане на задължения");
    // The controls are built before the events are bound, since BindEvents walks the EEE array
    // that BuildControls fills.
    BuildControls();
    BindEvents();
    OnCreate = [this](ui::Component&) { FormCreate(); };
    OnShow = [this](ui::Component&) { FormShow(); };
}

TfmQuickPay::~TfmQuickPay() = default;

void TfmQuickPay::BuildControls() {
    SetBounds(10, 10, 760, 560);
    SetKeyPreview(true);
    SetPosition(ui::FormPosition::ScreenCenter);
    auto date = [](ui::MaskEdit& e, int x, int y) {
        e.SetBounds(x, y, 90, 22);
        e.SetEditMask("!99/99/9999;0;_");
        e.SetMaxLength(10);
    };
    ui::PlaceCaption(Label1, "Счетоводна дата", 8, 12, 110, 18);
    date(MaskEdit2, 120, 10);
    SpeedButton2.SetBounds(212, 10, 22, 22);
    ui::PlaceCaption(Label2, "N документ", 250, 12, 80, 18);
    Edit2.SetBounds(334, 10, 110, 22);
    Edit2.SetMaxLength(20);
    ui::PlaceCaption(Label3, "Дата", 460, 12, 40, 18);
    date(MaskEdit1, 504, 10);
    SpeedButton1.SetBounds(596, 10, 22, 22);
    PageControl1.SetBounds(4, 40, 750, 440);
    TabSheet1.SetCaption("Клиенти");
    TabSheet1.SetTag(0);
    TabSheet2.SetCaption("Доставчици");
    TabSheet2.SetTag(5);

    // The order in both arrays carries meaning: indexes 0 to 4 are the customer page's levels and
    // 5 to 9 the supplier page's. smEExit, REDDBLCLICK and the save all compute their index from
    // it.
    LLL = {&L1, &L2, &L3, &L4, &L5, &L6, &L7, &L8, &L9, &L10};
    EEE = {&Zip1, &Zip2, &Zip3, &Zip4, &Zip5, &Zip6, &Zip7, &Zip8, &Zip9, &Zip10};
    for (int page = 0; page < 2; ++page) {
        ui::Label& cap = page == 0 ? LDt : LKt2;
        ui::PlaceCaption(cap, page == 0 ? "Dt" : "Kt", 8, 6, 30, 18);
        ui::PlaceCaption(page == 0 ? Label4 : Label10, "Сметка", 8, 28, 60, 18);
        (page == 0 ? smE : smEKt).SetBounds(70, 26, 80, 22);
        (page == 0 ? smL : SmLKt).SetBounds(156, 28, 220, 18);
        for (int i = 0; i < 5; ++i) {
            // For page 1 and i = 2 this gives 7, that is L8 and Zip8, with the label placed at
            // height 54 + 52 = 106.
            const std::size_t k = static_cast<std::size_t>(page * 5 + i);
            LLL[k]->SetBounds(8, 54 + i * 26, 120, 18);
            EEE[k]->SetBounds(130, 52 + i * 26, 100, 22);
            // The level fields start hidden and are opened by smEExit once the account is known.
            // Visibility matters beyond the screen, because the save takes codes from visible
            // fields only.
            LLL[k]->SetVisible(false);
            EEE[k]->SetVisible(false);
        }
        ui::PlaceCaption(page == 0 ? LKt : LDt2, page == 0 ? "Kt" : "Dt", 390, 6, 30, 18);
        ui::PlaceCaption(page == 0 ? Label5 : Label11, "Сметка", 390, 28, 60, 18);
        (page == 0 ? Edit1 : Edit11).SetBounds(452, 26, 80, 22);
        (page == 0 ? Label8 : Label20).SetBounds(538, 28, 200, 18);
        (page == 0 ? kLL : Label21).SetBounds(390, 56, 60, 18);
        (page == 0 ? KlEdit : DostEdit).SetBounds(452, 54, 80, 22);
        (page == 0 ? Label9 : Label19).SetBounds(538, 56, 200, 18);
        ui::DBGrid& grid = page == 0 ? GRD : DBGrid2;
        grid.SetBounds(8, 190, 730, 180);
        ui::PlaceCaption(page == 0 ? Label6 : Label12, "Сума за плащане", 8, 384, 120, 18);
        (page == 0 ? SumaE : SumaDostE).SetBounds(130, 382, 110, 22);
        ui::PlaceCaption(page == 0 ? Label7 : Label13, "СУМА:", 500, 384, 60, 18);
        (page == 0 ? SumaL : SumaDostL).SetBounds(560, 384, 120, 18);
    }
    // The customer code and the third level stay hidden until Edit1Exit finds that the account has
    // such levels.
    kLL.SetVisible(false);
    KlEdit.SetVisible(false);
    An3Cap.SetBounds(390, 82, 60, 18);
    AN3.SetBounds(452, 80, 80, 22);
    An3Cap.SetVisible(false);
    AN3.SetVisible(false);
    CB_Filtyr.SetCaption("Филтър");
    CB_Filtyr.SetHint("Филтър по начин на плащане");
    CB_Filtyr.SetBounds(390, 110, 80, 22);
    Edit3.SetBounds(476, 108, 60, 22);
    Label15.SetBounds(542, 110, 200, 18);
    Edit3.SetVisible(false);
    Label15.SetVisible(false);
    GRD.SetReadOnly(true);
    GRD.SetColumns({{"Klient", "Клиент"},
                    {"Fakt", "№ фактура"},
                    {"OtData", "От дата"},
                    {"Suma", "Сума"},
                    {"Plateno", "Платено"}});
    // The supplier grid locks just the invoice number, so the grid itself lets amounts be typed
    // into the rows. The customer grid above is read-only as a whole, and its payments come from
    // the amount field.
    ui::DBGridColumn fakt{"Fakt", "№ фактура"};
    fakt.ReadOnly = true;
    DBGrid2.SetColumns({fakt, {"Suma", "Сума"}, {"Plateno", "Платено"}});
    BitBtn1.SetCaption("Запис");
    BitBtn1.SetBounds(440, 490, 100, 30);
    SpeedButton4.SetCaption("Сторно");
    SpeedButton4.SetBounds(546, 490, 100, 30);
    SpeedButton3.SetCaption("Изход");
    SpeedButton3.SetBounds(652, 490, 100, 30);
}

void TfmQuickPay::BindEvents() {
    documents::AskBeforeDroppingWork(*this, [this] {
        const auto paid = [](data::MemTable* list) {
            // The lists do not exist before FormCreate has run, so a missing or inactive list
            // counts as holding no payment.
            if (list == nullptr || !list->Active())
                return false;
            // The row number is put back after the search, so that asking whether work would be
            // lost does not move the row the user stands on.
            const int mark = list->RecNo();
            const bool any = AnyPayment(*list);
            list->SetRecNo(mark);
            return any;
        };
        return paid(tb_.get()) || paid(tbDost_.get());
    });
    OnKeyPress = [](ui::Component& sender, char32_t& key) { common::EnterAsTab(sender, key); };
    MaskEdit2.OnExit = [this](ui::Component&) { MaskEdit2Exit(); };
    MaskEdit1.OnExit = [this](ui::Component&) { MaskEdit1Exit(); };
    for (ui::MaskEdit* d : {&MaskEdit2, &MaskEdit1})
        d->OnKeyPress = [](ui::Component& sender, char32_t& key) {
            // Plus is a shortcut for today's date. Other keys leave this handler untouched.
            if (key != U'+')
                return;
            if (auto* e = dynamic_cast<ui::Edit*>(&sender))
                e->SetText(core::FormatDateTime("dd.mm.yyyy", core::DateOf(core::Now())));
            // The key is turned into Enter for the call, so the focus moves on as after a typed
            // date, and is then cleared so that the plus sign does not land in the field.
            key = U'\r';
            common::EnterAsTab(sender, key);
            key = 0;
        };
    // The calendars: after a choice the focus moves on to the number or the first account.
    SpeedButton2.OnClick = [this](ui::Component&) {
        SetActiveControl(common::PickDate(MaskEdit2) ? static_cast<ui::Control*>(&Edit2)
                                                     : &MaskEdit2);
    };
    SpeedButton1.OnClick = [this](ui::Component&) {
        SetActiveControl(common::PickDate(MaskEdit1) ? static_cast<ui::Control*>(&smE)
                                                     : &MaskEdit1);
    };
    Edit2.OnExit = [this](ui::Component&) { Edit2Exit(); };
    smE.OnExit = [this](ui::Component&) { smEExit(0); };
    smEKt.OnExit = [this](ui::Component&) { smEExit(5); };
    Edit1.OnExit = [this](ui::Component&) { Edit1Exit(); };
    Edit11.OnExit = [this](ui::Component&) { Edit11Exit(); };
    // The four account fields share one handler, which tells them apart by address. The pointer is
    // captured by value because the handlers run after the loop variable is gone.
    for (ui::Edit* e : {&smE, &Edit1, &smEKt, &Edit11}) {
        e->OnDblClick = [this, e](ui::Component&) { AccountDblClick(*e); };
        e->OnKeyUp = [this, e](ui::Component&, int& key, ui::ShiftState) {
            if (key == ui::VK_F10) {
                key = 0;
                AccountDblClick(*e);
            }
        };
    }
    KlEdit.OnExit = [this](ui::Component&) { KlEditExit(); };
    // Both fields narrow the same balance request, so leaving either one reloads the customer
    // list.
    AN3.OnExit = [this](ui::Component&) { KlEditExit(); };
    DostEdit.OnEnter = [this](ui::Component&) { DostEditEnter(); };
    DostEdit.OnChange = [this](ui::Component&) {
        // The comparison is with the code remembered in KDs, so an edit that is undone does not
        // count: with KDs "120", typing "1205" sets the flag and deleting the 5 clears it again.
        IsDostChanged = core::Trim(DostEdit.Text()) != KDs;
    };
    DostEdit.OnExit = [this](ui::Component&) { DostEditExit(); };
    for (ui::Edit* e : {&KlEdit, &AN3, &DostEdit}) {
        e->OnDblClick = [this, e](ui::Component&) { CounterpartyDblClick(*e); };
        e->OnKeyUp = [this, e](ui::Component&, int& key, ui::ShiftState) {
            if (key == ui::VK_F10) {
                key = 0;
                CounterpartyDblClick(*e);
            } else if (key == ui::VK_F9) {
                key = 0;
                CounterpartyOpenItems(*e);
            }
        };
    }
    // Positions run from 1 to 10 while the array starts at 0, hence p - 1 here and again inside
    // REDDBLCLICK.
    for (int p = 1; p <= 10; ++p) {
        ui::Edit* e = EEE[static_cast<std::size_t>(p - 1)];
        e->OnDblClick = [this, p](ui::Component&) { REDDBLCLICK(p); };
        e->OnKeyUp = [this, p](ui::Component&, int& key, ui::ShiftState) {
            if (key == ui::VK_F10) {
                key = 0;
                REDDBLCLICK(p);
            }
        };
    }
    Edit3.OnDblClick = [this](ui::Component&) { Edit3DblClick(); };
    Edit3.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) {
        if (key == ui::VK_F10) {
            key = 0;
            Edit3DblClick();
        }
    };
    Edit3.OnExit = [this](ui::Component&) { Edit3Exit(); };
    CB_Filtyr.OnClick = [this](ui::Component&) { CB_FiltyrClick(); };
    SumaE.OnExit = [this](ui::Component&) { SumaEExit(false); };
    SumaDostE.OnExit = [this](ui::Component&) { SumaEExit(true); };
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
    SpeedButton4.OnClick = [this](ui::Component&) { SpeedButton4Click(); };
    SpeedButton3.OnClick = [this](ui::Component&) { SpeedButton3Click(); };
}

// Shows the message, then moves the focus to the field concerned. The result is false in every
// case, so that a check can warn and refuse in one return statement.
bool TfmQuickPay::Warn(const std::string& text, ui::Control& focus, ui::MsgDlgType type) {
    ui::ShowMessageDialog(text, type, kQuickPayCaption, {ui::mbOK});
    SetActiveControl(&focus);
    return false;
}

void TfmQuickPay::FormCreate() {
    for (auto* list : {&tb_, &tbDost_}) {
        // The address of the pointer decides which list is being made, and with it the server
        // table to borrow and the preparation below.
        const bool customers = list == &tb_;
        bool borrowed = false;
        try {
            borrowed =
                common::BorrowServerTable(*list, customers ? "SFakturi2" : "SFakturi", true, 0) &&
                *list;
        } catch (const ui::ScriptError&) {
            throw;
        } catch (const std::exception&) {
            borrowed = false;
        }
        // After a failed borrowing an empty table takes the place of the list. The pointers are
        // therefore set in either case, which the code below and the later fills, totals and save
        // rely on, as they use them without a null check.
        if (!borrowed) {
            ui::ShowPlainMessage("Borrow error");
            *list = std::make_unique<data::MemTable>();
        }
        if (customers)
            PrepareCustomerInvoiceList(**list);
        else
            PrepareSupplierInvoiceList(**list);
    }
    // Deleting a row changes what is left to pay, so the total is refreshed at once; the amount
    // check reads that total.
    tb_->AfterDelete = [this](data::DataSet&) { ShowTotal(false); };
    tbDost_->AfterDelete = [this](data::DataSet&) { ShowTotal(true); };
    GRD.SetDataSet(tb_.get());
    DBGrid2.SetDataSet(tbDost_.get());
}

void TfmQuickPay::FormShow() {
    PageControl1.SetActivePage(&TabSheet1);
    SumaL.SetCaption(QuickPayAmount(0));
    SumaDostL.SetCaption(QuickPayAmount(0));
    // The amounts of the lists in the amount mask.
    for (ui::DBGrid* grid : {&GRD, &DBGrid2}) {
        // This is a copy of the columns, so the mask reaches the grid only through the SetColumns
        // call after the loop.
        auto columns = grid->Columns();
        for (auto& c : columns)
            if (c.FieldName == "Suma" || c.FieldName == "Plateno")
                c.DisplayFormat = SessionAmountMask();
        grid->SetColumns(columns);
    }
}

void TfmQuickPay::MaskEdit2Exit() {
    // An empty text from the check means the date is accepted. A date refused here stays in the
    // field for correction, while one that fails the period check below is removed.
    if (const std::string refusal = documents::CheckAccountingDate(MaskEdit2.Text());
        !refusal.empty()) {
        Warn(refusal, MaskEdit2, ui::mtWarning);
        return;
    }
    int period = 0;
    if (!common::CheckAccountingPeriod(core::Trim(MaskEdit2.Text()), period, false)) {
        MaskEdit2.SetText("");
        SetActiveControl(&MaskEdit2);
    }
}

void TfmQuickPay::MaskEdit1Exit() {
    // The document date may be left blank; the save then uses the accounting date in its place.
    if (QuickPayBlankDate(MaskEdit1))
        return;
    const auto doc = ledger::ParseDocumentDate(core::Trim(MaskEdit1.Text()));
    if (!doc) {
        MaskEdit1.SetText("");
        Warn("Некоректно въведена дата", MaskEdit1, ui::mtWarning);
        return;
    }
    // The accounting date may itself be absent or unreadable, and then goes into the check as an
    // empty optional.
    const auto sch = ledger::ParseDocumentDate(core::Trim(MaskEdit2.Text()));
    if (const std::string refusal = documents::CheckDocumentDate(doc, sch); !refusal.empty()) {
        MaskEdit1.SetText("");
        Warn(refusal, MaskEdit1, ui::mtWarning);
    }
}

void TfmQuickPay::Edit2Exit() {
    const std::string number = core::Trim(Edit2.Text());
    // An empty number passes, because the save draws the next one. A number already taken is just
    // reported here and stays in the field; BitBtn1Click repeats the check and stops the save.
    if (number.empty())
        return;
    const auto sch = ledger::ParseDocumentDate(core::Trim(MaskEdit2.Text()));
    // Numbers are looked up within the year of the accounting date. Without a readable date the
    // year is passed as empty text.
    const std::string year = sch ? std::to_string(core::DecodeDate(*sch).year) : std::string();
    if (common::DocNumberExists("MQuickPay", number, "DBSys", year))
        Warn("Съществува документ с номер ", Edit2, ui::mtWarning);
}

// Takes a position from 1 to 10. Text and tag are cleared along with the visibility, so that
// neither a code nor a level kind of the former account stays behind in the hidden field.
void TfmQuickPay::HideAnalyticLevel(int index) {
    ui::Label* l = LLL[static_cast<std::size_t>(index - 1)];
    ui::Edit* e = EEE[static_cast<std::size_t>(index - 1)];
    l->SetCaption("");
    l->SetVisible(false);
    e->SetText("");
    e->SetVisible(false);
    e->SetTag(0);
}

void TfmQuickPay::ShowAnalyticLevel(int index, const std::string& caption, int levelId) {
    ui::Label* l = LLL[static_cast<std::size_t>(index - 1)];
    ui::Edit* e = EEE[static_cast<std::size_t>(index - 1)];
    l->SetCaption(caption);
    l->SetVisible(true);
    e->SetText("");
    e->SetVisible(true);
    // The tag keeps the id of the level kind, from which REDDBLCLICK later finds out how the code
    // is picked.
    e->SetTag(levelId);
}

void TfmQuickPay::smEExit(int offset) {
    ui::Edit& field = offset == 0 ? smE : smEKt;
    ui::Label& name = offset == 0 ? smL : SmLKt;
    // All five levels of the page are closed before the account is even read. Leaving the account
    // field a second time therefore empties the codes typed below it, although the account is the
    // same.
    for (int i = 1; i <= 5; ++i)
        HideAnalyticLevel(offset + i);
    const std::string account = core::Trim(field.Text());
    if (account.empty()) {
        name.SetCaption("");
        name.SetVisible(false);
        return;
    }
    const auto row = ChartAccount(account);
    if (!row) {
        field.SetText("");
        smL.SetCaption("");
        SmLKt.SetCaption("");
        Warn("Не съществува такава сметка!", field, ui::mtError);
        return;
    }
    name.SetCaption(row->Text);
    name.SetVisible(!row->Text.empty());
    for (int i = 1; i <= 5; ++i) {
        // An account with three levels passes for i = 1 to 3 and skips 4 and 5. A level whose kind
        // is not known stays hidden, so the open fields need not follow each other without a gap.
        if (row->Levels < i)
            continue;
        const auto kind = LevelKind(row->Kinds[static_cast<std::size_t>(i - 1)]);
        if (kind)
            ShowAnalyticLevel(
                offset + i, kind->first,
                core::TryStrToInt(row->Kinds[static_cast<std::size_t>(i - 1)]).value_or(0));
    }
    // The offset is also the index of the page's first level: 0 is Zip1 and 5 is Zip6. The focus
    // is moved there only when that level was opened.
    if (EEE[static_cast<std::size_t>(offset)]->Visible())
        SetActiveControl(EEE[static_cast<std::size_t>(offset)]);
}

void TfmQuickPay::Edit1Exit() {
    KlEdit.SetVisible(false);
    kLL.SetVisible(false);
    An3Cap.SetVisible(false);
    AN3.SetVisible(false);
    const std::string account = core::Trim(Edit1.Text());
    if (account.empty())
        return;
    const auto row = ChartAccount(account);
    if (!row) {
        Label8.SetCaption("");
        Edit1.SetText("");
        Warn("Не съществува такава сметка!", Edit1, ui::mtError);
        return;
    }
    Label8.SetCaption(row->Text);
    kLL.SetCaption("");
    // The catalogue of the former account is dropped first; otherwise KlEditExit could look up the
    // new code in the wrong table.
    Masiv.clear();
    // The counterparty field needs an account with at least two levels; with one level none is
    // shown. Its caption and catalogue come from the first level kind.
    if (row->Levels > 1) {
        if (const auto kind = LevelKind(row->Kinds[0])) {
            kLL.SetCaption(kind->first);
            Masiv = kind->second;
        }
    }
    // The third level has index 2 in Kinds. It is offered beside the counterparty as a further
    // limit on the balances.
    if (row->Levels > 2)
        if (const auto kind = LevelKind(row->Kinds[2])) {
            An3Cap.SetCaption(kind->first);
            An3Cap.SetVisible(true);
            AN3.SetVisible(true);
        }
    // The caption serves as the flag: it was emptied above and has text again only if a first
    // level kind was found.
    const bool shown = !kLL.Caption().empty();
    kLL.SetVisible(shown);
    KlEdit.SetVisible(shown);
    if (shown)
        SetActiveControl(&KlEdit);
}

// Does for the supplier page what Edit1Exit does for the customer page, but opens no third level;
// DostEditExit accordingly asks for balances with that level empty.
void TfmQuickPay::Edit11Exit() {
    DostEdit.SetVisible(false);
    Label21.SetVisible(false);
    const std::string account = core::Trim(Edit11.Text());
    if (account.empty())
        return;
    const auto row = ChartAccount(account);
    if (!row) {
        Label20.SetCaption("");
        Edit11.SetText("");
        Warn("Не съществува такава сметка!", Edit11, ui::mtError);
        return;
    }
    Label20.SetCaption(row->Text);
    Label21.SetCaption("");
    MasivDost.clear();
    if (row->Levels > 1)
        if (const auto kind = LevelKind(row->Kinds[0])) {
            Label21.SetCaption(kind->first);
            MasivDost = kind->second;
        }
    const bool shown = !Label21.Caption().empty();
    Label21.SetVisible(shown);
    DostEdit.SetVisible(shown);
    if (shown)
        SetActiveControl(&DostEdit);
}

// Returns the account's balances, unpacked into a table that the caller owns. Null means the
// request failed and the user has already been told, so the callers simply leave and their current
// list stays as it was.
std::unique_ptr<data::MemTable> TfmQuickPay::BalanceRows(const std::string& account,
                                                         const std::string& counterparty,
                                                         const std::string& an3) {
    const auto sch = ledger::ParseDocumentDate(core::Trim(MaskEdit2.Text()));
    // The year comes from the accounting date; the session's work year stands in when the date
    // cannot be read.
    const int year = sch ? core::DecodeDate(*sch).year : common::CurrentSession().WorkYear;
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    std::unique_ptr<data::MemTable> rows;
    bool ok = false;
    try {
        // The conditions are tested from left to right, so the stream is unpacked only after the
        // server has reported success and a stream has arrived. A failure at any step ends in the
        // same message.
        ok = common::ConnectedServer().Get12SaldaForSmetka(year, account, counterparty, "", an3, "",
                                                           "", stream, size, idx, false, false,
                                                           "") &&
             stream && data::StreamToClientDataSet(stream, rows, size, idx, true, 65536, 3) && rows;
    } catch (const ui::ScriptError&) {
        throw;
    } catch (const std::exception&) {
        ok = false;
    }
    if (!ok) {
        ui::ShowPlainMessage(kQuickPayNoData);
        return nullptr;
    }
    return rows;
}

// The caption is more than display: SumaEExit reads it back as the upper limit for a payment. It
// has to be refreshed whenever a list is refilled or loses a row.
void TfmQuickPay::ShowTotal(bool suppliers) {
    data::MemTable& list = suppliers ? *tbDost_ : *tb_;
    (suppliers ? SumaDostL : SumaL).SetCaption(QuickPayAmount(InvoiceListTotal(list)));
}

void TfmQuickPay::KlEditExit() {
    const std::string account = core::Trim(Edit1.Text());
    if (account.empty())
        return;
    if (!Masiv.empty()) {
        Label9.SetCaption(CatalogueName(Masiv, core::Trim(KlEdit.Text())));
        Label9.SetVisible(!Label9.Caption().empty());
    }
    const auto sch = ledger::ParseDocumentDate(core::Trim(MaskEdit2.Text()));
    // Without a readable date month 12 is used, next to the work year that BalanceRows falls back
    // on.
    const int month = sch ? core::DecodeDate(*sch).month : 12;
    auto rows = BalanceRows(account, core::Trim(KlEdit.Text()), core::Trim(AN3.Text()));
    if (!rows)
        return;
    // The page in front and the filter are read once, before the fill, and captured by value, so
    // all rows of one load are looked up in the same way.
    const bool suppliersInFront = PageControl1.ActivePage() == &TabSheet2;
    const bool filtered = CB_Filtyr.Checked();
    // Gives the payment method and date of one invoice, or nullopt when no record of it is found.
    // The fill calls it back with the invoice number.
    const InvoiceFactsLookup lookup =
        [suppliersInFront, filtered](const std::string& invoice) -> std::optional<InvoiceFacts> {
        if (!suppliersInFront) {
            // The sales register keeps no payment method: a filtered list reads it from the
            // posted invoice's header.
            const auto sale = SalesInvoiceRecord(invoice, filtered);
            if (!sale)
                return std::nullopt;
            return InvoiceFacts{sale->NachPl, sale->OtData};
        }
        std::unique_ptr<data::MemTable> found;
        // The number travels as a parameter and is not joined into the statement, so a quote in it
        // stays data. A failed query and an empty result both count as not found.
        if (!common::ServerSqlTable("SELECT NachPl, OtData FROM DBSys.F_Dost WHERE NDoc = :n",
                                    {{"n", invoice}}, 1, found) ||
            !found || found->IsEmpty())
            return std::nullopt;
        found->First();
        return InvoiceFacts{found->FieldByName("NachPl").AsString(),
                            found->FieldByName("OtData").AsString()};
    };
    // No filter and an empty filter differ: an unticked box passes nullopt, while a ticked box
    // with a blank code passes an empty text.
    const std::optional<std::string> method =
        CB_Filtyr.Checked() ? std::optional<std::string>(core::Trim(Edit3.Text())) : std::nullopt;
    FillCustomerInvoices(*rows, month, SessionAmountMask(), method, lookup, *tb_);
    ShowTotal(false);
}

// Remembers the code on entry as the point of comparison for OnChange and DostEditExit.
void TfmQuickPay::DostEditEnter() {
    KDs = core::Trim(DostEdit.Text());
    IsDostChanged = false;
}

void TfmQuickPay::DostEditExit() {
    // Leaving the field unchanged asks the server for nothing and keeps the list, with any
    // payments already spread over it. The direct comparison also catches a code put in by a pick
    // list, whether or not OnChange has run.
    if (!IsDostChanged && core::Trim(DostEdit.Text()) == KDs)
        return;
    const std::string account = core::Trim(Edit11.Text());
    if (account.empty())
        return;
    if (!MasivDost.empty()) {
        Label19.SetCaption(CatalogueName(MasivDost, core::Trim(DostEdit.Text())));
        Label19.SetVisible(!Label19.Caption().empty());
    }
    const auto sch = ledger::ParseDocumentDate(core::Trim(MaskEdit2.Text()));
    const int month = sch ? core::DecodeDate(*sch).month : 12;
    auto rows = BalanceRows(account, core::Trim(DostEdit.Text()), "");
    if (!rows)
        return;
    FillSupplierInvoices(*rows, month, SessionAmountMask(), *tbDost_);
    // The loaded code becomes the new point of comparison. After a pick, which calls this method
    // directly, really leaving the field does not load the list a second time.
    KDs = core::Trim(DostEdit.Text());
    IsDostChanged = false;
    ShowTotal(true);
}

void TfmQuickPay::AccountDblClick(ui::Edit& edit) {
    std::string res;
    common::ShowHelpList(edit.Text(), "FBDATA", "MS", "ms_ID", "MS_Text", "", "", "", 4, 802, 804,
                         "804. Счетоводни сметки", "№@Наименование", 450, res);
    if (res.empty())
        return;
    // Setting the text does not leave the field, so the matching exit method is called by hand.
    // Without it the name and level fields would still belong to the former account. An empty
    // choice has returned above and changes nothing.
    edit.SetText(res);
    if (&edit == &smE)
        smEExit(0);
    else if (&edit == &smEKt)
        smEExit(5);
    else if (&edit == &Edit1)
        Edit1Exit();
    else
        Edit11Exit();
}

void TfmQuickPay::CounterpartyDblClick(ui::Edit& edit) {
    std::string res;
    common::ShowHelpList(edit.Text(), "FBDATA", "Klienty", "ID", "Text_Text", "", "", "", 4, 702,
                         777, "777. Картотека - Контрагенти", "№@Наименование", 320, res);
    if (res.empty())
        return;
    edit.SetText(res);
    // The other branch serves both KlEdit and AN3, since either one reloads the customer list.
    if (&edit == &DostEdit)
        DostEditExit();
    else
        KlEditExit();
}

void TfmQuickPay::CounterpartyOpenItems(ui::Edit& edit) {
    const bool suppliers = &edit == &DostEdit;
    const std::string account = core::Trim((suppliers ? Edit11 : Edit1).Text());
    const auto sch = ledger::ParseDocumentDate(core::Trim(MaskEdit2.Text()));
    // Open items need an account and a date to be fetched for; when either is missing the key
    // press does nothing.
    if (account.empty() || !sch)
        return;
    // The fetch has to come first: PickOpenItem is given neither account nor counterparty and
    // relies on what was fetched. A key still empty after it means nothing was chosen.
    ledger::FetchOpenItems(account, {core::Trim(edit.Text())}, *sch, 1);
    double remainder = 0;
    std::string key;
    PickOpenItem(remainder, nullptr, key);
    if (key.empty())
        return;
    edit.SetText(key);
    if (suppliers)
        DostEditExit();
    else
        KlEditExit();
}

void TfmQuickPay::REDDBLCLICK(int position) {
    ui::Edit* e = EEE[static_cast<std::size_t>(position - 1)];
    // The id is the tag that ShowAnalyticLevel stored, so the field must have been opened for an
    // account before a pick makes sense.
    const std::string id = std::to_string(e->Tag());
    std::string kind;
    if (!common::KartNoToName("FBDATA", "MA", "MA_Zip", id, kind, true)) {
        e->SetText("");
        return;
    }
    // MA_Zip decides what a double click does. "0" leaves the typed text alone, "1" and "2" open
    // the pick list, and any other value empties the field.
    const std::string zip = core::Trim(core::Split(kind, '\0')[0]);
    if (zip == "0")
        return;
    if (zip != "1" && zip != "2") {
        e->SetText("");
        return;
    }
    const bool picked = common::PickAnalyticCode(id, *e, nullptr, true);
    if (picked && !core::Trim(e->Text()).empty()) {
        // After a successful pick an Enter is simulated, so the focus moves to the next field as
        // if the code had been typed and confirmed.
        char32_t enter = U'\r';
        common::EnterAsTab(*e, enter);
    }
}

void TfmQuickPay::Edit3DblClick() {
    std::string res;
    common::ShowHelpList(Edit3.Text(), "DBKart", "NachPl", "ID", "Text_Text", "", "", "", 4, 701,
                         781, "4.701.781 - Начин на плащане", "№@Наименование", 320, res);
    if (res.empty())
        return;
    Edit3.SetText(res);
    Edit3Exit();
}

void TfmQuickPay::Edit3Exit() {
    const std::string code = core::Trim(Edit3.Text());
    if (!code.empty()) {
        std::string res;
        if (common::KartNoToName("FBDATA", "NachPl", "Text_Text", code, res, true)) {
            Label15.SetCaption(core::Split(res, '\0')[0]);
        } else {
            ui::ShowMessageDialog("Липсва в картотеката!", ui::mtError, kQuickPayCaption,
                                  {ui::mbOK});
            Label15.SetCaption("");
            // An unknown code is removed, so a ticked filter then works with a blank method.
            Edit3.SetText("");
        }
    }
    // The focus goes to the customer account whether the code was found or not. The list itself is
    // not reloaded here; the new method takes effect when KlEditExit next fills it.
    SetActiveControl(&Edit1);
}

// Ticking the box just shows or hides the method and its name. The rows already listed stay until
// the next load.
void TfmQuickPay::CB_FiltyrClick() {
    Edit3.SetVisible(CB_Filtyr.Checked());
    Label15.SetVisible(CB_Filtyr.Checked());
}

void TfmQuickPay::SumaEExit(bool suppliers) {
    ui::Edit& field = suppliers ? SumaDostE : SumaE;
    const std::string text = core::Trim(field.Text());
    if (text.empty())
        return;
    // Blanks and a comma separator are allowed; anything else that is not a number is refused.
    std::string plain;
    // Turns "1 250,50" into "1250.50" before parsing.
    for (char c : text)
        if (c != ' ')
            plain += c == ',' ? '.' : c;
    const auto value = core::TryStrToFloat(plain);
    // Infinite values, not-a-number and amounts from 1e12 upwards are refused before the
    // conversion to Currency, which keeps the converted value within a known range.
    if (!value || !std::isfinite(*value) || std::abs(*value) >= 1e12) {
        field.SetText("");
        Warn("Невалидни данни за числово поле!", field, ui::mtError);
        return;
    }
    const core::Currency s = core::Currency::FromDouble(*value);
    // Zero and negative amounts, and those that become zero in the conversion, end here without a
    // message. The payments already in the list are left as they are.
    if (s.Raw() <= 0)
        return;
    const double total = core::ParseAmountDef((suppliers ? SumaDostL : SumaL).Caption(), 0);
    // The comparison is made in Currency, so binary fractions do not disturb it. With a total of
    // 100.00, an amount of 100.00 passes and 100.01 is refused; with a total of 0, every positive
    // amount is refused.
    if (core::Currency::FromDouble(total) < s) {
        field.SetText("");
        Warn("Некоректно въведена сума!", field, ui::mtError);
        return;
    }
    SpreadPayment(suppliers ? *tbDost_ : *tb_, s);
}

bool TfmQuickPay::CheckPayPages() {
    // A page in front without an amount sends the user there; the save goes on.
    const bool suppliersInFront = PageControl1.ActivePage() == &TabSheet2;
    ui::Edit& amount = suppliersInFront ? SumaDostE : SumaE;
    // An empty or unreadable amount counts as 0 here. This moves the focus but does not affect the
    // result of the check.
    if (core::ParseAmountDef(amount.Text(), 0) == 0)
        SetActiveControl(&amount);
    // A page with a payment must name both its accounts.
    const bool customersPaid = AnyPayment(*tb_);
    const bool suppliersPaid = AnyPayment(*tbDost_);
    if (customersPaid && (core::Trim(smE.Text()).empty() || core::Trim(Edit1.Text()).empty())) {
        // The page is brought forward before the warning, since the field that gets the focus lies
        // on it. That is the first empty one of the two: smE, or Edit1 when smE is filled.
        PageControl1.SetActivePage(&TabSheet1);
        return Warn("Има непопълнени полета!",
                    core::Trim(smE.Text()).empty() ? static_cast<ui::Control&>(smE) : Edit1,
                    ui::mtWarning);
    }
    // Both pages can be paid in one save, whichever is in front. The customer page is tested
    // first, so its gap is reported before one on the supplier page.
    if (suppliersPaid && (core::Trim(smEKt.Text()).empty() || core::Trim(Edit11.Text()).empty())) {
        PageControl1.SetActivePage(&TabSheet2);
        return Warn("Има непопълнени полета!",
                    core::Trim(smEKt.Text()).empty() ? static_cast<ui::Control&>(smEKt) : Edit11,
                    ui::mtWarning);
    }
    return true;
}

void TfmQuickPay::BitBtn1Click() {
    if (!CheckPayPages())
        return;
    // Nothing is posted without a payment: a head alone settles no invoice.
    if (!AnyPayment(*tb_) && !AnyPayment(*tbDost_)) {
        Warn("Не са въведени данни!", PageControl1, ui::mtWarning);
        return;
    }
    // The date is parsed again because the save cannot count on the field's exit check having been
    // run. The year below and the sending both need it.
    const auto sch = ledger::ParseDocumentDate(core::Trim(MaskEdit2.Text()));
    if (!sch) {
        Warn(documents::kMissingAccountingDate, MaskEdit2, ui::mtWarning);
        return;
    }
    // A number is drawn only when the checks above have passed, so a refused save does not ask for
    // one. A typed number is tested again within the year of the accounting date.
    if (core::Trim(Edit2.Text()).empty()) {
        Edit2.SetText(std::to_string(common::GetNextDocNumber("MQuickPay", false)));
    } else if (common::DocNumberExists("MQuickPay", core::Trim(Edit2.Text()), "DBSys",
                                       std::to_string(core::DecodeDate(*sch).year))) {
        Warn("Съществува документ с номер " + core::Trim(Edit2.Text()), Edit2, ui::mtWarning);
        return;
    }
    QuickPaymentEntry e;
    e.SchData = core::Trim(MaskEdit2.Text());
    e.NDoc = core::Trim(Edit2.Text());
    // A blank document date takes over the accounting date, so the entry carries both.
    e.DataDoc = QuickPayBlankDate(MaskEdit1) ? e.SchData : core::Trim(MaskEdit1.Text());
    e.Receiving = core::Trim(smE.Text());
    e.Customers = core::Trim(Edit1.Text());
    e.An3 = AN3.Text();
    e.Paying = core::Trim(smEKt.Text());
    e.Suppliers = core::Trim(Edit11.Text());
    e.Supplier = DostEdit.Text();
    for (std::size_t i = 0; i < 5; ++i) {
        // Index i is a receiving level and i + 5 the paying level of the same rank. Hidden fields
        // give empty text, which keeps the array positions equal to the account's level numbers.
        e.ReceivingLevels[i] = EEE[i]->Visible() ? core::Trim(EEE[i]->Text()) : std::string();
        e.PayingLevels[i] = EEE[i + 5]->Visible() ? core::Trim(EEE[i + 5]->Text()) : std::string();
    }
    std::unique_ptr<data::MemTable> records;
    std::unique_ptr<data::MemoryStream> stream;
    // Without a record set the save stops before anything is sent, and the entries stay on the
    // screen.
    if (!data::CreateDocumentRecordSet(records, stream))
        return;
    // Both lists go into the same record set, so customer and supplier payments are sent together.
    // The set has to be complete before the next call sends it.
    AppendQuickPaymentRecords(e, *tb_, *tbDost_, *records);
    SendCashDocument(*this, records, *stream, *sch);
}

void TfmQuickPay::SpeedButton4Click() {
    // Passes the document kind with zeros and an empty date; nothing typed in this window goes
    // into the call.
    documents::StornoDocument(kQuickPayNed, false, 0, 0, 0, 0, core::DateTime());
}

void TfmQuickPay::SpeedButton3Click() {
    Close();
}

void RegisterQuickPayment() {
    features::RegisterFeatureForm("TfmQuickPay",
                                  [](ui::Component* owner, features::FeatureCall&) -> ui::Form& {
                                      // Without an owner the form is released from its smart
                                      // pointer; otherwise it would be destroyed on return and the
                                      // reference would point to nothing. With an owner the form
                                      // is created under it and becomes an MDI child.
                                      if (owner == nullptr)
                                          return *ui::MakeForm<TfmQuickPay>().release();
                                      auto& f = ui::CreateForm<TfmQuickPay>(*owner);
                                      f.SetFormStyle(ui::FormStyle::MDIChild);
                                      return f;
                                  });
}

} // namespace cash
