// Fuzzes the PNG and JPEG header reader and the JPEG data check on the
// input's bytes: they must stay inside them and within bounded memory.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "media/detail/picture_readers.h"

namespace {

// The program checks the data of pictures up to its largest texture; the
// fuzzer, to keep each run quick, those of up to 16 million pixels.
const int64_t LARGEST_CHECKED = int64_t(1) << 24;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    int64_t width = -1, height = -1;
    if (read_header_size(data, size, width, height)) {
        if (width < 0 || height < 0) std::abort();
        if (width * height <= LARGEST_CHECKED) {
            std::string fault = jpeg_data_fault(data, size);
            if (fault.size() > 200) std::abort();
        }
    }
    return 0;
}
