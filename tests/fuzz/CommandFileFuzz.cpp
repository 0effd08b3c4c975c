// Printer command bytes as the virtual printer takes them apart and `vrnl decode` draws them:
// a command file or a stream from a peer may hold anything.

#include "FuzzSupport.h"

#include "printer/CommandDecoder.h"
#include "printer/NvRender.h"

#include <QImage>

using namespace vrn;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::SilenceMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The walk the virtual printer makes: every complete command moves it on by its length,
    // an unknown byte by one.
    std::size_t at = 0;
    while (at < size) {
        DecodedCommand command;
        const DecodeStatus status = DecodeCommand(data + at, size - at, command);
        if (status == DecodeStatus::NeedMore)
            break;
        if (status == DecodeStatus::Unknown) {
            ++at;
            continue;
        }
        fuzz::Require(command.length > 0 && command.length <= size - at, "a command lies inside the data");
        if (command.payload)
            fuzz::Require(command.payload >= data + at &&
                              command.payload + command.payloadSize <= data + at + command.length,
                          "a payload lies inside its command");
        at += command.length;
    }

    QImage picture;
    std::string error;
    if (RenderCommandFile(data, size, picture, error))
        fuzz::Require(!picture.isNull(), "a decoded command file gives a picture");
    return 0;
}
