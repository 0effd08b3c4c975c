// The library's C interface. Exceptions never cross it: anything thrown below (only memory
// exhaustion can be) ends as a memory failure.
#include "imgproc/vrnlogo.h"

#include "imaging/ImgError.h"
#include "imgproc/ImgProc.h"

#include <cstdlib>
#include <cstring>

namespace {

// A single tone level fills all three channel levels. levelTable keeps ProcessRequest's default.
vrn::ProcessRequest RequestFrom(const ImgProcParams& p)
{
    vrn::ProcessRequest r;
    r.width = p.width;
    r.height = p.height;
    r.inkCount = p.inkCount;
    r.colours = p.colours;
    r.method = p.method;
    r.redLevel = r.greenLevel = r.blueLevel = p.level;
    r.depth = p.depth;
    return r;
}

vrn::ProcessRequest RequestFrom(const ImgProcParams3& p)
{
    vrn::ProcessRequest r;
    r.width = p.width;
    r.height = p.height;
    r.inkCount = p.inkCount;
    r.colours = p.colours;
    r.method = p.method;
    r.redLevel = p.redLevel;
    r.greenLevel = p.greenLevel;
    r.blueLevel = p.blueLevel;
    r.depth = p.depth;
    // The table is passed, pointing into the caller's record, only when attachMode is 1. Any other
    // value gives null, which selects automatic attachment.
    r.levelTable = p.attachMode == 1 ? p.levelTable : nullptr;
    return r;
}

template <typename Params>
int ProcessToFileGuarded(const char* src, const Params* p, const char* out)
{
    try {
        vrn::ProcessRequest request;
        // A missing record is passed on as a null request, so ProcessToFile decides how to report
        // it.
        if (p)
            request = RequestFrom(*p);
        return vrn::ProcessToFile(src, p ? &request : nullptr, out);
    } catch (...) {
        vrn::ImgSetLastError(vrn::ERR_MEMORY);
        return vrn::ERR_MEMORY;
    }
}

}  // namespace

extern "C" {

VRNLOGO_API int VRNLogoImgProc(const char* src, const ImgProcParams* p, const char* out)
{
    return ProcessToFileGuarded(src, p, out);
}

VRNLOGO_API int VRNLogoImgProc3(const char* src, const ImgProcParams3* p, const char* out)
{
    return ProcessToFileGuarded(src, p, out);
}

VRNLOGO_API unsigned char* VRNLogoImgProc2(const char* src, const ImgProcParams* p)
{
    try {
        // This entry returns only a pointer, so a missing source or parameter record yields null.
        // No error code is set here.
        if (!src || !*src || !p)
            return nullptr;
        const vrn::ProcessRequest request = RequestFrom(*p);
        // The request is validated before any processing, and an invalid one also yields null.
        if (vrn::ValidateRequest(request) != vrn::IMG_OK)
            return nullptr;
        int code = vrn::IMG_OK;
        const vrn::Bitmap result = vrn::ProcessPicture(src, request, code);
        // An empty Bitmap means processing failed.
        if (!result)
            return nullptr;
        // A plain C allocation, so that VRNLogoFreeResult needs nothing but the pointer.
        auto* copy = static_cast<unsigned char*>(std::malloc(result.size()));
        if (!copy) {
            vrn::ImgSetLastError(vrn::ERR_MEMORY);
            return nullptr;
        }
        // The caller receives a copy of the whole result BMP file image. The Bitmap is released on
        // return.
        std::memcpy(copy, result.data(), result.size());
        return copy;
    } catch (...) {
        vrn::ImgSetLastError(vrn::ERR_MEMORY);
        return nullptr;
    }
}

// Per the C standard, freeing null does nothing, so a null result from VRNLogoImgProc2 may be
// passed back.
VRNLOGO_API void VRNLogoFreeResult(unsigned char* result) { std::free(result); }

}  // extern "C"
