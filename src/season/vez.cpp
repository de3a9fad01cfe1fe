/*
 * Picks and switches the human coach on turn during a match day. ordemdavez orders today's
 * coaches; assumevez makes one of them current by writing timeatual, tecnicoatual and, on
 * tournament dates, selecaoatual in the shared game state; timedavez and confirmavez then read
 * that state to find the side on turn and line it up.
 */
#include "season/vez.h"

#include <algorithm>

#include "match/diajogo.h"
#include "match/escalacao.h"
#include "match/taticas.h"
#include "model/mundo.h"
#include "model/tipos.h"

namespace tarvello {
namespace {

// A slot counts only when it is below both the fixed capacity and the number of human coaches in
// this game.
bool slotvalido(const Mundo& m, int k) {
    return k >= 0 && k < kMaxHumanos && k < m.estado.numtecnicoshumanos;
}

bool clube(const Mundo& m, int t) { return t >= 0 && t < static_cast<int>(m.times.size()); }

}  // namespace

std::vector<int> ordemdavez(const Mundo& m) {
    std::vector<int> vez = tecnicosdodia(m);
    const int atual = m.estado.timeatual;
    for (size_t i = 0; i < vez.size(); ++i)
        if (m.estado.timedotecnico[vez[i]] == atual) {
            // Rotating [i, i+1) to the front moves just that coach first and keeps the rest in
            // order: {0, 2, 3} with slot 2 on screen becomes {2, 0, 3}.
            std::rotate(vez.begin(), vez.begin() + static_cast<std::ptrdiff_t>(i),
                        vez.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            break;
        }
    return vez;
}

int vezsemjogo(const Mundo& m) {
    for (int k = 0; k < m.estado.numtecnicoshumanos && k < kMaxHumanos; ++k)
        if (m.estado.timedotecnico[k] >= 0) return k;
    return -1;
}

bool vezdaselecao(const Mundo& m, int k) {
    return m.estado.competicaoatual >= kCopaMundo && slotvalido(m, k) &&
           clube(m, m.estado.selecaohumana[k]);
}

std::string assumevez(Mundo& m, int k) {
    if (!slotvalido(m, k)) return "Não há técnico humano " + std::to_string(k + 1) + ".";
    TEstadoJogo& e = m.estado;
    const int t = e.timedotecnico[k];
    if (clube(m, t)) {
        e.timeatual = t;
        e.tecnicoatual = m.times[static_cast<size_t>(t)].tecnico;
    }
    // A national-team turn succeeds even for a coach without a club; his club fields are then left
    // as they were.
    if (vezdaselecao(m, k)) {
        e.selecaoatual = e.selecaohumana[k];
        return {};
    }
    return clube(m, t) ? std::string() : "O técnico está sem clube.";
}

std::string textovez(const Mundo& m, int time) {
    if (!clube(m, time)) return {};
    const int tec = m.times[static_cast<size_t>(time)].tecnico;
    if (tec < 0 || tec >= static_cast<int>(m.tecnicos.size())) return {};
    const std::string nome = m.tecnicos[static_cast<size_t>(tec)].nome.utf8();
    return m.estado.numtecnicoshumanos > 1 ? "Vez do técnico " + nome : "Técnico: " + nome;
}

int timedavez(const Mundo& m) {
    return m.estado.competicaoatual >= kCopaMundo ? m.estado.selecaoatual : m.estado.timeatual;
}

void confirmavez(Mundo& m) {
    const int t = timedavez(m);
    // Only a human side that has no line-up is filled, so a line-up the coach chose is never
    // replaced.
    if (clube(m, t) && m.times[static_cast<size_t>(t)].humano && !linhade(m, t)) escalatime(m, t);
}

}  // namespace tarvello
