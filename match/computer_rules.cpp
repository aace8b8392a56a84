// computer_rules.cpp: the right team's rule for each place in the side.
#include "match/computer_rules.h"

#include "match/movement.h"

namespace {

// Steers each right-team player by where the ball is, who holds it and where the left team stands.
// run_computer_rules picks one function by his index and hands it to run_rule_step. The functions
// compare ball_holder with player ids, where TEAM_SIZE and above means the right team, and treat x
// = 512 as the halfway line. Some stop at the first match, while others can move him more than
// once in a frame.
const Order LOW = Order::LOW_FIRST;
const Order HIGH = Order::HIGH_FIRST;

void keeper(Player& p) { go_to(p, 964, 384, KEEPER_SPEED, LOW, LOW); }

void defender_1(Player& p) {
    if (is_team_index(p.left_in_right_half))
        go_to_player(p, left_team[p.left_in_right_half], LOW, LOW);
    else
        go_to(p, 764, 655, RULE_SPEED, LOW, LOW);
}

void defender_2(Player& p) {
    if (ball.x >= 512) {
        if (ball_holder != 3)
            chase_ball(p, RULE_SPEED);
        else
            go_to(p, 200, 492, RULE_SPEED, LOW, LOW);
    }
    // With the ball in the left half and the left player 3 holding it, he stays put.
    if (ball.x < 512 && ball_holder != 3) patrol(p, p.patrol_c, 514, 350, 690);
}

void midfielder_3(Player& p) {
    // The first match wins: with holder 7, left_in_left_half 0 and left_team[5].x at 600, all
    // three tests fail and he patrols.
    if (ball_holder == 4)
        go_to(p, 200, 492, RULE_SPEED, LOW, LOW);
    else if (is_team_index(p.left_in_left_half) && p.left_in_left_half != 0)
        go_to_player(p, left_team[p.left_in_left_half], HIGH, HIGH);
    else if (left_team[5].x < 512)
        go_to(p, 700, 384, RULE_SPEED, LOW, HIGH);
    else
        patrol(p, p.patrol_a, 514, 350, 690);
}

void midfielder_4(Player& p) {
    if (ball_holder == 10) {
        go_to(p, 150, 492, RULE_SPEED, LOW, LOW);
    } else if (is_team_index(p.left_in_left_half)) {
        if (p.left_in_left_half != 2 && left_team[2].x <= 512) go_to_player(p, left_team[2], HIGH, HIGH);
        patrol(p, p.patrol_d, 470, 300, 720);  // a second move in the same frame
    } else {
        // With the ball past 512 but not past 625, neither test holds and this branch does not
        // move him.
        if (ball.x > 625) go_to_player(p, left_team[3], HIGH, LOW);
        if (ball.x <= 512) {
            // Values 0 to 2, or one that is no index, let him chase; 3 to 5 make him patrol.
            bool few_in_left_half = !is_team_index(p.right_in_left_half) || p.right_in_left_half < 3;
            if (few_in_left_half)
                chase_ball(p, RULE_SPEED);
            else
                patrol(p, p.patrol_d, 462, 300, 720);
        }
    }
}

void forward(Player& p) {
    if (ball_holder == 11) {
        go_to(p, 250, 492, RULE_SPEED, LOW, LOW);
        return;
    }
    // Each rule whose condition holds, in order: a holder of 6 meets the first and the last.
    if (ball_holder >= 6 && ball_holder <= 8) {
        if (ball.x >= 512) {
            if (p.left_in_right_half != 5)
                go_to_player(p, left_team[5], HIGH, HIGH);
            else if (left_team[4].x >= 512)
                go_to_player(p, left_team[4], HIGH, HIGH);
            else
                go_to(p, 524, 384, RULE_SPEED, LOW, HIGH);
        }
        // Strict, unlike the test above: at exactly 512 he makes the move above but does not
        // chase.
        if (ball.x > 512) chase_ball(p, RULE_SPEED);
    }
    if (ball_holder == 9 || ball_holder == 10) {
        if (ball.x >= 512)
            go_to(p, 250, 492, RULE_SPEED, LOW, LOW);
        else
            go_to(p, 524, 384, RULE_SPEED, LOW, HIGH);
    }
    // NO_HOLDER (-1) also lands here, so after a drop ball he chases it at x = 400 but goes to
    // (524, 384) when it is at 600.
    if (ball_holder <= 6) {
        if (ball.x > 512)
            go_to(p, 524, 384, RULE_SPEED, LOW, HIGH);
        else
            chase_ball(p, RULE_SPEED);
    }
}

// Entry i serves index i; a larger TEAM_SIZE would leave null pointers that the index check lets
// through.
void (*const RULE_OF_INDEX[TEAM_SIZE])(Player&) = {keeper, defender_1, defender_2, midfielder_3, midfielder_4, forward};

}  // namespace

void run_computer_rules(Player& player) {
    if (!is_team_index(player.index)) return;
    run_rule_step(player, RULE_OF_INDEX[player.index], RIGHT_GOAL_MOUTH_RADIUS);
}
