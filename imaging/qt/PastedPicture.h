#pragma once
// Pictures other programs put on the clipboard, made into the picture of a new image object.
// This is the one entry point for pasting a picture: the editor's paste hands over the
// clipboard's QMimeData and gets a Bitmap back; it shows nothing itself.
//
// The offered formats are gone through in the order the offering program lists them (its
// preferred one first); the first picture that can be read is taken:
//  - "image/bmp" (also "image/x-bmp", "image/x-ms-bmp"): a BMP file, or a packed bitmap that
//    lacks the file header. One with the usual 40-byte information header whose pixels the
//    image module reads is kept byte for byte at its own depth; any other BMP that Qt reads
//    arrives in the working format (24-bit).
//  - "image/tiff": the TIFF reader's Bitmap (1-bit stays 1-bit); TIFF it does not read
//    (compressed, tiled) goes to Qt like any other picture.
//  - any other picture Qt can read ("image/png", "image/jpeg", "image/gif", ...): the working
//    format, with transparent parts made white, the colour of the paper they will be printed
//    on. Qt's own "application/x-qt-image" likewise, but only after all the others: on the
//    system clipboard it is one of them decoded again.

#include "imaging/Bitmap.h"

class QMimeData;

namespace vrn {

struct PastedPicture {
    Bitmap picture;  // empty when no offered picture could be read
    int width = 0;
    int height = 0;  // rows, also for a picture stored top-down
};

// Whether `data` offers a picture at all (the paste command is enabled for it, and a failed
// read is then reported as an unreadable picture rather than ignored).
bool OffersPicture(const QMimeData& data);

PastedPicture PictureFromMimeData(const QMimeData& data);

}  // namespace vrn
