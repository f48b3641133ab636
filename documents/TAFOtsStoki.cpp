// The goods line dialog of the sales documents.
#include "documents/TAFOtsStoki.h"

#include <cmath>
#include <cstdio>
#include <exception>

#include "catalogs/TFmKart_Mat.h"
#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/MaterialHelp.h"
#include "common/NumberHelpers.h"
#include "common/PostingSchemes.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "common/WorkSession.h"
#include "documents/DocumentServices.h"
#include "documents/GoodsLineHost.h"
#include "documents/GoodsPrices.h"
#include "documents/LineDialog.h"
#include "documents/LineEntry.h"
#include "documents/OrderLineVariantHook.h"
#include "ledger/AccountLookups.h"
#include "platform/core/Amount.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "platform/ui/StringList.h"
#include "server/TServerMethods1Client.h"

namespace documents {

namespace {

constexpr int kGoodsMaxCodeLength = 30;
constexpr int kCustomerOrderNed = 610;

// The length limit passed here is the one the constructor sets on edMat, so a typed code and a
// looked-up code obey the same bound.
bool FindArticle(const std::string& code, std::unique_ptr<data::MemTable>& row) {
    return line_entry::FindCardRow("Mat", code, kGoodsMaxCodeLength, row);
}
using line_entry::ResolveScheme;
constexpr int kGoodsNumberLength = 15;

using line_entry::AmountMask;
using line_entry::FieldText;
using line_entry::Number;
using line_entry::NumberOr;
using line_entry::PriceMask;
using line_entry::QuantityMask;
using line_entry::RoundAmount;
using line_entry::TryFocus;
using line_entry::Warn;

// The stock and sales field sets of a kind: "" for kinds that post from the material fields.
std::string StockSuffix(int kind) {
    // The suffix becomes part of the card's field names in FindStockPaths: kind 205 reads
    // Smetka304, MSmetka304 and Vari304, and for the sales side Smetka304_pr. Every other kind
    // gets the plain Smetka and Smetka_pr.
    if (kind == 205)
        return "304";
    if (kind == 210)
        return "303";
    return "";
}

// The first of the account's levels in the chart whose catalogue is the customers'; 0 when it has
// none or the account is not in the chart.
int CustomerLevelOfAccount(const std::string& acc) {
    if (core::Trim(acc).empty())
        return 0;
    // Builds one CASE with a WHEN per level, 1 to 5. SQL takes the first branch that holds, so the
    // lowest customer level wins. The MS_Levels test skips levels the account does not use: with
    // MS_Levels 2, a customers' catalogue on level 3 still gives 0.
    std::string sql = "SELECT CASE";
    for (int i = 1; i <= 5; ++i) {
        const std::string n = std::to_string(i);
        sql += " WHEN M.MS_Levels >= " + n + " AND UPPER(TRIM(A" + n +
               ".MA_Mas)) = 'KLIENTY' THEN " + n;
    }
    sql += " ELSE 0 END AS L FROM DBPelva.MS M";
    for (int i = 1; i <= 5; ++i) {
        const std::string n = std::to_string(i);
        sql += " LEFT JOIN DBPelva.MA A" + n + " ON A" + n + ".Ma_Id = M.MS_L" + n;
    }
    std::string res;
    // A failed query ends like an account without a customer level, so AccountPath simply leaves
    // the customer out. The account goes in as a parameter and is never pasted into the SQL text.
    if (!common::ServerSqlFields(sql + " WHERE M.Ms_id = :sm", {{"sm", data::Value(acc)}}, "L",
                                 res))
        return 0;
    return core::TryStrToInt(core::Trim(res)).value_or(0);
}

// The account path of a material account: the warehouse and the article on the levels of the
// material accounts' register, the customer on the account's customer level when it has one
// that they leave free, then the variant when the article has one.
void AccountPath(const std::string& acc, const std::string& variant, const std::string& warehouse,
                 const std::string& article, const std::string& customer, std::string an[5]) {
    for (int i = 0; i < 5; ++i)
        an[i].clear();
    // Without an installed lookup, or when it does not know the account, the warehouse goes on
    // level 1 and the article on level 2. The values are set again after a refusal because the
    // lookup may already have changed them.
    int w = 1, m = 2;
    if (const auto& lookup = ledger::LookupMaterialAccount(); lookup && !lookup(acc, w, m)) {
        w = 1;
        m = 2;
    }
    // A level outside 1 to 5 means that part is not written, which also keeps the index inside the
    // array.
    if (w >= 1 && w <= 5)
        an[w - 1] = warehouse;
    if (m >= 1 && m <= 5)
        an[m - 1] = article;
    // Must follow the warehouse and article, because the customer may only take a level they left
    // empty. With the warehouse on 1, the article on 2 and the customer level 3, the path is
    // warehouse, article, customer and two blanks; with customer level 2 the article stays.
    if (!customer.empty())
        if (const int c = CustomerLevelOfAccount(acc); c >= 1 && c <= 5 && an[c - 1].empty())
            an[c - 1] = customer;
    if (variant.empty())
        return;
    // ResolveScheme has no path parameters: it works on the shared posting context. The path is
    // therefore placed there, resolved, read back, and the context restored from the copy so that
    // other users of it see no change.
    auto& p = common::CurrentPostingContext();
    const auto saved = p;
    p.Acc = acc;
    p.An1 = an[0];
    p.An2 = an[1];
    p.An3 = an[2];
    p.An4 = an[3];
    p.An5 = an[4];
    std::string res;
    ResolveScheme(variant, res);
    an[0] = p.An1;
    an[1] = p.An2;
    an[2] = p.An3;
    an[3] = p.An4;
    an[4] = p.An5;
    p = saved;
}

// The credited invoice's rows copied into the work table FAkt_Nal that the pick lists read.
void CopyCreditRows(data::DataSet& rows) {
    // The table is dropped and rebuilt on each call, so the list shows just the current rows and a
    // second F9 does not add them twice.
    auto& db = common::WorkSession().Db();
    db.ExecuteScript("DROP TABLE IF EXISTS temp.FAkt_Nal;"
                     "CREATE TABLE temp.FAkt_Nal (Smetka TEXT, Shiff TEXT, Name TEXT, Kol REAL,"
                     " Partida TEXT, Stojn REAL, ScEdc REAL);");
    auto ins = db.Prepare("INSERT INTO temp.FAkt_Nal VALUES (?, ?, ?, ?, ?, ?, ?)");
    // Walks the owner's own dataset and leaves its cursor at the end; callers must not count on
    // the current row afterwards.
    rows.First();
    while (!rows.Eof()) {
        ins.Reset();
        // The amounts are parsed to numbers before they are bound, so that the pick list can sort
        // and total them; text that cannot be read is stored as 0.
        ins.Bind({data::Value(FieldText(rows, "Smetka")), data::Value(FieldText(rows, "Shiff")),
                  data::Value(FieldText(rows, "Name")),
                  data::Value(core::ParseAmountDef(FieldText(rows, "Kol"), 0)),
                  data::Value(FieldText(rows, "Partida")),
                  data::Value(core::ParseAmountDef(FieldText(rows, "Stojn"), 0)),
                  data::Value(core::ParseAmountDef(FieldText(rows, "ScEdc"), 0))});
        ins.Run();
        rows.Next();
    }
}

} // namespace

// Sets what is the same for all requests: limits, entry order, layout and handlers. What depends
// on the request, such as the visible fields and their contents, waits for Setup, which must run
// before the dialog is shown or LineReady is called.
TAFOtsStoki::TAFOtsStoki(ui::Component* owner) : ui::Form(owner, "AFOtsStoki") {
    FrameLineDialog(*this, "Продажба на стоки");
    DDS.SetReadOnly(true);
    ObSum.SetReadOnly(true);
    OtsStoinost.SetReadOnly(true);
    edAkciz.SetReadOnly(true);
    edSklad.SetMaxLength(20);
    edMat.SetMaxLength(kGoodsMaxCodeLength);
    for (ui::Edit* e : {&mKol, &mPrice, &mSum, &PrcEdit, &OtsStoinost, &edAkciz, &edPeDe, &edDe,
                        &DanOsn, &DDSPrc, &DDS, &ObSum})
        e->SetMaxLength(kGoodsNumberLength);
    // The entry order.
    edSklad.SetTag(200);
    edMat.SetTag(210);
    mKol.SetTag(220);
    mSum.SetTag(230);
    OkBtn.SetTag(240);
    OkBtn.SetCaption("OK");
    OkBtn.SetModalResult(ui::mrOk);
    CancelBtn.SetCaption("Изход");
    CancelBtn.SetCancel(true);
    CancelBtn.SetModalResult(ui::mrCancel);
    StopBtn.SetCaption("Отказ от изписването");
    StopBtn.SetModalResult(ui::mrCancel);
    PlaceControls();
    StopBtn.SetVisible(false);
    for (ui::Control* c : {static_cast<ui::Control*>(&AkcizLb), static_cast<ui::Control*>(&edAkciz),
                           static_cast<ui::Control*>(&PeDeLb), static_cast<ui::Control*>(&edPeDe),
                           static_cast<ui::Control*>(&DeLb), static_cast<ui::Control*>(&edDe)})
        c->SetVisible(false);

    OnKeyPress = [this](ui::Component&, char32_t& key) { FormKeyPress(key); };
    edSklad.OnExit = [this](ui::Component&) { edSkladExit(); };
    edMat.OnExit = [this](ui::Component&) { edMatExit(); };
    edMat.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) { edMatKeyUp(key); };
    edSklad.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) { edSkladKeyUp(key); };
    for (ui::Edit* e : {&mKol, &mPrice})
        e->OnExit = [this](ui::Component&) {
            // Leaving the quantity or price drops an amount typed earlier, so Recalc goes back to
            // quantity times price. The handlers for discount, VAT and dispatch units call Recalc
            // alone and keep the typed amount.
            typedGross_ = -1;
            QuantityExit();
        };
    for (ui::Edit* e : {&PrcEdit, &DDSPrc, &edPeDe, &edDe})
        e->OnExit = [this](ui::Component&) { Recalc(); };
    mSum.OnExit = [this](ui::Component&) { mSumExit(); };
    OkBtn.OnClick = [this](ui::Component&) { OkBtnClick(); };
    StopBtn.OnClick = [this](ui::Component&) { StopBtnClick(); };
}

// The excise and dispatch unit fields get their places here even though they start hidden, so
// Setup only has to switch their visibility.
void TAFOtsStoki::PlaceControls() {
    ui::RowLayout rows(*this);
    rows.Place(SkladLb, "Склад", {{&edSklad, 12}, {&SkladName, 44}}, 0);
    rows.Place(MatLb, "Стока", {{&edMat, 16}, {&MatName, 40}}, 1);
    rows.PlaceFree({{&NaprL, 70}}, 2);
    rows.PlaceFree({{&NaprPrL, 70}}, 3);
    rows.Place(NalLb, "Наличност", NalKol, 16, 4);
    rows.Place(SrCenaLb, "Средна цена", SrCena, 16, 4, 1);
    rows.PlaceFree({{&InfoLb, 70}}, 5);
    rows.Place(KolLb, "Количество", mKol, 12, 6);
    rows.Place(PriceLb, "Единична цена", mPrice, 12, 6, 1);
    rows.Place(SumLb, "Стойност", mSum, 12, 7);
    rows.Place(PrcLb, "Отстъпка %", PrcEdit, 6, 7, 1);
    rows.Place(AkcizLb, "Акциз", edAkciz, 12, 8);
    rows.Place(OtsLb, "Отстъпка сума", OtsStoinost, 12, 8, 1);
    rows.Place(PeDeLb, "Бр. в ДЕ", edPeDe, 12, 9);
    rows.Place(DeLb, "ДЕ", edDe, 12, 9, 1);
    rows.Place(DanOsnLb, "Дан.основа", DanOsn, 12, 10);
    rows.Place(DDSPrcLb, "ДДС %", DDSPrc, 6, 10, 1);
    rows.Place(DDSLb, "ДДС", DDS, 12, 11);
    rows.Place(ObSumLb, "Обща сума", ObSum, 12, 12);
    rows.PlaceButtons({&OkBtn, &CancelBtn, &StopBtn}, 13);
    rows.SizeToFit(*this);
}

// Defined here, where data::MemTable is a complete type, because mat_ is a unique_ptr to it.
TAFOtsStoki::~TAFOtsStoki() = default;

// Keeps a copy of the request, but Owner and Lines in it remain pointers and must outlive the
// dialog. Visibility is settled before the fields are filled, since Recalc looks at whether
// PrcEdit is visible to decide if it shows the discount.
void TAFOtsStoki::Setup(const GoodsLineRequest& request) {
    r_ = request;
    const bool excise = r_.Mode == GoodsLineMode::Excise;
    const bool billa = r_.Mode == GoodsLineMode::Billa;
    AkcizLb.SetVisible(excise);
    edAkciz.SetVisible(excise);
    for (ui::Control* c : {static_cast<ui::Control*>(&PeDeLb), static_cast<ui::Control*>(&edPeDe),
                           static_cast<ui::Control*>(&DeLb), static_cast<ui::Control*>(&edDe)})
        c->SetVisible(billa);
    if (billa)
        KolLb.SetCaption("Потр. единици");
    SrCenaLb.SetVisible(!r_.HideAveragePrice);
    SrCena.SetVisible(!r_.HideAveragePrice);
    // The protocol mode's warehouse is the consignee analytic the caller gives.
    if (r_.Kind == 900)
        edSklad.SetReadOnly(true);
    bool on = false, byGroups = false;
    double value = 0;
    if (r_.Owner)
        r_.Owner->GoodsLineDiscount(on, value, byGroups);
    // The user types the percent only when the discount is on, is not by article groups and has
    // the value 0. In the other cases Recalc fills PrcEdit from the scheme, so it is read-only.
    typedDiscount_ = on && !byGroups && value == 0;
    const bool anyDiscount = on;
    for (ui::Control* c :
         {static_cast<ui::Control*>(&PrcLb), static_cast<ui::Control*>(&PrcEdit),
          static_cast<ui::Control*>(&OtsLb), static_cast<ui::Control*>(&OtsStoinost)})
        c->SetVisible(anyDiscount);
    PrcEdit.SetReadOnly(!typedDiscount_);
    const bool importUse = (!r_.ImportCode.empty() && r_.ImportQuantity != 0) || r_.Import;
    StopBtn.SetVisible(importUse);
    InfoLb.SetCaption(r_.ImportInfo);
    // An existing line is loaded as text first and checked afterwards. The stored price survives
    // because edMatExit proposes one only for appended lines, and the stored VAT percent because
    // the card's percent goes only into an empty field.
    if (!r_.Append && r_.Lines) {
        data::DataSet& t = *r_.Lines;
        edSklad.SetText(FieldText(t, "Skld"));
        edMat.SetText(FieldText(t, "Mat_Usl"));
        if (t.FindField("D5"))
            recipe_ = FieldText(t, "D5");
        mKol.SetText(core::FloatToStr(t.FieldByName("Kol1").AsFloat()));
        mPrice.SetText(core::FloatToStr(t.FieldByName("EdCena").AsFloat()));
        DDSPrc.SetText(core::FloatToStr(t.FieldByName("DDSPrc").AsFloat()));
        if (billa) {
            edPeDe.SetText(core::FloatToStr(t.FieldByName("PE_DE").AsFloat()));
            edDe.SetText(core::FloatToStr(t.FieldByName("DE").AsFloat()));
        }
        if (typedDiscount_)
            PrcEdit.SetText(FieldText(t, "OtsSumPrc"));
        // At this point matFound_ is still empty, so the warehouse exit only checks its code. The
        // article exit then finds both known and looks up the accounts and stock once.
        edSkladExit();
        edMatExit();
        Recalc();
    } else {
        edSklad.SetText(r_.Warehouse);
        if (!r_.Warehouse.empty())
            edSkladExit();
        // A negative default means the document sets no VAT percent; edMatExit then takes the one
        // on the article card.
        if (r_.DefaultVatPercent >= 0)
            DDSPrc.SetText(core::FloatToStr(r_.DefaultVatPercent));
        if (!r_.ImportCode.empty()) {
            edMat.SetText(r_.ImportCode);
            edMatExit();
            // The article must be loaded before the imported figures are put in. An import price
            // of 0 or more also switches off the price list proposal; a negative one leaves the
            // proposed price standing.
            if (r_.ImportQuantity != 0)
                mKol.SetText(core::FormatFloat(QuantityMask(), r_.ImportQuantity));
            if (r_.ImportPrice >= 0)
                mPrice.SetText(core::FormatFloat(PriceMask(), r_.ImportPrice));
            Recalc();
        }
    }
}

void TAFOtsStoki::edSkladExit() {
    const std::string code = core::Trim(edSklad.Text());
    // Cleared before the lookup, so a refused code leaves nothing behind that LineReady could
    // accept.
    skladFound_.clear();
    SkladName.SetCaption("");
    if (code.empty())
        return;
    if (r_.Kind == 900) { // the consignee analytic is no warehouse of the catalogue
        skladFound_ = code;
        return;
    }
    std::string name;
    if (!common::KartNoToName("FBDATA", "Skld", "Text_Text", code, name, true)) {
        Warn("Няма такъв склад в картотеката!");
        TryFocus(edSklad);
        return;
    }
    skladFound_ = code;
    SkladName.SetCaption(name);
    // Accounts, stock and average price depend on the warehouse, so a change of warehouse after
    // the article was chosen looks them up again. When the article comes second, edMatExit does
    // this.
    if (!matFound_.empty())
        FindStockPaths();
}

void TAFOtsStoki::edMatExit() {
    std::string code = core::Trim(edMat.Text());
    // An imported code comes with "#" in front: the article's own code, as the import found it.
    if (code.size() > 1 && code.front() == '#') {
        // "#A12" becomes "A12", and the field is rewritten because LineReady compares its text
        // with matFound_. A lone "#" is left as typed and looked up like any code.
        code = core::Trim(code.substr(1));
        edMat.SetText(code);
    }
    // Passing through the field with the same code must not reload the card, or the price list
    // would overwrite a price typed meanwhile. An emptied field keeps the old matFound_; LineReady
    // refuses it by checking the text itself.
    if (code.empty() || code == matFound_)
        return;
    matFound_.clear();
    mat_.reset();
    MatName.SetCaption("");
    if (!FindArticle(code, mat_)) {
        Warn("Няма такава стока в картотеката!");
        TryFocus(edMat);
        return;
    }
    matFound_ = code;
    MatName.SetCaption(FieldText(*mat_, "Text_Text"));
    // The card's percent fills only an empty field, so a percent already there stays when the
    // article is changed.
    if (r_.DefaultVatPercent < 0 && core::Trim(DDSPrc.Text()).empty())
        DDSPrc.SetText(core::FloatToStr(core::ParseAmountDef(FieldText(*mat_, "PrDDS"), 0)));
    // Reset first so that the previous article's rate cannot carry over. In excise mode a missing
    // or blank rate gives a warning and the line goes on with 0.
    exciseRate_ = 0;
    if (r_.Mode == GoodsLineMode::Excise) {
        std::string rate;
        if (common::KartNoToName("DBKart", "Akcizi", "Suma", code, rate, true) &&
            !core::Trim(rate).empty()) {
            exciseRate_ = core::ParseAmountDef(rate, 0);
        } else {
            Warn("За " + code + " няма посочен акциз. По подразбиране акциз = 0.");
        }
    }
    // Runs only after mat_ holds the new card, because FindStockPaths reads the account fields
    // from it.
    if (!skladFound_.empty())
        FindStockPaths();
    if (r_.Append)
        ProposePrice();
}

void TAFOtsStoki::edMatKeyUp(int& key) {
    if (key == ui::VK_F11 && !matFound_.empty()) {
        key = 0;
        // On customer orders with the variant setting the installed variant dialog takes F11.
        if (VariantDialogOffered() && common::ReadBoolSetting(1, 390, 3912, 122)) {
            OpenVariantDialog(matFound_);
            return;
        }
        catalogs::ShowArticlePictures(*this, matFound_);
        return;
    }
    // F9 works only when the owner supplies rows of a credited invoice. The pick list reads the
    // copy in FAkt_Nal, not the owner's dataset.
    data::DataSet* rows = r_.Owner ? r_.Owner->GoodsLineCreditRows() : nullptr;
    if (key != ui::VK_F9 || !rows)
        return;
    key = 0;
    CopyCreditRows(*rows);
    ui::StringList sql;
    sql.Assign({"SELECT Smetka,Shiff,Name,Cast(Kol as numeric) as Kol,Cast(Stojn as numeric) as "
                "Stojn FROM FAkt_Nal ORDER BY 3,5,1"});
    std::string account, name, code;
    if (common::ShowMaterialHelpBySQLEx(
            sql, 765, account, name, code,
            "См-ка@Означение#:100@Наименование@Количество#:100#_^k@Стойност#:100#_^s", 4, 702,
            755) != 1)
        return;
    // Setting the text does not check it, so the exit handler is called to load the card, accounts
    // and price as if the code had been typed. The chosen account and name are not used; the
    // account comes from the card.
    edMat.SetText(code);
    edMatExit();
}

// F11 in the warehouse field opens the variant dialog only on documents with VuskelFL, for the
// article without its batch suffix (after its last ".").
void TAFOtsStoki::edSkladKeyUp(int& key) {
    if (key != ui::VK_F11 || !r_.VuskelFL || !VariantDialogOffered())
        return;
    key = 0;
    // Brings matFound_ in line with the article field before it is used; with no known article the
    // key does nothing more.
    edMatExit();
    if (matFound_.empty())
        return;
    const std::size_t dot = matFound_.rfind('.');
    // "A.12.3" opens the dialog for "A.12". A code whose only dot is in front, such as ".5", is
    // passed whole, because cutting it would leave an empty article.
    OpenVariantDialog(dot != std::string::npos && dot > 0 ? matFound_.substr(0, dot) : matFound_);
}

// OpenVariantDialog calls the installed routine without testing for one, so callers must ask here
// first; both key handlers do.
bool TAFOtsStoki::VariantDialogOffered() const {
    return r_.DocType == kCustomerOrderNed && static_cast<bool>(GetOrderLineVariantDialog());
}

void TAFOtsStoki::OpenVariantDialog(const std::string& product) {
    OrderLineVariant v;
    v.MatID = product;
    v.RType = r_.Kind;
    v.CustID = r_.Customer;
    v.ZaData = r_.Date;
    v.RecID = recipe_;
    GetOrderLineVariantDialog()(*this, v);
    // A dialog left without saving changes nothing: recipe_, Pilow and RcColor keep their values
    // from before.
    if (!v.Saved)
        return;
    recipe_ = v.RecID;
    Pilow = v.NrPilow;
    RcColor = v.RColor;
    // The dialog may return another article, which then goes through the usual exit so that the
    // card, accounts and stock match it.
    if (core::Trim(v.MatID) != matFound_) {
        edMat.SetText(core::Trim(v.MatID));
        edMatExit();
    }
}

void TAFOtsStoki::FindStockPaths() {
    // Needs both codes found and mat_ loaded. It fills two sets: acc_, mAcc_ and an_ for the stock
    // side, accPr_, mAccPr_ and anPr_ for the sales side; WriteLine stores both.
    const std::string mat = matFound_, sklad = skladFound_;
    const std::string customer = core::Trim(r_.Customer);
    if (r_.Kind == 200 || r_.Kind == 205 || r_.Kind == 210) {
        const std::string s = StockSuffix(r_.Kind);
        acc_ = FieldText(*mat_, "Smetka" + s);
        mAcc_ = FieldText(*mat_, "MSmetka" + s);
        // The stock account is resolved with an empty customer and the sales account with the
        // document's, so the customer can appear only on the sales path.
        AccountPath(acc_, FieldText(*mat_, "Vari" + s), sklad, mat, "", an_);
        accPr_ = FieldText(*mat_, "Smetka" + s + "_pr");
        mAccPr_ = FieldText(*mat_, "MSmetka" + s + "_pr");
        AccountPath(accPr_, FieldText(*mat_, "Vari" + s + "_pr"), sklad, mat, customer, anPr_);
    } else {
        acc_ = FieldText(*mat_, "Smetka");
        mAcc_ = FieldText(*mat_, "MSmetka");
        AccountPath(acc_, FieldText(*mat_, "Vari"), sklad, mat, "", an_);
        accPr_ = FieldText(*mat_, "Smetka_pr");
        mAccPr_ = FieldText(*mat_, "MSmetka_pr");
        AccountPath(accPr_, FieldText(*mat_, "Vari_pr"), sklad, mat, customer, anPr_);
    }
    auto path = [](const std::string& a, const std::string an[5]) {
        return a + "/" + an[0] + "/" + an[1] + "/" + an[2] + "/" + an[3] + "/" + an[4];
    };
    NaprL.SetCaption(path(acc_, an_));
    NaprPrL.SetCaption(path(accPr_, anPr_));
    // Set to 0 before the lookup so that figures of the previous article do not remain. avgPrice_
    // is used again in CheckBelowCost and for the book value in WriteLine.
    stockQty_ = avgPrice_ = 0;
    double value = 0;
    // Only 205 and 210 are asked for under their own kind; the rest, including the protocol kind
    // 900, ask for the stock of kind 200.
    const int kind = r_.Kind == 205 || r_.Kind == 210 ? r_.Kind : 200;
    ledger::GetMaterialStockOnAccount(sklad, mat, stockQty_, r_.Date, value, avgPrice_, kind);
    NalKol.SetCaption(core::FormatFloat(QuantityMask(), stockQty_));
    SrCena.SetCaption(core::FormatFloat(PriceMask(), avgPrice_));
}

void TAFOtsStoki::ProposePrice() {
    // An imported price, even 0, takes precedence over the price list, and without a list there is
    // nothing to propose.
    if (r_.ImportPrice >= 0 || core::Trim(r_.PriceList).empty())
        return;
    try {
        const GoodsPrice p = GetGoodsListPrice(r_.Date, matFound_, r_.PriceList, r_.Currency);
        // A negative result leaves the price field untouched, while 0 is a price and is shown. A
        // failed lookup is only reported, so the price can still be typed.
        if (p.Price >= 0)
            mPrice.SetText(core::FormatFloat(PriceMask(), p.Price));
    } catch (const std::exception& e) {
        Warn(e.what());
    }
}

// The percent of the document's discount scheme for the article, quantity and price.
void TAFOtsStoki::TakeDiscountScheme(double quantity, double price) {
    // The result goes into discountPrc_ as a percent or fixedDiscount_ as an amount, where -1
    // means no amount. Both are reset on each call, since a smaller quantity may no longer reach
    // the tier found before.
    discountPrc_ = 0;
    fixedDiscount_ = -1;
    otsGrp_ = "0";
    bool on = false, byGroups = false;
    double value = 0;
    if (r_.Owner)
        r_.Owner->GoodsLineDiscount(on, value, byGroups);
    if (!on || !mat_)
        return;
    if (byGroups) {
        const std::string gr = FieldText(*mat_, "Gr"), sub = FieldText(*mat_, "GrCh");
        if (gr.empty())
            return;
        std::string prc;
        double p = 0;
        // The discount for customer, group and subgroup is tried first. A missing entry and a
        // stored 0 are treated alike: both fall through to the entry for customer and group.
        if (!sub.empty() && common::KartArrayNoToName("DBKart", "OtsPoStokiSub_kart", "Prc",
                                                      {common::KeyValue::Unicode(r_.Customer),
                                                       common::KeyValue::Unicode(gr),
                                                       common::KeyValue::Unicode(sub)},
                                                      prc, 0))
            p = core::ParseAmountDef(prc, 0);
        if (p == 0 &&
            common::KartArrayNoToName(
                "DBKart", "OtsPoStoki_kart", "Prc",
                {common::KeyValue::Unicode(r_.Customer), common::KeyValue::Unicode(gr)}, prc, 0))
            p = core::ParseAmountDef(prc, 0);
        discountPrc_ = p;
        return;
    }
    // The sign and size of the value choose the scheme. A negative value is itself the percent: -5
    // gives 5 percent and the group text "-5". Zero takes the typed percent, and a positive value
    // is the number of a discount group.
    if (value < 0) {
        discountPrc_ = -value;
        otsGrp_ = core::FloatToStr(value);
        return;
    }
    if (value == 0) {
        discountPrc_ = NumberOr(PrcEdit, 0);
        return;
    }
    // A discount group: the last tier reached by the quantity (Vid 1) or the value (Vid 2); the
    // tier is a percent (Kod 2) or an amount (Kod 1).
    const int grp = static_cast<int>(value);
    otsGrp_ = std::to_string(grp);
    std::string head, tiers;
    if (!common::KartArrayNoToName("DBKart", "GrpOtstupki", "Vid,Kod", {common::KeyValue::Int(grp)},
                                   head, 0))
        return;
    // Produces Ot1,Prc1 up to Ot10,Prc10, so the answer holds threshold and discount in turn, and
    // the loop below steps by 2.
    std::string fields;
    for (int i = 1; i <= 10; ++i)
        fields += (i > 1 ? ",Ot" : "Ot") + std::to_string(i) + ",Prc" + std::to_string(i);
    if (!common::KartArrayNoToName(
            "DBKart", "Otstupki", fields,
            {common::KeyValue::Int(grp), common::KeyValue::Unicode(matFound_)}, tiers, 0))
        return;
    // The looked-up values come back joined by a zero character. An unreadable or missing Vid
    // counts as 1 (by quantity) and Kod as 2 (percent).
    const auto h = core::Split(head, '\0');
    const auto t = core::Split(tiers, '\0');
    const int vid = h.size() > 0 ? static_cast<int>(core::ParseAmountDef(h[0], 1)) : 1;
    const int kod = h.size() > 1 ? static_cast<int>(core::ParseAmountDef(h[1], 2)) : 2;
    const double reach = vid == 2 ? quantity * price : quantity;
    double tier = 0;
    bool found = false;
    // There is no break, so the last reached tier in stored order wins, not the largest. With
    // thresholds 10, 50, 100 and percents 3, 5, 8, a quantity of 60 ends with 5. A threshold of 0
    // marks an unused slot and is skipped.
    for (std::size_t i = 0; i + 1 < t.size(); i += 2) {
        const double threshold = core::ParseAmountDef(t[i], 0);
        if (threshold != 0 && threshold <= reach && (vid != 2 || threshold > 0)) {
            tier = core::ParseAmountDef(t[i + 1], 0);
            found = true;
        }
    }
    if (!found)
        return;
    // A negative amount is cut to 0, which still counts as a fixed discount: Recalc tests
    // fixedDiscount_ for 0 or more before it looks at the percent.
    if (kod == 1)
        fixedDiscount_ = tier > 0 ? tier : 0;
    else
        discountPrc_ = tier;
}

void TAFOtsStoki::QuantityExit() {
    // The order matters, because the below-cost check reads the amount that Recalc has just
    // written.
    Recalc();
    CheckBelowCost();
}

// An amount typed for the line: its unit price follows from the quantity.
void TAFOtsStoki::mSumExit() {
    double v = 0, q = 0;
    if (PrcEdit.Visible() || r_.Mode == GoodsLineMode::Excise || !Number(mSum.Text(), v) ||
        !Number(mKol.Text(), q) || q == 0)
        return; // with a discount or an excise the amount follows from quantity and price
    // Compares the text forms, so tabbing through an untouched amount is not taken for typing and
    // does not recompute the unit price.
    if (core::FormatFloat(AmountMask(), v) == core::FormatFloat(AmountMask(), lastSum_))
        return;
    // The typed amount is kept because the rounded unit price may not lead back to it: 100 for 3
    // pieces has no exact price. Recalc uses typedGross_ in place of quantity times price, so the
    // line stays at 100.
    typedGross_ = RoundAmount(v);
    mPrice.SetText(core::FormatFloat(PriceMask(), common::RoundUpByMask(PriceMask(), v / q)));
    Recalc();
    CheckBelowCost();
}

// With the below-cost alarm on, a unit price under the average book price is only reported.
void TAFOtsStoki::CheckBelowCost() {
    if (!common::CurrentSession().Nastr_1_703_789_720 || avgPrice_ <= 0)
        return;
    // The price tested is the line amount divided by the quantity, so it already includes the
    // discount. Both sides are rounded with the same mask, and a difference too small to show
    // raises no warning.
    double q = 0, sum = 0;
    if (!Number(mKol.Text(), q) || !Number(mSum.Text(), sum) || q == 0)
        return;
    const double price = common::RoundUpByMask(PriceMask(), sum / q);
    if (price < common::RoundUpByMask(PriceMask(), avgPrice_))
        Warn("Ед. цена е под счетоводната!!!!!");
}

void TAFOtsStoki::Recalc() {
    double q = 0, price = 0, vatPrc = 0;
    // With 12 per dispatch unit and 5 units, an empty quantity becomes 60. Once the field holds
    // something it is left alone, even if the dispatch units change later.
    if (r_.Mode == GoodsLineMode::Billa) {
        double peDe = 0, de = 0;
        // The consumer units are proposed from the dispatch units while none are typed.
        if (Number(edPeDe.Text(), peDe) && Number(edDe.Text(), de) && peDe * de != 0 &&
            core::Trim(mKol.Text()).empty())
            mKol.SetText(core::FormatFloat(QuantityMask(), peDe * de));
    }
    if (!Number(mKol.Text(), q) || !Number(mPrice.Text(), price) || !Number(DDSPrc.Text(), vatPrc))
        return; // unreadable text stays as typed; OK refuses it
    if (core::Trim(mPrice.Text()).empty())
        return;
    TakeDiscountScheme(q, price);
    // For quantity 10, price 2.50, discount 10 percent and VAT 20 percent: gross 25.00, discount
    // 2.50, amount 22.50, VAT 4.50, total 27.00. Each step is rounded before the next uses it, so
    // the shown figures add up.
    const double gross = typedGross_ >= 0 ? typedGross_ : RoundAmount(q * price);
    double ots = 0;
    if (fixedDiscount_ >= 0)
        ots = RoundAmount(fixedDiscount_);
    else if (discountPrc_ > 0)
        ots = RoundAmount(discountPrc_ * gross / 100);
    if (PrcEdit.Visible()) {
        // A percent the user types is never overwritten. For schemes the field shows what was
        // applied, which for a fixed discount is the amount and not a percent.
        if (!typedDiscount_)
            PrcEdit.SetText(core::FloatToStr(fixedDiscount_ >= 0 ? fixedDiscount_ : discountPrc_));
        OtsStoinost.SetText(core::FormatFloat(AmountMask(), ots));
    }
    double sum = gross - ots;
    // The rate applies to the discounted amount for kind 1 and otherwise to the quantity. The
    // excise is taken out of the amount before VAT: a rate of 0.5 on 10 pieces takes 5.00 from
    // 22.50 and leaves 17.50 as the base.
    if (r_.Mode == GoodsLineMode::Excise) {
        const int kind = r_.Owner ? r_.Owner->GoodsLineExciseKind() : 0;
        const double akciz = RoundAmount(exciseRate_ * (kind == 1 ? sum : q));
        edAkciz.SetText(core::FormatFloat(AmountMask(), akciz));
        sum -= akciz;
    }
    mSum.SetText(core::FormatFloat(AmountMask(), sum));
    // Remembered so that mSumExit can tell an amount typed by the user from the one written here.
    lastSum_ = sum;
    DanOsn.SetText(mSum.Text());
    // When the document is without VAT the tax is 0, but the percent stays in its field and is
    // still stored with the line.
    const double vat = RoundAmount(sum * (r_.Vat ? vatPrc / 100 : 0));
    DDS.SetText(core::FormatFloat(AmountMask(), vat));
    ObSum.SetText(core::FormatFloat(AmountMask(), sum + vat));
}

// Returns -1 when there is no credited invoice and so no limit. If there is one but it lacks this
// article, the result is 0 and LineReady refuses the line. Several rows add up: 4 and 6 allow 10.
// With acc_ known, only rows on that account count.
double TAFOtsStoki::CreditLimit() const {
    data::DataSet* rows = r_.Owner ? r_.Owner->GoodsLineCreditRows() : nullptr;
    if (!rows)
        return -1;
    double kol = 0;
    rows->First();
    while (!rows->Eof()) {
        if (FieldText(*rows, "Shiff") == matFound_ &&
            (acc_.empty() || FieldText(*rows, "Smetka") == acc_))
            kol += core::ParseAmountDef(FieldText(*rows, "Kol"), 0);
        rows->Next();
    }
    return kol;
}

// The final check, used both by the OK button and for silent rows. It stops at the first problem,
// reports it and tries to put the focus on the field concerned.
bool TAFOtsStoki::LineReady() {
    auto refuse = [](const char* text, ui::Control& c) {
        Warn(text);
        TryFocus(c);
        return false;
    };
    // Comparing the text with the found code also catches text changed since the last successful
    // lookup, not only an empty or unknown code.
    if (core::Trim(edSklad.Text()).empty() || core::Trim(edSklad.Text()) != skladFound_)
        return refuse("Няма такъв склад в картотеката!", edSklad);
    if (core::Trim(edMat.Text()).empty() || core::Trim(edMat.Text()) != matFound_)
        return refuse("Няма такава стока в картотеката!", edMat);
    double v = 0;
    // Hidden fields are skipped, because they do not belong to the current mode and the user could
    // not correct them.
    for (ui::Edit* e : {&mKol, &mPrice, &PrcEdit, &DDSPrc, &edPeDe, &edDe})
        if (e->Visible() && !Number(e->Text(), v))
            return refuse(line_entry::kBadNumber, *e);
    if (core::Trim(mKol.Text()).empty() || NumberOr(mKol, 0) == 0)
        return refuse("Не е въведено количество!", mKol);
    if (core::Trim(mPrice.Text()).empty())
        return refuse("Не е въведена единична цена!", mPrice);
    const double limit = CreditLimit();
    // The size of the quantity is compared, so a negative one is held to the same limit. The small
    // margin absorbs the error of summing fractions: 0.1 plus 0.2 is not exactly 0.3 in a double.
    if (limit >= 0 && std::fabs(NumberOr(mKol, 0)) > limit + 1e-9)
        return refuse(line_entry::kTooMuch, mKol);
    // Recomputes once more so that the amounts to be stored belong to the quantity, price and
    // percents now in the fields, including when the dialog was never shown.
    Recalc();
    if (!Number(mSum.Text(), v))
        return refuse(line_entry::kBadNumber, mSum);
    return true;
}

void TAFOtsStoki::OkBtnClick() {
    // The button itself carries mrOk; resetting the result to mrNone keeps the dialog open for the
    // correction.
    if (!LineReady())
        SetModalResult(ui::mrNone);
}

void TAFOtsStoki::StopBtnClick() {
    // The button closes the dialog with mrCancel just as the cancel button does; this flag is what
    // lets EditGoodsLine tell the owner to stop.
    stopped_ = true;
}

void TAFOtsStoki::FormKeyPress(char32_t& key) {
    common::EnterAsTab(*this, key);
}

// Call only after LineReady has succeeded: it reads mat_ and dereferences Lines without testing
// either. The amounts come from the texts in the fields, so the row stores the rounded figures the
// dialog showed.
void TAFOtsStoki::WriteLine() {
    data::DataSet& t = *r_.Lines;
    auto text = [&t](const std::string& name, const std::string& value) {
        SetLineTextIf(t, name, value);
    };
    auto num = [&t](const char* name, double value) { SetLineNumberIf(t, name, value); };
    const double q = NumberOr(mKol, 0);
    line_entry::WriteRow(t, [&] {
        if (r_.Append) {
            t.Last();
            t.Append();
        } else {
            t.Edit();
        }
        text("Skld", skladFound_);
        text("Mat_Usl", matFound_);
        text("Text", MatName.Caption());
        text("mrka1", FieldText(*mat_, "FirstMr"));
        num("Kol1", q);
        num("EdCena", NumberOr(mPrice, 0));
        // otsGrp_ tells how to read the next column: a scheme value below 0 is stored as is, a
        // discount group by its number, and "0" covers the typed percent, discounts by article
        // group and no discount.
        text("OtsGrp", otsGrp_);
        text("OtsSumPrc", PrcEdit.Visible() ? core::FloatToStr(NumberOr(PrcEdit, 0)) : "0");
        num("OtsStoinost", PrcEdit.Visible() ? NumberOr(OtsStoinost, 0) : 0);
        num("Suma", NumberOr(mSum, 0));
        num("DanOsnova", NumberOr(DanOsn, 0));
        num("DDSPrc", NumberOr(DDSPrc, 0));
        num("DDS", NumberOr(DDS, 0));
        num("SumaDDS", NumberOr(ObSum, 0));
        // The journal column as a service line gets it: "0" when the document gives none.
        text("DDSOsnovanie", r_.DefaultVatColumn.empty() ? "0" : r_.DefaultVatColumn);
        text("Smetka", acc_);
        text("An1", an_[0]);
        text("An2", an_[1]);
        text("An3", an_[2]);
        text("An4", an_[3]);
        text("An5", an_[4]);
        text("MSmetka", mAcc_);
        text("Smetka_Pr", accPr_);
        text("An1_Pr", anPr_[0]);
        text("An2_Pr", anPr_[1]);
        text("An3_Pr", anPr_[2]);
        text("An4_Pr", anPr_[3]);
        text("An5_Pr", anPr_[4]);
        text("MSmetka_Pr", mAccPr_);
        // An empty recipe is not written, so a value already in D5 stays.
        if (!recipe_.empty())
            text("D5", recipe_);
        // The book value of the whole line, not a unit price: 10 pieces at an average of 1.80
        // store 18.00.
        num("CenaSch", RoundAmount(q * avgPrice_));
        if (r_.Mode == GoodsLineMode::Excise)
            num("Akciz", NumberOr(edAkciz, 0));
        if (r_.Mode == GoodsLineMode::Billa) {
            num("PE_DE", NumberOr(edPeDe, 0));
            num("DE", NumberOr(edDe, 0));
        }
        t.FieldByName("Sign").SetAsInteger(r_.Sign);
        t.FieldByName("Wath").SetAsInteger(r_.Kind);
        t.Post();
    });
}

// Runs one line from request to stored row: Setup fills the dialog, LineReady or the user accepts
// it, the stop is passed on, and WriteLine stores it. False means that no line was written.
bool EditGoodsLine(const GoodsLineRequest& request) {
    if (!request.Lines)
        return false;
    // Editing needs a current row to read from and write back to; appending works on an empty
    // dataset too.
    if (!request.Append && request.Lines->IsEmpty())
        return false;
    ui::Owned<TAFOtsStoki> dialog = ui::MakeForm<TAFOtsStoki>();
    TAFOtsStoki& d = *dialog;
    d.Setup(request);
    // A row fed back by the owner (the whole stock of a warehouse) is written without showing
    // the dialog, after the same checks.
    const bool ok = request.Silent ? d.LineReady() : d.ShowModal() == ui::mrOk;
    // The stop reaches the owner however the dialog was left.
    if (request.Owner && d.Stopped())
        request.Owner->SetGoodsLineStop(true);
    // A stop discards the line even if its checks passed.
    if (!ok || d.Stopped())
        return false;
    return WriteLineOrSay([&] { d.WriteLine(); });
}

bool EditInvoiceGoodsLine(const GoodsLineRequest& request) {
    return EditGoodsLine(request);
}

bool EditSalesGoodsLine(const GoodsLineRequest& request) {
    return EditGoodsLine(request);
}

// The request is taken by value, so setting the mode here does not alter the caller's copy.
bool EditExciseGoodsLine(GoodsLineRequest request) {
    request.Mode = GoodsLineMode::Excise;
    return EditGoodsLine(request);
}

bool EditBillaGoodsLine(GoodsLineRequest request) {
    request.Mode = GoodsLineMode::Billa;
    return EditGoodsLine(request);
}

bool CallEditInvoiceGoodsLine(const GoodsLineRequest& request) {
    return EditInvoiceGoodsLine(request);
}

// Clears LastSwitch in its own copy, so the caller's request keeps its setting.
bool CallEditSalesGoodsLine(GoodsLineRequest request) {
    request.LastSwitch = false;
    return EditSalesGoodsLine(request);
}

} // namespace documents
