#pragma once
// CVrformFrame: the window of one document. It owns the document and shows it in up to
// 2 x 2 panes: drag a splitter bar out of the right or bottom edge to split, back into the
// edge to join; columns stay aligned across rows. Every pane is a view made by the
// template's view factory (the editing view, or the plain one).

#include "editor/EditorCommands.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QSplitter;

namespace vrn {

class CScalableView;
class CVrformDoc;

using ViewFactory = std::function<CScalableView*(CVrformDoc& document, QWidget* parent)>;

class CVrformFrame : public QWidget, public CommandTarget {
    Q_OBJECT
public:
    // Every pane starts with `currentTool`, the main frame's drawing tool.
    CVrformFrame(std::unique_ptr<CVrformDoc> document, const ViewFactory& makeView, int currentTool,
                 QWidget* parent = nullptr);
    ~CVrformFrame() override;

    CVrformDoc& document() const { return *document_; }
    // The four panes, row by row; a collapsed pane has no size.
    const std::array<CScalableView*, 4>& views() const { return views_; }
    // The pane that had the focus last (the first one at the start).
    CScalableView* activeView() const { return active_; }

    // Splits into `rows` x `columns` (1 or 2 each) panes of equal size.
    void Split(int rows, int columns);
    int rowCount() const;
    int columnCount() const;

    void UpdateAllViews(int hint, class CObElement* object);

signals:
    void viewActivated(CScalableView* view);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<CVrformDoc> document_;
    QSplitter* rows_ = nullptr;
    std::array<QSplitter*, 2> rowSplitters_{};
    std::array<CScalableView*, 4> views_{};
    CScalableView* active_ = nullptr;
};

}  // namespace vrn
