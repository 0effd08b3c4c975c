#pragma once
// Quarter-turn rotation of pictures, used to draw image objects turned by 90, 180 or 270
// degrees.

#include "imaging/Bitmap.h"

namespace vrn {

// `picture` turned as seen on the screen: 90 a quarter turn clockwise, 180 a half turn, 270 a
// quarter turn counter-clockwise. Headers and colour table are copied, width and height
// exchanged for 90 and 270, biSizeImage and bfSize describe the new rows; the block is as
// large as the source block or as the rotated rows need, whichever is larger. RLE8 and RLE4
// pictures are expanded first, so the result is never compressed. Top-down pictures stay
// top-down.
//
// Only depths 1, 4, 8 and 24 are rotated. Any other depth, bit-field pictures, other angles
// and pictures whose header does not agree with their block give an empty Bitmap.
Bitmap RotateDib(const Bitmap& picture, int angle);

}  // namespace vrn
