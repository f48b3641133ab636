// The customs declaration window (736, or the temporary 739): controls, the header and currency
// checks, the cost rows, the documents or goods lines, the duty distribution, the records and the
// save.
#include "purchases/CustomsDeclarationForm.h"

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
#include "documents/TypedWork.h"
#include "features/FeatureRegistry.h"
#include "ledger/LedgerLoads.h"
#include "platform/core/Amount.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSetFilter.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "purchases/CustomsDeclarationGoods.h"
#include "purchases/ProtocolFieldHelpers.h"
#include "purchases/TMitDekRedfm.h"
#include "purchases/posting/CustomsDeclarationPosting.h"
#include "purchases/posting/CustomsDeclarationRowViews.h"
#include "purchases/posting/TemporaryCustomsDeclarationRowViews.h"
#include "reporting/CatalogCodeAsks.h"
#include "vat/posting/VatRecordRowViews.h"

namespace purchases {

namespace {

namespace cr = customs_rows;
namespace tr = temporary_customs_rows;
namespace vr = vat::vat_record_rows;

constexpr int kReopenMessage = 2015;
constexpr int kMenuGroup = 704;
constexpr int kByRates = kDeclarationByRates;
constexpr int kByValue = kDeclarationByValue;
constexpr const char* kCaption = "PELVA '98";
constexpr const char* kDateMask = "!99/99/9999;0;_";

void Say(const std::string& text, ui::MsgDlgType type) {
    ui::ShowMessageDialog(text, type, kCaption, {ui::mbOK});
}

std::string Num(double v) {
    return core::DotFloatToStr(v);
}

// The import VAT account of the settings as a row's account path.
data::RowAccount VatAccount(const DeclarationVat& vat) {
    data::RowAccount a;
    a.Sm = vat.Account[0];
    a.An = {vat.Account[1], vat.Account[2], vat.Account[3], vat.Account[4], vat.Account[5]};
    return a;
}

} // namespace

CustomsDeclarationForm::CustomsDeclarationForm(ui::Component* owner, CustomsDeclarationKind kind)
    : ui::Form(owner, kind == CustomsDeclarationKind::Import ? "Mit_Dekfm" : "Mit_DekVremfm"),
      kind_(kind) {
    SetTag(IsTemporary() ? kTemporaryDeclarationNed : kCustomsDeclarationNed);
    SetCaption("Mитническа декларация");
    SetPosition(ui::FormPosition::ScreenCenter);
    SetKeyPreview(true);
    Label1.SetCaption("Счетоводна дата");
    Label2.SetCaption("N декларация");
    Label3.SetCaption("Дата");
    for (ui::MaskEdit* e : {&DataSch, &DataDoc}) {
        e->SetEditMask(kDateMask);
        e->SetMaxLength(10);
    }
    Edit2.SetMaxLength(20);
    Label5.SetCaption("Вид валута");
    Label6.SetCaption("Валутен курс");
    Label7.SetCaption("Сума");
    Label8.SetCaption("Мито");
    matOrStok.SetColumns(2);
    matOrStok.Items().Add("Invoice - &фактура");
    matOrStok.Items().Add("&Временен внос");
    matOrStok.Items().Add("Протокол (9713)");
    matOrStok.SetItemIndex(0);
    BitBtn3.SetCaption("Въвеждане");
    BitBtn4.SetCaption("Изтриване");
    SetUpDeclarationButtons(SpeedButton5, SpeedButton6, BitBtn1, SpeedButton4, SpeedButton3);
    DBGrid1.SetReadOnly(true);
    DBGrid2.SetReadOnly(true);
    if (!IsTemporary()) {
        DBGrid2.SetMultiSelect(true);
        PopupMenu1.Items().Add(DeleteGoodsItem);
        PopupMenu1.Items().Add(CorrectValueItem);
        DBGrid2.SetPopupMenu(&PopupMenu1);
    }
    // What the other kind has.
    const std::initializer_list<ui::Control*> importOnly = {&matOrStok, &DBGrid1};
    const std::initializer_list<ui::Control*> temporaryOnly = {
        &Label5, &VidValutaE, &Label9, &Label6, &KursEdit, &Label7, &Label8};
    for (ui::Control* c : IsTemporary() ? importOnly : temporaryOnly)
        c->SetVisible(false);
    Arrange();
    BindEvents();
    OnClose = [](ui::Component&, ui::CloseAction& action) { action = ui::CloseAction::Free; };
    documents::AskBeforeDroppingWork(*this, [this] {
        for (const data::MemTable* t : {DocTable.get(), MatTable.get()})
            if (t && t->Active() && !t->IsEmpty())
                return true;
        return false;
    });
}

CustomsDeclarationForm::~CustomsDeclarationForm() {
    DBCtrlGrid1.SetDataSet(nullptr);
    DBGrid1.SetDataSet(nullptr);
    DBGrid2.SetDataSet(nullptr);
}

// The header (with the currency and rate of a temporary declaration), the cost rows, the
// buttons, the documents and goods, and their totals, by rows.
void CustomsDeclarationForm::Arrange() {
    ui::RowLayout rows(*this);
    int r = 0;
    rows.Place(Label1, Label1.Caption(), {{&DataSch, 11}, {&SpeedButton2, 2}}, r, 0);
    rows.Place(Label2, Label2.Caption(), Edit2, 18, r, 1);
    rows.Place(Label3, Label3.Caption(), {{&DataDoc, 11}, {&SpeedButton1, 2}}, r++, 2);
    if (IsTemporary()) {
        rows.Place(Label5, Label5.Caption(), {{&VidValutaE, 6}, {&Label9, 16}}, r, 0);
        rows.Place(Label6, Label6.Caption(), KursEdit, 12, r++, 1);
    }
    rows.PlaceFree({{&DBCtrlGrid1, 104}}, r, 0, 7);
    r += 7;
    const int buttons = r;
    if (IsTemporary()) {
        rows.PlaceFree({{&BitBtn3}, {&BitBtn4}, {&SpeedButton5, 3}, {&SpeedButton6, 3}}, r++, 0);
    } else {
        rows.PlaceFree({{&matOrStok, 44}}, r, 0, 2);
        rows.PlaceFree({{&BitBtn3}, {&SpeedButton5, 3}, {&SpeedButton6, 3}}, r, 1);
        rows.PlaceFree({{&BitBtn4}}, r + 1, 1);
        r += 2;
    }
    rows.PlaceButtons({&BitBtn1, &SpeedButton4, &SpeedButton3}, buttons);
    if (IsTemporary())
        rows.PlaceFree({{&DBGrid2, 104}}, r, 0, 10);
    else
        rows.PlaceFree({{&DBGrid1, 32}, {&DBGrid2, 70}}, r, 0, 10);
    r += 10;
    if (IsTemporary())
        rows.PlaceFree({{&Label7}, {&TotalValue, 16}, {&Label8}, {&TotalMito, 16}}, r++, 0);
    else
        rows.PlaceFree({{&TotalValue, 16}, {&TotalMito, 16}}, r++, 0);
    rows.SizeToFit(*this);
}

void CustomsDeclarationForm::BindEvents() {
    const auto on = [this](void (CustomsDeclarationForm::*f)()) {
        return [this, f](ui::Component&) { (this->*f)(); };
    };
    OnShow = on(&CustomsDeclarationForm::FormShow);
    DataSch.OnExit = on(&CustomsDeclarationForm::DataSchExit);
    Edit2.OnExit = on(&CustomsDeclarationForm::Edit2Exit);
    DataDoc.OnExit = on(&CustomsDeclarationForm::DataDocExit);
    BindDeclarationHeader(Header());
    DBCtrlGrid1.OnEditButtonClick = [this](ui::Component&) {
        const auto cols = DBCtrlGrid1.ShownColumns();
        const int i = DBCtrlGrid1.SelectedIndex();
        if (IsTemporary()) {
            PickCounterparty();
            return;
        }
        if (i < 0 || i >= static_cast<int>(cols.size()))
            return;
        if (core::SameText(cols[static_cast<std::size_t>(i)].FieldName, "Kontrag"))
            PickCounterparty();
        else
            PickVatColumn();
    };
    BitBtn3.OnClick = on(&CustomsDeclarationForm::BitBtn3Click);
    BitBtn4.OnClick = on(&CustomsDeclarationForm::BitBtn4Click);
    SpeedButton5.OnClick = [this](ui::Component&) { SpeedButton5Click(kByRates); };
    SpeedButton6.OnClick = [this](ui::Component&) { SpeedButton5Click(kByValue); };
    BitBtn1.OnClick = on(&CustomsDeclarationForm::BitBtn1Click);
    SpeedButton4.OnClick = on(&CustomsDeclarationForm::SpeedButton4Click);
    SpeedButton3.OnClick = [this](ui::Component&) { Close(); };
    OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState shift) { FormKeyDown(key, shift); };
    if (IsTemporary()) {
        VidValutaE.OnExit = on(&CustomsDeclarationForm::VidValutaEExit);
        VidValutaE.OnDblClick = on(&CustomsDeclarationForm::PickCurrency);
        VidValutaE.OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) {
            if (key != ui::VK_F10)
                return;
            key = 0;
            PickCurrency();
        };
        KursEdit.OnExit = on(&CustomsDeclarationForm::KursEditExit);
        OnKeyPress = [this](ui::Component&, char32_t& key) { common::EnterAsTab(*this, key); };
        return;
    }
    matOrStok.OnClick = [this](ui::Component&) {
        static const int kinds[] = {kDeclarationInvoice, kDeclarationImportProtocol,
                                    kDeclarationPurchaseProtocol};
        const int i = matOrStok.ItemIndex();
        docKind_ = i >= 0 && i < 3 ? kinds[i] : kDeclarationInvoice;
    };
    DeleteGoodsItem.OnClick = on(&CustomsDeclarationForm::DeleteSelectedGoods);
    CorrectValueItem.OnClick = on(&CustomsDeclarationForm::CorrectGoodsValue);
    // On the add button, B or F picks the invoice and L or W the temporary-import protocol.
    OnKeyPress = [this](ui::Component&, char32_t& key) {
        if (ActiveControl() == &BitBtn3) {
            const char32_t k = key;
            if (k == U'B' || k == U'b' || k == U'F' || k == U'f') {
                matOrStok.SetItemIndex(0);
                docKind_ = kDeclarationInvoice;
                key = 0;
                return;
            }
            if (k == U'L' || k == U'l' || k == U'W' || k == U'w') {
                matOrStok.SetItemIndex(1);
                docKind_ = kDeclarationImportProtocol;
                key = 0;
                return;
            }
        }
        common::EnterAsTab(*this, key);
    };
}

void CustomsDeclarationForm::Focus(ui::Control& c) {
    FocusIfCan(*this, c);
}

DeclarationHeader CustomsDeclarationForm::Header() {
    return {*this, DataSch, SpeedButton2, Edit2, DataDoc, SpeedButton1, DBCtrlGrid1, TBDanni};
}

// ---- Opening -----------------------------------------------------------------------------

void CustomsDeclarationForm::FormShow() {
    auto& session = common::CurrentSession();
    if (IsTemporary()) {
        vat_ = LoadDeclarationVat(TemporaryDeclarationVatPayer());
        const auto parts = core::Split(session.Nastr_1_704_736_1, '/');
        bondedAccount_ = parts.empty() ? std::string() : core::Trim(parts[0]);
        bondedAnalytic_ = parts.size() > 1 ? core::Trim(parts[1]) : std::string();
        batchFlag_ = session.Nastr_1_704_736_12;
        gain_ = core::Trim(common::GetNastrLocal(1, 704, 736, 13));
        loss_ = core::Trim(common::GetNastrLocal(1, 704, 736, 14));
        deal_.clear();
    } else {
        vat_ = LoadDeclarationVat(session.Nastr_4_802_700_3);
        try {
            ownAnalytics_ = common::ReadBoolSetting(1, 704, 736, 16);
        } catch (const std::exception&) {
            ownAnalytics_ = false;
        }
    }
    SomeError = false;
    changed_ = true;
    Razpredeleni = false;
    DataSch.Clear();
    DataDoc.Clear();
    Edit2.Clear();
    BorrowTables();
    ShowColumns();
    UpdateTotals();
    Focus(DataSch);
}

// The cost rows (filled from the template), the documents of an import declaration and the
// goods; a temporary declaration's goods lines carry the material's name beside them.
void CustomsDeclarationForm::BorrowTables() {
    const struct {
        std::unique_ptr<data::MemTable>& Table;
        const char* Structure;
    } borrowed[] = {{TBDanni, "SMito"},
                    {DocTable, IsTemporary() ? nullptr : "SMitDocs"},
                    {MatTable, IsTemporary() ? "SMitDekMatVrem" : "SMitDekMat"}};
    for (const auto& b : borrowed) {
        if (!b.Structure)
            continue;
        std::unique_ptr<data::MemTable> t;
        if (!common::BorrowServerTable(t, b.Structure, true, 0) || !t) {
            ui::ShowPlainMessage("Borrow error");
            continue;
        }
        b.Table = std::move(t);
    }
    if (TBDanni) {
        if (!FillCostsFromTemplate(*TBDanni, [this] { CostBeforePost(); }) && !IsTemporary())
            ui::ShowPlainMessage("Borrow error");
        TBDanni->BeforePost = [this](data::DataSet&) { CostBeforePost(); };
        TBDanni->First();
    }
    if (MatTable && IsTemporary()) {
        auto lines = std::make_unique<data::MemTable>();
        for (const auto& def : MatTable->FieldDefs())
            lines->FieldDefs().push_back(def);
        lines->AddFieldDef("MatName", data::FieldType::String, 40);
        lines->CreateDataSet();
        lines->Name = "matTable";
        MatTable = std::move(lines);
    } else if (MatTable) {
        MatTable->AfterPost = [this](data::DataSet&) { UpdateTotals(); };
        MatTable->AfterDelete = [this](data::DataSet&) { UpdateTotals(); };
    }
}

void CustomsDeclarationForm::ShowColumns() {
    if (TBDanni) {
        if (IsTemporary())
            DBCtrlGrid1.SetColumns({{"Text_Text", "Разход", 180, true, true},
                                    {"TextSmetka", "Сметка", 120, true, true},
                                    {"Kontrag", "Контрагент", 90, true, false, {}, true},
                                    {"KlText", "Наименование", 220, true, true},
                                    {"Suma", "Сума", 100}});
        else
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
    if (!MatTable)
        return;
    if (IsTemporary())
        DBGrid2.SetColumns({{"NFaktura", "№ фактура", 90},
                            {"Sklad", "№ склад", 60},
                            {"Nmat", "№ стока", 90},
                            {"MatName", "Наименoвание", 250},
                            {"Suma", "Стойност", 100},
                            {"Mito", "Мито", 100}});
    else
        DBGrid2.SetColumns({{"DtAN2", "№", 70},
                            {"NameMat", "Наименoвание", 230},
                            {"SumDt", "Стойност", 100},
                            {"Mito", "Мито", 100}});
    DBGrid2.SetDataSet(MatTable.get());
}

void CustomsDeclarationForm::UpdateTotals() {
    if (!MatTable || MatTable->RecordCount() == 0) {
        TotalValue.SetCaption("");
        TotalMito.SetCaption("");
        return;
    }
    TotalValue.SetCaption(DeclarationAmountText(MatTable->Sum(IsTemporary() ? "Suma" : "SumDt")));
    TotalMito.SetCaption(DeclarationAmountText(MatTable->Sum("Mito")));
}

void CustomsDeclarationForm::GoodsLinesChanged() {
    changed_ = true;
    UpdateTotals();
}

// ---- Header ------------------------------------------------------------------------------

void CustomsDeclarationForm::DataSchExit() {
    CheckDeclarationAccountingDate(Header());
}

void CustomsDeclarationForm::Edit2Exit() {
    CheckDeclarationNumber(Header());
}

void CustomsDeclarationForm::DataDocExit() {
    CheckDeclarationDocumentDate(Header());
}

void CustomsDeclarationForm::VidValutaEExit() {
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

void CustomsDeclarationForm::PickCurrency() {
    std::string res;
    common::ShowHelpList(VidValutaE.Text(), "DBKart", "Wid_valuta", "ID", "Text_text", "", "", "",
                         4, 701, 711, "711. Видове валута", "", 320, res);
    if (core::Trim(res).empty())
        return;
    VidValutaE.SetText(core::Trim(res));
    VidValutaEExit();
    Focus(KursEdit);
}

void CustomsDeclarationForm::KursEditExit() {
    const double rate = core::ParseAmountDef(core::Trim(KursEdit.Text()), 0);
    const std::string& mask = common::CurrentSession().RateMask;
    KursEdit.SetText(core::FormatFloat(mask.empty() ? "0.00000" : mask, rate));
}

// ---- Cost rows ---------------------------------------------------------------------------

// A temporary declaration's counterparties are in the catalogue; the import declaration's in
// the firm's, with the VAT-ledger column (0 when none) and the tax base (the sum when none).
void CustomsDeclarationForm::CostBeforePost() {
    auto& t = *TBDanni;
    ShowCostCounterparty(t, IsTemporary() ? "DBKart" : "FBDATA");
    if (IsTemporary()) {
        if (CostKind(t) == 0)
            deal_ = core::Trim(FieldText(t, "Kontrag"));
        return;
    }
    std::string code = core::Trim(FieldText(t, "DDSCod"));
    if (code.empty()) {
        code = "0";
        t.FieldByName("DDSCod").SetAsString(code);
    }
    std::string name;
    if (common::KartNoToName("DBKart", "DDSPokupki_Osnovanie", "Text_Text", code, name, true))
        t.FieldByName("DDSText").SetAsString(name);
    if (FieldNumber(t, "DanOsn") == 0)
        t.FieldByName("DanOsn").SetAsFloat(FieldNumber(t, "Suma"));
}

void CustomsDeclarationForm::PickCounterparty() {
    PickCostCounterparty(TBDanni.get(), IsTemporary() ? "DBKart" : "FBDATA");
}

void CustomsDeclarationForm::PickVatColumn() {
    if (!TBDanni)
        return;
    std::string res;
    common::ShowHelpList(FieldText(*TBDanni, "DDSCod"), "DBKart", "DDSPokupki_Osnovanie", "Id",
                         "text_text", "", "", "", 4, 801, 878, "877. Картотека - Основания ",
                         "Код @Наименование", 320, res);
    if (core::Trim(res).empty())
        return;
    if (TBDanni->State() == data::DataSetState::Browse)
        TBDanni->Edit();
    TBDanni->FieldByName("DDSCod").SetAsString(core::Trim(res));
    TBDanni->Post();
}

// ---- Documents and goods lines -----------------------------------------------------------

void CustomsDeclarationForm::BitBtn3Click() {
    if (IsTemporary())
        AddGoodsLine();
    else
        AddDocument();
}

void CustomsDeclarationForm::AddGoodsLine() {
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
    EditTemporaryDeclarationLine(
        {MatTable.get(), deal_, FieldDate(DataSch).value_or(core::DateTime())},
        core::Trim(KursEdit.Text()));
    GoodsLinesChanged();
}

void CustomsDeclarationForm::AddDocument() {
    std::string supplier, number;
    if (docKind_ == kDeclarationInvoice) {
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
    } else if (docKind_ == kDeclarationImportProtocol) {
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

bool CustomsDeclarationForm::AddInvoice(const std::string& supplier, const std::string& number) {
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
    const auto v = core::Split(res, '\0');
    const auto at = [&v](std::size_t i) { return i < v.size() ? core::Trim(v[i]) : std::string(); };
    const std::string flag = at(4);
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

bool CustomsDeclarationForm::AddImportProtocol(const std::string& number) {
    std::string res;
    if (!common::KartNoToName("DBSys", "MPreVnos", "Year,Month,ArhNo1,ArhNo2,Mit",
                              core::Trim(number), res, true)) {
        Say("Няма такъв протокол", ui::mtError);
        return false;
    }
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
    if (year > 0 && month >= 1 && month <= 12)
        date = core::FormatDateTime("dd.mm.yyyy", core::EncodeDate(year, month, 1));
    AddPosted(kDeclarationImportProtocol, core::Trim(number), "PROT", year, month,
              core::TryStrToInt64(at(2)).value_or(0), core::TryStrToInt64(at(3)).value_or(0), date);
    return true;
}

bool CustomsDeclarationForm::AddPurchaseProtocol(const std::string& supplier,
                                                 const std::string& number) {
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

void CustomsDeclarationForm::AddPosted(int vid, const std::string& number,
                                       const std::string& supplier, int year, int month,
                                       std::int64_t sar1, std::int64_t sar2,
                                       const std::string& dateText) {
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
    if (!dateText.empty()) {
        std::unique_ptr<data::DataSet> postings;
        if (ledger::LoadDocumentPostings(dateText, vid, sar1, sar2, postings) > 0 && postings) {
            std::string asset;
            if (vid == kDeclarationInvoice)
                asset = common::GetNastr(4, 901, 779, 103);
            FillGoodsFromPostings(*MatTable, {vid, number, supplier, sar2}, *postings, asset);
        }
    }
    changed_ = true;
    UpdateTotals();
}

// An import declaration removes the current document with its goods; a temporary one the current
// goods line.
void CustomsDeclarationForm::BitBtn4Click() {
    data::MemTable* rows = IsTemporary() ? MatTable.get() : DocTable.get();
    if (!rows || rows->RecordCount() == 0) {
        ui::ShowPlainMessage("Няма въведени редове!");
        return;
    }
    if (IsTemporary()) {
        MatTable->Delete();
        GoodsLinesChanged();
        return;
    }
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
    GoodsLinesChanged();
}

void CustomsDeclarationForm::DeleteSelectedGoods() {
    if (!MatTable)
        return;
    auto rows = DBGrid2.SelectedRows();
    if (rows.empty() && MatTable->RecordCount() > 0)
        rows.push_back(MatTable->GetBookmark());
    for (const auto b : rows)
        if (MatTable->BookmarkValid(b)) {
            MatTable->GotoBookmark(b);
            MatTable->Delete();
        }
    UpdateTotals();
}

void CustomsDeclarationForm::CorrectGoodsValue() {
    if (!MatTable || MatTable->RecordCount() == 0)
        return;
    const std::string value =
        ui::InputBox("Корекция на стойност", "Въведете стойност", FieldText(*MatTable, "SumDt"));
    const double v = core::ParseAmount(core::Trim(value));
    if (v == kAmountNotANumber)
        return;
    MatTable->Edit();
    MatTable->FieldByName("SumDt").SetAsFloat(v);
    MatTable->Post();
}

// ---- Distribution ------------------------------------------------------------------------

void CustomsDeclarationForm::SpeedButton5Click(int tag) {
    if (!MatTable || !TBDanni || MatTable->RecordCount() == 0)
        return;
    double duty = 0;
    if (SpreadDuty(tag, duty))
        changed_ = false;
    UpdateTotals();
    if (!IsTemporary() && Razpredeleni)
        TotalMito.SetCaption(DeclarationAmountText(duty));
    MatTable->First();
}

// The import declaration spreads the sum of its duty rows once (kind 4 revalues the goods); the
// temporary one spreads each duty row in turn and refuses a zero sum by value.
bool CustomsDeclarationForm::SpreadDuty(int tag, double& duty) {
    const char* value = IsTemporary() ? "Suma" : "SumDt";
    const auto spread = [&](double duty) {
        if (tag == kByRates)
            return DistributeDutyByRates(*MatTable, duty, value, IsTemporary() ? "Nmat" : "DtAN2");
        documents::DistributeAmountByField(*MatTable, value, "Mito", duty, false);
        return true;
    };
    if (IsTemporary()) {
        bool any = false;
        for (TBDanni->First(); !TBDanni->Eof(); TBDanni->Next()) {
            const int kind = CostKind(*TBDanni);
            if (kind == 3)
                ui::ShowPlainMessage("Under construvtion");
            if (kind != 1)
                continue;
            duty = FieldNumber(*TBDanni, "Suma");
            if (tag != kByRates && !common::IsNonZeroFloat(duty)) {
                Say("Сумата за разпределяне е 0!", ui::mtWarning);
                break;
            }
            Razpredeleni = spread(duty);
            any = true;
        }
        return any;
    }
    Broi_MITA = 0;
    duty = 0;
    for (TBDanni->First(); !TBDanni->Eof(); TBDanni->Next()) {
        const int kind = CostKind(*TBDanni);
        const double sum = FieldNumber(*TBDanni, "Suma");
        if (kind == 1) {
            duty += sum;
            if (common::IsNonZeroFloat(sum))
                ++Broi_MITA;
        } else if (kind == 3) {
            ui::ShowPlainMessage("Underconstructino");
        } else if (kind == 4) {
            RevalueGoods(*MatTable, "SumDt", sum);
            ui::Font red = TotalValue.GetFont();
            red.FontColor = ui::clRed;
            TotalValue.SetFont(red);
        }
    }
    Razpredeleni = spread(duty);
    return true;
}

// ---- Save --------------------------------------------------------------------------------

bool CustomsDeclarationForm::CheckSave() {
    SomeError = false;
    const auto date = FieldDate(DataSch);
    // The VAT period of the date as it stands now, not of an earlier check.
    if (date)
        vatPeriod_ = common::FindVatPeriod(*date);
    if (date && vat_.RegisteredAt(*date) && vatPeriod_ == -999) {
        Say("Въведената счетоводна дата не попада в никой счетоводен период!", ui::mtWarning);
        Focus(DataSch);
        return false;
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
        if (TBDanni->State() != data::DataSetState::Browse)
            TBDanni->Post();
        // The temporary declaration's cost rows have no VAT-ledger column.
        for (TBDanni->First(); !TBDanni->Eof(); TBDanni->Next())
            if ((!IsTemporary() && core::Trim(FieldText(*TBDanni, "DDSCod")).empty()) ||
                core::Trim(FieldText(*TBDanni, "Kontrag")).empty()) {
                Say("Има непопълнени полета!", ui::mtError);
                Focus(DBCtrlGrid1);
                return false;
            }
    }
    if (!CheckKindSave())
        return false;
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

// An import declaration needs a document; a temporary one the accounts of its settings.
bool CustomsDeclarationForm::CheckKindSave() {
    if (IsTemporary()) {
        if (gain_.empty() || loss_.empty() || bondedAccount_.empty() || bondedAnalytic_.empty()) {
            Say("Няма посочени сметки в \"Параметри на системата ФСД\"", ui::mtError);
            return false;
        }
        return true;
    }
    if (!DocTable || DocTable->RecordCount() == 0) {
        Say("Няма въведени документи!", ui::mtError);
        Focus(BitBtn3);
        return false;
    }
    return true;
}

void CustomsDeclarationForm::BuildRecords(data::DataSet& records) {
    if (IsTemporary())
        BuildTemporaryRecords(records);
    else
        BuildImportRecords(records);
}

void CustomsDeclarationForm::BuildImportRecords(data::DataSet& records) {
    struct Out {
        std::int64_t TipRec;
        std::string Sud;
    };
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
        const bool isVat = CostIsVat(t);
        const Counterparty c = CounterpartyOf(FieldText(t, "Kontrag"));
        vr::VatRecordWriter w;
        w.SetSchDate(dateText).SetRegime(DeclarationVatRegime(date)).SetOperation("Покупка - внос");
        w.SetDocKind("7").SetNDoc(number).SetDocDate(docText).SetPeriod(std::to_string(vatPeriod_));
        w.SetLedger("2").SetDeal(FieldText(t, "Sdel")).SetCustId(FieldText(t, "Kontrag"));
        w.SetCustName(c.Name).SetCustAddr(c.City + ", " + c.Address).SetCustVatNo(c.VatNo);
        w.SetBase(isVat ? "0" : Num(sum)).SetVat(isVat ? Num(sum) : "0").SetTotal(Num(sum));
        w.SetExcise("0").SetZero18("0").SetZero19("0").SetZero20("0").SetZero21("0");
        w.SetZero22("0").SetZero23("0").SetEcoTax("0").SetBranch("0").SetCounter("0");
        w.SetZero27("0").SetZero28("0").SetZero29("0").SetZero30("0");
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
            if (Broi_MITA > 1)
                documents::DistributeAmountByField(*MatTable, "SumDt", "Mito", sum, false);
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
            const data::RowAccount a = VatAccount(vat_);
            w.SetVatSmPath(a).SetSmetkaPath(costPath(ownAnalytics_)).SetSumaText(Num(sum));
            rows.push_back({w.TipRec(), w.Sud()});
            addVat();
        }
    }
    // The last VAT-ledger row written closes the declaration's list.
    if (!vatRows.empty()) {
        auto& last = vatRows.back();
        last.SetZero30("1");
        for (std::size_t i = 0; i < vatRows.size(); ++i) {
            const vr::VatRecordRow r(vatRows[i].TipRec(), 0, data::SudValues(vatRows[i].Sud()));
            last.AddEntryLine(vatCodes[i] + "#" + r.Base() + "#" + r.Vat());
        }
        for (std::size_t i = 0; i < vatRows.size(); ++i)
            rows[vatAt[i]].Sud = vatRows[i].Sud();
    }
    for (DocTable->First(); !DocTable->Eof(); DocTable->Next()) {
        cr::DocumentWriter w;
        w.SetNDoc(FieldText(*DocTable, "NDOC")).SetSumaText(Num(FieldNumber(*DocTable, "SUMA")));
        w.SetNDost(FieldText(*DocTable, "NDost")).SetVid(FieldText(*DocTable, "VID"));
        rows.push_back({w.TipRec(), w.Sud()});
    }
    std::int64_t no = 1;
    for (const auto& r : rows)
        records.AppendRecord({no++, r.TipRec, r.Sud});
}

void CustomsDeclarationForm::BuildTemporaryRecords(data::DataSet& records) {
    std::int64_t no = 1;
    const auto add = [&records, &no](const data::RowWriter& w) {
        records.AppendRecord({no++, w.TipRec(), w.Sud()});
    };
    const std::string dateText = core::Trim(DataSch.Text());
    const std::string docText = core::Trim(DataDoc.Text());
    const std::string number = core::Trim(Edit2.Text());
    const std::string currency = core::Trim(VidValutaE.Text());
    const auto date = FieldDate(DataSch).value_or(core::DateTime());
    const bool registered = vat_.RegisteredAt(date);

    tr::HeaderWriter h;
    h.SetSchDate(dateText).SetNDek(number).SetDocDate(docText).SetValuta(currency);
    h.SetValutaName(Label9.Caption());
    h.SetRateText(Num(core::ParseAmountDef(core::Trim(KursEdit.Text()), 0)));
    add(h);

    const auto costPath = [this, &number](bool own) { return CostRowPath(*TBDanni, own, number); };
    const auto addVat = [&]() {
        auto& t = *TBDanni;
        const double sum = FieldNumber(t, "Suma");
        const bool isVat = CostIsVat(t);
        const std::string who = core::Trim(FieldText(t, "Kontrag"));
        const Counterparty c = CounterpartyOf(who);
        tr::VatLedgerWriter w;
        w.SetSchDate(dateText).SetRegime("333").SetOperation("Покупка - внос").SetDocKind("7");
        w.SetNDoc(number).SetDocDate(docText).SetPeriod(std::to_string(vatPeriod_));
        w.SetLedger("2").SetDeal(FieldText(t, "Sdel")).SetCustId("1").SetCustName(c.Name);
        w.SetCustAddr(c.Address.empty() ? c.City : c.City + "," + c.Address);
        w.SetCustVatNo(c.VatNo).SetBase(isVat ? "0" : Num(sum)).SetVat(isVat ? Num(sum) : "0");
        w.SetTotal(Num(sum)).SetZero18("0").SetZero19("0").SetZero20("0");
        w.SetZero21("0").SetZero22("0").SetZero23("0");
        add(w);
    };

    for (TBDanni->First(); !TBDanni->Eof(); TBDanni->Next()) {
        const int kind = CostKind(*TBDanni);
        if (kind == 0) {
            addVat();
        } else if (kind == 1) {
            for (MatTable->First(); !MatTable->Eof(); MatTable->Next()) {
                auto& g = *MatTable;
                tr::GoodsWriter w;
                data::RowAccount goods;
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
                w.SetSkladAn(bondedAnalytic_).SetBatch(batchFlag_ ? invoice : "0");
                add(w);
            }
            addVat();
        } else if (kind == -1 && registered && CostIsVat(*TBDanni)) {
            tr::ImportVatWriter w;
            const data::RowAccount a = VatAccount(vat_);
            w.SetVatSmPath(a).SetSmetkaPath(costPath(false));
            w.SetSumaText(Num(FieldNumber(*TBDanni, "Suma")));
            add(w);
            addVat();
        }
    }
}

void CustomsDeclarationForm::BitBtn1Click() {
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
        Say(e.what(), ui::mtError);
    }
}

void CustomsDeclarationForm::SpeedButton4Click() {
    documents::StornoDocument(Tag(), false, 0, 0, 0, 0, core::DateTime());
}

void CustomsDeclarationForm::FormKeyDown(int& key, ui::ShiftState) {
    DeclarationKeyDown(Header(), key, [this] { BitBtn1Click(); });
}

} // namespace purchases
