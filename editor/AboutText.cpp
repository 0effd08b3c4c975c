/*
 * Turns MemTotal and MemAvailable from /proc/meminfo into available bytes and a percentage of
 * memory in use, then formats both for the About box. ParseMemoryStatus works on text alone, so it
 * can be given meminfo text that does not come from the file.
 */
#include "editor/AboutText.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

namespace vrn {

std::optional<MemoryStatus> ParseMemoryStatus(const QString& meminfo)
{
    const auto kilobytes = [&meminfo](const char* key) -> std::optional<std::uint64_t> {
        // The multiline anchor lets a key match only at the start of a line. "MemAvailable:   8000
        // kB" yields 8000.
        const QRegularExpression line(QStringLiteral("^%1:\\s*(\\d+)\\s*kB").arg(QLatin1String(key)),
                                      QRegularExpression::MultilineOption);
        const QRegularExpressionMatch match = line.match(meminfo);
        if (!match.hasMatch())
            return std::nullopt;
        return match.captured(1).toULongLong();
    };
    const std::optional<std::uint64_t> total = kilobytes("MemTotal");
    const std::optional<std::uint64_t> available = kilobytes("MemAvailable");
    if (!total || !available || *total == 0)
        return std::nullopt;
    MemoryStatus status;
    status.availableBytes = *available * 1024;
    // std::min keeps the load at 0 when available exceeds total. With total 8000 and available
    // 2000, the load is 6000 * 100 / 8000 = 75.
    status.loadPercent = static_cast<int>((*total - std::min(*available, *total)) * 100 / *total);
    return status;
}

std::optional<MemoryStatus> ReadMemoryStatus()
{
    QFile file(QStringLiteral("/proc/meminfo"));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return ParseMemoryStatus(QString::fromLatin1(file.readAll()));
}

QString AvailableMemoryText(std::uint64_t availableBytes)
{
    QString digits = QString::number(availableBytes / 1000);
    // Inserts a comma every three digits, counting from the right: 65536 becomes "65,536".
    for (int at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char(','));
    return digits + QCoreApplication::translate("AboutText", " KB Available");
}

QString AvailablePercentText(int loadPercent)
{
    return QString::number(100 - loadPercent) + QCoreApplication::translate("AboutText", "% Available");
}

}  // namespace vrn
