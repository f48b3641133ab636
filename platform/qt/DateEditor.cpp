// The date editor: a dot typed right after the digits that moved on to the next part is
// swallowed, so "15.03.2024" and "15032024" type the same date.
#include "platform/qt/DateEditor.h"

#include <QKeyEvent>

namespace qtfe {

DateEditor::DateEditor(QWidget* parent) : QDateEdit(parent) {
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    setCalendarPopup(true);
}

void DateEditor::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    if (text == QStringLiteral(".") && movedOn_) {
        movedOn_ = false;
        event->accept();
        return;
    }
    const bool digit = text.size() == 1 && text[0].isDigit();
    const int section = currentSectionIndex();
    QDateEdit::keyPressEvent(event);
    movedOn_ = digit && currentSectionIndex() != section;
}

void DateEditor::focusInEvent(QFocusEvent* event) {
    movedOn_ = false;
    QDateEdit::focusInEvent(event);
}

} // namespace qtfe
