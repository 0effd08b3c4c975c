/*
 * Runs one logo document: it owns the objects, the selection and two undo stores, and reaches
 * windows only through a DocumentHost, whose default implementation does nothing and refuses every
 * question. Commands are bound to lambdas at construction. Size, grid and property changes go
 * through methods that set the modified flag and tell the host's views with a hint. New and Open
 * first reload the starting attributes from EditorSettings, then fill the header and objects; Save
 * writes them back through the logo file writer. Font heights are kept in dots on objects and in
 * points in the settings, and the conversions round differently in each direction.
 */
#include "editor/VrformDoc.h"

#include "editor/EditorMessages.h"
#include "editor/ScrollGeometry.h"
#include "logo/ObImage.h"
#include "logo/ObText.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace vrn {

namespace {

// A one-shot size: SetPendingLogoSize stores it and the next OnNewDocument takes it through
// TakePendingLogoSize, which clears it, so later new documents ask the host again.
std::optional<QSize> pendingLogoSize;

// The framework's report of a file that could not be written.
void ShowSaveFailure(const QString& path, QFileDevice::FileError error)
{
    const QString title = QFileInfo(path).fileName();
    QString text;
    // Open and permission failures share the read-only message, a resource failure reports a full
    // disk, and every other error gets the generic text; the title is the file name without its
    // folder.
    switch (error) {
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
        text = QCoreApplication::translate("CVrformDoc",
                                           "Unable to write to %1, it is read-only or opened by someone else.")
                   .arg(title);
        break;
    case QFileDevice::ResourceError:
        text = QCoreApplication::translate("CVrformDoc", "Destination disk drive is full.");
        break;
    default:
        text = QCoreApplication::translate("CVrformDoc", "Failed to save document.");
        break;
    }
    ShowEditorMessage(text);
}

// value * numerator / denominator, rounded to nearest (halves away from zero).
std::int32_t MulDiv(std::int32_t value, std::int32_t numerator, std::int32_t denominator)
{
    // A zero denominator gives -1 instead of dividing.
    if (denominator == 0)
        return -1;
    const std::int64_t product = static_cast<std::int64_t>(value) * numerator;
    const std::int64_t half = std::abs(static_cast<std::int64_t>(denominator)) / 2;
    // Rounds the magnitude, then restores the sign from both operands: MulDiv(-10, 96, 72) has
    // product -960, half 36, (960 + 36) / 72 = 13, so -13.
    const std::int64_t rounded = (std::abs(product) + half) / std::abs(static_cast<std::int64_t>(denominator));
    return static_cast<std::int32_t>(((product < 0) != (denominator < 0)) ? -rounded : rounded);
}


// A path is usable for Save only when it has an extension.
bool HasExtension(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    // Needs a dot with at least one character after it: "LOGO." fails, "LOGO.QLF" and ".QLF" pass.
    return dot >= 0 && dot + 1 < name.size();
}

}  // namespace

// The fallback host: every notice is ignored, every question answers false, and the screen counts
// as 96 x 96 dots per inch.
void DocumentHost::UpdateAllViews(CVrformDoc&, int, CObElement*) {}
void DocumentHost::UpdateStatus(int, int, int) {}
bool DocumentHost::AskLogoSize(int&, int&) { return false; }
bool DocumentHost::AskGrid(GridAttributes&, int, int) { return false; }
bool DocumentHost::AskTextProperty(TextPropertyValues&, int) { return false; }
bool DocumentHost::AskImageProperty(ImagePropertyValues&) { return false; }
bool DocumentHost::AskSavePath(QString&) { return false; }
void DocumentHost::RepaintAllDocuments() {}
void DocumentHost::FileUsed(const QString&) {}
QSize DocumentHost::ScreenResolution() { return QSize(96, 96); }

void SetPendingLogoSize(int width, int height) { pendingLogoSize = QSize(width, height); }

std::optional<QSize> TakePendingLogoSize()
{
    // Copied out before the reset, so each pending size serves exactly one new document.
    std::optional<QSize> size = pendingLogoSize;
    pendingLogoSize.reset();
    return size;
}

QString ProposedFileName(const QString& title)
{
    // "Logo Document1" becomes "Logo Doc" after 8 characters, then "Logo" at the space, then
    // "Logo.QLF".
    QString name = title.left(8);
    const int cut = name.indexOf(QRegularExpression(QStringLiteral("[ #%;/.\\\\]")));
    if (cut >= 0)
        name.truncate(cut);
    return name + QStringLiteral(".QLF");
}

CVrformDoc::CVrformDoc(EditorSettings& settings, DocumentHost* host)
    : settings_(settings), host_(host)
{
    // One shared do-nothing host for every document built without one, so host_ is never null and
    // no call through it needs a check.
    static DocumentHost nobody;
    if (!host_)
        host_ = &nobody;
    // Commands with a second lambda report their enabled and checked state: the grid items show a
    // check mark, the zoom items are disabled at either end of the zoom range.
    registerCommands();
}

CVrformDoc::~CVrformDoc() { DeleteContents(); }

void CVrformDoc::registerCommands()
{
    OnCommand(ID_FILE_SAVE, [this] { DoSave(pathName_); });
    OnCommand(ID_FILE_SAVE_AS, [this] { DoSave(QString()); });
    OnCommand(ID_LOGO_SIZE, [this] { OnLogoSize(); });
    OnCommand(ID_GRID_SETTINGS, [this] { OnGridSettings(); });
    OnCommand(ID_DISPLAY_GRIDS, [this] { OnDisplayGrids(); },
              [this] { return CommandState{true, displayGrid_}; });
    OnCommand(ID_SNAP_TO_GRID, [this] { OnSnapToGrid(); },
              [this] { return CommandState{true, snapToGrid_}; });
    OnCommand(ID_TEXT_PROPERTY, [this] { OnTextProperty(); });
    OnCommand(ID_IMAGE_PROPERTY, [this] { OnImageProperty(); });
    OnCommand(ID_ZOOM_IN, [this] { Zoom(+1); },
              [this] { return CommandState{zoomIndex_ < kMaxZoomIndex, false}; });
    OnCommand(ID_ZOOM_OUT, [this] { Zoom(-1); },
              [this] { return CommandState{zoomIndex_ > kMinZoomIndex, false}; });
}

void CVrformDoc::InitDocument()
{
    // A stored scale outside the zoom range is pulled to the nearest end.
    zoomIndex_ = std::clamp(settings_.scale, kMinZoomIndex, kMaxZoomIndex);
    displayGrid_ = settings_.grid != 0;
    snapToGrid_ = settings_.gridBy != 0;
    selectionShown_ = false;
    // The element template, image mode and text mode come from the settings string; the text fill
    // is always reset to 20.
    const ElementTemplate start = ParseElementTemplate(settings_.effeoSetting);
    elementTemplate_ = start.record;
    defaultImageMode_ = start.imageMode;
    defaultTextMode_ = start.textMode;
    defaultTextFill_ = 20;
    resolution_ = host_->ScreenResolution();
    // A default header; OnNewDocument completes it with ResetHeader, and OnOpenDocument replaces
    // it with the file's.
    header_ = LogoHeader();
}

void CVrformDoc::ResetHeader()
{
    header_.setMagic();
    // Margins start at zero and the grid comes from the settings, so a new logo uses the grid last
    // saved by OnGridSettings.
    header_.leftMargin = header_.topMargin = header_.rightMargin = header_.bottomMargin = 0;
    LoadGridSettings();
}

void CVrformDoc::LoadGridSettings()
{
    const GridAttributes grid = ParseGridSetting(settings_.gridSetting);
    header_.gridStyle = grid.style;
    header_.gridColour = grid.colour;
    header_.gridX = grid.x;
    header_.gridY = grid.y;
}

void CVrformDoc::SaveGridSettings() { settings_.gridSetting = FormatGridSetting(grid()); }

GridAttributes CVrformDoc::grid() const
{
    return {header_.gridStyle, header_.gridColour, header_.gridX, header_.gridY};
}

bool CVrformDoc::OnNewDocument()
{
    // Settings are reloaded and the old contents released before the size is known, so cancelling
    // the dialog returns false with the document already empty.
    InitDocument();
    DeleteContents();
    int width = 0;
    int height = 0;
    if (const std::optional<QSize> pending = TakePendingLogoSize()) {
        width = pending->width();
        height = pending->height();
    } else if (!host_->AskLogoSize(width, height)) {
        return false;
    }
    logoWidth_ = width;
    logoHeight_ = height;
    // The header keeps the sides as 16-bit values, alongside the int copies the rest of the
    // document uses.
    header_.width = static_cast<std::uint16_t>(width);
    header_.height = static_cast<std::uint16_t>(height);
    modified_ = false;
    UpdateStatus();
    // Runs after the size is set; it fills the magic, margins and grid and leaves the width and
    // height alone.
    ResetHeader();
    return true;
}

bool CVrformDoc::OnOpenDocument(const QString& path)
{
    InitDocument();
    LogoReadResult read = ReadLogoFile(path);
    // Only a truncated file shows the two messages; any other status that is not Opened returns
    // false silently here.
    if (read.status == LogoReadStatus::Truncated) {
        ShowEditorMessage(QCoreApplication::translate("CVrformDoc", "Unexpected file format."));
        ShowEditorMessage(QCoreApplication::translate("CVrformDoc", "Cannot open the file."));
    }
    if (read.status != LogoReadStatus::Opened)
        return false;
    // The current objects are released only once the file has been read.
    DeleteContents();
    header_ = read.header;
    objects_ = std::move(read.objects);
    logoWidth_ = header_.width;
    logoHeight_ = header_.height;
    pathName_ = path;
    title_ = QFileInfo(path).fileName();
    modified_ = false;
    UpdateStatus();
    // The host hears of the file only after a successful open, for its recent-file list.
    host_->FileUsed(path);
    return true;
}

bool CVrformDoc::DoSave(const QString& currentPath)
{
    QString path = currentPath;
    // A path without an extension is dropped, together with the stored one, so the save dialog is
    // shown instead.
    if (!path.isEmpty() && !HasExtension(path)) {
        pathName_.clear();
        path.clear();
    }
    if (path.isEmpty()) {
        // The dialog proposes the current path, or a name made from the title when there is none.
        QString proposal = pathName_.isEmpty() ? ProposedFileName(title_) : pathName_;
        if (!host_->AskSavePath(proposal))
            return false;
        path = proposal;
    }
    // The writer puts the new file in place only once it is whole, so a failure never leaves
    // a half-written logo where a good one was.
    const LogoWriteResult written = WriteLogoFile(path, header_, ObjectPointers(objects_));
    if (!written.ok) {
        ShowSaveFailure(path, written.error);
        return false;
    }
    // Flag, path and title change only after the writer succeeded; a failed write leaves them as
    // they were.
    modified_ = false;
    pathName_ = path;
    title_ = QFileInfo(path).fileName();
    host_->FileUsed(path);
    return true;
}

bool CVrformDoc::SaveModified()
{
    // An unmodified document closes without a question. Yes closes only if the save succeeds, No
    // closes unsaved, and Cancel or any other answer keeps the document open.
    if (!modified_)
        return true;
    const QString name = pathName_.isEmpty() ? title_ : pathName_;
    const QString question = QCoreApplication::translate("CVrformDoc", "Do you want to save the change to %1?");
    switch (AskEditorQuestion(question.arg(name), MessageButtons::YesNoCancel)) {
    case MessageAnswer::Yes:
        return DoSave(pathName_);
    case MessageAnswer::No:
        return true;
    default:
        return false;
    }
}

void CVrformDoc::DeleteContents()
{
    // The selection holds plain pointers to objects owned by objects_, so it is emptied before
    // they are released and destroyed.
    selection_.clear();
    selectionShown_ = false;
    ClearUndo();
    for (std::unique_ptr<CObElement>& object : objects_)
        object->ReleaseData();
    objects_.clear();
}

void CVrformDoc::ClearUndo()
{
    // Each stored copy gets ReleaseData before its list is cleared, the same as the live objects.
    for (LogoObjectList* store : {&changedStore_, &removedStore_}) {
        for (std::unique_ptr<CObElement>& object : *store)
            object->ReleaseData();
        store->clear();
    }
}

std::unique_ptr<CObElement> CVrformDoc::CreateObject(int type, std::int32_t x1, std::int32_t y1,
                                                     std::int32_t x2, std::int32_t y2)
{
    ElementRecord record = elementTemplate_;
    if (type != OBJ_IMAGE) {
        // For every type but an image, record.rotation is limited to half the shorter side of the
        // box: in a 40 x 10 box a value of 8 becomes 5.
        const std::int32_t half = std::min(std::abs(x2 - x1), std::abs(y2 - y1)) / 2;
        record.rotation = static_cast<std::uint16_t>(std::min<std::int32_t>(record.rotation, half));
    }
    if (type == OBJ_IMAGE) {
        record.type = OBJ_IMAGE;
        return std::make_unique<CObImage>(record);
    }
    if (type != OBJ_TEXT)
        return nullptr;

    // The default height is in points and may have either sign; it is forced negative and turned
    // into dots, so 10 points at 96 dpi gives -13.
    LogFont font = settings_.defaultFont;
    const std::int32_t points = font.height > 0 ? -font.height : font.height;
    font.height = HeightInDots(points);
    font.width = 0;
    const std::int32_t height = font.height;
    record.type = OBJ_TEXT;
    record.fillPattern = defaultTextFill_;
    record.drawMode = defaultTextMode_;
    record.textColour = settings_.charColor;

    LogoPoint anchor{x1, y1};
    // The height is negative, so this point lies one character height above (x2, y2); ClampPoint
    // may move it into the placement area.
    LogoPoint top{x2, y2 + height};
    const int report = ClampPoint(top, CLAMP_AREA);
    if (report / 4 == 1) {
        // The text would start above the area: put it below the area's top instead.
        std::int32_t down = -height;
        // With snapping the shift becomes the next grid multiple strictly above the character
        // height: -13 with spacing 10 gives (1 + 1) * 10 = 20, and -20 gives 30.
        if (snapToGrid_) {
            const std::int32_t g = std::max<std::int32_t>(YLimits().spacing, 1);
            down = (-height / g + 1) * g;
        }
        anchor = {top.x, top.y + down};
    }
    // A text's rectangle starts as a single point at the anchor; when no correction was needed the
    // anchor is (x1, y1) as given.
    record.rect = {anchor.x, anchor.y, anchor.x, anchor.y};
    return std::make_unique<CObText>(record, &font);
}

std::unique_ptr<CObElement> CVrformDoc::Duplicate(int type, const CObElement* source,
                                                  std::span<const std::uint8_t> entry,
                                                  std::uint32_t* cursor)
{
    // The source's own type wins over the type argument.
    if (source)
        type = source->type();
    std::unique_ptr<CObElement> copy = CreateObject(type, 0, 0, 0, 0);
    if (!copy)
        return nullptr;
    if (source) {
        copy->CopyFrom(*source);
    } else {
        // Without a source the copy is read from the entry bytes; the number of bytes read reaches
        // the cursor only when the read succeeds.
        std::uint32_t read = 0;
        if (!copy->CopyFrom(entry, read))
            return nullptr;
        if (cursor)
            *cursor = read;
    }
    return copy;
}

CObElement* CVrformDoc::AddObject(int type, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                  std::int32_t y2)
{
    std::unique_ptr<CObElement> object = CreateObject(type, x1, y1, x2, y2);
    if (!object)
        return nullptr;
    CObElement* added = object.get();
    // Inserted at the front, because objects_ keeps the front-most object first.
    objects_.insert(objects_.begin(), std::move(object));
    modified_ = true;
    return added;
}

int CVrformDoc::ObjectType(const CObElement* object)
{
    // The type is read through the PROP_TYPE property; a null object gives -1.
    return object ? static_cast<int>(object->GetProperty(PROP_TYPE)) : -1;
}

int CVrformDoc::IndexOf(const CObElement* object) const
{
    // A linear search by pointer; -1 when the object is not in the list.
    for (std::size_t i = 0; i < objects_.size(); ++i)
        if (objects_[i].get() == object)
            return static_cast<int>(i);
    return -1;
}

void CVrformDoc::SetObjectProperty(CObElement* object, int code, std::int64_t value)
{
    // Every property change through the document sets the modified flag.
    object->SetProperty(code, value);
    modified_ = true;
}

void CVrformDoc::SetObjectProperty(CObElement* object, int code, std::span<const std::uint8_t> value)
{
    object->SetProperty(code, value);
    modified_ = true;
}

std::uint32_t CVrformDoc::SectionLength(int type) const
{
    const std::vector<const CObElement*> objects = ObjectPointers(objects_);
    return vrn::SectionLength(objects, static_cast<std::uint16_t>(type));
}

std::int32_t CVrformDoc::HeightInDots(std::int32_t points) const
{
    // Truncates toward zero: 10 points at 96 dpi is 13.33, so 13, and -10 gives -13.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(resolution_.height()) * points / 72);
}

std::int32_t CVrformDoc::HeightInPoints(std::int32_t dots) const
{
    const std::int32_t resolution = std::max(resolution_.height(), 1);
    const std::int32_t sign = dots > 0 ? 1 : (dots < 0 ? -1 : 0);
    // Rounds the magnitude up, away from zero: -13 dots at 96 gives (-95 - 936) / 96 = -10, 13
    // gives 10, 0 stays 0.
    return (sign * (resolution - 1) + 72 * dots) / resolution;
}

HandleHit CVrformDoc::HandleCursor(const DrawDevice& device, std::int32_t x, std::int32_t y) const
{
    // Resize handles exist only for one shown selected object that is not a text.
    if (!selectionShown_ || selection_.size() != 1 || ObjectType(selection_.front()) == OBJ_TEXT)
        return {};
    const int handle = selection_.front()->HitTestHandle(device, x, y);
    switch (handle) {
    case HANDLE_TOP_LEFT:
    case HANDLE_BOTTOM_RIGHT:
        return {handle, 17};
    case HANDLE_TOP_RIGHT:
    case HANDLE_BOTTOM_LEFT:
        return {handle, 18};
    case HANDLE_LEFT:
    case HANDLE_RIGHT:
        return {handle, 19};
    case HANDLE_TOP:
    case HANDLE_BOTTOM:
        return {handle, 20};
    default:
        return {};
    }
}

LogoRect CVrformDoc::PositionLimits(int tool) const
{
    std::int32_t h = 0;
    if (tool == ID_TOOL_TEXT) {
        // The text tool uses the default font's height in dots plus one, 14 for 10 points at 96
        // dpi; otherwise a selected text's own height is used. Either way the top bound moves down
        // by that many dots below the top margin.
        h = std::abs(HeightInDots(settings_.defaultFont.height)) + 1;
    } else if (!selection_.empty() && ObjectType(selection_.front()) == OBJ_TEXT) {
        h = std::abs(static_cast<const CObText*>(selection_.front())->font().height);
    }
    return {static_cast<std::int32_t>(header_.leftMargin),
            static_cast<std::int32_t>(header_.topMargin) + h,
            logoWidth_ - static_cast<std::int32_t>(header_.rightMargin),
            logoHeight_ - static_cast<std::int32_t>(header_.bottomMargin)};
}

int CVrformDoc::ZoomPercent() const { return vrn::ZoomPercent(zoomIndex_); }

AxisLimits CVrformDoc::XLimits() const
{
    // A grid spacing of 0 counts as 1.
    return {logoWidth_, static_cast<std::int32_t>(header_.leftMargin),
            static_cast<std::int32_t>(header_.rightMargin), std::max<std::int32_t>(header_.gridX, 1)};
}

AxisLimits CVrformDoc::YLimits() const
{
    return {logoHeight_, static_cast<std::int32_t>(header_.topMargin),
            static_cast<std::int32_t>(header_.bottomMargin), std::max<std::int32_t>(header_.gridY, 1)};
}

int CVrformDoc::ClampPoint(LogoPoint& point, int mode) const
{
    return vrn::ClampPoint(point, XLimits(), YLimits(), snapToGrid_, mode);
}

void CVrformDoc::SetLogoSize(int width, int height)
{
    logoWidth_ = width;
    logoHeight_ = height;
    header_.width = static_cast<std::uint16_t>(width);
    header_.height = static_cast<std::uint16_t>(height);
}

void CVrformDoc::OnLogoSize()
{
    int width = logoWidth_;
    int height = logoHeight_;
    // A cancelled dialog or an unchanged size leaves the document unmodified and sends no notices.
    if (!host_->AskLogoSize(width, height) || (width == logoWidth_ && height == logoHeight_))
        return;
    SetLogoSize(width, height);
    modified_ = true;
    UpdateStatus();
    UpdateAllViews(HINT_SIZE_CHANGED);
}

void CVrformDoc::OnGridSettings()
{
    GridAttributes grid = this->grid();
    if (!host_->AskGrid(grid, logoWidth_, logoHeight_))
        return;
    // The header takes the new grid and the settings keep its text form, which the next new
    // document reads in LoadGridSettings.
    header_.gridStyle = grid.style;
    header_.gridColour = grid.colour;
    header_.gridX = grid.x;
    header_.gridY = grid.y;
    SaveGridSettings();
    modified_ = true;
    // This document's views repaint only when grids show; the host is asked to repaint every
    // document regardless.
    if (displayGrid_)
        UpdateAllViews(HINT_REPAINT);
    host_->RepaintAllDocuments();
}

void CVrformDoc::OnDisplayGrids()
{
    displayGrid_ = !displayGrid_;
    // Stored as 1 or 0 so InitDocument of the next document starts the same way.
    settings_.grid = displayGrid_ ? 1 : 0;
    UpdateAllViews(HINT_REPAINT);
}

void CVrformDoc::OnSnapToGrid()
{
    // No repaint: the setting changes only where later points are clamped.
    snapToGrid_ = !snapToGrid_;
    settings_.gridBy = snapToGrid_ ? 1 : 0;
}

void CVrformDoc::SnapshotSelection()
{
    // Any earlier undo step is dropped first. Selected objects that cannot be duplicated get no
    // copy; each other copy records its index in objects_ in PROP_STACK_POSITION.
    ClearUndo();
    for (CObElement* selected : selection_) {
        std::unique_ptr<CObElement> copy = Duplicate(selected->type(), selected);
        if (!copy)
            continue;
        copy->SetProperty(PROP_STACK_POSITION, IndexOf(selected));
        changedStore_.push_back(std::move(copy));
    }
}

TextPropertyValues CVrformDoc::CollectTextProperties() const
{
    TextPropertyValues values;
    bool found = false;
    // Walks the selection from oldest to newest, skipping non-texts: the first text seeds every
    // value, and each later text can only set flags or markers.
    if (selectionShown_)
        for (auto it = selection_.rbegin(); it != selection_.rend(); ++it) {
            if (ObjectType(*it) != OBJ_TEXT)
                continue;
            const auto* text = static_cast<const CObText*>(*it);
            const LogFont& font = text->font();
            if (!found) {
                values.font = font;
                values.record = text->record();
                found = true;
                continue;
            }
            LogFont& f = values.font;
            // Flags are combined with |=, so once set they stay; a field set to its marker
            // normally differs from every later text's value too, so it stays marked.
            values.mixedFace |= font.faceBytes() != f.faceBytes();
            values.mixedSize |= font.height != f.height;
            values.mixedStyle |= font.weight != f.weight || font.italic != f.italic;
            if (font.escapement != f.escapement)
                f.escapement = kMixedRotation;
            if (font.underline != f.underline)
                f.underline = kMixedEffect;
            if (font.strikeOut != f.strikeOut)
                f.strikeOut = kMixedEffect;
            if (text->record().textColour != values.record.textColour)
                values.record.textColour = kMixedColour;
        }
    // Found heights are in dots and go to points rounded up; the default font's height already is
    // in points. Both are then converted back with rounding to nearest: -10 points at 96 dpi gives
    // -13.
    std::int32_t points = 0;
    if (found) {
        points = HeightInPoints(values.font.height);
    } else {
        values.font = settings_.defaultFont;
        points = values.font.height;
        values.record.textColour = settings_.charColor;
    }
    values.font.height = MulDiv(points, resolution_.height(), 72);
    return values;
}

void CVrformDoc::OnTextProperty()
{
    TextPropertyValues values = CollectTextProperties();
    if (!host_->AskTextProperty(values, resolution_.height()))
        return;
    // The dialog's height back to points, rounded to nearest: -13 at 96 is -9.75, so -10. A zero
    // resolution counts as 1.
    const std::int32_t points = MulDiv(values.font.height, 72, std::max(resolution_.height(), 1));
    std::vector<CObElement*> texts;
    if (selectionShown_)
        for (auto it = selection_.rbegin(); it != selection_.rend(); ++it)
            if (ObjectType(*it) == OBJ_TEXT)
                texts.push_back(*it);
    // With no selected text the values become the defaults for new texts; the height is stored in
    // points and a mixed colour marker is never stored.
    if (texts.empty()) {
        // Nothing selected: the values are what the next new text starts with.
        settings_.defaultFont = values.font;
        settings_.defaultFont.height = points;
        if (values.record.textColour != kMixedColour)
            settings_.charColor = values.record.textColour;
        return;
    }
    // The undo copies are taken before any object changes.
    SnapshotSelection();
    UpdateAllViews(HINT_PROPERTIES_CHANGED);
    // Points to dots for the objects, truncating: -10 gives -13 at 96 dpi.
    values.font.height = HeightInDots(points);
    ApplyTextProperties(values, texts);
    UpdateAllViews(HINT_REPAINT);
}

void CVrformDoc::ApplyTextProperties(const TextPropertyValues& values, const std::vector<CObElement*>& texts)
{
    const LogFont& in = values.font;
    for (CObElement* object : texts) {
        auto* text = static_cast<CObText*>(object);
        LogFont font = text->font();
        ElementRecord record = text->record();
        // The face group is the fields a picked face sets, plus the character set; a mixed flag or
        // marker leaves that part of each text as it was.
        if (!values.mixedFace) {
            font.faceName = in.faceName;
            font.charSet = in.charSet;
            font.outPrecision = in.outPrecision;
            font.clipPrecision = in.clipPrecision;
            font.quality = in.quality;
            font.pitchAndFamily = in.pitchAndFamily;
        }
        if (!values.mixedSize)
            font.height = in.height;
        if (!values.mixedStyle) {
            font.weight = in.weight;
            font.italic = in.italic;
        }
        if (in.escapement != kMixedRotation)
            font.escapement = in.escapement;
        if (in.underline != kMixedEffect)
            font.underline = in.underline;
        if (in.strikeOut != kMixedEffect)
            font.strikeOut = in.strikeOut;
        if (values.record.textColour != kMixedColour)
            record.textColour = values.record.textColour;
        // Record and font travel as serialised bytes through SetObjectProperty, which also sets
        // the modified flag.
        std::array<std::uint8_t, kElementRecordSize> recordBytes{};
        WriteElementRecord(record, recordBytes.data());
        std::array<std::uint8_t, kLogFontSize> fontBytes{};
        WriteLogFont(font, fontBytes.data());
        // Views are told once before the change and once after the text is laid out again.
        UpdateAllViews(HINT_OBJECT_CHANGED, object);
        SetObjectProperty(object, PROP_RECORD, recordBytes);
        SetObjectProperty(object, PROP_FONT, fontBytes);
        text->Layout(DrawDevice());
        UpdateAllViews(HINT_OBJECT_CHANGED, object);
    }
}

void CVrformDoc::OnImageProperty()
{
    ImagePropertyValues values;
    values.drawingMode = defaultImageMode_;
    int visited = 0;
    bool first = true;
    const CObElement* only = nullptr;
    // Counts every selected object but stops at the first image whose mode differs from the first
    // image's; the loop can stop early only after two images, so a count of 1 still means exactly
    // one selected object.
    if (selectionShown_)
        for (CObElement* object : selection_) {
            ++visited;
            only = object;
            if (ObjectType(object) != OBJ_IMAGE)
                continue;
            const int mode = object->record().drawMode;
            if (first) {
                values.drawingMode = mode;
                first = false;
            } else if (mode != values.drawingMode) {
                values.drawingMode = -1;
                break;
            }
        }
    if (visited == 1 && ObjectType(only) == OBJ_IMAGE)
        values.picture = &static_cast<const CObImage*>(only)->picture();
    // Nothing happens when the dialog is cancelled or the mode is left mixed.
    if (!host_->AskImageProperty(values) || values.drawingMode == -1)
        return;
    // Without a shown selection the chosen mode becomes the default for new images.
    if (!selectionShown_ || selection_.empty()) {
        defaultImageMode_ = static_cast<std::uint16_t>(values.drawingMode);
        return;
    }
    SnapshotSelection();
    UpdateAllViews(HINT_PROPERTIES_CHANGED);
    for (CObElement* object : selection_) {
        if (ObjectType(object) != OBJ_IMAGE)
            continue;
        const auto* image = static_cast<const CObImage*>(object);
        ElementRecord record = object->record();
        record.drawMode = static_cast<std::uint16_t>(values.drawingMode);
        record.rect = object->rect();
        UpdateAllViews(HINT_OBJECT_CHANGED, object);
        // Fit to sheet keeps the picture's aspect at the logo's width: a 200 x 100 picture in a
        // 512-wide logo gets rectangle (0, 0, 512, 256).
        if (values.fitToSheet && image->pictureWidth() > 0 && image->pictureWidth() != logoWidth_) {
            const double height = static_cast<double>(logoWidth_) / image->pictureWidth() * image->pictureHeight();
            record.rect = {0, 0, logoWidth_, static_cast<std::int32_t>(height)};
            std::array<std::uint8_t, kLogoRectSize> rectBytes{};
            WriteLogoRect(record.rect, rectBytes.data());
            SetObjectProperty(object, PROP_RECT, rectBytes);
        }
        std::array<std::uint8_t, kElementRecordSize> recordBytes{};
        WriteElementRecord(record, recordBytes.data());
        SetObjectProperty(object, PROP_RECORD, recordBytes);
        UpdateAllViews(HINT_OBJECT_CHANGED, object);
    }
}

bool CVrformDoc::Zoom(int step)
{
    const int index = zoomIndex_ + step;
    // A step that would leave the zoom range changes nothing and returns false.
    if (index < kMinZoomIndex || index > kMaxZoomIndex)
        return false;
    zoomIndex_ = index;
    settings_.scale = index;
    UpdateStatus();
    UpdateAllViews(HINT_ZOOM_CHANGED);
    return true;
}

void CVrformDoc::ZoomDownAfterFailure()
{
    // Stops at the smallest zoom and, unlike Zoom, leaves the stored scale in the settings
    // unchanged.
    zoomIndex_ = std::max(zoomIndex_ - 1, kMinZoomIndex);
    UpdateStatus();
    UpdateAllViews(HINT_ZOOM_CHANGED);
}

void CVrformDoc::UpdateStatus() { host_->UpdateStatus(logoWidth_, logoHeight_, ZoomPercent()); }

void CVrformDoc::UpdateAllViews(int hint, CObElement* object) { host_->UpdateAllViews(*this, hint, object); }

}  // namespace vrn
