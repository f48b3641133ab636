// The handlers of the card-file pages: the code scheme enabled by the composed code, the static
// components by their reverse boxes (both as loaded), and the grid of the card numbering.
#pragma once

namespace admin {

class SettingsPageView;

// Wires the page when it is one of the two card-file pages; any other page is left alone.
void WireCardPages(SettingsPageView& page);

} // namespace admin
