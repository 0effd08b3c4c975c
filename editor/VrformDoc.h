#pragma once
// CVrformDoc: one open logo. It owns the drawing objects (front-most first), the selection
// (most recently selected first), the one-step undo stores, the attributes new objects start
// with, the grid and the zoom; it creates objects, reads and writes the logo file and carries
// the document's commands. What needs a window - the views, the status bar, the dialogs, the
// file dialog - it reaches through its DocumentHost, so all of it runs without one.

#include "editor/EditorCommands.h"
#include "editor/EditorSettings.h"
#include "editor/PlacementArea.h"
#include "editor/DialogRules.h"
#include "editor/TextPropertyRules.h"
#include "imaging/Bitmap.h"
#include "logo/LogoFileIo.h"
#include "logo/ObElement.h"

#include <QSize>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace vrn {

class CVrformDoc;


// What the document asks of the windows that show it. The defaults do nothing and refuse
// every question, as a document without windows must.
class DocumentHost {
public:
    virtual ~DocumentHost() = default;
    // Tells every view of `document` (0 / 2 repaint, 0x01 object, 0x04 zoom, 0x08 size ...).
    virtual void UpdateAllViews(CVrformDoc& document, int hint, CObElement* object);
    // The status bar's size and zoom panes.
    virtual void UpdateStatus(int width, int height, int zoomPercent);
    // "Setting LogoSize"; a side of 0 is proposed as 512 x 341.
    virtual bool AskLogoSize(int& width, int& height);
    virtual bool AskGrid(GridAttributes& grid, int logoWidth, int logoHeight);
    virtual bool AskTextProperty(TextPropertyValues& values, int screenDpi);
    virtual bool AskImageProperty(ImagePropertyValues& values);
    // The save dialog, proposing `path`; true with the chosen path.
    virtual bool AskSavePath(QString& path);
    // Every open document repaints (the grid setting changed).
    virtual void RepaintAllDocuments();
    // A file was saved or opened under `path` (the recent-file list).
    virtual void FileUsed(const QString& path);
    // Dots per inch of the screen.
    virtual QSize ScreenResolution();
};

// The size the command line asked for, taken by the next new document.
void SetPendingLogoSize(int width, int height);
std::optional<QSize> TakePendingLogoSize();

// "Logo.QLF" for "Logo Document1": the title's first 8 characters, cut before the first of
// " #%;/.\", and ".QLF".
QString ProposedFileName(const QString& title);

// What HandleCursor found: a handle of the single selected object and the resize cursor that
// goes with it (17 diagonal \, 18 diagonal /, 19 horizontal, 20 vertical), or none.
struct HandleHit {
    int handle = HANDLE_NONE;
    int cursor = 0;  // 0: the caller's default cursor
};

class CVrformDoc : public CommandTarget {
public:
    CVrformDoc(EditorSettings& settings, DocumentHost* host = nullptr);
    ~CVrformDoc() override;
    CVrformDoc(const CVrformDoc&) = delete;
    CVrformDoc& operator=(const CVrformDoc&) = delete;

    // The framework's part: path, title, modified flag.
    const QString& pathName() const { return pathName_; }
    const QString& title() const { return title_; }
    void SetTitle(const QString& title) { title_ = title; }
    bool IsModified() const { return modified_; }
    void SetModifiedFlag(bool modified = true) { modified_ = modified; }
    DocumentHost& host() { return *host_; }
    EditorSettings& settings() { return settings_; }

    // New: the pending size or the Logo Size dialog; false (no document) on cancel.
    bool OnNewDocument();
    // Open: false, with its messages shown, when the file could not be read.
    bool OnOpenDocument(const QString& path);
    // Save (`path` the current one) or Save As (empty); false when cancelled or failed.
    bool DoSave(const QString& path);
    // Before closing: asks "Do you want to save the change to ...?" for a modified document.
    // False keeps the document open.
    bool SaveModified();
    // Releases every object, the selection and both undo stores.
    void DeleteContents();

    void InitDocument();
    void ResetHeader();
    void LoadGridSettings();
    void SaveGridSettings();

    // Objects. CreateObject makes one without putting it in a list; AddObject puts it in front
    // of all objects and marks the document modified. None for another type.
    std::unique_ptr<CObElement> CreateObject(int type, std::int32_t x1, std::int32_t y1,
                                             std::int32_t x2, std::int32_t y2);
    std::unique_ptr<CObElement> Duplicate(int type, const CObElement* source,
                                          std::span<const std::uint8_t> entry = {},
                                          std::uint32_t* cursor = nullptr);
    CObElement* AddObject(int type, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
    static int ObjectType(const CObElement* object);
    int IndexOf(const CObElement* object) const;
    void SetObjectProperty(CObElement* object, int code, std::int64_t value);
    void SetObjectProperty(CObElement* object, int code, std::span<const std::uint8_t> value);
    std::uint32_t SectionLength(int type) const;
    // Font heights: points <-> dots at the screen's vertical resolution (the width becomes 0).
    std::int32_t HeightInDots(std::int32_t points) const;
    std::int32_t HeightInPoints(std::int32_t dots) const;
    HandleHit HandleCursor(const DrawDevice& device, std::int32_t x, std::int32_t y) const;
    // The area the Coordinates dialog lets a point into, for the view's tool.
    LogoRect PositionLimits(int tool) const;
    QSize LogoSize() const { return QSize(logoWidth_, logoHeight_); }
    int ZoomPercent() const;

    // Clamp and snap of a point into the page or the placement area.
    int ClampPoint(LogoPoint& point, int mode) const;
    AxisLimits XLimits() const;
    AxisLimits YLimits() const;

    // The lists: objects front-most first; selection most recent first; the undo stores.
    LogoObjectList& objects() { return objects_; }
    const LogoObjectList& objects() const { return objects_; }
    std::vector<CObElement*>& selection() { return selection_; }
    const std::vector<CObElement*>& selection() const { return selection_; }
    LogoObjectList& changedStore() { return changedStore_; }
    LogoObjectList& removedStore() { return removedStore_; }
    // Empties both undo stores (every step that fills one does this first).
    void ClearUndo();
    bool selectionShown() const { return selectionShown_; }
    void SetSelectionShown(bool shown) { selectionShown_ = shown; }

    const LogoHeader& header() const { return header_; }
    GridAttributes grid() const;
    bool displayGrid() const { return displayGrid_; }
    bool snapToGrid() const { return snapToGrid_; }
    int zoomIndex() const { return zoomIndex_; }
    const ElementRecord& elementTemplate() const { return elementTemplate_; }
    std::uint16_t defaultImageMode() const { return defaultImageMode_; }
    void SetDefaultImageMode(std::uint16_t mode) { defaultImageMode_ = mode; }
    std::uint16_t defaultTextMode() const { return defaultTextMode_; }
    std::uint8_t defaultTextFill() const { return defaultTextFill_; }
    QSize screenResolution() const { return resolution_; }

    // Commands (also reachable by number through Execute).
    void OnLogoSize();
    void OnGridSettings();
    void OnDisplayGrids();
    void OnSnapToGrid();
    // The font and colours of the selected texts, or the defaults of new ones.
    void OnTextProperty();
    // The drawing mode (and "Fit to sheet") of the selected images, or the default.
    void OnImageProperty();
    // The undo step before a change of the selected objects: the changed store gets a copy of
    // each, linked to it and numbered with its place in the objects list.
    void SnapshotSelection();
    // Index + step; outside 0..5 nothing happens. False when nothing changed.
    bool Zoom(int step);
    // Lowers the zoom by one step after a picture could not be stretched.
    void ZoomDownAfterFailure();

    void SetLogoSize(int width, int height);

private:
    void registerCommands();
    void UpdateStatus();
    void UpdateAllViews(int hint, CObElement* object = nullptr);
    TextPropertyValues CollectTextProperties() const;
    void ApplyTextProperties(const TextPropertyValues& values, const std::vector<CObElement*>& texts);

    EditorSettings& settings_;
    DocumentHost* host_;
    QString pathName_;
    QString title_;
    bool modified_ = false;

    LogoObjectList objects_;
    std::vector<CObElement*> selection_;
    bool selectionShown_ = false;
    LogoObjectList changedStore_;
    LogoObjectList removedStore_;
    ElementRecord elementTemplate_;
    std::uint16_t defaultImageMode_ = 1;
    std::uint16_t defaultTextMode_ = 1;
    std::uint8_t defaultTextFill_ = 20;
    int zoomIndex_ = 3;
    int logoWidth_ = 0;
    int logoHeight_ = 0;
    LogoHeader header_;
    bool displayGrid_ = false;
    bool snapToGrid_ = false;
    QSize resolution_{96, 96};
};

}  // namespace vrn
