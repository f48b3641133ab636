// The texts of the article labels that the barcode label print previews by article-code scheme:
// the composition of a garment in the label's languages and the care instructions.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace warehouse {

struct LabelLanguage {
    std::string Id;
    bool Checked = false;
};

// The translation of a dictionary key in a language; empty when there is none.
using LabelTranslator = std::function<std::string(const std::string& key, const std::string& lang)>;

struct LabelComposition {
    std::string Content; // one part a line
    bool English = false;
};

// The parts of a content text ("80% памук, 20% вискоза"), one a line: a foreign language left
// unchecked turns the label English (each part cut after its "%"), and every checked language
// adds ", " and the translation of the part's material word when the dictionary has one.
LabelComposition ComposeLabelContent(const std::string& content,
                                     const std::vector<LabelLanguage>& languages,
                                     const LabelTranslator& translate);

// The care instructions: for every checked language, the translation of "#" and each character
// of the treatment code, one a line (characters without a translation are left out).
std::string LabelTreatmentLines(const std::string& treatment,
                                const std::vector<LabelLanguage>& languages,
                                const LabelTranslator& translate);

} // namespace warehouse
