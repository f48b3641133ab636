// The manual posting window: its controls, creation and closing, the header checks in the order
// of the controls' tags, the header's pick lists and the keyboard.
#include "ledger/reports/postings/Tform888.h"

#include <initializer_list>

#include "common/ClientSession.h"
#include "common/EditHelpers.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/PeriodCheck.h"
#include "common/ServerTableSource.h"
#include "common/SettingChecks.h"
#include "common/TCalendar_Frm.h"
#include "documents/DocumentDateCheck.h"
#include "documents/DocumentServices.h"
#include "documents/ExtractedDocuments.h"
#include "documents/StornoDocument.h"
#include "documents/TypedWork.h"
#include "ledger/reports/postings/BusinessOperationPick.h"
#include "ledger/reports/postings/ExtractionTarget.h"
#include "ledger/reports/postings/ManualPostingLines.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/ReentryGuard.h"
#include "platform/ui/RowLayout.h"

namespace ledger {

namespace {

// Builds the manual posting window, wires its events, checks the header and finds or opens the
// window. Control tags drive the header checks: entering a control calls Enbl888 with its tag,
// which tests the fields before it and sends the focus back to a field that fails. SilentFl mutes
// these checks during creation and showing, and inHandler_ stops guarded handlers from setting
// each other off when the focus moves. The articles live in tbW888, a borrowed table that is null
// when borrowing failed. Header() hands the entered fields to the save.
bool BlankDate(const ui::Edit& e) {
    for (char c : e.Text())
        if (c >= '0' && c <= '9')
            return false;
    return true;
}

std::string TodayText() {
    return core::FormatDateTime("dd.mm.yyyy", core::Date());
}

} // namespace

Tform888::Tform888(ui::Component* owner) : ui::Form(owner, "form888") {
    SetTag(kManualPostingDoc);
    SetCaption("888. Осчетоводяване на документи");
    BuildControls();
    BindEvents();
}

Tform888::~Tform888() {
    // The grid is detached while the table it shows still exists.
    DBGrid1.SetDataSet(nullptr);
}

void Tform888::BuildControls() {
    SetBounds(0, 0, 800, 560);
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetKeyPreview(true);
    ui::PlaceCaption(Label1, "Счетоводна дата", 8, 6, 110);
    AMEdit.SetBounds(8, 22, 90, 22);
    AMEdit.SetEditMask("!99/99/9999;0;_");
    AMEdit.SetMaxLength(10);
    SpeedButton1.SetBounds(100, 22, 22, 22);
    ui::PlaceCaption(Label2, "Стопанска операция", 130, 6, 150);
    edStOp.SetBounds(130, 22, 60, 22);
    edStOp.SetMaxLength(10);
    Etext.SetBounds(194, 22, 300, 22);
    Etext.SetMaxLength(40);
    ui::PlaceCaption(Label3, "Вид документ", 8, 50, 110);
    WidDoc.SetBounds(8, 66, 60, 22);
    WidDoc.SetMaxLength(10);
    VidDocT.SetBounds(72, 70, 220, 16);
    ui::PlaceCaption(Label4, "№ документ", 300, 50, 110);
    ENDoc.SetBounds(300, 66, 130, 22);
    ENDoc.SetMaxLength(15);
    ui::PlaceCaption(Label5, "Дата", 440, 50, 90);
    MaskEditd.SetBounds(440, 66, 90, 22);
    MaskEditd.SetEditMask("!99/99/9999;0;_");
    MaskEditd.SetMaxLength(10);
    SpeedButton2.SetBounds(532, 66, 22, 22);
    ui::PlaceCaption(Label6, "Направление", 570, 50, 110);
    Napr.SetBounds(570, 66, 60, 22);
    Napr.SetMaxLength(10);
    NaprCap.SetBounds(570, 92, 220, 16);
    newBtn.SetCaption("Въвеждане");
    newBtn.SetBounds(8, 96, 100, 28);

    ChP.SetBounds(116, 96, 400, 30);
    const struct {
        ui::BitBtn& B;
        const char* Caption;
        const char* Hint;
    } kinds[] = {{DK, "Dt/Kt", "Дебит - кредит"},
                 {KD, "Kt/Dt", "Кредит - дебит"},
                 {DD, "-Dt/Dt", "Червен дебит - дебит"},
                 {KK, "-Kt/Kt", "Червен кредит - кредит"}};
    // Steps of 96 put the four 90-wide buttons at 2, 98, 194 and 290, ending at 380 inside the
    // 400-wide panel.
    int x = 2;
    for (const auto& k : kinds) {
        k.B.SetCaption(k.Caption);
        k.B.SetHint(k.Hint);
        k.B.SetBounds(x, 2, 90, 26);
        x += 96;
    }

    AccntP.SetBounds(8, 130, 784, 190);
    STL.SetBounds(8, 6, 40, 16);
    ui::PlaceCaption(Label7, "Счетоводна сметка", 50, 6, 130);
    Accnt.SetBounds(180, 4, 90, 22);
    Accnt.SetMaxLength(10);
    MSText.SetBounds(276, 8, 300, 16);
    ui::Label* levelNames[] = {&Text1, &Text2, &Text3, &Text4, &text5};
    ui::Edit* levelEdits[] = {&EditL1, &EditL2, &EditL3, &EditL4, &EditL5};
    ui::Label* codeNames[] = {&Ll1, &Ll2, &Ll3, &Ll4, &LL5};
    // The rows start at 30, 54, 78, 102 and 126; the last edit ends at 148, just above the text
    // field at 156. The tag equals the level, 1 to 5, and the quantity, value, text and OK
    // controls continue with 6 to 9.
    for (int i = 0; i < 5; ++i) {
        const int y = 30 + i * 24;
        levelNames[i]->SetBounds(8, y + 4, 170, 16);
        levelEdits[i]->SetBounds(180, y, 110, 22);
        levelEdits[i]->SetMaxLength(20);
        levelEdits[i]->SetTag(i + 1);
        codeNames[i]->SetBounds(296, y + 4, 280, 16);
    }
    ui::PlaceCaption(KolLabel, "Количество", 590, 6, 90);
    KolEdit.SetBounds(680, 4, 96, 22);
    KolEdit.SetTag(6);
    ui::PlaceCaption(Label8, "Стойност", 590, 32, 90);
    VEdit.SetBounds(680, 30, 96, 22);
    VEdit.SetTag(7);
    ui::PlaceCaption(Label9, "Текст", 8, 160, 60);
    EditT.SetBounds(70, 156, 420, 22);
    EditT.SetMaxLength(50);
    EditT.SetTag(8);
    BtnEndK.SetCaption("OK");
    BtnEndK.SetBounds(500, 154, 70, 28);
    BtnEndK.SetTag(9);
    Accnt.SetTag(0);
    KolP.SetBounds(590, 60, 190, 86);
    ui::PlaceCaption(Label10, "Налично количество", 4, 4, 120);
    SalK.SetBounds(4, 20, 180, 16);
    ui::PlaceCaption(Label11, "Налична стойност", 4, 36, 120);
    SalS.SetBounds(4, 52, 90, 16);
    ui::PlaceCaption(Label12, "Единична цена", 96, 36, 90);
    Price.SetBounds(96, 52, 90, 16);

    EdP.SetBounds(520, 96, 272, 30);
    ui::PlaceCaption(Label13, "Корекция", 4, 8, 60);
    Delbtn.SetCaption("Изтриване на статия");
    Delbtn.SetBounds(64, 2, 100, 26);
    KrgBtn.SetCaption("Коригиране на статия");
    KrgBtn.SetBounds(168, 2, 100, 26);

    DBGrid1.SetBounds(8, 326, 784, 150);
    DBGrid1.SetReadOnly(true);
    ui::Font bold = edLSum.GetFont();
    bold.Bold = true;
    const struct {
        ui::Label& L;
        int Left;
    } totals[] = {{edLKol, 200}, {edLSum, 300}, {edRKol, 600}, {edRSum, 700}};
    for (const auto& t : totals) {
        t.L.SetBounds(t.Left, 480, 90, 16);
        t.L.SetAlignment(ui::TextAlignment::Right);
        t.L.SetFont(bold);
    }

    const struct {
        ui::BitBtn& B;
        const char* Caption;
        int Left;
    } buttons[] = {{RunBtn, "Отказ", 8},        {EdBtn, "Корекция", 112},
                   {OkBtn, "Запис", 216},       {btnStorno, "Сторно!", 320},
                   {IzvlBtn, "Извличане", 424}, {QuitBtn, "Изход", 692}};
    for (const auto& b : buttons) {
        b.B.SetCaption(b.Caption);
        b.B.SetBounds(b.Left, 504, 100, 30);
    }
    RunBtn.SetHint("Отказ от последната въведена статия");
    btnStorno.SetHint("Сторниране на документ");

    // Enbl888 compares against these numbers, so they rise in the order of the checks. Napr has 16
    // although it is tabbed before newBtn with 15; both lie above the last threshold, 14, and so
    // get the same checks.
    AMEdit.SetTag(10);
    Etext.SetTag(11);
    WidDoc.SetTag(12);
    ENDoc.SetTag(13);
    MaskEditd.SetTag(14);
    newBtn.SetTag(15);
    Napr.SetTag(16);
    // The header in the order of its checks, then "Въвеждане".
    int order = 0;
    for (ui::Control* c : std::initializer_list<ui::Control*>{&AMEdit, &edStOp, &Etext, &WidDoc,
                                                              &ENDoc, &MaskEditd, &Napr, &newBtn})
        c->SetTabOrder(order++);
}

void Tform888::BindEvents() {
    // A handler that moves the focus does not run the handlers of the controls it passes.
    const auto guarded = [this](auto f) { return ui::Guarded(inHandler_, f); };
    OnCreate = [this](ui::Component&) { FormCreate(); };
    OnShow = [this](ui::Component&) { FormShow(); };
    OnClose = [this](ui::Component&, ui::CloseAction& action) { FormClose(action); };
    // Typed work means a waiting VAT row (DDSFl) or at least one article; the null test covers a
    // table that could not be borrowed.
    documents::AskBeforeDroppingWork(
        *this, [this] { return DDSFl || (tbW888 && tbW888->Active() && !tbW888->IsEmpty()); },
        "Pelva'98");
    OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) { FormKeyDown(key); };
    OnKeyPress = [this](ui::Component&, char32_t& key) { FormKeyPress(key); };

    // c is captured by value, so the handler keeps the control's address after the loop has ended.
    // edStOp is left out: its code is optional, and entering it checks nothing.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Etext, &WidDoc, &ENDoc, &MaskEditd,
                                                              &AMEdit, &newBtn, &Napr})
        c->OnEnter = guarded([this, c] { Enbl888(c->Tag()); });
    edStOp.OnExit = guarded([this] { edStOpExit(); });
    edStOp.OnDblClick = [this](ui::Component&) { edStOpDblClick(); };
    WidDoc.OnDblClick = [this](ui::Component&) { WidDocDblClick(); };
    ENDoc.OnKeyPress = [this](ui::Component&, char32_t& key) { ENDocKeyPress(key); };
    Napr.OnExit = guarded([this] { NaprExit(); });
    Napr.OnDblClick = [this](ui::Component&) { NaprDblClick(); };
    Napr.OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) {
        // Clearing key marks F10 as handled, so it does not go on to its usual Windows role of
        // activating the menu.
        if (key == ui::VK_F10) {
            key = 0;
            NaprDblClick();
        }
    };
    for (ui::Edit* e : {&edStOp, &WidDoc, &Accnt})
        e->OnKeyUp = [](ui::Component& s, int& key, ui::ShiftState shift) {
            common::F10AsDblClick(s, key, shift);
        };
    AMEdit.OnKeyPress = [this](ui::Component&, char32_t& key) { DateKeyPress(AMEdit, key); };
    MaskEditd.OnKeyPress = [this](ui::Component&, char32_t& key) { DateKeyPress(MaskEditd, key); };
    SpeedButton1.OnClick = [this](ui::Component&) { SpeedButton1Click(); };
    SpeedButton2.OnClick = [this](ui::Component&) { SpeedButton2Click(); };
    QuitBtn.OnClick = [this](ui::Component&) { QuitBtnClick(); };
    btnStorno.OnClick = [this](ui::Component&) { btnStornoClick(); };
    IzvlBtn.OnClick = [this](ui::Component&) { IzvlBtnClick(); };
    OkBtn.OnClick = [this](ui::Component&) { OkBtnClick(); };

    newBtn.OnClick = [this](ui::Component&) { newBtnClick(); };
    for (ui::BitBtn* b : {&DK, &KD, &DD, &KK})
        b->OnClick = [this, b](ui::Component&) { AccntW(*b); };
    Accnt.OnExit = guarded([this] { AccntExit(); });
    Accnt.OnDblClick = [this](ui::Component&) { AccntDblClick(); };
    for (int n = 1; n <= 5; ++n) {
        ui::Edit& e = LevelEdit(n);
        e.OnExit = guarded([this, n] { EditLExit(n); });
        e.OnDblClick = [this, n](ui::Component&) {
            EditLDblClick(n);
            // After a double-click the leave step runs at once. The flag is raised by hand because
            // this call does not go through the guard; without it a focus change inside EditLExit
            // could run other guarded handlers.
            inHandler_ = true;
            EditLExit(n);
            inHandler_ = false;
        };
        e.OnKeyPress = [this, n](ui::Component&, char32_t& key) { EditLKeyPress(n, key); };
        e.OnKeyDown = [this, n](ui::Component&, int& key, ui::ShiftState) {
            if (key == ui::VK_F10) {
                key = 0;
                EditLDblClick(n);
            } else if (key == ui::VK_F9) {
                key = 0;
                EditLPickItem(n);
            }
        };
    }
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &EditL1, &EditL2, &EditL3, &EditL4, &EditL5, &KolEdit, &VEdit, &EditT, &BtnEndK})
        c->OnEnter = guarded([this, c] { ANEnbl(c->Tag()); });
    // A decimal comma is turned into a point before it reaches the field: typing 12,5 enters 12.5.
    for (ui::Edit* e : {&KolEdit, &VEdit})
        e->OnKeyPress = [](ui::Component&, char32_t& key) {
            if (key == U',')
                key = U'.';
        };
    KolEdit.OnExit = guarded([this] { KolEditExit(); });
    VEdit.OnExit = guarded([this] { VEditExit(); });
    BtnEndK.OnClick = [this](ui::Component&) { BtnEndKClick(); };
    RunBtn.OnClick = [this](ui::Component&) { RunBtnClick(); };
    EdBtn.OnClick = [this](ui::Component&) { EdBtnClick(); };
    Delbtn.OnClick = [this](ui::Component&) { DelbtnClick(); };
    KrgBtn.OnClick = [this](ui::Component&) { KrgBtnClick(); };
}

// The caller must pass 1 to 5; level 1 is index 0 of the array.
ui::Edit& Tform888::LevelEdit(int level) {
    ui::Edit* e[] = {&EditL1, &EditL2, &EditL3, &EditL4, &EditL5};
    return *e[level - 1];
}

ui::Label& Tform888::LevelName(int level) {
    ui::Label* l[] = {&Text1, &Text2, &Text3, &Text4, &text5};
    return *l[level - 1];
}

ui::Label& Tform888::CodeName(int level) {
    ui::Label* l[] = {&Ll1, &Ll2, &Ll3, &Ll4, &LL5};
    return *l[level - 1];
}

// ---- Creation, showing, closing ----

void Tform888::MakeArticles() {
    // The grid must let go of the old table before reset() frees it.
    DBGrid1.SetDataSet(nullptr);
    tbW888.reset();
    std::unique_ptr<data::MemTable> articles;
    // After a failed borrow tbW888 stays null and the grid has no table, so code that uses the
    // articles has to test the pointer first.
    if (!common::BorrowServerTable(articles, "SW888", true, 0) || !articles) {
        ui::ShowPlainMessage("Borrow error");
        return;
    }
    tbW888 = std::move(articles);
    tbW888->Name = "tbW888";
    if (!tbW888->Active())
        tbW888->Open();
    // Posting or deleting an article row refreshes the totals, so the code that changes rows need
    // not do it.
    tbW888->AfterPost = [this](data::DataSet&) { ShowTotals(); };
    tbW888->AfterDelete = [this](data::DataSet&) { ShowTotals(); };
    const auto& s = common::CurrentSession();
    std::vector<ui::DBGridColumn> columns = {{"LWidSm", "/", 40},        {"LAN", "Сметка", 150},
                                             {"LKol", "Количество", 80}, {"LSum", "Стойност", 90},
                                             {"RWidSm", "/", 40},        {"RAN", "Сметка", 150},
                                             {"RKol", "Количество", 80}, {"RSum", "Стойност", 90}};
    // The indexes follow the column list above: 2 and 6 are the quantities, 3 and 7 the amounts. A
    // column added or moved there needs these changed too.
    for (int i : {2, 6})
        columns[i].DisplayFormat = s.QuantityMask;
    for (int i : {3, 7})
        columns[i].DisplayFormat = s.AmountMask;
    DBGrid1.SetColumns(std::move(columns));
    DBGrid1.SetDataSet(tbW888.get());
}

void Tform888::FormCreate() {
    SilentFl = true;
    // Lower is destroyed on every way out, an exception included, so SilentFl cannot stay raised
    // and mute the header checks for good.
    struct Lower {
        bool& b;
        ~Lower() { b = false; }
    } lower{SilentFl};
    Etext.Clear();
    ENDoc.Clear();
    MaskEditd.Clear();
    ChP.Hide();
    AccntP.Hide();
    EdP.Hide();
    RunBtn.Hide();
    Row = 0;
    MakeArticles();
    // Called by hand, because a fresh table has not yet posted or deleted a row.
    ShowTotals();
}

void Tform888::FormShow() {
    SilentFl = true;
    struct Lower {
        bool& b;
        ~Lower() { b = false; }
    } lower{SilentFl};
    if (!common::IsFirmVatRegistered())
        SetActiveControl(&AMEdit);
    // The VAT dialog shown before the window decides "Запис" once it handed over its row.
    if (!DDSFl)
        OkBtn.SetEnabled(false);
    // The correction button waits for a loaded document; IzvlBtnClick enables it when the
    // extraction succeeds.
    EdBtn.SetEnabled(false);
    KolP.Hide();
}

void Tform888::FormClose(ui::CloseAction& action) {
    // The close action below ends the form's life, so the grid drops its table first.
    DBGrid1.SetDataSet(nullptr);
    action = ui::CloseAction::Free;
}

// ---- Header checks ----

bool Tform888::HeaderComplete() const {
    // A quiet test for filled fields: it neither looks up the kind of document nor parses the
    // dates, which Enbl888 does. The operation code and Napr are not required. OkBtnClick relies
    // on it before saving.
    return !BlankDate(AMEdit) && !common::TrimmedText(Etext).empty() &&
           !common::TrimmedText(WidDoc).empty() && !common::TrimmedText(ENDoc).empty() &&
           !BlankDate(MaskEditd);
}

// tag belongs to the control being entered, and the checks cover what comes before it: 13, the
// document number, tests the accounting date, the text and the kind of document, but not the
// number itself. Tag 10 checks nothing, so the accounting date can be entered while the rest is
// still empty.
bool Tform888::Enbl888(int tag) {
    if (SilentFl)
        return true;
    // Ends a check with the message, the focus on the field and false. The focus change happens
    // inside an enter handler and would set off further checks if that handler were not guarded.
    const auto fail = [this](ui::Control& c, const std::string& message) {
        ui::ShowPlainMessage(message);
        SetActiveControl(&c);
        return false;
    };
    if (tag > 10) {
        if (const std::string refusal = documents::CheckAccountingDate(AMEdit.Text());
            !refusal.empty())
            return fail(AMEdit, refusal);
        int vatPeriod = 0;
        if (!common::CheckAccountingPeriod(common::TrimmedText(AMEdit), vatPeriod, false)) {
            AMEdit.Clear();
            return fail(AMEdit, "Неразрешен счетоводен период");
        }
    }
    if (tag > 11 && common::TrimmedText(Etext).empty())
        return fail(Etext, "Липсва текст на стопанската операция!");
    bool ok = true;
    if (tag > 12) {
        if (common::TrimmedText(WidDoc).empty()) {
            VidDocT.Hide();
            return fail(WidDoc, "Липсва код на вид документ!");
        }
        // The name lookup doubles as the test that the code exists: a known code shows its name,
        // an unknown one is cleared.
        std::string name;
        if (common::KartNoToName("FBDATA", "MD", "MD_Text", common::TrimmedText(WidDoc), name,
                                 true)) {
            VidDocT.SetCaption(name);
            VidDocT.Show();
        } else {
            WidDoc.Clear();
            VidDocT.SetCaption("");
            ok = fail(WidDoc, "Липсва такъв вид документ!");
        }
    }
    if (tag > 13 && common::TrimmedText(ENDoc).empty())
        return fail(ENDoc, "Липсва номер документ!");
    if (tag > 14) {
        if (BlankDate(MaskEditd))
            return fail(MaskEditd, "Липсва дата на документа!");
        // True counts as a refusal here: the field is cleared and focused, and this method adds no
        // message of its own.
        if (common::CheckValueType(common::TrimmedText(MaskEditd), 'D', true)) {
            MaskEditd.Clear();
            SetActiveControl(&MaskEditd);
            return false;
        }
        const auto doc = core::TryStrToDate(common::TrimmedText(MaskEditd));
        const auto sch = core::TryStrToDate(common::TrimmedText(AMEdit));
        // Equal dates pass; a document dated one day after the accounting date is refused. When
        // either text does not parse, the comparison is skipped.
        if (doc && sch && *doc > *sch) {
            MaskEditd.Clear();
            return fail(MaskEditd,
                        "Датата на документа не може да е по-късна от счетоводната дата!");
        }
    }
    return ok;
}

void Tform888::edStOpExit() {
    TakeBusinessOperation(*this, edStOp, Etext, WidDoc, 40);
}

void Tform888::edStOpDblClick() {
    const std::string result = PickBusinessOperation(edStOp.Text());
    if (result.empty())
        return;
    edStOp.SetText(result);
    // The exit step is run directly, so the chosen code takes effect without leaving the field;
    // the raised flag keeps guarded handlers quiet should the focus move meanwhile.
    inHandler_ = true;
    edStOpExit();
    inHandler_ = false;
}

void Tform888::WidDocDblClick() {
    std::string result;
    common::ShowHelpList(WidDoc.Text(), "FBDATA", "MD", "MD_id",
                         "MD" + common::CurrentSession().LanguageSuffix, "", "", "", 4, 801, 810,
                         "810. Видове първични документи", "Шифър/Код#80@Наименование#320", 320,
                         result);
    // Without a choice the typed code stays and just its name is hidden. With one, the move to
    // ENDoc runs Enbl888(13), which looks up the name of the new code.
    if (result.empty()) {
        VidDocT.Hide();
        return;
    }
    WidDoc.SetText(result);
    SetActiveControl(&ENDoc);
}

void Tform888::ENDocKeyPress(char32_t& key) {
    // Digits and Latin letters pass; a hyphen, a space or a Cyrillic letter is swallowed by
    // setting key to 0.
    const bool digit = key >= U'0' && key <= U'9';
    const bool latin = (key >= U'A' && key <= U'Z') || (key >= U'a' && key <= U'z');
    // Tab, Enter and the other control keys are not characters typed into the number.
    if (!digit && !latin && key >= U' ')
        key = 0;
}

void Tform888::NaprExit() {
    // Both accounts are emptied first, so a blank or unknown code cannot leave those of the
    // previous one behind.
    NPSmDt.clear();
    NPSmKt.clear();
    const std::string code = common::TrimmedText(Napr);
    if (code.empty()) {
        NaprCap.SetCaption("");
        return;
    }
    std::string found;
    if (!common::KartNoToName("DBKart", "Napr_888", "Text_Text,DTSM,KTSM", code, found, true)) {
        Napr.Clear();
        NaprCap.SetCaption("");
        return;
    }
    // The requested columns are taken from one string parted by zero characters. Resizing to 3
    // makes v[1] and v[2] readable even when accounts are missing: a name alone gives two empty
    // accounts.
    std::vector<std::string> v = core::Split(found, '\0');
    v.resize(3);
    NaprCap.SetCaption(v[0]);
    NPSmDt = core::Trim(v[1]);
    NPSmKt = core::Trim(v[2]);
}

void Tform888::NaprDblClick() {
    std::string result;
    common::ShowHelpList(Napr.Text(), "DBKart", "Napr_888", "id", "Text_Text", "", "", "", 6, 67,
                         888, "888. Видове първични документи", "", 320, result);
    if (result.empty())
        return;
    Napr.SetText(result);
    inHandler_ = true;
    NaprExit();
    inHandler_ = false;
}

void Tform888::DateKeyPress(ui::MaskEdit& field, char32_t& key) {
    // Plus is a shortcut for today's date. The key is swallowed, and the focus goes on to edStOp
    // from the accounting date or to Napr from the document date; entering Napr runs the header
    // checks.
    if (key != U'+')
        return;
    key = 0;
    field.SetText(TodayText());
    SetActiveControl(&field == &AMEdit ? static_cast<ui::Control*>(&edStOp) : &Napr);
}

void Tform888::SpeedButton1Click() {
    common::PickDate(AMEdit);
    SetActiveControl(&edStOp);
}

void Tform888::SpeedButton2Click() {
    common::PickDate(MaskEditd);
    // Entering newBtn runs the header checks with tag 15, so the date just picked is tested at
    // once.
    SetActiveControl(&newBtn);
}

// ---- Buttons and keys ----

void Tform888::QuitBtnClick() {
    Close(); // typed work asks first
}

void Tform888::btnStornoClick() {
    documents::StornoDocument(kManualPostingDoc, false, 0, 0, 0, 0, core::DateTime());
}

void Tform888::IzvlBtnClick() {
    // While target is in scope this window is the one running the extraction, so it has to outlive
    // the call below; a temporary would be gone before the document is loaded.
    const ExtractionTarget target(*this);
    const bool loaded =
        documents::Services().ShowExtractDocument
            ? documents::Services().ShowExtractDocument(kManualPostingDoc, 0, 0, "", "", "")
            : documents::ShowExtractDocument(kManualPostingDoc, 0, 0, "", "", "");
    EdBtn.SetEnabled(loaded);
}

void Tform888::FormKeyPress(char32_t& key) {
    common::EnterAsTab(*this, key);
}

void Tform888::FormKeyDown(int& key) {
    // Escape takes the same path as the exit button, so typed work is asked about here too.
    if (key == ui::VK_ESCAPE) {
        key = 0;
        QuitBtnClick();
    }
}

ManualPostingHeader Tform888::Header() const {
    // The values fill the struct by position, and as they are all strings a swapped pair would
    // still compile. The operation text is passed untrimmed, the others trimmed.
    return {
        common::TrimmedText(AMEdit), common::TrimmedText(edStOp), Etext.Text(),
        common::TrimmedText(WidDoc), common::TrimmedText(ENDoc),  common::TrimmedText(MaskEditd)};
}

// ---- Opening ----

Tform888* FindManualPostingWindow() {
    // The first match wins; null tells the caller that no such window is open.
    for (ui::Form* f : ui::App().MDIChildren())
        if (auto* w = dynamic_cast<Tform888*>(f))
            return w;
    return nullptr;
}

ui::Form& OpenManualPostingWindow(ui::Component& owner) {
    // An open window is brought back with its entries instead of a second one being created.
    if (Tform888* open = FindManualPostingWindow()) {
        open->Show();
        open->Activated();
        return *open;
    }
    Tform888& f = ui::CreateForm<Tform888>(owner);
    f.SetFormStyle(ui::FormStyle::MDIChild);
    return f;
}

} // namespace ledger
