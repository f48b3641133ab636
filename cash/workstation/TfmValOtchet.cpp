// The currency advance report: its header, the advance path and its balances in leva and in
// the currency, the documents entered through TfmValOtchetRed and the save.
#include "cash/workstation/TfmValOtchet.h"

#include "cash/AdvanceReportPosting.h"
#include "cash/AdvanceReportRowViews.h"
#include "cash/workstation/AdvanceBalances.h"
#include "cash/workstation/CashOrderRowDialogs.h"
#include "cash/workstation/OrderFieldReads.h"
#include "cash/workstation/SessionMasks.h"
#include "cash/workstation/TfmValOtchetRed.h"
#include "common/ClientSession.h"
#include "common/DocumentNumbers.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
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
#include "platform/ui/Keys.h"

namespace cash {

namespace {

namespace ar = advance_report_rows;

// Takes one currency advance report from an empty window to a saved document. As the header fields
// are left, their exit handlers write the codes into VanKT, which holds the advance account in
// slot 0 and its analytics in slots 1 to 5, and the balances are read for that path. Rows come
// from a modal dialog into table1_, which exists once FormShow has passed its setting check.
// Saving requires the amount in OstatE to equal the sum of the rows, then writes one head record
// and a record per row to a stream, and closes the window after the server accepts it.
constexpr const char* kValCaption = "PELVA '98";
// The counter that BitBtn1Click draws from when the report number was left blank.
constexpr const char* kValCounter = "Val_Otchet";
// Longest value SetAnalytic keeps in a slot of VanKT; longer text is cut without a message.
constexpr int kAnalyticMax = 50;

// The currency field's pick list and the person's: the choice replaces the text, the focus
// moves on.
void ChosenCode(ui::Edit& e, const std::string& res) {
    e.SetText(res);
    char32_t enter = U'\r';
    common::EnterAsTab(e, enter);
}

// Reads back a number that was formatted for display. Spaces and commas are dropped as group
// separators, so "1,234.50" and "1 234.50" both give 1234.5; a comma is therefore not a decimal
// sign here. Text that does not parse counts as 0.
double ShownNumber(const std::string& text) {
    std::string t = core::Trim(text);
    std::erase(t, ' ');
    std::erase(t, ',');
    return core::ParseAmountDef(t, 0);
}

} // namespace

TfmValOtchet::TfmValOtchet(ui::Component* owner) : ui::Form(owner, "fmValOtchet") {
    // The tag is the document kind: BitBtn1Click passes it to the server, and the same constant
    // selects the settings that FormCreate and the exit handlers read.
    SetTag(kCurrencyAdvanceReportNed);
    SetCaption("Валутен авансов отчет");
    BuildControls();
    BindEvents();
    OnCreate = [this](ui::Component&) { FormCreate(); };
    OnShow = [this](ui::Component&) { FormShow(); };
    // Closing frees the form, so code that runs after Close() must work from local copies and not
    // from members.
    OnClose = [](ui::Component&, ui::CloseAction& action) { action = ui::CloseAction::Free; };
}

// Defined here, where MemTable.h is included, because destroying the unique_ptr to the table needs
// the complete type.
TfmValOtchet::~TfmValOtchet() = default;

void TfmValOtchet::BuildControls() {
    SetBounds(10, 10, 800, 620);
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
    NumDoc.SetBounds(334, 10, 110, 22);
    NumDoc.SetMaxLength(20);
    label(Label3, "Дата", 460, 12, 40);
    date(MaskEdit1, 504, 10);
    SpeedButton1.SetBounds(596, 10, 22, 22);
    label(Label4, "Лице", 8, 42, 110);
    NIzpE.SetBounds(120, 40, 80, 22);
    // The same catalogue kind, 2000, that NIzpEDblClick and NIzpEExit pass for the pick list and
    // the code check.
    NIzpE.SetTag(2000);
    IzpE.SetBounds(206, 40, 300, 22);
    label(Label5, "Адрес", 8, 68, 110);
    AddrE.SetBounds(120, 66, 386, 22);
    label(Label6, "Паспортни данни", 8, 94, 110);
    PasspE.SetBounds(120, 92, 200, 22);
    label(Label7, "ЕГН", 330, 94, 40);
    EGNE.SetBounds(372, 92, 134, 22);
    // These four are filled from the person's card in NIzpEExit, so they are read-only and left
    // out of the tab order.
    for (ui::Edit* e : {&IzpE, &AddrE, &PasspE, &EGNE}) {
        e->SetReadOnly(true);
        e->SetTabStop(false);
    }
    label(Label8, "Kъм аванс №", 520, 42, 90);
    AvansN.SetBounds(612, 40, 100, 22);
    label(Label9, "От дата", 520, 68, 90);
    date(MaskEdit3, 612, 66);
    label(Label10, "Отчитане", 8, 124, 110);
    OstatE.SetBounds(120, 122, 120, 22);
    label(Label11, "КТ", 8, 154, 30);
    KTLabel.SetBounds(40, 154, 600, 18);
    label(Label19, "Вид валута", 8, 182, 110);
    VidValE.SetBounds(120, 180, 60, 22);
    label(Label12, "Сума на аванса", 8, 210, 150);
    label(Label13, "Отчетени до момента", 8, 232, 150);
    label(Label14, "Остатък", 8, 254, 150);
    // The three balance lines share these heights: advance, reported so far, remainder. The
    // quantity and the currency name are placed in the loop; the leva amount and rate exist for
    // the first two lines and are placed after it.
    const int y[] = {210, 232, 254};
    ui::Label* kol[] = {&KolAvans, &KolMoment, &OstatL};
    ui::Label* ime[] = {&ImeValuta, &ImeValuta2, &ImeValuta3};
    for (int i = 0; i < 3; ++i) {
        kol[i]->SetBounds(160, y[i], 110, 18);
        ime[i]->SetBounds(274, y[i], 60, 18);
    }
    SumAvans.SetBounds(340, 210, 110, 18);
    KursAvans.SetBounds(520, 210, 100, 18);
    SumMoment.SetBounds(340, 232, 110, 18);
    KursMoment.SetBounds(520, 232, 100, 18);
    DBGrid1.SetBounds(8, 282, 784, 230);
    DBGrid1.SetReadOnly(true);
    label(Label15, "Сума", 500, 522, 50);
    TotalAmount.SetBounds(552, 520, 120, 22);
    TotalAmount.SetReadOnly(true);
    TotalAmount.SetTabStop(false);
    BitBtn3.SetCaption("Въвеждане");
    BitBtn3.SetBounds(8, 560, 110, 30);
    BitBtn4.SetCaption("Изтриване");
    BitBtn4.SetBounds(124, 560, 110, 30);
    BitBtn1.SetCaption("Запис");
    BitBtn1.SetBounds(460, 560, 100, 30);
    SpeedButton4.SetCaption("Сторно");
    SpeedButton4.SetBounds(566, 560, 100, 30);
    SpeedButton3.SetCaption("Изход");
    SpeedButton3.SetBounds(672, 560, 100, 30);
}

void TfmValOtchet::BindEvents() {
    OnKeyPress = [](ui::Component& sender, char32_t& key) { common::EnterAsTab(sender, key); };
    OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) { FormKeyUp(key); };
    MaskEdit2.OnExit = [this](ui::Component&) { MaskEdit2Exit(); };
    MaskEdit1.OnExit = [this](ui::Component&) { MaskEdit1Exit(); };
    MaskEdit3.OnExit = [this](ui::Component&) { MaskEdit3Exit(); };
    for (ui::MaskEdit* d : {&MaskEdit2, &MaskEdit1, &MaskEdit3})
        d->OnKeyPress = [](ui::Component& sender, char32_t& key) {
            // A plus sign typed in a date field stands for today. The key is zeroed so that the
            // sign itself does not reach the mask.
            if (key != U'+')
                return;
            if (auto* e = dynamic_cast<ui::Edit*>(&sender))
                e->SetText(core::FormatDateTime("dd.mm.yyyy", core::DateOf(core::Now())));
            key = 0;
        };
    for (ui::MaskEdit* d : {&MaskEdit2, &MaskEdit1})
        d->OnKeyUp = [](ui::Component& sender, int& key, ui::ShiftState) {
            if (key != ui::VK_RETURN)
                common::PlusKeyToday(dynamic_cast<ui::Edit*>(&sender), key);
        };
    SpeedButton2.OnClick = [this](ui::Component&) {
        // A picked date moves the focus on to the next field; a cancelled choice returns it to the
        // date.
        SetActiveControl(common::PickDate(MaskEdit2) ? static_cast<ui::Control*>(&NumDoc)
                                                     : &MaskEdit2);
    };
    SpeedButton1.OnClick = [this](ui::Component&) {
        SetActiveControl(common::PickDate(MaskEdit1) ? static_cast<ui::Control*>(&NIzpE)
                                                     : &MaskEdit1);
    };
    NumDoc.OnExit = [this](ui::Component&) { NumDocExit(); };
    NIzpE.OnEnter = [this](ui::Component&) { NIzpEEnter(); };
    NIzpE.OnChange = [this](ui::Component&) { NIzpEChange(); };
    NIzpE.OnExit = [this](ui::Component&) { NIzpEExit(); };
    NIzpE.OnDblClick = [this](ui::Component&) { NIzpEDblClick(); };
    VidValE.OnEnter = [this](ui::Component&) { VidValEEnter(); };
    VidValE.OnChange = [this](ui::Component&) { VidValEChange(); };
    VidValE.OnExit = [this](ui::Component&) { VidValEExit(); };
    VidValE.OnDblClick = [this](ui::Component&) { VidValEDblClick(); };
    for (ui::Edit* e : {&NIzpE, &VidValE})
        e->OnKeyUp = [this, e](ui::Component&, int& key, ui::ShiftState) {
            // F10 opens the same pick list as a double click; the key is cleared first so that it
            // is not handled again.
            if (key != ui::VK_F10)
                return;
            key = 0;
            if (e == &NIzpE)
                NIzpEDblClick();
            else
                VidValEDblClick();
        };
    AvansN.OnEnter = [this](ui::Component&) { AvansNEnter(); };
    AvansN.OnChange = [this](ui::Component&) { AvansNChange(); };
    AvansN.OnExit = [this](ui::Component&) { AvansNExit(); };
    BitBtn3.OnClick = [this](ui::Component&) { BitBtn3Click(); };
    BitBtn4.OnClick = [this](ui::Component&) { BitBtn4Click(); };
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
    SpeedButton4.OnClick = [this](ui::Component&) { SpeedButton4Click(); };
    SpeedButton3.OnClick = [this](ui::Component&) { SpeedButton3Click(); };
}

// Shows the message, then puts the focus on the field to correct. The result is false in all
// cases, so a check can end with "return Refuse(...)", as CheckAvansHeader does.
bool TfmValOtchet::Refuse(const std::string& text, ui::MsgDlgType type, ui::Control& focus) {
    ui::ShowMessageDialog(text, type, kValCaption, {ui::mbOK});
    SetActiveControl(&focus);
    return false;
}

// The writer for the slots of VanKT that are being filled, cutting the value to kAnalyticMax
// characters. Slot 0 is the account, 1 and 2 the person and the currency in the order set by a
// setting, 3 the advance number, 4 the report number and 5 the currency of the row being saved. It
// does not redraw KTLabel; callers that want the path shown call ViewAvansKT afterwards.
void TfmValOtchet::SetAnalytic(std::size_t i, const std::string& value) {
    VanKT[i] = core::Copy(value, 1, kAnalyticMax);
}

void TfmValOtchet::FormCreate() {
    SetAnalytic(0, core::Trim(common::GetNastr(4, 702, kCurrencyAdvanceReportNed, 1)));
    if (VanKT[0].empty()) {
        // The window says so and closes once it is up.
        NoSetting = true;
        return;
    }
    // The analytics start empty. CalcAvansSaldo relies on this: an empty slot 1, 2 or 3 means that
    // its header field has not been accepted yet.
    for (std::size_t i = 1; i < 6; ++i)
        VanKT[i].clear();
    ViewAvansKT();
    for (ui::Label* l : {&ImeValuta, &ImeValuta2, &ImeValuta3})
        l->SetCaption("");
}

void TfmValOtchet::FormShow() {
    // This check comes before the table is created, so with the setting absent table1_ stays null
    // and the window must close without touching the rows.
    if (NoSetting) {
        ui::ShowMessageDialog("Няма въведена настройка за  валутни отчети! (Настройки: 4/802/881 "
                              "Настройка на системата, страница \"Валутен отчет\")",
                              ui::mtError, kValCaption, {ui::mbOK});
        Close();
        return;
    }
    table1_ = std::make_unique<data::MemTable>();
    data::MemTable& t = *table1_;
    // Napravl to MSmetka are stored with the document by BitBtn1Click, apart from Napravl, which
    // stays in the window's table. The definitions must be complete before CreateDataSet builds
    // the table from them.
    t.AddFieldDef("Napravl", data::FieldType::String, 5);
    t.AddFieldDef("VidDoc", data::FieldType::String, 5);
    t.AddFieldDef("NomDoc", data::FieldType::String, 10);
    t.AddFieldDef("DataDoc", data::FieldType::Date);
    t.AddFieldDef("Dop", data::FieldType::String, 20);
    t.AddFieldDef("VidValuta", data::FieldType::String, 10);
    for (const char* f : {"KolValuta", "Kurs", "KolRealValuta", "Stoin"})
        t.AddFieldDef(f, data::FieldType::Float);
    t.AddFieldDef("Smetka", data::FieldType::String, 6);
    for (const char* f : {"An1", "An2", "An3", "An4", "An5"})
        t.AddFieldDef(f, data::FieldType::String, 10);
    t.AddFieldDef("MSmetka", data::FieldType::String, 6);
    // Shown beside the stored fields, computed when the row is added.
    t.AddFieldDef("Document", data::FieldType::String, 30);
    // Valuta joins the currency's code and short name for the grid, while VidValuta keeps the bare
    // code that is saved.
    t.AddFieldDef("Valuta", data::FieldType::String, 10);
    t.AddFieldDef("RealKurs", data::FieldType::Float);
    t.CreateDataSet();
    // Deleting refreshes the total through this event. Adding a row has no such hook, so
    // BitBtn3Click calls ShowTotal itself.
    t.AfterDelete = [this](data::DataSet&) { ShowTotal(); };
    DBGrid1.SetDataSet(&t);
    auto column = [](const char* field, const char* title, const std::string& mask) {
        ui::DBGridColumn c{field, title};
        c.DisplayFormat = mask;
        return c;
    };
    const std::string currency = common::CurrentSession().CurrencyAmountMask;
    // Two quantity and rate pairs stand side by side: KolValuta with Kurs as entered for the
    // document, and KolRealValuta with RealKurs, the rate that follows from Stoin. The total under
    // the grid adds up KolRealValuta.
    DBGrid1.SetColumns({{"Document", "Документ"},
                        {"NomDoc", "№ док."},
                        {"Valuta", "Вид валута"},
                        column("KolValuta", "Количество", currency),
                        column("Kurs", "Кр. курс", SessionRateMask()),
                        column("KolRealValuta", "Количество", currency),
                        column("Stoin", "Стойност", SessionAmountMask()),
                        column("RealKurs", "Курс", SessionRateMask())});
    ShowTotal();
}

void TfmValOtchet::FormKeyUp(int& key) {
    if (key != ui::VK_ESCAPE)
        return;
    key = 0;
    // An accounting date that is filled in is taken as a sign of work begun, so Escape asks for
    // confirmation; with a blank date the window closes at once.
    if (!BlankDate(MaskEdit2) &&
        ui::ShowMessageDialog("Сигурни ли сте, че желаете изход?", ui::mtConfirmation, kValCaption,
                              {ui::mbYes, ui::mbNo}) == ui::mrNo)
        return;
    Close();
}

// The accounting date is mandatory: a blank one sends the focus back. A date that fails the period
// check is erased as well, so that it cannot remain in the field and be used for the balances or
// the save.
void TfmValOtchet::MaskEdit2Exit() {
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

// The document date may stay blank; the head is then saved with an empty string. A filled one must
// parse and must not be later than the accounting date.
void TfmValOtchet::MaskEdit1Exit() {
    if (BlankDate(MaskEdit1))
        return;
    const auto doc = ledger::ParseDocumentDate(core::Trim(MaskEdit1.Text()));
    if (!doc) {
        MaskEdit1.SetText("");
        Refuse("Некоректно въведена дата", ui::mtWarning, MaskEdit1);
        return;
    }
    const auto sch = ledger::ParseDocumentDate(core::Trim(MaskEdit2.Text()));
    // The same day is accepted: with an accounting date of 15.03.2024, a document dated 15.03.2024
    // passes and 16.03.2024 is refused. Without a valid accounting date there is nothing to
    // compare with and the test is skipped.
    if (sch && *doc > *sch) {
        MaskEdit1.SetText("");
        Refuse("Некоректна дата на документа (по-голяма от счетоводната)!", ui::mtWarning,
               MaskEdit1);
    }
}

// The date of the advance is optional and is checked for form alone, with no comparison to the
// other dates.
void TfmValOtchet::MaskEdit3Exit() {
    if (BlankDate(MaskEdit3) || ledger::ParseDocumentDate(core::Trim(MaskEdit3.Text())))
        return;
    MaskEdit3.SetText("");
    Refuse("Некоректно въведена дата", ui::mtWarning, MaskEdit3);
}

// An empty number is fine here, because saving draws one from the counter. A number already in use
// brings a warning but stays in the field, so BitBtn1Click repeats the test.
void TfmValOtchet::NumDocExit() {
    const std::string number = core::Trim(NumDoc.Text());
    if (!number.empty() && common::DocNumberExists("MValOtchet", number, "DBSys"))
        Refuse("Съществува документ с номер ", ui::mtWarning, NumDoc);
}

// Start of the pattern shared by the person, currency and advance number fields: entering
// remembers the text, typing compares with it, and leaving does its lookups when the two differ.
void TfmValOtchet::NIzpEEnter() {
    MMol = NIzpE.Text();
    IsMolChanged = false;
}

void TfmValOtchet::NIzpEChange() {
    // Compared with the remembered text rather than just set, so changing "12" to "123" and back
    // to "12" counts as no change and leaving the field costs no lookups.
    IsMolChanged = NIzpE.Text() != MMol;
}

void TfmValOtchet::NIzpEDblClick() {
    std::string res;
    common::ShowHelpByKind(2000, NIzpE, "", res);
    ChosenCode(NIzpE, res);
}

void TfmValOtchet::NIzpEExit() {
    if (!IsMolChanged)
        return;
    // An unknown person stops here, before the path and the balances are touched.
    if (!common::CheckCatalogueCode(2000, &NIzpE, nullptr, nullptr, false, false))
        return;
    const std::string code = core::Trim(NIzpE.Text());
    std::string res;
    if (common::KartNoToName("DBKart", "Mol", "Text_Text,Addr,Pass,Egn", code, res, true)) {
        // The lookup returns the four requested columns in one string, separated by zero
        // characters. Resizing to 4 adds empty strings for absent trailing columns, so the indexes
        // up to f[3] are valid.
        auto f = core::Split(res, '\0');
        f.resize(4);
        IzpE.SetText(f[0]);
        AddrE.SetText(f[1]);
        PasspE.SetText(f[2]);
        EGNE.SetText(f[3]);
    }
    // The setting decides which of the first two analytics is the person. When true, the person
    // goes to slot 1 and the currency to slot 2; when false, the other way round. VidValEExit
    // reads the same setting and takes the opposite slot, so the two lines must change together.
    const bool personFirst = common::ReadBoolSetting(4, 702, kCurrencyAdvanceReportNed, 2);
    SetAnalytic(personFirst ? 1 : 2, code);
    MMol = NIzpE.Text();
    IsMolChanged = false;
    // The path is redrawn first, and the balances are then read for that same path; they appear
    // once the person, the currency and the advance number are all present, in whatever order they
    // were entered.
    ViewAvansKT();
    CalcAvansSaldo();
}

void TfmValOtchet::VidValEEnter() {
    VVal = VidValE.Text();
    IsValChanged = false;
}

void TfmValOtchet::VidValEChange() {
    IsValChanged = VidValE.Text() != VVal;
}

void TfmValOtchet::VidValEDblClick() {
    std::string res;
    common::ShowHelpList(VidValE.Text(), "DBKart", "Wid_Valuta", "id", "text_text,SText", "", "",
                         "", 4, 701, 711, "Видове валута", "", 320, res);
    ChosenCode(VidValE, res);
}

void TfmValOtchet::VidValEExit() {
    const std::string code = core::Trim(VidValE.Text());
    // Clearing the field does not clear its slot in VanKT; the blank is caught by CheckAvansHeader
    // before a row is added or the report saved.
    if (!IsValChanged || code.empty())
        return;
    const std::string name = CurrencyShortName(code);
    // An empty short name means the currency is not in the card file. The names beside the
    // balances are cleared so that they do not label amounts with another currency.
    if (name.empty()) {
        for (ui::Label* l : {&ImeValuta, &ImeValuta2, &ImeValuta3})
            l->SetCaption("");
        Refuse("Липсва в картотеката!", ui::mtWarning, VidValE);
        return;
    }
    for (ui::Label* l : {&ImeValuta, &ImeValuta2, &ImeValuta3})
        l->SetCaption(name);
    const bool personFirst = common::ReadBoolSetting(4, 702, kCurrencyAdvanceReportNed, 2);
    // The mirror of the choice in NIzpEExit: person first puts the currency in slot 2, otherwise
    // in slot 1.
    SetAnalytic(personFirst ? 2 : 1, code);
    VVal = VidValE.Text();
    IsValChanged = false;
    ViewAvansKT();
    CalcAvansSaldo();
}

void TfmValOtchet::AvansNEnter() {
    AAvans = AvansN.Text();
    IsAvansNChanged = false;
}

void TfmValOtchet::AvansNChange() {
    IsAvansNChanged = AvansN.Text() != AAvans;
}

void TfmValOtchet::AvansNExit() {
    const std::string number = core::Trim(AvansN.Text());
    if (!IsAvansNChanged || number.empty())
        return;
    // The advance number is the third analytic, and the last of the three that CalcAvansSaldo
    // waits for.
    SetAnalytic(3, number);
    AAvans = AvansN.Text();
    IsAvansNChanged = false;
    ViewAvansKT();
    CalcAvansSaldo();
}

void TfmValOtchet::ViewAvansKT() {
    KTLabel.SetCaption(
        CurrencyAdvancePath(VanKT[0], {VanKT[1], VanKT[2], VanKT[3], VanKT[4], VanKT[5]}));
}

void TfmValOtchet::CalcAvansSaldo() {
    if (VanKT[1].empty() || VanKT[2].empty() || VanKT[3].empty())
        return;
    // The balances wait for a valid accounting date.
    const auto sch = ledger::ParseDocumentDate(core::Trim(MaskEdit2.Text()));
    if (!sch)
        return;
    // Of the accounting date, just the year and the month select the turnover; the day plays no
    // part.
    const core::DateParts d = core::DecodeDate(*sch);
    const std::array<std::string, 5> an{VanKT[1], VanKT[2], VanKT[3], VanKT[4], VanKT[5]};
    const auto leva = ReadAdvanceTurnover(d.year, d.month, VanKT[0], an, false);
    // The quantity is read only when the leva reading succeeded; one failure is enough to show the
    // message and leave the labels as they were.
    const auto qty = leva ? ReadAdvanceTurnover(d.year, d.month, VanKT[0], an, true) : std::nullopt;
    if (!leva || !qty) {
        ui::ShowPlainMessage("Липсват данни ");
        return;
    }
    const std::string quantityMask = SessionQuantityMask();
    // BitBtn1Click reads KolAvans and KolMoment back from these captions with ShownNumber, so the
    // mask may group digits with spaces or commas but must not use a comma as the decimal sign.
    KolAvans.SetCaption(core::FormatFloat(quantityMask, qty->Debit));
    KolMoment.SetCaption(core::FormatFloat(quantityMask, qty->Credit));
    SumAvans.SetCaption(core::FormatFloat(SessionAmountMask(), leva->Debit));
    SumMoment.SetCaption(core::FormatFloat(SessionAmountMask(), leva->Credit));
    // The rate is leva divided by quantity, so a zero quantity skips the division.
    if (qty->Debit != 0)
        KursAvans.SetCaption(core::FormatFloat(SessionRateMask(), leva->Debit / qty->Debit));
    if (qty->Credit != 0)
        KursMoment.SetCaption(core::FormatFloat(SessionRateMask(), leva->Credit / qty->Credit));
    OstatL.SetCaption(core::FormatFloat(quantityMask, qty->Debit - qty->Credit));
    // The remainder is offered as the amount to report, unformatted because saving parses this
    // field strictly. Each successful recalculation overwrites an amount the user had typed.
    OstatE.SetText(core::FloatToStr(qty->Debit - qty->Credit));
}

// Sums KolRealValuta by walking the table itself, which moves the cursor the grid shows; hence the
// bookmark. An empty table gives 0. BitBtn1Click compares this shown total with OstatE.
void TfmValOtchet::ShowTotal() {
    double sum = 0;
    data::MemTable& t = *table1_;
    const auto current = t.GetBookmark();
    for (t.First(); !t.Eof(); t.Next())
        sum += t.FieldByName("KolRealValuta").AsFloat();
    // After a deletion the remembered row may no longer exist, so the bookmark is tested before
    // the cursor goes back to it.
    if (t.BookmarkValid(current))
        t.GotoBookmark(current);
    TotalAmount.SetText(core::FormatFloat(common::CurrentSession().CurrencyAmountMask, sum));
}

// Stops at the first blank field in the order person, advance number, currency, amount, and
// focuses it. It tests for blanks alone; the number format, the dates and the report number are
// left to BitBtn1Click.
bool TfmValOtchet::CheckAvansHeader() {
    for (ui::Edit* e : {&NIzpE, &AvansN, &VidValE, &OstatE})
        if (core::Trim(e->Text()).empty())
            return Refuse("Има непопълнени полета!", ui::mtWarning, *e);
    return true;
}

void TfmValOtchet::BitBtn3Click() {
    if (!CheckAvansHeader())
        return;
    auto dialog = ui::MakeForm<TfmValOtchetRed>();
    // The dialog gets the header's currency before it opens; that is why the header is checked
    // before a row can be entered.
    dialog->ValKod = core::Trim(VidValE.Text());
    dialog->ValIme = ImeValuta.Caption();
    // The row exists only once the dialog ends with OK, however else it is closed.
    if (dialog->ShowModal() != ui::mrOk)
        return;
    const TfmValOtchetRed& r = *dialog;
    data::MemTable& t = *table1_;
    const double kol = core::ParseAmountDef(core::Trim(r.KolE.Text()), 0);
    // This quantity is a caption in the dialog, formatted for display, so it needs ShownNumber,
    // while the typed fields are parsed directly.
    const double real = ShownNumber(r.Label13.Caption());
    const double stoin = core::ParseAmountDef(core::Trim(r.SumE.Text()), 0);
    const std::string kind = core::Trim(r.VidDocE.Text());
    const std::string currency = core::Trim(r.VidValE.Text());
    t.Append();
    t.FieldByName("Napravl").SetAsString(core::Trim(r.NaprE.Text()));
    t.FieldByName("VidDoc").SetAsString(kind);
    t.FieldByName("NomDoc").SetAsString(core::Trim(r.NDocE.Text()));
    if (const auto date = ledger::ParseDocumentDate(core::Trim(r.DataDocE.Text())))
        t.FieldByName("DataDoc").SetAsDateTime(*date);
    t.FieldByName("Dop").SetAsString(r.DopE.Text());
    t.FieldByName("VidValuta").SetAsString(currency);
    t.FieldByName("KolValuta").SetAsFloat(kol);
    t.FieldByName("KolRealValuta").SetAsFloat(real);
    t.FieldByName("Kurs").SetAsFloat(core::ParseAmountDef(core::Trim(r.KursE.Text()), 0));
    t.FieldByName("Stoin").SetAsFloat(stoin);
    t.FieldByName("Smetka").SetAsString(r.Smetka);
    const char* names[] = {"An1", "An2", "An3", "An4", "An5"};
    for (std::size_t i = 0; i < 5; ++i)
        t.FieldByName(names[i]).SetAsString(r.An[i]);
    t.FieldByName("MSmetka").SetAsString(r.MSmetka);
    const std::string kindText = DocumentKindText(kind);
    // Code and text are joined for the grid: code 1 with the text "Invoice" shows as "1-Invoice".
    // Without a text, the code stands alone.
    t.FieldByName("Document").SetAsString(kindText.empty() ? kind : kind + "-" + kindText);
    const std::string currencyName = CurrencyShortName(currency);
    t.FieldByName("Valuta").SetAsString(currencyName.empty() ? currency
                                                             : currency + "-" + currencyName);
    // The rate that results from the leva value: 195.58 leva for 100 units gives 1.9558. A zero
    // quantity gives 0 instead of a division by zero.
    t.FieldByName("RealKurs").SetAsFloat(real != 0 ? stoin / real : 0);
    t.Post();
    ShowTotal();
}

void TfmValOtchet::BitBtn4Click() {
    // Deleting needs a current row, so an empty table is left alone. The total follows through
    // AfterDelete.
    if (!table1_->IsEmpty())
        table1_->Delete();
}

// Checks come first and run from the header to the number, so that a refused report draws nothing
// from the counter. The records are then built and sent, and the window closes only after the
// server has accepted them.
void TfmValOtchet::BitBtn1Click() {
    if (!CheckAvansHeader())
        return;
    data::MemTable& t = *table1_;
    if (t.IsEmpty()) {
        Refuse("Няма въведени редове!", ui::mtWarning, BitBtn3);
        return;
    }
    // Parsed strictly, so that a mistyped amount is refused instead of being counted as 0.
    const auto reported = core::TryStrToFloat(core::Trim(OstatE.Text()));
    if (!reported) {
        Refuse("Невалидни данни за числово поле!", ui::mtError, OstatE);
        return;
    }
    // The report must be fully covered by its rows. With a remainder of 300 and rows of 120.50 and
    // 79.50, OstatE has to be lowered to 200 before saving. Both sides are converted to Currency
    // so that equality does not depend on how doubles represent the fractions.
    if (core::Currency::FromDouble(*reported) !=
        core::Currency::FromDouble(ShownNumber(TotalAmount.Text()))) {
        Refuse("Има разлика в сумите!", ui::mtError, OstatE);
        return;
    }
    const auto sch = ledger::ParseDocumentDate(core::Trim(MaskEdit2.Text()));
    if (!sch) {
        Refuse("Липсва счетоводна дата!", ui::mtWarning, MaskEdit2);
        return;
    }
    std::string number = core::Trim(NumDoc.Text());
    if (!number.empty()) {
        if (common::DocNumberExists("MValOtchet", number, "DBSys")) {
            NumDoc.SetText("");
            Refuse("Съществува документ с номер " + number, ui::mtError, NumDoc);
            return;
        }
    } else {
        // Draws numbers until one is not yet used, at most kMaxTakenNumbers times: if 41 and 42
        // are taken, the third draw gives 43 and ends the loop.
        for (int i = 0; i < common::kMaxTakenNumbers && number.empty(); ++i) {
            const std::string drawn = std::to_string(common::GetNextDocNumber(kValCounter, false));
            if (!common::DocNumberExists("MValOtchet", drawn, "DBSys"))
                number = drawn;
        }
        if (number.empty()) {
            Refuse("Няма свободен номер на документа", ui::mtError, NumDoc);
            return;
        }
        // The drawn number goes into the field, so if a later step fails, the next attempt reuses
        // it as if typed and does not draw another.
        NumDoc.SetText(number);
    }
    // The report number becomes the fourth analytic, so this must come after the number is settled
    // and before the rows copy VanKT.
    SetAnalytic(4, number);
    ViewAvansKT();

    std::unique_ptr<data::MemTable> records;
    std::unique_ptr<data::MemoryStream> stream;
    if (!data::CreateDocumentRecordSet(records, stream))
        return;
    // Record numbers run through the whole document: the head is 1, and a report with two rows
    // uses 2 and 3 for them.
    std::int64_t no = 1;
    ar::CurrencyHeadWriter h;
    h.SetSchData(core::Trim(MaskEdit2.Text()))
        .SetNumDoc(number)
        .SetDateDoc(BlankDate(MaskEdit1) ? "" : core::Trim(MaskEdit1.Text()))
        .SetNIzp(core::Trim(NIzpE.Text()))
        .SetIzp(IzpE.Text())
        .SetAddr(AddrE.Text())
        .SetPassp(PasspE.Text())
        .SetEGN(EGNE.Text())
        .SetAvansN(core::Trim(AvansN.Text()))
        .SetVidVal(core::Trim(VidValE.Text()))
        .SetOstat(*reported)
        .SetKolAvans(ShownNumber(KolAvans.Caption()))
        .SetAvansDate(BlankDate(MaskEdit3) ? "" : core::Trim(MaskEdit3.Text()))
        .SetKolMoment(ShownNumber(KolMoment.Caption()));
    records->AppendRecord({no++, h.TipRec(), h.Sud()});
    for (t.First(); !t.Eof(); t.Next()) {
        const std::string currency = t.FieldByName("VidValuta").AsString();
        // The fifth analytic of the advance path follows the row's own currency, so it must be set
        // before VanKT is copied into kt below.
        SetAnalytic(5, currency);
        // dt is the account the row debits, taken from the dialog's choice; kt is the advance path
        // credited, which differs between rows only in its currency slot.
        data::RowAccount dt, kt;
        dt.Sm = t.FieldByName("Smetka").AsString();
        const char* names[] = {"An1", "An2", "An3", "An4", "An5"};
        for (std::size_t i = 0; i < 5; ++i) {
            dt.An[i] = t.FieldByName(names[i]).AsString();
            // Shifted by one because slot 0 of VanKT holds the account and the analytics begin at
            // slot 1.
            kt.An[i] = VanKT[i + 1];
        }
        kt.Sm = VanKT[0];
        // Looked up by the debit account at the time of saving; a row without an account leaves it
        // empty.
        std::string kolYN;
        if (!dt.Sm.empty())
            common::KartNoToName("FBDATA", "MS", "MS_KolYN", dt.Sm, kolYN, true);
        ar::CurrencyLineWriter l;
        l.SetVidDoc(t.FieldByName("VidDoc").AsString())
            .SetNomDoc(t.FieldByName("NomDoc").AsString())
            .SetDop(t.FieldByName("Dop").AsString())
            .SetVidValuta(currency)
            .SetKolValuta(t.FieldByName("KolValuta").AsFloat())
            .SetKurs(t.FieldByName("Kurs").AsFloat())
            .SetKolRealValuta(t.FieldByName("KolRealValuta").AsFloat())
            .SetStoin(t.FieldByName("Stoin").AsFloat())
            .SetSmetkaPath(dt)
            .SetMSmetka(t.FieldByName("MSmetka").AsString())
            .SetSmetkaAvansPath(kt)
            .SetDataDoc(core::FormatDateTime("dd.mm.yyyy", t.FieldByName("DataDoc").AsDateTime()))
            .SetKolYN(core::Trim(kolYN));
        records->AppendRecord({no++, l.TipRec(), l.Sud()});
    }
    // The loop has left the cursor past the last row; the table stays in use if the server refuses
    // the report.
    t.First();
    // The rows stay in the window until the server has taken the report.
    const std::int64_t size = data::SaveClientDataSetToStream(records, *stream, true);
    std::int64_t sar1 = 0, sar2 = 0;
    // Without an installed session, the report is sent with user number 0.
    const common::ClientSession* s = common::InstalledSession();
    if (!documents::SaveDocumentViaServer(*stream, s != nullptr ? s->CurrentUserNo : 0, Tag(), size,
                                          sar1, sar2, 0, core::DateTime(), 0, 0, nullptr, 0, false,
                                          0, core::DateTime()))
        return;
    // Copied before Close, since closing frees the form. The steps after it use this copy and
    // other locals, not members.
    const int ned = Tag();
    Close();
    documents::AfterDocumentSaved(true, "", "", *sch, ned, sar1, sar2, "");
    // The main window may be absent, in which case nobody is notified.
    if (ui::Form* main = ui::App().MainForm())
        ui::App().PostMessage(*main, 2015, 707, ned);
}

// Reversal is handed over by document kind alone; the report being entered in this window is
// neither read nor changed.
void TfmValOtchet::SpeedButton4Click() {
    documents::StornoDocument(kCurrencyAdvanceReportNed, false, 0, 0, 0, 0, core::DateTime());
}

void TfmValOtchet::SpeedButton3Click() {
    Close();
}

void RegisterCurrencyAdvanceReport() {
    features::RegisterFeatureForm("TfmValOtchet",
                                  [](ui::Component* owner, features::FeatureCall&) -> ui::Form& {
                                      // Without an owner, the form is released from its unique_ptr
                                      // and lives until closing frees it. With an owner, it is
                                      // created under that owner and shown as an MDI child.
                                      if (owner == nullptr)
                                          return *ui::MakeForm<TfmValOtchet>().release();
                                      auto& f = ui::CreateForm<TfmValOtchet>(*owner);
                                      f.SetFormStyle(ui::FormStyle::MDIChild);
                                      return f;
                                  });
}

} // namespace cash
