/*
 * Backs the helpers declared in BmpBuilder.h: a scratch folder for the test run, writing files
 * into it, and reading one pixel out of a working-format bitmap. The folder is a function-local
 * static, so it is made on the first call to scratchDir and removed with everything in it when the
 * program exits.
 */
#include "BmpBuilder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <ostream>

namespace vrn::test {
namespace {

// One private folder per test run, removed with everything in it when the run ends.
class ScratchDir {
public:
    ScratchDir()
    {
        // mkdtemp fills in the XXXXXX in place, so the pattern must be a writable array; if it
        // fails, path_ stays empty.
        char pattern[] = "/tmp/vrn-imaging-test-XXXXXX";
        if (const char* made = ::mkdtemp(pattern))
            path_ = made;
    }
    ~ScratchDir()
    {
        // The error_code overload keeps remove_all from throwing out of a destructor.
        std::error_code ignored;
        if (!path_.empty())
            std::filesystem::remove_all(path_, ignored);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

const std::string& scratchDir()
{
    static const ScratchDir dir;
    return dir.path();
}

}  // namespace

std::string WriteScratchFile(const std::string& name, const Bytes& bytes)
{
    // If the folder could not be made, the prefix is empty and the file lands at "/name".
    const std::string path = scratchDir() + "/" + name;
    // A file that cannot be opened is not reported: the path is still returned, so the later read
    // is what fails.
    if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
        if (!bytes.empty())
            std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    return path;
}

Bgr PixelAt(const Bitmap& working, int x, int row)
{
    const BitmapHeader h = ReadBitmapHeader(working);
    // For width 3 a 24-bit row is 9 bytes padded to 12, so pixel (1, 2) sits at offBits + 24 + 3.
    const std::size_t at = h.offBits + row * BitmapRowSize(24, h.width) + 3 * static_cast<std::size_t>(x);
    // A bad header or a pixel past the block gives the marker 0xEE in all three channels instead
    // of reading out of range, so the comparison fails.
    if (!h.valid || at + 3 > working.size())
        return {0xEE, 0xEE, 0xEE};
    return {working.data()[at], working.data()[at + 1], working.data()[at + 2]};
}

std::ostream& operator<<(std::ostream& os, const Bgr& p)
{
    return os << "(b " << int(p.b) << ", g " << int(p.g) << ", r " << int(p.r) << ")";
}

}  // namespace vrn::test
