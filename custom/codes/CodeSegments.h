// What the article-code generators share: the pick lists of the segment catalogues (groups,
// subgroups, kinds, colours, sizes, customers) filtered by bound literals, the lookups of a
// segment by its keys, the check of a composed code against the materials card file, F10 as the
// pick-list key, and the program's message box.
#pragma once
#include <optional>
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace custom {

// The segment catalogues of the group tables: group (MatGr), subgroup (MatGrCh), kind
// (MatGrChCh).
enum class Segment { Group, Subgroup, Kind, Colour, Size };

// The pick list of the segment starting at the edit's text: a subgroup of group, a kind of
// group and subgroup; ColumnCaptions "Key#80@Наименование#300" as the generator names them and
// Filter an extra condition of the group list; the chosen key, empty on cancel.
std::string PickSegment(const ui::Edit& edit, Segment segment, const std::string& group,
                        const std::string& subgroup, const std::string& columns,
                        const std::string& filter = {}, int width = 320,
                        const std::string& caption = {});
// The name (Text_Text) of the segment's row; nullopt when there is none.
std::optional<std::string> SegmentName(Segment segment, const std::string& key,
                                       const std::string& group = {},
                                       const std::string& subgroup = {});
// The customer pick list starting at the edit's text, its columns as given.
std::string PickCustomer(const ui::Edit& edit, const std::string& columns);
// The name of the customer and, with delo, its FDeloN; nullopt when unknown.
std::optional<std::string> CustomerName(const std::string& id, std::string* delo = nullptr);

// True when the materials card file holds the code (an empty code is never found).
bool ArticleExists(const std::string& code);
// "Съществуващ код" in the program's box when the code exists: the dialog must stay open.
bool RefuseExistingCode(const std::string& code);

// The program's message box (caption "PELVA '98").
void CodeMessage(const std::string& text);

// A literal of the pick lists' filter language made of a typed value: matched as it stands.
std::string Literal(const std::string& text);

// The text cut to the edit's maximum length.
std::string CutToEdit(const ui::Edit& edit, const std::string& text);
// The text padded on the left with "0" to width characters.
std::string ZeroPadLeft(const std::string& text, int width);
std::string ZeroPadRight(const std::string& text, int width);

// The generators' keys: F10 in an edit runs its double click; with swallow the key is dropped.
void F10OpensPickList(ui::Edit& edit, bool swallow);

// A generator's edit of a segment: its maximum length and the edit's tag.
void SetUpSegment(ui::Edit& edit, int width, int tag = 0);

} // namespace custom
