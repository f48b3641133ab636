// The grid's header: the titles as QHeaderView draws them, below a row of merged band cells.
#include "platform/qt/BandHeader.h"

#include <QPainter>
#include <QStyleOptionHeader>
#include <algorithm>

namespace qtfe {

// Adds an upper row of band cells to the standard header. SetBands stores the texts by logical
// section and asks for a new layout, in which sizeHint reserves BandHeight on top of the base
// height. On painting, paintSection takes the same height off the top of a banded section, lets
// the base class draw the title below it, and draws the band in the gap.
BandHeader::BandHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setSectionsClickable(true);
    setHighlightSections(true);
}

void BandHeader::SetBands(std::vector<QString> bands) {
    const bool any =
        std::any_of(bands.begin(), bands.end(), [](const QString& b) { return !b.isEmpty(); });
    if (bands == bands_ && any == any_)
        return;
    bands_ = std::move(bands);
    any_ = any;
    updateGeometry();
    Q_EMIT geometriesChanged();
    viewport()->update();
}

// Measures each text in a rectangle too large to limit it, so the tallest band, line breaks
// included, sets the height for the whole row.
int BandHeader::BandHeight() const {
    if (!any_)
        return 0;
    constexpr int kLarge = 1 << 20;
    int h = fontMetrics().height();
    for (const QString& b : bands_)
        if (!b.isEmpty())
            h = std::max(h, fontMetrics()
                                .boundingRect(QRect(0, 0, kLarge, kLarge), Qt::AlignCenter, b)
                                .height());
    return h + 8;
}

QSize BandHeader::sizeHint() const {
    QSize s = QHeaderView::sizeHint();
    s.setHeight(s.height() + BandHeight());
    return s;
}

// Neighbours are found in visual order but texts are stored by logical index, so moved sections
// merge by where they now stand. An invalid position gives an empty text.
QString BandHeader::BandAt(int visual) const {
    const int logical = logicalIndex(visual);
    return logical >= 0 && logical < static_cast<int>(bands_.size())
               ? bands_[static_cast<size_t>(logical)]
               : QString();
}

void BandHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    const QString band = logicalIndex < static_cast<int>(bands_.size())
                             ? bands_[static_cast<size_t>(logicalIndex)]
                             : QString();
    if (!any_ || band.isEmpty()) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    const int bh = BandHeight();
    painter->save();
    QHeaderView::paintSection(painter, rect.adjusted(0, bh, 0, 0), logicalIndex);
    painter->restore();

    // The merged cell: from the first to the last neighbouring section of the same text.
    const int visual = visualIndex(logicalIndex);
    // Each section of a run computes the same cell: with bands A, A, B and widths 50, 60, 40,
    // unscrolled, sections 0 and 1 both draw A from 0 to 110.
    int first = visual, last = visual;
    while (first > 0 && BandAt(first - 1) == band)
        --first;
    while (last + 1 < count() && BandAt(last + 1) == band)
        ++last;
    // The parameter hides the method of the same name, hence this->.
    const int left = sectionViewportPosition(this->logicalIndex(first));
    const int lastLogical = this->logicalIndex(last);
    const int right = sectionViewportPosition(lastLogical) + sectionSize(lastLogical);
    QStyleOptionHeader opt;
    initStyleOption(&opt);
    opt.rect = QRect(left, rect.top(), right - left, bh);
    opt.section = logicalIndex;
    opt.text = band;
    opt.textAlignment = Qt::AlignCenter;
    opt.position = QStyleOptionHeader::Middle;
    painter->save();
    style()->drawControl(QStyle::CE_Header, &opt, painter, this);
    painter->restore();
}

} // namespace qtfe
