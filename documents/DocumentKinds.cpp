// The registry of the workstation's document kinds.
#include "documents/DocumentKinds.h"

#include <utility>

#include "common/Hooks.h"
#include "platform/core/Format.h"

namespace documents {

namespace {

DocumentKinds& Kinds() {
    static DocumentKinds kinds;
    return kinds;
}

std::int32_t Low32(std::int64_t v) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v)));
}

} // namespace

std::int32_t PostedDocument::Sar1Low() const {
    return Low32(Sar1);
}

std::int32_t PostedDocument::Sar2Low() const {
    return Low32(Sar2);
}

PostedDocument MakePostedDocument(int ned, std::uint8_t printMode, const std::string& number,
                                  core::DateTime date, std::int64_t sar1, std::int64_t sar2) {
    const core::DateParts d = core::DecodeDate(date);
    PostedDocument doc;
    doc.Ned = ned;
    doc.Godina = d.year;
    doc.Mesec = d.month;
    doc.Sar1 = sar1;
    doc.Sar2 = sar2;
    doc.Number = number;
    doc.Date = date;
    doc.DateText = core::DateToStr(date);
    doc.PrintMode = printMode;
    return doc;
}

void RegisterDocumentKind(DocumentKind kind) {
    DocumentKind& have = Kinds()[kind.Ned];
    have.Ned = kind.Ned;
    if (!kind.Name.empty())
        have.Name = std::move(kind.Name);
    if (kind.Print)
        have.Print = std::move(kind.Print);
    if (kind.Reprint)
        have.Reprint = std::move(kind.Reprint);
    if (kind.OffersWarrantyCard)
        have.OffersWarrantyCard = true;
    if (kind.Extraction.Load)
        have.Extraction = std::move(kind.Extraction);
}

const DocumentKind* FindDocumentKind(int ned) {
    const auto it = Kinds().find(ned);
    return it == Kinds().end() ? nullptr : &it->second;
}

bool ReprintPostedDocument(const PostedDocument& doc) {
    const DocumentKind* kind = FindDocumentKind(doc.Ned);
    if (kind == nullptr || !kind->Reprint)
        common::ThrowMissingHook(
            ("повторен печат на документ тип " + std::to_string(doc.Ned)).c_str());
    return kind->Reprint(doc);
}

std::vector<int> RegisteredDocumentKinds() {
    std::vector<int> types;
    for (const auto& [ned, kind] : Kinds())
        types.push_back(ned);
    return types;
}

DocumentKinds ReplaceDocumentKinds(DocumentKinds kinds) {
    std::swap(Kinds(), kinds);
    return kinds;
}

} // namespace documents
