// game_sounds.cpp: the table of the game's sounds, their slots and their cues.
#include "game/game_sounds.h"

#include "frame/system_state.h"
#include "frame/utils.h"
#include "match/controls.h"
#include "match/sound_cues.h"
#include "media/sound_bank.h"

namespace {

struct GameSound {
    const char* path;
    int slot;       // sound_bank slot
    uint32_t cues;  // the cues that play it
};

// A crowd of players can strike the ball, or a ball the edge, in frame after
// frame: a sound is not started again sooner than this after its last start.
const float SHORTEST_REPEAT_MS = 90;

// In loading order. A goal of the user's plays both the whistle and the cheer;
// a drop ball and the end of a match of set length the whistle.
const GameSound GAME_SOUNDS[] = {
    {"Images/Sons/Frappe.wav", 1, CUE_KICK},
    {"Images/Sons/Rebond.wav", 2, CUE_REBOUND},
    {"Images/Sons/Sifflet.wav", 3, CUE_USER_GOAL | CUE_WHISTLE | CUE_FINAL_WHISTLE},
    {"Images/Sons/Joie.wav", 4, CUE_USER_GOAL},
    {"Images/Sons/Deception.wav", 5, CUE_COMPUTER_GOAL},
    {"Images/Sons/Tic.wav", 6, CUE_MENU_MOVE},
    {"Images/Sons/Valider.wav", 7, CUE_CONFIRM},
};

bool muted = false;
float last_start_ms[sizeof GAME_SOUNDS / sizeof GAME_SOUNDS[0]];
bool started[sizeof GAME_SOUNDS / sizeof GAME_SOUNDS[0]];

}  // namespace

void load_game_sounds() {
    for (const GameSound& sound : GAME_SOUNDS) {
        std::string path = file_utils.data_file(sound.path, "glaciball");
        LoadingFile loading(path);
        sound_bank.load_sound(path, sound.slot);
    }
}

void play_sound_cues() {
    if (action_pressed(ACTION_MUTE)) muted = !muted;
    uint32_t cues = take_sound_cues();
    if (muted || cues == 0) return;
    for (size_t i = 0; i < sizeof GAME_SOUNDS / sizeof GAME_SOUNDS[0]; ++i) {
        if ((GAME_SOUNDS[i].cues & cues) == 0) continue;
        if (started[i] && now_ms - last_start_ms[i] < SHORTEST_REPEAT_MS) continue;
        sound_bank.play_sound(GAME_SOUNDS[i].slot);
        started[i] = true;
        last_start_ms[i] = now_ms;
    }
}

bool sounds_muted() { return muted; }
