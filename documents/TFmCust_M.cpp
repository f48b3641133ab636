// The base window of the sales-type documents.
#include "documents/TFmCust_M.h"

#include <cmath>

#include "common/CataloguePickLists.h"
#include "common/ClientSession.h"
#include "common/DateTexts.h"
#include "common/EditHelpers.h"
#include "common/FormatHelpers.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/NumberHelpers.h"
#include "common/PeriodCheck.h"
#include "common/ServerTableSource.h"
#include "common/SessionId.h"
#include "common/Settings.h"
#include "common/ShellHooks.h"
#include "common/TCalendar_Frm.h"
#include "common/TSearchFrm.h"
#include "documents/CustomerLookup.h"
#include "documents/DocumentDateCheck.h"
#include "documents/DocumentServices.h"
#include "documents/ProtocolQuantities.h"
#include "documents/SalesTotals.h"
#include "documents/TOverLimitFrm.h"
#include "documents/TypedWork.h"
#include "ledger/AccountLookups.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSetFilter.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/ReentryGuard.h"
#include "platform/ui/TDlgForm.h"
#include "platform/ui/UserInput.h"

namespace documents {

namespace {

// Runs the header, the line grid and the totals of a sales document window. FormCreate reads firm
// texts and settings, then borrows the structure of the in-memory table TempCDS, whose post and
// delete events lead to TempCDSAfterPost, where CalcSum rebuilds the totals and the credit limit
// is checked. Header codes are checked when their field is left, and choices from the pick lists
// end in the same exit handlers. The accounting date is shared state: the currency lock of a deal,
// the exchange rate and the document date check all read it. Refusals sent through ShowMessage788
// are collected in SLErr in silent mode.
constexpr const char* kEmptyDate = "__.__.____";
constexpr int kHeaderCodeLength = 20; // the longest code a header edit takes

using line_entry::Warn;

std::string Suffix() {
    return common::CurrentSession().LanguageSuffix;
}

std::string Mask(const std::string& mask, const char* fallback) {
    // A mask that is not configured arrives empty; the fallback keeps amounts and quantities from
    // being formatted with no pattern at all.
    return mask.empty() ? std::string(fallback) : mask;
}

using line_entry::AmountMask;

// The part of a #0-joined answer at index i ("" when missing).
std::string Part(const std::string& joined, std::size_t i) {
    // Skips i separators, then cuts up to the next one or to the end. For "1", a zero character
    // and "0", index 1 finds the separator at 1, moves start to 2 and returns "0"; index 2 finds
    // no second separator and returns an empty text.
    std::size_t start = 0;
    for (std::size_t k = 0; k < i; ++k) {
        start = joined.find('\0', start);
        if (start == std::string::npos)
            return {};
        ++start;
    }
    const auto end = joined.find('\0', start);
    return joined.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

bool TextAsBool(const std::string& s) {
    const std::string t = core::UpperCase(core::Trim(s));
    // Anything but these three spellings is false, an empty text included, so a part missing from
    // a joined answer reads as "no".
    return t == "TRUE" || t == "1" || t == "T";
}

} // namespace

TFmCust_M::TFmCust_M(ui::Component* owner, std::string name) : ui::Form(owner, std::move(name)) {
    // The controls are set up before the handlers are attached, so no property set in
    // BuildControls can run one of them.
    BuildControls();
    OnCreate = [this](ui::Component&) { FormCreate(); };
    OnShow = [this](ui::Component&) { FormShow(); };
    OnActivate = [this](ui::Component&) { FormActivate(); };
    OnClose = [this](ui::Component&, ui::CloseAction& action) { FormClose(action); };
    // The question on closing depends on lines alone; HasUnsavedChanges is wider and also counts
    // header fields the user typed. Both give way once saved_ is set.
    AskBeforeDroppingWork(
        *this, [this] { return !saved_ && LineCount() > 0; }, [this] { return ConfirmDrop(); });
    OnKeyPress = [this](ui::Component&, char32_t& key) { FormKeyPress(key); };
    edID.OnExit = [this](ui::Component& s) { edIDExit(&s); };
    edID.OnDblClick = [this](ui::Component&) { edIDDblClick(); };
    edID.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) { edIDKeyUp(key); };
    SchDate.OnExit = [this](ui::Component&) { SchDateExit(); };
    // One key handler serves the three date edits, so the sender is passed on and today's date
    // lands in the field being typed in.
    for (ui::MaskEdit* e : {&SchDate, &MaskEditd, &SrokPL})
        e->OnKeyPress = [this](ui::Component& s, char32_t& key) { SchDateKeyPress(s, key); };
    MaskEditd.OnExit = [this](ui::Component&) { MaskEditdExit(); };
    SrokPL.OnExit = [this](ui::Component&) { SrokPLExit(); };
    SpeedButton1.OnClick = [this](ui::Component&) { SpeedButton1Click(); };
    SpeedButton2.OnClick = [this](ui::Component&) { SpeedButton2Click(); };
    BtnSrok.OnClick = [this](ui::Component&) { BtnSrokClick(); };
    Sdel.OnExit = [this](ui::Component&) { SdelExit(); };
    Sdel.OnDblClick = [this](ui::Component&) { SdelDblClick(); };
    Sdel.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) { SdelKeyUp(key); };
    edValuta.OnExit = [this](ui::Component&) { edValutaExit(); };
    edValuta.OnDblClick = [this](ui::Component&) { edValutaDblClick(); };
    edValuta.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) { edValutaKeyUp(key); };
    LVal.OnExit = [this](ui::Component&) { LValExit(); };
    NachPl.OnExit = [this](ui::Component&) { NachPlExit(); };
    NachPl.OnDblClick = [this](ui::Component&) { NachPlDblClick(); };
    NachPl.OnKeyUp = [this](ui::Component& s, int& key, ui::ShiftState) { NachPlKeyUp(s, key); };
    edprice.OnExit = [this](ui::Component&) { edpriceExit(); };
    edprice.OnDblClick = [this](ui::Component&) { edpriceDblClick(); };
    edprice.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) { edpriceKeyUp(key); };
    ENDoc.OnKeyPress = [this](ui::Component&, char32_t& key) { ENDocKeyPress(key); };
    btnnew.OnClick = [this](ui::Component&) { btnnewClick(); };
    Button1.OnClick = [this](ui::Component&) { Button1Click(); };
    delBtn.OnClick = [this](ui::Component&) { delBtnClick(); };
    SearchBtn.OnClick = [this](ui::Component&) { SearchBtnClick(); };
    DBGrid1.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) { DBGrid1KeyUp(key); };
    Edit1.OnExit = [this](ui::Component&) { Edit1Exit(); };
    edit2.OnExit = [this](ui::Component&) { edit2Exit(); };
    Edit3.OnExit = [this](ui::Component&) { Edit3Exit(); };
    RazlikaSB.OnClick = [this](ui::Component&) { RazlikaSBClick(); };
    for (ui::Memo* m : {&DanOsnova, &StojnEx, &StojniDDSEx})
        m->OnExit = [this](ui::Component& s) { exexit(s); };
    DDSEx.OnExit = [this](ui::Component&) { DDSExExit(); };
    NoAutoSum.OnClick = [this](ui::Component&) { NoAutoSumClick(); };
    StojnEx.OnDblClick = [this](ui::Component&) { StojnExDblClick(); };
    DogovorSB.OnClick = [this](ui::Component&) { DogovorSBClick(); };
}

TFmCust_M::~TFmCust_M() {
    // The grid was given a plain pointer to the table, so it is detached here, before the members
    // are destroyed and the pointer goes stale.
    DBGrid1.SetDataSet(nullptr);
}

void TFmCust_M::BuildControls() {
    SetBounds(0, 0, 790, 540);
    // With key preview the form sees a key press before the focused control does; FormKeyPress
    // depends on that to move on with Enter from whichever field is active.
    SetKeyPreview(true);
    CustP.SetBounds(0, 0, 790, 112);
    Label1.SetCaption("Клиент");
    Label1.SetBounds(8, 8, 60, 16);
    edID.SetBounds(70, 4, 90, 22);
    edID.SetTag(101);
    edNm.SetBounds(166, 4, 300, 22);
    edCity.SetBounds(472, 4, 140, 22);
    edAddr.SetBounds(70, 30, 396, 22);
    edPhon.SetBounds(472, 30, 140, 22);
    edBank.SetBounds(70, 56, 200, 22);
    edBankS.SetBounds(276, 56, 190, 22);
    Label2.SetCaption("Представл. от:");
    Label2.SetBounds(472, 58, 100, 16);
    edMOL.SetBounds(576, 56, 200, 22);
    Label3.SetCaption("Получил");
    Label3.SetBounds(8, 86, 60, 16);
    edpolu.SetBounds(70, 82, 160, 22);
    edpoluPass.SetBounds(236, 82, 90, 22);
    edpoluAddr.SetBounds(332, 82, 134, 22);
    Label4.SetCaption("ЕГН");
    Label4.SetBounds(472, 86, 30, 16);
    edPoluEGN.SetBounds(506, 82, 100, 22);
    Label5.SetCaption("Данъчен №");
    Label5.SetBounds(618, 8, 70, 16);
    edDanN.SetBounds(618, 30, 160, 22);
    Label6.SetCaption("БУЛСТАТ");
    Label6.SetBounds(618, 86, 60, 16);
    edBULStat.SetBounds(680, 82, 100, 22);

    const struct {
        ui::Label& L;
        const char* Text;
        ui::Edit& E;
        int Left, Top, Width;
    } header[] = {
        {Label7, "№ документ", ENDoc, 8, 118, 100},
        {Label8, "Счетоводна дата", SchDate, 120, 118, 90},
        {Label9, "Дата ", MaskEditd, 240, 118, 90},
        {Label10, "Срок за плащане", SrokPL, 360, 118, 90},
        {Label11, "Вид сделка", Sdel, 8, 160, 40},
        {Label12, "Вид валута", edValuta, 200, 160, 40},
        {Label14, "Валутен курс", LVal, 400, 160, 80},
        {Label15, "Начин на плащане", NachPl, 8, 200, 40},
        {Label16, "Вид цена", edprice, 200, 200, 40},
    };
    // Tags continue from the 101 of edID in the order of the table: ENDoc gets 102, SchDate 103
    // and edprice, the ninth row, 110. Reordering or inserting a row renumbers the fields after
    // it.
    int tag = 102;
    for (const auto& h : header) {
        h.L.SetCaption(h.Text);
        h.L.SetBounds(h.Left, h.Top, 110, 16);
        h.E.SetBounds(h.Left, h.Top + 16, h.Width, 22);
        h.E.SetTag(tag++);
    }
    for (ui::MaskEdit* e : {&SchDate, &MaskEditd, &SrokPL})
        e->SetEditMask("!99/99/9999;0;_");
    SpeedButton1.SetBounds(212, 134, 22, 22);
    SpeedButton2.SetBounds(332, 134, 22, 22);
    BtnSrok.SetBounds(452, 134, 22, 22);
    SdelL.SetBounds(52, 180, 140, 16);
    ValutaL.SetBounds(244, 180, 150, 16);
    NachPlL.SetBounds(52, 220, 140, 16);
    PriceL.SetBounds(244, 220, 150, 16);
    DogovorSB.SetCaption("По договор №");
    DogovorSB.SetBounds(500, 196, 110, 25);
    NDogovor.SetCaption("0");
    NDogovor.SetBounds(616, 200, 80, 16);

    DBGrid1.SetBounds(0, 244, 790, 180);
    DBGrid1.SetReadOnly(true);
    DBGrid1.SetColumns({{"Skld", "Склад", 50},
                        {"Mat_Usl", "Код", 80},
                        {"Text", "Наименование", 220},
                        {"Mrka1T", "Мярка", 50},
                        {"Kol1", "Количество", 70},
                        {"EdCena", "Ед. цена", 70},
                        {"Suma", "Стойност без ДДС", 80},
                        {"DDS", "ДДС", 60},
                        {"SumaDDS", "Стойност с ДДС", 80}});

    const struct {
        ui::Button& B;
        const char* Text;
    } buttons[] = {{btnnew, "Въвеждане"},  {EdBtn, "Корекция"},    {delBtn, "Изтриване"},
                   {SearchBtn, "Търсене"}, {btnStorno, "Сторно!"}, {OkBtn, "Запис"},
                   {Button1, "Изход"}};
    // Buttons stand 106 apart, 100 wide with a gap of 6. The seventh starts at 4 + 6 * 106 = 640
    // and ends at 740, still inside the 790 of the form.
    int left = 4;
    for (const auto& b : buttons) {
        b.B.SetCaption(b.Text);
        b.B.SetBounds(left, 430, 100, 27);
        left += 106;
    }
    btnStorno.SetHint("Сторниране на документ");
    Button1.SetCancel(true);

    Panel3.SetBounds(0, 462, 790, 28);
    Label13.SetCaption("Общо:");
    Label13.SetBounds(300, 6, 40, 16);
    // The totals are memos made to behave like single-line edits: Return adds no line and long
    // text does not wrap.
    for (ui::Memo* m : {&Edit1, &edit2, &Edit3, &StojnEx, &DDSEx, &StojniDDSEx, &DanOsnova}) {
        m->SetWantReturns(false);
        m->SetWordWrap(false);
        m->SetMaxLength(500);
    }
    SumKol.SetCaption("Общо кол-во:");
    SumKol.SetBounds(4, 6, 140, 16);
    RCnt.SetCaption("Бр.Редове");
    RCnt.SetBounds(150, 6, 80, 16);
    DefRow.SetCaption("Тек.Ред:");
    DefRow.SetBounds(230, 6, 70, 16);
    RazlikaSB.SetCaption("Разлика");
    RazlikaSB.SetBounds(240, 28, 56, 20);
    Label29.SetCaption("По фактура:");
    Label29.SetBounds(240, 30, 70, 16);
    NoAutoSum.SetHint("Фактура с различна данъчна основа съгласно ЗДДС.");
    NoAutoSum.SetBounds(324, 30, 16, 16);
    DanOsnova.SetVisible(false);
    DanOsnova.SetBounds(344, 28, 100, 20);

    ExtPanDiscount.SetBounds(0, 490, 790, 24);
    ExtPanDiscount.SetVisible(false);
    PayOts.SetCaption("Отстъпка за плащане в брой (2%):");
    PayOts.SetBounds(4, 4, 250, 16);
    RowOts.SetCaption("Отстъпка за бр. редове:");
    RowOts.SetBounds(260, 4, 250, 16);
    ValOts.SetCaption("Отстъпка за оборот:");
    ValOts.SetBounds(516, 4, 250, 16);

    for (ui::Edit* e : {&edID, &Sdel, &edValuta, &NachPl, &edprice, &ENDoc})
        e->SetMaxLength(kHeaderCodeLength);
    LVal.SetMaxLength(15);
}

// ---- Creation and life ---------------------------------------------------------------------

void TFmCust_M::FormCreate() {
    auto& session = common::CurrentSession();
    common::NewSessionId("", FKSession);
    Dost_bank = common::FirmText("f_banka");
    Dost_bankA = common::FirmText("f_bkodsm");
    Dost_Mol = common::FirmText("fboss_text");
    DDSBank = common::FirmText("fddsbank");
    DDSSM = common::FirmText("fddssm");

    SelectedCustID.clear();
    PodID.clear();
    AutoUpdateDocDates = common::ReadBoolSetting(1, 703, 800, 31);
    VuskelFL = common::ReadBoolSetting(1, 390, 3912, 122);
    // The stored setting has the opposite sense of the flag: switched on, it turns the hiding off.
    HideSrednaCenaZaStoki = !common::ReadBoolSetting(1, 703, 788, 999);
    if (common::ReadBoolSetting(1, 703, 789, 3011)) {
        const double len = core::ParseAmountDef(common::GetNastr(1, 703, 789, 3012), 0);
        // Only a length above 0 and up to kHeaderCodeLength is taken. An unreadable setting is
        // read as 0, and it, like a value such as 25, leaves the limit of 20 set in BuildControls.
        if (len > 0 && len <= kHeaderCodeLength)
            edID.SetMaxLength(static_cast<int>(len));
    }

    LoopString = session.FirmText("f_text");
    Sum = DDS = SumDDS = core::Currency();
    RazlikaFlag = false;
    // At this height the second row of totals, placed at top 28, lies below the visible part of
    // the panel. GetRazliki brings it into view by raising the height to 50.
    Panel3.SetHeight(28);
    for (ui::Memo* m : {&StojnEx, &DDSEx, &StojniDDSEx})
        m->SetEnabled(false);
    Edit1.SetBounds(340, 4, 100, 20);
    edit2.SetBounds(444, 4, 100, 20);
    Edit3.SetBounds(548, 4, 100, 20);
    StojnEx.SetBounds(340, 28, 100, 20);
    DDSEx.SetBounds(444, 28, 100, 20);
    StojniDDSEx.SetBounds(548, 28, 100, 20);
    for (ui::Memo* m : {&Edit1, &edit2, &Edit3})
        m->SetEnabled(false);

    BorrowLines();
}

void TFmCust_M::BorrowLines() {
    std::unique_ptr<data::MemTable> lines;
    // A refused call and a missing result are treated alike. The window then stays open without a
    // table, LineCount gives 0, and code that uses TempCDS has to test the pointer or the count
    // first.
    if (!common::BorrowLineStructure(lines, "W789") || !lines) {
        ui::ShowPlainMessage("Borrow error");
        TempCDS.reset();
        DBGrid1.SetDataSet(nullptr);
        return;
    }
    TempCDS = std::move(lines);
    TempCDS->Name = "TempCDS";
    TempCDS->SetIndexName("SignIDX");
    auto& session = common::CurrentSession();
    const std::string qty = Mask(session.QuantityMask, "#,##0.000");
    const std::string price = Mask(session.PriceMask, "#,##0.00");
    // Formats are listed per field and then copied to the grid columns whose names match
    // regardless of case, so "Sumadds" here reaches the column "SumaDDS". A field with no column,
    // such as Kol2, is simply not matched.
    DisplayMasks = {{"Kol1", qty},
                    {"Kol2", qty},
                    {"EdCena", price},
                    {"Suma", AmountMask()},
                    {"DanOsnova", AmountMask()},
                    {"DDS", AmountMask()},
                    {"Sumadds", AmountMask()},
                    {"OtsStoinost", AmountMask()}};
    std::vector<ui::DBGridColumn> columns = DBGrid1.Columns();
    for (ui::DBGridColumn& c : columns)
        for (const auto& [field, mask] : DisplayMasks)
            if (core::SameText(c.FieldName, field))
                c.DisplayFormat = mask;
    DBGrid1.SetColumns(std::move(columns));
    // While lineEventsOff_ is set, posts and deletions leave the totals, the row count and the
    // credit check alone, so code that changes lines under it must refresh them itself.
    // BeforeDelete and AfterScroll below are not held back by the flag.
    TempCDS->AfterPost = [this](data::DataSet&) {
        if (!lineEventsOff_)
            TempCDSAfterPost();
    };
    TempCDS->AfterDelete = [this](data::DataSet&) {
        if (!lineEventsOff_)
            TempCDSAfterPost();
    };
    TempCDS->BeforeDelete = [this](data::DataSet&) { TempCDSBeforeDelete(); };
    TempCDS->AfterScroll = [this](data::DataSet&) { TempCDSAfterScroll(); };
    // The grid is connected last, when the index, the formats and the events are already in place.
    DBGrid1.SetDataSet(TempCDS.get());
}

void TFmCust_M::FormShow() {
    auto& session = common::CurrentSession();
    if (common::ReadBoolSetting(1, 703, 800, 14)) {
        session.CustomerDisplayFlag = true;
        // A failing customer display only gives a message; the document window still opens and can
        // be used.
        try {
            CustomerDisplayText(true, "ДОБРЕ ДОШЛИ!");
            CustomerDisplayDateTime();
        } catch (const std::exception&) {
            Warn("Грешка при инициализация !");
        }
    }
    // The tag is read when the window is shown, so a value assigned after creation still counts.
    NEkrDoc = Tag();
    // The position comes from the delete button's present bounds, so the search button follows if
    // that button was moved after BuildControls.
    SearchBtn.SetBounds(delBtn.Left() + delBtn.Width() + 6, delBtn.Top(), SearchBtn.Width(),
                        SearchBtn.Height());
    SearchBtn.SetVisible(true);
    SumKol.SetCaption("");
}

void TFmCust_M::FormActivate() {
    common::ResetSessionClock();
}

bool TFmCust_M::HasUnsavedChanges() const {
    // A header filled in by the user counts as work even before the first line is entered.
    return !saved_ && (LineCount() > 0 || ui::UserEdited(*this));
}

void TFmCust_M::CloseAfterSave() {
    // The flag must be set before Close, because the question registered in the constructor is
    // asked while saved_ is false and the document has lines.
    saved_ = true;
    ForgetTypedWork();
    Close();
}

bool TFmCust_M::ConfirmDrop() {
    return ui::AskYesNo("Сигурни ли сте, че желаете изход?") == ui::mrYes;
}

void TFmCust_M::FormClose(ui::CloseAction& action) {
    if (common::CurrentSession().CustomerDisplayFlag) {
        try {
            CustomerDisplayText(true, "ДОБРЕ ДОШЛИ!");
            CustomerDisplayText(false, LoopString);
        } catch (const std::exception&) {
            // the display's errors are not the document's
        }
    }
    // Free asks for the form to be destroyed once it has closed, so a pointer to it must not be
    // used afterwards.
    action = ui::CloseAction::Free;
}

void TFmCust_M::FormKeyPress(char32_t& key) {
    common::EnterAsTab(*this, key);
}

int TFmCust_M::LineCount() const {
    // No table and a closed table both give 0, so callers need no test of their own, and a result
    // above 0 also proves that TempCDS exists.
    return TempCDS && TempCDS->Active() ? TempCDS->RecordCount() : 0;
}

TFmCust_M::MissingCustomerField TFmCust_M::FirstMissingCustomerField(bool withVatNumber) {
    // The order of the table decides which gap is named first when several fields are empty. A
    // null field is skipped by the loop, which is how the VAT number drops out when withVatNumber
    // is false. Texts of blanks alone count as missing.
    const MissingCustomerField fields[] = {
        {&edID, "Липсва код на клиента!", false},
        {&edNm, "Липсва наименование на клиента!", false},
        {&edCity, "Липсва населено място!", false},
        {&edAddr, "Липсва адрес на клиента!", false},
        {withVatNumber ? &edDanN : nullptr, "Липсва данъчен номер!", false},
        {&edBULStat, "Липсва БУЛСТАТ!", true},
        {&edMOL, "Липсва МОЛ!", true},
        {&edpolu, "Липсва получател!", true},
        {&edpoluPass, "Липсват данни за паспорт на получател!", true}};
    for (const auto& f : fields)
        if (f.Field && core::Trim(f.Field->Text()).empty())
            return f;
    return {};
}

void TFmCust_M::ShowMessage788(const std::string& S) {
    if (SilentMode)
        SLErr.Add(S);
    else
        Warn(S);
}

void TFmCust_M::ReportOrCollect(const std::string& S) {
    if (!SilentMode) {
        Warn(S);
        return;
    }
    // Unlike ShowMessage788, this keeps one copy of each text and inserts it in order. With "A"
    // and "C" in the list, "B" passes "A", stops at "C" and goes in at index 1. The list stays
    // sorted only if it was sorted before, since ShowMessage788 appends at the end.
    if (SLErr.IndexOf(S) >= 0)
        return;
    int at = 0;
    while (at < SLErr.Count() && SLErr[at] < S)
        ++at;
    SLErr.Insert(at, S);
}

std::string TFmCust_M::CurrencyMask() const {
    // The mask follows the currency code now in the header, so the totals change format as soon as
    // CalcSum runs after a change of currency.
    std::string mask;
    common::AmountMaskForCurrency(core::Trim(edValuta.Text()), mask);
    return Mask(mask, "#,##0.00");
}

bool TFmCust_M::DateEmpty(const ui::MaskEdit& edit) {
    // An untouched date field may give its underscores instead of an empty text. Without this test
    // it would be handled as a date typed wrongly, not as one left out.
    const std::string t = core::Trim(edit.Text());
    return t.empty() || t == kEmptyDate || t == "  .  .    ";
}

void TFmCust_M::TakeChoice(const std::string& choice, ui::Edit& field, ui::Label* name,
                           const std::function<void()>& exit) {
    // An empty choice means nothing was picked: the field keeps its text, and the name is blanked
    // only if the caller passed a label.
    if (choice.empty()) {
        if (name != nullptr)
            name->SetCaption("");
        return;
    }
    field.SetText(choice);
    // Setting the text does not check it, so the exit handler is run by hand and a picked code
    // goes through the same lookup as a typed one.
    exit();
}

bool TFmCust_M::TakeCatalogueCode(ui::Edit& field, ui::Label& name, const char* table,
                                  const char* unknownText,
                                  const std::function<void(const std::string&)>& say,
                                  const std::function<void(ui::Control&)>& focus) {
    const std::string code = core::Trim(field.Text());
    if (code.empty()) {
        name.SetCaption("");
        return false;
    }
    std::string text;
    if (!common::KartNoToName("FBDATA", table, "Text" + Suffix(), code, text, true)) {
        say(unknownText);
        // The unknown code is cleared before the focus returns, so leaving the field again meets
        // the empty case above and does not repeat the refusal.
        field.Clear();
        name.SetCaption("");
        focus(field);
        return false;
    }
    name.SetCaption(text);
    return true;
}

bool TFmCust_M::TakeF10(int& key) {
    if (key != ui::VK_F10)
        return false;
    // A key set to 0 counts as used up, so F10 opens the list and is not handled a second time
    // further on.
    key = 0;
    return true;
}

bool TFmCust_M::DateOf(const ui::MaskEdit& edit, double& date) {
    if (DateEmpty(edit))
        return false;
    // The result is written only on success. Empty and unreadable dates both give false, so a
    // caller that must tell them apart has to ask DateEmpty first, as MaskEditdExit does.
    const auto d = core::TryStrToDate(core::Trim(edit.Text()));
    if (!d)
        return false;
    date = d->value;
    return true;
}

// ---- Customer ----------------------------------------------------------------------------

void TFmCust_M::ClearCustomerFields(const std::vector<ui::Edit*>& fields) {
    for (ui::Edit* e : fields)
        e->Clear();
    edID.SetFocus();
}

void TFmCust_M::edIDExit(ui::Component* Sender) {
    // Clearing the customer puts the focus back on edID, and a message may take it away; either
    // can raise this exit again while it is still running. The nested call ends here.
    const ui::ReentryGuard running(inCustomerExit_);
    if (running.Again())
        return;
    const std::string number = core::Trim(edID.Text());
    if (number.empty()) {
        ClearCustomerFields({&edID, &edNm, &edCity, &edAddr, &edPhon, &edBank, &edBankS, &edMOL,
                             &edpolu, &edpoluPass, &edpoluAddr, &edPoluEGN, &edDanN, &edBULStat});
        ShowMessage788("Попълнете полето: Клиент");
        return;
    }
    // Number 0 skips the card lookup, so whatever stands in the other customer fields is kept as
    // typed.
    if (number == "0")
        return;
    if (!FindCustomerCard(number, CustMemTB)) {
        ShowMessage788(number + " Липсва в картотеката на контрагентите!");
        ClearCustomerFields({&edID, &edNm, &edCity, &edAddr, &edBank, &edBankS, &edMOL, &edDanN,
                             &edBULStat, &edpolu});
        return;
    }
    auto& c = *CustMemTB;
    // A column absent from the card gives an empty text, so the field concerned is emptied and the
    // loading goes on.
    auto text = [&c](const std::string& field) {
        const auto* f = c.FindField(field);
        return f ? f->AsString() : std::string();
    };
    edID.SetText(text("id"));
    edNm.SetText(text("text" + Suffix()));
    edCity.SetText(text("Sity"));
    edAddr.SetText(text("Addr"));
    edPhon.SetText(text("telefon"));
    edBank.SetText(text("banka"));
    edBankS.SetText(text("bankCode"));
    edMOL.SetText(text("Molfakt"));
    edpolu.SetText(text("Polfakt"));
    edDanN.SetText(text("DanN"));
    edBULStat.SetText(text("BulStat"));
    edpoluAddr.SetText(text("PolfaktAddr"));
    edpoluPass.SetText(text("PolfaktPass"));
    edPoluEGN.SetText(text("PolfaktEgn"));
    // A null sender marks a call from code, as after the choice of a branch in edIDKeyUp; the
    // focus then stays where it is.
    if (Sender)
        SchDate.SetFocus();
    // The deal type is proposed from the customer's country. It is worked out further only with a
    // readable accounting date, because TakeDealRow decides the currency lock by that date;
    // without one, the VAT flag and the deal name wait until Sdel itself is left.
    Sdel.SetText(DealTypeForCountry(text("Strana")));
    double date = 0;
    if (DateOf(SchDate, date))
        SdelExit();
}

void TFmCust_M::edIDDblClick() {
    std::string res;
    common::ShowCustomerHelp(edID, "", res);
    if (res.empty())
        return;
    // This only writes the number. The card is loaded by edIDExit, which runs when the focus moves
    // on from edID to the accounting date.
    edID.SetText(res);
    if (!core::Trim(res).empty())
        SchDate.SetFocus();
}

void TFmCust_M::edIDKeyUp(int& key) {
    if (TakeF10(key)) {
        edIDDblClick();
        return;
    }
    // The branch list is filtered by customer, so F9 does nothing until a number has been entered.
    if (key != ui::VK_F9 || core::Trim(edID.Text()).empty())
        return;
    key = 0;
    std::string extra, res;
    // The branch card has no fax column, so the list shows none. The customer number goes into
    // the filter as a literal of the pick list's own filter language, never into SQL text.
    common::ShowHelpListEx(
        "", "FBDATA", "Podelenia", "ID", "Text_text,CUID,Text_Text_1,BULSTAT,City,Addr,MOL,Tel",
        "(CuId=" + data::FilterLiteral(core::Trim(edID.Text())) + ")",
        "CUID;ID;City;Addr;Tel;Banka;BSmetka;BULSTAT;Mol;FMol;FAddr;LK;EGN", extra, 0, 0, 0,
        "Поделения", -1, -1, -1, -1, true,
        "Поделение №#150@Наименование на поделението#300@Контрагент №#100@Конртагент "
        "Име#200@БУЛСТАТ#50@Град#100@Адрес#150@МОЛ#100@Телефон#100",
        "", "Klienty", "ID", false, "ID", "CUID", nullptr, res);
    if (res.empty())
        return;
    // The tokens count from 0: 0 the customer, 1 the branch, then the branch's own data.
    std::vector<std::string> tokens = core::Split(extra, ';');
    if (tokens.size() > 1)
        PodID = tokens[1];
    // The customer's own card is loaded first and the branch data is laid over it. In the opposite
    // order the card would overwrite the branch.
    edIDExit(nullptr);
    // An empty or missing token leaves the value from the card, so a branch that records only a
    // city changes only the city.
    auto take = [&tokens](std::size_t position, ui::Edit& e) {
        if (tokens.size() > position && !tokens[position].empty())
            e.SetText(tokens[position]);
    };
    // With VuskelFL set, the branch's city goes to the recipient's address and edCity keeps the
    // customer's own. Token 10 is taken later and replaces that address if it is filled.
    take(2, VuskelFL ? edpoluAddr : edCity);
    take(3, edAddr);
    take(4, edPhon);
    take(5, edBank);
    take(6, edBankS);
    take(7, edBULStat);
    take(8, edMOL);
    take(9, edpolu);
    take(10, edpoluAddr);
    take(11, edpoluPass);
    take(12, edPoluEGN);
}

// ---- Dates -------------------------------------------------------------------------------

void TFmCust_M::SchDateExit() {
    if (DateEmpty(SchDate))
        return;
    int period = 0;
    // Period changes only after the date has passed the check. A refused date is cleared and
    // Period keeps the last accepted value.
    if (!common::CheckAccountingPeriod(core::Trim(SchDate.Text()), period,
                                       common::ReadBoolSetting(4, 802, 880, 501))) {
        SchDate.Clear();
        SchDate.SetFocus();
        return;
    }
    Period = period;
}

void TFmCust_M::SchDateKeyPress(ui::Component& Sender, char32_t& key) {
    if (key != U'+')
        return;
    // The plus sign is consumed so that it never reaches the date mask as a character.
    key = 0;
    if (auto* e = dynamic_cast<ui::Edit*>(&Sender)) {
        std::string today;
        common::FormatDateDMY(core::Date(), today);
        e->SetText(today);
    }
    // An Enter is imitated so that "+" both fills in today's date and moves to the next field;
    // leaving the field then runs its usual exit check.
    char32_t tab = U'\r';
    common::EnterAsTab(*this, tab);
}

void TFmCust_M::MaskEditdExit() {
    // The message and the focus changes below can raise this exit again before it has finished;
    // the guard lets only the outer run act.
    const ui::ReentryGuard running(inDateExit_);
    if (running.Again())
        return;
    if (DateEmpty(MaskEditd))
        return;
    double doc = 0;
    // Text that is present but is no date is cleared without a message, and the user is kept in
    // the field.
    if (!DateOf(MaskEditd, doc)) {
        MaskEditd.Clear();
        MaskEditd.SetFocus();
        return;
    }
    double sch = 0;
    // An empty accounting date and an unreadable one are both passed on as nullopt, so no made-up
    // date enters the comparison.
    const std::optional<core::DateTime> accounting =
        DateOf(SchDate, sch) ? std::optional(core::DateTime(sch)) : std::nullopt;
    if (const std::string refusal = CheckDocumentDate(core::DateTime(doc), accounting);
        !refusal.empty()) {
        ui::ShowPlainMessage(refusal);
        MaskEditd.Clear();
        MaskEditd.SetFocus();
        return;
    }
    const auto due = DueDateFor(core::DateTime(doc), KLSrokPL, common::GetNastr(1, 703, 789, 739));
    // With no term to apply, the due date already in the field is left alone. Otherwise it is
    // replaced, even if it was typed by hand.
    if (!due)
        return;
    std::string text;
    common::FormatDateDMY(*due, text);
    SrokPL.SetText(text);
    SrokPL.SetFocus();
}

void TFmCust_M::SrokPLExit() {
    if (DateEmpty(SrokPL))
        return;
    double due = 0;
    if (!DateOf(SrokPL, due)) {
        SrokPL.Clear();
        SrokPL.SetFocus();
        return;
    }
    double doc = 0;
    // Only a due date earlier than the document date is refused: with a document of the 12th, the
    // 11th is cleared and the 12th is accepted. Without a readable document date there is nothing
    // to compare and the due date stands.
    if (DateOf(MaskEditd, doc) && due < doc) {
        ShowMessage788("Некоректно въведен срок за плащане!");
        SrokPL.Clear();
        SrokPL.SetFocus();
    }
}

void TFmCust_M::SpeedButton1Click() {
    // The picker sets the date from code, so the exit check is called here directly. The other two
    // calendar buttons work the same way, each with its own field's handler.
    if (common::PickDate(SchDate))
        SchDateExit();
}

void TFmCust_M::SpeedButton2Click() {
    if (common::PickDate(MaskEditd))
        MaskEditdExit();
}

void TFmCust_M::BtnSrokClick() {
    if (common::PickDate(SrokPL))
        SrokPLExit();
}

// ---- Deal type, currency, payment way, price list ------------------------------------------

void TFmCust_M::SdelExit() {
    const std::string code = core::Trim(Sdel.Text());
    // The integer test protects StrToInt below. A code that is not a whole number is dropped
    // silently, like an empty one, while a number not in the table gets a message.
    if (code.empty() || !core::IsValidInteger(code)) {
        Sdel.Clear();
        SdelL.SetCaption("");
        return;
    }
    std::string deal;
    // The fields come back joined in the order asked for, so TakeDealRow reads DDS as part 0 and
    // Valuta as part 1. Changing this list means changing those indexes.
    if (!common::KartArrayNoToName("FBDATA", "Sdelki_fakt", "DDS,Valuta",
                                   {common::KeyValue::Int(core::StrToInt(code))}, deal, 0)) {
        ShowMessage788("Липсва такъв вид продажба!");
        Sdel.Clear();
        SdelL.SetCaption("");
        return;
    }
    TakeDealRow(code, deal);
}

void TFmCust_M::TakeDealRow(const std::string& deal, const std::string& row) {
    Fl_DDS = TextAsBool(Part(row, 0));
    const bool currencyAllowed = TextAsBool(Part(row, 1));
    std::string name;
    common::KartNoToName("FBDATA", "DDS_SDELKI", "SDELKA" + Suffix(), deal, name, true);
    SdelL.SetCaption(name);
    // A deal other than 1 that allows a currency leaves both fields open whatever the date. Deal
    // 1, or a row without that permission, goes on to the date test below.
    if (deal != "1" && currencyAllowed) {
        edValuta.SetEnabled(true);
        LVal.SetEnabled(true);
        return;
    }
    double sch = 0;
    // An accounting date of 31.12.2006 forces the session's currency and locks both fields;
    // 01.01.2007 or no readable date leaves them open and the currency as it was.
    if (DateOf(SchDate, sch) && sch < core::EncodeDate(2007, 1, 1).value) {
        edValuta.SetText(common::CurrentSession().Nastr_4_802_700_5);
        edValuta.SetEnabled(false);
        LVal.SetEnabled(false);
        // The currency was set by code, so its exit handler is called to load the matching name
        // and rate.
        edValutaExit();
    } else {
        edValuta.SetEnabled(true);
        LVal.SetEnabled(true);
    }
}

void TFmCust_M::SdelDblClick() {
    std::string res;
    common::ShowHelpList(Sdel.Text(), "FBDATA", "DDS_SDELKI", "SDID", "SDELKA" + Suffix(), "", "",
                         "", 4, 702, 874, "874. Сделки по ЗДДС", "", 0, res);
    TakeChoice(res, Sdel, &SdelL, [this] { SdelExit(); });
}

void TFmCust_M::SdelKeyUp(int& key) {
    if (TakeF10(key))
        SdelDblClick();
}

void TFmCust_M::edValutaExit() {
    const std::string code = core::Trim(edValuta.Text());
    if (code.empty()) {
        ValutaL.SetCaption("");
        LVal.Clear();
        return;
    }
    std::string name;
    // The integer test stands first, so a code that is not a number never reaches the lookup.
    if (!core::IsValidInteger(code) ||
        !common::KartNoToName("FBDATA", "Wid_Valuta", "Text" + Suffix(), code, name, true)) {
        ShowMessage788("Липсва вид валута!");
        edValuta.Clear();
        ValutaL.SetCaption("");
        LVal.Clear();
        edValuta.SetFocus();
        // The field has just been cleared, so the flag is what remains of the refusal. It is reset
        // when a later code is accepted; leaving the field empty returns earlier and does not
        // touch it.
        CurrencyRefused = true;
        return;
    }
    CurrencyRefused = false;
    ValutaL.SetCaption(name);
    double sch = 0, rate = 1;
    // The rate is taken for the accounting date, or for today if there is none. It starts at 1 in
    // case the call sets nothing. Each time a valid currency code is left, the rate replaces one
    // typed by hand in LVal.
    ledger::GetCurrencyRate(code, rate, DateOf(SchDate, sch) ? core::DateTime(sch) : core::Date());
    LVal.SetText(core::FormatFloat(Mask(common::CurrentSession().RateMask, "#,##0.00000"), rate));
}

void TFmCust_M::edValutaDblClick() {
    std::string res;
    common::ShowHelpList(edValuta.Text(), "FBDATA", "Wid_Valuta", "id",
                         "Text" + Suffix() + ",SText", "", "", "", 4, 702, 711, "711. Вид валута",
                         "Валута Код#60@Наименование#200@Съкращение#60", 0, res);
    TakeChoice(res, edValuta, nullptr, [this] { edValutaExit(); });
}

void TFmCust_M::edValutaKeyUp(int& key) {
    if (TakeF10(key))
        edValutaDblClick();
}

void TFmCust_M::LValExit() {
    const std::string text = core::Trim(LVal.Text());
    if (text.empty())
        return;
    const double rate = core::ParseAmount(text);
    // kNotANumber is compared with ==, so it is an ordinary marker value; isfinite is still needed
    // to catch infinity and a true NaN.
    if (rate == core::kNotANumber || !std::isfinite(rate)) {
        LVal.Clear();
        LVal.SetFocus();
        return;
    }
    // The rate is written back in the mask's precision and later parsed from this text, so further
    // decimals are lost: under the fallback mask 1.9558304 becomes 1.95583.
    LVal.SetText(core::FormatFloat(Mask(common::CurrentSession().RateMask, "#,##0.00000"), rate));
}

void TFmCust_M::NachPlExit() {
    // The result can be ignored, because a refused code has already been cleared and the focus put
    // back on the field.
    TakeCatalogueCode(
        NachPl, NachPlL, "NachPl", "Липсва начин на плащане!",
        [this](const std::string& text) { ShowMessage788(text); },
        [](ui::Control& c) { c.SetFocus(); });
}

void TFmCust_M::NachPlDblClick() {
    std::string res;
    common::ShowHelpList(NachPl.Text(), "FBDATA", "nachPl", "id", "Text" + Suffix(), "", "", "", 4,
                         702, 781, "781. Начин на плащане", "Означение#70@Наименование#500", 0,
                         res);
    TakeChoice(res, NachPl, nullptr, [this] { NachPlExit(); });
}

void TFmCust_M::NachPlKeyUp(ui::Component& Sender, int& key) {
    if (!TakeF10(key))
        return;
    // The sender's own double-click handler is called instead of NachPlDblClick, so this key
    // handler also suits another control that has a list of its own.
    if (auto* c = dynamic_cast<ui::Control*>(&Sender); c && c->OnDblClick)
        c->OnDblClick(*c);
}

void TFmCust_M::edpriceExit() {
    TakeCatalogueCode(
        edprice, PriceL, "Prices", "Липсва такъв вид цена!",
        [this](const std::string& text) { ShowMessage788(text); },
        [](ui::Control& c) { c.SetFocus(); });
}

void TFmCust_M::edpriceDblClick() {
    std::string res;
    common::ShowHelpList(edprice.Text(), "FBDATA", "Prices", "id", "Text" + Suffix() + ",val", "",
                         "", "", 4, 702, 793, "793. Вид цена",
                         "Ц. Листа#80@Наименование#200@Валута#60", 0, res);
    TakeChoice(res, edprice, nullptr, [this] { edpriceExit(); });
}

void TFmCust_M::edpriceKeyUp(int& key) {
    if (TakeF10(key))
        edpriceDblClick();
}

void TFmCust_M::ENDocKeyPress(char32_t& key) {
    common::SanitizeCodeKey(key);
}

// ---- Lines -------------------------------------------------------------------------------

void TFmCust_M::btnnewClick() {
    // The caption "0" set in BuildControls stands for no contract chosen. With the setting on, the
    // contract is asked for before the line; after the first line is posted TempCDSAfterPost
    // disables DogovorSB, and the question no longer comes up.
    if (common::CurrentSession().Nastr_4_802_880_800 && NDogovor.Caption() == "0" &&
        DogovorSB.Enabled())
        DogovorSBClick();
}

void TFmCust_M::DogovorSBClick() {
    const std::string contract = PickContract();
    // The contract is kept in the session, in ContractNom and in the caption. They must change
    // together, because btnnewClick decides by the caption alone.
    common::CurrentSession().CurrentContract = contract;
    ContractNom = contract;
    NDogovor.SetCaption(contract);
}

void TFmCust_M::Button1Click() {
    Close();
}

void TFmCust_M::delBtnClick() {
    if (LineCount() == 0) {
        Warn("Няма данни за изтриване!");
        return;
    }
    if (ui::AskYesNo("Сигурни ли сте, че желаете изтриване?") != ui::mrYes)
        return;
    // ForProt reads the key and the quantity from the current line, so the return has to be made
    // before Delete removes that line.
    if (TempCDS->FieldByName("Sign").AsInteger() == 25)
        ForProt(&delBtn);
    TempCDS->Delete();
}

void TFmCust_M::SearchBtnClick() {
    if (LineCount() == 0) {
        Warn("Липсват записи в документа!!!");
        return;
    }
    auto prompt = ui::MakeForm<common::TSearchFrm>();
    if (prompt->ShowModal() != ui::mrOk)
        return;
    const std::string what = core::LowerCase(prompt->SText.Text());
    // The search moves the real cursor of the table, so the present line is remembered and the
    // grid is frozen to keep the walk from showing.
    const auto mark = TempCDS->GetBookmark();
    TempCDS->DisableControls();
    bool found = false;
    for (TempCDS->First(); !TempCDS->Eof(); TempCDS->Next()) {
        // Either the name or the code may contain the text, in whatever letter case. The walk
        // starts at the top each time, so repeating a search gives the same first match.
        if (core::Pos(what, core::LowerCase(TempCDS->FieldByName("Text").AsString())) > 0 ||
            core::Pos(what, core::LowerCase(TempCDS->FieldByName("Mat_Usl").AsString())) > 0) {
            found = true;
            break;
        }
    }
    // After a hit the cursor stays on the line found; otherwise the user is put back on the line
    // where the search began.
    if (!found && TempCDS->BookmarkValid(mark))
        TempCDS->GotoBookmark(mark);
    TempCDS->EnableControls();
    if (found && DBGrid1.Visible())
        DBGrid1.SetFocus();
}

void TFmCust_M::DBGrid1KeyUp(int& key) {
    if (key != ui::VK_F4)
        return;
    key = 0;
    if (!TempCDS)
        return;
    // SearchStr holds the warehouse and the code with a comma between them: "1,200" looks for SKLD
    // 1 with Mat_Usl 200. A missing part is looked for as an empty text.
    const auto parts = core::Split(SearchStr, ',');
    const std::string skld = parts.size() > 0 ? parts[0] : std::string();
    const std::string code = parts.size() > 1 ? parts[1] : std::string();
    if (TempCDS->Locate("SKLD;Mat_Usl", {data::Value(skld), data::Value(code)}) &&
        DBGrid1.Visible())
        DBGrid1.SetFocus();
}

void TFmCust_M::TempCDSAfterScroll() {
    DefRow.SetCaption("Тек.ред: " + std::to_string(TempCDS ? TempCDS->RecNo() : 0));
}

void TFmCust_M::TempCDSBeforeDelete() {}

void TFmCust_M::TempCDSAfterEdit() {}

void TFmCust_M::TempCDSAfterPost() {
    RCnt.SetCaption("Бр.Редове: " + std::to_string(LineCount()));
    // The special discounts are wanted only if YOSKFlag is on and neither of the other two flags
    // rules them out; CalcSum adds the condition that the payment way is 1. This call also has to
    // precede the credit check, which uses the SumDDS it sets.
    CalcSum(YOSKFlag && !DiscountFlg && !NoYOSKDiscountFL);
    // From the first posted or deleted line on, the contract can no longer be changed with this
    // button.
    DogovorSB.SetEnabled(false);
    if (!CreditCheckApplies(LineCount() > 0, KRLimitiFL, KrLimit, NachPl.Text()))
        return;
    // A rate left empty or unreadable counts as 1: the document's value is never left out.
    double rate = core::ParseAmount(core::Trim(LVal.Text()));
    if (rate == core::kNotANumber || !std::isfinite(rate) || rate <= 0)
        rate = 1;
    if (!OverCreditLimit(KrLimit, CustZadulj, SumDDS, rate))
        return;
    const std::string mask = AmountMask();
    auto dialog = ui::MakeForm<TOverLimitFrm>();
    dialog->Zad.SetCaption(core::FormatFloat(mask, CustZadulj.ToDouble()));
    // The total is shown after conversion by the rate: 100.00 at 1.95583 appears as 195.58 under a
    // mask of two decimals.
    dialog->Fkt.SetCaption(core::FormatFloat(mask, SumDDS.ToDouble() * rate));
    dialog->Lmt.SetCaption(core::FormatFloat(mask, KrLimit.ToDouble()));
    // With the setting on, the user cannot choose to go on, and the dialog ends with the current
    // line being deleted.
    dialog->GoOnBtn.SetEnabled(!common::ReadBoolSetting(1, 703, 789, 327));
    // The count is tested again because Delete needs a line to act on.
    if (dialog->ShowModal() != ui::mrOk && LineCount() > 0)
        TempCDS->Delete(); // runs this check again over the lines left
}

// ---- Totals ------------------------------------------------------------------------------

// The VAT-ledger text stays with a line of the document: once the line that gave it is deleted
// or its text changed, the current line gives it; without lines there is none.
void TFmCust_M::FollowLinesInNameDDS(int lines) {
    if (lines == 0 || !TempCDS) {
        nameDDS.clear();
        return;
    }
    const int text = TempCDS->FieldByName("Text").Index();
    for (int i = 0; i < lines && !nameDDS.empty(); ++i) {
        // Rows are read by position, so the cursor stays where it is; walking with First and Next
        // would move it and raise AfterScroll on every step.
        const data::DataSet::Row& row = TempCDS->RowAt(i);
        // The index is compared with the row's own length before the cell is read, so a shorter
        // row counts as no match.
        if (text < static_cast<int>(row.size()) && !row[text].IsNull() &&
            row[text].AsString() == nameDDS)
            return;
    }
    // Reached when no line carries the text any more, and also at once when nameDDS is still
    // empty, since the loop then does not run.
    nameDDS = TempCDS->FieldByName("Text").AsString();
}

void TFmCust_M::CalcSum(bool YoskFl) {
    const int lines = LineCount();
    FollowLinesInNameDDS(lines);
    const std::string amountMask = AmountMask();
    // The totals are worked out from all lines every time instead of being adjusted by a
    // difference, so entry, correction and deletion need no separate arithmetic. Without a table,
    // default aggregates are used.
    const LineAggregates a = TempCDS ? ComputeLineAggregates(*TempCDS) : LineAggregates();
    const DocumentTotals t = ComputeDocumentTotals(a, lines > 0, amountMask);
    Sum = t.Sum;
    DDS = t.DDS;
    SumDDS = t.SumDDS;
    SMKOL = lines > 0 ? a.Kol1 : 0;
    SumKol.SetCaption(
        lines > 0
            ? "Общо кол-во:" + core::FormatFloat(
                                   Mask(common::CurrentSession().QuantityMask, "#,##0.000"), a.Kol1)
            : "Общо кол-во:");
    const std::string mask = CurrencyMask();
    // The scheme changes only the three displayed amounts and the discount figures. Sum, DDS and
    // SumDDS stay without the discount, and so do the minimum test below and the credit check that
    // follow from them.
    if (YoskFl && core::Trim(NachPl.Text()) == "1") {
        PayDiscount = RowDiscount = ValDiscount = 0;
        // The line count is the number of lines of the document.
        const auto r = ApplySpecialDiscountScheme(Sum, DocumentVatRate(a), lines, amountMask, mask);
        PayDiscount = r.PayDiscount;
        RowDiscount = r.RowDiscount;
        ValDiscount = r.ValDiscount;
        PayOts.SetCaption(r.PayOts);
        RowOts.SetCaption(r.RowOts);
        ValOts.SetCaption(r.ValOts);
        Edit1.SetText(core::FormatFloat(mask, r.G));
        edit2.SetText(core::FormatFloat(mask, r.V));
        Edit3.SetText(core::FormatFloat(mask, r.T));
    } else {
        Edit1.SetText(core::FormatFloat(mask, Sum.ToDouble()));
        edit2.SetText(core::FormatFloat(mask, DDS.ToDouble()));
        Edit3.SetText(core::FormatFloat(mask, SumDDS.ToDouble()));
    }
    // Raw() counts ten-thousandths, hence the factor. With KorsaSumCheck 50 the bound is 500000: a
    // Sum of 49.99 is 499900 and keeps OkBtn off, while 50.00 turns it on. With a bound of 0 or
    // less this method leaves the button alone.
    if (KorsaSumCheck > 0)
        OkBtn.SetEnabled(static_cast<double>(Sum.Raw()) >= KorsaSumCheck * 10000);
}

namespace {

// A typed total as a fixed-point amount; nothing for a text that is not a number.
bool TypedTotal(const ui::Memo& m, core::Currency& out) {
    const double v = core::ParseAmount(core::Trim(m.Text()));
    // On refusal out is not touched, so the caller keeps its amount. The limit leaves room for the
    // fixed-point form: 1e12 times 10000 is 1e16, which a signed 64-bit number holds.
    if (v == core::kNotANumber || !std::isfinite(v) || std::fabs(v) > 1e12)
        return false;
    out = core::Currency::FromDouble(v);
    return true;
}

} // namespace

void TFmCust_M::Edit1Exit() {
    TypedTotal(Edit1, Sum);
    CalcSum(false);
}

void TFmCust_M::edit2Exit() {
    TypedTotal(edit2, DDS);
    CalcSum(false);
}

void TFmCust_M::Edit3Exit() {
    TypedTotal(Edit3, SumDDS);
    CalcSum(false);
}

void TFmCust_M::GetRazliki() {
    RazlikaFlag = true;
    StojnEx.SetEnabled(true);
    DDSEx.SetEnabled(true);
    Panel3.SetHeight(50);
    // The correction row starts from the calculated totals, so the user changes only what differs.
    // StojniDDSEx stays disabled here because exexit derives it from the other two.
    StojnEx.SetText(Edit1.Text());
    DDSEx.SetText(edit2.Text());
    StojniDDSEx.SetText(Edit3.Text());
    StojnEx.SetFocus();
}

void TFmCust_M::RazlikaSBClick() {
    GetRazliki();
}

namespace {

double MemoValue(const ui::Memo& m) {
    const double v = core::ParseAmount(core::Trim(m.Text()));
    // Unreadable or empty text counts as 0, so the sums in exexit can still be formed while a
    // field is unfinished.
    return v == core::kNotANumber || !std::isfinite(v) ? 0 : v;
}

} // namespace

void TFmCust_M::exexit(ui::Component& Sender) {
    const std::string mask = CurrencyMask();
    if (auto* m = dynamic_cast<ui::Memo*>(&Sender))
        m->SetText(core::FormatFloat(mask, MemoValue(*m)));
    // The box reverses the direction of the calculation. Checked, VAT is 20 percent of DanOsnova
    // and the net is the total less VAT: a base of 50 and a total of 120 give 10 and 110.
    // Unchecked, the total is net plus VAT: 100 and 20 give 120.
    if (NoAutoSum.Checked()) {
        const double base = MemoValue(DanOsnova);
        // A base of zero leaves the VAT as it was typed, and NoDDSCalc protects both the VAT and
        // the net from being overwritten.
        if (!common::IsZeroFloat(base) && !NoDDSCalc)
            DDSEx.SetText(core::FormatFloat(mask, base / 100 * 20));
        if (!NoDDSCalc)
            StojnEx.SetText(core::FormatFloat(mask, MemoValue(StojniDDSEx) - MemoValue(DDSEx)));
    } else {
        StojniDDSEx.SetText(core::FormatFloat(mask, MemoValue(StojnEx) + MemoValue(DDSEx)));
    }
}

void TFmCust_M::DDSExExit() {
    const std::string text = DDSEx.Text();
    // A leading "@" means the VAT is to be taken as typed: "@12.34" leaves "12.34" in the field,
    // and NoDDSCalc stops exexit from recalculating it while the box is checked. The net is opened
    // for typing as well. This handler does not reset the flag.
    if (!text.empty() && text[0] == '@') {
        DDSEx.SetText(core::Copy(text.substr(1), 1, 500));
        NoDDSCalc = true;
        StojnEx.SetEnabled(true);
    } else {
        exexit(DDSEx);
    }
    // Without the box the total is derived, so the VAT is the last amount to type and the focus
    // goes on to saving.
    if (!NoAutoSum.Checked())
        OkBtn.SetFocus();
}

void TFmCust_M::NoAutoSumClick() {
    // Only checking the box asks for one line; unchecking it (also the refusal's own) does not.
    if (NoAutoSum.Checked() && LineCount() != 1) {
        int goods = 0;
        if (TempCDS && TempCDS->Active()) {
            const auto mark = TempCDS->GetBookmark();
            TempCDS->DisableControls();
            for (TempCDS->First(); !TempCDS->Eof(); TempCDS->Next())
                if (TempCDS->FieldByName("Sign").AsInteger() != 24)
                    ++goods;
            if (TempCDS->BookmarkValid(mark))
                TempCDS->GotoBookmark(mark);
            TempCDS->EnableControls();
        }
        if (goods != 1) {
            Warn("Фактурата трябва да съдържа един ред!");
            NoAutoSum.SetChecked(false);
            return;
        }
    }
    const bool on = NoAutoSum.Checked();
    // The two fields swap roles: the total is typed and the net derived while the box is checked,
    // and the other way round when it is not.
    StojniDDSEx.SetEnabled(on);
    StojnEx.SetEnabled(!on);
    DanOsnova.SetVisible(on);
    // Checking makes room for the base: with Edit1 at 340, DanOsnova takes that place and StojnEx
    // moves from 340 to 235. Unchecking sets positions from Edit1 and RazlikaSB instead of adding
    // 105 back, so it also works when the row was never shifted.
    if (on) {
        DanOsnova.SetLeft(Edit1.Left());
        Label29.SetLeft(Label29.Left() - 105);
        NoAutoSum.SetLeft(NoAutoSum.Left() - 105);
        StojnEx.SetLeft(StojnEx.Left() - 105);
        StojnEx.SetText("0.00");
    } else {
        StojnEx.SetLeft(Edit1.Left());
        Label29.SetLeft(RazlikaSB.Left());
        NoAutoSum.SetLeft(Edit1.Left() - 20);
    }
}

void TFmCust_M::StojnExDblClick() {
    if (NoAutoSum.Checked())
        StojnEx.SetEnabled(true);
}

// ---- Eco-tax and protocol quantities ------------------------------------------------------

double TFmCust_M::EkotaxaRate(const std::string& article) {
    std::string kinds;
    std::string kind = "0";
    try {
        // Two lookups follow each other: the article gives a kind, and the kind gives the rate. If
        // the first finds nothing or throws, the kind stays "0" and is still looked up; an article
        // with an empty kind gets a rate of 0 at once.
        if (common::KartArrayNoToName("FBDATA", "Mat", "VidTo,BazETza1",
                                      {common::KeyValue::Unicode(article)}, kinds, 0))
            kind = Part(kinds, 0);
    } catch (const std::exception&) {
        kind = "0";
    }
    std::string rate;
    if (core::Trim(kind).empty() ||
        !common::KartArrayNoToName("DBKart", "MEKOPAK", "OEkotax",
                                   {common::KeyValue::Unicode(core::Trim(kind))}, rate, 0))
        return 0;
    const double r = core::ParseAmountDef(rate, 0);
    // An unusable number becomes 0, so one bad rate cannot spoil the sum over all the lines.
    return std::isfinite(r) && r != core::kNotANumber ? r : 0;
}

void TFmCust_M::AddEkotaxa(data::DataSet& TB) {
    // The sum is completed before the new line is appended, so that line never enters its own
    // calculation.
    const double sum = EkotaxaSum(TB, [this](const std::string& mat) { return EkotaxaRate(mat); });
    AppendEkotaxaLine(TB, sum, AmountMask());
}

void TFmCust_M::ForProt(ui::Component*) {
    if (!TempCDS || LineCount() == 0)
        return;
    // The key is filled by position and the analytics are not in numerical order: An3, An4, An2,
    // An5. A change in the order of ProtocolKey's members has to be repeated here. The values come
    // from the current line, so the cursor must already be on the line to be returned.
    const ProtocolKey key{core::Trim(edID.Text()),
                          TempCDS->FieldByName("An3").AsString(),
                          TempCDS->FieldByName("An4").AsString(),
                          TempCDS->FieldByName("An2").AsString(),
                          TempCDS->FieldByName("An5").AsString(),
                          TempCDS->FieldByName("Smetka").AsString()};
    // A quantity that cannot be read counts as 0.
    const double qty = core::ParseAmountDef(TempCDS->FieldByName("KOL1").AsString(), 0);
    ReturnProtocolQuantity(key, qty);
}

} // namespace documents
