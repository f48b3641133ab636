// Grids: a table model over a dataset (following its cursor both ways and refreshed through
// the dataset's observer interface) for the data-aware grid, with cell editors by the layer's
// editor kind, and one over a string grid's cells.
#include <QAbstractTableModel>
#include <QBrush>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPen>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "platform/core/Clock.h"
#include "platform/data/DataSet.h"
#include "platform/qt/BandHeader.h"
#include "platform/qt/ControlView.h"
#include "platform/qt/DateEditor.h"
#include "platform/qt/KeyMap.h"
#include "platform/qt/MouseWatch.h"
#include "platform/qt/QtText.h"
#include "platform/qt/ViewHost.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/RichGrid.h"
#include "platform/ui/StringGrid.h"

namespace qtfe {

using ui::Property;

namespace {

// Both grids start from this table: no cell opens an editor until the caller sets triggers, and
// one cell at a time can be selected.
QTableView* NewTable(QWidget* parent) {
    auto* view = new QTableView(parent);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab does not step from cell to cell inside the table, so the key stays free for moving
    // between the form's controls.
    view->setTabKeyNavigation(false);
    view->setWordWrap(false);
    // The row height is taken once from the table's font: a font 16 pixels high gives rows of 22.
    // Later fonts of single cells do not change it.
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    view->setMinimumSize(120, 80);
    return view;
}

// A column gets its designed width, and at least the room its title needs.
void FitColumn(QTableView* view, int column, int designed) {
    // With a design scale of 1.25, a designed width of 100 becomes 125 pixels; if the title asks
    // for 140, the column gets 140.
    int width = static_cast<int>(std::lround(designed * DesignScale()));
    // A hidden header shows no title, so its size hint must not widen the column. Callers
    // therefore set the header's visibility before they fit columns.
    if (!view->horizontalHeader()->isHidden())
        width = std::max(width, view->horizontalHeader()->sectionSizeHint(column));
    view->setColumnWidth(column, width);
}

// The visible rows of a dataset in the grid's shown columns. Counts change only in Refresh,
// so the view always sees numbers it was told about.
class DataSetModel final : public QAbstractTableModel, private data::DataSetObserver {
public:
    // The data set is not observed yet: the first Refresh attaches it. The grid is held by
    // reference, so Detach must run before the grid goes away.
    DataSetModel(ui::DBGrid& grid, std::function<void()> changed, QObject* parent)
        : QAbstractTableModel(parent), grid_(grid), changed_(std::move(changed)) {}
    // A data set that outlives the model must not keep a pointer to it in its observer list.
    ~DataSetModel() override { Detach(); }

    // The grid's view is gone: no more notices, no more reads of the grid.
    void Detach() {
        // The observer is removed first, then the callback is replaced by an empty one, so no late
        // notice can reach the view that captured itself in it. The model is a child of the table
        // and can still be asked for data afterwards; detached_ makes those calls answer with
        // nothing.
        Attach(nullptr);
        changed_ = [] {};
        detached_ = true;
    }

    void Attach(data::DataSet* ds) {
        // Refresh calls this each time, so the same data set must not be registered twice. A null
        // pointer only ends the present observation.
        if (ds == ds_)
            return;
        if (ds_)
            ds_->RemoveObserver(this);
        ds_ = ds;
        if (ds_)
            ds_->AddObserver(this);
    }

    // Brings the counts and texts up to date; true when the rows or columns were replaced.
    bool Refresh() {
        // The grid may have been given another data set since the last refresh, so the observer
        // follows it before any count is read.
        Attach(grid_.GetDataSet());
        int rows = grid_.RowCount();
        // The footer counts as a row only while the grid has a data set; without one there is
        // nothing to total.
        const bool footer = grid_.HasFooter() && grid_.GetDataSet() != nullptr;
        std::vector<ui::DBGridColumn> columns = grid_.ShownColumns();
        // The size comparison comes first because the loop indexes both lists with the same i. It
        // stops at the first difference, and any difference in a compared attribute leads to a
        // full reset.
        bool same = rows == rows_ && footer == footer_ && columns.size() == columns_.size();
        for (size_t i = 0; same && i < columns.size(); ++i)
            same = columns[i].FieldName == columns_[i].FieldName &&
                   columns[i].Title == columns_[i].Title && columns[i].Width == columns_[i].Width &&
                   columns[i].Band == columns_[i].Band &&
                   columns[i].TitleAlignment == columns_[i].TitleAlignment &&
                   columns[i].TitleBold == columns_[i].TitleBold &&
                   columns[i].CheckBox == columns_[i].CheckBox;
        if (!same) {
            // The stored counts and columns change only between these two calls. A reset makes the
            // view drop its indexes, its current cell and its selection, which is why the caller
            // puts the cursor back afterwards.
            beginResetModel();
            rows_ = rows;
            footer_ = footer;
            columns_ = std::move(columns);
            endResetModel();
            return true;
        }
        // When the shape is unchanged, one notice covers the whole table and the view keeps its
        // cursor and widths. Ten data rows with a footer and four columns give the range (0, 0) to
        // (10, 3). An empty table sends nothing, as it has no last cell.
        const int shown = rows_ + (footer_ ? 1 : 0);
        if (shown > 0 && !columns_.empty())
            emit dataChanged(index(0, 0), index(shown - 1, static_cast<int>(columns_.size()) - 1),
                             {Qt::DisplayRole, Qt::ForegroundRole, Qt::FontRole, Qt::BackgroundRole,
                              Qt::TextAlignmentRole, Qt::CheckStateRole});
        return false;
    }
    // The reference shows the columns of the last Refresh, which may lag behind the grid's own
    // list until the next one.
    const std::vector<ui::DBGridColumn>& Columns() const { return columns_; }
    // The footer is the row after the data rows.
    bool IsFooter(int row) const { return footer_ && row == rows_; }

    // A table's cells have no children, so a valid parent has no rows. The footer is added here
    // and is not part of rows_.
    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : rows_ + (footer_ ? 1 : 0);
    }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(columns_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        // After Detach the grid must not be read, so each request gets an empty value, which Qt
        // takes as "use the default".
        if (!index.isValid() || detached_)
            return {};
        const bool footer = IsFooter(index.row());
        if (role == Qt::ForegroundRole || role == Qt::FontRole || role == Qt::BackgroundRole ||
            role == Qt::TextAlignmentRole) {
            // The four look roles share one style query. The grid's CellStyle takes the row
            // counted from 0, unlike its Row(), which counts from 1.
            const ui::DBGridCellStyle style = footer ? grid_.FooterStyle(index.column())
                                                     : grid_.CellStyle(index.row(), index.column());
            switch (role) {
            case Qt::ForegroundRole:
                // The footer's cells are not enabled: without a colour they would be greyed.
                if (style.FontColor == ui::clDefault)
                    return footer ? QVariant(QColor(Qt::black)) : QVariant();
                return ToQColor(style.FontColor);
            case Qt::BackgroundRole:
                // An empty value leaves the background to the view, so selection and palette
                // colours work as usual.
                return style.BackColor == ui::clDefault ? QVariant()
                                                        : QVariant(ToQColor(style.BackColor));
            case Qt::TextAlignmentRole:
                switch (style.Alignment) {
                case ui::TextAlignment::Right:
                    return static_cast<int>(Qt::AlignRight | Qt::AlignVCenter);
                case ui::TextAlignment::Center:
                    return static_cast<int>(Qt::AlignCenter);
                default:
                    return {};
                }
            default: {
                // A cell with no font wish returns nothing and keeps the view's font. Otherwise
                // only what is set here is overridden: a bold cell without a size still takes its
                // size from the view.
                if (!style.Bold && style.FontSize <= 0)
                    return {};
                QFont font;
                font.setBold(style.Bold);
                if (style.FontSize > 0)
                    font.setPointSize(style.FontSize);
                return font;
            }
            }
        }
        // The column bound is tested before the list is indexed, and footer cells are ruled out,
        // so a total under a check column shows as text.
        const bool check = !footer && index.column() < static_cast<int>(columns_.size()) &&
                           columns_[static_cast<size_t>(index.column())].CheckBox;
        // The tick comes from the grid's own answer, not from the cell's text.
        if (check && role == Qt::CheckStateRole)
            return grid_.CellChecked(index.row(), index.column()) ? Qt::Checked : Qt::Unchecked;
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return {};
        if (footer)
            return ToQ(grid_.FooterText(index.column()));
        // A check cell draws only its box; its text is held back here but still given for
        // EditRole, where the delegate reads the state for its editor.
        if (check && role == Qt::DisplayRole)
            return {};
        return ToQ(grid_.CellText(index.row(), index.column()));
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (detached_) // the grid may be gone while its view hides
            return {};
        // Row numbers start at 1, matching the record numbers the view sends to the grid. The
        // footer falls through to the next test and stays without a number.
        if (orientation == Qt::Vertical && role == Qt::DisplayRole && grid_.ShowRowNumbers() &&
            section >= 0 && !IsFooter(section))
            return section + 1;
        if (orientation != Qt::Horizontal || section < 0 ||
            section >= static_cast<int>(columns_.size()))
            return {};
        const ui::DBGridColumn& column = columns_[static_cast<size_t>(section)];
        switch (role) {
        case Qt::DisplayRole: {
            // The sort indicator, with its index once several columns sort.
            bool descending = false;
            // An index of 0 means the column does not sort. A lone ascending column "Name" reads
            // "Name ▲"; as the second of two sort columns and descending it reads "Name ▼2".
            const int index = grid_.SortIndexOf(section, &descending);
            if (index == 0)
                return ToQ(column.Title);
            std::string mark = descending ? " \u25BC" : " \u25B2";
            if (grid_.SortIndicators().size() > 1)
                mark += std::to_string(index);
            return ToQ(column.Title + mark);
        }
        case Qt::TextAlignmentRole:
            switch (column.TitleAlignment) {
            case ui::TextAlignment::Right:
                return static_cast<int>(Qt::AlignRight | Qt::AlignVCenter);
            case ui::TextAlignment::Center:
                return static_cast<int>(Qt::AlignCenter);
            default:
                // Qt centres horizontal titles by default, so left alignment has to be given
                // explicitly.
                return static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter);
            }
        case Qt::FontRole: {
            if (!column.TitleBold)
                return {};
            QFont font;
            font.setBold(true);
            return font;
        }
        default:
            return {};
        }
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        if (IsFooter(index.row()))
            return Qt::NoItemFlags; // read-only, and passed over by the cursor
        Qt::ItemFlags f = QAbstractTableModel::flags(index);
        // Whether a cell can be edited is decided per column by the grid. The view opens no editor
        // on a cell without this flag, whatever triggers are set.
        if (!detached_ && index.isValid() && grid_.CanEditCell(index.column()))
            f |= Qt::ItemIsEditable;
        return f;
    }
    // An editor's text goes to the layer (set by the view).
    std::function<void(const QModelIndex&, const std::string&)> OnCommit;
    // The model stores no text. It passes the value to OnCommit and returns true to say that it
    // was handed on, not that the layer took it; the cell shows the new text once the grid itself
    // returns it.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        if (role != Qt::EditRole || !index.isValid() || detached_ || !OnCommit ||
            IsFooter(index.row()))
            return false;
        OnCommit(index, FromQ(value.toString()));
        return true;
    }

private:
    // The notice only asks the view for a refresh. The counts stay as they are until then, so many
    // changes in a row do not disturb a view that is painting.
    void DataSetChanged(data::DataSet&) override { changed_(); }
    void DataSetDestroyed(data::DataSet& ds) override {
        // The pointer is dropped without RemoveObserver, since the data set is already being
        // destroyed. The comparison keeps a notice from another data set from clearing the present
        // one.
        if (&ds == ds_)
            ds_ = nullptr;
        changed_();
    }

    ui::DBGrid& grid_;
    std::function<void()> changed_;
    data::DataSet* ds_ = nullptr;
    // The data rows the view was last told of, without the footer. With rows_ at 10 and a footer,
    // row 10 is the footer and rowCount gives 11.
    int rows_ = 0;
    bool footer_ = false;
    std::vector<ui::DBGridColumn> columns_;
    // Set once by Detach and never cleared; from then on grid_ must not be touched.
    bool detached_ = false;
};

// The check box of a check cell ticks on the press of the space bar: the view hands it the press
// that opened it, and its release must not tick it again.
class CheckCellEditor final : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        // Other keys keep their usual meaning; only the space bar is handled here.
        if (e->key() != Qt::Key_Space) {
            QCheckBox::keyPressEvent(e);
            return;
        }
        // A held space bar sends repeated presses; only the first one toggles, so the tick does
        // not flicker.
        if (!e->isAutoRepeat())
            toggle();
        // Accepting the event keeps it from travelling on to the table behind the editor.
        e->accept();
    }
    void keyReleaseEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Space)
            e->accept();
        else
            QCheckBox::keyReleaseEvent(e);
    }
};

// Cell editors by the layer's kind: a line edit (text, number), a date edit with its calendar,
// a check box, a pick list, or a line edit with a "…" button that the form answers.
class CellDelegate final : public QStyledItemDelegate {
public:
    // The button callback is called from the "…" button of a Lookup editor. The delegate itself
    // does not know what the form does with it.
    CellDelegate(ui::DBGrid& grid, std::function<void()> button, QObject* parent)
        : QStyledItemDelegate(parent), grid_(grid), button_(std::move(button)) {}
    // Null when no editor is open. The view asks this before it passes on keys and before it opens
    // an editor of its own.
    QWidget* Open() const { return open_; }

    // Qt calls this each time a cell starts editing and owns the widget it gets back. The kind is
    // asked per column at that moment, so a change in the grid applies to the next editor opened.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override {
        QWidget* editor = nullptr;
        switch (grid_.EditorOf(index.column())) {
        case ui::CellEditor::Date: {
            editor = new DateEditor(parent);
            break;
        }
        case ui::CellEditor::Check:
            editor = new CheckCellEditor(parent);
            // A check box leaves its background unpainted by default, and the box drawn by the
            // cell would show through beneath it.
            editor->setAutoFillBackground(true);
            break;
        case ui::CellEditor::PickList: {
            auto* e = new QComboBox(parent);
            // The user may type a value that is not in the list; whatever text stands in the box
            // is what gets committed.
            e->setEditable(true);
            std::vector<ui::DBGridColumn> shown = grid_.ShownColumns();
            // The columns are read fresh from the grid, so there may be fewer than the model still
            // shows; then the list simply stays empty.
            if (index.column() < static_cast<int>(shown.size()))
                for (const std::string& item : shown[static_cast<size_t>(index.column())].PickList)
                    e->addItem(ToQ(item));
            editor = e;
            break;
        }
        case ui::CellEditor::Lookup: {
            auto* e = new QLineEdit(parent);
            auto* b = new QToolButton(e);
            b->setText(QString::fromUtf8("…"));
            b->setCursor(Qt::ArrowCursor);
            // If the button took the focus, the line edit would lose it, and the delegate would
            // commit and close the editor before the click was handled.
            b->setFocusPolicy(Qt::NoFocus);
            b->setFixedWidth(20);
            // The margin equals the button's width, so long text ends before the button instead of
            // running under it.
            e->setTextMargins(0, 0, 20, 0);
            // The button sits at the right edge over the full height: in an editor 150 pixels wide
            // it starts at x = 130.
            auto place = [e, b] { b->setGeometry(e->width() - 20, 0, 20, e->height()); };
            QObject::connect(b, &QToolButton::clicked, e, [this] { button_(); });
            // The editor has no final size yet when it is created, so the button is placed on each
            // resize and when the editor is shown. The watch is a child of the editor and goes
            // with it.
            e->installEventFilter(new ResizeWatch(e, place));
            editor = e;
            break;
        }
        default:
            editor = new QLineEdit(parent);
            break;
        }
        // Remembered so that the view can finish the editor from outside. This method is const in
        // Qt's interface, hence the mutable field.
        open_ = editor;
        // Qt deletes a closed editor later, when another may already be open. The comparison keeps
        // the old one's end from clearing the pointer to the new one.
        QObject::connect(editor, &QObject::destroyed, this, [this, editor] {
            if (open_ == editor)
                open_ = nullptr;
        });
        return editor;
    }
    // A check cell's box covers the whole cell: the base places an editor beside the check box
    // the cell paints, where a narrow column leaves it no room.
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override {
        if (qobject_cast<QCheckBox*>(editor))
            editor->setGeometry(option.rect);
        else
            QStyledItemDelegate::updateEditorGeometry(editor, option, index);
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        // The text is asked for under EditRole, because a check cell returns nothing for display.
        const QString text = index.data(Qt::EditRole).toString();
        if (auto* d = qobject_cast<QDateEdit*>(editor)) {
            QDate date = QDate::fromString(text, QStringLiteral("dd.MM.yyyy"));
            // An empty cell, or a text that is not day.month.year, opens the editor on today's
            // date, as a date edit cannot be blank.
            if (!date.isValid()) {
                const core::DateParts today = core::DecodeDate(core::Date());
                date = QDate(today.year, today.month, today.day);
            }
            d->setDate(date);
        } else if (auto* c = qobject_cast<QCheckBox*>(editor)) {
            // Both spellings of true tick the box; any other text, an empty one included, leaves
            // it clear.
            c->setChecked(text == QStringLiteral("True") || text == QStringLiteral("1"));
        } else if (auto* cb = qobject_cast<QComboBox*>(editor)) {
            cb->setCurrentText(text);
        } else if (auto* e = qobject_cast<QLineEdit*>(editor)) {
            // An editor opened by typing already holds the typed character.
            if (e->text().isEmpty())
                e->setText(text);
        }
    }
    // The reverse of setEditorData, in the same text forms: dates as dd.MM.yyyy, a check box as
    // "1" or "0". The text goes to the model's setData, which passes it on to the layer.
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        QString text;
        if (auto* d = qobject_cast<QDateEdit*>(editor))
            text = d->date().toString(QStringLiteral("dd.MM.yyyy"));
        else if (auto* c = qobject_cast<QCheckBox*>(editor))
            text = c->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
        else if (auto* cb = qobject_cast<QComboBox*>(editor))
            text = cb->currentText();
        else if (auto* e = qobject_cast<QLineEdit*>(editor))
            text = e->text();
        model->setData(index, text, Qt::EditRole);
    }
    // Hands the open editor's text to the layer and closes it (or only closes it).
    void Finish(bool commit) {
        QWidget* editor = open_;
        if (!editor)
            return;
        // Cleared before the signals go out: committing can lead back into the view, and a second
        // Finish must then find no editor to close again.
        open_ = nullptr;
        // The commit has to come first, because closing discards the editor together with its
        // text. Without commit the typed text is lost on purpose.
        if (commit)
            emit commitData(editor);
        // NoHint keeps Qt from opening an editor in a neighbouring cell after this one closes.
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
    }

private:
    class ResizeWatch final : public QObject {
    public:
        ResizeWatch(QObject* parent, std::function<void()> f) : QObject(parent), f_(std::move(f)) {}
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Resize || e->type() == QEvent::Show)
                f_();
            // The filter only watches; returning false lets the editor handle the event as usual.
            return false;
        }

    private:
        std::function<void()> f_;
    };

    ui::DBGrid& grid_;
    std::function<void()> button_;
    mutable QWidget* open_ = nullptr;
};

// Connects a data-aware grid to a table view in both directions. Towards the screen, notices queue
// one refresh that updates the model and then the cursor. Towards the layer, each user action is
// packed into a function that holds a reference to the control and looks it up again when it runs,
// doing nothing if it is gone. syncing_ and fitting_ mark changes the view makes itself, so they
// are not sent back as the user's.
class DBGridView final : public ControlView {
public:
    // The order of the steps matters: the header is replaced before its signals are connected, and
    // the model is set before selectionModel() is used, since setModel gives the table a new
    // selection model.
    DBGridView(ui::DBGrid& grid, ViewHost& b, QWidget* parent) : ControlView(grid, b), grid_(grid) {
        q_ = NewTable(parent);
        header_ = new BandHeader(q_);
        q_->setHorizontalHeader(header_);
        SetWidget(q_);
        AddInnerWidget(q_->viewport());
        q_->verticalHeader()->hide();
        q_->setSelectionBehavior(QAbstractItemView::SelectRows);
        // The model is a child of the table, not of this view object, which is why the destructor
        // detaches it instead of deleting it.
        model_ = new DataSetModel(
            grid, [this] { RefreshSoon(); }, q_);
        q_->setModel(model_);
        delegate_ = new CellDelegate(
            grid,
            [this] {
                // The control is captured by reference object rather than through this view, so
                // the action can still tell whether the grid exists when it runs.
                ui::Ref<ui::Control> ref = alive_;
                Act([ref] {
                    if (auto* g = dynamic_cast<ui::DBGrid*>(ref.get()))
                        g->EditButtonClick();
                });
            },
            q_);
        q_->setItemDelegate(delegate_);
        model_->OnCommit = [this](const QModelIndex& index, const std::string& text) {
            // View rows count from 0 and records from 1: an edit in row 0 belongs to record 1.
            const int recNo = index.row() + 1;
            const int column = index.column();
            ui::Ref<ui::Control> ref = alive_;
            Act([ref, recNo, column, text] {
                auto* g = dynamic_cast<ui::DBGrid*>(ref.get());
                // If the grid has moved to another record by now, the text is dropped, so it
                // cannot end up in the wrong row.
                if (!g || g->Row() != recNo)
                    return;
                // UserSetText is given no column, so the edited column has to be the selected one
                // beforehand.
                g->SetSelectedIndex(column);
                g->UserSetText(text);
            });
        };
        QObject::connect(q_->selectionModel(), &QItemSelectionModel::currentChanged, Context(),
                         [this](const QModelIndex& current, const QModelIndex&) {
                             // Cursor moves made during a queued refresh come from the layer and
                             // must not be sent back to it. The footer has no record to go to.
                             if (syncing_ || !current.isValid() || model_->IsFooter(current.row()))
                                 return;
                             int recNo = current.row() + 1;
                             int column = current.column();
                             ui::Ref<ui::Control> ref = alive_;
                             Act([ref, recNo, column] {
                                 auto* g = dynamic_cast<ui::DBGrid*>(ref.get());
                                 if (!g)
                                     return;
                                 data::DataSet* ds = g->GetDataSet();
                                 // Moving sideways within a row neither posts nor moves the data
                                 // set; only the selected column changes.
                                 if (ds && ds->Active() && g->Row() != recNo) {
                                     // Leaving an edited row posts it; a refusal stays on it.
                                     if (!g->PostRow())
                                         return;
                                     // The record count is read after the post, which may have
                                     // changed it. If record 12 was chosen and only 11 are left,
                                     // the cursor goes to 11; with none left it does not move.
                                     if (ds->RecordCount() > 0)
                                         ds->SetRecNo(std::min(recNo, ds->RecordCount()));
                                 }
                                 g->SetSelectedIndex(column);
                             });
                         });
        // The titles: a click reaches the grid; a width the user drags is kept by the grid.
        QObject::connect(
            q_->horizontalHeader(), &QHeaderView::sectionClicked, Context(), [this](int column) {
                ui::Ref<ui::Control> ref = alive_;
                // The Ctrl key is read at the moment of the click, since it may be released before
                // the action runs.
                const ui::ShiftState shift =
                    (QGuiApplication::keyboardModifiers() & Qt::ControlModifier) ? ui::ssCtrl
                                                                                 : ui::ssNone;
                Act([ref, column, shift] {
                    if (auto* g = dynamic_cast<ui::DBGrid*>(ref.get()))
                        g->UserClickTitle(column, shift);
                });
            });
        QObject::connect(q_->horizontalHeader(), &QHeaderView::sectionResized, Context(),
                         [this](int column, int, int size) {
                             // Widths set while the view fits its columns are not the user's and
                             // must not overwrite the designed ones.
                             if (fitting_)
                                 return;
                             // The inverse of FitColumn's scaling: a column dragged to 150 pixels
                             // at a scale of 1.25 is stored as 120.
                             const int width = static_cast<int>(std::lround(size / DesignScale()));
                             ui::Ref<ui::Control> ref = alive_;
                             Act([ref, column, width] {
                                 if (auto* g = dynamic_cast<ui::DBGrid*>(ref.get()))
                                     g->UserSetColumnWidth(column, width);
                             });
                         });
        // Also fires when the user clicks the row that is already current, where the cursor signal
        // stays silent; a grid with multiple selection needs such clicks to add or remove rows.
        QObject::connect(q_, &QTableView::clicked, Context(), [this](const QModelIndex& index) {
            if (syncing_ || !index.isValid() || model_->IsFooter(index.row()))
                return;
            int recNo = index.row() + 1;
            // Shift and Ctrl are taken now and travel with the action, as the grid decides from
            // them how its selection changes.
            const Qt::KeyboardModifiers mods = QGuiApplication::keyboardModifiers();
            ui::ShiftState shift = ui::ssNone;
            if (mods & Qt::ShiftModifier)
                shift |= ui::ssShift;
            if (mods & Qt::ControlModifier)
                shift |= ui::ssCtrl;
            ui::Ref<ui::Control> ref = alive_;
            Act([ref, recNo, shift] {
                if (auto* g = dynamic_cast<ui::DBGrid*>(ref.get()))
                    g->UserSelectRow(recNo, shift);
            });
        });
        QObject::connect(q_, &QTableView::doubleClicked, Context(), [this](const QModelIndex&) {
            ui::Ref<ui::Control> ref = alive_;
            Act([ref] {
                if (ui::Control* c = ref.get())
                    c->DblClick();
            });
        });
        // Mouse moves over the rows reach the grid when it asks for them.
        q_->viewport()->setMouseTracking(true);
        // Moves are dropped at once unless the grid has a handler, so the frequent events cost
        // little. The coordinates are those of the viewport, so titles and row numbers are not
        // included in x and y. The filter is a child of the viewport and is deleted with it.
        q_->viewport()->installEventFilter(new MouseWatch(q_->viewport(), [this](QMouseEvent* e) {
            if (e->type() != QEvent::MouseMove || !grid_.OnMouseMove)
                return;
            const int x = static_cast<int>(e->position().x());
            const int y = static_cast<int>(e->position().y());
            const ui::ShiftState shift = ShiftStateOf(static_cast<int>(e->modifiers()));
            ui::Ref<ui::Control> ref = alive_;
            bridge_.Deliver(&grid_, [ref, shift, x, y] {
                if (auto* g = dynamic_cast<ui::DBGrid*>(ref.get()))
                    g->UserMouseMove(shift, x, y);
            });
        }));
    }
    // The table may still paint or hide after this object is gone; from here on its model no
    // longer reads the grid.
    ~DBGridView() override { model_->Detach(); }
    bool FillsWidth() const override { return true; }
    // The grid's keys act on the layer's row: an open editor hands over its text first (Esc
    // drops it).
    void BeforeKey(int key, ui::ShiftState) override {
        // Without an open editor there is no text to hand over, and the key goes on untouched.
        if (!delegate_->Open())
            return;
        switch (key) {
        case ui::VK_ESCAPE:
            delegate_->Finish(false);
            break;
        // These keys commit what was typed before the grid acts on them. Keys not listed, such as
        // letters, leave the editor open.
        case ui::VK_RETURN:
        case ui::VK_TAB:
        case ui::VK_UP:
        case ui::VK_DOWN:
        case ui::VK_INSERT:
        case ui::VK_DELETE:
        case ui::VK_F2:
            delegate_->Finish(true);
            break;
        default:
            break;
        }
    }

protected:
    void ApplyAll() override {
        // The selection behaviour is set before the refresh, because the refresh places the cursor
        // and selects either a cell or a whole row.
        ApplyEditing();
        Refresh();
    }
    void Apply(Property p) override {
        if (p == Property::ReadOnly)
            ApplyEditing();
        // These changes often come in groups, so they are gathered into one queued refresh instead
        // of being applied one by one.
        if (p == Property::Data || p == Property::Columns || p == Property::CurrentCell)
            RefreshSoon();
    }
    // Brings the view's cursor back to the grid's row, for instance when the user moved on but the
    // row could not be posted.
    void ResyncState() override { FollowCursor(); }

private:
    void RefreshSoon() {
        // A loop that changes a hundred records asks for a hundred refreshes and gets one.
        if (queued_)
            return;
        queued_ = true;
        bridge_.Later(Context(), [this] {
            // Cleared before the work starts, so a change that happens during the refresh queues
            // another one and is not lost.
            queued_ = false;
            // While this is set, the handlers for the cursor and for clicks ignore what the
            // refresh itself causes.
            syncing_ = true;
            Refresh();
            syncing_ = false;
        });
    }
    void Refresh() {
        // Visibility comes before the widths, since FitColumn makes room for titles only when the
        // header is shown.
        q_->horizontalHeader()->setVisible(grid_.ShowTitles());
        q_->verticalHeader()->setVisible(grid_.ShowRowNumbers());
        // Bands and widths are set again only after a reset. A plain change of data leaves the
        // columns alone.
        if (model_->Refresh()) {
            const auto& columns = model_->Columns();
            std::vector<QString> bands;
            for (const auto& c : columns)
                bands.push_back(ToQ(c.Band));
            // One entry per shown column, in the same order; a column without a band passes an
            // empty text.
            header_->SetBands(std::move(bands));
            // Each setColumnWidth emits sectionResized; the flag marks these as the view's own.
            fitting_ = true;
            for (size_t i = 0; i < columns.size(); ++i)
                FitColumn(q_, static_cast<int>(i), columns[i].Width);
            fitting_ = false;
        }
        // Comes after the model's refresh, because a reset has cleared the current cell and the
        // row may only exist now.
        FollowCursor();
        // F2 in the layer opens the editor of the current cell.
        if (grid_.Editing() && !delegate_->Open() && q_->currentIndex().isValid())
            q_->edit(q_->currentIndex());
    }
    // An editable grid selects cells and opens an editor on a double click, on typing and on
    // F2; a read-only one selects rows.
    void ApplyEditing() {
        if (grid_.ReadOnly()) {
            q_->setEditTriggers(QAbstractItemView::NoEditTriggers);
            q_->setSelectionBehavior(QAbstractItemView::SelectRows);
        } else {
            q_->setEditTriggers(QAbstractItemView::DoubleClicked |
                                QAbstractItemView::AnyKeyPressed |
                                QAbstractItemView::EditKeyPressed);
            q_->setSelectionBehavior(QAbstractItemView::SelectItems);
        }
    }
    // The current row of the view is the dataset's current row. A multi-select grid keeps its
    // selection itself: the view selects the grid's selected rows and leaves its own mouse
    // selection off (the clicks reach the grid with their keys held).
    void FollowCursor() {
        const bool multi = grid_.MultiSelect();
        const auto mode =
            multi ? QAbstractItemView::NoSelection : QAbstractItemView::SingleSelection;
        if (q_->selectionMode() != mode)
            q_->setSelectionMode(mode);
        // The grid counts rows from 1, so Row() 1 is view row 0. A Row() of 0 gives -1, which
        // means no current row and is handled below.
        int row = grid_.Row() - 1;
        // The inner max keeps the upper bound from falling below 0, which std::clamp requires.
        // With five columns a selected index of 7 becomes 4; with no columns the result is 0.
        int column = std::clamp(grid_.SelectedIndex(), 0,
                                std::max(0, model_->columnCount(QModelIndex()) - 1));
        // With no matching row, the old cursor and selection are removed instead of staying on a
        // row that is no longer current.
        if (row < 0 || row >= model_->rowCount(QModelIndex())) {
            q_->selectionModel()->clearCurrentIndex();
            q_->selectionModel()->clearSelection();
            return;
        }
        QModelIndex index = model_->index(row, column);
        if (multi) {
            // NoUpdate moves the cursor without touching the selected rows, which FollowSelection
            // sets by itself.
            if (q_->selectionModel()->currentIndex() != index)
                q_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
            FollowSelection();
        } else if (q_->selectionModel()->currentIndex() != index) {
            // Set only when it differs, so a refresh does not signal a move that never took place.
            // A read-only grid highlights the whole row, an editable one just the cell.
            q_->selectionModel()->setCurrentIndex(index, grid_.ReadOnly()
                                                             ? QItemSelectionModel::ClearAndSelect |
                                                                   QItemSelectionModel::Rows
                                                             : QItemSelectionModel::ClearAndSelect);
        }
        // Runs even if the cursor did not change, so the current row comes back into sight after
        // each refresh.
        q_->scrollTo(index);
    }
    // The selected rows of the view are the grid's selected rows.
    void FollowSelection() {
        const int columns = model_->columnCount(QModelIndex());
        QItemSelection wanted;
        // With no columns there is no valid index to build a range from, so the wanted selection
        // stays empty.
        for (int r = 0; r < grid_.RowCount() && columns > 0; ++r)
            if (grid_.RowSelected(r))
                wanted.select(model_->index(r, 0), model_->index(r, columns - 1));
        QItemSelectionModel* sm = q_->selectionModel();
        bool same = true;
        // Each view row is compared with the wanted state and the loop ends at the first
        // difference. The selection is replaced as a whole, and only when needed, which avoids
        // repaints and signals.
        for (int r = 0; r < model_->rowCount(QModelIndex()) && same; ++r)
            same = sm->isRowSelected(r, QModelIndex()) == wanted.contains(model_->index(r, 0));
        if (!same)
            sm->select(wanted, QItemSelectionModel::ClearAndSelect);
    }

    ui::DBGrid& grid_;
    // The table, model, header and delegate are Qt objects tied to the table; these are plain
    // pointers to them, and this class does not delete them.
    QTableView* q_ = nullptr;
    DataSetModel* model_ = nullptr;
    BandHeader* header_ = nullptr;
    CellDelegate* delegate_ = nullptr;
    // True from the first request for a refresh until that refresh starts.
    bool queued_ = false;
    bool fitting_ = false; // the view sets the widths itself
};

// The cells outside the fixed rows and columns; the fixed ones are the headers.
class StringGridModel final : public QAbstractTableModel {
public:
    // Holds the grid by reference; the counts stay 0 until the first Refresh.
    StringGridModel(ui::StringGrid& grid, QObject* parent)
        : QAbstractTableModel(parent), grid_(grid) {}
    // Called by the view's destructor. There is no observer to remove here, so it is enough to
    // stop reading the grid.
    void Detach() { detached_ = true; }

    bool Refresh() {
        // The model holds only the free cells: ten rows with one fixed row give nine model rows.
        int rows = grid_.RowCount() - grid_.FixedRows();
        int cols = grid_.ColCount() - grid_.FixedCols();
        // The fixed counts are compared as well: going from 10 rows with 1 fixed to 11 with 2
        // still leaves 9 rows, but each model row now stands for another grid row.
        if (rows != rows_ || cols != cols_ || fixedRows_ != grid_.FixedRows() ||
            fixedCols_ != grid_.FixedCols()) {
            beginResetModel();
            rows_ = rows;
            cols_ = cols;
            fixedRows_ = grid_.FixedRows();
            fixedCols_ = grid_.FixedCols();
            endResetModel();
            return true;
        }
        if (rows_ > 0 && cols_ > 0)
            emit dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1), {Qt::DisplayRole});
        // The fixed cells are shown as header texts, which dataChanged does not cover, so both
        // headers are told separately. The tests avoid a last section of -1.
        if (cols_ > 0)
            emit headerDataChanged(Qt::Horizontal, 0, cols_ - 1);
        if (rows_ > 0)
            emit headerDataChanged(Qt::Vertical, 0, rows_ - 1);
        return false;
    }

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : cols_;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || detached_)
            return {};
        // Model cells are shifted by the fixed lines: with one fixed row and one fixed column, the
        // model's first cell is grid cell (1, 1). Note that Cells takes the column first.
        const int col = index.column() + fixedCols_, row = index.row() + fixedRows_;
        if (role == Qt::DisplayRole)
            return ToQ(grid_.Cells(col, row));
        if (role == Qt::BackgroundRole) {
            // The colour belongs to the whole row. A row without one returns nothing and keeps the
            // view's background.
            const auto color = grid_.RowColor(row);
            return color ? QVariant(QBrush(ToQColor(*color))) : QVariant();
        }
        // A rich cell shows in the look of its first run and its alignment.
        auto* rich = dynamic_cast<const ui::RichGrid*>(&grid_);
        // Null for a plain string grid, which therefore gives no font, text colour or alignment of
        // its own.
        const ui::RichText* text = rich ? rich->Rich(col, row) : nullptr;
        if (!text || text->Runs.empty())
            return {};
        const ui::TextRun& run = text->Runs.front();
        if (role == Qt::FontRole) {
            QFont font;
            // A family or size that the run leaves open is not set, so the view's font supplies
            // it.
            if (!run.Font.empty())
                font.setFamily(ToQ(run.Font));
            if (run.Size > 0)
                font.setPointSize(run.Size);
            font.setBold(run.Bold);
            font.setItalic(run.Italic);
            font.setUnderline(run.Underline);
            return font;
        }
        if (role == Qt::ForegroundRole && !run.Color.empty())
            return QColor(ToQ(run.Color));
        if (role == Qt::TextAlignmentRole)
            return static_cast<int>((text->Align == ui::TextAlignment::Center  ? Qt::AlignHCenter
                                     : text->Align == ui::TextAlignment::Right ? Qt::AlignRight
                                                                               : Qt::AlignLeft) |
                                    Qt::AlignVCenter);
        return {};
    }
    // An editable rich grid's cells take the user's text through the layer's edit.
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        Qt::ItemFlags f = QAbstractTableModel::flags(index);
        auto* rich = dynamic_cast<const ui::RichGrid*>(&grid_);
        // Cells of a plain string grid never get this flag and so cannot be edited in place.
        if (rich != nullptr && rich->Editable() && !detached_)
            f |= Qt::ItemIsEditable;
        return f;
    }
    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        auto* rich = dynamic_cast<ui::RichGrid*>(&grid_);
        if (role != Qt::EditRole || rich == nullptr || detached_ || !index.isValid())
            return false;
        // The layer decides whether the edit is taken, and its answer is returned to Qt. The
        // indexes are shifted back to grid cells, fixed lines included.
        return rich->UserEditCell(index.column() + fixedCols_, index.row() + fixedRows_,
                                  FromQ(value.toString()));
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole || detached_)
            return {};
        QStringList parts;
        // Several fixed lines share one header: two fixed rows holding "Price" and "net" give a
        // title of two lines, while fixed columns are joined with a space on one line. Without
        // fixed lines the text is empty.
        if (orientation == Qt::Horizontal)
            for (int r = 0; r < fixedRows_; ++r)
                parts << ToQ(grid_.Cells(section + fixedCols_, r));
        else
            for (int c = 0; c < fixedCols_; ++c)
                parts << ToQ(grid_.Cells(c, section + fixedRows_));
        return parts.join(orientation == Qt::Horizontal ? QLatin1Char('\n') : QLatin1Char(' '));
    }

private:
    ui::StringGrid& grid_;
    // The free cells and fixed lines as the view was last told. They change only inside a reset.
    int rows_ = 0, cols_ = 0, fixedRows_ = 0, fixedCols_ = 0;
    bool detached_ = false;
};

// The cell borders a rich grid gives (1 bottom, 2 right, 4 left, 8 top), drawn in black over
// the cell.
class CellBorderDelegate final : public QStyledItemDelegate {
public:
    // The border bits are asked for at each paint and not stored, so a changed border appears with
    // the next repaint.
    CellBorderDelegate(std::function<int(const QModelIndex&)> bits, QObject* parent)
        : QStyledItemDelegate(parent), bits_(std::move(bits)) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // The normal cell is painted first; otherwise its background or selection would cover the
        // lines.
        QStyledItemDelegate::paint(painter, option, index);
        const int bits = bits_(index);
        if (bits == 0)
            return;
        const QRect r = option.rect;
        // The view uses the same painter for the following cells, so the pen is put back
        // afterwards.
        painter->save();
        painter->setPen(QPen(Qt::black, 1));
        // The bits add up and are tested one by one: a value of 5 draws the bottom and the left
        // line.
        if (bits & 1)
            painter->drawLine(r.bottomLeft(), r.bottomRight());
        if (bits & 2)
            painter->drawLine(r.topRight(), r.bottomRight());
        if (bits & 4)
            painter->drawLine(r.topLeft(), r.bottomLeft());
        if (bits & 8)
            painter->drawLine(r.topLeft(), r.topRight());
        painter->restore();
    }

private:
    std::function<int(const QModelIndex&)> bits_;
};

// Shows a plain or a rich string grid. The fixed lines appear as headers, so positions are shifted
// by the fixed counts whenever they cross between view and grid. Changes in the layer arrive
// through queued refreshes, and user actions go back as functions that look the control up again
// when they run. sizing_ and syncing_ keep the view's own changes from returning to the grid.
class StringGridView final : public ControlView {
public:
    StringGridView(ui::StringGrid& grid, ViewHost& b, QWidget* parent)
        : ControlView(grid, b), grid_(grid) {
        q_ = NewTable(parent);
        SetWidget(q_);
        AddInnerWidget(q_->viewport());
        q_->setSelectionBehavior(QAbstractItemView::SelectItems);
        model_ = new StringGridModel(grid, q_);
        q_->setModel(model_);
        // Edit triggers, size tracking and cell borders are for a rich grid only. A plain one
        // keeps the table without editors, as NewTable made it.
        if (dynamic_cast<ui::RichGrid*>(&grid) != nullptr) {
            // Only the cells of an editable grid open an editor.
            q_->setEditTriggers(QAbstractItemView::DoubleClicked |
                                QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::AnyKeyPressed);
            FollowSizes();
            q_->setItemDelegate(new CellBorderDelegate(
                [this](const QModelIndex& index) {
                    // Painting may still happen when the control is gone, so the grid is looked up
                    // each time; without it the cell gets no borders.
                    auto* g = dynamic_cast<ui::RichGrid*>(alive_.get());
                    return g ? g->CellBorder(index.column() + g->FixedCols(),
                                             index.row() + g->FixedRows())
                             : 0;
                },
                q_));
        }
        QObject::connect(q_->selectionModel(), &QItemSelectionModel::currentChanged, Context(),
                         [this](const QModelIndex& current, const QModelIndex&) {
                             // A cursor placed by a queued refresh already comes from the grid and
                             // is not reported back.
                             if (syncing_ || !current.isValid())
                                 return;
                             int col = current.column() + grid_.FixedCols();
                             int row = current.row() + grid_.FixedRows();
                             ui::Ref<ui::Control> ref = alive_;
                             Act([ref, col, row] {
                                 auto* g = dynamic_cast<ui::StringGrid*>(ref.get());
                                 // The grid may have shrunk between the move and this action, so
                                 // the position is tested against its present size.
                                 if (g && col < g->ColCount() && row < g->RowCount()) {
                                     g->SetCol(col);
                                     g->SetRow(row);
                                 }
                             });
                         });
        QObject::connect(q_, &QTableView::clicked, Context(), [this](const QModelIndex& index) {
            if (syncing_ || !index.isValid())
                return;
            int col = index.column() + grid_.FixedCols();
            int row = index.row() + grid_.FixedRows();
            // A rich grid takes the rectangle the mouse spanned.
            int col2 = col, row2 = row;
            // Starts with the clicked cell and widens to take in each selected one, so (col, row)
            // is the top left corner and (col2, row2) the bottom right. If only the clicked cell
            // is selected, both corners are the same.
            for (const QModelIndex& i : q_->selectionModel()->selectedIndexes()) {
                col2 = std::max(col2, i.column() + grid_.FixedCols());
                row2 = std::max(row2, i.row() + grid_.FixedRows());
                col = std::min(col, i.column() + grid_.FixedCols());
                row = std::min(row, i.row() + grid_.FixedRows());
            }
            ui::Ref<ui::Control> ref = alive_;
            Act([ref, col, row, col2, row2] {
                auto* g = dynamic_cast<ui::StringGrid*>(ref.get());
                // Testing the bottom right corner is enough, as the other one is never greater.
                if (!g || col2 >= g->ColCount() || row2 >= g->RowCount())
                    return;
                // A plain grid has no block selection and gets only the top left cell.
                if (auto* rich = dynamic_cast<ui::RichGrid*>(g))
                    rich->UserSelect(col, row, col2, row2);
                else
                    g->UserSelectCell(col, row);
            });
        });
        QObject::connect(q_, &QTableView::doubleClicked, Context(), [this](const QModelIndex&) {
            ui::Ref<ui::Control> ref = alive_;
            Act([ref] {
                if (ui::Control* c = ref.get())
                    c->DblClick();
            });
        });
    }
    // The model is a child of the table and may be asked again after this view is gone; from here
    // on it answers with nothing.
    ~StringGridView() override { model_->Detach(); }
    // Sizes changed by mouse go back to a rich grid.
    void FollowSizes() {
        // One handler serves both headers, and cols tells them apart. Sizes that the view sets
        // itself are skipped, or each refresh would write them back to the grid.
        auto send = [this](bool cols, int section, int size) {
            if (sizing_ || syncing_)
                return;
            // Header sections leave out the fixed lines: section 2 with one fixed column is grid
            // column 3.
            const int line = section + (cols ? grid_.FixedCols() : grid_.FixedRows());
            ui::Ref<ui::Control> ref = alive_;
            Act([ref, cols, line, size] {
                auto* g = dynamic_cast<ui::RichGrid*>(ref.get());
                // Tested when the action runs, since the grid may have changed by then. The size
                // is passed on in pixels without scaling, just as ShowRich applies it.
                if (g == nullptr || !g->Sizable())
                    return;
                if (cols && line < g->ColCount())
                    g->SetColWidth(line, size);
                else if (!cols && line < g->RowCount())
                    g->SetRowHeight(line, size);
            });
        };
        QObject::connect(q_->horizontalHeader(), &QHeaderView::sectionResized, Context(),
                         [send](int i, int, int size) { send(true, i, size); });
        QObject::connect(q_->verticalHeader(), &QHeaderView::sectionResized, Context(),
                         [send](int i, int, int size) { send(false, i, size); });
        q_->viewport()->setMouseTracking(true);
        // A move is passed on only while the grid has a handler for it. The position is relative
        // to the viewport, so the headers that show the fixed lines are not part of it.
        q_->viewport()->installEventFilter(new MouseWatch(q_->viewport(), [this](QMouseEvent* e) {
            auto* rich = dynamic_cast<ui::RichGrid*>(&grid_);
            if (e->type() != QEvent::MouseMove || rich == nullptr || !rich->OnMouseMove)
                return;
            const int x = static_cast<int>(e->position().x());
            const int y = static_cast<int>(e->position().y());
            const ui::ShiftState shift = ShiftStateOf(static_cast<int>(e->modifiers()));
            ui::Ref<ui::Control> ref = alive_;
            bridge_.Deliver(&grid_, [ref, shift, x, y] {
                if (auto* g = dynamic_cast<ui::RichGrid*>(ref.get()))
                    g->UserMouseMove(shift, x, y);
            });
        }));
    }
    bool FillsWidth() const override { return true; }

protected:
    void ApplyAll() override { Refresh(); }
    void Apply(Property p) override {
        // Changes of contents, shape or cursor are gathered into one refresh; other properties
        // need nothing from this view.
        if (p == Property::Grid || p == Property::Cells || p == Property::Columns ||
            p == Property::CurrentCell)
            RefreshSoon();
    }
    // Puts the view's cursor back on the grid's current cell without refreshing the contents.
    void ResyncState() override { FollowCurrent(); }

private:
    void RefreshSoon() {
        // Further requests are covered by the refresh that is already waiting.
        if (queued_)
            return;
        queued_ = true;
        bridge_.Later(Context(), [this] {
            // Cleared first, so that a change made during the refresh can queue the next one.
            queued_ = false;
            syncing_ = true;
            Refresh();
            syncing_ = false;
        });
    }
    void Refresh() {
        // The model comes first, because widths, spans and the cursor below refer to rows and
        // columns the view must already know.
        model_->Refresh();
        // A header is shown only when there are fixed lines to fill it.
        q_->horizontalHeader()->setVisible(grid_.FixedRows() > 0);
        q_->verticalHeader()->setVisible(grid_.FixedCols() > 0);
        // A rich grid has a size for each line, while a plain one uses the same default width for
        // every column, scaled and widened for its titles by FitColumn.
        if (auto* rich = dynamic_cast<ui::RichGrid*>(&grid_))
            ShowRich(*rich);
        else
            for (int i = 0; i < model_->columnCount(QModelIndex()); ++i)
                FitColumn(q_, i, grid_.DefaultColWidth());
        FollowCurrent();
    }
    // Sizes and merged blocks of a rich grid; the fixed lines are the headers.
    void ShowRich(const ui::RichGrid& g) {
        // Held through all the size changes below, so that FollowSizes does not take them for the
        // user's dragging.
        sizing_ = true;
        const int fc = g.FixedCols(), fr = g.FixedRows();
        // Spans of an earlier state would otherwise remain where cells are no longer merged.
        q_->clearSpans();
        for (int c = fc; c < g.ColCount(); ++c) {
            // Only the free columns exist in the view, so grid column c is view column c - fc.
            q_->setColumnWidth(c - fc, g.ColWidth(c));
            // The span values count the extra cells beyond the first: 2 across and 0 down gives a
            // block of one row and three columns. Only the base cell of a block sets it, and
            // setSpan takes rows before columns.
            for (int r = fr; r < g.RowCount(); ++r)
                if (g.IsMergedBase(c, r))
                    q_->setSpan(r - fr, c - fc, g.CellSpanY(c, r) + 1, g.CellSpanX(c, r) + 1);
        }
        for (int r = fr; r < g.RowCount(); ++r)
            q_->setRowHeight(r - fr, g.RowHeight(r));
        // Fixed stops the user from dragging the lines, but the widths and heights set by code
        // still apply.
        const auto mode = g.Sizable() ? QHeaderView::Interactive : QHeaderView::Fixed;
        q_->horizontalHeader()->setSectionResizeMode(mode);
        q_->verticalHeader()->setSectionResizeMode(mode);
        sizing_ = false;
        // The fixed columns share one row header, whose width is taken from grid column 0.
        if (fc > 0)
            q_->verticalHeader()->setFixedWidth(g.ColWidth(0));
    }
    void FollowCurrent() {
        int row = grid_.Row() - grid_.FixedRows();
        int col = grid_.Col() - grid_.FixedCols();
        // A current cell inside the fixed lines has no place in the view: Row() 0 with one fixed
        // row gives -1. The view's cursor then stays where it is.
        if (row < 0 || col < 0 || row >= model_->rowCount(QModelIndex()) ||
            col >= model_->columnCount(QModelIndex()))
            return;
        QModelIndex index = model_->index(row, col);
        // Nothing is set when the cell is already current, so an existing selection is not reduced
        // to a single cell by a refresh.
        if (q_->selectionModel()->currentIndex() != index)
            q_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    }

    ui::StringGrid& grid_;
    QTableView* q_ = nullptr;
    StringGridModel* model_ = nullptr;
    bool queued_ = false;
    // True while ShowRich sets sizes; FollowSizes ignores the header signals during that time.
    bool sizing_ = false;
};

} // namespace

// The view classes are local to this file, so other code creates them through these two functions
// and sees only the ControlView interface.
std::unique_ptr<ControlView> CreateDBGridView(ui::DBGrid& grid, ViewHost& bridge, QWidget* parent) {
    return std::make_unique<DBGridView>(grid, bridge, parent);
}

// Serves plain and rich grids alike: the view finds out by itself whether the grid is a RichGrid.
std::unique_ptr<ControlView> CreateStringGridView(ui::StringGrid& grid, ViewHost& bridge,
                                                  QWidget* parent) {
    return std::make_unique<StringGridView>(grid, bridge, parent);
}

} // namespace qtfe
