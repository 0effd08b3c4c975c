#pragma once
// Logo files as JSON, for people and scripts (vrnl dump and compose): the header and every
// object back to front with every field the editor's reader keeps, each picture as a BMP file
// that the JSON names. Texts and picture paths may hold "${NAME}" placeholders (LogoTemplate.h).
// docs/logo-json.md describes the format for users.

#include "imaging/Bitmap.h"
#include "logo/LogoFileIo.h"
#include "logo/LogoTemplate.h"

#include <QJsonObject>
#include <QString>

#include <functional>
#include <span>
#include <vector>

namespace vrn {

inline constexpr char kLogoJsonFormat[] = "vrnl logo";
constexpr int kLogoJsonVersion = 1;

struct LogoJsonPicture {
    QString name;                     // as the JSON names it
    const Bitmap* picture = nullptr;  // the image object's picture, byte for byte
};

struct LogoJsonDump {
    QJsonObject json;
    std::vector<LogoJsonPicture> pictures;  // to be written under their names
};

// `objects` front-most first, as a read gives them. `pictureName` names the file for the
// picture of object `number` (counted from 1 in the order the JSON lists them, back to front).
LogoJsonDump LogoToJson(const LogoHeader& header, std::span<const CObElement* const> objects,
                        const std::function<QString(int number)>& pictureName);

// The picture a JSON names, by its path after the placeholders are replaced; an empty Bitmap
// with `error` set when it cannot be had.
using PictureLoader = std::function<Bitmap(const QString& path, QString& error)>;

struct ComposedLogo {
    QString error;  // empty when composed; otherwise it names the object and what is wrong
    LogoHeader header;
    LogoObjectList objects;  // front-most first

    bool ok() const { return error.isEmpty(); }
};

// The logo of a JSON form, with `values` put into its placeholders. A text given without its
// whole box, and a text that a placeholder changed, gets the box the editor gives it: measured
// with its font (which needs a QGuiApplication), keeping the box's left and bottom.
ComposedLogo ComposeLogo(const QJsonObject& json, const TemplateValues& values, const PictureLoader& loadPicture);

}  // namespace vrn
