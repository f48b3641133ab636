// The summary window beside a chain of report steps: the report's title and one row per answer
// (caption, value). Not modal; one open at a time, kept by the operations below.
#pragma once
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/StringGrid.h"

namespace reporting {

class TSpravkaInfoForm : public ui::Form {
public:
    explicit TSpravkaInfoForm(ui::Component* owner);

    ui::Label SpravkaTitle{this, "SpravkaTitle"};
    ui::StringGrid InfoSG{this, "InfoSG"};

    void FormCreate();
};

// Left edge of the summary window for a screen width.
int SummaryLeft(int screenWidth);

// Creates and shows the summary window with the title (replacing the reference to one already
// open, which is closed).
void ReportInfoOpen(const std::string& Title);
// Appends a row; the first row of a fresh window is filled instead.
void ReportInfoAdd(const std::string& Caption, const std::string& Value);
// Removes the last Count rows; at least one (empty) row stays.
void ReportInfoRemoveRows(int Count);
// Closes and frees the summary window.
void ReportInfoClose();
// The open summary window, or nullptr.
TSpravkaInfoForm* ReportInfoWindow();

} // namespace reporting
