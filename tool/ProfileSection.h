#pragma once
// Reading one section of an INI-style profile file the way the classic profile functions do:
// section and key names without regard to case, the first occurrence wins, blanks around
// names and values dropped, one pair of matching quotes around a value removed, values cut to
// 255 characters. Commas, "$" and "~" stay untouched for the list splitter.

#include <map>
#include <string>

namespace vrn {

inline constexpr std::size_t kMaxProfileValue = 255;

class ProfileSection {
public:
    // The section `section` of the file at `path`; empty when the file cannot be read or has
    // no such section.
    static ProfileSection read(const std::string& path, const std::string& section);
    // The same over text already in memory.
    static ProfileSection parse(const std::string& text, const std::string& section);

    // The value of `key`, or "" when the section has no such key.
    std::string value(const std::string& key) const;
    bool empty() const { return values_.empty(); }

private:
    std::map<std::string, std::string> values_;  // by lower-case key
};

}  // namespace vrn
