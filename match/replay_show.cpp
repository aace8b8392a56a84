// replay_show.cpp: the last goal again at half speed, and the game's frame around the phases.
#include "match/replay_show.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdlib>

#include "frame/gamepads.h"
#include "frame/input.h"
#include "frame/system_state.h"
#include "match/ball_contact.h"
#include "match/controls.h"
#include "match/game_settings.h"
#include "match/match_frame.h"
#include "match/phases.h"
#include "match/replay_file.h"
#include "match/score_plate.h"
#include "match/sound_cues.h"
#include "media/font.h"
#include "media/text_fast.h"

ReplayShow replay_show = {false, false, 0, 0, 0, -1};

namespace {

// Times this near are one: sums of the same steps may differ in their last bits.
const double SAME_MS = 1e-6;

float between(float a, float b, double fraction) { return float(double(a) + (double(b) - double(a)) * fraction); }

// The keys and buttons that keep their own meaning in a replay.
bool own_meaning(int key_or_button, bool pad) {
    for (Action a : {ACTION_QUIT, ACTION_MUTE, ACTION_FULL_SCREEN, ACTION_KEEP_REPLAY}) {
        if ((pad ? control_bindings[a].pad_button : control_bindings[a].key) == key_or_button) return true;
    }
    return false;
}

// A yellow line over a dark shadow, through the fast text path (one draw a
// line): the texts are ASCII or written in UTF-8.
void draw_caption(const char* utf8, float y, float scale) {
    glColor3f(1, 1, 0);
    draw_text_fast_centred(large_font, 512, y, utf8, scale);
    glColor3f(1, 1, 1);
}

void draw_kept_note() {
    float age = now_ms - replay_show.kept_ms;
    if (replay_show.kept_ms >= 0 && age >= 0 && age < KEPT_NOTE_MS)
        draw_caption("RALENTI GARD\xC3\x89", 40, 0.5f);  // "GARD\xC9" in UTF-8
}

void keep_on_request() {
    if (!action_pressed(ACTION_KEEP_REPLAY)) return;
    if (!keep_goal_replay().empty()) replay_show.kept_ms = now_ms;
}

}  // namespace

void start_replay(bool looping) {
    if (goal_clip.count == 0) return;
    replay_show.active = true;
    replay_show.looping = looping;
    replay_show.at_ms = 0;
    replay_show.frame = 0;
    replay_show.frame_ms = 0;
    // A kept replay brings its goal's score and sound with each showing; after
    // a goal the score stands as the goal step left it and the sound is already playing.
    if (!looping) return;
    left_goal_count = goal_clip.left_goals;
    right_goal_count = goal_clip.right_goals;
    cue_sound(goal_clip.goal_phase == 4 ? CUE_USER_GOAL : CUE_COMPUTER_GOAL);
}

void run_replay_frame() {
    const ReplayClip& clip = goal_clip;
    ReplayShow& show = replay_show;
    if (!show.active || clip.count == 0) {
        show.active = false;
        return;
    }
    bool last = show.frame + 1 >= clip.count;
    double fraction = 0;
    if (!last) {
        double step_ms = double(clip.frames[show.frame + 1].dt) * 1000;
        if (step_ms > 0) fraction = std::min(1.0, (show.at_ms - show.frame_ms) / step_ms);
    }
    draw_replay_picture(clip, show.frame, fraction);
    if (!show.looping && replay_skip_pressed()) {
        show.active = false;
        return;
    }
    if (last) {
        // The goal frame has been shown.
        if (show.looping)
            start_replay(true);
        else
            show.active = false;
        return;
    }
    show.at_ms += double(system_state.dt) * 1000 * REPLAY_SPEED;
    while (show.frame + 1 < clip.count) {
        double next_ms = show.frame_ms + double(clip.frames[show.frame + 1].dt) * 1000;
        if (next_ms > show.at_ms + SAME_MS) break;
        show.frame_ms = next_ms;
        ++show.frame;
    }
}

void draw_replay_picture(const ReplayClip& clip, int32_t frame, double fraction) {
    const ReplayFrame& a = clip.frames[frame];
    const ReplayFrame& b = frame + 1 < clip.count ? clip.frames[frame + 1] : a;
    draw_pitch();
    for (int32_t id = 0; id < REPLAY_PLAYERS; ++id) {
        // Right team first, as the match draws them.
        int32_t drawn = (id + TEAM_SIZE) % REPLAY_PLAYERS;
        draw_player_picture(drawn, between(float(a.x[drawn]), float(b.x[drawn]), fraction),
                            between(float(a.y[drawn]), float(b.y[drawn]), fraction),
                            (a.under_pointer >> drawn & 1u) != 0, drawn == a.selected);
    }
    Ball shown = {between(a.ball_x, b.ball_x, fraction), between(a.ball_y, b.ball_y, fraction), 0, 0};
    draw_ball(shown);
    draw_score_plate();  // the score after the goal: as it stands, or as a kept replay's file says
    draw_caption("RALENTI", 690, 0.45f);
}

bool replay_skip_pressed() {
    for (int key = 0; key < 256; ++key)
        if (key_counters[key] == 1 && !own_meaning(key, false)) return true;
    for (const Gamepad& pad : gamepads) {
        if (!pad.connected) continue;
        for (int button = 0; button < pads::BUTTON_COUNT; ++button)
            if (pad.counters[button] == 1 && !own_meaning(button, true)) return true;
    }
    return mouse.left_count == 1 || mouse.right_count == 1 || mouse.middle_count == 1;
}

void run_game_frame() {
    if (replay_show.active) {
        run_replay_frame();
        keep_on_request();
        draw_kept_note();
        if (quit_requested()) std::exit(0);
        return;
    }
    // A match begun or resumed from the title starts a new recording.
    if (game_phase == 0) clear_replay_ring();
    int32_t left = left_goal_count, right = right_goal_count;
    run_game_phase();
    if (left_goal_count > left || right_goal_count > right) {
        keep_goal_clip(left_goal_count > left ? 3 : 4);
        if (game_settings.replays) start_replay(false);
    }
    if (game_phase == 1) keep_on_request();
    draw_kept_note();
}
