// keyboard_snapshot.cpp: per-key down and toggle bits, fed by GLUT key events
// and by the native window's X key events. GLUT reports ordinary keys as
// characters and the others as special codes, X as key symbols; all are
// translated here into the one virtual-key space of the key table.
#include "platform/key_codes.h"
#include "platform/platform.h"

#include <GL/freeglut.h>
#include <X11/keysym.h>

namespace {

bool key_down[256];
bool key_toggle[256];

struct CharKey {
    unsigned char ch;
    int code;
};

// Characters a French keyboard sends from its digit row and punctuation keys,
// unshifted and shifted, so that a key's down and up events (which may report
// different characters when Shift changes in between) meet on one code.
const CharKey CHAR_KEYS[] = {
    {'&', '1'},  {0xE9, '2'}, {'"', '3'},  {'\'', '4'}, {'(', '5'},
    {'-', '6'},  {0xE8, '7'}, {'_', '8'},  {0xE7, '9'}, {0xE0, '0'},
    {'$', KEY_DOLLAR},        {0xA3, KEY_DOLLAR},       {0xA4, KEY_DOLLAR},
    {'=', KEY_EQUALS},        {'+', KEY_EQUALS},        {'}', KEY_EQUALS},
    {',', KEY_COMMA},         {'?', KEY_COMMA},
    {';', KEY_SEMICOLON},     {'.', KEY_SEMICOLON},
    {':', KEY_COLON},         {'/', KEY_COLON},
    {0xF9, KEY_U_GRAVE},      {'%', KEY_U_GRAVE},
    {')', KEY_RIGHT_PAREN},   {0xB0, KEY_RIGHT_PAREN},  {']', KEY_RIGHT_PAREN},
    {'*', KEY_STAR},          {0xB5, KEY_STAR},
    {'^', KEY_CIRCUMFLEX},    {0xA8, KEY_CIRCUMFLEX},
    {0xB2, KEY_SQUARED},
    {'!', KEY_EXCLAMATION},   {0xA7, KEY_EXCLAMATION},
    {'<', KEY_ANGLE},         {'>', KEY_ANGLE},
    {'#', '3'},  {'{', '4'},  {'[', '5'},  {'|', '6'},  {'`', '7'},
    {'\\', '8'}, {'@', '0'},  {'~', '2'},
    {8, KEY_BACKSPACE},       {9, KEY_TAB},             {13, KEY_ENTER},
    {27, KEY_ESCAPE},         {' ', KEY_SPACE},         {127, KEY_DELETE},
};

struct SpecialKey {
    int glut_key;
    int code;
};

const SpecialKey SPECIAL_KEYS[] = {
    {GLUT_KEY_F1, KEY_F1},           {GLUT_KEY_F2, KEY_F1 + 1},
    {GLUT_KEY_F3, KEY_F1 + 2},       {GLUT_KEY_F4, KEY_F1 + 3},
    {GLUT_KEY_F5, KEY_F1 + 4},       {GLUT_KEY_F6, KEY_F1 + 5},
    {GLUT_KEY_F7, KEY_F1 + 6},       {GLUT_KEY_F8, KEY_F1 + 7},
    {GLUT_KEY_F9, KEY_F1 + 8},       {GLUT_KEY_F10, KEY_F1 + 9},
    {GLUT_KEY_F11, KEY_F1 + 10},     {GLUT_KEY_F12, KEY_F1 + 11},
    {GLUT_KEY_LEFT, KEY_LEFT},       {GLUT_KEY_UP, KEY_UP},
    {GLUT_KEY_RIGHT, KEY_RIGHT},     {GLUT_KEY_DOWN, KEY_DOWN},
    {GLUT_KEY_PAGE_UP, KEY_PAGE_UP}, {GLUT_KEY_PAGE_DOWN, KEY_PAGE_DOWN},
    {GLUT_KEY_HOME, KEY_HOME},       {GLUT_KEY_END, KEY_END},
    {GLUT_KEY_INSERT, KEY_INSERT},   {GLUT_KEY_NUM_LOCK, KEY_NUM_LOCK},
    {GLUT_KEY_DELETE, KEY_DELETE},
    {GLUT_KEY_SHIFT_L, KEY_LEFT_SHIFT},     {GLUT_KEY_SHIFT_R, KEY_RIGHT_SHIFT},
    {GLUT_KEY_CTRL_L, KEY_LEFT_CONTROL},    {GLUT_KEY_CTRL_R, KEY_RIGHT_CONTROL},
    {GLUT_KEY_ALT_L, KEY_LEFT_ALT},         {GLUT_KEY_ALT_R, KEY_RIGHT_ALT},
};

struct SymbolKey {
    unsigned long keysym;
    int code;
};

// X key symbols outside Latin-1. The native window reads each key's symbol
// without modifiers, so a press and its release always meet on one code.
const SymbolKey SYMBOL_KEYS[] = {
    {XK_BackSpace, KEY_BACKSPACE}, {XK_Tab, KEY_TAB},       {XK_Return, KEY_ENTER},
    {XK_KP_Enter, KEY_ENTER},      {XK_Escape, KEY_ESCAPE}, {XK_Delete, KEY_DELETE},
    {XK_Caps_Lock, KEY_CAPS_LOCK}, {XK_Num_Lock, KEY_NUM_LOCK}, {XK_Insert, KEY_INSERT},
    {XK_Left, KEY_LEFT},           {XK_Up, KEY_UP},         {XK_Right, KEY_RIGHT},
    {XK_Down, KEY_DOWN},           {XK_Page_Up, KEY_PAGE_UP}, {XK_Page_Down, KEY_PAGE_DOWN},
    {XK_Home, KEY_HOME},           {XK_End, KEY_END},
    // The keypad's keys as read without Num Lock, which GLUT too reports
    // as the arrows and the block above them.
    {XK_KP_Left, KEY_LEFT},        {XK_KP_Up, KEY_UP},      {XK_KP_Right, KEY_RIGHT},
    {XK_KP_Down, KEY_DOWN},        {XK_KP_Prior, KEY_PAGE_UP}, {XK_KP_Next, KEY_PAGE_DOWN},
    {XK_KP_Home, KEY_HOME},        {XK_KP_End, KEY_END},    {XK_KP_Insert, KEY_INSERT},
    {XK_KP_Delete, KEY_DELETE},
    {XK_Shift_L, KEY_LEFT_SHIFT},  {XK_Shift_R, KEY_RIGHT_SHIFT},
    {XK_Control_L, KEY_LEFT_CONTROL}, {XK_Control_R, KEY_RIGHT_CONTROL},
    {XK_Alt_L, KEY_LEFT_ALT},      {XK_Alt_R, KEY_RIGHT_ALT}, {XK_ISO_Level3_Shift, KEY_RIGHT_ALT},
    {XK_dead_circumflex, KEY_CIRCUMFLEX}, {XK_dead_diaeresis, KEY_CIRCUMFLEX},
};

// The side-specific modifier codes and the generic code each also sets.
struct ModifierPair {
    int left, right, generic;
};
const ModifierPair MODIFIERS[] = {
    {KEY_LEFT_SHIFT, KEY_RIGHT_SHIFT, KEY_SHIFT},
    {KEY_LEFT_CONTROL, KEY_RIGHT_CONTROL, KEY_CONTROL},
    {KEY_LEFT_ALT, KEY_RIGHT_ALT, KEY_ALT},
};

void press(int code, bool down) {
    if (code <= 0 || code > 255) return;
    if (down && !key_down[code]) key_toggle[code] = !key_toggle[code];
    key_down[code] = down;
}

void on_char_down(unsigned char key, int, int) { set_key_down(key_code_of_char(key, glutGetModifiers()), true); }
void on_char_up(unsigned char key, int, int) { set_key_down(key_code_of_char(key, glutGetModifiers()), false); }
void on_special_down(int key, int, int) { set_key_down(key_code_of_special(key), true); }
void on_special_up(int key, int, int) { set_key_down(key_code_of_special(key), false); }

}  // namespace

void set_key_down(int code, bool down) {
    press(code, down);
    for (const ModifierPair& m : MODIFIERS) {
        if (code == m.left || code == m.right) press(m.generic, key_down[m.left] || key_down[m.right]);
    }
}

void reset_keyboard_state() {
    for (int k = 0; k < 256; ++k) {
        key_down[k] = false;
        key_toggle[k] = false;
    }
}

void read_keyboard_state(uint8_t state[256]) {
    for (int k = 0; k < 256; ++k) state[k] = uint8_t((key_down[k] ? 0x80 : 0) | (key_toggle[k] ? 1 : 0));
}

int key_code_of_char(unsigned char key, int glut_modifiers) {
    if (key >= 'a' && key <= 'z') return key - 'a' + KEY_A;
    if (key >= 'A' && key <= 'Z') return key - 'A' + KEY_A;
    if (key >= '0' && key <= '9') return key;
    // With Ctrl held, letters arrive as control characters 1-26.
    if ((glut_modifiers & GLUT_ACTIVE_CTRL) && key >= 1 && key <= 26) return key - 1 + KEY_A;
    for (const CharKey& k : CHAR_KEYS) {
        if (k.ch == key) return k.code;
    }
    return 0;
}

int key_code_of_special(int glut_special_key) {
    for (const SpecialKey& k : SPECIAL_KEYS) {
        if (k.glut_key == glut_special_key) return k.code;
    }
    return 0;
}

int key_code_of_keysym(unsigned long keysym) {
    if (keysym >= XK_F1 && keysym <= XK_F12) return int(keysym - XK_F1) + KEY_F1;
    if (keysym >= 0x20 && keysym <= 0xFF) return key_code_of_char((unsigned char)keysym, 0);
    for (const SymbolKey& k : SYMBOL_KEYS) {
        if (k.keysym == keysym) return k.code;
    }
    return 0;
}

int key_code_of_x_button(unsigned button) {
    const int codes[] = {0, KEY_MOUSE_LEFT, KEY_MOUSE_MIDDLE, KEY_MOUSE_RIGHT};
    return button < 4 ? codes[button] : 0;
}

void attach_keyboard_to_window() {
    glutIgnoreKeyRepeat(1);
    glutKeyboardFunc(on_char_down);
    glutKeyboardUpFunc(on_char_up);
    glutSpecialFunc(on_special_down);
    glutSpecialUpFunc(on_special_up);
}
