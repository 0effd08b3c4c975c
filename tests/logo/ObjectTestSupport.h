/*
 * Canvas owns a QImage, a RecordingHost and a DrawDevice wired to both in its constructor. Drawing
 * code writes into the image, and the host's two vectors capture every invalidate and
 * surfaceChanged rectangle for tests to inspect. Because the device holds the addresses of the
 * image and the host, a copied Canvas would still draw into the original. The font and record
 * helpers give text objects fixed starting values.
 */
#pragma once
// Shared pieces of the object tests: an offscreen device and a host that records repaints.

#include "logo/DrawDevice.h"
#include "logo/ObjectHost.h"
#include "logo/ObText.h"

#include "../platform/GuiTestApp.h"

#include <QImage>

#include <vector>

namespace vrn::test {

class RecordingHost : public ObjectHost {
public:
    void invalidate(const QRect& rect) override { invalidated.push_back(rect); }
    void surfaceChanged(const QRect& rect) override { changed.push_back(rect); }
    std::vector<QRect> invalidated;
    std::vector<QRect> changed;
};

struct Canvas {
    explicit Canvas(int w = 300, int h = 200, QRgb fill = qRgb(0, 0, 255))
        : image(w, h, QImage::Format_RGB32)
    {
        // Pure blue by default: the drawing tests treat it as the background colour that must
        // survive outside the glyphs.
        image.fill(fill);
        device.surface = &image;
        device.host = &host;
    }
    QImage image;
    RecordingHost host;
    DrawDevice device;
};

inline LogFont ArialFont(std::int32_t height = -30, std::int32_t escapement = 0)
{
    LogFont font;
    font.height = height;
    font.weight = 400;
    font.escapement = escapement;
    // Orientation follows escapement, so a turned font also turns its glyphs.
    font.orientation = escapement;
    font.setFaceBytes("Arial");
    return font;
}

inline LogFont GothicFont(std::int32_t height = -30)
{
    LogFont font;
    font.height = height;
    font.weight = 400;
    font.charSet = kShiftJisCharSet;
    // The face name is given as raw code-page bytes, matching the Shift-JIS character set set just
    // above.
    font.setFaceBytes("\x82\x6C\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4E");
    return font;
}

inline ElementRecord TextRecord(std::int32_t left = 20, std::int32_t bottom = 100,
                                std::uint32_t colour = 0x000000FF)
{
    ElementRecord record;
    record.type = OBJ_TEXT;
    // A zero-size rectangle at (left, bottom); the text object constructor grows it upward by the
    // font height.
    record.rect = {left, bottom, left, bottom};
    record.fillPattern = 20;
    // The drawing tests see 0x000000FF as pure red, so the low byte of this colour holds red.
    record.textColour = colour;
    return record;
}

}  // namespace vrn::test
