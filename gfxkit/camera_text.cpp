// camera_text.cpp: the camera's text forms and reading position and scale back.
#include <vector>

#include "frame/utils.h"
#include "gfxkit/camera.h"

namespace {

// Builds the camera's text forms from small pieces and loads position and scales back from numbers
// in a text. The labelled and the bare forms format their angles through one two-decimal helper,
// and the pose forms join the position and angle ones. Reading back takes up to seven numbers by
// order alone.
std::string two_dp(float value) { return text_utils.float_to_text_2dp(value); }

}  // namespace

std::string Camera3D::position_text() { return Vec3{x.value(), y.value(), z.value()}.to_text(); }

std::string Camera3D::angles_text() {
    return "tetX=" + two_dp(tet_x.value()) + " tetY=" + two_dp(tet_y.value()) + " tetZ=" + two_dp(tet_z.value());
}

std::string Camera3D::position_scale_text() {
    return position_text() + "   (S x y z)=" + two_dp(scale) + " " +
           text_utils.floats3_to_text(scale_x, scale_y, scale_z);
}

std::string Camera3D::pose_text() { return position_text() + " " + angles_text(); }

std::string Camera3D::position_values_text() {
    return two_dp(x.value()) + " " + two_dp(y.value()) + " " + two_dp(z.value());
}

std::string Camera3D::angles_values_text() {
    return two_dp(tet_x.value()) + " " + two_dp(tet_y.value()) + " " + two_dp(tet_z.value());
}

std::string Camera3D::pose_values_text() { return position_values_text() + " " + angles_values_text(); }

// Angles are not read here, so they keep their values.
void Camera3D::set_from_text(const std::string& text) {
    std::string copy = text;
    std::vector<float> numbers;
    text_utils.parse_floats(copy, numbers);
    Tween* position[3] = {&x, &y, &z};
    // In the order position_scale_text writes them: the fourth number, i = 3, lands in scales[0],
    // the overall scale.
    float* scales[4] = {&scale, &scale_x, &scale_y, &scale_z};
    // A shorter text changes just the leading fields, and numbers past the seventh are ignored.
    for (size_t i = 0; i < numbers.size() && i < 7; ++i) {
        if (i < 3)
            position[i]->jump(numbers[i]);
        else
            *scales[i - 3] = numbers[i];
    }
}
