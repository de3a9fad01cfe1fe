#include "season/evolucao.h"

#include <algorithm>
#include <vector>

#include "model/mundo.h"
#include "model/registros.h"

namespace tarvello {

namespace {

bool formato20(const Mundo& m) { return m.estado.sistemadisputa == 2; }
bool formato10(const Mundo& m) { return m.estado.sistemadisputa == 4; }

// Divisor of the growth step: the bigger the season, the smaller each round's share.
int divisorcrescimento(const Mundo& m, const TTime& t) {
    const bool forte = !t.humano && t.nivel >= 21;
    const bool bom = !t.humano && t.nivel >= 19 && t.nivel <= 20;
    const int coluna = forte ? 0 : (bom ? 1 : 2);
    static constexpr int kTabela[4][3] = {{35, 37, 43}, {22, 24, 25}, {28, 30, 35}, {15, 18, 20}};
    const bool estaduais = m.estado.ckestadual != 0;
    const int linha = formato20(m) ? (estaduais ? 0 : 2) : (estaduais ? 1 : 3);
    return kTabela[linha][coluna];
}

// Row of the growth table by age (17..31); -1 below 17, where nothing is gained.
constexpr int linhaidade(int idade) {
    if (idade < 17) return -1;
    if (idade <= 22) return idade - 17;
    if (idade <= 24) return 6;
    if (idade == 25) return 7;
    if (idade <= 28) return 8;
    return 9;
}

// Column of the growth table by club level.
constexpr int colunanivel(int nivel) {
    return nivel >= 18 ? 0 : (nivel >= 15 ? 1 : (nivel >= 11 ? 2 : 3));
}

// Growth numerator by age row and level column.
int fatoridade(int linha, int coluna) {
    static constexpr int kTabela[][4] = {
        {11, 10, 9, 4},  // 17
        {10, 9, 8, 3},   // 18
        {9, 7, 7, 2},    // 19
        {8, 6, 6, 1},    // 20
        {7, 6, 6, 1},    // 21
        {6, 6, 6, 1},    // 22
        {5, 6, 6, 1},    // 23, 24
        {5, 5, 6, 1},    // 25
        {5, 5, 5, 1},    // 26..28
        {4, 5, 5, 1},    // 29..31
    };
    return linha < 0 ? 0 : kTabela[linha][coluna];
}

// What a club gives every player's step: the same for all of its squad on a given day.
struct TClubeEvolucao {
    int divisor = 1;     // growth divisor (divisorcrescimento)
    int coluna = 3;      // level column of the growth table
    float declinio = 0;  // divisor of the decline in the club's format, 0 = none
};

TClubeEvolucao clubeevolucao(const Mundo& m, const TTime& t) {
    TClubeEvolucao c;
    c.divisor = divisorcrescimento(m, t);
    c.coluna = colunanivel(t.nivel);
    const bool estaduais = m.estado.ckestadual != 0;
    if (formato20(m))
        c.declinio = estaduais ? 70.0f : 60.0f;
    else if (formato10(m))
        c.declinio = estaduais ? 50.0f : 30.0f;
    return c;
}

float crescimento(const TJogador& j, const TClubeEvolucao& c) {
    float passo = static_cast<float>(fatoridade(linhaidade(j.idade), c.coluna)) /
                  static_cast<float>(c.divisor);
    if (j.moral == 3) passo += 0.01f;
    if (j.forca >= 71)
        passo -= 0.05f;
    else if (j.forca >= 51)
        passo -= 0.04f;
    else if (j.forca >= 41)
        passo -= 0.03f;
    else if (j.forca >= 30)
        passo -= 0.02f;
    return passo <= 0 ? 0.01f : passo;
}

float declinio(const TJogador& j, const TClubeEvolucao& c) {
    const float anos = static_cast<float>(j.idade - 31);
    float x = 0;
    if (j.forca <= 50)
        x = anos * 0.8f;
    else if (j.forca <= 70)
        x = anos * 1.2f;
    else if (j.forca <= 100)
        x = anos * 1.5f;
    if (x < 1 || c.declinio == 0) return 0;
    return x / c.declinio;
}

// The fraction of strength one round adds (growth up to 31) or takes (decline from 32 on, as a
// positive amount; 0 when nothing changes).
float passo(const TJogador& j, const TClubeEvolucao& c) {
    return j.idade <= 31 ? crescimento(j, c) : declinio(j, c);
}

}  // namespace

int tetodivisao(int divisao) {
    switch (divisao) {
        case 2: return 80;
        case 3: return 60;
        case 4: return 40;
        default: return 100;
    }
}

int pisodivisao(int divisao) {
    switch (divisao) {
        case 1: return 30;
        case 2: return 20;
        case 3: return 10;
        default: return 1;
    }
}

namespace {

// The division whose cap a club's players grow under on a league day: its own, or for a club of
// a played league outside the divisions the lowest one (its regional league plays on the same
// days); 0 for a club that does not grow that day.
std::vector<int> divisoesdecrescimento(const Mundo& m, int tipo) {
    std::vector<int> r(m.times.size(), 0);
    const int liga = std::clamp(m.estado.numclubesliga, 0, static_cast<int>(m.times.size()));
    for (size_t c = 0; c < m.times.size(); ++c) {
        const TTime& t = m.times[c];
        if (tipo != kLiga || (t.divisao >= 1 && t.divisao <= 4)) {
            r[c] = t.divisao;
            continue;
        }
        if (static_cast<int>(c) >= liga || t.divisao != 0) continue;
        for (const TLiga& l : m.ligas)
            if (l.pais == t.pais) r[c] = std::clamp(l.numdivisoes, 1, 4);
    }
    return r;
}

// One round of evolution for a player of club `t`, growing under the cap of `divisao`.
void evoluijogador(TJogador& j, const TTime& t, const TClubeEvolucao& c, int divisao) {
    const float p = passo(j, c);
    if (j.idade <= 31) {
        // A capped player stays where he is and stores nothing up.
        if (j.forca >= 100 || j.forca >= tetodivisao(divisao)) {
            if (j.evolucao > 0) j.evolucao = 0;
        } else {
            j.evolucao += p;
            if (j.evolucao >= 1) {
                j.forca += 1;
                j.evolucao -= 1;
            }
        }
    } else if (p > 0) {
        j.evolucao += p;
        if (j.evolucao >= 1 && j.forca > 1) {
            // Floors hold a veteran where his division keeps him.
            if (j.forca > pisodivisao(t.divisao)) j.forca -= 1;
            j.evolucao -= 1;
        }
    }
    if (j.forca < 1) j.forca = 1;
}

}  // namespace

void evoluiforca(Mundo& m, int tipo) {
    if (tipo != kLiga && tipo != kEstadual) return;
    const std::vector<int> divisoes = divisoesdecrescimento(m, tipo);
    std::vector<TClubeEvolucao> clubes(m.times.size());
    for (size_t c = 0; c < m.times.size(); ++c)
        if (tipo != kLiga || divisoes[c] != 0) clubes[c] = clubeevolucao(m, m.times[c]);
    // Each player's step depends on him and his club alone, so the order of the walk is free:
    // the player table is read front to back, the way the memory brings it fastest, and a
    // player of a club that does not grow today is passed over.
    const size_t n = m.jogadores.size(), ntimes = m.times.size();
    constexpr size_t kAdiante = 16;
    for (size_t i = 1; i < n; ++i) {
        if (i + kAdiante < n) {
            const TJogador& p = m.jogadores[i + kAdiante];
            __builtin_prefetch(&p.idade, 1);
            __builtin_prefetch(&p.evolucao, 1);
            __builtin_prefetch(&p.moral);
        }
        TJogador& j = m.jogadores[i];
        if (j.time < 0 || static_cast<size_t>(j.time) >= ntimes) continue;
        const size_t c = static_cast<size_t>(j.time);
        if (tipo == kLiga && divisoes[c] == 0) continue;
        evoluijogador(j, m.times[c], clubes[c], divisoes[c]);
    }
}

}  // namespace tarvello
