/*
 * Builds a side's summary from its row of eleven: line strengths by effective position, counts per
 * position and role, average energy and a middle-focus flag. resumolado rebuilds it on every call.
 * resumoatual keeps one copy per club in the match day while a GuardaResumos lives, and numbers
 * each stored copy from a rising counter. refazresumo, esqueceresumo and esqueceresumos keep those
 * copies in step with changes on the pitch. The four small queries at the end always rebuild and
 * never read the kept copies.
 */
#include "match/forca.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "match/escalacao.h"
#include "model/aleatorio.h"
#include "model/mundo.h"
#include "model/tipos.h"

namespace tarvello {

float fatorimprovisado(const TJogador& j) {
    const bool goleironato = j.posicaooriginal == kGoleiro;
    switch (j.posicao) {
        case kGoleiro: return 0.3f;
        case kLateral:
            if (goleironato) return 0.5f;
            return (j.habilidade1 == 5 || j.habilidade2 == 5) ? 0.7f : 0.8f;
        case kZagueiro:
            if (goleironato) return 0.5f;
            return (j.habilidade1 == 4 || j.habilidade1 == 6 || j.habilidade1 == 8) ? 0.6f : 0.7f;
        case kMeioCampo:
            if (goleironato) return 0.5f;
            return j.habilidade1 == 6 ? 0.6f : 0.7f;
        case kAtacante: return goleironato ? 0.5f : 0.7f;
        default: return 0.01f;
    }
}

namespace {
// A lateral in role 2 counts in the midfield line; every other player counts in his current
// position.
int posicaoefetiva(const TJogador& j) {
    return (j.posicao == kLateral && j.funcao == 2) ? kMeioCampo : j.posicao;
}

// The latest first-division champion plays under pressure while near the top of the table.
bool campeaopressionado(const Mundo& m, int time) {
    return tipodia(m) == kLiga && time == m.diajogo.campeaoliga && m.estado.temporada > 3 &&
           m.times[time].colocacoes[kLiga] < 3;
}

// What a player of slots 1..10 who took part adds to the middle-focus score `sc` and count `ct`:
// two looks taken at once, the central one (attacking meio campos, forwards) and the wide one
// (attacking laterais, forwards again).
void pontuafoco(const TJogador& j, int& sc, int& ct) {
    auto armador = [](int h) { return h == 4 || h == 9 || h == 11; };
    auto aberto = [](int h) { return h == 6 || h == 11 || h == 13; };
    const bool ofensiva = j.funcao == 1 || j.funcao == 2;
    if (j.posicao == kMeioCampo && ofensiva) {
        ++ct;
        sc += 2 * armador(j.habilidade1) + armador(j.habilidade2);
    } else if (j.posicao == kLateral && ofensiva) {
        ++ct;
        sc += 2 * aberto(j.habilidade1) + aberto(j.habilidade2);
    } else if (j.posicao == kAtacante) {
        // A forward weighs twice in ct, and his score can reach 2 + 2 + 1 = 5, since roles 1 and 2
        // exclude each other.
        ct += 2;
        sc += 2 * (j.funcao == 1) + 2 * (j.funcao == 2) + 2 * (j.habilidade1 == 5) +
              (j.habilidade2 == 5);
    }
}

}  // namespace

TResumoLado resumolado(const Mundo& m, int time) {
    TResumoLado x;
    const TEscalacao* r = linhade(m, time);
    if (!r) return x;
    int energia = 0, n = 0, sc = 0, ct = 0;
    for (int s = 1; s <= 11; ++s) {
        const int id = (*r)[s];
        // The focus looks at everyone of slots 1..10 who took part (the goalkeeper's excluded),
        // the rest at the players on the pitch.
        if (s <= 10 && id > 0 && id < static_cast<int>(m.jogadores.size()) &&
            m.jogadores[id].jogouhoje)
            pontuafoco(m.jogadores[id], sc, ct);
        // This is tested after the focus step, so a player who took part and has left the pitch
        // still counts for focus but not for strength, energy or roles.
        if (!emcampo(m, id)) continue;
        const TJogador& j = m.jogadores[id];
        energia += j.energia;
        ++n;
        // The range guard keeps the index inside the funcoes table of positions 0..4 by roles
        // 0..2.
        if (j.posicao >= 0 && j.posicao <= 4 && j.funcao >= 0 && j.funcao <= 2)
            ++x.funcoes[j.posicao][j.funcao];
        const int p = posicaoefetiva(j);
        if (p < 0 || p > 4) continue;
        // A natural position uses the integer contribuicao. An improvised lateral without skill 5,
        // with forca 80 and energia 90, gives 0.8·80·90/100 = 57.6 before rounding.
        if (j.posicao == j.posicaooriginal)
            x.forca[p] += contribuicao(j.energia, j.forca);
        else
            x.forca[p] +=
                arredonda(static_cast<double>(fatorimprovisado(j)) * j.forca * j.energia / 100.0);
    }
    // A pressured champion loses a fifth of every line; for example, 250 becomes 200.
    if (campeaopressionado(m, time))
        for (int& f : x.forca) f = arredonda(f * 0.8);
    x.energia = n == 0 ? 0 : arredonda(static_cast<double>(energia) / n);
    // The focus needs sc above ct+1. One attacking meio campo with skills 4 and 9 gives sc 3 and
    // ct 1, and 3 > 2 holds.
    x.foco = sc > ct + 1;
    return x;
}

TResumoLado resumoatual(const Mundo& m, int time) {
    const TDiaJogo& d = m.diajogo;
    if (!d.guardaresumos) return resumolado(m, time);
    const size_t n = m.times.size();
    // The per-club arrays are sized on first use, or again when the club count changed, and that
    // marks every club stale.
    if (d.resumovalido.size() != n) {
        d.resumovalido.assign(n, 0);
        d.resumos.resize(n);
        d.versaoresumo.assign(n, 0);
    }
    if (time < 0 || static_cast<size_t>(time) >= n) {
        static const TResumoLado vazio;
        return vazio;
    }
    const size_t t = static_cast<size_t>(time);
    if (!d.resumovalido[t]) {
        d.resumos[t] = resumolado(m, time);
        d.resumovalido[t] = 1;
        // Versions come from one counter shared by all clubs, so they only rise and a kept summary
        // never has 0; this lets versaoresumo report 0 for none.
        d.versaoresumo[t] = ++d.ultimaversao;
    }
#ifndef NDEBUG
    // Debug builds (every test of the sanitizer build) prove that nothing changed a pitch
    // without forgetting its summary.
    if (!(d.resumos[t] == resumolado(m, time))) {
        std::fprintf(stderr, "resumo do time %d desatualizado no minuto %d\n", time, d.minuto);
        std::abort();
    }
#endif
    return d.resumos[t];
}

void refazresumo(const Mundo& m, int time) {
    const TDiaJogo& d = m.diajogo;
    // Outside a span, or for an index not yet sized, this falls back to marking the summary stale,
    // which ignores unknown indices.
    if (!d.guardaresumos || time < 0 || static_cast<size_t>(time) >= d.resumovalido.size()) {
        esqueceresumo(m, time);
        return;
    }
    const size_t t = static_cast<size_t>(time);
    d.resumos[t] = resumolado(m, time);
    d.resumovalido[t] = 1;
    d.versaoresumo[t] = ++d.ultimaversao;
}

uint64_t versaoresumo(const Mundo& m, int time) {
    const TDiaJogo& d = m.diajogo;
    if (!d.guardaresumos || time < 0 || static_cast<size_t>(time) >= d.versaoresumo.size() ||
        !d.resumovalido[static_cast<size_t>(time)])
        return 0;
    return d.versaoresumo[static_cast<size_t>(time)];
}

void esqueceresumo(const Mundo& m, int time) {
    std::vector<uint8_t>& v = m.diajogo.resumovalido;
    if (time >= 0 && static_cast<size_t>(time) < v.size()) v[static_cast<size_t>(time)] = 0;
}

void esqueceresumos(const Mundo& m) {
    std::vector<uint8_t>& v = m.diajogo.resumovalido;
    std::fill(v.begin(), v.end(), uint8_t{0});
}

// Clearing before switching on means nothing kept before the span is read. The destructor switches
// off first and then clears, so the next span also starts empty.
GuardaResumos::GuardaResumos(Mundo& m) : m_(m) {
    esqueceresumos(m_);
    m_.diajogo.guardaresumos = true;
}

GuardaResumos::~GuardaResumos() {
    m_.diajogo.guardaresumos = false;
    esqueceresumos(m_);
}

int forcasetor(const Mundo& m, int time, int posicao) { return resumolado(m, time).setor(posicao); }

int energiamedia(const Mundo& m, int time) { return resumolado(m, time).energia; }

int contafuncao(const Mundo& m, int time, int posicao, int funcao) {
    return resumolado(m, time).comfuncao(posicao, funcao);
}

bool focoadequado(const Mundo& m, int time) { return resumolado(m, time).foco; }

}  // namespace tarvello
