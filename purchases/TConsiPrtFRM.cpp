// The consignment delivery protocol window (9750): controls, the header check and field steps,
// the line loop of the consignment goods dialog, totals, the records and the save.
#include "purchases/TConsiPrtFRM.h"

#include <exception>

#include "common/ClientSession.h"
#include "common/FormatHelpers.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/LineKindMenu.h"
#include "common/PeriodCheck.h"
#include "common/ServerTableSource.h"
#include "common/TCalendar_Frm.h"
#include "documents/DocumentDateCheck.h"
#include "documents/SaveDocumentViaServer.h"
#include "documents/StornoDocument.h"
#include "documents/TFmStoki_Dost.h"
#include "features/FeatureRegistry.h"
#include "ledger/workstation/AccountLookups.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "platform/ui/TDlgForm.h"
#include "purchases/ProtocolFieldHelpers.h"
#include "purchases/posting/ConsignmentDeliveryPosting.h"
#include "purchases/posting/ConsignmentDeliveryRowViews.h"

namespace purchases {

namespace {

namespace cdr = consignment_rows;

constexpr int kConsignmentReopen = 2015;
constexpr int kConsignmentMenuGroup = 975;
// Goes into the description of the header record that writeSM9750 appends; it isn't shown in the
// window.
constexpr const char* kProtocolText = "Стоки получени с протокол";

// Raises the program-wide consignment-entry flag for the scope.
class ConsignmentEntry {
public:
    // The destructor sets the flag to false instead of putting back an earlier value, so two of
    // these scopes must not be nested: the end of the inner one would drop the flag for the outer
    // one.
    ConsignmentEntry() { common::CurrentSession().ConsiEntryFL = true; }
    ~ConsignmentEntry() { common::CurrentSession().ConsiEntryFL = false; }
    // A copy would clear the flag when it was destroyed, while the first object was still in
    // scope.
    ConsignmentEntry(const ConsignmentEntry&) = delete;
    ConsignmentEntry& operator=(const ConsignmentEntry&) = delete;
};

} // namespace

// True when at least one of the five characters occurs anywhere: "12/3" gives true, "00123" gives
// false. An empty number gives false too, so callers that need a number test for emptiness
// themselves.
bool ForbiddenProtocolNumber(const std::string& number) {
    return number.find_first_of("-*,./") != std::string::npos;
}

// The controls are laid out first, then wired, and the line table comes last. If the table can't
// be borrowed the window still opens, with Table1 null, which is why the line and save handlers
// test it before use.
TConsiPrtFRM::TConsiPrtFRM(ui::Component* owner) : ui::Form(owner, "ConsiPrtFRM") {
    SetTag(kConsignmentDeliveryNed);
    SetCaption("Стоки получени на консигнация");
    BuildControls();
    BindEvents();
    BorrowLines();
    // Closing frees the window.
    OnClose = [](ui::Component&, ui::CloseAction& action) { action = ui::CloseAction::Free; };
}

// The grid holds a plain pointer to Table1. Detaching it here means that the order in which the
// members are destroyed doesn't matter.
TConsiPrtFRM::~TConsiPrtFRM() {
    DBGrid1.SetDataSet(nullptr);
}

// The tags 101 to 114 number the header fields in the order they are to be filled. GlobalEnter
// compares against these numbers, so a field that is moved or added needs its tag and the
// thresholds there changed together.
void TConsiPrtFRM::BuildControls() {
    SetPosition(ui::FormPosition::ScreenCenter);
    // The form has to see key presses before the focused field does, otherwise FormKeyPress could
    // not turn Enter into a move to the next field.
    SetKeyPreview(true);
    SetBounds(0, 0, 800, 520);
    const auto edit = [](ui::Control& e, int tag, int x, int y, int w) {
        e.SetTag(tag);
        e.SetBounds(x, y, w, 22);
    };
    CustP.SetBounds(4, 4, 792, 112);
    ui::PlaceCaption(Label1, "Доставчик", 6, 8, 70);
    edit(edID, 101, 80, 6, 80);
    edit(edNm, 102, 164, 6, 620);
    ui::PlaceCaption(Label2, "Град", 6, 34, 70);
    edit(edCity, 103, 80, 32, 160);
    ui::PlaceCaption(Label3, "Адрес", 250, 34, 50);
    edit(edAddr, 104, 304, 32, 480);
    ui::PlaceCaption(Label4, "Банка", 6, 60, 70);
    edBank.SetBounds(80, 58, 240, 22);
    ui::PlaceCaption(Label5, "Банкова сметка", 330, 60, 100);
    edBankS.SetBounds(434, 58, 200, 22);
    ui::PlaceCaption(Label6, "Данъчен №", 6, 86, 70);
    edit(edDanN, 105, 80, 84, 120);
    edDanN.SetMaxLength(10);
    ui::PlaceCaption(Label7, "БУЛСТАТ", 210, 86, 60);
    edBULStat.SetBounds(274, 84, 120, 22);

    ui::PlaceCaption(Label10, "Счетоводна дата", 8, 122, 110);
    edit(SchDate, 106, 8, 140, 90);
    SchDate.SetEditMask(kProtocolDateMask);
    SpeedButton1.SetBounds(100, 140, 22, 22);
    ui::PlaceCaption(Label11, "Вид сделка", 132, 122, 80);
    edit(Sdel, 107, 132, 140, 40);
    SdelL.SetBounds(176, 144, 170, 16);
    ui::PlaceCaption(Label12, "№ документ", 350, 122, 90);
    edit(ENDoc, 108, 350, 140, 120);
    ENDoc.SetMaxLength(20);
    ui::PlaceCaption(Label13, "Дата ", 480, 122, 90);
    edit(MaskEditd, 109, 480, 140, 90);
    MaskEditd.SetEditMask(kProtocolDateMask);
    SpeedButton2.SetBounds(572, 140, 22, 22);
    ui::PlaceCaption(Label14, "Плащане до ", 604, 122, 90);
    edit(SrokPL, 110, 604, 140, 90);
    SrokPL.SetEditMask(kProtocolDateMask);
    SpeedButton3.SetBounds(696, 140, 22, 22);
    ui::PlaceCaption(Label15, "Начин на плащане", 8, 170, 120);
    edit(NachPl, 111, 8, 188, 40);
    NachPlL.SetBounds(52, 192, 160, 16);
    ui::PlaceCaption(Label16, "Вид валута", 220, 170, 80);
    edit(edValuta, 112, 220, 188, 50);
    ValutaL.SetBounds(274, 192, 140, 16);
    ui::PlaceCaption(Label17, "Валутен курс", 420, 170, 90);
    edit(edvalK, 113, 420, 188, 90);

    btnnew.SetCaption("Въвеждане");
    // Both line buttons carry 114, the highest tag, so entering either of them runs the whole
    // header check.
    edit(btnnew, 114, 8, 220, 100);
    EdBtn.SetCaption("Корекция");
    edit(EdBtn, 114, 112, 220, 100);
    PnlDel.SetBounds(216, 218, 140, 30);
    PnlDel.SetVisible(false);
    DelBtn.SetCaption("Изтриване на ред");
    DelBtn.SetBounds(2, 2, 136, 26);
    btnStorno.SetCaption("Сторно!");
    btnStorno.SetHint("Сторниране на документ");
    btnStorno.SetBounds(480, 220, 100, 26);
    // The font is a copy: changing its colour has no effect on the button until SetFont hands it
    // back.
    ui::Font red = btnStorno.GetFont();
    red.FontColor = ui::clRed;
    btnStorno.SetFont(red);
    OkBtn.SetCaption("Запис");
    OkBtn.SetBounds(584, 220, 100, 26);
    QuitBtn.SetCaption("Изход");
    QuitBtn.SetBounds(688, 220, 100, 26);

    DBGrid1.SetBounds(4, 254, 792, 200);
    DBGrid1.SetReadOnly(true);
    TotBox.SetCaption("Общо");
    TotBox.SetBounds(300, 458, 496, 50);
    SumE.SetBounds(8, 18, 150, 22);
    DDSE.SetBounds(168, 18, 150, 22);
    SumDDSE.SetBounds(328, 18, 160, 22);
    // These three show what SumLines computes. The figures saved come from the members Sum, DDS
    // and SumDDS, not from these texts.
    for (ui::Edit* e : {&SumE, &DDSE, &SumDDSE})
        e->SetReadOnly(true);
}

void TConsiPrtFRM::BindEvents() {
    // Wraps a method without parameters as an event handler. The handlers keep this pointer, so
    // they are valid as long as the form is.
    const auto on = [this](void (TConsiPrtFRM::*f)()) {
        return [this, f](ui::Component&) { (this->*f)(); };
    };
    // Wraps a pick method as a key handler that reacts to F10 alone. The key is set to zero before
    // the list opens, so that F10 isn't processed further as a menu key.
    const auto f10 = [this](void (TConsiPrtFRM::*f)()) {
        return [this, f](ui::Component&, int& key, ui::ShiftState) {
            if (key != ui::VK_F10)
                return;
            key = 0;
            (this->*f)();
        };
    };
    edID.OnExit = on(&TConsiPrtFRM::edIDExit);
    edID.OnDblClick = on(&TConsiPrtFRM::PickSupplier);
    edID.OnKeyUp = f10(&TConsiPrtFRM::PickSupplier);
    SchDate.OnExit = on(&TConsiPrtFRM::SchDateExit);
    MaskEditd.OnExit = on(&TConsiPrtFRM::MaskEditdExit);
    SrokPL.OnExit = on(&TConsiPrtFRM::SrokPLExit);
    // The "+" shortcut for today's date is given to the accounting and document dates. The payment
    // date has no such handler; MaskEditdExit proposes a value for it.
    for (ui::MaskEdit* d : {&SchDate, &MaskEditd})
        d->OnKeyPress = [this, d](ui::Component&, char32_t& key) { DateKeyPress(*d, key); };
    // Pairs each calendar button with its date field and the exit check of that field.
    const struct {
        ui::SpeedButton& B;
        ui::MaskEdit& E;
        void (TConsiPrtFRM::*Exit)();
    } calendars[] = {{SpeedButton1, SchDate, &TConsiPrtFRM::SchDateExit},
                     {SpeedButton2, MaskEditd, &TConsiPrtFRM::MaskEditdExit},
                     {SpeedButton3, SrokPL, &TConsiPrtFRM::SrokPLExit}};
    // The table above is local, but its references name members of the form. Capturing c.E by
    // reference therefore binds to the field itself and stays valid after this method returns,
    // while the method pointer is copied.
    for (const auto& c : calendars)
        c.B.OnClick = [this, &e = c.E, exit = c.Exit](ui::Component&) {
            // The picked date goes through the same check as a typed one. The exit method is
            // called directly because the focus need not be in the date field when its button is
            // clicked.
            common::PickDate(e);
            (this->*exit)();
        };
    Sdel.OnExit = on(&TConsiPrtFRM::SdelExit);
    Sdel.OnDblClick = on(&TConsiPrtFRM::PickDeal);
    Sdel.OnKeyUp = f10(&TConsiPrtFRM::PickDeal);
    ENDoc.OnExit = on(&TConsiPrtFRM::ENDocExit);
    NachPl.OnExit = on(&TConsiPrtFRM::NachPlExit);
    NachPl.OnDblClick = on(&TConsiPrtFRM::PickPayment);
    NachPl.OnKeyUp = f10(&TConsiPrtFRM::PickPayment);
    edValuta.OnExit = on(&TConsiPrtFRM::edValutaExit);
    edValuta.OnDblClick = on(&TConsiPrtFRM::PickCurrency);
    edValuta.OnKeyUp = f10(&TConsiPrtFRM::PickCurrency);
    edvalK.OnExit = on(&TConsiPrtFRM::edvalKExit);
    // These controls check the fields before them whenever they gain focus. The supplier number
    // isn't among them, as no field has to be filled before it.
    for (ui::Control* c : {static_cast<ui::Control*>(&SchDate), static_cast<ui::Control*>(&Sdel),
                           static_cast<ui::Control*>(&ENDoc), static_cast<ui::Control*>(&MaskEditd),
                           static_cast<ui::Control*>(&SrokPL), static_cast<ui::Control*>(&NachPl),
                           static_cast<ui::Control*>(&edValuta), static_cast<ui::Control*>(&edvalK),
                           static_cast<ui::Control*>(&btnnew), static_cast<ui::Control*>(&EdBtn)})
        c->OnEnter = [this, c](ui::Component&) { GlobalEnter(c->Tag()); };
    btnnew.OnClick = on(&TConsiPrtFRM::btnnewClick);
    EdBtn.OnClick = on(&TConsiPrtFRM::EdBtnClick);
    DelBtn.OnClick = on(&TConsiPrtFRM::DelBtnClick);
    OkBtn.OnClick = on(&TConsiPrtFRM::OkBtnClick);
    btnStorno.OnClick = on(&TConsiPrtFRM::btnStornoClick);
    QuitBtn.OnClick = [this](ui::Component&) { Close(); };
    OnKeyPress = [this](ui::Component&, char32_t& key) { FormKeyPress(key); };
}

// Gets the table that holds the document's lines. On failure the method leaves before Table1 is
// assigned and before the grid is bound, so the grid stays empty and btnnewClick does nothing.
void TConsiPrtFRM::BorrowLines() {
    std::unique_ptr<data::MemTable> lines;
    if (!common::BorrowServerTable(lines, "W727", true, 0) || !lines) {
        ui::ShowPlainMessage("BORROW ERROR");
        return;
    }
    // From here the form owns the table; the grid and the line dialog are given plain pointers to
    // it.
    Table1 = std::move(lines);
    Table1->Name = "Table1";
    DBGrid1.SetColumns({{"Skld", "Склад", 50},
                        {"Mat_Usl", "Код", 90},
                        {"Text", "Наименование", 200},
                        {"Mrka1T", "Мярка", 50},
                        {"Kol1", "Количество", 80},
                        {"EdCena", "Ед. цена", 70},
                        {"Suma", "Стойност без ДДС", 90},
                        {"DDS", "ДДС", 70},
                        {"SumaDDS", "Стойност с ДДС", 90}});
    DBGrid1.SetDataSet(Table1.get());
}

void TConsiPrtFRM::FormKeyPress(char32_t& key) {
    common::EnterAsTab(*this, key);
}

void TConsiPrtFRM::Focus(ui::Control& c) {
    // A control that can't take the focus at the moment, for instance a hidden or disabled one, is
    // passed over and the focus stays where it is.
    if (c.CanFocus())
        SetActiveControl(&c);
}

// ---- Header check ------------------------------------------------------------------------

void TConsiPrtFRM::GlobalEnter(int T) {
    // Showing a message and moving the focus can fire OnEnter of another control, which would
    // start this check again from inside itself. The flag makes such nested calls return at once.
    if (checking_)
        return;
    checking_ = true;
    // Returns true when the field is filled; otherwise it shows the message, moves the focus to
    // the field and returns false. Date fields need their own test because an edit mask can leave
    // separators in a field where nothing was typed, so trimming doesn't show that it is blank.
    const auto need = [this](ui::Control& c, const std::string& message) {
        const bool empty = dynamic_cast<ui::MaskEdit*>(&c) != nullptr
                               ? BlankDateText(c.Text())
                               : core::Trim(c.Text()).empty();
        if (!empty)
            return true;
        ui::ShowPlainMessage(message);
        Focus(c);
        return false;
    };
    // T is the tag of the control being entered, and each step checks a field with a lower tag.
    // Entering MaskEditd (109) checks the supplier, SchDate, Sdel and ENDoc, but not the date
    // itself. The first missing field stops the check. The steps sit in a lambda so that each
    // early return still reaches the line that lowers checking_.
    [&] {
        // The name is required besides the number: it is blank after a failed lookup, and for
        // supplier "0" nothing fills it in.
        if (T >= 106 && (!need(edID, "Липсва номер доставчик!") ||
                         !need(edNm, "Липсва наименование на доставчика!")))
            return;
        if (T >= 107 && !need(SchDate, documents::kMissingAccountingDate))
            return;
        if (T >= 108 && !need(Sdel, "Липсва вид сделка!"))
            return;
        if (T >= 109) {
            const std::string number = core::Trim(ENDoc.Text());
            // The same characters the number field refuses are refused here.
            if (number.empty() || ForbiddenProtocolNumber(number)) {
                ui::ShowPlainMessage("Липсва номер документ! \n\r или Невалиден тип на данните!"
                                     "\n\rЗабранени символи: \"-\" и \" * \"");
                Focus(ENDoc);
                return;
            }
        }
        // The document date is asked for before the payment date, which SrokPLExit compares with
        // it.
        if (T >= 110 && !need(MaskEditd, "Липсва дата на документа!"))
            return;
        if (T >= 111 && !need(SrokPL, "Липсва срок за плащане!"))
            return;
        if (T >= 112 && !need(NachPl, "Липсва начин на плащане!"))
            return;
        if (T >= 113 && !need(edValuta, "Липсва вид валута!"))
            return;
        // The rate can be blank even with a valid currency, because edValutaExit clears it when no
        // positive rate is found.
        if (T >= 114 && !need(edvalK, "Липсва валутeн курс!"))
            return;
    }();
    checking_ = false;
}

// ---- Supplier ----------------------------------------------------------------------------

void TConsiPrtFRM::ClearSupplier() {
    // Clears what the catalogue lookup fills. The number in edID is left for the caller to deal
    // with.
    for (ui::Edit* e : {&edNm, &edCity, &edAddr, &edBank, &edBankS, &edDanN, &edBULStat})
        e->Clear();
}

// Looks the number up and spreads the answer over the seven supplier fields. A blank or unknown
// number empties them, so the details of an earlier supplier don't stay beside a new number.
void TConsiPrtFRM::edIDExit() {
    const std::string number = core::Trim(edID.Text());
    if (number.empty()) {
        ClearSupplier();
        return;
    }
    // Number "0" is neither looked up nor cleared, so details typed by hand for a supplier outside
    // the catalogue are kept.
    if (number == "0")
        return;
    std::string res;
    bool found = false;
    // A failed lookup is handled like an unknown number: the exception stops here and the user
    // gets the same message.
    try {
        found = common::KartNoToName(
            "DBKart", "Klienty", CatalogueTextField() + ",Sity,Addr,Banka,BankCode,DanN,BulStat",
            number, res, true);
    } catch (const std::exception&) {
        found = false;
    }
    if (!found) {
        ui::ShowPlainMessage("Липсва ");
        ClearSupplier();
        return;
    }
    // The answer is one string with the columns separated by zero characters. The fields below
    // must stand in the order of the requested columns: the first part is the name, the second
    // Sity, the fourth Banka, the seventh BulStat.
    const auto v = core::Split(res, '\0');
    ui::Edit* const fields[] = {&edNm, &edCity, &edAddr, &edBank, &edBankS, &edDanN, &edBULStat};
    // If fewer parts come back than there are fields, the rest are set to empty text and don't
    // keep old values.
    for (std::size_t i = 0; i < std::size(fields); ++i)
        fields[i]->SetText(i < v.size() ? v[i] : std::string());
    // Skips the supplier details that were just filled and goes on to the accounting date.
    Focus(SchDate);
}

void TConsiPrtFRM::PickSupplier() {
    std::string res;
    common::ShowHelpList(edID.Text(), "FBDATA", "Klienty", "Id", "text_text,Addr,DanN", "", "", "",
                         4, 702, 777, "777. Картотека - Контрагенти",
                         "№ Контрагент#100@Наименование@Адрес#200@ДДС Номер#100", 320, res);
    if (core::Trim(res).empty())
        return;
    // Setting the text doesn't amount to leaving the field, so the exit step is called by hand to
    // load the details. An empty result returned earlier and left the field as it was.
    edID.SetText(res);
    edIDExit();
}

// ---- Dates -------------------------------------------------------------------------------

void TConsiPrtFRM::SchDateExit() {
    // A blank date is let through here, so the user can leave the field. GlobalEnter asks for it
    // when a later field is entered, and OkBtnClick refuses to save without it.
    if (BlankDateText(SchDate.Text()))
        return;
    if (!common::CheckAccountingPeriod(core::Trim(SchDate.Text()), Period, false)) {
        SchDate.Clear();
        Focus(SchDate);
    }
}

void TConsiPrtFRM::MaskEditdExit() {
    if (BlankDateText(MaskEditd.Text()))
        return;
    // CheckValueType answers true when the text is not a valid value of the type, here a date; the
    // field is then cleared and gets the focus back.
    if (common::CheckValueType(core::Trim(MaskEditd.Text()), 'D', true)) {
        MaskEditd.Clear();
        Focus(MaskEditd);
        return;
    }
    // Proposes a payment date five days after the document date: 28.01.2024 gives 02.02.2024. It
    // does so only while SrokPL is blank, so a date already entered there is kept.
    if (const auto doc = FieldDate(MaskEditd); doc && BlankDateText(SrokPL.Text()))
        SrokPL.SetText(core::FormatDateTime("dd.mm.yyyy", core::IncDay(*doc, 5)));
}

void TConsiPrtFRM::SrokPLExit() {
    if (BlankDateText(SrokPL.Text()))
        return;
    if (common::CheckValueType(core::Trim(SrokPL.Text()), 'D', true)) {
        SrokPL.Clear();
        Focus(SrokPL);
        return;
    }
    const auto due = FieldDate(SrokPL);
    const auto doc = FieldDate(MaskEditd);
    // A payment date equal to the document date is accepted; an earlier one is refused. If either
    // date is missing there is nothing to compare and the value stays.
    if (due && doc && *due < *doc) {
        ui::ShowPlainMessage("Некоректно въведен срок за плащане!");
        SrokPL.Clear();
        Focus(SrokPL);
    }
}

void TConsiPrtFRM::DateKeyPress(ui::MaskEdit& field, char32_t& key) {
    // Other keys pass through unchanged to the masked field.
    if (key != U'+')
        return;
    field.SetText(TodayText());
    // The key is turned into Enter so that EnterAsTab moves to the next field, and then set to
    // zero so that neither the "+" nor the Enter reaches the field.
    key = U'\r';
    common::EnterAsTab(*this, key);
    key = 0;
}

// ---- Deal, number, payment, currency -------------------------------------------------------

void TConsiPrtFRM::SdelExit() {
    const std::string text = core::Trim(Sdel.Text());
    if (text.empty())
        return;
    // Refusing empties both the code and the name beside it, so a name never stands next to a
    // rejected code.
    const auto refuse = [this] {
        Sdel.Clear();
        SdelL.SetCaption("");
    };
    if (common::CheckValueType(text, 'I', true))
        return refuse();
    // A number that can't be converted, for example one too large for an integer, becomes 0 and
    // fails the range test below.
    const int code = core::TryStrToInt(text).value_or(0);
    // Accepts the codes 11 to 18: 10 and 19 are the nearest ones refused.
    if (code <= 10 || code >= 19) {
        ui::ShowPlainMessage("Невалиден код за покупка!");
        return refuse();
    }
    // The name column depends on the session language, its suffix being appended to SDELKA. A code
    // in range that has no name in the catalogue is refused as well.
    const std::string name = CatalogueName(
        "FBDATA", "DDS_SDELKI", "SDELKA" + common::CurrentSession().LanguageSuffix, text);
    if (name.empty())
        return refuse();
    SdelL.SetCaption(name);
}

void TConsiPrtFRM::PickDeal() {
    std::string res;
    common::ShowHelpList(Sdel.Text(), "FBDATA", "DDS_SDELKI", "SDid",
                         "SDELKA" + common::CurrentSession().LanguageSuffix, "", "", "D.GRID=2", 4,
                         801, 874, "874. Сделки по ЗДДС", "", 320, res);
    if (core::Trim(res).empty())
        return;
    // The picked code passes through SdelExit like a typed one, so a deal outside 11 to 18 is
    // refused even when it was chosen from the list.
    Sdel.SetText(res);
    SdelExit();
}

void TConsiPrtFRM::ENDocExit() {
    const std::string number = core::Trim(ENDoc.Text());
    if (number.empty())
        return;
    if (ForbiddenProtocolNumber(number)) {
        ui::ShowMessageDialog("Невалиден тип на данните!\n\rЗабранени символи \"-\" и \"*\"",
                              ui::mtWarning, "PELVA '98", {ui::mbOK});
        ENDoc.Clear();
        return;
    }
    // The test takes the supplier number together with the document number, so edID has to be
    // filled before it means anything. If the query fails, its error is shown and the typed number
    // stays in the field.
    bool taken = false;
    try {
        taken = ProtocolNumberTaken("ConsiPrt", core::Trim(edID.Text()), number);
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
        return;
    }
    if (taken) {
        ui::ShowPlainMessage("Съществуващ номер протокол за избрания доставчик!");
        ENDoc.Clear();
        Focus(ENDoc);
    }
}

void TConsiPrtFRM::NachPlExit() {
    const std::string code = core::Trim(NachPl.Text());
    // An empty code is allowed here, and the old name beside it goes. GlobalEnter asks for the
    // code when the currency or a later field is entered.
    if (code.empty()) {
        NachPlL.SetCaption("");
        return;
    }
    const std::string name = CatalogueName("FBDATA", "nachPl", CatalogueTextField(), code);
    if (name.empty()) {
        ui::ShowPlainMessage("Липсва ");
        NachPl.Clear();
        NachPlL.SetCaption("");
        return;
    }
    NachPlL.SetCaption(name);
}

void TConsiPrtFRM::PickPayment() {
    std::string res;
    common::ShowHelpList(NachPl.Text(), "DBKart", "nachPl", "id", CatalogueTextField(), "", "", "",
                         4, 701, 781, "781. Начин на плащане", "", 320, res);
    if (core::Trim(res).empty())
        return;
    NachPl.SetText(res);
    NachPlExit();
}

void TConsiPrtFRM::edValutaExit() {
    const std::string code = core::Trim(edValuta.Text());
    if (code.empty())
        return;
    // An unknown currency clears the code, its name and the rate together, so a rate from the
    // previous currency isn't left behind.
    const std::string name = CatalogueName("FBDATA", "Wid_Valuta", CatalogueTextField(), code);
    if (name.empty()) {
        ui::ShowPlainMessage("Липсва ");
        edValuta.Clear();
        ValutaL.SetCaption("");
        edvalK.Clear();
        return;
    }
    ValutaL.SetCaption(name);
    double rate = 0;
    // The rate is looked up for the accounting date, which is why SchDate precedes the currency in
    // the header check. Without a date a default one is passed.
    const auto date = FieldDate(SchDate);
    // The rate is accepted only if the lookup succeeds and it is above zero. It replaces whatever
    // edvalK held, including a rate typed by hand, each time a valid currency field is left.
    if (ledger::GetCurrencyRate(code, rate, date.value_or(core::Date())) && rate > 0)
        edvalK.SetText(core::FormatFloat(common::CurrentSession().RateMask, rate));
    else
        edvalK.Clear();
    // The totals are shown with a mask that depends on the currency, so they have to be formatted
    // again.
    SumLines();
}

void TConsiPrtFRM::PickCurrency() {
    std::string res;
    common::ShowHelpList(edValuta.Text(), "DBKart", "Wid_Valuta", "id", CatalogueTextField(), "",
                         "", "", 4, 701, 711, "711. Вид валута", "", 320, res);
    if (core::Trim(res).empty())
        return;
    edValuta.SetText(res);
    edValutaExit();
}

void TConsiPrtFRM::edvalKExit() {
    const std::string text = core::Trim(edvalK.Text());
    if (text.empty())
        return;
    // ParseAmount reports unreadable text by the fixed value kAmountNotANumber, so an exact
    // comparison is right here. A readable rate is rewritten in the session's rate format.
    const double rate = core::ParseAmount(text);
    if (rate == kAmountNotANumber) {
        edvalK.Clear();
        Focus(edvalK);
        return;
    }
    edvalK.SetText(core::FormatFloat(common::CurrentSession().RateMask, rate));
}

// ---- Lines and totals --------------------------------------------------------------------

void TConsiPrtFRM::btnnewClick() {
    if (!Table1)
        return;
    // Adding lines hides the delete panel, which EdBtnClick shows again.
    PnlDel.SetVisible(false);
    // The menu of line kinds comes back after each line, so several lines can be entered in a row.
    // The loop ends on lkExit or 0; a kind other than 9751 and 9752 adds nothing here and shows
    // the menu again.
    for (;;) {
        int kind = 0;
        {
            // The flag is up for both the menu and the line dialog, and falls at the end of this
            // block, also when one of them throws.
            ConsignmentEntry entry;
            kind = common::ChooseLineKind(true, true, false, false, false, false, false,
                                          "Доставка...", false, "", this);
            if (kind == 9751 || kind == 9752) {
                documents::ConsignmentDeliveryRequest r;
                r.Currency = core::Trim(edValuta.Text());
                r.Vat = true;
                r.Sign = cdr::kGoods;
                r.Date = FieldDate(SchDate).value_or(core::DateTime());
                // The request borrows the table for the length of the call; Table1 stays the
                // owner.
                r.Lines = Table1.get();
                const double rate = core::ParseAmount(core::Trim(edvalK.Text()));
                // A rate that is unreadable or zero is passed as 1: "abc" and "0" both give 1,
                // while a rate of 1.5 is passed as it is.
                r.Rate = rate == kAmountNotANumber || rate == 0 ? 1 : rate;
                r.Kind = kind;
                r.Append = true;
                r.DocumentNumber = core::Trim(ENDoc.Text());
                r.SecondCurrency = r.Currency;
                documents::EditConsignmentDeliveryLine(r);
            }
        }
        // Run after each round, so the totals are current while the menu is shown again.
        SumLines();
        if (kind == common::lkExit || kind == 0)
            return;
    }
}

void TConsiPrtFRM::SumLines() {
    // Adds up the stored columns, the gross amount included, instead of deriving it from the other
    // two. Lines of 100/20/120 and 50/10/60 give 150, 30 and 180. The results stay in members
    // because writeSM9750 reads them from there.
    Sum = DDS = SumDDS = 0;
    if (Table1) {
        // The loop moves the cursor of the table the grid shows, so the current row is remembered
        // and restored afterwards. With no valid position, as in an empty table, there is nothing
        // to restore.
        const auto mark = Table1->RecNo();
        for (Table1->First(); !Table1->Eof(); Table1->Next()) {
            Sum += AmountOf(FieldText(*Table1, "Suma"));
            DDS += AmountOf(FieldText(*Table1, "DDS"));
            SumDDS += AmountOf(FieldText(*Table1, "SumaDDS"));
        }
        if (mark > 0)
            Table1->SetRecNo(mark);
    }
    std::string mask;
    // The mask affects only the texts shown; the members keep the unformatted sums.
    common::AmountMaskForCurrency(core::Trim(edValuta.Text()), mask);
    SumE.SetText(core::FormatFloat(mask, Sum));
    DDSE.SetText(core::FormatFloat(mask, DDS));
    SumDDSE.SetText(core::FormatFloat(mask, SumDDS));
}

void TConsiPrtFRM::EdBtnClick() {
    PnlDel.SetVisible(true);
}

void TConsiPrtFRM::DelBtnClick() {
    if (!Table1 || Table1->RecordCount() == 0)
        return;
    if (ui::AskYesNo("Сигурни ли сте, че желаете изтриване?") != ui::mrYes)
        return;
    // Removes the current record of the table, which is the row selected in the grid. This works
    // because SumLines puts the cursor back after its walk.
    Table1->Delete();
    SumLines();
}

// ---- Records and save --------------------------------------------------------------------

void TConsiPrtFRM::writeSM9750(data::DataSet& records) {
    // Records are numbered from 1 in the order they are appended: the header is 1, and two lines
    // become 2 and 3.
    std::int64_t no = 1;
    cdr::HeaderWriter h;
    h.SetSchDate(SchDate.Text()).SetSdel(Sdel.Text()).SetENDoc(ENDoc.Text());
    h.SetDocDate(MaskEditd.Text()).SetDueDate(SrokPL.Text()).SetNachPl(NachPl.Text());
    // Numbers are parsed and written again through DotFloatToStr, while dates, codes and names go
    // in as the text of their fields.
    h.SetValuta(edValuta.Text()).SetRateText(core::DotFloatToStr(AmountOf(edvalK.Text())));
    h.SetNDost(edID.Text()).SetDostName(edNm.Text()).SetDostCity(edCity.Text());
    h.SetDostAddr(edAddr.Text()).SetDostBank(edBank.Text()).SetDostBankAccount(edBankS.Text());
    h.SetDostVatNo(edDanN.Text()).SetDostBulstat(edBULStat.Text());
    // The totals come from the members, so SumLines must have run since the last change of the
    // lines; OkBtnClick calls it just before this method.
    h.SetSumText(core::DotFloatToStr(Sum)).SetDDSText(core::DotFloatToStr(DDS));
    h.SetSumDDSText(core::DotFloatToStr(SumDDS)).SetDescription(kProtocolText);
    records.AppendRecord({no++, h.TipRec(), h.Sud()});
    const std::string priceMask = common::CurrentSession().PriceMask;
    // Table1 must not be null here, which OkBtnClick checks first. Unlike SumLines, this walk
    // leaves the cursor at the end of the table.
    for (Table1->First(); !Table1->Eof(); Table1->Next()) {
        auto& l = *Table1;
        // A line with a blank or unreadable Sign counts as goods.
        const std::int64_t sign =
            core::TryStrToInt(core::Trim(FieldText(l, "Sign"))).value_or(cdr::kGoods);
        // A line of another kind is still recorded, with its sign and an empty body, so it keeps
        // its place and the numbering has no gap.
        if (sign != cdr::kGoods) {
            records.AppendRecord({no++, sign, std::string()});
            continue;
        }
        const auto plain = [&l](const char* name) {
            return core::DotFloatToStr(AmountOf(FieldText(l, name)));
        };
        // The book price goes through the unit-price mask before it is stored.
        const std::string price = core::DotFloatToStr(
            AmountOf(core::FormatFloat(priceMask, AmountOf(FieldText(l, "CenaSch")))));
        cdr::GoodsWriter w;
        w.SetSkld(FieldText(l, "Skld")).SetMat_Usl(FieldText(l, "Mat_Usl"));
        w.SetNoPart(FieldText(l, "NoPart")).SetMrka1(FieldText(l, "mrka1"));
        w.SetMrka2(FieldText(l, "mrka2")).SetKol1Text(plain("Kol1")).SetKol2Text(plain("Kol2"));
        w.SetEdCenaText(plain("edcena")).SetSumaText(plain("Suma")).SetDDSText(plain("DDS"));
        // If the session's mask keeps two decimals, for example, a book price of 1.234 is stored
        // as 1.23.
        w.SetCenaSchText(price);
        // The account comes first and its five analytic levels follow by position, so their order
        // in the list must not change. The path built from the _Pr columns below has the same
        // shape.
        w.SetSmetkaPath({FieldText(l, "Smetka"),
                         {FieldText(l, "An1"), FieldText(l, "An2"), FieldText(l, "An3"),
                          FieldText(l, "An4"), FieldText(l, "An5")}});
        w.SetSmetka_PrPath({FieldText(l, "Smetka_Pr"),
                            {FieldText(l, "An1_Pr"), FieldText(l, "An2_Pr"), FieldText(l, "An3_Pr"),
                             FieldText(l, "An4_Pr"), FieldText(l, "An5_Pr")}});
        records.AppendRecord({no++, w.TipRec(), w.Sud()});
    }
}

void TConsiPrtFRM::OkBtnClick() {
    // The save stops at the first failed check: no lines, then a bad number, then no accounting
    // date. These are tested here because the save button isn't among the controls that run
    // GlobalEnter.
    if (!Table1 || Table1->RecordCount() == 0) {
        ui::ShowPlainMessage("Няма въведени редове!");
        return;
    }
    // The number is checked again: a number the field would refuse is not saved.
    const std::string number = core::Trim(ENDoc.Text());
    if (number.empty() || ForbiddenProtocolNumber(number)) {
        ui::ShowPlainMessage("Липсва номер документ! \n\r или Невалиден тип на данните!"
                             "\n\rЗабранени символи: \"-\" и \" * \"");
        Focus(ENDoc);
        return;
    }
    // FieldDate gives no value when the text isn't a date. The value obtained here is the one
    // passed to the save below.
    const auto date = FieldDate(SchDate);
    if (!date) {
        ui::ShowPlainMessage(documents::kMissingAccountingDate);
        Focus(SchDate);
        return;
    }
    try {
        std::unique_ptr<data::MemTable> records;
        std::unique_ptr<data::MemoryStream> stream;
        // Without a record set nothing has been written yet, so the handler just ends and the
        // window keeps its lines.
        if (!data::CreateDocumentRecordSet(records, stream))
            return;
        // The order matters: the totals are refreshed, then written into the header record with
        // the lines, and the filled record set is handed over last.
        SumLines();
        writeSM9750(*records);
        documents::SaveDocumentAndReopen(*this, records, *stream, *date, kConsignmentReopen,
                                         kConsignmentMenuGroup);
    } catch (const std::exception& e) {
        // An error while the records are built or saved ends here as a message and doesn't leave
        // the click handler.
        ui::ShowMessageDialog(e.what(), ui::mtError, "PELVA '98", {ui::mbOK});
    }
}

void TConsiPrtFRM::btnStornoClick() {
    // Tag() is the document kind set in the constructor, so the call concerns documents of this
    // window's kind.
    documents::StornoDocument(Tag(), false, 0, 0, 0, 0, core::DateTime());
}

void RegisterConsignmentDeliveryWindow() {
    features::RegisterFeatureForm("TConsiPrtFRM",
                                  [](ui::Component* owner, features::FeatureCall&) -> ui::Form& {
                                      // Without an owner nobody else would delete the form, so it
                                      // is released from its smart pointer and lives until closing
                                      // frees it through OnClose. With an owner it opens as an MDI
                                      // child window.
                                      if (owner == nullptr)
                                          return *ui::MakeForm<TConsiPrtFRM>().release();
                                      TConsiPrtFRM& f = ui::CreateForm<TConsiPrtFRM>(*owner);
                                      f.SetFormStyle(ui::FormStyle::MDIChild);
                                      return f;
                                  });
}

} // namespace purchases
