/*
 * Checks the match day for consistency and returns one message per problem found, or none.
 * verificadiajogo checks the screen's size and each match's goal list, then runs verificalinha for
 * both sides. That check compares a side's row with the players and its counts, substitutions and
 * score with the event log. Messages about a side are prefixed "jogo N lado L: ". Last come the
 * cross-checks between the day's player marks, suspensions and squad indexes.
 */
#include "match/verificacao.h"

#include <set>

#include "match/escalacao.h"
#include "model/mundo.h"
#include "model/tipos.h"

namespace tarvello {

namespace {

void verificalinha(const Mundo& m, int jogo, int lado, std::vector<std::string>& erros) {
    // jogo is 1-based and lado is 1 (home) or 2 (away).
    const TJogos& g = m.diajogo.jogos[jogo - 1];
    const int time = g.time(lado);
    const std::string onde =
        "jogo " + std::to_string(jogo) + " lado " + std::to_string(lado) + ": ";
    const TEscalacao* r = linhade(m, time);
    if (!r) {
        erros.push_back(onde + "sem escalação");
        return;
    }
    const int n = static_cast<int>(m.jogadores.size());
    const int k = tipodia(m);
    const bool tipovalido = k >= 0 && k < kNumCompeticoes;
    std::set<int> vistos;
    int pos[5] = {}, def = 0, meio = 0, ata = 0;
    for (int s = 1; s <= kUltimoBanco; ++s) {
        // Slots from 12 up to the first bench slot hold counts, not players, so they are skipped.
        if (s >= 12 && s < kPrimeiroBanco) continue;
        const int id = (*r)[s];
        if (id == 0) continue;
        if (id < 0 || id >= n) {
            erros.push_back(onde + "jogador inválido no slot " + std::to_string(s));
            continue;
        }
        if (!vistos.insert(id).second)
            erros.push_back(onde + "jogador repetido " + std::to_string(id));
        const TJogador& j = m.jogadores[id];
        if (j.energia < 0 || j.energia > 100) erros.push_back(onde + "energia fora da faixa");
        // Injury, suspension and line counts apply only to the eleven who played today. Bench
        // players are checked only for id, repetition and energy.
        if (s > 11 || !j.jogouhoje) continue;
        if (static_cast<int64_t>(j.contusaoate) > static_cast<int64_t>(hojedodia(m)))
            erros.push_back(onde + "contundido em campo " + std::to_string(id));
        // Suspension is read for the day's competition kind, and only when that kind indexes the
        // array.
        if (tipovalido && j.suspensao[k] > 0)
            erros.push_back(onde + "suspenso em campo " + std::to_string(id));
        if (!disponivel(m, id)) continue;
        if (j.posicao >= 1 && j.posicao <= 4) ++pos[j.posicao];
        // A lateral on role 2 counts in the midfield, as escalatime sets laterais in 3-5-2; any
        // other lateral counts in the defence.
        if (j.posicao == kZagueiro || (j.posicao == kLateral && j.funcao != 2)) ++def;
        if (j.posicao == kMeioCampo || (j.posicao == kLateral && j.funcao == 2)) ++meio;
        if (j.posicao == kAtacante) ++ata;
    }
    bool contas = (*r)[kSlotDefesa] == def && (*r)[kSlotMeio] == meio && (*r)[kSlotAtaque] == ata;
    for (int p = 1; p <= 4; ++p) contas = contas && (*r)[kSlotContaPosicao + p] == pos[p];
    if (!contas) erros.push_back(onde + "contagens das linhas diferem do campo");

    const int limite = limitesubstituicoes(m);
    int trocas = 0, gols = 0;
    for (const auto& e : m.diajogo.eventos) {
        if (e.partida != jogo || e.time != time) continue;
        if (e.tipo == kEvSubstituicao) ++trocas;
        if (e.tipo == kEvGolFalta || e.tipo == kEvGolPenalti) ++gols;
    }
    // The substitutions logged plus the count stored for the side must not exceed the limit.
    // Example: with limit 3 and a stored 1, three logged substitutions are reported.
    if (g.substituicoes[lado - 1] < 0 || g.substituicoes[lado - 1] > limite || trocas > limite ||
        trocas > limite - g.substituicoes[lado - 1])
        erros.push_back(onde + "substituições além do permitido");
    if (g.nsubstituidos[lado - 1] < 0 || g.nsubstituidos[lado - 1] > kMaxSaidasLista)
        erros.push_back(onde + "lista de substituídos inválida");
    // A side's goals are its free-kick and penalty goals from the log plus its entries in the goal
    // list.
    for (int i = 0; i < g.numgols && i < kMaxGolsLista; ++i)
        if (g.listagols[i].time == time) ++gols;
    // Open-play goals are listed (until the list is full), free-kick and penalty goals only logged.
    const bool cheia = g.numgols >= kMaxGolsLista;
    // Once the list is full, later open-play goals are not listed, so only a score below the count
    // is reported then.
    if (cheia ? g.gols[lado - 1] < gols : g.gols[lado - 1] != gols)
        erros.push_back(onde + "placar difere dos gols registrados");
}

}  // namespace

std::vector<std::string> verificadiajogo(const Mundo& m) {
    std::vector<std::string> erros;
    const int n = static_cast<int>(m.diajogo.jogos.size());
    // An oversized screen is reported, but every match is still checked.
    if (n > kMaxJogosTela) erros.push_back("jogos demais na tela");
    for (int jogo = 1; jogo <= n; ++jogo) {
        const TJogos& g = m.diajogo.jogos[jogo - 1];
        if (g.numgols < 0 || g.numgols > kMaxGolsLista) erros.push_back("lista de gols inválida");
        verificalinha(m, jogo, 1, erros);
        verificalinha(m, jogo, 2, erros);
    }
    // These four checks compare the day's other records with the players and clubs; each id they
    // return becomes one message.
    for (int j : emcampodivergentes(m))
        erros.push_back("marca em campo errada do jogador " + std::to_string(j));
    for (int j : entradasforadalista(m))
        erros.push_back("jogador marcado hoje fora da lista do dia " + std::to_string(j));
    for (int j : punicoesdivergentes(m))
        erros.push_back("suspensão do jogador " + std::to_string(j) + " fora da lista");
    for (int t : elencosdivergentes(m))
        erros.push_back("elenco do clube " + std::to_string(t) + " fora do índice");
    return erros;
}

}  // namespace tarvello
