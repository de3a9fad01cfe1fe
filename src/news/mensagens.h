#pragma once
// The inbox: one world table of short messages for the human-run clubs, posted by event type
// and kind from a fixed catalogue.
#include <string>
#include <vector>

#include "model/mensagem.h"

namespace tarvello {

struct Mundo;

// Appends one message dated today for `time` (events 9/0 and 12/0 go to the current coach's
// club instead), from the catalogue entry tipo/especie. Returns its index, or -1 when nothing
// was appended: a pair outside the catalogue, or type 12 without a player.
int enviamensagem(Mundo& m, int time, int tipo, int especie, int jogador = 0, int outro = 0,
                  int valor = 0);

// Detaches every message of the club: no inbox shows them again.
void desvinculamensagens(Mundo& m, int time);

// The welcome message of a new game, one to the club of every human coach.
void enviaboasvindas(Mundo& m);

// The inbox columns, composed from the records as they are now (UTF-8).
std::string assuntomensagem(const Mundo& m, const TMensagem& msg, int timevisto);
std::string remetentemensagem(const Mundo& m, const TMensagem& msg);
std::string corpomensagem(const TMensagem& msg);

// Selecting a message marks it read.
void lemensagem(Mundo& m, int indice);
// Answering the fine question clears it; "Sim" (`multar`) fines the suspended player 30 % of his
// weekly salary, which comes back to the club's cash off the season's wages, and he complains.
void respondepergunta(Mundo& m, int indice, bool multar = false);

// Unread messages of the club that still ask their question, oldest first: the coach is asked
// when he first sees his screen after the event.
std::vector<int> perguntaspendentes(const Mundo& m, int time);

// Unread messages of a club. A message stays unread, however old, until it is selected in the
// inbox: the main screen and the inbox both count it.
int naolidas(const Mundo& m, int time);
// "Sem novas notícias", "1 notícia não lida", "n notícias não lidas".
std::string textonaolidas(int n);

}  // namespace tarvello
