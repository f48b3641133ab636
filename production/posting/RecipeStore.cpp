// The recipe document's builder and store step, the recipe's read and delete, and the copy of a
// recipe to the other sizes of its product.
#include "production/posting/RecipeStore.h"

#include <exception>

#include "ledger/posting/DocumentError.h"
#include "ledger/posting/PostingBuilders.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/data/Session.h"
#include "production/posting/ProductionPapersRowViews.h"
#include "production/posting/RecipeVariants.h"
#include "server/api/CallContext.h"
#include "server/api/FirmSession.h"
#include "server/api/WriterTransaction.h"

namespace production {

namespace {

namespace pr = paper_rows;

constexpr int kMenu1 = 1, kMenu2 = 300;
constexpr int kMaxProductChars = 40;
constexpr int kMaxRecipeChars = 20;
constexpr int kMaxNameChars = 250;
constexpr int kMaxDescChars = 2000;
constexpr std::size_t kMaxLines = 10000;
constexpr const char* kNoQuantity = "Количеството на рецептата трябва да е по-голямо от 0!";

void CheckLength(const std::string& value, int max, const std::string& what) {
    if (core::Length(value) > max)
        throw ledger::DocumentError(what + " е по-дълъг от " + std::to_string(max) + " знака");
}

bool FlagText(const std::string& text) {
    const std::string t = core::Trim(text);
    return core::SameText(t, "True") || t == "1";
}

int KindNumber(const std::string& text) {
    return core::TryStrToInt(core::Trim(text)).value_or(1);
}

bool RecipeKeyFits(const std::string& product, const std::string& recipe) {
    return !product.empty() && !recipe.empty() && core::Length(product) <= kMaxProductChars &&
           core::Length(recipe) <= kMaxRecipeChars;
}

bool MayWriteRecipes(server::FirmSession& firm) {
    return firm.IsAdmin() || firm.HasRight(kMenu1, kMenu2, kRecipeNed);
}

void InsertRecipe(data::Database& d, const RecipeRecord& r, std::int64_t sar1, std::int64_t sar2) {
    d.Execute("INSERT INTO DBProd.Recepti (IzdelieID, ReceptaID, Rec_Text, Rec_Kol, "
              "Rec_Normovreme, Rec_Rascenka, Rec_Tochki, Rec_Brak, Rec_MqrkaID, \"DESC\", SAR1, "
              "SAR2, LAST_CH) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13)",
              {r.IzdelieID, r.ReceptaID, r.Text, r.Kol, r.Normovreme, r.Rascenka, r.Tochki, r.Brak,
               r.MqrkaID, r.Desc, sar1, sar2, core::ToIsoDateTime(core::Now())});
    for (const auto& l : r.Lines)
        d.Execute("INSERT INTO DBProd.RECNEEDS (IzdelieID, ReceptaID, NoRed, GroupNeeds, NeedID, "
                  "Need_KolBrutto, Need_Otpadak, Need_Tocki, Need_MqrkaId, Need_Text, "
                  "Need_SpecSklad, PartFl, \"DESC\") VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, "
                  "?10, ?11, ?12, ?13)",
                  {r.IzdelieID, r.ReceptaID, l.NoRed, l.GroupNeeds, l.NeedID, l.KolBrutto,
                   l.Otpadak, l.Tocki, l.MqrkaId, l.Text, l.SpecSklad, l.PartFl, l.Desc});
}

RecipeRecord ReadRecipe(const std::vector<ledger::DocumentRow>& rows, bool numbered);

ledger::BuiltDocument BuildRecipe(data::Session&, const std::vector<ledger::DocumentRow>& rows) {
    const RecipeRecord r = ReadRecipe(rows, false);
    ledger::BuiltDocument doc;
    doc.Head.NDoc = r.ReceptaID;
    return doc;
}

void StoreRecipe(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                 const ledger::BuiltDocument&, const ledger::StoredDocument& stored) {
    RecipeRecord r = ReadRecipe(rows, false);
    // A recipe sent without a number is a variant: its number is taken here, under the write
    // lock, so two clerks never get the same one.
    if (r.ReceptaID.empty())
        r.ReceptaID = NextVariantNumber(db, r.IzdelieID, stored.DataSch);
    ReplaceRecipe(db, r, stored.Arh.Sar1, stored.Arh.Sar2);
}

bool Prod_LoadRecipe(const server::CallContext&, server::FirmSession& firm,
                     const std::string& IzdelieID, const std::string& ReceptaID, data::Bytes& Head,
                     std::int64_t& HeadSize, data::Bytes& Lines, std::int64_t& LinesSize) {
    Head.clear();
    Lines.clear();
    HeadSize = LinesSize = 0;
    if (!firm.LoggedIn() || !RecipeKeyFits(IzdelieID, ReceptaID))
        return false;
    data::Query head(firm.Data());
    head.SetSQL("SELECT * FROM DBProd.Recepti WHERE IzdelieID = :product AND ReceptaID = :recipe");
    head.ParamByName("product") = data::Value(IzdelieID);
    head.ParamByName("recipe") = data::Value(ReceptaID);
    head.Open();
    const bool found = !head.Eof();
    Head = data::SaveDataSetToBytes(head);
    HeadSize = static_cast<std::int64_t>(Head.size());
    data::Query lines(firm.Data());
    lines.SetSQL("SELECT rn.*, m.Text_Text AS Mat_Name, m.FLStop, m.Gr AS GrID, m.GrCh AS SGRId, "
                 "m.GrChCh AS VidID FROM DBProd.RECNEEDS rn LEFT JOIN DBKart.Mat m ON m.Id = "
                 "rn.NeedID WHERE rn.IzdelieID = :product AND rn.ReceptaID = :recipe ORDER BY "
                 "rn.NoRed");
    lines.ParamByName("product") = data::Value(IzdelieID);
    lines.ParamByName("recipe") = data::Value(ReceptaID);
    lines.Open();
    Lines = data::SaveDataSetToBytes(lines);
    LinesSize = static_cast<std::int64_t>(Lines.size());
    return found;
}

bool Prod_DeleteRecipe(const server::CallContext&, server::FirmSession& firm,
                       const std::string& IzdelieID, const std::string& ReceptaID,
                       std::string& Msg) {
    Msg.clear();
    if (!firm.LoggedIn())
        return false;
    if (!MayWriteRecipes(firm)) {
        Msg = "Нямате право да изтривате рецепти!";
        return false;
    }
    if (!RecipeKeyFits(IzdelieID, ReceptaID)) {
        Msg = "Невалиден код на изделие или рецепта";
        return false;
    }
    server::WriterTransaction tx(firm);
    DeleteRecipe(tx.Data(), IzdelieID, ReceptaID);
    tx.Commit();
    firm.LogEvent("Prod_DeleteRecipe", IzdelieID + " / " + ReceptaID);
    return true;
}

bool CopyRecepti(const server::CallContext&, server::FirmSession& firm, const std::string& NMatE,
                 const std::string& NRecE, const std::string& RecTextE, const std::string& KolE,
                 const std::string& NormoTE, const std::string& RascenkaE,
                 const std::string& TockiE, const std::string& BrakE, const std::string& MqrkaId) {
    if (!firm.LoggedIn() || !MayWriteRecipes(firm))
        return false;
    const std::string product = core::Trim(NMatE), recipe = core::Trim(NRecE);
    if (!RecipeKeyFits(product, recipe) || core::Length(product) < 3 ||
        core::Length(RecTextE) > kMaxNameChars || core::Length(MqrkaId) > 10)
        return false;
    RecipeRecord r;
    r.ReceptaID = recipe;
    r.Text = RecTextE;
    r.MqrkaID = MqrkaId;
    const std::pair<const std::string*, double*> numbers[] = {{&KolE, &r.Kol},
                                                              {&NormoTE, &r.Normovreme},
                                                              {&RascenkaE, &r.Rascenka},
                                                              {&TockiE, &r.Tochki},
                                                              {&BrakE, &r.Brak}};
    for (const auto& [text, value] : numbers) {
        *value = core::ParseAmount(*text);
        if (*value == core::kNotANumber)
            return false;
    }
    if (r.Kol <= 0)
        return false;
    try {
        // On the firm's writer in its turn: a busy store waits in its queue.
        const auto writer = firm.TakeWriter();
        data::Session& db = writer->Data();
        data::Database& d = db.Db();
        data::Transaction tx(d, data::Transaction::Mode::Immediate);
        r.Desc = d.QueryValue("SELECT \"DESC\" FROM DBProd.Recepti WHERE IzdelieID = ?1 AND "
                              "ReceptaID = ?2",
                              {product, recipe})
                     .AsString();
        r.Lines = StoredRecipeLines(db, product, recipe);
        if (r.Lines.empty())
            return false;
        for (const std::string& size : OtherSizes(db, product)) {
            r.IzdelieID = size;
            ReplaceRecipe(db, r, 0, 0);
        }
        tx.Commit();
    } catch (const std::exception& e) {
        firm.Log("CopyRecepti", e.what());
        return false;
    }
    firm.LogEvent("CopyRecepti", product + " / " + recipe);
    return true;
}

RecipeRecord ReadRecipe(const std::vector<ledger::DocumentRow>& rows, bool numbered) {
    if (rows.size() > kMaxLines + 1)
        throw ledger::DocumentError("Твърде много редове в рецептата");
    const pr::RecipeHeaderRow h(ledger::HeaderRow(rows, pr::kRecipeHeader));
    RecipeRecord r;
    r.IzdelieID = core::Trim(h.IzdelieID());
    r.ReceptaID = core::Trim(h.RecNom());
    if (r.IzdelieID.empty())
        throw ledger::DocumentError("Липсва код на изделие");
    if (numbered && r.ReceptaID.empty())
        throw ledger::DocumentError("Липсва номер на рецепта");
    CheckLength(r.IzdelieID, kMaxProductChars, "Кодът на изделието");
    CheckLength(r.ReceptaID, kMaxRecipeChars, "Номерът на рецептата");
    r.Text = h.RecName();
    CheckLength(r.Text, kMaxNameChars, "Наименованието на рецептата");
    r.MqrkaID = core::Trim(h.MrId());
    CheckLength(r.MqrkaID, 10, "Мярката");
    r.Kol = h.Kol();
    r.Normovreme = h.NormTime();
    r.Rascenka = h.PieceRate();
    r.Brak = h.Waste();
    r.Tochki = h.Tochki();
    r.Desc = h.Descr();
    CheckLength(r.Desc, kMaxDescChars, "Описанието");
    if (!(r.Kol > 0))
        throw ledger::DocumentError(kNoQuantity);
    int no = 0;
    for (const auto& row : rows) {
        if (row.TipRec == pr::kRecipeHeader)
            continue;
        if (row.TipRec != pr::kRecipeLine)
            throw ledger::DocumentError("Недопустим тип запис " + std::to_string(row.TipRec) +
                                        " на ред " + std::to_string(row.No));
        const pr::RecipeLineRow l(row);
        RecipeLineRecord line;
        line.NoRed = ++no;
        line.GroupNeeds = KindNumber(l.GroupNeeds());
        line.NeedID = core::Trim(l.NeedID());
        if (line.NeedID.empty())
            throw ledger::DocumentError("Липсва код на ресурс на ред " + std::to_string(row.No));
        CheckLength(line.NeedID, kMaxProductChars, "Кодът на ресурса");
        line.KolBrutto = l.KolBrutto();
        line.Otpadak = l.Otpadak();
        line.Tocki = l.Tochki();
        line.MqrkaId = core::Trim(l.MrId());
        CheckLength(line.MqrkaId, 10, "Мярката");
        line.Text = l.NeedText();
        CheckLength(line.Text, kMaxNameChars, "Наименованието на ресурса");
        line.SpecSklad = core::Trim(l.SpecSklad());
        CheckLength(line.SpecSklad, 20, "Складът");
        line.PartFl = FlagText(l.PartFl());
        line.Desc = l.Descr();
        CheckLength(line.Desc, kMaxDescChars, "Описанието");
        r.Lines.push_back(std::move(line));
    }
    if (r.Lines.empty())
        throw ledger::DocumentError("Няма въведени редове!");
    return r;
}

} // namespace

std::vector<RecipeLineRecord> StoredRecipeLines(data::Session& db, const std::string& product,
                                                const std::string& recipe) {
    std::vector<RecipeLineRecord> out;
    auto st = db.Db().Prepare("SELECT NoRed, GroupNeeds, NeedID, Need_KolBrutto, Need_Otpadak, "
                              "Need_Tocki, Need_MqrkaId, Need_Text, Need_SpecSklad, PartFl, "
                              "\"DESC\" FROM DBProd.RECNEEDS WHERE IzdelieID = ?1 AND ReceptaID = "
                              "?2 ORDER BY NoRed");
    st.Bind(1, data::Value(product));
    st.Bind(2, data::Value(recipe));
    while (st.Step())
        out.push_back({static_cast<int>(st.ColumnInt(0)), static_cast<int>(st.ColumnInt(1)),
                       st.ColumnText(2), st.ColumnDouble(3), st.ColumnDouble(4), st.ColumnDouble(5),
                       st.ColumnText(6), st.ColumnText(7), st.ColumnText(8), st.ColumnInt(9) != 0,
                       st.ColumnText(10)});
    return out;
}

std::optional<RecipeRecord> StoredRecipe(data::Session& db, const std::string& product,
                                         const std::string& recipe) {
    auto st = db.Db().Prepare("SELECT Rec_Text, Rec_Kol, Rec_Normovreme, Rec_Rascenka, "
                              "Rec_Tochki, Rec_Brak, Rec_MqrkaID, \"DESC\" FROM DBProd.Recepti "
                              "WHERE IzdelieID = ?1 AND ReceptaID = ?2");
    st.Bind(1, data::Value(product));
    st.Bind(2, data::Value(recipe));
    if (!st.Step())
        return std::nullopt;
    RecipeRecord r;
    r.IzdelieID = product;
    r.ReceptaID = recipe;
    r.Text = st.ColumnText(0);
    r.Kol = st.ColumnDouble(1);
    r.Normovreme = st.ColumnDouble(2);
    r.Rascenka = st.ColumnDouble(3);
    r.Tochki = st.ColumnDouble(4);
    r.Brak = st.ColumnDouble(5);
    r.MqrkaID = st.ColumnText(6);
    r.Desc = st.ColumnText(7);
    r.Lines = StoredRecipeLines(db, product, recipe);
    return r;
}

RecipeRecord RecipeFromRows(const std::vector<ledger::DocumentRow>& rows) {
    return ReadRecipe(rows, true);
}

void DeleteRecipe(data::Session& db, const std::string& product, const std::string& recipe) {
    data::Database& d = db.Db();
    d.Execute("DELETE FROM DBProd.RECNEEDS WHERE IzdelieID = ?1 AND ReceptaID = ?2",
              {product, recipe});
    d.Execute("DELETE FROM DBProd.Recepti WHERE IzdelieID = ?1 AND ReceptaID = ?2",
              {product, recipe});
}

void ReplaceRecipe(data::Session& db, const RecipeRecord& recipe, std::int64_t sar1,
                   std::int64_t sar2) {
    DeleteRecipe(db, recipe.IzdelieID, recipe.ReceptaID);
    InsertRecipe(db.Db(), recipe, sar1, sar2);
}

std::vector<std::string> OtherSizes(data::Session& db, const std::string& product) {
    std::vector<std::string> sizes;
    const int length = core::Length(product);
    if (length < 3)
        return sizes;
    const std::string stem = core::Copy(product, 1, length - 2);
    auto st = db.Db().Prepare("SELECT Id FROM DBKart.Mat WHERE length(Id) = ?1 AND substr(Id, 1, "
                              "?2) = ?3 AND Id <> ?4 ORDER BY Id");
    st.Bind(1, data::Value(length));
    st.Bind(2, data::Value(length - 2));
    st.Bind(3, data::Value(stem));
    st.Bind(4, data::Value(product));
    while (st.Step())
        sizes.push_back(st.ColumnText(0));
    return sizes;
}

ledger::DocumentType RecipeDocumentType() {
    ledger::DocumentType type;
    type.Ned = kRecipeNed;
    type.RightL1 = kMenu1;
    type.RightL2 = kMenu2;
    type.RightL3 = kRecipeNed;
    type.CheckValues = &pr::CheckRowValues;
    type.Build = &BuildRecipe;
    type.AfterStore = &StoreRecipe;
    return type;
}

void RegisterRecipeOperations(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    ledger::RegisterDocumentType(RecipeDocumentType());
    registry.Register<op::Prod_LoadRecipe>(&Prod_LoadRecipe);
    registry.Register<op::Prod_DeleteRecipe>(&Prod_DeleteRecipe);
    registry.Register<op::CopyRecepti>(&CopyRecepti);
    RegisterRecipeVariantOperations(registry);
}

} // namespace production
