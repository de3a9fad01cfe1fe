#pragma once
// The money steps of the turn of the season, kept together: the season's finance columns
// start afresh, players are valued and paid anew, and every club gets its new season's money.
#include <cstdint>

namespace tarvello {

struct Mundo;

// Every club's season money columns are cleared; only the bank loan is carried over.
void zerafinancasdoano(Mundo& m);

// Every player with a club: value (`calculapasse`) and salary (`calculasalario`) from his
// current strength and age; then every club's weekly wage bill is recounted.
void reavaliajogadores(Mundo& m);

// New-season money: a human club receives its division's sponsorship (3 000 000, 1 500 000,
// 1 000 000 or 800 000); a computer club's cash is set anew by division, higher when the state
// championships are played, with a random part, and then funded (`financiasalarios`).
void dinheironovatemporada(Mundo& m);

// A computer club's cash grows by its wage bill times the weeks of wages the season's match list
// will charge it, so that it pays its players from what the season gives it instead of sinking
// into debt. A human club's sponsor pays the wages of a normal squad of its division for the same
// weeks (`patrociniosalarios`). Run once the season's matches are built.
void financiasalarios(Mundo& m);

// The weekly wage bill of a normal squad of the club's division: the mean bill of the clubs of
// its country and division (0 outside the divisions).
int64_t folhadadivisao(const Mundo& m, int time);

// A human club's sponsorship for `semanas` weeks of wages: the division's normal wage bill for
// each week, booked as sponsorship. What the club's own squad costs above or below it is the
// coach's to balance with the gate, sales and prizes.
void patrociniosalarios(Mundo& m, int time, int semanas);

// Sponsorship of a human club's division (0 outside the divisions).
int patrociniodivisao(int divisao);

}  // namespace tarvello
