// The VAT row dialog of the manual posting: its controls, the checks in the order of the
// fields' positions, the pick lists, the amount rules and the entries by VAT basis.
#include "vat/TNewDDSForm.h"

#include <initializer_list>

#include "common/ClientSession.h"
#include "common/EditHelpers.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/NumberHelpers.h"
#include "common/PeriodCheck.h"
#include "common/ServerTableSource.h"
#include "common/TCalendar_Frm.h"
#include "documents/StornoDocument.h"
#include "ledger/windows/Tform888.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "vat/VatRowDialogSupport.h"
#include "vat/posting/VatBasis.h"

namespace vat {

// Sets up only the window. The entries' table and the starting values of the fields come in
// FormShow, so each showing begins a new row. From there the fields are checked by Enbl as the
// focus moves on, AddBtnClick collects entries in TB and DSL, and BtnOKClick turns DSL into the
// record in SLDDS.
TNewDDSForm::TNewDDSForm(ui::Component* owner) : ui::Form(owner, "NewDDSForm") {
    SetCaption("Записване в регистър ДДС");
    BuildControls();
    BindEvents();
}

TNewDDSForm::~TNewDDSForm() {
    // The grid is detached while TB still exists: members are destroyed only after this body, and
    // the grid must not be left pointing at a freed table.
    GRD.SetDataSet(nullptr);
}

void TNewDDSForm::BuildControls() {
    SetBounds(0, 0, 760, 560);
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::ScreenCenter);
    // The form has to see the keys before the focused field does, for Enter to act as Tab in
    // FormKeyPress and for Escape to leave in FormKeyDown.
    SetKeyPreview(true);
    const auto label = [](ui::Label& l, const char* text, int x, int y, int w) {
        l.SetCaption(text);
        l.SetBounds(x, y, w, 16);
    };
    const auto mask = [](ui::MaskEdit& e, int x, int y) {
        e.SetBounds(x, y, 90, 22);
        e.SetEditMask("!99/99/9999;0;_");
        e.SetMaxLength(10);
    };
    label(Label1, "Счетоводна дата", 8, 6, 120);
    mask(SchDate, 8, 22);
    SpeedButton1.SetBounds(100, 22, 22, 22);
    label(Label2, "№ документ", 140, 6, 120);
    NumDoc.SetBounds(140, 22, 130, 22);
    NumDoc.SetMaxLength(10);
    label(Label3, "Дата на документа", 290, 6, 130);
    mask(DateDoc, 290, 22);
    SpeedButton2.SetBounds(382, 22, 22, 22);
    label(LbRejim, "Режим на облагане", 420, 6, 130);
    DDSRejimEd.SetBounds(420, 22, 50, 22);
    DDSRejimEd.SetMaxLength(10);
    RejimName.SetBounds(476, 26, 270, 16);
    label(Label4, "Вид документ", 8, 50, 120);
    WidDoc.SetBounds(8, 66, 60, 22);
    WidDoc.SetMaxLength(10);
    VidDocT.SetBounds(74, 70, 300, 16);
    label(Label5, "Описание ", 8, 94, 120);
    StopOp.SetBounds(8, 110, 420, 22);
    StopOp.SetMaxLength(100);
    DnevGr.SetCaption(" Вид дневник ");
    DnevGr.SetBounds(440, 50, 300, 84);
    DnevPK.SetCaption("Дневник покупките");
    DnevPK.SetBounds(10, 20, 200, 20);
    DnevProd.SetCaption("Дневник продажбите");
    DnevProd.SetBounds(10, 48, 200, 20);
    label(Label6, "Код", 8, 140, 60);
    KZip.SetBounds(8, 156, 90, 22);
    KZip.SetMaxLength(20);
    label(Label7, "Име ", 106, 140, 100);
    KName.SetBounds(106, 156, 320, 22);
    KName.SetMaxLength(100);
    label(Label8, "Адрес", 8, 184, 100);
    KAddr.SetBounds(8, 200, 418, 22);
    KAddr.SetMaxLength(100);
    label(Label9, "ДДС (VAT) №", 440, 184, 120);
    KDanNum.SetBounds(440, 200, 160, 22);
    KDanNum.SetMaxLength(20);
    label(Label10, "Колона в дневника", 8, 230, 130);
    OSED.SetBounds(8, 246, 50, 22);
    OSED.SetMaxLength(10);
    OsCap.SetBounds(64, 250, 360, 16);
    label(Lb163a, "Код доставка по 163а", 440, 230, 160);
    Kod163a.SetBounds(440, 246, 50, 22);
    Kod163a.SetMaxLength(2);
    Kod163a.SetHint("01 - Част 1 по глава 2");
    label(LbOsn, "Основание ", 8, 274, 100);
    FullOsn.SetBounds(8, 290, 730, 22);
    FullOsn.SetMaxLength(200);
    label(Label11, "Данъчна основа", 8, 318, 120);
    Sum.SetBounds(8, 334, 110, 22);
    label(Label12, "ДДС", 130, 318, 100);
    DDS.SetBounds(130, 334, 110, 22);
    label(Label13, "Обща стойност:", 252, 318, 120);
    SumDDs.SetBounds(252, 334, 110, 22);
    label(Label14, "%ДДС", 374, 318, 60);
    DDSed.SetBounds(374, 334, 50, 22);
    AddBtn.SetCaption("Добавяне на ред");
    AddBtn.SetBounds(440, 330, 140, 28);
    GRD.SetBounds(8, 366, 744, 140);
    GRD.SetReadOnly(true);
    const struct {
        ui::BitBtn& B;
        const char* Caption;
        int Left;
    } buttons[] = {{BtnOK, "ОК", 8}, {btnStorno, "Сторно!", 120}, {BtnExit, "Изход", 652}};
    for (const auto& b : buttons) {
        b.B.SetCaption(b.Caption);
        b.B.SetBounds(b.Left, 516, 100, 30);
    }
    btnStorno.SetHint("Сторниране на документ");

    // Each Tag is the position that OnEnter hands to Enbl, which checks the fields standing before
    // it. Entering DateDoc (13) asks for the accounting date and the document number, but not yet
    // for DateDoc itself. KZip and KName share 17, so the name can be entered without a code,
    // while KAddr (18) already requires one. A new field needs a position that fits the
    // comparisons in Enbl.
    const struct {
        ui::Control& C;
        int Position;
    } positions[] = {{SchDate, 10}, {NumDoc, 12}, {DateDoc, 13}, {WidDoc, 14},  {StopOp, 15},
                     {KZip, 17},    {KName, 17},  {KAddr, 18},   {KDanNum, 19}, {Sum, 20},
                     {DDS, 22},     {SumDDs, 23}, {BtnOK, 24}};
    for (const auto& p : positions)
        p.C.SetTag(p.Position);
    // The tab order is separate from the check positions above: it also takes in controls without
    // a position, such as DDSRejimEd, OSED and AddBtn. The sequence of this list is the path that
    // Enter follows through the dialog.
    int order = 0;
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &SchDate, &NumDoc, &DateDoc, &DDSRejimEd, &WidDoc,  &StopOp,    &DnevGr, &KZip,
             &KName,   &KAddr,  &KDanNum, &OSED,       &Kod163a, &FullOsn,   &Sum,    &DDS,
             &SumDDs,  &DDSed,  &AddBtn,  &GRD,        &BtnOK,   &btnStorno, &BtnExit})
        c->SetTabOrder(order++);
}

void TNewDDSForm::BindEvents() {
    // A handler that moves the focus does not run the handlers of the controls it passes.
    const auto guarded = [this](auto f) {
        // The handler keeps its own copy of f, because it is called long after BindEvents has
        // returned. While one guarded handler runs, a nested one returns at once: when KZipExit
        // moves the focus to Sum, the checks bound to entering Sum are not run for that move.
        return [this, f](ui::Component&) {
            if (inHandler_)
                return;
            inHandler_ = true;
            // The flag is lowered by a destructor, so it also drops when f returns early or
            // throws. Left raised, it would silence every guarded handler of the dialog from then
            // on.
            struct Reset {
                bool& b;
                ~Reset() { b = false; }
            } reset{inHandler_};
            f();
        };
    };
    OnShow = [this](ui::Component&) { FormShow(); };
    OnKeyPress = [this](ui::Component&, char32_t& key) { FormKeyPress(key); };
    OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) { FormKeyDown(key); };
    // Entering any of these controls runs the checks up to its position. The control is captured
    // by value and its Tag is read when the event comes, not when it is bound.
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&NumDoc, &DateDoc, &WidDoc, &StopOp, &KZip, &KName,
                                             &KAddr, &KDanNum, &Sum, &DDS, &SumDDs, &BtnOK})
        c->OnEnter = guarded([this, c] { Enbl(c->Tag()); });
    SchDate.OnExit = guarded([this] { SchDateExit(); });
    DDSRejimEd.OnExit = guarded([this] { DDSRejimEdExit(); });
    WidDoc.OnExit = guarded([this] { WidDocExit(); });
    KZip.OnExit = guarded([this] { KZipExit(); });
    OSED.OnExit = guarded([this] { OSEDExit(); });
    Kod163a.OnExit = guarded([this] { Kod163aExit(); });
    DDSed.OnExit = guarded([this] { calcDDSClick(); });
    DDSRejimEd.OnDblClick = [this](ui::Component&) { DDSRejimEdDblClick(); };
    WidDoc.OnDblClick = [this](ui::Component&) { WidDocDblClick(); };
    StopOp.OnDblClick = [this](ui::Component&) { StopOpDblClick(); };
    KZip.OnDblClick = [this](ui::Component&) { KZipDblClick(); };
    OSED.OnDblClick = [this](ui::Component&) { OSEDDblClick(); };
    // F10 does the same as a double click in the fields that have a pick list, so each list can be
    // opened from the keyboard.
    for (ui::Edit* e : {&DDSRejimEd, &WidDoc, &StopOp, &KZip, &OSED})
        e->OnKeyUp = [](ui::Component& s, int& key, ui::ShiftState shift) {
            common::F10AsDblClick(s, key, shift);
        };
    // Only digits and Latin letters get into the number; a space, a dash or a Cyrillic letter is
    // dropped by setting the key to 0.
    NumDoc.OnKeyPress = [](ui::Component&, char32_t& key) {
        const bool digit = key >= U'0' && key <= U'9';
        const bool latin = (key >= U'A' && key <= U'Z') || (key >= U'a' && key <= U'z');
        // Backspace, Tab and Enter are not characters typed into the number.
        if (!digit && !latin && key >= U' ')
            key = 0;
    };
    SchDate.OnKeyPress = [this](ui::Component&, char32_t& key) { DateKeyPress(SchDate, key); };
    DateDoc.OnKeyPress = [this](ui::Component&, char32_t& key) { DateKeyPress(DateDoc, key); };
    SpeedButton1.OnClick = [this](ui::Component&) { SpeedButton1Click(); };
    SpeedButton2.OnClick = [this](ui::Component&) { SpeedButton2Click(); };
    // Both buttons share one handler, which asks Ledger() for the choice instead of being told
    // which button was clicked.
    DnevPK.OnClick = [this](ui::Component&) { DnevProdClick(); };
    DnevProd.OnClick = [this](ui::Component&) { DnevProdClick(); };
    AddBtn.OnClick = [this](ui::Component&) { AddBtnClick(); };
    BtnOK.OnClick = [this](ui::Component&) { BtnOKClick(); };
    btnStorno.OnClick = [this](ui::Component&) { btnStornoClick(); };
    BtnExit.OnClick = [this](ui::Component&) { BtnExitClick(); };
}

int TNewDDSForm::Ledger() const {
    // Purchases are the fallback: whenever the sales button is not checked, the row belongs to the
    // purchase ledger.
    return DnevProd.Checked() ? kSalesLedger : kPurchaseLedger;
}

// ---- Opening ----

void TNewDDSForm::FormShow() {
    // OK stays disabled until AddBtnClick has added the first entry, since a record is built from
    // entries only.
    BtnOK.SetEnabled(false);
    // The grid lets go of the table before it is freed; the other order would leave the grid on a
    // dead data set.
    GRD.SetDataSet(nullptr);
    TB.reset();
    // The table is borrowed into a local pointer and moved to TB only on success. After a failure
    // TB stays null, which AddBtnClick and BtnOKClick test before doing anything.
    std::unique_ptr<data::MemTable> tb;
    if (!common::BorrowServerTable(tb, "Struct_DDSProd_euro", true, 0) || !tb) {
        // Without the entries' table no row can be built: the dialog ends without one.
        ui::ShowPlainMessage("Borrow error");
        SetModalResult(ui::mrCancel);
        Close();
        return;
    }
    TB = std::move(tb);
    TB->Name = "TB";
    if (!TB->Active())
        TB->Open();
    GRD.SetDataSet(TB.get());

    // While SilentFl is raised Enbl accepts everything and OSEDExit neither reports nor moves the
    // focus. Without it, filling the empty fields below would bring up messages about missing
    // values. The guard lowers it when the function ends, after the focus has been set.
    SilentFl = true;
    struct Lower {
        bool& b;
        ~Lower() { b = false; }
    } lower{SilentFl};
    for (ui::Edit* e : {&StopOp, &NumDoc, static_cast<ui::Edit*>(&DateDoc), &KZip, &KName, &KAddr,
                        &KDanNum, &Sum, &DDS, &SumDDs})
        e->Clear();
    // A starting rate only: DnevProdClick below runs OSEDExit, which replaces it when the basis
    // has a rate of its own.
    DDSed.SetText("20");
    DnevPK.SetChecked(true);
    DnevGr.SetEnabled(true);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&LbRejim, &DDSRejimEd, &RejimName,
                                                              &Lb163a, &Kod163a, &LbOsn, &FullOsn})
        c->Hide();
    DDSFl = false;
    SLDDS.clear();
    DSL.clear();
    // The basis code and the ledger must be set before DnevProdClick, which looks this code up in
    // the ledger's table and sets the grid's columns. Code 0 also keeps the full text of the basis
    // hidden.
    OSED.SetText("0");
    DnevProdClick();
    SetActiveControl(&SchDate);
}

// ---- Checks ----

bool TNewDDSForm::Enbl(int p) {
    // Checks the fields before position p in their order and returns false at a failure, with the
    // focus on the field to correct. Each step compares with p > n, so a field is checked only
    // once the user has gone past it. BtnOKClick calls it with the highest position, 24, and so
    // runs all the steps.
    if (SilentFl)
        return true;
    const auto fail = [this](ui::Control& c, const std::string& message) {
        ui::ShowPlainMessage(message);
        SetActiveControl(&c);
        return false;
    };
    // Used where the value itself is unusable: the field is emptied as well as focused, and no
    // message is shown from here.
    const auto cleared = [this](ui::Edit& e) {
        e.Clear();
        SetActiveControl(&e);
        return false;
    };
    if (p > 10) {
        if (BlankDate(SchDate))
            return fail(SchDate, "Липсва счетоводна дата!");
        // CheckAccountingPeriod returns true for an acceptable date, whereas CheckValueType below
        // returns true for a bad one, hence the opposite tests.
        if (!common::CheckAccountingPeriod(common::TrimmedText(SchDate), Period, false))
            return cleared(SchDate);
    }
    if (p > 12 && common::TrimmedText(NumDoc).empty())
        return fail(NumDoc, "Липсва N документ!");
    if (p > 13) {
        if (BlankDate(DateDoc))
            return fail(DateDoc, "Липсва дата на документа!");
        if (common::CheckValueType(common::TrimmedText(DateDoc), 'D', true))
            return cleared(DateDoc);
        const auto doc = core::TryStrToDate(common::TrimmedText(DateDoc));
        const auto sch = core::TryStrToDate(common::TrimmedText(SchDate));
        // Equal dates pass. With an accounting date of 15.03.2024 a document of 15.03.2024 is
        // accepted and one of 16.03.2024 is refused. If either text does not parse as a date, the
        // comparison is left out.
        if (doc && sch && *doc > *sch) {
            DateDoc.Clear();
            return fail(DateDoc, "Некоректна дата на документа (по-голяма от счетоводната)!");
        }
    }
    // An unknown document kind does not stop the checks as the other failures do. The result is
    // kept in ok, so the later steps still run and may move the focus again, but the function
    // cannot end with true.
    bool ok = true;
    if (p > 14) {
        if (common::TrimmedText(WidDoc).empty())
            return fail(WidDoc, "Липсва  код на вид документ!");
        if (const auto kind = FindDocumentKind(common::TrimmedText(WidDoc))) {
            VidDocT.SetCaption(kind->Name);
        } else {
            WidDoc.Clear();
            VidDocT.SetCaption("");
            ok = fail(WidDoc, "Липсва!");
        }
    }
    if (p > 15 && common::TrimmedText(StopOp).empty())
        return fail(StopOp, "Липсва  текст на стопанска операция!");
    if (p > 17 && common::TrimmedText(KZip).empty())
        return fail(KZip, "Липсва код на контрагента!");
    if (p > 20) {
        if (common::TrimmedText(KName).empty())
            return fail(KName, "Липсва наименование на контрагента!");
        if (common::TrimmedText(KAddr).empty())
            return fail(KAddr, "Липсва адрес на контрагента!");
        if (common::TrimmedText(KDanNum).empty())
            return fail(KDanNum, "Липсва данъчен номер!");
    }
    if (p > 21) {
        // An empty base ends the checks with the result so far instead of failing. BtnOKClick
        // depends on this: AddBtnClick clears the three amounts after each entry, so they are
        // normally empty when OK is pressed.
        if (common::TrimmedText(Sum).empty())
            return ok;
        if (EditAmount(Sum) == core::kNotANumber)
            return cleared(Sum);
        // Writing the parsed amount back gives the typed text the form that SetEditAmount
        // produces, before Recalculate reads it.
        SetEditAmount(Sum, EditAmount(Sum));
        Recalculate();
    }
    if (p > 22) {
        if (common::TrimmedText(DDS).empty())
            return fail(DDS, "Липсва стойност на ДДС!");
        if (EditAmount(DDS) == core::kNotANumber)
            return cleared(DDS);
        SetEditAmount(DDS, EditAmount(DDS));
        Recalculate();
    }
    if (p > 23) {
        if (common::TrimmedText(SumDDs).empty())
            return fail(SumDDs, "Липсва стойност на сделката с ДДС!");
        if (EditAmount(SumDDs) == core::kNotANumber)
            return cleared(SumDDs);
    }
    return ok;
}

// ---- Fields ----

void TNewDDSForm::SchDateExit() {
    // A blank date passes here, so the user can leave the field; Enbl asks for it when a later
    // field is entered.
    if (SilentFl || BlankDate(SchDate))
        return;
    if (TB && !TB->Active())
        TB->Open();
    if (!core::TryStrToDate(common::TrimmedText(SchDate))) {
        ui::ShowPlainMessage("Некоректно въведена дата");
        SetActiveControl(&SchDate);
        return;
    }
    // The regime fields depend on the year of the accounting date, so they are shown or hidden
    // anew each time a valid date is left.
    const bool regime = FromRegimeYear(SchDate.Text());
    for (ui::Control* c : std::initializer_list<ui::Control*>{&LbRejim, &DDSRejimEd, &RejimName})
        c->SetVisible(regime);
    // The grid's columns depend on the same year and have to be rebuilt with it.
    DnevProdClick();
}

void TNewDDSForm::DnevProdClick() {
    const int ledger = Ledger();
    // OSTB has to be switched before OSEDExit runs, because the basis code is looked up in that
    // table; the same code may have another text and rate in the other ledger.
    OSTB = BasisTableOf(ledger);
    GRD.SetColumns(EntryGridColumns(ledger, FromRegimeYear(SchDate.Text())));
    // The earlier value is put back rather than false, since FormShow calls this with SilentFl
    // already raised and needs it to stay so. The silence here lets the basis be looked up again
    // without messages or a change of focus.
    const bool silent = SilentFl;
    SilentFl = true;
    OSEDExit();
    SilentFl = silent;
}

void TNewDDSForm::DDSRejimEdExit() {
    // With the regime fields hidden there is nothing to check. Otherwise a known code shows its
    // name and moves on to the document kind, and an unknown one brings the focus back.
    if (!RegimeShown())
        return;
    std::string name;
    if (common::KartNoToName("DBKart", "DDSRejim", "Text" + common::CurrentSession().LanguageSuffix,
                             common::TrimmedText(DDSRejimEd), name, true)) {
        RejimName.SetCaption(name);
        SetActiveControl(&WidDoc);
        return;
    }
    RejimName.SetCaption("");
    ui::ShowPlainMessage("Не е избран режим на облагане");
    SetActiveControl(&DDSRejimEd);
}

void TNewDDSForm::DDSRejimEdDblClick() {
    std::string result;
    common::ShowHelpList(DDSRejimEd.Text(), "DBKart", "DDSRejim", "Id",
                         "Text" + common::CurrentSession().LanguageSuffix, "", "", "", 4, 802, 873,
                         "873. Режими облагане по ЗДДС", "", 320, result);
    // An empty result means that nothing was picked, and the field keeps its value. The other pick
    // lists of the dialog treat it the same way.
    if (result.empty())
        return;
    DDSRejimEd.SetText(result);
    std::string name;
    if (common::KartNoToName("DBKart", "DDSRejim", "Text" + common::CurrentSession().LanguageSuffix,
                             result, name, true))
        RejimName.SetCaption(name);
}

void TNewDDSForm::WidDocExit() {
    if (!RegimeShown() || common::TrimmedText(WidDoc).empty())
        return;
    const auto kind = FindDocumentKind(common::TrimmedText(WidDoc));
    if (!kind)
        return; // the checks report a kind that does not exist
    // The document kind carries a regime of its own, which must equal the one entered. The kind is
    // left in the field for the user to change.
    if (kind->Regime != common::TrimmedText(DDSRejimEd)) {
        ui::ShowPlainMessage("Несъвместим вид документ с избраният режим на облагане!");
        SetActiveControl(&WidDoc);
    }
}

void TNewDDSForm::WidDocDblClick() {
    std::string filter;
    // The list is narrowed to the kinds of the entered regime, which keeps the choice in line with
    // the comparison in WidDocExit. Quotes are doubled so that the code remains a single literal:
    // regime 5 gives D.DDSRejim = '5'.
    if (RegimeShown())
        filter = "D.DDSRejim = '" +
                 core::StringReplace(common::TrimmedText(DDSRejimEd), "'", "''") + "'";
    std::string result;
    common::ShowHelpList(WidDoc.Text(), "FBDATA", "MD", "MD_id", "MD_Text", "", "", filter, 4, 801,
                         810, "810. Видове първични документи", "", 320, result);
    if (result.empty())
        return;
    WidDoc.SetText(result);
    if (const auto kind = FindDocumentKind(result))
        VidDocT.SetCaption(kind->Name);
}

void TNewDDSForm::StopOpDblClick() {
    const std::string field = "MSOper" + common::CurrentSession().LanguageSuffix;
    std::string result;
    common::ShowHelpList("", "DBPelva", "MSOper", "MSOper_Id", field, "", "", "", 4, 801, 806,
                         "806. Списък на стопанските операции", "", 320, result);
    if (result.empty())
        return;
    // The list returns the id of the operation, but the field holds its description, so the id is
    // looked up once more and only the text is stored.
    std::string text;
    if (common::KartNoToName("DBPelva", "MSOper", field, result, text, true))
        StopOp.SetText(text);
    SetActiveControl(&WidDoc);
}

void TNewDDSForm::KZipExit() {
    const std::string code = common::TrimmedText(KZip);
    if (code.empty())
        return;
    // Code 0 stands for a counterparty without a card: the three fields are emptied and the focus
    // is not sent on to Sum, so they can be filled in. Leaving the code field with 0 again empties
    // them again.
    if (code == "0") {
        // Typed by hand.
        KName.Clear();
        KAddr.Clear();
        KDanNum.Clear();
        return;
    }
    // A known counterparty fills the name, address and VAT number, so the focus skips these fields
    // and goes straight to the tax base.
    if (const auto c = FindCounterparty(code)) {
        KName.SetText(c->Name);
        KAddr.SetText(c->Address);
        KDanNum.SetText(c->VatNo);
        SetActiveControl(&Sum);
        return;
    }
    ui::ShowPlainMessage("Липсва ");
    for (ui::Edit* e : {&KZip, &KName, &KAddr, &KDanNum})
        e->Clear();
    SetActiveControl(&KZip);
}

void TNewDDSForm::KZipDblClick() {
    const std::string code = PickCounterparty(KZip.Text());
    if (code.empty())
        return;
    KZip.SetText(code);
    // Double clicks are not bound through the guard, so the flag is raised by hand. Otherwise the
    // focus change inside KZipExit would set off the handlers of the fields it leaves and enters.
    inHandler_ = true;
    KZipExit();
    inHandler_ = false;
}

void TNewDDSForm::OSEDExit() {
    const std::string code = common::TrimmedText(OSED);
    const auto refuse = [this] {
        ui::ShowMessageDialog("Попълнете полето!", ui::mtWarning, "PELVA '98", {ui::mbOK});
        SetActiveControl(&OSED);
    };
    // In silent calls, from FormShow and DnevProdClick, an empty or unknown code ends quietly;
    // when the user leaves the field it is reported and the focus returns.
    if (code.empty()) {
        if (!SilentFl)
            refuse();
        return;
    }
    std::string found;
    if (!common::KartNoToName("DBKart", OSTB,
                              "Text" + common::CurrentSession().LanguageSuffix + ",Prc,Osnowanie",
                              code, found, true)) {
        OsCap.SetCaption("");
        if (!SilentFl)
            refuse();
        return;
    }
    // The lookup returns the three requested fields in one string separated by NUL characters:
    // text, rate and full basis. The resize guarantees three parts, so v[1] and v[2] exist even
    // when the trailing fields are absent.
    auto v = core::Split(found, '\0');
    v.resize(3);
    OsCap.SetCaption(v[0]);
    const std::string rate = core::Trim(v[1]);
    // A basis that gives a rate puts it in the rate field, and outside silent calls the VAT is
    // computed again from it at once.
    if (core::ParseAmount(rate) > -1) {
        DDSed.SetText(rate);
        if (!SilentFl)
            calcDDSClick();
    }
    fullText_ = v[2];
    // The delivery code field belongs to basis codes 21 and 22 only. Kod163aExit checks it just
    // while it is visible, so hiding it also switches that check off.
    const bool has163a = code == "21" || code == "22";
    Lb163a.SetVisible(has163a);
    Kod163a.SetVisible(has163a);
    // The full text of the basis is offered for a numeric code above zero: code 21 shows it, code
    // 0 and a non-numeric code hide it. The not-a-number value is excluded explicitly instead of
    // relying on how it compares with zero.
    const bool full = core::ParseAmount(code) > 0 && core::ParseAmount(code) != core::kNotANumber;
    LbOsn.SetVisible(full);
    FullOsn.SetVisible(full);
    FullOsn.SetTabStop(full);
    if (full) {
        // The text from the card is only a proposal: it goes into an empty field and does not
        // replace what is already there.
        if (common::TrimmedText(FullOsn).empty())
            FullOsn.SetText(fullText_);
        if (!SilentFl)
            SetActiveControl(&FullOsn);
    }
}

void TNewDDSForm::OSEDDblClick() {
    std::string result;
    common::ShowHelpList(OSED.Text(), "DBKart", OSTB, "Id",
                         "Text" + common::CurrentSession().LanguageSuffix, "", "", "", 4, 802, 877,
                         "877. Картотека - Основания ", "Код #60@Наименование", 320, result);
    if (result.empty())
        return;
    OSED.SetText(result);
    // Raised by hand as in KZipDblClick, because OSEDExit may move the focus to FullOsn.
    inHandler_ = true;
    OSEDExit();
    inHandler_ = false;
}

void TNewDDSForm::Kod163aExit() {
    if (!Kod163a.Visible())
        return;
    const std::string code = common::TrimmedText(Kod163a);
    // An empty code is refused like any other wrong value; while the field is visible it can be
    // left only with 01 or 02.
    if (code == "01" || code == "02")
        return;
    ui::ShowPlainMessage("Невалидна стойност!\r\nВалидните стойност за това поле са: 01 и 02 !");
    SetActiveControl(&Kod163a);
}

// ---- Amounts ----

void TNewDDSForm::calcDDSClick() {
    const std::string rateText = common::TrimmedText(DDSed);
    const double rate = core::ParseAmount(rateText);
    const double base = EditAmount(Sum);
    // A rate such as "1.2.3" or a tax base that is no number gives no VAT: it is left to the
    // user rather than computed from the not-a-number value.
    if (rateText.empty() || rate == core::kNotANumber || base == core::kNotANumber)
        return;
    // Only the VAT is set here: a base of 200 at 20 gives 40. The total is left to Recalculate,
    // which Enbl calls when the focus moves on.
    SetEditAmount(DDS, base * rate / 100);
}

// Brings VAT and total in line with the base. Enbl calls it after the base and again after the VAT
// have been read. With a numeric rate the VAT is computed anew each time, so a VAT typed by hand
// stays only under the rate "@".
void TNewDDSForm::Recalculate() {
    const std::string rateText = common::TrimmedText(DDSed);
    if (rateText == "@")
        return; // VAT and total are the user's
    // A total that is not a number is emptied first and nothing is computed in that call.
    if (EditAmount(SumDDs) == core::kNotANumber) {
        SumDDs.Clear();
        return;
    }
    if (common::TrimmedText(Sum).empty() || common::TrimmedText(DDS).empty())
        return;
    const double rate = core::ParseAmount(rateText);
    const double base = EditAmount(Sum);
    if (rate == core::kNotANumber || base == core::kNotANumber)
        return;
    SetEditAmount(DDS, base / 100 * rate);
    // The VAT is read back from its field, so the total is the sum of the two amounts as the
    // fields hold them: base 250 at 20 gives VAT 50 and total 300.
    SetEditAmount(SumDDs, base + EditAmount(DDS));
}

// ---- Keys and dates ----

void TNewDDSForm::FormKeyPress(char32_t& key) {
    common::EnterAsTab(*this, key);
}

void TNewDDSForm::FormKeyDown(int& key) {
    if (key == ui::VK_ESCAPE) {
        // The key is consumed so that Escape is not handled a second time by the focused control.
        key = 0;
        BtnExitClick();
    }
}

void TNewDDSForm::DateKeyPress(ui::MaskEdit& field, char32_t& key) {
    if (key != U'+')
        return;
    // The plus sign is a shortcut for today's date and must not reach the field as a character, so
    // the key is dropped before the text is set.
    key = 0;
    field.SetText(core::FormatDateTime("dd.mm.yyyy", core::Date()));
    // Only the document date moves on by itself, to the regime when that field is shown and
    // otherwise to the document kind. The cast gives both branches of the conditional a common
    // type.
    if (&field == &DateDoc)
        SetActiveControl(RegimeShown() ? static_cast<ui::Control*>(&DDSRejimEd) : &WidDoc);
}

void TNewDDSForm::SpeedButton1Click() {
    common::PickDate(SchDate);
}

void TNewDDSForm::SpeedButton2Click() {
    common::PickDate(DateDoc);
    // This handler is not guarded, so entering KZip runs Enbl(17), which asks for any earlier
    // field that is still missing.
    SetActiveControl(&KZip);
}

// ---- Entries and the record ----

void TNewDDSForm::AddBtnClick() {
    if (!TB)
        return;
    // An amount that is no number is no entry.
    for (ui::Edit* e : {&Sum, &DDS})
        if (EditAmount(*e) == core::kNotANumber) {
            e->Clear();
            SetActiveControl(e);
            return;
        }
    // From the first entry on the ledger can no longer be changed, because all entries of a row go
    // into the columns of one ledger and BtnOKClick writes a single ledger for them. FormShow
    // enables the choice again.
    DnevGr.SetEnabled(false);
    const std::string& mask = common::CurrentSession().AmountMask;
    BasisEntry entry;
    entry.Code = common::TrimmedText(OSED);
    entry.Base = common::RoundUpByMask(mask, EditAmount(Sum));
    entry.Vat = common::RoundUpByMask(mask, EditAmount(DDS));
    // ApplyBasisEntry decides by the basis code which ledger columns receive the base and the VAT,
    // starting from empty amounts, so the grid row shows this entry alone and not a running total.
    LedgerAmounts amounts;
    const bool applied = ApplyBasisEntry(amounts, Ledger(), entry);
    if (!TB->Active())
        TB->Open();
    TB->Append();
    if (applied) {
        // Only the amount columns of the chosen ledger are visited, both ends included, and zero
        // amounts are not written to the row.
        const int first = Ledger() == kPurchaseLedger ? kFirstPurchaseAmount : kFirstSalesAmount;
        const int last = Ledger() == kPurchaseLedger ? kLastPurchaseAmount : kLastSalesAmount;
        for (int c = first; c <= last; ++c) {
            const auto column = static_cast<LedgerColumn>(c);
            if (amounts[column] != 0)
                TB->FieldByName(std::string(kLedgerColumns[static_cast<std::size_t>(c)].Field))
                    .SetAsFloat(amounts[column]);
        }
        if (!amounts.Dost163a.empty())
            TB->FieldByName("Dost_163a").SetAsString(amounts.Dost163a);
    }
    // DSL holds what the record is built from, with TB serving the grid. A line is code, base and
    // VAT joined by "#", such as 21#200#40, taken from the fields as they stand; it must be put
    // together before they are cleared below.
    DSL.push_back(entry.Code + "#" + common::TrimmedText(Sum) + "#" + common::TrimmedText(DDS));
    TB->Post();
    Sum.Clear();
    DDS.Clear();
    SumDDs.Clear();
    SetActiveControl(&Sum);
    BtnOK.SetEnabled(true);
}

void TNewDDSForm::BtnOKClick() {
    // The checks come before the table is closed, so after a refusal the entries are still in the
    // grid and the user can correct the field and press OK again.
    if (!TB || DSL.empty() || !Enbl(BtnOK.Tag()))
        return;
    TB->Close();
    VatRowInput in;
    in.SchDate = common::TrimmedText(SchDate);
    // When the regime fields are hidden the record carries regime 0, whatever the hidden field may
    // still contain.
    in.Regime = RegimeShown() ? common::TrimmedText(DDSRejimEd) : "0";
    in.Operation = common::TrimmedText(StopOp);
    in.DocKind = common::TrimmedText(WidDoc);
    in.NDoc = common::TrimmedText(NumDoc);
    in.DocDate = common::TrimmedText(DateDoc);
    in.Period = Period;
    in.Ledger = Ledger() == kPurchaseLedger ? "2" : "1";
    in.Deal = "1";
    in.CustId = common::TrimmedText(KZip);
    in.CustName = common::TrimmedText(KName);
    in.CustAddr = common::TrimmedText(KAddr);
    in.CustVatNo = common::TrimmedText(KDanNum);
    // The amounts of the record are those of its entries: adding an entry clears the fields.
    for (const std::string& line : DSL)
        if (const auto e = ParseBasisEntry(line)) {
            in.Base += e->Base;
            in.Vat += e->Vat;
        }
    const std::string& mask = common::CurrentSession().AmountMask;
    // The rounding is done on the sums, and the total is taken from the rounded base and VAT, so
    // the three amounts of the record agree. Entries of 100 with 20 and 50 with 10 give base 150,
    // VAT 30 and total 180.
    in.Base = common::RoundUpByMask(mask, in.Base);
    in.Vat = common::RoundUpByMask(mask, in.Vat);
    in.Total = common::RoundUpByMask(mask, in.Base + in.Vat);
    in.Entries = DSL;
    SLDDS = BuildVatRowRecord(in);
    // Raised only after SLDDS has been filled; FormShow lowers it, so a cancelled showing leaves
    // it false and SLDDS empty.
    DDSFl = true;
    // Only a Tform888 owner has its own fields filled in. For another owner the result is what
    // remains in SLDDS and DDSFl.
    if (auto* form = dynamic_cast<ledger::Tform888*>(Owner())) {
        ManualPostingFill fill;
        fill.SchDate = in.SchDate;
        fill.Operation = in.Operation;
        fill.DocKind = in.DocKind;
        fill.NDoc = in.NDoc;
        fill.DocDate = in.DocDate;
        fill.Record = SLDDS;
        FillManualPosting(*form, fill);
    }
    SetModalResult(ui::mrOk);
}

void TNewDDSForm::btnStornoClick() {
    // The reversal takes nothing from the fields or entries of this dialog and sets no modal
    // result, so the row being entered is not affected by it here.
    documents::StornoDocument(ledger::kManualPostingDoc, false, 0, 0, 0, 0, core::DateTime());
}

void TNewDDSForm::BtnExitClick() {
    SetModalResult(ui::mrCancel);
}

} // namespace vat
