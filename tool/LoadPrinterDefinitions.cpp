#include "tool/PrinterDefinition.h"

#include "imaging/ImgFile.h"
#include "tool/ProfileSection.h"
#include "tool/ToolStrings.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <strings.h>
#include <system_error>
#include <unistd.h>

#ifndef VRN_DATA_DIR
#define VRN_DATA_DIR "/usr/local/share/vrnl"
#endif
#ifndef VRN_DATA_DIR_FROM_PROGRAM
#define VRN_DATA_DIR_FROM_PROGRAM "../share/vrnl"
#endif

namespace vrn {
namespace {

namespace fs = std::filesystem;

// The tokens of a definition list (ImgSplitList rules); none for a missing key. More than
// kMaxListTokens tokens are cut to the first kMaxListTokens - 1 and the last one, so that a
// trailing default index survives.
std::vector<std::string> splitList(const std::string& value)
{
    std::vector<std::string> tokens;
    if (value.empty())
        return tokens;
    std::vector<char> text(value.begin(), value.end());
    text.push_back('\0');
    std::vector<char*> items;
    ImgSplitList(text.data(), items);
    for (const char* item : items)
        tokens.emplace_back(item);
    if (tokens.size() > static_cast<std::size_t>(kMaxListTokens)) {
        std::string last = tokens.back();
        tokens.resize(kMaxListTokens - 1);
        tokens.push_back(std::move(last));
    }
    return tokens;
}

int toInt(const std::string& token) { return std::atoi(token.c_str()); }

std::vector<int> toInts(const std::vector<std::string>& tokens)
{
    std::vector<int> values;
    values.reserve(tokens.size());
    for (const std::string& token : tokens)
        values.push_back(toInt(token));
    return values;
}

// A default index that names no choice would make every later look-up read past the list.
int checkedIndex(int index, std::size_t count)
{
    return (index >= 0 && static_cast<std::size_t>(index) < count) ? index : 0;
}

// A list whose last token is the 0-based index of the initial choice.
template <typename Item>
void takeChoices(const std::vector<std::string>& tokens, std::vector<Item>& items, int& index,
                 Item (*convert)(const std::string&))
{
    items.clear();
    index = 0;
    if (tokens.size() < 2)
        return;
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i)
        items.push_back(convert(tokens[i]));
    index = checkedIndex(toInt(tokens.back()), items.size());
}

std::string asText(const std::string& token) { return token; }

bool hasDefinitionExtension(const fs::path& path)
{
    return ::strcasecmp(path.extension().string().c_str(), ".DEF") == 0;
}

// The definition files of `folder` in name order (the order a directory lists is arbitrary
// here; sorting keeps the "Name" list stable between runs).
std::vector<std::string> definitionFiles(const std::string& folder)
{
    std::vector<std::string> files;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code typeError;
        if (it->is_regular_file(typeError) && hasDefinitionExtension(it->path()))
            files.push_back(it->path().string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string executableFolder()
{
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string() : exe.parent_path().string();
}

// Where the definitions may lie, in the order they are tried: beside the program (a build, or
// models the user put there), the data folder of the installation the program belongs to
// (wherever its prefix is), and the folder of the prefix it was built for.
std::vector<std::string> definitionFolders()
{
    std::vector<std::string> folders;
    if (const std::string exeFolder = executableFolder(); !exeFolder.empty()) {
        folders.push_back(exeFolder);
        folders.push_back((fs::path(exeFolder) / VRN_DATA_DIR_FROM_PROGRAM / "printers").lexically_normal().string());
    }
    folders.push_back(std::string(VRN_DATA_DIR) + "/printers");
    return folders;
}

int loadFolder(const std::string& folder, std::vector<PrinterDefinition>& definitions)
{
    for (const std::string& file : definitionFiles(folder)) {
        PrinterDefinition definition;
        if (ReadPrinterDefinition(file, definition))
            definitions.push_back(std::move(definition));
    }
    return static_cast<int>(definitions.size());
}

}  // namespace

bool ReadPrinterDefinition(const std::string& path, PrinterDefinition& definition)
{
    const ProfileSection spec = ProfileSection::read(path, "Spec");
    definition = PrinterDefinition{};
    definition.name = spec.value("PrnName");
    if (definition.name.empty())
        return false;

    takeChoices(splitList(spec.value("PaperWidth")), definition.paperWidthItems,
                definition.paperWidthIndex, asText);
    definition.paperDots = toInts(splitList(spec.value("PaperDot")));
    takeChoices(splitList(spec.value("1stColor")), definition.firstColourItems,
                definition.firstColourIndex, asText);
    takeChoices(splitList(spec.value("2ndColor")), definition.secondColourItems,
                definition.secondColourIndex, asText);
    // One token more than choices, but the extra token selects nothing: the first resolution
    // is the initial one.
    int unusedIndex = 0;
    takeChoices(splitList(spec.value("Resolution")), definition.resolutions, unusedIndex, toInt);
    definition.resolutionIndex = 0;
    takeChoices(splitList(spec.value("Port")), definition.portItems, definition.portIndex, asText);
    takeChoices(splitList(spec.value("BaudRate")), definition.baudRates, definition.baudRateIndex,
                toInt);
    takeChoices(splitList(spec.value("BitLength")), definition.bitLengths,
                definition.bitLengthIndex, toInt);
    takeChoices(splitList(spec.value("Parity")), definition.parityItems, definition.parityIndex,
                asText);
    takeChoices(splitList(spec.value("Flow")), definition.flowItems, definition.flowIndex, asText);
    return true;
}

int LoadPrinterDefinitions(std::vector<PrinterDefinition>& definitions, const std::string& folder)
{
    definitions.clear();
    if (!folder.empty()) {
        loadFolder(folder, definitions);
    } else {
        for (const std::string& candidate : definitionFolders())
            if (loadFolder(candidate, definitions) > 0)
                break;
    }
    if (definitions.empty()) {
        ShowMessage(IDS_NO_DEFINITION);
        return 0;
    }
    for (PrinterDefinition& definition : definitions)
        FindPrinterDrivers(definition);
    return static_cast<int>(definitions.size());
}

}  // namespace vrn
