// The registry of document kinds: parts registered by different owners make one kind whatever
// their order, a later part replaces an earlier one, the reprint of a kind without one refuses,
// and the posted document a print takes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "documents/DocumentKinds.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"

namespace documents {
namespace document_kinds_test {

// The kind as the registry holds it, in words.
std::string Described(int ned) {
    const DocumentKind* k = FindDocumentKind(ned);
    if (k == nullptr)
        return "none";
    PostedDocument doc;
    doc.Ned = ned;
    return std::to_string(k->Ned) + " " + k->Name + (k->Print ? " print" : "") +
           (k->Reprint ? " reprint=" + std::to_string(k->Reprint(doc)) : "") +
           (k->OffersWarrantyCard ? " card" : "");
}

TEST(DocumentKinds, PartsOfOneKindMakeTheSameKindInEitherOrder) {
    const std::vector<std::function<void()>> owners = {
        [] { RegisterDocumentKind({.Ned = 788, .Name = "фактура за продажба"}); },
        [] { RegisterDocumentKind({.Ned = 788, .Print = [](const PostedDocument&) {}}); },
        [] {
            RegisterDocumentKind(
                {.Ned = 788, .Reprint = [](const PostedDocument&) { return true; }});
        },
        [] { RegisterDocumentKind({.Ned = 788, .OffersWarrantyCard = true}); },
    };
    for (const bool reversed : {false, true}) {
        const DocumentKindsSetAside kinds;
        if (reversed)
            for (auto it = owners.rbegin(); it != owners.rend(); ++it)
                (*it)();
        else
            for (const auto& owner : owners)
                owner();
        EXPECT_EQ(Described(788), "788 фактура за продажба print reprint=1 card") << reversed;
        EXPECT_EQ(RegisteredDocumentKinds(), std::vector<int>{788});
    }
}

TEST(DocumentKinds, ALaterPartReplacesTheEarlierAndTheSetAsideRegistryComesBack) {
    const DocumentKindsSetAside outer;
    RegisterDocumentKind(
        {.Ned = 7075, .Name = "ордер", .Reprint = [](const PostedDocument&) { return false; }});
    {
        const DocumentKindsSetAside inner;
        EXPECT_EQ(Described(7075), "none");
        EXPECT_TRUE(RegisteredDocumentKinds().empty());
    }
    RegisterDocumentKind({.Ned = 7075,
                          .Name = "разходен касов ордер",
                          .Reprint = [](const PostedDocument&) { return true; }});
    EXPECT_EQ(Described(7075), "7075 разходен касов ордер reprint=1");
}

TEST(DocumentKinds, AReprintOfAKindWithoutOneRefuses) {
    const DocumentKindsSetAside kinds;
    RegisterDocumentKind({.Ned = 303, .Name = "складова разписка"});
    for (const int ned : {303, 304}) {
        PostedDocument doc;
        doc.Ned = ned;
        EXPECT_THROW(ReprintPostedDocument(doc), core::Error) << ned;
    }
}

TEST(DocumentKinds, APostedDocumentCarriesItsPeriodDateTextAndLowArchiveNumbers) {
    const std::int64_t big = (std::int64_t{5} << 32) + 77;
    const PostedDocument d =
        MakePostedDocument(301, 1, "0000000009", core::EncodeDate(2024, 2, 29), big, -1);
    EXPECT_EQ(d.Ned, 301);
    EXPECT_EQ(d.PrintMode, 1);
    EXPECT_EQ(d.Number, "0000000009");
    EXPECT_EQ(d.Godina, 2024);
    EXPECT_EQ(d.Mesec, 2);
    EXPECT_EQ(d.DateText, "29.02.2024");
    EXPECT_EQ(d.Sar1, big);
    EXPECT_EQ(d.Sar1Low(), 77);
    EXPECT_EQ(d.Sar2Low(), -1);
}

} // namespace document_kinds_test
} // namespace documents
