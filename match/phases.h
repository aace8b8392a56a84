// phases.h: the screen selector run once a frame, the title screen and its
// menu, the goal step and the goal message.
#pragma once
#include <cstdint>
#include <string>

// 0 title, 1 match, 3 goal at the left goal mouth, 4 at the right one, 5 after
// the final whistle of a match of set length (PHASE_FULL_TIME); 2 is unused.
extern int32_t game_phase;
extern int32_t left_goal_count;    // goals at the left mouth; reset only by a new match of set length
extern int32_t right_goal_count;   // goals at the right mouth; the same
extern std::string menu_items[3];  // "NOUVELLE PARTIE", "REPRENDRE PARTIE", "QUITTER"
extern std::string title_text;     // "Glaciball"
extern int32_t menu_selection;     // the highlighted menu item, 0-2; kept across visits

// The last counted goal, for the message drawn over the match after it.
struct GoalMessage {
    int32_t phase;  // 3 or 4 after a goal; 0 before any
    float goal_ms;  // now_ms of the frame the goal was counted in
};
extern GoalMessage goal_message;
const float GOAL_MESSAGE_MS = 1500;  // how long the message stays

// Once a frame: the step of the current phase, each test reading game_phase
// afresh; Escape ends the program.
void run_game_phase();
// The backdrop, title, credit, keys line, keys plate and menu, then the menu keys.
void draw_title_screen();
// Its parts: the backdrop, title, credit and keys line; the menu's three
// items, the highlighted one yellow. Each leaves the colour white.
void draw_title_texts();
void draw_title_menu();
// Up and Down (the d-pad, the left stick) move the highlight, Enter acts on the highlighted item.
void handle_menu_keys();
// Puts the ball back on the centre spot and remembers the goal for its message.
void handle_goal();
// "BUUUTT!!!" or "Bien essay\xE9..." over the match for a while after a goal.
void draw_goal_message();
// A message over the match, large, yellow on a black shadow, centred above the half-way line.
void draw_match_banner(const char* text);
