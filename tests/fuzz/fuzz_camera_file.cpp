// Fuzzes the camera file reader on an in-memory stream: a form of 42 bytes
// whose ten numbers are all finite loads (and saves back byte for byte);
// anything else answers 0 and leaves the camera as it was.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "frame/system_state.h"
#include "gfxkit/camera.h"

namespace {

// The camera's 42-byte form as save_camera writes it.
std::string saved_form(Camera3D& camera) {
    char* bytes = nullptr;
    size_t size = 0;
    FILE* out = open_memstream(&bytes, &size);
    if (out == nullptr) std::abort();
    camera.save_camera(out);
    std::fclose(out);
    std::string form(bytes, size);
    std::free(bytes);
    return form;
}

// Whether the first 42 bytes hold a whole form with finite numbers.
bool loadable(const uint8_t* data, size_t size) {
    if (size < size_t(CAMERA_FILE_BYTES)) return false;
    const size_t number_at[10] = {0, 4, 8, 12, 16, 20, 26, 30, 34, 38};
    for (size_t at : number_at) {
        uint32_t bits = uint32_t(data[at]) | uint32_t(data[at + 1]) << 8 | uint32_t(data[at + 2]) << 16 |
                        uint32_t(data[at + 3]) << 24;
        float value;
        std::memcpy(&value, &bits, 4);
        if (!std::isfinite(value)) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    now_ms = 0;
    Camera3D camera(false, 1);
    camera.x.jump(3);
    camera.tet_y.jump(-2);
    camera.scale_z = 5;
    camera.spare_flag = 9;
    const std::string before = saved_form(camera);
    const Tween x_before = camera.x;

    // fmemopen wants room for one byte; an empty input is read past at once.
    std::vector<uint8_t> bytes(data, data + size);
    bytes.push_back(0);
    FILE* in = fmemopen(bytes.data(), size > 0 ? size : 1, "rb");
    if (in == nullptr) std::abort();
    if (size == 0) std::fgetc(in);
    int32_t result = camera.load_camera(in);
    std::fclose(in);

    bool expected = loadable(data, size);
    if (result != (expected ? 1 : 0)) std::abort();
    std::string after = saved_form(camera);
    if (expected) {
        if (after != std::string(reinterpret_cast<const char*>(data), size_t(CAMERA_FILE_BYTES))) std::abort();
        if (camera.x.start_time != x_before.start_time || camera.x.from_value != x_before.from_value) std::abort();
    } else if (after != before || camera.x.to_value != x_before.to_value) {
        std::abort();
    }
    return 0;
}
