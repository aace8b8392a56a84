/// @file
/// sprite.h: pictures drawn as textured quads in the 2D drawing area, and the
/// `graphics` object whose drawing operations the media library and the
/// graphics toolkit (gfxkit/) define: each block below names its library and
/// source file, which a program links (Glaciball::Glaciball links them all). Each frame, e.g.
/// graphics.draw_textured_quad(x, y, w, h, 0, 0, image.texture) in the drawing area's units.
#pragma once
#include <cstdint>

#include "media/image.h"

/// Passed as a texture name: keep the texture that is bound now.
const uint32_t KEEP_TEXTURE = 0xFFFFFFFFu;

/// Records of the graphics toolkit (gfxkit/vec.h, gfxkit/primitives.h) that its members take.
struct Vec3;
struct Basis3;
struct PlaneAxes;
struct Rect2;

struct Graphics {
    //---- Sprites (media: media/sprite.cpp)
    /// A w x h quad centred on (x, y, z), turned by angle degrees counter-clockwise.
    void draw_textured_quad(float x, float y, float w, float h, float z, float angle, uint32_t texture);

    //---- Drawing state (gfxkit: gfxkit/draw_state.cpp)
    /// Blending off, model-view mode, depth test and 2D texturing on, GL_REPLACE,
    /// flat shading, no texture generation or lighting, linear filters on the bound texture.
    void set_3d_defaults();
    /// Viewport and projection of width x height pixels (canvas pixels, the
    /// viewport in the picture's place, when the program draws on a canvas),
    /// y = 0 at the top when y_down, at the bottom otherwise; ends in
    /// model-view mode (matrix kept).
    void set_2d_projection(int32_t width, int32_t height, bool y_down);
    //---- Flat-colour primitives (gfxkit: gfxkit/primitives.cpp)
    /// Flat-colour primitives, coordinates in the current projection's units,
    /// sizes and widths in pixels, colours 0-1. Texturing and depth testing are
    /// off while they draw and both left ON afterwards, whatever they were.
    void draw_point_2d(int32_t x, int32_t y, float size, float r, float g, float b);
    void draw_point(float x, float y, float z, float size, float r, float g, float b);
    void draw_line(float x1, float y1, float z1, float x2, float y2, float z2, float r, float g, float b, float width);
    void draw_rect_outline(const Rect2& rect, float size, float r, float g, float b);
    void draw_rect_outline(float left, float bottom, float right, float top, float size, float r, float g, float b);
    //---- Unprojection (gfxkit: gfxkit/unproject.cpp)
    /// Window points back into 3D through the current GL matrices and viewport:
    /// x, y in pixels from the lower left, depth 0 at the near plane, 1 at the far one.
    /// The viewer's unit axes: right, up, and back toward the viewer.
    void view_basis(Basis3& out);
    [[nodiscard]] bool unproject_point(float x, float y, float depth, Vec3& out);  ///< false when GL cannot
    [[nodiscard]] bool unproject_centre(Vec3& out);  ///< the viewport's centre at depth 0.1
    /// The viewport's corners (0,0) (w,0) (w,h) (0,h) at depth 0, then at depth 1.
    void frustum_corners(Vec3 out[8]);
    /// The far point under (x, y) dropped perpendicularly onto the plane (not
    /// where the ray meets the plane).
    void mouse_onto_plane(float x, float y, const PlaneAxes& axes, Vec3 origin, Vec3& out);

    //---- Solids (gfxkit: gfxkit/solids.cpp), see gfxkit/solids.h
    void draw_sphere_at(float x, float y, float z, float radius, int32_t stacks, int32_t slices, uint32_t texture,
                        float u_shift, float v_shift);
    void draw_box(float x, float y, float z, float w, float h, float d, uint32_t texture);
    void draw_box_centred(float x, float y, float z, float w, float h, float d, uint32_t texture);
    //---- Rounded shapes (gfxkit: gfxkit/rounded_rect.cpp), see gfxkit/rounded_rect.h
    void draw_rounded_rect_arrays(float cx, float cy, float z, float width, float height, float roundness,
                                  int32_t segments, uint32_t texture);
    void draw_rounded_box(float x, float y, float z, float width, float height, float depth, float roundness,
                          int32_t segments, float angle_x, float angle_y, float angle_z, uint32_t front_texture,
                          uint32_t back_texture);
};

extern Graphics graphics;

//---- Sprite drawing (media: media/sprite.cpp) -------------------------------
/// Alpha blending (source alpha, one minus source alpha) on or off; left so.
void set_blending(bool on);
/// The picture centred on (x, y), its size times the scales.
void draw_image(const Image& image, float x, float y, float scale_x, float scale_y, float angle);
/// The picture with its lower-left corner (before rotation) at (x, y).
void draw_image_at_corner(const Image& image, float x, float y, float scale_x, float scale_y, float angle);
/// The picture with its lower-left corner at (x, y), mirrored left to right.
void draw_image_mirrored(const Image& image, float x, float y, float scale_x, float scale_y);
