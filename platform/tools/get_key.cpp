// get_key.cpp: "GetKey", the console program that waits for one key press.
// On a terminal the key is taken at once, without echo; otherwise one byte
// of standard input (or its end) does.
#include <termios.h>
#include <unistd.h>

#include <cerrno>

int main() {
    termios saved;
    bool terminal = tcgetattr(STDIN_FILENO, &saved) == 0;
    if (terminal) {
        termios raw = saved;
        raw.c_lflag &= tcflag_t(~(ICANON | ECHO | ISIG));  // Ctrl-C is a key too, as on the console
        raw.c_cc[VMIN] = 1;
        raw.c_cc[VTIME] = 0;
        tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    }
    char key;
    while (read(STDIN_FILENO, &key, 1) < 0 && errno == EINTR) {
    }
    if (terminal) tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    return 0;
}
