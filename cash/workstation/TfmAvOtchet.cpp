// The advance report in leva: its header, the advance account and its balances, the rows entered
// through TAvOtchetRed and the save.
#include "cash/workstation/TfmAvOtchet.h"

#include "cash/AdvanceReportPosting.h"
#include "cash/AdvanceReportRowViews.h"
#include "cash/workstation/AdvanceBalances.h"
#include "cash/workstation/OrderFieldReads.h"
#include "cash/workstation/SessionMasks.h"
#include "cash/workstation/TAvOtchetRed.h"
#include "common/ClientSession.h"
#include "common/DocumentNumbers.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/NumberHelpers.h"
#include "common/PeriodCheck.h"
#include "common/Settings.h"
#include "common/TCalendar_Frm.h"
#include "documents/AfterDocumentSaved.h"
#include "documents/SaveDocumentViaServer.h"
#include "documents/StornoDocument.h"
#include "features/FeatureRegistry.h"
#include "ledger/DocumentDates.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/Currency.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/data/Stream.h"
#include "platform/ui/Application.h"
#include "platform/ui/FrontEnd.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Keys.h"
#include "reporting/AccountAsks.h"

namespace cash {

namespace {

namespace ar = advance_report_rows;

// Runs the entry window of an advance report from opening to save. FormCreate reads the settings
// that decide how the advance account is found, and FormShow builds the in-memory row table.
// Leaving the person or advance number field updates VanKT, the analytic levels of the credit
// account, then refreshes its path and balances through ViewAvansKT and CalcAvansSaldo. Rows are
// added from a dialog, and each change recomputes the totals. Saving checks the header, rows, sum,
// date and number in that order, writes one head record and one record per row, and closes the
// window only once the server has accepted them.
constexpr const char* kAdvanceCaption = "PELVA '98";
constexpr const char* kAdvanceNoData =
    "Няма  данни за справката!\r\n(отговарящи на посочените критерии)";
// Key of the counter that new document numbers are drawn from; another spelling would name another
// counter.
constexpr const char* kAdvanceCounter = "АV_Otchet";

std::string AdvanceAmount(double v) {
    return core::FormatFloat(SessionAmountMask(), v);
}

// The label's amount as shown, read back as a number.
double ShownAmount(const ui::Label& l) {
    // Spaces and commas are dropped as group separators, so "1,234.50" reads as 1234.5. Text that
    // can't be parsed counts as 0.
    std::string text = core::Trim(l.Caption());
    std::erase(text, ' ');
    std::erase(text, ',');
    return core::ParseAmountDef(text, 0);
}

// Lets "+" stand for today's date in a date field.
void AdvanceDateKeys(ui::MaskEdit& e) {
    e.OnKeyPress = [](ui::Component& sender, char32_t& key) {
        if (key != U'+')
            return;
        if (auto* edit = dynamic_cast<ui::Edit*>(&sender))
            edit->SetText(core::FormatDateTime("dd.mm.yyyy", core::DateOf(core::Now())));
        // Clearing the key keeps the "+" itself out of the field.
        key = 0;
    };
    // Enter is left out here because the form's key handler uses it to move to the next field.
    e.OnKeyUp = [](ui::Component& sender, int& key, ui::ShiftState) {
        if (key != ui::VK_RETURN)
            common::PlusKeyToday(dynamic_cast<ui::Edit*>(&sender), key);
    };
}

} // namespace

// Creates the controls and handlers only. Settings are read in FormCreate and the row table is
// made in FormShow, so code that uses table1_ must not run before the window is shown.
TfmAvOtchet::TfmAvOtchet(ui::Component* owner) : ui::Form(owner, "fmAvOtchet") {
    // The tag is more than a label: the save passes Tag() to the server call as the document's
    // kind.
    SetTag(kAdvanceReportNed);
    SetCaption("Авансов отчет");
    BuildControls();
    BindEvents();
    OnCreate = [this](ui::Component&) { FormCreate(); };
    OnShow = [this](ui::Component&) { FormShow(); };
    // Closing frees the form, so code that runs after Close must not touch its members.
    OnClose = [](ui::Component&, ui::CloseAction& action) { action = ui::CloseAction::Free; };
}

// Defined here, where MemTable is a complete type, as the unique_ptr holding table1_ needs in
// order to delete it.
TfmAvOtchet::~TfmAvOtchet() = default;

void TfmAvOtchet::BuildControls() {
    SetBounds(10, 10, 780, 600);
    // Lets the form see keys before the focused control does; Enter as Tab and the Escape handling
    // depend on it.
    SetKeyPreview(true);
    SetPosition(ui::FormPosition::ScreenCenter);
    auto label = [](ui::Label& l, const char* text, int x, int y, int w) {
        l.SetCaption(text);
        l.SetBounds(x, y, w, 18);
    };
    auto date = [](ui::MaskEdit& e, int x, int y) {
        e.SetBounds(x, y, 90, 22);
        e.SetEditMask("!99/99/9999;0;_");
        e.SetMaxLength(10);
    };
    label(Label1, "Счетоводна дата", 8, 12, 110);
    date(MaskEdit2, 120, 10);
    SpeedButton2.SetBounds(212, 10, 22, 22);
    label(Label2, "N документ", 250, 12, 80);
    Edit2.SetBounds(334, 10, 110, 22);
    Edit2.SetMaxLength(20);
    label(Label3, "Дата", 460, 12, 40);
    date(MaskEdit1, 504, 10);
    SpeedButton1.SetBounds(596, 10, 22, 22);
    label(Label4, "Лице", 8, 42, 110);
    NIzpE.SetBounds(120, 40, 80, 22);
    NIzpE.SetTag(2000);
    IzpE.SetBounds(206, 40, 300, 22);
    label(Label5, "Адрес", 8, 68, 110);
    AddrE.SetBounds(120, 66, 386, 22);
    label(Label6, "Паспортни данни", 8, 94, 110);
    PasspE.SetBounds(120, 92, 200, 22);
    label(Label7, "ЕГН", 330, 94, 40);
    EGNE.SetBounds(372, 92, 134, 22);
    // Filled from the person's catalogue entry, so they can't be typed into and the Tab order
    // skips them.
    for (ui::Edit* e : {&IzpE, &AddrE, &PasspE, &EGNE}) {
        e->SetReadOnly(true);
        e->SetTabStop(false);
    }
    AvansPanel.SetBounds(516, 38, 256, 80);
    label(Label8, "Kъм аванс №", 6, 6, 90);
    AvansN.SetBounds(100, 4, 100, 22);
    label(Label9, "От дата", 6, 34, 90);
    date(MaskEdit3, 100, 32);
    label(Label10, "Отчитане", 8, 124, 110);
    OstatE.SetBounds(120, 122, 120, 22);
    label(Label11, "КТ", 8, 154, 30);
    KTLabel.SetBounds(40, 154, 400, 18);
    label(Label12, "направление", 446, 154, 100);
    label(Label13, "Сума на авансите", 8, 180, 160);
    SumAvans.SetBounds(170, 180, 120, 18);
    label(Label14, "Отчетени до момента", 300, 180, 160);
    SumMoment.SetBounds(462, 180, 120, 18);
    label(Label15, "Остатък за отчитане", 8, 204, 160);
    OstatL.SetBounds(170, 204, 120, 18);
    ui::Font red;
    red.FontColor = ui::clRed;
    OstatL.SetFont(red);
    // A parsable zero from the start: the save reads these captions back as numbers even if no
    // balance was ever fetched.
    for (ui::Label* l : {&SumAvans, &SumMoment, &OstatL})
        l->SetCaption("0.00");
    DBGrid1.SetBounds(8, 230, 764, 250);
    // Rows change only through the dialog and the delete button, which keeps the totals in step.
    DBGrid1.SetReadOnly(true);
    label(Label16, "Общо", 400, 488, 50);
    TotalKol.SetBounds(452, 486, 100, 22);
    TotalSum.SetBounds(558, 486, 120, 22);
    for (ui::Edit* e : {&TotalKol, &TotalSum}) {
        e->SetReadOnly(true);
        e->SetTabStop(false);
    }
    BitBtn3.SetCaption("Въвеждане");
    BitBtn3.SetBounds(8, 530, 110, 30);
    BitBtn4.SetCaption("Изтриване");
    BitBtn4.SetBounds(124, 530, 110, 30);
    BitBtn1.SetCaption("Запис");
    BitBtn1.SetBounds(440, 530, 100, 30);
    SpeedButton4.SetCaption("Сторно");
    SpeedButton4.SetBounds(546, 530, 100, 30);
    SpeedButton3.SetCaption("Изход");
    SpeedButton3.SetBounds(652, 530, 100, 30);
}

// Connects the controls to the methods. The lambdas hold this and are stored in the form's own
// controls, so they live no longer than the form.
void TfmAvOtchet::BindEvents() {
    OnKeyPress = [](ui::Component& sender, char32_t& key) { common::EnterAsTab(sender, key); };
    OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) { FormKeyUp(key); };
    MaskEdit2.OnExit = [this](ui::Component&) { MaskEdit2Exit(); };
    MaskEdit1.OnExit = [this](ui::Component&) { MaskEdit1Exit(); };
    MaskEdit3.OnExit = [this](ui::Component&) { MaskEdit3Exit(); };
    AdvanceDateKeys(MaskEdit2);
    AdvanceDateKeys(MaskEdit1);
    SpeedButton2.OnClick = [this](ui::Component&) {
        // A picked date moves the focus on to the next field; otherwise it stays on the date. The
        // cast gives both branches a common pointer type.
        SetActiveControl(common::PickDate(MaskEdit2) ? static_cast<ui::Control*>(&Edit2)
                                                     : &MaskEdit2);
    };
    SpeedButton1.OnClick = [this](ui::Component&) {
        SetActiveControl(common::PickDate(MaskEdit1) ? static_cast<ui::Control*>(&NIzpE)
                                                     : &MaskEdit1);
    };
    Edit2.OnExit = [this](ui::Component&) { Edit2Exit(); };
    NIzpE.OnEnter = [this](ui::Component&) { NIzpEEnter(); };
    NIzpE.OnChange = [this](ui::Component&) { NIzpEChange(); };
    NIzpE.OnExit = [this](ui::Component&) { NIzpEExit(); };
    NIzpE.OnDblClick = [this](ui::Component&) { NIzpEDblClick(); };
    // F10 opens the same person list as a double click, and the key is cleared so it isn't handled
    // further.
    NIzpE.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) {
        if (key == ui::VK_F10) {
            key = 0;
            NIzpEDblClick();
        }
    };
    AvansN.OnEnter = [this](ui::Component&) { AvansNEnter(); };
    AvansN.OnChange = [this](ui::Component&) { AvansNChange(); };
    AvansN.OnExit = [this](ui::Component&) { AvansNExit(); };
    OstatE.OnExit = [this](ui::Component&) { OstatEExit(); };
    BitBtn3.OnClick = [this](ui::Component&) { BitBtn3Click(); };
    BitBtn4.OnClick = [this](ui::Component&) { BitBtn4Click(); };
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
    SpeedButton4.OnClick = [this](ui::Component&) { SpeedButton4Click(); };
    SpeedButton3.OnClick = [this](ui::Component&) { SpeedButton3Click(); };
}

// Shows the message, then puts the focus on the field to correct. The result is always false, so a
// check can return it directly.
bool TfmAvOtchet::Refuse(const std::string& text, ui::MsgDlgType type, ui::Control& focus) {
    ui::ShowMessageDialog(text, type, kAdvanceCaption, {ui::mbOK});
    SetActiveControl(&focus);
    return false;
}

// Reads the account, whether it is chosen from a list, and the mode in VidNastr. A mode that isn't
// a number counts as 0.
void TfmAvOtchet::FormCreate() {
    SmetkaAvans = core::Trim(common::GetNastr(4, 702, kAdvanceReportNed, 1));
    MnogoSmetki = common::ReadBoolSetting(4, 702, kAdvanceReportNed, 2);
    VidNastr =
        core::TryStrToInt(core::Trim(common::GetNastr(4, 702, kAdvanceReportNed, 3))).value_or(0);
    // Without an account the rest of the setup is skipped; NoSetting makes FormShow report it.
    if (SmetkaAvans.empty()) {
        // The window says so and closes once it is up.
        NoSetting = true;
        return;
    }
    // The advance number and date are asked for only in mode 1.
    AvansPanel.SetVisible(VidNastr == 1);
    VanKT = {};
    KTLabel.SetCaption("");
    // The configured account can be used as it stands unless it must be picked from a list or mode
    // 2 applies. In those cases ViewAvansKT asks for it first.
    SmetkaReady = !MnogoSmetki && VidNastr != 2;
}

void TfmAvOtchet::FormShow() {
    if (NoSetting) {
        ui::ShowMessageDialog(
            "Няма въведена настройка за сметката на авансовите отчети! (Настройки: 4/802/881 "
            "Настройка на системата, страница \"Авансов отчет\")",
            ui::mtError, kAdvanceCaption, {ui::mbOK});
        Close();
        return;
    }
    // Holds the rows until the save. Apart from Stoin and Kol, which are summed, the fields carry
    // the texts and the debit account levels that each line record is made from.
    table1_ = std::make_unique<data::MemTable>();
    data::MemTable& t = *table1_;
    t.AddFieldDef("Napravl", data::FieldType::String, 5);
    t.AddFieldDef("Dop", data::FieldType::String, 70);
    t.AddFieldDef("Stoin", data::FieldType::Float);
    t.AddFieldDef("Kol", data::FieldType::Float);
    t.AddFieldDef("Smetka", data::FieldType::String, 6);
    for (const char* f : {"AN1", "An2", "An3", "An4", "An5"})
        t.AddFieldDef(f, data::FieldType::String, 20);
    t.AddFieldDef("MSmetka", data::FieldType::String, 100);
    t.AddFieldDef("Kontrag", data::FieldType::String, 20);
    t.AddFieldDef("NomDoc", data::FieldType::String, 10);
    t.AddFieldDef("DataDoc", data::FieldType::Date);
    t.AddFieldDef("NaprDT", data::FieldType::String, 80);
    t.CreateDataSet();
    // Deleting updates the totals through this event, whereas BitBtn3Click calls the same method
    // itself after posting.
    t.AfterDelete = [this](data::DataSet&) { Table1AfterPost(); };
    DBGrid1.SetDataSet(&t);
    ui::DBGridColumn value{"Stoin", "Стойност"};
    value.DisplayFormat = SessionAmountMask();
    ui::DBGridColumn quantity{"Kol", "Количество"};
    quantity.DisplayFormat = SessionQuantityMask();
    DBGrid1.SetColumns({{"Dop", "Направление"},
                        {"NaprDT", "Направление ДТ"},
                        {"MSmetka", "Междинна сметка"},
                        quantity,
                        value});
    // Run on the still empty table, so both totals start as formatted zeros.
    Table1AfterPost();
}

// Escape closes the window, but asks first once an accounting date has been entered. Only the
// answer No keeps it open.
void TfmAvOtchet::FormKeyUp(int& key) {
    if (key != ui::VK_ESCAPE)
        return;
    key = 0;
    if (!BlankDate(MaskEdit2) &&
        ui::ShowMessageDialog("Сигурни ли сте, че желаете изход?", ui::mtConfirmation,
                              kAdvanceCaption, {ui::mbYes, ui::mbNo}) == ui::mrNo)
        return;
    Close();
}

// The accounting date is required: the focus returns here while it is blank or its period is
// refused, and a refused date is also cleared.
void TfmAvOtchet::MaskEdit2Exit() {
    if (BlankDate(MaskEdit2)) {
        Refuse("Липсва счетоводна дата!", ui::mtWarning, MaskEdit2);
        return;
    }
    int period = 0;
    if (!common::CheckAccountingPeriod(core::Trim(MaskEdit2.Text()), period, false)) {
        MaskEdit2.SetText("");
        SetActiveControl(&MaskEdit2);
    }
}

// The document date may stay blank, but a filled one must be a real date no later than the
// accounting date. With 10 March as accounting date, 15 March is cleared and refused, while 10
// March itself passes.
void TfmAvOtchet::MaskEdit1Exit() {
    if (BlankDate(MaskEdit1))
        return;
    const auto doc = ledger::ParseDocumentDate(core::Trim(MaskEdit1.Text()));
    if (!doc) {
        MaskEdit1.SetText("");
        Refuse("Некоректно въведена дата", ui::mtWarning, MaskEdit1);
        return;
    }
    // The comparison is made only when the accounting date can be read.
    const auto sch = ledger::ParseDocumentDate(core::Trim(MaskEdit2.Text()));
    if (sch && *doc > *sch) {
        MaskEdit1.SetText("");
        Refuse("Некоректна дата на документа (по-голяма от счетоводната)!", ui::mtWarning,
               MaskEdit1);
    }
}

// The advance's own date is only checked for form; unlike the document date it isn't compared with
// the accounting date.
void TfmAvOtchet::MaskEdit3Exit() {
    if (BlankDate(MaskEdit3) || ledger::ParseDocumentDate(core::Trim(MaskEdit3.Text())))
        return;
    MaskEdit3.SetText("");
    Refuse("Некоректно въведена дата", ui::mtWarning, MaskEdit3);
}

// An empty number is accepted, since the save then draws one from the counter.
void TfmAvOtchet::Edit2Exit() {
    const std::string number = core::Trim(Edit2.Text());
    if (!number.empty() && common::DocNumberExists("MAvOtchet", number, "DBSys"))
        Refuse("Съществува документ с номер ", ui::mtWarning, Edit2);
}

// Remembers the code on entry, so that leaving the field unchanged causes no catalogue lookup,
// account dialog or balance query.
void TfmAvOtchet::NIzpEEnter() {
    MMol = NIzpE.Text();
    IsMolChanged = false;
}

void TfmAvOtchet::NIzpEChange() {
    IsMolChanged = NIzpE.Text() != MMol;
}

// Takes the code from the catalogue, then passes on a made-up Enter so the focus moves as if the
// code had been typed.
void TfmAvOtchet::NIzpEDblClick() {
    std::string res;
    common::ShowHelpByKind(2000, NIzpE, "", res);
    NIzpE.SetText(res);
    char32_t enter = U'\r';
    common::EnterAsTab(NIzpE, enter);
}

// Checks a changed person code, fills in the personal details, and then refreshes the account path
// and the balances.
void TfmAvOtchet::NIzpEExit() {
    if (!IsMolChanged)
        return;
    if (!common::CheckCatalogueCode(2000, &NIzpE, nullptr, nullptr, false, false))
        return;
    const std::string code = core::Trim(NIzpE.Text());
    std::string res;
    if (common::KartNoToName("FBDATA", "Mol", "Text_Text,Addr,Pass,Egn", code, res, true)) {
        auto f = core::Split(res, '\0');
        // The four values come back in one string separated by zero characters. Resizing to 4
        // keeps the indexing valid when fewer arrive, and the absent ones show as empty.
        f.resize(4);
        IzpE.SetText(f[0]);
        AddrE.SetText(f[1]);
        PasspE.SetText(f[2]);
        EGNE.SetText(f[3]);
    }
    // In modes 0 and 1 the person is the first analytic level of the advance account. In mode 2
    // the levels come from the account dialog and aren't overwritten here.
    if (VidNastr < 2)
        VanKT[0] = code;
    MMol = NIzpE.Text();
    IsMolChanged = false;
    // The account must be settled first, because CalcAvansSaldo does nothing until SmetkaReady is
    // set.
    ViewAvansKT();
    CalcAvansSaldo();
}

// Same scheme as for the person: remember the number on entry and act on exit only if it differs.
void TfmAvOtchet::AvansNEnter() {
    AAvans = AvansN.Text();
    IsAvansNChanged = false;
}

void TfmAvOtchet::AvansNChange() {
    IsAvansNChanged = AvansN.Text() != AAvans;
}

void TfmAvOtchet::AvansNExit() {
    const std::string number = core::Trim(AvansN.Text());
    if (!IsAvansNChanged || number.empty())
        return;
    // The advance number is the second analytic level, next to the person at index 0, so the
    // balances narrow to this advance.
    VanKT[1] = number;
    AAvans = AvansN.Text();
    IsAvansNChanged = false;
    ViewAvansKT();
    CalcAvansSaldo();
}

void TfmAvOtchet::OstatEExit() {
    const std::string text = core::Trim(OstatE.Text());
    // An empty field counts as 0 and is then shown as a formatted zero, so after a normal exit the
    // field isn't empty.
    const auto value = text.empty() ? std::optional<double>(0) : core::TryStrToFloat(text);
    if (!value) {
        OstatE.SetText("");
        Refuse("Невалидни данни за числово поле!", ui::mtError, OstatE);
        return;
    }
    OstatE.SetText(AdvanceAmount(*value));
}

// Shows the path of the credit account, asking for the account beforehand if the settings leave it
// open.
void TfmAvOtchet::ViewAvansKT() {
    if (!SmetkaReady) {
        common::PostingContext& ctx = common::CurrentPostingContext();
        ctx.An1 = VanKT[0];
        ctx.An2 = VanKT[1];
        ctx.An3 = VanKT[2];
        ctx.An4 = VanKT[3];
        ctx.An5 = VanKT[4];
        // The account dialogs start their levels from the current account selection: the
        // person and advance number typed so far stand there, locked.
        common::CurrentSession().CurrentAccount = {"",       VanKT[0], VanKT[1],
                                                   VanKT[2], VanKT[3], VanKT[4]};
        // The dialog works on copies, so cancelling leaves the account and its levels as they
        // were.
        reporting::Analytics an = VanKT;
        int levels = 0;
        std::string account = SmetkaAvans;
        const bool ok =
            MnogoSmetki
                ? reporting::AskAccountFromList("Сметка каса:", account, an, levels, true, "")
                : reporting::AskAccountAnalyticsEx("Сметка каса:", account, an, levels, true,
                                                   core::DateTime(), false, false);
        if (ok) {
            SmetkaAvans = account;
            VanKT = an;
        }
        // Set after a cancel too, so the question comes up at most once per window.
        SmetkaReady = true;
    }
    KTLabel.SetCaption(LevaAdvancePath(VidNastr, SmetkaAvans, VanKT));
}

// Fetches the turnovers of the advance account for the month of the accounting date and shows what
// is still to be accounted for.
void TfmAvOtchet::CalcAvansSaldo() {
    if (!SmetkaReady)
        return;
    // The balances wait for a valid accounting date.
    const auto sch = ledger::ParseDocumentDate(core::Trim(MaskEdit2.Text()));
    if (!sch)
        return;
    // Only year and month are used: 5 March and 31 March give the same balances.
    const core::DateParts d = core::DecodeDate(*sch);
    const auto t = ReadAdvanceTurnover(d.year, d.month, SmetkaAvans, VanKT, false);
    if (!t) {
        ui::ShowMessageDialog(kAdvanceNoData, ui::mtWarning, kAdvanceCaption, {ui::mbOK});
        return;
    }
    SumAvans.SetCaption(AdvanceAmount(t->Debit));
    SumMoment.SetCaption(AdvanceAmount(t->Credit));
    // Advances granted are the debit, amounts already reported the credit: 500 against 320 leaves
    // 180.
    OstatL.SetCaption(AdvanceAmount(t->Debit - t->Credit));
}

// Recomputes both totals from the whole table rather than adjusting them, so additions and
// deletions share one method.
void TfmAvOtchet::Table1AfterPost() {
    double sum = 0, kol = 0;
    data::MemTable& t = *table1_;
    // The current row stays where it was.
    const auto current = t.GetBookmark();
    for (t.First(); !t.Eof(); t.Next()) {
        sum += t.FieldByName("Stoin").AsFloat();
        kol += t.FieldByName("Kol").AsFloat();
    }
    // The loop has moved the cursor to the end. The bookmark is checked first because it may no
    // longer point to a row, for instance when the table is empty.
    if (t.BookmarkValid(current))
        t.GotoBookmark(current);
    TotalSum.SetText(AdvanceAmount(sum));
    TotalKol.SetText(core::FormatFloat(SessionQuantityMask(), kol));
}

// Opens the row dialog and appends a row only if it was accepted; a cancel changes nothing.
void TfmAvOtchet::BitBtn3Click() {
    auto dialog = ui::MakeForm<TAvOtchetRed>();
    // The dialog gets the accounting date, or a default DateTime when the field can't be read as a
    // date.
    dialog->SC_Data =
        ledger::ParseDocumentDate(core::Trim(MaskEdit2.Text())).value_or(core::DateTime());
    dialog->SetCaption("Направление ДТ");
    if (dialog->ShowModal() != ui::mrOk)
        return;
    data::MemTable& t = *table1_;
    t.Append();
    t.FieldByName("Napravl").SetAsString(core::Trim(dialog->NaprE.Text()));
    t.FieldByName("Dop").SetAsString(dialog->Label12.Caption());
    t.FieldByName("Stoin").SetAsFloat(dialog->Suma.ToDouble());
    t.FieldByName("Kol").SetAsFloat(dialog->Kolr);
    t.FieldByName("Smetka").SetAsString(dialog->Smetka);
    // Builds the path shown in the grid. All five levels are joined, empty ones too: account 601
    // with levels 15 and 7 gives "601/15/7///". The save uses the separate fields, not this text.
    std::string path = dialog->Smetka;
    const char* names[] = {"AN1", "An2", "An3", "An4", "An5"};
    for (std::size_t i = 0; i < 5; ++i) {
        t.FieldByName(names[i]).SetAsString(dialog->Niva[i]);
        path += "/" + dialog->Niva[i];
    }
    t.FieldByName("NaprDT").SetAsString(path);
    t.FieldByName("MSmetka").SetAsString(dialog->MSmetka);
    t.FieldByName("Kontrag").SetAsString(core::Trim(dialog->Edit1.Text()));
    t.FieldByName("NomDoc").SetAsString(core::Trim(dialog->Edit2.Text()));
    t.Post();
    Table1AfterPost();
}

// Deletes the current row without asking; on an empty table it does nothing.
void TfmAvOtchet::BitBtn4Click() {
    if (table1_->IsEmpty())
        return;
    table1_->Delete();
}

// Checks the two required fields, person and reported amount, and stops at the first empty one so
// that the focus lands on it.
bool TfmAvOtchet::CheckAvansHeader() {
    if (core::Trim(NIzpE.Text()).empty())
        return Refuse("Има непопълнени полета!", ui::mtWarning, NIzpE);
    if (core::Trim(OstatE.Text()).empty())
        return Refuse("Има непопълнени полета!", ui::mtWarning, OstatE);
    return true;
}

// Each check ends the save with the focus on the field at fault. A number is drawn from the
// counter only after the other entries have passed, so a refused report doesn't use one up.
void TfmAvOtchet::BitBtn1Click() {
    if (!CheckAvansHeader())
        return;
    data::MemTable& t = *table1_;
    if (t.IsEmpty()) {
        Refuse("Няма въведени редове!", ui::mtWarning, BitBtn3);
        return;
    }
    const auto ostat = core::TryStrToFloat(core::Trim(OstatE.Text()));
    if (!ostat) {
        Refuse("Невалидни данни за числово поле!", ui::mtError, OstatE);
        return;
    }
    const std::string mask = SessionAmountMask();
    // Both sides of the comparison go through the same rounding and become Currency, since sums of
    // doubles aren't exact: 0.1 + 0.2 doesn't equal 0.3.
    const core::Currency reported = core::Currency::FromDouble(common::RoundUpByMask(mask, *ostat));
    double sum = 0;
    for (t.First(); !t.Eof(); t.Next())
        sum += t.FieldByName("Stoin").AsFloat();
    // The typed amount must equal the sum of the rows: 120.00 against rows of 70.00 and 50.00
    // passes, against 70.00 and 40.00 it is refused.
    if (reported != core::Currency::FromDouble(common::RoundUpByMask(mask, sum))) {
        Refuse("Има разлика в сумите!", ui::mtError, OstatE);
        return;
    }
    // Parsed again here because the date also goes to AfterDocumentSaved, which needs a value
    // rather than text.
    const auto sch = ledger::ParseDocumentDate(core::Trim(MaskEdit2.Text()));
    if (!sch) {
        Refuse("Липсва счетоводна дата!", ui::mtWarning, MaskEdit2);
        return;
    }
    std::string number = core::Trim(Edit2.Text());
    if (!number.empty()) {
        // A typed number already stored is refused here, not only when its field is left.
        if (common::DocNumberExists("MAvOtchet", number, "DBSys")) {
            Refuse("Съществува документ с номер " + number, ui::mtWarning, Edit2);
            return;
        }
    } else {
        // Numbers that a stored document already has are skipped. The limit on draws ends the
        // search if the counter keeps returning taken ones.
        for (int i = 0; i < common::kMaxTakenNumbers && number.empty(); ++i) {
            const std::string drawn =
                std::to_string(common::GetNextDocNumber(kAdvanceCounter, false));
            if (!common::DocNumberExists("MAvOtchet", drawn, "DBSys"))
                number = drawn;
        }
        if (number.empty()) {
            Refuse("Няма свободен номер на документа", ui::mtError, Edit2);
            return;
        }
        // Shown in the field, so that if the save fails the next attempt reuses this number
        // instead of drawing another.
        Edit2.SetText(number);
    }

    std::unique_ptr<data::MemTable> records;
    std::unique_ptr<data::MemoryStream> stream;
    if (!data::CreateDocumentRecordSet(records, stream))
        return;
    // Records are numbered in sequence: the head is 1, and the rows follow from 2 in table order.
    std::int64_t no = 1;
    ar::HeadWriter h;
    // The amount stored is the rounded one that was compared with the rows. Blank dates are passed
    // as empty strings, without the edit mask's characters.
    h.SetSchData(core::Trim(MaskEdit2.Text()))
        .SetNumDoc(number)
        .SetDateDoc(BlankDate(MaskEdit1) ? "" : core::Trim(MaskEdit1.Text()))
        .SetNIzp(core::Trim(NIzpE.Text()))
        .SetIzp(IzpE.Text())
        .SetAddr(AddrE.Text())
        .SetPassp(PasspE.Text())
        .SetEGN(EGNE.Text())
        .SetAvansN(core::Trim(AvansN.Text()))
        .SetAvansDate(BlankDate(MaskEdit3) ? "" : core::Trim(MaskEdit3.Text()))
        .SetOstat(reported.ToDouble())
        .SetSumAvans(ShownAmount(SumAvans))
        .SetSumMoment(ShownAmount(SumMoment));
    records->AppendRecord({no++, h.TipRec(), h.Sud()});
    // The credit side is the same for every line; only the debit account is read from each row.
    data::RowAccount kt;
    kt.Sm = SmetkaAvans;
    kt.An = VanKT;
    for (t.First(); !t.Eof(); t.Next()) {
        data::RowAccount dt;
        dt.Sm = t.FieldByName("Smetka").AsString();
        // The level fields must be read in the order BitBtn3Click wrote them, as the position in
        // An is the analytic level.
        const char* names[] = {"AN1", "An2", "An3", "An4", "An5"};
        for (std::size_t i = 0; i < 5; ++i)
            dt.An[i] = t.FieldByName(names[i]).AsString();
        ar::LineWriter l;
        l.SetNapravl(t.FieldByName("Napravl").AsString())
            .SetDop(t.FieldByName("Dop").AsString())
            .SetStoin(t.FieldByName("Stoin").AsFloat())
            .SetSmetkaPath(dt)
            .SetMSmetka(t.FieldByName("MSmetka").AsString())
            .SetSmetkaAvansPath(kt)
            .SetKontrag(t.FieldByName("Kontrag").AsString())
            .SetNomDoc(t.FieldByName("NomDoc").AsString())
            .SetKol(t.FieldByName("Kol").AsFloat());
        records->AppendRecord({no++, l.TipRec(), l.Sud()});
    }
    t.First();
    // The rows stay in the window until the server has taken the report.
    const std::int64_t size = data::SaveClientDataSetToStream(records, *stream, true);
    std::int64_t sar1 = 0, sar2 = 0;
    const common::ClientSession* s = common::InstalledSession();
    // If the server call fails, the window stays open with its rows, so the user can try again.
    // Without a session the user number sent is 0.
    if (!documents::SaveDocumentViaServer(*stream, s != nullptr ? s->CurrentUserNo : 0, Tag(), size,
                                          sar1, sar2, 0, core::DateTime(), 0, 0, nullptr, 0, false,
                                          0, core::DateTime()))
        return;
    // The kind is copied before Close, because the form may be gone afterwards; from here on only
    // local values are used.
    const int ned = Tag();
    Close();
    documents::AfterDocumentSaved(true, "", "", *sch, ned, sar1, sar2, "");
    // Tells the main window, if there is one, that a document of this kind was saved. The message
    // is posted, not sent, so it is handled later from the queue.
    if (ui::Form* main = ui::App().MainForm())
        ui::App().PostMessage(*main, 2015, 707, ned);
}

// Starts a reversal for this kind of document; nothing entered in the window is passed along.
void TfmAvOtchet::SpeedButton4Click() {
    documents::StornoDocument(kAdvanceReportNed, false, 0, 0, 0, 0, core::DateTime());
}

// Closes at once, without the question that Escape asks.
void TfmAvOtchet::SpeedButton3Click() {
    Close();
}

// Makes the window available by name to the feature registry. It has to run before anything asks
// the registry for "TfmAvOtchet".
void RegisterAdvanceReport() {
    features::RegisterFeatureForm("TfmAvOtchet",
                                  [](ui::Component* owner, features::FeatureCall&) -> ui::Form& {
                                      // Without an owner, release() gives up the unique_ptr's hold
                                      // so the returned reference stays valid; the form is then
                                      // freed through its close action.
                                      if (owner == nullptr)
                                          return *ui::MakeForm<TfmAvOtchet>().release();
                                      // With an owner the window is created under it and opens as
                                      // an MDI child.
                                      auto& f = ui::CreateForm<TfmAvOtchet>(*owner);
                                      f.SetFormStyle(ui::FormStyle::MDIChild);
                                      return f;
                                  });
}

} // namespace cash
