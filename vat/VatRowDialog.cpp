// The VAT row dialog of the manual posting: its controls by rows, the checks in the order of the
// fields' positions, the pick lists, the amount rules, the entries by VAT basis and the record.
#include "vat/VatRowDialog.h"

#include <algorithm>
#include <initializer_list>

#include "common/ClientSession.h"
#include "common/EditHelpers.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/NumberHelpers.h"
#include "common/PeriodCheck.h"
#include "common/ServerTableSource.h"
#include "common/Settings.h"
#include "common/TCalendar_Frm.h"
#include "documents/DocumentDateCheck.h"
#include "documents/StornoDocument.h"
#include "ledger/reports/postings/BusinessOperationPick.h"
#include "ledger/reports/postings/Tform888.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSetFilter.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "vat/VatRowDialogSupport.h"
#include "vat/posting/VatBasis.h"

namespace vat {

namespace {

// Raises a flag for the life of a scope.
struct Raised {
    // Raises the flag at once; the reference must outlive the scope, which holds for the dialog's
    // own members.
    explicit Raised(bool& flag) : flag_(flag) { flag_ = true; }
    // Lowers the flag instead of restoring its earlier value, so scopes on the same flag must not
    // be nested: the inner one would lower it too early.
    ~Raised() { flag_ = false; }
    // A copy would lower the flag a second time, at the end of its own life.
    Raised(const Raised&) = delete;
    Raised& operator=(const Raised&) = delete;

private:
    bool& flag_;
};

} // namespace

// The form of the row is chosen here, and the tags, the layout and the table of checks that depend
// on it are built once. What changes from one showing to the next is reset in FormShow.
VatRowDialog::VatRowDialog(ui::Component* owner, RowForm form)
    : ui::Form(owner, form == RowForm::ByBasis ? "NewDDSForm" : "DDSForm"), form_(form) {
    SetCaption("Записване в регистър ДДС");
    BuildControls();
    PlaceControls();
    BindEvents();
    BuildChecks();
}

VatRowDialog::~VatRowDialog() {
    // Detaches the grid from the entries' table, so that it holds no pointer to it whichever of
    // the two is destroyed first.
    GRD.SetDataSet(nullptr);
}

// Reads the radio buttons, so it has a meaning just for the row by basis. The older row takes its
// ledger from the deal, through SDVid.
int VatRowDialog::Ledger() const {
    return DnevProd.Checked() ? kSalesLedger : kPurchaseLedger;
}

// ---- Controls ----

void VatRowDialog::BuildControls() {
    // Both forms of the row share one set of controls; the unused ones are hidden, not left out,
    // so the code may touch them in either form.
    const bool basis = ByBasis();
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetKeyPreview(true);
    for (ui::MaskEdit* e : {&SchDate, &DateDoc}) {
        e->SetEditMask("!99/99/9999;0;_");
        e->SetMaxLength(10);
    }
    for (ui::Edit* e : {&eStOp, &WidDoc, &Sdel, &NumDoc, &DDSRejimEd, &OSED})
        e->SetMaxLength(10);
    for (ui::Edit* e : {&StopOp, &KName, &KAddr})
        e->SetMaxLength(100);
    KZip.SetMaxLength(20);
    KDanNum.SetMaxLength(20);
    Kod163a.SetMaxLength(2);
    Kod163a.SetHint("01 - Част 1 по глава 2");
    FullOsn.SetMaxLength(200);
    DnevGr.SetCaption(" Вид дневник ");
    DnevPK.SetCaption("Дневник покупките");
    DnevProd.SetCaption("Дневник продажбите");
    AddBtn.SetCaption("Добавяне на ред");
    GRD.SetReadOnly(true);
    BtnOK.SetCaption("ОК");
    btnStorno.SetCaption("Сторно!");
    btnStorno.SetHint("Сторниране на документ");
    BtnExit.SetCaption("Изход");

    // The controls of the other form of the row stay hidden.
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&eStOp, &LbSdel, &Sdel, &SdelkaT, &LbAkciz, &Akciz})
        c->SetVisible(!basis);
    // Some of these are hidden again in FormShow, until the date or the basis code calls for them.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &LbRejim, &DDSRejimEd, &RejimName, &DnevGr, &LbOSED, &OSED, &OsCap, &Lb163a, &Kod163a,
             &LbOsn, &FullOsn, &AddBtn, &GRD})
        c->SetVisible(basis);

    // The positions the checks run up to when a control is entered.
    struct Position {
        ui::Control& C;
        int ByDeal, ByBasis;
    };
    // A tag is compared with the After value of each check, and a check runs when its After is
    // smaller. StopOp by basis has 15, so the document kind (14) is checked on entering it but the
    // operation text (15) is not. Zero marks a control the form does not use, and would run no
    // check.
    const Position positions[] = {
        {SchDate, 10, 10}, {eStOp, 11, 0},   {StopOp, 11, 15},  {WidDoc, 12, 14},
        {Sdel, 13, 0},     {NumDoc, 14, 12}, {DateDoc, 15, 13}, {KZip, 16, 17},
        {KName, 17, 17},   {KAddr, 18, 18},  {KDanNum, 19, 19}, {Akciz, 20, 0},
        {Sum, 20, 20},     {DDS, 22, 22},    {SumDDs, 23, 23},  {BtnOK, 24, 24}};
    for (const Position& p : positions)
        p.C.SetTag(basis ? p.ByBasis : p.ByDeal);
    // In both lists the tags never fall from one tagged control to the next, so entering a field
    // checks those before it. A field moved here needs its tag and its check moved as well.
    const std::vector<ui::Control*> order =
        basis ? std::vector<ui::Control*>{&SchDate, &NumDoc,    &DateDoc, &DDSRejimEd, &WidDoc,
                                          &StopOp,  &DnevGr,    &KZip,    &KName,      &KAddr,
                                          &KDanNum, &OSED,      &Kod163a, &FullOsn,    &Sum,
                                          &DDS,     &SumDDs,    &DDSed,   &AddBtn,     &GRD,
                                          &BtnOK,   &btnStorno, &BtnExit}
              : std::vector<ui::Control*>{&SchDate, &eStOp,   &StopOp,    &WidDoc, &Sdel,
                                          &NumDoc,  &DateDoc, &KZip,      &KName,  &KAddr,
                                          &KDanNum, &Akciz,   &Sum,       &DDS,    &SumDDs,
                                          &DDSed,   &BtnOK,   &btnStorno, &BtnExit};
    int tab = 0;
    for (ui::Control* c : order)
        c->SetTabOrder(tab++);
}

// Three layouts are stacked: the head, the fields and the amounts. Each later one starts from the
// height of the one before, so they must be filled in this order.
void VatRowDialog::PlaceControls() {
    const bool basis = ByBasis();
    // The document: dates and number side by side.
    ui::RowLayout head(*this);
    head.Place(LbSchDate, "Счетоводна дата", {{&SchDate, 11}, {&SpeedButton1, 2}}, 0);
    if (basis) {
        head.Place(LbNumDoc, "№ документ", NumDoc, 13, 0, 1);
        head.Place(LbDateDoc, "Дата на документа", {{&DateDoc, 11}, {&SpeedButton2, 2}}, 0, 2);
    }
    // The fields one under another.
    ui::RowLayout rows(*this, head.Height() - 8);
    int row = 0;
    if (basis) {
        rows.Place(LbRejim, "Режим на облагане", {{&DDSRejimEd, 6}, {&RejimName, 34}}, row++);
        rows.Place(LbWidDoc, "Вид документ", {{&WidDoc, 6}, {&VidDocT, 34}}, row++);
        rows.Place(LbStopOp, "Описание ", StopOp, 50, row++);
        // The radio buttons are laid out inside the group box, starting below its caption.
        ui::RowLayout ledger(DnevGr, rows.RowHeight() / 2 + 4);
        ledger.PlaceFree({{&DnevPK}, {&DnevProd}}, 0);
        ledger.SizeToFit(DnevGr);
        // The group box is taller than a field row, so its height is turned into a number of rows
        // and the fields below start after them.
        const int span = rows.RowsFor(ledger.Height());
        rows.PlaceFree({{&DnevGr, ui::RowLayout::kOwnSize}}, row, 0, span);
        row += span;
    } else {
        rows.Place(LbStopOp, "Стопанска операция", {{&eStOp, 6}, {&StopOp, 44}}, row++);
        rows.Place(LbWidDoc, "Вид документ", {{&WidDoc, 6}, {&VidDocT, 40}}, row++);
        rows.Place(LbSdel, "Вид сделка", {{&Sdel, 6}, {&SdelkaT, 40}}, row++);
        rows.Place(LbNumDoc, "№ документ", NumDoc, 13, row++);
        rows.Place(LbDateDoc, "Дата на документа", {{&DateDoc, 11}, {&SpeedButton2, 2}}, row++);
    }
    rows.Place(LbKZip, "Код", KZip, 12, row++);
    rows.Place(LbKName, "Име ", KName, 44, row++);
    rows.Place(LbKAddr, "Адрес", KAddr, 50, row++);
    rows.Place(LbKDanNum, basis ? "ДДС (VAT) №" : "Данъчен номер (ЕГН)", KDanNum, 20, row++);
    if (basis) {
        rows.Place(LbOSED, "Колона в дневника", {{&OSED, 6}, {&OsCap, 34}}, row++);
        rows.Place(Lb163a, "Код доставка по 163а", Kod163a, 4, row++);
        rows.Place(LbOsn, "Основание ", FullOsn, 50, row++);
    } else {
        rows.Place(LbAkciz, "Стойност на акциза вкл. в дан. осн.", Akciz, 14, row++);
    }
    // The amounts side by side, then (by basis) the entries.
    ui::RowLayout amounts(*this, rows.Height() - 8);
    amounts.Place(LbSum, basis ? "Данъчна основа" : "Стойност на сделката без ДДС", Sum, 14, 0);
    amounts.Place(LbDDS, "ДДС", DDS, 14, 0, 1);
    amounts.Place(LbSumDDs, basis ? "Обща стойност:" : "Стойност на сделката с ДДС", SumDDs, 14,
                  basis ? 0 : 1, basis ? 2 : 0);
    amounts.Place(LbDDSed, "%ДДС", DDSed, 6, basis ? 0 : 1, basis ? 3 : 1);
    // The row of the buttons. By basis the add button is on row 1 and the grid fills rows 2 to 6,
    // which leaves row 7; the older form has two rows of amounts, which leaves row 2.
    int last = basis ? 1 : 2;
    if (basis) {
        amounts.PlaceFree({{&AddBtn}}, 1);
        amounts.PlaceFree({{&GRD, 74}}, 2, 0, 5);
        last = 7;
    }
    amounts.PlaceFree({{&BtnOK}, {&btnStorno}}, last);
    amounts.PlaceButtons({&BtnExit}, last);
    // The form is sized from the last layout, so that one must first learn the widest of the three
    // or the longer fields above would be cut off.
    const int width = std::max({head.Width(), rows.Width(), amounts.Width()});
    amounts.SetMinWidth(width);
    amounts.SizeToFit(*this);
}

void VatRowDialog::BindEvents() {
    // A handler that moves the focus does not run the handlers of the controls it passes.
    const auto guarded = [this](auto f) {
        // Wraps a handler so that it is skipped while another is running. A check that sends the
        // focus back would otherwise set off the exit and enter handlers of other fields, with
        // further messages and focus moves.
        return [this, f](ui::Component&) {
            if (inHandler_)
                return;
            Raised raised(inHandler_);
            f();
        };
    };
    OnShow = [this](ui::Component&) { FormShow(); };
    OnKeyPress = [this](ui::Component&, char32_t& key) { FormKeyPress(key); };
    OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) { FormKeyDown(key); };
    // Entering one of these checks the fields before it. The result of Enbl is not used here,
    // since a failed check has already shown its message or moved the focus.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &eStOp, &StopOp, &WidDoc, &Sdel, &NumDoc, &DateDoc, &KZip, &KName, &KAddr, &KDanNum,
             &Akciz, &Sum, &DDS, &SumDDs, &BtnOK})
        c->OnEnter = guarded([this, c] { Enbl(c->Tag()); });
    // The older form has no work on leaving the accounting date. The other exit handlers are bound
    // in both forms and, where it matters, test the form or the visibility themselves.
    if (ByBasis())
        SchDate.OnExit = guarded([this] { SchDateExit(); });
    eStOp.OnExit = guarded([this] { eStOpExit(); });
    DDSRejimEd.OnExit = guarded([this] { DDSRejimEdExit(); });
    WidDoc.OnExit = guarded([this] { WidDocExit(); });
    KZip.OnExit = guarded([this] { KZipExit(); });
    OSED.OnExit = guarded([this] { OSEDExit(); });
    Kod163a.OnExit = guarded([this] { Kod163aExit(); });
    DDSed.OnExit = guarded([this] { calcDDSClick(); });
    // The double-click handlers are not guarded. Those that go on to call an exit method raise
    // inHandler_ themselves.
    eStOp.OnDblClick = [this](ui::Component&) { eStOpDblClick(); };
    DDSRejimEd.OnDblClick = [this](ui::Component&) { DDSRejimEdDblClick(); };
    WidDoc.OnDblClick = [this](ui::Component&) { WidDocDblClick(); };
    if (ByBasis())
        StopOp.OnDblClick = [this](ui::Component&) { StopOpDblClick(); };
    Sdel.OnDblClick = [this](ui::Component&) { SdelDblClick(); };
    KZip.OnDblClick = [this](ui::Component&) { KZipDblClick(); };
    OSED.OnDblClick = [this](ui::Component&) { OSEDDblClick(); };
    for (ui::Edit* e : {&eStOp, &DDSRejimEd, &WidDoc, &StopOp, &Sdel, &KZip, &OSED})
        e->OnKeyUp = [](ui::Component& s, int& key, ui::ShiftState shift) {
            common::F10AsDblClick(s, key, shift);
        };
    if (ByBasis())
        NumDoc.OnKeyPress = [](ui::Component&, char32_t& key) {
            // Letters outside the Latin alphabet are refused too, so a number typed with a
            // Cyrillic layout does not get in.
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
    // Both buttons share one handler, which reads the resulting choice through Ledger().
    DnevPK.OnClick = [this](ui::Component&) { DnevProdClick(); };
    DnevProd.OnClick = [this](ui::Component&) { DnevProdClick(); };
    AddBtn.OnClick = [this](ui::Component&) { AddBtnClick(); };
    BtnOK.OnClick = [this](ui::Component&) { BtnOKClick(); };
    btnStorno.OnClick = [this](ui::Component&) { btnStornoClick(); };
    BtnExit.OnClick = [this](ui::Component&) { BtnExitClick(); };
}

// ---- Opening ----

void VatRowDialog::FormShow() {
    const bool basis = ByBasis();
    if (basis) {
        // Stays disabled until AddBtnClick has added the first entry.
        BtnOK.SetEnabled(false);
        // The grid lets go of the table before it is freed, as it would otherwise point to a
        // destroyed data set.
        GRD.SetDataSet(nullptr);
        TB.reset();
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
    }
    // Silent until the end of the method: filling the fields and setting the focus must not run
    // the checks or show messages on a row that is still empty.
    Raised silent(SilentFl);
    // The accounting date is not in this list, so a date entered earlier stays for the next
    // showing.
    for (ui::Edit* e : {&eStOp, &StopOp, &Sdel, &NumDoc, static_cast<ui::Edit*>(&DateDoc), &KZip,
                        &KName, &KAddr, &KDanNum, &Akciz, &Sum, &DDS, &SumDDs})
        e->Clear();
    // Must come before DnevProdClick below, which may replace it with the rate of the basis.
    DDSed.SetText("20");
    // The flag and the record are the result of the dialog. They are emptied here and filled in
    // BtnOKClick, so a cancelled showing ends with no record.
    DDSFl = false;
    SLDDS.clear();
    if (basis) {
        DnevPK.SetChecked(true);
        DnevGr.SetEnabled(true);
        for (ui::Control* c : std::initializer_list<ui::Control*>{
                 &LbRejim, &DDSRejimEd, &RejimName, &Lb163a, &Kod163a, &LbOsn, &FullOsn})
            c->Hide();
        DSL.clear();
        // The code is set before the call below, which looks it up in the table of the chosen
        // ledger and fills the caption. Zero also keeps the legal-text field hidden.
        OSED.SetText("0");
        DnevProdClick();
    } else {
        // The older row takes the document kind of the 888 window.
        if (auto* form = dynamic_cast<ledger::Tform888*>(Owner()))
            WidDoc.SetText(common::TrimmedText(form->WidDoc));
        SdelkaT.Hide();
        // The setting is read at each showing. With the excise hidden, its check passes and the
        // amount rules count it as zero.
        const bool excise = common::ReadBoolSetting(4, 802, 880, 504);
        LbAkciz.SetVisible(excise);
        Akciz.SetVisible(excise);
        BtnOK.SetEnabled(true);
        // These two are filled by LookUpDeal, and BtnOKClick writes them into the record.
        SDVid.clear();
        SDID.clear();
    }
    SetActiveControl(&SchDate);
}

// ---- Checks ----

void VatRowDialog::BuildChecks() {
    // The checks are stored in checks_ and run long after this method has ended, so each one
    // captures the helper lambdas and basis by value; a reference to a local would dangle.
    const bool basis = ByBasis();
    const auto fail = [this](ui::Control& c, const std::string& message) {
        ui::ShowPlainMessage(message);
        SetActiveControl(&c);
        return Step::Stop;
    };
    // Refuses a value without a message of its own: the field is emptied and gets the focus.
    const auto cleared = [this](ui::Edit& e) {
        e.Clear();
        SetActiveControl(&e);
        return Step::Stop;
    };
    // This check also writes: it puts the amount back in its standard form and brings the
    // dependent amounts up to date. Entering a later field is therefore what triggers the
    // calculation.
    const auto amount = [this, cleared](ui::Edit& e) {
        if (EditAmount(e) == core::kNotANumber)
            return cleared(e);
        SetEditAmount(e, EditAmount(e));
        Recalculate();
        return Step::Pass;
    };
    const auto accountingDate = [this, fail, cleared] {
        if (const std::string refusal = documents::CheckAccountingDate(SchDate.Text());
            !refusal.empty())
            return fail(SchDate, refusal);
        // A refused period empties the date, whereas a date refused above stays in the field to be
        // corrected.
        if (!common::CheckAccountingPeriod(common::TrimmedText(SchDate), Period, false))
            return cleared(SchDate);
        return Step::Pass;
    };
    const auto operation = [this, fail] {
        if (common::TrimmedText(StopOp).empty())
            return fail(StopOp, "Липсва  текст на стопанска операция!");
        return Step::Pass;
    };
    // By basis an unknown kind is reported and the later checks still run.
    const auto docKind = [this, fail, basis] {
        // Runs when a later field is entered, so a kind typed by hand gets its caption here as
        // well as on leaving the field.
        if (common::TrimmedText(WidDoc).empty())
            return fail(WidDoc, "Липсва  код на вид документ!");
        if (const auto kind = FindDocumentKind(common::TrimmedText(WidDoc))) {
            VidDocT.SetCaption(kind->Name);
            return Step::Pass;
        }
        WidDoc.Clear();
        VidDocT.SetCaption("");
        // The Stop returned by fail is dropped on purpose, as the next line chooses the result by
        // form. After a Mark a later check may still move the focus elsewhere.
        fail(WidDoc, "Липсва!");
        return basis ? Step::Mark : Step::Stop;
    };
    const auto deal = [this, fail] {
        if (common::TrimmedText(Sdel).empty()) {
            SdelkaT.Hide();
            return fail(Sdel, "Не е избран вид сделка!");
        }
        // Looking the deal up again also refreshes SDID and SDVid, so they belong to the code now
        // in the field when the record is built.
        if (!LookUpDeal()) {
            Sdel.Clear();
            return fail(Sdel, "Липсва ");
        }
        return Step::Pass;
    };
    const auto number = [this, fail] {
        if (common::TrimmedText(NumDoc).empty())
            return fail(NumDoc, "Липсва N документ!");
        return Step::Pass;
    };
    const auto docDate = [this, fail, cleared] {
        if (BlankDate(DateDoc))
            return fail(DateDoc, "Липсва дата на документа!");
        // True means here that the text was refused as a date.
        if (common::CheckValueType(common::TrimmedText(DateDoc), 'D', true))
            return cleared(DateDoc);
        // Both dates are optional values. The accounting date has its own check earlier in the
        // table, so by this point it has passed.
        const auto doc = core::TryStrToDate(common::TrimmedText(DateDoc));
        const auto sch = core::TryStrToDate(common::TrimmedText(SchDate));
        // The document date is judged against the accounting date, so changing the latter can make
        // an accepted document date fail on the next run.
        if (const std::string refusal = documents::CheckDocumentDate(doc, sch); !refusal.empty()) {
            DateDoc.Clear();
            return fail(DateDoc, refusal);
        }
        return Step::Pass;
    };
    const auto counterparty = [this, fail] {
        if (common::TrimmedText(KZip).empty())
            return fail(KZip, "Липсва код на контрагента!");
        return Step::Pass;
    };
    const auto counterpartyData = [this, fail] {
        // Reports the first missing one of the three, so the user is led through them one at a
        // time.
        if (common::TrimmedText(KName).empty())
            return fail(KName, "Липсва наименование на контрагента!");
        if (common::TrimmedText(KAddr).empty())
            return fail(KAddr, "Липсва адрес на контрагента!");
        if (common::TrimmedText(KDanNum).empty())
            return fail(KDanNum, "Липсва данъчен номер!");
        return Step::Pass;
    };
    const auto excise = [this, amount] {
        // The excise is optional: hidden or empty, it passes without a recalculation.
        if (!Akciz.Visible() || common::TrimmedText(Akciz).empty())
            return Step::Pass;
        return amount(Akciz);
    };
    // By basis the tax base may stay empty once its entries are added.
    const auto base = [this, fail, amount, basis] {
        // End skips the checks of the VAT and the total as well, because AddBtnClick empties all
        // three amounts together. With a base typed in, all three are checked as usual.
        if (common::TrimmedText(Sum).empty())
            return basis ? Step::End : fail(Sum, "Липсва стойност на сделката без ДДС!");
        return amount(Sum);
    };
    const auto vat = [this, fail, amount] {
        // By basis the recalculation in amount replaces a VAT typed by hand with base times rate,
        // unless the rate is "@".
        if (common::TrimmedText(DDS).empty())
            return fail(DDS, "Липсва стойност на ДДС!");
        return amount(DDS);
    };
    // The total is the last amount and nothing is computed from it, so it is tested for being a
    // number but not reformatted. Its position is 23, so it is checked from BtnOK, whose tag is
    // 24.
    const auto total = [this, fail, cleared] {
        if (common::TrimmedText(SumDDs).empty())
            return fail(SumDDs, "Липсва стойност на сделката с ДДС!");
        if (EditAmount(SumDDs) == core::kNotANumber)
            return cleared(SumDDs);
        return Step::Pass;
    };
    // The tables are in rising order of After, which is also the order in which messages appear.
    // The two forms place the same checks differently: the counterparty's data is at 20 by basis,
    // so entering Sum (20) does not ask for it, and at 19 in the older form, where entering Sum
    // does.
    if (basis)
        checks_ = {{10, accountingDate},
                   {12, number},
                   {13, docDate},
                   {14, docKind},
                   {15, operation},
                   {17, counterparty},
                   {20, counterpartyData},
                   {21, base},
                   {22, vat},
                   {23, total}};
    else
        checks_ = {
            {10, accountingDate}, {11, operation}, {12, docKind},      {13, deal},
            {14, number},         {15, docDate},   {16, counterparty}, {19, counterpartyData},
            {20, excise},         {21, base},      {22, vat},          {23, total}};
}

// Runs the checks that lie before position p and tells whether they all passed. For WidDoc in the
// older form p is 12, so the date (10) and the operation (11) are checked and the kind itself (12)
// is not.
bool VatRowDialog::Enbl(int p) {
    // In a silent stretch everything counts as correct, and no check runs.
    if (SilentFl)
        return true;
    bool ok = true;
    for (const Check& c : checks_) {
        if (p <= c.After)
            continue;
        switch (c.Run()) {
        case Step::Pass:
            break;
        case Step::Stop:
            return false;
        case Step::Mark:
            // The failure is remembered while the loop goes on, so a later Pass or End cannot turn
            // the result back to true.
            ok = false;
            break;
        case Step::End:
            return ok;
        }
    }
    return ok;
}

// Shows the name of the deal and derives the two values the record needs from its code. On failure
// SDID and SDVid keep their earlier values, so the row must not be written; the deal check stops
// it.
bool VatRowDialog::LookUpDeal() {
    std::string name;
    if (!common::KartNoToName("FBDATA", "DDS_SDELKI",
                              "SDELKA" + common::CurrentSession().LanguageSuffix,
                              common::TrimmedText(Sdel), name, true)) {
        SdelkaT.Hide();
        return false;
    }
    SdelkaT.SetCaption(name);
    SdelkaT.Show();
    // The code goes through a number, so it is stored without leading zeros: "07" becomes "7".
    // DealLedger then gives the ledger that the deal belongs to.
    const int code = static_cast<int>(core::ParseAmountDef(common::TrimmedText(Sdel), 0));
    SDID = std::to_string(code);
    SDVid = std::to_string(DealLedger(code));
    return true;
}

// ---- Fields ----

void VatRowDialog::SchDateExit() {
    // An empty date is let through here, so the user can leave the field; the check at position 10
    // reports it when a later field is entered.
    if (SilentFl || BlankDate(SchDate))
        return;
    // The table may have been closed, as BtnOKClick does before building the record.
    if (TB && !TB->Active())
        TB->Open();
    if (!core::TryStrToDate(common::TrimmedText(SchDate))) {
        ui::ShowPlainMessage("Некоректно въведена дата");
        SetActiveControl(&SchDate);
        return;
    }
    // The year of the date decides whether the tax regime is asked for at all.
    const bool regime = FromRegimeYear(SchDate.Text());
    for (ui::Control* c : std::initializer_list<ui::Control*>{&LbRejim, &DDSRejimEd, &RejimName})
        c->SetVisible(regime);
    // The columns of the grid depend on the date as well as on the ledger, so they are rebuilt
    // after each valid date.
    DnevProdClick();
}

void VatRowDialog::eStOpExit() {
    ledger::TakeBusinessOperation(*this, eStOp, StopOp, WidDoc);
}

void VatRowDialog::eStOpDblClick() {
    const std::string result = ledger::PickBusinessOperation(eStOp.Text());
    if (result.empty())
        return;
    eStOp.SetText(result);
    // The picked code needs the same processing as a typed one, so the exit method is called
    // directly. It may move the focus, hence the flag, which keeps the other fields' handlers
    // still.
    Raised raised(inHandler_);
    eStOpExit();
}

void VatRowDialog::DnevProdClick() {
    if (!ByBasis())
        return;
    const int ledger = Ledger();
    // The basis codes of purchases and sales are in different tables. OSTB must be switched before
    // OSEDExit below, which looks the code up in it.
    OSTB = BasisTableOf(ledger);
    GRD.SetColumns(EntryGridColumns(ledger, FromRegimeYear(SchDate.Text())));
    // The flag is saved and put back by hand, since FormShow calls this with SilentFl already
    // raised and a Raised scope would lower it too early.
    const bool silent = SilentFl;
    SilentFl = true;
    // Looks up the present code again in the new table. A code that the table lacks just loses its
    // caption, with no warning, because the user has not left that field.
    OSEDExit();
    SilentFl = silent;
}

void VatRowDialog::DDSRejimEdExit() {
    if (!RegimeShown())
        return;
    std::string name;
    if (common::KartNoToName("DBKart", "DDSRejim", "Text" + common::CurrentSession().LanguageSuffix,
                             common::TrimmedText(DDSRejimEd), name, true)) {
        RejimName.SetCaption(name);
        // Goes on to the document kind, whose allowed values depend on the regime just entered.
        SetActiveControl(&WidDoc);
        return;
    }
    RejimName.SetCaption("");
    ui::ShowPlainMessage("Не е избран режим на облагане");
    // An unknown regime sends the focus back, so the field cannot be left while it is shown
    // without a known code.
    SetActiveControl(&DDSRejimEd);
}

void VatRowDialog::DDSRejimEdDblClick() {
    std::string result;
    common::ShowHelpList(DDSRejimEd.Text(), "DBKart", "DDSRejim", "Id",
                         "Text" + common::CurrentSession().LanguageSuffix, "", "", "", 4, 802, 873,
                         "873. Режими облагане по ЗДДС", "", 320, result);
    // An empty result means nothing was picked, and the field keeps its text. The other pick lists
    // follow the same rule.
    if (result.empty())
        return;
    DDSRejimEd.SetText(result);
    std::string name;
    if (common::KartNoToName("DBKart", "DDSRejim", "Text" + common::CurrentSession().LanguageSuffix,
                             result, name, true))
        RejimName.SetCaption(name);
}

void VatRowDialog::WidDocExit() {
    // The older form has no regime to compare with, so leaving the field just refreshes the
    // caption, or empties it for an unknown kind.
    if (!ByBasis()) {
        const auto kind = FindDocumentKind(common::TrimmedText(WidDoc));
        VidDocT.SetCaption(kind ? kind->Name : "");
        return;
    }
    if (!RegimeShown() || common::TrimmedText(WidDoc).empty())
        return;
    const auto kind = FindDocumentKind(common::TrimmedText(WidDoc));
    if (!kind)
        return; // the checks report a kind that does not exist
    // The regimes are compared as text, so "1" and "01" would count as different.
    if (kind->Regime != common::TrimmedText(DDSRejimEd)) {
        ui::ShowPlainMessage("Несъвместим вид документ с избраният режим на облагане!");
        SetActiveControl(&WidDoc);
    }
}

void VatRowDialog::WidDocDblClick() {
    const std::string suffix = common::CurrentSession().LanguageSuffix;
    std::string result;
    if (ByBasis()) {
        // While the regime is shown the list offers just the kinds belonging to it, in line with
        // the test in WidDocExit. An empty filter offers them all.
        std::string filter;
        if (RegimeShown())
            filter = "D.DDSRejim = " + data::FilterLiteral(common::TrimmedText(DDSRejimEd));
        common::ShowHelpList(WidDoc.Text(), "FBDATA", "MD", "MD_id", "MD_Text", "", "", filter, 4,
                             801, 810, "810. Видове първични документи", "", 320, result);
    } else {
        common::ShowHelpList(WidDoc.Text(), "FBDATA", "MD", "MD_id", "MD" + suffix + ",MD_folder",
                             "", "", "", 4, 801, 810, "810. Видове първични документи",
                             "Шифър/Код#80@Наименование#320@Съкращение#80", 320, result);
    }
    if (result.empty())
        return;
    WidDoc.SetText(result);
    if (const auto kind = FindDocumentKind(result))
        VidDocT.SetCaption(kind->Name);
    else if (!ByBasis())
        VidDocT.SetCaption("");
    if (!ByBasis())
        SetActiveControl(&Sdel);
}

void VatRowDialog::StopOpDblClick() {
    // By basis the operation's code is not kept: it serves to fetch the text, which the user can
    // still edit.
    const std::string result = ledger::PickBusinessOperation("");
    if (result.empty())
        return;
    std::string text;
    if (ledger::BusinessOperationText(result, text))
        StopOp.SetText(text);
    SetActiveControl(&WidDoc);
}

void VatRowDialog::SdelDblClick() {
    std::string result;
    common::ShowHelpList(Sdel.Text(), "FBDATA", "DDS_SDELKI", "SDID",
                         "SDELKA" + common::CurrentSession().LanguageSuffix, "", "", "", 4, 802,
                         874, "874. Видове сделки по ЗДДС", "", 320, result);
    if (result.empty())
        return;
    Sdel.SetText(result);
    // Fills the caption, SDID and SDVid at once, since setting the text does not go through the
    // deal check.
    LookUpDeal();
    SetActiveControl(&NumDoc);
}

void VatRowDialog::KZipExit() {
    const std::string code = common::TrimmedText(KZip);
    if (code.empty())
        return;
    // Code 0 stands for a counterparty entered by hand. Each time the field is left with 0 the
    // three fields are emptied again, including what was typed into them.
    if (code == "0") {
        // Typed by hand.
        KName.Clear();
        KAddr.Clear();
        KDanNum.Clear();
        return;
    }
    if (const auto c = FindCounterparty(code)) {
        KName.SetText(c->Name);
        KAddr.SetText(c->Address);
        KDanNum.SetText(c->VatNo);
        // The counterparty's data is already filled in, so the focus skips it and goes to the
        // first amount in use.
        SetActiveControl(Akciz.Visible() ? &Akciz : &Sum);
        return;
    }
    ui::ShowPlainMessage("Липсва ");
    // An unknown code takes the previous counterparty's data with it, so that a name and VAT
    // number cannot stay beside another code.
    for (ui::Edit* e : {&KZip, &KName, &KAddr, &KDanNum})
        e->Clear();
    SetActiveControl(&KZip);
}

void VatRowDialog::KZipDblClick() {
    const std::string code = PickCounterparty(KZip.Text());
    if (code.empty())
        return;
    KZip.SetText(code);
    // Keeps the focus moves inside KZipExit from starting the handlers of other fields, as the
    // guard does when the field is left normally.
    Raised raised(inHandler_);
    KZipExit();
}

// Takes over what the chosen basis brings: its caption, VAT rate and legal text, and whether the
// further fields are needed. DnevProdClick also calls it silently; then the fields are updated
// without messages, focus moves or a new VAT amount.
void VatRowDialog::OSEDExit() {
    if (!ByBasis())
        return;
    const std::string code = common::TrimmedText(OSED);
    const auto refuse = [this] {
        ui::ShowMessageDialog("Попълнете полето!", ui::mtWarning, "PELVA '98", {ui::mbOK});
        SetActiveControl(&OSED);
    };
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
    // The lookup returns the three requested columns in one string, separated by zero characters.
    auto v = core::Split(found, '\0');
    // Guarantees three parts, so the reads of v[1] and v[2] below stay in range when trailing
    // values are missing.
    v.resize(3);
    OsCap.SetCaption(v[0]);
    const std::string rate = core::Trim(v[1]);
    // Zero passes this test, so a zero-rated basis does set the rate to 0. A value of -1 or less
    // leaves the present rate alone.
    if (core::ParseAmount(rate) > -1) {
        DDSed.SetText(rate);
        if (!SilentFl)
            calcDDSClick();
    }
    fullText_ = v[2];
    // The delivery code under 163a is asked for with these two bases; Kod163aExit then insists on
    // 01 or 02 while the field is visible.
    const bool has163a = code == "21" || code == "22";
    Lb163a.SetVisible(has163a);
    Kod163a.SetVisible(has163a);
    // A positive numeric code asks for the legal text: "21" does, "0" and a code that is no number
    // do not.
    const bool full = core::ParseAmount(code) > 0 && core::ParseAmount(code) != core::kNotANumber;
    LbOsn.SetVisible(full);
    FullOsn.SetVisible(full);
    FullOsn.SetTabStop(full);
    if (full) {
        // A text already in the field stays, whether typed by the user or brought by an earlier
        // basis.
        if (common::TrimmedText(FullOsn).empty())
            FullOsn.SetText(fullText_);
        if (!SilentFl)
            SetActiveControl(&FullOsn);
    }
}

void VatRowDialog::OSEDDblClick() {
    std::string result;
    common::ShowHelpList(OSED.Text(), "DBKart", OSTB, "Id",
                         "Text" + common::CurrentSession().LanguageSuffix, "", "", "", 4, 802, 877,
                         "877. Картотека - Основания ", "Код #60@Наименование", 320, result);
    if (result.empty())
        return;
    OSED.SetText(result);
    // OSEDExit may show a warning and move the focus, so the other fields' handlers are held back
    // during the call.
    Raised raised(inHandler_);
    OSEDExit();
}

void VatRowDialog::Kod163aExit() {
    // A hidden field is not tested, as the user could not correct it.
    if (!Kod163a.Visible())
        return;
    const std::string code = common::TrimmedText(Kod163a);
    if (code == "01" || code == "02")
        return;
    ui::ShowPlainMessage("Невалидна стойност!\r\nВалидните стойност за това поле са: 01 и 02 !");
    SetActiveControl(&Kod163a);
}

// ---- Amounts ----

void VatRowDialog::calcDDSClick() {
    const std::string rateText = common::TrimmedText(DDSed);
    const double rate = core::ParseAmount(rateText);
    const double base = EditAmount(Sum);
    const double excise = Akciz.Visible() ? EditAmount(Akciz) : 0;
    // A rate such as "1.2.3" or an amount that is no number gives no VAT: it is left to the
    // user rather than computed from the not-a-number value.
    if (rateText.empty() || rate == core::kNotANumber || base == core::kNotANumber ||
        excise == core::kNotANumber)
        return;
    // The excise is part of the taxed amount: base 200, excise 50 and rate 20 give 250 * 20 / 100
    // = 50. The total is not touched here; Recalculate sets it when the amounts are checked.
    SetEditAmount(DDS, (base + excise) * rate / 100);
}

// Called from the amount checks to keep the VAT and total in step with what was typed. By basis
// both are derived from the base; in the older form the VAT is taken as it stands and just the
// total is derived.
void VatRowDialog::Recalculate() {
    const std::string rateText = common::TrimmedText(DDSed);
    if (ByBasis() && rateText == "@")
        return; // VAT and total are the user's
    // A total that is no number is emptied and left at that; it is computed on the next call.
    if (EditAmount(SumDDs) == core::kNotANumber) {
        SumDDs.Clear();
        return;
    }
    // Until both the base and the VAT are there, nothing is computed, so a half-filled row does
    // not get a misleading total.
    if (common::TrimmedText(Sum).empty() || common::TrimmedText(DDS).empty())
        return;
    const double base = EditAmount(Sum);
    if (ByBasis()) {
        const double rate = core::ParseAmount(rateText);
        if (rate == core::kNotANumber || base == core::kNotANumber)
            return;
        SetEditAmount(DDS, base / 100 * rate);
        // The VAT is read back from its field, so the total agrees with the VAT on the screen.
        // Base 150 at rate 20 gives 150 / 100 * 20 = 30 and a total of 180.
        SetEditAmount(SumDDs, base + EditAmount(DDS));
        return;
    }
    const double vat = EditAmount(DDS);
    const double excise = Akciz.Visible() ? EditAmount(Akciz) : 0;
    if (base == core::kNotANumber || vat == core::kNotANumber || excise == core::kNotANumber)
        return;
    // With base 200, excise 50 and VAT 50 the total is 300. A hidden excise adds nothing.
    SetEditAmount(SumDDs, base + excise + vat);
}

// ---- Keys and dates ----

void VatRowDialog::FormKeyPress(char32_t& key) {
    common::EnterAsTab(*this, key);
}

void VatRowDialog::FormKeyDown(int& key) {
    if (key == ui::VK_ESCAPE) {
        // The key is used up here, so no other handler acts on it after the dialog has been
        // cancelled.
        key = 0;
        BtnExitClick();
    }
}

// A plus sign in a date field enters today's date and, in most cases, moves on to the next field.
// By basis the accounting date keeps the focus, so its exit handler still runs when the user
// leaves it.
void VatRowDialog::DateKeyPress(ui::MaskEdit& field, char32_t& key) {
    if (key != U'+')
        return;
    // Without this the plus sign would also go into the field.
    key = 0;
    field.SetText(core::FormatDateTime("dd.mm.yyyy", core::Date()));
    if (!ByBasis())
        SetActiveControl(&field == &SchDate ? &eStOp : &KZip);
    else if (&field == &DateDoc)
        SetActiveControl(RegimeShown() ? static_cast<ui::Control*>(&DDSRejimEd) : &WidDoc);
}

void VatRowDialog::SpeedButton1Click() {
    common::PickDate(SchDate);
    if (!ByBasis())
        SetActiveControl(&eStOp);
}

void VatRowDialog::SpeedButton2Click() {
    common::PickDate(DateDoc);
    // By basis this jumps over the document kind and the operation text. Entering KZip runs their
    // checks, which send the user back if one of them is missing.
    SetActiveControl(&KZip);
}

// ---- Entries and the record ----

void VatRowDialog::AddBtnClick() {
    // Without a table there is nowhere to put the entry, which is the case after a failed
    // FormShow.
    if (!TB)
        return;
    // An amount that is no number is no entry.
    for (ui::Edit* e : {&Sum, &DDS})
        if (EditAmount(*e) == core::kNotANumber) {
            e->Clear();
            SetActiveControl(e);
            return;
        }
    // The entries are spread over the columns of one ledger, so the choice is locked from the
    // first entry until the next showing.
    DnevGr.SetEnabled(false);
    const std::string& mask = common::CurrentSession().AmountMask;
    BasisEntry entry;
    entry.Code = common::TrimmedText(OSED);
    // The amounts in the grid are rounded by the session's mask, while the line kept in DSL below
    // takes the texts of the fields.
    entry.Base = common::RoundUpByMask(mask, EditAmount(Sum));
    entry.Vat = common::RoundUpByMask(mask, EditAmount(DDS));
    LedgerAmounts amounts;
    // Spreads the base and VAT over the ledger's columns according to the basis code. If it
    // refuses, the row is still added to the grid, without amounts, and the entry still goes into
    // DSL.
    const bool applied = ApplyBasisEntry(amounts, Ledger(), entry);
    if (!TB->Active())
        TB->Open();
    TB->Append();
    if (applied) {
        // Each ledger has its own range of amount columns; both bounds are included in the loop.
        const int first = Ledger() == kPurchaseLedger ? kFirstPurchaseAmount : kFirstSalesAmount;
        const int last = Ledger() == kPurchaseLedger ? kLastPurchaseAmount : kLastSalesAmount;
        for (int c = first; c <= last; ++c) {
            const auto column = static_cast<LedgerColumn>(c);
            // Zero amounts are not written, so the row shows values just in the columns the entry
            // concerns.
            if (amounts[column] != 0)
                TB->FieldByName(std::string(kLedgerColumns[static_cast<std::size_t>(c)].Field))
                    .SetAsFloat(amounts[column]);
        }
        if (!amounts.Dost163a.empty())
            TB->FieldByName("Dost_163a").SetAsString(amounts.Dost163a);
    }
    // One line per entry, as code#base#VAT, for example 21#100#20. BtnOKClick reads these lines
    // with ParseBasisEntry, so the order and the separator must stay as they are. It has to be
    // stored before the fields are emptied below.
    DSL.push_back(entry.Code + "#" + common::TrimmedText(Sum) + "#" + common::TrimmedText(DDS));
    TB->Post();
    Sum.Clear();
    DDS.Clear();
    SumDDs.Clear();
    SetActiveControl(&Sum);
    BtnOK.SetEnabled(true);
}

void VatRowDialog::BtnOKClick() {
    const bool basis = ByBasis();
    // A row by basis needs at least one entry; an amount typed but not added does not count.
    if (basis && (!TB || DSL.empty()))
        return;
    // The tag is 24, above the After of each check, so the whole table is run. The older form
    // needs this for SDVid and SDID too, which the deal check refreshes.
    if (!Enbl(BtnOK.Tag()))
        return;
    VatRowInput in;
    in.SchDate = common::TrimmedText(SchDate);
    in.Operation = common::TrimmedText(StopOp);
    in.DocKind = common::TrimmedText(WidDoc);
    in.NDoc = common::TrimmedText(NumDoc);
    in.DocDate = common::TrimmedText(DateDoc);
    in.Period = Period;
    in.CustId = common::TrimmedText(KZip);
    in.CustName = common::TrimmedText(KName);
    in.CustAddr = common::TrimmedText(KAddr);
    in.CustVatNo = common::TrimmedText(KDanNum);
    if (basis) {
        TB->Close();
        // Without a regime on the screen the record gets "0", whatever text the hidden field may
        // hold.
        in.Regime = RegimeShown() ? common::TrimmedText(DDSRejimEd) : "0";
        in.Ledger = Ledger() == kPurchaseLedger ? "2" : "1";
        in.Deal = "1";
        // The amounts of the record are those of its entries: adding an entry clears the fields.
        for (const std::string& line : DSL)
            if (const auto e = ParseBasisEntry(line)) {
                // The lines that can be parsed are summed; two entries of 100 with VAT 20 and 50
                // with VAT 10 give base 150 and VAT 30.
                in.Base += e->Base;
                in.Vat += e->Vat;
            }
        const std::string& mask = common::CurrentSession().AmountMask;
        // The sums are rounded first and the total is made from the rounded values, so base plus
        // VAT matches the total in the record.
        in.Base = common::RoundUpByMask(mask, in.Base);
        in.Vat = common::RoundUpByMask(mask, in.Vat);
        in.Total = common::RoundUpByMask(mask, in.Base + in.Vat);
        in.Entries = DSL;
    } else {
        // In the older form this member carries the code of the business operation; the hand-over
        // below takes it from here again.
        in.Regime = common::TrimmedText(eStOp);
        in.Ledger = SDVid;
        in.Deal = SDID;
        in.Base = EditAmount(Sum);
        in.Vat = EditAmount(DDS);
        in.Total = EditAmount(SumDDs);
        in.Excise = Akciz.Visible() ? EditAmount(Akciz) : 0;
    }
    SLDDS = BuildVatRowRecord(in);
    // Tells the caller that SLDDS holds a finished record; FormShow lowers it again at the next
    // showing.
    DDSFl = true;
    // With another kind of owner nothing is filled in, and the result stays in SLDDS and DDSFl.
    if (auto* form = dynamic_cast<ledger::Tform888*>(Owner())) {
        ManualPostingFill fill;
        fill.SchDate = in.SchDate;
        if (!basis)
            fill.OperationCode = in.Regime;
        fill.Operation = in.Operation;
        fill.DocKind = in.DocKind;
        fill.NDoc = in.NDoc;
        fill.DocDate = in.DocDate;
        fill.Record = SLDDS;
        // The older row enables only "Въвеждане".
        fill.EnableSave = basis;
        FillManualPosting(*form, fill);
    }
    SetModalResult(ui::mrOk);
}

void VatRowDialog::btnStornoClick() {
    documents::StornoDocument(ledger::kManualPostingDoc, false, 0, 0, 0, 0, core::DateTime());
}

void VatRowDialog::BtnExitClick() {
    // The record is left as FormShow emptied it, with DDSFl false, so leaving this way reports no
    // row.
    SetModalResult(ui::mrCancel);
}

} // namespace vat
