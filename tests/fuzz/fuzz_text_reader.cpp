// Fuzzes the text reader's reads: a script of reads chosen by the input over the rest of the input as text.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>

#include "syskit/text_reader.h"
#include "tests/fuzz/fuzz_file.h"

// Cuts up to 64 script bytes off the input and puts the rest through the scratch file into a
// reader. Each script byte, modulo 12, picks one read, and all the reads share one cursor, so each
// starts where the last one stopped. The checks after every read abort on a broken rule.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    std::vector<uint8_t> script = input.ConsumeBytes<uint8_t>(input.ConsumeIntegralInRange<size_t>(0, 64));
    std::string text = input.ConsumeRemainingBytesAsString();
    TextReader reader;
    reader.open_text(write_scratch(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    if (reader.length != int32_t(text.size()) || reader.data != text) std::abort();

    for (uint8_t step : script) {
        int32_t before = reader.cursor;
        std::string copied;
        size_t limit = TEXT_COPY_LIMIT;
        switch (step % 12) {
        case 0: copied = reader.peek_line(); break;
        case 1: copied = reader.read_line(); break;
        case 2: copied = reader.read_word(); break;
        case 3: copied = reader.read_word_skip_blanks(); break;
        case 4: copied = reader.read_word_after_equals(); break;
        case 5: copied = reader.read_line_after_equals(); break;
        case 6: reader.read_int_after_equals(); break;
        case 7: reader.read_float_after_equals(); break;
        case 8:
            reader.read_int_token();
            limit = NUMBER_TOKEN_LIMIT;
            break;
        case 9:
            reader.read_float_token();
            limit = NUMBER_TOKEN_LIMIT;
            break;
        case 10: reader.read_float_token_skip_blanks(); break;
        // Remainder 11, from bytes such as 11 or 23, reads a line as remainder 1 does.
        default: copied = reader.read_line(); break;
        }
        // The cursor may end one past the length: with 5 bytes of text, 6 passes and 7 aborts.
        if (reader.cursor < before || reader.cursor > reader.length + 1) std::abort();
        if (copied.size() > limit) std::abort();
        // A copy must be one unbroken run of the text, though where it begins is not checked.
        if (!copied.empty() && text.find(copied) == std::string::npos) std::abort();
        if (step % 12 == 0 && reader.cursor != before) std::abort();
        if (step % 12 == 8 && reader.cursor - before > NUMBER_TOKEN_LIMIT) std::abort();
    }
    return 0;
}
