// The barcode label print window: its controls by article-code scheme, the article, kind, price
// list and origin or production order checks, the packaging production's product labels and the
// print record 3061 saved through the server.
#include "warehouse/labels/TPrnBarcode_Frm.h"

#include <exception>

#include "common/ClientSession.h"
#include "common/DocumentNumbers.h"
#include "common/EditHelpers.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "common/Tokens.h"
#include "documents/AfterDocumentSaved.h"
#include "documents/SaveDocumentViaServer.h"
#include "documents/TypedWork.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSetFilter.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/ReentryGuard.h"
#include "platform/ui/RowLayout.h"
#include "platform/ui/TDlgForm.h"
#include "warehouse/DocumentReopen.h"
#include "warehouse/HeaderDates.h"
#include "warehouse/packaging/TDunovartaBBC_Frm.h"
#include "warehouse/posting/BarcodeLabelsRowViews.h"
#include "warehouse/transfers/TransferRules.h"

namespace warehouse {

namespace {

namespace bl = barcode_label_rows;

// FormCreate puts this tag on MadeInId when the field holds a production order instead of a
// country of origin. MadeInIdExit and MadeInIdDblClick branch on it.
constexpr int kProductionOrderTag = 99;
// These texts are both the items of PrintType and the values PreviewBtnClick compares with, so the
// list and the comparison must go on using the same constants.
constexpr const char* kSingleLabel = "Единичен етикет";
constexpr const char* kFullSet = "Пълен сет";

std::string Typed(const ui::Edit& e) {
    return core::Trim(e.Text());
}

// The article's fields, or null when it is not in the catalogue.
std::unique_ptr<data::MemTable> Article(const std::string& code, const std::string& fields) {
    // The field list becomes part of the SQL text, so callers pass fixed column names; the article
    // code goes as a bound value. A failed query also returns null and reads as a missing article.
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable("SELECT " + fields + " FROM DBKart.Mat WHERE Id = :id",
                                {{"id", code}}, 1, rows) ||
        !rows || rows->IsEmpty())
        return nullptr;
    rows->First();
    return rows;
}

// Accepts a flag stored as 1 or as True in any letter case. Null and every other text count as
// off.
bool On(data::DataSet& row, const char* field) {
    const data::Field& f = row.FieldByName(field);
    if (f.IsNull())
        return false;
    const std::string v = core::Trim(f.AsString());
    return v == "1" || core::SameText(v, "True");
}

} // namespace

// The last character of a code is taken as its place in a set. For "AB12" the stem is "AB1", and
// the result holds the catalogue codes "AB10", "AB11" and so on that exist, the given one included
// if it is there.
std::vector<std::string> ExistingSetCodes(const std::string& article) {
    const std::string code = core::Trim(article);
    std::vector<std::string> out;
    // Must come before the stem is cut, because size() - 1 would wrap around on an empty code.
    if (code.empty())
        return out;
    const std::string stem = code.substr(0, code.size() - 1);
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable("SELECT Id FROM DBKart.Mat WHERE length(Id) = :len AND "
                                "substr(Id, 1, :stem) = :prefix",
                                {{"len", static_cast<std::int64_t>(code.size())},
                                 {"stem", static_cast<std::int64_t>(stem.size())},
                                 {"prefix", stem}},
                                1, rows) ||
        !rows)
        return out;
    std::vector<std::string> found;
    for (rows->First(); !rows->Eof(); rows->Next())
        found.push_back(rows->FieldByName("Id").AsString());
    std::string suffixes = "0123456789";
    // The bound is inclusive, so the suffixes are the ten digits, A to Z and "[", which follows Z
    // in ASCII.
    for (char c = 'A'; c <= '['; ++c)
        suffixes += c;
    // The suffix loop is the outer one, so the result follows suffix order whatever order the
    // server returned. Codes that end in any other character, a lower-case letter for example, are
    // left out.
    for (char c : suffixes)
        for (const std::string& f : found)
            if (f == stem + c)
                out.push_back(f);
    return out;
}

TPrnBarcode_Frm::TPrnBarcode_Frm(ui::Component* owner) : ui::Form(owner, "PrnBarcode_Frm") {
    // The tag is more than a marker: SaveBtnClick saves the record under it and reopens the window
    // by it.
    SetTag(bl::kLabelPrint);
    SetCaption("Отпечатване  на баркод  етикети");
    BuildControls();
    BindEvents();
    // Runs last because it moves, hides and renames controls that BuildControls has placed. Called
    // earlier, its changes for the scheme would be overwritten.
    FormCreate();
}

TPrnBarcode_Frm::~TPrnBarcode_Frm() = default;

void TPrnBarcode_Frm::BuildControls() {
    SetBounds(0, 0, 560, 420);
    // Lets the form see keys before the focused field, which FormKeyPress needs to turn Enter into
    // Tab.
    SetKeyPreview(true);
    ui::PlaceCaption(Label1, "Артикул №", 8, 12, 100);
    Mat.SetBounds(112, 8, 160, 22);
    Mat.SetMaxLength(40);
    MCap.SetBounds(280, 12, 270, 16);
    ui::PlaceCaption(Label2, "Брой етикети", 8, 40, 100);
    Kol.SetBounds(112, 36, 80, 22);
    ui::PlaceCaption(Label3, "Вид етикети", 8, 68, 100);
    BCtype.SetBounds(112, 64, 80, 22);
    BCtype.SetMaxLength(10);
    BCCap.SetBounds(200, 68, 300, 16);
    // Shares its place with BCtype. It stays hidden unless FormCreate swaps the two, so only one
    // of them should be visible at a time.
    PrintType.SetBounds(112, 64, 160, 22);
    PrintType.Items().Add(kSingleLabel);
    PrintType.Items().Add(kFullSet);
    PrintType.SetItemIndex(0);
    PrintType.Hide();
    ui::PlaceCaption(Label4, "Ценова листа", 8, 96, 100);
    PrcLst.SetBounds(112, 92, 80, 22);
    PrcLst.SetMaxLength(10);
    PrcCap.SetBounds(200, 96, 250, 16);
    ValName.SetBounds(460, 96, 80, 16);
    ui::PlaceCaption(Label5, "Ед. Цена", 8, 124, 100);
    Price.SetBounds(112, 120, 80, 22);
    ui::PlaceCaption(Label6, "Проиаведено", 8, 152, 100);
    MadeInId.SetBounds(112, 148, 80, 22);
    MadeInId.SetMaxLength(20);
    MadeInEd.SetBounds(200, 152, 340, 16);
    // Lies at the place of MadeInId and is hidden; the weighed-goods scheme moves it up to the
    // kind's place and shows it.
    DateProduction.SetBounds(112, 148, 90, 22);
    DateProduction.SetEditMask("!99/99/9999;0;_");
    DateProduction.Hide();
    PreviewCB.SetCaption("Показване на превю");
    PreviewCB.SetBounds(8, 180, 200, 18);
    PreviewCB.Hide();
    FinalLabel.SetCaption("Завършен продукт");
    FinalLabel.SetBounds(220, 180, 200, 18);
    FinalLabel.SetChecked(true);
    FinalLabel.Hide();
    GrdLang.SetBounds(8, 204, 200, 150);
    const struct {
        ui::Button& B;
        const char* Text;
        int Left;
    } buttons[] = {{PreviewBtn, "Преглед", 8},
                   {SaveBtn, "Печат (Запис)", 150},
                   {CancelBtn, "Отказ / Изход", 420}};
    for (const auto& b : buttons) {
        b.B.SetCaption(b.Text);
        b.B.SetBounds(b.Left, 370, 130, 28);
    }
}

void TPrnBarcode_Frm::BindEvents() {
    // An exit handler may open a message or move the focus, and either can make another field
    // exit. All wrapped fields share inExit_, so such a nested exit is ignored instead of raising
    // a second check or message. The handler is captured by value because it outlives this method.
    auto exit = [this](auto f) {
        return [this, f](ui::Component&) {
            const ui::ReentryGuard reset(inExit_);
            if (reset.Again())
                return;
            f();
        };
    };
    OnClose = [this](ui::Component&, ui::CloseAction& action) { FormClose(action); };
    documents::AskBeforeDroppingWork(*this, nullptr);
    OnKeyPress = [this](ui::Component&, char32_t& key) { FormKeyPress(key); };
    Mat.OnKeyPress = [this](ui::Component&, char32_t& key) { MatKeyPress(key); };
    Mat.OnExit = exit([this] { MatExit(); });
    Kol.OnExit = exit([this] { KolExit(); });
    BCtype.OnExit = exit([this] { BCtypeExit(); });
    // Leaving the price repeats the kind check, so an empty kind takes the focus back here too.
    Price.OnExit = exit([this] { BCtypeExit(); });
    PrcLst.OnExit = exit([this] { PrcLstExit(); });
    MadeInId.OnExit = exit([this] { MadeInIdExit(); });
    DateProduction.OnKeyPress = [this](ui::Component&, char32_t& key) {
        DateProductionKeyPress(key);
    };
    // Each field is paired with its pick list, and the loop binds the list to both double-click
    // and F10.
    const struct {
        ui::Edit& Field;
        void (TPrnBarcode_Frm::*DblClick)();
    } lists[] = {{Mat, &TPrnBarcode_Frm::MatDblClick},
                 {BCtype, &TPrnBarcode_Frm::BCtypeDblClick},
                 {PrcLst, &TPrnBarcode_Frm::PrcLstDblClick},
                 {MadeInId, &TPrnBarcode_Frm::MadeInIdDblClick}};
    for (const auto& l : lists) {
        // Copied out of the table, since the handlers run long after this local array is gone.
        const auto open = l.DblClick;
        l.Field.OnDblClick = [this, open](ui::Component&) { (this->*open)(); };
        l.Field.OnKeyDown = [this, open](ui::Component&, int& key, ui::ShiftState) {
            if (key == ui::VK_F10) {
                // Clearing the key keeps F10 from being handled further, for instance as the menu
                // key.
                key = 0;
                (this->*open)();
            }
        };
    }
    PreviewBtn.OnClick = [this](ui::Component&) { PreviewBtnClick(); };
    SaveBtn.OnClick = [this](ui::Component&) { SaveBtnClick(); };
    CancelBtn.OnClick = [this](ui::Component&) { CancelBtnClick(); };
}

void TPrnBarcode_Frm::FormCreate() {
    // The server's rows have no check mark, so the window keeps its own table with a Checked field
    // for the grid to edit and Languages to read.
    LangCDS = std::make_unique<data::MemTable>();
    LangCDS->Name = "LangCDS";
    LangCDS->AddFieldDef("Checked", data::FieldType::Boolean);
    LangCDS->AddFieldDef("ID", data::FieldType::String, 10);
    LangCDS->AddFieldDef("Text_Text", data::FieldType::String, 60);
    LangCDS->CreateDataSet();
    std::unique_ptr<data::MemTable> langs;
    if (!common::ServerSqlTable("SELECT ID, Text_Text FROM DBKart.BarCode_Lang ORDER BY ID", {}, 1,
                                langs) ||
        !langs) {
        // The window still opens after this message, but with no languages: labels then carry no
        // translations and no care descriptions.
        ui::ShowMessageDialog("Празна Картотека!", ui::mtError, kCaption, {ui::mbOK});
    } else {
        for (langs->First(); !langs->Eof(); langs->Next()) {
            const std::string id = core::Trim(langs->FieldByName("ID").AsString());
            // Only Bulgarian starts checked. Any foreign language in the list therefore starts
            // unchecked, which makes ComposeLabelContent treat the label as English until every
            // foreign one is ticked.
            LangCDS->AppendRecord({data::Value(core::SameText(id, "BG")), data::Value(id),
                                   data::Value(langs->FieldByName("Text_Text").AsString())});
        }
    }
    // The check box of each language, then its code and name (not edited).
    GrdLang.SetColumns(
        {{"Checked", " ", 24}, {"ID", "", 50, true, true}, {"Text_Text", "", 80, true, true}});
    GrdLang.SetDataSet(LangCDS.get());
    // A setting that is empty or not a number becomes scheme 0.
    Scheme = core::TryStrToInt(core::Trim(common::GetNastr(4, 702, 755, 99))).value_or(0);
    // Weighed goods need a production date in place of a kind, an origin and a price. Hiding
    // BCtype also switches off BCtypeExit, which would otherwise insist on a kind.
    if (Scheme == kSumpeliaScheme) {
        Label3.SetCaption("Дата на производство");
        for (ui::Control* c :
             {static_cast<ui::Control*>(&BCtype), static_cast<ui::Control*>(&MadeInId),
              static_cast<ui::Control*>(&MadeInEd), static_cast<ui::Control*>(&Label6)})
            c->Hide();
        ShowPriceFields(false);
        DateProduction.SetBounds(112, 64, 90, 22);
        DateProduction.Show();
    } else if (Scheme == kDorufScheme || Scheme == kDunovartaScheme) {
        // These schemes print product labels: PrintType replaces the kind, and the origin field
        // becomes a production order number. The order field starts hidden and only MatExit shows
        // it, under kDunovartaScheme, once the article proves to be a product.
        Label3.SetCaption("Вид печат:");
        BCtype.Hide();
        PrintType.Show();
        Label6.SetCaption("По заповед:");
        MadeInId.SetTag(kProductionOrderTag);
        // An order number gets the width of the article field, 160 instead of 80.
        MadeInId.SetBounds(MadeInId.Left(), MadeInId.Top(), Mat.Width(), MadeInId.Height());
        MadeInId.Hide();
        Label6.Hide();
        ShowPriceFields(false);
        PreviewCB.Show();
    }
}

// Hides or shows the price list and the unit price together with their captions. Hidden fields
// keep their text, which SaveBtnClick still reads.
void TPrnBarcode_Frm::ShowPriceFields(bool on) {
    for (ui::Control* c : {static_cast<ui::Control*>(&Label4), static_cast<ui::Control*>(&PrcLst),
                           static_cast<ui::Control*>(&PrcCap), static_cast<ui::Control*>(&ValName),
                           static_cast<ui::Control*>(&Label5), static_cast<ui::Control*>(&Price)})
        c->SetVisible(on);
}

void TPrnBarcode_Frm::FormClose(ui::CloseAction& action) {
    // Remembers the article number per user on every close, saved or cancelled. MatKeyPress brings
    // it back when "+" is typed.
    common::SetNastr(1, 100, common::CurrentSession().CurrentUserNo, 1, Typed(Mat));
    // The grid lets go of LangCDS first, because the form frees both and the grid must not be left
    // pointing at a destroyed table.
    GrdLang.SetDataSet(nullptr);
    action = ui::CloseAction::Free;
}

void TPrnBarcode_Frm::FormKeyPress(char32_t& key) {
    common::EnterAsTab(*this, key);
}

void TPrnBarcode_Frm::MatKeyPress(char32_t& key) {
    if (key != U'+')
        return;
    // Swallows the "+", so that it does not end up in the recalled number.
    key = 0;
    Mat.SetText(core::Trim(common::GetNastr(1, 100, common::CurrentSession().CurrentUserNo, 1)));
}

// Checks the article and shows its name. An empty field may be left freely; an unknown code clears
// the name and takes the focus back. MatDblClick calls this too, so a picked code passes the same
// check as a typed one.
void TPrnBarcode_Frm::MatExit() {
    const std::string code = Typed(Mat);
    if (code.empty())
        return;
    const auto article = Article(code, "Text_Text, FLMat, FLGp, AltNum");
    if (!article) {
        MCap.SetCaption("");
        ui::ShowMessageDialog("Липсва в картотеката!", ui::mtError, kCaption, {ui::mbOK});
        SetActiveControl(&Mat);
        return;
    }
    MCap.SetCaption(core::Trim(article->FieldByName("Text_Text").AsString()));
    if (Scheme == kDunovartaScheme) {
        // Under this scheme FLMat decides what Kol means: a weight in kilograms when set,
        // otherwise a number of labels.
        Label2.SetCaption(On(*article, "FLMat") ? "Тегло кг." : "Брой етикети");
        // Only an article with FLGp set can have a production order, so the order field follows
        // the flag each time the article changes.
        const bool product = On(*article, "FLGp");
        MadeInId.SetVisible(product);
        Label6.SetVisible(product);
        FinalLabel.Show();
    }
}

// Only a number above zero is accepted; anything else is cleared and the focus returns to the
// field.
void TPrnBarcode_Frm::KolExit() {
    const double n = core::ParseAmount(Typed(Kol));
    if (n == core::kNotANumber || n <= 0) {
        Kol.SetText("");
        SetActiveControl(&Kol);
    }
}

void TPrnBarcode_Frm::BCtypeExit() {
    // The schemes that hide the kind do not require one, and moving the focus to a hidden field
    // must be avoided.
    if (!BCtype.Visible())
        return;
    const std::string kind = Typed(BCtype);
    if (kind.empty()) {
        SetActiveControl(&BCtype);
        return;
    }
    std::string name;
    common::KartNoToName("DBKart", "BarcodeType", "Text_Text", kind, name, true);
    BCCap.SetCaption(core::Trim(name));
    // Only the first character counts, so "1", "11", "12", "13" and "3" show the price fields
    // while "2" hides them. The empty check above is what makes kind[0] meaningful.
    ShowPriceFields(kind[0] == '1' || kind[0] == '3');
    // Kind "2" has no price to fill in, so the focus goes straight to the origin.
    if (kind == "2")
        SetActiveControl(&MadeInId);
}

// Resolves the price list in three lookups: its name, its currency, and the article's price in it.
// An empty list is allowed and leaves the other fields as they are.
void TPrnBarcode_Frm::PrcLstExit() {
    const std::string list = Typed(PrcLst);
    if (list.empty())
        return;
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable("SELECT Text_Text, Val FROM DBKart.Prices WHERE Id = :id",
                                {{"id", list}}, 1, rows) ||
        !rows || rows->IsEmpty()) {
        ui::ShowPlainMessage("Липсва такъв вид цена!");
        PrcLst.SetText("");
        PrcCap.SetCaption("");
        return;
    }
    rows->First();
    PrcCap.SetCaption(core::Trim(rows->FieldByName("Text_Text").AsString()));
    std::string currency;
    common::KartNoToName("FBDATA", "Wid_Valuta", "SText",
                         core::Trim(rows->FieldByName("Val").AsString()), currency, true);
    ValName.SetCaption(core::Trim(currency));
    std::unique_ptr<data::MemTable> price;
    // The price field is overwritten only when the list holds a price for this article; otherwise
    // a typed price stays.
    if (common::ServerSqlTable(
            "SELECT Price FROM DBKart.PricesMat WHERE IdMat = :mat AND Id = :list",
            {{"mat", Typed(Mat)}, {"list", list}}, 1, price) &&
        price && !price->IsEmpty()) {
        price->First();
        Price.SetText(core::FloatToStr(price->FieldByName("Price").AsFloat()));
    }
}

// The field has two roles, told apart by its tag. As a production order it loads the values
// PreviewBtnClick prints; as an origin it looks up the country's names for the label.
void TPrnBarcode_Frm::MadeInIdExit() {
    const std::string id = Typed(MadeInId);
    if (MadeInId.Tag() == kProductionOrderTag) {
        std::unique_ptr<data::MemTable> order;
        // The empty check stands first, so no query is sent without a number.
        const bool found = !id.empty() &&
                           common::ServerSqlTable("SELECT IzdelieId, Perfo, CuItemID, HotFoil FROM "
                                                  "DBProd.Prod_Plan WHERE NDoc = :ndoc",
                                                  {{"ndoc", id}}, 1, order) &&
                           order && !order->IsEmpty();
        if (found)
            order->First();
        // The order must also be for the article in Mat, compared after StripAfterLastDot. For
        // that reason the article has to be entered before the order.
        if (found && core::Trim(order->FieldByName("IzdelieId").AsString()) ==
                         common::StripAfterLastDot(Typed(Mat))) {
            Perfo = core::Trim(order->FieldByName("Perfo").AsString());
            CuItemCode = core::Trim(order->FieldByName("CuItemID").AsString());
            HotFoil = On(*order, "HotFoil");
            return;
        }
        // Wipes the values of an earlier order, so they cannot reach the labels of another
        // product. An empty number clears them silently; a wrong one also shows the message.
        Perfo.clear();
        CuItemCode.clear();
        HotFoil = false;
        if (!id.empty())
            ui::ShowPlainMessage("Посочената заповед не е намерена или се отнася за друг продукт!");
        return;
    }
    if (id.empty())
        return;
    std::unique_ptr<data::MemTable> country;
    if (!common::ServerSqlTable("SELECT Text_Text, TextEng_Text FROM DBKart.Kart_MadeIn WHERE Id "
                                "= :id",
                                {{"id", id}}, 1, country) ||
        !country || country->IsEmpty()) {
        ui::ShowMessageDialog("Липсва в картотеката!", ui::mtError, kCaption, {ui::mbOK});
        MadeInId.SetText("");
        MadeInEd.SetCaption("");
        SetActiveControl(&MadeInId);
        return;
    }
    country->First();
    // The previews split this caption at its first "/" to get the Bulgarian and English halves, so
    // the order of the names and the slash must stay.
    MadeInEd.SetCaption(core::Trim(country->FieldByName("Text_Text").AsString()) + " / " +
                        core::Trim(country->FieldByName("TextEng_Text").AsString()));
}

void TPrnBarcode_Frm::DateProductionKeyPress(char32_t& key) {
    if (key == U'+') {
        key = 0;
        DateProduction.SetText(TodayDateText());
    }
}

namespace {

// A pick list of the form's usual shape; the chosen key, empty when nothing was chosen.
std::string PickFrom(const std::string& init, const std::string& alias, const std::string& table,
                     const std::string& key, const std::string& fields, const std::string& filter,
                     int menu1, int menu2, int feature, const std::string& caption, int width,
                     int height, const std::string& columns) {
    // The list also fills extra, which is dropped here; only the trimmed key goes back, and
    // callers take an empty one as a cancelled choice.
    std::string extra, result;
    common::ShowHelpListEx(init, alias, table, key, fields, filter, "", extra, menu1, menu2,
                           feature, caption, width, height, -2, -2, true, columns, "", "", "",
                           false, "", "", nullptr, result);
    return core::Trim(result);
}

} // namespace

void TPrnBarcode_Frm::MatDblClick() {
    const std::string typed = Typed(Mat);
    // The typed text is the start of the code to search for: "12" lists the articles whose code
    // begins with 12. Without it the list would cover the whole catalogue, so it is not opened.
    if (typed.empty()) {
        ui::ShowPlainMessage("Моля, посочете филтър!");
        return;
    }
    const std::string code =
        PickFrom("", "FBDATA", "mat", "Id", "Text_Text",
                 "(Id like " + data::FilterLiteral(typed + "%") + ")", 755, 702, 4,
                 "Картотека - Материали и стоки", 550, 450, "Означение#150@Наименование#500");
    if (code.empty())
        return;
    Mat.SetText(code);
    // Setting the text does not leave the field, so the exit check is called by hand to show the
    // name and adjust the controls.
    MatExit();
}

void TPrnBarcode_Frm::BCtypeDblClick() {
    const std::string kind = PickFrom(Typed(BCtype), "DBKart", "BarcodeType", "id", "Text_Text", "",
                                      785, 701, 4, "785. Видове баркод етикети", 450, 350, "");
    if (kind.empty()) {
        BCCap.SetCaption("");
        return;
    }
    BCtype.SetText(kind);
    BCtypeExit();
}

void TPrnBarcode_Frm::PrcLstDblClick() {
    const std::string list = PickFrom(Typed(PrcLst), "FBDATA", "Prices", "id", "Text_Text", "", 793,
                                      701, 4, "793. Вид цена", 450, 350, "");
    if (list.empty()) {
        PrcCap.SetCaption("");
        return;
    }
    PrcLst.SetText(list);
    PrcLstExit();
}

void TPrnBarcode_Frm::MadeInIdDblClick() {
    std::string chosen;
    // The order list is narrowed to the article's product by the same StripAfterLastDot value that
    // MadeInIdExit compares, so a picked order belongs to that product. The sort, highest number
    // first, travels at the end of the filter text.
    if (MadeInId.Tag() == kProductionOrderTag)
        chosen = PickFrom(
            Typed(MadeInId), "FBDATA", "Prod_Plan", "NDoc", "Data,IzdelieID,ZNum,Perfo,HotFoil",
            "(IzdelieId=" + data::FilterLiteral(common::StripAfterLastDot(Typed(Mat))) +
                ") Order by NDoc DESC",
            0, 0, 0, "Заповеди за производство", 750, 350,
            "№ Заповед#80@От Дата#65@Код на продукта#150@По Заявка №#80@Перфорация#"
            "180@Топъл Печат#80");
    else
        chosen =
            PickFrom(Typed(MadeInId), "DBKart", "Kart_MadeIn", "Id", "Text_Text", "", 761, 702, 4,
                     "Картотека - Страна на производство", 450, 350, "Означение@Наименование");
    if (chosen.empty())
        return;
    MadeInId.SetText(chosen);
    MadeInIdExit();
}

// The firm's template has first say, then the article label of the scheme, and only
// kDunovartaScheme goes on to the product labels below. Exceptions from either stage end in a
// warning, and the window stays open.
void TPrnBarcode_Frm::PreviewBtnClick() {
    try {
        if (PreviewFirmTemplate())
            return;
        if (Scheme != kDunovartaScheme) {
            PreviewArticleLabel();
            return;
        }
    } catch (const std::exception& e) {
        Warn(e.what());
        return;
    }
    const std::string code = Typed(Mat);
    const auto article = Article(code, "FLMat, FLGp");
    if (!article)
        return;
    // Product labels exist only for articles with FLGp set; for others the button does nothing.
    if (!On(*article, "FLGp"))
        return;
    // The order's values are those MadeInIdExit last stored, so they match the order number only
    // after that field has been left or picked from its list.
    printing::ProductLabelRequest r;
    r.Order = Typed(MadeInId);
    r.CustomerItemCode = CuItemCode;
    r.Perforation = Perfo;
    r.HotFoil = HotFoil;
    try {
        if (PrintType.Text() == kFullSet) {
            const auto codes = ExistingSetCodes(code);
            if (codes.empty())
                return;
            // The preview box is consulted for a full set only. Without it, and always for a
            // single label, the button goes to PrintProductLabels directly.
            if (PreviewCB.Checked()) {
                PreviewProductLabels(codes, r);
                return;
            }
            data::MemTable rows;
            rows.AddFieldDef("MAT_USL", data::FieldType::String, 20);
            rows.CreateDataSet();
            for (const auto& c : codes)
                rows.AppendRecord({data::Value(c)});
            rows.First();
            // A set is passed as an empty code plus a table of codes in MAT_USL; a single label is
            // passed as the code and a null table.
            printing::PrintProductLabels("", r, &rows, false, 1, LabelsTo);
        } else {
            printing::PrintProductLabels(code, r, nullptr, false, 1, LabelsTo);
        }
    } catch (const std::exception& e) {
        Warn(e.what());
    }
}

// Builds one label row per code and shows them all in one report. The labels form is local, so it
// must stay alive until ShowReport returns.
void TPrnBarcode_Frm::PreviewProductLabels(const std::vector<std::string>& codes,
                                           const printing::ProductLabelRequest& request) {
    TDunovartaBBC_Frm labels(nullptr);
    std::string vendor = common::GetNastr(4, 802, 900, 4);
    for (const std::string& c : codes) {
        const auto row = printing::BuildProductLabelRow(c, request, vendor);
        // A code for which no label row can be built is skipped, and the rest of the set still
        // appears. If none is left, nothing is shown.
        if (!row)
            continue;
        // The values go in by position, so their order must match the fields of CDS_BC.
        labels.CDS_BC.AppendRecord({row->PMICode, row->RURedu, row->BarCode, row->PDate,
                                    row->Vendor, row->LotNum, row->Direction, row->Dimention,
                                    row->Perforacia, row->MatName, row->PONUM});
    }
    if (labels.CDS_BC.IsEmpty())
        return;
    labels.CDS_BC.First();
    // Products whose code begins with "V" have their own label.
    const bool vLabel = core::Copy(labels.CDS_BC.FieldByName("RURedu").AsString(), 1, 1) == "V";
    const char* layout = vLabel ? "frxVLabel" : "frxBobinLabel";
    // The flag is set for the frxBobinLabel layout alone, and as the words True and False rather
    // than 1 and 0.
    if (!vLabel)
        labels.Layout(layout).SetVariable(
            "VAZFlag", common::ReadBoolSetting(1, 705, 3061, 1) ? "True" : "False");
    labels.ShowReport(layout);
}

// Saves the print record in a fixed order: take a number, build the record, send it, then close
// and reopen the window. Any step that fails returns before Close, so the typed data stays on the
// screen.
void TPrnBarcode_Frm::SaveBtnClick() {
    if (ui::AskYesNo("Подготвихте ли принтера за печат?") != ui::mrYes)
        return;
    auto& session = common::CurrentSession();
    try {
        // The server's counter under its lock: two workstations never share a number.
        const std::int64_t n = common::GetDocNumber("F_PrnBarCode", 0, false, "", "");
        if (n <= 0)
            return;
        std::unique_ptr<data::MemTable> records;
        std::unique_ptr<data::MemoryStream> stream;
        if (!data::CreateDocumentRecordSet(records, stream))
            return;
        const std::string today = TodayDateText();
        bl::LabelPrintWriter w;
        w.SetData(today).SetNDoc(std::to_string(n)).SetDocDate(today);
        w.SetUserNo(std::to_string(session.CurrentUserNo)).SetUserName(session.CurrentUserName);
        w.SetMat(Typed(Mat)).SetBCtype(Typed(BCtype));
        // An empty or unreadable quantity is saved as 0, and so is the price below; neither stops
        // the saving.
        w.SetKol(core::ParseAmountDef(Typed(Kol), 0)).SetMatName(MCap.Caption());
        w.SetPrcLst(Typed(PrcLst)).SetPrice(core::ParseAmountDef(Typed(Price), 0));
        w.SetScheme(std::to_string(Scheme));
        // The document consists of a single record: its number 1, the record type and the text the
        // writer has put together.
        records->AppendRecord({std::int64_t{1}, w.TipRec(), w.Sud()});
        const std::int64_t size = data::SaveClientDataSetToStream(records, *stream, true);
        std::int64_t sar1 = 0, sar2 = 0;
        if (!documents::SaveDocumentViaServer(*stream, session.CurrentUserNo, Tag(), size, sar1,
                                              sar2, 0, core::DateTime(), 0, 0, nullptr, 0, false, 0,
                                              core::DateTime()))
            return;
        // The session takes the numbers returned by the server only after a successful save.
        session.Sar1 = sar1;
        session.Sar2 = sar2;
        // Must come before Close: the work is already saved, so closing should not ask about
        // dropping it.
        ForgetTypedWork();
        Close();
        // Tag() is still read here and below, after Close, so the form must not be destroyed
        // before this handler returns.
        documents::AfterDocumentSaved(true, "", "", core::Date(), Tag(), sar1, sar2, "");
        ReopenDocumentWindow(Tag());
    } catch (const std::exception& e) {
        Warn(e.what());
    }
}

void TPrnBarcode_Frm::CancelBtnClick() {
    Close();
}

void RegisterBarcodeLabelWindow() {
    features::RegisterFeatureForm(
        "TPrnBarcode_Frm", [](ui::Component* owner, features::FeatureCall&) -> ui::Form& {
            // Without an owner the form is released from its smart pointer, and whoever called
            // must free it or let its close action do so. With an owner the form belongs to that
            // owner and opens as an MDI child.
            TPrnBarcode_Frm& f = owner == nullptr ? *ui::MakeForm<TPrnBarcode_Frm>().release()
                                                  : ui::CreateForm<TPrnBarcode_Frm>(*owner);
            if (owner != nullptr)
                f.SetFormStyle(ui::FormStyle::MDIChild);
            return f;
        });
}

} // namespace warehouse
