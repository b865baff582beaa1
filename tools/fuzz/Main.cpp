#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "fuzz/Readers.h"

/// One of these is built for each reader, which FUZZ_READER names. A fault aborts, so that the fuzzer keeps the input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto faults = BW::Fuzz::Feed(FUZZ_READER, std::string_view(reinterpret_cast<const char*>(data), size));
    for (const std::string& fault : faults) std::fprintf(stderr, "Fault: %s\n", fault.c_str());
    if (!faults.empty()) std::abort();
    return 0;
}
