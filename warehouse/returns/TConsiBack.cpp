// The protocol of goods returned from consignment (9755): its header checks, its lines from the
// consignment line dialog, its records and its save.
#include "warehouse/returns/TConsiBack.h"

#include <algorithm>
#include <exception>

#include "common/CataloguePickLists.h"
#include "common/ClientSession.h"
#include "common/DocumentNumbers.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/PeriodCheck.h"
#include "common/ServerTableSource.h"
#include "common/TCalendar_Frm.h"
#include "documents/CustomerLookup.h"
#include "documents/DocumentDateCheck.h"
#include "documents/SaveDocumentViaServer.h"
#include "documents/StornoDocument.h"
#include "documents/TFOtsStokiProto.h"
#include "documents/TypedWork.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/FieldReads.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "platform/ui/TDlgForm.h"
#include "reports/trade/consignment/ConsignmentBalances.h"
#include "warehouse/DocumentHeaderBlock.h"
#include "warehouse/DocumentWindowParts.h"
#include "warehouse/HeaderDates.h"
#include "warehouse/posting/ReturnedGoodsPosting.h"
#include "warehouse/posting/ReturnedGoodsRowViews.h"
#include "warehouse/transfers/TransferLineFields.h"

namespace warehouse {

namespace {

namespace rgw = returned_goods_rows;

// Runs the window in which a client returns consigned goods: header fields are checked as they are
// left, lines are collected in a borrowed in-memory table, and the save turns both into one
// numbered record set for the server. TempCDS holds the lines and is shared by the grid, the line
// dialog, the totals and the save. Prot_Fl tells whether the client's balances have been read for
// the current client and currency, and changing either resets it. The save depends on its order:
// number, totals, header record, then lines. A derived protocol reuses this flow through the
// virtual methods and the tag.
constexpr int kReopenMessage = 2015;
constexpr const char* kReturnText = "Връщане на стока дадена на консигнация";
constexpr const char* kNoConsignmentAccount =
    "Липсва сметка за стоки на консигнация\r\n(4-570).571 Настройка - получени стоки на "
    "консигнация";
// The row of the consignment settings that names the consignment account.
constexpr const char* kConsignmentAccountRow = "3";

} // namespace

TConsiBack::TConsiBack(ui::Component* owner) : TConsiBack(owner, kConsignmentReturnNed) {}

// The tag is kept because it later serves as the document type of the line dialog and of the
// reversal. Lines are borrowed last, when the grid they attach to is already laid out. The
// question before closing is tied to lines being present, so a window with only header fields
// filled does not count as work.
TConsiBack::TConsiBack(ui::Component* owner, int tag) : ui::Form(owner, "ConsiBack") {
    SetTag(tag);
    SetCaption("Протокол за върнати стоки от консигнация");
    BuildControls();
    BindEvents();
    BorrowLines();
    documents::AskBeforeDroppingWork(
        *this, [this] { return TempCDS && TempCDS->Active() && TempCDS->RecordCount() > 0; });
}

// TempCDS is declared after DBGrid1 and is therefore destroyed before it; detaching here keeps the
// grid from pointing at a table that no longer exists.
TConsiBack::~TConsiBack() {
    DBGrid1.SetDataSet(nullptr);
}

void TConsiBack::BuildControls() {
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetKeyPreview(true);
    SetUpToolButtons(QuitSB, StornoSB);
    edDanN.SetMaxLength(10);
    SchDate.SetEditMask("!99/99/9999;1;_");
    ENDoc.SetMaxLength(20);
    MaskEditd.SetEditMask("!99/99/9999;1;_");
    DBGrid1.SetReadOnly(true);
    btnnew.SetCaption("Въвеждане");
    delBtn.SetCaption("Изтриване");
    OkBtn.SetCaption("Запис");

    // The tool row, then the customer's card by rows.
    ui::RowLayout tools(*this, 4);
    tools.PlaceFree({{&QuitSB, 10}, {&StornoSB, 10}}, 0);
    Label6.SetCaption("Банкова сметка");
    Label9.SetCaption("МОЛ");
    ui::RowLayout customer(CustP, 4);
    customer.Place(Label1, "Клиент", {{&edID, 10}, {&edNm, 60}}, 0);
    customer.Place(Label2, "Град", edCity, 20, 1);
    customer.Place(Label3, "Адрес", edAddr, 40, 1, 1);
    customer.Place(Label4, "Телефон", edPhon, 20, 2);
    customer.Place(Label5, "Банка", {{&edBank, 22}, {&Label6}, {&edBankS, 16}}, 2, 1);
    customer.Place(Label7, "БУЛСТАТ", edBULStat, 20, 3);
    customer.Place(Label8, "Данъчен №", {{&edDanN, 14}, {&Label9}, {&edMOL, 28}}, 3, 1);
    customer.SizeToFit(CustP);
    // The customer panel has to be sized before this point, because the number of rows it takes in
    // the outer layout is worked out from its height.
    tools.PlaceFree({{&CustP, ui::RowLayout::kOwnSize}}, 1, 0, tools.RowsFor(CustP.Height()));
    const int headerTop = CustP.Top() + CustP.Height();

    DocumentHeaderBlock header(*this, headerTop);
    header.PlaceDates({{Label10, "Счетоводна дата", SchDate, 11, &SpeedButton1},
                       {Label11, "№ документ", ENDoc, 12},
                       {Label12, "Дата ", MaskEditd, 11, &SpeedButton2},
                       {Label13, "Вид валута:", VidValutaE, 6, &VidValutaL, 24}});
    ui::RowLayout rows(*this, header.Height() - 8);
    // The window is at least as wide as the wider of the date header and the customer panel with a
    // margin of 16, so neither is cut off.
    rows.SetMinWidth(std::max(header.Width(), CustP.Width() + 16));
    rows.PlaceFree({{&DBGrid1, 96}}, 0, 0, 8);
    rows.PlaceFree({{&btnnew, 14}, {&delBtn, 14}}, 8, 0);
    rows.PlaceButtons({&OkBtn}, 8);
    rows.SizeToFit(*this);
}

void TConsiBack::BindEvents() {
    // Wraps a member function as a click or exit handler. The call goes through a member pointer,
    // so a virtual method such as btnnewClick reaches the derived class's override.
    const auto on = [this](void (TConsiBack::*f)()) {
        return [this, f](ui::Component&) { (this->*f)(); };
    };
    edID.OnExit = on(&TConsiBack::edIDExit);
    edID.OnDblClick = on(&TConsiBack::edIDDblClick);
    edID.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) { edIDKeyUp(key); };
    SchDate.OnExit = on(&TConsiBack::SchDateExit);
    SchDate.OnKeyPress = [this](ui::Component&, char32_t& key) { DateKeyPress(SchDate, key); };
    MaskEditd.OnExit = on(&TConsiBack::MaskEditdExit);
    MaskEditd.OnKeyPress = [this](ui::Component&, char32_t& key) { DateKeyPress(MaskEditd, key); };
    // A date picked from the calendar goes through the same check as one typed and left.
    BindCalendar(SpeedButton1, SchDate, [this] { SchDateExit(); });
    BindCalendar(SpeedButton2, MaskEditd, [this] { MaskEditdExit(); });
    ENDoc.OnExit = on(&TConsiBack::ENDocExit);
    VidValutaE.OnExit = on(&TConsiBack::VidValutaEExit);
    VidValutaE.OnDblClick = on(&TConsiBack::VidValutaEDblClick);
    VidValutaE.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) { VidValutaEKeyUp(key); };
    btnnew.OnClick = on(&TConsiBack::btnnewClick);
    delBtn.OnClick = on(&TConsiBack::delBtnClick);
    OkBtn.OnClick = on(&TConsiBack::OkBtnClick);
    QuitSB.OnClick = on(&TConsiBack::QuitSBClick);
    StornoSB.OnClick = on(&TConsiBack::StornoSBClick);
    OnKeyPress = [this](ui::Component&, char32_t& key) { FormKeyPress(key); };
}

void TConsiBack::BorrowLines() {
    std::unique_ptr<data::MemTable> lines;
    // When borrowing fails TempCDS stays null and the window still opens, which is why the methods
    // that add, delete or save lines test the pointer first.
    if (!common::BorrowServerTable(lines, "W789", true, 0) || !lines) {
        ui::ShowPlainMessage("Borrow error");
        return;
    }
    TempCDS = std::move(lines);
    TempCDS->Name = "TempCDS";
    DBGrid1.SetColumns({{"Skld", "Склад", 50, false},
                        {"Mat_Usl", "Код", 80},
                        {"Text", "Наименование", 220},
                        {"Mrka1T", "Мярка", 50},
                        {"Kol1", "Количество", 80},
                        {"An5", "Ед. цена", 70},
                        {"Suma", "Стойност", 80},
                        {"NZ", "Вид валута", 60},
                        {"An3", "Протокол", 80}});
    DBGrid1.SetDataSet(TempCDS.get());
}

void TConsiBack::FormKeyPress(char32_t& key) {
    common::EnterAsTab(*this, key);
}

// ---- Client ------------------------------------------------------------------------------

void TConsiBack::ClearCustomer() {
    for (ui::Edit* e :
         {&edID, &edNm, &edCity, &edAddr, &edPhon, &edBank, &edBankS, &edMOL, &edDanN, &edBULStat})
        e->Clear();
}

void TConsiBack::edIDExit() {
    const std::string number = core::Trim(edID.Text());
    // Counts the lines before anything is changed, as the answer decides both whether the client
    // may change and whether the balances must be read again.
    const bool haveLines = TempCDS && TempCDS->RecordCount() > 0;
    // Lines belong to the client they were taken for: a change is refused and the client kept.
    if (haveLines && number != acceptedClient_) {
        ui::ShowPlainMessage("Внимание: Въвели сте редове от протокола, а променяте клиента ?!?");
        edID.SetText(acceptedClient_);
        return;
    }
    std::unique_ptr<data::MemTable> card;
    // An empty number is refused without a lookup. On failure the card's fields are cleared and
    // the focus returns to the number, so details of a previous client do not stay beside an
    // unknown one.
    if (number.empty() || !documents::FindCustomerCard(number, card)) {
        ui::ShowPlainMessage("Липсва N Клиент в картотеката?");
        ClearCustomer();
        acceptedClient_.clear();
        if (!haveLines)
            Prot_Fl = false;
        SetActiveControl(&edID);
        return;
    }
    auto& c = *card;
    // The client's name comes from a column chosen by the session language: the suffix is appended
    // to "text", and an empty suffix reads the plain column.
    const std::string suffix = common::CurrentSession().LanguageSuffix;
    edNm.SetText(data::TextOrEmpty(c, ("text" + suffix).c_str()));
    edCity.SetText(data::TextOrEmpty(c, "Sity"));
    edAddr.SetText(data::TextOrEmpty(c, "Addr"));
    edPhon.SetText(data::TextOrEmpty(c, "telefon"));
    edBank.SetText(data::TextOrEmpty(c, "banka"));
    edBankS.SetText(data::TextOrEmpty(c, "bankCode"));
    edMOL.SetText(data::TextOrEmpty(c, "Molfakt"));
    edDanN.SetText(data::TextOrEmpty(c, "DanN"));
    edBULStat.SetText(data::TextOrEmpty(c, "BulStat"));
    // Remembered only after the card was found, so this is the number a refused change goes back
    // to. With lines for client 15 entered, typing 20 brings 15 back.
    acceptedClient_ = number;
    // Without lines the next new line must read the balances of this client. With lines the client
    // is the same as before, so the balances already read still apply.
    if (!haveLines)
        Prot_Fl = false;
    SetActiveControl(&SchDate);
}

void TConsiBack::edIDDblClick() {
    std::string res;
    common::ShowHelpList(edID.Text(), "FBDATA", "Klienty", "Id", "text_text,Addr,DanN", "", "", "",
                         4, 702, 777, "777. Картотека - Контрагенти",
                         "№ Контрагент#100@Наименование", 320, res);
    // The picked number replaces the typed one and passes through the same exit check, which loads
    // the card or refuses the change.
    edID.SetText(res);
    edIDExit();
}

void TConsiBack::edIDKeyUp(int& key) {
    if (key != ui::VK_F10)
        return;
    // Zeroing the key marks F10 as handled, so it does not go on to its usual action of opening
    // the menu.
    key = 0;
    edIDDblClick();
}

// ---- Dates and number --------------------------------------------------------------------

void TConsiBack::SchDateExit() {
    // A blank date may be left for now; OkBtnClick is where a valid one becomes compulsory.
    if (DateFieldBlank(SchDate.Text()))
        return;
    if (!common::CheckAccountingPeriod(SchDate.Text(), Period, false)) {
        SchDate.Clear();
        SetActiveControl(&SchDate);
    }
}

void TConsiBack::MaskEditdExit() {
    // The document date is checked together with the accounting date, and unlike the accounting
    // date it may still be blank at the save.
    CheckDocumentDateField(*this, MaskEditd, SchDate, BlankDocumentDate::Allowed);
}

void TConsiBack::DateKeyPress(ui::MaskEdit& field, char32_t& key) {
    TypeToday(field, key);
}

void TConsiBack::ENDocExit() {
    const std::string number = core::Trim(ENDoc.Text());
    // No number is a valid choice: ProtocolNumber draws one from the counter at the save.
    if (number.empty())
        return;
    // Any one of the five characters rejects the whole entry, so "12/3" is cleared before the
    // register is asked.
    if (number.find_first_of("-*,./") != std::string::npos) {
        ui::ShowMessageDialog("Невалиден тип на данните!\n\rЗабранени символи \"-\" и \"*\"",
                              ui::mtWarning, "PELVA '98", {ui::mbOK});
        ENDoc.Clear();
        return;
    }
    // An error while asking the register is shown and the typed number stays in the field;
    // ProtocolNumber asks again before the save.
    try {
        if (common::DocNumberExists(NumberRegister(), number)) {
            ui::ShowPlainMessage("Съществуващ номер протокол за върнати стоки!");
            ENDoc.Clear();
            SetActiveControl(&ENDoc);
        }
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
    }
}

// ---- Currency ----------------------------------------------------------------------------

void TConsiBack::VidValutaEExit() {
    const std::string code = core::Trim(VidValutaE.Text());
    std::string name;
    // An unknown code leaves OldVal, the lines and the shown currency name as they were, and sends
    // the user back to the field.
    if (!common::KartNoToName("FBDATA", "Wid_Valuta",
                              "Text" + common::CurrentSession().LanguageSuffix, code, name, true)) {
        ui::ShowPlainMessage("Липсва вид валута!");
        SetActiveControl(&VidValutaE);
        return;
    }
    VidValutaL.SetCaption(name);
    // Lines are taken in one currency, so changing it with lines present means dropping them. With
    // OldVal "1" and lines entered, typing "2" asks first: yes empties the table and accepts "2",
    // no puts "1" back. The first code entered has no OldVal to compare with and passes without a
    // question.
    if (!OldVal.empty() && OldVal != code && TempCDS && TempCDS->RecordCount() > 0) {
        if (ui::AskYesNo("Промяната на вид валута ще доведе до изтриване на редовете за избраните "
                         "протоколи. Сигурен ли сте?") == ui::mrYes) {
            TempCDS->EmptyDataSet();
            OldVal = code;
            Prot_Fl = false;
        } else {
            // The caption already shows the refused currency's name, so the name of the old one is
            // looked up again to go with the restored code.
            std::string oldName;
            common::KartNoToName("FBDATA", "Wid_Valuta",
                                 "Text" + common::CurrentSession().LanguageSuffix, OldVal, oldName,
                                 true);
            VidValutaE.SetText(OldVal);
            VidValutaL.SetCaption(oldName);
        }
        return;
    }
    // Reached when there is nothing to drop or the code is unchanged. The reset flag makes the
    // next new line read the balances again in either case.
    OldVal = code;
    Prot_Fl = false;
}

void TConsiBack::VidValutaEDblClick() {
    std::string res;
    common::ShowHelpList(VidValutaE.Text(), "FBDATA", "Wid_Valuta", "id",
                         "Text" + common::CurrentSession().LanguageSuffix, "", "", "", 4, 701, 711,
                         "711. Вид валута", "", 320, res);
    VidValutaE.SetText(res);
    VidValutaEExit();
    if (!core::Trim(VidValutaE.Text()).empty())
        SetActiveControl(&btnnew);
}

void TConsiBack::VidValutaEKeyUp(int& key) {
    if (key != ui::VK_F10)
        return;
    key = 0;
    VidValutaEDblClick();
}

// ---- Lines -------------------------------------------------------------------------------

void TConsiBack::AddProtocolLines(int sign, int kind, const std::string& receivingWarehouse) {
    if (!TempCDS)
        return;
    auto& session = common::CurrentSession();
    const auto date = core::TryStrToDate(core::Trim(SchDate.Text()));
    // Opens the dialog again after each accepted line, so several lines can be entered in a row;
    // the loop ends the first time the dialog reports that nothing was added.
    for (;;) {
        // Set before the dialog opens, so cancelling the first line still counts as started and
        // the balances are not read again for the same client and currency.
        Prot_Fl = true;
        documents::ConsignmentLineRequest r;
        r.PriceList = "";
        r.Currency = core::Trim(VidValutaE.Text());
        r.Vat = Fl_DDS;
        // A date that does not parse is passed on as a default DateTime instead of stopping the
        // entry.
        r.Date = date.value_or(core::DateTime());
        r.PriceFlag = true;
        r.Sign = sign;
        r.Lines = TempCDS.get();
        // The tag tells the dialog which protocol it serves, so the derived window can use this
        // method unchanged.
        r.DocType = Tag();
        r.Customer = core::Trim(edID.Text());
        r.Kind = kind;
        r.Append = true;
        // The goods lie with the client, so the client's number stands as the warehouse they come
        // from.
        r.Warehouse = r.Customer;
        r.WarehouseTo = receivingWarehouse;
        // This is session state, seen outside this window: while it is on, the BeforePost handler
        // of the returned goods protocol leaves the dialog's accounts alone. It must be on only
        // while the dialog for kind 9751 runs.
        session.ConsiEntryFL = kind == 9751;
        bool added = false;
        try {
            // The catch clears the session flag before passing the error on; left on, it would
            // change how later lines of other kinds are posted.
            added = documents::EditConsignmentProtocolLine(r);
        } catch (...) {
            session.ConsiEntryFL = false;
            throw;
        }
        TempCDS->Last();
        session.ConsiEntryFL = false;
        if (!added)
            return;
    }
}

bool TConsiBack::ReadConsignmentBalances() {
    std::string account;
    // Only the presence of the account matters here: its value is not passed on, but without the
    // setting no balances are read and no line can be started.
    common::KartNoToName("DBSys", "ConsiNastr", "Smetka", kConsignmentAccountRow, account, true);
    if (core::Trim(account).empty()) {
        ui::ShowPlainMessage(kNoConsignmentAccount);
        return false;
    }
    // Balances are read by year and month, and the day plays no part. A March date gives month 3;
    // a missing date takes the current month.
    const auto date = core::TryStrToDate(core::Trim(SchDate.Text()));
    const auto parts = core::DecodeDate(date.value_or(core::Date()));
    // An error is shown and reported as false, so btnnewClick stops before the dialog opens on
    // balances that were not filled.
    try {
        trade::FillConsignmentProtocolTable(parts.year, parts.month, core::Trim(edID.Text()), "",
                                            core::Trim(VidValutaE.Text()), false);
    } catch (const std::exception& e) {
        ui::ShowMessageDialog(e.what(), ui::mtError, "PELVA '98", {ui::mbOK});
        return false;
    }
    return true;
}

void TConsiBack::btnnewClick() {
    // The first line reads the client's balances afresh: the table may hold what another window
    // read last.
    if (!Prot_Fl && !ReadConsignmentBalances())
        return;
    // The receiving warehouse is empty, as this window has no field for one.
    AddProtocolLines(rgw::kConsignmentLine, 9751, "");
}

void TConsiBack::delBtnClick() {
    if (!TempCDS || TempCDS->RecordCount() == 0) {
        ui::ShowPlainMessage("Няма данни за изтриване!");
        return;
    }
    // Removes the grid's current line only. Prot_Fl is left as it is, so a line added afterwards
    // works with the balances already read.
    if (ui::AskYesNo("Сигурни ли сте, че желаете изтриване?") == ui::mrYes)
        TempCDS->Delete();
}

// ---- Save --------------------------------------------------------------------------------

void TConsiBack::SumLines() {
    // Starts from zero because the save can be repeated after an error, and adding to the old
    // totals would double them. Lines of 100 and 50 give Sum 150. The total with tax is added up
    // from its own column, not calculated from the other two. The cursor ends past the last line.
    Sum = DDS = SumDDS = 0;
    TempCDS->First();
    while (!TempCDS->Eof()) {
        Sum += LineNumber(*TempCDS, "Suma");
        DDS += LineNumber(*TempCDS, "DDS");
        SumDDS += LineNumber(*TempCDS, "SumaDDS");
        TempCDS->Next();
    }
}

// A template, so any header writer with these setters can take the client's fields from the
// window.
template <class Header> static void FillParty(Header& h, const TConsiBack& f) {
    h.SetCustId(f.edID.Text()).SetCustName(f.edNm.Text()).SetCustCity(f.edCity.Text());
    h.SetCustAddr(f.edAddr.Text()).SetCustPhone(f.edPhon.Text()).SetCustBank(f.edBank.Text());
    h.SetCustBankAccount(f.edBankS.Text()).SetCustMol(f.edMOL.Text());
    h.SetCustVatNo(f.edDanN.Text()).SetCustBulstat(f.edBULStat.Text());
}

// A line's 22 values from the current line of the table.
rgw::LineWriter ReturnLineValues(data::DataSet& l, const std::string& client) {
    // Shared by both protocols, so a change here alters the lines of each. Amounts are passed as
    // text, and each account travels as a path of the account and its five analytics, first the
    // line's own and then the receiving one. The client comes from the caller, not from the row.
    rgw::LineWriter w;
    w.SetMat_Usl(LineText(l, "Mat_Usl")).SetMrka1(LineText(l, "mrka1"));
    w.SetMrka2(LineText(l, "mrka2")).SetKol1Text(LineNumberText(l, "Kol1"));
    w.SetKol2Text(LineNumberText(l, "Kol2")).SetEdCenaText(LineNumberText(l, "edcena"));
    w.SetSumaText(LineNumberText(l, "Suma"));
    w.SetSmetkaPath({LineText(l, "Smetka"),
                     {LineText(l, "An1"), LineText(l, "An2"), LineText(l, "An3"),
                      LineText(l, "An4"), LineText(l, "An5")}});
    w.SetSmetka_PrPath({LineText(l, "Smetka_Pr"),
                        {LineText(l, "An1_Pr"), LineText(l, "An2_Pr"), LineText(l, "An3_Pr"),
                         LineText(l, "An4_Pr"), LineText(l, "An5_Pr")}});
    w.SetCenaSch(LineNumberText(l, "CenaSch"))
        .SetCustId(client)
        .SetProtocol(LineText(l, "Protocol"));
    return w;
}

void TConsiBack::AppendRecords(data::DataSet& records) {
    // Records are numbered in one run: the header takes 1 and the lines follow, so two lines give
    // records 1, 2 and 3.
    std::int64_t no = 1;
    rgw::ConsignmentReturnHeadWriter h;
    h.SetSchDate(SchDate.Text()).SetNProt(ENDoc.Text()).SetDocDate(MaskEditd.Text());
    // The client's number goes in as the header's warehouse, in keeping with the lines, which are
    // taken from the client as a warehouse.
    h.SetSkld(edID.Text());
    FillParty(h, *this);
    h.SetDescription(kReturnText).SetValuta(VidValutaE.Text());
    h.SetSumText(core::DotFloatToStr(Sum)).SetDDSText(core::DotFloatToStr(DDS));
    h.SetSumDDSText(core::DotFloatToStr(SumDDS));
    records.AppendRecord({no++, h.TipRec(), h.Sud()});
    // SumLines left the cursor at the end, so without going back to the first line no line record
    // would be written.
    TempCDS->First();
    while (!TempCDS->Eof()) {
        const auto w = ReturnLineValues(*TempCDS, edID.Text());
        records.AppendRecord({no++, rgw::kConsignmentLine, w.Sud()});
        TempCDS->Next();
    }
}

std::string TConsiBack::ProtocolNumber() {
    const std::string typed = core::Trim(ENDoc.Text());
    if (!typed.empty()) {
        // Checked again although the field was checked on exit, because the number may have been
        // taken since then. A duplicate clears the field and returns an empty string, which stops
        // the save.
        if (common::DocNumberExists(NumberRegister(), typed)) {
            ui::ShowPlainMessage("Съществуващ номер протокол за върнати стоки!");
            ENDoc.Clear();
            SetActiveControl(&ENDoc);
            return {};
        }
        return typed;
    }
    // Drawn only when nothing was typed. The counter and register come from virtual methods, so a
    // derived protocol can keep its own numbering.
    const auto drawn =
        common::DrawDocumentNumber(NumberCounter(), NumberRegister(), "", 0, false, "", "");
    return drawn ? *drawn : std::string();
}

void TConsiBack::OkBtnClick() {
    if (!TempCDS || TempCDS->RecordCount() == 0) {
        ui::ShowPlainMessage("Няма въведени редове!");
        return;
    }
    // The save needs a real accounting date; without one the focus goes to the field and no number
    // is drawn.
    const auto date = core::TryStrToDate(core::Trim(SchDate.Text()));
    if (!date) {
        SetActiveControl(&SchDate);
        return;
    }
    // Kept because the field is overwritten for a moment below and has to show the user's own
    // entry again, also after an error.
    const std::string typed = ENDoc.Text();
    try {
        const std::string number = ProtocolNumber();
        if (number.empty())
            return;
        std::unique_ptr<data::MemTable> records;
        std::unique_ptr<data::MemoryStream> stream;
        if (!data::CreateDocumentRecordSet(records, stream))
            return;
        // Totals come before the records, since the header record carries them.
        SumLines();
        // AppendRecords takes the number from the field, so the final number has to stand there
        // while the records are built.
        ENDoc.SetText(number);
        AppendRecords(*records);
        // The number drawn is not written back into the field.
        ENDoc.SetText(typed);
        const int group = MenuGroup();
        documents::SaveDocumentAndReopen(*this, records, *stream, *date, kReopenMessage, group);
    } catch (const std::exception& e) {
        // Puts back what was typed if the error came while the field held the number being saved;
        // the lines stay in the table for another attempt.
        ENDoc.SetText(typed);
        ui::ShowMessageDialog(e.what(), ui::mtError, "PELVA '98", {ui::mbOK});
    }
}

void TConsiBack::QuitSBClick() {
    Close(); // typed work asks first
}

void TConsiBack::StornoSBClick() {
    // The window's tag selects the document type to reverse, so the derived protocol reverses its
    // own documents.
    documents::StornoDocument(Tag(), false, 0, 0, 0, 0, core::DateTime());
}

void RegisterConsignmentReturnWindow() {
    features::RegisterFeatureForm("TConsiBack",
                                  [](ui::Component* owner, features::FeatureCall&) -> ui::Form& {
                                      // Without an owner the form is released from its smart
                                      // pointer, so nothing here will destroy it and its lifetime
                                      // passes to whoever receives the reference. With an owner it
                                      // opens as an MDI child.
                                      if (owner == nullptr)
                                          return *ui::MakeForm<TConsiBack>().release();
                                      TConsiBack& f = ui::CreateForm<TConsiBack>(*owner);
                                      f.SetFormStyle(ui::FormStyle::MDIChild);
                                      return f;
                                  });
}

} // namespace warehouse
