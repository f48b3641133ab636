// The firm's databases with a check box each, as the store's maintenance and the support copy
// list them: "Алиас" with its box, "Път до данните"; a click on the first column ticks or clears.
#pragma once
#include <string>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/RichGrid.h"

namespace admin {

class AliasGrid {
public:
    explicit AliasGrid(ui::RichGrid& grid);

    // The rows of the server's list ("Alias<tab>file" a line), each unticked.
    void Fill(const std::string& databases);
    void Click();
    bool Ticked(int row) const;
    void SetTicked(int row, bool on);
    // The aliases of the ticked rows, in their order.
    std::vector<std::string> TickedAliases() const;
    // The grid's width in pixels with its frame.
    static int Width();

private:
    ui::RichGrid& grid_;
};

// The store windows' bottom row: the run button (its caption, the default) and "Изход" (Esc).
void PlaceStoreButtons(ui::Panel& panel, ui::Button& run, const std::string& caption, int runChars,
                       ui::Button& exit);

// The databases of the firm from the server, for an administrator; false with the refusal shown.
bool ReadStoreDatabases(std::string& databases, std::string& tables);

} // namespace admin
