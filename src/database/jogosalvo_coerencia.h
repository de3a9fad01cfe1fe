#pragma once
// Rules that tie the world's tables together, beyond each value's own range: the squads and the
// players agree, the human clubs and their coaches agree, the played leagues' clubs come first,
// and the season's match list belongs to the season's calendar, with each club at most once a
// date and league matches only inside one division. Every value alone may be in range while the
// whole is a game no rule could have produced (a club at home in five matches of a round, a
// human club no coach runs); such a world is refused at load and never saved.
//
// These rules read the calendar and the squad index, which a saved game does not hold: run them
// on a world whose derived state has been worked out (after loading, before saving, after a date).
#include <string>

namespace tarvello {

struct Mundo;

std::string confereelencos(const Mundo& m);
std::string conferehumanos(const Mundo& m);
std::string confereclubesliga(const Mundo& m);
std::string conferepartidasdatemporada(const Mundo& m);

// Each rule above in turn: the first reason found ("clube 12: ..."), or "".
std::string conferecoerencia(const Mundo& m);

// The whole check of a world: every table's indexes and ranges (jogosalvo_checagem.h), then the
// rules above. The game runs it when it loads a game, before it writes one, and in debug builds
// after every date.
std::string conferemundo(const Mundo& m);

}  // namespace tarvello
