/*
 * Turns decoded printer commands back into pictures. RenderCommandFile walks a command file
 * command by command. A define command is split into its ink planes and drawn whole. Store-band
 * commands are collected until each print buffer command, which overlays them into one picture,
 * and the printed pictures are stacked top to bottom. Every size passes RenderableSize before an
 * image is allocated.
 */
#include "printer/NvRender.h"

#include <QPainter>

#include <algorithm>

namespace vrn {
namespace {

// Sizes come from a command file or from whoever talks to the virtual printer. No printer
// holds a larger picture than the largest registration, so larger ones are refused rather than
// allocated (a few bands with crossed sizes could otherwise ask for gigabytes).
constexpr std::int64_t kMaxRenderedDots = std::int64_t{kRasterRegisterMaxWidth} * kRasterRegisterMaxHeight;

// The product is taken in int64 and capped at 8192 × 2304 = 18874368 dots.
bool RenderableSize(std::int64_t width, std::int64_t height)
{
    return width > 0 && height > 0 && width * height <= kMaxRenderedDots;
}

// Only a band whose payload is exactly the size its width and height declare is drawn or sized.
bool Drawable(const DecodedCommand& band)
{
    return DeclaredPlaneBytes(band.variant, band.x, band.y) == band.payloadSize;
}

}  // namespace

// The second colour code is drawn red, and any other code black.
QRgb InkColour(std::uint8_t colourCode)
{
    return colourCode == kSecondColourCode ? qRgb(255, 0, 0) : qRgb(0, 0, 0);
}

// Unset dots stay white, and where planes overlap the later plane's ink wins. A null image is
// returned as it is.
QImage RenderInkPlanes(CommandVariant variant, int width, int height,
                       const std::vector<InkPlane>& planes)
{
    QImage picture(width, height, QImage::Format_RGB32);
    if (picture.isNull())
        return picture;
    picture.fill(Qt::white);
    for (const InkPlane& plane : planes) {
        const QRgb ink = InkColour(plane.colourCode);
        for (int y = 0; y < height; ++y) {
            auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
            for (int x = 0; x < width; ++x)
                if (PackedDotSet(plane.packed, variant, width, height, x, y))
                    line[x] = ink;
        }
    }
    return picture;
}

// The payload must be exactly planeCount × (packed + 1) bytes. For example, two planes of 650
// packed bytes need 1302. The planes point into the define's payload, which must outlive them.
bool SplitDefinePlanes(const DecodedCommand& define, std::vector<InkPlane>& planes)
{
    planes.clear();
    const std::size_t packed = DeclaredPlaneBytes(define.variant, define.x, define.y);
    if (packed == 0 || define.planeCount < 1 || define.planeCount > 2 ||
        define.payloadSize != define.planeCount * (packed + 1))
        return false;
    for (int i = 0; i < define.planeCount; ++i) {
        const std::uint8_t* plane = define.payload + i * (packed + 1);
        planes.push_back(InkPlane{plane[0], plane + 1});
    }
    return true;
}

// The roll is as wide as the widest picture and as high as all of them together. Narrower pictures
// sit at the left edge with white beside them.
QImage StackPictures(const std::vector<QImage>& pictures)
{
    std::int64_t width = 0, height = 0;
    for (const QImage& p : pictures) {
        width = std::max<std::int64_t>(width, p.width());
        height += p.height();
    }
    if (!RenderableSize(width, height))
        return {};
    QImage roll(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
    if (roll.isNull())
        return roll;
    roll.fill(Qt::white);
    QPainter painter(&roll);
    int y = 0;
    for (const QImage& p : pictures) {
        painter.drawImage(0, y, p);
        y += p.height();
    }
    return roll;
}

QImage RenderPrintBuffer(const std::vector<DecodedCommand>& bands)
{
    // Only the bands that can be drawn give the picture its size.
    int width = 0, height = 0;
    for (const DecodedCommand& band : bands) {
        if (!Drawable(band))
            continue;
        width = std::max(width, band.x);
        height = std::max(height, band.y);
    }
    if (!RenderableSize(width, height))
        return {};
    QImage picture(width, height, QImage::Format_RGB32);
    if (picture.isNull())
        return picture;
    picture.fill(Qt::white);
    QPainter painter(&picture);
    // Every band is drawn at the origin. Darken keeps the smaller value of each channel, so a dot
    // inked by any band stays inked, and red over black stays black.
    painter.setCompositionMode(QPainter::CompositionMode_Darken);
    for (const DecodedCommand& band : bands) {
        if (!Drawable(band))
            continue;
        painter.drawImage(0, 0, RenderInkPlanes(band.variant, band.x, band.y,
                                                {InkPlane{band.colourCode, band.payload}}));
    }
    return picture;
}

// Only the last define command is drawn, and once there is one the printed bands are ignored.
// Bands stored after the last print buffer command are never drawn. A truncated or unknown command
// stops the walk and sets the error.
bool RenderCommandFile(const std::uint8_t* data, std::size_t size, QImage& picture,
                       std::string& error)
{
    std::vector<QImage> printed;
    std::vector<DecodedCommand> bands;
    DecodedCommand lastDefine;
    bool haveDefine = false;
    std::size_t at = 0;
    while (at < size) {
        DecodedCommand command;
        const DecodeStatus status = DecodeCommand(data + at, size - at, command);
        if (status == DecodeStatus::NeedMore) {
            error = "the file ends inside a command";
            return false;
        }
        if (status == DecodeStatus::Unknown) {
            error = "unknown command byte at offset " + std::to_string(at);
            return false;
        }
        if (command.kind == CommandKind::DefineNv) {
            lastDefine = command;
            haveDefine = true;
        } else if (command.kind == CommandKind::StoreBand) {
            bands.push_back(command);
        } else if (command.kind == CommandKind::PrintBuffer) {
            printed.push_back(RenderPrintBuffer(bands));
            bands.clear();
        }
        at += command.length;
    }
    if (haveDefine) {
        std::vector<InkPlane> planes;
        if (!SplitDefinePlanes(lastDefine, planes)) {
            error = "the define command's planes do not match its size";
            return false;
        }
        picture = RenderInkPlanes(lastDefine.variant, lastDefine.x, lastDefine.y, planes);
        return !picture.isNull();
    }
    if (printed.empty()) {
        error = "the file neither defines nor prints graphics";
        return false;
    }
    picture = StackPictures(printed);
    if (picture.isNull())
        error = "the printed bands make no picture a printer could hold";
    return !picture.isNull();
}

}  // namespace vrn
