// The operations of the article-code generators: each write checks the materials card's right
// and runs in one transaction.
#include "custom/posting/CustomOperations.h"

#include "custom/posting/ArticleCodeStore.h"
#include "custom/posting/CoursePosting.h"
#include "custom/posting/CourseSource.h"
#include "custom/posting/CuttingCourse.h"
#include "custom/posting/LoadingOrderPosting.h"
#include "custom/posting/PackagingOperations.h"
#include "custom/posting/PartnerMapping.h"
#include "custom/posting/SubstituteRecipe.h"
#include "ledger/posting/PostingBuilders.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "server/api/FirmSession.h"
#include "server/api/OperationRights.h"
#include "server/api/TableWriteRights.h"
#include "server/api/WriterTransaction.h"

namespace custom {

namespace {

// Longest code accepted, counted as core::Length counts it: CheckCode lets exactly 30 through and
// refuses 31.
constexpr int kMaxCode = 30;

// New article codes are made on the materials card (4/702/755).
void CheckCardRight(server::FirmSession& firm, const std::string& what) {
    // An administrator passes without the right. For anyone else the refusal is logged before the
    // throw, because nothing after the throw runs; the same text goes into the log entry and into
    // the message.
    if (firm.IsAdmin() || firm.HasRight(4, 702, 755))
        return;
    firm.LogEvent("ArticleCodeRefused", what);
    throw core::Error("Нямате право на \"755. Картотека материали и стоки\": " + what +
                      " не е направен!");
}

void CheckCode(const std::string& code, const std::string& what) {
    if (core::Length(code) > kMaxCode)
        throw core::Error(what + " е по-дълъг от " + std::to_string(kMaxCode) + " символа!");
}

// Reserves the next serial under a prefix. The right, the empty prefix and the length are all
// checked before the transaction opens, and the serial is returned only after Commit, so a caller
// never holds a number whose reservation was not committed.
std::string ReserveArticleSerial(const server::CallContext& ctx, server::FirmSession& firm,
                                 const std::string& Prefix) {
    CheckCardRight(firm, "поредният номер");
    const std::string prefix = core::Trim(Prefix);
    if (prefix.empty())
        throw core::Error("Попълнете групата, подгрупата и вида на кода!");
    CheckCode(prefix, "Кодът");
    server::WriterTransaction tx(firm);
    const std::string serial =
        ReserveSerial(tx.Data(), prefix, ctx.UserId, core::ToIsoDateTime(core::Now()));
    tx.Commit();
    return serial;
}

// Group decides how the index is found: "7" by the supplier, "1" by the thickness, and any other
// group gets an empty Index. The result can be true only for group "1", since exists is handed to
// ThicknessIndex alone.
bool NextPackagingIndex(const server::CallContext&, server::FirmSession& firm,
                        const std::string& Group, const std::string& Prefix,
                        const std::string& Supplier, const std::string& Thickness,
                        std::string& Index) {
    CheckCode(Prefix, "Кодът");
    bool exists = false;
    if (Group == "7")
        Index = SupplierIndex(firm.Data(), Prefix, core::Trim(Supplier));
    else if (Group == "1")
        Index = ThicknessIndex(firm.Data(), Prefix, Thickness, exists);
    else
        Index.clear();
    return exists;
}

// Failures reach the caller in two ways: a missing right or an overlong code throws, while an
// empty code or a recipe that can't be planned returns false with the reason in Msg.
bool GenerateTapeRecipe(const server::CallContext&, server::FirmSession& firm,
                        const std::string& Code, const std::string& MatCode,
                        const std::string& SizeKey, const std::string& Kind, std::string& Msg) {
    CheckCardRight(firm, "рецептата");
    Msg.clear();
    if (core::Trim(Code).empty()) {
        Msg = "Попълнете необходимите полета!!!!";
        return false;
    }
    CheckCode(Code, "Кодът");
    server::WriterTransaction tx(firm);
    TapeRecipePlan plan;
    // The plan is read through the same transaction that later writes it. Only planning errors
    // become Msg; an error from WriteTapeRecipe leaves as an exception and Commit is not reached.
    try {
        plan = PlanTapeRecipe(tx.Data(), core::Trim(MatCode), SizeKey, core::Trim(Kind));
    } catch (const core::Error& e) {
        Msg = e.what();
        return false;
    }
    WriteTapeRecipe(tx.Data(), Code, plan);
    tx.Commit();
    // Success can carry text too, so callers must go by the result and not by whether Msg is
    // empty.
    Msg = plan.Warning;
    return true;
}

} // namespace

void RegisterCustomOperations(server::TServerMethods1Registry& methods,
                              server::TableWriteRights& tableWrites) {
    namespace op = server::TServerMethods1Ops;
    methods.Register<op::ReserveArticleSerial>(&ReserveArticleSerial);
    // Unlike the two generators, this one checks no right in its body, so the feature given here
    // is what admits a caller.
    methods.Register<op::NextPackagingIndex>(&NextPackagingIndex,
                                             server::RightsOfFeatures({"TFmKart_Mat"}));
    methods.Register<op::GenerateTapeRecipe>(&GenerateTapeRecipe);
    tableWrites.Allow({{"DBKart", "Kart_YulmoLenta", 4, 540, 542}});
    RegisterPartnerMapping(methods, tableWrites);
    RegisterCourseSourceOperation(methods);
    RegisterSubstituteRecipeOperation(methods);
    for (const int ned : kCourseTypes)
        ledger::RegisterDocumentType(CourseDocumentType(ned));
    // The planning registers of the course documents, erased with them before going live.
    tableWrites.WholeTables().Allow(server::TableKind::ErasedBeforeGoingLive,
                                    {{"DBProd", "PROD_RESERVE"},
                                     {"DBProd", "PROD_SEMI1"},
                                     {"DBProd", "Prod_Semi2"},
                                     {"DBProd", "Prod_Masiv"},
                                     {"DBProd", "Prod_Ramki"},
                                     {"DBProd", "Prod_Exped"}});
    RegisterPackagingOperations(methods);
    RegisterLoadingOrderOperations(methods);
    RegisterCuttingCourse(methods);
}

} // namespace custom
