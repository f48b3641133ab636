// The texts of the article labels: the composition and the care instructions in the label's
// languages.
#include "warehouse/labels/BarcodeLabelPreviews.h"

#include "platform/core/Text.h"

namespace warehouse {

namespace {

bool IsBulgarian(const LabelLanguage& l) {
    return core::SameText(l.Id, "BG");
}

// Splits at commas, trims each piece and drops the empty ones, so "80% памук, , 20% вискоза" gives
// two parts.
std::vector<std::string> Parts(const std::string& content) {
    std::vector<std::string> out;
    std::size_t start = 0;
    // The bound is inclusive because a trailing comma leaves start equal to size(); find and
    // substr accept that position and yield an empty piece.
    while (start <= content.size()) {
        const std::size_t comma = content.find(',', start);
        const std::string part = core::Trim(
            content.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (!part.empty())
            out.push_back(part);
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return out;
}

} // namespace

LabelComposition ComposeLabelContent(const std::string& content,
                                     const std::vector<LabelLanguage>& languages,
                                     const LabelTranslator& translate) {
    LabelComposition c;
    // Only the foreign languages decide this; whether Bulgarian is checked has no effect.
    for (const LabelLanguage& l : languages)
        if (!IsBulgarian(l) && !l.Checked)
            c.English = true;
    for (const std::string& part : Parts(content)) {
        const std::size_t percent = part.find('%');
        // For "80% памук" the dictionary word is "памук". On an English label the line starts as
        // "80%", and a checked language then makes it "80%, " plus the translation. A part without
        // "%" is looked up and kept whole.
        const std::string word =
            core::Trim(percent == std::string::npos ? part : part.substr(percent + 1));
        std::string line =
            c.English && percent != std::string::npos ? part.substr(0, percent + 1) : part;
        for (const LabelLanguage& l : languages) {
            if (!l.Checked)
                continue;
            const std::string t = translate(word, l.Id);
            if (!t.empty())
                line += ", " + t;
        }
        if (!c.Content.empty())
            c.Content += "\r\n";
        c.Content += line;
    }
    return c;
}

std::string LabelTreatmentLines(const std::string& treatment,
                                const std::vector<LabelLanguage>& languages,
                                const LabelTranslator& translate) {
    std::string out;
    for (const LabelLanguage& l : languages) {
        if (!l.Checked)
            continue;
        // The language is the outer loop, so all lines of one language come before the next; code
        // "ab" looks up "#a", then "#b".
        for (char ch : treatment) {
            const std::string t = translate(std::string("#") + ch, l.Id);
            if (t.empty())
                continue;
            if (!out.empty())
                out += "\r\n";
            out += t;
        }
    }
    return out;
}

} // namespace warehouse
