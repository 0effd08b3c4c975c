#include "tool/PrinterDefinition.h"

#include <cups/cups.h>

namespace vrn {
namespace {

// How long to wait for the print server before taking it as absent.
constexpr int kServerConnectMs = 1500;

}  // namespace

void FindPrinterDrivers(PrinterDefinition& definition)
{
    definition.driverNames.clear();
    definition.driverIndex = 0;
    if (definition.name.empty())
        return;
    // Connect ourselves with a time-out: without a server the library's own connection would
    // wait much longer, and start-up must not hang.
    http_t* server = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(),
                                  1, kServerConnectMs, nullptr);
    if (!server)
        return;
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(server, &dests);
    for (int i = 0; i < count; ++i) {
        const char* makeAndModel =
            cupsGetOption("printer-make-and-model", dests[i].num_options, dests[i].options);
        if (!makeAndModel || std::string(makeAndModel).find(definition.name) == std::string::npos)
            continue;
        const std::string queue = dests[i].name ? dests[i].name : "";
        // A cut queue name would open another queue or none: such queues are left out.
        if (queue.empty() || queue.size() > static_cast<std::size_t>(kMaxDriverNameLength))
            continue;
        if (definition.driverCount() >= kMaxDrivers)
            break;
        definition.driverNames.push_back(queue);
    }
    cupsFreeDests(count, dests);
    httpClose(server);
}

}  // namespace vrn
