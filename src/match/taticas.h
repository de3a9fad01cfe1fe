#pragma once
// Computer line-ups: formation choice, the eleven and bench, and the tactical settings.
#include <string>
#include <string_view>
#include <vector>

#include "match/escalacao.h"

namespace tarvello {

struct Mundo;
struct TJogador;

struct TEsquema {
    std::string_view nome;  // "4-4-2"
    int defensores;
    int meias;
    int atacantes;
    int volantes;  // midfielders with role "Volante" placed first
};

// The three tactical settings a coach sets on the match screen: "Estilo:" (0 "Jogo equilibrado",
// 1 "Ataque total", 2 "Contra-ataque (retranca)"), "Marcação:" (0 "Leve", 1 "Pesada", 2 "Muito
// pesada") and "Ataques:" (0 "Pelo meio", 1 "Pelas laterais").
enum class Tatica { Estilo, Marcacao, Ataques };
// How many choices a setting has.
int opcoestatica(Tatica t);
// A human coach sets one of them for his side. An empty text when done, else why not.
std::string mudatatica(Mundo& m, int time, Tatica t, int valor);

// The seven formations the computer uses, in fallback order.
const std::vector<TEsquema>& esquemascomputador();
const TEsquema* esquemapornome(std::string_view nome);

// The tactical settings as the screens name them: style ("Jogo equilibrado", "Ataque total",
// "Contra-ataque"), marking ("Leve", "Pesada", "Muito Pesada") and attack focus ("Pelo meio",
// "Pelas laterais"); out-of-range codes read as the first.
const char* nomeestilo(int estilo);
const char* nomemarcacao(int marcacao);
const char* nomefoco(int foco);

// How a line-up ranks a player: strength plus three fifths of his energy, so a tired
// star gives way to a rested team-mate of nearly his strength (0..255).
int chaveescalacao(const TJogador& j);

// Whether the available counts allow the formation.
bool esquemapossivel(const TDisponiveis& d, const TEsquema& e);

// Style, marking and attack focus, each by its own draw.
void sorteiatatica(Mundo& m, int time);

// Line-up without a formation, for clubs that can fill none.
void escalasemesquema(Mundo& m, int time, TEscalacao& linha);

// The computer line-up of one club: a new row, formation, eleven, bench and tactics.
void escalatime(Mundo& m, int time);

// Clubs that play on a day of the current kind, for the kinds whose clubs the world's tables
// name (league, national cup, state championships, continental cups); empty for the others.
std::vector<int> clubesdodia(const Mundo& m);

// Line-ups and tactics of every computer-run club of the list, then the range clamps of every
// player and the serving of suspensions.
void escalacomputador(Mundo& m, const std::vector<int>& clubes);

// Brings every player with a club into range (`energia` 1..100, `idade` from 16): the whole
// table when the players who may have left the range are not known, else just those.
void ajustafaixas(Mundo& m);
// Players with a club out of range (empty right after `ajustafaixas` when nothing was missed).
std::vector<int> jogadoresforadafaixa(const Mundo& m);

}  // namespace tarvello
