// The card file of materials and goods, the split of composed article codes, and the openings
// of the card and of an article's pictures by callers.
#include "catalogs/TFmKart_Mat.h"

#include <memory>

#include "catalogs/KartFields.h"
#include "catalogs/TKartMatPics_Frm.h"
#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"

namespace catalogs {

namespace {

// The holder is a function-local static, built on first use, so a composer can be installed from
// any other unit's start-up code regardless of initialization order. It is empty until
// SetArticleCodeComposer fills it, which is why the callers test it before calling it.
ArticleCodeComposer& Composer() {
    static ArticleCodeComposer composer;
    return composer;
}

constexpr const char* kMaterialCaption = "755. Картотека материали и стоки";

ui::Owned<TFmKart_Mat> MakeCallersCard() {
    auto card = ui::MakeForm<TFmKart_Mat>();
    card->SetCaption(kMaterialCaption);
    card->SetFormStyle(ui::FormStyle::StayOnTop);
    return card;
}

// A failed query counts as "not there", so a caller that repeats until the article exists asks
// again instead of going on with an unconfirmed code.
bool ArticleExists(const std::string& code) {
    std::string res;
    return common::ServerSqlFields("SELECT Id FROM DBKart.Mat WHERE Id = :id",
                                   {{"id", data::Value(code)}}, "Id", res) &&
           !res.empty();
}

} // namespace

// Only a mark at the very start is removed, and only one: "#123" gives "123", "##1" gives "#1",
// "1#2" stays. The cut uses the mark's own byte length because "§" takes more than one byte in
// UTF-8.
std::string StoredArticleCode(const std::string& code) {
    for (const char* mark : {"#", "§"})
        if (code.rfind(mark, 0) == 0)
            return code.substr(std::string(mark).size());
    return code;
}

// Kind 5 separates the names with "#", kinds 9 and 10 with "@". Blank parts are dropped so no
// double blanks arise: for kind 5, "Box# #Red" gives "Box Red".
std::string ComposedArticleName(int kind, const std::string& data) {
    if (kind != 5 && kind != 9 && kind != 10)
        return {};
    std::string name;
    for (const auto& part : core::Split(data, kind == 5 ? '#' : '@')) {
        const std::string p = core::Trim(part);
        if (!p.empty())
            name += (name.empty() ? "" : " ") + p;
    }
    return name;
}

void SetArticleCodeComposer(ArticleCodeComposer composer) {
    Composer() = std::move(composer);
}

// The code must be passed with its page mark still on: kinds 3, 9 and 10 choose their layout by a
// leading "#", and those layouts begin with an unnamed part of width 1 that steps over it. Unnamed
// parts use up characters without filling a field, so leaving one out would shift the fields
// behind it.
std::vector<CodePart> ArticleCodeParts(int kind, const std::string& code) {
    switch (kind) {
    case 0:
        return {{"", 3}, {"Gr", 1}, {"GrCh", 2}, {"GrChCh", 3}, {"Color", 2}, {"SIZE", 4}};
    case 1:
        return {{"Gr", 1}, {"GrCh", 3}, {"GrChCh", 1}, {"Color", 2}};
    case 2:
        return {{"Gr", 3}, {"GrCh", 2}, {"GrChCh", 2}, {"Color", 3}};
    case 3:
        if (!code.empty() && code[0] == '#') // the finished products' page
            return {{"", 1}, {"Gr", 3},    {"GrCh", 1}, {"GrChCh", 2},
                    {"", 1}, {"Color", 3}, {"SIZE", 2}};
        return {{"Gr", 3}, {"GrCh", 2}, {"GrChCh", 2}, {"Color", 3}};
    case 4:
        return {{"Gr", 1}, {"GrCh", 3}, {"GrChCh", 2}, {"Color", 2}, {"SIZE", 2}};
    case 5: // kind of base material, base material, size
        return {{"", 1}, {"", 13}, {"SIZE", 6}};
    case 9:
        if (!code.empty() && code[0] == '#')
            return {{"", 1}, {"Gr", 1}, {"GrCh", 3}, {"GrChCh", 2}};
        return {{"Gr", 1}, {"GrCh", 2}, {"GrChCh", 2}};
    case 10:
        if (!code.empty() && code[0] == '#')
            return {{"", 1}, {"Gr", 2}, {"GrCh", 2}, {"GrChCh", 2}, {"Color", 2}, {"SIZE", 4}};
        return {{"Gr", 1}, {"GrCh", 2}, {"GrChCh", 2}};
    // With no parts, ApplyComposedCode still stores the code but leaves the group fields alone.
    default:
        return {};
    }
}

TFmKart_Mat::TFmKart_Mat(ui::Component* owner) : TFmKart(owner, "FmKart_Mat") {
    SetCaption(kMaterialCaption);
    tbKart.TableName = "Mat";
    PlaceKartField(*this, lbName, "Наименование", edName, "Text_Text", 0);
    PlaceKartField(*this, lbFirstMr, "Мерна единица", edFirstMr, "FirstMr", 1, 0, true);
    PlaceKartField(*this, lbSecondMr, "Втора мерна ед.", edSecondMr, "SecondMr", 1, 1, true);
    PlaceKartField(*this, lbKoef, "Коефициент", edKoef, "Koef", 2, 0, true);
    PlaceKartField(*this, lbAltNum, "Алтернативен код", edAltNum, "AltNum", 2, 1, true);
    PlaceKartField(*this, lbGr, "Група", edGr, "Gr", 3, 0, true);
    PlaceKartField(*this, lbGrCh, "Подгрупа", edGrCh, "GrCh", 3, 1, true);
    PlaceKartField(*this, lbGrChCh, "Вид", edGrChCh, "GrChCh", 4, 0, true);
    PlaceKartField(*this, lbColor, "Цвят", edColor, "Color", 4, 1, true);
    PlaceKartField(*this, lbSize, "Размер", edSize, "SIZE", 5, 0, true);
    PlaceKartField(*this, lbVidTo, "Вид опаковка", edVidTo, "VidTo", 5, 1, true);
    PlaceKartField(*this, lbPrDDS, "ДДС %", edPrDDS, "PrDDS", 6, 0, true);
    PlaceKartField(*this, lbCena, "Цена", edCena, "Cena", 6, 1, true);
    PlaceKartField(*this, lbSmetka, "Сметка материали", edSmetka, "Smetka", 7, 0, true);
    PlaceKartField(*this, lbSmetka_pr, "Втора сметка", edSmetka_pr, "Smetka_pr", 7, 1, true);
    PlaceKartField(*this, lbSmetka303, "Сметка продукция", edSmetka303, "Smetka303", 8, 0, true);
    PlaceKartField(*this, lbSmetka303_pr, "Втора сметка", edSmetka303_pr, "Smetka303_pr", 8, 1,
                   true);
    PlaceKartField(*this, lbSmetka304, "Сметка стоки", edSmetka304, "Smetka304", 9, 0, true);
    PlaceKartField(*this, lbSmetka304_pr, "Втора сметка", edSmetka304_pr, "Smetka304_pr", 9, 1,
                   true);
    PlaceKartCheck(*this, cbFlStop, "Блокиран", "FlStop", 10);
    FitKartRows(*this, 11);
    Num.OnKeyDown = ui::Bind(this, &TFmKart_Mat::NumKeyDown);
}

// The composer runs before the base starts a card, so cancelling has nothing to undo. Afterwards
// ApplyComposedCode checks the state itself, in case the base did not start one.
void TFmKart_Mat::btnNewClick() {
    if (Fl || !Composer() || !common::ReadBoolSetting(4, 702, 755, 100)) {
        TFmKart::btnNewClick();
        return;
    }
    // An empty or non-numeric setting falls back to kind 0, the same kind F8 uses.
    const int kind = core::TryStrToInt(core::Trim(common::GetNastr(4, 702, 755, 99))).value_or(0);
    std::string code;
    if (!Composer()(kind, code) || code.empty())
        return; // cancelled: no new card
    TFmKart::btnNewClick();
    ApplyComposedCode(kind, code);
}

void TFmKart_Mat::NumKeyDown(ui::Component&, int& key, ui::ShiftState) {
    if (key != ui::VK_F8 || KartState != 1 || !Composer())
        return;
    // The key is consumed once the composer is going to run, even if the user then cancels; in
    // other states F8 passes through untouched.
    key = 0;
    std::string code;
    if (Composer()(0, code) && !code.empty())
        ApplyComposedCode(0, code);
}

// Fills the row from the composed text, then calls LoadFields. For kind 1, "A123B45" stores the
// whole text as the code and splits it into Gr "A", GrCh "123", GrChCh "B" and Color "45". Outside
// a new card, or without rows, it does nothing, so an existing article cannot be overwritten from
// here.
void TFmKart_Mat::ApplyComposedCode(int kind, const std::string& composed) {
    if (KartState != 1 || !HasRows())
        return;
    // The code ends at the first "@"; what follows is the generator's data about the article.
    const auto at = composed.find('@');
    // Without an "@" the position is npos, and substr then returns the whole text.
    const std::string code = composed.substr(0, at);
    data::DataSet& ds = Rows();
    // Only the stored value loses the mark; the local code keeps it, because the split below
    // depends on it.
    ds.Fields(0).SetAsString(StoredArticleCode(code));
    if (at != std::string::npos) {
        if (const std::string name = ComposedArticleName(kind, composed.substr(at + 1));
            !name.empty())
            if (data::Field* f = ds.FindField("Text_Text"))
                f->SetAsString(name);
    }
    // Positions start at 1. A code shorter than its layout ends the loop early, and the fields of
    // the remaining parts keep what they had: for kind 4, "A12" fills Gr with "A" and GrCh with
    // "12", then the position is 5 and the loop stops.
    int pos = 1;
    const int length = core::Length(code);
    for (const auto& part : ArticleCodeParts(kind, code)) {
        if (pos > length)
            break;
        const std::string piece = core::Copy(code, pos, part.Width);
        // The position advances before the test for an unnamed part, otherwise a skipped part
        // would be read again as the next field.
        pos += part.Width;
        if (part.Field.empty())
            continue;
        // A field the table does not have is passed over; the other parts are still filled.
        if (data::Field* f = ds.FindField(part.Field))
            f->SetAsString(piece);
    }
    LoadFields();
}

void ShowMaterialCardModal(const std::string& Key) {
    auto card = MakeCallersCard();
    // The key reaches the card through the session, so it has to be set before the card is shown.
    common::CurrentSession().LastCardKey = Key;
    card->ShowModal();
}

// The result comes from the database and not from how the window was closed. Since it asks for the
// Code passed in, saving the article under a different code still returns false.
bool ShowNewArticleCard(const std::string& Code, const std::string& Name) {
    auto card = MakeCallersCard();
    TFmKart_Mat* c = card.get();
    // This handler calls FormShow itself and presets the card only after it, so the preset works
    // on a card that is already set up. The captured raw pointer stays valid because the handler
    // belongs to the card it points to.
    card->OnShow = [c, Code, Name](ui::Component&) {
        c->FormShow();
        c->PresetNewCard(Code, Name);
    };
    card->ShowModal();
    card.reset();
    return ArticleExists(Code);
}

// When the read fails or gives no table, the form still opens, with MatMemTb left unfilled. The
// form is released once the modal call returns, so callers must not keep a reference to it.
void ShowArticlePictures(ui::Component& owner, const std::string& Article) {
    auto& form = ui::CreateForm<TKartMatPics_Frm>(owner);
    std::unique_ptr<data::MemTable> row;
    if (common::ServerSqlTable("SELECT * FROM DBKart.Mat WHERE Id = :id",
                               {{"id", data::Value(Article)}}, 1, row) &&
        row) {
        form.MatMemTb.CopyDataSet(*row, true);
        form.MatMemTb.Open();
        form.MatMemTb.First();
    }
    form.ShowModal();
    form.Release();
}

} // namespace catalogs
