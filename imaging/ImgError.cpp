/*
 * Keeps one last image error for the whole process, IMG_OK until set.
 */
#include "imaging/ImgError.h"

namespace vrn {
namespace {
int g_lastImageError = IMG_OK;
}

int ImgGetLastError() { return g_lastImageError; }
void ImgSetLastError(int code) { g_lastImageError = code; }

}  // namespace vrn
