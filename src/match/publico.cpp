/*
 * Works out the crowd in each of the four stadium sectors for a match and the gate that crowd
 * pays. A Calculo pairs the world with a per-sector capacity and fills its attendance array as
 * percentages of that capacity plus a random roll. calculapublico picks percentages by match kind,
 * division, phase and fan confidence, adjusts them for human clubs' ticket prices, then applies
 * ceilings and floors. The floors are bounded again by the stadium's real seats. calcularenda
 * turns a sector array into money using the home club's prices.
 */
#include "match/publico.h"

#include <algorithm>

#include "model/aleatorio.h"
#include "model/mundo.h"

namespace tarvello {
namespace {

using Setores = std::array<int, 4>;

// Scratch state for one crowd calculation: `cap` is the capacity the percentages apply to, and `a`
// starts zeroed and holds the attendance being built.
struct Calculo {
    Mundo& m;
    Setores cap;
    Setores a{};

    // Every sector at (p + roll n)% of its capacity, a new roll per sector.
    void todos(double p, int n) {
        for (int s = 0; s < 4; ++s) a[s] = arredonda((p + m.sorteia(n)) / 100.0 * cap[s]);
    }
    // Grows one sector by a fraction of itself: with a[0] = 10000, soma(0, 0.15) adds 1500, giving
    // 11500.
    void soma(int s, double fator) { a[s] += arredonda(fator * a[s]); }
};

// True when `v` is one of the listed values.
bool em(int v, std::initializer_list<int> l) { return std::find(l.begin(), l.end(), v) != l.end(); }

// Only lowers capacity, and only for divisions 4, 3 and 2. A sector above its ceiling is replaced
// by base plus a roll. For example, a division-4 club with 20000 seats in sector 1 gets 13000 +
// sorteia(2000). Sectors under the ceiling, and division 1, keep their real size.
void capacidadeliga(Mundo& m, int divisao, Setores& c) {
    auto limita = [&](int s, int acima, int base, int n) {
        if (c[s] > acima) c[s] = base + m.sorteia(n);
    };
    if (divisao == 4) {
        limita(0, 3000, 2000, 1000);
        limita(1, 15000, 13000, 2000);
        limita(2, 1000, 900, 100);
        limita(3, 150, 100, 50);
    } else if (divisao == 3) {
        limita(0, 15000, 13000, 2000);
        limita(1, 35000, 30000, 5000);
        limita(2, 4000, 3000, 1000);
        limita(3, 500, 300, 200);
    } else if (divisao == 2) {
        limita(1, 70000, 60000, 10000);
    }
}

// P1 / P2 of the continental cups by the home fans' confidence band and the cup's phase.
std::pair<int, int> continental(int copa, int conf, int fase) {
    static constexpr int kCopa1[3][5][2] = {
        {{45, 55}, {60, 65}, {70, 75}, {80, 85}, {85, 85}},
        {{40, 45}, {60, 65}, {70, 75}, {80, 80}, {85, 85}},
        {{30, 35}, {50, 60}, {60, 65}, {70, 75}, {80, 80}},
    };
    static constexpr int kCopa2[3][5][2] = {
        {{25, 35}, {30, 40}, {40, 45}, {60, 60}, {65, 75}},
        {{20, 30}, {25, 30}, {35, 40}, {55, 55}, {65, 65}},
        {{15, 25}, {20, 30}, {30, 40}, {45, 50}, {60, 60}},
    };
    if (fase > 100) return {0, 0};
    // Band 0 is confidence above 80, band 1 is 51..80, and band 2 is 50 or less.
    const int banda = conf > 80 ? 0 : (conf > 50 ? 1 : 2);
    // Phases up to 3 share column 0, and phases 4..7 map to columns 1..4; later phases up to 100
    // stay in column 4. For example, copa 4, confidence 60 and phase 5 give banda 1, coluna 2,
    // hence {70, 75}.
    const int coluna = fase <= 3 ? 0 : std::min(fase, 7) - 3;
    const auto& t = copa == 4 ? kCopa1 : kCopa2;
    return {t[banda][coluna][0], t[banda][coluna][1]};
}

// A national-team tournament plays in the host's 50 000-seat stadiums, fuller as the
// tournament goes on: from 58..72 % in the first phase to 90..100 % from the semi-finals.
Setores publicotorneio(Mundo& m) {
    static constexpr Setores kEstadio = {12000, 30000, 6000, 2000};
    Calculo c{m, kEstadio};
    c.todos(50 + 8 * std::clamp(m.estado.fasetorneio, 1, 5), 15);
    // The percentage plus its roll can pass 100, so each sector is held to the stadium's seats.
    for (int s = 0; s < 4; ++s) c.a[s] = std::min(c.a[s], kEstadio[s]);
    return c.a;
}

}  // namespace

std::array<int, 4> calculapublico(Mundo& m, int tipo, int mandante, int visitante,
                                  int confederacao) {
    const int n = static_cast<int>(m.times.size());
    // A club index outside the table gives an empty stadium, and this is checked before the
    // tournament case too.
    if (mandante < 0 || mandante >= n || visitante < 0 || visitante >= n) return {0, 0, 0, 0};
    if (em(tipo, {kCopaMundo, kCopaAmerica, kEurocopa})) return publicotorneio(m);
    // Any kind not handled below gets no crowd.
    if (!em(tipo, {0, 1, 2, 3, 4, 6})) return {0, 0, 0, 0};
    const TTime& h = m.times[mandante];
    const TTime& v = m.times[visitante];
    // The stadium's real seats, kept apart from `c.cap` because the league ceilings may shrink the
    // latter. Price effects and the last clamp are bounded by these.
    const Setores bruto = {h.capacidade[0], h.capacidade[1], h.capacidade[2], h.capacidade[3]};
    Calculo c{m, bruto};
    if (tipo == 1 || tipo == 3) capacidadeliga(m, h.divisao, c.cap);

    const double conf = h.confiancatorcida;
    const int S = m.estado.sistemadisputa;
    const int dh = h.divisao, da = v.divisao;
    switch (tipo) {
        case 1:
            // The season's opening match ignores fan confidence. Other rounds use 80% of it:
            // confidence 75 gives 60% plus a roll of up to 20.
            if (m.estado.rodadaliga == 1 && m.estado.turnoliga == 1)
                c.todos(50, 30);
            else
                c.todos(0.8 * conf, 20);
            if (v.nivel > h.nivel) {
                c.soma(0, 0.15);
                c.soma(1, 0.15);
            }
            // Both clubs must have pais 29 and the same estado for this boost.
            if (h.pais == 29 && v.pais == 29 && h.estado == v.estado) {
                c.soma(0, 0.25);
                c.soma(1, 0.35);
                c.soma(2, 0.1);
            }
            break;
        case 3:
            c.todos(0.5 * conf, 20);
            // Each matching branch replaces the confidence-based crowd entirely rather than
            // adjusting it. The pairs of branches mirror each other for sistemadisputa 4 and 2.
            if (S == 4 && em(dh, {0, 4}) && em(da, {1, 2}))
                c.todos(70, 30);
            else if (S == 2 && em(dh, {2, 3}) && da == 1)
                c.todos(70, 30);
            else if (S == 4 && em(dh, {1, 2}) && em(da, {4, 0}))
                c.todos(0.2 * conf, 30);
            else if (S == 2 && dh == 1 && em(da, {2, 3}))
                c.todos(0.2 * conf, 30);
            else if (S == 4 && em(dh, {1, 2}) && em(da, {1, 2}))
                c.todos(70, 30);
            else if (S == 2 && dh == 1 && da == 1)
                c.todos(70, 30);
            // Late state phases override every earlier choice in this case.
            if (m.estado.faseestadual > 5) c.todos(70, 30);
            break;
        case 2: {
            static constexpr int kFase[6][4] = {
                {0, 0, 0, 0},    {40, 65, 55, 25},  {70, 90, 85, 10},
                {80, 95, 90, 5}, {90, 100, 100, 1}, {95, 100, 100, 1},
            };
            // Cup phases outside 1..5 read row 0, whose percentages and roll are all zero.
            const int f = m.estado.fasecopa >= 1 && m.estado.fasecopa <= 5 ? m.estado.fasecopa : 0;
            const int p1 = kFase[f][0], p2 = kFase[f][1], p3 = kFase[f][2], r = kFase[f][3];
            // For example, at cup phase 3 with sistemadisputa 4, a home club in division 4 and a
            // visitor in division 1, the crowd is p2 = 95% with a roll of 5.
            if (S == 4 && em(dh, {3, 4, 5}) && em(da, {1, 2}))
                c.todos(p2, r);
            else if (S == 2 && em(dh, {2, 3, 5}) && da == 1)
                c.todos(p2, r);
            else if (S == 4 && em(dh, {1, 2}) && em(da, {4, 5}))
                c.todos(p1, 15);
            else if (S == 2 && dh == 1 && em(da, {2, 3}))
                c.todos(p1, 15);
            else if (S == 4 && em(dh, {1, 2}) && em(da, {1, 2}))
                c.todos(p3, r);
            else if (S == 2 && dh == 1 && da == 1)
                c.todos(p3, r);
            // When no branch matched, `a` is still zero from its initializer, and this fallback
            // gives 50% of confidence plus a roll of 30.
            if (c.a[0] == 0 && c.a[1] == 0) c.todos(0.5 * conf, 30);
            break;
        }
        case 0: {
            const bool mesmo = h.pais == v.pais;
            if (mesmo)
                c.todos(0.2 * conf, 20);
            else
                c.todos(30, 20);
            // A visitor of nivel 17 or more replaces the first estimate, and the home club's nivel
            // picks the band.
            if (v.nivel >= 17) {
                if (h.nivel <= 10)
                    mesmo ? c.todos(20, 20) : c.todos(30, 40);
                else if (h.nivel <= 14)
                    mesmo ? c.todos(20, 20) : c.todos(30, 35);
                else
                    mesmo ? c.todos(20, 10) : c.todos(20, 40);
            }
            break;
        }
        case 4:
        case 6: {
            const int fase = tipo == 4 ? m.estado.faselib : m.estado.fasesul;
            // The confederation shifts both percentages; the first is used when the clubs share a
            // country, the second otherwise.
            auto [p1, p2] = continental(tipo, h.confiancatorcida, fase);
            if (tipo == 4 && confederacao == 1) {
                p1 -= 5;
                p2 -= 5;
            } else if (tipo == 6 && confederacao == 2) {
                p1 += 5;
                p2 += 10;
            }
            c.todos(h.pais == v.pais ? p1 : p2, 15);
            break;
        }
    }

    Setores& a = c.a;
    if (tipo == 3) {
        // The state championship gets its floors here, before the price effect and the league
        // ceiling; the later block only repairs negatives for it.
        if (a[0] < 50) a[0] = 50 + m.sorteia(100);
        if (a[1] < 100) a[1] = 50 + m.sorteia(200);
        if (a[2] < 10) a[2] = 50 + m.sorteia(50);
        if (a[3] < 0) a[3] = m.sorteia(20);
    }
    if (h.humano) {
        // Kind 6 with a home division outside 1..4 has no reference price row, so d is 0 and
        // prices change nothing.
        const bool semreferencia = tipo == 6 && (dh < 1 || dh > 4);
        const int linha = std::clamp(dh, 0, 4);
        for (int s = 0; s < 4; ++s) {
            // A price below the reference (positive d) raises the crowd, and a price above it
            // lowers the crowd. For example, a[s] = 10000 with d = 2 gives an effect of 2400, so
            // 12400 before the clamp; d = -10 gives -12000, which empties the sector.
            const int d = semreferencia ? 0 : m.precospadrao[linha][s] - h.precoingresso[s];
            if (d == 0) continue;
            // Worked out in floating point and bounded before rounding: a price far from the
            // reference empties the sector or fills it, it never overflows.
            const double efeito = a[s] * 0.12 * d;
            if (efeito >= bruto[s])
                a[s] = bruto[s];
            else if (efeito <= -a[s])
                a[s] = 0;
            else
                a[s] += arredonda(efeito);
            a[s] = std::clamp(a[s], 0, std::max(0, bruto[s]));
        }
    }
    // The league ceilings from capacidadeliga apply last to the price-adjusted numbers.
    for (int s = 0; s < 4; ++s) a[s] = std::min(a[s], c.cap[s]);
    if (tipo != 3) {
        // Floors for every kind but the state one: an almost empty main sector still draws 50 plus
        // a roll.
        if (a[0] < 50) a[0] = 50 + m.sorteia(100);
        if (a[1] < 100) a[1] = 50 + m.sorteia(200);
        if (a[2] < 10) a[2] = 50 + m.sorteia(50);
        if (a[3] < 0) a[3] = 0;
    } else {
        if (a[0] < 0) a[0] = 50 + m.sorteia(100);
        if (a[1] < 0) a[1] = 50 + m.sorteia(200);
        if (a[2] < 0) a[2] = 50 + m.sorteia(50);
        if (a[3] < 0) a[3] = 0;
    }
    // The floors give a small crowd to a tiny sector: still never more people than seats.
    for (int s = 0; s < 4; ++s) a[s] = std::clamp(a[s], 0, std::max(0, bruto[s]));
    return a;
}

// An invalid home club earns nothing. The sum is taken in 64 bits and clamped to the int range, so
// 60000 fans at a very high price saturate instead of wrapping.
int calcularenda(const Mundo& m, int mandante, const std::array<int, 4>& setores) {
    if (mandante < 0 || mandante >= static_cast<int>(m.times.size())) return 0;
    int64_t r = 0;
    for (int s = 0; s < 4; ++s)
        r += static_cast<int64_t>(setores[s]) * m.times[mandante].precoingresso[s];
    return static_cast<int>(std::clamp<int64_t>(r, INT32_MIN, INT32_MAX));
}

}  // namespace tarvello
