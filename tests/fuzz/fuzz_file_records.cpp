// Fuzzes the file records in memory: the reader's counted strings and fixed
// text fields over arbitrary bytes, checked against a plain reading of the
// same bytes; texts cut from the input written with the writer and read back;
// the whole-file read of the input.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "syskit/file_records.h"
#include "tests/fuzz/fuzz_file.h"

namespace {

std::string up_to_zero(const std::string& text) { return text.substr(0, std::min(text.find('\0'), text.size())); }

// The reader over bytes: a script picks counted string or fixed text for
// each read; each result must be what the bytes say.
void read_records(const std::vector<uint8_t>& script, const std::string& bytes) {
    std::string buffer = bytes + '\0';  // fmemopen wants room for one byte
    FileReader reader;
    reader.file = fmemopen(&buffer[0], std::max<size_t>(bytes.size(), 1), "rb");
    if (reader.file == nullptr) std::abort();
    if (bytes.empty()) std::fgetc(reader.file);
    if (stream_size(reader.file) != int64_t(std::max<size_t>(bytes.size(), 1))) std::abort();
    size_t at = 0;
    for (uint8_t step : script) {
        std::string text = "old";
        std::string want;
        if (step % 2 == 0) {
            if (!reader.read_counted_string(text)) std::abort();
            if (bytes.size() - at >= 4) {
                uint32_t n = 0;
                for (int i = 3; i >= 0; --i) n = n << 8 | uint8_t(bytes[at + size_t(i)]);
                at += 4;
                size_t taken = int32_t(n) > 0 ? std::min<size_t>(n, bytes.size() - at) : 0;
                want = up_to_zero(bytes.substr(at, taken));
                at += taken;
            } else {
                at = bytes.size();  // a cut length: the rest went with it
            }
        } else {
            if (!reader.read_fixed_text(text)) std::abort();
            size_t taken = std::min<size_t>(FIXED_TEXT_SIZE, bytes.size() - at);
            want = up_to_zero(bytes.substr(at, taken));
            at += taken;
        }
        if (text != want) std::abort();
    }
    if (reader.close() != 0 || reader.file != nullptr) std::abort();
}

// Texts written as counted strings and fixed fields come back, each up to
// its first zero byte (a fixed field keeps at most 99 bytes).
void write_and_read_back(const std::vector<std::string>& texts) {
    char* written = nullptr;
    size_t size = 0;
    FileWriter writer;
    writer.file = open_memstream(&written, &size);
    if (writer.file == nullptr) std::abort();
    for (const std::string& text : texts) {
        if (!writer.write_counted_string(text) || !writer.write_fixed_text(text)) std::abort();
    }
    if (writer.close() != 0) std::abort();
    std::string bytes(written, size);
    std::free(written);
    size_t expected_size = 0;
    for (const std::string& text : texts) expected_size += 4 + text.size() + FIXED_TEXT_SIZE;
    if (bytes.size() != expected_size) std::abort();

    std::string buffer = bytes + '\0';
    FileReader reader;
    reader.file = fmemopen(&buffer[0], std::max<size_t>(bytes.size(), 1), "rb");
    if (reader.file == nullptr) std::abort();
    for (const std::string& text : texts) {
        std::string counted, fixed;
        reader.read_counted_string(counted);
        reader.read_fixed_text(fixed);
        if (counted != up_to_zero(text) || fixed != up_to_zero(text.substr(0, FIXED_TEXT_SIZE - 1))) std::abort();
    }
    reader.close();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    std::vector<uint8_t> script = input.ConsumeBytes<uint8_t>(input.ConsumeIntegralInRange<size_t>(0, 32));
    std::vector<std::string> texts;
    for (size_t count = input.ConsumeIntegralInRange<size_t>(0, 8); count > 0; --count)
        texts.push_back(input.ConsumeRandomLengthString(300));
    std::string bytes = input.ConsumeRemainingBytesAsString();

    read_records(script, bytes);
    write_and_read_back(texts);

    FileReader whole;
    if (!whole.read_whole_file(write_scratch(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size())) ||
        whole.data != bytes || whole.file != nullptr)
        std::abort();
    return 0;
}
