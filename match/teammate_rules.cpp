// teammate_rules.cpp: the left team's rule for each place in the side.
#include "match/teammate_rules.h"

#include "match/movement.h"

namespace {

const Order LOW = Order::LOW_FIRST;
const Order HIGH = Order::HIGH_FIRST;

// Where every left-team attacking rule runs to.
void go_to_attack(Player& p) { go_to(p, 864, 492, RULE_SPEED, LOW, LOW); }

void keeper(Player& p) { go_to(p, 50, 384, KEEPER_SPEED, LOW, LOW); }

void defender_1(Player& p) {
    if (ball_holder == 2)
        go_to_attack(p);
    else if (is_team_index(p.right_in_left_half))
        go_to_player(p, right_team[p.right_in_left_half], LOW, LOW);
    else
        go_to(p, 250, 655, RULE_SPEED, LOW, LOW);
}

void defender_2(Player& p) {
    // With the ball exactly on x = 512 both steps run.
    if (ball.x <= 512) {
        if (ball_holder != 8)
            chase_ball(p, RULE_SPEED);
        else
            go_to_attack(p);
    }
    if (ball.x >= 512) {
        if (ball_holder == 8)
            go_to_attack(p);
        else
            patrol(p, p.patrol_a, 510, 250, 690);
    }
}

void midfielder_3(Player& p) {
    if (ball_holder == 9)
        go_to_attack(p);
    else if (is_team_index(p.right_in_right_half))
        go_to_player(p, right_team[p.right_in_right_half], HIGH, HIGH);
    else if (left_team[5].x < 512)
        go_to(p, 100, 384, RULE_SPEED, LOW, HIGH);
    else
        patrol(p, p.patrol_a, 510, 350, 690);
}

void midfielder_4(Player& p) {
    if (ball_holder == 5) go_to_attack(p);  // and he keeps moving below
    if (ball_holder == 10) return;
    if (is_team_index(p.right_in_right_half)) {
        if (right_team[2].x >= 512) go_to_player(p, right_team[2], HIGH, HIGH);
        patrol(p, p.patrol_b, 630, 300, 720);
    } else {
        if (ball.x < 625) go_to_player(p, right_team[3], HIGH, LOW);
        if (ball.x >= 512) {
            bool few_in_right_half = !is_team_index(p.left_in_right_half) || p.left_in_right_half < 3;
            if (few_in_right_half)
                chase_ball(p, RULE_SPEED);
            else
                patrol(p, p.patrol_b, 531, 300, 720);
        }
    }
}

// The forward has no rule of his own: he only runs for a near ball.
void forward(Player&) {}

void (*const RULE_OF_INDEX[TEAM_SIZE])(Player&) = {keeper, defender_1, defender_2, midfielder_3, midfielder_4, forward};

}  // namespace

void run_teammate_rules(Player& player) {
    if (!is_team_index(player.index)) return;
    run_rule_step(player, RULE_OF_INDEX[player.index], LEFT_GOAL_MOUTH_RADIUS);
}
