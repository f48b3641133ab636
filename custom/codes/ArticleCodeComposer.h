// The article-code composer: the generator of a scheme shown modally, its composed text
// returned; installed into the materials card file.
#pragma once
#include <string>

namespace custom {

// The generator of kind (the scheme of 4.702.755/99): true with Code the composed text on OK;
// false with Code empty when cancelled or for a kind without a generator (6, 7, others).
bool ComposeArticleCode(int Kind, std::string& Code);

// ComposeArticleCode as the materials card file's composer.
void InstallArticleCodeComposer();

} // namespace custom
