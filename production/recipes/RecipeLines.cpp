// The recipe's rows, its load through the server, the import of lines and the price-list price.
#include "production/recipes/RecipeLines.h"

#include <memory>

#include "common/KartLookup.h"
#include "common/ServerAccess.h"
#include "platform/core/Amount.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "production/posting/ProductionPapersRowViews.h"
#include "server/TServerMethods1Client.h"

namespace production {

namespace {

namespace pr = paper_rows;

// Moves a recipe between three shapes: rows streamed from the server, the head and line structures
// in memory, and the numbered records of a save. Loading reads columns by name through small
// readers that turn a missing or null column into an empty text, 0 or false. The import instead
// builds lines from text rows and fills in names, units and groups through card lookups. Nothing
// is kept between calls, so each function depends only on its arguments and the server.
std::string RowText(data::DataSet& ds, const char* name) {
    const data::Field* f = ds.FindField(name);
    return f == nullptr || f->IsNull() ? std::string() : core::Trim(f->AsString());
}

double RowNumber(data::DataSet& ds, const char* name) {
    const data::Field* f = ds.FindField(name);
    return f == nullptr || f->IsNull() ? 0 : f->AsFloat();
}

bool RowFlag(data::DataSet& ds, const char* name) {
    const data::Field* f = ds.FindField(name);
    return f != nullptr && !f->IsNull() && f->AsBoolean();
}

// Null stands for an absent stream, a size of 0 or less and a failed read alike, so the caller has
// to decide what a missing table means.
std::unique_ptr<data::MemTable> StreamRows(std::unique_ptr<data::Stream>& stream,
                                           std::int64_t size) {
    std::unique_ptr<data::MemTable> rows;
    if (!stream || size <= 0)
        return rows;
    std::int64_t idx = 0;
    if (!data::StreamToClientDataSet(stream, rows, size, idx, true))
        rows.reset();
    return rows;
}

// A row with too few parts gives empty texts instead of an index out of range: "A1" without a
// semicolon has the code "A1" and an empty quantity.
std::string TokenAt(const std::vector<std::string>& v, std::size_t i) {
    return i < v.size() ? core::Trim(v[i]) : std::string();
}

} // namespace

std::string DescrToStored(const std::string& text) {
    // The pair "\r\n" has to be replaced before the lone "\n", or a stray "\r" would stay in front
    // of each marker. "a\r\nb" becomes "a^^b".
    return core::StringReplace(core::StringReplace(text, "\r\n", "^^"), "\n", "^^");
}

std::string DescrFromStored(const std::string& stored) {
    return core::StringReplace(stored, "^^", "\n");
}

void AppendRecipeRecords(const RecipeHead& head, const std::vector<RecipeLine>& lines,
                         data::DataSet& records) {
    // One counter runs through the head and the lines, so the head is record 1 and the first line
    // record 2. It is separate from l.No, which travels inside the row itself.
    std::int64_t no = 1;
    pr::RecipeHeaderWriter h;
    h.SetIzdelieID(head.IzdelieID).SetMrId(head.MrId).SetRecNom(head.RecNom);
    h.SetRecName(head.RecName).SetKol(head.Kol).SetNormTime(head.NormTime);
    h.SetPieceRate(head.PieceRate).SetWaste(head.Brak).SetTochki(head.Tochki);
    h.SetDescr(head.Descr);
    records.AppendRecord({no++, h.TipRec(), h.Sud()});
    for (const RecipeLine& l : lines) {
        pr::RecipeLineWriter w;
        w.SetNoRed(l.No).SetGroupNeeds(l.Kind).SetNeedID(l.NeedID).SetNeedName(l.Name);
        w.SetMrId(l.MrId).SetMrName(l.MrName).SetKolBrutto(l.Kol).SetOtpadak(l.Waste);
        w.SetTochki(l.Tochki).SetNeedText(l.NeedText).SetSpecSklad(l.SpecSklad).SetPlus(l.Plus);
        // The flag is written as the text "True" or "False", not as a boolean.
        w.SetIzdelieID(l.IzdelieID).SetRecNom(l.RecNom).SetPartFl(l.PartFl ? "True" : "False");
        w.SetDescr(l.Descr).SetGrID(l.GrID).SetSGrID(l.SGrID).SetVidID(l.VidID);
        records.AppendRecord({no++, w.TipRec(), w.Sud()});
    }
}

LoadedRecipe LoadStoredRecipe(const std::string& product, const std::string& recipe) {
    std::unique_ptr<data::Stream> headStream, linesStream;
    std::int64_t headSize = 0, linesSize = 0;
    // The result governs only the head; the lines stream is read below in either case.
    const bool found = common::ConnectedServer().Prod_LoadRecipe(product, recipe, headStream,
                                                                 headSize, linesStream, linesSize);
    LoadedRecipe out;
    if (found) {
        auto h = StreamRows(headStream, headSize);
        // A head reported as found but not readable is an error, while a readable table without
        // rows just leaves Head empty.
        if (!h)
            throw core::Error("Error reading remote data");
        h->First();
        if (!h->Eof()) {
            RecipeHead head;
            // The product and recipe codes come from the arguments, not from the row, and the same
            // holds for each line below.
            head.IzdelieID = product;
            head.RecNom = recipe;
            head.RecName = RowText(*h, "Rec_Text");
            head.Kol = RowNumber(*h, "Rec_Kol");
            head.NormTime = RowNumber(*h, "Rec_Normovreme");
            head.PieceRate = RowNumber(*h, "Rec_Rascenka");
            head.Brak = RowNumber(*h, "Rec_Brak");
            head.Tochki = RowNumber(*h, "Rec_Tochki");
            head.MrId = RowText(*h, "Rec_MqrkaID");
            head.Descr = RowText(*h, "DESC");
            out.Head = head;
        }
    }
    auto rows = StreamRows(linesStream, linesSize);
    if (!rows)
        return out;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        // MrName stays empty and Plus keeps its "+" default, as neither is read from the row.
        RecipeLine l;
        l.No = static_cast<int>(RowNumber(*rows, "NoRed"));
        l.Kind = RowText(*rows, "GroupNeeds");
        l.NeedID = RowText(*rows, "NeedID");
        l.NeedText = RowText(*rows, "Need_Text");
        // A line without a material name shows its own stored text instead.
        l.Name = RowText(*rows, "Mat_Name").empty() ? l.NeedText : RowText(*rows, "Mat_Name");
        l.MrId = RowText(*rows, "Need_MqrkaId");
        l.Kol = RowNumber(*rows, "Need_KolBrutto");
        l.Waste = RowNumber(*rows, "Need_Otpadak");
        l.Tochki = RowNumber(*rows, "Need_Tocki");
        l.SpecSklad = RowText(*rows, "Need_SpecSklad");
        l.IzdelieID = product;
        l.RecNom = recipe;
        l.PartFl = RowFlag(*rows, "PartFl");
        l.Descr = RowText(*rows, "DESC");
        l.GrID = RowText(*rows, "GrID");
        l.SGrID = RowText(*rows, "SGRId");
        l.VidID = RowText(*rows, "VidID");
        out.Lines.push_back(std::move(l));
    }
    return out;
}

ImportedLines ImportRecipeLines(const std::string& text, int firstNo, const std::string& product,
                                const std::string& recipe) {
    const char* tooLarge = "Файлът е твърде голям за импорт!";
    // The size is checked before splitting, so an oversized text is refused without building its
    // rows.
    if (text.size() > kMaxImportBytes)
        throw core::Error(tooLarge);
    const std::vector<std::string> rows = core::SplitLines(text);
    // Rows are counted before the loop passes over blank ones.
    if (rows.size() > kMaxImportLines)
        throw core::Error(tooLarge);
    ImportedLines out;
    int no = firstNo;
    for (const std::string& row : rows) {
        // Blank rows are passed over silently and do not add to Skipped.
        if (core::Trim(row).empty())
            continue;
        const std::vector<std::string> tokens = core::Split(row, ';');
        const std::string code = TokenAt(tokens, 0);
        std::string card;
        // An empty code or one over 40 characters is rejected before the lookup, so it costs no
        // server call.
        if (code.empty() || core::Length(code) > 40 ||
            !common::KartNoToName("DBKart", "Mat", "Text_Text,FirstMR,Gr,GrCh,GrChCh", code, card,
                                  true)) {
            ++out.Skipped;
            continue;
        }
        // The card's values are separated by '\0' in the order the fields were requested: name,
        // first unit, then the three group levels. Changing the field list means changing the
        // indexes used below.
        const auto v = core::Split(card, '\0');
        RecipeLine l;
        // The number advances only for accepted rows, so the numbering has no gaps. With firstNo 5
        // and three rows of which the second is unknown, the lines get 5 and 6 and Skipped is 1.
        l.No = no++;
        l.Kind = "1";
        l.NeedID = code;
        l.Name = l.NeedText = TokenAt(v, 0);
        l.MrId = TokenAt(v, 1);
        if (!l.MrId.empty())
            common::KartNoToName("DBKart", "Mrka", "TextS_Text", l.MrId, l.MrName, true);
        l.MrName = core::Trim(l.MrName);
        const double q = core::ParseAmount(TokenAt(tokens, 1));
        // A quantity that cannot be read becomes 0; the line is kept and is not counted as
        // skipped.
        l.Kol = q == core::kNotANumber ? 0 : q;
        l.IzdelieID = product;
        l.RecNom = recipe;
        l.GrID = TokenAt(v, 2);
        l.SGrID = TokenAt(v, 3);
        l.VidID = TokenAt(v, 4);
        out.Lines.push_back(std::move(l));
    }
    return out;
}

std::optional<double> PriceListPrice(const std::string& code, const std::string& priceList) {
    std::string res;
    if (!common::ServerSqlFields("SELECT Price, Promo, FromDate, ToDate, PromoPrice FROM "
                                 "DBKart.PricesMat WHERE IdMat = :mat AND Id = :list",
                                 {{"mat", data::Value(code)}, {"list", data::Value(priceList)}},
                                 "Price", res) ||
        res.empty())
        return std::nullopt;
    // A price text that does not parse gives 0, which callers can tell apart from nullopt.
    return core::ParseAmountDef(core::Trim(core::Split(res, '\0').front()), 0);
}

} // namespace production
