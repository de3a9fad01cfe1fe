/*
 * Keeps each club's line-up row for the match day and the per-player on-pitch marks that emcampo
 * reads. The marks live in diajogo.emcampo. They are rebuilt in full only when the player table
 * changes length; otherwise defineemcampo and refazemcampo keep them in step one player at a time.
 * emcampodivergentes and entradasforadalista let a check compare the kept state with the records.
 * Placing a player, a substitution or a sending-off ends in recontalinhas, which rebuilds a row's
 * position and line counts from slots 1..11.
 */
#include "match/escalacao.h"

#include <algorithm>

#include "match/forca.h"
#include "model/hoje.h"
#include "model/mundo.h"
#include "model/tipos.h"
#include "season/registraevento.h"

namespace tarvello {

namespace {
// Index 0 is never a valid player, so 0 serves as the empty value in slots and lists.
bool jogadorvalido(const Mundo& m, int j) {
    return j > 0 && j < static_cast<int>(m.jogadores.size());
}
bool tipovalido(int k) { return k >= 0 && k < kNumCompeticoes; }
}  // namespace

int limitesubstituicoes(const Mundo& m) { return tipodia(m) == kAmistoso ? 5 : 3; }

// The cache is written through a const reference, so these fields are mutable. The season and date
// stored beside d.hoje are the keys hojedodia compares before trusting it.
double hojedodialento(const Mundo& m) {
    const TDiaJogo& d = m.diajogo;
    d.hoje = datahoje(m);
    d.temporadahoje = m.estado.temporada;
    d.datahoje = m.estado.dataatual;
    return d.hoje;
}

namespace {

// A player holds his place only if he entered today and is still available. defineemcampo(false)
// clears jogouhoje, so a player taken off, sent off or injured fails here.
bool emcampoderivado(const Mundo& m, int jogador) {
    return jogadorvalido(m, jogador) && m.jogadores[jogador].jogouhoje && disponivel(m, jogador);
}

// Sizes the kept marks to the player table, deriving them all when it changed length.
std::vector<uint8_t>& marcasemcampo(const Mundo& m) {
    // Only a length change triggers the full rebuild. While the length holds, a stale mark stays
    // stale until refazemcampo or defineemcampo rewrites it. Index 0 is always left 0.
    std::vector<uint8_t>& v = m.diajogo.emcampo;
    if (v.size() != m.jogadores.size()) {
        v.assign(m.jogadores.size(), 0);
        for (size_t i = 1; i < v.size(); ++i)
            v[i] = emcampoderivado(m, static_cast<int>(i)) ? 1 : 0;
    }
    return v;
}

}  // namespace

// Reached from emcampo when the table is out of size. The call to marcasemcampo sizes and fills
// it, so later calls take the inline path.
bool emcampolento(const Mundo& m, int jogador) {
    return jogadorvalido(m, jogador) && marcasemcampo(m)[static_cast<size_t>(jogador)] != 0;
}

// Rewrites one mark from the records. It hands the player's club to esqueceresumo every time, even
// when the mark did not change.
void refazemcampo(const Mundo& m, int jogador) {
    if (!jogadorvalido(m, jogador)) return;
    marcasemcampo(m)[static_cast<size_t>(jogador)] = emcampoderivado(m, jogador) ? 1 : 0;
    esqueceresumo(m, m.jogadores[static_cast<size_t>(jogador)].time);
}

// Entering appends to entraramhoje without checking for duplicates, and leaving never removes the
// entry, so the list only grows during the day.
void defineemcampo(Mundo& m, int jogador, bool entrou) {
    if (!jogadorvalido(m, jogador)) return;
    m.jogadores[jogador].jogouhoje = entrou ? 1 : 0;
    if (entrou) m.diajogo.entraramhoje.push_back(jogador);
    refazemcampo(m, jogador);
}

// If the table had changed length, marcasemcampo first rebuilds it from the records, and the
// result is then empty.
std::vector<int> emcampodivergentes(const Mundo& m) {
    std::vector<int> r;
    const std::vector<uint8_t>& v = marcasemcampo(m);
    for (size_t i = 1; i < v.size(); ++i)
        if ((v[i] != 0) != emcampoderivado(m, static_cast<int>(i)))
            r.push_back(static_cast<int>(i));
    return r;
}

std::vector<int> entradasforadalista(const Mundo& m) {
    std::vector<int> r;
    const TDiaJogo& d = m.diajogo;
    if (!d.entraramhojecompleto) return r;  // the day's end still clears the whole table
    // Flags the players present in entraramhoje and ignores out-of-range entries. Unlike the
    // marks, this scan also covers index 0.
    std::vector<uint8_t> listado(m.jogadores.size(), 0);
    for (int i : d.entraramhoje)
        if (i >= 0 && static_cast<size_t>(i) < listado.size()) listado[static_cast<size_t>(i)] = 1;
    for (size_t i = 0; i < m.jogadores.size(); ++i) {
        const TJogador& j = m.jogadores[i];
        if ((j.jogouhoje || j.cartoespartida) && !listado[i]) r.push_back(static_cast<int>(i));
    }
    return r;
}

// The returned reference points into escalacoes and is invalidated by that vector's next
// push_back. The owner entry lets linhade reject a club whose index points at another club's row.
TEscalacao& novalinha(Mundo& m, int time) {
    m.diajogo.escalacoes.push_back(TEscalacao{});
    m.diajogo.donosescalacoes.push_back(time);
    m.times[time].linhaescalacao = static_cast<int32_t>(m.diajogo.escalacoes.size() - 1);
    return m.diajogo.escalacoes.back();
}

// A lateral with funcao 2 counts in midfield, and any other lateral counts in defence. Positions
// outside the four listed count in no line.
int linhadojogador(int posicao, int funcao) {
    switch (posicao) {
        case kLateral: return funcao == 2 ? 2 : 1;
        case kZagueiro: return 1;
        case kMeioCampo: return 2;
        case kAtacante: return 3;
        default: return 0;
    }
}

void recontalinhas(Mundo& m, TEscalacao& r) {
    // All counts are zeroed first, so players who left since the last recount drop out. Only slots
    // whose player passes emcampo are counted.
    for (int s = 12; s <= kSlotAtaque; ++s) r[s] = 0;
    for (int s = 1; s <= 11; ++s) {
        const int j = r[s];
        if (!emcampo(m, j)) continue;
        const TJogador& p = m.jogadores[j];
        if (p.posicao >= 1 && p.posicao <= 4) ++r[kSlotContaPosicao + p.posicao];
        const int l = linhadojogador(p.posicao, p.funcao);
        if (l > 0) ++r[kSlotDefesa + l - 1];
    }
}

void recontalinhas(Mundo& m, int time) {
    if (TEscalacao* r = linhade(m, time)) recontalinhas(m, *r);
}

// Reads the counts as recontalinhas last left them; it does not recount.
std::string esquemaatual(const Mundo& m, int time) {
    const TEscalacao* r = linhade(m, time);
    if (!r) return {};
    return std::to_string((*r)[kSlotDefesa]) + "-" + std::to_string((*r)[kSlotMeio]) + "-" +
           std::to_string((*r)[kSlotAtaque]);
}

void escalajogador(Mundo& m, int time, int jogador, int slot, bool recontar) {
    TEscalacao* r = linhade(m, time);
    if (!r || !jogadorvalido(m, jogador)) return;
    TJogador& j = m.jogadores[jogador];
    // The goalkeeper override runs before the range check, so a goalkeeper passed any slot, even
    // an invalid one, lands in the goalkeeper slot.
    if (j.posicao == kGoleiro) slot = kSlotGoleiro;
    if (slot < 1 || slot > 11) return;
    registraevento(m, jogador, time, "j");
    defineemcampo(m, jogador, true);
    j.jogounapartida = 1;
    (*r)[slot] = jogador;
    // Only the first bench slot holding him is cleared.
    for (int s = kPrimeiroBanco; s <= kUltimoBanco; ++s) {
        if ((*r)[s] == jogador) {
            (*r)[s] = 0;
            break;
        }
    }
    if (recontar) recontalinhas(m, *r);
}

void registrasaida(Mundo& m, int jogo, int jogador, int lado) {
    if (jogo < 1 || jogo > static_cast<int>(m.diajogo.jogos.size()) || (lado != 1 && lado != 2))
        return;
    TJogos& g = m.diajogo.jogos[jogo - 1];
    // Every player taken off is kept, up to the match's own substitution limit.
    int& n = g.nsubstituidos[lado - 1];
    // Example: with a limit of 3 and kMaxSaidasLista above 3, a fourth exit leaves n at 3 and
    // overwrites entry index 2.
    if (n < std::min(kMaxSaidasLista, limitesubstituicoes(m))) ++n;
    g.substituidos[lado - 1][n - 1] = {jogador, minutolista(m)};
    recontalinhas(m, g.time(lado));
}

// Only squad players from elencoatual with positions 1..4 who pass escalavel count. When the club
// index is valid, the total is also stored on the club; the card and injury code compares that
// stored value with 10.
TDisponiveis contadisponiveis(Mundo& m, int time) {
    TDisponiveis d;
    for (int i : elencoatual(m, time)) {
        const TJogador& j = m.jogadores[static_cast<size_t>(i)];
        if (j.posicao <= 0 || j.posicao > 4) continue;
        if (!escalavel(m, i)) continue;
        ++d.porposicao[j.posicao];
        ++d.total;
    }
    if (time >= 0 && time < static_cast<int>(m.times.size())) m.times[time].disponiveis = d.total;
    return d;
}

void cumpresuspensoes(Mundo& m) {
    const int k = tipodia(m);
    if (!tipovalido(k)) return;
    // Only players with something to serve can change; the list holds them all (a debug check
    // of the match day compares it with the table).
    std::vector<int>& punidos = punicoespendentes(m);
    // For each listed player with a club, one match of the day's kind is served. A player who
    // entered today gets his mark rederived, since his availability may have changed. Three or
    // more yellows in that kind are reset to 0.
    for (int i : punidos) {
        TJogador& j = m.jogadores[static_cast<size_t>(i)];
        if (j.time < 0) continue;
        if (j.suspensao[k] > 0) {
            --j.suspensao[k];
            if (j.jogouhoje) refazemcampo(m, i);
        }
        if (j.amarelos[k] >= 3) j.amarelos[k] = 0;
    }
    // punidos is a reference, so this erases from the kept list every player tempunicao reports as
    // done.
    std::erase_if(punidos, [&](int i) { return !tempunicao(m.jogadores[static_cast<size_t>(i)]); });
}

// Example: first-half minute 47 is logged as 45, and second-half minute 3 as 48. Instant matches
// use the absolute minute unchanged.
int minutoevento(const Mundo& m) {
    const TDiaJogo& d = m.diajogo;
    if (d.instantaneo) return d.minutoabsoluto;
    if (d.tempo == 2) return d.minuto + 45;
    return d.minuto > 45 ? 45 : d.minuto;
}

// Same as minutoevento, except first-half stoppage is not capped: minute 47 of the first half
// stays 47.
int minutolista(const Mundo& m) {
    const TDiaJogo& d = m.diajogo;
    if (d.instantaneo) return d.minutoabsoluto;
    return d.tempo == 2 ? d.minuto + 45 : d.minuto;
}

void anotaevento(Mundo& m, int tipo, int time, int jogador, int extra, int jogo) {
    m.diajogo.eventos.push_back({tipo, time, jogador, extra, minutoevento(m), jogo});
}

}  // namespace tarvello
