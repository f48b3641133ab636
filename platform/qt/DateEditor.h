// The date editor of date fields and grid cells: "dd.MM.yyyy" with a calendar, typed with or
// without the dots.
#pragma once
#include <QDateEdit>

namespace qtfe {

// QDateEdit moves on by itself once a part is complete ("05" of the day), and then takes a dot
// typed after it as a jump over the next part: "05.03.2012" would lose the month and the year.
// Here the dot right after such a move is dropped, so both "05.03.2012" and "05032012" give the
// same date, and "5.3.2012" too.
class DateEditor final : public QDateEdit {
public:
    explicit DateEditor(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    bool movedOn_ = false;
};

} // namespace qtfe
