// stall_measure.h: whole matches played frame by frame at a fixed frame time,
// with no frame floor, and the figures of how play flows over them.
#pragma once

// Who plays the left team's selected player: nobody; a chaser who runs him
// straight at the ball and presses T when he holds it; an aimer who takes
// over the player nearest the ball (C), runs behind the ball as seen from the
// computer's goal and shoots at it (the shot's key) when he holds it.
enum class Hands { IDLE, CHASER, AIMER };

struct StallFigures {
    double longest_pin_s;       // longest stretch with the ball within PIN_RADIUS of where it began
    double longest_edge_pin_s;  // the same with the ball within EDGE_ZONE of an edge all along
    double all_visible_share;   // share of frames with every sprite at least half on the window
    double all_whole_share;     // share of frames with every sprite wholly on the window
    double goals_per_match;
    double drops_per_match;  // drop balls the referee called
    bool centres_inside;     // every ball and player centre inside 1024 x 768 in every frame
};

const double PIN_RADIUS = 60;
const double EDGE_ZONE = 24;  // a ball this near an edge has its sprite or a player's over it
const double MATCH_SECONDS = 60;

// Plays `matches` matches of MATCH_SECONDS each from kick-offs that differ in
// the ball's first velocity and the last toucher; dt is fixed at 0.02 s.
StallFigures measure_stalls(Hands hands, int matches);
