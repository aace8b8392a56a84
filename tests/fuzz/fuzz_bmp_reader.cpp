// Fuzzes the BMP reader on the input's bytes: it must stay inside them, give
// a fault or a whole buffer of the header's size, and a message for each fault;
// the header judged on its own gives the same fault.
#include <cstdint>
#include <cstdlib>

#include "media/detail/picture_readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (int64_t largest : {int64_t(0), int64_t(16384)}) {
        BmpPixels read = read_bmp_bytes(data, size, largest);
        // The header judged alone, as the loader does before reading the rows, agrees.
        BmpPixels judged = judge_bmp_header(data, size < 54 ? size : 54, size, largest);
        if (read.fault != BmpFault::NO_MEMORY && judged.fault != read.fault) std::abort();
        if (read.fault == BmpFault::NONE) {
            if (read.pixels == nullptr || read.width <= 0 || read.height <= 0) std::abort();
            size_t count = size_t(read.width) * size_t(read.height) * 3;
            // Every byte was written: reading them all is a use of each.
            unsigned sum = 0;
            for (size_t i = 0; i < count; ++i) sum += read.pixels[i];
            if (sum == 0xFFFFFFFFu) std::abort();
            std::free(read.pixels);
        } else if (read.pixels != nullptr || bmp_fault_message("f.bmp", read, largest).empty()) {
            std::abort();
        }
    }
    return 0;
}
