// The purchase invoice window: its controls, creation, keys, pick lists, the currency and
// payment-term exits, the contract, the buttons of the form and closing.
#include "purchases/TDostForm.h"

#include <exception>

#include "common/ClientSession.h"
#include "common/EditHelpers.h"
#include "common/FormatHelpers.h"
#include "common/GridRows.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/LineDialogLaunchers.h"
#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "common/ServerTableSource.h"
#include "common/Settings.h"
#include "documents/DocumentServices.h"
#include "documents/ExtractedDocuments.h"
#include "documents/StornoDocument.h"
#include "documents/TypedWork.h"
#include "features/FeatureRegistry.h"
#include "ledger/AccountLookups.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSetFilter.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "purchases/ProtocolFieldHelpers.h"
#include "purchases/PurchaseGridLines.h"
#include "purchases/PurchaseSettings.h"

namespace purchases {

namespace {

// Posted to the main form by AfterSaved, together with 704 and the document kind, once an invoice
// is saved.
constexpr int kReopenMessage = 2015;
// Length limit shared by the document number and supplier number fields. FindSupplierByBulstat
// refuses longer text with the same limit.
constexpr int kCodeLength = 20;

// A header field with its tag (the status line's hint and the order of the checks).
void PlaceInvoiceField(ui::Control& e, int tag, int x, int y, int w) {
    // ShowHint divides this tag by ten to find the hint, and the OnEnter handler passes it to
    // ControlFields. Tag 190 on StojnE gives 19, that is kHints[18], the text for the amount.
    // Renumbering a field therefore changes both its hint and its place in the checks.
    e.SetTag(tag);
    e.SetBounds(x, y, w, 22);
}

// The status-line hints by tag / 10 (1..26).
const char* const kHints[26] = {
    "Счетоводна дата (дд.мм.гггг). Tab-следващо поле. 'Click' върху календарчето - избор с "
    "мишка.",
    "Вид сделка. Tab(Shift+Tab)-следващо(предишно) поле. F10/Double Click-Избор от списък. "
    "Допустими стойности 11..18 (покупки).",
    "Вид документ. Tab(Shift+Tab)-следващо(предишно) поле. F10/Double Click-Избор от списък.",
    "Номер на документ. Tab(Shift+Tab)-следващо(предишно) поле. '+'-допълване с нули до 10 "
    "знака.",
    "Дата на документ (дд.мм.гггг). Tab(Shift+Tab)-следващо(предишно) поле. 'Click' върху "
    "календарчето - избор с мишка.",
    "Валута. Tab(Shift+Tab)-следващо(предишно) поле. F10/Double Click-Избор от списък.",
    "Валутен курс. Tab(Shift+Tab)-следващо(предишно) поле. Double Click-Избор на валута.",
    "N изпълнител. Tab(Shift+Tab)-следващо(предишно) поле. F10/Double Click-Избор от "
    "'Картотека на клиентите'. '0'-за въвеждане на некартотекиран изпълнител",
    "Наименование на изпълнителя. Tab(Shift+Tab)-следващо(предишно) поле.",
    "Град. Tab(Shift+Tab)-следващо(предишно) поле.",
    "Адрес. Tab(Shift+Tab)-следващо(предишно) поле.",
    "Телефон. Tab(Shift+Tab)-следващо(предишно) поле.",
    "Банка. Tab(Shift+Tab)-следващо(предишно) поле.",
    "Банков код. Tab(Shift+Tab)-следващо(предишно) поле.",
    "Материално отговорно лице. Tab(Shift+Tab)-следващо(предишно) поле.",
    "Данъчен номер. Tab(Shift+Tab)-следващо(предишно) поле.",
    "БУЛСТАТ. Tab(Shift+Tab)-следващо(предишно) поле.",
    "Код на приодобиване. Tab(Shift+Tab)-следващо(предишно) поле. F10/Double Click-Избор от "
    "списък.",
    "Стойност. Tab(Shift+Tab)-следващо(предишно) поле. '+'-сумите от редовете.",
    "ДДС. Tab(Shift+Tab)-следващо(предишно) поле.",
    "",
    "Стока. Въвеждане на нова стока.",
    "Услуга. Въвеждане на нова услуга.",
    "Свободен текст. Въвеждане на свободен текст.",
    "Корекция. Корекция на ред.",
    "Изтриване. Изтриване на ред.",
};

// The text '+' puts into the date fields. It follows the day, month, year order their hints ask
// for.
std::string Today() {
    return core::FormatDateTime("dd.mm.yyyy", core::Date());
}

// Reads the n-th token as a switch, counting from 1. A position outside the list counts as off
// instead of failing: with eight tokens, asking for the ninth gives false, and FormCreate then
// applies no restrictions.
bool TokenOn(const std::vector<std::string>& tokens, std::size_t n) {
    if (n == 0 || n > tokens.size())
        return false;
    // Text the converter throws on also counts as off, so a malformed filter can't stop the window
    // from being created.
    try {
        return common::SettingTextToBool(core::Trim(tokens[n - 1]));
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

// The constructor lays out the controls and binds their handlers. Starting values, settings and
// the work table are left to FormCreate through OnCreate, which relies on the controls being in
// place.
TDostForm::TDostForm(ui::Component* owner) : common::PurchaseInvoiceWindow(owner, "DostForm") {
    SetTag(kPurchaseInvoiceDoc);
    SetCaption("725. Фактура покупки");
    BuildControls();
    BindEvents();
    OnCreate = [this](ui::Component&) { FormCreate(); };
}

TDostForm::~TDostForm() = default;

void TDostForm::BuildControls() {
    SetBounds(10, 1, 800, 600);
    // Lets the form see keys before the focused control does. F5, F12 and Enter as Tab depend on
    // it, since they are handled in FormKeyDown and FormKeyPress.
    SetKeyPreview(true);
    BuildDocumentFields();
    BuildSupplierFields();
    BuildAmountFields();
    BuildLineButtons();
    BuildLinesGrid();
    BuildFormButtons();
}

// The accounting date, the deal, the document, the payment and the currency.
void TDostForm::BuildDocumentFields() {
    const auto edit = PlaceInvoiceField;
    ui::PlaceCaption(SchDataL, "Сч. дата:", 8, 8, 70);
    edit(SchDataE, 10, 80, 6, 86);
    SchDataE.SetEditMask("!99/99/9999;1;_");
    SchDataSB.SetBounds(168, 6, 22, 22);
    ui::PlaceCaption(SdelLB, "Вид сделка:", 200, 8, 110);
    edit(VidSdelkaE, 20, 312, 6, 40);
    // Takes exactly the place of VidSdelkaE, so the two are alternatives and shouldn't be visible
    // together. PickVidDoc reads the regime only while this field is visible.
    DDSRejimEd.SetBounds(312, 6, 40, 22);
    DDSRejimEd.SetVisible(false);
    VidSdelkaL.SetBounds(356, 8, 200, 16);
    ui::PlaceCaption(VidDocC, "Вид документ:", 8, 36, 90);
    edit(VidDocE, 30, 100, 34, 40);
    VidDocL.SetBounds(144, 36, 200, 16);
    ui::PlaceCaption(NDocC, "Документ N:", 350, 36, 80);
    edit(NDocE, 40, 432, 34, 110);
    NDocE.SetMaxLength(kCodeLength);
    ui::PlaceCaption(DataDocC, "Дата док.:", 550, 36, 70);
    edit(DataDocE, 50, 622, 34, 86);
    DataDocE.SetEditMask("!99/99/9999;1;_");
    DataDocSB.SetBounds(710, 34, 22, 22);
    ui::PlaceCaption(DanCap, "Дата дан. събитие:", 8, 64, 120);
    // Tags 51, 52 and 55 fit between the document date (50) and the currency (60) in the order of
    // the checks. Integer division by ten gives 5 for each, so they show the hint of the document
    // date.
    edit(DanData, 51, 130, 62, 86);
    DanData.SetEditMask("!99/99/9999;1;_");
    DanBtn.SetBounds(218, 62, 22, 22);
    // Hidden from the start. While DanData stays hidden, '+' in DataDocE fills in the date but
    // doesn't move the focus. The casts give the list one pointer type, as the three controls have
    // different classes.
    for (ui::Control* c : {static_cast<ui::Control*>(&DanCap), static_cast<ui::Control*>(&DanData),
                           static_cast<ui::Control*>(&DanBtn)})
        c->SetVisible(false);
    ui::PlaceCaption(VidPLC, "Вид плащане:", 250, 64, 90);
    edit(VidPL, 52, 342, 62, 40);
    VidPLL.SetBounds(386, 64, 150, 16);
    ui::PlaceCaption(SrokPlC, "Срок за плащане:", 540, 64, 110);
    edit(SrokPlE, 55, 652, 62, 86);
    SrokPlE.SetEditMask("!99/99/9999;1;_");
    SrokPlSB.SetBounds(740, 62, 22, 22);
    ui::PlaceCaption(VVC, "Валута:", 8, 92, 60);
    edit(VVE, 60, 70, 90, 50);
    VVL.SetBounds(124, 92, 150, 16);
    ui::PlaceCaption(VKursC, "Курс:", 280, 92, 40);
    edit(VKursE, 70, 322, 90, 90);
}

// The supplier's number and its card's fields, shown but not typed in.
void TDostForm::BuildSupplierFields() {
    const auto edit = PlaceInvoiceField;
    ui::PlaceCaption(NIzpC, "N изпълнител:", 8, 120, 90);
    edit(NIzpE, 80, 100, 118, 90);
    NIzpE.SetMaxLength(kCodeLength);
    // The table holds references, so the loop below works on the form's own controls and not on
    // copies.
    const struct {
        ui::Edit& E;
        int Tag, X, Y, W;
    } supplier[] = {
        {IzpE, 90, 196, 118, 300},  {GradE, 100, 100, 146, 150},  {AddrE, 110, 256, 146, 240},
        {TelE, 120, 500, 146, 120}, {BankaE, 130, 100, 174, 200}, {BKodE, 140, 306, 174, 100},
        {MolE, 150, 410, 174, 150}, {DanNE, 160, 564, 174, 110},  {BulstatE, 170, 500, 118, 110}};
    for (const auto& s : supplier) {
        edit(s.E, s.Tag, s.X, s.Y, s.W);
        s.E.SetEnabled(false);
        s.E.SetTabStop(false);
    }
    ui::PlaceCaption(CountryC, "Държава:", 620, 120, 60);
    edit(Edit1, 100, 682, 118, 60);
    Edit1.SetEnabled(false);
    IntrastatBtn.SetCaption("Интрастат данни");
    IntrastatBtn.SetBounds(682, 146, 110, 24);
    // Starts hidden. A click on it repeats the step that runs on leaving the supplier number,
    // NIzpEProc(2).
    IntrastatBtn.SetVisible(false);
}

// The acquisition code, the posting context and the document's amounts.
void TDostForm::BuildAmountFields() {
    const auto edit = PlaceInvoiceField;
    ui::PlaceCaption(KodPridC, "Код на придобиване:", 8, 204, 130);
    edit(KodPridE, 180, 140, 202, 50);
    KodPridL.SetBounds(194, 204, 220, 16);
    NaprL.SetBounds(420, 204, 200, 16);
    ui::PlaceCaption(MSmetkaC, "През:", 624, 204, 40);
    MSmetkaL.SetBounds(666, 204, 120, 16);
    ui::PlaceCaption(StojnC, "Стойност:", 8, 232, 70);
    edit(StojnE, 190, 80, 230, 100);
    ui::PlaceCaption(DDSL, "ДДС:", 190, 232, 40);
    edit(DDSE, 200, 232, 230, 100);
    ui::PlaceCaption(VsichkoC, "Всичко:", 340, 232, 60);
    edit(VsichkoE, 210, 402, 230, 100);
    // Not typed in: '+' in StojnE fills it with the rows' total. Its tag 210 leads to the empty
    // 21st hint.
    VsichkoE.SetEnabled(false);
    NoAutoSum.SetCaption("Изключване на автоматичния сбор.");
    NoAutoSum.SetBounds(510, 232, 220, 18);
    NoAutoSum.SetVisible(false);
    NoDDS.SetCaption("NoDDS");
    NoDDS.SetBounds(510, 252, 80, 18);
    ProtFakt.SetCaption("Ф-ра по протокол");
    ProtFakt.SetBounds(600, 252, 130, 18);
    DogovorSB.SetCaption("По договор №");
    DogovorSB.SetBounds(8, 258, 100, 22);
    // "0" stands for no contract. InputDogovor compares the caption with this exact text, so
    // another placeholder would stop it from asking.
    NDogovor.SetCaption("0");
    NDogovor.SetBounds(112, 262, 80, 16);
}

// The buttons that add a line, on their own and under a protocol, and the line's correction.
void TDostForm::BuildLineButtons() {
    // ChP and ProtPanel share the same bounds, and ProtFaktClick swaps which one is visible.
    // Moving or resizing one means doing the same to the other.
    ChP.SetCaption("Въвеждане");
    ChP.SetBounds(8, 284, 784, 32);
    ProtPanel.SetCaption("ПО ПРОТОКОЛ:");
    ProtPanel.SetBounds(8, 284, 784, 32);
    ProtPanel.SetVisible(false);
    // Positions are relative to the panels, which is why the top is 4 while the panels lie at 284.
    // The left offsets form two runs, one from 4 to 414 and one from 100 to 540. Tags may repeat,
    // as 220 does for goods and materials; CNBtn has tag 0, which shows no hint.
    const struct {
        ui::BitBtn& B;
        const char* Text;
        int Tag, X, W;
    } rowButtons[] = {
        {StokaB, "&Стока", 220, 4, 80},       {MatBtn, "&Материал", 220, 88, 90},
        {DABitBtn, "&ДА", 220, 182, 50},      {UslugaB, "&Услуга", 230, 236, 80},
        {TextB, "Св. &Текст", 240, 320, 90},  {CNBtn, "&Консигнация", 0, 414, 100},
        {StokaPBut, "&Стока", 220, 100, 70},  {StokaZ, "&Стока *", 220, 174, 70},
        {BitBtn1, "&Материал", 220, 248, 80}, {BitBtn2, "&Дълготраен Актив", 250, 332, 130},
        {UslPB, "&Услуга", 230, 466, 70},     {FreeTPBut, "Св. &Текст", 240, 540, 90}};
    for (const auto& b : rowButtons) {
        b.B.SetCaption(b.Text);
        b.B.SetTag(b.Tag);
        b.B.SetBounds(b.X, 4, b.W, 24);
    }
    KorBtn.SetCaption("&КОРЕКЦИЯ");
    KorBtn.SetTag(250);
    KorBtn.SetBounds(560, 320, 110, 24);
    EraseBtn.SetCaption("&ИЗТРИВАНЕ");
    EraseBtn.SetTag(260);
    EraseBtn.SetBounds(674, 320, 118, 24);
}

void TDostForm::BuildLinesGrid() {
    // Captions standing in for a header row. Each starts where the one before it ends: 8 for the
    // number, 8 + 37 = 45 for the warehouse, 45 + 65 = 110 for the item number. A changed width
    // shifts the captions to its right.
    const struct {
        ui::Label& L;
        const char* Text;
        int W;
    } caps[] = {{LNo, "No", 37},
                {LSkld, "Склад", 65},
                {LMat, "N мат/услуга", 73},
                {LName, "Наименование", 259},
                {LMrka, "Мярка", 46},
                {LKol, "Количество", 73},
                {LCena, "Ед. Цена", 68},
                {LSum, "Стойност", 74},
                {LProt, "Протокол", 64}};
    int x = 8;
    for (const auto& c : caps) {
        ui::PlaceCaption(c.L, c.Text, x, 348, c.W);
        x += c.W;
    }
    RedSG.SetBounds(8, 366, 784, 130);
    // Without fixed rows, row 0 is a line of the invoice. Code that walks the grid has to start at
    // 0, as the closing check in BindEvents does.
    RedSG.SetFixedRows(0);
    RedSG.SetFixedCols(0);
    RedSG.SetColCount(kGridColumns);
    // An invoice without lines still has this one blank row, so the row count can't tell whether
    // anything was entered. The text in column 0 does.
    RedSG.SetRowCount(1);
    RedSG.SetTag(250);
}

// The save, extraction, reversal and exit buttons and the totals' status panel.
void TDostForm::BuildFormButtons() {
    // The tags lie above those of the header fields, so entering one of these buttons has the
    // whole header below it in the order of the checks. They are also past the 26 hints (330 / 10
    // = 33), which leaves the hint line empty.
    const struct {
        ui::BitBtn& B;
        const char* Text;
        int Tag, X, W;
    } formButtons[] = {{OkBtn, "ЗАПИС", 330, 8, 100},
                       {IzvlBitBtn, "Извличане", 330, 112, 100},
                       {btnStorno, "СТОРНО", 1010, 216, 100},
                       {QuitBtn, "ИЗХОД ", 1020, 692, 100}};
    for (const auto& b : formButtons) {
        b.B.SetCaption(b.Text);
        b.B.SetTag(b.Tag);
        b.B.SetBounds(b.X, 502, b.W, 28);
    }
    btnStorno.SetHint("Сторниране на документ");
    // This is a copy of the button's font. The colour reaches the button only through SetFont
    // below.
    ui::Font red = btnStorno.GetFont();
    red.FontColor = ui::clRed;
    btnStorno.SetFont(red);

    SBPanel.SetBounds(0, 536, 800, 56);
    ui::PlaceCaption(SBL, "Фактура доставки", 4, 4, 500);
    ui::PlaceCaption(ObSumLb, "Об. Стойност", 4, 24, 150);
    ui::PlaceCaption(ObDDSLb, "Об. ДДС", 160, 24, 150);
    ui::PlaceCaption(TotalLb, "Всичко", 316, 24, 150);
    ui::PlaceCaption(SOKol, "Общо кол-во", 472, 24, 150);
    PreviewStat.SetBounds(520, 4, 276, 48);
}

void TDostForm::BindEvents() {
    // Closing frees the window and its rows.
    OnClose = [](ui::Component&, ui::CloseAction& action) { action = ui::CloseAction::Free; };
    // The test passed here finds work to lose when some row has text in its first column. Header
    // fields typed without a line don't make it true. AfterSaved withdraws the question with
    // ForgetTypedWork before it closes the window.
    documents::AskBeforeDroppingWork(
        *this,
        [this] {
            for (int r = 0; r < RedSG.RowCount(); ++r)
                if (!RedSG.Cells(0, r).empty())
                    return true;
            return false;
        },
        "Pelva'98");
    OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) { FormKeyDown(key); };
    OnKeyPress = [this](ui::Component&, char32_t& key) { FormKeyPress(key); };
    // Entering a control checks the header up to its tag.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &SchDataE, &VidSdelkaE, &VidDocE,  &NDocE,      &DataDocE,  &DanData,  &VidPL,
             &SrokPlE,  &VVE,        &VKursE,   &NIzpE,      &IzpE,      &GradE,    &AddrE,
             &TelE,     &BankaE,     &BKodE,    &MolE,       &DanNE,     &BulstatE, &KodPridE,
             &StojnE,   &DDSE,       &VsichkoE, &StokaB,     &MatBtn,    &DABitBtn, &UslugaB,
             &TextB,    &StokaPBut,  &StokaZ,   &BitBtn1,    &BitBtn2,   &UslPB,    &FreeTPBut,
             &KorBtn,   &EraseBtn,   &OkBtn,    &IzvlBitBtn, &btnStorno, &QuitBtn})
        c->OnEnter = [this, c](ui::Component&) {
            // Remembered before the checks run. If ControlFields moves the focus, the control
            // entered next stores itself and its text here, and nothing afterwards overwrites them
            // with the values of this one.
            entered_ = c;
            enteredText_ = c->Text();
            ControlFields(c->Tag());
        };
    // A field the check chain moves the focus away from was not left by the user: its exit
    // step does not run then.
    auto exit = [this](void (TDostForm::*f)()) {
        // Copies the method pointer, because the parameter f is gone by the time the handler runs.
        return [this, f](ui::Component&) {
            if (!checking_)
                (this->*f)();
        };
    };
    // A field that feeds the acquisition code's postings invalidates the code only when its text
    // changed: stepping over it (Shift+Tab back past the code and on again) keeps the code.
    auto changed = [this](const ui::Control& c) {
        // Leaving with the text found on entry gives false: "11" on entry and "11" on exit is no
        // change, "12" is. When the remembered entry belongs to another control, there is nothing
        // to compare with and the field counts as changed.
        return &c != entered_ || c.Text() != enteredText_;
    };
    // The handlers take their own copy of the changed lambda, since the local one ends with
    // BindEvents.
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&SchDataE, &VidSdelkaE, &VidDocE, &NDocE, &DataDocE})
        c->OnExit = [this, c, changed](ui::Component&) {
            if (!checking_ && changed(*c))
                ChangesExit();
        };
    // The change step comes first, then the supplier step, which runs even when the number is the
    // same. Mode 2 marks leaving the field; the double click further down uses mode 1.
    NIzpE.OnExit = [this, changed](ui::Component&) {
        if (checking_)
            return;
        if (changed(NIzpE))
            ChangesExit();
        NIzpEProc(2);
    };
    // Runs without comparing texts, unlike the fields that feed this code. PickKodPrid calls the
    // same method with mode 1.
    KodPridE.OnExit = [this](ui::Component&) {
        if (!checking_)
            KodPridEproc(2);
    };
    VVE.OnExit = exit(&TDostForm::VVEExit);
    SrokPlE.OnExit = exit(&TDostForm::SrokPlEExit);
    DDSRejimEd.OnExit = exit(&TDostForm::DDSRejimEdExit);
    VidPL.OnExit = exit(&TDostForm::VidPLExit);

    // Each field with the pick list its double click opens. VVE and VKursE share the currency
    // list, since choosing a currency also sets the rate.
    const std::pair<ui::Control*, void (TDostForm::*)()> picks[] = {
        {&VidDocE, &TDostForm::PickVidDoc},      {&VidSdelkaE, &TDostForm::PickVidSdelka},
        {&DDSRejimEd, &TDostForm::PickDDSRejim}, {&VVE, &TDostForm::PickValuta},
        {&VKursE, &TDostForm::PickValuta},       {&KodPridE, &TDostForm::PickKodPrid},
        {&VidPL, &TDostForm::PickVidPL}};
    for (const auto& [c, f] : picks) {
        // The method pointer is captured as f = f because a structured binding can't be captured
        // by its plain name before C++20.
        c->OnDblClick = [this, f = f](ui::Component&) { (this->*f)(); };
        // F10 opens the list by acting as a double click. The rate field is left out, and its hint
        // accordingly offers the double click alone.
        if (c != &VKursE)
            c->OnKeyUp = [](ui::Component& s, int& key, ui::ShiftState shift) {
                common::F10AsDblClick(s, key, shift);
            };
    }
    NIzpE.OnDblClick = [this](ui::Component&) { NIzpEProc(1); };
    NIzpE.OnKeyUp = [](ui::Component& s, int& key, ui::ShiftState shift) {
        common::F10AsDblClick(s, key, shift);
    };
    // '+' takes what is typed so far as a BULSTAT and looks up the supplier by it. Zeroing the key
    // keeps the plus sign out of the text.
    NIzpE.OnKeyPress = [this](ui::Component&, char32_t& key) {
        if (key == U'+') {
            key = 0;
            FindSupplierByBulstat();
        }
    };
    NDocE.OnKeyPress = [this](ui::Component&, char32_t& key) {
        if (key != U'+')
            return;
        key = 0;
        std::string padded;
        // Trimmed first so that blanks don't count towards the ten characters: a number typed as
        // 123 gets seven zeros.
        common::PadStr(core::Trim(NDocE.Text()), "0", 10, true, padded);
        NDocE.SetText(padded);
    };
    // Makes '+' enter today's date in a date field. The handler refers to the form's own control,
    // not to a local, so it stays valid after BindEvents returns.
    auto todayOn = [this](ui::MaskEdit& e, ui::Control* next) {
        e.OnKeyPress = [this, &e, next](ui::Component&, char32_t& key) {
            if (key != U'+')
                return;
            key = 0;
            e.SetText(Today());
            // The date of the tax event may be hidden, and the focus then stays where it is.
            // SchDataE passes null and keeps the focus too.
            if (next && next->Visible())
                Focus(*next);
        };
    };
    todayOn(SchDataE, nullptr);
    todayOn(DataDocE, &DanData);
    todayOn(DanData, &VidPL);
    StojnE.OnKeyPress = [this](ui::Component&, char32_t& key) {
        if (key != U'+')
            return;
        key = 0;
        // Takes the totals kept by Rows and overwrites the three header amounts together, so that
        // value, VAT and total agree. They are written with the mask of the document currency,
        // which FormCreate makes sure isn't empty.
        const RowContribution& t = Rows.Totals();
        StojnE.SetText(core::FormatFloat(MaskaValuta, t.Sum));
        DDSE.SetText(core::FormatFloat(MaskaValuta, t.DDS));
        VsichkoE.SetText(core::FormatFloat(MaskaValuta, t.Total()));
    };

    ProtFakt.OnClick = [this](ui::Component&) { ProtFaktClick(); };
    NoDDS.OnClick = [this](ui::Component&) { NoDDSClick(); };
    DogovorSB.OnClick = [this](ui::Component&) { DogovorSBClick(); };
    IntrastatBtn.OnClick = [this](ui::Component&) { NIzpEProc(2); };
    OkBtn.OnClick = [this](ui::Component&) { OkBtnClick(); };
    QuitBtn.OnClick = [this](ui::Component&) { QuitBtnClick(); };
    btnStorno.OnClick = [this](ui::Component&) { btnStornoClick(); };
    IzvlBitBtn.OnClick = [this](ui::Component&) { IzvlBitBtnClick(); };

    // The material, service, text and fixed asset buttons of the two panels share one handler per
    // kind. Goods differ: StokaB, StokaPBut and StokaZ each have their own.
    StokaB.OnClick = [this](ui::Component&) { StokaBClick(); };
    MatBtn.OnClick = [this](ui::Component&) { MatBtnClick(); };
    BitBtn1.OnClick = [this](ui::Component&) { MatBtnClick(); };
    UslugaB.OnClick = [this](ui::Component&) { UslugaBClick(); };
    UslPB.OnClick = [this](ui::Component&) { UslugaBClick(); };
    TextB.OnClick = [this](ui::Component&) { TextBClick(); };
    FreeTPBut.OnClick = [this](ui::Component&) { TextBClick(); };
    DABitBtn.OnClick = [this](ui::Component&) { DABitBtnClick(); };
    BitBtn2.OnClick = [this](ui::Component&) { DABitBtnClick(); };
    StokaPBut.OnClick = [this](ui::Component&) { StokaPButClick(); };
    StokaZ.OnClick = [this](ui::Component&) { StokaZClick(); };
    CNBtn.OnClick = [this](ui::Component&) { CNBtnClick(); };
    KorBtn.OnClick = [this](ui::Component&) { Korekciq(); };
    EraseBtn.OnClick = [this](ui::Component&) { EraseRed(); };
    RedSG.OnKeyPress = [this](ui::Component&, char32_t& key) { RedSGKeyPress(key); };
    RedSG.OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) { RedSGKeyDown(key); };
}

// ---- Creation ----

void TDostForm::FormCreate() {
    auto& s = common::CurrentSession();
    SetTop(1);
    SetLeft(10);
    Rows.Clear();
    // 2. The local currency, its name and rate 1.
    VVE.SetText(s.Nastr_4_802_700_5);
    VVL.SetCaption(CatalogueName("FBDATA", "Wid_Valuta", "Text_text", s.Nastr_4_802_700_5));
    // Without a session mask the rate is shown with five decimals, so 1 appears as 1.00000.
    VKursE.SetText(core::FormatFloat(s.RateMask.empty() ? "0.00000" : s.RateMask, 1));
    ChangesFlag = true;
    // 3. The payment kind unless switched off.
    const bool payment = !s.Nastr_4_802_900_5;
    for (ui::Control* c : std::initializer_list<ui::Control*>{&VidPL, &VidPLL, &VidPLC})
        c->SetVisible(payment);
    // 4. The header amounts and the document currency's mask.
    common::AmountMaskForCurrency(s.Nastr_4_802_700_5, MaskaValuta);
    // A currency that yields no mask gets two decimals. The '+' key in StojnE formats with this
    // mask later.
    if (MaskaValuta.empty())
        MaskaValuta = "0.00";
    for (ui::Edit* e : {&StojnE, &DDSE, &VsichkoE})
        e->SetText(core::FormatFloat(s.AmountMask.empty() ? "0.00" : s.AmountMask, 0));
    // 5.
    const std::string contracts = SettingText(1, 704, 725, 616);
    // The emptiness test has to come first, as it guards the access to the first character. Only a
    // leading '1' turns the flag on.
    FlagEmaDogowori = !contracts.empty() && contracts[0] == '1';
    NoDataCheck = SettingOn(1, 725, 50, 50);
    // 6. The consignment work table.
    BorrowWorkTable();
    // 7.
    NoDDS.SetChecked(!SettingOn(4, 802, 700, 3));
    // 8. Captions.
    if (const std::string c = SettingText(1, 703, 800, 22); !c.empty())
        StokaB.SetCaption(c);
    if (const std::string c = SettingText(1, 703, 800, 23); !c.empty())
        MatBtn.SetCaption(c);
    // 9. The user's restrictions.
    if (!s.UserFilter.empty()) {
        // The filter is one string whose fields are separated by zero characters.
        const std::vector<std::string> tokens = core::Split(s.UserFilter, '\0');
        // The ninth token switches the restrictions on; without it the buttons stay as they are.
        // Once it is on, each button follows its own token, and a missing token disables its
        // button. Token 9 on with token 3 off, for example, disables StokaB.
        if (TokenOn(tokens, 9)) {
            MatBtn.SetEnabled(TokenOn(tokens, 2));
            StokaB.SetEnabled(TokenOn(tokens, 3));
            DABitBtn.SetEnabled(TokenOn(tokens, 5));
            CNBtn.SetEnabled(TokenOn(tokens, 7));
            UslugaB.SetEnabled(TokenOn(tokens, 8));
        }
    }
    SchData.clear();
    VidDoc.clear();
    ShowTotals();
    // Entry starts at the accounting date, which has the lowest tag and so comes first in the
    // checks.
    SetActiveControl(&SchDataE);
}

void TDostForm::BorrowWorkTable() {
    // The old table is dropped before the new one is requested, so after a failure TempCDS is null
    // and not a leftover. Code that uses it has to allow for that.
    TempCDS.reset();
    std::unique_ptr<data::MemTable> lines;
    bool ok = false;
    try {
        // A false result, a null table and an exception all end the same way: a message is shown
        // and the window stays open without a work table.
        ok = common::BorrowServerTable(lines, "W789", true, 0) && lines;
    } catch (const std::exception&) {
        ok = false;
    }
    if (!ok) {
        ui::ShowPlainMessage("Borrow error");
        return;
    }
    TempCDS = std::move(lines);
    TempCDS->Name = "TempCDS";
}

// ---- Status line and keys ----

void TDostForm::ShowHint(int tag) {
    // Tags are turned into hint numbers by integer division, so 55 gives 5 and 260 gives 26.
    const int n = tag == 10 ? 1 : tag / 10;
    // Numbers outside 1 to 26 clear the line. The bounds must follow the size of kHints if a hint
    // is added.
    SBL.SetCaption(n >= 1 && n <= 26 ? kHints[n - 1] : "");
}

void TDostForm::FormKeyPress(char32_t& key) {
    // The lines grid handles its own keys in RedSGKeyPress, so Enter must not become Tab there.
    if (ActiveControl() == &RedSG)
        return;
    common::EnterAsTab(*this, key);
}

void TDostForm::FormKeyDown(int& key) {
    // F5 toggles between the maximized and the normal window. The key is cleared so that it isn't
    // processed further.
    if (key == ui::VK_F5) {
        SetWindowState(GetWindowState() == ui::WindowState::Maximized ? ui::WindowState::Normal
                                                                      : ui::WindowState::Maximized);
        key = 0;
    } else if (key == ui::VK_F12) {
        // F12 takes the same path as the save button, with its checks and its guard against saving
        // twice.
        key = 0;
        OkBtnClick();
    }
}

void TDostForm::Focus(ui::Control& c) {
    // A control that can't take the focus at the moment, for instance before the window is shown,
    // is recorded as the active one instead.
    if (c.CanFocus())
        c.SetFocus();
    else
        SetActiveControl(&c);
}

void TDostForm::Warn(const std::string& text) {
    WarnBox(text);
}

// Returns the trimmed text and doesn't validate it. Callers parse it with TryStrToDate and handle
// an unreadable date themselves.
std::string TDostForm::AccountingDate() const {
    return core::Trim(SchDataE.Text());
}

// ---- Panels, pick lists and exits ----

void TDostForm::ProtFaktClick() {
    SetTag(kPurchaseInvoiceDoc);
    // The visible panel gets tab position 4 and the hidden one 100, so keyboard order follows the
    // panel in use.
    const bool protocol = ProtFakt.Checked();
    ChP.SetVisible(!protocol);
    ProtPanel.SetVisible(protocol);
    (protocol ? ProtPanel : ChP).SetTabOrder(4);
    (protocol ? ChP : ProtPanel).SetTabOrder(100);
}

void TDostForm::PickVidDoc() {
    std::string filter;
    const auto sch = core::TryStrToDate(AccountingDate());
    // The list is narrowed for accounting dates after 31.12.2006: 01.01.2007 gets the filter,
    // 31.12.2006 doesn't. An unreadable date also leaves the list unfiltered.
    if (sch && sch->value > core::EncodeDate(2006, 12, 31).value) {
        filter = "(MD_folder='1')";
        // The regime goes in only as a code the regime catalogue knows.
        const std::string regime = core::Trim(DDSRejimEd.Text());
        // The catalogue is asked last, and only about a visible field holding a valid integer.
        if (DDSRejimEd.Visible() && core::IsValidInteger(regime) &&
            !CatalogueName("DBKart", "DDSRejim", "Text_Text", regime).empty())
            filter += "And(DDSRejim=" + data::FilterLiteral(regime) + ")";
    }
    std::string res;
    common::ShowHelpList(VidDocE.Text(), "FBDATA", "MD", "MD_Id", "MD_text", "", "", filter, 4, 801,
                         810, "810. Видове първични документи", "Означение#70@Наименование#500",
                         450, res);
    // An empty result means nothing was chosen. The field, its name and the focus then stay as
    // they were; the other pick lists follow the same rule.
    if (res.empty())
        return;
    VidDocE.SetText(res);
    VidDocL.SetCaption(CatalogueName("FBDATA", "MD", "MD_text", res));
    Focus(NDocE);
}

// Offers deal codes 11 to 20. A choice fills in the code and its name and moves on to the document
// kind.
void TDostForm::PickVidSdelka() {
    std::string res;
    common::ShowHelpList(VidSdelkaE.Text(), "FBDATA", "DDS_SDELKI", "SDId", "SDELKA_text", "", "",
                         "((D.SDId >= 11) and (D.SDId <= 20))", 4, 801, 874, "874. Сделки по ЗДДС",
                         "", 320, res);
    if (res.empty())
        return;
    VidSdelkaE.SetText(res);
    VidSdelkaL.SetCaption(CatalogueName("FBDATA", "DDS_SDELKI", "SDELKA_text", res));
    Focus(VidDocE);
}

void TDostForm::PickDDSRejim() {
    std::string res;
    common::ShowHelpList(DDSRejimEd.Text(), "DBKart", "DDSRejim", "id", CatalogueTextField(), "",
                         "", "", 4, 801, 873, "873. Режими облагане по ЗДДС",
                         "Код#80@Наименование#300", 450, res);
    if (res.empty())
        return;
    DDSRejimEd.SetText(res);
    // The exit step is called directly, because choosing from the list doesn't by itself leave the
    // field.
    DDSRejimEdExit();
}

void TDostForm::PickValuta() {
    std::string res;
    common::ShowHelpList(VVE.Text(), "FBDATA", "Wid_Valuta", "Id", "Text_text", "", "", "", 4, 701,
                         711, "711. Видове валута", "Валута Код#60@Наименование#200@Съкращение#60",
                         320, res);
    if (res.empty())
        return;
    VVE.SetText(res);
    VVL.SetCaption(CatalogueName("FBDATA", "Wid_Valuta", "Text_text", res));
    // The list can also be opened from the rate field. VVE isn't being left in that case, so its
    // exit step has to be called here to fetch the new rate.
    VVEExit();
}

void TDostForm::PickKodPrid() {
    KodPridEproc(1);
}

void TDostForm::PickVidPL() {
    std::string res;
    common::ShowHelpList(VidPL.Text(), "FBDATA", "nachPl", "id", CatalogueTextField(), "", "", "",
                         4, 701, 781, "781. Начин на плащане", "Шифър/Код#80@Наименование#320", 320,
                         res);
    if (res.empty())
        return;
    VidPL.SetText(res);
    VidPLExit();
    Focus(SrokPlE);
}

void TDostForm::VVEExit() {
    auto& s = common::CurrentSession();
    const std::string code = core::Trim(VVE.Text());
    const std::string rateMask = s.RateMask.empty() ? "0.00000" : s.RateMask;
    // Handles a currency other than the local one that the catalogue knows. A code that is neither
    // known nor local falls through both conditions and changes nothing.
    if (code != core::Trim(s.Nastr_4_802_700_5) &&
        !CatalogueName("FBDATA", "Wid_Valuta", CatalogueTextField(), code).empty()) {
        double rate = 0;
        // The rate is taken for the accounting date, or for today while that date can't be read.
        const auto day = core::TryStrToDate(AccountingDate());
        try {
            ledger::GetCurrencyRate(code, rate, day ? *day : core::Date());
        } catch (const std::exception&) {
            rate = 0;
        }
        // A failed lookup or a rate of zero or less leaves the field blank for the user to fill
        // in, so no made-up rate appears.
        VKursE.SetText(rate > 0 ? core::FormatFloat(rateMask, rate) : "");
        // The field may still be disabled from an earlier choice of the local currency, and it has
        // to be enabled before it can take the focus.
        VKursE.SetEnabled(true);
        Focus(VKursE);
        return;
    }
    // The local currency has the fixed rate 1. The field is locked and the focus skips it, going
    // straight to the supplier.
    if (code == core::Trim(s.Nastr_4_802_700_5)) {
        VKursE.SetText("1");
        VKursE.SetEnabled(false);
        Focus(NIzpE);
    }
}

void TDostForm::SrokPlEExit() {
    // Without a readable term or a supplier number, the focus isn't redirected.
    if (!core::TryStrToDate(core::Trim(SrokPlE.Text())) || core::Trim(NIzpE.Text()).empty())
        return;
    // Goes to the acquisition code while it is empty, otherwise past it to the amount. The casts
    // give both branches of the conditional one type.
    Focus(core::Trim(KodPridE.Text()).empty() ? static_cast<ui::Control&>(KodPridE)
                                              : static_cast<ui::Control&>(StojnE));
}

void TDostForm::FindSupplierByBulstat() {
    const std::string bulstat = core::Trim(NIzpE.Text());
    // Empty or overlong text is left in the field without asking the server.
    if (bulstat.empty() || core::Length(bulstat) > kCodeLength)
        return;
    std::string id;
    try {
        // The typed text travels as a bound parameter, not as part of the SQL. No match and a
        // failed query both end with an empty id, which leaves the field as typed.
        if (!common::ServerSqlFields("SELECT ID FROM DBKart.Klienty WHERE BulStat = :b",
                                     {{"b", data::Value(bulstat)}}, "ID", id))
            id.clear();
    } catch (const std::exception&) {
        id.clear();
    }
    // The answer may hold several values separated by zero characters, and the first one is used:
    // 15 and 22 give 15. The empty check protects the access to element 0.
    id = core::Trim(core::Split(id, '\0').empty() ? id : core::Split(id, '\0')[0]);
    if (id.empty())
        return;
    // The BULSTAT is replaced by the supplier's number, then the exit step runs as if that number
    // had been typed.
    NIzpE.SetText(id);
    NIzpEProc(2);
}

// ---- Contract ----

void TDostForm::DogovorSBClick() {
    const std::string contract = documents::PickContract();
    // Stored even when it is empty, so that the session doesn't keep an earlier contract while the
    // caption shows "0".
    common::CurrentSession().CurrentContract = contract;
    NDogovor.SetCaption(contract.empty() ? "0" : contract);
}

void TDostForm::InputDogovor() {
    // Asks when the setting requires a contract, none is chosen yet and the button is enabled.
    // Once one is chosen the caption is no longer "0", so further calls don't ask again.
    if (common::CurrentSession().Nastr_4_802_880_800 && NDogovor.Caption() == "0" &&
        DogovorSB.Enabled())
        DogovorSBClick();
}

// ---- Form buttons ----

void TDostForm::OkBtnClick() {
    // A saved invoice isn't written again by another click or F12.
    if (saved_)
        return;
    // An empty caption here means that no posting direction has been set. It is tested before the
    // other checks and sends the user to the acquisition code.
    if (core::Trim(NaprL.Caption()).empty()) {
        ui::ShowMessageDialog("Липсва  счетоводно направление!", ui::mtError, kBoxCaption,
                              {ui::mbOK});
        Focus(KodPridE);
        return;
    }
    // Called explicitly, as F12 gets here without entering the button. With the button's tag, 330,
    // the check covers the header fields, whose tags are lower. Its outcome is read from CanZapis.
    ControlFields(OkBtn.Tag());
    if (!CanZapis)
        return;
    Zapis();
}

void TDostForm::AfterSaved() {
    // Must come before Close, or the question about unsaved work would be asked for lines that are
    // already saved.
    ForgetTypedWork();
    Close();
    // The message is posted, not sent, so the main form handles it after this call has returned
    // and not in the middle of closing. Without a main form nothing is posted.
    if (ui::Form* main = ui::App().MainForm())
        ui::App().PostMessage(*main, kReopenMessage, 704, kPurchaseInvoiceDoc);
}

void TDostForm::QuitBtnClick() {
    Close(); // typed work asks first
}

void TDostForm::btnStornoClick() {
    documents::StornoDocument(kPurchaseInvoiceDoc, false, 0, 0, 0, 0, core::DateTime());
}

void TDostForm::IzvlBitBtnClick() {
    // A registered service takes precedence over the direct call. Both get the same arguments.
    if (documents::Services().ShowExtractDocument)
        documents::Services().ShowExtractDocument(kPurchaseInvoiceDoc, 0, 0, "", "", "");
    else
        documents::ShowExtractDocument(kPurchaseInvoiceDoc, 0, 0, "", "", "");
}

// ---- Registration ----

namespace {

// Opens the window as an MDI child owned by the main form, or as a separate window owned by the
// application if there is no main form. The window frees itself on closing, so the returned
// reference must not be used after that.
TDostForm& CreateInvoiceWindow() {
    if (ui::Form* main = ui::App().MainForm()) {
        TDostForm& f = ui::CreateForm<TDostForm>(*main);
        f.SetFormStyle(ui::FormStyle::MDIChild);
        f.Show();
        return f;
    }
    TDostForm& f = ui::CreateForm<TDostForm>(ui::App());
    f.Show();
    return f;
}

} // namespace

void RegisterPurchaseInvoiceWindow() {
    // The current factories are read, one is replaced and the set is written back. Starting from
    // an empty set would drop those registered by other windows.
    common::LineDialogFactories factories = common::GetLineDialogFactories();
    factories.PurchaseInvoice = []() -> common::PurchaseInvoiceWindow& {
        return CreateInvoiceWindow();
    };
    common::SetLineDialogFactories(std::move(factories));
    // The caller gets the opened window through call.Form. The pointer doesn't transfer ownership,
    // since the window still belongs to its owner and frees itself on closing.
    features::RegisterFeatureProcedure("OpenPurchaseInvoiceForm", [](features::FeatureCall& call) {
        common::PurchaseInvoiceWindow& w = common::OpenPurchaseInvoiceForm();
        call.Form = &w;
    });
    features::RegisterFeatureProcedure("OpenPurchaseProtocolForm", [](features::FeatureCall& call) {
        common::PurchaseInvoiceWindow& w = common::OpenPurchaseProtocolForm();
        call.Form = &w;
    });
}

} // namespace purchases
