/*
 * Keeps two lazily built indexes inside Mundo, one for each club's squad and one for players with
 * pending punishments, and updates them even through a const Mundo. An index is rebuilt by a full
 * scan of the player table when it is not valid or when the table sizes have changed. Incremental
 * updates are skipped while an index is stale. The divergence checks compare an index against a
 * fresh scan. The last helpers store the substitution mode and the one-based reserve league in the
 * game state.
 */
#include "model/mundo.h"

#include <algorithm>

namespace tarvello {

namespace {

// A team change that keeps the table sizes leaves the index flagged current, so it is seen only if
// it is reported through moveelenco.
bool indiceatual(const Mundo& m) {
    const Mundo::IndiceElencos& x = m.indiceelencos;
    return x.valido && x.jogadores == m.jogadores.size() && x.times == m.times.size();
}

// Lets elencoatual return a reference for an out-of-range club without allocating.
const std::vector<int>& vazio() {
    static const std::vector<int> v;
    return v;
}

}  // namespace

void refazelencos(const Mundo& m) {
    Mundo::IndiceElencos& x = m.indiceelencos;
    x.porclube.assign(m.times.size(), {});
    // Player 0 is skipped. Scanning upward keeps each club's list ascending, which moveelenco's
    // binary search needs. Players whose club is outside the table are left out.
    for (size_t i = 1; i < m.jogadores.size(); ++i) {
        const int t = m.jogadores[i].time;
        if (t >= 0 && t < static_cast<int>(x.porclube.size()))
            x.porclube[static_cast<size_t>(t)].push_back(static_cast<int>(i));
    }
    x.jogadores = m.jogadores.size();
    x.times = m.times.size();
    x.valido = true;
}

// The reference points into the index, so the next rebuild or move can invalidate it; elenco
// returns a copy instead.
const std::vector<int>& elencoatual(const Mundo& m, int time) {
    if (!indiceatual(m)) refazelencos(m);
    if (time < 0 || time >= static_cast<int>(m.indiceelencos.porclube.size())) return vazio();
    return m.indiceelencos.porclube[static_cast<size_t>(time)];
}

std::vector<int> elenco(const Mundo& m, int time) { return elencoatual(m, time); }

void moveelenco(const Mundo& m, int jogador, int de, int para) {
    // A stale index is rebuilt whole on its next use, which already sees the move.
    if (!indiceatual(m)) return;
    auto& porclube = m.indiceelencos.porclube;
    const int n = static_cast<int>(porclube.size());
    if (de >= 0 && de < n) {
        auto& v = porclube[static_cast<size_t>(de)];
        // Each list stays sorted and free of duplicates. For example, moving player 7 from club 1
        // to club 3 erases 7 from club 1 if present and inserts it in order into club 3. A club
        // out of range skips its half.
        auto it = std::lower_bound(v.begin(), v.end(), jogador);
        if (it != v.end() && *it == jogador) v.erase(it);
    }
    if (para >= 0 && para < n) {
        auto& v = porclube[static_cast<size_t>(para)];
        auto it = std::lower_bound(v.begin(), v.end(), jogador);
        if (it == v.end() || *it != jogador) v.insert(it, jogador);
    }
}

std::vector<int> elencosdivergentes(const Mundo& m) {
    std::vector<int> r;
    if (!indiceatual(m)) return r;  // nothing built yet: the next use scans the table
    // Built exactly as refazelencos builds it, so an empty result means the index matches the
    // table.
    std::vector<std::vector<int>> scan(m.times.size());
    for (size_t i = 1; i < m.jogadores.size(); ++i) {
        const int t = m.jogadores[i].time;
        if (t >= 0 && t < static_cast<int>(scan.size()))
            scan[static_cast<size_t>(t)].push_back(static_cast<int>(i));
    }
    for (size_t t = 0; t < scan.size(); ++t)
        if (scan[t] != m.indiceelencos.porclube[t]) r.push_back(static_cast<int>(t));
    return r;
}

bool tempunicao(const TJogador& j) {
    for (int k = 0; k < kNumCompeticoes; ++k)
        if (j.suspensao[k] > 0 || j.amarelos[k] >= 3) return true;
    return false;
}

std::vector<int>& punicoespendentes(const Mundo& m) {
    Mundo::IndicePunicoes& x = m.indicepunicoes;
    if (!x.valido || x.tamanho != m.jogadores.size()) {
        x.jogadores.clear();
        for (size_t i = 1; i < m.jogadores.size(); ++i)
            if (tempunicao(m.jogadores[i])) x.jogadores.push_back(static_cast<int>(i));
        x.tamanho = m.jogadores.size();
        x.valido = true;
    }
    return x.jogadores;
}

void anotapunicao(const Mundo& m, int jogador) {
    Mundo::IndicePunicoes& x = m.indicepunicoes;
    // A list not built yet (or stale) is rebuilt whole on its next use, which sees the card.
    if (!x.valido || x.tamanho != m.jogadores.size()) return;
    if (jogador <= 0 || static_cast<size_t>(jogador) >= m.jogadores.size()) return;
    // The player is appended only when absent, so the list has no duplicates but is not sorted.
    if (std::find(x.jogadores.begin(), x.jogadores.end(), jogador) == x.jogadores.end())
        x.jogadores.push_back(jogador);
}

std::vector<int> punicoesdivergentes(const Mundo& m) {
    std::vector<int> r;
    const Mundo::IndicePunicoes& x = m.indicepunicoes;
    if (!x.valido || x.tamanho != m.jogadores.size()) return r;  // the next use scans the table
    // Only players missing from the list are reported; listed players with no punishment are not.
    for (size_t i = 1; i < m.jogadores.size(); ++i)
        if (tempunicao(m.jogadores[i]) && std::find(x.jogadores.begin(), x.jogadores.end(),
                                                    static_cast<int>(i)) == x.jogadores.end())
            r.push_back(static_cast<int>(i));
    return r;
}

bool maosdocomputador(const Mundo& m, int time) {
    if (time < 0 || time >= static_cast<int>(m.times.size())) return false;
    // With substituicoesauto at 0, every valid club counts, human or not.
    return !m.times[static_cast<size_t>(time)].humano || m.estado.substituicoesauto == 0;
}

bool definesubstituicoesauto(Mundo& m, int indice) {
    if (indice != 0 && indice != 1) return false;
    m.estado.substituicoesauto = static_cast<uint8_t>(indice);
    return true;
}

int ligareservaatual(const Mundo& m) {
    // A stored value of 0 means none. A stored 3 gives league 2 when there are at least three
    // leagues, and -1 otherwise.
    const int l = m.estado.ligareserva - 1;
    return l >= 0 && l < static_cast<int>(m.ligas.size()) ? l : -1;
}

void defineligareserva(Mundo& m, int liga) {
    // Any out-of-range league, including -1, stores 0 and clears the reserve league.
    m.estado.ligareserva = liga >= 0 && liga < static_cast<int>(m.ligas.size()) ? liga + 1 : 0;
}

}  // namespace tarvello
