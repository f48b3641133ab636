// The transfer window: its controls, the settings that shape it, the header checks, the rights,
// the keyboard, the customer display and the Intrastat data of the header.
#include "warehouse/transfers/TPrem_form.h"

#include <algorithm>
#include <exception>
#include <initializer_list>

#include "common/CataloguePickLists.h"
#include "common/ClientSession.h"
#include "common/DocumentNumbers.h"
#include "common/EditHelpers.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/PeriodCheck.h"
#include "common/ServerTableSource.h"
#include "common/SessionId.h"
#include "common/Settings.h"
#include "common/ShellHooks.h"
#include "common/TCalendar_Frm.h"
#include "documents/DocumentDateCheck.h"
#include "documents/DocumentServices.h"
#include "documents/ExtractedDocuments.h"
#include "documents/StornoDocument.h"
#include "documents/TypedWork.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/ChildCascade.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/ReentryGuard.h"
#include "platform/ui/RowLayout.h"
#include "server/TDataSnapClient_Frm.h"
#include "warehouse/DocumentHeaderBlock.h"
#include "warehouse/DocumentWindowParts.h"
#include "warehouse/HeaderDates.h"
#include "warehouse/posting/WarehouseBuilderRules.h"
#include "warehouse/transfers/OpenTransfer.h"
#include "warehouse/transfers/TransferRules.h"

namespace warehouse {

namespace {

// The document number and the five code fields of the window share this limit.
constexpr int kHeaderCodeLength = 20;

// The kinds' items of matOrStok.
const char* const kKindItems[] = {"&Материал",           "&Стокa",          "&Готова продукция",
                                  "&Незавършено про-во", "Свободен &текст", "Мало&ценка"};

} // namespace

// The constructor does only what needs no settings. What the settings decide waits for FormCreate
// and FormShow, which BindEvents hooks to OnCreate and OnShow.
TPrem_form::TPrem_form(ui::Component* owner) : ui::Form(owner, "Prem_form") {
    SetTag(kTransferDoc);
    SetCaption("Преместване");
    BuildControls();
    BindEvents();
}

// FormClose unregisters the window too. It is repeated here for a window destroyed without being
// closed, because the callback registered in FormShow captures this.
TPrem_form::~TPrem_form() {
    ForgetOpenTransfer(this);
}

// Everything below the header is given bounds as if the header ended at 124, the same figure that
// goes to MoveRestBelow at the end. A control added below the header must be placed before that
// call and by the same reckoning.
void TPrem_form::BuildControls() {
    SetBounds(0, 0, 780, 400);
    SetKeyPreview(true);
    DataSch.SetEditMask("!99/99/9999;0;_");
    NomDoc.SetMaxLength(kHeaderCodeLength);
    DataDoc.SetEditMask("!99/99/9999;1;_");
    for (ui::Edit* e : {&FromSKL, &FromSKLMOL, &ToSKL, &ToSKLMOL, &Edit5})
        e->SetMaxLength(kHeaderCodeLength);

    PrevozPanel.SetBounds(8, 124, 764, 28);
    // The panel starts hidden. FormShow brings it up for the scale, the carrier or the customer
    // card, and the tag of Edit5 then says which kind of code is typed there.
    PrevozPanel.SetVisible(false);
    ui::PlaceCaption(Label8, "Превозвач", 6, 6, 80);
    Edit5.SetBounds(90, 3, 80, 22);
    Label9.SetBounds(176, 6, 400, 16);

    matOrStok.SetBounds(8, 156, 480, 60);
    matOrStok.SetColumns(3);
    // Only the first five kinds are added here. The sixth, index 5, is added by FormShow when the
    // low-value setting is on, so the order of kKindItems must match the item indexes tested
    // elsewhere.
    for (int i = 0; i < 5; ++i)
        matOrStok.Items().Add(kKindItems[i]);
    DogovorSB.SetCaption("По договор №");
    DogovorSB.SetBounds(496, 156, 100, 24);
    NDogovor.SetBounds(600, 160, 80, 16);
    ui::PlaceCaption(Label6, "Сч. направление:", 496, 186, 110);
    Label7.SetBounds(606, 186, 166, 16);
    SIntraFl.SetCaption("Интрастат");
    SIntraFl.SetBounds(496, 204, 100, 18);
    SIntraFl.SetVisible(false);
    MakeFakt.SetCaption("ФАКТУРА");
    MakeFakt.SetBounds(600, 204, 100, 18);
    MakeFakt.SetVisible(false);

    DBGrid1.SetBounds(8, 222, 764, 110);
    DBGrid1.SetReadOnly(true);
    DBGrid1.SetTabStop(false);
    Label12.SetCaption("Общо:");
    Label12.SetBounds(380, 336, 50, 16);
    KolSumaLb.SetBounds(430, 336, 100, 16);
    SumSumaLb.SetBounds(535, 336, 100, 16);
    PrSumaLb.SetBounds(640, 336, 130, 16);
    for (ui::Label* l : {&KolSumaLb, &SumSumaLb, &PrSumaLb})
        l->SetAlignment(ui::TextAlignment::Right);

    const struct {
        ui::Button& B;
        const char* Text;
        int Left, Width;
    } buttons[] = {
        {BitBtn3, "Въвеждане", 8, 90},         {BitBtn2, "Корекция", 102, 90},
        {BitBtn4, "Изтриване", 196, 90},       {BitBtn1, "Запис", 290, 80},
        {PoZaiavka, "По &заявка", 374, 90},    {PoDistrib, "По група контрагенти", 468, 150},
        {ZebexImp, "Импорт от файл", 622, 150}};
    for (const auto& b : buttons) {
        b.B.SetCaption(b.Text);
        b.B.SetBounds(b.Left, 356, b.Width, 28);
    }
    MoveAllBtn.SetCaption("Премествне на целия склад");
    MoveAllBtn.SetVisible(false);
    SpeedButton4.SetCaption("Сторно");
    SpeedButton5.SetCaption("Извличане");
    SpeedButton3.SetCaption("Изход");
    SpeedButton3.SetBounds(700, 356, 72, 28);
    BitBtn1.SetTabOrder(BitBtn3.TabOrder() + 1);

    DocumentHeaderBlock header(*this);
    header.PlaceDates({{Label1, "Сч. дата", DataSch, 11, &SpeedButton2},
                       {Label2, "Документ №", NomDoc, 12},
                       {Label3, "Дата на документа", DataDoc, 11, &SpeedButton1}});
    header.Extra({{&SpeedButton4, 0}, {&SpeedButton5, 0}, {&MoveAllBtn, 0}}, 0);
    header.PlaceGroup(GroupBox1, "От склад",
                      {{Label4, "Склад", FromSKL, Label15}, {Label10, "МОЛ", FromSKLMOL, Label18}},
                      0);
    header.PlaceGroup(GroupBox2, "В склад",
                      {{Label5, "Склад", ToSKL, Label17}, {Label11, "МОЛ", ToSKLMOL, Label16}}, 1);
    header.MoveRestBelow(124);
}

void TPrem_form::BindEvents() {
    // Wraps an exit handler so that it cannot run inside another one. A handler that refuses a
    // code shows a message and moves the focus, which can make a further field fire its own exit;
    // while inExit_ is up, that nested exit returns at once. The flag is shared by all fields
    // wrapped this way.
    auto exit = [this](void (TPrem_form::*f)()) {
        return [this, f](ui::Component&) {
            const ui::ReentryGuard reset(inExit_);
            if (reset.Again())
                return;
            (this->*f)();
        };
    };
    OnCreate = [this](ui::Component&) { FormCreate(); };
    OnShow = [this](ui::Component&) { FormShow(); };
    OnActivate = [this](ui::Component&) { FormActivate(); };
    OnClose = [this](ui::Component&, ui::CloseAction& action) { FormClose(action); };
    OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) { FormKeyDown(key); };
    // Work counts as typed once the table is open and holds at least one line. A filled header
    // without lines is dropped without a question.
    documents::AskBeforeDroppingWork(
        *this, [this] { return TempCDS && TempCDS->Active() && !TempCDS->IsEmpty(); }, kCaption);
    OnKeyPress = [this](ui::Component&, char32_t& key) { FormKeyPress(key); };
    DataSch.OnExit = exit(&TPrem_form::DataSchExit);
    DataSch.OnKeyPress = [this](ui::Component&, char32_t& key) { DataSchKeyPress(key); };
    DataDoc.OnExit = exit(&TPrem_form::DataDocExit);
    DataDoc.OnKeyPress = [this](ui::Component&, char32_t& key) { DataDocKeyPress(key); };
    NomDoc.OnExit = exit(&TPrem_form::NomDocExit);
    FromSKL.OnExit = exit(&TPrem_form::FromSKLExit);
    ToSKL.OnExit = exit(&TPrem_form::ToSKLExit);
    FromSKLMOL.OnExit = exit(&TPrem_form::FromSKLMOLExit);
    ToSKLMOL.OnExit = exit(&TPrem_form::ToSKLMOLExit);
    Edit5.OnExit = exit(&TPrem_form::Edit5Exit);
    Edit5.OnEnter = [this](ui::Component&) { Edit5Enter(); };
    for (ui::Edit* e : {&FromSKL, &ToSKL})
        e->OnDblClick = [this, e](ui::Component&) { WarehouseDblClick(*e); };
    for (ui::Edit* e : {&FromSKLMOL, &ToSKLMOL})
        e->OnDblClick = [this, e](ui::Component&) { MolDblClick(*e); };
    Edit5.OnDblClick = [this](ui::Component&) { Edit5DblClick(); };
    for (ui::Edit* e : {&FromSKL, &ToSKL, &FromSKLMOL, &ToSKLMOL, &Edit5})
        e->OnKeyUp = [](ui::Component& s, int& key, ui::ShiftState shift) {
            common::F10AsDblClick(s, key, shift);
        };
    SpeedButton1.OnClick = [this](ui::Component&) { SpeedButton1Click(); };
    SpeedButton2.OnClick = [this](ui::Component&) { SpeedButton2Click(); };
    SpeedButton3.OnClick = [this](ui::Component&) { SpeedButton3Click(); };
    SpeedButton4.OnClick = [this](ui::Component&) { SpeedButton4Click(); };
    SpeedButton5.OnClick = [this](ui::Component&) { SpeedButton5Click(); };
    DogovorSB.OnClick = [this](ui::Component&) { DogovorSBClick(); };
    SIntraFl.OnClick = [this](ui::Component&) { SIntraFlClick(); };
    matOrStok.OnClick = [this](ui::Component&) { matOrStokClick(); };
    matOrStok.OnExit = exit(&TPrem_form::matOrStokExit);
    BitBtn3.OnClick = [this](ui::Component&) { BitBtn3Click(); };
    BitBtn3.OnEnter = [this](ui::Component&) { BitBtn3Enter(); };
    BitBtn2.OnClick = [this](ui::Component&) { BitBtn2Click(); };
    BitBtn4.OnClick = [this](ui::Component&) { BitBtn4Click(); };
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
    MoveAllBtn.OnClick = [this](ui::Component&) { MoveAllBtnClick(); };
    PoZaiavka.OnClick = [this](ui::Component&) { PoZaiavkaClick(); };
    ZebexImp.OnClick = [this](ui::Component&) { ZebexImpClick(); };
    PoDistrib.OnClick = [this](ui::Component&) { PoDistribClick(); };
}

// Gives the kind's name without the accelerator mark, so index 3 yields "Незавършено про-во". An
// index outside the list yields an empty text: -1 when no kind is chosen, or 5 while the low-value
// item has not been added.
std::string TPrem_form::KindText(int index) const {
    if (index < 0 || index >= matOrStok.Items().Count())
        return {};
    return core::StringReplace(matOrStok.Items()[index], "&", "");
}

// Totals over the lines: 0 sums Amount, 1 sums Value, 3 sums OtsSum, and any other index sums
// Amount times Price2. Without an open table the total is 0, so it may be called before the
// datasets exist.
double TPrem_form::Aggregate(int index) const {
    if (!TempCDS || !TempCDS->Active())
        return 0;
    switch (index) {
    case 0:
        return TempCDS->Sum("Amount");
    case 1:
        return TempCDS->Sum("Value");
    case 3:
        return TempCDS->Sum("OtsSum");
    default:
        break;
    }
    // The product is not a stored field, so it is added up row by row. A line with either factor
    // null adds nothing: 2 at 10.00, 3 at 5.00 and 4 with no Price2 give 35.00. RowAt is used to
    // read the rows, with the field positions looked up once before the loop.
    double sum = 0;
    const int amount = TempCDS->FieldByName("Amount").Index();
    const int price2 = TempCDS->FieldByName("Price2").Index();
    for (int i = 0; i < TempCDS->RecordCount(); ++i) {
        const data::DataSet::Row& row = TempCDS->RowAt(i);
        if (!row[amount].IsNull() && !row[price2].IsNull())
            sum += row[amount].AsFloat() * row[price2].AsFloat();
    }
    return sum;
}

// ---- Creation and showing ----

void TPrem_form::FormCreate() {
    if (Flag(1, 380, 3712, 19))
        PlanPrcL = SettingText(1, 380, 3712, 20);
    // The two placements exclude each other and the first wins. This one pins the window near the
    // corner, enlarges the sales total, and swaps the contract and account controls for the
    // invoice box.
    if (Flag(1, 705, 301, 300)) {
        SetPosition(ui::FormPosition::Designed);
        SetTop(2);
        SetLeft(2);
        PrSumaLb.SetBounds(600, PrSumaLb.Top() + 30, 150, 22);
        ui::Font f = PrSumaLb.GetFont();
        f.Size = 18;
        PrSumaLb.SetFont(f);
        for (ui::Control* c :
             std::initializer_list<ui::Control*>{&DogovorSB, &NDogovor, &Label6, &Label7})
            c->Hide();
        MakeFakt.Show();
    } else if (common::CurrentSession().Nastr_1_703_789_924) {
        SetPosition(ui::FormPosition::Designed);
        // Keeps the designed top before the cascade position replaces it on the next line.
        TTop = Top();
        SetTop(ui::NextChildTop());
        SetLeft(ui::NextChildLeft());
    }
}

bool TPrem_form::DisplayOn() const {
    return Flag(1, 703, 800, 14);
}

void TPrem_form::Display(bool upper, const std::string& text) {
    // A failing customer display must not interrupt the work on the document, so the error is
    // dropped here. FormShow calls the service directly instead, since at opening the user is told
    // about the failure.
    try {
        documents::CustomerDisplayText(upper, text);
    } catch (const std::exception&) {
    }
}

void TPrem_form::DisplayDateTime() {
    try {
        documents::CustomerDisplayDateTime();
    } catch (const std::exception&) {
    }
}

// Builds the lines and the limits together or not at all. Both tables are borrowed into locals
// first and moved into the members only when both have arrived; after a failure TempCDS and
// LimitTB are both null, and code that uses them has to test for that.
void TPrem_form::MakeDatasets() {
    TempCDS.reset();
    LimitTB.reset();
    std::unique_ptr<data::MemTable> lines, limits;
    if (!common::BorrowServerTable(lines, "SPrem", true, 0) || !lines ||
        !common::BorrowServerTable(limits, "SLimits", true, 0) || !limits) {
        ui::ShowPlainMessage("Borrow error");
        DBGrid1.SetDataSet(nullptr);
        return;
    }
    TempCDS = std::move(lines);
    TempCDS->Name = "TempCDS";
    LimitTB = std::move(limits);
    LimitTB->Name = "LimitTB";
    LimitTB->SetIndexFieldNames("Sklad;Mat;Vid");
    TempCDS->AfterPost = [this](data::DataSet&) { TempCDSAfterPost(); };
    // Deleting a line runs the same handler as posting one, so whatever depends on the set of
    // lines is brought up to date in both cases.
    TempCDS->AfterDelete = [this](data::DataSet&) { TempCDSAfterPost(); };
    DBGrid1.SetDataSet(TempCDS.get());
}

// The order of the numbered steps matters. The header is cleared in step 8, before today's dates
// and the default warehouses are written into it. The kind is chosen in step 12, before step 13
// runs ToSKLExit, which reads the chosen kind to set MoveToMatFL.
void TPrem_form::FormShow() {
    auto& session = common::CurrentSession();
    // The transfer's print offers the fiscal receipt while this window shows its number.
    SetOpenTransfer(this, [this] { return NomDoc.Text(); });
    // 1. The scale.
    KantarFL = Flag(1, 707, 7077, 15) && common::ReadRegSetting("KantarNom", "", 1) == "True";
    if (KantarFL) {
        PrevozPanel.Show();
        // The tag decides how Edit5Exit and Edit5DblClick read this field: 200 means a warehouse
        // code, 100 a customer card, and any other value a MOL.
        Edit5.SetTag(200);
    }
    // 2. The customer display.
    if (DisplayOn()) {
        try {
            documents::CustomerDisplayText(true, "ДОБРЕ ДОШЛИ!");
            documents::CustomerDisplayDateTime();
        } catch (const std::exception&) {
            ui::ShowPlainMessage("Грешка при инициализация !");
        }
    }
    // 3. Entry only by order.
    if (Flag(1, 705, 301, 317)) {
        const std::string users = SettingText(1, 705, 301, 318);
        // With this setting on, only users named in the list may enter lines by hand, and an empty
        // list shuts the button for everyone. With the list "3,7", user 7 keeps it and user 5 does
        // not. Other handlers test Enabled() on this button and call PoZaiavkaClick when it is
        // off.
        BitBtn3.SetEnabled(!core::Trim(users).empty() &&
                           InCommaList(std::to_string(session.CurrentUserNo), users));
    }
    // 4.
    F9KolFl = Flag(1, 705, 301, 330);
    if (Flag(1, 705, 301, 101))
        PoDistrib.SetCaption("По заповед за производство!");
    MoveAllBtn.SetVisible(Flag(1, 705, 301, 313));
    SIntraFl.SetVisible(Flag(1, 705, 301, 100));
    // 5. The carrier, customer card or warehouse field.
    const bool custCards = Flag(1, 705, 301, 310);
    if (Flag(4, 702, 800, 2) || custCards) {
        // When this flag and the customer card setting are both on, this one wins and the field
        // takes a warehouse code. With neither, the panel was opened by the first setting alone,
        // and the caption and tag are left as they are.
        if (Flag(1, 703, 789, 3050)) {
            Label8.SetCaption(SettingText(1, 703, 789, 3051));
            Edit5.SetTag(200);
        } else if (custCards) {
            Label8.SetCaption("Клиент №");
            Edit5.SetTag(100);
        }
        // The window grows to at least 440 to make room for the panel, but never shrinks if it is
        // already taller.
        SetHeight(std::max(Height(), 440));
        PrevozPanel.Show();
        Edit5.SetTabStop(true);
    }
    // 6. Low-value items.
    LowValueItems = core::Trim(SettingText(4, 704, 705, 0)) == "1";
    // The count test keeps the item from being added a second time when the window is shown again.
    if (LowValueItems && matOrStok.Items().Count() < 6)
        matOrStok.Items().Add(kKindItems[5]);
    // 7. Price kinds.
    const bool priceKinds = core::Trim(SettingText(4, 702, 800, 1)) == "1";
    std::vector<ui::DBGridColumn> columns = {{"MatNo", "№", 80},
                                             {"MatDesc", "Наименование", 220},
                                             {"Mesure", "Мярка", 50},
                                             {"Price", "Цена", 80},
                                             {"Amount", "Количество", 90},
                                             {"Value", "Стойност", 90},
                                             {"ProdSum", "Продажна с-ст", 100}};
    // From here on the columns are addressed by position: 3 is the price, 4 the quantity, 5 the
    // value and 6 the sales value. A column inserted into the list above shifts these indexes, and
    // they have to be changed along with it.
    columns[3].DisplayFormat = session.PriceMask;
    columns[4].DisplayFormat = session.QuantityMask;
    columns[5].DisplayFormat = session.AmountMask;
    columns[6].DisplayFormat = session.AmountMask;
    // Without price kinds the sales value column goes, the name column widens into part of its
    // room, and the two remaining totals move right. With the quantity total at 550 and 100 wide,
    // the value total starts at 655.
    if (!priceKinds) {
        columns.pop_back();
        columns[1].Width += 82;
        PrSumaLb.Hide();
        KolSumaLb.SetLeft(550);
        SumSumaLb.SetLeft(KolSumaLb.Left() + KolSumaLb.Width() + 5);
    }
    // 8. The header cleared.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &DataSch, &NomDoc, &DataDoc, &FromSKL, &Label15, &FromSKLMOL, &Label18, &ToSKL,
             &Label17, &ToSKLMOL, &Label16, &Edit5, &Label9, &Label7, &KolSumaLb, &SumSumaLb,
             &PrSumaLb})
        c->SetText("");
    NDogovor.SetCaption(session.CurrentContract);
    // 9. Prices hidden from the user.
    if (session.Nastr_1_703_789_3009) {
        SumSumaLb.Hide();
        columns[3].Visible = false;
        columns[5].Visible = false;
        KolSumaLb.SetLeft(470);
        // Where price kinds are in use, the price column comes back but shows Price2 instead of
        // the hidden Price. The value column stays hidden either way.
        if (priceKinds) {
            columns[3].Visible = true;
            columns[3].FieldName = "Price2";
        }
    }
    // The list is moved into the grid, so every change to the columns has to be made above this
    // line.
    DBGrid1.SetColumns(std::move(columns));
    // 10. The datasets.
    SessionID_.clear();
    // A session number is taken only under the setting that also cascades these windows in
    // FormCreate. Otherwise SessionID_ stays empty, having been cleared just before so that an
    // earlier showing leaves nothing behind.
    if (session.Nastr_1_703_789_924)
        common::NewSessionId("", SessionID_);
    MakeDatasets();
    SetActiveControl(&DataSch);
    // 11. Today in both dates.
    if (Flag(1, 705, 301, 302)) {
        DataSch.SetText(TodayDateText());
        DataDoc.SetText(TodayDateText());
    }
    // 12. The kind.
    const int n = core::TryStrToInt("0" + core::Trim(SettingText(1, 705, 301, 301))).value_or(0);
    const std::string b = session.Nastr_1_703_789_UserPrices;
    int kind = -1;
    // The tests run in order and the last one that matches stands. "btnStok" with n = 0 first
    // gives 0 and then 1; "btnMat" with n = 2 ends as 2. An empty setting reads as "0" and so
    // gives n = 0. With n = 4 and no known button name the kind stays -1, and nothing is selected.
    if (b == "btnMat" || n == 0)
        kind = 0;
    if (b == "btnStok" || n == 1)
        kind = 1;
    if (b == "btnGP" || n == 2)
        kind = 2;
    if (n == 3)
        kind = 3;
    matOrStok.SetItemIndex(kind);
    // 13. Default warehouses.
    const struct {
        ui::Edit& E;
        std::string V;
        void (TPrem_form::*Exit)();
    } defaults[] = {{FromSKL, SettingText(1, 705, 303, 60), &TPrem_form::FromSKLExit},
                    {FromSKLMOL, SettingText(1, 705, 303, 61), &TPrem_form::FromSKLMOLExit},
                    {ToSKL, SettingText(1, 705, 303, 65), &TPrem_form::ToSKLExit},
                    {ToSKLMOL, SettingText(1, 705, 303, 66), &TPrem_form::ToSKLMOLExit}};
    // The order of the table counts. The source warehouse comes before the destination because
    // ToSKLExit compares the two. Each MOL comes after its warehouse because the warehouse's exit
    // fills in the MOL from its card, and an explicit default must replace that one.
    for (const auto& d : defaults)
        if (!core::Trim(d.V).empty()) {
            d.E.SetText(d.V);
            // The exit handlers are called directly here, past the wrapper made in BindEvents, so
            // the flag is raised by hand. It keeps focus moves made inside them from starting
            // other exit handlers. The handlers bring in the names, the MOL and the mail address,
            // just as when the user leaves the field.
            inExit_ = true;
            (this->*d.Exit)();
            inExit_ = false;
        }
    const auto filled = [](const ui::Edit& e) { return !core::Trim(e.Text()).empty(); };
    // The focus skips what the defaults have already filled: to the destination when only the
    // source is complete, or to the entry button when all four fields are. In other cases it stays
    // on the accounting date.
    if (filled(FromSKL) && filled(FromSKLMOL) && !filled(ToSKL)) {
        SetActiveControl(&ToSKL);
    } else if (filled(FromSKL) && filled(FromSKLMOL) && filled(ToSKL) && filled(ToSKLMOL)) {
        // SilentFL is up only while the focus moves to the entry button, whose OnEnter is handled
        // by BitBtn3Enter.
        SilentFL = true;
        if (Flag(1, 705, 301, 303) || BitBtn3.Enabled())
            SetActiveControl(&BitBtn3);
        SilentFL = false;
    }
    // 14. The RFID card field.
    if (Flag(1, 390, 3912, 122)) {
        ToSKLMOL.SetWidth(80);
        Label16.SetLeft(ToSKLMOL.Left() + 90);
        // A tag of 999 switches ToSKLMOLExit to ten-character card numbers and stops ToSKLExit
        // from filling in the MOL. It is set after step 13, so on the first showing the default
        // MOL has already been checked as an ordinary code.
        if (const auto* module = DataModule())
            ToSKLMOL.SetTag(module->ProdOperation);
    }
}

void TPrem_form::FormActivate() {
    common::ResetSessionClock();
}

void TPrem_form::FormClose(ui::CloseAction& action) {
    ForgetOpenTransfer(this);
    if (DisplayOn()) {
        Display(true, "ДОБРЕ ДОШЛИ!");
        Display(false, common::CurrentSession().FirmText("f_text"));
    }
    // The grid lets go of the lines before their table is closed.
    DBGrid1.SetDataSet(nullptr);
    if (TempCDS)
        TempCDS->Close();
    if (LimitTB)
        LimitTB->Close();
    action = ui::CloseAction::Free;
}

// ---- Dates and number ----

void TPrem_form::DataSchKeyPress(char32_t& key) {
    if (key == U'+') {
        // Clearing the key keeps the plus sign itself out of the date field.
        key = 0;
        DataSch.SetText(TodayDateText());
        SetActiveControl(&NomDoc);
    }
}

void TPrem_form::DataDocKeyPress(char32_t& key) {
    if (key == U'+') {
        key = 0;
        DataDoc.SetText(TodayDateText());
        SetActiveControl(&FromSKL);
    }
}

void TPrem_form::DataSchExit() {
    CheckAccountingDateField(*this, DataSch, documents::kMissingAccountingDate);
}

void TPrem_form::DataDocExit() {
    // Going back over an empty date is not refused: the save checks it again.
    if (MovingBack() && DateFieldBlank(DataDoc.Text()))
        return;
    CheckDocumentDateField(*this, DataDoc, DataSch, BlankDocumentDate::Refused,
                           documents::DocumentDateSpan::WithinYear);
}

void TPrem_form::NomDocExit() {
    // The focus goes on to the document date only when NumberFree accepts the number.
    if (NumberFree(*this, NomDoc, {"Prem_Skl", "MPreCount", "FBDATA"}))
        SetActiveControl(&DataDoc);
}

void TPrem_form::SpeedButton1Click() {
    if (common::PickDate(DataDoc))
        SetActiveControl(&FromSKL);
    else
        SetActiveControl(&DataDoc);
}

void TPrem_form::SpeedButton2Click() {
    if (common::PickDate(DataSch))
        SetActiveControl(&NomDoc);
    else
        SetActiveControl(&DataSch);
}

// ---- Warehouses and MOLs ----

bool TPrem_form::WarehouseAllowed(const std::string& code) const {
    // The filter is parsed afresh from the session at each call, so no copy of the user's rights
    // is kept in the window.
    return UserWarehouseFilter::Parse(common::CurrentSession().UserFilter).WarehouseAllowed(code);
}

void TPrem_form::ClearSource() {
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&FromSKL, &Label15, &FromSKLMOL, &Label18})
        c->SetText("");
}

// Checks the source warehouse in order: the fixed warehouse, the catalogue, the user's rights.
// Only a code that passes all three brings in its mail address and MOL. Mail1 is emptied first, so
// a refused or empty code never keeps the address of the previous warehouse.
void TPrem_form::FromSKLExit() {
    Mail1.clear();
    const std::string code = core::Trim(FromSKL.Text());
    const std::string fixed = core::Trim(common::CurrentSession().FixedWarehouse);
    // This stands before the test for an empty code, so with a fixed warehouse of "5" an empty
    // field is refused just like "6".
    if (!fixed.empty() && fixed != code) {
        ClearSource();
        Warn("Може да ползвате само склад: " + fixed + " (фиксиран склад) !!!");
        SetActiveControl(&FromSKL);
        return;
    }
    if (code.empty())
        return;
    std::string name;
    if (!common::KartNoToName("FBDATA", "Skld", "Text_text", code, name, true)) {
        ui::ShowPlainMessage("Няма такъв склад в картотеката!");
        Label15.SetCaption("");
        SetActiveControl(&FromSKL);
        return;
    }
    Label15.SetCaption(name);
    if (!WarehouseAllowed(code)) {
        // The name was already shown a few lines above, so the refusal clears the captions and the
        // MOL along with the code.
        ClearSource();
        Warn("Нямата необходимите права за работа с този склад!!!");
        SetActiveControl(&FromSKL);
        return;
    }
    std::string mol, mail;
    common::KartNoToName("FBDATA", "Skld", "IdMol", code, mol, true);
    common::KartNoToName("FBDATA", "Skld", "Mail", code, mail, true);
    // The warehouse card holds only a code in its Mail field; the address itself is looked up by
    // that code in Kart_EMail.
    if (!core::Trim(mail).empty())
        common::KartNoToName("DBKart", "Kart_EMail", "EMail", core::Trim(mail), Mail1, true);
    // The warehouse's own MOL replaces whatever the field held and goes through the same check as
    // a typed one. A warehouse without a MOL leaves the field untouched.
    if (!core::Trim(mol).empty()) {
        FromSKLMOL.SetText(core::Trim(mol));
        FromSKLMOLExit();
    }
}

// Besides leaving the field, matOrStokExit calls this again after the kind changes, so it must
// bear being repeated on an unchanged code. MoveToMatFL is dropped at the start, and every early
// return therefore leaves it off.
void TPrem_form::ToSKLExit() {
    MoveToMatFL = false;
    Mail2.clear();
    const std::string code = core::Trim(ToSKL.Text());
    if (code.empty())
        return;
    // Goods cannot move within one warehouse, so the source code is refused as a destination. Both
    // codes are trimmed before they are compared.
    if (code == core::Trim(FromSKL.Text())) {
        ToSKL.SetText("");
        Label17.SetCaption("");
        Warn("Некоректно избран склад!");
        SetActiveControl(&ToSKL);
        return;
    }
    std::string name;
    if (!common::KartNoToName("FBDATA", "Skld", "Text_text", code, name, true)) {
        ui::ShowPlainMessage("Няма такъв склад в картотеката!");
        Label17.SetCaption("");
        SetActiveControl(&ToSKL);
        return;
    }
    // The user's warehouse rights hold for the destination as well.
    if (!WarehouseAllowed(code)) {
        ToSKL.SetText("");
        Label17.SetCaption("");
        ToSKLMOL.SetText("");
        Label16.SetCaption("");
        Warn("Нямата необходимите права за работа с този склад!!!");
        SetActiveControl(&ToSKL);
        return;
    }
    Label17.SetCaption(name);
    std::string mol, mail;
    common::KartNoToName("FBDATA", "Skld", "IdMol", code, mol, true);
    common::KartNoToName("FBDATA", "Skld", "Mail", code, mail, true);
    if (!core::Trim(mail).empty())
        common::KartNoToName("FBDATA", "Kart_EMail", "EMail", core::Trim(mail), Mail2, true);
    // With tag 999 the MOL has to come from a scanned card, so the one on the warehouse card is
    // not offered.
    if (ToSKLMOL.Tag() != 999 && !core::Trim(mol).empty()) {
        ToSKLMOL.SetText(core::Trim(mol));
        ToSKLMOLExit();
    }
    // All three conditions are needed: the setting, kind 1, and the destination in the list. With
    // the list "12,15", warehouse 12 sets the flag for kind 1 but not for kind 0, which is why a
    // change of kind runs this method again.
    MoveToMatFL = Flag(1, 705, 301, 315) && matOrStok.ItemIndex() == 1 &&
                  InCommaList(code, SettingText(1, 705, 301, 316));
    ExpMarkFL = Flag(1, 705, 301, 319) && InCommaList(code, SettingText(1, 705, 301, 320));
}

void TPrem_form::FromSKLMOLExit() {
    const std::string code = core::Trim(FromSKLMOL.Text());
    // The old name goes before any check, so no refusal leaves it standing beside a different
    // code.
    Label18.SetCaption("");
    if (code.empty())
        return;
    std::string name;
    if (!common::KartNoToName("FBDATA", "MOL", "Text_Text", code, name, true)) {
        ui::ShowPlainMessage("Няма такъв МОЛ в картотеката!");
        SetActiveControl(&FromSKLMOL);
        return;
    }
    Label18.SetCaption(name);
}

void TPrem_form::ToSKLMOLExit() {
    const std::string code = core::Trim(ToSKLMOL.Text());
    Label16.SetCaption("");
    // With tag 999 this comes before the test for an empty code, so an empty field, of length 0,
    // is refused as well and the user has to scan a card. Without that tag an empty MOL is
    // accepted here.
    if (ToSKLMOL.Tag() == 999 && core::Length(code) != 10) {
        ui::ShowPlainMessage(
            "Невалиден тип на данните!\r\nМоля, сканирайте RFID карта за да продължите!");
        ToSKLMOL.SetText("");
        SetActiveControl(&ToSKLMOL);
        return;
    }
    if (code.empty())
        return;
    std::string name;
    if (!common::KartNoToName("FBDATA", "MOL", "Text_Text", code, name, true)) {
        ui::ShowPlainMessage(ToSKLMOL.Tag() == 999 ? "Не разпозната RFID карта!"
                                                   : "Няма такъв МОЛ в картотеката!");
        SetActiveControl(&ToSKLMOL);
        return;
    }
    Label16.SetCaption(name);
}

void TPrem_form::WarehouseDblClick(ui::Edit& field) {
    std::string result;
    common::ShowHelpList(field.Text(), "FBDATA", "Skld", "ID", "Text_text", "", "", "", 4, 702, 756,
                         "756. Картотека на складовете", "№ Склад#100@Наименование#500", 320,
                         result);
    if (result.empty())
        return;
    field.SetText(result);
    // The picked code passes the same checks as a typed one. The flag is raised by hand because
    // the handler is called directly and not through the wrapper from BindEvents.
    inExit_ = true;
    if (&field == &FromSKL)
        FromSKLExit();
    else
        ToSKLExit();
    inExit_ = false;
    // The exit handler empties the field when it refuses a code for the fixed warehouse, the
    // rights or a match with the source. An empty field therefore means refusal, and the focus
    // stays where the handler put it.
    if (field.Text().empty())
        return;
    SetActiveControl(&field == &FromSKL ? &FromSKLMOL : &ToSKLMOL);
}

void TPrem_form::MolDblClick(ui::Edit& field) {
    std::string result;
    common::ShowMolHelp(field, "", result);
    if (result.empty())
        return;
    field.SetText(result);
    inExit_ = true;
    if (&field == &FromSKLMOL)
        FromSKLMOLExit();
    else
        ToSKLMOLExit();
    inExit_ = false;
    // After the source MOL comes the destination warehouse, and after the destination MOL comes
    // the entry of lines. If entry by hand is disabled, the focus is not moved.
    if (&field == &FromSKLMOL)
        SetActiveControl(&ToSKL);
    else if (BitBtn3.Enabled())
        SetActiveControl(&BitBtn3);
}

// ---- Edit5 by its tag ----

void TPrem_form::Edit5Enter() {
    Label9.SetCaption("");
}

void TPrem_form::Edit5Exit() {
    const std::string code = core::Trim(Edit5.Text());
    if (code.empty()) {
        Label9.SetCaption("");
        // An emptied customer field must also take back the discount left by the previous
        // customer.
        if (Edit5.Tag() == 100)
            CustOTS = 0;
        return;
    }
    std::string name;
    switch (Edit5.Tag()) {
    case 100: {
        std::string found;
        // A customer card is found by its barcode, else by its number.
        if (!common::KartFind("DBKart", "Klienty", "Barcode", code, "ID", found) ||
            core::Trim(found).empty())
            if (common::KartNoToName("DBKart", "Klienty", "ID", code, found, true))
                found = core::Trim(found);
        std::string text, discount;
        if (found.empty() ||
            !common::KartNoToName("DBKart", "Klienty", "Text_Text", found, text, true)) {
            CustOTS = 0;
            Edit5.SetText("");
            Label9.SetCaption("");
            ui::ShowPlainMessage("Липсва в картотеката на контрагентите!");
            SetActiveControl(&Edit5);
            return;
        }
        common::KartNoToName("DBKart", "Klienty", "ProcentTO", found, discount, true);
        // A scanned barcode is replaced by the customer's number, so the field holds the number
        // whichever way the customer was found. Leaving the field again then still finds the
        // customer by that number.
        Edit5.SetText(found);
        Label9.SetCaption(text + "      (Отстъпка: " + core::Trim(discount) + "%)");
        const double d = core::ParseAmount(discount);
        // A discount text of "5" gives 5, while a text that cannot be read as an amount counts as
        // no discount.
        CustOTS = d == core::kNotANumber ? 0 : d;
        return;
    }
    case 200:
        common::KartNoToName("FBDATA", "Skld", "Text_Text", code, name, true);
        Label9.SetCaption(name);
        return;
    default:
        if (!common::KartNoToName("FBDATA", "MOL", "Text_Text", code, name, true)) {
            RefuseCode(*this, "Няма такъв МОЛ в картотеката!", Edit5, Label9);
            return;
        }
        Label9.SetCaption(name);
    }
}

void TPrem_form::Edit5DblClick() {
    std::string result;
    switch (Edit5.Tag()) {
    case 100:
        common::ShowCustomerHelp(Edit5, "", result);
        break;
    case 200:
        common::ShowHelpList(Edit5.Text(), "FBDATA", "Skld", "Id", "text_text", "", "", "(MPS=1)",
                             4, 702, 756, "756. Картотека - Складове",
                             "№ Склад#100@Наименование#500", 320, result);
        break;
    default:
        common::ShowMolHelp(Edit5, "", result);
    }
    if (result.empty())
        return;
    Edit5.SetText(result);
    inExit_ = true;
    Edit5Exit();
    inExit_ = false;
    // Where entry by hand is disabled, the work goes straight on to PoZaiavkaClick. matOrStokExit
    // does the same.
    if (BitBtn3.Enabled())
        SetActiveControl(&BitBtn3);
    else
        PoZaiavkaClick();
}

// ---- Kind of material resource ----

void TPrem_form::matOrStokClick() {
    const int kind = matOrStok.ItemIndex();
    const UserWarehouseFilter f = UserWarehouseFilter::Parse(common::CurrentSession().UserFilter);
    // Nothing is checked when no kind is chosen, for free text (index 4), or when the user's
    // filter sets no limits. The first case also ends a repeated call after the refusal below sets
    // the index to -1.
    if (kind < 0 || kind == 4 || !f.Restricts())
        return;
    const std::string refused = f.KindRefusal(kind);
    if (refused.empty())
        return;
    // A refused kind leaves no kind selected; the earlier choice is not restored.
    matOrStok.SetItemIndex(-1);
    Warn("Нямате необходимите права!!!\r\nЗа работа с " + refused);
}

void TPrem_form::matOrStokExit() {
    const int kind = matOrStok.ItemIndex();
    // MoveToMatFL depends on the kind as well as on the destination, so ToSKLExit works it out
    // again for kinds 0 and 1. For the other kinds the flag is simply dropped.
    if (kind == 0 || kind == 1)
        ToSKLExit();
    else
        MoveToMatFL = false;
    if (BitBtn3.Enabled())
        SetActiveControl(&BitBtn3);
    else
        PoZaiavkaClick();
}

// ---- Other buttons ----

void TPrem_form::SpeedButton3Click() {
    Close();
}

void TPrem_form::SpeedButton4Click() {
    documents::StornoDocument(kTransferDoc, false, 0, 0, 0, 0, core::DateTime());
}

void TPrem_form::SpeedButton5Click() {
    if (documents::Services().ShowExtractDocument)
        documents::Services().ShowExtractDocument(kTransferDoc, 0, 0, "", "", "");
    else
        documents::ShowExtractDocument(kTransferDoc, 0, 0, "", "", "");
}

void TPrem_form::DogovorSBClick() {
    NDogovor.SetCaption(documents::PickContract());
}

void TPrem_form::SIntraFlClick() {
    if (!SIntraFl.Checked())
        return;
    // The dialog works on a copy filled from the members, so ticking the box again starts from the
    // data entered before. The members are written back only after the dialog has run.
    documents::IntrastatData d;
    d.SndCntr = SndCountry_;
    d.VidSd = IntrSdelka_;
    d.StatPrc = IntrStatPrc_;
    d.UslDost = IntrUslDost_;
    d.Region = IntrRegion_;
    d.Transport = IntrTrans_;
    d.NacTR = IntrNacTr_;
    if (!documents::Services().EditIntrastatData) {
        // Without the dialog the document is not marked for Intrastat.
        documents::EditIntrastatData(d);
        SIntraFl.SetChecked(false);
        return;
    }
    documents::EditIntrastatData(d);
    SndCountry_ = d.SndCntr;
    IntrSdelka_ = d.VidSd;
    IntrStatPrc_ = d.StatPrc;
    IntrUslDost_ = d.UslDost;
    IntrRegion_ = d.Region;
    IntrTrans_ = d.Transport;
    IntrNacTr_ = d.NacTR;
    IntrSpPr_ = d.StatPrc;
    IntrScPr_ = d.Region;
}

// ---- Keyboard ----

void TPrem_form::FormKeyPress(char32_t& key) {
    common::EnterAsTab(*this, key);
}

// The form sees keys ahead of its fields because BuildControls turns key preview on. F12 saves
// only when there are lines, while F2 calls the save regardless and leaves any refusal to it.
void TPrem_form::FormKeyDown(int& key) {
    switch (key) {
    case ui::VK_F5:
        SetWindowState(GetWindowState() == ui::WindowState::Maximized ? ui::WindowState::Normal
                                                                      : ui::WindowState::Maximized);
        return;
    case ui::VK_F12:
        if (TempCDS && TempCDS->Active() && !TempCDS->IsEmpty()) {
            key = 0;
            BitBtn1Click();
        }
        return;
    case ui::VK_F2:
        BitBtn1Click();
        return;
    case ui::VK_ESCAPE:
        key = 0;
        // Escape counts ExDlg down and closes only once it drops below 1. With ExDlg at 2, the
        // first press leaves 1 and the window stays; the second leaves 0 and closes it.
        --ExDlg;
        if (ExDlg < 1)
            Close(); // typed work asks first
        return;
    default:
        break;
    }
    // The kind letters work only while the entry button has the focus; anywhere else they are
    // ordinary typing. A negative result from KindOfAccelerator means that the key stands for no
    // kind.
    if (ActiveControl() != &BitBtn3)
        return;
    const int kind = KindOfAccelerator(key, LowValueItems);
    if (kind >= 0) {
        key = 0;
        matOrStok.SetItemIndex(kind);
        // Called by hand so that a kind chosen by letter passes the same rights check as one
        // chosen with the mouse.
        matOrStokClick();
    }
}

// ---- Openings ----

TPrem_form* OpenTransferForProductionPlan(ui::Component& owner, const std::string& date,
                                          const std::string& given) {
    TPrem_form& f = ui::CreateForm<TPrem_form>(owner);
    f.SetFormStyle(ui::FormStyle::MDIChild);
    f.SetCaption("Преместване на материали от склад в склад (Резервиране на материали)");
    f.SetTag(kTransferDoc);
    // Showing comes before filling, because FormShow clears the header and sets its own default
    // kind. Values written earlier would be lost.
    f.Show();
    f.DataSch.SetText(date);
    f.DataSchExit();
    f.DataDoc.SetText(date);
    f.DataDocExit();
    std::string warehouse = given;
    // Asks again until something other than blanks is given: "  " brings the question back.
    // Cancelling closes the window and returns null, so the caller must test the result.
    while (core::Trim(warehouse).empty()) {
        if (!ui::InputQuery("Склад отправител", "Склад отправител", warehouse)) {
            f.Close();
            return nullptr;
        }
    }
    f.FromSKL.SetText(core::Trim(warehouse));
    f.FromSKLExit();
    // Materials are chosen after the showing, so this replaces the kind that FormShow took from
    // the settings.
    f.matOrStok.SetItemIndex(0);
    return &f;
}

void RegisterTransferWindow() {
    features::RegisterFeatureForm("TPrem_form",
                                  [](ui::Component* owner, features::FeatureCall&) -> ui::Form& {
                                      // Without an owner the window stands alone, and release()
                                      // gives up the smart pointer's hold, so whoever receives the
                                      // reference is responsible for its lifetime. With an owner
                                      // it opens as an MDI child.
                                      if (owner == nullptr)
                                          return *ui::MakeForm<TPrem_form>().release();
                                      TPrem_form& f = ui::CreateForm<TPrem_form>(*owner);
                                      f.SetFormStyle(ui::FormStyle::MDIChild);
                                      return f;
                                  });
}

} // namespace warehouse
