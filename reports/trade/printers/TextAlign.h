// Fixed-width text for printer pages and sort keys, counted in characters: a text aligned in a
// column, a code padded to its field and a code without its leading blanks.
#pragma once
#include <string>
#include <string_view>

namespace trade {

// S in exactly Width characters: cut to its first Width, or padded with blanks, all in front
// for 'R'/'r', half in front (the odd one behind) for 'C'/'c', all behind otherwise.
std::string AlignText(std::string_view S, int Width, char Align);

// S with N - length + 1 blanks in front (Left) or behind, so N + 1 characters long; S itself
// when it is longer than N.
std::string PadWithSpaces(std::string_view S, int N, bool Left);

// S without the blanks (character 32 only) in front.
std::string TrimLeadingSpaces(std::string_view S);

} // namespace trade
