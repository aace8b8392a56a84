// phases.cpp: the phase dispatch, the title screen and menu, the goal step and message.
#include "match/phases.h"

#include <GL/gl.h>

#include <cstdlib>

#include "frame/system_state.h"
#include "match/clear_of_ball.h"
#include "match/controls.h"
#include "match/full_time.h"
#include "match/game_settings.h"
#include "match/keys_plate.h"
#include "match/match_clock.h"
#include "match/match_frame.h"
#include "match/match_state.h"
#include "match/replay_record.h"
#include "match/sound_cues.h"
#include "media/font.h"
#include "media/sprite.h"

int32_t game_phase = 0;
int32_t left_goal_count = 0;
int32_t right_goal_count = 0;
std::string menu_items[3] = {"NOUVELLE PARTIE", "REPRENDRE PARTIE", "QUITTER"};
std::string title_text = "Glaciball";
int32_t menu_selection = 0;
GoalMessage goal_message = {0, 0};

namespace {

const int BACKDROP_SLOT = 20;
const int MENU_NEW = 0, MENU_RESUME = 1, MENU_QUIT = 2;

}  // namespace

void run_game_phase() {
    if (game_phase == 0) draw_title_screen();
    if (game_phase == 1) {
        run_match_frame();
        record_replay_frame();
    }
    if (game_phase == 3) {
        cue_sound(CUE_COMPUTER_GOAL);
        handle_goal();
        left_goal_count += 1;
        game_phase = 1;
    } else if (game_phase == 4) {
        cue_sound(CUE_USER_GOAL);
        handle_goal();
        right_goal_count += 1;
        game_phase = 1;
    }
    // After the goal step: a goal in the last frame of a match counts.
    if (game_phase == 1 && match_time_up()) blow_final_whistle();
    if (game_phase == PHASE_FULL_TIME) draw_result_screen();
    if (quit_requested()) std::exit(0);
}

void draw_title_screen() {
    draw_title_texts();
    draw_keys_plate();
    draw_title_menu();
    handle_menu_keys();
}

void draw_title_texts() {
    // White is current: every frame ends with it.
    draw_image_at_corner(image_table[BACKDROP_SLOT], 0, 0, 2, 2, 0);
    draw_text(large_font, 50, 600, title_text, 1.0f);
    draw_text(large_font, 50, 535, "par Quillon", 0.5f);
    glColor3f(0, 0, 0);
    draw_text(large_font, 50, 5, "TOUCHES : DEPLACEMENT + SOURIS", 0.35f);
    glColor3f(1, 1, 1);
}

void draw_title_menu() {
    for (int i = 0; i < 3; ++i) {
        if (i == menu_selection)
            glColor3f(1, 1, 0);
        else
            glColor3f(0, 1, 1);
        draw_text(small_font, 400, float(350 - 100 * i), menu_items[i], 1.0f);
    }
    glColor3f(1, 1, 1);
}

void handle_menu_keys() {
    // Both directions are asked every frame, so that the stick's pushes are followed.
    bool up = stick_flicked(ACTION_UP) || action_pressed(ACTION_UP);
    bool down = stick_flicked(ACTION_DOWN) || action_pressed(ACTION_DOWN);
    if (up && menu_selection > 0) {
        menu_selection -= 1;
        cue_sound(CUE_MENU_MOVE);
    }
    if (down && menu_selection <= 1) {
        menu_selection += 1;
        cue_sound(CUE_MENU_MOVE);
    }
    if (!action_pressed(ACTION_CONFIRM)) return;
    cue_sound(CUE_CONFIRM);
    switch (menu_selection) {
    case MENU_NEW:
        start_match();
        // A match with a length has a result of its own: it starts at 0 - 0.
        if (game_settings.match_minutes > 0) left_goal_count = right_goal_count = 0;
        game_phase = 1;
        break;
    case MENU_RESUME:
        if (match_time_up()) {
            show_result();
            break;
        }
        // Drawn over the title now; the dispatch runs a second match frame after it.
        run_match_frame();
        game_phase = 1;
        break;
    case MENU_QUIT: std::exit(0);
    default: break;
    }
}

void handle_goal() {
    ball.x = 512;
    ball.y = 384;
    goal_message.phase = game_phase;
    goal_message.goal_ms = now_ms;
}

void draw_goal_message() {
    if (goal_message.phase != 3 && goal_message.phase != 4) return;
    float age = now_ms - goal_message.goal_ms;
    if (age < 0 || age >= GOAL_MESSAGE_MS) return;
    // Phase 4: the ball reached the right goal mouth, the user's side scored.
    draw_match_banner(goal_message.phase == 4 ? "BUUUTT!!!" : "Bien essay\xE9...");
}

void draw_match_banner(const char* text) {
    // The centred text's box, and its shadow's, down and to the right.
    float half_size = float(large_font.size) / 2;
    ScreenBox box = text_box(large_font, 512 - text_width(large_font, text, 1.0f) / 2, 560 - half_size, text, 1.0f);
    box.x1 += 4;
    box.y0 -= 4;
    colour_clear_of_ball(0, 0, 0, box);
    draw_text_centred(large_font, 516, 556, text, 1.0f);  // shadow
    colour_clear_of_ball(1, 1, 0, box);
    draw_text_centred(large_font, 512, 560, text, 1.0f);
    glColor3f(1, 1, 1);
}
