#pragma once
// The open and save dialog of the image module: its filters come from a resource text
// ("name~pattern~name~pattern~"), and it refuses a chosen name whose extension is not one of
// the caller's accepted extensions, showing the caller's message and staying open.

#include <QFileDialog>

#include <functional>
#include <string>

namespace vrn {

struct ImgFileDialog {
    bool open = true;             // open dialog, else save dialog
    std::string title;
    std::string filter;           // resource text, "~" between name and pattern
    int filterIndex = 1;          // 1-based; in: preselected, out: the one chosen
    std::string initialFolder;
    std::string initialName;
    std::string defaultExtension;  // save dialog: appended to a name without extension
    std::string extensions;        // accepted, comma-separated: "BMP,RLE,JPG,QLF"
    bool overwritePrompt = false;
    std::string path;              // out: the chosen file
};

// The name filters of a resource filter text ("Bitmap File(*.BMP;*.RLE)~*.BMP;*.RLE~..."), one
// per name and pattern pair, in the form Qt's file dialog reads.
QStringList ImgFilterList(const std::string& filterText);

// The extension of a name filter's first pattern: "BIN" for "VRN/POS Command File(*.BIN) (*.BIN)",
// "" when the first pattern is not of the form "*.EXT".
QString FilterExtension(const QString& filter);

// Whether the extension of `path` (the text after its last ".") is one of the comma-separated
// `extensions`, without regard to case. A name without "." has no extension.
bool ImgExtensionAccepted(const std::string& path, const std::string& extensions);

// The dialog itself (never the platform's native one, so that the check runs inside it).
class ImgChooseFileDialog : public QFileDialog {
    Q_OBJECT
public:
    ImgChooseFileDialog(QWidget* owner, const ImgFileDialog& description, std::string message);

    // The chosen name with its extension checked; a refused one shows the message (caption
    // "File") and keeps the dialog open.
    void accept() override;

    // The chosen filter, 1-based in the order of the filter text.
    int selectedFilterIndex() const;

private:
    std::string extensions_;
    std::string message_;
};

// Shows the dialog; true when the user confirmed a file (then `dialog.path` and
// `dialog.filterIndex` tell which).
bool ImgChooseFile(QWidget* owner, ImgFileDialog& dialog, const std::string& message);

// How the windows ask for a file; tests put a scripted chooser in its place.
using FileChooser = std::function<bool(QWidget* owner, ImgFileDialog& dialog, const std::string& message)>;

}  // namespace vrn
