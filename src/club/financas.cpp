/*
 * Formats money as text and books every cash change. Each credit or debit moves the club's cash
 * and one season column of TFinancas together, through soma, which stops at the money limit. The
 * bank loan is taken and repaid in fixed installments of kParcelaEmprestimo, and cobrajuros
 * charges weekly interest on it. resumofinancas totals the columns into incomings, outgoings and
 * balance.
 */
#include "club/financas.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "model/limites.h"
#include "model/aleatorio.h"
#include "model/mundo.h"

namespace tarvello {
namespace {

// Inserts a space before each group of three digits from the right: 1234567 becomes "1 234 567".
std::string agrupado(int64_t n) {  // n >= 0
    std::string s = std::to_string(n);
    std::string r;
    const int len = static_cast<int>(s.size());
    for (int i = 0; i < len; ++i) {
        if (i > 0 && (len - i) % 3 == 0) r += ' ';
        r += s[i];
    }
    return r;
}

// The last three digits, zero-padded: 5 becomes "005".
std::string tresdigitos(int64_t n) {
    char b[8];
    std::snprintf(b, sizeof b, "%03d", static_cast<int>(n % 1000));
    return b;
}

// Non-negative values from 1 000 up.
std::string palavras(int64_t v) {
    const int64_t mil = v / 1000 % 1000;
    // Thousands are truncated: 45 678 gives "45 mil".
    if (v < 1000000) return std::to_string(v / 1000) + " mil";
    const int64_t milhoes = v / 1000000;
    if (v < 2000000) return "1 milhão " + tresdigitos(mil) + " mil";
    // Example: 2 345 000 gives "2 milhões 345 mil".
    if (v < 1000000000) return std::to_string(milhoes) + " milhões " + tresdigitos(mil) + " mil";
    const int64_t bilhoes = v / 1000000000;
    return std::to_string(bilhoes) + (bilhoes == 1 ? " bilhão " : " bilhões ") +
           tresdigitos(milhoes) + " milhões " + tresdigitos(mil) + " mil";
}

bool temfinancas(const Mundo& m, int time) {
    return time >= 0 && time < static_cast<int>(m.times.size()) &&
           time < static_cast<int>(m.financas.size());
}

// A sum beyond the game's money limit stops there instead of wrapping.
void soma(int32_t& campo, int64_t valor) { campo = limitadinheiro(campo + valor); }

}  // namespace

std::string formatadinheiro(int64_t valor) {
    // Grouping covers 1 000 to 99 999 999 for positive values but only down to -9 999 999 for
    // negative ones; anything else is printed as plain digits.
    if (valor >= 1000 && valor <= 99999999) return agrupado(valor);
    if (valor <= -1000 && valor >= -9999999) return "-" + agrupado(-valor);
    return std::to_string(valor);
}

std::string formatamil(int64_t valor) {
    if (valor == 0) return "0 mil";
    std::string r;
    if (valor > 0) {
        r = valor < 1000 ? std::to_string(valor) : palavras(valor);
    } else if (valor > -1000 || valor < -99999999) {
        return std::to_string(valor);
    } else {
        r = "-" + palavras(-valor);
    }
    static const std::string kFim = "000 mil";
    // A trailing "000 mil" is cut: 1 000 000 gives "1 milhão 000 mil" and becomes "1 milhão ".
    if (r.size() >= kFim.size() && r.compare(r.size() - kFim.size(), kFim.size(), kFim) == 0)
        r.erase(r.size() - kFim.size());
    return r;
}

std::string formatak(int64_t valor) {
    if (valor >= 10000 && valor <= 99999999) return agrupado(valor / 1000) + " k";
    return std::to_string(valor);
}

std::string textodinheiro(int64_t valor) { return "$" + formatadinheiro(valor); }

std::string textodinheiromil(int64_t valor) {
    std::string r = "$" + formatamil(valor);
    while (r.back() == ' ') r.pop_back();
    return r;
}

void creditafinancas(Mundo& m, int time, int32_t TFinancas::*campo, int64_t valor) {
    if (!temfinancas(m, time)) return;
    soma(m.times[time].dinheiro, valor);
    soma(m.financas[time].*campo, valor);
}

void debitafinancas(Mundo& m, int time, int32_t TFinancas::*campo, int64_t valor) {
    // Cash goes down while the column goes up: the columns hold spending as positive amounts.
    if (!temfinancas(m, time)) return;
    soma(m.times[time].dinheiro, -valor);
    soma(m.financas[time].*campo, valor);
}

// 3% of the loan: 1 000 000 gives 30 000 a week.
int32_t jurossemanais(int32_t emprestimo) { return arredonda(emprestimo * 0.03); }

void cobrajuros(Mundo& m, int time) {
    if (!temfinancas(m, time)) return;
    TFinancas& f = m.financas[time];
    if (f.emprestimo <= 0) return;
    const int32_t j = jurossemanais(f.emprestimo);
    soma(m.times[time].dinheiro, -static_cast<int64_t>(j));
    soma(f.juros, j);
}

bool podepegaremprestimo(const Mundo& m, int time) {
    return temfinancas(m, time) && m.financas[time].emprestimo < kLimiteEmprestimo;
}

bool podepagaremprestimo(const Mundo& m, int time) {
    return temfinancas(m, time) && m.financas[time].emprestimo > 0;
}

bool pegaemprestimo(Mundo& m, int time) {
    if (!podepegaremprestimo(m, time)) return false;
    // Borrowing raises both the cash and the emprestimo column.
    creditafinancas(m, time, &TFinancas::emprestimo, kParcelaEmprestimo);
    return true;
}

bool pagaemprestimo(Mundo& m, int time) {
    if (!podepagaremprestimo(m, time)) return false;
    // The loan is a debt, not a season column: repaying takes it down, not up.
    soma(m.times[time].dinheiro, -static_cast<int64_t>(kParcelaEmprestimo));
    soma(m.financas[time].emprestimo, -static_cast<int64_t>(kParcelaEmprestimo));
    return true;
}

TResumoFinancas resumofinancas(const TFinancas& f) {
    TResumoFinancas r;
    // The emprestimo column counts as income.
    r.entradas = int64_t{f.ingressos} + f.vendas + f.premios + f.emprestimo + f.patrocinio;
    r.saidas = int64_t{f.multas} + f.diversos + f.compras + f.obrasestadio + f.salarios + f.juros;
    r.saldo = r.entradas - r.saidas;
    return r;
}

// Season-start cash is current cash minus the season's balance: a cash of 500 000 with a balance
// of 200 000 gives 300 000.
int64_t caixainicial(const TFinancas& f, int64_t caixa) { return caixa - resumofinancas(f).saldo; }

}  // namespace tarvello
