// The labels of a document's incoming control, printed from the sales and purchases analysis on
// the production order's label layout (TPrnZapovedProizv_Frm): one label a record, repeated as
// its card says, each previewed or printed directly.
#pragma once
#include <string>
#include <vector>

namespace production {

// A record of the incoming control: the article and its name, when it was made ("date time"),
// the quantity with its unit, and who made it.
struct ControlLabel {
    std::string Article, Name, Made, Quantity, Maker;
};

// The card of each article (Mat) gives the fixed expiry and the number of labels (its Cena as a
// whole number, 1 otherwise); each label shows "i/n". Without (1, 703, 615, 102) the user is
// asked "Желаете ли директен печат?": Yes prints every label on the default printer; else each
// label is previewed, from the second on after "Желаете ли да продължите ?" (No stops).
void PrintControlLabels(const std::vector<ControlLabel>& records);

} // namespace production
