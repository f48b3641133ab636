// The column header of the data-aware grid with an optional second, upper heading row whose
// cells span neighbouring columns of the same text. Internal to the Qt front end.
#pragma once
#include <QHeaderView>
#include <QString>
#include <vector>

namespace qtfe {

class BandHeader final : public QHeaderView {
public:
    explicit BandHeader(QWidget* parent);

    // The upper row's text of each section (logical index); with no text at all the header has
    // one row, and a section without text has its title across both rows.
    void SetBands(std::vector<QString> bands);
    // The height of the upper row; 0 when there is none.
    int BandHeight() const;

    QSize sizeHint() const override;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    QString BandAt(int visual) const;

    std::vector<QString> bands_;
    bool any_ = false;
};

} // namespace qtfe
