/*
 * Checks ReadKeyboardLocks against temporary folders laid out like the kernel's LED folder. Caps
 * lock and kana count as on when any input device's light for them has a nonzero brightness. Other
 * lights, unreadable values and a missing folder leave both off.
 */
#include "platform/KeyboardLocks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace vrn {
namespace {

namespace fs = std::filesystem;

// A folder of lights as the kernel lays them out: one folder per light with its brightness.
struct LightsFolder {
    LightsFolder()
    {
        char pattern[] = "/tmp/vrn-leds.XXXXXX";
        // mkdtemp fills in the XXXXXX of the pattern, so every case gets a fresh folder, which the
        // destructor removes again.
        path = ::mkdtemp(pattern);
    }
    ~LightsFolder() { fs::remove_all(path); }
    void Add(const std::string& name, const std::string& brightness) const
    {
        fs::create_directory(path / name);
        std::ofstream(path / name / "brightness") << brightness;
    }
    fs::path path;
};

TEST(KeyboardLocks, ALockIsOnWhenAnyKeyboardsLightForItIsLit)
{
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> lights;
        KeyboardLocks expected;
    };
    // Num lock is ignored, 255 counts as lit just as 1 does, and names without the inputN:: prefix
    // do not count.
    const Case cases[] = {
        {"no keyboard", {}, {false, false}},
        {"all dark", {{"input3::capslock", "0\n"}, {"input3::kana", "0\n"}, {"input3::numlock", "1\n"}}, {false, false}},
        {"caps lit", {{"input3::capslock", "1\n"}, {"input3::kana", "0\n"}}, {true, false}},
        {"kana lit", {{"input3::capslock", "0\n"}, {"input3::kana", "1\n"}}, {false, true}},
        {"second keyboard lit", {{"input3::capslock", "0\n"}, {"input7::capslock", "255\n"}}, {true, false}},
        {"unreadable brightness", {{"input3::capslock", "on\n"}}, {false, false}},
        {"other lights", {{"phy0-led", "1\n"}, {"capslock-backlight", "1\n"}}, {false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LightsFolder folder;
        for (const auto& [name, brightness] : c.lights)
            folder.Add(name, brightness);
        EXPECT_EQ(ReadKeyboardLocks(folder.path), c.expected);
    }
    EXPECT_EQ(ReadKeyboardLocks("/nonexistent/leds"), KeyboardLocks{});
}

}  // namespace
}  // namespace vrn
