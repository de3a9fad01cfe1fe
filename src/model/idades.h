#pragma once
// The age rules of the turn of the season, shared by the yearly update and by the sample world,
// which writes its players at the ages those rules keep the world at.

namespace tarvello {

// Percent chance (0..100) that a computer club's player who has just turned this age retires.
// Nobody retires at 35 or younger; from 49 on retirement is certain, whatever the position.
int chanceaposentadoria(int idade, bool goleiro);

// Age of a youngster who takes a retired player's slot, from a roll 0..99.
int idadejuvenil(int sorteio);

}  // namespace tarvello
