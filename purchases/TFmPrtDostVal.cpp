// The chooser of goods received by purchase protocol and its opener.
#include "purchases/TFmPrtDostVal.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

#include "common/ClientSession.h"
#include "common/LineDialogs.h"
#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "documents/PostingVariants.h"
#include "ledger/AccountLookups.h"
#include "ledger/BalancesAtDate.h"
#include "platform/core/Amount.h"
#include "platform/core/DateTime.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "purchases/PurchaseSettings.h"
#include "purchases/posting/PurchaseInvoiceRowViews.h"

namespace purchases {

// The chooser's own helpers.
namespace protocol_goods {

using PF = invoice_rows::FromProtocolRow::Field;

// Caption shared by the quantity box of MKClick and the unit price box of EdCenaItemClick.
constexpr const char* kInputCaption = "Покупка на стока с протокол";

// The session masks may be empty, and the fallback then sets the decimals both for display and for
// the rounding done by RoundUpByMask. With no AmountMask in the session, sums are written and
// rounded by "0.00".
std::string Mask(const std::string& mask, const char* fallback) {
    return mask.empty() ? fallback : mask;
}
std::string AmountMask() {
    return Mask(common::CurrentSession().AmountMask, "0.00");
}
std::string QuantityMask() {
    return Mask(common::CurrentSession().QuantityMask, "0.000");
}
std::string PriceMask() {
    return Mask(common::CurrentSession().PriceMask, "0.00");
}

// Null reads as empty text and the rest is trimmed, so codes and currencies can be compared with
// == even when one side is padded. The line filter and the currency checks depend on this.
std::string ValueText(data::DataSet& ds, const char* field) {
    const data::Field& f = ds.FieldByName(field);
    return f.IsNull() ? std::string() : core::Trim(f.AsString());
}
// Null reads as 0. The LEFT JOINs of LoadSupplierProtocolGoods can leave the tax rate, exchange
// rate and document kind null.
double ValueNumber(data::DataSet& ds, const char* field) {
    const data::Field& f = ds.FieldByName(field);
    return f.IsNull() ? 0 : f.AsFloat();
}
// Text that is no number comes back as core::kNotANumber, an ordinary value that compares with ==.
// Callers must test for it before they calculate with the result.
double Parsed(const std::string& text) {
    return core::ParseAmount(core::Trim(text));
}
// Holds a flag up while the datasets are walked, so that their scroll steps do not run.
class Busy {
public:
    // The flag is a plain bool, not a counter: Release lowers it even if an outer scope had raised
    // it. Handlers therefore test busy_ before they open a Busy of their own, and a scope must end
    // before another handler is called on purpose.
    explicit Busy(bool& flag) : flag_(flag) { flag_ = true; }
    ~Busy() { Release(); }
    void Release() { flag_ = false; }

private:
    bool& flag_;
};

// Accepts the spellings of a true boolean that may arrive as text: "True" in any letter case, "1"
// and "-1". Anything else, empty text included, is false.
bool IsTrue(const std::string& text) {
    return core::SameText(text, "True") || text == "1" || text == "-1";
}

// The month columns of the turnovers up to the month, as one sum of a side.
std::string UpToMonth(const char* side, int month) {
    // The Nach column starts the sum, so month 0 still gives a valid expression. For side "Dt" and
    // month 3 the result is "DtNach + DtM1 + DtM2 + DtM3"; months above 12 add nothing more.
    std::string sum = std::string(side) + "Nach";
    for (int m = 1; m <= month && m <= 12; ++m)
        sum += " + " + std::string(side) + "M" + std::to_string(m);
    return sum;
}

// The fields must be defined before CreateDataSet and just once per table, which is why the loader
// calls this only for a table that is not yet active. The names are looked up as text by the grid
// columns, the handlers and FillRetSud, so a rename has to be made in all of them.
void DefineTable1(data::MemTable& t) {
    using data::FieldType;
    for (const char* f :
         {"Cust", "NProt", "Stoka", "StokaName", "Mrk", "MrkName", "WidVal", "ValutaName", "An5"})
        t.AddFieldDef(f, FieldType::String, 60);
    for (const char* f :
         {"ObDt", "ObKt", "Saldo", "ValCena", "CCPOL", "pdds", "KolChoice", "NewEdCena"})
        t.AddFieldDef(f, FieldType::Float);
    t.AddFieldDef("Marked", FieldType::Integer);
    t.CreateDataSet();
}

// One row per protocol, keyed by Cust and NProt, the same pair that links the lines of Table1 to
// it. DataDoc is text of 10 characters, enough for a formatted date without a time.
void DefineProtocols(data::MemTable& t) {
    using data::FieldType;
    t.AddFieldDef("Cust", FieldType::String, 20);
    t.AddFieldDef("NProt", FieldType::String, 20);
    t.AddFieldDef("ValKurs", FieldType::Float);
    t.AddFieldDef("Vop", FieldType::Boolean);
    t.AddFieldDef("VidDoc", FieldType::Integer);
    t.AddFieldDef("DataDoc", FieldType::String, 10);
    t.AddFieldDef("FkInfo", FieldType::String, 30);
    t.AddFieldDef("VidVal", FieldType::String, 10);
    t.CreateDataSet();
}

} // namespace protocol_goods

using namespace protocol_goods;

// Builds the controls, creates both tables empty and wires the events. The tables are filled
// afterwards by LoadSupplierProtocolGoods, and FormShow prepares their rows when the dialog opens.
TFmPrtDostVal::TFmPrtDostVal(ui::Component* owner) : ui::Form(owner, "FmPrtDostVal") {
    SetBounds(0, 0, 900, 480);
    SetPosition(ui::FormPosition::ScreenCenter);
    HPan.SetBounds(0, 0, 690, 28);
    HPan.SetCaption("Съдържание на протокола ");
    SpeedButton2.SetBounds(660, 2, 24, 24);
    SpeedButton2.SetHint("Маркирай  всичко");
    SpeedButton2.SetCaption("✓");
    DBGrid1.SetBounds(0, 30, 690, 380);
    DBGrid1.SetReadOnly(true);
    DBGrid1.SetColumns({{"Marked", "✓", 24},
                        {"Stoka", "Код", 107},
                        {"StokaName", "Стока", 250},
                        {"MrkName", "Мярка", 51},
                        {"Saldo", "Количество", 80},
                        {"ValCena", "Ед. цена", 88},
                        {"CCPOL", "Стойност", 95}});
    KolCap.SetBounds(8, 420, 330, 16);
    KolCap.SetCaption("ОБЩО                  Кол-во:");
    SumCap.SetBounds(350, 420, 330, 16);
    SumCap.SetCaption("Стойност:");
    CtrlGrd.SetBounds(700, 0, 190, 250);
    CtrlGrd.SetReadOnly(true);
    CtrlGrd.SetColumns({{"NProt", "Протокол", 160}});
    ValLC.SetBounds(700, 260, 190, 16);
    ValLC.SetCaption("Валутен курс");
    ValL.SetBounds(700, 278, 120, 22);
    ValNameC.SetBounds(700, 306, 190, 16);
    ValNameC.SetCaption("Вид валута");
    ValName.SetBounds(700, 324, 190, 16);
    OkBtn.SetBounds(700, 380, 85, 28);
    OkBtn.SetCaption("OK");
    SpeedButton1.SetBounds(795, 380, 85, 28);
    SpeedButton1.SetCaption("Изход");
    MAllK.SetChecked(true);
    PopupMenu1.Items().Add(MAllK);
    PopupMenu1.Items().Add(MK);
    PopupMenu1.Items().Add(EdCenaItem);
    DBGrid1.SetPopupMenu(&PopupMenu1);
    // Creating the tables here makes them active, so the loader finds their fields defined and
    // merely empties them. The grids are attached once the structure exists.
    DefineTable1(Table1);
    DefineProtocols(ProtCDS);
    DBGrid1.SetDataSet(&Table1);
    CtrlGrd.SetDataSet(&ProtCDS);
    SetKeyPreview(true);

    OnShow = [this](ui::Component&) { FormShow(); };
    OkBtn.OnClick = [this](ui::Component&) { OkBtnClick(); };
    SpeedButton1.OnClick = [this](ui::Component&) { SpeedButton1Click(); };
    SpeedButton2.OnClick = [this](ui::Component&) { SpeedButton2Click(); };
    // Choosing the whole quantity runs the same reset as opening the form: it drops the marks,
    // chosen quantities and new prices of all protocols, not just those of the current line.
    MAllK.OnClick = [this](ui::Component&) { FormShow(); };
    MK.OnClick = [this](ui::Component&) { MKClick(); };
    EdCenaItem.OnClick = [this](ui::Component&) { EdCenaItemClick(); };
    ValL.OnExit = [this](ui::Component&) { ValLExit(); };
    DBGrid1.OnDblClick = [this](ui::Component&) { ToggleMark(); };
    // The grid's pop-up menu by keys: Space marks, F5 the quantity, F6 the unit price.
    DBGrid1.OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) {
        if (key == ui::VK_SPACE)
            ToggleMark();
        else if (key == ui::VK_F5)
            MKClick();
        else if (key == ui::VK_F6)
            EdCenaItemClick();
        else
            return;
        // Reached only for the three handled keys, which are consumed here. For other keys the
        // handler has already returned, leaving the code unchanged for the grid.
        key = 0;
    };
    ProtCDS.AfterScroll = [this](data::DataSet&) { ProtCDSAfterScroll(); };
    Table1.AfterScroll = [this](data::DataSet&) { Table1AfterScroll(); };
    // Makes Table1 a detail of the current protocol: a line shows when both Cust and NProt match.
    // The condition reads the position of ProtCDS, so after a move there the filter has to be
    // applied again, as ProtCDSAfterScroll does. Without a protocol no line passes.
    Table1.OnFilterRecord = [this](data::DataSet& t) {
        if (!ProtCDS.Active() || ProtCDS.IsEmpty())
            return false;
        return ValueText(t, "Cust") == ValueText(ProtCDS, "Cust") &&
               ValueText(t, "NProt") == ValueText(ProtCDS, "NProt");
    };
}

// The grids point at tables that are members of this form, so they are detached before any member
// is destroyed.
TFmPrtDostVal::~TFmPrtDostVal() {
    DBGrid1.SetDataSet(nullptr);
    CtrlGrd.SetDataSet(nullptr);
}

// Brings every line to its starting state: price and value rounded by the session masks, no chosen
// quantity or price (-1), no mark. It also replaces the CCPOL taken from the ledger by price times
// Saldo; a price of 2.50 and a Saldo of 4 give 10.00.
void TFmPrtDostVal::FormShow() {
    const std::string pMask = PriceMask(), aMask = AmountMask();
    Busy b(busy_);
    // The filter is lifted so that the lines of all protocols are reset, not only those of the
    // current one.
    Table1.SetFiltered(false);
    for (Table1.First(); !Table1.Eof(); Table1.Next()) {
        Table1.Edit();
        const double price = common::RoundUpByMask(pMask, ValueNumber(Table1, "ValCena"));
        Table1.FieldByName("ValCena").SetAsFloat(price);
        Table1.FieldByName("CCPOL").SetAsFloat(
            common::RoundUpByMask(aMask, price * ValueNumber(Table1, "Saldo")));
        Table1.FieldByName("KolChoice").SetAsFloat(-1);
        Table1.FieldByName("NewEdCena").SetAsFloat(-1);
        Table1.FieldByName("Marked").SetAsInteger(0);
        Table1.Post();
    }
    // The mark counter restarts together with the cleared marks; otherwise new marks would not
    // begin at 1.
    marks_ = 0;
    Table1.SetFiltered(true);
    ProtCDS.First();
    // The scroll handlers did nothing during the walk. The flag has to come down before the
    // explicit call below, which would otherwise return at once and leave the captions and totals
    // unfilled.
    b.Release();
    ProtCDSAfterScroll();
}

// Refreshes all that depends on the current protocol: the visible lines, the rate, the heading
// and, through Table1AfterScroll, the totals. It does nothing during a walk or while the protocol
// row is being edited or inserted.
void TFmPrtDostVal::ProtCDSAfterScroll() {
    if (busy_ || !ProtCDS.Active() || ProtCDS.IsEmpty() ||
        ProtCDS.State() != data::DataSetState::Browse)
        return;
    {
        Busy b(busy_);
        // Switching the filter off and on makes the table test its rows again, now against the new
        // current protocol. Busy keeps these moves from recalculating the totals each time.
        Table1.SetFiltered(false);
        Table1.SetFiltered(true);
        Table1.First();
    }
    ValL.SetText(core::FormatFloat(Mask(common::CurrentSession().RateMask, "0.0000"),
                                   ValueNumber(ProtCDS, "ValKurs")));
    // Red warns that the protocol's currency differs from the invoice's currency in MainVal.
    ValL.SetColor(ValueText(ProtCDS, "VidVal") != core::Trim(MainVal) ? ui::clRed : ui::clWhite);
    const bool vop = ProtCDS.FieldByName("Vop").AsBoolean();
    const std::string tail = ValueText(ProtCDS, "NProt") + "  от  " +
                             ValueText(ProtCDS, "DataDoc") +
                             "/ по ф-ра:" + ValueText(ProtCDS, "FkInfo");
    HPan.SetCaption((vop ? "Протокол за ВОП №" : "Съдържание на протокол №") + tail);
    ui::Font f = HPan.GetFont();
    f.FontColor = vop ? ui::clRed : ui::clBlack;
    HPan.SetFont(f);
    // Called by hand because the moves above ran under Busy. It has the last word on the text of
    // ValL, since it goes by the currency of the line and not of the protocol.
    Table1AfterScroll();
}

// Totals the visible lines, which the filter limits to the current protocol, and sets the rate box
// for the current line. The walk moves the cursor, so it runs under Busy to avoid calling itself,
// and the bookmark returns the user to the same line.
void TFmPrtDostVal::Table1AfterScroll() {
    if (busy_ || !Table1.Active() || Table1.IsEmpty() ||
        Table1.State() != data::DataSetState::Browse)
        return;
    double kol = 0, sum = 0;
    {
        Busy b(busy_);
        const auto at = Table1.GetBookmark();
        for (Table1.First(); !Table1.Eof(); Table1.Next()) {
            kol += ValueNumber(Table1, "Saldo");
            sum += ValueNumber(Table1, "CCPOL");
        }
        Table1.GotoBookmark(at);
    }
    const std::string qMask = QuantityMask();
    KolCap.SetCaption("ОБЩО                  Кол-во:" + core::FormatFloat(qMask, kol));
    SumCap.SetCaption("Стойност:" + core::FormatFloat(qMask, sum));
    // A line in the invoice's own currency needs no conversion: the rate is fixed at 1 and the box
    // is locked. In another currency the protocol's rate is offered and can be changed.
    if (ValueText(Table1, "WidVal") != core::Trim(MainVal)) {
        ValL.SetText(core::FormatFloat(Mask(common::CurrentSession().RateMask, "0.0000"),
                                       ValueNumber(ProtCDS, "ValKurs")));
        ValL.SetEnabled(true);
    } else {
        ValL.SetText("1.0000");
        ValL.SetEnabled(false);
    }
}

// Takes the typed rate over into Val_K, the value FillRetSud multiplies by. Text that is no
// number, or 0, is refused: Val_K keeps its former value and focus goes back to the box if it can
// take it. The result tells OkBtnClick whether to go on.
bool TFmPrtDostVal::ValLExit() {
    const double rate = Parsed(ValL.Text());
    if (rate == core::kNotANumber || rate == 0) {
        ui::ShowPlainMessage("Невалиден валутен курс!");
        if (ValL.CanFocus())
            ValL.SetFocus();
        return false;
    }
    ValL.SetText(core::FormatFloat(Mask(common::CurrentSession().RateMask, "0.0000"), rate));
    Val_K = rate;
    return true;
}

// Chooses part of a line's quantity. The earlier choice is dropped and Saldo restored before the
// box opens, so a cancelled or refused entry leaves the whole open quantity in force. With ObKt 10
// and ObDt 4 the Saldo is 6: typing 6 is accepted, 7 is refused.
void TFmPrtDostVal::MKClick() {
    if (Table1.IsEmpty())
        return;
    Table1.Edit();
    Table1.FieldByName("KolChoice").SetAsFloat(-1);
    Table1.FieldByName("Saldo").SetAsFloat(ValueNumber(Table1, "ObKt") -
                                           ValueNumber(Table1, "ObDt"));
    Table1.Post();
    std::string typed;
    if (!ui::InputQuery(kInputCaption, "Въведете количество", typed))
        return;
    const double q = Parsed(typed);
    // Zero passes this test and is stored as a real choice, since -1 is what stands for no choice.
    if (q == core::kNotANumber || core::Trim(typed).empty() || q < 0) {
        ui::ShowPlainMessage("Некоректно въведено количество");
        return;
    }
    if (q > ValueNumber(Table1, "Saldo")) {
        ui::ShowPlainMessage("Въведеното количество надминава закупеното с протокола!");
        return;
    }
    Table1.Edit();
    Table1.FieldByName("KolChoice").SetAsFloat(q);
    Table1.Post();
}

void TFmPrtDostVal::EdCenaItemClick() {
    if (Table1.IsEmpty())
        return;
    // A price typed earlier is forgotten before the box opens, so cancelling goes back to the
    // line's ValCena, not to the previous entry.
    Table1.Edit();
    Table1.FieldByName("NewEdCena").SetAsFloat(-1);
    Table1.Post();
    // Asked until it reads as a number; a cancelled box leaves the price as it was.
    for (int tries = 0; tries < 100; ++tries) {
        std::string typed;
        if (!ui::InputQuery(kInputCaption, "Въведете нова единична цена", typed))
            return;
        const double price = Parsed(typed);
        if (price != core::kNotANumber && !core::Trim(typed).empty()) {
            Table1.Edit();
            Table1.FieldByName("NewEdCena").SetAsFloat(price);
            Table1.Post();
            return;
        }
        ui::ShowPlainMessage("Некоректно въведена единична цена");
    }
}

void TFmPrtDostVal::ToggleMark() {
    if (Table1.IsEmpty())
        return;
    Table1.Edit();
    // Marked holds a rising order number, not just a yes or no. Mark A (1) and B (2), unmark A and
    // mark it again: A becomes 3 and is returned after B. The counter never goes down on
    // unmarking, so gaps appear but no two marks share a number.
    Table1.FieldByName("Marked").SetAsInteger(
        Table1.FieldByName("Marked").AsInteger() == 0 ? ++marks_ : 0);
    Table1.Post();
}

// Marks what the filter shows, that is, the lines of the current protocol. Lines already marked
// keep their number and the rest follow in grid order.
void TFmPrtDostVal::SpeedButton2Click() {
    if (Table1.IsEmpty())
        return;
    Busy b(busy_);
    const auto at = Table1.GetBookmark();
    for (Table1.First(); !Table1.Eof(); Table1.Next())
        if (Table1.FieldByName("Marked").AsInteger() == 0) {
            Table1.Edit();
            Table1.FieldByName("Marked").SetAsInteger(++marks_);
            Table1.Post();
        }
    Table1.GotoBookmark(at);
}

void TFmPrtDostVal::OkBtnClick() {
    // Validating here again, and not just when the box loses focus, makes sure that Val_K matches
    // the text now shown in ValL.
    if (!ValLExit())
        return;
    if (!common::FloatEquals(Val_K, 1)) {
        const int answer =
            ui::ShowMessageDialog("ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!\r\n"
                                  "Открито е разминаване м/у валутата на ф-рата и протокола!!!\r\n"
                                  "Сигурни ли сте, че желаете да продължите?",
                                  ui::mtWarning, kBoxCaption, {ui::mbYes, ui::mbNo});
        if (answer != ui::mrYes) {
            // Refusing the warning closes the dialog without rows. The opener accepts ModalRS 1
            // only, so 2 counts as a cancel.
            ModalRS = 2;
            SetModalResult(ui::mrCancel);
            return;
        }
    }
    // The rows must be built before the form closes, because the opener copies RetSud as soon as
    // ShowModal returns.
    FillRetSud();
    ModalRS = 1;
    SetModalResult(ui::mrOk);
}

void TFmPrtDostVal::SpeedButton1Click() {
    SetModalResult(ui::mrCancel);
}

// Turns the marked lines of all protocols into invoice rows in RetSud. Each row is written as
// kSize consecutive strings followed by a separator. Both tables are moved about on the way, so it
// runs under Busy.
bool TFmPrtDostVal::FillRetSud() {
    RetSud.Clear();
    const std::string aMask = AmountMask(), qMask = QuantityMask();
    const auto date = core::TryStrToDate(core::Trim(DataSch));
    const std::string account = documents::GetParamAccLevel(20, 0);
    std::string supplierAccount;
    ledger::GetParamAccount(3000, false, supplierAccount);
    const bool setting58 = SettingOn(1, 973, 9713, 58);
    // The marked lines of every protocol, in the order they were marked.
    struct Marked {
        int Order;
        data::DataSet::Bookmark At;
    };
    std::vector<Marked> marked;
    Busy b(busy_);
    // -1 stands for no position, because an empty table has no row to return to.
    const auto current = Table1.IsEmpty() ? data::DataSet::Bookmark{-1} : Table1.GetBookmark();
    // Marks may lie in protocols that are not on screen, so the filter has to be off while they
    // are collected. It stays off until the rows are built, since the bookmarks must reach lines
    // of any protocol.
    Table1.SetFiltered(false);
    for (Table1.First(); !Table1.Eof(); Table1.Next())
        if (const int m = Table1.FieldByName("Marked").AsInteger(); m > 0)
            marked.push_back({m, Table1.GetBookmark()});
    std::sort(marked.begin(), marked.end(),
              [](const Marked& a, const Marked& b) { return a.Order < b.Order; });
    for (const Marked& m : marked) {
        Table1.GotoBookmark(m.At);
        const std::string cust = ValueText(Table1, "Cust"), nprot = ValueText(Table1, "NProt");
        // The kind of document, the VOP flag and the date belong to the protocol, so its row is
        // made current before they are read.
        ProtCDS.Locate("Cust;NProt", {data::Value(cust), data::Value(nprot)});
        const bool vop = ProtCDS.FieldByName("Vop").AsBoolean();
        const int vidDoc = static_cast<int>(ProtCDS.FieldByName("VidDoc").AsInteger());
        const double kolChoice = ValueNumber(Table1, "KolChoice");
        const double newPrice = ValueNumber(Table1, "NewEdCena");
        // Either choice makes the value and VAT be worked out anew from price and quantity. With
        // quantity 3, price 2.50, Val_K 1 and a VAT rate of 20, the value is 7.50 and the VAT
        // 1.50.
        const bool chosen = kolChoice != -1 || newPrice != -1;
        const double quantity = kolChoice != -1 ? kolChoice : ValueNumber(Table1, "Saldo");
        const double price = (newPrice != -1 ? newPrice : ValueNumber(Table1, "ValCena")) * Val_K;
        // VAT is charged if the invoice asks for it, or if the protocol is a VOP or one of the
        // listed kinds. Otherwise the rate is 0, and so is the VAT.
        const bool charged =
            DDSFlagG || vop || vidDoc == 14 || vidDoc == 15 || vidDoc == 21 || vidDoc == 22;
        const double rate = charged ? ValueNumber(Table1, "pdds") : 0;
        const std::string value =
            chosen ? core::DotFloatToStr(common::RoundUpByMask(aMask, price * quantity))
                   : core::FormatFloat(aMask, ValueNumber(Table1, "CCPOL"));
        const double vat = chosen ? common::RoundUpByMask(aMask, price * quantity * rate / 100)
                                  : common::RoundUpByMask(aMask, Parsed(value) * rate / 100);
        // The book value taken off the protocol account's path.
        const std::string path = account + "/" + cust + "/" + ValueText(Table1, "Stoka") + "/" +
                                 nprot + "/" + ValueText(Table1, "WidVal") + "/" +
                                 ValueText(Table1, "An5");
        double book = 0;
        // Without a readable date there is no balance to look up, and the book value stays 0.
        if (date) {
            const double q = common::RoundUpByMask(
                qMask, ledger::GetAccountQtyAtDate(path, false, false, *date));
            const double v =
                common::RoundUpByMask(aMask, ledger::GetAccountValueAtDate(path, false, *date));
            const double avg = q == 0 ? 0 : v / q;
            // Taking the full quantity takes the full remaining value, so no rounding difference
            // is left on the account; a part is valued at the average. With q = -4 and v = -10.00,
            // quantity 4 gives 10.00 and quantity 2 gives 2 * 2.50 = 5.00. A zero q gives an
            // average of 0 instead of a division by zero.
            book = common::FloatEquals(std::fabs(q), quantity)
                       ? -v
                       : common::RoundUpByMask(aMask, quantity * avg);
        }
        std::vector<std::string> row(invoice_rows::FromProtocolRow::kSize);
        // Field positions count from 1, the vector from 0. Fields that are not set remain empty
        // strings but still take their place.
        const auto set = [&row](data::RowField f, std::string v) { row[f.Pos - 1] = std::move(v); };
        set(PF::Skld, cust);
        set(PF::Mat_Usl, ValueText(Table1, "Stoka"));
        set(PF::NoPart, "99");
        set(PF::Mrka1, ValueText(Table1, "Mrk"));
        set(PF::Mrka2, "0");
        set(PF::Kol1, core::DotFloatToStr(quantity));
        set(PF::Kol2, "0");
        set(PF::EdCena, core::DotFloatToStr(price));
        set(PF::Suma, value);
        set(PF::DDS, core::DotFloatToStr(vat));
        set(PF::Smetka, account);
        set(PF::An1, cust);
        set(PF::An2, ValueText(Table1, "Stoka"));
        set(PF::An3, nprot);
        set(PF::An4, ValueText(Table1, "WidVal"));
        set(PF::An5, ValueText(Table1, "An5"));
        set(PF::CenaSch, core::DotFloatToStr(book));
        set(PF::Nomer, std::to_string(NRed));
        set(PF::SumaLv, "+");
        set(PF::ProtocolRow, vop || vidDoc == 21 || vidDoc == 22 ? "True" : "False");
        set(PF::Vop, vop ? "True" : "False");
        set(PF::SklRazp, "+");
        set(PF::NProt, nprot);
        set(PF::Setting58, setting58 ? "True" : "False");
        set(PF::ProtPath, supplierAccount + "/" + cust + "/" + nprot);
        set(PF::DDSPrc, core::DotFloatToStr(rate));
        set(PF::ProtDate, ValueText(ProtCDS, "DataDoc"));
        set(PF::VidDoc, std::to_string(vidDoc));
        // Empty items are added too: a reader finds a field by its position before the separator,
        // so leaving one out would shift all that follow.
        for (std::string& item : row)
            RetSud.Add(item);
        RetSud.Add("=====");
    }
    // With the filter on again, the remembered line may be hidden, as ProtCDS now stands on the
    // protocol of the last row built. The bookmark is therefore checked before use.
    Table1.SetFiltered(true);
    try {
        if (current >= 0 && Table1.BookmarkValid(current))
            Table1.GotoBookmark(current);
    } catch (const std::exception&) {
        Table1.First();
    }
    return true;
}

// Reads the balances with one query, then splits each result row into a goods line and, at its
// first appearance, a protocol. Only the year and month of the date matter to the sums: any day in
// March takes the turnovers up to and including March.
bool LoadSupplierProtocolGoods(const std::string& supplier, const std::string& date,
                               data::MemTable& Table1, data::MemTable& ProtCDS) {
    const auto day = core::TryStrToDate(core::Trim(date));
    const std::string account = documents::GetParamAccLevel(20, 0);
    if (!day || account.empty())
        return false;
    const auto d = core::DecodeDate(*day);
    // One read: the quantity and value turnovers of both arrays up to the month.
    std::string parts;
    for (const char* table :
         {"DbSysD.S_AMK_D", "DbSysA.S_AMK_A", "DbSysD.S_AMS_D", "DbSysA.S_AMS_A"}) {
        // AMK tables supply quantities and AMS tables values. Each SELECT fills the columns of the
        // other measure with 0, so that the four have the same shape and can be summed together.
        const bool qty = std::string(table).find("AMK") != std::string::npos;
        // UNION ALL keeps identical rows; a plain UNION would merge them and lose turnover.
        if (!parts.empty())
            parts += " UNION ALL ";
        const std::string dt = UpToMonth("Dt", d.month), kt = UpToMonth("Kt", d.month);
        parts += "SELECT An2, An3, An4, An5, " + (qty ? dt : std::string("0")) + " AS qd, " +
                 (qty ? kt : std::string("0")) + " AS qk, " + (qty ? std::string("0") : dt) +
                 " AS vd, " + (qty ? std::string("0") : kt) + " AS vk FROM " + table +
                 " WHERE Godina = :year AND Smetka = :account AND An1 = :supplier";
    }
    // The LEFT JOINs keep goods that have no catalogue or protocol row; their names stay empty and
    // their rates 0. Table and column names are put into the text, while year, account and
    // supplier are bound as parameters.
    const std::string sql =
        "SELECT T.An2, T.An3, T.An4, T.An5, sum(T.qd) AS ObDt, sum(T.qk) AS ObKt,"
        " sum(T.vd) - sum(T.vk) AS Val, M.Text_Text AS StokaName, M.FirstMr AS Mrk,"
        " U.TextS_Text AS MrkName, M.PrDDs AS pdds, P.ValKurs, P.Vop, P.VidDoc, P.DataDoc,"
        " P.FKInfo, P.VidVal FROM (" +
        parts +
        ") T LEFT JOIN DBKart.Mat M ON M.Id = T.An2 LEFT JOIN DBKart.Mrka U ON U.Id = M.FirstMr"
        " LEFT JOIN DBSys.PrtDost P ON P.NDost = :supplier AND P.NDoc = T.An3"
        " GROUP BY T.An2, T.An3, T.An4, T.An5 ORDER BY T.An3, T.An2";
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable(sql,
                                {{"year", data::Value(static_cast<std::int64_t>(d.year))},
                                 {"account", data::Value(account)},
                                 {"supplier", data::Value(core::Trim(supplier))}},
                                1, rows) ||
        !rows)
        return false;
    if (!Table1.Active())
        DefineTable1(Table1);
    if (!ProtCDS.Active())
        DefineProtocols(ProtCDS);
    // Emptying both tables lets the loader be called again without piling up rows from the
    // previous supplier.
    Table1.EmptyTable();
    ProtCDS.EmptyTable();
    const std::string qMask = QuantityMask();
    for (rows->First(); !rows->Eof(); rows->Next()) {
        // Goods received stand on the credit side, so credit less debit is what is still open. A
        // remainder that rounds to 0 by the quantity mask counts as used up and is skipped.
        const double saldo = ValueNumber(*rows, "ObKt") - ValueNumber(*rows, "ObDt");
        if (common::RoundUpByMask(qMask, saldo) == 0)
            continue;
        const std::string nprot = ValueText(*rows, "An3");
        // The unit price is itself a level of the account, kept as text. The text is stored
        // unchanged in An5, because the account path needs it exactly, while ValCena gets the
        // number, or 0 if it cannot be read.
        const double price = Parsed(ValueText(*rows, "An5"));
        Table1.Append();
        Table1.FieldByName("Cust").SetAsString(core::Trim(supplier));
        Table1.FieldByName("NProt").SetAsString(nprot);
        Table1.FieldByName("Stoka").SetAsString(ValueText(*rows, "An2"));
        Table1.FieldByName("StokaName").SetAsString(ValueText(*rows, "StokaName"));
        Table1.FieldByName("Mrk").SetAsString(ValueText(*rows, "Mrk"));
        Table1.FieldByName("MrkName").SetAsString(ValueText(*rows, "MrkName"));
        Table1.FieldByName("WidVal").SetAsString(ValueText(*rows, "An4"));
        Table1.FieldByName("An5").SetAsString(ValueText(*rows, "An5"));
        Table1.FieldByName("ObDt").SetAsFloat(ValueNumber(*rows, "ObDt"));
        Table1.FieldByName("ObKt").SetAsFloat(ValueNumber(*rows, "ObKt"));
        Table1.FieldByName("Saldo").SetAsFloat(saldo);
        Table1.FieldByName("ValCena").SetAsFloat(price == core::kNotANumber ? 0 : price);
        // Val is debit less credit; the sign is turned so that value and Saldo point the same way.
        Table1.FieldByName("CCPOL").SetAsFloat(-ValueNumber(*rows, "Val"));
        Table1.FieldByName("pdds").SetAsFloat(ValueNumber(*rows, "pdds"));
        Table1.FieldByName("KolChoice").SetAsFloat(-1);
        Table1.FieldByName("NewEdCena").SetAsFloat(-1);
        Table1.FieldByName("Marked").SetAsInteger(0);
        Table1.Post();
        // Several goods lines may share a protocol, so it is added only when it is not found yet.
        if (!ProtCDS.Locate("Cust;NProt",
                            {data::Value(core::Trim(supplier)), data::Value(nprot)})) {
            ProtCDS.Append();
            ProtCDS.FieldByName("Cust").SetAsString(core::Trim(supplier));
            ProtCDS.FieldByName("NProt").SetAsString(nprot);
            ProtCDS.FieldByName("ValKurs").SetAsFloat(ValueNumber(*rows, "ValKurs"));
            ProtCDS.FieldByName("Vop").SetAsBoolean(IsTrue(ValueText(*rows, "Vop")));
            ProtCDS.FieldByName("VidDoc").SetAsInteger(
                static_cast<std::int64_t>(ValueNumber(*rows, "VidDoc")));
            // The first 10 characters drop a time that may follow the date. A date that cannot be
            // read keeps the text it came with.
            std::string docDate = ValueText(*rows, "DataDoc");
            if (const auto iso = core::TryStrToDate(docDate.substr(0, 10)))
                docDate = core::DateToStr(*iso);
            ProtCDS.FieldByName("DataDoc").SetAsString(docDate);
            ProtCDS.FieldByName("FkInfo").SetAsString(ValueText(*rows, "FKInfo"));
            ProtCDS.FieldByName("VidVal").SetAsString(ValueText(*rows, "VidVal"));
            ProtCDS.Post();
        }
    }
    Table1.First();
    ProtCDS.First();
    return !Table1.IsEmpty();
}

// Lines is left untouched unless the dialog was confirmed. With no open goods the user gets a
// message and the dialog is not shown.
bool ChooseSupplierProtocolGoods(const common::ProtocolGoodsRequest& request,
                                 ui::StringList& Lines) {
    ui::Owned<TFmPrtDostVal> f = ui::MakeForm<TFmPrtDostVal>();
    if (!LoadSupplierProtocolGoods(request.Supplier, request.DocDate, f->Table1, f->ProtCDS)) {
        ui::ShowPlainMessage("Липсват протоколи за избрания доставчик!");
        return false;
    }
    // These must be set before ShowModal: FormShow compares currencies with MainVal, and OK builds
    // the rows from the date, row number and VAT flag.
    f->MainVal = request.Currency;
    f->DataSch = request.DocDate;
    f->NRed = request.No;
    f->DDSFlagG = request.Vat;
    f->SetCaption("Работа с протоколи - Доставчик " + request.Supplier);
    f->ShowModal();
    if (f->ModalRS != 1)
        return false;
    Lines.Assign(f->RetSud.Strings());
    return true;
}

void RegisterProtocolGoodsChooser() {
    // The current set is read, one entry changed and the set written back, so that choosers
    // registered by others stay in place.
    common::LineDialogFactories f = common::GetLineDialogFactories();
    f.ChooseSupplierProtocolGoods = &ChooseSupplierProtocolGoods;
    common::SetLineDialogFactories(std::move(f));
}

} // namespace purchases
