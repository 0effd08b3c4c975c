/*
 * Reads the editor's command-line text by searching it for "-f", "-w" and "-h" rather than
 * splitting it into tokens. "-f" is checked first and decides the result whenever it occurs. A
 * size is used only when both sides come out between 1 and 4096.
 */
#include "editor/CommandLine.h"

#include "editor/EditorSettings.h"

#include <QRegularExpression>

#include <climits>

namespace vrn {

namespace {

constexpr int kDefaultWidth = 512;
constexpr int kMaxSide = 4096;

// The number right after `option`'s first occurrence, up to the next blank or tab; text that
// is not a number gives 0.
int NumberAfter(const QString& text, int optionAt)
{
    // Skips the two option characters: "-w640 -h480" gives 640 for -w.
    QString digits = text.mid(optionAt + 2);
    const int end = digits.indexOf(QRegularExpression(QStringLiteral("[ \\t]")));
    if (end >= 0)
        digits.truncate(end);
    return LeadingInteger(digits.toStdString()).value_or(0);
}

}  // namespace

// PATH_MAX counts the terminating null byte, so the usable length is one less.
int MaxPathBytes() { return PATH_MAX - 1; }

EditorCommandLine ParseEditorCommandLine(const QString& text, bool* tooLong)
{
    if (tooLong)
        *tooLong = false;
    EditorCommandLine result;
    const int fileAt = text.indexOf(QStringLiteral("-f"));
    if (fileAt >= 0) {
        QString path = text.mid(fileAt + 2).trimmed();
        const int extensionAt = path.indexOf(QStringLiteral(".QLF"), 0, Qt::CaseInsensitive);
        if (extensionAt < 0)
            return result;
        // Keeps ".QLF" itself and drops whatever follows it.
        path.truncate(extensionAt + 4);
        if (path.toLocal8Bit().size() > MaxPathBytes()) {
            if (tooLong)
                *tooLong = true;
            return result;
        }
        result.action = EditorCommandLine::Action::Open;
        result.path = path;
        return result;
    }
    const int widthAt = text.indexOf(QStringLiteral("-w"));
    const int heightAt = text.indexOf(QStringLiteral("-h"));
    if (widthAt < 0 && heightAt < 0)
        return result;
    // Without -w but with -h, the width is 512.
    const int width = widthAt >= 0 ? NumberAfter(text, widthAt) : kDefaultWidth;
    // Division first: 512 gives 340.
    const int height = heightAt >= 0 ? NumberAfter(text, heightAt) : width / 3 * 2;
    // An out-of-range or unreadable side makes the whole line ask for nothing; nothing is clamped.
    if (width < 1 || width > kMaxSide || height < 1 || height > kMaxSide)
        return result;
    result.action = EditorCommandLine::Action::New;
    result.width = width;
    result.height = height;
    return result;
}

}  // namespace vrn
