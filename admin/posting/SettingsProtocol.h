// The settings change protocol (document type 881): the line of one change, as the dialog writes
// it and the protocol's print reads it, and the document type, which the server stores without
// postings.
#pragma once
#include <string>

namespace admin {

inline constexpr int kSettingsProtocolNed = 881;

// "key=before -> after". A before value holding " -> " would end early when read, and "@@" or
// a line break would split the stored row: " -> " in before becomes " ->", "@@" becomes "@ @"
// and a line break a blank, in either value.
std::string SettingsChangeLine(const std::string& key, const std::string& before,
                               const std::string& after);

// Document type 881 under the right of the settings dialog (4/802/881): a head row, then change
// rows; no postings. Once stored, every key it names without a description in ASYS gets the
// one its page gives.
void RegisterSettingsProtocolType();

} // namespace admin
