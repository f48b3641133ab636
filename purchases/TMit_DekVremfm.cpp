// The temporary customs declaration window (739): controls, the header and currency checks, the
// cost rows, the goods lines through their dialog, the duty distribution, the records and the
// save.
#include "purchases/TMit_DekVremfm.h"

#include <exception>
#include <vector>

#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "common/ServerTableSource.h"
#include "common/Settings.h"
#include "common/VatPeriods.h"
#include "documents/DocumentProcedures.h"
#include "documents/SaveDocumentViaServer.h"
#include "documents/StornoDocument.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Amount.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "purchases/CustomsDeclarationGoods.h"
#include "purchases/CustomsDeclarationHeader.h"
#include "purchases/ProtocolFieldHelpers.h"
#include "purchases/TMitDekRedfm.h"
#include "purchases/posting/CustomsDeclarationPosting.h"
#include "purchases/posting/TemporaryCustomsDeclarationRowViews.h"

namespace purchases {

namespace {

namespace tr = temporary_customs_rows;

constexpr int kReopenMessage = 2015;
constexpr int kMenuGroup = 704;
constexpr int kByRates = kDeclarationByRates;
constexpr int kByValue = kDeclarationByValue;
constexpr const char* kCaption = "PELVA '98";

void Say(const std::string& text, ui::MsgDlgType type) {
    ui::ShowMessageDialog(text, type, kCaption, {ui::mbOK});
}

// Amounts read from the tables and the rate become record text here, so the records of one
// declaration share a single number format.
std::string Num(double v) {
    return core::DotFloatToStr(v);
}

} // namespace

// The tag set here is what SpeedButton4Click later passes to StornoDocument, so it must match the
// document kind the window saves. Closing the window frees it, so no pointer to the form may be
// used after Close.
TMit_DekVremfm::TMit_DekVremfm(ui::Component* owner) : ui::Form(owner, "Mit_DekVremfm") {
    SetTag(kTemporaryDeclarationNed);
    SetCaption("Mитническа декларация");
    BuildControls();
    BindEvents();
    OnClose = [](ui::Component&, ui::CloseAction& action) { action = ui::CloseAction::Free; };
}

// The grids were given plain pointers to the tables. Detaching them first means that neither grid
// still points at a table while the members are being destroyed, in whatever order that happens.
TMit_DekVremfm::~TMit_DekVremfm() {
    DBCtrlGrid1.SetDataSet(nullptr);
    DBGrid2.SetDataSet(nullptr);
}

void TMit_DekVremfm::BuildControls() {
    PlaceDeclarationHeader(Header(), Label1, Label2, Label3, 132, 130, 272);
    const auto label = [](ui::Label& l, const char* text, int x, int y, int w) {
        l.SetCaption(text);
        l.SetBounds(x, y, w, 16);
    };
    label(Label5, "Вид валута", 396, 8, 80);
    VidValutaE.SetBounds(396, 26, 50, 22);
    Label9.SetBounds(450, 30, 120, 16);
    label(Label6, "Валутен курс", 580, 8, 100);
    KursEdit.SetBounds(580, 26, 100, 22);

    DBCtrlGrid1.SetBounds(8, 56, 804, 170);
    BitBtn3.SetCaption("Въвеждане");
    BitBtn3.SetBounds(8, 236, 100, 26);
    BitBtn4.SetCaption("Изтриване");
    BitBtn4.SetBounds(112, 236, 100, 26);
    SetUpDeclarationButtons(SpeedButton5, SpeedButton6, BitBtn1, SpeedButton4, SpeedButton3);
    SpeedButton5.SetBounds(222, 236, 30, 26);
    SpeedButton6.SetBounds(256, 236, 30, 26);
    DBGrid2.SetBounds(8, 270, 804, 270);
    // Goods lines change only through the dialog and the delete button, and both end in
    // GoodsLinesChanged. An edit typed straight into the grid would bypass that call and leave an
    // old duty distribution looking current.
    DBGrid2.SetReadOnly(true);
    label(Label7, "Сума", 430, 548, 40);
    SumLabel.SetBounds(474, 548, 120, 16);
    label(Label8, "Мито", 604, 548, 40);
    Label4.SetBounds(648, 548, 120, 16);
}

void TMit_DekVremfm::BindEvents() {
    // Turns a member function without arguments into an event handler. The handler keeps the raw
    // this pointer, so it is valid only as long as the window that owns the controls.
    const auto on = [this](void (TMit_DekVremfm::*f)()) {
        return [this, f](ui::Component&) { (this->*f)(); };
    };
    OnShow = on(&TMit_DekVremfm::FormShow);
    MaskEdit2.OnExit = on(&TMit_DekVremfm::MaskEdit2Exit);
    Edit2.OnExit = on(&TMit_DekVremfm::Edit2Exit);
    MaskEdit1.OnExit = on(&TMit_DekVremfm::MaskEdit1Exit);
    VidValutaE.OnExit = on(&TMit_DekVremfm::VidValutaEExit);
    VidValutaE.OnDblClick = on(&TMit_DekVremfm::PickCurrency);
    // F10 does the same as a double click. The key is set to 0 before the list opens so that
    // nothing later in the key handling acts on it again.
    VidValutaE.OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) {
        if (key != ui::VK_F10)
            return;
        key = 0;
        PickCurrency();
    };
    KursEdit.OnExit = on(&TMit_DekVremfm::KursEditExit);
    BindDeclarationHeader(Header());
    DBCtrlGrid1.OnEditButtonClick = [this](ui::Component&) { PickCounterparty(); };
    BitBtn3.OnClick = on(&TMit_DekVremfm::BitBtn3Click);
    BitBtn4.OnClick = on(&TMit_DekVremfm::BitBtn4Click);
    // Both distribution buttons run the same method; the argument alone decides whether the duty
    // is spread by rates or by value.
    SpeedButton5.OnClick = [this](ui::Component&) { SpeedButton5Click(kByRates); };
    SpeedButton6.OnClick = [this](ui::Component&) { SpeedButton5Click(kByValue); };
    BitBtn1.OnClick = on(&TMit_DekVremfm::BitBtn1Click);
    SpeedButton4.OnClick = on(&TMit_DekVremfm::SpeedButton4Click);
    SpeedButton3.OnClick = [this](ui::Component&) { Close(); };
    OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState shift) { FormKeyDown(key, shift); };
    OnKeyPress = [this](ui::Component&, char32_t& key) { common::EnterAsTab(*this, key); };
}

void TMit_DekVremfm::Focus(ui::Control& c) {
    FocusIfCan(*this, c);
}

// Gathers the controls and the cost table that the shared declaration helpers work on. It is built
// anew for each call, so the helpers get the table held at that moment, which is none until
// FormShow has borrowed one.
DeclarationHeader TMit_DekVremfm::Header() {
    return {*this, MaskEdit2, SpeedButton2, Edit2, MaskEdit1, SpeedButton1, DBCtrlGrid1, tbDanni_};
}

// ---- Opening -----------------------------------------------------------------------------

void TMit_DekVremfm::FormShow() {
    vat_ = LoadDeclarationVat(TemporaryDeclarationVatPayer());
    const auto& s = common::CurrentSession();
    // The setting holds the bonded account and its analytic split by a slash: "321/7" gives
    // account 321 and analytic 7. Without a slash the analytic stays empty, and CheckSave then
    // refuses the declaration.
    const auto parts = core::Split(s.Nastr_1_704_736_1, '/');
    bondedAccount_ = parts.empty() ? std::string() : core::Trim(parts[0]);
    bondedAnalytic_ = parts.size() > 1 ? core::Trim(parts[1]) : std::string();
    batchFlag_ = s.Nastr_1_704_736_12;
    gain_ = core::Trim(common::GetNastrLocal(1, 704, 736, 13));
    loss_ = core::Trim(common::GetNastrLocal(1, 704, 736, 14));
    // Must be cleared before the cost rows are filled below, because CostBeforePost may already
    // set it from a template row. Clearing it afterwards would lose that counterparty.
    deal_.clear();
    // The two flags together gate the save: distributed_ says that a distribution succeeded,
    // changed_ that the goods lines were touched since. A fresh window starts in the state that
    // CheckSave rejects on both counts.
    changed_ = true;
    distributed_ = false;
    MaskEdit2.Clear();
    MaskEdit1.Clear();
    Edit2.Clear();
    std::unique_ptr<data::MemTable> costs, lines;
    if (!common::BorrowServerTable(costs, "SMito", true, 0) || !costs)
        ui::ShowPlainMessage("Borrow error");
    if (!common::BorrowServerTable(lines, "SMitDekMatVrem", true, 0) || !lines)
        ui::ShowPlainMessage("Borrow error");
    if (costs) {
        // The table has to be in tbDanni_ before the template rows are filled, since the callback
        // runs CostBeforePost and that method dereferences the member, not the local pointer.
        tbDanni_ = std::move(costs);
        FillCostsFromTemplate(*tbDanni_, [this] { CostBeforePost(); });
        tbDanni_->BeforePost = [this](data::DataSet&) { CostBeforePost(); };
        tbDanni_->First();
        DBCtrlGrid1.SetColumns({{"Text_Text", "Разход", 180, true, true},
                                {"TextSmetka", "Сметка", 120, true, true},
                                {"Kontrag", "Контрагент", 90, true, false, {}, true},
                                {"KlText", "Наименование", 220, true, true},
                                {"Suma", "Сума", 100}});
        DBCtrlGrid1.SetDataSet(tbDanni_.get());
    }
    if (lines) {
        // The lines with the material's name beside them.
        matTable_ = std::make_unique<data::MemTable>();
        // Only the field definitions of the borrowed table are used. A local table is built from
        // them so that MatName can be added; the borrowed one is released when this method ends.
        for (const auto& def : lines->FieldDefs())
            matTable_->FieldDefs().push_back(def);
        matTable_->AddFieldDef("MatName", data::FieldType::String, 40);
        matTable_->CreateDataSet();
        matTable_->Name = "matTable";
        DBGrid2.SetColumns({{"NFaktura", "№ фактура", 90},
                            {"Sklad", "№ склад", 60},
                            {"Nmat", "№ стока", 90},
                            {"MatName", "Наименoвание", 250},
                            {"Suma", "Стойност", 100},
                            {"Mito", "Мито", 100}});
        DBGrid2.SetDataSet(matTable_.get());
    }
    ShowSums();
    Focus(MaskEdit2);
}

// With no lines both captions are blank and not zero, so an empty declaration can be told from one
// whose amounts add up to 0.
void TMit_DekVremfm::ShowSums() {
    const bool any = matTable_ && matTable_->RecordCount() > 0;
    SumLabel.SetCaption(any ? DeclarationAmountText(matTable_->Sum("Suma")) : std::string());
    Label4.SetCaption(any ? DeclarationAmountText(matTable_->Sum("Mito")) : std::string());
}

// The single place that marks an earlier distribution as out of date. Any new code that adds,
// removes or alters goods lines has to call it, or CheckSave would accept duty shares worked out
// for other lines.
void TMit_DekVremfm::GoodsLinesChanged() {
    changed_ = true;
    ShowSums();
}

// ---- Header ------------------------------------------------------------------------------

void TMit_DekVremfm::MaskEdit2Exit() {
    CheckDeclarationAccountingDate(Header());
}

void TMit_DekVremfm::Edit2Exit() {
    CheckDeclarationNumber(Header());
}

void TMit_DekVremfm::MaskEdit1Exit() {
    CheckDeclarationDocumentDate(Header());
}

// An empty code is allowed and just clears the name. A code missing from the catalogue brings the
// focus back to the field. The name put in Label9 is more than display: BuildRecords writes that
// caption into the header record as the currency name.
void TMit_DekVremfm::VidValutaEExit() {
    const std::string code = core::Trim(VidValutaE.Text());
    if (code.empty()) {
        Label9.SetCaption("");
        return;
    }
    std::string name;
    if (!common::KartNoToName("DbKart", "Wid_Valuta", "Text_text", code, name, true)) {
        ui::ShowPlainMessage("Няма такава валута!");
        Focus(VidValutaE);
        return;
    }
    Label9.SetCaption(name);
}

void TMit_DekVremfm::PickCurrency() {
    std::string res;
    common::ShowHelpList(VidValutaE.Text(), "DBKart", "Wid_valuta", "ID", "Text_text", "", "", "",
                         4, 701, 711, "711. Видове валута", "", 320, res);
    // An empty result means that nothing was picked, and the currency already entered stays.
    if (core::Trim(res).empty())
        return;
    VidValutaE.SetText(core::Trim(res));
    // Called directly so that the name belonging to the picked code is looked up at once, before
    // the focus moves on to the rate.
    VidValutaEExit();
    Focus(KursEdit);
}

void TMit_DekVremfm::KursEditExit() {
    // Text that does not parse counts as 0. The rate is then rewritten in the session's mask or,
    // when that is empty, with five decimals, so an entered 2 is shown as 2.00000.
    const double rate = core::ParseAmountDef(core::Trim(KursEdit.Text()), 0);
    const std::string& mask = common::CurrentSession().RateMask;
    KursEdit.SetText(core::FormatFloat(mask.empty() ? "0.00000" : mask, rate));
}

// ---- Cost rows ---------------------------------------------------------------------------

void TMit_DekVremfm::CostBeforePost() {
    auto& t = *tbDanni_;
    ShowCostCounterparty(t, "DBKart");
    // The row of kind 0 names the deal's counterparty. It is copied on every post of that row, so
    // deal_ follows later corrections; BitBtn3Click requires it, and BuildRecords writes it into
    // each goods record.
    if (CostKind(t) == 0)
        deal_ = core::Trim(FieldText(t, "Kontrag"));
}

void TMit_DekVremfm::PickCounterparty() {
    PickCostCounterparty(tbDanni_.get(), "DBKart");
}

// ---- Goods lines -------------------------------------------------------------------------

void TMit_DekVremfm::BitBtn3Click() {
    // The counterparty and the rate are both handed to the dialog, so neither may be missing when
    // a line is added. The focus goes to the place where the missing one is entered.
    if (deal_.empty()) {
        Say("Не е въведен Контрагент за сделката", ui::mtWarning);
        Focus(DBCtrlGrid1);
        return;
    }
    if (core::Trim(KursEdit.Text()).empty()) {
        Say("Не е въведен валутен курс", ui::mtWarning);
        Focus(KursEdit);
        return;
    }
    // The dialog appends straight into matTable_. Its result is not looked at, so closing it
    // without adding a line also asks for a new distribution. A missing accounting date is passed
    // on as a default DateTime.
    EditTemporaryDeclarationLine(
        {matTable_.get(), deal_, FieldDate(MaskEdit2).value_or(core::DateTime())},
        core::Trim(KursEdit.Text()));
    GoodsLinesChanged();
}

void TMit_DekVremfm::BitBtn4Click() {
    if (!matTable_ || matTable_->RecordCount() == 0) {
        ui::ShowPlainMessage("Няма въведени редове!");
        return;
    }
    // Removes the line the grid stands on, without asking first.
    matTable_->Delete();
    GoodsLinesChanged();
}

// ---- Distribution ------------------------------------------------------------------------

void TMit_DekVremfm::SpeedButton5Click(int tag) {
    // Returning here leaves distributed_ untouched. As this method alone sets the flag to true, a
    // true flag also tells the save that both tables exist.
    if (!matTable_ || !tbDanni_ || matTable_->RecordCount() == 0)
        return;
    for (tbDanni_->First(); !tbDanni_->Eof(); tbDanni_->Next()) {
        const int kind = CostKind(*tbDanni_);
        if (kind == 3) {
            ui::ShowPlainMessage("Under construvtion");
            continue;
        }
        // Only rows of kind 1 carry duty to spread. A declaration without such a row never sets
        // distributed_, and CheckSave goes on refusing it.
        if (kind != 1)
            continue;
        double duty = FieldNumber(*tbDanni_, "Suma");
        if (tag == kByRates)
            distributed_ = DistributeDutyByRates(*matTable_, duty, "Suma", "Nmat");
        else {
            // A zero amount stops the run before either flag is changed, so whatever an earlier
            // distribution left in them still stands.
            if (!common::IsNonZeroFloat(duty)) {
                Say("Сумата за разпределяне е 0!", ui::mtWarning);
                break;
            }
            // Suma is the field the amount is spread by and Mito the field that receives each
            // line's share.
            documents::DistributeAmountByField(*matTable_, "Suma", "Mito", duty, false);
            distributed_ = true;
        }
        // Cleared even when spreading by rates has failed. That does not open the way to a save,
        // because CheckSave tests distributed_ before it looks at changed_.
        changed_ = false;
        if (distributed_)
            Label4.SetCaption(DeclarationAmountText(duty));
    }
    ShowSums();
    matTable_->First();
}

// ---- Save --------------------------------------------------------------------------------

bool TMit_DekVremfm::CheckSave() {
    // The checks run from the header down to the distribution and stop at the first failure, with
    // one message. BitBtn1Click relies on this first one: it dereferences the date without testing
    // it again.
    const auto date = FieldDate(MaskEdit2);
    if (!date) {
        Focus(MaskEdit2);
        ui::ShowPlainMessage("Липсва дата!");
        return false;
    }
    // Kept in the member because the VAT ledger records written later carry it. The value -999
    // means that no period contains the date, which matters only when the firm is VAT registered
    // on that date.
    vatPeriod_ = common::FindVatPeriod(*date);
    if (vat_.RegisteredAt(*date) && vatPeriod_ == -999) {
        Say("Въведената счетоводна дата не попада в никой счетоводен период!", ui::mtWarning);
        Focus(MaskEdit2);
        return false;
    }
    if (BlankDateText(MaskEdit1.Text())) {
        Focus(MaskEdit1);
        ui::ShowPlainMessage("Липсва дата на документа!");
        return false;
    }
    if (tbDanni_) {
        // A cost row still being edited is posted first. Otherwise the scan below and BuildRecords
        // could miss what was typed last, and CostBeforePost would not have run for it.
        if (tbDanni_->State() != data::DataSetState::Browse)
            tbDanni_->Post();
        for (tbDanni_->First(); !tbDanni_->Eof(); tbDanni_->Next())
            if (core::Trim(FieldText(*tbDanni_, "Kontrag")).empty()) {
                // Leaving the loop here keeps the table on the incomplete row, so the grid gets
                // the focus with that row current.
                Say("Има непопълнени полета!", ui::mtError);
                Focus(DBCtrlGrid1);
                return false;
            }
    }
    // The gain, loss and bonded accounts go into each goods record. They come from the system
    // settings, so the user cannot supply them in this window and no control is focused.
    if (gain_.empty() || loss_.empty() || bondedAccount_.empty() || bondedAnalytic_.empty()) {
        Say("Няма посочени сметки в \"Параметри на системата ФСД\"", ui::mtError);
        return false;
    }
    if (!distributed_) {
        Say("Няма извършено разпределение!", ui::mtWarning);
        return false;
    }
    if (changed_) {
        Say("Разпределете митото отново: документите са променени след последното "
            "разпределение!",
            ui::mtWarning);
        return false;
    }
    return true;
}

void TMit_DekVremfm::BuildRecords(data::DataSet& records) {
    // Records are numbered from 1 in the order they are added, so the order of the add calls below
    // is the order of the saved document.
    std::int64_t no = 1;
    const auto add = [&records, &no](const data::RowWriter& w) {
        records.AppendRecord({no++, w.TipRec(), w.Sud()});
    };
    const std::string dateText = core::Trim(MaskEdit2.Text());
    const std::string docText = core::Trim(MaskEdit1.Text());
    const std::string number = core::Trim(Edit2.Text());
    const std::string currency = core::Trim(VidValutaE.Text());
    const auto date = FieldDate(MaskEdit2).value_or(core::DateTime());
    const bool registered = vat_.RegisteredAt(date);

    tr::HeaderWriter h;
    h.SetSchDate(dateText).SetNDek(number).SetDocDate(docText).SetValuta(currency);
    h.SetValutaName(Label9.Caption());
    h.SetRateText(Num(core::ParseAmountDef(core::Trim(KursEdit.Text()), 0)));
    add(h);

    const auto costPath = [this, &number](bool own) { return CostRowPath(*tbDanni_, own, number); };
    // Writes the VAT ledger record of the current cost row. The amount lands in one of two places:
    // a VAT row of 30 gives base 0 and VAT 30, any other row of 150 gives base 150 and VAT 0. The
    // total is the row's amount in both cases.
    const auto addVat = [&]() {
        auto& t = *tbDanni_;
        const double sum = FieldNumber(t, "Suma");
        const bool isVat = CostIsVat(t);
        const std::string who = core::Trim(FieldText(t, "Kontrag"));
        const Counterparty c = CounterpartyOf(who);
        tr::VatLedgerWriter w;
        w.SetSchDate(dateText).SetRegime("333").SetOperation("Покупка - внос").SetDocKind("7");
        w.SetNDoc(number).SetDocDate(docText).SetPeriod(std::to_string(vatPeriod_));
        w.SetLedger("2").SetDeal(FieldText(t, "Sdel")).SetCustId("1").SetCustName(c.Name);
        // The comma is added only when there is an address to follow it, so a counterparty with
        // just a city does not end in a stray separator.
        w.SetCustAddr(c.Address.empty() ? c.City : c.City + "," + c.Address);
        w.SetCustVatNo(c.VatNo).SetBase(isVat ? "0" : Num(sum)).SetVat(isVat ? Num(sum) : "0");
        w.SetTotal(Num(sum)).SetZero18("0").SetZero19("0").SetZero20("0");
        w.SetZero21("0").SetZero22("0").SetZero23("0");
        add(w);
    };

    // Each cost row yields records according to its kind: 0 gives a VAT ledger record alone, 1 a
    // record for each goods line followed by the ledger record, and -1 the import VAT posting with
    // its ledger record. Other kinds write nothing.
    for (tbDanni_->First(); !tbDanni_->Eof(); tbDanni_->Next()) {
        const int kind = CostKind(*tbDanni_);
        if (kind == 0) {
            addVat();
        } else if (kind == 1) {
            for (matTable_->First(); !matTable_->Eof(); matTable_->Next()) {
                auto& g = *matTable_;
                tr::GoodsWriter w;
                data::RowAccount goods;
                // The account and its five analytics come from the goods line itself, so lines
                // that lie on different accounts are each written with their own.
                goods.Sm = FieldText(g, "Sm304");
                goods.An = {FieldText(g, "An1"), FieldText(g, "An2"), FieldText(g, "An3"),
                            FieldText(g, "An4"), FieldText(g, "An5")};
                const std::string invoice = FieldText(g, "NFaktura");
                w.SetSmetkaPath(costPath(false)).SetSm304Path(goods).SetGain(gain_).SetLoss(loss_);
                w.SetDealKontrag(deal_).SetNFaktura(invoice).SetValuta(currency);
                w.SetSumaText(Num(FieldNumber(g, "Suma"))).SetMitoText(Num(FieldNumber(g, "Mito")));
                w.SetKolText(Num(FieldNumber(g, "Kol")));
                w.SetStaraSumaText(Num(FieldNumber(g, "StaraSuma")));
                w.SetKolValutaText(Num(FieldNumber(g, "KolValuta")));
                w.SetSkladSm(bondedAccount_).SetNmat(FieldText(g, "Nmat"));
                // The batch is the line's invoice number when the setting asks for batches;
                // otherwise the text "0" is written.
                w.SetSkladAn(bondedAnalytic_).SetBatch(batchFlag_ ? invoice : "0");
                add(w);
            }
            // Placed after the inner loop: one ledger record covers the whole cost row, however
            // many goods lines it was spread over.
            addVat();
        } else if (kind == -1 && registered && CostIsVat(*tbDanni_)) {
            tr::ImportVatWriter w;
            data::RowAccount a;
            // Element 0 of the VAT account setting is the account, elements 1 to 5 are its
            // analytics.
            a.Sm = vat_.Account[0];
            a.An = {vat_.Account[1], vat_.Account[2], vat_.Account[3], vat_.Account[4],
                    vat_.Account[5]};
            w.SetVatSmPath(a).SetSmetkaPath(costPath(false));
            w.SetSumaText(Num(FieldNumber(*tbDanni_, "Suma")));
            add(w);
            addVat();
        }
    }
}

// CheckSave comes first because BuildRecords depends on what it establishes: a valid date, the
// current VAT period, posted cost rows and a distribution that matches the goods lines.
void TMit_DekVremfm::BitBtn1Click() {
    if (!CheckSave())
        return;
    const auto date = FieldDate(MaskEdit2);
    try {
        std::unique_ptr<data::MemTable> records;
        std::unique_ptr<data::MemoryStream> stream;
        if (!data::CreateDocumentRecordSet(records, stream))
            return;
        BuildRecords(*records);
        documents::SaveDocumentAndReopen(*this, records, *stream, *date, kReopenMessage,
                                         kMenuGroup);
    } catch (const std::exception& e) {
        // An exception while the records are built or saved ends as a message, and the window
        // stays open with the entered data.
        Say(e.what(), ui::mtError);
    }
}

void TMit_DekVremfm::SpeedButton4Click() {
    documents::StornoDocument(Tag(), false, 0, 0, 0, 0, core::DateTime());
}

void TMit_DekVremfm::FormKeyDown(int& key, ui::ShiftState) {
    DeclarationKeyDown(Header(), key, [this] { BitBtn1Click(); });
}

// Makes the window available under its feature name. With an owner it opens as an MDI child.
// Without one the pointer is released from its smart pointer, and the Free action set in the
// constructor is what ends the form's life on closing.
void RegisterTemporaryDeclarationWindow() {
    features::RegisterFeatureForm("TMit_DekVremfm",
                                  [](ui::Component* owner, features::FeatureCall&) -> ui::Form& {
                                      if (owner == nullptr)
                                          return *ui::MakeForm<TMit_DekVremfm>().release();
                                      TMit_DekVremfm& f = ui::CreateForm<TMit_DekVremfm>(*owner);
                                      f.SetFormStyle(ui::FormStyle::MDIChild);
                                      return f;
                                  });
}

} // namespace purchases
