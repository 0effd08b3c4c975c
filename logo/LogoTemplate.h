#pragma once
// Logo templates: "${NAME}" in a logo's texts, in its picture paths and in the path a logo is
// written to, replaced by the values given for one logo (vrnl compose's --set, or one row of
// a table). "$${" stands for a literal "${". Names are matched exactly, case included.

#include "platform/CodePage.h"

#include <QString>

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vrn {

using TemplateValues = std::map<QString, QString>;

// The placeholders of `pattern`, text bytes in `page`, replaced by their values encoded in
// that page; `replaced` tells whether there was any. An error text for an unknown name, an
// empty or unclosed "${", or a value with a character the page cannot hold.
std::optional<QString> SubstituteTextBytes(CodePage page, std::string_view pattern, const TemplateValues& values,
                                           std::string& out, bool* replaced = nullptr);

// `text` as a template that reads as exactly this text: every "${" written "$${".
QString EscapeTemplateText(const QString& text);

// The placeholders of a path replaced. Values are outside input: every part of the path that
// a value went into must come out as one ordinary file or folder name (not empty, not "." or
// "..", no "/" and no control character), so a value can never lead the path to another
// folder than the pattern names.
std::optional<QString> SubstitutePath(const QString& pattern, const TemplateValues& values, QString& out);

// Whether `pattern` holds at least one "${NAME}".
bool HasPlaceholder(const QString& pattern);

}  // namespace vrn
