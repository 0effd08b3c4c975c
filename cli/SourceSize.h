#pragma once
// The size a conversion takes from its source when none is given: the picture's own.

#include "imgproc/vrnlogo.h"

namespace vrn::cli {

// Fills the width and/or height of `params` from `source`; the image result code.
int FillSourceSize(const char* source, ImgProcParams3& params, bool needWidth, bool needHeight);

}  // namespace vrn::cli
