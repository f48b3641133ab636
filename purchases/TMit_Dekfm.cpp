// The customs declaration window (736): controls, the header checks, the cost rows, the adding
// and removing of documents, the duty distribution, the records and the save.
#include "purchases/TMit_Dekfm.h"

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
#include "documents/PostedDocuments.h"
#include "documents/SaveDocumentViaServer.h"
#include "documents/StornoDocument.h"
#include "features/FeatureRegistry.h"
#include "ledger/workstation/LedgerLoads.h"
#include "platform/core/Amount.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSetFilter.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/MessageDialog.h"
#include "purchases/CustomsDeclarationGoods.h"
#include "purchases/CustomsDeclarationHeader.h"
#include "purchases/ProtocolFieldHelpers.h"
#include "purchases/posting/CustomsDeclarationPosting.h"
#include "purchases/posting/CustomsDeclarationRowViews.h"
#include "reporting/CatalogCodeAsks.h"
#include "vat/posting/VatRecordRowViews.h"

namespace purchases {

namespace {

namespace cr = customs_rows;
namespace vr = vat::vat_record_rows;

constexpr int kReopenMessage = 2015;
constexpr int kMenuGroup = 704;
constexpr int kByRates = kDeclarationByRates;
constexpr int kByValue = kDeclarationByValue;
constexpr const char* kCaption = "PELVA '98";

void Say(const std::string& text, ui::MsgDlgType type) {
    ui::ShowMessageDialog(text, type, kCaption, {ui::mbOK});
}

// The amounts taken from the tables are turned into record text here, so the records of one
// declaration use a single number format.
std::string Num(double v) {
    return core::DotFloatToStr(v);
}

} // namespace

// The tag identifies the document kind, and SpeedButton4Click passes it to StornoDocument. The
// close action frees the form, so it must not be touched after Close.
TMit_Dekfm::TMit_Dekfm(ui::Component* owner) : ui::Form(owner, "Mit_Dekfm") {
    SetTag(kCustomsDeclarationNed);
    SetCaption("Mитническа декларация");
    BuildControls();
    BindEvents();
    OnClose = [](ui::Component&, ui::CloseAction& action) { action = ui::CloseAction::Free; };
}

// The three grids hold plain pointers to tables owned by the form. They are detached before the
// members go, so no grid can reach a table that is already destroyed.
TMit_Dekfm::~TMit_Dekfm() {
    DBCtrlGrid1.SetDataSet(nullptr);
    DBGrid1.SetDataSet(nullptr);
    DBGrid2.SetDataSet(nullptr);
}

void TMit_Dekfm::BuildControls() {
    PlaceDeclarationHeader(Header(), Label1, Label2, Label3, 140, 140, 300);

    DBCtrlGrid1.SetBounds(8, 56, 804, 170);
    matOrStok.SetBounds(8, 232, 330, 60);
    matOrStok.SetColumns(2);
    // The order of these items is fixed by the kinds array in BindEvents, which turns the item
    // index into a document kind. Adding or moving an item means changing that array and the
    // shortcut keys in OnKeyPress as well.
    matOrStok.Items().Add("Invoice - &фактура");
    matOrStok.Items().Add("&Временен внос");
    matOrStok.Items().Add("Протокол (9713)");
    matOrStok.SetItemIndex(0);
    BitBtn3.SetCaption("Въвеждане");
    BitBtn3.SetBounds(346, 236, 100, 26);
    BitBtn4.SetCaption("Изтриване");
    BitBtn4.SetBounds(346, 266, 100, 26);
    SetUpDeclarationButtons(SpeedButton5, SpeedButton6, BitBtn1, SpeedButton4, SpeedButton3);
    SpeedButton5.SetBounds(456, 236, 30, 26);
    SpeedButton6.SetBounds(490, 236, 30, 26);

    DBGrid1.SetBounds(8, 298, 250, 260);
    DBGrid1.SetReadOnly(true);
    DBGrid2.SetBounds(264, 298, 548, 240);
    DBGrid2.SetReadOnly(true);
    // Several goods rows can be marked at once; DeleteSelectedGoods works on the marked rows.
    DBGrid2.SetMultiSelect(true);
    TotalValue.SetBounds(560, 542, 120, 16);
    TotalMito.SetBounds(690, 542, 120, 16);
    PopupMenu1.Items().Add(DeleteGoodsItem);
    PopupMenu1.Items().Add(CorrectValueItem);
    DBGrid2.SetPopupMenu(&PopupMenu1);
}

void TMit_Dekfm::BindEvents() {
    const auto on = [this](void (TMit_Dekfm::*f)()) {
        return [this, f](ui::Component&) { (this->*f)(); };
    };
    OnShow = on(&TMit_Dekfm::FormShow);
    DataSch.OnExit = on(&TMit_Dekfm::DataSchExit);
    Edit2.OnExit = on(&TMit_Dekfm::Edit2Exit);
    DataDoc.OnExit = on(&TMit_Dekfm::DataDocExit);
    BindDeclarationHeader(Header());
    // Two columns have an edit button, the counterparty and the VAT ledger column, and the grid
    // raises one event for both. The selected column's field name decides which list opens; an
    // index outside the shown columns is ignored.
    DBCtrlGrid1.OnEditButtonClick = [this](ui::Component&) {
        const auto cols = DBCtrlGrid1.ShownColumns();
        const int i = DBCtrlGrid1.SelectedIndex();
        if (i < 0 || i >= static_cast<int>(cols.size()))
            return;
        if (core::SameText(cols[static_cast<std::size_t>(i)].FieldName, "Kontrag"))
            PickCounterparty();
        else
            PickVatColumn();
    };
    BitBtn3.OnClick = on(&TMit_Dekfm::BitBtn3Click);
    BitBtn4.OnClick = on(&TMit_Dekfm::BitBtn4Click);
    SpeedButton5.OnClick = [this](ui::Component&) { SpeedButton5Click(kByRates); };
    SpeedButton6.OnClick = [this](ui::Component&) { SpeedButton5Click(kByValue); };
    BitBtn1.OnClick = on(&TMit_Dekfm::BitBtn1Click);
    SpeedButton4.OnClick = on(&TMit_Dekfm::SpeedButton4Click);
    SpeedButton3.OnClick = [this](ui::Component&) { Close(); };
    matOrStok.OnClick = [this](ui::Component&) {
        static const int kinds[] = {kDeclarationInvoice, kDeclarationImportProtocol,
                                    kDeclarationPurchaseProtocol};
        const int i = matOrStok.ItemIndex();
        // An index outside the three items, such as no selection, falls back to the invoice kind.
        kind_ = i >= 0 && i < 3 ? kinds[i] : kDeclarationInvoice;
    };
    DeleteGoodsItem.OnClick = on(&TMit_Dekfm::DeleteSelectedGoods);
    CorrectValueItem.OnClick = on(&TMit_Dekfm::CorrectGoodsValue);
    OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState shift) { FormKeyDown(key, shift); };
    OnKeyPress = [this](ui::Component&, char32_t& key) {
        // While the add button has the focus, B or F selects the invoice and L or W the temporary
        // import, in either case. The radio item and kind_ are both set here, so they agree
        // whether or not setting the index raises the click event.
        if (ActiveControl() == &BitBtn3) {
            const char32_t k = key;
            if (k == U'B' || k == U'b' || k == U'F' || k == U'f') {
                matOrStok.SetItemIndex(0);
                kind_ = kDeclarationInvoice;
                // The letter is used up here, and the return keeps it from reaching EnterAsTab.
                key = 0;
                return;
            }
            if (k == U'L' || k == U'l' || k == U'W' || k == U'w') {
                matOrStok.SetItemIndex(1);
                kind_ = kDeclarationImportProtocol;
                key = 0;
                return;
            }
        }
        common::EnterAsTab(*this, key);
    };
}

void TMit_Dekfm::Focus(ui::Control& c) {
    FocusIfCan(*this, c);
}

// Bundles the controls and the cost table for the shared declaration helpers. Each call builds it
// afresh, so the helpers see the table held at that moment; during construction there is none yet.
DeclarationHeader TMit_Dekfm::Header() {
    return {*this, DataSch, SpeedButton2, Edit2, DataDoc, SpeedButton1, DBCtrlGrid1, TBDanni};
}

// ---- Opening -----------------------------------------------------------------------------

void TMit_Dekfm::FormShow() {
    auto& session = common::CurrentSession();
    vat_ = LoadDeclarationVat(session.Nastr_4_802_700_3);
    // A setting that cannot be read counts as false. Opening the window must not fail over it,
    // since it only decides which analytics the import VAT record uses.
    try {
        ownAnalytics_ = common::ReadBoolSetting(1, 704, 736, 16);
    } catch (const std::exception&) {
        ownAnalytics_ = false;
    }
    SomeError = false;
    // Together these flags keep CheckSave from passing until a distribution has been made:
    // Razpredeleni records that one succeeded, changed_ that documents were added or removed
    // since.
    changed_ = true;
    Razpredeleni = false;
    DataSch.Clear();
    DataDoc.Clear();
    Edit2.Clear();
    TotalMito.SetCaption("");
    TotalValue.SetCaption("");
    // Each entry refers to the member itself, so the loop can fill all three tables in one way.
    // When one cannot be borrowed, the user is told and the others are still tried, which is why
    // each table is tested again before it is used below.
    const struct {
        std::unique_ptr<data::MemTable>& Table;
        const char* Structure;
    } borrowed[] = {{TBDanni, "SMito"}, {DocTable, "SMitDocs"}, {MatTable, "SMitDekMat"}};
    for (const auto& b : borrowed) {
        std::unique_ptr<data::MemTable> t;
        if (!common::BorrowServerTable(t, b.Structure, true, 0) || !t) {
            ui::ShowPlainMessage("Borrow error");
            continue;
        }
        b.Table = std::move(t);
    }
    if (TBDanni) {
        // By now the table sits in TBDanni, which CostBeforePost dereferences, so the callback can
        // run while the template rows are being filled. BeforePost is attached afterwards for the
        // rows the user edits.
        if (!FillCostsFromTemplate(*TBDanni, [this] { CostBeforePost(); }))
            ui::ShowPlainMessage("Borrow error");
        TBDanni->BeforePost = [this](data::DataSet&) { CostBeforePost(); };
        TBDanni->First();
        DBCtrlGrid1.SetColumns({{"Text_Text", "Разход", 150, true, true},
                                {"TextSmetka", "Сметка", 110, true, true},
                                {"An1", "Аналитичност 1", 50, true, true},
                                {"Kontrag", "Контрагент", 80, true, false, {}, true},
                                {"KlText", "Наименование", 150, true, true},
                                {"Suma", "Сума", 90},
                                {"DDSCod", "Колона в дневника", 60, true, false, {}, true},
                                {"DDSText", "Основание", 100, true, true},
                                {"DanOsn", "Данъчна основа", 90}});
        DBCtrlGrid1.SetDataSet(TBDanni.get());
    }
    if (DocTable) {
        DBGrid1.SetColumns({{"NDOC", "№ документ", 120}, {"SUMA", "Стойност", 100}});
        DBGrid1.SetDataSet(DocTable.get());
    }
    if (MatTable) {
        DBGrid2.SetColumns({{"DtAN2", "№", 70},
                            {"NameMat", "Наименoвание", 230},
                            {"SumDt", "Стойност", 100},
                            {"Mito", "Мито", 100}});
        DBGrid2.SetDataSet(MatTable.get());
        // These two handlers keep the totals in step with any post or delete in the goods table,
        // including the value correction, which does not refresh them itself.
        MatTable->AfterPost = [this](data::DataSet&) { UpdateTotals(); };
        MatTable->AfterDelete = [this](data::DataSet&) { UpdateTotals(); };
    }
    Focus(DataSch);
}

// Without goods both captions are blanked and not shown as zero.
void TMit_Dekfm::UpdateTotals() {
    if (!MatTable || MatTable->RecordCount() == 0) {
        TotalValue.SetCaption("");
        TotalMito.SetCaption("");
        return;
    }
    TotalValue.SetCaption(DeclarationAmountText(MatTable->Sum("SumDt")));
    TotalMito.SetCaption(DeclarationAmountText(MatTable->Sum("Mito")));
}

// ---- Header ------------------------------------------------------------------------------

void TMit_Dekfm::DataSchExit() {
    CheckDeclarationAccountingDate(Header());
}

void TMit_Dekfm::Edit2Exit() {
    CheckDeclarationNumber(Header());
}

void TMit_Dekfm::DataDocExit() {
    CheckDeclarationDocumentDate(Header());
}

// ---- Cost rows ---------------------------------------------------------------------------

void TMit_Dekfm::CostBeforePost() {
    auto& t = *TBDanni;
    ShowCostCounterparty(t, "FBDATA");
    std::string code = core::Trim(FieldText(t, "DDSCod"));
    // An empty VAT ledger column is stored as "0", so a posted row always has a code that can be
    // looked up and that passes the check in CheckSave.
    if (code.empty()) {
        code = "0";
        t.FieldByName("DDSCod").SetAsString(code);
    }
    std::string name;
    // The text is replaced only when the code is found in the catalogue.
    if (common::KartNoToName("DBKart", "DDSPokupki_Osnovanie", "Text_Text", code, name, true))
        t.FieldByName("DDSText").SetAsString(name);
    // A zero tax base counts as not entered and takes the row's amount: with Suma 250 and DanOsn 0
    // the row is stored with a base of 250, while an entered base of 200 is kept.
    if (FieldNumber(t, "DanOsn") == 0)
        t.FieldByName("DanOsn").SetAsFloat(FieldNumber(t, "Suma"));
}

void TMit_Dekfm::PickCounterparty() {
    PickCostCounterparty(TBDanni.get(), "FBDATA");
}

void TMit_Dekfm::PickVatColumn() {
    if (!TBDanni)
        return;
    std::string res;
    common::ShowHelpList(FieldText(*TBDanni, "DDSCod"), "DBKart", "DDSPokupki_Osnovanie", "Id",
                         "text_text", "", "", "", 4, 801, 878, "877. Картотека - Основания ",
                         "Код @Наименование", 320, res);
    if (core::Trim(res).empty())
        return;
    // A field can be written only while the row is being edited, so a row at rest is put into edit
    // first. One that is already being edited or inserted is left in that state.
    if (TBDanni->State() == data::DataSetState::Browse)
        TBDanni->Edit();
    TBDanni->FieldByName("DDSCod").SetAsString(core::Trim(res));
    // Posting runs CostBeforePost, which looks up the text for the new code; nothing else needs to
    // refresh DDSText.
    TBDanni->Post();
}

// ---- Documents ---------------------------------------------------------------------------

void TMit_Dekfm::BitBtn3Click() {
    // Each question that is cancelled ends the method before anything is added. The second
    // question narrows its list to the supplier just chosen, so the order of the two matters.
    std::string supplier, number;
    if (kind_ == kDeclarationInvoice) {
        if (!reporting::AskCatalogCodeEx(supplier, "Доставчик №", "FBDATA", "Klienty", "Id",
                                         "Text_Text", "", "№ Контрагент#100@Наименование", "", 0, 0,
                                         0))
            return;
        if (!reporting::AskCatalogCodeEx(number, "Фактура №", "FBDATA", "F_Dost", "NDoc", "NDoc",
                                         "Godina,Mesec", "Фактура №#100@Година#60@Месец#60",
                                         "NDost=" + data::FilterLiteral(core::Trim(supplier)), 0, 0,
                                         0))
            return;
        AddInvoice(supplier, number);
    } else if (kind_ == kDeclarationImportProtocol) {
        // Import protocols are asked for by number alone. The list leaves out those already marked
        // in Mit, and AddImportProtocol tests the mark again because it accepts any number it is
        // given.
        if (!reporting::AskCatalogCodeEx(number, "Протокол №", "DBSys", "MPreVnos", "NoIsk",
                                         "NoIsk", "Year,Month", "Протокол №@Година@Месец",
                                         "Mit<>'True'", 0, 0, 0))
            return;
        AddImportProtocol(number);
    } else {
        if (!reporting::AskCatalogCodeEx(supplier, "Доставчик №", "DBKart", "Klienty", "Id",
                                         "Text_Text", "", "№@Наименование", "", 0, 0, 0))
            return;
        if (!reporting::AskCatalogCodeEx(
                number, "Протокол №", "DBSys", "PrtDost", "NDoc", "NDoc",
                "NDost,Godina,Mesec,DataDoc", "Протокол №@Доставчик@Година@Месец",
                "(NDost=" + data::FilterLiteral(core::Trim(supplier)) + ")", 0, 0, 0))
            return;
        AddPurchaseProtocol(supplier, number);
    }
}

// Looks the invoice up and passes its posting keys to AddPosted. The result is true once the
// invoice exists and carries the Invoice mark; it does not tell whether AddPosted took it, since a
// duplicate is turned away there with its own message.
bool TMit_Dekfm::AddInvoice(const std::string& supplier, const std::string& number) {
    std::string res;
    const bool ok = common::ServerSqlFields(
        "SELECT Godina, Mesec, Sar1, Sar2, Invoice, DataSch FROM DBSys.F_Dost WHERE NDost = :s AND "
        "NDoc = :n",
        {{"s", core::Trim(supplier)}, {"n", core::Trim(number)}},
        "Godina,Mesec,Sar1,Sar2,Invoice,DataSch", res);
    if (!ok || res.empty()) {
        Say("Няма такава Invoice фактура", ui::mtError);
        return false;
    }
    // The values come back as one string separated by null characters, in the order of the field
    // list: year, month, Sar1, Sar2, the Invoice mark and the date at 0 to 5. The helper below
    // gives an empty text for a position beyond the end, so a short reply yields zeros and not an
    // out-of-range access.
    const auto v = core::Split(res, '\0');
    const auto at = [&v](std::size_t i) { return i < v.size() ? core::Trim(v[i]) : std::string(); };
    const std::string flag = at(4);
    // The mark may arrive as 1 or as the word True, so both spellings are accepted.
    if (!(flag == "1" || core::SameText(flag, "True"))) {
        Say("Въведената фактура не е Invoice", ui::mtError);
        return false;
    }
    AddPosted(kDeclarationInvoice, core::Trim(number), core::Trim(supplier),
              core::TryStrToInt(at(0)).value_or(0), core::TryStrToInt(at(1)).value_or(0),
              core::TryStrToInt64(at(2)).value_or(0), core::TryStrToInt64(at(3)).value_or(0),
              StoredDateText(at(5)));
    return true;
}

bool TMit_Dekfm::AddImportProtocol(const std::string& number) {
    std::string res;
    if (!common::KartNoToName("DBSys", "MPreVnos", "Year,Month,ArhNo1,ArhNo2,Mit",
                              core::Trim(number), res, true)) {
        Say("Няма такъв протокол", ui::mtError);
        return false;
    }
    // The positions here differ from those of the invoice: year, month, ArhNo1, ArhNo2 and then
    // Mit at 4.
    const auto v = core::Split(res, '\0');
    const auto at = [&v](std::size_t i) { return i < v.size() ? core::Trim(v[i]) : std::string(); };
    if (at(4) == "1" || core::SameText(at(4), "True")) {
        Say("Протокол №" + core::Trim(number) + " e вече обработен!", ui::mtError);
        return false;
    }
    const int year = core::TryStrToInt(at(0)).value_or(0);
    const int month = core::TryStrToInt(at(1)).value_or(0);
    // The protocol keeps no date: its postings are found in its year and month.
    std::string date;
    // The first day of the month stands for the missing date: year 2004 and month 3 give
    // "01.03.2004". The range test comes before EncodeDate, and a protocol without a valid month
    // keeps an empty date, for which AddPosted loads no postings.
    if (year > 0 && month >= 1 && month <= 12)
        date = core::FormatDateTime("dd.mm.yyyy", core::EncodeDate(year, month, 1));
    // These protocols have no supplier, so the fixed text "PROT" fills that part of the key.
    AddPosted(kDeclarationImportProtocol, core::Trim(number), "PROT", year, month,
              core::TryStrToInt64(at(2)).value_or(0), core::TryStrToInt64(at(3)).value_or(0), date);
    return true;
}

// The catalogue is searched by supplier and number, in that order, and both are passed as Unicode
// keys. The reply holds year, month, Sar1, Sar2 and the document date at positions 0 to 4.
bool TMit_Dekfm::AddPurchaseProtocol(const std::string& supplier, const std::string& number) {
    std::string res;
    if (!common::KartArrayNoToName("DBSys", "PrtDost", "Godina,Mesec,Sar1,Sar2,DataDoc",
                                   {common::KeyValue::Unicode(core::Trim(supplier)),
                                    common::KeyValue::Unicode(core::Trim(number))},
                                   res, 0)) {
        Say("Няма такъв протокол", ui::mtWarning);
        return false;
    }
    const auto v = core::Split(res, '\0');
    const auto at = [&v](std::size_t i) { return i < v.size() ? core::Trim(v[i]) : std::string(); };
    AddPosted(kDeclarationPurchaseProtocol, core::Trim(number), "",
              core::TryStrToInt(at(0)).value_or(0), core::TryStrToInt(at(1)).value_or(0),
              core::TryStrToInt64(at(2)).value_or(0), core::TryStrToInt64(at(3)).value_or(0),
              StoredDateText(at(4)));
    return true;
}

void TMit_Dekfm::AddPosted(int vid, const std::string& number, const std::string& supplier,
                           int year, int month, std::int64_t sar1, std::int64_t sar2,
                           const std::string& dateText) {
    // The document list and the goods list are filled side by side, so nothing is added when
    // either table could not be borrowed.
    if (!DocTable || !MatTable)
        return;
    // The same document twice would take its goods twice.
    for (DocTable->First(); !DocTable->Eof(); DocTable->Next())
        if (core::Trim(FieldText(*DocTable, "NDOC")) == number &&
            core::Trim(FieldText(*DocTable, "NDost")) == supplier &&
            static_cast<int>(FieldNumber(*DocTable, "VID")) == vid) {
            Say("Документът вече е добавен!", ui::mtWarning);
            return;
        }
    std::unique_ptr<data::MemTable> records;
    // Reads back the records of the posted document. They serve only to work out its value; the
    // goods themselves come from the ledger postings further down.
    const int user = data::ExtractDocumentRecords(
        &documents::PostedDocumentExtractor(), year, month, vid, sar1, sar2, true, &records, "",
        dateText, common::CurrentSession().CurrentUserNo, {});
    if (user >= 1 && records && records->RecordCount() > 0) {
        const double value = DeclarationDocumentValue(vid, *records);
        if (value != 0) {
            DocTable->Append();
            DocTable->FieldByName("NDOC").SetAsString(number);
            DocTable->FieldByName("NDost").SetAsString(supplier);
            DocTable->FieldByName("SUMA").SetAsFloat(value);
            DocTable->FieldByName("VID").SetAsInteger(vid);
            DocTable->Post();
        } else
            Say("С фактура №" + number + " няма закупени материали или стоки!", ui::mtInformation);
    }
    // The postings are looked up by date, so a document without one brings no goods rows.
    if (!dateText.empty()) {
        std::unique_ptr<data::DataSet> postings;
        if (ledger::LoadDocumentPostings(dateText, vid, sar1, sar2, postings) > 0 && postings) {
            std::string asset;
            // Only invoices read this setting; for both kinds of protocol the account passed on is
            // empty.
            if (vid == kDeclarationInvoice)
                asset = common::GetNastr(4, 901, 779, 103);
            // Kind, number and supplier travel with the postings because BitBtn4Click finds a
            // document's goods by those three values.
            FillGoodsFromPostings(*MatTable, {vid, number, supplier, sar2}, *postings, asset);
        }
    }
    changed_ = true;
    UpdateTotals();
}

void TMit_Dekfm::BitBtn4Click() {
    if (!DocTable || DocTable->RecordCount() == 0) {
        ui::ShowPlainMessage("Няма въведени редове!");
        return;
    }
    // The key is copied out before anything is deleted, because the goods rows are compared with
    // it after the table cursor has moved.
    const std::string number = FieldText(*DocTable, "NDOC");
    const std::string supplier = FieldText(*DocTable, "NDost");
    const int vid = static_cast<int>(FieldNumber(*DocTable, "VID"));
    if (MatTable) {
        MatTable->First();
        while (!MatTable->Eof()) {
            if (FieldText(*MatTable, "Ndoc") == number &&
                FieldText(*MatTable, "Ndost") == supplier &&
                static_cast<int>(FieldNumber(*MatTable, "VidDoc")) == vid)
                MatTable->Delete();
            else
                MatTable->Next();
        }
    }
    DocTable->Delete();
    // The shares were worked out with the removed goods among them, so a new distribution is
    // needed before the save.
    changed_ = true;
    UpdateTotals();
}

void TMit_Dekfm::DeleteSelectedGoods() {
    if (!MatTable)
        return;
    auto rows = DBGrid2.SelectedRows();
    // With nothing marked, the command applies to the current row.
    if (rows.empty() && MatTable->RecordCount() > 0)
        rows.push_back(MatTable->GetBookmark());
    // The rows are reached through bookmarks, as the cursor moves with each deletion. A bookmark
    // that is no longer valid is passed over.
    for (const auto b : rows)
        if (MatTable->BookmarkValid(b)) {
            MatTable->GotoBookmark(b);
            MatTable->Delete();
        }
    UpdateTotals();
}

void TMit_Dekfm::CorrectGoodsValue() {
    if (!MatTable || MatTable->RecordCount() == 0)
        return;
    const std::string value =
        ui::InputBox("Корекция на стойност", "Въведете стойност", FieldText(*MatTable, "SumDt"));
    // Text that is not a number leaves the row as it was. An accepted value is posted, and the
    // AfterPost handler then refreshes the totals.
    const double v = core::ParseAmount(core::Trim(value));
    if (v == kAmountNotANumber)
        return;
    MatTable->Edit();
    MatTable->FieldByName("SumDt").SetAsFloat(v);
    MatTable->Post();
}

// ---- Distribution ------------------------------------------------------------------------

void TMit_Dekfm::SpeedButton5Click(int tag) {
    if (!MatTable || !TBDanni || MatTable->RecordCount() == 0)
        return;
    // Counts the duty rows with a nonzero amount. BuildRecords uses it later to decide whether
    // each duty row has to be spread again on its own.
    Broi_MITA = 0;
    double duty = 0;
    for (TBDanni->First(); !TBDanni->Eof(); TBDanni->Next()) {
        const int kind = CostKind(*TBDanni);
        const double sum = FieldNumber(*TBDanni, "Suma");
        if (kind == 1) {
            // All duty rows are added up and spread once, after the loop. Rows of 40, 60 and 0
            // give a duty of 100 and a count of 2.
            duty += sum;
            if (common::IsNonZeroFloat(sum))
                ++Broi_MITA;
        } else if (kind == 3) {
            ui::ShowPlainMessage("Underconstructino");
        } else if (kind == 4) {
            // The goods are revalued inside the loop, before any duty is spread, so that the
            // distribution below works with the new SumDt. The total turns red to show that the
            // values are no longer those of the documents.
            RevalueGoods(*MatTable, "SumDt", sum);
            ui::Font red = TotalValue.GetFont();
            red.FontColor = ui::clRed;
            TotalValue.SetFont(red);
        }
    }
    // Spreading by rates can fail, and its result decides whether CheckSave lets the declaration
    // through. Spreading by value is taken as done.
    if (tag == kByRates)
        Razpredeleni = DistributeDutyByRates(*MatTable, duty, "SumDt", "DtAN2");
    else {
        documents::DistributeAmountByField(*MatTable, "SumDt", "Mito", duty, false);
        Razpredeleni = true;
    }
    changed_ = false;
    // This has to come before the caption is set below, because it writes the sum of the shares
    // into the same label. After a successful distribution the duty as entered then replaces that
    // sum, until the totals are next refreshed.
    UpdateTotals();
    if (Razpredeleni)
        TotalMito.SetCaption(DeclarationAmountText(duty));
    MatTable->First();
}

// ---- Save --------------------------------------------------------------------------------

bool TMit_Dekfm::CheckSave() {
    SomeError = false;
    const auto date = FieldDate(DataSch);
    // The VAT period of the date as it stands now, not of an earlier check.
    if (date)
        vatPeriod_ = common::FindVatPeriod(*date);
    if (date && vat_.RegisteredAt(*date)) {
        // The value -999 means that no VAT period contains the date. It blocks the save only when
        // the firm is VAT registered on that date.
        if (vatPeriod_ == -999) {
            Say("Въведената счетоводна дата не попада в никой счетоводен период!", ui::mtWarning);
            Focus(DataSch);
            return false;
        }
    }
    if (!date) {
        Focus(DataSch);
        ui::ShowPlainMessage("Липсва дата!");
        return false;
    }
    if (BlankDateText(DataDoc.Text())) {
        Focus(DataDoc);
        ui::ShowPlainMessage("Липсва дата на документа!");
        return false;
    }
    if (TBDanni) {
        // An edit still open in the grid is posted before the scan, so that CostBeforePost
        // completes the row and BuildRecords reads what was typed last.
        if (TBDanni->State() != data::DataSetState::Browse)
            TBDanni->Post();
        for (TBDanni->First(); !TBDanni->Eof(); TBDanni->Next())
            if (core::Trim(FieldText(*TBDanni, "DDSCod")).empty() ||
                core::Trim(FieldText(*TBDanni, "Kontrag")).empty()) {
                // The loop is left with the table on the incomplete row, so the user lands on it
                // when the grid gets the focus.
                Say("Има непопълнени полета!", ui::mtError);
                Focus(DBCtrlGrid1);
                return false;
            }
    }
    if (!DocTable || DocTable->RecordCount() == 0) {
        Say("Няма въведени документи!", ui::mtError);
        Focus(BitBtn3);
        return false;
    }
    // A true flag also proves that the goods and cost tables exist, because SpeedButton5Click
    // returns before setting it when either is missing. BuildRecords dereferences both without a
    // test.
    if (!Razpredeleni) {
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

void TMit_Dekfm::BuildRecords(data::DataSet& records) {
    struct Out {
        std::int64_t TipRec;
        std::string Sud;
    };
    // Records are collected here before they are written, because the last VAT ledger record lists
    // the values of all the others and can be completed only after the cost rows have been walked.
    std::vector<Out> rows;
    std::vector<vr::VatRecordWriter> vatRows;
    std::vector<std::size_t> vatAt;    // position of each VAT-ledger row among the rows
    std::vector<std::string> vatCodes; // its cost row's VAT-ledger column
    const std::string dateText = core::Trim(DataSch.Text());
    const std::string docText = core::Trim(DataDoc.Text());
    const std::string number = core::Trim(Edit2.Text());
    const auto date = FieldDate(DataSch).value_or(core::DateTime());
    const bool registered = vat_.RegisteredAt(date);

    cr::HeaderWriter h;
    h.SetSchDate(dateText).SetNDek(number).SetDocDate(docText);
    rows.push_back({h.TipRec(), h.Sud()});

    // Both path helpers read the current row of their table, so each must be called while the
    // loops below stand on the row it is meant for.
    const auto costPath = [&](bool own) { return CostRowPath(*TBDanni, own, number); };
    const auto goodsPath = [this]() -> data::RowAccount {
        auto& g = *MatTable;
        data::RowAccount a;
        a.Sm = FieldText(g, "DtSm");
        a.An = {FieldText(g, "DtAN1"), FieldText(g, "DtAN2"), FieldText(g, "DtAN3"),
                FieldText(g, "DtAN4"), FieldText(g, "DtAN5")};
        return a;
    };
    const auto addVat = [&]() {
        auto& t = *TBDanni;
        const double sum = FieldNumber(t, "Suma");
        // The row's amount goes either to the base or to the VAT: a VAT row of 20 gives base 0 and
        // VAT 20, any other row of 100 gives base 100 and VAT 0. The total takes the amount in
        // both cases.
        const bool isVat = CostIsVat(t);
        const Counterparty c = CounterpartyOf(FieldText(t, "Kontrag"));
        vr::VatRecordWriter w;
        w.SetSchDate(dateText).SetRegime(DeclarationVatRegime(date)).SetOperation("Покупка - внос");
        w.SetDocKind("7").SetNDoc(number).SetDocDate(docText).SetPeriod(std::to_string(vatPeriod_));
        w.SetLedger("2").SetDeal(FieldText(t, "Sdel")).SetCustId(FieldText(t, "Kontrag"));
        w.SetCustName(c.Name).SetCustAddr(c.City + ", " + c.Address).SetCustVatNo(c.VatNo);
        w.SetBase(isVat ? "0" : Num(sum)).SetVat(isVat ? Num(sum) : "0").SetTotal(Num(sum));
        w.SetExcise("0").SetZero18("0").SetZero19("0").SetZero20("0").SetZero21("0");
        w.SetZero22("0").SetZero23("0").SetZero24("0").SetBranch("0").SetCounter("0");
        w.SetZero27("0").SetZero28("0").SetZero29("0").SetZero30("0");
        // Three lists grow in step here: the position in rows, the column code and the writer. The
        // position is taken before the push, so it points at the entry added just below, whose
        // empty text is filled in at the end.
        vatAt.push_back(rows.size());
        vatCodes.push_back(core::Trim(FieldText(t, "DDSCod")));
        rows.push_back({w.TipRec(), std::string()});
        vatRows.push_back(std::move(w));
    };

    for (TBDanni->First(); !TBDanni->Eof(); TBDanni->Next()) {
        const int kind = CostKind(*TBDanni);
        const double sum = FieldNumber(*TBDanni, "Suma");
        if (kind == 0) {
            addVat();
        } else if (kind == 1) {
            // After a distribution Mito holds shares of all the duty rows together. With more than
            // one of them, this row's own amount is spread again before it is written; with 40 and
            // 60, both passes would otherwise post shares of 100, and the duty would be recorded
            // twice.
            if (Broi_MITA > 1)
                documents::DistributeAmountByField(*MatTable, "SumDt", "Mito", sum, false);
            // A duty row of zero writes no goods records but still gets its VAT ledger record.
            if (common::IsNonZeroFloat(sum))
                for (MatTable->First(); !MatTable->Eof(); MatTable->Next()) {
                    cr::DutyWriter w;
                    w.SetSmetkaPath(costPath(false)).SetDtSmPath(goodsPath());
                    w.SetMitoText(Num(FieldNumber(*MatTable, "Mito")));
                    rows.push_back({w.TipRec(), w.Sud()});
                }
            addVat();
        } else if (kind == 3) {
            for (MatTable->First(); !MatTable->Eof(); MatTable->Next()) {
                cr::ExchangeDifferenceWriter w;
                w.SetSmetkaPath(costPath(true)).SetDtSmPath(goodsPath());
                w.SetKRazlikaText(Num(FieldNumber(*MatTable, "KRazlika")));
                rows.push_back({w.TipRec(), w.Sud()});
            }
            addVat();
        } else if (kind == -1 && registered && CostIsVat(*TBDanni)) {
            cr::ImportVatWriter w;
            data::RowAccount a;
            a.Sm = vat_.Account[0];
            a.An = {vat_.Account[1], vat_.Account[2], vat_.Account[3], vat_.Account[4],
                    vat_.Account[5]};
            w.SetVatSmPath(a).SetSmetkaPath(costPath(ownAnalytics_)).SetSumaText(Num(sum));
            rows.push_back({w.TipRec(), w.Sud()});
            addVat();
        }
    }
    // The last VAT-ledger row written closes the declaration's list.
    if (!vatRows.empty()) {
        // A reference into vatRows, so nothing may be added to that list from here on.
        auto& last = vatRows.back();
        last.SetZero30("1");
        for (std::size_t i = 0; i < vatRows.size(); ++i) {
            // The base and VAT are read back from each record's own text, so the list repeats
            // exactly what the record holds. A row in column 1 with base 100 adds "1#100#0", and a
            // VAT row of 20 in column 2 adds "2#0#20". The last record lists itself too.
            const vr::VatRecordRow r(vatRows[i].TipRec(), 0, data::SudValues(vatRows[i].Sud()));
            last.AddEntryLine(vatCodes[i] + "#" + r.Base() + "#" + r.Vat());
        }
        for (std::size_t i = 0; i < vatRows.size(); ++i)
            rows[vatAt[i]].Sud = vatRows[i].Sud();
    }
    // The declared documents follow after all the cost records, one record for each.
    for (DocTable->First(); !DocTable->Eof(); DocTable->Next()) {
        cr::DocumentWriter w;
        w.SetNDoc(FieldText(*DocTable, "NDOC")).SetSumaText(Num(FieldNumber(*DocTable, "SUMA")));
        w.SetNDost(FieldText(*DocTable, "NDost")).SetVid(FieldText(*DocTable, "VID"));
        rows.push_back({w.TipRec(), w.Sud()});
    }
    // Numbering starts at 1 and follows the collected order, which is therefore the order of the
    // saved document.
    std::int64_t no = 1;
    for (const auto& r : rows)
        records.AppendRecord({no++, r.TipRec, r.Sud});
}

// CheckSave has to pass first: it refuses a missing date, which allows the dereference below, and
// it sets the VAT period that the ledger records carry.
void TMit_Dekfm::BitBtn1Click() {
    if (!CheckSave())
        return;
    const auto date = FieldDate(DataSch);
    try {
        std::unique_ptr<data::MemTable> records;
        std::unique_ptr<data::MemoryStream> stream;
        if (!data::CreateDocumentRecordSet(records, stream))
            return;
        BuildRecords(*records);
        documents::SaveDocumentAndReopen(*this, records, *stream, *date, kReopenMessage,
                                         kMenuGroup);
    } catch (const std::exception& e) {
        // A failure while building or saving is shown as a message, and the window stays open with
        // what was entered.
        Say(e.what(), ui::mtError);
    }
}

void TMit_Dekfm::SpeedButton4Click() {
    documents::StornoDocument(Tag(), false, 0, 0, 0, 0, core::DateTime());
}

void TMit_Dekfm::FormKeyDown(int& key, ui::ShiftState) {
    DeclarationKeyDown(Header(), key, [this] { BitBtn1Click(); });
}

// Registers the window under its feature name. With an owner it becomes an MDI child; without one
// it is released from its smart pointer and lives until the Free action of OnClose ends it.
void RegisterCustomsDeclarationWindow() {
    features::RegisterFeatureForm("TMit_Dekfm",
                                  [](ui::Component* owner, features::FeatureCall&) -> ui::Form& {
                                      if (owner == nullptr)
                                          return *ui::MakeForm<TMit_Dekfm>().release();
                                      TMit_Dekfm& f = ui::CreateForm<TMit_Dekfm>(*owner);
                                      f.SetFormStyle(ui::FormStyle::MDIChild);
                                      return f;
                                  });
}

} // namespace purchases
