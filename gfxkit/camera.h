/// @file
/// camera.h: Camera3D, an animated pose (tweens on now_ms: durations in ms,
/// angles in radians). As the viewer (is_view 1) call set_perspective, then apply,
/// each frame; as an object's placement, apply replaces the model-view matrix.
///
/// Index of Camera3D, in order: pose, projection and moves; the camera file; texts;
///   controls; gizmos; unprojection. The example at the end flies a viewer.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

#include "gfxkit/draw_state.h"
#include "gfxkit/tween.h"
#include "gfxkit/vec.h"

/// Virtual-key codes of the camera controls, by slot: 'Z' 'S' 'Q' 'D' 'E' 'A'
/// 'W' space PageUp PageDown '2' (none) Home End. Shared by all cameras; every
/// construction of a camera resets them.
extern int32_t camera_keys[14];
/// Speeds of the controls by slot, set by set_speeds (units and radians per second).
extern float camera_speeds[12];
/// Mouse-look factors; 1 after each construction.
extern float look_sensitivity_x, look_sensitivity_y;

/// The state the two gizmo operations save and restore around their drawing.
extern SavedDrawState gizmo_state;

const int32_t CAMERA_FILE_BYTES = 42;  ///< size of the camera file form

struct Camera3D {
    Tween tet_z;                      ///< turn about z
    Tween tet_y;                      ///< heading: turn about the vertical y axis
    Tween tet_x;                      ///< tilt, about the axis (cos heading, 0, sin heading)
    Tween x, y, z;                    ///< position (a view camera's eye is at -(x, y, z))
    uint8_t is_view;                  ///< 1: the viewer; 0: an object placement
    uint8_t spare_flag;               ///< kept in the camera file; unused otherwise
    float scale;                      ///< overall factor
    float scale_x, scale_y, scale_z;  ///< per-axis factors, times scale
    float near_plane, far_plane;      ///< as last given to set_perspective
    int32_t projection_tag;           ///< the caller's, from set_perspective

    //---- Pose, projection and moves (gfxkit: gfxkit/camera.cpp)
    /// All coordinates 0 with 1000 ms linear glides, scales 1; resets the shared
    /// key table, the speeds (speed, turn 6.28) and the look sensitivities.
    Camera3D(bool is_view, float speed);

    /// camera_speeds by slot: a, -a, -b, b, -a, a, -a, a, b/2, -b/2, a, -a.
    void set_speeds(float speed, float turn);
    /// Projection matrix = a 45-degree perspective; records tag, near and far.
    void set_perspective(int32_t tag, float aspect, float near, float far);
    /// As an object placement: model-view = translate, heading, tilt, z turn,
    /// scale. As the viewer: multiplied onto the projection matrix in the
    /// reverse order (scale, turns, translate). Ends in model-view mode.
    void apply();

    /// Heading-relative moves by distance, added to the position targets (so
    /// moves within one glide add up); the touched tweens get the duration (ms).
    void move_sideways(float distance, float duration);     ///< along (cos h, 0, sin h)
    void move_level(float distance, float duration);        ///< along (-sin h, 0, cos h)
    void move_along_view(float distance, float duration);   ///< along the tilted heading
    void move_across_view(float distance, float duration);  ///< across it, in the vertical plane

    //---- The camera file (gfxkit: gfxkit/camera_file.cpp)
    /// The 42-byte little-endian form: six position and angle targets, is_view,
    /// spare_flag, four scales. save_camera answers 1 when every write succeeded,
    /// 0 on a null stream or any failed write. load_camera reads the targets
    /// without a glide restart and answers 1; a null stream, fewer than 42
    /// bytes or a number that is not finite answer 0 and change nothing.
    [[nodiscard]] int32_t save_camera(FILE*& stream);
    [[nodiscard]] int32_t load_camera(FILE*& stream);

    //---- Texts (gfxkit: gfxkit/camera_text.cpp)
    /// Current values, two decimals each.
    std::string position_text();         ///< "x=1.00 y=2.00 z=3.00"
    std::string angles_text();           ///< "tetX=.. tetY=.. tetZ=.."
    std::string position_scale_text();   ///< position_text "   (S x y z)=1.00 1.00 1.00 1.00 "
    std::string pose_text();             ///< position_text " " angles_text
    std::string position_values_text();  ///< "1.00 2.00 3.00"
    std::string angles_values_text();    ///< tet_x tet_y tet_z
    std::string pose_values_text();      ///< position values " " angle values
    /// Reads the numbers of the text (as position_scale_text writes them): x, y,
    /// z at once, then scale, scale_x, scale_y, scale_z. A field without a
    /// number keeps its value.
    void set_from_text(const std::string& text);

    //---- Controls (gfxkit: gfxkit/camera_controls.cpp)
    /// Controls: call once per frame after the input updates. Keys are held
    /// while their key_counters entry is above 0; rates are per second of dt.
    /// Turns at once: heading by dx, tilt by dy, each x 0.004 x its sensitivity.
    void look(float dx, float dy);
    /// While the middle button is held and the mouse moved: look by 0.7 x the
    /// motion (vertical motion reversed for an object placement).
    void mouse_look();
    /// From the current position along the basis's x, y or z axis by distance;
    /// all six coordinates get the duration (ms).
    void move_right(float distance, float duration, const Basis3& basis);
    void move_up(float distance, float duration, const Basis3& basis);
    void move_back(float distance, float duration, const Basis3& basis);
    /// Free flight by heading and tilt: Z/S along the view, Q/D turn, E/A
    /// sideways, W/space across the view, 2 level forward, Home/End turn fast.
    void drive_free();
    /// Z/S back and forth, E/A right and left, W/space up and down along the basis.
    void drive_with_basis(const Basis3& basis);
    /// Moves along the basis's z axis by whole wheel notches (120 each) and
    /// clears the wheel.
    void wheel_zoom(const Basis3& basis);

    //---- Gizmos (gfxkit: gfxkit/camera_gizmos.cpp)
    /// Axes gizmo 0.4 long at the camera's position, turned to the basis;
    /// texturing and depth testing off while drawing, the state put back after.
    void draw_view_gizmo(const Basis3& basis);
    /// The same in the record's own frame (apply); meant for object placements.
    void draw_placement_gizmo();

    //---- Unprojection (gfxkit: gfxkit/unproject.cpp)
    /// The viewport's four corners on the far plane, then the eye -(x, y, z).
    void far_corners_and_eye(Vec3 out[5]);
};

/// @file
/// @par Example: a viewer flown with the keys and the middle button.
/// @code
/// Camera3D viewer(true, 10);                          // a global; 10 units a second
/// void draw() {                                       // frame_hooks.draw, each frame
///     viewer.drive_free();                            // Z/S/Q/D/E/A/W/space by dt
///     viewer.mouse_look();
///     viewer.set_perspective(0, 1024.0f / 768, 0.5f, 500);
///     viewer.apply();                                 // the projection; model-view mode after
///     graphics.set_3d_defaults();
///     graphics.draw_sphere_at(0, 0, -11, 1.8f, 24, 32, planet.texture, 0, 0);
/// }
/// @endcode
