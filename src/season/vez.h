#pragma once
// The human coaches' turns on a match day: who goes first, what each one lines up (his club or
// the national team he runs), and "Jogar >>". The desktop game and the headless robot coach go
// through these same steps.
#include <string>
#include <vector>

namespace tarvello {

struct Mundo;

// Coaches (slots 0..5) whose sides play today, in turn order: the coach of the club on screen
// (the one who chose last) first, then the others in slot order.
std::vector<int> ordemdavez(const Mundo& m);

// With nobody playing today: the first coach with a club, whose screen opens anyway so that
// "Jogar >>" starts the day; -1 when every human coach is out of a job.
int vezsemjogo(const Mundo& m);

// Whether coach `k` lines up the national team he runs today (a tournament date) instead of
// his club.
bool vezdaselecao(const Mundo& m, int k);

// Coach `k` takes his turn: his club becomes the current club and, on a tournament date, his
// national team the current national team. An empty text when done, else why not.
std::string assumevez(Mundo& m, int k);

// The side the coach on turn lines up: his national team on a tournament date, else his club.
int timedavez(const Mundo& m);

// The coach of `time` (a club, or the national team he runs today) as the screens name him:
// "Técnico: Nome" when he is the only human coach; "Vez do técnico Nome" when several share
// the computer, so that each knows the screen is his. Empty when the side has no coach.
std::string textovez(const Mundo& m, int time);

// "Jogar >>" of the coach on turn: a side with no confirmed line-up plays the one the computer
// would pick for it.
void confirmavez(Mundo& m);

}  // namespace tarvello
