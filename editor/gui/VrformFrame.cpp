/*
 * Builds the window of one document as a vertical splitter holding two horizontal splitters, each
 * with two panes made by the view factory. All four panes exist from the start; splitting only
 * changes which of them have size. Dragging a bar in one row copies that row's sizes to the other
 * row, so the columns stay aligned. The frame watches the panes' focus-in events to track the
 * active pane and emits viewActivated when it changes. It starts as a single pane, and each pane
 * gets OnInitialUpdate only after the layout is complete.
 */
#include "editor/gui/VrformFrame.h"

#include "editor/VrformDoc.h"
#include "editor/gui/ScalableView.h"

#include <QEvent>
#include <QSplitter>
#include <QVBoxLayout>

namespace vrn {

namespace {

// Because the splitters allow collapsing, a pane dragged below this minimum still collapses to
// zero.
constexpr int kMinimumPane = 10;
// Identifier of the splitter window as the framework numbers it.
constexpr int kSplitterId = 59648;

// A pane is open when its splitter gives it a positive size; a missing index reads as 0.
bool Open(const QSplitter* splitter, int index) { return splitter->sizes().value(index) > 0; }

void SplitEvenly(QSplitter* splitter, int parts, int total)
{
    // Two parts split the total with the odd pixel going to the second part, so 101 becomes 50 and
    // 51. Any other count gives everything to the first part and collapses the second.
    splitter->setSizes(parts == 2 ? QList<int>{total / 2, total - total / 2} : QList<int>{total, 0});
}

}  // namespace

CVrformFrame::CVrformFrame(std::unique_ptr<CVrformDoc> document, const ViewFactory& makeView,
                           int currentTool, QWidget* parent)
    : QWidget(parent), document_(std::move(document))
{
    rows_ = new QSplitter(Qt::Vertical);
    rows_->setObjectName(QStringLiteral("splitter%1").arg(kSplitterId));
    for (int row = 0; row < 2; ++row) {
        QSplitter* columns = new QSplitter(Qt::Horizontal);
        rowSplitters_[static_cast<std::size_t>(row)] = columns;
        for (int column = 0; column < 2; ++column) {
            CScalableView* view = makeView(*document_, columns);
            view->setMinimumSize(kMinimumPane, kMinimumPane);
            // Focus-in events of each pane pass through eventFilter so the frame can track the
            // active pane.
            view->installEventFilter(this);
            columns->addWidget(view);
            views_[static_cast<std::size_t>(row * 2 + column)] = view;
        }
        columns->setChildrenCollapsible(true);
        rows_->addWidget(columns);
    }
    rows_->setChildrenCollapsible(true);
    // The columns of both rows move together.
    for (int row = 0; row < 2; ++row) {
        QSplitter* self = rowSplitters_[static_cast<std::size_t>(row)];
        QSplitter* other = rowSplitters_[static_cast<std::size_t>(1 - row)];
        // Only user drags emit splitterMoved, and setSizes does not, so the copy to the other row
        // never echoes back.
        connect(self, &QSplitter::splitterMoved, other, [self, other] { other->setSizes(self->sizes()); });
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(rows_);
    // The first pane is active before any pane has had focus.
    active_ = views_[0];
    // The frame starts with one pane: the second row and the second column are both collapsed.
    Split(1, 1);
    for (CScalableView* view : views_)
        view->OnInitialUpdate(currentTool);
}

CVrformFrame::~CVrformFrame()
{
    // The views go before the document they show.
    delete rows_;
    rows_ = nullptr;
}

void CVrformFrame::Split(int rows, int columns)
{
    // A splitter that has no size yet, before it is shown, is treated as 2 pixels, so a two-way
    // split still gives each part 1.
    SplitEvenly(rows_, rows, std::max(rows_->height(), 2));
    for (QSplitter* row : rowSplitters_)
        SplitEvenly(row, columns, std::max(row->width(), 2));
}

int CVrformFrame::rowCount() const { return Open(rows_, 1) ? 2 : 1; }

// Only the first row is checked, because Split and the splitterMoved link keep both rows in step.
int CVrformFrame::columnCount() const { return Open(rowSplitters_[0], 1) ? 2 : 1; }

void CVrformFrame::UpdateAllViews(int hint, CObElement* object)
{
    // Collapsed panes are told as well, so they are up to date when reopened.
    for (CScalableView* view : views_)
        view->OnUpdate(hint, object);
}

bool CVrformFrame::eventFilter(QObject* watched, QEvent* event)
{
    // A pane that takes focus while already active emits nothing. The event is passed on unchanged
    // either way.
    if (event->type() == QEvent::FocusIn)
        for (CScalableView* view : views_)
            if (view == watched && active_ != view) {
                active_ = view;
                emit viewActivated(view);
            }
    return QWidget::eventFilter(watched, event);
}

}  // namespace vrn
