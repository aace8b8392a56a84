// full_time.h: the end of a match that has a length (game_settings): the
// final whistle, the result panel over the match as it stood, and the way
// back to the title on Enter, Start, Space or a click.
#pragma once
#include <cstdint>
#include <string>

const int32_t PHASE_FULL_TIME = 5;  // game_phase after the final whistle: the result panel

// The whistle's cue and the result panel from this frame on.
void blow_final_whistle();
// The result panel again, without the whistle: a finished match cannot be resumed.
void show_result();
// The match as it stood, the panel over it, then the keys: from the panel's
// second frame on, confirm, the title action or a left click go back to the title.
void draw_result_screen();

// The user's side, the left team, scored into the right goal mouth:
// "VICTOIRE" when its count is the higher, "D\xC9" "FAITE" when it is the
// lower, "MATCH NUL" when they are equal.
std::string result_word();
// "ORDI 1 - 2 VOUS": the computer's count, then the user's, as on the plate.
std::string result_score();
// The panel's last line, with the confirm action's key and pad button as
// bound: "Entr\xE9" "e, Start ou un clic : retour au titre" by default.
std::string result_hint();
