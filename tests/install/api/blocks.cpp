// blocks.cpp: one call of a member of every block the installed headers tag
// with a library, grouped by that library. Built with USES_<LIBRARY> for the
// libraries it is linked with: all of them with Glaciball::Glaciball alone,
// or one of them with that library's own target alone, so that a member
// tagged with the wrong library fails to link. The calls are made only when
// asked for (a hundred arguments): the program is for the linker.
#include "all_headers.h"

#include <cstdio>

namespace {

#ifdef USES_PLATFORM
void platform_blocks() {
    int width = 0, height = 0;
    std::printf("%lld\n", static_cast<long long>(counter_now()));      // counter clock
    reset_keyboard_state();                                            // keyboard snapshot
    std::printf("%d\n", display_named());                              // display connection
    read_desktop_size(width, height);                                  // screen metrics
    std::printf("%d\n", low_half_signed(pack_halves(width, height)));  // native GL window
    restore_display_mode();                                            // display modes
    show_message_box("text", "caption");                               // message box
    MixerSystem* mixer = nullptr;
    std::printf("%d\n", mixer_create(&mixer));  // sound mixer
    SoundDecoder* decoder = nullptr;
    std::printf("%d\n", decoder_open("a.wav", &decoder));  // sound decoding
    output_close(nullptr);                                 // sound output
    std::printf("%s\n", os_path("a\\b").c_str());          // path form
    std::printf("%s\n", working_directory().c_str());      // directories
    FileReplacement replacement;
    std::printf("%d\n", begin_replacement("a", replacement) != nullptr);  // file replacement
    std::printf("%s\n", executable_directory().c_str());                  // program location
    std::printf("%zu\n", split_command_line("a b").size());               // process start
    std::printf("%s\n", text_for_terminal("\xE9").c_str());               // terminal text
    std::printf("%d\n", latin1_to_console(0xE9));                         // console code page
}
#endif

#ifdef USES_FRAME
void frame_blocks() {
    uint8_t bytes[4];
    set_bytes(bytes, 4, 0);                                                          // fatal errors and the byte fill
    std::printf("%s\n", text_utils.int_to_text(bytes[0]).c_str());                   // text: shared utilities
    std::printf("%s\n", path_utils.file_extension("a.b").c_str());                   // paths: shared utilities
    std::printf("%d\n", file_utils.file_exists("a"));                                // files: shared utilities
    std::printf("%s\n", file_utils.framework_data_file("fonts/frost.txt").c_str());  // the framework's data
    window_size.open_window(640, 480, "blocks");                                     // the GLUT window
    native_window.swap_buffers();                                                    // the native window
    run_frame();
    mouse.update_mouse();                                    // input.cpp
    std::printf("%s\n", mouse.mouse_status_text().c_str());  // mouse_text.cpp
    std::printf("%f\n", system_state.elapsed_ms());          // clock.cpp
    system_state.update_keyboard();                          // input.cpp
}
#endif

#ifdef USES_MEDIA
void media_blocks() {
    graphics.draw_textured_quad(0, 0, 1, 1, 0, 0, KEEP_TEXTURE);  // sprites
    set_blending(true);                                           // sprite drawing
    window_size.load_image_slot("a.bmp", 1, false);               // pictures
    uint32_t texture = 0;
    int32_t width = 0, height = 0;
    image_loader.load_texture("a.png", texture, width, height, false);  // loading
    image_loader.read_bmp_size("a.bmp", width, height);                 // our BMP reader
    load_image(image_table[1], "a.png", false);
    std::printf("%f\n", double(text_width(small_font, "a", 1)));
    sound_bank.update_sounds();
    SkyBox sky{};
    load_sky_box(sky, "sky/", "", 0);  // loading of sky boxes
    FrameSet set{};
    load_frame_set(set, "a.bmp", "b.bmp", "c", 1);
    BitmapFont font{};
    load_bitmap_font(font, "fonts/frost");
}
#endif

#ifdef USES_SYSKIT
void syskit_blocks() {
    std::string text = " a ";
    text_utils.trim(text);  // text and number helpers
    std::printf("%c\n", char_to_lower('A'));
    std::printf("%s\n", path_utils.file_name("a/b").c_str());  // paths
    std::printf("%d\n", file_utils.file_size("a"));            // files and directories
    file_utils.convert_for_console("a", "b");                  // commands
    run_command("", "echo", false);
    FileWriter writer;
    std::printf("%d\n", writer.close());
    TextReader reader;
    std::printf("%s\n", reader.peek_line().c_str());
    std::printf("%s\n", get_config_value("a", "b").c_str());
}
#endif

#ifdef USES_GFXKIT
void gfxkit_blocks() {
    float values[2] = {2, 1}, sorted[2];
    text_utils.rank_values(values, sorted, nullptr, nullptr, 2);  // ranking
    graphics.set_2d_projection(640, 480, false);                  // drawing state
    graphics.draw_point(0, 0, 0, 1, 1, 1, 1);                     // flat-colour primitives
    Vec3 centre{};
    std::printf("%d\n", graphics.unproject_centre(centre));                                     // unprojection
    graphics.draw_box(0, 0, 0, 1, 1, 1, KEEP_TEXTURE);                                          // solids
    graphics.draw_rounded_box(0, 0, 0, 1, 1, 1, 0.5f, 4, 0, 0, 0, KEEP_TEXTURE, KEEP_TEXTURE);  // rounded shapes
    SkyBox sky{};
    sky.draw(10, 0);           // sky box drawing
    Camera3D camera(true, 1);  // pose, projection and moves
    FILE* stream = nullptr;
    std::printf("%d\n", camera.save_camera(stream));  // the camera file
    std::printf("%s\n", camera.pose_text().c_str());  // texts
    camera.drive_free();                              // controls
    camera.draw_placement_gizmo();                    // gizmos
    Vec3 corners[5];
    camera.far_corners_and_eye(corners);  // unprojection
    std::printf("%d\n", geometry.side_of_line(0, 0, 1, 0, 0, 1));
    sorting.sort_values(values, 2, sorted);
    std::printf("%f\n", double(draw_bitmap_text(bitmap_font_table[1], 0, 0, 0, 8, 8, "a", 0)));
}
#endif

}  // namespace

int main(int argc, char**) {
    if (argc < 100) return 0;
#ifdef USES_PLATFORM
    platform_blocks();
#endif
#ifdef USES_FRAME
    frame_blocks();
#endif
#ifdef USES_MEDIA
    media_blocks();
#endif
#ifdef USES_SYSKIT
    syskit_blocks();
#endif
#ifdef USES_GFXKIT
    gfxkit_blocks();
#endif
    return 0;
}
