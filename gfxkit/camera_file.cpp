// camera_file.cpp: the 42-byte camera file, little-endian IEEE single
// precision whatever the machine.
#include <cmath>
#include <cstring>

#include "gfxkit/camera.h"

namespace {

// One float of the file: its four bytes, lowest first.
void float_bytes(float value, uint8_t bytes[4]) {
    uint32_t bits;
    std::memcpy(&bits, &value, 4);
    for (int i = 0; i < 4; ++i) bytes[i] = uint8_t(bits >> (8 * i));
}

float bytes_float(const uint8_t bytes[4]) {
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= uint32_t(bytes[i]) << (8 * i);
    float value;
    std::memcpy(&value, &bits, 4);
    return value;
}

// The fields of the file in order: a float or a byte each.
struct Field {
    float* number;
    uint8_t* byte;
};

void camera_fields(Camera3D& c, Field fields[12]) {
    Field all[12] = {{&c.x.to_value, nullptr},     {&c.y.to_value, nullptr},     {&c.z.to_value, nullptr},
                     {&c.tet_x.to_value, nullptr}, {&c.tet_y.to_value, nullptr}, {&c.tet_z.to_value, nullptr},
                     {nullptr, &c.is_view},        {nullptr, &c.spare_flag},     {&c.scale, nullptr},
                     {&c.scale_x, nullptr},        {&c.scale_y, nullptr},        {&c.scale_z, nullptr}};
    for (int i = 0; i < 12; ++i) fields[i] = all[i];
}

}  // namespace

int32_t Camera3D::save_camera(FILE*& stream) {
    Field fields[12];
    camera_fields(*this, fields);
    int32_t result = 1;
    for (const Field& f : fields) {
        if (stream == nullptr) return 0;
        uint8_t bytes[4];
        size_t size = 1;
        if (f.number) {
            float_bytes(*f.number, bytes);
            size = 4;
        } else {
            bytes[0] = *f.byte;
        }
        // Every field written, even after a failure, so the bytes are the same either way.
        if (std::fwrite(bytes, size, 1, stream) != 1) result = 0;
    }
    return result;
}

int32_t Camera3D::load_camera(FILE*& stream) {
    if (stream == nullptr) return 0;
    // The whole form first: a cut one or one with a number that is not finite
    // (which would make the pose NaN for good) leaves the camera as it was.
    uint8_t form[CAMERA_FILE_BYTES];
    if (std::fread(form, 1, sizeof form, stream) != sizeof form) return 0;
    Field fields[12];
    camera_fields(*this, fields);
    const uint8_t* at = form;
    for (const Field& f : fields) {
        if (f.number && !std::isfinite(bytes_float(at))) return 0;
        at += f.number ? 4 : 1;
    }
    at = form;
    for (const Field& f : fields) {
        if (f.number)
            *f.number = bytes_float(at);
        else
            *f.byte = *at;
        at += f.number ? 4 : 1;
    }
    return 1;
}
