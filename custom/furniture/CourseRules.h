// The rules of the production-course planning that need no window: the modes' fixed texts and
// warehouses, the semi-product code and name of a product, and the day left to dispatch as a
// colour.
#pragma once
#include <string>

#include <vector>

#include "platform/ui/DBGrid.h"
#include "platform/ui/Graphics.h"

namespace custom {

struct CourseMode {
    int DType = 0;
    int SNOM = 0;
    const char* ConfirmCaption = "";
    const char* Counter = ""; // "" none
    bool NumberShown = false; // the number written into KursNom
    // The warehouses: a code, or "#kind" for the setting 1/300/333/kind, "" none.
    const char* NalMat;
    const char* SemiFree;
    const char* SemiReady;
};

// The mode's row; nullptr for an unknown mode.
const CourseMode* FindCourseMode(int dtype);

// The warehouse a mode's entry names, read from the settings when it is one.
std::string CourseWarehouse(const char* entry);

// The product code with its 6th character "7" (600), its 7th "8" (700) or its 6th "9" (300,
// 400); a shorter code is padded with blanks to the place.
std::string SemiProductCode(int dtype, const std::string& product);

// The product's name for its semi-product: modes 300 and 600 without the first "ляв" and the
// first "десен" (any case), then "ПДЧ ", "Масив " or "Рамка " in front (300, 600, 700).
std::string SemiProductName(int dtype, const std::string& name);

// The columns of the source list (and of the document list in modes 100, 200 and 800), in
// order, with their titles and widths; quantities "0.00" standing right.
std::vector<ui::DBGridColumn> SourceColumns(int dtype);
// The columns of the document list: the semi-product totals (300, 600, 700), the mode's own
// (400, 500), else the source list's.
std::vector<ui::DBGridColumn> DocumentColumns(int dtype);

// The font of a source line: red up to 0 days, green 1 to 7, black above.
ui::Color LateColour(int days);

} // namespace custom
