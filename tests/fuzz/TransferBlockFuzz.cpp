// The editor's object transfer block as it comes off the clipboard (any program may have put
// it there): read into objects, built again, and read back to the same number of objects.

#include "FuzzSupport.h"

#include "logo/LogoFileIo.h"
#include "logo/TransferBlock.h"

using namespace vrn;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::SilenceMessages();
    fuzz::EnsureGuiApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto objects = ReadTransferBlock({data, size});
    if (objects.empty())
        return 0;
    std::vector<const CObElement*> pointers;
    for (const auto& object : objects)
        pointers.push_back(object.get());
    const ByteBlock block = BuildTransferBlock(pointers);
    fuzz::Require(!block.empty(), "objects read from a block build a block");
    const auto again = ReadTransferBlock({block.data(), block.size()});
    fuzz::Require(again.size() == objects.size(), "a built block reads back to its objects");
    return 0;
}
