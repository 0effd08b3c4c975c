#include "cli/QuickConvert.h"

#include "cli/SourceSize.h"
#include "imaging/ImgFile.h"
#include "imgproc/LevelSliders.h"
#include "imgproc/vrnlogo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace vrn::cli {
namespace {

// A number as plain decimal digits that fits 32 bits; the full program reads other spellings
// (signs, blanks, 0x) as well, so they are left to it.
std::optional<std::int32_t> PlainNumber(std::string_view text)
{
    if (text.empty() || text.size() > 9)
        return std::nullopt;
    std::int32_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Three plain numbers separated by commas.
std::optional<std::array<std::int32_t, 3>> PlainLevels(std::string_view text)
{
    std::array<std::int32_t, 3> levels{};
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const std::size_t comma = i + 1 < levels.size() ? text.find(',') : text.size();
        if (comma == std::string_view::npos)
            return std::nullopt;
        const auto level = PlainNumber(text.substr(0, comma));
        if (!level)
            return std::nullopt;
        levels[i] = *level;
        text.remove_prefix(std::min(text.size(), comma + 1));
    }
    return levels;
}

struct QuickOptions {
    const char* source = nullptr;
    const char* output = nullptr;
    std::optional<std::int32_t> width, height, inks, method;
    std::optional<std::array<std::int32_t, 3>> levels;
};

// One option's value into `options`; false for anything not understood here, or given twice.
bool TakeOption(std::string_view name, const char* value, QuickOptions& options)
{
    const std::string_view text = value;
    const auto once = [](auto& field, const auto& parsed) {
        if (field || !parsed)
            return false;
        field = parsed;
        return true;
    };
    if (name == "o" || name == "output") {
        if (options.output || text.empty())
            return false;
        options.output = value;
        return true;
    }
    if (name == "width")
        return once(options.width, PlainNumber(text));
    if (name == "height")
        return once(options.height, PlainNumber(text));
    if (name == "method")
        return once(options.method, PlainNumber(text));
    if (name == "inks")
        return (text == "1" || text == "2") && once(options.inks, PlainNumber(text));
    if (name == "levels")
        return once(options.levels, PlainLevels(text));
    return false;
}

// The words after "convert": "-o OUT", "--NAME VALUE" or "--NAME=VALUE" for the options above,
// and one SOURCE. Nothing else.
std::optional<QuickOptions> ReadQuickOptions(int argc, char** argv)
{
    QuickOptions options;
    for (int i = 2; i < argc; ++i) {
        const std::string_view word = argv[i];
        if (word.empty())
            return std::nullopt;
        if (word[0] != '-') {
            if (options.source)
                return std::nullopt;
            options.source = argv[i];
            continue;
        }
        std::string_view name;
        const char* value = nullptr;
        if (word == "-o") {
            name = "o";
        } else if (word.size() > 2 && word.substr(0, 2) == "--") {
            name = word.substr(2);
            if (const std::size_t equals = name.find('='); equals != std::string_view::npos) {
                value = argv[i] + 2 + equals + 1;
                name = name.substr(0, equals);
            }
        } else {
            return std::nullopt;
        }
        if (!value) {
            if (i + 1 >= argc || argv[i + 1][0] == '-')
                return std::nullopt;
            value = argv[++i];
        }
        if (!TakeOption(name, value, options))
            return std::nullopt;
    }
    if (!options.source || !options.output)
        return std::nullopt;
    return options;
}

// A source the full program would open without a word: a regular file that opens, and a
// picture rather than a logo file (which needs fonts).
bool PlainPictureSource(const char* path, const char* output)
{
    if (ImgFileType(path) == IMG_FILE_LOGO || ImgFileType(output) == IMG_FILE_LOGO)
        return false;
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ::close(fd);
    return regular;
}

}  // namespace

std::optional<int> RunQuickConvert(int argc, char** argv)
{
    if (argc < 3 || std::strcmp(argv[1], "convert") != 0)
        return std::nullopt;
    const std::optional<QuickOptions> options = ReadQuickOptions(argc, argv);
    if (!options || !PlainPictureSource(options->source, options->output))
        return std::nullopt;

    // The parameters the full program would give the library for the same words.
    const std::array<std::uint32_t, 2> colours{0x00000000, 0x000000FF};
    ImgProcParams3 params{};
    params.inkCount = options->inks.value_or(1);
    params.depth = params.inkCount == 1 ? 2 : 256;
    params.colours = colours.data();
    params.method = options->method.value_or(0);
    const std::array<std::int32_t, 3> levels = options->levels.value_or(std::array<std::int32_t, 3>{3, 3, 3});
    params.redLevel = levels[0];
    params.greenLevel = levels[1];
    params.blueLevel = levels[2];
    for (int i = 0; i < kLevelSliderCount; ++i)
        params.levelTable[i] = kDefaultLevelTable[i];
    params.attachMode = 0;
    params.width = options->width.value_or(0);
    params.height = options->height.value_or(0);
    if (FillSourceSize(options->source, params, !options->width, !options->height) != 0)
        return std::nullopt;
    if (VRNLogoImgProc3(options->source, &params, options->output) != VRNLOGO_OK)
        return std::nullopt;
    return 0;
}

}  // namespace vrn::cli
